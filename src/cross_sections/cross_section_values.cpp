#include "cross_sections/cross_section_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/descriptor_route.h"
#include "cross_sections/plastic_capacity_cache.h"
#include "cross_sections/section_model_builder.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"
#include "platform/cp850_text.h"

namespace {

int Plastic_Moduli_Mode = 0;

// A value of smaller magnitude is stored as 0 (mm units).
constexpr double NEGLIGIBLE = 0.001;
// An analysed area below this (cm²) marks a failed analysis.
constexpr double NO_AREA_CM2 = 0.001;
// Flat bars whose longer side is less than this many times the shorter take
// the closed form of the solid rectangle.
constexpr double STOCKY_RATIO = 5.001;
constexpr double RADIANS_TO_DEGREES = 180.0 / std::numbers::pi;

// Root fillets that the thin-walled torsion constant underestimates: the
// factor on I_T of a rolled section whose root radius exceeds its plates.
double Rolled_Torsion_Factor(const Cross_Section& s) {
  if (!s.rolled) return 1.0;
  if (s.kind == PROFILE_ANGLE) return s.r > std::max(s.t_w, s.t_fo) ? 0.99 : 1.0;
  if (Is_Profile_Family(FAMILY_I_LIKE, s.kind)) return s.r > std::max({s.t_fo, s.t_fu, s.t_w}) ? 1.3 : 1.0;
  switch (s.kind) {
    case PROFILE_CHANNEL:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
      return s.r > std::max(s.t_fo, s.t_w) ? 1.12 : 1.0;
    default:
      return 1.0;
  }
}

// The model's centroid y (mm) in the section's own coordinates.
double Section_Y_S(const Cross_Section& s, int mirror, double y_model) {
  switch (s.kind) {
    case PROFILE_FLAT_BAR:
      return y_model - s.t_w / 2.0;
    case PROFILE_ANGLE:
      return mirror ? -s.b_fo / 2.0 - y_model : y_model - s.b_fo / 2.0;
    case PROFILE_CHANNEL:
    case PROFILE_RHS:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
      return y_model - s.b_fo / 2.0;
    case PROFILE_BOX:
      return y_model - std::max(s.b_fo + 2.0 * s.b_uo, s.b_fu + 2.0 * s.b_uu) / 2.0;
    default:
      if (Is_Profile_Family(FAMILY_I_LIKE, s.kind)) return y_model - std::max(s.b_fo, s.b_fu) / 2.0;
      return y_model;
  }
}

double Negligible_As_Zero(double value) { return std::fabs(value) < NEGLIGIBLE ? 0.0 : value; }

// Round bars and stocky flat bars: the closed forms of the solid circle and
// rectangle.  False when neither applies.
bool Closed_Form_Values(Cross_Section& s, bool groups_or_holes) {
  if (s.kind == PROFILE_FLAT_BAR && !groups_or_holes) {
    const double h = s.h, t = s.t_w;
    const double shorter = std::min(h, t);
    if (shorter <= 0.0 || std::max(h, t) / shorter >= STOCKY_RATIO) return false;
    s.A = h * t;
    s.z_s = h / 2.0;
    s.y_s = -t / 2.0;
    s.I_y = t * h * h * h / 12.0;
    s.I_z = h * t * t * t / 12.0;
    if (Plastic_Moduli_Mode) {
      s.W_pl_y = h * h * t / 4.0;
      s.W_pl_z = h * t * t / 4.0;
    }
    s.I_T = Calc_Rect_Torsion_Constant(t, h, nullptr);
    s.I_w = 0.0;
    return true;
  }
  if (s.kind == PROFILE_ROUND_BAR) {
    const double rho = s.h / 2.0;
    const double rho4 = rho * rho * rho * rho;
    s.A = std::numbers::pi * rho * rho;
    s.z_s = rho;
    s.y_s = -rho;
    s.I_y = s.I_z = std::numbers::pi * rho4 / 4.0;
    if (Plastic_Moduli_Mode) s.W_pl_y = s.W_pl_z = 4.0 * rho * rho * rho / 3.0;
    s.I_T = std::numbers::pi * rho4 / 2.0;
    s.I_w = 0.0;
    return true;
  }
  return false;
}

// The analysis values of Section_Results (cm) into the section (mm).
int Take_Analysis_Values(Cross_Section& s, int mirror, int status) {
  const double* value = Current_Section_Model.results.value;
  if (value[RESULT_A] < NO_AREA_CM2) return 1;
  if (status != 0) return status;
  s.A = 100.0 * value[RESULT_A];
  s.z_s = 10.0 * value[RESULT_Z_S];
  s.I_y = 1e4 * value[RESULT_I_Y];
  s.I_z = 1e4 * value[RESULT_I_Z];
  s.I_yz = 1e4 * value[RESULT_I_YZ];
  s.I_T = 1e4 * value[RESULT_I_T] * Rolled_Torsion_Factor(s);
  s.I_w = 1e6 * value[RESULT_I_OMEGA];
  s.alpha = RADIANS_TO_DEGREES * value[RESULT_THETA];
  s.y_M = 10.0 * (value[RESULT_Y_M] - value[RESULT_Y_S]);
  s.z_M = 10.0 * (value[RESULT_Z_M] - value[RESULT_Z_S]);
  if (s.kind == PROFILE_ROUND_BAR || s.kind == PROFILE_CHS) {
    s.y_s = -s.h / 2.0;
    s.z_s = s.h / 2.0;
  } else {
    s.y_s = Section_Y_S(s, mirror, 10.0 * value[RESULT_Y_S]);
  }
  for (double* v : {&s.A, &s.y_s, &s.z_s, &s.I_y, &s.I_z, &s.I_yz, &s.I_T, &s.I_w, &s.alpha, &s.y_M, &s.z_M})
    *v = Negligible_As_Zero(*v);
  if (!Plastic_Moduli_Mode) return 0;
  Plastic_Capacity_Set capacities;
  if (!Calc_Cached_Plastic_Capacities(&capacities)) return 1;
  const double about_y = capacities.record[0].w, about_z = capacities.record[1].w;
  if (about_y < 0.0 || about_z < 0.0) return 1;  // a record left at -1: no plastic modulus
  s.W_pl_y = Negligible_As_Zero(1000.0 * about_y);
  s.W_pl_z = Negligible_As_Zero(1000.0 * about_z);
  return 0;
}

bool Group_Counts_Valid(const Stiffener_Group* groups) {
  if (!groups) return true;
  for (int g = 0; g < STIFFENER_GROUP_COUNT; ++g)
    if (groups[g].count < 0 || groups[g].count > STIFFENER_CAPACITY) return false;
  return true;
}

}  // namespace

void Set_Plastic_Moduli_Mode(int value) { Plastic_Moduli_Mode = value; }

int Get_Plastic_Moduli_Mode() { return Plastic_Moduli_Mode; }

int Calc_Section_Values(Cross_Section* section, const Stiffener_Group* groups, const Plate_Holes* holes, int mirror,
                        int point_count, Stress_Point* points) {
  if (!section) return 1;
  Cross_Section& s = *section;
  // A described section goes through the descriptor route, which computes
  // the section analysis of its descriptor but writes no value into the
  // record: the result stays 1 whatever the route reports, never success
  // with zero values.
  if (s.source == SECTION_SOURCE_DESCRIPTOR) {
    Calc_Section_Values_By_Descriptor(section, 1);
    return 1;
  }
  if (!Group_Counts_Valid(groups)) return 1;
  if (!points) point_count = 0;
  point_count = std::clamp(point_count, 0, STRESS_POINT_SLOTS);

  s.A = s.y_s = s.z_s = s.y_M = s.z_M = s.I_y = s.I_z = s.I_yz = s.I_T = s.I_w = s.alpha = 0.0;
  s.W_pl_y = s.W_pl_z = 0.0;
  Build_Section_Model(s, groups, holes, mirror, point_count, points);
  const int status = Compute_Section_Model();

  int result = 0;
  if (Closed_Form_Values(s, groups != nullptr || holes != nullptr) && point_count == 0) {
    result = status;
  } else {
    result = Take_Analysis_Values(s, mirror, status);
  }
  for (int i = 0; i < point_count; ++i)
    if (points[i].part >= 0 && points[i].line == 0) result = 1;
  return result;
}

int Print_Section_Values(const Stiffened_Section& stiffened, Cross_Section* section, std::FILE* list, int depth,
                         int print_plastic) {
  const int checked = Check_Cross_Section(section, nullptr, 0, "");
  if (checked != 0) return checked;
  if (!section) return 1;
  const double y_0 = section->y_s;
  if (Calc_Section_Values(section, stiffened.groups, stiffened.holes, stiffened.mirror, 0, nullptr) != 0) {
    if (list) Write_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n", List_Line_Prefix, Get_Red_Alarm_Marker());
    return 1;
  }
  if (!list || depth < 1) return 0;
  const Cross_Section& s = *section;
  Write_List_Text(list, "%s", List_Line_Prefix);
  if (depth == 1)
    Write_List_Text(list, "Querschnittswerte: ");
  else
    Write_List_Text(list, "╬_Querschnittswerte\n%s"_cp, List_Line_Prefix);
  Write_List_Text(list,
                  "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, "
                  "I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
                  s.A / 100.0, s.z_s, s.I_y / 1e4, s.y_s - y_0, s.I_z / 1e4);
  if (print_plastic && (s.W_pl_y > 0.1 || s.W_pl_z > 0.1)) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    Write_List_Text(list, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r"_cp, s.W_pl_y / 1000.0,
                    s.W_pl_z / 1000.0);
    Write_List_Text(list, "\n");
  }
  return 0;
}
