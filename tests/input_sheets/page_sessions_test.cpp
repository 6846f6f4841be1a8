// Scripted sessions of the plate-buckling page and the profile panel
// through the page host with the program's unit switch (page_scenarios.cpp):
// the user clicks, types, picks and saves; the tests read the saved position
// back with the program's reader, the item dump and the screen.
//
// Places on the screen follow by hand from the page layouts (a content
// point (x, y) is at (9 + x, 55 + y); a field is clicked 10 right of its x
// and 4 above its baseline, a check box or radio button 14 left of its x
// and 4 above its baseline):
//   - buckling page at x 20, y 30: fields at x 280 (screen 299); rows of
//     the default girder with shear lag and transverse load: L_e at y 387,
//     F_z,Ed 501, s_s 523, a_R 553; the radio "Beulwerte mit Werkzeug" at
//     (60, 324); with a given alpha_cr of a box girder the rows from y 396
//     (web, top flange, bottom flange, 22 apart); the single panel's
//     combination rows at y 612, 634, 656, 678 with the check boxes at
//     x 60 and the sigma_Ed,o fields at x 65; (700, 650) is an empty spot
//     (the single panel's session has a screen 800 high, the others 760).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "input_sheets/session_checks.h"
#include "platform/png_dump.h"
#include "position/position_record.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::Environment;
using input_sheet_test::Expect_Golden;
using test_support::Read_File;
using test_support::Scenario_Run;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Session {
  Scenario_Run run;
  std::string items() const { return Read_File(run.file("items.txt")); }
  Position_Record record() const {
    Position_Record record;
    EXPECT_TRUE(input_sheet_test::Read_Saved_Position(run.file("B001_01.INP"), &record));
    return record;
  }
};

Session Run_Session(const char* scenario, const std::string& script, std::map<std::string, std::string> extra = {},
                    int screen_height = 760) {
  return Session{Scenario_Run(PAGE_SCENARIOS, scenario,
                              ("screen 1100 " + std::to_string(screen_height) + "\n" + script).c_str(),
                              Environment(extra))};
}

constexpr const char* EMPTY_SPOT = "click 709 705\n";

// Types the text into the field whose content point is (x, y), then clicks
// the empty spot.
std::string Type_Into(int x, int y, const char* text) {
  return "click " + std::to_string(9 + x + 10) + " " + std::to_string(55 + y - 4) + "\ntype \"" + text + "\"\n" +
         EMPTY_SPOT;
}

// Clicks the check box or radio button whose content point is (x, y).
std::string Tick(int x, int y) {
  return "click " + std::to_string(9 + x - 14) + " " + std::to_string(55 + y - 4) + "\n";
}

// ---------------------------------------------------------------------------
// Buckling page

// Typed in page units, saved in N and mm once; a negative load becomes its
// magnitude, a negative length 0; a second single load 120 cm away turns
// the picture into the one with two loads.
TEST(Buckling_Session, TypedLoadAndLengthsAreSavedInNewtonsAndMillimetres) {
  const Session s = Run_Session("buckling",
                                Type_Into(280, 501, "-150") + Type_Into(280, 553, "120") +
                                    Type_Into(280, 387, "250") + "snapshot page.png\n" + Type_Into(280, 523, "-5"),
                                {{"SHEAR_LAG", "1"}, {"TRANSVERSE", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.F_GZG, 150000.0);
  EXPECT_EQ(r.a_R, 1200.0);
  EXPECT_EQ(r.buckling.shear_lag_length, 2500.0);
  EXPECT_GE(r.s_s, 0.0);
  EXPECT_TRUE(Contains(s.items(), "bitmap 385 463 \"querlast_ss_2o.bmp (475,553)\""));
  EXPECT_TRUE(Contains(s.items(), "float_field 280 501 \" 150.00\""));
  Expect_Golden(s.run, "page.png", "buckling_page_shear_lag_transverse_load.png");
}

TEST(Buckling_Session, TheEigenvalueToolIsKeptForReducedStressesOnly) {
  const struct {
    const char* source;
    const char* method;
    const char* saved_source;
    bool suppress_box;
  } cases[] = {{"effective area", "1", "source 0\n", false}, {"reduced stresses", "2", "source 1\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("buckling", Tick(60, 324) + EMPTY_SPOT, {{"METHOD", c.method}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    EXPECT_TRUE(Contains(s.run.out(), c.saved_source)) << s.run.out();
    EXPECT_EQ(Contains(s.items(), "lokales Beulen"), c.suppress_box);
  }
}

TEST(Buckling_Session, TheTopFlangesAmplificationFactorOfABoxGirder) {
  const Session s = Run_Session("buckling", Type_Into(280, 418, "1.85"), {{"BOX", "1"}, {"SOURCE", "2"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.items(), "text 60 418 \"Flansch oben:\""));
  const Position_Record r = s.record();
  EXPECT_EQ(r.buckling.alpha_cr[0], 0.0);
  EXPECT_EQ(r.buckling.alpha_cr[1], 1.85);
  EXPECT_EQ(r.buckling.alpha_cr[2], 0.0);
}

// Stored: 0.005 in the first combination (off), the second and the fourth
// filled, the third empty.  The user ticks the first and types 55, switches
// the second off and the third on.
TEST(Buckling_Session, StressCombinationsAreEditedSwitchedOffAndOn) {
  const Session s = Run_Session(
      "buckling",
      "snapshot start.png\n" + Tick(60, 612) + Tick(60, 634) + Tick(60, 656) + EMPTY_SPOT + Type_Into(65, 612, "55"),
      {{"SINGLE_PANEL", "1"},
       {"METHOD", "2"},
       {"COMBINATIONS", "1"},
       {"TRANSVERSE", "1"},
       {"STRESSES", "0.005 0 0 0;120 -80 35 0;0 0 0 0;100 100 0 40"},
       {"ONLINE", "1"},
       {"U", "0.874"}},
      800);
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const std::string items = s.items();
  EXPECT_TRUE(Contains(items, "check_box 60 612 \"  =1\" 0,0,0 1\nfloat_field 65 612 \"   55.0\" 0,0,0 1\n")) << items;
  EXPECT_TRUE(Contains(items, "check_box 60 634 \"  =0\" 0,0,0 1\nfloat_field 65 634 \"  120.0\" 192,192,192 0\n"));
  // Switched on without values: it stays on.
  EXPECT_TRUE(Contains(items, "check_box 60 656 \"  =1\" 0,0,0 1\nfloat_field 65 656 \"    0.0\" 0,0,0 1\n"));
  const Position_Record r = s.record();
  const auto& stresses = r.buckling.combination_stresses;
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][0], 55.0);
  for (const auto& component : stresses) {
    EXPECT_EQ(component[1], 0.0);  // switched off: its values are gone
    EXPECT_EQ(component[2], 0.0);
  }
  EXPECT_EQ(stresses[STRESS_SIGMA_X_TOP][3], 100.0);
  EXPECT_EQ(stresses[STRESS_SIGMA_Z][3], 40.0);
  Expect_Golden(s.run, "start.png", "buckling_page_single_panel.png");
}

}  // namespace
