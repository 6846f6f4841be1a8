// The combination line, the stresses at one point of girder G (hand
// calculation: sigma = -M_y (z_s - z)/I_y, tau = V_z/A_vz (welded), sigma_v =
// (sigma² + 3 tau²)^½; thin-walled shear tau = V_z S/(I t) of the
// centre-line model) and the flip of a bending girder.
#include "crane_runway/point_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include "load_intro_fixtures.h"
#include "position/position_test_support.h"
#include "support/code_page_text.h"

using namespace load_intro_test;
using output_test::List_Capture;

namespace {

// The point at the web root below the top flange of girder G (welded: no
// radius), z = t_fo = 20.
Stress_Point_Request Web_Root(double z = 20.0) {
  Stress_Point_Request r;
  Init_Stress_Point(&r);
  r.part = 0;
  r.location = STRESS_POINT_WEB;
  r.z = z;
  return r;
}

// Girder G's I_y by hand, mm⁴.
constexpr double I_Y_G = 2.0 * (320.0 * 8000.0 / 12.0 + 6400.0 * 340.0 * 340.0) + 10.0 * 660.0 * 660.0 * 660.0 / 12.0;
// The centre-line model of G: flanges as lines through their middle planes,
// the web 680 long between them; S of the flange and the 10 mm of web above
// the point z = 20.
constexpr double I_Y_G_LINES = 2.0 * 6400.0 * 340.0 * 340.0 + 10.0 * 680.0 * 680.0 * 680.0 / 12.0;
constexpr double S_WEB_ROOT_G = 6400.0 * 340.0 + 10.0 * 10.0 * 335.0;
// The section analysis against the hand values of its own model.
constexpr double THIN_WALLED = 0.005;  // N/mm²

}  // namespace

TEST(CombinationLine, ComponentsInOrderAtMostFour) {
  struct Row {
    const char* source;
    Forces forces;
    int index;
    const char* line;
  } rows[] = {
      {"N and M_y", {.N = 10, .M_y = 20}, 0, "╬uLk 1╬r: N╬\\Ed╬r = 10.0 kN, M╬\\y,Ed╬r = 20.0 kNm\n"},
      {"all six: four, then ...", {1, 2, 3, 4, 5, 6}, 1,
       "╬uLk 2╬r: N╬\\Ed╬r = 1.0 kN, M╬\\y,Ed╬r = 3.0 kNm, V╬\\z,Ed╬r = 2.0 kN, M╬\\z,Ed╬r = 5.0 kNm ...\n"},
      {"no force", {}, 2, "╬uLk 3╬r: \n"},
      {"V_y and M_x", {.V_y = -4, .M_x = 0.5}, 9, "╬uLk 10╬r: V╬\\y,Ed╬r = -4.0 kN, M╬\\x,Ed╬r = 0.5 kNm\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Load_Combination c = Combination_Of(row.forces);
    List_Capture list;
    Print_Load_Combination_Line(list.get(), row.index, &c);
    Write_List_Text(list.get(), "\n");
    EXPECT_TRUE(Contains(list.text(), " " + Cp(row.line))) << list.text();
  }
}

TEST(SectionPointStress, WebRootOfGirderG) {
  // M_y 350 kNm at z 20: sigma = -350e6·330/I_y = -67.16 (compression);
  // V_z 140 kN: tau = 140000/6600 = 21.21, sigma_v = 76.56.  With V_y the
  // section analysis gives tau: V_z S/(I t) = 140000·2 209 500/(I_lines·10)
  // = 17.76 (V_y makes no shear in the web of a doubly symmetric I at its
  // centre line); the same with the stiffener switch on, even without a
  // stiffener, and for a section without shear area.
  const double sigma = -350e6 * 330.0 / I_Y_G;
  const double tau_mean = 140e3 / 6600.0;
  const double tau_lines = 140e3 * S_WEB_ROOT_G / (I_Y_G_LINES * 10.0);
  struct Row {
    const char* source;
    Forces forces;
    int stiffener_switch;
    double A_vz;
    double tau;
  } rows[] = {
      {"M_y only", {.M_y = 350}, 0, 6600.0, 0.0},
      {"M_y and V_z: the mean over A_vz", {.V_z = 140, .M_y = 350}, 0, 6600.0, tau_mean},
      {"with V_y 1 kN: the section analysis", {.V_z = 140, .M_y = 350, .V_y = 1}, 0, 6600.0, tau_lines},
      {"stiffeners on: the section analysis", {.V_z = 140, .M_y = 350}, 1, 6600.0, tau_lines},
      {"no shear area: the section analysis", {.V_z = 140, .M_y = 350}, 0, 0.0, tau_lines},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position t;
    t.p.longitudinal_stiffeners = row.stiffener_switch;
    Cross_Section section = t.p.girder;
    EXPECT_NEAR(section.A_vz, 6600.0, CLOSED_FORM);
    section.A_vz = row.A_vz;
    const Load_Combination c = Combination_Of(row.forces);
    Stress_Point_Request r = Web_Root();
    ASSERT_EQ(Calc_Section_Point_Stress(&t.p, &section, &c, &r), 0);
    EXPECT_NEAR(r.sigma, sigma, 1e-6);
    EXPECT_NEAR(std::fabs(r.tau), row.tau, row.tau == tau_mean ? CLOSED_FORM : THIN_WALLED);
    EXPECT_NEAR(r.sigma_v, std::sqrt(sigma * sigma + 3.0 * row.tau * row.tau), THIN_WALLED);
  }
}

namespace {

// An I 590 × 13 with flanges b × 25, rolled with root radius 27 or welded
// with throats 5, checked (S235).
Cross_Section I_590(double b, int rolled) {
  using namespace cross_section_test;
  const Cross_Section plates = Section(PROFILE_I, 590.0, 13.0, b, 25.0, b, 25.0);
  Cross_Section s = rolled ? Rolled(plates, 27.0, 0.0) : Welded(plates, 5.0, 5.0);
  Init_Material_With_Strengths(&s.material);
  Check_Cross_Section(&s, nullptr, 0, "");
  return s;
}

// I_y of the rolled I 590 × 300 × 13 × 25, r 27 by hand: the plates
// [b h³ - (b - t_w)(h - 2 t_f)³]/12 and four root fillets (the square r × r
// less the quarter circle), each with A = (1 - π/4) r², first moment
// Q = (5/6 - π/4) r³ and second moment I_0 = (1 - 5π/16) r⁴ about the
// flange face, D = h/2 - t_f = 270 from the centroid: D² A - 2 D Q + I_0.
double I_Y_Rolled_590() {
  const double r = 27.0, D = 270.0;
  const double plates = (300.0 * std::pow(590.0, 3) - 287.0 * std::pow(540.0, 3)) / 12.0;
  const double A = (1.0 - std::numbers::pi / 4.0) * r * r, Q = (5.0 / 6.0 - std::numbers::pi / 4.0) * r * r * r;
  const double I_0 = (1.0 - 5.0 * std::numbers::pi / 16.0) * std::pow(r, 4);
  return plates + 4.0 * (D * D * A - 2.0 * D * Q + I_0);
}

}  // namespace

// The shear stress at the web root (z = t_f + r = 52 of the rolled, 25 of
// the welded girder) under V_z 250 kN.  The plastic shear area A_vz of
// EN 1993-1-1 6.2.6(3) of the rolled HE-like section is A - 2 b t_f +
// (t_w + 2r) t_f = 9320.8 mm² and gave 26.8 N/mm²; it is no area for an
// elastic stress.  EN 1993-1-1 6.2.6(5): A_w = h_w t_w = 540·13 = 7020 mm²,
// A_f = 300·25 = 7500 mm², A_f/A_w = 1.07 >= 0.6: tau = 250 000/7020 =
// 35.61 N/mm²; with M_y 400 kNm sigma = -400e6·(295 - 52)/I_y = -68.83 and
// sigma_v = (sigma² + 3 tau²)^½ = 92.43 N/mm².  Flanges 150 wide: A_f =
// 3750 < 0.6·7020 = 4212, the mean may not be taken and the section
// analysis gives V S/(I t) of its centre-line model (flanges on their
// middle planes 565 apart, the web between them, the fillets left out):
// 250 000·(3750·282.5 + 13·39.5·262.75)/(I_lines·13).  A welded girder
// keeps V_z/A_vz, A_vz = h_w t_w, whatever its flanges.
TEST(SectionPointStress, ElasticShearAtTheWebRoot) {
  const double V = 250e3;
  const double I_lines_150 = 2.0 * 3750.0 * 282.5 * 282.5 + 13.0 * std::pow(565.0, 3) / 12.0;
  const double tau_lines_150 = V * (3750.0 * 282.5 + 13.0 * 39.5 * 262.75) / (I_lines_150 * 13.0);
  struct Row {
    const char* source;
    double b;
    int rolled;
    double z;
    double tau;
    double tolerance;
  } rows[] = {
      {"rolled, A_f/A_w 1.07: V/(h_w t_w)", 300.0, 1, 52.0, V / 7020.0, CLOSED_FORM},
      {"rolled, A_f/A_w 0.53: the section analysis", 150.0, 1, 52.0, tau_lines_150, THIN_WALLED},
      {"welded, A_f/A_w 1.07: V/A_vz", 300.0, 0, 25.0, V / 7020.0, CLOSED_FORM},
      {"welded, A_f/A_w 0.53: V/A_vz", 150.0, 0, 25.0, V / 7020.0, CLOSED_FORM},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position t;
    const Cross_Section section = I_590(row.b, row.rolled);
    t.p.girder = section;
    const Load_Combination c = Combination_Of({.V_z = 250});
    Stress_Point_Request r = Web_Root(row.z);
    ASSERT_EQ(Calc_Section_Point_Stress(&t.p, &section, &c, &r), 0);
    EXPECT_NEAR(std::fabs(r.tau), row.tau, row.tolerance);
    EXPECT_NEAR(r.sigma_v, std::sqrt(3.0) * row.tau, 2.0 * row.tolerance);
  }
  Test_Position t;
  const Cross_Section rolled = I_590(300.0, 1);
  // The section's closed form of the fillets rounds their constants: it
  // lies within 0.002 % of the exact fillets.
  EXPECT_NEAR(rolled.I_y, I_Y_Rolled_590(), 2e-5 * rolled.I_y);
  t.p.girder = rolled;
  const Load_Combination c = Combination_Of({.V_z = 250, .M_y = 400});
  Stress_Point_Request r = Web_Root(52.0);
  ASSERT_EQ(Calc_Section_Point_Stress(&t.p, &rolled, &c, &r), 0);
  const double sigma = -400e6 * 243.0 / I_Y_Rolled_590();
  EXPECT_NEAR(sigma, -68.83, 0.005);
  EXPECT_NEAR(r.sigma, sigma, 0.001);
  EXPECT_NEAR(r.tau, V / 7020.0, CLOSED_FORM);
  EXPECT_NEAR(r.sigma_v, std::sqrt(sigma * sigma + 3.0 * r.tau * r.tau), 0.001);
  EXPECT_NEAR(r.sigma_v, 92.43, 0.005);
}

// The list line that names the rule of a rolled girder's shear stress
// with its condition, the same I 590 × 13 with flanges b × 25 (hand values
// above): b = 300, A_f/A_w = 7500/7020 = 1.068, the mean of EN 1993-1-1
// 6.2.6(5); b = 150, 3750/7020 = 0.534 < 0.6, the section analysis; with
// V_y or longitudinal stiffeners the section analysis whatever A_f/A_w.  A
// welded girder gets no line.
TEST(SectionPointStress, TheRolledGirdersShearRuleIsNamedWithItsCondition) {
  const std::string analysis = "τ = V╬/.╬rS/(I╬/.╬rt) aus der Querschnittsanalyse"_cp;
  struct Row {
    const char* source;
    double b;
    int rolled;
    Load_Combination combination;
    int stiffeners;
    Web_Shear_Rule rule;
    std::string line;
  } rows[] = {
      {"rolled, b 300", 300.0, 1, Combination_Of({.V_z = 250}), 0, Web_Shear_Rule::mean_over_web,
       " τ = V╬\\z╬r/(h╬\\w╬r╬/.╬rt╬\\w╬r) nach EN 1993-1-1 6.2.6(5), A╬\\f╬r/A╬\\w╬r = 1.07 ≥ 0.6\n"_cp},
      {"rolled, b 150", 150.0, 1, Combination_Of({.V_z = 250}), 0, Web_Shear_Rule::section_analysis,
       " " + analysis + ", A╬\\f╬r/A╬\\w╬r = 0.53 < 0.6\n"_cp},
      {"rolled, b 300 under V_y 1 kN", 300.0, 1, Combination_Of({.V_z = 250, .V_y = 1}), 0,
       Web_Shear_Rule::section_analysis,
       " " + analysis + " unter V╬\\y,Ed╬r, M╬\\z,Ed╬r, A╬\\f╬r/A╬\\w╬r = 1.07 ≥ 0.6\n"_cp},
      {"rolled, b 300 with longitudinal stiffeners", 300.0, 1, Combination_Of({.V_z = 250}), 1,
       Web_Shear_Rule::section_analysis, " " + analysis + " mit Längssteifen, A╬\\f╬r/A╬\\w╬r = 1.07 ≥ 0.6\n"_cp},
      {"welded, b 150", 150.0, 0, Combination_Of({.V_z = 250}), 0, Web_Shear_Rule::mean_over_web, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Test_Position t;
    const Cross_Section section = I_590(row.b, row.rolled);
    t.p.girder = section;
    t.p.longitudinal_stiffeners = row.stiffeners;
    const Web_Shear_Choice choice = Choose_Web_Shear(t.p, section, row.combination);
    EXPECT_EQ(choice.rule, row.rule);
    if (row.rolled) {
      EXPECT_NEAR(choice.flange_ratio, row.b * 25.0 / 7020.0, 1e-12);
    }
    const List_Capture list;
    Write_Rolled_Web_Shear_Line(list.get(), &t.p, &section, &row.combination);
    if (row.line.empty()) {
      EXPECT_EQ(list.text(), "");
    } else {
      EXPECT_TRUE(Contains(list.text(), row.line)) << list.text();
    }
  }
}

TEST(SectionPointStress, SectionThatCannotBeComputedKeepsTheAnswers) {
  // A web group of 200 stiffeners is more than a stiffened section holds.
  Test_Position t;
  t.p.longitudinal_stiffeners = 1;
  t.p.layouts[LAYOUT_WEB].count = 200;
  t.p.layouts[LAYOUT_WEB].section = position_test::Flat_Bar(50.0, 5.0);
  t.p.layouts[LAYOUT_WEB].d_st0 = 30.0;
  t.p.layouts[LAYOUT_WEB].d_st = 3.0;
  const Load_Combination c = Combination_Of({.M_y = 350});
  Stress_Point_Request r = Web_Root();
  r.sigma = 1.0, r.tau = 2.0, r.sigma_v = 3.0;
  EXPECT_EQ(Calc_Section_Point_Stress(&t.p, &t.p.girder, &c, &r), 1);
  EXPECT_EQ(r.sigma, 1.0);
  EXPECT_EQ(r.tau, 2.0);
  EXPECT_EQ(r.sigma_v, 3.0);
}

namespace {

// Girder G with a bottom flange 200 × 12 welded through and two web flats
// 100 × 10 at 150 and 250 from the top, a top-flange stiffener group of one
// and an empty bottom one; both lists with one combination.
void Set_Unsymmetric_G(Test_Position* t) {
  Cross_Section& g = t->p.girder;
  g.b_fu = 200.0;
  g.t_fu = 12.0;
  g.through_welded_bottom = 1;
  Check_Cross_Section(&g, nullptr, 0, "");
  t->p.longitudinal_stiffeners = 1;
  Stiffener_Layout& web = t->p.layouts[LAYOUT_WEB];
  web.count = 2;
  web.section = position_test::Flat_Bar(100.0, 10.0);
  web.d_st0 = 150.0;
  web.d_st = 100.0;
  web.side = STIFFENERS_BOTH_SIDES;
  t->p.layouts[LAYOUT_TOP_FLANGE].count = 1;
  t->p.layouts[LAYOUT_TOP_FLANGE].d_st0 = 40.0;
  t->Set_List(0, {{.N = -10, .V_z = 50, .M_y = 100, .V_y = 1, .M_z = 2, .M_x = 3}});
  t->Set_List(1, {{.V_z = 140, .M_y = 300}});
}

}  // namespace

TEST(GirderFlip, LoadedFlangeOnTopWithItsStiffenersMeasuredFromIt) {
  Test_Position t;
  Set_Unsymmetric_G(&t);
  const Cross_Section girder = t.p.girder;
  const Stiffener_Layout layouts[3] = {t.p.layouts[0], t.p.layouts[1], t.p.layouts[2]};
  const Load_Combination sls = t.lists[0][0], uls = t.lists[1][0];

  EXPECT_EQ(Flip_Girder_Section(&t.p), 1);
  const Cross_Section& g = t.p.girder;
  EXPECT_EQ(g.b_fo, 200.0);
  EXPECT_EQ(g.t_fo, 12.0);
  EXPECT_EQ(g.b_fu, 320.0);
  EXPECT_EQ(g.t_fu, 20.0);
  double top = -1.0, bottom = -1.0;
  Get_Fillet_Sizes(g, &top, &bottom, nullptr);
  EXPECT_EQ(top, 0.0);  // the loaded flange is welded through: no fillet
  EXPECT_NEAR(bottom, 5.0 * std::sqrt(2.0), CLOSED_FORM);
  // Stiffeners at 150 and 250 from the old top are at 450 and 550 from the
  // new one: d_st,0' = 700 - 150 - 1·100.
  EXPECT_EQ(t.p.layouts[LAYOUT_WEB].d_st0, 450.0);
  EXPECT_EQ(t.p.layouts[LAYOUT_WEB].d_st, 100.0);
  EXPECT_TRUE(position_test::Same_Layout(t.p.layouts[LAYOUT_BOTTOM_FLANGE], layouts[LAYOUT_TOP_FLANGE]));
  EXPECT_TRUE(position_test::Same_Layout(t.p.layouts[LAYOUT_TOP_FLANGE], layouts[LAYOUT_BOTTOM_FLANGE]));
  for (const auto& [now, was] : {std::pair{t.lists[0][0], sls}, std::pair{t.lists[1][0], uls}}) {
    EXPECT_EQ(now.V_z, -was.V_z);
    EXPECT_EQ(now.M_y, -was.M_y);
    EXPECT_EQ(now.N, was.N);
    EXPECT_EQ(now.V_y, was.V_y);
    EXPECT_EQ(now.M_z, was.M_z);
    EXPECT_EQ(now.M_x, was.M_x);
  }

  // Two flips restore everything.
  EXPECT_EQ(Flip_Girder_Section(&t.p), 0);
  EXPECT_TRUE(position_test::Same_Section(t.p.girder, girder));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(position_test::Same_Layout(t.p.layouts[k], layouts[k])) << k;
  EXPECT_EQ(std::memcmp(&t.lists[0][0], &sls, sizeof sls), 0);
  EXPECT_EQ(std::memcmp(&t.lists[1][0], &uls, sizeof uls), 0);
}

// The flip turns the girder entered: a fillet-weld throat below 3 mm of
// the bottom flange comes to the top as entered, so that the welds of the
// turned girder are verified with it, while the section values are those of
// 3 mm, as the mirror entered the other way up and checked has them (the
// flip once raised it to 3 mm in the position's girder, and the turned
// girder's welds took 3 mm).  Two flips give back the girder entered.
TEST(GirderFlip, TheTurnedFlangeKeepsTheThroatEnteredAndTheMirrorsSectionValues) {
  using namespace cross_section_test;
  for (const double a_u : {2.0, 2.9, 4.0}) {
    SCOPED_TRACE(a_u);
    Test_Position t;
    Cross_Section& g = t.p.girder;
    g = Welded(Section(PROFILE_I, 700.0, 10.0, 320.0, 20.0, 250.0, 12.0), 5.0, a_u);
    Init_Material_With_Strengths(&g.material);
    Check_Entered_Cross_Section(&g);
    const Cross_Section entered = g;
    Cross_Section mirror = Welded(Section(PROFILE_I, 700.0, 10.0, 250.0, 12.0, 320.0, 20.0), a_u, 5.0);
    Init_Material_With_Strengths(&mirror.material);
    Check_Cross_Section(&mirror, nullptr, 0, "");

    EXPECT_EQ(Flip_Girder_Section(&t.p), 1);
    EXPECT_EQ(g.a_o, a_u);
    EXPECT_EQ(g.a_u, 5.0);
    EXPECT_DOUBLE_EQ(g.A, mirror.A);
    EXPECT_DOUBLE_EQ(g.z_s, mirror.z_s);
    EXPECT_DOUBLE_EQ(g.I_y, mirror.I_y);
    EXPECT_DOUBLE_EQ(g.c_fo, mirror.c_fo);

    EXPECT_EQ(Flip_Girder_Section(&t.p), 0);
    EXPECT_TRUE(position_test::Same_Section(g, entered));
    EXPECT_EQ(g.a_u, a_u);
  }
}

TEST(GirderFlip, TheFlippedGirderCarriesTheSameStresses) {
  // The bottom web root of the girder (z = 700 - 12) under M_y 300 kNm and
  // V_z 140 kN is the top web root of the flipped girder (z = 12) under the
  // flipped forces: the stiffeners and the flanges must come along.
  Test_Position t;
  Set_Unsymmetric_G(&t);
  Stress_Point_Request below = Web_Root(700.0 - 12.0);
  ASSERT_EQ(Calc_Section_Point_Stress(&t.p, &t.p.girder, &t.lists[1][0], &below), 0);
  Flip_Girder_Section(&t.p);
  Stress_Point_Request above = Web_Root(12.0);
  ASSERT_EQ(Calc_Section_Point_Stress(&t.p, &t.p.girder, &t.lists[1][0], &above), 0);
  EXPECT_GT(below.sigma, 0.0);  // tension below the neutral axis
  EXPECT_NEAR(above.sigma, below.sigma, 1e-6 * std::fabs(below.sigma));
  EXPECT_NEAR(std::fabs(above.tau), std::fabs(below.tau), 1e-6 * std::fabs(below.tau));
  EXPECT_NEAR(above.sigma_v, below.sigma_v, 1e-6 * below.sigma_v);
}

TEST(GirderFlip, SymmetricGirderOnlyChangesTheSignsOfTheLoads) {
  Test_Position t;
  t.Set_List(1, {{.N = 5, .V_z = 140, .M_y = 300}});
  const Cross_Section before = t.p.girder;
  EXPECT_EQ(Flip_Girder_Section(&t.p), 1);
  EXPECT_TRUE(position_test::Same_Section(t.p.girder, before));
  EXPECT_EQ(t.lists[1][0].V_z, -140e3);
  EXPECT_EQ(t.lists[1][0].M_y, -300e6);
  EXPECT_EQ(t.lists[1][0].N, 5e3);
}
