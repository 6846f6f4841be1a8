/*
 * Provides the field limits, the action button and two modal dialogs that other pages share. Both
 * dialogs follow one path: fit the size to the screen, define the sheet and its buttons, open the
 * content area, then rebuild the content on each pass until a button ends the loop and
 * Close_Dialog keeps the dragged position. An action button works across two builds of a page: the
 * click is recorded in Action_Buttons, and the next build turns it into the caller's flag.
 */
#include "output/shared_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "widgets/area_items.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_screen.h"
#include "platform/wke_input.h"
#include "platform/cp850_text.h"

// Shared by all action buttons. A button is identified by the address of its flag, so two buttons
// on a page need different flags, and a flag must stay at the same address between builds.
Action_Button_Record Action_Buttons;

namespace {

// Fonts of the dialogs' texts: normal text, and the emphasised style
// (bold, of the large font).
constexpr int NORMAL_FONT = 4096;
constexpr int EMPHASISED_FONT = 0x11001;
// Cursor over an action button (the hand).
constexpr int HAND_CURSOR = 18;
// Enable flag of items that are always editable.
constexpr int ALWAYS_EDITABLE = 1;
// Ids of the dialogs' elements.
constexpr int CANCEL_ID = 1;
constexpr int OK_ID = 2;
constexpr int CONTENT_ID = 20;
// Width of a vertical slider's strip.
constexpr int SLIDER = 17;

int Black() { return Nearest_RGB_Color(0, 0, 0); }

// The remembered centre of a dialog.
struct Dialog_Centre {
  bool set = false;
  int x = 0, y = 0;
  // Takes the middle of the screen on first use only; later calls keep the centre the user has
  // dragged the dialog to.
  void Ensure() {
    if (set) return;
    set = true;
    x = NPIXEL_X / 2;
    y = NPIXEL_Y / 2;
  }
};

// Separate centres, so dragging one dialog leaves the other where it was.
Dialog_Centre end_dialog_centre;
Dialog_Centre query_dialog_centre;

// The content of a dialog: an escape area (also on mouse moves) and a view
// area of the content size at (x1 + 10, y1 + 40), with a vertical slider
// when asked; the sheet is then activated.
int Open_Content(int x1, int y1, int content_width, int content_height, int slider) {
  const int left = x1 + 10, top = y1 + 40;
  const int right = left + content_width + (slider ? SLIDER : 0), bottom = top + content_height;
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(left, top, right, bottom, 1, CONTENT_ID));
  const int area = Create_View_Area(left, top, right, bottom, 0, slider ? 1 : 0);
  // The value returned here is passed back after the activation, so the buffering change covers
  // that one call.
  const int kept = pxBuff(1);
  Activate_Prop_Sheet();
  pxBuff(kept);
  return area;
}

// Closes a dialog: its centre moves by the user's drag, the view area goes,
// the sheet closes.
void Close_Dialog(Dialog_Centre& centre, int area) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  centre.x += dx;
  centre.y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
}

// Puts the mouse on the middle of a button at (x, y).
void Mouse_On(int x, int y, const Button_Face* face) { msStCu(x + face->width / 2, y + face->height / 2); }

}  // namespace

void Clamp_Non_Negative(double* value) {
  if (value && *value < 0.0) *value = 0.0;
}

void Clamp_At_Least_One(double* value) {
  if (value && *value < 1.0) *value = 1.0;
}

int Take_Action_Button_Click(int* flag) {
  // The null test matters beyond the write below: an idle last_click is 0 and would match a null
  // flag. Clearing last_click on a match delivers each click once; setting the flag back to 0 is
  // left to its owner.
  if (!flag || Action_Buttons.last_click != reinterpret_cast<std::intptr_t>(flag)) return 0;
  *flag = 1;
  Action_Buttons.building = 0;
  Action_Buttons.last_click = 0;
  return 1;
}

void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int label_hidden) {
  const std::intptr_t target = reinterpret_cast<std::intptr_t>(flag);
  Action_Buttons.building = target;
  // Picks up a click made on the previously built page, so callers test the flag after building,
  // not before.
  Take_Action_Button_Click(flag);
  Add_Area_Bitmap(area, "act_but.bmp", x - 20, y - 9, x - 7, y + 4, Nearest_RGB_Color(255, 255, 255));
  int right = x - 7;
  if (label && !label_hidden) {
    Add_Area_Text(area, x, y, label, NORMAL_FONT, Black(), 0);
    // Estimates the label at 6 pixels per character to make the text clickable too: 14 characters
    // at x 55 extend the spot from 48 to 132. A hidden label leaves only the icon clickable, but
    // still serves as the tooltip.
    right += 6 * static_cast<int>(std::strlen(label));
  }
  Add_Area_Hot_Spot(area, x - 20, y - 9, right, y + 4, target, &Action_Buttons.last_click);
  Set_Hot_Spot_Cursor(area, HAND_CURSOR);
  if (label) Set_Hot_Spot_Tooltip(area, label, NORMAL_FONT, Black(), 0);
}

int Ask_End_Of_Editing(int preselected) {
  static int choice = END_SAVE;
  end_dialog_centre.Ensure();
  int content_width = std::min(NPIXEL_X, 280) - 40;
  int content_height = 70;
  int slider = 0;
  int height = 155;
  // On a very low screen the content shrinks and scrolls. The slider's 17 pixels come out of the
  // content width, so the sheet stays 260 wide on a normal screen: 240 + 20, or 223 + 20 + 17.
  if (NPIXEL_Y - 104 <= 70) {
    content_height = NPIXEL_Y - 105;
    content_width = std::min(NPIXEL_X, 280) - 57;
    slider = SLIDER;
    height = NPIXEL_Y - 20;
  }
  const int width = content_width + 20 + slider;
  int x1 = end_dialog_centre.x - width / 2;
  int y1 = end_dialog_centre.y - (slider ? height / 2 : 77);
  int x2 = x1 + width - 1, y2 = y1 + height - 1;
  // May change the corners, so the buttons and the content area are placed from them only
  // afterwards.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
  Add_Single_Button_to_PS(x1 + 30, y2 - 28, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  Add_Single_Button_to_PS(x2 - 50, y2 - 28, SYMBOLIC_OK_RASTER, OK_ID);
  Mouse_On(x2 - 50, y2 - 28, SYMBOLIC_OK_RASTER);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  // Set on every call, so the static variable carries nothing over from an earlier dialog;
  // anything but END_DISCARD preselects saving.
  choice = preselected == END_DISCARD ? END_DISCARD : END_SAVE;
  const int area = Open_Content(x1, y1, content_width, content_height, slider);
  int result = END_CANCELLED;
  for (;;) {
    Clear_View_Area(area);
    Add_Area_Text(area, 20, 20, "Bearbeitungszustand", EMPHASISED_FONT, Black(), 0);
    Add_Area_Radio_Button(area, 40, 38, "speichern und beenden", NORMAL_FONT, Black(), END_SAVE, &choice,
                          &ALWAYS_EDITABLE);
    Add_Area_Radio_Button(area, 40, 56, "beenden ohne zu speichern", NORMAL_FONT, Black(), END_DISCARD, &choice,
                          &ALWAYS_EDITABLE);
    Redraw_View_Area(area);
    const int id = Edit_Prop_Sheet();
    if (id == OK_ID) {
      result = choice;
      break;
    }
    // Leaves the result at END_CANCELLED, whatever radio button was chosen.
    if (id == CANCEL_ID) break;
    if (id == CONTENT_ID) Run_View_Area_Events(area);
  }
  Close_Dialog(end_dialog_centre, area);
  return result;
}

int Show_Query_Dialog(int mode, int width, int height, const char* help_topic, void* user_data,
                      Query_Text_Drawer draw_text) {
  query_dialog_centre.Ensure();
  int content_width = std::min(width, NPIXEL_X - 40);
  int content_height = height;
  int slider = 0;
  // The sheet needs 85 pixels besides its content. On a screen 768 high, a content height of 663
  // still fits as it is, while 664 or more is cut to 663 and gets a slider.
  if (height >= NPIXEL_Y - 104) {
    content_height = NPIXEL_Y - 105;
    content_width -= SLIDER;
    slider = SLIDER;
  }
  const int sheet_width = content_width + 20 + slider, sheet_height = content_height + 85;
  int x1 = query_dialog_centre.x - sheet_width / 2;
  int y1 = query_dialog_centre.y - sheet_height / 2;
  int x2 = x1 + sheet_width - 1, y2 = y1 + sheet_height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, mode < 0 ? "Info" : "Nachfrage", 10, 1);
  Add_Single_Button_to_PS(x1 + 30, y2 - 28, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  // Only these two modes offer OK and can return 1; any other mode has just the cancel button and
  // returns 0.
  const bool question = mode == QUERY_CANCEL_FIRST || mode == QUERY_OK_FIRST;
  if (question) Add_Single_Button_to_PS(x2 - 50, y2 - 28, SYMBOLIC_OK_RASTER, OK_ID);
  if (help_topic) Add_Help_to_PS((x1 + x2) / 2 - HELP_BUTTON_FACE.width / 2, y2 - 28, help_topic);
  if (mode == QUERY_OK_FIRST) Mouse_On(x2 - 50, y2 - 28, SYMBOLIC_OK_RASTER);
  else Mouse_On(x1 + 30, y2 - 28, SYMBOLIC_BREAK_RASTER);
  const int area = Open_Content(x1, y1, content_width, content_height, slider);
  int result = 0;
  for (;;) {
    Clear_View_Area(area);
    // Starts afresh on each pass, because the drawer gets the address and may advance it.
    int y = 20;
    if (draw_text) draw_text(area, 20, &y, user_data);
    Redraw_View_Area(area);
    const int id = Edit_Prop_Sheet();
    if (id == OK_ID && question) {
      result = 1;
      break;
    }
    if (id == CANCEL_ID) break;
    if (id == CONTENT_ID) Run_View_Area_Events(area);
  }
  Close_Dialog(query_dialog_centre, area);
  return result;
}

const char* Get_Import_Hint_Text() {
  // The static buffer keeps the returned pointer valid after the call; callers share it and must
  // not free it.
  static char hint[128];
  std::snprintf(hint, sizeof hint, "%s",
                "Schnittgrößenimport aus\nZ9-TEKO² (2D-Rahmen)\nZ9-BRIX² (3D-Stabtragwerk)\nZ9-MOVEN (Durchlaufträger)"_cp);
  return hint;
}
