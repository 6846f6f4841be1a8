// Scripted sessions of the plate-buckling page and the profile panel, each
// run in a process of its own (the page state, the panel slots and the
// profile-type message keep state for the run) by page_sessions_test.cpp,
// with an interaction script in WKE_SCRIPT.  Each scenario plays the main
// loop through the page host (page_host.h) with the program's unit switch
// registered and Check_Details_Page_Options as the refresh after every
// change; the host leaves items.txt and the saved position B001_01.INP.
//
//     page_scenarios SCENARIO
//
// The position is the default one of the edition WKE_APPLICATION_NUMBER
// (160 unless said), as read: in calculation units, then converted to the
// page units.  Environment of the scenarios (all optional):
//   buckling: METHOD 1 or 2, SOURCE the coefficient source, BOX 1 a box
//             girder, SINGLE_PANEL 1 with direct stress input, SHEAR_LAG
//             1, TRANSVERSE 1 the transverse load, FLANGE 1 on the bottom
//             flange, A_R the distance a_R (mm), COMBINATIONS 1 the switch
//             of the stress combinations, STRESSES "o u t z;o u t z;..."
//             the stored stresses of the combinations (N/mm²), ONLINE 1
//             with U the maximum utilisation of a current calculation.
//   profile:  ALLOWED the allowed kinds ("4,5,7,10,13,8,1,16" by default),
//             DETAILED 1, SOURCE the girder's source, KIND its kind, NAME
//             its library name, ROLLED 0 or 1, TOP_BUTT 1 a butt weld on
//             top, TWO 1 a second panel below the first: the web
//             stiffeners' section, the library's L70X7, any kind allowed.
// At the end a scenario prints what the saved file does not hold.
//
// Pages (content pixels):
//   buckling: the page at x 20, y 30, width = the area's width - 40;
//   profile:  the girder's panel at x 20, y 30; the second at x 20, y 330.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cross_sections/cross_section_check.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/page_host.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "shell/results_up_to_date.h"
#include "support/scenario_driver.h"

namespace {

using input_sheet_test::Page_Frame;
using input_sheet_test::Page_Host_Options;

using input_sheet_test::Knob;
using input_sheet_test::Switch;

std::vector<int> Kinds(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  std::istringstream in(value && *value ? value : fallback);
  std::vector<int> kinds;
  for (std::string kind; std::getline(in, kind, ',');) kinds.push_back(std::atoi(kind.c_str()));
  kinds.push_back(-1);
  return kinds;
}

// The host started on a default position of the edition, as if read from
// its file, then prepared by the caller in calculation units and converted
// to the page units.
template <typename Prepare>
void Start(Prepare prepare) {
  Register_Page_Unit_Conversion();
  input_sheet_test::Start_Page_Host("B001");
  Convert_To_Calculation_Units(&Current_Position);
  Reset_Position_To_Defaults(&Current_Position);
  prepare(Current_Position);
  Count_Position_Read();
  Convert_To_Dialog_Units(&Current_Position);
}

Page_Host_Options Options(void (*build)(const Page_Frame&)) {
  Page_Host_Options options;
  options.build = build;
  options.content_event = nullptr;
  options.refresh = [] { Check_Details_Page_Options(&Current_Position, 0); };
  return options;
}

int Buckling() {
  Start([](Position_Record& p) {
    Buckling_Block& b = p.buckling;
    b.method = Switch("METHOD", b.method);
    b.coefficient_source = Switch("SOURCE", b.coefficient_source);
    if (Switch("BOX", 0)) {
      p.girder.kind = PROFILE_BOX;
      p.girder.b_uo = p.girder.b_uu = 20.0;
    }
    p.direct_stress_input = Switch("SINGLE_PANEL", 0);
    b.shear_lag = Switch("SHEAR_LAG", 0);
    b.transverse_load = Switch("TRANSVERSE", 0);
    p.load_flange = Switch("FLANGE", 0);
    p.a_R = Knob("A_R", 0.0);
    b.stress_combinations = Switch("COMBINATIONS", 0);
    if (const char* stresses = std::getenv("STRESSES")) {
      std::istringstream in(stresses);
      std::string combination;
      for (int i = 0; i < 4 && std::getline(in, combination, ';'); ++i) {
        std::istringstream values(combination);
        for (auto& component : b.combination_stresses) values >> component[i];
      }
    }
    p.online_calculation = Switch("ONLINE", 0);
    b.max_utilisation = Knob("U", 0.0);
  });
  // The refresh of the derived input after start-up, as the program's: an
  // option changed on the page is told from the position it left.
  Check_Details_Page_Options(&Current_Position, 0);
  Current_Position.buckling.max_utilisation = Knob("U", 0.0);
  Results_Up_To_Date = Current_Position.online_calculation;
  const int result = input_sheet_test::Run_Page_Host(Options([](const Page_Frame& frame) {
    int y = frame.dy + 30;
    Build_Buckling_Page(&Current_Position, frame.area, frame.dx + 20, &y, 22, 18, frame.right - frame.dx - 40, 1);
  }));
  std::printf("source %d\n", Current_Position.buckling.coefficient_source);
  return result;
}

std::vector<int> girder_kinds, stiffener_kinds;

int Profile() {
  girder_kinds = Kinds("ALLOWED", "4,5,7,10,13,8,1,16");
  stiffener_kinds = {0, -1};
  Start([](Position_Record& p) {
    Cross_Section& g = p.girder;
    g.source = Switch("SOURCE", g.source);
    g.kind = Switch("KIND", g.kind);
    g.rolled = Switch("ROLLED", g.rolled);
    g.through_welded_top = Switch("TOP_BUTT", 0);
    // A library profile named alone, as a name picked or typed gives it
    // (a parametric girder keeps its values beside a name):
    // the library gives its kind and dimensions (a library section stored
    // with values that are not its profile's is kept as read).
    const auto name_alone = [](Cross_Section& s, const char* name) {
      for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS) s.*d.value = 0.0;
      s.r_2 = 0.0;
      s.kind = PROFILE_NONE;
      s.rolled = 0;
      std::snprintf(s.name, sizeof s.name, "%s", name);
    };
    if (const char* name = std::getenv("NAME")) {
      if (g.source == SECTION_SOURCE_LIBRARY)
        name_alone(g, name);
      else
        std::snprintf(g.name, sizeof g.name, "%s", name);
    }
    g.h = Knob("H", g.h);
    if (Switch("TWO", 0)) {
      Cross_Section& stiffener = p.layouts[LAYOUT_WEB].section;
      stiffener.source = SECTION_SOURCE_LIBRARY;
      name_alone(stiffener, "L70X7");
    }
  });
  const int result = input_sheet_test::Run_Page_Host(Options([](const Page_Frame& frame) {
    Reset_Profile_Panel_Count(0);
    int y = frame.dy + 30;
    Add_Profile_Panel(&Current_Position.girder, frame.area, frame.dx + 20, &y, 22, 18, 400, 1, girder_kinds.data(),
                      0, 0, Switch("DETAILED", 0), 0, 1, nullptr);
    if (Switch("TWO", 0)) {
      y = frame.dy + 330;
      Add_Profile_Panel(&Current_Position.layouts[LAYOUT_WEB].section, frame.area, frame.dx + 20, &y, 22, 18, 400, 1,
                        stiffener_kinds.data(), 0, 0, 1, 24, 1, nullptr);
    }
  }));
  std::printf("girder kind %d name \"%s\"\n", Current_Position.girder.kind, Current_Position.girder.name);
  return result;
}

const test_support::Scenario scenarios[] = {
    {"buckling", Buckling},
    {"profile", Profile},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
