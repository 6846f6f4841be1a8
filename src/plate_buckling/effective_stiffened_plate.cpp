/*
 * Reduces a longitudinally stiffened plate under linearly varying stress, compression positive, to
 * effective widths and stiffener areas. Calc_Stiffened_Panel_Areas fills a Sub_Panel_Table in two
 * passes: first each sub-panel between stiffeners buckles locally, then each compressed stiffener
 * buckles as a column and its rho_c reduces the adjoining parts once more. Store_Plate_Holes turns
 * the finished table into ineffective zones and stores the stiffener areas.
 * Scale_Effective_Stiffeners reads such areas from the model's hole arrays and thins copies of the
 * profiles, so the arrays must be filled before it runs.
 */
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
#include "plate_buckling/stiffened_plate_critical_stress.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

void Clear_Sub_Panel_Table(Sub_Panel_Table* table) { *table = Sub_Panel_Table{}; }

// Tests three flat parts of a closed stiffener with one pair of edge stresses: the plate between
// its webs, its back and one leg. One leg stands for both. Material and length come from the given
// plate record; only thickness and width are replaced for each part.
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
    // The back is narrower than the footprint by the inset e on both sides: with w = 300 mm and e
    // = 50 mm it is 200 mm wide.
    parts[1] = {stiffener->t_fo, w - 2.0 * e};
    // The leg is measured along its slope between the mid-planes of plate and back. With t = 10,
    // t_fo = 6 and h = 200 mm the height is 2 + 200 = 202 mm, which is then divided by cos(phi).
    parts[2] = {stiffener->t_w, ((t - stiffener->t_fo) / 2.0 + stiffener->h) / std::cos(phi)};
  } else {
    parts[0] = {t, w};
    // Here the roles of the thicknesses change against the trapezoid: t_w belongs to the back,
    // which spans the full w, and t_fo to the legs of length b_fo.
    parts[1] = {stiffener->t_w, w};
    parts[2] = {stiffener->t_fo, (t - stiffener->t_w) / 2.0 + stiffener->b_fo};
  }
  bool class_4 = false;
  for (const Part& part : parts) {
    Plate_Record p = plate;
    p.t = part.t;
    p.b = part.b;
    // The loop does not stop at the first class 4 part, so the remaining parts are still handed to
    // the check together with the list.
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
  // This can be the caller's narrowed copy, whose b is that of a sub-panel. That does not matter
  // here, because Has_Class_4_Stiffener_Part replaces b and t for each part.
  const Plate_Record* plate = input->plate;
  if (list && depth >= 1) Write_List_Text(list, "%sBeulfelder der Steife %d:  ", List_Line_Prefix, number);
  // The check is skipped only if neither edge of the footprint is compressed; compression at one
  // edge is enough to need it.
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
    // The first failed check keeps its name; later failures only leave not_met set.
    if (!input->not_met_check) input->not_met_check = CLOSED_STIFFENER_LOCAL_BUCKLING_NAME;
    if (list && depth >= 1) Write_Failure_Line(list, "lokales Beulen kann nicht ausgeschlossen werden");
  } else if (list && depth >= 1) {
    Write_List_Text(list, "lokales Beulen ausgeschlossen %s\n", Get_Ok_Marker());
  }
  if (list && depth >= 2) Indent_List_Back();
}

// Writes the widths as they stand in the table, so it must run after rho_c was multiplied in.
// Index j counts from 0 and the list from 1: stiffener j = 0 lies between fields 1 and 2.
void Write_Column_Results(std::FILE* list, int j, const Sub_Panel_Table* table, double A_st_eff) {
  const char* dot = List_Multiply_Sign;
  Write_List_Text(list,
                  "%swirksame Breiten der angrenzenden Beulfelder b╬\\%d,e2,eff╬r = ρ%sb╬\\%d,c,eff╬r = %.1lf mm,  "
                  "b╬\\%d,e1,eff╬r = ρ%sb╬\\%d,c,eff╬r = %.1lf mm\n"_cp,
                  List_Line_Prefix, j + 1, dot, j + 1, table->b_e_end[j], j + 2, dot, j + 2, table->b_e_start[j + 1]);
  Write_List_Text(list, "%swirksame Fläche der Steife A╬\\st,eff╬r = ρ%sA╬\\st╬r = %.2lf cm²\n"_cp, List_Line_Prefix,
                  dot, A_st_eff * MM2_TO_CM2);
}


// Whether a sub-panel lost the width of its compression zone b_c: less
// than 0.001 mm of it is left effective (b_c,eff), and it had more: no
// reduction factor could be found for it.  A sub-panel of no width between
// two stiffeners that touch keeps what it has and loses nothing.
bool Lost_Effective_Width(double b_c, double b_c_eff) { return b_c_eff < ABSENT && b_c - b_c_eff > ABSENT; }

// The gross width of the compression zone b_c whose effective part is b_e
// of its effective width b_c,eff (b_e/b_c,eff of b_c, 4.5.1(3)); a sub-panel
// of no effective width (stiffeners that touch) is whole: its part as it
// stands.
double Gross_Part(double b_e, double b_c_eff, double b_c) {
  // Example: of b_c = 400 mm, b_c,eff = 250 mm is effective and b_e = 100 mm of that adjoins the
  // stiffener; its gross share is 100 / 250 * 400 = 160 mm.
  return b_c_eff > ABSENT ? b_e / b_c_eff * b_c : b_e;
}

// The column of one stiffener with the parts of the sub-panels next to it.
struct Column_Parts {
  // Stress at the stiffener's centre line, N/mm², not at an edge of its footprint.
  double sigma_sl = 0.0;
  double b_col = 0.0;        // gross width of the column's plate
  double b_parts_eff = 0.0;  // its effective parts
};

}  // namespace

// Uses input as working storage: plate and group.count are put back on return, while fields such
// as sigma_1, sigma_2 and b can keep the values of the last field calculated. Returns 1 when a
// sub-panel or a column yields no effective width, yet still finishes the remaining ones. A failed
// precondition is reported through input->not_met, not through the return value.
int Calc_Stiffened_Panel_Areas(Panel_Plate_Input* input, Sub_Panel_Table* table, std::FILE* list, int depth) {
  const int n = input->group.count;
  // A negative count leaves the table untouched. A count of zero goes on and yields one sub-panel.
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
  // A copy, because input->group.count is set to 0 while the sub-panels are calculated.
  const Buckling_Stiffener_Group group = input->group;
  const Cross_Section* stiffener = &group.stiffener;
  const double w = Get_Web_Spacing(stiffener, t);
  // Stress gradient per mm; a plate of no width gets uniform sigma_1. Example: 200 to -100 N/mm²
  // over 1500 mm gives -0.2, hence 100 N/mm² at 500 mm.
  const double g = b > ABSENT ? (sigma_2 - sigma_1) / b : 0.0;
  const bool closed = Has_Two_Webs(*stiffener) && !input->no_precondition_check;
  int result = 0;

  // input->plate points to this copy during the calculation, so narrowing b for a sub-panel or
  // column leaves the caller's record unchanged. It must be pointed back before each return, since
  // the copy ends with the function.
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
    // Values for a sub-panel without compression: fully effective, split into halves. With b_c =
    // b_i the two halves fill the zone and no hole results.
    double b_c_eff = b_i, b_e1 = b_i / 2.0, b_e2 = b_i / 2.0, b_c = b_i;
    if (sigma_a > ABSENT || sigma_b > ABSENT) {
      const double ratio = b_i > ABSENT ? a / b_i : 0.0;
      if (list && depth >= 2 && ratio >= COLUMN_LIKE_RATIO_BELOW) Write_Column_Like_Skipped(list, a, b_i);
      local = *plate;
      local.b = b_i;
      input->column_like = ratio < COLUMN_LIKE_RATIO_BELOW ? 1 : 0;
      // Without stiffeners the field is calculated as a plain plate between its own edges.
      input->group.count = 0;
      // The edge stresses are handed over in reverse, the far edge as sigma_1. Which edge b_e1
      // belongs to is therefore settled below from sigma_a and sigma_b.
      input->sigma_1 = sigma_b;
      input->sigma_2 = sigma_a;
      input->b = b_i;
      // A source other than eigenvalues falls back to the formulas for the single field; the
      // factor of the whole plate is not used for it.
      input->coefficient_source = source == COEFFICIENTS_BY_EIGENVALUES ? COEFFICIENTS_BY_EIGENVALUES
                                                                        : COEFFICIENTS_BY_FORMULAS;
      input->alpha_cr = group.sub_panel_alpha_cr.value[i];
      b_c_eff = Calc_Compression_Effective_Width(input, list, depth);
      b_e1 = input->b_e1;
      b_e2 = b_c_eff - b_e1;
      // Only the compression zone can lose width, so the tension part is taken off: b_i = 500 mm
      // with b_t,eff = 200 mm leaves b_c = 300 mm.
      b_c = b_i - input->b_t_eff;
      if (Lost_Effective_Width(b_c, b_c_eff)) result = 1;
    } else {
      if (list && depth >= 2)
        Write_List_Text(list, "%sZugblech:  b = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                        List_Line_Prefix, b_i, sigma_a, sigma_b);
      if (list && depth >= 1)
        Write_List_Text(list, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n"_cp, List_Line_Prefix, b_i);
    }
    table->b_c_eff[i] = b_c_eff;
    // b_e1 goes to the edge with the larger compression, b_e2 to the other. Equal stresses within
    // the tolerance count as larger at the start.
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
    // The next sub-panel begins behind the stiffener's footprint w, not at its centre line.
    y += b_i + w;
  }
  input->group.count = n;
  if (n == 0) {
    input->plate = plate;
    return result;
  }

  // The stiffeners' centre lines and which of them carry compression (the
  // one rule, Is_Stiffener_Compressed, at the stress the struts take).
  const Stressed_Plate whole{plate, {sigma_1, sigma_2}, 1, &group};
  double centre[BUCKLING_STIFFENER_CAPACITY] = {};
  // Positions are distances from the previous stiffener, the first from the plate's start, so they
  // are summed: 400, 500, 500 gives 400, 900, 1400 mm.
  for (int j = 0; j < n; ++j) centre[j] = (j > 0 ? centre[j - 1] : 0.0) + group.positions[j];
  const auto stress_at = [&](int j) { return Edge_Stress_At(whole.edges, b, centre[j]); };
  const auto compressed = [&](int j) { return Is_Stiffener_Compressed(stress_at(j)); };
  const Plate_Stiffener profile = Group_Plate_Stiffener(&group);
  const double A_st = Stiffener_Area(profile);  // a pair on both faces: both profiles

  // The column of stiffener j with the parts of sub-panels j and j + 1
  // next to it, before any column reduced them.
  const auto column_parts = [&](int j) {
    // Column j uses the end of sub-panel j and the start of sub-panel j + 1. No two columns share
    // a part, but the result for j is right only until rho_c has been multiplied into these two
    // widths.
    Column_Parts c;
    c.sigma_sl = stress_at(j);
    c.b_col = Gross_Part(table->b_e_start[j + 1], table->b_c_eff[j + 1], table->b_c[j + 1]) +
              Gross_Part(table->b_e_end[j], table->b_c_eff[j], table->b_c[j]);
    c.b_parts_eff = table->b_e_end[j] + table->b_e_start[j + 1];
    return c;
  };

  // The plate's sigma_cr,p by the formulas, the smallest of its cases, for
  // every compressed stiffener's column; with the tool or a given factor
  // only the stiffeners' struts.  Each column takes its strut's strip
  // (Figure A.1, 4.5.3(3)) with beta_A of its effective parts; where two
  // stiffeners lumped govern, their column (A_sl,eff that of both
  // stiffeners' own columns) stands beside each stiffener's own.
  Plate_Critical_Stress plate_cases;
  if (source == COEFFICIENTS_BY_FORMULAS) {
    plate_cases = Calc_Plate_Critical_Stress(whole, input->orthotropic);
    // One case is written in each column that takes it; several before them.
    if (plate_cases.Has_Several_Cases()) Write_Plate_Critical_Stress(whole, plate_cases, "Gesamtfeld, ", list, depth);
  } else {
    Get_Compression_Struts(whole, &plate_cases.struts);
  }
  const auto own_column = [&](int j) {
    const Column_Parts c = column_parts(j);
    const Stiffener_Column parts = Get_Stiffener_Column(profile, c.b_col, c.b_parts_eff, t);
    const Compression_Strut* strut = plate_cases.Strut_Of(j + 1);
    if (!strut || !parts.profile) return parts;
    // The strip comes from the strut, but the ratio of effective to gross area from the column's
    // own parts: 4200 of 6000 mm² gives 0.7. Without a strut or profile the own column is returned
    // as it is.
    return Get_Strut_Column(profile, strut->strip, parts.A_sl_eff / parts.strip.A_sl);
  };
  const Plate_Case* governing = plate_cases.Governing();
  Stiffener_Column lumped_column;
  const bool lumped = governing && governing->kind == Plate_Case_Kind::lumped;
  // Must be done before the loop over the columns, which reduces the widths own_column reads. The
  // ratio is weighted by area: (3000 + 2400) / (4000 + 4000) = 0.675. Strut numbers count from 1,
  // table indices from 0.
  if (lumped) {
    double A_eff = 0.0, A_gross = 0.0;
    for (int j : {governing->strut.first - 1, governing->strut.second - 1}) {
      const Stiffener_Column own = own_column(j);
      A_eff += own.A_sl_eff;
      A_gross += own.strip.A_sl;
    }
    lumped_column = Get_Strut_Column(profile, governing->strut.strip, A_gross > ABSENT ? A_eff / A_gross : 1.0);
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
    // A stiffener in tension keeps its gross area, and the parts beside it keep their local
    // buckling widths.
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
    // Starts again from the full record, since the sub-panels narrowed the copy. The copy then
    // carries the column's gross width, while input->b carries the width of the whole plate.
    local = *plate;
    local.b = c.b_col;
    input->column_like = 1;
    input->sigma_1 = sigma_2;
    input->sigma_2 = sigma_1;
    input->group.count = n;
    input->b = b;
    input->b_left = 0.0;
    input->b_right = 0.0;
    input->b_parts_eff = c.b_parts_eff;
    input->coefficient_source = source;
    input->alpha_cr = alpha_cr;
    input->sigma_sl = sigma_sl;
    const Stiffener_Column own = own_column(j);
    const Plate_Column_Sigma_Cr_P column_stress{governing ? &plate_cases : nullptr, whole, &own,
                                                lumped ? &lumped_column : nullptr, j + 1};
    input->plate_stress = &column_stress;
    const double rho_c = Calc_Stiffener_Column_Rho_C(input, list, depth);
    // column_stress and the column it points to end with this pass of the loop, so the pointer
    // must not outlive it.
    input->plate_stress = nullptr;
    if (!input->no_precondition_check) {
      // Example: rho_c = 0.8, f_y = 355 N/mm² and gamma_M1 = 1.1 limit the stress to 258.2 N/mm².
      // Exceeding it only marks the precondition as failed; the reduction below is still applied.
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
    // Second reduction on top of local buckling: with rho_c = 0.8 a part of 100 mm becomes 80 mm.
    // The outer parts, b_e_start[0] and b_e_end[n], adjoin no stiffener and are not reduced here.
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

// Merges the losses of both reductions into one hole for each sub-panel, placed between its two
// effective parts. s_0 is the coordinate of the plate's start, and the table must already contain
// the column reductions.
void Store_Plate_Holes(const Sub_Panel_Table* table, int n, double w, double s_0, double sigma_s, double sigma_e,
                       Plate_Hole_Arrays* holes) {
  double start = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double d = table->b_c[i] - (table->b_e_start[i] + table->b_e_end[i]);
    if (d > ABSENT) {
      // Example with b_i = 500, b_c = 300 and parts of 100 and 80 mm: the hole is 120 mm wide. Its
      // centre lies at 100 + 60 = 160 mm if the start is more compressed, else at 500 - 80 - 60 =
      // 360 mm, so the tension zone stays whole. If b_c = b_i both formulas agree.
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

// A group holds one profile for its stiffeners, so the smallest area ratio governs the thicknesses
// of the whole group. The groups are copied afresh from the model and scaled from gross
// thicknesses, so repeated calls do not compound the reduction.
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
    double smallest = 1.0;
    for (int i = 0; i < groups[g].count; ++i) {
      const double f = model->plate_holes[g].A_st_eff[i] / A_st;
      // A ratio of practically zero, as from an area entry left at 0, is ignored instead of making
      // the profile vanish.
      if (f > ABSENT) smallest = std::min(smallest, f);
      double* thickness[3] = {&scaled.t_w, &scaled.t_fo, &scaled.t_fu};
      const double original[3] = {gross.t_w, gross.t_fo, gross.t_fu};
      for (int m = 0; m < 3; ++m) {
        const double value = original[m] * f;
        // Keeps the minimum over the stiffeners: ratios 0.9 and 0.7 bring t_w = 8 mm to 7.2 and
        // then 5.6 mm. Thicknesses of 0 stay 0.
        if (value > ABSENT && value < *thickness[m]) *thickness[m] = value;
      }
    }
    // For a two-webbed profile foot holds the lost share of the governing stiffener, 0.3 at a
    // smallest ratio of 0.7; other profiles get 0.
    groups[g].foot = Has_Two_Webs(gross) ? 1.0 - smallest : 0.0;
  }
}
