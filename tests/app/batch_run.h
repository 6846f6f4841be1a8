// Batch runs of the program as scripts/run-example.sh starts them: in a
// copy of the example environment (scripts/example-environment.sh) inside a
// temporary directory, "ec3details B001 1 <file id> 1 -refresh" in its
// directory work.  The tests of tests/app look at what such a run leaves:
// the list, the result file, standard error and the exit code.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "platform/cp850_text.h"
#include "support/list_line_scan.h"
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

// A position file with the grade of the position's material given (line 8,
// first value; 0 S235, 2 S355), which is the material of the girder and of
// every other part: the material blocks of the rail (line 13), the girder
// (line 29) and the crossing girder (line 47) hold it as well, as in a file
// the program writes (a part's block of a weaker grade is refused, one of
// a stronger grade noted as replaced).
inline std::string With_Position_Grade(const std::string& position, const char* grade) {
  std::string text = position;
  for (const int line : {8, 13, 29, 47}) text = app_test::With_Value(text, line, 1, grade);
  return text;
}

// The list with the lines of each red message that the list broke to its
// width (a reason naming a long path: each line in red, the marker after
// the last) put together again: a break at a blank gives the blank back,
// one after the '/' of a path nothing.
inline std::string Failure_Lines_Joined(std::string list) {
  const std::string between = "\xCE{C 768}\n \xCE{C 1 230 0 0}";  // colour off, the next line, red
  for (std::size_t at = list.find(between); at != std::string::npos; at = list.find(between, at))
    list.replace(at, between.size(), at > 0 && list[at - 1] == '/' ? "" : " ");
  return list;
}

// Each text (code page 850) found in the list or not (a red message read
// whole, however the list broke it), and the list's verdict: "Nachweis
// erbracht" without the failed one, or the failed one without it.
inline void Expect_List(const std::string& written, const std::vector<std::string>& in_list,
                        const std::vector<std::string>& not_in_list, bool passes) {
  const std::string list = Failure_Lines_Joined(written);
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

// Whether the line prints a utilisation with a negative value: a "U" (not
// part of a word, "max U" among them) with or without its subscript
// ("U\316\\GZT\316r", "U\316\\w,1\316r"), then "=" and a number below 0.
inline bool Prints_Negative_Utilisation(const std::string& line) {
  const auto space = [&line](std::size_t i) {
    while (i < line.size() && line[i] == ' ') ++i;
    return i;
  };
  for (std::size_t at = line.find('U'); at != std::string::npos; at = line.find('U', at + 1)) {
    if (at > 0 && std::isalpha(static_cast<unsigned char>(line[at - 1]))) continue;
    std::size_t i = at + 1;
    if (line.compare(i, 2, "\316\\") == 0) {  // the subscript, up to the return to normal text
      const std::size_t end = line.find("\316r", i);
      if (end == std::string::npos) continue;
      i = end + 2;
    }
    i = space(i);
    if (i >= line.size() || line[i] != '=') continue;
    i = space(i + 1);
    if (i + 1 < line.size() && line[i] == '-' && std::isdigit(static_cast<unsigned char>(line[i + 1]))) return true;
  }
  return false;
}

// The text lines of a list (code page 850) for which `holds` is true,
// graphic blocks passed over.
using test_support::Text_Lines_Where;

// The lines of a list that print a utilisation with a negative value: the
// failure value -1 shown as a number.
inline std::vector<std::string> Negative_Utilisation_Lines(const std::string& list) {
  return Text_Lines_Where(list, Prints_Negative_Utilisation);
}

// The lines and graphic texts of a list that hold a number reading 0 with a
// minus sign ("-0.0", "-0.00", "-0"): the sign states nothing the digits
// show.
using test_support::Signed_Zero_Lines;

// The batch run of position file B001_<file id>.INP in the tree's directory
// work.  Every list a batch run writes prints no utilisation with a
// negative value (Negative_Utilisation_Lines): a failed check is named,
// never shown as the number -1; no number that reads 0 with a sign
// (Signed_Zero_Lines); and no "nicht ok" of a check beside a pass
// (Not_Ok_Lines_Of_A_Pass).
inline test_support::Process_Result Run_Batch(const std::map<std::string, std::string>& environment,
                                              const test_support::Temporary_Directory& tree, int file_id) {
  auto result = test_support::Run_Process(EC3_EXECUTABLE,
                                          {"ec3details", "B001", "1", std::to_string(file_id), "1", "-refresh"},
                                          environment, tree.file("work"));
  const std::string list = tree.file("work/B001_0" + std::to_string(file_id) + ".OLI");
  if (std::filesystem::exists(list)) {
    const std::string text = test_support::Read_File(list);
    for (const std::string& line : Negative_Utilisation_Lines(text))
      ADD_FAILURE() << "a utilisation printed with a negative value: " << line;
    for (const std::string& line : Signed_Zero_Lines(text)) ADD_FAILURE() << "a zero printed with a sign: " << line;
    for (const std::string& line : test_support::Not_Ok_Lines_Of_A_Pass(text))
      ADD_FAILURE() << "\"nicht ok\" in a list that passes: " << line;
  }
  return result;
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

  // The plate-buckling result file the run wrote in TEMP (final_result.h).
  std::string Result_File() const { return test_support::Read_File(tree_.file("temp/beulres.dat")); }

  // Runs the program on the position as a batch run ends (exit code 1,
  // nothing on standard error) and returns the list it wrote.
  std::string Run_List(const std::string& position) {
    const auto result = Run(position);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error, "");
    return List();
  }

 private:
  std::string Name(const char* extension) const { return "B001_0" + std::to_string(file_) + extension; }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
  int file_;
};

}  // namespace batch_run
