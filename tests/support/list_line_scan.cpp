#include "support/list_line_scan.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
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

bool Prints_Non_Finite(const std::string& line) {
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
      const bool alone_before = at == 0 || !std::isalpha(static_cast<unsigned char>(line[at - 1]));
      const bool alone_after = at + 3 >= line.size() || !std::isalpha(static_cast<unsigned char>(line[at + 3]));
      if (alone_before && alone_after) return true;
    }
  }
  return false;
}

std::vector<std::string> Non_Finite_Lines(const std::string& list) { return Text_Lines_Where(list, Prints_Non_Finite); }

std::vector<std::string> Graphic_Texts(const std::string& list) {
  std::vector<std::string> texts;
  bool graphic = false;
  int ends = 0;  // the "-1" lines still to come of the graphic block
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#SHOWGRAFIC", 0) == 0) {
      graphic = true;
      ends = 2;
      continue;
    }
    if (!graphic) continue;
    if (line == "-1" || line == " -1") {
      if (--ends == 0) graphic = false;
      continue;
    }
    const std::size_t open = line.find('\xAE');
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find('\xAF', open + 1);
    if (close != std::string::npos) texts.push_back(line.substr(open + 1, close - open - 1));
  }
  return texts;
}

namespace {

constexpr char ESCAPE = '\xCE';
constexpr char LESS_EQUAL = '\xF3';
constexpr char GREATER_EQUAL = '\xF2';
constexpr char ARROW = '\x88';

bool Is_Relation_Sign(char c) { return c == '<' || c == '>' || c == LESS_EQUAL || c == GREATER_EQUAL; }

// The whole token as a number ("60.002", "-0.5", "1e-05"); false for any
// other text ("72.", "cm4", "1/2").
bool Read_Number(const std::string& token, double* value) {
  if (token.empty()) return false;
  const char first = token[0];
  if (!(Is_Digit(first) || ((first == '-' || first == '+') && token.size() > 1 && Is_Digit(token[1])))) return false;
  if (token.back() == '.') return false;
  char* end = nullptr;
  *value = std::strtod(token.c_str(), &end);
  return end == token.c_str() + token.size();
}

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A number ends before a closing mark of the text around it.
std::string Without_Closing_Marks(std::string word) {
  while (!word.empty() && (word.back() == ',' || word.back() == ';' || word.back() == ')' || word.back() == ':'))
    word.pop_back();
  return word;
}

// The left side of a relation: its last word a number, or a unit (no
// number, no "=") after one.
bool Left_Number(const std::string& before, double* value) {
  const std::vector<std::string> words = Words(before);
  if (words.empty()) return false;
  const std::string& last = words.back();
  if (Read_Number(last, value)) return true;
  if (words.size() < 2 || last.find('=') != std::string::npos || Is_Digit(last[0]) || last[0] == '-' ||
      last[0] == '.' || last[0] == '(')
    return false;
  return Read_Number(words[words.size() - 2], value);
}

// The right side, up to the next relation, arrow, comma or colon outside
// brackets, what stands in brackets left out: a number right after the sign
// ("< 1  ok", "> 40 mm", "< 506.58 (σ = 16.5)"), unless a factor of a
// named limit ("< 1.5 b_fu = 450.0 mm"); else the number after the first
// " = " ("> 72·ε/η = 60.00", "< max(b_k/4, t_w/2) = 12.5 mm").
bool Right_Number(const std::string& after, double* value) {
  std::string segment;
  int depth = 0;
  for (const char c : after) {
    if (depth <= 0 && (Is_Relation_Sign(c) || c == ARROW || c == ',' || c == ':')) break;
    if (c == '(') ++depth;
    if (depth <= 0) segment += c;
    if (c == ')') --depth;
  }
  const std::vector<std::string> words = Words(segment);
  if (words.empty()) return false;
  if (Read_Number(Without_Closing_Marks(words[0]), value))
    return words.size() < 4 || words[2] != "=" || Read_Number(Without_Closing_Marks(words[3]), value);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == "=") return Read_Number(Without_Closing_Marks(words[i + 1]), value);
  return false;
}

bool Keeps(double a, char sign, double b) {
  switch (sign) {
    case '<': return a < b;
    case '>': return a > b;
    case LESS_EQUAL: return a <= b;
    default: return a >= b;
  }
}

}  // namespace

std::string Line_As_Read(const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ESCAPE || i + 1 >= line.size()) {
      text += line[i];
      continue;
    }
    const char kind = line[++i];
    if (kind == '{') {
      const std::size_t close = line.find('}', i);
      i = close == std::string::npos ? line.size() : close;
    } else if (kind == 't') {
      text += ' ';
    }
  }
  return text;
}

bool States_False_Relation(const std::string& line) {
  const std::string text = Line_As_Read(line);
  for (std::size_t at = 1; at + 1 < text.size(); ++at) {
    if (!Is_Relation_Sign(text[at]) || text[at - 1] != ' ' || text[at + 1] != ' ') continue;
    double a = 0.0, b = 0.0;
    if (!Left_Number(text.substr(0, at), &a) || !Right_Number(text.substr(at + 1), &b)) continue;
    if (!Keeps(a, text[at], b)) return true;
  }
  return false;
}

std::vector<std::string> False_Relation_Lines(const std::string& list) {
  // The cells of a table stand side by side: "0.647 < 0.001" there is a U
  // beside the text of one below the printed precision.
  bool table = false;
  return Text_Lines_Where(list, [&table](const std::string& line) {
    if (line.rfind("#SHOWTABLE", 0) == 0) table = true;
    if (table) {
      if (line.rfind("#END_OF_TEXT", 0) == 0) table = false;
      return false;
    }
    return States_False_Relation(line);
  });
}

std::vector<std::string> Signed_Zero_Lines(const std::string& list) {
  std::vector<std::string> lines = Text_Lines_Where(list, Prints_Signed_Zero);
  for (const std::string& text : Graphic_Texts(list))
    if (Prints_Signed_Zero(text)) lines.push_back(text);
  return lines;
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

namespace {

// One finding of the scan: a file of its own in the directory of findings.
void Record_Finding(const std::string& what, const std::string& where, const std::vector<std::string>& lines) {
  static int findings = 0;
  const std::filesystem::path directory = EC3_LIST_SCAN_DIRECTORY;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  std::ostringstream name;
  name << getpid() << "-" << ++findings << ".txt";
  std::ofstream out(directory / name.str(), std::ios::binary);
  out << what << ": " << where << "\n";
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace

void Scan_Written_List(const std::string& list, const std::string& where) {
  const std::vector<std::string> not_ok = Not_Ok_Lines_Of_A_Pass(list);
  if (!not_ok.empty()) Record_Finding("A list that passes with \"nicht ok\" lines", where, not_ok);
  const std::vector<std::string> signed_zeros = Signed_Zero_Lines(list);
  if (!signed_zeros.empty()) Record_Finding("A list with a number that reads 0 with a sign", where, signed_zeros);
  const std::vector<std::string> false_relations = False_Relation_Lines(list);
  if (!false_relations.empty())
    Record_Finding("A list with a relation its printed numbers do not keep", where, false_relations);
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
