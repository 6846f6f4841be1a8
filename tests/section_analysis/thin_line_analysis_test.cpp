#include "section_analysis/thin_line_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_topology.h"
#include "section_test_models.h"

namespace {

using section_test::Build_Model;
using section_test::Expect_Close;
using section_test::Find_Line;

// Closed forms of thin-walled theory, evaluated in double precision.
constexpr double EXACT = 1e-9;
// Shear factors: Simpson's rule on eleven points of a quartic shear-flow
// square differs from the exact integral by about 1e-5 relative.
constexpr double SIMPSON = 1e-4;
// The box's flanges run 30 long in ten panels: Simpson's rule on their
// quartic q² lies 1.03e-4 relative above the exact integral (by hand: the
// rule's error (b - a) h⁴/180 times the fourth derivative of q²).
constexpr double SIMPSON_LONG_PANELS = 2e-4;

class Thin_Line_Test : public section_test::Thin_Line_Analysis_Test {};

const double* Results() { return Current_Section_Model.results.value; }

using section_test::Build_Thin_I_Section;

// Channel: web 30 (t 1.0) on y = 0, flanges 12 long from its centre line
// towards +y (t 1.2).
void Build_Channel() {
  Build_Model({{1, 12, -15}, {2, 0, -15}, {3, 0, 15}, {4, 12, 15}},
              {{1, 1, 2, 1.2}, {2, 2, 3, 1.0}, {3, 3, 4, 1.2}});
}

// Box: centre lines 30 wide (flanges, t 1.2) and 20 high (webs, t 0.6),
// centred on the origin.
void Build_Box() {
  Build_Model({{1, -15, -10}, {2, 15, -10}, {3, 15, 10}, {4, -15, 10}},
              {{1, 1, 2, 1.2}, {2, 2, 3, 0.6}, {3, 3, 4, 1.2}, {4, 4, 1, 0.6}});
}

// Two-cell box 40 x 30 of t 1 with a middle web.
void Build_Two_Cell_Box() {
  Build_Model({{1, 0, 0}, {2, 20, 0}, {3, 40, 0}, {4, 40, 30}, {5, 20, 30}, {6, 0, 30}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}, {4, 4, 5, 1.0}, {5, 5, 6, 1.0},
               {6, 6, 1, 1.0}, {7, 2, 5, 1.0}});
}

// Box 30 x 20 (t 1.0 and 0.6) with a lip of 8 (t 0.8) from its top right
// corner outwards: a closed cell with an open branch, symmetric about no
// axis.
void Build_Box_With_Lip() {
  Build_Model({{1, 0, 0}, {2, 30, 0}, {3, 30, 20}, {4, 0, 20}, {5, 38, 20}},
              {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}, {4, 4, 1, 0.6}, {5, 3, 5, 0.8}});
}

// Two unequal cells 10 and 30 wide, 20 high, walls of three thicknesses.
void Build_Unequal_Two_Cell_Box() {
  Build_Model({{1, 0, 0}, {2, 10, 0}, {3, 40, 0}, {4, 40, 20}, {5, 10, 20}, {6, 0, 20}},
              {{1, 1, 2, 1.2}, {2, 2, 3, 1.0}, {3, 3, 4, 0.6}, {4, 4, 5, 1.0}, {5, 5, 6, 1.2},
               {6, 6, 1, 0.8}, {7, 2, 5, 0.5}});
}

struct Expected_Slot {
  int slot;
  double value;
  double tolerance;
};

void Expect_Slots(const std::vector<Expected_Slot>& slots) {
  for (const Expected_Slot& e : slots) {
    SCOPED_TRACE(e.slot);
    Expect_Close(Results()[e.slot], e.value, e.tolerance);
  }
}

// Closed forms of the I-section.  Shear factor along z, by hand from the
// polynomial flows: flanges q_z = 20 t_f x / I_y (x from the tip), web
// q_z = (600 + 0.8 (400 - z²)/2) / I_y; A ∫q²/t ds = 2.98022.
const std::vector<Expected_Slot> i_section_slots = {
    {RESULT_A, 92.0, EXACT},
    {RESULT_I_Y, 28266.0 + 2.0 / 3.0, EXACT},
    {RESULT_I_Z, 2000.0, EXACT},
    {RESULT_I_T, (2.0 * 20.0 * 1.5 * 1.5 * 1.5 + 40.0 * 0.8 * 0.8 * 0.8) / 3.0, EXACT},
    {RESULT_Y_M, 0.0, EXACT},
    {RESULT_Z_M, 0.0, EXACT},
    {RESULT_I_OMEGA, 2000.0 * 40.0 * 40.0 / 4.0, EXACT},  // I_z h²/4
    {RESULT_KAPPA_Y, 1.2 * 92.0 / 60.0, SIMPSON},
    {RESULT_KAPPA_Z, 2.98022, SIMPSON},
    {RESULT_W_PL_Y, 1520.0, EXACT},  // 2 b t_f h/2 + t_w h²/4
    {RESULT_W_PL_Z, 300.0, EXACT},   // 4 t_f (b/2)²/2
};

TEST_F(Thin_Line_Test, ISectionClosedForms) {
  Build_Thin_I_Section();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  Expect_Slots(i_section_slots);
  // Extreme flows: the flange flow of V_y at the web, ∓(t_f b²/8)/I_z; the
  // extreme stresses are the web's 760/I_y/t_w and the flange's 0.025.
  Expect_Close(Results()[RESULT_SHEAR_FLOW_MIN], -0.0375, EXACT);
  Expect_Close(Results()[RESULT_SHEAR_FLOW_MAX], 0.0375, EXACT);
  const double web = 760.0 / (28266.0 + 2.0 / 3.0) / 0.8;
  const double low = std::fabs(Results()[RESULT_SHEAR_STRESS_MIN]);
  const double high = std::fabs(Results()[RESULT_SHEAR_STRESS_MAX]);
  EXPECT_NEAR(std::fmax(low, high), web, EXACT);
  EXPECT_NEAR(std::fmin(low, high), 0.025, EXACT);
  // Neither the model arrays nor the values of the parts analysis.
  EXPECT_EQ(Current_Section_Model.arrays.line_count, 0);
  EXPECT_EQ(Current_Section_Model.cell_count, 0);
}

TEST_F(Thin_Line_Test, ChannelShearCentreAndWarping) {
  Build_Channel();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  const double b = 12.0, h = 30.0, t_f = 1.2, t_w = 1.0;
  const double y_s = 2.0 * b * t_f * (b / 2.0) / (h * t_w + 2.0 * b * t_f);
  const double i_z = h * t_w * y_s * y_s + 2.0 * (t_f * b * b * b / 12.0 + t_f * b * (b / 2.0 - y_s) * (b / 2.0 - y_s));
  Expect_Slots({
      {RESULT_A, 58.8, EXACT},
      {RESULT_Y_S, y_s, EXACT},
      {RESULT_I_Y, 8730.0, EXACT},
      {RESULT_I_Z, i_z, EXACT},
      {RESULT_I_T, (2.0 * b * t_f * t_f * t_f + h * t_w * t_w * t_w) / 3.0, EXACT},
      {RESULT_Y_M, -3.0 * b * b * t_f / (6.0 * b * t_f + h * t_w), EXACT},
      {RESULT_Z_M, 0.0, EXACT},
      {RESULT_I_OMEGA,
       (t_f * b * b * b * h * h / 12.0) * (3.0 * b * t_f + 2.0 * h * t_w) / (6.0 * b * t_f + h * t_w), EXACT},
  });
  EXPECT_NEAR(Results()[RESULT_Y_S], 2.93878, 1e-5);
  EXPECT_NEAR(Results()[RESULT_I_Z], 874.580, 1e-3);
}

TEST_F(Thin_Line_Test, BoxTorsionByBredtAndWarping) {
  Build_Box();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  const double b = 30.0, h = 20.0, t_f = 1.2, t_w = 0.6;
  const double a_m = b * h, circuit = 2.0 * b / t_f + 2.0 * h / t_w;
  const double omega_c = (b * h / 4.0) * (h / t_w - b / t_f) / (h / t_w + b / t_f);
  Expect_Slots({
      {RESULT_I_T, 4.0 * a_m * a_m / circuit + (2.0 * b * t_f * t_f * t_f + 2.0 * h * t_w * t_w * t_w) / 3.0, EXACT},
      {RESULT_Y_M, 0.0, EXACT},
      {RESULT_Z_M, 0.0, EXACT},
      {RESULT_I_OMEGA, (2.0 / 3.0) * omega_c * omega_c * (b * t_f + h * t_w), EXACT},
      // By hand from the polynomial flows of V_y, zero at the webs'
      // mid-heights: webs q = 9 s/I_z, flanges (90 + 18 u - 0.6 u²)/I_z.
      {RESULT_KAPPA_Y, 209.0 / 135.0, SIMPSON_LONG_PANELS},
  });
  EXPECT_NEAR(Results()[RESULT_I_T], 12380.297, 1e-3);
  EXPECT_NEAR(Results()[RESULT_I_OMEGA], 14693.88, 1e-2);
  // The closed cell takes the shear flow of V_z through both webs alike:
  // web flows of equal size and sign (seen from bottom to top).
  const double* web_2 = Find_Line(2)->shear_table[SHEAR_TABLE_Q_Z];
  const double* web_4 = Find_Line(4)->shear_table[SHEAR_TABLE_Q_Z];
  EXPECT_NEAR(web_2[5], -web_4[5], EXACT);
  // Bredt: ∮q/t ds = 0 for the flows, so the flange flow vanishes at mid-width.
  EXPECT_NEAR(Find_Line(1)->shear_table[SHEAR_TABLE_Q_Z][5], 0.0, EXACT);
}

TEST_F(Thin_Line_Test, TwoCellBoxMiddleWebCarriesNoTorsion) {
  Build_Two_Cell_Box();
  ASSERT_EQ(Analyse_Section_Model(), 0);
  // By symmetry the middle web carries no torsion flow: the outer circuit
  // alone, 4 A_m²/∮ds/t, plus Σ t³ l/3.
  Expect_Close(Results()[RESULT_I_T], 4.0 * 1200.0 * 1200.0 / 140.0 + 170.0 / 3.0, EXACT);
  EXPECT_NEAR(Find_Line(7)->q_t, 0.0, EXACT);
  EXPECT_NEAR(std::fabs(Find_Line(1)->q_t), 2.0 * 1200.0 / 140.0 / Results()[RESULT_I_T], EXACT);
}

// The parts analysis (option 4096, no fillets) integrates the same thin
// lines for torsion, shear and warping: the same values.
TEST_F(Thin_Line_Test, PartsAnalysisGivesTheSameThinLineValues) {
  struct Row {
    const char* source;
    void (*build)();
  } rows[] = {{"I-section", Build_Thin_I_Section}, {"channel", Build_Channel}, {"box", Build_Box},
              {"two-cell box", Build_Two_Cell_Box}, {"box with a lip", Build_Box_With_Lip},
              {"unequal two-cell box", Build_Unequal_Two_Cell_Box}};
  const int slots[] = {RESULT_I_T, RESULT_Y_M, RESULT_Z_M, RESULT_I_OMEGA, RESULT_KAPPA_Y, RESULT_KAPPA_Z};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    row.build();
    ASSERT_EQ(Analyse_Section_Model(), 0);
    double thin[SECTION_RESULT_COUNT];
    std::copy(Results(), Results() + SECTION_RESULT_COUNT, thin);
    row.build();
    Current_Section_Model.options = SECTION_OPTION_PARTS_ANALYSIS;
    ASSERT_EQ(Analyse_Section_Model(), 0);
    for (int slot : slots) {
      SCOPED_TRACE(slot);
      const double tolerance = slot == RESULT_KAPPA_Y || slot == RESULT_KAPPA_Z ? SIMPSON_LONG_PANELS : 1e-7;
      Expect_Close(Results()[slot], thin[slot], tolerance);
    }
  }
}

TEST_F(Thin_Line_Test, SeparatePlatesAreRefusedUntilAReset) {
  section_test::Build_Two_Plates();
  EXPECT_EQ(Analyse_Section_Model(), SECTION_STATUS_NOT_CONNECTED);
  EXPECT_EQ(Results()[RESULT_A], 0.0);
  EXPECT_EQ(Analyse_Section_Model(), SECTION_STATUS_NOT_CONNECTED);
  Init_Section_Model();
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_VALID);
}

TEST_F(Thin_Line_Test, SinglePlateAndArcByItsChord) {
  // A plate t 0.5 of length 10 at 30 degrees: A = t l, I_T = t³ l/3, the
  // shear centre on its centre line; the plate has no second moment across
  // it (status 5, set but not returned).
  struct Row {
    const char* source;
    double rise;
  } rows[] = {{"straight", 0.0}, {"arc of rise 2", 2.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    Add_Model_Node(1, 1.0, 2.0);
    Add_Model_Node(2, 1.0 + 10.0 * c, 2.0 + 10.0 * s);
    section_test::Add_Line(1, 1, 2, 0.5, 0.5, row.rise);
    ASSERT_EQ(Analyse_Section_Model(), 0);
    Expect_Close(Results()[RESULT_A], 5.0, EXACT);
    Expect_Close(Results()[RESULT_I_T], 0.125 * 10.0 / 3.0, EXACT);
    const double y_m = Results()[RESULT_Y_M] - 1.0, z_m = Results()[RESULT_Z_M] - 2.0;
    EXPECT_NEAR(z_m * c - y_m * s, 0.0, EXACT);  // distance from the centre line
    EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_PRINCIPAL_ZERO);
  }
}

TEST_F(Thin_Line_Test, GivenTorsionConstantAndTinyCentroid) {
  const double computed = i_section_slots[3].value;
  struct Row {
    const char* source;
    double given, expected;
  } rows[] = {{"given 0: the computed one", 0.0, computed}, {"given 99: kept", 99.0, 99.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Build_Thin_I_Section();
    Current_Section_Model.options = SECTION_OPTION_GIVEN_TORSION;
    Current_Section_Model.results.value[RESULT_I_T] = row.given;
    ASSERT_EQ(Analyse_Section_Model(), 0);
    Expect_Close(Results()[RESULT_I_T], row.expected, EXACT);
  }

  // The I-section moved by 1e-11 along y: the centroid y is stored as 0
  // together with its first moment.
  Build_Thin_I_Section();
  const double move[3] = {1e-11, 0.0, 0.0};
  Transform_Section_Model(move);
  ASSERT_EQ(Analyse_Section_Model(), 0);
  EXPECT_EQ(Results()[RESULT_Y_S], 0.0);
  EXPECT_EQ(Results()[RESULT_S_Y], 0.0);
}

TEST_F(Thin_Line_Test, CellTablesFullStopTheAnalysis) {
  // 52 lines between two nodes: the first node gets more than the spanning
  // tree's 50 children: no cell list, status 7.
  Init_Section_Model();
  Add_Model_Node(1, 0, 0);
  Add_Model_Node(2, 10, 0);
  for (int k = 0; k < 52; ++k) section_test::Add_Line(k + 1, 1, 2, 0.5, 0.5, 0.1 * (k + 1));
  const std::string output =
      section_test::Standard_Output_Of([] { EXPECT_EQ(Analyse_Section_Model(), SECTION_STATUS_TOPOLOGY_LIMIT); });
  EXPECT_EQ(output, "Find_Closed_Cells: Knoten 1 hat mehr als 50 Nachfolger\n");
  EXPECT_EQ(Current_Section_Model.status, SECTION_STATUS_TOPOLOGY_LIMIT);
  EXPECT_EQ(Current_Section_Model.cell_count, 0);
  EXPECT_EQ(Results()[RESULT_A], 0.0);
}

TEST_F(Thin_Line_Test, WalkStartsAtFreeEndsAndCutsCellsAtTheirFirstNode) {
  Build_Box();
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 1);
  Closed_Cell& cell = Current_Section_Model.cells[0];
  for (Model_Node* node = Current_Section_Model.first_node; node; node = node->next) node->mark = node->line_count;
  cell.remaining = 4;
  Model_Line* line = nullptr;
  Model_Node* start = Next_Walk_Start(&line);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start, cell.steps[0].entry_node);
  EXPECT_EQ(line, cell.steps[3].line);  // the line back to the first node
  EXPECT_EQ(cell.remaining, 3);

  // A node with one line left comes first.
  cell.steps[2].exit_node->mark = 1;
  EXPECT_EQ(Next_Walk_Start(&line), cell.steps[2].exit_node);
  EXPECT_EQ(line, nullptr);

  // The whole cell, with the direction of travel, and no shared lines with
  // itself beyond its own.
  Select_Cell_Walk(0, -1);
  double sign = 0.0;
  int lines = 0;
  while (Model_Line* next = Next_Cell_Line(&sign)) {
    EXPECT_EQ(sign, cell.steps[static_cast<std::size_t>(lines)].entry_node == next->start_node ? 1.0 : -1.0);
    ++lines;
  }
  EXPECT_EQ(lines, 4);
  Select_Cell_Walk(1, -1);
  EXPECT_EQ(Next_Cell_Line(&sign), nullptr);
}

TEST_F(Thin_Line_Test, TwoCellsShareTheMiddleWebInOppositeDirections) {
  Build_Two_Cell_Box();
  Find_Closed_Cells();
  ASSERT_EQ(Current_Section_Model.cell_count, 2);
  Select_Cell_Walk(0, 1);
  double sign = 0.0;
  EXPECT_EQ(Next_Cell_Line(&sign), Find_Line(7));
  EXPECT_EQ(sign, -1.0);
  EXPECT_EQ(Next_Cell_Line(&sign), nullptr);
}

}  // namespace
