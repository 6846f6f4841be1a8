// Scripted runs of the property sheets, the in-place editors and the input
// model.  Each scenario of platform_scenarios.cpp runs in a process of its
// own with the script given here; the expected lines follow from the
// documented behaviour of the stand-in (prop_sheets.h, short_edit.h,
// wke_input.h, wke_script.h) and the geometry the scenario sets up, worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/png_dump.h"
#include "platform/wke_script.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Temporary_Directory;
using test_support::Write_File;

// A scenario run with its script (no WKE_SCRIPT when script is null).
struct Scenario_Run : test_support::Scenario_Run {
  Scenario_Run(const std::string& scenario, const char* script)
      : test_support::Scenario_Run(PLATFORM_SCENARIOS, scenario, script) {}
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SheetScenario, TextFieldTypedAndOkPressed) {
  // Field at (112, 159), 45 characters; cancel at (112, 195); OK at (494,
  // 195), 30 x 22.  The typed text replaces the old one (all selected at the
  // start); the press on OK ends the edit (id 14) and is then handled by the
  // next Edit_Prop_Sheet (id 16).
  const Scenario_Run run("text_dialog",
                         "click 150 165\n"
                         "type \"/daten/lasten.txt\"\n"
                         "click 500 205\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "id 14\ntext /daten/lasten.txt\nid 16\n");
  EXPECT_TRUE(Contains(run.trace(), "Edit_Prop_Sheet -> 14\n"));
}

TEST(SheetScenario, EscapeKeepsTheOldTextAndCancelEnds) {
  const Scenario_Run run("text_dialog",
                         "click 150 165\n"
                         "type \"weg\"\n"
                         "key escape\n"
                         "click 120 205\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "id 14\ntext alter Name\nid 15\n");
}

TEST(SheetScenario, ShortKeysActOnlyWhereEnabled) {
  // Escape and F1 are dropped (their settings are off), Enter acts on the OK
  // button (UseSheetOkShortKey 1); after Set_Windows_Break_Button(7) Escape
  // gives 7; the passive button at (160, 230) does not react; the help
  // button (240, 260) shows its topic.
  const Scenario_Run run("short_keys",
                         "user_string UseSheetOkShortKey \"1\"\n"
                         "key escape f1 enter\n"
                         "key escape\n"
                         "click 165 235\n"
                         "click 245 265\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "id 2\nid 7\nid 32766\n");
  EXPECT_TRUE(Contains(run.trace(), "Helpview \xAE\xAF \xAEhilfe_thema\xAF\n"));
}

TEST(SheetScenario, ScriptEndingInAHoverWaitEndsTheRun) {
  // The move into the area fires it; the hover loop ends when the stand-in
  // lets the mouse leave; the next wait ends the run.
  const Scenario_Run run("hover_end",
                         "move 100 100\n"
                         "move 120 110\n");
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_ENDED);
  EXPECT_EQ(run.out(), "id 20 at 100 100\nhover ended at -1 -1\n");
  EXPECT_EQ(run.err(),
            "WKE: the interaction script has ended while the program waits for input (Edit_Prop_Sheet)\n");
}

TEST(SheetScenario, RegisterTabsWheelAndSlider) {
  // Area (40, 90)-(363, 260): visible height 170, content 600, so the scroll
  // position runs from 0 to 430.  Wheel: 4 steps of 10 pixels a notch, two
  // notches towards the user give 40 and 80.  Slider strip x 364..380: up
  // arrow y 90..106 scrolls back 0.1 x 170 = 17 (63); the track runs from
  // 107 to 243, the thumb 137 x 170 / 600 = 38 pixels long at 107 + 99 x 63
  // / 430 = 121, so y 200 is below it: a page down, 63 + 170 = 233; the down
  // arrow (y 244..260) adds 17: 250.
  const Scenario_Run run("register_scroll",
                         "click 140 65\n"
                         "move 200 150\n"
                         "wheel -2\n"
                         "click 200 150\n"
                         "click 370 95\n"
                         "click 370 200\n"
                         "click 370 255\n"
                         "click 380 295\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  const std::string paint = " 40 90 363 260 Seite\n";
  EXPECT_EQ(run.out(), "paint 0 0" + paint + "id 10002 scroll 0 0\npaint 0 40" + paint + "paint 0 80" + paint +
                           "id 100 scroll 0 80\npaint 0 63" + paint + "paint 0 233" + paint + "paint 0 250" +
                           paint + "id 8 scroll 0 250\n");
  EXPECT_TRUE(Contains(run.trace(), "skipped: a paint runs"));
}

// The register dialog after two wheel notches, compared pixel for pixel
// with tests/data/platform/register_dialog.png.  The picture was drawn by the
// stand-in and checked by eye; key pixels whose places follow by hand from
// the geometry (prop_sheet_model.h, sheet_drawing.cpp) are checked as well,
// so that a picture made again from a broken drawer cannot pass unnoticed.
// When the pictures differ the snapshot is kept as register_dialog_actual.png
// in the test's working directory.
TEST(SheetScenario, RegisterDialogSnapshotMatchesTheGoldenPicture) {
  const Scenario_Run run("register_scroll",
                         "screen 640 400\n"
                         "click 140 65\n"
                         "move 200 150\n"
                         "wheel -2\n"
                         "snapshot register.png\n"
                         "click 380 295\n");
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  PNG_Image shot, golden;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.file("register.png").c_str(), &shot, &error), 0) << error;
  ASSERT_EQ(Read_PNG_File(EC3_TEST_DATA "/platform/register_dialog.png", &golden, &error), 0) << error;
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 400);
  const auto pixel = [&](int x, int y) { return static_cast<int>(shot.pixels[y * shot.width + x]); };
  constexpr int TITLE = 0x0A246A, FACE = 0xD4D0C8, WHITE = 0xFFFFFF, BLACK = 0x000000, RULE = 0x0000FF,
                PAGE = 0xFFFBF0, TRACK = 0xE8E6E2;
  struct Key_Pixel {
    const char* what;
    int x, y, rgb;
  } keys[] = {
      {"title bar of the sheet (20, 20): x1 + 3 .. x2 - 3, y1 + 3 .. y1 + 21", 30, 25, TITLE},
      {"sheet face below the title", 25, 45, FACE},
      {"OK button (370, 285) 30 x 22: raised, white top left", 370, 285, WHITE},
      {"OK button: black bottom right (399, 306)", 399, 306, BLACK},
      {"rule of content y 120 at 90 + 120 - 80 = 130", 200, 130, RULE},
      {"area background under the rule", 200, 131, PAGE},
      {"thumb from 107 + (137 - 38) x 80 / 430 = 125: white top", 372, 125, WHITE},
      {"track above the thumb", 372, 124, TRACK},
      {"thumb 38 pixels long: black bottom at 162", 372, 162, BLACK},
      {"tab Eins (34 .. 104) closed: white bottom line at 79", 70, 79, WHITE},
      {"tab Zwei (105 .. 175) selected: open bottom", 140, 79, FACE},
  };
  for (const Key_Pixel& k : keys) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(pixel(k.x, k.y), k.rgb);
  }
  if (shot.pixels != golden.pixels) {
    std::filesystem::copy_file(run.file("register.png"), "register_dialog_actual.png",
                               std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "snapshot differs from the golden picture; see register_dialog_actual.png";
  }
}

// Every caption stands whole in its tab: no ink within 3 pixels of a
// tab's sides (rows 8 to 54 of the tabs from y 6, 50 high), ink in its
// middle.  "Lasteinleitung" is 78 pixels wide in the label font and gets
// the small font; "Lasten GZT" (66) takes two lines, ink above and below
// the tab's middle (y 31).
TEST(SheetScenario, RegisterCaptionsStandWholeInTheirTabs) {
  const Scenario_Run run("tab_labels", "screen 320 200\nsnapshot tabs.png\n");
  ASSERT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_ENDED) << run.err();
  PNG_Image shot;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.file("tabs.png").c_str(), &shot, &error), 0) << error;
  const auto ink = [&](int x1, int x2, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (shot.pixels[y * shot.width + x] == 0x000000) return true;
    return false;
  };
  const char* captions[] = {"System", "Lasteinleitung", "Lasten GZT", "Kerbfaelle"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(captions[i]);
    const int x1 = 4 + 71 * i, x2 = x1 + 70;
    EXPECT_FALSE(ink(x1 + 1, x1 + 3, 8, 54));
    EXPECT_FALSE(ink(x2 - 3, x2 - 1, 8, 54));
    EXPECT_TRUE(ink(x1 + 4, x2 - 4, 8, 54));
  }
  EXPECT_TRUE(ink(146 + 4, 216 - 4, 8, 29));
  EXPECT_TRUE(ink(146 + 4, 216 - 4, 33, 54));
}

TEST(SheetScenario, SheetDraggedByItsTitle) {
  // Dragged from (150, 110) to (180, 130): displacement 30, 20; the OK button
  // defined at (250, 170) is then at (280, 190).
  const Scenario_Run run("drag",
                         "move 150 110\n"
                         "down\n"
                         "move 180 130\n"
                         "up\n"
                         "click 290 200\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "id 2\ndisplacement 30 20\n");
}

TEST(SheetScenario, InPlaceEditsOfANumberAndAText) {
  const Scenario_Run run("number_edit",
                         "type \"1,5\"\n"
                         "key enter\n"
                         "type \"abc\"\n"
                         "key enter\n"
                         "type \"7\"\n"
                         "key up\n"
                         "type \"9\"\n"
                         "key escape\n"
                         "type \"Lk 2\"\n"
                         "key down\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "result 1 key 13 value 1.5\n"
            "result 1 key 13 value 1.5\n"
            "result 0 key 328 value 7\n"
            "result 0 key 27 value 7\n"
            "result 0 key 336 text [Lk 2]\n");
}

// A number field holding 6.04 shows "6.0": left with that text, by any key
// that ends the edit or a press beside it, it keeps 6.04 to the last bit
// (it once read its own text back and held 6.0); "6.0" typed over it is
// the same text and keeps it too; only a changed text is read and taken,
// and a zero typed with a minus sign is taken as 0.  A value whose text
// the editor cuts (1e40, whose first 32 digits once read as 1e31) stays.
TEST(SheetScenario, ANumberLeftWithTheTextItShowedKeepsItsValue) {
  const Scenario_Run run("held_number_edit",
                         "key enter\n"
                         "key tab\n"
                         "key up\n"
                         "key down\n"
                         "click 400 300\n"
                         "key escape\n"
                         "type \"6.0\"\nkey enter\n"
                         "type \"6.00\"\nkey enter\n"
                         "type \"-0\"\nkey enter\n"
                         "type \"-0,0\"\nkey enter\n"
                         "key enter\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "result 1 key 13 kept 1 value 6.04\n"
            "result 1 key 9 kept 1 value 6.04\n"
            "result 0 key 328 kept 1 value 6.04\n"
            "result 0 key 336 kept 1 value 6.04\n"
            "result 0 key 0 kept 1 value 6.04\n"
            "result 0 key 27 kept 1 value 6.04\n"
            "result 1 key 13 kept 1 value 6.04\n"
            "result 1 key 13 kept 0 value 6\n"
            "result 1 key 13 kept 0 value 0\n"
            "result 1 key 13 kept 0 value 0\n"
            "result 1 key 13 kept 1 value 1e+40\n");
}

TEST(SheetScenario, WithoutScriptAndGraphicsNothingBlocks) {
  const Scenario_Run run("no_script", nullptr);
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_ENDED);
  EXPECT_EQ(run.out(), "answer 0\nclock 100000000\nbits 0x20 at -1 -1\n");
  EXPECT_EQ(run.err(),
            "Frage?\nWKE: the interaction script has ended while the program waits for input (GetWKEMessage)\n");
  EXPECT_LT(run.seconds(), 30.0);  // the 100000-second sleep is virtual
}

TEST(SheetScenario, VirtualClockSleepsAndTimers) {
  // move at 10, down at 20; the release 350 ms later at 380 happens in the
  // fourth 100-ms sleep (clock 420), which also takes the next move from the
  // script: 450 ms after the release, at 840.  Timer ticks every 100 ms from
  // 420 come at 520, 620, 720, 820 before it.  With the record's own timer of
  // 50 ms the tick at 890 comes before the move at 840 + 120 + 10 = 970.
  const Scenario_Run run("clock",
                         "move 10 10\n"
                         "down\n"
                         "wait 350\n"
                         "up\n"
                         "wait 450\n"
                         "move 20 20\n"
                         "wait 120\n"
                         "move 30 30\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "down at 20\n"
            "released after 4 sleeps, clock 420\n"
            "ticks 4, then 0x20 at 840, 20 20\n"
            "own timer 0x40000000 at 890\n");
}

TEST(SheetScenario, InputDuringSleepsPretendedClicksAndPressesAfterEdits) {
  // The click and the key happen during the 300-ms sleep: the button is up
  // again, the key not yet in the buffer (its message was not taken); the
  // sheet still gets the click.  The pretended click is undone at once.  The
  // press that ends the edit is handled at its own place (the OK button),
  // not where the program put M_XPOS, M_YPOS.
  const Scenario_Run run("busy",
                         "click 510 410\n"
                         "type \"a\"\n"
                         "wait 1000\n"
                         "type \"x\"\n"
                         "click 520 410\n");
  EXPECT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(),
            "after the sleep: key -1, left 0\n"
            "id 2\n"
            "key 97\n"
            "pretended click undone: left 0 at 510 410\n"
            "edit 0 key 0 text x\n"
            "id 2\n");
}

constexpr const char* dialog_script =
    "user_string UseSheetBreakShortKey \"1\"\n"
    "choose_file \"lasten.txt\"\n"
    "choose_file \"sub\\\\a.txt\"\n"
    "choose_file cancel\n"
    "choose_file \"a-name-too-long.txt\"\n"
    "menu 1\n"
    "special_char \"\\xE1\"\n"
    "clipboard \"Kopie der Werte\"\n"
    "answer ok\n"
    "expect_message \"Eingabedaten\"\n"
    "answer yes\n"
    "expect_message \"Speichern?\"\n";

TEST(SheetScenario, DialogsAnsweredFromTheScript) {
  // "C:\\" stands for the current directory; a relative choice is joined to
  // the start directory; a path of 12 characters or more is refused by a
  // request whose buffer holds 12.  The second question meets the move: the
  // script says nothing for it, so it is answered no.  The script's last
  // line is an answer where the program waits for input: the run ends as a
  // mismatch.
  const std::string script = test_support::Joined({dialog_script, "move 1 1\nanswer yes\n"});
  const Scenario_Run run("dialogs", script.c_str());
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_MISMATCH);
  EXPECT_EQ(run.out(), "file 0 " + run.file("lasten.txt") +
                           "\n"
                           "file 0 /daten/lasten/sub/a.txt\n"
                           "file 1\n"
                           "file 1\n"
                           "menu function called\n"
                           "menu 0\n"
                           "character 225\n"
                           "clipboard 4 Kopi\n"
                           "clipboard 12 eigener Text\n"
                           "setting 1 1\n"
                           "setting 0 -\n"
                           "yes 1\n"
                           "yes 0\n");
  EXPECT_EQ(run.err(),
            "WKE: script line 14: \xAE" "answer\xAF answers a dialog, but the program waits for input "
            "(GetWKEMessage)\n");
  EXPECT_TRUE(Contains(run.trace(), "Helpview \xAE/privat/QLMB_160.HLP\xAF \xAEstrix_register1\xAF\n"));
  EXPECT_TRUE(Contains(run.trace(), "Draw_Message \xAELesefehler\xAF\n"));
}

TEST(SheetScenario, ExpectedMessageNotShownEndsTheRun) {
  std::string script = dialog_script;
  script.replace(script.find("Eingabedaten"), 12, "Rechenfehler");
  const Scenario_Run run("dialogs", script.c_str());
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_MISMATCH);
  EXPECT_EQ(run.err(), "WKE: script line 10: no message box showed \xAERechenfehler\xAF\n");
}

TEST(SheetScenario, ExpectationLeftAtTheEndOfTheRunIsChecked) {
  // The program ends normally before reaching the last line; the check runs
  // when it ends and turns the exit status into a mismatch.
  const Scenario_Run run("number_edit",
                         "type \"1\"\nkey enter\ntype \"2\"\nkey enter\ntype \"3\"\nkey enter\n"
                         "type \"4\"\nkey enter\ntype \"x\"\nkey enter\n"
                         "expect_message \"nie gezeigt\"\n");
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_MISMATCH);
  EXPECT_EQ(run.err(), "WKE: script line 11: no message box showed \xAEnie gezeigt\xAF\n");
}

TEST(SheetScenario, AnswerOfAnotherKindEndsTheRun) {
  const Scenario_Run run("dialogs", "menu 1\n");
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_MISMATCH);
  EXPECT_EQ(run.err(),
            "WKE: script line 1: the script gives \xAEmenu\xAF, but the program shows the file chooser "
            "\xAE" "Dateiname\xAF\n");
}

TEST(SheetScenario, UnreadableScriptEndsTheRun) {
  const Scenario_Run run("number_edit", "type \"1,5\"\nklick 3 4\n");
  EXPECT_EQ(run.exit_code(), WKE_EXIT_SCRIPT_ERROR);
  EXPECT_TRUE(Contains(run.err(), ", line 2: unknown command \xAEklick\xAF\n"));
}

}  // namespace
