/*
 * Runs a modal pop-up list that keeps its state in one Popup object until an entry is chosen or
 * the list is closed. Run_Choice_List_Popup places the list, saves the screen and mouse, then
 * repeats One_Turn, which handles one message and redraws. Placing must come first, because thumb,
 * hit tests and drawing use the rows and height it sets. Indices count from the whole table, while
 * the drawing gets rows relative to the first shown entry. The bound int is written only after the
 * loop ends with a choice.
 */
#include "widgets/choice_popup.h"

#include "widgets/area_items.h"

#include <algorithm>

#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"

namespace {

constexpr int ROW_HEIGHT = 13;
// Messages the list waits for: keys, the wheel, moves and left presses.
constexpr int POPUP_MASK = 0x14022;
// Width of the scroll-bar column at the list's right.
constexpr int SCROLL_COLUMN = 14;
constexpr int ARROW_REPEAT_MS = 100;

constexpr unsigned short UP_ARROW[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88,
                                         0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8};
constexpr unsigned short DOWN_ARROW[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                           0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
constexpr unsigned short OPEN_MARKER[11] = {0x0000, 0x1F00, 0x3F80, 0x7FC0, 0x7FC0, 0x7FC0,
                                            0x7FC0, 0x7FC0, 0x3F80, 0x1F00, 0x0000};

struct Popup_Colours {
  int black = Nearest_Color_Index(0, 0, 0);
  int background = Nearest_RGB_Color(235, 255, 255);
  int selection = Nearest_Color_Index(0, 80, 150);
  int track = Nearest_RGB_Color(201, 237, 237);
  int marker = Nearest_Color_Index(255, 0, 0);
};

// The colours are looked up on the first call and reused by every later draw.
const Popup_Colours& Colours() {
  static const Popup_Colours colours;
  return colours;
}

// The open list.
struct Popup {
  const Area_Item* item = nullptr;
  int n = 0;          // entries
  int rows = 0;       // entries shown
  int L = 0, X = 0, W = 0, R = 0, T = 0, H = 0, B = 0;
  int first = 0;      // first shown entry
  int selected = 0;
  int th = 0;         // thumb height; 0 without a scroll bar
  int tp = 0;         // thumb position below T + 16
  double q = 0.0;     // pixels per entry step

  bool Scroll_Bar() const { return rows < n; }
  // Must follow each change of first, since th and tp are what Draw passes on. The track is H - 32
  // high: with n = 40, rows = 20, H = 266 it is 234, so th = 117 and q = 117 / 20 = 5.85. At first
  // = 10 the thumb stands at tp = 59, and at first = 20 it ends exactly at the track's end.
  void Update_Thumb() {
    if (!Scroll_Bar()) {
      first = 0, th = 0, tp = 0;
      return;
    }
    th = std::max(6, rows * (H - 32) / n);
    q = static_cast<double>(H - 32 - th) / (n - rows);
    tp = static_cast<int>(first * q + 0.5);
  }
  void Keep_In_Range() {
    selected = std::clamp(selected, 0, n - 1);
    first = std::clamp(first, 0, std::max(n - rows, 0));
  }
  // Row -1 matches no row, so the list is drawn without a selection bar.
  void Draw(bool with_bar) const {
    Draw_Choice_List_Popup(L, X, W, T, H, item->font, with_bar ? selected - first : -1, rows, th, tp,
                           item->entries + first);
  }
  // Moves the shown part by delta entries (selection along), within range.
  void Scroll_By(int delta) {
    // The upper bound needs rows <= n, which Place ensures. The selection moves by the clamped
    // step, not by delta, so it keeps its row on the screen when the list reaches an end.
    const int moved = std::clamp(first + delta, 0, n - rows) - first;
    first += moved;
    selected = std::clamp(selected + moved, 0, n - 1);
    Update_Thumb();
  }
};

void Wait_For_Release() {
  while (M_LEFT) Get_Mouse_Event();
}

// Places the list below or above the field (Y its baseline).
void Place(Popup& p, int Y) {
  const int full = p.n * ROW_HEIGHT + 6;
  if (full < NPIXEL_Y - Y - 30) {
    p.rows = p.n;
    p.H = full;
    p.T = Y + 5;
    return;
  }
  if (full < Y - 30) {
    p.rows = p.n;
    p.H = full;
    p.T = Y - p.H - 13;
    return;
  }
  // Neither side holds the whole list, so the larger side is taken and filled with whole rows, at
  // least one. For Y = 600 above the field: 552 / 13 = 42 rows, H = 552, T = 35.
  const bool above = NPIXEL_Y - Y < Y;
  p.rows = std::clamp(above ? (Y - 48) / ROW_HEIGHT : (NPIXEL_Y - Y - 48) / ROW_HEIGHT, 1, p.n);
  p.H = p.rows * ROW_HEIGHT + 6;
  p.T = above ? Y - p.H - 13 : Y + 5;
}

// Holds an arrow of the scroll bar: one entry every 100 ms while the button
// is down.
void Repeat_Arrow(Popup& p, int delta) {
  while (M_LEFT) {
    const int before = p.first;
    p.Scroll_By(delta);
    if (p.first != before) p.Draw(true);
    WKESleep(ARROW_REPEAT_MS);
  }
}

// Drags the thumb until the button is released.
void Drag_Thumb(Popup& p) {
  const int y_at_press = M_YPOS, tp_at_press = p.tp;
  int last_y = M_YPOS;
  while (M_LEFT) {
    Get_Mouse_Event();
    if (M_YPOS == last_y || p.q <= 0.0) continue;  // a list too low for its thumb does not drag
    last_y = M_YPOS;
    // Inverts the thumb formula, measuring from the press so that rounding does not add up over
    // the drag. With q = 5.85 and tp 59 at the press, 12 pixels down give 70.5 / 5.85, so first =
    // 12.
    const int first = std::clamp(static_cast<int>(((M_YPOS - y_at_press + tp_at_press) - 0.5) / p.q), 0, p.n - p.rows);
    p.Scroll_By(first - p.first);
    p.Draw(true);
  }
}

enum class Turn { go_on, chosen_with_mouse, chosen_with_enter, cancelled };

// A left press in the scroll-bar column.
Turn Press_Scroll_Column(Popup& p, int x, int y) {
  // The strip right of the scroll bar counts as a press on the list: One_Turn goes on and takes
  // the entry selected so far.
  if (x >= p.R - 3) return Turn::chosen_with_mouse;
  if (y <= p.T + 14) {
    Repeat_Arrow(p, -1);
  } else if (y >= p.B - 14 && y < p.B - 3) {
    Repeat_Arrow(p, +1);
  } else if (y < p.T + 16 + p.tp) {
    // A press on the track jumps to the very start or end, not by a page.
    p.Scroll_By(-p.first);
    p.Draw(true);
    Wait_For_Release();
  } else if (y > p.T + 16 + p.tp + p.th) {
    p.Scroll_By(p.n - p.rows - p.first);
    p.Draw(true);
    Wait_For_Release();
  } else {
    Drag_Thumb(p);
  }
  return Turn::go_on;
}

Turn One_Turn(Popup& p) {
  WKE_Message message;
  InitWKEMessage(&message);
  const int bits = GetWKEMessage(POPUP_MASK, &message);
  if (bits & 0x10000) {
    const int key = getkey();
    if (key == WKE_KEY_UP || key == WKE_KEY_DOWN) {
      p.selected = std::clamp(p.selected + (key == WKE_KEY_UP ? -1 : 1), 0, p.n - 1);
      // The selection moves by one, so moving first by one is enough to follow it: with first = 0
      // and rows = 20, Down from entry 19 selects 20 and makes first 1.
      if (p.selected >= p.first + p.rows) ++p.first;
      if (p.selected < p.first) --p.first;
      p.Keep_In_Range();
      p.Update_Thumb();
      p.Draw(true);
      return Turn::go_on;
    }
    return key == WKE_KEY_ENTER ? Turn::chosen_with_enter : Turn::cancelled;
  }
  const int x = M_XPOS, y = M_YPOS;
  if (!(x > p.L && x < p.R && y > p.T && y < p.B)) {
    p.Draw(false);
    if (!M_LEFT) return Turn::go_on;
    Wait_For_Release();
    return Turn::cancelled;
  }
  if (M_SCROLL != 0) {
    if (p.Scroll_Bar()) {
      p.Scroll_By(M_SCROLL < 0 ? 1 : -1);
      p.Draw(true);
    }
    // Cleared even without a scroll bar; otherwise the next turn would take the same wheel step
    // again.
    M_SCROLL = 0;
  } else if (!p.Scroll_Bar() || x < p.L + p.W - SCROLL_COLUMN) {
    // Rows start 2 pixels below T: y = T + 30 gives 28 / 13 = 2, the third shown row.
    p.selected = std::clamp(p.first + (y - p.T - 2) / ROW_HEIGHT, 0, p.n - 1);
    p.Draw(true);
  } else if (M_LEFT) {
    const Turn turn = Press_Scroll_Column(p, x, y);
    if (turn != Turn::chosen_with_mouse) return turn;
  } else {
    return Turn::go_on;
  }
  if (!M_LEFT) return Turn::go_on;
  Wait_For_Release();
  return Turn::chosen_with_mouse;
}

}  // namespace

void Draw_Choice_List_Popup(int left, int x, int width, int top, int height, int font, int selected_row, int rows,
                            int thumb_height, int thumb_position, const Choice_Entry* entries) {
  const Popup_Colours& c = Colours();
  const int L = left, R = left + width, T = top, B = top + height;
  const int kept_buffer = pxBuff(-1);
  int kept_colour = 0;
  pxQFgc(&kept_colour);
  pxFgc(c.background);
  pxRect(L, T, R, B);
  Draw_Dotted_Frame(c.black, L, T, R, B);
  Pop_RFont(font);
  for (int k = 0; k < rows && entries; ++k) {
    const int baseline = T + 13 + 13 * k;
    const char* text = entries[k].text ? entries[k].text : "";
    if (k == selected_row) {
      pxFgc(c.selection);
      pxRect(L + 2, baseline - 11, R - 2, baseline + 3);
      pxFgc(c.background);
    } else {
      pxFgc(entries[k].colour);
    }
    pxText(x, baseline, text, -1);
  }
  Push_RFont();
  // Drawn after the rows, so that the column covers texts reaching under it.
  if (thumb_height > 0) {
    pxFgc(c.background);
    pxRect(R - 15, T + 1, R - 1, B - 1);
    pxFgc(c.black);
    pxMask(R - 15, T + 3, R - 3, T + 15, UP_ARROW, 2);
    pxMask(R - 15, B - 15, R - 3, B - 3, DOWN_ARROW, 2);
    pxFgc(c.track);
    pxRect(R - 13, T + 16, R - 5, B - 16);
    const int y1 = T + 16 + thumb_position, y2 = y1 + thumb_height;
    pxFgc(c.background);
    pxRect(R - 15, y1, R - 3, y2);
    pxFgc(c.black);
    pxLine(R - 15, y1, R - 3, y1);
    pxLine(R - 15, y2, R - 3, y2);
    pxLine(R - 15, y1, R - 15, y2);
    pxLine(R - 3, y1, R - 3, y2);
  }
  pxFgc(kept_colour);
  pxBuff(kept_buffer);
}

int Run_Choice_List_Popup(int x, int y, const Area_Item& item) {
  // Returns before anything on the screen changes, and guarantees n >= 1, which the clamps to n -
  // 1 rely on.
  if (!item.entries || item.entry_count < 1) return 0;
  Popup p;
  p.item = &item;
  p.n = item.entry_count;
  p.X = x;
  p.L = x - 7;
  p.W = item.field_width + 32 + (item.field_width % 2 != 0 ? 1 : 0);
  p.R = p.L + p.W;
  Place(p, y);
  p.B = p.T + p.H;

  int kept_colour = 0;
  pxQFgc(&kept_colour);
  // The marker stands beside the field, outside the list's rectangle, so it is drawn before pxView
  // is set to the list and the restore at the end leaves it alone.
  pxFgc(Colours().marker);
  pxMask(p.L + p.W - 14, y - 9, p.L + p.W - 4, y + 1, OPEN_MARKER, 2);
  pxFgc(kept_colour);

  p.selected = item.bound_int ? *item.bound_int : 0;
  // An index the list does not offer (it shows none): the pop-up opens at
  // the first entry; the index stays until an entry is chosen.
  if (p.selected < 0 || p.selected >= item.entry_count) p.selected = 0;
  // Puts the selection in the middle of the shown part; Keep_In_Range then corrects the ends. With
  // n = 40 and rows = 20, entry 35 gives 25, cut to 20.
  if (p.Scroll_Bar()) p.first = p.selected - p.rows / 2;
  p.Keep_In_Range();
  p.Update_Thumb();

  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(p.L, p.T, p.R, p.B);
  // Must come before the first Draw, or the list itself would be saved as the background.
  Save_Screen_Rectangle(p.L, p.T, p.R, p.B);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(p.L, p.T, p.R, p.B);
  // This point maps back to the same row in One_Turn, (4 + 13k) / 13 = k, so a first mouse message
  // there keeps the selection.
  msStCu(p.L + p.W / 2, p.T + 6 + (p.selected - p.first) * ROW_HEIGHT);
  p.Draw(true);

  Turn turn = Turn::go_on;
  while (turn == Turn::go_on) turn = One_Turn(p);
  if ((turn == Turn::chosen_with_enter || turn == Turn::chosen_with_mouse) && item.bound_int)
    *item.bound_int = p.selected;

  Restore_Screen_Rectangle(p.L, p.T, p.R, p.B);
  pxView(vx1, vy1, vx2, vy2);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  return turn == Turn::chosen_with_enter ? 1 : 0;
}
