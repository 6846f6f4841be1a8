#include "section_analysis/mask_limit_planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mask_test_models.h"

namespace {

using namespace mask_test;
using std::numbers::pi;

// Polygons under piecewise-linear laws and closed-form section values:
// rounding only, relative to the magnitude.
constexpr double EXACT = 1e-12;

TEST(Mask_Limit_Planes, SteelOnlyMaskUsesTheSteelLimitsForEveryDomain) {
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235, 150, 0)), Rectangle(0.1, 0.2));
  Strain_Plane plane;
  // d = 0: uniform eps_c2, which is the steel upper limit on a steel-only mask.
  Limit_State_Point point{0.0, 0.0};
  ASSERT_EQ(Limit_State_To_Strain_Plane(mask.get(), &point, &plane), 1);
  EXPECT_EQ(plane.eps0, 150.0);
  EXPECT_EQ(plane.kappa, 0.0);
  // d = 33: uniform eps_su; values beyond 0..33 are clamped.
  for (double d : {33.0, 40.0}) {
    point = {0.3, d};
    Limit_State_To_Strain_Plane(mask.get(), &point, &plane);
    EXPECT_NEAR(plane.eps0, 150.0, 150.0 * EXACT);
    EXPECT_NEAR(plane.kappa, 0.0, 150.0 * EXACT);
    EXPECT_EQ(plane.theta, 0.3);
  }
  // d = 16: -150 at y' = -0.05 and +150 at y' = 0.05: kappa = 3000 mm/m per m.
  point = {0.0, 16.0};
  Limit_State_To_Strain_Plane(mask.get(), &point, &plane);
  EXPECT_NEAR(plane.kappa, 3000.0, 3000.0 * EXACT);
  EXPECT_NEAR(plane.eps0, 0.0, 150.0 * EXACT);
}

TEST(Mask_Limit_Planes, PlasticMomentOfTheRectangleLessItsElasticCoreByHand) {
  // d = 16 on the rectangle 0.1 × 0.2 m, f = 235 N/mm², no hardening:
  // the yield strain e = 235/210 mm/m is reached at y_e = e/kappa, and
  // M_z = -f·h·(b²/4 - y_e²/3) = -117.4978 kNm (-117.5 fully plastic).
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235, 150, 0)), Rectangle(0.1, 0.2));
  const Limit_State_Point point{0.0, 16.0};
  Stress_Resultants r;
  ASSERT_EQ(Integrate_Limit_State(mask.get(), &point, 1.0, &r), 1);
  const double y_e = 235.0 / 210.0 / 3000.0;
  const double m = 235000.0 * 0.2 * (0.01 / 4.0 - y_e * y_e / 3.0);
  EXPECT_NEAR(m, 117.4978, 5e-5);  // the rounded hand value
  EXPECT_NEAR(r.m_z, -m, m * EXACT);
  EXPECT_NEAR(r.n, 0.0, m * EXACT);
  EXPECT_NEAR(r.m_y, 0.0, m * EXACT);
}

TEST(Mask_Limit_Planes, ZeroStrainFibreOfDomainFiveAndAHalf) {
  // Concrete-like block from y' = -0.3 to 0.1 and a steel bar up to 0.25:
  // d = 5.5 has eps_cu at -0.3 and zero strain halfway between the largest
  // concrete-like y' (0.1) and the largest steel-like y' (0.25).
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Concrete(), LINE_CONCRETE_LIKE), Rectangle(0.4, 0.3, -0.1, 0.0));
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(200000, 500, 25, 0)), Rectangle(0.02, 0.02, 0.24, 0.0));
  const Limit_State_Point point{0.0, 5.5};
  Strain_Plane plane;
  ASSERT_EQ(Limit_State_To_Strain_Plane(mask.get(), &point, &plane), 1);
  const double zero = (0.1 + 0.25) / 2.0;
  EXPECT_NEAR(plane.eps0 + plane.kappa * zero, 0.0, EXACT);
  EXPECT_NEAR(plane.eps0 + plane.kappa * -0.3, -3.5, EXACT);

  // The material extents along theta with the unit plane are the extents of
  // the materials themselves.
  Material_Extents extents;
  const Strain_Plane unit{0.0, 0.0, 1.0, 0.0};
  ASSERT_EQ(Calc_Material_Extents(mask.get(), &unit, &extents), 1);
  EXPECT_NEAR(extents.concrete_min, -0.3, EXACT);
  EXPECT_NEAR(extents.concrete_max, 0.1, EXACT);
  EXPECT_NEAR(extents.steel_min, 0.23, EXACT);
  EXPECT_NEAR(extents.steel_max, 0.25, EXACT);
  EXPECT_NEAR(extents.y_steel_max, 0.25, EXACT);
}

TEST(Mask_Limit_Planes, StrainUtilisationOfSteel) {
  // Limits ±150: 75 is half of the upper limit and -0.5 of the lower one.
  Mask_Handle mask = New_Mask();
  Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235, 150, 0)), Rectangle(0.1, 0.2));
  for (double eps : {75.0, -75.0}) {
    SCOPED_TRACE(eps);
    const Strain_Plane plane{0.0, eps, 0.0, 0.0};
    double out[3];
    ASSERT_EQ(Calc_Strain_Utilisation(mask.get(), &plane, out), 1);
    EXPECT_EQ(out[0], -0.5);
    EXPECT_EQ(out[1], 0.5);
    EXPECT_EQ(out[2], 0.5);
  }
  // The ultimate plane of any point lies on the failure surface.
  for (double d : {7.0, 16.0, 25.0}) {
    SCOPED_TRACE(d);
    const Limit_State_Point point{0.4, d};
    Strain_Plane plane;
    Limit_State_To_Strain_Plane(mask.get(), &point, &plane);
    double out[3];
    Calc_Strain_Utilisation(mask.get(), &plane, out);
    EXPECT_NEAR(out[2], 1.0, EXACT);
  }
}

TEST(Mask_Limit_Planes, ConcreteInFullCompressionPivotsAtThreeSevenths) {
  // EN 1992-1-1 Fig. 6.1: in full compression the strain at 3/7 of the
  // depth from the more compressed face is eps_c2 = -2 at the limit, so
  // uniform -2, -2.75/-1 and -3.5/0 all have utilisation 1.
  struct Case {
    double most, least;  // strains at the more and the less compressed face
  } const cases[] = {{-2.0, -2.0}, {-2.75, -1.0}, {-3.5, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.most << " " << c.least);
    Mask_Handle mask = New_Mask();
    Add_Polygon(mask.get(), Add_Line(mask.get(), Concrete(), LINE_CONCRETE_LIKE), Rectangle(0.5, 0.3));
    // Depth 0.5 along y' from -0.25 (most compressed) to 0.25.
    const double kappa = (c.least - c.most) / 0.5;
    const Strain_Plane plane{0.0, c.most + kappa * 0.25, kappa, 0.0};
    EXPECT_NEAR(c.most + 3.0 / 7.0 * (c.least - c.most), -2.0, 1e-15);
    double out[3];
    ASSERT_EQ(Calc_Strain_Utilisation(mask.get(), &plane, out), 1);
    EXPECT_NEAR(out[2], 1.0, EXACT);
  }
}

TEST(Mask_Limit_Planes, SectionValuesOfTheRectangleAlsoTurned) {
  // b = 0.1 along y', h = 0.2 along z': A = 0.02, I_1 = b·h³/12 =
  // 6.667e-5, I_2 = h·b³/12 = 1.667e-5; turned by 30° from y' to z' the
  // principal angle is π/6 with the same values.
  const double i_1 = 0.1 * 0.008 / 12.0;
  const double i_2 = 0.2 * 0.001 / 12.0;
  for (double angle : {0.0, pi / 6, -pi / 6}) {
    SCOPED_TRACE(angle);
    Mask_Handle mask = New_Mask();
    Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Turned(Rectangle(0.1, 0.2), angle));
    Mask_Section_Values values;
    ASSERT_EQ(Calc_Mask_Section_Values(mask.get(), 0xfffffff, 0, &values), 1);
    EXPECT_NEAR(values.area, 0.02, 0.02 * EXACT);
    EXPECT_NEAR(values.y_s, 0.0, EXACT);
    EXPECT_NEAR(values.z_s, 0.0, EXACT);
    EXPECT_NEAR(values.i_1, i_1, i_1 * EXACT);
    EXPECT_NEAR(values.i_2, i_2, i_1 * EXACT);
    EXPECT_NEAR(values.angle, angle, EXACT);
  }
}

TEST(Mask_Limit_Planes, SectionValuesOfCirclesLinesAndPoints) {
  // Closed forms: a disc about its centre πR⁴/4, a thin line t·L³/12 about
  // its middle, points a·d²; equal central values with I_yz = 0 keep angle 0.
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235));
  Add_Circle(mask.get(), line, 0.0, 0.0, 0.1);
  Mask_Section_Values values;
  ASSERT_EQ(Calc_Mask_Section_Values(mask.get(), 0xfffffff, 2, &values), 1);
  const double disc = pi * 1e-4 / 4.0;
  EXPECT_NEAR(values.area, pi * 0.01, EXACT);
  EXPECT_NEAR(values.i_1, disc, disc * EXACT);
  EXPECT_NEAR(values.i_2, disc, disc * EXACT);
  EXPECT_EQ(values.angle, 0.0);

  Mask_Handle other = New_Mask();
  line = Add_Line(other.get(), Steel(210000, 235));
  Mask_Group* lines = Create_Line_Group(0, line);
  Add_Mask_Group(other.get(), lines);
  Mask_Edge* edge = Create_Mask_Edge(0, Add_Node(other.get(), 1.0, -0.3), Add_Node(other.get(), 1.0, 0.3), 0.0);
  Add_Mask_Edge(other.get(), edge);
  Add_Group_Line(lines, edge, 0.01);
  Mask_Group* points = Create_Point_Group(0, line);
  Add_Mask_Group(other.get(), points);
  Add_Group_Point(points, Add_Node(other.get(), 1.0, 0.5), 0.002);
  Add_Group_Point(points, Add_Node(other.get(), 1.0, -0.5), 0.002);
  ASSERT_EQ(Calc_Mask_Section_Values(other.get(), 0xfffffff, 2, &values), 1);
  EXPECT_NEAR(values.area, 0.006 + 0.004, EXACT);
  EXPECT_NEAR(values.y_s, 1.0, EXACT);
  const double i_y = 0.01 * 0.216 / 12.0 + 2 * 0.002 * 0.25;
  EXPECT_NEAR(values.i_1, i_y, i_y * EXACT);
  EXPECT_NEAR(values.i_2, 0.0, i_y * EXACT);
  // Level 1: area and centroid only.
  ASSERT_EQ(Calc_Mask_Section_Values(other.get(), 0xfffffff, 1, &values), 1);
  EXPECT_EQ(values.i_1, 0.0);
  EXPECT_NEAR(values.y_s, 1.0, EXACT);
}

TEST(Mask_Limit_Planes, PrestrainIntegralOfAnActiveGroup) {
  // ∫(eps0 + ky·y + kz·z) dA over a rectangle 0.2 × 0.1 centred at (0.5, 0):
  // eps0·A + ky·A·y_s = (0.4 + 2·0.5)·0.02.
  Mask_State_Guard guard;
  Set_Mask_Global_Flags(PRESTRAIN_ACTIVE);
  Mask_Handle mask = New_Mask();
  Mask_Group* group =
      Add_Polygon(mask.get(), Add_Line(mask.get(), Steel(210000, 235)), Rectangle(0.2, 0.1, 0.5, 0.0));
  const Prestrain_Plane plane{0.4, 2.0, -1.0, PRESTRAIN_ACTIVE};
  Set_Group_Prestrain(group, &plane);
  const Mask_Options options{MASK_OPTION_FOURTH_COMPONENT, 0.0};
  Set_Mask_Options(mask.get(), &options);
  Mask_Section_Values values;
  ASSERT_EQ(Calc_Mask_Section_Values(mask.get(), 0xfffffff, 3, &values), 1);
  EXPECT_NEAR(values.prestrain, 1.4 * 0.02, EXACT);
}

}  // namespace
