#include "section_analysis/section_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "section_test_models.h"
#include "shell/environment_services.h"

namespace {

using section_test::Build_Model;
using section_test::Build_Semicircle;
using section_test::Build_T_Joint;
using section_test::Find_Line;
using section_test::Find_Node;
using section_test::Standard_Output_Of;

// Closed forms evaluated in double precision: agreement to rounding.
constexpr double EXACT = 1e-9;
// Values the worked examples quote rounded to four or five significant
// digits: half a unit of the last quoted digit.
constexpr double QUOTED_5_DIGITS = 5e-5;
constexpr double QUOTED_3_DECIMALS = 5e-4;
// Outline corners found by the solver, which stops when the two face points
// are at most 1e-5 cm apart.
constexpr double SOLVED = 2e-5;

class Section_Model_Test : public ::testing::Test {
 protected:
  void SetUp() override { Init_Section_Model(); }
  void TearDown() override { Init_Section_Model(); }
};

// ---------------------------------------------------------------------------
// Line geometry

struct Geometry_Case {
  const char* source;
  double y_a, z_a, y_b, z_b, rise;
  double radius, half_angle, length;
  int subdivisions;
  double y_centre, z_centre;  // chord midpoint (straight) or arc centre
  double tolerance;
};

TEST(Line_Geometry, StraightLinesAndArcsMatchTheirClosedForms) {
  const double pi = std::numbers::pi;
  const Geometry_Case cases[] = {
      {"3-4-5 triangle: chord 5, straight", 0, 0, 3, 4, 0.0, 0.0, 0.0, 5.0, 0, 1.5, 2.0, EXACT},
      {"semicircle of radius 10 by its end nodes and rise 10: R 10, phi pi/2, length 10 pi = 31.416, "
       "20 subdivisions",
       -10, 0, 10, 0, 10.0, 10.0, pi / 2, 10.0 * pi, 20, 0.0, 0.0, EXACT},
      {"chord 20, rise 2: R = (400 + 16)/16 = 26, phi = atan(5/12), length 20.5291, 4 subdivisions", 0, 0, 20, 0,
       2.0, 26.0, std::atan(5.0 / 12.0), 52.0 * std::atan(5.0 / 12.0), 4, 10.0, -24.0, EXACT},
      {"chord 20, rise -2: the mirror image, centre 24 to the left", 0, 0, 20, 0, -2.0, -26.0,
       -std::atan(5.0 / 12.0), 52.0 * std::atan(5.0 / 12.0), 4, 10.0, 24.0, EXACT},
      {"rise 0.001 x chord is still straight", 0, 0, 20, 0, 0.02, 0.0, 0.0, 20.0, 0, 10.0, 0.0, EXACT},
      {"zero chord: straight, length 0", 5, 5, 5, 5, 3.0, 0.0, 0.0, 0.0, 0, 5.0, 5.0, EXACT},
  };
  for (const Geometry_Case& row : cases) {
    SCOPED_TRACE(row.source);
    Line_Geometry g;
    Set_Line_Geometry(row.y_a, row.z_a, row.y_b, row.z_b, row.rise, 1.0, 1.0, LINE_RISE_TOLERANCE, &g);
    EXPECT_NEAR(g.radius, row.radius, row.tolerance);
    EXPECT_NEAR(g.half_angle, row.half_angle, row.tolerance);
    EXPECT_NEAR(g.length, row.length, row.tolerance);
    EXPECT_EQ(g.arc_subdivisions, row.subdivisions);
    EXPECT_NEAR(g.y_m, row.y_centre, row.tolerance);
    EXPECT_NEAR(g.z_m, row.z_centre, row.tolerance);
    EXPECT_EQ(g.tolerance, LINE_RISE_TOLERANCE);
  }
}

TEST(Line_Geometry, WorkedValuesAsQuoted) {
  Line_Geometry semicircle, flat_arc;
  Set_Line_Geometry(-10, 0, 10, 0, 10.0, 0.0, 0.0, LINE_RISE_TOLERANCE, &semicircle);
  Set_Line_Geometry(0, 0, 20, 0, 2.0, 0.0, 0.0, LINE_RISE_TOLERANCE, &flat_arc);
  EXPECT_NEAR(semicircle.length, 31.416, QUOTED_3_DECIMALS);
  EXPECT_NEAR(flat_arc.length, 20.5291, QUOTED_5_DIGITS);
}

TEST(Line_Geometry, ZeroChordHasUnitCosineAndNoDirection) {
  Line_Geometry g;
  Set_Line_Geometry(2, 3, 2, 3, 0.0, 1.0, 1.0, LINE_RISE_TOLERANCE, &g);
  EXPECT_EQ(g.length, 0.0);
  EXPECT_EQ(g.cos_chord, 1.0);
  EXPECT_EQ(g.sin_chord, 0.0);
  EXPECT_EQ(g.arc_subdivisions, 0);
  Set_Line_Geometry(0, 0, 1, 1, 0.0, 1.0, 1.0, LINE_RISE_TOLERANCE, nullptr);  // does nothing
}

TEST(Line_Geometry, ArcJustAboveTheToleranceIsAnArcWithOneSubdivisionPair) {
  // Rise 0.0201 over chord 20: phi = 2 atan(2 f / c) = 0.00201 rad, so the
  // subdivision formula gives 0 and the count is raised to 1.
  Line_Geometry g;
  Set_Line_Geometry(0, 0, 20, 0, 0.0201, 1.0, 1.0, LINE_RISE_TOLERANCE, &g);
  EXPECT_EQ(g.arc_subdivisions, 1);
  EXPECT_NEAR(g.half_angle, 2.0 * std::atan(2.0 * 0.0201 / 20.0), EXACT);
}

TEST(Line_Geometry, ApexLiesTheRiseToTheLeftOfTheChord) {
  // Left of the direction +y is +z: the apex of a positive rise is above the
  // chord midpoint, of a negative one below.
  for (const double rise : {2.0, -2.0}) {
    SCOPED_TRACE(rise);
    Line_Geometry g;
    Set_Line_Geometry(0, 0, 20, 0, rise, 0.0, 0.0, LINE_RISE_TOLERANCE, &g);
    double y = 0, z = 0;
    Get_Line_Point(0.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, 10.0, EXACT);
    EXPECT_NEAR(z, rise, EXACT);
    Get_Line_Point(-1.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, EXACT);
    EXPECT_NEAR(z, 0.0, EXACT);
    Get_Line_Point(1.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, 20.0, EXACT);
    EXPECT_NEAR(z, 0.0, EXACT);
  }
}

TEST(Line_Geometry, FacesLieHalfTheThicknessOffTheCentreLine) {
  // Tapered straight plate t_a = 2, t_b = 1 along +y: left face (c = 1) at
  // z = t/2, right face at -t/2, t linear along the line.
  Line_Geometry plate;
  Set_Line_Geometry(0, 0, 10, 0, 0.0, 2.0, 1.0, LINE_RISE_TOLERANCE, &plate);
  double y = 0, z = 0;
  Get_Line_Point(-1.0, 1.0, &plate, &y, &z);
  EXPECT_NEAR(z, 1.0, EXACT);
  Get_Line_Point(1.0, -1.0, &plate, &y, &z);
  EXPECT_NEAR(z, -0.5, EXACT);
  Get_Line_Point(0.0, 1.0, &plate, &y, &z);
  EXPECT_NEAR(y, 5.0, EXACT);
  EXPECT_NEAR(z, 0.75, EXACT);

  // Semicircle of radius 10, t 1: the faces are the circles of radius 10.5
  // (left, outside) and 9.5 about the centre.
  Line_Geometry arc;
  Set_Line_Geometry(-10, 0, 10, 0, 10.0, 1.0, 1.0, LINE_RISE_TOLERANCE, &arc);
  for (const double s : {-1.0, -0.3, 0.0, 0.7}) {
    Get_Line_Point(s, 1.0, &arc, &y, &z);
    EXPECT_NEAR(std::hypot(y, z), 10.5, EXACT);
    Get_Line_Point(s, -1.0, &arc, &y, &z);
    EXPECT_NEAR(std::hypot(y, z), 9.5, EXACT);
  }

  const Line_Geometry* none = Get_Line_Point(0.5, 1.0, nullptr, &y, &z);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

TEST(Line_Geometry, OutlineSegmentPoints) {
  double y = 0, z = 0;
  // Straight: the chord's midpoint at s = 0.
  Outline_Segment straight = Fresh_Outline_Segment();
  straight.flags = SEGMENT_SET;
  straight.y_0 = 1;
  straight.z_0 = 2;
  straight.y_1 = 5;
  straight.z_1 = 6;
  Get_Outline_Segment_Point(0.0, &straight, &y, &z);
  EXPECT_NEAR(y, 3.0, EXACT);
  EXPECT_NEAR(z, 4.0, EXACT);

  // Arc without owner: semicircle from (10, 0) to (-10, 0) with rise 10;
  // left of the direction -y is -z, so the apex is (0, -10).
  Outline_Segment arc = Fresh_Outline_Segment();
  arc.flags = SEGMENT_SET | SEGMENT_ARC;
  arc.y_0 = 10;
  arc.y_1 = -10;
  arc.rise = 10;
  Get_Outline_Segment_Point(0.0, &arc, &y, &z);
  EXPECT_NEAR(y, 0.0, EXACT);
  EXPECT_NEAR(z, -10.0, EXACT);

  // Arc with owner: the segment's ranges of s and c map onto its line.
  Model_Line owner;
  Set_Line_Geometry(-10, 0, 10, 0, 10.0, 2.0, 2.0, LINE_RISE_TOLERANCE, &owner.geometry);
  Outline_Segment face = Fresh_Outline_Segment();
  face.flags = SEGMENT_SET | SEGMENT_ARC;
  face.owner = &owner;
  face.s_0 = 1.0;  // left face walked backwards over the whole line
  face.s_1 = -1.0;
  face.c_0 = 1.0;
  face.c_1 = 1.0;
  Get_Outline_Segment_Point(-1.0, &face, &y, &z);
  EXPECT_NEAR(y, 11.0, EXACT);
  EXPECT_NEAR(z, 0.0, EXACT);
  Get_Outline_Segment_Point(0.0, &face, &y, &z);
  EXPECT_NEAR(y, 0.0, EXACT);
  EXPECT_NEAR(z, 11.0, EXACT);

  Get_Outline_Segment_Point(0.0, nullptr, &y, &z);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

// ---------------------------------------------------------------------------
// Building the model

TEST_F(Section_Model_Test, ResetGivesTheEmptyModel) {
  Current_Section_Model.options = SECTION_OPTION_PARTS_ANALYSIS;
  Current_Section_Model.results.value[RESULT_I_T] = 5.0;
  Current_Section_Model.import_kind = 3;
  std::strcpy(Current_Section_Model.name, "HEA 200");
  Add_Model_Line(1, 0, 1, 2, nullptr);
  ASSERT_EQ(Current_Section_Model.status, SECTION_STATUS_MISSING_NODE);

  Init_Section_Model();
  const Section_Model& model = Current_Section_Model;
  EXPECT_STREQ(model.name, " ");
  EXPECT_EQ(model.status, SECTION_STATUS_VALID);
  EXPECT_EQ(model.options, 0u);
  EXPECT_EQ(model.import_kind, -1);
  EXPECT_EQ(model.import_value_1, -1);
  EXPECT_EQ(model.import_value_2, -1);
  EXPECT_EQ(model.first_node, nullptr);
  EXPECT_EQ(model.first_line, nullptr);
  EXPECT_EQ(model.cell_count, 0);
  for (double value : model.results.value) EXPECT_EQ(value, 0.0);
}

TEST_F(Section_Model_Test, LinesFindTheirNodesAndCountTheirEnds) {
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  const double parameters[9] = {2.0, 1.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  Add_Model_Line(7, 0, 1, 2, parameters);
  Add_Uniform_Model_Line(8, 2, 1, 1.5);

  const Model_Line* line = Find_Line(7);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->start_node, Find_Node(1));
  EXPECT_EQ(line->end_node, Find_Node(2));
  EXPECT_EQ(line->t_a, 2.0);
  EXPECT_EQ(line->t_b, 1.0);
  EXPECT_EQ(line->t, 1.5);
  EXPECT_EQ(line->end_data[END_CUT_START], 0.1);
  EXPECT_EQ(line->end_data[FILLET_END_RIGHT], 0.6);
  EXPECT_EQ(line->geometry.length, 10.0);
  for (const Outline_Segment& segment : line->outline) EXPECT_EQ(segment.flags, SEGMENT_EMPTY);

  const Model_Line* uniform = Find_Line(8);
  EXPECT_EQ(uniform->t_a, 1.5);
  EXPECT_EQ(uniform->t_b, 1.5);
  EXPECT_EQ(uniform->kind, LINE_KIND_PLATE);
  for (double value : uniform->end_data) EXPECT_EQ(value, 0.0);

  EXPECT_EQ(Find_Node(1)->line_count, 2);
  EXPECT_EQ(Find_Node(2)->line_count, 2);
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);
}

TEST_F(Section_Model_Test, DuplicateNodeIdsLinkTheLastMatchAndCountEveryMatch) {
  Model_Node* first = Add_Model_Node(1, 0, 0);
  Model_Node* second = Add_Model_Node(1, 5, 0);
  Add_Model_Node(2, 10, 0);
  Add_Uniform_Model_Line(1, 1, 2, 1.0);
  const Model_Line* line = Find_Line(1);
  EXPECT_EQ(line->start_node, second);
  EXPECT_EQ(first->line_count, 1);
  EXPECT_EQ(second->line_count, 1);
  EXPECT_EQ(line->geometry.length, 5.0);

  // A line from a node to itself counts twice.
  Add_Uniform_Model_Line(2, 2, 2, 1.0);
  EXPECT_EQ(Find_Node(2)->line_count, 3);
}

TEST_F(Section_Model_Test, MissingNodesSetStatusSixAndKeepTheLine) {
  Add_Model_Line(1, 0, 1, 2, nullptr);  // before any node
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_MISSING_NODE);
  ASSERT_NE(Find_Line(1), nullptr);
  EXPECT_EQ(Find_Line(1)->start_node, nullptr);

  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Uniform_Model_Line(1, 1, 9, 1.0);
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_MISSING_NODE);
  EXPECT_EQ(Find_Line(1)->start_node, Find_Node(1));
  EXPECT_EQ(Find_Line(1)->end_node, nullptr);
  EXPECT_EQ(Find_Line(1)->geometry.length, 0.0);
}

TEST_F(Section_Model_Test, RecordsFromTheFreeListsAreFullyReset) {
  Model_Node* node = Add_Model_Node(1, 3, 4);
  Add_Model_Node(2, 13, 4);
  Add_Uniform_Model_Line(1, 1, 2, 1.0);
  Model_Line* line = Find_Line(1);
  // Dirty every kind of working field.
  node->mark = 9;
  node->u = 1.0;
  node->working[3] = 2.0;
  node->flags = 0x2000;
  line->mark = 4;
  line->omega_b = 7.0;
  line->shear_table[SHEAR_TABLE_Q_Z][10] = 3.0;
  line->side_flags[LEFT_SIDE] = 41;
  line->part_line = line;
  line->outline[2].flags = SEGMENT_SET;
  line->plate.reduction[1] = 0.5;

  Init_Section_Model();
  Model_Node* reused_node = Add_Model_Node(5, 1, 2);
  Add_Model_Node(6, 1, 12);
  Add_Model_Line(3, 0, 5, 6, nullptr);
  Model_Line* reused_line = Find_Line(3);
  // The released records come back (the free lists are reused, not grown).
  EXPECT_TRUE(reused_node == node || Find_Node(6) == node);
  EXPECT_EQ(reused_line, line);
  EXPECT_EQ(reused_node->line_count, 1);
  for (const Model_Node* n : {reused_node, Find_Node(6)}) {
    EXPECT_EQ(n->mark, 0);
    EXPECT_EQ(n->u, 0.0);
    EXPECT_EQ(n->working[3], 0.0);
    EXPECT_EQ(n->flags, 0);
  }
  EXPECT_EQ(reused_line->mark, 0);
  EXPECT_EQ(reused_line->omega_b, 0.0);
  EXPECT_EQ(reused_line->shear_table[SHEAR_TABLE_Q_Z][10], 0.0);
  EXPECT_EQ(reused_line->side_flags[LEFT_SIDE], 0u);
  EXPECT_EQ(reused_line->part_line, nullptr);
  EXPECT_EQ(reused_line->outline[2].flags, SEGMENT_EMPTY);
  EXPECT_EQ(reused_line->plate.reduction[1], 0.0);
  EXPECT_EQ(reused_line->t, 0.0);
}

TEST_F(Section_Model_Test, TransformMovesTurnsAndRebuildsTheLines) {
  Add_Model_Node(1, 1, 2);
  Add_Model_Node(2, 21, 2);
  const double parameters[9] = {1.0, 1.0, 2.0};
  Add_Model_Line(1, 0, 1, 2, parameters);

  // Move by (1, 0), turn by 90°: (2, 2) -> (-2, 2) and (22, 2) -> (-2, 22).
  const double move_and_turn[3] = {1.0, 0.0, std::numbers::pi / 2};
  EXPECT_EQ(Transform_Section_Model(move_and_turn), 1);
  const Model_Node* start = Find_Node(1);
  const Model_Node* end = Find_Node(2);
  EXPECT_NEAR(start->y, -2.0, EXACT);
  EXPECT_NEAR(start->z, 2.0, EXACT);
  EXPECT_NEAR(end->y, -2.0, EXACT);
  EXPECT_NEAR(end->z, 22.0, EXACT);

  // The arc keeps its rise: its apex lies 2 to the left of the chord, which
  // now runs along +z, so at y = -4.
  const Line_Geometry& g = Find_Line(1)->geometry;
  EXPECT_NEAR(g.radius, 26.0, EXACT);
  double y = 0, z = 0;
  Get_Line_Point(0.0, 0.0, &g, &y, &z);
  EXPECT_NEAR(y, -4.0, EXACT);
  EXPECT_NEAR(z, 12.0, EXACT);
}

TEST_F(Section_Model_Test, TransformByNothingStillRebuildsTheGeometry) {
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 3, 4);
  Add_Uniform_Model_Line(1, 1, 2, 1.0);
  Model_Line* line = Find_Line(1);
  line->geometry.length = -1.0;
  const double nothing[3] = {0.0, 0.0, 0.0};
  Transform_Section_Model(nothing);
  EXPECT_EQ(Find_Node(2)->y, 3.0);
  EXPECT_EQ(Find_Node(2)->z, 4.0);
  EXPECT_EQ(line->geometry.length, 5.0);
}

// ---------------------------------------------------------------------------
// Extents

struct Extents {
  int result = -1;
  double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
};

Extents Model_Extents() {
  Extents e;
  e.result = Calc_Model_Extents(&e.y_min, &e.z_min, &e.y_max, &e.z_max);
  return e;
}

void Expect_Box(const Extents& e, double y_min, double z_min, double y_max, double z_max, double tolerance) {
  EXPECT_NEAR(e.y_min, y_min, tolerance);
  EXPECT_NEAR(e.z_min, z_min, tolerance);
  EXPECT_NEAR(e.y_max, y_max, tolerance);
  EXPECT_NEAR(e.z_max, z_max, tolerance);
}

TEST_F(Section_Model_Test, ThinLineExtentsWidenTheEndsAcrossEachLine) {
  // Plate from (0, 0) to (8, 6), t 2: the ends move by t/2 * (6/10, 8/10).
  Build_Model({{1, 0, 0}, {2, 8, 6}}, {{1, 1, 2, 2.0}});
  Extents e = Model_Extents();
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, -0.6, -0.8, 8.6, 6.8, EXACT);

  // A line of zero length widens by t/2 both ways.
  Build_Model({{1, 3, 4}, {2, 3, 4}}, {{1, 1, 2, 2.0}});
  Expect_Box(Model_Extents(), 2.0, 3.0, 4.0, 5.0, EXACT);

  // No lines: a box of zeros.
  Build_Model({{1, 3, 4}}, {});
  e = Model_Extents();
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, 0, 0, 0, 0, 0.0);
}

TEST_F(Section_Model_Test, StoredBoxIsReturnedEvenAfterATransform) {
  Build_Model({{1, 0, 0}, {2, 8, 6}}, {{1, 1, 2, 2.0}});
  double* value = Current_Section_Model.results.value;
  value[RESULT_Y_MIN] = -1;
  value[RESULT_Y_MAX] = 2;
  value[RESULT_Z_MIN] = -3;
  value[RESULT_Z_MAX] = 4;
  const double move[3] = {100.0, 0.0, 0.0};
  Transform_Section_Model(move);
  Extents e = Model_Extents();
  EXPECT_EQ(e.result, 0);
  Expect_Box(e, -1, -3, 2, 4, 0.0);

  // A degenerate stored box (y_min = y_max) is not a box: computed again.
  value[RESULT_Y_MAX] = -1;
  e = Model_Extents();
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, 99.4, -0.8, 108.6, 6.8, EXACT);
}

TEST_F(Section_Model_Test, OutlineExtentsOfAnInclinedPlateAreItsRectangle) {
  // The corners of the plate are the ends +- t/2 * (-0.6, 0.8): the same box
  // as the thin-line extents.
  Build_Model({{1, 0, 0}, {2, 8, 6}}, {{1, 1, 2, 2.0}});
  Current_Section_Model.options = SECTION_OPTION_PARTS_ANALYSIS;
  Expect_Box(Model_Extents(), -0.6, -0.8, 8.6, 6.8, EXACT);
}

TEST_F(Section_Model_Test, OutlineExtentsFollowTheArcAndTheTSection) {
  // Semicircle of radius 10, t 1, apex at +z: the outer face reaches z = 10.5
  // at s = 0 (a sampled point), the end faces run along y from 9.5 to 10.5.
  Build_Semicircle();
  Current_Section_Model.options = SECTION_OPTION_PARTS_ANALYSIS;
  Expect_Box(Model_Extents(), -10.5, 0.0, 10.5, 10.5, EXACT);
  // The thin-line extents see only the chord.
  Current_Section_Model.options = 0;
  Expect_Box(Model_Extents(), -10.0, -0.5, 10.0, 0.5, EXACT);

  // T-section, flange 20 x 2 on a web 20 x 1 with root fillets r 1.5: the
  // fillets lie inside the box of flange and web.
  Build_T_Joint(1.5, 1.5);
  Current_Section_Model.outline_switch = 1;
  const Extents e = Model_Extents();
  Current_Section_Model.outline_switch = 0;
  EXPECT_EQ(e.result, 1);
  Expect_Box(e, -10.0, -1.0, 10.0, 20.0, EXACT);
}

struct Extents_Case {
  const char* source;
  void (*build)();
  double y_min, z_min, y_max, z_max;
};

TEST_F(Section_Model_Test, OutlineExtentsOfTheTestSections) {
  const Extents_Case cases[] = {
      {"I-section: flange tips at y = +-15, flange faces at z = +-(30 + 1)", section_test::Build_I_Section, -15,
       -31, 15, 31},
      {"box 20 x 30: outer faces of the webs (t 0.8) and flanges (t 1)", section_test::Build_Box, -0.4, -0.5, 20.4,
       30.5},
      {"two-cell box 40 x 30, all walls t 1", section_test::Build_Two_Cell_Box, -0.5, -0.5, 40.5, 30.5},
  };
  for (const Extents_Case& row : cases) {
    SCOPED_TRACE(row.source);
    row.build();
    Current_Section_Model.options = SECTION_OPTION_PARTS_ANALYSIS;
    Extents e;
    const std::string output = Standard_Output_Of([&] { e = Model_Extents(); });
    EXPECT_EQ(output, "");
    EXPECT_EQ(e.result, 1);
    Expect_Box(e, row.y_min, row.z_min, row.y_max, row.z_max, SOLVED);
  }
}

// ---------------------------------------------------------------------------
// Cache key

Section_Cache_Key Key_With_Tail(int kind, const char* tail) {
  Section_Cache_Key key;
  key.fixed.kind = kind;
  key.fixed.descriptor[0] = 7;
  if (tail) {
    const auto length = static_cast<int32_t>(std::strlen(tail));
    key.fixed.tail_length = length;
    key.tail = static_cast<unsigned char*>(Allocate_Memory(__FILE__, __LINE__, "test", length));
    std::memcpy(key.tail, tail, static_cast<std::size_t>(length));
    key.tail_capacity = length;
  }
  return key;
}

TEST(Section_Cache_Key, CompareByFixedPartThenTail) {
  Section_Cache_Key a = Key_With_Tail(1, "abc");
  Section_Cache_Key b = Key_With_Tail(1, "abd");
  Section_Cache_Key c = Key_With_Tail(2, "abc");
  EXPECT_EQ(Compare_Section_Cache_Key(&a, &a), 0);
  EXPECT_EQ(Compare_Section_Cache_Key(&a, &b), -1);
  EXPECT_EQ(Compare_Section_Cache_Key(&b, &a), 1);
  EXPECT_NE(Compare_Section_Cache_Key(&a, &c), 0);
  EXPECT_EQ(Compare_Section_Cache_Key(nullptr, nullptr), 0);
  EXPECT_EQ(Compare_Section_Cache_Key(nullptr, &a), -1);
  EXPECT_EQ(Compare_Section_Cache_Key(&a, nullptr), 1);

  // Tail length 0: the tails do not count, whatever they hold.
  a.fixed.tail_length = 0;
  b.fixed.tail_length = 0;
  EXPECT_EQ(Compare_Section_Cache_Key(&a, &b), 0);

  // A null tail is less than any tail.
  Section_Cache_Key no_tail = Key_With_Tail(1, nullptr);
  no_tail.fixed.tail_length = 3;
  a.fixed.tail_length = 3;
  EXPECT_EQ(Compare_Section_Cache_Key(&no_tail, &a), -1);

  Free_Section_Cache_Key(&a);
  Free_Section_Cache_Key(&b);
  Free_Section_Cache_Key(&c);
}

TEST(Section_Cache_Key, CopyGrowsTheTailAndFreeLeavesNone) {
  Section_Cache_Key source = Key_With_Tail(5, "outline-bytes");
  Section_Cache_Key destination;
  EXPECT_EQ(Copy_Section_Cache_Key(&destination, &source), 1);
  EXPECT_EQ(Compare_Section_Cache_Key(&destination, &source), 0);
  EXPECT_GE(destination.tail_capacity, source.fixed.tail_length);

  EXPECT_EQ(Copy_Section_Cache_Key(nullptr, &source), 0);
  EXPECT_EQ(Copy_Section_Cache_Key(&destination, nullptr), 0);

  Free_Section_Cache_Key(&destination);
  EXPECT_EQ(destination.tail, nullptr);
  EXPECT_EQ(destination.tail_capacity, 0);
  Free_Section_Cache_Key(&destination);  // nothing left to free
  Free_Section_Cache_Key(nullptr);
  Free_Section_Cache_Key(&source);
}

}  // namespace
