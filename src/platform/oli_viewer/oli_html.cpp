#include "platform/oli_viewer/oli_html.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <sstream>
#include <vector>

#include "platform/oli_viewer/list_lock.h"
#include "platform/oli_viewer/oli_graphic.h"
#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_text.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

namespace oli_viewer {

namespace {

// Flag bits of paragraph and block-end records.
constexpr unsigned FLAG_SPACE = 0x10;
constexpr unsigned FLAG_INDENT = 0x20;
constexpr unsigned FLAG_TABS = 0x40;
constexpr unsigned END_FLAG_NEXT_RECORD = 0x4;
constexpr unsigned END_FLAG_SPACE = 0x1000;
constexpr unsigned TABS_REGULAR_WIDTH = 0x2;

constexpr int BOOKMARK_ENTRY = 0;
constexpr int BOOKMARK_OPEN_GROUP = 16;
constexpr int BOOKMARK_CLOSE_GROUP = 17;
constexpr int RELATIVE_MOVE = 1;  // setYPositionCM mode: a step from the list's y

// Appends a length as the page gives it: at most four decimals, without
// trailing zeros ("2.5", "0"); a value that is not finite as "0".
void Append_Number(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += '0';
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == '0') --length;
  if (length > 0 && text[length - 1] == '.') --length;
  if (length == 2 && text[0] == '-' && text[1] == '0') length = 1, text[0] = '0';
  out.append(text, length);
}

std::string Number(double value) {
  std::string text;
  Append_Number(text, value);
  return text;
}

void Append_Int(std::string& out, long long value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

// Lines of the list without their line ends (a carriage return before the
// line feed is dropped too), pointing into the list.
std::vector<std::string_view> Split_Lines(std::string_view list) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

class Line_Reader {
 public:
  explicit Line_Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}
  bool at_end() const { return position_ >= lines_.size(); }
  std::string_view peek() const { return lines_[position_]; }
  std::string_view next() { return at_end() ? std::string_view() : lines_[position_++]; }

 private:
  std::vector<std::string_view> lines_;
  std::size_t position_ = 0;
};

bool Is_Item_Start(std::string_view line) { return !line.empty() && line[0] == '#'; }

unsigned Read_Flags(std::string_view line) {
  const std::string text(line);
  return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 0));
}

// A paragraph record (lengths in cm; every unit code is read as cm, the only
// unit this program writes).
struct Paragraph_Format {
  int style = 4;
  double space = 0.0;
  double left_indent = 0.0;
  double right_indent = 0.0;
  std::vector<double> tab_stops;
  double tab_width = 0.0;  // regular tabs instead of stops when above 0
};

// Reads a paragraph record up to and including its "-1".
Paragraph_Format Read_Paragraph_Record(Line_Reader& in) {
  Paragraph_Format format;
  const unsigned flags = Read_Flags(in.next());
  format.style = Record_Int(std::strtod(std::string(in.next()).c_str(), nullptr));
  if (flags & FLAG_SPACE) {
    const auto v = Read_Numbers(in.next());
    if (v.size() >= 2) format.space = v[1];
  }
  if (flags & FLAG_INDENT) {
    const auto v = Read_Numbers(in.next());
    if (v.size() >= 2) format.left_indent = v[1];
    if (v.size() >= 4) format.right_indent = v[3];
  }
  if (flags & FLAG_TABS) {
    const std::string_view head = in.next();
    const unsigned tab_flags = Read_Flags(head);
    if (tab_flags & TABS_REGULAR_WIDTH) {
      const auto v = Read_Numbers(in.next());
      if (v.size() >= 2) format.tab_width = v[1];
    } else {
      const auto v = Read_Numbers(head);
      const int count = v.size() >= 2 ? Record_Int(v[1]) : 0;
      for (int i = 0; i < count && !in.at_end() && !Is_Item_Start(in.peek()); ++i) {
        const auto stop = Read_Numbers(in.next());
        if (stop.size() >= 2) format.tab_stops.push_back(stop[1]);
      }
    }
  }
  if (!in.at_end() && in.peek() == "-1") in.next();
  return format;
}

// The classes of a run's emphases, separated by blanks.
void Append_Span_Classes(std::string& out, const Text_Style& s) {
  bool first = true;
  const auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!first) out += ' ';
    out += name;
    first = false;
  };
  add(s.strong, "em-h");
  add(s.secondary, "em-s");
  add(s.title, "em-t");
  add(s.verdict, "em-b");
  add(s.mark, "mark");
  add(s.subscript, "sub");
  add(s.superscript, "sup");
}

// A run of text: bare, or in a span with its emphases and colour.
void Append_Run_Html(std::string& out, std::string_view bytes, const Text_Style& style) {
  const bool classes = style.strong || style.secondary || style.title || style.verdict || style.mark ||
                       style.subscript || style.superscript;
  if (!classes && !style.coloured) {
    Append_Html_Text(out, bytes);
    return;
  }
  out += "<span";
  if (classes) {
    out += " class=\"";
    Append_Span_Classes(out, style);
    out += '"';
  }
  if (style.coloured) {
    out += " style=\"color:rgb(";
    Append_Int(out, style.red);
    out += ',';
    Append_Int(out, style.green);
    out += ',';
    Append_Int(out, style.blue);
    out += ")\"";
  }
  out += '>';
  Append_Html_Text(out, bytes);
  out += "</span>";
}

void Append_Run_Html(std::string& out, const List_Run& run) { Append_Run_Html(out, run.bytes, run.style); }

// The visible text of runs in code page 850, a tab as a blank.
void Plain_Text_Of(const std::vector<List_Run>& runs, std::string& plain) {
  plain.clear();
  for (const List_Run& run : runs) {
    if (run.tab) plain += ' ';
    else plain.append(run.bytes);
  }
}

// Whether a cell's visible text is a number or "---".  The text may be
// code page 850 or UTF-8: a byte of either outside ASCII is no part of a
// number.
bool Is_Number_Text(std::string_view text) {
  if (text == "---") return true;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') digits = true;
    else if ((text[i] == '.' || text[i] == ',') && !point) point = true;
    else return false;
  }
  return digits;
}

// A part of a table's cell line as its writer laid it out, in fixed-width
// characters: an escape (no place of its own) or one character, a jump to
// a tab stop counting as a blank.  The part at byte i ends before end.
struct Line_Part {
  std::size_t end = 0;
  bool shown = false;  // takes a character's place
  bool blank = false;
};

Line_Part Part_At(std::string_view line, std::size_t i) {
  constexpr char ESCAPE = '\xCE';
  if (line[i] != ESCAPE) return {i + 1, true, line[i] == ' '};
  std::size_t end = std::min(line.size(), i + 2);
  if (end == i + 2 && line[i + 1] == '{') {
    const std::size_t close = line.find('}', i + 2);
    end = close == std::string_view::npos ? line.size() : close + 1;
  }
  const bool tab = end == i + 2 && line[i + 1] == 't';
  return {end, tab, tab};
}

// Which places of each cell line are blank, all lines in one array.
class Blank_Places {
 public:
  void Clear() {
    flags_.clear();
    starts_.assign(1, 0);
  }
  void Add_Line(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
      const Line_Part part = Part_At(line, i);
      if (part.shown) flags_.push_back(part.blank ? 1 : 0);
      i = part.end;
    }
    starts_.push_back(flags_.size());
  }
  std::size_t lines() const { return starts_.size() - 1; }
  std::size_t size(std::size_t line) const { return starts_[line + 1] - starts_[line]; }
  bool blank(std::size_t line, std::size_t place) const { return flags_[starts_[line] + place] != 0; }

 private:
  std::vector<unsigned char> flags_;
  std::vector<std::size_t> starts_ = {0};
};

// The places (character positions) at which the columns of a table begin,
// after the first: the writer pads every cell to its column, so a column
// ends where a run of places is blank in every line, as long as one line
// shows there two or more blanks between texts, or a line padded with
// blanks ends there (a single blank in every line belongs to a text such as
// "am Obergurt").  Cells are found this way and not line by line, so that
// a right-aligned number whose line begins with blanks stands in its own
// column, and a text that is followed by one blank only ("0.638* < 1") is
// split where the other lines split.
std::vector<std::size_t> Table_Column_Starts(const Blank_Places& rows) {
  std::size_t width = 0;
  for (std::size_t r = 0; r < rows.lines(); ++r) width = std::max(width, rows.size(r));
  const auto blank_at = [&rows](std::size_t r, std::size_t p) { return p >= rows.size(r) || rows.blank(r, p); };
  std::vector<bool> used(width, false);
  for (std::size_t r = 0; r < rows.lines(); ++r)
    for (std::size_t p = 0; p < rows.size(r); ++p)
      if (!rows.blank(r, p)) used[p] = true;
  std::vector<std::size_t> starts;
  bool text_before = false;
  for (std::size_t p = 0; p < width;) {
    if (used[p]) {
      text_before = true;
      ++p;
      continue;
    }
    std::size_t end = p;
    while (end < width && !used[end]) ++end;
    if (text_before && end < width) {
      // a separator when some line has text on both sides of a blank run
      // of two or more places around it
      for (std::size_t r = 0; r < rows.lines(); ++r) {
        const std::size_t size = rows.size(r);
        if (size == p && rows.blank(r, p - 1)) {
          starts.push_back(p);
          break;
        }
        std::size_t from = p, to = end;
        while (from > 0 && blank_at(r, from - 1)) --from;
        while (to < size && rows.blank(r, to)) ++to;
        if (from > 0 && to < size && to - from >= 2) {
          starts.push_back(p);
          break;
        }
      }
    }
    p = end;
  }
  return starts;
}

// The cells of a table, row by row, each row as many cells as the table has
// columns.
struct Table_Cells {
  std::size_t columns = 1;
  std::vector<std::string_view> cells;
};

// The cells of the cell lines (each without its leading blank): the
// stretches between the column starts, without the blanks around their
// text; escapes keep their place, so that a style set in one cell goes on
// into the next.  The cells point into bytes, which holds them one after
// the other.
void Split_Table_Cells(const std::vector<std::string_view>& lines, Blank_Places& blanks, std::string& bytes,
                       Table_Cells& table) {
  blanks.Clear();
  for (std::string_view line : lines) blanks.Add_Line(line);
  const std::vector<std::size_t> starts = Table_Column_Starts(blanks);
  const std::size_t columns = starts.size() + 1;
  constexpr std::size_t NONE = std::string_view::npos;
  // per column of a line: where its first text begins and its last text
  // ends; the blanks between them stay in the cell
  std::vector<std::size_t> first(columns), last(columns);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;  // of each cell in bytes
  ranges.reserve(lines.size() * columns);
  bytes.clear();
  for (std::string_view line : lines) {
    const auto each_part = [&](const auto& take) {
      std::size_t place = 0, column = 0;
      for (std::size_t i = 0; i < line.size();) {
        const Line_Part part = Part_At(line, i);
        if (part.shown) {
          while (column < starts.size() && place >= starts[column]) ++column;
          ++place;
        }
        take(i, part, column);
        i = part.end;
      }
    };
    std::fill(first.begin(), first.end(), NONE);
    std::fill(last.begin(), last.end(), 0);
    each_part([&](std::size_t i, const Line_Part& part, std::size_t column) {
      if (!part.shown || part.blank) return;
      if (first[column] == NONE) first[column] = i;
      last[column] = part.end;
    });
    const std::size_t row = ranges.size();
    ranges.resize(row + columns, {0, 0});
    each_part([&](std::size_t i, const Line_Part& part, std::size_t column) {
      if (part.blank && !(first[column] != NONE && i >= first[column] && i < last[column])) return;
      auto& range = ranges[row + column];
      if (range.second == range.first) range = {bytes.size(), bytes.size()};
      bytes.append(line.substr(i, part.end - i));
      range.second = bytes.size();
    });
  }
  table.columns = columns;
  table.cells.clear();
  for (const auto& [from, to] : ranges) table.cells.push_back(std::string_view(bytes).substr(from, to - from));
}

struct Toc_Entry {
  int depth;
  std::string text;  // UTF-8
  std::string id;
};

// Writes the page of a list: the body straight into one buffer as the
// list is read, the head with the title and the contents, which are known
// only at the list's end, put before it then.
class Html_Page {
 public:
  explicit Html_Page(const Page_Options& options, std::size_t list_size) : options_(options) {
    // the page of a long list is about two and a half times its size
    body_.reserve(list_size * 3 + 4096);
  }

  void Read(Line_Reader& in) {
    while (!in.at_end()) {
      const std::string_view line = in.next();
      if (line == "#SHOWPARA") Text_Block(in);
      else if (line == "#SHOWTABLE") Table(in);
      else if (line == "#SHOWGRAFIC") Graphic(in);
      else if (line == "#CONTENTS") Contents_Entry(in);
      else if (line.rfind("#OLI ", 0) == 0) Layout(std::string(line.substr(5)));
      // anything else between items belongs to nothing the page shows
    }
  }

  // The page; the body read goes into it (call once).
  std::string Page(std::string_view fallback_title) {
    const std::string title = contents_.empty() ? Escape_Html(std::string(fallback_title)) : Escape_Html(contents_.front());
    std::string head = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    head += title;
    head += "</title>\n<style>";
    head += Page_Style_Sheet();
    head += "</style>\n</head>\n<body>\n<script>";
    head += Page_Start_Script();
    head += "</script>\n<nav class=\"toc\">\n<h2>";
    head += title;
    head += "</h2>\n";
    Append_Toc(head);
    head += "</nav>\n<div class=\"sheets\" id=\"sheets\"></div>\n<main class=\"flow\" id=\"flow\" data-title=\"";
    head += title;
    head += "\" data-date=\"";
    head += Escape_Html(options_.run_date);
    head += "\" data-area-width=\"";
    Append_Number(head, SHEET_AREA_WIDTH_CM);
    head += "\" data-area-height=\"";
    Append_Number(head, SHEET_AREA_HEIGHT_CM);
    head += "\">\n";
    body_.insert(0, head);
    body_ += "</main>\n<script>";
    body_ += Page_Layout_Script();
    body_ += "</script>\n</body>\n</html>\n";
    return std::move(body_);
  }

 private:
  // A step of the list's y (oli_page_layout.h); a step down also stands as
  // a space where the page is shown without its layout script.
  void Y_Step(int mode, double cm) {
    if (!std::isfinite(cm) || (mode == RELATIVE_MOVE && cm == 0.0)) return;
    body_ += "<div class=\"op\" data-op=\"y\" data-mode=\"";
    Append_Int(body_, mode);
    body_ += "\" data-cm=\"";
    Append_Number(body_, cm);
    body_ += '"';
    if (mode == RELATIVE_MOVE && cm > 0) {
      body_ += " style=\"height:";
      Append_Number(body_, cm);
      body_ += "cm\"";
    }
    body_ += "></div>\n";
  }

  void Step(const char* op, const char* attribute, long long value) {
    body_ += "<div class=\"op\" data-op=\"";
    body_ += op;
    body_ += "\" ";
    body_ += attribute;
    body_ += "=\"";
    Append_Int(body_, value);
    body_ += "\"></div>\n";
  }

  // The opening tag of a block: its left and right edges from the margins
  // in force and the paragraph's indents, in cm, and further attributes.
  void Block_Start(std::string_view classes, double indent, double right_indent, std::string_view attributes = {}) {
    const std::string left = Number(left_margin_ + indent), right = Number(right_margin_ + right_indent);
    body_ += "<div class=\"block ";
    body_ += classes;
    body_ += "\" data-left=\"";
    body_ += left;
    body_ += "\" data-right=\"";
    body_ += right;
    body_ += '"';
    body_ += attributes;
    body_ += " style=\"margin-left:";
    body_ += left;
    body_ += "cm;margin-right:";
    body_ += right;
    body_ += "cm\">\n";
  }

  // The tab stops of a paragraph for the layout script, which sets the
  // columns of its lines (oli_page_layout.h).
  static std::string Tab_Attributes(const Paragraph_Format& format) {
    std::string attributes;
    if (format.tab_width > 0) {
      attributes = " data-tab-width=\"";
      Append_Number(attributes, format.tab_width);
      attributes += '"';
    } else if (!format.tab_stops.empty()) {
      attributes = " data-tabs=\"";
      for (std::size_t k = 0; k < format.tab_stops.size(); ++k) {
        if (k > 0) attributes += ' ';
        Append_Number(attributes, format.tab_stops[k]);
      }
      attributes += '"';
    }
    return attributes;
  }

  // A heading: a line of a level-1 heading's block, or a line whose text
  // is all strong emphasis or emphasis of a title ("╬HKranbahn",
  // "╬H╬@1.2. Material╬r", "╬_Nachweis").
  static bool Is_Heading(const std::vector<List_Run>& runs, int style) {
    if (style == 5) return true;
    bool text = false;
    for (const List_Run& run : runs) {
      if (run.tab || run.bytes.find_first_not_of(' ') == std::string_view::npos) continue;
      if (!run.style.strong && !run.style.title) return false;
      text = true;
    }
    return text;
  }

  // One list line of a text block.
  void Text_Line(std::string_view bytes, const Paragraph_Format& format, Text_Style& style) {
    Split_List_Runs(bytes, style, runs_);
    const bool has_tabs = !format.tab_stops.empty() || format.tab_width > 0;
    body_ += Is_Heading(runs_, format.style) ? "<div class=\"line heading\">" : "<div class=\"line\">";
    if (runs_.empty()) {
      body_ += "&nbsp;</div>\n";
      return;
    }
    if (!has_tabs) {
      for (const List_Run& run : runs_) {
        if (run.tab) body_ += "<span class=\"tab-gap\"></span>";
        else Append_Run_Html(body_, run);
      }
      body_ += "</div>\n";
      return;
    }
    // Segments between tabs; each but the last is as wide as the distance
    // to the next stop, so that the next segment begins at that stop (or
    // after a segment that is wider).  A stop beyond the right margin, or a
    // tab without a stop, is a gap of its own.
    const double room = SHEET_AREA_WIDTH_CM - left_margin_ - format.left_indent - right_margin_ - format.right_indent;
    const auto stop = [&](std::size_t k) -> double {  // position of tab stop k (1-based), cm; -1: none
      const double at = format.tab_width > 0 ? format.tab_width * static_cast<double>(k)
                        : k <= format.tab_stops.size() ? format.tab_stops[k - 1]
                                                        : -1.0;
      return at < room ? at : -1.0;
    };
    std::size_t segment = 0;
    std::size_t content = body_.size();  // where the segment's content begins; its opening tag goes before it
    std::string& tag = scratch_;
    const auto close_segment = [&](bool last) {
      double width = -1.0;
      if (!last) {
        const double begin = segment == 0 ? 0.0 : stop(segment);
        const double end = stop(segment + 1);
        if (end > begin && (segment == 0 || begin >= 0)) width = end - begin;
      }
      tag = "<span class=\"tab-cell\"";
      if (width > 0) {
        tag += " style=\"min-width:";
        Append_Number(tag, width);
        tag += "cm\"";
      }
      tag += '>';
      body_.insert(content, tag);
      body_ += "</span>";
      if (!last && width <= 0) body_ += "<span class=\"tab-gap\"></span>";
      content = body_.size();
      ++segment;
    };
    for (const List_Run& run : runs_) {
      if (run.tab) close_segment(false);
      else Append_Run_Html(body_, run);
    }
    close_segment(true);
    body_ += "</div>\n";
  }

  void Text_Block(Line_Reader& in) {
    for (;;) {
      const Paragraph_Format format = Read_Paragraph_Record(in);
      Y_Step(RELATIVE_MOVE, format.space);
      std::string classes = "para s";
      Append_Int(classes, format.style);
      Block_Start(classes, format.left_indent, format.right_indent, Tab_Attributes(format));
      // Each list line starts in regular text: a marker's emphasis ends with
      // its line.
      while (!in.at_end() && in.peek() != "#END_OF_TEXT" && !in.peek().empty() && in.peek()[0] == ' ') {
        Text_Style style;
        Text_Line(in.next().substr(1), format, style);
      }
      body_ += "</div>\n";
      if (in.at_end() || in.peek() != "#END_OF_TEXT") return;  // damaged: the rest is read as items
      in.next();
      const unsigned flags = Read_Flags(in.next());
      if (flags & END_FLAG_SPACE) {
        const auto v = Read_Numbers(in.next());
        if (v.size() >= 2) Y_Step(RELATIVE_MOVE, v[1]);
      }
      if (!(flags & END_FLAG_NEXT_RECORD)) {
        if (!in.at_end() && in.peek() == "-1") in.next();
        return;
      }
    }
  }

  void Table(Line_Reader& in) {
    const auto counts = Read_Numbers(in.next());
    long long captions = 0;
    for (std::size_t i = 0; i < counts.size() && i < 3; ++i) captions += std::max(0, Record_Int(counts[i]));
    Block_Start("table", 0, 0);
    for (long long i = 0; i < captions && !in.at_end() && in.peek() != "#END_OF_TEXT"; ++i) {
      const std::string_view line = in.next();
      Text_Style style;
      Split_List_Runs(line.empty() ? line : line.substr(1), style, runs_);
      body_ += "<div class=\"table-caption\">";
      for (const List_Run& run : runs_) {
        if (run.tab) body_ += ' ';
        else Append_Run_Html(body_, run);
      }
      body_ += "</div>\n";
    }
    std::vector<double> columns;
    bool one_cell = true;
    if (!in.at_end() && in.peek() != "#END_OF_TEXT") {
      const auto column_line = Read_Numbers(in.next());
      if (column_line.size() >= 5 && column_line[4] > 0) {
        one_cell = false;
        if (!in.at_end() && in.peek() != "#END_OF_TEXT") columns = Read_Numbers(in.next());
      }
    }
    lines_.clear();  // the cell lines without their leading blank
    while (!in.at_end() && in.peek() != "#END_OF_TEXT" && !Is_Item_Start(in.peek())) {
      const std::string_view line = in.next();
      lines_.push_back(line.empty() ? line : line.substr(1));
    }
    if (one_cell) {
      table_.columns = 1;
      table_.cells = lines_;
    } else {
      Split_Table_Cells(lines_, blanks_, cell_bytes_, table_);
    }
    const std::size_t width = table_.columns, rows = lines_.size();
    // A column with numbers stands right-aligned, its heads included.
    std::vector<int> numbers(width, 0);
    for (std::size_t row = 0; row < rows; ++row)
      for (std::size_t k = 0; k < width; ++k) {
        Text_Style style;
        Split_List_Runs(table_.cells[row * width + k], style, runs_);
        Plain_Text_Of(runs_, plain_);
        if (Is_Number_Text(plain_)) ++numbers[k];
      }
    if (!in.at_end() && in.peek() == "#END_OF_TEXT") in.next();
    if (rows > 0) {
      body_ += "<table class=\"oli-table\"";
      if (!columns.empty()) {
        body_ += " data-columns=\"";
        for (std::size_t k = 0; k < columns.size(); ++k) {
          if (k > 0) body_ += ' ';
          Append_Number(body_, columns[k]);
        }
        body_ += '"';
      }
      body_ += ">\n";
    }
    for (std::size_t row = 0; row < rows; ++row) {
      Text_Style style;
      body_ += "<tr>";
      for (std::size_t k = 0; k < width; ++k) {
        Split_List_Runs(table_.cells[row * width + k], style, runs_);
        // The star of a governing value ("0.638*") hangs beyond the number,
        // so that its digits stand under those of the other rows.
        List_Run star;
        Plain_Text_Of(runs_, plain_);
        if (numbers[k] > 0 && plain_.size() > 1 && plain_.back() == '*' &&
            Is_Number_Text(std::string_view(plain_).substr(0, plain_.size() - 1))) {
          for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
            if (!run->tab && !run->bytes.empty()) {
              star = {"*", run->style, false};
              star.style.mark = false;  // the frame of the governing value holds the number
              run->bytes.remove_suffix(1);
              break;
            }
        }
        body_ += numbers[k] > 0 ? "<td class=\"num\">" : "<td>";
        for (const List_Run& run : runs_) {
          if (run.tab) body_ += ' ';
          else Append_Run_Html(body_, run);
        }
        if (!star.bytes.empty()) {
          body_ += "<span class=\"hang\">";
          Append_Run_Html(body_, star);
          body_ += "</span>";
        }
        body_ += "</td>";
      }
      body_ += "</tr>\n";
    }
    if (rows > 0) body_ += "</table>\n";
    body_ += "</div>\n";
  }

  void Graphic(Line_Reader& in) {
    std::vector<std::string> lines;
    // two caption lines, "-1" and the window, then records up to "-1"
    for (int i = 0; i < 4 && !in.at_end() && !Is_Item_Start(in.peek()); ++i) lines.emplace_back(in.next());
    while (!in.at_end() && !Is_Item_Start(in.peek())) {
      const std::string line(in.next());
      const auto v = Read_Numbers(line);
      if (v.size() == 1 && v[0] == -1.0) break;
      lines.push_back(line);
    }
    Block_Start("graphic", 0, 0);
    body_ += Render_Graphic_Block(lines, options_.picture_directory);
    body_ += "</div>\n";
  }

  void Contents_Entry(Line_Reader& in) {
    if (in.at_end() || Is_Item_Start(in.peek())) return;
    const std::string_view line = in.next();
    const std::string text = Plain_List_Text(line.empty() ? line : line.substr(1));
    contents_.push_back(text);
    const std::string id = "contents-" + std::to_string(contents_.size());
    toc_.push_back({0, text, id});
    Anchor(id);
  }

  void Anchor(const std::string& id) {
    body_ += "<a class=\"anchor\" id=\"";
    body_ += id;
    body_ += "\"></a>\n";
  }

  void Layout(const std::string& command_line) {
    std::istringstream in(command_line);
    std::string command;
    in >> command;
    if (command == "setBookmark") {
      int code = -1;
      in >> code;
      const std::string text = Plain_List_Text(Quoted_Text(command_line));
      if (code == BOOKMARK_CLOSE_GROUP) {
        if (bookmark_depth_ > 0) --bookmark_depth_;
      } else if ((code == BOOKMARK_OPEN_GROUP || code == BOOKMARK_ENTRY) && !text.empty()) {
        const std::string id = "bookmark-" + std::to_string(toc_.size() + 1);
        toc_.push_back({1 + bookmark_depth_, text, id});
        Anchor(id);
        if (code == BOOKMARK_OPEN_GROUP) ++bookmark_depth_;
      }
    } else if (command == "setYPositionCM") {
      int mode = 0;
      double y = 0.0;
      in >> mode >> y;
      if (in) Y_Step(mode, y);
    } else if (command == "setMarginsCM") {
      int mode = 0;
      double left = 0.0, right = 0.0;
      in >> mode >> left >> right;
      if (in) left_margin_ = left, right_margin_ = right;
    } else if (command == "storeYPosition") {
      int slot = 0;
      in >> slot;
      if (in) Step("store", "data-slot", slot);
    } else if (command == "restoreYPosition") {
      int slot = 0;
      in >> slot;
      if (in) Step("restore", "data-slot", slot);
    } else if (command == "reserveSpaceCM") {
      double height = 0.0;
      in >> height;
      if (in && std::isfinite(height) && height > 0) {
        body_ += "<div class=\"op\" data-op=\"reserve\" data-cm=\"";
        Append_Number(body_, height);
        body_ += "\"></div>\n";
      }
    }
    // setFlags and unknown layout lines change nothing here
  }

  void Append_Toc(std::string& html) const {
    int depth = -1;
    for (const Toc_Entry& entry : toc_) {
      const int target = std::min(entry.depth, depth + 1);  // one level deeper at most
      if (target > depth) {
        for (; depth < target; ++depth) html += "<ul>\n";
      } else {
        html += "</li>\n";
        for (; depth > target; --depth) html += "</ul></li>\n";
      }
      html += "<li><a href=\"#";
      html += entry.id;
      html += "\">";
      html += Escape_Html(entry.text);
      html += "</a>";
    }
    if (depth >= 0) html += "</li>\n";
    for (; depth > 0; --depth) html += "</ul></li>\n";
    if (!toc_.empty()) html += "</ul>\n";
  }

  std::string body_;  // the page as far as it is written
  std::vector<std::string> contents_;
  std::vector<Toc_Entry> toc_;
  int bookmark_depth_ = 0;
  double left_margin_ = 0.0;
  double right_margin_ = 0.0;
  const Page_Options& options_;
  // kept from line to line and table to table, so that their room is
  // allocated once
  std::vector<List_Run> runs_;
  std::string plain_, scratch_, cell_bytes_;
  std::vector<std::string_view> lines_;
  Blank_Places blanks_;
  Table_Cells table_;
};

}  // namespace

std::string Render_List_As_Html(std::string_view list, std::string_view fallback_title, const Page_Options& options) {
  Line_Reader in(Split_Lines(list));
  Html_Page page(options, list.size());
  page.Read(in);
  return page.Page(fallback_title);
}

std::string Path_Beside_List(const std::string& list_path, const char* extension) {
  const std::size_t slash = list_path.find_last_of("/\\");
  const std::size_t dot = list_path.find_last_of('.');
  const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (has_extension ? list_path.substr(0, dot) : list_path) + extension;
}

std::string Page_Path_For_List(const std::string& list_path) { return Path_Beside_List(list_path, ".html"); }

std::string Describe_List_Damage(std::string_view list) {
  if (list.empty()) return "the list is empty";
  const std::vector<std::string_view> lines = Split_Lines(list);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  if (first == lines.size() || lines[first].rfind("#OLI ", 0) != 0)
    return "it does not begin with a layout line (\"#OLI ...\"): not an output list";
  // A graphic block holds two lines "-1": after its captions and at its end.
  enum class Open { none, text, table, graphic } open = Open::none;
  std::size_t opened = 0;
  int graphic_ends = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (open == Open::none) {
      if (line == "#SHOWPARA") open = Open::text;
      else if (line == "#SHOWTABLE") open = Open::table;
      else if (line == "#SHOWGRAFIC") open = Open::graphic;
      opened = i + 1;
      graphic_ends = 0;
    } else if (open == Open::graphic) {
      if ((line == "-1" || line == " -1") && ++graphic_ends == 2) open = Open::none;
    } else if (line == "#END_OF_TEXT") {
      open = Open::none;
    }
  }
  const char* const kinds[] = {"", "text block", "table", "graphic block"};
  if (open != Open::none)
    return std::string("it ends inside the ") + kinds[static_cast<int>(open)] + " that begins in line " +
           std::to_string(opened) + ": the list is cut short";
  if (list.back() != '\n') return "its last line has no line end: the list is cut short";
  return "";
}

namespace {

Before_Page_Rename before_page_rename;

// Whether the list that stands at list_path is the one read through the
// open descriptor: the same file, not written since.
bool Still_Stands(const std::string& list_path, const struct stat& read) {
  struct stat now {};
  return stat(list_path.c_str(), &now) == 0 && now.st_dev == read.st_dev && now.st_ino == read.st_ino &&
         now.st_size == read.st_size && now.st_mtim.tv_sec == read.st_mtim.tv_sec &&
         now.st_mtim.tv_nsec == read.st_mtim.tv_nsec;
}

// Renders again at most this often when the list is replaced while its page
// is rendered; each time another run has written the list meanwhile.
constexpr int MAX_RENDERS = 16;

}  // namespace

Before_Page_Rename Set_Before_Page_Rename(Before_Page_Rename seam) {
  Before_Page_Rename previous = std::move(before_page_rename);
  before_page_rename = std::move(seam);
  return previous;
}

int Render_List_File(const std::string& list_path, const std::string& html_path, std::string_view fallback_title,
                     std::string* error, std::string* warning) {
  const auto fail = [&](const std::string& what, const std::string& path) {
    if (error) *error = what + " " + path + ": " + std::strerror(errno);
    return 1;
  };
  if (warning) warning->clear();
  // The page must never take the list's place: the same file under another
  // spelling or through a link is refused as well.
  struct stat list_status {}, page_status {};
  if (stat(list_path.c_str(), &list_status) == 0 && stat(html_path.c_str(), &page_status) == 0 &&
      list_status.st_dev == page_status.st_dev && list_status.st_ino == page_status.st_ino) {
    if (error) *error = "the page " + html_path + " is the list " + list_path + " itself; the list is left as it is";
    return 1;
  }
  // Renames of the list and renders of its page, one run after the other.
  const List_Lock lock(list_path);
  for (int render = 0; render < MAX_RENDERS; ++render) {
    // Read through one descriptor, kept open until the page stands, so that
    // the list it was read from is known by its identity.
    std::FILE* in = regular_file::Open_Stream(list_path);
    if (!in) return fail(regular_file::Refused_As_Special(errno) ? "not a list file:" : "cannot read", list_path);
    std::string list;
    const bool read = regular_file::Read_Stream(in, &list) && fstat(fileno(in), &list_status) == 0;
    const auto close_list = [&in] { std::fclose(in); };
    if (!read) {
      const int saved = errno;
      close_list();
      errno = saved ? saved : EIO;
      return fail("cannot read", list_path);
    }

    if (warning) *warning = Describe_List_Damage(list);
    // The date of the run is the day the list was written; the pictures come
    // from the environment's font directory.
    Page_Options options;
    if (std::tm written{}; localtime_r(&list_status.st_mtime, &written)) {
      char date[32];
      if (std::strftime(date, sizeof date, "%d.%m.%Y", &written) > 0) options.run_date = date;
    }
    const char* fonts = std::getenv("FONT");
    options.picture_directory = fonts && *fonts ? fonts : EC3_DEFAULT_PICTURE_DIRECTORY;
    const std::string html = Render_List_As_Html(list, fallback_title, options);
    // Written under a temporary name of its own beside the page, so that two
    // runs showing the same list never write into one file, and renamed into
    // place only while the list it shows still stands.
    std::string failed;
    const temporary_file::Whole_File page = temporary_file::Replace_Whole(
        html_path, html,
        [&] {
          if (before_page_rename) before_page_rename(html_path);
          return Still_Stands(list_path, list_status);
        },
        &failed);
    if (page == temporary_file::Whole_File::failed) {
      const int saved = errno;
      close_list();
      errno = saved;
      return fail("cannot write", failed);
    }
    // Another run may have replaced the list even after the check (one that
    // does not take the lock): then the page is rendered from that list.
    const bool stands = Still_Stands(list_path, list_status);
    close_list();
    if (page == temporary_file::Whole_File::replaced && stands) return 0;
  }
  // The list kept changing: no page of another list is left beside it.
  std::remove(html_path.c_str());
  if (error) *error = "the list " + list_path + " was replaced each time its page was rendered; no page is left";
  return 1;
}

}  // namespace oli_viewer
