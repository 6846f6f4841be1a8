// The program run as a process, as the environment starts it, on a copy of
// the sample position (examples/component) in a directory of its own, for
// the tests of whole interactive sessions and their batch counterparts.
//
//     <tree>/work     the component directory the program runs in (the
//                     sample's B001_01.INP and .TXT copied there)
//     <tree>/batch    where a batch run of a saved position goes
//     <tree>/temp, dram, private   TEMP, DRAM, the private data directory
//     <tree>/trace    the trace of the environment's calls (WKE_TRACE)
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "support/test_support.h"

namespace app_test {

inline const std::string COMPONENT = std::string(EC3_SOURCE_ROOT) + "/examples/component/";

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// How often a part stands in a text.
inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The text drawn last at a place of the screen before the point at of the
// trace (drawing calls traced): the text of the last line "pxText X Y «...»"
// there, "" when none.
inline std::string Text_Drawn_Before(const std::string& trace, int x, int y, std::size_t at) {
  const std::string call = "pxText " + std::to_string(x) + " " + std::to_string(y) + " \xAE";
  const std::size_t drawn = trace.rfind(call, at);
  if (drawn == std::string::npos) return "";
  const std::size_t start = drawn + call.size();
  return trace.substr(start, trace.find('\xAF', start) - start);
}

// The utilisation of a list's final result ("max U = 1.078" gives 1.078);
// -1 when the list names none.
inline double Max_U_Of_List(const std::string& list) {
  const std::string head = "max U = ";
  const std::size_t at = list.find(head);
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + head.size(), 5));
}

class Program_Session : public ::testing::Test {
 protected:
  // The tree with the sample of plate buckling in work, and the example
  // environment of edition 160.
  void SetUp() override {
    for (const char* dir : {"work", "temp", "dram", "private", "batch"})
      std::filesystem::create_directories(tree_.path() / dir);
    for (const char* name : {"B001_01.INP", "B001_01.TXT"})
      test_support::Write_File(tree_.file(std::string("work/") + name), test_support::Read_File(COMPONENT + name));
    environment_ = {
        {"EXEC", std::string(EC3_SOURCE_ROOT) + "/examples/environment/EXEC"},
        {"DATA", std::string(EC3_SOURCE_ROOT) + "/examples/environment/DATA"},
        {"DRAM", tree_.file("dram")},
        {"TEMP", tree_.file("temp")},
        {"WKE_PRIVATE_DATAPATH", tree_.file("private")},
        {"WKE_APPLICATION_NUMBER", "160"},
        {"WKE_TRACE", tree_.file("trace")},
    };
  }

  // "ec3details B001 1 <file> 1" and the extra arguments, in the directory
  // of the tree.
  test_support::Process_Result Run(const std::string& directory, const std::vector<std::string>& extra = {},
                                   const std::string& file = "1") {
    std::vector<std::string> arguments{"ec3details", "B001", "1", file, "1"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return test_support::Run_Process(EC3_EXECUTABLE, arguments, environment_, tree_.file(directory));
  }

  // The run in work with the script as WKE_SCRIPT.
  test_support::Process_Result Run_Script(const std::string& script, const std::string& file = "1") {
    test_support::Write_File(tree_.file("script"), script);
    environment_["WKE_SCRIPT"] = tree_.file("script");
    return Run("work", {}, file);
  }

  // The list that a batch run writes for the position file given (with the
  // sample's position text), without a script; file: the file id, whose
  // sample's text goes with it (the edition is the environment's).
  std::string Batch_List_Of(const std::string& position, const std::string& file = "1") {
    const std::map<std::string, std::string> interactive = environment_;
    environment_.erase("WKE_SCRIPT");
    const std::string name = "B001_0" + file;
    test_support::Write_File(tree_.file("batch/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("batch/" + name + ".TXT"), test_support::Read_File(COMPONENT + name + ".TXT"));
    EXPECT_EQ(Run("batch", {"-refresh"}, file).exit_code, 1);
    environment_ = interactive;
    return test_support::Read_File(tree_.file("batch/" + name + ".OLI"));
  }

  // The position (of the edition the environment names) opened at the
  // window as B001_01.INP and saved unchanged ("Ende", "speichern und
  // beenden"): the file saved.  The trace holds this session alone.
  std::string Open_And_Save_Unchanged(const std::string& position) {
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(std::string("screen 1280 1024\n") + END + END_SAVE);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File("B001_01.INP");
  }

  std::string Work_File(const std::string& name) const { return test_support::Read_File(tree_.file("work/" + name)); }
  std::string Trace() const { return test_support::Read_File(tree_.file("trace")); }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

}  // namespace app_test
