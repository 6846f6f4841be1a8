// Items of the scrollable view areas: what a page shows and how it is drawn.
//
// Every adder takes the area index first, does nothing for an invalid area,
// and appends its item to the area's list, which is painted in list order.
// Coordinates are content pixels (origin at the top left of the content);
// for texts and fields y is the baseline.  Every adder raises the area's
// content size so that the sliders cover all items:
//   - line, picture, icon, owner-drawn rectangle: 10 beyond each corner;
//   - text, check box, radio button, number and text field: to x + text
//     width + 10 and y + 10 (the text measured in the item's font: the
//     label, the formatted value, the whole buffer);
//   - choice list: x + pixel width + 10, y + 10;
//   - filled rectangle, bitmap button: to the larger corner, no margin;
//   - hot spot: x2 + 10, y1 + 10;  text editor: x2 + 4, y2 + 4.
//
// Font codes are raster fonts (4096 normal text, 4097, 4098, 4099, 4102)
// plus style bits: 0x10000 bold (drawn twice, one pixel apart), 0x20000 a
// shadow tinted 35 % towards the item colour, 0x40000 one tinted 10 %.
// Number and text fields drop the bit 0x1000 as well, so that the normal
// text font 4096 becomes the field font 0.
//
// The area owns its items and their copies; bound variables, buffers,
// entry tables, icon records, enable flags and callbacks belong to the
// caller and must outlive the page.  Bound variables are read at every
// paint, so the page always shows their current values.
#pragma once

#include <cstdint>

#include "widgets/view_area_model.h"

// Style bits of a font code.
inline constexpr int FONT_BOLD = 0x10000;
inline constexpr int FONT_SHADOW_35 = 0x20000;
inline constexpr int FONT_SHADOW_10 = 0x40000;

// A text; align 1 makes x its right end (the stored x is x minus the text's
// width in its font).
void Add_Area_Text(int area, int x, int y, const char* text, int font, int colour, int align);
void Add_Area_Line(int area, int x1, int y1, int x2, int y2, int colour);
// A picture from a bitmap file drawn into the rectangle, the key colour
// transparent.
void Add_Area_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int key_colour);
// An image record drawn centred in the rectangle (Draw_TreeViewImage).
void Add_Area_Icon(int area, const Tree_View_Image* image, int x1, int y1, int x2, int y2, int colour);
// routine(x1, y1, x2, y2, user data) draws the rectangle (screen pixels) at
// every paint.
void Add_Area_Drawing(int area, int x1, int y1, int x2, int y2, void* user_data, Area_Drawing_Routine routine);
// A check box showing *value (non-zero ticked); a click toggles it between
// 0 and 1 while *enable is non-zero.  label may be none.
void Add_Area_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* value,
                        const int* enable);
// A radio button, chosen while *target equals value; a click stores value.
void Add_Area_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int value,
                           int* target, const int* enable);
// A number field showing *value through the printf format; its width in
// characters is the length of the format applied to 0.0.
void Add_Area_Float_Field(int area, int x, int y, double* value, const char* format, int font, int colour,
                          const int* enable);
// A text field over the caller's buffer; it holds and shows as many
// characters as the buffer's text has now (pad the text with blanks to the
// field's full length).
void Add_Area_Text_Field(int area, int x, int y, char* buffer, int font, int colour, const int* enable);
// A choice list over entries[0 .. count - 1] showing entry *index, width
// characters of the field font wide, and wider where an entry in its font
// needs it (no entry is cut).  An index outside the table stays as it is
// (the list shows no entry, its pop-up opens at the first), until an entry
// is chosen.
void Add_Area_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font, int width, int count,
                          int* index, const int* enable);
void Add_Area_Filled_Rect(int area, int x1, int y1, int x2, int y2, int colour);
// A clickable rectangle, not drawn: a click stores value into *target.
void Add_Area_Hot_Spot(int area, int x1, int y1, int x2, int y2, std::intptr_t value, std::intptr_t* target);
// A button width x height pixels at (x, y) whose four looks lie side by side
// in a band of the bitmap file from tile_offset down: read-only, normal,
// under the mouse, pressed.  A click stores value into *target while
// *enable is non-zero.  cursor_shape (0 none) and tooltip (may be none) are
// shown while the mouse is over it.
void Add_Area_Bitmap_Button(int area, int x, int y, int width, int height, const char* file, int tile_offset,
                            int key_colour, int cursor_shape, const char* tooltip, int value, int* target,
                            const int* enable);

// Setters acting on the area's last item, only when it has the right kind.
// Change callbacks: a number field's (double) routine may correct the value
// in place; a check box's, radio button's or choice list's (int) routine
// gets the new value.
void Set_Item_Callback(int area, Area_Double_Callback routine);
void Set_Item_Callback(int area, Area_Int_Callback routine);
// Number field: the name by which the box of a typed value it refuses
// names it (code page 850), with the text typed (view_area_events.h).
void Set_Item_Field_Name(int area, const std::string& name);
// Hot spot: the cursor shape shown while the mouse is over it.
void Set_Hot_Spot_Cursor(int area, int shape);
// Hot spot: a tooltip (lines separated by '\n'), always drawn black on white
// in the normal text font; font, colour and mode are accepted and unused.
void Set_Hot_Spot_Tooltip(int area, const char* text, int font, int colour, int mode);
// Text field: shows the smaller of n and its maximum length; a longer text
// scrolls inside the field while it is edited.
void Set_Text_Field_Width(int area, int n);

// Width of the text in the font selected now (pxQTxX extent); 0 for none.
int Measure_Text_Width(const char* text);

// Paints the area: frame, background and every item, shifted by the scroll
// position (scroll_x, scroll_y) into the visible rectangle (screen pixels).
void Draw_View_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                          const Scrollable_View_Area& area);

// ---------------------------------------------------------------------------
// Shared with the event handling and the editors

// The last item of a valid area, or none.
Area_Item* Last_Area_Item(int area);
// Appends an item to a valid area (none otherwise) and returns it.
Area_Item* Append_Area_Item(int area, Area_Item_Kind kind);
// Raises the area's content size to at least (width, height).
void Grow_Area_Content(Scrollable_View_Area* area, int width, int height);

// What a number field shows: its value formatted within the field's width
// (a number wider than the field with an exponent, never cut:
// Fit_Field_Number).
std::string Format_Area_Value(const Area_Item& item);
// Width of a text in a font (the font is selected for the measurement and
// given back afterwards).
int Measure_In_Font(const char* text, int font, int length = -1);
// The screen colours the painting looks up once: grey, black, white.
struct Item_Paint_Colours {
  int grey = 0;
  int black = 0;
  int white = 0;
};
const Item_Paint_Colours& Paint_Colours();
// A dotted frame around (x1, y1)-(x2, y2) in the colour; the line style is
// solid again afterwards.
void Draw_Dotted_Frame(int colour, int x1, int y1, int x2, int y2);
// Draws a bitmap button's tile: 0 read-only, 1 normal, 2 under the mouse,
// 3 pressed, at its screen corners.
void Draw_Button_Tile(const Area_Item& item, int tile, int x1, int y1, int x2, int y2);
