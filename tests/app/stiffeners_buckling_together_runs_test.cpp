// Whole batch runs of plate buckling (160) whose compression stiffeners
// buckle together, held against hand calculations to EN 1993-1-5 (4.4,
// 4.5, 4.6, 10, Annex A; worked in full in
// tests/plate_buckling/compression_stiffener_runs_test.cpp):
//  - the box with two trapezoids under its top flange fails by effective
//    widths with both lumped (the strip of each with the plate between its
//    webs, that plate reduced with the column);
//  - the web of a girder with three flats, two of them compressed, fails by
//    reduced stresses with both lumped;
//  - a flat in the web's tension zone is no support of the compressed one.
// Every girder is the sample examples/component/B001_01.INP (S235, gamma_M1
// 1.1, a 2500, rigid end post, in the span, "A_eff allein aus Druck-, W_eff
// allein aus Biegebeanspruchung", the stability check of EN 1993-1-1 6.3,
// the forces on the unstiffened section) with the lines named below
// changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "platform/cp850_text.h"

namespace {

using app_test::Number;
using app_test::With_Value;
using app_test::With_Values;
using batch_run::Batch_Position;

// Lines of the sample position file and the values they hold.
constexpr int GIRDER_LINE = 26;      // source, kind, h, t_w, b_fo, t_fo, b_fu, t_fu
constexpr int OPTIONS_LINE = 35;     // 8 orthotropic plate, 11 method
constexpr int FORCES_LINE = 57;      // N, V_z, M_y (N, Nmm)
constexpr int STIFFENERS_LINE = 64;  // longitudinal stiffeners switched on
constexpr int WEB_LAYOUT_LINE = 65, WEB_SECTION_LINE = 67;  // count, d_st,0, d_st, side; source, kind, h, t_w, ..
constexpr int WEB_STIFFENER_MATERIAL_LINE = 70;              // grade first
constexpr int TOP_LAYOUT_LINE = 76, TOP_SECTION_LINE = 78;  // count, d_st,0, d_st; source, kind, h, t_w, ..

// The hand model's own differences (the trapezoid's walls thinned, the
// thin-walled section) and half a unit of the third decimal of "max U".
constexpr double HAND_U = 0.0025;

// kN and kNm.
std::string With_Forces(const std::string& position, double N, double V_z, double M_y) {
  return With_Values(position, FORCES_LINE, 1, {Number(N * 1e3), Number(V_z * 1e3), Number(M_y * 1e6)});
}

// The number after "max U = " in the list; -1 without one.
double Max_U(const std::string& list) {
  const std::size_t at = list.find("max U = ");
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + 8, 8));
}

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// Girder G1: a welded I girder, web 1500 × 10, flanges 400 × 25, S355, with
// flats 120 × 12 of S355 on its web, the first d_st,0 below the top
// flange, then every d_st, the orthotropic option off.
std::string G1_With_Flats(const Batch_Position& run, int count, double d_st0, double d_st, double M_y) {
  std::string g = With_Value(batch_run::With_Position_Grade(run.Sample(), "2"), WEB_STIFFENER_MATERIAL_LINE, 1, "2");
  g = With_Values(g, GIRDER_LINE, 1, {"0", "4", Number(1550), Number(10), Number(400), Number(25), Number(400),
                                      Number(25)});
  g = With_Value(With_Value(g, OPTIONS_LINE, 11, "2"), OPTIONS_LINE, 8, "0");
  g = With_Value(With_Forces(g, 0, 0, M_y), STIFFENERS_LINE, 1, "1");
  g = With_Values(g, WEB_LAYOUT_LINE, 1, {std::to_string(count), Number(25 + d_st0), Number(d_st), "0"});
  return With_Values(g, WEB_SECTION_LINE, 1, {"0", "1", Number(120), Number(12)});
}

}  // namespace

// The box (h 1000, webs 10, flanges 1200 × 16) with two trapezoids (h 150,
// webs 6, top 100 × 6, 250 at the plate) at 300 and 900 mm from the
// flange's edge, N -3550 kN, V_z 355 kN, M_y 3550 kNm, by effective
// widths: both lumped govern (840.2 N/mm² below 1184.0 each alone), rho_c
// 0.8477, U = 0.3833 + 0.6734 = 1.0567 by hand, failing; each alone, as
// it once went, it passed at 0.959.
TEST(Stiffeners_Buckling_Together_Batch, TheBoxWithTwoTrapezoidsFailsWithBothLumped) {
  Batch_Position run("160", 1);
  std::string g = With_Values(run.Sample(), GIRDER_LINE, 1,
                              {"0", "16", Number(1000), Number(10), Number(1200), Number(16), Number(1200), Number(16)});
  g = With_Value(With_Forces(g, -3550, 355, 3550), OPTIONS_LINE, 8, "0");
  g = With_Value(g, STIFFENERS_LINE, 1, "1");
  g = With_Values(g, TOP_LAYOUT_LINE, 1, {"2", Number(300), Number(600)});
  g = With_Values(g, TOP_SECTION_LINE, 1, {"0", "17", Number(150), Number(6), Number(100), Number(6), Number(250)});
  const std::string list = run.Run_List(g);
  EXPECT_NEAR(Max_U(list), 1.0567, HAND_U) << list;
  EXPECT_TRUE(Has(list, batch_run::CAPACITY_FAILED)) << list;
  EXPECT_TRUE(Has(list, "σ╬\\cr,p╬r = 840.2 N/mm² (beide Steifen gemeinsam)"_cp)) << list;
}

// The web of G1 with flats at 200, 550 and 900 mm under M_y 5500 kNm, by
// reduced stresses: flats 1 and 2 lumped govern (860.0 N/mm²), the
// lumped column's rho_c 0.7973, U = 1.0411 by hand, failing; as "the only
// compression stiffener" it once passed at 0.894.
TEST(Stiffeners_Buckling_Together_Batch, TheWebWithTwoOfThreeFlatsCompressedFails) {
  Batch_Position run("160", 1);
  const std::string list = run.Run_List(G1_With_Flats(run, 3, 200, 350, 5500));
  EXPECT_NEAR(Max_U(list), 1.0411, HAND_U) << list;
  EXPECT_TRUE(Has(list, batch_run::CAPACITY_FAILED)) << list;
  EXPECT_FALSE(Has(list, "Nur eine Längssteife"_cp)) << list;
  EXPECT_TRUE(Has(list, "Steifen 1 und 2 gemeinsam"_cp)) << list;
}

// The web of G1 with flats at 300 and 1000 mm under M_y 5500 kNm: the
// second, in tension, is no support of the first (b_2 1200 mm,
// sigma_cr,p 839.0 N/mm²), U = 1.0318 by hand, failing above the 1.0175
// of the web with the flat at 300 mm alone; with b_2 700 mm it once passed
// at 0.933.
TEST(Stiffeners_Buckling_Together_Batch, AFlatInTheTensionZoneIsNoSupport) {
  Batch_Position run("160", 1);
  const std::string two = run.Run_List(G1_With_Flats(run, 2, 300, 700, 5500));
  EXPECT_NEAR(Max_U(two), 1.0318, HAND_U) << two;
  EXPECT_TRUE(Has(two, batch_run::CAPACITY_FAILED)) << two;
  const std::string one = run.Run_List(G1_With_Flats(run, 1, 300, 0, 5500));
  EXPECT_NEAR(Max_U(one), 1.0175, HAND_U) << one;
  EXPECT_GT(Max_U(two), Max_U(one));
}
