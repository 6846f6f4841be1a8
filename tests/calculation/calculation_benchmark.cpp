// Speed of the calculation over long combination lists (Google Benchmark;
// built with the tests, run by hand, never by CTest).  Each sample position
// of examples/component -- plate buckling B001_01.INP, fatigue B001_02.INP,
// load introduction B001_03.INP -- with each list it fills repeated to n =
// 1, 1,000 and 10,000 combinations (tests/calculation/
// long_combination_lists.h), computed three ways:
//   - silently: every combination verified, no list;
//   - as the batch run computes it, in this process: the position read from
//     its file, the list with its head written (detail level 3: the result
//     table and the governing combination) and the result file;
//   - the position file read alone, as the batch run reads it;
//   - the batch program itself, as a user runs it: "ec3details B001 1 <id> 1
//     -refresh" started as a process in the position's directory, start-up,
//     annexes, pictures and the list included.
// n in a name is the length of each list: the load-introduction sample
// fills two lists, so 2n combinations are verified.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "calculation/long_combination_lists.h"
#include "cross_sections/plastic_capacity_cache.h"
#include "output/output_list_file.h"
#include "position/load_position.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/test_support.h"

namespace {

using long_lists::Sample;

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;

// A run directory with the environment of the example and the sample
// position with n combinations in each list that the sample fills, as
// B001_01.INP, B001_02.INP or B001_03.INP, with the sample's text file.
struct Bench_Environment {
  std::filesystem::path directory;
  std::map<std::string, std::string> variables;  // the environment of a batch run there
  Bench_Environment(int n, const Sample& sample_of) {
    const std::string suffix = sample_of.suffix;
    const std::string edition = std::to_string(sample_of.edition);
    const char* tmp = std::getenv("TMPDIR");
    directory = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                ("ec3-calculation-benchmark-" + edition + "-" + std::to_string(n));
    std::filesystem::create_directories(directory / "TEMP");
    std::filesystem::create_directories(directory / "DRAM");
    variables = {
        {"WKE_APPLICATION_NUMBER", edition},
        {"EXEC", SOURCE_ROOT + "/examples/environment/EXEC"},
        {"DATA", SOURCE_ROOT + "/examples/environment/DATA"},
        {"DRAM", (directory / "DRAM").string()},
        {"TEMP", (directory / "TEMP").string()},
        {"WKE_PRIVATE_DATAPATH", SOURCE_ROOT + "/examples/environment/private"},
        {"FONT", SOURCE_ROOT + "/examples/environment/FONT"},
    };
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    const std::string component = SOURCE_ROOT + "/examples/component/B001" + suffix;
    if (!long_lists::Write_Long_Sample(component + ".INP", n, (directory / ("B001" + suffix + ".INP")).string()))
      std::abort();
    std::filesystem::copy_file(component + ".TXT", directory / ("B001" + suffix + ".TXT"),
                               std::filesystem::copy_options::overwrite_existing);
    Program = Program_Values{};
    Program.application_number = sample_of.edition;
    Program.batch_mode = 1;
    Program.component_id = (directory / "B001").string();
    Program.position_file_suffix = suffix + ".INP";
    Program.list_file_suffix = suffix + ".OLI";
    Set_Component_Id(Program.component_id.c_str());
  }
  ~Bench_Environment() { std::filesystem::remove_all(directory); }
};

void Release_Current_Position() {
  Free_Load_Lists(&Current_Position);
  Free_Calculation_Results(&Current_Position);
}

// Every combination computed without a list.
void BM_Silent_Calculation(benchmark::State& state, const Sample& sample) {
  const int n = static_cast<int>(state.range(0));
  Bench_Environment environment(n, sample);
  if (Load_Position() != 0) std::abort();
  const Plastic_Capacity_Cache_Counts before = Get_Plastic_Capacity_Cache_Counts();
  for (auto _ : state) {
    Calculate_Position(&Current_Position, nullptr);
    // A copy: DoNotOptimize on the field itself may let the compiler write
    // a general register back into it, a double that was never computed.
    double max_U = Current_Position.max_U;
    benchmark::DoNotOptimize(max_U);
  }
  state.SetItemsProcessed(state.iterations() * n);
  // The result shows that the verification ran (-1 or 0 would not).
  state.counters["max_U"] = Current_Position.max_U;
  // Plastic capacities calculated and taken from the cache per pass: the
  // girder's sections are calculated once, whatever the combinations.
  const Plastic_Capacity_Cache_Counts after = Get_Plastic_Capacity_Cache_Counts();
  const double passes = static_cast<double>(state.iterations());
  state.counters["plastic_computed"] = static_cast<double>(after.computed - before.computed) / passes;
  state.counters["plastic_reused"] = static_cast<double>(after.reused - before.reused) / passes;
  Release_Current_Position();
}

// The batch run: the position file read, the list and the result file
// written as the batch run writes them (detail level 3: the result table and the governing combination).
void BM_Refresh_Run(benchmark::State& state, const Sample& sample) {
  const int n = static_cast<int>(state.range(0));
  Bench_Environment environment(n, sample);
  for (auto _ : state) {
    Release_Current_Position();
    if (Load_Position() != 0) std::abort();
    // As the batch run writes the list.
    File_Handle list = Open_Output_List("1", "Benchmark", LIST_HEAD_RESERVE_WITH_GRAPHIC_CM, 0);
    if (!list) std::abort();
    Calculate_Position(&Current_Position, list.get());
    Close_Output_List(std::move(list));
  }
  state.SetItemsProcessed(state.iterations() * n);
  Release_Current_Position();
}

// The position file read as the batch run reads it, without the
// calculation: the share of the read in BM_Refresh_Run.
void BM_Read_Position(benchmark::State& state, const Sample& sample) {
  const int n = static_cast<int>(state.range(0));
  Bench_Environment environment(n, sample);
  for (auto _ : state) {
    Release_Current_Position();
    if (Load_Position() != 0) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * n);
  Release_Current_Position();
}

// The batch program as a process, as a user runs it (exit code 1 after
// every batch run); timed by the wall clock, since the work is the child's.
void BM_Batch_Program(benchmark::State& state, const Sample& sample) {
  const int n = static_cast<int>(state.range(0));
  Bench_Environment environment(n, sample);
  const std::string file_id = std::string(sample.suffix).substr(2);
  for (auto _ : state) {
    const test_support::Process_Result run =
        test_support::Run_Process(EC3_EXECUTABLE, {"ec3details", "B001", "1", file_id, "1", "-refresh"},
                                  environment.variables, environment.directory.string());
    if (run.exit_code != 1 || !run.standard_error.empty()) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void List_Lengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Silent_Calculation, plate_buckling, long_lists::PLATE_BUCKLING)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Silent_Calculation, fatigue, long_lists::FATIGUE)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Silent_Calculation, load_introduction, long_lists::LOAD_INTRODUCTION)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Refresh_Run, plate_buckling, long_lists::PLATE_BUCKLING)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Refresh_Run, fatigue, long_lists::FATIGUE)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Refresh_Run, load_introduction, long_lists::LOAD_INTRODUCTION)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Read_Position, plate_buckling, long_lists::PLATE_BUCKLING)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Read_Position, fatigue, long_lists::FATIGUE)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Read_Position, load_introduction, long_lists::LOAD_INTRODUCTION)->Apply(List_Lengths);
BENCHMARK_CAPTURE(BM_Batch_Program, plate_buckling, long_lists::PLATE_BUCKLING)->Apply(List_Lengths)->UseRealTime();
BENCHMARK_CAPTURE(BM_Batch_Program, fatigue, long_lists::FATIGUE)->Apply(List_Lengths)->UseRealTime();
BENCHMARK_CAPTURE(BM_Batch_Program, load_introduction, long_lists::LOAD_INTRODUCTION)
    ->Apply(List_Lengths)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
