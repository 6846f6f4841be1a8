#include "section_analysis/mask_solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mask_test_models.h"

namespace {

using namespace mask_test;
using std::numbers::pi;

// Solutions the solvers reach to their tolerance 1e-6 on normalised
// residuals (relative to the magnitude of the quantity).
constexpr double SOLVED = 1e-5;

struct Rectangle_Mask {
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 0));
  Mask_Group* group = Add_Polygon(mask.get(), line, Rectangle(0.1, 0.2));
};

TEST(Mask_Solvers, BasisIsPerpendicularToTheTarget) {
  double e1[3], e2[3];
  // Pure bending about y: the N axis and the M_z axis.
  const Stress_Resultants bending{0.0, 5.0, 0.0, 0.0};
  Build_Orthogonal_Basis(&bending, 0.0, 0.0, e1, e2);
  EXPECT_EQ(e1[0], 1.0);
  EXPECT_EQ(e1[1], 0.0);
  EXPECT_EQ(e2[2], 1.0);
  EXPECT_EQ(e2[1], 0.0);
  // A zero target counts as (1, 0, 0): the two moment axes.
  const Stress_Resultants zero{};
  Build_Orthogonal_Basis(&zero, 0.0, 0.0, e1, e2);
  EXPECT_EQ(e1[1], 1.0);
  EXPECT_EQ(e2[2], 1.0);
  // Any target: e1, e2 and the target are orthonormal.
  const Stress_Resultants general{3.0, -1.0, 2.0, 0.0};
  Build_Orthogonal_Basis(&general, 0.2, -0.4, e1, e2);
  const double f[3] = {3.0, -1.0 + 0.4 * 3.0, 2.0 + 0.2 * 3.0};  // moments about (0.2, -0.4)
  EXPECT_NEAR(e1[0] * f[0] + e1[1] * f[1] + e1[2] * f[2], 0.0, 1e-15);
  EXPECT_NEAR(e2[0] * f[0] + e2[1] * f[1] + e2[2] * f[2], 0.0, 1e-15);
  EXPECT_NEAR(e1[0] * e2[0] + e1[1] * e2[1] + e1[2] * e2[2], 0.0, 1e-15);
  EXPECT_NEAR(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2], 1.0, 1e-15);
}

TEST(Mask_Solvers, StepLimitNearTheEndsOfTheStrainDomains) {
  struct Case {
    double d, divisor;
  } const cases[] = {{3.0, 1.5}, {30.0, 1.5}, {3.5, 2.0}, {0.5, 0.5}, {32.5, 0.5}, {16.0, 2.0}, {2.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(Limit_Surface_Step_Divisor(c.d), c.divisor);
  }
  // A step of 3 in d at d = 16 is shortened to the divisor 2; theta by
  // at most 0.35 rad.
  double step[2] = {3.0, 0.0};
  Limit_Surface_Step(16.0, step);
  EXPECT_NEAR(step[0], 2.0, 1e-15);
  double turn[2] = {0.0, 1.0};
  Limit_Surface_Step(16.0, turn);
  EXPECT_NEAR(turn[1], 0.35, 1e-15);
  double small[2] = {0.1, 0.1};
  Limit_Surface_Step(16.0, small);
  EXPECT_EQ(small[0], 0.1);
}

TEST(Mask_Solvers, InitialStrainDomainFromTheTargetsDirection) {
  EXPECT_NEAR(Initial_Limit_Surface_Parameter(-5.0, 0.0), 1.0, 1e-12);
  EXPECT_EQ(Initial_Limit_Surface_Parameter(5.0, 0.0), 20.0);
  EXPECT_EQ(Initial_Limit_Surface_Parameter(0.0, 3.0), 16.0);
  EXPECT_EQ(Initial_Limit_Surface_Parameter(0.0, 0.0), 16.0);
  // 30/π per radian up to 2π/15 (d = 20), 20 beyond.
  EXPECT_NEAR(Initial_Limit_Surface_Parameter(std::tan(0.3), 1.0), 16.0 + 30.0 / pi * 0.3, 1e-12);
  EXPECT_NEAR(Initial_Limit_Surface_Parameter(-std::tan(0.3), 1.0), 16.0 - 30.0 / pi * 0.3, 1e-12);
  EXPECT_EQ(Initial_Limit_Surface_Parameter(1.0, std::sqrt(3.0)), 20.0);
}

TEST(Mask_Solvers, ElasticPlaneForGivenForcesByHand) {
  // Rectangle 0.1 × 0.2 m, E = 210000: N = 1000 kN and M_y = 20 kNm give
  // eps0 = N/EA = 0.238095 mm/m and kappa = M/EI = 1.428571 mm/m per m at
  // theta = π/2.
  Rectangle_Mask r;
  const Stress_Resultants forces{1000.0, 20.0, 0.0, 0.0};
  Strain_Plane_Solution solution{};
  const Solver_Settings settings{1e-6, 100};
  ASSERT_EQ(Solve_Strain_Plane_For_Forces(r.mask.get(), &forces, &settings, 1.0, &solution, 0), 1);
  EXPECT_EQ(solution.status, 0);
  EXPECT_NEAR(solution.plane.eps0, 1000.0 / (210000.0 * 0.02), 0.238 * SOLVED);
  EXPECT_NEAR(solution.plane.kappa, 20.0 / (210000.0 * 0.1 * 0.008 / 12.0), 1.43 * SOLVED);
  EXPECT_NEAR(solution.plane.theta, pi / 2, SOLVED);
  EXPECT_EQ(solution.plane.lambda, 0.0);
}

TEST(Mask_Solvers, LimitPlaneOfPureBendingReachesTheUltimateStrain) {
  // Rectangle 0.1 × 0.2 m, f = 235 N/mm², no hardening, bent about y: at
  // utilisation 1 the extreme fibres reach ±150 mm/m, kappa = 1500 mm/m per
  // m, and M_y = f·b·h²/4·(1 - (y_e/(h/2))²/3), y_e = e/kappa (elastic core).
  Rectangle_Mask r;
  const Stress_Resultants target{0.0, 1.0, 0.0, 0.0};
  Limit_State_Result result{};
  const Solver_Settings settings{1e-6, 100};
  ASSERT_EQ(Solve_Limit_Strain_Plane(r.mask.get(), &target, &settings, 1.0, 0.0, 0.0, &result, 0, 1.0), 1);
  const double y_e = 235.0 / 210.0 / 1500.0;
  const double m = 235000.0 * 0.1 * 0.04 / 4.0 * (1.0 - std::pow(y_e / 0.1, 2) / 3.0);
  EXPECT_NEAR(result.load_factor, m, m * SOLVED);
  EXPECT_NEAR(result.plane.kappa, 1500.0, 1500.0 * SOLVED);
  EXPECT_NEAR(result.resultants.n, 0.0, m * SOLVED);
  EXPECT_NEAR(result.resultants.m_z, 0.0, m * SOLVED);
  EXPECT_EQ(result.utilisation, 1.0);
  EXPECT_EQ(result.status, 0);
}

TEST(Mask_Solvers, ZeroTargetHasTheLoadFactorOfNoTarget) {
  Rectangle_Mask r;
  const Stress_Resultants target{};
  Limit_State_Result result{};
  Solve_Limit_Strain_Plane(r.mask.get(), &target, nullptr, 1.0, 0.0, 0.0, &result, 0, 1.0);
  EXPECT_EQ(result.load_factor, 1e10);
  EXPECT_EQ(Solve_Limit_Strain_Plane(nullptr, &target, nullptr, 1.0, 0.0, 0.0, &result, 0, 1.0), 0);
  EXPECT_EQ(result.status, 1);
}

TEST(Mask_Solvers, FailureSurfacePointOfPureBending) {
  // Bending about y: the point on the failure surface whose resultant is
  // pure M_y has theta = π/2 and d = 16 (-150 at z' = -0.1, +150 at 0.1),
  // its moment the ultimate moment of the limit-plane test.
  Rectangle_Mask r;
  const Stress_Resultants target{0.0, 1.0, 0.0, 0.0};
  Limit_Surface_Solution solution{};
  solution.point = Limit_State_Point{1.2, 14.0};
  const Solver_Settings settings{1e-6, 100};
  ASSERT_EQ(Solve_Limit_Surface_Point(r.mask.get(), &target, &settings, 1.0, 0.0, 0.0, &solution, SOLVE_START_GIVEN),
            1);
  EXPECT_NEAR(solution.point.theta, pi / 2, SOLVED);
  EXPECT_NEAR(solution.point.d, 16.0, 16.0 * SOLVED);
  const double y_e = 235.0 / 210.0 / 1500.0;
  const double m = 235000.0 * 0.1 * 0.04 / 4.0 * (1.0 - std::pow(y_e / 0.1, 2) / 3.0);
  EXPECT_NEAR(solution.load_factor, m, m * SOLVED);
  // The estimate for the same target starts right there.
  Limit_State_Point start;
  ASSERT_EQ(Estimate_Limit_Surface_Point(r.mask.get(), &target, 1.0, 0.0, 0.0, &start), 1);
  EXPECT_EQ(start.d, 16.0);
  EXPECT_NEAR(std::sin(start.theta), 1.0, 1e-9);
}

TEST(Mask_Solvers, EstimatedPlaneHasItsStrainAtTheCentroid) {
  // A mask without own pre-strains: -1e-4 at the centroid, the curvature
  // about the axis of the moment.
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Rectangle(0.1, 0.2, 0.3, -0.4));
  // The curvature points where the moment puts tension: M_y > 0 towards
  // +z' (theta = π/2), M_z > 0 towards -y' (theta = π), M_z < 0 towards +y'.
  struct Case {
    Stress_Resultants forces;
    double theta;
  } const cases[] = {{{0.0, 5.0, 0.0, 0.0}, pi / 2}, {{0.0, 0.0, 5.0, 0.0}, pi}, {{0.0, 0.0, -5.0, 0.0}, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    Strain_Plane plane;
    ASSERT_EQ(Estimate_Strain_Plane(mask.get(), &c.forces, &plane), 1);
    EXPECT_NEAR(plane.eps0 + plane.kappa * (std::cos(plane.theta) * 0.3 + std::sin(plane.theta) * -0.4), -1e-4,
                1e-15);
    EXPECT_NEAR(std::cos(plane.theta - c.theta), 1.0, 1e-12);
    EXPECT_GT(plane.kappa, 0.0);
  }
}

}  // namespace
