#include "shell/control_word_block.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/cp850_text.h"

namespace {

// A control line's first character.
constexpr char CONTROL_MARK = '#';

bool Is_Separator(char c) { return c == ' ' || c == ';'; }

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of text (sign, digits with an
// optional point and fraction, an optional exponent), 0 when there is none.
std::size_t Decimal_Prefix(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && Is_Digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && Is_Digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && Is_Digit(text[j])) {
      while (j < text.size() && Is_Digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// The designation that starts at i of the line (blanks and semicolons
// before it skipped): at most limit characters, bytes below 0x20 as blanks.
std::string Designation_At(const std::string& line, std::size_t i, std::size_t limit) {
  while (i < line.size() && Is_Separator(line[i])) ++i;
  std::string name;
  for (; i < line.size() && name.size() < limit; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    name += c < 0x20 ? ' ' : static_cast<char>(c);
  }
  return name;
}

// The end of the tokens-th token from i on (each after its separators), or
// the line's end when fewer stand there.
std::size_t After_Tokens(const std::string& line, std::size_t i, int tokens) {
  for (int t = 0; t < tokens; ++t) {
    while (i < line.size() && Is_Separator(line[i])) ++i;
    while (i < line.size() && !Is_Separator(line[i])) ++i;
  }
  return i;
}

}  // namespace

namespace {

// The number at the start of the token in the precision of Real, widened
// to double (Read_Token_Number).
template <class Real>
bool Read_Leading(const std::string& token, double* value) {
  const std::size_t length = Decimal_Prefix(token);
  if (length == 0 || !value) return false;
  const char* begin = token.data();
  const char* end = begin + length;
  if (*begin == '+') ++begin;
  Real number = 0;
  const auto [stop, error] = std::from_chars(begin, end, number, std::chars_format::general);
  if (stop != end) return false;
  if (error == std::errc::result_out_of_range) {
    // Below the smallest value of the precision the number is 0, as a
    // conversion of the runtime gives it; above the largest it is none.
    // Beyond the range of a long double as well, only the exponent's sign
    // can tell which.
    long double wide = 0.0L;
    const auto [wide_stop, wide_error] = std::from_chars(begin, end, wide, std::chars_format::general);
    const char* exponent = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
    const bool tiny = wide_error == std::errc() ? std::fabs(wide) < 1.0L : exponent + 1 < end && exponent[1] == '-';
    if (wide_stop != end || !tiny) return false;
    number = std::copysign(Real(0), *begin == '-' ? Real(-1) : Real(1));
  } else if (error != std::errc()) {
    return false;
  }
  if (!std::isfinite(number)) return false;
  *value = static_cast<double>(number);
  return true;
}

}  // namespace

bool Read_Token_Number(const std::string& token, double* value, Number_Precision precision) {
  // One decimal separator at most, a point or a comma: a token with both or
  // with several ("-1.500,5", "-2,000.5", "1,000,000") is no number -- a
  // thousands separator would be guessed, never read.
  if (std::count(token.begin(), token.end(), ',') + std::count(token.begin(), token.end(), '.') > 1) return false;
  std::string text = token;
  std::replace(text.begin(), text.end(), ',', '.');
  // The whole token or nothing: no digit of it is left unread.
  if (text.empty() || Decimal_Prefix(text) != text.size()) return false;
  return precision == Number_Precision::single ? Read_Leading<float>(text, value) : Read_Leading<double>(text, value);
}

bool Read_Line_Chunk(std::FILE* file, std::string& chunk) {
  chunk.clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF; c = std::fgetc(file)) {
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      break;
    }
    chunk += static_cast<char>(c);
    if (chunk.size() >= CONTROL_WORD_LINE_CHUNK) break;
  }
  return true;
}

bool Read_Control_Word_Block(std::FILE* file, double* values, int n, int stride, int capacity, char* designations,
                             int designation_size, char letter, int* count, int* rows_beyond,
                             std::vector<Damaged_Control_Word_Row>* damaged, Number_Precision precision) {
  if (rows_beyond) *rows_beyond = 0;
  if (!file || !values || !count || n < 1 || n > CONTROL_WORD_MAX_VALUES || stride < n) return false;
  if (n >= capacity) {
    *count = 0;
    return false;
  }
  const bool with_designations = designations && designation_size > 0;
  const auto fits = [&](int row) {
    return static_cast<long long>(row) * stride + n <= static_cast<long long>(capacity);
  };
  int current = 0;  // letter of the block the lines belong to; 0 before the first control line
  int rows = 0;
  int position = 0;  // value position within the current row
  bool seen = false;
  bool full = false;  // the capacity is reached: further rows are only counted
  int beyond = 0;
  std::string line;
  int line_number = 0;
  int row_line = 0;            // the line of the current row's first value
  bool line_goes_on = false;  // the chunk before ended without a line end
  for (;;) {
    const long start = std::ftell(file);
    if (!Read_Line_Chunk(file, line)) break;
    if (!line_goes_on) ++line_number;
    line_goes_on = line.size() >= CONTROL_WORD_LINE_CHUNK;
    if (!line.empty() && line[0] == CONTROL_MARK) {
      if (seen) {
        if (start >= 0) std::fseek(file, start, SEEK_SET);
        break;
      }
      current = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
      continue;
    }
    if (current != static_cast<unsigned char>(letter)) continue;
    seen = true;
    bool stop = false;
    std::size_t i = 0;
    while (!stop) {
      while (i < line.size() && Is_Separator(line[i])) ++i;
      if (i >= line.size()) break;
      std::size_t end = i;
      while (end < line.size() && !Is_Separator(line[end])) ++end;
      const std::string token = line.substr(i, end - i);
      double value = 0.0;
      if (!Read_Token_Number(token, &value, precision)) {
        if (!damaged) {
          stop = true;
          break;
        }
        // The row is dropped; what would be its designation names it.
        const std::size_t limit = with_designations ? static_cast<std::size_t>(designation_size - 1) : line.size();
        std::string name = Designation_At(line, After_Tokens(line, i, n - position), limit);
        name.erase(name.find_last_not_of(' ') + 1);
        damaged->push_back({line_number, name, token});
        position = 0;
        break;
      }
      if (position == 0) row_line = line_number;
      if (!full) values[static_cast<long long>(rows) * stride + position] = value;
      i = end;
      if (++position < n) continue;
      position = 0;
      if (full) {
        // A row beyond the capacity: counted, its designation skipped.
        ++beyond;
        if (with_designations) i = line.size();
        continue;
      }
      if (with_designations) {
        const std::string name = Designation_At(line, i, static_cast<std::size_t>(designation_size - 1));
        std::memcpy(designations + static_cast<long long>(rows) * designation_size, name.c_str(), name.size() + 1);
        i = line.size();
      }
      ++rows;
      if (!fits(rows)) {
        full = true;
        if (!rows_beyond) break;
      }
    }
    if (stop || (full && !rows_beyond)) break;
  }
  // A row the block ends in before its last value is one a value is
  // missing from: named, never dropped without a word.
  if (damaged && position > 0) damaged->push_back({row_line, "", ""});
  *count = rows;
  if (rows_beyond) *rows_beyond = beyond;
  return rows > 0;
}

std::vector<std::string> Damaged_Row_Lines(const std::vector<Damaged_Control_Word_Row>& rows, std::size_t named) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < rows.size() && k < named; ++k) {
    const Damaged_Control_Word_Row& row = rows[k];
    std::string line = "Zeile " + std::to_string(row.line);
    if (!row.designation.empty()) line += " «"_cp + row.designation + "»"_cp;
    line += row.value.empty() ? std::string(": ein Wert fehlt") : ": «"_cp + row.value + "» ist keine gültige Zahl"_cp;
    lines.push_back(line);
  }
  if (rows.size() > named) lines.push_back("... und " + std::to_string(rows.size() - named) + " weitere");
  return lines;
}
