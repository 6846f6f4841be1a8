/*
 * Computes the elastic critical stress of a plate in three ways. The unstiffened panel and the
 * smeared orthotropic plate form a coefficient k and multiply it by the Euler stress of the full
 * width, while the strut on an elastic foundation yields its stress directly and then refers it to
 * an edge. The three finish the number before the list text that shows it, so printing does not
 * alter a result. A returned 0 means that no critical stress could be formed, not that the plate
 * buckles without load.
 */
#include "plate_buckling/critical_plate_stress.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_panel_model.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

double Calc_Edge_Stress_Ratio(const Plate_Edge_Stresses& edges) {
  const double larger = std::max(edges.start, edges.end);
  const double smaller = std::min(edges.start, edges.end);
  // Tested before the division, so two unloaded edges count as uniform. "Larger" goes by sign, not
  // by magnitude: 100 and -50 give -0.5.
  if (larger - smaller < ABSENT) return 1.0;
  return larger != 0.0 ? smaller / larger : 0.0;
}

// For E = 210000, nu = 0.3, t = 10 and w = 1000 the factor is 0.8225 * 210000 / 0.91 = 189800, and
// times (10/1000)² this gives 18.98 N/mm².
double Calc_Euler_Plate_Stress(const Plate_Record* plate, double t, double w) {
  if (w < ABSENT) return 0.0;
  const double nu = plate->material.nu;
  return PI_SQUARED_BY_12 * plate->material.E / (1.0 - nu * nu) * (t / w) * (t / w);
}

// Prints value and w as handed over and recomputes nothing, so both must come from the same call
// of Calc_Euler_Plate_Stress.
void Write_Euler_Stress_Formula(std::FILE* list, const char* symbol, double value, double w) {
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "σ╬\\%s╬r = π²%sE/(12%s(1-ν²))%s(t/b')² = %.1lf N/mm²,  b' = %.1lf mm"_cp, symbol, dot, dot,
                  dot, value, w);
}

namespace {

// k_sigma of Table 4.1 for a compressed internal panel with the ratio psi.
double Internal_K_Sigma(double psi) {
  // The ranges join: psi = 1 gives 8.2/2.05 = 4.0, the uniform value, and towards psi = 0 the
  // quotient reaches 7.81, where the next formula starts.
  if (psi > 0.0) return 8.2 / (1.05 + psi);
  if (psi >= -0.999) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  // The narrow band catches pure bending despite rounding; the polynomial above gives the same
  // 7.81 + 6.29 + 9.78 = 23.88 at -1.
  if (psi > -1.001) return 23.88;
  if (psi > -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
  return 23.92;
}

// k_sigma of Table 4.2, free edge more compressed than the supported one.
double Free_Edge_K_Sigma(double psi) {
  // At psi = -3 the polynomial gives 0.57 + 0.63 + 0.63 = 1.83, so the constant below continues it
  // without a jump; at psi = 1 it gives the uniform 0.43.
  if (psi >= -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  return 1.83;
}

// k_sigma of Table 4.2, supported edge more compressed than the free one.
double Supported_Edge_K_Sigma(double psi) {
  // Both joints are continuous: 0.578/0.34 = 1.7 at psi = 0, and 1.7 + 5.0 + 17.1 = 23.8 at psi =
  // -1.
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi >= -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

}  // namespace

// The order of the two stresses matters for an outstand alone, where sigma_1 belongs to the free
// edge; an internal panel gives the same k with the edges exchanged.
double Calc_Plate_K_Sigma(int internal, double sigma_1, double sigma_2, double* psi_out) {
  double psi = 1.0;
  double k = 0.0;
  // Equality is tested before the sign, so psi keeps its initial 1.
  if (std::fabs(sigma_1 - sigma_2) < ABSENT) {
    k = internal ? 4.0 : 0.43;
  } else {
    const double larger = std::max(sigma_1, sigma_2);
    const double smaller = std::min(sigma_1, sigma_2);
    if (larger > ABSENT) {
      psi = smaller / larger;
      // An outstand needs to know which edge is the larger, because the same ratio leads to
      // different coefficients: psi = 0.5 gives 0.48 with the free edge more compressed and 0.69
      // with the supported one.
      if (internal)
        k = Internal_K_Sigma(psi);
      else
        k = sigma_1 > sigma_2 ? Free_Edge_K_Sigma(psi) : Supported_Edge_K_Sigma(psi);
    } else {
      // With no compressed edge a quotient of two tensions would not fit the tables, so psi is
      // fixed at their far end and k takes the closing value of the matching range.
      psi = -3.0;
      if (larger < ABSENT) k = internal ? 23.92 : (sigma_1 < sigma_2 ? 23.8 : 1.83);
    }
  }
  if (psi_out) *psi_out = psi;
  return k;
}

double Calc_Unstiffened_Sigma_Cr_P(const Stressed_Plate& stressed, std::FILE* list, int depth) {
  const Plate_Record* plate = stressed.plate;
  const int internal = stressed.internal;
  double psi = 1.0;
  // The end edge goes in as sigma_1, the free edge of an outstand. Exchanging the arguments would
  // select the other outstand formula.
  const double k = Calc_Plate_K_Sigma(internal, stressed.edges.end, stressed.edges.start, &psi);
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  // Written ahead of the exit for k = 0, so the list still shows the coefficient and psi when no
  // critical stress follows.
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

double Referred_Edge_Stress(const Plate_Edge_Stresses& edges, Referred_Edge edge) {
  switch (edge) {
    case Referred_Edge::end:
      return edges.end;
    case Referred_Edge::start:
      return edges.start;
    case Referred_Edge::none:
      break;
  }
  return 0.0;
}

namespace {

// The index the list names an edge's stress by: 1 the end edge, 2 the
// start edge.
int Edge_Index(Referred_Edge edge) { return edge == Referred_Edge::start ? 2 : 1; }

}  // namespace

void Write_Stiffener_Ratio(std::FILE* list, const char* x, Referred_Edge edge, double value, double ratio) {
  // Has to leave first, since Edge_Index would name a missing edge as 1.
  if (edge == Referred_Edge::none) {
    Write_List_Text(list, "σ╬\\cr,%s╬r = σ╬\\cr,%s,sl╬r = %.1lf N/mm²"_cp, x, x, value);
    return;
  }
  const int e = Edge_Index(edge);
  Write_List_Text(list, "σ╬\\cr,%s╬r = σ╬\\cr,%s,sl╬r%sσ╬\\%d╬r/σ╬\\sl╬r = %.1lf N/mm²"_cp, x, x, List_Multiply_Sign,
                  e, value);
  Write_List_Text(list, ",  σ╬\\%d╬r/σ╬\\sl╬r = %.3lf"_cp, e, ratio);
}

void Write_Referred_Stress(std::FILE* list, const char* x, const Plate_Edge_Stresses& edges, Referred_Edge edge,
                           double value, double sigma_sl) {
  // Without this exit the missing edge would count as stress 0 and print a ratio of 0.
  if (edge == Referred_Edge::none) return;
  const double sigma_edge = Referred_Edge_Stress(edges, edge);
  Write_List_Text(list, "\n%s    →  "_cp, List_Line_Prefix);
  // The ratio is formed here a second time for display, so sigma_sl must be the same non-zero
  // stress that value was referred with.
  Write_Stiffener_Ratio(list, x, edge, value, sigma_edge / sigma_sl);
  Write_List_Text(list, ",  σ╬\\%d╬r = %.1lf N/mm²,  σ╬\\sl╬r = %.1lf N/mm²"_cp, Edge_Index(edge), sigma_edge,
                  sigma_sl);
}

double Calc_Orthotropic_Sigma_Cr_P(const Stressed_Plate& stressed, std::FILE* list, int depth) {
  const Plate_Record* plate = stressed.plate;
  const Buckling_Stiffener_Group* group = stressed.group;
  const Plate_Edge_Stresses& edges = stressed.edges;
  const double b = plate->b;
  const double t = plate->t;
  const double nu = plate->material.nu;
  const int n = group ? group->count : 0;
  if (b < ABSENT || t < ABSENT || n < 1) return 0.0;  // no panel or no stiffener: no critical stress
  // Stays 0.5 without compression. Otherwise edges of 200 and 160 give 0.8, while 200 and -100
  // give -0.5, which is raised to 0.5.
  double psi = 0.5;
  if (std::fabs(edges.start - edges.end) < ABSENT) {
    psi = 1.0;
  } else {
    const double larger = Larger_Edge_Stress(edges);
    if (larger > ABSENT) psi = std::max(0.5, std::min(edges.start, edges.end) / larger);
  }
  const Plate_Stiffener stiffener = Group_Plate_Stiffener(group);
  const double I_sl = Calc_Stiffener_Plate_Inertia(n, stiffener, b, t, nullptr);
  // Stiffness of the stiffened plate relative to the bare one: I_sl = 1e8 mm⁴ with b = 2000, t =
  // 10 and nu = 0.3 gives 10.92 * 1e8 / 2e6 = 546.
  const double gamma = 12.0 * (1.0 - nu * nu) * I_sl / (b * t * t * t);
  const double delta = n * Stiffener_Area(stiffener) / (b * t);
  const double alpha = std::max(0.5, plate->l / b);
  // Both formulas agree where alpha⁴ = gamma, so k does not jump at the change. With gamma = 546
  // the limit is 4.83; alpha = 1.5, psi = 1 and delta = 0.1 then give k = 2 * (3.25² + 545) /
  // (2.25 * 2 * 1.1) = 224.5.
  const bool short_panel = alpha <= std::pow(gamma, 0.25);
  const double k = short_panel ? 2.0 * ((1.0 + alpha * alpha) * (1.0 + alpha * alpha) + gamma - 1.0) /
                                     (alpha * alpha * (psi + 1.0) * (1.0 + delta))
                               : 4.0 * (1.0 + std::sqrt(gamma)) / ((psi + 1.0) * (1.0 + delta));
  // Uses the full width b and not a sub-panel's, because k describes the whole plate with its
  // stiffeners smeared.
  const double sigma_E = Calc_Euler_Plate_Stress(plate, t, b);
  const double sigma_cr = k * sigma_E;
  if (!list || depth < 1) return sigma_cr;

  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "%s╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):\n"_cp, prefix);
  if (depth >= 2) {
    Write_List_Text(list, "%sBeulwert k╬\\σ╬r = "_cp, prefix);
    if (short_panel)
      Write_List_Text(list, "2%s((1+α²)²+γ-1)/(α²%s(ψ+1)%s(1+¢))"_cp, dot, dot, dot);
    else
      Write_List_Text(list, "4%s(1+γ╬/1/2╬r)/((ψ+1)%s(1+¢))"_cp, dot, dot);
    Write_List_Text(list, " = %.2lf", k);
    Write_List_Text(list, ", α = %.2lf, γ = %.2lf, ¢ = %.2lf, ψ = %.3lf\n"_cp, alpha, gamma, delta, psi);
  }
  Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = k╬\\σ╬r%sσ╬\\E╬r = %.1lf N/mm²"_cp, prefix, dot,
                  sigma_cr);
  if (depth == 1) {
    Write_List_Text(list, ",  σ╬\\E╬r = %.1lf N/mm²,  k╬\\σ╬r = %.2lf"_cp, sigma_E, k);
  } else {
    Write_List_Text(list, "  mit ");
    Write_Euler_Stress_Formula(list, "E", sigma_E, b);
  }
  Write_List_Text(list, "\n");
  return sigma_cr;
}

// The strut's own stress is found first and then scaled to the edge. sigma_sl divides in that
// scaling, so it has to be a compression.
double Calc_Strut_Sigma_Cr_P(const Stressed_Plate& stressed, const Stiffener_Strip& strip, double sigma_sl, double d_1,
                             double d_2, std::FILE* list, int depth) {
  const Plate_Record* plate = stressed.plate;
  const Plate_Edge_Stresses& edges = stressed.edges;
  const double t = plate->t;
  const double a = plate->l;
  const double E = plate->material.E;
  const double nu = plate->material.nu;
  const double A_sl = strip.A_sl;
  const double I_sl = strip.I_sl;
  const double b1 = d_1;
  const double b2 = d_2;
  const double B = b1 + b2;
  if (t < ABSENT || a < ABSENT || b1 < ABSENT || b2 < ABSENT) return 0.0;  // no panel or foundation
  const double t3 = t * t * t;
  // Length beyond which a no longer influences the result. I_sl = 1e7, b1 = b2 = 500 and t = 10
  // give 4.33 * (6.25e17 / 1e6)^(1/4) = 3850 mm.
  const double a_c = 4.33 * std::pow(I_sl * b1 * b1 * b2 * b2 / (t3 * B), 0.25);
  // Both formulas below divide by the area.
  if (A_sl < ABSENT) return 0.0;
  const bool long_panel = a >= a_c - ABSENT;
  // The long panel's formula has no a in it. The short one adds the Euler stress of the strut to
  // the share of the foundation: with the values above, A_sl = 3000, E = 210000, nu = 0.3 and a =
  // 3000 it gives 768 + 281 = 1048 N/mm².
  const double sigma_cr_sl =
      long_panel ? 1.05 * E * std::sqrt(I_sl * t3 * B) / (A_sl * b1 * b2)
                 : PI_SQUARED * E * I_sl / (A_sl * a * a) +
                       E * t3 * B * a * a * ONE_BY_4_PI_SQUARED / ((1.0 - nu * nu) * A_sl * b1 * b1 * b2 * b2);
  // Referred to the more compressed edge: the one whose stress exceeds the
  // strut's; named without a ratio where neither does (uniform stress).
  Referred_Edge edge = Referred_Edge::none;
  double sigma_cr = sigma_cr_sl;
  // The end edge is asked first. With 200 there, 160 at the strut and a strut value of 400, the
  // result is 400 * 200/160 = 500 N/mm².
  if (edges.end > sigma_sl) {
    edge = Referred_Edge::end;
    sigma_cr = sigma_cr_sl * edges.end / sigma_sl;
  } else if (edges.start > sigma_sl) {
    edge = Referred_Edge::start;
    sigma_cr = sigma_cr_sl * edges.start / sigma_sl;
  } else if (edges.end > ABSENT) {
    // Here the edge is recorded for the list text alone; sigma_cr stays the strut's value.
    edge = Referred_Edge::end;
  } else if (edges.start > ABSENT) {
    edge = Referred_Edge::start;
  }
  if (!list || depth < 1) return sigma_cr;

  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const double ratio = edge == Referred_Edge::none ? 1.0 : Referred_Edge_Stress(edges, edge) / sigma_sl;
  Write_List_Text(list, "%s╬SEC 3-1-5, Anhang A.2.2 (Ersatzstab mit elastischer Bettung):\n"_cp, prefix);
  if (depth == 1) {
    Write_List_Text(list, "%skritische Beulspannung ", prefix);
    Write_Stiffener_Ratio(list, "p", edge, sigma_cr, ratio);
    Write_List_Text(list, ",  σ╬\\cr,p,sl╬r = %.1lf N/mm²"_cp, sigma_cr_sl);
  } else {
    Write_List_Text(list,
                    "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm, angrenzende Beulfelder b╬\\1╬r = %.1lf mm, "
                    "b╬\\2╬r = %.1lf mm\n"_cp,
                    prefix, strip.b_sl, b1, b2);
    Write_List_Text(list, "%skritische Beulspannung ", prefix);
    // long_panel is passed on so that the printed relation rests on the decision that chose the
    // formula, including its tolerance.
    const Relation_Line r = Format_Relation(a, Minimum_Relation(a, a_c, long_panel, false), a_c, 1, 1);
    Write_List_Text(list,
                    "für a = %s mm %s a╬\\c╬r = 4.33%s((I╬\\sl╬r%sb╬\\1╬r²%sb╬\\2╬r²)/(t³%s(b╬\\1╬r+b╬\\2╬r)))"
                    "╬/1/4╬r = %s mm:\n%s  "_cp,
                    r.value.c_str(), r.sign, dot, dot, dot, dot, r.limit.c_str(), prefix);
    // With an edge this line shows the strut's value and Write_Referred_Stress adds the referred
    // one; without an edge the two are the same, so the suffix is dropped.
    Write_List_Text(list, "σ╬\\cr,p%s╬r"_cp, edge != Referred_Edge::none ? ",sl" : "");
    if (long_panel)
      Write_List_Text(list, " = 1.05%sE/A╬\\sl╬r%s(I╬\\sl╬r%st³%s(b╬\\1╬r+b╬\\2╬r))╬/1/2╬r/(b╬\\1╬r%sb╬\\2╬r)"_cp, dot,
                      dot, dot, dot, dot);
    else
      Write_List_Text(list,
                      " = π²%sE%sI╬\\sl╬r/(A╬\\sl╬r%sa²) + E%st³%s(b╬\\1╬r+b╬\\2╬r)%sa²/(4%sπ²%s(1-ν²)%sA╬\\sl╬r%s"
                      "b╬\\1╬r²%sb╬\\2╬r²)"_cp,
                      dot, dot, dot, dot, dot, dot, dot, dot, dot, dot, dot);
    Write_List_Text(list, " = %.1lf N/mm²"_cp, sigma_cr_sl);
    Write_List_Text(list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, I_sl * MM4_TO_CM4,
                    A_sl * MM2_TO_CM2);
    Write_Referred_Stress(list, "p", edges, edge, sigma_cr, sigma_sl);
  }
  Write_List_Text(list, "\n");
  return sigma_cr;
}
