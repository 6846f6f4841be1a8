// Shear lag factor against hand calculations from EN 1993-1-5 Table 3.1.
#include "plate_buckling/shear_lag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "materials/list_lines.h"
#include "support/code_page_text.h"

namespace {

using materials_test::List_Text_Of;

// The hand calculations below are given to five decimals.
constexpr double HAND_5 = 0.5e-5;

// One row feeds three calls of Calc_Shear_Lag_Beta that differ only in the mode: beta_1 is
// expected for sagging, beta_2 for hogging, beta_0 for the end support.
struct Beta_Case {
  const char* source;
  double b_0, L_e;
  double kappa, beta_1, beta_2, beta_0;
};

TEST(Shear_Lag, Table_3_1_hand_calculation_in_all_three_ranges) {
  const Beta_Case cases[] = {
      // kappa = 150/5000 = 0.03; beta_1 = 1/(1 + 6.4 0.03²); beta_2 = 1/(1 + 6 (0.03 - 1/75) + 1.6 0.03²);
      // 0.025/kappa = 0.833 > 0.45: beta_0 = beta_1
      {"b_0 150, L_e 5000", 150, 5000, 0.03, 0.99427, 0.90790, 0.99427},
      // kappa = 0.1; 0.025/kappa = 0.25 <= 0.45: beta_0 = (0.55 + 0.25) beta_1
      {"b_0 400, L_e 4000", 400, 4000, 0.1, 0.93985, 0.62814, 0.75188},
      // kappa = 0.4: middle range; beta_0 = (0.55 + 0.0625) beta_1
      {"b_0 600, L_e 1500", 600, 1500, 0.4, 0.49407, 0.27397, 0.30262},
  };
  // alpha_0 0 asks for the computed factor; with A_sl 0 it is 1, so kappa is b_0/L_e and the
  // thickness 20 has no influence on the expected values.
  for (const Beta_Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A start value that kappa cannot take, so a call that leaves the output unwritten fails the
    // check.
    double kappa = -1;
    EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 0, c.b_0, 20, c.L_e, 0, &kappa, nullptr), c.beta_1, HAND_5);
    EXPECT_NEAR(kappa, c.kappa, 1e-12);
    EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_HOGGING, 0, c.b_0, 20, c.L_e, 0, nullptr, nullptr), c.beta_2, HAND_5);
    // Third row: 0.55 + 0.025/0.4 = 0.6125, times 0.49407 = 0.30262.
    EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_END_SUPPORT, 0, c.b_0, 20, c.L_e, 0, nullptr, nullptr), c.beta_0,
                HAND_5);
  }
}

TEST(Shear_Lag, Elastic_plastic_factor_beta_to_the_kappa) {
  // EN 1993-1-5 3.3: beta^kappa for b_0 400, L_e 4000 (kappa 0.1), hand calculation.
  double kappa = 0;
  // This call must come first: it fills the kappa used as exponent in all three checks; the later
  // calls pass nullptr for it.
  const double beta_1 = Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 0, 400, 20, 4000, 0, &kappa, nullptr);
  EXPECT_NEAR(std::pow(beta_1, kappa), 0.99382, HAND_5);
  EXPECT_NEAR(std::pow(Calc_Shear_Lag_Beta(SHEAR_LAG_HOGGING, 0, 400, 20, 4000, 0, nullptr, nullptr), kappa), 0.95457,
              HAND_5);
  EXPECT_NEAR(std::pow(Calc_Shear_Lag_Beta(SHEAR_LAG_END_SUPPORT, 0, 400, 20, 4000, 0, nullptr, nullptr), kappa),
              0.97188, HAND_5);
}

TEST(Shear_Lag, Range_bounds_carry_the_tolerance_and_meet) {
  // kappa = b_0/L_e with alpha_0 1 given.
  EXPECT_EQ(Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 20.5, 10, 1000, 0, nullptr, nullptr), 1.0);   // 0.0205
  // The hogging formula would give 0.9934 at 0.0205, so the exact 1.0 shows that the lower range
  // still applies slightly above 0.02.
  EXPECT_EQ(Calc_Shear_Lag_Beta(SHEAR_LAG_HOGGING, 1, 20.5, 10, 1000, 0, nullptr, nullptr), 1.0);
  EXPECT_LT(Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 21.5, 10, 1000, 0, nullptr, nullptr), 1.0);  // 0.0215
  // kappa 0.70: 1/(1 + 6.4 0.49) = 0.2418; kappa 0.701: 1/(5.9 0.701) = 0.2418.
  EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 700, 10, 1000, 0, nullptr, nullptr), 0.24178, HAND_5);
  // The middle formula would give 0.24126 at 0.701; the tight tolerance therefore proves that the
  // upper range has taken over.
  EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 701, 10, 1000, 0, nullptr, nullptr), 1 / (5.9 * 0.701), 1e-12);
  EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_HOGGING, 1, 800, 10, 1000, 0, nullptr, nullptr), 1 / (8.6 * 0.8), 1e-12);
}

TEST(Shear_Lag, End_support_factor_and_stiffener_factor) {
  const double b1_005 = Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 50, 10, 1000, 0, nullptr, nullptr);
  // The reduction 0.55 + 0.025/0.05 = 1.05 is capped at 1, so the end support returns beta_1
  // itself and the comparison can be exact.
  EXPECT_EQ(Calc_Shear_Lag_Beta(SHEAR_LAG_END_SUPPORT, 1, 50, 10, 1000, 0, nullptr, nullptr), b1_005);  // 0.5 > 0.45
  const double b1_02 = Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 1, 200, 10, 1000, 0, nullptr, nullptr);
  // Below the cap: 0.55 + 0.025/0.2 = 0.675.
  EXPECT_NEAR(Calc_Shear_Lag_Beta(SHEAR_LAG_END_SUPPORT, 1, 200, 10, 1000, 0, nullptr, nullptr), 0.675 * b1_02, 1e-12);
  // alpha_0 = sqrt(1 + A_sl/(b_0 t)): A_sl 6000 on 200 x 10 gives 2, kappa = 2 200/4000 = 0.1.
  double kappa = 0;
  // Only kappa matters here, the returned factor is dropped; 1 + 6000/(200 · 10) = 4, whose root
  // is 2.
  Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 0, 200, 10, 4000, 6000, &kappa, nullptr);
  EXPECT_NEAR(kappa, 0.1, 1e-12);
  Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 0, 200, 10, 4000, 0, &kappa, nullptr);
  EXPECT_NEAR(kappa, 0.05, 1e-12);
}

TEST(Shear_Lag, Other_mode_gives_0_but_kappa_and_missing_values_give_nothing) {
  double kappa = -1;
  // An unknown mode is noticed only after kappa has been formed: the result is 0, yet 400/4000 is
  // written.
  EXPECT_EQ(Calc_Shear_Lag_Beta(3, 0, 400, 20, 4000, 0, &kappa, nullptr), 0.0);
  EXPECT_NEAR(kappa, 0.1, 1e-12);
  // Reset, since the call above has written 0.1.
  kappa = -1;
  // Thickness, L_e and b_0 in turn are 0.0009, which counts as missing. The result 0 alone would
  // not tell this from the unknown mode; the untouched kappa, checked once after the three calls,
  // does.
  EXPECT_EQ(Calc_Shear_Lag_Beta(0, 0, 400, 0.0009, 4000, 0, &kappa, nullptr), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Beta(0, 0, 400, 20, 0.0009, 0, &kappa, nullptr), 0.0);
  EXPECT_EQ(Calc_Shear_Lag_Beta(0, 0, 0.0009, 20, 4000, 0, &kappa, nullptr), 0.0);
  EXPECT_EQ(kappa, -1);
  // With a missing thickness an open list stays empty too.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Shear_Lag_Beta(0, 0, 400, 0, 4000, 0, nullptr, l); }), "");
}

TEST(Shear_Lag, List_lines_with_computed_alpha_and_given_alpha) {
  // alpha_0 0 makes the list derive the factor from A_sl before kappa; a given alpha_0, as in the
  // next two cases, leaves that part out.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Shear_Lag_Beta(SHEAR_LAG_SAGGING, 0, 400, 20, 4000, 0, nullptr, l); }),
            Cp(" Schubverzerrung: ║╬\\0╬r = (1+A╬\\sl╬r/(b╬\\0╬r╬/.╬rt))╬/1/2╬r = 1.000,  A╬\\sl╬r = 0.00 cm²  ê  "
               "ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 0.100\n"
               " für 0.02 < ı ¾ 0.70: ╗╬\\1╬r = 1/(1+6.4╬/.╬rı²) = 0.940,  "
               "╗╬\\2╬r = 1/(1+6╬/.╬r(ı-1/(2500╬/.╬rı)+1.6╬/.╬rı²) = 0.628: ╗ = ╗╬\\1╬r = 0.940\n"));
  // kappa = 10/4000 = 0.0025, printed as 0.003; the end-support factor 0.55 + 10 is capped, hence
  // 1.000.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Shear_Lag_Beta(SHEAR_LAG_END_SUPPORT, 1, 10, 20, 4000, 0, nullptr, l); }),
            Cp(" Schubverzerrung: ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 0.003\n"
               " für ı ¾ 0.02: ╗╬\\1╬r = ╗╬\\2╬r = 1: ╗ = (0.55+0.025/ı)╬/.╬r╗╬\\1╬r = 1.000\n"));
  // Both factors of the range are printed whatever the mode; hogging then picks the second, 1/(8.6
  // · 0.8) = 0.145.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Shear_Lag_Beta(SHEAR_LAG_HOGGING, 1, 800, 20, 1000, 0, nullptr, l); }),
            Cp(" Schubverzerrung: ı = ║╬\\0╬r╬/.╬rb╬\\0╬r/L╬\\e╬r = 0.800\n"
               " für ı > 0.70: ╗╬\\1╬r = 1/(5.9╬/.╬rı) = 0.212,  ╗╬\\2╬r = 1/(8.6╬/.╬rı) = 0.145: ╗ = ╗╬\\2╬r = 0.145\n"));
}

}  // namespace
