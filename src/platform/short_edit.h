// In-place editors of the environment: a one-line box opened over a field
// of the program's own drawing, for a text or a number.
//
// The editor opens with the whole text selected, so that typing replaces it.
// Keys: characters (32 to 255) insert; Backspace and Delete remove the
// selection or one character; Left, Right, Home and End move the caret;
// Ctrl+A selects all; Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through
// the clipboard.  The edit ends:
//   - with Enter or Tab: kept, result 1 (the program moves on to the next
//     field);
//   - with Up or Down: kept, result 0 (the table editor then opens the field
//     one row higher or lower);
//   - with a left or right press outside the box: kept, result 0 (the press
//     stays for the sheet);
//   - with Escape: the old text or value back, result 0.
// The key that ended the edit is left in LAST_SHEET_EDIT_KEY (0 for a press).
// A number edit that ends, by any key or press, with the text it showed
// when it opened leaves the value as held, to the last bit: the text shows
// the value rounded to the field's digits (t_w 6.04 mm in "%5.1f" shows
// "6.0"), and only a text the user changed is read and taken.
#pragma once

#include <string>

// Key that ended the last in-place edit, 0 when a press ended it.
extern int LAST_SHEET_EDIT_KEY;

// Edits the double in place.  (x, y) is the top left corner of the box; its
// width is the format's width (the length of the format applied to 0.0).
// The edit opens with the value formatted; ended with that text (or with
// Escape) it leaves *value untouched and sets LAST_SHORT_EDIT_KEPT.  A
// changed text is read (Take_Edited_Number) in the "C" locale with '.' or
// ',' as decimal point and blanks around it allowed; a number beyond the
// range of a double is stored as the infinity of its sign (the program
// refuses it aloud); other text that is not a finite number keeps the old
// value and sets LAST_SHORT_EDIT_NO_NUMBER, so that the program can say so.
// Returns 1 when a key that moves on ended the edit.
int Short_Edit_Float(int x, int y, const char* format, double* value);

// 1 when the last Short_Edit_Float left the value as held because it ended
// with the text shown when it opened, or with Escape: nothing was typed
// (the program then has nothing to check or correct); 0 when a changed
// text was read.
extern int LAST_SHORT_EDIT_KEPT;

// 1 when the last Short_Edit_Float kept the old value because the text it
// ended with was changed and is no finite number ("abc", "nan", "inf", an
// emptied box); 0 otherwise, also after Escape.
extern int LAST_SHORT_EDIT_NO_NUMBER;

// The text the last Short_Edit_Float ended with, as typed (empty after
// Escape): what a box of a refused value names.
const char* Get_Last_Short_Edit_Text();

// Edits the text in buffer in place, showing visible_width characters, at
// most visible_width long, or as long as the last Set_Short_Edit_Text_Scrollmode
// said (the text then scrolls).  The buffer must hold that many characters
// plus the terminating zero.  flags is a further code of the environment,
// kept.  Returns 1 when a key that moves on ended the edit.
int Short_Edit_Text(int x, int y, char* buffer, int visible_width, int flags);

// The next Short_Edit_Text holds up to max_length characters.
void Set_Short_Edit_Text_Scrollmode(int max_length);

// The text of a number field width characters wide: the value formatted
// (printf format of one double), where that fits; a number whose text is
// wider is written with an exponent, as many digits as fit, padded on the
// left to the width ("  1e9" for 1e9 in "%5.1f", "1.235e7" for 12345678.9
// in "%7.1f"), which the field's editor reads back: a field never shows
// its number cut to another value.  Where not even one digit with its
// exponent fits, that text all the same, wider than the field.
std::string Fit_Field_Number(const std::string& format, double value, int width);

// ---------------------------------------------------------------------------
// The editing itself, without screen and input

// State of a one-line edit.
struct Line_Edit {
  std::string text;    // the text being edited (code page 850)
  int max_length = 0;  // characters the text may hold
  int caret = 0;       // position the caret stands before, 0 .. text length
  int anchor = 0;      // other end of the selection; equal to caret: none
};

enum class Line_Edit_End {
  none,       // the edit goes on
  moved_on,   // Enter or Tab
  left,       // Up or Down (or a press outside the box)
  cancelled,  // Escape
};

// An edit of text (cut to max_length) with the whole text selected.
Line_Edit Start_Line_Edit(const std::string& text, int max_length);

// Applies one key to the edit and says whether it ends the edit.
Line_Edit_End Apply_Line_Edit_Key(Line_Edit* edit, int key);

// Reads an edited number: blanks around it, '.' or ',' as decimal point, an
// exponent allowed.  0 and the value on success (a zero of either sign,
// "-0", "-0,0", or a number too close to 0, gives +0: a typed zero is saved
// as 0, never as -0.000000); 2 and the infinity of its sign for a number
// beyond the range of a double ("1e999"); 1 when the text is no number at
// all.
int Read_Edited_Number(const std::string& text, double* value);

// What the text an edit of a number field ended with does to its value.
enum class Edited_Number {
  kept,       // the text the field showed when entered: *value as held
  taken,      // a changed text read as a number, stored (beyond the range of a double: its infinity)
  no_number,  // a changed text that is no number: *value as held
};

// The value of a number field after an edit that showed shown when it
// opened and ended with text (blanks around either do not count): the same
// text leaves *value as held, to the last bit; a changed one is read
// (Read_Edited_Number) and stored where it is a number.
Edited_Number Take_Edited_Number(const std::string& shown, const std::string& text, double* value);
