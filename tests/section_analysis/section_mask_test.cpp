#include "section_analysis/section_mask.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "mask_test_models.h"
#include "section_analysis/section_model.h"
#include "section_analysis/stress_strain_line.h"

namespace {

using namespace mask_test;

// Coordinates turned and moved in double precision: agreement to rounding.
constexpr double EXACT = 1e-12;

TEST(Section_Mask, ObjectsKeepTheirOwnNumbersAndTheNextUnnumberedFollowsTheLargest) {
  Mask_Handle mask = New_Mask();
  Mask_Node* first = Add_Node(mask.get(), 0, 0);
  Mask_Node* second = Add_Node(mask.get(), 1, 0);
  Mask_Node* third = Add_Node(mask.get(), 1, 1);
  EXPECT_EQ(Get_Item_Number(&first->header), 1);
  EXPECT_EQ(Get_Item_Number(&second->header), 2);
  EXPECT_EQ(Get_Item_Number(&third->header), 3);

  Mask_Edge* numbered = Create_Mask_Edge(0, first, second, 0.0);
  Set_Item_Number(&numbered->header, 7);
  ASSERT_EQ(Add_Mask_Edge(mask.get(), numbered), 1);
  EXPECT_EQ(Get_Item_Number(&numbered->header), 7);
  EXPECT_EQ(mask->largest_number, 7);
  Mask_Edge* next = Create_Mask_Edge(0, second, third, 0.0);
  ASSERT_EQ(Add_Mask_Edge(mask.get(), next), 1);
  EXPECT_EQ(Get_Item_Number(&next->header), 8);
  // A lower own number is kept and leaves the largest alone.
  Mask_Node* low = Create_Mask_Node(0, 2, 2);
  Set_Item_Number(&low->header, 2);
  ASSERT_EQ(Add_Mask_Node(mask.get(), low), 1);
  EXPECT_EQ(Get_Item_Number(&low->header), 2);
  EXPECT_EQ(mask->largest_number, 8);
  // Edges count references on their nodes.
  EXPECT_EQ(Get_Item_References(&second->header), 2);
}

TEST(Section_Mask, FailedAddsLeaveTheObjectToItsCreator) {
  Mask_Handle mask = New_Mask();
  Mask_Node* node = Create_Mask_Node(5, 0, 0);
  EXPECT_EQ(Add_Mask_Node(nullptr, node), 0);
  EXPECT_EQ(Add_Mask_Node(mask.get(), nullptr), 0);
  EXPECT_EQ(Get_Item_Number(&node->header), 0);
  EXPECT_EQ(mask->largest_number, 0);
  Free_Mask_Node(node);  // the sanitizers report a leak if the mask took it
  // Members of the wrong kind are refused as well.
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235));
  Mask_Group* points = Create_Point_Group(0, line);
  ASSERT_EQ(Add_Mask_Group(mask.get(), points), 1);
  Mask_Node* a = Add_Node(mask.get(), 0, 0);
  Mask_Edge* edge = Create_Mask_Edge(0, a, a, 0.0);
  ASSERT_EQ(Add_Mask_Edge(mask.get(), edge), 1);
  EXPECT_EQ(Add_Area_Edge(points, edge), 0);
  EXPECT_EQ(Add_Group_Line(points, edge, 1.0), 0);
  EXPECT_EQ(Add_Group_Point(points, a, 2.0), 1);
  EXPECT_EQ(Get_Item_References(&edge->header), 0);
  EXPECT_EQ(Get_Item_References(&line->header), 1);
  EXPECT_EQ(Create_Area_Group(0, nullptr), nullptr);
  EXPECT_EQ(Create_Mask_Edge(0, a, nullptr, 0.0), nullptr);
}

TEST(Section_Mask, InverseTransformMapsBackOntoTheNode) {
  // Converting a node with the inverse of (a, b, alpha) gives the point that
  // (a, b, alpha) maps onto the node.
  struct Case {
    double a, b, alpha;
  };
  const Case cases[] = {{0.0, 0.0, 0.3}, {0.5, -0.2, 0.0}, {0.5, -0.2, 1.1}, {-1.5, 2.0, -2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.alpha);
    Mask_Handle mask = New_Mask();
    Mask_Node* node = Add_Node(mask.get(), 0.7, -0.4);
    ASSERT_EQ(Set_Mask_Transform(mask.get(), c.a, c.b, c.alpha, TRANSFORM_INVERSE), 1);
    ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
    // Map the converted point forward with (a, b, alpha).
    const double cs = std::cos(c.alpha), sn = std::sin(c.alpha);
    const double y = cs * (node->y_local - c.a) + sn * (node->z_local - c.b);
    const double z = cs * (node->z_local - c.b) - sn * (node->y_local - c.a);
    EXPECT_NEAR(y, 0.7, EXACT);
    EXPECT_NEAR(z, -0.4, EXACT);
  }
}

TEST(Section_Mask, PreparingTwiceConvertsAndCompilesOnce) {
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235));
  Mask_Node* node = Add_Node(mask.get(), 1.0, 2.0);
  ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
  EXPECT_EQ(node->y_local, 1.0);  // no transform: local = mask coordinates
  EXPECT_EQ(node->z_local, 2.0);
  EXPECT_EQ(line->segment_count, 3);

  // Changed behind the mask's back: not noticed by a second preparation.
  node->y = 3.0;
  line->parameters.exponent = 10000.0;
  ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
  EXPECT_EQ(node->y_local, 1.0);
  EXPECT_EQ(line->segment_count, 3);

  // Same options again: still nothing; other options compile; an
  // invalidation bit converts.
  Mask_Options options{};
  Set_Mask_Options(mask.get(), &options);
  Prepare_Section_Mask(mask.get(), 0);
  EXPECT_EQ(line->segment_count, 3);
  options.flags = MASK_OPTION_FOURTH_COMPONENT;
  Set_Mask_Options(mask.get(), &options);
  Prepare_Section_Mask(mask.get(), 0);
  EXPECT_EQ(line->segment_count, 2);
  EXPECT_EQ(node->y_local, 1.0);
  Prepare_Section_Mask(mask.get(), MASK_TRANSFORMED);
  EXPECT_EQ(node->y_local, 3.0);
  // A new requested transform is noticed without a bit.
  Set_Mask_Transform(mask.get(), 1.0, 0.0, 0.0, 0);
  Prepare_Section_Mask(mask.get(), 0);
  EXPECT_EQ(node->y_local, 2.0);
}

TEST(Section_Mask, StrainLimitsOfSteelOnlyAndMixedMasks) {
  Mask_Handle steel = New_Mask();
  Add_Line(steel.get(), Steel(210000, 235, 150));
  Add_Line(steel.get(), Steel(210000, 355, 100));
  ASSERT_EQ(Prepare_Section_Mask(steel.get(), 0), 1);
  EXPECT_EQ(steel->limits.steel_lower, -150.0);
  EXPECT_EQ(steel->limits.steel_upper, 150.0);
  EXPECT_EQ(steel->limits.concrete_limit, -150.0);  // the steel-like pair, copied
  EXPECT_EQ(steel->limits.concrete_peak, 150.0);

  Mask_Handle mixed = New_Mask();
  Add_Line(mixed.get(), Steel(210000, 500, 25));
  Stress_Strain_Parameters concrete{};
  concrete.beta_d = 20000;
  concrete.eps_d = -2.0;
  concrete.eps_u = -3.5;
  concrete.exponent = 2.0;
  Add_Line(mixed.get(), concrete, LINE_CONCRETE_LIKE);
  ASSERT_EQ(Prepare_Section_Mask(mixed.get(), 0), 1);
  EXPECT_EQ(mixed->limits.concrete_limit, -3.5);
  EXPECT_EQ(mixed->limits.concrete_peak, -2.0);
  EXPECT_EQ(mixed->limits.steel_lower, -25.0);
  EXPECT_EQ(mixed->limits.steel_upper, 25.0);

  Mask_Handle empty = New_Mask();
  ASSERT_EQ(Prepare_Section_Mask(empty.get(), 0), 1);
  EXPECT_EQ(empty->limits.concrete_limit, 0.0);
  EXPECT_EQ(empty->limits.steel_upper, 0.0);
}

TEST(Section_Mask, GroupPrestrainNeedsTheGlobalBit) {
  Mask_State_Guard guard;
  Mask_Handle mask = New_Mask();
  Mask_Group* group = Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Rectangle(1, 1));
  const Prestrain_Plane plane{0.5, 0.1, 0.0, PRESTRAIN_ACTIVE};
  Set_Mask_Global_Flags(0);
  Set_Group_Prestrain(group, &plane);
  EXPECT_EQ(group->prestrain.eps0, 0.0);
  EXPECT_EQ(group->prestrain.flags, 0u);
  Set_Mask_Global_Flags(PRESTRAIN_ACTIVE);
  Set_Group_Prestrain(group, &plane);
  EXPECT_EQ(group->prestrain.eps0, 0.5);
  // The scan runs with the global bit on, whatever the word says.
  Set_Mask_Global_Flags(0);
  Prepare_Section_Mask(mask.get(), 0);
  EXPECT_TRUE(mask->flags & MASK_HAS_PRESTRAIN);
  EXPECT_EQ(Mask_Uses_Fourth_Component(mask.get()), 0);
  Set_Mask_Global_Flags(PRESTRAIN_ACTIVE);
  EXPECT_EQ(Mask_Uses_Fourth_Component(mask.get()), 1);
  EXPECT_EQ(Get_Mask_Global_Flags(), PRESTRAIN_ACTIVE);
}

TEST(Section_Mask, TransformedPrestrainIsTheSamePlaneInLocalCoordinates) {
  const Prestrain_Plane plane{0.3, 2.0, -1.0, PRESTRAIN_ACTIVE};
  const double y0 = 0.4, z0 = -0.2, alpha = 0.7;
  Prestrain_Plane local;
  ASSERT_EQ(Transform_Prestrain_Plane(&plane, y0, z0, alpha, &local), 1);
  // A point in mask coordinates and its local coordinates.
  const double y = 1.1, z = 0.6;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double yl = c * (y - y0) + s * (z - z0), zl = c * (z - z0) - s * (y - y0);
  EXPECT_NEAR(local.eps0 + local.ky * yl + local.kz * zl, plane.eps0 + plane.ky * y + plane.kz * z, EXACT);
  EXPECT_EQ(local.flags, PRESTRAIN_ACTIVE);
  EXPECT_EQ(Transform_Prestrain_Plane(nullptr, y0, z0, alpha, &local), 0);
  EXPECT_EQ(local.ky, 0.0);
}

TEST(Section_Mask, ResetOfTheSectionModelDestroysTheSlotMasks) {
  // The sanitizers report a leak if a slot's mask survives the reset.
  Section_Mask* mask = Create_Section_Mask(1, 16);
  ASSERT_NE(mask, nullptr);
  Add_Polygon(mask, Add_Line(mask, Steel(210000, 235)), Rectangle(1, 2));
  Current_Section_Model.mask_slot[1].mask = mask;
  Release_Section_Model();
  EXPECT_EQ(Current_Section_Model.mask_slot[1].mask, nullptr);
}

// Mask_Min and Mask_Max stand for fmin and fmax in the extents: the
// smaller and the larger, of two equal numbers the second (the sign of a
// zero), of a number and a NaN the number, infinities as numbers.
TEST(Section_Mask, MinAndMaxOfNumbersZerosAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* source;
    double a, b, min, max;
  } const cases[] = {
      {"numbers", 1.5, -2.0, -2.0, 1.5},
      {"equal zeros: the second", 0.0, -0.0, -0.0, -0.0},
      {"equal zeros the other way", -0.0, 0.0, 0.0, 0.0},
      {"infinities", -inf, inf, -inf, inf},
      {"a NaN second: the number", 3.0, nan, 3.0, 3.0},
      {"a NaN first: the number", nan, -3.0, -3.0, -3.0},
      {"the running extent of no node", MASK_NO_LIMIT, 0.25, 0.25, MASK_NO_LIMIT},
  };
  auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(bits(Mask_Min(c.a, c.b)), bits(c.min));
    EXPECT_EQ(bits(Mask_Max(c.a, c.b)), bits(c.max));
  }
  EXPECT_TRUE(std::isnan(Mask_Min(nan, nan)));
  EXPECT_TRUE(std::isnan(Mask_Max(nan, nan)));
}

}  // namespace
