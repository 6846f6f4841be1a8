// Girders and fatigue positions for the tests of the notch points, their
// categories, the work record and the fatigue parameters.  Dimensions typed
// in from their sources; no annex, profile file or environment is needed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "cross_sections/cross_section.h"
#include "cross_sections/cross_section_fixtures.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/material_record.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/position_record.h"

namespace notch_test {

using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

// A flat bar h x t.
inline Cross_Section Flat_Bar(double h, double t) { return Section(PROFILE_FLAT_BAR, h, t, 0.0, 0.0); }

// HE 400 A, rolled: h 390, b 300, t_w 11, t_f 19, r 27 mm (EN 10365).
inline Cross_Section HE_400_A() { return Rolled(Section(PROFILE_H, 390.0, 11.0, 300.0, 19.0, 300.0, 19.0), 27.0, 0.0); }

// A welded double-T girder with equal flanges and fillet welds a.
inline Cross_Section Welded_Girder(double h, double t_w, double b, double t_f, double a) {
  return Welded(Section(PROFILE_I, h, t_w, b, t_f, b, t_f), a, a);
}

// A fatigue position as a new one of the edition starts: HE 400 A as a
// crane-runway girder, the default rail (flat bar 50 x 30 worn by 25 %,
// shear-resistant with continuous fillet welds a_w 5 mm, bolt edge distance
// 25 mm, crane class S2), the wheel on the top flange, no stiffeners, the
// fatigue block at its initial values with γ_Mf 1.15.
inline void Init_Fatigue_Defaults(Position_Record* p) {
  *p = Position_Record{};
  p->fatigue = 1;
  p->crane_girder = 1;
  p->girder = HE_400_A();
  Init_Crane_Rail(&p->crane_rail);
  Crane_Rail_Record& rail = p->crane_rail;
  rail.kind = RAIL_FLAT_BAR;
  rail.wear = RAIL_WORN_25;
  rail.b_k = rail.b_r = 50.0;
  rail.h = 30.0;
  rail.h_r = 22.5;
  rail.connection = RAIL_SHEAR_RESISTANT;
  rail.means = RAIL_CONTINUOUS_WELDS;
  rail.a_w = 5.0;
  rail.l_w = 60.0;
  rail.e_s = 25.0;
  rail.crane_class = 2;
  for (Stiffener_Layout& layout : p->layouts) layout.section = Flat_Bar(100.0, 20.0);
  p->transverse_stiffener = Flat_Bar(120.0, 20.0);
  p->fatigue_block = Fatigue_Block{};
  p->fatigue_block.gamma_Mf = 1.15;
}

// The edition's new position as a fatigue run takes it: the defaults
// above in S235 with the rail's derived values, a wheel of 50 kN at n 20 mm
// and e_y 0, and s_s as the input check stores it (l_eff - 2·t_fo, EN
// 1993-6 Table 5.1); no combination and no notch point yet.
inline void Init_Fatigue_Run_Position(Position_Record* p) {
  Init_Fatigue_Defaults(p);
  p->material.grade = 0;  // S235
  Update_Material_Strengths(&p->material, 0.0, nullptr, 0, "");
  p->girder.material = p->material;
  Update_Crane_Rail_Properties(&p->crane_rail);
  p->F_GZG = 50000.0;
  p->n_y = 20.0;
  p->e_y = 0.0;
  p->s_s = Calc_Rail_Effective_Length(&p->girder, &p->crane_rail, nullptr, 0) - 2.0 * p->girder.t_fo;
}

// Longitudinal stiffeners on: `count` web stiffeners of the section, the
// first d_st0 from the girder's top face, then every d_st, weld throat a_w.
inline void Set_Web_Stiffeners(Position_Record& p, int count, const Cross_Section& section, double d_st0,
                               double d_st, double a_w, int side) {
  p.longitudinal_stiffeners = 1;
  Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  web.count = count;
  web.section = section;
  web.d_st0 = d_st0;
  web.d_st = d_st;
  web.a_w = a_w;
  web.side = side;
}

// The numbers (from 1) of the points switched on.
inline std::set<int> Active_Numbers(const Fatigue_Block& block) {
  std::set<int> numbers;
  for (int i = 0; i < block.point_count; ++i)
    if (block.points[i].active) numbers.insert(i + 1);
  return numbers;
}

// Coordinates are compared to a hundredth of a millimetre: the hand values
// below are rounded there (√2·5 = 7.07).
inline constexpr double COORDINATE_TOLERANCE = 0.005;  // mm

struct Expected_Point {
  double y, z;  // mm
  int flags;
};

inline void Expect_Point(const Notch_Point& point, int kind, const Expected_Point& expected) {
  EXPECT_EQ(point.kind, kind);
  EXPECT_NEAR(point.y, expected.y, COORDINATE_TOLERANCE);
  EXPECT_NEAR(point.z, expected.z, COORDINATE_TOLERANCE);
  EXPECT_EQ(point.flags, expected.flags);
}

}  // namespace notch_test
