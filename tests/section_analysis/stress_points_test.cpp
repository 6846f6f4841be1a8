#include "section_analysis/stress_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "section_analysis/section_analysis.h"
#include "section_test_models.h"

namespace {

using section_test::Expect_Close;
using section_test::Build_Model;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-9;
// Values from outline area sums whose corners the solver found.
constexpr double SOLVED = 1e-6;
// kN/cm² to N/mm².
constexpr double N_PER_MM2 = 10.0;


class Stress_Point_Test : public section_test::Parts_Analysis_Test {
 protected:
  const double* results() { return Current_Section_Model.results.value; }
  // The point with the cross-sections' settings: every component, the axial
  // force at the centroid, the pole at the shear centre, moment axes y, z.
  Stress_Point_Coefficients Point(int line, double y, double z) {
    Stress_Point_Coefficients record;
    EXPECT_EQ(Set_Stress_Point(line, y, z, 0, REFERENCE_CENTROID, 0, 0, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &record), 1);
    return record;
  }
  // sigma and tau at the point under one force component.
  struct Stresses {
    double sigma, tau;
  };
  static Stresses Under(const Stress_Point_Coefficients& record, int component, double force) {
    double forces[POINT_FORCE_COUNT] = {};
    forces[component] = force;
    Stresses stresses{};
    double sigma_v = 0.0;
    EXPECT_EQ(Calc_Point_Stresses(&record, forces, &stresses.sigma, &stresses.tau, &sigma_v), 1);
    return stresses;
  }
};

// ---------------------------------------------------------------------------
// Profiles and points on lines

TEST(Line_Profile, SixValuesDetermineThePolynomialOfDegreeFive) {
  // Interpolation: a polynomial of degree 5 stored by its end values and its
  // deviations from the chord at -0.6, -0.2, 0.2, 0.6 comes back at any s.
  struct Row {
    const char* source;
    double c[6];  // coefficients of s^0 .. s^5
  } rows[] = {
      {"constant", {3, 0, 0, 0, 0, 0}},
      {"parabola of a web's shear flow", {2250, 0, -450, 0, 0, 0}},
      {"odd quintic", {0, 1, 0, -2, 0, 0.5}},
      {"full quintic", {0.3, -1.1, 2.2, 0.7, -0.9, 1.3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto p = [&row](double s) {
      double value = 0.0;
      for (int k = 5; k >= 0; --k) value = value * s + row.c[k];
      return value;
    };
    const double chord_start = p(-1.0), chord_end = p(1.0);
    double profile[FLOW_POINT_COUNT] = {chord_start, chord_end};
    const double inner[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < 4; ++i) {
      profile[FLOW_DEVIATION_M06 + i] = p(inner[i]) - ((1 - inner[i]) * chord_start + (1 + inner[i]) * chord_end) / 2.0;
    }
    for (double s = -1.0; s <= 1.0; s += 0.125) {
      SCOPED_TRACE(s);
      Expect_Close(Eval_Line_Profile(profile, s), p(s), EXACT);
    }
  }
}

TEST(Line_Point_Location, InvertsGetLinePoint) {
  struct Row {
    const char* source;
    double y_a, z_a, y_b, z_b, rise, t_a, t_b;
  } rows[] = {
      {"straight, inclined, tapered", 2, 3, 12, -2, 0.0, 0.5, 2.0},
      {"arc to the left", -10, 0, 10, 0, 10.0, 1.0, 1.0},
      {"arc to the right, tapered", 3, 1, -4, 6, -3.0, 0.5, 2.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Line_Geometry g;
    Set_Line_Geometry(row.y_a, row.z_a, row.y_b, row.z_b, row.rise, row.t_a, row.t_b, LINE_RISE_TOLERANCE, &g);
    for (double s : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
      for (double c : {-1.0, 0.0, 0.4, 1.0}) {
        double y = 0.0, z = 0.0, s_found = 9.0, c_found = 9.0;
        Get_Line_Point(s, c, &g, &y, &z);
        Locate_Line_Point(y, z, &g, &s_found, &c_found);
        EXPECT_NEAR(s_found, s, EXACT);
        EXPECT_NEAR(c_found, c, EXACT);
      }
    }
  }
  // No length: 0, 0.
  Line_Geometry point;
  Set_Line_Geometry(1, 1, 1, 1, 0, 1, 1, LINE_RISE_TOLERANCE, &point);
  double s = 9.0, c = 9.0;
  Locate_Line_Point(5, 5, &point, &s, &c);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(c, 0.0);
}

// ---------------------------------------------------------------------------
// Stresses of the welded I-section

TEST_F(Stress_Point_Test, WeldedISectionWebAtTheCentroid) {
  // The web's centre at the centroid: c_N = 1/A, no bending.  With V_z =
  // 100 kN the thin-walled shear stress V S/(I t) of EN 1993-1-1 (6.20),
  // S = 30 (2)(30) + 30 (1)(15) = 2250 cm³, I = 126000 cm⁴ (centre lines), t =
  // 1 cm: 1.7857 kN/cm² = 17.86 N/mm².
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Stress_Point_Coefficients web = Point(5, 0, 0);
  Expect_Close(web.c_n, 1.0 / 178.0, SOLVED);
  EXPECT_NEAR(web.c_m1, 0.0, EXACT);
  EXPECT_NEAR(web.c_m2, 0.0, EXACT);
  EXPECT_NEAR(web.s, 0.0, EXACT);
  EXPECT_EQ(web.t, 1.0);
  Expect_Close(Under(web, FORCE_V2, 100.0).tau, 100.0 * 2250.0 / 126000.0, EXACT);
  EXPECT_NEAR(Under(web, FORCE_V2, 100.0).tau * N_PER_MM2, 17.86, 0.005);  // rounded as quoted
  EXPECT_NEAR(Under(web, FORCE_V1, 100.0).tau, 0.0, EXACT);  // V_y runs through the flanges
}

TEST_F(Stress_Point_Test, WeldedISectionFlangeTipBendsAndWarps) {
  // The outer face at a flange tip (15, -31): c_M = z/I_y and -y/I_z
  // (sigma = M_y z/I_y - M_z y/I_z); the warping ordinate of the tip is
  // -(b/2)(h/2) = -450 cm² (the tips of a flange have opposite signs), so
  // c_B = omega/I_omega with I_omega = 8.1e6 cm⁶.  At a flange root the
  // sectorial static moment from the tip, ∫omega dA = 2 (15)(-450)/2 =
  // -6750 cm⁴, gives the warping shear stress -S_omega/(I_omega t).
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double i_y = results()[RESULT_I_Y], i_z = results()[RESULT_I_Z];
  Expect_Close(i_y, 124299.333, 1e-8);
  const Stress_Point_Coefficients tip = Point(2, 15, -31);
  Expect_Close(tip.c_m1, -31.0 / i_y, EXACT);
  Expect_Close(tip.c_m2, -15.0 / i_z, EXACT);
  Expect_Close(Under(tip, FORCE_M1, 1000.0).sigma, -31000.0 / i_y, EXACT);
  EXPECT_NEAR(tip.s, 1.0, EXACT);
  EXPECT_NEAR(tip.c, -1.0, EXACT);  // the right face of a line running +y is at -z
  Expect_Close(std::fabs(tip.omega), 450.0, EXACT);
  Expect_Close(tip.c_b, tip.omega / 8.1e6, EXACT);
  const Stress_Point_Coefficients other_tip = Point(1, -15, -31);
  Expect_Close(other_tip.omega, -tip.omega, EXACT);

  const Stress_Point_Coefficients root = Point(1, 0, -30);
  Expect_Close(std::fabs(root.c_t_omega), 6750.0 / 8.1e6 / 2.0, EXACT);
}

TEST_F(Stress_Point_Test, StVenantTorsionChangesSignAcrossAnOpenWall) {
  // Open wall: tau = T t/I_T at the faces (I_T = 180 cm⁴, t = 1), with
  // opposite signs on the two faces and 0 on the centre line.  The web runs
  // +z, its left face (c = 1) lies at y = -0.5.
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Stress_Point_Coefficients left = Point(5, -0.5, 10);
  const Stress_Point_Coefficients right = Point(5, 0.5, 10);
  const Stress_Point_Coefficients centre = Point(5, 0, 10);
  EXPECT_NEAR(left.c, 1.0, EXACT);
  EXPECT_NEAR(right.c, -1.0, EXACT);
  Expect_Close(left.c_t, -1.0 / 180.0, EXACT);
  Expect_Close(right.c_t, 1.0 / 180.0, EXACT);
  EXPECT_NEAR(centre.c_t, 0.0, EXACT);
  // A point beyond the face is limited to it.
  EXPECT_EQ(Point(5, 3, 10).c, -1.0);

  // With a given I_T of 250 cm⁴ (option 4) the face stress is t/250.
  Current_Section_Model.options = SECTION_OPTION_GIVEN_TORSION;
  Current_Section_Model.results.value[RESULT_I_T] = 250.0;
  ASSERT_EQ(Compute_Section_Model(), 0);
  Expect_Close(Point(5, 0.5, 10).c_t, 1.0 / 250.0, EXACT);
}

TEST_F(Stress_Point_Test, ClosedBoxCarriesBredtsShearStress) {
  // Box 20 x 30, flanges t 1, webs t 0.8: the closed-cell stress of a unit
  // torque T/(2 A_m t) = 1/1200 in a flange's centre line, plus and minus the
  // open wall's t/I_T on its faces.
  section_test::Build_Box();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double i_t = results()[RESULT_I_T];
  Expect_Close(Point(1, 10, 0).c_t, 1.0 / 1200.0, EXACT);
  Expect_Close(Point(2, 20, 15).c_t, 1.0 / 960.0, EXACT);
  Expect_Close(Point(1, 10, 0.5).c_t, 1.0 / 1200.0 - 1.0 / i_t, EXACT);
  Expect_Close(Point(1, 10, -0.5).c_t, 1.0 / 1200.0 + 1.0 / i_t, EXACT);
}

// ---------------------------------------------------------------------------
// Normal stress

TEST_F(Stress_Point_Test, EccentricAxialForceAddsItsBendingWithTheForcesSign) {
  // An axial force N at (e_y, e_z) from the centroid acts as N with the
  // moments N e_z about y and -N e_y about z: sigma = N/A + N e_z z/I_y +
  // N e_y y/I_z, so a tensile force raises the tension on its own side.
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double area = results()[RESULT_A], i_y = results()[RESULT_I_Y], i_z = results()[RESULT_I_Z];
  Stress_Point_Coefficients record;
  ASSERT_EQ(Set_Stress_Point(2, 10, -30, 0, REFERENCE_CENTROID, 3, 5, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &record), 1);
  Expect_Close(record.c_n, 1.0 / area + 5.0 * -30.0 / i_y + 3.0 * 10.0 / i_z, EXACT);
  // The same force given from the model origin, and from the shear centre
  // (both at the centroid here).
  for (int32_t reference : {REFERENCE_ORIGIN, REFERENCE_SHEAR_CENTRE}) {
    Stress_Point_Coefficients same;
    ASSERT_EQ(Set_Stress_Point(2, 10, -30, 0, reference, 3, 5, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &same), 1);
    Expect_Close(same.c_n, record.c_n, EXACT);
    EXPECT_EQ(same.e_y_model, 3.0);
    EXPECT_EQ(same.e_z_model, 5.0);
  }
}

TEST_F(Stress_Point_Test, MomentAxesAtAnyAngleOfAnAngleSection) {
  // Unequal angle (theta != 0).  About y and z (alpha = 0) the coefficients
  // are those of unsymmetric bending, sigma = (M_y (I_z z' - I_yz y') +
  // M_z (I_yz z' - I_y y'))/(I_y I_z - I_yz²); moment axes at alpha = theta
  // from y are the principal axes (alpha = 0 from u).
  Build_Model({{1, 20, 0}, {2, 0, 0}, {3, 0, 30}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  ASSERT_EQ(Compute_Section_Model(), 0);
  const double y_s = results()[RESULT_Y_S], z_s = results()[RESULT_Z_S], theta = results()[RESULT_THETA];
  const double i_y = results()[RESULT_I_Y], i_z = results()[RESULT_I_Z], i_yz = results()[RESULT_I_YZ];
  const double d = i_y * i_z - i_yz * i_yz;
  struct Row {
    const char* source;
    int line;
    double y, z;
  } rows[] = {{"leg tip along y", 1, 20, 0.5}, {"outer corner", 2, -0.5, -0.5}, {"leg tip along z", 2, 0.5, 30}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const double y = row.y - y_s, z = row.z - z_s;
    const Stress_Point_Coefficients yz = Point(row.line, row.y, row.z);
    Expect_Close(yz.c_m1, (i_z * z - i_yz * y) / d, EXACT);
    Expect_Close(yz.c_m2, (i_yz * z - i_y * y) / d, EXACT);
    Stress_Point_Coefficients at_theta, principal;
    Set_Stress_Point(row.line, row.y, row.z, 0, REFERENCE_CENTROID, 0, 0, 0, theta, REFERENCE_SHEAR_CENTRE, 0, 0,
                     &at_theta);
    Set_Stress_Point(row.line, row.y, row.z, 0, REFERENCE_CENTROID, 0, 0, ANGLE_FROM_PRINCIPAL, 0, REFERENCE_SHEAR_CENTRE,
                     0, 0, &principal);
    Expect_Close(at_theta.c_m1, principal.c_m1, EXACT);
    Expect_Close(at_theta.c_m2, principal.c_m2, EXACT);
    const double u = y * std::cos(theta) + z * std::sin(theta), v = z * std::cos(theta) - y * std::sin(theta);
    Expect_Close(principal.c_m1, v / results()[RESULT_I_U], EXACT);
    Expect_Close(principal.c_m2, -u / results()[RESULT_I_V], EXACT);
  }
}

// The extremes of the shear coefficients per thickness (stresses) and not
// (flows) come from one walk that evaluates each line's flow profiles once
// per point: they must be the extremes of Calc_Shear_Coefficients at the
// points of every line, to the last bit, and those of the walk of one form.
TEST_F(Stress_Point_Test, ShearExtremesOfStressesAndFlowsInOneWalkBitForBit) {
  struct Case {
    const char* source;
    void (*build)();
  } const cases[] = {
      {"closed box", [] { section_test::Build_Box(); }},
      {"unequal angle", [] { Build_Model({{1, 20, 0}, {2, 0, 0}, {3, 0, 30}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}}); }},
  };
  const int m = 9;
  for (const Case& c : cases) {
    c.build();
    ASSERT_EQ(Compute_Section_Model(), 0);
    for (int32_t reference : {0, ANGLE_FROM_PRINCIPAL}) {
      for (double alpha : {0.0, 0.3}) {
        SCOPED_TRACE(testing::Message() << c.source << ", reference " << reference << ", alpha " << alpha);
        double low[2][SHEAR_COEFFICIENT_COUNT], high[2][SHEAR_COEFFICIENT_COUNT];
        ASSERT_EQ(Find_Shear_Stress_And_Flow_Extremes(reference, m, alpha, low[1], high[1], low[0], high[0]), 1);
        for (int per_thickness : {0, 1}) {
          double expected_low[SHEAR_COEFFICIENT_COUNT], expected_high[SHEAR_COEFFICIENT_COUNT];
          bool set = false;
          for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
            for (int i = 0; i < m; ++i) {
              double values[SHEAR_COEFFICIENT_COUNT];
              Calc_Shear_Coefficients(line, reference, values, -1.0 + 2.0 * i / (m - 1), alpha, per_thickness);
              for (int k = 0; k < SHEAR_COEFFICIENT_COUNT; ++k) {
                expected_low[k] = set ? std::min(expected_low[k], values[k]) : values[k];
                expected_high[k] = set ? std::max(expected_high[k], values[k]) : values[k];
              }
              set = true;
            }
          }
          double one_low[SHEAR_COEFFICIENT_COUNT], one_high[SHEAR_COEFFICIENT_COUNT];
          ASSERT_EQ(Find_Shear_Coefficient_Extremes(reference, m, one_low, alpha, one_high, per_thickness), 1);
          for (int k = 0; k < SHEAR_COEFFICIENT_COUNT; ++k) {
            SCOPED_TRACE(testing::Message() << "per thickness " << per_thickness << ", coefficient " << k);
            EXPECT_EQ(low[per_thickness][k], expected_low[k]);
            EXPECT_EQ(high[per_thickness][k], expected_high[k]);
            EXPECT_EQ(one_low[k], expected_low[k]);
            EXPECT_EQ(one_high[k], expected_high[k]);
          }
        }
      }
    }
  }
}

TEST_F(Stress_Point_Test, LineWithoutAreaHasNoNormalStress) {
  section_test::Build_Plate_With_A_Line_Without_Area();
  ASSERT_EQ(Compute_Section_Model(), 0);
  const Stress_Point_Coefficients record = Point(2, 10, 5);
  EXPECT_EQ(record.c_n, 0.0);
  EXPECT_EQ(record.c_m1, 0.0);
  EXPECT_EQ(record.c_m2, 0.0);
}

// ---------------------------------------------------------------------------
// Records and forces

TEST_F(Stress_Point_Test, RecordsWithoutALineAndMissingInputs) {
  section_test::Build_I_Section();
  Stress_Point_Coefficients record;
  // Before the analysis the lines have no results.
  EXPECT_EQ(Set_Stress_Point(5, 0, 0, 0, REFERENCE_CENTROID, 0, 0, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &record), 0);
  ASSERT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(Set_Stress_Point(5, 0, 0, 0, REFERENCE_CENTROID, 0, 0, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, nullptr), 0);
  EXPECT_EQ(Set_Stress_Point(99, 0, 0, 0, REFERENCE_CENTROID, 0, 0, 0, 0, REFERENCE_SHEAR_CENTRE, 0, 0, &record), 0);
  // Flags 7 need no line: the record holds the given data only.
  EXPECT_EQ(Set_Stress_Point(99, 1, 2, 7, REFERENCE_CENTROID, 3, 4, 1, 0.5, REFERENCE_SHEAR_CENTRE, 5, 6, &record), 1);
  EXPECT_EQ(record.line_id, 99);
  EXPECT_EQ(record.y, 1.0);
  EXPECT_EQ(record.e_z, 4.0);
  EXPECT_EQ(record.alpha, 0.5);
  EXPECT_EQ(record.p_z_model, 6.0);  // shear centre at the origin
  EXPECT_EQ(record.c_n, 0.0);
  EXPECT_EQ(record.t, 0.0);
}

TEST(Point_Stresses, EquivalentStressAndTheComponentsLeftOut) {
  // sigma = 10, tau = 10: sqrt(10² + 3 (10²)) = 20 (EN 1993-1-1 (6.1)).
  Stress_Point_Coefficients record;
  record.c_n = 1.0;
  record.c_v1 = 1.0;
  record.c_b = 2.0;
  record.c_t_omega = 3.0;
  double forces[POINT_FORCE_COUNT] = {10, 0, 0, 10, 0, 0, 0, 0};
  double sigma = 0.0, tau = 0.0, sigma_v = 0.0;
  EXPECT_EQ(Calc_Point_Stresses(&record, forces, &sigma, &tau, &sigma_v), 1);
  EXPECT_EQ(sigma, 10.0);
  EXPECT_EQ(tau, 10.0);
  EXPECT_DOUBLE_EQ(sigma_v, 20.0);

  struct Row {
    int32_t flags;
    double sigma, tau;
  } rows[] = {{0, 10 + 2, 10 + 3}, {STRESS_NO_NORMAL, 2, 13}, {STRESS_NO_SHEAR, 12, 3}, {STRESS_NO_WARPING, 10, 10}};
  forces[FORCE_B] = 1.0;
  forces[FORCE_T_OMEGA] = 1.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flags);
    record.flags = row.flags;
    EXPECT_EQ(Calc_Point_Stresses(&record, forces, &sigma, &tau, &sigma_v), 1);
    EXPECT_EQ(sigma, row.sigma);
    EXPECT_EQ(tau, row.tau);
  }

  sigma = tau = sigma_v = 5.0;
  EXPECT_EQ(Calc_Point_Stresses(nullptr, forces, &sigma, &tau, &sigma_v), 0);
  EXPECT_EQ(sigma + tau + sigma_v, 0.0);
  EXPECT_EQ(Calc_Point_Stresses(&record, nullptr, &sigma, &tau, &sigma_v), 0);
  sigma = 5.0;
  EXPECT_EQ(Calc_Point_Stresses(&record, forces, &sigma, nullptr, &sigma_v), 0);
  EXPECT_EQ(sigma, 0.0);
}

}  // namespace
