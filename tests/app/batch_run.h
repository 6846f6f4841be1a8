// Batch runs of the program as scripts/run-example.sh starts them: in a
// copy of the example environment (scripts/example-environment.sh) inside a
// temporary directory, "ec3details B001 1 <file id> 1 -refresh" in its
// directory work.  The tests of tests/app look at what such a run leaves:
// the list, the result file, standard error and the exit code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace batch_run {

inline const std::string SOURCE_ROOT = EC3_SOURCE_ROOT;

// The verdict lines of the list.
inline const std::string PROOF_DONE = "Nachweis erbracht";
inline const std::string CAPACITY_FAILED = "Tragfähigkeit nicht gewährleistet !!"_cp;

// The text with one part replaced (which must be there once).
inline std::string Replaced_Once(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Each text (code page 850) found in the list or not, and the list's
// verdict: "Nachweis erbracht" without the failed one, or the failed one
// without it.
inline void Expect_List(const std::string& list, const std::vector<std::string>& in_list,
                        const std::vector<std::string>& not_in_list, bool passes) {
  for (const std::string& text : in_list) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
  for (const std::string& text : not_in_list) EXPECT_EQ(list.find(text), std::string::npos) << text;
  EXPECT_EQ(list.find(passes ? CAPACITY_FAILED : PROOF_DONE), std::string::npos) << list;
  EXPECT_NE(list.find(passes ? PROOF_DONE : CAPACITY_FAILED), std::string::npos) << list;
}

// The directories work, temp and dram in the tree, and the environment the
// example environment gives an edition (the application number).
inline std::map<std::string, std::string> Example_Environment(const test_support::Temporary_Directory& tree,
                                                              const std::string& application) {
  for (const char* directory : {"work", "temp", "dram"}) std::filesystem::create_directories(tree.path() / directory);
  return {
      {"EXEC", SOURCE_ROOT + "/examples/environment/EXEC"},
      {"DATA", SOURCE_ROOT + "/examples/environment/DATA"},
      {"DRAM", tree.file("dram")},
      {"TEMP", tree.file("temp")},
      {"WKE_APPLICATION_NUMBER", application},
      {"WKE_PRIVATE_DATAPATH", SOURCE_ROOT + "/examples/environment/private"},
  };
}

// The batch run of position file B001_<file id>.INP in the tree's directory
// work.
inline test_support::Process_Result Run_Batch(const std::map<std::string, std::string>& environment,
                                              const test_support::Temporary_Directory& tree, int file_id) {
  return test_support::Run_Process(EC3_EXECUTABLE,
                                   {"ec3details", "B001", "1", std::to_string(file_id), "1", "-refresh"},
                                   environment, tree.file("work"));
}

// One position of an edition run in batch in a directory of its own: the
// position file B001_0<file>.INP with the sample's position text file.
class Batch_Position {
 public:
  Batch_Position(const char* application, int file)
      : environment_(Example_Environment(tree_, application)), file_(file) {
    test_support::Write_File(tree_.file("work/" + Name(".TXT")),
                             test_support::Read_File(SOURCE_ROOT + "/examples/component/" + Name(".TXT")));
  }

  // The edition's sample position as it is shipped.
  std::string Sample() const { return test_support::Read_File(SOURCE_ROOT + "/examples/component/" + Name(".INP")); }

  // Writes the position file and runs the program on it.
  test_support::Process_Result Run(const std::string& position) {
    test_support::Write_File(tree_.file("work/" + Name(".INP")), position);
    return Run_Batch(environment_, tree_, file_);
  }

  // The list the run wrote.
  std::string List() const { return test_support::Read_File(tree_.file("work/" + Name(".OLI"))); }

 private:
  std::string Name(const char* extension) const { return "B001_0" + std::to_string(file_) + extension; }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
  int file_;
};

}  // namespace batch_run
