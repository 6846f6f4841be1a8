// Elastic critical plate buckling stress sigma_cr,p of one panel under
// longitudinal stresses that vary linearly across its width (EN 1993-1-5):
// an unstiffened internal panel or outstand with k_sigma of Tables 4.1 and
// 4.2, and the buckling coefficient itself.
//
// Stresses in N/mm², compression positive; lengths in mm.  List lines only
// with a list and a depth of at least 1.
#pragma once

#include <cstdio>

#include "materials/plate_record.h"

struct Buckling_Stiffener_Group;
struct Stiffener_Strip;

// Stress ratio psi of Tables 4.1/4.2: the smaller edge stress over the
// larger one (1 for stresses within 0.001, 0 when the larger is 0).
double Calc_Edge_Stress_Ratio(double sigma_1, double sigma_2);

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
// width b_p and thickness t, with its list lines (depth 2 and more also the
// k_sigma line).  Returns 0 when k_sigma is 0.
double Calc_Unstiffened_Sigma_Cr_P(const Plate_Record* plate, int internal, double sigma_1, double sigma_2,
                                   std::FILE* list, int depth);

// Which edge stress a stiffener's critical stress is extrapolated to, as
// the list names it: 0 none, 1 sigma_1, 2 sigma_2.
inline constexpr int RATIO_NONE = 0;
inline constexpr int RATIO_SIGMA_1 = 1;
inline constexpr int RATIO_SIGMA_2 = 2;

// Writes, without a line end, "σ_cr,<x> = σ_cr,<x>,sl·σ_<edge>/σ_sl =
// <value> N/mm²,  σ_<edge>/σ_sl = <ratio>" or, with RATIO_NONE,
// "σ_cr,<x> = σ_cr,<x>,sl = <value> N/mm²" (x "p" or "c").
void Write_Stiffener_Ratio(std::FILE* list, const char* x, int edge, double value, double ratio);

// Elastic critical plate buckling stress sigma_cr,p of a panel (EN 1993-1-5
// 4.4 and Annex A).
//   plate        thickness t, width b_p, length a, material E and nu
//   internal     nonzero: both longitudinal edges supported; 0: outstand
//                with its free edge at sigma_1
//   group        stiffener group or none; the stiffened formulas apply with
//                n > 0, a stiffener (t_w and h above 0.001) and sigma_sl
//                compressed (Is_Stiffener_Compressed), otherwise those of
//                the unstiffened panel; a
//                group on both sides counts both profiles of each
//                stiffener (Group_Plate_Stiffener)
//   sigma_1, sigma_2  edge stresses; b the panel width of Annex A.1;
//                sigma_sl the stress at the stiffener; b_1, b_2 the clear
//                widths of the sub-panels beside it (A.2)
//   A_sl, I_sl   area and second moment of stiffener and strip (A.2), or 0
//                to have them computed
//   orthotropic  nonzero: equivalent orthotropic plate (A.1) with psi at
//                least 0.5 and alpha = a/b at least 0.5; 0: strut on an
//                elastic foundation (A.2.2) with b_1, b_2 measured from the
//                stiffener's centre line, its critical stress extrapolated
//                to the more compressed edge
// A stiffened panel without width, thickness or sub-panel widths has no
// critical stress: 0.
double Calc_Sigma_Cr_P(const Plate_Record* plate, int internal, const Buckling_Stiffener_Group* group, double sigma_1,
                       double sigma_2, double b, double sigma_sl, double b_1, double b_2, double A_sl, double I_sl,
                       int orthotropic, std::FILE* list, int depth);

// sigma_cr,p of one compression stiffener, or of two lumped into one, as a
// strut on an elastic foundation (EN 1993-1-5 A.2.2), with the lines of
// Calc_Sigma_Cr_P: the strut's plate strip as given (b_sl, A_sl, I_sl of
// strip), d_1 and d_2 the distances of its centre line from its supports
// (the b_1, b_2 of (A.4) and (A.5)), sigma_sl the stress at the strut,
// sigma_1 and sigma_2 the plate's edge stresses (y = b and y = 0) to the
// more compressed of which its critical stress is extrapolated.  plate: t,
// a = plate->l, E, nu.  0 without thickness, length, foundation or area.
double Calc_Strut_Sigma_Cr_P(const Plate_Record* plate, const Stiffener_Strip& strip, double sigma_1, double sigma_2,
                             double sigma_sl, double d_1, double d_2, std::FILE* list, int depth);
