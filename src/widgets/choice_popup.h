// The pop-up list of a choice-list item.
//
// A press on a choice list (view_area_events.h) opens a list of its entries
// drawn straight onto the screen below the field, or above it when it does
// not fit below, with the mouse put onto the selected entry and kept inside
// the list.  A selection bar follows the mouse and the Up and Down keys; a
// scroll bar (arrows, track, thumb; the wheel) appears when not all entries
// fit on the screen.  Choosing an entry writes its index into the item's
// bound int; the list then disappears and the screen under it comes back.
//
// Geometry (screen pixels), with (X, Y) the field's text start and baseline
// and p the field's pixel width: rows 13 pixels high; the list spans
// L = X - 7 to R = L + p + 32 (one more for an odd p) and T to
// B = T + rows x 13 + 6; row k's text has its baseline at T + 13 + 13k.
#pragma once

#include "widgets/view_area_model.h"

// Runs the pop-up for the choice-list item whose field is at (X, Y).
// Returns 1 when an entry was chosen with Enter, 0 when it was chosen with
// the mouse or the list was closed without a choice (any other key, a press
// on the list's border).  A chosen entry's index is in the bound int on
// return; otherwise the bound int is unchanged.
int Run_Choice_List_Popup(int x, int y, const Area_Item& item);

// Draws the list: its background, dotted frame, the rows entries[0 ..
// rows - 1] (the first shown entry first) with the selection bar on row
// selected_row (none when it is outside 0 .. rows - 1) and, when
// thumb_height is non-zero, the scroll bar with its thumb at thumb_position
// pixels below T + 16.
void Draw_Choice_List_Popup(int left, int x, int width, int top, int height, int font, int selected_row, int rows,
                            int thumb_height, int thumb_position, const Choice_Entry* entries);
