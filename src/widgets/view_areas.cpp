/*
 * Keeps the view areas in a fixed table whose index is the handle callers hold, and ties a used
 * slot to a scrollable area of the property sheet. Creation gives the sheet the record's address,
 * which comes back to the draw callback that paints the items. Content size and scroll position
 * live in the record until Redraw_View_Area carries them to the sheet and reads the resulting
 * position back. A page is built anew by Clear_View_Area, then the item adders, then
 * Redraw_View_Area, which keeps the scroll position. The input enable flags are a separate ring of
 * ints that fields can point to.
 */
#include "widgets/view_areas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"

// The sheet holds pointers to these records as user data, so they must not move while an area
// exists; a negative sheet_area marks a slot as free.
std::array<Scrollable_View_Area, MAX_VIEW_AREAS> Scrollable_View_Areas;
Sheet_Short_Key_Switches Sheet_Short_Keys;
int Input_Enable_Flags[INPUT_ENABLE_SLOTS];
// Index of the slot handed out last; -1 means none since the start or the last reset.
int Input_Enable_Cursor = -1;

namespace {

// Width of the strip a slider takes off the area.
constexpr int SLIDER_STRIP = 17;
// Steps and pause of the animated scroll into view.
constexpr int SCROLL_INTO_VIEW_STEPS = 10;
// The scroll into view blocks its caller for about 10 * 30 = 300 ms.
constexpr int SCROLL_INTO_VIEW_PAUSE_MS = 30;

struct Run_Once_Settings {
  bool read = false;
  int default_background = 0;
};

Run_Once_Settings& Settings() {
  static Run_Once_Settings settings;
  return settings;
}

// The integer a user setting holds, or 0 when it is missing or no number.
int Read_Short_Key_Switch(const char* key) {
  char text[21] = "";
  int value = 0;
  // sscanf takes a leading number and ignores what follows, so "1x" counts as 1.
  if (WKEGetUserString(key, text, sizeof text) != 0 && std::sscanf(text, "%d", &value) == 1) return value;
  return 0;
}

// Runs with the first Create_View_Area; until then the short key switches hold their initial
// values, and later changes of the user settings are not noticed.
void Read_Settings_Once() {
  Run_Once_Settings& s = Settings();
  if (s.read) return;
  s.read = true;
  s.default_background = Nearest_Color_Index(255, 251, 240);
  Sheet_Short_Keys.break_key = Read_Short_Key_Switch("UseSheetBreakShortKey");
  Sheet_Short_Keys.ok_key = Read_Short_Key_Switch("UseSheetOkShortKey");
  Sheet_Short_Keys.help_key = Read_Short_Key_Switch("UseSheetHelpShortKey");
  Sheet_Short_Keys.jump_key = Read_Short_Key_Switch("UseSheetJumpShortKey");
}

// The sheet's scroll position into the record.
void Read_Back_Scroll(Scrollable_View_Area& a) { Inquire_Scrollable_Area_PS(a.sheet_area, &a.scroll_x, &a.scroll_y); }

// Applies the record's content size and scroll position to the sheet, reads
// the position back, sets the sliders' activity and shows the area.
void Apply_To_Sheet(Scrollable_View_Area& a) {
  // The size goes ahead of the position, so that the position is set against the new extent of the
  // content.
  Resize_Origin_of_Scrollable_Area_PS(a.sheet_area, a.content_width, a.content_height);
  Set_Scrollable_Area_PS(a.sheet_area, a.scroll_x, a.scroll_y);
  Read_Back_Scroll(a);
  // Content exactly as high as the area counts as fitting, and its slider gets -1.
  if (a.vertical_slider) Change_Activity_PS(a.vertical_slider, a.content_height > a.bottom - a.top ? 1 : -1);
  if (a.horizontal_slider) Change_Activity_PS(a.horizontal_slider, a.content_width > a.right - a.left ? 1 : -1);
  Change_Activity_PS(a.sheet_area, 1);
}

// Moves one coordinate of the scroll position by *delta, held within 0 ..
// limit; *delta becomes the amount applied.
void Scroll_One_Side(int* position, int* delta, int limit) {
  *position += *delta;
  // Taking the overshoot off the delta leaves the distance really moved: position 5 with delta -20
  // gives -15, so the delta becomes -5 and the position 0.
  if (*position < 0) {
    *delta -= *position;
    *position = 0;
  }
  // At the far end likewise: position 90, delta 30 and limit 100 give delta 10 and position 100.
  if (*position > limit) {
    *delta -= *position - limit;
    *position = limit;
  }
}

}  // namespace

// Null for a handle out of range or a free slot; the functions taking a handle rely on this to do
// nothing for an invalid one.
Scrollable_View_Area* Find_View_Area(int area) {
  if (area < 0 || area >= MAX_VIEW_AREAS) return nullptr;
  Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(area)];
  return a.sheet_area < 0 ? nullptr : &a;
}

int Any_Sheet_Short_Key() {
  const Sheet_Short_Key_Switches& k = Sheet_Short_Keys;
  return k.break_key || k.ok_key || k.help_key || k.jump_key ? 1 : 0;
}

int Create_View_Area(int left, int top, int right, int bottom, int horizontal_slider, int vertical_slider) {
  Read_Settings_Once();
  int index = -1;
  for (int i = 0; i < MAX_VIEW_AREAS && index < 0; ++i)
    if (Scrollable_View_Areas[static_cast<std::size_t>(i)].sheet_area < 0) index = i;
  if (index < 0) {
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    std::fflush(stdout);
    return -1;
  }
  // Narrowed before the record is filled, so the visible size used for scrolling leaves the slider
  // out: a right edge of 300 is stored as 283.
  if (vertical_slider) right -= SLIDER_STRIP;
  if (horizontal_slider) bottom -= SLIDER_STRIP;
  Scrollable_View_Area& a = Scrollable_View_Areas[static_cast<std::size_t>(index)];
  // Drops what an earlier area left in the slot, such as its scroll position, edit chain switch
  // and pending press.
  a = Scrollable_View_Area{};
  a.left = left;
  a.top = top;
  a.right = right;
  a.bottom = bottom;
  a.background = Settings().default_background;
  a.sheet_area = Add_Scrollable_Area_to_PS(left, top, right, bottom, 1, 0, 10, 10, View_Area_Draw_Callback, &a, 1);
  if (vertical_slider) {
    a.vertical_slider = Add_VSlider_to_Scrollable_Area(a.sheet_area, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vertical_slider, 0.1, 0.0);
  }
  if (horizontal_slider) {
    a.horizontal_slider = Add_HSlider_to_Scrollable_Area(a.sheet_area, 5, 10, -1, 0);
    Set_HSlider_Speed(a.horizontal_slider, 0.1, 0.0);
  }
  return index;
}

void Set_View_Area_Background(int area, int colour) {
  if (Scrollable_View_Area* a = Find_View_Area(area)) a->background = colour;
}

int Get_View_Area_Background(int area) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  return a ? a->background : -1;
}

void Set_View_Area_Frame(int area, int flag) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  a->framed = flag;
  Set_Scrollable_Area_PS_Frameflag(a->sheet_area, flag);
}

// A new area starts with active 1, so a first call with 1 returns early. The sliders get the state
// as given; the next Apply_To_Sheet sets them by content size again.
void Set_View_Area_Activity(int area, int state) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a || a->active == state) return;
  a->active = state;
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, state);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, state);
  Change_Activity_PS(a->sheet_area, state);
}

// Pointers to the area's items are invalid afterwards. Scroll position, background and pending
// press stay for the page built next.
void Free_Area_Items(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  a->items.clear();  // each item owns its copies and editor state; bound buffers are the caller's
  a->content_width = 0;
  a->content_height = 0;
}

void Clear_View_Area(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  // Must come before the rebuild, since the user may have moved the sliders after the record was
  // last updated; a passive area keeps the position recorded.
  if (a->active) Read_Back_Scroll(*a);
  Free_Area_Items(area);
}

void Destroy_View_Area(int area) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  Clear_View_Area(area);
  // Released last, because Clear_View_Area finds the record only while sheet_area is not negative.
  a->sheet_area = -1;
}

void Redraw_View_Area(int area) {
  if (Scrollable_View_Area* a = Find_View_Area(area)) Apply_To_Sheet(*a);
}

// Asks the sheet directly and leaves the record as it is; for an invalid area x and y stay
// untouched.
void Get_View_Area_Scroll(int area, int* x, int* y) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  if (a) Inquire_Scrollable_Area_PS(a->sheet_area, x, y);
}

// The area's corner with the sheet's displacement added; the scroll position is not part of it.
// Either pointer may be null.
void Get_View_Area_Origin(int area, int* x, int* y) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x) *x = a->left + dx;
  if (y) *y = a->top + dy;
}

void Get_View_Area_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  if (width) *width = a->right - a->left;
  if (height) *height = a->bottom - a->top;
}

// Changes only the record; the move shows once Redraw_View_Area applies it. On return dx and dy
// hold the distance applied, while a direction without a slider keeps both its position and its
// delta.
void Scroll_View_Area_By(int area, int* dx, int* dy) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a || !dx || !dy) return;
  Read_Back_Scroll(*a);
  if (a->horizontal_slider) Scroll_One_Side(&a->scroll_x, dx, a->content_width - (a->right - a->left));
  if (a->vertical_slider) Scroll_One_Side(&a->scroll_y, dy, a->content_height - (a->bottom - a->top));
}

void Scroll_Area_Into_View(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = Find_View_Area(area);
  if (!a) return;
  const int cw = a->content_width, ch = a->content_height;
  const int vw = a->right - a->left, vh = a->bottom - a->top;
  const int sx = a->scroll_x, sy = a->scroll_y;
  const int tx = std::max(x1, 0), ty = std::max(y1, 0);
  const int ex = std::min(x2, cw), ey = std::min(y2, ch);
  if (sx <= tx && ex <= sx + vw && sy <= ty && ey <= sy + vh) return;
  // A rectangle that starts before the view or is too large for it is aligned at its start,
  // otherwise at its end. Vertically, with scroll 0, a view 200 high and a rectangle from 250 to
  // 280, the target is 280 - 200 = 80.
  int target_x = sx > tx || ex - tx >= vw ? tx : ex - vw;
  int target_y = sy <= ty && ey - ty < vh ? ey - vh : ty;
  target_x = std::min(std::max(target_x, 0), cw - vw);
  target_y = std::min(std::max(target_y, 0), ch - vh);
  for (int k = 1; k <= SCROLL_INTO_VIEW_STEPS; ++k) {
    // Computed from the saved start, because Apply_To_Sheet overwrites the record's position.
    // Multiplying before dividing makes the last step land exactly on the target: a way of 80 goes
    // 8, 16 and so on to 80.
    a->scroll_x = sx + k * (target_x - sx) / SCROLL_INTO_VIEW_STEPS;
    a->scroll_y = sy + k * (target_y - sy) / SCROLL_INTO_VIEW_STEPS;
    Apply_To_Sheet(*a);
    WKESleep(SCROLL_INTO_VIEW_PAUSE_MS);
  }
}

void View_Area_Draw_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* user) {
  const auto* a = static_cast<const Scrollable_View_Area*>(user);
  // A passive area paints nothing even when the sheet asks for it.
  if (a && a->active == 1) Draw_View_Area_Items(scroll_x, scroll_y, x1, y1, x2, y2, *a);
}

// Items still pointing at these flags become read-only, as 0 means not editable.
void Reset_Input_Enable_Flags() {
  std::fill(std::begin(Input_Enable_Flags), std::end(Input_Enable_Flags), 0);
  Input_Enable_Cursor = -1;
}

int* Take_Input_Enable_Slot(int editable) {
  // After the last slot the ring starts again at 0 and overwrites a flag that an older field may
  // still point to, so no more than INPUT_ENABLE_SLOTS fields can have flags of their own at once.
  Input_Enable_Cursor = Input_Enable_Cursor >= INPUT_ENABLE_SLOTS - 1 ? 0 : Input_Enable_Cursor + 1;
  int* slot = &Input_Enable_Flags[Input_Enable_Cursor];
  *slot = editable ? Screen_Colours.always_on : Screen_Colours.off;
  return slot;
}

// Before any slot is taken the cursor is -1, and slot 0 is returned instead.
int* Current_Input_Enable_Slot() { return &Input_Enable_Flags[std::max(Input_Enable_Cursor, 0)]; }

// Copies at most n bytes into a zero-filled buffer of n + 1, so the result is terminated even when
// the text is cut: "abcdef" with n 4 gives "abcd". A missing text gives a single line feed; a
// negative n or failed allocation gives null.
std::unique_ptr<char[]> Copy_String_Max(const char* text, int n) {
  if (n < 0) return nullptr;
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(n) + 1]());
  if (!buffer) return nullptr;
  if (text) std::memcpy(buffer.get(), text, strnlen(text, static_cast<std::size_t>(n)));
  else if (n > 0) buffer[0] = '\n';  // n = 0 keeps the one byte for the terminator
  return buffer;
}
