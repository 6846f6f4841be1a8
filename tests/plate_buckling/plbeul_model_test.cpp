// The eigenvalue tool's model, matrices, solvers and solve driver: series
// integrals, stiffener terms, components and load cases, the solver choice
// and its failure codes, and the process-wide storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "plate_buckling/plbeul.h"
#include "plate_buckling/plbeul_internal.h"
#include "plbeul_fixtures.h"

namespace {

using namespace plbeul_test;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-12;
// Composite Simpson rule with 2000 intervals on integrands of at most 12
// half-waves: error below 1e-11.
constexpr double SIMPSON = 1e-10;

double Simpson(const std::function<double(double)>& f) {
  const int intervals = 2000;
  const double h = 1.0 / intervals;
  double sum = f(0) + f(1);
  for (int i = 1; i < intervals; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
  return sum * h / 3;
}

TEST(Plbeul_Model, Series_Tables_Match_Numerical_Integration) {
  Plbeul_Control control;
  control.terms_x = 12;
  control.terms_y = 3;
  ASSERT_EQ(Grow_Plbeul_Integral_Tables(&control), 1);
  ASSERT_GE(Plbeul_Table_Rows(), 12);
  const double* S = Plbeul_Table_Data(Plbeul_Table::sine);
  const double* Xs = Plbeul_Table_Data(Plbeul_Table::weighted_sine);
  const double* Xc = Plbeul_Table_Data(Plbeul_Table::weighted_cosine);
  const double* P1 = Plbeul_Table_Data(Plbeul_Table::first_derivative);
  const double* P2 = Plbeul_Table_Data(Plbeul_Table::second_derivative);
  const double* ones = Plbeul_Table_Data(Plbeul_Table::ones);
  for (int j = 1; j <= 12; ++j)
    for (int i = 1; i <= j; ++i) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      const std::size_t k = Plbeul_Table_Index(i, j);
      const auto s = [](int m, double x) { return std::sin(m * PI * x); };
      const auto c = [](int m, double x) { return std::cos(m * PI * x); };
      EXPECT_NEAR(S[k], Simpson([&](double x) { return s(i, x) * s(j, x); }), SIMPSON);
      EXPECT_NEAR(S[k], Simpson([&](double x) { return c(i, x) * c(j, x); }), SIMPSON);
      EXPECT_NEAR(Xs[k], Simpson([&](double x) { return x * s(i, x) * s(j, x); }), SIMPSON);
      EXPECT_NEAR(Xc[k], Simpson([&](double x) { return x * c(i, x) * c(j, x); }), SIMPSON);
      EXPECT_NEAR(P1[k], i * j * PI * PI, EXACT * P1[k]);
      EXPECT_NEAR(P2[k], i * i * j * j * std::pow(PI, 4), EXACT * P2[k]);
      EXPECT_EQ(ones[k], 1.0);
    }
}

// K of plate P with a rib minus K without it.
std::vector<double> Rib_Stiffness(const Rib& rib, double torsion_constant, int terms) {
  Plbeul_Control control;
  control.terms_x = control.terms_y = terms;
  Plate_P bare(1.0), ribbed(1.0, {rib});
  Get_Plbeul_Stiffener(&ribbed.plate, 0)->torsion_constant = torsion_constant;
  std::vector<double> difference;
  for (Plate_P* p : {&bare, &ribbed}) {
    EXPECT_EQ(Grow_Plbeul_Integral_Tables(&control), 1);
    EXPECT_EQ(Build_Plbeul_Model(&Plbeul_Working_Model(), &p->plate, &control), 1);
    EXPECT_EQ(Assemble_Plbeul_Stiffness(&Plbeul_Working_Model()), 1);
    const Plbeul_Model& m = Plbeul_Working_Model();
    if (difference.empty()) {
      difference.assign(m.K, m.K + m.n * (m.n + 1) / 2);
    } else {
      for (std::size_t i = 0; i < difference.size(); ++i) difference[i] = m.K[i] - difference[i];
    }
  }
  return difference;
}

TEST(Plbeul_Model, Central_Rib_Bends_Odd_Half_Waves_Across_And_Twists_Even_Ones) {
  // sin(q pi/2) = 0 for even q and cos(q pi/2) = 0 for odd q: the rib's
  // bending adds nothing to rows or columns of even q, its torsion nothing
  // to those of odd q.
  const int M = 4, N = 4;
  struct Row {
    const char* what;
    Rib rib;
    double torsion_constant;
    int silent_parity;  // q % 2 of the rows that stay untouched
  };
  const Row rows[] = {{"bending", Rib{0.5, 18.0, 118.68}, 0.0, 0}, {"torsion", Rib{0.5, 0.0, 0.0}, 50.0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<double> d = Rib_Stiffness(row.rib, row.torsion_constant, M);
    // sin(q pi/2) and cos(q pi/2) are zero to about 1e-16 in double.
    double largest = 0.0;
    for (double entry : d) largest = std::max(largest, std::fabs(entry));
    int touched = 0;
    for (int R = 0; R < M * N; ++R)
      for (int C = 0; C <= R; ++C) {
        const int q = R / M + 1, q2 = C / M + 1;
        const double entry = d[Plbeul_Packed_Index(R, C)];
        if (q % 2 == row.silent_parity || q2 % 2 == row.silent_parity)
          EXPECT_NEAR(entry, 0.0, 1e-14 * largest) << R << "," << C;
        else if (std::fabs(entry) > 1e-14 * largest)
          ++touched;
      }
    EXPECT_GT(touched, 0);
  }
}

TEST(Plbeul_Model, Zero_Thickness_Gives_No_Plate_Stiffness_And_No_Stiffener_Width) {
  Plate_P p(1.0, {Rib{}});
  p.plate.thickness_t = 0.0;
  p.control.terms_x = p.control.terms_y = 2;
  ASSERT_EQ(Grow_Plbeul_Integral_Tables(&p.control), 1);
  ASSERT_EQ(Build_Plbeul_Model(&Plbeul_Working_Model(), &p.plate, &p.control), 1);
  const Plbeul_Model& m = Plbeul_Working_Model();
  EXPECT_EQ(m.bending_x, 0.0);
  EXPECT_EQ(m.bending_y, 0.0);
  EXPECT_EQ(m.poisson, 0.0);
  EXPECT_EQ(m.torsion, 0.0);
  ASSERT_EQ(m.stiffener_count, 1);
  EXPECT_EQ(m.stiffeners[0].effective_width, 0.0);
  EXPECT_GT(m.stiffeners[0].bending, 0.0);
}

TEST(Plbeul_Model, Stiffener_Carries_Its_Own_Stress_Factor_Not_The_Plates) {
  // Square plate P, one term, central rib (sin^2(pi/2) = 1), plate stress
  // factor 0: K11 = D pi^4/b^2 + E I pi^4/(2 b^3) and G11 comes from the rib
  // alone, 1000 sigma A pi^2/(2 a) times the rib's stress factor.
  const double b = B * 0.01;
  const double EI = E * 118.68e-8, A = 18e-4;
  const double K11 = Plate_D() * std::pow(PI, 4) / (b * b) + EI * std::pow(PI, 4) / (2 * b * b * b);
  const double G11 = 1000 * LOAD * A * PI * PI / (2 * b);
  for (double factor : {1.0, 0.5}) {
    for (int solver : SOLVERS) {
      SCOPED_TRACE(factor);
      Plate_P p(1.0, {Rib{}});
      p.plate.sigma_x_factor = 0.0;
      Get_Plbeul_Stiffener(&p.plate, 0)->stress_factor = factor;
      p.Set_Load(Uniform());
      ASSERT_EQ(p.Solve(1, 1, solver), 1);
      EXPECT_NEAR(p.Alpha(), K11 / (G11 * factor), EXACT * 1e3 * K11 / G11);
    }
  }
}

TEST(Plbeul_Model, Components_And_Load_Cases_Have_Their_Own_Factors) {
  // Plate P, a = b, 5 x 5 terms.  Case 0: bending plus shear; case 1:
  // uniform compression.  Component 0 sees sigma_x alone, 2 tau alone, 3 and
  // 4 both (no sigma_y here); component 1 sees nothing of these loads.
  Plate_P p(1.0);
  ASSERT_EQ(Resize_Plbeul_Load_Cases(&p.cases, 2), 1);
  Load combined = Bending();
  combined.tau = LOAD;
  p.Set_Load(combined, 0);
  p.Set_Load(Uniform(), 1);
  p.control.components = 31;
  p.control.modes = 3;
  ASSERT_EQ(p.Solve(5, 5, PLBEUL_SOLVER_BISECTION), 1);
  EXPECT_EQ(p.result.computed, 31);
  const auto k = [&](int c, int component, int mode = 0) {
    return Get_Plbeul_Critical_Factor(&p.result, c, mode, component) * LOAD / Sigma_E();
  };
  // Bending alone 25.5293 and shear alone at 5 x 5 as the single-load
  // solves of the buckling tests; together lower than either.
  EXPECT_NEAR(k(0, PLBEUL_COMPONENT_SIGMA_X), 25.5293, 5e-5);
  Plate_P shear(1.0);
  shear.Set_Load(Shear());
  ASSERT_EQ(shear.Solve(5, 5, PLBEUL_SOLVER_BISECTION), 1);
  EXPECT_NEAR(k(0, PLBEUL_COMPONENT_TAU), shear.K_Sigma(), SOLVED * shear.K_Sigma());
  EXPECT_NEAR(k(0, PLBEUL_COMPONENT_SIGMA_X_TAU), k(0, PLBEUL_COMPONENT_ALL), SOLVED * k(0, PLBEUL_COMPONENT_ALL));
  EXPECT_LT(k(0, PLBEUL_COMPONENT_ALL), shear.K_Sigma());
  EXPECT_EQ(k(0, PLBEUL_COMPONENT_SIGMA_Y), 0.0);
  // Uniform compression, modes from the lowest: (m, n) = (1, 1), (2, 1),
  // (3, 1), k = (m b/a + n^2 a/(m b))^2 = 4, 6.25, 11.111.
  EXPECT_NEAR(k(1, PLBEUL_COMPONENT_ALL, 0), 4.0, SOLVED * 4);
  EXPECT_NEAR(k(1, PLBEUL_COMPONENT_ALL, 1), 6.25, SOLVED * 6.25);
  EXPECT_NEAR(k(1, PLBEUL_COMPONENT_ALL, 2), 100.0 / 9, SOLVED * 11.2);
  EXPECT_EQ(k(1, PLBEUL_COMPONENT_TAU), 0.0);
}

TEST(Plbeul_Model, Loads_Without_Buckling_Work_Give_Factor_Zero_With_Success) {
  struct Row {
    const char* what;
    Load load;
    int components;
    int component;
    int terms;
  };
  const Row rows[] = {
      // One term: p + p' is even, so the shear term vanishes.
      {"pure shear, one term", Shear(), 16, PLBEUL_COMPONENT_ALL, 1},
      // G = 0 of order 9 beside a diagonal K: every mu is 0.
      {"sigma_y component of a sigma_x load", Uniform(), 2, PLBEUL_COMPONENT_SIGMA_Y, 3},
  };
  for (const Row& row : rows)
    for (int solver : SOLVERS) {
      SCOPED_TRACE(std::string(row.what) + " " + Solver_Name(solver));
      Plate_P p(1.0);
      p.Set_Load(row.load);
      p.control.components = row.components;
      p.control.modes = 2;
      ASSERT_EQ(p.Solve(row.terms, row.terms, solver), 1);
      EXPECT_EQ(Get_Plbeul_Critical_Factor(&p.result, 0, 0, row.component), 0.0);
      EXPECT_EQ(Get_Plbeul_Critical_Factor(&p.result, 0, 1, row.component), 0.0);
      EXPECT_EQ(p.result.error_code, 0);
      EXPECT_EQ(p.result.computed, row.components);
    }
}

TEST(Plbeul_Model, Local_Loads_Are_Kept_And_Add_Nothing) {
  // The geometric matrix holds the distributed stresses only: two local
  // loads on the edge give exactly the factors of none.
  Load load{{LOAD, 0, LOAD, 0}, 30.0};
  Plate_P without(1.5), with(1.5);
  without.Set_Load(load);
  with.Set_Load(load);
  Plbeul_Load_Case* c = Get_Plbeul_Load_Case(&with.cases, 0);
  ASSERT_EQ(Resize_Plbeul_Load_Entries(c, 2), 1);
  *Get_Plbeul_Load_Entry(c, 0) = {0, 80.0, 20.0, 5e4};
  *Get_Plbeul_Load_Entry(c, 1) = {1, 120.0, 20.0, 5e4};
  for (int solver : SOLVERS) {
    SCOPED_TRACE(solver);
    ASSERT_EQ(without.Solve(4, 4, solver), 1);
    ASSERT_EQ(with.Solve(4, 4, solver), 1);
    EXPECT_EQ(with.Alpha(), without.Alpha());
    EXPECT_GT(with.Alpha(), 0.0);
    EXPECT_EQ(Get_Plbeul_Load_Case(&with.cases, 0)->entries.count, 2);
  }
}

TEST(Plbeul_Model, Automatic_Choice_Bisects_Exactly_When_A_Stiffener_Exists) {
  struct Row {
    const char* what;
    int transverse, longitudinal;
    int solver;
  };
  const Row rows[] = {{"bare", 0, 0, PLBEUL_SOLVER_JACOBI},
                      {"longitudinal rib", 0, 1, PLBEUL_SOLVER_BISECTION},
                      {"transverse rib", 1, 0, PLBEUL_SOLVER_BISECTION}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Plate_P p(1.0);
    ASSERT_EQ(Resize_Plbeul_Stiffeners(&p.plate, row.transverse, row.longitudinal), 1);
    for (Plbeul_Stiffener_Array* array : {&p.plate.transverse_stiffeners, &p.plate.longitudinal_stiffeners})
      for (int i = 0; i < array->count; ++i) {
        array->items[i].position = 0.4 * B;
        array->items[i].E = E;
        array->items[i].inertia = 118.68;
        array->items[i].area = 18.0;
      }
    p.Set_Load(Bending());
    ASSERT_EQ(p.Solve(3, 3, PLBEUL_SOLVER_AUTOMATIC), 1);
    EXPECT_EQ(Plbeul_Last_Solver(), row.solver);
    const double automatic = p.Alpha();
    const int other = row.solver == PLBEUL_SOLVER_JACOBI ? PLBEUL_SOLVER_BISECTION : PLBEUL_SOLVER_JACOBI;
    ASSERT_EQ(p.Solve(3, 3, other), 1);
    EXPECT_EQ(Plbeul_Last_Solver(), other);
    EXPECT_NEAR(p.Alpha(), automatic, SOLVED * automatic);
    for (int solver : {2, 7, -1}) {
      ASSERT_EQ(p.Solve(3, 3, solver), 1);
      EXPECT_EQ(Plbeul_Last_Solver(), row.solver);
    }
  }
}

TEST(Plbeul_Model, Stiffness_Not_Positive_Definite_Fails_With_The_Solvers_Code) {
  // A negative foundation makes every diagonal entry of K negative.
  struct Row {
    int solver;
    int code;
  };
  for (const Row& row : {Row{PLBEUL_SOLVER_JACOBI, 3}, Row{PLBEUL_SOLVER_BISECTION, 2}}) {
    SCOPED_TRACE(row.solver);
    Plate_P p(1.0);
    p.plate.foundation_stiffness = -1e8;
    p.Set_Load(Uniform());
    EXPECT_EQ(p.Solve(2, 2, row.solver), 0);
    EXPECT_EQ(p.result.error_code, row.code);
    EXPECT_EQ(p.Alpha(), 0.0);
    EXPECT_EQ(p.result.computed, 0);
  }
}

TEST(Plbeul_Model, Non_Finite_Input_Fails_Instead_Of_Giving_A_Factor) {
  struct Row {
    const char* what;
    int solver;
    int code;
    bool in_stiffness;
  };
  const Row rows[] = {{"stress, Jacobi", PLBEUL_SOLVER_JACOBI, 3, false},
                      {"stress, bisection", PLBEUL_SOLVER_BISECTION, 2, false},
                      {"thickness, Jacobi", PLBEUL_SOLVER_JACOBI, 3, true},
                      {"thickness, bisection", PLBEUL_SOLVER_BISECTION, 2, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Plate_P p(1.0, {Rib{0.2}});
    Load load = Bending();
    if (row.in_stiffness) p.plate.thickness_t = std::nan("");
    else load.sigma_x[3] = std::nan("");
    p.Set_Load(load);
    EXPECT_EQ(p.Solve(3, 3, row.solver), 0);
    EXPECT_EQ(p.result.error_code, row.code);
    EXPECT_EQ(p.Alpha(), 0.0);
  }
}

TEST(Plbeul_Model, A_Failed_Load_Case_Keeps_Its_Code_And_The_Others_Are_Solved) {
  // Case 0 fails (a stress that is not a number), case 1 is uniform
  // compression of the square plate (k = 4, closed form).
  for (int solver : SOLVERS) {
    SCOPED_TRACE(Solver_Name(solver));
    Plate_P p(1.0);
    ASSERT_EQ(Resize_Plbeul_Load_Cases(&p.cases, 2), 1);
    Load broken = Uniform();
    broken.sigma_x[0] = std::nan("");
    p.Set_Load(broken, 0);
    p.Set_Load(Uniform(), 1);
    EXPECT_EQ(p.Solve(2, 2, solver), 0);
    EXPECT_EQ(p.result.error_code, solver == PLBEUL_SOLVER_JACOBI ? 3 : 2);
    EXPECT_EQ(p.Alpha(0), 0.0);
    EXPECT_NEAR(p.Alpha(1) * LOAD / Sigma_E(), 4.0, SOLVED * 4);
  }
}

TEST(Plbeul_Model, Cholesky_Codes) {
  const double K[] = {4.0, 2.0, 5.0};  // [[4, 2], [2, 5]] = L L^T, L = [[2, 0], [1, 2]]
  double L[3];
  int zeros = -1, code = -1;
  EXPECT_EQ(Factor_Packed_Cholesky(K, 2, 3, L, &zeros, &code), 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(zeros, 0);
  EXPECT_NEAR(L[0], 2.0, EXACT);
  EXPECT_NEAR(L[1], 1.0, EXACT);
  EXPECT_NEAR(L[2], 2.0, EXACT);
  EXPECT_EQ(Factor_Packed_Cholesky(K, 0, 3, L, &zeros, &code), 0);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(Factor_Packed_Cholesky(K, 2, 2, L, &zeros, &code), 0);
  EXPECT_EQ(code, 3);
  const double indefinite[] = {1.0, 2.0, 1.0};  // eigenvalues 3 and -1
  EXPECT_EQ(Factor_Packed_Cholesky(indefinite, 2, 3, L, &zeros, &code), 0);
  EXPECT_EQ(code, 2);
  const double singular[] = {1.0, 1.0, 1.0};  // rank 1: a zero pivot, not a failure
  EXPECT_EQ(Factor_Packed_Cholesky(singular, 2, 3, L, &zeros, &code), 1);
  EXPECT_EQ(zeros, 1);
  EXPECT_EQ(L[2], 0.0);
}

TEST(Plbeul_Model, Jacobi_With_One_Sweep_Reports_Why_It_Stopped) {
  // 3 x 3 pencils (row-major, symmetric).  A B that stays diagonally
  // dominant but not converged after one sweep gives 1; a B whose rows are
  // not diagonally dominant (no rotation happens with a threshold above all
  // entries) gives 2.  With enough sweeps both converge to the eigenvalues
  // of B^-1 A, here checked by the characteristic equation det(A - l B) = 0.
  const double A0[9] = {1, 2, 0.3, 2, -1, 0.7, 0.3, 0.7, 2};
  const double B0[9] = {4, 1, 0.5, 1, 4, 1, 0.5, 1, 4};
  double A[9], B[9], mu[3], achieved = 0;
  std::copy(A0, A0 + 9, A);
  std::copy(B0, B0 + 9, B);
  EXPECT_EQ(Run_Generalized_Jacobi(A, B, mu, 3, 1, 1e-12, &achieved), 1);
  EXPECT_GT(achieved, 1e-12);

  const double Bd[9] = {1, 0.9, 0.9, 0.9, 1, 0.9, 0.9, 0.9, 1};
  std::copy(A0, A0 + 9, A);
  std::copy(Bd, Bd + 9, B);
  EXPECT_EQ(Run_Generalized_Jacobi(A, B, mu, 3, 1, 10.0, &achieved), 2);

  for (const double* b0 : {B0, Bd}) {
    std::copy(A0, A0 + 9, A);
    std::copy(b0, b0 + 9, B);
    ASSERT_EQ(Run_Generalized_Jacobi(A, B, mu, 3, 50, 1e-12, &achieved), 0);
    EXPECT_LE(achieved, 1e-12);
    EXPECT_GE(mu[0], mu[1]);
    EXPECT_GE(mu[1], mu[2]);
    for (double l : mu) {
      double m[9];
      for (int i = 0; i < 9; ++i) m[i] = A0[i] - l * b0[i];
      const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                         m[2] * (m[3] * m[7] - m[4] * m[6]);
      EXPECT_NEAR(det, 0.0, 1e-9) << l;
    }
  }
  // Not positive definite: a diagonal element of B not above 0.
  const double Bn[9] = {4, 0, 0, 0, -1, 0, 0, 0, 4};
  std::copy(A0, A0 + 9, A);
  std::copy(Bn, Bn + 9, B);
  EXPECT_EQ(Run_Generalized_Jacobi(A, B, mu, 3, 50, 1e-12, &achieved), 3);
}

TEST(Plbeul_Model, Jacobi_Sweep_Limit_Fails_The_Solve) {
  Plate_P p(1.0, {Rib{0.2}});
  Load load = Bending();
  load.tau = 50;
  p.Set_Load(load);
  p.control.max_sweeps = 1;
  EXPECT_EQ(p.Solve(5, 5, PLBEUL_SOLVER_JACOBI), 0);
  EXPECT_TRUE(p.result.error_code == 1 || p.result.error_code == 2) << p.result.error_code;
  EXPECT_EQ(p.Alpha(), 0.0);
}

TEST(Plbeul_Model, Series_Out_Of_Range_Fails_Before_Anything_Is_Allocated) {
  struct Row {
    int M, N;
  };
  const int rows_before = Plbeul_Table_Rows();
  for (const Row& row : {Row{0, 5}, Row{5, -1}, Row{71, 70}, Row{13, 377}, Row{100000, 100000}}) {
    SCOPED_TRACE(std::to_string(row.M) + " x " + std::to_string(row.N));
    Plate_P p(1.0);
    p.Set_Load(Uniform());
    EXPECT_EQ(p.Solve(row.M, row.N, PLBEUL_SOLVER_BISECTION), 0);
    EXPECT_EQ(p.result.error_code, -1);
    EXPECT_EQ(p.Alpha(), 0.0);
    EXPECT_EQ(Plbeul_Table_Rows(), rows_before);
  }
}

TEST(Plbeul_Model, Null_Arguments_Give_Zero) {
  Plate_P p(1.0);
  EXPECT_EQ(Solve_Plbeul_Model(nullptr, &p.cases, &p.control, &p.result), 0);
  EXPECT_EQ(Solve_Plbeul_Model(&p.plate, nullptr, &p.control, &p.result), 0);
  EXPECT_EQ(Solve_Plbeul_Model(&p.plate, &p.cases, nullptr, &p.result), 0);
  EXPECT_EQ(Solve_Plbeul_Model(&p.plate, &p.cases, &p.control, nullptr), 0);
  EXPECT_EQ(Build_Plbeul_Model(nullptr, &p.plate, &p.control), 0);
  EXPECT_EQ(Grow_Plbeul_Integral_Tables(nullptr), 0);
}

TEST(Plbeul_Model, Large_Solve_Leaves_No_Trace_And_Storage_Never_Shrinks) {
  Plate_P small(1.0, {Rib{0.2}});
  Load load = Bending();
  load.tau = 50;
  small.Set_Load(load);
  ASSERT_EQ(small.Solve(1, 1, PLBEUL_SOLVER_BISECTION), 1);
  const double first = small.Alpha();

  Plate_P large(1.0, {Rib{0.2}});
  large.Set_Load(load);
  ASSERT_EQ(large.Solve(30, 30, PLBEUL_SOLVER_BISECTION), 1);
  const std::size_t work = Plbeul_Working_Model().work_capacity;
  const std::size_t geometric = Plbeul_Geometric_Capacity();
  const int rows = Plbeul_Table_Rows();
  EXPECT_GE(geometric, 900u * 901u / 2);
  EXPECT_GE(rows, 30);

  ASSERT_EQ(small.Solve(1, 1, PLBEUL_SOLVER_BISECTION), 1);
  EXPECT_EQ(small.Alpha(), first);
  EXPECT_EQ(Plbeul_Working_Model().work_capacity, work);
  EXPECT_EQ(Plbeul_Geometric_Capacity(), geometric);
  EXPECT_EQ(Plbeul_Table_Rows(), rows);
}

}  // namespace
