// The distance a_R of two wheels of a crane-runway girder, from well below
// 0 through 0 to just above, in whole runs: in the position file of a
// batch run and typed at the window.
//
// A negative distance is no distance of two wheels: the batch run refuses
// it by name with its value ("Fehler: a_R = -100.0 mm < 0", as plate
// buckling refuses its own), and the window at once with a box naming the
// field, which stays on the page with the value typed and is saved as it
// stands.  It was once taken as one wheel without a word: the run passed
// at one wheel's 0.995 where the pair at 199 mm fails at 1.348, and the
// window took "-10" (cm), saved -100 mm and passed.
//
// Hand values (wheel_pair_batch_test.cpp, the separate script named
// there): the load-introduction sample (examples/component/B001_03.INP,
// the flat rail 50 × 30 welded on, F_z,Ed 135/100 kN at e_y 12.5 mm) has
// s_w = l_eff = 106.73 mm; one wheel gives the sample's max U 0.876 (its
// rail welds, sigma_1,w,Ed = 315.20 N/mm² against 360 N/mm²); two wheels
// 106.8 mm apart press 1.08809 times one wheel's on the welds: 1.08809 ·
// 315.20/360 = 0.95268.  On the bottom flange the wheels stand n_y = 100
// mm from the flange's edge: the lever arm (320 - 12)/2 - 0.8·√2·5 - 100 =
// 48.3 mm stands (EN 1993-6 Table 6.2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/load_intro_session.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "input_sheets/session_checks.h"
#include "platform/cp850_text.h"
#include "support/code_page_text.h"
#include "position/position_record.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using batch_run::Batch_Position;
using batch_run::Replaced_Once;

std::string Refusal(const char* value) { return Cp("Fehler: a╬\\R╬r = ") + value + " mm < 0"; }

// The load-introduction sample walked over a_R on its top flange, with the
// wheel at e_y 12.5 mm and at its mirror -12.5 mm: below 0 refused by
// name, nothing verified; 0 and 0.001 mm one wheel (0.876); s_w less a step
// (0.1 mm: a distance within 0.05 mm of s_w is s_w as entered in cm)
// refused as two wheels whose spreads overlap; s_w plus a step the pair
// (0.953, passing).  On the bottom flange (load introduction and fatigue)
// below 0 refused by name, 0 refused as missing.
TEST(Axle_Distance_Batch, ANegativeDistanceOfTheWheelsIsRefusedByName) {
  Batch_Position run("163", 3);
  const std::string overlap = Cp("Zwei Räder am Obergurt");
  const struct {
    const char* a_R;
    const char* e_y;
    const char* refused;  // the value as the refusal writes it; none: not refused by sign
    double max_U;         // the hand value of the run that passes; 0: it fails
    const char* also;     // a further text of the list
  } rows[] = {
      {"-100.000000", "12.500000", "-100.0", 0.0, nullptr},
      {"-100.000000", "-12.500000", "-100.0", 0.0, nullptr},
      {"-0.001000", "12.500000", "-0.001", 0.0, nullptr},
      {"-0.001000", "-12.500000", "-0.001", 0.0, nullptr},
      {"0.000000", "12.500000", nullptr, 0.876, nullptr},
      {"0.001000", "12.500000", nullptr, 0.876, nullptr},
      {"106.600000", "12.500000", nullptr, 0.0, "Abstand der Radachsen a╬\\R╬r = 106.6 mm < s╬\\w╬r = 106.7 mm"},
      {"106.800000", "12.500000", nullptr, 0.953, "(zwei Räder, a╬\\R╬r = 106.8 mm)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("a_R ") + row.a_R + " mm, e_y " + row.e_y + " mm");
    const std::string list = run.Run_List(Top_Flange_Wheels(run.Sample(), row.a_R, row.e_y));
    std::vector<std::string> in_list, not_in_list = {Cp("a╬\\R╬r = -")};
    if (row.refused) {
      in_list = {Refusal(row.refused), "Fehler in den Eingabedaten"};
      not_in_list = {Cp("Stegpressung (GZT)"), overlap};
    }
    if (row.also) in_list.push_back(Cp(row.also));
    batch_run::Expect_List(list, in_list, not_in_list, row.max_U > 0.0);
    if (row.max_U > 0.0) {
      EXPECT_NEAR(Max_U_Of_List(list), row.max_U, 6e-4) << list;
    }
  }

  // The wheels on the bottom flange.
  for (const char* edition : {"163", "162"}) {
    Batch_Position below(edition, edition[2] == '3' ? 3 : 2);
    const std::string sample = below.Sample();
    const std::string wheel =
        edition[2] == '3' ? SAMPLE_WHEEL : "\n 50000.000000 0.000000 0.000000 0 0.000000 0.000000 1 20.000000 0 0 0.000000\n";
    const std::string moved = Replaced_Once(sample, wheel, SAMPLE_WHEEL);
    const struct {
      const char* a_R;
      std::string said;
    } values[] = {{"-100.000000", Refusal("-100.0")},
                  {"-0.001000", Refusal("-0.001")},
                  {"0.000000", Cp("Fehler: Abstand der Radachsen")}};
    for (const auto& value : values) {
      SCOPED_TRACE(std::string(edition) + ", bottom flange, a_R " + value.a_R + " mm");
      const std::string list = below.Run_List(Bottom_Flange_Wheels(moved, value.a_R));
      batch_run::Expect_List(list, {value.said, "Fehler in den Eingabedaten"}, {}, false);
    }
  }
}

}  // namespace

namespace {

// The sample at the window on the screen of 1280 × 1024 pixels, drawing
// traced.  Tab 2 with the wheels on the top flange 1000 mm apart shows the
// field of a_R below the lateral loads, its value's text at (231, 266)
// (clicked 12 right of it and 4 above); on the bottom flange the field's
// text stands at (231, 230) and n_y's at (231, 200)
// (not_computed_sessions_test.cpp).
constexpr const char* A_R_ON_TOP = "click 243 262\n";
constexpr const char* A_R_BELOW = "click 256 226\n";
constexpr const char* N_Y_BELOW = "click 256 196\n";
constexpr const char* ONTO_THE_BOTTOM_FLANGE = "click 100 152\nclick 100 180\n";
constexpr const char* EMPTY_SPOT = "click 900 900\n";

std::string Typed(const char* field, const char* value) {
  return std::string(field) + "type \"" + value + "\"\nkey enter\nkey escape\n" + EMPTY_SPOT;
}

class Axle_Distance_Session : public Load_Intro_Session {
 protected:
  // The boxes of the session in order, each its title and lines.
  std::vector<std::vector<std::string>> Boxes() const {
    const std::string trace = Trace();
    std::vector<std::vector<std::string>> boxes;
    const std::string call = "\nDraw_Message \xAE";
    for (std::size_t at = trace.find(call); at != std::string::npos; at = trace.find(call, at + 1)) {
      const std::size_t title = at + call.size();
      std::vector<std::string> box = {trace.substr(title, trace.find('\xAF', title) - title)};
      for (const std::string& line : Box_Lines(trace, at + 1)) box.push_back(line);
      boxes.push_back(box);
    }
    return boxes;
  }
  // a_R as the file saved holds it, mm.
  double Saved_A_R() {
    Position_Record saved;
    EXPECT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_03.INP"), &saved));
    return saved.a_R;
  }
  std::string Batch_List(const std::string& saved) {
    Batch_Position run("163", 3);
    return run.Run_List(saved);
  }
};

// The wheels 1000 mm apart on the top flange: a_R typed as -0.0001 cm
// (-0.001 mm) and -10 cm each bring one box titled "Eingabefehler" naming
// the field, "Fehler: a_R negativ !" with the line of the list below it
// (the value in mm, as the list has it); 10.7 cm, a pair, none.  The field
// keeps its row and the value typed; the file saved holds -100 mm, and its
// batch run refuses it by name, as the window's own list does.  Typed as
// 0.0001 cm (0.001 mm) the distance is one wheel's: no box, the row goes
// (it stands for two wheels only), the sample passes at 0.876.
TEST_F(Axle_Distance_Session, ANegativeDistanceTypedOnTheTopFlangeHasItsBox) {
  const std::string sample = test_support::Read_File(COMPONENT + "B001_03.INP");
  const std::string pair = Top_Flange_Wheels(sample, "1000.000000", "12.500000");
  const std::string saved = Session(pair, Typed(A_R_ON_TOP, "-0.0001") + Typed(A_R_ON_TOP, "10.7") +
                                              Typed(A_R_ON_TOP, "-10"), true);
  const std::vector<std::vector<std::string>> boxes = Boxes();
  const std::vector<std::vector<std::string>> expected = {
      {"Eingabefehler", "Fehler: a_R negativ !", "Fehler: a_R = -0.001 mm < 0"},
      {"Eingabefehler", "Fehler: a_R negativ !", "Fehler: a_R = -100.0 mm < 0"}};
  EXPECT_EQ(boxes, expected);
  const std::string trace = Trace();
  EXPECT_EQ(Text_Drawn_Before(trace, 231, 266, trace.size()), "  -10.0");
  EXPECT_EQ(Saved_A_R(), -100.0);
  const std::string list = Batch_List(saved);
  batch_run::Expect_List(list, {Refusal("-100.0")}, {}, false);
  EXPECT_EQ(Work_File("B001_03.OLI"), list);

  const std::string one_wheel = Session(pair, Typed(A_R_ON_TOP, "0.0001") + "snapshot one_wheel.png\n", true);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Saved_A_R(), 0.001);
  const std::string page = Page_Painted_Before("one_wheel.png");
  EXPECT_NE(page.find("\xAE" "Exzentrizit\x84t\xAF"), std::string::npos) << page;
  EXPECT_EQ(page.find("\xAE" "Abstand der Radachsen\xAF"), std::string::npos) << "the row went with the second wheel";
  const std::string passed = Batch_List(one_wheel);
  batch_run::Expect_List(passed, {}, {Cp("a╬\\R╬r = -")}, true);
  EXPECT_NEAR(Max_U_Of_List(passed), 0.876, 6e-4);
}

// The wheels moved onto the bottom flange: a_R typed as -10 cm brings the
// box of a negative distance (not the one of a missing one), n_y = 100 mm
// none; the file saved holds -100 mm, which its batch run refuses by name.
TEST_F(Axle_Distance_Session, ANegativeDistanceTypedOnTheBottomFlangeHasItsBox) {
  const std::string sample = test_support::Read_File(COMPONENT + "B001_03.INP");
  const std::string saved = Session(sample, std::string(ONTO_THE_BOTTOM_FLANGE) + EMPTY_SPOT + Typed(A_R_BELOW, "-10") +
                                                Typed(N_Y_BELOW, "100"), true);
  const std::vector<std::vector<std::string>> expected = {
      {"Eingabefehler", "Fehler: a_R negativ !", "Fehler: a_R = -100.0 mm < 0"}};
  EXPECT_EQ(Boxes(), expected);
  EXPECT_EQ(Saved_A_R(), -100.0);
  const std::string list = Batch_List(saved);
  batch_run::Expect_List(list, {Refusal("-100.0")}, {Cp("Fehler: Abstand der Radachsen")}, false);
  EXPECT_EQ(Work_File("B001_03.OLI"), list);
}

}  // namespace
