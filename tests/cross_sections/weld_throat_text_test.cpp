// A fillet weld's throat as the list writes it: one decimal, below the 3 mm
// of EN 1993-1-8 4.5.2(2) the digits that keep it below 3 mm.
#include "cross_sections/weld_throat_text.h"

#include <gtest/gtest.h>

namespace {

// The expected texts follow from the rule itself: one decimal from 3 mm
// on; below 3 mm the fewest decimals from one on whose number stays below
// 3.0, and below 0.1 mm those that show the value apart from 0.
TEST(Weld_Throat_Text, BelowThreeMillimetresTheDigitsKeepTheThroatBelowThree) {
  const struct Case {
    double a;
    const char* text;
  } cases[] = {
      {2.95, "2.95"},      // "%.1lf" would read 3.0
      {2.96, "2.96"},
      {2.999, "2.999"},
      {2.9999999, "2.9999999"},
      {2.9, "2.9"},        // one decimal reads below 3 already
      {2.5, "2.5"},
      {0.05, "0.05"},      // "%.1lf" would read 0.1
      {0.0, "0.0"},
      {3.0, "3.0"},        // 3 mm and more keep one decimal
      {3.04, "3.0"},
      {4.96, "5.0"},
      {5.0, "5.0"},
      {12.345, "12.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(Format_Weld_Throat(c.a), c.text);
  }
}

}  // namespace
