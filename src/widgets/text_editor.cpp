/*
 * Edits a zero-terminated text directly in the caller's buffer, inside a rectangle of a view area.
 * Run_Text_Editor_Loop sets the screen rectangle, then turns wheel, mouse and keys into changes of
 * the item's Text_Editor_State. Each Draw_Text_Editor rebuilds the table of line starts; caret,
 * scrolling and position bar read that table, so a changed text has to be redrawn before the caret
 * is looked up by line. The table closes with an entry at the terminating zero: a text of n lines
 * has n + 1 entries.
 */
#include "widgets/text_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "widgets/area_items.h"
#include "widgets/view_areas.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"

namespace {

constexpr int EDITOR_FONT = 4099;
constexpr int LINE_HEIGHT = 14;
constexpr int TEXT_INSET = 7;        // text starts at x1 + 7
constexpr int FIRST_BASELINE = 16;   // baseline of the first shown line below y1
// Messages of the editing loop: the first wait (the release of the press
// that started it), the loop's waits, and the waits while dragging.
constexpr int FIRST_WAIT_MASK = 1;
constexpr int LOOP_MASK = 0x1400A;
constexpr int DRAG_MASK = 0x40000021;
constexpr int DRAG_TIMER_MS = 50;
// The press must move this far before it selects.
constexpr int DRAG_THRESHOLD = 5;
// Bounds what one paste can take in, whatever room max_length still leaves.
constexpr int PASTE_BUFFER_SIZE = 5000;

struct Editor_Colours {
  int caret = Nearest_RGB_Color(0, 0, 255);
  int selection = Nearest_RGB_Color(153, 180, 209);
  int gauge = Nearest_RGB_Color(255, 140, 140);
  int position_bar = Nearest_RGB_Color(88, 199, 143);
};

// The colours are looked up at the first call, not during static initialisation, and are kept from
// then on.
const Editor_Colours& Colours() {
  static const Editor_Colours colours;
  return colours;
}

// The editor being edited; the special-character menu acts on it.
Text_Editor_State* edited_editor = nullptr;

// The menu of the right button.
const Popup_Menu_Item SPECIAL_CHARACTER_ITEM{"Sonderzeichen", 1, nullptr, "_SPEC", Insert_Special_Character};
const Popup_Menu_Record SPECIAL_CHARACTER_MENU{1, 13, &SPECIAL_CHARACTER_ITEM};

// A missing buffer reads as an empty text here and in At, so line breaking and drawing need no
// null check of their own.
const char* Text(const Text_Editor_State& s) { return s.text ? s.text : ""; }
char At(const Text_Editor_State& s, int offset) { return s.text ? s.text[offset] : '\0'; }

// Width of count characters of the text from offset, in the font selected.
int Width(const Text_Editor_State& s, int offset, int count) {
  // Drawing asks for a count of 0 when the selection begins at or before the line's start.
  if (count <= 0) return 0;
  return pxQTxX(Text(s) + offset, count, nullptr, nullptr, nullptr, nullptr);
}

// Width in the editor's font (selected for the measurement).
int Editor_Width(const Text_Editor_State& s, int offset, int count) {
  Pop_RFont(s.font);
  const int w = Width(s, offset, count);
  Push_RFont();
  return w;
}

// The selection is the half-open range from selection_start to selection_end; equal ends mean
// none, wherever they stand.
bool Has_Selection(const Text_Editor_State& s) { return s.selection_start != s.selection_end; }
void Clear_Selection(Text_Editor_State& s) { s.selection_start = s.selection_end = 0; }

// One more than the text's lines, because of the closing entry, so the last text line is
// Line_Count - 2; 0 until the first draw.
int Line_Count(const Text_Editor_State& s) { return static_cast<int>(s.lines.size()); }

// Number of characters of the line starting at start (the font selected):
// see the line breaking in the header of the item.
int Line_Length(const Text_Editor_State& s, int start, int wrap_width) {
  const auto c = [&](int i) { return At(s, start + i); };
  if (c(0) == '\n') return 1;
  if (c(1) == '\n') return 2;
  if (c(1) == '\0') return 1;
  // Grows the line by one character at a time until it is too wide, or until the next character is
  // a line feed or the end. That next character is then taken along without being measured.
  for (int n = 1;; ++n) {
    if (Width(s, start, n) > wrap_width) {
      const int from = c(n) == '\n' ? n + 1 : n;
      // Breaks after the last blank, which stays on this line. With "ab cd ef" and the width
      // exceeded at n = 7, the blank at k = 5 gives a length of 6: "ab cd " here, "ef" on the next
      // line. A word without a blank is cut at n. The result is at least 1, which Break_Into_Lines
      // needs to come to an end.
      for (int k = from; k >= 1; --k)
        if (c(k) == ' ') return k + 1;
      return c(n) == '\n' ? n + 1 : n;
    }
    if (c(n + 1) == '\0') return n + 1;
    if (c(n + 1) == '\n') return n + 2;
  }
}

void Break_Into_Lines(Text_Editor_State& s, int wrap_width) {
  s.lines.clear();
  int p = 0;
  for (;;) {
    s.lines.push_back(p);
    // The offset of the terminating zero is already pushed here, so every text line has a
    // successor whose start marks its end. An empty text leaves the single entry 0.
    if (At(s, p) == '\0') return;
    p += Line_Length(s, p, wrap_width);
  }
}

// Index of the line holding the offset: the first line whose successor
// starts after it.
int Line_Of(const Text_Editor_State& s, int offset) {
  const int count = Line_Count(s);
  for (int k = 0; k + 1 < count; ++k)
    if (s.lines[static_cast<std::size_t>(k + 1)] > offset) return k;
  // Reached for an offset at or past the closing entry, and for an empty table, which gives 0.
  return std::max(count - 1, 0);
}

int Line_Start(const Text_Editor_State& s, int line) { return s.lines[static_cast<std::size_t>(line)]; }

// Characters of a line without its line feed.
int Shown_Length(const Text_Editor_State& s, int line) {
  const int start = Line_Start(s, line);
  // Reads the following entry, so line must be a text line and not the closing entry. A wrapped
  // line keeps the blank that ends it.
  int end = Line_Start(s, line + 1);
  if (end > start && At(s, end - 1) == '\n') --end;
  return end - start;
}

void Redraw(Text_Editor_State& s) {
  // Draws with the rectangle last stored in the state, which Run_Text_Editor_Loop sets.
  if (s.item) Draw_Text_Editor(*s.item, s.x1, s.y1, s.x2, s.y2);
}

void Erase_Caret(Text_Editor_State& s) {
  // caret_x 0 means that no caret is on the screen. The line painted over must have the same
  // extent as the one in Draw_Editor_Caret, baseline - 10 to baseline + 4.
  if (s.caret_x == 0) return;
  int kept = 0;
  pxQFgc(&kept);
  pxFgc(s.background);
  pxLine(s.caret_x, s.caret_y - 10, s.caret_x, s.caret_y + 4);
  pxFgc(kept);
  s.caret_x = 0;
}

// The caret kept between the text start and the text's last character.
void Hold_Caret(Text_Editor_State& s) { s.caret = std::clamp(s.caret, 0, std::max(s.length - 1, 0)); }

// After a change: caret erased, editor drawn, caret kept visible and drawn.
void Show_Change(Text_Editor_State& s) {
  // The redraw must come before the scrolling, since Keep_Editor_Caret_Visible finds the caret's
  // line in the table that the redraw rebuilds.
  Erase_Caret(s);
  Redraw(s);
  Keep_Editor_Caret_Visible(s);
  Draw_Editor_Caret(s);
}

void Insert_Character(Text_Editor_State& s, int c) {
  Delete_Editor_Selection(s);
  // Checked after the selection is gone, so a full buffer still takes a character that replaces
  // selected text.
  if (!s.text || s.length >= s.max_length) return;
  // Moves the tail without its terminator: the new end relies on the bytes beyond the text being
  // zero already. Inserting 'x' at caret 1 of "ab\n" moves two bytes and gives "axb\n", caret 2,
  // length 4.
  std::memmove(s.text + s.caret + 1, s.text + s.caret, static_cast<std::size_t>(s.length - s.caret));
  s.text[s.caret] = static_cast<char>(c == '\r' ? '\n' : c);
  ++s.caret;
  ++s.length;
}

// Removes count characters at offset; the freed end becomes zeros.
void Remove_Characters(Text_Editor_State& s, int offset, int count) {
  if (!s.text || count <= 0) return;
  // For "abcd\n" with offset 1 and count 2, two bytes move down and the last two become zero,
  // leaving "ad\n". The zeros keep up the condition that Insert_Character relies on for its
  // terminator.
  std::memmove(s.text + offset, s.text + offset + count, static_cast<std::size_t>(s.length - offset - count));
  std::memset(s.text + s.length - count, 0, static_cast<std::size_t>(count));
  s.length -= count;
}

void Copy_Selection(const Text_Editor_State& s) {
  if (!Has_Selection(s) || !s.text) return;
  // The selected part has no zero behind it in the buffer, so the clipboard gets a terminated
  // copy.
  const std::string part(s.text + s.selection_start, static_cast<std::size_t>(s.selection_end - s.selection_start));
  WKESetClipboardText(part.c_str());
}

void Paste(Text_Editor_State& s) {
  // Removing the selection first makes its characters count as free room for the pasted ones.
  Delete_Editor_Selection(s);
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[PASTE_BUFFER_SIZE]);
  if (!buffer) return;
  const int n = WKEGetClipboardText(buffer.get(), PASTE_BUFFER_SIZE);
  for (int i = 0; i < n && s.length < s.max_length; ++i) Insert_Character(s, static_cast<unsigned char>(buffer[i]));
}

void Handle_Key(Text_Editor_State& s, int key) {
  // These codes are typed as text; a named key inside this range would not reach the switch below.
  if (key >= 32 && key <= 255) {
    Insert_Character(s, key);
    return;
  }
  switch (key) {
    case WKE_KEY_ENTER:
      Insert_Character(s, '\n');
      break;
    case WKE_KEY_BACKSPACE:
      if (Has_Selection(s)) {
        Delete_Editor_Selection(s);
      } else if (s.caret > 0) {
        Remove_Characters(s, s.caret - 1, 1);
        --s.caret;
      }
      break;
    case WKE_KEY_DELETE:
      if (Has_Selection(s)) Delete_Editor_Selection(s);
      else if (s.caret < s.length - 1) Remove_Characters(s, s.caret, 1);
      break;
    case WKE_KEY_CTRL_A:
      s.selection_start = 0;
      // Stops before the last character, normally the closing line feed, so deleting everything
      // selected leaves that character in place. The Delete key keeps to the same limit.
      s.selection_end = std::max(s.length - 1, 0);
      s.caret = s.selection_end;
      Keep_Editor_Caret_Visible(s);
      Redraw(s);
      break;
    case WKE_KEY_CTRL_C:
      Copy_Selection(s);
      break;
    case WKE_KEY_CTRL_X:
      // The copy must come first, as the deletion clears the selection.
      Copy_Selection(s);
      Delete_Editor_Selection(s);
      break;
    case WKE_KEY_CTRL_V:
      Paste(s);
      break;
    case WKE_KEY_LEFT:
    case WKE_KEY_RIGHT:
      Move_Editor_Caret(key == WKE_KEY_LEFT ? -1 : 1, 0, s);
      break;
    case WKE_KEY_UP:
    case WKE_KEY_DOWN:
      Move_Editor_Caret(0, key == WKE_KEY_UP ? -1 : 1, s);
      break;
    case WKE_KEY_PAGE_UP:
    case WKE_KEY_PAGE_DOWN:
      Move_Editor_Caret(0, key == WKE_KEY_PAGE_UP ? -s.visible_lines : s.visible_lines, s);
      break;
    case WKE_KEY_HOME:
    case WKE_KEY_END: {
      Clear_Selection(s);
      const int line = Line_Of(s, s.caret);
      // The closing entry has no successor to read. End goes to the line's last character, its
      // line feed or the blank it was wrapped at, because the offset after that already belongs to
      // the next line.
      if (line + 1 < Line_Count(s))
        s.caret = key == WKE_KEY_HOME ? Line_Start(s, line) : Line_Start(s, line + 1) - 1;
      Hold_Caret(s);
      break;
    }
    case WKE_KEY_CTRL_HOME:
    case WKE_KEY_CTRL_END:
      Clear_Selection(s);
      s.caret = key == WKE_KEY_CTRL_HOME ? 0 : s.length - 1;
      Hold_Caret(s);
      break;
    default:
      break;
  }
}

// Scrolls one line while the mouse drags the selection beyond the editor's
// top or bottom edge; true when it scrolled.
bool Drag_Scroll(Text_Editor_State& s) {
  // Rows 0 to visible_lines are drawn, so scrolling stops when the last text line stands in the
  // last row. With 12 text lines (13 entries) and visible_lines 5, first_line reaches 6 at most.
  if (M_YPOS >= s.y2 && s.first_line + s.visible_lines < Line_Count(s) - 2) ++s.first_line;
  else if (M_YPOS <= s.y1 && s.first_line > 0) --s.first_line;
  else return false;
  Redraw(s);
  WKESleep(DRAG_TIMER_MS);
  return true;
}

// A press inside the editor: the caret goes there; dragging selects.
void Press_Inside(Text_Editor_State& s) {
  Erase_Caret(s);
  Locate_Editor_Caret(s);
  Draw_Editor_Caret(s);
  const int anchor = s.caret;
  const int press_x = M_XPOS, press_y = M_YPOS;
  WKE_Message message;
  InitWKEMessage(&message);
  while (M_LEFT) {
    message.timer = DRAG_TIMER_MS;
    GetWKEMessage(DRAG_MASK, &message);
    if (!M_LEFT) break;
    // A move of 5 pixels either way selects nothing, one of 6 does. Once there is a selection the
    // caret follows the mouse even close to the press point.
    if (std::abs(M_XPOS - press_x) <= DRAG_THRESHOLD && std::abs(M_YPOS - press_y) <= DRAG_THRESHOLD &&
        !Has_Selection(s))
      continue;
    Drag_Scroll(s);
    Locate_Editor_Caret(s);
    if (s.caret != anchor) {
      s.selection_start = std::min(s.caret, anchor);
      s.selection_end = std::max(s.caret, anchor);
      Redraw(s);
      Draw_Editor_Caret(s);
    }
  }
  if (!Has_Selection(s)) {
    Clear_Selection(s);
    Redraw(s);
    Draw_Editor_Caret(s);
  }
}

void Turn_Wheel(Text_Editor_State& s) {
  if (M_SCROLL < 0 && s.first_line + s.visible_lines < Line_Count(s) - 2) {
    ++s.first_line;
    // The caret moves along with the view by a line; this also clears the selection.
    Move_Editor_Caret(0, 1, s);
  } else if (M_SCROLL > 0 && s.first_line > 0) {
    --s.first_line;
    Move_Editor_Caret(0, -1, s);
  }
  Redraw(s);
  Draw_Editor_Caret(s);
  // Marks the wheel turn as taken; the editing loop tests M_SCROLL before anything else and would
  // scroll again.
  M_SCROLL = 0;
}

}  // namespace

void Add_Area_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer, int max_length, int text_colour,
                          int background, int frame, const int* enable) {
  Area_Item* item = Append_Area_Item(area, Area_Item_Kind::text_editor);
  if (!item) return;
  item->x1 = x1, item->y1 = y1, item->x2 = x2, item->y2 = y2;
  item->buffer = buffer;
  item->colour = text_colour;
  item->background = background;
  item->framed = frame;
  item->enable = enable;
  item->editor = std::make_unique<Text_Editor_State>();
  Text_Editor_State& s = *item->editor;
  s.lines.reserve(50);
  s.font = EDITOR_FONT;
  s.max_length = std::max(max_length, 0);
  // Reads no further than max_length characters, even if no zero comes before that; a null buffer
  // counts as empty.
  s.length = buffer ? static_cast<int>(strnlen(buffer, static_cast<std::size_t>(s.max_length))) : 0;
  s.text = buffer;
  s.text_colour = text_colour;
  s.background = background;
  s.item = item;
  Grow_Area_Content(Find_View_Area(area), x2 + 4, y2 + 4);
}

void Draw_Text_Editor(const Area_Item& item, int x1, int y1, int x2, int y2) {
  if (!item.editor) return;
  Text_Editor_State& s = *item.editor;
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0, kept_colour = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxQFgc(&kept_colour);
  // The clip is the editor's inside cut with the caller's clip, so an editor scrolled partly out
  // of its area does not paint beyond it.
  pxView(std::max(x1 + 1, vx1), std::max(y1 + 1, vy1), std::min(x2 - 1, vx2), std::min(y2 - 1, vy2));
  pxFgc(s.background);
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  // Counts the full rows after the first: a height of 120 gives (120 - 22) / 14 = 7, and the loop
  // below draws rows 0 to 7.
  s.visible_lines = (y2 - y1 - 22) / LINE_HEIGHT;
  Pop_RFont(s.font);
  Break_Into_Lines(s, x2 - x1 - 20);
  const int x = x1 + TEXT_INSET;
  for (int r = 0; r <= s.visible_lines; ++r) {
    const int line = s.first_line + r;
    // The closing entry is not a line to draw.
    if (line + 1 >= Line_Count(s)) break;
    const int start = Line_Start(s, line), shown = Shown_Length(s, line);
    const int baseline = y1 + FIRST_BASELINE + LINE_HEIGHT * r;
    // Cuts the selection to this line: a line from 10 with 5 shown characters and a selection of
    // 12 to 20 highlights 12 to 15. The line feed is not highlighted.
    const int sel_start = std::max(s.selection_start, start), sel_end = std::min(s.selection_end, start + shown);
    if (Has_Selection(s) && sel_start < sel_end) {
      pxFgc(Colours().selection);
      pxRect(x + Width(s, start, sel_start - start) + 1, baseline - 10, x + Width(s, start, sel_end - start) + 1,
             baseline + 2);
    }
    pxFgc(s.text_colour);
    pxText(x, baseline, Text(s) + start, shown);
  }
  // The fill above has wiped the caret; without this the next Erase_Caret would draw a background
  // line through the fresh text.
  s.caret_x = 0;
  Push_RFont();
  pxFgc(kept_colour);
  pxView(vx1, vy1, vx2, vy2);
}

void Draw_Text_Editor_Scrollbar(const Text_Editor_State& s) {
  int kept = 0;
  pxQFgc(&kept);
  if (s.max_length > 0) {
    // The division is done in double, as whole numbers would give 0 until the text is full. 250 of
    // 1000 characters in an editor 207 wide give 0.25 * 200 = 50 pixels.
    const int g = static_cast<int>(static_cast<double>(s.length) / s.max_length * (s.x2 - s.x1 - 7));
    pxFgc(Colours().gauge);
    pxRect(s.x1 + 2, s.y2 - 3, s.x1 + 2 + g, s.y2 - 2);
  }
  const int count = Line_Count(s);
  if (count > s.visible_lines && count > 1) {
    const float span = static_cast<float>(s.y2 - s.y1 - 4);
    // Both ends are shares of the count - 1 text lines. With 20 lines, first_line 5, visible_lines
    // 9 and a span of 200, the bar runs from 50 to 150.
    const int a = static_cast<int>(static_cast<float>(s.first_line) / static_cast<float>(count - 1) * span);
    const int b = static_cast<int>(static_cast<float>(s.visible_lines + s.first_line + 1) /
                                   static_cast<float>(count - 1) * span);
    pxFgc(Colours().position_bar);
    pxRect(s.x2 - 3, s.y1 + 2 + a, s.x2 - 2, s.y1 + 2 + b);
  }
  pxFgc(kept);
}

void Locate_Editor_Caret(Text_Editor_State& s) {
  const int line = std::max((M_YPOS - s.y1 - 7) / LINE_HEIGHT + s.first_line, 0);
  // Below the last text line, or with no lines at all, the caret goes to the last character; past
  // this point line + 1 is a valid entry.
  if (line >= Line_Count(s) - 1) {
    s.caret = std::max(s.length - 1, 0);
    return;
  }
  const int start = Line_Start(s, line), end = Line_Start(s, line + 1);
  const int d = M_XPOS - s.x1 - TEXT_INSET;
  int previous = 0;
  for (int i = 0;; ++i) {
    if (start + i >= end) {
      s.caret = end - 1;
      return;
    }
    const int w = Editor_Width(s, start, i) + 2;
    if (d < w) {
      // Picks the nearer of two neighbouring caret positions, the right one on a tie. Between
      // positions 9 and 17, a mouse at 12 takes the left and one at 13 the right.
      s.caret = i == 0 || w - d <= d - previous ? start + i : start + i - 1;
      return;
    }
    if (At(s, start + i) == '\n') {
      s.caret = start + i;
      return;
    }
    previous = w;
  }
}

void Draw_Editor_Caret(Text_Editor_State& s) {
  Erase_Caret(s);
  if (Line_Count(s) == 0) return;
  const int line = Line_Of(s, s.caret);
  // A caret outside the drawn rows is left undrawn, with caret_x still 0 from the erasing.
  if (line < s.first_line || line > s.first_line + s.visible_lines) return;
  const int start = Line_Start(s, line);
  const int cx = s.x1 + TEXT_INSET + (s.caret > start ? Editor_Width(s, start, s.caret - start) + 2 : 0);
  const int baseline = s.y1 + FIRST_BASELINE + LINE_HEIGHT * (line - s.first_line);
  int kept = 0;
  pxQFgc(&kept);
  pxFgc(Colours().caret);
  pxLine(cx, baseline - 10, cx, baseline + 4);
  pxFgc(kept);
  s.caret_x = cx;
  s.caret_y = baseline;
}

void Keep_Editor_Caret_Visible(Text_Editor_State& s) {
  const int line = Line_Of(s, s.caret);
  if (line < s.first_line) {
    s.first_line = line;
    Redraw(s);
  }
  if (line - s.visible_lines > s.first_line) {
    s.first_line = line - s.visible_lines;
    Redraw(s);
  }
}

void Move_Editor_Caret(int characters, int lines, Text_Editor_State& s) {
  Clear_Selection(s);
  Erase_Caret(s);
  // Takes the highlight away and brings the line table up to date for the lookups below.
  Redraw(s);
  Draw_Editor_Caret(s);
  s.caret += characters;
  const int last_text_line = Line_Count(s) - 2;
  if (lines != 0 && last_text_line >= 0) {
    // The move by characters may have left the text at either end, so the lookup uses a held copy
    // of the caret.
    const int k = Line_Of(s, std::clamp(s.caret, 0, std::max(s.length - 1, 0)));
    if (!((lines < 0 && k == 0) || (lines > 0 && k >= last_text_line))) {
      const int start = Line_Start(s, k);
      // The horizontal place is measured anew on each move and not remembered, so passing through
      // a short line loses the earlier column.
      const int w = s.caret > start ? Editor_Width(s, start, s.caret - start) : 0;
      const int target = std::clamp(k + lines, 0, last_text_line);
      const int t_start = Line_Start(s, target), t_end = Line_Start(s, target + 1);
      int i = 0;
      // Along the target line until the width reaches the caret's offset,
      // its line feed or the text's end; a wrapped line that is narrower
      // keeps the caret on its last character (the blank that ends it).
      for (;; ++i) {
        const int at = t_start + i;
        if (at >= t_end) {
          i = t_end - 1 - t_start;
          break;
        }
        if (At(s, at) == '\n' || At(s, at) == '\0') break;
        // A position up to 2 pixels short counts as reached: for w = 40, a width of 38 is taken.
        if (Editor_Width(s, t_start, i) + 2 >= w) break;
      }
      s.caret = t_start + i;
    }
  }
  Hold_Caret(s);
  Erase_Caret(s);
  Keep_Editor_Caret_Visible(s);
  Draw_Editor_Caret(s);
}

void Delete_Editor_Selection(Text_Editor_State& s) {
  if (!Has_Selection(s)) return;
  const int start = s.selection_start;
  Remove_Characters(s, start, s.selection_end - start);
  // Cleared before the redraw, since the old offsets no longer fit the shortened text.
  Clear_Selection(s);
  s.caret = start;
  Redraw(s);
  Keep_Editor_Caret_Visible(s);
  Draw_Editor_Caret(s);
  s.length = s.text ? static_cast<int>(std::strlen(s.text)) : 0;
}

void Insert_Special_Character() {
  const int c = Get_UserSelected_SpecialCharacter();
  // A negative answer inserts nothing. The menu function has no parameter, so the editor comes
  // from edited_editor; the editing loop redraws after the menu returns.
  if (c >= 0 && edited_editor) Insert_Character(*edited_editor, c);
}

void Run_Text_Editor_Loop(const Scrollable_View_Area& area, Area_Item& item, int ax1, int ay1, int ax2, int ay2,
                          int sx, int sy) {
  if (!item.editor) return;
  Text_Editor_State& s = *item.editor;
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(ax1, ay1, ax2, ay2);
  // Content to screen pixels: an area at 100 scrolled by 15 puts an item at 20 on 105.
  s.x1 = ax1 + item.x1 - sx;
  s.y1 = ay1 + item.y1 - sy;
  s.x2 = ax1 + item.x2 - sx;
  s.y2 = ay1 + item.y2 - sy;
  pxView(std::max(s.x1, ax1), std::max(s.y1, ay1), std::min(s.x2, ax2), std::min(s.y2, ay2));
  s.text_colour = item.colour;
  s.background = item.background;
  s.text = item.buffer;
  s.item = &item;
  edited_editor = &s;
  Pop_RFont(s.font);
  if (s.lines.empty() || area.active != 1) Redraw(s);  // the line table of a page not painted yet

  Locate_Editor_Caret(s);
  Draw_Editor_Caret(s);
  Draw_Text_Editor_Scrollbar(s);
  GetWKEMessage(FIRST_WAIT_MASK, nullptr);
  for (;;) {
    GetWKEMessage(LOOP_MASK, nullptr);
    if (M_SCROLL) {
      Turn_Wheel(s);
    } else if (M_LEFT) {
      // Leaves with M_LEFT still set and without waiting for the release, so the caller still
      // finds the press.
      if (!(M_XPOS >= s.x1 && M_XPOS <= s.x2 && M_YPOS >= s.y1 && M_YPOS <= s.y2)) break;
      Press_Inside(s);
    } else if (M_RIGHT) {
      Menue_Manager(&SPECIAL_CHARACTER_MENU);
      Show_Change(s);
    } else if (hitkey() != -1) {
      Handle_Key(s, getkey());
      Show_Change(s);
    }
    // Repeated after each event because a redraw fills the inside and wipes gauge and bar.
    Draw_Text_Editor_Scrollbar(s);
  }
  Erase_Caret(s);
  // Drawing outside the loop uses the same state, so the editor is left showing its text from the
  // top, without highlight or caret.
  s.first_line = 0;
  Clear_Selection(s);
  Redraw(s);
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
  edited_editor = nullptr;
}
