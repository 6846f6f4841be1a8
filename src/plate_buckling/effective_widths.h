// Effective widths of plate elements (EN 1993-1-5 4.4 with Tables 4.1 and
// 4.2) and the interaction of plate-like and column-like buckling (4.5.4):
// one unstiffened plate, outstand or sub-panel of a stiffened plate, and
// the column formed by one stiffener with its adjacent plate parts.
//
// Stresses in N/mm² with compression positive, lengths in mm.  Results are
// written at depth 1 and more, intermediate lines at depth 2 and more;
// nothing without a list.
#pragma once

#include <cstdio>

#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/stiffened_plate_critical_stress.h"

// Effective width b_c,eff of the plate of the input (plate->b its width,
// plate->l the length a) classified with c/t = b/t: the whole width for
// classes 1 to 3, rho b (rho b/(1 - psi) with a tension zone) for class 4.
// Writes b_e1 (the part at the more compressed edge; all of b_c,eff for an
// outstand) and b_t,eff (the tension zone) into the input.  A tension
// plate gives b with b_t,eff 0.  Returns 0 when no factor could be found.
double Calc_Compression_Effective_Width(Panel_Plate_Input* input, std::FILE* list, int depth);

struct Stiffener_Column;

// What a stiffened plate hands to the column of each compression stiffener
// (EN 1993-1-5 A.2.1, 4.5.3): the column's strip, that of the stiffener's
// strut (Figure A.1, Get_Compression_Struts: one strip for the stiffener in
// every line), and with sigma_cr,p from the formulas the plate's cases, the
// smallest of which every column takes (Calc_Plate_Critical_Stress,
// referred to the most compressed edge), and, where two stiffeners lumped
// into one govern, their column, beside which the stiffener's own is formed
// (Calc_Lumped_Plate_Rho_C).
struct Plate_Column_Sigma_Cr_P {
  const Plate_Critical_Stress* plate_stress = nullptr;  // the plate's cases and the one that governs; none:
                                                        // sigma_cr,p from the tool or given
  Stressed_Plate plate;                                 // the whole plate (t, b, a), its stiffeners and edge
                                                        // stresses: a plate of one case prints its lines
                                                        // in the column
  const Stiffener_Column* own_column = nullptr;         // the stiffener's column (its strut's strip); none:
                                                        // the strip of the input's plate
  const Stiffener_Column* lumped_column = nullptr;      // the lumped column; none: no lumped case governs
  int stiffener = 0;                                    // the number of the stiffener whose column is formed
};

// Reduction factor of the input's plate (or of the column of one
// stiffener): rho from sigma_cr,p (formulas, the eigenvalue tool or the
// given alpha_cr) and, with column_like, rho_c = (rho - chi_c) xi (2 - xi)
// + chi_c (4.5.4).  1 when neither edge is compressed; 0 when no factor can
// be found.  The input: its plate (plate->b the width of the panel strip),
// b the whole plate's width, internal, column_like, sigma_1 at the plate's
// end edge (an outstand's free edge) and sigma_2 at its start edge, as the
// steps of a stiffened plate hand over its sub-panels and columns,
// sigma_sl, b_parts_eff, the coefficient source, alpha_cr, the suppress
// flag and plate_stress; group the stiffeners of a column's plate, none for
// an unstiffened plate or sub-panel (whose sigma_cr,p by the formulas is
// k_sigma sigma_E).  With plate_stress the column's strip is its own
// column's, and with its cases sigma_cr,p is the plate's given there
// (printed with its case, or with the lines of the plate's one case) and,
// where a lumped case governs, rho_c is the smaller of the stiffener's own
// column and the lumped one (Calc_Lumped_Plate_Rho_C, each with its own
// lambda_c).
double Calc_Plate_Column_Interaction(const Panel_Plate_Input& input, const Buckling_Stiffener_Group* group,
                                     std::FILE* list, int depth);

// rho_c of the column of one stiffener of the input's group with its
// adjacent plate parts (b_parts_eff); with the input's plate_stress the
// strip of the stiffener's strut and the plate's sigma_cr,p of its
// compression stiffeners.  1 when neither edge is compressed.
double Calc_Stiffener_Column_Rho_C(Panel_Plate_Input* input, std::FILE* list, int depth);
