// Elastic critical plate buckling stress sigma_cr,p of one panel under
// longitudinal stresses that vary linearly across its width (EN 1993-1-5):
// an unstiffened internal panel or outstand with k_sigma of Tables 4.1 and
// 4.2, the equivalent orthotropic plate of Annex A.1, one or two lumped
// stiffeners as a strut on an elastic foundation (Annex A.2.2), and the
// buckling coefficient itself.
//
// Each formula takes the plate under its edge stresses (Stressed_Plate):
// the stress at its start edge y = 0 and at its end edge y = b, so that no
// caller hands two stresses in an order of its own.  The list names the
// end edge's stress sigma_1 and the start edge's sigma_2.
//
// Stresses in N/mm², compression positive; lengths in mm.  List lines only
// with a list and a depth of at least 1.
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "plate_buckling/stiffener_group_geometry.h"

struct Buckling_Stiffener_Group;
struct Stiffener_Strip;

// Stress ratio psi of Tables 4.1/4.2: the smaller edge stress over the
// larger one (1 for stresses within 0.001, 0 when the larger is 0).
double Calc_Edge_Stress_Ratio(const Plate_Edge_Stresses& edges);

// sigma_E = pi² E t² / (12 (1 - nu²) w²) (EN 1993-1-5 A.1(2)) with E and nu
// of the plate's material.  0 for a width below 0.001.
double Calc_Euler_Plate_Stress(const Plate_Record* plate, double t, double w);

// Writes "σ_<symbol> = π²·E/(12·(1-ν²))·(t/b')² = <value> N/mm²,  b' = <w> mm"
// without a line end; the list form of Calc_Euler_Plate_Stress.
void Write_Euler_Stress_Formula(std::FILE* list, const char* symbol, double value, double w);

// Buckling coefficient k_sigma of an unstiffened panel (EN 1993-1-5 Tables
// 4.1 and 4.2).
//   internal  nonzero: both longitudinal edges supported (Table 4.1);
//             0: outstand whose free edge carries sigma_1 (Table 4.2)
//   psi_out   optional: the stress ratio, the smaller over the larger edge
//             stress (1 for stresses within 0.001, -3 when neither edge is
//             compressed)
// Internal: 4.0 uniform, 8.2/(1.05 + psi), 7.81 - 6.29 psi + 9.78 psi²
// down to psi = -0.999, 23.88 within 0.001 of -1, 5.98 (1 - psi)² above
// -3, and 23.92 at psi <= -3 or without compression (not the 95.68 of the
// formula at -3: the smaller value is kept).
// Outstand: 0.43 for uniform stress.  Free edge more compressed (psi =
// sigma_2/sigma_1): 0.57 - 0.21 psi + 0.07 psi² for psi >= -3, 1.83 below.
// Supported edge more compressed (psi = sigma_1/sigma_2): 0.578/(psi +
// 0.34) for psi > 0, 1.7 - 5 psi + 17.1 psi² for 0 >= psi >= -1, 23.8
// below.  Without compression: 23.8 when sigma_1 is below sigma_2, else
// 1.83.  A larger edge stress of exactly 0.001 gives 0.
double Calc_Plate_K_Sigma(int internal, double sigma_1, double sigma_2, double* psi_out);

// sigma_cr,p = k_sigma sigma_E of an unstiffened panel of the plate's
// width b and thickness t (Calc_Plate_K_Sigma; an outstand's free edge is
// the end edge), with its list lines (depth 2 and more also the k_sigma
// line).  Returns 0 when k_sigma is 0.
double Calc_Unstiffened_Sigma_Cr_P(const Stressed_Plate& plate, std::FILE* list, int depth);

// sigma_cr,p of the equivalent orthotropic plate (EN 1993-1-5 A.1) of
// width b = plate->b with all n stiffeners of the group smeared: psi of the
// edge stresses raised to 0.5 (0.5 without compression), gamma = 12 (1 -
// nu²) I_sl/(b t³) with I_sl of the n stiffeners and the whole plate,
// delta = n A_s/(b t), alpha = a/b at least 0.5; (A.2) for alpha <=
// gamma^(1/4), else (A.3).  0 without width or thickness.
double Calc_Orthotropic_Sigma_Cr_P(const Stressed_Plate& plate, std::FILE* list, int depth);

// The edge to which a stiffener's critical stress is referred (A.2.1,
// 4.5.3(3)): the more compressed one, named in the list by the stress
// there (sigma_1 the end edge's, sigma_2 the start edge's); none without
// compression.
enum class Referred_Edge { none, end, start };

// The stress at that edge (0 for none).
double Referred_Edge_Stress(const Plate_Edge_Stresses& edges, Referred_Edge edge);

// Writes, without a line end, "σ_cr,<x> = σ_cr,<x>,sl·σ_<edge>/σ_sl =
// <value> N/mm²,  σ_<edge>/σ_sl = <ratio>" or, without an edge,
// "σ_cr,<x> = σ_cr,<x>,sl = <value> N/mm²" (x "p" or "c").
void Write_Stiffener_Ratio(std::FILE* list, const char* x, Referred_Edge edge, double value, double ratio);

// Writes the line below a stiffener's critical stress that refers it to the
// edge: "    →  <Write_Stiffener_Ratio>,  σ_<edge> = .. N/mm²,  σ_sl = ..
// N/mm²" with its line start and without a line end; nothing without an
// edge.
void Write_Referred_Stress(std::FILE* list, const char* x, const Plate_Edge_Stresses& edges, Referred_Edge edge,
                           double value, double sigma_sl);

// sigma_cr,p of one compression stiffener, or of two lumped into one, as a
// strut on an elastic foundation (EN 1993-1-5 A.2.2): its plate strip as
// given (b_sl, A_sl, I_sl), d_1 and d_2 the distances of its centre line
// from its supports (the b_1, b_2 of (A.4) and (A.5), printed as b_1 and
// b_2), sigma_sl the stress at the strut; sigma_cr,sl by (A.4) for a >= a_c
// - 0.001, else (A.5), referred to the more compressed edge of the plate's
// edge stresses (the end edge's where it exceeds sigma_sl, else the start
// edge's).  plate: t, a = l, E, nu.  0 without thickness, length,
// foundation or area.
double Calc_Strut_Sigma_Cr_P(const Stressed_Plate& plate, const Stiffener_Strip& strip, double sigma_sl, double d_1,
                             double d_2, std::FILE* list, int depth);
