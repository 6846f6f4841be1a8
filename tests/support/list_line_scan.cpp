#include "support/list_line_scan.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <sstream>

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

namespace test_support {

namespace {

constexpr const char* VERDICT_EMPHASIS = "\xCE" "B";
constexpr const char* PASSED = "Nachweis erbracht";
constexpr const char* FAILED = "Tragf\x84higkeit nicht gew\x84hrleistet";  // code page 850
constexpr const char* TOLERANCE = "Toleranz";
constexpr const char* NOT_OK = "nicht ok";

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// The final maximum line of a pass at print depth 0: "max U" followed by
// "=" or "<" (not a limit state's "max U_GZG") and "ok" after it.
bool Is_Passed_Maximum_Line(const std::string& line) {
  const std::size_t at = line.find("max U ");
  if (at == std::string::npos) return false;
  const std::size_t sign = line.find_first_not_of(' ', at + 6);
  if (sign == std::string::npos || (line[sign] != '=' && line[sign] != '<')) return false;
  return Contains(line.substr(sign), "ok") && !Contains(line.substr(sign), NOT_OK);
}

}  // namespace

std::vector<std::string> Not_Ok_Lines_Of_A_Pass(const std::string& list) {
  const std::vector<std::string> verdicts =
      Text_Lines_Where(list, [](const std::string& line) { return Contains(line, VERDICT_EMPHASIS); });
  bool passes = false;
  if (!verdicts.empty()) {
    const std::string& last = verdicts.back();
    passes = Contains(last, PASSED) && !Contains(last, TOLERANCE) && !Contains(last, FAILED);
  } else {
    passes = !Text_Lines_Where(list, Is_Passed_Maximum_Line).empty();
  }
  if (!passes) return {};
  return Text_Lines_Where(list, [](const std::string& line) { return Contains(line, NOT_OK); });
}

void Scan_Written_List(const std::string& list, const std::string& where) {
  const std::vector<std::string> lines = Not_Ok_Lines_Of_A_Pass(list);
  if (lines.empty()) return;
  static int findings = 0;
  const std::filesystem::path directory = EC3_LIST_SCAN_DIRECTORY;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  std::ostringstream name;
  name << getpid() << "-" << ++findings << ".txt";
  std::ofstream out(directory / name.str(), std::ios::binary);
  out << "A list that passes with \"nicht ok\" lines: " << where << "\n";
  for (const std::string& line : lines) out << line << "\n";
}

void Scan_Written_Lists_Under(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(directory, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string extension = it->path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension != ".OLI") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Scan_Written_List(bytes.str(), it->path().string());
  }
}

}  // namespace test_support
