/*
 * Computes the values of a cross-section whose lines are thin rectangles between nodes.
 * Analyse_Thin_Lines runs the steps in an order that matters: connection and closed cells, area
 * and centroid, static moments, shear flows, shear centre, warping and plastic axes, with later
 * steps reading what earlier ones left in Current_Section_Model. The static-moment walk works
 * inward from free ends and cuts closed cells open where none is left; a linear system then
 * restores the closure of those cells. Shear tables run from a line's start node to its end node,
 * so a walk or cell running the other way changes signs. The cell cursor and the equation system
 * are shared state, so cell walks cannot be nested.
 */
#include "section_analysis/thin_line_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "section_analysis/plate_groups.h"
#include "section_analysis/record_allocation.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"
#include "shell/environment_services.h"

namespace {

// A centroid coordinate or shear-centre coordinate below this (cm) is 0.
constexpr double COORDINATE_ZERO = 1e-10;
// The walk's step k / 10.0 and Simpson's divisor 30 are written for eleven points, so
// SHEAR_TABLE_POINTS cannot change without them; Simpson's rule also needs an even number of
// intervals.
constexpr int LAST_POINT = SHEAR_TABLE_POINTS - 1;

// Cursor of Next_Cell_Line.
struct Cell_Cursor {
  int cell = -1;         // the cell walked
  int second = -1;       // the other cell of the shared lines, or -1 for the whole cell
  std::size_t next = 0;  // next step of the cell
};
// There is one cursor for all walks: selecting another cell inside a walk would lose the outer
// position. Callbacks run during a walk therefore must not select one.
Cell_Cursor cursor;

// The cell system of the closed cells: K (n x n by rows), then the
// right-hand sides; only grows.
std::vector<double> cell_system;

// A negative cell_count is an error code and counts as no cells; the upper limit keeps indices
// within model.cells.
int Cell_Count() {
  const Section_Model& model = Current_Section_Model;
  return std::clamp(model.cell_count, 0, static_cast<int>(model.cells.size()));
}

// The returned pointer holds until the next growth. For n = 2 and four right-hand sides, 12 values
// are cleared: K at 0 to 3 and the vectors from 4 on, two values each.
double* Grow_Cell_System(int n, int vectors) {
  const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(n + vectors);
  Grow_Or_Abort([&] {
    if (cell_system.size() < size) cell_system.resize(size);
  });
  std::fill(cell_system.begin(), cell_system.begin() + static_cast<std::ptrdiff_t>(size), 0.0);
  return cell_system.data();
}

// ∫f ds over a line of length l from its eleven values by Simpson's rule
// (weights 1, 4, 2, 4, ..., 4, 1 times l/30).
template <class Value>
double Simpson(double length, Value&& value) {
  // A constant value of 1 checks the weights: the ends give 2, the five odd points 20 and the four
  // even inner points 8, so 30 * length / 30 is the length.
  double sum = value(0) + value(LAST_POINT);
  for (int k = 1; k < LAST_POINT; ++k) sum += (k % 2 ? 4.0 : 2.0) * value(k);
  return sum * length / 30.0;
}

double Simpson_Table(const Model_Line& line, int table) {
  return Simpson(line.length, [&](int k) { return line.shear_table[table][k]; });
}

// 1: every node reachable from the first node.
bool Model_Connected(Section_Model& model) {
  // Spreads REACHED from node to node along the lines; HANDLED keeps a node from being expanded
  // twice. The model needs at least one node, because first_node is used without a test.
  constexpr int32_t REACHED = 1, HANDLED = 2;
  for (Model_Node* node = model.first_node; node; node = node->next) node->mark = 0;
  for (Model_Line* line = model.first_line; line; line = line->next) line->mark = 0;
  model.first_node->mark = REACHED;
  // Passes repeat until one handles no node, because a node late in the list can reach one that
  // the current pass has already gone by.
  for (bool handled = true; handled;) {
    handled = false;
    for (Model_Node* node = model.first_node; node; node = node->next) {
      if (node->mark != REACHED) continue;
      for (const Model_Line* line = model.first_line; line; line = line->next) {
        Model_Node* far = line->start_node == node ? line->end_node : (line->end_node == node ? line->start_node : nullptr);
        if (far && far->mark == 0) far->mark = REACHED;
      }
      node->mark = HANDLED;
      handled = true;
    }
  }
  for (const Model_Node* node = model.first_node; node; node = node->next) {
    if (node->mark == 0) return false;
  }
  return true;
}

// 3, 4: lengths (stored by the common start), areas, centroid, box.
void Area_And_Centroid(Section_Model& model) {
  double area = 0.0, s_y = 0.0, s_z = 0.0, t_max = 0.0;
  bool first = true;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    line->area = line->t * line->length;
    area += line->area;
    s_y += line->area * (line->start_node->y + line->end_node->y) / 2.0;
    s_z += line->area * (line->start_node->z + line->end_node->z) / 2.0;
    t_max = first ? line->t : std::max(t_max, line->t);
    first = false;
  }
  // The model's centroid comes from the lines even when the results hold given values. The later
  // integrals refer to this one, so that they match the geometry.
  model.centroid_area = area;
  model.centroid_y = area != 0.0 ? s_y / area : 0.0;
  model.centroid_z = area != 0.0 ? s_z / area : 0.0;

  double* r = model.results.value;
  // With given basic values, A and the centroid in the results stay as they are, and only the
  // static moments are derived from them.
  if (model.options & SECTION_OPTION_GIVEN_BASIC) {
    r[RESULT_S_Y] = r[RESULT_A] * r[RESULT_Y_S];
    r[RESULT_S_Z] = r[RESULT_A] * r[RESULT_Z_S];
  } else {
    r[RESULT_A] = area;
    r[RESULT_Y_S] = model.centroid_y;
    r[RESULT_Z_S] = model.centroid_z;
    r[RESULT_S_Y] = s_y;
    r[RESULT_S_Z] = s_z;
    // A coordinate that is only rounding noise is cleared together with its static moment, so the
    // two results stay consistent. The model's own centroid keeps the unrounded value.
    for (int slot : {RESULT_Y_S, RESULT_Z_S}) {
      if (std::fabs(r[slot]) < COORDINATE_ZERO) {
        r[slot] = 0.0;
        r[slot == RESULT_Y_S ? RESULT_S_Y : RESULT_S_Z] = 0.0;
      }
    }
  }
  Calc_Thin_Line_Box(&r[RESULT_Y_MIN], &r[RESULT_Z_MIN], &r[RESULT_Y_MAX], &r[RESULT_Z_MAX]);
  r[RESULT_T_MAX] = t_max;
}

// The static-moment walk of K quantities: the values of a line's ends come
// from ends(line, at_start, out K values); the tables[K] of every line get
// the eleven values from its start node to its end node.  Uses the nodes'
// marks and static-moment accumulators and the lines' marks.
template <int K, class End_Values>
void Static_Moment_Walk(const int (&tables)[K], End_Values&& ends) {
  Section_Model& model = Current_Section_Model;
  for (Model_Node* node = model.first_node; node; node = node->next) {
    // A node's mark counts its lines not yet walked. At 1, the other lines have delivered their
    // moments and the last one can carry the sum onward.
    node->mark = node->line_count;
    std::fill(std::begin(node->static_moment), std::end(node->static_moment), 0.0);
  }
  for (Model_Line* line = model.first_line; line; line = line->next) {
    line->mark = 0;
    for (int table : tables) std::fill(std::begin(line->shear_table[table]), std::end(line->shear_table[table]), 0.0);
  }
  const int cells = Cell_Count();
  for (int j = 0; j < cells; ++j) {
    Closed_Cell& cell = model.cells[static_cast<std::size_t>(j)];
    cell.remaining = static_cast<int32_t>(cell.steps.size());
  }

  for (;;) {
    Model_Line* from = nullptr;
    Model_Node* node = Next_Walk_Start(&from);
    if (!node) break;
    Model_Line* line = from ? from : model.first_line;
    while (line && (line->mark || (line->start_node != node && line->end_node != node))) line = line->next;
    // A cut can find no unwalked line at its node. Next_Walk_Start has already lowered that cell's
    // remaining count, so trying again still comes to an end.
    if (!line) continue;

    const bool forward = line->start_node == node;
    Model_Node* far = forward ? line->end_node : line->start_node;
    line->mark = forward ? 1 : -1;
    double entry[K], exit[K], start[K];
    ends(*line, forward, entry);
    ends(*line, !forward, exit);
    // A line leaving a cut node starts from 0. Whatever the node has gathered stays there for its
    // last line, so no moment is lost or counted twice.
    for (int q = 0; q < K; ++q) start[q] = node->mark == 1 ? node->static_moment[q] : 0.0;
    for (int q = 0; q < K; ++q) {
      double* table = line->shear_table[tables[q]];
      for (int k = 0; k <= LAST_POINT; ++k) {
        const double f = k / 10.0;
        // The end values vary linearly, so this is their exact integral times the thickness. With
        // area 2, entry 1 and exit 3, f = 0.5 adds 1.5 and f = 1 adds 4, the area times the mean
        // value 2.
        const double value = start[q] + line->area * f * (entry[q] + (exit[q] - entry[q]) * f / 2.0);
        if (forward) {
          table[k] = value;
        } else {
          // Walked from its end node, the line fills its table backwards and negated, because the
          // flow direction is counted from start to end. The far node's value then stands at index
          // 0 and is negated back when it is added.
          table[LAST_POINT - k] = -value;
        }
      }
      far->static_moment[q] += forward ? table[LAST_POINT] : -table[0];
    }
    // Both ends lose this line; a far node that drops to 1 becomes a candidate for the next start.
    --node->mark;
    --far->mark;
  }
}

// The cell system of n cells with the given number of right-hand sides:
// K_ii = Σ l/t over the cell's lines, K_ij = Σ ±l/t over the lines that
// cells i and j share (+ when both run through the line in the same
// direction); rhs(line, sign, cell) adds each line's terms.
template <class Line_Terms>
double* Assemble_Cell_System(int n, int vectors, Line_Terms&& line_terms) {
  // The system is sized and cleared before any callback runs, since the callbacks add straight
  // into cell_system behind K.
  double* k = Grow_Cell_System(n, vectors);
  for (int i = 0; i < n; ++i) {
    Select_Cell_Walk(i, -1);
    double sign = 0.0;
    while (Model_Line* line = Next_Cell_Line(&sign)) {
      k[static_cast<std::size_t>(i) * n + i] += line->length / line->t;
      line_terms(*line, sign, i);
    }
    for (int j = i + 1; j < n; ++j) {
      Select_Cell_Walk(i, j);
      while (Model_Line* line = Next_Cell_Line(&sign)) {
        // Both halves are filled, so K stays symmetric. A shared line with l = 10 and t = 0.5 that
        // the cells run through in opposite directions adds -20 to each.
        k[static_cast<std::size_t>(i) * n + j] += sign * line->length / line->t;
        k[static_cast<std::size_t>(j) * n + i] += sign * line->length / line->t;
      }
    }
  }
  return k;
}

// Every line of cell i loses sign x_i in the tables.
void Apply_Cell_Flows(int n, const double* x, std::initializer_list<int> tables) {
  // A line shared by two cells is corrected once for each, with that cell's own sign. The sign
  // fits the tables because it is +1 when the cell runs from the line's start node to its end
  // node.
  for (int i = 0; i < n; ++i) {
    Select_Cell_Walk(i, -1);
    double sign = 0.0;
    while (Model_Line* line = Next_Cell_Line(&sign)) {
      for (int table : tables) {
        for (double& value : line->shear_table[table]) value -= sign * x[i];
      }
    }
  }
}

// 8, 9: unit shear flows, torsion constant and the cell corrections.
void Shear_Flows_And_Torsion(Section_Model& model) {
  double i_y = model.thin_i_y, i_z = model.thin_i_z, i_yz = model.thin_i_yz, d = 0.0;
  // Works on local copies, so the second moments stored in the model keep their values.
  Regularize_Second_Moments(&i_y, &i_z, &i_yz, &d);
  double i_t = 0.0;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    for (int k = 0; k <= LAST_POINT; ++k) {
      const double q_1 = line->shear_table[SHEAR_TABLE_Q1][k];
      const double q_2 = line->shear_table[SHEAR_TABLE_Q2][k];
      // Q1 holds the moments of v and Q2 those of u. Where i_yz is 0, each flow depends on one of
      // them only; otherwise the second term accounts for the axes not being principal.
      line->shear_table[SHEAR_TABLE_Q_Z][k] = d * (i_z * q_1 - i_yz * q_2);
      line->shear_table[SHEAR_TABLE_Q_Y][k] = d * (i_y * q_2 - i_yz * q_1);
    }
    // This is the share of an open thin rectangle: t = 1 and l = 30 give 10. The closed cells add
    // their share below.
    i_t += line->t * line->t * line->t * line->length / 3.0;
  }

  const int n = Cell_Count();
  if (n > 0) {
    double* k = Assemble_Cell_System(n, 4, [&](const Model_Line& line, double sign, int i) {
      double* r = cell_system.data() + static_cast<std::size_t>(n) * n;
      const Model_Node& a = *line.start_node;
      const Model_Node& b = *line.end_node;
      r[i] += sign * Simpson(line.length, [&](int p) { return line.shear_table[SHEAR_TABLE_Q_Z][p] / line.t; });
      r[n + i] += sign * Simpson(line.length, [&](int p) { return line.shear_table[SHEAR_TABLE_Q_Y][p] / line.t; });
      // The terms sum to twice the signed area around the cell, 200 for a 10 by 10 square. On a
      // closed outline the choice of origin cancels, so plain y and z will do.
      r[2 * n + i] += sign * (a.y * b.z - b.y * a.z);
    });
    double* x_z = k + static_cast<std::size_t>(n) * n;
    double* x_y = x_z + n;
    double* x_t = x_y + n;
    double* r_t = x_t + n;
    // The solver replaces the right-hand sides by the solutions, but the torsion constant needs
    // both. The fourth vector therefore keeps the original and is not solved.
    std::copy(x_t, x_t + n, r_t);
    Solve_Cell_System(k, x_z, x_y, x_t, n, 3);
    Apply_Cell_Flows(n, x_z, {SHEAR_TABLE_Q_Z});
    Apply_Cell_Flows(n, x_y, {SHEAR_TABLE_Q_Y});
    for (int i = 0; i < n; ++i) {
      model.cell_circulation[static_cast<std::size_t>(i)] = x_t[i];
      // For a 10 by 10 square with t = 1, K is 40, the right-hand side 200 and the circulation 5,
      // which adds 1000 to the constant. Running round the cell the other way flips both factors
      // and leaves the product unchanged.
      i_t += x_t[i] * r_t[i];
    }
  }
  double* r = model.results.value;
  // A given torsion constant counts only when it is positive. The cell circulations and corrected
  // flows are computed either way.
  const bool torsion_given = (model.options & SECTION_OPTION_GIVEN_TORSION) && model.given.value[RESULT_I_T] > 0.0;
  if (!torsion_given) r[RESULT_I_T] = i_t;
}

// 10 to 12: shear deformation factors, extreme flows and the shear centre.
void Shear_Values(Section_Model& model) {
  double* r = model.results.value;
  const double area = model.results.value[RESULT_A];
  double kappa_y = 0.0, kappa_z = 0.0, moment_z = 0.0, moment_y = 0.0;
  bool first = true;
  // The extremes span both load directions together; first is shared by both tables, so the very
  // first point sets all four values.
  double q_low = 0.0, q_high = 0.0, tau_low = 0.0, tau_high = 0.0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    const double* q_z = line->shear_table[SHEAR_TABLE_Q_Z];
    const double* q_y = line->shear_table[SHEAR_TABLE_Q_Y];
    kappa_y += Simpson(line->length, [&](int k) { return q_y[k] * q_y[k] / line->t; });
    kappa_z += Simpson(line->length, [&](int k) { return q_z[k] * q_z[k] / line->t; });
    for (const double* table : {q_z, q_y}) {
      for (int k = 0; k <= LAST_POINT; ++k) {
        const double q = table[k], tau = q / line->t;
        q_low = first ? q : std::min(q_low, q);
        q_high = first ? q : std::max(q_high, q);
        tau_low = first ? tau : std::min(tau_low, tau);
        tau_high = first ? tau : std::max(tau_high, tau);
        first = false;
      }
    }
    // The signed distance of the centroid from the line.
    const Model_Node& a = *line->start_node;
    const Model_Node& b = *line->end_node;
    // A line from (0, 0) to (10, 0) and a centroid at y = 5, z = 4 give +4; swapping the line's
    // ends flips this sign and that of the flow, so the moment stays the same.
    const double rho =
        ((b.y - a.y) * (model.centroid_z - a.z) - (b.z - a.z) * (model.centroid_y - a.y)) / line->length;
    moment_z += rho * Simpson_Table(*line, SHEAR_TABLE_Q_Z);
    moment_y += rho * Simpson_Table(*line, SHEAR_TABLE_Q_Y);
  }
  if (area != 0.0) {
    r[RESULT_KAPPA_Y] = area * kappa_y;
    r[RESULT_KAPPA_Z] = area * kappa_z;
  }
  r[RESULT_SHEAR_FLOW_MIN] = q_low;
  r[RESULT_SHEAR_FLOW_MAX] = q_high;
  r[RESULT_SHEAR_STRESS_MIN] = tau_low;
  r[RESULT_SHEAR_STRESS_MAX] = tau_high;
  // The integrated flow is a force per unit shear force, so force times distance is directly the
  // offset of the shear centre from the centroid. The two offsets enter with opposite signs
  // because the two shear forces turn in opposite senses.
  double y_m = model.centroid_y - moment_z;
  double z_m = model.centroid_z + moment_y;
  if (std::fabs(y_m) < COORDINATE_ZERO) y_m = 0.0;
  if (std::fabs(z_m) < COORDINATE_ZERO) z_m = 0.0;
  r[RESULT_Y_M] = y_m;
  r[RESULT_Z_M] = z_m;
}

// 14: the warping static moments and the warping shear flow S_omega/I_omega
// closed over the cells.
void Warping_Shear_Flows(Section_Model& model, double i_omega) {
  // This second walk resets the marks, node moments and remaining counts, so the closed cells must
  // still exist. The tables of the shear flows stay untouched.
  const int tables[1] = {SHEAR_TABLE_S_OMEGA};
  Static_Moment_Walk(tables, [](const Model_Line& line, bool at_start, double* out) {
    out[0] = at_start ? line.omega_a : line.omega_b;
  });
  // Without a warping constant the quotient table is 0 throughout, and so are the right-hand sides
  // of the cell system.
  const double per_i_omega = i_omega != 0.0 ? 1.0 / i_omega : 0.0;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    for (int k = 0; k <= LAST_POINT; ++k) {
      line->shear_table[SHEAR_TABLE_S_OMEGA_PER_I_OMEGA][k] = line->shear_table[SHEAR_TABLE_S_OMEGA][k] * per_i_omega;
    }
  }
  const int n = Cell_Count();
  if (n == 0) return;
  double* k = Assemble_Cell_System(n, 1, [&](const Model_Line& line, double sign, int i) {
    cell_system[static_cast<std::size_t>(n) * n + i] +=
        sign * Simpson(line.length, [&](int p) { return line.shear_table[SHEAR_TABLE_S_OMEGA_PER_I_OMEGA][p] / line.t; });
  });
  double* x = k + static_cast<std::size_t>(n) * n;
  Solve_Cell_System(k, x, nullptr, nullptr, n, 1);
  // Only the quotient table is closed over the cells; SHEAR_TABLE_S_OMEGA keeps the values of the
  // cut-open section.
  Apply_Cell_Flows(n, x, {SHEAR_TABLE_S_OMEGA_PER_I_OMEGA});
}

}  // namespace

Model_Node* Next_Walk_Start(Model_Line** line) {
  Section_Model& model = Current_Section_Model;
  if (line) *line = nullptr;
  for (Model_Node* node = model.first_node; node; node = node->next) {
    if (node->mark == 1) return node;
  }
  const int cells = Cell_Count();
  for (int j = 0; j < cells; ++j) {
    Closed_Cell& cell = model.cells[static_cast<std::size_t>(j)];
    const int c = cell.remaining;
    // A cell of four steps can be cut with c = 4, 3 and 2, each time against an earlier node;
    // after that it is exhausted.
    if (c <= 1 || static_cast<std::size_t>(c) > cell.steps.size()) continue;
    Model_Node* first = cell.steps.front().entry_node;
    const Model_Node* other = cell.steps[static_cast<std::size_t>(c - 1)].entry_node;
    Model_Line* cut = model.first_line;
    while (cut && !((cut->start_node == first && cut->end_node == other) ||
                    (cut->start_node == other && cut->end_node == first))) {
      cut = cut->next;
    }
    if (line) *line = cut;
    // The count drops even when no joining line was found; otherwise the same cell would be
    // offered forever.
    --cell.remaining;
    return first;
  }
  return nullptr;
}

void Select_Cell_Walk(int cell, int second_cell) {
  cursor = Cell_Cursor{cell, second_cell, 0};
}

Model_Line* Next_Cell_Line(double* sign) {
  const Section_Model& model = Current_Section_Model;
  const int cells = Cell_Count();
  if (cursor.cell < 0 || cursor.cell >= cells) return nullptr;
  const std::vector<Cell_Step>& steps = model.cells[static_cast<std::size_t>(cursor.cell)].steps;
  while (cursor.next < steps.size()) {
    const Cell_Step& step = steps[cursor.next++];
    // Steps without a line are passed over, so a null result always means the end of the walk.
    if (!step.line) continue;
    if (cursor.second < 0) {
      if (sign) *sign = step.entry_node == step.line->start_node ? 1.0 : -1.0;
      return step.line;
    }
    if (cursor.second >= cells) return nullptr;
    for (const Cell_Step& other : model.cells[static_cast<std::size_t>(cursor.second)].steps) {
      if (other.line != step.line) continue;
      // This sign compares the two cells with each other, not with the line's own direction, as
      // the off-diagonal terms of K require.
      if (sign) *sign = other.entry_node == step.entry_node ? 1.0 : -1.0;
      return step.line;
    }
  }
  return nullptr;
}

int Analyse_Thin_Lines() {
  Section_Model& model = Current_Section_Model;
  // 1
  if (!Model_Connected(model)) return model.status = SECTION_STATUS_NOT_CONNECTED;
  // 2: a partial cell list must not be used.
  Find_Closed_Cells();
  if (model.cell_count == CELLS_NO_MEMORY) Abort_Out_Of_Memory();
  // The list is released here because this return skips the release further down.
  if (model.cell_count < 0) {
    Release_Closed_Cells();
    return model.status = SECTION_STATUS_TOPOLOGY_LIMIT;
  }
  // 3, 4, 5
  Area_And_Centroid(model);
  Calc_Second_Moments();
  // 6, 7: the nodes' working coordinates about the model centroid.
  for (Model_Node* node = model.first_node; node; node = node->next) {
    // The offsets are taken from the centroid of the lines, so each static moment sums to about 0
    // over the whole section and the walk ends in balance.
    node->u = node->y - model.centroid_y;
    node->v = node->z - model.centroid_z;
  }
  const int tables[2] = {SHEAR_TABLE_Q1, SHEAR_TABLE_Q2};
  Static_Moment_Walk(tables, [](const Model_Line& line, bool at_start, double* out) {
    const Model_Node& node = at_start ? *line.start_node : *line.end_node;
    out[0] = node.v;
    out[1] = node.u;
  });
  // 8 to 12
  Shear_Flows_And_Torsion(model);
  Shear_Values(model);
  // 13, 14
  double i_omega = 0.0;
  Calc_Section_Warping(&i_omega);
  Warping_Shear_Flows(model, i_omega);
  // 15
  Release_Closed_Cells();
  // 16, 17
  const double* r = model.given.value;
  // Both plastic moduli must be given; if either is 0, the plastic axes are computed.
  const bool plastic_given =
      (model.options & SECTION_OPTION_GIVEN_PLASTIC) && r[RESULT_W_PL_Y] != 0.0 && r[RESULT_W_PL_Z] != 0.0;
  if (!plastic_given) Calc_Plastic_Axes(model.centroid_area, model.centroid_y, model.centroid_z);
  Group_Plate_Lines(0, 0);
  return SECTION_STATUS_VALID;
}
