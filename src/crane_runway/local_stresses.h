// Local stress verification of a wheel or concentrated load (EN 1993-6 5.7
// and 6.7, EN 1993-1-1 6.2.1(5)): the stresses that the load causes locally
// in the girder, alone and superposed with the girder's stresses of one
// load combination, on one Load_Introduction_Work record.
#pragma once

#include <cstdio>

#include "crane_runway/load_intro_work.h"

// Verifies the record in one of four modes and writes the utilisations
// into its result fields (all set to 0 on entry); U_max is the largest of
// those set (a running maximum: a failure stays).  A utilisation U =
// E_d/R_d between 1 and 1.001 counts as exactly 1 (Round_Utilisation).  A
// stress or force counts when its magnitude exceeds 0.001.
//
// Load on the top flange (on_bottom_flange 0):
//   web (flange_bending 0): sigma_oz = -F_z,Ed/(t_w s_w) with s_w =
//     load_length (EN 1993-6 5.7.1), for a crane-runway girder the local
//     shear tau_oxz = 0.2 sigma_oz (5.7.2); the web bending stress sigma_T
//     enters the local check only.  Of two wheels (wheel_pair.h) every
//     check takes the larger of one wheel's value and the pair's: the local
//     check local_pressure_factor times one wheel's sigma_oz with its
//     sigma_T (both wheels' at its point where local_pair says so), tau_oxz
//     pressure_factor times one wheel's (their largest pressure), and a
//     combination's comparison stress the larger of that with one wheel's
//     sigma_oz and tau_oxz and with the largest pressure of both (it is
//     convex in the pressure: none between gives more); the depth-2 lines
//     show the factor, and each verdict that takes the pair names
//     wheel_pair_a_R beside it;
//   flange bending (flange_bending 1): the loaded flange as a cantilever
//     from the fillet under the whole load spread across the girder, q =
//     F_z,Ed/s_s' (s_s' = load_length), l = (s_s' - 2 c - t_w)/2 (not below
//     0; c the top fillet width of Get_Fillet_Sizes), M = -q l²/2; the
//     moment is carried by the flange over the length along the girder that
//     the load acts on, its bearing length s_s (bearing_length, not below 0)
//     spread through the flange, W = (s_s + 2 t_f) t_f²/6, sigma_oy = |M|/W;
//     the lines name that length;
//   check_mode nonzero: the local checks, U_local_normal = (|sigma_T| +
//     |sigma_o|)/sigma_Rd and U_local_shear = |tau_oxz|/tau_Rd; flange
//     bending with U_local_normal below 0.099 is not relevant: the line
//     says so, U_local_normal goes back to 0 (U_max keeps the value) and
//     the global checks are left out;
//   then, when sigma_x,Ed or tau_Ed counts: U_normal = |sigma_x|/sigma_Rd,
//     U_shear = (|tau| + |tau_o|)/tau_Rd (only when tau_Ed counts) and
//     U_comparison = sigma_v/sigma_Rd with sigma_v² = sigma_x² + sigma_o² -
//     sigma_x sigma_o + (sigma_Rd (|tau| + |tau_o|)/tau_Rd)², signed normal
//     stresses (5.7.3 with EN 1993-1-1 (6.1)).
// Load on the bottom flange (on_bottom_flange 1):
//   check_mode 1, capacity (EN 1993-6 6.7): m = (b_fu - t_w)/2 - n - 0.8 f
//     (f = r rolled, a_u sqrt 2 welded), F_z,Rd = l_eff t_fu² sigma_Rd/(4 m)
//     [1 - (|sigma_x|/sigma_Rd)²]; U = F_z,Ed/F_z,Rd into U_max only;
//   check_mode 2, the check points i = 0, 1, 2: sigma_x = sigma_x,Ed(i) +
//     sigma_ux(i), sigma_y = sigma_uy(i), tau = tau_Ed(i); U_at(i) is the
//     largest of |sigma_x|, |sigma_y| against sigma_Rd, |tau| against
//     tau_Rd and, when sigma_x or tau counts, sigma_v1 = (sigma_x² +
//     3 tau²)^½ and sigma_v2 = (sigma_x² + sigma_y² - sigma_x sigma_y +
//     3 tau²)^½ against sigma_Rd; a point where nothing counts is skipped.
//     A point whose y_at is given (the governing point of its pair) is
//     named in the list by it and its side: "(2) y = -160.0 mm (links):".
// Any other on_bottom_flange, check_mode of the bottom flange or
// flange_bending value verifies nothing: all results 0, result 0.
//
// With a list the formula and verdict lines are written: depth 0 the
// verdicts only, 1 adds a short line of the stresses, 2 and more the
// formulas.  Without a list the results are the same and nothing is
// written.
//
// Returns 0, or 1 with U_max -1 and a red line when the check cannot be
// made: a design strength sigma_Rd (or, where the mode uses it, tau_Rd) of
// 0.001 or less or not finite ("zulässige Spannung nicht ermittelbar"), a
// stress or length of the record that is not finite or a local stress that
// comes out so (the calculation-error line), a lever arm m of 0.001 mm or
// less, a flange capacity F_z,Rd of 0.001 N or less (the global normal
// stress uses up the flange), or a negative square of a comparison stress.
int Verify_Local_Stresses(Load_Introduction_Work* work, std::FILE* list, int depth);
