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
//   decimal (4.037106 against 4.037105).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fatigue_positions.h"
#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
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

// The first line in which two lists differ, "" when they are the same.
std::string First_Difference(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = Lines_Of(a), y = Lines_Of(b);
  for (std::size_t i = 0; i < x.size() || i < y.size(); ++i) {
    const std::string u = i < x.size() ? x[i] : "(none)", v = i < y.size() ? y[i] : "(none)";
    if (u != v) return "line " + std::to_string(i + 1) + ":\n  " + u + "\n  " + v;
  }
  return a == b ? "" : "the line ends";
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
    const char* box;     // the one box's line (UTF-8), none: no box
  } rows[] = {
      {"stiffener t typed -20 mm", Stiffened_Position(), Typed(STIFFENER_T_FIELD, "-20"),
       "Fehler: Quersteife t negativ !"},
      {"stiffener h typed -20 mm", Stiffened_Position(), Typed(STIFFENER_H_FIELD, "-20"),
       "Fehler: Quersteife h negativ !"},
      {"parametric, t_w typed 12 mm", Read_File(COMPONENT + "B001_02.INP"),
       std::string(PARAMETRIC) + Typed(GIRDER_T_W_FIELD, "12"), nullptr},
      {"parametric, t_w typed 12 mm, library and parametric again", Read_File(COMPONENT + "B001_02.INP"),
       std::string(PARAMETRIC) + Typed(GIRDER_T_W_FIELD, "12") + LIBRARY + PARAMETRIC, nullptr},
      {"crane class S5", Read_File(COMPONENT + "B001_02.INP"), std::string(TAB_2) + Crane_Class(5),
       "Fehler: Kranklasse S5: Exzentrizität der Kranbahnlast zu gering !"},
      {"crane class S3", Read_File(COMPONENT + "B001_02.INP"), std::string(TAB_2) + Crane_Class(3), nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    test_support::Write_File(tree_.file("work/B001_01.INP"), row.position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(std::string("screen 1280 1024\n") + row.script + END + END_SAVE);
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
    EXPECT_EQ(First_Difference(window_list, Batch_List_Of(Work_File("B001_01.INP"))), "");
  }
}

}  // namespace
