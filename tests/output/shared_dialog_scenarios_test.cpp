// Scripted runs of the end dialog and the query dialog.  Each scenario of
// dialog_scenarios.cpp runs in a process of its own; the places of the
// dialogs' elements follow by hand from their layout rules on the default
// 1280 x 1024 screen (centre 640, 512), worked out in the comments.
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

Dialog_Run Run_Dialog(const std::string& scenario, const std::string& script) {
  const test_support::Scenario_Run run(SHARED_DIALOG_SCENARIOS, scenario, script.c_str(), {{"WKE_TRACE_DRAWING", "1"}});
  return {run.exit_code(), run.out(), run.err(), run.trace()};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// End dialog: content 280 - 40 = 240 x 70, sheet 260 x 155 centred on x 640
// and 77 above y 512: (510, 435)-(769, 589).  Cancel at (540, 561), OK at
// (719, 561) (the mouse put on its middle, (734, 572)); the view area at
// (520, 475): radio "beenden ohne zu speichern" at content (40, 56), its
// glyph (540, 521)-(551, 532).
TEST(EndDialog, ReturnsTheChoiceWithOkAndMinusOneWhenCancelled) {
  struct Case {
    const char* what;
    const char* script;
    const char* out;
  } cases[] = {
      {"OK keeps the preselected save, then discard is chosen", "click 725 570\nclick 545 526\nclick 725 570\n",
       "end 1\nend 0\n"},
      {"cancel gives -1 and the next dialog starts on save again", "click 545 526\nclick 550 570\nclick 725 570\n",
       "end -1\nend 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Dialog_Run run = Run_Dialog("end", c.script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(Contains(run.trace, "Define_Prop_Sheet 510 435 769 589 1 1 \xAE" "BEARBEITUNG BEENDEN\xAF 10 1\n"));
    EXPECT_TRUE(Contains(run.trace, "msStCu 734 572\n"));
  }
}

TEST(EndDialog, ReopensWhereTheUserDraggedIt) {
  // Dragged by its title from (600, 445) to (630, 465): cancelled at its new
  // place (cancel at 570, 581); the second dialog opens 30 to the right and
  // 20 lower.
  const Dialog_Run run = Run_Dialog("end", "move 600 445\ndown\nmove 630 465\nup\nclick 580 590\nclick 755 590\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "end -1\nend 1\n");
  EXPECT_TRUE(Contains(run.trace, "Define_Prop_Sheet 540 455 799 609 1 1"));
}

// Query dialog 300 x 100: sheet 320 x 185 centred: (480, 420)-(799, 604);
// cancel (72 x 22) at (510, 576), OK (30 x 22) at (749, 576), help at
// 639 - 11 = 628; the mouse goes to the middle of OK or of cancel.
TEST(QueryDialog, OkCancelCloseAndTheMousePlacement) {
  struct Case {
    const char* what;
    const char* scenario;
    const char* script;
    const char* out;
    const char* trace;
  } cases[] = {
      {"question: OK", "question", "click 755 585\n", "query 1\n", "msStCu 764 587\n"},
      {"question: cancel", "question", "click 515 585\n", "query 0\n", "Add_Help_to_PS 628 576 \xAE" "drucken\xAF"},
      {"question: Enter with the OK short key", "question", "user_string UseSheetOkShortKey \"1\"\nkey enter\n",
       "query 1\n", "Nachfrage"},
      {"question with the mouse on cancel", "question_cancel_first", "click 755 585\n", "query 1\n",
       "msStCu 546 587\n"},
      {"information: no OK button, closed with the close button", "information", "click 755 585\nclick 515 585\n",
       "query 0\n", "\xAEInfo\xAF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Dialog_Run run = Run_Dialog(c.scenario, c.script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(Contains(run.trace, c.trace));
    EXPECT_TRUE(Contains(run.trace, "Define_Prop_Sheet 480 420 799 604 1 1"));
  }
}

TEST(QueryDialog, GetsASliderOnAScreenLowerThanItsPage) {
  // 320 x 200: a page 150 high does not fit below 200 - 104, so it is
  // 200 - 105 = 95 high and min(300, 280) - 17 = 263 wide with a slider:
  // sheet 300 x 180 centred on (160, 100): (10, 10)-(309, 189), the view
  // area (20, 50)-(300, 145) less the slider's strip; ten lines of text
  // scroll, so the slider is active.  Cancel at (40, 161).
  const Dialog_Run run = Run_Dialog("tall_question", "screen 320 200\nclick 45 170\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "query 0\n");
  EXPECT_TRUE(Contains(run.trace, "Define_Prop_Sheet 10 10 309 189 1 1"));
  EXPECT_TRUE(Contains(run.trace, "Add_Scrollable_Area_to_PS 20 50 283 145 1 0 10 10 1 -> 4\n"));
  EXPECT_TRUE(Contains(run.trace, "Add_VSlider_to_Scrollable_Area 4 10 -> 5\n"));
  EXPECT_TRUE(Contains(run.trace, "Change_Activity_PS 5 1\n"));
}

}  // namespace
