#include "plate_buckling/critical_plate_stress.h"

#include <algorithm>
#include <cmath>

#include "output/list_text_writer.h"
#include "plate_buckling/buckling_units.h"
#include "shell/cp850_text.h"

using namespace buckling;

double Calc_Euler_Plate_Stress(const Plate_Record* plate, double t, double w) {
  if (w < ABSENT) return 0.0;
  const double nu = plate->material.nu;
  return PI_SQUARED_BY_12 * plate->material.E / (1.0 - nu * nu) * (t / w) * (t / w);
}

void Write_Euler_Stress_Formula(std::FILE* list, const char* symbol, double value, double w) {
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "σ╬\\%s╬r = π²%sE/(12%s(1-ν²))%s(t/b')² = %.1lf N/mm²,  b' = %.1lf mm"_cp, symbol, dot, dot,
                  dot, value, w);
}

namespace {

// k_sigma of Table 4.1 for a compressed internal panel with the ratio psi.
double Internal_K_Sigma(double psi) {
  if (psi > 0.0) return 8.2 / (1.05 + psi);
  if (psi >= -0.999) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  if (psi > -1.001) return 23.88;
  if (psi > -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
  return 23.92;
}

// k_sigma of Table 4.2, free edge more compressed than the supported one.
double Free_Edge_K_Sigma(double psi) {
  if (psi >= -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  return 1.83;
}

// k_sigma of Table 4.2, supported edge more compressed than the free one.
double Supported_Edge_K_Sigma(double psi) {
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi >= -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

}  // namespace

double Calc_Plate_K_Sigma(int internal, double sigma_1, double sigma_2, double* psi_out) {
  double psi = 1.0;
  double k = 0.0;
  if (std::fabs(sigma_1 - sigma_2) < ABSENT) {
    k = internal ? 4.0 : 0.43;
  } else {
    const double larger = std::max(sigma_1, sigma_2);
    const double smaller = std::min(sigma_1, sigma_2);
    if (larger > ABSENT) {
      psi = smaller / larger;
      if (internal)
        k = Internal_K_Sigma(psi);
      else
        k = sigma_1 > sigma_2 ? Free_Edge_K_Sigma(psi) : Supported_Edge_K_Sigma(psi);
    } else {
      psi = -3.0;
      if (larger < ABSENT) k = internal ? 23.92 : (sigma_1 < sigma_2 ? 23.8 : 1.83);
    }
  }
  if (psi_out) *psi_out = psi;
  return k;
}

double Calc_Unstiffened_Sigma_Cr_P(const Plate_Record* plate, int internal, double sigma_1, double sigma_2,
                                   std::FILE* list, int depth) {
  double psi = 1.0;
  const double k = Calc_Plate_K_Sigma(internal, sigma_1, sigma_2, &psi);
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  if (print && depth >= 2) {
    Write_List_Text(list, "%s%s", prefix,
                    internal ? "zweiseitig gestütztes Blechfeld: "_cp : "einseitig gestütztes Blechfeld: "_cp);
    Write_List_Text(list, "Beulwert k╬\\σ╬r = %.2lf"_cp, k);
    Write_List_Text(list, ",  ψ = %.3lf\n"_cp, psi);
  }
  if (k <= ABSENT) return 0.0;
  const double sigma_E = Calc_Euler_Plate_Stress(plate, plate->t, plate->b);
  const double sigma_cr = k * sigma_E;
  if (print) {
    Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = k╬\\σ╬r%sσ╬\\E╬r = %.1lf N/mm²"_cp, prefix,
                    List_Multiply_Sign, sigma_cr);
    if (depth == 1) {
      Write_List_Text(list, ",  σ╬\\E╬r = %.1lf N/mm²,  k╬\\σ╬r = %.2lf"_cp, sigma_E, k);
    } else {
      Write_List_Text(list, "  mit ");
      Write_Euler_Stress_Formula(list, "E", sigma_E, plate->b);
    }
    Write_List_Text(list, "\n");
  }
  return sigma_cr;
}
