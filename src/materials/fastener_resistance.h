// Three values of EN 1993-1-8 that depend only on a fastener and the
// partial factors: the preload of a high-strength bolt (3.6.1(2)), the
// tension resistance of one bolt, rivet or anchor bolt (Table 3.4, limited
// by the preload in slip-resistant connections) and the elongation length
// L_b of a bolt (Table 6.2).  Each computes its value and, given a list,
// writes its formula there as running text; the connection checks and the
// fastener description call them.
//
// Forces are computed in N and printed in kN.  Print depth: 0 value only,
// 1 formula, 2 and more formula with the input values.
#pragma once

#include <cstdio>

#include "materials/fastener_record.h"

// F_p,C* = 0.7 f_yb A_s in N (f_yb in N/mm², A_s in mm²).  With a list
// "F_p,C* = 0.7·f_yb·A_s = <kN> kN", beyond depth 1 followed by f_yb and
// A_s.  No line end.
double Calc_Preload_From_Fyb(double f_yb, double A_s, std::FILE* list, int depth);

// The preload against loosening 0.5 x 0.7 f_yb A_s in N.  With a list
// "0.5·F_p,C* = <kN> kN", from depth 1 followed on a new line by the
// F_p,C* formula and its value.  No line end.
double Calc_Half_Preload_From_Fyb(double f_yb, double A_s, std::FILE* list, int depth);

// F_p,C = 0.7 f_ub A_s in N, divided by gamma_M7 when gamma_M7 > 0.001
// (then the design preload F_p,Cd).  With a list "F_p,C = 0.7·f_ub·A_s =
// <kN> kN" or "F_p,Cd = 0.7·f_ub·A_s / γ_M7 = <kN> kN", beyond depth 1
// followed by f_ub and A_s.  No line end.  The kN with one decimal, or with
// kN_decimals where a line holds a preload against it with more.
double Calc_Preload_From_Fub(double f_ub, double A_s, double gamma_M7, std::FILE* list, int depth,
                             int kN_decimals = 1);

// The tension resistance F_t,Rd of one fastener in N (EN 1993-1-8 Table
// 3.4); 0 when gamma_M2 is below 0.001 (nothing is written) or without a
// fastener.
// - rivet: F = k 0.6 f_ur A_0 / gamma_M2 with A_0 = pi d0²/4, f_ur the f_u in
//   force of the rivet's material, k = 0.7 for a countersunk rivet;
// - other fasteners: F = k_2 f_ub A_s / gamma_M2 with k_2 = 1.0 with the
//   rupture flag (tensile rupture of the bolt), else 0.63 for a countersunk
//   bolt and 0.9 otherwise.
// A preloaded high-strength bolt (type bolt, preload possible and
// preloaded) with gamma_M7 above 0.01 is limited to its design preload: the
// given preload / gamma_M7, or without one F_p,Cd of
// Calc_Preload_From_Fub; the result is that preload when it is below F.
// With a list the formula is written ("F_t,Rk" when gamma_M2 is 1), no
// line end.
double Calc_Bolt_Tension_Resistance(const Fastener_Record* fastener, int rupture, double gamma_M2, double gamma_M7,
                                    std::FILE* list, int depth);

// The elongation length L_b in mm of a bolt with the clamping length t_ges
// in mm (EN 1993-1-8 Table 6.2: grip length with the washers plus half
// the heights of head and nut; anchor bolts 8 d plus grip, washer and half
// the nut).  The washer thickness comes from the catalogue for sizes 0..11
// (large width across flats from M12 on), else from the record.
// Countersunk bolts: the head side counts only the grip when the head is
// countersunk (t_k,s > 0) and the nut side nothing when the nut is
// countersunk (t_m,s > 0).  With a list and depth 1 or more the formula
// line is written; at depth 1 without the caption and the line end.
// 0 without a fastener.
double Calc_Bolt_Elongation_Length(const Fastener_Record* fastener, double t_ges, std::FILE* list, int depth);
