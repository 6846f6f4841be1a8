/*
 * Turns the edge stresses of one plate strip into an effective width, or the edge stresses of a
 * stiffener's column into a reduction factor. An unstiffened plate is classified first, and only
 * class 4 goes on to the factor; a stiffener column goes there directly unless both its edges are
 * in tension. The shared path finds sigma_cr,p, forms the slenderness and rho from it, and blends
 * rho with column buckling where the input asks for it. A factor of 0 marks a plate that could not
 * be verified, and it is handed up unchanged, so that the width becomes 0 too. The width step
 * writes the parts of its result back into the input, where the caller must read them before
 * reusing it.
 */
#include "plate_buckling/effective_widths.h"

#include <algorithm>
#include <cmath>

#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/plate_reduction.h"
#include "plate_buckling/plbeul_client.h"
#include "plate_buckling/stiffener_values.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

// Does not test list itself, so callers check it first.
void Write_Tension_Width(std::FILE* list, double b) {
  Write_List_Text(list, "%s", List_Line_Prefix);
  Write_List_Text(list, "wirksame Breite ");
  Write_List_Text(list, "b╬\\t,eff╬r"_cp);
  Write_List_Text(list, " = b");
  Write_List_Text(list, " = %.1lf mm\n", b);
}

// sigma_cr,p = alpha_cr sigma_Ed with its line; tool names the source.
double Write_Alpha_Cr_Stress(std::FILE* list, int depth, double alpha_cr, double sigma_Ed, bool tool) {
  // With alpha_cr = 2.5 and sigma_Ed = 200 N/mm² this gives 500 N/mm².
  const double sigma_cr = alpha_cr * sigma_Ed;
  if (list && depth >= 1) {
    Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = α╬\\cr╬r%sσ╬\\Ed╬r = %.1lf N/mm²"_cp,
                    List_Line_Prefix, List_Multiply_Sign, sigma_cr);
    if (tool)
      Write_List_Text(list, ",  α╬\\cr╬r = %.3lf ╬S(Z9-Werkzeug)╬r"_cp, alpha_cr);
    else
      Write_List_Text(list, ",  α╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp, alpha_cr);
    if (depth >= 2) Write_List_Text(list, ",  σ╬\\Ed╬r = %.1lf N/mm²"_cp, sigma_Ed);
    Write_List_Text(list, "\n");
  }
  return sigma_cr;
}

// The edge stresses of the plate of an effective-width step: sigma_1 at its
// end edge (an outstand's free edge), sigma_2 at its start edge.
Plate_Edge_Stresses Step_Edges(const Panel_Plate_Input& input) { return {input.sigma_2, input.sigma_1}; }

// sigma_cr,p of the plate by the source: k_sigma sigma_E (formulas; a
// stiffened plate's comes from its cases), the eigenvalue tool for the
// panel of width b, or alpha_cr sigma_Ed with the factor given.
double Critical_Plate_Stress(const Stressed_Plate& plate, double b, int source, double alpha_cr, int suppress,
                             std::FILE* list, int depth) {
  const double sigma_Ed = Larger_Edge_Stress(plate.edges);
  switch (source) {
    case COEFFICIENTS_BY_FORMULAS:
      return Calc_Unstiffened_Sigma_Cr_P(plate, list, depth);
    case COEFFICIENTS_BY_EIGENVALUES: {
      // A factor already in the input is used as it is; the tool runs only when there is none.
      if (alpha_cr < ABSENT) {
        // The tool computes the panel of width b, its sigma_1 at y = b.
        Plate_Record panel = *plate.plate;
        // The width is changed on a copy because the caller's record holds the strip's own width,
        // which the later steps still need.
        panel.b = b;
        alpha_cr = Calc_Alpha_Cr_By_Tool(&panel, plate.edges.end, plate.edges.start, 0.0, 0.0, 0, 0.0, 0.0,
                                         plate.group, suppress, list);
        // A clearly negative answer is reported in the list as not determinable. One around 0 gets
        // no line, but also ends as 0 below.
        if (alpha_cr < -ABSENT) {
          if (list && depth >= 1) {
            Write_List_Text(list, "%skritische Beulspannung", List_Line_Prefix);
            if (depth >= 2) Write_List_Text(list, " ╬S(Z9-Werkzeug)╬r"_cp);
            Write_List_Text(list, " nicht ermittelbar %s\n", Get_Red_Alarm_Marker());
          }
          return 0.0;
        }
      }
      if (alpha_cr > ABSENT) return Write_Alpha_Cr_Stress(list, depth, alpha_cr, sigma_Ed, true);
      return 0.0;
    }
    case COEFFICIENTS_GIVEN:
      return Write_Alpha_Cr_Stress(list, depth, alpha_cr, sigma_Ed, false);
    default:
      // An unknown source counts as no critical stress, which the caller turns into rho = 0.
      return 0.0;
  }
}

}  // namespace

double Calc_Plate_Column_Interaction(const Panel_Plate_Input& input, const Buckling_Stiffener_Group* group,
                                     std::FILE* list, int depth) {
  const Plate_Record* plate = input.plate;
  const Stressed_Plate stressed{plate, Step_Edges(input), input.internal, group};
  const Plate_Edge_Stresses& edges = stressed.edges;
  // Leaves before the list is indented, so nothing has to be undone here. Each later return must
  // first take back the indent of the block it is in.
  if (edges.start < ABSENT && edges.end < ABSENT) return 1.0;
  const bool details = list && depth >= 2;
  const bool results = list && depth >= 1;
  if (details) {
    Write_List_Text(list, "%sPlattenbeulen:\n", List_Line_Prefix);
    Indent_List();
  }
  double sigma_cr_p = 0.0;
  const Plate_Column_Sigma_Cr_P* column_stress = input.plate_stress;
  // The cases are null when sigma_cr,p comes from the tool or is given; then governing is null as
  // well and the last branch below finds the stress.
  const Plate_Critical_Stress* cases = column_stress ? column_stress->plate_stress : nullptr;
  const Plate_Case* governing = cases ? cases->Governing() : nullptr;
  if (governing && !cases->Has_Several_Cases()) {
    sigma_cr_p = Calc_Plate_Case_Sigma_Cr_P(column_stress->plate, *governing, list, depth);
  } else if (governing) {
    // With several cases the stored stress is taken over and only the governing case is named,
    // instead of writing its calculation again for every column.
    sigma_cr_p = cases->sigma_cr_p;
    if (results)
      Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = %.1lf N/mm² (maßgebend: %s)\n"_cp, List_Line_Prefix,
                      sigma_cr_p, Plate_Case_Name(*governing, cases->count).c_str());
  } else {
    // Takes input.b, the whole plate's width, whereas the column below falls back to plate->b, the
    // width of the strip. The two must not be swapped.
    sigma_cr_p = Critical_Plate_Stress(stressed, input.b, input.coefficient_source, input.alpha_cr,
                                       input.suppress_local_buckling, list, depth);
  }
  // No critical stress found (none, 0 or NaN): the plate cannot be
  // verified, rho 0 fails its panel.
  if (!(sigma_cr_p >= ABSENT)) {
    if (details) Indent_List_Back();
    return 0.0;
  }
  const Stiffener_Column column =
      column_stress && column_stress->own_column
          ? *column_stress->own_column
          : Get_Stiffener_Column(Group_Plate_Stiffener(group), plate->b, input.b_parts_eff, plate->t);
  const double lambda_p = Calc_Column_Slenderness(column, list, depth, plate->material.f_y, sigma_cr_p, 0);
  // A slenderness of 0 or none (NaN) was not formed (no strength, no
  // stiffener area): rho 0, the panel fails.  One below 0.001 is a plate
  // that does not buckle (Is_Unbuckled_Plate): rho 1 below.
  double rho = 0.0;
  if (!(lambda_p > 0.0)) {
    if (results)
      Write_List_Text(list, "%sλ╬\\p╬r ≤ 0: Abminderungsfaktor ρ = 0 %s\n"_cp, List_Line_Prefix,
                      Get_Red_Alarm_Marker());
  } else {
    // Without compression at either edge (only the column of a stiffener can
    // get here) rho takes psi = 2.
    const double psi = (edges.start <= ABSENT && edges.end <= ABSENT) ? 2.0 : Calc_Edge_Stress_Ratio(edges);
    rho = Calc_Plate_Reduction_Rho(input.internal, list, depth, lambda_p, psi);
  }
  if (details) Indent_List_Back();
  // A failed plate must stop here: in rho_c = (rho - chi_c) xi (2 - xi) + chi_c, rho = 0 with
  // chi_c = 0.6 and xi = 0.5 would still give 0.15.
  if (rho <= ABSENT) return rho;

  if (!input.column_like || Is_Unbuckled_Plate(lambda_p)) {
    if (details)
      Write_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten nicht erforderlich %s\n"_cp,
                      List_Line_Prefix, Get_Purple_Alarm_Marker());
    return rho;
  }
  if (details) {
    Write_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp,
                    List_Line_Prefix);
    Indent_List();
  }
  Column_Input column_in;
  column_in.plate = stressed;
  column_in.sigma_sl = input.sigma_sl;
  column_in.sigma_cr_p = sigma_cr_p;
  column_in.rho = rho;
  column_in.lambda_c = LAMBDA_C_OF_COLUMN;
  column_in.strip_in_plate_lines = input.coefficient_source == COEFFICIENTS_BY_FORMULAS;
  // A governing case implies that column_stress is set, so the lumped branch may dereference it.
  const double rho_c =
      governing && column_stress->lumped_column
          ? Calc_Lumped_Plate_Rho_C(column_in, column, column_stress->stiffener,
                                    {column_stress->lumped_column, governing->strut.sigma,
                                     Plate_Case_Name(*governing, cases->count)},
                                    list, depth)
          : Calc_Final_Rho_C(column_in, column, list, depth, nullptr);
  if (details) Indent_List_Back();
  return rho_c;
}

// The return value covers the compression zone only. The caller gets the part at the less
// compressed edge as the returned width less b_e1, and the tension zone separately in b_t_eff.
double Calc_Compression_Effective_Width(Panel_Plate_Input* input, std::FILE* list, int depth) {
  const Plate_Record* plate = input->plate;
  const double b = plate->b;
  const double sigma_1 = input->sigma_1;
  const double sigma_2 = input->sigma_2;
  if (sigma_1 < ABSENT && sigma_2 < ABSENT) {
    if (list && depth >= 2)
      Write_List_Text(list, "%sZugblech:  b = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                      List_Line_Prefix, b, sigma_1, sigma_2);
    if (list && depth >= 1) Write_Tension_Width(list, b);
    // The full width is reported as b_e1 with b_t_eff = 0, so that adding the tension zone to the
    // result does not count it twice.
    input->b_e1 = b;
    input->b_t_eff = 0.0;
    return b;
  }
  if (list && depth >= 2)
    Write_List_Text(list,
                    "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, b, plate->t, sigma_1, sigma_2);
  const double psi = Calc_Edge_Stress_Ratio(Step_Edges(*input));
  // Share of the width from the sigma_1 edge to the line of zero stress: 200 and -100 N/mm² give
  // 0.667, the compressed share, while -100 and 200 give 0.333, the tension share. edge_flag tells
  // the classification which edge is the larger one. Equal stresses would divide by zero and take
  // the uniform value.
  const double alpha = std::fabs(sigma_1 - sigma_2) > ABSENT ? sigma_1 / (sigma_1 - sigma_2) : PANEL_ALPHA_UNIFORM;
  const int edge_flag = sigma_2 > sigma_1 ? 1 : 0;
  const double sigma_com = input->stability_check ? 0.0 : std::max(sigma_1, sigma_2);
  const int section_class = Classify_Plate_Record(plate, edge_flag, input->internal, alpha, sigma_com,
                                                  input->gamma_M0, list, depth >= 1 ? 1 : 0);
  double b_c_eff = b;
  if (section_class == 4) {
    // No group is passed, as the strip is unstiffened. plate_stress of the input is read
    // regardless of the group, so one left over from a stiffener's column would change this
    // result.
    const double rho = Calc_Plate_Column_Interaction(*input, nullptr, list, depth);
    b_c_eff = rho * b;
  } else if (list && depth >= 2) {
    Write_List_Text(list, "%skeine Abminderung:  ρ = 1\n"_cp, List_Line_Prefix);
  }
  // rho applies to the compression zone b_c = b/(1 - psi).
  double b_t_eff = 0.0;
  // Runs for every class, so an unreduced plate is also cut to its compression zone. With b = 900,
  // psi = -0.5 and rho = 0.6, 540 becomes 360 mm and the tension zone is 300 mm; with rho = 1 the
  // two are 600 and 300 and add up to b.
  if (psi < 0.0) {
    b_c_eff /= 1.0 - psi;
    b_t_eff = (1.0 + 1.0 / (psi - 1.0)) * b;
  }
  double b_e1 = b_c_eff;
  if (input->internal) {
    // The share 2/(5 - psi) is 0.5 at psi = 1 and 0.4 at psi = 0. With a tension zone it would
    // fall further, to 0.333 at psi = -1, so it is held at 0.4; 300 mm then splits into 120 and
    // 180.
    const double u = 2.0 * b_c_eff / (5.0 - psi);
    b_e1 = u > 0.5 * b_c_eff ? 0.5 * b_c_eff : std::max(u, 0.4 * b_c_eff);
  }
  if (list && depth >= 1) {
    // Also true for rho = 1 with a tension zone, since the division by 1 - psi has already made
    // the width smaller than b.
    const bool reduced = std::fabs(b_c_eff - b) >= ABSENT;
    Write_List_Text(list, "%s", List_Line_Prefix);
    Write_List_Text(list, "wirksame Breite ");
    Write_List_Text(list, "b╬\\c,eff╬r"_cp);
    if (!reduced)
      Write_List_Text(list, " = b");
    else if (psi >= 0.0)
      Write_List_Text(list, " = ρ%sb"_cp, List_Multiply_Sign);
    else
      Write_List_Text(list, " = (ρ%sb) / (1-ψ)"_cp, List_Multiply_Sign);
    Write_List_Text(list, " = %.1lf mm", b_c_eff);
    if (input->internal)
      Write_List_Text(list, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)"_cp, b_e1, b_c_eff - b_e1);
    if (b_t_eff > ABSENT) Write_List_Text(list, ",  b╬\\t,eff╬r = %.1lf mm"_cp, b_t_eff);
    if (std::fabs(b_c_eff - b) > ABSENT && psi < -ABSENT) Write_List_Text(list, ",  ψ = %.3lf"_cp, psi);
    Write_List_Text(list, "\n");
  }
  input->b_e1 = b_e1;
  input->b_t_eff = b_t_eff;
  return b_c_eff;
}

// The tension test repeats the one in Calc_Plate_Column_Interaction, which returns 1 without a
// line, so that the list still shows the width. Otherwise the input's own group is passed on,
// which makes the strip a stiffener's column.
double Calc_Stiffener_Column_Rho_C(Panel_Plate_Input* input, std::FILE* list, int depth) {
  if (input->sigma_1 < ABSENT && input->sigma_2 < ABSENT) {
    if (list && depth >= 1) Write_Tension_Width(list, input->b);
    return 1.0;
  }
  return Calc_Plate_Column_Interaction(*input, &input->group, list, depth);
}
