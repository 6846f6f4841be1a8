// Speed of the calculation driver over long combination lists (Google
// Benchmark; built with the tests, run by hand, never by CTest): the sample
// girder of examples/component/B001_01.INP with its one combination
// repeated 1,000 and 10,000 times (each slightly different, so that none
// is empty), computed silently and as the batch run "-refresh" computes it:
// the position read from its file and the whole list written; and the
// fatigue sample examples/component/B001_02.INP with its two combinations
// repeated alike, computed silently (every notch point over every
// combination); the load-introduction sample examples/component/B001_03.INP
// with each of its two lists repeated to n combinations, silently and as
// the batch run computes it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "cross_sections/plastic_capacity_cache.h"
#include "materials/nad_set.h"
#include "output/output_list_file.h"
#include "position/load_combinations.h"
#include "position/load_position.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;

// The sample position of an edition: its application number and file id.
struct Bench_Sample {
  int edition;
  const char* suffix;  // "_01" plate buckling, "_02" fatigue, "_03" load introduction
};
constexpr Bench_Sample PLATE_BUCKLING_SAMPLE = {160, "_01"};
constexpr Bench_Sample FATIGUE_SAMPLE = {162, "_02"};
constexpr Bench_Sample LOAD_INTRODUCTION_SAMPLE = {163, "_03"};

// Combination i of n: the sample's given ones in turn, each slightly
// changed, so that none is empty and no two are the same.
void Repeat_Combinations(const std::vector<Load_Combination>& given, Load_Combination* list, int n) {
  for (int i = 0; i < n; ++i) {
    const Load_Combination& one = given[static_cast<std::size_t>(i) % given.size()];
    const double factor = 1.0 + 0.1 * i / n;
    list[i] = one;
    list[i].N = one.N * factor;
    list[i].M_y = one.M_y * factor;
  }
}

// A run directory with the environment of the example and the sample
// position with n combinations in each list that the sample fills, its
// given ones repeated, as B001_01.INP, B001_02.INP or B001_03.INP.
struct Bench_Environment {
  std::filesystem::path directory;
  explicit Bench_Environment(int n, const Bench_Sample& sample_of = PLATE_BUCKLING_SAMPLE) {
    const std::string suffix = sample_of.suffix;
    const std::string edition = std::to_string(sample_of.edition);
    const char* tmp = std::getenv("TMPDIR");
    directory = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                ("ec3-calculation-benchmark-" + edition + "-" + std::to_string(n));
    std::filesystem::create_directories(directory / "TEMP");
    std::filesystem::create_directories(directory / "DRAM");
    setenv("WKE_APPLICATION_NUMBER", edition.c_str(), 1);
    setenv("EXEC", (SOURCE_ROOT + "/examples/environment/EXEC").c_str(), 1);
    setenv("DATA", (SOURCE_ROOT + "/examples/environment/DATA").c_str(), 1);
    setenv("DRAM", (directory / "DRAM").c_str(), 1);
    setenv("TEMP", (directory / "TEMP").c_str(), 1);
    Register_Stdio_Table();
    Forget_NAD_State();
    Position_Record sample;
    std::FILE* in = std::fopen((SOURCE_ROOT + "/examples/component/B001" + suffix + ".INP").c_str(), "r");
    Init_New_Position(&sample);
    if (!in || Read_Position_File(in, &sample) != 0 || sample.first_count < 1) std::abort();
    std::fclose(in);
    const std::vector<Load_Combination> given(sample.first_list, sample.first_list + sample.first_count);
    const std::vector<Load_Combination> second_given(sample.second_list, sample.second_list + sample.second_count);
    // The lists are made anew; the wheel loads and their data stay the
    // sample's.
    const Position_Record loads = sample;
    Free_Load_Lists(&sample);
    Init_Load_Lists(&sample, n);
    sample.load_flange = loads.load_flange;
    sample.F_GZG = loads.F_GZG;
    sample.H_GZG = loads.H_GZG;
    sample.F_GZT = loads.F_GZT;
    sample.H_GZT = loads.H_GZT;
    sample.e_y = loads.e_y;
    sample.n_y = loads.n_y;
    sample.a_R = loads.a_R;
    sample.forces_at_unstiffened_centroid = loads.forces_at_unstiffened_centroid;
    Repeat_Combinations(given, sample.first_list, n);
    if (!second_given.empty()) {
      Allocate_Second_Load_List(&sample, n);
      Repeat_Combinations(second_given, sample.second_list, n);
    }
    std::FILE* out = std::fopen((directory / ("B001" + suffix + ".INP")).c_str(), "w");
    if (!out || Write_Position_File(out, &sample) != 0) std::abort();
    Save_Active_NAD_Key(out);
    std::fclose(out);
    Free_Load_Lists(&sample);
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
void BM_Silent_Calculation(benchmark::State& state, const Bench_Sample& sample) {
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
void BM_Refresh_Run(benchmark::State& state, const Bench_Sample& sample) {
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

BENCHMARK_CAPTURE(BM_Silent_Calculation, plate_buckling, PLATE_BUCKLING_SAMPLE)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Silent_Calculation, fatigue, FATIGUE_SAMPLE)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Silent_Calculation, load_introduction, LOAD_INTRODUCTION_SAMPLE)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh_Run, plate_buckling, PLATE_BUCKLING_SAMPLE)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refresh_Run, load_introduction, LOAD_INTRODUCTION_SAMPLE)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
