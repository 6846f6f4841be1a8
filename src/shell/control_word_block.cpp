#include "shell/control_word_block.h"

#include <algorithm>
#include <cctype>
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
  // A plain decimal number in full precision (as a position file writes
  // every number) is read as it stands: the grammar below takes the same
  // tokens, and from_chars gives the same value.
  if (precision == Number_Precision::full && value && !token.empty() && token[0] != '+' &&
      token.find(',') == std::string::npos) {
    double number = 0.0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, number, std::chars_format::general);
    if (stop == end && error == std::errc() && std::isfinite(number)) {
      *value = number;
      return true;
    }
  }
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

bool Read_Whole_Line(std::FILE* file, std::string& line) {
  line.clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF; c = std::fgetc(file)) {
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      break;
    }
    line += static_cast<char>(c);
  }
  return true;
}

namespace {

// A token of a line: its first byte and the byte after it.
struct Line_Token {
  std::size_t begin;
  std::size_t end;
};

std::vector<Line_Token> Line_Tokens(const std::string& line) {
  std::vector<Line_Token> tokens;
  for (std::size_t i = 0;;) {
    while (i < line.size() && Is_Separator(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !Is_Separator(line[end])) ++end;
    tokens.push_back({i, end});
    i = end;
  }
  return tokens;
}

Damaged_Control_Word_Row Damaged_Row(int line, std::string designation, std::string value,
                                     Damaged_Row_Fault fault = Damaged_Row_Fault::not_a_number) {
  Damaged_Control_Word_Row row;
  row.line = line;
  row.designation = std::move(designation);
  row.value = std::move(value);
  row.fault = fault;
  return row;
}

std::string Token_Text(const std::string& line, const Line_Token& token) {
  return line.substr(token.begin, token.end - token.begin);
}

}  // namespace

bool Read_Control_Word_Block(std::FILE* file, double* values, int n, int stride, int capacity, char* designations,
                             int designation_size, char letter, int* count, int* rows_beyond,
                             std::vector<Damaged_Control_Word_Row>* damaged, Number_Precision precision,
                             int short_n, Value_Refusal refuse_value) {
  if (rows_beyond) *rows_beyond = 0;
  if (!file || !values || !count || n < 1 || n > CONTROL_WORD_MAX_VALUES || stride < n) return false;
  if (n >= capacity) {
    *count = 0;
    return false;
  }
  const bool with_designations = designations && designation_size > 0;
  if (!with_designations || short_n < 1 || short_n >= n) short_n = 0;
  const auto fits = [&](int row) {
    return static_cast<long long>(row) * stride + n <= static_cast<long long>(capacity);
  };
  int current = 0;  // letter of the block the lines belong to; 0 before the first control line
  int rows = 0;
  int position = 0;  // values of the current row read so far
  int target = n;    // values the current row holds: n, or short_n where its line holds no more
  bool seen = false;
  bool full = false;  // the capacity is reached: further rows are only counted
  bool stop = false;
  int beyond = 0;
  std::string line;
  int line_number = 0;
  int row_line = 0;  // the line of the current row's first value
  const auto store = [&](int at, double value) {
    if (!full) values[static_cast<long long>(rows) * stride + at] = value;
  };
  // The current row is complete: the values it does not hold are 0, its
  // designation starts at `from` of the line.  false when the reading ends.
  const auto complete = [&](std::size_t from) {
    for (int at = target; at < n; ++at) store(at, 0.0);
    position = 0;
    if (full) {
      ++beyond;  // a row beyond the capacity: counted, its designation skipped
      return true;
    }
    if (with_designations) {
      const std::string name = Designation_At(line, from, static_cast<std::size_t>(designation_size - 1));
      std::memcpy(designations + static_cast<long long>(rows) * designation_size, name.c_str(), name.size() + 1);
    }
    ++rows;
    if (!fits(rows)) {
      full = true;
      if (!rows_beyond) return false;
    }
    return true;
  };
  // The current row is dropped, named in the list; false when there is no
  // list: the reading ends.
  const auto refuse = [&](Damaged_Control_Word_Row row) {
    position = 0;
    if (!damaged) return false;
    row.designation.erase(row.designation.find_last_not_of(' ') + 1);
    row.rows_before = rows;
    damaged->push_back(std::move(row));
    return true;
  };
  const std::size_t name_limit =
      with_designations ? static_cast<std::size_t>(designation_size - 1) : std::string::npos;
  for (;;) {
    const long start = std::ftell(file);
    if (!Read_Whole_Line(file, line)) break;
    ++line_number;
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
    const std::vector<Line_Token> tokens = Line_Tokens(line);
    if (tokens.empty()) continue;
    if (!with_designations) {
      // Values only: rows follow one another in a line and over lines.
      for (const Line_Token& token : tokens) {
        double value = 0.0;
        const std::string text = Token_Text(line, token);
        if (!Read_Token_Number(text, &value, precision)) {
          stop = !refuse(Damaged_Row(line_number,
                                     Designation_At(line, After_Tokens(line, token.begin, n - position), name_limit),
                                     text));
          break;
        }
        if (position == 0) row_line = line_number;
        store(position, value);
        if (++position < n) continue;
        if (!complete(line.size())) {
          stop = true;
          break;
        }
      }
      if (stop) break;
      continue;
    }
    // With designations a row ends its line: its numbers, then its
    // designation, which never begins with a token that reads wholly as a
    // number.  A row that lacks numbers at its line's end goes on in the
    // next line with exactly the numbers it lacks.
    const bool continued = position > 0;
    const int room = continued ? target - position : n;  // the numbers this line may bring
    std::size_t k = 0;                                    // leading numbers of the line, at most room + 1
    double numbers[CONTROL_WORD_MAX_VALUES + 1];
    while (k < tokens.size() && k <= static_cast<std::size_t>(room) &&
           Read_Token_Number(Token_Text(line, tokens[k]), &numbers[k], precision))
      ++k;
    std::size_t after_numbers = k;  // the first token after all leading numbers
    double ignored = 0.0;
    while (after_numbers < tokens.size() && Read_Token_Number(Token_Text(line, tokens[after_numbers]), &ignored, precision))
      ++after_numbers;
    const std::size_t designation_start = after_numbers < tokens.size() ? tokens[after_numbers].begin : line.size();
    if (!continued) {
      row_line = line_number;
      target = short_n > 0 && k <= static_cast<std::size_t>(short_n) ? short_n : n;
    }
    const int wanted = target - position;
    if (static_cast<int>(k) > wanted) {
      Damaged_Control_Word_Row row =
          Damaged_Row(row_line, Designation_At(line, designation_start, name_limit), "", Damaged_Row_Fault::too_many);
      if (continued) {
        row.fault = Damaged_Row_Fault::continuation;
        row.continuation_line = line_number;
        row.lacking = wanted;
        row.brought = static_cast<int>(after_numbers);
      } else {
        row.value = Token_Text(line, tokens[static_cast<std::size_t>(wanted)]);
      }
      if (!refuse(std::move(row))) break;
      continue;
    }
    // A value the caller does not take: the row is named with the value
    // as the file writes it.
    std::string refusal;
    std::size_t refused = 0;
    for (; refuse_value && refused < k; ++refused)
      if (!(refusal = refuse_value(position + static_cast<int>(refused), numbers[refused])).empty()) break;
    if (!refusal.empty()) {
      Damaged_Control_Word_Row row = Damaged_Row(line_number, Designation_At(line, designation_start, name_limit),
                                                 Token_Text(line, tokens[refused]), Damaged_Row_Fault::refused);
      row.reason = refusal;
      if (!refuse(std::move(row))) break;
      continue;
    }
    for (std::size_t j = 0; j < k; ++j) store(position + static_cast<int>(j), numbers[j]);
    position += static_cast<int>(k);
    if (static_cast<int>(k) == wanted) {
      if (!complete(k < tokens.size() ? tokens[k].begin : line.size())) break;
      continue;
    }
    if (k < tokens.size()) {
      // A token that is no number where the row lacks a value.
      if (!refuse(Damaged_Row(line_number,
                              Designation_At(line, After_Tokens(line, tokens[k].begin, target - position), name_limit),
                              Token_Text(line, tokens[k]))))
        break;
    }
    // Otherwise the line ends before the row: it goes on in the next line.
  }
  // A row the block ends in before its last value is one a value is
  // missing from: named, never dropped without a word.
  if (damaged && position > 0) {
    Damaged_Control_Word_Row row = Damaged_Row(row_line, "", "", Damaged_Row_Fault::missing);
    row.rows_before = rows;
    damaged->push_back(row);
  }
  *count = rows;
  if (rows_beyond) *rows_beyond = beyond;
  return rows > 0;
}

std::string Shortened_Text(const std::string& text, std::size_t most) {
  if (text.size() <= most || most < 3) return text;
  return text.substr(0, most - 3) + "...";
}

std::string Quoted_Value(const std::string& value) {
  constexpr std::size_t VALUE_SHOWN = 24;
  return "«"_cp + Shortened_Text(value, VALUE_SHOWN) + "»"_cp;
}

std::string Not_A_Number_Text(const std::string& value) { return Quoted_Value(value) + " ist keine gültige Zahl"_cp; }

bool Read_Blank_Token(std::FILE* file, std::string* token) {
  token->clear();
  flockfile(file);
  int c = getc_unlocked(file);
  while (c != EOF && std::isspace(c)) c = getc_unlocked(file);
  for (; c != EOF && !std::isspace(c); c = getc_unlocked(file)) *token += static_cast<char>(c);
  if (c != EOF) std::ungetc(c, file);
  funlockfile(file);
  return !token->empty();
}

std::vector<std::string> Damaged_Row_Lines(const std::vector<Damaged_Control_Word_Row>& rows, std::size_t named) {
  constexpr std::size_t DESIGNATION_SHOWN = 40;
  const auto quoted = [](const std::string& text, std::size_t most) {
    return "«"_cp + Shortened_Text(text, most) + "»"_cp;
  };
  const auto values = [](int count) { return std::to_string(count) + (count == 1 ? " Wert" : " Werte"); };
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < rows.size() && k < named; ++k) {
    const Damaged_Control_Word_Row& row = rows[k];
    std::string line = row.fault == Damaged_Row_Fault::continuation
                           ? "Zeilen " + std::to_string(row.line) + " und " + std::to_string(row.continuation_line)
                           : "Zeile " + std::to_string(row.line);
    if (!row.designation.empty()) line += " " + quoted(row.designation, DESIGNATION_SHOWN);
    switch (row.fault) {
      case Damaged_Row_Fault::not_a_number:
        line += ": " + Not_A_Number_Text(row.value);
        break;
      case Damaged_Row_Fault::missing:
        line += ": ein Wert fehlt";
        break;
      case Damaged_Row_Fault::too_many:
        line += ": " + Quoted_Value(row.value) + " ist ein Wert zu viel";
        break;
      case Damaged_Row_Fault::refused:
        line += ": " + Quoted_Value(row.value) + " liegt " + row.reason;
        break;
      case Damaged_Row_Fault::continuation:
        line += ": Zeile " + std::to_string(row.line) + (row.lacking == 1 ? " fehlt " : " fehlen ") +
                values(row.lacking) + ", Zeile " + std::to_string(row.continuation_line) + " hält "_cp +
                values(row.brought);
        break;
    }
    lines.push_back(line);
  }
  if (rows.size() > named) lines.push_back("... und " + std::to_string(rows.size() - named) + " weitere");
  return lines;
}
