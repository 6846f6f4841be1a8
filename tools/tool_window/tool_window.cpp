/*
 * Wraps the environment's calls so that a tool needs only a few steps: the script variables are
 * set first, then the frame window is opened, and it is closed at the end. In between, a sheet
 * gets its list and buttons, and the area number returned for the list is what later turns a press
 * into a row. The text helpers draw in whatever font is current, as they set only the colour.
 */
#include "tool_window.h"

#include <cstdlib>

#include "platform/display_window.h"
#include "platform/graphics_mode.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"

namespace {

int Close_As_Cancel() { return WKE_CLOSE_ACCEPTED; }

}  // namespace

void Take_Own_Script(const char* script_variable, const char* trace_variable) {
  const char* script = std::getenv(script_variable);
  // An empty variable counts as unset. Removing WKE_SCRIPT matters because the tool inherits the
  // environment of the program that started it and would otherwise play that program's script.
  if (script && *script) setenv("WKE_SCRIPT", script, 1);
  else unsetenv("WKE_SCRIPT");
  const char* trace = std::getenv(trace_variable);
  if (trace && *trace) setenv("WKE_TRACE", trace, 1);
  else unsetenv("WKE_TRACE");
  setenv("WKE_SCREEN_SIZE", TOOL_SCREEN, 1);
}

void Open_Tool_Window(const char* program_name, const char* frame_title) {
  Name_Display_Program(program_name);
  Init_RFont();
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  WKESetFrameTitle(frame_title);
  WKESetCloseFct(Close_As_Cancel);
}

void Say(const char* frame_title, const std::string& line_1, const std::string& line_2) {
  Say(frame_title, std::vector<std::string>{line_1, line_2});
}

void Say(const char* frame_title, const std::vector<std::string>& lines) {
  Init_Message();
  Set_Message_Title(frame_title);
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
}

void Close_Tool_Window() { Exit_Grafik_Mode(); }

void Text_At(int x, int y, const std::string& text, int colour) {
  pxFgc(colour);
  pxText(x, y, text.c_str(), static_cast<int>(text.size()));
}

void Right_Aligned(int right, int y, const std::string& text, int colour) {
  // The measured width gives the start: a text 50 pixels wide with right at 600 begins at x 550.
  Text_At(right - pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr), y, text,
          colour);
}

int Add_List_With_Buttons(Scrollable_Area_Paint paint) {
  const int area = Add_Scrollable_Area_to_PS(TOOL_LIST_LEFT, TOOL_LIST_TOP, TOOL_LIST_RIGHT, TOOL_LIST_BOTTOM, 1, 1, 1,
                                             TOOL_ROW_HEIGHT, paint, nullptr, 1);
  Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Add_Escape_Area_to_PS(TOOL_LIST_LEFT, TOOL_LIST_TOP, TOOL_LIST_RIGHT, TOOL_LIST_BOTTOM, 1, TOOL_LIST_ID);
  Add_Single_Button_to_PS(30, NPIXEL_Y - 40, SYMBOLIC_BREAK_RASTER, TOOL_CANCEL_ID);
  Add_Single_Button_to_PS(NPIXEL_X - 80, NPIXEL_Y - 40, SYMBOLIC_OK_RASTER, TOOL_OK_ID);
  return area;
}

int Clicked_Row(int list_area, int row_count) {
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS(list_area, &sx, &sy);
  // Taken before the wait below, whose events may move the mouse position. With sy 36, a press at
  // y 165 gives (165 - 124 + 36) / 18 = row 4.
  const int row = (M_YPOS - TOOL_LIST_TOP + sy) / TOOL_ROW_HEIGHT;
  while (M_LEFT) Get_Mouse_Event();
  return row >= 0 && row < row_count ? row : -1;
}
