// Records of the scrollable view areas: the areas themselves, the items they
// show, the entries of choice lists and the state of a multi-line text
// editor.  The operations on them are in view_areas.h (areas), area_items.h
// (items), view_area_events.h (mouse and keys), choice_popup.h and
// text_editor.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Tree_View_Image;
struct Area_Item;

// Kinds of area items (the numbers are the item kinds' codes).
enum class Area_Item_Kind {
  text = 1,            // Add_Area_Text
  line = 2,            // Add_Area_Line
  bitmap = 3,          // Add_Area_Bitmap: a picture from a bitmap file
  drawing = 4,         // Add_Area_Drawing: a rectangle its owner draws
  check_box = 7,       // Add_Area_Check_Box
  radio_button = 8,    // Add_Area_Radio_Button
  float_field = 10,    // Add_Area_Float_Field: a double shown through a format
  filled_rect = 11,    // Add_Area_Filled_Rect
  hot_spot = 12,       // Add_Area_Hot_Spot: a clickable rectangle, not drawn
  icon = 14,           // Add_Area_Icon: an image record of the program
  text_field = 15,     // Add_Area_Text_Field: a fixed-width character buffer
  choice_list = 16,    // Add_Area_Choice_List: drop-down over Choice_Entry
  bitmap_button = 18,  // Add_Area_Bitmap_Button
  text_editor = 19,    // Add_Area_Text_Editor: multi-line text editor
};

// One entry of a choice list: shown in its colour.
struct Choice_Entry {
  int colour;        // colour code
  const char* text;  // zero-terminated, code page 850
};

// Routine of an owner-drawn rectangle: the rectangle in screen pixels and
// the owner's data.
using Area_Drawing_Routine = void (*)(int x1, int y1, int x2, int y2, void* user_data);
// Change callbacks: a number field's routine gets the address of its double
// and may correct it in place; a check box's, radio button's or choice
// list's routine gets the new int value.
using Area_Double_Callback = void (*)(double* value);
using Area_Int_Callback = void (*)(int value);

// State of a multi-line text editor item.  Positions within the text are
// byte offsets into the caller's buffer.
struct Text_Editor_State {
  std::vector<int> lines;     // start of each line; the last entry is the offset of
                              //   the terminating zero, so there is one entry more
                              //   than lines holding text
  int caret_x = 0;            // screen x where the caret is drawn; 0: none drawn
  int caret_y = 0;            // baseline of the caret's line on the screen
  int x1 = 0, y1 = 0;         // the editor's screen rectangle while it is edited
  int x2 = 0, y2 = 0;
  int font = 4099;            // font of the text
  int background = 0;         // fills the editor and erases the caret
  int text_colour = 0;
  int max_length = 0;         // characters the text may hold
  int length = 0;             // characters the text holds
  int visible_lines = 0;      // (y2 - y1 - 22) / 14, set by every drawing
  int first_line = 0;         // index of the first line shown
  int caret = 0;              // offset before which the caret stands
  char* text = nullptr;       // the caller's buffer (max_length + 1 bytes, zero
                              //   beyond the text)
  int selection_start = 0;    // selected range [start, end); equal: none
  int selection_end = 0;
  Area_Item* item = nullptr;  // the owning item
};

// One item of a view area.  Coordinates are content pixels of the area; for
// texts and fields (x1, y1) is the start of the baseline.
struct Area_Item {
  Area_Item_Kind kind = Area_Item_Kind::text;
  int colour = 0;          // text colour, line or fill colour, key colour of a picture,
                           //   colour handed to an icon, text colour of an editor
  int font = 0;            // font code without style bits (text-bearing kinds)
  int style = 0;           // text-bearing kinds: 0 plain, 1 bold, 2 and 3 tinted shadow
  int x1 = 0, y1 = 0;      // position, or first corner
  int x2 = 0, y2 = 0;      // second corner (line, picture, drawing, filled rectangle,
                           //   hot spot, icon, bitmap button, text editor)

  int value = 0;           // radio button: its value; bitmap button: the value it stores
  int field_width = 0;     // number field: characters; choice list: pixels
  int max_length = 0;      // text field: characters it holds
  int visible_width = 0;   // text field: characters shown
  int entry_count = 0;     // choice list
  int cursor_shape = 0;    // hot spot, bitmap button: cursor shown while the mouse is
                           //   over it (0 none)
  int tile_offset = 0;     // bitmap button: top of its band in the bitmap file
  int key_colour = 0;      // bitmap button: transparent colour
  int background = 0;      // text editor
  int framed = 0;          // text editor: non-zero draws a dotted frame

  int* bound_int = nullptr;          // check box, radio button, choice list: the int shown
                                     //   and changed; bitmap button: where it stores
  const int* enable = nullptr;       // non-zero editable, 0 read-only
  double* bound_double = nullptr;    // number field
  std::optional<std::string> text;   // owned copy: text, label, format, file name,
                                     //   hot-spot tooltip
  char* buffer = nullptr;            // text field, text editor: the caller's buffer
  std::optional<std::string> tooltip;  // bitmap button
  std::optional<std::string> field_name;  // number field: its name in the box of a value it refuses
                                          //   (Set_Item_Field_Name); none: the box names no field

  Area_Drawing_Routine draw_callback = nullptr;
  Area_Double_Callback double_callback = nullptr;  // number field
  Area_Int_Callback int_callback = nullptr;        // check box, radio button, choice list
  void* user_data = nullptr;                       // owner-drawn rectangle

  const Tree_View_Image* image = nullptr;          // icon
  std::unique_ptr<Text_Editor_State> editor;       // text editor
  std::intptr_t hot_value = 0;                     // hot spot: the value it stores
  std::intptr_t* hot_target = nullptr;             //   and where
  const Choice_Entry* entries = nullptr;           // choice list
};

// Where an in-place edit goes on that ended the area's events so that the
// owner could act on the value taken first (Set_View_Area_Edit_Chain): the
// field after the one edited, or a press at a point (the table editor's
// Up and Down).  Content pixels.
struct Pending_Field_Press {
  bool set = false;
  bool after_field = false;  // true: the enabled field after the field of this kind at (x, y)
  Area_Item_Kind kind = Area_Item_Kind::text;
  int x = 0, y = 0;
};

// Number of view areas that can exist at once.
inline constexpr int MAX_VIEW_AREAS = 20;

// One scrollable view area: a rectangle on a property sheet whose content
// the program draws from its item list.  Positions are pixels of the sheet.
struct Scrollable_View_Area {
  int left = 0, top = 0;           // visible rectangle; right and bottom are 17 pixels
  int right = 0, bottom = 0;       //   less than asked where a slider takes that strip
  int background = 0;              // colour the visible rectangle is filled with
  int framed = 1;                  // 1: a sunken frame around the area
  int content_width = 0;           // size of the content; raised by every adder
  int content_height = 0;
  int scroll_x = 0, scroll_y = 0;  // scroll position last applied or read back
  int sheet_area = -1;             // handle of the sheet's scrollable area; negative: free
  int vertical_slider = 0;         // handles of the sliders; 0: none on that side
  int horizontal_slider = 0;
  int active = 1;                  // 1 active, 0 passive (not painted)
  int edit_chain = 1;              // 1: Enter and Tab go on to the next field at once; 0: they
                                   //   end the events, the next field waits in pending
  Pending_Field_Press pending;     // kept when the items are built anew
  std::vector<std::unique_ptr<Area_Item>> items;  // in painting order, owned
};
