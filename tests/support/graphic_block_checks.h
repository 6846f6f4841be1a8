// Checks of what the sketches write into a list and into the sketch file:
// every record of a graphic block in the form docs/list-format.md gives it,
// the graphic state (" 30"/" 31") and the colour (" 52"/" 53") saved and
// restored in pairs that never go below zero, and a sketch file that holds
// the same lines and texts as the graphic block it mirrors.  A broken rule
// is a test failure that names the block and the line.
//
// Header only, for the tests of folders that draw sketches.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// One graphic block of a list.
struct Graphic_Block {
  double window[4] = {};             // x1 x2 y1 y2 of the window line, cm
  std::vector<std::string> records;  // the drawing records, without the end record
};

namespace graphic_checks {

// A cursor over one record line that takes the line's parts in order.
class Record_Cursor {
 public:
  explicit Record_Cursor(const std::string& line) : line_(line) {}

  bool literal(const char* text) {
    const std::string t(text);
    if (line_.compare(at_, t.size(), t) != 0) return false;
    at_ += t.size();
    return true;
  }
  // A number as "%lf" writes it: optional minus, digits, a point, six digits.
  bool fixed(double* value = nullptr) {
    const std::size_t sign = skip_minus(at_), point = skip_digits(sign);
    if (point == sign || point >= line_.size() || line_[point] != '.' || skip_digits(point + 1) != point + 7)
      return false;
    if (value) *value = std::strtod(line_.c_str() + at_, nullptr);
    at_ = point + 7;
    return true;
  }
  // An integer as "%d" writes it.
  bool integer(int* value = nullptr) {
    const std::size_t sign = skip_minus(at_), end = skip_digits(sign);
    if (end == sign || end - sign > 9) return false;
    if (value) *value = std::atoi(line_.c_str() + at_);
    at_ = end;
    return true;
  }
  // A plain decimal length of a dash record ("0.03").
  bool decimal() {
    std::size_t i = at_;
    const std::size_t digits = i;
    while (i < line_.size() && (std::isdigit(static_cast<unsigned char>(line_[i])) || line_[i] == '.')) ++i;
    if (i == digits) return false;
    at_ = i;
    return true;
  }
  // A text between the bytes 0xAE and 0xAF with neither of them inside.
  bool text() {
    if (at_ >= line_.size() || line_[at_] != '\xAE') return false;
    const std::size_t close = line_.find('\xAF', at_ + 1);
    if (close == std::string::npos || line_.find('\xAE', at_ + 1) < close) return false;
    at_ = close + 1;
    return true;
  }
  bool end() const { return at_ == line_.size(); }

 private:
  std::size_t skip_minus(std::size_t i) const { return i < line_.size() && line_[i] == '-' ? i + 1 : i; }
  std::size_t skip_digits(std::size_t i) const {
    while (i < line_.size() && std::isdigit(static_cast<unsigned char>(line_[i]))) ++i;
    return i;
  }

  const std::string& line_;
  std::size_t at_ = 0;
};

// n values "%lf", each after one blank.
inline bool Fixed_Values(Record_Cursor& c, int n, double* values = nullptr) {
  for (int i = 0; i < n; ++i)
    if (!c.literal(" ") || !c.fixed(values ? values + i : nullptr)) return false;
  return true;
}

inline bool Is_Anchor_Code(int code) {
  for (int h : {1, 2, 4})
    for (int v : {0, 8, 24})
      if (code == 200 + h + v) return true;
  return false;
}

// Whether the line is a drawing record as docs/list-format.md gives it; its
// kind into *kind (50 and 27 for the records without a leading blank).
inline bool Parse_Record(const std::string& line, int* kind) {
  Record_Cursor c(line);
  if (c.literal("50 ")) {
    *kind = 50;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
      if ((i > 0 && !c.literal(" ")) || !c.integer(&rgb[i]) || rgb[i] < 0 || rgb[i] > 255) return false;
    }
    return c.end();
  }
  if (c.literal("27 0 ")) {
    *kind = 27;
    return c.fixed() && c.literal(" ") && !c.end();
  }
  if (!c.literal(" ") || !c.integer(kind)) return false;
  double v[4];
  int n = 0, code = 0;
  switch (*kind) {
    case 1:
      return c.literal(" ") && Fixed_Values(c, 4) && c.end();
    case 3:
      return Fixed_Values(c, 2) && c.literal(" ") && c.text() && c.end();
    case 4:
    case 7:
    case 8:
      return c.literal(" ") && c.integer() && c.end();
    case 9:
    case 10:
      return Fixed_Values(c, 4, v) && v[0] == v[2] && v[1] == v[3] && c.literal(" ") && c.integer(&code) &&
             (*kind == 9 ? Is_Anchor_Code(code) : code == 210) && c.literal(" ") && c.text() && c.end();
    case 13:
      return Fixed_Values(c, 1) && c.end();
    case 14:
      return Fixed_Values(c, 1) && c.literal(" 0") && c.end();
    case 18:
      if (!c.literal(" ") || !c.integer(&n) || n < 1 || !Fixed_Values(c, 2 * n)) return false;
      c.literal(" ");  // polygons end in a blank, discs and rings do not
      return c.end();
    case 20:
      return c.literal("  ") && c.integer() && c.end();
    case 24:
      return c.literal(" ") && Fixed_Values(c, 4) && c.end();
    case 30:
    case 31:
    case 52:
    case 53:
      return c.end();
    case 38:
      if (!c.literal(" ") || !c.integer(&n) || n < 0) return false;
      if (n == 0) return c.literal("   0") && c.end();
      for (int i = 0; i < n; ++i)
        if (!c.literal(" ") || !c.decimal()) return false;
      return c.literal(" 0") && c.end();
    default:
      return false;
  }
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool Is_Caption_Line(const std::string& line) {
  const std::size_t start = !line.empty() && line[0] == ' ' ? 1 : 0;
  if (line.size() < start + 5) return false;
  for (int i = 0; i < 3; ++i) {
    const char flag = line[start + 2 * i];
    if (flag != '0' && flag != '1') return false;
    if (i < 2 && line[start + 2 * i + 1] != ' ') return false;
  }
  return line.size() == start + 5 || line[start + 5] == ' ';
}

}  // namespace graphic_checks

// Every graphic block of the list text, checked: the head (#SHOWGRAFIC, two
// caption lines, -1, the window of four "%lf" values), every drawing record,
// the pairs of saves and restores, and the end record.
inline std::vector<Graphic_Block> Check_Graphic_Blocks(const std::string& list) {
  using namespace graphic_checks;
  std::vector<Graphic_Block> blocks;
  const std::vector<std::string> lines = Lines_Of(list);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "#SHOWGRAFIC") continue;
    const std::string where = "graphic block " + std::to_string(blocks.size() + 1) + ", line ";
    Graphic_Block block;
    if (i + 4 >= lines.size()) {
      ADD_FAILURE() << where << i + 1 << ": the head is cut short";
      break;
    }
    EXPECT_TRUE(Is_Caption_Line(lines[i + 1]) && Is_Caption_Line(lines[i + 2]))
        << where << i + 2 << ": caption lines \"" << lines[i + 1] << "\", \"" << lines[i + 2] << "\"";
    EXPECT_EQ(lines[i + 3], "-1") << where << i + 4;
    Record_Cursor window(lines[i + 4]);
    EXPECT_TRUE(window.fixed(&block.window[0]) && Fixed_Values(window, 3, block.window + 1) && window.end())
        << where << i + 5 << ": window \"" << lines[i + 4] << "\"";
    int states = 0, colours = 0;
    bool ended = false;
    for (i += 5; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line == " -1" || line == "-1") {
        ended = true;
        break;
      }
      int kind = 0;
      if (!Parse_Record(line, &kind)) {
        ADD_FAILURE() << where << i + 1 << ": no record \"" << line << "\"";
        continue;
      }
      block.records.push_back(line);
      int& depth = kind == 30 || kind == 31 ? states : colours;
      if (kind == 30 || kind == 52) ++depth;
      if (kind == 31 || kind == 53) {
        EXPECT_GT(depth, 0) << where << i + 1 << ": a restore without its save";
        --depth;
      }
    }
    EXPECT_TRUE(ended) << where << i << ": no end record";
    EXPECT_EQ(states, 0) << "graphic block " << blocks.size() + 1 << ": graphic-state saves left open";
    EXPECT_EQ(colours, 0) << "graphic block " << blocks.size() + 1 << ": colour saves left open";
    blocks.push_back(block);
  }
  return blocks;
}

// Coordinates of the sketch file against the list: the list's value (half
// a unit of its sixth decimal, cm) divided by the scale, the window's two y
// values the same, and the sketch file's own sixth decimal (mm).
inline double Sketch_Mirror_Tolerance(double scale) { return 2e-6 / scale + 1e-6; }

// The sketch file written for the whole of the block, which was opened
// without rotation at the scale (list cm per model mm): one "-line" entity
// per " 1" record, in the same order, at x / scale and, when the window's y
// runs downward (its y1 >= y2), at (window y1 + y2 - y) / scale, else
// y / scale; one "-text" entity per " 3", " 9" and " 10" record; "*EOI" the
// last line that is not empty.
inline void Check_Sketch_File_Mirrors(const Graphic_Block& block, const std::string& sketch_file, double scale) {
  using namespace graphic_checks;
  std::vector<std::array<double, 4>> list_lines;
  std::size_t list_texts = 0;
  for (const std::string& record : block.records) {
    if (record.rfind(" 1  ", 0) == 0) {
      std::istringstream in(record.substr(4));
      std::array<double, 4> v{};
      in >> v[0] >> v[1] >> v[2] >> v[3];
      list_lines.push_back(v);
    } else if (record.rfind(" 3 ", 0) == 0 || record.rfind(" 9 ", 0) == 0 || record.rfind(" 10 ", 0) == 0) {
      ++list_texts;
    }
  }
  const std::vector<std::string> lines = Lines_Of(sketch_file);
  std::vector<std::array<double, 4>> sketch_lines;
  std::size_t sketch_texts = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("-text ", 0) == 0) ++sketch_texts;
    if (lines[i].rfind("-line @", 0) != 0) continue;
    std::array<double, 4> v{};
    const std::size_t open = lines[i].find(" ( @");
    const bool read = open != std::string::npos && i + 1 < lines.size() &&
                      std::sscanf(lines[i].c_str() + open, " ( @%*d %lf %lf )", &v[0], &v[1]) == 2 &&
                      std::sscanf(lines[i + 1].c_str(), "-point @%*d %lf %lf", &v[2], &v[3]) == 2;
    EXPECT_TRUE(read) << "sketch file line " << i + 1 << ": \"" << lines[i] << "\"";
    sketch_lines.push_back(v);
  }
  std::size_t last = lines.size();
  while (last > 0 && lines[last - 1].empty()) --last;
  EXPECT_TRUE(last > 0 && lines[last - 1] == "*EOI") << "the sketch file does not end in *EOI";
  EXPECT_EQ(sketch_texts, list_texts) << "texts of the sketch file and of the graphic block";
  ASSERT_EQ(sketch_lines.size(), list_lines.size()) << "lines of the sketch file and of the graphic block";

  const bool downward = block.window[2] >= block.window[3];
  const double y_sum = (block.window[2] + block.window[3]) / scale;
  const double tolerance = Sketch_Mirror_Tolerance(scale);
  for (std::size_t k = 0; k < list_lines.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k + 1));
    for (int p = 0; p < 4; p += 2) {
      const double x = list_lines[k][p] / scale, y = list_lines[k][p + 1] / scale;
      EXPECT_NEAR(sketch_lines[k][p], x, tolerance);
      EXPECT_NEAR(sketch_lines[k][p + 1], downward ? y_sum - y : y, tolerance);
    }
  }
}

}  // namespace test_support
