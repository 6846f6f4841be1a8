// Speed of a long list's page and PDF (Google Benchmark; built with the
// tests, run by hand, never by CTest): the lists of the three sample
// positions with 1,000 and 10,000 combinations per list, as the batch
// program writes them (long_batch_lists.h), rendered by the list viewer into
// their page (list -> HTML) and printed to PDF (list -> HTML -> PDF), each
// run of the viewer a process of its own, as the window and
// scripts/run-example.sh start it.
//
//   list_pdf_benchmark [--viewer=PATH] [benchmark flags]
//   list_pdf_benchmark --write-list=EDITION:N:PATH
//
// --viewer: the oli-view to time (default: the one built with this
// program), so that another build's viewer is timed on the same lists.
// --write-list: writes the list of the edition's sample (160, 162, 163)
// with n combinations per list, as this build's batch program makes it, to
// path, and times nothing (the kept list of list_page_benchmark.cpp was
// made so).  The page beside a list and a batch run with and without it,
// side by side with another build: list_page_benchmark.cpp.
// The lists are made once per run of the program, in a temporary
// directory.  Counters: MB, the size of the page or the PDF made; pages and
// kB_per_page of a PDF (0 for the page alone).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "long_batch_lists.h"
#include "support/test_support.h"

namespace {

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;
std::string viewer = EC3_OLI_VIEW;

// The list of the sample with n combinations per list, made on first use.
const std::string& Long_List(const long_lists::Sample& sample, int n) {
  return long_lists::Long_Batch_List_Once(sample, n).list;
}

// The pages of a PDF as the browser writes it: its page objects
// ("/Type /Page", not "/Type /Pages").
int Pdf_Pages(const std::string& bytes) {
  const std::string page = "/Type /Page";
  int pages = 0;
  for (std::size_t at = bytes.find(page); at != std::string::npos; at = bytes.find(page, at + 1))
    if (at + page.size() < bytes.size() && bytes[at + page.size()] != 's') ++pages;
  return pages;
}

// One run of the viewer over the list: the page, and the PDF with pdf.
void BM_List_Viewer(benchmark::State& state, const long_lists::Sample& sample, bool pdf) {
  const int n = static_cast<int>(state.range(0));
  const std::string list = Long_List(sample, n);
  const std::string directory = std::filesystem::path(list).parent_path().string();
  const std::string page = directory + "/B001.html", printed = directory + "/B001.pdf";
  std::vector<std::string> arguments = {"oli-view", list, page};
  if (pdf) arguments.insert(arguments.end(), {"--pdf", printed});
  for (auto _ : state) {
    const auto run = test_support::Run_Process(
        viewer, arguments, {{"FONT", SOURCE_ROOT + "/examples/environment/FONT"}, {"HOME", directory}}, directory);
    if (run.exit_code != 0) {
      state.SkipWithError(("oli-view failed: " + run.standard_error).c_str());
      return;
    }
  }
  // every run has every counter (the CSV format asks for it): the size of
  // the file made, the page or the PDF; the pages only of a PDF
  const std::string bytes = test_support::Read_File(pdf ? printed : page);
  const int pages = pdf ? Pdf_Pages(bytes) : 0;
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["pages"] = pages;
  state.counters["kB_per_page"] = pages > 0 ? static_cast<double>(bytes.size()) / 1e3 / pages : 0.0;
}

void Lengths(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(BM_List_Viewer, page_plate_buckling, long_lists::PLATE_BUCKLING, false)->Apply(Lengths);
BENCHMARK_CAPTURE(BM_List_Viewer, page_fatigue, long_lists::FATIGUE, false)->Apply(Lengths);
BENCHMARK_CAPTURE(BM_List_Viewer, page_load_introduction, long_lists::LOAD_INTRODUCTION, false)->Apply(Lengths);
BENCHMARK_CAPTURE(BM_List_Viewer, pdf_plate_buckling, long_lists::PLATE_BUCKLING, true)->Apply(Lengths);
BENCHMARK_CAPTURE(BM_List_Viewer, pdf_fatigue, long_lists::FATIGUE, true)->Apply(Lengths);
BENCHMARK_CAPTURE(BM_List_Viewer, pdf_load_introduction, long_lists::LOAD_INTRODUCTION, true)->Apply(Lengths);

// --write-list=EDITION:N:PATH: the list of the edition's sample with n
// combinations per list, as the batch program of this build writes it,
// copied to path.
int Write_List(const std::string& request) {
  const std::size_t first = request.find(':'), second = request.find(':', first + 1);
  if (first == std::string::npos || second == std::string::npos) {
    std::fprintf(stderr, "list_pdf_benchmark: --write-list=EDITION:N:PATH\n");
    return 2;
  }
  const int edition = std::atoi(request.substr(0, first).c_str());
  const int n = std::atoi(request.substr(first + 1, second - first - 1).c_str());
  const long_lists::Sample* sample = nullptr;
  for (const long_lists::Sample* s : {&long_lists::PLATE_BUCKLING, &long_lists::FATIGUE, &long_lists::LOAD_INTRODUCTION})
    if (s->edition == edition) sample = s;
  if (!sample || n < 1) {
    std::fprintf(stderr, "list_pdf_benchmark: no sample of edition %d with %d combinations\n", edition, n);
    return 2;
  }
  std::filesystem::copy_file(Long_List(*sample, n), request.substr(second + 1),
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--viewer=", 9) == 0) viewer = argv[i] + 9;
    else if (i > 0 && std::strncmp(argv[i], "--write-list=", 13) == 0) return Write_List(argv[i] + 13);
    else rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
