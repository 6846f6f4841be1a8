#include "plate_buckling/effective_section.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/web_geometry.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/oli_layout.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/effective_stiffened_plate.h"
#include "plate_buckling/failed_check.h"
#include "plate_buckling/effective_widths.h"
#include "plate_buckling/girder_gross_section.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/stiffener_checks.h"
#include "platform/cp850_text.h"
#include "sketches/sketch_record.h"
#include "sketches/system_sketch.h"

using namespace buckling;

namespace {

System_Sketch_Drawer Sketch_Drawer = Draw_System_Sketch;

enum class Pass { SINGLE, AXIAL, BENDING };

// Values of one pass.
struct Pass_State {
  double N = 0.0, M = 0.0;
  double edge_s[BUCKLING_GROUP_COUNT] = {};  // edge stresses of the previous step
  double edge_e[BUCKLING_GROUP_COUNT] = {};
  double dM = 0.0;                           // N dz_s of the last step
  double A_eff = 0.0, I_eff = 0.0, z_s_eff = 0.0, y_s_eff = 0.0;
  double W_o = 0.0, W_u = 0.0;      // referred to the mid-planes of the top and bottom flange
};

struct Run_State {
  Buckling_Panel_Model* model;
  const Effective_Section_Input* input;
  Cross_Section* S;
  std::FILE* list;
  int depth;
  int* error;
  int* not_met;
  Effective_Section_Output* output;
  double N_Rd = 0.0, M_Rd_o = 0.0, M_Rd_u = 0.0, dM_Ed = 0.0;
  double sketch_scale = 0.0;
  double gamma = 0.0;            // partial factor of the resistances of every pass
  const char* gamma_index = "";  // its index in the list, "0" or "1"
};

// The input of the effective-width steps for one plate of the model.
Panel_Plate_Input Model_Plate_Input(const Buckling_Panel_Model* model, const Plate_Record* plate, int plate_index,
                                    double sigma_1, double sigma_2) {
  Panel_Plate_Input in;
  in.plate = plate;
  in.internal = 1;
  in.sigma_1 = sigma_1;
  in.sigma_2 = sigma_2;
  in.stability_check = model->stability_check;
  in.gamma_M0 = model->gamma_M0;
  in.gamma_M1 = model->gamma_M1;
  in.coefficient_source = model->coefficient_source;
  in.alpha_cr = model->alpha_cr[plate_index];
  in.suppress_local_buckling = model->suppress_local_buckling;
  in.b = plate->b;
  return in;
}

// One plate of one iteration step; returns 0, or 1 with the error flag.
int Verify_Plate(Run_State& run, Pass_State& pass, int plate_index, int k, std::FILE* out) {
  Buckling_Panel_Model* model = run.model;
  const Cross_Section* S = run.S;
  const int depth = run.depth;
  const bool web = plate_index == BUCKLING_WEB;
  const bool flat = S->kind == PROFILE_FLAT_BAR;
  const Buckling_Stiffener_Group& group = model->groups[plate_index];
  const int n = std::max(group.count, 0);
  if (n > BUCKLING_STIFFENER_CAPACITY) {  // a broken group cannot be verified
    *run.error = 1;
    return 1;
  }
  const bool stiffened = n >= 1;
  const double fillet_top = stiffened ? 0.0 : run.input->fillet_top;
  const double fillet_bottom = stiffened ? 0.0 : run.input->fillet_bottom;

  if (out && depth > 0) {
    Write_List_Text(out, "%s", List_Line_Prefix);
    if (web) {
      if (!flat) Write_List_Text(out, "Steg: ");
    } else {
      Write_List_Text(out, plate_index == BUCKLING_TOP_FLANGE ? "Flansch oben: " : "Flansch unten: ");
    }
    Write_List_Text(out, "\n");
    Indent_List();
  }
  double sigma_s = pass.edge_s[plate_index];
  double sigma_e = pass.edge_e[plate_index];
  if (k == 0) {
    const double M_prime = pass.M - pass.N * (S->z_s - run.input->z_s0);
    const double sigma_N = pass.N / S->A;
    const double kappa = M_prime / S->I_y;
    if (web) {
      sigma_s = sigma_N + kappa * (S->t_fo + fillet_top - S->z_s);
      sigma_e = sigma_N + kappa * (S->h - fillet_bottom - S->z_s - S->t_fu);
    } else {
      const double z = plate_index == BUCKLING_TOP_FLANGE ? S->t_fo / 2.0 - S->z_s : S->h - S->z_s - S->t_fu / 2.0;
      sigma_s = sigma_e = sigma_N + kappa * z;
    }
    pass.edge_s[plate_index] = sigma_s;
    pass.edge_e[plate_index] = sigma_e;
  }
  const bool separate = model->separate_A_W != 0;
  if (out && depth >= 2 && !(separate && k > 0))
    Write_List_Text(out, "%sSpannungen am Blechrand σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, sigma_s, sigma_e);
  if (sigma_s < ABSENT && sigma_e < ABSENT) {
    if (out && depth > 0) {
      Write_List_Text(out, "%s", List_Line_Prefix);
      if (depth == 1)
        Write_List_Text(out, "Spannungen am Blechrand σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0"_cp,
                        sigma_s, sigma_e);
      Write_List_Text(out, "  →  keine Beulgefahr %s\n"_cp, Get_Purple_Alarm_Marker());
      Indent_List_Back();
    }
    return 0;
  }

  const Buckling_Group_Plate group_plate = Get_Group_Plate(*S, plate_index);
  const double t = group_plate.t;
  Plate_Record plate;
  plate.material = S->material;
  plate.t = t;
  plate.l = model->a;
  Sub_Panel_Table table;
  Clear_Sub_Panel_Table(&table);
  const double w = stiffened ? Get_Web_Spacing(&group.stiffener, t) : 0.0;
  int failed = 0;
  if (stiffened) {
    plate.b = group_plate.width;
    Panel_Plate_Input in = Model_Plate_Input(model, &plate, plate_index, sigma_s, sigma_e);
    Copy_Stiffener_Group(&group, &in.group);
    in.no_precondition_check = model->no_precondition_check;
    in.orthotropic = model->orthotropic[plate_index];
    if (Calc_Stiffened_Panel_Areas(&in, &table, out, depth)) failed = 1;
    if (in.not_met) {
      *run.not_met = 1;
      Name_Failed_Precondition(model, in.not_met_check, Buckling_Plate_Name(plate_index));
    }
    if (!model->no_precondition_check && Check_Longitudinal_Stiffeners(&group.stiffener, &plate, out, depth)) {
      *run.not_met = 1;
      Name_Failed_Precondition(model, Longitudinal_Stiffener_Check_Name(), Buckling_Plate_Name(plate_index));
    }
  } else {
    plate.b = web ? S->d_w : (plate_index == BUCKLING_TOP_FLANGE ? S->c_fo : S->c_fu);
    const double ratio = plate.b > ABSENT ? model->a / plate.b : 0.0;
    if (out && depth >= 2 && ratio >= COLUMN_LIKE_RATIO_BELOW) Write_Column_Like_Skipped(out, model->a, plate.b);
    Panel_Plate_Input in =
        Model_Plate_Input(model, &plate, plate_index, std::max(sigma_s, sigma_e), std::min(sigma_s, sigma_e));
    in.column_like = ratio < COLUMN_LIKE_RATIO_BELOW ? 1 : 0;
    const double b_c_eff = Calc_Compression_Effective_Width(&in, out, depth);
    if (b_c_eff < ABSENT) failed = 1;
    table.b_c_eff[0] = b_c_eff;
    if (sigma_s > sigma_e + ABSENT) {
      table.b_e_start[0] = in.b_e1;
      table.b_e_end[0] = b_c_eff - in.b_e1;
    } else {
      table.b_e_start[0] = b_c_eff - in.b_e1;
      table.b_e_end[0] = in.b_e1;
    }
    table.b_c[0] = plate.b - in.b_t_eff;
    table.b_i[0] = plate.b;
  }
  if (out && depth > 0) Indent_List_Back();
  if (failed) {
    *run.error = 1;
    return 1;
  }

  // Ineffective zones, measured from the top of the girder (web) or the
  // outer face of the web (flanges).
  double s_0 = web ? S->t_fo + fillet_top : S->t_w;
  if (S->kind == PROFILE_RHS && !stiffened) s_0 = run.input->corner + (web ? S->t_fo : S->t_w);
  Store_Plate_Holes(&table, n, w, s_0, sigma_s, sigma_e, &model->plate_holes[plate_index]);

  if (!web && Is_Two_Web_Kind(S->kind)) {
    const Plate_Hole_Arrays& holes = model->plate_holes[plate_index];
    const double b_f = plate_index == BUCKLING_TOP_FLANGE ? S->b_fo : S->b_fu;
    double b_f_V = b_f;
    for (int i = 1; i <= n; ++i) b_f_V -= holes.width[i];
    if (holes.width[0] > ABSENT) b_f_V -= holes.width[0] + table.b_e_start[0];
    if (n >= 1 && holes.width[n] > ABSENT) b_f_V -= table.b_e_end[n];
    double A_st = 0.0;
    for (int i = 0; i < n; ++i) A_st += table.A_st_eff[i] > ABSENT ? table.A_st_eff[i] : group.stiffener.A;
    if (plate_index == BUCKLING_TOP_FLANGE) {
      run.output->b_f1 = b_f_V;
      run.output->A_st_1 = A_st;
    } else {
      run.output->b_f2 = b_f_V;
      run.output->A_st_2 = A_st;
    }
  }

  if (web && !model->no_precondition_check) {
    Plate_Record web_plate = plate;
    web_plate.b = S->h - S->t_fo - S->t_fu;
    if (!flat) {
      double t_f = 0.0, b_f = 0.0;
      if (S->t_fo > ABSENT && sigma_s > ABSENT && S->b_fo > ABSENT) {
        t_f = S->t_fo;
        b_f = S->b_fo;
      } else if (S->t_fu > ABSENT && sigma_e > ABSENT && S->b_fu > ABSENT) {
        t_f = S->t_fu;
        b_f = S->b_fu;
      }
      if (t_f > 0.0) {
        double A_fc = std::floor(t_f * b_f);
        if (Is_Two_Web_Kind(S->kind)) A_fc = std::floor(A_fc / 2.0);
        if (Check_Flange_Induced_Buckling(&web_plate, 1, A_fc, sigma_s, sigma_e, model->stability_check,
                                          model->gamma_M0, model->flange_radius, FLANGE_INDUCED_WEB_BUCKLING, out,
                                          depth)) {
          *run.not_met = 1;
          Name_Failed_Precondition(model, FLANGE_INDUCED_WEB_BUCKLING_NAME, Buckling_Plate_Name(BUCKLING_WEB));
        }
      }
    }
    if (model->transverse_stiffener_present &&
        Check_Transverse_Stiffeners(&model->transverse_stiffener, &web_plate, model->a, sigma_s, sigma_e,
                                    model->gamma_M1, model->bearing_stiffener == 1, out, depth)) {
      *run.not_met = 1;
      Name_Failed_Precondition(model, TRANSVERSE_STIFFENER_CHECK_NAME, "");
    }
  }
  return 0;
}

// Step of the iteration over all plates and the effective section E.
int Iteration_Step(Run_State& run, Pass_State& pass, int k, std::FILE* out) {
  Clear_Stiffener_Stiffness_Flag();
  const Cross_Section* S = run.S;
  const int last = Is_Two_Web_Kind(S->kind) ? BUCKLING_BOTTOM_FLANGE : BUCKLING_WEB;
  for (int p = BUCKLING_WEB; p <= last; ++p)
    if (Verify_Plate(run, pass, p, k, out)) return 1;
  Cross_Section E;
  Copy_Cross_Section(S, &E);
  Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT];
  Scale_Effective_Stiffeners(run.model, groups);
  if (Calc_Effective_Section_Values(&E, groups, run.model->plate_holes)) {
    *run.error = 1;
    return 1;
  }
  pass.A_eff = E.A;
  pass.I_eff = E.I_y;
  pass.z_s_eff = E.z_s;
  pass.y_s_eff = E.y_s;
  return 0;
}

void Write_Result_Lines(Run_State& run, const Pass_State& pass, bool reserved) {
  std::FILE* list = run.list;
  const int depth = run.depth;
  const Cross_Section* S = run.S;
  const bool separate = run.model->separate_A_W != 0;
  const bool reduced = std::fabs(pass.A_eff - S->A) > ABSENT;
  if (depth > 0) {
    Write_List_Text(list, "%sTraglasten%s:\n", List_Line_Prefix,
                    reduced ? " bezogen auf den reduzierten Querschnitt" : "");
    Indent_List();
    if (!separate) {
      const double kappa = (pass.M - run.dM_Ed) / pass.I_eff;
      Write_List_Text(list, "%sres. Spannungen σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp, List_Line_Prefix,
                      pass.N / pass.A_eff - kappa * pass.z_s_eff, pass.N / pass.A_eff + kappa * (S->h - pass.z_s_eff));
    }
    Write_List_Text(list, "%sAbstand des Schwerpunkts von oben z╬\\s,eff╬r = %.1lf mm"_cp, List_Line_Prefix,
                    pass.z_s_eff);
    Write_List_Text(list, "\n");
    if (std::fabs(pass.dM * NMM_TO_KNM) > ABSENT)
      Write_List_Text(list, "%sDifferenzmoment aus Δz╬\\s╬r = %.1lf mm: ΔM╬\\Ed╬r = %.2lf kNm\n"_cp, List_Line_Prefix,
                      pass.z_s_eff - run.input->z_s0, pass.dM * NMM_TO_KNM);
    if (pass.A_eff > ABSENT)
      Write_List_Text(list, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n"_cp, List_Line_Prefix,
                      pass.A_eff * MM2_TO_CM2);
    if (pass.I_eff > ABSENT)
      Write_List_Text(list, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n"_cp, List_Line_Prefix,
                      pass.I_eff * MM4_TO_CM4);
    if (pass.W_o > ABSENT || pass.W_u > ABSENT) {
      const double stop = 18.0;
      Set_Tab_Stops(LIST_UNIT_CM, nullptr, &stop, 1);
      Write_List_Text(list, "%sWiderstandsmomente ╬tW╬\\y,eff,o╬r = %.2lf cm³"_cp, List_Line_Prefix,
                      pass.W_o * MM3_TO_CM3);
      if (reserved)
        Write_List_Text(list, "\n%s╬t"_cp, List_Line_Prefix);
      else
        Write_List_Text(list, ",  ");
      Write_List_Text(list, "W╬\\y,eff,u╬r = %.2lf cm³\n"_cp, pass.W_u * MM3_TO_CM3);
    }
  }
}

void Write_Resistance_Lines(Run_State& run, const Pass_State& pass, bool reserved) {
  std::FILE* list = run.list;
  const int depth = run.depth;
  const char* dot = List_Multiply_Sign;
  const char* gamma_index = run.gamma_index;
  const double f_y = run.S->material.f_y;
  const double gamma = run.gamma;
  const double stop = 11.0;
  Set_Tab_Stops(LIST_UNIT_CM, nullptr, &stop, 1);
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (depth > 0) Write_List_Text(list, "Traglasten ╬t"_cp);
  bool first = true;
  auto separator = [&]() {
    if (first) {
      first = false;
      return;
    }
    if (reserved) {
      Write_List_Text(list, "\n%s", List_Line_Prefix);
      if (depth > 0) Write_List_Text(list, "╬t"_cp);
    } else {
      Write_List_Text(list, ",  ");
    }
  };
  if (pass.A_eff > ABSENT) {
    separator();
    Write_List_Text(list, "N╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / γ╬\\M%s╬r = %.2lf kN"_cp, dot, gamma_index,
                    f_y * pass.A_eff / gamma * N_TO_KN);
  }
  if (pass.W_o > ABSENT) {
    separator();
    Write_List_Text(list, "M╬\\Rd,o╬r = (f╬\\y╬r%sW╬\\eff,o╬r) / γ╬\\M%s╬r = %.2lf kNm"_cp, dot, gamma_index,
                    f_y * pass.W_o / gamma * NMM_TO_KNM);
  }
  if (pass.W_u > ABSENT) {
    separator();
    Write_List_Text(list, "M╬\\Rd,u╬r = (f╬\\y╬r%sW╬\\eff,u╬r) / γ╬\\M%s╬r = %.2lf kNm"_cp, dot, gamma_index,
                    f_y * pass.W_u / gamma * NMM_TO_KNM);
  }
  Write_List_Text(list, "\n");
  if (depth > 0) Indent_List_Back();
}

// The sketch of the effective section beside the result lines.
void Draw_Effective_Section(Run_State& run, const Pass_State& pass, Pass kind) {
  std::FILE* list = run.list;
  const Cross_Section* S = run.S;
  const Buckling_Panel_Model* model = run.model;
  const Print_Settings* settings = run.input->settings;
  const bool box = S->kind == PROFILE_BOX;
  double width = 16.0, height = 16.0;
  double scale = settings->scale;
  if (!box && settings->scale < ABSENT) {
    width = 8.0;
    height = model->groups[BUCKLING_WEB].count <= 2 ? 10.0 : 16.0;
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 8.0, 0.0);
  }
  if (kind == Pass::BENDING && !box && settings->scale < ABSENT) scale = run.sketch_scale;
  Sketch_Record sketch;
  Init_Sketch_Record(&sketch);
  Copy_Cross_Section(S, &sketch.girder);
  Fill_Sketch_Groups(&sketch, model->groups, model->plate_holes);
  sketch.effective_section = 1;
  sketch.show_dimensions = 1;
  sketch.scale = scale;
  // The stresses on the effective section, compression positive.  With A_eff
  // and W_eff apart the N pass keeps no I_eff and the M pass no A_eff: the
  // N pass shows the uniform N/A_eff and the M pass the bending alone
  // (dividing by the 0 would give no number, and no diagram at all).
  const double sigma_N = pass.A_eff > ABSENT ? pass.N / pass.A_eff : 0.0;
  const double kappa = pass.I_eff > ABSENT ? (pass.M - run.dM_Ed) / pass.I_eff : 0.0;
  const double sigma_o = sigma_N - kappa * pass.z_s_eff;
  const double sigma_u = sigma_N + kappa * (S->h - pass.z_s_eff);
  if (Sketch_Drawer)
    Sketch_Drawer(&sketch, pass.y_s_eff - S->y_s, pass.z_s_eff, list, scale, width, height, 0, sigma_o, sigma_u);
  if (kind == Pass::AXIAL && !box && settings->scale < ABSENT) run.sketch_scale = sketch.scale;
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
  OLI_setYPositionCM(list, 4, 0.0);
  OLI_setYPositionCM(list, 1, -0.5);
}

// The effective section of a pass with compression (EN 1993-1-5 4.3): the
// flange outstands of an I girder reduced, then the iteration over the
// plates.  Returns 1 when the verification ends with the error flag.
int Find_Effective_Section(Run_State& run, Pass_State& pass, Pass kind, double sigma_fo, double sigma_fu) {
  Buckling_Panel_Model* model = run.model;
  Cross_Section* S = run.S;
  std::FILE* list = run.list;
  const int depth = run.depth;
  const bool separate = model->separate_A_W != 0;
  const bool flat = S->kind == PROFILE_FLAT_BAR;
  const double N = pass.N;
  const double M = pass.M;

  // Flange outstands of an I girder, and the overhangs of a box girder's
  // flanges beyond its webs: each an outstand under its flange's uniform
  // stress (EN 1993-1-5 4.4, Table 4.2 with psi = 1: k_sigma = 0.43), its
  // effective width measured from the web, the ineffective part cut off at
  // the free tip.
  const bool i_like = Is_Profile_Family(FAMILY_I_LIKE, S->kind);
  const bool overhangs = Flange_Overhang(*S, true) > ABSENT || Flange_Overhang(*S, false) > ABSENT;
  if (i_like || overhangs) {
    if (list && depth >= 2 && !flat)
      Write_List_Text(list, "%sSpannungen in den Gurtblechen σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp,
                      List_Line_Prefix, sigma_fo, sigma_fu);
    double new_width[2] = {S->b_fo, S->b_fu};
    double new_overhang[2] = {Flange_Overhang(*S, true), Flange_Overhang(*S, false)};
    for (int f = 0; f < 2; ++f) {
      const double t_f = f == 0 ? S->t_fo : S->t_fu;
      const double b_f = f == 0 ? S->b_fo : S->b_fu;
      const double sigma_f = f == 0 ? sigma_fo : sigma_fu;
      const double c = i_like ? (f == 0 ? S->c_fo : S->c_fu) : new_overhang[f];
      // A box flange without an overhang has no outstand.
      if (t_f <= ABSENT || b_f <= ABSENT || (!i_like && c <= ABSENT) || std::fabs(sigma_f) <= ABSENT) continue;
      if (list && depth > 0) {
        Write_List_Text(list, "%s%s:\n", List_Line_Prefix,
                        i_like ? Buckling_Plate_Name(f == 0 ? BUCKLING_TOP_FLANGE : BUCKLING_BOTTOM_FLANGE)
                               : Flange_Overhang_Name(f == 0));
        Indent_List();
      }
      Plate_Record outstand;
      outstand.material = S->material;
      outstand.t = t_f;
      outstand.b = c;
      outstand.l = model->a;
      Panel_Plate_Input in;
      in.plate = &outstand;
      in.sigma_1 = in.sigma_2 = sigma_f;
      in.stability_check = model->stability_check;
      in.gamma_M0 = model->gamma_M0;
      in.gamma_M1 = model->gamma_M1;
      in.b = outstand.b;
      const double b_c_eff = Calc_Compression_Effective_Width(&in, list, depth);
      if (i_like) {
        const double fillet = f == 0 ? run.input->fillet_top : run.input->fillet_bottom;
        const double b = 2.0 * (b_c_eff + fillet) + S->t_w;
        if (list && depth >= 2)
          Write_List_Text(list, "%sGesamtbreite b = 2%sb╬\\eff╬r+t╬\\w╬r = %.1lf mm\n"_cp, List_Line_Prefix,
                          List_Multiply_Sign, b);
        new_width[f] = std::min(b, b_f);
      } else {
        // The box keeps its flange between the webs; the overhang on each
        // side shrinks to b_eff from the web's outer face.
        if (list && depth >= 2)
          Write_List_Text(list, "%swirksamer Überstand je Seite b╬\\ü,eff╬r = %.1lf mm\n"_cp, List_Line_Prefix,
                          std::min(b_c_eff, c));
        new_overhang[f] = std::min(b_c_eff, c);
      }
      if (list && depth > 0) Indent_List_Back();
      if (b_c_eff < ABSENT) {
        *run.error = 1;
        return 1;
      }
    }
    const bool narrower = S->b_fo - new_width[0] > ABSENT || S->b_fu - new_width[1] > ABSENT;
    const bool shorter = Flange_Overhang(*S, true) - new_overhang[0] > ABSENT ||
                         Flange_Overhang(*S, false) - new_overhang[1] > ABSENT;
    if (narrower || shorter) {
      S->b_fo = new_width[0];
      S->b_fu = new_width[1];
      if (shorter) {
        S->b_uo = new_overhang[0];
        S->b_uu = new_overhang[1];
      }
      S->source = SECTION_SOURCE_PARAMETRIC;
      if (Check_Cross_Section(S, nullptr, 0, "") || Calc_Effective_Section_Values(S, model->groups, nullptr)) {
        *run.error = 1;
        return 1;
      }
      if (list && depth >= 2) {
        const double M_prime = M - N * (S->z_s - run.input->z_s0);
        const double k2 = M_prime / S->I_y;
        Write_List_Text(list,
                        "%sSpannungen in den Gurtblechen des reduzierten Querschnitts σ╬\\o╬r = %.1lf N/mm², "
                        "σ╬\\u╬r = %.1lf N/mm²\n"_cp,
                        List_Line_Prefix, N / S->A + k2 * (S->t_fo / 2.0 - S->z_s),
                        N / S->A + k2 * (S->h - S->z_s - S->t_fu / 2.0));
      }
    }
  }

  // The iteration: silent unless the areas and moduli are separate or the
  // extra information is asked at depth 2.
  const bool extra = run.input->settings && run.input->settings->extra_information;
  std::FILE* steps = separate || (extra && depth >= 2) ? list : nullptr;
  const bool silent = steps == nullptr;
  const double fillet_top = model->groups[BUCKLING_WEB].count >= 1 ? 0.0 : run.input->fillet_top;
  const double fillet_bottom = model->groups[BUCKLING_WEB].count >= 1 ? 0.0 : run.input->fillet_bottom;
  for (int k = 0;; ++k) {
    if (!separate) {
      run.N_Rd = 0.0;
      pass.dM = 0.0;
    }
    if (Iteration_Step(run, pass, k, steps)) return 1;
    const double dz_s = pass.z_s_eff - run.input->z_s0;
    if (separate) {
      if (kind == Pass::AXIAL) pass.I_eff = 0.0;
      if (kind == Pass::BENDING) pass.A_eff = 0.0;
      pass.dM = dz_s * N;
      run.dM_Ed += pass.dM;
      pass.W_o = pass.I_eff / (pass.z_s_eff - S->t_fo / 2.0);
      pass.W_u = pass.I_eff / (S->h - pass.z_s_eff - S->t_fu / 2.0);
      break;
    }
    const double dM = dz_s * N;
    const double sigma_N_eff = N / pass.A_eff;
    const double kappa_eff = (M - dM) / pass.I_eff;
    const double s_new = sigma_N_eff + kappa_eff * (S->t_fo - pass.z_s_eff + fillet_top);
    const double e_new = sigma_N_eff + kappa_eff * (S->h - pass.z_s_eff - S->t_fu - fillet_bottom);
    const bool changed = std::fabs(s_new - pass.edge_s[BUCKLING_WEB]) > 0.1 ||
                         std::fabs(e_new - pass.edge_e[BUCKLING_WEB]) > 0.1;
    if (changed && k < model->max_iterations) {
      pass.edge_s[BUCKLING_WEB] = s_new;
      pass.edge_e[BUCKLING_WEB] = e_new;
      if (Is_Two_Web_Kind(S->kind)) {
        const double top = sigma_N_eff + kappa_eff * (S->t_fo / 2.0 - pass.z_s_eff);
        const double bottom = sigma_N_eff + kappa_eff * (S->h - pass.z_s_eff - S->t_fu / 2.0);
        pass.edge_s[BUCKLING_TOP_FLANGE] = pass.edge_e[BUCKLING_TOP_FLANGE] = top;
        pass.edge_s[BUCKLING_BOTTOM_FLANGE] = pass.edge_e[BUCKLING_BOTTOM_FLANGE] = bottom;
      }
      if (steps && depth > 0) {
        Write_List_Text(steps, "%s%d. Iterationsschritt: ", List_Line_Prefix, k + 2);
        if (extra && depth >= 2)
          Write_List_Text(steps,
                          "neue extremale Spannungsverteilung σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²  "
                          "(Δz╬\\s╬r = %.1lf mm)"_cp,
                          sigma_N_eff - pass.z_s_eff * kappa_eff, sigma_N_eff + (S->h - pass.z_s_eff) * kappa_eff,
                          dz_s);
        Write_List_Text(steps, "\n");
      }
      continue;
    }
    if (silent && list) {
      // The last step once more on the list (it converges at once).
      if (depth > 0 && k > 0) Write_List_Text(list, "%snach %d Iterationsschritten:\n", List_Line_Prefix, k + 1);
      if (Iteration_Step(run, pass, k, list)) return 1;
    }
    pass.dM = dM;
    run.dM_Ed += dM;
    pass.W_o = pass.I_eff / (pass.z_s_eff - S->t_fo / 2.0);
    pass.W_u = pass.I_eff / (S->h - pass.z_s_eff - S->t_fu / 2.0);
    break;
  }

  return 0;
}

// A pass without compression at either flange, or not reduced for buckling
// ("nur Klasse 4"): the effective section is the gross section (A_eff = A,
// EN 1993-1-5 4.6).
void Take_Gross_Section(Run_State& run, Pass_State& pass, Pass kind) {
  const Cross_Section* S = run.S;
  pass.A_eff = S->A;
  pass.I_eff = kind == Pass::AXIAL ? 0.0 : S->I_y;
  pass.z_s_eff = S->z_s;
  pass.y_s_eff = S->y_s;
  pass.dM = (pass.z_s_eff - run.input->z_s0) * pass.N;
  run.dM_Ed += pass.dM;
  pass.W_o = pass.I_eff / (pass.z_s_eff - S->t_fo / 2.0);
  pass.W_u = pass.I_eff / (S->h - pass.z_s_eff - S->t_fu / 2.0);
}

// One pass; returns 1 when the verification ends with the error flag.
int Run_Pass(Run_State& run, Pass kind, double N, double M) {
  Buckling_Panel_Model* model = run.model;
  Cross_Section* S = run.S;
  std::FILE* list = run.list;
  const int depth = run.depth;
  const bool flat = S->kind == PROFILE_FLAT_BAR;
  Pass_State pass;
  pass.N = N;
  pass.M = M;

  for (Plate_Hole_Arrays& holes : model->plate_holes) holes = Plate_Hole_Arrays{};
  if (list && depth > 0) {
    if (kind == Pass::AXIAL)
      Write_List_Text(list, "%s╬_Effektive Querschnittsfläche╬r für N╬\\Ed╬r = %.1lf kN, M╬\\Ed╬r = 0\n"_cp,
                      List_Line_Prefix, N * N_TO_KN);
    else if (kind == Pass::BENDING)
      Write_List_Text(list, "%s╬_Effektives Widerstandsmoment╬r für M╬\\Ed╬r = %.1lf kNm, N╬\\Ed╬r = 0\n"_cp,
                      List_Line_Prefix, M * NMM_TO_KNM);
    else
      Write_List_Text(list, "%s╬_Effektive Querschnittsfläche\n"_cp, List_Line_Prefix);
  }
  const double sigma_N = N / S->A;
  const double kappa = M / S->I_y;
  const double sigma_fo = sigma_N + kappa * (S->t_fo / 2.0 - S->z_s);
  const double sigma_fu = sigma_N + kappa * (S->h - S->z_s - S->t_fu / 2.0);
  if (run.input->gross_section) {
    // Not reduced for buckling, yet held against the gross section with the
    // partial factor of the method (EN 1993-1-5 4.6 with A_eff = A, W_eff =
    // W_el): the verdict stands on a computed U.
    if (list && depth > 0)
      Write_List_Text(list, "%sohne Abminderung für Plattenbeulen: A╬\\eff╬r = A, W╬\\eff╬r = W╬\\el╬r\n"_cp,
                      List_Line_Prefix);
    Take_Gross_Section(run, pass, kind);
    // The bending pass of "A aus Druck, W aus Biegung" gives the moduli of
    // both flanges (its area is the axial pass's).
    if (kind == Pass::BENDING) pass.A_eff = 0.0;
  } else if (sigma_fo < ABSENT && sigma_fu < ABSENT) {
    if (list)
      Write_List_Text(list,
                      flat ? "%sSpannungen σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0  →  kein Beulen, A╬\\eff╬r = A %s\n"_cp
                           : "%sSpannungen in den Gurtblechen σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0  →  kein Beulen, A╬\\eff╬r = A %s\n"_cp,
                      List_Line_Prefix, sigma_fo, sigma_fu, Get_Purple_Alarm_Marker());
    Take_Gross_Section(run, pass, kind);
  } else if (Find_Effective_Section(run, pass, kind, sigma_fo, sigma_fu)) {
    return 1;
  }

  // Resistances of the pass.
  const double f_y = S->material.f_y;
  const double gamma = run.gamma;
  run.N_Rd += f_y * pass.A_eff / gamma;
  run.M_Rd_o += f_y * pass.W_o / gamma;
  run.M_Rd_u += f_y * pass.W_u / gamma;

  if (!list) return 0;
  const Print_Settings* settings = run.input->settings;
  const bool sketch = depth > 0 && settings && settings->sketches && std::fabs(pass.A_eff - S->A) > ABSENT;
  const bool reserved = sketch && S->kind != PROFILE_BOX;
  if (reserved) {
    Close_Text_Block(list);
    OLI_storeYPosition(list, 1);
    OLI_reserveSpaceCM(list, 5.0);
  }
  Write_Result_Lines(run, pass, reserved);
  Write_Resistance_Lines(run, pass, reserved);
  if (sketch) {
    Close_Text_Block(list);
    Draw_Effective_Section(run, pass, kind);
  }
  return 0;
}

// The partial factor of the resistances, one for every pass: the method's
// (gamma_M1 with the stability check of EN 1993-1-1 6.3) when N_Ed and M_Ed
// together compress a flange (at its mid-plane) or the section is held
// unreduced ("nur Klasse 4"); gamma_M0 when they compress neither: under
// tension nothing can buckle.  With A_eff and W_eff apart the axial and the
// bending pass take the factor the one pass takes without the option, so
// that the option on and off give one U where no plate is reduced.
void Set_Partial_Factor(Run_State& run) {
  const Cross_Section* S = run.S;
  const Buckling_Panel_Model* model = run.model;
  bool compressed = run.input->gross_section != 0;
  if (!compressed && S->A > ABSENT && S->I_y > ABSENT) {
    const double sigma_N = model->N_Ed / S->A;
    const double kappa = model->M_Ed / S->I_y;
    compressed = sigma_N + kappa * (S->t_fo / 2.0 - S->z_s) >= ABSENT ||
                 sigma_N + kappa * (S->h - S->z_s - S->t_fu / 2.0) >= ABSENT;
  }
  run.gamma = compressed ? run.input->gamma : model->gamma_M0;
  run.gamma_index = compressed && model->stability_check ? "1" : "0";
}

// Whether the fibre of eta_a governs the one of eta_b: the larger magnitude,
// with no margin that a U could hide behind; two values apart by no more
// than rounding noise (ETA_TIE of their size) are one, and eta_b stays.
constexpr double ETA_TIE = 1e-9;
bool Larger_Eta(double eta_a, double eta_b) {
  return std::fabs(eta_a) > std::fabs(eta_b) * (1.0 + ETA_TIE) + ETA_TIE;
}

// eta_1 = U_p from the resistances of the passes (EN 1993-1-5 4.6, (4.14))
// at the mid-planes of both flanges, compression positive, M' = M_Ed -
// Delta M_Ed: eta_u = N_Ed/N_Rd + M'/M_Rd,u at the bottom flange, eta_o =
// N_Ed/N_Rd - M'/M_Rd,o at the top flange; the larger in magnitude governs
// (the fibre of the effective section with the largest stress).  With A_eff
// and W_eff apart, N_Rd is the axial pass's and M_Rd,o, M_Rd,u the bending
// pass's: W_eff is referred to both flanges there too, so that a tension
// flange beyond f_y fails as it does without the option.
void Verify_Eta_1(Run_State& run) {
  Buckling_Panel_Model* model = run.model;
  std::FILE* list = run.list;
  const int depth = run.depth;
  const bool separate = model->separate_A_W != 0;
  const double N = model->N_Ed;
  const double M_prime = model->M_Ed - run.dM_Ed;
  if (std::fabs(N) > ABSENT && std::fabs(M_prime) < ABSENT) run.M_Rd_o = run.M_Rd_u = 0.0;
  if (std::fabs(N) <= ABSENT && std::fabs(M_prime) <= ABSENT) {
    model->U_p = 0.0;
    return;
  }
  double eta_N = run.N_Rd > ABSENT ? N / run.N_Rd : 0.0;
  double eta_M = run.M_Rd_u > ABSENT ? M_prime / run.M_Rd_u : 0.0;
  double eta_1 = eta_N + eta_M;  // eta_u
  const char* label = ",u";
  if (run.M_Rd_o > ABSENT) {
    const double eta_o = eta_N - M_prime / run.M_Rd_o;
    if (Larger_Eta(eta_o, eta_1)) {
      eta_1 = eta_o;
      eta_M = -M_prime / run.M_Rd_o;
      label = ",o";
    }
  } else if (Larger_Eta(eta_N, eta_1)) {
    // Without a top resistance the axial term alone is the top value.
    eta_1 = eta_N;
    eta_M = 0.0;
    label = ",o";
  }
  if (run.M_Rd_u <= ABSENT && run.M_Rd_o <= ABSENT) label = "";
  // Shown by magnitude, with the signs of the terms adjusted.
  if (eta_1 < 0.0) {
    eta_1 = -eta_1;
    eta_N = -eta_N;
    eta_M = -eta_M;
  }
  eta_1 = Round_Utilisation(eta_1);
  model->U_p = eta_1;
  const bool axial_term = std::fabs(eta_N) > ABSENT;
  const bool moment_term = std::fabs(eta_M) > ABSENT || (std::fabs(M_prime) > ABSENT && !axial_term);
  // The check as the final result names it: at the mid-plane of the flange
  // whose fibre governs (a flat bar's edge).
  const bool flat = run.S->kind == PROFILE_FLAT_BAR;
  std::string check = axial_term && moment_term && separate ? "Plattenbeulen (M-N-Interaktion)" : "Plattenbeulen";
  if (*label) check += label[1] == 'o' ? (flat ? " Rand o" : " Flansch oben") : (flat ? " Rand u" : " Flansch unten");
  run.output->U_p_check = check;
  if (!list) return;

  Write_List_Text(list, "%s", List_Line_Prefix);
  if (depth > 0) {
    Write_List_Text(list, "╬_Nachweis"_cp);
    if (axial_term && moment_term && separate) Write_List_Text(list, " (M-N-Interaktion)");
    Write_List_Text(list, "\n");
    if (run.dM_Ed != 0.0 && moment_term) {
      Write_List_Text(list, "%sEinwirkendes Moment ", List_Line_Prefix);
      Write_List_Text(list, "M╬\\Ed╬r' = M╬\\Ed╬r - ΔM╬\\Ed╬r = %.2lf kNm\n"_cp, M_prime * NMM_TO_KNM);
    }
    Write_List_Text(list, "%s", List_Line_Prefix);
  }
  if (axial_term) Write_List_Text(list, "%s|N╬\\Ed╬r|/N╬\\Rd╬r"_cp, eta_N < 0.0 ? "-" : "");
  if (moment_term) {
    if (axial_term) Write_List_Text(list, " %s ", eta_M < 0.0 ? "-" : "+");
    else if (eta_M < 0.0) Write_List_Text(list, "-");
    Write_List_Text(list, run.dM_Ed != 0.0 ? "|M╬\\Ed╬r'|"_cp : "|M╬\\Ed╬r|"_cp);
    if (depth == 0)
      Write_List_Text(list, "/M╬\\Rd╬r"_cp);
    else
      Write_List_Text(list, "/M╬\\Rd%s╬r"_cp, label);
  }
  if (axial_term && moment_term && depth > 0) {
    Write_List_Text(list, " = ");
    Write_List_Text(list, "%s%.3lf", eta_N < 0.0 ? "-" : "", std::fabs(eta_N));
    Write_List_Text(list, " %s ", eta_M < 0.0 ? "-" : "+");
    Write_List_Text(list, "%.3lf", std::fabs(eta_M));
  }
  Write_List_Text(list, " = %.3lf  %s  1  %s\n", eta_1, Utilisation_Relation_Sign(eta_1),
                  Get_Utilisation_Marker(eta_1));
}

}  // namespace

void Set_System_Sketch_Drawer(System_Sketch_Drawer drawer) { Sketch_Drawer = drawer; }

Effective_Section_Output Gross_Flange_Values(const Buckling_Panel_Model* model, const Cross_Section* S) {
  const Buckling_Stiffener_Group& top = model->groups[BUCKLING_TOP_FLANGE];
  const Buckling_Stiffener_Group& bottom = model->groups[BUCKLING_BOTTOM_FLANGE];
  Effective_Section_Output values;
  values.b_f1 = S->b_fo;
  values.b_f2 = S->b_fu;
  values.A_st_1 = std::max(top.count, 0) * top.stiffener.A;
  values.A_st_2 = std::max(bottom.count, 0) * bottom.stiffener.A;
  return values;
}

void Write_Method_Section_Heading(std::FILE* list, int depth, const char* title) {
  if (!list) return;
  if (depth > 0) {
    Add_Paragraph_Space(0.3);
    Write_List_Text(list, "%s╬H"_cp, List_Line_Prefix);
  } else {
    Write_List_Text(list, "%s", List_Line_Prefix);
  }
  Write_List_Text(list, "%s", title);
  Write_List_Text(list, "\n");
}

int Verify_Effective_Section(Buckling_Panel_Model* model, const Effective_Section_Input* input, std::FILE* list,
                             int depth, int* error, int* not_met, Effective_Section_Output* output) {
  Cross_Section* S = input->S;
  const bool tool_combined = model->coefficient_source == COEFFICIENTS_BY_EIGENVALUES && model->combined;
  Set_Web_Width_Mode(tool_combined ? 0 : 1);
  Write_Method_Section_Heading(list, depth, "Plattenbeulen");
  const double shear_lag_b_fo = S->b_fo;
  const double shear_lag_b_fu = S->b_fu;
  const double gross_b_uo = S->b_uo;
  const double gross_b_uu = S->b_uu;
  Run_State run{model, input, S, list, depth, error, not_met, output};
  Set_Partial_Factor(run);
  model->U_p = 0.0;
  // A flange that is not reduced (in tension, or not a box girder) keeps its
  // width and its gross stiffener area for the shear section.
  *output = Gross_Flange_Values(model, S);
  if (model->separate_A_W) {
    if (std::fabs(model->N_Ed) >= ABSENT && Run_Pass(run, Pass::AXIAL, model->N_Ed, 0.0)) return 1;
    if (std::fabs(model->M_Ed) >= ABSENT) {
      S->b_fo = shear_lag_b_fo;
      S->b_fu = shear_lag_b_fu;
      S->b_uo = gross_b_uo;
      S->b_uu = gross_b_uu;
      for (Plate_Hole_Arrays& holes : model->plate_holes) holes = Plate_Hole_Arrays{};
      if (Print_Stiffened_Section_Values(model, S, nullptr, 0, 0)) {
        if (list) Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
        *error = 1;
        return 1;
      }
      if (Run_Pass(run, Pass::BENDING, 0.0, model->M_Ed)) return 1;
    }
  } else if (Run_Pass(run, Pass::SINGLE, model->N_Ed, model->M_Ed)) {
    return 1;
  }
  if (!Is_Two_Web_Kind(S->kind)) {
    output->b_f1 = S->b_fo;
    output->b_f2 = S->b_fu;
  }
  Verify_Eta_1(run);
  return 0;
}
