// Fixtures of the section sums: what the thin-line preparation of the
// analysis sets before the section sums, and the result buffer of the parts
// analysis with a walk order of the test's choice.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "section_analysis/line_outlines.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"
#include "section_analysis/section_values.h"
#include "section_test_models.h"

namespace section_test {

// The thin-line preparation of the driver: every line's straight length and
// area t l, the model centroid and A, y_s, z_s and the first moments in
// Section_Results.
inline void Prepare_Thin_Line_Sums() {
  Section_Model& model = Current_Section_Model;
  double area = 0.0, s_y = 0.0, s_z = 0.0;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    const Model_Node& a = *line->start_node;
    const Model_Node& b = *line->end_node;
    line->length = std::hypot(b.y - a.y, b.z - a.z);
    line->area = line->t * line->length;
    area += line->area;
    s_y += line->area * (a.y + b.y) / 2.0;
    s_z += line->area * (a.z + b.z) / 2.0;
  }
  model.centroid_area = area;
  model.centroid_y = s_y / area;
  model.centroid_z = s_z / area;
  double* r = model.results.value;
  r[RESULT_A] = area;
  r[RESULT_Y_S] = model.centroid_y;
  r[RESULT_Z_S] = model.centroid_z;
  r[RESULT_S_Y] = s_y;
  r[RESULT_S_Z] = s_z;
}

// One step of a part's walk order.
struct Walk_Step {
  int line_id;
  uint32_t flags;
};

// The result buffer of the current model as the analysis builds it (its
// records and the sums of every line, the parts and the section), but with
// the walk orders given (one list per part, in the order of the parts), to
// show what the passes do with walk orders that the analysis would not
// build.
inline void Build_Result_Buffer(const std::vector<std::vector<Walk_Step>>& walks) {
  Section_Model& model = Current_Section_Model;
  Winged_Edge_Structure();
  Set_Line_Outlines();
  for (Model_Node* node = model.first_node; node; node = node->next) node->mark = node->line_count;
  Init_Result_Buffer();
  Result_Buffer& buffer = model.result_buffer;
  for (Result_Record* item : buffer.all_lines.items) {
    Line_Result& result = *Line_Result_Of(item);
    result.element = nullptr;
    Calc_Line_Sums(result);
  }
  std::size_t next_element = 0;
  for (std::size_t p = 0; p < buffer.root.items.size(); ++p) {
    Part_Result& part = *Part_Result_Of(buffer.root.items[p]);
    const std::size_t first_element = next_element;
    if (p < walks.size()) {
      for (const Walk_Step& step : walks[p]) {
        Walk_Element& element = buffer.elements[next_element++];
        element.flags = step.flags;
        element.line = Find_Line(step.line_id);
        element.line->result->element = &element;
      }
    }
    part.elements = std::span<Walk_Element>(buffer.elements.data() + first_element, next_element - first_element);
  }
  buffer.all_lines.elements = std::span<Walk_Element>(buffer.elements.data(), next_element);
  Sum_Result_Group(&buffer.root);
}

}  // namespace section_test
