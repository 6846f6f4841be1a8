#include "crane_runway/local_stresses.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "crane_runway/load_intro_units.h"
#include "crane_runway/wheel_pair.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

using namespace load_intro;

namespace {

// Flange bending is not relevant below U = 0.1, less the tolerance.
constexpr double NOT_RELEVANT = 0.099;
// EN 1993-6 5.7.2(1): tau_oxz,Ed = 0.2 sigma_oz,Ed under a crane wheel.
constexpr double LOCAL_SHEAR_SHARE = 0.2;
// EN 1993-6 6.7(3): m = (b - t_w)/2 - n - 0.8 r (0.8 s for a weld leg s).
constexpr double FILLET_SHARE = 0.8;
constexpr double SQRT_2 = 1.4142135623730951;

constexpr double PER_MM_TO_KN = 1e-3;  // N/mm to kN/mm

constexpr const char* STRESS_UNIT = "N/mm²"_cp;
constexpr const char* FORCE_UNIT = "kN";
constexpr const char* P = List_Line_Prefix;
constexpr const char* DOT = Multiplication_Dot;

bool Usable_Strength(double R) { return std::isfinite(R) && R > COUNTS; }

bool All_Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

// One call: the record, the list (none: nothing is written) and the depth.
struct Verification {
  Load_Introduction_Work& w;
  std::FILE* list;
  int depth;

  // U = E/R after Round_Utilisation; raises *field and U_max
  // (Raise_Utilisation_Maximum: a failure stays).
  double Take(double E, double R, double* field) {
    const double U = Round_Utilisation(E / R);
    if (field) Raise_Utilisation_Maximum(*field, U);
    Raise_Utilisation_Maximum(w.U_max, U);
    return U;
  }

  // The end of a verdict line: " = E unit  sign  label = R unit  →  U = ...".
  void Verdict(double E, const char* resistance_label, double R, double U, const char* unit = STRESS_UNIT) {
    if (!list) return;
    // E against R as the two are, U against 1 in the verdict's words.
    const Resistance_Verdict_Texts t = Format_Resistance_Verdict(E, R, U, 1, 1);
    Write_List_Text(list, " = %s %s  %s  %s = %s %s  →  U %s  %s  1  %s\n"_cp, t.effect.c_str(), unit, t.sign,
                    resistance_label, t.resistance.c_str(), unit, t.utilisation.c_str(), t.one_sign,
                    Get_Utilisation_Marker(U));
  }

  int Fail() {
    w.U_max = UTILISATION_FAILED;
    return 1;
  }
  int Fail_Strength() {
    Write_Failure_Line(list, "zulässige Spannung nicht ermittelbar"_cp);
    return Fail();
  }
  int Fail_Not_Finite() {
    Write_Non_Finite_Utilisation_Line(list, std::numeric_limits<double>::quiet_NaN());
    return Fail();
  }
  int Fail_Negative_Square() {
    Write_Failure_Line(list, "Vergleichsspannung negativ");
    return Fail();
  }
};

// The length along the girder that carries the moment of the flange
// bending: the load's bearing length s_s on the flange's face spread at 1:1
// through the flange's thickness, s_s + 2 t_f (as the load reaches the web
// root), mm.
double Flange_Bending_Strip(const Load_Introduction_Work& w) {
  return std::max(0.0, w.bearing_length) + 2.0 * w.section.t_fo;
}

// The length that carries the flange's moment, at the end of the line of
// the stresses.
void Write_Flange_Strip(std::FILE* list, double strip) {
  Write_List_Text(list, "  (Biegung über l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm längs des Trägers)"_cp, DOT, strip);
}

// The web under the load, or the top flange in bending at the fillet.
int Verify_Top_Flange(Verification& v, bool flange_bending) {
  Load_Introduction_Work& w = v.w;
  std::FILE* list = v.list;
  if (!Usable_Strength(w.sigma_Rd) || !Usable_Strength(w.tau_Rd)) return v.Fail_Strength();

  const Cross_Section& s = w.section;
  // sigma_o: the largest local normal stress, which the local shear takes
  // and a combination where it makes the comparison stress the larger;
  // sigma_o_local: the one at the point of the local check (of two wheels:
  // both there, wheel_pair.h); sigma_o_one and tau_o_one: one wheel's,
  // which a combination takes where they make it the larger.
  double sigma_o = 0.0, sigma_o_local = 0.0, tau_o = 0.0, sigma_T = 0.0;
  double sigma_o_one = 0.0, tau_o_one = 0.0;
  double q = 0.0, l = 0.0, M = 0.0, W = 0.0, strip = 0.0;
  if (!flange_bending) {
    sigma_o_one = -w.F_z_Ed / (s.t_w * w.load_length);
    sigma_o = w.pressure_factor * sigma_o_one;
    sigma_o_local = w.local_pressure_factor * sigma_o_one;
    if (w.crane_girder) {
      tau_o = LOCAL_SHEAR_SHARE * sigma_o;
      tau_o_one = LOCAL_SHEAR_SHARE * sigma_o_one;
    }
    sigma_T = w.sigma_T_Ed;
  } else {
    double c = 0.0;
    Get_Fillet_Sizes(s, &c, nullptr, nullptr);
    q = w.F_z_Ed / w.load_length;
    l = std::max(0.0, (w.load_length - 2.0 * c - s.t_w) / 2.0);
    M = -q * l * l / 2.0 + 0.0;  // + 0.0: no "-0.00" for l = 0
    // The whole load's moment is carried by the flange over the length the
    // load acts on, spread through the flange's thickness.
    strip = Flange_Bending_Strip(w);
    W = strip * s.t_fo * s.t_fo / 6.0;
    sigma_o = sigma_o_local = sigma_o_one = std::fabs(M) / W;
  }
  if (!All_Finite({sigma_o, sigma_o_local, sigma_o_one, tau_o, tau_o_one, sigma_T, w.sigma_x_Ed, w.tau_Ed}))
    return v.Fail_Not_Finite();
  const char* letter = flange_bending ? "y" : "z";
  // Two wheels: each check that takes both names their distance, the local
  // check where its point is the pair's, a check of the largest pressure
  // where that is above one wheel's.
  const bool pair = list && w.wheel_pair_a_R > 0.0;
  const std::string pair_label = pair ? Wheel_Pair_Label(w.wheel_pair_a_R) : std::string();
  const bool largest_pressure_is_pair = pair && w.pressure_factor > 1.0;
  const char* local_label = pair && w.local_pair ? pair_label.c_str() : "";
  const char* shear_label = largest_pressure_is_pair ? pair_label.c_str() : "";
  if (w.check_mode != LOCAL_CHECK_WITH_COMBINATION) {
    const double local = std::fabs(sigma_T) + std::fabs(sigma_o_local);
    const double U = v.Take(local, w.sigma_Rd, &w.U_local_normal);
    if (list) {
      if (v.depth == 1) {
        Write_List_Text(list, "%slokale Spannungen ", P);
        if (Counts(sigma_o_local)) Write_List_Text(list, "σ╬\\o%s,Ed╬r = %.1lf N/mm²"_cp, letter, sigma_o_local);
        if (Counts(sigma_o_local) && Counts(tau_o)) Write_List_Text(list, ",  ");
        if (Counts(tau_o)) Write_List_Text(list, "τ╬\\oxz,Ed╬r = %.1lf N/mm²"_cp, tau_o);
        if (flange_bending) Write_Flange_Strip(list, strip);
        Write_List_Text(list, "\n");
      } else if (v.depth >= 2 && !flange_bending) {
        Write_List_Text(list, "%slokale Normalspannung σ╬\\oz,Ed╬r = -"_cp, P);
        if (w.local_pressure_factor != 1.0)
          Write_List_Text(list, "%.*f%s", Wheel_Pair_Factor_Decimals({w.local_pressure_factor, w.pressure_factor}),
                          w.local_pressure_factor, DOT);
        Write_List_Text(list, "F╬\\z,Ed╬r/(t╬\\w╬r%ss╬\\w╬r) = %.1lf N/mm²"_cp, DOT, sigma_o_local);
        Write_List_Text(list, ",  F╬\\z,Ed╬r = %.1lf kN,  s╬\\w╬r = %.1lf mm\n"_cp, w.F_z_Ed * N_TO_KN,
                        w.load_length);
      } else if (v.depth >= 2) {
        Write_List_Text(list,
                        "%sBelastung, Lasteinleitungslänge F╬\\z,Ed╬r = %.1lf kN  →  q = -F╬\\z,Ed╬r/s╬\\s╬r' = "
                        "%.2lf kN/mm,  s╬\\s╬r' = %.1lf mm\n"_cp,
                        P, w.F_z_Ed * N_TO_KN, -q * PER_MM_TO_KN, w.load_length);
        Write_List_Text(list, "%slokale Normalspannung σ╬\\oy,Ed╬r = |M|/W = %.1lf N/mm²"_cp, P, sigma_o);
        Write_List_Text(list, ",  M = q%sl²/2 = %.2lf kNm,  W = l╬\\eff╬r%st╬\\f╬r²/6 = %.2lf cm³,  l = %.1lf mm"_cp,
                        DOT, M * NMM_TO_KNM, DOT, W * MM3_TO_CM3, l);
        Write_Flange_Strip(list, strip);
        Write_List_Text(list, "\n");
      }
      Write_List_Text(list, "%s|σ╬\\o%s,Ed╬r|"_cp, P, letter);
      if (Counts(sigma_T)) Write_List_Text(list, "+|σ╬\\T,Ed╬r|"_cp);
      Write_List_Text(list, "%s", local_label);
      v.Verdict(local, "σ╬\\Rd╬r"_cp, w.sigma_Rd, U);
    }
    if (flange_bending && w.U_local_normal < NOT_RELEVANT) {
      if (list) Write_List_Text(list, "%sU < 0.1  →  Nachweis nicht relevant\n"_cp, P);
      w.U_local_normal = 0.0;
      return 0;
    }
    if (Counts(tau_o)) {
      const double U_tau = v.Take(std::fabs(tau_o), w.tau_Rd, &w.U_local_shear);
      if (list) {
        if (v.depth >= 2)
          Write_List_Text(list, "%szugehörige lokale Schubspannung τ╬\\oxz,Ed╬r = 0.2%sσ╬\\oz,Ed%s╬r = %.1lf N/mm²\n"_cp,
                          P, DOT, sigma_o != sigma_o_local ? ",max" : "", tau_o);
        Write_List_Text(list, "%s|τ╬\\oxz,Ed╬r|%s"_cp, P, shear_label);
        v.Verdict(std::fabs(tau_o), "τ╬\\Rd╬r"_cp, w.tau_Rd, U_tau);
      }
    }
  }

  const double sigma_x = w.sigma_x_Ed, tau = w.tau_Ed;
  if (!Counts(sigma_x) && !Counts(tau)) return 0;
  if (list && v.depth == 1) {
    Write_List_Text(list, "%sSpannungen ", P);
    if (Counts(sigma_x)) Write_List_Text(list, "σ╬\\x,Ed╬r = %.1lf N/mm²"_cp, sigma_x);
    if (Counts(sigma_x) && Counts(tau)) Write_List_Text(list, ",  ");
    if (Counts(tau)) Write_List_Text(list, "τ╬\\xz,Ed╬r = %.1lf N/mm²"_cp, tau);
    Write_List_Text(list, "\n");
  }
  if (Counts(sigma_x)) {
    const double U = v.Take(std::fabs(sigma_x), w.sigma_Rd, &w.U_normal);
    if (list) {
      Write_List_Text(list, "%s", P);
      if (v.depth >= 2) Write_List_Text(list, "Normalspannung σ╬\\x,Ed╬r = %.1lf N/mm²\n%s"_cp, sigma_x, P);
      Write_List_Text(list, "|σ╬\\x,Ed╬r|"_cp);
      v.Verdict(std::fabs(sigma_x), "σ╬\\Rd╬r"_cp, w.sigma_Rd, U);
    }
  }
  // EN 1993-6 5.7.2: the local shear adds to the girder's shear in magnitude.
  const double t = std::fabs(tau) + std::fabs(tau_o);
  if (Counts(tau)) {
    const double U = v.Take(t, w.tau_Rd, &w.U_shear);
    if (list) {
      Write_List_Text(list, "%s", P);
      if (v.depth >= 2) Write_List_Text(list, "Schubspannung τ╬\\x%s,Ed╬r = %.1lf N/mm²\n%s"_cp, letter, tau, P);
      Write_List_Text(list, "|τ╬\\x%s,Ed╬r|"_cp, letter);
      if (Counts(tau_o)) Write_List_Text(list, "+|τ╬\\ox%s,Ed╬r|%s"_cp, letter, shear_label);
      v.Verdict(t, "τ╬\\Rd╬r"_cp, w.tau_Rd, U);
    }
  }
  // The square of the comparison stress with a local normal stress and its
  // local shear (sqrt 3 t for t when tau_Rd = sigma_Rd/sqrt 3).
  const auto comparison_square = [&](double normal, double local_shear) {
    const double shear_term = w.sigma_Rd * (std::fabs(tau) + std::fabs(local_shear)) / w.tau_Rd;
    return sigma_x * sigma_x + normal * normal - sigma_x * normal + shear_term * shear_term;
  };
  // Of two wheels the larger of one wheel's and the largest pressure of
  // both: the square is convex in the pressure, so no pressure between the
  // two gives more.  The larger pressure may give the smaller value, where
  // the combination's sigma_x presses the same way (sigma_x sigma_o > 0).
  const double square_pair = comparison_square(sigma_o, tau_o);
  const double square_one = comparison_square(sigma_o_one, tau_o_one);
  if (!std::isfinite(square_pair) || !std::isfinite(square_one)) return v.Fail_Not_Finite();
  const bool comparison_pair = square_pair > square_one;
  const double square = comparison_pair ? square_pair : square_one;
  const bool local_shear_counts = Counts(comparison_pair ? tau_o : tau_o_one);
  const double t_v = std::fabs(tau) + std::fabs(comparison_pair ? tau_o : tau_o_one);
  if (square < -COUNTS) return v.Fail_Negative_Square();
  if (square <= COUNTS) return 0;
  const double sigma_v = std::sqrt(square);
  const double U = v.Take(sigma_v, w.sigma_Rd, &w.U_comparison);
  if (list) {
    Write_List_Text(list, "%s", P);
    if (v.depth >= 2) {
      Write_List_Text(list, "Vergleichsspannung σ╬\\v╬r = (σ╬\\x,Ed╬r²+σ╬\\o%s,Ed╬r²-σ╬\\x,Ed╬r%sσ╬\\o%s,Ed╬r"_cp, letter,
                      DOT, letter);
      if (local_shear_counts)
        Write_List_Text(list, "+3%s(|τ╬\\xz,Ed╬r|+|τ╬\\oxz,Ed╬r|)²"_cp, DOT);
      else if (Counts(t_v))
        Write_List_Text(list, "+3%sτ╬\\xz,Ed╬r²"_cp, DOT);
      Write_List_Text(list, ")╬/1/2╬r = %.1lf N/mm²\n%s"_cp, sigma_v, P);
    }
    Write_List_Text(list, "σ╬\\v╬r%s"_cp, comparison_pair && largest_pressure_is_pair ? pair_label.c_str() : "");
    v.Verdict(sigma_v, "σ╬\\Rd╬r"_cp, w.sigma_Rd, U);
  }
  return 0;
}

// Load-bearing capacity of the bottom flange under the wheel, EN 1993-6 6.7.
int Verify_Flange_Capacity(Verification& v) {
  Load_Introduction_Work& w = v.w;
  std::FILE* list = v.list;
  if (!Usable_Strength(w.sigma_Rd)) return v.Fail_Strength();
  const Cross_Section& s = w.section;
  const double fillet = s.rolled ? s.r : s.a_u * SQRT_2;
  const double m = (s.b_fu - s.t_w) / 2.0 - w.n - FILLET_SHARE * fillet;
  if (!All_Finite({m, w.F_z_Ed, w.sigma_x_Ed, w.l_eff, s.t_fu})) return v.Fail_Not_Finite();
  if (m <= COUNTS) {
    if (list) {
      char text[120];
      // m up to COUNTS is no lever arm: written against 0 as the check takes it.
      std::snprintf(text, sizeof text, "(Hebelarm m = %s mm ≤ 0)"_cp,
                    Format_Against_Limit(m, List_Relation::less_equal, 0.0, 1, 0).value.c_str());
      Write_Calculation_Error_Line(list, text);
    }
    return v.Fail();
  }
  const double ratio = std::fabs(w.sigma_x_Ed) / w.sigma_Rd;
  const double F_Rd = w.l_eff * s.t_fu * s.t_fu * w.sigma_Rd / (4.0 * m) * (1.0 - ratio * ratio);
  if (list && v.depth >= 1) {
    Write_List_Text(list, "%sNormalspannung σ╬\\x,Ed╬r = %.1lf N/mm²\n"_cp, P, w.sigma_x_Ed);
    Write_List_Text(list,
                    "%sF╬\\z,Rd╬r = (l╬\\eff╬r%st╬\\fu╬r²%sσ╬\\Rd╬r)/(4%sm) %s [1-(σ╬\\x,Ed╬r/σ╬\\Rd╬r)²] = %.1lf kN\n"_cp,
                    P, DOT, DOT, DOT, DOT, F_Rd * N_TO_KN);
  }
  // The girder's normal stress may use up the flange: no resistance is left
  // for the wheel, which is no verdict of "ok".
  if (!(F_Rd > COUNTS)) {
    Write_Failure_Line(list, "F╬\\z,Rd╬r ≤ 0: keine Tragfähigkeit des Unterflansches"_cp);
    return v.Fail();
  }
  const double U = v.Take(w.F_z_Ed, F_Rd, nullptr);
  if (list) {
    Write_List_Text(list, "%sF╬\\z,Ed╬r"_cp, P);
    v.Verdict(w.F_z_Ed * N_TO_KN, "F╬\\z,Rd╬r"_cp, F_Rd * N_TO_KN, U, FORCE_UNIT);
  }
  return 0;
}

// The three check points of the bottom flange.
int Verify_Flange_Points(Verification& v) {
  Load_Introduction_Work& w = v.w;
  std::FILE* list = v.list;
  if (!Usable_Strength(w.sigma_Rd) || !Usable_Strength(w.tau_Rd)) return v.Fail_Strength();
  for (int i = 0; i < FLANGE_CHECK_POINTS; ++i)
    if (!All_Finite({w.sigma_x_Ed_at[i], w.sigma_ux_Ed[i], w.sigma_uy_Ed[i], w.tau_Ed_at[i]}))
      return v.Fail_Not_Finite();

  for (int i = 0; i < FLANGE_CHECK_POINTS; ++i) {
    const double sigma_x = w.sigma_x_Ed_at[i] + w.sigma_ux_Ed[i];
    const double sigma_y = w.sigma_uy_Ed[i];
    const double tau = w.tau_Ed_at[i];
    if (!Counts(sigma_x) && !Counts(sigma_y) && !Counts(tau)) continue;
    double& U_i = w.U_at[i];
    const double U_x = v.Take(std::fabs(sigma_x), w.sigma_Rd, &U_i);
    const double U_y = v.Take(std::fabs(sigma_y), w.sigma_Rd, &U_i);
    const double U_tau = v.Take(std::fabs(tau), w.tau_Rd, &U_i);
    const bool comparison = Counts(sigma_x) || Counts(tau);
    double square_1 = 0.0, square_2 = 0.0, U_v1 = 0.0, U_v2 = 0.0;
    if (comparison) {
      square_1 = sigma_x * sigma_x + 3.0 * tau * tau;
      square_2 = sigma_x * sigma_x + sigma_y * sigma_y - sigma_x * sigma_y + 3.0 * tau * tau;
      if (!std::isfinite(square_1) || !std::isfinite(square_2)) return v.Fail_Not_Finite();
      if (square_2 < -COUNTS) return v.Fail_Negative_Square();
      U_v1 = v.Take(std::sqrt(square_1), w.sigma_Rd, &U_i);
      if (square_2 > COUNTS) U_v2 = v.Take(std::sqrt(square_2), w.sigma_Rd, &U_i);
    }
    if (!list || v.depth < 1) continue;

    // The point of the pair (+-y on the underside) that governs, by its y
    // and its side as the section names it (+y right).
    if (w.y_at[i] != 0.0)
      Write_List_Text(list, "%s(%d) y = %.1lf mm (%s):  ", P, i, w.y_at[i], w.y_at[i] > 0.0 ? "rechts" : "links");
    else
      Write_List_Text(list, "%s(%d) ", P, i);
    if (v.depth == 1) {
      Write_List_Text(list, "σ╬\\x╬r = %.1lf N/mm²,  σ╬\\y╬r = %.1lf N/mm²,  τ = %.1lf N/mm²\n"_cp, std::fabs(sigma_x),
                      std::fabs(sigma_y), std::fabs(tau));
    } else {
      Write_List_Text(list, "Spannungen σ╬\\x,Ed╬r(%d) = %.1lf N/mm²,  τ╬\\Ed╬r(%d) = %.1lf N/mm²\n%s"_cp, i,
                      w.sigma_x_Ed_at[i], i, w.tau_Ed_at[i], P);
      Write_List_Text(list,
                      "Überlagerung σ╬\\x╬r = σ╬\\x,Ed╬r(%d)+σ╬\\ux,Ed╬r(%d) = %.1lf N/mm²,  σ╬\\y╬r = σ╬\\uy,Ed╬r(%d) = "
                      "%.1lf N/mm²,  τ = τ╬\\Ed╬r(%d) = %.1lf N/mm²\n"_cp,
                      i, i, std::fabs(sigma_x), i, std::fabs(sigma_y), i, std::fabs(tau));
    }
    if (Counts(sigma_x)) {
      Write_List_Text(list, "%sNormalspannung σ╬\\x╬r"_cp, P);
      v.Verdict(std::fabs(sigma_x), "σ╬\\Rd╬r"_cp, w.sigma_Rd, U_x);
    }
    if (Counts(sigma_y)) {
      Write_List_Text(list, "%sNormalspannung σ╬\\y╬r"_cp, P);
      v.Verdict(std::fabs(sigma_y), "σ╬\\Rd╬r"_cp, w.sigma_Rd, U_y);
    }
    if (Counts(tau)) {
      Write_List_Text(list, "%sSchubspannung τ"_cp, P);
      v.Verdict(std::fabs(tau), "τ╬\\Rd╬r"_cp, w.tau_Rd, U_tau);
    }
    if (comparison) {
      const bool both = square_1 > COUNTS && square_2 > COUNTS;
      if (v.depth >= 2) {
        Write_List_Text(list, "%sVergleichsspannung%s σ╬\\v1╬r = (σ╬\\x╬r²+3%sτ²)╬/1/2╬r = %.1lf N/mm²"_cp, P,
                        both ? "en" : "", DOT, std::sqrt(square_1));
        if (square_2 > COUNTS)
          Write_List_Text(list,
                          ",  σ╬\\v2╬r = (σ╬\\x╬r²+σ╬\\y╬r²-σ╬\\x╬r%sσ╬\\y╬r+3%sτ²)╬/1/2╬r = %.1lf N/mm²"_cp, DOT,
                          DOT, std::sqrt(square_2));
        Write_List_Text(list, "\n");
      }
      Write_List_Text(list, "%sVergleichsspannung σ╬\\v1╬r"_cp, P);
      v.Verdict(std::sqrt(square_1), "σ╬\\Rd╬r"_cp, w.sigma_Rd, U_v1);
      if (square_2 > COUNTS) {
        Write_List_Text(list, "%sVergleichsspannung σ╬\\v2╬r"_cp, P);
        v.Verdict(std::sqrt(square_2), "σ╬\\Rd╬r"_cp, w.sigma_Rd, U_v2);
      }
    }
    // The point was verified (a point without stress is not): its U is
    // computed, "< 0.001" below the list's precision.
    Write_List_Text(list, "%sAusnutzung U╬\\(%d)╬r %s  %s  1  %s\n"_cp, P, i,
                    Format_List_Utilisation_Relation(U_i).c_str(), Utilisation_Relation_Sign(U_i),
                    Get_Utilisation_Marker(U_i));
  }
  bool verified = false;
  for (double U_i : w.U_at) verified = verified || U_i != 0.0;
  if (list && (verified || Utilisation_Computed(w.U_max))) {
    if (v.depth >= 1) Write_List_Text(list, "%sGesamt: ", P);
    Write_List_Text(list, "U %s  %s  1  %s\n", Format_List_Utilisation_Relation(w.U_max).c_str(),
                    Utilisation_Relation_Sign(w.U_max), Get_Utilisation_Marker(w.U_max));
  }
  return 0;
}

}  // namespace

int Verify_Local_Stresses(Load_Introduction_Work* work, std::FILE* list, int depth) {
  if (!work) return 1;
  Load_Introduction_Work& w = *work;
  w.U_local_normal = w.U_local_shear = w.U_normal = w.U_shear = w.U_comparison = 0.0;
  for (double& U : w.U_at) U = 0.0;
  w.U_max = 0.0;
  Verification v{w, list, depth};
  if (w.on_bottom_flange == 0) {
    if (w.flange_bending == 0) return Verify_Top_Flange(v, false);
    if (w.flange_bending == 1) return Verify_Top_Flange(v, true);
    return 0;
  }
  if (w.on_bottom_flange != 1) return 0;
  if (w.check_mode == LOCAL_CHECK_FLANGE_CAPACITY) return Verify_Flange_Capacity(v);
  if (w.check_mode == LOCAL_CHECK_FLANGE_POINTS) return Verify_Flange_Points(v);
  return 0;
}
