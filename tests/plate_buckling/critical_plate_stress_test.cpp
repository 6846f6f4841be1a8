// Buckling coefficients and critical stresses of unstiffened panels against
// EN 1993-1-5 Tables 4.1 and 4.2 (hand calculations), and the plate-like
// reduction factor rho of 4.4(2).
#include "plate_buckling/critical_plate_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "buckling_test_sections.h"
#include "materials/list_lines.h"
#include "plate_buckling/plate_reduction.h"
#include "support/code_page_text.h"

namespace {

using materials_test::List_Text_Of;

// Table values are printed to two (k_sigma) or three decimals.
constexpr double HALF_OF_2_DECIMALS = 0.005;
// Half a unit of the third decimal, so a computed value passes if it agrees with the printed one
// after rounding: 0.963 admits 0.9625 to 0.9635.
constexpr double HALF_OF_3_DECIMALS = 0.0005;
// The hand-calculated critical stresses are given to 0.01 N/mm².
constexpr double HAND_STRESS = 0.005;

// Thickness and width in mm, yield strength in N/mm²: Plate(8, 1000, 235) is the 1000 by 8 web.
Plate_Record Plate(double t, double b, double f_y) { return buckling_test::Steel_Plate(t, b, 0, f_y); }

// Plate slenderness of EN 1993-1-5 4.4(2): sqrt(f_y/sigma_cr).
double Lambda(double f_y, double sigma_cr) { return std::sqrt(f_y / sigma_cr); }

// One row for either k_sigma table. Compression is positive, and the two stresses are passed in
// this order to Calc_Plate_K_Sigma.
struct K_Case {
  const char* source;
  double sigma_1, sigma_2;
  double k;
};

// The rows reach each branch over psi and the joints between them. The two rows beside psi -1 pin
// the band in which 23.88 applies: at psi -0.9995 the polynomial 7.81 - 6.29 psi + 9.78 psi² would
// give 23.867, and at -1.0005 the term 5.98 (1 - psi)² would give 23.932, both outside the
// tolerance. Below psi -3 the value drops back to 23.92 = 5.98 · 2².
TEST(K_Sigma, Internal_panel_Table_4_1_as_written) {
  // sigma_2 = psi sigma_1 with sigma_1 = 100.
  const K_Case cases[] = {
      {"psi 1: 4.0", 100, 100, 4.0},
      {"psi 0.5: 8.2/1.55", 100, 50, 5.2903},
      {"psi 0: 7.81", 100, 0, 7.81},
      {"psi -0.5: 7.81 + 3.145 + 2.445", 100, -50, 13.40},
      {"psi -1: 23.88", 100, -100, 23.88},
      {"psi -1.0005: 23.88 within 0.001", 100, -100.05, 23.88},
      {"psi -0.9995: 23.88 within 0.001", 100, -99.95, 23.88},
      {"psi -2: 5.98 9", 100, -200, 53.82},
      {"psi -2.999: 5.98 3.999² = 95.63", 100, -299.9, 5.98 * 3.999 * 3.999},
      {"psi -3.5: 23.92, kept as written (conservative)", 100, -350, 23.92},
      {"edge of sigma_2 the larger: psi -1", -100, 100, 23.88},
      {"no edge compressed", -50, -100, 23.92},
  };
  for (const K_Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Calc_Plate_K_Sigma(1, c.sigma_1, c.sigma_2, nullptr), c.k, 0.00005);
  }
  // The last argument is an optional output for psi; the loop above passes null and still gets k.
  double psi = 0;
  Calc_Plate_K_Sigma(1, -50, -100, &psi);
  // With no edge in compression psi is not the quotient of the stresses (0.5 or 2 here) but the
  // fixed value -3, while k for the same pair is 23.92.
  EXPECT_EQ(psi, -3.0);
  Calc_Plate_K_Sigma(1, 50, 100, &psi);
  // psi is referred to the larger stress whichever argument holds it: 50/100, not 100/50.
  EXPECT_EQ(psi, 0.5);
}

TEST(K_Sigma, Outstand_Table_4_2_with_free_and_supported_edge_the_right_way_round) {
  // sigma_1 is at the free edge.  EN 1993-1-5 Table 4.2.
  const K_Case cases[] = {
      {"uniform", 100, 100, 0.43},
      {"uniform, free edge slightly below", 99.9995, 100, 0.43},
      {"free edge more compressed, psi 0.5: 0.57 - 0.105 + 0.0175", 100, 50, 0.4825},
      {"free edge more compressed, psi 0", 100, 0, 0.57},
      {"free edge more compressed, psi -0.5", 100, -50, 0.6925},
      {"supported edge in tension, psi -1", 100, -100, 0.85},
      {"free edge more compressed, psi -3", 100, -300, 1.83},
      {"free edge more compressed, psi -4", 100, -400, 1.83},
      {"supported edge more compressed, psi 0.5: 0.578/0.84", 50, 100, 0.688095},
      {"supported edge more compressed, psi 0", 0, 100, 1.70},
      {"supported edge more compressed, psi -0.5", -50, 100, 8.475},
      {"free edge in tension, psi -1", -100, 100, 23.8},
      {"free edge in tension, psi -2", -200, 100, 23.8},
      {"not compressed, free edge the lower", -100, -50, 23.8},
      {"not compressed, free edge the higher", -50, -100, 1.83},
  };
  for (const K_Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Calc_Plate_K_Sigma(0, c.sigma_1, c.sigma_2, nullptr), c.k, 0.0000005);
  }
}

struct Web_Case {
  const char* source;
  double sigma_2;  // sigma_1 = 100
  // psi is an input to the rho call; the other three are expected results.
  double psi, sigma_cr, lambda_p, rho;
};

// Each step feeds on the computed result of the one before, so an error in sigma_cr also shows in
// lambda_p and rho.
TEST(Unstiffened_Panel, Web_1000_by_8_S235_sigma_cr_lambda_and_rho) {
  // sigma_E = 189800.08 (8/1000)² = 12.1472 N/mm²; lambda_p = sqrt(235/sigma_cr);
  // rho = (lambda_p - 0.055 (3 + psi))/lambda_p².
  const Web_Case cases[] = {
      {"psi 1: 4 sigma_E", 100, 1, 48.59, 2.199, 0.409},
      {"psi 0: 7.81 sigma_E", 0, 0, 94.87, 1.574, 0.569},
      {"psi -1: 23.88 sigma_E, lambda_lim 0.874", -100, -1, 290.08, 0.900, 0.975},
  };
  const Plate_Record web = Plate(8, 1000, 235);
  EXPECT_NEAR(Calc_Euler_Plate_Stress(&web, 8, 1000), 12.1472, 0.00005);
  for (const Web_Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The stress pair is given as sigma_2, sigma_1, the reverse of the argument order of
    // Calc_Plate_K_Sigma. The 1 after it selects the internal panel.
    const double sigma_cr = Calc_Unstiffened_Sigma_Cr_P({&web, {c.sigma_2, 100}, 1, nullptr}, nullptr, 0);
    EXPECT_NEAR(sigma_cr, c.sigma_cr, HAND_STRESS);
    const double lambda_p = Lambda(235, sigma_cr);
    EXPECT_NEAR(lambda_p, c.lambda_p, HALF_OF_3_DECIMALS);
    EXPECT_NEAR(Calc_Plate_Reduction_Rho(1, nullptr, 0, lambda_p, c.psi), c.rho, HALF_OF_3_DECIMALS);
  }
}

TEST(Unstiffened_Panel, Outstand_146_by_10_S355_uniform) {
  // sigma_E = 189800.08 (10/146)² = 890.43; 0.43 sigma_E = 382.88; lambda_p = sqrt(355/382.88) = 0.963;
  // rho = (0.963 - 0.188)/0.963² = 0.836.
  const Plate_Record flange = Plate(10, 146, 355);
  // Equal edge stresses give psi 1 and k 0.43; their level of 200 does not enter sigma_cr.
  const double sigma_cr = Calc_Unstiffened_Sigma_Cr_P({&flange, {200, 200}, 0, nullptr}, nullptr, 0);
  EXPECT_NEAR(sigma_cr, 382.88, HAND_STRESS);
  EXPECT_NEAR(Lambda(355, sigma_cr), 0.963, HALF_OF_3_DECIMALS);
  EXPECT_NEAR(Calc_Plate_Reduction_Rho(0, nullptr, 0, Lambda(355, sigma_cr), 1), 0.836, HALF_OF_3_DECIMALS);
}

// For internal panels lambda_lim = 0.5 + √(0.085 - 0.055 psi), so the rows stand just below and
// above it: 0.7915 for psi 0 lies between 0.79 and 0.80. At psi 2 the root term is -0.025 and
// counts as 0, which leaves 0.5; lambda_p 0.51 is then already reduced, to 0.9035.
TEST(Plate_Reduction_Rho, Limits_of_EN_1993_1_5_4_4) {
  struct Case {
    const char* source;
    int internal;
    double lambda_p, psi, rho;
  } cases[] = {
      {"internal psi 0: lambda_lim 0.7915", 1, 0.79, 0, 1.0},
      {"internal psi 0: (0.80 - 0.165)/0.64", 1, 0.80, 0, 0.9921875},
      {"internal psi -1: lambda_lim 0.874", 1, 0.874, -1, 1.0},
      {"internal psi -1: (1.2 - 0.11)/1.44", 1, 1.2, -1, 0.7569444},
      {"internal psi 2: root term negative, lambda_lim 0.5", 1, 0.51, 2, std::min(1.0, (0.51 - 0.275) / 0.2601)},
      {"internal psi 2, lambda 0.5", 1, 0.5, 2, 1.0},
      {"outstand 0.748", 0, 0.748, 1, 1.0},
      {"outstand 1.0: 0.812", 0, 1.0, 1, 0.812},
      // A slenderness below 0.001 is that of a plate that does not buckle
      // (a sub-panel of no width between stiffeners that touch, an alpha_cr
      // of millions): far below lambda_lim, rho 1; none at all gives 0.
      {"lambda 0.0009: no buckling, rho 1", 1, 0.0009, 1, 1.0},
      {"lambda 0 (alpha_cr unbounded): rho 1", 1, 0.0, 1, 1.0},
      {"outstand, lambda 0: rho 1", 0, 0.0, 1, 1.0},
      {"no slenderness (NaN): 0", 1, std::numeric_limits<double>::quiet_NaN(), 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A NaN result would fail this comparison, so the row without a slenderness proves that a real
    // 0 comes back.
    EXPECT_NEAR(Calc_Plate_Reduction_Rho(c.internal, nullptr, 0, c.lambda_p, c.psi), c.rho, 1e-7);
  }
}

TEST(Unstiffened_Panel, List_lines_at_depth_1_and_2) {
  const Plate_Record web = Plate(8, 1000, 235);
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Calc_Unstiffened_Sigma_Cr_P({&web, {0, 100}, 1, nullptr}, l, 1); }),
            Cp(" kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = 94.9 N/mm²,  ╠╬\\E╬r = 12.1 N/mm²,  "
               "k╬\\╠╬r = 7.81\n"));
  // The second stress of the pair belongs to the free edge. With 100 there and -100 at the
  // supported edge k is 0.85, hence 0.85 · 12.147 = 10.3; read the other way round it would be
  // 23.8.
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Calc_Unstiffened_Sigma_Cr_P({&web, {-100, 100}, 0, nullptr}, l, 2); }),
            Cp(" einseitig gestütztes Blechfeld: Beulwert k╬\\╠╬r = 0.85,  Ê = -1.000\n"
               " kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = 10.3 N/mm²  mit "
               "╠╬\\E╬r = ╔²╬/.╬rE/(12╬/.╬r(1-ã²))╬/.╬r(t/b')² = 12.1 N/mm²,  b' = 1000.0 mm\n"));
  // Depth 0 writes nothing even when a list is open.
  EXPECT_EQ(List_Text_Of([&](std::FILE* l) { Calc_Unstiffened_Sigma_Cr_P({&web, {0, 100}, 1, nullptr}, l, 0); }), "");
}

TEST(Plate_Reduction_Rho, List_lines_reduced_and_not_reduced) {
  // Above the limit the line shows the formula with its result, (1.2 - 0.11)/1.44 = 0.757, and the
  // limit for this psi.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Plate_Reduction_Rho(1, l, 1, 1.2, -1); }),
            Cp(" Abminderungsfaktor ╦ = (┼╬\\p╬r-0.055╬/.╬r(3+Ê))/┼╬\\p╬r² = 0.757 ¾ 1  "
               "für ┼╬\\p╬r > 0.5 + (0.085-0.055╬/.╬rÊ)╬/1/2╬r = 0.874,  Ê = -1.000\n"));
  // A slenderness exactly at the limit 0.748 still counts as not reduced, so the line gives 1
  // without a formula.
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Plate_Reduction_Rho(0, l, 2, 0.748, 1); }),
            Cp(" Abminderungsfaktor ╦ = 1  für ┼╬\\p╬r ¾ 0.748,  Ê = 1.000\n"));
  EXPECT_EQ(List_Text_Of([](std::FILE* l) { Calc_Plate_Reduction_Rho(0, l, 2, 1.0, 1); }),
            Cp(" Abminderungsfaktor ╦ = (┼╬\\p╬r-0.188)/┼╬\\p╬r² = 0.812 ¾ 1  für ┼╬\\p╬r > 0.748,  Ê = 1.000\n"));
}

}  // namespace
