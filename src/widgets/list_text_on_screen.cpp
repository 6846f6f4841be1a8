#include "widgets/list_text_on_screen.h"

#include <vector>

#include "platform/cp850_text.h"
#include "platform/oli_viewer/oli_text.h"
#include "widgets/area_items.h"

namespace {

// A run raised to stand for a multiplication: the list's dot ("╬/.╬r").
constexpr std::string_view RAISED_DOT = ".";
// The screen fonts have no middle dot (0xFA draws "³").
constexpr const char* TIMES = "×"_cp;
// An index stands this much below the line's baseline.
constexpr int INDEX_DY = 2;

std::vector<oli_viewer::List_Run> Runs_Of(std::string_view list_text) {
  oli_viewer::Text_Style style;
  std::vector<oli_viewer::List_Run> runs;
  oli_viewer::Split_List_Runs(list_text, style, runs);
  return runs;
}

// A run as the screen shows it: its text (a tab as a blank, the raised
// dot as "×") and whether it is an index, set in the index font below the
// line.
struct Screen_Piece {
  std::string text;
  bool index;
};

std::vector<Screen_Piece> Screen_Pieces(std::string_view list_text) {
  std::vector<Screen_Piece> pieces;
  for (const oli_viewer::List_Run& run : Runs_Of(list_text)) {
    const bool times = run.style.superscript && run.bytes == RAISED_DOT;
    pieces.push_back({run.tab ? std::string(" ") : times ? std::string(TIMES) : std::string(run.bytes),
                      !times && run.style.subscript});
  }
  return pieces;
}

}  // namespace

std::string Box_Text_Of_List_Text(std::string_view list_text) {
  std::string text;
  for (const oli_viewer::List_Run& run : Runs_Of(list_text)) {
    if (run.tab) {
      text += ' ';
    } else if (run.style.superscript && run.bytes == RAISED_DOT) {
      text += TIMES;
    } else {
      if (run.style.subscript) text += '_';
      if (run.style.superscript) text += '^';
      text += run.bytes;
    }
  }
  return text;
}

int Add_Area_List_Text(int area, int x, int y, std::string_view list_text, int font, int index_font, int colour) {
  for (const Screen_Piece& piece : Screen_Pieces(list_text)) {
    const int piece_font = piece.index ? index_font : font;
    Add_Area_Text(area, x, piece.index ? y + INDEX_DY : y, piece.text.c_str(), piece_font, colour, 0);
    x += Measure_In_Font(piece.text.c_str(), piece_font);
  }
  return x;
}

int Add_Area_List_Text_Lines(int area, int x, int y, std::string_view list_text, int width, int line_step, int font,
                             int index_font, int colour) {
  // The pieces split into words at their blanks, each word kept with the
  // fonts of its pieces.
  std::vector<std::vector<Screen_Piece>> words(1);
  for (const Screen_Piece& piece : Screen_Pieces(list_text)) {
    for (const char c : piece.text) {
      std::vector<Screen_Piece>& word = words.back();
      if (c == ' ') {
        if (!word.empty()) words.emplace_back();
        continue;
      }
      if (word.empty() || word.back().index != piece.index) word.push_back({"", piece.index});
      word.back().text += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  // How far a text moves the next one on: its width with a character after
  // it less that character's, so that a blank counts and the gap a font
  // keeps before the next character too (a text's width ends at its last
  // character).
  const auto advance = [](const std::string& text, int in_font) {
    return Measure_In_Font((text + "|").c_str(), in_font) - Measure_In_Font("|", in_font);
  };
  const auto measure = [&](const std::vector<Screen_Piece>& word) {
    int w = 0;
    for (const Screen_Piece& piece : word) w += advance(piece.text, piece.index ? index_font : font);
    return w;
  };
  const int blank = advance(" ", font);
  int line_y = y, at = 0;  // at: the width taken on the line
  for (const std::vector<Screen_Piece>& word : words) {
    const int w = measure(word);
    if (at > 0 && at + blank + w > width) {
      line_y += line_step;
      at = 0;
    }
    if (at > 0) at += blank;
    for (const Screen_Piece& piece : word) {
      const int piece_font = piece.index ? index_font : font;
      Add_Area_Text(area, x + at, piece.index ? line_y + INDEX_DY : line_y, piece.text.c_str(), piece_font, colour, 0);
      at += advance(piece.text, piece_font);
    }
  }
  return line_y;
}
