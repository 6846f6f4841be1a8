// The values line "Querschnittswerte" of a girder with its stiffeners.
// Expected values: the welded I h 400, t_w 10, flanges 200 × 16 (A 100.80
// cm², I_y 27759.62 cm⁴, I_z 2136.40 cm⁴, z_s 200 mm) and the same with a
// flat 100 × 10 on the +y side of the web at 200 below the top flange: A +
// 10 cm²; its centroid moves by 1000·(5 + 50)/11080 = 4.96 mm towards +y,
// printed as the shift against the bare girder's y_s.
#include "cross_sections/cross_section_values.h"

#include <gtest/gtest.h>

#include <string>

#include "cross_section_fixtures.h"
#include "materials/list_lines.h"
#include "support/code_page_text.h"

namespace {

using cross_section_test::Section;
using cross_section_test::Welded;
using materials_test::List_Text_Of;

class Section_Values_Printout : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_Stiffened_Section(&stiffened);
    girder = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5);
  }
  std::string Print(int depth, int plastic, int* result) {
    return List_Text_Of([&](std::FILE* list) { *result = Print_Section_Values(stiffened, &girder, list, depth, plastic); });
  }
  static Stiffened_Section stiffened;
  Cross_Section girder;
};
Stiffened_Section Section_Values_Printout::stiffened;

TEST_F(Section_Values_Printout, DepthOneOnTheTitlesLineDepthTwoBelowIt) {
  int result = -1;
  const std::string values = Cp(
      "A = 100.80 cm²,  z╬\\s╬r = 200.0 mm, I╬\\y╬r = 27759.62 cm╬/4╬r,  y╬\\s╬r = 0.0 mm, I╬\\z╬r = 2136.40 cm╬/4╬r");
  const std::string one = Print(1, 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(one.find("Querschnittswerte: " + values), std::string::npos) << one;
  const std::string two = Print(2, 1, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(two.find(Cp("╬_Querschnittswerte\n")), std::string::npos) << two;
  EXPECT_NE(two.find(values), std::string::npos) << two;
  EXPECT_EQ(two.find("Querschnittswerte: "), std::string::npos);
  EXPECT_EQ(two.find("pl,y"), std::string::npos);  // no plastic moduli computed: none printed
  EXPECT_EQ(Print(0, 0, &result), "");
  EXPECT_EQ(result, 0);
}

TEST_F(Section_Values_Printout, StiffenerShiftsTheCentroid) {
  stiffened.groups[STIFFENER_GROUP_WEB].count = 1;
  stiffened.groups[STIFFENER_GROUP_WEB].stiffener = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  stiffened.groups[STIFFENER_GROUP_WEB].positions[0] = 200;
  int result = -1;
  const std::string list = Print(1, 0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(list.find(Cp("y╬\\s╬r = 5.0 mm")), std::string::npos) << list;
}

TEST_F(Section_Values_Printout, FailuresAreReported) {
  int result = -1;
  girder.t_w = 0.0;  // the check fails: its result, no line of the values
  std::string list = Print(1, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list.find("Querschnittswerte"), std::string::npos) << list;

  SetUp();
  stiffened.groups[STIFFENER_GROUP_TOP].count = 201;  // cannot be modelled
  list = Print(1, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(list.find("Querschnittswerte nicht ermittelbar "), std::string::npos) << list;
}

}  // namespace
