// Scripted runs of the print-control dialog "Ausdrucksteuerung" and of the
// comment editor.  Each scenario of dialog_scenarios.cpp runs in a process of
// its own; the places of the items follow by hand from the dialogs' layout
// on the default 1280 x 1024 screen (centre 640, 512), worked out in the
// comments.
//
// Print control: sheet (455, 220)-(824, 804); cancel at (469, 775), OK at
// (784, 775); its view area from (465, 262), so a content point (x, y) is on
// the screen at (465 + x, 262 + y).  A radio button or check box at content
// (55, y) has its glyph from x 500 to 511 (or 512) and from 262 + y - 10.
//
// Comment editor: sheet (340, 312)-(939, 711), its view area (345, 346)-
// (934, 706), 589 x 360: the editor (350, 406)-(929, 701); the buttons
// "abbrechen", "Hilfe" and "bestätigen" at x 814, 854 and 894, y 361, each
// 36 x 36.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Temporary_Directory;
using test_support::Write_File;

struct Dialog_Run {
  int exit_code = -1;
  std::string out, err, trace;
};

Dialog_Run Run_Dialog(const std::string& scenario, const std::string& script, const char* edition = "160") {
  const test_support::Scenario_Run run(OUTPUT_DIALOG_SCENARIOS, scenario, script.c_str(), {{"WKE_APPLICATION_NUMBER", edition}});
  return {run.exit_code(), run.out(), run.err(), run.trace()};
}

// The report of the settings after a dialog, for the fields the tests
// change; the others keep the defaults of the edition.
std::string Settings(int detail, int combination, const char* tolerance, const char* remarks, int lines) {
  return "graphic 1 scale 0 input 1 factors 1 extra 0 annex 0 regulations 1 detail " + std::to_string(detail) +
         " combination " + std::to_string(combination) +
         " intermediate 1 sketches 1 numbering 0 tolerance " + tolerance + " remarks \"" + remarks + "\" lines " +
         std::to_string(lines) + "\n";
}

TEST(PrintControlDialog, DetailLevelRemarksAndCombinationSavedWithOk) {
  // "Vorbemerkungen" (action button at content (55, 47), its hot spot from
  // x 35) opens the comment editor; the text typed into its editor goes
  // before the buffer's line feed; "bestätigen" takes it (23 characters,
  // one line).  "Lastkombination detailliert: Nr." (75, 328) shows the number
  // field (265, 328) = (730, 590): 5 and Enter move on to the tolerance
  // (190, 462), where 12 becomes 10.  "ausführlich" (55, 238).  OK.  The
  // second dialog, its own state set back, takes combination -5 as mode 2
  // with number 5; cancel.
  const Dialog_Run run = Run_Dialog("print_control",
                                    "click 510 305\nclick 600 500\ntype \"Bitte beachten: Schnee\"\nclick 900 370\n"
                                    "click 525 585\nclick 735 585\ntype \"5\"\nkey enter\ntype \"12\"\nkey enter\n"
                                    "click 505 495\nclick 790 785\nclick 474 785\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string saved = Settings(2, -5, "10", "Bitte beachten: Schnee\\n", 1);
  EXPECT_EQ(run.out, saved + "mode 2 number 5\n" + saved);
  EXPECT_NE(run.trace.find("Define_Prop_Sheet 455 220 824 804 1 1 \xAE" "Ausdrucksteuerung\xAF 10 1\n"),
            std::string::npos);
}

TEST(PrintControlDialog, CancelEndsLikeOkAndKeepsTheChangesMadeBeforeIt) {
  // "ausführlich" chosen, then cancel: the page changed the record at once.
  const Dialog_Run run = Run_Dialog("print_control", "click 505 495\nclick 474 785\nclick 474 785\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string kept = Settings(2, 1, "0", "", 0);
  EXPECT_EQ(run.out, kept + "mode 1 number 1\n" + kept);
}

TEST(PrintControlDialog, FatigueEditionOffersTheGoverningNotchPoint) {
  // 162: standard by default; "maßgebender Kerbpunkt" at (55, 292) = (520,
  // 554); no detailed rows, so the tolerance field is at (190, 297 + 93) =
  // (655, 652); "3,5" is read with the comma.
  const Dialog_Run run = Run_Dialog("print_control",
                                    "click 505 549\nclick 660 647\ntype \"3,5\"\nkey enter\nclick 790 785\n"
                                    "click 474 785\n",
                                    "162");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string saved = Settings(4, 1, "3.5", "", 0);
  EXPECT_EQ(run.out, saved + "mode 1 number 1\n" + saved);
}

TEST(PrintControlDialog, RemarksOfFourCharactersOrFewerAreDropped) {
  // "ok" and the buffer's line feed: 3 characters.
  const Dialog_Run run = Run_Dialog("print_control",
                                    "click 510 305\nclick 600 500\ntype \"ok\"\nclick 900 370\nclick 790 785\n"
                                    "click 474 785\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string saved = Settings(3, 1, "0", "", 0);
  EXPECT_EQ(run.out, saved + "mode 1 number 1\n" + saved);
}

TEST(CommentEditor, EscapeAndCancelGiveTheTextBackConfirmGivesTheEdit) {
  struct Case {
    const char* what;
    const char* script;
    const char* out;
  } cases[] = {
      {"Escape", "key escape\n", "\"Alte Bemerkung\\n\"\n"},
      {"abbrechen", "click 820 370\n", "\"Alte Bemerkung\\n\"\n"},
      {"everything but the final line feed deleted, help shown, bestätigen",
       "click 600 500\nkey ctrla delete\nclick 860 370\nclick 900 370\n", "\"\\n\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Dialog_Run run = Run_Dialog("comment", c.script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
  const Dialog_Run help = Run_Dialog("comment", cases[2].script);
  EXPECT_NE(help.trace.find("\xAEUSER_COMMENT\xAF\n"), std::string::npos);
  EXPECT_NE(help.trace.find("Define_Prop_Sheet 340 312 939 711 1 0 \xAEVorbemerkungen\xAF 10 1\n"), std::string::npos);
}

}  // namespace
