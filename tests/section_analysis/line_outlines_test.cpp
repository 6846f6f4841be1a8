#include "section_analysis/line_outlines.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section_analysis/section_topology.h"
#include "section_test_models.h"

namespace {

using section_test::Add_Line;
using section_test::Build_Semicircle;
using section_test::Build_T_Joint;
using section_test::Find_Line;
using section_test::Standard_Output_Of;

// Closed forms evaluated in double precision: agreement to rounding.
constexpr double EXACT = 1e-9;
// Corners found by the solver: it stops when the two face points are at
// most epsilon = 1e-5 cm apart, so a corner is good to about that.
constexpr double SOLVED = 2e-5;
// Areas of outlines with solved corners: 1e-5 cm along perimeters of some
// 100 cm.
constexpr double SOLVED_AREA = 1e-3;
// Arc faces integrated as polylines of 20000 chords: the area lost is about
// R² theta³ / (12 N²), below 1e-6 cm² for the arcs here.
constexpr double DENSE_POLYLINE = 1e-5;
// chkder's measure of a correct Jacobian is 1; a wrong one gives about 0.
constexpr double JACOBIAN_CORRECT = 0.99;

const double PI = std::numbers::pi;

class Outline_Test : public ::testing::Test {
 protected:
  void SetUp() override { Init_Section_Model(); }
  void TearDown() override { Init_Section_Model(); }
};

// Builds the outlines as the analysis does: topology first.
std::string Build_Outlines() {
  return Standard_Output_Of([] {
    Winged_Edge_Structure();
    Set_Line_Outlines();
  });
}

void Expect_Point(double y, double z, double y_expected, double z_expected, double tolerance) {
  EXPECT_NEAR(y, y_expected, tolerance);
  EXPECT_NEAR(z, z_expected, tolerance);
}

void Expect_Segment(const Outline_Segment& segment, double y_0, double z_0, double y_1, double z_1, double tolerance) {
  Expect_Point(segment.y_0, segment.z_0, y_0, z_0, tolerance);
  Expect_Point(segment.y_1, segment.z_1, y_1, z_1, tolerance);
}

// Area of a circular segment of the given chord and rise.
double Circular_Segment_Area(double chord, double rise) {
  const double f = std::fabs(rise);
  if (f == 0.0 || chord == 0.0) return 0.0;
  const double radius = (chord * chord + 4.0 * f * f) / (8.0 * f);
  const double angle = 4.0 * std::atan(2.0 * f / chord);
  return radius * radius * (angle - std::sin(angle)) / 2.0;
}

// Area enclosed by a line's outline (Green's theorem over its segments in
// use): straight pieces exactly, fillet arcs exactly by their circular
// segments, arc faces as dense polylines.  Positive for the
// counter-clockwise outline.
double Outline_Area(const Model_Line& line) {
  double area = 0.0;
  for (const Outline_Segment& segment : line.outline) {
    if (!Outline_Segment_In_Use(segment)) continue;
    if ((segment.flags & SEGMENT_ARC) == 0 || !segment.owner) {
      area += (segment.y_0 * segment.z_1 - segment.y_1 * segment.z_0) / 2.0;
      // An arc bulging to the left of its chord cuts into the outline.
      if (segment.flags & SEGMENT_ARC) {
        const double chord = std::hypot(segment.y_1 - segment.y_0, segment.z_1 - segment.z_0);
        area -= std::copysign(Circular_Segment_Area(chord, segment.rise), segment.rise);
      }
      continue;
    }
    constexpr int chords = 20000;
    double y_previous = 0, z_previous = 0;
    Get_Outline_Segment_Point(-1.0, &segment, &y_previous, &z_previous);
    for (int i = 1; i <= chords; ++i) {
      double y = 0, z = 0;
      Get_Outline_Segment_Point(-1.0 + 2.0 * i / chords, &segment, &y, &z);
      area += (y_previous * z - y * z_previous) / 2.0;
      y_previous = y;
      z_previous = z;
    }
  }
  return area;
}

double Section_Outline_Area() {
  double area = 0.0;
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    area += Outline_Area(*line);
  }
  return area;
}

// ---------------------------------------------------------------------------
// The solver

Face_Intersection Problem(const Line_Geometry& face_1, double c_1, const Line_Geometry& face_2, double c_2) {
  Face_Intersection problem;
  problem.face[0] = &face_1;
  problem.face[1] = &face_2;
  problem.c[0] = c_1;
  problem.c[1] = c_2;
  return problem;
}

struct Jacobian_Case {
  const char* source;
  double face_1[7];  // y_a, z_a, y_b, z_b, rise, t_a, t_b
  double c_1;
  double face_2[7];
  double c_2;
  double x[2];
};

TEST(Face_Intersection, HandWrittenJacobianPassesChkder) {
  const Jacobian_Case cases[] = {
      {"tapered straight plate against a straight plate", {0, 0, 10, 0, 0, 2, 1}, 1.0, {5, -5, 5, 5, 0, 1, 1}, -1.0,
       {0.3, -0.2}},
      {"tapered semicircle against a flat arc bending the other way", {-10, 0, 10, 0, 10, 1, 2}, 1.0,
       {0, 5, 20, 5, -2, 2, 2}, -1.0, {0.4, 0.1}},
      {"arc face against a ray of no thickness", {-10, 0, 10, 0, 10, 1, 1}, -1.0, {0, 0, 3, 12, 0, 0, 0}, 0.0,
       {-0.7, 0.5}},
  };
  for (const Jacobian_Case& row : cases) {
    SCOPED_TRACE(row.source);
    Line_Geometry g_1, g_2;
    Set_Line_Geometry(row.face_1[0], row.face_1[1], row.face_1[2], row.face_1[3], row.face_1[4], row.face_1[5],
                      row.face_1[6], LINE_RISE_TOLERANCE, &g_1);
    Set_Line_Geometry(row.face_2[0], row.face_2[1], row.face_2[2], row.face_2[3], row.face_2[4], row.face_2[5],
                      row.face_2[6], LINE_RISE_TOLERANCE, &g_2);
    Face_Intersection problem = Problem(g_1, row.c_1, g_2, row.c_2);

    double x[2] = {row.x[0], row.x[1]};
    double xp[2], f[2], fp[2], jacobian[4], err[2];
    chkder(2, 2, x, f, jacobian, 2, xp, fp, 1, err);
    Line_Face_Residual(&problem, 2, x, f, jacobian, 2, 1);
    Line_Face_Residual(&problem, 2, x, f, jacobian, 2, 2);
    Line_Face_Residual(&problem, 2, xp, fp, jacobian, 2, 1);
    chkder(2, 2, x, f, jacobian, 2, xp, fp, 2, err);
    EXPECT_GT(err[0], JACOBIAN_CORRECT);
    EXPECT_GT(err[1], JACOBIAN_CORRECT);
  }
}

TEST(Face_Intersection, CornersOfStraightAndArcFaces) {
  // Left face of a plate along y (t 2: z = 1) and right face of a plate
  // along z at y = 5 (t 2: y = 6) meet at (6, 1): s = 0.2 on both.
  Line_Geometry flange, web;
  Set_Line_Geometry(0, 0, 10, 0, 0, 2, 2, LINE_RISE_TOLERANCE, &flange);
  Set_Line_Geometry(5, -5, 5, 5, 0, 2, 2, LINE_RISE_TOLERANCE, &web);
  Face_Intersection corner = Problem(flange, 1.0, web, -1.0);
  double s_1 = 9, s_2 = 9;
  ASSERT_EQ(Intersect_Line_Faces(corner, &s_1, &s_2, -1.0, -1.0), 1);
  EXPECT_NEAR(s_1, 0.2, SOLVED);
  EXPECT_NEAR(s_2, 0.2, SOLVED);
  // The point returned is the one at which the residual met epsilon.
  double y_1, z_1, y_2, z_2;
  Get_Line_Point(s_1, 1.0, &flange, &y_1, &z_1);
  Get_Line_Point(s_2, -1.0, &web, &y_2, &z_2);
  EXPECT_LE((y_1 - y_2) * (y_1 - y_2) + (z_1 - z_2) * (z_1 - z_2), FACE_INTERSECTION_EPSILON_SQUARED);

  // Centre line of the semicircle of radius 10 about the origin and the line
  // z = 6 meet at (8, 6): s = (2/pi) asin(0.8) on the arc, 0.4 on the line.
  Line_Geometry arc, line;
  Set_Line_Geometry(-10, 0, 10, 0, 10, 0, 0, LINE_RISE_TOLERANCE, &arc);
  Set_Line_Geometry(-20, 6, 20, 6, 0, 0, 0, LINE_RISE_TOLERANCE, &line);
  Face_Intersection cut = Problem(arc, 0.0, line, 0.0);
  ASSERT_EQ(Intersect_Line_Faces(cut, &s_1, &s_2, 0.5, 0.3), 1);
  EXPECT_NEAR(s_1, 2.0 / PI * std::asin(0.8), SOLVED);
  EXPECT_NEAR(s_2, 0.4, SOLVED);
}

// The corners and fillets come from a table of the solves met last.  Each
// problem must get a solve of its own: one that differs from another in
// any one thing the solve reads (each number of a face's geometry, whether
// it is an arc, the sides) meets on its own faces; and a problem solved
// before gets the very same parameters, result and met point again,
// however many others passed through the table in between (twice its size
// of problems, all of them twice).
TEST(Face_Intersection, TheTableGivesEachProblemItsOwnSolveBitForBit) {
  // A flange (left face, c = 1) and a web (right face, c = -1) as in the
  // corner test, the flange straight or a flat arc; each case changes one
  // number of that problem.
  struct Problem_Case {
    const char* source;
    bool arc;
    void (*change)(Line_Geometry& flange, Line_Geometry& web, double c[2]);
  };
  std::vector<Problem_Case> cases = {
      {"straight flange", false, [](Line_Geometry&, Line_Geometry&, double*) {}},
      {"flange shifted along", false, [](Line_Geometry& f, Line_Geometry&, double*) { f.y_m += 0.5; }},
      {"flange shifted up", false, [](Line_Geometry& f, Line_Geometry&, double*) { f.z_m += 0.5; }},
      {"thicker flange", false, [](Line_Geometry& f, Line_Geometry&, double*) { f.h_m *= 1.5; }},
      {"tapered flange", false, [](Line_Geometry& f, Line_Geometry&, double*) { f.h_d = 0.2; }},
      {"longer flange", false, [](Line_Geometry& f, Line_Geometry&, double*) { f.half_chord *= 1.6; }},
      {"web turned",
       false,
       [](Line_Geometry&, Line_Geometry& w, double*) {
         w.cos_chord = std::cos(1.4);
         w.sin_chord = std::sin(1.4);
       }},
      {"web's other face", false, [](Line_Geometry&, Line_Geometry&, double* c) { c[1] = 1.0; }},
      {"flange's other face", false, [](Line_Geometry&, Line_Geometry&, double* c) { c[0] = -1.0; }},
      {"arc flange", true, [](Line_Geometry&, Line_Geometry&, double*) {}},
      {"arc of a larger radius", true, [](Line_Geometry& f, Line_Geometry&, double*) { f.radius *= 1.05; }},
      {"arc of a wider angle", true, [](Line_Geometry& f, Line_Geometry&, double*) { f.half_angle *= 1.2; }},
      // A straight line of no chord (an arc's half chord is 0): a point,
      // which meets no web.
      {"arc taken as straight", true, [](Line_Geometry& f, Line_Geometry&, double*) { f.arc_subdivisions = 0; }},
  };
  for (int k = 0; k < 128; ++k) {
    cases.push_back({"flange moved up in steps", false, [](Line_Geometry&, Line_Geometry&, double*) {}});
  }
  struct Solve {
    int result;
    double s_1, s_2, root[2];
    bool met;
  };
  std::vector<Solve> first;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Problem_Case& c = cases[i];
      SCOPED_TRACE(testing::Message() << c.source << ", problem " << i << ", pass " << pass);
      const double step = i < 13 ? 0.0 : 0.01 * static_cast<double>(i);
      Line_Geometry flange, web;
      Set_Line_Geometry(0, step, 10, step, c.arc ? 0.8 : 0.0, 2, 2, LINE_RISE_TOLERANCE, &flange);
      Set_Line_Geometry(5, -5, 5, 5, 0, 2, 2, LINE_RISE_TOLERANCE, &web);
      double sides[2] = {1.0, -1.0};
      c.change(flange, web, sides);
      Face_Intersection problem = Problem(flange, sides[0], web, sides[1]);
      Solve solve{};
      solve.result = Intersect_Line_Faces(problem, &solve.s_1, &solve.s_2, 0.0, 0.0);
      solve.met = problem.met;
      solve.root[0] = problem.root[0];
      solve.root[1] = problem.root[1];
      const bool meets = flange.arc_subdivisions > 0 || flange.half_chord > 0.0;
      ASSERT_EQ(solve.result, meets ? 1 : 0);
      double y_1, z_1, y_2, z_2;
      Get_Line_Point(solve.s_1, sides[0], &flange, &y_1, &z_1);
      Get_Line_Point(solve.s_2, sides[1], &web, &y_2, &z_2);
      if (meets) {
        EXPECT_LE(std::hypot(y_1 - y_2, z_1 - z_2), FACE_INTERSECTION_ACCEPTED_RESIDUAL);
      }
      if (pass == 0) {
        first.push_back(solve);
        continue;
      }
      const Solve& before = first[i];
      EXPECT_EQ(solve.s_1, before.s_1);
      EXPECT_EQ(solve.s_2, before.s_2);
      EXPECT_EQ(solve.met, before.met);
      EXPECT_EQ(solve.root[0], before.root[0]);
      EXPECT_EQ(solve.root[1], before.root[1]);
    }
  }
}

TEST(Face_Intersection, ParallelFacesDoNotMeet) {
  Line_Geometry a, b;
  Set_Line_Geometry(0, 0, 10, 0, 0, 2, 2, LINE_RISE_TOLERANCE, &a);
  Set_Line_Geometry(0, 5, 10, 5, 0, 2, 2, LINE_RISE_TOLERANCE, &b);
  Face_Intersection problem = Problem(a, 1.0, b, -1.0);
  double s_1 = 7, s_2 = 7;
  EXPECT_EQ(Intersect_Line_Faces(problem, &s_1, &s_2, 0.0, 0.0), 0);
  EXPECT_EQ(s_1, 7);
  EXPECT_EQ(s_2, 7);
}

TEST_F(Outline_Test, RayCutAtTheNode) {
  // Plate along y from node 1 at the origin, t 2.  The ray (-sin rho, cos
  // rho) from the node meets the left face z = 1 at y = -tan rho.
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2);
  const Model_Node* node = Current_Section_Model.first_node;
  const Model_Line* line = Find_Line(1);
  double s = -1.0;
  ASSERT_EQ(Calc_Line_Node_Rot_Outline(node, &s, line, PI / 6, 1.0), 1);
  EXPECT_NEAR(s, -1.0 - std::tan(PI / 6) / 5.0, SOLVED);

  // A ray along the face never meets it.
  s = -1.0;
  const std::string output =
      Standard_Output_Of([&] { EXPECT_EQ(Calc_Line_Node_Rot_Outline(node, &s, line, PI / 2, 1.0), 0); });
  EXPECT_EQ(output, "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 1, Rot = 1.571, Linie 1\n");
  EXPECT_EQ(s, -1.0);
}

// ---------------------------------------------------------------------------
// Outlines

TEST_F(Outline_Test, FlatPlateIsItsRectangleWithTheNodesMidEnd) {
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2);
  EXPECT_EQ(Build_Outlines(), "");
  const Model_Line& plate = *Find_Line(1);
  const Outline_Segment* s = plate.outline;
  Expect_Segment(s[0], 0, 0, 0, -1, EXACT);    // start node -> right corner: half the end face
  Expect_Segment(s[1], 0, -1, 0, -1, EXACT);   // the corner: a single point
  Expect_Segment(s[2], 0, -1, 10, -1, EXACT);  // right face
  Expect_Segment(s[3], 10, -1, 10, -1, EXACT);
  Expect_Segment(s[4], 10, -1, 10, 0, EXACT);
  Expect_Segment(s[5], 10, 0, 10, 1, EXACT);
  Expect_Segment(s[6], 10, 1, 10, 1, EXACT);
  Expect_Segment(s[7], 10, 1, 0, 1, EXACT);  // left face, backwards
  Expect_Segment(s[8], 0, 1, 0, 1, EXACT);
  Expect_Segment(s[9], 0, 1, 0, 0, EXACT);
  for (int k = 0; k < OUTLINE_SEGMENT_COUNT; ++k) {
    SCOPED_TRACE(k);
    const bool corner = k == 1 || k == 3 || k == 6 || k == 8;
    EXPECT_EQ(s[k].flags, (corner ? SEGMENT_SET | SEGMENT_EMPTY : SEGMENT_SET) | static_cast<uint32_t>(k));
    EXPECT_EQ(Outline_Segment_In_Use(s[k]), !corner);
  }
  EXPECT_EQ(s[2].owner, &plate);
  EXPECT_EQ(s[7].owner, &plate);
  EXPECT_EQ(s[2].s_0, -1.0);
  EXPECT_EQ(s[2].s_1, 1.0);
  EXPECT_EQ(s[2].c_0, -1.0);
  EXPECT_EQ(s[7].c_1, 1.0);
  EXPECT_NEAR(Outline_Area(plate), 20.0, EXACT);
}

TEST_F(Outline_Test, OneCornerAloneGivesAFreeEnd) {
  // The right face of a plate leaving its start node with no line across
  // the corner: the end piece runs from the node to (0, -1), the corner is
  // that one point.
  Model_Node* node = Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2);
  Model_Line& plate = *Find_Line(1);
  Line_Outline(node, nullptr, FACE_RIGHT, SEGMENT_END_RIGHT_CORNER, SEGMENT_RIGHT_CORNER_TO_END, &plate, FACE_RIGHT,
               SEGMENT_START_TO_RIGHT_CORNER, SEGMENT_START_RIGHT_CORNER);
  Expect_Segment(plate.outline[0], 0, 0, 0, -1, EXACT);
  EXPECT_EQ(plate.outline[0].flags, SEGMENT_SET);
  EXPECT_EQ(plate.outline[1].flags, SEGMENT_SET | SEGMENT_EMPTY);
  EXPECT_EQ(plate.outline[2].flags, SEGMENT_EMPTY);  // the rest is left alone
}

struct Collinear_Case {
  const char* source;
  int a_start, a_end, b_start, b_end;
};

TEST_F(Outline_Test, CollinearLinesMeetOnTheNormalThroughTheNode) {
  // Plates of t 2 (left of the node) and t 1 (right of it) in every
  // direction of travel: each face ends on the normal y = 0 through the
  // node, at its own half thickness; together the outlines tile 20 + 10.
  const Collinear_Case cases[] = {
      {"both along +y", 1, 2, 2, 3},
      {"the thin plate against +y", 1, 2, 3, 2},
      {"the thick plate against +y", 2, 1, 2, 3},
      {"both against +y", 2, 1, 3, 2},
  };
  for (const Collinear_Case& row : cases) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    Add_Model_Node(1, -10, 0);
    Add_Model_Node(2, 0, 0);
    Add_Model_Node(3, 10, 0);
    Add_Line(1, row.a_start, row.a_end, 2, 2);
    Add_Line(2, row.b_start, row.b_end, 1, 1);
    EXPECT_EQ(Build_Outlines(), "");
    for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
      const double h = line->t / 2.0;
      const bool node_at_start = line->start_node->id == 2;
      const Outline_Segment* s = line->outline;
      // The two pieces from and to the node point.
      const Outline_Segment& from_node = node_at_start ? s[0] : s[5];
      const Outline_Segment& to_node = node_at_start ? s[9] : s[4];
      EXPECT_NEAR(from_node.y_0, 0.0, EXACT);
      EXPECT_NEAR(from_node.y_1, 0.0, SOLVED);
      EXPECT_NEAR(std::fabs(from_node.z_1), h, SOLVED);
      EXPECT_NEAR(to_node.y_0, 0.0, SOLVED);
      EXPECT_NEAR(std::fabs(to_node.z_0), h, SOLVED);
      EXPECT_EQ(from_node.flags & SEGMENT_AT_JOINT, SEGMENT_AT_JOINT);
    }
    EXPECT_NEAR(Section_Outline_Area(), 30.0, SOLVED_AREA);
  }
}

struct Tiling_Case {
  const char* source;
  void (*build)();
  double area;
};

TEST_F(Outline_Test, OutlinesTileTheTestSections) {
  const Tiling_Case cases[] = {
      {"welded I-section: flanges 2 x 30 x 2 + web 58 x 1 between them", section_test::Build_I_Section, 178.0},
      {"box: 20.8 x 31 outside less 19.2 x 29 inside", section_test::Build_Box, 88.0},
      {"two-cell box: 41 x 31 outside less two cells 19 x 29", section_test::Build_Two_Cell_Box, 169.0},
  };
  for (const Tiling_Case& row : cases) {
    SCOPED_TRACE(row.source);
    row.build();
    EXPECT_EQ(Build_Outlines(), "");
    EXPECT_NEAR(Section_Outline_Area(), row.area, SOLVED_AREA);
  }
}

TEST_F(Outline_Test, AngleCornerIntersectsTheFaces) {
  // Two plates of t 1 from the origin along +y and +z: outer corner
  // (-0.5, -0.5), inner corner (0.5, 0.5); the L-section's area is
  // 10.5 + 10.5 - 1 = 20.
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Model_Node(3, 0, 10);
  Add_Line(1, 1, 2, 1, 1);
  Add_Line(2, 1, 3, 1, 1);
  EXPECT_EQ(Build_Outlines(), "");
  const Model_Line& leg_y = *Find_Line(1);
  Expect_Segment(leg_y.outline[0], 0, 0, -0.5, -0.5, SOLVED);
  Expect_Segment(leg_y.outline[9], 0.5, 0.5, 0, 0, SOLVED);
  const Model_Line& leg_z = *Find_Line(2);
  Expect_Segment(leg_z.outline[0], 0, 0, 0.5, 0.5, SOLVED);
  Expect_Segment(leg_z.outline[9], -0.5, -0.5, 0, 0, SOLVED);
  EXPECT_NEAR(Section_Outline_Area(), 20.0, SOLVED_AREA);
}

TEST_F(Outline_Test, RootFilletsOfATJointAreSplitAtTheirMidpoints) {
  // Hand geometry, r = 1.5, web faces y = +-0.5, flange face z = 1: the
  // fillet centres are (+-2, 2.5), the tangent points (+-2, 1) on the flange
  // and (+-0.5, 2.5) on the web, the midpoints (+-(2 - r/sqrt 2), 2.5 -
  // r/sqrt 2).  Each half spans 45°: chord 2 r sin 22.5°, rise r (1 - cos
  // 22.5°), to the left of the outline (a re-entrant corner).
  const double r = 1.5;
  Build_T_Joint(r, r);
  EXPECT_EQ(Build_Outlines(), "");
  const double m = r / std::sqrt(2.0);
  const double half_rise = r * (1.0 - std::cos(PI / 8));

  const Model_Line& flange_right = *Find_Line(2);
  const Model_Line& flange_left = *Find_Line(1);
  const Model_Line& web = *Find_Line(3);
  // Right corner: the flange's half from its tangent point to the midpoint,
  // then in to the node; the web's half from the midpoint out.
  Expect_Segment(flange_right.outline[8], 2, 1, 2 - m, 2.5 - m, SOLVED);
  Expect_Segment(flange_right.outline[9], 2 - m, 2.5 - m, 0, 0, SOLVED);
  Expect_Segment(web.outline[0], 0, 0, 2 - m, 2.5 - m, SOLVED);
  Expect_Segment(web.outline[1], 2 - m, 2.5 - m, 0.5, 2.5, SOLVED);
  // Left corner, the mirror image.
  Expect_Segment(web.outline[8], -0.5, 2.5, -2 + m, 2.5 - m, SOLVED);
  Expect_Segment(web.outline[9], -2 + m, 2.5 - m, 0, 0, SOLVED);
  Expect_Segment(flange_left.outline[5], 0, 0, -2 + m, 2.5 - m, SOLVED);
  Expect_Segment(flange_left.outline[6], -2 + m, 2.5 - m, -2, 1, SOLVED);

  for (const Outline_Segment* half : {&flange_right.outline[8], &web.outline[1], &web.outline[8],
                                      &flange_left.outline[6]}) {
    EXPECT_EQ(half->flags & (SEGMENT_SET | SEGMENT_ARC | SEGMENT_EMPTY), SEGMENT_SET | SEGMENT_ARC);
    EXPECT_GE(half->subdivisions, 20);
    EXPECT_NEAR(half->rise, half_rise, SOLVED);
    EXPECT_EQ(half->owner, nullptr);
  }
  // Parameters: the tangent point on the web is at s = -1 + 2.5/10; the
  // midpoint keeps that s with half the face position.
  EXPECT_NEAR(web.outline[1].s_1, -0.75, SOLVED);
  EXPECT_EQ(web.outline[1].c_1, -1.0);
  EXPECT_NEAR(web.outline[1].s_0, -0.75, SOLVED);
  EXPECT_EQ(web.outline[1].c_0, -0.5);
  EXPECT_EQ(web.outline[2].c_0, -1.0);
  EXPECT_NEAR(web.outline[2].y_0, 0.5, SOLVED);

  // The outlines tile the section: flange 40 + web 19 + two fillets of
  // r² (1 - pi/4) each.
  EXPECT_NEAR(Section_Outline_Area(), 40.0 + 19.0 + 2.0 * r * r * (1.0 - PI / 4), SOLVED_AREA);
}

TEST_F(Outline_Test, DifferentRadiiAtOneCornerGiveAMessageAndTheirMean) {
  Build_T_Joint(1.5, 1.0);
  const std::string output = Build_Outlines();
  EXPECT_EQ(output, "_Line_Outline(2->3): rad_l = 1.500 != rad_r = 1.000\n");
  // The mean radius 1.25: tangent points (0.5 + 1.25, 1) and (0.5, 1 + 1.25).
  EXPECT_NEAR(Find_Line(2)->outline[8].y_0, 1.75, SOLVED);
  EXPECT_NEAR(Find_Line(3)->outline[1].z_1, 2.25, SOLVED);
}

TEST_F(Outline_Test, LineOfKindOneTakesNoPartInItsNeighboursCorners) {
  // Flange lines 1 and 2 (t 2) with a line of kind 1 (t 1) standing on
  // their joint: the flange faces meet across it as collinear plates, and
  // the kind-1 line keeps its plain rectangle, fillet radii ignored.
  Add_Model_Node(1, -10, 0);
  Add_Model_Node(2, 0, 0);
  Add_Model_Node(3, 10, 0);
  Add_Model_Node(4, 0, 10);
  Add_Line(1, 1, 2, 2, 2);
  Add_Line(2, 2, 3, 2, 2);
  Add_Line(3, 2, 4, 1, 1, 0, 0.3, 0, 1.5, 1.5, 0, 0, LINE_KIND_NO_AREA);
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Segment(Find_Line(2)->outline[9], 0, 1, 0, 0, SOLVED);
  Expect_Segment(Find_Line(1)->outline[5], 0, 0, 0, 1, SOLVED);
  const Model_Line& kind_one = *Find_Line(3);
  Expect_Segment(kind_one.outline[0], 0, 0, 0.5, 0, EXACT);
  Expect_Segment(kind_one.outline[9], -0.5, 0, 0, 0, EXACT);
  EXPECT_EQ(kind_one.outline[1].flags & SEGMENT_EMPTY, SEGMENT_EMPTY);
  EXPECT_NEAR(Outline_Area(kind_one), 10.0, EXACT);

  // Without the second flange line the flange's end is free: its faces end
  // at (0, +-1).
  Init_Section_Model();
  Add_Model_Node(1, -10, 0);
  Add_Model_Node(2, 0, 0);
  Add_Model_Node(4, 0, 10);
  Add_Line(1, 1, 2, 2, 2);
  Add_Line(3, 2, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, LINE_KIND_NO_AREA);
  EXPECT_EQ(Build_Outlines(), "");
  Expect_Segment(Find_Line(1)->outline[4], 0, -1, 0, 0, EXACT);
  Expect_Segment(Find_Line(1)->outline[5], 0, 0, 0, 1, EXACT);
}

TEST_F(Outline_Test, EndCutTurnsTheEndFace) {
  // Plate (0, 0) -> (10, 0), t 2, end cut 30° at the start: the end face
  // through the node turned by 30° from the normal meets the faces z = -+1
  // at y = +-tan 30°.  The parallelogram keeps the area 20.
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2, 0, PI / 6);
  EXPECT_EQ(Build_Outlines(), "");
  const Model_Line& plate = *Find_Line(1);
  const double shift = std::tan(PI / 6);
  Expect_Segment(plate.outline[0], 0, 0, shift, -1, SOLVED);
  Expect_Segment(plate.outline[9], -shift, 1, 0, 0, SOLVED);
  Expect_Segment(plate.outline[4], 10, -1, 10, 0, EXACT);
  EXPECT_NEAR(Outline_Area(plate), 20.0, SOLVED_AREA);
}

TEST_F(Outline_Test, EndCutAlongTheFaceFallsBackToThePlainEnd) {
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2, 0, PI / 2);
  const std::string failure =
      "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 1, Rot = 1.571, Linie 1\n"
      "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n";
  EXPECT_EQ(Build_Outlines(), failure + failure);  // both faces at the start
  Expect_Segment(Find_Line(1)->outline[0], 0, 0, 0, -1, EXACT);
  Expect_Segment(Find_Line(1)->outline[9], 0, 1, 0, 0, EXACT);
}

TEST_F(Outline_Test, FilletsAtFreeEndsRoundThePlateCorners) {
  // Plate (0, 0) -> (10, 0), t 2, corners rounded with r 0.5 on the right
  // face at both ends: centres (0.5, -0.5) and (9.5, -0.5); each rounding is
  // a quarter circle bulging outwards (rise -r (1 - cos 45°)), drawn with at
  // least 20 chords; the area loses r² (1 - pi/4) per corner.
  const double r = 0.5;
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Line(1, 1, 2, 2, 2, 0, 0, 0, 0, r, 0, r);
  EXPECT_EQ(Build_Outlines(), "");
  const Model_Line& plate = *Find_Line(1);
  Expect_Segment(plate.outline[0], 0, 0, 0, -0.5, SOLVED);
  Expect_Segment(plate.outline[1], 0, -0.5, 0.5, -1, SOLVED);
  Expect_Segment(plate.outline[2], 0.5, -1, 9.5, -1, SOLVED);
  Expect_Segment(plate.outline[3], 9.5, -1, 10, -0.5, SOLVED);
  Expect_Segment(plate.outline[4], 10, -0.5, 10, 0, SOLVED);
  for (const Outline_Segment* rounding : {&plate.outline[1], &plate.outline[3]}) {
    EXPECT_NEAR(rounding->rise, -r * (1.0 - std::cos(PI / 4)), SOLVED);
    EXPECT_GE(rounding->subdivisions, 20);
  }
  // Parameters: the rounding leaves the end face half-way across (c -0.5)
  // and meets the face 0.5 along it (s = -1 + 0.5/5).
  EXPECT_NEAR(plate.outline[1].c_0, -0.5, SOLVED);
  EXPECT_NEAR(plate.outline[1].s_1, -0.9, SOLVED);
  EXPECT_NEAR(Outline_Area(plate), 20.0 - 2.0 * r * r * (1.0 - PI / 4), SOLVED_AREA);
}

TEST_F(Outline_Test, ArcLineFacesFollowTheArc) {
  // Semicircle of radius 10, t 1: the faces are arcs of radius 9.5 and 10.5
  // drawn with the line's 20 subdivisions; the half ring has the area
  // pi/2 (10.5² - 9.5²) = 10 pi.
  Build_Semicircle();
  EXPECT_EQ(Build_Outlines(), "");
  const Model_Line& arc = *Find_Line(1);
  for (int face : {SEGMENT_RIGHT_FACE, SEGMENT_LEFT_FACE}) {
    SCOPED_TRACE(face);
    const Outline_Segment& segment = arc.outline[face];
    EXPECT_EQ(segment.flags & (SEGMENT_SET | SEGMENT_ARC), SEGMENT_SET | SEGMENT_ARC);
    EXPECT_EQ(segment.subdivisions, 20);
    EXPECT_EQ(segment.owner, &arc);
    const double radius = face == SEGMENT_RIGHT_FACE ? 9.5 : 10.5;
    for (const double s : {-1.0, -0.5, 0.0, 0.25, 1.0}) {
      double y = 0, z = 0;
      Get_Outline_Segment_Point(s, &segment, &y, &z);
      EXPECT_NEAR(std::hypot(y, z), radius, EXACT);
    }
  }
  Expect_Segment(arc.outline[0], -10, 0, -9.5, 0, EXACT);
  Expect_Segment(arc.outline[5], 10, 0, 10.5, 0, EXACT);
  EXPECT_NEAR(Outline_Area(arc), 10.0 * PI, DENSE_POLYLINE);
}

TEST(Outline_Junction, CornerThatCrossedTheAxisPullsTheNodePoint) {
  // Line axis from the far node (10, 0) to the node point P = (0, 0): d =
  // (-1, 0); left of d is -z.
  auto segments = [](double first_start_z, double second_end_z) {
    Outline_Segment first = Fresh_Outline_Segment();
    Outline_Segment second = Fresh_Outline_Segment();
    first.y_0 = 0.5;
    first.z_0 = first_start_z;
    second.y_1 = 0.5;
    second.z_1 = second_end_z;
    Clip_Outline_Junction(&first, &second, 10.0, 0.0);
    return std::pair{first, second};
  };
  // Normal: the first starts on the right of d (+z), the second ends on its left.
  auto [a, b] = segments(1.0, -1.0);
  Expect_Point(a.y_1, a.z_1, 0, 0, 0.0);
  // The first segment's start crossed to the left: P moves there.
  auto [c, d] = segments(-0.2, -1.0);
  Expect_Point(c.y_1, c.z_1, 0.5, -0.2, 0.0);
  Expect_Point(d.y_0, d.z_0, 0.5, -0.2, 0.0);
  // The second segment's end crossed to the right: P moves there.
  auto [e, f] = segments(1.0, 0.3);
  Expect_Point(e.y_1, e.z_1, 0.5, 0.3, 0.0);
  Expect_Point(f.y_0, f.z_0, 0.5, 0.3, 0.0);
}

}  // namespace

namespace {

// The points of a fillet arc come from a table of the arcs met last; they
// must be those of Get_Outline_Segment_Point to the last bit, however many
// arcs pass through the table and in whatever order (twice the table's size
// of arcs, each visited twice), the length their polyline's and the outline
// moments those of their chords.
TEST(Own_Arc_Points, TheTableGivesThePointsOfTheArcBitForBit) {
  std::vector<Outline_Segment> arcs;
  for (int k = 0; k < 130; ++k) {
    Outline_Segment arc = Fresh_Outline_Segment();
    arc.flags = SEGMENT_SET | SEGMENT_ARC;
    arc.y_0 = 0.355 + 0.01 * k;
    arc.z_0 = 1.07;
    arc.y_1 = arc.y_0 + 1.5 * (1.0 - std::cos(0.25 * std::numbers::pi));
    arc.z_1 = 1.07 + 1.5 * std::sin(0.25 * std::numbers::pi);
    arc.rise = -0.0573 * (1.0 + 0.001 * (k % 7));
    arc.subdivisions = 2 + k % 5;
    arcs.push_back(arc);
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (const Outline_Segment& arc : arcs) {
      SCOPED_TRACE(arc.y_0);
      const int m = 2 * arc.subdivisions;
      int k = 0;
      double length = 0.0, y_0 = 0.0, z_0 = 0.0;
      For_Each_Outline_Point(arc, [&](double y, double z) {
        double y_e, z_e;
        Get_Outline_Segment_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &arc, &y_e, &z_e);
        EXPECT_EQ(y, y_e) << k;
        EXPECT_EQ(z, z_e) << k;
        if (k > 0) length += std::hypot(y - y_0, z - z_0);
        y_0 = y;
        z_0 = z;
        ++k;
      });
      EXPECT_EQ(k, m + 1);
      EXPECT_EQ(Outline_Segment_Length(arc), length);
      // The outline moments of its chords.
      const Arc_Point_List& points = Own_Arc_Points(arc);
      for (int j = 0; j < m; ++j) {
        double terms[MOMENT_COUNT];
        Calc_Edge_Moments(points.y[j], points.z[j], points.y[j + 1], points.z[j + 1], terms);
        for (int i = 0; i < MOMENT_COUNT; ++i) EXPECT_EQ(points.moments[j * MOMENT_COUNT + i], terms[i]) << j;
      }
    }
  }
}

}  // namespace
