// Mouse and key input of the scrollable view areas.
//
// A view area lies under an escape area of its sheet that fires on presses
// and, for the main sheet and the dialogs, on mouse moves.  Whenever
// Edit_Prop_Sheet returns that escape area's id, the owner calls
// Run_View_Area_Events for the area.  While no button is down it follows
// the mouse over the area (the hover tiles of bitmap buttons, the cursors
// and tooltips of hot spots and bitmap buttons) until something happens;
// then it turns a press into the change of one item: a check box, radio
// button, hot spot or bitmap button; an in-place edit of a number field,
// text field or choice list, going on with the following enabled fields
// while the user ends each edit with a key that moves on; or the editing
// loop of a text editor.
//
// A number field left with the text it showed when it was entered, by any
// key or press, keeps its value as held to the last bit (the text shows it
// rounded to the field's digits) and calls no change callback: only a text
// the user changed is read and taken.
//
// A number field refuses a typed value that is no finite number of the
// program's grammar (platform/number_words.h: a number beyond the range of
// a double, "1e999", or text that is no number at all, "abc", "nan",
// "0x10", "12abc"); it keeps every finite one, whatever its magnitude (the
// input check refuses a value beyond a bound of its own, with a box naming
// the field).  A value refused leaves the field its earlier value, one box
// is shown for that entry naming the field and the text typed
// (Refused_Typed_Text): the field by its own name (Set_Item_Field_Name),
// else as its row writes it, its symbol with the index below it ("f_y") or
// its label -- and the edit does not go on to the next field.
//
// What the owner can rely on when it returns: the bound variables were
// changed in place, the change callbacks of the fields typed into were
// called, the area was painted again (when it is active), and after a
// result of 1 the left button is up.
#pragma once

#include <string>
#include <vector>

#include "platform/cp850_text.h"

// The message of a value out of the sensible bounds, at a field and in the
// input check.
inline const char* const OUT_OF_BOUNDS_VALUE_MESSAGE = "Fehler: Eingabewert außerhalb der sinnvollen Grenzen !"_cp;
// The title of the box of a refused value.
inline const char* const REFUSED_VALUE_TITLE = "Eingabefehler";

// Whether a value is not taken against a bound: a value that is not finite,
// or one beyond the bound in magnitude (a bound of 0 or less: none).
bool Value_Beyond_Bound(double value, double bound);

// The box of a refused value: titled REFUSED_VALUE_TITLE, the line
// OUT_OF_BOUNDS_VALUE_MESSAGE, then the lines given (what an import did not
// take); a typed value gives none.
void Show_Refused_Value_Box(const std::vector<std::string>& lines = {});

// The line of the box of a text typed into a number field that is no
// finite number: "Fehler: N [kN] = «abc» ist keine gültige Zahl !", a
// control byte of the text by its name (Visible_Word).
std::string Refused_Typed_Text(const std::string& field, const std::string& typed);

// Key codes the hover loop reacts to with the sheet short keys on.
inline constexpr int VIEW_AREA_KEY_BREAK = 27;  // Escape
inline constexpr int VIEW_AREA_KEY_OK = 13;     // Enter
inline constexpr int VIEW_AREA_KEY_HELP = 315;  // F1

// 1 when a value was changed or stored (the owner builds the page again
// and, with online calculation on, recomputes); 0 otherwise: an invalid
// area, a press with the modifier state 1, a press on nothing, on a
// read-only item or on a field cut off by the area's border, and after the
// editing loop of a text editor.  A press outside the area (the mouse left
// it for an icon or a tab) ends the hover and is left untaken, button
// down, for the sheet.
int Run_View_Area_Events(int area);

// The hover loop: returns when the mouse leaves the area, the left button
// goes down, the wheel turns, the modifier state is 1, or (with a sheet
// short key switched on) Escape, Enter or F1 waits as enabled.  Keys stay
// in the keyboard buffer.
void Track_View_Area_Hover(int area);
// Track_View_Area_Hover for a valid area, nothing otherwise.
void Hover_View_Area(int area);

// show 1: a tooltip box for the text (lines separated by '\n') 20 pixels
// below the mouse, kept 9 pixels inside the screen's right and bottom
// edges, the screen under it saved; show 0: the saved screen back.  A
// missing text does nothing.
void Show_Tooltip_Box(const char* text, int show);
// The same with the box kept edge_margin pixels inside the screen: a box
// whose right (bottom) edge would lie beyond NPIXEL_X - edge_margin
// (NPIXEL_Y - edge_margin) is moved left (up) to end there.  The view areas
// keep VIEW_AREA_TOOLTIP_MARGIN; the icon bar of the main sheet keeps 5.
inline constexpr int VIEW_AREA_TOOLTIP_MARGIN = 9;
void Show_Tooltip_Box_Within(const char* text, int show, int edge_margin);

// Whether an in-place edit that the user ends with Enter or Tab goes on in
// the next field at once (go_on 1, the default), or ends the area's events
// (go_on 0): Run_View_Area_Events then returns 1 with the value taken, so
// that the owner can act on it (compute again, build the page anew) before
// the next field opens through Press_Pending_Field.  An owner whose page
// shows values computed from the fields (utilisations) switches it off, so
// that nothing on the screen belongs to input that was changed.
void Set_View_Area_Edit_Chain(int area, int go_on);
// The area's switch (1 for an invalid area).
int View_Area_Edit_Chain(int area);
// An edit to go on after the owner acted: a press at the content point
// (x, y) (the table editor's field one row higher or lower).
void Pend_View_Area_Press(int area, int x, int y);
// Opens what an ended edit left pending, in the area as it now stands (the
// page built anew): the enabled field after the edited one (found by its
// kind and place), or the pending press.  The area is scrolled to show it
// and the mouse variables pretend a press there (M_LEFT 1), to be handed
// to the area's events like a content event of the sheet.  1 when a press
// was pretended; 0 when nothing is pending or the field is gone (the
// pending edit is forgotten either way).
int Press_Pending_Field(int area);
