/*
 * Computes a stiffened section once, keeps unit-force coefficients for its stress points, and then
 * superposes force sets on them. Prepare fills the file-wide Coefficient_Table, and Evaluate reads
 * it by the same point index, so a preparation of another section in between would silently supply
 * the wrong coefficients. Stresses are written back into the section's own points.
 */
#include "cross_sections/stress_point_stresses.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_values.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "section_analysis/stress_points.h"
#include "platform/cp850_text.h"

namespace {

// Coefficients of the points of the section prepared last, one per slot.
Stress_Point_Coefficients Coefficient_Table[STRESS_POINT_SLOTS];

// A force component of smaller magnitude counts as 0 (N, Nmm).
constexpr double NO_FORCE = 0.001;

// Units of the section analysis: kN, kNcm; stresses kN/cm².
constexpr double N_TO_KN = 0.001;
// 1 Nmm is 0.001 kN times 0.1 cm, hence 0.0001 kNcm.
constexpr double NMM_TO_KNCM = 0.0001;
constexpr double KN_PER_CM2_TO_N_PER_MM2 = 10.0;

int Refuse(std::FILE* list, const char* text) {
  Write_Red_Alarm_Line(list, text);
  return 1;
}

int Prepare(Stiffened_Section& stiffened, std::FILE* list) {
  const int n = stiffened.point_count;
  if (n >= STRESS_POINT_SLOTS) return Refuse(list, "max. Anzahl Spannungspunkte überschritten"_cp);
  for (const Stiffener_Group& group : stiffened.groups)
    if (group.count >= STIFFENER_CAPACITY) return Refuse(list, "max. Anzahl Steifen überschritten"_cp);
  // A negative point count is treated as no points; the section values are still computed.
  const int count = n > 0 ? n : 0;
  for (int i = 0; i < count; ++i) {
    Stress_Point& point = stiffened.points[i];
    point.sigma = point.tau = point.sigma_v = 0.0;
  }
  if (Calc_Section_Values(&stiffened.section, stiffened.groups, stiffened.holes, stiffened.mirror, count,
                          stiffened.points) != 0)
    return Refuse(list, "Querschnittswerte nicht ermittelbar");
  int result = 0;
  for (int i = 0; i < count; ++i) {
    const Stress_Point& point = stiffened.points[i];
    // Clearing the slot first keeps coefficients of an earlier section out of points that are
    // skipped or fail.
    Coefficient_Table[i] = Stress_Point_Coefficients{};
    if (point.part < 0) continue;
    // The factor 0.1 turns the point's mm into the cm of the section analysis. A failure is
    // remembered but does not end the loop, so later points still get their coefficients.
    if (!Set_Stress_Point(point.line, point.y * 0.1, point.z * 0.1, 0, REFERENCE_CENTROID, 0.0, 0.0, 0, 0.0,
                          REFERENCE_SHEAR_CENTRE, 0.0, 0.0, &Coefficient_Table[i]))
      result = 1;
  }
  return result;
}

int Evaluate(Stiffened_Section& stiffened, const Section_Forces& f) {
  // The cap keeps the index inside the table, since Evaluate does not refuse a large count.
  const int count = stiffened.point_count > 0 ? std::min(stiffened.point_count, STRESS_POINT_SLOTS - 1) : 0;
  const bool empty = std::fabs(f.N) < NO_FORCE && std::fabs(f.M_y) < NO_FORCE && std::fabs(f.V_z) < NO_FORCE &&
                     std::fabs(f.M_z) < NO_FORCE && std::fabs(f.V_y) < NO_FORCE && std::fabs(f.M_x) < NO_FORCE;
  if (empty) {
    // No forces, no stresses: nothing of an earlier force set stays.
    for (int i = 0; i < count; ++i) {
      Stress_Point& point = stiffened.points[i];
      if (point.part >= 0) point.sigma = point.tau = point.sigma_v = 0.0;
    }
    return 0;
  }
  // M_x takes part in the test for an empty set but is never entered here, so a set with M_x alone
  // is evaluated with all forces 0.
  double vector[POINT_FORCE_COUNT] = {};
  vector[FORCE_N] = f.N * N_TO_KN;
  vector[FORCE_M1] = f.M_y * NMM_TO_KNCM;
  vector[FORCE_M2] = f.M_z * NMM_TO_KNCM;
  vector[FORCE_V1] = f.V_y * N_TO_KN;
  vector[FORCE_V2] = f.V_z * N_TO_KN;
  for (int i = 0; i < count; ++i) {
    Stress_Point& point = stiffened.points[i];
    if (point.part < 0) continue;
    double sigma = 0.0, tau = 0.0, sigma_v = 0.0;
    // Results go to locals first, so a failing point keeps its former stresses while earlier
    // points already hold the new ones.
    if (!Calc_Point_Stresses(&Coefficient_Table[i], vector, &sigma, &tau, &sigma_v)) return 1;
    point.sigma = KN_PER_CM2_TO_N_PER_MM2 * sigma;
    point.tau = KN_PER_CM2_TO_N_PER_MM2 * tau;
    point.sigma_v = KN_PER_CM2_TO_N_PER_MM2 * sigma_v;
  }
  return 0;
}

}  // namespace

int Calc_Stress_Point_Stresses(Stiffened_Section* stiffened, const Section_Forces* forces, std::FILE* list) {
  if (!stiffened) return 1;
  return forces ? Evaluate(*stiffened, *forces) : Prepare(*stiffened, list);
}
