/*
 * Verifies a plated girder by effective cross-sections and leaves the partial utilisations and
 * their maximum in the model. Verify_Effective_Area_Method refuses unsuitable input, prepares a
 * working section and derives its extreme stresses; plate buckling, shear and transverse load
 * follow in that order, because the interactions at the end need U_p and the shear resistance
 * found before. Load factors from the eigenvalue tool, where used, must be in the model before the
 * resistances read them. Method_Run carries the section, the list and the error flags between the
 * steps, and Finish_Method turns them into the overall result.
 */
#include "plate_buckling/effective_area_method.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cross_sections/cross_section_values.h"
#include "cross_sections/web_geometry.h"
#include "materials/material_record.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/print_settings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/effective_stiffened_plate.h"
#include "plate_buckling/failed_check.h"
#include "plate_buckling/girder_gross_section.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/patch_load_stress.h"
#include "plate_buckling/plbeul_client.h"
#include "plate_buckling/shear_section.h"
#include "plate_buckling/stiffener_checks.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/transverse_load_resistance.h"
#include "platform/cp850_text.h"
#include "position/buckling_block.h"
#include "shell/program_values.h"

using namespace buckling;

namespace {

// The plastic moduli are needed by the shear section (M_pl,Rd); they are
// switched on for the call and off at every return.
class Plastic_Moduli_Scope {
 public:
  Plastic_Moduli_Scope() { Set_Plastic_Moduli_Mode(1); }
  // Runs on every way out of the owning function, the early returns included. It sets the mode to
  // 0 and does not restore an earlier value, so a nested scope would switch the moduli off for the
  // outer one too.
  ~Plastic_Moduli_Scope() { Set_Plastic_Moduli_Mode(0); }
  // A copy would switch the mode off at its own end, while the original is still in use.
  Plastic_Moduli_Scope(const Plastic_Moduli_Scope&) = delete;
  Plastic_Moduli_Scope& operator=(const Plastic_Moduli_Scope&) = delete;
};

// Extreme stresses of the gross section.
struct Section_Stresses {
  double sigma_o = 0.0;  // top fibre, N/mm², compression positive
  double sigma_u = 0.0;  // bottom fibre
  double tau = 0.0;      // V_Ed over the web panels (Web_Panel_Shear_Area)
  double sigma_z = 0.0;  // F_z,Ed/(s_s t_w)
};

// What the run carries from section to section.
struct Method_Run {
  // The pointers are borrowed: model, section and list must outlive the run.
  Buckling_Panel_Model* model;
  Cross_Section* S;
  std::FILE* list;
  int depth;
  // Fillet heights at the two web edges; they shorten the web where it has no stiffeners and are
  // replaced by 0 where it has some.
  double fillet_top = 0.0;
  double fillet_bottom = 0.0;
  // Set when a step could not be calculated; Finish_Method then reports a failure and returns 1.
  int error = 0;
  // Set when a precondition is violated. This is reported and stored in the model but leaves the
  // return value as it is.
  int not_met = 0;
  std::string U_p_check = "";  // the check of U_p as the final result names it (Effective_Section_Output)
};

const char* Dot() { return "╬/.╬r"_cp; }

void Write_Stress_Line(std::FILE* list, int depth, const Section_Stresses& s) {
  if (!list || depth <= 0) return;
  // One fibre stress above the tolerance is enough to print both, so a zero at the other fibre
  // stays visible.
  const bool normal = std::fabs(s.sigma_o) > ABSENT || std::fabs(s.sigma_u) > ABSENT;
  if (!normal && s.tau <= ABSENT && std::fabs(s.sigma_z) <= ABSENT) return;
  if (depth == 1)
    Write_List_Text(list, "%sextremale Querschnittsspannungen: ", List_Line_Prefix);
  else
    Write_List_Text(list, "%s╬_Extremale Querschnittsspannungen\n%s"_cp, List_Line_Prefix, List_Line_Prefix);
  // Empty until a first quantity has been written, which keeps the line from starting with a comma
  // when the normal stresses are absent.
  const char* separator = "";
  if (normal) {
    Write_List_Text(list, "╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²"_cp, s.sigma_o, s.sigma_u);
    separator = ", ";
  }
  if (s.tau > ABSENT) {
    Write_List_Text(list, "%sÍ = %.1lf N/mm²"_cp, separator, s.tau);
    separator = ", ";
  }
  if (std::fabs(s.sigma_z) > ABSENT) Write_List_Text(list, "%s╠╬\\z╬r = %.1lf N/mm²"_cp, separator, s.sigma_z);
  Write_List_Text(list, "\n");
}

// Stress at depth z of the gross section, linear between the fibres.
double Stress_At(const Cross_Section* S, const Section_Stresses& s, double z) {
  // With h = 1000, 200 at the top and -200 at the bottom, z = 250 gives 200 - 400 * 0.25 = 100
  // N/mm². Without a height the division is avoided and the stress is 0.
  return S->h > ABSENT ? s.sigma_o + (s.sigma_u - s.sigma_o) * z / S->h : 0.0;
}

// The zero rules of one panel of the tool: with shear alone the compressive
// stresses are dropped; without compression, shear and transverse stress
// the tool is not asked (false).
bool Tool_Panel_Stresses(double* sigma_start, double* sigma_end, double tau, double sigma_z, std::FILE* list,
                         int depth) {
  // One compressive stress is enough to keep both edge values as they are, tension included.
  if (*sigma_start > ABSENT || *sigma_end > ABSENT || sigma_z > ABSENT) return true;
  if (tau <= ABSENT) return false;
  // Edges of -80 and -20 with tau = 50 are both set to 0 below; the note tells the reader of the
  // list that tension was left out, unless it is no more than 0.1 in size.
  if ((*sigma_start < -0.1 || *sigma_end < -0.1) && list && depth >= 2) Write_List_Text(list, " (reines Schubbeulen)");
  *sigma_start = 0.0;
  *sigma_end = 0.0;
  return true;
}

// Loaded length of the transverse load at the web edge: s_s spread through
// the loaded flange (t_f on each side; c at the girder end when it is
// smaller), limited to a.
double Spread_Loaded_Length(const Buckling_Panel_Model* model, const Cross_Section* girder) {
  // With s_s = 200, t_f = 20 and c = 10 the length is 200 + 20 + 10 = 230 at the girder end and
  // 240 elsewhere. The limit to a is applied by the two callers after the return. Locations are
  // compared by their numeric order, so one placed before BUCKLING_AT_GIRDER_END counts as away
  // from the end.
  const bool bottom = model->load_on_bottom_flange;
  const double b_f = bottom ? girder->b_fu : girder->b_fo;
  const double t_f = bottom ? girder->t_fu : girder->t_fo;
  double l_eff = model->s_s;
  if (b_f > ABSENT && t_f > ABSENT)
    l_eff += t_f + (model->location < BUCKLING_AT_GIRDER_END ? t_f : std::min(t_f, model->c));
  return l_eff;
}

// Critical load factors of the web (and, for kinds 8 and 16, of the
// flanges) and of their sub-panels from the eigenvalue tool under the
// combined stresses.  Each call gets the stress of the edge y = 0 (web top,
// flange start edge) as sigma_2.
void Calc_Tool_Load_Factors(Method_Run& run, const Section_Stresses& s) {
  Buckling_Panel_Model* model = run.model;
  const Cross_Section* S = run.S;
  std::FILE* list = run.list;
  const int depth = run.depth;
  const bool print = list && depth > 0;
  std::FILE* failures = list;
  if (print) Write_List_Text(list, "%s╬_Beulwerte╬r ╬S(Z9-Werkzeug)╬r\n"_cp, List_Line_Prefix);
  // With a single plate the loop covers index 0 alone, so the web has to be the first group.
  const int plates = Is_Two_Web_Kind(S->kind) ? BUCKLING_GROUP_COUNT : 1;
  for (int p = 0; p < plates; ++p) {
    Buckling_Stiffener_Group& group = model->groups[p];
    // Keeps the sub-panel loop, which runs to n inclusive, within a supported number of stiffeners
    // whatever count the group holds.
    const int n = std::clamp(group.count, 0, BUCKLING_STIFFENER_CAPACITY);
    const bool web = p == BUCKLING_WEB;
    const Buckling_Group_Plate group_plate = Get_Group_Plate(*S, p);
    Plate_Record plate;
    plate.material = S->material;
    plate.l = model->a;
    plate.t = group_plate.t;
    double sigma_start = 0.0, sigma_end = 0.0, tau = 0.0, sigma_z = 0.0, l_eff = 0.0;
    if (web) {
      // An unstiffened web is taken between its fillets, a stiffened one over the full width of
      // its group plate. The stresses below are read at the matching depths: t_fo = 20 and a top
      // fillet of 15 put the start edge at z = 35 without stiffeners and at z = 20 with them.
      const double top = n > 0 ? 0.0 : run.fillet_top;
      const double bottom = n > 0 ? 0.0 : run.fillet_bottom;
      plate.b = n > 0 ? group_plate.width : S->d_w;
      sigma_start = Stress_At(S, s, S->t_fo + top);
      sigma_end = Stress_At(S, s, S->h - S->t_fu - bottom);
      tau = s.tau;
      if (s.sigma_z > ABSENT) {
        double F = model->F_z_Ed;
        // Two single loads act as one load of twice the size, spread over a_R.
        if (Is_Transverse_Load_Pair(model->a_R)) {
          F *= 2.0;
          l_eff = model->a_R;
        } else {
          l_eff = Spread_Loaded_Length(model, &model->girder);
        }
        l_eff = std::min(l_eff, model->a);
        // Replaces the stress over s_s, which merely decided whether there is a transverse load:
        // 300000 N on t = 10 and l_eff = 240 give 125 N/mm².
        if (l_eff > ABSENT && plate.t > ABSENT) sigma_z = F / (plate.t * l_eff);
      }
    } else {
      const bool top_flange = p == BUCKLING_TOP_FLANGE;
      plate.b = n > 0 ? group_plate.width : (top_flange ? S->c_fo : S->c_fu);
      // A flange gets one uniform stress, read at its mid-thickness; shear and transverse stress
      // stay 0 for it.
      sigma_start = sigma_end = Stress_At(S, s, top_flange ? S->t_fo / 2.0 : S->h - S->t_fu / 2.0);
    }
    if (print) Write_List_Text(list, "%s%s: ", List_Line_Prefix, Buckling_Plate_Name(p));
    // Copies, because Tool_Panel_Stresses may set its arguments to 0 while the sub-panels below
    // still interpolate between the original edge stresses.
    double edge_start = sigma_start, edge_end = sigma_end;
    if (Tool_Panel_Stresses(&edge_start, &edge_end, tau, sigma_z, list, depth)) {
      const double alpha_cr =
          Calc_Alpha_Cr_By_Tool(&plate, edge_end, edge_start, tau, sigma_z, model->load_on_bottom_flange, l_eff, 0.0,
                                n > 0 ? &group : nullptr, model->suppress_local_buckling, failures);
      model->alpha_cr[p] = alpha_cr;
      if (print) {
        Write_List_Text(list, "║╬\\cr╬r = %.3lf"_cp, alpha_cr);
        // The star marks a factor obtained with local buckling suppressed and without shear or
        // transverse stress.
        if (model->suppress_local_buckling && tau <= ABSENT && sigma_z <= ABSENT) Write_List_Text(list, "╬/*╬r"_cp);
      }
    }
    if (n > 0) {
      // Width taken up by one stiffener on the plate; the running position skips it between
      // neighbouring sub-panels.
      const double w = Get_Web_Spacing(&group.stiffener, plate.t);
      double widths[BUCKLING_SUB_PANEL_CAPACITY] = {};
      Calc_Sub_Panel_Widths(&group, w, plate.b, widths);
      int entries = 1;
      double start = 0.0;
      for (int i = 0; i <= n; ++i) {
        const double b_i = widths[i];
        // Linear between the plate's edges: with 100 to -100 over 1000 mm, a sub-panel from 200 to
        // 500 gets 60 and 0.
        double s_1 = sigma_start + (sigma_end - sigma_start) * start / plate.b;
        double s_2 = sigma_start + (sigma_end - sigma_start) * (start + b_i) / plate.b;
        double sigma_z_i = 0.0, spread = 0.0;
        if (sigma_z > ABSENT) {
          // Distance from the loaded edge to the nearer edge of the sub-panel. For the one from
          // 200 to 500 on a width of 1000 it is 200 under a top load and 500 under a bottom load.
          const double x = model->load_on_bottom_flange ? plate.b - start - b_i : start;
          Calc_Transverse_Load_Stress(&sigma_z_i, &spread, sigma_z, l_eff, x, plate.b);
        }
        // A sub-panel of no width (stiffeners that touch) does not buckle:
        // no tool run, its alpha_cr,i unbounded.
        if (b_i > ABSENT && Tool_Panel_Stresses(&s_1, &s_2, tau, sigma_z_i, list, depth)) {
          Plate_Record sub = plate;
          sub.b = b_i;
          // Called without a group and with the suppression off, because the field between two
          // stiffeners is itself the local panel.
          const double alpha_i = Calc_Alpha_Cr_By_Tool(&sub, s_2, s_1, tau, sigma_z_i, model->load_on_bottom_flange,
                                                       spread, 0.0, nullptr, 0, failures);
          group.sub_panel_alpha_cr.value[i] = alpha_i;
          // Six entries a line.
          if (print) {
            // The count starts at 1 for the whole plate's factor, so the first line holds that and
            // five sub-panels before the break.
            Write_List_Text(list, entries % 6 == 0 ? "\n%s" : ",", List_Line_Prefix);
            Write_List_Text(list, "  ║╬\\cr,%d╬r = %.3lf"_cp, i + 1, alpha_i);
          }
          ++entries;
        }
        // Advances for skipped sub-panels too; otherwise the later ones would be given stresses
        // from the wrong place.
        start += b_i + w;
      }
    }
    if (print) Write_List_Text(list, "\n");
  }
}

// The interaction heading of 7.2 with its first line.
void Write_Interaction_Title(std::FILE* list, int depth, const char* title) {
  Write_List_Text(list, "%s", List_Line_Prefix);
  // Below depth 2 the line stays open and the caller's formula completes it.
  if (depth >= 2)
    Write_List_Text(list, "╬_%s\n"_cp, title);
  else
    Write_List_Text(list, "%s╬r: "_cp, title);
}

// Transverse load (EN 1993-1-5 section 6) and its interactions with
// bending (eta_2 + 0.8 eta_1 <= 1.4) and shear (7.2).
void Verify_Transverse_Load_Section(Method_Run& run, double V_bw_Rd, bool normal_present) {
  // Finds the loaded length, fills the resistance record from it, and combines the resulting eta_2
  // with the bending and shear utilisations already in the model or handed over. F and a_R are
  // local copies, so turning a pair into one load leaves the model's values alone.
  Buckling_Panel_Model* model = run.model;
  const Cross_Section* S = run.S;
  const Cross_Section& girder = model->girder;
  std::FILE* list = run.list;
  const int depth = run.depth;
  double F = model->F_z_Ed;
  double a_R = model->a_R;
  const bool tool_combined = model->coefficient_source == COEFFICIENTS_BY_EIGENVALUES && model->combined;
  Set_Web_Width_Mode(tool_combined ? 0 : 1);
  Write_Method_Section_Heading(list, depth, "Querlastbeulen");

  // Loaded length at the web edge.
  const bool bottom = model->load_on_bottom_flange;
  const bool steps = list && depth >= 2;
  double l_eff = 0.0;
  if (tool_combined && Is_Transverse_Load_Pair(a_R)) {
    // The two single loads act as one load 2 F over a_R.
    F *= 2.0;
    l_eff = a_R;
    // The pair has been merged into one load above; clearing the distance keeps the resistance
    // from treating it as a pair again.
    a_R = 0.0;
    if (steps)
      Write_List_Text(list, "%sLasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = a╬\\R╬r = %.1lf mm  (F╬\\z,Ed╬r = %.1lf kN)"_cp,
                      List_Line_Prefix, l_eff, F * N_TO_KN);
  } else {
    l_eff = Spread_Loaded_Length(model, &girder);
    if (steps) {
      const double t_f = bottom ? girder.t_fu : girder.t_fo;
      const bool flange = (bottom ? girder.b_fu : girder.b_fo) > ABSENT && t_f > ABSENT;
      Write_List_Text(list, "%sLasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r"_cp, List_Line_Prefix);
      if (!flange)
        Write_List_Text(list, " = s╬\\s╬r"_cp);
      else if (model->location == BUCKLING_AT_GIRDER_END && model->c <= t_f)
        Write_List_Text(list, bottom ? " = s╬\\s╬r + t╬\\fu╬r + c"_cp : " = s╬\\s╬r + t╬\\fo╬r + c"_cp);
      else
        Write_List_Text(list, bottom ? " = s╬\\s╬r + 2%st╬\\fu╬r"_cp : " = s╬\\s╬r + 2%st╬\\fo╬r"_cp, Dot());
      // Further decimals are requested where the length exceeds a, so that the printed numbers
      // agree with the "greater" sign that follows.
      Write_List_Text(list, " = %.*lf mm",
                      l_eff > model->a ? Decimals_Against_Limit(l_eff, List_Relation::greater, model->a, 1, 1).value : 1,
                      l_eff);
    }
  }
  if (l_eff > model->a) {
    // Has to come before l_eff is overwritten, since the digits depend on the uncapped length.
    const int a_decimals = Decimals_Against_Limit(l_eff, List_Relation::greater, model->a, 1, 1).limit;
    l_eff = model->a;
    if (steps) Write_List_Text(list, " > a  ê  l╬\\eff╬r = a = %.*lf mm"_cp, a_decimals, l_eff);
  }
  // Leaves U_f and both interactions at their reset value of 0 and sets no error.
  if (l_eff < ABSENT) {
    if (steps) Write_List_Text(list, "  ê  keine Querlast %s\n"_cp, Get_Red_Alarm_Marker());
    return;
  }
  if (steps) Write_List_Text(list, "\n");

  // The record of the resistance.
  // The web's and the loaded flange's strengths, each by its own thickness.
  Plate_Record web;
  // The web is built from the model's girder rather than from the working section S, with
  // strengths for the web's own thickness.
  Copy_Material_For_Thickness(&girder.material, &web.material, girder.t_w);
  web.t = girder.t_w;
  web.b = girder.h - girder.t_fo - girder.t_fu;
  web.l = model->a;
  Transverse_Load_Input record;
  // Has to precede the assignments, which it would otherwise undo.
  Clear_Transverse_Load_Input(&record);
  record.location = model->location;
  record.web = &web;
  record.b_f = bottom ? girder.b_fu : girder.b_fo;
  record.t_f = bottom ? girder.t_fu : girder.t_fo;
  record.f_yf = Yield_Strength_For_Thickness(girder.material, record.t_f);
  record.s_s = model->s_s;
  record.c = model->c;
  record.a_R = a_R;
  // The local force, already doubled if a pair was merged, so that it fits l_eff and a_R above.
  record.F_z_Ed = F;
  record.gamma_M1 = model->gamma_M1;
  record.l_eff = l_eff;
  record.coefficient_source = model->coefficient_source;
  // Filled by Calc_Tool_Load_Factors in the combined case, which is why that step runs earlier.
  record.alpha_cr = model->alpha_cr[BUCKLING_WEB];
  const Buckling_Stiffener_Group& group = model->groups[BUCKLING_WEB];
  const int n = std::clamp(group.count, 0, BUCKLING_STIFFENER_CAPACITY);
  if (n > 0) {
    // Sub-panels counted from the loaded flange (no fillet at a stiffened web).
    record.groups = &group;
    const Loaded_Sub_Panels loaded = Get_Loaded_Sub_Panels(&group, girder.t_w, web.b, bottom);
    record.b_1 = loaded.b_1;
    record.b_2 = loaded.b_2;
  }
  const double eta_2 = Calc_Transverse_Load_Resistance(&record, list, depth);
  // A failed resistance does not raise U_f; the error flag makes Finish_Method report the failure.
  if (Utilisation_Failed(eta_2))
    run.error = 1;
  else
    Raise_Utilisation_Maximum(model->U_f, eta_2);

  // Interactions (EN 1993-1-5 7.2).
  if (!Utilisation_Computed(model->U_f)) return;
  const double V_Ed = model->V_Ed;
  // V_bw_Rd is 0 when the shear step was not run, which also protects the division for eta_3.
  const bool shear = V_Ed > ABSENT && V_bw_Rd > ABSENT;
  const double U_f = model->U_f;
  if (list && (Utilisation_Computed(model->U_p) || shear)) {
    if (depth > 0) {
      Add_Paragraph_Space(LIST_INDENT_STEP);
      Write_List_Text(list, "%s╬HInteraktion zwischen Querlast, Biegung und/oder Schub\n"_cp, List_Line_Prefix);
      Write_List_Text(list, "%sAusnutzung aus Querlastbeulen ┴╬\\2╬r = %.3lf%s\n"_cp, List_Line_Prefix, U_f,
                      n > 0 ? " (max.)" : "");
    } else {
      Write_List_Text(list, "%sInteraktion zwischen Querlast, Biegung und/oder Schub\n", List_Line_Prefix);
    }
  }
  // The stiffener check stands last in the condition because it writes to the list: it is reached
  // just when the girder has no normal stress, the option does not forbid it and the web is
  // stiffened. A non-zero answer records the unmet precondition and the verification goes on.
  if (!normal_present && !model->no_precondition_check && n > 0 &&
      Check_Longitudinal_Stiffeners(&group.stiffener, &web, list, depth)) {
    run.not_met = 1;
    Name_Failed_Precondition(model, Longitudinal_Stiffener_Check_Name(), Buckling_Plate_Name(BUCKLING_WEB));
  }
  if (Utilisation_Computed(model->U_p)) {
    const double kappa = S->I_y > ABSENT ? model->M_Ed / S->I_y : 0.0;
    const double sigma_N = S->A > ABSENT ? model->N_Ed / S->A : 0.0;
    // Stress at the inner face of the loaded flange, with the sign rule of sigma_o: a negative
    // M_Ed compresses the top. For a curvature term of 0.4, z_s = 500 and t_fo = 20 the top edge
    // gets 0.4 * (20 - 500) = -192, a tension, and the interaction with bending is dropped.
    const double edge = bottom ? sigma_N + kappa * (S->h - S->z_s - S->t_fu) : sigma_N + kappa * (S->t_fo - S->z_s);
    if (edge > ABSENT) {
      const double eta_1 = model->U_p;
      if (list && depth > 0)
        Write_List_Text(list, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (s.o.)\n"_cp, List_Line_Prefix, eta_1);
      if (list) Write_Interaction_Title(list, depth, "Interaktion zwischen Querlast und Biegung");
      const double s = U_f + 0.8 * eta_1;
      // The factor is 1/1.4 and brings the limit to 1 like the other utilisations: eta_2 = 0.6 and
      // eta_1 = 0.9 give 1.32, hence 0.943.
      const double U_pfi = Round_Utilisation(s * 0.7142857142857143);
      model->U_pfi = U_pfi;
      if (list) {
        // The sum stands to 1.4 as U to 1, with the digits that read so.
        const List_Relation relation = Utilisation_Relation(U_pfi);
        const int d = Decimals_Against_Limit(s, relation, 1.4, 3, 1).value;
        Write_List_Text(list, "%s┴╬\\2╬r + 0.8%s┴╬\\1╬r = %.*lf  %s  1.4  ê  %.*lf/1.4 = %.3lf  %s  1  %s╬r\n"_cp,
                        List_Line_Prefix, Dot(), d, s, List_Relation_Sign(relation), d, s, U_pfi,
                        List_Relation_Sign(relation), Get_Utilisation_Marker(U_pfi));
      }
    } else if (list && depth > 0) {
      Write_List_Text(list, "%sQuerlast wirkt auf den Zugflansch  ê  Nachweis nicht erforderlich %s\n"_cp,
                      List_Line_Prefix, Get_Purple_Alarm_Marker());
    }
  }
  if (shear) {
    // Half the transverse load is deducted from the shear force. F = 300 kN and V_Ed = 400 kN give
    // r = 0.625.
    const double r = 1.0 - F / (2.0 * V_Ed);
    // Where the load exceeds twice the shear force nothing is left to combine, and U_vfi stays 0.
    if (r > -ABSENT) {
      const double eta_3 = V_Ed / V_bw_Rd;
      if (list && depth > 0)
        Write_List_Text(list, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = %.3lf  (s.o.)\n"_cp, List_Line_Prefix,
                        eta_3);
      if (list) Write_Interaction_Title(list, depth, "Interaktion zwischen Querlast und Schub");
      // A slightly negative r that passed the tolerance is lifted to 0, because a negative base
      // with the exponent 1.6 has no real power. With r = 0.625, eta_3 = 0.8 and U_f = 0.5 the
      // result is 0.5 + 0.5^1.6 = 0.830.
      const double U_vfi = Round_Utilisation(U_f + std::pow(eta_3 * (r < ABSENT ? 0.0 : r), 1.6));
      model->U_vfi = U_vfi;
      if (list)
        Write_List_Text(list, "%s┴╬\\2╬r + [┴╬\\3╬r%s(1-F╬\\z,Ed╬r/(2%sV╬\\z,Ed╬r))]╬/1.6╬r = %.3lf  %s  1  %s\n"_cp,
                        List_Line_Prefix, Dot(), Dot(), U_vfi, Utilisation_Relation_Sign(U_vfi),
                        Get_Utilisation_Marker(U_vfi));
    }
  }
}

// The partial utilisations in the order in which they govern (the first of
// equal values), each with its check as the final result names it (U_p's
// with the flange of its fibre: Method_Run::U_p_check).
struct Partial_Check {
  // A pointer to the member, so that one loop can read the different fields of whichever model is
  // passed.
  double Buckling_Panel_Model::*U;
  const char* check;
};
// Both searches for the maximum run over this table. A new partial utilisation needs an entry here
// to count in U, and a reset at the start of Verify_Effective_Area_Method.
const Partial_Check PARTIAL_CHECKS[] = {
    {&Buckling_Panel_Model::U_p, nullptr},
    {&Buckling_Panel_Model::U_v, "Schubbeulen Steg"},
    {&Buckling_Panel_Model::U_pvi, "Interaktion Platte/Schub Steg"},
    {&Buckling_Panel_Model::U_f, "Querlastbeulen Steg"},
    {&Buckling_Panel_Model::U_pfi, "Interaktion Querlast/Biegung Steg"},
    {&Buckling_Panel_Model::U_vfi, "Interaktion Schub/Querlast Steg"},
};

// The partial check that governs the model's U (none without a U).
const Partial_Check* Governing_Partial_Check(const Buckling_Panel_Model* model) {
  // Repeats the search of Governing_Partial_Utilisation over the same table, so the check it names
  // belongs to the U stored in the model.
  double U = 0.0;
  const Partial_Check* governing = nullptr;
  for (const Partial_Check& part : PARTIAL_CHECKS)
    if (Raise_Utilisation_Maximum(U, model->*part.U)) governing = &part;
  return governing;
}

// The overall utilisation line and the result of the method.
int Finish_Method(Method_Run& run) {
  Buckling_Panel_Model* model = run.model;
  std::FILE* list = run.list;
  model->U = Governing_Partial_Utilisation(model);
  model->preconditions_not_met = run.not_met;
  const double U = model->U;
  // Either an error flag or a maximum outside the accepted range counts as failure; no governing
  // check is named then.
  const bool failed = run.error || !Utilisation_Within_Range(U);
  const Partial_Check* governing = failed ? nullptr : Governing_Partial_Check(model);
  // The table has no text for U_p, so the name stored by the plate buckling step is used for it.
  if (governing) Name_Failed_Check(model, governing->check ? governing->check : run.U_p_check, "", U);
  if (list && run.depth > 0) {
    Add_Paragraph_Space(LIST_INDENT_STEP);
    if (failed) {
      Write_Calculation_Error_Line(list, "");
    } else {
      Write_List_Text(list, "%s╬HGesamtausnutzung:  ╬rU %s  %s  1  %s\n"_cp, List_Line_Prefix,
                      Format_List_Utilisation_Relation(U).c_str(), Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
      Write_Failed_Point_Line(list, run.depth, model, U);
      if (model->preconditions_not_met)
        Write_List_Text(list, "%sVoraussetzungen %snicht erfüllt %s\n"_cp, List_Line_Prefix, Get_Red_Colour_Escape(),
                        Get_Red_Alarm_Marker());
    }
  }
  return failed ? 1 : 0;
}

// Refusal line (red alarm marker); returns 1.
int Refuse(std::FILE* list, const char* text) {
  // Returning the error code lets a caller write the reason and leave in one statement.
  Write_Red_Alarm_Line(list, text);
  return 1;
}

}  // namespace

double Governing_Partial_Utilisation(const Buckling_Panel_Model* model) {
  double U = 0.0;
  for (const Partial_Check& part : PARTIAL_CHECKS) Raise_Utilisation_Maximum(U, model->*part.U);
  return U;
}

int Verify_Effective_Area_Method(Buckling_Panel_Model* model, std::FILE* list, int depth, int sketches,
                                 double scale, int extra_info) {
  // The steps raise some of these values as maxima and skip others, so a value from an earlier run
  // would otherwise survive into U.
  model->U_p = model->U_v = model->U_pvi = model->U_f = model->U_pfi = model->U_vfi = model->U = 0.0;
  model->preconditions_not_met = 0;
  Clear_Failed_Checks(model);

  // Forces.
  if (std::fabs(model->N_Ed) <= ABSENT && std::fabs(model->M_Ed) <= ABSENT) {
    // Nothing to verify counts as success with U = 0. V_Ed is compared with its sign, the other
    // forces by size.
    if (std::fabs(model->F_z_Ed) <= ABSENT && model->V_Ed <= ABSENT) return 0;
    model->N_Ed = 0.0;
    model->M_Ed = 0.0;
  }
  // The shear force is expected as a magnitude: a negative one is set to 0 here.
  if (model->V_Ed <= ABSENT) model->V_Ed = 0.0;

  if (list && depth > 0) {
    Write_List_Text(list, "%s╬H╬_Verfahren der wirksamen Querschnittsfläche\n"_cp, List_Line_Prefix);
    Write_List_Text(list, "%s╬SEC 3-Konvention, Druckspannungen positiv\n"_cp, List_Line_Prefix);
  }

  // Refusals.
  const int kind = model->girder.kind;
  if (!Is_Profile_Family(FAMILY_I_LIKE, kind) && kind != PROFILE_FLAT_BAR && kind != PROFILE_RHS &&
      kind != PROFILE_BOX)
    return Refuse(list, "Das Verfahren der wirksamen Querschnittsflächen ist für diesen Profiltyp nicht zugelassen"_cp);
  if (model->biaxial)
    return Refuse(list,
                  "Das Verfahren der wirksamen Querschnittsflächen ist für zweiachsige Beanspruchung nicht möglich"_cp);
  if (Check_Buckling_Panel_Model(model, list, Program.batch_mode ? 0 : 1)) return 1;

  // Must be a named object; an unnamed one would end with its own statement and switch the moduli
  // off again before they are used.
  const Plastic_Moduli_Scope plastic_moduli;
  Cross_Section S;
  double corner = 0.0;
  Method_Run run{model, &S, list, depth};
  Prepare_Working_Section(model, &S, &run.fillet_top, &run.fillet_bottom, &corner);

  // The axial force of a stiffened girder acts in the unstiffened centroid.
  int n_st = 0;
  for (const Buckling_Stiffener_Group& group : model->groups) n_st += std::max(group.count, 0);
  // The model's own M_Ed is passed by address, so this has to come before the stresses are formed
  // from it. The unshifted moment is not kept here.
  if (n_st > 0 && model->forces_on_gross_section && std::fabs(model->N_Ed) > ABSENT &&
      Shift_Moment_To_Stiffened_Section(model, &S, model->N_Ed, &model->M_Ed, nullptr, list, depth))
    return 1;

  const bool tool_combined = model->coefficient_source == COEFFICIENTS_BY_EIGENVALUES && model->combined;
  Set_Web_Width_Mode(tool_combined ? 0 : 1);

  // Shear lag, then the section values of the (reduced) stiffened section.
  if (model->L_e > ABSENT) {
    // Comes before the section values, so that they are found for the widths left by shear lag.
    if (Apply_Flange_Shear_Lag(model, &S, list, depth, 1)) return 1;
  } else if (list && depth > 0) {
    Write_List_Text(list, "%sSchubverzerrungen werden vernachlässigt.\n"_cp, List_Line_Prefix);
  }
  // Called without a list as well, since its return value decides whether the run can go on.
  if (Print_Stiffened_Section_Values(model, &S, list, depth, extra_info)) {
    if (list)
      Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
    return 1;
  }

  // Extreme stresses.
  Section_Stresses s;
  if (S.A > ABSENT && S.I_y > ABSENT) {
    // N_Ed = 1e6 and A = 20000 give 50; M_Ed = -5e8 with z_s = 500 and I_y = 5e9 adds 50 at the
    // top, so sigma_o = 100. For h = 1000 the bottom gets 50 - 50 = 0.
    s.sigma_o = model->N_Ed / S.A - S.z_s * model->M_Ed / S.I_y;
    s.sigma_u = model->N_Ed / S.A + (S.h - S.z_s) * model->M_Ed / S.I_y;
  }
  // Sets rounding remains to exactly 0, on which the comparison in the next line relies. One fibre
  // below the tolerance is kept as it is when the other is not.
  if (std::fabs(s.sigma_o) < ABSENT && std::fabs(s.sigma_u) < ABSENT) s.sigma_o = s.sigma_u = 0.0;
  const bool normal_present = s.sigma_o != 0.0 || s.sigma_u != 0.0;
  const double A_w = Web_Panel_Shear_Area(S);
  if (A_w > ABSENT) s.tau = model->V_Ed / A_w;
  // Makes the later test against 0 equivalent to a test against the tolerance.
  if (s.tau < ABSENT) s.tau = 0.0;
  if (std::fabs(model->F_z_Ed) > ABSENT && model->s_s > ABSENT && S.t_w > ABSENT)
    s.sigma_z = model->F_z_Ed / (model->s_s * S.t_w);
  Write_Stress_Line(list, depth, s);

  // Cross-section class when a flange is compressed.
  const bool flange_compressed =
      kind == PROFILE_FLAT_BAR ? (s.sigma_o > ABSENT || s.sigma_u > ABSENT)
                               : ((S.t_fo > ABSENT && S.b_fo > ABSENT && s.sigma_o > ABSENT) ||
                                  (S.t_fu > ABSENT && S.b_fu > ABSENT && s.sigma_u > ABSENT));
  // A girder of class 3 or lower with the option "class 4 only" and
  // neither shear nor transverse stress is not reduced for buckling, but
  // its stresses are held against the gross section all the same.
  bool gross_section = false;
  if (flange_compressed) {
    // Shear or transverse stress makes the buckling verification necessary whatever the class.
    const bool verify_anyway = s.tau >= ABSENT || std::fabs(s.sigma_z) >= ABSENT;
    const int k = Write_Girder_Class(S, model->N_Ed, model->M_Ed, nullptr, model->stability_check, model->gamma_M0,
                                     model->class_4_only, verify_anyway, EFFECTIVE_SECTION_STILL_VERIFIED, list,
                                     depth);
    // The class is found for a compressed flange alone; without one the flag stays false.
    gross_section = k <= 3 && model->class_4_only && !verify_anyway;
  }

  // Needs the final extreme stresses and has to come before the steps that read alpha_cr.
  if (tool_combined) Calc_Tool_Load_Factors(run, s);

  // The flange widths and gross stiffener areas for the shear section,
  // unless the effective section replaces them.
  Effective_Section_Output areas = Gross_Flange_Values(model, &S);
  const bool stiffened_web = model->groups[BUCKLING_WEB].count > 0;

  // Plate buckling under N and M (EN 1993-1-5 4).
  if (normal_present) {
    Print_Settings settings;
    settings.sketches = depth > 0 ? sketches : 0;
    settings.scale = scale;
    settings.extra_information = extra_info;
    Effective_Section_Input input;
    input.S = &S;
    input.z_s0 = S.z_s;
    input.fillet_top = run.fillet_top;
    input.fillet_bottom = run.fillet_bottom;
    input.corner = corner;
    // The stability check uses gamma_M1, the pure section check gamma_M0.
    input.gamma = model->stability_check ? model->gamma_M1 : model->gamma_M0;
    input.gross_section = gross_section;
    input.settings = &settings;
    // Failure can arrive through the return value or through the flag; both end the run by way of
    // Finish_Method, so the list still gets its closing error line.
    if (Verify_Effective_Section(model, &input, list, depth, &run.error, &run.not_met, &areas) || run.error) {
      run.error = 1;
      return Finish_Method(run);
    }
    run.U_p_check = areas.U_p_check;
  }

  // Shear buckling and its interaction with bending (EN 1993-1-5 5, 7.1).
  double V_bw_Rd = 0.0;
  // V_bw_Rd stays 0 without shear, which tells the transverse load step to leave out the shear
  // interaction.
  if (s.tau > 0.0) {
    Shear_Section_Input input;
    input.S = &S;
    // The fillets count for an unstiffened web alone, as in the panels given to the eigenvalue
    // tool.
    input.fillet_top = stiffened_web ? 0.0 : run.fillet_top;
    input.fillet_bottom = stiffened_web ? 0.0 : run.fillet_bottom;
    input.tau = s.tau;
    input.b_f1 = areas.b_f1;
    input.b_f2 = areas.b_f2;
    input.A_st_1 = areas.A_st_1;
    input.A_st_2 = areas.A_st_2;
    // An error here sets the flag but does not stop the run: the transverse load is still worked
    // out, and Finish_Method reports the failure.
    Verify_Shear_Section(model, &input, list, depth, &run.error, &V_bw_Rd);
  }

  // Transverse load and its interactions (EN 1993-1-5 6, 7.2).
  if (std::fabs(model->F_z_Ed) > ABSENT) Verify_Transverse_Load_Section(run, V_bw_Rd, normal_present);

  return Finish_Method(run);
}
