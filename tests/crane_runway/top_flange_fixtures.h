// Positions of the top-flange checks of the load introduction, the
// recommended annex in force, and the list of one run.
//
// Position K: girder G (load_intro_fixtures.h) as a crane-runway girder with
// transverse stiffeners a = 2000 mm, the default rail (flat bar 50 × 30 worn
// by 25 % to h_r = 22.5 mm, shear-resistant, continuous fillet welds a_w
// 5 mm), e_y = 12.5 mm, F/H = 100/10 kN (GZG) and 135/13.5 kN (GZT),
// gamma_M0 = gamma_M,ser = 1.0, gamma_M2 = 1.25 (EN 1993-1-8 Table 2.1).
// By hand (EN 1993-6 5.7.1, Table 5.1): b_eff = 50 + 22.5 + 20 = 92.5 mm,
// rail and flange together I_rf = 425 032 mm⁴, l_eff = 3.25·(I_rf/t_w)^(1/3)
// = 113.4202 mm, s_s = l_eff - 2 t_fo = 73.4202 mm, s_w = 113.4202 mm.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cross_sections/cross_section_check.h"
#include "load_intro_fixtures.h"
#include "materials/annex_tree.h"
#include "output/list_text_writer.h"

namespace top_flange_test {

using namespace load_intro_test;

constexpr double S_S_K = 113.4202086 - 40.0;  // mm, l_eff - 2 t_fo of position K
constexpr double GAMMA_M2 = 1.25;

// The combinations of position K (kN, kNm).
const Forces M350_V140 = {.V_z = 140, .M_y = 350};
const Forces M200_V250 = {.V_z = 250, .M_y = 200};
const Forces M250_V100 = {.V_z = 100, .M_y = 250};

// A checked welded I of S235 (kind I, a_o = a_u).
inline Cross_Section Welded_I(double h, double t_w, double b, double t_f, double a) {
  using namespace cross_section_test;
  Cross_Section g = Welded(Section(PROFILE_I, h, t_w, b, t_f, b, t_f), a, a);
  Init_Material_With_Strengths(&g.material);
  Check_Cross_Section(&g, nullptr, 0, "");
  return g;
}

// A checked rolled I of S235 with root radius r.
inline Cross_Section Rolled_I(double h, double t_w, double b, double t_f, double r) {
  using namespace cross_section_test;
  Cross_Section g = Rolled(Section(PROFILE_I, h, t_w, b, t_f, b, t_f), r, 0.0);
  Init_Material_With_Strengths(&g.material);
  Check_Cross_Section(&g, nullptr, 0, "");
  return g;
}

// A position of girder G with the load-introduction block initialised and
// both checks on; the caller makes it position K or something else.
struct Load_Intro_Position : Test_Position {
  Load_Intro_Position() {
    p.load_introduction = 1;
    Init_Load_Introduction_Block(&p.load_intro);
    p.load_intro.transverse_load = 0;
    p.safety_factors.gamma_M2 = GAMMA_M2;
    Init_Cross_Section(&p.transverse_stiffener);
    Init_Crane_Rail(&p.crane_rail);
    p.print_settings.detail_level = DETAIL_FULL;
  }
};

// A bending girder, welded I 400 x t_w with flanges 200 x 10 and throats
// a 4, under a wheel of F_GZT 100 kN on s_s 100 mm and one ultimate
// combination V_z 20 kN, M_y 10 kNm, the serviceability checks off.  With
// t_w 6 its web is slender for the elastic check (h_w/t_w 63.3 > 60), with
// t_w 8 it is not (47.5).
struct Bending_Girder_Under_A_Wheel : Load_Intro_Position {
  explicit Bending_Girder_Under_A_Wheel(double t_w) {
    p.girder = Welded_I(400, t_w, 200, 10, 4);
    p.load_intro.serviceability = 0;
    p.F_GZT = 100.0 * KN;
    p.s_s = 100.0;
    Set_List(1, {{.V_z = 20, .M_y = 10}});
  }
};

// Position K.
struct Position_K : Load_Intro_Position {
  Position_K() {
    p.crane_girder = 1;
    Set_Crane_Rail_Defaults(&p.crane_rail);
    p.transverse_stiffeners = 1;
    p.a = 2000.0;
    p.e_y = 12.5;
    p.F_GZG = 100.0 * KN;
    p.H_GZG = 10.0 * KN;
    p.F_GZT = 135.0 * KN;
    p.H_GZT = 13.5 * KN;
    p.s_s = S_S_K;
    Set_List(SERVICEABILITY_LIST, {M250_V100});
    Set_List(ULTIMATE_LIST, {M350_V140, M200_V250});
  }
  static constexpr int SERVICEABILITY_LIST = 0;
  static constexpr int ULTIMATE_LIST = 1;
};

// The recommended values in force ("EC-Standardparameter": eta 1.2 of
// EN 1993-1-5 5.1(2)), the list writer ready.
class Top_Flange_Test : public annex_test::Known_Annex_Test {
 protected:
  void SetUp() override {
    Known_Annex_Test::SetUp();
    Set_Paragraph_Indent(0.0);
  }
};

}  // namespace top_flange_test
