#include "section_analysis/hybrid_solver.h"

#include <gtest/gtest.h>

#include <cminpack-1/cminpack.h>

#include <cmath>
#include <vector>

namespace {

// Trial points of the program's loop against those of cminpack's own hybrj
// on the same problem: the same arithmetic in the same order, so rounding
// only.
constexpr double SAME_ARITHMETIC = 1e-12;

// A test problem: residuals and Jacobian (column-major) at x.
struct Problem {
  int n;
  void (*residuals)(const double* x, double* f);
  void (*jacobian)(const double* x, double* j);  // j[row + column·n]
};

// Rosenbrock's function as a system: 10(x2 - x1²), 1 - x1; root (1, 1).
const Problem ROSENBROCK = {
    2,
    [](const double* x, double* f) {
      f[0] = 10.0 * (x[1] - x[0] * x[0]);
      f[1] = 1.0 - x[0];
    },
    [](const double* x, double* j) {
      j[0] = -20.0 * x[0];
      j[1] = -1.0;
      j[2] = 10.0;
      j[3] = 0.0;
    }};

// Broyden's tridiagonal system, n = 3: (3 - 2x_i)x_i - x_(i-1) - 2x_(i+1) + 1.
const Problem BROYDEN = {
    3,
    [](const double* x, double* f) {
      for (int i = 0; i < 3; ++i) {
        f[i] = (3.0 - 2.0 * x[i]) * x[i] + 1.0 - (i > 0 ? x[i - 1] : 0.0) - 2.0 * (i < 2 ? x[i + 1] : 0.0);
      }
    },
    [](const double* x, double* j) {
      for (int k = 0; k < 9; ++k) j[k] = 0.0;
      for (int i = 0; i < 3; ++i) {
        j[i + i * 3] = 3.0 - 4.0 * x[i];
        if (i > 0) j[i + (i - 1) * 3] = -1.0;
        if (i < 2) j[i + (i + 1) * 3] = -2.0;
      }
    }};

// f(x) = x³: Newton and secant steps converge only linearly to 0.
const Problem CUBE = {1, [](const double* x, double* f) { f[0] = x[0] * x[0] * x[0]; },
                      [](const double* x, double* j) { j[0] = 3.0 * x[0] * x[0]; }};

// A x = b with the solution (1, 2, 3).
const double A[9] = {4, 1, 0, 1, 3, 1, 0, 1, 2};  // column-major, symmetric
const Problem LINEAR = {
    3,
    [](const double* x, double* f) {
      const double b[3] = {4 * 1 + 1 * 2, 1 * 1 + 3 * 2 + 1 * 3, 1 * 2 + 2 * 3};
      for (int i = 0; i < 3; ++i) f[i] = A[i] * x[0] + A[i + 3] * x[1] + A[i + 6] * x[2] - b[i];
    },
    [](const double*, double* j) {
      for (int k = 0; k < 9; ++k) j[k] = A[k];
    }};

struct Solver_Run {
  explicit Solver_Run(const Problem* p) : problem(p) {}
  const Problem* problem;
  std::vector<std::vector<double>> trials;  // every residual evaluation after the first
  int evaluations = 0;
  double step_factor = 1.0;  // applied to the proposed step (mode 3)
  double stop_below = -1.0;  // the callback stops when |f| falls below this
};

void Program_Callback(void* context, int n, double* x, double* fvec, double* fjac, int, int* mode) {
  auto& run = *static_cast<Solver_Run*>(context);
  if (*mode == HYBRID_STEP) {
    for (int j = 0; j < n; ++j) fvec[j] *= run.step_factor;
    return;
  }
  if (*mode == HYBRID_JACOBIAN) {
    run.problem->jacobian(x, fjac);
    return;
  }
  run.problem->residuals(x, fvec);
  if (run.evaluations++ > 0) run.trials.emplace_back(x, x + n);
  if (enorm(n, fvec) < run.stop_below) *mode = HYBRID_STOP;
}

int Reference_Callback(void* context, int n, const double* x, double* fvec, double* fjac, int, int iflag) {
  auto& run = *static_cast<Solver_Run*>(context);
  if (iflag == 2) {
    run.problem->jacobian(x, fjac);
  } else if (iflag == 1) {
    run.problem->residuals(x, fvec);
    if (run.evaluations++ > 0) run.trials.emplace_back(x, x + n);
  }
  return 0;
}

TEST(Hybrid_Solver, WithoutHookItFollowsHybrjStepByStep) {
  struct Case {
    const char* source;
    const Problem* problem;
    std::vector<double> start;
  } const cases[] = {
      {"Rosenbrock", &ROSENBROCK, {-1.2, 1.0}},
      {"Broyden tridiagonal", &BROYDEN, {-1.0, -1.0, -1.0}},
      {"linear", &LINEAR, {0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const int n = c.problem->n;
    const double xtol = 1e-10;
    Solver_Run reference{c.problem};
    std::vector<double> x_ref = c.start, f_ref(n), fjac(n * n), diag(n, 1.0), r(n * (n + 1) / 2), qtf(n);
    std::vector<double> wa1(n), wa2(n), wa3(n), wa4(n);
    int nfev = 0, njev = 0;
    const int info = hybrj(Reference_Callback, &reference, n, x_ref.data(), f_ref.data(), fjac.data(), n, xtol, 10000,
                           diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(), static_cast<int>(r.size()),
                           qtf.data(), wa1.data(), wa2.data(), wa3.data(), wa4.data());

    Solver_Run program{c.problem};
    std::vector<double> x = c.start, f(n);
    int iterations = 0;
    const int code = Solve_Hybrid_Powell(Program_Callback, &program, n, x.data(), f.data(), xtol, 10000, &iterations);
    EXPECT_EQ(code, info);
    EXPECT_EQ(code, HYBRID_XTOL);
    ASSERT_EQ(program.trials.size(), reference.trials.size());
    EXPECT_EQ(iterations, static_cast<int>(program.trials.size()));  // one trial per iteration
    for (std::size_t k = 0; k < program.trials.size(); ++k) {
      for (int j = 0; j < n; ++j) {
        EXPECT_NEAR(program.trials[k][j], reference.trials[k][j],
                    SAME_ARITHMETIC * (1.0 + std::fabs(reference.trials[k][j])))
            << "trial " << k << ", variable " << j;
      }
    }
    for (int j = 0; j < n; ++j) EXPECT_EQ(x[j], x_ref[j]);
  }
}

TEST(Hybrid_Solver, HookHalvingTheStepsOfALinearSystem) {
  // The first dogleg step of a linear system is the Newton step x* - x0
  // (well inside the initial bound 100·|x0|); halved, the first trial point
  // is x0 + (x* - x0)/2.
  Solver_Run run{&LINEAR};
  run.step_factor = 0.5;
  double x[3] = {1.0, 1.0, 1.0}, f[3];
  Solve_Hybrid_Powell(Program_Callback, &run, 3, x, f, 1e-10, 50, nullptr);
  ASSERT_FALSE(run.trials.empty());
  const double expected[3] = {1.0, 1.5, 2.0};
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(run.trials[0][j], expected[j], 1e-12) << j;
}

TEST(Hybrid_Solver, IterationLimitEndsWithCodeTwo) {
  struct Case {
    int limit, expected;
  } const cases[] = {{5, 5}, {1, 1}, {0, HYBRID_DEFAULT_LIMIT}, {-3, HYBRID_DEFAULT_LIMIT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    Solver_Run run{&CUBE};
    double x = 1.0, f;
    int iterations = -1;
    EXPECT_EQ(Solve_Hybrid_Powell(Program_Callback, &run, 1, &x, &f, 0.0, c.limit, &iterations), HYBRID_LIMIT);
    EXPECT_EQ(iterations, c.expected);
    EXPECT_EQ(static_cast<int>(run.trials.size()), c.expected);
  }
}

TEST(Hybrid_Solver, CallbackStopAndBadInput) {
  Solver_Run run{&ROSENBROCK};
  run.stop_below = 1e-8;
  double x[2] = {-1.2, 1.0}, f[2];
  int iterations = 0;
  EXPECT_EQ(Solve_Hybrid_Powell(Program_Callback, &run, 2, x, f, 1e-14, 100, &iterations), HYBRID_STOPPED);
  EXPECT_LT(enorm(2, f), 1e-8);
  EXPECT_GT(iterations, 0);
  EXPECT_EQ(Solve_Hybrid_Powell(Program_Callback, &run, 0, x, f, 1e-10, 100, &iterations), HYBRID_BAD_INPUT);
  EXPECT_EQ(Solve_Hybrid_Powell(Program_Callback, &run, 2, x, f, -1.0, 100, &iterations), HYBRID_BAD_INPUT);
  EXPECT_EQ(iterations, 0);
}

}  // namespace
