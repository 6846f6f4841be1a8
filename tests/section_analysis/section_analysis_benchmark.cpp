// Speed of the section analysis: analyses per second of the welded
// I-section with root fillets (flanges 300 x 20, web 600 x 10, r = 15 mm),
// built and analysed as the cross-section code does for every section:
// reset, nodes, lines, Compute_Section_Model; with the section memo off
// (argument 0: every analysis made) and on (argument 1: the section met
// again, its values taken from the memo).
//
// Run: build/tests/section_analysis/section_analysis_benchmark
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_memo.h"
#include "section_test_models.h"

namespace {

void Welded_I_Section_With_Fillets(benchmark::State& state) {
  Set_Section_Memo(static_cast<int>(state.range(0)));
  Current_Section_Model.outline_switch = 1;
  Current_Section_Model.exact_strip_switch = 1;
  for (auto _ : state) {
    section_test::Build_Filleted_I_Section(1.5);
    if (Compute_Section_Model() != 0) {
      state.SkipWithError("the analysis failed");
      break;
    }
    benchmark::DoNotOptimize(Current_Section_Model.results.value[RESULT_I_OMEGA]);
  }
  state.counters["analyses"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Set_Section_Memo(1);
}
BENCHMARK(Welded_I_Section_With_Fillets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
