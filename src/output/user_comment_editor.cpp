/*
 * Runs a modal sheet in which the user edits a copy of a text, and returns either the edited copy
 * or the original. The sheet and its view area are set up first, then a loop passes events to the
 * area, whose buttons store their code in a local result variable. Confirming copies the buffer
 * into the answer; every other way out leaves the answer as the text passed in.
 */
#include "output/user_comment_editor.h"

#include <algorithm>
#include <memory>

#include "widgets/area_items.h"
#include "widgets/sheet_centre.h"
#include "widgets/text_editor.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "output/plot_colours.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_screen.h"
#include "platform/wke_dialogs.h"
#include "platform/cp850_text.h"

namespace {

// The buffer holds at least this many characters.
constexpr int MIN_BUFFER = 5000;
constexpr int HEIGHT = 400;
// Font of the explanation: the condensed font with a light shadow.
constexpr int EXPLANATION_FONT = 266243;
constexpr int CONTENT_ID = 1;
constexpr int ESCAPE_ID = 2;
// Values the bitmap buttons store into the dialog's result.
constexpr int CANCEL = 1;
constexpr int HELP = 2;
constexpr int CONFIRM = 3;

Sheet_Centre centre;

struct Editor_Colours {
  int background = Nearest_RGB_Color(255, 251, 240);
  int white = Nearest_RGB_Color(255, 255, 255);
};

// Looks the colours up at the first call and keeps them. As a plain global they would be looked up
// before main starts.
const Editor_Colours& Colours() {
  static const Editor_Colours colours;
  return colours;
}

}  // namespace

std::string Edit_User_Comment(const std::string& text, const char* title) {
  const int kept_buffer = pxBuff(-1);
  // The screen height limits the width too: 640 x 480 gives 590, then 430.
  int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
  width = std::min(width, NPIXEL_Y - 50);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  centre.Place(width / 2, HEIGHT / 2, width - width / 2 - 1, HEIGHT / 2 - 1, &x1, &y1, &x2, &y2);

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, CONTENT_ID));
  const int area = Create_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
  Set_Windows_Break_Button(ESCAPE_ID);
  Set_View_Area_Background(area, Colours().background);

  const int length = static_cast<int>(text.size());
  // Four times the length takes over above 1250 characters: 2000 give 8000, leaving room to add
  // text.
  const int capacity = std::max(MIN_BUFFER, 4 * length);
  const std::unique_ptr<char[]> buffer = Copy_String_Max(text.empty() ? nullptr : text.c_str(), capacity);
  std::string answer = text;
  Activate_Prop_Sheet();
  // Without a buffer the editor is skipped, but the sheet is still taken down and the text
  // returned unchanged.
  if (buffer) {
    int w = 0, h = 0;
    Get_View_Area_Size(area, &w, &h);
    Clear_View_Area(area);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int result = 0;
    const int* always = &Screen_Colours.always_on;
    Add_Area_Bitmap(area, "UComment.bmp", 14, 5, 75, 70, Colours().background);
    Add_Area_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", EXPLANATION_FONT, black, 0);
    Add_Area_Text(area, 85, 35, "Diese werden an geeigneter Stelle", EXPLANATION_FONT, black, 0);
    Add_Area_Text(area, 85, 50, "in der Druckliste ausgegeben.", EXPLANATION_FONT, black, 0);
    Add_Area_Bitmap_Button(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, Colours().background, 0, "abbrechen", CANCEL,
                           &result, always);
    Add_Area_Bitmap_Button(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, Colours().background, 0, "Hilfe", HELP,
                           &result, always);
    Add_Area_Bitmap_Button(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, Colours().background, 0, "bestätigen"_cp,
                           CONFIRM, &result, always);
    Add_Area_Text_Editor(area, 5, 60, w - 5, h - 5, buffer.get(), capacity, black, Colours().white, 1, always);
    Redraw_View_Area(area);
    for (bool done = false; !done;) {
      // Escape leaves before the buffer is read, so edits are dropped.
      if (Edit_Prop_Sheet() == ESCAPE_ID) break;
      if (Run_View_Area_Events(area) == 0) continue;
      if (result == HELP) Helpview("USER_COMMENT");
      if (result == CONFIRM) answer = buffer.get();
      done = result == CONFIRM || result == CANCEL;
      // Reset so that a later event without a button click does not open the help again.
      result = 0;
    }
  }
  // The editor works directly in the buffer, which therefore has to outlive the view area.
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  pxBuff(kept_buffer);
  return answer;
}
