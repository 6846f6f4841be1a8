// Shear buckling resistance of girder G2 (web 1000 × 8, flanges 300 × 20,
// S235, gamma_M0 1.0, gamma_M1 1.1, eta 1.2), hand calculation to
// EN 1993-1-5 5.2 to 5.4 and A.3: sigma_E = pi² E/(12 (1 - nu²)) (8/1000)²
// = 12.1472 N/mm², lambda_w = 0.76 sqrt(f_y/tau_cr), V_bw,Rd = chi_w f_y h_w
// t/(sqrt 3 gamma_M1) with f_y h_w t/(sqrt 3 gamma_M1) = 986.74 kN.
#include "plate_buckling/shear_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annex_scope.h"
#include "buckling_test_sections.h"
#include "output/list_capture.h"
#include "plate_buckling/flange_moment_resistance.h"
#include "platform/cp850_text.h"

using namespace buckling_test;

namespace {

constexpr double KN = 1000.0;
constexpr double KNM = 1e6;
constexpr double HAND = 0.005;     // half a unit of the hand calculation's last digit (kN, 2 decimals)
constexpr double FACTOR = 0.00005; // half a unit of a 4-decimal factor

Plate_Record G2_Web(double a) { return Steel_Plate(8.0, 1000.0, a, 235.0); }
Plate_Record G2_Flange() { return Steel_Plate(20.0, 300.0, 0.0, 235.0); }

// k_tau of A.3 for the G2 web 1000 × 8 with a flat 80 × 8 at mid-depth on
// the side given (STIFFENER_SIDE_*), strip rule 0, per panel length a, and
// the values its list shows.
struct K_Tau_Row {
  double a, k_tau;
};
void Expect_K_Tau_Of_Mid_Depth_Flat(int side, const std::vector<K_Tau_Row>& rows,
                                    const std::vector<const char*>& shown) {
  const Annex_Scope annex(0);
  const Web_Width_Mode_Scope mode(0);
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(80.0, 8.0), 1);
  group.positions[0] = 500.0;
  group.side = side;
  for (const K_Tau_Row& row : rows) {
    SCOPED_TRACE(row.a);
    const Plate_Record web = G2_Web(row.a);
    const output_test::List_Capture list;
    EXPECT_NEAR(Calc_Shear_Buckling_K_Tau(&web, &group, 500.0, 500.0, 1, 0, list.get(), 2), row.k_tau, 0.0006);
    for (const char* value : shown)
      EXPECT_NE(list.text().find(value), std::string::npos) << value << "\n" << list.text();
  }
}

Shear_Resistance_Input Web_Only(const Plate_Record* web, int end_post) {
  Shear_Resistance_Input in;
  in.web = web;
  in.h_w = 1000.0;
  in.webs = 1;
  in.end_post = end_post;
  in.gamma_M0 = 1.0;
  in.gamma_M1 = 1.1;
  in.tau_Ed = 50.0;
  return in;
}

}  // namespace

TEST(ShearBuckling, G2UnstiffenedPanelsByLength) {
  const Annex_Scope annex(0);
  struct Row {
    const char* source;
    double a, k_tau, tau_cr, lambda_w, chi_rigid, chi_non_rigid, V_bw_rigid;
  } rows[] = {
      {"a 2000: 5.34 + 4/4", 2000.0, 6.34, 77.01, 1.3276, 0.6757, 0.6252, 666.72},
      {"a 1000: 4 + 5.34", 1000.0, 9.34, 113.46, 1.0938, 0.7637, 0.7588, 753.62},
      {"a 800: 4 + 5.34/0.64", 800.0, 12.344, 149.94, 0.9514, 0.8724, 0.8724, 860.79},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Plate_Record web = G2_Web(row.a);
    EXPECT_NEAR(Calc_Shear_Buckling_K_Tau(&web, nullptr, 0, 0, 1, 0, nullptr, 0), row.k_tau, 0.0005);
    const double tau_cr = Calc_Tau_Cr(&web, nullptr, 0, 0, 0, nullptr, 0);
    EXPECT_NEAR(tau_cr, row.tau_cr, 0.006);  // the source rounded sigma_E to 12.1472 first
    const double lambda_w = 0.76 * std::sqrt(235.0 / tau_cr);
    EXPECT_NEAR(lambda_w, row.lambda_w, FACTOR);
    EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, lambda_w), row.chi_rigid, FACTOR);
    EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_NON_RIGID, nullptr, 0, lambda_w), row.chi_non_rigid, FACTOR);
    // A panel without an end post takes the column of the non-rigid one
    // (EN 1993-1-5 Figure 5.1 a)); once it took chi_w = 0.
    EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_NONE, nullptr, 0, lambda_w), row.chi_non_rigid, FACTOR);
    Shear_Resistance_Input in = Web_Only(&web, END_POST_RIGID);
    const double V_b = Calc_Shear_Buckling_Resistance(&in, nullptr, 0);
    EXPECT_NEAR(in.V_bw_Rd / KN, row.V_bw_rigid, HAND);
    EXPECT_NEAR(V_b / KN, row.V_bw_rigid, HAND);
  }
}

TEST(ShearBuckling, ChiWTableEdges) {
  // eta 1.2: lambda 0.6 < 0.83/1.2 gives eta; 0.7 gives 0.83/0.7 = 1.186;
  // lambda 1.5 rigid 1.37/2.2 = 0.623, non-rigid 0.83/1.5 = 0.553; 1.079 as
  // written: 1.0795 rigid already uses 1.37/(0.7 + lambda).
  const Annex_Scope annex(0);
  EXPECT_DOUBLE_EQ(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, 0.6), 1.2);
  EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, 0.7), 0.83 / 0.7, 1e-12);
  EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, 1.5), 1.37 / 2.2, 1e-12);
  EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_NON_RIGID, nullptr, 0, 1.5), 0.83 / 1.5, 1e-12);
  EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, 1.0795), 1.37 / 1.7795, 1e-12);
  EXPECT_NEAR(Calc_Shear_Reduction_Chi_W(END_POST_RIGID, nullptr, 0, 1.079), 0.83 / 1.079, 1e-12);
}

TEST(ShearBuckling, SquarePanelBranchUpToAlpha1001) {
  for (double a : {1000.0, 1000.5}) {
    SCOPED_TRACE(a);
    const Plate_Record web = G2_Web(a);
    const double alpha = a / 1000.0;
    EXPECT_NEAR(Calc_Shear_Buckling_K_Tau(&web, nullptr, 0, 0, 1, 0, nullptr, 0), 4.0 + 5.34 / (alpha * alpha), 1e-12);
  }
}

// The line of k_tau writes a/h_w against 1, which chooses the formula
// (EN 1993-1-5 A.5, a panel within 0.001 of square taken as square), with
// the digits that show the relation: web G2 (h_w 1000) with a as given;
// k_tau = 4 + 5.34/(a/h_w)² up to 1.001, 5.34 + 4/(a/h_w)² above.
TEST(ShearBuckling, TheAspectRatioLineShowsItsRelationToOne) {
  const struct Row {
    const char* source;
    double a;
    const char* line;  // UTF-8
  } rows[] = {
      {"just below 1", 999.0, "Schubbeulwert für a/h╬\\w╬r = 0.999 ≤ 1:  k╬\\τ╬r = 4 + 5.34/(a/h╬\\w╬r)² = 9.35"},
      {"at 1", 1000.0, "Schubbeulwert für a/h╬\\w╬r = 1.00 ≤ 1:  k╬\\τ╬r = 4 + 5.34/(a/h╬\\w╬r)² = 9.34"},
      {"above 1 within 0.001", 1000.5, "Schubbeulwert für a/h╬\\w╬r = 1.00 ≤ 1:  k╬\\τ╬r = 4 + 5.34/(a/h╬\\w╬r)² = 9.33"},
      {"just above 1", 1002.0, "Schubbeulwert für a/h╬\\w╬r = 1.002 > 1:  k╬\\τ╬r = 5.34 + 4/(a/h╬\\w╬r)² = 9.32"},
      {"well above 1", 2000.0, "Schubbeulwert für a/h╬\\w╬r = 2.00 > 1:  k╬\\τ╬r = 5.34 + 4/(a/h╬\\w╬r)² = 6.34"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Plate_Record web = G2_Web(row.a);
    const output_test::List_Capture list;
    Calc_Shear_Buckling_K_Tau(&web, nullptr, 0, 0, 1, 0, list.get(), 1);
    EXPECT_NE(list.text().find(" " + cp850::Utf8_To_Cp850(row.line) + "\n"), std::string::npos) << list.text();
  }
}

TEST(FlangeMomentResistance, G2FlangesWithAndWithoutAxialForce) {
  // M_f,k = 300·20·235·(1000 + 20) = 1438.2 kNm; N_Ed 500 kN: f_N,f = 1 -
  // 500000/(2·1.41e6) = 0.8227, M_f,Rd = 1183.2 kNm.  N_Ed 0.05 N counts as none.
  const Plate_Record f = G2_Flange();
  EXPECT_NEAR(Calc_Flange_Moment_Resistance(&f, 6000, &f, 6000, 1000, 1.0, 0.0, nullptr, 0) / KNM, 1438.2, 0.05);
  EXPECT_NEAR(Calc_Flange_Moment_Resistance(&f, 6000, &f, 6000, 1000, 1.0, 0.05, nullptr, 0) / KNM, 1438.2, 0.05);
  EXPECT_NEAR(Calc_Flange_Moment_Resistance(&f, 6000, &f, 6000, 1000, 1.0, 500e3, nullptr, 0) / KNM, 1183.2, 0.05);
  EXPECT_EQ(Calc_Flange_Moment_Resistance(&f, 0, &f, 0, 1000, 1.0, 0.0, nullptr, 0), 0.0);
  const output_test::List_Capture list;
  Calc_Flange_Moment_Resistance(&f, 6000, &f, 6000, 1000, 1.0, 500e3, list.get(), 2);
  EXPECT_NE(list.text().find("0.823"), std::string::npos) << list.text();
}

TEST(ShearBuckling, G2FlangeContributionByMoment) {
  // a 2000: b_f' = min(300, 30·20 + 8) = 300, c = 2000 (0.25 + 1.6·300·20²/(8·
  // 1000²)) = 548.0, V_bf,Rd = 300·20²·235/(548·1.1) (1 - (M/M_f,Rd)²):
  // 46.78 / 35.70 / 14.21 kN at 0 / 700 / 1200 kNm; 0 at M_f,Rd.
  const Annex_Scope annex(0);
  const Plate_Record web = G2_Web(2000.0);
  const Plate_Record f = G2_Flange();
  struct Row {
    const char* source;
    double M_Ed, V_bf;
  } rows[] = {{"M 0", 0.0, 46.78}, {"M 700", 700.0, 35.70}, {"M 1200", 1200.0, 14.21}, {"M = M_f,Rd", 1438.2, 0.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Shear_Resistance_Input in = Web_Only(&web, END_POST_RIGID);
    in.flange_1 = in.flange_2 = &f;
    in.A_f1 = in.A_f2 = 6000.0;
    in.M_Ed = row.M_Ed * KNM;
    const output_test::List_Capture list;
    const double V_b = Calc_Shear_Buckling_Resistance(&in, list.get(), 2);
    EXPECT_NEAR(V_b / KN - in.V_bw_Rd / KN, row.V_bf, 0.006);
    if (row.V_bf == 0.0) {
      EXPECT_NE(list.text().find("voll ausgenutzt"), std::string::npos);
    }
    if (row.M_Ed == 0.0) {
      EXPECT_NE(list.text().find("548.0"), std::string::npos);
      EXPECT_NEAR(V_b / KN, 713.50, 0.01);
      EXPECT_NE(list.text().find("1184.09"), std::string::npos);
    }
  }
}

TEST(ShearBuckling, SumWithinOneHundredthOfTheLimitStands) {
  // Two webs: limit 2·1.2·986.74 kN; the rigid end post at lambda_w < 0.83/
  // eta gives chi_w = eta, so V_bw equals the limit up to rounding.
  const Annex_Scope annex(0);
  const Plate_Record web = Steel_Plate(20.0, 1000.0, 1000.0, 235.0);  // stocky: lambda small
  Shear_Resistance_Input in = Web_Only(&web, END_POST_RIGID);
  in.webs = 2;
  const double V_b = Calc_Shear_Buckling_Resistance(&in, nullptr, 0);
  const double limit = 1.2 * 2 * 235.0 * 20.0 * 1000.0 / (std::sqrt(3.0) * 1.1);
  EXPECT_NEAR(V_b, limit, 0.01);
  EXPECT_NEAR(in.V_bw_Rd, limit, 0.01);
}

TEST(ShearBuckling, AnnexA3WithOneFlatAtMidDepth) {
  // Flat 80 × 8 at mid-depth, strip rule 0, b_1 = b_2 = 500: b_sl = 8 + 2·120
  // = 248, I_sl = 128.87 cm⁴, I_sl/I_pl = 27.49; r = I_sl/(t³ h_w) = 2.517;
  // a/h_w 1 and 2: 4.1 + (6.3 + 0.18 r)/alpha² + 2.2 r^(1/3); 3: 5.34 + 4/9
  // + max(9/9 r^(3/4), 2.1/8 (I_sl/h_w)^(1/3)).
  Expect_K_Tau_Of_Mid_Depth_Flat(STIFFENER_SIDE_PLUS_Y, {{1000.0, 13.846}, {2000.0, 8.781}, {3000.0, 8.641}},
                                 {"248.0", "27.5", "128.87"});
}

// The same flat on both faces of the web, a pair about its mid-plane (A.3,
// Figure 5.3): I_sl = 2·(341333.3 + 640·44²) + 248·8³/12 = 317.13 cm⁴, r =
// 6.194: a/h_w 1 and 2: 15.555, 9.994; 3: 5.34 + 4/9 + 6.194^(3/4) = 9.711.
TEST(ShearBuckling, AnnexA3TakesAPairOnBothFacesAsBothFlats) {
  Expect_K_Tau_Of_Mid_Depth_Flat(STIFFENER_SIDE_BOTH, {{1000.0, 15.555}, {2000.0, 9.994}, {3000.0, 9.711}},
                                 {"317.13"});
}

// A given alpha_cr of 0 leaves no web part.  A panel without an end post
// has one: chi_w of the non-rigid column, a 2000: 0.6252 (the row above),
// V_bw,Rd = 0.6252 986.74 = 616.9 kN (once 0).
TEST(ShearBuckling, GivenAlphaCrZeroGivesNoWebPartAndNoEndPostTheNonRigidOne) {
  const Annex_Scope annex(0);
  const Plate_Record web = G2_Web(2000.0);
  Shear_Resistance_Input given = Web_Only(&web, END_POST_RIGID);
  given.coefficient_source = COEFFICIENTS_GIVEN;
  given.alpha_cr = 0.0;
  EXPECT_EQ(Calc_Shear_Buckling_Resistance(&given, nullptr, 0), 0.0);
  EXPECT_EQ(given.V_bw_Rd, 0.0);
  Shear_Resistance_Input none = Web_Only(&web, END_POST_NONE);
  EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&none, nullptr, 0) / KN, 0.6252 * 986.74, 0.05);
  Shear_Resistance_Input non_rigid = Web_Only(&web, END_POST_NON_RIGID);
  EXPECT_DOUBLE_EQ(Calc_Shear_Buckling_Resistance(&none, nullptr, 0),
                   Calc_Shear_Buckling_Resistance(&non_rigid, nullptr, 0));
}

TEST(ShearBuckling, PartialFactorAtZeroFailsVisiblyInsteadOfDividing) {
  const Annex_Scope annex(0);
  const Plate_Record web = G2_Web(2000.0);
  Shear_Resistance_Input in = Web_Only(&web, END_POST_RIGID);
  in.gamma_M1 = 0.0;
  const output_test::List_Capture list;
  EXPECT_EQ(Calc_Shear_Buckling_Resistance(&in, list.get(), 1), 0.0);
  EXPECT_NE(list.text().find("Fehler bei der Berechnung"), std::string::npos);
}
