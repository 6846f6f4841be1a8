/*
 * Runs the one-line editors for a number or a text in a box on the screen. Short_Edit_Float and
 * Short_Edit_Text load the old value into a Line_Edit, and Run_Line_Editor feeds it keys through
 * Apply_Line_Edit_Key until one of them, or a click outside the box, ends the editing. The entry
 * function then writes the result to the caller's variable unless the editing was cancelled.
 * Details of the last run stay in file-wide variables, so they must be read before the next editor
 * starts.
 */
#include "platform/short_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/number_words.h"
#include "platform/prop_sheet_model.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_input.h"
#include "platform/wke_keys.h"
#include "platform/wke_trace.h"

// The key that ended the last editor, or 0 when a mouse click outside the box ended it.
int LAST_SHEET_EDIT_KEY = 0;
// This flag and the next are set by Short_Edit_Float alone; Short_Edit_Text leaves them as they
// were.
int LAST_SHORT_EDIT_NO_NUMBER = 0;
int LAST_SHORT_EDIT_KEPT = 0;

namespace {
// Holds the raw text of the last number editor, even when it was no number; empty after a cancel.
std::string last_short_edit_text;  // Get_Last_Short_Edit_Text
}  // namespace

const char* Get_Last_Short_Edit_Text() { return last_short_edit_text.c_str(); }

namespace {

// The editors read at most this much from the clipboard.
constexpr int PASTE_BUFFER_SIZE = 5000;

// Serves one call: Short_Edit_Text resets it to 0 before its own checks, so even a refused call
// uses it up.
int next_text_max_length = 0;  // Set_Short_Edit_Text_Scrollmode for the next Short_Edit_Text

int Size(const Line_Edit& e) { return static_cast<int>(e.text.size()); }
int Selection_Start(const Line_Edit& e) { return std::min(e.caret, e.anchor); }
int Selection_End(const Line_Edit& e) { return std::max(e.caret, e.anchor); }
bool Has_Selection(const Line_Edit& e) { return e.caret != e.anchor; }

// Clamps the position, so callers may pass caret - 1 or caret + 1 at the ends of the text, and
// drops any selection by moving the anchor along.
void Put_Caret(Line_Edit* e, int position) {
  e->caret = std::clamp(position, 0, Size(*e));
  e->anchor = e->caret;
}

void Delete_Selection(Line_Edit* e) {
  const int start = Selection_Start(*e);
  e->text.erase(start, Selection_End(*e) - start);
  Put_Caret(e, start);
}

// Replaces the selection by the text's characters, as many as fit.
void Insert_Text(Line_Edit* e, const std::string& text) {
  // Deleting first makes room under max_length. With room for 5 characters and "abcd" unselected,
  // inserting "xyz" at the end gives "abcdx".
  Delete_Selection(e);
  for (const char c : text) {
    if (Size(*e) >= e->max_length) break;
    e->text.insert(e->text.begin() + e->caret, c);
    Put_Caret(e, e->caret + 1);
  }
}

void Copy_Selection(const Line_Edit& e) {
  // Without a selection the clipboard keeps what it held.
  if (!Has_Selection(e)) return;
  const std::string part = e.text.substr(Selection_Start(e), Selection_End(e) - Selection_Start(e));
  WKESetClipboardText(part.c_str());
}

// The clipboard's first line, without control characters.
std::string Clipboard_Line() {
  char buffer[PASTE_BUFFER_SIZE];
  const int n = WKEGetClipboardText(buffer, sizeof buffer);
  std::string line;
  for (int i = 0; i < n; ++i) {
    // The cast keeps bytes above 127 from turning into negative key codes where char is signed.
    const int c = static_cast<unsigned char>(buffer[i]);
    if (c == '\r' || c == '\n') break;
    if (Is_Text_Key(c)) line += static_cast<char>(c);
  }
  return line;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Starts with the whole text selected, so the first character typed replaces it, while an arrow
// key drops the selection and keeps the text. A negative max_length becomes 0, as substr would
// otherwise take it for a huge count.
Line_Edit Start_Line_Edit(const std::string& text, int max_length) {
  Line_Edit e;
  e.max_length = std::max(max_length, 0);
  e.text = text.substr(0, e.max_length);
  e.anchor = 0;
  e.caret = Size(e);
  return e;
}

// Keys that end the editing leave the text as it stands, even Escape; discarding it after a cancel
// is the caller's part.
Line_Edit_End Apply_Line_Edit_Key(Line_Edit* e, int key) {
  if (Is_Text_Key(key)) {
    Insert_Text(e, std::string(1, static_cast<char>(key)));
    return Line_Edit_End::none;
  }
  switch (key) {
    case WKE_KEY_ENTER:
    case WKE_KEY_TAB:
      return Line_Edit_End::moved_on;
    case WKE_KEY_UP:
    case WKE_KEY_DOWN:
      return Line_Edit_End::left;
    case WKE_KEY_ESCAPE:
      return Line_Edit_End::cancelled;
    case WKE_KEY_BACKSPACE:
      if (Has_Selection(*e)) {
        Delete_Selection(e);
      } else if (e->caret > 0) {
        e->text.erase(e->caret - 1, 1);
        Put_Caret(e, e->caret - 1);
      }
      break;
    case WKE_KEY_DELETE:
      if (Has_Selection(*e)) Delete_Selection(e);
      else if (e->caret < Size(*e)) e->text.erase(e->caret, 1);
      break;
    case WKE_KEY_LEFT:
      // With a selection the arrows only collapse it: for characters 2 to 5, Left puts the caret
      // at 2 and Right at 5.
      Put_Caret(e, Has_Selection(*e) ? Selection_Start(*e) : e->caret - 1);
      break;
    case WKE_KEY_RIGHT:
      Put_Caret(e, Has_Selection(*e) ? Selection_End(*e) : e->caret + 1);
      break;
    case WKE_KEY_HOME:
      Put_Caret(e, 0);
      break;
    case WKE_KEY_END:
      Put_Caret(e, Size(*e));
      break;
    case WKE_KEY_CTRL_A:
      e->anchor = 0;
      e->caret = Size(*e);
      break;
    case WKE_KEY_CTRL_C:
      Copy_Selection(*e);
      break;
    case WKE_KEY_CTRL_X:
      // The copy must come first, since the deletion removes the text it reads.
      Copy_Selection(*e);
      Delete_Selection(e);
      break;
    case WKE_KEY_CTRL_V:
      Insert_Text(e, Clipboard_Line());
      break;
    default:
      break;
  }
  return Line_Edit_End::none;
}

// Returns 0 for a number, 2 for one beyond the range, and 1 for anything else, which leaves *value
// untouched.
int Read_Edited_Number(const std::string& text, double* value) {
  // The numbers of the files' grammar, blanks around them allowed; a number
  // beyond the range of a double reads as the infinity of its sign.
  const Number_Word word = Read_Number_Word(Trimmed(text));
  if (word.reading == Word_Reading::number || word.beyond_range) {
    // -0 typed is 0: adding +0 turns a zero of either sign into +0 and
    // leaves every other value as it is.
    *value = word.value + 0.0;
    return word.beyond_range ? 2 : 0;
  }
  return 1;
}

Edited_Number Take_Edited_Number(const std::string& shown, const std::string& text, double* value) {
  // Unchanged text keeps the stored value with all its digits: 1.23456 shown as "1.23" would
  // otherwise become 1.23 just by leaving the field.
  if (Trimmed(text) == Trimmed(shown)) return Edited_Number::kept;
  double typed = 0.0;
  if (Read_Edited_Number(text, &typed) == 1) return Edited_Number::no_number;
  *value = typed;
  return Edited_Number::taken;
}

// Tries the plain format first, then exponent notation with ever fewer decimals until it fits. At
// width 6, 12345678 in "%.2f" takes 11 characters; the loop passes "1.235e7" (7) and returns
// "1.23e7". If even no decimals fit, the result is wider than the field.
std::string Fit_Field_Number(const std::string& format, double value, int width) {
  char text[512];
  const int n = std::snprintf(text, sizeof text, format.c_str(), value);
  if (n < 0) return {};
  if (n <= width || !std::isfinite(value)) return text;
  std::string shortest;
  for (int digits = std::max(width, 0); digits >= 0; --digits) {
    std::snprintf(text, sizeof text, "%.*e", digits, value);
    std::string number = text;
    // The exponent without its '+' and leading zeros, the mantissa without
    // trailing zeros: "1.250000e+07" is "1.25e7".
    const std::size_t e = number.find('e');
    std::string mantissa = number.substr(0, e), exponent = number.substr(e + 1);
    // Without a point the zeros count: the mantissa "0" would be stripped to nothing, and back()
    // needs a character.
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    const bool negative = exponent[0] == '-';
    // An exponent of "+00" is erased completely, so the next line puts one zero back.
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    if (exponent.empty()) exponent.push_back('0');
    shortest = mantissa + "e" + (negative ? "-" : "") + exponent;
    // Padded on the left, so the number stands right-aligned in exactly width characters.
    if (static_cast<int>(shortest.size()) <= width)
      return std::string(static_cast<std::size_t>(width) - shortest.size(), ' ') + shortest;
  }
  return shortest;
}

std::string Format_Field_Number(const std::string& format, double value) {
  char text[128];
  const int n = std::snprintf(text, sizeof text, format.c_str(), value);
  if (n < 0) return {};
  return Trimmed(text);
}

Editor_Box Make_Editor_Box(int x, int y, int visible_chars) {
  Editor_Box box;
  box.x1 = x;
  box.y1 = y;
  // Both corners belong to the box, hence the - 1 here and below.
  box.x2 = x + Field_Box_Width(visible_chars) - 1;
  box.y2 = y + FIELD_BOX_HEIGHT - 1;
  box.visible_chars = visible_chars;
  return box;
}

// The background is saved before the first drawing and restored after the last. Restoring takes
// the thread's most recently saved block, so anything saved in between must be restored before
// this returns.
Line_Edit_End Run_Line_Editor(const Editor_Box& box, Line_Edit* edit, int* end_key) {
  Save_Editor_Background(box);
  Draw_Line_Editor(box, *edit);
  Line_Edit_End end = Line_Edit_End::none;
  *end_key = 0;
  while (end == Line_Edit_End::none) {
    WKE_Message message;
    InitWKEMessage(&message);
    const int bits =
        Wait_For_Input(WKE_MSG_KEY | WKE_MSG_LEFT_DOWN | WKE_MSG_RIGHT_DOWN, &message, "an in-place editor");
    if (bits & (WKE_MSG_LEFT_DOWN | WKE_MSG_RIGHT_DOWN)) {
      const bool inside =
          message.x >= box.x1 && message.x <= box.x2 && message.y >= box.y1 && message.y <= box.y2;
      // A click inside the box is ignored; it does not move the caret.
      if (!inside) end = Line_Edit_End::left;
      continue;
    }
    // Takes all waiting keys before one redraw, but stops at the key that ends the editing, so
    // later ones stay queued for whatever reads input next.
    while (end == Line_Edit_End::none && Peek_Key() != -1) {
      const int key = Take_Key();
      end = Apply_Line_Edit_Key(edit, key);
      if (end != Line_Edit_End::none) *end_key = key;
    }
    if (end == Line_Edit_End::none) Draw_Line_Editor(box, *edit);
  }
  Restore_Editor_Background(box);
  return end;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!format || !value) return 0;
  // Measures the format by printing 0: "%8.2f" gives a box of 8 characters, "%.2f" one of 4. The
  // text may grow longer than the box and then scrolls.
  const int width = std::max(1, static_cast<int>(std::snprintf(nullptr, 0, format, 0.0)));
  Line_Edit edit = Start_Line_Edit(Format_Field_Number(format, *value), std::max(width, NUMBER_EDIT_LENGTH));
  // Taken from the editor, not the formatter, so a text cut to the maximum length still compares
  // as unchanged.
  const std::string shown = edit.text;
  int key = 0;
  const Line_Edit_End end = Run_Line_Editor(Make_Editor_Box(x, y, width), &edit, &key);
  const Edited_Number taken =
      end == Line_Edit_End::cancelled ? Edited_Number::kept : Take_Edited_Number(shown, edit.text, value);
  LAST_SHORT_EDIT_KEPT = taken == Edited_Number::kept ? 1 : 0;
  LAST_SHORT_EDIT_NO_NUMBER = taken == Edited_Number::no_number ? 1 : 0;
  last_short_edit_text = end == Line_Edit_End::cancelled ? std::string() : edit.text;
  LAST_SHEET_EDIT_KEY = key;
  // Only Enter and Tab give 1. After an arrow key up or down or a click outside, the result is 0
  // although a new number has been stored.
  const int result = end == Line_Edit_End::moved_on ? 1 : 0;
  Trace_Environment_Call("Short_Edit_Float %d %d %s -> %d key %d %s %g", x, y, Trace_Text(format, 0), result, key,
                         Trace_Text(edit.text.c_str(), 1), *value);
  return result;
}

// The buffer needs room for max_length characters plus the terminating zero, where max_length is
// the larger of the visible width and the length set beforehand.
int Short_Edit_Text(int x, int y, char* buffer, int visible_width, int flags) {
  const int max_length = std::max(visible_width, next_text_max_length);
  next_text_max_length = 0;
  if (!buffer || max_length < 1) return 0;
  // strnlen stops at max_length, so an old text that fills that length needs no terminator to be
  // read.
  const std::string old(buffer, strnlen(buffer, max_length));
  Line_Edit edit = Start_Line_Edit(old, max_length);
  int key = 0;
  const Line_Edit_End end = Run_Line_Editor(Make_Editor_Box(x, y, std::max(visible_width, 1)), &edit, &key);
  // After a cancel the buffer keeps its old text; any other ending writes the edited one.
  if (end != Line_Edit_End::cancelled) {
    std::memcpy(buffer, edit.text.data(), edit.text.size());
    buffer[edit.text.size()] = '\0';
  }
  LAST_SHEET_EDIT_KEY = key;
  const int result = end == Line_Edit_End::moved_on ? 1 : 0;
  Trace_Environment_Call("Short_Edit_Text %d %d %d %d -> %d key %d %s", x, y, visible_width, flags, result, key,
                         Trace_Text(buffer));
  return result;
}

void Set_Short_Edit_Text_Scrollmode(int max_length) {
  next_text_max_length = std::max(max_length, 0);
  Trace_Environment_Call("Set_Short_Edit_Text_Scrollmode %d", max_length);
}
