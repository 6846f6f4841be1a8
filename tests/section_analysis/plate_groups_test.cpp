#include "section_analysis/plate_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_export.h"
#include "section_test_models.h"

namespace {

using section_test::Build_Model;
using section_test::Find_Line;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-9;
// Widths between corners that the solver found (about 2e-5 cm).
constexpr double SOLVED = 1e-5;
// Widths at root fillets whose tangent points the solver found.
constexpr double FILLET = 1e-5;

class Plate_Groups_Test : public section_test::Parts_Analysis_Test {
 protected:
  const Plate_Table& table() { return Current_Section_Model.arrays.plates; }
  std::string Standard_Output_Of_Analysis() {
    return section_test::Standard_Output_Of([] { EXPECT_EQ(Analyse_Section_Model(), 0); });
  }
};

// The plate data of a line.
const Line_Plate_Data& Plate(int line) { return Find_Line(line)->plate; }

TEST_F(Plate_Groups_Test, FiveLineISectionIsFivePlates) {
  // The web-flange nodes have three lines: each half flange is an outstand
  // (free at its tip), the web an internal part.  Flat widths between the
  // faces (no fillets): c = 15 - t_w/2 = 14.5 for a half flange and
  // c = 60 - t_f = 58 for the web (EN 1993-1-1 table 5.2 with r = 0).
  section_test::Build_I_Section();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  ASSERT_EQ(Fill_Line_Plate_Data(), 0);
  struct Row {
    int line;
    int32_t group, support_kind, support_code;
    double c, t;
  } rows[] = {
      // Line 1 runs from its tip to the web: start free, end supported.
      {1, 1, PLATE_END_SUPPORTED, PLATE_CODE_START_FREE, 14.5, 2.0},
      {2, 2, PLATE_START_SUPPORTED, PLATE_CODE_END_FREE, 14.5, 2.0},
      {3, 3, PLATE_END_SUPPORTED, PLATE_CODE_START_FREE, 14.5, 2.0},
      {4, 4, PLATE_START_SUPPORTED, PLATE_CODE_END_FREE, 14.5, 2.0},
      {5, 5, PLATE_START_SUPPORTED | PLATE_END_SUPPORTED, PLATE_CODE_BOTH_SUPPORTED, 58.0, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Line_Plate_Data& plate = Plate(row.line);
    EXPECT_EQ(plate.group, row.group);
    EXPECT_EQ(plate.support_kind, row.support_kind);
    EXPECT_NEAR(plate.c, row.c, SOLVED);
    EXPECT_NEAR(plate.t, row.t, EXACT);
    const int i = row.line - 1;  // exported in list order
    EXPECT_EQ(table().support_code[i], row.support_code);
    EXPECT_NEAR(table().c_over_t[i], row.c / row.t, SOLVED);
    // A plate of one line starts at its start node (row 33 i) and ends at
    // its end node (row 33 i + 30).
    EXPECT_EQ(table().edge_point_start[i], 33 * i);
    EXPECT_EQ(table().edge_point_end[i], 33 * i + 30);
  }
}

TEST_F(Plate_Groups_Test, CollinearWebLinesFormOnePlate) {
  // The web of the I-section in four lines, listed backwards from the
  // bottom flange: one plate of 60 between its supports, held by its first
  // line in list order; the others carry the negated support kind.
  Build_Model({{1, -15, -30}, {2, 0, -30}, {3, 15, -30}, {4, -15, 30}, {5, 0, 30}, {6, 15, 30}, {7, 0, 15},
               {8, 0, 0}, {9, 0, -15}},
              {{1, 1, 2, 2.0}, {2, 2, 3, 2.0}, {3, 4, 5, 2.0}, {4, 5, 6, 2.0}, {5, 5, 7, 1.0}, {6, 7, 8, 1.0},
               {7, 8, 9, 1.0}, {8, 9, 2, 1.0}});
  ASSERT_EQ(Analyse_Section_Model(), 0);
  ASSERT_EQ(Fill_Line_Plate_Data(), 0);
  const Line_Plate_Data& web = Plate(5);
  EXPECT_EQ(web.support_kind, PLATE_START_SUPPORTED | PLATE_END_SUPPORTED);
  EXPECT_NEAR(web.c, 58.0, SOLVED);
  EXPECT_EQ(web.first_index, 4);  // line 5 at node 5, where the plate starts
  EXPECT_EQ(web.last_index, 7);   // line 8 at node 2
  EXPECT_EQ(web.start_orientation, 0);
  EXPECT_EQ(web.end_orientation, 1);
  for (int line : {6, 7, 8}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Plate(line).group, web.group);
    EXPECT_EQ(Plate(line).support_kind, -web.support_kind);
    EXPECT_EQ(Plate(line).c, web.c);
    EXPECT_EQ(table().support_code[line - 1], PLATE_CODE_NONE);
    EXPECT_EQ(table().c_over_t[line - 1], 0.0);
  }
  EXPECT_EQ(table().edge_point_start[4], 33 * 4);
  EXPECT_EQ(table().edge_point_end[4], 33 * 7 + 30);
  // Five plates: four half flanges and the web.
  int groups = 0;
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    groups = std::max(groups, line->plate.group);
  }
  EXPECT_EQ(groups, 5);
}

TEST_F(Plate_Groups_Test, RightAngleCornerOfTwoLinesIsTwoPlates) {
  // An angle of legs 20 and 30 (t 1): the corner node has two lines that
  // are not collinear, so both plates are supported there.  Two plates in
  // one part are grouped again with the smaller corner share, which is the
  // outer face's, reaching 0.5 beyond the node: each leg's c is its outer
  // length, h = 20.5 and b = 30.5 of the angles in EN 1993-1-1 table 5.2.
  // The first grouping, with the larger share, ends each at the other
  // leg's inner face.
  Build_Model({{1, 20, 0}, {2, 0, 0}, {3, 0, 30}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  ASSERT_EQ(Analyse_Section_Model(), 0);
  EXPECT_EQ(Plate(1).support_kind, PLATE_END_SUPPORTED);
  EXPECT_EQ(Plate(2).support_kind, PLATE_START_SUPPORTED);
  EXPECT_NEAR(Plate(1).c, 20.5, SOLVED);
  EXPECT_NEAR(Plate(2).c, 30.5, SOLVED);
  EXPECT_NEAR(Plate(1).reduction[1], -0.5 / 20.0, SOLVED);
  EXPECT_NEAR(Plate(1).t, 1.0, EXACT);
  EXPECT_EQ(Group_Plate_Lines(1, 0), 2);
  EXPECT_NEAR(Plate(1).c, 19.5, SOLVED);
  EXPECT_NEAR(Plate(2).c, 29.5, SOLVED);
  EXPECT_NEAR(Plate(1).reduction[1], 0.5 / 20.0, SOLVED);
}

TEST_F(Plate_Groups_Test, RootFilletsShortenTheFlatWidths) {
  // EN 1993-1-1 table 5.2 for a welded I with root fillets r: the web's
  // c = h - 2 t_f - 2 r (here 62 - 4 - 2 r between the outer faces) and an
  // outstand flange's c = (b - t_w - 2 r)/2.
  for (double r : {0.5, 1.5}) {
    SCOPED_TRACE(r);
    section_test::Build_Filleted_I_Section(r);
    ASSERT_EQ(Analyse_Section_Model(), 0);
    EXPECT_NEAR(Plate(5).c, 58.0 - 2.0 * r, FILLET);
    EXPECT_NEAR(Plate(5).t, 1.0, EXACT);
    EXPECT_NEAR(Plate(5).reduction[0], (1.0 + r) / 60.0, FILLET);
    for (int flange : {1, 2, 3, 4}) {
      SCOPED_TRACE(flange);
      EXPECT_NEAR(Plate(flange).c, (30.0 - 1.0 - 2.0 * r) / 2.0, FILLET);
      EXPECT_NEAR(Plate(flange).t, 2.0, EXACT);
    }
  }
}

TEST_F(Plate_Groups_Test, WithoutOutlinesTheWidthIsTheCentreLineLength) {
  // The grouping of the thin-line analysis: c = Σ l, t = Σ l t / Σ l.
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 30, 0}}, {{1, 1, 2, 1.0}, {2, 2, 3, 2.0}});
  ASSERT_EQ(Analyse_Section_Model(), 0);
  EXPECT_EQ(Group_Plate_Lines(0, 0), 1);
  EXPECT_NEAR(Plate(1).c, 30.0, EXACT);
  EXPECT_NEAR(Plate(1).t, 50.0 / 30.0, EXACT);
  EXPECT_EQ(Plate(1).support_kind, 0);  // free at both ends
  EXPECT_EQ(Plate(2).support_kind, 0);
}

TEST_F(Plate_Groups_Test, NextCollinearLineWithinATenthOfARadian) {
  // From the seed (0, 0)-(10, 0) at node (10, 0): a line turned by 0.09 rad
  // continues it, one turned by 0.11 rad does not; a line doubling back
  // (turned by pi) is collinear too.
  struct Row {
    const char* source;
    double angle;
    bool collinear;
  } rows[] = {{"0.09 rad", 0.09, true}, {"0.11 rad", 0.11, false}, {"pi - 0.05 rad", 3.14159265 - 0.05, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    Add_Model_Node(1, 0, 0);
    Add_Model_Node(2, 10, 0);
    Add_Model_Node(3, 10 + 10 * std::cos(row.angle), 10 * std::sin(row.angle));
    Add_Uniform_Model_Line(1, 1, 2, 1.0);
    Add_Uniform_Model_Line(2, 2, 3, 1.0);
    const Model_Line* next = Next_Collinear_Line(Find_Line(1), Find_Line(1), section_test::Find_Node(2));
    EXPECT_EQ(next, row.collinear ? Find_Line(2) : nullptr);
  }
}

TEST_F(Plate_Groups_Test, ExportedLineThatIsGoneStopsTheTable) {
  section_test::Build_I_Section();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  Current_Section_Model.arrays.line_id[2] = 77;
  EXPECT_EQ(Fill_Line_Plate_Data(), PLATE_DATA_LINE_MISSING);
  EXPECT_EQ(table().support_code[2], PLATE_CODE_NONE);
  Current_Section_Model.arrays.line_count = 0;
  EXPECT_EQ(Fill_Line_Plate_Data(), 0);
}

TEST_F(Plate_Groups_Test, PlateEndBeyondTheExportedLinesIsNoRowOfTheTables) {
  // A plate of two collinear lines between two end plates, its first line
  // listed first and its second after a ladder of 34 cells (100 lines on 68
  // nodes): 104 lines, of which the first 100 are exported.  The plate's
  // last line lies at list position 101, whose stress-table rows (33 per
  // exported line) do not exist: its edge point is marked as not exported
  // instead of pointing 33 (101) + 30 rows into tables of 3300.
  Init_Section_Model();
  constexpr int RUNGS = 34;
  for (const section_test::Node_Spec& node :
       std::vector<section_test::Node_Spec>{{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 0, 10}, {5, 20, 10}}) {
    Add_Model_Node(node.id, node.y, node.z);
  }
  for (int i = 0; i < RUNGS; ++i) {
    Add_Model_Node(100 + i, 2.0 * i, 50);
    Add_Model_Node(200 + i, 2.0 * i, 60);
  }
  Add_Uniform_Model_Line(1, 1, 2, 1.0);
  int id = 10;
  for (int i = 0; i < RUNGS; ++i) {
    Add_Uniform_Model_Line(id++, 100 + i, 200 + i, 0.2);
    if (i + 1 < RUNGS) {
      Add_Uniform_Model_Line(id++, 100 + i, 101 + i, 0.2);
      Add_Uniform_Model_Line(id++, 200 + i, 201 + i, 0.2);
    }
  }
  Add_Uniform_Model_Line(2, 2, 3, 1.0);
  Add_Uniform_Model_Line(3, 1, 4, 1.0);
  Add_Uniform_Model_Line(4, 3, 5, 1.0);
  EXPECT_EQ(Standard_Output_Of_Analysis(), "");
  EXPECT_EQ(Current_Section_Model.arrays.line_count, MODEL_ARRAY_CAPACITY);
  ASSERT_EQ(Fill_Line_Plate_Data(), 0);
  EXPECT_EQ(Plate(1).support_kind, PLATE_START_SUPPORTED | PLATE_END_SUPPORTED);
  EXPECT_EQ(Plate(1).last_index, 101);
  EXPECT_EQ(Plate(2).support_kind, -(PLATE_START_SUPPORTED | PLATE_END_SUPPORTED));
  EXPECT_EQ(table().support_code[0], PLATE_CODE_BOTH_SUPPORTED);
  EXPECT_EQ(table().edge_point_start[0], 0);
  EXPECT_EQ(table().edge_point_end[0], PLATE_EDGE_NOT_EXPORTED);
}

}  // namespace
