/*
 * Verifies the web of a girder against shear buckling and then the interaction of shear with
 * bending and axial force. Verify_Shear_Section first screens every panel by its
 * depth-to-thickness ratio and computes a resistance just for the slender ones, keeping the
 * smallest values when stiffeners divide the web. The full resistance gives U_v, while the web
 * part alone decides whether the interaction is needed. The interaction relies on U_p, which has
 * to be in the model beforehand, and on plastic and flange moments. Results travel through the
 * model, the error flag and an optional output.
 */
#include "plate_buckling/shear_section.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "materials/material_record.h"
#include "materials/nad_set.h"
#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/effective_stiffened_plate.h"
#include "plate_buckling/flange_moment_resistance.h"
#include "plate_buckling/girder_gross_section.h"
#include "plate_buckling/shear_buckling.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

// Returns 1 when the panel needs the detailed verification. With a stiffened group, mode and
// orthotropic are passed on as the all-stiffeners flag and strip rule of
// Calc_Shear_Buckling_K_Tau; otherwise they have no effect.
int Check_Web_Slenderness_Limits(const Plate_Record* plate, const Buckling_Stiffener_Group* group, double b_1,
                                 double b_2, int mode, int orthotropic, std::FILE* list, int depth,
                                 const char* label) {
  double eta = Get_NAD_EC3_Parameters().ec3_8.eta;
  // An annex without eta counts as 1.0, as eta is a divisor in both limits.
  if (eta <= ABSENT) eta = 1.0;
  const double epsilon = Calc_Steel_Epsilon(plate->material.f_y, 210000.0, nullptr);
  const bool stiffened = group && group->count >= 1 && Is_Stiffener_Given(&group->stiffener);
  double k_tau = 0.0;
  // With epsilon = 0.81 and eta = 1.2 the limit is 48.6, so a 1000 × 10 mm web with ratio 100 is
  // slender.
  double limit = 72.0 * epsilon / eta;
  if (stiffened) {
    k_tau = Calc_Shear_Buckling_K_Tau(plate, group, b_1, b_2, mode, orthotropic, list, depth);
    // Stiffeners raise the limit through k_tau: 10.87 with the same epsilon and eta gives 69.0.
    limit = 31.0 * epsilon * std::sqrt(k_tau) / eta;
  }
  const double h = plate->b;
  const double t = plate->t;
  // A plate without thickness gets ratio 0 and so passes as not slender.
  const double ratio = t > ABSENT ? h / t : 0.0;
  const bool slender = ratio > limit + ABSENT;
  if (list) {
    const char* dot = List_Multiply_Sign;
    // The ratio and the limit with the digits that show the relation the
    // line states: "60.002 > 60.00", never "60.00 > 60.00".
    const Relation_Texts numbers =
        Format_Against_Limit(ratio, slender ? List_Relation::greater : List_Relation::less_equal, limit, 2, 2);
    Write_List_Text(list, "%s", List_Line_Prefix);
    if (depth > 0) Write_List_Text(list, "Schubbeulen: ");
    Write_List_Text(list, "h╬\\%s╬r/t╬\\%s╬r = %s"_cp, label, label, numbers.value.c_str());
    if (slender)
      Write_List_Text(list, " %s╬H>╬r%s "_cp, Get_Red_Colour_Escape(), Get_Colour_Reset_Escape());
    else
      Write_List_Text(list, " ≤ "_cp);
    if (stiffened)
      Write_List_Text(list, "31%sε%sk╬\\τ╬r╬/1/2╬r/η = %s"_cp, dot, dot, numbers.limit.c_str());
    else
      Write_List_Text(list, "72%sε/η = %s"_cp, dot, numbers.limit.c_str());
    if (depth > 1) Write_List_Text(list, ",  h╬\\%s╬r = %.1lf mm,  t╬\\%s╬r = %.1lf mm"_cp, label, h, label, t);
    if (slender)
      Write_List_Text(list, "  →  genauer Nachweis %s"_cp, Get_Red_Alarm_Marker());
    else
      Write_List_Text(list, "  %s", Get_Ok_Marker());
    Write_List_Text(list, "\n");
  }
  return slender ? 1 : 0;
}

// The axial force acts through the factor f_N_pl, which stays 1 until the force passes a
// threshold. The box girder branch of Verify_Shear_Section hands in an effective section, other
// shapes their gross one.
double Calc_Plastic_Moment_Resistance(const Cross_Section* section, double h_w, double gamma_M0, double N_Ed,
                                      std::FILE* list, int depth) {
  // The caller takes 0 as a failed calculation and sets its error flag.
  if (!section || h_w <= ABSENT || gamma_M0 <= ABSENT) return 0.0;
  const double f_y = section->material.f_y;
  const double N_pl_Rd = f_y * section->A / gamma_M0;
  // The axial force reduces the plastic moment in tension as in compression
  // (EN 1993-1-1 6.2.9.1: the criteria (6.33), (6.34) and n take |N_Ed|).
  const double N_abs = std::fabs(N_Ed);
  // Forces up to 0.1 N count as no axial force, which also selects the shorter list text.
  const bool axial = N_abs > 0.1;
  double f_N_pl = 1.0;
  double N_c_lim = 0.0, n = 0.0, a = 0.0;
  bool reduced = false;
  if (axial) {
    // Half the web's yield force or a quarter of the section's, whichever is smaller. For t_w =
    // 10, h_w = 1000, A = 22000 and 355 N/mm² with gamma_M0 = 1 these are 1775 and 1952.5 kN, so
    // 1775 kN applies.
    N_c_lim = std::min(f_y * section->t_w * (h_w / 2.0) / gamma_M0, 0.25 * N_pl_Rd);
    if (N_abs > N_c_lim + ABSENT) {
      reduced = true;
      n = N_pl_Rd > ABSENT ? N_abs / N_pl_Rd : 1.0;
      // Share of the area outside the flanges. Two flanges of 300 × 20 mm in A = 22000 mm² leave
      // 10000/22000 = 0.455.
      a = section->A > ABSENT
              ? (section->A - (section->b_fo * section->t_fo + section->b_fu * section->t_fu)) / section->A
              : 0.0;
      // The cap keeps the divisor below at 0.75 or more.
      a = std::min(a, 0.5);
      // With n = 0.5 and a = 0.455 the factor is 0.5/0.773 = 0.647. The clamp gives 1 where a
      // small n would raise the moment, and 0 once the force exceeds the section's yield force.
      f_N_pl = std::clamp((1.0 - n) / (1.0 - 0.5 * a), 0.0, 1.0);
    }
  }
  const double M_pl_Rd = f_N_pl * f_y * section->W_pl_y / gamma_M0;
  if (list && depth > 0) {
    const char* prefix = List_Line_Prefix;
    const char* dot = List_Multiply_Sign;
    Write_List_Text(list, "%sM╬\\pl,Rd╬r = "_cp, prefix);
    if (axial) {
      Write_List_Text(list, "f╬\\N,pl╬r%s"_cp, dot);
      Write_List_Text(list, "W╬\\pl╬r%sf╬\\y╬r/γ╬\\M0╬r = %.1lf kNm"_cp, dot, M_pl_Rd * NMM_TO_KNM);
      if (depth == 1) {
        Write_List_Text(list, ",  f╬\\N,pl╬r = %.2lf"_cp, f_N_pl);
      } else {
        Write_List_Text(list, ",  W╬\\pl╬r = %.1lf cm³"_cp, section->W_pl_y * MM3_TO_CM3);
        Write_List_Text(list, "\n");
        Write_List_Text(list, "%s  mit N╬\\pl,Rd╬r = A%sf╬\\y╬r/γ╬\\M0╬r = %.2lf kN"_cp, prefix, dot,
                        N_pl_Rd * N_TO_KN);
        Write_List_Text(list,
                        ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/γ╬\\M0╬r = %.2lf kN\n"_cp,
                        dot, dot, dot, dot, N_c_lim * N_TO_KN);
        // A tensile force enters by its magnitude, and the lines say so.
        const char* N = N_Ed < 0.0 ? "|N╬\\Ed╬r|"_cp : "N╬\\Ed╬r"_cp;
        if (reduced) {
          const Relation_Line f_N = Format_Relation(f_N_pl, Relation_Le(f_N_pl, 1.0), 1.0, 3, 0);
          Write_List_Text(list, "%s  %s > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %s  %s  %s"_cp, prefix, N,
                          dot, f_N.value.c_str(), f_N.sign, f_N.limit.c_str());
          Write_List_Text(list, ",  n = %s/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ≤ 0.5\n"_cp, N, n,
                          dot, dot, a);
        } else {
          Write_List_Text(list, "%s  %s ≤ N╬\\c,lim╬r:  f╬\\N,pl╬r = 1\n"_cp, prefix, N);
        }
      }
    } else {
      Write_List_Text(list, "W╬\\pl╬r%sf╬\\y╬r/γ╬\\M0╬r = %.1lf kNm"_cp, dot, M_pl_Rd * NMM_TO_KNM);
      if (depth != 1) Write_List_Text(list, ",  W╬\\pl╬r = %.1lf cm³"_cp, section->W_pl_y * MM3_TO_CM3);
    }
    Write_List_Text(list, "\n");
  }
  return M_pl_Rd;
}

namespace {

// Stiffener shapes that enclose a further strip of web between their own walls; the caller
// verifies that strip as a panel too.
bool Is_Closed_Kind(int kind) { return kind == PROFILE_CHANNEL || kind == PROFILE_U || kind == PROFILE_TRAPEZOID; }

// Leaves the line open, because the callers continue it differently: with a line break or, in the
// short list, with the result.
void Write_Interaction_Heading(std::FILE* list) {
  Write_List_Text(list, "Interaktion zwischen Schub, Biegemoment und Normalkraft");
}

// Resistance of one panel that is verified: its V_b,Rd and V_bw,Rd enter
// the minima.  A verified panel without resistance makes the minimum 0, so
// that it is reported as a failed verification and not left out.
struct Panel_Minima {
  // Tells an empty record from one whose minimum is truly 0. Adding 400, 0 and 300 leaves 0, while
  // a plain test for 0 would let 300 replace it.
  bool any = false;
  double V_b = 0.0;
  double V_bw = 0.0;
  void Add(double V_b_i, double V_bw_i) {
    if (V_b_i <= ABSENT) V_b_i = 0.0;
    if (V_bw_i <= ABSENT) V_bw_i = 0.0;
    // The two minima are tracked apart and may stem from different panels.
    if (!any || V_b_i < V_b) V_b = V_b_i;
    if (!any || V_bw_i < V_bw) V_bw = V_bw_i;
    any = true;
  }
};

// The flange plates of the girder's material with the widths the earlier
// sections left, and their areas with the stiffeners.
void Flange_Plates(const Plate_Record& panel, const Shear_Section_Input* input, Plate_Record* flange_1, double* A_f1,
                   Plate_Record* flange_2, double* A_f2) {
  const Cross_Section* S = input->S;
  *flange_1 = panel;
  *flange_2 = panel;
  // The copies above bring the material and the length a of the web panel; thickness and width
  // must be set after them or they would be overwritten.
  flange_1->t = S->t_fo;
  flange_1->b = input->b_f1;
  flange_2->t = S->t_fu;
  flange_2->b = input->b_f2;
  *A_f1 = S->t_fo * input->b_f1 + input->A_st_1;
  *A_f2 = S->t_fu * input->b_f2 + input->A_st_2;
}

}  // namespace

// The return value is 0 on every path, so success has to be read from the error flag. That flag is
// set here but not cleared, and one already set on entry suppresses the interaction.
int Verify_Shear_Section(Buckling_Panel_Model* model, const Shear_Section_Input* input, std::FILE* list, int depth,
                         int* error, double* V_bw_Rd_out) {
  const Cross_Section* S = input->S;
  if (V_bw_Rd_out) *V_bw_Rd_out = 0.0;
  Set_Web_Width_Mode(0);
  const Buckling_Stiffener_Group& web_group = model->groups[BUCKLING_WEB];
  const int n = web_group.count;
  // The count is tested before anything else because the widths go into an array of fixed size
  // that is read up to index n.
  if (n > BUCKLING_STIFFENER_CAPACITY) {  // a broken group cannot be verified
    *error = 1;
    return 0;
  }
  // Marks the resistances in the list as minima over several panels when the web is stiffened.
  const char* suffix = n >= 1 ? ",min" : "";
  Write_Method_Section_Heading(list, depth, "Schubbeulen");
  // Clear depth between the flanges: 1040 mm less two flanges of 20 mm leaves 1000 mm.
  const double h_w = S->h - S->t_fo - S->t_fu;
  const int tool = model->coefficient_source == COEFFICIENTS_BY_EIGENVALUES;
  // Holds what is the same for every panel. Each verification works on its own copy, so a load
  // factor or web resistance written into one record does not reach the next panel.
  Shear_Resistance_Input common;
  common.tau_Ed = input->tau;
  common.N_Ed = model->N_Ed;
  common.M_Ed = model->M_Ed;
  common.gamma_M0 = model->gamma_M0;
  common.gamma_M1 = model->gamma_M1;
  common.h_w = h_w;
  common.webs = Is_Two_Web_Kind(S->kind) ? 2 : 1;
  common.end_post = model->bearing_stiffener;
  common.strip_rule = model->orthotropic[BUCKLING_WEB];

  Panel_Minima minima;
  bool verified = false;
  double V_b_Rd = 0.0, V_bw_Rd = 0.0;

  // Template for the plates below, complete except for the width b.
  Plate_Record panel;
  panel.material = S->material;
  panel.t = S->t_w;
  panel.l = model->a;
  // The slenderness limit takes epsilon from the web's own strength by its
  // thickness (EN 1993-1-5 5.1(2)); the resistances keep the girder's, that
  // of its thickest plate.
  Material_Record web_steel;
  Copy_Material_For_Thickness(&S->material, &web_steel, S->t_w);
  const auto slender = [&](const Plate_Record& plate, const Buckling_Stiffener_Group* group, double b_1, double b_2,
                           int mode, int orthotropic) {
    // The material is swapped in a copy, so the plate used afterwards for the resistance keeps the
    // girder's strength.
    Plate_Record web = plate;
    web.material = web_steel;
    return Check_Web_Slenderness_Limits(&web, group, b_1, b_2, mode, orthotropic, list, depth, "w") != 0;
  };

  // Sub-panels and the panels inside closed stiffeners.
  if (n >= 1) {
    // Web strip taken up by one stiffener; for closed shapes it is also the width of the panel
    // inside it.
    const double w = Get_Web_Spacing(&web_group.stiffener, S->t_w);
    double b_i[BUCKLING_SUB_PANEL_CAPACITY] = {};
    Calc_Sub_Panel_Widths(&web_group, w, h_w, b_i);
    // One unstiffened panel of width b under its heading: verified when it
    // is slender, with the tool's critical load factor alpha_cr (0: the tool
    // computes it); then the heading's indent ends.
    const auto verify_unstiffened = [&](double b, double alpha_cr) {
      Plate_Record plate = panel;
      plate.b = b;
      // No group is passed, so the 72·epsilon/eta limit applies. A panel that is not slender adds
      // nothing to the minima.
      if (slender(plate, nullptr, 0, 0, 0, 0)) {
        Shear_Resistance_Input record = common;
        record.web = &plate;
        // Coefficients given from outside belong to the whole panel, so sub-panels fall back to
        // the formulas in that case.
        record.coefficient_source = tool ? COEFFICIENTS_BY_EIGENVALUES : COEFFICIENTS_BY_FORMULAS;
        record.alpha_cr = alpha_cr;
        const double V = Calc_Shear_Buckling_Resistance(&record, list, depth);
        minima.Add(V, record.V_bw_Rd);
        verified = true;
      }
      if (list && depth > 0) Indent_List_Back();
    };
    // n stiffeners leave n + 1 sub-panels. Two closed stiffeners therefore give three sub-panels
    // and two inner panels, five checks in all.
    for (int i = 0; i <= n; ++i) {
      if (list && depth > 0) {
        Write_List_Text(list, "%sEinzelfeld %d:\n", List_Line_Prefix, i + 1);
        Indent_List();
      }
      // The stored load factor of this sub-panel matters just for the eigenvalue source; the
      // formulas do not read it.
      verify_unstiffened(b_i[i], web_group.sub_panel_alpha_cr.value[i]);
      if (i < n && Is_Closed_Kind(web_group.stiffener.kind)) {
        if (list && depth > 0) {
          Write_List_Text(list, "%sBeulfeld im Bereich der Steife %d:", List_Line_Prefix, i + 1);
          Write_List_Text(list, "\n");
          Indent_List();
        }
        verify_unstiffened(w, 0.0);
      }
    }
    if (list && depth > 0) {
      Write_List_Text(list, "%sGesamtfeld:\n", List_Line_Prefix);
      Indent_List();
    }

    // Whole panel with the governing pair of adjacent sub-panels.
    Plate_Record whole = panel;
    whole.b = h_w;
    int pair = 0;
    double k_min = 0.0;
    // Tries the two sub-panels beside each stiffener in turn, without a list so that the trials
    // leave no lines. Coefficients of 11.2 and 10.4 select the second pair; on a tie the first one
    // stays.
    for (int i = 0; i < n; ++i) {
      const double k = Calc_Shear_Buckling_K_Tau(&whole, &web_group, b_i[i], b_i[i + 1], 1,
                                                 model->orthotropic[BUCKLING_WEB], nullptr, 0);
      if (i == 0 || k < k_min) {
        k_min = k;
        pair = i;
      }
    }
    // Repeats the calculation for the chosen pair, this time with the list, so the printed k_tau
    // is the smallest one.
    if (slender(whole, &web_group, b_i[pair], b_i[pair + 1], 1, model->orthotropic[BUCKLING_WEB])) {
      Plate_Record flange_1, flange_2;
      double A_f1 = 0.0, A_f2 = 0.0;
      Flange_Plates(panel, input, &flange_1, &A_f1, &flange_2, &A_f2);
      if (list && depth >= 2) {
        Write_List_Text(list,
                        "%swirksame Flächen der Flansche ohne durch angrenzende Plattenbauteile gestützte "
                        "Querschnittsteile\n"_cp,
                        List_Line_Prefix);
        Write_List_Text(list, "%s  A╬\\f1╬r = %.2lf cm² mit b╬\\f1╬r = %.1lf mm"_cp, List_Line_Prefix,
                        A_f1 * MM2_TO_CM2, input->b_f1);
        if (input->A_st_1 > ABSENT) Write_List_Text(list, ", A╬\\st1╬r = %.2lf cm²"_cp, input->A_st_1 * MM2_TO_CM2);
        Write_List_Text(list, ",  A╬\\f2╬r = %.2lf cm² mit b╬\\f2╬r = %.1lf mm"_cp, A_f2 * MM2_TO_CM2, input->b_f2);
        if (input->A_st_2 > ABSENT) Write_List_Text(list, ", A╬\\st2╬r = %.2lf cm²"_cp, input->A_st_2 * MM2_TO_CM2);
        Write_List_Text(list, "\n");
      }
      Shear_Resistance_Input record = common;
      record.web = &whole;
      // A flat bar has no flanges. Its areas stay 0 in the record, and the resistance then leaves
      // out the flange part.
      if (S->kind != PROFILE_FLAT_BAR) {
        record.flange_1 = &flange_1;
        record.flange_2 = &flange_2;
        record.A_f1 = A_f1;
        record.A_f2 = A_f2;
      }
      record.stiffeners = &web_group;
      record.b_1 = b_i[pair];
      record.b_2 = b_i[pair + 1];
      record.coefficient_source = model->coefficient_source;
      // A copy: if the tool computes the factor during this verification, it stays in the record
      // and the model keeps its own value.
      record.alpha_cr = model->alpha_cr[BUCKLING_WEB];
      const double V = Calc_Shear_Buckling_Resistance(&record, list, depth);
      minima.Add(V, record.V_bw_Rd);
      verified = true;
    }
    // Without a slender panel both minima are still 0, but the test on verified returns before
    // they are used.
    V_b_Rd = minima.V_b;
    V_bw_Rd = minima.V_bw;
    if (list && depth > 0) {
      Indent_List_Back();
      if (verified)
        Write_List_Text(list, "%sTraglasten V╬\\b,Rd,min╬r = %.1lf kN,  V╬\\bw,Rd,min╬r = %.1lf kN\n"_cp, List_Line_Prefix,
                        V_b_Rd * N_TO_KN, V_bw_Rd * N_TO_KN);
    }
  } else {
    // A web without stiffeners is a single panel, so its resistances are taken directly and no
    // minimum is formed.
    Plate_Record whole = panel;
    whole.b = h_w;
    if (slender(whole, nullptr, 0, 0, 0, 0)) {
      // Here the plates take the full flange widths of the section, and the stiffener areas come
      // from the groups of the model.
      Plate_Record flange_1 = panel, flange_2 = panel;
      flange_1.t = S->t_fo;
      flange_1.b = S->b_fo;
      flange_2.t = S->t_fu;
      flange_2.b = S->b_fu;
      Shear_Resistance_Input record = common;
      record.web = &whole;
      if (S->kind != PROFILE_FLAT_BAR) {
        record.flange_1 = &flange_1;
        record.flange_2 = &flange_2;
        const Buckling_Stiffener_Group& top = model->groups[BUCKLING_TOP_FLANGE];
        const Buckling_Stiffener_Group& bottom = model->groups[BUCKLING_BOTTOM_FLANGE];
        record.A_f1 = S->t_fo * S->b_fo + top.count * top.stiffener.A;
        record.A_f2 = S->t_fu * S->b_fu + bottom.count * bottom.stiffener.A;
      }
      record.coefficient_source = model->coefficient_source;
      record.alpha_cr = model->alpha_cr[BUCKLING_WEB];
      V_b_Rd = Calc_Shear_Buckling_Resistance(&record, list, depth);
      V_bw_Rd = record.V_bw_Rd;
      verified = true;
    }
  }
  // No panel is slender. U_v and U_pvi keep the values they had, the output stays 0, and the
  // interaction is left out.
  if (!verified) {
    if (list && depth > 0)
      Write_List_Text(list, "%sNachweis nicht erforderlich %s\n", List_Line_Prefix, Get_Purple_Alarm_Marker());
    return 0;
  }
  if (V_bw_Rd_out) *V_bw_Rd_out = V_bw_Rd;

  // U_v.
  const double V_Ed = model->V_Ed;
  // Without a shear force U_v is left as it was, and the later test on V_Ed ends the function.
  if (V_Ed > ABSENT) {
    if (list) {
      Write_List_Text(list, "%s", List_Line_Prefix);
      if (depth > 0) Write_List_Text(list, "Nachweis: ");
    }
    if (V_b_Rd > ABSENT) {
      // Example: 900 kN against 1485 kN gives 0.606.
      const double U_v = Round_Utilisation(V_Ed / V_b_Rd);
      model->U_v = U_v;
      if (list) {
        Write_List_Text(list, "V╬\\Ed╬r/V╬\\b,Rd%s╬r"_cp, suffix);
        Write_List_Text(list, " = %.3lf  %s  1  %s\n", U_v, Utilisation_Relation_Sign(U_v),
                        Get_Utilisation_Marker(U_v));
      }
    } else {
      // A load without resistance has no finite ratio, so a marker value is stored, and the error
      // flag stops the interaction below.
      model->U_v = UTILISATION_FAILED;
      *error = 1;
      if (list) {
        Write_List_Text(list, "V╬\\Ed╬r/V╬\\b,Rd%s╬r"_cp, suffix);
        Write_List_Text(list, " mit V╬\\b,Rd%s╬r"_cp, suffix);
        Write_List_Text(list, " = 0  %s\n", Get_Not_Ok_Marker());
      }
    }
  }

  // Interaction of shear, bending and axial force (EN 1993-1-5 7.1).
  if (*error || !Utilisation_Computed(model->U_p) || V_Ed <= ABSENT) return 0;
  // Can happen although V_b_Rd is positive, when the flanges alone provide it. The web resistance
  // is the divisor of eta_3 and must not be 0.
  if (V_bw_Rd <= ABSENT) {
    if (list) {
      if (depth >= 2) Add_Paragraph_Space(0.3);
      if (depth > 0) Write_List_Text(list, "╬H"_cp);
      Write_Interaction_Heading(list);
      Write_List_Text(list, "\n");
      Write_List_Text(list, "%sTragfähigkeit gegen Schubbeulen des Stegs V╬\\bw,Rd%s╬r"_cp, List_Line_Prefix, suffix);
      Write_List_Text(list, " = 0  %s\n", Get_Not_Ok_Marker());
    }
    *error = 1;
    return 0;
  }
  // Measured against the web part alone, so it is at least as large as a ratio to the sum:
  // 900/1439 = 0.625.
  const double eta_3 = V_Ed / V_bw_Rd;
  // Up to half of the web resistance, shear does not reduce the bending resistance. The quadratic
  // term below starts from 0 at this point, so the switch makes no jump.
  if (eta_3 <= 0.501) {
    if (list) {
      Write_List_Text(list, "%s", List_Line_Prefix);
      Write_Interaction_Heading(list);
      // Within 0.001 of 0.5 the check takes eta_3 as 0.5.
      const Relation_Line r = Format_Relation(eta_3, List_Relation::less_equal, 0.5, 3, 1);
      if (depth > 0)
        Write_List_Text(list, "\n%sAusnutzung aus Schubbeulen des Stegs η╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %s  %s  %s"_cp,
                        List_Line_Prefix, suffix, r.value.c_str(), r.sign, r.limit.c_str());
      else
        Write_List_Text(list, ":╬r  η╬\\3╬r = %s  %s  %s"_cp, r.value.c_str(), r.sign, r.limit.c_str());
      Write_List_Text(list, "  →  Nachweis nicht erforderlich %s\n"_cp, Get_Purple_Alarm_Marker());
    }
    return 0;
  }
  if (list) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    Write_Interaction_Heading(list);
    Write_List_Text(list, "\n");
    if (depth > 0) {
      const Relation_Line r = Format_Relation(eta_3, List_Relation::greater, 0.5, 3, 1);
      Write_List_Text(list, "%sAusnutzung aus Schubbeulen des Stegs η╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %s  %s  %s"_cp,
                      List_Line_Prefix, suffix, r.value.c_str(), r.sign, r.limit.c_str());
      if (depth >= 2) Write_List_Text(list, ",  V╬\\bw,Rd%s╬r = %.1lf kN"_cp, suffix, V_bw_Rd * N_TO_KN);
      Write_List_Text(list, "\n");
    }
  }
  const double N = model->N_Ed;
  const double M = model->M_Ed;
  // Stress per mm of distance from the centroid; a section without I_y gives 0.
  const double kappa = S->I_y > ABSENT ? M / S->I_y : 0.0;
  const double sigma_N = S->A > ABSENT ? N / S->A : 0.0;
  // Stress at the upper end of the web beyond the fillet, with z_s counted from the top. For z_s =
  // 520, t_fo = 20 and no fillet the lever is -500 mm. Compression is positive, as for N_Ed.
  const double sigma_top = sigma_N + kappa * (S->t_fo - S->z_s + input->fillet_top);
  const double sigma_bottom = sigma_N + kappa * (S->h - input->fillet_bottom - S->z_s - S->t_fu);
  double eta_1 = 0.0, eta_1_lim = 0.0;
  // With the whole web in compression, eta_1 is the plate buckling utilisation and the flange
  // limit stays 0, so the exemption for small moments below cannot apply.
  if (sigma_top > ABSENT && sigma_bottom > ABSENT) {
    eta_1 = model->U_p;
    if (list && depth > 0)
      Write_List_Text(list, "%sAusnutzung aus Plattenbeulen η╬\\1╬r = %.3lf  (η╬\\1,lim╬r = 0)\n"_cp, List_Line_Prefix,
                      eta_1);
  } else {
    if (list && depth >= 2) {
      Write_List_Text(list, "%sAusnutzung aus Plattenbeulen:\n", List_Line_Prefix);
      Indent_List();
    }
    // The moment calculations write their own lines for detailed lists; at depth 1 they run
    // silently and a summary line follows instead.
    std::FILE* detail = depth >= 2 ? list : nullptr;
    double M_pl_Rd = 0.0;
    if (S->kind == PROFILE_BOX) {
      Cross_Section effective;
      // Effective values are worked out on a copy, so the girder's gross section stays intact for
      // its other users.
      Copy_Cross_Section(S, &effective);
      Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT];
      Scale_Effective_Stiffeners(model, groups);
      Plate_Hole_Arrays holes[BUCKLING_GROUP_COUNT];
      holes[BUCKLING_TOP_FLANGE] = model->plate_holes[BUCKLING_TOP_FLANGE];
      holes[BUCKLING_BOTTOM_FLANGE] = model->plate_holes[BUCKLING_BOTTOM_FLANGE];
      // A result other than 0 leaves M_pl_Rd at 0, which the test after this block turns into an
      // error.
      if (Calc_Effective_Section_Values(&effective, groups, holes) == 0)
        M_pl_Rd = Calc_Plastic_Moment_Resistance(&effective, h_w, model->gamma_M0, N, detail, depth);
    } else {
      M_pl_Rd = Calc_Plastic_Moment_Resistance(S, h_w, model->gamma_M0, N, detail, depth);
    }
    // M_pl_Rd divides both ratios below. The indent has to be taken back before leaving early, or
    // the rest of the list would stay shifted.
    if (std::fabs(M_pl_Rd) < ABSENT) {
      if (list && depth >= 2) Indent_List_Back();
      *error = 1;
      return 0;
    }
    Plate_Record flange_1, flange_2;
    double A_f1 = 0.0, A_f2 = 0.0;
    Flange_Plates(panel, input, &flange_1, &A_f1, &flange_2, &A_f2);
    const double M_f_Rd = Calc_Flange_Moment_Resistance(&flange_1, A_f1, &flange_2, A_f2, h_w, model->gamma_M0, N,
                                                        detail, depth);
    // With M = 3000, M_pl,Rd = 4000 and M_f,Rd = 2400 kNm, eta_1 is 0.75 and its limit 0.60.
    eta_1 = std::fabs(M) / M_pl_Rd;
    eta_1_lim = M_f_Rd / M_pl_Rd;
    // A moment within 1 % of M_pl,Rd around the flange resistance counts as equal to it. So 2380
    // against 2400 kNm, a gap of 0.005, still goes through the interaction instead of being
    // exempted.
    if (std::fabs((std::fabs(M) - M_f_Rd) / M_pl_Rd) < 0.01) eta_1_lim = eta_1;
    if (list && depth > 0) {
      const Relation_Line r = Format_Relation(eta_1, eta_1_lim > eta_1 ? List_Relation::less : Relation_Ge(eta_1, eta_1_lim),
                                              eta_1_lim, 3, 3);
      Write_List_Text(list,
                      "%sAusnutzung aus Plattenbeulen η╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %s  %s  "
                      "η╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %s"_cp,
                      List_Line_Prefix, r.value.c_str(), r.sign, r.limit.c_str());
      Write_List_Text(list, "\n");
      if (depth == 1) {
        Write_List_Text(list, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, List_Line_Prefix, M_pl_Rd * NMM_TO_KNM);
        Write_List_Text(list, ",  M╬\\f,Rd╬r = %.1lf kNm"_cp, M_f_Rd * NMM_TO_KNM);
        Write_List_Text(list, "\n");
      }
    }
    if (list && depth >= 2) Indent_List_Back();
  }
  // The flanges alone can carry the moment, which leaves the web free for shear. The comparison is
  // strict, so equal values go on to the check.
  if (eta_1_lim > eta_1) {
    if (list) {
      if (depth > 0)
        Write_List_Text(list, "%sNachweis nicht erforderlich, da Ausnutzung aus Plattenbeulen η╬\\1╬r < η╬\\1,lim╬r %s\n"_cp,
                        List_Line_Prefix, Get_Purple_Alarm_Marker());
      else {
        const Relation_Line r = Format_Relation(eta_1, List_Relation::less, eta_1_lim, 3, 3);
        Write_List_Text(list, "%sη╬\\1╬r = %s  %s  η╬\\1,lim╬r = %s  →  Nachweis nicht erforderlich %s\n"_cp,
                        List_Line_Prefix, r.value.c_str(), r.sign, r.limit.c_str(), Get_Purple_Alarm_Marker());
      }
    }
    return 0;
  }
  // With eta_1 = 0.75, its limit 0.60 and eta_3 = 0.625: 0.75 + 0.40·0.25² = 0.775. The nearer the
  // flanges come to carrying M_pl,Rd, the smaller the share added for shear.
  const double U_pvi = Round_Utilisation(eta_1 + (1.0 - eta_1_lim) * (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0));
  // Set on this path alone; where the interaction is not required or fails, the model keeps its
  // earlier value.
  model->U_pvi = U_pvi;
  if (list) {
    const char* dot = List_Multiply_Sign;
    Write_List_Text(list, "%s", List_Line_Prefix);
    if (depth > 0) Write_List_Text(list, "Nachweis: ");
    Write_List_Text(list, "η╬\\1╬r + (1-η╬\\1,lim╬r)%s(2%sη╬\\3╬r-1)²"_cp, dot, dot);
    Write_List_Text(list, " = %.3lf  %s  1  %s╬r"_cp, U_pvi, Utilisation_Relation_Sign(U_pvi),
                    Get_Utilisation_Marker(U_pvi));
    Write_List_Text(list, "\n");
  }
  return 0;
}
