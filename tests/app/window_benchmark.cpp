// Speed of the window over long combination lists (Google Benchmark; built
// with the tests, run by hand, never by CTest).  Each sample position of
// examples/component -- plate buckling B001_01.INP, fatigue B001_02.INP,
// load introduction B001_03.INP -- with each list it fills repeated to n =
// 1, 1,000 and 10,000 combinations (tests/calculation/
// long_combination_lists.h) is opened at the window in this process
// (app/window_model.h: the program's own pages, refresh and calculation),
// online calculation switched on and tab 2 shown; then a value is typed
// into a number field of that tab and ended with Enter, as a person types
// it: the page built again, the derived input refreshed and the position
// computed, as the main loop does after each entry.  The value typed goes
// back and forth between two values, so that each entry changes the
// position.  n in a name is the length of each list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window_model.h"
#include "calculation/long_combination_lists.h"
#include "support/test_support.h"

namespace {

using long_lists::Sample;

// The text of the sample position with n combinations in each list it
// fills.
std::string Long_Sample_Text(const Sample& sample, int n) {
  const test_support::Temporary_Directory directory;
  const std::string edition = std::to_string(sample.edition);
  const test_support::Scoped_Environment_Variable number("WKE_APPLICATION_NUMBER", edition.c_str()),
      data("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA"), dram("DRAM", directory.file("").c_str());
  const std::string path = directory.file("long.INP");
  const std::string component = std::string(EC3_SOURCE_ROOT "/examples/component/B001") + sample.suffix + ".INP";
  if (!long_lists::Write_Long_Sample(component, n, path)) std::abort();
  return test_support::Read_File(path);
}

// A number field of tab 2 of the edition (page units): the panel length a
// of plate buckling, the wheel load F_z,Ed of fatigue, the wheel load
// F_z,Ed (GZT) of load introduction.
double* Field_Of_Tab_2(int edition) {
  Position_Record& p = Current_Position;
  return edition == 160 ? &p.a : edition == 162 ? &p.F_GZG : &p.F_GZT;
}

void BM_Typed_Value(benchmark::State& state, const Sample& sample) {
  const int n = static_cast<int>(state.range(0));
  app_test::Window_Model window(std::to_string(sample.edition), Long_Sample_Text(sample, n));
  window.Online();
  window.Show(2);
  double* field = Field_Of_Tab_2(sample.edition);
  const double held = *field;
  const std::string values[] = {std::to_string(held * 1.01), std::to_string(held)};
  int entry = 0;
  for (auto _ : state) {
    if (window.Type(field, values[entry++ % 2].c_str()).empty()) std::abort();
    double max_U = Current_Position.max_U;
    benchmark::DoNotOptimize(max_U);
  }
  state.SetItemsProcessed(state.iterations() * n);
  // The result shows that the position was computed at each entry.
  state.counters["max_U"] = Current_Position.max_U;
}

void List_Lengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Typed_Value, plate_buckling, long_lists::PLATE_BUCKLING)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Typed_Value, fatigue, long_lists::FATIGUE)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Typed_Value, load_introduction, long_lists::LOAD_INTRODUCTION)->Apply(List_Lengths);

}  // namespace

BENCHMARK_MAIN();
