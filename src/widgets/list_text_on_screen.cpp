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

namespace {

// One character of a list text as the screen shows it, with the font it
// takes (an index or not).
struct Screen_Character {
  char c;
  bool index;
};

// A word of a list text laid out in lines: its characters [begin, end) of
// the text's Screen_Characters, its line (from 0) and where it stands (dx
// from the text's x).
struct Placed_Word {
  std::size_t begin = 0, end = 0;
  int line = 0;
  int dx = 0;
};

std::vector<Screen_Character> Screen_Characters(std::string_view list_text) {
  std::vector<Screen_Character> characters;
  for (const Screen_Piece& piece : Screen_Pieces(list_text))
    for (const char c : piece.text) characters.push_back({c, piece.index});
  return characters;
}

// The pieces of the characters [begin, end): each run of one font one
// piece.
std::vector<Screen_Piece> Pieces_Of(const std::vector<Screen_Character>& characters, std::size_t begin,
                                    std::size_t end) {
  std::vector<Screen_Piece> pieces;
  for (std::size_t k = begin; k < end; ++k) {
    if (pieces.empty() || pieces.back().index != characters[k].index) pieces.push_back({"", characters[k].index});
    pieces.back().text += characters[k].c;
  }
  return pieces;
}

// How far a text moves the next one on: its width with a character after
// it less that character's, so that a blank counts and the gap a font
// keeps before the next character too (a text's width ends at its last
// character).
int Advance(const std::string& text, int font) {
  return Measure_In_Font((text + "|").c_str(), font) - Measure_In_Font("|", font);
}

// The words of the characters (split at blanks) broken into lines of at
// most width pixels: a word goes onto the next line where it would reach
// beyond the width, a word wider than width stands alone on its line.
std::vector<Placed_Word> Lay_Out_Lines(const std::vector<Screen_Character>& characters, int width, int font,
                                       int index_font) {
  const int blank = Advance(" ", font);
  std::vector<Placed_Word> words;
  int line = 0, at = 0;  // at: the width taken on the line
  for (std::size_t k = 0; k < characters.size();) {
    if (characters[k].c == ' ') {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < characters.size() && characters[end].c != ' ') ++end;
    int w = 0;
    for (const Screen_Piece& piece : Pieces_Of(characters, k, end))
      w += Advance(piece.text, piece.index ? index_font : font);
    if (at > 0 && at + blank + w > width) {
      ++line;
      at = 0;
    }
    if (at > 0) at += blank;
    words.push_back({k, end, line, at});
    at += w;
    k = end;
  }
  return words;
}

}  // namespace

int Add_Area_List_Text_Lines(int area, int x, int y, std::string_view list_text, int width, int line_step, int font,
                             int index_font, int colour) {
  const std::vector<Screen_Character> characters = Screen_Characters(list_text);
  int line_y = y;
  for (const Placed_Word& word : Lay_Out_Lines(characters, width, font, index_font)) {
    line_y = y + word.line * line_step;
    int at = x + word.dx;
    for (const Screen_Piece& piece : Pieces_Of(characters, word.begin, word.end)) {
      const int piece_font = piece.index ? index_font : font;
      Add_Area_Text(area, at, piece.index ? line_y + INDEX_DY : line_y, piece.text.c_str(), piece_font, colour, 0);
      at += Advance(piece.text, piece_font);
    }
  }
  return line_y;
}

int Add_Area_List_Text_Line_Runs(int area, int x, int y, std::string_view list_text, int width, int line_step,
                                 int font, int index_font, int colour) {
  const std::vector<Screen_Character> characters = Screen_Characters(list_text);
  const std::vector<Placed_Word> words = Lay_Out_Lines(characters, width, font, index_font);
  int line_y = y;
  for (std::size_t k = 0; k < words.size();) {
    // The line: from its first word's start to its last word's end, with
    // the blanks between them as the text has them.
    std::size_t last = k;
    while (last + 1 < words.size() && words[last + 1].line == words[k].line) ++last;
    line_y = y + words[k].line * line_step;
    int at = x;
    for (const Screen_Piece& piece : Pieces_Of(characters, words[k].begin, words[last].end)) {
      const int piece_font = piece.index ? index_font : font;
      Add_Area_Text(area, at, piece.index ? line_y + INDEX_DY : line_y, piece.text.c_str(), piece_font, colour, 0);
      at += Measure_In_Font(piece.text.c_str(), piece_font);
    }
    k = last + 1;
  }
  return line_y;
}
