// The shear section of girder G1 (welded I, web 1500 × 10, flanges 400 ×
// 25, S355, a 3000, gamma_M0 1.0, gamma_M1 1.1, eta 1.2) against a hand
// calculation to EN 1993-1-5 5.2 to 5.4 and 7.1: 72 eps/eta = 48.82 <
// h_w/t_w = 150; k_tau = 5.34 + 4/2² = 6.34, tau_cr = 6.34 · 8.4356 =
// 53.48, lambda_w = 0.76 sqrt(355/53.48) = 1.958, chi_w = 1.37/(0.7 +
// 1.958) = 0.515, V_bw,Rd = 0.515 · 355 · 1500 · 10/(sqrt 3 · 1.1) =
// 1440.53 kN; M_f,Rd = 400 · 25 · 355 · 1525 = 5413.75 kNm, c = 3000 (0.25
// + 1.6 · 400 · 25² · 355/(10 · 1500² · 355)) = 803.3, V_bf,Rd = 400 · 25²
// · 355/(803.3 · 1.1) (1 - (M/M_f,Rd)²); M_pl,Rd = 20 875 · 355 = 7410.6 kNm.
#include "plate_buckling/shear_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "plate_buckling/flange_moment_resistance.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

// G1 with the closed-form section values: A 350.00 cm², I_y 1 444 166.67
// cm⁴; W_pl,y = 2 · 400 · 25 · 762.5 + 10 · 750² = 20 875 cm³ set by hand.
Cross_Section Girder_G1_By_Hand() {
  Cross_Section g = Girder_G1();
  g.A = 35000.0;
  g.z_s = 775.0;
  g.I_y = 1444166.6667e4;
  g.A_vz = 15000.0;
  g.W_pl_y = 20875e3;
  return g;
}

struct G1_Shear {
  Buckling_Panel_Model model;
  Cross_Section S = Girder_G1_By_Hand();
  Shear_Section_Input input;
  G1_Shear(double V, double M, double N, int end_post, double U_p) {
    Init_Buckling_Panel_Model(&model);
    model.girder = S;
    model.a = 3000.0;
    model.bearing_stiffener = end_post;
    model.V_Ed = V;
    model.M_Ed = M;
    model.N_Ed = N;
    model.gamma_M0 = 1.0;
    model.gamma_M1 = 1.1;
    model.U_p = U_p;
    input.S = &S;
    input.tau = V / S.A_vz;
    input.b_f1 = input.b_f2 = 400.0;
  }
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ShearSection, G1RigidEndPostByMoment) {
  const Annex_Scope annex(0);
  const buckling_test::Web_Width_Mode_Scope mode(1);
  struct Row {
    const char* source;
    double M, U_v, U_pvi;
  } rows[] = {
      // V_bf,Rd = 400 · 625 · 355/(803.3 · 1.1) (1 - (5000/5413.75)²) = 100.44
      // · 0.1470 = 14.76 kN; V_b,Rd = 1455.3, U_v 0.687; eta_3 = 1000/1440.53 = 0.694,
      // eta_1 = 5000/7410.6 = 0.675 < eta_1,lim = 5413.75/7410.6 = 0.731.
      {"M 5000", 5000e6, 0.687, 0.0},
      // M above M_f,Rd: no flange part, U_v = 1000/1440.53 = 0.694; U_pvi =
      // 0.810 + (1 - 0.731) (2 · 0.694 - 1)² = 0.850.
      {"M 6000", 6000e6, 0.694, 0.850},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    G1_Shear g(1000e3, row.M, 0.0, 1, 0.9);
    int error = 0;
    const output_test::List_Capture list;
    EXPECT_EQ(Verify_Shear_Section(&g.model, &g.input, list.get(), 2, &error), 0);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(g.model.U_v, row.U_v, 0.0005);
    EXPECT_NEAR(g.model.U_pvi, row.U_pvi, 0.0005);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, "48.82")) << text;
    EXPECT_TRUE(Contains(text, "1440.53")) << text;
  }
}

TEST(ShearSection, G1NonRigidEndPostAndNoListGiveTheSameValues) {
  const Annex_Scope annex(0);
  // chi_w = 0.83/1.958 = 0.424: V_bw,Rd = 1186.1, V_b,Rd = 1200.9, U_v 0.833.
  G1_Shear g(1000e3, 5000e6, 0.0, 2, 0.9);
  int error = 0;
  Verify_Shear_Section(&g.model, &g.input, nullptr, 0, &error);
  EXPECT_NEAR(g.model.U_v, 0.834, 0.001);
  G1_Shear listed(1000e3, 5000e6, 0.0, 2, 0.9);
  const output_test::List_Capture list;
  Verify_Shear_Section(&listed.model, &listed.input, list.get(), 1, &error);
  EXPECT_DOUBLE_EQ(listed.model.U_v, g.model.U_v);
  EXPECT_DOUBLE_EQ(listed.model.U_pvi, g.model.U_pvi);
}

TEST(ShearSection, FlangeAndPlasticMomentsUnderAxialForce) {
  const Annex_Scope annex(0);
  const Cross_Section S = Girder_G1_By_Hand();
  Plate_Record flange = Steel_Plate(25.0, 400.0, 0.0, 355.0);
  // f_N,f = 1 - 2000/(2 · 10 000 · 355 · 1e-3) = 0.718; M_f,Rd = 0.718 · 5413.75.
  EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 10000, &flange, 10000, 1500, 1.0, 2000e3, nullptr, 0) / 1e6,
              3888.75, 0.01);
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, 0.0, nullptr, 0) / 1e6, 7410.6, 0.05);
  // EN 1993-1-1 (6.33) to (6.36): N_c,lim = min(0.25 · 12 425, 0.5 · 1500 ·
  // 10 · 355) = 2662.5 kN; below it M_pl,Rd stays; at 3000 kN n = 0.24145,
  // a = (35 000 - 20 000)/35 000 = 0.42857, f = 0.75855/0.78571 = 0.96543.
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, 2000e3, nullptr, 0) / 1e6, 7410.6, 0.05);
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, 3000e3, nullptr, 0) / 1e6, 7154.4, 0.1);
  // N of 0.05 N counts as none.
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, 0.05, nullptr, 0) / 1e6, 7410.6, 0.05);
  EXPECT_EQ(Calc_Plastic_Moment_Resistance(nullptr, 1500, 1.0, 0.0, nullptr, 0), 0.0);
}

// A tensile force takes its share of the section as a compressive one does
// (EN 1993-1-1 6.2.9.1 (6.33) to (6.36), |N_Ed|; EN 1993-1-5 5.4(2) and 7.1
// for the flanges).  Hand calculation on G1 (N_Ed compression positive):
// N_Ed = -3000 kN: n = 3000/12 425 = 0.24145, a = 0.42857,
// f_N,pl = 0.75855/0.78571 = 0.96543, M_pl,Rd = 0.96543 · 7410.6 = 7154.4 kNm;
// -2000 kN stays below N_c,lim = 2662.5 kN: 7410.6 kNm.  Flanges: f_N,f =
// 1 - 2000/(2 · 10 000 · 355 · 1e-3) = 0.71831, M_f,Rd = 0.71831 · 5413.75
// = 3888.75 kNm.
TEST(ShearSection, TensionReducesThePlasticAndTheFlangeMomentAsCompressionDoes) {
  const Annex_Scope annex(0);
  const Cross_Section S = Girder_G1_By_Hand();
  Plate_Record flange = Steel_Plate(25.0, 400.0, 0.0, 355.0);
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, -3000e3, nullptr, 0) / 1e6, 7154.4, 0.1);
  EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, -2000e3, nullptr, 0) / 1e6, 7410.6, 0.05);
  EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 10000, &flange, 10000, 1500, 1.0, -2000e3, nullptr, 0) / 1e6,
              3888.75, 0.01);
}

// The list names the magnitude of a tensile force where it enters (6.33) to
// (6.36); a compressive one keeps the plain N_Ed (hand values as above).
TEST(ShearSection, ThePlasticMomentLinesNameTheMagnitudeOfATensileForce) {
  const Annex_Scope annex(0);
  const Cross_Section S = Girder_G1_By_Hand();
  struct Row {
    double N_Ed;
    const char* relation;
    const char* n;
  } rows[] = {
      {-3000e3, "|N╬\\Ed╬r| > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5╬/.╬ra) = 0.965"_cp, "n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.241"_cp},
      {3000e3, "  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5╬/.╬ra) = 0.965"_cp, "n = N╬\\Ed╬r/N╬\\pl,Rd╬r = 0.241"_cp},
      {-2000e3, "|N╬\\Ed╬r| ≤ N╬\\c,lim╬r:  f╬\\N,pl╬r = 1"_cp, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.N_Ed);
    const output_test::List_Capture list;
    Calc_Plastic_Moment_Resistance(&S, 1500, 1.0, row.N_Ed, list.get(), 2);
    const std::string text = list.text();
    EXPECT_TRUE(Contains(text, row.relation)) << text;
    if (row.n) {
      EXPECT_TRUE(Contains(text, row.n)) << text;
    }
  }
}

TEST(ShearSection, SlendernessLimitIsExceededOnlyAboveTheTolerance) {
  const Annex_Scope annex(0);
  // 72 eps/eta with eps = sqrt(235/355): a web exactly at the limit is not
  // slender, one 0.01 mm deeper over 10 mm thickness is.
  const double limit = 72.0 * std::sqrt(235.0 / 355.0) / 1.2;
  Plate_Record at = Steel_Plate(10.0, limit * 10.0, 3000.0, 355.0);
  EXPECT_EQ(Check_Web_Slenderness_Limits(&at, nullptr, 0, 0, 0, 0, nullptr, 0, "w"), 0);
  at.b += 0.02;
  EXPECT_EQ(Check_Web_Slenderness_Limits(&at, nullptr, 0, 0, 0, 0, nullptr, 0, "w"), 1);
  // A stocky web needs no verification: U_v stays 0.
  G1_Shear g(1000e3, 0.0, 0.0, 1, 0.0);
  g.S.t_w = 40.0;
  int error = 0;
  const output_test::List_Capture list;
  Verify_Shear_Section(&g.model, &g.input, list.get(), 1, &error);
  EXPECT_EQ(g.model.U_v, 0.0);
  EXPECT_TRUE(Contains(list.text(), "Nachweis nicht erforderlich")) << list.text();
}

// The slenderness line at its bound writes h_w/t_w and the limit with the
// digits that show the relation it states: S235 (ε = 1), η = 1.2 of the
// annex, 72·ε/η = 60 exactly; t_w = 6 mm (the plate-buckling sample's web),
// h_w 359.976 .. 360.06 mm.  The limit is exceeded only above 0.001.
TEST(ShearSection, TheSlendernessLineShowsItsRelationAtTheBound) {
  const Annex_Scope annex(0);
  const std::string red = Get_Red_Colour_Escape(), reset = Get_Colour_Reset_Escape();
  const struct Row {
    const char* source;
    double h_w;
    int slender;
    const char* ratio;
  } rows[] = {
      {"just below", 359.976, 0, "59.996"},
      {"at the limit", 360.0, 0, "60.00"},
      {"above within the tolerance", 360.003, 0, "60.00"},
      {"just above: the named case 60.002", 360.012, 1, "60.002"},
      {"above", 360.06, 1, "60.01"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Plate_Record web = Steel_Plate(6.0, row.h_w, 2500.0, 235.0);
    const output_test::List_Capture list;
    EXPECT_EQ(Check_Web_Slenderness_Limits(&web, nullptr, 0, 0, 0, 0, list.get(), 1, "w"), row.slender);
    const std::string head = cp850::Utf8_To_Cp850(" Schubbeulen: h╬\\w╬r/t╬\\w╬r = ") + row.ratio;
    const std::string limit = cp850::Utf8_To_Cp850("72╬/.╬r¥/┴ = 60.00");
    const std::string line =
        head +
        (row.slender ? " " + red + cp850::Utf8_To_Cp850("╬H>╬r") + reset + " " + limit +
                           cp850::Utf8_To_Cp850("  →  genauer Nachweis ") + Get_Red_Alarm_Marker()
                     : cp850::Utf8_To_Cp850(" ≤ ") + limit + "  " + Get_Ok_Marker()) +
        "\n";
    EXPECT_NE(list.text().find(line), std::string::npos) << list.text();
  }
}

// The slenderness limit takes epsilon from the web's own strength (EN
// 1993-1-5 5.1(2)): a web 500 × 10 of S355 (f_yw 355) between flanges 400 ×
// 90 (the girder's f_y 315, EN 10025-2 80 < t <= 100 mm): h_w/t_w = 50.00 >
// 72·(235/355)^½/1.2 = 48.82, so the web is verified; with the 315 of the
// thickest plate the limit was 72·(235/315)^½/1.2 = 51.82 and the web
// passed as not slender.
TEST(ShearSection, TheSlendernessLimitTakesTheWebsOwnStrength) {
  const Annex_Scope annex(0);
  G1_Shear g(500e3, 0.0, 0.0, 1, 0.0);
  g.S = Welded_S355_Girder(PROFILE_I, 500, 10, 400, 90);
  ASSERT_EQ(g.S.material.f_y, 315.0);
  g.model.girder = g.S;
  g.input.tau = 500e3 / g.S.A_vz;
  int error = 0;
  const output_test::List_Capture list;
  Verify_Shear_Section(&g.model, &g.input, list.get(), 1, &error);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "= 50.00")) << text;
  EXPECT_TRUE(Contains(text, "= 48.82")) << text;
  EXPECT_FALSE(Contains(text, "51.82")) << text;
  EXPECT_FALSE(Contains(text, "Nachweis nicht erforderlich")) << text;
  EXPECT_GT(g.model.U_v, 0.0);
}

TEST(ShearSection, VerifiedPanelWithoutResistanceFailsTheVerification) {
  const Annex_Scope annex(0);
  // A given alpha_cr of 0 leaves the stiffened web's whole panel without
  // web part, and M_Ed above M_f,Rd without flange part: its V_b,Rd is 0.
  // The slender lower sub-panel (1094/10 > 48.82) keeps its resistance by
  // the formulas, yet the minimum is 0, U_v -1 and the error flag is set.
  G1_Shear g(1000e3, 6000e6, 0.0, 1, 0.0);
  g.model.groups[BUCKLING_WEB] = Group_Of(Flat_Stiffener(120.0, 12.0), 1);
  g.model.groups[BUCKLING_WEB].positions[0] = 400.0;
  g.model.coefficient_source = COEFFICIENTS_GIVEN;
  int error = 0;
  Verify_Shear_Section(&g.model, &g.input, nullptr, 0, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(g.model.U_v, -1.0);
}

TEST(ShearSection, CompactListAtDepthZero) {
  const Annex_Scope annex(0);
  G1_Shear g(1000e3, 5000e6, 0.0, 1, 0.9);
  int error = 0;
  const output_test::List_Capture list;
  Verify_Shear_Section(&g.model, &g.input, list.get(), 0, &error);
  const std::string text = list.text();
  EXPECT_TRUE(Contains(text, "V╬\\Ed╬r/V╬\\b,Rd╬r = 0.687"_cp)) << text;
  EXPECT_TRUE(Contains(text, "η╬\\1╬r = 0.675  <  η╬\\1,lim╬r = 0.731"_cp)) << text;
  EXPECT_FALSE(Contains(text, "Einzelfeld")) << text;
}
