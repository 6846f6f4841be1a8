// Two batch runs started together, again and again, as an environment that
// refreshes several positions at once starts them: every round ends with
// one complete list per position and one complete sketch file, each byte
// for byte the one a run alone writes.  Once, two runs of one position
// shared the fixed temporary name of its list and often left no list at
// all; and the fatigue and load-introduction samples, both position number
// 1 and so both writing B0010001.SPF, now and then left a sketch file with
// the head of one and the geometry of the other.  And the page beside a
// list shows the list that stands: two editions started on one file id
// once left a page rendered from one run's list beside the other's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/program_session.h"
#include "platform/oli_viewer/oli_html.h"
#include "support/test_support.h"

namespace {

using app_test::COMPONENT;
using test_support::Read_File;
using test_support::Temporary_Files_Of;

// Rounds of each pair: enough to meet the overlap of two runs many times
// over (the faults above showed in one to fifteen rounds of 25).
constexpr int ROUNDS = 25;

class Concurrent_Batch_Runs : public app_test::Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_.erase("WKE_TRACE");
    for (const char* name : {"B001_02.INP", "B001_02.TXT", "B001_03.INP", "B001_03.TXT"})
      test_support::Write_File(tree_.file(std::string("work/") + name), Read_File(COMPONENT + name));
  }

  // The batch run of file 2 (the fatigue sample, edition 162) or 3 (the
  // load-introduction sample, edition 163), or of the file in another
  // edition.
  test_support::Process_Result Batch(int file, const char* edition = nullptr) const {
    std::map<std::string, std::string> environment = environment_;
    environment["WKE_APPLICATION_NUMBER"] = edition ? edition : file == 2 ? "162" : "163";
    return test_support::Run_Process(EC3_EXECUTABLE,
                                     {"ec3details", "B001", "1", std::to_string(file), "1", "-refresh"},
                                     environment, tree_.file("work"));
  }

  std::string List_Path(int file) const { return tree_.file("work/B001_0" + std::to_string(file) + ".OLI"); }
  std::string Sketch_Path() const { return tree_.file("work/B0010001.SPF"); }

  void Remove_Outputs() const {
    for (const std::string& path : {List_Path(2), List_Path(3), Sketch_Path()}) std::filesystem::remove(path);
  }
};

TEST_F(Concurrent_Batch_Runs, EveryRoundEndsWithWholeFilesOfOneRun) {
  // What each sample's run alone writes.
  std::map<int, std::string> solo_list, solo_sketch;
  for (const int file : {2, 3}) {
    Remove_Outputs();
    const auto result = Batch(file);
    ASSERT_EQ(result.exit_code, 1);
    ASSERT_EQ(result.standard_error, "");
    solo_list[file] = Read_File(List_Path(file));
    solo_sketch[file] = Read_File(Sketch_Path());
    ASSERT_FALSE(solo_list[file].empty());
    ASSERT_FALSE(solo_sketch[file].empty());
  }
  ASSERT_NE(solo_sketch[2], solo_sketch[3]) << "the two sketch files must tell the runs apart";

  struct Pair {
    const char* source;
    int first, second;  // file numbers
  };
  const Pair pairs[] = {
      {"one position twice", 3, 3},
      {"two positions of the same number, sharing the sketch file", 2, 3},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.source);
    const std::set<int> files{pair.first, pair.second};
    for (int round = 1; round <= ROUNDS && !HasFailure(); ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      Remove_Outputs();
      test_support::Process_Result first, second;
      std::thread other([&] { second = Batch(pair.second); });
      first = Batch(pair.first);
      other.join();
      for (const auto* result : {&first, &second}) {
        EXPECT_EQ(result->exit_code, 1);
        EXPECT_EQ(result->standard_error, "");
      }
      for (const int file : files) {
        EXPECT_TRUE(std::filesystem::exists(List_Path(file))) << "no list " << file;
        EXPECT_TRUE(Read_File(List_Path(file)) == solo_list[file]) << "list " << file << " not the whole list";
        EXPECT_EQ(Temporary_Files_Of(List_Path(file)), std::vector<std::string>{});
      }
      const std::string sketch = Read_File(Sketch_Path());
      bool whole = false;
      for (const int file : files) whole = whole || sketch == solo_sketch[file];
      EXPECT_TRUE(whole) << "the sketch file is no run's whole file";
      EXPECT_EQ(Temporary_Files_Of(Sketch_Path()), std::vector<std::string>{});
    }
  }
}

// The page the list at path renders into, as a run renders it beside the
// list (fallback title the component id, the date the list's), rendered
// from a copy elsewhere.
std::string Page_Of(const std::string& list, const test_support::Temporary_Directory& scratch) {
  const std::string copy = scratch.file("B001.OLI");
  test_support::Write_File(copy, Read_File(list));
  struct stat status {};
  EXPECT_EQ(stat(list.c_str(), &status), 0);
  const std::timespec times[2] = {status.st_mtim, status.st_mtim};
  EXPECT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
  std::string error;
  EXPECT_EQ(oli_viewer::Render_List_File(copy, scratch.file("B001.html"), "B001", &error), 0) << error;
  return Read_File(scratch.file("B001.html"));
}

// Two editions started at once on one file id (the load-introduction
// sample, computed as 163 and as 162) write one list of two contents; a
// page stands beside it, so each run renders it anew.  Every round ends
// with the page of the list that stands.  Once, in 1 to 8 rounds of 25,
// one run's page was renamed over the other's and showed another verdict
// than the list beside it.
TEST_F(Concurrent_Batch_Runs, ThePageBesideAListShowsTheListThatStands) {
  const std::string list = List_Path(3);
  const std::string page = tree_.file("work/B001_03.html");
  // What each edition's run alone writes: two lists that differ.
  std::set<std::string> contents;
  for (const char* edition : {"163", "162"}) {
    std::filesystem::remove(list);
    EXPECT_EQ(Batch(3, edition).exit_code, 1);
    contents.insert(Read_File(list));
  }
  ASSERT_EQ(contents.size(), 2u) << "the two editions must write lists that differ";

  const test_support::Temporary_Directory scratch;
  int mismatched = 0;
  for (int round = 1; round <= ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Remove_Outputs();
    test_support::Write_File(page, "<html>eine Seite, die zu keiner Liste mehr passt</html>");
    test_support::Process_Result first, second;
    std::thread other([&] { second = Batch(3, "162"); });
    first = Batch(3, "163");
    other.join();
    EXPECT_EQ(first.exit_code, 1);
    EXPECT_EQ(second.exit_code, 1);
    ASSERT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(contents.count(Read_File(list)), 1u) << "the list is no run's whole list";
    ASSERT_TRUE(std::filesystem::exists(page));
    if (Read_File(page) != Page_Of(list, scratch)) ++mismatched;
    EXPECT_EQ(Temporary_Files_Of(page), std::vector<std::string>{});
  }
  EXPECT_EQ(mismatched, 0) << "rounds whose page shows another list than the one beside it";
}

}  // namespace
