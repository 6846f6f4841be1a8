// Scripted sessions of the system page, each run in a process of its own
// (the page state, the profile panels' slots and the preview's scale keep
// state for the run) by system_page_sessions_test.cpp, with an interaction
// script in WKE_SCRIPT.  The scenario plays the main loop through the page
// host (page_host.h) with the program's unit switch registered and
// Check_Details_Page_Options as the refresh after every change; the host
// leaves items.txt and the saved position B001_01.INP.
//
//     system_page_scenarios SCENARIO
//
// The position is the default one of the edition WKE_APPLICATION_NUMBER
// (160 unless said), as read: in calculation units, then converted to the
// page units.  The page stands at content (20, 30), 900 wide: the stiffener
// block from x 470.
#include <cstdio>

#include "input_sheets/page_host.h"
#include "input_sheets/page_state.h"
#include "input_sheets/profile_panel.h"
#include "input_sheets/system_page.h"
#include "position/position_init.h"
#include "position/position_read_count.h"
#include "support/scenario_driver.h"

namespace {

using input_sheet_test::Page_Frame;
using input_sheet_test::Page_Host_Options;

int System() {
  Register_Page_Unit_Conversion();
  input_sheet_test::Start_Page_Host("B001");
  Convert_To_Calculation_Units(&Current_Position);
  Reset_Position_To_Defaults(&Current_Position);
  Count_Position_Read();
  Convert_To_Dialog_Units(&Current_Position);
  Page_Host_Options options;
  options.build = [](const Page_Frame& frame) {
    Reset_Profile_Panel_Count(0);
    int y = frame.dy + 30;
    Build_System_Page(&Current_Position, frame.area, frame.dx + 20, &y, 22, 18, 900, 1);
  };
  options.content_event = nullptr;
  options.refresh = [] { Check_Details_Page_Options(&Current_Position, 0); };
  const int result = input_sheet_test::Run_Page_Host(options);
  const Stiffener_Layout& web = Current_Position.layouts[LAYOUT_WEB];
  std::printf("longitudinal %d, web count %d, d_st0 %.1f\n", Current_Position.longitudinal_stiffeners, web.count,
              web.d_st0);
  return result;
}

const test_support::Scenario scenarios[] = {{"system", System}};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
