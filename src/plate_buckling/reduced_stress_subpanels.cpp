#include "plate_buckling/reduced_stress_subpanels.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/web_geometry.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/effective_stiffened_plate.h"
#include "plate_buckling/panel_classes.h"
#include "plate_buckling/patch_load_stress.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

double Sub_Panel_Widths[BUCKLING_SUB_PANEL_CAPACITY] = {};

// "σ_1 = .. ≤ 0, σ_2 = .. ≤ 0, τ = 0, σ_z = 0  →  Nachweis nicht erforderlich !!"
void Write_Not_Required(std::FILE* list, double sigma_1, double sigma_2) {
  Write_List_Text(list, "%sσ╬\\1╬r = %.1lf N/mm² ≤ 0, σ╬\\2╬r = %.1lf N/mm² ≤ 0, τ = 0, σ╬\\z╬r = 0  →  Nachweis nicht erforderlich %s\n"_cp,
                  List_Line_Prefix, sigma_1, sigma_2, Get_Purple_Alarm_Marker());
}

// Local buckling of the plates of a closed stiffener (channel, U,
// trapezoid) whose feet carry sigma_a and sigma_b: the plate between its
// feet, its back (top flange) and one leg (inclined web) must not be class
// 4.  Returns 1 when local buckling is not excluded.
int Check_Stiffener_Local_Buckling(const Reduced_Stress_Panel* panel, const Plate_Record& base, int number, double ws,
                                   double sigma_a, double sigma_b, std::FILE* list, int depth) {
  const Cross_Section& st = panel->stiffeners.stiffener;
  const char* P = List_Line_Prefix;
  const bool print = list && depth >= 1;
  const bool free = sigma_a < ABSENT && sigma_b < ABSENT;
  if (print) Write_List_Text(list, "%sBeulfelder der Steife %d:  ", P, number);
  if (print && depth >= 2) {
    Write_List_Text(list, "\n");
    Indent_List();
  }
  int class_4 = 0;
  if (free) {
    if (print) {
      Write_List_Text(list, "%s", P);
      if (depth >= 2)
        Write_List_Text(list, "σ╬\\o╬r = %.1lf N/mm² ≤ 0, σ╬\\u╬r = %.1lf N/mm² ≤ 0  →  "_cp, sigma_a, sigma_b);
      Write_List_Text(list, "lokales Beulen ausgeschlossen %s\n", Get_Ok_Marker());
    }
  } else {
    if (print && depth >= 2)
      Write_List_Text(list, "%sSpannungen am Beulfeld der Steife σ╬\\o╬r = %.1lf N/mm², σ╬\\u╬r = %.1lf N/mm²\n"_cp, P,
                      sigma_a, sigma_b);
    if (Has_Class_4_Stiffener_Part(&st, base, ws, PANEL_INTERNAL, sigma_b, sigma_a, 1, panel->gamma_M0,
                                   depth >= 2 ? list : nullptr, depth))
      class_4 = 1;
    if (print) {
      if (depth >= 2) Write_List_Text(list, "%sGesamt: Querschnittsklasse %s 4  →  "_cp, P, class_4 ? "=" : "<");
      if (class_4)
        Write_Failure_Line(list, "lokales Beulen kann nicht ausgeschlossen werden");
      else
        Write_List_Text(list, "lokales Beulen ausgeschlossen %s\n", Get_Ok_Marker());
    }
  }
  if (print && depth >= 2) Indent_List_Back();
  return class_4;
}

// Fills the stiffener fields of the record for the whole panel: the
// governing compression stiffener m (1-based) of the longitudinal stresses,
// whose column the panel takes (its sigma_cr,p forms every compression
// stiffener's cases, Verify_Reduced_Stresses).  The stiffener is chosen by the
// longitudinal stresses alone: the one next to the more compressed edge, on
// equal edges the one between the narrowest pair of sub-panels.  The
// transverse load plays no part in it: the whole panel carries its sigma_z
// whichever edge is more compressed, and its k_F counts the sub-panels
// from the loaded edge itself.
void Set_Governing_Stiffener(Reduced_Stress_Panel* panel, const Buckling_Stiffener_Group& group, const double* w,
                             double sigma_2, double g) {
  const int n = group.count;
  const double sigma_1 = panel->sigma_1;
  int m = 1;
  if (sigma_2 > sigma_1 + ABSENT) {
    m = 1;
  } else if (sigma_1 > sigma_2 + ABSENT) {
    m = n;
  } else {
    double smallest = w[0] + w[1];
    for (int k = 2; k <= n; ++k) {
      if (w[k - 1] + w[k] < smallest) {
        smallest = w[k - 1] + w[k];
        m = k;
      }
    }
  }
  double P = 0.0;
  for (int k = 0; k < m; ++k) P += group.positions[k];
  panel->b_1 = w[m - 1];
  panel->b_2 = w[m];
  panel->sigma_sl = sigma_2 + g * P;
  panel->y_sl = P;
}

}  // namespace

int Calc_Sub_Panel_Stresses(const Buckling_Stiffener_Group* group, double t, double b, double sigma_2, double sigma_1,
                            double sigma_z, double l_eff, int load_side, Sub_Panel_Stresses* out) {
  const int n = group->count;
  if (n < 1 || n > BUCKLING_STIFFENER_CAPACITY) return 0;
  const double ws = Get_Web_Spacing(&group->stiffener, t);
  const double g = b > ABSENT ? (sigma_1 - sigma_2) / b : 0.0;
  double w[BUCKLING_SUB_PANEL_CAPACITY] = {};
  Calc_Sub_Panel_Widths(group, ws, b, w);
  double y = 0.0;
  for (int i = 0; i <= n; ++i) {
    Sub_Panel_Stresses& s = out[i];
    s = Sub_Panel_Stresses{};
    s.w = w[i];
    s.y = y;
    s.e = i == n ? b : y + w[i];
    s.sigma_start = sigma_2 + g * s.y;
    s.sigma_end = sigma_2 + g * s.e;
    if (sigma_z > ABSENT)
      Calc_Transverse_Load_Stress(&s.sigma_z, &s.l_eff, sigma_z, l_eff, load_side == 0 ? s.y : b - s.e, b);
    y += w[i] + ws;
  }
  return n + 1;
}

double* Get_Sub_Panel_Widths() { return Sub_Panel_Widths; }

void Clear_Sub_Panel_Widths() { std::fill(std::begin(Sub_Panel_Widths), std::end(Sub_Panel_Widths), 0.0); }

double Calc_Reduced_Stress_Subpanels(Reduced_Stress_Panel* panel, std::FILE* list, int depth) {
  if (!panel || !panel->plate) return -1.0;
  const Buckling_Stiffener_Group group = panel->stiffeners;
  const int n = group.count;
  if (n < 1 || n > BUCKLING_STIFFENER_CAPACITY) return -1.0;  // not a stiffened panel: broken record
  Plate_Record* caller_plate = panel->plate;
  Plate_Record local = *caller_plate;
  const double t = caller_plate->t;
  const double b = caller_plate->b;
  const double a = caller_plate->l;
  const double sigma_2 = panel->sigma_2;
  const double sigma_1 = panel->sigma_1;
  const double tau = panel->tau;
  const double sigma_z = panel->sigma_z;
  const double l_eff = panel->l_eff;
  const int source = panel->source;
  const double alpha_cr = panel->alpha_cr;
  const char* P = List_Line_Prefix;
  const bool print = list && depth >= 1;

  // Step 1.
  const double ws = Get_Web_Spacing(&group.stiffener, t);
  const double g = b > ABSENT ? (sigma_1 - sigma_2) / b : 0.0;
  const auto sigma_at = [&](double y) { return sigma_2 + g * y; };
  const bool closed = Has_Two_Webs(group.stiffener) && !panel->no_precondition_check;

  // Step 2: the sub-panels.
  Sub_Panel_Stresses sub[BUCKLING_SUB_PANEL_CAPACITY];
  Calc_Sub_Panel_Stresses(&group, t, b, sigma_2, sigma_1, sigma_z, l_eff, panel->load_side, sub);
  // The clear depths between the faces of the stiffeners and the edges, for
  // the k_F and F_cr of a sub-panel's transverse stress (6.4(3)).
  double clear[BUCKLING_SUB_PANEL_CAPACITY] = {};
  if (sigma_z > ABSENT) Calc_Sub_Panel_Widths(&group, Get_Web_Outer_Width(&group.stiffener, t), b, clear);
  double U_max = 0.0;
  bool error = false;
  int governing_edge = -1;         // the point of U_max: an edge of the whole panel, or -1
  double governing_sigma_x = 0.0;  // its signed sigma_x
  int governing_sub_panel = 0;     // its sub-panel's number, 0 for the whole panel
  for (int i = 0; i <= n; ++i) {
    const Sub_Panel_Stresses& s = sub[i];
    const int number = group.sub_panel_numbers[i] > 0 ? group.sub_panel_numbers[i] : i + 1;
    if (print) {
      Write_List_Text(list, "%sEinzelfeld %d:\n", P, number);
      Indent_List();
    }
    if (Reduced_Stresses_Act(s.sigma_start, s.sigma_end, tau, s.sigma_z)) {
      local = *caller_plate;
      local.t = t;
      local.b = s.w;
      local.l = a;
      panel->plate = &local;
      panel->internal = 1;
      panel->column_like = 0;
      panel->source = source == COEFFICIENTS_BY_EIGENVALUES ? COEFFICIENTS_BY_EIGENVALUES : COEFFICIENTS_BY_FORMULAS;
      panel->stiffeners.count = 0;
      panel->b_1 = panel->b_2 = panel->sigma_sl = 0.0;
      panel->sigma_2 = s.sigma_start;
      panel->sigma_1 = s.sigma_end;
      panel->tau = tau;
      panel->sigma_z = s.sigma_z;
      panel->l_eff = s.l_eff;
      panel->b_clear = clear[i];
      panel->alpha_cr = group.sub_panel_alpha_cr.value[i];
      const double U_i = Verify_Reduced_Stresses(panel, list, depth);
      if (Utilisation_Failed(U_i)) {
        error = true;
      } else if (Raise_Utilisation_Maximum(U_max, U_i)) {
        governing_edge = -1;  // a point inside the stiffened panel
        governing_sigma_x = panel->governing_sigma_x;
        governing_sub_panel = number;
      }
    } else if (print) {
      Write_Not_Required(list, s.sigma_end, s.sigma_start);
    }
    if (print) Indent_List_Back();
    Sub_Panel_Widths[i] = s.w;
    if (i < n && closed) {
      const double sigma_a = sigma_at(s.e);
      const double sigma_b = sigma_at(s.e + ws);
      if (Check_Stiffener_Local_Buckling(panel, *caller_plate, i + 1, ws, sigma_a, sigma_b, list, depth))
        panel->not_met = 1;
    }
  }

  // Step 3: the whole panel.
  panel->stiffeners = group;
  panel->sigma_2 = sigma_2;
  panel->sigma_1 = sigma_1;
  panel->tau = tau;
  panel->sigma_z = sigma_z;
  panel->l_eff = l_eff;
  panel->b_clear = 0.0;
  panel->source = source;
  panel->alpha_cr = alpha_cr;
  if (print) {
    Write_List_Text(list, "%sGesamtfeld:\n", P);
    Indent_List();
  }
  if (Reduced_Stresses_Act(sigma_2, sigma_1, tau, sigma_z)) {
    Set_Governing_Stiffener(panel, group, Sub_Panel_Widths, sigma_2, g);
    local = *caller_plate;
    local.t = t;
    local.b = b;
    local.l = a;
    panel->plate = &local;
    panel->internal = 1;
    panel->column_like = 1;
    const double U = Verify_Reduced_Stresses(panel, list, depth);
    if (Utilisation_Failed(U)) {
      error = true;
    } else if (Raise_Utilisation_Maximum(U_max, U)) {
      governing_edge = panel->governing_edge;
      governing_sigma_x = panel->governing_sigma_x;
      governing_sub_panel = 0;
    }
  } else if (print) {
    Write_Not_Required(list, sigma_1, sigma_2);
  }
  if (print) Indent_List_Back();
  panel->plate = caller_plate;
  panel->governing_edge = governing_edge;
  panel->governing_sigma_x = governing_sigma_x;
  panel->governing_sub_panel = governing_sub_panel;
  return error ? UTILISATION_FAILED : U_max;
}
