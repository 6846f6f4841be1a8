#include "scripted_verifications.h"

#include "crane_runway/fatigue_verification.h"
#include "crane_runway/load_introduction.h"
#include "output/list_text_writer.h"
#include "output/utilisation.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/plate_buckling_lk.h"
#include "calculation/input_check.h"

namespace scripted {
Script script;
}  // namespace scripted

using scripted::script;

// As the verification does: overwrite the record with a combination, keep
// the larger U in stress-combination mode (a failure wins), mark it computed
// when carried out; then fold the record into the block's maximum and
// not-met flags.
int Verify_Plate_Buckling_Lk(Position_Record* position, const Load_Combination* combination,
                             Buckling_Lk_Result* result, int index, std::FILE* list, int depth, int, int) {
  if (!result) return 0;
  script.buckling_calls.push_back({index, combination != nullptr, list != nullptr, depth, result});
  scripted::Buckling_Outcome outcome;
  outcome.U_p = outcome.U = 0.5;
  if (auto it = script.buckling.find(index); it != script.buckling.end()) outcome = it->second;
  const double U = outcome.fails ? -1.0 : outcome.U;
  if (combination) {
    result->U_p = outcome.U_p;
    result->U_v = outcome.U_v;
    result->U = U;
    result->not_met = outcome.not_met;
  } else {
    if (result->U >= -0.001 && (U > result->U || U < -0.001)) result->U = U;
    result->not_met |= outcome.not_met;
  }
  if (!outcome.fails && outcome.computes) result->computed = 1;
  if (outcome.failed_check) {
    result->failed_check = 1;
    Note_Verdict_Reason("Nachweis der Kombination " + std::to_string(index + 1) + " nicht erf\x81llt");
  }
  Buckling_Block& block = position->buckling;
  // The checks named as the program's driver keeps them: that of the
  // combination of the maximum, and the precondition of the combination of
  // highest U among those that fail whatever their U reads.
  if (block.max_utilisation >= -0.001 && (result->U > block.max_utilisation || result->U < -0.001)) {
    block.max_utilisation = result->U;
    block.failed_check = outcome.check;
  }
  if (Combination_Fails_Beside_U(*result) && block.failing_utilisation >= -0.001 &&
      (result->U > block.failing_utilisation || result->U < -0.001)) {
    block.failing_utilisation = result->U;
    block.failed_precondition = outcome.precondition;
  }
  block.preconditions_not_met |= result->not_met;
  if (list) Write_List_Text(list, "Nachweis der Kombination %d\n", index + 1);
  return outcome.fails;
}

int Check_Position_Input(Position_Record*, std::FILE* list, int, int) {
  if (script.input_check_result && list) Write_List_Text(list, "Eingabefehler\n");
  return script.input_check_result;
}

// Fatigue: every function of its group.
int Generate_Notch_Points(Position_Record*) { return 0; }
void Print_Fatigue_Parameters(Position_Record*, std::FILE*, int, int) {}
void Print_Fatigue_Safety_Factor(const Fatigue_Block*, std::FILE*) {}
void Print_Notch_Cases(const Fatigue_Block*, std::FILE*) {}
int Run_Fatigue_Verification(Position_Record* position, std::FILE* list, int) {
  ++script.fatigue_calls;
  Fatigue_Block& f = position->fatigue_block;
  f.point_count = static_cast<int>(script.notch_utilisations.size());
  // A point the script gives a U was verified (failed for a failure), one
  // of U 0 not.
  for (int i = 0; i < f.point_count; ++i) {
    const double U = script.notch_utilisations[i];
    f.points[i].utilisation = U;
    f.points[i].verification = Utilisation_Failed(U) ? NOTCH_VERIFICATION_FAILED
                               : U != 0.0             ? NOTCH_VERIFIED
                                                      : NOTCH_NOT_VERIFIED;
  }
  if (list) Write_List_Text(list, "Kerbpunkte\n");
  return script.fatigue_result;
}

// Load introduction: every function of its group.
double Calc_Stiff_Bearing_Length(const Cross_Section*, int, std::FILE*, int) { return 0.0; }
double Calc_Rail_Effective_Length(const Cross_Section*, const Crane_Rail_Record*, std::FILE*, int) { return 0.0; }
double Calc_Wheel_Bottom_Flange_Length(const Cross_Section*, int, double, double, double, std::FILE*, int) {
  return 0.0;
}
double Calc_Web_Bending_Stress(const Cross_Section*, double, double, double, const Crane_Rail_Record*, std::FILE*,
                               int) {
  return 0.0;
}
int Calc_Bottom_Flange_Local_Stresses(const Cross_Section*, double, double, double, int, double sigma_x[3],
                                      double sigma_y[3], std::FILE*, int) {
  ++script.local_stress_calls;
  for (int k = 0; k < 3; ++k) {
    sigma_x[k] = script.local_stresses[k];
    sigma_y[k] = script.local_stresses[3 + k];
  }
  return script.local_stress_result;
}
int Run_Load_Introduction_Verification(Position_Record* position, std::FILE* list, int) {
  ++script.load_introduction_calls;
  std::size_t k = 0;
  for (int i = 0; i < position->first_count && position->first_results; ++i, ++k)
    if (k < script.load_introduction_U.size()) position->first_results[i].U = script.load_introduction_U[k];
  for (int i = 0; i < position->second_count && position->second_results; ++i, ++k)
    if (k < script.load_introduction_U.size()) position->second_results[i].U = script.load_introduction_U[k];
  if (list) Write_List_Text(list, "Lasteinleitung\n");
  return script.load_introduction_result;
}
