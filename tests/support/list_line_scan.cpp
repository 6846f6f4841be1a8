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

// The end of the exponent ("e-05", "E+3", "e7") that starts at `at`, or npos
// where none does.
std::size_t Exponent_End(const std::string& line, std::size_t at) {
  if (at >= line.size() || (line[at] != 'e' && line[at] != 'E')) return std::string::npos;
  std::size_t i = at + 1;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < line.size() && Is_Digit(line[i])) ++i;
  return i > digits ? i : std::string::npos;
}

}  // namespace

bool Prints_Signed_Zero(const std::string& line) {
  for (std::size_t at = line.find("-0"); at != std::string::npos; at = line.find("-0", at + 1)) {
    if (at > 0 && (Is_Letter_Or_Digit(line[at - 1]) || line[at - 1] == '.')) continue;
    // The number may end after "-0" or after its point and all the zeros
    // that follow it ("-0.000"), each with an exponent or without.
    std::size_t ends[2] = {at + 2, std::string::npos};
    if (at + 2 < line.size() && line[at + 2] == '.') {
      std::size_t i = at + 3;
      while (i < line.size() && line[i] == '0') ++i;
      ends[1] = i;
    }
    for (const std::size_t end : ends) {
      if (end == std::string::npos) continue;
      if (Ends_Number(line, end)) return true;
      const std::size_t exponent = Exponent_End(line, end);
      if (exponent != std::string::npos && Ends_Number(line, exponent)) return true;
    }
  }
  return false;
}

}  // namespace test_support
