#include "plate_buckling/reduced_stresses.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cross_sections/web_geometry.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_list_steps.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "plate_buckling/effective_widths.h"
#include "plate_buckling/plate_reduction.h"
#include "plate_buckling/plbeul_client.h"
#include "plate_buckling/shear_buckling.h"
#include "plate_buckling/stiffened_plate_critical_stress.h"
#include "plate_buckling/stiffener_group_geometry.h"
#include "plate_buckling/stiffener_values.h"
#include "plate_buckling/transverse_load_resistance.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

Reduced_Stress_Tool Current_Tool = nullptr;

// Annex B, the row for welded members: alpha_p 0.34, lambda_p0 0.8.
constexpr double ALPHA_P = 0.34;
constexpr double LAMBDA_P0 = 0.8;
constexpr double ONE_BY_SQRT_3 = 0.5773502691896258;

// A point of the panel that can govern (EN 1993-1-5 10(3), 10(5)): one of
// its two longitudinal edges with its own signed stresses.  The transverse
// stress acts at the edge the load stands on (at both where the side is
// not given); the shear stress acts everywhere.  N/mm², compression
// positive.
struct Panel_Point {
  double sigma_x = 0.0;  // longitudinal stress at the edge
  double sigma_z = 0.0;  // transverse stress at the edge (0 away from the load)
  // sigma_v² of (10.3) at the point: sigma_x² + sigma_z² - sigma_x sigma_z + 3 tau².
  double Equivalent_Square(double tau) const {
    return sigma_x * sigma_x + sigma_z * sigma_z - sigma_x * sigma_z + 3.0 * tau * tau;
  }
};

constexpr int EDGE_O = 0;  // the edge y = 0, printed "o"
constexpr int EDGE_U = 1;  // the edge y = b, printed "u"

// The two edges of a panel with the signed edge stresses sigma_2 (y = 0)
// and sigma_1 (y = b) and the transverse stress sigma_z on the load side.
void Get_Panel_Points(double sigma_2, double sigma_1, double sigma_z, int load_side, Panel_Point points[2]) {
  points[EDGE_O] = {sigma_2, load_side != 1 ? sigma_z : 0.0};
  points[EDGE_U] = {sigma_1, load_side != 0 ? sigma_z : 0.0};
}

// The most critical point for alpha_ult,k (10(3)): the edge of the larger
// sigma_v; on equal values the loaded edge, else the o edge.
int Most_Critical_Point(const Panel_Point points[2], double tau, int load_side) {
  const double o2 = points[EDGE_O].Equivalent_Square(tau);
  const double u2 = points[EDGE_U].Equivalent_Square(tau);
  if (u2 > o2) return EDGE_U;
  if (o2 > u2) return EDGE_O;
  return load_side == 1 ? EDGE_U : EDGE_O;
}

// "σ_o² + σ_z² - σ_o·σ_z + 3·τ²" for one edge.
void Write_Edge_Terms(std::FILE* list, const char* edge, double sigma, bool loaded, double tau) {
  const char* dot = List_Multiply_Sign;
  bool any = false;
  if (std::fabs(sigma) > ABSENT) {
    Write_List_Text(list, "σ╬\\%s╬r²"_cp, edge);
    any = true;
  }
  if (loaded) {
    Write_List_Text(list, "%sσ╬\\z╬r²"_cp, any ? "+" : "");
    if (std::fabs(sigma) > ABSENT) Write_List_Text(list, "-σ╬\\%s╬r%sσ╬\\z╬r"_cp, edge, dot);
    any = true;
  }
  if (std::fabs(tau) > ABSENT) Write_List_Text(list, "%s3%sτ²"_cp, any ? "+" : "", dot);
}

// The terms of (10.5) at one point of the panel.
struct Point_Check {
  double qx = 0.0, qz = 0.0, qt = 0.0;  // sigma_x/sigma_Rd, sigma_z/sigma_z,Rd, tau/tau_Rd
  double rho = 0.0;        // the factor of sigma_Rd there: rho_x, 1 where sigma_x is tension
  bool V_reduced = false;  // V = rho_x rho_z: sigma_x and sigma_z there both compressive
  double V = 0.0;
  double Sigma = 0.0;      // the left side of (10.5)
  double U = 0.0;
};

// Below the (10.5) line of a point: the point's own stresses, the reduction
// factors its limit stresses were formed with and V, each where its term
// enters, so that the line can be formed again from its own numbers (the
// stress written before it is the panel's largest compression, that of
// alpha_cr, which need not be this point's).
void Write_Point_Values(std::FILE* list, const Panel_Point& point, double tau, const Point_Check& c, double rho_z,
                        double chi_w) {
  const bool x = c.qx != 0.0;
  const bool z = c.qz != 0.0;
  const bool t = c.qt != 0.0;
  const char* sep = "";
  Write_List_Text(list, "%s  mit ", List_Line_Prefix);
  if (x) {
    Write_List_Text(list, "σ╬\\Ed╬r = %.1lf N/mm²%s"_cp, point.sigma_x, point.sigma_x < 0.0 ? " (Zug)" : "");
    sep = ",  ";
  }
  if (z) {
    Write_List_Text(list, "%sσ╬\\z,Ed╬r = %.1lf N/mm²"_cp, sep, point.sigma_z);
    sep = ",  ";
  }
  if (t) Write_List_Text(list, "%sτ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, tau);
  if (x) Write_List_Text(list, ",  ρ = %.3lf"_cp, c.rho);
  if (z) Write_List_Text(list, ",  ρ╬\\z╬r = %.3lf"_cp, rho_z);
  if (t) Write_List_Text(list, ",  χ╬\\w╬r = %.3lf"_cp, chi_w);
  if (x && z) {
    Write_List_Text(list, ",  V");
    if (c.V_reduced) Write_List_Text(list, " = ρ%sρ╬\\z╬r"_cp, List_Multiply_Sign);
    Write_List_Text(list, " = %.3lf", c.V);
  }
  Write_List_Text(list, "\n");
}

// The compression stiffeners of a stiffened panel as its sigma_cr,p takes
// them (step 7.1), formed once per verification: the governing stiffener's
// strut for its column and, where two stiffeners lumped into one govern
// sigma_cr,p (A.2.1(5)), their strut, whose column is formed beside it
// (step 9).
struct Panel_Struts {
  bool formed = false;            // the panel's struts were formed
  bool stiffened = false;         // the governing stiffener carries compression
  Compression_Strut own;          // the governing stiffener alone
  bool lumped = false;            // a lumped pair governs sigma_cr,p
  Compression_Strut pair;         // that pair
  std::string pair_name;          // its case's name
};

// The panel under its edge stresses: sigma_2 at y = 0, sigma_1 at y = b.
Stressed_Plate Panel_Plate(const Reduced_Stress_Panel* panel) {
  return {panel->plate, {panel->sigma_2, panel->sigma_1}, panel->internal, &panel->stiffeners};
}

// The governing stiffener's strut among the panel's compression struts:
// the one at its centre line y_sl (the nearest).  false without one.
bool Take_Own_Strut(const std::vector<Compression_Strut>& struts, const Reduced_Stress_Panel* panel,
                    Panel_Struts* taken) {
  taken->formed = true;
  for (const Compression_Strut& s : struts)
    if (!taken->stiffened || std::fabs(s.y - panel->y_sl) < std::fabs(taken->own.y - panel->y_sl)) {
      taken->own = s;
      taken->stiffened = true;
    }
  return taken->stiffened;
}

// sigma_cr,p of the panel (step 7.1): without a compression stiffener that
// of the unstiffened plate; otherwise the smallest case of its compression
// stiffeners (Calc_Plate_Critical_Stress), which the list names: at depth 1
// and more "Annahme: Nur eine Längssteife in der Druckzone" where exactly
// one of two or more stiffeners is compressed, the cases where there are
// several; the cases' lines at depth 2 and more.  Leaves the plate's width
// as it was.
double Panel_Sigma_Cr_P(Reduced_Stress_Panel* panel, bool stiffener_ok, int orthotropic, Panel_Struts* struts,
                        std::FILE* list, int depth) {
  const int n = panel->stiffeners.count;
  const char* P = List_Line_Prefix;
  const bool detailed = list && depth >= 2;
  std::FILE* detail_list = detailed ? list : nullptr;
  const Stressed_Plate stressed = Panel_Plate(panel);
  Plate_Critical_Stress cases;
  if (stiffener_ok && Is_Stiffener_Compressed(panel->sigma_sl)) {
    cases = Calc_Plate_Critical_Stress(stressed, orthotropic);
    Take_Own_Strut(cases.struts, panel, struts);
  }
  if (!struts->stiffened) return Calc_Unstiffened_Sigma_Cr_P(stressed, detail_list, depth);

  const bool several = cases.Has_Several_Cases();
  if (cases.compressed == 1 && n >= 2) {
    if (list && depth >= 1) {
      Write_List_Text(list, "%sAnnahme: Nur eine Längssteife in der Druckzone %s\n"_cp, P, Get_Purple_Alarm_Marker());
      if (detailed) Write_Strut_Heading(list, "maßgebende Drucksteife"_cp, struts->own);
    }
  } else if (detailed && !several) {
    Write_Strut_Heading(list, "Steife", struts->own);
  }
  Write_Plate_Critical_Stress(stressed, cases, "", several ? list : detail_list, depth);
  const Plate_Case* governing = cases.Governing();
  if (governing && governing->kind == Plate_Case_Kind::lumped) {
    struts->lumped = true;
    struts->pair = governing->strut;
    struts->pair_name = Plate_Case_Name(*governing, cases.count);
  }
  return cases.sigma_cr_p;
}

// alpha_cr,z = F_cr/F_Ed of the transverse load (EN 1993-1-5 10(6)): the
// factor on the load that brings it to its critical load F_cr = 0.9 k_F E
// t³/b of the patch-loading check (6.5) for the panel of depth b, against
// the load F_Ed = sigma_z l_eff t the panel carries over its loaded length.
// k_F counts a stiffener's share (6.4(3)) by the clear depth of the
// sub-panel next to the loaded edge (Get_Loaded_Sub_Panels with the panel's
// load side), whichever stiffener governs the longitudinal stresses.  A
// sub-panel's load stands between the faces of the flange and the
// stiffener (or of two stiffeners): its k_F and F_cr take that clear depth
// (b_clear), as the whole web's take b_1, while its sigma_cr,p and tau_cr
// keep its width.  With its line (detailed print).  0 without a loaded
// length or critical load.
double Transverse_Critical_Factor(Reduced_Stress_Panel* panel, std::FILE* list, int depth) {
  Plate_Record loaded_plate = *panel->plate;
  const bool clear = panel->stiffeners.count <= 0 && panel->b_clear > ABSENT;
  if (clear) loaded_plate.b = panel->b_clear;
  const Plate_Record* plate = &loaded_plate;
  const Loaded_Sub_Panels loaded = Get_Loaded_Sub_Panels(&panel->stiffeners, plate->t, plate->b, panel->load_side);
  const double k_F = Calc_Transverse_Load_K_F(panel->location, plate, &panel->stiffeners, loaded.b_1, loaded.b_2,
                                              panel->s_s, panel->c, panel->t_f, list, depth);
  const double F_cr = k_F * Critical_Load_Per_K_F(plate);
  const double F_Ed = panel->sigma_z * panel->l_eff * plate->t;
  const double alpha_cr_z = std::fabs(F_Ed) > ABSENT && panel->l_eff > ABSENT ? F_cr / F_Ed : 0.0;
  if (list && depth >= 2) {
    const char* dot = List_Multiply_Sign;
    Write_List_Text(list, "%skritische Beullast F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st³/b = %.1lf kN"_cp, List_Line_Prefix, dot,
                    dot, dot, F_cr * N_TO_KN);
    if (clear) Write_List_Text(list, ",  b = %.1lf mm (lichter Abstand)", plate->b);
    Write_List_Text(list, ",  F╬\\z,Ed╬r = σ╬\\z,Ed╬r%sl╬\\eff╬r%st = %.1lf kN\n"_cp, dot, dot, F_Ed * N_TO_KN);
  }
  return alpha_cr_z;
}

// The printed form of (10.6) and its factors (step 7.6).
void Write_Alpha_Cr_Formula(std::FILE* list, double alpha_cr, double a_x, double psi_x, double a_z, double a_tau) {
  const char* P = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const bool x = std::fabs(a_x) > ABSENT;
  const bool z = std::fabs(a_z) > ABSENT;
  const bool t = std::fabs(a_tau) > ABSENT;
  Write_List_Text(list, "%sLaststeigerungsfaktor für Stabilität α╬\\cr╬r"_cp, P);
  if (x) {
    Write_List_Text(list, " = 1 / [(1+ψ)/(4%sα╬\\cr,x╬r)"_cp, dot);
    if (z) {
      Write_List_Text(list, " + (1+ψ╬\\z╬r)/(4%sα╬\\cr,z╬r)"_cp, dot);
      Write_List_Text(list, "...\n%s  ...", P);
      Write_List_Text(list, " + (((1+ψ)/(4%sα╬\\cr,x╬r)"_cp, dot);
      Write_List_Text(list, "+(1+ψ╬\\z╬r)/(4%sα╬\\cr,z╬r)"_cp, dot);
      Write_List_Text(list, ")² + (1-ψ)/(2%sα╬\\cr,x╬r²)"_cp, dot);
      Write_List_Text(list, " + (1-ψ╬\\z╬r)/(2%sα╬\\cr,z╬r²)"_cp, dot);
    } else {
      Write_List_Text(list, " + (((1+ψ)/(4%sα╬\\cr,x╬r)"_cp, dot);
      Write_List_Text(list, ")² + (1-ψ)/(2%sα╬\\cr,x╬r²)"_cp, dot);
    }
    if (t) Write_List_Text(list, " + 1/α╬\\cr,τ╬r²"_cp);
    Write_List_Text(list, ")╬/1/2╬r]"_cp);
  } else {
    Write_List_Text(list, " = 1 / [");
    bool any = false;
    if (z) {
      Write_List_Text(list, "(1+ψ╬\\z╬r)/(4%sα╬\\cr,z╬r) + "_cp, dot);
    }
    Write_List_Text(list, "(");
    if (z) {
      Write_List_Text(list, "((1+ψ╬\\z╬r)/(4%sα╬\\cr,z╬r))² + (1-ψ╬\\z╬r)/(2%sα╬\\cr,z╬r²)"_cp, dot, dot);
      any = true;
    }
    if (t) Write_List_Text(list, "%s1/α╬\\cr,τ╬r²"_cp, any ? " + " : "");
    Write_List_Text(list, ")╬/1/2╬r]"_cp);
  }
  Write_List_Text(list, " = %.3lf\n", alpha_cr);
  Write_List_Text(list, "%s  mit ", P);
  const char* sep = "";
  if (x) {
    Write_List_Text(list, "α╬\\cr,x╬r = σ╬\\cr,p╬r/σ╬\\Ed╬r' = %.3lf"_cp, a_x);
    Write_List_Text(list, ", ψ╬\\x╬r = %.3lf"_cp, psi_x);
    sep = ",  ";
  }
  if (z) {
    Write_List_Text(list, "%sα╬\\cr,z╬r = F╬\\cr╬r/F╬\\z,Ed╬r = %.3lf"_cp, sep, a_z);
    Write_List_Text(list, ", ψ╬\\z╬r = %.2lf"_cp, 1.0);
    sep = ",  ";
  }
  if (t) {
    Write_List_Text(list, "%sα╬\\cr,τ╬r = τ╬\\cr,p╬r/τ╬\\Ed╬r = %.3lf"_cp, sep, a_tau);
  } else if (!x && !z) {
    Write_List_Text(list, "0");
  }
  Write_List_Text(list, "\n");
}

// alpha_cr by EN 1993-1-5 (10.6) (step 7), the struts of the panel's
// sigma_cr,p into struts.  Leaves the plate's width at b.
double Alpha_Cr_By_Formulas(Reduced_Stress_Panel* panel, double sigma_Ed, bool stiffener_ok, int orthotropic,
                            Panel_Struts* struts, std::FILE* list, int depth) {
  Plate_Record* plate = panel->plate;
  const double b = plate->b;
  const bool detailed = list && depth >= 2;
  double sigma_cr_p = 0.0;
  double psi_x = 0.0;
  if (sigma_Ed > ABSENT) {
    sigma_cr_p = Panel_Sigma_Cr_P(panel, stiffener_ok, orthotropic, struts, list, depth);
    plate->b = b;
    psi_x = Calc_Edge_Stress_Ratio({panel->sigma_2, panel->sigma_1});
  }
  const double tau = panel->tau;
  const double tau_cr = std::fabs(tau) > ABSENT
                            ? Calc_Tau_Cr(plate, &panel->stiffeners, panel->b_1, panel->b_2, orthotropic,
                                          detailed ? list : nullptr, depth)
                            : 0.0;
  const double sigma_z = panel->sigma_z;

  const double a_x = sigma_Ed > ABSENT ? sigma_cr_p / sigma_Ed : 0.0;
  const double a_tau = std::fabs(tau) > ABSENT ? tau_cr / tau : 0.0;
  const double a_z = std::fabs(sigma_z) > ABSENT ? Transverse_Critical_Factor(panel, list, depth) : 0.0;
  // Every stress that acts enters (10.6) with its factor, however large: a
  // stress far below its critical one (alpha_cr,x of some thousands under
  // a compression of a few tenths of N/mm²) only makes alpha_cr large.  A
  // stress that acts without a positive critical factor leaves no alpha_cr
  // (0): the panel cannot be verified.
  const bool x = sigma_Ed > ABSENT;
  const bool z = std::fabs(sigma_z) > ABSENT;
  const bool t = std::fabs(tau) > ABSENT;
  double alpha_cr = 0.0;
  if ((x && !(a_x > 0.0)) || (z && !(a_z > 0.0)) || (t && !(std::fabs(a_tau) > 0.0))) {
    alpha_cr = 0.0;
  } else {
    // psi_z = 1: (1 + psi_z)/4 = 0.5, (1 - psi_z)/2 = 0.
    const double S = (x ? (1.0 + psi_x) / (4.0 * a_x) : 0.0) + (z ? 0.5 / a_z : 0.0);
    const double Q = S * S + (x ? (1.0 - psi_x) / (2.0 * a_x * a_x) : 0.0) + (t ? 1.0 / (a_tau * a_tau) : 0.0);
    const double D = S + std::sqrt(std::max(Q, 0.0));
    alpha_cr = D > 0.0 ? 1.0 / D : 0.0;
  }
  if (detailed) Write_Alpha_Cr_Formula(list, alpha_cr, a_x, psi_x, a_z, a_tau);
  return alpha_cr;
}

// alpha_cr with the eigenvalue tool (step 6, source 1): the tool's factor for
// sigma and tau, the transverse share from k_F sigma_E.
double Alpha_Cr_By_Tool(Reduced_Stress_Panel* panel, double sigma_Ed, std::FILE* list, int depth) {
  const char* P = List_Line_Prefix;
  const bool detailed = list && depth >= 2;
  const bool sigma_or_tau = sigma_Ed > ABSENT || std::fabs(panel->tau) > ABSENT;
  // The record's factor is the tool's for sigma and tau; it means nothing
  // for a panel on which neither acts.
  const bool from_record = sigma_or_tau && panel->alpha_cr >= ABSENT;
  double alpha_tool = from_record ? panel->alpha_cr : 0.0;
  bool tool_failed = false;
  if (!from_record && sigma_or_tau) {
    alpha_tool = Calc_Reduced_Stress_Tool_Alpha_Cr(panel->plate, panel->sigma_1, panel->sigma_2, panel->tau,
                                                   panel->load_side, panel->l_eff, panel->a_R, &panel->stiffeners,
                                                   panel->tool_flag, list);
    if (alpha_tool < -ABSENT) {
      tool_failed = true;
      if (list && depth >= 1)
        Write_List_Text(list, "%skritische Beulspannung%s nicht ermittelbar %s\n"_cp, P,
                        depth >= 2 ? " ╬S(Z9-Werkzeug)╬r"_cp : "", Get_Red_Alarm_Marker());
    }
  }
  if (alpha_tool <= ABSENT) alpha_tool = 0.0;
  if (alpha_tool > 0.0 && list && (detailed || (from_record && depth >= 1)))
    Write_List_Text(list, "%sLaststeigerungsfaktor für Stabilität α╬\\cr╬r = %.3lf ╬S(Z9-Werkzeug)╬r\n"_cp, P,
                    alpha_tool);
  if (std::fabs(panel->sigma_z) <= ABSENT) return alpha_tool;

  const double a_z = Transverse_Critical_Factor(panel, list, depth);
  if (sigma_or_tau && (tool_failed || alpha_tool <= 0.0)) return 0.0;  // no factor for sigma and tau
  if (a_z <= ABSENT) return 0.0;
  const double alpha_cr = alpha_tool > 0.0 ? 1.0 / (1.0 / alpha_tool + 1.0 / a_z) : a_z;
  if (detailed) {
    Write_List_Text(list, "%sLaststeigerungsfaktor für Stabilität α╬\\cr╬r"_cp, P);
    if (alpha_tool > 0.0) Write_List_Text(list, " = 1 / (1/α╬\\cr,Werkzeug╬r + 1/α╬\\cr,z╬r)"_cp);
    Write_List_Text(list, " = %.3lf", alpha_cr);
    Write_List_Text(list, "  mit α╬\\cr,z╬r = F╬\\cr╬r/F╬\\z,Ed╬r = %.3lf\n"_cp, a_z);
  }
  return alpha_cr;
}

// A panel in tension only: tension does not buckle, so rho_x = 1 and
// (10.5) reduces to the yield criterion U = |sigma_x,Ed|/(f_y/gamma_M1),
// sigma_x,Ed the larger tensile edge stress (N/mm², negative).  A U above 1
// by less than 0.001 counts as 1 (Round_Utilisation), as in (10.5) below.
// Returns U, -1 without a usable f_y or gamma_M1.
double Verify_Tension_Only(const Reduced_Stress_Panel* panel, double sigma_x, std::FILE* list, int depth) {
  const char* P = List_Line_Prefix;
  const double f_y = panel->plate->material.f_y;
  const double gamma_M1 = panel->gamma_M1;
  if (list)
    Write_List_Text(list, "%sBeulspannungen σ╬\\Ed╬r = %.1lf N/mm² ≤ 0  →  kein Beulen, ρ = 1\n"_cp, P, sigma_x);
  if (f_y <= ABSENT || gamma_M1 <= ABSENT) {  // no resistance can be formed
    if (list) Write_Calculation_Error_Line(list, "");
    return -1.0;
  }
  const double sigma_Rd = f_y / gamma_M1;
  const double U = Round_Utilisation(std::fabs(sigma_x) / sigma_Rd);
  if (list && depth >= 1) {
    Write_List_Text(list, "%sGrenzspannung σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M1╬r = %.1lf N/mm²"_cp, P, sigma_Rd);
    if (depth >= 2) Write_List_Text(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    Write_List_Text(list, "\n");
  }
  if (list) {
    Write_List_Text(list, "%s", P);
    if (depth >= 1) Write_List_Text(list, "Nachweis: ");
    Write_List_Text(list, "|σ╬\\Ed╬r|/σ╬\\Rd╬r = %.3lf  %s  1  %s\n"_cp, U, Utilisation_Relation_Sign(U),
                    Get_Utilisation_Marker(U));
  }
  return U;
}

}  // namespace

Reduced_Stress_Tool Set_Reduced_Stress_Tool(Reduced_Stress_Tool tool) {
  Reduced_Stress_Tool previous = Current_Tool;
  Current_Tool = tool;
  return previous;
}

double Calc_Reduced_Stress_Tool_Alpha_Cr(const Plate_Record* plate, double sigma_1, double sigma_2, double tau,
                                         int bottom, double l_eff, double a_R, const Buckling_Stiffener_Group* group,
                                         int suppress, std::FILE* list) {
  Reduced_Stress_Tool tool = Current_Tool ? Current_Tool : Calc_Alpha_Cr_By_Tool;
  return tool(plate, sigma_1, sigma_2, tau, 0.0, bottom, l_eff, a_R, group, suppress, list);
}

bool Reduced_Stresses_Act(double sigma_2, double sigma_1, double tau, double sigma_z) {
  return std::fabs(sigma_2) >= ABSENT || std::fabs(sigma_1) >= ABSENT || std::fabs(tau) >= ABSENT ||
         std::fabs(sigma_z) >= ABSENT;
}

bool Reduced_Stresses_Only_Tension(double sigma_2, double sigma_1, double tau, double sigma_z) {
  return std::max(sigma_2, sigma_1) < ABSENT && std::min(sigma_2, sigma_1) <= -ABSENT && std::fabs(tau) < ABSENT &&
         std::fabs(sigma_z) < ABSENT;
}

double Verify_Reduced_Stresses(Reduced_Stress_Panel* panel, std::FILE* list, int depth) {
  if (!panel || !panel->plate) return -1.0;  // no panel: nothing can be verified
  Plate_Record* plate = panel->plate;
  const char* P = List_Line_Prefix;
  const char* dot = List_Multiply_Sign;
  const bool detailed = list && depth >= 2;
  const bool brief = list && depth == 1;

  // Step 1.
  const int n = panel->stiffeners.count;
  const int orthotropic = n >= 3 ? panel->orthotropic : 0;
  const Cross_Section& st = panel->stiffeners.stiffener;
  const bool stiffener_ok = n >= 1 && st.h > ABSENT && st.t_w > ABSENT;
  const double f_y = plate->material.f_y;
  double sigma_max = std::max(panel->sigma_1, panel->sigma_2);
  const double tau = panel->tau;
  const double sigma_z = panel->sigma_z;
  const bool tau_acts = std::fabs(tau) > ABSENT;
  const bool z_acts = std::fabs(sigma_z) > ABSENT;

  // Step 2: no longitudinal compression.  Under shear or a transverse
  // stress the buckling terms see neither edge stress (tension does not
  // buckle), but a tensile stress keeps its yield share: it enters
  // alpha_ult,k and (10.5) with rho_x = 1.
  const double edge_1 = panel->sigma_1;
  const double edge_2 = panel->sigma_2;
  double sigma_t = 0.0;  // the larger tensile edge stress of a panel without compression (negative)
  if (sigma_max < ABSENT) {
    if (std::fabs(tau) >= ABSENT || std::fabs(sigma_z) >= ABSENT) {
      if (std::min(edge_1, edge_2) <= -ABSENT) sigma_t = std::min(edge_1, edge_2);
      panel->sigma_1 = panel->sigma_2 = sigma_max = 0.0;
    } else if (Reduced_Stresses_Only_Tension(panel->sigma_2, panel->sigma_1, tau, sigma_z)) {
      panel->governing_edge = panel->sigma_1 < panel->sigma_2 ? 1 : 0;
      panel->governing_sigma_x = std::min(panel->sigma_1, panel->sigma_2);
      return Verify_Tension_Only(panel, std::min(panel->sigma_1, panel->sigma_2), list, depth);
    } else {
      if (list) {
        Write_List_Text(list, "%s", P);
        Write_List_Text(list, "Beulspannungen ");
        Write_List_Text(list, "  →  Nachweis nicht erforderlich %s\n"_cp, Get_Purple_Alarm_Marker());
      }
      return 0.0;
    }
  }
  const double s1 = panel->sigma_1;
  const double s2 = panel->sigma_2;

  // Step 3.  sigma_Ed' is the largest compression (for alpha_cr).  alpha_ult,k
  // and (10.5) are formed at the panel's points, its two edges, each with
  // its own signed sigma_x, the transverse stress at the loaded edge and the
  // shear: never with two points' stresses in one formula.
  const double sigma_Ed = sigma_max;
  const bool x_acts = sigma_Ed > ABSENT;
  const bool tension = !x_acts && sigma_t <= -ABSENT;
  const double sigma_x = tension ? sigma_t : sigma_Ed;
  const bool longitudinal = x_acts || tension;
  // The signed edge stresses (tension kept, also where alpha_cr sees 0).
  const double yield_1 = edge_1;
  const double yield_2 = edge_2;
  Panel_Point points[2];
  Get_Panel_Points(yield_2, yield_1, sigma_z, panel->load_side, points);
  const bool z_on_o = z_acts && std::fabs(points[EDGE_O].sigma_z) > 0.0;
  const bool z_on_u = z_acts && std::fabs(points[EDGE_U].sigma_z) > 0.0;

  // Step 4: the stresses.
  if (detailed) {
    Write_List_Text(list, "%s", P);
    Write_List_Text(list, "Beulspannungen ");
    const char* sep = "";
    if (std::fabs(yield_1) > ABSENT || std::fabs(yield_2) > ABSENT) {
      Write_List_Text(list, "%sσ╬\\1,Ed╬r = %.1lf N/mm²,  σ╬\\2,Ed╬r = %.1lf N/mm²"_cp, sep, yield_1, yield_2);
      sep = ", ";
    }
    if (tau_acts) {
      Write_List_Text(list, "%sτ╬\\Ed╬r = %.1lf N/mm²"_cp, sep, tau);
      sep = ", ";
    }
    if (z_acts) Write_List_Text(list, "%sσ╬\\z,Ed╬r = %.1lf N/mm², l╬\\eff╬r = %.1lf mm"_cp, sep, sigma_z, panel->l_eff);
    Write_List_Text(list, "\n");
  }
  if (detailed || brief) {
    Write_List_Text(list, "%s", P);
    if (detailed) Write_List_Text(list, "Beulfeld:  b = %.1lf mm, t = %.1lf mm", plate->b, plate->t);
    bool sigma_part = false;
    if (longitudinal) {
      if (detailed) Write_List_Text(list, ",  ");
      Write_List_Text(list, "σ╬\\Ed╬r"_cp);
      if (detailed && x_acts) Write_List_Text(list, " = σ╬\\Ed╬r'"_cp);
      Write_List_Text(list, " = %.1lf N/mm²"_cp, sigma_x);
      sigma_part = true;
    }
    if (z_acts || tau_acts) {
      if (detailed || sigma_part) Write_List_Text(list, ",  ");
      if (z_acts) Write_List_Text(list, "σ╬\\z,Ed╬r = %.1lf N/mm²"_cp, sigma_z);
      if (z_acts && tau_acts) Write_List_Text(list, ",  ");
      if (tau_acts) Write_List_Text(list, "τ╬\\Ed╬r = %.1lf N/mm²"_cp, tau);
    }
    Write_List_Text(list, "\n");
    if (detailed && x_acts)
      Write_List_Text(list, "%s  σ╬\\Ed╬r = σ╬\\Ed╬r' = %.1lf N/mm² größte Druckspannung (für α╬\\cr╬r)\n"_cp, P,
                      sigma_Ed);
    if (detailed && tension)
      Write_List_Text(list, "%s  σ╬\\Ed╬r = %.1lf N/mm² größte Zugspannung (kein Beulen, ρ = 1)\n"_cp, P, sigma_x);
  }

  // Step 5: equivalent stress and alpha_ult,k (10.3) of the most critical
  // point (10(3)).
  const int critical = Most_Critical_Point(points, tau, panel->load_side);
  const double sigma_v2 = points[critical].Equivalent_Square(tau);
  // The amplifier of however small a stress that acts (a stress below
  // 0.001 N/mm² does not act, see step 2).
  const double sigma_v = sigma_v2 > 0.0 ? std::sqrt(sigma_v2) : 0.0;
  const double alpha_ult = sigma_v > 0.0 ? f_y / sigma_v : 0.0;
  if (detailed) {
    static const char* const edge_names[2] = {"o", "u"};
    Write_List_Text(list, "%sLaststeigerungsfaktor für Spannungen α╬\\ult╬r"_cp, P);
    Write_List_Text(list, " = f╬\\y╬r/σ╬\\v╬r"_cp);
    Write_List_Text(list, " = %.3lf", alpha_ult);
    Write_List_Text(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    Write_List_Text(list, ",  σ╬\\v╬r = "_cp);
    if (!z_acts) {
      const bool x_here = std::fabs(points[critical].sigma_x) > ABSENT;
      if (x_here && tau_acts)
        Write_List_Text(list, "(σ╬\\x╬r²+3%sτ²)╬/1/2╬r"_cp, dot);
      else if (x_here)
        Write_List_Text(list, "σ╬\\x╬r"_cp);
      else if (tau_acts)
        Write_List_Text(list, "3╬/1/2╬r%sτ"_cp, dot);
      if (x_here || tau_acts) Write_List_Text(list, " = ");
      Write_List_Text(list, "%.1lf N/mm²"_cp, sigma_v);
      // The edge whose stress governs, where the edges differ.
      if (x_here && std::fabs(yield_1 - yield_2) > ABSENT)
        Write_List_Text(list, ",  σ╬\\x╬r = σ╬\\%s╬r = %.1lf N/mm²"_cp, edge_names[critical],
                        points[critical].sigma_x);
    } else {
      static const char* const labels[2] = {"σ╬\\vo╬r"_cp, "σ╬\\vu╬r"_cp};
      Write_List_Text(list, "%s", labels[critical]);
      Write_List_Text(list, " = %.1lf N/mm²,"_cp, sigma_v);
      Write_List_Text(list, "\n%s  ", P);
      Write_List_Text(list, "σ╬\\vo╬r = ("_cp);
      Write_Edge_Terms(list, "o", yield_2, z_on_o, tau);
      Write_List_Text(list, ")╬/1/2╬r = %.1lf N/mm²"_cp, std::sqrt(std::max(points[EDGE_O].Equivalent_Square(tau), 0.0)));
      Write_List_Text(list, ",  σ╬\\vu╬r = ("_cp);
      Write_Edge_Terms(list, "u", yield_1, z_on_u, tau);
      Write_List_Text(list, ")╬/1/2╬r = %.1lf N/mm²"_cp, std::sqrt(std::max(points[EDGE_U].Equivalent_Square(tau), 0.0)));
    }
    Write_List_Text(list, "\n");
  }

  // Steps 6 and 7: alpha_cr by source.  A plate of no width (the sub-panel
  // between two stiffeners that touch) does not buckle: its alpha_cr is
  // unbounded, formed by no formula and no tool (each would divide by its
  // width).
  double alpha_cr = 0.0;
  const int source = panel->source;
  const bool no_width = plate->b <= ABSENT;
  Panel_Struts struts;
  if (no_width) {
    alpha_cr = 0.0;  // unbounded: lambda_p = 0 below
  } else if (source == COEFFICIENTS_BY_EIGENVALUES) {
    alpha_cr = Alpha_Cr_By_Tool(panel, sigma_Ed, list, depth);
  } else if (source == COEFFICIENTS_GIVEN) {
    if (list)
      Write_List_Text(list, "%sLaststeigerungsfaktor für Stabilität α╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r\n"_cp, P,
                      panel->alpha_cr);
    alpha_cr = panel->alpha_cr > ABSENT ? panel->alpha_cr : 0.0;
  } else if (source == COEFFICIENTS_BY_FORMULAS) {
    alpha_cr = Alpha_Cr_By_Formulas(panel, sigma_Ed, stiffener_ok, orthotropic, &struts, list, depth);
  }
  const double b = plate->b;  // the panel width (the steps above restore it)

  // Step 8: plate slenderness.  Without a usable alpha_cr the panel cannot be
  // verified: it fails (below) rather than passing unreduced.  A plate of
  // no width, or one whose alpha_cr is so large that lambda_p stays below
  // 0.001, does not buckle: every reduction is that of lambda 0 (rho,
  // rho_z and chi_c 1, chi_w eta), none with column-like behaviour.
  const bool no_alpha_cr = !no_width && alpha_cr <= ABSENT;
  const double lambda_p = no_alpha_cr || no_width ? 0.0 : std::sqrt(alpha_ult / alpha_cr);
  const bool stocky = !no_alpha_cr && Is_Unbuckled_Plate(lambda_p);
  if (list && no_width && depth >= 1) {
    Write_List_Text(list,
                    "%sbezogener Schlankheitsgrad λ╬\\p╬r = λ╬\\c╬r = λ╬\\w╬r = 0,  α╬\\cr╬r unbegrenzt: Beulfeld "
                    "ohne Breite, b = %.1lf mm\n"_cp,
                    P, b);
  } else if (list && (depth >= 1 || (no_alpha_cr && source == COEFFICIENTS_GIVEN))) {
    if (!no_alpha_cr) {
      Write_List_Text(list, "%sbezogener Schlankheitsgrad λ╬\\p╬r = λ╬\\c╬r = λ╬\\w╬r = (α╬\\ult╬r/α╬\\cr╬r)╬/1/2╬r = %.3lf"_cp,
                      P, lambda_p);
      if (depth == 1) {
        Write_List_Text(list, ",  α╬\\ult╬r = %.3lf,  α╬\\cr╬r = %.3lf"_cp, alpha_ult, alpha_cr);
        if (source == COEFFICIENTS_BY_EIGENVALUES) Write_List_Text(list, " ╬S(Z9-Werkzeug)╬r"_cp);
        if (source == COEFFICIENTS_GIVEN) Write_List_Text(list, " ╬S(extern ermittelt)╬r"_cp);
      }
      Write_List_Text(list, "\n");
    } else {
      Write_List_Text(list, "%sbezogener Schlankheitsgrad λ╬\\p╬r = λ╬\\c╬r = λ╬\\w╬r = (α╬\\ult╬r/α╬\\cr╬r)╬/1/2╬r = %.3lf %s\n"_cp,
                      P, 0.0, Get_Red_Alarm_Marker());
    }
  }

  // Step 9: longitudinal stresses; tension does not buckle: rho_x = 1.
  double rho_x = tension ? 1.0 : 0.0;
  if (x_acts) {
    const double psi_x = Calc_Edge_Stress_Ratio({s2, s1});
    if (detailed) {
      Write_List_Text(list, "%sPlattenbeulen:\n", P);
      Indent_List();
    }
    double rho = no_alpha_cr ? 0.0 : Calc_Plate_Reduction_Rho(panel->internal, list, depth, lambda_p, psi_x);
    if (detailed) Indent_List_Back();
    if (rho > ABSENT && panel->column_like && !stocky) {
      if (detailed) {
        Write_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, P);
        Indent_List();
      }
      if (list && depth >= 1) {
        Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = α╬\\cr╬r%sσ╬\\Ed╬r' = %.1lf N/mm²"_cp, P, dot,
                        alpha_cr * sigma_Ed);
        if (brief) Write_List_Text(list, ",  σ╬\\Ed╬r' = %.1lf N/mm²"_cp, sigma_Ed);
        Write_List_Text(list, "\n");
      }
      const bool stiffened = Is_Stiffener_Compressed(panel->sigma_sl) && stiffener_ok;
      const Plate_Stiffener stiffener =
          stiffener_ok ? Group_Plate_Stiffener(&panel->stiffeners) : Plate_Stiffener{};
      plate->b = b;
      // The governing stiffener's column: the strip of its strut (formed
      // here where the tool or a given factor left the struts unformed).
      if (stiffened && !struts.formed) {
        std::vector<Compression_Strut> alone;
        Get_Compression_Struts(Panel_Plate(panel), &alone);
        Take_Own_Strut(alone, panel, &struts);
      }
      const Stiffener_Column column = stiffened && struts.stiffened
                                          ? Get_Strut_Column(stiffener, struts.own.strip, 1.0)
                                          : Get_Stiffener_Column(stiffener, b, 0.0, plate->t);
      Column_Input in;
      in.plate = Panel_Plate(panel);
      in.sigma_sl = panel->sigma_sl;
      in.sigma_cr_p = alpha_cr * sigma_Ed;
      in.rho = rho;
      in.lambda_c = lambda_p;
      in.strip_in_plate_lines = source == COEFFICIENTS_BY_FORMULAS;
      if (stiffened && struts.lumped) {
        // Where two stiffeners lumped govern sigma_cr,p, the governing
        // stiffener's column and theirs: the smaller rho_c.
        const Stiffener_Column pair = Get_Strut_Column(stiffener, struts.pair.strip, 1.0);
        rho = Calc_Lumped_Plate_Rho_C(in, column, struts.own.first, {&pair, struts.pair.sigma, struts.pair_name},
                                      list, depth);
      } else {
        rho = Calc_Final_Rho_C(in, column, list, depth, nullptr);
      }
      if (detailed) Indent_List_Back();
    }
    rho_x = rho;
  }

  // Step 10: transverse stresses (Annex B, then 4.5.4 on the turned plate).
  double rho_z = 0.0;
  if (z_acts) {
    if (detailed) {
      Write_List_Text(list, "%sPlattenbeulen bei Querspannungen:\n", P);
      Indent_List();
    }
    if (!no_alpha_cr) {
      const double phi_p = (1.0 + ALPHA_P * (lambda_p - LAMBDA_P0) + lambda_p) / 2.0;
      const double root = phi_p * phi_p - lambda_p;
      const double r = 1.0 / (phi_p + (root < ABSENT ? 0.0 : std::sqrt(root)));
      rho_z = std::min(r, 1.0);
      if (list && depth >= 1) {
        Write_List_Text(list, "%s", P);
        Write_List_Text(list, "Abminderungsfaktor ");
        Write_List_Text(list, "ρ╬\\z╬r = 1/(φ╬\\p╬r + (φ╬\\p╬r²-λ╬\\p╬r)╬/1/2╬r) = %.3lf"_cp, r);
        if (r > 1.01) Write_List_Text(list, " > 1  →  ρ╬\\z╬r = 1"_cp);
        if (depth == 1) {
          Write_List_Text(list, "\n");
        } else {
          Write_List_Text(list, "\n%s", P);
          Write_List_Text(list, "  mit φ╬\\p╬r = (1+α╬\\p╬r%s(λ╬\\p╬r-λ╬\\p0╬r)+λ╬\\p╬r)/2 = %.3lf"_cp, dot, phi_p);
          Write_List_Text(list, ",  α╬\\p╬r = %.2lf,  λ╬\\p0╬r = %.1lf"_cp, ALPHA_P, LAMBDA_P0);
          Write_List_Text(list, "\n");
        }
      }
    }
    if (detailed) Indent_List_Back();
    if (stocky) {
      if (detailed)
        Write_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten nicht erforderlich %s\n"_cp,
                        P, Get_Purple_Alarm_Marker());
    } else {
      if (detailed) {
        Write_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp, P);
        Indent_List();
      }
      if (list && depth >= 1)
        Write_List_Text(list, "%skritische Beulspannung σ╬\\cr,p╬r = α╬\\cr╬r%sσ╬\\z,Ed╬r = %.1lf N/mm²\n"_cp, P, dot,
                        alpha_cr * sigma_z);
      plate->b = panel->l_eff;
      plate->l = b;
      Column_Input in;
      in.plate = {plate, {sigma_z, sigma_z}, 1, nullptr};
      in.sigma_cr_p = alpha_cr * sigma_z;
      in.rho = rho_z;
      in.lambda_c = lambda_p;
      in.label = "z";
      rho_z = Calc_Final_Rho_C(in, Plate_Stiffener{}, list, depth, nullptr);
      if (detailed) Indent_List_Back();
    }
  }

  // Step 11: shear.
  double chi_w = 0.0;
  if (tau_acts) {
    if (detailed) {
      Write_List_Text(list, "%sSchubbeulen:\n", P);
      Indent_List();
    }
    chi_w = Calc_Shear_Reduction_Chi_W(panel->bearing_stiffener, list, depth, lambda_p);
    if (detailed) Indent_List_Back();
  }

  // Step 12: limit stresses.  A point in tension is not reduced (rho_x =
  // 1 there): sigma_Rd,t = f_y/gamma_M1.
  const double gamma_M1 = panel->gamma_M1;
  if (gamma_M1 <= ABSENT) {  // no resistance can be formed
    if (list) Write_Calculation_Error_Line(list, "");
    return -1.0;
  }
  const double sigma_Rd = rho_x * f_y / gamma_M1;
  const double sigma_Rd_t = f_y / gamma_M1;
  const double sigma_z_Rd = rho_z * f_y / gamma_M1;
  const double tau_Rd = chi_w * f_y * ONE_BY_SQRT_3 / gamma_M1;
  const bool x_limit = sigma_Rd > ABSENT;
  const bool z_limit = sigma_z_Rd > ABSENT;
  const bool tau_limit = tau_Rd > ABSENT;
  // A point in tension beside a compressed one has its own limit stress.
  const bool tension_point = x_acts && std::min(yield_1, yield_2) <= -ABSENT;
  // A stress that acts on a zero limit stress (no alpha_cr) cannot be
  // verified: the panel fails.
  const bool zero_limit = (longitudinal && !x_limit) || (z_acts && !z_limit) || (tau_acts && !tau_limit) ||
                          (no_alpha_cr && (x_acts || z_acts || tau_acts));
  const bool x_shown = x_limit || longitudinal;
  const bool z_shown = z_limit || z_acts;
  const bool tau_shown = tau_limit || tau_acts;
  if (!x_shown && !z_shown && !tau_shown) return 0.0;  // nothing acts
  if (list && depth >= 1) {
    const int shown = int(x_shown) + int(z_shown) + int(tau_shown);
    Write_List_Text(list, "%s", P);
    Write_List_Text(list, "Grenzbeulspannung%s ", shown >= 2 ? "en" : "");
    const char* sep = "";
    if (x_shown) {
      if (tension)
        Write_List_Text(list, "σ╬\\Rd╬r = f╬\\y╬r/γ╬\\M1╬r = %.1lf N/mm²"_cp, sigma_Rd);
      else
        Write_List_Text(list, "σ╬\\Rd╬r = ρ%sf╬\\y╬r/γ╬\\M1╬r = %.1lf N/mm²"_cp, dot, sigma_Rd);
      if (tension_point) Write_List_Text(list, " (Zug: f╬\\y╬r/γ╬\\M1╬r = %.1lf N/mm²)"_cp, sigma_Rd_t);
      sep = ",  ";
    }
    if (z_shown) {
      Write_List_Text(list, "%sσ╬\\z,Rd╬r = ρ╬\\z╬r%sf╬\\y╬r/γ╬\\M1╬r = %.1lf N/mm²"_cp, sep, dot, sigma_z_Rd);
      sep = ",  ";
    }
    if (tau_shown) {
      if (shown == 3) Write_List_Text(list, ",  \n%s  ", P);
      else Write_List_Text(list, "%s", sep);
      Write_List_Text(list, "τ╬\\Rd╬r = χ╬\\w╬r%sf╬\\y╬r/(3╬/1/2╬r%sγ╬\\M1╬r) = %.1lf N/mm²"_cp, dot, dot, tau_Rd);
    }
    if (depth >= 2) Write_List_Text(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
    if (zero_limit) Write_List_Text(list, " %s", Get_Red_Alarm_Marker());
    Write_List_Text(list, "\n");
  }
  if (zero_limit) return -1.0;

  // Step 13: interaction (10.5) at each point with its own signed stresses;
  // the largest U is the panel's.  V = rho_x rho_z where sigma_x and sigma_z
  // there are both compressive, V = 1 otherwise (10(5)): a tensile sigma_x
  // makes the interaction term add.
  Point_Check checks[2];
  for (int e = EDGE_O; e <= EDGE_U; ++e) {
    const Panel_Point& pt = points[e];
    Point_Check& c = checks[e];
    const bool compressed = pt.sigma_x > ABSENT;
    const bool pulled = pt.sigma_x <= -ABSENT;
    if (compressed && x_limit) c.qx = pt.sigma_x / sigma_Rd;
    if (pulled) c.qx = pt.sigma_x / sigma_Rd_t;
    c.rho = pulled ? 1.0 : rho_x;
    c.V_reduced = compressed && pt.sigma_z > ABSENT;
    if (z_limit && std::fabs(pt.sigma_z) > ABSENT) c.qz = pt.sigma_z / sigma_z_Rd;
    if (tau_limit) c.qt = tau / tau_Rd;
    c.V = c.V_reduced ? std::clamp(rho_x * rho_z, 0.0, 1.0) : 1.0;
    c.Sigma = c.qx * c.qx + c.qz * c.qz + c.qt * c.qt - c.V * c.qx * c.qz;
    // U of however small a stress that acts: a threshold on the sum of
    // squares would take a U up to 0.03 as none.
    c.U = c.Sigma > 0.0 ? std::max(Round_Utilisation(std::sqrt(c.Sigma)), 0.0) : 0.0;
  }
  const int governing = checks[EDGE_U].U > checks[EDGE_O].U ? EDGE_U : EDGE_O;
  const Point_Check& g = checks[governing];
  const double U = g.U;
  panel->governing_edge = governing;
  panel->governing_sigma_x = points[governing].sigma_x;
  if (list) {
    // The point named where the two edges give different results.
    const bool named = std::fabs(checks[EDGE_O].Sigma - checks[EDGE_U].Sigma) > 1e-9;
    Write_List_Text(list, "%s", P);
    if (depth >= 1) {
      Write_List_Text(list, "Nachweis");
      if (named)
        Write_List_Text(list, " am Rand %s", governing == EDGE_O ? "o" : "u");
      Write_List_Text(list, ": ");
    }
    if (Utilisation_Nothing_Computed(U)) {
      Write_List_Text(list, "keine relevanten Spannungen vorhanden  %s\n", Get_Ok_Marker());
      return U;
    }
    const bool x_here = g.qx != 0.0;
    const bool z_here = g.qz != 0.0;
    const bool t_here = g.qt != 0.0;
    if (x_here && !z_here && !t_here) {
      Write_List_Text(list, points[governing].sigma_x < 0.0 ? "|σ╬\\Ed╬r|/σ╬\\Rd╬r"_cp : "σ╬\\Ed╬r/σ╬\\Rd╬r"_cp);
    } else {
      Write_List_Text(list, "(");
      const char* op = "";
      if (x_here) {
        Write_List_Text(list, "(σ╬\\Ed╬r/σ╬\\Rd╬r)²"_cp);
        op = " + ";
      }
      if (z_here) {
        Write_List_Text(list, "%s(σ╬\\z,Ed╬r/σ╬\\z,Rd╬r)²"_cp, op);
        op = " + ";
      }
      if (x_here && z_here) {
        Write_List_Text(list, " - ");
        if (g.V > 0.01 && g.V < 0.99) Write_List_Text(list, "V%s", dot);
        Write_List_Text(list, "(σ╬\\Ed╬r/σ╬\\Rd╬r)%s(σ╬\\z,Ed╬r/σ╬\\z,Rd╬r)"_cp, dot);
      }
      if (t_here) Write_List_Text(list, "%s(τ╬\\Ed╬r/τ╬\\Rd╬r)²"_cp, op);
      Write_List_Text(list, ")╬/1/2╬r"_cp);
      if (depth >= 2) Write_List_Text(list, " = %.3lf╬/1/2╬r"_cp, g.Sigma);
    }
    Write_List_Text(list, " = %.3lf  %s  1  %s\n", U, Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
    if (depth >= 1) Write_Point_Values(list, points[governing], tau, g, rho_z, chi_w);
  }
  return U;
}
