// Walks over the parts of the result buffer and over the closed cells of a
// part, and the equations of the cells' circulations, line by line.
//
// Every pass of the parts analysis runs a Part_Walker (part_results.h) over
// one part (Walk_Part) or all parts (Walk_All_Parts).  The closed cells of a
// part are collected into the model's cell buffer (Append_Cell_Pair) by
// Walk_Part_Cells; the cell equations K x = b are then assembled and their
// solutions applied by item walks of the callbacks below.  A line side
// belongs to cell i when its loop's first line is the pair's line and its
// side flags agree with the pair's in SIDE_STARTED_RIGHT and
// SIDE_STARTED_LEFT.
#pragma once

#include <cstdint>
#include <functional>

#include "section_analysis/part_results.h"
#include "section_analysis/section_model.h"

// Runs the walker over one part: part begin, the item callback for every
// item present in item order (with the item's model line, none for an item
// that is no line result, and its kind), the element callback for every walk
// element in order, part end.  Returns 1, 0 for a null part or one whose
// kind is not RESULT_KIND_GROUP or when a callback returned 0, or without
// that the result of part end (as 0 or 1).
int Walk_Part(Part_Result* part, const Part_Walker& walker);

// Runs the walker over every part of the model's result buffer: the
// whole-model callback with the first top record, Walk_Part for each of its
// parts (an item that is no part stops the walk with 0), the final callback.
// The analysis of a model that has the section memo's values is completed
// first (Complete_Section_Analysis).  Returns 0 when the buffer has no first
// top record or a callback returned 0, else 1 or the final callback's
// result.
int Walk_All_Parts(const Part_Walker& walker);

// The callbacks of a walk over one closed cell; each returns 0 to stop, an
// empty one is passed over.
struct Cell_Walker {
  std::function<int(const Model_Line* first_line, uint32_t side_flags)> begin;
  std::function<int(Model_Line* line, const Model_Line* first_line, uint32_t side_flags)> line;
  std::function<int(const Model_Line* first_line, uint32_t side_flags)> end;  // its result is the cell's
};

// For every closed cell of the part, found at the first line of its loop
// among the part's line results, runs Walk_Cell_Lines.  A line that starts
// loops on both sides walks both when both are cells started on different
// sides.  Returns 1, or 0 for a null part, a kind other than
// RESULT_KIND_GROUP, no items, or a walk that returned 0.
int Walk_Part_Cells(Part_Result* part, const Cell_Walker& walker);

// One cell: begin; the line callback for every line side of the items whose
// loop starts at first_line and is a cell (left side, then right side, with
// that side's flags); end, whose result is the walk's.  0 from any callback
// ends the walk with 0.
int Walk_Cell_Lines(std::span<Result_Record*> items, const Model_Line* first_line, uint32_t side_flags,
                    const Cell_Walker& walker);

// The index of the model's cell buffer pair that the side of line belongs
// to, or -1 when the side has no loop, is no cell or matches no pair.
int Cell_Of_Line_Side(const Model_Line* line, int side);

// Item callbacks of the cell equations with three right-hand sides, on the
// model's cell buffer (its matrix and right-hand sides cleared beforehand):
// each line side in cell i adds sigma G1, sigma G2 and sigma (omega_s -
// omega_e) to b1[i], b2[i], b3[i] and the line's F = ∫dl/t to K[i][i], and
// ±F couples the cells on its two sides (sigma = +1 on a side walked from
// the end to the start node, else -1).  Returns 1.
int Add_Line_Cell_Terms(Model_Line* line, int32_t kind);
// After Solve_Cell_System (mode 3): each side in cell i adds tau x1[i], tau
// x2[i] to both end values of q1 and q2, tau x3[i] to both q_T values, and
// lowers omega_e by tau x3[i] F (tau = -sigma), so that the line's increment
// becomes ∫(r - x3/t) dl.  Returns 1.
int Apply_Line_Cell_Flows(Model_Line* line, int32_t kind);

// The same with the single right-hand side sigma G3 (the warping shear
// flow), solved by Solve_Cell_System_Single and applied to both end values
// of q3.  Both return 1.
int Add_Line_Warping_Cell_Term(Model_Line* line, int32_t kind);
int Apply_Line_Warping_Cell_Flow(Model_Line* line, int32_t kind);

// Solve_Cell_System for one right-hand side.
void Solve_Cell_System_Single(double* matrix, double* rhs, int n);
