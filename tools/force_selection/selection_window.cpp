#include "selection_window.h"

#include <cstdlib>
#include <set>

#include "platform/cp850_text.h"
#include "platform/display_window.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/window_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"

namespace {

constexpr const char* SCREEN = "640x480";
constexpr int FONT = 4096;

constexpr int CANCEL_ID = 1;
constexpr int OK_ID = 2;
constexpr int LIST_ID = 4;

constexpr int LIST_LEFT = 20, LIST_RIGHT = 600, LIST_BOTTOM = 410;
constexpr int LEAD_Y = 70, HINT_Y = 90, HEADER_Y = 116;
constexpr int MARK_X = 6;  // the mark of a chosen row, when several may be chosen

struct Shown_List {
  const Selection_List* list = nullptr;
  std::set<int> chosen;
  int area = 0;
};
Shown_List Shown;

int Close_As_Cancel() { return WKE_CLOSE_ACCEPTED; }

void Text_At(int x, int y, const std::string& text, int colour) {
  pxFgc(colour);
  pxText(x, y, text.c_str(), static_cast<int>(text.size()));
}

void Column_Text(int left, int y, const Selection_Column& column, const std::string& text, int colour) {
  const int width =
      column.right_aligned ? pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr) : 0;
  Text_At(left + column.x - width, y, text, colour);
}

void Paint_Rows(int, int, int scroll_y, int x1, int y1, int x2, int y2, void*) {
  const Selection_List& list = *Shown.list;
  const int single = !list.several && !Shown.chosen.empty() ? *Shown.chosen.begin() : -1;
  Paint_List_Rows(scroll_y, x1, y1, x2, y2, static_cast<int>(list.rows.size()), single, SELECTION_ROW_HEIGHT,
                  [&](int i, int top, int colour) {
                    const std::vector<std::string>& row = list.rows[static_cast<std::size_t>(i)];
                    const int base = top + 13;
                    if (list.several && Shown.chosen.count(i)) Text_At(x1 + MARK_X, base, "X", colour);
                    for (std::size_t c = 0; c < list.columns.size() && c < row.size(); ++c)
                      Column_Text(x1, base, list.columns[c], row[c], colour);
                  });
}

void Draw_Heads() {
  const Selection_List& list = *Shown.list;
  const int black = Nearest_RGB_Color(0, 0, 0);
  Pop_RFont(FONT);
  pxFgc(GetWKEColor(-1));
  pxRect(LIST_LEFT, LEAD_Y - 14, LIST_RIGHT + 20, HEADER_Y + 3);
  Text_At(LIST_LEFT, LEAD_Y, list.lead, black);
  Text_At(LIST_LEFT, HINT_Y,
          list.several ? "Sätze anklicken (nochmals: abwählen), dann OK."_cp : "Eine Zeile anklicken, dann OK.", black);
  for (const Selection_Column& column : list.columns) Column_Text(LIST_LEFT, HEADER_Y, column, column.head, black);
  Push_RFont();
}

}  // namespace

void Take_Own_Script(const char* script_variable, const char* trace_variable) {
  const char* script = std::getenv(script_variable);
  if (script && *script) setenv("WKE_SCRIPT", script, 1);
  else unsetenv("WKE_SCRIPT");
  const char* trace = std::getenv(trace_variable);
  if (trace && *trace) setenv("WKE_TRACE", trace, 1);
  else unsetenv("WKE_TRACE");
  setenv("WKE_SCREEN_SIZE", SCREEN, 1);
}

void Open_Tool_Window(const char* program_name, const char* frame_title) {
  Name_Display_Program(program_name);
  Init_RFont();
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  WKESetFrameTitle(frame_title);
  WKESetCloseFct(Close_As_Cancel);
}

std::vector<int> Choose_Rows(const Selection_List& list, bool* cancelled) {
  Shown = Shown_List{};
  Shown.list = &list;
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, list.sheet_title, 10, 1);
  Shown.area = Add_Scrollable_Area_to_PS(LIST_LEFT, SELECTION_LIST_TOP, LIST_RIGHT, LIST_BOTTOM, 1, 1, 1,
                                         SELECTION_ROW_HEIGHT, Paint_Rows, nullptr, 1);
  Resize_Origin_of_Scrollable_Area_PS(Shown.area, LIST_RIGHT - LIST_LEFT,
                                      static_cast<int>(list.rows.size()) * SELECTION_ROW_HEIGHT);
  Add_VSlider_to_Scrollable_Area(Shown.area, 5, 10, -1, 0);
  Add_Escape_Area_to_PS(LIST_LEFT, SELECTION_LIST_TOP, LIST_RIGHT, LIST_BOTTOM, 1, LIST_ID);
  Add_Single_Button_to_PS(30, NPIXEL_Y - 40, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  Add_Single_Button_to_PS(NPIXEL_X - 80, NPIXEL_Y - 40, SYMBOLIC_OK_RASTER, OK_ID);
  Activate_Prop_Sheet();
  Draw_Heads();

  *cancelled = true;
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == CANCEL_ID) break;
    if (id == OK_ID) {
      if (Shown.chosen.empty()) continue;  // nothing chosen yet
      *cancelled = false;
      break;
    }
    if (id == LIST_ID) {
      int sx = 0, sy = 0;
      Inquire_Scrollable_Area_PS(Shown.area, &sx, &sy);
      const int row = (M_YPOS - SELECTION_LIST_TOP + sy) / SELECTION_ROW_HEIGHT;
      if (row >= 0 && row < static_cast<int>(list.rows.size())) {
        if (!list.several) Shown.chosen = {row};
        else if (!Shown.chosen.erase(row)) Shown.chosen.insert(row);
      }
      while (M_LEFT) Get_Mouse_Event();
    }
    Change_Activity_PS(Shown.area, 1);
    Draw_Heads();
  }
  Undefine_Prop_Sheet();
  std::vector<int> chosen;
  if (!*cancelled) chosen.assign(Shown.chosen.begin(), Shown.chosen.end());
  Shown = Shown_List{};
  return chosen;
}

void Say(const char* frame_title, const std::string& line_1, const std::string& line_2) {
  Init_Message();
  Set_Message_Title(frame_title);
  Fill_Message(line_1.c_str());
  Fill_Message(line_2.c_str());
  Draw_Message();
}

void Close_Tool_Window() { Exit_Grafik_Mode(); }

std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }
