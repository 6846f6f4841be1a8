// A position file the window cannot read keeps its bytes: the window reads
// the defaults in its place ("Lesefehler", "auf voreingestellte Werte
// gesetzt") and a save writes them over the file, so the file is first
// copied whole beside it, under a name that begins with its own
// (B001_03.INP.unlesbar), and the box names the copy.  Files that were read
// are saved as before, with no copy.  The load-introduction sample with its
// rail fastening damaged (line 16: connection 0 and means 60, outside their
// values), which the batch run refuses as unreadable; the session on the
// screen of 1280 × 1024 pixels (main_sheet_places.h) only ends with saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

std::string Damaged_Sample() {
  std::string s = Read_File(COMPONENT + "B001_03.INP");
  for (const auto& [k, value] : {std::pair{1, "0"}, std::pair{2, "0"}, std::pair{4, "60"}}) s = With_Value(s, 16, k, value);
  return s;
}

class Unreadable_Position_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
  }
  // The position opened as B001_03.INP (B001_0<file>.INP) and saved
  // unchanged, "speichern und beenden" chosen in the end dialog (after
  // "Lesefehler" it is not the choice the dialog opens with).
  void Open_And_Save(const std::string& position, const std::string& file = "3") {
    test_support::Write_File(tree_.file("work/B001_0" + file + ".INP"), position);
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", END, SAVE_CHOSEN}), file);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
  }
  // The end dialog's radio "speichern und beenden" (above "beenden ohne zu
  // speichern"), then OK.
  static constexpr const char* SAVE_CHOSEN = "click 545 508\nclick 725 570\n";
  // The files of the folder beside the position file whose names begin
  // with its name.
  std::vector<std::string> Copies(const std::string& file = "3") const {
    const std::string position = "B001_0" + file + ".INP";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree_.file("work"))) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(position, 0) == 0 && name != position) names.push_back(name);
    }
    return names;
  }
};

TEST_F(Unreadable_Position_Session, TheBytesOfAnUnreadableFileSurviveTheSave) {
  const std::string damaged = Damaged_Sample();
  ASSERT_EQ(Line_Of(damaged, 16), " 0 0 7.000000 60 0 25.000000");
  // The batch run cannot read it.
  const auto batch = [&] {
    test_support::Write_File(tree_.file("batch/B001_03.INP"), damaged);
    test_support::Write_File(tree_.file("batch/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
    return Run("batch", {"-refresh"}, "3");
  }();
  EXPECT_EQ(batch.exit_code, 1);
  // The rail's connection 0, which no page offers.
  EXPECT_TRUE(Contains(batch.standard_error,
                       "B001_03.INP kann nicht gelesen werden: Zeile 16: \xAE" "0\xAF ist kein angebotener Wert (1 bis 2)."))
      << batch.standard_error;

  // Opened at the window twice, saved each time: two copies, the first
  // kept as it was, each named in its box.
  for (const char* copy : {"B001_03.INP.unlesbar", "B001_03.INP.unlesbar-2"}) {
    SCOPED_TRACE(copy);
    std::filesystem::remove(tree_.file("trace"));
    Open_And_Save(damaged);
    EXPECT_EQ(Read_File(tree_.file(std::string("work/") + copy)), damaged);
    const std::string trace = Trace();
    const std::size_t box = trace.find("Draw_Message \xAELesefehler\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    const std::vector<std::string> lines = Box_Lines(trace, box);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), cp850::Utf8_To_Cp850("Die Eingabedaten können nicht gelesen werden!"));
    EXPECT_TRUE(Contains(Reason_Of_Box(trace, box), copy)) << Reason_Of_Box(trace, box);
    EXPECT_NE(Work_File("B001_03.INP"), damaged) << "the defaults are saved over the file";
  }
  EXPECT_EQ(Copies().size(), 2u);
}

// Values after the last block (a line of four numbers, a word, 3,000
// numbers, before the annex's key or after its name) and an annex name holding a NUL before the key's line are never
// dropped by a save: the batch run refuses the file naming the line and
// the word (the NUL by its name), and the window's box says the same and
// keeps the bytes beside the file.
TEST_F(Unreadable_Position_Session, WhatFollowsTheLastBlockIsNamedAndSurvivesTheSave) {
  const std::string sample = Read_File(COMPONENT + "B001_03.INP");
  const std::size_t key = sample.find("ACTIV_NADNAME");
  ASSERT_NE(key, std::string::npos);
  std::string many;
  for (int k = 0; k < 3000; ++k) many += k % 10 == 9 ? " 1.5\n" : " 1.5";
  const struct {
    const char* source;
    std::string position;
    std::string reason;
  } cases[] = {
      {"a line of four numbers", sample.substr(0, key) + " 99.000000 99.000000 99.000000 99.000000\n" + sample.substr(key),
       "Zeile 115: \xAE" "99.000000\xAF steht nach dem letzten Block"},
      {"a word", sample.substr(0, key) + " abc\n" + sample.substr(key),
       "Zeile 115: \xAE" "abc\xAF steht nach dem letzten Block"},
      {"3,000 numbers", sample.substr(0, key) + many + sample.substr(key),
       "Zeile 115: \xAE" "1.5\xAF steht nach dem letzten Block"},
      {"a line after the annex name", sample + " 99.000000 99.000000 99.000000 99.000000\n",
       "Zeile 117: \xAE" "99.000000\xAF steht nach dem letzten Block"},
      {"a word after the annex name, blank lines before it", sample + "\n  \n abc",
       "Zeile 119: \xAE" "abc\xAF steht nach dem letzten Block"},
      {"a NUL in the annex name",
       sample.substr(0, sample.find("EC-Standardparameter")) + std::string("EC-Standar\0dparameter", 21) +
           sample.substr(sample.find("EC-Standardparameter") + 20),
       "Zeile 116: \xAE" "EC-Standar<NUL>dparam...\xAF enth\x84lt ein Steuerzeichen"},
      // The annex's reader passed over a name without its quotes and took
      // "Deutschland" without a word.
      {"the annex name without its quotes",
       sample.substr(0, sample.find("\xAE" "EC-Standardparameter")) + "EC-Standardparameter\n",
       "Zeile 116: \xAE" "EC-Standardparameter\xAF ist kein Name zwischen \xAE und \xAF"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    // The lines as the file writes them, whether they end with LF, CR LF or
    // CR (in turn).
    const std::string& line_end = test_support::Line_Ends()[k % 3];
    auto c = cases[k];
    c.position = test_support::With_Line_Ends(c.position, line_end);
    SCOPED_TRACE(c.source + (", " + test_support::Line_End_Name(line_end)));
    test_support::Write_File(tree_.file("batch/B001_03.INP"), c.position);
    test_support::Write_File(tree_.file("batch/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
    const auto batch = Run("batch", {"-refresh"}, "3");
    EXPECT_EQ(batch.exit_code, 1);
    EXPECT_EQ(batch.standard_error,
              "ec3details: Die Positionsdatei B001_03.INP kann nicht gelesen werden: " + c.reason + ".\n");

    for (const auto& copy : Copies()) std::filesystem::remove(tree_.file("work/" + copy));
    std::filesystem::remove(tree_.file("trace"));
    Open_And_Save(c.position);
    EXPECT_EQ(Read_File(tree_.file("work/B001_03.INP.unlesbar")), c.position);
    const std::string trace = Trace();
    const std::size_t box = trace.find("Draw_Message \xAELesefehler\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_TRUE(Contains(Reason_Of_Box(trace, box), c.reason)) << Reason_Of_Box(trace, box);
  }
}

// A file whose first word is -1 was computed as a new position of the
// edition's defaults, its other lines neither read nor said (the 160 sample
// with " -1" in place of its version " 22" passed at 0.954 where it fails),
// and the window opened it without a box and "speichern und beenden" wrote
// the defaults over it.  Only " -1" and white space make a new position:
// each edition's sample with " -1" over its version is refused by line 2
// (its first word after the -1, " 0"), in batch and in the window's box,
// whatever its line ends.  Left without saving, the file stays as it was;
// saved, the defaults are written and its bytes stand beside it as
// B001_0n.INP.unlesbar, which the box names.
TEST_F(Unreadable_Position_Session, APositionBehindALeadingMinusOneIsRefusedByItsSecondLineAndKept) {
  const std::string reason = "Zeile 2: \xAE" "0\xAF steht nach dem letzten Block";
  const struct {
    const char* edition;
    const char* file;
  } editions[] = {{"160", "1"}, {"162", "2"}, {"163", "3"}};
  for (std::size_t k = 0; k < std::size(editions); ++k) {
    const auto& e = editions[k];
    const std::string& line_end = test_support::Line_Ends()[k % 3];
    SCOPED_TRACE(std::string(e.edition) + ", " + test_support::Line_End_Name(line_end));
    environment_["WKE_APPLICATION_NUMBER"] = e.edition;
    const std::string name = std::string("B001_0") + e.file;
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    const std::string sample = Read_File(COMPONENT + name + ".INP");
    const std::string position = test_support::With_Line_Ends(" -1" + sample.substr(sample.find('\n')), line_end);

    test_support::Write_File(tree_.file("batch/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("batch/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    const auto batch = Run("batch", {"-refresh"}, e.file);
    EXPECT_EQ(batch.exit_code, 1);
    EXPECT_EQ(batch.standard_error,
              "ec3details: Die Positionsdatei " + name + ".INP kann nicht gelesen werden: " + reason + ".\n");

    // Opened and left without saving: the box, and the file as it was.
    std::filesystem::remove(tree_.file("trace"));
    test_support::Write_File(tree_.file("work/" + name + ".INP"), position);
    const auto left = Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}), e.file);
    EXPECT_EQ(left.exit_code, 0) << left.standard_error;
    EXPECT_EQ(Work_File(name + ".INP"), position);
    const std::string trace = Trace();
    const std::size_t box = trace.find("Draw_Message \xAELesefehler\xAF\n");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_TRUE(Contains(Reason_Of_Box(trace, box), reason)) << Reason_Of_Box(trace, box);
    EXPECT_TRUE(Contains(Reason_Of_Box(trace, box), name + ".INP.unlesbar")) << Reason_Of_Box(trace, box);

    // Opened and saved: the defaults in the file, its bytes beside it.
    for (const auto& copy : Copies(e.file)) std::filesystem::remove(tree_.file("work/" + copy));
    Open_And_Save(position, e.file);
    EXPECT_EQ(Read_File(tree_.file("work/" + name + ".INP.unlesbar")), position);
    EXPECT_NE(Work_File(name + ".INP"), position);
    EXPECT_EQ(Copies(e.file).size(), 1u);
  }
}

// After "Lesefehler" the end dialog opens with "beenden ohne zu speichern"
// chosen: OK leaves the file as it is (the defaults in its place are no
// position to save under the component's name; "speichern und beenden"
// once wrote them there, a position that passed at 0.400), and the run ends
// without saving.
TEST_F(Unreadable_Position_Session, AfterAReadErrorTheEndDialogOffersToLeaveWithoutSaving) {
  const std::string damaged = Damaged_Sample();
  test_support::Write_File(tree_.file("work/B001_03.INP"), damaged);
  const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}), "3");
  EXPECT_EQ(result.exit_code, 0) << result.standard_error;
  EXPECT_EQ(Work_File("B001_03.INP"), damaged);
  EXPECT_TRUE(Contains(Trace(), "Lesefehler"));
  // A file that was read opens the dialog with "speichern und beenden".
  test_support::Write_File(tree_.file("work/B001_03.INP"), Read_File(COMPONENT + "B001_03.INP"));
  EXPECT_EQ(Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}), "3").exit_code, 1);
}

// A file that was read is saved as before: no copy beside it, however
// often it is saved.
TEST_F(Unreadable_Position_Session, AFileThatWasReadGetsNoCopy) {
  Open_And_Save(Read_File(COMPONENT + "B001_03.INP"));
  Open_And_Save(Work_File("B001_03.INP"));
  EXPECT_TRUE(Copies().empty());
  EXPECT_FALSE(Contains(Trace(), "Lesefehler"));
}

}  // namespace
