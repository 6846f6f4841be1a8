#include "platform/number_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/short_edit.h"

namespace {

struct Word_Case {
  std::string word;
  Word_Reading reading;
  double value;  // number: the value read; damaged beyond the range: its infinity
  bool beyond_range;
};

// The words of the grammar: numbers read whole (signs, either decimal
// separator, exponents, a number below the smallest double as 0), the
// damaged ones (begun as a number, a spelling of a value that is not
// finite, a number beyond the range of a double) and those that are no
// number at all, where a designation may begin.
const std::vector<Word_Case>& Grammar_Cases() {
  static const std::vector<Word_Case> cases = {
      {"1.05", Word_Reading::number, 1.05, false},
      {"-1500000", Word_Reading::number, -1500000.0, false},
      {"+5", Word_Reading::number, 5.0, false},
      {"1,5", Word_Reading::number, 1.5, false},
      {".5", Word_Reading::number, 0.5, false},
      {"5.", Word_Reading::number, 5.0, false},
      {"1e3", Word_Reading::number, 1000.0, false},
      {"1E+03", Word_Reading::number, 1000.0, false},
      {"-2,5e-1", Word_Reading::number, -0.25, false},
      {"4.9e-324", Word_Reading::number, 4.9e-324, false},
      {"1e-400", Word_Reading::number, 0.0, false},
      {"0x10", Word_Reading::damaged, 0.0, false},
      {"12abc", Word_Reading::damaged, 0.0, false},
      {"1e999", Word_Reading::damaged, HUGE_VAL, true},
      {"-1e400", Word_Reading::damaged, -HUGE_VAL, true},
      {"1e99999", Word_Reading::damaged, HUGE_VAL, true},
      {"nan", Word_Reading::damaged, 0.0, false},
      {"-NaN", Word_Reading::damaged, 0.0, false},
      {"nan(0x7ff)", Word_Reading::damaged, 0.0, false},
      {"inf", Word_Reading::damaged, 0.0, false},
      {"+Infinity", Word_Reading::damaged, 0.0, false},
      {"+-1500000", Word_Reading::damaged, 0.0, false},
      {"-+1500000", Word_Reading::damaged, 0.0, false},
      {".", Word_Reading::damaged, 0.0, false},
      {"-", Word_Reading::damaged, 0.0, false},
      {"-1.500,5", Word_Reading::damaged, 0.0, false},
      {"1,000,000", Word_Reading::damaged, 0.0, false},
      {"1e", Word_Reading::damaged, 0.0, false},
      {"-1500000e", Word_Reading::damaged, 0.0, false},
      {"15\x01" "00", Word_Reading::damaged, 0.0, false},
      {std::string("-1500000\0", 9), Word_Reading::damaged, 0.0, false},
      {"", Word_Reading::none, 0.0, false},
      {"Lk", Word_Reading::none, 0.0, false},
      {"e5", Word_Reading::none, 0.0, false},
      {"info", Word_Reading::none, 0.0, false},
      {"\x84" "12", Word_Reading::none, 0.0, false},               // a code-page letter before the digits
      {"\xEF\xBC\x91\xEF\xBC\x92", Word_Reading::none, 0.0, false},  // full-width digits
  };
  return cases;
}

TEST(Number_Words, EveryWordIsANumberDamagedOrNone) {
  for (const Word_Case& c : Grammar_Cases()) {
    SCOPED_TRACE(Visible_Word(c.word));
    const Number_Word read = Read_Number_Word(c.word);
    EXPECT_EQ(read.reading, c.reading);
    EXPECT_EQ(read.beyond_range, c.beyond_range);
    if (c.reading == Word_Reading::number || c.beyond_range) {
      EXPECT_EQ(read.value, c.value);
      EXPECT_EQ(std::signbit(read.value), std::signbit(c.value));
    }
  }
  // A number below the smallest double keeps its sign.
  EXPECT_TRUE(std::signbit(Read_Number_Word("-1e-400").value));
}

// Single precision, as the selection tool hands its values on: each
// rounded to a float; beyond the largest float damaged, below the smallest
// 0.
TEST(Number_Words, SinglePrecisionRoundsToAFloatAndEndsAtItsRange) {
  EXPECT_EQ(Read_Number_Word("0.1", Number_Precision::single).value, static_cast<double>(0.1f));
  EXPECT_EQ(Read_Number_Word("3.4e38", Number_Precision::single).value, static_cast<double>(3.4e38f));
  const Number_Word beyond = Read_Number_Word("1e39", Number_Precision::single);
  EXPECT_EQ(beyond.reading, Word_Reading::damaged);
  EXPECT_TRUE(beyond.beyond_range);
  EXPECT_EQ(Read_Number_Word("1e39").reading, Word_Reading::number);
  EXPECT_EQ(Read_Number_Word("1e-50", Number_Precision::single).value, 0.0);
  EXPECT_EQ(Read_Number_Word("-7,25", Number_Precision::single).value, -7.25);
}

// A whole number stands where a switch, a count or a version does: digits
// with a sign; a number with a point or an exponent is no whole number as
// written, whatever its value.
TEST(Number_Words, AWholeNumberIsDigitsWithASign) {
  const struct {
    const char* word;
    Whole_Reading reading;
    int value;
  } cases[] = {
      {"22", Whole_Reading::number, 22},
      {"-1", Whole_Reading::number, -1},
      {"+5", Whole_Reading::number, 5},
      {"007", Whole_Reading::number, 7},
      {"2147483647", Whole_Reading::number, 2147483647},
      {"-2147483648", Whole_Reading::number, -2147483647 - 1},
      {"1.0", Whole_Reading::not_whole, 0},
      {"22.0", Whole_Reading::not_whole, 0},
      {"12,5", Whole_Reading::not_whole, 0},
      {"1e3", Whole_Reading::not_whole, 0},
      {"2147483648", Whole_Reading::beyond_range, 0},
      {"-99999999999", Whole_Reading::beyond_range, 0},
      {"0x10", Whole_Reading::damaged, 0},
      {"+-5", Whole_Reading::damaged, 0},
      {"nan", Whole_Reading::damaged, 0},
      {"1e999", Whole_Reading::damaged, 0},
      {"Lk", Whole_Reading::none, 0},
      {"", Whole_Reading::none, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    int value = 99;
    EXPECT_EQ(Read_Whole_Word(c.word, &value), c.reading);
    EXPECT_EQ(value, c.reading == Whole_Reading::number ? c.value : 99);
  }
}

// A typed field reads by the same grammar, blanks around the text allowed:
// it takes exactly the numbers of the files, and a number beyond the range
// of a double as the infinity of its sign (refused aloud by the field).
TEST(Number_Words, ATypedFieldReadsTheFilesGrammar) {
  for (const Word_Case& c : Grammar_Cases()) {
    SCOPED_TRACE(Visible_Word(c.word));
    for (const std::string& typed : {c.word, "  " + c.word + " "}) {
      double value = 7.0;
      const int result = Read_Edited_Number(typed, &value);
      EXPECT_EQ(result, c.reading == Word_Reading::number ? 0 : c.beyond_range ? 2 : 1);
      EXPECT_EQ(value, result == 1 ? 7.0 : c.value);
    }
  }
}

// Every control byte is shown by its name, so that a message never ends
// at a NUL nor breaks its line, and the list's escape byte by its code; the
// letters of the code page stay.
TEST(Number_Words, AControlByteIsShownByItsName) {
  EXPECT_EQ(Visible_Word(std::string("-1500000\0", 9)), "-1500000<NUL>");
  EXPECT_EQ(Visible_Word(std::string("EC-Standar\0dparameter", 21)), "EC-Standar<NUL>dparameter");
  EXPECT_EQ(Visible_Word("\x01\t\n\r\x1B\x1F\x7F"), "<SOH><HT><LF><CR><ESC><US><DEL>");
  EXPECT_EQ(Visible_Word("\x84\x94\x81\xE1 ~"), "\x84\x94\x81\xE1 ~");
  EXPECT_EQ(Visible_Word("1\xCE" "C5"), "1<CE>C5");
  for (int byte = 0; byte < 256; ++byte) {
    const std::string word(1, static_cast<char>(byte));
    const bool control = byte < 0x20 || byte == 0x7F;
    EXPECT_EQ(Holds_Control_Byte(word), control) << byte;
    EXPECT_EQ(Visible_Word(word).find('\0'), std::string::npos) << byte;
    EXPECT_EQ(Visible_Word(word) == word, !control && byte != 0xCE) << byte;
  }
}

}  // namespace
