#include "plate_buckling/plate_reduction.h"

#include <algorithm>
#include <cmath>

#include "output/list_text_writer.h"
#include "plate_buckling/buckling_units.h"
#include "shell/cp850_text.h"

using namespace buckling;

double Calc_Plate_Reduction_Rho(int internal, std::FILE* list, int depth, double lambda_p, double psi) {
  if (lambda_p < ABSENT) return 0.0;
  const double root_term = 0.085 - 0.055 * psi;
  const double lambda_lim = internal ? (root_term > ABSENT ? 0.5 + std::sqrt(root_term) : 0.5) : 0.748;
  const bool reduced = lambda_p > lambda_lim;
  double rho = 1.0;
  if (reduced) {
    const double term = internal ? 0.055 * (3.0 + psi) : 0.188;
    rho = std::min(1.0, (lambda_p - term) / (lambda_p * lambda_p));
  }
  if (!list || depth < 1) return rho;

  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "%sAbminderungsfaktor ", List_Line_Prefix);
  Write_List_Text(list, "ρ = "_cp);
  if (reduced) {
    if (internal)
      Write_List_Text(list, "(λ╬\\p╬r-0.055%s(3+ψ))/λ╬\\p╬r² = %.3lf ≤ "_cp, dot, rho);
    else
      Write_List_Text(list, "(λ╬\\p╬r-0.188)/λ╬\\p╬r² = %.3lf ≤ "_cp, rho);
  }
  Write_List_Text(list, "1");
  const char* sign = Get_Relation_Sign_Le(static_cast<float>(lambda_p), static_cast<float>(lambda_lim));
  if (internal)
    Write_List_Text(list, "  für λ╬\\p╬r %s 0.5 + (0.085-0.055%sψ)╬/1/2╬r = %.3lf"_cp, sign, dot, lambda_lim);
  else
    Write_List_Text(list, "  für λ╬\\p╬r %s 0.748"_cp, sign);
  Write_List_Text(list, ",  ψ = %.3lf\n"_cp, psi);
  return rho;
}
