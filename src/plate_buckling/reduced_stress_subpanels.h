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

// One sub-panel of a stiffened panel with its stresses.
struct Sub_Panel_Stresses {
  double w = 0.0;            // gross width, mm
  double y = 0.0;            // its start, from the edge y = 0, mm
  double e = 0.0;            // its end, mm
  double sigma_start = 0.0;  // longitudinal stress at y, N/mm² (linear across the panel)
  double sigma_end = 0.0;    // at e
  double sigma_z = 0.0;      // transverse stress spread to the sub-panel's loaded edge (0: none)
  double l_eff = 0.0;        // length over which it acts, mm
};

// The sub-panels 0 .. n of a panel of thickness t and width b under the
// edge stresses sigma_2 (y = 0) and sigma_1 (y = b): widths w_0 = p_0 -
// ws/2, w_i = p_i - ws, w_n the rest (ws = Get_Web_Spacing at t), and a
// transverse stress sigma_z > 0.001 over l_eff at the edge load_side (0: y
// = 0, 1: y = b) spread to each sub-panel's nearer edge
// (Calc_Transverse_Load_Stress).  out holds BUCKLING_SUB_PANEL_CAPACITY
// rows.  Returns the number of sub-panels, 0 for a group outside 1 .. 200.
int Calc_Sub_Panel_Stresses(const Buckling_Stiffener_Group* group, double t, double b, double sigma_2, double sigma_1,
                            double sigma_z, double l_eff, int load_side, Sub_Panel_Stresses* out);

// Verifies the stiffened panel (panel->stiffeners.count >= 1, positions from
// the edge y = 0):
//   sub-panel i (width w_0 = p_0 - ws/2, w_i = p_i - ws, w_n the rest; ws
//   the stiffener's width at the plate) under the interpolated edge
//   stresses, the shear stress and the transverse stress spread to its
//   distance from the loaded edge (its k_F and F_cr with its clear depth
//   between the faces of the stiffeners and the edges, 6.4(3)), as an
//   internal plate without column-like behaviour, with its own alpha_cr,i
//   for the eigenvalue tool and the standard's formulas otherwise (given
//   factors serve the whole panel only); a sub-panel in tension only is
//   verified against yield, one in tension with shear or a transverse
//   stress keeps the tension's yield share, one without stress gets the
//   not-required line;
//   closed stiffeners (channel, U, trapezoid): local buckling excluded when
//   the plate under them, the back and a leg (web) are not class 4, unless
//   no_precondition_check;
//   the whole panel with the governing compression stiffener of the
//   longitudinal stresses (the more compressed edge's, on equal edges the
//   one between the narrowest pair of sub-panels), its sub-panel widths
//   b_1, b_2, sigma_sl and y_sl for its column (the plate's sigma_cr,p
//   takes every compression stiffener, Verify_Reduced_Stresses),
//   column-like behaviour included, and with the whole transverse stress
//   whichever edge is more compressed (its k_F counts the sub-panels from
//   the loaded edge, Verify_Reduced_Stresses).
// Returns the largest U, 0 when nothing was verified, -1 when a
// verification failed (the others are still verified and printed).  Sets
// panel->not_met when local buckling of a stiffener is not excluded, and
// panel->governing_edge and governing_sigma_x to the point of the largest U
// (the edge -1 for a point of a sub-panel) and governing_sub_panel to its
// sub-panel's number (0 for the whole panel).  On
// return the record holds the whole panel's values; the plate of the
// record is not used for the verifications and is left as it was.
double Calc_Reduced_Stress_Subpanels(Reduced_Stress_Panel* panel, std::FILE* list, int depth);
