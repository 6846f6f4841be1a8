#include "section_analysis/part_warping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section_analysis/part_shear_flows.h"
#include "section_analysis/part_walker.h"
#include "section_sums_fixtures.h"
#include "section_test_models.h"

namespace {

using section_test::Expect_Close;
using section_test::Build_Model;
using section_test::Build_Result_Buffer;
using section_test::Find_Line;
using section_test::Standard_Output_Of;

// Closed forms evaluated in double precision.
constexpr double EXACT = 1e-9;
// Dense quadrature of 200000 panels: error about h² of the range, far
// below 1e-8 relative.
constexpr double DENSE = 1e-8;


constexpr uint32_t START = WALK_CHAIN_START;
constexpr uint32_t FORWARD = WALK_FORWARD;
constexpr uint32_t END = WALK_CHAIN_END;

class Part_Warping_Test : public section_test::Parts_Analysis_Test {
 protected:
  Part_Result& root() { return Current_Section_Model.result_buffer.root; }
  Part_Result& part(int i) { return *Part_Result_Of(root().items[static_cast<std::size_t>(i)]); }
  const Shear_Centre_Record& centre() { return Current_Section_Model.shear_centre; }
  // The parts analysis, with its standard output.
  std::string Run_Analysis() {
    return Standard_Output_Of([] { EXPECT_EQ(Analyse_Section_Model(), 0); });
  }
};

void Build_Channel() {
  Build_Model({{1, 10, -15}, {2, 0, -15}, {3, 0, 15}, {4, 10, 15}}, {{1, 1, 2, 1.0}, {2, 2, 3, 0.6}, {3, 3, 4, 1.0}});
}

void Build_Box(double b, double h, double t_f, double t_w) {
  Build_Model({{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}}, {{1, 1, 2, t_f}, {2, 2, 3, t_w}, {3, 3, 4, t_f}, {4, 4, 1, t_w}});
}

// ---------------------------------------------------------------------------
// Walks

TEST_F(Part_Warping_Test, WalkerRunsItsCallbacksInOrderAndStopsAtZero) {
  section_test::Build_Two_Plates();
  EXPECT_EQ(Run_Analysis(), "");
  std::string log;
  int stop_at_item = 0, part_end_result = 1;
  Part_Walker walker;
  walker.whole_model = [&](Part_Result&) { log += "whole "; return 1; };
  walker.part_begin = [&](Part_Result& p) { log += "begin" + std::to_string(p.items.size()) + " "; return 1; };
  walker.item = [&](Model_Line* line, int32_t kind) {
    log += "item" + std::to_string(line->id) + "/" + std::to_string(kind) + " ";
    return line->id == stop_at_item ? 0 : 1;
  };
  walker.element = [&](Walk_Element& element) { log += "element" + std::to_string(element.line->id) + " "; return 1; };
  walker.part_end = [&](Part_Result&) { log += "end "; return part_end_result; };
  walker.final = [&](Part_Result&) { log += "final"; return 7; };

  EXPECT_EQ(Walk_All_Parts(walker), 7);
  EXPECT_EQ(log, "whole begin1 item1/1 element1 end begin1 item2/1 element2 end final");

  log.clear();
  stop_at_item = 2;
  EXPECT_EQ(Walk_All_Parts(walker), 0);
  EXPECT_EQ(log, "whole begin1 item1/1 element1 end begin1 item2/1 ");

  log.clear();
  stop_at_item = 0;
  part_end_result = 0;
  EXPECT_EQ(Walk_Part(&part(0), walker), 0);
  EXPECT_EQ(log, "begin1 item1/1 element1 end ");

  // An empty walker passes over everything; no part, or no group, is 0.
  EXPECT_EQ(Walk_Part(&part(0), Part_Walker{}), 1);
  EXPECT_EQ(Walk_Part(nullptr, Part_Walker{}), 0);
  Part_Result& second = part(1);
  second.kind = RESULT_KIND_LINE;
  EXPECT_EQ(Walk_Part(&second, Part_Walker{}), 0);
  EXPECT_EQ(Walk_All_Parts(Part_Walker{}), 0);
  root().kind = 0;  // no first top record
  log.clear();
  EXPECT_EQ(Walk_All_Parts(walker), 0);
  EXPECT_EQ(log, "");
}

// ---------------------------------------------------------------------------
// Spread and cells

// Every line's ordinates agree with the ordinates of its nodes, which a
// spread gives them once more after the analysis.
void Expect_Ordinates_Meet_At_The_Nodes(Part_Result& part) {
  EXPECT_EQ(Standard_Output_Of([&part] { Calc_Part_Warping(&part); }), "");
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    SCOPED_TRACE(line->id);
    EXPECT_TRUE(line->start_node->flags & NODE_ORDINATE_KNOWN);
    EXPECT_TRUE(line->end_node->flags & NODE_ORDINATE_KNOWN);
    Expect_Close(line->result->omega_s, line->start_node->working[NODE_OMEGA], EXACT);
    Expect_Close(line->result->omega_e, line->end_node->working[NODE_OMEGA], EXACT);
  }
}

TEST_F(Part_Warping_Test, SpreadOfAnOpenPartKeepsEveryLinesIncrement) {
  section_test::Build_I_Section();
  EXPECT_EQ(Run_Analysis(), "");
  Expect_Ordinates_Meet_At_The_Nodes(part(0));
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    // y_a z_b - y_b z_a: the doubled area swept from the origin.
    const Line_Geometry& g = line->geometry;
    Expect_Close(line->result->omega_e - line->result->omega_s, g.y_a * g.z_b - g.y_b * g.z_a, EXACT);
  }
  EXPECT_EQ(part(0).cell_count, 0);  // no closed cell
}

TEST_F(Part_Warping_Test, LineTheSpreadCannotReachIsReported) {
  // Both plates in the walk of the first part: the second shares no node
  // with the first and keeps its own ordinates.
  section_test::Build_Two_Plates();
  Build_Result_Buffer({{{1, START | FORWARD | END}, {2, START | FORWARD | END}}});
  for (int id : {1, 2}) {
    Line_Result& result = *Find_Line(id)->result;
    result.omega_s = 0.0;
    result.omega_e = Line_Sectorial_Increment(Find_Line(id), 1.0);
  }
  const std::string output = Standard_Output_Of([&] { Calc_Part_Warping(&part(0)); });
  EXPECT_EQ(output, "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
  const Line_Result& unreached = *Find_Line(2)->result;
  EXPECT_EQ(unreached.omega_s, 0.0);
  Expect_Close(unreached.omega_e, Line_Sectorial_Increment(Find_Line(2), 1.0), EXACT);
}

TEST_F(Part_Warping_Test, CellCirculationClosesTheOrdinates) {
  // Box 20 x 30 (flanges 1.0, webs 0.8), running counter-clockwise: the
  // cell's circulation per unit rate of twist is x3 = 2 A/∮ds/t =
  // 1200/115 (Bredt), positive in the sense of the loop, and the cut line's
  // ordinates meet their nodes once the cell is corrected.  Twin cells 20 x
  // 30 of t 1 with a middle web: by symmetry the web carries nothing and each
  // cell x = 2 A/(its outer path) = 1200/70.
  // The torsion flow per unit torque is the circulation over the cells'
  // torsion constant I_T,cell.
  struct Row {
    const char* source;
    void (*build)();
    int cells;
    int outer_line;
    double circulation;
    int middle_line;
  } rows[] = {
      {"box", [] { Build_Box(20, 30, 1.0, 0.8); }, 1, 1, 1200.0 / 115.0, 0},
      {"two-cell box", section_test::Build_Two_Cell_Box, 2, 1, 1200.0 / 70.0, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    row.build();
    EXPECT_EQ(Run_Analysis(), "");
    EXPECT_EQ(part(0).cell_count, row.cells);
    Expect_Ordinates_Meet_At_The_Nodes(part(0));
    for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
      const Line_Result& r = *line->result;
      SCOPED_TRACE(line->id);
      Expect_Close(r.q_t_s, r.q_t_e / root().sums.it_cell, EXACT);
      // The ordinate at the end of the line is omega_e: ∫dl/t up to s = 1 is F.
      Expect_Close(Line_Warping_Ordinate(line, 1.0), r.omega_e, EXACT);
      const double expected = line->id == row.middle_line ? 0.0 : row.circulation;
      Expect_Close(std::fabs(r.q_t_e), expected, EXACT);
    }
    EXPECT_GT(Find_Line(row.outer_line)->result->q_t_e, 0.0);
  }
}

TEST_F(Part_Warping_Test, WarpingCellFlowOfOneRightHandSide) {
  // G3 = 1 on every line of the counter-clockwise box: the cell lies on the
  // left of every line (sigma = -1), so b = -4 and K = ∮ds/t = 115, x =
  // -4/115, applied with tau = +1 to both end values of q3.
  Build_Box(20, 30, 1.0, 0.8);
  EXPECT_EQ(Run_Analysis(), "");
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    Line_Result& result = *line->result;
    result.g3 = 1.0;
    result.q3[FLOW_START] = result.q3[FLOW_END] = 0.0;
  }
  Closed_Cell_Buffer& cells = Current_Section_Model.cell_buffer;
  ASSERT_EQ(Collect_Part_Cells(&part(0)), 1);
  std::fill(cells.system.begin(), cells.system.end(), 0.0);
  Part_Walker assemble;
  assemble.item = Add_Line_Warping_Cell_Term;
  Walk_Part(&part(0), assemble);
  Expect_Close(cells.matrix()[0], 115.0, EXACT);
  Solve_Cell_System_Single(cells.matrix(), cells.rhs(0), cells.count);
  Part_Walker apply;
  apply.item = Apply_Line_Warping_Cell_Flow;
  Walk_Part(&part(0), apply);
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    Expect_Close(line->result->q3[FLOW_START], -4.0 / 115.0, EXACT);
    Expect_Close(line->result->q3[FLOW_END], -4.0 / 115.0, EXACT);
  }
}

// ---------------------------------------------------------------------------
// Warping integrals of one line

TEST_F(Part_Warping_Test, WarpingIntegralsOfALineAgreeWithDenseQuadrature) {
  // One line alone: its ordinate is the sectorial coordinate about the
  // origin (here summed densely chord by chord), lowered by its mean; the
  // seven integrals of that ordinate times 1, y, z, omega, y², yz, z² over
  // the area, by a dense midpoint rule.  The closed forms serve a straight
  // line whose thickness changes by at most 1e-4 of its mean; on a line
  // centred on y = 0 with such a change their taper terms (the /12 terms in
  // Δt and the /80 terms) make most of ∫omega y² and ∫omega y z.  The Gauss
  // rule serves a tapered line and an arc.
  struct Row {
    const char* source;
    double y_a, z_a, y_b, z_b, t_a, t_b, rise;
  } rows[] = {
      {"straight, constant thickness", 2, 3, 12, -2, 1.2, 1.2, 0.0},
      {"straight, taper within the closed forms' bound", -5, 1, 5, 3, 1.0, 1.00015, 0.0},
      {"straight, tapered", 2, 3, 12, -2, 0.5, 2.0, 0.0},
      {"arc, tapered", 3, 1, -4, 6, 0.5, 2.5, -3.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Init_Section_Model();
    Add_Model_Node(1, row.y_a, row.z_a);
    Add_Model_Node(2, row.y_b, row.z_b);
    section_test::Add_Line(1, 1, 2, row.t_a, row.t_b, row.rise);
    EXPECT_EQ(Run_Analysis(), "");
    const Model_Line* line = Find_Line(1);
    const Line_Geometry& g = line->geometry;

    constexpr int PANELS = 200000;
    const double ds = 2.0 / PANELS;
    double y_0 = 0.0, z_0 = 0.0;
    Get_Line_Point(-1.0, 0.0, &g, &y_0, &z_0);
    double omega_0 = 0.0;
    std::vector<double> y(PANELS), z(PANELS), omega(PANELS), da(PANELS);
    double area = 0.0, omega_area = 0.0;
    for (int i = 0; i < PANELS; ++i) {
      double y_1 = 0.0, z_1 = 0.0;
      const double s_1 = -1.0 + (i + 1) * ds, s = -1.0 + (i + 0.5) * ds;
      Get_Line_Point(s_1, 0.0, &g, &y_1, &z_1);
      const double omega_1 = omega_0 + (y_0 * z_1 - y_1 * z_0);
      Get_Line_Point(s, 0.0, &g, &y[i], &z[i]);
      omega[i] = (omega_0 + omega_1) / 2.0;
      da[i] = (row.t_a + (row.t_b - row.t_a) * (s + 1.0) / 2.0) * std::hypot(y_1 - y_0, z_1 - z_0);
      area += da[i];
      omega_area += omega[i] * da[i];
      y_0 = y_1;
      z_0 = z_1;
      omega_0 = omega_1;
    }
    double expected[WARPING_INTEGRAL_COUNT] = {};
    for (int i = 0; i < PANELS; ++i) {
      const double w = omega[i] - omega_area / area;
      const double values[WARPING_INTEGRAL_COUNT] = {w, w * y[i], w * z[i], w * w, w * y[i] * y[i], w * y[i] * z[i],
                                                     w * z[i] * z[i]};
      for (int k = 0; k < WARPING_INTEGRAL_COUNT; ++k) expected[k] += values[k] * da[i];
    }
    const double* w = line->result->sums.warping;
    EXPECT_NEAR(w[WARPING_W], 0.0, DENSE * std::fabs(omega_area));
    for (int k = 1; k < WARPING_INTEGRAL_COUNT; ++k) {
      SCOPED_TRACE(k);
      Expect_Close(w[k], expected[k], DENSE);
    }
    // The part's and the section's sums are the line's; the pole is the
    // line's centroid.
    for (int k = 0; k < WARPING_INTEGRAL_COUNT; ++k) EXPECT_EQ(root().sums.warping[k], w[k]);
    Expect_Close(line->result->pole_y, root().sums.thin[MOMENT_Y] / root().sums.thin[MOMENT_A], EXACT);
  }
}

// ---------------------------------------------------------------------------
// Shear centre and warping constant

TEST_F(Part_Warping_Test, WeldedISection) {
  // Shear centre at the centroid; I_omega = I_z,flanges h²/4 = 8 100 000 cm⁶;
  // ordinates ∓450 = ∓(b/2)(h/2) at the flange tips (thin-walled theory).
  section_test::Build_I_Section();
  EXPECT_EQ(Run_Analysis(), "");
  Expect_Close(centre().y_m, 0.0, EXACT);
  Expect_Close(centre().z_m, 0.0, EXACT);
  Expect_Close(centre().i_omega, 8.1e6, EXACT);
  Expect_Close(centre().i_omega_c, 8.1e6, EXACT);
  Expect_Close(centre().s_1, 0.0, EXACT);
  Expect_Close(centre().s_2, 0.0, EXACT);
  Expect_Close(centre().r_omega, 0.0, EXACT);
  struct Tip {
    int line;
    double s, omega;
  } tips[] = {{1, -1, -450}, {2, 1, 450}, {3, -1, 450}, {4, 1, -450}};
  for (const Tip& tip : tips) {
    SCOPED_TRACE(tip.line);
    const Model_Line* line = Find_Line(tip.line);
    double y = 0.0, z = 0.0;
    Get_Line_Point(tip.s, 0.0, &line->geometry, &y, &z);
    const double omega_m = Line_Warping_Ordinate(line, tip.s) - centre().y_m * (z - line->result->pole_z) +
                           centre().z_m * (y - line->result->pole_y);
    Expect_Close(omega_m, tip.omega, EXACT);
  }
}

TEST_F(Part_Warping_Test, ChannelShearCentreBehindTheWeb) {
  // b = 10, h = 30, t_f = 1, t_w = 0.6: e = 3 b² t_f/(6 b t_f + h t_w) =
  // 3.84615 behind the web, I_omega = (t_f b³ h²/12)(3 b t_f + 2 h t_w)/
  // (6 b t_f + h t_w) = 63461.54 cm⁶ (thin-walled closed forms).
  Build_Channel();
  EXPECT_EQ(Run_Analysis(), "");
  const double e = 300.0 / 78.0;
  Expect_Close(centre().y_m, -e, EXACT);
  Expect_Close(centre().y_m, -3.84615, 2e-6);  // rounded as quoted
  Expect_Close(centre().z_m, 0.0, EXACT);
  Expect_Close(centre().i_omega, 75000.0 * 66.0 / 78.0, EXACT);
  Expect_Close(centre().i_omega, 63461.54, 1e-7);
}

TEST_F(Part_Warping_Test, ClosedBoxesAreBredtBatho) {
  // Box b x h with flanges t_f and webs t_w: shear centre at the centroid,
  // corner ordinates ±(bh/4)(h/t_w - b/t_f)/(h/t_w + b/t_f) and I_omega =
  // omega_0² Σ t l/3; a square tube with equal walls does not warp (I_omega
  // below the bound 1e-6 A I_T is 0).
  struct Row {
    const char* source;
    double b, h, t_f, t_w;
  } rows[] = {
      {"box 20 x 30, flanges 1.0, webs 0.8", 20, 30, 1.0, 0.8},
      {"square tube", 20, 20, 1.0, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Build_Box(row.b, row.h, row.t_f, row.t_w);
    EXPECT_EQ(Run_Analysis(), "");
    Expect_Close(centre().y_m, row.b / 2.0, EXACT);
    Expect_Close(centre().z_m, row.h / 2.0, EXACT);
    const double omega_0 = row.b * row.h / 4.0 * (row.h / row.t_w - row.b / row.t_f) / (row.h / row.t_w + row.b / row.t_f);
    const double i_omega = omega_0 * omega_0 * 2.0 * (row.b * row.t_f + row.h * row.t_w) / 3.0;
    if (i_omega == 0.0) {
      EXPECT_EQ(centre().i_omega, 0.0);
    } else {
      Expect_Close(centre().i_omega, i_omega, EXACT);
      Expect_Close(centre().i_omega, 61134.22, 1e-7);  // rounded as quoted
    }
    // The corner (0, 0) against the shear centre.
    const Model_Line* line = Find_Line(1);
    const double omega_m = Line_Warping_Ordinate(line, -1.0) - centre().y_m * (0.0 - line->result->pole_z) +
                           centre().z_m * (0.0 - line->result->pole_y);
    Expect_Close(std::fabs(omega_m), std::fabs(omega_0), EXACT);
  }
}

TEST_F(Part_Warping_Test, ShiftOfTheSectionSumsTakesEachPartsShare) {
  // Two flanges without a web, 2 cm thick at z = ±30: each part is a flat
  // plate (its own shear centre is its centroid) and the common shear centre
  // is their mean weighted by I_z,p, which is where the shear centre of the
  // I-section with these flanges lies: z_M = 30 - h I_2/(I_1 + I_2), and
  // I_omega = I_1 I_2 h²/(I_1 + I_2) (thin-walled monosymmetric I).  Equal
  // flanges give the centroid and I_z h²/4.  The section's sums change by
  // each part's share when a part's ordinates move.
  struct Row {
    const char* source;
    double b_top, b_bottom;
  } rows[] = {
      {"equal flanges 30", 30, 30},
      {"top flange 30, bottom flange 20", 30, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Build_Model({{1, -row.b_bottom / 2, -30}, {2, row.b_bottom / 2, -30}, {3, -row.b_top / 2, 30}, {4, row.b_top / 2, 30}},
                {{1, 1, 2, 2.0}, {2, 3, 4, 2.0}});
    EXPECT_EQ(Run_Analysis(), "");
    const double i_1 = 2.0 * std::pow(row.b_top, 3) / 12.0, i_2 = 2.0 * std::pow(row.b_bottom, 3) / 12.0;
    Expect_Close(centre().y_m, 0.0, EXACT);
    Expect_Close(centre().z_m, 30.0 - 60.0 * i_2 / (i_1 + i_2), EXACT);
    Expect_Close(centre().i_omega, i_1 * i_2 * 3600.0 / (i_1 + i_2), EXACT);
  }
}

TEST_F(Part_Warping_Test, FlatPlateHasItsShearCentreAtItsCentroid) {
  // Plate (0, 2)-(10, 2): one principal value 0, so the shear centre is the
  // centroid (5, 2) with h = 0, and the plate does not warp about it.
  Build_Model({{1, 0, 2}, {2, 10, 2}}, {{1, 1, 2, 1.0}});
  EXPECT_EQ(Run_Analysis(), "");
  Expect_Close(centre().y_m, 5.0, EXACT);
  Expect_Close(centre().z_m, 2.0, EXACT);
  EXPECT_EQ(centre().i_omega, 0.0);
  EXPECT_EQ(centre().i_omega_c, 0.0);

  Shear_Centre_Record record;
  record.y_m = 3.0;
  Calc_Shear_Centre(Result_Sums{}, &record);  // no area: zeros
  EXPECT_EQ(record.y_m, 0.0);
  Calc_Shear_Centre(Result_Sums{}, nullptr);
}

}  // namespace
