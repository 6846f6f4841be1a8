#include "position/position_file_pieces.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "shell/position_file_text.h"

namespace {

using Tokens = std::vector<std::string>;

// A line as the writer writes it: each value after one blank.
std::string Line_Of(const Tokens& tokens) {
  std::string line;
  for (const std::string& token : tokens) line += " " + token;
  return line;
}

// The item lines of a list (all but its first line); none of a piece that
// is no list.
std::size_t Item_Lines(const Position_File_Piece& piece) {
  return piece.count_token >= 0 && !piece.lines.empty() ? piece.lines.size() - 1 : 0;
}

bool Same_Structure(const Position_File_Piece& a, const Position_File_Piece& b) {
  return a.count_token == b.count_token && a.lines_per_item == b.lines_per_item;
}

// Whether two pieces have as many lines, each of as many tokens.
bool Same_Shape(const Position_File_Piece& a, const Position_File_Piece& b) {
  if (a.lines.size() != b.lines.size()) return false;
  for (std::size_t line = 0; line < a.lines.size(); ++line)
    if (Position_File_Tokens(a.lines[line]).size() != Position_File_Tokens(b.lines[line]).size()) return false;
  return true;
}

// The marks of one line, as long as the line has tokens.
std::vector<bool>& Line_Marks(Position_File_Piece_Marks& marks, std::size_t line, std::size_t tokens) {
  if (marks.tokens.size() <= line) marks.tokens.resize(line + 1);
  std::vector<bool>& of_line = marks.tokens[line];
  if (of_line.size() < tokens) of_line.resize(tokens, false);
  return of_line;
}

bool Marked(const Position_File_Piece_Marks& marks, std::size_t line, std::size_t token) {
  return line < marks.tokens.size() && token < marks.tokens[line].size() && marks.tokens[line][token];
}

// Marks the tokens of line `line` that differ; a line of another count of
// tokens is marked whole.
void Mark_Line(const std::string& before, const std::string& now, std::size_t line,
               Position_File_Piece_Marks& marks) {
  if (before == now) return;
  const Tokens a = Position_File_Tokens(before), b = Position_File_Tokens(now);
  std::vector<bool>& of_line = Line_Marks(marks, line, std::max(a.size(), b.size()));
  for (std::size_t k = 0; k < of_line.size(); ++k)
    if (a.size() != b.size() || a[k] != b[k]) of_line[k] = true;
}

// The line that a save writes: the value of `now` where it is marked, the
// value read elsewhere; `now` where the counts of tokens differ.
std::string Merged_Line(const std::string& read, const std::string& now, std::size_t line,
                        const Position_File_Piece_Marks& marks) {
  if (read == now) return now;
  const Tokens a = Position_File_Tokens(read), b = Position_File_Tokens(now);
  if (a.size() != b.size()) return now;
  Tokens merged = b;
  bool any_read = false;
  for (std::size_t k = 0; k < b.size(); ++k) {
    if (Marked(marks, line, k) || a[k] == b[k]) continue;
    merged[k] = a[k];
    any_read = true;
  }
  return any_read ? Line_Of(merged) : now;
}

}  // namespace

std::vector<std::string> Position_File_Tokens(const std::string& line) {
  Tokens tokens;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && blank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) tokens.emplace_back(line, start, i - start);
  }
  return tokens;
}

std::string Joined_Position_File(const Position_File_Pieces& pieces) {
  std::string text;
  for (const Position_File_Piece& piece : pieces)
    for (const std::string& line : piece.lines) text += line + "\n";
  return text;
}

void Mark_Changed_Values(const Position_File_Pieces& before, const Position_File_Pieces& now,
                         Position_File_Marks* marks) {
  if (!marks) return;
  if (marks->size() < now.size()) marks->resize(now.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    Position_File_Piece_Marks& m = (*marks)[i];
    const Position_File_Piece& b = now[i];
    if (i >= before.size() || !Same_Structure(before[i], b)) {
      m.whole = true;
      continue;
    }
    const Position_File_Piece& a = before[i];
    if (b.count_token >= 0) {
      // A list: its first line value by value, its items whole where their
      // number changed.
      if (a.lines.empty() || b.lines.empty()) {
        m.whole = true;
        continue;
      }
      Mark_Line(a.lines[0], b.lines[0], 0, m);
      if (Item_Lines(a) != Item_Lines(b)) {
        m.items_whole = true;
        continue;
      }
    } else if (a.lines.size() != b.lines.size()) {
      m.whole = true;
      continue;
    }
    for (std::size_t line = b.count_token >= 0 ? 1 : 0; line < b.lines.size(); ++line)
      Mark_Line(a.lines[line], b.lines[line], line, m);
  }
}

void Unmark_Values_Held(const Position_File_Pieces& held, const Position_File_Pieces& now,
                        Position_File_Marks* marks) {
  if (!marks) return;
  for (std::size_t i = 0; i < now.size() && i < held.size() && i < marks->size(); ++i) {
    Position_File_Piece_Marks& m = (*marks)[i];
    const Position_File_Piece &a = held[i], &b = now[i];
    if (!Same_Structure(a, b) || !Same_Shape(a, b)) continue;
    // A piece or list marked whole that has the shape it had: its values
    // that differ, one by one.
    if (m.whole || m.items_whole) {
      for (std::size_t line = m.whole ? 0 : 1; line < b.lines.size(); ++line) Mark_Line(a.lines[line], b.lines[line], line, m);
      m.whole = m.items_whole = false;
    }
    for (std::size_t line = 0; line < m.tokens.size() && line < a.lines.size() && line < b.lines.size(); ++line) {
      if (a.lines[line] == b.lines[line]) {
        m.tokens[line].assign(m.tokens[line].size(), false);
        continue;
      }
      const Tokens ta = Position_File_Tokens(a.lines[line]), tb = Position_File_Tokens(b.lines[line]);
      if (ta.size() != tb.size()) continue;
      for (std::size_t k = 0; k < m.tokens[line].size() && k < ta.size(); ++k)
        if (ta[k] == tb[k]) m.tokens[line][k] = false;
    }
  }
}

void Add_Marks(const Position_File_Marks& more, Position_File_Marks* marks) {
  if (!marks) return;
  if (marks->size() < more.size()) marks->resize(more.size());
  for (std::size_t i = 0; i < more.size(); ++i) {
    Position_File_Piece_Marks& m = (*marks)[i];
    const Position_File_Piece_Marks& n = more[i];
    m.whole = m.whole || n.whole;
    m.items_whole = m.items_whole || n.items_whole;
    for (std::size_t line = 0; line < n.tokens.size(); ++line)
      for (std::size_t k = 0; k < n.tokens[line].size(); ++k)
        if (n.tokens[line][k]) Line_Marks(m, line, k + 1)[k] = true;
  }
}

Position_File_Pieces Merged_Position_File(const Position_File_Pieces& read, const Position_File_Pieces& now,
                                          const Position_File_Marks& marks) {
  if (read.empty()) return now;
  Position_File_Pieces merged = now;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (i >= read.size() || !Same_Structure(read[i], now[i])) continue;
    const Position_File_Piece_Marks none;
    const Position_File_Piece_Marks& m = i < marks.size() ? marks[i] : none;
    if (m.whole) continue;
    const Position_File_Piece& a = read[i];
    Position_File_Piece& out = merged[i];
    const bool list = out.count_token >= 0;
    if (list) {
      if (a.lines.empty() || out.lines.empty()) continue;
      out.lines[0] = Merged_Line(a.lines[0], out.lines[0], 0, m);
      if (m.items_whole || Item_Lines(a) != Item_Lines(out)) {
        // The list as the position holds it; its count the items'.
      } else {
        for (std::size_t line = 1; line < out.lines.size(); ++line)
          out.lines[line] = Merged_Line(a.lines[line], out.lines[line], line, m);
      }
      // The count stays that of the items written.
      Tokens head = Position_File_Tokens(out.lines[0]);
      const std::size_t items = out.lines_per_item > 0 ? Item_Lines(out) / out.lines_per_item : 0;
      if (static_cast<std::size_t>(out.count_token) < head.size() && head[out.count_token] != std::to_string(items)) {
        head[out.count_token] = std::to_string(items);
        out.lines[0] = Line_Of(head);
      }
      continue;
    }
    if (a.lines.size() != out.lines.size()) continue;
    for (std::size_t line = 0; line < out.lines.size(); ++line)
      out.lines[line] = Merged_Line(a.lines[line], out.lines[line], line, m);
  }
  return merged;
}

// ---------------------------------------------------------------------------
// Images

namespace {

constexpr unsigned ALL_TOKENS = (1u << LOAD_COMBINATION_TOKENS) - 1;

// The designation as the writer takes it: its first 40 characters.
constexpr std::size_t WRITTEN_DESIGNATION = LOAD_COMBINATION_NAME_LENGTH;

// The forces of a combination in the order of its tokens 1 to 6.
constexpr double Load_Combination::*FORCES[] = {&Load_Combination::N,   &Load_Combination::V_z, &Load_Combination::M_y,
                                                &Load_Combination::V_y, &Load_Combination::M_z, &Load_Combination::M_x};

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether a designation reads back as it is: its characters within the
// 40 the writer keeps, none of them a tilde or a blank of another kind than
// the plain one, and no blank at either end (the reader trims).
bool Designation_Reads_Back(const char* designation) {
  const std::size_t length = strnlen(designation, LOAD_COMBINATION_NAME_SIZE);
  if (length > WRITTEN_DESIGNATION) return false;
  if (length > 0 && (designation[0] == ' ' || designation[length - 1] == ' ')) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(designation[i]);
    if (c == '~' || (c != ' ' && std::isspace(c))) return false;
  }
  return true;
}

// The lists of an image by their number.
const std::vector<Load_Combination>& List(const Position_File_Image& image, int second) {
  return second ? image.lists.second : image.lists.first;
}
Load_List_Marks& List_Marks(Position_File_Image_Marks& marks, int second) { return second ? marks.second : marks.first; }

void Mark_Changed_Items(const std::vector<Load_Combination>& before, const std::vector<Load_Combination>& now,
                        Load_List_Marks& marks) {
  if (before.size() != now.size()) {
    marks.items_whole = true;
    return;
  }
  if (marks.items.size() < now.size()) marks.items.resize(now.size(), 0);
  for (std::size_t i = 0; i < now.size(); ++i)
    marks.items[i] = static_cast<unsigned char>(marks.items[i] | Differing_Tokens(before[i], now[i]));
}

// A list of the length it had: what is marked (all of it, where its items
// are marked whole) stays marked where it differs from what is held.
void Unmark_Items_Held(const std::vector<Load_Combination>& held, const std::vector<Load_Combination>& now,
                       Load_List_Marks& marks) {
  if (held.size() != now.size()) return;
  if (marks.items_whole) marks.items.assign(now.size(), static_cast<unsigned char>(ALL_TOKENS));
  marks.items_whole = false;
  for (std::size_t i = 0; i < marks.items.size() && i < now.size(); ++i)
    if (marks.items[i]) marks.items[i] = static_cast<unsigned char>(marks.items[i] & Differing_Tokens(held[i], now[i]));
}

void Add_Item_Marks(const Load_List_Marks& more, Load_List_Marks& marks) {
  marks.items_whole = marks.items_whole || more.items_whole;
  if (marks.items.size() < more.items.size()) marks.items.resize(more.items.size(), 0);
  for (std::size_t i = 0; i < more.items.size(); ++i)
    marks.items[i] = static_cast<unsigned char>(marks.items[i] | more.items[i]);
}

// The combination of `now`'s tokens where they are marked and differ, of
// `read`'s elsewhere (a token alike is the read one's).
Load_Combination Merged_Item(const Load_Combination& read, const Load_Combination& now, unsigned marked) {
  Load_Combination merged = read;
  if (marked & 1u) std::memcpy(merged.designation, now.designation, sizeof merged.designation);
  for (int k = 1; k < LOAD_COMBINATION_TOKENS; ++k)
    if (marked & (1u << k)) merged.*FORCES[k - 1] = now.*FORCES[k - 1];
  return merged;
}

// The list a save writes, as the file saved gives it back; false when a
// combination taken from `now` does not read back (kept as it is).
bool Merged_Items(const std::vector<Load_Combination>& read, const std::vector<Load_Combination>& now,
                  const Load_List_Marks& marks, bool file_read, std::vector<Load_Combination>* merged) {
  const bool whole = !file_read || marks.items_whole || read.size() != now.size();
  // Each item appended as it is made: the list is not made of defaults
  // first (10,000 combinations at each refresh).
  merged->clear();
  merged->reserve(now.size());
  bool reads_back = true;
  const auto take = [&reads_back, merged](const Load_Combination& c) {
    Load_Combination& into = merged->emplace_back();
    if (Combination_As_File_Gives_Back(c, &into)) return;
    into = c;
    reads_back = false;
  };
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (whole) {
      take(now[i]);
      continue;
    }
    const unsigned marked = i < marks.items.size() ? marks.items[i] : 0u;
    const unsigned taken = marked ? marked & Differing_Tokens(read[i], now[i]) : 0u;
    if (taken)
      take(Merged_Item(read[i], now[i], taken));
    else
      merged->push_back(read[i]);
  }
  return reads_back;
}

}  // namespace

unsigned Differing_Tokens(const Load_Combination& a, const Load_Combination& b) {
  // The same bytes are the same tokens (the common case: a list of 10,000
  // compared at each refresh).
  if (std::memcmp(&a, &b, sizeof a) == 0) return 0;
  bool alike = std::strncmp(a.designation, b.designation, WRITTEN_DESIGNATION) == 0;
  for (double Load_Combination::*force : FORCES) alike = alike && Same_Bits(a.*force, b.*force);
  if (alike) return 0;
  const Tokens ta = Position_File_Tokens(Load_Combination_Text(a)), tb = Position_File_Tokens(Load_Combination_Text(b));
  if (ta.size() != LOAD_COMBINATION_TOKENS || tb.size() != LOAD_COMBINATION_TOKENS) return ALL_TOKENS;
  unsigned differing = 0;
  for (int k = 0; k < LOAD_COMBINATION_TOKENS; ++k)
    if (ta[k] != tb[k]) differing |= 1u << k;
  return differing;
}

bool Combination_As_File_Gives_Back(const Load_Combination& combination, Load_Combination* read) {
  if (!read) return false;
  bool own = Designation_Reads_Back(combination.designation);
  for (double Load_Combination::*force : FORCES) own = own && Position_File_Gives_Back(combination.*force);
  if (!own) return Load_Combination_As_Read(combination, read);
  *read = combination;
  return true;
}

void Mark_Changed_Values(const Position_File_Image& before, const Position_File_Image& now,
                         Position_File_Image_Marks* marks) {
  if (!marks) return;
  Mark_Changed_Values(before.text, now.text, &marks->text);
  for (const int second : {0, 1}) Mark_Changed_Items(List(before, second), List(now, second), List_Marks(*marks, second));
}

void Unmark_Values_Held(const Position_File_Image& held, const Position_File_Image& now,
                        Position_File_Image_Marks* marks) {
  if (!marks) return;
  Unmark_Values_Held(held.text, now.text, &marks->text);
  for (const int second : {0, 1}) Unmark_Items_Held(List(held, second), List(now, second), List_Marks(*marks, second));
}

void Add_Marks(const Position_File_Image_Marks& more, Position_File_Image_Marks* marks) {
  if (!marks) return;
  Add_Marks(more.text, &marks->text);
  Add_Item_Marks(more.first, marks->first);
  Add_Item_Marks(more.second, marks->second);
}

Position_File_Image Merged_Position_File(const Position_File_Image& read, const Position_File_Image& now,
                                         const Position_File_Image_Marks& marks) {
  Position_File_Image merged;
  merged.text = Merged_Position_File(read.text, now.text, marks.text);
  const bool file_read = !read.empty();
  const bool first = Merged_Items(read.lists.first, now.lists.first, marks.first, file_read, &merged.lists.first);
  const bool second = Merged_Items(read.lists.second, now.lists.second, marks.second, file_read, &merged.lists.second);
  merged.reads_back = now.reads_back && first && second;
  return merged;
}
