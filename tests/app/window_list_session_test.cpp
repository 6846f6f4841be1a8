// The list the window writes when it saves ("speichern und beenden") is the
// list a batch run writes of the file saved, byte for byte: the window
// computes with what the file holds, digit for digit, and with nothing of
// another input.  Cases of the fatigue edition (162), on the screen of
// 1280 × 1024 pixels, each saved with "Ende", "speichern und beenden":
//
// - the girder of the stiffener fixture (a welded girder 800 × 10 with
//   flanges 300 × 20, transverse flat bars 100 × 30 mm) with the stiffener's
//   thickness "t" or height "h" typed -20 mm on tab "System": the check
//   refuses it before it generates the notch points, and the window's notch
//   table once kept the table references ("8.1(1)", "8.5(8)", ...) of the
//   points generated for the stiffener of 30 mm, where the batch list of
//   the file saved has none; its box once named the field "t_w" where the
//   page reads "t";
// - the sample's HE400A made parametric (t_w typed 12 mm, and the same
//   after a trip to the library and back): the parametric girder kept the
//   library's single-precision dimensions (18.9999995 mm for a flange of
//   19 mm), the file saved holds 19.000000, and I_y was 45433.25 cm⁴ at the
//   window against 45433.26 in batch;
// - the sample's crane class S5 (the check refuses the eccentricity 0) and
//   S3: the notch points kept the coordinates of their generation with
//   every digit (y = -(t_w/2 + r) of the library's HE400A), the file saved
//   holds six decimals, and the sketch records differed in their sixth
//   decimal (4.037106 against 4.037105);
// - the stiffener fixture with the girder's t_w typed 12.3456789 mm: the
//   window named point 17 as governing where the batch run of the file
//   saved (t_w 12.345679) named point 22, two points of one utilisation
//   told apart by the seventh digit;
// - a girder failing at the range limit of its stress ranges with
//   "linksseitig": after another tab was looked at, the window's list
//   carried the notch table of an earlier run (2,167 lines against the
//   batch list's 1,807).
//
// The window computes its list from the position as the file it saves
// holds it, read back as a batch run reads it: the lists are the same but
// for the notes "Eingabe geändert" of corrections the window made and
// saved (window_list_check.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/fatigue_positions.h"
#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/option_walk_pages.h"
#include "app/program_session.h"
#include "app/window_list_check.h"
#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using namespace fatigue_positions;
using test_support::Read_File;

// Tab "System" of the stiffener fixture: the transverse flat bar's fields
// (texts drawn at (868, 329) and (868, 351)).
constexpr const char* STIFFENER_H_FIELD = "click 880 325\n";
constexpr const char* STIFFENER_T_FIELD = "click 880 347\n";
// Tab "System" of the sample: the girder's source buttons and, once
// parametric, its web thickness t_w (text drawn at (229, 351)).
constexpr const char* LIBRARY = "click 35 262\n";
constexpr const char* PARAMETRIC = "click 35 281\n";
constexpr const char* GIRDER_T_W_FIELD = "click 240 347\n";
// Tab "Ermüdung": the crane class's list (drawn at (293, 616)) and its
// entry S<k> at y = 630 + 13 k.
std::string Crane_Class(int k) { return "click 300 612\nclick 300 " + std::to_string(630 + 13 * k) + "\n"; }

std::string Typed(const char* field, const char* text) {
  return std::string(field) + "type \"" + text + "\"\nkey enter\nkey escape\n";
}

const Welded_I GIRDER{800.0, 10.0, 300.0, 20.0, 300.0, 20.0, 6.0, 6.0};

std::string Stiffened_Position() {
  const std::string position = Every_Point(Without_Wheel(With_Girder(Read_File(COMPONENT + "B001_02.INP"), GIRDER)));
  return With_Transverse_Stiffeners(With_Forces(position, 50.0, -10.0, 1000.0, -200.0), 100.0, 30.0,
                                    " 0.0 5.0 8.0 2000.0");
}

// The welded girder 500 × 10 with flanges 400 × 30 and 160 × 12 under
// M_y 369.6/-73.9 kNm and M_z 100.8/-100.8 kNm, every point on, the points
// of the left side chosen ("linksseitig"): the range at point 8, 390.0
// N/mm², exceeds 1.5·f_y (fatigue_points_verdict_test.cpp, by hand).
std::string Left_Side_Beyond_The_Range_Limit() {
  const Welded_I g{500.0, 10.0, 400.0, 30.0, 160.0, 12.0, 5.0, 5.0};
  std::string position = Every_Point(With_Girder(Read_File(COMPONENT + "B001_02.INP"), g));
  position = With_Forces(position, 44.8, -8.96, 369.6, -73.9);
  position = With_Value(position, FIRST_COMBINATION, 5, Number(100.8e6));
  position = With_Value(position, SECOND_COMBINATION, 5, Number(-100.8e6));
  return With_Value(position, NOTCH_SWITCH_LINE, 3, "2");
}

class Window_List_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "162";
  }
};

TEST_F(Window_List_Session, TheWindowsListIsTheBatchListOfTheFileItSaves) {
  const struct {
    const char* source;
    std::string position;
    std::string script;  // before "Ende"
    const char* box;     // the one box's lines (UTF-8), none: no box
  } rows[] = {
      {"stiffener t typed -20 mm", Stiffened_Position(), Typed(STIFFENER_T_FIELD, "-20"),
       "Fehler: Quersteife t negativ ! Fehler: Quersteife t = -20.0 mm < 0"},
      {"stiffener h typed -20 mm", Stiffened_Position(), Typed(STIFFENER_H_FIELD, "-20"),
       "Fehler: Quersteife h negativ ! Fehler: Quersteife h = -20.0 mm < 0"},
      {"parametric, t_w typed 12 mm", Read_File(COMPONENT + "B001_02.INP"),
       std::string(PARAMETRIC) + Typed(GIRDER_T_W_FIELD, "12"), nullptr},
      {"parametric, t_w typed 12 mm, library and parametric again", Read_File(COMPONENT + "B001_02.INP"),
       std::string(PARAMETRIC) + Typed(GIRDER_T_W_FIELD, "12") + LIBRARY + PARAMETRIC, nullptr},
      {"crane class S5", Read_File(COMPONENT + "B001_02.INP"), std::string(TAB_2) + Crane_Class(5),
       // The limit by hand: max(b_k/4, t_w/2) = max(50/4, 11/2) = 12.5 mm
       // (the flat rail 50 mm wide on HE 400 A).
       "Fehler: Kranklasse S5: Exzentrizität der Kranbahnlast zu gering ! Kranklasse S5: Exzentrizität der "
       "Kranbahnlast |e_y| = 0.0 mm < max(b_k/4, t_w/2) = 12.5 mm"},
      {"crane class S3", Read_File(COMPONENT + "B001_02.INP"), std::string(TAB_2) + Crane_Class(3), nullptr},
      {"stiffener fixture, t_w typed 12.3456789 mm", Stiffened_Position(), Typed(GIRDER_T_W_FIELD, "12.3456789"),
       nullptr},
      {"linksseitig beyond the range limit, another tab looked at", Left_Side_Beyond_The_Range_Limit(),
       std::string(ONLINE) + TAB_2 + THIRD_MEMBER + FOURTH_MEMBER + TAB_1, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    test_support::Write_File(tree_.file("work/B001_01.INP"), row.position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", row.script, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    if (row.box) {
      EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
      const std::size_t box = trace.find("\nDraw_Message \xAE" "Eingabefehler\xAF\n");
      ASSERT_NE(box, std::string::npos) << trace;
      EXPECT_EQ(Reason_Of_Box(trace, box + 1), cp850::Utf8_To_Cp850(row.box)) << trace;
    } else {
      EXPECT_FALSE(Contains(trace, "\nDraw_Message ")) << trace;
    }
    const std::string window_list = Work_File("B001_01.OLI");
    ASSERT_FALSE(window_list.empty());
    EXPECT_EQ(Window_List_Differences(window_list, Batch_List_Of(Work_File("B001_01.INP"))), "");
  }
}

// The same for the other editions and the corrections the window makes
// and saves, each opened or typed at the window and saved:
// - 160, the sample's web thickness typed 6.1234567 mm: the sketch's
//   records once differed in their sixth decimal;
// - 163, the A 55 rail laid floating: the window's list named the clamp
//   bolts "vorgespannt (... Regelvorspannkraft ...)", the batch list of the
//   file saved "(... Vorspannkraft gegen Lockern ...)";
// - 163, that rail stored floating with welds: the window takes the clamps
//   with a box titled "Hinweis", shows them and saves them; its list keeps
//   the note of the correction, and names the clamp bolts as the batch
//   list of the file saved does, as entered (it once named them
//   "(angenommen, nicht eingegeben)", the batch list not);
// - 163, the bending girder with ribs with its top flange's t_fo typed -20
//   mm (refused): the window's list drew the rib at another length.
TEST_F(Window_List_Session, TheWindowsListOfEveryEditionIsTheBatchListBesideTheCorrectionsItSaved) {
  static const char* const ANY_BOXES = "";
  const std::string floating = option_walk::Floating_Rail_163();
  const struct {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;
    std::string script;  // before "Ende"
    const char* box;     // the title of the one box, none: no box (ANY_BOXES: not looked at)
    bool notes;          // the window's list holds notes that the batch list has not
  } rows[] = {
      {"160, t_w typed 6.1234567 mm", "160", "1", Read_File(COMPONENT + "B001_01.INP"),
       Typed("click 261 365\n", "6.1234567"), nullptr, false},
      {"163, a floating A 55 rail", "163", "3", floating, TAB_2, nullptr, false},
      {"163, a floating rail stored with welds", "163", "3", With_Value(floating, 16, 2, "1"), TAB_2, ANY_BOXES, true},
      {"163, bending girder with ribs, t_fo typed -20 mm", "163", "3", option_walk::Bending_Girder_With_Ribs_163(),
       Typed("click 241 391\n", "-20"), "Eingabefehler", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = row.edition;
    const std::string name = std::string("B001_0") + row.file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), row.position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", row.script, END, END_SAVE}), row.file);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    if (row.box == ANY_BOXES) {
      // The boxes of a correction made as the file is opened are not this
      // test's.
    } else if (row.box) {
      EXPECT_EQ(Occurrences(trace, "\nDraw_Message "), 1u) << trace;
      EXPECT_TRUE(Contains(trace, std::string("\nDraw_Message \xAE") + row.box + "\xAF\n")) << trace;
    } else {
      EXPECT_FALSE(Contains(trace, "\nDraw_Message ")) << trace;
    }
    const std::string window_list = Work_File(name + ".OLI");
    const std::string batch_list = Batch_List_Of(Work_File(name + ".INP"), row.file);
    EXPECT_EQ(Window_List_Differences(window_list, batch_list), "");
    EXPECT_EQ(Contains(window_list, CORRECTION_NOTE) && !Contains(batch_list, CORRECTION_NOTE), row.notes);
    EXPECT_FALSE(Contains(window_list, ASSUMED_FASTENER));
  }
}

}  // namespace
