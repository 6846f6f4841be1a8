// Cross-section class of a member profile (EN 1993-1-1 5.5) and the class
// checks that the load-introduction verifications ask for: whether the
// verification method is admissible for the class, whether a web panel
// needs a shear-buckling verification, and whether a flat stiffener (rib)
// is class 4.
#pragma once

#include <cstdio>
#include <string>

#include "cross_sections/cross_section.h"
#include "materials/material_record.h"

// Verification methods of Check_Method_Section_Class.
inline constexpr int METHOD_ELASTIC_ELASTIC = 0;  // admissible up to class 3
inline constexpr int METHOD_ELASTIC_PLASTIC = 1;  // (and every positive value) up to class 2

// The class of the checked section under N (N, positive in compression),
// M_y and M_z (Nmm): the largest class of its plate parts, each classified
// by Classify_Plate_CT with the member's material (its own E) and rolled
// flag, without the raise of 5.5.2(9), under the stress ratios of
// Calc_Part_Stress_Ratios.  The part classes go into the outputs that are
// given: top flange (angle: leg 2), bottom flange, web (flat bar, tube,
// angle leg 1).  Parts by kind: flanges of I-like sections, channels and
// T-like sections as outstands (c/t = c_f/t_f); flanges of hollow and box
// sections as internal parts, a box's overhangs as outstands in compression
// where the flange has a class; webs as internal parts (d_w/t_w), a T's
// stem as an outstand; a tube by d/t; a round bar class 1; a Z as if in
// uniform compression.  An angle in uniform compression is judged also by
// EN 1993-1-1 Table 5.2 sheet 3 (h/t <= 15 ε, (b + h)/2t <= 11.5 ε): a leg
// failing it is class 4, a leg within it at most class 3.
// Returns 1 to 4, 0 when nothing is classified (no compression: N at most
// 0.01 N without moments; the descriptor route; a trapezoid; all parts out
// of compression; every part class then 0), -1 for kind 0 or a kind above
// 17 (part classes untouched).
int Classify_Cross_Section(const Cross_Section& section, double N, double M_y, double M_z, int* class_top,
                           int* class_bottom, int* class_web);

// 1 when the class of the section (Classify_Cross_Section) exceeds the class
// the method admits (METHOD_ELASTIC_ELASTIC 3, a positive method 2), else 0;
// 0 without output for a negative method or a section of the descriptor
// route.  With a list: at a depth above 1 the line "Nachweisverfahren ...
// zul. Q-Klasse", and whenever the class is not 0 the line "Plattenbeulen:
// Q-Klasse des Profils" with its verdict.  gamma_M0 has no effect (no limit
// raise in the classification).
int Check_Method_Section_Class(const Cross_Section& section, int method, double N, double M_y, double M_z,
                               double gamma_M0, std::FILE* list, int depth);

// 1 when the web panel h_p × t_p (mm) needs a shear-buckling verification,
// h_p/t_p > 72 ε/η + 0.001 (EN 1993-1-1 6.2.6(6), EN 1993-1-5 5.1(2)), with
// ε = √(235/f_y · E/210000) and η of the national annex in force; else 0.
// With a list one line "Schubbeulen: ..." with its verdict; at a depth
// above 1 with h_p and t_p.  reason (may be none): for a web beyond the
// limit the check and its values as the line names them ("Schubbeulen:
// h_p/t_p = 85.50 > 72·ε/η = 60.00", list text), else empty.
int Check_Shear_Buckling_Limit(double h_p, double t_p, double f_y, double E, std::FILE* list, int depth,
                               std::string* reason = nullptr);

// The same for a stiffened web panel (EN 1993-1-5 5.1(2)): 1 when h_p/t_p
// > 31 ε/η √k_tau + 0.001, k_tau the panel's shear-buckling coefficient
// (Annex A.3); a k_tau of 0 or less is never safe.  The list line names the
// limit: "Schubbeulen: h_p/t_p = ... ≤ 31·ε/η·k_τ^1/2 (k_τ = ...) = ...".
// reason as for Check_Shear_Buckling_Limit.
int Check_Stiffened_Web_Shear_Buckling_Limit(double h_p, double t_p, double k_tau, double f_y, double E,
                                             std::FILE* list, int depth,
                                             std::string* reason = nullptr);

// Class of a flat stiffener b × t (mm) carrying the compression F (N):
// Classify_Plate_CT in uniform compression with c/t = b/t, σ_com,Ed = F/(b t)
// and gamma_M0 (the class-3 raise of 5.5.2(9)), as a welded part; 0 when b
// or t is below 0.001 mm.
int Calc_Stiffener_Class(int part_type, double b, double t, const Material_Record& material, double F,
                         double gamma_M0, std::FILE* list, int depth);

// 1 when the flat stiffener (an outstand, as Calc_Stiffener_Class) is
// class 4, else 0, with its line "Voraussetzung: Steifen nicht
// beulgefährdet" (depth 1 and more) or "Q-Klasse der Steifen" (depth 0) and
// the verdict.
int Check_Stiffener_Class(double b, double t, const Material_Record& material, double F, double gamma_M0,
                          std::FILE* list, int depth);

// Clear outstand of the narrower flange, (min(b_fo, b_fu) - t_w)/2, mm; 0
// when negative.
double Calc_Flange_Outstand(const Cross_Section& section);
