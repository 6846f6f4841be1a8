// Speed of the page beside a list, side by side (Google Benchmark; built
// with the tests, run by hand, never by CTest), by the processor time of the
// processes started (user and system time of the children, getrusage), in
// rounds that take turns, so that a change in the machine's load meets both
// sides alike:
//
//   - page_of_kept_list: "oli-view LIST PAGE" on the kept list of the
//     load-introduction sample with 10,000 combinations (8.1 MB, as the
//     batch program wrote it when its weld chapter printed seven lines per
//     combination; tests/data/list_pages/B001_03_10000.OLI.gz, unpacked by
//     gzip), by this build's viewer and by the viewer of another build
//     (--viewer-before); the two pages must be equal byte for byte.
//   - batch_with_page/<edition>: the batch run ("ec3details B001 1 <id> 1
//     -refresh") of the edition's sample with 10,000 combinations per list,
//     with a page beside its list (rendered anew with the list) and without.
//
//   list_page_benchmark [--viewer-before=PATH] [--rounds=N] [benchmark flags]
//
// Counters (seconds of processor time, mean of the rounds): before_cpu_s
// and now_cpu_s of the viewers, or without_page_cpu_s and with_page_cpu_s
// of the batch runs; ratio_min, ratio_median and ratio_max of the rounds'
// ratios (before / now; with / without); MB, the size of the page.  The
// time column is this build's viewer, or the batch run with a page, per
// round.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "long_batch_lists.h"
#include "platform/oli_viewer/oli_html.h"
#include "support/test_support.h"

namespace {

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;
const std::string KEPT_LIST = SOURCE_ROOT + "/tests/data/list_pages/B001_03_10000.OLI.gz";
std::string viewer = EC3_OLI_VIEW;
std::string viewer_before;
int rounds = 5;

// Processor time (user and system) of the children ended and waited for so
// far.
double Children_Cpu_Seconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor time of one process started and waited for; its result in
// *run.
double Cpu_Seconds_Of(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment, const std::string& directory,
                      test_support::Process_Result* run) {
  const double before = Children_Cpu_Seconds();
  *run = test_support::Run_Process(program, arguments, environment, directory);
  return Children_Cpu_Seconds() - before;
}

double Mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// The ratios of the rounds, one by one: their least, median and greatest.
void Ratio_Counters(benchmark::State& state, const std::vector<double>& over, const std::vector<double>& under) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < over.size() && i < under.size(); ++i)
    if (under[i] > 0) ratios.push_back(over[i] / under[i]);
  std::sort(ratios.begin(), ratios.end());
  const std::size_t n = ratios.size();
  state.counters["ratio_min"] = n > 0 ? ratios.front() : 0.0;
  state.counters["ratio_median"] = n == 0 ? 0.0 : n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
  state.counters["ratio_max"] = n > 0 ? ratios.back() : 0.0;
}

// Rounds of a comparison: in each both sides, the side that goes first
// taking turns from round to round.  side(first, &seconds) runs one side
// (first: the one of the times in *first_times) and returns what went
// wrong, or the empty text.  The time of a round is the other side's.
// False, the benchmark skipped with the reason, when a side went wrong.
template <typename Side>
bool Side_By_Side(benchmark::State& state, const Side& side, std::vector<double>& first_times,
                  std::vector<double>& second_times) {
  int round = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool first = (turn == 0) == (round % 2 == 0);
      double seconds = 0.0;
      const std::string wrong = side(first, &seconds);
      if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return false;
      }
      (first ? first_times : second_times).push_back(seconds);
      if (!first) state.SetIterationTime(seconds);
    }
    ++round;
  }
  return true;
}

// The kept list, unpacked into the directory.
std::string Unpacked_Kept_List(const test_support::Temporary_Directory& directory) {
  const auto run = test_support::Run_Process("/bin/gzip", {"gzip", "-dc", KEPT_LIST}, {}, "/");
  if (run.exit_code != 0 || run.standard_output.empty()) return "";
  const std::string list = directory.file("B001_03.OLI");
  test_support::Write_File(list, run.standard_output);
  return list;
}

void BM_Page_Of_Kept_List(benchmark::State& state) {
  if (viewer_before.empty()) {
    state.SkipWithError("no viewer to compare with: --viewer-before=PATH");
    return;
  }
  const test_support::Temporary_Directory directory;
  const std::string list = Unpacked_Kept_List(directory);
  if (list.empty()) {
    state.SkipWithError(("cannot unpack " + KEPT_LIST).c_str());
    return;
  }
  const std::map<std::string, std::string> environment = {
      {"FONT", SOURCE_ROOT + "/examples/environment/FONT"}, {"HOME", directory.path().string()}};
  const std::string page_before = directory.file("before.html"), page_now = directory.file("now.html");
  std::vector<double> before, now;
  std::size_t page_size = 0;
  const auto view = [&](bool old, double* seconds) {
    test_support::Process_Result run;
    *seconds = Cpu_Seconds_Of(old ? viewer_before : viewer, {"oli-view", list, old ? page_before : page_now},
                              environment, directory.path().string(), &run);
    if (run.exit_code != 0) return "oli-view failed: " + run.standard_error;
    if (old) return std::string();
    // this build's page against the last page of the other viewer
    const std::string a = test_support::Read_File(page_before), b = test_support::Read_File(page_now);
    page_size = b.size();
    return a == b ? std::string() : std::string("the pages of the two viewers differ");
  };
  if (!Side_By_Side(state, view, before, now)) return;
  state.counters["before_cpu_s"] = Mean(before);
  state.counters["now_cpu_s"] = Mean(now);
  Ratio_Counters(state, before, now);
  state.counters["MB"] = static_cast<double>(page_size) / 1e6;
}

void BM_Batch_With_Page(benchmark::State& state, const long_lists::Sample& sample) {
  const long_lists::Made_List& made = long_lists::Long_Batch_List_Once(sample, 10000);
  const auto environment = batch_run::Example_Environment(made.tree, std::to_string(sample.edition));
  const std::string page = oli_viewer::Page_Path_For_List(made.list);
  const int file_id = std::stoi(std::string(sample.suffix).substr(1));
  std::vector<double> with, without;
  std::size_t page_size = 0;
  const auto run_batch = [&](bool with_page, double* seconds) {
    std::filesystem::remove(page);
    // a page of an earlier state of the list: the run renders it anew
    if (with_page) test_support::Write_File(page, "<!DOCTYPE html>\n");
    test_support::Process_Result run;
    *seconds = Cpu_Seconds_Of(EC3_EXECUTABLE, {"ec3details", "B001", "1", std::to_string(file_id), "1", "-refresh"},
                              environment, made.tree.file("work"), &run);
    if (!std::filesystem::exists(made.list)) return "the batch run wrote no list: " + run.standard_error;
    if (!with_page) return std::string(std::filesystem::exists(page) ? "the batch run made a page where none stood" : "");
    page_size = std::filesystem::exists(page) ? std::filesystem::file_size(page) : 0;
    return std::string(page_size > std::filesystem::file_size(made.list)
                           ? ""
                           : "the batch run did not render the page beside its list");
  };
  // the run without a page first in the first round; the time column is
  // the run with a page
  const auto without_first = [&](bool first, double* seconds) { return run_batch(!first, seconds); };
  if (!Side_By_Side(state, without_first, without, with)) return;
  state.counters["without_page_cpu_s"] = Mean(without);
  state.counters["with_page_cpu_s"] = Mean(with);
  Ratio_Counters(state, with, without);
  state.counters["MB"] = static_cast<double>(page_size) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--viewer-before=", 16) == 0) viewer_before = argv[i] + 16;
    else if (i > 0 && std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
    else rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RegisterBenchmark("page_of_kept_list", BM_Page_Of_Kept_List)
      ->Iterations(rounds)
      ->UseManualTime()
      ->Unit(benchmark::kSecond);
  for (const long_lists::Sample* sample : {&long_lists::PLATE_BUCKLING, &long_lists::FATIGUE,
                                           &long_lists::LOAD_INTRODUCTION})
    benchmark::RegisterBenchmark(("batch_with_page/" + std::to_string(sample->edition)).c_str(), BM_Batch_With_Page,
                                 *sample)
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
