#include "platform/number_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The escape byte of the list's lines (╬).
constexpr unsigned char LIST_ESCAPE_BYTE = 0xCE;

// Length of the decimal number at the start of text (sign, digits with an
// optional point and fraction, an optional exponent), 0 when there is none.
std::size_t Decimal_Prefix(std::string_view text) {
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

// The text in lower case (ASCII letters only).
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Whether the word spells a value that is not finite as a conversion of
// the runtime reads one: "nan", "nan(...)", "inf", "infinity", signed, in
// any case.
bool Spells_Non_Finite(std::string_view word) {
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  const std::string lower = Lower(word);
  if (lower == "nan" || lower == "inf" || lower == "infinity") return true;
  return lower.size() >= 5 && lower.compare(0, 4, "nan(") == 0 && lower.back() == ')';
}

// A word that begins as a number: a digit, a sign or a decimal separator
// first.
bool Begins_As_Number(std::string_view word) {
  if (word.empty()) return false;
  const char c = word[0];
  return Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == ',';
}

// The decimal number that is the whole text (one point at most, no comma),
// in the precision of Real: number, or damaged beyond its range.
template <class Real>
Number_Word Read_Decimal(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const bool negative = *begin == '-';
  if (*begin == '+') ++begin;
  Real number = 0;
  const auto [stop, error] = std::from_chars(begin, end, number, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Below the smallest value of the precision the number is 0, as a
    // conversion of the runtime gives it; above the largest it is none.
    // Beyond the range of a long double as well, only the exponent's sign
    // can tell which.
    long double wide = 0.0L;
    const auto [wide_stop, wide_error] = std::from_chars(begin, end, wide, std::chars_format::general);
    const char* exponent = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
    const bool tiny = wide_error == std::errc() ? std::fabs(wide) < 1.0L : exponent + 1 < end && exponent[1] == '-';
    if (wide_stop == end && tiny) return {Word_Reading::number, negative ? -0.0 : 0.0, false};
    return {Word_Reading::damaged, negative ? -HUGE_VAL : HUGE_VAL, true};
  }
  if (error != std::errc() || stop != end) return {Word_Reading::damaged, 0.0, false};
  if (!std::isfinite(number)) return {Word_Reading::damaged, negative ? -HUGE_VAL : HUGE_VAL, true};
  return {Word_Reading::number, static_cast<double>(number), false};
}

}  // namespace

Number_Word Read_Number_Word(std::string_view word, Number_Precision precision) {
  // A plain decimal number in full precision (as a position file writes
  // every number) is read as it stands: the grammar below takes the same
  // words, and from_chars gives the same value.
  if (precision == Number_Precision::full && !word.empty() && word[0] != '+' &&
      word.find(',') == std::string_view::npos) {
    double number = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number, std::chars_format::general);
    if (stop == end && error == std::errc() && std::isfinite(number)) return {Word_Reading::number, number, false};
  }
  const auto separators = std::count(word.begin(), word.end(), ',') + std::count(word.begin(), word.end(), '.');
  std::string text(word);
  std::replace(text.begin(), text.end(), ',', '.');
  if (separators <= 1 && !text.empty() && Decimal_Prefix(text) == text.size())
    return precision == Number_Precision::single ? Read_Decimal<float>(text) : Read_Decimal<double>(text);
  if (Begins_As_Number(word) || Spells_Non_Finite(word)) return {Word_Reading::damaged, 0.0, false};
  return {};
}

Whole_Reading Read_Whole_Word(std::string_view word, int* value) {
  const char* first = word.data();
  const char* last = first + word.size();
  // A sign before the digits; "+-5" is none.
  const char* digits = first + (word.size() > 1 && word[0] == '+' && word[1] != '-' ? 1 : 0);
  int read = 0;
  const auto [end, fault] = std::from_chars(digits, last, read);
  if (fault == std::errc() && end == last) {
    if (value) *value = read;
    return Whole_Reading::number;
  }
  if (fault == std::errc::result_out_of_range && end == last) return Whole_Reading::beyond_range;
  switch (Read_Number_Word(word).reading) {
    case Word_Reading::number: return Whole_Reading::not_whole;
    case Word_Reading::damaged: return Whole_Reading::damaged;
    case Word_Reading::none: break;
  }
  return Whole_Reading::none;
}

std::string Visible_Word(std::string_view word) {
  static constexpr const char* NAMES[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                          "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                          "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                          "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  std::string shown;
  shown.reserve(word.size());
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20)
      shown.append("<").append(NAMES[byte]).append(">");
    else if (byte == 0x7F)
      shown.append("<DEL>");
    else if (byte == LIST_ESCAPE_BYTE)
      shown.append("<CE>");
    else
      shown.push_back(c);
  }
  return shown;
}

bool Holds_Control_Byte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}
