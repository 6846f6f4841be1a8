/*
 * Computes the shear flows of the section's parts in two passes over the result buffer of the
 * current section model. Each pass walks a part's elements to build static moments, handing the
 * running value from line to line through the nodes, and at the part's end scales them to flows,
 * corrects closed cells and integrates. One context serves a whole pass: its part values are
 * refilled for each part while its totals run on, so part sums are differences and section sums
 * the final totals. The second pass needs the ordinates and cell torsion sums that the first one
 * leaves in the line results.
 */
#include "section_analysis/part_shear_flows.h"

#include <algorithm>
#include <cmath>

#include "section_analysis/line_quadrature.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/part_warping.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"
#include "section_analysis/stress_points.h"
#include "section_analysis/zero_safe_division.h"
#include "shell/environment_services.h"

namespace {

// Principal moments of a part within this fraction of their sum give no
// unit flow in their direction.
constexpr double PART_PRINCIPAL_TOLERANCE = 1e-7;
// A warping constant below this times |A|³ is taken as 0 for the warping
// shear flow.
constexpr double WARPING_FLOW_BOUND = 1e-6;

// Parameters of the interior deviations (Flow_Point order 2 to 5).
constexpr double DEVIATION_POINTS[4] = {-0.6, -0.2, 0.2, 0.6};
// Parameters at which the extreme ordinates of a line are taken.
constexpr int EXTREME_POINT_COUNT = 12;

Line_Result* Result_Of(const Walk_Element& element) { return element.line ? element.line->result : nullptr; }

// Every walk value of the line result to 0; its kind, sums and links stay.
void Clear_Walk_Values(Line_Result& result) {
  // Assigning a fresh record clears ordinates, pole, flows and integrals together, and covers a
  // walk value added to the struct later. The head is copied over first because the kind and the
  // sums filled by the driver must outlive the clearing.
  Line_Result cleared;
  static_cast<Result_Record&>(cleared) = result;
  cleared.line = result.line;
  cleared.element = result.element;
  result = cleared;
}

// Every node: flags 0, ordinate and carried flows 0, mark = line count.
void Reset_Nodes() {
  // Flows are added to the nodes with +=, so values left from an earlier run would enter the new
  // static moments.
  for (Model_Node* node = Current_Section_Model.first_node; node; node = node->next) {
    node->flags = 0;
    std::fill(std::begin(node->working), std::end(node->working), 0.0);
    node->mark = node->line_count;
  }
}

// ∫f dl of count integrands along the line by the Gauss rule into out.
template <class Integrand>
void Integrate_Line(const Model_Line& line, int count, double* out, Integrand&& integrand) {
  // count is also handed to the integrand as its mode, so it must be a length the integrand knows
  // and no more than SHEAR_INTEGRAND_FULL, the size of values.
  std::fill(out, out + count, 0.0);
  double values[SHEAR_INTEGRAND_FULL];
  For_Each_Gauss_Line_Point(Line_Panel_Count(line.geometry), [&](double s, double weight) {
    integrand(values, count, &line, s);
    for (int k = 0; k < count; ++k) out[k] += weight * values[k];
  });
}

// The end values of a line's flow from the flow carried to its entry node,
// and the flow carried on to its far node; the rise along the line (start
// -> end) is its own static moment.  carried is the node working index.
void Carry_Flow(Model_Line& line, uint32_t flags, int carried, double rise, double* values) {
  // With 2 carried in and a rise of 3, a forward line stores 2 and 5 and hands 5 to its end node.
  // Walked backward, it stores -5 at the start and -2 at the end and hands 5 to its start node;
  // end minus start is the rise both times. A cut line enters with 0 but still passes on its own
  // rise. Arrivals add up at a node, so the lines feeding it must be walked before the one that
  // leaves it.
  Model_Node* start = line.start_node;
  Model_Node* end = line.end_node;
  if (!start || !end) return;
  const bool cut = (flags & WALK_CELL_CUT) != 0;
  if (!(flags & WALK_BACKWARD)) {
    const double in = cut ? 0.0 : start->working[carried];
    values[FLOW_START] = in;
    values[FLOW_END] = in + rise;
    end->working[carried] += in + rise;
  } else {
    const double in = cut ? 0.0 : end->working[carried];
    values[FLOW_START] = -(rise + in);
    values[FLOW_END] = -in;
    start->working[carried] += rise + in;
  }
  start->flags |= NODE_TOUCHED;
  end->flags |= NODE_TOUCHED;
}

// The unit tangent of the line at s (start -> end), zero for no tangent.
void Unit_Tangent(const Model_Line& line, double s, double* t_y, double* t_z) {
  Get_Line_Tangent(s, 0.0, &line.geometry, t_y, t_z);
  const double length = std::hypot(*t_y, *t_z);
  if (length > 0.0) {
    *t_y /= length;
    *t_z /= length;
  } else {
    *t_y = *t_z = 0.0;
  }
}

// Solves the cell system of the part and applies it, with three right-hand
// sides (the unit flows and the torsion circulation) or one (the warping
// flow).  The cells must have been collected.
void Correct_Cells(Part_Result& part, bool three) {
  Closed_Cell_Buffer& cells = Current_Section_Model.cell_buffer;
  // The system belongs to the model and is reused from part to part, so old coefficients are wiped
  // before the lines contribute theirs. If the assembling walk stops early, the flows stay without
  // a cell correction.
  std::fill(cells.system.begin(), cells.system.end(), 0.0);
  Part_Walker assemble;
  assemble.item = three ? Add_Line_Cell_Terms : Add_Line_Warping_Cell_Term;
  if (!Walk_Part(&part, assemble)) return;
  if (three) {
    Solve_Cell_System(cells.matrix(), cells.rhs(0), cells.rhs(1), cells.rhs(2), cells.count, 3);
  } else {
    Solve_Cell_System_Single(cells.matrix(), cells.rhs(0), cells.count);
  }
  // Applying takes a second walk because the circulations are known only after the whole system
  // has been assembled and solved.
  Part_Walker apply;
  apply.item = three ? Apply_Line_Cell_Flows : Apply_Line_Warping_Cell_Flow;
  Walk_Part(&part, apply);
}

}  // namespace

int Collect_Part_Cells(Part_Result* part) {
  Closed_Cell_Buffer& cells = Current_Section_Model.cell_buffer;
  // The count is reset before the checks, so a null or empty part does not inherit the previous
  // part's cells. The model has one cell buffer, so the cells must be used before the next call
  // replaces them.
  cells.count = 0;
  if (!part || part->kind != RESULT_KIND_GROUP || part->items.empty()) return 0;
  Cell_Walker collect;
  collect.end = [](const Model_Line* first_line, uint32_t side_flags) { return Append_Cell_Pair(first_line, side_flags); };
  // Only the cell buffer's growth can fail here.
  if (!Walk_Part_Cells(part, collect)) Abort_Out_Of_Memory();
  return cells.count;
}

// ---------------------------------------------------------------------------
// First pass

void Line_Shear_Integrand(double* out, int mode, const Model_Line* line, double s) {
  if (!out || !line) return;
  double shear[SHEAR_COEFFICIENT_COUNT];
  Calc_Shear_Coefficients(line, 0, shear, s, 0.0, 0);
  const double length = line->geometry.length;
  const double q_1 = shear[SHEAR_Q1], q_2 = shear[SHEAR_Q2], q_t = shear[SHEAR_Q_T];
  const double per_t = shear[SHEAR_T_INVERSE];
  out[0] = length * q_1 * per_t;
  out[1] = length * q_2 * per_t;
  out[2] = length * per_t;
  if (mode < SHEAR_INTEGRAND_FULL) return;
  double t_y = 0.0, t_z = 0.0, y = 0.0, z = 0.0;
  Unit_Tangent(*line, s, &t_y, &t_z);
  Get_Line_Point(s, 0.0, &line->geometry, &y, &z);
  out[3] = length * t_y * q_1;
  out[4] = length * t_y * q_2;
  out[5] = length * t_z * q_1;
  out[6] = length * t_z * q_2;
  out[7] = length * (y * t_z - z * t_y) * q_t;
  // Both squares come before the mixed product, unlike the order k11, k12, k22 of the sums;
  // callers pick the values by index.
  out[8] = length * q_1 * q_1 * per_t;
  out[9] = length * q_2 * q_2 * per_t;
  out[10] = length * q_1 * q_2 * per_t;
}

int Begin_Shear_Part(Part_Result* part, Unit_Shear_Context& context) {
  if (!part) return 1;
  Thin_Line_Values thin;
  Calc_Sums_Line_Values(part->sums, &thin);
  context.y_c = thin.value[VALUE_Y_S];
  context.z_c = thin.value[VALUE_Z_S];
  context.phi = thin.value[VALUE_THETA];
  context.i_1 = thin.value[VALUE_I_U];
  context.i_2 = thin.value[VALUE_I_V];

  const double* s = part->sums.outline.sum;
  const double y_s = context.section.value[VALUE_Y_S], z_s = context.section.value[VALUE_Z_S];
  const double area = s[MOMENT_A];
  // Moves the second moments from the model axes to the section's centroid by expanding ∫(z -
  // z_s)² dA. For unit areas at z = 1 and z = 3 with z_s = 3: 2·9 + 10 - 2·3·4 = 4, which is (1 -
  // 3)² + (3 - 3)².
  context.p_y = area * z_s * z_s + s[MOMENT_ZZ] - 2.0 * z_s * s[MOMENT_Z];
  context.p_z = area * y_s * y_s + s[MOMENT_YY] - 2.0 * y_s * s[MOMENT_Y];
  context.p_yz = area * y_s * z_s + s[MOMENT_YZ] - (y_s * s[MOMENT_Z] + z_s * s[MOMENT_Y]);
  return 1;
}

int Add_Line_Static_Moments(Walk_Element& element, Unit_Shear_Context& context) {
  Line_Result* r = Result_Of(element);
  if (!r) return 1;
  Model_Line& line = *element.line;
  // This must precede every store below. It also leaves the cell torsion flows at 0, so the first
  // warping spread of the part starts without circulations.
  Clear_Walk_Values(*r);

  const double c = std::cos(context.phi), sn = std::sin(context.phi);
  const double* thin = r->sums.thin;
  const double s_y = thin[MOMENT_Y] - context.y_c * thin[MOMENT_A];
  const double s_z = thin[MOMENT_Z] - context.z_c * thin[MOMENT_A];
  // Rotates the line's static moments into the part's principal axes. With phi = 0, g is the
  // moment of the y distances and h that of the z distances.
  const double g = s_y * c + s_z * sn;
  const double h = s_z * c - s_y * sn;

  r->omega_s = 0.0;
  r->omega_e = Line_Sectorial_Increment(&line, 1.0);

  for (int i = 0; i < 4; ++i) {
    const double sigma = DEVIATION_POINTS[i];
    double a = 0.0, y = 0.0, z = 0.0;
    Calc_Line_Integrals(&line, sigma, &a, &y, &z);
    const double share = (1.0 + sigma) / 2.0;
    // The deviation is the moment up to sigma minus the linear share of the whole, so it vanishes
    // at both ends and does not depend on the carried flow. For unit thickness from y = 0 to 10
    // with y_c = 0, the whole moment is 50; at sigma = -0.6 the partial moment is 2 and the share
    // 0.2·50 = 10, giving -8.
    const double v = y - context.y_c * a - share * s_y;
    const double w = z - context.z_c * a - share * s_z;
    r->q1[FLOW_DEVIATION_M06 + i] = v * c + w * sn;
    r->q2[FLOW_DEVIATION_M06 + i] = w * c - v * sn;
  }
  Carry_Flow(line, element.flags, NODE_CARRIED_Q1, g, r->q1);
  Carry_Flow(line, element.flags, NODE_CARRIED_Q2, h, r->q2);
  return 1;
}

int End_Shear_Part(Part_Result* part, Unit_Shear_Context& context) { return Finish_Shear_Part(part, context); }

int Finish_Shear_Part(Part_Result* part, Unit_Shear_Context& context) {
  if (!part || part->elements.empty()) return 1;
  // The context totals already hold the earlier parts; this copy lets the part's own sums be taken
  // as differences at the end.
  const Unit_Shear_Context kept = context;

  // 2: the factors that turn the static moments about the part's principal
  // axes into the flows of unit shear forces along y and z.
  const double* v = context.section.value;
  double i_y = v[VALUE_I_Y], i_z = v[VALUE_I_Z], i_yz = v[VALUE_I_YZ], d = 0.0;
  Regularize_Second_Moments(&i_y, &i_z, &i_yz, &d);
  const double a = (i_y * context.p_z - i_yz * context.p_yz) * d;
  const double b = (i_z * context.p_yz - i_yz * context.p_z) * d;
  const double c = (i_y * context.p_yz - i_yz * context.p_y) * d;
  const double e = (i_z * context.p_y - i_yz * context.p_yz) * d;
  const double cos_phi = std::cos(context.phi), sin_phi = std::sin(context.phi);
  // The bound scales with the part: i_1 = 1000 and i_2 = 0 give 1e-4, so the factors with i_2 stay
  // 0. The comparisons are strict, so a part with both moments 0 is never divided by 0.
  const double tolerance = (std::fabs(context.i_1) + std::fabs(context.i_2)) * PART_PRINCIPAL_TOLERANCE;
  double t11 = 0.0, t21 = 0.0, t12 = 0.0, t22 = 0.0;
  // The first set of moments is divided by i_2 and the second by i_1. With phi = 0 the first set
  // comes from distances along y, and their squares make up the second moment about the other
  // axis.
  if (std::fabs(context.i_2) > tolerance) {
    t11 = -(cos_phi * a + sin_phi * c) / context.i_2;
    t21 = -(cos_phi * b + sin_phi * e) / context.i_2;
  }
  if (std::fabs(context.i_1) > tolerance) {
    t12 = -(cos_phi * c - sin_phi * a) / context.i_1;
    t22 = -(cos_phi * e - sin_phi * b) / context.i_1;
  }

  // 3
  for (Walk_Element& element : part->elements) {
    Line_Result* r = Result_Of(element);
    if (!r) continue;
    for (int k = 0; k < FLOW_POINT_COUNT; ++k) {
      // Both old values are read before either is overwritten, since each new flow mixes the two.
      // The mapping is linear, so end values and deviations transform alike.
      const double q_1 = r->q1[k], q_2 = r->q2[k];
      r->q1[k] = t11 * q_1 + t12 * q_2;
      r->q2[k] = t21 * q_1 + t22 * q_2;
    }
    double integrals[SHEAR_INTEGRAND_SHORT];
    // These integrals use the flows just scaled and have to be in place before the cell system is
    // assembled; step 7 takes them again from the corrected flows.
    Integrate_Line(*element.line, SHEAR_INTEGRAND_SHORT, integrals, Line_Shear_Integrand);
    r->g1 = integrals[0];
    r->g2 = integrals[1];
    r->f = integrals[2];
  }

  // 4 to 6: warping spread, closed cells.
  Calc_Part_Warping(part);
  // For an open part the spread above is already final. With cells it is repeated after the
  // correction, because the ordinates depend on the circulations that the correction provides.
  part->cell_count = Collect_Part_Cells(part);
  if (part->cell_count > 0) {
    Correct_Cells(*part, true);
    Calc_Part_Warping(part);
  }
  context.cell_total += part->cell_count;

  // 7
  for (Walk_Element& element : part->elements) {
    Line_Result* r = Result_Of(element);
    if (!r) continue;
    double integrals[SHEAR_INTEGRAND_FULL];
    Integrate_Line(*element.line, SHEAR_INTEGRAND_FULL, integrals, Line_Shear_Integrand);
    r->g1 = integrals[0];
    r->g2 = integrals[1];
    r->f = integrals[2];
    Result_Sums& sums = r->sums;
    sums.v1y = integrals[3];
    sums.v2y = integrals[4];
    sums.v1z = integrals[5];
    sums.v2z = integrals[6];
    sums.it_cell = integrals[7];
    sums.k11 = integrals[8] * sums.thin[MOMENT_A];
    sums.k22 = integrals[9] * sums.thin[MOMENT_A];
    sums.k12 = integrals[10] * sums.thin[MOMENT_A];
    context.v1y += integrals[3];
    context.v2y += integrals[4];
    context.v1z += integrals[5];
    context.v2z += integrals[6];
    context.it_cell += integrals[7];
    context.q11 += integrals[8];
    context.q22 += integrals[9];
    context.q12 += integrals[10];
  }

  // 8
  Result_Sums& sums = part->sums;
  const double area = sums.thin[MOMENT_A];
  sums.v1y = context.v1y - kept.v1y;
  sums.v2y = context.v2y - kept.v2y;
  sums.v1z = context.v1z - kept.v1z;
  sums.v2z = context.v2z - kept.v2z;
  sums.it_cell = context.it_cell - kept.it_cell;
  // Each level multiplies by its own area, so the part value is not the sum of its line values.
  // Two lines with area 2 and ∫q1²/t = 3 hold 6 each, while the part holds (3 + 3)·4 = 24.
  sums.k11 = (context.q11 - kept.q11) * area;
  sums.k12 = (context.q12 - kept.q12) * area;
  sums.k22 = (context.q22 - kept.q22) * area;
  return 1;
}

int Scale_Line_Torsion_Flow(Walk_Element& element, double factor) {
  if (Line_Result* r = Result_Of(element)) r->q_t_s *= factor;
  return 1;
}

int Calc_Unit_Shear_Flows() {
  Part_Result& top = Current_Section_Model.result_buffer.root;
  if (top.kind == RESULT_KIND_GROUP) {
    // The three callbacks share this context by reference: part_begin sets centroid, angle and
    // moments, the elements use them, and part_end scales once the last element has been added.
    Unit_Shear_Context context;
    Calc_Sums_Section_Values(nullptr, top.sums, &context.section);
    Reset_Nodes();
    Part_Walker walker;
    walker.part_begin = [&context](Part_Result& part) { return Begin_Shear_Part(&part, context); };
    walker.element = [&context](Walk_Element& element) { return Add_Line_Static_Moments(element, context); };
    walker.part_end = [&context](Part_Result& part) { return End_Shear_Part(&part, context); };
    for (Result_Record* item : top.items) {
      if (!Walk_Part(Part_Result_Of(item), walker)) break;
    }

    Result_Sums& sums = top.sums;
    const double area = sums.thin[MOMENT_A];
    sums.v1y = context.v1y;
    sums.v2y = context.v2y;
    sums.v1z = context.v1z;
    sums.v2z = context.v2z;
    sums.it_cell = context.it_cell;
    sums.k11 = context.q11 * area;
    sums.k12 = context.q12 * area;
    sums.k22 = context.q22 * area;
    top.cell_count = context.cell_total;

    // q_T,s per unit torque; q_T,e keeps the circulation per unit rate of
    // twist for the warping.
    const double factor = Reciprocal_Or_Zero(sums.it_cell);
    Part_Walker scale;
    scale.element = [factor](Walk_Element& element) { return Scale_Line_Torsion_Flow(element, factor); };
    Walk_All_Parts(scale);
  }
  Calc_Warping_Integrals();
  return 1;
}

// ---------------------------------------------------------------------------
// Second pass

double Line_Warping_Moment(const Model_Line* line, double scale, double y_m, double z_m) {
  if (!line || !line->result) return 0.0;
  const Line_Geometry& g = line->geometry;
  const Line_Result& r = *line->result;
  return Gauss_Line_Mean(Line_Panel_Count(g), [&](double sigma) {
    // Maps the Gauss range onto the first stretch of the line: scale 0.2 turns -1..1 into s =
    // -1..-0.6, a fifth of the length. That is why scale appears again as a factor in the
    // integrand. Scale 1 covers the whole line.
    const double s = (sigma + 1.0) * scale - 1.0;
    double y = 0.0, z = 0.0;
    Get_Line_Point(s, 0.0, &g, &y, &z);
    // The stored ordinate refers to the line's own pole; the two added terms move it to the pole
    // (y_m, z_m) and vanish when the poles coincide.
    const double omega = Line_Warping_Ordinate(line, s) - y_m * (z - r.pole_z) + z_m * (y - r.pole_y);
    return 2.0 * (g.h_m + g.h_d * s) * g.length * scale * omega;
  });
}

void Line_Warping_Shear_Integrand(double* out, int mode, const Model_Line* line, double s) {
  if (!out || !line) return;
  double warping[SHEAR_COEFFICIENT_COUNT];
  Calc_Warping_Coefficients(line, REFERENCE_SHEAR_CENTRE, warping, s, 0.0, 0.0, 0);
  const double length = line->geometry.length;
  const double q_3 = warping[WARPING_FLOW], per_t = warping[WARPING_T_INVERSE];
  out[0] = length * q_3 * per_t;
  if (mode < WARPING_INTEGRAND_FULL) return;
  double t_y = 0.0, t_z = 0.0;
  Unit_Tangent(*line, s, &t_y, &t_z);
  out[1] = length * t_y * q_3;
  out[2] = length * t_z * q_3;
  out[3] = length * q_3 * q_3 * per_t;
}

int Begin_Warping_Shear(Part_Result* top, Warping_Shear_Context& context) {
  if (!top) return 1;
  context.top = top;
  context.section_has_extremes = false;
  Calc_Shear_Centre(top->sums, &context.centre);
  const double area = std::fabs(top->sums.thin[MOMENT_A]);
  // Both sides are in cm⁶, so the test does not depend on the section's size: an area of 10 gives
  // a bound of 0.001. The zero set here makes the scaling factor of every part 0 instead of a huge
  // number. Only the context's copy is changed.
  if (std::fabs(context.centre.i_omega) < WARPING_FLOW_BOUND * area * area * area) context.centre.i_omega = 0.0;
  Reset_Nodes();
  return 1;
}

int Begin_Warping_Shear_Part(Part_Result* part, Warping_Shear_Context& context) {
  if (!part) return 1;
  context.part_min = context.part_max = 0.0;
  context.part_has_extremes = false;
  return 1;
}

int Add_Line_Warping_Moments(Walk_Element& element, Warping_Shear_Context& context) {
  Line_Result* r = Result_Of(element);
  if (!r) return 1;
  Model_Line& line = *element.line;
  const double y_m = context.centre.y_m, z_m = context.centre.z_m;

  const double whole = Line_Warping_Moment(&line, 1.0, y_m, z_m);
  for (int i = 0; i < 4; ++i) {
    const double share = (1.0 + DEVIATION_POINTS[i]) / 2.0;
    r->q3[FLOW_DEVIATION_M06 + i] = Line_Warping_Moment(&line, share, y_m, z_m) - share * whole;
  }
  Carry_Flow(line, element.flags, NODE_CARRIED_Q3, whole, r->q3);

  // Extreme ordinates about the shear centre.
  double low = 0.0, high = 0.0;
  for (int i = 0; i < EXTREME_POINT_COUNT; ++i) {
    // The parameters run from -1 at i = 0 through -9/11 to 1 at i = 11, so both ends are included.
    // The first ordinate replaces the initial 0, which keeps a line with only positive ordinates
    // from reporting 0 as its minimum.
    const double s = (2.0 * i - (EXTREME_POINT_COUNT - 1)) / (EXTREME_POINT_COUNT - 1);
    double y = 0.0, z = 0.0;
    Get_Line_Point(s, 0.0, &line.geometry, &y, &z);
    const double omega = Line_Warping_Ordinate(&line, s) - y_m * (z - r->pole_z) + z_m * (y - r->pole_y);
    low = i == 0 ? omega : std::min(low, omega);
    high = i == 0 ? omega : std::max(high, omega);
  }
  r->sums.omega_min = low;
  r->sums.omega_max = high;
  context.part_min = context.part_has_extremes ? std::min(context.part_min, low) : low;
  context.part_max = context.part_has_extremes ? std::max(context.part_max, high) : high;
  context.part_has_extremes = true;
  return 1;
}

int Finish_Warping_Shear_Part(Part_Result* part, Warping_Shear_Context& context) {
  if (!part || part->elements.empty()) return 1;
  const Warping_Shear_Context kept = context;
  // With a warping constant of 500, a static moment of 1000 becomes a flow of -2. The factor
  // applies to all six points, and g3 is taken afterwards so that the cell system sees flows, not
  // moments.
  const double factor = context.centre.i_omega != 0.0 ? -1.0 / context.centre.i_omega : 0.0;

  for (Walk_Element& element : part->elements) {
    Line_Result* r = Result_Of(element);
    if (!r) continue;
    for (double& value : r->q3) value *= factor;
    double integral = 0.0;
    Integrate_Line(*element.line, WARPING_INTEGRAND_SHORT, &integral, Line_Warping_Shear_Integrand);
    r->g3 = integral;
  }
  // The cells are collected again because the shared buffer holds whichever part was collected
  // last. One right-hand side is enough here, for q3 alone.
  if (Collect_Part_Cells(part) > 0) Correct_Cells(*part, false);

  for (Walk_Element& element : part->elements) {
    Line_Result* r = Result_Of(element);
    if (!r) continue;
    double integrals[WARPING_INTEGRAND_FULL];
    Integrate_Line(*element.line, WARPING_INTEGRAND_FULL, integrals, Line_Warping_Shear_Integrand);
    r->g3 = integrals[0];
    r->sums.v_omega_y = integrals[1];
    r->sums.v_omega_z = integrals[2];
    r->sums.k_omega = (r->sums.it_plate + r->sums.it_cell) * integrals[3];
    context.v_omega_y += integrals[1];
    context.v_omega_z += integrals[2];
    context.q33 += integrals[3];
  }

  Result_Sums& sums = part->sums;
  sums.v_omega_y = context.v_omega_y - kept.v_omega_y;
  sums.v_omega_z = context.v_omega_z - kept.v_omega_z;
  // Uses the torsion constants of the whole part, whereas each line value above uses the line's
  // own; it_cell must therefore be present from the first pass.
  sums.k_omega = (context.q33 - kept.q33) * (sums.it_plate + sums.it_cell);
  sums.omega_min = context.part_min;
  sums.omega_max = context.part_max;
  // A part without line results is left out, so its zeros cannot widen the section's range. The
  // first part that counts overwrites the top values instead of being compared with what they held
  // before.
  if (context.part_has_extremes && context.top) {
    Result_Sums& top = context.top->sums;
    top.omega_min = context.section_has_extremes ? std::min(top.omega_min, context.part_min) : context.part_min;
    top.omega_max = context.section_has_extremes ? std::max(top.omega_max, context.part_max) : context.part_max;
    context.section_has_extremes = true;
  }
  return 1;
}

int Calc_Warping_Shear_Flows() {
  Section_Model& model = Current_Section_Model;
  Part_Result& top = model.result_buffer.root;
  if (top.kind != RESULT_KIND_GROUP) return 1;
  Warping_Shear_Context context;
  Begin_Warping_Shear(&top, context);
  Part_Walker walker;
  walker.part_begin = [&context](Part_Result& part) { return Begin_Warping_Shear_Part(&part, context); };
  walker.element = [&context](Walk_Element& element) { return Add_Line_Warping_Moments(element, context); };
  walker.part_end = [&context](Part_Result& part) { return Finish_Warping_Shear_Part(&part, context); };
  for (Result_Record* item : top.items) {
    if (!Walk_Part(Part_Result_Of(item), walker)) break;
  }
  top.sums.v_omega_y = context.v_omega_y;
  top.sums.v_omega_z = context.v_omega_z;
  top.sums.k_omega = context.q33 * (top.sums.it_plate + top.sums.it_cell);
  // Evaluated again because the section's extreme ordinates, which the record copies, are complete
  // only after the last part. The record is computed from the sums and so does not take over the
  // zeroed warping constant of the context.
  Calc_Shear_Centre(top.sums, &model.shear_centre);
  return 1;
}
