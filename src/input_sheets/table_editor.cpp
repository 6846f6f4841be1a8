/*
 * Keeps editable tables of equal-sized rows for the scrollable view areas: each row is a node of a
 * doubly linked list that owns a raw block of row_size bytes. The owner creates a table, gives it
 * controls, a template and rows, and then draws it, which adds area items for every row. A click
 * on a control's hot spot stores the row's node address, or a marker for the append row, in a
 * request field of the table; the click handler runs the area's events and then serves that
 * request. Items point straight into the row blocks, so a row's items leave the area before its
 * memory is freed. A changed row list is only reported, and the owner has to draw the table again.
 */
#include "input_sheets/table_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "input_sheets/table_row_icons.h"
#include "platform/cp850_text.h"
#include "platform/px_colours.h"
#include "platform/short_edit.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"
#include "shell/environment_services.h"
#include "widgets/area_items.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"

// The index in this array is the handle that callers hold. The slots never move, so the addresses
// of the request fields that hot spots store into stay valid.
std::array<Table_Editor, MAX_TABLE_EDITORS> Table_Editors;

namespace {

// Font of the row numbers (normal text) and the hand cursor over the
// controls.
constexpr int ROW_NUMBER_FONT = 4096;
constexpr int HAND_CURSOR = 18;
// The first row's background reaches this far above the row.
constexpr int FIRST_ROW_MARGIN = 6;
// The append row's background ends this far above the next row height.
constexpr int APPEND_ROW_SHORTENING = 5;
// Sizes of the control rectangles.
constexpr int DELETE_WIDTH = 14, DUPLICATE_WIDTH = 18, APPEND_WIDTH = 35, CONTROL_HEIGHT = 16;
// Value the append control's hot spot stores.
constexpr std::intptr_t APPEND_MARKER = 1;
// The pretended press scrolls the area when it comes this close to its top
// edge, or to its bottom edge less a row height.
constexpr int SCROLL_MARGIN_TOP = 9;
constexpr int SCROLL_MARGIN_BOTTOM = 10;

// Gives none for a handle out of range or a slot not in use, so the -1 of a failed
// Create_Table_Editor can go to every public function here and does nothing.
Table_Editor* Find_Table(int table) {
  if (table < 0 || table >= MAX_TABLE_EDITORS) return nullptr;
  Table_Editor& t = Table_Editors[static_cast<std::size_t>(table)];
  return t.in_use ? &t : nullptr;
}

const char* Tag() { return "table row"; }

// A new unlinked node holding a copy of the block, or none when the memory
// cannot be had.
Table_Row_Node* New_Node(const Table_Editor& t, const void* block) {
  // The node is zeroed so that both links start as none; the block needs no zeroing because the
  // copy fills all row_size bytes.
  auto* node = static_cast<Table_Row_Node*>(Allocate_Zeroed_Memory(__FILE__, __LINE__, Tag(), 1, sizeof(Table_Row_Node)));
  if (!node) return nullptr;
  node->block = static_cast<unsigned char*>(Allocate_Memory(__FILE__, __LINE__, Tag(), static_cast<std::size_t>(t.row_size)));
  // A node without a block must not reach the list, since drawing and walking use the block
  // unchecked.
  if (!node->block) {
    Free_Memory(__FILE__, __LINE__, Tag(), node);
    return nullptr;
  }
  std::memcpy(node->block, block, static_cast<std::size_t>(t.row_size));
  return node;
}

void Free_Node(Table_Row_Node* node) {
  Free_Memory(__FILE__, __LINE__, Tag(), node->block);
  Free_Memory(__FILE__, __LINE__, Tag(), node);
}

// Links the node after `after` (at the front for none).
void Link_After(Table_Editor& t, Table_Row_Node* after, Table_Row_Node* node) {
  node->previous = after;
  // The successor is read before after->next is overwritten below; in the other order the rest of
  // the list would be lost.
  node->next = after ? after->next : t.first;
  if (node->next) node->next->previous = node;
  else t.last = node;
  if (after) after->next = node;
  else t.first = node;
  ++t.row_count;
}

void Unlink(Table_Editor& t, Table_Row_Node* node) {
  if (node->previous) node->previous->next = node->next;
  else t.first = node->next;
  if (node->next) node->next->previous = node->previous;
  else t.last = node->previous;
  // The cursor of First_Table_Row and Next_Table_Row must not stay on a node about to be freed, so
  // it moves to the following row, or to none at the end.
  if (t.cursor == node) t.cursor = node->next;
  --t.row_count;
}

// The node of a request when it is a row of the table, else none (a
// request left from an older build of the page names no row).
Table_Row_Node* Requested_Row(const Table_Editor& t, std::intptr_t request) {
  // The request is only compared with the addresses of the listed nodes and never followed, so a
  // value left from a freed row does no harm unless a listed node now has that address.
  for (Table_Row_Node* n = t.first; n; n = n->next)
    if (reinterpret_cast<std::intptr_t>(n) == request) return n;
  return nullptr;
}

// Takes out of the table's view area every item bound into one of the
// nodes' blocks and every control hot spot that names one of the nodes.
void Drop_Items_Of_Rows(const Table_Editor& t, std::vector<const Table_Row_Node*> nodes) {
  Scrollable_View_Area* a = Find_View_Area(t.area);
  if (!a || nodes.empty()) return;
  std::vector<std::uintptr_t> starts;
  starts.reserve(nodes.size());
  for (const Table_Row_Node* n : nodes) starts.push_back(reinterpret_cast<std::uintptr_t>(n->block));
  // Both lists are sorted because the tests below search them by halves for every item of the
  // area.
  std::sort(starts.begin(), starts.end());
  std::sort(nodes.begin(), nodes.end());
  const std::uintptr_t size = static_cast<std::uintptr_t>(t.row_size);
  const auto in_a_block = [&](const void* pointer) {
    if (!pointer) return false;
    const auto p = reinterpret_cast<std::uintptr_t>(pointer);
    // Finds the last block that starts at or before p and tests whether p lies within its size.
    // With blocks at 1000 and 2000 and a row size of 80, 1079 belongs to the first block, while
    // 1080 and 999 belong to none.
    const auto above = std::upper_bound(starts.begin(), starts.end(), p);
    return above != starts.begin() && p < *(above - 1) + size;
  };
  const auto names_a_node = [&](const Area_Item& item) {
    // Only hot spots aimed at this table's delete or duplicate request carry a node address; the
    // append marker and the values of other hot spots must not be read as one.
    if (item.hot_target != &t.delete_request && item.hot_target != &t.duplicate_request) return false;
    const auto* node = reinterpret_cast<const Table_Row_Node*>(item.hot_value);
    return std::binary_search(nodes.begin(), nodes.end(), node);
  };
  std::erase_if(a->items, [&](const std::unique_ptr<Area_Item>& owned) {
    const Area_Item& item = *owned;
    return in_a_block(item.bound_int) || in_a_block(item.bound_double) || in_a_block(item.buffer) ||
           in_a_block(item.enable) || in_a_block(item.user_data) || names_a_node(item);
  });
}

// The row operations of one click; each clears its request.
int Serve_Delete(Table_Editor& t) {
  // The order matters: the items go while the block's address range is still known, then the node
  // leaves the list, and only then is its memory freed.
  Table_Row_Node* node = Requested_Row(t, t.delete_request);
  t.delete_request = 0;
  if (!node) return TABLE_CLICK_HANDLED;
  Drop_Items_Of_Rows(t, {node});
  Unlink(t, node);
  Free_Node(node);
  return TABLE_ROWS_CHANGED;
}

int Serve_Duplicate(Table_Editor& t) {
  Table_Row_Node* node = Requested_Row(t, t.duplicate_request);
  t.duplicate_request = 0;
  if (!node) return TABLE_CLICK_HANDLED;
  // The copy takes the block as it stands now, edits included, and goes directly below its source.
  // Without memory the table stays as it was and the click still counts as handled.
  Table_Row_Node* copy = New_Node(t, node->block);
  if (!copy) return TABLE_CLICK_HANDLED;
  Link_After(t, node, copy);
  return TABLE_ROWS_CHANGED;
}

int Serve_Append(Table_Editor& t) {
  t.append_request = 0;
  // Without a template there is nothing to fill a new row with, so the click changes nothing.
  if (!t.template_row) return TABLE_CLICK_HANDLED;
  Table_Row_Node* node = New_Node(t, t.template_row);
  if (!node) return TABLE_CLICK_HANDLED;
  Link_After(t, t.last, node);
  return TABLE_ROWS_CHANGED;
}

// A maximum of 0 means no limit. With a maximum of 10, nine rows allow another and ten do not.
// Only drawing asks this, by leaving out the hot spots that would add a row.
bool Below_Maximum(const Table_Editor& t) { return t.max_rows == 0 || t.row_count < t.max_rows; }

void Add_Control_Hot_Spot(int area, int x1, int y1, int x2, int y2, std::intptr_t value, std::intptr_t* target,
                          const char* tooltip) {
  Add_Area_Hot_Spot(area, x1, y1, x2, y2, value, target);
  Set_Hot_Spot_Cursor(area, HAND_CURSOR);
  Set_Hot_Spot_Tooltip(area, tooltip, ROW_NUMBER_FONT, Nearest_RGB_Color(0, 0, 0), 0);
}

}  // namespace

int Create_Table_Editor(int area, int top, int left, int right, int row_height, int row_size,
                        Table_Row_Draw draw_row) {
  Init_Table_Row_Icons();
  // Every row needs a block of at least one byte; a refused size gives the same -1 as a full set
  // of slots.
  if (row_size < 1) return -1;
  for (int slot = 0; slot < MAX_TABLE_EDITORS; ++slot) {
    Table_Editor& t = Table_Editors[static_cast<std::size_t>(slot)];
    if (t.in_use) continue;
    t = Table_Editor{};
    t.in_use = 1;
    t.area = area;
    t.top = top;
    t.left = left;
    t.right = right;
    t.row_height = row_height;
    t.row_size = row_size;
    t.draw_row = draw_row;
    return slot;
  }
  return -1;
}

void Set_Table_Template_Row(int table, const void* row) {
  Table_Editor* t = Find_Table(table);
  if (!t || !row) return;
  // The buffer is allocated once and reused by later calls. It holds a copy, so the caller's row
  // may change or go afterwards without touching what new rows start with.
  if (!t->template_row)
    t->template_row = static_cast<unsigned char*>(
        Allocate_Memory(__FILE__, __LINE__, Tag(), static_cast<std::size_t>(t->row_size)));
  if (t->template_row) std::memcpy(t->template_row, row, static_cast<std::size_t>(t->row_size));
}

void Place_Table_Row_Control(int table, int kind, int dx, int dy) {
  Table_Editor* t = Find_Table(table);
  if (!t) return;
  // An unknown kind yields no control and is ignored. The offsets count from the row's left edge
  // and top, for the append control from those of the row below the last.
  Table_Row_Control* control = kind == TABLE_DELETE_CONTROL      ? &t->delete_control
                               : kind == TABLE_DUPLICATE_CONTROL ? &t->duplicate_control
                               : kind == TABLE_APPEND_CONTROL    ? &t->append_control
                               : kind == TABLE_ROW_NUMBER        ? &t->row_number
                                                                 : nullptr;
  if (control) *control = Table_Row_Control{1, dx, dy};
}

void Set_Table_Max_Rows(int table, int n) {
  if (Table_Editor* t = Find_Table(table)) t->max_rows = n;
}

// Copies the row to the end of the list. The maximum is not tested here, so a table may be filled
// beyond it; it then shows no append row and its duplicate icons are off.
void Append_Table_Row(int table, const void* row) {
  Table_Editor* t = Find_Table(table);
  if (!t || !row) return;
  if (Table_Row_Node* node = New_Node(*t, row)) Link_After(*t, t->last, node);
}

int Count_Table_Rows(int table) {
  const Table_Editor* t = Find_Table(table);
  return t ? t->row_count : 0;
}

// Starts a walk that Next_Table_Row continues. The pointer leads to the table's own block, so
// writing through it changes the row. The table has one cursor, so two walks of the same table at
// once disturb each other.
void* First_Table_Row(int table) {
  Table_Editor* t = Find_Table(table);
  if (!t) return nullptr;
  t->cursor = t->first;
  return t->cursor ? t->cursor->block : nullptr;
}

void* Next_Table_Row(int table) {
  Table_Editor* t = Find_Table(table);
  if (!t || !t->cursor) return nullptr;
  t->cursor = t->cursor->next;
  return t->cursor ? t->cursor->block : nullptr;
}

// Adds items and removes none, so items of an earlier drawing have to be gone from the area before
// it is called again.
void Draw_Table_Editor(int table) {
  Table_Editor* t = Find_Table(table);
  if (!t) return;
  const int grey = Nearest_Color_Index(130, 130, 130);
  const int light_grey = Nearest_Color_Index(232, 232, 232);
  const bool below_maximum = Below_Maximum(*t);
  int y = t->top;
  int number = 1;
  for (Table_Row_Node* n = t->first; n; n = n->next, y += t->row_height, ++number) {
    // With a top of 100 and a row height of 22, the first background runs from 94 to 122 and the
    // second from 122 to 144. After the loop y is the top of the append row, here 144.
    Add_Area_Filled_Rect(t->area, t->left, n == t->first ? y - FIRST_ROW_MARGIN : y, t->right, y + t->row_height,
                         light_grey);
    if (t->draw_row) t->draw_row(1, t->area, t->left, y, n->block);
    const std::intptr_t node = reinterpret_cast<std::intptr_t>(n);
    if (t->delete_control.on) {
      const int x1 = t->left + t->delete_control.dx, y1 = y + t->delete_control.dy;
      Add_Area_Icon(t->area, &Delete_Row_Icon, x1, y1, x1 + DELETE_WIDTH, y1 + CONTROL_HEIGHT, -1);
      Add_Control_Hot_Spot(t->area, x1, y1, x1 + DELETE_WIDTH, y1 + CONTROL_HEIGHT, node, &t->delete_request,
                           "Zeile löschen"_cp);
    }
    if (t->duplicate_control.on) {
      const int x1 = t->left + t->duplicate_control.dx, y1 = y + t->duplicate_control.dy;
      if (below_maximum) {
        Add_Area_Icon(t->area, &Duplicate_Row_Icon, x1, y1, x1 + DUPLICATE_WIDTH, y1 + CONTROL_HEIGHT, -1);
        Add_Control_Hot_Spot(t->area, x1, y1, x1 + DUPLICATE_WIDTH, y1 + CONTROL_HEIGHT, node,
                             &t->duplicate_request, "Zeile duplizieren");
      } else {
        // At the maximum the icon stands without a hot spot, so a click on it makes no request.
        Add_Area_Icon(t->area, &Duplicate_Row_Off_Icon, x1, y1, x1 + DUPLICATE_WIDTH, y1 + CONTROL_HEIGHT, -1);
      }
    }
    if (t->row_number.on) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", number);
      Add_Area_Text(t->area, t->left + t->row_number.dx, y + t->row_number.dy, text, ROW_NUMBER_FONT, grey, 1);
    }
  }
  if (t->append_control.on && below_maximum) {
    Add_Area_Filled_Rect(t->area, t->left, y, t->right, y + t->row_height - APPEND_ROW_SHORTENING, light_grey);
    const int x1 = t->left + t->append_control.dx, y1 = y + t->append_control.dy;
    Add_Area_Icon(t->area, &Append_Row_Icon, x1, y1, x1 + APPEND_WIDTH, y1 + CONTROL_HEIGHT, -1);
    Add_Control_Hot_Spot(t->area, x1, y1, x1 + APPEND_WIDTH, y1 + CONTROL_HEIGHT, APPEND_MARKER, &t->append_request,
                         "neue Zeile anfügen"_cp);
  }
}

int Handle_Table_Editor_Click(int table) {
  Table_Editor* t = Find_Table(table);
  if (!t) return TABLE_CLICK_OUTSIDE;
  // The button is read again after the hover call, because a press may arrive during it.
  if (!M_LEFT) {
    Hover_View_Area(t->area);
    if (!M_LEFT) return TABLE_CLICK_OUTSIDE;
  }
  int width = 0, height = 0;
  Get_View_Area_Size(t->area, &width, &height);
  while (M_LEFT) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Origin(t->area, &ox, &oy);
    Get_View_Area_Scroll(t->area, &sx, &sy);
    // The append row counts as part of the table even while the maximum hides it.
    const int rows = t->row_count + (t->append_control.on ? 1 : 0);
    // Table positions are in area content; adding the origin and subtracting the scroll gives
    // screen positions. A top of 100 with an origin of 50 and a scroll of 30 lies at 120 on the
    // screen.
    if (M_XPOS < t->left + ox - sx || M_XPOS > t->right + ox - sx || M_YPOS < t->top + oy - sy ||
        M_YPOS > t->top + rows * t->row_height + oy - sy)
      return TABLE_CLICK_OUTSIDE;
    // Cleared first, so that a key found after the events comes from this round's edit and not
    // from an earlier one.
    LAST_SHEET_EDIT_KEY = 0;
    if (Run_View_Area_Events(t->area) == 0) {
      while (M_LEFT) Get_Mouse_Event();
      return TABLE_CLICK_HANDLED;
    }
    // At most one request is served per call, and serving clears it; a request left set would run
    // again at the next click.
    if (t->delete_control.on && t->delete_request) return Serve_Delete(*t);
    if (t->duplicate_control.on && t->duplicate_request) return Serve_Duplicate(*t);
    if (t->append_control.on && t->append_request) return Serve_Append(*t);
    const int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    if (key != WKE_KEY_UP && key != WKE_KEY_DOWN) return TABLE_CLICK_HANDLED;
    // The edit ended with Up or Down: a pretended press one row higher or
    // lower opens the same field there.
    M_LEFT = 1;
    const int step = key == WKE_KEY_UP ? -t->row_height : t->row_height;
    M_YPOS += step;
    // With an origin of 100, a height of 200 and a row height of 22, Down scrolls once the pointer
    // is below 288, and Up scrolls at 109 or higher on the screen, provided the area is scrolled
    // at all.
    const bool at_edge = key == WKE_KEY_UP ? M_YPOS <= oy + SCROLL_MARGIN_TOP && sy > 0
                                           : M_YPOS > oy + height - t->row_height + SCROLL_MARGIN_BOTTOM;
    if (at_edge) {
      // The scroll call gets dy by address, and what it holds afterwards is taken back from the
      // pointer, which keeps it over the same row of the moved content.
      int dx = 0, dy = step;
      Scroll_View_Area_By(t->area, &dx, &dy);
      M_YPOS -= dy;
      Redraw_View_Area(t->area);
    }
    if (!View_Area_Edit_Chain(t->area)) {
      // The owner acts on the value taken first; the field one row higher
      // or lower opens afterwards (Press_Pending_Field).
      int sx_now = 0, sy_now = 0;
      Get_View_Area_Scroll(t->area, &sx_now, &sy_now);
      // The press is kept in content coordinates, the reverse of the conversion above, with the
      // scroll read anew because the step may just have moved it.
      Pend_View_Area_Press(t->area, M_XPOS - ox + sx_now, M_YPOS - oy + sy_now);
      M_LEFT = 0;
      return TABLE_CLICK_HANDLED;
    }
  }
  return TABLE_CLICK_HANDLED;
}

// Releases the rows, the template and the slot. The items of all rows are dropped in one pass
// before the first block is freed, and clearing the slot makes its handle available to the next
// Create_Table_Editor.
void Free_Table_Editor(int table) {
  Table_Editor* t = Find_Table(table);
  if (!t) return;
  std::vector<const Table_Row_Node*> nodes;
  for (const Table_Row_Node* n = t->first; n; n = n->next) nodes.push_back(n);
  Drop_Items_Of_Rows(*t, nodes);
  for (Table_Row_Node* n = t->first; n;) {
    // The link is read first because the node is gone after Free_Node.
    Table_Row_Node* next = n->next;
    Free_Node(n);
    n = next;
  }
  if (t->template_row) Free_Memory(__FILE__, __LINE__, Tag(), t->template_row);
  *t = Table_Editor{};
}
