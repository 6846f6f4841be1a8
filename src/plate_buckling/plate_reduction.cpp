/*
 * Turns critical stresses into the reduction factors of a plate and writes the steps as German
 * list text. The plate-like path goes from a slenderness to rho. The column-like path, driven by
 * Calc_Final_Rho_C, forms sigma_cr,c, then lambda_c, then chi_c, and blends chi_c with rho. A
 * Stiffener_Column carries strip, profile and effective area through these steps, and a null
 * profile switches them to the unstiffened formulas. Values are formed before they are printed, so
 * the list and its depth change only the text, not the result.
 */
#include "plate_buckling/plate_reduction.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/stiffener_values.h"
#include "plate_buckling/buckling_units.h"
#include "platform/cp850_text.h"

using namespace buckling;

Stiffener_Column Get_Stiffener_Column(const Plate_Stiffener& stiffener, double b, double b_eff, double t) {
  Stiffener_Column column;
  // When no strip can be formed the profile stays null, which the later steps read as an
  // unstiffened plate. The profile may therefore be set only after this test.
  if (!Calc_Stiffener_Strip(stiffener, b, t, &column.strip)) return column;
  column.profile = stiffener.section;
  // W counts in full and only b is replaced by its effective part. With W = 10, b_eff = 200, t =
  // 10 and A_s = 1500 the area is 210 * 10 + 1500 = 3600 mm².
  column.A_sl_eff = (column.strip.W + b_eff) * t + column.strip.A_s;
  return column;
}

double Calc_Plate_Slenderness(const Plate_Stiffener& stiffener, std::FILE* list, int depth, double t, double b,
                              double b_eff, double f_y, double sigma_cr, int symbol) {
  // The column function makes the same test; here it saves forming the strip.
  if (sigma_cr < ABSENT) return 0.0;
  return Calc_Column_Slenderness(Get_Stiffener_Column(stiffener, b, b_eff, t), list, depth, f_y, sigma_cr, symbol);
}

// A result of 0 stands for a missing critical stress, not for a stocky column, and
// Calc_Final_Rho_C turns it into a factor of 0.
double Calc_Column_Slenderness(const Stiffener_Column& column, std::FILE* list, int depth, double f_y,
                               double sigma_cr, int symbol) {
  if (sigma_cr < ABSENT) return 0.0;
  const bool stiffened = column.profile != nullptr;
  const double A_sl_eff = column.A_sl_eff;
  // With A_sl_eff = 3600 and A_sl = 4500, beta_A is 0.8; f_y = 355 and sigma_cr = 284 then give
  // lambda = sqrt(0.8 * 355 / 284) = 1.0.
  const double beta_A = stiffened ? A_sl_eff / column.strip.A_sl : 1.0;
  const double lambda = std::sqrt(beta_A * f_y / sigma_cr);
  if (!list || depth < 1) return lambda;

  // Only symbol 1 selects the column subscript; every other value prints p.
  const char* letter = symbol == 1 ? "c" : "p";
  Write_List_Text(list, "%sBeulschlankheitsgrad ", List_Line_Prefix);
  Write_List_Text(list, "λ╬\\%s%s╬r = ("_cp, letter, "");
  if (stiffened) Write_List_Text(list, "β╬\\A╬r%s"_cp, List_Multiply_Sign);
  Write_List_Text(list, "f╬\\y╬r/σ╬\\cr,%s╬r)╬/1/2╬r"_cp, letter);
  Write_List_Text(list, " = %.3lf", lambda);
  if (stiffened) {
    Write_List_Text(list, ",  β╬\\A╬r = A╬\\sl,eff╬r/A╬\\sl╬r = %.3lf"_cp, beta_A);
    // The effective area gets its own entry only when it differs noticeably from A_sl, and not in
    // the short form.
    if (std::fabs(beta_A - 1.0) > ABSENT && depth != 1)
      Write_List_Text(list, ",  A╬\\sl,eff╬r = %.1lf cm²"_cp, A_sl_eff * MM2_TO_CM2);
  }
  Write_List_Text(list, "\n");
  return lambda;
}

bool Is_Unbuckled_Plate(double lambda_p) { return lambda_p >= 0.0 && lambda_p < ABSENT; }

double Calc_Plate_Reduction_Rho(int internal, std::FILE* list, int depth, double lambda_p, double psi) {
  // Written as a negation so that NaN, for which every comparison is false, returns here too. A
  // plain test for a negative value would let NaN through to rho = 1.
  if (!(lambda_p >= 0.0)) return 0.0;
  const double root_term = 0.085 - 0.055 * psi;
  // The internal limit is the slenderness at which the reduction formula itself gives 1, so rho
  // has no jump there. For psi = 1 it is 0.5 + sqrt(0.03) = 0.673, for psi = -1 it is 0.5 +
  // sqrt(0.14) = 0.874. The test of the root term keeps a negative number out of the square root
  // for psi above about 1.53.
  const double lambda_lim = internal ? (root_term > ABSENT ? 0.5 + std::sqrt(root_term) : 0.5) : 0.748;
  const bool reduced = lambda_p > lambda_lim;
  double rho = 1.0;
  if (reduced) {
    const double term = internal ? 0.055 * (3.0 + psi) : 0.188;
    // For an internal element with lambda_p = 1 and psi = 1 the term is 0.22 and rho is 0.78. The
    // cap matters just above the rounded outstand limit: lambda_p = 0.7485 gives 0.5605 / 0.56025,
    // slightly more than 1. lambda_p cannot be zero here because both limits are at least 0.5.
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
  // The relation by which the reduction was chosen.
  const char* sign = List_Relation_Sign(reduced ? List_Relation::greater : Relation_Le(lambda_p, lambda_lim));
  if (internal)
    Write_List_Text(list, "  für λ╬\\p╬r %s 0.5 + (0.085-0.055%sψ)╬/1/2╬r = %.3lf"_cp, sign, dot, lambda_lim);
  else
    Write_List_Text(list, "  für λ╬\\p╬r %s 0.748"_cp, sign);
  Write_List_Text(list, ",  ψ = %.3lf\n"_cp, psi);
  return rho;
}

namespace {

// The edge a column's critical stress is referred to: the more compressed
// one (EN 1993-1-5 4.5.3(3)), as sigma_cr,p is referred to it (A.2.1, or
// alpha_cr times the largest compression); xi = sigma_cr,p/sigma_cr,c - 1
// compares both at the same edge.  On equal stresses the end edge.  None
// without compression.
Referred_Edge Column_Edge(const Plate_Edge_Stresses& edges) {
  if (edges.end > ABSENT && edges.end >= edges.start) return Referred_Edge::end;
  // An end stress that is compressive but below the start stress also leads here, and the start
  // stress is then compressive as well. So none is left only when neither edge exceeds the
  // threshold.
  if (edges.start > ABSENT) return Referred_Edge::start;
  return Referred_Edge::none;
}

}  // namespace

// The result is the stress at the compressed plate edge, not at the stiffener, so that
// Calc_Final_Rho_C can divide sigma_cr,p by it.
double Calc_Column_Critical_Stress(const Column_Input& in, const Stiffener_Column& column, std::FILE* list,
                                   int depth) {
  const Plate_Record* plate = in.plate.plate;
  const double t = plate->t;
  const double a = plate->l;
  const double sigma_sl = in.sigma_sl;
  const char* prefix = List_Line_Prefix;
  const bool print = list && depth >= 1;
  const Stiffener_Strip& strip = column.strip;
  // A stiffener that is not compressed gives the plate no column of its own. This branch also
  // keeps a vanishing sigma_sl away from the division further down.
  if (!column.profile || !Is_Stiffener_Compressed(sigma_sl)) {
    const double sigma_cr_c = Calc_Euler_Plate_Stress(plate, t, a);
    if (print) {
      Write_List_Text(list, "%skritische Beulspannung ", prefix);
      Write_Euler_Stress_Formula(list, "cr,c", sigma_cr_c, a);
      Write_List_Text(list, "\n");
    }
    return sigma_cr_c;
  }
  // A missing length or area gives 0 instead of a division by zero, and Calc_Final_Rho_C takes
  // that as no column-like buckling. With E = 210000, I_sl = 2e7, A_sl = 5000 and a = 4000 the
  // stress is about 518 N/mm².
  const double sigma_cr_sl = a >= ABSENT && strip.A_sl >= ABSENT
                                 ? PI_SQUARED * plate->material.E * strip.I_sl / (strip.A_sl * a * a)
                                 : 0.0;
  const Plate_Edge_Stresses& edges = in.plate.edges;
  const Referred_Edge edge = Column_Edge(edges);
  // An edge stress of 150 over a stiffener stress of 100 gives 1.5 and raises 518 to about 777
  // N/mm². Without a compressed edge the stiffener's value is kept as it is.
  const double ratio = edge == Referred_Edge::none ? 1.0 : Referred_Edge_Stress(edges, edge) / sigma_sl;
  const double sigma_cr_c = sigma_cr_sl * ratio;
  if (!print) return sigma_cr_c;

  const char* dot = List_Multiply_Sign;
  if (depth == 1) {
    Write_List_Text(list, "%skritische Beulspannung ", prefix);
    Write_Stiffener_Ratio(list, "c", edge, sigma_cr_c, ratio);
    Write_List_Text(list, ",  σ╬\\cr,c,sl╬r = %.1lf N/mm²"_cp, sigma_cr_sl);
  } else {
    Write_List_Text(list, "%smitwirkende Breite der Steife b╬\\sl╬r = %.1lf mm"_cp, prefix, strip.b_sl);
    if (in.strip_in_plate_lines) Write_List_Text(list, " ╬S(s. Plattenbeulen)╬r"_cp);
    Write_List_Text(list, "\n");
    Write_List_Text(list, "%skritische Beulspannung ", prefix);
    // Without a referred edge this value already is sigma_cr,c, so the subscript sl is dropped.
    Write_List_Text(list, "σ╬\\cr,c%s╬r"_cp, edge != Referred_Edge::none ? ",sl" : "");
    Write_List_Text(list, " = (π²%sE%sI╬\\sl╬r)/(A╬\\sl╬r%sa²) = %.1lf N/mm²"_cp, dot, dot, dot, sigma_cr_sl);
    Write_List_Text(list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r,  A╬\\sl╬r = %.1lf cm²"_cp, strip.I_sl * MM4_TO_CM4,
                    strip.A_sl * MM2_TO_CM2);
    Write_Referred_Stress(list, "c", edges, edge, sigma_cr_c, sigma_sl);
  }
  Write_List_Text(list, "\n");
  return sigma_cr_c;
}

double Calc_Column_Reduction_Chi_C(const Plate_Record* plate, const Plate_Stiffener& stiffener, std::FILE* list,
                                   double lambda_c, int depth) {
  // An effective width of 0 does no harm here: chi_c depends on the strip and the profile and does
  // not read A_sl_eff.
  return Calc_Column_Reduction_Chi_C(plate, Get_Stiffener_Column(stiffener, plate->b, 0.0, plate->t), list, lambda_c,
                                     depth);
}

double Calc_Column_Reduction_Chi_C(const Plate_Record*, const Stiffener_Column& column, std::FILE* list,
                                   double lambda_c, int depth) {
  if (lambda_c < ABSENT) return 0.0;
  const char* prefix = List_Line_Prefix;
  const bool print = list && depth >= 1;
  // The bound lies a thousandth above the printed 0.2, so a slenderness of 0.2005 still counts as
  // being on the plateau.
  if (lambda_c < 0.201) {
    if (print) Write_List_Text(list, "%sAbminderungsfaktor χ╬\\c╬r = 1  für λ╬\\c╬r ≤ 0.2\n"_cp, prefix);
    return 1.0;
  }
  const Stiffener_Strip& strip = column.strip;
  const bool stiffened = column.profile != nullptr;
  double alpha_base = 0.21;
  const char* curve = "a";
  double alpha_e = alpha_base;
  double i = 0.0;
  if (stiffened) {
    const bool closed = Has_Two_Webs(*column.profile);
    alpha_base = closed ? 0.34 : 0.49;
    curve = closed ? "b" : "c";
    i = strip.A_sl >= ABSENT ? std::sqrt(strip.I_sl / strip.A_sl) : 0.0;
    // With I_sl = 2e7 and A_sl = 5000, i is 63.2 mm; e = 40 mm then raises 0.49 to about 0.547. If
    // i is 0 the surcharge is left out, as it divides by i.
    alpha_e = i > 0.0 ? alpha_base + 0.09 * strip.e / i : alpha_base;
  }
  const double phi = 0.5 * (1.0 + alpha_e * (lambda_c - 0.2) + lambda_c * lambda_c);
  // For a nonnegative alpha_e, phi is at least (1 + lambda_c²) / 2 and so at least lambda_c, which
  // keeps the root real. lambda_c = 1 with alpha_e = 0.21 gives phi = 1.084 and chi_c = 0.666.
  const double chi_c = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda_c * lambda_c)));
  if (!print) return chi_c;

  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "%sAbminderungsfaktor χ╬\\c╬r"_cp, prefix);
  if (depth == 1) {
    Write_List_Text(list, " = %.3lf ≤ 1  für λ╬\\c╬r > 0.2\n"_cp, chi_c);
    return chi_c;
  }
  Write_List_Text(list, " = 1/(Ñ+(Ñ²-λ╬\\c╬r²)╬/1/2╬r)"_cp);
  Write_List_Text(list, " = %.3lf ≤ 1  für λ╬\\c╬r > 0.2\n"_cp, chi_c);
  Write_List_Text(list, "  mit Ñ = 0.5%s(1+α%s(λ╬\\c╬r-0.2)+λ╬\\c╬r²) = %.3lf"_cp, dot, dot, phi);
  if (stiffened) {
    Write_List_Text(list, ",  α = α'+0.09/(i/e) = %.3lf,  α' = %.2lf für Knicklinie '%s',\n"_cp, alpha_e, alpha_base,
                    curve);
    Write_List_Text(list, "%s  e = %.1lf mm,  i = (I╬\\sl╬r/A╬\\sl╬r)╬/1/2╬r = %.1lf mm"_cp, prefix, strip.e, i);
    Write_List_Text(list, ",  I╬\\sl╬r = %.1lf cm╬/4╬r, A╬\\sl╬r = %.1lf cm²\n"_cp, strip.I_sl * MM4_TO_CM4,
                    strip.A_sl * MM2_TO_CM2);
  } else {
    Write_List_Text(list, ",  α = %.2lf für Knicklinie '%s'\n"_cp, alpha_base, curve);
  }
  return chi_c;
}

void Write_Column_Interpolation_Xi(std::FILE* list, int depth, double q, double xi) {
  Write_List_Text(list, "  mit  ξ"_cp);
  if (depth == 1) {
    Write_List_Text(list, " = %.3lf", xi);
    return;
  }
  const double xi_raw = q - 1.0;
  // Exactly 1 and exactly 2 belong to the ordinary line below, where xi equals the computed value.
  if (q < 1.0 || q > 2.0) {
    const Relation_Line r = q < 1.0 ? Format_Relation(xi_raw, List_Relation::less, 0.0, 3, 0)
                                    : Format_Relation(xi_raw, List_Relation::greater, 1.0, 3, 0);
    // The limit is printed twice, once as the bound that was passed and once as the value xi is
    // held to.
    Write_List_Text(list, " = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = %s %s %s  →  ξ = %s"_cp, r.value.c_str(), r.sign,
                    r.limit.c_str(), r.limit.c_str());
    return;
  }
  Write_List_Text(list, " = σ╬\\cr,p╬r/σ╬\\cr,c╬r-1 = %.3lf"_cp, xi_raw);
  Write_List_Text(list, ",  0 ≤ ξ ≤ 1"_cp);
}

double Calc_Final_Rho_C(const Column_Input& in, const Plate_Stiffener& stiffener, std::FILE* list, int depth,
                        Column_Reduction* formed) {
  const Plate_Record* plate = in.plate.plate;
  // With no effective part, A_sl_eff holds only W t + A_s. A lambda_c must therefore be given in
  // the input, since the column's own slenderness would be formed from that smaller area.
  return Calc_Final_Rho_C(in, Get_Stiffener_Column(stiffener, plate->b, 0.0, plate->t), list, depth, formed);
}

// formed is cleared first and filled in stages, so after an early return it holds only what was
// reached. The called steps print their own lines, so their order here is also the order of the
// list.
double Calc_Final_Rho_C(const Column_Input& in, const Stiffener_Column& column, std::FILE* list, int depth,
                        Column_Reduction* formed) {
  Column_Reduction done;
  if (formed) *formed = done;
  const double rho = in.rho;
  if (rho <= ABSENT) return rho;
  const Plate_Record* plate = in.plate.plate;
  const char* label = in.label ? in.label : "";
  double lambda_c = in.lambda_c;
  const double sigma_cr_p = in.sigma_cr_p;
  const char* prefix = List_Line_Prefix;
  const bool print = list && depth >= 1;
  done.sigma_cr_c = Calc_Column_Critical_Stress(in, column, list, depth);
  if (formed) *formed = done;
  const double sigma_cr_c = done.sigma_cr_c;
  // Also catches the 0 of a column without length or area, and keeps the divisor of q well above
  // zero.
  if (sigma_cr_c <= 1.001) {
    if (print && depth >= 2) Write_List_Text(list, "%skeine weitere Abminderung\n", prefix);
    return rho;
  }
  // The exact comparison works because the marker is passed on unchanged. Any other negative
  // slenderness fails the next test and gives 0.
  if (lambda_c == LAMBDA_C_OF_COLUMN)
    lambda_c = Calc_Column_Slenderness(column, list, depth, plate->material.f_y, sigma_cr_c, 1);
  if (lambda_c <= ABSENT) {
    if (print)
      Write_List_Text(list, "%sλ╬\\%s╬r ≤ 0: Abminderungsfaktor ρ╬\\%s╬r = 0 %s\n"_cp, prefix, label, label,
                      Get_Red_Alarm_Marker());
    return 0.0;
  }
  done.chi_c = Calc_Column_Reduction_Chi_C(plate, column, list, lambda_c, depth);
  const double chi_c = done.chi_c;
  const double q = sigma_cr_p / sigma_cr_c;
  // Stands for q below 1, where xi stays 0 and the column governs alone.
  double rho_c = chi_c;
  if (q > 2.0) {
    done.xi = 1.0;
    rho_c = rho;
  } else if (q >= 1.0) {
    done.xi = q - 1.0;
    // The blend meets chi_c at q = 1 and rho at q = 2, so there is no jump at either end. For q =
    // 1.5, rho = 0.8 and chi_c = 0.5, xi is 0.5, the weight 0.5 * 1.5 = 0.75 and rho_c = 0.725.
    rho_c = chi_c + done.xi * (2.0 - done.xi) * (rho - chi_c);
  }
  if (formed) *formed = done;
  if (!print) return rho_c;

  const char* dot = List_Multiply_Sign;
  Write_List_Text(list, "%sendgültiger Abminderungsfaktor ρ╬\\%s╬r = (ρ╬\\%s╬r-χ╬\\c╬r)%sξ%s(2-ξ) + χ╬\\c╬r = %.3lf"_cp,
                  prefix, label, label, dot, dot, rho_c);
  Write_Column_Interpolation_Xi(list, depth, q, done.xi);
  Write_List_Text(list, "\n");
  return rho_c;
}

Stiffener_Column Get_Strut_Column(const Plate_Stiffener& stiffener, const Stiffener_Strip& strip, double beta_A) {
  Stiffener_Column column;
  if (!Is_Stiffener_Given(stiffener.section)) return column;
  column.profile = stiffener.section;
  column.strip = strip;
  // Scaled so that Calc_Column_Slenderness, dividing by A_sl, gets back the beta_A passed in.
  column.A_sl_eff = beta_A * strip.A_sl;
  return column;
}

// Runs Calc_Final_Rho_C once for each column and returns the smaller factor. lumped.column has to
// be set, as it is dereferenced for the second case.
double Calc_Lumped_Plate_Rho_C(const Column_Input& in, const Stiffener_Column& own, int own_number,
                               const Lumped_Column& lumped, std::FILE* list, int depth) {
  const char* prefix = List_Line_Prefix;
  const bool print = list && depth >= 1;
  const bool details = list && depth >= 2;
  struct Case {
    const Stiffener_Column* column;
    double sigma_sl;
    int number;  // the stiffener's; 0 the lumped one
    Column_Reduction formed;
    double rho_c;
  } cases[2] = {{&own, in.sigma_sl, own_number, {}, 0.0}, {lumped.column, lumped.sigma_sl, 0, {}, 0.0}};
  // "Knickstab Steife 1", "Knickstab beide Steifen gemeinsam".
  const auto write_name = [&](const Case& c) {
    if (c.number > 0)
      Write_List_Text(list, "Knickstab Steife %d", c.number);
    else
      Write_List_Text(list, "Knickstab %s", lumped.name.c_str());
  };
  for (Case& c : cases) {
    if (details) {
      Write_List_Text(list, "%s", prefix);
      write_name(c);
      Write_List_Text(list, ":\n");
      Indent_List();
    }
    // Each column works on its own copy, so the stress and label set here reach neither the other
    // case nor the caller.
    Column_Input column_in = in;
    column_in.sigma_sl = c.sigma_sl;
    column_in.label = "";
    // Below depth 2 the list is withheld, so the short form shows only the summary lines that
    // follow.
    c.rho_c = Calc_Final_Rho_C(column_in, *c.column, details ? list : nullptr, depth, &c.formed);
    if (details) Indent_List_Back();
  }
  // The strict comparison lets the stiffener's own column govern when both factors are equal.
  const Case& governing = cases[1].rho_c < cases[0].rho_c ? cases[1] : cases[0];
  if (print) {
    for (const Case& c : cases) {
      Write_List_Text(list, "%s", prefix);
      write_name(c);
      // A column whose calculation stopped early shows zeros for the values not formed: without
      // column-like buckling chi_c and xi read 0.000 while rho_c equals rho.
      Write_List_Text(list, ":  σ╬\\cr,c╬r = %.1lf N/mm²,  χ╬\\c╬r = %.3lf,  ξ = %.3lf,  ρ╬\\c╬r = %.3lf"_cp,
                      c.formed.sigma_cr_c, c.formed.chi_c, c.formed.xi, c.rho_c);
      if (c.rho_c <= ABSENT) Write_List_Text(list, " %s", Get_Red_Alarm_Marker());
      Write_List_Text(list, "\n");
    }
    Write_List_Text(list, "%smaßgebend: min ρ╬\\c╬r = %.3lf ("_cp, prefix, governing.rho_c);
    write_name(governing);
    Write_List_Text(list, ")\n");
  }
  return governing.rho_c;
}
