/*
 * Turns the finished sums of the parts analysis into the flat values the rest of the program
 * reads. Export_Section_Results first fills the model arrays, then works on a copy of the section
 * values, so that values given by the caller replace computed ones without touching the model's
 * own section values. The results are written from that copy, the first top record and the shear
 * centre record, which must therefore be complete beforehand. The shear extremes and the plastic
 * axes come last, because they are found by separate calls.
 */
#include "section_analysis/section_export.h"

#include <algorithm>
#include <cmath>

#include "section_analysis/section_model.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/stress_points.h"

namespace {

// |A| at most this (cm²) gives i_p² = 0.
constexpr double AREA_MINIMUM = 0.001;
// Points per line of the search for the extreme unit shear flows.
constexpr int SHEAR_EXTREME_POINTS = 11;

// Option 2: the given A, y_s, z_s, theta, I_u, I_v and elastic moduli in
// the working copy, and the moments about y, z and the origin that follow.
void Apply_Given_Basic_Values(const double* given, double* w) {
  // The static moments below follow from the given area and centroid, so they cannot contradict
  // them: an area of 50 with y_s = 2 gives S_y = 100. In this code S_y goes with the coordinate
  // y_s and S_z with z_s.
  const double area = given[RESULT_A], y_s = given[RESULT_Y_S], z_s = given[RESULT_Z_S];
  const double theta = given[RESULT_THETA], i_u = given[RESULT_I_U], i_v = given[RESULT_I_V];
  w[VALUE_A] = area;
  w[VALUE_Y_S] = y_s;
  w[VALUE_Z_S] = z_s;
  w[VALUE_THETA] = theta;
  w[VALUE_I_U] = i_u;
  w[VALUE_I_V] = i_v;
  w[VALUE_W_U_MAX] = given[RESULT_W_U_PLUS];
  w[VALUE_W_U_MIN] = given[RESULT_W_U_MINUS];
  w[VALUE_W_V_MAX] = given[RESULT_W_V_PLUS];
  w[VALUE_W_V_MIN] = given[RESULT_W_V_MINUS];
  w[VALUE_S_Y] = area * y_s;
  w[VALUE_S_Z] = area * z_s;
  // Without this step the moments about the fixed axes would still be those of the computed
  // section while the principal ones are the given ones.
  Axis_Moments_Of_Principal(area, y_s, z_s, theta, i_u, i_v, &w[VALUE_I_Y], &w[VALUE_I_Y0]);
}

}  // namespace

int Export_Model_Arrays() {
  Section_Model& model = Current_Section_Model;
  Section_Model_Arrays& arrays = model.arrays;
  arrays.node_count = 0;
  arrays.line_count = 0;
  int32_t index = 0;
  // The counts rise with each stored entry, so an early return leaves arrays and counts that
  // agree. The mark is overwritten here, and whatever it held before is lost; the line loop below
  // relies on it as the node's index.
  for (Model_Node* node = model.first_node; node; node = node->next, ++index) {
    node->mark = index;
    if (index == MODEL_ARRAY_CAPACITY) return 1;
    arrays.node_id[index] = node->id;
    arrays.node_y[index] = static_cast<float>(node->y);
    arrays.node_z[index] = static_cast<float>(node->z);
    arrays.node_count = index + 1;
  }
  index = 0;
  for (const Model_Line* line = model.first_line; line; line = line->next, ++index) {
    if (index == MODEL_ARRAY_CAPACITY) return 1;
    arrays.line_id[index] = line->id;
    arrays.start_node_index[index] = line->start_node ? line->start_node->mark : -1;
    arrays.end_node_index[index] = line->end_node ? line->end_node->mark : -1;
    arrays.line_thickness[index] = static_cast<float>(line->t);
    arrays.line_count = index + 1;
  }
  return 0;
}

void Export_Section_Results() {
  Section_Model& model = Current_Section_Model;
  Export_Model_Arrays();
  // Cleared first, so that a return without a first top record does not leave the cell count of an
  // earlier section.
  model.cell_count = 0;

  const double* given = model.given.value;
  const uint32_t options = model.options;
  // working is a reference into the model, so the assignment copies the values there and w then
  // points into that copy.
  Section_Values& working = model.export_values;
  working = model.section_values;
  double* w = working.value;
  if (options & SECTION_OPTION_GIVEN_BASIC) Apply_Given_Basic_Values(given, w);

  const Part_Result& root = model.result_buffer.root;
  if (root.kind != RESULT_KIND_GROUP) return;

  // Torsion, shear centre and warping, and the given values that replace
  // them.
  const Shear_Centre_Record& centre = model.shear_centre;
  double i_t = root.sums.it_plate + root.sums.it_cell;
  double y_m = centre.y_m, z_m = centre.z_m;
  double s_omega_z = centre.s_1, s_omega_y = centre.s_2;
  double i_omega = centre.i_omega, i_omega_s = centre.i_omega_c, r_omega = centre.r_omega;
  // A given torsion constant of 0 or less counts as not given and the computed one stays.
  if ((options & SECTION_OPTION_GIVEN_TORSION) && given[RESULT_I_T] > 0.0) i_t = given[RESULT_I_T];
  if ((options & SECTION_OPTION_GIVEN_WARPING) && given[RESULT_I_OMEGA] > 0.0) {
    i_omega = given[RESULT_I_OMEGA];
    // Shifts the given warping constant by the distance between centroid and shear centre, but not
    // below the constant itself. With I_omega = 1000, z_s - z_m = 2, S_omega_y = 30 and no y
    // offset it gives 1060; with S_omega_y = -30 the sum is 940 and 1000 is kept. The shear centre
    // used is the computed one, as a given one is set only below.
    i_omega_s = std::max(i_omega, i_omega + (w[VALUE_Z_S] - z_m) * s_omega_y + (y_m - w[VALUE_Y_S]) * s_omega_z);
  }
  // These values are taken without a test for 0, since 0 is a valid coordinate. The block stands
  // after the warping one because its I_omega_s has to win over the value derived there.
  if (options & SECTION_OPTION_GIVEN_SHEAR_CENTRE) {
    y_m = given[RESULT_Y_M];
    z_m = given[RESULT_Z_M];
    r_omega = given[RESULT_R_OMEGA];
    s_omega_z = given[RESULT_S_OMEGA_Z];
    s_omega_y = given[RESULT_S_OMEGA_Y];
    i_omega_s = given[RESULT_I_OMEGA_S];
  }

  double* r = model.results.value;
  model.cell_count = root.cell_count;
  const double area = w[VALUE_A];
  r[RESULT_A] = area;
  r[RESULT_Y_S] = w[VALUE_Y_S];
  r[RESULT_Z_S] = w[VALUE_Z_S];
  r[RESULT_S_Y] = area * w[VALUE_Y_S];
  r[RESULT_S_Z] = area * w[VALUE_Z_S];
  r[RESULT_I_Y0] = w[VALUE_I_Y0];
  r[RESULT_I_Z0] = w[VALUE_I_Z0];
  r[RESULT_I_YZ0] = w[VALUE_I_YZ0];
  r[RESULT_I_T] = i_t;
  r[RESULT_I_Y] = w[VALUE_I_Y];
  r[RESULT_I_Z] = w[VALUE_I_Z];
  r[RESULT_I_YZ] = w[VALUE_I_YZ];
  r[RESULT_I_P] = w[VALUE_I_U] + w[VALUE_I_V];
  r[RESULT_THETA] = w[VALUE_THETA];
  r[RESULT_I_U] = w[VALUE_I_U];
  r[RESULT_I_V] = w[VALUE_I_V];
  r[RESULT_W_U_PLUS] = w[VALUE_W_U_MAX];
  r[RESULT_W_U_MINUS] = w[VALUE_W_U_MIN];
  r[RESULT_W_V_PLUS] = w[VALUE_W_V_MAX];
  r[RESULT_W_V_MINUS] = w[VALUE_W_V_MIN];
  r[RESULT_R_U] = w[VALUE_WAGNER_V];
  r[RESULT_R_V] = w[VALUE_WAGNER_U];
  r[RESULT_Y_M] = y_m;
  r[RESULT_Z_M] = z_m;
  // An I_p of 5000 with an area of 50 gives 100. The test uses the absolute value, so a section of
  // negative area still gets its quotient.
  r[RESULT_I_P_SQUARED] = std::fabs(area) > AREA_MINIMUM ? r[RESULT_I_P] / area : 0.0;
  r[RESULT_R_OMEGA] = r_omega;
  r[RESULT_S_OMEGA_Z] = s_omega_z;
  r[RESULT_S_OMEGA_Y] = s_omega_y;
  r[RESULT_I_OMEGA_S] = i_omega_s;
  r[RESULT_I_OMEGA] = i_omega;
  r[RESULT_KAPPA_Y] = root.sums.k11;
  r[RESULT_KAPPA_Z] = root.sums.k22;
  r[RESULT_OMEGA_MIN] = centre.omega_min;
  r[RESULT_OMEGA_MAX] = centre.omega_max;
  r[RESULT_Y_MIN] = root.sums.outline.box[EXTENT_Y_MIN];
  r[RESULT_Y_MAX] = root.sums.outline.box[EXTENT_Y_MAX];
  r[RESULT_Z_MIN] = root.sums.outline.box[EXTENT_Z_MIN];
  r[RESULT_Z_MAX] = root.sums.outline.box[EXTENT_Z_MAX];
  r[RESULT_T_MAX] = root.sums.t_max;

  // Extreme unit shear stresses (per thickness) and flows.  The tables run
  // the flows with the opposite sign, so the smallest is minus the largest.
  double low[SHEAR_COEFFICIENT_COUNT], high[SHEAR_COEFFICIENT_COUNT];
  double flow_low[SHEAR_COEFFICIENT_COUNT], flow_high[SHEAR_COEFFICIENT_COUNT];
  Find_Shear_Stress_And_Flow_Extremes(REFERENCE_SHEAR_CENTRE, SHEAR_EXTREME_POINTS, 0.0, low, high, flow_low,
                                      flow_high);
  r[RESULT_TORSION_STRESS_MIN] = low[SHEAR_Q_T];
  r[RESULT_TORSION_STRESS_MAX] = high[SHEAR_Q_T];
  // With largest table values of 0.03 and 0.05 for the two unit shear forces the smallest stress
  // is -0.05. The torsion values above are taken over without the change of sign.
  r[RESULT_SHEAR_STRESS_MIN] = -std::max(high[SHEAR_Q1], high[SHEAR_Q2]);
  r[RESULT_SHEAR_STRESS_MAX] = -std::min(low[SHEAR_Q1], low[SHEAR_Q2]);
  r[RESULT_SHEAR_FLOW_MIN] = -std::max(flow_high[SHEAR_Q1], flow_high[SHEAR_Q2]);
  r[RESULT_SHEAR_FLOW_MAX] = -std::min(flow_low[SHEAR_Q1], flow_low[SHEAR_Q2]);

  Calc_Plastic_Axes(area, w[VALUE_Y_S], w[VALUE_Z_S]);
  // Both given moduli must differ from 0: one alone is ignored, so that the pair does not mix
  // given and computed values. The block follows Calc_Plastic_Axes so that the given values are
  // the last ones written.
  if ((options & SECTION_OPTION_GIVEN_PLASTIC) && given[RESULT_W_PL_Y] != 0.0 && given[RESULT_W_PL_Z] != 0.0) {
    r[RESULT_W_PL_Y] = given[RESULT_W_PL_Y];
    r[RESULT_W_PL_Z] = given[RESULT_W_PL_Z];
  }
}
