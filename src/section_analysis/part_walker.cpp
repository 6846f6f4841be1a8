/*
 * Runs caller-supplied callbacks over the parts of the result buffer and over the closed cells
 * inside a part, and supplies the line callbacks for the cells' linear equations. Walk_Part_Cells
 * finds the lines where loops begin and hands them to Walk_Cell_Lines; Cell_Of_Line_Side maps a
 * line side back to its index in the model's cell buffer. That buffer joins the two stages: an Add
 * callback accumulates the equations, and after the solve the matching Apply callback reads the
 * solutions from the same right-hand side arrays. Both stages add to what is there, so visiting a
 * line twice counts it twice.
 */
#include "section_analysis/part_walker.h"

#include "section_analysis/section_analysis.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"

namespace {

constexpr uint32_t STARTED_BITS = SIDE_STARTED_LEFT | SIDE_STARTED_RIGHT;

// A callback that is empty counts as one that returned 1.
template <class Callback, class... Arguments>
int Call(const Callback& callback, Arguments&&... arguments) {
  return callback ? callback(std::forward<Arguments>(arguments)...) : 1;
}

bool Is_Cell_Loop_Start(const Model_Line* line, int side) {
  return line->face_line[side] == line && (line->side_flags[side] & SIDE_CELL) != 0;
}

// Cells of both sides of a line and their signs: +1 on a side walked from
// the end to the start node (SIDE_WALK_RIGHT), else -1.
struct Line_Cells {
  int cell[2];
  double sign[2];
  uint32_t flags[2];
  // A side without a matching pair keeps cell -1 but still gets a sign, so cell has to be tested
  // before it is used as an index.
  explicit Line_Cells(const Model_Line* line) {
    for (int side : {LEFT_SIDE, RIGHT_SIDE}) {
      cell[side] = Cell_Of_Line_Side(line, side);
      flags[side] = line->side_flags[side];
      sign[side] = (flags[side] & SIDE_WALK_RIGHT) ? 1.0 : -1.0;
    }
  }
};

// Adds the line's terms to the cell matrix and to the right-hand sides
// rhs[0..count-1] with the values terms[0..count-1].
void Assemble_Line(Model_Line* line, const double* terms, int count) {
  const Line_Result* result = line ? line->result : nullptr;
  if (!result) return;
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  const int n = buffer.count;
  const Line_Cells cells(line);
  // Row-major, with the current cell count as row length: for n = 3, entry (1, 2) is element 5.
  // The count must therefore stay fixed during assembly.
  auto k = [&buffer, n](int i, int j) -> double& { return buffer.matrix()[static_cast<std::size_t>(i) * n + j]; };
  const int i_r = cells.cell[RIGHT_SIDE], i_l = cells.cell[LEFT_SIDE];
  if (i_r >= 0) {
    for (int r = 0; r < count; ++r) buffer.rhs(r)[i_r] += cells.sign[RIGHT_SIDE] * terms[r];
    k(i_r, i_r) += result->f;
    if (i_l >= 0) {
      // The coupling is the product of both signs times F. With F = 2 and opposite signs, both
      // diagonal entries gain 2 and both off-diagonal entries -2. If both sides lie in one cell,
      // the four additions meet on one diagonal entry, where F - F - F + F leaves it unchanged.
      const bool agree = ((cells.flags[RIGHT_SIDE] ^ cells.flags[LEFT_SIDE]) & SIDE_WALK_RIGHT) == 0;
      const double coupling = (agree ? 1.0 : -1.0) * result->f;
      k(i_r, i_l) += coupling;
      k(i_l, i_r) += coupling;
    }
  }
  // Handled outside the branch above so that a line with a cell just on its left still counts; the
  // coupling has already been added there and must not be repeated.
  if (i_l >= 0) {
    for (int r = 0; r < count; ++r) buffer.rhs(r)[i_l] += cells.sign[LEFT_SIDE] * terms[r];
    k(i_l, i_l) += result->f;
  }
}

// Calls apply(tau, cell) for the right side, then the left side, of every
// side of the line in a cell (tau = -sigma).
template <class Apply>
void For_Each_Cell_Side(Model_Line* line, Apply&& apply) {
  if (!line || !line->result) return;
  const Line_Cells cells(line);
  for (int side : {RIGHT_SIDE, LEFT_SIDE}) {
    if (cells.cell[side] >= 0) apply(-cells.sign[side], cells.cell[side]);
  }
}

}  // namespace

int Walk_Part(Part_Result* part, const Part_Walker& walker) {
  if (!part || part->kind != RESULT_KIND_GROUP) return 0;
  if (!Call(walker.part_begin, *part)) return 0;
  if (walker.item) {
    for (Result_Record* item : part->items) {
      if (!item) continue;
      const Line_Result* line_result = Line_Result_Of(item);
      if (!walker.item(line_result ? line_result->line : nullptr, item->kind)) return 0;
    }
  }
  if (walker.element) {
    for (Walk_Element& element : part->elements) {
      if (!walker.element(element)) return 0;
    }
  }
  return Call(walker.part_end, *part) ? 1 : 0;
}

int Walk_All_Parts(const Part_Walker& walker) {
  Complete_Section_Analysis();
  Part_Result& root = Current_Section_Model.result_buffer.root;
  if (root.kind != RESULT_KIND_GROUP) return 0;
  if (!Call(walker.whole_model, root)) return 0;
  for (Result_Record* item : root.items) {
    if (!Walk_Part(Part_Result_Of(item), walker)) return 0;
  }
  return Call(walker.final, root);
}

int Walk_Cell_Lines(std::span<Result_Record*> items, const Model_Line* first_line, uint32_t side_flags,
                    const Cell_Walker& walker) {
  if (!Call(walker.begin, first_line, side_flags)) return 0;
  if (walker.line) {
    for (Result_Record* item : items) {
      const Line_Result* line_result = Line_Result_Of(item);
      Model_Line* line = line_result ? line_result->line : nullptr;
      if (!line) continue;
      for (int side : {LEFT_SIDE, RIGHT_SIDE}) {
        // A line with the loop on both sides is reported twice, once per side. The callback gets
        // the side's own flags; the side_flags argument goes to begin and end.
        if (line->face_line[side] != first_line || !(line->side_flags[side] & SIDE_CELL)) continue;
        if (!walker.line(line, first_line, line->side_flags[side])) return 0;
      }
    }
  }
  return Call(walker.end, first_line, side_flags);
}

int Walk_Part_Cells(Part_Result* part, const Cell_Walker& walker) {
  if (!part || part->kind != RESULT_KIND_GROUP || part->items.empty()) return 0;
  for (Result_Record* item : part->items) {
    const Line_Result* line_result = Line_Result_Of(item);
    const Model_Line* line = line_result ? line_result->line : nullptr;
    if (!line) continue;
    if (Is_Cell_Loop_Start(line, LEFT_SIDE)) {
      if (!Walk_Cell_Lines(part->items, line, line->side_flags[LEFT_SIDE], walker)) return 0;
      // Equal start bits with the same first line denote one and the same cell, as in
      // Cell_Of_Line_Side. If both sides carried SIDE_STARTED_LEFT, a second walk would handle
      // that cell twice.
      const bool started_apart =
          ((line->side_flags[LEFT_SIDE] ^ line->side_flags[RIGHT_SIDE]) & STARTED_BITS) != 0;
      if (Is_Cell_Loop_Start(line, RIGHT_SIDE) && started_apart &&
          !Walk_Cell_Lines(part->items, line, line->side_flags[RIGHT_SIDE], walker)) {
        return 0;
      }
    } else if (Is_Cell_Loop_Start(line, RIGHT_SIDE)) {
      if (!Walk_Cell_Lines(part->items, line, line->side_flags[RIGHT_SIDE], walker)) return 0;
    }
  }
  return 1;
}

int Cell_Of_Line_Side(const Model_Line* line, int side) {
  if (!line) return -1;
  const Model_Line* first = line->face_line[side];
  const uint32_t flags = line->side_flags[side];
  if (!first || !(flags & SIDE_CELL)) return -1;
  const Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  // The index found is also the cell's matrix row and its place in the right-hand sides, so the
  // pairs must keep their order from assembly until the solutions are applied.
  for (int i = 0; i < buffer.count; ++i) {
    const Cell_Pair& pair = buffer.pairs[static_cast<std::size_t>(i)];
    if (pair.first_line == first && (pair.side_flags & STARTED_BITS) == (flags & STARTED_BITS)) return i;
  }
  return -1;
}

int Add_Line_Cell_Terms(Model_Line* line, int32_t) {
  if (!line || !line->result) return 1;
  const Line_Result& r = *line->result;
  const double terms[3] = {r.g1, r.g2, r.omega_s - r.omega_e};
  Assemble_Line(line, terms, 3);
  return 1;
}

int Apply_Line_Cell_Flows(Model_Line* line, int32_t) {
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  For_Each_Cell_Side(line, [&](double tau, int cell) {
    Line_Result& r = *line->result;
    const double x1 = buffer.rhs(0)[cell], x2 = buffer.rhs(1)[cell], x3 = buffer.rhs(2)[cell];
    r.q1[FLOW_START] += tau * x1;
    // A circulation is constant along the line, hence the equal change at both ends. Between two
    // cells the shares combine: x1 = 5 on a right side with tau = -1 and x1 = 3 on a left side
    // with tau = 1 add -2.
    r.q1[FLOW_END] += tau * x1;
    r.q2[FLOW_START] += tau * x2;
    r.q2[FLOW_END] += tau * x2;
    r.q_t_s += tau * x3;
    r.q_t_e += tau * x3;
    // Must stay in step with q_t_e, from which Line_Warping_Ordinate takes psi: tau = 1, x3 = 2
    // and F = 3 lower the end ordinate by 6, which is psi times the flexibility of the whole line.
    r.omega_e -= tau * x3 * r.f;
  });
  return 1;
}

int Add_Line_Warping_Cell_Term(Model_Line* line, int32_t) {
  if (!line || !line->result) return 1;
  const double terms[1] = {line->result->g3};
  // This adds F to the matrix as well, so a matrix left from an earlier assembly has to be cleared
  // first.
  Assemble_Line(line, terms, 1);
  return 1;
}

int Apply_Line_Warping_Cell_Flow(Model_Line* line, int32_t) {
  Closed_Cell_Buffer& buffer = Current_Section_Model.cell_buffer;
  For_Each_Cell_Side(line, [&](double tau, int cell) {
    Line_Result& r = *line->result;
    r.q3[FLOW_START] += tau * buffer.rhs(0)[cell];
    r.q3[FLOW_END] += tau * buffer.rhs(0)[cell];
  });
  return 1;
}

void Solve_Cell_System_Single(double* matrix, double* rhs, int n) {
  Solve_Cell_System(matrix, rhs, nullptr, nullptr, n, 1);
}
