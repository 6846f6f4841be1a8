#include "plate_buckling/plate_buckling_lk.h"

#include <memory>
#include <string>

#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "output/verdict_reasons.h"
#include "plate_buckling/buckling_combination_model.h"
#include "plate_buckling/effective_area_method.h"
#include "plate_buckling/reduced_stress_method.h"
#include "position/load_combinations.h"

namespace {

// Method 1 overwrites the record with all partial utilisations.
int Run_Effective_Area_Method(const Position_Record* position, Buckling_Panel_Model* model, Buckling_Lk_Result* result,
                              std::FILE* list, int depth, int sketches, int extra_info) {
  const Buckling_Block& block = position->buckling;
  model->max_iterations = block.no_iteration ? 0 : 10;
  model->stability_check = block.member_stability_check;
  model->separate_A_W = block.separate_effective_properties;
  const int failed =
      Verify_Effective_Area_Method(model, list, depth, sketches, position->print_settings.scale, extra_info);
  result->U_p = model->U_p;
  result->U_v = model->U_v;
  result->U_pvi = model->U_pvi;
  result->U_f = model->U_f;
  result->U_pfi = model->U_pfi;
  result->U_vfi = model->U_vfi;
  result->U = model->U;
  result->not_met = model->preconditions_not_met;
  return failed;
}

// Method 2 keeps the larger U in the record (a failed value wins) and adds
// the precondition bits.
int Run_Reduced_Stress_Method(const Position_Record* position, const Buckling_Combination_Load& load,
                              Buckling_Panel_Model* model, Buckling_Lk_Result* result, std::FILE* list, int depth,
                              int extra_info) {
  const Buckling_Block& block = position->buckling;
  if (load.stress_mode) {
    model->stress_combination = 1;
    model->sigma_o = block.combination_stresses[STRESS_SIGMA_X_TOP][load.index];
    model->sigma_u = block.combination_stresses[STRESS_SIGMA_X_BOTTOM][load.index];
    model->tau = block.combination_stresses[STRESS_TAU][load.index];
    if (load.transverse) {
      model->sigma_z = block.combination_stresses[STRESS_SIGMA_Z][load.index];
      model->a_R = 0.0;
    }
  } else if (load.biaxial) {
    // Every option stays: the forces on the unstiffened section are carried
    // over about both axes, and a shear-lag length is refused by the method
    // (and before the run by the input check), never dropped.  A transverse
    // load stays too: the box girder, the one girder the method verifies
    // biaxially, cannot take it, which the panel model's check says and the
    // run fails on.
    model->biaxial = 1;
    model->M_z_Ed = load.M_z_Ed;
    model->V_y_Ed = load.V_y_Ed;
    model->M_x_Ed = load.M_x_Ed;
  }
  const int failed = Verify_Reduced_Stress_Method(model, list, depth, extra_info);
  Raise_Utilisation_Maximum(result->U, model->U);
  result->not_met |= model->preconditions_not_met;
  return failed;
}

}  // namespace

int Verify_Plate_Buckling_Lk(Position_Record* position, const Load_Combination* combination,
                             Buckling_Lk_Result* result, int index, std::FILE* list, int depth, int sketches,
                             int extra_info) {
  if (!result || !position) return 0;
  Buckling_Combination_Load load;
  if (Get_Buckling_Combination_Load(position, combination, index, &load)) return 0;
  int failed = 0;
  const int notes_before = Verdict_Reason_Notes();
  // The check that fails the combination, where it fails, and its first
  // precondition not met, as the method named them.
  std::string failed_check, failed_point, failed_precondition;
  if (load.loaded) {
    auto model = std::make_unique<Buckling_Panel_Model>();
    if (Fill_Buckling_Panel_Model(position, &load, model.get())) {
      failed = 1;
    } else if (position->buckling.method == BUCKLING_METHOD_EFFECTIVE_AREA) {
      failed = Run_Effective_Area_Method(position, model.get(), result, list, depth, sketches, extra_info);
    } else if (position->buckling.method == BUCKLING_METHOD_REDUCED_STRESS) {
      failed = Run_Reduced_Stress_Method(position, load, model.get(), result, list, depth, extra_info);
    } else {
      // A method this program does not know verifies nothing: the
      // combination is not carried out, never passed with U = 0.
      Write_Calculation_Error_Line(list, "(unbekanntes Nachweisverfahren)");
      failed = 1;
    }
    // A combination not carried out has no utilisation: whatever its method
    // computed before it failed is no U of it (the list's "---"), and every
    // page that shows its U or the maximum says "nicht ermittelt".
    if (failed)
      result->U = UTILISATION_FAILED;
    else
      result->computed = 1;
    if (!failed) {
      failed_check = model->failed_check;
      failed_point = model->failed_point;
    }
    failed_precondition = model->failed_precondition;
  }
  // A force component the method does not take fails the combination: the
  // input check names it as the reason of the failed verdict.
  if (Verdict_Reason_Notes() > notes_before || (combination && Load_Components_Left_Out(position, combination)))
    result->failed_check = 1;
  Buckling_Block& block = position->buckling;
  // The check named beside the maximum is that of the combination that
  // holds it; the precondition named beside the preconditions that of the
  // combination of highest U among those that fail whatever their U reads
  // (as the final result chooses them, Governing_Buckling_Combination).
  if (Raise_Utilisation_Maximum(block.max_utilisation, result->U)) {
    block.failed_check = std::move(failed_check);
    block.failed_point = std::move(failed_point);
  }
  if (Combination_Fails_Beside_U(*result) && Raise_Utilisation_Maximum(block.failing_utilisation, result->U))
    block.failed_precondition = std::move(failed_precondition);
  if (result->not_met) block.preconditions_not_met |= result->not_met;
  return failed ? 1 : 0;
}
