#include "section_analysis/plate_groups.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "section_analysis/line_outlines.h"
#include "section_analysis/section_analysis.h"

namespace {

// Direction of a line, atan2(Δy, Δz) taken in (0, pi].
double Plate_Direction(const Model_Line& line) {
  const Line_Geometry& g = line.geometry;
  double angle = std::atan2(g.y_b - g.y_a, g.z_b - g.z_a);
  if (angle <= 0.0) angle += std::numbers::pi;
  return angle;
}

bool Same_Segment(const Model_Line& a, const Model_Line& b) {
  return (a.start_node == b.start_node && a.end_node == b.end_node) ||
         (a.start_node == b.end_node && a.end_node == b.start_node);
}

Model_Node* Far_Node(const Model_Line& line, const Model_Node* node) {
  return line.start_node == node ? line.end_node : line.start_node;
}

// One end of a plate: the node where the walk along the plate stopped and
// the plate's line there.
struct Plate_End {
  Model_Node* node = nullptr;
  Model_Line* line = nullptr;
};

// Walks from the seed's node along collinear lines through nodes of exactly
// two lines, giving each line joined the group and collecting it.
Plate_End Walk_Plate(Model_Line* seed, Model_Node* node, int32_t group, std::vector<Model_Line*>& plate) {
  Plate_End end{node, seed};
  while (end.node && end.node->line_count == 2) {
    Model_Line* next = Next_Collinear_Line(seed, end.line, end.node);
    if (!next || next->plate.group == group) break;  // no continuation, or the plate closed on itself
    next->plate.group = group;
    plate.push_back(next);
    end.node = Far_Node(*next, end.node);
    end.line = next;
  }
  return end;
}

// The share of the end line's length that the corner takes at the plate's
// end, from the right face (segment 2) and the left face (segment 7):
// variant 0 the largest of the two and 0, so that the flat width ends at
// the inner face of the supporting plate or at its root fillet; variant 1
// the smallest of the two and 0, which is negative where a face runs past
// the node to the outer corner, so that the width reaches the outer face.
double Corner_Share(const Model_Line& line, bool at_start_node, int variant) {
  const Outline_Segment& right = line.outline[SEGMENT_RIGHT_FACE];
  const Outline_Segment& left = line.outline[SEGMENT_LEFT_FACE];
  double share = 0.0;
  auto take = [&share, variant](double face_share) {
    share = variant == 0 ? std::max(share, face_share) : std::min(share, face_share);
  };
  if (Outline_Segment_In_Use(right)) take(at_start_node ? (right.s_0 + 1.0) / 2.0 : (1.0 - right.s_1) / 2.0);
  if (Outline_Segment_In_Use(left)) take(at_start_node ? (left.s_1 + 1.0) / 2.0 : (1.0 - left.s_0) / 2.0);
  return share;
}

int List_Position(const Model_Line* wanted) {
  int position = 0;
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next, ++position) {
    if (line == wanted) return position;
  }
  return -1;
}

int32_t Support_Code(int32_t support_kind) {
  switch (support_kind) {
    case PLATE_END_SUPPORTED:
      return PLATE_CODE_START_FREE;
    case PLATE_START_SUPPORTED:
      return PLATE_CODE_END_FREE;
    case PLATE_START_SUPPORTED | PLATE_END_SUPPORTED:
      return PLATE_CODE_BOTH_SUPPORTED;
    default:
      return PLATE_CODE_NONE;
  }
}

// The stress-table row of a plate end on the line at list position index,
// at its end node (orientation 1) or its start node; none beyond the
// exported lines.
int32_t Edge_Point(int32_t index, int32_t orientation, int32_t exported_lines) {
  if (index < 0 || index >= exported_lines) return PLATE_EDGE_NOT_EXPORTED;
  return STRESS_ROWS_PER_LINE * index + (orientation == 1 ? STRESS_ROW_END_NODE : 0);
}

}  // namespace

Model_Line* Next_Collinear_Line(const Model_Line* seed, const Model_Line* passed, const Model_Node* node) {
  if (!seed || !node) return nullptr;
  const double direction = Plate_Direction(*seed);
  for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    if (line == passed || (line->start_node != node && line->end_node != node) || Same_Segment(*line, *seed)) continue;
    const double difference = std::fabs(Plate_Direction(*line) - direction);
    if (difference < COLLINEAR_ANGLE || std::fabs(difference - std::numbers::pi) < COLLINEAR_ANGLE) return line;
  }
  return nullptr;
}

int Group_Plate_Lines(int with_outlines, int variant) {
  Section_Model& model = Current_Section_Model;
  for (Model_Line* line = model.first_line; line; line = line->next) line->plate = Line_Plate_Data{};
  int32_t group = 1;
  std::vector<Model_Line*> plate;
  for (Model_Line* seed = model.first_line; seed; seed = seed->next) {
    if (seed->plate.group != 0) continue;
    if (with_outlines && seed->result && seed->result->kind == RESULT_KIND_NO_AREA_LINE) {
      seed->plate.support_kind = PLATE_NO_AREA;
      seed->plate.group = 1;
      continue;
    }
    // The plate: the seed and its collinear continuations at both ends.
    plate.assign(1, seed);
    seed->plate.group = group;
    const Plate_End first = Walk_Plate(seed, seed->start_node, group, plate);
    const Plate_End last = Walk_Plate(seed, seed->end_node, group, plate);
    double length = 0.0, area = 0.0;
    for (const Model_Line* line : plate) {
      length += line->geometry.length;
      area += line->geometry.length * line->t;
    }

    Line_Plate_Data data;
    data.group = group;
    const bool start_supported = first.node && first.node->line_count >= 2;
    const bool end_supported = last.node && last.node->line_count >= 2;
    data.support_kind = (start_supported ? PLATE_START_SUPPORTED : 0) | (end_supported ? PLATE_END_SUPPORTED : 0);
    data.start_orientation = first.node == first.line->start_node ? 0 : 1;
    data.end_orientation = last.node == last.line->start_node ? 0 : 1;
    data.first_index = List_Position(first.line);
    data.last_index = List_Position(last.line);

    if (!with_outlines || length <= 0.0) {
      data.c = std::max(length, 0.0);
      data.t = length > 0.0 ? area / length : 0.0;
    } else {
      double width = length;
      const Plate_End* ends[2] = {&first, &last};
      const bool supported[2] = {start_supported, end_supported};
      for (int k = 0; k < 2; ++k) {
        if (!supported[k]) continue;
        // The corner's share of the end line, taken off with that line's own
        // length and thickness.
        const Model_Line& line = *ends[k]->line;
        const bool at_start_node = ends[k]->node == line.start_node;
        const double f = Corner_Share(line, at_start_node, variant);
        if (f == 0.0) continue;
        const double l = line.geometry.length;
        const double t_near = at_start_node ? line.t_a : line.t_b;
        const double t_far = at_start_node ? line.t_b : line.t_a;
        data.reduction[k] = f * l / length;
        width -= f * l;
        area -= f * l * (t_near * (2.0 - f) + f * t_far) / 2.0;
      }
      data.c = std::max(width, 0.0);
      data.t = data.c > 0.0 ? area / data.c : 0.0;
    }
    if (data.t < PLATE_MIN_THICKNESS) data.t = PLATE_MIN_THICKNESS;

    // The first line of the plate in list order holds the values.
    const Model_Line* holder = nullptr;
    for (const Model_Line* line = model.first_line; line && !holder; line = line->next) {
      if (std::find(plate.begin(), plate.end(), line) != plate.end()) holder = line;
    }
    for (Model_Line* line : plate) {
      line->plate = data;
      if (line != holder) line->plate.support_kind = -data.support_kind;
    }
    ++group;
  }
  return group - 1;
}

int Fill_Line_Plate_Data() {
  Complete_Section_Analysis();
  Section_Model& model = Current_Section_Model;
  Section_Model_Arrays& arrays = model.arrays;
  Plate_Table& table = arrays.plates;
  for (int i = 0; i < arrays.line_count && i < MODEL_ARRAY_CAPACITY; ++i) {
    const Model_Line* line = model.first_line;
    while (line && line->id != arrays.line_id[i]) line = line->next;
    table.support_code[i] = PLATE_CODE_NONE;
    table.c_over_t[i] = 0.0;
    table.edge_point_start[i] = table.edge_point_end[i] = PLATE_EDGE_NOT_EXPORTED;
    table.start_reduction[i] = table.end_reduction[i] = 0.0;
    if (!line) return PLATE_DATA_LINE_MISSING;
    const Line_Plate_Data& plate = line->plate;
    const int32_t code = Support_Code(plate.support_kind);
    if (code == PLATE_CODE_NONE) continue;
    table.support_code[i] = code;
    table.c_over_t[i] = plate.t != 0.0 ? std::fabs(plate.c / plate.t) : 0.0;
    table.edge_point_start[i] = Edge_Point(plate.first_index, plate.start_orientation, arrays.line_count);
    table.edge_point_end[i] = Edge_Point(plate.last_index, plate.end_orientation, arrays.line_count);
    table.start_reduction[i] = plate.reduction[0];
    table.end_reduction[i] = plate.reduction[1];
  }
  return 0;
}
