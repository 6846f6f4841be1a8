// Shear lag in the flanges of a girder (EN 1993-1-5 3.2.1, Table 3.1): the
// effective-width factor beta of a flange outstand b_0 for the equivalent
// span L_e, with the stiffener factor alpha_0.  Both plate-buckling methods
// take the effective flange width 2 beta b_0 from it and use kappa for the
// elastic-plastic factor beta^kappa.
#pragma once

#include <cstdio>

// Which beta of Table 3.1 is wanted.
inline constexpr int SHEAR_LAG_SAGGING = 0;      // beta_1, sagging bending
inline constexpr int SHEAR_LAG_HOGGING = 1;      // beta_2, hogging bending
inline constexpr int SHEAR_LAG_END_SUPPORT = 2;  // beta_0, end support

// beta of a flange (EN 1993-1-5 Table 3.1).
//   mode     SHEAR_LAG_*; any other value gives 0 (kappa is still written)
//   alpha_0  stiffener factor; below 0.001 it is computed as
//            sqrt(1 + A_sl/(b_0 t)) (Table 3.1 note)
//   b_0      flange outstand, t flange thickness, L_e equivalent span, mm
//   A_sl     area of all longitudinal stiffeners within b_0, mm²
//   kappa    optional out: kappa = alpha_0 b_0 / L_e, written also without
//            a list; not written when t, L_e or b_0 is below 0.001 (then the
//            result is 0 and nothing is written)
//   list     output list or none
// kappa <= 0.02 (with 0.001 tolerance) gives beta 1; up to 0.70 (with
// 0.001 tolerance) the middle formulas, above them 1/(5.9 kappa) and
// 1/(8.6 kappa).  beta_0 = (0.55 + 0.025/kappa) beta_1 but never above
// beta_1.
double Calc_Shear_Lag_Beta(int mode, double alpha_0, double b_0, double t, double L_e, double A_sl,
                           double* kappa_out, std::FILE* list);
