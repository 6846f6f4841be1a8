// The reader of control-word blocks: the hand-written fixture
// tests/data/input_sheets/forces.txt (its rows are listed in the README
// beside it) with every kind of line end, the numbers a token may and may
// not hold (each read whole or not at all), and the block's edges.  Expected numbers are the decimal values
// of the file as doubles, every digit given (the nearest double of 0.1 is
// 0.1000000000000000055..., of -80.1234567 kN the value typed: a reader of
// single precision gave -80.12345886...).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/control_word_block.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Stream_Of;

constexpr int NAME = 41;  // designation slot: 40 characters and the zero

struct Read_Rows {
  bool any = false;
  int count = -1;
  std::vector<double> values;
  std::vector<std::string> names;
};

Read_Rows Read(const std::string& text, int n, int capacity = 3000, char letter = 'S', bool names = true) {
  File_Handle file = Stream_Of(text);
  Read_Rows r;
  r.values.assign(static_cast<std::size_t>(capacity), -999.0);
  std::vector<char> designations(static_cast<std::size_t>(capacity / n + 1) * NAME, '#');
  r.any = Read_Control_Word_Block(file.get(), r.values.data(), n, n, capacity, names ? designations.data() : nullptr,
                                  names ? NAME : 0, letter, &r.count);
  for (int k = 0; names && k < r.count; ++k) r.names.emplace_back(&designations[static_cast<std::size_t>(k) * NAME]);
  r.values.resize(static_cast<std::size_t>(std::max(r.count, 0) * n));
  return r;
}

std::string Fixture() { return Read_File(std::string(EC3_TEST_DATA "/input_sheets/forces.txt")); }

std::string Replace_Line_Ends(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text) out += c == '\n' ? end : std::string(1, c);
  return out;
}

TEST(Control_Word_Block, TheFixtureWithEveryKindOfLineEnd) {
  const std::vector<double> values = {1.5, 2, 3, 10, 20, 30, -4.25, 50, 6, 7, 8, 9, 1, 2, 3};
  const std::vector<std::string> names = {"Lk 1", "Lk 2 Wind", "Lk 3", "", "Bezeichnung mit mehr als vierzig Zeichen"};
  ASSERT_FALSE(Fixture().empty());
  for (const char* end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(end[0] == '\n' ? "LF" : end[1] ? "CRLF" : "CR");
    const Read_Rows r = Read(Replace_Line_Ends(Fixture(), end), 3);
    EXPECT_TRUE(r.any);
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.values, values);
    EXPECT_EQ(r.names, names);
  }
}

TEST(Control_Word_Block, SixValuesReadNoRowOfTheThreeValueFixture) {
  const Read_Rows r = Read(Fixture(), 6);
  EXPECT_FALSE(r.any);
  EXPECT_EQ(r.count, 0);
}

TEST(Control_Word_Block, SixValuesWithASemicolonInTheDesignation) {
  const Read_Rows r = Read(Read_File(std::string(EC3_TEST_DATA "/input_sheets/six_forces.txt")), 6);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.values, (std::vector<double>{-50, 0, 12.5, 1.25, 0.75, 0.1}));
  EXPECT_EQ(r.names[0], "LK-2;Kran links");
}

// A token and the number read from it (none: no number).
struct Token_Case {
  const char* token;
  bool number;
  double value;
};

// Each token read whole in the precision given: its number with its sign,
// or none and the value untouched.
template <std::size_t N>
void Expect_Token_Numbers(const Token_Case (&cases)[N], Number_Precision precision) {
  for (const Token_Case& c : cases) {
    SCOPED_TRACE(c.token);
    double value = -999.0;
    EXPECT_EQ(Read_Token_Number(c.token, &value, precision), c.number);
    if (c.number) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    } else {
      EXPECT_EQ(value, -999.0);
    }
  }
}

TEST(Control_Word_Block, TokensAreDecimalNumbersWithEveryDigit) {
  const Token_Case cases[] = {
      {"1.5", true, 1.5},
      {"-4.25", true, -4.25},
      {"+7", true, 7.0},
      {".5", true, 0.5},
      {"5.", true, 5.0},
      {"5e1", true, 50.0},
      {"2.5E-1", true, 0.25},
      {"0.1", true, 0.1},                  // the nearest double, not 0.100000001490116... of a float
      {"-80.1234567", true, -80.1234567},  // seven decimals kept (a float gives -80.12345886)
      {"123456789.123", true, 123456789.123},
      {"3abc", false, 0},                  // a token is read whole or not at all
      {"1e", false, 0},                    // an exponent without digits is none
      {"1e+", false, 0},
      {"2\t3", false, 0},                  // a tab is no separator: no number of "2\t3"
      {"1,5", true, 1.5},                  // a decimal comma
      {"-120,0", true, -120.0},
      {",5", true, 0.5},
      {"-1.500,5", false, 0},              // -1500.5 or -1.5005: a thousands point is never guessed
      {"-2,000.5", false, 0},
      {"1,000,000", false, 0},
      {"1.000.000", false, 0},
      {"1.5.", false, 0},
      {"3.4e38", true, 3.4e38},
      {"1e39", true, 1e39},                // beyond single precision, within a double
      {"1.7e308", true, 1.7e308},          // near the largest double
      {"1e-50", true, 1e-50},
      {"1e-400", true, 0.0},               // below the smallest double: 0
      {"-1e-400", true, -0.0},
      {"1e-5000", true, 0.0},              // below a long double's as well
      {"1e309", false, 0},                 // beyond a double
      {"-1e309", false, 0},
      {"1e5000", false, 0},
      {"nan", false, 0},
      {"NAN", false, 0},
      {"inf", false, 0},
      {"-Infinity", false, 0},
      {"0x10", false, 0},                              // no hexadecimal, nor the 0 before the x
      {"x10", false, 0},
      {"e5", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"", false, 0},
      {"Lk", false, 0},
  };
  Expect_Token_Numbers(cases, Number_Precision::full);
}

// A reader that hands the values on in single precision (the environment's
// internal-force selection) reads them rounded so, and a number beyond the
// range of a float is none.
TEST(Control_Word_Block, TokensInSinglePrecisionForAReaderThatHandsThemOnSo) {
  const Token_Case cases[] = {
      {"0.1", true, static_cast<double>(0.1f)},  // 0.100000001490116...
      {"-80.1234567", true, static_cast<double>(-80.1234567f)},
      {"3.4e38", true, static_cast<double>(3.4e38f)},
      {"1e39", false, 0},
      {"-3e39", false, 0},
      {"1e-50", true, 0.0},
      {"-1e-50", true, -0.0},
  };
  Expect_Token_Numbers(cases, Number_Precision::single);
}

// Lines of a block and how they end it, n = 3.
TEST(Control_Word_Block, LinesOfTheBlock) {
  struct Case {
    const char* source;
    const char* text;
    int count;
    std::vector<double> values;
    std::vector<std::string> names;
  } cases[] = {
      {"semicolons only, the one before the designation skipped", "#S\n1;2;3;Lk 5\n", 1, {1, 2, 3}, {"Lk 5"}},
      {"a row goes on in the next line", "#S\n1 2\n3 Lk 2\n", 1, {1, 2, 3}, {"Lk 2"}},
      {"a line ending with the last value: no designation", "#S\n1 2 3\n", 1, {1, 2, 3}, {""}},
      {"blanks and semicolons before the designation, inner ones kept", "#S\n1 2 3 ; ;Lk  1; a\n", 1, {1, 2, 3},
       {"Lk  1; a"}},
      {"a tab and a control byte in a designation become blanks", "#S\n1 2 3 Lk\t1\x01x\n", 1, {1, 2, 3},
       {"Lk 1 x"}},
      {"a later non-number keeps the rows before it and drops a partial row", "#S\n1 2 3 a\n4 5 x 6\n7 8 9\n", 1,
       {1, 2, 3}, {"a"}},
      {"a first value that is no number: no row", "#S\nLk 1 2 3\n", 0, {}, {}},
      {"lines before the first control line are skipped", "1 2 3 vor\n#S\n4 5 6 b\n", 1, {4, 5, 6}, {"b"}},
      {"a block of another letter is skipped", "#T\n1 2 3 t\n#S\n4 5 6 s\n", 1, {4, 5, 6}, {"s"}},
      {"a control line before any line of the block changes the letter only", "#S\n#T\n1 2 3 t\n", 0, {}, {}},
      {"an empty line before the block's first row counts as its line", "#S\n\n#T\n1 2 3 t\n", 0, {}, {}},
      {"the next control line ends the block", "#S\n1 2 3 a\n#S\n4 5 6 b\n", 1, {1, 2, 3}, {"a"}},
      {"a lower-case s is another letter", "#s\n1 2 3 a\n", 0, {}, {}},
      {"no block at all", "1 2 3\n", 0, {}, {}},
      {"a designation of 45 characters is cut to 40", "#S\n1 2 3 A23456789012345678901234567890123456789012345\n", 1,
       {1, 2, 3}, {"A234567890123456789012345678901234567890"}},
      {"a designation never begins with a number: a fourth number is no row", "#S\n1 2 3 4 Lk\n", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Read_Rows r = Read(c.text, 3);
    EXPECT_EQ(r.any, c.count > 0);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.values, c.values);
    EXPECT_EQ(r.names, c.names);
  }
}

// Rows of six values with rows of three allowed, as the text import reads
// them, and the rows the reader drops, each in the list of damaged rows.
struct Short_Rows {
  int count = -1;
  std::vector<double> values;
  std::vector<std::string> names;
  std::vector<Damaged_Control_Word_Row> damaged;
  std::vector<int> lengths;  // of the designations as the file holds them
};

Short_Rows Read_Short(const std::string& text, int short_n = 3) {
  File_Handle file = Stream_Of(text);
  Short_Rows r;
  std::vector<double> values(600, -999.0);
  std::vector<char> names(100 * NAME, '#');
  Control_Word_Rows read = Read_Control_Word_Rows(file.get(), 'S', {values.data(), 6, 6, 600, names.data(), NAME},
                                                  {Number_Precision::full, short_n});
  r.count = read.count;
  r.damaged = std::move(read.damaged);
  r.lengths = std::move(read.designation_lengths);
  values.resize(static_cast<std::size_t>(std::max(r.count, 0) * 6));
  r.values = values;
  for (int k = 0; k < r.count; ++k) r.names.emplace_back(&names[static_cast<std::size_t>(k) * NAME]);
  return r;
}

// A line is read whole, however long: a row after 252 blanks keeps its
// first digits (it was read from a cut at 255 characters as N = -30 kN,
// named "0 Lk echt"), one long line brings no second, phantom row, and a
// line of 100,000 characters counts as one line of the file, its token
// named shortened.
TEST(Control_Word_Block, ALineIsReadWholeHoweverLong) {
  const Short_Rows padded = Read_Short("#S\n" + std::string(252, ' ') + "-3000 0 0 Lk echt\n");
  ASSERT_EQ(padded.count, 1);
  EXPECT_EQ(padded.values, (std::vector<double>{-3000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(padded.names, (std::vector<std::string>{"Lk echt"}));

  const Short_Rows one = Read_Short("#S\n-80 250,5 90 Lk 1" + std::string(238, ' ') + "700 800 900 Lk phantom\n");
  ASSERT_EQ(one.count, 1);
  EXPECT_EQ(one.values, (std::vector<double>{-80, 250.5, 90, 0, 0, 0}));
  EXPECT_TRUE(one.damaged.empty());

  // A word of no number at all where a row's values stand, and none after
  // it: a designation before the row's three values, which it lacks.
  const Short_Rows garbage = Read_Short("#S\n" + std::string(100000, 'x') + "\n1 2 3 Lk 3\n");
  ASSERT_EQ(garbage.count, 1);
  ASSERT_EQ(garbage.damaged.size(), 1u);
  EXPECT_EQ(Damaged_Row_Lines(garbage.damaged, 10),
            (std::vector<std::string>{"Zeile 2 \xAE" + std::string(40, 'x') + "\xAF: 3 Werte fehlen"}));

  // A designation of 10,003 characters: the row keeps its first 40, and
  // the length the file holds is told (the blanks after it not counted).
  const Short_Rows long_name = Read_Short("#S\n1 2 3 ;" + std::string(10003, 'L') + "   \n4 5 6 Lk\n");
  ASSERT_EQ(long_name.count, 2);
  EXPECT_EQ(long_name.names, (std::vector<std::string>{std::string(40, 'L'), "Lk"}));
  EXPECT_EQ(long_name.lengths, (std::vector<int>{10003, 2}));

  // A number of 300 digits followed by a letter: named as written,
  // shortened to 24 characters.
  const Short_Rows digits = Read_Short("#S\n" + std::string(300, '9') + "a 0 0 Lk\n");
  ASSERT_EQ(digits.damaged.size(), 1u);
  EXPECT_EQ(digits.damaged[0].value, std::string(300, '9') + "a");
  EXPECT_EQ(Damaged_Row_Lines(digits.damaged, 10)[0],
            "Zeile 2 \xAELk\xAF: \xAE" + std::string(21, '9') + "...\xAF ist keine g\x81ltige Zahl");
}

// A row holds three values, or six where its line holds more than three
// numbers before its designation; a designation never begins with a number;
// a row goes on over a line end only with the numbers it lacks.
TEST(Control_Word_Block, RowsOfThreeOrSixValuesAndTheirContinuations) {
  struct Case {
    const char* source;
    std::string text;
    std::vector<double> values;
    std::vector<std::string> names;
    std::vector<std::string> box;  // Damaged_Row_Lines
  } cases[] = {
      {"a row over two lines", "#S\n1 2\n3 Lk 2\n", {1, 2, 3, 0, 0, 0}, {"Lk 2"}, {}},
      {"a row over three lines", "#S\n1\n2\n3 Lk 3\n", {1, 2, 3, 0, 0, 0}, {"Lk 3"}, {}},
      {"six values with M_z", "#S\n-400;900;300;150;0;0;mit Mz\n", {-400, 900, 300, 150, 0, 0}, {"mit Mz"}, {}},
      {"six values over two lines", "#S\n1 2 3 4\n5 6 Lk 6\n", {1, 2, 3, 4, 5, 6}, {"Lk 6"}, {}},
      {"three values and an empty designation, then a row", "#S\n1 2 3\n4 5 6 Lk\n", {1, 2, 3, 0, 0, 0, 4, 5, 6, 0, 0, 0},
       {"", "Lk"}, {}},
      {"a value missing runs into no row", "#S\n-100;200\n-400;500;600;Lk zwei\n-1;2;3;Lk drei\n",
       {-1, 2, 3, 0, 0, 0}, {"Lk drei"},
       {"Zeilen 2 und 3 \xAELk zwei\xAF: Zeile 2 fehlt 1 Wert, Zeile 3 h\x84lt 3 Werte"}},
      {"a six-value row whose continuation holds more", "#S\n1 2 3 4\n5 6 7 Lk\n8 9 10 Lk 8\n",
       {8, 9, 10, 0, 0, 0}, {"Lk 8"},
       {"Zeilen 2 und 3 \xAELk\xAF: Zeile 2 fehlen 2 Werte, Zeile 3 h\x84lt 3 Werte"}},
      {"seven numbers before the designation", "#S\n1 2 3 4 5 6 7 Lk 7\n", {}, {},
       {"Zeile 2 \xAELk 7\xAF: \xAE" "7\xAF ist ein Wert zu viel"}},
      {"four numbers and a designation", "#S\n-400;900;300;150;mit Mz\n", {}, {},
       {"Zeile 2 \xAEmit Mz\xAF: 2 Werte fehlen"}},
      {"a six-value row lacking two", "#S\n1 2 3 4 Lk vier\n", {}, {}, {"Zeile 2 \xAELk vier\xAF: 2 Werte fehlen"}},
      {"a three-value row lacking one", "#S\n1 2 Lk\n", {}, {}, {"Zeile 2 \xAELk\xAF: ein Wert fehlt"}},
      {"a row over a line end lacking one", "#S\n1 2 3 4\n5 Lk f\x81nf\n", {}, {},
       {"Zeilen 2 und 3 \xAELk f\x81nf\xAF: ein Wert fehlt"}},
      {"a word and a number where the values stand", "#S\n1 2 3 4 Lk 5\n", {}, {},
       {"Zeile 2: \xAELk\xAF ist keine g\x81ltige Zahl"}},
      {"a word and a damaged number where the values stand", "#S\n1 2 3 4 Lk 5x Lk\n", {}, {},
       {"Zeile 2 \xAELk\xAF: \xAELk\xAF ist keine g\x81ltige Zahl"}},
      {"a value missing at the block's end", "#S\n1 2 3 Lk\n4 5\n", {1, 2, 3, 0, 0, 0}, {"Lk"},
       {"Zeile 3: ein Wert fehlt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Short_Rows r = Read_Short(c.text);
    EXPECT_EQ(r.values, c.values);
    EXPECT_EQ(r.names, c.names);
    EXPECT_EQ(Damaged_Row_Lines(r.damaged, 10), c.box);
  }
  // Without rows of three (the export file of the force selection), a row
  // with a value missing takes nothing of the next row either.
  const Short_Rows strict = Read_Short("#S\n-120 385,5 142 12,5 8\n-95 402 96,5 18 11,5 2 LK 2\n", 0);
  EXPECT_EQ(strict.count, 0);
  EXPECT_EQ(Damaged_Row_Lines(strict.damaged, 10),
            (std::vector<std::string>{"Zeilen 2 und 3 \xAELK 2\xAF: Zeile 2 fehlt 1 Wert, Zeile 3 h\x84lt 6 Werte"}));
}

// A dropped row counts every line it stood on: one for a row on one line,
// two for a row over a line end, whether its continuation holds too much,
// lacks a value before its designation or the block ends before it.
TEST(Control_Word_Block, ADroppedRowCountsEveryLineItStoodOn) {
  const struct {
    const char* source;
    std::string text;
    std::vector<int> lines;
  } cases[] = {
      {"a row on one line", "#S\n1 x 3 Lk\n", {1}},
      {"a continuation that holds too much", "#S\n1 2 3 4\n5 6 7 Lk\n", {2}},
      {"a continuation lacking a value", "#S\n1 2 3 4\n5 Lk\n", {2}},
      {"a value no number on the continuation", "#S\n1 2 3 4\n5 x Lk\n", {2}},
      {"a row over two lines the block ends in", "#S\n1 2 3 4\n5\n", {2}},
      {"two rows", "#S\n1 x 3 Lk\n1 2 3 4\n\n5 6 7 Lk\n", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Short_Rows r = Read_Short(c.text);
    std::vector<int> lines;
    for (const Damaged_Control_Word_Row& row : r.damaged) lines.push_back(row.lines);
    EXPECT_EQ(lines, c.lines);
  }
}

// A value the caller does not take (beyond a bound of 10^7 for N here)
// refuses its row, named with the value as the file writes it: a number of
// 300 digits shortened, never "1e+299" (nor "1e+251" of a line cut at 255
// characters).
TEST(Control_Word_Block, AValueTheCallerRefusesIsNamedAsWritten) {
  const Value_Refusal beyond_ten_million = [](int position, double value) {
    return position == 0 && std::fabs(value) > 1e7 ? std::string("f\x81r N au\xE1" "erhalb der Grenze \xF1" "1e+07 kN")
                                                   : std::string();
  };
  File_Handle file = Stream_Of("#S\n1" + std::string(299, '0') + " 0 0 Lk lang\n-80 250,5 90 Lk gesund\n-3e38;1;1\n");
  std::vector<double> values(60, -999.0);
  std::vector<char> names(10 * NAME, '#');
  const Control_Word_Rows read = Read_Control_Word_Rows(file.get(), 'S', {values.data(), 6, 6, 60, names.data(), NAME},
                                                        {Number_Precision::full, 3, beyond_ten_million});
  ASSERT_EQ(read.count, 1);
  EXPECT_STREQ(&names[0], "Lk gesund");
  EXPECT_EQ(Damaged_Row_Lines(read.damaged, 10),
            (std::vector<std::string>{
                "Zeile 2 \xAELk lang\xAF: \xAE" "1" + std::string(20, '0') +
                    "...\xAF liegt f\x81r N au\xE1" "erhalb der Grenze \xF1" "1e+07 kN",
                "Zeile 4: \xAE-3e38\xAF liegt f\x81r N au\xE1" "erhalb der Grenze \xF1" "1e+07 kN"}));
}

TEST(Control_Word_Block, WithoutDesignationsTheRestOfALineIsFurtherValues) {
  const Read_Rows r = Read("#S\n1 2 3 4 5 6 7\n", 3, 3000, 'S', false);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// At most as many rows as fit into the capacity: 10001 rows of three
// values into 10000 x 3.
TEST(Control_Word_Block, ReadingStopsWhenTheNextRowWouldNotFit) {
  std::string text = "#S\n";
  for (int k = 1; k <= 10001; ++k) text += std::to_string(k) + " 0 0 Lk " + std::to_string(k) + "\n";
  const Read_Rows r = Read(text, 3, 30000);
  EXPECT_EQ(r.count, 10000);
  EXPECT_EQ(r.values[3 * 9999], 10000.0);
  EXPECT_EQ(r.names.back(), "Lk 10000");

  // Without a count of the rows beyond, the reading ends with the last row
  // that fits: the file is left at the line after it.
  File_Handle file = Stream_Of("#S\n1 1 1 a\n2 2 2 b\n3 3 3 c\n");
  double values[6];
  char names[2 * NAME];
  int count = 0;
  ASSERT_TRUE(Read_Control_Word_Block(file.get(), values, 3, 3, 6, names, NAME, 'S', &count));
  EXPECT_EQ(count, 2);
  std::string chunk;
  ASSERT_TRUE(Read_Whole_Line(file.get(), chunk));
  EXPECT_EQ(chunk, "3 3 3 c");
}

// A reader of the whole block counts the rows past the capacity (two rows
// of three values here) by the rules of the rows read, and the block after
// them reads as after a block that fitted: every row of "#E" is there.
TEST(Control_Word_Block, RowsBeyondTheCapacityAreCountedAndTheNextBlockStillReads) {
  struct Case {
    const char* source;
    const char* block;
    bool names;
    int count, beyond;
    std::vector<double> values;
  } cases[] = {
      {"all rows fit", "#S\n1 1 1 a\n2 2 2 b\n", true, 2, 0, {1, 1, 1, 2, 2, 2}},
      {"one row per line, designations skipped", "#S\n1 1 1 a\n2 2 2 b\n3 3 3 c\n\n4 4\n4 d\n5 5 5\n", true, 2,
       3, {1, 1, 1, 2, 2, 2}},
      {"values only, rows in one line, a partial row dropped", "#S\n1 1 1 2 2 2 3 3 3 4 4 4 5\n", false, 2, 2,
       {1, 1, 1, 2, 2, 2}},
      {"a damaged row is not counted", "#S\n1 1 1 a\n2 2 2 b\n3 3 3 c\n4 x 4 d\n5 5 5 e\n", true, 2, 2,
       {1, 1, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    File_Handle file = Stream_Of(std::string(c.block) + "#E\n7 8 9 e1\n6 5 4 e2\n");
    std::vector<double> values(6, -999.0);
    std::vector<char> names(3 * NAME);
    const Control_Word_Rows read = Read_Control_Word_Rows(
        file.get(), 'S', {values.data(), 3, 3, 6, c.names ? names.data() : nullptr, c.names ? NAME : 0});
    EXPECT_EQ(read.count, c.count);
    EXPECT_EQ(read.beyond, c.beyond);
    int count = -1;
    EXPECT_EQ(values, c.values);
    if (c.names) {
      EXPECT_STREQ(&names[NAME], "b");
    }
    ASSERT_TRUE(Read_Control_Word_Block(file.get(), values.data(), 3, 3, 6, names.data(), NAME, 'E', &count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values, (std::vector<double>{7, 8, 9, 6, 5, 4}));
  }
}

TEST(Control_Word_Block, TheFileIsLeftAtTheControlLineThatEndsTheBlock) {
  File_Handle file = Stream_Of("#S\n1 2 3 a\n#E\nrest\n");
  double values[30];
  char names[10 * NAME];
  int count = 0;
  ASSERT_TRUE(Read_Control_Word_Block(file.get(), values, 3, 3, 30, names, NAME, 'S', &count));
  std::string chunk;
  ASSERT_TRUE(Read_Whole_Line(file.get(), chunk));
  EXPECT_EQ(chunk, "#E");
}

TEST(Control_Word_Block, CallsThatCannotReadAnyRow) {
  File_Handle file = Stream_Of("#S\n1 2 3\n");
  double values[30];
  int count = -1;
  struct Case {
    const char* source;
    std::FILE* file;
    int n, stride, capacity;
    int count;  // what count holds afterwards
  } cases[] = {
      {"no file", nullptr, 3, 3, 30, -1},
      {"n 0", file.get(), 0, 3, 30, -1},
      {"n 21", file.get(), 21, 21, 100, -1},
      {"a stride below n", file.get(), 3, 2, 30, -1},
      {"n at the capacity", file.get(), 3, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    count = -1;
    EXPECT_FALSE(Read_Control_Word_Block(c.file, values, c.n, c.stride, c.capacity, nullptr, 0, 'S', &count));
    EXPECT_EQ(count, c.count);
  }
}

// A reader that lists damaged rows reads on after a token that is no
// number: the row is dropped and named by its line (counted from 1, a line
// of more than 255 characters once) and the text after its sixth token; the
// sound rows after it are read.  Without the list the same token ends the
// reading, as the text import of the loads tab reads.
TEST(Control_Word_Block, ADamagedRowIsNamedAndTheSoundRowsAfterItAreRead) {
  struct Damaged {
    int line;
    std::string designation;
  };
  struct Case {
    const char* source;
    std::string text;
    std::vector<Damaged> damaged;
    std::vector<std::string> sound;  // the designations of the rows read
    int plain = 0;                   // the rows read without the list: those before the first damaged one
  };
  const std::string sound_row = "-95 402 96,5 18 11,5 2 LK 2\n";
  const Case cases[] = {
      {"words before a sound row", "#S\nabc def 142 12,5 8 1,5 LK 1 Eigengewicht\n" + sound_row,
       {{2, "LK 1 Eigengewicht"}}, {"LK 2"}},
      {"the same with CR LF", "#S\r\nabc def 142 12,5 8 1,5 LK 1 Eigengewicht\r\n-95 402 96,5 18 11,5 2 LK 2\r\n",
       {{2, "LK 1 Eigengewicht"}}, {"LK 2"}},
      {"nan", "Kopf\n#S\n-120 nan 142 12,5 8 1,5 LK 1\n" + sound_row, {{3, "LK 1"}}, {"LK 2"}},
      {"inf after a sound row", "#S\n" + sound_row + "1 2 3 inf 5 6 LK 3\n" + sound_row, {{3, "LK 3"}},
       {"LK 2", "LK 2"}, 1},
      {"1e999", "#S\n1e999 2 3 4 5 6 LK 4\n" + sound_row, {{2, "LK 4"}}, {"LK 2"}},
      {"beyond a double", "#S\n1 -3e309 3 4 5 6;LK 5\n" + sound_row, {{2, "LK 5"}}, {"LK 2"}},
      {"a row over two lines, damaged on the second", "#S\n1 2 3\n4 x 6 LK 6\n" + sound_row, {{3, "LK 6"}},
       {"LK 2"}},
      {"a line whose designation begins before its values", "#S\n1 2 abc\n" + sound_row, {{2, "abc"}}, {"LK 2"}},
      {"two damaged rows", "#S\nabc\n" + sound_row + "nan nan\n", {{2, "abc"}, {4, ""}}, {"LK 2"}},
      {"a long line counts once", "#E\n" + std::string(300, 'x') + "\n#S\nn 2 3 4 5 6 LK 7\n" + sound_row,
       {{4, "LK 7"}}, {"LK 2"}},
      {"a designation cut to 40 characters", "#S\nabc 2 3 4 5 6 " + std::string(45, 'D') + "\n" + sound_row,
       {{2, std::string(40, 'D')}}, {"LK 2"}},
      {"every row damaged", "#S\nabc def 142 12,5 8 1,5 LK 1\n", {{2, "LK 1"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    File_Handle file = Stream_Of(c.text);
    std::vector<double> values(600, -999.0);
    std::vector<char> names(100 * NAME, '#');
    const Control_Word_Rows read =
        Read_Control_Word_Rows(file.get(), 'S', {values.data(), 6, 6, 600, names.data(), NAME});
    const std::vector<Damaged_Control_Word_Row>& damaged = read.damaged;
    const int count = read.count;
    ASSERT_EQ(count, static_cast<int>(c.sound.size()));
    for (int k = 0; k < count; ++k) {
      EXPECT_EQ(std::string(&names[static_cast<std::size_t>(k) * NAME]), c.sound[static_cast<std::size_t>(k)]);
      // the sound row -95 402 96,5 18 11,5 2 is read whole, none of a damaged row's values mixed in
      const std::vector<double> row(values.begin() + 6 * k, values.begin() + 6 * k + 6);
      EXPECT_EQ(row, (std::vector<double>{-95, 402, 96.5, 18, 11.5, 2}));
    }
    ASSERT_EQ(damaged.size(), c.damaged.size());
    for (std::size_t k = 0; k < damaged.size(); ++k) {
      EXPECT_EQ(damaged[k].line, c.damaged[k].line);
      EXPECT_EQ(damaged[k].designation, c.damaged[k].designation);
    }

    // Without the list the damaged row ends the reading.
    EXPECT_EQ(Read(c.text, 6).count, c.plain);
  }
}

// The rows of the text import with three values whose numbers cannot be
// read exactly: each is refused by its line and the token that is no
// number (a value missing at the end of the block by its line alone), and
// every sound row is taken whole -- none of the values of a refused row
// mixed in, no number shortened (-1.500,5 was read as -1.5 when a token was
// read from its start).
TEST(Control_Word_Block, ARowWhoseNumberCannotBeReadWholeIsNamedWithItsValue) {
  const std::string text =
      "#S\n"
      "-1.500,5;250;90;x\n"   // line 2
      "-1500,5;250;90;sound 1\n"
      "-2,000.5;1;1;y\n"      // line 4
      "-7;xx;1;b\n"           // line 5
      "nan;1;1;c\n"           // line 6
      "-2000.5;1;1;sound 2\n"
      "-7;1\n";               // line 8: the block ends before the row's third value
  File_Handle file = Stream_Of(text);
  std::vector<double> values(30, -999.0);
  std::vector<char> names(10 * NAME, '#');
  const Control_Word_Rows read = Read_Control_Word_Rows(file.get(), 'S', {values.data(), 3, 3, 30, names.data(), NAME});
  const std::vector<Damaged_Control_Word_Row>& damaged = read.damaged;
  ASSERT_EQ(read.count, 2);
  values.resize(6);
  EXPECT_EQ(values, (std::vector<double>{-1500.5, 250, 90, -2000.5, 1, 1}));
  EXPECT_STREQ(&names[0], "sound 1");
  EXPECT_STREQ(&names[NAME], "sound 2");
  const struct {
    int line;
    const char* value;
    const char* designation;
  } expected[] = {{2, "-1.500,5", "x"}, {4, "-2,000.5", "y"}, {5, "xx", "b"}, {6, "nan", "c"}, {8, "", ""}};
  ASSERT_EQ(damaged.size(), std::size(expected));
  for (std::size_t k = 0; k < damaged.size(); ++k) {
    SCOPED_TRACE(expected[k].line);
    EXPECT_EQ(damaged[k].line, expected[k].line);
    EXPECT_EQ(damaged[k].value, expected[k].value);
    EXPECT_EQ(damaged[k].designation, expected[k].designation);
  }
  // The lines of the box that names them.
  const std::vector<std::string> lines = Damaged_Row_Lines(damaged, 3);
  EXPECT_EQ(lines, (std::vector<std::string>{"Zeile 2 \xAEx\xAF: \xAE-1.500,5\xAF ist keine g\x81ltige Zahl",
                                             "Zeile 4 \xAEy\xAF: \xAE-2,000.5\xAF ist keine g\x81ltige Zahl",
                                             "Zeile 5 \xAE" "b\xAF: \xAExx\xAF ist keine g\x81ltige Zahl",
                                             "... und 2 weitere"}));
  EXPECT_EQ(Damaged_Row_Lines({damaged.back()}, 3), (std::vector<std::string>{"Zeile 8: ein Wert fehlt"}));
}

}  // namespace
