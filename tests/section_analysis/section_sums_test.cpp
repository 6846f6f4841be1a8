#include "section_analysis/section_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_topology.h"
#include "section_sums_fixtures.h"
#include "section_test_models.h"

namespace {

using section_test::Expect_Close;
using section_test::Build_Model;
using section_test::Prepare_Thin_Line_Sums;

// Closed forms evaluated in double precision: agreement to rounding,
// relative to the value (or to 1 for values near 0).
constexpr double EXACT = 1e-9;
// Dense midpoint quadrature of 200000 panels on smooth integrands: error
// about (h²/24) f'' with h = 1e-5 of the range, far below 1e-8 relative.
constexpr double DENSE = 1e-8;
// The equal-area search stops once the area difference is below 1e-4 A;
// with an area difference that changes by 4 cm² per cm of the axis (the
// channel's two flanges) the axis lies within 1e-4 A / 4 of the exact one.
constexpr double CHANNEL_AXIS = 1e-4 * 38.0 / 4.0;
// The plastic modulus is stationary at the equal-area axis: an axis off by
// d changes it by about (dW/dy) d / 2 ~ 1e-4 A d.
constexpr double CHANNEL_MODULUS = 1e-4 * 38.0 * CHANNEL_AXIS;

const double PI = std::numbers::pi;


// Both switches off to begin with (the tests turn exact strips on where
// they need them) and given back as they were afterwards.
class Section_Sums_Test : public section_test::Thin_Line_Analysis_Test {
 protected:
  double* results() { return Current_Section_Model.results.value; }
};

// Channel in cm: web centre line x = 0 from z = -15 to 15 (t 0.6), flanges
// 10 long from the web centre line (t 1.0); lines 1 bottom flange (towards
// the web), 2 web, 3 top flange.
void Build_Channel() {
  Build_Model({{1, 10, -15}, {2, 0, -15}, {3, 0, 15}, {4, 10, 15}}, {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}});
}

// Tall box 10 wide and 20 high on its centre lines, t 1, centred on the
// origin: I_strong = 2 (10)(10²) + 2 (20³)/12, I_weak = 2 (20)(5²) + 2 (10³)/12
// (thin-walled).
void Build_Tall_Box(double turn) {
  Build_Model({{1, -5, -10}, {2, 5, -10}, {3, 5, 10}, {4, -5, 10}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}});
  const double move_and_turn[3] = {0.0, 0.0, turn};
  Transform_Section_Model(move_and_turn);
}
const double TALL_BOX_STRONG = 2000.0 + 8000.0 / 6.0;
const double TALL_BOX_WEAK = 1000.0 + 1000.0 / 6.0;

// ---------------------------------------------------------------------------
// Line integrals

// ∫_0^1 p(x) dx by Simpson's rule: exact for cubic polynomials, which every
// integrand y^a z^b t (a + b <= 2) of a straight line with linear thickness
// is.
template <class F>
double Simpson(F&& p) {
  return (p(0.0) + 4.0 * p(0.5) + p(1.0)) / 6.0;
}

struct Line_Integral_Case {
  const char* source;
  double y_a, z_a, y_b, z_b, t_a, t_b, s;
};

TEST_F(Section_Sums_Test, StraightLineIntegralsAgreeWithSimpsonsRule) {
  const Line_Integral_Case cases[] = {
      {"uniform plate along y", 2, 1, 12, 1, 1.5, 1.5, 1.0},
      {"tapered diagonal, whole line", 1, -2, 4, 2, 1.0, 3.0, 1.0},
      {"tapered diagonal, to its middle", 1, -2, 4, 2, 1.0, 3.0, 0.0},
      {"tapered diagonal, first tenth", 1, -2, 4, 2, 1.0, 3.0, -0.8},
  };
  for (const Line_Integral_Case& row : cases) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    Add_Model_Node(1, row.y_a, row.z_a);
    Add_Model_Node(2, row.y_b, row.z_b);
    section_test::Add_Line(1, 1, 2, row.t_a, row.t_b);
    const Model_Line* line = section_test::Find_Line(1);
    double out[6] = {};
    Calc_Line_Integrals(line, row.s, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);

    // The piece from the start to s: x in [0, 1] along it.
    const double f = (row.s + 1.0) / 2.0;
    const double length = std::hypot(row.y_b - row.y_a, row.z_b - row.z_a) * f;
    auto y = [&](double x) { return row.y_a + (row.y_b - row.y_a) * f * x; };
    auto z = [&](double x) { return row.z_a + (row.z_b - row.z_a) * f * x; };
    auto t = [&](double x) { return row.t_a + (row.t_b - row.t_a) * f * x; };
    const double expected[6] = {
        length * Simpson([&](double x) { return t(x); }),
        length * Simpson([&](double x) { return y(x) * t(x); }),
        length * Simpson([&](double x) { return z(x) * t(x); }),
        length * Simpson([&](double x) { return y(x) * y(x) * t(x); }),
        length * Simpson([&](double x) { return z(x) * z(x) * t(x); }),
        length * Simpson([&](double x) { return y(x) * z(x) * t(x); }),
    };
    for (int i = 0; i < 6; ++i) Expect_Close(out[i], expected[i], EXACT);
  }
}

TEST_F(Section_Sums_Test, ArcLineIntegralsOfTheSemicircle) {
  // Semicircular plate R = 10, t = 1 from (-10, 0) over (0, 10) to (10, 0):
  // A = pi R t, ∫z = 2 R² t, ∫y² = ∫z² = pi R³ t/2, ∫y = ∫yz = 0; its first
  // quarter (s = 0) A = pi R t/2, ∫y = -R² t, ∫z = R² t, ∫y² = ∫z² = pi R³ t/4,
  // ∫yz = -R³ t/2 (integrals over the circle in polar coordinates).
  section_test::Build_Semicircle();
  const Model_Line* line = section_test::Find_Line(1);
  struct Row {
    double s;
    double expected[6];
  } rows[] = {
      {1.0, {10 * PI, 0, 200, 500 * PI, 500 * PI, 0}},
      {0.0, {5 * PI, -100, 100, 250 * PI, 250 * PI, -500}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.s);
    double out[6] = {};
    Calc_Line_Integrals(line, row.s, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
    for (int i = 0; i < 6; ++i) Expect_Close(out[i], row.expected[i], EXACT);
  }
}

TEST_F(Section_Sums_Test, TaperedArcLineIntegralsAgreeWithDenseQuadrature) {
  // A 120° arc with its thickness from 0.5 to 2.5, against the integral of
  // the centre line point and thickness by a dense midpoint rule.
  Add_Model_Node(1, 3, 1);
  Add_Model_Node(2, -4, 6);
  const double chord = std::hypot(7.0, 5.0);
  section_test::Add_Line(1, 1, 2, 0.5, 2.5, -chord / (2.0 * std::sqrt(3.0)));  // rise of a 120° arc, to the right
  const Model_Line* line = section_test::Find_Line(1);
  ASSERT_GE(line->geometry.arc_subdivisions, 1);
  for (double s : {1.0, 0.3, -0.9}) {
    SCOPED_TRACE(s);
    double out[6] = {};
    Calc_Line_Integrals(line, s, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
    constexpr int PANELS = 200000;
    double expected[6] = {};
    const double ds = (s + 1.0) / PANELS;
    for (int i = 0; i < PANELS; ++i) {
      const double p = -1.0 + (i + 0.5) * ds;
      double y = 0.0, z = 0.0, dy = 0.0, dz = 0.0;
      Get_Line_Point(p, 0.0, &line->geometry, &y, &z);
      Get_Line_Tangent(p, 0.0, &line->geometry, &dy, &dz);
      const double da = (0.5 + (p + 1.0)) * std::hypot(dy, dz) * ds;  // t(s) = 0.5 + (s + 1)
      const double values[6] = {1, y, z, y * y, z * z, y * z};
      for (int k = 0; k < 6; ++k) expected[k] += values[k] * da;
    }
    for (int i = 0; i < 6; ++i) Expect_Close(out[i], expected[i], DENSE);
  }
}

TEST_F(Section_Sums_Test, LineIntegralsOfNothing) {
  section_test::Build_Semicircle();
  double out[6] = {1, 1, 1, 1, 1, 1};
  Calc_Line_Integrals(section_test::Find_Line(1), -1.0, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
  for (double value : out) EXPECT_EQ(value, 0.0);
  double a = 1, s_y = 1, s_z = 1;
  Calc_Line_Integrals(nullptr, 1.0, &a, &s_y, &s_z);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(s_y, 0.0);
  EXPECT_EQ(s_z, 0.0);
}

// ---------------------------------------------------------------------------
// Strips and second moments

TEST_F(Section_Sums_Test, StripIsItsRectangle) {
  // Strip 2 wide on the segment (1, 2)-(4, 6) (length 5, direction (0.6,
  // 0.8)): own J_l = 2 (5³)/12 along it, J_t = 5 (2³)/12 across; turned
  // into y, z and moved by Steiner to the origin (centre (2.5, 4), A 10).
  double i_y = 0.0, i_z = 0.0, i_yz = 0.0;
  Strip_Second_Moments(1, 4, 2, 6, 2.0, &i_y, &i_z, &i_yz);
  const double j_l = 250.0 / 12.0, j_t = 40.0 / 12.0;
  Expect_Close(i_z / 12.0, 0.36 * j_l + 0.64 * j_t + 10.0 * 2.5 * 2.5, EXACT);
  Expect_Close(i_y / 12.0, 0.64 * j_l + 0.36 * j_t + 10.0 * 4.0 * 4.0, EXACT);
  Expect_Close(i_yz / 12.0, 0.48 * (j_l - j_t) + 10.0 * 2.5 * 4.0, EXACT);
  Strip_Second_Moments(1, 1, 2, 2, 2.0, &i_y, &i_z, &i_yz);
  EXPECT_EQ(i_y, 0.0);
  EXPECT_EQ(i_z, 0.0);
  EXPECT_EQ(i_yz, 0.0);
}

TEST_F(Section_Sums_Test, WeldedISectionThinAndWithExactStrips) {
  // Thin lines: I_y = 4 (30)(30²) + 60³/12 = 126000, I_z = 4 (2)(15³)/3 = 9000,
  // extreme fibres on the centre lines (v ±30, u ±15).  Exact strips add the
  // flanges' own 4 (15)(2³)/12 = 40 and the web's 60 (1³)/12 = 5, and move
  // the extreme fibres to the flange faces (v ±31).
  struct Row {
    const char* source;
    int exact;
    double i_y, i_z, v_max, u_max;
  } rows[] = {
      {"thin lines", 0, 126000.0, 9000.0, 30.0, 15.0},
      {"exact strips", 1, 126040.0, 9005.0, 31.0, 15.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    section_test::Build_I_Section();
    Current_Section_Model.exact_strip_switch = row.exact;
    Prepare_Thin_Line_Sums();
    Calc_Second_Moments();
    const double* r = results();
    Expect_Close(r[RESULT_I_Y], row.i_y, EXACT);
    Expect_Close(r[RESULT_I_Z], row.i_z, EXACT);
    Expect_Close(r[RESULT_I_Y0], row.i_y, EXACT);  // the centroid is the origin
    Expect_Close(r[RESULT_I_YZ], 0.0, EXACT);
    EXPECT_EQ(r[RESULT_THETA], 0.0);
    Expect_Close(r[RESULT_I_U], row.i_y, EXACT);
    Expect_Close(r[RESULT_I_V], row.i_z, EXACT);
    Expect_Close(r[RESULT_I_P], row.i_y + row.i_z, EXACT);
    Expect_Close(r[RESULT_W_U_PLUS], row.i_y / row.v_max, EXACT);
    Expect_Close(r[RESULT_W_U_MINUS], -row.i_y / row.v_max, EXACT);
    Expect_Close(r[RESULT_W_V_PLUS], row.i_z / row.u_max, EXACT);
    Expect_Close(r[RESULT_W_V_MINUS], -row.i_z / row.u_max, EXACT);
    Expect_Close(r[RESULT_R_U], 0.0, EXACT);  // doubly symmetric
    Expect_Close(r[RESULT_R_V], 0.0, EXACT);
    EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);
    // The shear flow always gets the thin-line values.
    Expect_Close(Current_Section_Model.thin_i_y, 126000.0, EXACT);
    Expect_Close(Current_Section_Model.thin_i_z, 9000.0, EXACT);
  }
}

TEST_F(Section_Sums_Test, UAxisIsThePrincipalAxisNearerToY) {
  // The tall box turned by alpha: its strong axis (about which the moment is
  // I_strong) lies at alpha from y.  Turned by 60° the raw angle
  // ½ atan2(-2 I_yz, I_y - I_z) is 60°, so theta = -30° and u is the weak
  // axis; turned by 20°, theta = 20° and u is the strong axis.  A square box
  // turned by 30° has I_yz = 0 in every direction: theta = 0 exactly.
  struct Row {
    const char* source;
    double turn, theta, i_u, i_v;
  } rows[] = {
      {"tall box turned by 60°", PI / 3.0, -PI / 6.0, TALL_BOX_WEAK, TALL_BOX_STRONG},
      {"tall box turned by 20°", PI / 9.0, PI / 9.0, TALL_BOX_STRONG, TALL_BOX_WEAK},
      {"tall box turned by -70°", -7.0 * PI / 18.0, PI / 9.0, TALL_BOX_WEAK, TALL_BOX_STRONG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Build_Tall_Box(row.turn);
    Prepare_Thin_Line_Sums();
    Calc_Second_Moments();
    const double* r = results();
    Expect_Close(r[RESULT_THETA], row.theta, EXACT);
    Expect_Close(r[RESULT_I_U], row.i_u, EXACT);
    Expect_Close(r[RESULT_I_V], row.i_v, EXACT);
    // The corner (5, 10) of the box in the principal axes.
    const Model_Node* corner = section_test::Find_Node(3);
    const double c = std::cos(row.theta), s = std::sin(row.theta);
    Expect_Close(corner->u, corner->y * c + corner->z * s, EXACT);
    Expect_Close(corner->v, corner->z * c - corner->y * s, EXACT);
  }

  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 1, 1.0}});
  const double turn[3] = {0.0, 0.0, PI / 6.0};
  Transform_Section_Model(turn);
  Prepare_Thin_Line_Sums();
  Calc_Second_Moments();
  EXPECT_EQ(results()[RESULT_THETA], 0.0);
}

TEST_F(Section_Sums_Test, FlatPlateHasNoStiffnessAboutItsOwnAxis) {
  // Plate 10 x 1 along y: thin-line I_y = 0 (status 5) and I_z = 10³/12; its
  // fibres lie on its axis (v = 0), so W_u is 0; W_v = I_z/±5.
  Build_Model({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  Prepare_Thin_Line_Sums();
  Calc_Second_Moments();
  const double* r = results();
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_PRINCIPAL_ZERO);
  EXPECT_EQ(r[RESULT_THETA], 0.0);
  Expect_Close(r[RESULT_I_U], 0.0, EXACT);
  Expect_Close(r[RESULT_I_V], 1000.0 / 12.0, EXACT);
  EXPECT_EQ(r[RESULT_W_U_PLUS], 0.0);
  EXPECT_EQ(r[RESULT_W_U_MINUS], 0.0);
  Expect_Close(r[RESULT_W_V_PLUS], 1000.0 / 60.0, EXACT);
  Expect_Close(r[RESULT_W_V_MINUS], -1000.0 / 60.0, EXACT);
  EXPECT_EQ(r[RESULT_R_U], 0.0);  // I_u is 0
}

TEST_F(Section_Sums_Test, GivenPrincipalValuesAreKept) {
  // Option 2: I_y = I_u cos² + I_v sin², I_z = I_u sin² + I_v cos², I_yz =
  // (I_v - I_u) sin cos, and Steiner to the origin; with theta, y_s and z_s
  // all 0 the origin and centroid values are I_u, I_v and 0.
  section_test::Build_I_Section();
  Prepare_Thin_Line_Sums();
  Current_Section_Model.options = SECTION_OPTION_GIVEN_BASIC;
  double* r = results();
  r[RESULT_A] = 10.0;
  r[RESULT_Y_S] = 1.0;
  r[RESULT_Z_S] = 2.0;
  r[RESULT_THETA] = 0.3;
  r[RESULT_I_U] = 100.0;
  r[RESULT_I_V] = 50.0;
  r[RESULT_W_U_PLUS] = 7.0;
  Calc_Second_Moments();
  const double c = std::cos(0.3), s = std::sin(0.3);
  Expect_Close(r[RESULT_I_Y], 100.0 * c * c + 50.0 * s * s, EXACT);
  Expect_Close(r[RESULT_I_Z], 100.0 * s * s + 50.0 * c * c, EXACT);
  Expect_Close(r[RESULT_I_YZ], -50.0 * s * c, EXACT);
  Expect_Close(r[RESULT_I_Y0], r[RESULT_I_Y] + 40.0, EXACT);
  Expect_Close(r[RESULT_I_Z0], r[RESULT_I_Z] + 10.0, EXACT);
  Expect_Close(r[RESULT_I_YZ0], r[RESULT_I_YZ] + 20.0, EXACT);
  EXPECT_EQ(r[RESULT_W_U_PLUS], 7.0);
  EXPECT_EQ(r[RESULT_THETA], 0.3);

  r[RESULT_Y_S] = r[RESULT_Z_S] = r[RESULT_THETA] = 0.0;
  Calc_Second_Moments();
  EXPECT_EQ(r[RESULT_I_Y], 100.0);
  EXPECT_EQ(r[RESULT_I_Y0], 100.0);
  EXPECT_EQ(r[RESULT_I_Z], 50.0);
  EXPECT_EQ(r[RESULT_I_Z0], 50.0);
  EXPECT_EQ(r[RESULT_I_YZ0], 0.0);
}

// ---------------------------------------------------------------------------
// Regularisation and the cell system

TEST(Regularize_Second_Moments, ReplacesANegligiblePrincipalValue) {
  // A plate turned by 30°: principal values 100 and 1e-5 with the strong
  // axis at 30°, so I_y = 100 cos² + 1e-5 sin², I_z = 100 sin² + 1e-5 cos²,
  // I_yz = (1e-5 - 100) sin cos.  The small value becomes 1e-6 of 100, in
  // the same directions.
  const double c = std::cos(PI / 6.0), s = std::sin(PI / 6.0);
  struct Row {
    const char* source;
    double i_y, i_z, i_yz;
    int unchanged;
    double i_y_out, i_z_out, i_yz_out, d;
  } rows[] = {
      {"both significant", 200, 100, 0, 1, 200, 100, 0, 1.0 / 20000.0},
      {"I_z negligible", 100, 1e-9, 0, 0, 100, 1e-4, 0, 100.0},
      {"negligible and negative: d is the product", 100, -1e-9, 0, 0, 100, -1e-4, 0, -0.01},
      {"turned plate", 100 * c * c + 1e-5 * s * s, 100 * s * s + 1e-5 * c * c, (1e-5 - 100) * s * c, 0, 100 * c * c + 1e-4 * s * s,
       1e-4 * c * c + 100 * s * s, (1e-4 - 100) * s * c, 100.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double i_y = row.i_y, i_z = row.i_z, i_yz = row.i_yz, d = 0.0;
    EXPECT_EQ(Regularize_Second_Moments(&i_y, &i_z, &i_yz, &d), row.unchanged);
    Expect_Close(i_y, row.i_y_out, EXACT);
    Expect_Close(i_z, row.i_z_out, EXACT);
    Expect_Close(i_yz, row.i_yz_out, EXACT);
    Expect_Close(d, row.d, EXACT);
  }
}

TEST(Solve_Cell_System, RowWithAZeroDiagonalDropsOut) {
  // K = [4 7 1; 7 0 9; 1 9 3]: the middle row has no diagonal, so the
  // system is [4 1; 1 3] x = b on the first and last rows (Cramer's rule,
  // det 11) and the middle solution is 0.
  double k[9] = {4, 7, 1, 7, 0, 9, 1, 9, 3};
  double b1[3] = {6, 5, 5}, b2[3] = {1, 2, 3}, b3[3] = {5, 0, 4};
  Solve_Cell_System(k, b1, b2, b3, 3, 3);
  const double x1[3] = {13.0 / 11.0, 0.0, 14.0 / 11.0};
  const double x2[3] = {0.0, 0.0, 1.0};
  const double x3[3] = {1.0, 0.0, 1.0};
  for (int i = 0; i < 3; ++i) {
    Expect_Close(b1[i], x1[i], EXACT);
    Expect_Close(b2[i], x2[i], EXACT);
    Expect_Close(b3[i], x3[i], EXACT);
  }

  // Another mode solves b1 alone and leaves the others untouched.
  double k2[4] = {2, 1, 1, 2};
  double c1[2] = {3, 3}, c2[2] = {9, 9};
  Solve_Cell_System(k2, c1, c2, nullptr, 2, 1);
  Expect_Close(c1[0], 1.0, EXACT);
  Expect_Close(c1[1], 1.0, EXACT);
  EXPECT_EQ(c2[0], 9.0);
  Solve_Cell_System(k2, c2, nullptr, nullptr, 0, 1);  // n = 0 does nothing
  EXPECT_EQ(c2[0], 9.0);
}

// ---------------------------------------------------------------------------
// Warping of the thin-line analysis

// The thin-line sums and second moments, the shear centre and I_T given,
// the cells found; then the warping.
void Run_Warping(double y_m, double z_m, double i_t) {
  Prepare_Thin_Line_Sums();
  Calc_Second_Moments();
  double* r = Current_Section_Model.results.value;
  r[RESULT_Y_M] = y_m;
  r[RESULT_Z_M] = z_m;
  r[RESULT_I_T] = i_t;
  Find_Closed_Cells();
  Calc_Section_Warping();
}

// Closed box b x h (centre lines), flanges t_f, webs t_w: Bredt-Batho
// warping, ordinates ±omega_0 = ±(bh/4)(h/t_w - b/t_f)/(h/t_w + b/t_f) at the
// corners and linear between them, so I_omega = omega_0² Σ t l/3.
double Box_Corner_Ordinate(double b, double h, double t_f, double t_w) {
  return b * h / 4.0 * (h / t_w - b / t_f) / (h / t_w + b / t_f);
}

// Sets the circulation per unit rate of twist 2 A/∮ds/t of the one cell of
// a box, with the sign of the cell's sense of travel.
void Set_Box_Circulation(double enclosed, double flexibility) {
  Section_Model& model = Current_Section_Model;
  ASSERT_EQ(model.cell_count, 1);
  double signed_area = 0.0;
  for (const Cell_Step& step : model.cells[0].steps) {
    signed_area += (step.entry_node->y * step.exit_node->z - step.exit_node->y * step.entry_node->z) / 2.0;
  }
  model.cell_circulation[0] = (signed_area > 0.0 ? 1.0 : -1.0) * 2.0 * enclosed / flexibility;
}

TEST_F(Section_Sums_Test, ThinLineWarpingOfTheWeldedISection) {
  // I_omega = I_z,flanges h²/4 = (2 (2)(30³)/12)(60²)/4 = 8 100 000 cm⁶ with
  // the ordinates ±(b/2)(h/2) = ±450 at the flange tips; the shear centre is
  // the centroid, so I_omega,S = I_omega; i_p² = (126000 + 9000)/180.
  section_test::Build_I_Section();
  Run_Warping(0.0, 0.0, 180.0);
  const double* r = results();
  Expect_Close(r[RESULT_I_OMEGA], 8.1e6, EXACT);
  Expect_Close(r[RESULT_I_OMEGA_S], 8.1e6, EXACT);
  Expect_Close(r[RESULT_OMEGA_MIN], -450.0, EXACT);
  Expect_Close(r[RESULT_OMEGA_MAX], 450.0, EXACT);
  Expect_Close(r[RESULT_S_OMEGA_Y], 0.0, EXACT);
  Expect_Close(r[RESULT_S_OMEGA_Z], 0.0, EXACT);
  Expect_Close(r[RESULT_R_OMEGA], 0.0, EXACT);
  EXPECT_EQ(r[RESULT_TORSION_STRESS_MIN], 0.0);  // an open section
  EXPECT_EQ(r[RESULT_TORSION_STRESS_MAX], 0.0);
  Expect_Close(r[RESULT_I_P_SQUARED], 135000.0 / 180.0, EXACT);
}

TEST_F(Section_Sums_Test, ThinLineWarpingOfTheChannel) {
  // Channel with b = 10, h = 30, t_f = 1, t_w = 0.6 and its shear centre at
  // e = 3 b² t_f/(6 b t_f + h t_w) behind the web:
  // I_omega = (t_f b³ h²/12)(3 b t_f + 2 h t_w)/(6 b t_f + h t_w) (thin-walled
  // closed forms, e.g. Petersen, Statik und Stabilität der Baukonstruktionen).
  Build_Channel();
  const double e = 3.0 * 100.0 / (60.0 + 18.0);
  Run_Warping(-e, 0.0, 1.0);
  Expect_Close(results()[RESULT_I_OMEGA], (1000.0 * 900.0 / 12.0) * (30.0 + 36.0) / (60.0 + 18.0), EXACT);
}

TEST_F(Section_Sums_Test, ThinLineWarpingOfClosedBoxesIsBredtBatho) {
  struct Row {
    const char* source;
    double b, h, t_f, t_w;
  } rows[] = {
      {"box 20 x 30, flanges 1.0, webs 0.8", 20, 30, 1.0, 0.8},
      {"square tube, equal walls: no warping", 20, 20, 1.0, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Build_Model({{1, 0, 0}, {2, row.b, 0}, {3, row.b, row.h}, {4, 0, row.h}},
                {{1, 1, 2, row.t_f}, {2, 2, 3, row.t_w}, {3, 3, 4, row.t_f}, {4, 4, 1, row.t_w}});
    const double enclosed = row.b * row.h;
    const double flexibility = 2.0 * (row.b / row.t_f + row.h / row.t_w);
    const double i_t = 4.0 * enclosed * enclosed / flexibility;  // Bredt
    Prepare_Thin_Line_Sums();
    Calc_Second_Moments();
    Find_Closed_Cells();
    Set_Box_Circulation(enclosed, flexibility);
    double* r = results();
    r[RESULT_Y_M] = row.b / 2.0;
    r[RESULT_Z_M] = row.h / 2.0;
    r[RESULT_I_T] = i_t;
    Calc_Section_Warping();
    const double omega_0 = Box_Corner_Ordinate(row.b, row.h, row.t_f, row.t_w);
    const double area = 2.0 * (row.b * row.t_f + row.h * row.t_w);
    const double i_omega = omega_0 * omega_0 * area / 3.0;
    if (i_omega == 0.0) {
      EXPECT_EQ(r[RESULT_I_OMEGA], 0.0);  // below the bound of 1e-6
    } else {
      Expect_Close(r[RESULT_I_OMEGA], 61134.22, 1e-7);  // rounded as quoted
      Expect_Close(r[RESULT_I_OMEGA], i_omega, EXACT);
    }
    Expect_Close(r[RESULT_OMEGA_MAX], std::fabs(omega_0), EXACT);
    Expect_Close(r[RESULT_OMEGA_MIN], -std::fabs(omega_0), EXACT);
    // The torsion flow of a unit torque is 1/(2 A) in every wall (Bredt),
    // here along every line, which all run counter-clockwise.
    Expect_Close(r[RESULT_TORSION_STRESS_MIN], 1.0 / (2.0 * enclosed), EXACT);
    Expect_Close(r[RESULT_TORSION_STRESS_MAX], 1.0 / (2.0 * enclosed), EXACT);
  }
}

TEST_F(Section_Sums_Test, GivenWarpingConstantScalesTheOrdinates) {
  // Option 8 with twice the computed 8.1e6: I_omega is the given value and
  // the ordinates grow by sqrt(2).
  section_test::Build_I_Section();
  Current_Section_Model.options = SECTION_OPTION_GIVEN_WARPING;
  results()[RESULT_I_OMEGA] = 1.62e7;
  Run_Warping(0.0, 0.0, 180.0);
  const double* r = results();
  EXPECT_EQ(r[RESULT_I_OMEGA], 1.62e7);
  Expect_Close(r[RESULT_OMEGA_MAX], 450.0 * std::sqrt(2.0), EXACT);
  Expect_Close(r[RESULT_OMEGA_MIN], -450.0 * std::sqrt(2.0), EXACT);
  // The tip (-15, -30): the ray from the shear centre sweeps -(15)(30) from
  // the web.
  Expect_Close(section_test::Find_Line(1)->omega_a, -450.0 * std::sqrt(2.0), EXACT);
}

// ---------------------------------------------------------------------------
// Equal-area axes

TEST_F(Section_Sums_Test, EqualAreaAxesAndPlasticModuliOfThinLines) {
  // Welded I: y_pl = z_pl = 0 and W_pl,y = b t_f d + t_w d²/4 = 30 (2)(60) +
  // 60²/4 = 4500, W_pl,z = 2 t_f b²/4 = 900 (the web on the axis adds
  // nothing as a thin line).  Channel: the flanges' 2 (10 - y) against the
  // web's 18 + 2 y halve the area at y_pl = 0.5; W_pl,z = 18 (0.5) +
  // 2 (0.5²/2 + 9.5²/2) = 99.5, W_pl,y = 2 (0.6)(15²/2) + 2 (10)(15) = 435.
  struct Row {
    const char* source;
    void (*build)();
    double y_pl, z_pl, w_pl_y, w_pl_z, axis_tolerance, modulus_tolerance;
  } rows[] = {
      {"welded I-section", section_test::Build_I_Section, 0.0, 0.0, 4500.0, 900.0, EXACT, EXACT},
      {"channel", Build_Channel, 0.5, 0.0, 435.0, 99.5, CHANNEL_AXIS, CHANNEL_MODULUS},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    row.build();
    Prepare_Thin_Line_Sums();
    const Section_Model& model = Current_Section_Model;
    Calc_Plastic_Axes(model.centroid_area, model.centroid_y, model.centroid_z);
    const double* r = results();
    EXPECT_NEAR(r[RESULT_Y_PL], row.y_pl, row.axis_tolerance);
    EXPECT_NEAR(r[RESULT_Z_PL], row.z_pl, row.axis_tolerance);
    EXPECT_NEAR(r[RESULT_W_PL_Y], row.w_pl_y, row.modulus_tolerance * row.w_pl_y);
    EXPECT_NEAR(r[RESULT_W_PL_Z], row.w_pl_z, row.modulus_tolerance * row.w_pl_z);
  }
}

// Forty chords (twice the arc's subdivisions) stand for the semicircle:
// their midpoints lie R (1 - cos(pi/80)) = 7.7e-4 R inside it.
constexpr double ARC_CHORDS = 1e-3;

class Plastic_Arc_Test : public section_test::Parts_Analysis_Test {
 protected:
  const double* results() { return Current_Section_Model.results.value; }
};

TEST_F(Plastic_Arc_Test, SemicircularPlateIntegratedAlongItsArc) {
  // Semicircle of radius R = 10 and t = 1, apex at (0, 10).  Closed forms
  // of the thin arc: the axis of symmetry y = 0 halves the area and
  // W_pl,z = ∫|y| dA = 2 R² t = 200; the equal-area line z = R sin(pi/4)
  // leaves half the arc length above it and W_pl,y = R² t (2 sqrt 2 - 2).
  section_test::Build_Semicircle();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double* r = results();
  EXPECT_NEAR(r[RESULT_Y_PL], 0.0, ARC_CHORDS);
  EXPECT_NEAR(r[RESULT_Z_PL], 10.0 * std::sqrt(0.5), ARC_CHORDS * 10.0);
  EXPECT_NEAR(r[RESULT_W_PL_Z], 200.0, ARC_CHORDS * 200.0);
  EXPECT_NEAR(r[RESULT_W_PL_Y], 100.0 * (2.0 * std::sqrt(2.0) - 2.0), ARC_CHORDS * 82.8);

  // The thin-line analysis takes the arc by its chord: a straight plate 20
  // long on z = 0, W_pl,z = 2 (10 x 5) = 100.
  Current_Section_Model.outline_switch = 0;
  Current_Section_Model.exact_strip_switch = 0;
  section_test::Build_Semicircle();
  Analyse_Section_Model();
  EXPECT_NEAR(results()[RESULT_W_PL_Z], 100.0, EXACT);
}

}  // namespace
