// The multi-line text editor item of the view areas.
//
// The item shows a caller's text buffer in a rectangle of a view area,
// broken into lines that fit its width, and lets the user edit it: caret,
// selection with the mouse, the cursor keys, copy, cut and paste through the
// clipboard, special characters from the environment's picker (right
// button), a position bar at the right and a fill gauge at the bottom that
// shows how much of the allowed length is used.  Editing runs in a loop of
// its own that starts with a press into the item (view_area_events.h) and
// ends with a press outside it; that press is left for the sheet.
//
// The buffer holds a zero-terminated text in max_length + 1 bytes that are
// zero beyond the text (Copy_String_Max gives such a buffer); line feeds
// separate paragraphs, and the text is expected to end with one: the caret
// never goes past the text's last character.
//
// Layout, with (x1, y1)-(x2, y2) the editor's screen rectangle: text from
// x1 + 7, the baseline of shown line r at y1 + 16 + 14 r, lines wrapped at
// x2 - x1 - 20 pixels of the font 4099, (y2 - y1 - 22) / 14 lines (and one
// more, cut) shown.
#pragma once

#include "widgets/view_area_model.h"

// Appends a text editor over (x1, y1)-(x2, y2) (content pixels) on the
// buffer, holding at most max_length characters, text_colour on
// background; frame non-zero draws a dotted frame (black while *enable is
// non-zero, grey otherwise).  The content grows to x2 + 4, y2 + 4.
void Add_Area_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer, int max_length, int text_colour,
                          int background, int frame, const int* enable);

// Breaks the text into lines, rebuilds the line table and draws the shown
// lines and the selection into the screen rectangle.
void Draw_Text_Editor(const Area_Item& item, int x1, int y1, int x2, int y2);
// The fill gauge and, when not all lines are shown, the position bar.
void Draw_Text_Editor_Scrollbar(const Text_Editor_State& state);
// Puts the caret where the mouse is (M_XPOS, M_YPOS).
void Locate_Editor_Caret(Text_Editor_State& state);
// Erases the caret where it was drawn and draws it at its place when its
// line is shown.
void Draw_Editor_Caret(Text_Editor_State& state);
// Scrolls by lines so that the caret's line is shown.
void Keep_Editor_Caret_Visible(Text_Editor_State& state);
// Moves the caret by characters and by lines.
void Move_Editor_Caret(int characters, int lines, Text_Editor_State& state);
// Removes the selected text (nothing without a selection).
void Delete_Editor_Selection(Text_Editor_State& state);
// The special-character menu's function: inserts the character chosen in
// the environment's picker into the editor being edited.
void Insert_Special_Character();

// The editing loop, entered on a press into the item: (ax1, ay1)-(ax2, ay2)
// is the area on the screen, (sx, sy) its scroll position.
void Run_Text_Editor_Loop(const Scrollable_View_Area& area, Area_Item& item, int ax1, int ay1, int ax2, int ay2,
                          int sx, int sy);
