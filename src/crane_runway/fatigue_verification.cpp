#include "crane_runway/fatigue_verification.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "crane_runway/fatigue_parameters.h"
#include "crane_runway/fatigue_work.h"
#include "crane_runway/notch_case_table.h"
#include "crane_runway/notch_point_sides.h"
#include "crane_runway/notch_point_stresses.h"
#include "crane_runway/notch_point_verification.h"
#include "crane_runway/notch_points.h"
#include "output/list_text_writer.h"
#include "output/print_settings.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "shell/environment_services.h"

// The notch points are generated in notch_points.cpp, the parameters and
// factors printed in fatigue_parameters.cpp and the notch-case table in
// notch_case_table.cpp; this file holds the run over the points alone.

namespace {

// The point's utilisation from its five components, starting from the
// stored one: a failed component (or a stored failure) stays, otherwise
// the largest.  A point whose stress range exceeds its limit (EN 1993-1-9
// 8(1), range_exceeded) fails whatever its components give: its list line
// says so and the run fails by it, so no page may mark it fulfilled.
double Point_Utilisation(double stored, const Fatigue_Work_Point& w) {
  if (w.range_exceeded) return UTILISATION_FAILED;
  double U = stored;
  for (double u : {w.U_x, w.U_z, w.U_y, w.U_tau, w.U_i}) Raise_Utilisation_Maximum(U, u);
  return U;
}

// The point's state from the stored one and the verification's, as its
// utilisation U (Point_Utilisation) is formed: failed with U, a check
// carried out counting.
int Point_Verification(int stored, double U, const Fatigue_Work_Point& w) {
  const int state = Work_Point_Verification(w);
  if (Utilisation_Failed(U) || stored == NOTCH_VERIFICATION_FAILED || state == NOTCH_VERIFICATION_FAILED)
    return NOTCH_VERIFICATION_FAILED;
  return stored == NOTCH_VERIFIED || state == NOTCH_VERIFIED ? NOTCH_VERIFIED : NOTCH_NOT_VERIFIED;
}

// The point the list shows at the detail "maßgebender Kerbpunkt": the
// first failed one of those verified, else the first of the largest U above
// 0, else the first point.
int Printed_Point(const Fatigue_Work_Record& work, const Fatigue_Block& block) {
  int largest = -1;
  double maximum = 0.0;
  for (int i = 0; i < work.point_count; ++i) {
    if (work.points[i].kind < 0) continue;
    const double U = block.points[i].utilisation;
    if (Raise_Utilisation_Maximum(maximum, U)) largest = i;
    if (Utilisation_Failed(U)) break;
  }
  return largest >= 0 ? largest : 0;
}

// A point as the failure of the points beyond the limit names it: its
// place and coordinates.
std::string Described_Point(int kind, int flags, double y, double z) {
  const char* place = Notch_Point_Place(kind, flags);
  return Formatted_List_Text("%s%s(y = %.1lf mm, z = %.1lf mm)", place, *place ? " " : "", y, z);
}

// The failure of a run whose points exceed what the stress evaluation
// takes: the limit, the number of points and the points left out, those of
// the block beyond the limit by their number and those the block could not
// hold (beyond MAX_NOTCH_POINTS, which the generation cut) by their place,
// in red in lines of the list's width (Write_Failure_Line).
void Write_Points_Beyond_Limit(std::FILE* list, const Position_Record& p) {
  if (!list) return;
  const Fatigue_Block& block = p.fatigue_block;
  const std::vector<Notch_Candidate> candidates = Notch_Point_Candidates(p);
  const int cut = std::max(0, static_cast<int>(candidates.size()) - MAX_NOTCH_POINTS);
  std::string text = Formatted_List_Text("%s: höchstens %d Kerbpunkte berechenbar, hier %d; nicht aufgenommen:"_cp,
                                         NOTCH_STRESS_FAILURE, MAX_STRESSED_NOTCH_POINTS, block.point_count + cut);
  const char* separator = " ";
  for (int i = MAX_STRESSED_NOTCH_POINTS; i < block.point_count; ++i) {
    const Notch_Point& point = block.points[i];
    const int kind = point.kind >= 0 ? point.kind : point.other_side_kind;
    text += separator + Formatted_List_Text("Pkt. %d ", i + 1) + Described_Point(kind, point.flags, point.y, point.z);
    separator = ", ";
  }
  if (cut > 0) {
    text += (block.point_count > MAX_STRESSED_NOTCH_POINTS ? " und" : "") +
            Formatted_List_Text(" über die %d Punkte der Tabelle hinaus %d Punkte:"_cp, MAX_NOTCH_POINTS, cut);
    const char* between = " ";
    for (std::size_t k = MAX_NOTCH_POINTS; k < candidates.size(); ++k) {
      const Notch_Candidate& c = candidates[k];
      text += between + Described_Point(c.kind, c.flags, c.y, c.z);
      between = ", ";
    }
  }
  // In lines of the list's width: the points may be many.
  Write_Failure_Line(list, text.c_str());
}

}  // namespace

int Generate_Notch_Points(Position_Record* position) {
  const int failed = Build_Notch_Points(position);
  // Which of the other side's points the run verifies all the same: the
  // table and the sketches list them.
  if (!failed) Mark_Notch_Point_Sides(position);
  return failed;
}

int Run_Fatigue_Verification(Position_Record* position, std::FILE* list, int depth) {
  if (!position) return 1;
  Position_Record& p = *position;
  Fatigue_Block& block = p.fatigue_block;
  // The damage equivalence factors as the crane class gives them now: a
  // position whose input protocol was not written has them from its file
  // (0 for a new one).
  Set_Damage_Equivalence_Factors(position, nullptr);

  // 1. to 3. The result, the work record and its combinations.
  block.max_utilisation = 0.0;
  block.governing_point = -1;
  block.failure = nullptr;
  std::unique_ptr<Fatigue_Work_Record> owner;
  try {
    owner = std::make_unique<Fatigue_Work_Record>();
  } catch (const std::bad_alloc&) {
    Abort_Out_Of_Memory();
  }
  Fatigue_Work_Record& work = *owner;
  if (Build_Fatigue_Work(position, &work) != 0) Abort_Out_Of_Memory();
  const int count = work.point_count;
  for (int i = 0; i < count; ++i)
    if (!block.points[i].active || work.points[i].kind < 0) work.points[i].kind = NOTCH_NONE;
  // More points than the stress evaluation takes: the run fails naming
  // the limit and the points left out.
  const bool beyond_limit = count > MAX_STRESSED_NOTCH_POINTS;
  if (beyond_limit) {
    Write_Points_Beyond_Limit(list, p);
    work.failure = NOTCH_STRESS_FAILURE;
  }
  // With one side chosen, the other side's points whose ranges differ from
  // their mirror points' are verified too, as the generation chose them
  // (Mark_Notch_Point_Sides), which the notch-case table and the sketches
  // list, and any more that the input as verified now needs.
  if (!beyond_limit) Mark_Notch_Point_Sides(position, Side_Marks::added);
  const Notch_Point_Sides sides = beyond_limit ? Notch_Point_Sides{} : Notch_Point_Sides_Of(block);
  for (int i : Other_Side_Points_Verified(sides)) work.points[i].kind = block.points[i].other_side_kind;

  // 4. The verification; at the detail "maßgebender Kerbpunkt" a silent pass.
  const Print_Settings& settings = p.print_settings;
  const bool governing_only = settings.detail_level == DETAIL_GOVERNING;
  const int intermediate = settings.intermediate_results;
  if (!governing_only) Write_Notch_Point_Sides_Line(list, sides);
  const int result =
      beyond_limit ? 1 : Verify_Notch_Points(&work, governing_only ? nullptr : list, depth, intermediate);

  // 5. Each point's utilisation and its state, 6. the governing point.  A
  // point of the other side verified is a point of the run: it takes its
  // kind, so that the pages and the final result show it.
  for (int i : Other_Side_Points_Verified(sides)) block.points[i].kind = block.points[i].other_side_kind;
  for (int i = 0; i < count; ++i) {
    Notch_Point& point = block.points[i];
    point.utilisation = Point_Utilisation(point.utilisation, work.points[i]);
    point.verification = Point_Verification(point.verification, point.utilisation, work.points[i]);
  }
  for (int i = 1; i <= count; ++i) {
    // The first failed point governs, as the list's final result and its
    // detail "maßgebender Kerbpunkt" name it.
    const double U = block.points[i - 1].utilisation;
    if (Raise_Utilisation_Maximum(block.max_utilisation, U)) block.governing_point = i;
  }
  // Why no utilisation was computed: the verification's own reason when it
  // was not carried out, else that of the failed point that governs.
  if (result != 0)
    Fail_Fatigue_Result(position, work.failure);
  else if (Utilisation_Failed(block.max_utilisation) && block.governing_point > 0)
    block.failure = Notch_Failure_Reason(work.points[block.governing_point - 1].failure);

  // 7. The entries beyond the points in use at their initial place.
  for (int i = std::max(count, 0); i < MAX_NOTCH_POINTS; ++i) {
    Notch_Point& point = block.points[i];
    point.active = 1;
    point.utilisation = 0.0;
    point.verification = NOTCH_NOT_VERIFIED;
    point.kind = NOTCH_NONE;
    point.flags = 0;
    point.y = point.z = 0.0;
  }

  // 8. The governing point alone, at standard depth; beside it every point
  // whose stress range exceeded its limit, so that the list names why the
  // run failed.
  if (governing_only && list && count > 0 && !beyond_limit) {
    Write_Notch_Point_Sides_Line(list, sides);
    const int shown = Printed_Point(work, block);
    bool listed = false;
    for (int i = 0; i < count; ++i) {
      if (i != shown && !work.points[i].range_exceeded) work.points[i].kind = NOTCH_NONE;
      listed = listed || work.points[i].kind >= 0;
    }
    if (listed) Verify_Notch_Points(&work, list, 1, intermediate);
  }
  return result;
}
