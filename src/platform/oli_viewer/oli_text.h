// Texts of an output list for the list viewer: code page 850 with the list
// font's symbol bytes and the in-text escapes, read into runs of one style.
//
// Escapes (the byte 0xCE followed by):
//   \   subscript            /   superscript         r   back to regular text
//   H   strong emphasis      S   secondary emphasis  _   emphasis of titles
//   u   mark of a governing value                    B   emphasis of a verdict
//   t   next tab stop        @   start of a heading (not shown)
//   {C 1 r g b}  colour on   {C 768}  colour off     {...} others ignored
// "r" ends sub- and superscripts and the emphases, not the colour.  An
// unknown escape letter is dropped with its escape byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oli_viewer {

struct Text_Style {
  bool subscript = false;
  bool superscript = false;
  bool strong = false;      // ╬H
  bool secondary = false;   // ╬S
  bool title = false;       // ╬_
  bool mark = false;        // ╬u
  bool verdict = false;     // ╬B
  bool coloured = false;    // ╬{C 1 r g b} ... ╬{C 768}
  int red = 0, green = 0, blue = 0;

  bool operator==(const Text_Style&) const = default;
};

struct Text_Run {
  std::string text;  // UTF-8, the list font's symbol bytes as their signs
  Text_Style style;
  bool tab = false;  // a jump to the next tab stop (text empty)
};

// A run as it stands in the list: its code-page-850 bytes, a part of the
// text it was split from (escapes left out), or a tab.
struct List_Run {
  std::string_view bytes;
  Text_Style style;
  bool tab = false;  // a jump to the next tab stop (bytes empty)
};

// Splits a stretch of list text into runs that point into it, in place of
// what runs held before (so that one vector serves a whole list without new
// allocations).  The style carries over as for Split_List_Text.
void Split_List_Runs(std::string_view bytes, Text_Style& style, std::vector<List_Run>& runs);

// Splits a stretch of list text into runs.  The style carries over from
// and into the caller's state, so that a style set on one line holds on the
// next.
std::vector<Text_Run> Split_List_Text(std::string_view bytes, Text_Style& style);

// Appends list text (code page 850) as UTF-8, the list font's symbol bytes
// as their signs, with &, <, > and " written as HTML entities: what
// Escape_Html makes of the text's Split_List_Text runs.
void Append_Html_Text(std::string& out, std::string_view cp850);

// The visible text of a stretch of list text (escapes removed), UTF-8.
std::string Plain_List_Text(std::string_view bytes);

// UTF-8 text with &, <, > and " written as HTML entities.
std::string Escape_Html(std::string_view utf8);

// The text between the first 0xAE (« in code page 850) and the next 0xAF,
// or the rest of the line without a closing 0xAF; the empty text without an
// opening one.
std::string Quoted_Text(std::string_view line);

// A number of a record as an int, held within -1e9 .. 1e9 (0 for a value
// that is not a number), so that a damaged record cannot overflow.
int Record_Int(double value);

// The numbers at the start of a record line, read one after the other
// until something that is not a number.
std::vector<double> Read_Numbers(std::string_view line);

}  // namespace oli_viewer
