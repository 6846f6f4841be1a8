#include "section_analysis/section_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <vector>

#include "section_analysis/bit_key.h"
#include "section_analysis/line_outlines.h"
#include "section_analysis/line_quadrature.h"
#include "section_analysis/line_torsion.h"
#include "section_analysis/part_shear_flows.h"
#include "section_analysis/plate_groups.h"
#include "section_analysis/section_export.h"
#include "section_analysis/section_memo.h"
#include "section_analysis/section_model.h"
#include "section_analysis/section_sums.h"
#include "section_analysis/section_topology.h"
#include "section_analysis/section_values.h"
#include "section_analysis/stress_points.h"
#include "section_analysis/thin_line_analysis.h"
#include "shell/debug_checks.h"
#include "shell/environment_services.h"

namespace {

constexpr uint32_t STARTED_BITS = SIDE_STARTED_LEFT | SIDE_STARTED_RIGHT;

// Scores of a line as the cut of a closed cell: the lowest wins.
constexpr int NO_CELL_SCORE = 10000001;
constexpr int SCORE_PER_CELL = 10;
constexpr int SCORE_PER_CELL_ALREADY_CUT = 1000000;

// ---------------------------------------------------------------------------
// Walk order

// A closed cell as a loop knows it: the first line of the loop and on which
// side of it the loop was started.
struct Cell_Id {
  const Model_Line* face = nullptr;
  uint32_t started = 0;
  bool operator==(const Cell_Id&) const = default;
};

// The distinct cells on the two sides of a line (none, one or two).
struct Line_Cells {
  int count = 0;
  Cell_Id cell[2];
  explicit Line_Cells(const Model_Line& line) {
    for (int side : {LEFT_SIDE, RIGHT_SIDE}) {
      if (!(line.side_flags[side] & SIDE_CELL) || !line.face_line[side]) continue;
      const Cell_Id id{line.face_line[side], line.side_flags[side] & STARTED_BITS};
      if (count == 0 || !(cell[0] == id)) cell[count++] = id;
    }
  }
  bool Holds(const Cell_Id& id) const { return std::find(cell, cell + count, id) != cell + count; }
};

// Builds the walk order of every part into the result buffer.
class Walk_Order_Builder {
 public:
  Walk_Order_Builder(Result_Buffer& buffer, int line_count) : buffer_(buffer), line_count_(line_count) {
    // The lines with a cell on both sides couple their two cells.
    for (Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
      const Line_Cells cells(*line);
      if (cells.count == 2) shared_.push_back(cells);
    }
  }

  int placed() const { return placed_; }

  // Places the lines of one part; false when a line could not be placed
  // (the walk order ends there).
  bool Build_Part(Part_Result& part) {
    Walk_Element* first = buffer_.elements.data() + placed_;
    bordered_faces_.clear();
    bool complete = true;
    for (;;) {
      Model_Line* line = nullptr;
      Model_Node* entry = nullptr;
      uint32_t flags = WALK_CHAIN_START;
      if (!Find_Free_End(part, &line, &entry)) {
        if (!Find_Cut(part, &line, &entry)) break;
        if (entry->mark != 1) flags |= WALK_CELL_CUT;
      }
      Walk_Element* last = nullptr;
      Model_Node* next = Place(line, entry, flags, &last);
      while (next && next->mark == 1) {
        Model_Line* following = First_Unplaced_At(part, next);
        if (!following) break;
        next = Place(following, next, 0, &last);
      }
      if (!next) {
        complete = false;
        break;
      }
      last->flags |= WALK_CHAIN_END;
    }
    part.elements = std::span<Walk_Element>(first, static_cast<std::size_t>(buffer_.elements.data() + placed_ - first));
    return complete;
  }

 private:
  static bool Placed(const Model_Line* line) { return line->result->element != nullptr; }

  static Model_Line* Item_Line(Result_Record* item) {
    Line_Result* result = Line_Result_Of(item);
    return result ? result->line : nullptr;
  }

  // a: the first line not yet placed with a node where it is the last line
  // left (its start node tested first).
  static bool Find_Free_End(Part_Result& part, Model_Line** line, Model_Node** entry) {
    for (Result_Record* item : part.items) {
      Model_Line* candidate = Item_Line(item);
      if (!candidate || Placed(candidate)) continue;
      for (Model_Node* node : {candidate->start_node, candidate->end_node}) {
        if (node && node->mark == 1) {
          *line = candidate;
          *entry = node;
          return true;
        }
      }
    }
    return false;
  }

  // b: the line at which a closed cell is cut open: the lowest score, then
  // the entry node with the fewest lines left, then the first in item order
  // (its start node before its end node).
  bool Find_Cut(Part_Result& part, Model_Line** line, Model_Node** entry) {
    int best_score = 0;
    *line = nullptr;
    for (Result_Record* item : part.items) {
      Model_Line* candidate = Item_Line(item);
      if (!candidate || Placed(candidate)) continue;
      const int score = Score(*candidate);
      for (Model_Node* node : {candidate->start_node, candidate->end_node}) {
        if (!node || node->mark < 1) continue;
        if (*line && (score > best_score || (score == best_score && node->mark >= (*entry)->mark))) continue;
        *line = candidate;
        *entry = node;
        best_score = score;
      }
    }
    return *line != nullptr;
  }

  // 10 k + 1 + 1000000 j for a line that borders cells: k its cells and the
  // further cells that share a line with one of them, j its cells that a line
  // placed before in this part borders too.
  int Score(const Model_Line& line) {
    const Line_Cells cells(line);
    if (cells.count == 0) return NO_CELL_SCORE;
    std::vector<Cell_Id>& further = further_;
    further.clear();
    for (const Line_Cells& pair : shared_) {
      for (int k = 0; k < 2; ++k) {
        const Cell_Id& other = pair.cell[1 - k];
        if (cells.Holds(pair.cell[k]) && !cells.Holds(other) &&
            std::find(further.begin(), further.end(), other) == further.end()) {
          further.push_back(other);
        }
      }
    }
    int already = 0;
    for (int k = 0; k < cells.count; ++k) {
      if (std::find(bordered_faces_.begin(), bordered_faces_.end(), cells.cell[k].face) != bordered_faces_.end()) ++already;
    }
    const int bordered = cells.count + static_cast<int>(further.size());
    return SCORE_PER_CELL * bordered + 1 + SCORE_PER_CELL_ALREADY_CUT * already;
  }

  static Model_Line* First_Unplaced_At(Part_Result& part, const Model_Node* node) {
    for (Result_Record* item : part.items) {
      Model_Line* candidate = Item_Line(item);
      if (candidate && !Placed(candidate) && (candidate->start_node == node || candidate->end_node == node)) {
        return candidate;
      }
    }
    return nullptr;
  }

  // c: appends the line entered at entry; returns its far node, or none
  // (with the message) when it cannot be placed.
  Model_Node* Place(Model_Line* line, Model_Node* entry, uint32_t flags, Walk_Element** last) {
    Model_Node* start = line->start_node;
    Model_Node* end = line->end_node;
    if (placed_ >= line_count_ || !start || !end || start->mark == 0 || end->mark == 0) {
      Print_Section_Diagnostic("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                               line->id);
      return nullptr;
    }
    --start->mark;
    --end->mark;
    const bool backward = entry == end && entry != start;
    Walk_Element& element = buffer_.elements[static_cast<std::size_t>(placed_++)];
    element.flags = flags | (backward ? WALK_BACKWARD : WALK_FORWARD);
    element.line = line;
    line->result->element = &element;
    *last = &element;
    const Line_Cells cells(*line);
    for (int k = 0; k < cells.count; ++k) bordered_faces_.push_back(cells.cell[k].face);
    return backward ? start : end;
  }

  Result_Buffer& buffer_;
  int line_count_;
  int placed_ = 0;
  std::vector<Line_Cells> shared_;             // lines with a cell on both sides
  std::vector<const Model_Line*> bordered_faces_;   // cells bordered by the lines placed in the part
  std::vector<Cell_Id> further_;               // room of Score
};

// ---------------------------------------------------------------------------
// Line sums

// ∫f t ds along the centre line by the Gauss rule with the thickness varying
// linearly; f of the point (y, z).
template <class Integrand>
double Thin_Line_Integral(const Line_Geometry& g, Integrand&& f) {
  return Gauss_Line_Mean(Line_Panel_Count(g), [&](double s) {
    double y = 0.0, z = 0.0;
    Get_Line_Point(s, 0.0, &g, &y, &z);
    return f(y, z) * 2.0 * (g.h_m + g.h_d * s) * g.length;
  });
}

// Which side of its line an outline segment lies on, from its number:
// the right side for 0 to 3 and 9, the left side for 4 to 8.
int Segment_Side(int number) { return (number <= 3 || number == 9) ? RIGHT_SIDE : LEFT_SIDE; }

// The outline length of a segment of a line of kind 1 into the free or the
// cell outline length; the radial pieces at a joint between lines are no
// outline.
void Add_Outline_Length(const Model_Line& line, const Outline_Segment& segment, Result_Sums& sums) {
  const int number = static_cast<int>(segment.flags & SEGMENT_NUMBER_MASK);
  if (number >= OUTLINE_SEGMENT_COUNT) {
    sums.free_outline_length += Outline_Segment_Length(segment);
    return;
  }
  const bool start_joined = line.start_previous || line.start_next;
  const bool end_joined = line.end_previous || line.end_next;
  if ((number == SEGMENT_START_TO_RIGHT_CORNER || number == SEGMENT_LEFT_CORNER_TO_START) && start_joined) return;
  if ((number == SEGMENT_RIGHT_CORNER_TO_END || number == SEGMENT_END_TO_LEFT_CORNER) && end_joined) return;
  const int side = Segment_Side(number);
  const bool faces_cell = (line.side_flags[side] & SIDE_CELL) && line.face_line[side];
  (faces_cell ? sums.cell_outline_length : sums.free_outline_length) += Outline_Segment_Length(segment);
}

// ---------------------------------------------------------------------------
// The analysis

void Save_Given_Values(Section_Model& model) { model.given = model.results; }

// Steps common to every analysis: 0 when the model may be analysed.
int Check_Model(Section_Model& model) {
  if (model.status != SECTION_STATUS_VALID) return model.status;
  if (!model.first_node || !model.first_line) return model.status = SECTION_STATUS_NO_NODES_OR_LINES;
  for (Model_Line* line = model.first_line; line; line = line->next) {
    line->length = std::hypot(line->end_node->y - line->start_node->y, line->end_node->z - line->start_node->z);
    line->area = line->t * line->length;
    if (line->length == 0.0) return model.status = SECTION_STATUS_ZERO_LENGTH;
    if (line->t <= 0.0) return model.status = SECTION_STATUS_NO_THICKNESS;
  }
  return SECTION_STATUS_VALID;
}

int Analyse_Parts() {
  Section_Model& model = Current_Section_Model;
  // 1
  if (Winged_Edge_Structure() < 0) return model.status;
  Set_Line_Outlines();
  // 2
  model.section_values = Section_Values{};
  model.thin_values = Thin_Line_Values{};
  model.shear_centre = Shear_Centre_Record{};
  for (Model_Node* node = model.first_node; node; node = node->next) {
    node->flags = 0;
    std::fill(std::begin(node->working), std::end(node->working), 0.0);
    node->mark = node->line_count;
  }
  // 3 to 5
  Init_Result_Buffer();
  // 6
  Result_Buffer& buffer = model.result_buffer;
  for (Result_Record* item : buffer.all_lines.items) {
    if (Line_Result* result = Line_Result_Of(item)) Calc_Line_Sums(*result);
  }
  // 7
  Sum_Result_Group(&buffer.root);
  if (buffer.root.kind == RESULT_KIND_GROUP) {
    Calc_Sums_Section_Values(&buffer.root, buffer.root.sums, &model.section_values);
    Calc_Sums_Line_Values(buffer.root.sums, &model.thin_values);
  }
  // 8, 9
  Calc_Unit_Shear_Flows();
  Calc_Warping_Shear_Flows();
  Export_Section_Results();
  // 10
  if (Group_Plate_Lines(1, 0) == 2 && buffer.root.items.size() == 1) Group_Plate_Lines(1, 1);
  return SECTION_STATUS_VALID;
}

}  // namespace

void Init_Result_Buffer() {
  Section_Model& model = Current_Section_Model;
  int line_count = 0, part_count = 0;
  for (const Model_Line* line = model.first_line; line; line = line->next) {
    ++line_count;
    if (line->part_line == line) ++part_count;
  }
  Result_Buffer& buffer = Reserve_Result_Buffer(part_count, line_count);
  buffer.root.kind = RESULT_KIND_GROUP;
  buffer.all_lines.kind = RESULT_KIND_GROUP;

  // 4: the records.
  std::size_t next_part = 0, next_item = static_cast<std::size_t>(part_count), next_line = 0;
  for (Model_Line* part_line = model.first_line; part_line; part_line = part_line->next) {
    if (part_line->part_line != part_line) continue;
    Part_Result& part = buffer.parts[next_part];
    part.kind = RESULT_KIND_GROUP;
    buffer.item_links[next_part++] = &part;
    const std::size_t first_item = next_item;
    for (Model_Line* line = model.first_line; line; line = line->next) {
      if (line->part_line != part_line) continue;
      Line_Result& result = buffer.lines[next_line++];
      result.kind = line->kind == LINE_KIND_NO_AREA ? RESULT_KIND_NO_AREA_LINE : RESULT_KIND_LINE;
      result.line = line;
      line->result = &result;
      buffer.item_links[next_item++] = &result;
    }
    part.items = std::span<Result_Record*>(buffer.item_links.data() + first_item, next_item - first_item);
  }
  buffer.root.items = std::span<Result_Record*>(buffer.item_links.data(), next_part);
  buffer.all_lines.items =
      std::span<Result_Record*>(buffer.item_links.data() + part_count, next_item - static_cast<std::size_t>(part_count));

  // 5: the walk order of every part.
  Walk_Order_Builder builder(buffer, line_count);
  for (std::size_t p = 0; p < next_part; ++p) {
    if (!builder.Build_Part(buffer.parts[p])) {
      // The walk order ends here; the later parts get none.
      for (std::size_t q = p + 1; q < next_part; ++q) buffer.parts[q].elements = {};
      break;
    }
  }
  buffer.all_lines.elements = std::span<Walk_Element>(buffer.elements.data(), static_cast<std::size_t>(builder.placed()));
  const int lines_built = static_cast<int>(buffer.all_lines.items.size());
  if (static_cast<int>(next_part) != part_count || lines_built != line_count || builder.placed() != line_count) {
    Print_Section_Diagnostic(
        "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d Schub-Linien)\n",
        static_cast<int>(next_part), lines_built, builder.placed(), part_count, line_count, line_count);
  }
}

void Calc_Line_Sums(Line_Result& result) {
  result.sums = Result_Sums{};
  const Model_Line* line = result.line;
  if (!line) return;
  Result_Sums& sums = result.sums;
  int32_t box_set = 0;
  for (const Outline_Segment& segment : line->outline) {
    if (!Outline_Segment_In_Use(segment)) continue;
    if ((segment.flags & SEGMENT_ARC) != 0 && !segment.owner) {
      // A root fillet: its chords' moments come with its points.
      const Arc_Point_List& arc = Own_Arc_Points(segment);
      Add_Polyline_Moments(sums.outline, &box_set, arc.count, arc.y, arc.z, arc.moments);
    } else {
      bool first = true;
      double y_0 = 0.0, z_0 = 0.0;
      For_Each_Outline_Point(segment, [&](double y, double z) {
        if (!first) Add_Edge_Moments(sums.outline, &box_set, y_0, z_0, y, z);
        first = false;
        y_0 = y;
        z_0 = z;
      });
    }
    if (result.kind == RESULT_KIND_LINE) Add_Outline_Length(*line, segment, sums);
  }
  sums.t_min = std::min(line->t_a, line->t_b);
  sums.t_max = std::max(line->t_a, line->t_b);

  double* thin = sums.thin;
  Calc_Line_Integrals(line, 1.0, &thin[MOMENT_A], &thin[MOMENT_Y], &thin[MOMENT_Z], &thin[MOMENT_YY],
                      &thin[MOMENT_ZZ], &thin[MOMENT_YZ]);
  const Line_Geometry& g = line->geometry;
  thin[MOMENT_YYY] = Thin_Line_Integral(g, [](double y, double) { return y * y * y; });
  thin[MOMENT_YYZ] = Thin_Line_Integral(g, [](double y, double z) { return y * y * z; });
  thin[MOMENT_YZZ] = Thin_Line_Integral(g, [](double y, double z) { return y * z * z; });
  thin[MOMENT_ZZZ] = Thin_Line_Integral(g, [](double, double z) { return z * z * z; });

  const double dt = line->t_b - line->t_a;
  sums.it_plate = (line->t * line->t * line->t + line->t * dt * dt / 4.0) * g.length / 3.0;
  Calc_Line_Torsion_Constant(line, &sums.it_open);
}

namespace {

// What the memo gave the model last: the values, which its completed
// analysis must give again, and the options and switches they were given
// for (a caller may set others afterwards, as it may after an analysis).
struct Analysis_Switches {
  uint32_t options = 0;
  int32_t outline_switch = 0;
  int32_t exact_strip_switch = 0;
};
struct Recalled_Analysis {
  Section_Results values;
  Analysis_Switches switches;
};
Recalled_Analysis recalled;

Analysis_Switches Switches_Of(const Section_Model& model) {
  return {model.options, model.outline_switch, model.exact_strip_switch};
}

void Set_Switches(Section_Model& model, const Analysis_Switches& switches) {
  model.options = switches.options;
  model.outline_switch = switches.outline_switch;
  model.exact_strip_switch = switches.exact_strip_switch;
}

uint64_t diagnostics_written = 0;

// The analysis proper (Analyse_Section_Model without its checks of the
// model's readers).
int Run_Analysis() {
  const Section_Analysis_Running running;
  Section_Model& model = Current_Section_Model;
  model.analysis_deferred = 0;
  model.worked = 1;
  Save_Given_Values(model);
  const int status = Check_Model(model);
  if (status != SECTION_STATUS_VALID) return status;
  // The parts analysis works on the line outlines (option 4096 or the
  // outline switch); a model without them gets the thin-line analysis.
  const bool parts = (model.options & SECTION_OPTION_PARTS_ANALYSIS) || model.outline_switch;
  try {
    return parts ? Analyse_Parts() : Analyse_Thin_Lines();
  } catch (const std::bad_alloc&) {
    // No results without all of the analysis's working memory.
    Abort_Out_Of_Memory();
  }
}

// A model the memo may answer for: the memo on, the model valid and as it
// was built, and the whole-section values of the coefficients its own.
bool Memo_Applies(const Section_Model& model) {
  return Section_Memo_On() && model.status == SECTION_STATUS_VALID && !model.worked &&
         &Section_Values_In_Use() == &model.section_values;
}

// Compute_Section_Model without the count.
int Analyse_Or_Recall() {
  Section_Model& model = Current_Section_Model;
  if (!Memo_Applies(model)) return Analyse_Section_Model();
  Check_Section_Model_Free("Analysis");
  Section_Results kept;
  if (Find_Memo_Section(&kept)) {
    Save_Given_Values(model);
    Check_Model(model);  // every line's length and area, as the analysis stores them
    model.results = kept;
    recalled = Recalled_Analysis{kept, Switches_Of(model)};
    model.worked = 1;  // analysed: a second analysis of these records is made, as without the memo
    model.analysis_deferred = 1;
    // The buffer holds the records of an earlier section: nothing to walk
    // until the analysis is completed.
    model.result_buffer.root.kind = 0;
    return SECTION_STATUS_VALID;
  }
  const uint64_t diagnostics = diagnostics_written;
  const int status = Run_Analysis();
  if (status == SECTION_STATUS_VALID && diagnostics_written == diagnostics) Keep_Memo_Section(model.results);
  return status;
}

}  // namespace

int Analyse_Section_Model() {
  Check_Section_Model_Free("Analysis");
  Unlink_Memo_Section();
  return Run_Analysis();
}

uint64_t Section_Model_Changes = 0;

int Compute_Section_Model() {
  const int status = Analyse_Or_Recall();
  ++Section_Model_Changes;
  return status;
}

int Complete_Section_Analysis() {
  Section_Model& model = Current_Section_Model;
  if (!model.analysis_deferred) return model.status;
  // The analysis of the content the values were given for, from the values
  // the model held at entry; what a caller has set since stays.
  const Analysis_Switches now = Switches_Of(model);
  const Section_Results held = model.results;
  Set_Switches(model, recalled.switches);
  model.results = model.given;
  const int status = Run_Analysis();
  Set_Switches(model, now);
  [[maybe_unused]] int differing = 0;
  while (differing < SECTION_RESULT_COUNT &&
         Bits_Of(model.results.value[differing]) == Bits_Of(recalled.values.value[differing]))
    ++differing;
  EC3_DEBUG_CHECK(status == SECTION_STATUS_VALID && differing == SECTION_RESULT_COUNT,
                  "completed analysis gives status %d and value %d = %.17g, the memo %.17g", status, differing,
                  differing < SECTION_RESULT_COUNT ? model.results.value[differing] : 0.0,
                  differing < SECTION_RESULT_COUNT ? recalled.values.value[differing] : 0.0);
  model.results = held;
  return status;
}

void Print_Section_Diagnostic(const char* format, ...) {
  ++diagnostics_written;
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
}

uint64_t Section_Diagnostics_Written() { return diagnostics_written; }

void Section_Model_Edited() {
  if (Current_Section_Model.analysis_deferred) Complete_Section_Analysis();
  Unlink_Memo_Section();
}
