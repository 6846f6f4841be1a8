/*
 * Works out how much shear force a web panel can carry before it buckles.
 * Calc_Shear_Buckling_Resistance drives the chain: flange contribution first, then the critical
 * stress of the web, from it the slenderness, the reduction factor and the web contribution, and
 * last the sum against an upper limit. The input record doubles as output, since it takes back the
 * web part and a load factor found by the eigenvalue tool. Every step computes its number with or
 * without a list, so callers can run it silently. The order of the calls is also the order of the
 * printed lines, and indents opened in one step may be closed in a later one.
 */
#include "plate_buckling/shear_buckling.h"

#include <algorithm>
#include <cmath>

#include "materials/nad_set.h"
#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/flange_moment_resistance.h"
#include "plate_buckling/plbeul_client.h"
#include "plate_buckling/stiffener_checks.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

// Turns a yield strength into the shear yield strength: 355 N/mm² becomes about 205 N/mm².
constexpr double ONE_BY_SQRT_3 = 0.5773502691896258;

// eta of EN 1993-1-5 5.1(2) from the annex in force.
double Shear_Eta() { return Get_NAD_EC3_Parameters().ec3_8.eta; }

// The null test has to come first, as the other two read the group. A group with a count but no
// given stiffener is treated like a bare plate.
bool Has_Stiffeners(const Buckling_Stiffener_Group* group) {
  return group && group->count > 0 && Is_Stiffener_Given(&group->stiffener);
}

// a/h_w against 1, which chooses the formula of k_tau (EN 1993-1-5 A.5),
// with the digits that show the relation the line states: "1.002 > 1", a
// panel taken as square within 0.001 "1.00 ≤ 1".
Relation_Line Panel_Aspect_Relation(double alpha, bool long_panel) {
  // The relation comes from the flag that picked the formula and is not compared afresh, so the
  // printed sign cannot contradict the formula printed after it.
  return Format_Relation(alpha, long_panel ? List_Relation::greater : List_Relation::less_equal, 1.0, 2, 0);
}

}  // namespace

// b_1 and b_2 go straight to the stiffness check and have no influence on an unstiffened plate.
// With a null list the function is a plain calculation, which Verify_Shear_Section uses to compare
// pairs of sub-panels.
double Calc_Shear_Buckling_K_Tau(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1,
                                 double b_2, int all_stiffeners, int strip_rule, std::FILE* list, int depth) {
  const double t = plate->t;
  const double h_w = plate->b;
  const double a = plate->l;
  // A missing depth gives alpha 0, which in turn gives a coefficient of 0 below instead of a
  // division by zero.
  const double alpha = h_w > ABSENT ? a / h_w : 0.0;
  // Both formulas meet at 9.34 for a square panel, so the small tolerance causes no noticeable
  // jump. Alpha 2 gives 5.34 + 4/4 = 6.34, alpha 0.5 gives 4 + 5.34/0.25 = 25.36.
  const bool long_panel = alpha > 1.001;
  const double alpha_2 = alpha * alpha;
  const double k_unstiffened = alpha_2 > 0.0 ? (long_panel ? 5.34 + 4.0 / alpha_2 : 4.0 + 5.34 / alpha_2) : 0.0;
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  // Past this return the group is known to exist, and t, h_w and alpha_2 can serve as divisors.
  if (!Has_Stiffeners(group) || t < ABSENT || h_w < ABSENT || alpha_2 <= 0.0) {
    if (print) {
      const Relation_Line r = Panel_Aspect_Relation(alpha, long_panel);
      Write_List_Text(list, "%sSchubbeulwert für a/h╬\\w╬r = %s %s %s:  k╬\\τ╬r"_cp, prefix, r.value.c_str(), r.sign,
                      r.limit.c_str());
      Write_List_Text(list, long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²"_cp : " = 4 + 5.34/(a/h╬\\w╬r)²"_cp);
      Write_List_Text(list, " = %.2lf", k_unstiffened);
      if (depth != 1) Write_List_Text(list, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, a, h_w);
      Write_List_Text(list, "\n");
    }
    return k_unstiffened;
  }
  if (list && depth >= 2) Write_List_Text(list, "%s╬SEC 3-1-5, Anhang A.3 (Schubbeulwert):\n"_cp, prefix);
  // The number of stiffeners handed to the stiffness check may be 1, yet the choice of formula
  // further down still goes by the count of the group.
  const int n = all_stiffeners ? group->count : 1;
  // Runs with or without a list because I_sl comes from it. Given a list it may write its own
  // lines, which then stand above the k_tau line.
  const double I_sl = Check_Stiffener_Min_Stiffness(plate, n, Group_Plate_Stiffener(group), b_1, b_2,
                                                    all_stiffeners ? strip_rule : STRIP_EFFECTIVE, list, depth);
  // Dimensionless stiffness ratio. With t = 10 mm, h_w = 1000 mm and I_sl = 1e7 mm⁴ it is
  // 1e7/(1000·1000) = 10.
  const double r = I_sl / (t * t * t * h_w);
  double k_tau = 0.0;
  if (group->count <= 2 && alpha < 2.999) {
    // For r = 10 and alpha = 2: 4.1 + (6.3 + 1.8)/4 + 2.2·2.154 = 10.87.
    k_tau = 4.1 + (6.3 + 0.18 * r) / alpha_2 + 2.2 * std::cbrt(r);
    if (print) {
      Write_List_Text(list, "%sSchubbeulwert für a/h╬\\w╬r = %s < 3:  k╬\\τ╬r"_cp, prefix,
                      Format_Against_Limit(alpha, List_Relation::less, 3.0, 2, 0).value.c_str());
      Write_List_Text(list,
                      " = 4.1 + (6.3+0.18%sI╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r³))/(a/h╬\\w╬r)² + 2.2%s(I╬\\sl╬r/(h╬\\w╬r%s"
                      "t╬\\w╬r³))╬/1/3╬r"_cp,
                      dot, dot, dot, dot);
      Write_List_Text(list, " = %.2lf", k_tau);
      if (depth == 1)
        Write_List_Text(list, "\n");
      else
        Write_List_Text(list, ",\n%s  a = %.1lf mm,  h╬\\w╬r = %.1lf mm,  I╬\\sl╬r = %.1lf cm╬/4╬r\n"_cp, prefix, a,
                        h_w, I_sl * MM4_TO_CM4);
    }
    return k_tau;
  }
  // The second term equals 2.1·r^(1/3) and is a floor for long panels, where 9/alpha² fades. With
  // r = 10 and alpha = 4 the terms are 3.16 and 4.52, so 4.52 is added to the plate's 5.59.
  const double k_sl = std::max(9.0 / alpha_2 * std::pow(r, 0.75), 2.1 / t * std::cbrt(I_sl / h_w));
  k_tau = k_unstiffened + k_sl;
  if (print) {
    // Hides the stiffness ratio of the same name inside this block; k_sl is already formed, so
    // nothing below needs that ratio.
    const Relation_Line r = Panel_Aspect_Relation(alpha, long_panel);
    Write_List_Text(list, "%sSchubbeulwert für a/h╬\\w╬r = %s %s %s:  k╬\\τ╬r"_cp, prefix, r.value.c_str(), r.sign,
                    r.limit.c_str());
    Write_List_Text(list, long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²"_cp : " = 4 + 5.34/(a/h╬\\w╬r)²"_cp);
    Write_List_Text(list, " + k╬\\τ,sl╬r"_cp);
    Write_List_Text(list, " = %.2lf", k_tau);
    const char* with_text = "\n%s  mit k╬\\τ,sl╬r = 9/(a/h╬\\w╬r)²%s((I╬\\sl╬r/(h╬\\w╬r%st╬\\w╬r³))³)╬/1/4╬r = %.2lf"_cp;
    if (depth == 1) {
      Write_List_Text(list, with_text, prefix, dot, dot, k_sl);
    } else {
      Write_List_Text(list, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, a, h_w);
      Write_List_Text(list, with_text, prefix, dot, dot, k_sl);
      Write_List_Text(list, ",  I╬\\sl╬r = %.2lf cm╬/4╬r"_cp, I_sl * MM4_TO_CM4);
    }
    Write_List_Text(list, "\n");
  }
  return k_tau;
}

double Calc_Tau_Cr(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1, double b_2,
                   int strip_rule, std::FILE* list, int depth) {
  // Called before the stress is formed so that the k_tau lines precede the tau_cr line. The flag 1
  // counts every stiffener of the group.
  const double k_tau = Calc_Shear_Buckling_K_Tau(plate, group, b_1, b_2, 1, strip_rule, list, depth);
  const double sigma_E = Calc_Euler_Plate_Stress(plate, plate->t, plate->b);
  // A sigma_E of 19 N/mm² with k_tau = 9.34 gives 177.5 N/mm².
  const double tau_cr = k_tau * sigma_E;
  if (list && depth >= 1) {
    Write_List_Text(list, "%skritische Schubbeulspannung τ╬\\cr,p╬r = k╬\\τ╬r%sσ╬\\E╬r = %.1lf N/mm²"_cp,
                    List_Line_Prefix, List_Multiply_Sign, tau_cr);
    if (depth == 1) {
      Write_List_Text(list, ",  σ╬\\E╬r = %.1lf N/mm²"_cp, sigma_E);
    } else {
      Write_List_Text(list, ",  ");
      Write_Euler_Stress_Formula(list, "E", sigma_E, plate->b);
    }
    Write_List_Text(list, "\n");
  }
  return tau_cr;
}

// The order of the tests matters: the plateau is taken out first, which also keeps small
// slendernesses away from the divisions by lambda_w.
double Calc_Shear_Reduction_Chi_W(int end_post, std::FILE* list, int depth, double lambda_w) {
  const double eta = Shear_Eta();
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  double chi_w = 0.0;
  // Starts a line that each branch continues and that the newline before the return ends; a new
  // branch has to add its text without a line break.
  if (print) Write_List_Text(list, "%sAbminderungsfaktor χ╬\\w╬r = "_cp, prefix);
  // With eta = 1.2 the plateau ends at 0.692. A slenderness right on the bound falls through to
  // 0.83/lambda_w, which yields eta there as well, so the curve has no step.
  if (lambda_w < 0.83 / eta - ABSENT) {
    chi_w = eta;
    if (print) Write_List_Text(list, "%.3lf = η  für λ╬\\w╬r < 0.83/η = %.3lf"_cp, eta, 0.83 / eta);
  } else if (end_post == END_POST_RIGID && lambda_w > 1.079) {
    // The rigid end post pays off for slender webs: lambda_w = 1.5 gives 1.37/2.2 = 0.623 against
    // 0.83/1.5 = 0.553. Near 1.08 both curves give about 0.77.
    chi_w = 1.37 / (0.7 + lambda_w);
    if (print) {
      Write_List_Text(list, "1.37/(0.7+λ╬\\w╬r) = %.3lf"_cp, chi_w);
      Write_List_Text(list, "  für λ╬\\w╬r ≥ 1.08"_cp);
      if (depth != 1) Write_List_Text(list, " (starre Auflagersteife)");
    }
  } else if (lambda_w <= 1.079) {
    // In this middle range the kind of end post makes no difference, so a rigid one lands here
    // too.
    chi_w = 0.83 / lambda_w;
    if (print) Write_List_Text(list, "0.83/λ╬\\w╬r = %.3lf  für 0.83/η = %.3lf ≤ λ╬\\w╬r < 1.08"_cp, chi_w, 0.83 / eta);
  } else {
    // A panel without an end post (Figure 5.1 a)) takes the column of the
    // non-rigid end post.
    chi_w = 0.83 / lambda_w;
    if (print) {
      Write_List_Text(list, "0.83/λ╬\\w╬r = %.3lf"_cp, chi_w);
      Write_List_Text(list, "  für λ╬\\w╬r ≥ 1.08"_cp);
      // No end post and a non-rigid one differ in this text but not in the value.
      if (depth != 1)
        Write_List_Text(list, end_post == END_POST_NONE ? " (keine Auflagersteife)" : " (verformbare Auflagersteife)");
    }
  }
  if (print) Write_List_Text(list, "\n");
  return chi_w;
}

namespace {

// Flange contribution V_bf,Rd (EN 1993-1-5 5.4(1)); writes its lines.
double Flange_Contribution(const Shear_Resistance_Input* input, double t_w, double h_w, double f_yw, double a,
                           std::FILE* list, int depth) {
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  if (print) {
    Write_List_Text(list, "%sBeitrag der Flansche:\n", prefix);
    Indent_List();
    Write_List_Text(list, "%saufnehmbares Moment ", prefix);
    if (depth != 1) {
      Write_List_Text(list, "alleine der wirksamen Flächen der Flansche:\n"_cp);
      Indent_List();
    }
  }
  // The moment the flanges can carry alone, already allowing for N_Ed. Its lines belong to the
  // indent opened just above.
  const double M_f_Rd = Calc_Flange_Moment_Resistance(input->flange_1, input->A_f1, input->flange_2, input->A_f2, h_w,
                                                      input->gamma_M0, input->N_Ed, print ? list : nullptr, depth);
  const double M_Ed = std::fabs(input->M_Ed);
  double V_bf = 0.0;
  // Flanges used up by bending have nothing left for shear. The branch also catches M_f_Rd = 0
  // with no moment, since 0 ≥ 0 - 0.001.
  if (M_Ed >= M_f_Rd - ABSENT) {
    if (print)
      Write_List_Text(list, "%sM╬\\Ed╬r ≥ M╬\\f,Rd╬r:  Flansche voll ausgenutzt, Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"_cp,
                      prefix);
  } else {
    if (print) {
      // The tab stop serves the flange lines below and is cleared after the result line; leaving
      // it set would shift tabs in later output.
      const double stop = depth < 2 ? 9.0 : 12.0;
      Set_Tab_Stops(LIST_UNIT_CM, nullptr, &stop, 1);
      const Relation_Line r = Format_Relation(M_Ed * NMM_TO_KNM, List_Relation::less, M_f_Rd * NMM_TO_KNM, 2, 2);
      Write_List_Text(list, "%sM╬\\Ed╬r = %s kNm %s M╬\\f,Rd╬r = %s kNm:\n"_cp, prefix, r.value.c_str(), r.sign,
                      r.limit.c_str());
    }
    const Plate_Record* flanges[2] = {input->flange_1, input->flange_2};
    double V_f[2] = {0.0, 0.0};
    double product[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
      const Plate_Record* f = flanges[i];
      // A missing flange keeps V_f and product at 0, so the choice below has to test for presence
      // and not just compare products.
      if (!f) continue;
      const double t_f = f->t;
      const double f_yf = f->material.f_y;
      const double eps_f = Calc_Steel_Epsilon(f_yf, 0.0, nullptr);
      // Flange width that may act with the web. For eps_f = 0.81, t_f = 20 and t_w = 10 the limit
      // is 496 mm: a 600 mm flange counts with 496, a 300 mm flange in full.
      const double limit = 30.0 * eps_f * t_f + t_w;
      const double b_f = std::min(f->b, limit);
      // Distance c for this flange. With b_f = 300, t_f = 20, t_w = 10, h_w = 1000, a = 2000 and
      // equal strengths: 2000·(0.25 + 0.0192) = 538 mm. At f_yf = 355 and gamma_M1 = 1.1 the next
      // line then gives 71.9 kN.
      const double c = a * (0.25 + 1.6 * b_f * t_f * t_f * f_yf / (t_w * h_w * h_w * f_yw));
      V_f[i] = c > ABSENT ? b_f * t_f * t_f * f_yf / (c * input->gamma_M1) : 0.0;
      product[i] = b_f * t_f * f_yf;
      if (print) {
        Write_List_Text(list,
                        "%sFlansch %d:╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r' = %.1lf mm ≤ 30%s¥╬\\f╬r%st╬\\f╬r+t╬\\w╬r = %.1lf "
                        "mm,  a = %.1lf mm\n"_cp,
                        prefix, i + 1, t_f, b_f, dot, dot, limit, a);
        Write_List_Text(list,
                        "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\y╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\y╬r)) = "
                        "%.1lf mm\n"_cp,
                        prefix, dot, dot, dot, dot, dot, dot, c);
      }
    }
    // The governing flange carries the smaller b_f' t_f f_yf (flange 1 on a tie).
    int g = 0;
    // The test on flange 2 stops its zero product from winning when that flange is missing. With
    // neither flange the index is 1 and V_f there is 0.
    if (!flanges[0] || (flanges[1] && product[1] < product[0])) g = 1;
    const double ratio = M_f_Rd > ABSENT ? M_Ed / M_f_Rd : 1.0;
    // Falls with the square of the moment ratio: at 0.6 of M_f,Rd, 64 % remains, so 71.9 kN
    // becomes 46.0 kN.
    V_bf = V_f[g] * (1.0 - ratio * ratio);
    if (print) {
      Write_List_Text(list, "%sBeanspruchbarkeit ", prefix);
      Write_List_Text(list,
                      "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\y╬r)/(c%sγ╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN"_cp,
                      dot, dot, dot, dot, V_bf * N_TO_KN);
      if (flanges[0] && flanges[1] && std::fabs(product[0] - product[1]) > ABSENT)
        Write_List_Text(list, "  (Flansch %d maßgeb.)"_cp, g + 1);
      Write_List_Text(list, "\n");
      Set_Tab_Stops(LIST_UNIT_CM, nullptr, nullptr, 0);
    }
  }
  if (print) {
    // Undoes the indents opened at the start, two levels for a detailed list and one at depth 1.
    if (depth != 1) Indent_List_Back();
    Indent_List_Back();
    Write_List_Text(list, "%sBeitrag des Stegs:\n", prefix);
    // Left open on purpose of the layout: the web lines follow in this indent, and
    // Calc_Shear_Buckling_Resistance closes it after them.
    Indent_List();
  }
  return V_bf;
}

// tau_cr of the web by the coefficient source.
double Web_Tau_Cr(Shear_Resistance_Input* input, std::FILE* list, int depth) {
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  switch (input->coefficient_source) {
    case COEFFICIENTS_BY_FORMULAS:
      return Calc_Tau_Cr(input->web, input->stiffeners, input->b_1, input->b_2, input->strip_rule, list, depth);
    case COEFFICIENTS_BY_EIGENVALUES: {
      // The found factor is stored in the input, so a second call with the same record does not
      // start the tool again.
      if (input->alpha_cr < ABSENT)
        input->alpha_cr = Calc_Alpha_Cr_By_Tool(input->web, 0.0, 0.0, input->tau_Ed, 0.0, 0, 0.0, 0.0,
                                                input->stiffeners, 0, list);
      const double alpha_cr = input->alpha_cr;
      // A negative factor means the tool found no result. The message is written at depth 0 too,
      // and the returned 0 leads to a web contribution of 0.
      if (alpha_cr < -ABSENT) {
        if (list) {
          Write_List_Text(list, "%skritische Beulspannung", prefix);
          if (depth != 1) Write_List_Text(list, " ╬S(Z9-Werkzeug)╬r"_cp);
          Write_List_Text(list, " nicht ermittelbar %s\n", Get_Red_Alarm_Marker());
        }
        return 0.0;
      }
      if (alpha_cr <= ABSENT) return 0.0;
      // The sign of the shear stress does not matter here: a factor of 3.5 with -50 N/mm² gives
      // 175 N/mm².
      const double tau = std::fabs(input->tau_Ed);
      const double tau_cr = alpha_cr * tau;
      if (print) {
        Write_List_Text(list, "%skritische Beulspannung τ╬\\cr╬r = α╬\\cr╬r%s|τ╬\\Ed╬r| = %.1lf N/mm²"_cp, prefix, dot,
                        tau_cr);
        Write_List_Text(list, ",  α╬\\cr╬r = %.3lf ╬S(Z9-Werkzeug)╬r"_cp, alpha_cr);
        if (depth != 1) Write_List_Text(list, ",  |τ╬\\Ed╬r| = %.1lf N/mm²"_cp, tau);
        Write_List_Text(list, "\n");
      }
      return tau_cr;
    }
    case COEFFICIENTS_GIVEN: {
      const double tau_cr = input->alpha_cr * input->tau_Ed;
      if (print) {
        Write_List_Text(list, "%skritische Beulspannung τ╬\\cr╬r = α╬\\cr╬r%sτ╬\\Ed╬r = %.1lf N/mm²"_cp, prefix, dot,
                        tau_cr);
        Write_List_Text(list, ",  α╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp, input->alpha_cr);
        if (depth != 1) Write_List_Text(list, ",  τ╬\\Ed╬r = %.1lf N/mm²"_cp, input->tau_Ed);
        Write_List_Text(list, "\n");
      }
      return tau_cr;
    }
    default:
      return 0.0;
  }
}

}  // namespace

double Calc_Shear_Buckling_Resistance(Shear_Resistance_Input* input, std::FILE* list, int depth) {
  const double eta = Shear_Eta();
  // Cleared first so that the early returns below do not leave an old web contribution in the
  // record.
  input->V_bw_Rd = 0.0;
  const bool print = list && depth >= 1;
  const char* prefix = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const Plate_Record* web = input->web;
  if (!web) return 0.0;
  if (input->gamma_M1 <= ABSENT) {
    // No resistance can be formed with such a factor (the input check
    // refuses it too): fail visibly instead of dividing by it.
    Write_Calculation_Error_Line(list, "(γ╬\\M1╬r ≤ 0)"_cp);
    return 0.0;
  }
  const double t_w = web->t;
  const double f_yw = web->material.f_y;
  const double h_w = input->h_w;
  const double a = web->l;
  // V_bf is added once as it stands, while V_bw and the upper limit are multiplied by this number.
  const int webs = std::max(1, input->webs);
  double V_bf = 0.0;
  const bool flange_part = input->A_f1 > ABSENT || input->A_f2 > ABSENT;
  if (flange_part) V_bf = Flange_Contribution(input, t_w, h_w, f_yw, a, list, depth);

  const double tau_cr = Web_Tau_Cr(input, list, depth);
  double V_bw = 0.0;
  double chi_w = 0.0;
  // Without a critical stress the web contribution stays 0, and the division under the root is
  // avoided; the flange part can still count.
  if (tau_cr >= ABSENT) {
    // For f_yw = 355 and tau_cr = 177.5 the slenderness is 0.76·1.414 = 1.075 and chi_w 0.772. A
    // web of 10 × 1000 mm with gamma_M1 = 1.1 then carries about 1439 kN.
    const double lambda_w = 0.76 * std::sqrt(f_yw / tau_cr);
    if (print) {
      Write_List_Text(list, "%smodifizierte Schlankheit λ╬\\w╬r = 0.76%s(f╬\\y╬r/τ╬\\cr,p╬r)╬/1/2╬r"_cp, prefix, dot);
      Write_List_Text(list, " = %.3lf\n", lambda_w);
    }
    chi_w = Calc_Shear_Reduction_Chi_W(input->end_post, list, depth, lambda_w);
    V_bw = chi_w * f_yw * t_w * h_w * ONE_BY_SQRT_3 / input->gamma_M1;
  }
  if (print) {
    Write_List_Text(list, "%sBeanspruchbarkeit ", prefix);
    Write_List_Text(list,
                    "V╬\\bw,Rd╬r = (χ╬\\w╬r%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%sγ╬\\M1╬r) = %.2lf kN"_cp, dot, dot,
                    dot, dot, V_bw * N_TO_KN);
    Write_List_Text(list, "\n");
  }
  if (webs > 1) {
    V_bw *= webs;
    if (print) Write_List_Text(list, "%s%d Stege  →  V╬\\bw,Rd╬r = %.2lf kN\n"_cp, prefix, webs, V_bw * N_TO_KN);
  }
  // Closes the indent that Flange_Contribution left open; both must hang on the same condition or
  // later lines shift.
  if (print && flange_part) Indent_List_Back();

  const double sum = V_bf + V_bw;
  // Plastic shear resistance of all webs raised by eta. For the 10 × 1000 mm web with eta = 1.2 it
  // is about 2236 kN.
  const double limit = eta * webs * f_yw * t_w * h_w * ONE_BY_SQRT_3 / input->gamma_M1;
  // Sum and limit less than 0.01 N apart count as equal, and then the sum is returned.
  const double V_b_Rd = std::fabs(sum - limit) < 0.01 ? sum : std::min(sum, limit);
  if (print) {
    Write_List_Text(list, "%sBemessungswert der Beanspruchbarkeit ", prefix);
    Write_List_Text(list, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r"_cp);
    if (V_bf * N_TO_KN > ABSENT) Write_List_Text(list, " + V╬\\bf,Rd╬r"_cp);
    // A short list drops the comparison when the limit does not cut the sum; otherwise both are
    // shown.
    const bool against_limit = !(depth == 1 && sum <= limit + ABSENT);
    // The sum against the limit of the next line, with the digits that read
    // as the relation states.
    const List_Relation relation = Relation_Le(sum, limit);
    const Relation_Decimals d = Decimals_Against_Limit(sum * N_TO_KN, relation, limit * N_TO_KN, 1, 2);
    Write_List_Text(list, " = %.*lf kN", against_limit ? d.value : 1, sum * N_TO_KN);
    if (against_limit) {
      Write_List_Text(list, "  %s  lim V╬\\b,Rd╬r  →  V╬\\b,Rd╬r = %.1lf kN\n"_cp, List_Relation_Sign(relation),
                      V_b_Rd * N_TO_KN);
      Write_List_Text(list,
                      "%s  mit lim V╬\\b,Rd╬r = %d%s(η%sf╬\\y╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%sγ╬\\M1╬r) = %.*lf kN\n"_cp,
                      prefix, webs, dot, dot, dot, dot, dot, d.limit, limit * N_TO_KN);
    } else {
      Write_List_Text(list, "\n");
    }
  }
  // The web part goes out without the cap applied to the sum, as the interaction check needs it by
  // itself.
  input->V_bw_Rd = V_bw;
  return V_b_Rd;
}
