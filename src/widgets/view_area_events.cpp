#include "widgets/view_area_events.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/number_words.h"
#include "shell/page_notices.h"
#include "widgets/area_items.h"
#include "widgets/choice_popup.h"
#include "widgets/text_editor.h"
#include "widgets/view_areas.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_mouse.h"
#include "platform/px_screen.h"
#include "platform/short_edit.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"

namespace {

// Messages the hover loop wakes on: the mouse leaving the window, the wheel,
// moves, a left press; keys only while a sheet short key is on.
constexpr int HOVER_MASK = 0x80000 | 0x4020 | 2;
constexpr int HOVER_KEY_BIT = 0x10000;
// Modifier state in which presses are ignored.
constexpr int IGNORED_MODIFIER_STATE = 1;

// The tooltip box on the screen.
struct Tooltip_State {
  bool shown = false;
  int left = 0, top = 0, right = 0, bottom = 0;
};

Tooltip_State& Tooltip() {
  static Tooltip_State state;
  return state;
}

// The area on the screen and its scroll position, as read at the start of a
// call.
struct Area_Geometry {
  int ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0;
  int sx = 0, sy = 0;
  int X(int x) const { return ax1 + x - sx; }
  int Y(int y) const { return ay1 + y - sy; }
  bool Holds(int x, int y) const { return x >= ax1 && x <= ax2 && y >= ay1 && y <= ay2; }
};

Area_Geometry Geometry_Of(const Scrollable_View_Area& a) {
  Area_Geometry g;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  g.ax1 = a.left + dx;
  g.ay1 = a.top + dy;
  g.ax2 = a.right + dx;
  g.ay2 = a.bottom + dy;
  g.sx = a.scroll_x;
  g.sy = a.scroll_y;
  Inquire_Scrollable_Area_PS(a.sheet_area, &g.sx, &g.sy);
  return g;
}

bool Enabled(const Area_Item& item) { return item.enable && *item.enable != 0; }

bool Inside_Box(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void Wait_For_Release() {
  while (M_LEFT) Get_Mouse_Event();
}

void Repaint_If_Active(const Scrollable_View_Area& a, const Area_Geometry& g) {
  if (a.active == 1) Draw_View_Area_Items(g.sx, g.sy, g.ax1, g.ay1, g.ax2, g.ay2, a);
}

// A sheet short key waiting that the hover loop ends on.
bool Short_Key_Waiting() {
  if (!Any_Sheet_Short_Key()) return false;
  const int key = hitkey();
  return (key == VIEW_AREA_KEY_BREAK && Sheet_Short_Keys.break_key) ||
         (key == VIEW_AREA_KEY_OK && Sheet_Short_Keys.ok_key) ||
         (key == VIEW_AREA_KEY_HELP && Sheet_Short_Keys.help_key);
}

bool Is_Field(const Area_Item& item) {
  return item.kind == Area_Item_Kind::float_field || item.kind == Area_Item_Kind::text_field ||
         item.kind == Area_Item_Kind::choice_list;
}

// Where a pretended press opens a field: just right of its start, a little
// above its baseline (within the field's press box).
constexpr int FIELD_PRESS_DX = 1;
constexpr int FIELD_PRESS_ABOVE_BASELINE = 4;

// Width of "X" plus one pixel: a text field's character cell.
int Text_Field_Cell(const Area_Item& item) { return Measure_In_Font("X", item.font) + 1; }

// Width of a field for the press test.
int Field_Hit_Width(const Area_Item& item) {
  switch (item.kind) {
    case Area_Item_Kind::float_field:
      return Measure_In_Font(Format_Area_Value(item).c_str(), item.font);
    case Area_Item_Kind::text_field:
      return item.visible_width * Text_Field_Cell(item);
    default:
      return item.field_width + 18;
  }
}

// Width of a field for scrolling it into view.
int Field_Scroll_Width(const Area_Item& item) {
  switch (item.kind) {
    case Area_Item_Kind::float_field: {
      int w = Measure_In_Font(Format_Area_Value(item).c_str(), item.font);
      if (w % 2 != 0) ++w;
      return w + 2;
    }
    case Area_Item_Kind::text_field:
      return item.visible_width * Text_Field_Cell(item);
    default:
      return item.field_width + 18;
  }
}

// A value typed into the number field that it does not take: text that is
// no number (the editor kept the earlier value), or a new value that is no
// finite number.
bool Refused_Value(const Area_Item& item, double earlier) {
  if (LAST_SHORT_EDIT_NO_NUMBER) return true;
  const double typed = *item.bound_double;
  if (typed == earlier || (std::isnan(typed) && std::isnan(earlier))) return false;
  return !std::isfinite(typed);
}

// Below a symbol's baseline, the most pixels its index stands.
constexpr int INDEX_BELOW_MOST = 6;

std::string Trimmed_Text(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The name of the number field at index for the box of a text it refuses:
// its own (Set_Item_Field_Name); else as its row writes it, the text that
// stands nearest left of it on its baseline (its symbol, or its label where
// it has none), with the index written just below that baseline ("f" and
// "y": "f_y"); else "Eingabewert".
std::string Field_Name_Of(const Scrollable_View_Area& a, std::size_t index) {
  const Area_Item& field = *a.items[index];
  if (field.field_name) return *field.field_name;
  std::string subscript;
  for (std::size_t k = index; k-- > 0;) {
    const Area_Item& item = *a.items[k];
    if (item.kind != Area_Item_Kind::text || !item.text || item.x1 >= field.x1) break;
    const std::string text = Trimmed_Text(*item.text);
    const int below = item.y1 - field.y1;
    if (below > 0 && below <= INDEX_BELOW_MOST) {
      if (subscript.empty()) subscript = text;
      continue;
    }
    if (below != 0) break;
    if (text.empty()) continue;
    return subscript.empty() ? text : text + "_" + subscript;
  }
  return "Eingabewert";
}

// Edits a field in place at its screen position (X, Y); the editor's answer
// (non-zero: a key that moves on ended the edit).
int Edit_Field(Scrollable_View_Area& a, std::size_t index, int X, int Y) {
  Area_Item& item = *a.items[index];
  Wait_For_Release();
  while (hitkey() != -1) getkey();
  int answer = 0;
  switch (item.kind) {
    case Area_Item_Kind::float_field: {
      if (!item.bound_double || !item.text) break;
      const double earlier = *item.bound_double;
      answer = Short_Edit_Float(X - 8, Y - 14, item.text->c_str(), item.bound_double);
      // Left with the text it showed (or Escape): nothing was typed, the
      // value stays as held and its change callback, which corrects or
      // notes a value entered, is not called.
      if (LAST_SHORT_EDIT_KEPT) break;
      if (Refused_Value(item, earlier)) {
        *item.bound_double = earlier;
        Show_Notice(REFUSED_VALUE_TITLE, {Refused_Typed_Text(Field_Name_Of(a, index), Get_Last_Short_Edit_Text())});
        answer = 0;
      }
      if (item.double_callback) item.double_callback(item.bound_double);
      break;
    }
    case Area_Item_Kind::text_field: {
      if (!item.buffer || item.max_length < 1) break;
      std::vector<char> copy(static_cast<std::size_t>(item.max_length) + 1, '\0');
      std::memcpy(copy.data(), item.buffer, strnlen(item.buffer, static_cast<std::size_t>(item.max_length)));
      if (item.visible_width < item.max_length) Set_Short_Edit_Text_Scrollmode(item.max_length);
      answer = Short_Edit_Text(X - 8, Y - 14, copy.data(), item.visible_width, 0);
      std::memcpy(item.buffer, copy.data(), std::strlen(copy.data()) + 1);
      break;
    }
    case Area_Item_Kind::choice_list:
      answer = Run_Choice_List_Popup(X, Y, item);
      if (item.int_callback && item.bound_int) item.int_callback(*item.bound_int);
      break;
    default:
      break;
  }
  M_XPOS = X;
  M_YPOS = Y - 8;
  return answer;
}

// The index of the first enabled field after index, or the item count.
std::size_t Next_Field_Index(const Scrollable_View_Area& a, std::size_t index) {
  std::size_t next = index + 1;
  while (next < a.items.size() && !(Is_Field(*a.items[next]) && Enabled(*a.items[next]))) ++next;
  return next;
}

// Scrolls the area so that the field shows with some room around it; g
// follows the scroll.
void Scroll_Field_Into_View(Scrollable_View_Area& a, Area_Geometry& g, const Area_Item& item) {
  const int w = Field_Scroll_Width(item);
  int nsx = item.x1 - g.sx < 9 ? item.x1 - 9 : g.sx;
  int nsy = item.y1 - g.sy < 13 ? item.y1 - 13 : g.sy;
  if (g.ax1 + item.x1 - nsx + w + 5 >= g.ax2) nsx = g.ax1 + item.x1 + w + 6 - g.ax2;
  if (g.ay1 + item.y1 - nsy + 4 >= g.ay2) nsy = g.ay1 + item.y1 + 5 - g.ay2;
  nsx = std::max(nsx, 0);
  nsy = std::max(nsy, 0);
  if (nsx == g.sx && nsy == g.sy) return;
  a.scroll_x = nsx;
  a.scroll_y = nsy;
  Set_Scrollable_Area_PS(a.sheet_area, nsx, nsy);
  Inquire_Scrollable_Area_PS(a.sheet_area, &a.scroll_x, &a.scroll_y);
  if (a.vertical_slider) Change_Activity_PS(a.vertical_slider, a.content_height > a.bottom - a.top ? 1 : -1);
  if (a.horizontal_slider) Change_Activity_PS(a.horizontal_slider, a.content_width > a.right - a.left ? 1 : -1);
  g.sx = a.scroll_x;
  g.sy = a.scroll_y;
  Repaint_If_Active(a, g);
}

// The edit of the field at index first, and of the following enabled fields
// while the user moves on with a key; with the area's edit chain off the
// events end after the first value taken, and the next field waits as the
// area's pending press.  Returns 1.
int Edit_Fields_From(Scrollable_View_Area& a, Area_Geometry g, std::size_t first) {
  std::size_t index = first;
  Area_Item* item = a.items[index].get();
  if (Edit_Field(a, index, g.X(item->x1), g.Y(item->y1)) == 0) {
    Repaint_If_Active(a, g);
    return 1;
  }
  for (;;) {
    Repaint_If_Active(a, g);
    const std::size_t next = Next_Field_Index(a, index);
    if (next >= a.items.size()) break;
    if (!a.edit_chain) {
      a.pending = Pending_Field_Press{true, true, item->kind, item->x1, item->y1};
      break;
    }
    index = next;
    item = a.items[index].get();
    Scroll_Field_Into_View(a, g, *item);
    if (Edit_Field(a, index, g.X(item->x1), g.Y(item->y1)) == 0) break;
  }
  Repaint_If_Active(a, g);
  return 1;
}

// Finishes a press that changed a value: repaint, wait for the release, 1.
int Finish_Change(const Scrollable_View_Area& a, const Area_Geometry& g) {
  Repaint_If_Active(a, g);
  Wait_For_Release();
  return 1;
}

// Draws one tile of a bitmap button, clipped to the area's frame; the
// program's clip rectangle is given back.
void Draw_Tile_In_Area(const Area_Item& item, const Area_Geometry& g, int tile) {
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(g.ax1, g.ay1, g.ax2, g.ay2);
  Draw_Button_Tile(item, tile, g.X(item.x1), g.Y(item.y1), g.X(item.x2) - 1, g.Y(item.y2) - 1);
  pxView(vx1, vy1, vx2, vy2);
}

// Presses a bitmap button: the pressed look until the release, then the
// normal look; the value is stored on release wherever the mouse is.
void Press_Bitmap_Button(const Area_Item& item, const Area_Geometry& g) {
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(g.ax1, g.ay1, g.ax2, g.ay2);
  const int X1 = g.X(item.x1), Y1 = g.Y(item.y1), X2 = g.X(item.x2), Y2 = g.Y(item.y2);
  Draw_Button_Tile(item, 3, X1, Y1, X2 - 1, Y2 - 1);
  Wait_For_Release();
  Draw_Button_Tile(item, 1, X1, Y1, X2 - 1, Y2 - 1);
  pxView(vx1, vy1, vx2, vy2);
  if (item.bound_int) *item.bound_int = item.value;
}

// Shows the hover look of an item under the mouse and waits until the
// hover ends; then gives the normal look back.
void Hover_Item(const Area_Item& item, const Area_Geometry& g, int mask) {
  const int X1 = g.X(item.x1), Y1 = g.Y(item.y1), X2 = g.X(item.x2), Y2 = g.Y(item.y2);
  const bool button = item.kind == Area_Item_Kind::bitmap_button;
  const char* tip = button ? (item.tooltip ? item.tooltip->c_str() : nullptr) : (item.text ? item.text->c_str() : nullptr);
  if (button) Draw_Tile_In_Area(item, g, 2);
  if (item.cursor_shape) setMouseCursor(item.cursor_shape);
  if (tip) Show_Tooltip_Box(tip, 1);
  WKE_Message message;
  InitWKEMessage(&message);
  for (;;) {
    GetWKEMessage(mask, &message);
    if (M_LEFT || !Inside_Box(M_XPOS, M_YPOS, X1, Y1, X2, Y2) || !g.Holds(M_XPOS, M_YPOS) || M_SCROLL ||
        getkeymask() == IGNORED_MODIFIER_STATE || Short_Key_Waiting())
      break;
  }
  if (tip) Show_Tooltip_Box(tip, 0);
  if (button) Draw_Tile_In_Area(item, g, 1);
  if (item.cursor_shape) setMouseCursor(0);
}

// Whether the hover loop ends: the mouse outside, a button or the wheel,
// the ignored modifier state, an enabled short key.
bool Hover_Ends(const Area_Geometry& g) {
  return !g.Holds(M_XPOS, M_YPOS) || M_LEFT || M_SCROLL || getkeymask() == IGNORED_MODIFIER_STATE ||
         Short_Key_Waiting();
}

}  // namespace

std::string Refused_Typed_Text(const std::string& field, const std::string& typed) {
  return "Fehler: "_cp + field + " = «"_cp + Visible_Word(typed) + "» ist keine gültige Zahl !"_cp;
}

bool Value_Beyond_Bound(double value, double bound) {
  return !std::isfinite(value) || (bound > 0.0 && std::fabs(value) > bound);
}

void Show_Refused_Value_Box(const std::vector<std::string>& lines) {
  std::vector<std::string> box = {OUT_OF_BOUNDS_VALUE_MESSAGE};
  box.insert(box.end(), lines.begin(), lines.end());
  Show_Notice(REFUSED_VALUE_TITLE, box);
}

void Show_Tooltip_Box(const char* text, int show) { Show_Tooltip_Box_Within(text, show, VIEW_AREA_TOOLTIP_MARGIN); }

void Show_Tooltip_Box_Within(const char* text, int show, int edge_margin) {
  Tooltip_State& t = Tooltip();
  if (!show) {
    if (t.shown) Restore_Screen_Rectangle(t.left, t.top, t.right, t.bottom);
    t.shown = false;
    return;
  }
  if (!text) return;
  if (t.shown) Show_Tooltip_Box(text, 0);
  const int right_limit = NPIXEL_X - edge_margin;
  const int bottom_limit = NPIXEL_Y - edge_margin;
  static const int white = Nearest_RGB_Color(255, 255, 255);
  static const int black = Nearest_RGB_Color(0, 0, 0);
  Pop_RFont(4096);
  std::vector<std::string> lines;
  for (const char* p = text;;) {
    const char* end = std::strchr(p, '\n');
    lines.emplace_back(p, end ? static_cast<std::size_t>(end - p) : std::strlen(p));
    if (!end) break;
    p = end + 1;
  }
  int width = 0;
  for (const std::string& line : lines)
    width = std::max(width, pxQTxX(line.c_str(), static_cast<int>(line.size()), nullptr, nullptr, nullptr, nullptr));
  const int n = static_cast<int>(lines.size());
  t.left = M_XPOS;
  t.top = M_YPOS + 20;
  t.right = t.left + width + 10;
  t.bottom = t.top + n * RFONT_HEIGHT + 5;
  if (t.right > right_limit) {
    t.right = right_limit;
    t.left = t.right - (width + 10);
  }
  if (t.bottom > bottom_limit) {
    t.bottom = bottom_limit;
    t.top = t.bottom - (n * RFONT_HEIGHT + 5);
  }
  int kept_colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQFgc(&kept_colour);
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(t.left, t.top, t.right, t.bottom);
  pxFgc(white);
  pxRect(t.left, t.top, t.right, t.bottom);
  pxFgc(black);
  pxLine(t.left, t.top, t.right, t.top);
  pxLine(t.left, t.bottom, t.right, t.bottom);
  pxLine(t.left, t.top, t.left, t.bottom);
  pxLine(t.right, t.top, t.right, t.bottom);
  for (int k = 1; k <= n; ++k) pxText(t.left + 5, t.top + k * RFONT_HEIGHT, lines[k - 1].c_str(), -1);
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(kept_colour);
  Push_RFont();
  t.shown = true;
}

void Track_View_Area_Hover(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  WKE_Message message;
  InitWKEMessage(&message);
  const Area_Geometry g = Geometry_Of(*a);
  // The mouse has left already (an earlier loop took the move): waiting
  // here would take the next message, a press meant for the sheet.
  if (!g.Holds(M_XPOS, M_YPOS)) return;
  const int mask = HOVER_MASK | (Any_Sheet_Short_Key() ? HOVER_KEY_BIT : 0);
  for (;;) {
    GetWKEMessage(mask, &message);
    if (Hover_Ends(g)) return;
    for (const std::unique_ptr<Area_Item>& owned : a->items) {
      const Area_Item& item = *owned;
      const bool hovers = (item.kind == Area_Item_Kind::bitmap_button && Enabled(item)) ||
                          (item.kind == Area_Item_Kind::hot_spot && (item.cursor_shape || item.text));
      if (!hovers || !Inside_Box(M_XPOS, M_YPOS, g.X(item.x1), g.Y(item.y1), g.X(item.x2), g.Y(item.y2))) continue;
      Hover_Item(item, g, mask);
      if (M_SCROLL || getkeymask() == IGNORED_MODIFIER_STATE) return;
    }
    // A press, a leave or a short key that ended an item's hover ends the
    // loop here, before the next wait could take the release.
    if (Hover_Ends(g)) return;
  }
}

void Hover_View_Area(int area) {
  if (Find_View_Area(area)) Track_View_Area_Hover(area);
}

int Run_View_Area_Events(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return 0;
  if (!M_LEFT) Track_View_Area_Hover(area);
  if (getkeymask() == IGNORED_MODIFIER_STATE) return 0;
  if (!M_LEFT) return 0;
  const Area_Geometry g = Geometry_Of(*a);
  const int mx = M_XPOS, my = M_YPOS;
  // A press outside the area (on an icon, a register tab) is not the
  // area's: it stays untaken for the sheet (Edit_Prop_Sheet handles it).
  if (!g.Holds(mx, my)) return 0;
  for (std::size_t i = 0; i < a->items.size(); ++i) {
    Area_Item& item = *a->items[i];
    const int X = g.X(item.x1), Y = g.Y(item.y1);
    const int X1 = X, Y1 = Y, X2 = g.X(item.x2), Y2 = g.Y(item.y2);
    switch (item.kind) {
      case Area_Item_Kind::check_box:
      case Area_Item_Kind::radio_button: {
        if (!Enabled(item)) break;
        int w = item.text ? Measure_In_Font(item.text->c_str(), item.font) : 0;
        if (w == 0) w = -9;
        if (!Inside_Box(mx, my, X - 20, Y - 10, X + w, Y + 2)) break;
        if (item.bound_int) {
          if (item.kind == Area_Item_Kind::check_box) *item.bound_int = *item.bound_int == 0 ? 1 : 0;
          else *item.bound_int = item.value;
          if (item.int_callback) item.int_callback(*item.bound_int);
        }
        return Finish_Change(*a, g);
      }
      case Area_Item_Kind::float_field:
      case Area_Item_Kind::text_field:
      case Area_Item_Kind::choice_list:
        if (!Enabled(item)) break;
        if (mx < X - 6 || my < Y - 13 || my > Y + 5 || item.y1 - g.sy < 12 || Y + 2 >= g.ay2 ||
            mx > X + Field_Hit_Width(item) + 6)
          break;
        return Edit_Fields_From(*a, g, i);
      case Area_Item_Kind::hot_spot:
        if (!Inside_Box(mx, my, X1, Y1, X2, Y2)) break;
        if (item.hot_target) *item.hot_target = item.hot_value;
        return Finish_Change(*a, g);
      case Area_Item_Kind::bitmap_button:
        if (!Enabled(item) || !Inside_Box(mx, my, X1, Y1, X2, Y2)) break;
        Press_Bitmap_Button(item, g);
        return Finish_Change(*a, g);
      case Area_Item_Kind::text_editor:
        if (!Inside_Box(mx, my, X1, Y1, X2, Y2)) break;
        Run_Text_Editor_Loop(*a, item, g.ax1, g.ay1, g.ax2, g.ay2, g.sx, g.sy);
        return 0;
      default:
        break;
    }
  }
  Wait_For_Release();
  return 0;
}

void Set_View_Area_Edit_Chain(int area, int go_on) {
  if (Scrollable_View_Area* a = Find_View_Area(area)) a->edit_chain = go_on ? 1 : 0;
}

int View_Area_Edit_Chain(int area) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  return a ? a->edit_chain : 1;
}

void Pend_View_Area_Press(int area, int x, int y) {
  if (Scrollable_View_Area* a = Find_View_Area(area)) a->pending = Pending_Field_Press{true, false, {}, x, y};
}

int Press_Pending_Field(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a || !a->pending.set) return 0;
  const Pending_Field_Press pending = a->pending;
  a->pending = Pending_Field_Press{};
  Area_Geometry g = Geometry_Of(*a);
  int x = pending.x, y = pending.y;
  if (pending.after_field) {
    std::size_t edited = a->items.size();
    for (std::size_t i = 0; i < a->items.size() && edited == a->items.size(); ++i) {
      const Area_Item& item = *a->items[i];
      if (item.kind == pending.kind && item.x1 == pending.x && item.y1 == pending.y) edited = i;
    }
    if (edited == a->items.size()) return 0;
    const std::size_t next = Next_Field_Index(*a, edited);
    if (next >= a->items.size()) return 0;
    const Area_Item& field = *a->items[next];
    Scroll_Field_Into_View(*a, g, field);
    x = field.x1 + FIELD_PRESS_DX;
    y = field.y1 - FIELD_PRESS_ABOVE_BASELINE;
  }
  M_XPOS = g.X(x);
  M_YPOS = g.Y(y);
  M_LEFT = 1;
  return 1;
}
