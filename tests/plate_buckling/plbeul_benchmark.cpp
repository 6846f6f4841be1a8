// Speed of the eigenvalue tool: plate P (b = 150 cm, t = 1.2 cm, a = b)
// with a rib at 0.2 b (gamma 5, delta 0.1) under bending (compression at the
// rib) and a shear stress of 50 N/mm^2.
//  - Solve_Plbeul_Model at 30 x 30 terms (n 900) by the Cholesky /
//    bisection solver, the whole solve (K, G and all 900 eigenvalues);
//  - LAPACK dsygv (eigenvalues only) on the same K and G;
//  - the generalized Jacobi solver at 20 x 20 terms, for information.
//
// Run: build/tests/plate_buckling/plate_buckling_benchmark
#include <benchmark/benchmark.h>

#include "lapack_reference.h"
#include "plate_buckling/plbeul.h"
#include "plate_buckling/plbeul_internal.h"
#include "plbeul_fixtures.h"

namespace {

using namespace plbeul_test;

void Solve(benchmark::State& state, int terms, int solver) {
  Plate_P p(1.0, {Rib{0.2}});
  Load load = Bending();
  load.tau = 50;
  p.Set_Load(load);
  for (auto _ : state) {
    if (p.Solve(terms, terms, solver) != 1) {
      state.SkipWithError("the solve failed");
      break;
    }
    benchmark::DoNotOptimize(p.Alpha());
  }
  state.counters["alpha"] = p.Alpha();
}

void Tool_Bisection_30x30(benchmark::State& state) { Solve(state, 30, PLBEUL_SOLVER_BISECTION); }
BENCHMARK(Tool_Bisection_30x30)->Unit(benchmark::kMillisecond);

void Lapack_Dsygv_30x30(benchmark::State& state) {
  Plate_P p(1.0, {Rib{0.2}});
  Load load = Bending();
  load.tau = 50;
  p.Set_Load(load);
  if (p.Solve(30, 30, PLBEUL_SOLVER_BISECTION) != 1) {
    state.SkipWithError("the model could not be built");
    return;
  }
  const int n = 900;
  const std::vector<double> K(Plbeul_Working_Model().K, Plbeul_Working_Model().K + n * (n + 1) / 2);
  const std::vector<double> G(Plbeul_Geometric_Matrix(), Plbeul_Geometric_Matrix() + n * (n + 1) / 2);
  double alpha = 0;
  for (auto _ : state) {
    const std::vector<double> mu = Lapack_Eigenvalues(K.data(), G.data(), n);
    if (mu.empty()) {
      state.SkipWithError("dsygv failed");
      break;
    }
    alpha = 1.0 / mu.front();
    benchmark::DoNotOptimize(alpha);
  }
  state.counters["alpha"] = alpha;
}
BENCHMARK(Lapack_Dsygv_30x30)->Unit(benchmark::kMillisecond);

void Tool_Jacobi_20x20(benchmark::State& state) { Solve(state, 20, PLBEUL_SOLVER_JACOBI); }
BENCHMARK(Tool_Jacobi_20x20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
