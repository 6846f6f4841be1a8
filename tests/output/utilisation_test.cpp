// What a utilisation means.  The expected values follow from the rules
// written by hand: failed below -0.001 or not finite, nothing computed up to
// 0.001 in magnitude, the band 1 < U < 1.001 counting as 1, three decimals
// of printf's rounding in the C locale (0.0005 is stored just above a half
// thousandth and prints "0.001").
#include "output/utilisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/cp850_text.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

using State = Utilisation_State;

// The same double, NaN equal to NaN.
bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct Row {
  const char* source;
  double U;
  State state;
  double rounded;        // Round_Utilisation
  bool exceeds_one;      // Utilisation_Exceeds_One
  bool fulfilled;        // without tolerance
  bool with_2_percent;   // with a tolerance of 2 %
  const char* screen;    // Format_Screen_Utilisation with the tabs' hidden text
  double stored;         // Stored_Utilisation
};

const Row ROWS[] = {
    {"a failed check's marker", -1.0, State::failed, -1.0, false, false, false, "XXXXX", -1.0},
    {"-0.1 is a failure too", -0.1, State::failed, -0.1, false, false, false, "XXXXX", -1.0},
    {"-0.0005 is nothing computed", -0.0005, State::none, -0.0005, false, true, true, "-0.001", -0.0005},
    // A number that reads 0 carries no sign, as in the list.
    {"-0.0004 reads 0.000", -0.0004, State::none, -0.0004, false, true, true, "0.000", -0.0004},
    {"0: nothing computed", 0.0, State::none, 0.0, false, true, true, "0.000", 0.0},
    {"0.0005: nothing computed", 0.0005, State::none, 0.0005, false, true, true, "0.001", 0.0005},
    {"0.005 computed", 0.005, State::computed, 0.005, false, true, true, "0.005", 0.005},
    {"0.9991 is never raised to 1", 0.9991, State::computed, 0.9991, false, true, true, "0.999", 0.9991},
    {"exactly 1", 1.0, State::computed, 1.0, false, true, true, "1.000", 1.0},
    {"1.0005 counts as 1", 1.0005, State::computed, 1.0, false, true, true, "1.000", 1.0005},
    {"1.001 is above 1", 1.001, State::computed, 1.001, true, false, true, "1.001", 1.001},
    {"1.2", 1.2, State::computed, 1.2, true, false, false, "1.200", 1.2},
    {"999.9 still readable", 999.9, State::computed, 999.9, true, false, false, "999.900", 999.9},
    {"1000 no readable number", 1000.0, State::computed, 1000.0, true, false, false, "XXXXX", 1000.0},
    {"not a number", NaN, State::failed, NaN, false, false, false, "XXXXX", -1.0},
    {"+infinity", INF, State::failed, INF, false, false, false, "XXXXX", -1.0},
    {"-infinity", -INF, State::failed, -INF, false, false, false, "XXXXX", -1.0},
};

TEST(Utilisation, EveryValueHasOneMeaning) {
  for (const Row& row : ROWS) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Classify_Utilisation(row.U), row.state);
    EXPECT_EQ(Utilisation_Failed(row.U), row.state == State::failed);
    EXPECT_EQ(Utilisation_Computed(row.U), row.state == State::computed);
    EXPECT_EQ(Utilisation_Nothing_Computed(row.U), row.state == State::none);
    EXPECT_TRUE(Same(Round_Utilisation(row.U), row.rounded)) << Round_Utilisation(row.U);
    EXPECT_EQ(Utilisation_Exceeds_One(row.U), row.exceeds_one);
    EXPECT_EQ(Utilisation_Fulfilled(row.U), row.fulfilled);
    EXPECT_EQ(Utilisation_Fulfilled_With_Tolerance(row.U, 0.0), row.fulfilled);
    EXPECT_EQ(Utilisation_Fulfilled_With_Tolerance(row.U, 2.0), row.with_2_percent);
    EXPECT_EQ(Format_Screen_Utilisation(row.U, TAB_HIDDEN_UTILISATION_TEXT), row.screen);
    EXPECT_TRUE(Same(Stored_Utilisation(row.U), row.stored));
    // The pages' hidden text is the tabs' with one X more.
    const std::string page = Format_Screen_Utilisation(row.U, PAGE_HIDDEN_UTILISATION_TEXT);
    EXPECT_EQ(page, std::string(row.screen) == "XXXXX" ? "XXXXXX" : row.screen);
  }
}

// A failure anywhere in the sequence leaves a failure (-1), whatever the
// order; otherwise the largest value stays.  Fed into a maximum starting at
// 0 with the values 0.5 and 0.7 in every order.
TEST(Utilisation, TheRunningMaximumKeepsAFailureInEveryOrder) {
  for (const Row& row : ROWS) {
    SCOPED_TRACE(row.source);
    const double expected = row.state == State::failed ? -1.0 : std::max(0.7, row.U);
    std::vector<double> values = {0.5, 0.7, row.U};
    std::vector<int> order = {0, 1, 2};
    do {
      double maximum = 0.0;
      for (int k : order) Raise_Utilisation_Maximum(maximum, values[k]);
      EXPECT_EQ(maximum, expected) << "order " << order[0] << order[1] << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// The return value names the governing item: the first of equal values, the
// first failure, and nothing after a failure.
TEST(Utilisation, TheRunningMaximumNamesTheGoverningItem) {
  const struct {
    const char* source;
    std::vector<double> values;
    std::vector<bool> taken;
    double maximum;
  } cases[] = {
      {"the first of equal values", {0.4, 0.8, 0.8, 0.3}, {true, true, false, false}, 0.8},
      {"the first failure, then nothing", {0.4, -1.0, 0.9, NaN}, {true, true, false, false}, -1.0},
      {"a NaN after a larger value", {0.9, NaN, 1.5}, {true, true, false}, -1.0},
      {"nothing computed raises nothing", {0.0, 0.0005}, {false, true}, 0.0005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    double maximum = 0.0;
    for (std::size_t i = 0; i < c.values.size(); ++i)
      EXPECT_EQ(Raise_Utilisation_Maximum(maximum, c.values[i]), c.taken[i]) << "item " << i;
    EXPECT_EQ(maximum, c.maximum);
  }
  // A maximum that holds a failure from elsewhere keeps it.
  double damaged = NaN;
  EXPECT_FALSE(Raise_Utilisation_Maximum(damaged, 0.5));
  EXPECT_TRUE(std::isnan(damaged));
}

TEST(Utilisation, ToleranceRangeAndGoverningMarks) {
  // 2 %: below 1.02 passes; a tolerance that is no number or negative
  // counts 0.
  EXPECT_TRUE(Utilisation_Fulfilled_With_Tolerance(1.0199, 2.0));
  EXPECT_FALSE(Utilisation_Fulfilled_With_Tolerance(1.02, 2.0));
  EXPECT_FALSE(Utilisation_Fulfilled_With_Tolerance(1.01, NaN));
  EXPECT_FALSE(Utilisation_Fulfilled_With_Tolerance(1.01, -5.0));
  EXPECT_FALSE(Utilisation_Fulfilled_With_Tolerance(-1.0, 10.0));
  // A verdict can be drawn up to 999.999.
  EXPECT_TRUE(Utilisation_Within_Range(999.999));
  EXPECT_FALSE(Utilisation_Within_Range(1000.0));
  EXPECT_TRUE(Utilisation_Within_Range(0.0));
  EXPECT_FALSE(Utilisation_Within_Range(-1.0));
  EXPECT_FALSE(Utilisation_Within_Range(NaN));
  // The list marks within 0.0001, after the band.
  EXPECT_TRUE(Utilisation_Governs_In_List(0.8, 0.80005));
  EXPECT_FALSE(Utilisation_Governs_In_List(0.8, 0.8002));
  EXPECT_TRUE(Utilisation_Governs_In_List(1.0005, 1.0));
  EXPECT_FALSE(Utilisation_Governs_In_List(NaN, NaN));
}

// The final verdict's bound with the tolerance of the print settings is 1
// + T/100; a U that fails it is written against that bound with the digits
// that show it there or beyond (by hand: 1.0301 > 1.03 needs four
// decimals, 1.03001 five; a U of 1.030 exactly reads "≥ 1.03").  Walked
// from just below to just above each bound: a U kept by the tolerance is no
// case of this line (it passes); the band 1 < U < 1.001 counts as 1 first.
TEST(Utilisation, AUFailingTheToleranceIsWrittenAgainstItsBound) {
  EXPECT_EQ(Utilisation_Tolerance_Bound(0.0), 1.0);
  EXPECT_EQ(Utilisation_Tolerance_Bound(3.0), 1.03);
  EXPECT_EQ(Utilisation_Tolerance_Bound(10.0), 1.1);
  EXPECT_EQ(Utilisation_Tolerance_Bound(NaN), 1.0);
  EXPECT_EQ(Utilisation_Tolerance_Bound(-5.0), 1.0);
  const struct {
    const char* source;
    double U, tolerance;
    bool kept;
    const char* value;
    const char* sign;
    const char* bound;
  } rows[] = {
      {"1.0005 counts as 1 without a tolerance", 1.0005, 0.0, true, "", "", ""},
      {"1.001 fails without a tolerance", 1.001, 0.0, false, "1.001", ">", "1"},
      {"1.2 without a tolerance", 1.2, 0.0, false, "1.200", ">", "1"},
      {"1.0299 kept by 3 %", 1.0299, 3.0, true, "", "", ""},
      {"1.02999 kept by 3 %", 1.02999, 3.0, true, "", "", ""},
      {"1.03 at the bound of 3 %", 1.03, 3.0, false, "1.030", "≥"_cp, "1.03"},
      {"1.03001 just beyond 3 %", 1.03001, 3.0, false, "1.03001", ">", "1.03"},
      {"1.0301 beyond 3 %", 1.0301, 3.0, false, "1.0301", ">", "1.03"},
      {"1.031 beyond 3 %", 1.031, 3.0, false, "1.031", ">", "1.03"},
      {"1.2 beyond 3 %", 1.2, 3.0, false, "1.200", ">", "1.03"},
      {"1.0999 kept by 10 %", 1.0999, 10.0, true, "", "", ""},
      {"1.1 at the bound of 10 %", 1.1, 10.0, false, "1.100", "≥"_cp, "1.1"},
      {"1.10004 beyond 10 %", 1.10004, 10.0, false, "1.10004", ">", "1.1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Utilisation_Fulfilled_With_Tolerance(row.U, row.tolerance), row.kept);
    if (row.kept) continue;
    const Relation_Line line = Format_Utilisation_Beyond_Tolerance(row.U, row.tolerance);
    EXPECT_EQ(line.value, row.value);
    EXPECT_STREQ(line.sign, row.sign);
    EXPECT_EQ(line.limit, row.bound);
  }
}

TEST(Utilisation, ScreenLimitsAndDisplayRules) {
  const struct {
    const char* source;
    double U;
    bool readable, too_small, maximum_shown, serviceability_wanted, serviceability_not_wanted;
  } cases[] = {
      {"0.5", 0.5, true, false, true, true, true},
      {"0.01 is no more than nothing worth showing", 0.01, true, false, false, true, false},
      {"0.005 too small", 0.005, true, true, false, true, false},
      {"0 of an unloaded girder", 0.0, true, true, false, true, false},
      {"-0.0005 nothing computed", -0.0005, true, true, false, true, false},
      {"a failed check shows as one", -1.0, false, false, true, true, true},
      {"NaN shows as a failure", NaN, false, false, true, true, true},
      {"1000 not readable", 1000.0, false, false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Utilisation_Readable(c.U), c.readable);
    EXPECT_EQ(Utilisation_Too_Small_To_Show(c.U), c.too_small);
    EXPECT_EQ(Max_Utilisation_Shown(c.U), c.maximum_shown);
    EXPECT_EQ(Serviceability_Utilisation_Shown(true, c.U), c.serviceability_wanted);
    EXPECT_EQ(Serviceability_Utilisation_Shown(false, c.U), c.serviceability_not_wanted);
  }
}

// The list's three decimals: a computed U below 0.001 reads "< 0.001"
// (0.0007 would print "0.001", 0.0004 "0.000"), a U from 0.001 on its
// number after Round_Utilisation.
TEST(Utilisation, BelowThePrintedPrecision) {
  const struct {
    const char* source;
    double U;
    bool below;
    const char* text;
    const char* relation;
  } cases[] = {
      {"0.0007 computed", 0.0007, true, "< 0.001", "< 0.001"},
      {"0 of a check carried out", 0.0, true, "< 0.001", "< 0.001"},
      {"0.001 prints", 0.001, false, "0.001", "= 0.001"},
      {"0.5", 0.5, false, "0.500", "= 0.500"},
      {"1.0005 counts as 1", 1.0005, false, "1.000", "= 1.000"},
      {"a failure is no small value", -1.0, false, "-1.000", "= -1.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Utilisation_Below_Printed_Precision(c.U), c.below);
    EXPECT_EQ(Format_List_Utilisation(c.U), c.text);
    EXPECT_EQ(Format_List_Utilisation_Relation(c.U), c.relation);
  }
  EXPECT_FALSE(Utilisation_Below_Printed_Precision(NaN));
}

// The sign of U against 1 beside U printed with three decimals agrees with
// the verdict and with the printed number: "1.000" is never "< 1" (0.9995
// is stored just above the half thousandth and prints "1.000") and a U
// counted as 1 never "> 1"; a U above the band is "> 1"; a failed U, no
// utilisation, reads by its number.
TEST(Utilisation, TheSignAgainstOneAgreesWithTheVerdictAndThePrintedNumber) {
  const struct {
    const char* source;
    double U;
    List_Relation relation;
    const char* sign;
  } cases[] = {
      {"0.5", 0.5, List_Relation::less, "<"},
      {"0.9994 prints 0.999", 0.9994, List_Relation::less, "<"},
      {"0.9995 prints 1.000", 0.9995, List_Relation::less_equal, "≤"_cp},
      {"exactly 1", 1.0, List_Relation::less_equal, "≤"_cp},
      {"1.0005 counts as 1", 1.0005, List_Relation::less_equal, "≤"_cp},
      {"1.001 is over", 1.001, List_Relation::greater, ">"},
      {"1.2", 1.2, List_Relation::greater, ">"},
      {"below the printed precision", 0.0004, List_Relation::less, "<"},
      {"a failed check's -1", -1.0, List_Relation::less, "<"},
      {"not a number", NaN, List_Relation::greater, ">"},
      {"+infinity", INF, List_Relation::greater, ">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Utilisation_Relation(c.U), c.relation);
    EXPECT_STREQ(Utilisation_Relation_Sign(c.U), c.sign);
  }
}

// A line that sets E against R and then U = E/R against 1 states both
// relations as they are, and where the band 1 < U < 1.001 decides the
// verdict beside E above R it names the band with the digits of E/R.  By
// hand: 489.4/489.0081 = 1.00080 (the bottom flange of a wheel of 489.4 kN
// against F_z,Rd = 489.0081 kN); 77.2464/77.2078 = 1.0005; 1001/1000 is over
// the band; 360.0000001/360 is E above R by 3e-10 of R, within the list's
// notion of equal (1e-9 of R's size): no ">" and no band to name.
TEST(Utilisation, AVerdictOfEAgainstRNamesTheBandWhereEStandsAboveR) {
  const struct {
    const char* source;
    double E, R;
    int E_decimals, R_decimals;
    const char* effect;
    const char* sign;
    const char* resistance;
    const char* utilisation;
    const char* one_sign;
  } cases[] = {
      {"well below", 120.0, 213.6, 1, 1, "120.0", "<", "213.6", "= 0.562", "<"},
      {"the bottom flange's 489.4 kN against 489.0081 kN", 489.4, 489.0081, 1, 1, "489.4", ">", "489.0",
       "= 1.0008 < 1.001: gilt als 1", "≤"_cp},
      {"1.0005 of a bolt: E with the digits that show it above R", 1.0005 * 77.2078, 77.2078, 1, 2, "77.25", ">",
       "77.208", "= 1.0005 < 1.001: gilt als 1", "≤"_cp},
      {"just inside the band: four decimals would read 1.0010", 1.00099996, 1.0, 2, 2, "1.001", ">", "1.00",
       "= 1.00099996 < 1.001: gilt als 1", "≤"_cp},
      {"over the band", 1001.0, 1000.0, 1, 1, "1001.0", ">", "1000.0", "= 1.001", ">"},
      {"E at R within the list's notion of equal", 360.0000001, 360.0, 2, 2, "360.00", "≤"_cp, "360.00", "= 1.000",
       "≤"_cp},
      {"below the printed precision", 0.0002, 300.0, 1, 1, "0.0", "<", "300.0", "< 0.001", "<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const double U = Round_Utilisation(c.E / c.R);
    const Resistance_Verdict_Texts t = Format_Resistance_Verdict(c.E, c.R, U, c.E_decimals, c.R_decimals);
    EXPECT_EQ(t.effect, c.effect);
    EXPECT_STREQ(t.sign, c.sign);
    EXPECT_EQ(t.resistance, c.resistance);
    EXPECT_EQ(t.utilisation, c.utilisation);
    EXPECT_STREQ(t.one_sign, c.one_sign);
    // The unrounded U gives the same line: the band's digits come from E/R.
    const Resistance_Verdict_Texts raw = Format_Resistance_Verdict(c.E, c.R, c.E / c.R, c.E_decimals, c.R_decimals);
    EXPECT_EQ(raw.utilisation, t.utilisation);
  }
}

}  // namespace
