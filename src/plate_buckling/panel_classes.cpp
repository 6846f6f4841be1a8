#include "plate_buckling/panel_classes.h"

#include <algorithm>
#include <cmath>

#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "plate_buckling/buckling_units.h"
#include "plate_buckling/critical_plate_stress.h"
#include "platform/cp850_text.h"

using namespace buckling;

namespace {

// An alpha at least this large (in magnitude) stands for uniform stress.
constexpr double UNIFORM_ALPHA_BOUND = 1e19;

struct Class_Limits {
  double L[3] = {0, 0, 0};  // limits of c/t/epsilon of classes 1, 2, 3
  bool valid = false;
};

Class_Limits Limits_Of(int kind, int edge_flag, double alpha, double epsilon, double f_y, double sigma_com,
                       double gamma_M0) {
  Class_Limits limits;
  const double psi = 1.0 - 1.0 / alpha;
  if (kind == PANEL_INTERNAL) {
    limits.valid = true;
    if (alpha > 0.999) {
      limits.L[0] = 33.0;
      limits.L[1] = 38.0;
    } else if (alpha > 0.5) {
      limits.L[0] = 396.0 / (13.0 * alpha - 1.0);
      limits.L[1] = 456.0 / (13.0 * alpha - 1.0);
    } else {
      limits.L[0] = 36.0 / alpha;
      limits.L[1] = 41.5 / alpha;
    }
    limits.L[2] = psi >= -0.999 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
    if (sigma_com > ABSENT && gamma_M0 > ABSENT) limits.L[2] *= std::sqrt(f_y / (gamma_M0 * sigma_com));
  } else if (kind == PANEL_OUTSTAND) {
    limits.valid = true;
    if (!edge_flag) {
      limits.L[0] = 9.0;
      limits.L[1] = 10.0;
      limits.L[2] = 21.0 * std::sqrt(0.43);
    } else {
      // Tip in tension: alpha is the compressed fraction from the supported
      // edge, at most the whole width.
      const double a = std::min(alpha, 1.0);
      limits.L[0] = 9.0 / (a * std::sqrt(a));
      limits.L[1] = 10.0 / (a * std::sqrt(a));
      // k_sigma of the outstand whose supported edge carries 1 and whose
      // free edge carries psi.
      limits.L[2] = 21.0 * std::sqrt(Calc_Plate_K_Sigma(0, psi, 1.0, nullptr));
    }
  } else if (kind == PANEL_CIRCULAR_HOLLOW) {
    // d/t <= 50 epsilon², 70 epsilon², 90 epsilon² in terms of c/t/epsilon.
    limits.valid = true;
    limits.L[0] = 50.0 * epsilon;
    limits.L[1] = 70.0 * epsilon;
    limits.L[2] = 90.0 * epsilon;
  }
  return limits;
}

void Write_Name(std::FILE* list, const char* name) {
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (name && *name) Write_List_Text(list, "%s: ", name);
}

}  // namespace

double Flange_Overhang(const Cross_Section& s, bool top) {
  if (s.kind != PROFILE_BOX) return 0.0;
  return top ? s.b_uo : s.b_uu;
}

const char* Flange_Overhang_Name(bool top, Overhang_Side side) {
  switch (side) {
    case Overhang_Side::left:
      return top ? "Flansch oben, Überstand links"_cp : "Flansch unten, Überstand links"_cp;
    case Overhang_Side::right:
      return top ? "Flansch oben, Überstand rechts"_cp : "Flansch unten, Überstand rechts"_cp;
    default:
      return top ? "Flansch oben, Überstand"_cp : "Flansch unten, Überstand"_cp;
  }
}

int Classify_Panel_Plate(int edge_flag, int kind, std::FILE* list, double c_t, double f_y, double alpha,
                         double sigma_com, double gamma_M0, int depth, const char* name) {
  const double epsilon = Calc_Steel_Epsilon(f_y, 210000.0, nullptr);
  const double v = epsilon > 0.0 ? c_t / epsilon : 0.0;
  if (v < ABSENT) return 0;
  if (edge_flag && std::fabs(alpha) < UNIFORM_ALPHA_BOUND) alpha = 1.0 - alpha;
  const bool print = list && depth >= 1;
  if (alpha < ABSENT) {
    if (print) {
      Write_Name(list, name);
      Write_List_Text(list, "Zugblech\n");
    }
    return 1;
  }
  const Class_Limits limits = Limits_Of(kind, edge_flag, alpha, epsilon, f_y, sigma_com, gamma_M0);
  int section_class = 0;
  if (limits.valid) {
    section_class = 4;
    for (int i = 2; i >= 0; --i)
      if (v <= limits.L[i]) section_class = i + 1;
  }
  if (!print) return section_class;

  Write_Name(list, name);
  Write_List_Text(list, "Querschnittsklasse");
  if (section_class == 0) {
    Write_List_Text(list, " nicht ermittelbar %s\n", Get_Red_Alarm_Marker());
    return 0;
  }
  const double lower = section_class > 1 ? limits.L[section_class - 2] * epsilon : 0.0;
  const double upper = section_class < 4 ? limits.L[section_class - 1] * epsilon : c_t;
  Write_List_Text(list, " %d für"_cp, section_class);
  if (alpha < 0.999) Write_List_Text(list, " α = %.3lf und"_cp, alpha);
  // c/t between the bounds of its class, each pair with the digits that
  // read so.
  const bool upper_shown = std::fabs(upper - c_t) > ABSENT;
  const Relation_Decimals above = Decimals_Against_Limit(c_t, List_Relation::greater, lower, 2, 2);
  const Relation_Decimals below = Decimals_Against_Limit(c_t, List_Relation::less, upper, 2, 2);
  int c_t_decimals = 2;
  if (lower > ABSENT) c_t_decimals = std::max(c_t_decimals, above.value);
  if (upper_shown) c_t_decimals = std::max(c_t_decimals, below.value);
  if (lower > ABSENT) Write_List_Text(list, " %.*lf <", above.limit, lower);
  Write_List_Text(list, " c/t = %.*lf", c_t_decimals, c_t);
  if (upper_shown) {
    Write_List_Text(list, " < %.*lf", below.limit, upper);
    if (section_class == 3 && kind != PANEL_OUTSTAND && sigma_com > ABSENT)
      Write_List_Text(list, " (σ╬\\com,Ed╬r = %.1lf N/mm²)"_cp, sigma_com);
  }
  if (depth != 1)
    Write_List_Text(list, " (%s gestützt)"_cp, kind == PANEL_OUTSTAND ? "einseitig" : "beidseitig");
  Write_List_Text(list, "\n");
  return section_class;
}

int Classify_Plate_Record(const Plate_Record* plate, int edge_flag, int kind, double alpha, double sigma_com,
                          double gamma_M0, std::FILE* list, int depth) {
  const double c_t = plate->t < ABSENT ? 0.0 : plate->b / plate->t;
  return Classify_Panel_Plate(edge_flag, kind, list, c_t, plate->material.f_y, alpha, sigma_com, gamma_M0, depth, "");
}

int Is_Panel_Class_4(const Plate_Record* plate, int kind, double sigma_1, double sigma_2, int no_raise,
                     double gamma_M0, std::FILE* list, int depth) {
  if (list && depth >= 2)
    Write_List_Text(list, "%sBeulfeld:  b = %.1lf mm, t = %.1lf mm, σ╬\\1╬r = %.1lf N/mm², σ╬\\2╬r = %.1lf N/mm²\n"_cp,
                    List_Line_Prefix, plate->b, plate->t, sigma_1, sigma_2);
  const bool uniform = std::fabs(sigma_1 - sigma_2) <= ABSENT;
  const double alpha = uniform ? PANEL_ALPHA_UNIFORM : sigma_1 / (sigma_1 - sigma_2);
  const double sigma_com = no_raise ? 0.0 : std::max(sigma_1, sigma_2);
  const int section_class = Classify_Plate_Record(plate, !uniform && sigma_1 < sigma_2, kind, alpha, sigma_com,
                                                  gamma_M0, list, depth >= 1 ? 1 : 0);
  return section_class == 4;
}

namespace {

// c/t of an element, 0 for a thickness below 0.001.
double Ratio(double c, double t) { return t < ABSENT ? 0.0 : c / t; }

// alpha of an element under a uniform stress.
double Uniform_Alpha(double sigma) {
  if (sigma > ABSENT) return PANEL_ALPHA_UNIFORM;
  if (sigma < -ABSENT) return -PANEL_ALPHA_UNIFORM;
  return 0.0;
}

void Write_Total_Class(std::FILE* list, int depth, int section_class) {
  if (list && depth >= 1)
    Write_List_Text(list, "%sGesamt: Querschnittsklasse %d\n", List_Line_Prefix, section_class);
}

// The header of the main case and of the tube, with the indent of the
// class lines.
void Write_Class_Header(std::FILE* list, const char* label, double epsilon) {
  Write_List_Text(list, "%sQuerschnittsklasse%s", List_Line_Prefix, label);
  Write_List_Text(list, " für ε = (235/f╬\\y╬r)╬/1/2╬r = %.2lf: "_cp, epsilon);
  Write_List_Text(list, "\n");
  Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
}

void Set_Output(int* out, int value) {
  if (out) *out = value;
}

// The kind of plate part a flange or the web of the girder is (EN 1993-1-1
// Table 5.2), as the panels are verified: a flange between two webs (box,
// hollow rectangle) is an internal part, every other flange an outstand;
// the web of a T stands on its flange with a free tip (an outstand), every
// other web is an internal part.
int Flange_Part_Kind(int kind) { return kind == PROFILE_BOX || kind == PROFILE_RHS ? PANEL_INTERNAL : PANEL_OUTSTAND; }
int Web_Part_Kind(int kind) { return Is_Profile_Family(FAMILY_T_LIKE, kind) ? PANEL_OUTSTAND : PANEL_INTERNAL; }

// An internal part (both edges supported) under the stresses sigma_a and
// sigma_b at its edges: the more compressed edge is the reference, alpha =
// sigma_1/(sigma_1 - sigma_2) and psi = sigma_2/sigma_1 from them (a uniform
// stress keeps the uniform alpha of its sign), sigma_com,Ed the larger edge
// stress for the class-3 raise unless no_raise.
int Classify_Internal_Part(double c_t, double f_y, double sigma_a, double sigma_b, int no_raise, double gamma_M0,
                           std::FILE* list, int depth, const char* name) {
  const double larger = std::max(sigma_a, sigma_b);
  const double smaller = std::min(sigma_a, sigma_b);
  const double alpha = std::fabs(sigma_a - sigma_b) < ABSENT ? Uniform_Alpha(sigma_a) : larger / (larger - smaller);
  return Classify_Panel_Plate(0, PANEL_INTERNAL, list, c_t, f_y, alpha, no_raise ? 0.0 : larger, gamma_M0, depth,
                              name);
}

// An outstand under the stresses of its supported edge (root) and of its
// free tip: where the tip is the less compressed edge it marks the edge
// flag, alpha measured from the tip (so that the flag turns it into the
// compressed fraction from the supported edge, and psi = sigma_tip/
// sigma_root); a uniform stress keeps the uniform alpha.  No class-3 raise
// (EN 1993-1-1 5.5.2(9) raises internal parts only).
int Classify_Outstand_Part(double c_t, double f_y, double sigma_root, double sigma_tip, double gamma_M0,
                           std::FILE* list, int depth, const char* name) {
  int edge_flag = 0;
  double alpha = Uniform_Alpha(sigma_root);
  if (std::fabs(sigma_root - sigma_tip) >= ABSENT) {
    edge_flag = sigma_root > sigma_tip ? 1 : 0;
    alpha = sigma_tip / (sigma_tip - sigma_root);
  }
  return Classify_Panel_Plate(edge_flag, PANEL_OUTSTAND, list, c_t, f_y, alpha, 0.0, gamma_M0, depth, name);
}

// A part of the kind under its two edge stresses (an outstand's first edge
// its supported one).
int Classify_Part(int kind, double c_t, double f_y, double sigma_a, double sigma_b, int no_raise, double gamma_M0,
                  std::FILE* list, int depth, const char* name) {
  return kind == PANEL_OUTSTAND ? Classify_Outstand_Part(c_t, f_y, sigma_a, sigma_b, gamma_M0, list, depth, name)
                                : Classify_Internal_Part(c_t, f_y, sigma_a, sigma_b, no_raise, gamma_M0, list, depth,
                                                         name);
}

// One flange under the uniform stress sigma (N/mm², at its mid-plane): the
// part between the webs, or the outstand, and a box flange's overhang as an
// outstand of its own; the larger class.
int Classify_Flange(const Cross_Section& s, bool top, double sigma, int no_raise, double gamma_M0, std::FILE* list,
                    int depth) {
  const double t = top ? s.t_fo : s.t_fu;
  int flange = Classify_Part(Flange_Part_Kind(s.kind), Ratio(top ? s.c_fo : s.c_fu, t), s.material.f_y, sigma, sigma,
                             no_raise, gamma_M0, list, depth, top ? "Flansch oben" : "Flansch unten");
  const double overhang = Flange_Overhang(s, top);
  if (flange > 0 && overhang > ABSENT)
    flange = std::max(flange, Classify_Outstand_Part(Ratio(overhang, t), s.material.f_y, sigma, sigma, gamma_M0,
                                                     list, depth, Flange_Overhang_Name(top)));
  return flange;
}

// Flanges and web of a section under N and M, each with the limits of the
// kind of part it is; the web of a T an outstand supported at its flange.
int Classify_Flanges_And_Web(const Cross_Section& s, double N, double M, int no_raise, double gamma_M0, int* class_1,
                             int* class_2, int* class_3, std::FILE* list, int depth) {
  const double n = s.A >= ABSENT ? N / s.A : 0.0;
  const double m = s.I_y >= ABSENT ? M / s.I_y : 0.0;
  const auto stress_at = [&](double z) { return n + m * (z - s.z_s); };
  const double sigma_o = s.t_fo > ABSENT && s.b_fo > ABSENT ? stress_at(s.t_fo / 2.0) : 0.0;
  const double sigma_u = s.t_fu > ABSENT && s.b_fu > ABSENT ? stress_at(s.h - s.t_fu / 2.0) : 0.0;
  double r_o = 0.0, r_u = 0.0;
  Get_Fillet_Sizes(s, &r_o, &r_u, nullptr);
  const double sigma_w1 = stress_at(s.t_fo + r_o);
  const double sigma_w2 = stress_at(s.h - r_u - s.t_fu);
  if (std::fabs(sigma_o) < ABSENT && std::fabs(sigma_u) < ABSENT && std::fabs(std::max(sigma_w1, sigma_w2)) < ABSENT) {
    Write_Total_Class(list, depth, 1);
    return 1;
  }
  const int top = Classify_Flange(s, true, sigma_o, no_raise, gamma_M0, list, depth);
  const int bottom = Classify_Flange(s, false, sigma_u, no_raise, gamma_M0, list, depth);
  const int web = Classify_Part(Web_Part_Kind(s.kind), Ratio(s.d_w, s.t_w), s.material.f_y, sigma_w1, sigma_w2,
                                no_raise, gamma_M0, list, depth, "Steg");
  const int section_class = std::max({top, bottom, web});
  if (section_class > 0) Write_Total_Class(list, depth, section_class);
  Set_Output(class_1, top);
  Set_Output(class_2, bottom);
  Set_Output(class_3, web);
  return section_class;
}

// A tube under N and M: d/t when some compression acts, else -1.
int Classify_Tube(const Cross_Section& s, double N, double M, double gamma_M0, std::FILE* list, int depth) {
  const double n = s.A >= ABSENT ? N / s.A : 0.0;
  const double m = s.I_y >= ABSENT ? M / s.I_y : 0.0;
  if (n + m * (s.h - s.z_s) <= ABSENT && n - m * s.z_s <= ABSENT) return -1;
  const int section_class = Classify_Panel_Plate(0, PANEL_CIRCULAR_HOLLOW, list, Ratio(s.h, s.t_w), s.material.f_y,
                                                 PANEL_ALPHA_UNIFORM, 0.0, gamma_M0, depth, "Runder Hohlquerschnitt");
  if (section_class > 0 && list && depth >= 1) {
    Write_List_Text(list, "%sQuerschnittsklasse", List_Line_Prefix);
    if (depth != 1) Write_List_Text(list, " des Profils:");
    Write_List_Text(list, " %d\n", section_class);
  }
  return section_class;
}

// A flat bar, the plate itself an internal part h/t under the stresses
// of N and M at its top and bottom fibres, without the class-3 raise; a
// round bar is class 1.
int Classify_Bar(const Cross_Section& s, double N, double M, double gamma_M0, int* class_1, int* class_3,
                 std::FILE* list, int depth, const char* label, double epsilon) {
  if (list && depth >= 2) {
    Write_List_Text(list, "%sQuerschnittsklasse%s", List_Line_Prefix, label);
    Write_List_Text(list, " (ε = %.2lf): "_cp, epsilon);
  }
  int first = 1;
  if (s.kind == PROFILE_FLAT_BAR) {
    const double n = s.A >= ABSENT ? N / s.A : 0.0;
    const double m = s.I_y >= ABSENT ? M / s.I_y : 0.0;
    first = std::max(0, Classify_Internal_Part(Ratio(s.h, s.t_w), s.material.f_y, n - m * s.z_s,
                                               n + m * (s.h - s.z_s), 1, gamma_M0, list, depth, ""));
  }
  Set_Output(class_1, first);
  Set_Output(class_3, 0);
  return first;
}

}  // namespace

int Classify_Girder_Section(const Cross_Section& section, double N, double M, int no_raise, double gamma_M0,
                            int* class_1, int* class_2, int* class_3, std::FILE* list, int depth, const char* label) {
  if (!label) label = "";
  const double epsilon = Calc_Steel_Epsilon(section.material.f_y, 210000.0, nullptr);
  if (section.kind == PROFILE_FLAT_BAR || section.kind == PROFILE_ROUND_BAR)
    return Classify_Bar(section, N, M, gamma_M0, class_1, class_3, list, depth, label, epsilon);

  const bool header = list && depth >= 2;
  const double indent = Get_Paragraph_Indent();
  if (header) Write_Class_Header(list, label, epsilon);
  const int section_class = section.kind == PROFILE_CHS
                                ? Classify_Tube(section, N, M, gamma_M0, list, depth)
                                : Classify_Flanges_And_Web(section, N, M, no_raise, gamma_M0, class_1, class_2,
                                                           class_3, list, depth);
  if (header) Set_Paragraph_Indent(indent);
  return section_class;
}

int Classify_Girder_Parts(const std::vector<Girder_Part_Stresses>& parts, double f_y, int no_raise, double gamma_M0,
                          std::FILE* list, int depth) {
  const bool stressed = std::any_of(parts.begin(), parts.end(), [](const Girder_Part_Stresses& part) {
    return std::fabs(part.sigma_a) >= ABSENT || std::fabs(part.sigma_b) >= ABSENT;
  });
  if (!stressed) {
    Write_Total_Class(list, depth, 1);
    return 1;
  }
  int section_class = 0;
  for (const Girder_Part_Stresses& part : parts)
    section_class = std::max(section_class, Classify_Part(part.kind, part.c_t, f_y, part.sigma_a, part.sigma_b,
                                                          no_raise, gamma_M0, list, depth, part.name));
  if (section_class > 0) Write_Total_Class(list, depth, section_class);
  return section_class;
}
