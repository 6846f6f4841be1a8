// An option tried at the window and switched back, nothing else typed,
// leaves the position as it was: what the other option hides is kept by the
// window while the position is open and comes back.  A position saved while
// the other option is chosen holds what that option says.  The sessions run
// on the screen of 1280 × 1024 pixels (places in main_sheet_places.h) with
// online calculation, clicking the options where the pages put them:
//   163, tab "Lasteinleitung": "Biegeträger" at (214, 80), "Kranbahnträger"
//   at (35, 80);
//   162, tab "Ermüdung": the check box "Kranbahnträger" at (35, 80);
//   160, tab "System": "Beulfeld" at (35, 240), "Träger" at (35, 303);
//   162, tab "System": "parametrisiertes Stahlprofil" at (35, 281), "Profil
//   aus Profilmanager" at (35, 262).
// The saved file is compared with the file opened (but for what any save
// writes: the online switch, line 2 fifth value, and what reading derives,
// saved_fields.h) and its batch list with the verdicts the samples are
// published with (README: 160 max U = 0.647, 162 0.826 governed by point
// 17, 163 0.876 at the rail welds); the 162 sample with e_y = 10 mm and no
// transverse stiffeners is refused as it is opened, "Quersteifen
// erforderlich" (EN 1993-6 eccentric wheel: the web needs them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "app/window_model.h"
#include "input_sheets/session_checks.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

constexpr const char* BENDING_GIRDER = "click 214 80\n";
constexpr const char* CRANE_GIRDER_163 = "click 35 80\n";
constexpr const char* CRANE_GIRDER_162 = "click 35 80\n";
constexpr const char* SINGLE_PANEL = "click 35 240\n";
constexpr const char* GIRDER = "click 35 303\n";
constexpr const char* PARAMETRIC = "click 35 281\n";
constexpr const char* LIBRARY = "click 35 262\n";

// The online switch that every save at the window writes.
constexpr Field ONLINE_SWITCH = {2, 5};

// The 162 sample with the wheel 10 mm off the web (line 60, sixth value).
std::string Fatigue_Sample_With_Eccentricity() { return With_Value(Sample("2"), 60, 6, "10.000000"); }

class Trial_Switch_Session : public Program_Session {
 protected:
  // The position opened as file B001_0<file>.INP of the edition, the
  // script played after online calculation is switched on, "Ende" with
  // saving: the file saved.
  std::string Switch_And_Save(const char* edition, const char* file, const std::string& position,
                              const std::string& moves) {
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = edition;
    const std::string name = std::string("B001_0") + file;
    test_support::Write_File(tree_.file("work/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("work/" + name + ".TXT"), Read_File(COMPONENT + name + ".TXT"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, moves, END, END_SAVE}), file);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File(name + ".INP");
  }
};

TEST_F(Trial_Switch_Session, AnOptionSwitchedAndBackLeavesThePositionAsItWas) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;
    std::string moves;
    std::vector<Field> derived;
    int notch_table;
    double max_U;                  // of the batch list; -1: refused, none
    std::vector<std::string> in_list;
    std::vector<std::string> not_in_list;
  };
  const Case cases[] = {
      {"163: Biegeträger, then Kranbahnträger", "163", "3", Sample("3"),
       std::string(TAB_2) + BENDING_GIRDER + CRANE_GIRDER_163, With(LOAD_INTRODUCTION_SAMPLE, {ONLINE_SWITCH}), 0,
       0.876,
       {Cp("Exzentrizität e╬\\y╬r = 12.5 mm"), Cp("horizontale Radlast H╬\\Ed,GZG╬r = 10.0 kN, H╬\\Ed,GZT╬r = 13.5 kN"),
        "Nachweis erbracht"},
       {}},
      {"162 with e_y = 10 mm: Kranbahnträger off and on", "162", "2", Fatigue_Sample_With_Eccentricity(),
       std::string(TAB_2) + CRANE_GIRDER_162 + CRANE_GIRDER_162, With(FATIGUE_SAMPLE, {ONLINE_SWITCH}),
       FATIGUE_NOTCH_TABLE, -1.0,
       {Cp("Exzentrizität e╬\\y╬r = 10.0 mm"), "Fehler Quersteifen: Abstand der Quersteifen"},
       {"Nachweis erbracht"}},
      {"160: Beulfeld, then Träger", "160", "1", Sample("1"), std::string(SINGLE_PANEL) + GIRDER, {ONLINE_SWITCH}, 0,
       0.647, {"Profilparameter (I-Profil)", "Nachweis erbracht"}, {"Flachstahl"}},
      {"162: parametrisiertes Stahlprofil, then Profil aus Profilmanager", "162", "2", Sample("2"),
       std::string(PARAMETRIC) + LIBRARY, With(FATIGUE_SAMPLE, {ONLINE_SWITCH}), FATIGUE_NOTCH_TABLE, 0.826,
       {Cp("Träger: Profil  HE400A"), "Nachweis erbracht"}, {"Profilparameter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string saved = Switch_And_Save(c.edition, c.file, c.position, c.moves);
    Expect_Saved_But_For(c.position, saved, c.derived, c.notch_table);
    const std::string list = Batch_List_Of(saved, c.file);
    EXPECT_EQ(Max_U_Of_List(list), c.max_U) << list;
    for (const std::string& text : c.in_list) EXPECT_TRUE(Contains(list, text)) << text << "\n" << list;
    for (const std::string& text : c.not_in_list) EXPECT_FALSE(Contains(list, text)) << text;
  }
}

// Saved while the other option is chosen, the position holds what that
// option says: a bending girder of 163 has no eccentricity or lateral load
// of a crane wheel (line 58 H_Ed,GZG and e_y, line 64 H_Ed,GZT), and the
// single buckling panel of 160 is its plate as a flat bar 1032 × 6 (line 26:
// source 0, kind 1, h, t).
TEST_F(Trial_Switch_Session, SavedWithTheOtherOptionThePositionHoldsWhatThatOptionSays) {
  const std::string bending = Switch_And_Save("163", "3", Sample("3"), std::string(TAB_2) + BENDING_GIRDER);
  Position_Record record;
  ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_03.INP"), &record)) << bending;
  EXPECT_EQ(record.crane_girder, 0);
  EXPECT_EQ(record.e_y, 0.0);
  EXPECT_EQ(record.H_GZG, 0.0);
  EXPECT_EQ(record.H_GZT, 0.0);

  const std::string panel = Switch_And_Save("160", "1", Sample("1"), SINGLE_PANEL);
  EXPECT_EQ(Line_Of(panel, 2), " 0 1 0 1 1");
  EXPECT_EQ(Line_Of(panel, 26).substr(0, 32), " 0 1 1032.000000 6.000000 0.0000") << panel;
}

// The 163 sample as a bending girder with the top flange's fillet throat
// a_o (line 26, eleventh value) given.
std::string Bending_Girder_With_Throat(const char* a_o) { return With_Value(Bending_Girder_163(), 26, 11, a_o); }

// The 162 sample with a welded parametric HE-shaped girder of a 16 mm web
// and fillet welds of a = 3 mm at both flanges (line 26: source 0, kind 5,
// h 390, t_w 16, b 300, t_f 19 mm, welded, a_o = a_u = 3 mm; line 27 no
// library name).
std::string Welded_Girder_162() {
  std::vector<std::string> lines = Lines_Of(Sample("2"));
  lines[25] = " 0 5 390.000000 16.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 3.000000 3.000000";
  lines[26] = " " + std::string(39, '~');
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A trip of an option at the window keeps what the value left held and
// the verdict of the position as entered: the rail's form (the flat bar of
// 163 through the forms F, A and the special form, also with its width
// typed 60 mm first; the 162 sample's through form F), the kind of the
// flange welds of a welded girder (the 163 bending girder with a_o = 5 and
// 2.5 mm, the 162 girder with 3 mm at both flanges: a butt weld's throat is
// half the web, which the fillet weld entered must not take), and the load
// kind "Auflager" of a bending girder, which verifies its patch loading at
// an intermediate support (line 42, third value).  The file saved equals
// the file of the position before the trip; its batch run gives the verdict
// of the file opened: the samples' published ones (README: 163 0.876, 162
// 0.826), and for the girders with thin welds a failure (EN 1993-1-8
// 4.5.3.2: the 2.5 mm throat of the bending girder is overloaded under its
// crossing girder, the 3 mm throats of the 162 girder at their notch
// points).
TEST_F(Trial_Switch_Session, ATripKeepsWhatTheValueLeftHeldAndTheVerdict) {
  struct Case {
    const char* source;
    const char* edition;
    const char* file;
    std::string position;
    int tab;
    std::vector<std::pair<int* (*)(), int>> trips;  // the option and the other value
    double* typed = nullptr;                         // typed first: the value and its text
    const char* text = nullptr;
    bool fails = false;                              // the batch run of the file opened fails
    bool bending_girder = false;                     // the 163 sample as a bending girder
  };
  const auto rail_form = [] { return &Current_Position.crane_rail.kind; };
  const auto top_weld = [] { return &Current_Position.girder.through_welded_top; };
  const auto bottom_weld = [] { return &Current_Position.girder.through_welded_bottom; };
  const auto load_kind = [] { return &Current_Position.load_intro.load_kind; };
  const Case cases[] = {
      {"163: Form F and back", "163", "3", Sample("3"), 2, {{rail_form, RAIL_FORM_F}}},
      {"163: Form A and back", "163", "3", Sample("3"), 2, {{rail_form, RAIL_FORM_A}}},
      {"163: Sonderform and back", "163", "3", Sample("3"), 2, {{rail_form, RAIL_SPECIAL}}},
      {"163: width 60 mm typed, Form A and back", "163", "3", Sample("3"), 2, {{rail_form, RAIL_FORM_A}},
       &Current_Position.crane_rail.b_r, "60"},
      {"162: Form F and back", "162", "2", Sample("2"), 2, {{rail_form, RAIL_FORM_F}}},
      {"163 bending girder, a_o = 5 mm: Stumpfnaht and back", "163", "3", Bending_Girder_With_Throat("5.000000"), 1,
       {{top_weld, 1}}, nullptr, nullptr, false, true},
      {"163 bending girder, a_o = 2.5 mm: Stumpfnaht and back", "163", "3", Bending_Girder_With_Throat("2.500000"), 1,
       {{top_weld, 1}}, nullptr, nullptr, true, true},
      {"162 girder, a_o = a_u = 3 mm: both Stumpfnaht and back", "162", "2", Welded_Girder_162(), 1,
       {{top_weld, 1}, {bottom_weld, 1}}, nullptr, nullptr, true},
      {"163 bending girder: Auflager and back", "163", "3", Bending_Girder_With_Throat("5.000000"), 2,
       {{load_kind, LOAD_BY_SUPPORT}}, nullptr, nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::string moves = c.tab == 1 ? TAB_1 : TAB_2;
    std::string before_trips = c.position;
    {
      Window_Model window(c.edition, c.position);
      window.Online();
      window.Show(c.tab);
      if (c.typed) {
        moves += window.Type(c.typed, c.text);
        before_trips = window.Saved();
      }
      for (const auto& [option, value] : c.trips) {
        const std::string trip = window.Trip(option(), value);
        ASSERT_FALSE(trip.empty());
        moves += trip;
      }
    }
    const std::string saved = Switch_And_Save(c.edition, c.file, c.position, moves);
    std::vector<Field> derived =
        With(std::string(c.edition) == "162" ? FATIGUE_SAMPLE : LOAD_INTRODUCTION_SAMPLE, {ONLINE_SWITCH});
    if (c.bending_girder) derived.push_back(BENDING_GIRDER_BEARING_LENGTH);
    Expect_Saved_But_For(before_trips, saved, derived, std::string(c.edition) == "162" ? FATIGUE_NOTCH_TABLE : 0);
    const double opened = Max_U_Of_List(Batch_List_Of(before_trips, c.file));
    const std::string list = Batch_List_Of(saved, c.file);
    EXPECT_EQ(Max_U_Of_List(list), opened);
    EXPECT_EQ(Contains(list, "Nachweis erbracht"), !c.fails) << list;
    if (before_trips == Sample("3")) {
      EXPECT_EQ(Max_U_Of_List(list), 0.876);
    }
    if (before_trips == Sample("2")) {
      EXPECT_EQ(Max_U_Of_List(list), 0.826);
    }
  }
}

}  // namespace
