#include "cross_sections/stiff_bearing_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cross_section_fixtures.h"
#include "materials/list_lines.h"
#include "support/code_page_text.h"

using namespace cross_section_test;
using materials_test::List_Text_Of;

namespace {

// HE 300 B (EN 10365): h 300, b 300, t_w 11, t_f 19, r 27.
Cross_Section He_300_B() { return Rolled(Section(PROFILE_H, 300, 11, 300, 19, 300, 19), 27, 0); }

// A welded crossing girder: t_w 10, top flange 200 x 15 with a_o 5, bottom
// flange 250 x 20 with a_u 7.
Cross_Section Welded_Girder() { return Welded(Section(PROFILE_I, 400, 10, 200, 15, 250, 20), 5, 7); }

TEST(Stiff_Bearing_Length, Rolled_And_Welded_I_Sections_By_The_Loaded_Flange) {
  const double sqrt_2 = std::sqrt(2.0);
  struct Row {
    const char* source;
    Cross_Section section;
    int top_flange;
    double expected;  // mm
  };
  const Row rows[] = {
      // EN 1993-1-5 6.3: s_s = t_w + 2 t_f + (4 - 2√2) r; 11 + 38 + 1.17157·27 = 80.632 mm.
      {"HE 300 B, hand calculation", He_300_B(), 1, 11.0 + 2.0 * 19.0 + (4.0 - 2.0 * sqrt_2) * 27.0},
      {"HE 300 B, bottom flange: the same t_f and r", He_300_B(), 0, 11.0 + 2.0 * 19.0 + (4.0 - 2.0 * sqrt_2) * 27.0},
      // s_s = t_w + 2 t_f + 2√2 a: 10 + 30 + 14.142 = 54.142 mm with the top flange's t_fo and a_o.
      {"welded, top flange", Welded_Girder(), 1, 10.0 + 2.0 * 15.0 + 2.0 * sqrt_2 * 5.0},
      // 10 + 40 + 2√2·7 = 69.799 mm with the bottom flange's t_fu and a_u.
      {"welded, bottom flange", Welded_Girder(), 0, 10.0 + 2.0 * 20.0 + 2.0 * sqrt_2 * 7.0},
      {"channel: not of the I family", Section(PROFILE_CHANNEL, 300, 10, 100, 16), 1, 0.0},
      {"box girder: not of the I family", Section(PROFILE_BOX, 500, 10, 300, 20, 300, 20), 1, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Expect_Close(Calc_Stiff_Bearing_Length(&row.section, row.top_flange, nullptr, 0), row.expected, 1e-8);
  }
  EXPECT_EQ(Calc_Stiff_Bearing_Length(nullptr, 1, nullptr, 0), 0.0);
}

TEST(Stiff_Bearing_Length, Formula_Text_Without_Prefix_Or_Line_End_From_Depth_1) {
  const Cross_Section rolled = He_300_B();
  const Cross_Section welded = Welded_Girder();
  struct Row {
    const char* source;
    const Cross_Section* section;
    int depth;
    std::string expected;  // the whole list line; the test closes it
  };
  const Row rows[] = {
      {"rolled, depth 1", &rolled, 1, " 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 80.6 mm\n"},
      {"rolled, depth 2", &rolled, 2,
       " 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 80.6 mm,  t╬\\f╬r = 19.0 mm, t╬\\w╬r = 11.0 mm\n"},
      {"welded, depth 1", &welded, 1, " 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra╬\\w╬r = 54.1 mm\n"},
      {"depth 0: nothing", &rolled, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double s_s = 0.0;
    const std::string text =
        List_Text_Of([&](std::FILE* list) { s_s = Calc_Stiff_Bearing_Length(row.section, 1, list, row.depth); });
    EXPECT_EQ(text, Cp(row.expected));
    EXPECT_GT(s_s, 0.0);
  }
}

}  // namespace
