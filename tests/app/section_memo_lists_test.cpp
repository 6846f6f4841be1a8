// The section memo changes no byte of what a batch run writes: each sample
// position of examples/component, as shipped and with 10,000 combinations
// in each list it fills, run by ec3details and by the same program with
// the memo switched off (batch_without_section_memo.cpp), gives the same
// list and the same result file (but for the time of the run in its head).
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <ostream>
#include <string>

#include "calculation/long_combination_lists.h"
#include "support/test_support.h"

namespace long_lists {
// The sample's edition in the names of the test's runs.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.edition; }
}  // namespace long_lists

namespace {

using long_lists::Sample;
using test_support::Read_File;

const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;

constexpr int SHIPPED = 0;  // the sample's own combinations
constexpr int LONG_LIST = 10000;

// The result file without the line of the time of the run.
std::string Without_Run_Time(const std::string& text) {
  const std::string head = "# Berechnungsergebnisse (";
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return text;
  const std::size_t end = text.find('\n', at);
  return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end + 1));
}

// Where two texts first differ, with the line around it in each.
std::string First_Difference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const auto line_of = [at](const std::string& text) {
    const std::size_t start = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, text.find('\n', from) - from);
  };
  return "byte " + std::to_string(at) + " of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
         ":\n  " + line_of(a) + "\n  " + line_of(b);
}

// One batch run of the position in a directory of its own.
struct Batch_Run {
  test_support::Temporary_Directory tree;
  std::map<std::string, std::string> environment;
  test_support::Process_Result result;

  Batch_Run(const Sample& sample, const std::string& position) {
    for (const char* folder : {"work", "temp", "dram"}) std::filesystem::create_directories(tree.path() / folder);
    environment = {
        {"EXEC", SOURCE_ROOT + "/examples/environment/EXEC"},
        {"DATA", SOURCE_ROOT + "/examples/environment/DATA"},
        {"DRAM", tree.file("dram")},
        {"TEMP", tree.file("temp")},
        {"WKE_APPLICATION_NUMBER", std::to_string(sample.edition)},
        {"WKE_PRIVATE_DATAPATH", SOURCE_ROOT + "/examples/environment/private"},
    };
    const std::string name = std::string("B001") + sample.suffix;
    std::filesystem::copy_file(position, tree.path() / "work" / (name + ".INP"));
    std::filesystem::copy_file(SOURCE_ROOT + "/examples/component/" + name + ".TXT",
                               tree.path() / "work" / (name + ".TXT"));
  }
  // Starts program on the position; the future holds its result.
  std::future<void> Start(const std::string& program, const Sample& sample) {
    return std::async(std::launch::async, [this, program, &sample] {
      const std::string file_id = std::string(sample.suffix).substr(2);
      result = test_support::Run_Process(program, {"ec3details", "B001", "1", file_id, "1", "-refresh"}, environment,
                                         tree.file("work"));
    });
  }
  std::string List(const Sample& sample) const {
    return Read_File(tree.file(std::string("work/B001") + sample.suffix + ".OLI"));
  }
  std::string Result_File() const {
    const std::string path = tree.file("temp/beulres.dat");
    return std::filesystem::exists(path) ? Without_Run_Time(Read_File(path)) : "";
  }
};

class Section_Memo_Lists : public ::testing::TestWithParam<Sample> {};

TEST_P(Section_Memo_Lists, AreTheSameToTheByteWithAndWithoutTheMemo) {
  const Sample& sample = GetParam();
  const std::string shipped = SOURCE_ROOT + "/examples/component/B001" + sample.suffix + ".INP";
  for (int combinations : {SHIPPED, LONG_LIST}) {
    SCOPED_TRACE(combinations == SHIPPED ? "the sample as shipped" : "10,000 combinations in each list");
    test_support::Temporary_Directory positions;
    std::string position = shipped;
    if (combinations != SHIPPED) {
      position = positions.file("B001.INP");
      const std::string edition = std::to_string(sample.edition);
      const test_support::Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", edition.c_str());
      const test_support::Scoped_Environment_Variable data("DATA",
                                                           (SOURCE_ROOT + "/examples/environment/DATA").c_str());
      const test_support::Scoped_Environment_Variable dram("DRAM", positions.path().c_str());
      ASSERT_TRUE(long_lists::Write_Long_Sample(shipped, combinations, position));
    }
    Batch_Run with(sample, position), without(sample, position);
    std::future<void> runs[] = {with.Start(EC3_EXECUTABLE, sample), without.Start(EC3_WITHOUT_SECTION_MEMO, sample)};
    for (std::future<void>& run : runs) run.get();
    for (const Batch_Run* run : {&with, &without}) {
      EXPECT_EQ(run->result.exit_code, 1);
      EXPECT_EQ(run->result.standard_error, "");
    }
    const std::string list = with.List(sample);
    EXPECT_NE(list.find("Nachweis"), std::string::npos);  // a list with its verdict
    const std::string list_without = without.List(sample);
    EXPECT_TRUE(list == list_without) << "the lists differ at " << First_Difference(list, list_without);
    EXPECT_EQ(with.Result_File(), without.Result_File());
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, Section_Memo_Lists,
                         ::testing::Values(long_lists::PLATE_BUCKLING, long_lists::FATIGUE,
                                           long_lists::LOAD_INTRODUCTION),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           return "Edition" + std::to_string(info.param.edition);
                         });

}  // namespace
