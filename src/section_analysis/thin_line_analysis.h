// The thin-line analysis: the second way of Analyse_Section_Model
// (section_analysis.h), for a model analysed without line outlines (neither
// option 4096 nor the outline switch).
//
// Every line is a rectangle of its mean thickness on the straight centre
// line between its two nodes (the rise of an arc is ignored: it counts by
// its chord), and the model must be connected.  The static moments and the
// shear flows per unit shear force are integrated along every line at
// eleven points (f = 0, 0.1, ..., 1 from the start node, Model_Line's shear
// tables); closed cells (Find_Closed_Cells) are closed by a cell system of
// Bredt's compatibility ∮q/t ds = 0 for the shear flows and ∮q/t ds = 2 A_m
// for the torsion circulation; line integrals of the tables use Simpson's
// rule on the eleven points.  The section sums (section_sums.h) give the
// second moments, the warping and the plastic axes.
//
// It writes Section_Results and the lines' working fields; it writes
// neither the model arrays nor the value records of the parts analysis.
// Lengths cm.  Main thread only; not re-entrant.
#pragma once

#include "section_analysis/section_model.h"

// The thin-line analysis of the model, after the common start of
// Analyse_Section_Model (given values saved, line lengths and areas stored,
// empty models, zero lengths and thicknesses refused).  Returns 0, or
// SECTION_STATUS_NOT_CONNECTED (a node that cannot be reached from the
// first node; nothing else computed) or SECTION_STATUS_TOPOLOGY_LIMIT (the
// closed cells exceed the tables of Find_Closed_Cells), each also set as
// the model's status.  A principal second moment below 1e-4 sets
// SECTION_STATUS_PRINCIPAL_ZERO without being returned.  Running out of
// memory ends the program (Abort_Out_Of_Memory).
int Analyse_Thin_Lines();

// The next start node of a static-moment walk, or none.  *line becomes the
// line from which the walk searches the line list, or none (search from the
// first line).  The first node in list order whose mark is 1 (one line left)
// comes first; without one, the first cell whose remaining count c is above
// 1 is cut open at its first node: *line is the first line in list order
// that joins the cell's first node and the node at position c of its node
// list (counted from 1; position c = line count is the last node before the
// cell returns to its first node), and c decreases by 1.
Model_Node* Next_Walk_Start(Model_Line** line);

// Chooses the closed cell that Next_Cell_Line walks and puts its cursor on
// the cell's first line: second_cell < 0 walks every line of the cell;
// otherwise only the lines that the cell shares with second_cell.
void Select_Cell_Walk(int cell, int second_cell);

// The next line of the cell chosen by Select_Cell_Walk, or none at the end.
// *sign: walking the whole cell +1 when the cell enters the line at its
// start node, else -1; walking the shared lines +1 when both cells enter the
// line at the same node, else -1.
Model_Line* Next_Cell_Line(double* sign);
