/*
 * Drives one input page from a script: it sets up the program's state, builds and edits the page
 * in a loop, and saves the position at the end. Start_Page_Host has to run first, since
 * Run_Page_Host takes the screen size, the file suffix and the loaded position from what it leaves
 * behind. The global Current_Position is shared by the page, the callbacks and the save, and stays
 * in dialog units except while the file is written.
 */
#include "input_sheets/page_host.h"

#include <cstdio>
#include <string>

#include "calculation/input_check.h"
#include "input_sheets/item_dump.h"
#include "input_sheets/load_tables.h"
#include "materials/safety_factors.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_script.h"
#include "position/load_position.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/program_values.h"
#include "shell/results_up_to_date.h"
#include "support/test_support.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"

namespace input_sheet_test {

namespace {

// Id of the content escape area, as the main sheet has it.
constexpr int CONTENT_ID = 100;
// The content area on the main sheet.
constexpr int AREA_LEFT = 9, AREA_TOP = 55, AREA_RIGHT_MARGIN = 14, AREA_BOTTOM_MARGIN = 14;

// Runs the checks left at the cursor; true when nothing else is left.
bool Script_Has_Ended() {
  while (const Script_Command* command = Peek_Script_Command()) {
    // Any other command is input, so it stays at the cursor for the sheet to consume. With a
    // snapshot followed by a click, the snapshot is run and the click ends the loop with false.
    if (command->kind != Script_Command_Kind::snapshot && command->kind != Script_Command_Kind::expect_message)
      return false;
    Run_Script_Check(*command);
    Advance_Script_Command();
  }
  return true;
}

int Save_Position() {
  // The tables go into the position before the conversion; rows stored after it would miss the
  // change of units.
  Store_Load_Tables(&Current_Position);
  Convert_To_Calculation_Units(&Current_Position);
  const std::string path = Get_Component_Id() + Program.position_file_suffix;
  const bool saved = static_cast<bool>(Write_Replacing_File(path, [](std::FILE* file) {
    return Write_Position_File(file, &Current_Position) == 0;
  }));
  // Runs after a failed write too, so the position is back in dialog units either way.
  Convert_To_Dialog_Units(&Current_Position);
  return saved ? 0 : 1;
}

}  // namespace

void Start_Page_Host(const char* component_id) {
  Program = Program_Values{};
  Register_Position_Input_Check();
  Program.application_number = CurOb_Application_Number();
  Program.component_id = component_id;
  Program.file_number = 1;
  Program.position_id = 1;
  Program.position_file_suffix = "_01.INP";
  Program.list_file_suffix = "_01.OLI";
  Program.position_text_suffix = "_01.TXT";
  Set_Component_Id(component_id);
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  Init_Screen_Colours();
  Current_Position.first_list = Current_Position.second_list = nullptr;
  Current_Position.first_results = Current_Position.second_results = nullptr;
  // Comes last, as the load goes by the component id and file suffix set above.
  Load_Position();
}

int Run_Page_Host(const Page_Host_Options& options) {
  const int width = NPIXEL_X, height = NPIXEL_Y;
  const int right = width - AREA_RIGHT_MARGIN, bottom = height - AREA_BOTTOM_MARGIN;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, width - 1, height - 1, 0, 0, "", 10, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(AREA_LEFT, AREA_TOP, right, bottom, 1, CONTENT_ID));
  const int area = Create_View_Area(AREA_LEFT, AREA_TOP, right, bottom, 1, 1);
  Activate_Prop_Sheet();
  // Content pixels, with the area's corner as origin: a screen of 1100 x 760 gives right 1077 and
  // bottom 691.
  const Page_Frame frame{area, 0, 0, right - AREA_LEFT, bottom - AREA_TOP};
  const auto after_change = [&] {
    // The factors and the page's refresh come before the recalculation, which would otherwise work
    // from the input as it was before the change.
    Update_Safety_Factors_From_NAD(&Current_Position.safety_factors);
    if (options.refresh) options.refresh();
    if (options.recalculate && Current_Position.online_calculation) options.recalculate();
  };
  for (;;) {
    Set_View_Area_Activity(area, 1);
    Clear_View_Area(area);
    Reset_Input_Enable_Flags();
    if (options.build) options.build(frame);
    Redraw_View_Area(area);
    // Asked only after the page is built and painted, so that a snapshot at the script's end shows
    // the last change.
    if (Script_Has_Ended()) break;
    if (Edit_Prop_Sheet() != CONTENT_ID) continue;
    int answer = options.content_event ? options.content_event() : LOAD_EVENT_NOT_MINE;
    Redraw_View_Area(area);
    if (answer == LOAD_EVENT_NOT_MINE) {
      // Zero means that no value changed, so the page is built again without a refresh or
      // recalculation.
      const int changed = Run_View_Area_Events(area);
      Redraw_View_Area(area);
      if (!changed) continue;
      // A button that set a request of the load editor is served at its
      // press, as on the main sheet.
      if (options.content_event && Load_Editor_Request_Pending()) {
        answer = options.content_event();
        Redraw_View_Area(area);
      }
    }
    // Changed rows only mark the results as out of date and skip the refresh and the recalculation
    // below.
    if (answer == LOAD_EVENT_ROWS_CHANGED) {
      Results_Up_To_Date = 0;
      continue;
    }
    after_change();
  }
  // Dumped before the store and the save, while the bound values are still in page units.
  test_support::Write_File("items.txt", Dump_Area_Items(area));
  if (options.store) options.store();
  const int result = Save_Position();
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

}  // namespace input_sheet_test
