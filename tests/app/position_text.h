// The lines and values of a position file as a person counts them in the
// file: line n from 1, value k of a line from 1 (the values are separated
// by blanks, and the writer puts a blank before each).
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace app_test {

// The lines of a text without their ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Values_Of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> values;
  for (std::string value; in >> value;) values.push_back(value);
  return values;
}

// Line n of a text ("" when it has fewer lines).
inline std::string Line_Of(const std::string& text, int n) {
  const std::vector<std::string> lines = Lines_Of(text);
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : "";
}

// A number as the writer writes a "%lf" value: six decimals.
inline std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// The text with value k of line n replaced; the line is written again as
// the writer writes it, each value after a blank.
inline std::string With_Value(const std::string& text, int n, int k, const std::string& value) {
  std::vector<std::string> lines = Lines_Of(text);
  std::string changed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i) + 1 == n) {
      std::vector<std::string> values = Values_Of(lines[i]);
      if (k >= 1 && k <= static_cast<int>(values.size())) values[static_cast<std::size_t>(k - 1)] = value;
      lines[i].clear();
      for (const std::string& v : values) lines[i] += " " + v;
    }
    changed += lines[i] + "\n";
  }
  return changed;
}

// The text with the values of line n from value `first` on replaced by
// those given, in their order.
inline std::string With_Values(std::string text, int n, int first, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) text = With_Value(text, n, first + static_cast<int>(i), values[i]);
  return text;
}

// The position with the dimensions of its A or F rail as the rail tables
// give them for the rail's size (line 11: form, size index, foot width b_r;
// line 24: head width b_k and height h as its second and fourth values), as
// a file the program writes holds them: DIN 536-1 for the A rails A 45 ..
// A 150, DIN 536-2 for F 100 and F 120.  A rail of another form, or of a
// size the tables do not give, as it is.
inline std::string With_Rail_Table_Dimensions(const std::string& position) {
  struct Row {
    const char *b_k, *b_r, *h;
  };
  static const Row A[] = {{"45.000000", "125.000000", "55.000000"},   {"55.000000", "150.000000", "65.000000"},
                          {"65.000000", "175.000000", "75.000000"},   {"75.000000", "200.000000", "85.000000"},
                          {"100.000000", "200.000000", "95.000000"},  {"120.000000", "220.000000", "105.000000"},
                          {"150.000000", "220.000000", "150.000000"}};
  static const Row F[] = {{"100.000000", "100.000000", "80.000000"}, {"120.000000", "120.000000", "80.000000"}};
  constexpr int RAIL_LINE = 11, HEAD_LINE = 24;
  const std::vector<std::string> rail = Values_Of(Line_Of(position, RAIL_LINE));
  if (rail.size() < 3) return position;
  const int form = std::stoi(rail[0]), size = std::stoi(rail[1]);
  const Row* row = form == 1 && size >= 0 && size < 7 ? &A[size] : form == 2 && size >= 0 && size < 2 ? &F[size] : nullptr;
  if (!row) return position;
  const std::string with_foot = With_Value(position, RAIL_LINE, 3, row->b_r);
  return With_Value(With_Value(with_foot, HEAD_LINE, 2, row->b_k), HEAD_LINE, 4, row->h);
}

}  // namespace app_test
