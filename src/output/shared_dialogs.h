// Small elements of the user interface that several pages and the main loop
// share: the clamp callbacks of the print settings' number fields, the action button of the
// view areas, the end dialog "BEARBEITUNG BEENDEN", the query and
// information dialog whose text the caller draws, and the tooltip text of
// the force-import button.
//
// The two dialogs are property sheets with one view area inside
// (widgets/view_areas.h).  Each remembers its centre for the run: the
// screen centre at first, then moved by as far as the user dragged the
// dialog, so that it opens again where the user left it.
#pragma once

#include <cstdint>

// Callbacks of the print settings' number fields (a scale, a combination's
// number): each corrects the field's value in place after an edit.  The
// pages of a position keep what is typed; the input check decides there.
void Clamp_Non_Negative(double* value);  // below 0 becomes 0
void Clamp_At_Least_One(double* value);  // below 1 becomes 1

// An action button of a view area: the bitmap "act_but.bmp" in (x - 20,
// y - 9)-(x - 7, y + 4), the label at (x, y) unless it is hidden, and a hot
// spot over the bitmap (widened by 6 pixels per character of a shown label)
// with the hand cursor and the label as its tooltip.  A click only records
// which button was hit; when the page is built again, the button whose flag
// was hit sets *flag to 1 (and the record is cleared).  label may be none.
void Add_Action_Button(int area, int x, int y, int* flag, const char* label, int label_hidden);
// What a build of the page does for the button of flag, without the build:
// when the last click hit that button, *flag becomes 1 and the record is
// cleared.  1 when it did, 0 otherwise (also for none).
int Take_Action_Button_Click(int* flag);

// The program-wide record of the action buttons: the flag of the button
// being built and the flag of the last click (both 0 at rest).
struct Action_Button_Record {
  std::intptr_t building = 0;
  std::intptr_t last_click = 0;
};
extern Action_Button_Record Action_Buttons;

// Results of Ask_End_Of_Editing.
inline constexpr int END_SAVE = 1;      // "speichern und beenden"
inline constexpr int END_DISCARD = 0;   // "beenden ohne zu speichern"
inline constexpr int END_CANCELLED = -1;

// The end dialog "BEARBEITUNG BEENDEN": the choice between saving and
// discarding, confirmed with OK or cancelled; preselected (END_SAVE or
// END_DISCARD) is the choice it opens with every time.
int Ask_End_Of_Editing(int preselected = END_SAVE);

// Draws the text of a query dialog: adds items to the view area from x on,
// at *y and below, and leaves *y below them.
using Query_Text_Drawer = void (*)(int area, int x, int* y, void* user_data);

// Modes of Show_Query_Dialog.
inline constexpr int QUERY_INFORMATION = -1;  // "Info" with a close button only
inline constexpr int QUERY_CANCEL_FIRST = 0;  // "Nachfrage", the mouse on cancel
inline constexpr int QUERY_OK_FIRST = 1;      // "Nachfrage", the mouse on OK

// A modal dialog whose content draw_text adds (called with (area, 20, &y,
// user_data), y from 20) on a page width x height pixels large (smaller on
// a small screen, with a slider when it is too low).  A negative mode is an
// information with the title "Info" and only the cancel button, modes 0 and
// 1 a question "Nachfrage" with cancel and OK; with a help topic a help
// button between them.  Returns 1 when OK was pressed, else 0.
int Show_Query_Dialog(int mode, int width, int height, const char* help_topic, void* user_data,
                      Query_Text_Drawer draw_text);

// The tooltip of the force-import button: the three programs whose
// internal forces can be imported, one per line.  The text lives in a
// program-wide buffer.
const char* Get_Import_Hint_Text();
