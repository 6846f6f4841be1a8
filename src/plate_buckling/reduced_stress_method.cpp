// Reduced stress method of EN 1993-1-5 section 10, first half: what the
// method refuses, which stresses act, the section values of the stiffened
// girder, shear lag, the torsion of a box, the stresses at the edges and
// corners of the section, the early ends and the cross-section class.  The
// panels are verified by Verify_Reduced_Stress_Panels.
#include "plate_buckling/reduced_stress_method.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cross_sections/web_geometry.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/failed_check.h"
#include "plate_buckling/girder_gross_section.h"
#include "shell/program_values.h"

using namespace buckling;

namespace {

// A force line of the list longer than this is cut to one character less
// (with " ..." after it).
constexpr std::size_t FORCE_LINE_WIDTH = 99;

bool Acts(double value) { return std::fabs(value) > ABSENT; }

bool Is_Accepted_Kind(int kind) {
  return Is_Profile_Family(FAMILY_I_LIKE, kind) || Is_Profile_Family(FAMILY_T_LIKE, kind) ||
         Is_Profile_Family(FAMILY_CHANNELS, kind) || kind == PROFILE_FLAT_BAR || kind == PROFILE_RHS ||
         kind == PROFILE_BOX || kind == PROFILE_Z;
}

int Refuse(std::FILE* list, const char* text) {
  Write_Red_Alarm_Line(list, text);
  return 1;
}

// The acting forces in the standard's axes on one line (depth 2 and more),
// each number as every list text writes it: a force that reads 0 after the
// axes' sign change carries no sign ("0.0 kNm", never "-0.0 kNm").
void Write_Force_Line(std::FILE* list, const Reduced_Stress_State& st) {
  Write_List_Text(list, "%s╬_Schnittgrößen ╬S(EC3-KoS)╬r\n%s"_cp, List_Line_Prefix, List_Line_Prefix);
  struct Item {
    const char* name;
    double value;
    double factor;
    const char* unit;
  } items[] = {
      {"N╬\\Ed╬r"_cp, st.N, N_TO_KN, "kN"},        {"M╬\\y,Ed╬r"_cp, st.M, NMM_TO_KNM, "kNm"},
      {"V╬\\z,Ed╬r"_cp, st.V_z, N_TO_KN, "kN"},    {"M╬\\z,Ed╬r"_cp, st.M_z, NMM_TO_KNM, "kNm"},
      {"V╬\\y,Ed╬r"_cp, st.V_y, N_TO_KN, "kN"},    {"M╬\\x,Ed╬r"_cp, st.M_x, NMM_TO_KNM, "kNm"},
  };
  std::string line;
  for (const Item& item : items) {
    if (!Acts(item.value)) continue;
    line += Formatted_List_Text("%s%s = %.1lf %s", line.empty() ? "" : ", ", item.name, item.value * item.factor,
                                item.unit);
  }
  if (line.size() > FORCE_LINE_WIDTH) {
    line.resize(FORCE_LINE_WIDTH - 1);
    line += " ...";
  }
  Write_List_Text(list, "%s\n", line.c_str());
}

// Stresses of S from the forces (force mode) or the given stresses.
void Calc_Section_Stresses(const Buckling_Panel_Model* model, Reduced_Stress_State& st) {
  const Cross_Section& S = st.S;
  const bool tool = model->coefficient_source == COEFFICIENTS_BY_EIGENVALUES;
  if (model->stress_combination) {
    st.sigma_o = model->sigma_o;
    st.sigma_u = model->sigma_u;
    if (std::fabs(st.sigma_o) < ABSENT && std::fabs(st.sigma_u) < ABSENT) st.sigma_o = st.sigma_u = 0.0;
    st.tau = std::fabs(model->tau) < ABSENT ? 0.0 : (tool ? model->tau : std::fabs(model->tau));
    st.sigma_z = model->sigma_z;
    st.load_present = std::fabs(model->sigma_z) >= ABSENT;
    return;
  }
  if (st.sigma_present && S.A > ABSENT && S.I_y > ABSENT) {
    const double sigma_N = st.N / S.A;
    const double kappa = st.M / S.I_y;
    st.sigma_o = sigma_N - kappa * S.z_s;
    st.sigma_u = sigma_N + kappa * (S.h - S.z_s);
    if (st.box_biaxial) {
      // The corners at the webs' outer faces, each flange's b_f/2 either
      // side of the box's vertical mid-plane; y_s is measured from the
      // edge of the widest flange with its overhangs, W/2 off that plane.
      const double k = S.I_z > ABSENT ? st.M_z / S.I_z : 0.0;
      const double W = std::max(S.b_fo + 2.0 * S.b_uo, S.b_fu + 2.0 * S.b_uu);
      const double mid = S.y_s + W / 2.0;
      st.sigma_ol = st.sigma_o - k * (mid + S.b_fo / 2.0);
      st.sigma_or = st.sigma_o - k * (mid - S.b_fo / 2.0);
      st.sigma_ul = st.sigma_u - k * (mid + S.b_fu / 2.0);
      st.sigma_ur = st.sigma_u - k * (mid - S.b_fu / 2.0);
      if (!Acts(st.sigma_ol) && !Acts(st.sigma_or) && !Acts(st.sigma_ul) && !Acts(st.sigma_ur))
        st.sigma_ol = st.sigma_or = st.sigma_ul = st.sigma_ur = 0.0;
      st.sigma_o = st.sigma_u = 0.0;
    } else if (std::fabs(st.sigma_o) < ABSENT && std::fabs(st.sigma_u) < ABSENT) {
      st.sigma_o = st.sigma_u = 0.0;
    }
  }
  if (st.shear_present) {
    const double tau_z = st.A_vz > ABSENT ? st.V_z / st.A_vz : 0.0;
    if (st.box_biaxial) {
      const double tau_y = st.A_vy > ABSENT ? st.V_y / st.A_vy : 0.0;
      double tau_t = st.W_t > ABSENT ? st.M_x / st.W_t : 0.0;
      if (std::fabs(tau_t) <= 0.1) tau_t = 0.0;  // torsion too small to count
      st.tau_yo = tau_y + tau_t;
      st.tau_yu = tau_y - tau_t;
      st.tau_zl = tau_z + tau_t;
      st.tau_zr = tau_z - tau_t;
      double* box_tau[] = {&st.tau_yo, &st.tau_yu, &st.tau_zl, &st.tau_zr};
      const bool any = std::any_of(std::begin(box_tau), std::end(box_tau), [](double* t) { return Acts(*t); });
      for (double* t : box_tau) *t = !any ? 0.0 : (tool ? *t : std::fabs(*t));
      st.tau = 0.0;
    } else {
      st.tau = std::fabs(tau_z) < ABSENT ? 0.0 : (tool ? tau_z : std::fabs(tau_z));
    }
  }
  if (Acts(model->F_z_Ed) && model->s_s > ABSENT && S.t_w > ABSENT) st.sigma_z = model->F_z_Ed / (model->s_s * S.t_w);
}

double Largest_Shear_Stress(const Reduced_Stress_State& st) {
  return std::max({std::fabs(st.tau), std::fabs(st.tau_yo), std::fabs(st.tau_yu), std::fabs(st.tau_zl),
                   std::fabs(st.tau_zr)});
}

// The early end when no stress acts at all.  Tension alone is no such end:
// it does not buckle, but its panels are still verified against yield.
bool Nothing_To_Verify(const Buckling_Panel_Model* model, const Reduced_Stress_State& st, std::FILE* list) {
  const double longitudinal[] = {st.sigma_o, st.sigma_u, st.sigma_ol, st.sigma_or, st.sigma_ul, st.sigma_ur};
  for (double sigma : longitudinal)
    if (std::fabs(sigma) >= ABSENT) return false;
  if (Largest_Shear_Stress(st) >= ABSENT || std::fabs(st.sigma_z) >= ABSENT) return false;
  if (list) {
    if (st.box_biaxial)
      Write_List_Text(list,
                      "%sExtremale Spannungen σ╬\\ol╬r = %.1lf N/mm² ≤ 0, σ╬\\ul╬r = %.1lf N/mm² ≤ 0, σ╬\\or╬r = %.1lf N/mm² ≤ 0, σ╬\\ur╬r = %.1lf N/mm² ≤ 0\n%s"_cp,
                      List_Line_Prefix, st.sigma_ol, st.sigma_ul, st.sigma_or, st.sigma_ur, List_Line_Prefix);
    else if (model->girder.kind == PROFILE_FLAT_BAR)
      Write_List_Text(list, "%sSpannungen σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0"_cp, List_Line_Prefix,
                      st.sigma_o, st.sigma_u);
    else
      Write_List_Text(list,
                      "%sExtremale Spannungen in den Gurtblechen σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0"_cp,
                      List_Line_Prefix, st.sigma_o, st.sigma_u);
    Write_List_Text(list, "  →  Nachweis nicht erforderlich %s\n"_cp, Get_Purple_Alarm_Marker());
  }
  return true;
}

void Write_Stress_Line(std::FILE* list, int depth, const Reduced_Stress_State& st) {
  if (depth == 1)
    Write_List_Text(list, "%sExtremale Querschnittsspannungen: ", List_Line_Prefix);
  else
    Write_List_Text(list, "%s╬_Extremale Querschnittsspannungen\n%s"_cp, List_Line_Prefix, List_Line_Prefix);
  const char* separator = "";
  bool corners = false;
  if (Acts(st.sigma_o) || Acts(st.sigma_u)) {
    Write_List_Text(list, "σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²"_cp, st.sigma_o, st.sigma_u);
    separator = ", ";
  } else if (Acts(st.sigma_ol) || Acts(st.sigma_or) || Acts(st.sigma_ul) || Acts(st.sigma_ur)) {
    Write_List_Text(list, "σ╬\\ol╬r = %.1lf N/mm², σ╬\\or╬r = %.1lf N/mm², σ╬\\ul╬r = %.1lf N/mm², σ╬\\ur╬r = %.1lf N/mm²"_cp,
                    st.sigma_ol, st.sigma_or, st.sigma_ul, st.sigma_ur);
    separator = ", ";
    corners = true;
  }
  if (st.tau > ABSENT) {
    Write_List_Text(list, "%sτ = %.1lf N/mm²"_cp, separator, st.tau);
    separator = ", ";
  } else if (Acts(st.tau_yo) || Acts(st.tau_yu) || Acts(st.tau_zl) || Acts(st.tau_zr)) {
    if (corners) {
      Write_List_Text(list, "\n%s", List_Line_Prefix);
      separator = "";
    }
    Write_List_Text(list, "%sτ╬\\yo╬r = %.1lf N/mm², τ╬\\yu╬r = %.1lf N/mm², τ╬\\zl╬r = %.1lf N/mm², τ╬\\zr╬r = %.1lf N/mm²"_cp,
                    separator, st.tau_yo, st.tau_yu, st.tau_zl, st.tau_zr);
    separator = ", ";
  }
  if (Acts(st.sigma_z)) Write_List_Text(list, "%sσ╬\\z╬r = %.1lf N/mm²"_cp, separator, st.sigma_z);
  Write_List_Text(list, "\n");
}

// A flange is compressed: the class decides whether the panels are verified.
bool Flange_Compressed(const Reduced_Stress_State& st) {
  const Cross_Section& S = st.S;
  const bool top = S.t_fo > ABSENT && S.b_fo > ABSENT;
  const bool bottom = S.t_fu > ABSENT && S.b_fu > ABSENT;
  if (st.box_biaxial)
    return (top && (st.sigma_ol > ABSENT || st.sigma_or > ABSENT)) ||
           (bottom && (st.sigma_ul > ABSENT || st.sigma_ur > ABSENT));
  if (S.kind == PROFILE_FLAT_BAR) return st.sigma_o > ABSENT || st.sigma_u > ABSENT;
  return (top && st.sigma_o > ABSENT) || (bottom && st.sigma_u > ABSENT);
}

// A girder of class 3 or lower with the option "class 4 only" and neither
// shear nor transverse stress: no panel is reduced for buckling (rho_x =
// 1), yet the longitudinal stresses of the gross section are held against
// the yield strength, (10.5) with rho_x = 1 and tau = sigma_z = 0: U =
// max |sigma_x,Ed|/(f_y/gamma_M1) over the fibres (the corners of a box
// under biaxial loading and the tips of its flanges' overhangs, the parts'
// outstands), as the method holds a panel that does not buckle.  The
// verdict stands on a computed U.  Returns 0, or 1 without a usable f_y or
// gamma_M1 or with a U beyond any utilisation.
int Verify_Unreduced_Gross_Section(Buckling_Panel_Model* model, const Reduced_Stress_State& st,
                                   const std::vector<Girder_Part_Stresses>& parts, std::FILE* list, int depth) {
  const char* P = List_Line_Prefix;
  // The fibre of the largest stress, named as the final result names the
  // check: the edges of the section, the corners of a box under biaxial
  // loading and the tips of its overhangs beyond them; of fibres equal
  // within 0.001 N/mm² the first (a doubly symmetric girder in bending: its
  // top edge, whichever way it is bent).
  struct Fibre {
    double sigma;
    std::string name;
  };
  std::vector<Fibre> fibres = {{st.sigma_o, "Rand o"},   {st.sigma_u, "Rand u"},   {st.sigma_ol, "Ecke ol"},
                               {st.sigma_or, "Ecke or"}, {st.sigma_ul, "Ecke ul"}, {st.sigma_ur, "Ecke ur"}};
  for (const Girder_Part_Stresses& part : parts)
    if (part.kind == PANEL_OUTSTAND) fibres.push_back({part.sigma_b, std::string(part.name) + ", Spitze"});
  std::size_t fibre = 0;
  for (std::size_t i = 1; i < fibres.size(); ++i)
    if (std::fabs(fibres[i].sigma) > std::fabs(fibres[fibre].sigma) + ABSENT) fibre = i;
  double sigma = 0.0;
  for (const Fibre& f : fibres) sigma = std::max(sigma, std::fabs(f.sigma));
  const double f_y = st.S.material.f_y;
  const double gamma_M1 = model->gamma_M1;
  if (f_y <= ABSENT || gamma_M1 <= ABSENT) {  // no resistance can be formed
    Write_Calculation_Error_Line(list, "");
    return 1;
  }
  const double sigma_Rd = f_y / gamma_M1;
  const double U = Round_Utilisation(sigma / sigma_Rd);
  model->U = U;
  const double sigma_fibre = fibres[fibre].sigma;
  Name_Failed_Check(model, "Spannungsnachweis Querschnitt, " + fibres[fibre].name,
                    Formatted_List_Text("σ╬\\x,Ed╬r = %.1lf N/mm² (%s)"_cp, sigma_fibre,
                                        sigma_fibre < 0.0 ? "Zug" : "Druck"),
                    U);
  if (list) {
    const Resistance_Verdict_Texts t = Format_Resistance_Verdict(sigma, sigma_Rd, U, 1, 1);
    Write_List_Text(list, "%s", P);
    if (depth >= 1) Write_List_Text(list, "ohne Abminderung für Plattenbeulen (ρ = 1): "_cp);
    Write_List_Text(list, "max|σ╬\\x,Ed╬r| = %s N/mm²  %s  σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M1╬r = %s N/mm²  →  U %s  %s  1  %s\n"_cp,
                    t.effect.c_str(), t.sign, t.resistance.c_str(), t.utilisation.c_str(), t.one_sign,
                    Get_Utilisation_Marker(U));
    Write_Failed_Point_Line(list, depth, model, U);
  }
  return Utilisation_Within_Range(U) ? 0 : 1;
}

}  // namespace

int Verify_Reduced_Stress_Method(Buckling_Panel_Model* model, std::FILE* list, int depth, int extra_info) {
  model->U_p = model->U_v = model->U_pvi = model->U_f = model->U_pfi = model->U_vfi = model->U = 0.0;
  model->preconditions_not_met = 0;
  Clear_Failed_Checks(model);
  std::FILE* print = depth >= 1 ? list : nullptr;

  // Which stresses act.
  Reduced_Stress_State st;
  st.box_biaxial = model->biaxial && model->girder.kind == PROFILE_BOX;
  st.N = model->N_Ed;
  st.M = model->M_Ed;
  st.V_z = model->V_Ed;
  if (model->biaxial) {
    st.M_z = model->M_z_Ed;
    st.V_y = model->V_y_Ed;
    st.M_x = model->M_x_Ed;
  }
  if (model->stress_combination) {
    st.sigma_present = Acts(model->sigma_o) || Acts(model->sigma_u);
    st.shear_present = Acts(model->tau);
    st.load_present = Acts(model->sigma_z);
  } else {
    st.sigma_present = Acts(st.N) || Acts(st.M) || Acts(st.M_z);
    st.shear_present = Acts(st.V_z) || Acts(st.V_y) || Acts(st.M_x);
    st.load_present = Acts(model->F_z_Ed);
  }
  if (!st.sigma_present && !st.shear_present && !st.load_present) return 0;
  if (!st.sigma_present) st.N = st.M = st.M_z = 0.0;
  if (!st.shear_present) st.V_z = st.V_y = st.M_x = 0.0;

  if (print) {
    Write_List_Text(list, "%s╬H╬_Methode der reduzierten Spannungen\n"_cp, List_Line_Prefix);
    Write_List_Text(list, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, List_Line_Prefix);
  }

  // Refusals.
  if (!Is_Accepted_Kind(model->girder.kind))
    return Refuse(list, "Die Methode der reduzierten Spannungen ist für diesen Profiltyp nicht zugelassen"_cp);
  if (model->biaxial && model->girder.kind != PROFILE_BOX)
    return Refuse(list,
                  "Die Methode der reduzierten Spannungen bei zweiachsiger Beanspruchung ist für diesen Profiltyp nicht möglich"_cp);
  // The effective flange widths of shear lag belong to bending about one
  // axis: with biaxial bending the option is refused, never dropped.
  if (st.box_biaxial && model->L_e > ABSENT) return Refuse(list, BIAXIAL_SHEAR_LAG_REFUSAL);
  if (Check_Buckling_Panel_Model(model, list, Program.batch_mode ? 0 : 1)) return 1;

  // Working section; the moments of an axial force at the unstiffened
  // centroid (about both axes under biaxial loading).
  Prepare_Working_Section(model, &st.S, &st.f_o, &st.f_u, nullptr);
  for (const Buckling_Stiffener_Group& group : model->groups) st.n_st += std::max(group.count, 0);
  if (model->forces_on_gross_section && st.n_st > 0 && Acts(st.N) && !model->stress_combination &&
      Shift_Moment_To_Stiffened_Section(model, &st.S, st.N, &st.M, st.box_biaxial ? &st.M_z : nullptr, list, depth))
    return 1;
  Set_Web_Width_Mode(0);

  // Shear lag (EN 1993-1-5 3.2, 3.3), then the section values.
  if (model->L_e > ABSENT && (st.S.b_fo > ABSENT || st.S.b_fu > ABSENT)) {
    if (Apply_Flange_Shear_Lag(model, &st.S, list, depth, 0)) return 1;
  } else if (print) {
    Write_List_Text(list, "%sSchubverzerrungen werden vernachlässigt.\n"_cp, List_Line_Prefix);
  }
  if (Print_Stiffened_Section_Values(model, &st.S, list, depth, extra_info)) {
    if (list)
      Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
    return 1;
  }
  // A channel's or a Z section's bottom leg where it stands (not at the
  // outer fibre), for its class, its outstand and the web's bottom edge.
  Take_Bottom_Leg_Alike(&st.S, st.f_o, &st.f_u);
  const Cross_Section& S = st.S;
  // The panels' shear stresses: V_z over the web panels, V_y over the
  // flange plates of the girder, rolled or welded.
  st.A_vz = Web_Panel_Shear_Area(model->girder);
  st.A_vy = Flange_Panel_Shear_Area(model->girder);

  // Torsion of a box under biaxial loading: Bredt's formula with the
  // centre-line cell.
  if (st.box_biaxial) {
    st.W_t = (S.h - (S.t_fo + S.t_fu) / 2.0) * ((S.b_fo + S.b_fu) / 2.0 - S.t_w) * 2.0 *
             std::min({S.t_w, S.t_fo, S.t_fu});
    st.e = (S.b_fu - S.b_fo) / 2.0;
    if (print)
      Write_List_Text(list, "%sA╬\\vz╬r = %.2lf cm²,  A╬\\vy╬r = %.2lf cm²,  W╬\\t╬r = %.2lf cm³%s\n"_cp,
                      List_Line_Prefix, st.A_vz * MM2_TO_CM2, st.A_vy * MM2_TO_CM2, st.W_t * MM3_TO_CM3,
                      st.n_st > 0 ? " (ohne Steifen)" : "");
  }

  if (list && depth >= 2 && !model->stress_combination) Write_Force_Line(list, st);

  Calc_Section_Stresses(model, st);
  if (Nothing_To_Verify(model, st, list)) return 0;
  if (print) Write_Stress_Line(list, depth, st);

  // Cross-section class (force mode).
  if (!model->stress_combination && Flange_Compressed(st)) {
    const bool verify_anyway = Largest_Shear_Stress(st) >= ABSENT || std::fabs(st.sigma_z) >= ABSENT;
    // Under a minor-axis moment each part of the box by its own edge
    // stresses.
    std::vector<Girder_Part_Stresses> parts;
    if (st.box_biaxial && Acts(st.M_z)) parts = Box_Biaxial_Girder_Parts(model, &st);
    const int k = Write_Girder_Class(S, st.N, st.M, parts.empty() ? nullptr : &parts, model->stability_check,
                                     model->gamma_M0, model->class_4_only, verify_anyway,
                                     REDUCED_STRESSES_STILL_VERIFIED, list, depth);
    if (k <= 3 && model->class_4_only && !verify_anyway)
      return Verify_Unreduced_Gross_Section(model, st, parts, list, depth);
    st.buckling_not_required = k >= 1 && k <= 3 ? 1 : 0;
  }
  return Verify_Reduced_Stress_Panels(model, &st, list, depth);
}
