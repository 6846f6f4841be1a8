#include "section_analysis/mask_integration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "mask_test_models.h"

namespace {

using namespace mask_test;
using std::numbers::pi;

// Polygons under piecewise-linear laws integrate exactly (3-point Gauss is
// exact to degree 5; constant pieces are closed forms): rounding only,
// relative to the magnitude of the result.
constexpr double EXACT = 1e-12;
// Central differences with a step of 1e-5 of the variable's scale on
// piecewise-polynomial resultants: truncation where a segment bound lies
// within one step, and rounding of the differences.
constexpr double CENTRAL_DIFFERENCE = 1e-6;

Stress_Resultants Resultants(Section_Mask* mask, const Strain_Plane& plane) {
  Stress_Resultants r;
  EXPECT_EQ(Integrate_Resultants(mask, &plane, 1.0, &r), 1);
  return r;
}

Resultants_And_Derivatives With_Derivatives(Section_Mask* mask, const Strain_Plane& plane) {
  Resultants_And_Derivatives r;
  EXPECT_EQ(Integrate_Resultants_With_Derivatives(mask, &plane, 1.0, &r), 1);
  return r;
}

// The rectangle of the hand calculations: 0.1 m along y', 0.2 m along z',
// E = 210000 N/mm², f = 235 N/mm², no hardening.
struct Rectangle_Mask {
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 0));
  Mask_Group* group = Add_Polygon(mask.get(), line, Rectangle(0.1, 0.2));
};

TEST(Mask_Integration, RectangleUnderUniformStrainAndElasticBendingByHand) {
  Rectangle_Mask r;
  // eps0 = 0.5 mm/m: sigma = 210000·0.5 = 105000 kN/m², N = sigma·A = 2100 kN.
  const Stress_Resultants uniform = Resultants(r.mask.get(), {0.0, 0.5, 0.0, 0.0});
  EXPECT_NEAR(uniform.n, 2100.0, 2100.0 * EXACT);
  EXPECT_NEAR(uniform.m_y, 0.0, 2100.0 * 0.1 * EXACT);
  EXPECT_NEAR(uniform.m_z, 0.0, 2100.0 * 0.1 * EXACT);
  EXPECT_EQ(uniform.p, 0.0);

  // kappa = 5 mm/m per m about z': M_z = -E·kappa·h·b³/12 = -17.5 kNm and
  // the derivative (k1, M_z) = -E·h·b³/12 = -3.5.
  const Resultants_And_Derivatives bending = With_Derivatives(r.mask.get(), {0.0, 0.0, 5.0, 0.0});
  EXPECT_NEAR(bending.value[RESULTANT_M_Z], -17.5, 17.5 * EXACT);
  EXPECT_NEAR(bending.value[RESULTANT_N], 0.0, 2100.0 * EXACT);
  EXPECT_NEAR(bending.value[RESULTANT_M_Y], 0.0, 17.5 * EXACT);
  EXPECT_NEAR(bending.derivative[VARIABLE_K1][RESULTANT_M_Z], -3.5, 3.5 * EXACT);
  EXPECT_NEAR(bending.derivative[VARIABLE_EPS0][RESULTANT_N], 210000.0 * 0.02, 4200.0 * EXACT);
  EXPECT_NEAR(bending.derivative[VARIABLE_K2][RESULTANT_M_Y], 210000.0 * 0.1 * 0.008 / 12.0, EXACT);

  // theta = π/2: the strain grows with z'; the moment comes back as M_y =
  // E·kappa·b·h³/12 = 70 kNm in the unrotated system.
  const Stress_Resultants about_y = Resultants(r.mask.get(), {pi / 2, 0.0, 5.0, 0.0});
  EXPECT_NEAR(about_y.m_y, 70.0, 70.0 * EXACT);
  EXPECT_NEAR(about_y.m_z, 0.0, 70.0 * EXACT);
}

TEST(Mask_Integration, UniformStrainOnAnOffsetAreaActsAtItsCentroid) {
  // N = sigma(eps0)·A, M_y = N·z_s, M_z = -N·y_s; the mask is moved and
  // turned by its requested transform, which the integration leaves as it was.
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 0));
  Add_Polygon(mask.get(), line, Rectangle(0.3, 0.1, 0.5, -0.2));
  Set_Mask_Transform(mask.get(), 0.1, 0.2, 0.0, 0);
  const Stress_Resultants r = Resultants(mask.get(), {0.7, -20.0, 0.0, 0.0});  // on the plateau
  const double n = -235000.0 * 0.03;
  EXPECT_NEAR(r.n, n, -n * EXACT);
  EXPECT_NEAR(r.m_y, n * (-0.2 - 0.2), -n * EXACT);
  EXPECT_NEAR(r.m_z, -n * (0.5 - 0.1), -n * EXACT);
  EXPECT_EQ(mask->requested.y0, 0.1);
  EXPECT_EQ(mask->requested.z0, 0.2);
  EXPECT_EQ(mask->requested.alpha, 0.0);
}

// A section for the derivative checks: an L-shaped area and a line group
// under a law with hardening (every piece has a tangent), with a group
// pre-strain.
struct Derivative_Mask {
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 5000));
  Mask_Group* area =
      Add_Polygon(mask.get(), line, {{0.0, 0.0}, {0.0, 0.25}, {0.04, 0.25}, {0.04, 0.04}, {0.18, 0.04}, {0.18, 0.0}});
  Mask_Group* lines = nullptr;

  Derivative_Mask() {
    lines = Create_Line_Group(0, line);
    Add_Mask_Group(mask.get(), lines);
    Mask_Node* a = Add_Node(mask.get(), -0.05, 0.3);
    Mask_Node* b = Add_Node(mask.get(), 0.15, 0.35);
    Mask_Edge* edge = Create_Mask_Edge(0, a, b, 0.0);
    Add_Mask_Edge(mask.get(), edge);
    Add_Group_Line(lines, edge, 0.01);
    Set_Mask_Transform(mask.get(), 0.05, 0.1, 0.3, 0);
  }

  // Pre-strain of both groups, switched on by the global bit and option
  // 0x2000.
  void Switch_On_Prestrain() {
    Set_Mask_Global_Flags(PRESTRAIN_ACTIVE);
    const Prestrain_Plane prestrain{0.4, 3.0, -2.0, PRESTRAIN_ACTIVE};
    Set_Group_Prestrain(area, &prestrain);
    Set_Group_Prestrain(lines, &prestrain);
    const Mask_Options options{MASK_OPTION_FOURTH_COMPONENT, 0.0};
    Set_Mask_Options(mask.get(), &options);
    Prepare_Section_Mask(mask.get(), MASK_PRESTRAIN_SCANNED);
  }
};

// The plane of the variables (eps0, k1, k2, lambda).
Strain_Plane Plane_Of(const double v[4]) { return {std::atan2(v[2], v[1]), v[0], std::hypot(v[1], v[2]), v[3]}; }

void Expect_Derivatives_Match_Central_Differences(Section_Mask* mask, const double variables[4]) {
  const Resultants_And_Derivatives exact = With_Derivatives(mask, Plane_Of(variables));
  const double scale[4] = {1.0, 10.0, 10.0, 1.0};
  double magnitude = 0.0;
  for (const auto& row : exact.derivative) {
    for (double d : row) magnitude = std::fmax(magnitude, std::fabs(d));
  }
  for (int r = 0; r < 4; ++r) {
    double up[4], down[4];
    for (int k = 0; k < 4; ++k) up[k] = down[k] = variables[k];
    const double h = 1e-5 * scale[r];
    up[r] += h;
    down[r] -= h;
    const Resultants_And_Derivatives plus = With_Derivatives(mask, Plane_Of(up));
    const Resultants_And_Derivatives minus = With_Derivatives(mask, Plane_Of(down));
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(testing::Message() << "variable " << r << ", resultant " << c);
      const double difference = (plus.value[c] - minus.value[c]) / (2.0 * h);
      EXPECT_NEAR(exact.derivative[r][c], difference, magnitude * CENTRAL_DIFFERENCE);
    }
  }
}

TEST(Mask_Integration, DerivativesAreCentralDifferencesOfTheResultants) {
  Mask_State_Guard guard;
  Derivative_Mask m;
  m.Switch_On_Prestrain();

  // Planes whose strains cross the yield strains ±1.119 mm/m inside the
  // section, with theta ≠ 0 and a group pre-strain taking part.
  const double planes[][4] = {
      {0.3, 20.0, 15.0, 0.5},
      {-1.0, -8.0, 30.0, -0.8},
      {0.2, 3.0, -4.0, 1.5},
  };
  for (const auto& v : planes) {
    SCOPED_TRACE(testing::Message() << v[0] << " " << v[1] << " " << v[2] << " " << v[3]);
    Expect_Derivatives_Match_Central_Differences(m.mask.get(), v);
    const Resultants_And_Derivatives r = With_Derivatives(m.mask.get(), Plane_Of(v));
    EXPECT_NE(r.value[RESULTANT_P], 0.0);
    EXPECT_NE(r.derivative[VARIABLE_LAMBDA][RESULTANT_P], 0.0);
  }
  EXPECT_EQ(m.mask->requested.alpha, 0.3);
}

TEST(Mask_Integration, WithoutAnyOfItsThreeSwitchesTheGroupPrestrainTakesNoPart) {
  Mask_State_Guard guard;
  const double v[4] = {0.3, 20.0, 15.0, 0.5};
  for (int off = 0; off < 3; ++off) {
    SCOPED_TRACE(off);
    Derivative_Mask m;
    m.Switch_On_Prestrain();
    if (off == 0) Set_Mask_Options(m.mask.get(), nullptr);
    if (off == 1) Set_Mask_Global_Flags(0);
    if (off == 2) m.area->prestrain.flags = m.lines->prestrain.flags = 0;
    const Resultants_And_Derivatives r = With_Derivatives(m.mask.get(), Plane_Of(v));
    EXPECT_EQ(r.value[RESULTANT_P], 0.0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(r.derivative[VARIABLE_LAMBDA][k], 0.0);
      EXPECT_EQ(r.derivative[k][RESULTANT_P], 0.0);
    }
    // And the strain is the plane's alone: lambda changes nothing.
    const double other[4] = {v[0], v[1], v[2], -3.0};
    const Resultants_And_Derivatives s = With_Derivatives(m.mask.get(), Plane_Of(other));
    EXPECT_EQ(s.value[RESULTANT_N], r.value[RESULTANT_N]);
    Expect_Derivatives_Match_Central_Differences(m.mask.get(), v);
  }
}

TEST(Mask_Integration, ReversedEdgesChangeEverySign) {
  Mask_State_Guard guard;
  const auto outline = Turned(Rectangle(0.12, 0.3, 0.02, -0.05), 0.2);
  auto reversed = outline;
  std::reverse(reversed.begin(), reversed.end());
  Mask_Handle forward = New_Mask();
  Add_Polygon(forward.get(), Add_Line(forward.get(), Steel(210000, 355, 150, 2000)), outline);
  Mask_Handle backward = New_Mask();
  Add_Polygon(backward.get(), Add_Line(backward.get(), Steel(210000, 355, 150, 2000)), reversed);
  const Strain_Plane plane{0.9, 0.4, 25.0, 0.0};
  const Resultants_And_Derivatives a = With_Derivatives(forward.get(), plane);
  const Resultants_And_Derivatives b = With_Derivatives(backward.get(), plane);
  EXPECT_GT(a.derivative[VARIABLE_EPS0][RESULTANT_N], 0.0);  // positive area: ∮z dy > 0
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(b.value[c], -a.value[c], 1e3 * EXACT) << c;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(b.derivative[r][c], -a.derivative[r][c], 1e5 * EXACT) << r << c;
  }
}

TEST(Mask_Integration, CircleOfNegativeRadiusRemovesTheDisc) {
  // Uniform strain on the plateau: N = f·(A - πR²), M about the hole's
  // offset: M_z = -(-f·πR²)·y_c.
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 0));
  Add_Polygon(mask.get(), line, Rectangle(0.4, 0.3));
  const double radius = 0.05, y_c = 0.08, z_c = -0.03;
  Add_Circle(mask.get(), line, y_c, z_c, -radius);
  const double f = 235000.0;
  const double disc = pi * radius * radius;
  const Stress_Resultants r = Resultants(mask.get(), {0.3, 10.0, 0.0, 0.0});
  EXPECT_NEAR(r.n, f * (0.12 - disc), f * 0.12 * EXACT);
  EXPECT_NEAR(r.m_z, f * disc * y_c, f * 0.12 * EXACT);
  EXPECT_NEAR(r.m_y, -f * disc * z_c, f * 0.12 * EXACT);
}

TEST(Mask_Integration, RigidPlasticSolidCircleBentAboutADiameter) {
  // Plastic modulus of a solid circle: Z = d³/6, so |M| = f·d³/6 exactly
  // (constant pieces are closed forms), about any diameter, also off the
  // origin with the zero line through the centre.
  Stress_Strain_Parameters p{};
  p.beta_d = p.beta_z = 235000.0;
  p.exponent = 10000.0;
  const double radius = 0.06, y_c = 0.3, z_c = -0.1;
  const double plastic = 235000.0 * std::pow(2.0 * radius, 3) / 6.0;
  for (double theta : {0.0, pi / 2, 0.7, -2.0}) {
    SCOPED_TRACE(theta);
    Mask_Handle mask = New_Mask();
    Add_Circle(mask.get(), Add_Line(mask.get(), p), y_c, z_c, radius);
    const double kappa = 2.0;
    const Strain_Plane plane{theta, -kappa * (y_c * std::cos(theta) + z_c * std::sin(theta)), kappa, 0.0};
    const Stress_Resultants r = Resultants(mask.get(), plane);
    EXPECT_NEAR(r.n, 0.0, plastic * EXACT);
    EXPECT_NEAR(std::hypot(r.m_y, r.m_z), plastic, plastic * EXACT);
    // Tension on the side the gradient points to: the moment vector
    // (M_y, M_z) = |M|·(sin theta, -cos theta).
    EXPECT_NEAR(r.m_y, plastic * std::sin(theta), plastic * EXACT);
    EXPECT_NEAR(r.m_z, -plastic * std::cos(theta), plastic * EXACT);
  }
}

TEST(Mask_Integration, PointAndLineGroupsByHand) {
  // A point group of two points (area 0.001 each) and a line along y' of
  // length 0.4, thickness 0.01, bent elastically: M_z = -E·kappa·t·L³/12.
  Mask_Handle mask = New_Mask();
  Stress_Strain_Line* line = Add_Line(mask.get(), Steel(210000, 235, 150, 0));
  Mask_Group* lines = Create_Line_Group(0, line);
  Add_Mask_Group(mask.get(), lines);
  Mask_Edge* edge = Create_Mask_Edge(0, Add_Node(mask.get(), 0.2, 0.1), Add_Node(mask.get(), -0.2, 0.1), 0.0);
  Add_Mask_Edge(mask.get(), edge);
  Add_Group_Line(lines, edge, 0.01);
  const Stress_Resultants bent = Resultants(mask.get(), {0.0, 0.0, 2.0, 0.0});
  const double m = 210000.0 * 2.0 * 0.01 * 0.064 / 12.0;
  EXPECT_NEAR(bent.m_z, -m, m * EXACT);
  EXPECT_NEAR(bent.n, 0.0, m * EXACT);

  Mask_Group* points = Create_Point_Group(0, line);
  Add_Mask_Group(mask.get(), points);
  Add_Group_Point(points, Add_Node(mask.get(), 0.0, 0.5), 0.001);
  Add_Group_Point(points, Add_Node(mask.get(), 0.1, -0.5), 0.001);
  // Uniform 0.5 mm/m: 105000 kN/m² on the line's 0.004 m² and the points.
  const Stress_Resultants uniform = Resultants(mask.get(), {0.0, 0.5, 0.0, 0.0});
  EXPECT_NEAR(uniform.n, 105000.0 * 0.006, 630.0 * EXACT);
  EXPECT_NEAR(uniform.m_y, 105000.0 * (0.004 * 0.1 + 0.001 * 0.5 - 0.001 * 0.5), 630.0 * EXACT);
  EXPECT_NEAR(uniform.m_z, -105000.0 * 0.001 * 0.1, 630.0 * EXACT);
}

TEST(Mask_Integration, ForceWeightsOneOneZeroZero) {
  Mask_State_Guard guard;
  Derivative_Mask m;
  m.Switch_On_Prestrain();
  const double v[4] = {0.3, 20.0, 15.0, 0.5};
  const Resultants_And_Derivatives plain = With_Derivatives(m.mask.get(), Plane_Of(v));

  const Force_Weights weights{1.0, 1.0, 0.0, 0.0};
  Set_Force_Weights(&weights);
  Force_Weights read;
  EXPECT_EQ(Get_Force_Weights(&read), &read);
  const Resultants_And_Derivatives weighted = With_Derivatives(m.mask.get(), Plane_Of(v));
  EXPECT_EQ(weighted.value[RESULTANT_N], plain.value[RESULTANT_N]);
  EXPECT_EQ(weighted.value[RESULTANT_M_Y], plain.value[RESULTANT_M_Y]);
  EXPECT_EQ(weighted.value[RESULTANT_M_Z], 0.0);
  EXPECT_EQ(weighted.value[RESULTANT_P], 0.0);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(testing::Message() << r << " " << c);
      double expected = plain.derivative[r][c];
      if (r == VARIABLE_K1 || r == VARIABLE_LAMBDA || c == RESULTANT_M_Z || c == RESULTANT_P) expected = 0.0;
      if ((r == VARIABLE_K1 && c == RESULTANT_M_Z) || (r == VARIABLE_LAMBDA && c == RESULTANT_P)) expected = 1e-6;
      EXPECT_EQ(weighted.derivative[r][c], expected);
    }
  }
  Set_Force_Weights(nullptr);
  EXPECT_EQ(Get_Force_Weights(&read), nullptr);
  EXPECT_EQ(read.m_z, 1.0);
  const Resultants_And_Derivatives again = With_Derivatives(m.mask.get(), Plane_Of(v));
  EXPECT_EQ(again.value[RESULTANT_M_Z], plain.value[RESULTANT_M_Z]);
}

TEST(Mask_Integration, PolarPlanesAddTheirCurvatureVectors) {
  const Strain_Plane a{0.0, 1.0, 3.0, 0.5};
  const Strain_Plane b{pi / 2, -0.25, 4.0, 0.25};
  Strain_Plane sum;
  ASSERT_EQ(Add_Polar_Planes(&a, &b, &sum), 1);
  EXPECT_NEAR(sum.kappa, 5.0, 1e-15);
  EXPECT_NEAR(sum.theta, std::atan2(4.0, 3.0), 1e-15);
  EXPECT_EQ(sum.eps0, 0.75);
  EXPECT_EQ(sum.lambda, 0.75);
  ASSERT_EQ(Add_Polar_Planes(nullptr, nullptr, &sum), 1);
  EXPECT_EQ(sum.theta, 0.0);
  EXPECT_EQ(sum.kappa, 0.0);
  EXPECT_EQ(Combine_Strain_Planes(&a, &b, nullptr), 0);
}

TEST(Mask_Integration, NeutralAxisOfPlanes) {
  Mask_Handle mask = New_Mask();
  Neutral_Axis axis;
  struct Case {
    const char* source;
    Strain_Plane plane;
    double angle, y, z;
  } const cases[] = {
      {"zero line through the origin", {0.3, 0.0, 2.0, 0.0}, 0.3 + pi / 2, 0.0, 0.0},
      {"d = -eps0/kappa along theta", {0.0, 1.0, 2.0, 0.0}, pi / 2, -0.5, 0.0},
      {"theta below -π/2", {-2.0, -1.0, 1.0, 0.0}, -2.0 + 2.5 * pi, std::cos(-2.0), std::sin(-2.0)},
      {"no curvature, eps0 > 0", {0.0, 1.0, 0.0, 0.0}, pi / 2, 1e10, 0.0},
      {"no curvature, eps0 < 0", {0.0, -1.0, 0.0, 0.0}, pi / 2, 1e10, 0.0},
      {"nearly no curvature, same signs", {0.0, 1.0, 1e-11, 0.0}, pi / 2, -1e10, 0.0},
      // A plane without strain has no zero line: the foot point stays at
      // the origin instead of 0/0.
      {"no strain", {0.0, 0.0, 0.0, 0.0}, pi / 2, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_EQ(Calc_Neutral_Axis(mask.get(), &c.plane, &axis), 1);
    EXPECT_NEAR(axis.angle, c.angle, 1e-15);
    EXPECT_NEAR(axis.y, c.y, std::fabs(c.y) * 1e-15);
    EXPECT_NEAR(axis.z, c.z, std::fabs(c.z) * 1e-15);
  }
  EXPECT_EQ(Calc_Neutral_Axis(nullptr, &cases[0].plane, &axis), 0);
}

// An area group is integrated edge by edge with its sums in registers, the
// law's shape chosen once for a group that lies in one segment, and the
// frame coordinates of an edge's start taken from the edge before.  Its
// resultants and derivatives must be those of Integrate_Area_Edge summed
// over its edges, to the last bit, or the plastic moduli of every list
// would move: groups in one linear, constant, parabolic or power segment,
// groups cut by segment bounds, edges in outline order and scrambled, the
// edges' frames computed on the way and kept from an integration before.
TEST(Mask_Integration, AreaGroupIsTheSumOfItsEdgesBitForBit) {
  const Stress_Strain_Parameters concrete = Concrete();
  Stress_Strain_Parameters power = concrete;
  power.exponent = 1.7;
  Stress_Strain_Parameters rigid{};
  rigid.beta_d = rigid.beta_z = 235000.0;
  rigid.exponent = 10000.0;
  const Stress_Strain_Parameters hardening = Steel(210000, 355, 150, 500);
  // An I of 0.3 × 0.02 flanges and a 0.01 web, its outline cut into 36
  // edges.
  std::vector<std::pair<double, double>> outline;
  const std::pair<double, double> corners[] = {{-0.15, -0.32}, {-0.15, -0.3}, {-0.005, -0.3}, {-0.005, 0.3},
                                               {-0.15, 0.3},   {-0.15, 0.32}, {0.15, 0.32},   {0.15, 0.3},
                                               {0.005, 0.3},   {0.005, -0.3}, {0.15, -0.3},   {0.15, -0.32}};
  for (std::size_t i = 0; i < 12; ++i) {
    const auto [y_a, z_a] = corners[i];
    const auto [y_b, z_b] = corners[(i + 1) % 12];
    const int pieces = i % 3 == 0 ? 5 : 2;
    for (int k = 0; k < pieces; ++k) outline.emplace_back(y_a + k * (y_b - y_a) / pieces, z_a + k * (z_b - z_a) / pieces);
  }
  // A stress factor other than 1, so that it takes its place in every
  // product.
  constexpr double STRESS_FACTOR = 0.7;
  // The planes run along y' (theta = 0, so that the group's frame is the
  // local system and its sums are the resultants); the I is turned instead.
  struct Case {
    const char* source;
    const Stress_Strain_Parameters* law;
    uint32_t type;
    double turn;        // of the I, rad
    double eps0, kappa;  // of the plane
  } const cases[] = {
      {"elastic: one linear segment", &hardening, LINE_STEEL_LIKE, 0.4, 0.1, 2.0},
      {"hardening in tension: one linear segment", &hardening, LINE_STEEL_LIKE, 1.2, 60.0, 10.0},
      {"yield lines through the flanges: cut edges", &hardening, LINE_STEEL_LIKE, 0.1, 0.0, 40.0},
      {"yield lines through the web: cut edges", &hardening, LINE_STEEL_LIKE, pi / 2 + 0.1, 0.0, 40.0},
      {"rigid-plastic in tension: one constant segment", &rigid, LINE_STEEL_LIKE, 0.0, 5.0, 1.0},
      {"rigid-plastic bent: constant pieces cut at zero", &rigid, LINE_STEEL_LIKE, -2.0, 0.01, 3.0},
      {"parabola in compression: one segment", &concrete, LINE_CONCRETE_LIKE, 0.0, -1.0, 0.5},
      {"parabola and rectangle: cut edges", &concrete, LINE_CONCRETE_LIKE, 2.5, -2.2, 4.0},
      {"power law in compression: one segment", &power, LINE_CONCRETE_LIKE, 0.7, -1.0, 0.3},
  };
  for (bool scrambled : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.source << (scrambled ? ", edges scrambled" : ""));
      Mask_Handle mask = New_Mask();
      Stress_Strain_Line* line = Add_Line(mask.get(), *c.law, c.type);
      Mask_Group* group = Add_Polygon(mask.get(), line, Turned(outline, c.turn));
      if (scrambled) {
        void** edges = group->members->items;
        for (int32_t i = 0; i + 7 < group->members->count; i += 7) std::swap(edges[i], edges[i + 7]);
      }
      const Strain_Plane plane{0.0, c.eps0, c.kappa, 0.0};
      // Before the preparation (the local system is the mask's own, the
      // group has no outer nodes and no frames: every edge taken on its
      // own), then prepared twice over: the frames filled, then read.
      for (int run = 0; run < 5; ++run) {
        const int derivatives = run % 2;
        SCOPED_TRACE(testing::Message() << "run " << run);
        if (run == 1) {
          ASSERT_EQ(Prepare_Section_Mask(mask.get(), 0), 1);
        }
        Group_Strain strain;
        Build_Group_Strain(mask.get(), line, &plane, group, &strain);
        ASSERT_EQ(strain.angle, 0.0);
        Moment_Sums sums{};
        for (int32_t i = 0; i < group->members->count; ++i) {
          const auto* edge = static_cast<const Mask_Edge*>(group->members->items[i]);
          ASSERT_EQ(Integrate_Area_Edge(strain, line, edge, STRESS_FACTOR, derivatives, &sums), 1);
        }
        Resultants_And_Derivatives r{};
        ASSERT_EQ(Integrate_Group(mask.get(), line, &plane, group, STRESS_FACTOR, &r,
                                  derivatives ? INTEGRATE_DERIVATIVES : 0),
                  1);
        EXPECT_EQ(r.value[RESULTANT_N], sums.s0);
        EXPECT_EQ(r.value[RESULTANT_M_Y], sums.s_z);
        EXPECT_EQ(r.value[RESULTANT_M_Z], -sums.s_y);
        if (!derivatives) continue;
        const auto& d = r.derivative;
        EXPECT_EQ(d[VARIABLE_EPS0][RESULTANT_N], sums.t0);
        EXPECT_EQ(d[VARIABLE_EPS0][RESULTANT_M_Y], sums.t_z);
        EXPECT_EQ(d[VARIABLE_EPS0][RESULTANT_M_Z], -sums.t_y);
        EXPECT_EQ(d[VARIABLE_K1][RESULTANT_N], sums.t_y);
        EXPECT_EQ(d[VARIABLE_K1][RESULTANT_M_Y], sums.t_yz);
        EXPECT_EQ(d[VARIABLE_K1][RESULTANT_M_Z], -sums.t_yy);
        EXPECT_EQ(d[VARIABLE_K2][RESULTANT_N], sums.t_z);
        EXPECT_EQ(d[VARIABLE_K2][RESULTANT_M_Y], sums.t_zz);
        EXPECT_EQ(d[VARIABLE_K2][RESULTANT_M_Z], -sums.t_yz);
      }
    }
  }
}

// A hole of 0.1 × 0.2 in the group: a second loop of edges, running the
// other way.
void Add_Hole(Section_Mask* mask, Mask_Group* group) {
  std::vector<std::pair<double, double>> points = Rectangle(0.1, 0.2, 0.02, -0.01);
  std::reverse(points.begin(), points.end());
  Add_Loop(mask, group, points);
}

// The frames of a group's edges are kept from one integration to the next
// while the strain's angle, the mask's transform and the group's members
// stay.  Whatever came before, an integration must give what it gives on a
// mask that meets the plane for the first time: after another angle and
// back, after a new transform, after edges were added (a second loop).
TEST(Mask_Integration, KeptEdgeFramesFollowTheAngleTheTransformAndTheEdges) {
  struct Step {
    const char* source;
    double theta;
    double alpha;   // of the mask's transform
    bool hole;      // the second loop's edges added
  } const steps[] = {
      {"first plane", 0.3, 0.0, false},   {"same angle again", 0.3, 0.0, false},
      {"another angle", 1.2, 0.0, false}, {"back to the first", 0.3, 0.0, false},
      {"a hole added", 0.3, 0.0, true},   {"turned system", 0.3, 0.4, true},
  };
  const Stress_Strain_Parameters steel = Steel(210000, 355, 150, 500);
  auto build = [&](Mask_Handle& mask, bool hole) {
    Stress_Strain_Line* line = Add_Line(mask.get(), steel);
    Mask_Group* group = Add_Polygon(mask.get(), line, Rectangle(0.3, 0.5, 0.02, -0.01));
    if (hole) Add_Hole(mask.get(), group);
    return group;
  };
  Mask_Handle kept = New_Mask();
  Mask_Group* kept_group = build(kept, false);
  bool kept_hole = false;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.source);
    // (New nodes take their local coordinates at the next conversion; the
    // hole comes while the local system is the mask's own.)
    if (step.hole && !kept_hole) {
      Add_Hole(kept.get(), kept_group);
      kept_hole = true;
    }
    Set_Mask_Transform(kept.get(), 0.0, 0.0, step.alpha, 0);
    Mask_Handle fresh = New_Mask();
    build(fresh, step.hole);
    Set_Mask_Transform(fresh.get(), 0.0, 0.0, step.alpha, 0);
    const Strain_Plane plane{step.theta, 0.2, 9.0, 0.0};
    const Resultants_And_Derivatives a = With_Derivatives(kept.get(), plane);
    const Resultants_And_Derivatives b = With_Derivatives(fresh.get(), plane);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(a.value[c], b.value[c]) << c;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) EXPECT_EQ(a.derivative[r][c], b.derivative[r][c]) << r << c;
    }
  }
}

}  // namespace
