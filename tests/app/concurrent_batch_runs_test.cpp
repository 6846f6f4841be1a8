// Two batch runs started together, again and again, as an environment that
// refreshes several positions at once starts them: every round ends with
// one complete list per position and one complete sketch file, each byte
// for byte the one a run alone writes.  Once, two runs of one position
// shared the fixed temporary name of its list and often left no list at
// all; and the fatigue and load-introduction samples, both position number
// 1 and so both writing B0010001.SPF, now and then left a sketch file with
// the head of one and the geometry of the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/program_session.h"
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
  // load-introduction sample, edition 163).
  test_support::Process_Result Batch(int file) const {
    std::map<std::string, std::string> environment = environment_;
    environment["WKE_APPLICATION_NUMBER"] = file == 2 ? "162" : "163";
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

}  // namespace
