// Scripted runs of the view areas.  Each scenario of view_area_scenarios.cpp
// runs in a process of its own with the script given here; the expected
// lines follow from the rules of the view areas and the geometry the
// scenario sets up (see the head of view_area_scenarios.cpp), worked out by
// hand in the comments.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/png_dump.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Temporary_Directory;
using test_support::Write_File;

// A scenario run with its script, tracing the drawing calls too.
struct Scenario_Run : test_support::Scenario_Run {
  Scenario_Run(const std::string& scenario, const std::string& script)
      : test_support::Scenario_Run(VIEW_AREA_SCENARIOS, scenario, script.c_str(), {{"WKE_TRACE_DRAWING", "1"}}) {}
};

// The report line of the "fields" scenario.
std::string Fields(int changed, int tick, int choice, const char* length, const char* designation, int entry, int hot,
                   int button, int callbacks, int scroll_y) {
  return "events " + std::to_string(changed) + " tick " + std::to_string(tick) + " choice " + std::to_string(choice) +
         " length " + length + " fixed 9 far 2.5 designation \"" + designation + "\" entry " + std::to_string(entry) +
         " hot " + std::to_string(hot) + " button " + std::to_string(button) + " callbacks " +
         std::to_string(callbacks) + " scroll 0 " + std::to_string(scroll_y) + " cursor 0\n";
}

constexpr const char* OLD_NAME = "Lastfall 1          ";

TEST(ViewAreaEvents, ClicksChangeCheckBoxesAndRadioButtons) {
  // Check box at content (40, 30), on the screen (100, 110): its glyph from
  // x 80 to 92; (85, 105) toggles it; (79, 105), 21 pixels left of x, does
  // nothing.  Radio "zwei" at (200, 132): its glyph from x 180.
  const Scenario_Run run("fields", "click 85 105\nclick 79 105\nclick 185 128\nclick 410 370\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), Fields(1, 1, 1, "1.5", OLD_NAME, 0, 0, 0, 1, 0) + Fields(0, 1, 1, "1.5", OLD_NAME, 0, 0, 0, 1, 0) +
                           Fields(1, 1, 2, "1.5", OLD_NAME, 0, 0, 0, 1, 0) + "id 2\n");
}

TEST(ViewAreaEvents, KeyThatMovesOnEditsTheFollowingFieldsInTheirOrder) {
  // The number field (100, 160): "-2" and Enter; its callback makes it 0.
  // The read-only field at (260, 160) is skipped; the text field takes
  // "Wind"; the choice list (opened below its field: 5 rows fit) takes Down
  // and Enter; the field at content y 400 lies below the visible bottom
  // (339): 80 + 400 + 4 >= 339, so the area scrolls to 80 + 400 + 5 - 339 =
  // 146 before it opens; Escape there keeps 2.5 and ends the chain.
  const Scenario_Run run("fields",
                         "click 110 155\ntype \"-2\"\nkey enter\ntype \"Wind\"\nkey enter\nkey down enter\n"
                         "type \"7\"\nkey escape\nclick 410 370\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), Fields(1, 0, 1, "0", "Wind", 1, 0, 0, 2, 146) + "id 2\n");
}

TEST(ViewAreaEvents, HotSpotBitmapButtonReadOnlyFieldAndModifier) {
  // Hot spot (360, 100)-(400, 120): the hover sets cursor 18 and shows the
  // tooltip; the click stores 77.  Bitmap button (310, 240)-(346, 276):
  // pressed, dragged off and released still stores 3.  The read-only field
  // at (260, 160) takes no press; with Shift held the press on the check
  // box is ignored (the sheet offers the untaken press once more).
  const Scenario_Run run("fields",
                         "move 370 110\nmove 372 111\nsnapshot tip.png\nclick 380 115\n"
                         "move 320 250\ndown\nmove 420 300\nup\n"
                         "click 265 155\nmodifiers shift\nclick 85 105\nmodifiers none\nclick 410 370\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  const std::string unchanged = Fields(0, 0, 1, "1.5", OLD_NAME, 0, 77, 3, 0, 0);
  EXPECT_EQ(run.out(), Fields(1, 0, 1, "1.5", OLD_NAME, 0, 77, 0, 0, 0) + Fields(1, 0, 1, "1.5", OLD_NAME, 0, 77, 3, 0, 0) +
                           unchanged + unchanged + unchanged + "id 2\n");
  EXPECT_NE(run.trace().find("setMouseCursor 18\n"), std::string::npos);

  // The tooltip of two lines at the mouse (372, 111): box from (372, 131)
  // to the bottom 131 + 2 x 14 + 5 = 164, white inside a black outline.
  PNG_Image shot;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.file("tip.png").c_str(), &shot, &error), 0) << error;
  const auto pixel = [&](int x, int y) { return static_cast<int>(shot.pixels[y * shot.width + x]); };
  EXPECT_EQ(pixel(372, 131), 0x000000);
  EXPECT_EQ(pixel(372, 164), 0x000000);
  EXPECT_EQ(pixel(373, 133), 0xFFFFFF);
  EXPECT_EQ(pixel(400, 164), 0x000000);
  EXPECT_NE(pixel(400, 165), 0x000000);
}

TEST(ViewAreaEvents, PressOnAButtonUnderTheMouseIsNotLost) {
  // The mouse rests on the bitmap button (its hover look is shown) when the
  // button goes down: the hover ends and the press stores the value.
  const Scenario_Run run("fields", "move 320 250\nmove 322 252\ndown\nup\nclick 410 370\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), Fields(1, 0, 1, "1.5", OLD_NAME, 0, 0, 3, 0, 0) + "id 2\n");
}

TEST(ViewAreaEvents, BreakShortKeyEndsTheHoverWithoutTakingTheKey) {
  // With UseSheetBreakShortKey the hover loop wakes on Escape and leaves it
  // for the sheet, which ends with the cancel button (id 1).  Without the
  // switch the key does not end the hover; the sheet drops it and the click
  // on OK ends the dialog.
  const Scenario_Run on("fields", "user_string UseSheetBreakShortKey \"1\"\nmove 100 300\nkey escape\nclick 410 370\n");
  ASSERT_EQ(on.exit_code(), 0) << on.err();
  EXPECT_EQ(on.out(), Fields(0, 0, 1, "1.5", OLD_NAME, 0, 0, 0, 0, 0) + "id 1\n");
  const Scenario_Run off("fields", "move 100 300\nkey escape\nclick 410 370\n");
  ASSERT_EQ(off.exit_code(), 0) << off.err();
  EXPECT_EQ(off.out(), Fields(0, 0, 1, "1.5", OLD_NAME, 0, 0, 0, 0, 0) + "id 2\n");
}

TEST(ChoicePopup, MouseChoiceEscapeAndBorder) {
  // Field (100, 204): the list opens below, L = 93, T = 209; the mouse at
  // y 255 is over row (255 - 209 - 2) / 13 = 3; choosing with the mouse
  // answers 0, so the chain does not go on (the far field would scroll the
  // area).  Escape and a press on the border (the mouse is held inside the
  // list, so (0, 0) lands on its corner) keep the entry.
  const Scenario_Run run("fields",
                         "click 105 200\nclick 120 255\nclick 105 200\nkey escape\nclick 105 200\nclick 0 0\n"
                         "click 410 370\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), Fields(1, 0, 1, "1.5", OLD_NAME, 3, 0, 0, 1, 0) + Fields(1, 0, 1, "1.5", OLD_NAME, 3, 0, 0, 2, 0) +
                           Fields(1, 0, 1, "1.5", OLD_NAME, 3, 0, 0, 3, 0) + "id 2\n");
}

TEST(ChoicePopup, OpensAboveAFieldNearTheBottom) {
  // 768-pixel screen, field baseline Y = 668, five entries: H = 71 and
  // 71 < 768 - 668 - 30 = 70 fails, so the list opens above at T = Y - 84 =
  // 584 (B = 655), from L = 93 to R = 93 + 70 + 32 = 195.  Its top border is
  // dotted from x 93 (every other pixel set: x 191 is set), its rows on the
  // background (235, 255, 255); the open marker is a red disc at (181, 659)
  // - (191, 669), row 5 set from x 182 to 190.
  const Scenario_Run run("choice_at_bottom", "screen 1024 768\nclick 105 665\nsnapshot pop.png\nkey escape\nclick 15 743\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "events 1 entry 0\nid 2\n");
  PNG_Image shot;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.file("pop.png").c_str(), &shot, &error), 0) << error;
  const auto pixel = [&](int x, int y) { return static_cast<int>(shot.pixels[y * shot.width + x]); };
  EXPECT_EQ(pixel(191, 584), 0x000000);
  EXPECT_EQ(pixel(190, 584), 0xEBFFFF);
  EXPECT_EQ(pixel(190, 620), 0xEBFFFF);
  EXPECT_EQ(pixel(186, 664), 0xFF0000);
  EXPECT_EQ(pixel(190, 700), 0xFFFFFF);  // below the field: no list
}

TEST(TextEditor, KeysClipboardAndSpecialCharacters) {
  // The editor (70, 90)-(360, 280); a press inside starts the editing loop,
  // the press on OK ends it (and is then handled by the sheet).
  struct Case {
    const char* what;
    const char* scenario;
    const char* script;
    const char* text;
  } cases[] = {
      {"typed before the final line feed", "editor", "key ctrlend\ntype \"!\"\n", "Hallo Welt!\\n"},
      {"Ctrl+A and a character replace all but the final line feed", "editor", "key ctrla\ntype \"X\"\n", "X\\n"},
      {"Backspace at the start and Delete on the last character do nothing; Backspace removes the character "
       "before the caret",
       "editor", "key ctrlhome backspace ctrlend delete\nkey left backspace\n", "Hallo Wet\\n"},
      {"a paste stops at the maximum length (10)", "editor_full",
       "clipboard \"0123456789ABCDEF\"\nkey ctrlend ctrlv\n", "abc012345\\n"},
      {"no text: a single line feed, Delete does nothing", "editor_empty", "key delete\ntype \"Hi\"\n", "Hi\\n"},
      {"the right button's menu inserts a special character", "editor",
       "key ctrlend\nclick 200 200 right\nmenu 1\nspecial_char 132\n", "Hallo Welt\x84\\n"},
      {"dragging from left of the first character to beyond the line selects the line", "editor",
       "move 75 110\ndown\nmove 355 110\nup\ntype \"Z\"\n", "Z\\n"},
      {"a press moved 3 pixels selects nothing", "editor", "move 75 110\ndown\nmove 78 110\nup\ntype \"Z\"\n",
       "ZHallo Welt\\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Scenario_Run run(c.scenario, std::string("click 200 200\n") + c.script + "click 410 370\n");
    ASSERT_EQ(run.exit_code(), 0) << run.err();
    EXPECT_EQ(run.out(), std::string("events 0 \"") + c.text + "\"\nid 2\n");
  }
}

TEST(ViewAreas, TwentyAreasAtMostAndShortKeySettings) {
  const Scenario_Run run("many_areas", "user_string UseSheetJumpShortKey \"1\"\nuser_string UseSheetOkShortKey \"ja\"\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  std::string expected;
  for (int i = 0; i < 20; ++i) expected += "area " + std::to_string(i) + "\n";
  expected += "maximale Anzahl Scrollable_View_Areas erreicht\narea -1\narea 7\nshort keys 0 0 0 1\n";
  EXPECT_EQ(run.out(), expected);
}

}  // namespace
