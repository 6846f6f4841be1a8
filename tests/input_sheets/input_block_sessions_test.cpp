// Scripted sessions of the material, safety-factor and fastener blocks
// through the page host: the user clicks, types, picks and saves; the tests
// read the saved position file back with the program's reader, the item
// dump and the screen.  Each scenario of input_block_scenarios.cpp runs in
// a process of its own.
//
// Places on the screen follow by hand from the block layouts (a content
// point (x, y) of the page is at (9 + x, 55 + y); a field is clicked 10
// right of its x and 4 above its baseline):
//   - general page: the grade list (100, 30) at (119, 81), "Vorgabe"'s box
//     left of its label (262, 30) at (258, 80), the identifier's field
//     (100, 52) at (119, 103), the value fields at x 200 from y 74 at (219,
//     125 + 22 k); "genormt)"'s box (657, 30) at (652, 80), gamma_M1's
//     field (905, 74) at (924, 125); (600, 350) is an empty spot;
//   - fastener page: the class list (155, 52) at (174, 103), the dimension
//     fields at x 260 from y 52 at (279, 103 + 22 k), the strength fields
//     (200, 74) at (219, 125); (700, 300) is an empty spot;
//   - an open pop-up list of a field whose baseline is at screen y Y has
//     its row k's baseline at Y + 18 + 13 k, its text from screen x 104
//     (grades) or 159 (classes).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "input_sheets/session_checks.h"
#include "materials/fastener_catalogue.h"
#include "platform/png_dump.h"
#include "position/position_record.h"
#include "support/test_support.h"

namespace {

using input_sheet_test::Environment;
using input_sheet_test::Expect_Golden;
using input_sheet_test::Pixel;
using test_support::Read_File;
using test_support::Scenario_Run;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Session = input_sheet_test::Page_Session;

Session Run_Session(const char* scenario, const char* screen, const std::string& script,
                    std::map<std::string, std::string> extra = {}) {
  return Session{Scenario_Run(INPUT_BLOCK_SCENARIOS, scenario, (std::string(screen) + "\n" + script).c_str(),
                              Environment(extra))};
}

constexpr const char* GENERAL_SCREEN = "screen 1100 400";
constexpr const char* FASTENER_SCREEN = "screen 1100 440";

// How many pixels of the colour (0xRRGGBB) the text band of a pop-up row
// holds: from 9 above its baseline down to it, x from x1 to x2.
int Row_Pixels(const PNG_Image& image, int baseline, int x1, int x2, int rgb) {
  int n = 0;
  for (int y = baseline - 9; y <= baseline; ++y)
    for (int x = x1; x <= x2; ++x) n += Pixel(image, x, y) == rgb;
  return n;
}

constexpr int GREEN = 0x008000, BROWN = 0x804000, GREY_130 = 0x828282, BLACK = 0x000000, RED = 0xFF0000;

// ---------------------------------------------------------------------------
// Safety factors (the user's own 1.05, 1.15, 1.30 and 1.05 at the start)

// A factor is saved as typed, one below 0 as well: the input check refuses
// it with its box, and the batch run of the file saved refuses it again (it
// once became 0 without a word).
TEST(Safety_Factor_Session, TypedFactorsAreSavedAsTyped) {
  const struct {
    const char* source;
    const char* typed;
    double saved;
  } cases[] = {{"-1.1 stays -1.1", "-1.1", -1.1}, {"1.05", "1.05", 1.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Session s = Run_Session("general", GENERAL_SCREEN,
                                  std::string("click 924 125\ntype \"") + c.typed + "\"\nclick 600 350\n");
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const Position_Record r = s.record();
    EXPECT_EQ(r.safety_factors.mode, 0);
    EXPECT_EQ(r.safety_factors.gamma_M1, c.saved);
    EXPECT_EQ(r.safety_factors.gamma_M0, 1.05);
  }
  const Session s = Run_Session("general", GENERAL_SCREEN, "click 924 125\ntype \"1.05\"\nclick 600 350\n");
  EXPECT_TRUE(Contains(s.saved(), "\n 0\n 1.050000 1.050000 1.300000 ")) << s.saved();
}

// "genormt)": the factors of the annex in force, "Deutschland": gamma_M0
// 1.00 and gamma_M1 1.10 (DIN EN 1993-1-1/NA, NDP 6.1(1)), blue and
// read-only; a click and typing on them change nothing.
TEST(Safety_Factor_Session, TickingStandardisedShowsTheAnnexValuesReadOnly) {
  const Session s = Run_Session("general", GENERAL_SCREEN,
                                "click 652 80\nclick 924 125\ntype \"2\"\nclick 600 350\nsnapshot annex.png\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.items(), "check_box 657 30 \"genormt)=1\" 0,0,0 1\n"));
  EXPECT_TRUE(Contains(s.items(), "float_field 905 52 \"  1.00\" 4,2,252 0\n"));
  EXPECT_TRUE(Contains(s.items(), "float_field 905 74 \"  1.10\" 4,2,252 0\n"));
  const Position_Record r = s.record();
  EXPECT_EQ(r.safety_factors.mode, 1);
  EXPECT_EQ(r.safety_factors.gamma_M0, 1.0);
  EXPECT_EQ(r.safety_factors.gamma_M1, 1.1);
  // The value 1.10 on the screen is blue (4, 2, 252): field (905, 74).
  const PNG_Image shot = s.shot("annex.png");
  EXPECT_GT(Row_Pixels(shot, 55 + 74, 9 + 905, 9 + 960, 0x0402FC), 0);
}

// ---------------------------------------------------------------------------
// Steel grade

// The list opened, the bar moved to row 8 for the picture, S355 clicked.
TEST(Grade_Session, PickingS355SavesGrade2) {
  const Session s = Run_Session("general", GENERAL_SCREEN,
                                "click 119 81\nkey down down down down down down down down\n"
                                "snapshot popup.png\nclick 130 125\n");
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.record().material.grade, 2);
  EXPECT_TRUE(Contains(s.items(), "choice_list 100 30 \"S355           \" 0,0,0 1\n"));
  // The field's baseline at 85: rows from 103.  Grades 0-3 green, 4-7 brown.
  const PNG_Image popup = s.shot("popup.png");
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    const int baseline = 103 + 13 * k;
    const bool green = k < 4;
    EXPECT_GT(Row_Pixels(popup, baseline, 104, 200, green ? GREEN : BROWN), 0);
    EXPECT_EQ(Row_Pixels(popup, baseline, 104, 200, green ? BROWN : GREEN), 0);
  }
}

// "Vorgabe" ticked, f_y 400 and f_u 360 typed: the f_u field red, the
// first band (the one the block shows) 400 and 360; the other bands and
// the strengths in force follow it at the window's refresh after the
// change (Take_Option_Changes), not at the block's build.  The picture of the grade
// block and the safety factors of load introduction, checked by eye once.
TEST(Grade_Session, OwnStrengthsHoldForEveryBandAndAnInvertedPairIsRed) {
  const std::string own = "click 258 80\nclick 219 125\ntype \"400\"\nclick 219 147\ntype \"360\"\nclick 600 350\n";
  const Session s = Run_Session("general", GENERAL_SCREEN, own + "snapshot grade.png\n", {{"SAFETY_MASK", "1038"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(r.material.own_values, 1);
  EXPECT_EQ(r.material.band[0].f_y, 400.0);
  EXPECT_EQ(r.material.band[0].f_u, 360.0);
  // The strengths in force are the refresh's to derive: the block leaves
  // them as held (those of the S355 it was).
  EXPECT_EQ(s.run.out(), "in force f_y 355 f_u 490 grade blocks 1\n");
  EXPECT_TRUE(Contains(s.items(), "float_field 200 96 \" 360.0\" 255,0,0 1\n"));
  const PNG_Image shot = s.shot("grade.png");
  EXPECT_GT(Row_Pixels(shot, 55 + 96, 9 + 200, 9 + 255, RED), 0);
  EXPECT_EQ(Row_Pixels(shot, 55 + 74, 9 + 200, 9 + 255, RED), 0);
  Expect_Golden(s.run, "grade.png", "grade_and_safety_factors.png");

  // Unticked again: the rows go.
  const Session hidden = Run_Session("general", GENERAL_SCREEN, own + "click 258 80\n");
  ASSERT_EQ(hidden.run.exit_code(), 0) << hidden.run.err();
  EXPECT_FALSE(Contains(hidden.items(), "char. Streckgrenze"));
  EXPECT_FALSE(Contains(hidden.items(), "float_field 200 "));
  EXPECT_EQ(hidden.record().material.own_values, 0);
}

// With the mask bit 0x02 the row beta_w (the third value row): 1.7 typed
// is clamped to 1.
// A correlation factor typed above 1 stays as typed: the block changes no
// typed value (it once became 1 without a word).
TEST(Grade_Session, CorrelationFactorAboveOneStaysAsTyped) {
  const Session s = Run_Session("general", GENERAL_SCREEN, "click 219 169\ntype \"1.7\"\nclick 600 350\n",
                                {{"GRADE_MASK", "2"}, {"OWN_VALUES", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_TRUE(Contains(s.items(), "float_field 200 118 \"  1.70\" 0,0,0 1\n"));
  EXPECT_EQ(s.record().material.beta_w, 1.7);
}

// An identifier held empty (as a new material has it) takes 25 typed
// characters, no more; a grade the list does not offer (30, 1.4571) stays
// as held, the list showing no grade (it once showed and saved S235; the
// input check refuses a grade that is none).
TEST(Grade_Session, AnEmptyIdentifierTakes25CharactersAndGrade30StaysAsHeld) {
  const Session s = Run_Session("general", GENERAL_SCREEN,
                                "click 119 103\ntype \"Sonderstahl nach Zulassung 1\"\nclick 600 350\n",
                                {{"EMPTY_NAME", "1"}, {"GRADE", "30"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  const Position_Record r = s.record();
  EXPECT_EQ(std::string(r.material.name), "Sonderstahl nach Zulassun");
  EXPECT_EQ(r.material.grade, 30);
  EXPECT_FALSE(Contains(s.items(), "choice_list 100 30 \"S235           \""));
  EXPECT_TRUE(Contains(s.saved(), " Sonderstahl~nach~Zulassun\n"));
}

// ---------------------------------------------------------------------------
// Fastener (an M20 bolt of the catalogue unless said otherwise)

// 8.8 and 10.9 are the high-strength classes (EN 1993-1-8 3.1.2(2)): their
// note; 4.6 none.  (The large width across flats is the input check's to
// take for the rail's bolts, no longer the page's to set.)  The class
// list's baseline at screen y 107: row k at 125 + 13 k.
TEST(Fastener_Session, PickingTheClassGivesTheHighStrengthNote) {
  const struct {
    const char* source;
    const char* start;
    int row;
    int strength_class, large_flats;
  } cases[] = {{"4.6 to 8.8", "0", 5, CLASS_8_8, 1}, {"8.8 to 4.6", "5", 0, CLASS_4_6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string script = "click 174 103\nclick 180 " + std::to_string(121 + 13 * c.row) + "\n";
    const Session s = Run_Session("fastener", FASTENER_SCREEN, script, {{"CLASS", c.start}});
    ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
    const Fastener_Record& f = s.record().crane_rail.fastener;
    EXPECT_EQ(f.strength_class, c.strength_class);
    EXPECT_EQ(Contains(s.items(), "\"FK 8.8 oder 10.9: HV-Schraube\" 4,2,252"), c.large_flats == 1);
  }
}

// Under "Deutschland" (NA_DE) 4.8, 5.8 and 6.8 are grey (130, 130, 130)
// and can still be picked: 4.8 (row 1) is.
TEST(Fastener_Session, ClassesNotAdmittedInGermanyAreGreyAndCanBePicked) {
  const Session s = Run_Session("fastener", FASTENER_SCREEN, "click 174 103\nsnapshot classes.png\nclick 180 134\n",
                                {{"CLASS", "0"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.record().crane_rail.fastener.strength_class, CLASS_4_8);
  const PNG_Image popup = s.shot("classes.png");
  for (int k = 1; k < 7; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    const bool grey = k == 1 || k == 3 || k == 4;
    EXPECT_GT(Row_Pixels(popup, 125 + 13 * k, 159, 200, grey ? GREY_130 : BLACK), 0);
    EXPECT_EQ(Row_Pixels(popup, 125 + 13 * k, 159, 200, grey ? BLACK : GREY_130), 0);
  }
}

// The user dimensions of an M24 set: the size list read-only, ten rows and
// the washers (the picture checked by eye once); A_s typed as 2.18 cm² is
// saved as 218 mm² (within one unit of the last place: 2.18 has no exact
// binary value), a shaft of 19.6 mm shows M20 after the conversions back
// and to the page again.
TEST(Fastener_Session, UserDimensionsInSquareCentimetresAreSavedInSquareMillimetres) {
  const Session s = Run_Session("fastener", FASTENER_SCREEN,
                                "snapshot fastener.png\nclick 279 169\ntype \"2.18\"\nclick 279 103\n"
                                "type \"19.6\"\nclick 700 300\n",
                                {{"NON_STANDARD", "1"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  Expect_Golden(s.run, "fastener.png", "fastener_user_dimensions.png");
  EXPECT_TRUE(Contains(s.items(), "choice_list 155 30 \"M24\" 0,0,0 0\n"));
  EXPECT_TRUE(Contains(s.items(), "float_field 260 118 \" 2.180\" 0,0,0 1\n"));
  const Fastener_Record& f = s.record().crane_rail.fastener;
  EXPECT_LE(std::fabs(f.A_s - 218.0), std::nextafter(218.0, 1e9) - 218.0);
  EXPECT_EQ(f.d, 19.6);
  EXPECT_EQ(f.A, 452.4);  // not edited: back as it was
  EXPECT_EQ(s.run.out(), "admissibility 0\nnext page: size M20 class 8.8\n");
}

// A negative own strength stays as typed, for the input check to refuse
// with its box (it once became its magnitude without a word).
TEST(Fastener_Session, ANegativeUserStrengthStaysAsTyped) {
  const Session s = Run_Session("fastener", FASTENER_SCREEN, "click 219 125\ntype \"-640\"\nclick 700 300\n",
                                {{"OWN_STRENGTHS", "1"}, {"F_UB", "800"}});
  ASSERT_EQ(s.run.exit_code(), 0) << s.run.err();
  EXPECT_EQ(s.record().crane_rail.fastener.f_yb, -640.0);
  EXPECT_TRUE(Contains(s.items(), "float_field 200 74 \"-640.0\" 0,0,0 1\n"));
}

// The conversion back checks the fastener without a message: a stainless
// 80 bolt of M36 (admitted up to M20) is reported inadmissible, and the
// trace holds no box; the same check with messages on shows one.
TEST(Fastener_Session, TheConversionBackShowsNoBox) {
  const Session silent{Scenario_Run(INPUT_BLOCK_SCENARIOS, "fastener_conversion", nullptr, Environment())};
  EXPECT_EQ(silent.run.out(), "admissibility 1\n");
  ASSERT_TRUE(Contains(silent.run.trace(), "Program_Start"));
  EXPECT_FALSE(Contains(silent.run.trace(), "PrintMessage"));
  EXPECT_FALSE(Contains(silent.run.trace(), "Draw_Message"));
  const Session control{
      Scenario_Run(INPUT_BLOCK_SCENARIOS, "fastener_conversion", nullptr, Environment({{"MESSAGES", "1"}}))};
  EXPECT_TRUE(Contains(control.run.trace(), "Draw_Message \xAE" "Eingabefehler\xAF"));
}

}  // namespace
