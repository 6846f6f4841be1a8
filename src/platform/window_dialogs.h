// The environment's small dialogs for a person at a window: message boxes
// and questions, the file chooser, pop-up menus and the special-character
// picker, drawn on the screen as property sheets (in their look) and
// answered with the mouse or the keys.  wke_messages.cpp and wke_dialogs.cpp
// call them while a window is open (display_window.h); scripted and
// headless runs never show them.
//
// Every dialog keeps the screen under it (Undefine_Prop_Sheet gives it back)
// and leaves the program's mouse variables without a press or wheel notch:
// the press that opened a dialog is not taken for a press on it.  Sizes are
// screen pixels; W × H is the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/wke_dialogs.h"

// A message box: the title in the title bar, the lines below it in the
// normal text font, and "OK" (a notice) or "Ja" and "Nein" (a question),
// 72 × 22 each, centred at its bottom.  The box is as wide as its widest
// text needs (at least 240, at most the screen), its lines 18 pixels apart,
// and centred on the screen.  Enter answers OK or Ja, Escape OK or Nein.
// Returns 1 for OK and Ja, 0 for Nein.
int Window_Message_Box(const std::string& title, const std::vector<std::string>& lines, bool question);

// Geometry of the file chooser: a movable sheet of 520 × 420 centred on the
// screen, with (x1, y1) its top left corner:
//   - the directory shown, on a line at baseline y1 + 44;
//   - the list of its entries from (x1 + 12, y1 + 52), 16 rows of 18 pixels
//     visible, 479 pixels wide, with a slider on its right: ".." (but at the
//     root), the directories as "[name]", then the files that the filter lets
//     through ("*.txt;*.dat" in the filter's last parentheses, any case),
//     each group sorted by name;
//   - a text field for the name at (x1 + 60, y1 + 352);
//   - "Abbrechen" at (x1 + 12, y1 + 386) and "OK" at (x1 + 436, y1 + 386).
inline constexpr int FILE_CHOOSER_WIDTH = 520;
inline constexpr int FILE_CHOOSER_HEIGHT = 420;

// The file chooser.  A press on a directory opens it; a press on a file puts
// its name into the text field, a second press on it chooses it.  OK, or
// Enter after typing a name, chooses what the field names, relative to the
// directory shown (a directory is opened instead); to open a file
// (mode 0x1000) it must exist, which a message box says otherwise.  A path
// of max_length characters or more is refused with a message box.  Escape
// or "Abbrechen" cancels.  Names typed are code page 850 and taken as
// UTF-8 for the file system, as it names its files here.  0 with the path in
// request->path, 1 when cancelled.
int Window_File_Chooser(WKE_File_Request* request);

// The rows of a list in a scrollable area (a paint callback's scroll
// position and visible rectangle) as the environment's dialogs show them:
// on white, rows of row_height pixels, the chosen one (-1: none) filled in
// the title colour.  draw_row draws row index at its top in the normal text
// font with the colour given (white on the chosen row, else black); it
// draws within the rectangle.  The program's drawing state is kept.
void Paint_List_Rows(int scroll_y, int x1, int y1, int x2, int y2, int count, int chosen, int row_height,
                     const std::function<void(int index, int top, int colour)>& draw_row);

// A pop-up menu at the mouse (kept on the screen): one row of 18 pixels for
// each entry, its label and key text; greyed entries cannot be chosen.  A
// press on an entry chooses it; Escape or a press outside the menu closes
// it.  Returns the index of the entry chosen (from 0), or -1.  The entry's
// function is left to the caller.
int Window_Popup_Menu(const Popup_Menu_Record& menu);

// The special-character picker: a sheet "Sonderzeichen" centred on the
// screen with the bytes 0x80 to 0xFF of code page 850 in 8 rows of 16 cells
// (26 × 22 each, from (x1 + 12, y1 + 36)) and "Abbrechen" below them.  A press
// on a cell chooses its byte; Escape or "Abbrechen" gives -1.
int Window_Special_Character();
