/*
 * Reduces the width of a wide flange because its outer parts take less stress than those beside
 * the web. The function forms kappa from outstand, stiffeners and span, picks one of three ranges,
 * computes both basic factors and selects by mode. All results are ready before the list is looked
 * at.
 */
#include "plate_buckling/shear_lag.h"

#include <cmath>

#include "output/list_text_writer.h"
#include "plate_buckling/buckling_units.h"
#include "platform/cp850_text.h"

using namespace buckling;

double Calc_Shear_Lag_Beta(int mode, double alpha_0, double b_0, double t, double L_e, double A_sl,
                           double* kappa_out, std::FILE* list) {
  if (t < ABSENT || L_e < ABSENT || b_0 < ABSENT) return 0.0;
  const bool alpha_computed = alpha_0 < ABSENT;
  // Stiffeners raise alpha_0: b_0 = 500, t = 20 and A_sl = 2500 give sqrt(1.25) = 1.118, and with
  // L_e = 5000 kappa is 0.112.
  if (alpha_computed) alpha_0 = std::sqrt(1.0 + A_sl / (b_0 * t));
  const double kappa = alpha_0 * b_0 / L_e;

  // Ranges of Table 3.1, each bound with the tolerance 0.001.
  enum class Range { none, middle, upper } range;
  double beta_1 = 1.0, beta_2 = 1.0;
  if (kappa < 0.02 + ABSENT) {
    range = Range::none;
  } else if (kappa < 0.70 + ABSENT) {
    range = Range::middle;
    // At kappa = 0.112 beta_1 is 0.926 and beta_2 0.599, so hogging regions lose far more width.
    beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
    beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
  } else {
    range = Range::upper;
    beta_1 = 1.0 / (5.9 * kappa);
    beta_2 = 1.0 / (8.6 * kappa);
  }
  // Stays 0 for an unknown mode.
  double beta = 0.0;
  if (mode == SHEAR_LAG_SAGGING) beta = beta_1;
  if (mode == SHEAR_LAG_HOGGING) beta = beta_2;
  // The test holds from kappa = 0.0556 on; below that the bracket would exceed 1. At kappa = 0.112
  // it is 0.774, giving 0.716.
  if (mode == SHEAR_LAG_END_SUPPORT) beta = 0.025 / kappa <= 0.45 ? (0.55 + 0.025 / kappa) * beta_1 : beta_1;
  if (kappa_out) *kappa_out = kappa;
  if (!list) return beta;

  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "%sSchubverzerrung: ", prefix);
  if (alpha_computed)
    Write_List_Text(list, "α╬\\0╬r = (1+A╬\\sl╬r/(b╬\\0╬r%st))╬/1/2╬r = %.3lf,  A╬\\sl╬r = %.2lf cm²  →  "_cp, dot,
                    alpha_0, A_sl * MM2_TO_CM2);
  Write_List_Text(list, "κ = α╬\\0╬r%sb╬\\0╬r/L╬\\e╬r = %.3lf\n"_cp, dot, kappa);
  Write_List_Text(list, "%sfür "_cp, prefix);
  switch (range) {
    case Range::none:
      Write_List_Text(list, "κ ≤ 0.02: β╬\\1╬r = β╬\\2╬r = 1"_cp);
      break;
    case Range::middle:
      Write_List_Text(list,
                      "0.02 < κ ≤ 0.70: β╬\\1╬r = 1/(1+6.4%sκ²) = %.3lf,  "
                      "β╬\\2╬r = 1/(1+6%s(κ-1/(2500%sκ)+1.6%sκ²) = %.3lf"_cp,
                      dot, beta_1, dot, dot, dot, beta_2);
      break;
    case Range::upper:
      Write_List_Text(list, "κ > 0.70: β╬\\1╬r = 1/(5.9%sκ) = %.3lf,  β╬\\2╬r = 1/(8.6%sκ) = %.3lf"_cp, dot, beta_1,
                      dot, beta_2);
      break;
  }
  Write_List_Text(list, ": ");
  if (mode == SHEAR_LAG_SAGGING) Write_List_Text(list, "β = β╬\\1╬r = %.3lf"_cp, beta);
  if (mode == SHEAR_LAG_HOGGING) Write_List_Text(list, "β = β╬\\2╬r = %.3lf"_cp, beta);
  if (mode == SHEAR_LAG_END_SUPPORT) Write_List_Text(list, "β = (0.55+0.025/κ)%sβ╬\\1╬r = %.3lf"_cp, dot, beta);
  Write_List_Text(list, "\n");
  return beta;
}
