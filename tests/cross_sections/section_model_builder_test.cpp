// The thin-walled model of the cross-sections, read back from the section
// analysis's model: ids, coordinates (cm), thicknesses, corner radii and
// creation order of every kind, and the stiffeners attached to a plate.
// Expected coordinates are hand-worked from the section's dimensions; the
// analysed areas and second moments are the closed forms of plates plus
// fillet spandrels (1 - π/4) r² named with each case.
#include "cross_sections/section_model_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cross_section_fixtures.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"

namespace {

// Coordinates built from mm × 0.1 in double precision.
constexpr double MODEL = 1e-9;
// The parts analysis integrates the fillets' outline polygons: areas of
// sections with radii agree with the closed form to 1e-4 relative.
constexpr double FILLET_OUTLINE = 1e-4;

struct Node {
  int id;
  double y, z;
};
struct Line {
  int id, start, end;
  double t;
  double radii[4];  // start-left, start-right, end-left, end-right, cm
};

std::vector<Node> Nodes() {
  std::vector<Node> nodes;
  for (const Model_Node* n = Current_Section_Model.first_node; n; n = n->next) nodes.push_back({n->id, n->y, n->z});
  return nodes;
}

std::vector<Line> Lines() {
  std::vector<Line> lines;
  for (const Model_Line* l = Current_Section_Model.first_line; l; l = l->next) {
    EXPECT_EQ(l->kind, LINE_KIND_PLATE);
    EXPECT_EQ(l->t_a, l->t_b);
    lines.push_back({l->id, l->start_node ? l->start_node->id : 0, l->end_node ? l->end_node->id : 0, l->t_a,
                     {l->end_data[FILLET_START_LEFT], l->end_data[FILLET_START_RIGHT], l->end_data[FILLET_END_LEFT],
                      l->end_data[FILLET_END_RIGHT]}});
  }
  return lines;
}

void Expect_Model(const std::vector<Node>& nodes, const std::vector<Line>& lines) {
  const std::vector<Node> actual_nodes = Nodes();
  ASSERT_EQ(actual_nodes.size(), nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "node " << i + 1);
    EXPECT_EQ(actual_nodes[i].id, nodes[i].id);
    EXPECT_NEAR(actual_nodes[i].y, nodes[i].y, MODEL * std::fmax(1.0, std::fabs(nodes[i].y)));
    EXPECT_NEAR(actual_nodes[i].z, nodes[i].z, MODEL * std::fmax(1.0, std::fabs(nodes[i].z)));
  }
  const std::vector<Line> actual_lines = Lines();
  ASSERT_EQ(actual_lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1);
    EXPECT_EQ(actual_lines[i].id, lines[i].id);
    EXPECT_EQ(actual_lines[i].start, lines[i].start);
    EXPECT_EQ(actual_lines[i].end, lines[i].end);
    EXPECT_NEAR(actual_lines[i].t, lines[i].t, MODEL);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(actual_lines[i].radii[k], lines[i].radii[k], MODEL) << "radius " << k;
  }
}

using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

void Build(const Cross_Section& s, int mirror = 0) {
  Build_Section_Model(s, nullptr, nullptr, mirror, 0, nullptr);
}

class Section_Model_Builder : public ::testing::Test {
 protected:
  void TearDown() override { Init_Section_Model(); }
};

TEST_F(Section_Model_Builder, FlatBarAndRings) {
  Build(Section(PROFILE_FLAT_BAR, 200, 10, 0, 0));
  Expect_Model({{1, 0, 0}, {2, 0, 20}}, {{1, 1, 2, 1.0, {}}});

  struct Ring {
    const char* what;
    Cross_Section section;
    double radius, t;
  } rings[] = {
      {"round bar d 50: ring of radius d/4, wall d/2", Section(PROFILE_ROUND_BAR, 50, 0, 0, 0), 1.25, 2.5},
      {"tube 200 × 8: radius (d - t)/2", Section(PROFILE_CHS, 200, 8, 0, 0), 9.6, 0.8},
  };
  for (const Ring& ring : rings) {
    SCOPED_TRACE(ring.what);
    Build(ring.section);
    const std::vector<Node> nodes = Nodes();
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(nodes.size(), 32u);
    ASSERT_EQ(lines.size(), 32u);
    for (int k = 0; k < 32; ++k) {
      EXPECT_EQ(nodes[k].id, k + 1);
      EXPECT_NEAR(std::hypot(nodes[k].y, nodes[k].z), ring.radius, MODEL);
      EXPECT_EQ(lines[k].id, k + 1);
      EXPECT_EQ(lines[k].start, k + 1);
      EXPECT_EQ(lines[k].end, k == 31 ? 1 : k + 2);
      EXPECT_NEAR(lines[k].t, ring.t, MODEL);
    }
    EXPECT_NEAR(nodes[0].y, 0.0, MODEL);  // N1 on top of the centre (z = +ρ)
    EXPECT_NEAR(nodes[0].z, ring.radius, MODEL);
    EXPECT_NEAR(nodes[8].y, ring.radius, MODEL);  // N9 a quarter turn on
    EXPECT_NEAR(nodes[8].z, 0.0, MODEL);
    EXPECT_NEAR(nodes[16].z, -ring.radius, MODEL);
  }
}

TEST_F(Section_Model_Builder, ILikeSections) {
  // Welded: flanges tip→centre, web centre→centre, no radii whatever the throats.
  const std::vector<Node> welded_nodes = {{1, 10, 0.8}, {2, 0, 0.8}, {3, -10, 0.8},
                                          {4, 10, 39.2}, {5, 0, 39.2}, {6, -10, 39.2}};
  for (int kind : {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W}) {
    SCOPED_TRACE(testing::Message() << "welded kind " << kind);
    Build(Welded(Section(kind, 400, 10, 200, 16, 200, 16), 5, 5));
    Expect_Model(welded_nodes, {{1, 1, 2, 1.6, {}}, {2, 3, 2, 1.6, {}}, {3, 4, 5, 1.6, {}}, {4, 6, 5, 1.6, {}},
                                {5, 2, 5, 1.0, {}}});
  }

  // Rolled r 18, t_w 12: the top flange 40 < 2·18 + 12 takes no radius, the
  // bottom flange 60 keeps it, in the corners between web and flange.
  Build(Rolled(Section(PROFILE_I, 400, 12, 40, 16, 60, 16), 18, 0));
  Expect_Model({{1, 2, 0.8}, {2, 0, 0.8}, {3, -2, 0.8}, {4, 3, 39.2}, {5, 0, 39.2}, {6, -3, 39.2}},
               {{1, 1, 2, 1.6, {}},
                {2, 3, 2, 1.6, {}},
                {3, 4, 5, 1.6, {0, 0, 1.8, 0}},
                {4, 6, 5, 1.6, {0, 0, 0, 1.8}},
                {5, 2, 5, 1.2, {0, 0, 1.8, 1.8}}});

  // Without a top flange: one node at t_fo/2 where the web starts.
  Build(Section(PROFILE_I, 400, 10, 0, 16, 200, 16));
  Expect_Model({{1, 0, 0.8}, {2, 10, 39.2}, {3, 0, 39.2}, {4, -10, 39.2}},
               {{1, 2, 3, 1.6, {}}, {2, 4, 3, 1.6, {}}, {3, 1, 3, 1.0, {}}});
}

// L 100 × 100 × 10, r 12, r_2 6: the vertical leg at y = ±(l_2 - t_1)/2,
// the root radius inside the corner, the toe radii at the leg ends.
TEST_F(Section_Model_Builder, AngleAndItsMirrorImage) {
  const Cross_Section angle = Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6);
  Build(angle, 0);
  Expect_Model({{1, 4.5, 0}, {2, -5, 9.5}, {3, 4.5, 9.5}},
               {{1, 2, 3, 1.0, {0, 0.6, 0, 1.2}}, {2, 1, 3, 1.0, {0.6, 0, 1.2, 0}}});
  Build(angle, 1);
  Expect_Model({{1, -4.5, 0}, {2, 5, 9.5}, {3, -4.5, 9.5}},
               {{1, 2, 3, 1.0, {0.6, 0, 1.2, 0}}, {2, 1, 3, 1.0, {0, 0.6, 0, 1.2}}});
  // Without a second leg the first leg stands alone.
  Build(Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 0), 12, 6), 1);
  Expect_Model({{1, -4.5, 0}, {2, -4.5, 10}}, {{1, 1, 2, 1.0, {0, 0.6, 0, 1.2}}});
}

// The other open and hollow kinds, by their node and line tables.
TEST_F(Section_Model_Builder, ChannelTZAndRectangularHollowSection) {
  Build(Rolled(Section(PROFILE_U, 100, 6, 50, 8), 8, 4));
  Expect_Model({{1, -2.5, 0.4}, {2, 2.2, 0.4}, {3, -2.5, 9.6}, {4, 2.2, 9.6}},
               {{1, 1, 2, 0.8, {0.4, 0, 0.8, 0}}, {2, 3, 4, 0.8, {0, 0.4, 0, 0.8}}, {3, 2, 4, 0.6, {0.8, 0, 0.8, 0}}});
  Build(Rolled(Section(PROFILE_T, 100, 8, 80, 10), 6, 3));
  Expect_Model({{1, 4, 0.5}, {2, 0, 0.5}, {3, -4, 0.5}, {4, 0, 10}},
               {{1, 1, 2, 1.0, {0, 0.3, 0, 0.6}}, {2, 2, 3, 1.0, {0, 0.6, 0, 0.3}}, {3, 2, 4, 0.8, {0.6, 0.6, 0, 0}}});
  Build(Rolled(Section(PROFILE_Z, 200, 8, 150, 10), 10, 5));
  Expect_Model({{1, 7.5, 0.5}, {2, 0, 0.5}, {3, -7.5, 19.5}, {4, 0, 19.5}},
               {{1, 1, 2, 1.0, {0, 0.5, 0, 1.0}}, {2, 3, 4, 1.0, {0, 0.5, 0, 1.0}}, {3, 2, 4, 0.8, {0, 1.0, 1.0, 0}}});
  Build(Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8));
  Expect_Model({{1, 4.6, 0.4}, {2, -4.6, 0.4}, {3, 4.6, 19.6}, {4, -4.6, 19.6}},
               {{1, 1, 2, 0.8, {1.2, 0.8, 1.2, 0.8}},
                {2, 3, 4, 0.8, {0.8, 1.2, 0.8, 1.2}},
                {3, 1, 3, 0.8, {0.8, 1.2, 0.8, 1.2}},
                {4, 2, 4, 0.8, {1.2, 0.8, 1.2, 0.8}}});
}

// Box h 1000, t_w 12, flanges 600 × 20, top overhangs 50, none at the bottom.
TEST_F(Section_Model_Builder, BoxWithAndWithoutOverhangs) {
  Cross_Section box = Rolled(Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20), 10, 5);
  box.b_uo = 50.0;
  Build(box);
  Expect_Model({{1, 35.0, 1.0}, {2, 29.4, 1.0}, {3, -29.4, 1.0}, {4, -35.0, 1.0}, {5, 29.4, 99.0}, {6, -29.4, 99.0}},
               {{1, 1, 2, 2.0, {}},
                {2, 2, 3, 2.0, {}},
                {3, 3, 4, 2.0, {}},
                {4, 5, 6, 2.0, {}},
                {5, 2, 5, 1.2, {}},
                {6, 3, 6, 1.2, {}}});
}

// Trapezoid h 200, t_w 6, b_fo 100, t_fo 6, b_fu 300: tan α = 0.5, T =
// 6·√1.25; feet ±(300 - T)/2 at z = 200, flange ends o = (200 - 3)·0.5 =
// 98.5 further in at z = 3; the foot stays open.
TEST_F(Section_Model_Builder, TrapezoidIsOpenAtItsFoot) {
  Build(Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300));
  const double foot = (300.0 - 6.0 * std::sqrt(1.25)) / 2.0 / 10.0;
  EXPECT_NEAR(foot, 14.6646, 5e-5);
  Expect_Model({{1, foot, 20}, {2, -foot, 20}, {3, -foot + 9.85, 0.3}, {4, foot - 9.85, 0.3}},
               {{1, 2, 3, 0.6, {}}, {2, 3, 4, 0.6, {}}, {3, 4, 1, 0.6, {}}});
  // Upright webs: o = 0, the flange ends above the feet.
  Build(Section(PROFILE_TRAPEZOID, 200, 6, 300, 6, 300));
  Expect_Model({{1, 14.7, 20}, {2, -14.7, 20}, {3, -14.7, 0.3}, {4, 14.7, 0.3}},
               {{1, 2, 3, 0.6, {}}, {2, 3, 4, 0.6, {}}, {3, 4, 1, 0.6, {}}});
}

TEST_F(Section_Model_Builder, NoSectionGivesAnEmptyModelAndADescriptorLeavesTheModel) {
  for (int kind : {PROFILE_NONE, 18}) {
    Build(Section(PROFILE_FLAT_BAR, 200, 10, 0, 0));
    Build(Section(kind, 200, 10, 100, 10));
    EXPECT_TRUE(Nodes().empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_NE(Compute_Section_Model(), SECTION_STATUS_VALID);
  }
  Build(Section(PROFILE_FLAT_BAR, 200, 10, 0, 0));
  Cross_Section descriptor = Section(PROFILE_I, 400, 10, 200, 16, 200, 16);
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  Build(descriptor);
  Expect_Model({{1, 0, 0}, {2, 0, 20}}, {{1, 1, 2, 1.0, {}}});
}

// Analysed in the outline mode, the welded I h 400, t_w 10, flanges 200 × 16
// has A = 2·200·16 + 368·10 = 10080 mm² and I_y = 10·368³/12 + 2(200·16³/12
// + 3200·192²) = 277596160 mm⁴: its outlines tile the section.
TEST_F(Section_Model_Builder, AnalysedWeldedIMatchesItsPlates) {
  Build(Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5));
  ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
  const double* value = Current_Section_Model.results.value;
  EXPECT_NEAR(value[RESULT_A], 100.80, 100.80 * MODEL);
  EXPECT_NEAR(value[RESULT_I_Y], 27759.616, 27759.616 * MODEL);
  EXPECT_NEAR(value[RESULT_Z_S], 20.0, MODEL);
  EXPECT_NEAR(value[RESULT_Y_S], 0.0, MODEL);
}

// The radii stand in the right corners: a root radius in an inner corner
// adds its spandrel (1 - π/4) r², a toe radius at a free end or the corners
// of a hollow section take it away.
TEST_F(Section_Model_Builder, AnalysedAreasWithRadiiMatchPlatesAndSpandrels) {
  const double spandrel = 1.0 - std::numbers::pi / 4.0;
  struct Case {
    const char* what;
    Cross_Section section;
    int mirror;
    double A;  // mm²
  } cases[] = {
      {"IPE 300 (r 15): 2·150·10.7 + 278.6·7.1 + 4·spandrel·15² = 5381.20",
       Rolled(Section(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 15, 0), 0,
       2 * 150 * 10.7 + 278.6 * 7.1 + 4 * spandrel * 225},
      {"L 100 × 100 × 10, r 12, r_2 6: 1900 + spandrel (144 - 2·36) = 1915.45",
       Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6), 0, 1900 + spandrel * (144 - 72)},
      {"the same mirrored", Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6), 1,
       1900 + spandrel * (144 - 72)},
      {"RHS 200 × 100 × 8, r 12, r_2 8: 200·100 - 184·84 - 4 spandrel (144 - 64) = 4475.33",
       Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 8), 0, 20000 - 184 * 84 - 4 * spandrel * (144 - 64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.section, c.mirror);
    ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
    EXPECT_NEAR(Current_Section_Model.results.value[RESULT_A] * 100.0, c.A, c.A * FILLET_OUTLINE);
  }
}

// --- Stiffeners on a plate --------------------------------------------------

// A web of thickness 12 with the foot node 1 at (0, 420) mm.
class Attached_Stiffener : public Section_Model_Builder {
 protected:
  void SetUp() override {
    Init_Section_Model();
    Add_Model_Node(1, 0.0, 42.0);
  }
  Model_Ids ids{2, 1};
};

TEST_F(Attached_Stiffener, FlatBarStandsOnTheWebFace) {
  Attach_Stiffener(Section(PROFILE_FLAT_BAR, 100, 10, 0, 0), &ids, 12.0, 1, 0.0, 420.0, -1, PLATE_ALONG_Z);
  Expect_Model({{1, 0, 42}, {2, 10.6, 42}}, {{1, 1, 2, 1.0, {}}});
  EXPECT_EQ(ids.next_node, 3);
  EXPECT_EQ(ids.next_line, 2);
}

// Angle l_1 100, t_1 10, l_2 60, t_2 8: corner at 6 + 100 - 4 = 102, tip
// 60 - 5 = 55 further down.
TEST_F(Attached_Stiffener, AngleRolledAndWelded) {
  const double a3 = 0.3 * std::sqrt(2.0);
  struct Case {
    const char* what;
    Cross_Section angle;
    int direction;
    double corner_y;
    Line leg_1, leg_2;
  } cases[] = {
      {"rolled r 8, r_2 4, towards +y", Rolled(Section(PROFILE_ANGLE, 100, 10, 60, 8), 8, 4), -1, 10.2,
       {1, 1, 2, 1.0, {0, 0, 0.8, 0}}, {2, 2, 3, 0.8, {0.8, 0, 0.4, 0}}},
      {"welded a_o 3: a_o·√2 and no toe radius", Welded(Section(PROFILE_ANGLE, 100, 10, 60, 8), 3, 0), -1, 10.2,
       {1, 1, 2, 1.0, {0, 0, a3, 0}}, {2, 2, 3, 0.8, {a3, 0, 0, 0}}},
      {"rolled towards -y: the radii on the other side", Rolled(Section(PROFILE_ANGLE, 100, 10, 60, 8), 8, 4), 1,
       -10.2, {1, 1, 2, 1.0, {0, 0, 0, 0.8}}, {2, 2, 3, 0.8, {0, 0.8, 0, 0.4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ids = {2, 1};
    Attach_Stiffener(c.angle, &ids, 12.0, 1, 0.0, 420.0, c.direction, PLATE_ALONG_Z);
    Expect_Model({{1, 0, 42}, {2, c.corner_y, 42}, {3, c.corner_y, 47.5}}, {c.leg_1, c.leg_2});
  }
}

// T h 100, t_w 8, b_f 80, t_f 10: the web ends 6 + 100 - 5 = 101 from the
// web's centre line, the flange tips 40 either side along the web.
TEST_F(Attached_Stiffener, TWithItsFlangeAlongThePlate) {
  Attach_Stiffener(Rolled(Section(PROFILE_T, 100, 8, 80, 10), 6, 3), &ids, 12.0, 1, 0.0, 420.0, -1, PLATE_ALONG_Z);
  Expect_Model({{1, 0, 42}, {2, 10.1, 42}, {3, 10.1, 46}, {4, 10.1, 38}},
               {{1, 1, 2, 0.8, {0, 0, 0.6, 0.6}}, {2, 3, 2, 1.0, {0, 0.3, 0, 0.6}}, {3, 4, 2, 1.0, {0.3, 0, 0.6, 0}}});
}

// Channel h 100, t_w 10, l 60, t_f 8 on feet at z 374 and 466: its web at
// y = 6 + 60 - 5 = 61; the root radii inside the closed cell.
TEST_F(Attached_Stiffener, ChannelClosesACellWithThePlate) {
  Init_Section_Model();
  Add_Model_Node(1, 0.0, 37.4);
  Add_Model_Node(2, 0.0, 46.6);
  ids = {3, 1};
  Attach_Stiffener(Rolled(Section(PROFILE_CHANNEL, 100, 10, 60, 8), 8, 4), &ids, 12.0, 2, 0.0, 420.0, -1,
                   PLATE_ALONG_Z);
  Expect_Model({{1, 0, 37.4}, {2, 0, 46.6}, {3, 6.1, 46.6}, {4, 6.1, 37.4}},
               {{1, 2, 3, 0.8, {0, 0, 0, 0.8}}, {2, 3, 4, 1.0, {0, 0.8, 0, 0.8}}, {3, 4, 1, 0.8, {0, 0.8, 0, 0}}});
  EXPECT_EQ(ids.next_node, 5);
  EXPECT_EQ(ids.next_line, 4);
}

// The trapezoid h 200, t_w 6, b_fo 100, t_fo 6, b_fu 300 on a bottom flange
// t 25 at z 1000, pointing up: feet 152.90 either side, the flange line
// 200 + 12.5 - 3 = 209.5 above the plate's centre line, its ends 104.75
// further in.
TEST_F(Attached_Stiffener, TrapezoidOnAFlange) {
  const double half = (312.5 - 6.0 * std::sqrt(1.25)) / 2.0;
  Init_Section_Model();
  Add_Model_Node(1, half / 10.0, 100.0);
  Add_Model_Node(2, -half / 10.0, 100.0);
  ids = {3, 1};
  Attach_Stiffener(Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300), &ids, 25.0, 2, 0.0, 1000.0, -1, PLATE_ALONG_Y);
  const double end = (half - 104.75) / 10.0;
  Expect_Model({{1, half / 10, 100}, {2, -half / 10, 100}, {3, -end, 79.05}, {4, end, 79.05}},
               {{1, 2, 3, 0.6, {}}, {2, 3, 4, 0.6, {}}, {3, 4, 1, 0.6, {}}});
}

TEST_F(Attached_Stiffener, OtherKindsAddNothing) {
  for (int kind : {PROFILE_NONE, PROFILE_ROUND_BAR, PROFILE_I, PROFILE_RHS, PROFILE_Z, PROFILE_BOX, 18}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    Attach_Stiffener(Section(kind, 100, 10, 100, 10, 100, 10), &ids, 12.0, 1, 0.0, 420.0, -1, PLATE_ALONG_Z);
    EXPECT_EQ(ids.next_node, 2);
    EXPECT_EQ(ids.next_line, 1);
    EXPECT_EQ(Nodes().size(), 1u);
    EXPECT_TRUE(Lines().empty());
  }
}

}  // namespace

// --- Stiffener groups, holes and stress points ----------------------------

class Plate_Runs : public Section_Model_Builder {
 protected:
  void SetUp() override { Init_Stiffened_Section(&stiffened); }
  // The stiffener group g: count stiffeners of the section at the positions.
  void Group(int g, const Cross_Section& stiffener, std::vector<double> positions, int side = 0) {
    stiffened.groups[g].count = static_cast<int>(positions.size());
    stiffened.groups[g].stiffener = stiffener;
    stiffened.groups[g].side = side;
    for (std::size_t i = 0; i < positions.size(); ++i) stiffened.groups[g].positions[i] = positions[i];
  }
  void Build_Stiffened(const Cross_Section& s, int point_count = 0) {
    Build_Section_Model(s, stiffened.groups, stiffened.holes, 0, point_count, stiffened.points);
  }
  static Stiffened_Section stiffened;
};
Stiffened_Section Plate_Runs::stiffened;

// Flat bar h 600, t 10 with flats 100 × 10 at 100, 150, 200: the plate
// nodes at z 0, 100, 250, 450, 600, the tips at 5 + 100 = 105 towards +y,
// plate and stiffener lines alternating.
TEST_F(Plate_Runs, FlatBarWithFlatStiffeners) {
  const Cross_Section flat = Section(PROFILE_FLAT_BAR, 100, 10, 0, 0);
  Group(STIFFENER_GROUP_WEB, flat, {100, 150, 200});
  Build_Stiffened(Section(PROFILE_FLAT_BAR, 600, 10, 0, 0));
  Expect_Model({{1, 0, 0}, {2, 0, 10}, {3, 10.5, 10}, {4, 0, 25}, {5, 10.5, 25}, {6, 0, 45}, {7, 10.5, 45}, {8, 0, 60}},
               {{1, 1, 2, 1.0, {}},
                {2, 2, 3, 1.0, {}},
                {3, 2, 4, 1.0, {}},
                {4, 4, 5, 1.0, {}},
                {5, 4, 6, 1.0, {}},
                {6, 6, 7, 1.0, {}},
                {7, 6, 8, 1.0, {}}});

  // Holes of 30 at 180 (sub-panel 1) and 40 at 500 (sub-panel 3): nothing
  // between 165 and 195 nor between 480 and 520; a point in a hole finds no
  // line, one beside it the plate's line.
  stiffened.holes[0].width[1] = 30;
  stiffened.holes[0].centre[1] = 180;
  stiffened.holes[0].width[3] = 40;
  stiffened.holes[0].centre[3] = 500;
  stiffened.points[0] = {0, STRESS_POINT_WEB, 99, 0, 175};
  stiffened.points[1] = {0, STRESS_POINT_WEB, 99, 0, 200};
  stiffened.points[2] = {0, STRESS_POINT_WEB, 99, 0, 600};
  stiffened.points[3] = {-1, STRESS_POINT_WEB, 99, 0, 200};  // skipped
  Build_Stiffened(Section(PROFILE_FLAT_BAR, 600, 10, 0, 0), 4);
  Expect_Model({{1, 0, 0},
                {2, 0, 10},
                {3, 10.5, 10},
                {4, 0, 16.5},
                {5, 0, 19.5},
                {6, 0, 25},
                {7, 10.5, 25},
                {8, 0, 45},
                {9, 10.5, 45},
                {10, 0, 48},
                {11, 0, 52},
                {12, 0, 60}},
               {{1, 1, 2, 1.0, {}},
                {2, 2, 3, 1.0, {}},
                {3, 2, 4, 1.0, {}},
                {4, 5, 6, 1.0, {}},
                {5, 6, 7, 1.0, {}},
                {6, 6, 8, 1.0, {}},
                {7, 8, 9, 1.0, {}},
                {8, 8, 10, 1.0, {}},
                {9, 11, 12, 1.0, {}}});
  EXPECT_EQ(stiffened.points[0].line, 0);
  EXPECT_EQ(stiffened.points[1].line, 4);
  EXPECT_EQ(stiffened.points[2].line, 9);
  EXPECT_EQ(stiffened.points[3].line, 99);
}

// A flat on the web of an I with the side code 2: two stiffener lines from
// the same foot, to +y and to -y.
TEST_F(Plate_Runs, WebStiffenerOnBothSides) {
  Group(STIFFENER_GROUP_WEB, Section(PROFILE_FLAT_BAR, 100, 10, 0, 0), {180}, STIFFENER_SIDE_BOTH);
  Build_Stiffened(Welded(Section(PROFILE_I, 400, 10, 200, 20, 200, 20), 5, 5));
  const std::vector<Node> nodes = Nodes();
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(nodes.size(), 9u);
  ASSERT_EQ(lines.size(), 8u);
  // The web: top junction (node 2) → foot (node 7, z 200) → tips (8, 9), → bottom junction (node 5).
  EXPECT_NEAR(nodes[6].z, 20.0, MODEL);
  EXPECT_NEAR(nodes[7].y, 10.5, MODEL);
  EXPECT_NEAR(nodes[8].y, -10.5, MODEL);
  EXPECT_EQ(lines[4].start, 2);
  EXPECT_EQ(lines[4].end, 7);
  EXPECT_EQ(lines[5].start, 7);
  EXPECT_EQ(lines[5].end, 8);
  EXPECT_EQ(lines[6].start, 7);
  EXPECT_EQ(lines[6].end, 9);
  EXPECT_EQ(lines[7].start, 7);
  EXPECT_EQ(lines[7].end, 5);
  ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
}

// A channel (h 100, t_f 8) at 400 below the top flange (t_fo 20): feet at
// 420 ∓ 46 with the web line between them, the channel attached on them.
TEST_F(Plate_Runs, ChannelOnTheWebStandsOnTwoFeet) {
  Group(STIFFENER_GROUP_WEB, Rolled(Section(PROFILE_CHANNEL, 100, 10, 60, 8), 8, 4), {400});
  Build_Stiffened(Welded(Section(PROFILE_I, 1000, 12, 300, 20, 300, 20), 5, 5));
  const std::vector<Node> nodes = Nodes();
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(nodes.size(), 10u);
  EXPECT_NEAR(nodes[6].z, 37.4, MODEL);
  EXPECT_NEAR(nodes[7].z, 46.6, MODEL);
  EXPECT_NEAR(nodes[8].y, 6.1, MODEL);  // 6 + 60 - 5
  EXPECT_NEAR(nodes[8].z, 46.6, MODEL);
  EXPECT_NEAR(nodes[9].z, 37.4, MODEL);
  // Web lines junction → foot 1 → foot 2, the channel from foot 2 round to
  // foot 1, then the web on to the bottom junction.
  const int order[][2] = {{2, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 7}, {8, 5}};
  ASSERT_EQ(lines.size(), 10u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(lines[4 + k].start, order[k][0]) << "line " << 5 + k;
    EXPECT_EQ(lines[4 + k].end, order[k][1]) << "line " << 5 + k;
  }
  ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
}

// Top-flange flats of an I at 40 from each tip, pointing down; the
// junction is shared by both halves.
TEST_F(Plate_Runs, FlangeStiffenersAreMirroredOnBothHalves) {
  Group(STIFFENER_GROUP_TOP, Section(PROFILE_FLAT_BAR, 50, 8, 0, 0), {40});
  Build_Stiffened(Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5));
  // Tip +y, foot +y, its tip, junction, tip -y, foot -y, its tip; then the bottom flange.
  const std::vector<Node> nodes = Nodes();
  ASSERT_EQ(nodes.size(), 10u);
  const double tip_z = 0.8 + 0.8 + 5.0;  // t_f/2 + t_f/2 + 50 mm
  Expect_Model({{1, 10, 0.8}, {2, 6, 0.8}, {3, 6, tip_z}, {4, 0, 0.8}, {5, -10, 0.8}, {6, -6, 0.8}, {7, -6, tip_z},
                {8, 10, 39.2}, {9, 0, 39.2}, {10, -10, 39.2}},
               {{1, 1, 2, 1.6, {}},
                {2, 2, 3, 0.8, {}},
                {3, 2, 4, 1.6, {}},
                {4, 5, 6, 1.6, {}},
                {5, 6, 7, 0.8, {}},
                {6, 6, 4, 1.6, {}},
                {7, 8, 9, 1.6, {}},
                {8, 10, 9, 1.6, {}},
                {9, 4, 9, 1.0, {}}});
}

// The trapezoid (h 200, t_w 6, b_fo 100, t_fo 6, b_fu 300) on the bottom
// flange (t_fu 25) of a box: feet 152.90 either side of its position, the
// flange line between them, the trapezoid pointing up into the box.
TEST_F(Plate_Runs, TrapezoidOnABoxFlange) {
  Group(STIFFENER_GROUP_BOTTOM, Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300), {588});
  Build_Stiffened(Section(PROFILE_BOX, 1500, 12, 1200, 20, 1200, 25));
  const double half = (312.5 - 6 * std::sqrt(1.25)) / 2.0;
  // Position y = 600 - 12 - 588 = 0: the feet at ∓ 152.90 (the run goes towards -y).
  const std::vector<Node> nodes = Nodes();
  // Top flange N1, N2; bottom flange: junction N3, feet N4 (+y) and N5, the
  // trapezoid's flange ends N6 (above N5) and N7, junction N8.
  ASSERT_EQ(nodes.size(), 8u);
  EXPECT_NEAR(nodes[3].y * 10, half, 1e-6);
  EXPECT_NEAR(nodes[4].y * 10, -half, 1e-6);
  EXPECT_NEAR(nodes[3].z, 148.75, MODEL);
  EXPECT_NEAR(nodes[5].z * 10, 1487.5 - 209.5, 1e-6);  // flange line 200 + 12.5 - 3 above the plate's centre
  EXPECT_NEAR(nodes[5].y * 10, -(half - 104.75), 1e-6);
  EXPECT_NEAR(nodes[6].y * 10, half - 104.75, 1e-6);
  ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
}

// The plate between the trapezoid's webs belongs to its column (EN
// 1993-1-5 4.5.1(3)): with the ineffective fraction 0.4 the flange line
// between the feet keeps 0.6 of its 25 mm, with 1 there is none (a hole);
// the plate beside the feet keeps its thickness.
TEST_F(Plate_Runs, ThePlateBetweenAClosedStiffenersWebsKeepsItsEffectiveThickness) {
  Group(STIFFENER_GROUP_BOTTOM, Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300), {588});
  for (const double foot : {0.0, 0.4, 1.0}) {
    SCOPED_TRACE(foot);
    stiffened.groups[STIFFENER_GROUP_BOTTOM].foot = foot;
    Build_Stiffened(Section(PROFILE_BOX, 1500, 12, 1200, 20, 1200, 25));
    const std::vector<Line> lines = Lines();
    int between = 0, beside = 0;
    for (const Line& line : lines) {
      if ((line.start == 4 && line.end == 5) || (line.start == 5 && line.end == 4)) {
        ++between;
        EXPECT_NEAR(line.t, 2.5 * (1.0 - foot), MODEL);
      }
      if ((line.start == 3 && line.end == 4) || (line.start == 5 && line.end == 8)) {
        ++beside;
        EXPECT_NEAR(line.t, 2.5, MODEL);
      }
    }
    EXPECT_EQ(between, foot < 1.0 ? 1 : 0);
    EXPECT_EQ(beside, 2);
    ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
  }
  stiffened.groups[STIFFENER_GROUP_BOTTOM].foot = 0.0;
}

// Two trapezoids side by side on the box flange of TrapezoidOnABoxFlange,
// the second one spacing after the first.  Their feet touch where the
// spacing is the spacing of one trapezoid's webs at the plate's centre line,
// 2·152.90 = 305.79 (312.5 - 6·1.25^(1/2)): the outer web of the first and
// the inner web of the second end at one point.  A plate line of at least a
// millionth of a millimetre stays between them (node 5, the first's outer
// foot, to node 8, the second's inner foot): one node lost the plate
// between the webs' faces within the plate's thickness (16.8 mm² here), a
// line of no length fails the analysis.  Moving a stiffener across the
// flange changes neither A nor I_y nor z_s (closed form: the same plates at
// the same heights).
TEST_F(Plate_Runs, TwoTrapezoidsWhoseFeetTouchKeepAPlateLineBetweenThem) {
  constexpr double SHIFTED = 1e-9;  // relative: the same section values
  const double touching = 312.5 - 6 * std::sqrt(1.25);
  const Cross_Section box = Section(PROFILE_BOX, 1500, 12, 1200, 20, 1200, 25);
  const Cross_Section trapezoid = Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300);
  Group(STIFFENER_GROUP_BOTTOM, trapezoid, {300, touching + 10.0});
  Build_Stiffened(box);
  const std::size_t apart_nodes = Nodes().size();
  ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
  const double A = Current_Section_Model.results.value[RESULT_A];
  const double I_y = Current_Section_Model.results.value[RESULT_I_Y];
  const double z_s = Current_Section_Model.results.value[RESULT_Z_S];
  struct Case {
    const char* source;
    double spacing;
    double gap;  // the plate line between the feet, cm
  } cases[] = {
      {"touching", touching, 1e-7},
      {"a ten-millionth of a millimetre apart", touching + 1e-7, 1e-7},
      {"0.01 mm apart", touching + 0.01, 1e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Group(STIFFENER_GROUP_BOTTOM, trapezoid, {300, c.spacing});
    Build_Stiffened(box);
    const std::vector<Node> nodes = Nodes();
    ASSERT_EQ(nodes.size(), apart_nodes);
    int between = 0;
    for (const Line& line : Lines())
      if (line.start == 5 && line.end == 8) ++between;
    EXPECT_EQ(between, 1);
    EXPECT_NEAR(std::fabs(nodes[7].y - nodes[4].y), c.gap, 1e-9);
    ASSERT_EQ(Compute_Section_Model(), SECTION_STATUS_VALID);
    const double* value = Current_Section_Model.results.value;
    EXPECT_NEAR(value[RESULT_A], A, A * SHIFTED);
    EXPECT_NEAR(value[RESULT_I_Y], I_y, I_y * SHIFTED);
    EXPECT_NEAR(value[RESULT_Z_S], z_s, z_s * SHIFTED);
  }
}

TEST_F(Plate_Runs, StressPointsFindTheLineOfTheirPlate) {
  struct Case {
    const char* what;
    Cross_Section section;
    Stress_Point point;
    int line;
  } cases[] = {
      {"I web at t_fo/2: above the web's range", Section(PROFILE_I, 400, 10, 200, 16, 200, 16),
       {0, STRESS_POINT_WEB, 0, 0, 8}, 0},
      {"I web at t_fo", Section(PROFILE_I, 400, 10, 200, 16, 200, 16), {0, STRESS_POINT_WEB, 0, 0, 16}, 5},
      {"I top flange +y", Section(PROFILE_I, 400, 10, 200, 16, 200, 16), {0, STRESS_POINT_TOP_FLANGE, 0, 50, 8}, 1},
      {"I top flange at the junction: the later line", Section(PROFILE_I, 400, 10, 200, 16, 200, 16),
       {0, STRESS_POINT_TOP_FLANGE, 0, 0, 8}, 2},
      {"I bottom flange -y", Section(PROFILE_I, 400, 10, 200, 16, 200, 16),
       {0, STRESS_POINT_BOTTOM_FLANGE, 0, -100, 392}, 4},
      {"I flange beyond its tip", Section(PROFILE_I, 400, 10, 200, 16, 200, 16),
       {0, STRESS_POINT_TOP_FLANGE, 0, 101, 8}, 0},
      {"box: never", Section(PROFILE_BOX, 1000, 12, 600, 20, 600, 20), {0, STRESS_POINT_WEB, 0, 294, 500}, 0},
      {"angle, second leg", Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6),
       {0, STRESS_POINT_BOTTOM_FLANGE, 0, -20, 95}, 1},
      {"angle, first leg", Rolled(Section(PROFILE_ANGLE, 100, 10, 100, 10), 12, 6), {0, STRESS_POINT_WEB, 0, 45, 50}, 2},
      {"RHS, -y web", Section(PROFILE_RHS, 200, 8, 100, 8), {0, STRESS_POINT_WEB, 0, -46, 100}, 4},
      {"RHS, +y web", Section(PROFILE_RHS, 200, 8, 100, 8), {0, STRESS_POINT_WEB, 0, 46, 100}, 3},
      {"tube at its top node: the first line", Section(PROFILE_CHS, 200, 8, 0, 0), {0, STRESS_POINT_WEB, 0, 0, 96}, 1},
      {"tube, a point a quarter turn on", Section(PROFILE_CHS, 200, 8, 0, 0), {0, STRESS_POINT_WEB, 0, 96, 0}, 8},
      {"T web to its end", Section(PROFILE_T, 200, 10, 150, 12), {0, STRESS_POINT_WEB, 0, 0, 200}, 3},
      {"channel bottom leg", Section(PROFILE_CHANNEL, 200, 8, 80, 10), {0, STRESS_POINT_BOTTOM_FLANGE, 0, 0, 195}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stress_Point point = c.point;
    Build_Section_Model(c.section, nullptr, nullptr, 0, 1, &point);
    EXPECT_EQ(point.line, c.line);
  }
}

// Holes of width 20 centred 30 from each tip of the I's top flange: the +y
// half runs 100 → 80, then 60 → 0, the -y half mirrored; holes in a hollow
// rectangle's top wall are measured from its +y face.
TEST_F(Plate_Runs, HolesInFlangesAndHollowWalls) {
  stiffened.holes[STIFFENER_GROUP_TOP].width[0] = 20;
  stiffened.holes[STIFFENER_GROUP_TOP].centre[0] = 30;
  stiffened.points[0] = {0, STRESS_POINT_TOP_FLANGE, 0, 70, 8};   // in the hole
  stiffened.points[1] = {0, STRESS_POINT_TOP_FLANGE, 0, -50, 8};  // beyond the hole on -y
  Build_Stiffened(Welded(Section(PROFILE_I, 400, 10, 200, 16, 200, 16), 5, 5), 2);
  Expect_Model({{1, 10, 0.8}, {2, 8, 0.8}, {3, 6, 0.8}, {4, 0, 0.8}, {5, -10, 0.8}, {6, -8, 0.8}, {7, -6, 0.8},
                {8, 10, 39.2}, {9, 0, 39.2}, {10, -10, 39.2}},
               {{1, 1, 2, 1.6, {}},
                {2, 3, 4, 1.6, {}},
                {3, 5, 6, 1.6, {}},
                {4, 7, 4, 1.6, {}},
                {5, 8, 9, 1.6, {}},
                {6, 10, 9, 1.6, {}},
                {7, 4, 9, 1.0, {}}});
  EXPECT_EQ(stiffened.points[0].line, 0);
  EXPECT_EQ(stiffened.points[1].line, 4);

  // Hollow rectangle 200 × 100 × 8: a hole of 30 centred 50 from y = b/2 in
  // the top wall (y 15 to -15) and one of 40 centred 100 in both webs.
  Init_Stiffened_Section(&stiffened);
  stiffened.holes[STIFFENER_GROUP_TOP].width[0] = 30;
  stiffened.holes[STIFFENER_GROUP_TOP].centre[0] = 50;
  stiffened.holes[STIFFENER_GROUP_WEB].width[0] = 40;
  stiffened.holes[STIFFENER_GROUP_WEB].centre[0] = 100;
  Build_Stiffened(Section(PROFILE_RHS, 200, 8, 100, 8));
  Expect_Model({{1, 4.6, 0.4}, {2, 1.5, 0.4}, {3, -1.5, 0.4}, {4, -4.6, 0.4}, {5, 4.6, 19.6}, {6, -4.6, 19.6},
                {7, 4.6, 8}, {8, 4.6, 12}, {9, -4.6, 8}, {10, -4.6, 12}},
               {{1, 1, 2, 0.8, {}},
                {2, 3, 4, 0.8, {}},
                {3, 5, 6, 0.8, {}},
                {4, 1, 7, 0.8, {}},
                {5, 8, 5, 0.8, {}},
                {6, 4, 9, 0.8, {}},
                {7, 10, 6, 0.8, {}}});
}
