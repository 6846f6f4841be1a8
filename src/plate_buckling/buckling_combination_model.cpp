#include "plate_buckling/buckling_combination_model.h"

#include <algorithm>
#include <cmath>

#include "cross_sections/cross_section_check.h"
#include "plate_buckling/buckling_units.h"

using namespace buckling;

namespace {

bool Acts(double value) { return std::fabs(value) > ABSENT; }

// Stress combinations of a single panel.
constexpr int STRESS_COMBINATIONS = 4;

}  // namespace

int Get_Buckling_Combination_Load(const Position_Record* position, const Load_Combination* combination, int index,
                                  Buckling_Combination_Load* load) {
  *load = Buckling_Combination_Load{};
  const Buckling_Block& block = position->buckling;
  const bool reduced_stress = block.method == BUCKLING_METHOD_REDUCED_STRESS;
  load->biaxial = position->biaxial && reduced_stress;
  load->stress_mode = Uses_Stress_Combinations(position) != 0;
  load->index = index;
  if (!combination && !load->stress_mode) return 1;
  if (load->stress_mode) {
    if (index < 0 || index >= STRESS_COMBINATIONS) return 0;
    const auto& s = block.combination_stresses;
    load->longitudinal = Acts(s[STRESS_SIGMA_X_TOP][index]) || Acts(s[STRESS_SIGMA_X_BOTTOM][index]);
    load->transverse = block.transverse_load && Acts(s[STRESS_SIGMA_Z][index]);
    load->loaded = load->longitudinal || Acts(s[STRESS_TAU][index]) || load->transverse;
    return 0;
  }
  load->N_Ed = -combination->N;
  load->M_Ed = -combination->M_y;
  load->V_Ed = std::fabs(combination->V_z);
  if (load->biaxial) {
    // The shear forces keep their signs, which meet the torsion's in the
    // webs and flanges of a box (V/A ± M_x/W_t).
    load->V_Ed = combination->V_z;
    load->M_z_Ed = -combination->M_z;
    load->M_x_Ed = combination->M_x;
    load->V_y_Ed = combination->V_y;
  }
  load->longitudinal = Acts(load->N_Ed) || Acts(load->M_Ed) || Acts(load->M_z_Ed);
  load->transverse = block.transverse_load && Acts(position->F_GZG);
  if (load->transverse) load->F_z_Ed = position->F_GZG;
  load->loaded = load->longitudinal || Acts(load->V_y_Ed) || Acts(load->V_Ed) || Acts(load->M_x_Ed) || load->transverse;
  return 0;
}

int Fill_Buckling_Panel_Model(const Position_Record* position, const Buckling_Combination_Load* load,
                              Buckling_Panel_Model* model) {
  const Buckling_Block& block = position->buckling;
  Init_Buckling_Panel_Model(model);
  Copy_Cross_Section(&position->girder, &model->girder);
  Check_Cross_Section(&model->girder, nullptr, 0, "");  // its result does not stop the verification
  const Cross_Section& girder = model->girder;
  if (load->longitudinal && block.shear_lag) model->L_e = block.shear_lag_length;
  model->a = position->a;

  // Longitudinal stiffeners: web, and the flanges of a box girder.
  const int source = block.coefficient_source;
  if (position->longitudinal_stiffeners) {
    const int groups = girder.kind == PROFILE_BOX ? BUCKLING_GROUP_COUNT : 1;
    for (int g = 0; g < groups; ++g) {
      const Stiffener_Layout& layout = position->layouts[g];
      Buckling_Stiffener_Group& group = model->groups[g];
      group.side = layout.side;
      if (layout.count > 0) {
        // A stored count above the model's capacity is cut to it; the
        // model check then limits the count further with its message.
        const int n = std::min(layout.count, BUCKLING_STIFFENER_CAPACITY);
        group.count = n;
        Copy_Cross_Section(&layout.section, &group.stiffener);
        if (Check_Cross_Section(&group.stiffener, nullptr, 0, "")) return 1;
        // Positions from the plate edge: the web from the underside of the
        // top flange, a box flange from the inner face of the web.
        group.positions[0] = layout.d_st0 - (g == BUCKLING_WEB ? girder.t_fo : girder.t_w);
        for (int i = 1; i < n; ++i) group.positions[i] = layout.d_st;
        for (int i = 0; i <= n; ++i) group.sub_panel_numbers[i] = i + 1;
        if (n >= 3) model->orthotropic[g] = block.orthotropic_plate;
      }
    }
    if (source == CRITICAL_STRESS_TOOL) model->suppress_local_buckling = block.suppress_local_buckling;
  }
  // The given alpha_cr of each plate, with stiffeners or without: a box's
  // web and both flanges, the web of every other girder.
  if (source == CRITICAL_STRESS_GIVEN) {
    const int plates = girder.kind == PROFILE_BOX ? BUCKLING_GROUP_COUNT : 1;
    for (int g = 0; g < plates; ++g) model->alpha_cr[g] = block.alpha_cr[g];
  }

  // Transverse load.
  if (load->transverse) {
    model->s_s = position->s_s;
    model->load_on_bottom_flange = position->load_flange == 1;
    model->F_z_Ed = load->F_z_Ed;
    // Two single loads at a_R are a pair on either flange.
    model->a_R = position->a_R;
  }

  model->location = block.location;
  model->bearing_stiffener = block.bearing_stiffener;
  if (block.location == PANEL_AT_GIRDER_END) model->c = block.edge_distance_c;
  if (position->transverse_stiffeners) {
    model->transverse_stiffener_present = position->transverse_stiffeners;
    Copy_Cross_Section(&position->transverse_stiffener, &model->transverse_stiffener);
  }

  model->gamma_M0 = position->safety_factors.gamma_M0;
  model->gamma_M1 = position->safety_factors.gamma_M1;
  model->biaxial = 0;
  model->combined = block.combined_loading;
  model->class_4_only = block.class4_only;
  model->coefficient_source = source;
  model->no_precondition_check = block.skip_precondition_check;
  model->flange_radius = block.flange_radius;
  model->forces_on_gross_section = position->forces_at_unstiffened_centroid;
  model->N_Ed = load->N_Ed;
  model->M_Ed = load->M_Ed;
  model->V_Ed = load->V_Ed;
  return 0;
}

