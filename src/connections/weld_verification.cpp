#include "connections/weld_verification.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "connections/connection_verdict.h"
#include "materials/material_record.h"
#include "materials/nad_set.h"
#include "materials/steel_grades.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"

namespace {

constexpr double PER_METRE = 1000.0;        // N/mm to N/m
constexpr double KN_PER_M = 0.001;          // N/m to kN/m
constexpr double ZERO = 0.001;              // a force, stress or length up to it counts as zero
constexpr double ZERO_NORMAL_FORCE = 0.01;  // N
constexpr double LISTED_FORCE = 10.0;       // N/m: smaller forces per length are not listed
constexpr double CONDITION_2_FACTOR = 0.9;  // EN 1993-1-8 (4.1)

const char* const S = Weld_Direction_Subscripts.perpendicular;
const char* const P = Weld_Direction_Subscripts.parallel;

const Check_Lines CONDITION_1 = {
    "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n"_cp,
    "%sf╬\\1w,d╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sσ╬\\1,w,Ed╬r = %s N/mm²  %s  f╬\\1w,d╬r = %s N/mm²  →  U╬\\w,1╬r %s  %s  1"_cp,
    1.0,
    2,
    2,
    true,  // a weld that carries a stress with a strength of 0 is not verified: the run fails
};
const Check_Lines CONDITION_2 = {
    "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n"_cp,
    "%sf╬\\2w,d╬r = 0  →  Nachweis wird nicht geführt %s\n"_cp,
    "%sσ╬\\2,w,Ed╬r = %s N/mm²  %s  f╬\\2w,d╬r = %s N/mm²  →  U╬\\w,2╬r %s  %s  1"_cp,
    1.0,
    2,
    2,
    true,  // a weld that carries a stress with a strength of 0 is not verified: the run fails
};

// Terms of one list line, written after its head with ", " between them;
// the third of three on a new line when asked.
class Term_Line {
 public:
  // A term formatted as every list text is (Formatted_List_Text): a
  // force that reads 0 carries no sign.
  void Add(std::string term) { terms_[count_++] = std::move(term); }
  bool Empty() const { return count_ == 0; }
  void Write(std::FILE* list, const char* head, bool break_before_third) const {
    Write_List_Text(list, "%s%s", List_Line_Prefix, head);
    for (int i = 0; i < count_; ++i) {
      if (i == 2 && count_ == 3 && break_before_third)
        Write_List_Text(list, ",\n%s", List_Line_Prefix);
      else if (i > 0)
        Write_List_Text(list, ", ");
      Write_List_Text(list, "%s", terms_[i].c_str());
    }
    Write_List_Text(list, "\n");
  }

 private:
  std::string terms_[3];
  int count_ = 0;
};

// The weaker joined part: the lower f_u in force (a tie takes plate 1).
const Plate_Record& Weaker_Plate(const Plate_Record& plate_1, const Plate_Record& plate_2) {
  return plate_2.material.f_u < plate_1.material.f_u ? plate_2 : plate_1;
}

// One component of the derived forces on the throat plane:
// "F_Ed(<stress>_s) = F_N,Ed·<normal>(α) <sign> F_Vs,Ed·<shear>(α) = value",
// the shear term only with a shear force; "= 0" for no value.
struct Derived_Component {
  const char* stress;  // "σ" or "τ" in list text
  const char* normal;  // the angle function of the normal force's term
  const char* sign;    // between the two terms
  const char* shear;   // the angle function of the shear force's term
};

void Write_Derived_Component(std::FILE* list, const Derived_Component& c, bool with_shear, double value) {
  if (std::fabs(value) < ZERO) {
    Write_List_Text(list, "%sF╬\\Ed╬r(%s╬\\%s╬r) = 0\n"_cp, List_Line_Prefix, c.stress, S);
    return;
  }
  Write_List_Text(list, "%sF╬\\Ed╬r(%s╬\\%s╬r) = F╬\\N,Ed╬r%s%s(α)"_cp, List_Line_Prefix, c.stress, S,
                  Multiplication_Dot, c.normal);
  if (with_shear) Write_List_Text(list, " %s F╬\\V%s,Ed╬r%s%s(α)"_cp, c.sign, S, Multiplication_Dot, c.shear);
  Write_List_Text(list, " = %.2lf kN/m\n", value * KN_PER_M);
}

// The depth-2 lines of the forces derived in load mode 0.
void Write_Derived_Forces(const Weld_Joint& j, double F_N, double F_V, double theta_degrees, std::FILE* list) {
  Write_List_Text(list, "%sBemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"_cp, List_Line_Prefix);
  if (std::fabs(F_N) > ZERO)
    Write_List_Text(list, "%sF╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, List_Line_Prefix, F_N);
  if (std::fabs(F_V) > ZERO)
    Write_List_Text(list, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp, List_Line_Prefix, S, S, F_V);
  Write_List_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = %.2lf°):\n"_cp,
                  List_Line_Prefix, theta_degrees);
  const bool with_shear = std::fabs(F_V) > ZERO;
  Write_Derived_Component(list, {"σ"_cp, "sin", "+", "cos"}, with_shear, j.F_sigma_perp);
  Write_Derived_Component(list, {"τ"_cp, "cos", "-", "sin"}, with_shear, j.F_tau_perp);
  Write_List_Text(list, "%sF╬\\Ed╬r(τ╬\\%s╬r) = 0\n"_cp, List_Line_Prefix, P);
}

// The short line of the forces per unit length (depth 1).
void Write_Force_Line(const Weld_Joint& j, std::FILE* list) {
  Term_Line line;
  if (std::fabs(j.F_sigma_perp) > ZERO)
    line.Add(Formatted_List_Text("F╬\\Ed╬r(σ╬\\%s╬r) = %.2lf kN/m"_cp, S, j.F_sigma_perp * KN_PER_M));
  if (std::fabs(j.F_tau_perp) > ZERO)
    line.Add(Formatted_List_Text("F╬\\Ed╬r(τ╬\\%s╬r) = %.2lf kN/m"_cp, S, j.F_tau_perp * KN_PER_M));
  if (std::fabs(j.F_tau_parallel) > ZERO)
    line.Add(Formatted_List_Text("F╬\\Ed╬r(τ╬\\%s╬r) = %.2lf kN/m"_cp, P, j.F_tau_parallel * KN_PER_M));
  if (!line.Empty()) line.Write(list, "Kräfte auf der wirksamen Nahtfläche: "_cp, false);
}

// Load mode 1, depth 2: the given forces per unit length.
void Write_Given_Forces(const Weld_Joint& j, std::FILE* list) {
  Term_Line line;
  const auto term = [](const char* symbol, const char* subscript, double force) {
    return Formatted_List_Text("F╬\\Ed╬r(%s╬\\%s╬r) = F╬\\Ed╬r(%s╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, symbol, subscript,
                               symbol, subscript, std::fabs(force) * KN_PER_M);
  };
  if (std::fabs(j.F_sigma_perp) > LISTED_FORCE) line.Add(term("σ"_cp, S, j.F_sigma_perp));
  if (std::fabs(j.F_tau_perp) > LISTED_FORCE) line.Add(term("τ"_cp, S, j.F_tau_perp));
  if (std::fabs(j.F_tau_parallel) > LISTED_FORCE) line.Add(term("τ"_cp, P, j.F_tau_parallel));
  if (!line.Empty()) line.Write(list, "bezogene Nahtkräfte: "_cp, true);
}

void Write_Stresses(const Weld_Joint& j, std::FILE* list, int depth) {
  if (depth == 1) {
    Term_Line line;
    if (j.sigma_perp > ZERO) line.Add(Formatted_List_Text("σ╬\\%s╬r = %.2lf N/mm²"_cp, S, j.sigma_perp));
    if (j.tau_perp > ZERO) line.Add(Formatted_List_Text("τ╬\\%s╬r = %.2lf N/mm²"_cp, S, j.tau_perp));
    if (j.tau_parallel > ZERO) line.Add(Formatted_List_Text("τ╬\\%s╬r = %.2lf N/mm²"_cp, P, j.tau_parallel));
    if (!line.Empty()) line.Write(list, "Spannungen auf der wirksamen Nahtfläche:  "_cp, false);
    return;
  }
  Write_List_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n%s"_cp,
                  List_Line_Prefix, List_Line_Prefix);
  if (j.sigma_perp > ZERO)
    Write_List_Text(list, "σ╬\\%s╬r = F╬\\Ed╬r(σ╬\\%s╬r)/a = %.2lf N/mm²,"_cp, S, S, j.sigma_perp);
  else
    Write_List_Text(list, "σ╬\\%s╬r = 0,"_cp, S);
  if (j.tau_perp > ZERO)
    Write_List_Text(list, " τ╬\\%s╬r = F╬\\Ed╬r(τ╬\\%s╬r)/a = %.2lf N/mm²,"_cp, S, S, j.tau_perp);
  else
    Write_List_Text(list, " τ╬\\%s╬r = 0,"_cp, S);
  if (j.tau_parallel > ZERO)
    Write_List_Text(list, " τ╬\\%s╬r = F╬\\Ed╬r(τ╬\\%s╬r)/a = %.2lf N/mm²\n"_cp, P, P, j.tau_parallel);
  else
    Write_List_Text(list, " τ╬\\%s╬r = 0\n"_cp, P);
}

// The red line of forces or stresses that cannot be determined, at depth 2
// after the heading of what is missing.
void Write_Not_Determinable(std::FILE* list, int depth, const char* heading, const char* line) {
  if (!list) return;
  if (depth >= 2) Write_List_Text(list, "%s%s\n", List_Line_Prefix, heading);
  Write_List_Text(list, "%s%s %s\n", List_Line_Prefix, line, Get_Red_Alarm_Marker());
}

// Stresses zero and the joint failed after a failure of the forces or the
// throat: U is the failure value of every check, never a number that could
// be read as a computed utilisation.
int Fail_Stresses(Weld_Joint& j) {
  j.sigma_perp = j.tau_perp = j.tau_parallel = j.sigma_1_w_Ed = 0.0;
  j.U = UTILISATION_FAILED;
  return 1;
}

// Condition 1; adds to error on a failure.
void Verify_Condition_1(Weld_Joint& j, double f_u, double beta_w, std::FILE* list, int depth, int& error) {
  j.sigma_1_w_Ed = std::sqrt(j.sigma_perp * j.sigma_perp + 3.0 * (j.tau_perp * j.tau_perp + j.tau_parallel * j.tau_parallel));
  if (list && depth >= 2) Write_List_Text(list, "%sBedingung 1:\n", List_Line_Prefix);
  if (list && depth >= 1)
    Write_List_Text(list, "%sσ╬\\1,w,Ed╬r = (σ╬\\%s╬r² + 3%s(τ╬\\%s╬r² + τ╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n"_cp,
                    List_Line_Prefix, S, Multiplication_Dot, S, P, j.sigma_1_w_Ed);
  const double* gamma = j.factors ? &j.factors->gamma_M2 : nullptr;
  int status = RESISTANCE_NO_DIVISOR;
  if (Usable_Divisor(list, &beta_w, "β╬\\w╬r"_cp) && Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) {
    j.f1w_d = f_u / (beta_w * *gamma);
    status = j.f1w_d < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
    if (list && depth >= 1) {
      Write_List_Text(list, "%sTragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u%s╬r / (β╬\\w╬r%sγ╬\\M2╬r) = %.2lf N/mm²"_cp,
                      List_Line_Prefix, "", Multiplication_Dot, j.f1w_d);
      if (depth >= 2) Write_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  β╬\\w╬r = %.2lf"_cp, f_u, beta_w);
      Write_List_Text(list, "\n");
    }
  }
  Write_Check_Verdict(list, CONDITION_1, status, j.sigma_1_w_Ed, j.f1w_d, j.U, error, 1);
}

// Condition 2, made only for a normal stress on the throat.
void Verify_Condition_2(Weld_Joint& j, double f_u, std::FILE* list, int depth, int& error) {
  if (!(j.sigma_perp > ZERO)) return;
  j.sigma_2_w_Ed = j.sigma_perp;
  if (list && depth >= 2) Write_List_Text(list, "%sBedingung 2:\n", List_Line_Prefix);
  if (list && depth >= 1)
    Write_List_Text(list, "%sσ╬\\2,w,Ed╬r = |σ╬\\%s╬r| = %.2lf N/mm²\n"_cp, List_Line_Prefix, S, j.sigma_2_w_Ed);
  const double* gamma = j.factors ? &j.factors->gamma_M2 : nullptr;
  int status = RESISTANCE_NO_DIVISOR;
  if (Usable_Divisor(list, gamma, "γ╬\\M2╬r"_cp)) {
    j.f2w_d = CONDITION_2_FACTOR * f_u / *gamma;
    status = j.f2w_d < -ZERO_RESISTANCE ? RESISTANCE_NEGATIVE : RESISTANCE_VALID;
    if (list && depth >= 1) {
      Write_List_Text(list, "%sTragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9%sf╬\\u╬r / γ╬\\M2╬r = %.2lf N/mm²"_cp,
                      List_Line_Prefix, Multiplication_Dot, j.f2w_d);
      if (depth >= 2) Write_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
      Write_List_Text(list, "\n");
    }
  }
  Write_Check_Verdict(list, CONDITION_2, status, j.sigma_2_w_Ed, j.f2w_d, j.U, error, 1);
}

}  // namespace

int Calc_Weld_Throat_Forces(Weld_Joint* joint, std::FILE* list, int depth) {
  if (!joint) return 1;
  Weld_Joint& j = *joint;
  if (j.l_eff < ZERO) {
    Write_Not_Determinable(list, depth, "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:"_cp,
                           "wirksame Nahtlänge = 0  →  Kräfte nicht ermittelbar"_cp);
    j.F_sigma_perp = j.F_tau_perp = j.F_tau_parallel = 0.0;
    return 1;
  }
  const double theta_degrees = j.weld.angle / 2.0;
  const double theta = theta_degrees * std::numbers::pi / 180.0;
  const bool pair_force = j.load_mode == WELD_LOAD_ON_LENGTH;
  if (list && pair_force) {
    Write_List_Text(list, "%szweiseitige Naht, nur eine Seite wird betrachtet %s\n", List_Line_Prefix,
                    Get_Purple_Alarm_Marker());
    if (depth >= 2 && std::fabs(j.N) > ZERO_NORMAL_FORCE)
      Write_List_Text(list, "%sje Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN\n"_cp, List_Line_Prefix, j.N / 2.0 * 0.001);
  }
  // One side of the two-sided weld: half the normal force, the whole shear.
  // Both keep their signs: on the throat plane at 45° the two forces add up
  // in sigma_perp on one weld of the pair and in tau_perp on the other, and
  // condition 1 weighs tau_perp three times.  With magnitudes every weld
  // would come out as the one where they add in sigma_perp, the more
  // favourable one; the caller verifies the pair with +V and -V.
  // A weld given its own forces (load mode 2) takes N whole.
  const double F_N = j.N / (pair_force ? 2.0 : 1.0) / j.l_eff;  // N/mm
  const double F_V = j.V_perp / j.l_eff;
  j.F_sigma_perp = (F_N * std::sin(theta) + F_V * std::cos(theta)) * PER_METRE;
  j.F_tau_perp = (F_N * std::cos(theta) - F_V * std::sin(theta)) * PER_METRE;
  j.F_tau_parallel = 0.0;
  if (list && depth >= 2) Write_Derived_Forces(j, F_N, F_V, theta_degrees, list);
  if (list && depth == 1) Write_Force_Line(j, list);
  return 0;
}

int Check_Weld_Stresses(Weld_Joint* joint, std::FILE* list, int depth) {
  if (!joint) return 1;
  Weld_Joint& j = *joint;
  const Plate_Record& weaker = Weaker_Plate(j.plate_1, j.plate_2);
  const double f_u = Weld_Part_Tensile_Strength(weaker.material, weaker.t);
  const double beta_w = weaker.material.beta_w;

  if (j.load_mode != WELD_LOAD_PER_LENGTH && Calc_Weld_Throat_Forces(&j, list, depth)) return Fail_Stresses(j);
  const double a = j.weld.a;
  const bool loaded = std::fabs(j.F_sigma_perp) > ZERO || std::fabs(j.F_tau_perp) > ZERO ||
                      std::fabs(j.F_tau_parallel) > ZERO;
  if (a < ZERO && loaded) {
    Write_Not_Determinable(list, depth,
                           "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:"_cp,
                           "wirksame Nahtdicke = 0  →  Spannungen nicht ermittelbar"_cp);
    return Fail_Stresses(j);
  }
  if (list && depth >= 2 && j.load_mode == WELD_LOAD_PER_LENGTH) Write_Given_Forces(j, list);
  // Magnitudes: the signs of the forces do not enter the two conditions.
  const double per_throat = a < ZERO ? 0.0 : KN_PER_M / a;
  j.sigma_perp = std::fabs(j.F_sigma_perp) * per_throat;
  j.tau_perp = std::fabs(j.F_tau_perp) * per_throat;
  j.tau_parallel = std::fabs(j.F_tau_parallel) * per_throat;
  if (list && depth >= 1) Write_Stresses(j, list, depth);

  int error = 0;
  Verify_Condition_1(j, f_u, beta_w, list, depth, error);
  Verify_Condition_2(j, f_u, list, depth, error);
  return error ? 1 : 0;
}

double Weld_Part_Tensile_Strength(const Material_Record& material, double t) {
  return Get_NAD_DE_Switch() && t > BAND_LIMIT_40 ? material.band[BAND_TO_40].f_u : material.f_u;
}

void Write_Weld_Strength_Part(std::FILE* list, const Named_Weld_Part& part_1, const Named_Weld_Part& part_2) {
  if (!list) return;
  Plate_Record parts[2];
  const Named_Weld_Part* named[2] = {&part_1, &part_2};
  for (int i = 0; i < 2; ++i) {
    Copy_Plate(&named[i]->plate, &parts[i]);
    Update_Material_Strengths(&parts[i].material, parts[i].t, nullptr, 0, nullptr);
  }
  const int weaker = &Weaker_Plate(parts[0], parts[1]) == &parts[0] ? 0 : 1;
  const Plate_Record& part = parts[weaker];
  const double f_u = Weld_Part_Tensile_Strength(part.material, part.t);
  const bool first_band = f_u == part.material.f_u && part.t < BAND_LIMIT_40;
  if (first_band) return;
  Write_List_Text(list, "%sf╬\\u╬r = %g N/mm² für die Nähte (%s"_cp, List_Line_Prefix, f_u, named[weaker]->name);
  // The part's thickness lies in a band above 40 mm: written with the digits
  // of its band line, so that it reads in that band (100.001 mm, not 100.0
  // mm, in 100 < t ≤ 150 mm).
  if (f_u != part.material.f_u)
    Write_List_Text(list, ", NA-DE: Wert für t ≤ 40 mm)\n"_cp);
  else
    Write_List_Text(list, ", t = %.*lf mm)\n", Strength_Band_Thickness_Decimals(&part.material, part.t), part.t);
}

int Verify_Weld_Joint(Weld_Joint* joint, std::FILE* list, int depth) {
  if (!joint) return 1;
  joint->sigma_1_w_Ed = joint->sigma_2_w_Ed = joint->f1w_d = joint->f2w_d = joint->U = 0.0;
  if (Check_Weld_Joint_Input(joint, list, depth >= 2)) {
    joint->U = UTILISATION_FAILED;
    return 1;
  }
  const bool detailed = list && depth >= 2;
  if (detailed) Write_List_Text(list, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, List_Line_Prefix);
  int failed = 0;
  {
    const Indent_Step content(detailed);
    failed = Check_Weld_Stresses(joint, list, depth);
  }
  if (failed) joint->U = UTILISATION_FAILED;
  return failed;
}
