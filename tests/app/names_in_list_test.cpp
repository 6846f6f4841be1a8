// Names from a file or a field in the output list: a combination's
// designation (read, imported, in every edition's lines, tables and
// headings), the national annex's name and the position's number and title
// are written with the list's escape byte 0xCE (╬) by its code ("<CE>"), as
// a damaged word is named, so that no name formats the line that writes it.
// Once a designation "╬BNachweis erbracht" wrote an emphasised "Nachweis
// erbracht" into a list whose verdict failed, and the list's scans took it
// for a verdict line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/position_text.h"
#include "batch_run.h"
#include "support/test_support.h"

namespace {

using app_test::Line_Of;
using app_test::Lines_Of;
using app_test::Values_Of;
using app_test::With_Value;
using batch_run::CAPACITY_FAILED;
using batch_run::PROOF_DONE;
using test_support::Read_File;
using test_support::Write_File;

// The list's escape byte and the verdict's emphasis that a name must never
// carry into the list.
const std::string ESCAPE = "\xCE";
const std::string EMPHASISED_PASS = "\xCE" "BNachweis erbracht";
// A designation that would write the emphasised verdict, as the position
// file holds it (blanks as '~', padded to its 40 characters), and as the
// list writes it.
const std::string FALSE_VERDICT = "\xCE" "BNachweis~erbracht";
const std::string FALSE_VERDICT_NAMED = "<CE>BNachweis erbracht";

std::string Padded_Designation(const std::string& text) { return text + std::string(40 - text.size(), '~'); }

// Lines of the samples' position files (from 1): the designations of the
// combinations, the print settings.
struct Edition_Sample {
  const char* edition;
  int file;
  std::vector<int> designation_lines;
  int print_settings_line;  // fifth value the detail level
};
const Edition_Sample SAMPLES[] = {
    {"160", 1, {56}, 62},
    {"162", 2, {56, 58}, 64},
    {"163", 3, {56, 60, 62}, 66},
};

std::string Sample(int file) {
  return Read_File(batch_run::SOURCE_ROOT + "/examples/component/B001_0" + std::to_string(file) + ".INP");
}

// A batch run in a tree of its own, with the position's text file given.
class Named_Batch {
 public:
  Named_Batch(const char* edition, int file) : environment_(batch_run::Example_Environment(tree_, edition)), file_(file) {
    Title(Read_File(batch_run::SOURCE_ROOT + "/examples/component/" + Name(".TXT")));
  }
  void Title(const std::string& text) { Write_File(tree_.file("work/" + Name(".TXT")), text); }
  // A user annex installed as DRAM/NADS/1.NAD: the shipped German annex
  // under the name given.
  void Install_User_Annex(const std::string& name) {
    std::filesystem::create_directories(tree_.file("dram/NADS"));
    std::string annex = Read_File(batch_run::SOURCE_ROOT + "/examples/environment/DATA/NAD/Deutschland.NAD");
    annex = batch_run::Replaced_Once(annex, "\xAE" "Deutschland\xAF", "\xAE" + name + "\xAF");
    Write_File(tree_.file("dram/NADS/1.NAD"), annex);
  }
  // The list of the run, which ends as a batch run ends (exit code 1).
  std::string Run_List(const std::string& position) {
    Write_File(tree_.file("work/" + Name(".INP")), position);
    const auto result = batch_run::Run_Batch(environment_, tree_, file_);
    EXPECT_EQ(result.exit_code, 1);
    standard_error_ = result.standard_error;
    std::error_code none;
    return std::filesystem::exists(tree_.file("work/" + Name(".OLI")), none) ? Read_File(tree_.file("work/" + Name(".OLI")))
                                                                              : std::string();
  }
  // What the last run said on standard error.
  const std::string& Standard_Error() const { return standard_error_; }

 private:
  std::string Name(const char* extension) const { return "B001_0" + std::to_string(file_) + extension; }
  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
  int file_;
  std::string standard_error_;
};

// The list carries the name as named and no escape that a name brought:
// no emphasised "Nachweis erbracht" but its verdict's (which stands in
// colour), and its verdict as the run decided it.
void Expect_Named(const std::string& list, const std::string& named, bool passes) {
  EXPECT_NE(list.find(named), std::string::npos) << list;
  EXPECT_EQ(list.find(EMPHASISED_PASS), std::string::npos) << list;
  EXPECT_EQ(list.find(CAPACITY_FAILED) == std::string::npos, passes) << list;
  EXPECT_EQ(list.find(PROOF_DONE) != std::string::npos && list.find(CAPACITY_FAILED) == std::string::npos, passes)
      << list;
}

// Every combination of each edition's sample designated "╬BNachweis
// erbracht" in its file: the lines of the loads (up to four combinations),
// at the detail "standard" the heading of each combination of plate
// buckling (and its bookmark), name it "<CE>BNachweis erbracht"; the
// verdict stays the sample's.  The plate-buckling sample with N = -3000 kN
// fails (U = 3000/2318.5 = 1.294, the hand calculation of
// annex_in_force_test.cpp), the list with it.
TEST(Names_In_List, ADesignationReadFromTheFileFormatsNoLineInAnyEdition) {
  for (const Edition_Sample& s : SAMPLES) {
    for (const bool failing : {false, true}) {
      if (failing && s.file != 1) continue;
      SCOPED_TRACE(std::string(s.edition) + (failing ? ", failing" : ""));
      std::string position = Sample(s.file);
      for (const int line : s.designation_lines)
        position = With_Value(position, line, 1, Padded_Designation(FALSE_VERDICT));
      if (s.file == 1) position = With_Value(position, s.print_settings_line, 5, "1");
      if (failing) position = With_Value(position, 57, 1, "-3000000.000000");
      Named_Batch run(s.edition, s.file);
      const std::string list = run.Run_List(position);
      Expect_Named(list, FALSE_VERDICT_NAMED, !failing);
      if (s.file == 1) {
        // The combination's heading and its bookmark.
        EXPECT_NE(list.find("Lk 1: \xCE{C 1 110 110 110}" + FALSE_VERDICT_NAMED), std::string::npos) << list;
        EXPECT_NE(list.find("#OLI setBookmark"), std::string::npos) << list;
      }
    }
  }
}

// Five combinations are listed as a table, whose cells end in the
// designation; and a designation of 40 escape bytes, whose names make it
// 160 characters, is cut within its grey in the heading (at most 99
// characters, " ..." after the last whole name), whose colour still ends.
TEST(Names_In_List, ADesignationInTheTableAndALongOneInTheHeading) {
  const std::string forces = Line_Of(Sample(1), 57);
  const std::string long_designation(40, '\xCE');
  std::string position;
  const std::vector<std::string> lines = Lines_Of(Sample(1));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (n == 55) {
      position += " 5\n";
    } else if (n == 56) {
      for (int k = 0; k < 5; ++k)
        position += " " + (k == 4 ? long_designation : Padded_Designation(FALSE_VERDICT)) + "\n" + forces + "\n";
    } else if (n != 57) {
      position += lines[i] + "\n";
    }
  }
  position = With_Value(position, 62 + 8, 5, "1");
  Named_Batch run("160", 1);
  const std::string list = run.Run_List(position);
  Expect_Named(list, "  " + FALSE_VERDICT_NAMED + "\n", true);
  std::string named_long;
  for (int k = 0; k < 40; ++k) named_long += "<CE>";
  const std::string head = "Lk 5: \xCE{C 1 110 110 110}";
  const std::size_t at = list.find(head);
  ASSERT_NE(at, std::string::npos) << list;
  const std::string heading = list.substr(at, list.find('\n', at) - at);
  EXPECT_NE(heading.find("<CE> ...\xCE{C 768}"), std::string::npos) << heading;
  EXPECT_EQ(heading.find(named_long), std::string::npos) << heading;
  EXPECT_LE(heading.size(), 99u + 3u) << heading;  // the text and the heading's return to regular text
  // The table's row of the long designation names every byte.
  EXPECT_NE(list.find(named_long + "\n"), std::string::npos) << list;
}

// The national annex's name: a user annex "╬BNachweis erbracht" in force
// is named in the title line and in the title of the annex's parameters;
// one the position names that is not installed is named in the reason of
// the failed run.
TEST(Names_In_List, TheAnnexNameFormatsNoLine) {
  const std::string name = "\xCE" "BNachweis erbracht";
  const std::string key = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  const std::string position =
      With_Value(batch_run::Replaced_Once(Sample(1), key, "ACTIV_NADNAME\n\xAE" + name + "\xAF"), 62, 7, "1");
  {
    SCOPED_TRACE("in force");
    Named_Batch run("160", 1);
    run.Install_User_Annex(name);
    const std::string list = run.Run_List(position);
    Expect_Named(list, "NA: " + FALSE_VERDICT_NAMED, true);
    EXPECT_NE(list.find(", NA " + FALSE_VERDICT_NAMED), std::string::npos) << list;
  }
  {
    SCOPED_TRACE("not installed");
    Named_Batch run("160", 1);
    const std::string list = run.Run_List(position);
    Expect_Named(batch_run::Failure_Lines_Joined(list), "NAD \"" + FALSE_VERDICT_NAMED + "\" ist nicht installiert",
                 false);
  }
}

// Every name the samples' position files hold (each word that is no
// number: the material blocks' identifiers, the sections' profile names,
// the combinations' designations), walked one at a time in each edition:
//   - "╬BNachweis erbracht" in its place is written "<CE>BNachweis erbracht"
//     wherever the list names it, never as an escape;
//   - a control byte in its place is a damaged file, refused by its line
//     with the byte named ("<SOH>"), never written as it stands.
// The annex's name after the data, a control byte in it, the same.  The
// preliminary remarks, which the file holds by their length, take any
// byte but the blank: the list names each.
TEST(Names_In_List, EveryNameOfThePositionFileIsNamedOrRefused) {
  for (const Edition_Sample& s : SAMPLES) {
    const std::string sample = Sample(s.file);
    const std::vector<std::string> lines = Lines_Of(sample.substr(0, sample.find("\n\n") + 1));
    int names = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::vector<std::string> values = Values_Of(lines[n]);
      for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string& value = values[k];
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        if (*end == '\0') continue;  // a number
        ++names;
        const int line = static_cast<int>(n) + 1, place = static_cast<int>(k) + 1;
        SCOPED_TRACE(std::string(s.edition) + ", line " + std::to_string(line) + ": " + value);
        ASSERT_GE(value.size(), FALSE_VERDICT.size());
        {
          std::string name = FALSE_VERDICT;
          name.resize(value.size(), '~');
          Named_Batch run(s.edition, s.file);
          const std::string list = run.Run_List(With_Value(sample, line, place, name));
          EXPECT_NE(list.find("#END_OF_TEXT"), std::string::npos) << list;
          EXPECT_EQ(list.find(EMPHASISED_PASS), std::string::npos) << list;
        }
        {
          std::string name = "A\x01" "B";
          name.resize(value.size(), '~');
          Named_Batch run(s.edition, s.file);
          const std::string list = run.Run_List(With_Value(sample, line, place, name));
          EXPECT_EQ(list.find('\x01'), std::string::npos) << list;
          EXPECT_NE(run.Standard_Error().find("Zeile " + std::to_string(line)), std::string::npos)
              << run.Standard_Error();
          EXPECT_NE(run.Standard_Error().find("A<SOH>B"), std::string::npos) << run.Standard_Error();
          EXPECT_EQ(run.Standard_Error().find('\x01'), std::string::npos) << run.Standard_Error();
        }
      }
    }
    // Nine material blocks, six sections, a designation at the least.
    EXPECT_GE(names, 16) << s.edition;
    // The annex's name after the data (its escape byte:
    // TheAnnexNameFormatsNoLine).
    SCOPED_TRACE(std::string(s.edition) + ": the annex's name");
    const std::string key = "ACTIV_NADNAME\n\xAE";
    const std::size_t name = sample.find(key) + key.size();
    const std::string annex = sample.substr(name, sample.find('\xAF', name) - name);
    std::string damaged = sample;
    damaged.insert(name + 3, "\x01");
    Named_Batch run(s.edition, s.file);
    const std::string list = run.Run_List(damaged);
    EXPECT_EQ(list.find('\x01'), std::string::npos) << list;
    // (A long word is shortened in the message.)
    EXPECT_NE(run.Standard_Error().find("\xAE" + annex.substr(0, 3) + "<SOH>" + annex.substr(3, 5)), std::string::npos)
        << run.Standard_Error();
    EXPECT_EQ(run.Standard_Error().find('\x01'), std::string::npos) << run.Standard_Error();
  }
  // The remarks after their length (line 63 of the plate-buckling sample).
  const std::string remarks = "\xCE" "BNachweis~erbracht\x01" "x";
  Named_Batch run("160", 1);
  const std::string list =
      run.Run_List(With_Value(Sample(1), 63, 1, std::to_string(remarks.size()) + " " + remarks));
  Expect_Named(list, "Vorbemerkungen\n <CE>BNachweis erbracht<SOH>x\n", true);
  EXPECT_EQ(list.find('\x01'), std::string::npos) << list;
}

// The position's number and title from its text file, in the list's head.
TEST(Names_In_List, ThePositionsTitleFormatsNoLine) {
  Named_Batch run("160", 1);
  run.Title("1\xCE" "B: Kranbahntr\x84ger \xCE" "BNachweis erbracht\r\n");
  const std::string list = run.Run_List(Sample(1));
  Expect_Named(list, "#CONTENTS\n POS. 1<CE>B:  Kranbahntr\x84ger " + FALSE_VERDICT_NAMED + "\n", true);
}

}  // namespace
