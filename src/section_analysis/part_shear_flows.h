// Shear flows of the parts analysis: two passes over the parts of the
// result buffer (part_results.h) that the analysis driver runs after it has
// filled the sums of every line, part and the section.
//
// 1. Calc_Unit_Shear_Flows: the open-part static moments along every line in
//    the part's walk order, turned into the shear flows q1, q2 of a unit
//    shear force along y and along z (q = -V S/I of thin-walled bending
//    theory, distributed over the parts by their share of the section's
//    second moments); the closed cells cut open by the walk are closed again
//    by their circulations (part_walker.h), which also give the torsion
//    flow of the cells (Bredt); the resultants and shear deformation sums;
//    and at its end the warping integrals and the shear centre
//    (Calc_Warping_Integrals).
// 2. Calc_Warping_Shear_Flows: the sectorial static moments about the shear
//    centre, turned into the warping shear flow q3 of a unit warping torque
//    (q3 = -S_omega/I_omega), with its own cell correction; the extreme
//    warping ordinates; and the section's shear centre record once more.
//
// Values along a line run in the line's own direction (start -> end) and
// are stored as the end values and the deviations from the straight line
// between them at s = -0.6, -0.2, 0.2, 0.6 (Flow_Point); the flows carried
// from line to line at the nodes run in the direction of the walk.
// Integrals along a line use the 5-point Gauss rule (line_quadrature.h).
// Lengths cm, flows per unit force 1/cm.  A missing line, line result or
// node is passed over.  A cell buffer that cannot grow ends the program
// (Abort_Out_Of_Memory): results without the cell correction would be wrong.
#pragma once

#include "section_analysis/part_results.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_values.h"

// State of the first pass.
struct Unit_Shear_Context {
  Section_Values section;          // the section values of the first top record's sums
  // The part being walked: its thin-line centroid, principal angle and
  // principal moments, and its second moments about the section's centroid
  // from its area sums.
  double y_c = 0.0, z_c = 0.0;     // cm
  double phi = 0.0;                // rad
  double i_1 = 0.0, i_2 = 0.0;     // cm⁴
  double p_y = 0.0, p_z = 0.0, p_yz = 0.0;  // ∫z'² dA, ∫y'² dA, ∫y'z' dA, cm⁴
  // Accumulators over the parts.
  double v1y = 0.0, v2y = 0.0, v1z = 0.0, v2z = 0.0;  // resultants of the unit flows
  double q11 = 0.0, q12 = 0.0, q22 = 0.0;             // ∫q1²/t, ∫q1 q2/t, ∫q2²/t dl
  double it_cell = 0.0;                               // ∫(y t_z - z t_y) q_T dl
  int cell_total = 0;
};

// State of the second pass.
struct Warping_Shear_Context {
  Shear_Centre_Record centre;      // the section's, with a negligible I_omega set to 0
  double v_omega_y = 0.0, v_omega_z = 0.0, q33 = 0.0;  // accumulators: resultants and ∫q3²/t dl
  Part_Result* top = nullptr;      // the first top record
  double part_min = 0.0, part_max = 0.0;  // running warping extremes of the part
  bool part_has_extremes = false;
  bool section_has_extremes = false;
};

// The first pass over all parts of the model's result buffer.  Without a
// first top record only Calc_Warping_Integrals runs.  Returns 1.
int Calc_Unit_Shear_Flows();

// Callbacks of the first pass (each returns 1).
// The part values of the context (see Unit_Shear_Context).
int Begin_Shear_Part(Part_Result* part, Unit_Shear_Context& context);
// Clears the walk values of the element's line and sets its sectorial
// increment (omega_s = 0, omega_e = Δomega) and its open-part static
// moments about the part's principal axes (q1 of the first, q2 of the
// second axis) from the flows carried to its entry node; the far node
// receives the flows carried on.  A cut (WALK_CELL_CUT) enters without a
// carried flow.
int Add_Line_Static_Moments(Walk_Element& element, Unit_Shear_Context& context);
// Finish_Shear_Part.
int End_Shear_Part(Part_Result* part, Unit_Shear_Context& context);
// Turns the part's static moments into unit shear flows, spreads its warping
// ordinates, solves its closed cells, and integrates the resultants, the
// shear-deformation sums and the cells' torsion sum of every line into the
// line, the part and the context.
int Finish_Shear_Part(Part_Result* part, Unit_Shear_Context& context);

// Integrands of the first pass at s on line, each times the line length L
// (so that the Gauss mean is the integral along the line).  Mode 3: L q1/t,
// L q2/t, L/t.  Mode 11: those three, then L t_y q1, L t_y q2, L t_z q1,
// L t_z q2, L (y t_z - z t_y) q_T, L q1²/t, L q2²/t, L q1 q2/t with (t_y,
// t_z) the unit tangent (start -> end) and (y, z) the centre-line point.
inline constexpr int SHEAR_INTEGRAND_SHORT = 3;
inline constexpr int SHEAR_INTEGRAND_FULL = 11;
void Line_Shear_Integrand(double* out, int mode, const Model_Line* line, double s);

// Element callback: multiplies the line's q_T,s by factor.  Returns 1.
int Scale_Line_Torsion_Flow(Walk_Element& element, double factor);

// The second pass.  Without a first top record it does nothing.  Returns 1.
int Calc_Warping_Shear_Flows();

// Callbacks of the second pass (each returns 1; a null argument does
// nothing).
int Begin_Warping_Shear(Part_Result* top, Warping_Shear_Context& context);
int Begin_Warping_Shear_Part(Part_Result* part, Warping_Shear_Context& context);
// The sectorial static moments ∫omega_M dA of the element's line about the
// section's shear centre into q3 (before the factor -1/I_omega), carried
// like q1; and the line's extreme ordinates about the shear centre at the
// twelve points s = i/11, i = -11, -9, ..., 11.
int Add_Line_Warping_Moments(Walk_Element& element, Warping_Shear_Context& context);
int Finish_Warping_Shear_Part(Part_Result* part, Warping_Shear_Context& context);

// ∫omega_M dA of line from its start to the parameter 2 scale - 1, omega_M
// being the ordinate about the pole (y_m, z_m).
double Line_Warping_Moment(const Model_Line* line, double scale, double y_m, double z_m);

// Integrands of the second pass at s on line, times L.  Mode 1: L q3/t.
// Mode 4: L q3/t, L t_y q3, L t_z q3, L q3²/t.
inline constexpr int WARPING_INTEGRAND_SHORT = 1;
inline constexpr int WARPING_INTEGRAND_FULL = 4;
void Line_Warping_Shear_Integrand(double* out, int mode, const Model_Line* line, double s);

// Collects the closed cells of the part into the model's cell buffer
// (Append_Cell_Pair) and returns their number.  When the buffer cannot grow
// the program ends through Abort_Out_Of_Memory.  A part without items has
// none.
int Collect_Part_Cells(Part_Result* part);
