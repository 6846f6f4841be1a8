// Line stress tables: the complete picture of an analysed section for the
// descriptor route of the cross-section code.  For every exported line (the
// lines of the model arrays, section_export.h) the unit-stress coefficients
// at 11 points along the line, each on the centre line and on both faces,
// in the principal axes (Line_Stress_Tables, section_model.h).
//
// Either analysis fills them: the thin-line analysis from Section_Results,
// the model arrays and the lines' shear tables (every line a rectangle on
// its straight centre line); the parts analysis through the stress-point
// code (stress_points.h) on the line outlines with their root fillets, with
// the export's working copy of the section values (the given values of
// option 2) in use for the duration.  Units cm.
#pragma once

#include "section_analysis/section_model.h"

// Positions of the three rows of a point.
enum Stress_Row_Position : int {
  STRESS_ROW_CENTRE = 0,      // on the centre line
  STRESS_ROW_LEFT_FACE = 1,   // on the left face (c = 1)
  STRESS_ROW_RIGHT_FACE = 2,  // on the right face (c = -1)
  STRESS_ROW_POSITIONS = 3
};

// Result of Fill_Line_Stress_Tables: an exported line id is no longer in
// the model.
inline constexpr int STRESS_TABLES_LINE_MISSING = 10;

// The row of point k (0..10) of exported line i at position j.
inline int Stress_Table_Row(int line, int point, int position) {
  return STRESS_ROWS_PER_LINE * line + STRESS_ROW_POSITIONS * point + position;
}

// Fills the model's line stress tables for the lines of the model arrays
// (Export_Model_Arrays must have run after the analysis; with empty arrays
// the tables are empty).  The thin-line analysis (neither option 4096 nor
// the outline switch): points on the straight line between the exported
// end points, the faces at t/2 across it; normal coefficients of bending
// theory in the principal axes; shear coefficients from the line's shear
// tables (their sign reversed: the tables run from the entry of the
// static-moment walk) turned into u, v and divided by t; c_T = q_T/t -+ t/I_T
// on the left and right face.  The parts analysis: the centre points between
// the line's node junctions, the face points on its outline (a root fillet
// at a node takes the face's end), the coefficients of the stress-point
// code with the principal moment axes and the pole at the shear centre, the
// given I_T and I_omega of options 4 and 8 where they are positive; the
// ordinates at both ends also go into the model line.  Returns 0, or
// STRESS_TABLES_LINE_MISSING when an exported line id is no longer in the
// model (the tables are then partly filled; the values in use are restored
// first).  A zero area, second moment, torsion constant, warping constant
// or thickness gives 0 for the coefficients that divide by it.
int Fill_Line_Stress_Tables();

// Normal stress per unit N, M_u and M_v at (y, z) (model axes, cm) with the
// whole-section values in use (Section_Values_In_Use, stress_points.h):
// (u, v) the point relative to the centroid turned by -theta; out = (1/A,
// v/I_u, -u/I_v), each 0 when its divisor is 0.  A null out does nothing.
void Calc_Principal_Normal_Coefficients(double y, double z, double* out);
