#include "support/list_line_scan.h"

#include <cstddef>

namespace test_support {

namespace {

// Character classes of the "C" locale; a byte of code page 850 beyond ASCII
// is none of them.
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_Letter_Or_Digit(char c) { return Is_Digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether a number ending before `end` ends there: at the end of the line or
// before a character that is neither a digit nor a point.
bool Ends_Number(const std::string& line, std::size_t end) {
  return end == line.size() || !(Is_Digit(line[end]) || line[end] == '.');
}

}  // namespace

bool Prints_Signed_Zero(const std::string& line) {
  for (std::size_t at = line.find("-0"); at != std::string::npos; at = line.find("-0", at + 1)) {
    if (at > 0 && (Is_Letter_Or_Digit(line[at - 1]) || line[at - 1] == '.')) continue;
    // The number ends after "-0" or after its point and all the zeros that
    // follow it ("-0.000"); an exponent ("-0e+00") starts after either.
    if (Ends_Number(line, at + 2)) return true;
    if (at + 2 < line.size() && line[at + 2] == '.') {
      std::size_t i = at + 3;
      while (i < line.size() && line[i] == '0') ++i;
      if (Ends_Number(line, i)) return true;
    }
  }
  return false;
}

}  // namespace test_support
