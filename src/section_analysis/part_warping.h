// Warping of the parts analysis: the sectorial increment of a line, the
// spread of the line ordinates over the nodes of a part, the ordinate at any
// point of a line, the warping integrals of every line with their sums per
// part and for the section, and the shear centre and warping constant of a
// set of sums.
//
// Ordinates are sectorial coordinates about the model origin (the doubled
// area swept by the ray from the origin, counter-clockwise positive), each
// line's plus a constant that refers to the line's pole (y_P, z_P); closed
// cells lower them by their circulation x3 as ∫(r - x3/t) dl.  Lengths cm,
// ordinates cm², warping constants cm⁶.  Diagnostics go to standard output
// and never stop the analysis.
#pragma once

#include "section_analysis/part_results.h"
#include "section_analysis/section_model.h"

// The growth of the sectorial coordinate about the model origin along line
// from its start to the parameter s (-1 start, 1 end): y_a z(s) - y(s) z_a
// for a straight line; for an arc with centre (y_m, z_m), signed radius R and
// half opening angle phi, y_m (z(s) - z_a) - z_m (y(s) - y_a) - R² phi (1 + s).
double Line_Sectorial_Increment(const Model_Line* line, double s);

// Spreads the ordinates over the part's nodes in walk order: every node's
// ordinate is cleared and it becomes unknown, then the first element with a
// node seeds one node; each pass shifts every line with exactly one known
// node so that its ordinate there matches and makes the other node known.
// An element that cuts a cell (WALK_CELL_CUT) only takes the ordinate of the
// node it is walked towards (its end node forward, its start node backward)
// and passes none on, so it keeps the mismatch at its far end.  Each line
// keeps its own increment omega_e - omega_s.  When the passes complete fewer
// elements than the part has, writes
// "_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n" and the lines not
// reached keep their ordinates.  A null part or one without elements does
// nothing.
void Calc_Part_Warping(Part_Result* part);

// The ordinate at the parameter s of a line: omega_s + the sectorial
// increment from the start to s - psi J(s), psi = q_T,e of its line result
// (the circulation per unit rate of twist) and J(s) = ∫dl/t from the start
// to s by the 5-point Gauss rule on [-1, s] (a point of zero thickness adds
// nothing).  A line without a line result counts omega_s = psi = 0.
double Line_Warping_Ordinate(const Model_Line* line, double s);

// The warping integrals of every line result of the second top record
// (exact closed forms for a straight line of nearly constant thickness, the
// 5-point Gauss rule otherwise), their sums per part and for the section,
// the shift of every part's ordinates to the mean 0 and, with more than one
// part, to the common shear centre of the parts (the mean of the parts'
// shear centres weighted by their second moments), and the model's
// shear_centre record from the section's sums.  Returns 1.
int Calc_Warping_Integrals();

// Sets the record's warping integrals to the sum of its items', summing an
// item that is a group from its own items first.
void Sum_Warping_Integrals(Part_Result* record);

// The shear centre (the pole about which the ordinates are orthogonal to y
// and z), the warping constants about it and about the centroid, S_omega_z,
// S_omega_y and r_omega of sums (its thin-line sums and warping integrals).
// A principal second moment below 1e-6 of the other puts the shear centre at
// the centroid; a warping constant below 1e-6 A (I_T,plate + I_T,cell)
// becomes 0.  Zero area gives a record of zeros.  A null out does nothing.
void Calc_Shear_Centre(const Result_Sums& sums, Shear_Centre_Record* out);
