// The eigenvalue tool against an independent Ritz computation: K and G from
// the energy integrated numerically (Gauss-Legendre), every eigenvalue from
// LAPACK's dsygv, and each critical factor checked by its equation
// K phi = alpha G phi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "lapack_reference.h"
#include "plate_buckling/plbeul.h"
#include "plate_buckling/plbeul_internal.h"
#include "plbeul_fixtures.h"

namespace {

using namespace plbeul_test;

// Gauss-Legendre with 40 points is exact to rounding for the products of
// at most 8 half-waves integrated here (polynomials of degree 79 and trig
// products whose Taylor tail there is below 1e-30).
constexpr double QUADRATURE = 1e-10;
// Eigenvalues: bisection stops at 0.5e-8 of the Gershgorin bound; the
// Jacobi solver's row bound is 1e-6, and a few such bounds add up.
constexpr double BISECTION_VS_LAPACK = 1e-7;
constexpr double JACOBI_VS_LAPACK = 1e-5;
// One step of inverse iteration at a factor good to 1e-8 leaves a residual
// of that order; a factor off by 1 % leaves one of order 1e-2.
constexpr double RESIDUAL = 1e-6;

// Nodes and weights of Gauss-Legendre on 0..1 (Newton on P_n).
struct Gauss {
  std::vector<double> x, w;
  explicit Gauss(int n) : x(n), w(n) {
    for (int i = 0; i < n; ++i) {
      double z = std::cos(PI * (i + 0.75) / (n + 0.5)), dp = 0;
      for (int it = 0; it < 100; ++it) {
        double p0 = 1, p1 = z;
        for (int k = 2; k <= n; ++k) {
          const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        dp = n * (z * p1 - p0) / (z * z - 1);
        const double dz = p1 / dp;
        z -= dz;
        if (std::fabs(dz) < 1e-16) break;
      }
      x[i] = 0.5 * (1 - z);
      w[i] = 1.0 / ((1 - z * z) * dp * dp);
    }
  }
};

// The mode (p, q) of plate a x b and its derivatives at (x, y), in m.
struct Mode {
  double w, wx, wy, wxx, wyy, wxy;
};
Mode Evaluate(int p, int q, double a, double b, double x, double y) {
  const double kp = p * PI / a, kq = q * PI / b;
  const double sx = std::sin(kp * x), cx = std::cos(kp * x), sy = std::sin(kq * y), cy = std::cos(kq * y);
  return {sx * sy, kp * cx * sy, kq * sx * cy, -kp * kp * sx * sy, -kq * kq * sx * sy, kp * kq * cx * cy};
}

TEST(Plbeul_Reference, Stiffness_And_Geometric_Matrix_Equal_The_Integrated_Energy) {
  // Plate P, a = 1.4 b, M 4 x N 3, with a longitudinal stiffener at 0.2 b
  // (eccentric, twisting, with both springs and its own stress factor) and a
  // transverse stiffener at 0.55 a; bilinear sigma_x and sigma_y and a shear
  // stress.  Compression positive: G = t (sigma_x w_x w_x' + sigma_y w_y w_y'
  // - tau (w_x w_y' + w_y w_x')) + stiffener areas times the normal stress
  // of the plate at their lines; a positive tau is the ordinary positive
  // shear stress, which works as -tau in the compression-positive form.
  const int M = 4, N = 3, n = M * N;
  Plate_P p(1.4);
  ASSERT_EQ(Resize_Plbeul_Stiffeners(&p.plate, 1, 1), 1);
  Plbeul_Stiffener& l = p.plate.longitudinal_stiffeners.items[0];
  l = {0.2 * B, 2.0, E, E / 2.6, 18.0, 118.68, 40.0, 3e3, 50.0, 0.0, 0.8};
  Plbeul_Stiffener& tr = p.plate.transverse_stiffeners.items[0];
  tr = {0.55 * 1.4 * B, 0.0, E, E / 2.6, 12.0, 300.0, 10.0, 0.0, 20.0, 0.0, 1.0};
  Plbeul_Load_Case* c = Get_Plbeul_Load_Case(&p.cases, 0);
  const double sx[4] = {120, -80, 60, -30}, sy[4] = {15, 25, -10, 5}, tau = 40;
  std::copy(sx, sx + 4, c->sigma_x);
  std::copy(sy, sy + 4, c->sigma_y);
  c->tau = tau;
  p.control.modes = n;
  ASSERT_EQ(p.Solve(M, N, PLBEUL_SOLVER_BISECTION), 1);
  const Plbeul_Model& model = Plbeul_Working_Model();
  ASSERT_EQ(model.n, static_cast<std::size_t>(n));

  const double a = 1.4 * B * 0.01, b = B * 0.01, t = T * 0.01, nu = NU, D = Plate_D();
  const auto bilinear = [&](const double* s, double x, double y) {
    const double xi = x / a, eta = y / b;
    return 1000 * (s[0] * (1 - xi) * (1 - eta) + s[1] * (1 - xi) * eta + s[2] * xi * (1 - eta) + s[3] * xi * eta);
  };
  std::vector<double> K(n * n, 0.0), G(n * n, 0.0);
  const Gauss g(40);
  const auto index = [M](int p_, int q_) { return (q_ - 1) * M + p_ - 1; };
  for (int q = 1; q <= N; ++q)
    for (int pp = 1; pp <= M; ++pp)
      for (int q2 = 1; q2 <= N; ++q2)
        for (int p2 = 1; p2 <= M; ++p2) {
          double k = 0, geo = 0;
          for (std::size_t i = 0; i < g.x.size(); ++i)
            for (std::size_t j = 0; j < g.x.size(); ++j) {
              const double x = g.x[i] * a, y = g.x[j] * b, weight = g.w[i] * g.w[j] * a * b;
              const Mode u = Evaluate(pp, q, a, b, x, y), v = Evaluate(p2, q2, a, b, x, y);
              k += weight * D *
                   (u.wxx * v.wxx + u.wyy * v.wyy + nu * (u.wxx * v.wyy + u.wyy * v.wxx) +
                    2 * (1 - nu) * u.wxy * v.wxy);
              geo += weight * t *
                     (bilinear(sx, x, y) * u.wx * v.wx + bilinear(sy, x, y) * u.wy * v.wy -
                      1000 * tau * (u.wx * v.wy + u.wy * v.wx));
            }
          // Longitudinal stiffener along y_s over the length a.
          const double ys = l.position * 0.01, EI = l.E * (l.area * l.eccentricity * l.eccentricity + l.inertia) * 1e-8;
          for (std::size_t i = 0; i < g.x.size(); ++i) {
            const double x = g.x[i] * a, weight = g.w[i] * a;
            const Mode u = Evaluate(pp, q, a, b, x, ys), v = Evaluate(p2, q2, a, b, x, ys);
            k += weight * (EI * u.wxx * v.wxx + l.G * l.torsion_constant * 1e-8 * u.wxy * v.wxy +
                           l.line_spring * u.w * v.w + l.rotational_spring * u.wy * v.wy);
            geo += weight * l.area * 1e-4 * l.stress_factor * bilinear(sx, x, ys) * u.wx * v.wx;
          }
          // Transverse stiffener along x_s over the width b.
          const double xs = tr.position * 0.01, EIt = tr.E * tr.inertia * 1e-8;
          for (std::size_t j = 0; j < g.x.size(); ++j) {
            const double y = g.x[j] * b, weight = g.w[j] * b;
            const Mode u = Evaluate(pp, q, a, b, xs, y), v = Evaluate(p2, q2, a, b, xs, y);
            k += weight * (EIt * u.wyy * v.wyy + tr.G * tr.torsion_constant * 1e-8 * u.wxy * v.wxy +
                           tr.rotational_spring * u.wx * v.wx);
            geo += weight * tr.area * 1e-4 * bilinear(sy, xs, y) * u.wy * v.wy;
          }
          K[index(pp, q) * n + index(p2, q2)] = k;
          G[index(pp, q) * n + index(p2, q2)] = geo;
        }
  const std::vector<double> tool_K = Unpack(model.K, n), tool_G = Unpack(Plbeul_Geometric_Matrix(), n);
  double k_scale = 0, g_scale = 0;
  for (int i = 0; i < n * n; ++i) {
    k_scale = std::max(k_scale, std::fabs(K[i]));
    g_scale = std::max(g_scale, std::fabs(G[i]));
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      EXPECT_NEAR(tool_K[i * n + j], K[i * n + j], QUADRATURE * k_scale);
      EXPECT_NEAR(tool_G[i * n + j], G[i * n + j], QUADRATURE * g_scale);
    }
}

// The 0.2 b rib (gamma 5) under bending, compression at the rib, and a
// shear stress of 50 N/mm^2.
Load Bending_And_Shear() {
  Load load = Bending();
  load.tau = 50;
  return load;
}

TEST(Plbeul_Reference, Every_Eigenvalue_Agrees_With_Lapack) {
  for (int terms : {8, 20}) {
    const int n = terms * terms;
    for (int solver : {PLBEUL_SOLVER_BISECTION, PLBEUL_SOLVER_JACOBI}) {
      SCOPED_TRACE(std::to_string(terms) + " terms, solver " + std::to_string(solver));
      Plate_P p(1.0, {Rib{0.2}});
      p.Set_Load(Bending_And_Shear());
      p.control.modes = n;
      ASSERT_EQ(p.Solve(terms, terms, solver), 1);
      const std::vector<double> reference =
          Lapack_Eigenvalues(Plbeul_Working_Model().K, Plbeul_Geometric_Matrix(), n);
      ASSERT_EQ(reference.size(), static_cast<std::size_t>(n));
      const double largest = std::max(std::fabs(reference.front()), std::fabs(reference.back()));
      const double tolerance = (solver == PLBEUL_SOLVER_JACOBI ? JACOBI_VS_LAPACK : BISECTION_VS_LAPACK) * largest;
      for (int mode = 0; mode < n; ++mode) {
        const double factor = p.Alpha(0, mode);
        const double mu = factor == 0.0 ? 0.0 : 1.0 / factor;
        EXPECT_NEAR(mu, reference[mode], tolerance) << "mode " << mode;
      }
    }
  }
}

// ||K phi - alpha G phi|| / ||K phi|| with phi from one step of inverse
// iteration near alpha: (K - alpha (1 + 1e-10) G) x = (1, ..., 1) by LAPACK
// dgesv (the shift keeps the matrix regular when alpha is exact, as for
// diagonal K and G).
double Residual(const double* packed_K, const double* packed_G, int n, double alpha) {
  const std::vector<double> K = Unpack(packed_K, n), G = Unpack(packed_G, n);
  std::vector<double> A(n * n), x(n, 1.0);
  for (int i = 0; i < n * n; ++i) A[i] = K[i] - alpha * (1 + 1e-10) * G[i];
  std::vector<int> pivots(n);
  int info = 0, one = 1;
  dgesv_(&n, &one, A.data(), &n, pivots.data(), x.data(), &n, &info);
  if (info != 0) return 1e300;
  double norm_r = 0, norm_k = 0;
  for (int i = 0; i < n; ++i) {
    double k = 0, g = 0;
    for (int j = 0; j < n; ++j) {
      k += K[i * n + j] * x[j];
      g += G[i * n + j] * x[j];
    }
    norm_r += (k - alpha * g) * (k - alpha * g);
    norm_k += k * k;
  }
  return std::sqrt(norm_r / norm_k);
}

TEST(Plbeul_Reference, Critical_Factors_Satisfy_Their_Equation) {
  struct Row {
    const char* what;
    double a_over_b;
    std::vector<Rib> ribs;
    Load load;
    int terms;
  };
  const Row rows[] = {
      {"uniform a/b 2", 2.0, {}, Uniform(), 6},
      {"uniform a/b 3", 3.0, {}, Uniform(), 6},
      {"shear a/b 1", 1.0, {}, Shear(), 8},
      {"rib at 0.2 b, bending and shear", 1.0, {Rib{0.2}}, Bending_And_Shear(), 8},
  };
  for (const Row& row : rows)
    for (int solver : {PLBEUL_SOLVER_JACOBI, PLBEUL_SOLVER_BISECTION}) {
      SCOPED_TRACE(std::string(row.what) + ", solver " + std::to_string(solver));
      Plate_P p(row.a_over_b, row.ribs);
      p.Set_Load(row.load);
      ASSERT_EQ(p.Solve(row.terms, row.terms, solver), 1);
      const int n = row.terms * row.terms;
      const double alpha = p.Alpha();
      ASSERT_GT(alpha, 0.0);
      EXPECT_LT(Residual(Plbeul_Working_Model().K, Plbeul_Geometric_Matrix(), n, alpha), RESIDUAL);
      // The check has teeth: a factor 1 % off fails it clearly.
      EXPECT_GT(Residual(Plbeul_Working_Model().K, Plbeul_Geometric_Matrix(), n, alpha * 1.01), 1e3 * RESIDUAL);
    }
}

}  // namespace
