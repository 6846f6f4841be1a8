// The table editor: tables of fixed-size rows inside a scrollable view
// area, whose rows the user deletes, duplicates and appends.
//
// A table does not know the fields of its rows: each row is an opaque block
// of row-size bytes, and the owner's row-draw callback adds the row's input
// fields as area items bound into the block.  The table adds the row
// backgrounds, a delete and a duplicate control per row, the row number and
// an append control below the last row, and turns clicks on them into
// operations on its row list.  Up to 55 tables exist at once, each known by
// its slot number 0 .. 54.
//
// Every operation takes the slot number first; a number outside 0 .. 54 or a
// free slot makes it do nothing and return 0 (or none).
//
// Calling order of an owner: Create_Table_Editor, Set_Table_Template_Row,
// Place_Table_Row_Control for each control wanted, Append_Table_Row for each
// first row, Set_Table_Max_Rows; Draw_Table_Editor after every clearing of
// the view area (the items are bound to the row blocks, so they are built
// again after every change of the row list); Handle_Table_Editor_Click on
// every content event of the page; First_Table_Row / Next_Table_Row to take
// the rows out; Free_Table_Editor at the end.
//
// A row block that the table frees is never left bound to an item: the
// items bound into it (number and text fields, check boxes, ...) and the
// hot spots of its controls are taken out of the view area first, so that
// a paint before the page is built again reads no freed memory.
#pragma once

#include <array>
#include <cstdint>

// Number of tables that can exist at once.
inline constexpr int MAX_TABLE_EDITORS = 55;

// Kinds of the row controls (Place_Table_Row_Control).
inline constexpr int TABLE_DELETE_CONTROL = 1;
inline constexpr int TABLE_DUPLICATE_CONTROL = 2;
inline constexpr int TABLE_APPEND_CONTROL = 3;
inline constexpr int TABLE_ROW_NUMBER = 4;

// Results of Handle_Table_Editor_Click.
inline constexpr int TABLE_CLICK_OUTSIDE = 0;   // not the table's: the view area's own events run
inline constexpr int TABLE_CLICK_HANDLED = 1;   // handled inside the table (a value may have changed)
inline constexpr int TABLE_ROWS_CHANGED = 2;    // a row was deleted, duplicated or appended

// Row-draw callback: (mode, view area, x, y, row block); mode is always 1,
// (x, y) the row's left edge and top in content pixels.  The result is
// ignored.
using Table_Row_Draw = int (*)(int mode, int area, int x, int y, void* row);

// One row of a table: the block, owned by the node, and the neighbours in
// display order.
struct Table_Row_Node {
  unsigned char* block = nullptr;  // row-size bytes
  Table_Row_Node* previous = nullptr;
  Table_Row_Node* next = nullptr;
};

// A row control: switched on or off, and its offset from its reference
// point (the row's left edge and top; for the append control the left
// edge and the y below the last row).
struct Table_Row_Control {
  int on = 0;
  int dx = 0;
  int dy = 0;
};

// One table slot.
struct Table_Editor {
  int in_use = 0;                    // 0 free, 1 in use
  int area = -1;                     // view area the table adds its items to
  int row_count = 0;                 // rows in the list
  int row_size = 0;                  // bytes of every row block and of the template
  int top = 0;                       // y of the first row, content pixels
  int left = 0;                      // x of the rows' left edge, content pixels
  int right = 0;                     // x of the right edge of the row backgrounds and the
                                     //   clickable region
  int row_height = 0;                // pixels from one row to the next
  std::intptr_t append_request = 0;  // set non-zero by the append control's hot spot
  int max_rows = 0;                  // 0 none; otherwise duplicate and append are offered only
                                     //   while the row count is below it
  Table_Row_Control delete_control;
  Table_Row_Control duplicate_control;
  Table_Row_Control append_control;
  Table_Row_Control row_number;
  std::intptr_t delete_request = 0;     // the Table_Row_Node whose delete control was clicked, 0 none
  std::intptr_t duplicate_request = 0;  // the Table_Row_Node whose duplicate control was clicked
  Table_Row_Draw draw_row = nullptr;
  unsigned char* template_row = nullptr;  // the block the append control copies, or none
  Table_Row_Node* first = nullptr;
  Table_Row_Node* last = nullptr;
  Table_Row_Node* cursor = nullptr;       // iteration of First_Table_Row / Next_Table_Row
};

// The table slots.
extern std::array<Table_Editor, MAX_TABLE_EDITORS> Table_Editors;

// Takes the lowest free slot and sets it up with no rows, no template, every
// control off, no maximum and no requests; the row-draw callback and the
// geometry as given (content pixels).  The first call also looks up the
// icons' colours (Init_Table_Row_Icons).  The slot number, or -1 when all 55
// slots are in use (or the row size is below 1).
int Create_Table_Editor(int area, int top, int left, int right, int row_height, int row_size,
                        Table_Row_Draw draw_row);

// Copies row-size bytes of the block into the template (allocated on first
// use; when that memory cannot be had the table keeps no template).
void Set_Table_Template_Row(int table, const void* row);

// Switches a control on with its offsets (TABLE_*_CONTROL, TABLE_ROW_NUMBER);
// any other kind changes nothing.
void Place_Table_Row_Control(int table, int kind, int dx, int dy);

// The maximum number of rows the controls offer (0 none).
void Set_Table_Max_Rows(int table, int n);

// Appends a row holding a copy of row-size bytes of the block, whatever the
// maximum.  Nothing when the memory cannot be had.
void Append_Table_Row(int table, const void* row);

// The row count.
int Count_Table_Rows(int table);

// The first row's block (none for an empty table), starting the table's
// iteration; Next_Table_Row the next one, none at the end or when no
// iteration was started.  The blocks may be read and changed in place.
void* First_Table_Row(int table);
void* Next_Table_Row(int table);

// Adds the table's items to its view area: for each row the light-grey
// background (from 6 pixels above the first row), the owner's fields, the
// delete control, the duplicate control (its switched-off icon without a
// hot spot at the maximum) and the right-aligned grey row number "%d:";
// below the last row, while the maximum allows, the append row.
void Draw_Table_Editor(int table);

// Serves a content event of the page (the left button down, or a mouse
// move: then the area's hover tracking runs first).  TABLE_CLICK_OUTSIDE
// when the press is not in the table's region (its rows and, with the
// append control on, the row below them); otherwise the area's events run:
// a delete, duplicate or append request they set is served (the copy of a
// row is inserted right after it) and TABLE_ROWS_CHANGED is returned; an
// in-place edit that the user ended with Up or Down goes on in the same
// field one row higher or lower, scrolling the area by one row at its edge
// (Up in the first row leaves the table: TABLE_CLICK_OUTSIDE, with the
// pretended press one row above it); with the area's edit chain off
// (Set_View_Area_Edit_Chain) that press is left pending for the owner's
// Press_Pending_Field instead and TABLE_CLICK_HANDLED is returned, so that
// the value taken is acted on first; everything else TABLE_CLICK_HANDLED.
// A row whose duplicate or append finds no memory is not added
// (TABLE_CLICK_HANDLED).
int Handle_Table_Editor_Click(int table);

// Frees every row and the template and marks the slot free; the items bound
// into the rows are taken out of the view area first.
void Free_Table_Editor(int table);
