#include "section_analysis/section_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section_analysis/part_walker.h"
#include "section_analysis/section_export.h"
#include "section_analysis/section_topology.h"
#include "section_test_models.h"

namespace {

using section_test::Expect_Close;
using section_test::Build_Model;
using section_test::Find_Line;
using section_test::Rectangle;
using section_test::Rectangles_Moment;
using section_test::Rectangles_Moment_About;
using section_test::Standard_Output_Of;

const double PI = std::numbers::pi;

// Closed forms evaluated in double precision: agreement to rounding,
// relative to the value (or to 1 for values near 0).
constexpr double EXACT = 1e-9;
// Values of outlines whose corners the solver found: a corner is good to
// about 2e-5 cm, which moves the area values of these sections by less than
// 1e-6 of their size.
constexpr double SOLVED = 1e-6;
// Integrals along an arc by the 5-point Gauss rule on 4 panels: the
// integrands are smooth (trigonometric), the rule's error far below 1e-8.
constexpr double GAUSS_ARC = 1e-8;
// The equal-area axes stop when the area difference is below 1e-4 A or the
// bracket below 0.001 cm.
constexpr double EQUAL_AREA_AXIS = 1e-3;
// Values quoted rounded: half a unit of their last digit.
constexpr double HALF_UNIT_4 = 0.5e-4;


class Section_Analysis_Test : public section_test::Parts_Analysis_Test {
 protected:
  double* results() { return Current_Section_Model.results.value; }
  Result_Buffer& buffer() { return Current_Section_Model.result_buffer; }
  // The analysis of a sound model: status 0 and nothing on standard output.
  void Analyse() {
    int status = -1;
    EXPECT_EQ(Standard_Output_Of([&] { status = Analyse_Section_Model(); }), "");
    EXPECT_EQ(status, 0);
  }
};

// One expected value of Section_Results.
struct Expected_Slot {
  int slot;
  double value;
  double tolerance;  // relative, to 1 for values near 0
  const char* source;
};

void Expect_Slots(const double* results, const std::vector<Expected_Slot>& expected) {
  for (const Expected_Slot& e : expected) {
    SCOPED_TRACE(testing::Message() << "slot " << e.slot << ": " << e.source);
    Expect_Close(results[e.slot], e.value, e.tolerance);
  }
}

// The area values of a section made of rectangles: slots 0 to 15.
std::vector<Expected_Slot> Rectangle_Slots(const std::vector<Rectangle>& rectangles, double tolerance) {
  const double area = Rectangles_Moment(0, 0, rectangles);
  const double y_s = Rectangles_Moment(1, 0, rectangles) / area, z_s = Rectangles_Moment(0, 1, rectangles) / area;
  const double i_y = Rectangles_Moment_About(0, 2, y_s, z_s, rectangles);
  const double i_z = Rectangles_Moment_About(2, 0, y_s, z_s, rectangles);
  const double i_yz = Rectangles_Moment_About(1, 1, y_s, z_s, rectangles);
  // Principal axes (Mohr's circle), u the axis nearer to y.
  double theta = 0.0, i_u = i_y, i_v = i_z;
  if (i_yz != 0.0) {
    theta = std::atan(-2.0 * i_yz / (i_y - i_z)) / 2.0;
    const double c = std::cos(theta), s = std::sin(theta);
    i_u = i_y * c * c + i_z * s * s - 2.0 * i_yz * s * c;
    i_v = i_y * s * s + i_z * c * c + 2.0 * i_yz * s * c;
  }
  const char* source = "rectangles of the outline, closed form";
  return {
      {RESULT_A, area, tolerance, source},
      {RESULT_Y_S, y_s, tolerance, source},
      {RESULT_Z_S, z_s, tolerance, source},
      {RESULT_S_Y, area * y_s, tolerance, source},
      {RESULT_S_Z, area * z_s, tolerance, source},
      {RESULT_I_Y0, Rectangles_Moment(0, 2, rectangles), tolerance, source},
      {RESULT_I_Z0, Rectangles_Moment(2, 0, rectangles), tolerance, source},
      {RESULT_I_YZ0, Rectangles_Moment(1, 1, rectangles), tolerance, source},
      {RESULT_I_Y, i_y, tolerance, source},
      {RESULT_I_Z, i_z, tolerance, source},
      {RESULT_I_YZ, i_yz, tolerance, source},
      {RESULT_I_P, i_y + i_z, tolerance, source},
      {RESULT_THETA, theta, tolerance, source},
      {RESULT_I_U, i_u, tolerance, source},
      {RESULT_I_V, i_v, tolerance, source},
  };
}

// ---------------------------------------------------------------------------
// Statuses

TEST_F(Section_Analysis_Test, RefusedModelsGiveTheirStatusAndKeepTheResults) {
  struct Row {
    const char* source;
    void (*build)();
    int status;
  } rows[] = {
      {"no nodes", [] {}, SECTION_STATUS_NO_NODES_OR_LINES},
      {"nodes but no lines", [] { Add_Model_Node(1, 0, 0); }, SECTION_STATUS_NO_NODES_OR_LINES},
      {"line between two nodes at one place",
       [] { Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 10, 0}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}}); },
       SECTION_STATUS_ZERO_LENGTH},
      {"t_a = -t_b",
       [] {
         Add_Model_Node(1, 0, 0);
         Add_Model_Node(2, 10, 0);
         section_test::Add_Line(1, 1, 2, 1.0, -1.0);
       },
       SECTION_STATUS_NO_THICKNESS},
      {"line to a missing node",
       [] {
         Add_Model_Node(1, 0, 0);
         Add_Uniform_Model_Line(1, 1, 2, 1.0);
       },
       SECTION_STATUS_MISSING_NODE},
      {"a node of 101 lines", [] { section_test::Build_Star(MAX_LINES_AT_NODE + 1); }, SECTION_STATUS_TOPOLOGY_LIMIT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    row.build();
    results()[RESULT_I_T] = 7.0;
    const uint64_t changes = Section_Model_Changes;
    std::string output;
    EXPECT_EQ(Standard_Output_Of([&] { EXPECT_EQ(Compute_Section_Model(), row.status); }).empty(),
              row.status != SECTION_STATUS_TOPOLOGY_LIMIT);
    EXPECT_EQ(results()[RESULT_I_T], 7.0);  // kept
    EXPECT_EQ(Section_Model_Changes, changes + 1);  // counted though the analysis failed
    // The status stands until the next reset.
    EXPECT_EQ(Analyse_Section_Model(), row.status);
  }
  // A status left by an earlier analysis (5) is returned at once.
  section_test::Build_I_Section();
  Current_Section_Model.status = SECTION_STATUS_PRINCIPAL_ZERO;
  EXPECT_EQ(Analyse_Section_Model(), SECTION_STATUS_PRINCIPAL_ZERO);
  EXPECT_EQ(results()[RESULT_A], 0.0);
}

TEST_F(Section_Analysis_Test, ComputeCountsAChangeOfTheModelAfterASuccess) {
  section_test::Build_I_Section();
  const uint64_t changes = Section_Model_Changes;
  EXPECT_EQ(Compute_Section_Model(), 0);
  EXPECT_EQ(Section_Model_Changes, changes + 1);
}

// ---------------------------------------------------------------------------
// Sections with closed forms

TEST_F(Section_Analysis_Test, WeldedISectionEveryValueByHand) {
  // Flanges 30 x 2 on the centre lines z = ±30, web t 1 between them: the
  // outline is the rectangles of the flanges and the web between their
  // inner faces.  Thin-walled values on the centre lines: A_t = 180,
  // I_y,t = 2 (60)(30²) + 60³/12 = 126000, I_z,t = 2 (2)(30³)/12 = 9000.
  section_test::Build_I_Section();
  Analyse();
  const std::vector<Rectangle> outline = {{-15, 15, -31, -29}, {-15, 15, 29, 31}, {-0.5, 0.5, -29, 29}};
  Expect_Slots(results(), Rectangle_Slots(outline, SOLVED));
  const double i_y = Rectangles_Moment(0, 2, outline), i_z = Rectangles_Moment(2, 0, outline);
  const double area = 178.0;
  const char* hand = "hand calculation";
  Expect_Slots(
      results(),
      {
          {RESULT_A, 178.0, SOLVED, "2 (30)(2) + 58 (1)"},
          {RESULT_I_Y, 124299.333, HALF_UNIT_4 / 124299.333 * 10, "rounded as quoted"},
          {RESULT_I_T, 180.0, EXACT, "Σ t³ l/3 on the centre lines: 4 (2³)(15)/3 + 1 (60)/3"},
          {RESULT_W_U_PLUS, i_y / 31.0, SOLVED, "I_y / 31"},
          {RESULT_W_U_MINUS, -i_y / 31.0, SOLVED, "I_y / -31"},
          {RESULT_W_V_PLUS, i_z / 15.0, SOLVED, "I_z / 15"},
          {RESULT_W_V_MINUS, -i_z / 15.0, SOLVED, "I_z / -15"},
          {RESULT_R_U, 0.0, SOLVED, "doubly symmetric"},
          {RESULT_R_V, 0.0, SOLVED, "doubly symmetric"},
          {RESULT_Y_M, 0.0, EXACT, "doubly symmetric: shear centre at the centroid"},
          {RESULT_Z_M, 0.0, EXACT, "doubly symmetric"},
          {RESULT_I_P_SQUARED, (i_y + i_z) / area, SOLVED, "I_p / A"},
          {RESULT_R_OMEGA, 0.0, EXACT, "doubly symmetric"},
          {RESULT_S_OMEGA_Z, 0.0, EXACT, "doubly symmetric"},
          {RESULT_S_OMEGA_Y, 0.0, EXACT, "doubly symmetric"},
          {RESULT_I_OMEGA_S, 8.1e6, EXACT, "I_z,t h²/4 = 9000 (3600)/4; pole at the centroid = shear centre"},
          {RESULT_I_OMEGA, 8.1e6, EXACT, "I_z,t h²/4"},
          {RESULT_Y_PL, 0.0, EQUAL_AREA_AXIS, "doubly symmetric"},
          {RESULT_Z_PL, 0.0, EQUAL_AREA_AXIS, "doubly symmetric"},
          // kappa_y = A_t ∫q_y²/t ds: the flange flow of V_y is t (225 - y²)/(2
          // I_z,t); ∫ over a flange of q²/t = t/(4 I_z,t²) ∫(y² - 225)² dy =
          // 2 (810000)/(4 (9000²)) = 0.005; webs carry none: 180 (0.01).
          {RESULT_KAPPA_Y, 1.8, EXACT, "hand: 180 (2)(0.005)"},
          // kappa_z: flange halves q = 60 s/I_y,t, ∫q²/t = 2 (900) 15³/3 /I²
          // each; web q = (1800 + (900 - z²)/2)/I_y,t, ∫q² dz = 265680000/I²;
          // 180 (8100000 + 265680000)/126000² = 3.1040816.
          {RESULT_KAPPA_Z, 180.0 * (8100000.0 + 265680000.0) / (126000.0 * 126000.0), EXACT, hand},
          {RESULT_KAPPA_Z, 3.1041, HALF_UNIT_4 / 3.1041, "rounded as quoted"},
          {RESULT_W_PL_Y, 4500.0, EXACT, "thin lines: Σ|z| dA = 2 (60)(30) + 2 (30)(15)"},
          {RESULT_W_PL_Z, 900.0, EXACT, "thin lines: 4 (30)(7.5)"},
          {RESULT_OMEGA_MIN, -450.0, EXACT, "flange tips ∓(b/2)(h/2)"},
          {RESULT_OMEGA_MAX, 450.0, EXACT, "flange tips"},
          {RESULT_TORSION_STRESS_MIN, 0.0, EXACT, "no closed cell"},
          {RESULT_TORSION_STRESS_MAX, 0.0, EXACT, "no closed cell"},
          // Unit flows, positive along their lines: V_y runs +y through both
          // flanges, q = (225 - y²)/9000, at most 0.025 mid-flange; V_z gives
          // -V S_y/I_y,t: 1/140 (= 900/126000) at the flange roots, negative
          // on two of the four halves, and 2250/126000 mid-web.  The slots
          // hold the extremes with the sign reversed.
          {RESULT_SHEAR_FLOW_MIN, -0.025, EXACT, "-max q = -(15²)(2)/(2 (9000))"},
          {RESULT_SHEAR_FLOW_MAX, 1.0 / 140.0, EXACT, "-min q = 30 (2)(15)/126000"},
          {RESULT_SHEAR_STRESS_MIN, -2250.0 / 126000.0, EXACT, "-max q/t: mid-web S/(I t)"},
          {RESULT_SHEAR_STRESS_MAX, 1.0 / 280.0, EXACT, "-min q/t: flange root 1/140 / 2"},
          {RESULT_Y_MIN, -15.0, SOLVED, "outline"},
          {RESULT_Y_MAX, 15.0, SOLVED, "outline"},
          {RESULT_Z_MIN, -31.0, SOLVED, "outline"},
          {RESULT_Z_MAX, 31.0, SOLVED, "outline"},
          {RESULT_T_MAX, 2.0, EXACT, "flanges"},
      });
  EXPECT_EQ(Current_Section_Model.cell_count, 0);
}

TEST_F(Section_Analysis_Test, ChannelShearCentreAndWarping) {
  // b = 10, h = 30, t_f = 1, t_w = 0.6 on the centre lines; outline
  // rectangles with the outer corners filled.  Thin-walled closed forms:
  // e = 3 b² t_f/(6 b t_f + h t_w) behind the web, I_omega = (t_f b³ h²/12)
  // (3 b t_f + 2 h t_w)/(6 b t_f + h t_w), flange tips omega = ±(h/2)(b - e);
  // about the thin-line centroid y_c = 100/38: S_omega_z = (y_M - y_c)
  // I_y,t and I_omega,C = I_omega + (y_M - y_c)² I_y,t, I_y,t = 2 (10)(15²)
  // + 0.6 (30³)/12 = 5850.
  Build_Model({{1, 10, -15}, {2, 0, -15}, {3, 0, 15}, {4, 10, 15}}, {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}});
  Analyse();
  const std::vector<Rectangle> outline = {{-0.3, 10, -15.5, -14.5}, {-0.3, 10, 14.5, 15.5}, {-0.3, 0.3, -14.5, 14.5}};
  Expect_Slots(results(), Rectangle_Slots(outline, SOLVED));
  const double e = 300.0 / 78.0, y_c = 100.0 / 38.0, i_y_thin = 5850.0;
  const double i_omega = 1000.0 * 900.0 / 12.0 * 66.0 / 78.0;
  const double y_s = Rectangles_Moment(1, 0, outline) / 38.0;
  const double i_y = Rectangles_Moment_About(0, 2, y_s, 0, outline), i_z = Rectangles_Moment_About(2, 0, y_s, 0, outline);
  // Wagner coefficient r_v = ∫u(u² + v²) dA / I_v about the centroid.
  const double r_v = (Rectangles_Moment_About(3, 0, y_s, 0, outline) + Rectangles_Moment_About(1, 2, y_s, 0, outline)) / i_z;
  const char* thin = "thin-walled closed form";
  Expect_Slots(results(), {
                              {RESULT_I_T, (2.0 * 10.0 + 0.216 * 30.0) / 3.0, EXACT, "Σ t³ l/3"},
                              {RESULT_W_U_PLUS, i_y / 15.5, SOLVED, "I_y / 15.5"},
                              {RESULT_W_U_MINUS, -i_y / 15.5, SOLVED, "I_y / -15.5"},
                              {RESULT_W_V_PLUS, i_z / (10.0 - y_s), SOLVED, "I_z / (10 - y_s)"},
                              {RESULT_W_V_MINUS, -i_z / (y_s + 0.3), SOLVED, "I_z / -(y_s + 0.3)"},
                              {RESULT_R_U, 0.0, SOLVED, "symmetric about y"},
                              {RESULT_R_V, r_v, SOLVED, "rectangles"},
                              {RESULT_Y_M, -e, EXACT, thin},
                              {RESULT_Y_M, -3.84615, 2e-6, "rounded as quoted"},
                              {RESULT_Z_M, 0.0, EXACT, "symmetric about y"},
                              {RESULT_S_OMEGA_Z, (-e - y_c) * i_y_thin, EXACT, thin},
                              {RESULT_S_OMEGA_Y, 0.0, EXACT, "symmetric about y"},
                              {RESULT_I_OMEGA, i_omega, EXACT, thin},
                              {RESULT_I_OMEGA, 63461.54, 1e-7, "rounded as quoted"},
                              {RESULT_I_OMEGA_S, i_omega + (e + y_c) * (e + y_c) * i_y_thin, EXACT, thin},
                              {RESULT_OMEGA_MIN, -15.0 * (10.0 - e), EXACT, thin},
                              {RESULT_OMEGA_MAX, 15.0 * (10.0 - e), EXACT, thin},
                              {RESULT_TORSION_STRESS_MIN, 0.0, EXACT, "no closed cell"},
                              {RESULT_TORSION_STRESS_MAX, 0.0, EXACT, "no closed cell"},
                              {RESULT_Y_MIN, -0.3, SOLVED, "outline"},
                              {RESULT_Y_MAX, 10.0, SOLVED, "outline"},
                              {RESULT_Z_MIN, -15.5, SOLVED, "outline"},
                              {RESULT_Z_MAX, 15.5, SOLVED, "outline"},
                              {RESULT_T_MAX, 1.0, EXACT, "flanges"},
                          });
}

TEST_F(Section_Analysis_Test, ClosedBoxIsBredtPlusItsOpenPart) {
  // Box 20 x 30 on the centre lines, flanges t 1, webs t 0.8: Bredt I_T =
  // 4 A_m²/∮ds/t = 4 (600²)/115 = 12521.739 plus Σ t³ l/3 = 2 (20)/3 +
  // 2 (0.512)(30)/3; the shear centre at the centre; corner ordinates ±(bh/4)
  // (h/t_w - b/t_f)/(h/t_w + b/t_f) and I_omega = omega_0² Σ t l/3; the
  // closed-cell torsion stress T/(2 A_m t) per unit torque, 1/1200 in the
  // flanges and 1/960 in the webs.
  section_test::Build_Box();
  Analyse();
  const std::vector<Rectangle> outline = {
      {-0.4, 20.4, -0.5, 0.5}, {-0.4, 20.4, 29.5, 30.5}, {-0.4, 0.4, 0.5, 29.5}, {19.6, 20.4, 0.5, 29.5}};
  Expect_Slots(results(), Rectangle_Slots(outline, SOLVED));
  const double bredt = 4.0 * 600.0 * 600.0 / 115.0;
  const double omega_0 = 150.0 * (37.5 - 20.0) / (37.5 + 20.0);
  const double i_omega = omega_0 * omega_0 * 2.0 * (20.0 + 30.0 * 0.8) / 3.0;
  Expect_Slots(results(), {
                              {RESULT_I_T, bredt + (2.0 * 20.0 + 2.0 * 0.512 * 30.0) / 3.0, EXACT, "Bredt plus Σ t³ l/3"},
                              {RESULT_Y_M, 10.0, EXACT, "doubly symmetric"},
                              {RESULT_Z_M, 15.0, EXACT, "doubly symmetric"},
                              {RESULT_I_OMEGA, i_omega, EXACT, "Bredt-Batho warping of a box"},
                              {RESULT_I_OMEGA, 61134.22, 1e-7, "rounded as quoted"},
                              {RESULT_I_OMEGA_S, i_omega, EXACT, "pole at the centroid = shear centre"},
                              {RESULT_OMEGA_MIN, -omega_0, EXACT, "corners"},
                              {RESULT_OMEGA_MAX, omega_0, EXACT, "corners"},
                              {RESULT_TORSION_STRESS_MIN, 1.0 / 1200.0, EXACT, "T/(2 A_m t_f)"},
                              {RESULT_TORSION_STRESS_MAX, 1.0 / 960.0, EXACT, "T/(2 A_m t_w)"},
                              {RESULT_W_PL_Y, 960.0, EXACT, "thin lines: 2 (20)(15) + 2 (0.8)(15²)"},
                              {RESULT_W_PL_Z, 680.0, EXACT, "thin lines: 2 (0.8)(30)(10) + 2 (10²)"},
                              {RESULT_T_MAX, 1.0, EXACT, "flanges"},
                          });
  Expect_Close(results()[RESULT_I_T] - 23.5733333, 12521.739, 0.5e-3 / 12521.739);  // rounded as quoted
  EXPECT_EQ(Current_Section_Model.cell_count, 1);
}

TEST_F(Section_Analysis_Test, TwoCellBoxCarriesTheTorqueAroundItsOuterWalls) {
  // Twin cells 20 x 30 of t 1: by symmetry the middle web carries no torsion
  // flow, the outer walls T/(2 (1200)), and I_T,cell = 4 (1200²)/140 (Bredt
  // on the outer path).
  section_test::Build_Two_Cell_Box();
  Analyse();
  EXPECT_EQ(Current_Section_Model.cell_count, 2);
  Expect_Close(results()[RESULT_I_T], 4.0 * 1200.0 * 1200.0 / 140.0 + 170.0 / 3.0, EXACT);
  Expect_Close(results()[RESULT_TORSION_STRESS_MIN], 0.0, EXACT);
  Expect_Close(results()[RESULT_TORSION_STRESS_MAX], 1.0 / 2400.0, EXACT);
  // Each cell was cut at one of its own lines.
  int cuts = 0;
  for (const Walk_Element& element : buffer().all_lines.elements) {
    if (element.flags & WALK_CELL_CUT) ++cuts;
  }
  EXPECT_EQ(cuts, 2);
}

TEST_F(Section_Analysis_Test, SemicircularArc) {
  // Semicircle of radius R = 10, t = 1, centre at the origin, apex (0, 10).
  // Its outline faces are polygons of 40 chords (the inscribed polygon's
  // area (R_o² - R_i²)/2 m sin(pi/m)); along the centre line, thin-walled
  // theory of an open circular arc of half angle a = pi/2: I_T = pi R t³/3,
  // shear centre 2 R (sin a - a cos a)/(a - sin a cos a) = 4 R/pi from the
  // centre on the apex side, I_omega = (2 t R⁵/3)(a³ - 6 (sin a - a cos a)²/
  // (a - sin a cos a)).
  section_test::Build_Semicircle();
  Analyse();
  const double a = PI / 2.0;
  const double i_omega = 2.0 * 1e5 / 3.0 * (a * a * a - 6.0 / a);
  Expect_Slots(results(), {
                              {RESULT_A, (110.25 - 90.25) / 2.0 * 40.0 * std::sin(PI / 40.0), EXACT, "inscribed polygon"},
                              {RESULT_Y_S, 0.0, EXACT, "symmetric about z"},
                              {RESULT_THETA, 0.0, EXACT, "symmetric about z"},
                              {RESULT_I_T, PI * 10.0 / 3.0, EXACT, "pi R t³/3"},
                              {RESULT_Y_M, 0.0, GAUSS_ARC, "symmetric about z"},
                              {RESULT_Z_M, 40.0 / PI, GAUSS_ARC, "4 R/pi"},
                              {RESULT_I_OMEGA, i_omega, GAUSS_ARC, "open circular arc"},
                              {RESULT_T_MAX, 1.0, EXACT, "the plate"},
                          });
  // The outline polygon reaches the outer radius at its chords' ends.
  Expect_Close(results()[RESULT_Y_MAX], 10.5, EXACT);
  Expect_Close(results()[RESULT_Z_MAX], 10.5, EXACT);
}

TEST_F(Section_Analysis_Test, AngleHasItsShearCentreInTheCorner) {
  // Unequal angle, legs 20 along y and 30 along z from the corner (0, 0),
  // t 1: outline rectangles [-0.5, 20] x [-0.5, 0.5] and [-0.5, 0.5] x
  // [0.5, 30].  Thin-walled theory: both legs pass through the corner, so
  // the shear centre lies there and the section does not warp (I_omega = 0,
  // no ordinates); I_T = Σ t³ l/3 = 50/3.
  Build_Model({{1, 20, 0}, {2, 0, 0}, {3, 0, 30}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  Analyse();
  const std::vector<Rectangle> outline = {{-0.5, 20, -0.5, 0.5}, {-0.5, 0.5, 0.5, 30}};
  Expect_Slots(results(), Rectangle_Slots(outline, SOLVED));
  Expect_Slots(results(), {
                              {RESULT_I_T, 50.0 / 3.0, EXACT, "Σ t³ l/3"},
                              {RESULT_Y_M, 0.0, EXACT, "the legs' intersection"},
                              {RESULT_Z_M, 0.0, EXACT, "the legs' intersection"},
                              {RESULT_I_OMEGA, 0.0, EXACT, "no warping"},
                              {RESULT_OMEGA_MIN, 0.0, EXACT, "no warping"},
                              {RESULT_OMEGA_MAX, 0.0, EXACT, "no warping"},
                          });
  EXPECT_GT(std::fabs(results()[RESULT_THETA]), 0.1);
  EXPECT_LE(std::fabs(results()[RESULT_THETA]), PI / 4.0);
}

TEST_F(Section_Analysis_Test, WeldedISectionWithRootFilletsAnalysesWithoutDiagnostics) {
  // The benchmark's section: an I of flanges 30 x 2 and web 1 with root
  // fillets of radius 1.5 at the four web corners.  The fillets add
  // (4 - pi) r² each to the area (the corner square less the quarter
  // circle).
  section_test::Build_Filleted_I_Section(1.5);
  Analyse();
  Expect_Close(results()[RESULT_A], 178.0 + 4.0 * (4.0 - PI) * 1.5 * 1.5 / 4.0, 1e-4);
  Expect_Close(results()[RESULT_I_T], 180.0, EXACT);  // I_T,plate on the centre lines
  Expect_Close(results()[RESULT_Y_M], 0.0, EXACT);
}

// ---------------------------------------------------------------------------
// Walk order

uint32_t Walk_Flags(const Walk_Element& element) { return element.flags & ~WALK_SPREAD_DONE; }

TEST_F(Section_Analysis_Test, WalkOrdersRunFromFreeEndsAndCutEachCellOnce) {
  struct Step {
    int line;
    uint32_t flags;
  };
  constexpr uint32_t START = WALK_CHAIN_START, FORWARD = WALK_FORWARD, BACKWARD = WALK_BACKWARD,
                     CUT = WALK_CELL_CUT, END = WALK_CHAIN_END;
  struct Row {
    const char* source;
    void (*build)();
    std::vector<std::vector<Step>> parts;
  } rows[] = {
      {"single plate", [] { Build_Model({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}}); }, {{{1, START | FORWARD | END}}}},
      // Both half flanges from their tips into the web's node, where the
      // first chain ends (two lines left there) and the second goes on into
      // the web; the bottom flange's halves chain through their node.
      {"I-section",
       section_test::Build_I_Section,
       {{{1, START | FORWARD | END}, {2, START | BACKWARD}, {5, FORWARD | END}, {3, START | FORWARD}, {4, FORWARD | END}}}},
      {"box", section_test::Build_Box,
       {{{1, START | CUT | FORWARD}, {2, FORWARD}, {3, FORWARD}, {4, FORWARD | END}}}},
      {"two plates", section_test::Build_Two_Plates, {{{1, START | FORWARD | END}}, {{2, START | FORWARD | END}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    row.build();
    Analyse();
    ASSERT_EQ(buffer().root.items.size(), row.parts.size());
    for (std::size_t p = 0; p < row.parts.size(); ++p) {
      const Part_Result& part = *Part_Result_Of(buffer().root.items[p]);
      ASSERT_EQ(part.elements.size(), row.parts[p].size());
      for (std::size_t k = 0; k < part.elements.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(part.elements[k].line->id, row.parts[p][k].line);
        EXPECT_EQ(Walk_Flags(part.elements[k]), row.parts[p][k].flags);
        EXPECT_EQ(part.elements[k].line->result->element, &part.elements[k]);
      }
    }
  }
}

TEST_F(Section_Analysis_Test, LineThatCannotBePlacedEndsTheWalkOrder) {
  // The plate's end node is marked as having no line left: the line cannot
  // be placed, and the walk order holds fewer elements than lines.
  Build_Model({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  Winged_Edge_Structure();
  section_test::Find_Node(1)->mark = 1;
  section_test::Find_Node(2)->mark = 0;
  const std::string output = Standard_Output_Of(Init_Result_Buffer);
  EXPECT_EQ(output,
            "_Init_Result_Buffer: Linie 1 kann nicht in Schub-Gruppe eingefuegt werden\n"
            "_Init_Result_Buffer: (1 Teile, 1 Linien, 0 Schub-Linien) != (1 Teile, 1 Linien, 1 Schub-Linien)\n");
  EXPECT_TRUE(buffer().all_lines.elements.empty());
  EXPECT_EQ(Find_Line(1)->result->element, nullptr);
}

// ---------------------------------------------------------------------------
// Line sums

TEST_F(Section_Analysis_Test, LineSumsOfAPlateAndOfALineWithoutArea) {
  // A flat box of which one web carries no area: the plates' outlines give
  // the area sums; the line of kind 1 adds none, nor extents, but is walked
  // and has its thin-line sums.  A single plate t x l: area sums of its
  // rectangle, I_T,plate = t³ l/3, all its outline facing outwards.
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Model_Node(3, 10, 5);
  Add_Model_Node(4, 0, 5);
  section_test::Add_Line(1, 1, 2, 1.0, 1.0);
  section_test::Add_Line(2, 2, 3, 1.0, 1.0, 0, 0, 0, 0, 0, 0, 0, LINE_KIND_NO_AREA);
  section_test::Add_Line(3, 3, 4, 1.0, 1.0);
  section_test::Add_Line(4, 4, 1, 1.0, 1.0);
  Analyse();
  const Line_Result& no_area = *Find_Line(2)->result;
  EXPECT_EQ(no_area.kind, RESULT_KIND_NO_AREA_LINE);
  EXPECT_NE(no_area.element, nullptr);
  Expect_Close(no_area.sums.thin[MOMENT_A], 5.0, EXACT);
  EXPECT_EQ(no_area.sums.free_outline_length + no_area.sums.cell_outline_length, 0.0);
  const Result_Sums& sums = buffer().root.sums;
  double plates = 0.0;
  for (int id : {1, 3, 4}) plates += Find_Line(id)->result->sums.outline.sum[MOMENT_A];
  Expect_Close(sums.outline.sum[MOMENT_A], plates, EXACT);
  Expect_Close(sums.thin[MOMENT_A], 30.0, EXACT);
  // The right web, of kind 1, adds no extent: the flanges end at its nodes.
  Expect_Close(sums.outline.box[EXTENT_Y_MAX], 10.0, SOLVED);

  Init_Section_Model();
  Build_Model({{1, 2, 3}, {2, 12, 3}}, {{1, 1, 2, 0.5}});
  Analyse();
  const Result_Sums& plate = Find_Line(1)->result->sums;
  const std::vector<Rectangle> rectangle = {{2, 12, 2.75, 3.25}};
  const int powers[MOMENT_COUNT][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  for (int i = 0; i < MOMENT_COUNT; ++i) {
    SCOPED_TRACE(i);
    Expect_Close(plate.outline.sum[i], Rectangles_Moment(powers[i][0], powers[i][1], rectangle), EXACT);
  }
  Expect_Close(plate.it_plate, 0.125 * 10.0 / 3.0, EXACT);
  Expect_Close(plate.free_outline_length, 2.0 * (10.0 + 0.5), EXACT);
  EXPECT_EQ(plate.cell_outline_length, 0.0);
}

TEST_F(Section_Analysis_Test, OutlineLengthsOfABoxFaceItsCellAndTheOutside) {
  // Box 20 x 30 (flanges 1, webs 0.8): the inner faces bound the cell,
  // 19.2 x 29 around; the outer faces 20.8 x 31 face outwards.  The pieces
  // from the node points to the corners are no outline.
  section_test::Build_Box();
  Analyse();
  const Result_Sums& sums = buffer().root.sums;
  Expect_Close(sums.cell_outline_length, 2.0 * (19.2 + 29.0), SOLVED);
  Expect_Close(sums.free_outline_length, 2.0 * (20.8 + 31.0), SOLVED);
}

// ---------------------------------------------------------------------------
// Model arrays

TEST_F(Section_Analysis_Test, ModelArraysHoldAHundredNodesAndAHundredLines) {
  // The analysis copies the model: ids, coordinates, node indices and mean
  // thicknesses.
  section_test::Build_I_Section();
  Analyse();
  const Section_Model_Arrays& arrays = Current_Section_Model.arrays;
  EXPECT_EQ(arrays.node_count, 6);
  EXPECT_EQ(arrays.line_count, 5);
  EXPECT_EQ(arrays.node_id[5], 6);
  EXPECT_EQ(arrays.node_y[2], 15.0f);
  EXPECT_EQ(arrays.node_z[2], -30.0f);
  EXPECT_EQ(arrays.line_id[4], 5);
  EXPECT_EQ(arrays.start_node_index[4], 1);
  EXPECT_EQ(arrays.end_node_index[4], 4);
  EXPECT_EQ(arrays.line_thickness[4], 1.0f);

  // A ring of exactly 100 nodes and 100 lines fits; a 101st line does not
  // (the first 100 stay), nor a 101st node (the first 100, and no lines).
  Init_Section_Model();
  for (int i = 0; i < MODEL_ARRAY_CAPACITY; ++i) Add_Model_Node(i + 1, std::cos(i * 0.0628), std::sin(i * 0.0628));
  for (int i = 0; i < MODEL_ARRAY_CAPACITY; ++i) Add_Uniform_Model_Line(i + 1, i + 1, (i + 1) % MODEL_ARRAY_CAPACITY + 1, 0.1);
  EXPECT_EQ(Export_Model_Arrays(), 0);
  EXPECT_EQ(arrays.node_count, MODEL_ARRAY_CAPACITY);
  EXPECT_EQ(arrays.line_count, MODEL_ARRAY_CAPACITY);
  EXPECT_EQ(arrays.end_node_index[MODEL_ARRAY_CAPACITY - 1], 0);
  Add_Uniform_Model_Line(101, 1, 51, 0.1);
  EXPECT_EQ(Export_Model_Arrays(), 1);
  EXPECT_EQ(arrays.line_count, MODEL_ARRAY_CAPACITY);
  EXPECT_EQ(arrays.line_id[MODEL_ARRAY_CAPACITY - 1], MODEL_ARRAY_CAPACITY);
  Add_Model_Node(101, 0, 0);
  EXPECT_EQ(Export_Model_Arrays(), 1);
  EXPECT_EQ(arrays.node_count, MODEL_ARRAY_CAPACITY);
  EXPECT_EQ(arrays.line_count, 0);
}

// ---------------------------------------------------------------------------
// Given values

TEST_F(Section_Analysis_Test, GivenValuesOfTheOptionsTakeThePlaceOfTheComputedOnes) {
  // The descriptor route enters the values before every analysis.
  struct Given {
    uint32_t option;
    std::vector<std::pair<int, double>> values;
  };
  section_test::Build_I_Section();
  Current_Section_Model.options = SECTION_OPTION_GIVEN_BASIC | SECTION_OPTION_GIVEN_TORSION |
                                  SECTION_OPTION_GIVEN_WARPING | SECTION_OPTION_GIVEN_PLASTIC;
  const std::vector<std::pair<int, double>> given = {
      {RESULT_A, 200.0},         {RESULT_Y_S, 0.0},         {RESULT_Z_S, 0.0},         {RESULT_THETA, 0.0},
      {RESULT_I_U, 130000.0},    {RESULT_I_V, 9500.0},      {RESULT_W_U_PLUS, 4100.0}, {RESULT_W_U_MINUS, -4100.0},
      {RESULT_W_V_PLUS, 620.0},  {RESULT_W_V_MINUS, -620.0}, {RESULT_I_T, 190.0},      {RESULT_I_OMEGA, 9e6},
      {RESULT_W_PL_Y, 4700.0},   {RESULT_W_PL_Z, 950.0},
  };
  for (const auto& [slot, value] : given) results()[slot] = value;
  Analyse();
  for (const auto& [slot, value] : given) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(results()[slot], value);
  }
  // With y_s = z_s = theta = 0 the axis values are the principal ones.
  EXPECT_EQ(results()[RESULT_I_Y], 130000.0);
  EXPECT_EQ(results()[RESULT_I_Z], 9500.0);
  EXPECT_EQ(results()[RESULT_I_Y0], 130000.0);
  EXPECT_EQ(results()[RESULT_I_YZ], 0.0);
  Expect_Close(results()[RESULT_I_P_SQUARED], 139500.0 / 200.0, EXACT);
  EXPECT_EQ(results()[RESULT_I_OMEGA_S], 9e6);  // shear centre at the centroid: I_omega,S = I_omega
  EXPECT_EQ(results()[RESULT_S_Y], 0.0);

  // A given I_T of 0 is not taken; a turned, moved given section gives its
  // axis values by the rotation of the principal values.
  Init_Section_Model();
  section_test::Build_I_Section();
  Current_Section_Model.options = SECTION_OPTION_GIVEN_BASIC | SECTION_OPTION_GIVEN_TORSION;
  const double theta = 0.3, i_u = 1000.0, i_v = 400.0;
  results()[RESULT_A] = 50.0;
  results()[RESULT_Y_S] = 2.0;
  results()[RESULT_Z_S] = -1.0;
  results()[RESULT_THETA] = theta;
  results()[RESULT_I_U] = i_u;
  results()[RESULT_I_V] = i_v;
  results()[RESULT_I_T] = 0.0;
  Analyse();
  Expect_Close(results()[RESULT_I_T], 180.0, EXACT);
  const double c = std::cos(theta), s = std::sin(theta);
  Expect_Close(results()[RESULT_I_Y], i_u * c * c + i_v * s * s, EXACT);
  Expect_Close(results()[RESULT_I_Z], i_u * s * s + i_v * c * c, EXACT);
  Expect_Close(results()[RESULT_I_YZ], (i_v - i_u) * s * c, EXACT);
  Expect_Close(results()[RESULT_I_Y0], results()[RESULT_I_Y] + 50.0, EXACT);
  Expect_Close(results()[RESULT_I_Z0], results()[RESULT_I_Z] + 200.0, EXACT);
  Expect_Close(results()[RESULT_I_YZ0], results()[RESULT_I_YZ] - 100.0, EXACT);
  Expect_Close(results()[RESULT_S_Y], 100.0, EXACT);
  Expect_Close(results()[RESULT_S_Z], -50.0, EXACT);
}

TEST_F(Section_Analysis_Test, GivenWarpingAndShearCentreValues) {
  // The channel with a given I_omega: kept, and I_omega,S at least as large
  // (here I_omega + (y_M - y_s)² I_y ... > I_omega); option 32 puts the
  // given shear centre values in place.
  Build_Model({{1, 10, -15}, {2, 0, -15}, {3, 0, 15}, {4, 10, 15}}, {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}});
  Current_Section_Model.options = SECTION_OPTION_GIVEN_WARPING;
  results()[RESULT_I_OMEGA] = 70000.0;
  Analyse();
  EXPECT_EQ(results()[RESULT_I_OMEGA], 70000.0);
  EXPECT_GE(results()[RESULT_I_OMEGA_S], 70000.0);
  const double y_m = results()[RESULT_Y_M], y_s = results()[RESULT_Y_S];
  Expect_Close(results()[RESULT_I_OMEGA_S], 70000.0 + (y_m - y_s) * results()[RESULT_S_OMEGA_Z], EXACT);

  Current_Section_Model.options = SECTION_OPTION_GIVEN_SHEAR_CENTRE;
  const std::vector<std::pair<int, double>> given = {{RESULT_Y_M, -4.0},      {RESULT_Z_M, 0.5},
                                                     {RESULT_R_OMEGA, 1.5},   {RESULT_S_OMEGA_Z, -3.0e4},
                                                     {RESULT_S_OMEGA_Y, 10.0}, {RESULT_I_OMEGA_S, 3.0e5}};
  for (const auto& [slot, value] : given) results()[slot] = value;
  Analyse();
  for (const auto& [slot, value] : given) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(results()[slot], value);
  }
}

}  // namespace

namespace {

// The one model serves one section at a time: rebuilding or analysing it
// while a reader holds its results would hand the reader another section's
// values.  Debug builds stop there, naming the counts.
TEST(Section_Model_Debug_Checks, ModelChangedWhileItsResultsAreHeldStopsTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds check no internal invariants";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  section_test::Build_I_Section();
  ASSERT_EQ(Compute_Section_Model(), 0);
  {
    const Section_Results_Hold reading;
    EXPECT_EQ(Section_Results_Holds(), 1);
    EXPECT_DEATH(Compute_Section_Model(), "Analysis of the section model while 1 reader\\(s\\) hold its results");
    EXPECT_DEATH(Init_Section_Model(), "Release of the section model while 1 reader\\(s\\) hold its results");
  }
  EXPECT_EQ(Section_Results_Holds(), 0);
  EXPECT_EQ(Section_Analyses_Running(), 0);
  Init_Section_Model();  // free again
#endif
}

}  // namespace
