#include "section_analysis/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "section_analysis/section_analysis.h"
#include "section_test_models.h"

namespace {

using section_test::Expect_Close;
using section_test::Build_Model;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-9;
// Values of outlines whose corners the solver found: a corner is good to
// about 2e-5 cm, which moves second moments of these sections by less than
// 1e-6 of their value.
constexpr double SOLVED = 1e-6;


class Section_Values_Test : public section_test::Parts_Analysis_Test {
 protected:
  Part_Result& root() { return Current_Section_Model.result_buffer.root; }
  // The section values of the whole section from its outlines, as the
  // parts analysis leaves them.
  Section_Values Outline_Values() {
    EXPECT_EQ(section_test::Standard_Output_Of([] { EXPECT_EQ(Analyse_Section_Model(), 0); }), "");
    return Current_Section_Model.section_values;
  }
};

void Build_Channel() {
  Build_Model({{1, 10, -15}, {2, 0, -15}, {3, 0, 15}, {4, 10, 15}}, {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}});
}

TEST_F(Section_Values_Test, WeldedISectionFromItsOutlines) {
  // The outlines tile the T-junctions: flanges 30 x 2 at z = ±30, web 58 x 1
  // between their inner faces.  A = 178, I_y = 2 (30 (2³)/12 + 60 (30²)) +
  // 58³/12 = 124299.333, I_z = 2 (2 (30³)/12) + 58/12 = 9004.833; outline
  // extremes ±15 and ±31, so W_u = ±I_y/31 = ±4009.656 and W_v = ±I_z/15 =
  // ±600.322.
  section_test::Build_I_Section();
  const Section_Values values = Outline_Values();
  const double* v = values.value;
  const double i_y = 2.0 * (30.0 * 8.0 / 12.0 + 60.0 * 900.0) + 58.0 * 58.0 * 58.0 / 12.0;
  const double i_z = 2.0 * (2.0 * 27000.0 / 12.0) + 58.0 / 12.0;
  Expect_Close(v[VALUE_A], 178.0, SOLVED);
  Expect_Close(v[VALUE_Y_S], 0.0, SOLVED);
  Expect_Close(v[VALUE_Z_S], 0.0, SOLVED);
  Expect_Close(v[VALUE_I_Y], i_y, SOLVED);
  Expect_Close(v[VALUE_I_Y], 124299.333, 3e-9);  // rounded as quoted
  Expect_Close(v[VALUE_I_Z], i_z, SOLVED);
  Expect_Close(v[VALUE_I_Z], 9004.833, 4e-8);
  EXPECT_EQ(v[VALUE_THETA], 0.0);
  Expect_Close(v[VALUE_I_U], i_y, SOLVED);
  Expect_Close(v[VALUE_I_V], i_z, SOLVED);
  Expect_Close(v[VALUE_W_U_MAX], i_y / 31.0, SOLVED);
  Expect_Close(v[VALUE_W_U_MIN], -i_y / 31.0, SOLVED);
  Expect_Close(v[VALUE_W_V_MAX], i_z / 15.0, SOLVED);
  Expect_Close(v[VALUE_W_V_MIN], -i_z / 15.0, SOLVED);
  Expect_Close(v[VALUE_W_U_MAX], 4009.656, 1e-7);
  Expect_Close(v[VALUE_W_V_MAX], 600.322, 1e-6);
  // The same from the box of the outline points, and, the section being
  // doubly symmetric, from the projections of unsymmetric bending.
  Expect_Close(v[VALUE_W_Y_MAX], i_y / 31.0, SOLVED);
  Expect_Close(v[VALUE_W_Z_MIN], -i_z / 15.0, SOLVED);
  Expect_Close(v[VALUE_W_MY_MAX], i_y / 31.0, SOLVED);
  Expect_Close(v[VALUE_W_MZ_MIN], -i_z / 15.0, SOLVED);
  EXPECT_EQ(v[VALUE_T_MIN], 1.0);
  EXPECT_EQ(v[VALUE_T_MAX], 2.0);

  // The thin-line values of the same sums (lines on their centre lines):
  // A = 180, I_y = 126000, I_z = 9000; I_T,plate = Σ t³ l/3 = 180.
  Thin_Line_Values thin;
  Calc_Sums_Line_Values(root().sums, &thin);
  Expect_Close(thin.value[VALUE_A], 180.0, EXACT);
  Expect_Close(thin.value[VALUE_I_Y], 126000.0, EXACT);
  Expect_Close(thin.value[VALUE_I_Z], 9000.0, EXACT);
  Expect_Close(root().sums.it_plate, 180.0, EXACT);
  EXPECT_NEAR(root().sums.outline.box[EXTENT_Z_MAX], 31.0, 1e-5);
  EXPECT_NEAR(root().sums.outline.box[EXTENT_Y_MIN], -15.0, 1e-5);
}

TEST_F(Section_Values_Test, ChannelAndBoxFromTheirOutlines) {
  // Channel: web 0.6 x 31 (outer corners filled) and flanges 9.7 x 1 from
  // the web's face: A = 38, y_s = 9.7 (2)(5.15)/38 = 2.62921; I_y = 0.6 (31³)
  // /12 + 2 (9.7/12 + 9.7 (15²)) = 5856.167; I_z = 31 (0.6³)/12 + 18.6 y_s² +
  // 2 (9.7³/12 + 9.7 (5.15 - y_s)²) = 404.522.  Box: 20.8 x 31 outside less
  // 19.2 x 29 inside: A = 88, I_y = (20.8 (31³) - 19.2 (29³))/12 = 12615.333,
  // I_z = (31 (20.8³) - 29 (19.2³))/12 = 6142.293.
  const double y_s = 9.7 * 2.0 * 5.15 / 38.0;
  struct Row {
    const char* source;
    void (*build)();
    double area, y_s, z_s, i_y, i_z, i_y_rounded, i_z_rounded;
  } rows[] = {
      {"channel", Build_Channel, 38.0, y_s, 0.0, 0.6 * 29791.0 / 12.0 + 2.0 * (9.7 / 12.0 + 9.7 * 225.0),
       31.0 * 0.216 / 12.0 + 18.6 * y_s * y_s + 2.0 * (9.7 * 9.7 * 9.7 / 12.0 + 9.7 * (5.15 - y_s) * (5.15 - y_s)),
       5856.167, 404.522},
      {"box", section_test::Build_Box, 88.0, 10.0, 15.0, (20.8 * 29791.0 - 19.2 * 24389.0) / 12.0,
       (31.0 * 20.8 * 20.8 * 20.8 - 29.0 * 19.2 * 19.2 * 19.2) / 12.0, 12615.333, 6142.293},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    row.build();
    const Section_Values values = Outline_Values();
    const double* v = values.value;
    Expect_Close(v[VALUE_A], row.area, SOLVED);
    Expect_Close(v[VALUE_Y_S], row.y_s, SOLVED);
    Expect_Close(v[VALUE_Z_S], row.z_s, SOLVED);
    Expect_Close(v[VALUE_I_Y], row.i_y, SOLVED);
    Expect_Close(v[VALUE_I_Z], row.i_z, SOLVED);
    Expect_Close(v[VALUE_I_Y], row.i_y_rounded, 1e-7);  // rounded as quoted
    Expect_Close(v[VALUE_I_Z], row.i_z_rounded, 2e-6);
    Expect_Close(v[VALUE_I_YZ], 0.0, SOLVED);
  }
}

TEST_F(Section_Values_Test, AngleSumsPrincipalAxesAndWagnerIntegrals) {
  // Equal-leg angle of two plates t 1 from the origin along y and z (10
  // long): its outline is the rectangles [-0.5, 10] x [-0.5, 0.5] and
  // [-0.5, 0.5] x [0.5, 10].  The ten area sums against the rectangles';
  // I_y = I_z and I_yz < 0 (the legs lie where y' z' < 0), so 2 theta =
  // atan2(-2 I_yz, 0) = pi/2: theta = pi/4, I_u = I - I_yz, I_v = I + I_yz;
  // the Wagner integrals
  // ∫u(u² + v²)/I_v and ∫v(u² + v²)/I_u from the rectangles' integrals
  // about the centroid.
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}}, {{1, 1, 2, 1.0}, {2, 1, 3, 1.0}});
  const Section_Values values = Outline_Values();
  const int powers[MOMENT_COUNT][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  const std::vector<section_test::Rectangle> legs = {{-0.5, 10, -0.5, 0.5}, {-0.5, 0.5, 0.5, 10}};
  auto angle_moment = [&legs](int p, int q) { return section_test::Rectangles_Moment(p, q, legs); };
  for (int i = 0; i < MOMENT_COUNT; ++i) {
    SCOPED_TRACE(i);
    Expect_Close(root().sums.outline.sum[i], angle_moment(powers[i][0], powers[i][1]), SOLVED);
  }
  const double area = angle_moment(0, 0), c = angle_moment(1, 0) / area;  // y_s = z_s = c
  const double i = angle_moment(0, 2) - c * c * area;
  const double i_yz = angle_moment(1, 1) - c * c * area;
  // ∫y'(y'² + z'²) = ∫y'³ + ∫y' z'², with y' = y - c, z' = z - c.
  auto about_centroid = [&](int p, int q) { return section_test::Rectangles_Moment_About(p, q, c, c, legs); };
  const double p_y = about_centroid(3, 0) + about_centroid(1, 2);
  const double p_z = about_centroid(0, 3) + about_centroid(2, 1);
  const double theta = std::numbers::pi / 4.0;
  const double p_u = p_y * std::cos(theta) + p_z * std::sin(theta);
  const double p_v = -p_y * std::sin(theta) + p_z * std::cos(theta);
  const double* v = values.value;
  Expect_Close(v[VALUE_THETA], theta, SOLVED);
  EXPECT_LT(i_yz, 0.0);
  Expect_Close(v[VALUE_I_U], i - i_yz, SOLVED);
  Expect_Close(v[VALUE_I_V], i + i_yz, SOLVED);
  Expect_Close(v[VALUE_WAGNER_U], p_u / (i + i_yz), SOLVED);
  Expect_Close(v[VALUE_WAGNER_V], p_v / (i - i_yz), SOLVED);
  // At theta = pi/4, u = (y' + z')/sqrt(2) and v = (z' - y')/sqrt(2): the
  // outer corner (-0.5, -0.5) has the smallest u, the leg tip (-0.5, 10) the
  // largest v.
  Expect_Close(v[VALUE_U_MIN], (-0.5 - c) * std::sqrt(2.0), SOLVED);
  Expect_Close(v[VALUE_V_MAX], 10.5 / std::sqrt(2.0), SOLVED);
}

TEST_F(Section_Values_Test, NoAreaLineAddsItsCentreLineButNoOutline) {
  // A line of kind 1 between the two flanges of a flat box: the section
  // sums keep only the plates' outline area and extents, while the thin-line
  // sums and I_T,plate take every line.
  section_test::Build_Plate_With_A_Line_Without_Area();
  Outline_Values();
  const Result_Sums& line_1 = section_test::Find_Line(1)->result->sums;
  const Result_Sums& sums = root().sums;
  Expect_Close(sums.outline.sum[MOMENT_A], line_1.outline.sum[MOMENT_A], EXACT);
  EXPECT_EQ(sums.outline.box[EXTENT_Z_MAX], line_1.outline.box[EXTENT_Z_MAX]);
  Expect_Close(sums.thin[MOMENT_A], 15.0, EXACT);
  Expect_Close(sums.it_plate, 15.0 / 3.0, EXACT);
}

}  // namespace
