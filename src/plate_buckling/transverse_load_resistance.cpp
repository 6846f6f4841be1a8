/*
 * Verifies a web panel against a concentrated load on its flange and returns the utilisation,
 * writing the steps to the list if one is given. The entry function first normalises the input
 * record in place, then forms the values both passes share (m_1, the starting m_2, the critical
 * load per unit of k_F). A pass goes from k_F and the critical load through the loaded length,
 * yield load and slenderness to the reduction factor and the resistance. A pair of loads takes a
 * second pass with the doubled load; a failed pass outweighs the other's utilisation. Negative
 * return values of a pass are markers, not utilisations.
 */
#include "plate_buckling/transverse_load_resistance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "materials/nad_set.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/stiffener_checks.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"

using namespace buckling;

namespace {

// The factor of the critical load of a web under a transverse load, F_cr =
// 0.9 k_F E t_w³/h_w (EN 1993-1-5 (6.5)): the standard rounds the plate
// constant pi²/(12 (1 - nu²)) = 0.9038 down to 0.9.
constexpr double PATCH_LOAD_PLATE_FACTOR = 0.9;

// A relation sign in red when its condition fails.
std::string Coloured_Sign(const char* sign, bool holds) {
  if (holds) return sign;
  return std::string(Get_Red_Colour_Escape()) + sign + Get_Colour_Reset_Escape();
}

// The relation read the other way round ("0.05 < b_1/a" for b_1/a > 0.05).
List_Relation Reversed(List_Relation relation) {
  // Swaps the two operands, it does not negate: less becomes greater, not greater_equal, so
  // strictness is kept and reversing twice gives the first relation back.
  switch (relation) {
    case List_Relation::less: return List_Relation::greater;
    case List_Relation::less_equal: return List_Relation::greater_equal;
    case List_Relation::greater: return List_Relation::less;
    case List_Relation::greater_equal: return List_Relation::less_equal;
  }
  return relation;
}

}  // namespace

// Critical load in N for k_F = 1, used both to turn k_F into F_cr and to turn an F_cr back into
// k_F. E = 210000, t_w = 10 and h_w = 1000 give 189000 N. The result is 0 without a web depth, so
// code dividing by it has to test it first.
double Critical_Load_Per_K_F(const Plate_Record* web) {
  const double t_w = web->t;
  const double h_w = web->b;
  return h_w > ABSENT ? PATCH_LOAD_PLATE_FACTOR * web->material.E * t_w * t_w * t_w / h_w : 0.0;
}


// Gives k_F by load type, then for type (a) adds the share of a longitudinal stiffener near the
// loaded flange, and under the German annex replaces the sum by a k_F equivalent to two combined
// critical loads. The list lines here need depth 2, but the stiffness check of the stiffener runs
// at any depth and without a list, and its verdict can fail the run.
double Calc_Transverse_Load_K_F(int type, const Plate_Record* web, const Buckling_Stiffener_Group* group, double b_1,
                                double b_2, double s_s, double c, double t_f, std::FILE* list, int depth) {
  const double h_w = web->b;
  const double a = web->l;
  const double t_w = web->t;
  const bool print = list && depth >= 2;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  if (type == PATCH_LOAD_TYPE_C) {
    // The cap of 6 is reached at (s_s + c)/h_w = 2/3; with s_s + c = 200 and h_w = 1000 the value
    // is 3.2. The panel length and the stiffeners play no part for this type.
    const double k_F = h_w > ABSENT ? std::min(6.0, 2.0 + 6.0 * (s_s + c) / h_w) : 6.0;
    if (print) Write_List_Text(list, "%sBeulwert k╬\\F╬r = 2 + 6%s((s╬\\s╬r+c)/h╬\\w╬r) = %.2lf  (Typ (c))\n"_cp, prefix, dot, k_F);
    return k_F;
  }
  const bool type_a = type == PATCH_LOAD_TYPE_A;
  const double base = type_a ? 6.0 : 3.5;
  // Without a panel length the ratio is 0, which leaves the base value of an endlessly long panel.
  // For h_w/a = 0.5 type (a) gives 6 + 2 · 0.25 = 6.5.
  const double ratio = a > ABSENT ? h_w / a : 0.0;
  double k_F = base + 2.0 * ratio * ratio;
  if (print)
    Write_List_Text(list, "%sBeulwert k╬\\F╬r = %.1lf + 2%s(h╬\\w╬r/a)² = %.2lf  (Typ (%s))\n"_cp, prefix, base, dot, k_F,
                    type_a ? "a" : "b");
  // Beyond this point a and h_w are divisors, so both must be present. Type (b) always leaves here
  // with the unstiffened value.
  if (!type_a || !group || group->count < 1 || !Is_Stiffener_Given(&group->stiffener) || a < ABSENT || h_w < ABSENT)
    return k_F;
  const double b1_a = b_1 / a;
  const double b1_h = b_1 / h_w;
  // The 0.001 added to the bounds makes the lower one strict and the upper ones inclusive: b_1/a =
  // 0.05 does not count, b_1/a = 0.3 still does.
  const bool counts = b1_a > 0.051 && b1_a < 0.301 && b1_h < 0.301;
  if (!counts) {
    if (print) {
      // Each ratio against its bounds as the conditions took it (within
      // 0.001), with the digits that read so.
      const bool above_low = b1_a > 0.051, below_a = b1_a < 0.301, below_h = b1_h < 0.301;
      // The lower bound is judged as a broken maximum and then reversed, because the list prints
      // the limit 0.05 to the left of the ratio.
      const List_Relation low = Reversed(Maximum_Relation(b1_a, 0.05, !above_low, false));
      const List_Relation high_a = Maximum_Relation(b1_a, 0.3, below_a, false);
      const List_Relation high_h = Maximum_Relation(b1_h, 0.3, below_h, false);
      // b_1/a is printed once between two limits, so it takes the larger number of digits that
      // either comparison needs.
      const int d_a = std::max(Decimals_Against_Limit(b1_a, Reversed(low), 0.05, 2, 2).value,
                               Decimals_Against_Limit(b1_a, high_a, 0.3, 2, 1).value);
      const int d_h = Decimals_Against_Limit(b1_h, high_h, 0.3, 2, 1).value;
      const std::string s1 = Coloured_Sign(List_Relation_Sign(low), above_low);
      const std::string s2 = Coloured_Sign(List_Relation_Sign(high_a), below_a);
      const std::string s3 = Coloured_Sign(List_Relation_Sign(high_h), below_h);
      Write_List_Text(list,
                      "%sSteifen werden nicht berücksichtigt, da  0.05 %s  b╬\\1╬r/a = %.*lf  %s 0.3  bzw.  "
                      "b╬\\1╬r/h╬\\w╬r = %.*lf  %s 0.3"_cp,
                      prefix, s1.c_str(), d_a, b1_a, s2.c_str(), d_h, b1_h, s3.c_str());
      Write_List_Text(list, ",  b╬\\1╬r = %.1lf mm"_cp, b_1);
      Write_List_Text(list, "\n");
    }
    return k_F;
  }
  // The call has effects beyond the second moment it returns: a stiffness below the minimum sets
  // the shared flag and fails the run, though k_F is still formed with the I_sl found. One
  // stiffener is taken, the one beside the loaded sub-panel, with both profiles if the group
  // stands on both faces.
  const double I_sl_1 = Check_Stiffener_Min_Stiffness(web, 1, Group_Plate_Stiffener(group), b_1, b_2, STRIP_EFFECTIVE,
                                                      list, depth);
  const double nu_s = group->stiffener.material.nu;
  // With nu = 0.3 the factor 12 (1 - nu²) is 10.92, which the list shows as 10.9. I_sl = 1e7 mm⁴,
  // h_w = 1000 and t_w = 10 give 109.2.
  const double gamma_s_1 = t_w > ABSENT ? 12.0 * (1.0 - nu_s * nu_s) * I_sl_1 / (h_w * t_w * t_w * t_w) : 0.0;
  const double gamma_s_2 = 13.0 * std::pow(a / h_w, 3.0) + 210.0 * (0.3 - b1_a);
  // The second value caps the benefit of a very stiff stiffener. For a/h_w = 1 and b_1/a = 0.2 it
  // is 13 + 21 = 34, so a gamma_s,1 of 109.2 is cut to 34 and the share becomes 0.878 · sqrt(34) =
  // 5.12.
  const double gamma_s = std::min(gamma_s_1, gamma_s_2);
  // The test on gamma_s keeps the square root away from a negative argument.
  const double k_F_sl = gamma_s > 0.0 ? (5.44 * b1_a - 0.21) * std::sqrt(gamma_s) : 0.0;
  if (print) {
    Write_List_Text(list, "%sSteifenanteil k╬\\F,sl╬r = (5.44%sb╬\\1╬r/a-0.21)%sγ╬\\s╬r╬/1/2╬r = "_cp, prefix, dot, dot);
    if (k_F_sl < ABSENT) {
      // No share above 0 (within 0.001): "-0.30 < 0", and "0.00 ≤ 0" for
      // the 0 of a gamma_s of no stiffness, never "0.00 < 0".
      const Relation_Line r = Format_Relation(k_F_sl, Maximum_Relation(k_F_sl, 0.0, true, false), 0.0, 2, 0);
      Write_List_Text(list, "%s %s %s  →  Steifen unwirksam"_cp, r.value.c_str(), r.sign, r.limit.c_str());
    } else {
      Write_List_Text(list, "%.2lf", k_F_sl);
    }
    // The index names the governing value; on a tie it is the cap, gamma_s,2.
    Write_List_Text(list, ",  γ╬\\s╬r = γ╬\\s,%d╬r = %.2lf\n"_cp, gamma_s_2 <= gamma_s_1 ? 2 : 1, gamma_s);
    const Relation_Line r = Format_Relation(gamma_s_1, Relation_Le(gamma_s_1, gamma_s_2), gamma_s_2, 2, 2);
    Write_List_Text(list,
                    "%s  wobei γ╬\\s,1╬r = 10.9%sI╬\\sl,1╬r/(h╬\\w╬r%st╬\\w╬r³) = %s  %s  γ╬\\s,2╬r = 13%s(a/h╬\\w╬r)³ + "
                    "210%s(0.3-b╬\\1╬r/a) = %s,  I╬\\sl,1╬r = %.1lf cm╬/4╬r\n"_cp,
                    prefix, dot, dot, r.value.c_str(), r.sign, dot, dot, r.limit.c_str(), I_sl_1 * MM4_TO_CM4);
  }
  // Without a share the plain k_F stands, and the combination of the German annex below is skipped
  // as well.
  if (k_F_sl <= ABSENT) return k_F;
  if (print) Write_List_Text(list, "%sBeulwert mit Steifenanteil k╬\\F╬r = %.2lf + %.2lf = %.2lf\n"_cp, prefix, k_F, k_F_sl,
                             k_F + k_F_sl);
  k_F += k_F_sl;
  if (!Get_NAD_DE_Switch()) return k_F;

  // German annex: critical loads of the whole web and of the loaded
  // sub-panel of depth b_1 combined as F_cr = F_cr,1 F_cr,2/(F_cr,1 + F_cr,2).
  const double sigma_E_1 = Calc_Euler_Plate_Stress(web, t_w, h_w);
  // Same thickness as for the whole web but with the depth b_1. b_1 is well above 0 here, since
  // b_1/a has passed its lower bound.
  const double sigma_E_2 = Calc_Euler_Plate_Stress(web, t_w, b_1);
  const double k_F_1 = k_F;
  const double r = (s_s + 2.0 * t_f) / a;
  // For s_s = 200, t_f = 20, a = 2000 and b_1 = 400, r is 0.12 and k_F,2 = 0.696 · 5^0.572 = 1.75.
  const double k_F_2 = (0.8 * r + 0.6) * std::pow(a / b_1, 0.6 * r + 0.5);
  const double F_cr_1 = k_F_1 * sigma_E_1 * t_w * h_w;
  const double F_cr_2 = k_F_2 * sigma_E_2 * t_w * b_1;
  // The combined load lies below the smaller of the two: 3000 kN and 1500 kN give 1000 kN.
  const double F_cr = F_cr_1 + F_cr_2 > ABSENT ? F_cr_1 * F_cr_2 / (F_cr_1 + F_cr_2) : 0.0;
  // The k_F of this F_cr in the standard's form F_cr = 0.9 k_F E t_w³/h_w.
  const double per_k_F = Critical_Load_Per_K_F(web);
  // The caller multiplies the returned k_F by the same per_k_F and so gets exactly this F_cr back.
  // Changing one of the two places alone would alter the critical load.
  k_F = per_k_F > ABSENT ? F_cr / per_k_F : 0.0;
  if (print) {
    Write_List_Text(list, "%sk╬\\F,1╬r = k╬\\F╬r = %.2lf\n"_cp, prefix, k_F_1);
    std::string length_text = "s╬\\s╬r"_cp;
    std::string length_super = "s╬\\s╬r"_cp;
    if (t_f > ABSENT) {
      length_text = std::string("(s╬\\s╬r+2"_cp) + dot + "t╬\\f╬r)"_cp;
      length_super = std::string("(s╬\\s╬r╬/+2"_cp) + dot + "╬/t╬\\f╬r╬/)"_cp;
    }
    Write_List_Text(list, "%sk╬\\F,2╬r = (0.8%s%s/a+0.6)%s(a/b╬\\1╬r)╬/0.6%s╬/%s/a+0.5╬r = %.2lf\n"_cp, prefix, dot,
                    length_text.c_str(), dot, dot, length_super.c_str(), k_F_2);
    Write_List_Text(list, "%sF╬\\cr,1╬r = k╬\\F,1╬r%sσ╬\\E,1╬r%st╬\\w╬r%sh╬\\w╬r = %.1lf kN,  "_cp, prefix, dot, dot, dot,
                    F_cr_1 * N_TO_KN);
    Write_Euler_Stress_Formula(list, "E,1", sigma_E_1, h_w);
    Write_List_Text(list, "\n");
    Write_List_Text(list, "%sF╬\\cr,2╬r = k╬\\F,2╬r%sσ╬\\E,2╬r%st╬\\w╬r%sb╬\\1╬r = %.1lf kN,  "_cp, prefix, dot, dot, dot,
                    F_cr_2 * N_TO_KN);
    Write_Euler_Stress_Formula(list, "E,2", sigma_E_2, b_1);
    Write_List_Text(list, "\n");
    Write_List_Text(list, "%sF╬\\cr╬r = F╬\\cr,1╬r%sF╬\\cr,2╬r / (F╬\\cr,1╬r+F╬\\cr,2╬r) = %.1lf kN\n"_cp, prefix, dot,
                    F_cr * N_TO_KN);
    Write_List_Text(list, "%sBeulwert k╬\\F╬r = F╬\\cr╬r%sh╬\\w╬r/(0.9%sE%st╬\\w╬r³) = %.2lf\n"_cp, prefix, dot, dot, dot,
                    k_F);
  }
  return k_F;
}

namespace {

// The effective loaded length l_y (EN 1993-1-5 6.5) for the load type.
double Loaded_Length(int type, double s_s, double t_f, double a, double m_1, double m_2, double l_e) {
  // Types (a) and (b) do not use l_e and are capped by the panel length. s_s = 200, t_f = 20, m_1
  // = 30 and m_2 = 50 give 200 + 40 · (1 + sqrt(80)) = 597.8 mm, or 500 mm in a panel with a =
  // 500.
  if (type != PATCH_LOAD_TYPE_C) return std::min(a, s_s + 2.0 * t_f * (1.0 + std::sqrt(m_1 + m_2)));
  // Without a flange only the loaded length itself remains. Leaving here also avoids dividing l_e
  // by a t_f of 0 in the next line.
  if (m_1 <= ABSENT) return s_s;
  const double l_y2 = l_e + t_f * std::sqrt(m_1 / 2.0 + (l_e / t_f) * (l_e / t_f) + m_2);
  const double l_y3 = l_e + t_f * std::sqrt(m_1 + m_2);
  // For l_e = 100, t_f = 20, m_1 = 30 and m_2 = 0 the two lengths are 226.5 and 209.5 mm, and the
  // second governs.
  return std::min(l_y2, l_y3);
}

// m_1 = f_yf b_f/(f_yw t_w) (EN 1993-1-5 (6.8)) with the terms it is formed
// of: the loaded flange's strength by its own thickness and the web's.
struct Flange_Factor {
  double m_1 = 0.0;
  double f_yf = 0.0, b_f = 0.0;  // N/mm², mm
  double f_yw = 0.0, t_w = 0.0;  // N/mm², mm
};

// Reads b_f as the entry function has left it, so the step that clears a half-given flange must
// run first.
Flange_Factor Calc_Flange_Factor(const Transverse_Load_Input& input) {
  Flange_Factor m;
  m.f_yw = input.web->material.f_y;
  // A flange strength that is not given is taken as the web's, which reduces m_1 to b_f/t_w.
  m.f_yf = input.f_yf > ABSENT ? input.f_yf : m.f_yw;
  m.b_f = input.b_f;
  m.t_w = input.web->t;
  const double web_yield = m.f_yw * m.t_w;
  m.m_1 = web_yield > ABSENT ? m.f_yf * m.b_f / web_yield : 0.0;
  return m;
}

// The text of m_1 with its formula and values.
void Write_Flange_Factor(std::FILE* list, const Flange_Factor& m) {
  const char* dot = List_Multiply_Sign;
  // No line end is written, because the callers may append m_2 to the same line.
  Write_List_Text(list, "m╬\\1╬r = f╬\\yf╬r%sb╬\\f╬r/(f╬\\yw╬r%st╬\\w╬r) = %g%s%.1lf/(%g%s%.1lf) = %.2lf"_cp, dot, dot,
                  m.f_yf, dot, m.b_f, m.f_yw, dot, m.t_w, m.m_1);
}

// The list lines of l_y, F_y and lambda_F.
void Write_Loaded_Length(std::FILE* list, int depth, int type, double s_s, double t_f, double a,
                         const Flange_Factor& flange, double m_2, double l_e, double l_y, double F_y,
                         double lambda_F) {
  const double m_1 = flange.m_1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const bool with_m_2 = m_2 > ABSENT;
  if (depth >= 2) {
    if (m_1 < ABSENT) {
      Write_List_Text(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r = %.1lf mm\n"_cp, prefix, l_y);
    } else if (type != PATCH_LOAD_TYPE_C) {
      // l_y arrives already capped, so the uncapped length is formed again to show why a governs.
      // The formula must stay equal to the one in Loaded_Length.
      const double unbounded = s_s + 2.0 * t_f * (1.0 + std::sqrt(m_1 + m_2));
      Write_List_Text(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r"_cp, prefix);
      Write_List_Text(list, " + 2%st╬\\f╬r%s(1+"_cp, dot, dot);
      Write_List_Text(list, with_m_2 ? "(m╬\\1╬r+m╬\\2╬r)"_cp : "m╬\\1╬r"_cp);
      const bool capped = unbounded > a + ABSENT;
      // One decimal is not enough when the two nearly agree: 500.04 against 500 would read "500.0
      // > 500.0".
      const Relation_Decimals d =
          capped ? Decimals_Against_Limit(unbounded, List_Relation::greater, a, 1, 1) : Relation_Decimals{1, 1};
      Write_List_Text(list, "╬/1/2╬r) = %.*lf mm"_cp, d.value, unbounded);
      if (capped)
        Write_List_Text(list, " > a  →  l╬\\y╬r = a = %.*lf mm\n%s  "_cp, d.limit, a, prefix);
      else
        Write_List_Text(list, ",  ");
      Write_Flange_Factor(list, flange);
      if (with_m_2) Write_List_Text(list, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, dot, m_2);
      Write_List_Text(list, "\n");
    } else {
      // Both lengths are repeated from Loaded_Length, which returns only the smaller one; a change
      // there has to be made here too. t_f is not 0 here, since m_1 would then be 0 and the first
      // branch taken.
      const double l_y2 = l_e + t_f * std::sqrt(m_1 / 2.0 + (l_e / t_f) * (l_e / t_f) + m_2);
      const double l_y3 = l_e + t_f * std::sqrt(m_1 + m_2);
      Write_List_Text(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = min(l╬\\y,2╬r,l╬\\y,3╬r) = %.1lf mm   mit\n"_cp,
                      prefix, l_y);
      Write_List_Text(list, "%s  l╬\\y,2╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r/2+(l╬\\e╬r/t╬\\f╬r)²"_cp, prefix, dot);
      if (with_m_2) Write_List_Text(list, "+m╬\\2╬r"_cp);
      Write_List_Text(list, ")╬/1/2╬r = %.1lf mm"_cp, l_y2);
      Write_List_Text(list, ",  l╬\\e╬r = min(k╬\\F╬r/2%sE/f╬\\y╬r%st╬\\w╬r²/h╬\\w╬r, s╬\\s╬r+c) = %.1lf mm\n"_cp, dot,
                      dot, l_e);
      Write_List_Text(list, "%s  l╬\\y,3╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r"_cp, prefix, dot);
      if (with_m_2) Write_List_Text(list, "+m╬\\2╬r"_cp);
      Write_List_Text(list, ")╬/1/2╬r = %.1lf mm"_cp, l_y3);
      Write_List_Text(list, ",  ");
      Write_Flange_Factor(list, flange);
      if (with_m_2) Write_List_Text(list, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, dot, m_2);
      Write_List_Text(list, "\n");
    }
    Write_List_Text(list, "%sFließlast F╬\\y╬r = f╬\\y╬r%st╬\\w╬r%sl╬\\y╬r = %.1lf kN"_cp, prefix, dot, dot,
                    F_y * N_TO_KN);
    Write_List_Text(list, "\n");
  }
  Write_List_Text(list, "%sSchlankheitsgrad λ╬\\F╬r = (F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = %.3lf"_cp, prefix, lambda_F);
  // At depth 1 the separate line for F_y above is left out, so its value is added to the
  // slenderness line.
  if (depth == 1) Write_List_Text(list, ",  F╬\\y╬r = %.1lf kN"_cp, F_y * N_TO_KN);
  Write_List_Text(list, "\n");
}

// One pass with this result fails the whole verification, whatever the other pass gives.
constexpr double PASS_FAILED = -1.0;   // a resistance that is negative or cannot be formed
// The entry function compares with this value exactly, so a pass must return the constant itself,
// and it is tested before the failure check.
constexpr double PASS_NO_VALUE = -2.0; // a pass without value (F_Rd absent for no load)

// One pass (single or double load): the utilisation, PASS_FAILED or
// PASS_NO_VALUE.
double Verify_Pass(Transverse_Load_Input* input, double F, double s_s, bool de_annex, const Flange_Factor& flange,
                   double m_2_start, double per_k_F, std::FILE* list, int depth) {
  const double m_1 = flange.m_1;
  const Plate_Record* web = input->web;
  const double t_w = web->t;
  const double h_w = web->b;
  const double a = web->l;
  const double E = web->material.E;
  const double f_yw = web->material.f_y;
  const double t_f = input->t_f;
  const int type = input->location;
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;

  double k_F = 0.0;
  double F_cr = 0.0;
  // Given coefficients reach this branch only without the German annex, because the entry function
  // switches them to the formulas otherwise.
  if (input->coefficient_source == COEFFICIENTS_GIVEN) {
    F_cr = input->alpha_cr * F;
    if (print) {
      Write_List_Text(list, "%skritische Beullast F╬\\cr╬r = α╬\\cr╬r%sF╬\\z,Ed╬r = %.1lf kN"_cp, prefix, dot,
                      F_cr * N_TO_KN);
      Write_List_Text(list, ",  α╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp, input->alpha_cr);
      if (depth != 1) Write_List_Text(list, ",  F╬\\z,Ed╬r = %.1lf kN"_cp, F * N_TO_KN);
      Write_List_Text(list, "\n");
    }
    // k_F is worked back from the given critical load because the length l_e below is formed with
    // it.
    k_F = per_k_F > ABSENT ? F_cr / per_k_F : 0.0;
  } else {
    // Formulas; also for the eigenvalue tool, which has no transverse load.
    if (input->coefficient_source == COEFFICIENTS_BY_EIGENVALUES && list)
      Write_List_Text(list,
                      "%s╬Skritische Beullast nach EC 3-1-5, da das Z9-Werkzeug keine Querlast erfasst╬r %s\n"_cp,
                      prefix, Get_Purple_Alarm_Marker());
    k_F = Calc_Transverse_Load_K_F(type, web, input->groups, input->b_1, input->b_2, s_s, input->c, t_f, list, depth);
    F_cr = k_F * per_k_F;
    if (print) {
      Write_List_Text(list, "%skritische Beullast F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\w╬r³/h╬\\w╬r = %.1lf kN"_cp, prefix, dot,
                      dot, dot, F_cr * N_TO_KN);
      if (depth != 1) Write_List_Text(list, ",  k╬\\F╬r = %.2lf"_cp, k_F);
      Write_List_Text(list, "\n");
    }
  }
  // Tested before the slenderness, which divides by F_cr. With no load either, there is nothing to
  // verify and the pass stays without a value.
  if (F_cr <= ABSENT) {
    // A load without a critical load has no resistance: fail visibly
    // (lambda_F = sqrt(F_y/0) would let it pass with 0).
    if (F > ABSENT) {
      Write_Calculation_Error_Line(list, "(F╬\\cr╬r = 0)"_cp);
      return PASS_FAILED;
    }
    return PASS_NO_VALUE;
  }
  // Matters for type (c) only. k_F = 3.2, E = 210000, t_w = 10, f_yw = 355 and h_w = 1000 give
  // 94.6 mm, which governs over s_s + c = 200.
  const double l_e = std::min(k_F * E * t_w * t_w / (2.0 * f_yw * h_w), s_s + input->c);
  double m_2 = m_2_start;
  double l_y = Loaded_Length(type, s_s, t_f, a, m_1, m_2, l_e);
  double F_y = f_yw * t_w * l_y;
  double lambda_F = std::sqrt(F_y / F_cr);
  // m_2 may be used only for lambda_F above 0.5 (0.001 tolerance), yet lambda_F itself depends on
  // m_2, so it is tried with m_2 first. One repetition is enough: without m_2 the length l_y
  // cannot grow, so lambda_F stays under the limit.
  if (m_2 > ABSENT && lambda_F < 0.501) {
    if (print)
      Write_List_Text(list, "%sλ╬\\F╬r = %s ≤ 0.5  →  m╬\\2╬r = 0\n"_cp, prefix,
                      Format_Against_Limit(lambda_F, List_Relation::less_equal, 0.5, 3, 1).value.c_str());
    m_2 = 0.0;
    l_y = Loaded_Length(type, s_s, t_f, a, m_1, m_2, l_e);
    F_y = f_yw * t_w * l_y;
    lambda_F = std::sqrt(F_y / F_cr);
  }
  if (print) Write_Loaded_Length(list, depth, type, s_s, t_f, a, flange, m_2, l_e, l_y, F_y, lambda_F);

  double chi_F = 0.0;
  // The annex's own curve applies to type (a) with a stiffener present, even if the stiffener was
  // too far off or too weak to raise k_F.
  const bool de_stiffened = de_annex && type == PATCH_LOAD_TYPE_A && input->groups && input->groups->count > 0 &&
                            Is_Stiffener_Given(&input->groups->stiffener);
  double phi = 0.0;
  double chi_F_curve = 0.0;  // the German annex's curve before the cut at 1
  if (de_stiffened) {
    // For lambda_F = 1.3, phi is 1.2025, the root term 0.146 and the factor 1/(1.2025 + 0.382) =
    // 0.631.
    phi = 0.5 * (1.0 + 0.21 * (lambda_F - 0.8) + lambda_F);
    const double root = phi * phi - lambda_F;
    chi_F_curve = root <= ABSENT ? 0.0 : 1.0 / (phi + std::sqrt(root));
    // The curve reaches 1 at lambda_p0 = 0.8 and rises above it for stockier
    // webs; chi_F <= 1 (F_Rd at most the yield load f_yw l_y t_w/gamma_M1).
    chi_F = std::min(1.0, chi_F_curve);
  } else {
    // The factor stays at 1 up to lambda_F = 0.5 and falls to 0.380 at 1.314. The test keeps a
    // slenderness of 0 from being divided by.
    chi_F = lambda_F > ABSENT ? std::min(1.0, 0.5 / lambda_F) : 1.0;
  }
  if (print) {
    if (de_stiffened) {
      Write_List_Text(list, "%sAbminderungsfaktor ", prefix);
      Write_List_Text(list, "χ╬\\F╬r = 1/(φ╬\\p╬r + (φ╬\\p╬r²-λ╬\\F╬r)╬/1/2╬r) = %.*lf"_cp,
                      chi_F_curve > 1.0 ? Decimals_Against_Limit(chi_F_curve, List_Relation::greater, 1.0, 3, 0).value : 3,
                      chi_F_curve);
      if (chi_F_curve > 1.0) Write_List_Text(list, "  >  1  →  χ╬\\F╬r = %.3lf"_cp, chi_F);
      if (depth == 1) {
        Write_List_Text(list, ",  φ╬\\p╬r = %.2lf"_cp, phi);
      } else {
        Write_List_Text(list, "  mit φ╬\\p╬r = (1+α╬\\p╬r%s(λ╬\\F╬r-λ╬\\p0╬r)+λ╬\\F╬r)/2 = %.2lf"_cp, dot, phi);
        Write_List_Text(list, ",  α╬\\p╬r = %.2lf,  λ╬\\p0╬r = %.1lf"_cp, 0.21, 0.8);
      }
      Write_List_Text(list, "\n");
    } else {
      Write_List_Text(list, "%sAbminderungsfaktor χ╬\\F╬r"_cp, prefix);
      if (depth != 1) {
        Write_List_Text(list, " = 0.5/λ╬\\F╬r"_cp);
        if (0.5 / lambda_F > 1.0)
          Write_List_Text(list, " = %s  >  1  →  χ╬\\F╬r"_cp,
                          Format_Against_Limit(0.5 / lambda_F, List_Relation::greater, 1.0, 3, 0).value.c_str());
      }
      Write_List_Text(list, " = %.3lf\n", chi_F);
    }
  }
  const double L_eff = chi_F * l_y;
  // gamma_M1 is above 0, as the entry function has checked. With l_y = 597.8, chi_F = 0.380, f_yw
  // = 355, t_w = 10 and gamma_M1 = 1.1 the resistance is about 734 kN.
  const double F_Rd = f_yw * L_eff * t_w / input->gamma_M1;
  if (print) {
    if (depth >= 2)
      Write_List_Text(list, "%swirksame Beullänge L╬\\eff╬r = χ╬\\F╬r%sl╬\\y╬r = %.1lf mm\n"_cp, prefix, dot, L_eff);
    Write_List_Text(list, "%sBeulwiderstand F╬\\z,Rd╬r = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/γ╬\\M1╬r = %.2lf kN"_cp, prefix, dot,
                    dot, F_Rd * N_TO_KN);
    if (depth == 1)
      Write_List_Text(list, ",  L╬\\eff╬r = χ╬\\F╬r%sl╬\\y╬r = %.1lf mm,  l╬\\y╬r = %.1lf mm"_cp, dot, L_eff, l_y);
    Write_List_Text(list, "\n");
  }
  if (F_Rd < -ABSENT) return PASS_FAILED;
  // The same distinction as for F_cr: no resistance under a load is a failure, while without a
  // load the pass has no value.
  if (F_Rd <= ABSENT) {
    if (F > ABSENT) {
      Write_Calculation_Error_Line(list, "(F╬\\z,Rd╬r = 0)"_cp);
      return PASS_FAILED;
    }
    return PASS_NO_VALUE;
  }
  // The rounded value is printed, marked and returned, so the list and the returned result cannot
  // disagree.
  const double U = Round_Utilisation(F / F_Rd);
  // Depends on the list alone, so the verdict is written at depth 0 too, where the steps above are
  // silent.
  if (list) {
    Write_List_Text(list, "%s", prefix);
    if (depth == 1) {
      Write_List_Text(list, "Nachweis");
      Write_List_Text(list, "╬r: "_cp);
    } else {
      Write_List_Text(list, "╬_"_cp);
      Write_List_Text(list, "Nachweis");
      Write_List_Text(list, "\n");
    }
    Write_List_Text(list, "%sF╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf  %s  1  %s\n"_cp, prefix, U, Utilisation_Relation_Sign(U),
                    Get_Utilisation_Marker(U));
  }
  return U;
}

}  // namespace

// Returns the larger utilisation of the passes, 0 when there is nothing to verify, or a negative
// value for a failure. The input record is changed on the way: incomplete flange sizes are cleared
// and the coefficient source may be replaced, and the caller sees both.
double Calc_Transverse_Load_Resistance(Transverse_Load_Input* input, std::FILE* list, int depth) {
  if (!input || !input->web) return 0.0;
  if (input->F_z_Ed < -ABSENT) return 0.0;
  const Plate_Record* web = input->web;
  const char* prefix = List_Line_Prefix;
  // A flange with only one of its two sizes counts as no flange. This must come before m_1 and m_2
  // are formed, which would otherwise use the single size.
  if (input->t_f < ABSENT || input->b_f < ABSENT) {
    input->t_f = 0.0;
    input->b_f = 0.0;
  }
  if (list && depth >= 2) {
    Write_List_Text(list, "%sBeulfeld ", prefix);
    Write_List_Text(list, "a = %.1lf mm, h╬\\w╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, web->l, web->b, web->t);
    Write_List_Text(list, "\n");
  }
  // a and h_w are divisors in the steps that follow, so the check ends here without them.
  if (web->b < ABSENT || web->l < ABSENT || web->t < ABSENT) {
    Write_Failure_Line(list, "Abmessungen des Beulfelds überprüfen"_cp);
    return 0.0;
  }
  if (input->gamma_M1 <= ABSENT) {
    // No resistance with such a factor (the input check refuses it too).
    Write_Calculation_Error_Line(list, "(γ╬\\M1╬r ≤ 0)"_cp);
    return -1.0;
  }
  const bool de_annex = Get_NAD_DE_Switch() != 0;
  if (de_annex && (input->coefficient_source == COEFFICIENTS_BY_EIGENVALUES ||
                   input->coefficient_source == COEFFICIENTS_GIVEN)) {
    if (list && depth >= 2)
      Write_List_Text(list, "%sAndere Verfahren zur Ermittlung der Beulwerte ╬S(%s)╬r sind nicht zugelassen %s\n"_cp,
                      prefix,
                      input->coefficient_source == COEFFICIENTS_BY_EIGENVALUES ? "Z9-Werkzeug" : "extern ermittelt",
                      Get_Red_Alarm_Marker());
    // Set at any depth, although the note above appears only from depth 2. Both passes then use
    // the formulas.
    input->coefficient_source = COEFFICIENTS_BY_FORMULAS;
  }
  const double h_w = web->b;
  // m_1 with the loaded flange's strength and the web's, each by its own
  // thickness (EN 1993-1-5 6.5).
  const Flange_Factor flange = Calc_Flange_Factor(*input);
  // h_w = 1000 and t_f = 20 give 50. This is a starting value: a pass that drops m_2 changes its
  // own copy, so the second pass begins with the full value again.
  const double m_2 = input->t_f > ABSENT && !de_annex ? 0.02 * (h_w / input->t_f) * (h_w / input->t_f) : 0.0;
  const double per_k_F = Critical_Load_Per_K_F(web);

  const bool double_load = Is_Transverse_Load_Pair(input->a_R);
  double result = 0.0;
  bool failed = false;
  for (int pass = 0; pass < (double_load ? 2 : 1); ++pass) {
    // The second pass puts both loads together over the length a_R: two loads of 100 kN with a_R =
    // 400 are verified as 200 kN on s_s = 400.
    const double F = pass == 0 ? input->F_z_Ed : 2.0 * input->F_z_Ed;
    const double s_s = pass == 0 ? input->s_s : input->a_R;
    if (double_load && list) {
      if (pass == 0)
        Write_List_Text(list, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, prefix, F * N_TO_KN, s_s);
      else
        Write_List_Text(list, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, prefix,
                        List_Multiply_Sign, F * N_TO_KN, s_s);
      Indent_List();
    }
    const double U = Verify_Pass(input, F, s_s, de_annex, flange, m_2, per_k_F, list, depth);
    // Has to match the indent before the pass. Verify_Pass reports failures by its return value,
    // so this line is reached for them too.
    if (double_load && list) Indent_List_Back();
    // PASS_FAILED, and a U that is no number, fail the check.
    if (U != PASS_NO_VALUE && Utilisation_Failed(U))
      failed = true;
    else if (U != PASS_NO_VALUE)
      Raise_Utilisation_Maximum(result, U);
  }
  // Decided after the loop, so that a failed single load still lets the pair be verified and
  // listed.
  if (failed) return UTILISATION_FAILED;
  return result;
}
