#include "section_analysis/outline_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section_analysis/section_topology.h"

namespace {

// Closed forms evaluated in double precision: agreement to rounding.
constexpr double EXACT = 1e-12;

struct Point {
  double y, z;
};

Outline_Moments Polygon_Moments(const std::vector<Point>& corners) {
  Outline_Moments sums;
  int32_t box_set = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    Add_Edge_Moments(sums, &box_set, a.y, a.z, b.y, b.z);
  }
  return sums;
}

double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }

// ∫y^p z^q dA over the right triangle (0, 0), (a, 0), (0, b):
// a^(p+1) b^(q+1) p! q! / (p + q + 2)! (Dirichlet's integral).
double Right_Triangle_Moment(int p, int q, double a, double b) {
  return std::pow(a, p + 1) * std::pow(b, q + 1) * Factorial(p) * Factorial(q) / Factorial(p + q + 2);
}

struct Monomial {
  Moment_Index index;
  int p, q;  // powers of y and z
};
const Monomial MONOMIALS[] = {
    {MOMENT_A, 0, 0},   {MOMENT_Y, 1, 0},   {MOMENT_Z, 0, 1},   {MOMENT_YY, 2, 0},  {MOMENT_YZ, 1, 1},
    {MOMENT_ZZ, 0, 2},  {MOMENT_YYY, 3, 0}, {MOMENT_YYZ, 2, 1}, {MOMENT_YZZ, 1, 2}, {MOMENT_ZZZ, 0, 3},
};

TEST(Outline_Moments, TriangleGivesDirichletsIntegralsWithTheSignOfItsSense) {
  // Triangle (0, 0), (3, 0), (0, 4): A 6, ∫y 6, ∫z 8, ∫y² 9, ∫yz 6, ∫z² 16,
  // and the third-order integrals of the same formula.
  EXPECT_DOUBLE_EQ(Right_Triangle_Moment(1, 1, 3, 4), 6.0);
  EXPECT_DOUBLE_EQ(Right_Triangle_Moment(0, 2, 3, 4), 16.0);
  const Outline_Moments counter_clockwise = Polygon_Moments({{0, 0}, {3, 0}, {0, 4}});
  const Outline_Moments clockwise = Polygon_Moments({{0, 0}, {0, 4}, {3, 0}});
  for (const Monomial& m : MONOMIALS) {
    SCOPED_TRACE(testing::Message() << "y^" << m.p << " z^" << m.q);
    const double expected = Right_Triangle_Moment(m.p, m.q, 3.0, 4.0);
    EXPECT_NEAR(counter_clockwise.sum[m.index], expected, EXACT * std::fabs(expected));
    EXPECT_NEAR(clockwise.sum[m.index], -expected, EXACT * std::fabs(expected));
  }
  for (const Outline_Moments* sums : {&counter_clockwise, &clockwise}) {
    EXPECT_EQ(sums->box[EXTENT_Y_MIN], 0.0);
    EXPECT_EQ(sums->box[EXTENT_Y_MAX], 3.0);
    EXPECT_EQ(sums->box[EXTENT_Z_MIN], 0.0);
    EXPECT_EQ(sums->box[EXTENT_Z_MAX], 4.0);
  }
}

TEST(Outline_Moments, UnitSquareAwayFromTheOrigin) {
  // Unit square (0, 0)-(1, 1): A 1, ∫y = ∫z = 1/2, ∫y² = ∫z² = 1/3,
  // ∫yz = 1/4, ∫y³ = ∫z³ = 1/4, ∫y²z = ∫yz² = 1/6 (integrals of a product of
  // powers over the unit square); moved by (2, -1) the same by the binomial
  // expansion of (y + 2)^p (z - 1)^q.
  const Outline_Moments square = Polygon_Moments({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const double expected[MOMENT_COUNT] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
  for (int i = 0; i < MOMENT_COUNT; ++i) EXPECT_NEAR(square.sum[i], expected[i], EXACT) << i;

  const Outline_Moments moved = Polygon_Moments({{2, -1}, {3, -1}, {3, 0}, {2, 0}});
  // ∫(y+2)^p (z-1)^q over the unit square, p, q <= 3: ∫y^p = 1/(p+1).
  auto power_integral = [](int p, int q) {
    auto one = [](int n, double shift) {  // ∫_0^1 (x + shift)^n dx
      return (std::pow(1.0 + shift, n + 1) - std::pow(shift, n + 1)) / (n + 1);
    };
    return one(p, 2.0) * one(q, -1.0);
  };
  for (const Monomial& m : MONOMIALS) {
    SCOPED_TRACE(testing::Message() << "y^" << m.p << " z^" << m.q);
    const double expected = power_integral(m.p, m.q);
    EXPECT_NEAR(moved.sum[m.index], expected, EXACT * std::fabs(expected));
  }
}

TEST(Outline_Moments, FirstEdgeRightToLeftLeavesAnUnsortedBoxThatTheOutlineRepairs) {
  Outline_Moments sums;
  int32_t box_set = 0;
  Add_Edge_Moments(sums, &box_set, 1, 1, 0, 1);  // top edge of the unit square, right to left
  EXPECT_EQ(box_set, 1);
  EXPECT_EQ(sums.box[EXTENT_Y_MIN], 1.0);
  EXPECT_EQ(sums.box[EXTENT_Y_MAX], 0.0);
  Add_Edge_Moments(sums, &box_set, 0, 1, 0, 0);
  Add_Edge_Moments(sums, &box_set, 0, 0, 1, 0);
  Add_Edge_Moments(sums, &box_set, 1, 0, 1, 1);
  EXPECT_EQ(sums.box[EXTENT_Y_MIN], 0.0);
  EXPECT_EQ(sums.box[EXTENT_Y_MAX], 1.0);
  EXPECT_EQ(sums.box[EXTENT_Z_MIN], 0.0);
  EXPECT_EQ(sums.box[EXTENT_Z_MAX], 1.0);
  EXPECT_NEAR(sums.sum[MOMENT_A], 1.0, EXACT);
}

TEST(Outline_Moments, EdgeThroughTheOriginAddsNothing) {
  Outline_Moments sums;
  int32_t box_set = 0;
  Add_Edge_Moments(sums, &box_set, -2, -1, 4, 2);
  for (double value : sums.sum) EXPECT_EQ(value, 0.0);
}

// Add_Edge_Moments writes the ten triangle moments out with the edge values
// computed once; the sums must be those of the ten separate functions to
// the last bit, or the section values of every list would move.
TEST(Outline_Moments, EdgeMomentsAreTheSeparateTriangleMomentsBitForBit) {
  struct Edge_Case {
    const char* source;
    double y_1, z_1, y_2, z_2;
  };
  const Edge_Case cases[] = {
      {"fillet chord of an IPE 300", 0.355, 1.07, 0.4052376, 1.4576543},
      {"long flange edge", -7.5, 0.0, 7.5, 0.0},
      {"steep web edge", 0.355, 1.07, 0.355, 28.93},
      {"edge far from the origin", 1234.5678, -987.654321, 1240.0000001, -990.1},
      {"tiny edge", 1e-9, 2e-9, 3e-9, -4e-9},
  };
  for (const Edge_Case& c : cases) {
    SCOPED_TRACE(c.source);
    Outline_Moments sums{};
    for (double& value : sums.sum) value = 0.25;  // sums already running
    int32_t box_set = 1;
    sums.box[EXTENT_Y_MIN] = sums.box[EXTENT_Z_MIN] = -1e9;
    sums.box[EXTENT_Y_MAX] = sums.box[EXTENT_Z_MAX] = 1e9;
    Add_Edge_Moments(sums, &box_set, c.y_1, c.z_1, c.y_2, c.z_2);
    const double expected[] = {
        0.25 + Calc_Triangle_Moment(0, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_Y(0, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment(1, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_YY(0, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_Y(1, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment(2, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_YYY(c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_YY(1, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment_Y(2, c.y_1, c.z_1, c.y_2, c.z_2),
        0.25 + Calc_Triangle_Moment(3, c.y_1, c.z_1, c.y_2, c.z_2),
    };
    const int slots[] = {MOMENT_A,  MOMENT_Y,   MOMENT_Z,   MOMENT_YY,  MOMENT_YZ,
                         MOMENT_ZZ, MOMENT_YYY, MOMENT_YYZ, MOMENT_YZZ, MOMENT_ZZZ};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(sums.sum[slots[k]], expected[k]) << k;
  }
}

// The moments of a polyline whose edge terms were computed before (the
// chords of a fillet arc) must leave the sums and the box as the edges
// added one by one would, to the last bit: from a fresh box and from sums
// already running.
TEST(Outline_Moments, PolylineOfKnownEdgeTermsIsItsEdgesOneByOneBitForBit) {
  const double y[] = {0.355, 0.4052376, 0.51, 0.7033, 0.93, 1.855};
  const double z[] = {1.07, 1.4576543, 1.83, 2.0712, 2.4, 2.57};
  const int count = 6;
  double terms[(count - 1) * MOMENT_COUNT];
  for (int k = 0; k + 1 < count; ++k) Calc_Edge_Moments(y[k], z[k], y[k + 1], z[k + 1], &terms[k * MOMENT_COUNT]);
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "sums running" : "fresh sums");
    Outline_Moments one_by_one{}, polyline{};
    int32_t set_one = 0, set_poly = 0;
    if (running) {
      for (Outline_Moments* sums : {&one_by_one, &polyline}) {
        for (int i = 0; i < MOMENT_COUNT; ++i) sums->sum[i] = 0.1 * (i + 1);
        sums->box[EXTENT_Y_MIN] = 0.4;
        sums->box[EXTENT_Y_MAX] = 0.6;
        sums->box[EXTENT_Z_MIN] = 1.5;
        sums->box[EXTENT_Z_MAX] = 1.6;
      }
      set_one = set_poly = 1;
    }
    for (int k = 0; k + 1 < count; ++k) Add_Edge_Moments(one_by_one, &set_one, y[k], z[k], y[k + 1], z[k + 1]);
    Add_Polyline_Moments(polyline, &set_poly, count, y, z, terms);
    for (int i = 0; i < MOMENT_COUNT; ++i) EXPECT_EQ(polyline.sum[i], one_by_one.sum[i]) << i;
    for (int i = 0; i < EXTENT_COUNT; ++i) EXPECT_EQ(polyline.box[i], one_by_one.box[i]) << i;
    EXPECT_EQ(set_poly, 1);
  }
  // A single point has no edge.
  Outline_Moments none{};
  int32_t box_set = 0;
  Add_Polyline_Moments(none, &box_set, 1, y, z, terms);
  EXPECT_EQ(box_set, 0);
  for (double value : none.sum) EXPECT_EQ(value, 0.0);
}

}  // namespace
