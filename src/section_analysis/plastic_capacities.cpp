#include "section_analysis/plastic_capacities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "materials/steel_grade_library.h"
#include "section_analysis/bit_key.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"

namespace {

using std::numbers::pi;

constexpr double CM_TO_M = 0.01;

// The steel line of slot 0, made once per run.
struct Plastic_Line_State {
  bool made = false;
  Stress_Strain_Parameters parameters{};
};
Plastic_Line_State plastic_line;

// Sums of the warping fit over the lines (cm units): ∫ω_M² dA exact, and
// of the fitted planes ∫fit², ∫fit, ∫fit·y, ∫fit·z dA.
struct Warping_Fit_Sums {
  double exact_square = 0.0;
  double fit_square = 0.0, fit = 0.0, fit_y = 0.0, fit_z = 0.0;
};

struct Mask_Builder {
  Section_Mask* mask;
  const Stress_Strain_Parameters* parameters;
  double y_m = 0.0, z_m = 0.0;  // shear centre (cm)
  Warping_Fit_Sums fit{};

  // The least-squares plane a_0 + a_1·y + a_2·z of the line's warping
  // ordinate about the shear centre, ω_M = ω + k - y_M·z + z_M·y, becomes
  // the area's pre-strain plane (in m units).
  void Add_Warping_Field(const Model_Line* line, Mask_Group* area) {
    const Line_Result* result = line->result;
    if (!result) return;
    const double* a = result->sums.outline.sum;
    const double* t = result->sums.thin;
    const double* w = result->sums.warping;
    const double k = result->pole_z * y_m - result->pole_y * z_m;
    const double w0 = k * t[MOMENT_A] - y_m * t[MOMENT_Z] + z_m * t[MOMENT_Y] + w[WARPING_W];
    const double wy = k * t[MOMENT_Y] - y_m * t[MOMENT_YZ] + z_m * t[MOMENT_YY] + w[WARPING_WY];
    const double wz = k * t[MOMENT_Z] - y_m * t[MOMENT_ZZ] + z_m * t[MOMENT_YZ] + w[WARPING_WZ];
    fit.exact_square += w[WARPING_WW] + k * k * t[MOMENT_A] + y_m * y_m * t[MOMENT_ZZ] + z_m * z_m * t[MOMENT_YY] +
                        2.0 * (k * w[WARPING_W] - y_m * w[WARPING_WZ] + z_m * w[WARPING_WY] - k * y_m * t[MOMENT_Z] +
                               k * z_m * t[MOMENT_Y] - y_m * z_m * t[MOMENT_YZ]);
    const double area_sum = a[MOMENT_A], s_y = a[MOMENT_Y], s_z = a[MOMENT_Z];
    const double i_yy = a[MOMENT_YY], i_yz = a[MOMENT_YZ], i_zz = a[MOMENT_ZZ];
    const double d_11 = area_sum * i_yy - s_y * s_y;
    const double d_12 = area_sum * i_yz - s_y * s_z;
    const double d_22 = area_sum * i_zz - s_z * s_z;
    const double delta = d_22 * d_11 - d_12 * d_12;
    if (delta == 0.0) return;
    const double r_1 = area_sum * wy - s_y * w0;
    const double r_2 = area_sum * wz - s_z * w0;
    const double a_1 = (d_22 * r_1 - d_12 * r_2) / delta;
    const double a_2 = (d_11 * r_2 - d_12 * r_1) / delta;
    const double a_0 = area_sum != 0.0 ? (w0 - s_y * a_1 - s_z * a_2) / area_sum : 0.0;
    fit.fit_square += a_0 * a_0 * area_sum + a_1 * a_1 * i_yy + a_2 * a_2 * i_zz +
                      2.0 * (a_0 * a_1 * s_y + a_0 * a_2 * s_z + a_1 * a_2 * i_yz);
    fit.fit += a_0 * area_sum + a_1 * s_y + a_2 * s_z;
    fit.fit_y += a_0 * s_y + a_1 * i_yy + a_2 * i_yz;
    fit.fit_z += a_0 * s_z + a_1 * i_yz + a_2 * i_zz;
    const Prestrain_Plane field{a_0 * 1e-4, a_1 * 0.01, a_2 * 0.01, PRESTRAIN_ACTIVE};
    Set_Group_Prestrain(area, &field);
  }

  // Adds one model line to the mask: its stress-strain line, its area and the
  // polygon of its outline.
  int Add_Line(const Model_Line* line) {
    Stress_Strain_Line* law = Create_Mask_Line(line->id, LINE_STEEL_LIKE, "DWQB", parameters);
    if (!Add_Mask_Line(mask, law)) {
      Free_Mask_Line(law);
      return 0;
    }
    Mask_Group* area = Create_Area_Group(line->id, law);
    if (!Add_Mask_Group(mask, area)) {
      Free_Mask_Group(area);
      return 0;
    }
    if (line->kind == LINE_KIND_NO_AREA) return 1;
    // The outline's points: the start of the first segment in use, then the
    // points of every segment after its start.
    std::vector<std::pair<double, double>> points;
    for (const Outline_Segment& segment : line->outline) {
      if (!Outline_Segment_In_Use(segment)) continue;
      bool first_point = true;
      For_Each_Outline_Point(segment, [&](double y, double z) {
        if (first_point && !points.empty()) {
          first_point = false;
          return;  // the end of the segment before
        }
        first_point = false;
        points.emplace_back(y, z);
      });
    }
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    // The area counts positive when its boundary runs with ∮z dy > 0.
    double circulation = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& [y_a, z_a] = points[i];
      const auto& [y_b, z_b] = points[(i + 1) % points.size()];
      circulation += (y_b - y_a) * (z_a + z_b);
    }
    if (circulation < 0.0) std::reverse(points.begin(), points.end());
    Mask_Node* first = nullptr;
    Mask_Node* last = nullptr;
    for (const auto& [y, z] : points) {
      Mask_Node* node = Create_Mask_Node(0, y * CM_TO_M, z * CM_TO_M);
      if (!Add_Mask_Node(mask, node)) {
        Free_Mask_Node(node);
        return 0;
      }
      if (last && !Add_Edge(last, node, area)) return 0;
      if (!first) first = node;
      last = node;
    }
    if (first && last && first != last && !Add_Edge(last, first, area)) return 0;
    Add_Warping_Field(line, area);
    return 1;
  }

  int Add_Edge(Mask_Node* from, Mask_Node* to, Mask_Group* area) {
    Mask_Edge* edge = Create_Mask_Edge(0, from, to, 0.0);
    if (!Add_Mask_Edge(mask, edge)) {
      Free_Mask_Edge(edge);
      return 0;
    }
    return Add_Area_Edge(area, edge);
  }
};

// Makes the fitted warping fields of all areas orthogonal to 1, y and z
// over the section (adding one plane to every area) and scales them so that
// their square sum is the exact one.
void Normalize_Mask_Warping(Section_Mask* mask, const Warping_Fit_Sums& fit) {
  const double* a = Current_Section_Model.result_buffer.root.sums.outline.sum;
  const double m[3][3] = {{a[MOMENT_A], a[MOMENT_Y], a[MOMENT_Z]},
                          {a[MOMENT_Y], a[MOMENT_YY], a[MOMENT_YZ]},
                          {a[MOMENT_Z], a[MOMENT_YZ], a[MOMENT_ZZ]}};
  auto det3 = [](const double x[3][3]) {
    return x[0][0] * (x[1][1] * x[2][2] - x[1][2] * x[2][1]) - x[0][1] * (x[1][0] * x[2][2] - x[1][2] * x[2][0]) +
           x[0][2] * (x[1][0] * x[2][1] - x[1][1] * x[2][0]);
  };
  const double det = det3(m);
  double square = fit.fit_square;
  const int32_t groups = Get_Mask_Group_Count(mask);
  if (det != 0.0) {
    // Cramer's rule for M c = -(∫fit, ∫fit·y, ∫fit·z).
    const double rhs[3] = {-fit.fit, -fit.fit_y, -fit.fit_z};
    double c[3];
    for (int k = 0; k < 3; ++k) {
      double mk[3][3];
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) mk[i][j] = j == k ? rhs[i] : m[i][j];
      }
      c[k] = det3(mk) / det;
    }
    for (int32_t i = 0; i < groups; ++i) {
      Mask_Group* group = Get_Mask_Group(mask, i);
      group->prestrain.eps0 += c[0] * 1e-4;
      group->prestrain.ky += c[1] * 0.01;
      group->prestrain.kz += c[2] * 0.01;
    }
    square = fit.fit_square + c[0] * fit.fit + c[1] * fit.fit_y + c[2] * fit.fit_z;
  }
  const double exact = fit.exact_square;
  if (std::fabs(square - exact) > 1e-8 * (std::fabs(exact) + std::fabs(square)) &&
      std::fabs(square) > 1e-8 * std::fabs(exact)) {
    const double factor = std::sqrt(std::fabs(exact / square));
    for (int32_t i = 0; i < groups; ++i) {
      Mask_Group* group = Get_Mask_Group(mask, i);
      group->prestrain.eps0 *= factor;
      group->prestrain.ky *= factor;
      group->prestrain.kz *= factor;
    }
  }
}

// 1 when the current model has been analysed by parts successfully since
// its last reset (or has the memo's values of such an analysis, whose rest
// Complete_Section_Analysis makes).
bool Model_Is_Analysed() {
  const Section_Model& model = Current_Section_Model;
  if (!model.outline_switch && !(model.options & SECTION_OPTION_PARTS_ANALYSIS)) return false;
  return model.status == SECTION_STATUS_VALID &&
         (model.analysis_deferred || model.result_buffer.root.kind == RESULT_KIND_GROUP) &&
         model.results.value[RESULT_A] > 0.0;
}

void Clear_Record(Plastic_Capacity* record) {
  *record = Plastic_Capacity{};
  record->w = -1.0;
}

// The index of the first of directions[0 .. k) with the very bits of
// directions[k]; -1 when there is none.
int Earlier_Same_Direction(const double directions[], int k) {
  const uint64_t bits = Bits_Of(directions[k]);
  for (int j = 0; j < k; ++j) {
    if (Bits_Of(directions[j]) == bits) return j;
  }
  return -1;
}

}  // namespace

Stress_Strain_Parameters Make_Plastic_Steel_Line(double t_max) {
  Stress_Strain_Parameters p{};
  const Steel_Grade grade = Find_Steel_Grade(PLASTIC_STEEL_GRADE_ID);
  if (grade.E <= 0.0) return p;
  // The grade's limit is in mm, the section's thickness in cm.
  const double f_d = Get_Steel_Grade_Yield(PLASTIC_STEEL_GRADE_ID, 10.0 * t_max) * 0.9090909090909091;
  Make_Steel_Line_Parameters(grade.E, f_d, 150.0, f_d * 0.006666666666666667, &p);
  return p;
}

void Release_Mask_Slots() {
  for (Mask_Slot& slot : Current_Section_Model.mask_slot) {
    Destroy_Section_Mask(slot.mask);
    slot = Mask_Slot{};
  }
}

int Build_Section_Mask(const Stress_Strain_Parameters* line) {
  Complete_Section_Analysis();
  Section_Model& model = Current_Section_Model;
  Mask_Slot& slot = model.mask_slot[line ? MASK_SLOT_GIVEN_LINE : MASK_SLOT_PLASTIC];
  Destroy_Section_Mask(slot.mask);
  slot = Mask_Slot{};
  if (!line) {
    if (!plastic_line.made) {
      plastic_line.parameters = Make_Plastic_Steel_Line(model.section_values.value[VALUE_T_MAX]);
      plastic_line.made = true;
    }
    line = &plastic_line.parameters;
  }
  if (!Model_Is_Analysed()) {
    slot.invalid = 1;
    return 0;
  }
  const uint32_t saved_flags = Get_Mask_Global_Flags();
  Set_Mask_Global_Flags(saved_flags | PRESTRAIN_ACTIVE);
  Section_Mask* mask = Create_Section_Mask(1, 0);
  int ok = mask != nullptr;
  if (ok) {
    Mask_Builder builder{mask, line};
    builder.y_m = model.shear_centre.y_m;
    builder.z_m = model.shear_centre.z_m;
    Part_Walker walker;
    walker.element = [&](Walk_Element& element) { return element.line ? builder.Add_Line(element.line) : 1; };
    ok = Walk_All_Parts(walker);
    if (ok) Normalize_Mask_Warping(mask, builder.fit);
  }
  if (ok) ok = Prepare_Section_Mask(mask, 0);
  Set_Mask_Global_Flags(saved_flags);
  if (!ok) {
    Destroy_Section_Mask(mask);
    slot.invalid = 1;
    return 0;
  }
  slot.mask = mask;
  return 1;
}

namespace {

template <class Value>
void Append_Bytes(std::string& key, const Value& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

constexpr uint32_t GIVEN_OPTIONS = SECTION_OPTION_GIVEN_BASIC | SECTION_OPTION_GIVEN_TORSION |
                                   SECTION_OPTION_GIVEN_WARPING | SECTION_OPTION_GIVEN_PLASTIC |
                                   SECTION_OPTION_GIVEN_SHEAR_CENTRE;

}  // namespace

int Make_Plastic_Capacity_Key(std::string* key) {
  if (!key) return 0;
  key->clear();
  // A model not (or no longer) analysed has no capacities to stand for,
  // whatever its content.
  if (!plastic_line.made || !Model_Is_Analysed()) return 0;
  const Section_Model& model = Current_Section_Model;
  Append_Bytes(*key, model.options);
  Append_Bytes(*key, model.outline_switch);
  Append_Bytes(*key, model.exact_strip_switch);
  if (model.options & GIVEN_OPTIONS) Append_Bytes(*key, model.given.value);
  const int32_t no_node = -1;
  for (const Model_Node* node = model.first_node; node; node = node->next) {
    Append_Bytes(*key, 'n');
    Append_Bytes(*key, node->id);
    Append_Bytes(*key, node->y);
    Append_Bytes(*key, node->z);
  }
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    Append_Bytes(*key, 'l');
    Append_Bytes(*key, line->id);
    Append_Bytes(*key, line->kind);
    Append_Bytes(*key, line->start_node ? line->start_node->id : no_node);
    Append_Bytes(*key, line->end_node ? line->end_node->id : no_node);
    Append_Bytes(*key, line->t_a);
    Append_Bytes(*key, line->t_b);
    Append_Bytes(*key, line->geometry.rise);
    Append_Bytes(*key, line->end_data);
  }
  Append_Bytes(*key, Get_Mask_Global_Flags());
  const Stress_Strain_Parameters& p = plastic_line.parameters;
  Append_Bytes(*key, p);
  return 1;
}

int Calc_Plastic_Capacities(Plastic_Capacity_Set* set) {
  if (!set) return 0;
  for (Plastic_Capacity& record : set->record) Clear_Record(&record);
  Complete_Section_Analysis();
  if (!Model_Is_Analysed()) return 0;
  Mask_Slot& slot = Current_Section_Model.mask_slot[MASK_SLOT_PLASTIC];
  if (slot.invalid) return 0;
  if (!slot.mask && (!Build_Section_Mask(nullptr) || !slot.mask || slot.invalid)) return 0;
  // The stress at the line's ultimate strain; a line without strength gives
  // no moduli.
  const Stress_Strain_Parameters& p = plastic_line.parameters;
  const double f = (p.eps_u - p.eps_z) * p.steigung + p.beta_z;
  if (!(f > 0.0)) return 0;
  const Section_Values& values = Current_Section_Model.section_values;
  const double y_s = values.value[VALUE_Y_S];
  const double z_s = values.value[VALUE_Z_S];
  const double theta = values.value[VALUE_THETA];
  const double directions[4] = {0.0, pi / 2, theta, theta + pi / 2};
  for (int k = 0; k < 4; ++k) {
    // The search is a function of the mask and the angle alone, so a
    // direction met before (the principal axes of a section symmetric
    // about y or z are y and z themselves) takes its two records as they
    // are, to the last bit.
    const int same = Earlier_Same_Direction(directions, k);
    if (same >= 0) {
      set->record[k] = set->record[same];
      set->record[k + 4] = set->record[same + 4];
      continue;
    }
    Calc_Plastic_Direction(slot.mask, &set->record[k], &set->record[k + 4], f, y_s, z_s, directions[k]);
  }
  return 1;
}

void Calc_Plastic_Direction(Section_Mask* mask, Plastic_Capacity* first, Plastic_Capacity* second, double f,
                            double y_s, double z_s, double alpha) {
  Clear_Record(first);
  Clear_Record(second);
  if (!mask) return;
  const Mask_Transform saved = mask->requested;
  Set_Mask_Transform(mask, CM_TO_M * y_s, CM_TO_M * z_s, alpha, 0);
  Iterate_Plastic_Limit(mask, first, f, y_s, z_s, alpha, 0);
  Iterate_Plastic_Limit(mask, second, f, y_s, z_s, alpha, 1);
  Set_Mask_Transform_Record(mask, &saved, 0);
}

void Iterate_Plastic_Limit(Section_Mask* mask, Plastic_Capacity* record, double f, double y_s, double z_s,
                           double alpha, int sense) {
  Clear_Record(record);
  record->y_s = y_s;
  record->z_s = z_s;
  record->alpha = alpha;
  Mask_Options options{};
  Get_Mask_Options(mask, &options);
  Force_Weights saved_weights;
  const bool weights_in_use = Get_Force_Weights(&saved_weights) != nullptr;
  const uint32_t saved_flags = Get_Mask_Global_Flags();

  Mask_Options iteration = options;
  iteration.flags &= ~MASK_OPTION_FOURTH_COMPONENT;
  Set_Mask_Options(mask, &iteration);
  const Force_Weights weights = sense == 0 ? Force_Weights{1, 1, 0, 0} : Force_Weights{1, 1, 1, 0};
  Set_Force_Weights(&weights);
  Set_Mask_Global_Flags(saved_flags & ~PRESTRAIN_ACTIVE);
  Limit_State_Result result{};
  result.plane = Strain_Plane{pi / 2, 0.0, 0.01, 0.0};
  const Stress_Resultants target{0.0, sense == 0 ? f : -f, 0.0, 0.0};
  const Solver_Settings settings{1e-6, 100};
  if (Find_Mask_Limit_State(mask, &target, 1.0, &settings, &result, sense == 0 ? SOLVE_START_GIVEN : 0)) {
    record->w = 1e6 * result.load_factor;
    Neutral_Axis axis;
    Calc_Neutral_Axis(mask, &result.plane, &axis);
    record->beta = axis.angle;
    // The foot point (m, turned frame) back into the model's axes (cm).
    const double u = 100.0 * axis.y, v = 100.0 * axis.z;
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double d_y = u * c - v * s;
    const double d_z = v * c + u * s;
    const double gamma = alpha + axis.angle;
    if (std::fabs(std::sin(gamma)) < std::fabs(std::cos(gamma))) {
      record->y_n = y_s;
      record->z_n = z_s + d_z + std::sin(gamma) * (-d_y / std::cos(gamma));
    } else {
      record->z_n = z_s;
      record->y_n = y_s + d_y + std::cos(gamma) * (-d_z / std::sin(gamma));
    }
    record->kappa = result.plane.kappa;
    record->lambda = result.plane.lambda;
    // The resultants of the limit plane with the pre-strains taking part.
    Mask_Options with_fourth = options;
    with_fourth.flags |= MASK_OPTION_FOURTH_COMPONENT;
    Set_Mask_Options(mask, &with_fourth);
    const Force_Weights all{1, 1, 1, 1};
    Set_Force_Weights(&all);
    Set_Mask_Global_Flags(saved_flags | PRESTRAIN_ACTIVE);
    Stress_Resultants r;
    Integrate_Resultants(mask, &result.plane, 1.0, &r);
    record->n = 1e6 * r.m_z / f;
    record->m = 1e8 * r.p / f;
  }
  Set_Mask_Options(mask, &options);
  Set_Force_Weights(weights_in_use ? &saved_weights : nullptr);
  Set_Mask_Global_Flags(saved_flags);
}
