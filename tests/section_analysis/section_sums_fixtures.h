// Fixtures of the section sums: what the analysis driver prepares before it
// calls them, built here for small hand-made models.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "section_analysis/line_quadrature.h"
#include "section_analysis/line_outlines.h"
#include "section_analysis/part_walker.h"
#include "section_analysis/part_warping.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"
#include "section_analysis/section_values.h"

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

inline Model_Line* Line_With_Id(int id) {
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    if (line->id == id) return line;
  }
  return nullptr;
}

// ∫f t dl along a line by the Gauss rule (exact for the polynomial
// integrands of straight lines here).
template <class Integrand>
double Integral_Along(const Model_Line& line, Integrand&& f) {
  const Line_Geometry& g = line.geometry;
  return Gauss_Line_Mean(Line_Panel_Count(g), [&](double s) {
    double y = 0.0, z = 0.0;
    Get_Line_Point(s, 0.0, &g, &y, &z);
    return f(y, z) * 2.0 * (g.h_m + g.h_d * s) * g.length;
  });
}

// The sums that the driver gives every line result: its outline area sums
// and box, its thickness range, its thin-line sums and its plate torsion
// constant.
inline void Fill_Line_Sums(Line_Result& result) {
  const Model_Line& line = *result.line;
  Result_Sums& sums = result.sums;
  sums = Result_Sums{};
  int32_t box_set = 0;
  for (const Outline_Segment& segment : line.outline) {
    if (!Outline_Segment_In_Use(segment)) continue;
    bool first = true;
    double y_0 = 0.0, z_0 = 0.0;
    For_Each_Outline_Point(segment, [&](double y, double z) {
      if (!first) Add_Edge_Moments(sums.outline, &box_set, y_0, z_0, y, z);
      first = false;
      y_0 = y;
      z_0 = z;
    });
  }
  sums.t_min = std::fmin(line.t_a, line.t_b);
  sums.t_max = std::fmax(line.t_a, line.t_b);
  double* thin = sums.thin;
  Calc_Line_Integrals(&line, 1.0, &thin[MOMENT_A], &thin[MOMENT_Y], &thin[MOMENT_Z], &thin[MOMENT_YY],
                      &thin[MOMENT_ZZ], &thin[MOMENT_YZ]);
  thin[MOMENT_YYY] = Integral_Along(line, [](double y, double) { return y * y * y; });
  thin[MOMENT_YYZ] = Integral_Along(line, [](double y, double z) { return y * y * z; });
  thin[MOMENT_YZZ] = Integral_Along(line, [](double y, double z) { return y * z * z; });
  thin[MOMENT_ZZZ] = Integral_Along(line, [](double, double z) { return z * z * z; });
  const double dt = line.t_b - line.t_a;
  sums.it_plate = (line.t * line.t * line.t + line.t * dt * dt / 4.0) * line.geometry.length / 3.0;
}

// The result buffer of the current model as the driver builds it: topology
// and outlines, one part per connected part with its lines in list order,
// the walk order of every part as given (one list per part, in the order of
// the parts), the sums of every line, and the parts and the section summed.
inline void Build_Result_Buffer(const std::vector<std::vector<Walk_Step>>& walks) {
  Section_Model& model = Current_Section_Model;
  Winged_Edge_Structure();
  Set_Line_Outlines();
  std::vector<Model_Line*> part_lines;
  int line_count = 0;
  for (Model_Line* line = model.first_line; line; line = line->next, ++line_count) {
    if (line->part_line == line) part_lines.push_back(line);
  }
  const int part_count = static_cast<int>(part_lines.size());
  Result_Buffer& buffer = Reserve_Result_Buffer(part_count, line_count);
  buffer.root.kind = RESULT_KIND_GROUP;
  buffer.all_lines.kind = RESULT_KIND_GROUP;
  buffer.root.items = std::span<Result_Record*>(buffer.item_links.data(), static_cast<std::size_t>(part_count));
  std::size_t next_item = static_cast<std::size_t>(part_count), next_line = 0, next_element = 0;
  for (int p = 0; p < part_count; ++p) {
    Part_Result& part = buffer.parts[static_cast<std::size_t>(p)];
    part.kind = RESULT_KIND_GROUP;
    buffer.item_links[static_cast<std::size_t>(p)] = &part;
    const std::size_t first_item = next_item;
    for (Model_Line* line = model.first_line; line; line = line->next) {
      if (line->part_line != part_lines[static_cast<std::size_t>(p)]) continue;
      Line_Result& result = buffer.lines[next_line++];
      result.kind = line->kind == LINE_KIND_NO_AREA ? RESULT_KIND_NO_AREA_LINE : RESULT_KIND_LINE;
      result.line = line;
      line->result = &result;
      buffer.item_links[next_item++] = &result;
      Fill_Line_Sums(result);
    }
    part.items = std::span<Result_Record*>(buffer.item_links.data() + first_item, next_item - first_item);
  }
  for (int p = 0; p < part_count; ++p) {
    Part_Result& part = buffer.parts[static_cast<std::size_t>(p)];
    const std::size_t first_element = next_element;
    if (static_cast<std::size_t>(p) < walks.size()) {
      for (const Walk_Step& step : walks[static_cast<std::size_t>(p)]) {
        Walk_Element& element = buffer.elements[next_element++];
        element.flags = step.flags;
        element.line = Line_With_Id(step.line_id);
        element.line->result->element = &element;
      }
    }
    part.elements = std::span<Walk_Element>(buffer.elements.data() + first_element, next_element - first_element);
  }
  buffer.all_lines.items = std::span<Result_Record*>(buffer.item_links.data() + part_count, next_line);
  buffer.all_lines.elements = std::span<Walk_Element>(buffer.elements.data(), next_element);
  Sum_Result_Group(&buffer.root);
}

// What the unit-shear-flow pass does for the warping of every part: each
// line's increment from 0 at its start, its flexibility F = ∫dl/t, the
// spread, and for a part with closed cells their torsion circulations
// applied and the spread once more.  The shear flows themselves are left 0.
inline void Spread_Part_Warping() {
  Result_Buffer& buffer = Current_Section_Model.result_buffer;
  for (Result_Record* item : buffer.all_lines.items) {
    Line_Result& result = *Line_Result_Of(item);
    const Line_Geometry& g = result.line->geometry;
    result.omega_s = 0.0;
    result.omega_e = Line_Sectorial_Increment(result.line, 1.0);
    result.f = Gauss_Line_Mean(Line_Panel_Count(g), [&g](double s) { return g.length / (2.0 * (g.h_m + g.h_d * s)); });
  }
  Closed_Cell_Buffer& cells = Current_Section_Model.cell_buffer;
  for (Result_Record* item : buffer.root.items) {
    Part_Result& part = *Part_Result_Of(item);
    Calc_Part_Warping(&part);
    cells.count = 0;
    Cell_Walker collect;
    collect.end = [](const Model_Line* first, uint32_t flags) { return Append_Cell_Pair(first, flags); };
    if (!Walk_Part_Cells(&part, collect) || cells.count == 0) continue;
    std::fill(cells.system.begin(), cells.system.end(), 0.0);
    Part_Walker assemble;
    assemble.item = Add_Line_Cell_Terms;
    Walk_Part(&part, assemble);
    Solve_Cell_System(cells.matrix(), cells.rhs(0), cells.rhs(1), cells.rhs(2), cells.count, 3);
    Part_Walker apply;
    apply.item = Apply_Line_Cell_Flows;
    Walk_Part(&part, apply);
    Calc_Part_Warping(&part);
    part.cell_count = cells.count;
  }
}

}  // namespace section_test
