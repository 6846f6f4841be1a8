// Girders and fatigue positions for the tests of the notch points, their
// categories, the work record and the fatigue parameters.  Dimensions typed
// in from their sources; no annex, profile file or environment is needed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "cross_sections/cross_section.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/position_record.h"

namespace notch_test {

// A section of the kind with its dimensions, welded unless set otherwise.
inline Cross_Section Section_Of(int kind, double h, double t_w, double b_fo = 0.0, double t_fo = 0.0,
                                double b_fu = 0.0, double t_fu = 0.0) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = kind;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = b_fo;
  s.t_fo = t_fo;
  s.b_fu = b_fu;
  s.t_fu = t_fu;
  return s;
}

// HE 400 A, rolled: h 390, b 300, t_w 11, t_f 19, r 27 mm (EN 10365).
inline Cross_Section HE_400_A() {
  Cross_Section s = Section_Of(PROFILE_H, 390.0, 11.0, 300.0, 19.0, 300.0, 19.0);
  s.rolled = 1;
  s.r = 27.0;
  return s;
}

// A welded double-T girder with equal flanges and fillet welds a.
inline Cross_Section Welded_Girder(double h, double t_w, double b, double t_f, double a) {
  Cross_Section s = Section_Of(PROFILE_I, h, t_w, b, t_f, b, t_f);
  s.a_o = s.a_u = a;
  return s;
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
  for (Stiffener_Layout& layout : p->layouts) layout.section = Section_Of(PROFILE_FLAT_BAR, 100.0, 20.0);
  p->transverse_stiffener = Section_Of(PROFILE_FLAT_BAR, 120.0, 20.0);
  p->fatigue_block = Fatigue_Block{};
  p->fatigue_block.gamma_Mf = 1.15;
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
