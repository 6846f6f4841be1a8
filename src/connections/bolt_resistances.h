// Design resistances of one fastener of a bolted connection (EN 1993-1-8
// Table 3.4 for bolts, injection bolts and anchor bolts, Table 3.10 for
// pins): the shear resistance per shear plane and the bearing resistance of
// one connected plate, stored in the record and, with a list, written as
// formula lines.  And the rule of EN 1993-1-8 3.6.1(5) for M12 and M14 bolts
// in holes with up to 2 mm clearance.
//
// Within this program the record has one shear plane for bolts, p1 = p2 =
// e2 = 0 and no packing plate: end bolts in force direction, k_1 = 2.5.
//
// The record must have passed Check_Bolted_Connection_Input.  Lines are
// written only with a list and a depth of 1 or more (some at 2 and more
// only); the calculation-error line of a missing factor at every depth.
// Forces N (printed kN), areas mm² (printed cm²).
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"
#include "connections/connection_verdict.h"

// The verdict lines of the shear check of one fastener (F_v,Ed against
// F_v,Rd, kN), of bolts and pins alike.
extern const Check_Lines SHEAR_CHECK_LINES;

// The reduced shear resistance 0.85 F_v,Rd of EN 1993-1-8 3.6.1(5) applies
// when the fastener's effective class is 4.8, 5.8, 6.8, 8.8 or 10.9 and
// either the 2 mm clearance option is on or it is a non-standard bolt
// nearest to M12 or M14 whose clearance (of an oversized hole its oversize
// clearance, else its nominal one) lies within 1.001 .. 2.001 mm.  Stores
// 0.85 (result 1) or 1.0 (result 0) into factor when one is given.
int Get_Clearance_Shear_Factor(const Bolted_Connection* record, double* factor);

// The nominal clearance of a normal round hole of the fastener's size: the
// catalogue's (Bolt_Size_Table), for a non-standard bolt its own Delta d.
// An oversized hole counts as one only when its clearance Delta d_gross
// exceeds this by more than 0.01 mm.
double Get_Nominal_Hole_Clearance(const Fastener_Record& fastener);

// F_v,Rd per shear plane into record->F_v_Rd.
// - Pin: 0.6 f_up A / gamma_M2, A = pi d²/4, f_up of the pin steel.
// - Bolts and injection bolts in an oversized hole without the 2 mm rule: 0,
//   with the note that shear is to be verified separately (the shear
//   values of EN 1993-1-8 Table 3.4 hold for normal holes).
// - Bolts in a slot in force direction: 0 (no shear verification needed).
// - Otherwise alpha_v f_ub A_v / gamma_M2: thread in the shear plane A_v =
//   A_s, alpha_v 0.6 for the effective classes 4.6, 5.6, 8.8, else 0.5;
//   anchor bolts with the thread there alpha_v = 0.44 - 0.0003 f_yb with f_yb
//   limited to 235 .. 640 N/mm² (EN 1993-1-8 6.2.2(7)); the shank A_v = A,
//   alpha_v 0.6.  Bolts and injection bolts under the 2 mm rule times 0.85.
// Returns RESISTANCE_VALID, RESISTANCE_NEGATIVE (below -0.001) or
// RESISTANCE_NO_DIVISOR (gamma_M2 missing or at most 0.001; F_v_Rd 0).
int Calc_Bolt_Shear_Resistance(Bolted_Connection* record, std::FILE* list, int depth);

// F_b,Rd of plate 1 (plate 1) into record->F_b_Rd or of plate 2 (any other
// value) into record->F_b_Rd_2.
// - Pin: 1.5 f_y,min d t / gamma_M0, f_y,min the smaller of the plate's and
//   the pin steel's f_y.
// - Bolts, injection bolts and anchor bolts: k_1 alpha_b f_u d t / gamma_M2
//   with k_1 = 2.5, d0 = d + Delta d_gross (oversized) or d + Delta d,
//   alpha_b = min(e_1/(3 d0), f_ub/f_u, 1.0) with e_1 = e1_1 (e1_2) above
//   0.1 mm, else min(f_ub/f_u, 1.0); stainless classes with f_u = min(f_u,
//   0.5 f_y + 0.6 f_u); countersunk and anchor bolts with t less half the
//   countersink (t_k,s at plate 1, t_m,s at plate 2).  Times 0.8 in an
//   oversized hole without the 2 mm rule, 0.6 in slots across the force;
//   slots in force direction carry nothing (bolts: no line of the formula).
// Returns RESISTANCE_VALID, RESISTANCE_NEGATIVE (below -0.001) or
// RESISTANCE_NO_DIVISOR (gamma_M2, for pins gamma_M0, missing or at most
// 0.001; the resistance 0).
int Calc_Bolt_Bearing_Resistance(Bolted_Connection* record, std::FILE* list, int depth, int plate);
