// Resistance of a web to transverse (patch) loads, EN 1993-1-5 section 6:
// the buckling coefficient k_F of the load types a, b and c (Figure 6.1)
// with the share of a longitudinal stiffener (6.4(3)) and, under the German
// annex, the combination of the critical loads of the whole web and of the
// directly loaded sub-panel; the effective loaded length l_y, F_y,
// lambda_F, chi_F, L_eff and F_Rd for a single and a double load.
//
// Forces in N (kN in the list), lengths in mm, stresses in N/mm².  The
// German annex is in force when Get_NAD_DE_Switch is nonzero.
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "plate_buckling/buckling_panel_model.h"

// Load types (Transverse_Load_Input::location).
inline constexpr int PATCH_LOAD_TYPE_A = 0;  // load through one flange, resisted by shear in the web
inline constexpr int PATCH_LOAD_TYPE_B = 1;  // load through both flanges
inline constexpr int PATCH_LOAD_TYPE_C = 2;  // load near an unstiffened girder end

// k_F of the web (t_w, b = h_w, l = a): type c min(6, 2 + 6 (s_s + c)/h_w);
// types a and b 6 + 2 (h_w/a)² and 3.5 + 2 (h_w/a)²; type a with a counting
// stiffener (0.051 < b_1/a < 0.301, b_1/h_w < 0.301) plus k_F,sl = (5.44
// b_1/a - 0.21) sqrt(gamma_s); under the German annex the critical loads of
// web and loaded sub-panel are combined and k_F is that of the combined
// F_cr in the form F_cr = 0.9 k_F E t_w³/h_w.  Nothing is written below
// depth 2.
double Calc_Transverse_Load_K_F(int type, const Plate_Record* web, const Buckling_Stiffener_Group* group, double b_1,
                                double b_2, double s_s, double c, double t_f, std::FILE* list, int depth);

// The critical load per unit of k_F of the web (t_w = web->t, h_w =
// web->b, E of its material): F_cr/k_F = 0.9 E t_w³/h_w (EN 1993-1-5
// (6.5)), N; 0 without a depth.
double Critical_Load_Per_K_F(const Plate_Record* web);

// The critical load is F_cr = 0.9 k_F E t_w³/h_w (EN 1993-1-5 (6.5)).
// The utilisation F_z,Ed/F_z,Rd of the single load and, with a_R (the stiff
// bearing length of the double load) a second load by
// Is_Transverse_Load_Pair, of the double load 2 F_z,Ed: the larger.  F_y = f_yw l_y t_w with the web's strength (the
// web record's, by its own thickness) and m_1 = f_yf b_f/(f_yw t_w) (EN
// 1993-1-5 (6.8)) with the loaded flange's f_yf of the input (0: f_yw),
// listed with its formula and values.  The result: -1 when a resistance
// came out negative or none can be formed for a load that acts (no
// critical load, gamma_M1 absent; the calculation-error line is written);
// 0 for a negative load or missing panel dimensions (with the failure
// line).  Under the German annex the
// formulas are used (the record's source becomes 0).  With source 1 the
// critical load comes from the formulas as well, with a purple note: the
// eigenvalue tool has no transverse load.  chi_F = min(1, 0.5/lambda_F);
// under the German annex a type-a load on a stiffened web takes the curve
// 1/(phi + sqrt(phi² - lambda_F)), phi = (1 + 0.21 (lambda_F - 0.8) +
// lambda_F)/2, likewise cut at 1.
double Calc_Transverse_Load_Resistance(Transverse_Load_Input* input, std::FILE* list, int depth);
