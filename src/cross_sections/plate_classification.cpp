#include "cross_sections/plate_classification.h"

#include <algorithm>
#include <cmath>

#include "output/geometry_rounding.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "platform/cp850_text.h"

namespace {

// Below this the part is not in compression.
constexpr double ALPHA_NONE = 0.01;
// Above this the part counts as fully compressed.
constexpr double ALPHA_FULL = 0.99;
// Within this of 0.5 the part counts as in pure bending.
constexpr double ALPHA_BENDING_BAND = 0.01;
// Lowest edge stress ratio.
constexpr double PSI_MIN = -3.0;
// EN 1993-1-5 Table 4.2, outstand with its tip in tension, at ψ = -1.
constexpr double K_SIGMA_TIP_TENSION_MAX = 23.8;

// The largest v of classes 1, 2 and 3.
struct Limits {
  double L1 = 0.0, L2 = 0.0, L3 = 0.0;
};

// EN 1999-1-1 Table 6.2: [outstand 0 / internal 1][class A 0 / B 1][welded 0 / rolled 1].
constexpr Limits ALUMINIUM_LIMITS[2][2][2] = {
    {{{2.5, 4.0, 5.0}, {3.0, 4.5, 6.0}}, {{3.0, 3.5, 4.0}, {3.5, 4.5, 5.0}}},
    {{{9.0, 13.0, 18.0}, {11.0, 16.0, 22.0}}, {{10.0, 13.5, 15.0}, {13.0, 16.5, 18.0}}},
};

Limits Steel_Internal_Limits(double alpha, double psi) {
  if (alpha > ALPHA_FULL) return {33.0, 38.0, 42.0};
  if (std::fabs(alpha - 0.5) < ALPHA_BENDING_BAND) return {72.0, 83.0, 124.0};
  Limits l;
  l.L3 = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  if (alpha > 0.5) {
    l.L1 = 396.0 / (13.0 * alpha - 1.0);
    l.L2 = 456.0 / (13.0 * alpha - 1.0);
  } else {
    l.L1 = 36.0 / alpha;
    l.L2 = 41.5 / alpha;
  }
  return l;
}

Limits Steel_Outstand_Limits(double alpha, double psi, bool tip_in_tension) {
  if (alpha > ALPHA_FULL) return {9.0, 10.0, 14.0};
  Limits l;
  if (tip_in_tension) {
    const double k_sigma = psi >= -1.0 ? 1.7 - 5.0 * psi + 17.1 * psi * psi : K_SIGMA_TIP_TENSION_MAX;
    const double root = alpha * std::sqrt(alpha);
    l.L1 = 9.0 / root;
    l.L2 = 10.0 / root;
    l.L3 = std::max(21.0 * std::sqrt(k_sigma), l.L2);
  } else {
    const double k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    l.L1 = 9.0 / alpha;
    l.L2 = 10.0 / alpha;
    l.L3 = 21.0 * std::sqrt(k_sigma);
  }
  return l;
}

// Table 6.2 limits and the factor η that v is multiplied by.
Limits Aluminium_Limits(const Material_Record& material, int part_type, int rolled, double alpha, double psi,
                        bool tip_in_tension, double* eta) {
  Limits l = ALUMINIUM_LIMITS[part_type == PLATE_PART_INTERNAL ? 1 : 0][material.buckling_class_B ? 1 : 0]
                             [rolled ? 1 : 0];
  *eta = 1.0;
  if (alpha > ALPHA_FULL) l.L1 = l.L2;
  if (part_type == PLATE_PART_INTERNAL && std::fabs(alpha - 0.5) < ALPHA_BENDING_BAND)
    *eta = 0.4;
  else if (part_type == PLATE_PART_INTERNAL || tip_in_tension)
    *eta = psi > -1.001 ? 0.7 + 0.3 * psi : 0.8 / (1.0 - psi);
  return l;
}

}  // namespace

int Classify_Plate_CT(const Material_Record& material, int part_type, int rolled, double c_t, double alpha,
                      double sigma_com_Ed, double gamma_M0, std::FILE* list, int depth) {
  const bool aluminium = material.kind == MATERIAL_KIND_ALUMINIUM;
  double epsilon = 0.0;
  if (aluminium)
    epsilon = material.f_y < 0.001 ? 0.0 : std::sqrt(250.0 / material.f_y);
  else
    epsilon = Calc_Steel_Epsilon(material.f_y, material.E, nullptr);
  double v = epsilon > 0.0 ? c_t / epsilon : 0.0;
  if (v < 0.001) return 0;

  bool tip_in_tension = false;
  if (part_type > PLATE_PART_INTERNAL && alpha < 0.0) {
    alpha = -alpha;
    tip_in_tension = true;
  }
  if (alpha < ALPHA_NONE) return 0;
  double psi = 1.0;
  if (alpha >= PLATE_ALPHA_UNIFORM)
    alpha = 1.0;
  else
    psi = std::max(1.0 - 1.0 / alpha, PSI_MIN);

  Limits l;
  double eta = 1.0;
  // The ε factor of the limits: ε² for a CHS, whose v is divided by ε once more.
  double limit_factor = epsilon;
  if (part_type == PLATE_PART_CHS) {
    l = {50.0, 70.0, 90.0};
    v /= epsilon;
    limit_factor = epsilon * epsilon;
  } else if (part_type == PLATE_PART_ANGLE_LEG) {
    l = {0.0, 0.0, 15.0};
  } else if (part_type == PLATE_PART_ANGLE_MEAN) {
    l = {0.0, 0.0, 11.5};
  } else if (aluminium) {
    l = Aluminium_Limits(material, part_type, rolled, alpha, psi, tip_in_tension, &eta);
  } else if (part_type == PLATE_PART_OUTSTAND) {
    l = Steel_Outstand_Limits(alpha, psi, tip_in_tension);
  } else {
    l = Steel_Internal_Limits(alpha, psi);
  }
  v *= eta;

  // EN 1993-1-1 5.5.2(9): the class-3 limit for the stress the part carries.
  if (!aluminium && sigma_com_Ed * gamma_M0 > 0.0) {
    double f = material.f_y / (sigma_com_Ed * gamma_M0);
    if (part_type != PLATE_PART_CHS) f = std::sqrt(f);
    if (f > 1.0) l.L3 *= f;
  }

  const int section_class = v > l.L3 ? 4 : v > l.L2 ? 3 : v > l.L1 ? 2 : 1;
  if (!list || depth < 1) return section_class;

  const double shown = section_class == 1 ? l.L1 : section_class == 2 ? l.L2 : l.L3;
  Write_List_Text(list, "%s", List_Line_Prefix);
  Write_List_Text(list, "Q-Klasse %d", section_class);
  if (depth < 2) return section_class;
  Write_List_Text(list, " für"_cp);
  Write_List_Text(list, " ");
  if (alpha > ALPHA_FULL) Write_List_Text(list, "║ = %.3lf,  "_cp, alpha);
  // c/t against the limit as the class was found, both with the digits
  // that read so.
  const List_Relation relation = v > shown ? List_Relation::greater : Relation_Le(v, shown);
  const Relation_Decimals d = Decimals_Against_Limit(v * limit_factor, relation, shown * limit_factor, 2, 2);
  Write_List_Text(list, "c/t = %.*lf", d.value, v * limit_factor);
  if (part_type == PLATE_PART_INTERNAL || part_type == PLATE_PART_OUTSTAND)
    Write_List_Text(list, " (%s gestützt)"_cp, part_type == PLATE_PART_INTERNAL ? "beidseitig" : "einseitig");
  Write_List_Text(list, part_type == PLATE_PART_CHS ? " %s %.2lf%s¥²"_cp : " %s %.2lf%s¥"_cp,
                  List_Relation_Sign(relation), shown, List_Multiply_Sign);
  Write_List_Text(list, " = %.*lf", d.limit, shown * limit_factor);
  return section_class;
}
