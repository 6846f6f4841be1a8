// Critical load factors of plate P from the eigenvalue tool against closed
// forms, EN 1993-1-5 Table 4.1 and Annex A, and an independent Ritz
// computation (numerically integrated energy, LAPACK dsygv), each with the
// generalized Jacobi solver and with the Cholesky / bisection solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "plate_buckling/plbeul.h"
#include "plate_buckling/plbeul_internal.h"
#include "plbeul_fixtures.h"

namespace {

using namespace plbeul_test;

// Half a unit of the fourth decimal of k: the values below are quoted to
// four decimals.
constexpr double K_DIGITS = 5e-5;
// Half a unit of the third decimal (values quoted to three decimals).
constexpr double K_DIGITS_3 = 5e-4;

// One-term series of a simply supported plate under uniform compression,
// exact for every M since K and G are diagonal: k = min over m <= M of
// (m/alpha + alpha/m)^2 (Timoshenko & Gere, Theory of elastic stability,
// 9.2; EN 1993-1-5 Table 4.1 gives its lower bound 4).
double K_Uniform_Closed_Form(double alpha, int M) {
  double k = 1e300;
  for (int m = 1; m <= M; ++m) k = std::min(k, std::pow(m / alpha + alpha / m, 2));
  return k;
}

TEST(Plbeul_Buckling, Single_Term_Matrices_And_Factor_Of_The_Square_Plate) {
  // Closed forms: K11 = a b/4 D pi^4 (1/a^2 + 1/b^2)^2, G11 = 1000 t sigma
  // pi^2 b/(4 a), alpha = K11/G11 = k sigma_E/sigma with k = 4.
  const double b = B * 0.01, t = T * 0.01;
  const double K11 = b * b / 4 * Plate_D() * std::pow(PI, 4) * std::pow(2 / (b * b), 2);
  const double G11 = 1000 * t * LOAD * PI * PI / 4;
  EXPECT_NEAR(K11, 1438.657, 5e-4);
  EXPECT_NEAR(G11, 2960.881, 5e-4);
  for (int solver : SOLVERS) {
    SCOPED_TRACE(Solver_Name(solver));
    Plate_P p(1.0);
    p.Set_Load(Uniform());
    ASSERT_EQ(p.Solve(1, 1, solver), 1);
    EXPECT_NEAR(Plbeul_Working_Model().K[0], K11, 1e-9 * K11);
    EXPECT_NEAR(Plbeul_Geometric_Matrix()[0], G11, 1e-9 * G11);
    EXPECT_NEAR(p.Alpha(), K11 / G11, 1e-9);
    EXPECT_NEAR(p.Alpha(), 0.485888, 5e-7);
    EXPECT_NEAR(p.K_Sigma(), 4.0, 1e-9);
    EXPECT_EQ(p.result.error_code, 0);
    EXPECT_EQ(p.result.computed, 1 << PLBEUL_COMPONENT_ALL);
  }
}

TEST(Plbeul_Buckling, Uniform_Compression_Matches_The_Closed_Form_Over_Aspect_Ratios) {
  struct Row {
    double alpha;
    int M;
    double k;  // quoted value of the closed form
  };
  const Row rows[] = {
      {1.5, 1, 4.6944}, {1.5, 2, 4.3403}, {1.5, 4, 4.3403}, {std::sqrt(2.0), 2, 4.5},
      {2.0, 3, 4.0},    {3.0, 1, 11.111}, {3.0, 3, 4.0},    {3.0, 5, 4.0},
      {0.5, 1, 6.25},   {0.5, 3, 6.25},   {1.0, 3, 4.0},
  };
  for (const Row& row : rows)
    for (int solver : SOLVERS) {
      SCOPED_TRACE("a/b " + std::to_string(row.alpha) + " M " + std::to_string(row.M) + " " + Solver_Name(solver));
      Plate_P p(row.alpha);
      p.Set_Load(Uniform());
      ASSERT_EQ(p.Solve(row.M, 3, solver), 1);
      EXPECT_NEAR(p.K_Sigma(), K_Uniform_Closed_Form(row.alpha, row.M), SOLVED * row.k);
      EXPECT_NEAR(p.K_Sigma(), row.k, row.k == 11.111 ? K_DIGITS_3 : K_DIGITS);
    }
}

TEST(Plbeul_Buckling, Tension_Gives_The_Negative_Factor_Of_Reversed_Compression) {
  for (int solver : SOLVERS) {
    SCOPED_TRACE(Solver_Name(solver));
    Plate_P p(1.0);
    p.Set_Load(Uniform(-LOAD));
    ASSERT_EQ(p.Solve(1, 1, solver), 1);
    EXPECT_NEAR(p.Alpha(), -0.485888, 5e-7);
  }
}

// Unstiffened plate P under bending, partial compression and shear, with the
// series sizes at which the values were found by an independent Ritz
// computation (energy integrated numerically, LAPACK dsygv).
TEST(Plbeul_Buckling, Bending_Partial_Compression_And_Shear_Of_The_Unstiffened_Plate) {
  struct Row {
    const char* source;
    double alpha;
    Load load;
    int terms;
    double k;
    double tolerance;
  };
  const Row rows[] = {
      // EN 1993-1-5 Table 4.1, psi = -1: 23.9 (rounded)
      {"bending a/b 2", 2.0, Bending(), 10, 23.8818, K_DIGITS},
      {"bending a/b 1", 1.0, Bending(), 5, 25.5293, K_DIGITS},
      // Table 4.1, psi = 0: 7.81 (rounded)
      {"psi 0 a/b 1", 1.0, {{LOAD, 0, LOAD, 0}, 0}, 5, 7.8120, K_DIGITS},
      // Two terms each way: the classical two-term value 9 pi^2/8
      {"shear 2x2", 1.0, Shear(), 2, 9 * PI * PI / 8, 1e-7},
      {"shear 10x10", 1.0, Shear(), 10, 9.3259, K_DIGITS},
      {"shear 20x20", 1.0, Shear(), 20, 9.3246, K_DIGITS},
      // EN 1993-1-5 A.3, 5.34 + 4 (b/a)^2 = 6.34 and 5.78, is a fit that
      // lies 3.1 % and 1.0 % below these.
      {"shear a/b 2", 2.0, Shear(), 20, 6.5461, K_DIGITS},
      {"shear a/b 3", 3.0, Shear(), 20, 5.8402, K_DIGITS},
  };
  for (const Row& row : rows)
    for (int solver : SOLVERS) {
      SCOPED_TRACE(std::string(row.source) + " " + Solver_Name(solver));
      Plate_P p(row.alpha);
      p.Set_Load(row.load);
      ASSERT_EQ(p.Solve(row.terms, row.terms, solver), 1);
      EXPECT_NEAR(p.K_Sigma(), row.k, row.tolerance);
    }
}

TEST(Plbeul_Buckling, Shear_Of_The_Square_Plate_Approaches_Annex_A3) {
  // EN 1993-1-5 A.3: k_tau = 5.34 + 4 (b/a)^2 = 9.34 at a = b.  The sine
  // series converges from above (Ritz); 20 x 20 terms give 9.3246, 0.16 %
  // below that fit, and the last step from 10 x 10 changed k by 0.014 %
  // only, so the series limit lies within 0.2 % of 9.34.
  Plate_P p(1.0);
  p.Set_Load(Shear());
  ASSERT_EQ(p.Solve(20, 20, PLBEUL_SOLVER_BISECTION), 1);
  EXPECT_NEAR(p.K_Sigma(), 9.34, 0.002 * 9.34);
}

TEST(Plbeul_Buckling, Central_Rib_Under_Uniform_Compression) {
  // One-term closed form of a square plate with a central rib (gamma 5,
  // delta 0.1): k = ((1 + a^2)^2 + 2 gamma)/(a^2 (1 + 2 delta)) = 11.6667;
  // more terms lower it (EN 1993-1-5 A.2.2 gives 9.91, conservative).
  const double gamma = 5, delta = 0.1;
  const double one_term = (4 + 2 * gamma) / (1 + 2 * delta);
  struct Row {
    double inertia;
    int terms;
    double k;
    double tolerance;
  };
  const Row rows[] = {
      {118.68, 1, one_term, 1e-4},
      {118.68, 10, 11.0575, K_DIGITS},
      {118.68, 20, 11.0515, K_DIGITS},
      // gamma 10: one term (4 + 2 gamma)/(1 + 2 delta) = 20.  From two terms
      // on, the plate buckles in two half-waves across with the node line at
      // the rib, which then neither bends nor carries load: the bare plate's
      // mode (m, n) = (2, 2), k = (m b/a + n^2 a/(m b))^2 = 16.
      {237.36, 1, 20.0, K_DIGITS_3},
      {237.36, 2, 16.0, K_DIGITS_3},
      {237.36, 6, 16.0, K_DIGITS_3},
  };
  for (const Row& row : rows)
    for (int solver : SOLVERS) {
      SCOPED_TRACE("I " + std::to_string(row.inertia) + " terms " + std::to_string(row.terms) + " " +
                   Solver_Name(solver));
      Plate_P p(1.0, {Rib{0.5, 18.0, row.inertia}});
      p.Set_Load(Uniform());
      ASSERT_EQ(p.Solve(row.terms, row.terms, solver), 1);
      EXPECT_NEAR(p.K_Sigma(), row.k, row.tolerance);
    }
}

TEST(Plbeul_Buckling, Ribbed_Plate_Under_Shear_And_Bending) {
  struct Row {
    const char* source;
    double eta;
    Load load;
    double k;
  };
  const Row rows[] = {
      // EN 1993-1-5 A.3 gives 12.21 for this rib (conservative)
      {"central rib, shear", 0.5, Shear(), 16.843},
      {"rib at 0.2 b, bending, compression at the rib", 0.2, Bending(), 43.003},
      {"rib at 0.2 b, bending, tension at the rib", 0.2, Bending(true), 25.662},
  };
  for (const Row& row : rows)
    for (int solver : SOLVERS) {
      SCOPED_TRACE(std::string(row.source) + " " + Solver_Name(solver));
      Plate_P p(1.0, {Rib{row.eta}});
      p.Set_Load(row.load);
      ASSERT_EQ(p.Solve(20, 20, solver), 1);
      EXPECT_NEAR(p.K_Sigma(), row.k, K_DIGITS_3);
    }
}

}  // namespace
