/*
 * Computes preload, tension resistance and elongation length of single fasteners and, when a list
 * is given, writes the matching formula beside the number. Nothing is stored between calls: a
 * value is worked out first in N or mm, the text follows from it, and the value returned does not
 * depend on the list or the print depth. The tension resistance calls the f_ub preload up to
 * twice, first silently to compare and then with the list if it governs. The elongation length
 * stands apart and needs only the record, the size catalogue and the clamping length.
 */
#include "materials/fastener_resistance.h"

#include <cmath>
#include <numbers>
#include <string>

#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

constexpr double PRELOAD_FACTOR = 0.7;        // EN 1993-1-8 3.6.1(2): F_p,C = 0.7 f_ub A_s
constexpr double LOOSENING_FACTOR = 0.5;      // preload against loosening: half of F_p,C*
constexpr double RIVET_TENSION_FACTOR = 0.6;  // Table 3.4: F_t,Rd = 0.6 f_ur A_0 / gamma_M2
constexpr double COUNTERSUNK_RIVET_FACTOR = 0.7;
constexpr double K2_RUPTURE = 1.0;               // tensile rupture of the bolt itself
constexpr double K2_COUNTERSUNK = 0.63;          // Table 3.4
constexpr double K2_NORMAL = 0.9;                // Table 3.4
constexpr double ANCHOR_LENGTH_DIAMETERS = 8.0;  // Table 6.2: L_b of anchor bolts 8 d + ...
constexpr double TO_KN = 0.001;

// Also serves as the tolerance within which gamma_M2 counts as 1.
constexpr double GAMMA_ABSENT = 0.001;         // partial factors below count as absent
constexpr double GAMMA_M7_ABSENT = 0.01;       // the preload limit needs gamma_M7 above this
constexpr double GAMMA_M7_SHOWN = 0.1;         // the given preload is shown divided by gamma_M7 above this
constexpr double GIVEN_PRELOAD_ABSENT = 0.01;  // N
constexpr double FORCE_TOLERANCE = 0.001;      // N
constexpr double DEPTH_ABSENT = 0.001;         // countersink depths, mm

const char* const M = List_Multiply_Sign;

// "X = <kN> kN", or "(X) / γ_M2 = <kN> kN" unless gamma_M2 is 1.
void Write_Over_Gamma_M2(std::FILE* list, const std::string& product, bool unit_gamma, double force) {
  // The force already contains the division by gamma_M2; the flag changes only the wording, so
  // callers must not pass the undivided product.
  if (unit_gamma)
    Write_List_Text(list, "%s = %.2lf kN", product.c_str(), force * TO_KN);
  else
    Write_List_Text(list, "(%s) / γ╬\\M2╬r = %.2lf kN"_cp, product.c_str(), force * TO_KN);
}

}  // namespace

double Calc_Preload_From_Fyb(double f_yb, double A_s, std::FILE* list, int depth) {
  const double preload = PRELOAD_FACTOR * f_yb * A_s;
  if (list) {
    Write_List_Text(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, M, M);
    Write_List_Text(list, " = %.1lf kN", preload * TO_KN);
    if (depth > 1) Write_List_Text(list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_yb, A_s);
  }
  return preload;
}

double Calc_Half_Preload_From_Fyb(double f_yb, double A_s, std::FILE* list, int depth) {
  // Repeats the product of Calc_Preload_From_Fyb, whose line is printed beneath this one, so both
  // must change together. With f_yb = 640 and A_s = 245: 0.5 x 109760 = 54880 N, listed as 54.9
  // kN.
  const double half = LOOSENING_FACTOR * PRELOAD_FACTOR * f_yb * A_s;
  if (list) {
    Write_List_Text(list, "0.5%sF╬\\p,C╬r*"_cp, M);
    Write_List_Text(list, " = %.1lf kN", half * TO_KN);
    if (depth > 0) {
      Write_List_Text(list, "\n%s  ", List_Line_Prefix);
      // Fixed depth 1: f_yb and A_s are not listed here, however large the caller's depth.
      Calc_Preload_From_Fyb(f_yb, A_s, list, 1);
    }
  }
  return half;
}

double Calc_Preload_From_Fub(double f_ub, double A_s, double gamma_M7, std::FILE* list, int depth, int kN_decimals) {
  // Doubles as the guard against dividing by zero: a gamma_M7 of 0 gives the undivided preload.
  const bool design = gamma_M7 > GAMMA_ABSENT;
  double preload = PRELOAD_FACTOR * f_ub * A_s;
  if (design) preload /= gamma_M7;
  if (list) {
    Write_List_Text(list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r%s"_cp, design ? "d" : "", M, M,
                    design ? " / γ╬\\M7╬r"_cp : "");
    Write_List_Text(list, " = %.*lf kN", kN_decimals, preload * TO_KN);
    if (depth > 1) Write_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_ub, A_s);
  }
  return preload;
}

double Calc_Bolt_Tension_Resistance(const Fastener_Record* fastener, int rupture, double gamma_M2, double gamma_M7,
                                    std::FILE* list, int depth) {
  // Catches zero and negative gamma_M2 before either division below.
  if (!fastener || gamma_M2 < GAMMA_ABSENT) return 0.0;
  const Fastener_Record& f = *fastener;
  const bool rivet = f.type == FASTENER_RIVET;

  // A_0 and k_2 outlive their branches because the formula text further down prints them.
  double resistance = 0.0, A_0 = 0.0, k_2 = 0.0;
  double preload = 0.0;  // design preload that limits a slip-resistant bolt; 0: none
  bool preload_given = false;
  if (rivet) {
    A_0 = std::numbers::pi * f.d0 * f.d0 / 4.0;
    const double k = f.countersunk ? COUNTERSUNK_RIVET_FACTOR * RIVET_TENSION_FACTOR : RIVET_TENSION_FACTOR;
    resistance = k * f.material.f_u * A_0 / gamma_M2;
  } else {
    // The rupture flag goes before the countersink: a countersunk bolt checked for rupture gets
    // 1.0, not 0.63. Rivets ignore the flag.
    k_2 = rupture ? K2_RUPTURE : f.countersunk ? K2_COUNTERSUNK : K2_NORMAL;
    resistance = k_2 * f.f_ub * f.A_s / gamma_M2;
    if (f.type == FASTENER_BOLT && f.preload_possible && f.preloaded && gamma_M7 > GAMMA_M7_ABSENT) {
      preload_given = f.given_preload > GIVEN_PRELOAD_ABSENT;
      // The null list keeps this trial silent, as it is not yet known whether the preload governs.
      preload = preload_given ? f.given_preload / gamma_M7 : Calc_Preload_From_Fub(f.f_ub, f.A_s, gamma_M7, nullptr, 0);
    }
  }

  // The preload must be smaller by more than the tolerance; on a tie the resistance formula is
  // listed. Example with f_ub = 1000, A_s = 245, gamma_M7 = 1.1, gamma_M2 = 1.25: preload 155909 N
  // against 0.9 x 245000 / 1.25 = 176400 N, so the preload is returned. Countersunk, the
  // resistance is 123480 N and governs itself.
  if (preload > FORCE_TOLERANCE && preload < resistance - FORCE_TOLERANCE) {
    if (list) {
      Write_List_Text(list, "F╬\\t,Rd╬r = "_cp);
      if (preload_given) {
        const bool shown = gamma_M7 > GAMMA_M7_SHOWN;
        Write_List_Text(list, "F╬\\p,C%s╬r%s = %.1lf kN"_cp, shown ? "d" : "",
                        shown ? " = F╬\\p,C╬r / γ╬\\M7╬r"_cp : "", preload * TO_KN);
      } else {
        // Same arguments as the silent call, so the listed number is the one returned; the text
        // continues the "F_t,Rd = " already written.
        Calc_Preload_From_Fub(f.f_ub, f.A_s, gamma_M7, list, depth);
      }
    }
    return preload;
  }

  if (!list) return resistance;
  const bool unit_gamma = std::fabs(gamma_M2 - 1.0) < GAMMA_ABSENT;
  Write_List_Text(list, unit_gamma ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
  if (depth <= 0) {
    Write_List_Text(list, "%.2lf kN", resistance * TO_KN);
  } else if (rivet) {
    // Stands in front of the bracket that Write_Over_Gamma_M2 may open; the printed result already
    // includes this 0.7.
    if (f.countersunk) Write_List_Text(list, "0.7%s", M);
    Write_Over_Gamma_M2(list, std::string("0.6") + M + "f╬\\ur╬r"_cp + M + "A╬\\0╬r"_cp, unit_gamma, resistance);
    if (depth > 1) {
      if (f.countersunk) Write_List_Text(list, " (Senkniet)");
      Write_List_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp, f.material.f_u, A_0);
    }
  } else if (rupture) {
    // k_2 is 1.0 here and therefore left out of the formula.
    Write_Over_Gamma_M2(list, "f╬\\ub╬r"_cp + std::string(M) + "A╬\\s╬r"_cp, unit_gamma, resistance);
    if (depth > 1) Write_List_Text(list, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²"_cp, f.f_ub);
  } else {
    Write_Over_Gamma_M2(list, "k╬\\2╬r"_cp + std::string(M) + "f╬\\ub╬r"_cp + M + "A╬\\s╬r"_cp, unit_gamma, resistance);
    Write_List_Text(list, ",  k╬\\2╬r = %.2lf"_cp, k_2);
    if (depth > 1) {
      if (f.countersunk) Write_List_Text(list, " (Senkschraube)");
      Write_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, f.f_ub);
    }
  }
  return resistance;
}

double Calc_Bolt_Elongation_Length(const Fastener_Record* fastener, double t_ges, std::FILE* list, int depth) {
  if (!fastener) return 0.0;
  const Fastener_Record& f = *fastener;
  double t_p = f.t_p;
  // A catalogue size overrides the record's own t_p; the check also keeps the table index valid.
  if (Is_Named_Size(f.size)) {
    const Bolt_Size_Row& row = Bolt_Size_Table[f.size];
    t_p = f.large_flats && f.size >= SIZE_M12 ? row.large.t_p : row.standard.t_p;
  }
  // Only the value 2 adds a washer under the head; any other count is taken as one washer.
  const bool both_sides = f.washers == 2;
  const bool head_countersunk = f.t_ks >= DEPTH_ABSENT, nut_countersunk = f.t_ms >= DEPTH_ABSENT;

  double L_b = 0.0;
  if (f.type == FASTENER_ANCHOR_BOLT) {
    L_b = ANCHOR_LENGTH_DIAMETERS * f.d + t_ges + t_p + f.t_k / 2.0;
  } else if (f.countersunk) {
    // With t_ges = 30, t_p = 3, t_m = 16 and a countersunk head: 30 + (3 + 8) = 41 mm; with the
    // nut countersunk too, just 30 mm.
    const double head_side = head_countersunk ? t_ges : t_ges + f.t_k / 2.0 + (both_sides ? t_p : 0.0);
    const double nut_side = nut_countersunk ? 0.0 : t_p + f.t_m / 2.0;
    L_b = head_side + nut_side;
  } else {
    // Two washers, t_ges = 30, t_p = 3, t_k = 13, t_m = 16: 30 + 6 + 14.5 = 50.5 mm.
    L_b = t_ges + (both_sides ? 2.0 : 1.0) * t_p + (f.t_k + f.t_m) / 2.0;
  }

  // Unlike the resistance, depth 0 writes nothing at all, not even the value.
  if (!list || depth < 1) return L_b;
  const bool caption = depth > 1;
  const char* const prefix = List_Line_Prefix;
  if (f.type == FASTENER_ANCHOR_BOLT) {
    if (caption) Write_List_Text(list, "%sDehnlänge einer Ankerschraube "_cp, prefix);
    Write_List_Text(list, "L╬\\b╬r = 8%sd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = %.1lf mm"_cp, M, L_b);
  } else if (f.countersunk) {
    if (caption) Write_List_Text(list, "%sDehnlänge einer Senkschraube "_cp, prefix);
    Write_List_Text(list, "L╬\\b╬r = t╬\\ges╬r"_cp);
    // These conditions mirror head_side and nut_side above; a term changed there must change here,
    // or the listed sum no longer matches L_b.
    if (!head_countersunk) {
      Write_List_Text(list, " + t╬\\k╬r/2"_cp);
      // The washer under the head counts where the length counts it.
      if (both_sides) Write_List_Text(list, " + t╬\\p╬r"_cp);
    }
    if (!nut_countersunk) Write_List_Text(list, " + t╬\\p╬r + t╬\\m╬r/2"_cp);
    Write_List_Text(list, " = %.1lf mm", L_b);
  } else {
    if (caption) Write_List_Text(list, "%sDehnlänge einer Schraube "_cp, prefix);
    const std::string two = both_sides ? std::string("2") + M : std::string();
    Write_List_Text(list, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp, two.c_str(), L_b);
  }
  Write_List_Text(list, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
  // Line prefix and line end go together with the caption; at depth 1 the caller supplies both.
  if (caption) Write_List_Text(list, "\n");
  return L_b;
}
