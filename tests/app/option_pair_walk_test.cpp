// Every pair of options of a page, crossed and taken back -- the first
// switched to another value, the second, the first back, the second back
// -- in both orders, leaves the position as it was: each option keeps its
// own last choice, and what comes back with a value of one option never
// takes back a later choice of another.  The file saved equals the file
// opened but for what any save writes (saved_fields.h), and the list the
// window writes is the batch list of the file it saved.
//
// The window once brought back the other option's value: the 163 sample
// with an A 100 rail fastened shear-resistant with HV bolts (max U 0.315),
// "schwimmend", Typ "Sonderform", "schubfest", Typ "Form A" -- every option
// stood as opened, but "Form A" brought back the floating fastening it had
// when it was left, and the file was saved floating (0.399).
//
// A walk is one page (register tab) of one position (option_walk_pages.h):
// the options are the check boxes, radio groups and choice lists the page
// lets the person press (window_model.h), each crossed with every other
// one, taking the last value of its list other than its own (a radio
// group's or a list's last, a check box's other).  The pairs are walked in
// the test's own process through the window's own code (the model of the
// window: the page built, the option set as its click sets it, the input
// refreshed), each pair held against the position before it, and the
// position is saved through the window's own save path; the list the
// window writes of it is held against the list of a batch run (the
// program, as the environment starts it) of the file saved.  The case
// named above is played in a session of the program at the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/position_list.h"
#include "app/option_walk_pages.h"
#include "app/program_session.h"
#include "app/saved_fields.h"
#include "app/window_list_check.h"
#include "app/window_model.h"
#include "input_sheets/page_state.h"
#include "position/crane_rail.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using namespace option_walk;
using test_support::Read_File;

// The value an option is crossed to: the last of its values other than
// the one it holds.
int Crossed_Value(const Page_Option& option) {
  for (auto v = option.values.rbegin(); v != option.values.rend(); ++v)
    if (*v != option.value) return *v;
  return option.value;
}

// The pairs of the page crossed in the window, each held against the
// position before it; *pairs counts the pairs crossed.
void Cross_Pairs(Window_Model& window, const Walk& w, int* pairs) {
  const std::vector<Page_Option> options = window.Options();
  for (const Page_Option& first : options) {
    for (const Page_Option& second : options) {
      if (first.bound == second.bound) continue;
      const int a = Crossed_Value(first), b = Crossed_Value(second);
      if (a == first.value || b == second.value) continue;
      const std::string before = window.Saved();
      const std::string name = first.name + " and " + second.name;
      const auto step = [&window](const int* bound, int value) {
        if (window.Clicks(bound, value).empty()) return false;
        window.Choose(bound, value);
        return true;
      };
      if (!step(first.bound, a)) continue;
      if (!step(second.bound, b)) {
        // The first value hides the second option: no pair, the first back.
        step(first.bound, first.value);
        EXPECT_EQ(Saved_Differences(before, window.Saved(), w.derived), "") << first.name << " and back";
        continue;
      }
      // Crossed: the first back while the second stands at its other value;
      // where the second hides the first, the second goes back first.  An
      // option the page no longer lets the person press after the first
      // went back (below the screen, or hidden) is left as it stands: the
      // position must be as it was all the same.
      if (step(first.bound, first.value)) {
        step(second.bound, second.value);
      } else {
        step(second.bound, second.value);
        step(first.bound, first.value);
      }
      ++*pairs;
      EXPECT_EQ(Saved_Differences(before, window.Saved(), w.derived), "") << name << " crossed and back";
    }
  }
}

class Option_Pair_Walk : public Program_Session, public ::testing::WithParamInterface<Walk> {};

TEST_P(Option_Pair_Walk, EveryPairOfOptionsCrossedAndTakenBackLeavesThePositionAsItWas) {
  const Walk& w = GetParam();
  const std::string opened = w.position();
  const std::string text = Read_File(COMPONENT + "B001_0" + w.file + ".TXT");
  Window_Model window(w.edition, opened);
  // The position's text beside it, as the environment gives it, for the
  // head of the window's list: read as the program reads it at its start,
  // in the component's directory.
  const std::filesystem::path directory = std::filesystem::path(Program.component_id).parent_path();
  test_support::Write_File((directory / ("B001" + Program.position_text_suffix)).string(), text);
  const std::filesystem::path started_in = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  Load_Position_Title("B001", Program.position_text_suffix.c_str());
  std::filesystem::current_path(started_in);
  window.Show(w.tab);
  int pairs = 0;
  Cross_Pairs(window, w, &pairs);
  EXPECT_GT(pairs, 0);
  const std::string saved = window.Saved();
  EXPECT_EQ(Saved_Differences(opened, saved, w.derived, w.notch_table), "") << pairs << " pairs";
  // The list the window writes as it saves ("speichern und beenden"),
  // through the environment's stdio table as the program registers it,
  // with the sketch file beside it.
  Register_Stdio_Table();
  Program.sketch_file_name = Program.component_id + "0001.SPF";
  ASSERT_TRUE(Keep_Or_Write_Position_List());
  const std::string window_list = Read_File(Position_List_Path());
  environment_["WKE_APPLICATION_NUMBER"] = w.edition;
  EXPECT_EQ(Window_List_Differences(window_list, Batch_List_Of(saved, w.file)), "");
}

// The pages whose options are crossed: those of the samples and of the
// positions that show the options the samples do not, but for the load
// tables.
std::vector<Walk> Pair_Walks() {
  std::vector<Walk> walks;
  for (const Walk& w : Walks()) {
    // The load tables (160: tab 4, 163: tabs 3 and 4, 162: tab 4) have no
    // two options.
    const std::string edition = w.edition;
    if (w.tab == 4 || (edition == "163" && w.tab == 3)) continue;
    walks.push_back(w);
  }
  return walks;
}

INSTANTIATE_TEST_SUITE_P(Pages, Option_Pair_Walk, ::testing::ValuesIn(Pair_Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           return std::string(info.param.name) + "_tab_" + std::to_string(info.param.tab);
                         });

// The case named above, by the clicks a person makes: the 163 sample's rail
// made an A 100 ("Form A" with the size offered first) fastened
// shear-resistant with its HV bolts, then "schwimmend", "Sonderform",
// "schubfest", "Form A".  Each option stands as last chosen: the rail an A
// 100 fastened shear-resistant with its bolts, as opened, and the batch run
// of the file saved keeps the max U of the file opened (0.315, where the
// floating rail once saved gave 0.399).
class Crossed_Rail_Options : public Program_Session {};

TEST_F(Crossed_Rail_Options, TheRailFormComingBackLeavesTheConnectionChosenSince) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  std::string opened;
  {
    Window_Model window("163", Read_File(COMPONENT + "B001_03.INP"));
    window.Show(2);
    window.Choose(&Current_Position.crane_rail.kind, RAIL_FORM_A);
    ASSERT_EQ(Current_Position.crane_rail.b_k, 100.0);
    ASSERT_EQ(Current_Position.crane_rail.connection, RAIL_SHEAR_RESISTANT);
    ASSERT_EQ(Current_Position.crane_rail.means, RAIL_BOLTED);
    opened = window.Saved();
  }
  Window_Model window("163", opened);
  window.Show(2);
  Crane_Rail_Record& rail = Current_Position.crane_rail;
  std::string clicks;
  for (const auto& [bound, value] : std::vector<std::pair<int*, int>>{{&rail.connection, RAIL_FLOATING},
                                                                      {&rail.kind, RAIL_SPECIAL},
                                                                      {&rail.connection, RAIL_SHEAR_RESISTANT},
                                                                      {&rail.kind, RAIL_FORM_A}}) {
    clicks += window.Clicks(bound, value);
    window.Choose(bound, value);
    EXPECT_EQ(*bound, value);
  }
  EXPECT_EQ(rail.connection, RAIL_SHEAR_RESISTANT);
  EXPECT_EQ(rail.means, RAIL_BOLTED);
  EXPECT_EQ(rail.b_k, 100.0);
  EXPECT_EQ(Saved_Differences(opened, window.Saved(), {{2, 5}}), "");
  test_support::Write_File(tree_.file("work/B001_03.INP"), opened);
  test_support::Write_File(tree_.file("work/B001_03.TXT"), Read_File(COMPONENT + "B001_03.TXT"));
  const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", TAB_2, clicks, END, END_SAVE}), "3");
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string saved = Work_File("B001_03.INP");
  EXPECT_EQ(Saved_Differences(opened, saved, {{2, 5}}), "");
  EXPECT_EQ(Max_U_Of_List(Batch_List_Of(saved, "3")), Max_U_Of_List(Batch_List_Of(opened, "3")));
}

}  // namespace

namespace {

// The sides of the stiffeners come back with the girder: the 160 sample
// with transverse stiffeners 50 cm apart and one flat-bar stiffener of its
// web, chosen "einseitig links" or "beidseitig" at the window, its girder
// made a single buckling panel ("Beulfeld") and a girder again, a flat bar
// ("Flachstahl") and an I section again, a box girder ("Hohlkasten") and an
// I section again, alone and the two kinds crossed with the panel.  The
// input check sets the sides of a girder outside the I family to one side;
// they once came back "einseitig rechts", and the girder "beidseitig",
// which fails at 1.844, was saved failing at 1.865.  Each trip saves the
// file opened; the batch run's max U of the girder "beidseitig" is not that
// of the girder with its stiffener "einseitig rechts", which the trips once
// saved.
class Stiffener_Sides : public Program_Session {};

TEST_F(Stiffener_Sides, EveryTripOfTheGirderKeepsTheSidesOfItsStiffeners) {
  environment_["WKE_APPLICATION_NUMBER"] = "160";
  using Steps = std::vector<std::pair<int* (*)(), int>>;
  const auto panel = [] { return &Current_Position.direct_stress_input; };
  const auto kind = [] { return &Current_Position.girder.kind; };
  const struct {
    const char* source;
    Steps steps;
  } trips[] = {
      {"Beulfeld and back", {{panel, 1}, {panel, 0}}},
      {"Flachstahl and back", {{kind, PROFILE_FLAT_BAR}, {kind, PROFILE_I}}},
      {"Hohlkasten and back", {{kind, PROFILE_BOX}, {kind, PROFILE_I}}},
      {"Flachstahl, Beulfeld, Träger, I", {{kind, PROFILE_FLAT_BAR}, {panel, 1}, {panel, 0}, {kind, PROFILE_I}}},
      {"Beulfeld, Träger, Hohlkasten, I", {{panel, 1}, {panel, 0}, {kind, PROFILE_BOX}, {kind, PROFILE_I}}},
      {"Hohlkasten, Beulfeld, Träger, I", {{kind, PROFILE_BOX}, {panel, 1}, {panel, 0}, {kind, PROFILE_I}}},
  };
  for (const int side : {STIFFENERS_ONE_SIDE_LEFT, STIFFENERS_BOTH_SIDES}) {
    SCOPED_TRACE(side == STIFFENERS_BOTH_SIDES ? "beidseitig" : "einseitig links");
    const std::string opened = Saved_With_Choice("160", app_test::Stiffened_160(false), 1,
                                                 &Current_Position.layouts[LAYOUT_WEB].side, side);
    // The girder is symmetric: a stiffener on its left is verified as one on
    // its right; one on both sides is another.
    if (side == STIFFENERS_BOTH_SIDES) {
      const std::string right = Saved_With_Choice("160", opened, 1, &Current_Position.layouts[LAYOUT_WEB].side,
                                                  STIFFENERS_ONE_SIDE_RIGHT);
      EXPECT_NE(Max_U_Of_List(Batch_List_Of(opened)), Max_U_Of_List(Batch_List_Of(right)));
    }
    for (const auto& trip : trips) {
      SCOPED_TRACE(trip.source);
      Window_Model window("160", opened);
      window.Show(1);
      for (const auto& [bound, value] : trip.steps) {
        ASSERT_NE(window.Clicks(bound(), value), "") << value;
        window.Choose(bound(), value);
        EXPECT_EQ(*bound(), value);
      }
      EXPECT_EQ(Current_Position.layouts[LAYOUT_WEB].side, side);
      EXPECT_EQ(Saved_Differences(opened, window.Saved(), {ONLINE_SWITCH}), "");
    }
  }
}

// A box girder's biaxial bending ("zweiachsige Beanspruchung"), which the
// input check takes from every other kind, comes back with the box: the
// 160 sample's girder made a box under biaxial bending, an I section and a
// box again, saves the box under biaxial bending.
TEST_F(Stiffener_Sides, ABoxGirderComingBackKeepsItsBiaxialBending) {
  std::string opened;
  {
    Window_Model window("160", Read_File(COMPONENT + "B001_01.INP"));
    window.Show(1);
    window.Choose(&Current_Position.girder.kind, PROFILE_BOX);
    window.Choose(&Current_Position.biaxial, 1);
    ASSERT_EQ(Current_Position.biaxial, 1);
    opened = window.Saved();
  }
  Window_Model window("160", opened);
  window.Show(1);
  for (const int kind : {PROFILE_I, PROFILE_BOX}) {
    ASSERT_NE(window.Clicks(&Current_Position.girder.kind, kind), "");
    window.Choose(&Current_Position.girder.kind, kind);
  }
  EXPECT_EQ(Current_Position.biaxial, 1);
  EXPECT_EQ(Saved_Differences(opened, window.Saved(), {ONLINE_SWITCH}), "");
}

}  // namespace
