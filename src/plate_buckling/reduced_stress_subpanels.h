// The reduced stress method (EN 1993-1-5 section 10) for a longitudinally
// stiffened panel: every sub-panel between the stiffeners, the local
// buckling of closed stiffeners (a precondition of the method) and the
// whole panel with its governing compression stiffener.
#pragma once

#include <cstdio>

#include "plate_buckling/reduced_stresses.h"

// Gross widths of the sub-panels of the last stiffened panel verified (one
// per sub-panel, mm); the panel loop clears them before each pass.
double* Get_Sub_Panel_Widths();
void Clear_Sub_Panel_Widths();

// Verifies the stiffened panel (panel->stiffeners.count >= 1, positions from
// the edge y = 0):
//   sub-panel i (width w_0 = p_0 - ws/2, w_i = p_i - ws, w_n the rest; ws
//   the stiffener's width at the plate) under the interpolated edge
//   stresses, the shear stress and the transverse stress spread to its
//   distance from the loaded edge, as an internal plate without column-like
//   behaviour, with its own alpha_cr,i for the eigenvalue tool and the
//   standard's formulas otherwise (given factors serve the whole panel
//   only); a sub-panel without stress gets the not-required line;
//   closed stiffeners (channel, U, trapezoid): local buckling excluded when
//   the plate under them, the back and a leg (web) are not class 4, unless
//   no_precondition_check;
//   the whole panel with the governing compression stiffener (the more
//   compressed edge's, on equal edges the loaded edge's or the one between
//   the narrowest pair of sub-panels), its sub-panel widths b_1, b_2 and
//   sigma_sl, for two stiffeners also the second one, column-like
//   behaviour included; its transverse stress only when the load acts at
//   the more compressed edge.
// Returns the largest U, 0 when nothing was verified, -1 when a
// verification failed (the others are still verified and printed).  Sets
// panel->not_met when local buckling of a stiffener is not excluded.  On
// return the record holds the whole panel's values; the plate of the
// record is not used for the verifications and is left as it was.
double Calc_Reduced_Stress_Subpanels(Reduced_Stress_Panel* panel, std::FILE* list, int depth);
