#include "section_analysis/plastic_capacities.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "materials/steel_grade_library.h"
#include "section_analysis/part_walker.h"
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

// Adds one model line to the mask: its stress-strain line, its area and the
// polygon of its outline.
struct Mask_Builder {
  Section_Mask* mask;
  const Stress_Strain_Parameters* parameters;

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

// 1 when the current model has been analysed by parts successfully since
// its last reset.
bool Model_Is_Analysed() {
  const Section_Model& model = Current_Section_Model;
  if (!model.outline_switch && !(model.options & SECTION_OPTION_PARTS_ANALYSIS)) return false;
  return model.status == SECTION_STATUS_VALID && model.result_buffer.root.kind == RESULT_KIND_GROUP &&
         model.results.value[RESULT_A] > 0.0;
}

void Clear_Record(Plastic_Capacity* record) {
  *record = Plastic_Capacity{};
  record->w = -1.0;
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
    Part_Walker walker;
    walker.element = [&](Walk_Element& element) { return element.line ? builder.Add_Line(element.line) : 1; };
    ok = Walk_All_Parts(walker);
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

int Calc_Plastic_Capacities(Plastic_Capacity_Set* set) {
  if (!set) return 0;
  for (Plastic_Capacity& record : set->record) Clear_Record(&record);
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
