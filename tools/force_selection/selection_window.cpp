/*
 * Runs a modal list dialog: Choose_Rows opens a prop sheet, handles its events until OK or cancel
 * and returns the indices of the chosen rows. Paint_Rows is handed to the sheet as a callback and,
 * like Draw_Heads, takes the list and the current choice from the shared Shown. Shown must
 * therefore be filled before the sheet is set up, and it serves one dialog at a time.
 */
#include "selection_window.h"

#include <set>

#include "platform/cp850_text.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/window_dialogs.h"

namespace {

constexpr int LEAD_Y = 70, HINT_Y = 90;
constexpr int MARK_X = 6;  // the mark of a chosen row, when several may be chosen

struct Shown_List {
  // Borrowed from the caller of Choose_Rows, and null outside that call.
  const Selection_List* list = nullptr;
  // Row indices from 0; the set keeps them unique and ascending, which gives the result its list
  // order.
  std::set<int> chosen;
  int area = 0;
};
Shown_List Shown;

void Column_Text(int left, int y, const Selection_Column& column, const std::string& text, int colour) {
  if (column.right_aligned) Right_Aligned(left + column.x, y, text, colour);
  else Text_At(left + column.x, y, text, colour);
}

void Paint_Rows(int, int, int scroll_y, int x1, int y1, int x2, int y2, void*) {
  const Selection_List& list = *Shown.list;
  // -1 stands for no single row: nothing is chosen yet, or several may be chosen and the X marks
  // show them.
  const int single = !list.several && !Shown.chosen.empty() ? *Shown.chosen.begin() : -1;
  Paint_List_Rows(scroll_y, x1, y1, x2, y2, static_cast<int>(list.rows.size()), single, TOOL_ROW_HEIGHT,
                  [&](int i, int top, int colour) {
                    const std::vector<std::string>& row = list.rows[static_cast<std::size_t>(i)];
                    const int base = top + 13;
                    if (list.several && Shown.chosen.count(i)) Text_At(x1 + MARK_X, base, "X", colour);
                    // A row with fewer texts than columns leaves its last columns blank; surplus
                    // texts are ignored.
                    for (std::size_t c = 0; c < list.columns.size() && c < row.size(); ++c)
                      Column_Text(x1, base, list.columns[c], row[c], colour);
                  });
}

void Draw_Heads() {
  const Selection_List& list = *Shown.list;
  const int black = Nearest_RGB_Color(0, 0, 0);
  Pop_RFont(TOOL_FONT);
  pxFgc(GetWKEColor(-1));
  pxRect(TOOL_LIST_LEFT, LEAD_Y - 14, TOOL_LIST_RIGHT + 20, TOOL_HEADER_Y + 3);
  Text_At(TOOL_LIST_LEFT, LEAD_Y, list.lead, black);
  Text_At(TOOL_LIST_LEFT, HINT_Y,
          list.several ? "Sätze anklicken (nochmals: abwählen), dann OK."_cp : "Eine Zeile anklicken, dann OK.", black);
  for (const Selection_Column& column : list.columns) Column_Text(TOOL_LIST_LEFT, TOOL_HEADER_Y, column, column.head, black);
  Push_RFont();
}

}  // namespace

std::vector<int> Choose_Rows(const Selection_List& list, bool* cancelled) {
  Shown = Shown_List{};
  Shown.list = &list;
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, list.sheet_title, 10, 1);
  Shown.area = Add_List_With_Buttons(Paint_Rows);
  Resize_Origin_of_Scrollable_Area_PS(Shown.area, TOOL_LIST_RIGHT - TOOL_LIST_LEFT,
                                      static_cast<int>(list.rows.size()) * TOOL_ROW_HEIGHT);
  Activate_Prop_Sheet();
  Draw_Heads();

  *cancelled = true;
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == TOOL_CANCEL_ID) break;
    if (id == TOOL_OK_ID) {
      if (Shown.chosen.empty()) continue;  // nothing chosen yet
      *cancelled = false;
      break;
    }
    if (id == TOOL_LIST_ID) {
      const int row = Clicked_Row(Shown.area, static_cast<int>(list.rows.size()));
      if (row >= 0) {
        // A single choice replaces the previous one, so pressing the same row again keeps it. With
        // several, erase returns 0 for a row not yet chosen, which is then inserted: from {2, 5},
        // pressing 5 gives {2}, then pressing 3 gives {2, 3}.
        if (!list.several) Shown.chosen = {row};
        else if (!Shown.chosen.erase(row)) Shown.chosen.insert(row);
      }
    }
    Change_Activity_PS(Shown.area, 1);
    Draw_Heads();
  }
  Undefine_Prop_Sheet();
  std::vector<int> chosen;
  if (!*cancelled) chosen.assign(Shown.chosen.begin(), Shown.chosen.end());
  // The choice is copied out before this reset, which also drops the pointer to the caller's list.
  Shown = Shown_List{};
  return chosen;
}

std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }
