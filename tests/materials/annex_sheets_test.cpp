// Scripted runs of the annex sheets on the default 1280 x 1024 screen
// (centre 640, 512).  The places follow by hand from the sheets' layout:
//
// Selection sheet (495, 367)-(785, 656): cancel (72 x 22) at (511, 628), OK
// (30 x 22) at (745, 628); the list area from (507, 427), so a content
// point (x, y) is on the screen at (507 + x, 427 + y); row i has its top at
// y = 5 + 25 i and its hot spot from x 2 to 220; the header area from
// (507, 402), its editor button (9 x 7) at content (251, 7), i.e. screen
// (758, 409).
//
// Warning sheet (510, 400)-(770, 624): its area from (520, 440); the button
// (40 x 41) at content (173, 124), i.e. screen (693, 564).
//
// The annexes: 0 "EC-Standardparameter", 1 "Deutschland", 2 "Projekt A"
// (DRAM/NADS/1.NAD), 3 a name longer than a row (2.NAD).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <sstream>
#include <string>

#include "annex_tree.h"
#include "support/test_support.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::EC3_Body;

constexpr const char* LONG_NAME = "Ein sehr langer Name eines benutzerdefinierten Anhangs";

// Screen points of the rows and buttons.
constexpr const char* ROW_1 = "click 607 467\n";  // "Deutschland"
constexpr const char* ROW_2 = "click 607 492\n";  // "Projekt A"
constexpr const char* ROW_3 = "click 607 517\n";  // the long name
constexpr const char* ROW_4 = "click 607 542\n";
constexpr const char* OK = "click 760 639\n";
constexpr const char* CANCEL = "click 547 639\n";
constexpr const char* EDITOR = "click 762 412\n";
constexpr const char* WARNING_BUTTON = "click 713 584\n";

struct Sheet_Run {
  int exit_code = -1;
  std::string out, err, trace, editor_argument;
};

class Annex_Sheets_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.Write_Built_In_Annexes();
    tree_.Write("DRAM/NADS/1.NAD", Annex_File(30, "Projekt A", 0, EC3_Body(1.0, 1.05, 1.25)));
    tree_.Write("DRAM/NADS/2.NAD", Annex_File(31, LONG_NAME, 0));
    // The annex editor of the environment, played by a script that notes
    // its arguments and adds DRAM/NADS/3.NAD.
    tree_.Write("EXEC/NAD-Edit",
                "#!/bin/sh\n"
                "printf '%s:%s' \"$#\" \"$1\" > \"$DRAM/editor-argument\"\n"
                "printf 'NAD/Version 1\\n\\n 33 \\256Vom Editor\\257 0\\n' > \"$DRAM/NADS/3.NAD\"\n");
    chmod(tree_.File("EXEC/NAD-Edit").c_str(), 0755);
  }

  Sheet_Run Run(const std::string& scenario, const std::string& script, bool drawing = false, bool data = true) {
    std::map<std::string, std::string> environment{{"DRAM", tree_.File("DRAM")}, {"EXEC", tree_.File("EXEC")}};
    if (data) environment["DATA"] = tree_.File("DATA");
    if (drawing) environment["WKE_TRACE_DRAWING"] = "1";
    const test_support::Scenario_Run run(ANNEX_SHEET_SCENARIOS, scenario, script.c_str(), environment);
    Sheet_Run result{run.exit_code(), run.out(), run.err(), run.trace(), ""};
    const std::string argument = tree_.File("DRAM/editor-argument");
    if (std::filesystem::exists(argument)) result.editor_argument = test_support::Read_File(argument);
    return result;
  }

  Annex_Tree tree_;
};

TEST_F(Annex_Sheets_Test, ClickAndOkActivatesTheClickedAnnexClickAndCancelRestores) {
  struct Case {
    const char* source;
    std::string script;
    std::string out;
  } cases[] = {
      {"click and OK", std::string(ROW_1) + OK, "result 1 active Deutschland code 18 user 0\n"},
      {"click and cancel", std::string(ROW_1) + CANCEL, "result 1 active Projekt A code 30 user 1\n"},
      {"two clicks, the last counts", std::string(ROW_1) + ROW_2 + OK, "result 1 active Projekt A code 30 user 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Sheet_Run run = Run("select", c.script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.trace.find("Define_Prop_Sheet 495 367 785 656 1 0 \xAENationale Anwendungsdokumente\xAF 16 1\n"),
              std::string::npos)
        << run.trace;
  }
}

// The editor gets the active name as one argument, blank and all, and the
// annex it adds can be chosen before the sheet is left.
TEST_F(Annex_Sheets_Test, EditorAddsAnAnnexListedAtOnce) {
  const Sheet_Run run = Run("select", std::string(EDITOR) + ROW_4 + OK);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.editor_argument, "1:Projekt A");
  EXPECT_EQ(run.out, "result 1 active Vom Editor code 33 user 1\n");
}

TEST_F(Annex_Sheets_Test, LongNameShownCutTheFullNameStaysTheKey) {
  const Sheet_Run run = Run("select", std::string(ROW_3) + OK, true);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, std::string("result 1 active ") + LONG_NAME + " code 31 user 1\n");
  // Every drawing of the row's name shows it cut, with "..." at its end.
  int drawn = 0;
  std::istringstream trace(run.trace);
  for (std::string line; std::getline(trace, line);) {
    if (line.rfind("pxText ", 0) != 0 || line.find("\xAE" "Ein sehr") == std::string::npos) continue;
    ++drawn;
    EXPECT_EQ(line.find(LONG_NAME), std::string::npos) << line;
    EXPECT_NE(line.find("...\xAF"), std::string::npos) << line;
  }
  EXPECT_GT(drawn, 0);
}

// The names come from the annex files: the rows and the warning name the
// list's escape byte 0xCE (╬) by its code and a control byte by its name,
// as every list, page and box names a name, never drawing them as they
// stand.  (A control byte is refused when the annex is read whole; its
// list entry is read by its head alone.)
TEST_F(Annex_Sheets_Test, NamesWithTheEscapeByteOrAControlByteAreShownNamed) {
  tree_.Write("DRAM/NADS/3.NAD", Annex_File(35, "\xCE" "BNachweis erbracht", 0));
  tree_.Write("DRAM/NADS/4.NAD", Annex_File(36, "Projekt\x01" "B\x1B", 0));
  const auto drawn = [](const std::string& trace) {
    std::string texts;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("pxText ", 0) == 0) texts += line + "\n";
    return texts;
  };
  const Sheet_Run run = Run("select", OK, true);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string rows = drawn(run.trace);
  EXPECT_NE(rows.find("\xAE<CE>BNachweis erbracht\xAF"), std::string::npos) << rows;
  EXPECT_NE(rows.find("\xAEProjekt<SOH>B<ESC>\xAF"), std::string::npos) << rows;
  EXPECT_EQ(rows.find_first_of(std::string("\xCE\x01\x1B", 3)), std::string::npos) << rows;

  const Sheet_Run warning = Run("warning_escape", "key enter\n", true);
  ASSERT_EQ(warning.exit_code, 0) << warning.err;
  const std::string texts = drawn(warning.trace);
  EXPECT_NE(texts.find("\xAE<CE>BNachweis fehlt\xAF"), std::string::npos) << texts;
  EXPECT_EQ(texts.find('\xCE'), std::string::npos) << texts;
}

// Code 18 ("Deutschland") is the tile of rows 342 to 360; without DATA no
// flag is drawn.
TEST_F(Annex_Sheets_Test, FlagsFromTheFlagPictureOnlyWithData) {
  const Sheet_Run run = Run("select", OK, true);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string flags = tree_.File("DATA") + "/NAD/EuroFlags.bmp";
  EXPECT_NE(run.trace.find("pxDrawPartialTransparentDIB \xAE" + flags + "\xAF 0 342 25 360 "), std::string::npos)
      << run.trace;
  EXPECT_NE(run.trace.find("pxDrawPartialTransparentDIB \xAE" + flags + "\xAF 0 361 25 379 "), std::string::npos);

  const Sheet_Run without = Run("select", OK, true, false);
  ASSERT_EQ(without.exit_code, 0) << without.err;
  EXPECT_EQ(without.trace.find("EuroFlags"), std::string::npos);
}

// With 14 annexes the list (192 pixels high, 367 of content) opens scrolled
// so that the active last row (top at y 330) is visible: scrolled by about
// 175, its row lies on the screen from about 582, where an unscrolled list
// shows row 6.  A click there keeps the last annex.
TEST_F(Annex_Sheets_Test, ListOpensScrolledToTheActiveRow) {
  for (int n = 3; n <= 12; ++n)
    tree_.Write("DRAM/NADS/" + std::to_string(n) + ".NAD", Annex_File(40 + n, "Anhang " + std::to_string(n), 0));
  const Sheet_Run run = Run("select_last", std::string("click 607 592\n") + OK);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "result 1 active Anhang 12 code 52 user 1\n");
}

TEST_F(Annex_Sheets_Test, DeletedAnnexWarnsWithBothNames) {
  const Sheet_Run run = Run("warning", "key enter\n", true);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "result 0 active Deutschland code 18 user 0\n");
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.trace.find("Define_Prop_Sheet 510 400 770 624 1 0 \xAEWarnung\xAF 16 1\n"), std::string::npos)
      << run.trace;
  EXPECT_NE(run.trace.find("\xAEGel\x94schtes NAD\xAF"), std::string::npos);
  EXPECT_NE(run.trace.find("\xAE" "Deutschland\xAF"), std::string::npos);
  EXPECT_EQ(run.trace.find("Nationale Anwendungsdokumente"), std::string::npos);
}

TEST_F(Annex_Sheets_Test, WarningButtonOpensTheSelection) {
  const Sheet_Run run = Run("warning", test_support::Joined({WARNING_BUTTON, ROW_2, OK}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "result 1 active Projekt A code 30 user 1\n");
  EXPECT_NE(run.trace.find("\xAENationale Anwendungsdokumente\xAF"), std::string::npos);
}

// In a batch run no one can be asked: the position keeps naming the annex
// that is gone, nothing is switched to "Deutschland" (the set holds the
// recommended values, code 19, and is not in force), and the run says so
// in one line when it starts.
TEST_F(Annex_Sheets_Test, BatchModeKeepsTheAnnexNotInForce) {
  const Sheet_Run run = Run("warning_batch", "");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "result 0 active Gel\x94schtes NAD code 19 user 0\nselection 0\n");
  EXPECT_EQ(run.err, "Das mit der Position verkn\x81pft" "e NAD \"Gel\x94schtes NAD\" ist nicht installiert: es ist "
                     "nicht unter den NAD im Verzeichnis " + tree_.File("DRAM") + "/NADS. Ohne dieses NAD wird die "
                     "Position nicht berechnet.\n");
  EXPECT_EQ(run.trace.find("Define_Prop_Sheet"), std::string::npos);
}

}  // namespace
