// The print-control dialog "Ausdrucksteuerung" and its comment editor at a
// window: a person (xdotool, on the Xvfb server of
// tests/support/run_under_xvfb.sh) does what the scripts of
// print_dialog_scenarios_test.cpp do, and the dialog reports the same
// settings as the scripted run of the same lines.  The places of the items
// are worked out in that test.
#include <gtest/gtest.h>

#include <string>

#include "support/display_session.h"
#include "support/test_support.h"

namespace {

using namespace display_session;

class Print_Dialog_At_A_Window : public ::testing::Test {
 protected:
  void SetUp() override { Check_Display_At_Hand(); }
};

TEST_F(Print_Dialog_At_A_Window, PersonAndScriptGetTheSameSettings) {
  struct Case {
    const char* source;
    const char* edition;
    const char* script;
  } cases[] = {
      {"ausführlich, then cancel: the page changed the record at once", "160",
       "click 505 495\nclick 474 785\nclick 474 785\n"},
      {"fatigue: the governing notch point and a tolerance typed with the comma", "162",
       "click 505 549\nclick 660 647\ntype \"3,5\"\nkey enter\nclick 790 785\nclick 474 785\n"},
      {"remarks typed in the comment editor, a combination number and the tolerance, OK", "160",
       "click 510 305\nclick 600 500\ntype \"Bitte beachten: Schnee\"\nclick 900 370\nclick 525 585\n"
       "click 735 585\ntype \"5\"\nkey enter\ntype \"12\"\nkey enter\nclick 505 495\nclick 790 785\n"
       "click 474 785\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const test_support::Scenario_Run scripted(OUTPUT_DIALOG_SCENARIOS, "print_control", c.script,
                                              {{"WKE_APPLICATION_NUMBER", c.edition}});
    ASSERT_EQ(scripted.exit_code(), 0) << scripted.err();
    Background_Scenario person(OUTPUT_DIALOG_SCENARIOS, "print_control", {{"WKE_APPLICATION_NUMBER", c.edition}});
    const std::string window = Program_Window();
    ASSERT_FALSE(window.empty()) << person.State();
    Play_As_Person(window, c.script);
    EXPECT_EQ(person.Exit_Status(), 0) << person.State();
    EXPECT_EQ(person.Out(), scripted.out());
    EXPECT_TRUE(Contains(person.Trace(), "input from the window\n"));
  }
}

}  // namespace

int main(int argc, char** argv) { return display_session::Run_Display_Tests(argc, argv); }
