// The lines and values of a position file as a person counts them in the
// file: line n from 1, value k of a line from 1 (the values are separated
// by blanks, and the writer puts a blank before each).
#pragma once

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

}  // namespace app_test
