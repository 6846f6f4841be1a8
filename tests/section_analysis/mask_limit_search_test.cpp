#include "section_analysis/mask_limit_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mask_test_models.h"

namespace {

using namespace mask_test;

// Limit states the search reaches to its tolerance 1e-6 on normalised
// residuals.
constexpr double SOLVED = 1e-5;

// The rectangle 0.1 (y') × 0.2 (z') m with the plastic capacities' steel
// line: f = 235 N/mm², eps_u = 150 mm/m, hardening f/150 (F = 1000·f is
// reached only at 150 mm/m).
struct Builder_Rectangle {
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 235.0 / 150.0));
  Mask_Group* group = Add_Polygon(mask.get(), line, Rectangle(0.1, 0.2));
};

const Solver_Settings SETTINGS = {1e-6, 100};

TEST(Mask_Limit_Search, UniformTensionAndCompressionReachTheStrengthTimesTheArea) {
  const double capacity = 235000.0 * 0.02;  // F·A at eps_u = ±150 mm/m
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    Builder_Rectangle r;
    const Stress_Resultants target{sign, 0.0, 0.0, 0.0};
    Limit_State_Result result{};
    ASSERT_EQ(Find_Mask_Limit_State(r.mask.get(), &target, 1.0, &SETTINGS, &result, 0), 1);
    EXPECT_NEAR(result.load_factor * sign, sign * capacity, capacity * SOLVED);
    EXPECT_EQ(result.status, 0);
  }
}

TEST(Mask_Limit_Search, PlasticMomentWithTheLinesHardeningByHand) {
  // Bending about y at the ultimate strain ±150 mm/m over h = 0.2 m:
  // kappa = 1500 mm/m per m, sigma = E·eps up to the kink e, then
  // E·e + s·(eps - e).  M = 2b·∫σ(kappa·z)·z dz over 0..h/2 (by hand):
  // 2b·[E·kappa·z_e³/3 + (E·e - s·e)·(h²/8 - z_e²/2) + s·kappa·(h³/24 - z_e³/3)],
  // z_e = e/kappa; about 0.99965·f·b·h²/4.
  Builder_Rectangle r;
  const Stress_Strain_Parameters& p = r.line->parameters;
  const double e_mod = p.beta_z / p.eps_z, e = p.eps_z, s = p.steigung, b = 0.1, h = 0.2, kappa = 1500.0;
  const double z_e = e / kappa;
  const double m = 2.0 * b *
                   (e_mod * kappa * z_e * z_e * z_e / 3.0 + (e_mod * e - s * e) * (h * h / 8.0 - z_e * z_e / 2.0) +
                    s * kappa * (h * h * h / 24.0 - z_e * z_e * z_e / 3.0));
  EXPECT_NEAR(m / (235000.0 * b * h * h / 4.0), 0.99965, 5e-6);
  for (int flags : {0, SOLVE_START_GIVEN}) {
    SCOPED_TRACE(flags);
    const Stress_Resultants target{0.0, 1.0, 0.0, 0.0};
    Limit_State_Result result{};
    result.plane = Strain_Plane{1.5707963267948966, 0.0, 0.01, 0.0};  // the plastic capacities' start
    ASSERT_EQ(Find_Mask_Limit_State(r.mask.get(), &target, 1.0, &SETTINGS, &result, flags), 1);
    EXPECT_NEAR(result.load_factor, m, m * SOLVED);
  }
}

TEST(Mask_Limit_Search, ZeroTargetIsScaledByAMillion) {
  // s = 1e6 and a zero scaled target, whose load factor 1e10 comes back as 1e16.
  Builder_Rectangle r;
  const Stress_Resultants target{};
  Limit_State_Result result{};
  ASSERT_EQ(Find_Mask_Limit_State(r.mask.get(), &target, 1.0, &SETTINGS, &result, 0), 1);
  EXPECT_EQ(result.load_factor, 1e16);
  EXPECT_EQ(Find_Mask_Limit_State(nullptr, &target, 1.0, &SETTINGS, &result, 0), 0);
}

TEST(Mask_Limit_Search, SmallTargetsAreScaledAndTheFactorScaledBack) {
  // A target far below the section's capacities is scaled up for the
  // solves; the load factor returned belongs to the unscaled target.
  Builder_Rectangle r;
  const double capacity = 235000.0 * 0.02;
  const Stress_Resultants target{1e-4, 0.0, 0.0, 0.0};
  Limit_State_Result result{};
  ASSERT_EQ(Find_Mask_Limit_State(r.mask.get(), &target, 1.0, &SETTINGS, &result, 0), 1);
  EXPECT_NEAR(result.load_factor * 1e-4, capacity, capacity * SOLVED);
}

}  // namespace
