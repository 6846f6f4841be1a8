// The rail's form and fastening chosen at the window: every rail form with
// every fastening the page offers for it, in both editions with a rail,
// saved, and the file saved run in batch; and the bolts of a special form
// whose foot leaves them no room.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/option_walk_pages.h"
#include "app/position_list.h"
#include "app/program_session.h"
#include "app/window_list_check.h"
#include "app/window_model.h"
#include "input_sheets/page_state.h"
#include "shell/environment_services.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

// One fastening as the page chooses it: the connection, and for a
// shear-resistant rail the page's switches (welded, intermittent,
// staggered; -1 not chosen).
struct Fastening {
  const char* name;
  int connection;
  int welded, intermittent, staggered;
};

const Fastening FASTENINGS[] = {
    {"schubfest, durchlaufende Kehlnähte", RAIL_SHEAR_RESISTANT, 1, 0, -1},
    {"schubfest, unterbrochene Kehlnähte gegenüberliegend", RAIL_SHEAR_RESISTANT, 1, 1, 0},
    {"schubfest, unterbrochene Kehlnähte versetzt", RAIL_SHEAR_RESISTANT, 1, 1, 1},
    {"schubfest, HV-Schrauben", RAIL_SHEAR_RESISTANT, 0, -1, -1},
    {"schwimmend mit Klemmen", RAIL_FLOATING, -1, -1, -1},
};

const struct {
  const char* name;
  int kind;
} FORMS[] = {
    {"Flachstahl", RAIL_FLAT_BAR}, {"Form A", RAIL_FORM_A}, {"Form F", RAIL_FORM_F}, {"Sonderform", RAIL_SPECIAL}};

// The option chosen where the page offers the value; false where it does
// not (the form does not take that fastening).
bool Choose_Offered(Window_Model& window, const int* bound, int value) {
  if (*bound == value) return true;
  if (window.Clicks(bound, value).empty()) return false;
  window.Choose(bound, value);
  return *bound == value;
}

class Rail_Fastening_Window : public Program_Session {
 protected:
  // The list the window writes as it saves ("speichern und beenden") the
  // position it holds, through the environment's stdio table as the
  // program registers it.
  std::string Window_List(const std::string& edition) {
    const std::string name = "B001_0" + std::string(edition == "162" ? "2" : "3");
    const std::filesystem::path directory = std::filesystem::path(Program.component_id).parent_path();
    test_support::Write_File((directory / ("B001" + Program.position_text_suffix)).string(),
                             Read_File(COMPONENT + name + ".TXT"));
    const std::filesystem::path started_in = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    Load_Position_Title("B001", Program.position_text_suffix.c_str());
    std::filesystem::current_path(started_in);
    Register_Stdio_Table();
    Program.sketch_file_name = Program.component_id + "0001.SPF";
    EXPECT_TRUE(Keep_Or_Write_Position_List());
    return Read_File(Position_List_Path());
  }
};

// Each rail form with each fastening the page offers it, chosen on tab 2
// of the sample and saved: the window's list is the batch list of the
// file saved (but for the notes of corrections the window made and saved,
// window_list_check.h), and neither names the clamp bolts "(angenommen,
// nicht eingegeben)": the window shows them as the values the run takes,
// and saves them (the Form F of 163 once listed its clamps "angenommen" at
// the window and as entered in batch).  Every form takes at least one
// fastening, the F rail only clamps, the flat bar only welds; and each
// starts with values the input check takes: the file saved is refused
// nowhere.
TEST_F(Rail_Fastening_Window, EveryRailFormWithEveryFasteningListsAsTheBatchRunOfItsSavedFile) {
  for (const std::string edition : {"163", "162"}) {
    const char* file = edition == "162" ? "2" : "3";
    for (const auto& form : FORMS) {
      int offered = 0;
      for (const Fastening& f : FASTENINGS) {
        // The staggered welds are the load introduction's only.
        if (f.staggered == 1 && edition == "162") continue;
        SCOPED_TRACE(edition + ": " + form.name + ", " + f.name);
        SetUp();
        environment_["WKE_APPLICATION_NUMBER"] = edition;
        Window_Model window(edition, option_walk::Sample(file));
        Position_Record& p = Current_Position;
        Details_Page_State& d = Details_Page;
        window.Show(2);
        ASSERT_TRUE(Choose_Offered(window, &p.crane_rail.kind, form.kind));
        if (!Choose_Offered(window, &p.crane_rail.connection, f.connection)) continue;
        if (f.welded >= 0 && !Choose_Offered(window, &d.rail_welded, f.welded)) continue;
        if (f.intermittent >= 0 && !Choose_Offered(window, &d.rail_intermittent, f.intermittent)) continue;
        if (f.staggered >= 0 && !Choose_Offered(window, &d.rail_staggered, f.staggered)) continue;
        ++offered;
        const std::string saved = window.Saved();
        const std::string window_list = Window_List(edition);
        const std::string batch_list = Batch_List_Of(saved, file);
        EXPECT_EQ(Window_List_Differences(window_list, batch_list), "");
        EXPECT_FALSE(Contains(window_list, ASSUMED_FASTENER)) << window_list;
        EXPECT_FALSE(Contains(batch_list, ASSUMED_FASTENER)) << batch_list;
        // Each starts with values the input check takes.
        EXPECT_FALSE(Contains(batch_list, Cp("Fehler in den Eingabedaten"))) << batch_list;
      }
      EXPECT_GT(offered, 0) << form.name;
    }
  }
}

// A special form whose foot leaves high-strength bolts through it no room
// (EN 1993-1-8 Table 3.3 as the input check holds them: e_s >= 1.2·d0 from
// the foot's edge, the washer d_p/2 clear of the web and its junction) is
// not offered them: the choice is greyed and its note names the foot's
// width and the width needed, and no box names a distance nobody typed.
// On the 163 sample (welded, t_w 12 mm, a_o 5 mm) with the default bolts
// M16 8.8 (d0 18, d_p 30 mm), by hand: 2·(1.2·18 + 12/2 + √2·5 + 30/2) =
// 2·(21.6 + 6 + 7.07 + 15) = 99.34 mm.  A foot wide enough offers them,
// and the bolts start at an e_s the check takes: the sample's 25 mm where
// it lies in the room (e_s from 21.6 to b_r/2 - 28.07 mm), else the
// nearest such distance to 0.1 mm inside (the room's edge where it is
// narrower).
TEST_F(Rail_Fastening_Window, ASpecialFormWithoutRoomForBoltsIsNotOfferedThem) {
  const struct {
    const char* b_r;
    bool offered;
    const char* note;  // the widths of the note, where not offered
    double e_s;        // mm, the distance the bolts start with, where offered
  } rows[] = {
      {"50", false, "50.0 mm < 99.3 mm", 0.0}, {"99.3", false, "99.30 mm < 99.34 mm", 0.0},
      {"99.4", true, "", 21.6},                {"100", true, "", 21.9},
      {"106.2", true, "", 25.0},               {"150", true, "", 25.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("b_r = ") + row.b_r);
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    Window_Model window("163", option_walk::Sample("3"));
    Position_Record& p = Current_Position;
    window.Show(2);
    window.Choose(&p.crane_rail.kind, RAIL_SPECIAL);
    ASSERT_FALSE(window.Type(&p.crane_rail.b_r, row.b_r).empty());
    ASSERT_EQ(Details_Page.rail_welded, 1);
    EXPECT_EQ(window.Shows_Text(Cp(std::string("Fußbreite b = ") + row.note + " für M16")), !row.offered);
    EXPECT_EQ(window.Clicks(&Details_Page.rail_welded, 0).empty(), !row.offered);
    if (!row.offered) continue;
    window.Choose(&Details_Page.rail_welded, 0);
    EXPECT_EQ(p.crane_rail.means, RAIL_BOLTED);
    EXPECT_NEAR(p.crane_rail.e_s, row.e_s, 1e-9);
    const std::string saved = window.Saved();
    // The welds chosen again bring back the distance the bolts had under
    // them (the sample's 25 mm): the distance is the bolts'.
    window.Choose(&Details_Page.rail_welded, 1);
    EXPECT_EQ(p.crane_rail.e_s, 25.0);
    // The file saved passes the input check: no finding on the bolts.
    const std::string list = Batch_List_Of(saved, "3");
    EXPECT_FALSE(Contains(list, Cp("Fehler: Abstand der Schrauben"))) << list;
    EXPECT_FALSE(Contains(list, Cp("Fehler in den Eingabedaten"))) << list;
  }
}

}  // namespace
