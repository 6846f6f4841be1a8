/*
 * Carries the results of a calculation from one position record into another, while the target
 * keeps its own input. The result arrays change owner by pointer swap, texts are moved, plain
 * values are copied, and notch results are matched point by point. The source loses its result
 * arrays and texts, so take everything needed from it beforehand.
 */
#include "position/position_results.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "position/fatigue_block.h"
#include "position/load_combinations.h"

namespace {

// The notch points' results: by place and kind, as the input check of
// either record generated its points.
void Take_Notch_Results(Fatigue_Block& to, const Fatigue_Block& from) {
  const int from_count = std::min(from.point_count, MAX_NOTCH_POINTS);
  for (int i = 0; i < std::min(to.point_count, MAX_NOTCH_POINTS); ++i) {
    Notch_Point& point = to.points[i];
    // Cleared before the search, so a point without a counterpart in from does not keep an earlier
    // result.
    point.utilisation = 0.0;
    point.verification = NOTCH_NOT_VERIFIED;
    const auto computed = std::find_if(from.points, from.points + from_count, [&point](const Notch_Point& p) {
      return p.kind == point.kind && Notch_Points_At_One_Place(p, point);
    });
    if (computed == from.points + from_count) continue;
    point.utilisation = computed->utilisation;
    point.verification = computed->verification;
  }
}

}  // namespace

void Take_Calculation_Results(Position_Record& to, Position_Record& from) {
  // Must leave null pointers behind: the swaps hand them to from, which is freed next.
  Free_Position_Results(&to);
  // Results belong to combinations by index, so an array passes over only when the counts agree.
  // With 3 combinations in to and 4 in from, to stays without results and from's array is freed
  // below.
  if (to.first_count == from.first_count) std::swap(to.first_results, from.first_results);
  if (to.second_count == from.second_count) std::swap(to.second_results, from.second_results);
  Free_Position_Results(&from);
  to.max_U = from.max_U;
  to.governing_item = from.governing_item;
  to.governing_combination = from.governing_combination;
  to.result_error = from.result_error;
  to.verdict_passed = from.verdict_passed;
  to.failure_reason = std::move(from.failure_reason);
  std::copy(std::begin(from.local_stresses), std::end(from.local_stresses), std::begin(to.local_stresses));

  to.buckling.max_utilisation = from.buckling.max_utilisation;
  to.buckling.preconditions_not_met = from.buckling.preconditions_not_met;
  to.buckling.failed_check = std::move(from.buckling.failed_check);
  to.buckling.failed_point = std::move(from.buckling.failed_point);
  to.buckling.failing_utilisation = from.buckling.failing_utilisation;
  to.buckling.failed_precondition = std::move(from.buckling.failed_precondition);

  Load_Introduction_Block& l = to.load_intro;
  const Load_Introduction_Block& k = from.load_intro;
  l.max_U_serviceability = k.max_U_serviceability;
  l.max_U_ultimate = k.max_U_ultimate;
  l.U_transverse_load = k.U_transverse_load;
  l.U_ribs = k.U_ribs;
  l.U_interaction = k.U_interaction;
  l.max_U = k.max_U;
  l.max_U_ultimate_checks = k.max_U_ultimate_checks;
  l.max_U_serviceability_checks = k.max_U_serviceability_checks;
  l.governing = k.governing;
  l.governing_ultimate = k.governing_ultimate;
  l.governing_serviceability = k.governing_serviceability;
  l.connections_verified = k.connections_verified;

  Fatigue_Block& f = to.fatigue_block;
  const Fatigue_Block& g = from.fatigue_block;
  f.max_utilisation = g.max_utilisation;
  f.governing_point = g.governing_point;
  f.failure = g.failure;
  f.stiffener_attachment = g.stiffener_attachment;
  f.points_of_run = g.points_of_run;
  // Writes only utilisation and verification; the place and kind of to's points stay as its own
  // input gave them.
  Take_Notch_Results(f, g);
}
