// Scrollable view areas: the program's own widget layer on the environment's
// property sheets.
//
// A view area is a rectangle on a sheet whose content the program draws
// from a list of area items (area_items.h) and whose mouse and key input it
// handles itself (view_area_events.h); the sheet supplies only the
// scrolling frame, the sliders and the paint callback.  At most 20 areas
// exist at once, identified by their index 0 .. 19 in Scrollable_View_Areas.
// Every operation checks the index (below 20, slot in use) and does nothing
// otherwise; those that return a value return -1.
//
// Calling order on a page: Set_View_Area_Activity(area, 1),
// Clear_View_Area, Reset_Input_Enable_Flags, the builder's item adders,
// Redraw_View_Area, Edit_Prop_Sheet; when the sheet reports the escape area
// over the view area, Run_View_Area_Events, and when that reports a change,
// the next pass builds the page again.  A dialog creates its area after
// Define_Prop_Sheet and before Activate_Prop_Sheet, and destroys it before
// Undefine_Prop_Sheet.
#pragma once

#include <array>
#include <memory>

#include "widgets/view_area_model.h"

// The table of areas; a slot is free while its sheet_area is negative.
extern std::array<Scrollable_View_Area, MAX_VIEW_AREAS> Scrollable_View_Areas;

// The area of a valid index in use, or none.
Scrollable_View_Area* Find_View_Area(int area);

// The user's switches for the sheets' short keys (0 off), read once per run
// on the first Create_View_Area from the settings "UseSheetBreakShortKey",
// "UseSheetOkShortKey", "UseSheetHelpShortKey" and "UseSheetJumpShortKey".
struct Sheet_Short_Key_Switches {
  int break_key = 0;  // Escape
  int ok_key = 0;     // Enter
  int help_key = 0;   // F1
  int jump_key = 0;
};
extern Sheet_Short_Key_Switches Sheet_Short_Keys;

// 1 when any of the four short-key switches is on.
int Any_Sheet_Short_Key();

// Creates an area over the rectangle (sheet pixels) of the open sheet, with
// a horizontal and a vertical slider where asked (each takes a 17-pixel
// strip off the rectangle).  The area starts active, framed, empty, at
// scroll position 0, 0, on the default background (the palette colour
// nearest to 255 251 240).  Returns the index, or -1 with the line
// "maximale Anzahl Scrollable_View_Areas erreicht" on standard output when
// all 20 slots are in use.
int Create_View_Area(int left, int top, int right, int bottom, int horizontal_slider, int vertical_slider);

void Set_View_Area_Background(int area, int colour);
int Get_View_Area_Background(int area);
// Sets the frame flag and passes it to the sheet.
void Set_View_Area_Frame(int area, int flag);
// 1 active, 0 passive: the sliders and the sheet's area follow; a passive
// area is not painted.  Nothing when the state does not change.
void Set_View_Area_Activity(int area, int state);

// Frees the items (and what they own); the area and, for an active area,
// the scroll position the user left it at stay, so that a page built again
// keeps its scroll position.
void Clear_View_Area(int area);
// As Clear_View_Area, and the slot becomes free.  Called before the sheet
// that holds the area is closed.
void Destroy_View_Area(int area);
// Frees the item list; the content size becomes 0 x 0, the scroll position
// stays.
void Free_Area_Items(int area);

// Hands content size and scroll position to the sheet, reads back the
// position the sheet accepted, greys a slider whose side has nothing to
// scroll (content no larger than the visible size) and shows the area.
void Redraw_View_Area(int area);

// The sheet's current scroll position; outputs untouched for an invalid area.
void Get_View_Area_Scroll(int area, int* x, int* y);
// Screen position of the area's top left corner (with the sheet's
// displacement).
void Get_View_Area_Origin(int area, int* x, int* y);
// Visible width and height.
void Get_View_Area_Size(int area, int* width, int* height);
// Moves the stored scroll position by (*dx, *dy) along the sides that have
// a slider, held within the content; on return *dx and *dy hold the amounts
// applied (a side without a slider returns its amount unchanged and does not
// move).  The move reaches the screen with the next Redraw_View_Area.
void Scroll_View_Area_By(int area, int* dx, int* dy);
// Scrolls in 10 animated steps of 30 ms until the rectangle (content
// pixels) is visible; nothing when it is visible already.
void Scroll_Area_Into_View(int area, int x1, int y1, int x2, int y2);

// The paint callback registered with the sheet: draws the items of the area
// record (user) when the area is active.
void View_Area_Draw_Callback(int sheet_area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             void* user);

// ---------------------------------------------------------------------------
// Input enable flags

// A ring of 1000 ints, one per input block of a page: 1 editable, 0 shown
// read-only.  A block takes the next slot, writes its state into it and
// gives the slot's address to its items as their enable flag.  Every page
// build starts with Reset_Input_Enable_Flags.
inline constexpr int INPUT_ENABLE_SLOTS = 1000;
extern int Input_Enable_Flags[INPUT_ENABLE_SLOTS];
// The slot taken last; -1 after a reset.
extern int Input_Enable_Cursor;

// All slots 0, cursor -1.
void Reset_Input_Enable_Flags();
// Takes the next slot (after 999 comes 0) and writes the block's state into
// it: the editable constant of Screen_Colours for a non-zero editable, the
// read-only one otherwise.  Returns the slot's address.
int* Take_Input_Enable_Slot(int editable);
// The slot taken last (slot 0 after a reset), for items a block adds later.
int* Current_Input_Enable_Slot();

// ---------------------------------------------------------------------------

// A new zero-filled buffer of n + 1 bytes holding the first at most n
// characters of text, or a single line feed when there is no text; none
// when the memory cannot be had (or n is negative).
std::unique_ptr<char[]> Copy_String_Max(const char* text, int n);
