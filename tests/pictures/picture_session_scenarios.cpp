// The windows that draw the program's pictures, each run in a process of
// its own by picture_session_test.cpp, with the example environment in
// EXEC and DATA, no WKE_BITMAP_PATH, an interaction script in WKE_SCRIPT
// and the drawing calls in the trace.
//
//     picture_session_scenarios SCENARIO
#include <chrono>
#include <cstdio>
#include <thread>

#include "materials/nad_selection_sheet.h"
#include "materials/nad_set.h"
#include "output/plot_colours.h"
#include "output/print_control_dialog.h"
#include "output/print_settings.h"
#include "platform/graphics_mode.h"
#include "platform/png_dump.h"
#include "platform/prop_sheets.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/cp850_text.h"
#include "shell/busy_animation.h"
#include "support/scenario_driver.h"
#include "support/sheet_screen.h"

namespace {

struct Icon {
  int width, column, x;
};

// The main sheet's frame as the start-up draws it: the sheet, the register
// with the edition's tabs, the band of "Buttons.bmp" over (6, 7)-(557, 54)
// and the eight icons of the bar from x = W - 428, y = 3, each on the sheet
// colour with its normal tile (row 51) and (192, 192, 192) as key; the
// online icon off.  Ends when the mouse enters the bar.
int Main_Frame() {
  test_support::Start_Sheet_Screen();
  const int w = NPIXEL_X, h = NPIXEL_Y;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, 1);
  const int tabs = Add_Register_to_PS(4, 6, w - 6, h - 6, 50);
  const int edition = CurOb_Application_Number();
  const int ids[4] = {10001, 10002, 10003, 10004};
  int x = 4;
  for (const int id : ids) {
    if (id == 10003 && edition != 162 && edition != 163) continue;
    Add_Member_to_Register(tabs, x, x + 70, nullptr, id);
    x += 71;
  }
  Set_Selected_Register_Member(tabs, 10001);
  const int bar = Add_Escape_Area_to_PS(w - 428, 3, w - 6, 42, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(bar);
  Activate_Prop_Sheet();
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, 551, 47, 6, 7, 557, 54, 201, -1, 219, 213, 203);
  const Icon icons[8] = {{45, 391, 45}, {42, 302, 100}, {42, 259, 155}, {42, 216, 200},
                         {42, 1, 245},  {42, 44, 290},  {42, 130, 335}, {42, 173, 380}};
  for (const Icon& icon : icons) {
    const int x1 = w - 428 + icon.x, y1 = 3 + 6;
    pxFgc(GetWKEColor(-1));
    pxRect(x1, y1, x1 + icon.width - 1, y1 + 36);
    pxDrawPartialTransparentDIB("Buttons.bmp", icon.column, 51, icon.column + icon.width - 1, 51 + 36, x1, y1,
                                x1 + icon.width - 1, y1 + 36, 201, -1, 192, 192, 192);
  }
  pxFlsh();
  while (Edit_Prop_Sheet() != 1) {
  }
  Undefine_Prop_Sheet();
  std::printf("frame closed\n");
  return 0;
}

// The annex selection sheet of icon command 8 with "Deutschland" in force.
int Annex_Selection() {
  test_support::Start_Sheet_Screen();
  Activate_Linked_NAD("Deutschland");
  std::printf("result %d active %s\n", Open_NAD_Selection(), Get_Active_NAD_Name());
  return 0;
}

// The warning for an annex that is gone, with its button into the sheet.
int Annex_Warning() {
  test_support::Start_Sheet_Screen();
  std::printf("result %d\n", Activate_Linked_NAD("Gelöschtes NAD"_cp));
  return 0;
}

// The print-control dialog, whose "Vorbemerkungen" opens the comment editor.
int Print_Control() {
  test_support::Start_Sheet_Screen();
  Print_Settings& settings = Current_Print_Settings;
  Init_Print_Settings(&settings);
  Run_Print_Control_Dialog(&settings);
  std::printf("dialog closed\n");
  return 0;
}

// The busy animation over three frames; the box is written to busy.png.
int Busy_Animation() {
  test_support::Start_Sheet_Screen();
  pxFgc(GetWKEColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Start_Busy_Animation(-1, -1);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  int x = 0, y = 0;
  Get_Busy_Animation_Position(&x, &y);
  const int written = Write_Screen_Rectangle_PNG("busy.png", x, y, x + 83, y + 83);
  Stop_Busy_Animation();
  std::printf("written %d\n", written);
  return 0;
}

const test_support::Scenario scenarios[] = {
    {"main_frame", Main_Frame},   {"annex_selection", Annex_Selection}, {"annex_warning", Annex_Warning},
    {"print_control", Print_Control}, {"busy_animation", Busy_Animation},
};

}  // namespace

int main(int argc, char** argv) { return test_support::Run_Scenario_Main(argc, argv, scenarios); }
