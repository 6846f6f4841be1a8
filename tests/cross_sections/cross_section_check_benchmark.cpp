// Speed of the cross-section check: checks per second of the rolled IPE 300
// (h 300, b 150, t_w 7.1, t_f 10.7, r 15, S235), each with its corrections,
// the thin-walled analysis of its model and the closed forms, as the
// verifications check every section they use; with the section memo off,
// so that every check analyses its model.
//
// Run: build/tests/cross_sections/cross_section_check_benchmark
#include <benchmark/benchmark.h>

#include "cross_sections/cross_section_check.h"
#include "section_analysis/section_memo.h"

namespace {

void Check_Rolled_IPE_300(benchmark::State& state) {
  Set_Section_Memo(0);
  Cross_Section ipe;
  Init_Cross_Section(&ipe);
  ipe.kind = PROFILE_I;
  ipe.rolled = 1;
  ipe.h = 300.0;
  ipe.t_w = 7.1;
  ipe.b_fo = ipe.b_fu = 150.0;
  ipe.t_fo = ipe.t_fu = 10.7;
  ipe.r = 15.0;
  for (auto _ : state) {
    Cross_Section section = ipe;
    if (Check_Cross_Section(&section, nullptr, 0, nullptr) != 0) {
      state.SkipWithError("the check failed");
      break;
    }
    benchmark::DoNotOptimize(section.I_T);
  }
  state.counters["checks"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Set_Section_Memo(1);
}
BENCHMARK(Check_Rolled_IPE_300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
