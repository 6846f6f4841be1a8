// The utilisation items of the detail pages: whether a page shows its
// maximum utilisation, the maximum's value text and colour, and the verdict
// of one notch point.  A failed check leaves U = -1 (any U below -0.001
// marks one), a calculation gone wrong no finite number: both must read as
// a failure, never as "nothing computed".
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "input_sheets/detail_page_items.h"
#include "input_sheets/input_sheet_fixture.h"

namespace {

using input_sheet_test::DUMP_GREEN;
using input_sheet_test::DUMP_GREY_130;
using input_sheet_test::DUMP_RED;

using Detail_Page_Items = input_sheet_test::Input_Sheet_Test;

// Tolerance 2 % throughout; the texts are code page 850 (0xF3 is the
// less-or-equal sign).  A failed U is no utilisation: its maximum says that
// none was computed (it once read "XXXXXX", which stays the sign of a
// computed U above 999.9).  Such a U is above 1: its maximum has the
// verdict "> 1  nicht ok !!" after the hidden value and its point "nicht
// ok" (both once gave no verdict).
TEST_F(Detail_Page_Items, FailedUtilisationsReadAsFailuresAndNothingComputedStaysHidden) {
  const struct {
    const char* source;
    double U;
    const char* maximum;  // none: the page does not show the maximum
    std::string maximum_colour;
    const char* point;
    std::string point_colour;
    const char* verdict = "";  // after the maximum's text, in red
  } cases[] = {
      {"a failed check", -1.0, "nicht ermittelt  nicht ok !!", DUMP_RED, "nicht ok", DUMP_RED},
      {"minus infinite", -std::numeric_limits<double>::infinity(), "nicht ermittelt  nicht ok !!", DUMP_RED, "nicht ok", DUMP_RED},
      {"-0.001 does not mark a failed check yet", -0.001, nullptr, "", "---", DUMP_GREY_130},
      {"-0.0005, within the rounding of nothing", -0.0005, nullptr, "", "---", DUMP_GREY_130},
      {"nothing computed", 0.0, nullptr, "", "---", DUMP_GREY_130},
      {"0.005, nothing worth showing", 0.005, nullptr, "", "---", DUMP_GREY_130},
      {"0.01, still nothing worth showing", 0.01, nullptr, "", "ok", DUMP_GREEN},
      {"0.5", 0.5, "0.500  \xF3 1  ok", DUMP_GREEN, "ok", DUMP_GREEN},
      {"1.2", 1.2, "1.200  > 1  nicht ok !!", DUMP_RED, "nicht ok", DUMP_RED},
      {"1000, no number worth reading", 1000.0, "XXXXXX", DUMP_GREY_130, "nicht ok", DUMP_RED, "  > 1  nicht ok !!"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "nicht ermittelt  nicht ok !!", DUMP_RED, "nicht ok", DUMP_RED},
      {"infinite", std::numeric_limits<double>::infinity(), "nicht ermittelt  nicht ok !!", DUMP_RED, "nicht ok", DUMP_RED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Max_Utilisation_Shown(c.U), c.maximum != nullptr);
    if (c.maximum) {
      const Utilisation_Text maximum = Format_Max_Utilisation(c.U, 2.0);
      EXPECT_STREQ(maximum.text, c.maximum);
      EXPECT_EQ(input_sheet_test::Dump_Colour(maximum.colour), c.maximum_colour);
      EXPECT_STREQ(maximum.verdict, c.verdict);
      EXPECT_EQ(input_sheet_test::Dump_Colour(maximum.verdict_colour), *c.verdict ? DUMP_RED : c.maximum_colour);
    }
    const Utilisation_Text point = Format_Point_Verdict(c.U);
    EXPECT_STREQ(point.text, c.point);
    EXPECT_EQ(input_sheet_test::Dump_Colour(point.colour), c.point_colour);
  }
}

}  // namespace
