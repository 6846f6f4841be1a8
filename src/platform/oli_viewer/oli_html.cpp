#include "platform/oli_viewer/oli_html.h"

#include <unistd.h>

#include <algorithm>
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

std::string Number(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s(text);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Lines of the list without their line ends (a carriage return before the
// line feed is dropped too).
std::vector<std::string> Split_Lines(std::string_view list) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string line(list.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

class Line_Reader {
 public:
  explicit Line_Reader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool at_end() const { return position_ >= lines_.size(); }
  const std::string& peek() const { return lines_[position_]; }
  std::string next() { return at_end() ? std::string() : lines_[position_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t position_ = 0;
};

bool Is_Item_Start(const std::string& line) { return !line.empty() && line[0] == '#'; }

unsigned Read_Flags(const std::string& line) { return static_cast<unsigned>(std::strtoul(line.c_str(), nullptr, 0)); }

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
  format.style = Record_Int(std::strtod(in.next().c_str(), nullptr));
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
    const std::string head = in.next();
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

std::string Span_Classes(const Text_Style& s) {
  std::string classes;
  const auto add = [&](bool on, const char* name) {
    if (on) classes += (classes.empty() ? "" : " ") + std::string(name);
  };
  add(s.strong, "em-h");
  add(s.secondary, "em-s");
  add(s.title, "em-t");
  add(s.verdict, "em-b");
  add(s.mark, "mark");
  add(s.subscript, "sub");
  add(s.superscript, "sup");
  return classes;
}

std::string Run_Html(const Text_Run& run) {
  const std::string classes = Span_Classes(run.style);
  std::string attributes;
  if (!classes.empty()) attributes += " class=\"" + classes + "\"";
  if (run.style.coloured)
    attributes += " style=\"color:rgb(" + std::to_string(run.style.red) + "," + std::to_string(run.style.green) + "," +
                  std::to_string(run.style.blue) + ")\"";
  const std::string text = Escape_Html(run.text);
  return attributes.empty() ? text : "<span" + attributes + ">" + text + "</span>";
}

bool Is_Number_Text(const std::string& text) {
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

// A table's cell line as its writer laid it out, in fixed-width
// characters: each part an escape (no place of its own) or one character,
// a jump to a tab stop counting as a blank.
struct Line_Part {
  std::string_view bytes;
  bool shown = false;  // takes a character's place
  bool blank = false;
};

std::vector<Line_Part> Line_Parts(std::string_view line) {
  constexpr char ESCAPE = '\xCE';
  std::vector<Line_Part> parts;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] != ESCAPE) {
      parts.push_back({line.substr(i, 1), true, line[i] == ' '});
      ++i;
      continue;
    }
    std::size_t end = std::min(line.size(), i + 2);
    if (end == i + 2 && line[i + 1] == '{') {
      const std::size_t close = line.find('}', i + 2);
      end = close == std::string_view::npos ? line.size() : close + 1;
    }
    const bool tab = end == i + 2 && line[i + 1] == 't';
    parts.push_back({line.substr(i, end - i), tab, tab});
    i = end;
  }
  return parts;
}

// The places (character positions) at which the columns of a table begin,
// after the first: the writer pads every cell to its column, so a column
// ends where a run of places is blank in every line, as long as one line
// shows there two or more blanks between texts, or a line padded with
// blanks ends there (a single blank in every line belongs to a text such as
// "am Obergurt").  Cells are found this way and not line by line, so that
// a right-aligned number whose line begins with blanks stands in its own
// column, and a text that is followed by one blank only ("0.638* < 1") is
// split where the other lines split.
std::vector<std::size_t> Table_Column_Starts(const std::vector<std::vector<bool>>& blank_rows) {
  std::size_t width = 0;
  for (const auto& row : blank_rows) width = std::max(width, row.size());
  const auto blank_at = [](const std::vector<bool>& row, std::size_t p) { return p >= row.size() || row[p]; };
  std::vector<bool> used(width, false);
  for (const auto& row : blank_rows)
    for (std::size_t p = 0; p < row.size(); ++p)
      if (!row[p]) used[p] = true;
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
      for (const auto& row : blank_rows) {
        if (row.size() == p && row[p - 1]) {
          starts.push_back(p);
          break;
        }
        std::size_t from = p, to = end;
        while (from > 0 && blank_at(row, from - 1)) --from;
        while (to < row.size() && row[to]) ++to;
        if (from > 0 && to < row.size() && to - from >= 2) {
          starts.push_back(p);
          break;
        }
      }
    }
    p = end;
  }
  return starts;
}

// The cells of the cell lines (each without its leading blank): the
// stretches between the column starts, without the blanks around their
// text; escapes keep their place, so that a style set in one cell goes on
// into the next.
std::vector<std::vector<std::string>> Split_Table_Cells(const std::vector<std::string>& lines) {
  std::vector<std::vector<Line_Part>> parts;
  std::vector<std::vector<bool>> blank_rows;
  for (const std::string& line : lines) {
    parts.push_back(Line_Parts(line));
    std::vector<bool> blanks;
    for (const Line_Part& part : parts.back())
      if (part.shown) blanks.push_back(part.blank);
    blank_rows.push_back(std::move(blanks));
  }
  const std::vector<std::size_t> starts = Table_Column_Starts(blank_rows);
  std::vector<std::vector<std::string>> rows;
  for (const auto& line : parts) {
    std::vector<std::vector<Line_Part>> columns(starts.size() + 1);
    std::size_t place = 0, column = 0;
    for (const Line_Part& part : line) {
      if (part.shown) {
        while (column < starts.size() && place >= starts[column]) ++column;
        ++place;
      }
      columns[column].push_back(part);
    }
    std::vector<std::string> cells;
    for (const auto& cell : columns) {
      const auto is_text = [](const Line_Part& part) { return part.shown && !part.blank; };
      const auto first = std::find_if(cell.begin(), cell.end(), is_text);
      const auto last = std::find_if(cell.rbegin(), cell.rend(), is_text).base();
      std::string text;
      for (auto it = cell.begin(); it != cell.end(); ++it)
        if (!it->blank || (it >= first && it < last)) text.append(it->bytes);
      cells.push_back(std::move(text));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

struct Toc_Entry {
  int depth;
  std::string text;  // UTF-8
  std::string id;
};

class Html_Page {
 public:
  explicit Html_Page(const Page_Options& options) : options_(options) {}

  void Read(Line_Reader& in) {
    while (!in.at_end()) {
      const std::string line = in.next();
      if (line == "#SHOWPARA") Text_Block(in);
      else if (line == "#SHOWTABLE") Table(in);
      else if (line == "#SHOWGRAFIC") Graphic(in);
      else if (line == "#CONTENTS") Contents_Entry(in);
      else if (line.rfind("#OLI ", 0) == 0) Layout(line.substr(5));
      // anything else between items belongs to nothing the page shows
    }
  }

  std::string Page(std::string_view fallback_title) const {
    const std::string title = contents_.empty() ? Escape_Html(std::string(fallback_title)) : Escape_Html(contents_.front());
    std::string html = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<style>" + Page_Style_Sheet() + "</style>\n</head>\n<body>\n<script>" + Page_Start_Script() + "</script>\n";
    html += "<nav class=\"toc\">\n<h2>" + title + "</h2>\n" + Toc_Html() + "</nav>\n";
    html += "<div class=\"sheets\" id=\"sheets\"></div>\n";
    html += "<main class=\"flow\" id=\"flow\" data-title=\"" + title + "\" data-date=\"" +
            Escape_Html(options_.run_date) + "\" data-area-width=\"" + Number(SHEET_AREA_WIDTH_CM) +
            "\" data-area-height=\"" + Number(SHEET_AREA_HEIGHT_CM) + "\">\n" + body_ + "</main>\n";
    html += "<script>" + std::string(Page_Layout_Script()) + "</script>\n</body>\n</html>\n";
    return html;
  }

 private:
  // A step of the list's y (oli_page_layout.h); a step down also stands as
  // a space where the page is shown without its layout script.
  void Y_Step(int mode, double cm) {
    if (!std::isfinite(cm) || (mode == RELATIVE_MOVE && cm == 0.0)) return;
    body_ += "<div class=\"op\" data-op=\"y\" data-mode=\"" + std::to_string(mode) + "\" data-cm=\"" + Number(cm) + "\"" +
             (mode == RELATIVE_MOVE && cm > 0 ? " style=\"height:" + Number(cm) + "cm\"" : std::string()) + "></div>\n";
  }

  void Step(const char* op, const std::string& attribute) {
    body_ += "<div class=\"op\" data-op=\"" + std::string(op) + "\" " + attribute + "></div>\n";
  }

  // The opening tag of a block: its left and right edges from the margins
  // in force and the paragraph's indents, in cm, and further attributes.
  std::string Block_Start(const std::string& classes, double indent, double right_indent,
                          const std::string& attributes = "") const {
    const std::string left = Number(left_margin_ + indent), right = Number(right_margin_ + right_indent);
    return "<div class=\"block " + classes + "\" data-left=\"" + left + "\" data-right=\"" + right + "\"" +
           attributes + " style=\"margin-left:" + left + "cm;margin-right:" + right + "cm\">\n";
  }

  // The tab stops of a paragraph for the layout script, which sets the
  // columns of its lines (oli_page_layout.h).
  static std::string Tab_Attributes(const Paragraph_Format& format) {
    if (format.tab_width > 0) return " data-tab-width=\"" + Number(format.tab_width) + "\"";
    if (format.tab_stops.empty()) return "";
    std::string stops;
    for (double at : format.tab_stops) stops += (stops.empty() ? "" : " ") + Number(at);
    return " data-tabs=\"" + stops + "\"";
  }

  // A heading: a line of a level-1 heading's block, or a line whose text
  // is all strong emphasis or emphasis of a title ("╬HKranbahn",
  // "╬H╬@1.2. Material╬r", "╬_Nachweis").
  static bool Is_Heading(const std::vector<Text_Run>& runs, int style) {
    if (style == 5) return true;
    bool text = false;
    for (const Text_Run& run : runs) {
      if (run.tab || run.text.find_first_not_of(' ') == std::string::npos) continue;
      if (!run.style.strong && !run.style.title) return false;
      text = true;
    }
    return text;
  }

  // One list line of a text block.
  std::string Text_Line(const std::string& bytes, const Paragraph_Format& format, Text_Style& style) const {
    const std::vector<Text_Run> runs = Split_List_Text(bytes, style);
    const bool has_tabs = !format.tab_stops.empty() || format.tab_width > 0;
    std::string html = Is_Heading(runs, format.style) ? "<div class=\"line heading\">" : "<div class=\"line\">";
    if (runs.empty()) return html + "&nbsp;</div>\n";
    if (!has_tabs) {
      for (const Text_Run& run : runs) html += run.tab ? "<span class=\"tab-gap\"></span>" : Run_Html(run);
      return html + "</div>\n";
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
    std::string content;
    const auto close_segment = [&](bool last) {
      double width = -1.0;
      if (!last) {
        const double begin = segment == 0 ? 0.0 : stop(segment);
        const double end = stop(segment + 1);
        if (end > begin && (segment == 0 || begin >= 0)) width = end - begin;
      }
      html += "<span class=\"tab-cell\"" + (width > 0 ? " style=\"min-width:" + Number(width) + "cm\"" : std::string()) +
              ">" + content + "</span>";
      if (!last && width <= 0) html += "<span class=\"tab-gap\"></span>";
      content.clear();
      ++segment;
    };
    for (const Text_Run& run : runs) {
      if (run.tab) close_segment(false);
      else content += Run_Html(run);
    }
    close_segment(true);
    return html + "</div>\n";
  }

  void Text_Block(Line_Reader& in) {
    for (;;) {
      const Paragraph_Format format = Read_Paragraph_Record(in);
      Y_Step(RELATIVE_MOVE, format.space);
      body_ += Block_Start("para s" + std::to_string(format.style), format.left_indent, format.right_indent,
                           Tab_Attributes(format));
      // Each list line starts in regular text: a marker's emphasis ends with
      // its line.
      while (!in.at_end() && in.peek() != "#END_OF_TEXT" && !in.peek().empty() && in.peek()[0] == ' ') {
        Text_Style style;
        body_ += Text_Line(in.next().substr(1), format, style);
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
    body_ += Block_Start("table", 0, 0);
    for (long long i = 0; i < captions && !in.at_end() && in.peek() != "#END_OF_TEXT"; ++i) {
      std::string line = in.next();
      Text_Style style;
      std::string html;
      for (const Text_Run& run : Split_List_Text(line.empty() ? line : line.substr(1), style))
        html += run.tab ? " " : Run_Html(run);
      body_ += "<div class=\"table-caption\">" + html + "</div>\n";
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
    std::vector<std::string> lines;  // the cell lines without their leading blank
    while (!in.at_end() && in.peek() != "#END_OF_TEXT" && !Is_Item_Start(in.peek())) {
      const std::string line = in.next();
      lines.push_back(line.empty() ? line : line.substr(1));
    }
    std::vector<std::vector<std::string>> cell_rows;
    if (one_cell)
      for (const std::string& line : lines) cell_rows.push_back({line});
    else
      cell_rows = Split_Table_Cells(lines);
    // A column with numbers stands right-aligned, its heads included.
    std::vector<int> numbers;
    for (const auto& cells : cell_rows)
      for (std::size_t k = 0; k < cells.size(); ++k) {
        if (numbers.size() <= k) numbers.resize(k + 1);
        if (Is_Number_Text(Plain_List_Text(cells[k]))) ++numbers[k];
      }
    std::string rows;
    for (const auto& cells : cell_rows) {
      Text_Style style;
      rows += "<tr>";
      for (std::size_t k = 0; k < cells.size(); ++k) {
        std::vector<Text_Run> runs = Split_List_Text(cells[k], style);
        // The star of a governing value ("0.638*") hangs beyond the number,
        // so that its digits stand under those of the other rows.
        Text_Run star;
        const std::string plain = Plain_List_Text(cells[k]);
        if (numbers[k] > 0 && plain.size() > 1 && plain.back() == '*' &&
            Is_Number_Text(plain.substr(0, plain.size() - 1))) {
          for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            if (!run->tab && !run->text.empty()) {
              star = {"*", run->style, false};
              star.style.mark = false;  // the frame of the governing value holds the number
              run->text.pop_back();
              break;
            }
        }
        std::string html;
        for (const Text_Run& run : runs) html += run.tab ? " " : Run_Html(run);
        if (!star.text.empty()) html += "<span class=\"hang\">" + Run_Html(star) + "</span>";
        rows += numbers[k] > 0 ? "<td class=\"num\">" : "<td>";
        rows += html + "</td>";
      }
      rows += "</tr>\n";
    }
    if (!in.at_end() && in.peek() == "#END_OF_TEXT") in.next();
    if (!rows.empty()) {
      std::string positions;
      for (double c : columns) positions += (positions.empty() ? "" : " ") + Number(c);
      body_ += "<table class=\"oli-table\"" + (positions.empty() ? std::string() : " data-columns=\"" + positions + "\"") +
               ">\n" + rows + "</table>\n";
    }
    body_ += "</div>\n";
  }

  void Graphic(Line_Reader& in) {
    std::vector<std::string> lines;
    // two caption lines, "-1" and the window, then records up to "-1"
    for (int i = 0; i < 4 && !in.at_end() && !Is_Item_Start(in.peek()); ++i) lines.push_back(in.next());
    while (!in.at_end() && !Is_Item_Start(in.peek())) {
      const std::string line = in.next();
      const auto v = Read_Numbers(line);
      if (v.size() == 1 && v[0] == -1.0) break;
      lines.push_back(line);
    }
    body_ += Block_Start("graphic", 0, 0) + Render_Graphic_Block(lines, options_.picture_directory) + "</div>\n";
  }

  void Contents_Entry(Line_Reader& in) {
    if (in.at_end() || Is_Item_Start(in.peek())) return;
    const std::string line = in.next();
    const std::string text = Plain_List_Text(line.empty() ? line : line.substr(1));
    contents_.push_back(text);
    const std::string id = "contents-" + std::to_string(contents_.size());
    toc_.push_back({0, text, id});
    body_ += "<a class=\"anchor\" id=\"" + id + "\"></a>\n";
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
        body_ += "<a class=\"anchor\" id=\"" + id + "\"></a>\n";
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
      if (in) Step("store", "data-slot=\"" + std::to_string(slot) + "\"");
    } else if (command == "restoreYPosition") {
      int slot = 0;
      in >> slot;
      if (in) Step("restore", "data-slot=\"" + std::to_string(slot) + "\"");
    } else if (command == "reserveSpaceCM") {
      double height = 0.0;
      in >> height;
      if (in && std::isfinite(height) && height > 0) Step("reserve", "data-cm=\"" + Number(height) + "\"");
    }
    // setFlags and unknown layout lines change nothing here
  }

  std::string Toc_Html() const {
    std::string html;
    int depth = -1;
    for (const Toc_Entry& entry : toc_) {
      const int target = std::min(entry.depth, depth + 1);  // one level deeper at most
      if (target > depth) {
        for (; depth < target; ++depth) html += "<ul>\n";
      } else {
        html += "</li>\n";
        for (; depth > target; --depth) html += "</ul></li>\n";
      }
      html += "<li><a href=\"#" + entry.id + "\">" + Escape_Html(entry.text) + "</a>";
    }
    if (depth >= 0) html += "</li>\n";
    for (; depth > 0; --depth) html += "</ul></li>\n";
    if (!toc_.empty()) html += "</ul>\n";
    return html;
  }

  std::string body_;
  std::vector<std::string> contents_;
  std::vector<Toc_Entry> toc_;
  int bookmark_depth_ = 0;
  double left_margin_ = 0.0;
  double right_margin_ = 0.0;
  const Page_Options& options_;
};

}  // namespace

std::string Render_List_As_Html(std::string_view list, std::string_view fallback_title, const Page_Options& options) {
  Line_Reader in(Split_Lines(list));
  Html_Page page(options);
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
  const std::vector<std::string> lines = Split_Lines(list);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  if (first == lines.size() || lines[first].rfind("#OLI ", 0) != 0)
    return "it does not begin with a layout line (\"#OLI ...\"): not an output list";
  // A graphic block holds two lines "-1": after its captions and at its end.
  enum class Open { none, text, table, graphic } open = Open::none;
  std::size_t opened = 0;
  int graphic_ends = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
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
