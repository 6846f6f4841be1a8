/*
 * Takes a snapshot of a position into a work record, so that a run can change kinds, stresses and
 * results without touching the position. The build first resets the record, then copies girder
 * data, factors, load combinations and notch points in that order. Once the verification has
 * filled in a point's utilisations and component bits, its state is derived from them alone.
 */
#include "crane_runway/fatigue_work.h"

#include <algorithm>
#include <new>

#include "output/utilisation.h"

namespace {

constexpr int WHEEL_ON_BOTTOM_FLANGE = 1;  // Position_Record::load_flange

}  // namespace

int Work_Point_Verification(const Fatigue_Work_Point& point) {
  // Failure is tested first and outranks computed components: U_x = 0.8 with U_tau = -1 gives
  // failed, while utilisations all 0 with a component bit set still give verified.
  for (double U : {point.U_x, point.U_z, point.U_y, point.U_tau, point.U_i})
    if (Utilisation_Failed(U)) return NOTCH_VERIFICATION_FAILED;
  return point.verified_components != 0 ? NOTCH_VERIFIED : NOTCH_NOT_VERIFIED;
}

void Init_Fatigue_Work(Fatigue_Work_Record* work) {
  if (!work) return;
  *work = Fatigue_Work_Record{};
  Init_Crane_Rail(&work->crane_rail);
  Init_Cross_Section(&work->girder);
  Init_Cross_Section(&work->web_stiffener);
  Init_Cross_Section(&work->transverse_stiffener);
}

int Build_Fatigue_Work(const Position_Record* position, Fatigue_Work_Record* work,
                       Fatigue_Work_Combinations combinations) {
  if (!work) return 1;
  // Resetting before the position is checked leaves an empty record, not a previous run's data,
  // when there is no position.
  Init_Fatigue_Work(work);
  if (!position) return 1;
  const Position_Record& p = *position;
  Fatigue_Work_Record& w = *work;
  const Fatigue_Block& block = p.fatigue_block;

  w.has_crane_rail = p.crane_girder;
  if (p.crane_girder) Copy_Crane_Rail(&p.crane_rail, &w.crane_rail);
  Copy_Cross_Section(&p.girder, &w.girder);
  w.gamma_Mf = block.gamma_Mf;

  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (p.longitudinal_stiffeners && web.count > 0) {
    w.web_stiffener_count = std::min(web.count, FATIGUE_STIFFENER_POSITIONS);
    Copy_Cross_Section(&web.section, &w.web_stiffener);
    // The first position counts from the underside of the top flange.
    w.web_stiffener_positions[0] = web.d_st0 - p.girder.t_fo;
    // Later entries are spacings, not places: d_st0 = 300, t_fo = 20, d_st = 250 and three
    // stiffeners give 280, 250, 250.
    for (int k = 1; k < w.web_stiffener_count; ++k) w.web_stiffener_positions[k] = web.d_st;
    w.web_stiffener_extra = web.a_w;
    w.web_stiffener_side = web.side;
  }

  w.has_transverse_stiffeners = p.transverse_stiffeners;
  if (p.transverse_stiffeners) {
    Copy_Cross_Section(&p.transverse_stiffener, &w.transverse_stiffener);
    w.transverse_stiffener_data[0] = p.c_st;
    w.transverse_stiffener_data[1] = p.a_st_f;
    w.transverse_stiffener_data[2] = p.a;
    w.transverse_stiffener_web_weld = p.a_st_w;
  }

  w.wheel_on_bottom_flange = p.load_flange == WHEEL_ON_BOTTOM_FLANGE;
  w.wheel_load = p.F_GZG;
  w.wheel_eccentricity = p.e_y;
  w.lateral_load = p.H_GZG;
  w.wheel_n = p.n_y;
  w.effective_length = p.s_s;
  std::copy(std::begin(p.local_stresses), std::end(p.local_stresses), w.bottom_flange_stresses);

  w.lambda_sigma = block.lambda_sigma;
  w.lambda_tau = block.lambda_tau;
  w.lambda_sigma_next = block.lambda_sigma_next;
  w.lambda_tau_next = block.lambda_tau_next;

  w.forces_on_unstiffened_section = p.forces_at_unstiffened_centroid;
  const bool copied = combinations == Fatigue_Work_Combinations::copied;
  // A negative count must become 0 here, since the cast to size_t below would turn it into a huge
  // size.
  const int count = copied && p.first_list ? std::max(p.first_count, 0) : 0;
  try {
    w.combinations.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    w.combinations.clear();
    return 1;
  }
  // Set only after the resize succeeded, so the count always matches the vector; on failure it
  // stays 0, as does point_count.
  w.combination_count = count;
  for (int i = 0; i < count; ++i) {
    const Load_Combination& source = p.first_list[i];
    Fatigue_Combination& c = w.combinations[static_cast<std::size_t>(i)];
    c.N = source.N;
    c.V_z = source.V_z;
    c.M_y = source.M_y;
    c.V_y = source.V_y;
    c.M_z = source.M_z;
    c.M_x = source.M_x;
  }

  // Keeps the loop inside both fixed arrays: 53 becomes 50, -2 becomes 0.
  w.point_count = std::clamp(block.point_count, 0, MAX_NOTCH_POINTS);
  for (int i = 0; i < w.point_count; ++i) Copy_Notch_Point_Fields(block.points[i], w.points[i]);
  w.mean_stress_effect = block.mean_stress_effect;
  w.check_stress_ranges = block.check_stress_ranges;
  return 0;
}
