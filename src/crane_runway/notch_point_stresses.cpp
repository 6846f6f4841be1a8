#include "crane_runway/notch_point_stresses.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_values.h"
#include "cross_sections/stress_point_stresses.h"

namespace {

// A force component of smaller magnitude counts as absent (N, Nmm).
constexpr double NO_FORCE = 0.001;

// Bits of a notch point's flags that name its plate (NOTCH_TOP_FLANGE,
// NOTCH_BOTTOM_FLANGE, NOTCH_WEB), the same bits as a stress point's plate.
constexpr int LOCATION_BITS = NOTCH_TOP_FLANGE | NOTCH_BOTTOM_FLANGE | NOTCH_WEB;

// The girder with the work record's web stiffeners: the first at its
// distance from the underside of the top flange, then every spacing; every
// group on the web group's side.
void Build_Stiffened_Girder(const Fatigue_Work_Record& work, const Cross_Section& section,
                            Stiffened_Section* stiffened) {
  Init_Stiffened_Section(stiffened);
  Copy_Cross_Section(&section, &stiffened->section);
  if (work.web_stiffener_count > 0) {
    Stiffener_Group& web = stiffened->groups[STIFFENER_GROUP_WEB];
    web.count = std::min(work.web_stiffener_count, STIFFENER_CAPACITY);
    Copy_Cross_Section(&work.web_stiffener, &web.stiffener);
    std::copy(work.web_stiffener_positions, work.web_stiffener_positions + web.count, web.positions);
  }
  for (Stiffener_Group& group : stiffened->groups) group.side = work.web_stiffener_side;
}

bool Carries_Forces(const Fatigue_Combination& c) {
  return std::fabs(c.N) >= NO_FORCE || std::fabs(c.V_z) >= NO_FORCE || std::fabs(c.M_y) >= NO_FORCE ||
         std::fabs(c.V_y) >= NO_FORCE || std::fabs(c.M_z) >= NO_FORCE;
}

}  // namespace

int Calc_Fatigue_Section_Values(const Fatigue_Work_Record* work, Cross_Section* section, int depth) {
  if (!work || !section) return 1;
  Stiffened_Section stiffened;
  Build_Stiffened_Girder(*work, *section, &stiffened);
  return Print_Section_Values(stiffened, section, nullptr, depth, 0) != 0;
}

int Calc_Notch_Point_Stresses(Fatigue_Work_Record* work, const Cross_Section* section) {
  if (!work || !section) return 1;
  Fatigue_Work_Record& w = *work;
  Stiffened_Section stiffened;
  Build_Stiffened_Girder(w, *section, &stiffened);
  const int count = std::clamp(w.point_count, 0, MAX_NOTCH_POINTS);
  stiffened.point_count = count;
  for (int i = 0; i < count; ++i) {
    const Fatigue_Work_Point& point = w.points[i];
    Stress_Point& s = stiffened.points[i];
    s.part = point.kind;
    s.plate = point.flags & LOCATION_BITS;
    s.y = point.y;
    s.z = point.z;
  }
  if (Calc_Stress_Point_Stresses(&stiffened, nullptr, nullptr) != 0) return 1;

  int error = 0;
  for (Fatigue_Combination& c : w.combinations) {
    std::fill(std::begin(c.sigma), std::end(c.sigma), 0.0);
    std::fill(std::begin(c.tau), std::end(c.tau), 0.0);
    std::fill(std::begin(c.equivalent), std::end(c.equivalent), 0.0);
    if (!Carries_Forces(c)) continue;
    Section_Forces forces;
    forces.N = c.N;
    forces.M_y = c.M_y;
    forces.V_z = c.V_z;
    forces.M_z = c.M_z;
    forces.V_y = c.V_y;
    if (Calc_Stress_Point_Stresses(&stiffened, &forces, nullptr) != 0) {
      error = 1;
      continue;
    }
    // Stress point k is notch point k.
    for (int k = 0; k < count; ++k) {
      if (stiffened.points[k].part < 0) continue;
      c.sigma[k] = stiffened.points[k].sigma;
      c.tau[k] = stiffened.points[k].tau;
      c.equivalent[k] = stiffened.points[k].sigma_v;
    }
  }
  return error;
}
