#include "section_analysis/convex_hull.h"

#include <gtest/gtest.h>

#include <string>

#include "mask_test_models.h"

namespace {

using namespace mask_test;

TEST(Convex_Hull, OneSteelAreaWithoutStrainPlane) {
  // All keys of a list are equal: each chain is its first and last point,
  // the largest key is at index 0 of list 1 and 1 of list 2, and the
  // diagonal joins (u_min, -150) and (u_max, +150): slope 300/(u_max - u_min).
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Rectangle(0.1, 0.2, 0.02, 0.0));
  ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Convex_Hull(mask.get()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(mask->flags & MASK_HULL_VALID);
  const auto* hull = static_cast<const Limit_Hull*>(mask->limit_hull);
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->capacity, 1 + 8);  // each corner node is referred to by two edges
  ASSERT_EQ(hull->count[0], 2);
  ASSERT_EQ(hull->count[1], 2);
  EXPECT_EQ(hull->top[0], 0);
  EXPECT_EQ(hull->top[1], 1);
  EXPECT_EQ(hull->diagonal[0], 0);
  EXPECT_EQ(hull->diagonal[1], 1);
  EXPECT_DOUBLE_EQ(hull->points[0][0].u, -0.03);
  EXPECT_EQ(hull->points[0][0].key, -150.0);
  EXPECT_DOUBLE_EQ(hull->points[1][1].u, 0.07);
  EXPECT_EQ(hull->points[1][1].key, 150.0);
  EXPECT_NEAR(hull->diagonal_slope, 300.0 / 0.1, 1e-9);
  // Built again into the same block.
  ASSERT_EQ(Convex_Hull(mask.get()), 1);
  EXPECT_EQ(mask->limit_hull, hull);
}

TEST(Convex_Hull, PointsOfOneAbscissaGiveTheSlopeOne) {
  Mask_Handle mask = New_Mask();
  Mask_Group* points = Create_Point_Group(0, Add_Line(mask.get(), Steel(210000, 235)));
  Add_Mask_Group(mask.get(), points);
  Add_Group_Point(points, Add_Node(mask.get(), 0.5, 0.1), 0.001);
  Add_Group_Point(points, Add_Node(mask.get(), 0.5, -0.3), 0.001);
  ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
  ASSERT_EQ(Convex_Hull(mask.get()), 1);
  const auto* hull = static_cast<const Limit_Hull*>(mask->limit_hull);
  EXPECT_EQ(hull->count[0], 1);
  EXPECT_EQ(hull->count[1], 1);
  EXPECT_EQ(hull->diagonal_slope, 1.0);
}

TEST(Convex_Hull, OwnStrainPlanesShapeTheChains) {
  // With the lines' own planes (flag 0x4000) the limits of a steel area with
  // a uniform pre-strain of 10 mm/m are -160 and +140; a second area with
  // no pre-strain keeps ±150: the upper chain of the lower limits takes the
  // larger of them, the lower chain of the upper limits the smaller.
  Mask_Handle mask = New_Mask();
  Stress_Strain_Parameters shifted = Steel(210000, 235);
  shifted.eps_v = 10.0;
  Add_Polygon(mask.get(), Add_Line(mask.get(), shifted), Rectangle(0.1, 0.1, -0.05, 0.0));
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Rectangle(0.1, 0.1, 0.05, 0.0));
  mask->flags |= MASK_HULL_OWN_PLANES;
  ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
  ASSERT_EQ(Convex_Hull(mask.get()), 1);
  const auto* hull = static_cast<const Limit_Hull*>(mask->limit_hull);
  // List 1 (upper chain of -160 on [-0.1, 0] and -150 on [0, 0.1]).
  ASSERT_EQ(hull->count[0], 3);
  EXPECT_EQ(hull->points[0][0].key, -160.0);
  EXPECT_EQ(hull->points[0][1].key, -150.0);
  EXPECT_EQ(hull->points[0][2].key, -150.0);
  EXPECT_EQ(hull->top[0], 1);
  // List 2 (lower chain of 140 on [-0.1, 0] and 150 on [0, 0.1]).
  ASSERT_EQ(hull->count[1], 3);
  EXPECT_EQ(hull->points[1][1].key, 140.0);
  EXPECT_EQ(hull->top[1], 2);
  // Every admissible line lies above list 1 and below list 2: the diagonal
  // does so too.
  const Hull_Point& a = hull->points[0][hull->diagonal[0]];
  for (int list = 0; list < 2; ++list) {
    for (int32_t k = 0; k < hull->count[list]; ++k) {
      const Hull_Point& p = hull->points[list][k];
      const double line = a.key + hull->diagonal_slope * (p.u - a.u);
      if (list == 0) {
        EXPECT_GE(line, p.key - 1e-9) << k;
      } else {
        EXPECT_LE(line, p.key + 1e-9) << k;
      }
    }
  }
}

}  // namespace
