#include "plate_buckling/effective_stiffened_plate.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/effective_widths.h"
#include "plate_buckling/failed_check.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/plate_reduction.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

void Clear_Sub_Panel_Table(Sub_Panel_Table* table) { *table = Sub_Panel_Table{}; }

void Calc_Sub_Panel_Widths(const Buckling_Stiffener_Group* group, double w, double b, double* widths) {
  const int n = group->count;
  double used = 0.0;
  for (int i = 0; i <= n; ++i) {
    if (i == n)
      widths[i] = b - used;
    else if (i == 0)
      widths[i] = group->positions[0] - w / 2.0;
    else
      widths[i] = group->positions[i] - w;
    used += widths[i] + w;
  }
}

Loaded_Sub_Panels Get_Loaded_Sub_Panels(const Buckling_Stiffener_Group* group, double t_w, double h_w, int bottom) {
  Loaded_Sub_Panels loaded;
  if (!group || group->count < 1 || group->count > BUCKLING_STIFFENER_CAPACITY) return loaded;
  const int n = group->count;
  // The clear distances (6.4(3)): the stiffener's width at the web from
  // face to face, whatever the web width mode the method set.
  const double w = Get_Web_Outer_Width(&group->stiffener, t_w);
  double widths[BUCKLING_SUB_PANEL_CAPACITY] = {};
  Calc_Sub_Panel_Widths(group, w, h_w, widths);
  loaded.b_1 = bottom ? widths[n] : widths[0];
  loaded.b_2 = bottom ? widths[n - 1] : widths[1];
  return loaded;
}

bool Has_Class_4_Stiffener_Part(const Cross_Section* stiffener, const Plate_Record& plate, double w, int kind,
                                double sigma_1, double sigma_2, int no_raise, double gamma_M0, std::FILE* list,
                                int depth) {
  struct Part {
    double t;  // mm
    double b;  // mm
  };
  const double t = plate.t;
  Part parts[3];
  if (stiffener->kind == PROFILE_TRAPEZOID) {
    double phi = 0.0, e = 0.0;
    Get_Trapezoid_Geometry(stiffener, t, &phi, nullptr, &e, nullptr);
    parts[0] = {t, w};
    parts[1] = {stiffener->t_fo, w - 2.0 * e};
    parts[2] = {stiffener->t_w, ((t - stiffener->t_fo) / 2.0 + stiffener->h) / std::cos(phi)};
  } else {
    parts[0] = {t, w};
    parts[1] = {stiffener->t_w, w};
    parts[2] = {stiffener->t_fo, (t - stiffener->t_w) / 2.0 + stiffener->b_fo};
  }
  bool class_4 = false;
  for (const Part& part : parts) {
    Plate_Record p = plate;
    p.t = part.t;
    p.b = part.b;
    if (Is_Panel_Class_4(&p, kind, sigma_1, sigma_2, no_raise, gamma_M0, list, depth)) class_4 = true;
  }
  return class_4;
}

namespace {

// Local buckling of the plates of a closed stiffener after sub-panel i:
// the plate under it, its back (or top plate) and one leg (or inclined
// web) under sigma_far at the far edge of its footprint and sigma_b.
void Check_Closed_Stiffener_Plates(Panel_Plate_Input* input, const Cross_Section* stiffener, int number, double w,
                                   double sigma_b, double sigma_far, std::FILE* list, int depth) {
  const Plate_Record* plate = input->plate;
  if (list && depth >= 1) Write_List_Text(list, "%sBeulfelder der Steife %d:  ", List_Line_Prefix, number);
  if (sigma_b < ABSENT && sigma_far < ABSENT) {
    if (list && depth == 1) Write_List_Text(list, "%s", List_Line_Prefix);
    if (list && depth >= 2) {
      Write_List_Text(list, "\n");
      Indent_List();
      Write_List_Text(list, "%sσ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0  →  "_cp, List_Line_Prefix,
                      sigma_far, sigma_b);
      Indent_List_Back();
    }
    if (list && depth >= 1) Write_List_Text(list, "Steife im Zugbereich\n");
    return;
  }
  if (list && depth >= 2) {
    Write_List_Text(list, "\n");
    Indent_List();
    Write_List_Text(list, "%sSpannungen am Beulfeld der Steife σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, sigma_far, sigma_b);
  }
  if (Has_Class_4_Stiffener_Part(stiffener, *plate, w, input->internal, sigma_far, sigma_b, input->stability_check,
                                 input->gamma_M0, depth >= 2 ? list : nullptr, depth)) {
    input->not_met = 1;
    if (!input->not_met_check) input->not_met_check = CLOSED_STIFFENER_LOCAL_BUCKLING_NAME;
    if (list && depth >= 1) Write_Failure_Line(list, "lokales Beulen kann nicht ausgeschlossen werden");
  } else if (list && depth >= 1) {
    Write_List_Text(list, "lokales Beulen ausgeschlossen %s\n", Get_Ok_Marker());
  }
  if (list && depth >= 2) Indent_List_Back();
}

void Write_Column_Results(std::FILE* list, int j, const Sub_Panel_Table* table, double A_st_eff) {
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list,
                  "%swirksame Breiten der angrenzenden Beulfelder b╬\\%d,e2,eff╬r = ρ%sb╬\\%d,c,eff╬r = %.1lf mm,  "
                  "b╬\\%d,e1,eff╬r = ρ%sb╬\\%d,c,eff╬r = %.1lf mm\n"_cp,
                  List_Line_Prefix, j + 1, dot, j + 1, table->b_e_end[j], j + 2, dot, j + 2, table->b_e_start[j + 1]);
  Write_List_Text(list, "%swirksame Fläche der Steife A╬\\st,eff╬r = ρ%sA╬\\st╬r = %.2lf cm²\n"_cp, List_Line_Prefix,
                  dot, A_st_eff * MM2_TO_CM2);
}


// The column of one stiffener with the parts of the sub-panels next to it.
struct Column_Parts {
  double sigma_sl = 0.0;
  double b_left = 0.0, b_right = 0.0;  // to the next stiffener or edge (the whole rest beside the tension zone)
  double b_col = 0.0;                  // gross width of the column's plate
  double b_parts_eff = 0.0;            // its effective parts
};

// Two stiffeners in the compression zone of the input's plate (EN 1993-1-5
// A.2.1(5); the input as Calc_Stiffened_Panel_Areas is given it), with the
// parts of their columns: the plate's sigma_cr,p is the smallest of each
// alone, the other holding, and both lumped into one (formed as the
// reduced stress method forms it, the start and the end edge being the
// edges y = 0 and y = b); every column takes it.  Where the lumped
// stiffener governs, its column (A_sl = A_1 + A_2, I_sl = I_1 + I_2 at its
// stress; beta_A that of both columns' plate parts) goes into
// lumped_column and two, beside which each stiffener's own column is
// formed; the column's profile is that of group, the plate's stiffeners.
// The cases and the one that governs into the list.
void Two_Compression_Stiffeners(const Panel_Plate_Input& input, const Buckling_Stiffener_Group& group,
                                const Column_Parts parts[2], Two_Stiffener_Sigma_Cr_P* two,
                                Stiffener_Column* lumped_column, std::FILE* list, int depth) {
  const Plate_Record* plate = input.plate;
  const double sigma_1 = input.sigma_1;
  const double sigma_2 = input.sigma_2;
  const double t = plate->t;
  const bool print = list && depth >= 1;
  if (print) {
    Write_List_Text(list, "%sGesamtfeld, zwei Längssteifen in der Druckzone:\n"_cp, List_Line_Prefix);
    Indent_List();
  }
  Plate_Record local = *plate;
  double alone[2] = {};
  for (int j = 0; j < 2; ++j) {
    if (print) {
      Write_List_Text(list, "%s%s:\n", List_Line_Prefix,
                      Two_Stiffener_Case_Name(j == 0 ? GOVERNING_FIRST_ALONE : GOVERNING_SECOND_ALONE));
      Indent_List();
    }
    local.b = parts[j].b_col;
    alone[j] = Calc_Sigma_Cr_P(&local, input.internal, &group, sigma_2, sigma_1, plate->b, parts[j].sigma_sl,
                               parts[j].b_left, parts[j].b_right, 0.0, 0.0, 0, list, depth);
    if (print) Indent_List_Back();
  }
  two->governing = alone[1] < alone[0] ? GOVERNING_SECOND_ALONE : GOVERNING_FIRST_ALONE;
  two->sigma_cr_p = std::min(alone[0], alone[1]);
  Lumped_Stiffener lumped;
  const bool lumps = Lumps_Two_Stiffeners(&group, 0, std::max(parts[0].sigma_sl, parts[1].sigma_sl),
                                          std::min(parts[0].sigma_sl, parts[1].sigma_sl));
  if (lumps) {
    Compression_Stiffener pair[2];
    Get_Two_Compression_Stiffeners(plate, &group, sigma_1, sigma_2, pair);
    lumped = Calc_Lumped_Stiffener(plate, &group, sigma_1, sigma_2, pair[0], pair[1]);
    if (print) {
      Write_Lumped_Stiffener(list, lumped);
      Indent_List();
    }
    const double sigma_cr = Calc_Lumped_Sigma_Cr_P(plate, &group, sigma_1, sigma_2, lumped, list, depth);
    if (print) Indent_List_Back();
    if (sigma_cr < two->sigma_cr_p) {
      two->sigma_cr_p = sigma_cr;
      two->governing = GOVERNING_LUMPED;
    }
  }
  if (print) Write_Governing_Sigma_Cr_P(list, two->sigma_cr_p, two->governing);
  if (lumps && two->governing == GOVERNING_LUMPED) {
    const Plate_Stiffener st = Group_Plate_Stiffener(&group);
    double A_eff = 0.0, A_gross = 0.0;
    for (int j = 0; j < 2; ++j) {
      const Stiffener_Column own = Get_Stiffener_Column(st, parts[j].b_col, parts[j].b_parts_eff, t);
      A_eff += own.A_sl_eff;
      A_gross += own.strip.A_sl;
    }
    *lumped_column = Get_Lumped_Column(st, lumped, t, A_gross > ABSENT ? A_eff / A_gross : 1.0);
    two->column = lumped_column;
    two->column_sigma_sl = lumped.sigma;
  }
  if (print) Indent_List_Back();
}
}  // namespace

int Calc_Stiffened_Panel_Areas(Panel_Plate_Input* input, Sub_Panel_Table* table, std::FILE* list, int depth) {
  const int n = input->group.count;
  if (n < 0) return 0;
  if (n > BUCKLING_STIFFENER_CAPACITY) return 1;  // a broken group: no table rows for it
  const Plate_Record* plate = input->plate;
  const double b = plate->b;
  const double a = plate->l;
  const double t = plate->t;
  const double sigma_1 = input->sigma_1;
  const double sigma_2 = input->sigma_2;
  const int source = input->coefficient_source;
  const double alpha_cr = input->alpha_cr;
  const Buckling_Stiffener_Group group = input->group;
  const Cross_Section* stiffener = &group.stiffener;
  const double w = Get_Web_Spacing(stiffener, t);
  const double g = b > ABSENT ? (sigma_2 - sigma_1) / b : 0.0;
  const bool closed = Has_Two_Webs(*stiffener) && !input->no_precondition_check;
  int result = 0;
  int k = 0;

  Plate_Record local = *plate;
  input->plate = &local;
  double widths[BUCKLING_SUB_PANEL_CAPACITY] = {};
  Calc_Sub_Panel_Widths(&group, w, b, widths);
  double y = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double b_i = widths[i];
    const double sigma_a = sigma_1 + y * g;
    const double sigma_b = sigma_1 + (y + b_i) * g;
    const int number = group.sub_panel_numbers[i] > 0 ? group.sub_panel_numbers[i] : i + 1;
    if (list && depth >= 1) {
      Write_List_Text(list, "%sEinzelfeld %d:\n", List_Line_Prefix, number);
      Indent_List();
    }
    double b_c_eff = b_i, b_e1 = b_i / 2.0, b_e2 = b_i / 2.0, b_c = b_i;
    if (sigma_a > ABSENT || sigma_b > ABSENT) {
      const double ratio = b_i > ABSENT ? a / b_i : 0.0;
      if (list && depth >= 2 && ratio >= COLUMN_LIKE_RATIO_BELOW) Write_Column_Like_Skipped(list, a, b_i);
      local = *plate;
      local.b = b_i;
      input->column_like = ratio < COLUMN_LIKE_RATIO_BELOW ? 1 : 0;
      input->group.count = 0;
      input->sigma_1 = sigma_b;
      input->sigma_2 = sigma_a;
      input->b = b_i;
      input->coefficient_source = source == COEFFICIENTS_BY_EIGENVALUES ? COEFFICIENTS_BY_EIGENVALUES
                                                                        : COEFFICIENTS_BY_FORMULAS;
      input->alpha_cr = group.sub_panel_alpha_cr.value[i];
      b_c_eff = Calc_Compression_Effective_Width(input, list, depth);
      if (b_c_eff < ABSENT) result = 1;
      b_e1 = input->b_e1;
      b_e2 = b_c_eff - b_e1;
      b_c = b_i - input->b_t_eff;
      if (i < n && sigma_b > ABSENT) ++k;
    } else {
      if (list && depth >= 2)
        Write_List_Text(list, "%sZugblech:  b = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                        List_Line_Prefix, b_i, sigma_a, sigma_b);
      if (list && depth >= 1)
        Write_List_Text(list, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n"_cp, List_Line_Prefix, b_i);
    }
    table->b_c_eff[i] = b_c_eff;
    if (sigma_a > sigma_b - ABSENT) {
      table->b_e_start[i] = b_e1;
      table->b_e_end[i] = b_e2;
    } else {
      table->b_e_start[i] = b_e2;
      table->b_e_end[i] = b_e1;
    }
    table->b_c[i] = b_c;
    table->b_i[i] = b_i;
    if (list && depth >= 1) Indent_List_Back();
    if (closed && i < n) {
      const double sigma_far = sigma_1 + (y + b_i + w) * g;
      Check_Closed_Stiffener_Plates(input, stiffener, i + 1, w, sigma_b, sigma_far, list, depth);
    }
    y += b_i + w;
  }
  input->group.count = n;
  if (n == 0) {
    input->plate = plate;
    return result;
  }

  // Compressed stiffeners: the k next to the more compressed edge, all of
  // them under uniform stress.
  const bool uniform = std::fabs(sigma_2 - sigma_1) < ABSENT;
  const bool start_more = !uniform && sigma_2 < sigma_1;
  const auto compressed = [&](int j) { return uniform || (start_more ? j < k : j >= n - k); };
  const double A_st = Stiffener_Area(Group_Plate_Stiffener(&group));  // a pair on both faces: both profiles

  // The column of stiffener j with the parts of sub-panels j and j + 1
  // next to it, before any column reduced them.
  const auto column_parts = [&](int j) {
    Column_Parts c;
    double y_j = 0.0;
    for (int m = 0; m <= j; ++m) y_j += group.positions[m];
    c.sigma_sl = sigma_1 + y_j * g;
    c.b_left = j == 0 ? table->b_i[0] : table->b_i[j] + w / 2.0;
    c.b_right = j + 1 == n ? table->b_i[n] : table->b_i[j + 1] + w / 2.0;
    if (!uniform && k < n) {
      if (start_more && j + 1 == k) {
        double used = 0.0;
        for (int m = 0; m <= j + 1; ++m) used += table->b_i[m] + w;
        c.b_right = table->b_i[j + 1] + (b + w - used);
      } else if (!start_more && j == n - k) {
        double before = 0.0;
        for (int m = 0; m < j; ++m) before += table->b_i[m] + w;
        c.b_left = table->b_i[j] + before;
      }
    }
    c.b_col = table->b_e_start[j + 1] / table->b_c_eff[j + 1] * table->b_c[j + 1] +
              table->b_e_end[j] / table->b_c_eff[j] * table->b_c[j];
    c.b_parts_eff = table->b_e_end[j] + table->b_e_start[j + 1];
    return c;
  };

  // Two stiffeners in the compression zone: the plate's sigma_cr,p for
  // every column, and where the lumped stiffener governs its column beside
  // each stiffener's own.
  Two_Stiffener_Sigma_Cr_P two_stiffeners;
  Stiffener_Column lumped_column;
  const bool two_compressed = n == 2 && source == COEFFICIENTS_BY_FORMULAS && compressed(0) && compressed(1);
  if (two_compressed) {
    const Column_Parts parts[2] = {column_parts(0), column_parts(1)};
    Panel_Plate_Input whole = *input;  // the plate as given: the sub-panels took the input's fields
    whole.plate = plate;
    whole.sigma_1 = sigma_1;
    whole.sigma_2 = sigma_2;
    whole.coefficient_source = source;
    whole.alpha_cr = alpha_cr;
    Two_Compression_Stiffeners(whole, group, parts, &two_stiffeners, &lumped_column, list, depth);
  }

  for (int j = 0; j < n; ++j) {
    const Column_Parts c = column_parts(j);
    const double sigma_sl = c.sigma_sl;
    if (list && depth >= 1) {
      Write_List_Text(list, "%sGesamtfeld, Steife %d:\n", List_Line_Prefix, j + 1);
      Indent_List();
    }
    if (list && depth >= 2)
      Write_List_Text(list, "%sSpannung in der Steife σ╬\\sl╬r = %.1lf N/mm²\n"_cp, List_Line_Prefix, sigma_sl);
    if (!compressed(j)) {
      if (list && depth >= 1) Write_List_Text(list, "%sSteife im Zugbereich  →  ρ = 1\n"_cp, List_Line_Prefix);
      table->A_st_eff[j] = A_st;
      if (list && depth >= 1) Write_Column_Results(list, j, table, A_st);
      if (list && depth >= 1) Indent_List_Back();
      continue;
    }
    if (list && depth >= 2 && source == COEFFICIENTS_BY_FORMULAS)
      Write_List_Text(list,
                      "%sSteifendicke in der Stegachse t╬\\w,sl╬r = %.1lf mm, anteilige wirksame Breiten "
                      "b╬\\%d,e2╬r = %.1lf mm, b╬\\%d,e1╬r = %.1lf mm\n"_cp,
                      List_Line_Prefix, w, j + 1, table->b_e_end[j], j + 2, table->b_e_start[j + 1]);
    local = *plate;
    local.b = c.b_col;
    input->column_like = 1;
    input->sigma_1 = sigma_2;
    input->sigma_2 = sigma_1;
    input->group.count = n;
    input->b = b;
    input->b_left = c.b_left;
    input->b_right = c.b_right;
    input->b_parts_eff = c.b_parts_eff;
    input->coefficient_source = source;
    input->alpha_cr = alpha_cr;
    input->sigma_sl = sigma_sl;
    two_stiffeners.stiffener = j + 1;
    input->two_stiffeners = two_compressed ? &two_stiffeners : nullptr;
    const double rho_c = Calc_Stiffener_Column_Rho_C(input, list, depth);
    input->two_stiffeners = nullptr;
    if (!input->no_precondition_check) {
      const double sigma_lim = rho_c * plate->material.f_y / input->gamma_M1;
      const bool enough = sigma_sl <= sigma_lim + ABSENT;
      if (!enough) {
        input->not_met = 1;
        if (!input->not_met_check) input->not_met_check = "Rotationsfähigkeit der Längssteifen"_cp;
      }
      if (list && depth >= 1) {
        const Relation_Line r =
            Format_Relation(sigma_sl, Maximum_Relation(sigma_sl, sigma_lim, enough, false), sigma_lim, 1, 1);
        Write_List_Text(list, "%sσ╬\\sl╬r = %s N/mm² %s ρ%sf╬\\y╬r/γ╬\\M1╬r = %s N/mm²  → "_cp,
                        List_Line_Prefix, r.value.c_str(), r.sign, List_Multiply_Sign, r.limit.c_str());
        if (enough)
          Write_List_Text(list, "Rotationsfähigkeit der Steife ausreichend %s\n"_cp, Get_Ok_Marker());
        else
          Write_Failure_Line(list, "Rotationsfähigkeit der Steife nicht ausreichend"_cp);
      }
    }
    table->b_e_end[j] *= rho_c;
    table->b_e_start[j + 1] *= rho_c;
    table->A_st_eff[j] = rho_c * A_st;
    if (rho_c <= ABSENT)
      result = 1;
    else if (list && depth >= 1)
      Write_Column_Results(list, j, table, table->A_st_eff[j]);
    if (list && depth >= 1) Indent_List_Back();
  }
  input->plate = plate;
  return result;
}

void Store_Plate_Holes(const Sub_Panel_Table* table, int n, double w, double s_0, double sigma_s, double sigma_e,
                       Plate_Hole_Arrays* holes) {
  double start = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double d = table->b_c[i] - (table->b_e_start[i] + table->b_e_end[i]);
    if (d > ABSENT) {
      holes->width[i] = d;
      holes->centre[i] = sigma_e < sigma_s ? s_0 + start + table->b_e_start[i] + d / 2.0
                                           : s_0 + start + table->b_i[i] - table->b_e_end[i] - d / 2.0;
    } else {
      holes->width[i] = 0.0;
      holes->centre[i] = 0.0;
    }
    if (i < n) holes->A_st_eff[i] = table->A_st_eff[i];
    start += table->b_i[i] + w;
  }
}

void Scale_Effective_Stiffeners(const Buckling_Panel_Model* model,
                                Buckling_Stiffener_Group groups[BUCKLING_GROUP_COUNT]) {
  for (int g = 0; g < BUCKLING_GROUP_COUNT; ++g) {
    Copy_Stiffener_Group(&model->groups[g], &groups[g]);
    const Cross_Section& gross = model->groups[g].stiffener;
    Cross_Section& scaled = groups[g].stiffener;
    // A_st,eff is that of the stiffener as it carries (a pair: both
    // profiles); each profile keeps its share.
    const double A_st = Stiffener_Area(Group_Plate_Stiffener(&model->groups[g]));
    if (A_st < ABSENT) continue;
    for (int i = 0; i < groups[g].count; ++i) {
      const double f = model->plate_holes[g].A_st_eff[i] / A_st;
      double* thickness[3] = {&scaled.t_w, &scaled.t_fo, &scaled.t_fu};
      const double original[3] = {gross.t_w, gross.t_fo, gross.t_fu};
      for (int m = 0; m < 3; ++m) {
        const double value = original[m] * f;
        if (value > ABSENT && value < *thickness[m]) *thickness[m] = value;
      }
    }
  }
}
