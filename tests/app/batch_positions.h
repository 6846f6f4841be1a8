// Batch runs of the program as scripts/run-example.sh starts it: the
// example environment (EXEC, DATA, the private data path), a work
// directory with the position file, "ec3details B001 1 <file> 1 -refresh",
// and what the run leaves: the list, standard error and the exit code.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace batch_test {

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

// The directories work, temp and dram made in tree, and the example
// environment of a run there for the edition (application number).
inline std::map<std::string, std::string> Example_Environment(const test_support::Temporary_Directory& tree,
                                                              const char* application) {
  for (const char* folder : {"work", "temp", "dram"}) std::filesystem::create_directories(tree.path() / folder);
  return {
      {"EXEC", SOURCE_ROOT + "/examples/environment/EXEC"},
      {"DATA", SOURCE_ROOT + "/examples/environment/DATA"},
      {"DRAM", tree.file("dram")},
      {"TEMP", tree.file("temp")},
      {"WKE_APPLICATION_NUMBER", application},
      {"WKE_PRIVATE_DATAPATH", SOURCE_ROOT + "/examples/environment/private"},
  };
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
    return test_support::Run_Process(EC3_EXECUTABLE,
                                     {"ec3details", "B001", "1", std::to_string(file_), "1", "-refresh"},
                                     environment_, tree_.file("work"));
  }

  // The list the run wrote.
  std::string List() const { return test_support::Read_File(tree_.file("work/" + Name(".OLI"))); }

 private:
  std::string Name(const char* extension) const { return "B001_0" + std::to_string(file_) + extension; }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
  int file_;
};

}  // namespace batch_test
