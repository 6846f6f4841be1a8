// Stresses at the stress points of the welded I h 400, t_w 10, flanges
// 200 × 16 (A 10080 mm², I_y 277596160 mm⁴).  Expected values by hand:
// σ = N/A, σ = M z/I_y, τ = V S/(I t) of thin-walled theory with the
// centre-line values S = 3200·192 + 10·192²/2 = 798720 mm³ and I = 10·384³/12
// + 2·3200·192² = 283115520 mm⁴, σ_v = (σ² + 3τ²)^0.5 (EN 1993-1-1 (6.1)).
#include "cross_sections/stress_point_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cross_section_fixtures.h"
#include "materials/list_lines.h"
#include "support/code_page_text.h"

namespace {

using cross_section_test::Section;
using cross_section_test::Welded;
using materials_test::List_Text_Of;

// The analysis integrates the outlines exactly and the shear flows on the
// centre lines: the hand values hold to their last printed digit.
constexpr double PRINTED = 0.005;

class Stress_Points : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_Stiffened_Section(&stiffened);
    stiffened.section = Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5);
  }
  void Point(int i, int plate, double y, double z, int part = 0) {
    stiffened.points[i] = {part, plate, 0, y, z};
    if (i >= stiffened.point_count) stiffened.point_count = i + 1;
  }
  int Evaluate(Section_Forces forces) { return Calc_Stress_Point_Stresses(&stiffened, &forces, nullptr); }
  static Stiffened_Section stiffened;
};
Stiffened_Section Stress_Points::stiffened;

TEST_F(Stress_Points, StressesOfTheWeldedI) {
  Point(0, STRESS_POINT_WEB, 0, 200);             // the centroid
  Point(1, STRESS_POINT_TOP_FLANGE, 50, 8);       // top flange, 192 above the centroid
  Point(2, STRESS_POINT_BOTTOM_FLANGE, -50, 392);  // bottom flange, 192 below
  Point(3, STRESS_POINT_WEB, 0, 100, -1);          // skipped
  ASSERT_EQ(Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr), 0);
  EXPECT_EQ(stiffened.points[0].line, 5);
  EXPECT_EQ(stiffened.points[3].line, 0);
  EXPECT_NEAR(stiffened.section.A, 10080, 1e-6);

  ASSERT_EQ(Evaluate({1e6, 0, 0, 0, 0, 0}), 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(stiffened.points[i].sigma), 1e6 / 10080, PRINTED);  // 99.21

  ASSERT_EQ(Evaluate({0, 1e8, 0, 0, 0, 0}), 0);
  const double bending = 1e8 * 192 / 277596160.0;  // 69.17
  EXPECT_NEAR(std::fabs(stiffened.points[1].sigma), bending, PRINTED);
  EXPECT_NEAR(stiffened.points[1].sigma, -stiffened.points[2].sigma, 1e-9);
  EXPECT_NEAR(stiffened.points[0].sigma, 0.0, 1e-9);

  ASSERT_EQ(Evaluate({0, 0, 1e5, 0, 0, 0}), 0);
  const double shear = 1e5 * 798720 / (283115520.0 * 10);  // 28.21
  EXPECT_NEAR(std::fabs(stiffened.points[0].tau), shear, PRINTED);
  EXPECT_NEAR(stiffened.points[0].sigma_v, std::sqrt(3.0) * std::fabs(stiffened.points[0].tau), 1e-9);

  ASSERT_EQ(Evaluate({1e6, 0, 1e5, 0, 0, 0}), 0);
  const Stress_Point& centre = stiffened.points[0];
  EXPECT_NEAR(centre.sigma_v, std::sqrt(centre.sigma * centre.sigma + 3 * centre.tau * centre.tau), 1e-9);
  EXPECT_EQ(stiffened.points[3].sigma, 0.0);  // the skipped point keeps its zeros

  // M_x alone is a force set, applied as nothing: zero stresses.
  ASSERT_EQ(Evaluate({0, 0, 0, 0, 0, 1e6}), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stiffened.points[i].sigma, 0.0);
    EXPECT_EQ(stiffened.points[i].tau, 0.0);
    EXPECT_EQ(stiffened.points[i].sigma_v, 0.0);
  }
}

// An empty force set gives no stresses, not those of the set before.
TEST_F(Stress_Points, EmptyForceSetLeavesNoStressesOfTheSetBefore) {
  Point(0, STRESS_POINT_TOP_FLANGE, 50, 8);
  ASSERT_EQ(Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr), 0);
  ASSERT_EQ(Evaluate({1e6, 1e8, 1e5, 0, 0, 0}), 0);
  ASSERT_GT(stiffened.points[0].sigma_v, 0.0);
  ASSERT_EQ(Evaluate({0.0005, 0, 0, 0, -0.0009, 0}), 0);
  EXPECT_EQ(stiffened.points[0].sigma, 0.0);
  EXPECT_EQ(stiffened.points[0].tau, 0.0);
  EXPECT_EQ(stiffened.points[0].sigma_v, 0.0);
}

TEST_F(Stress_Points, LimitsAndFailures) {
  const std::string marker_free_points = Cp("max. Anzahl Spannungspunkte überschritten");
  const std::string marker_free_stiffeners = Cp("max. Anzahl Steifen überschritten");
  {
    SCOPED_TRACE("49 points pass, 50 are refused");
    for (int i = 0; i < 49; ++i) Point(i, STRESS_POINT_WEB, 0, 20 + 7 * i);
    EXPECT_EQ(Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr), 0);
    Point(49, STRESS_POINT_WEB, 0, 200);
    stiffened.section.A = 0.0;
    int result = 0;
    const std::string list =
        List_Text_Of([&](std::FILE* l) { result = Calc_Stress_Point_Stresses(&stiffened, nullptr, l); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(list.find(marker_free_points), std::string::npos) << list;
    EXPECT_EQ(stiffened.section.A, 0.0);  // nothing computed
  }
  {
    SCOPED_TRACE("199 stiffeners pass, 200 are refused");
    SetUp();
    stiffened.groups[STIFFENER_GROUP_WEB].stiffener = Section(PROFILE_FLAT_BAR, 50, 5, 0, 0);
    stiffened.groups[STIFFENER_GROUP_WEB].count = 199;
    stiffened.groups[STIFFENER_GROUP_WEB].positions[0] = 0.5;
    for (int i = 1; i < 199; ++i) stiffened.groups[STIFFENER_GROUP_WEB].positions[i] = 1.8;
    EXPECT_EQ(Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr), 0);
    stiffened.groups[STIFFENER_GROUP_WEB].count = 200;
    int result = 0;
    const std::string list =
        List_Text_Of([&](std::FILE* l) { result = Calc_Stress_Point_Stresses(&stiffened, nullptr, l); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(list.find(marker_free_stiffeners), std::string::npos) << list;
  }
  {
    SCOPED_TRACE("a point without a line: the section values cannot be had");
    SetUp();
    Point(0, STRESS_POINT_WEB, 0, 8);  // above the web's range
    int result = 0;
    const std::string list =
        List_Text_Of([&](std::FILE* l) { result = Calc_Stress_Point_Stresses(&stiffened, nullptr, l); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(list.find("Querschnittswerte nicht ermittelbar"), std::string::npos) << list;
    EXPECT_NEAR(stiffened.section.A, 10080, 1e-6);  // the values were stored all the same
  }
  {
    SCOPED_TRACE("no points: the section values only");
    SetUp();
    EXPECT_EQ(Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr), 0);
    EXPECT_NEAR(stiffened.section.I_y, 277596160, 1e-3);
  }
}

}  // namespace
