// A value written against its limit so that the stated relation reads true:
// the line's own decimals where they already do, the fewest further ones
// where they do not, the limit as the check applies it.
#include "output/limit_relation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

TEST(Limit_Relation, TheValueTakesTheDigitsThatMakeTheRelationTrue) {
  const struct {
    const char* source;
    double value;
    List_Relation relation;
    double limit;
    int value_decimals, limit_decimals;
    const char* value_text;
    const char* limit_text;
  } rows[] = {
      // The line's own digits read true: they stay.
      {"2.9 < 3.0 as it was", 2.9, List_Relation::less, 3.0, 1, 1, "2.9", "3.0"},
      {"90 in 80 < t", 90.0, List_Relation::greater, 80.0, 1, 0, "90.0", "80"},
      {"a throat of 0.1 is no weld: 0.1 ≤ 0.1, the two equal", 0.1, List_Relation::less_equal, 0.1, 1, 1, "0.1", "0.1"},
      // 0.05 rounds to the limit 0.1: written 0.05 apart from it.
      {"a_o 0.05 ≤ 0.1", 0.05, List_Relation::less_equal, 0.1, 1, 1, "0.05", "0.1"},
      // The limit 0.1 was written "0"; 0.0 < 0.1 reads true at one decimal.
      {"t 0.001 < 0.1", 0.001, List_Relation::less, 0.1, 1, 0, "0.0", "0.1"},
      // 40.001 rounds to 40.0, not above 40: three decimals.
      {"t 40.001 > 40", 40.001, List_Relation::greater, 40.0, 1, 0, "40.001", "40"},
      {"a 2.96 < 3.0", 2.96, List_Relation::less, 3.0, 1, 1, "2.96", "3.0"},
      {"a 2.999 < 3.0", 2.999, List_Relation::less, 3.0, 1, 1, "2.999", "3.0"},
      // -0.002 written -0.0 is not below 0.
      {"-0.002 < 0", -0.002, List_Relation::less, 0.0, 1, 0, "-0.002", "0"},
      // Within a check's tolerance (40.0005 counts as 40): no decimals show it
      // below 40, the line's own keep the relation.
      {"40.0005 ≤ 40 within the tolerance", 40.0005, List_Relation::less_equal, 40.0, 1, 0, "40.0", "40"},
      // A computed limit no three decimals state: it takes further digits
      // with the value.  √20 - 0.5 = 3.97214, 3.9712 < 3.97214.
      {"3.9712 < √20 - 0.5", 3.9712, List_Relation::less, std::sqrt(20.0) - 0.5, 2, 2, "3.971", "3.972"},
      // A limit of 13.75 that one decimal rounds is stated with two.
      {"13.74 < 13.75", 13.74, List_Relation::less, 13.75, 1, 1, "13.7", "13.75"},
      {"1.2·18 = 21.6 computed, e_s 21.5", 21.5, List_Relation::less, 1.2 * 18.0, 1, 1, "21.5", "21.6"},
      // A computed limit that three decimals come near but do not state
      // (568.78797): the line's own digits, which read true, stay.
      {"166.67 < 568.78797 as it was", 166.67, List_Relation::less, 568.78797, 2, 2, "166.67", "568.79"},
      // A value that reads 0 is written without its minus sign; a tiny
      // negative one takes the digits that show it below 0.
      {"-1e-12 ≤ 0 reads 0.0", -1e-12, List_Relation::less_equal, 0.0, 1, 0, "0.0", "0"},
      {"-0.0000126 ≤ 0", -0.0000126, List_Relation::less_equal, 0.0, 1, 0, "-0.00001", "0"},
      // Not finite, or the exponent form: the line's own decimals.
      {"NaN", std::numeric_limits<double>::quiet_NaN(), List_Relation::less, 0.0, 1, 0, "nan", "0"},
      {"1e300 beyond 1e6", 1e300, List_Relation::greater, 1e6, 1, 0, "1.0e+300", "1000000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const Relation_Texts t =
        Format_Against_Limit(row.value, row.relation, row.limit, row.value_decimals, row.limit_decimals);
    EXPECT_EQ(t.value, row.value_text);
    EXPECT_EQ(t.limit, row.limit_text);
  }
}

// The relation found from value and limit (equal within 1e-9 of the
// limit's size), and the relation of a check with a tolerance: kept within
// it, the value counts as the limit.
TEST(Limit_Relation, TheRelationFoundAndTheRelationOfAVerdict) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Relation_Le(2.9, 3.0), List_Relation::less);
  EXPECT_EQ(Relation_Le(3.0, 3.0), List_Relation::less_equal);
  EXPECT_EQ(Relation_Le(3.0 + 1e-12, 3.0), List_Relation::less_equal);
  EXPECT_EQ(Relation_Le(3.1, 3.0), List_Relation::greater);
  EXPECT_EQ(Relation_Le(NaN, 3.0), List_Relation::greater);
  EXPECT_EQ(Relation_Ge(3.1, 3.0), List_Relation::greater);
  EXPECT_EQ(Relation_Ge(3.0, 3.0), List_Relation::greater_equal);
  EXPECT_EQ(Relation_Ge(2.9, 3.0), List_Relation::less);
  EXPECT_EQ(Relation_Ge(NaN, 3.0), List_Relation::less);
  const struct {
    const char* source;
    List_Relation relation, expected;
  } rows[] = {
      {"a minimum kept within the tolerance", Minimum_Relation(4.9995, 5.0, true, false), List_Relation::greater_equal},
      {"a minimum missed", Minimum_Relation(4.96, 5.0, false, false), List_Relation::less},
      {"a minimum kept above", Minimum_Relation(6.0, 5.0, true, false), List_Relation::greater},
      {"a minimum met exactly, the ≤ of its line", Minimum_Relation(5.0, 5.0, true, false), List_Relation::less_equal},
      {"a minimum met exactly, the ≥ of its line", Minimum_Relation(5.0, 5.0, true, true), List_Relation::greater_equal},
      {"a maximum kept within the tolerance", Maximum_Relation(8.4005, 8.4, true, false), List_Relation::less_equal},
      {"a maximum exceeded", Maximum_Relation(8.45, 8.4, false, false), List_Relation::greater},
      {"a maximum kept below", Maximum_Relation(8.0, 8.4, true, false), List_Relation::less},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.relation, row.expected);
  }
  // Value, sign and limit together.
  const Relation_Line line = Format_Relation(41.99, List_Relation::less, 42.0, 1, 1);
  EXPECT_EQ(line.value, "41.99");
  EXPECT_STREQ(line.sign, "<");
  EXPECT_EQ(line.limit, "42.0");
}

// A value below the precision of its line's decimals, not 0, shows the
// digits that state it, up to three significant ones, and at least those
// that set it apart from 0 and below one unit of the last decimal: 0.05
// with one decimal printf writes "0.1", the unit itself, 0.04 "0.0".  Every
// other value keeps the line's decimals.
// The value with the decimals that show it, as an echo writes it.
std::string Shown_Value(double value, int decimals) {
  return Formatted_List_Text("%.*f", Decimals_Showing_Value(value, decimals), value);
}

TEST(Limit_Relation, AValueBelowThePrecisionOfItsLineShowsItsDigits) {
  const struct {
    const char* source;
    double value;
    int decimals;
    const char* text;
  } rows[] = {
      {"a throat of 0.05 mm", 0.05, 1, "0.05"},
      {"0.04 mm", 0.04, 1, "0.04"},
      {"0.099 would read 0.10 with two", 0.099, 1, "0.099"},
      {"-0.05 mm", -0.05, 1, "-0.05"},
      {"0.0004 with three decimals", 0.0004, 3, "0.0004"},
      {"0.0009 would read 0.001 with three", 0.0009, 1, "0.0009"},
      {"1/30 to three significant digits", 1.0 / 30.0, 1, "0.0333"},
      {"0.0999996 would read 0.100", 0.0999996, 1, "0.0999996"},
      {"1e-8 mm", 1e-8, 1, "0.00000001"},
      {"0.1 is the unit: its own decimal", 0.1, 1, "0.1"},
      {"0.15 rounds as the line does", 0.15, 1, "0.1"},
      {"2.95 is no value below the precision", 2.95, 1, "3.0"},
      {"0", 0.0, 1, "0.0"},
      {"-0 reads 0.0", -0.0, 1, "0.0"},
      {"1e-12, within 1e-9 of 0, is 0", 1e-12, 1, "0.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Shown_Value(row.value, row.decimals), row.text);
  }
}

// A number as the fewest decimals up to three state it: a radius of 27 mm
// read in single precision (27.0000005 mm) is 27; a computed 568.78797 and
// √2·3 = 4.2426407 are stated by none.
TEST(Limit_Relation, AStatedValueDropsTheNoiseOfItsReading) {
  EXPECT_EQ(Stated_Value(27.0000005), 27.0);
  EXPECT_EQ(Stated_Value(122.9), 122.9);
  EXPECT_EQ(Stated_Value(568.78797), 568.78797);
  EXPECT_EQ(Stated_Value(std::sqrt(2.0) * 3.0), std::sqrt(2.0) * 3.0);
}

// An echo of a value entered takes the fewest decimals from its line's own
// up to the six of a position file that state it: a clearance above a
// normal hole's 2.0 mm or below its bound 2.001 mm never reads as either
// ("2.0009", not "2.001"; "2.0011", not "2.001"); a reading's noise
// dropped; below the precision of its decimals, the digits that show it
// (Decimals_Showing_Value).
TEST(Limit_Relation, AnEchoStatesTheValueEnteredWithItsOwnDigits) {
  const struct {
    const char* source;
    double value;
    int decimals;
    const char* text;
  } rows[] = {
      {"2.0 with its line's one decimal", 2.0, 1, "2.0"},
      {"2.04 with two", 2.04, 1, "2.04"},
      {"2.001 with three", 2.001, 1, "2.001"},
      {"18.001, the slot of an M16 with 2.001", 16.0 + 2.001, 1, "18.001"},
      {"1.999 with three", 1.999, 1, "1.999"},
      {"2.0011 with four", 2.0011, 1, "2.0011"},
      {"2.0009 with four", 2.0009, 1, "2.0009"},
      {"2.0005 with four", 2.0005, 1, "2.0005"},
      {"six decimals as a file writes them", 2.000001, 1, "2.000001"},
      {"2/3 stated by none: six", 2.0 / 3.0, 1, "0.666667"},
      {"the noise of a reading dropped", 2.0000000001, 1, "2.0"},
      {"a line of two decimals keeps them", 20.5, 2, "20.50"},
      {"0.0004 with four", 0.0004, 1, "0.0004"},
      {"1e-8 below the precision of six", 1e-8, 1, "0.00000001"},
      {"0", 0.0, 1, "0.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Formatted_List_Text("%.*f", Decimals_Echoing_Value(row.value, row.decimals), row.value), row.text);
  }
}

// The operands of a value formed of them take the fewest decimals that give
// the value as written on its side of the limit.  The lever arm m = (b -
// t)/2 - 0.8·s - n by hand:
//   b 320, t 12, s = √2·3 = 4.242641, n = 150.6059: m = 154 - 3.394113 -
//     150.6059 = -0.0000126, written "-0.00001"; s = 4.2426 would give
//     +0.00002, s = 4.24264 gives -0.000012;
//   b 300, t 11, s 27, n 122.9: m = 144.5 - 21.6 - 122.9 = 0, "0.0" with
//     one decimal each;
//   b 300, t 11, s = √2·5 = 7.071068, n 140: m = 144.5 - 5.656854 - 140 =
//     -1.157, "-1.2"; with s = 7.1 the operands give -1.18, "-1.2".
TEST(Limit_Relation, TheOperandsOfAFormedValueGiveItAgain) {
  const auto lever_arm = [](const std::vector<double>& x) { return (x[0] - x[1]) / 2.0 - 0.8 * x[2] - x[3]; };
  const struct {
    const char* source;
    std::vector<double> operands;
    const char* value;
    std::vector<std::string> texts;
  } rows[] = {
      {"a tiny m below 0", {320.0, 12.0, std::sqrt(2.0) * 3.0, 150.6059}, "-0.00001",
       {"320.0", "12.0", "4.24264", "150.6059"}},
      {"m of 0", {300.0, 11.0, 27.0, 122.9}, "0.0", {"300.0", "11.0", "27.0", "122.9"}},
      {"m of -1.157", {300.0, 11.0, std::sqrt(2.0) * 5.0, 140.0}, "-1.2", {"300.0", "11.0", "7.1", "140.0"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const Formed_Texts t = Format_Formed_Against_Limit(lever_arm, row.operands, List_Relation::less_equal, 0.0, 1, 0, 1);
    EXPECT_EQ(t.value, row.value);
    EXPECT_EQ(t.operands, row.texts);
  }
}

TEST(Limit_Relation, TheSignsAreThoseOfTheList) {
  EXPECT_STREQ(List_Relation_Sign(List_Relation::less), "<");
  EXPECT_STREQ(List_Relation_Sign(List_Relation::less_equal), "≤"_cp);
  EXPECT_STREQ(List_Relation_Sign(List_Relation::greater), ">");
  EXPECT_STREQ(List_Relation_Sign(List_Relation::greater_equal), "≥"_cp);
}

}  // namespace
