#include "section_analysis/section_topology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "section_test_models.h"

namespace {

using section_test::Build_Box;
using section_test::Build_I_Section;
using section_test::Build_Model;
using section_test::Build_Semicircle;
using section_test::Build_Star;
using section_test::Build_Two_Cell_Box;
using section_test::Build_Two_Plates;
using section_test::Find_Line;
using section_test::Find_Node;
using section_test::Standard_Output_Of;

// Closed forms evaluated in double precision: agreement to rounding.
constexpr double EXACT = 1e-9;

class Topology_Test : public ::testing::Test {
 protected:
  void TearDown() override { Init_Section_Model(); }
};

// Loops found by the winged edges, by their first line and starting side:
// the number of loops marked as cells and as outlines.
struct Loop_Count {
  int cells = 0;
  int outlines = 0;
};
Loop_Count Count_Loops() {
  Loop_Count count;
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    for (int side : {LEFT_SIDE, RIGHT_SIDE}) {
      const uint32_t flags = line->side_flags[side];
      const uint32_t started = side == LEFT_SIDE ? SIDE_STARTED_LEFT : SIDE_STARTED_RIGHT;
      if (line->face_line[side] != line || (flags & started) == 0) continue;  // not a loop's start
      if (flags & SIDE_CELL) ++count.cells;
      if (flags & SIDE_OUTLINE) ++count.outlines;
    }
  }
  return count;
}

// The steps of a cell form one closed walk, each line at most once.
void Expect_Closed_Walk(const Closed_Cell& cell) {
  ASSERT_FALSE(cell.steps.empty());
  std::map<const Model_Line*, int> uses;
  for (std::size_t k = 0; k < cell.steps.size(); ++k) {
    const Cell_Step& step = cell.steps[k];
    const Cell_Step& next = cell.steps[(k + 1) % cell.steps.size()];
    EXPECT_EQ(step.exit_node, next.entry_node) << "step " << k;
    ASSERT_NE(step.line, nullptr);
    EXPECT_TRUE((step.line->start_node == step.entry_node && step.line->end_node == step.exit_node) ||
                (step.line->end_node == step.entry_node && step.line->start_node == step.exit_node));
    ++uses[step.line];
  }
  for (const auto& [line, count] : uses) EXPECT_EQ(count, 1) << "line " << line->id;
}

// +1 when the cell runs along the line from its start to its end node, -1
// against it, 0 when the line is not in the cell.
int Direction_In_Cell(const Closed_Cell& cell, int line_id) {
  for (const Cell_Step& step : cell.steps) {
    if (step.line && step.line->id == line_id) return step.entry_node == step.line->start_node ? 1 : -1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Closed cells and winged edges of the test sections

TEST_F(Topology_Test, ISectionIsOnePartWithoutCells) {
  Build_I_Section();
  EXPECT_EQ(Find_Closed_Cells(), 6);
  EXPECT_EQ(Current_Section_Model.cell_count, 0);

  int parts = -1;
  const std::string output = Standard_Output_Of([&] { parts = Winged_Edge_Structure(); });
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(output, "");  // Euler: 6 + 0 - 5 - 1 = 0
  const Loop_Count loops = Count_Loops();
  EXPECT_EQ(loops.cells, 0);
  EXPECT_EQ(loops.outlines, 1);  // one loop runs around the whole open section
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    EXPECT_EQ(line->part_line, Find_Line(1));
    EXPECT_TRUE(line->side_flags[LEFT_SIDE] & SIDE_OUTLINE);
    EXPECT_TRUE(line->side_flags[RIGHT_SIDE] & SIDE_OUTLINE);
  }
}

TEST_F(Topology_Test, BoxHasOneCellRunningAroundOnce) {
  Build_Box();
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 1);
  const Closed_Cell& cell = Current_Section_Model.cells[0];
  EXPECT_EQ(cell.steps.size(), 4u);
  Expect_Closed_Walk(cell);

  std::string output;
  output = Standard_Output_Of([] { EXPECT_EQ(Winged_Edge_Structure(), 1); });
  EXPECT_EQ(output, "");  // Euler: 4 + 1 - 4 - 1 = 0
  const Loop_Count loops = Count_Loops();
  EXPECT_EQ(loops.cells, 1);
  EXPECT_EQ(loops.outlines, 1);
  // The lines run counter-clockwise: their left sides face the cell.
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    EXPECT_TRUE(line->side_flags[LEFT_SIDE] & SIDE_CELL) << line->id;
    EXPECT_TRUE(line->side_flags[RIGHT_SIDE] & SIDE_OUTLINE) << line->id;
    EXPECT_EQ(line->face_line[LEFT_SIDE], Find_Line(1));
    EXPECT_EQ(line->face_line[RIGHT_SIDE], Find_Line(1));
  }
}

TEST_F(Topology_Test, TwoCellBoxSharesTheMiddleWebInOppositeDirections) {
  Build_Two_Cell_Box();
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 2);
  const Closed_Cell& first = Current_Section_Model.cells[0];
  const Closed_Cell& second = Current_Section_Model.cells[1];
  Expect_Closed_Walk(first);
  Expect_Closed_Walk(second);
  EXPECT_EQ(first.steps.size() + second.steps.size(), 8u);  // 4 + 4: the web in both
  const int web_first = Direction_In_Cell(first, 7);
  const int web_second = Direction_In_Cell(second, 7);
  EXPECT_NE(web_first, 0);
  EXPECT_EQ(web_first, -web_second);

  const std::string output = Standard_Output_Of([] { EXPECT_EQ(Winged_Edge_Structure(), 1); });
  EXPECT_EQ(output, "");  // Euler: 6 + 2 - 7 - 1 = 0
  const Loop_Count loops = Count_Loops();
  EXPECT_EQ(loops.cells, 2);
  EXPECT_EQ(loops.outlines, 1);
  const Model_Line* web = Find_Line(7);
  EXPECT_TRUE(web->side_flags[LEFT_SIDE] & SIDE_CELL);
  EXPECT_TRUE(web->side_flags[RIGHT_SIDE] & SIDE_CELL);
  EXPECT_NE(web->face_line[LEFT_SIDE], web->face_line[RIGHT_SIDE]);
}

TEST_F(Topology_Test, SeparatePlatesAreTwoPartsAndNotConnected) {
  Build_Two_Plates();
  EXPECT_EQ(Find_Closed_Cells(), 4);
  EXPECT_EQ(Current_Section_Model.cell_count, CELLS_NOT_CONNECTED);
  const std::string output = Standard_Output_Of([] { EXPECT_EQ(Winged_Edge_Structure(), 2); });
  EXPECT_EQ(output, "");  // 4 + 0 - 2 - 2 = 0
  EXPECT_EQ(Find_Line(1)->part_line, Find_Line(1));
  EXPECT_EQ(Find_Line(2)->part_line, Find_Line(2));
}

TEST_F(Topology_Test, PartsAreFoundWhateverTheListOrder) {
  // A chain listed against its order of connection, and a second part.
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 30, 0}, {5, 0, 50}, {6, 10, 50}},
              {{1, 1, 2, 1.0}, {9, 5, 6, 1.0}, {2, 3, 4, 1.0}, {3, 2, 3, 1.0}});
  EXPECT_EQ(Winged_Edge_Structure(), 2);
  EXPECT_EQ(Find_Line(2)->part_line, Find_Line(1));
  EXPECT_EQ(Find_Line(3)->part_line, Find_Line(1));
  EXPECT_EQ(Find_Line(9)->part_line, Find_Line(9));
}

TEST_F(Topology_Test, FreeEndTurnsTheWalkOntoTheOtherSide) {
  Build_Model({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}});
  EXPECT_EQ(Winged_Edge_Structure(), 1);
  const Model_Line* plate = Find_Line(1);
  // The loop starts on the left side (1 | 8 | 32 = 41) and comes back on the
  // right side (2 | 4 | 32 = 38); it counts +1 - 1 = 0: an outline.
  EXPECT_EQ(plate->side_flags[LEFT_SIDE], LOOP_START_LEFT | SIDE_OUTLINE);
  EXPECT_EQ(plate->side_flags[RIGHT_SIDE], SIDE_WALK_RIGHT | SIDE_TURN_RIGHT_SIDE | SIDE_STARTED_LEFT | SIDE_OUTLINE);
  EXPECT_EQ(plate->face_line[LEFT_SIDE], plate);
  EXPECT_EQ(plate->face_line[RIGHT_SIDE], plate);
  EXPECT_EQ(plate->start_previous, nullptr);  // a node with one line gets no links
  EXPECT_EQ(plate->end_next, nullptr);
}

TEST_F(Topology_Test, LinesAroundANodeAreLinkedInAngularOrder) {
  // Lines leaving node 1 at 0, 90 and 180 degrees (the last one ends there).
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 0, 10}, {4, -10, 0}},
              {{1, 1, 2, 1.0}, {2, 1, 3, 1.0}, {3, 4, 1, 1.0}});
  Winged_Edge_Structure();
  const Model_Line* east = Find_Line(1);
  const Model_Line* north = Find_Line(2);
  const Model_Line* west = Find_Line(3);
  EXPECT_EQ(east->start_next, north);
  EXPECT_EQ(east->start_previous, west);
  EXPECT_EQ(north->start_next, west);
  EXPECT_EQ(west->end_next, east);
  EXPECT_EQ(west->end_previous, north);
}

// A D-shaped cell: a semicircular arc and the straight plate closing it, both
// between the same two nodes.  Each line is one step of the cell.
TEST_F(Topology_Test, CellOfTwoLinesBetweenTheSameNodes) {
  Build_Semicircle();
  Add_Uniform_Model_Line(2, 2, 1, 1.0);
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 1);
  const Closed_Cell& cell = Current_Section_Model.cells[0];
  EXPECT_EQ(cell.steps.size(), 2u);
  Expect_Closed_Walk(cell);

  // The winged edges see the enclosed half disc as a cell (the arc's chord
  // polygon, area > 0) and the outside as an outline.
  const std::string output = Standard_Output_Of([] { EXPECT_EQ(Winged_Edge_Structure(), 1); });
  EXPECT_EQ(output, "");  // 2 + 1 - 2 - 1 = 0
  const Loop_Count loops = Count_Loops();
  EXPECT_EQ(loops.cells, 1);
  EXPECT_EQ(loops.outlines, 1);
}

TEST_F(Topology_Test, EulerFailureIsReportedAndTheAnalysisGoesOn) {
  // A node without lines: 3 + 0 - 1 - 1 = 1.
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2, 1.0}});
  int parts = 0;
  const std::string output = Standard_Output_Of([&] { parts = Winged_Edge_Structure(); });
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(output, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);
}

// ---------------------------------------------------------------------------
// Fixed tables: overflow stops with a diagnostic and status 7

TEST_F(Topology_Test, MoreThanOneHundredLinesAtANodeStopTheWingedEdges) {
  Build_Star(101);
  int parts = 0;
  const std::string output = Standard_Output_Of([&] { parts = Winged_Edge_Structure(); });
  EXPECT_EQ(parts, -1);
  EXPECT_EQ(output, "_Winged_Edge_Structure: Knoten 0 hat mehr als 100 Linien\n");
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_TOPOLOGY_LIMIT);

  // Exactly 100 fit.
  Build_Star(100);
  EXPECT_EQ(Winged_Edge_Structure(), 1);
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);
}

struct Tree_Limit_Case {
  const char* source;
  void (*build)();
  const char* message;
};

// Root 0 with 51 plates to nodes 1..51: 51 children of the root.
void Build_Fan_Of_51() {
  Init_Section_Model();
  Add_Model_Node(0, 0, 0);
  for (int i = 1; i <= 51; ++i) {
    Add_Model_Node(i, i, 10);
    Add_Uniform_Model_Line(i, 0, i, 0.5);
  }
}

// Node 2 reached from the root 0 and, through 26 + 25 nodes, 51 more times
// (its parent and 50 further arrivals fill its table).
void Build_Node_With_51_Arrivals() {
  Init_Section_Model();
  Add_Model_Node(0, 0, 0);
  Add_Model_Node(1, 0, 5);
  Add_Model_Node(2, 0, 20);
  Add_Uniform_Model_Line(1, 0, 1, 0.5);
  int id = 10;
  for (int i = 0; i < 26; ++i, ++id) {  // children of the root
    Add_Model_Node(id, i + 1.0, 10);
    Add_Uniform_Model_Line(id, 0, id, 0.5);
    Add_Uniform_Model_Line(1000 + id, id, 2, 0.5);
  }
  for (int i = 0; i < 25; ++i, ++id) {  // children of node 1
    Add_Model_Node(id, -i - 1.0, 10);
    Add_Uniform_Model_Line(id, 1, id, 0.5);
    Add_Uniform_Model_Line(1000 + id, id, 2, 0.5);
  }
}

// A ladder of n cells 10 x 10.
void Build_Ladder(int n) {
  Init_Section_Model();
  for (int i = 0; i <= n; ++i) {
    Add_Model_Node(i, 10.0 * i, 0);
    Add_Model_Node(1000 + i, 10.0 * i, 10);
    Add_Uniform_Model_Line(2000 + i, i, 1000 + i, 0.5);
    if (i > 0) {
      Add_Uniform_Model_Line(i, i - 1, i, 0.5);
      Add_Uniform_Model_Line(1000 + i, 999 + i, 1000 + i, 0.5);
    }
  }
}

void Build_Ladder_Of_100_Cells() { Build_Ladder(100); }

TEST_F(Topology_Test, FullTablesOfTheSpanningTreeStopTheCellSearch) {
  const Tree_Limit_Case cases[] = {
      {"51 children of one node", Build_Fan_Of_51, "Find_Closed_Cells: Knoten 0 hat mehr als 50 Nachfolger\n"},
      {"51 arrivals at one node", Build_Node_With_51_Arrivals,
       "Find_Closed_Cells: Knoten 2 hat mehr als 50 Zugaenge\n"},
      {"100 cells", Build_Ladder_Of_100_Cells, "Find_Closed_Cells: mehr als 99 geschlossene Zellen\n"},
  };
  for (const Tree_Limit_Case& row : cases) {
    SCOPED_TRACE(row.source);
    row.build();
    const std::string output = Standard_Output_Of([] { Find_Closed_Cells(); });
    EXPECT_EQ(output, row.message);
    EXPECT_EQ(Current_Section_Model.cell_count, CELLS_TABLE_LIMIT);
    EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_TOPOLOGY_LIMIT);
  }
}

TEST_F(Topology_Test, LadderOf99CellsFitsTheTables) {
  Build_Ladder(99);
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 99);
  for (int j = 0; j < 99; ++j) Expect_Closed_Walk(Current_Section_Model.cells[static_cast<std::size_t>(j)]);
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);

  // A reset hands the cells back.
  Init_Section_Model();
  EXPECT_EQ(Current_Section_Model.cell_count, 0);
  EXPECT_TRUE(Current_Section_Model.cells[0].steps.empty());
}

// ---------------------------------------------------------------------------
// Small services

TEST_F(Topology_Test, StraightLineAndArcAreOrderedByTheirTangents) {
  // Three lines from (0, 0) to (10, 0): straight, rise +2 and rise -2.  The
  // arcs leave at +-phi, phi = 2 atan(2 f / c) = 0.7610 rad.
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  Add_Uniform_Model_Line(1, 1, 2, 1.0);
  const double up[9] = {1, 1, 2.0};
  const double down[9] = {1, 1, -2.0};
  Add_Model_Line(2, 0, 1, 2, up);
  Add_Model_Line(3, 0, 1, 2, down);
  const Model_Line* straight = Find_Line(1);
  const Model_Line* arc_up = Find_Line(2);
  const Model_Line* arc_down = Find_Line(3);
  const Model_Node* start = Find_Node(1);
  const Model_Node* end = Find_Node(2);
  // At the start: 0 < phi < 2 pi - phi.
  EXPECT_EQ(Compare_Line_Angles(straight, arc_up, start), -1);
  EXPECT_EQ(Compare_Line_Angles(arc_up, arc_down, start), -1);
  EXPECT_EQ(Compare_Line_Angles(arc_down, straight, start), 1);
  EXPECT_EQ(Compare_Line_Angles(straight, straight, start), 0);
  // At the end: pi - phi < pi < pi + phi.
  EXPECT_EQ(Compare_Line_Angles(arc_up, straight, end), -1);
  EXPECT_EQ(Compare_Line_Angles(straight, arc_down, end), -1);
}

TEST(Triangle_Moment, RightTriangleMatchesTheMonomialFormula) {
  // Triangle (0, 0), (3, 0), (0, 4), counter-clockwise: ∫z^q dA =
  // a b^(q+1) q! / (q + 2)! with a = 3, b = 4: 6, 8, 16, 38.4.
  const double expected[4] = {6.0, 8.0, 16.0, 38.4};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Calc_Triangle_Moment(k, 3, 0, 0, 4), expected[k], EXACT * expected[k]);
    EXPECT_NEAR(Calc_Triangle_Moment(k, 0, 4, 3, 0), -expected[k], EXACT * expected[k]);  // clockwise
  }
}

TEST_F(Topology_Test, CellBufferGrowsByElevenAndLaysOutItsSystem) {
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  buffer = Closed_Cell_Buffer{};  // earlier analyses of many cells leave a larger capacity
  const Model_Line* lines[13] = {};
  for (int k = 0; k < 13; ++k) {
    ASSERT_EQ(Append_Cell_Pair(lines[k], static_cast<uint32_t>(k)), 1);
    const int n = k + 1;
    EXPECT_EQ(buffer.count, n);
    EXPECT_EQ(buffer.system.size(), static_cast<std::size_t>(n * n + 3 * n));
    EXPECT_EQ(buffer.rhs(0), buffer.matrix() + n * n);
    EXPECT_EQ(buffer.rhs(2), buffer.matrix() + n * n + 2 * n);
  }
  EXPECT_EQ(buffer.capacity, 11 + 11);  // 11 at the first append, 11 + 11 at the twelfth
  EXPECT_EQ(buffer.pairs[12].side_flags, 12u);

  // A new collection starts at count 0 and keeps the capacity.
  buffer.count = 0;
  ASSERT_EQ(Append_Cell_Pair(nullptr, 99), 1);
  EXPECT_EQ(buffer.count, 1);
  EXPECT_EQ(buffer.pairs[0].side_flags, 99u);
  EXPECT_EQ(buffer.capacity, 22);
}

}  // namespace
