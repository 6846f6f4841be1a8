/*
 * Builds, moves, measures and resets the one global section model. Node and line records belong to
 * the stores and travel between the model's lists and its free lists, linked through the same
 * pointers. Lines hold raw pointers to nodes found by id at the time of adding, so the nodes must
 * be in the list first. Adding or moving calls Section_Model_Edited before touching a record,
 * while a release empties both lists together. The cache-key functions at the end stand apart from
 * the model and work on the keys passed in.
 */
#include "section_analysis/section_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section_analysis/line_outlines.h"
#include "section_analysis/plastic_capacities.h"
#include "section_analysis/record_allocation.h"
#include "section_analysis/section_analysis.h"
#include "section_analysis/section_memo.h"
#include "section_analysis/section_topology.h"
#include "shell/debug_checks.h"
#include "shell/environment_services.h"

Section_Model Current_Section_Model;

namespace {

// A record for the model: from the free list, else a new one owned by the
// store.  Either way it comes back in its initial state.
template <class Record>
Record* Take_Record(Record*& free_list, std::vector<std::unique_ptr<Record>>& store) {
  Record* record = free_list;
  if (record) {
    // Pop before the record is reset: the reset clears next, and the rest of the free list would
    // be lost with it.
    free_list = record->next;
  } else {
    // The store holds pointers to records, not records, so its growth moves no record and the raw
    // links in the lists stay valid.
    Grow_Or_Abort([&] {
      store.push_back(std::make_unique<Record>());
      record = store.back().get();
    });
  }
  *record = Record{};
  return record;
}

// Adding at the tail keeps the order of insertion, on which the choice among nodes with equal ids
// in Add_Model_Line depends.
template <class Record>
void Append_Record(Record* record, Record*& first, Record*& last) {
  record->previous = last;
  record->next = nullptr;
  if (last) {
    last->next = record;
  } else {
    first = record;
  }
  last = record;
}

// Moves a whole list onto the front of its free list.
template <class Record>
void Release_List(Record*& first, Record*& last, Record*& free_list) {
  Record* record = first;
  while (record) {
    // Read the link before it is redirected to the free list. Releasing A, B, C onto an empty free
    // list leaves C, B, A, so C is reused first.
    Record* next = record->next;
    record->previous = nullptr;
    record->next = free_list;
    free_list = record;
    record = next;
  }
  first = nullptr;
  last = nullptr;
}

// Extents of one value range; the first value sets both ends.
struct Box {
  // Without this flag the initial zeros would count as a point, and a section lying wholly at y >
  // 0 would get y_min = 0. A box that received no point reads as zeros.
  bool empty = true;
  double y_min = 0.0, z_min = 0.0, y_max = 0.0, z_max = 0.0;

  void Add(double y, double z) {
    if (empty) {
      y_min = y_max = y;
      z_min = z_max = z;
      empty = false;
      return;
    }
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
    z_min = std::min(z_min, z);
    z_max = std::max(z_max, z);
  }
};

// The line ends widened by half the thickness across each line.
void Add_Thin_Line_Box(Box& box) {
  for (const Model_Line* line = Current_Section_Model.first_line; line; line = line->next) {
    if (!line->start_node || !line->end_node) continue;
    const double dy = line->end_node->y - line->start_node->y;
    const double dz = line->end_node->z - line->start_node->z;
    const double length = std::sqrt(dy * dy + dz * dz);
    const double half = line->t / 2.0;
    // The thickness direction is perpendicular to the line, so its y share comes from dz and its z
    // share from dy. A line from (0, 0) to (3, 4) with t = 1 gives wy = 0.4 and wz = 0.3, hence a
    // box from (-0.4, -0.3) to (3.4, 4.3). A line of zero length has no direction and is widened
    // by t/2 both ways.
    const double wy = length > 0.0 ? std::fabs(half * dz / length) : std::fabs(half);
    const double wz = length > 0.0 ? std::fabs(half * dy / length) : std::fabs(half);
    for (const Model_Node* node : {line->start_node, line->end_node}) {
      box.Add(node->y - wy, node->z - wz);
      box.Add(node->y + wy, node->z + wz);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the model

void Release_Section_Model() {
  Check_Section_Model_Free("Release");
  Section_Model& model = Current_Section_Model;
  model.status = SECTION_STATUS_VALID;
  model.worked = 0;
  model.analysis_deferred = 0;
  Unlink_Memo_Section();
  Release_List(model.first_node, model.last_node, model.free_nodes);
  Release_List(model.first_line, model.last_line, model.free_lines);
  // The remembered line has just gone to the free list and may come back under another id, so the
  // lookup must not keep pointing at it.
  model.lookup_line_id = 0;
  model.lookup_line = nullptr;
  Release_Mask_Slots();
  Release_Closed_Cells();
}

namespace {
// Counts rather than flags, so that nested or overlapping holds work: the model is free again when
// the last one ends.
int results_holds = 0;
int analyses_running = 0;
}  // namespace

Section_Results_Hold::Section_Results_Hold() { ++results_holds; }
Section_Results_Hold::~Section_Results_Hold() { --results_holds; }
Section_Analysis_Running::Section_Analysis_Running() { ++analyses_running; }
Section_Analysis_Running::~Section_Analysis_Running() { --analyses_running; }
int Section_Results_Holds() { return results_holds; }
int Section_Analyses_Running() { return analyses_running; }

void Check_Section_Model_Free([[maybe_unused]] const char* what) {
  EC3_DEBUG_CHECK(results_holds == 0 && analyses_running == 0,
                  "%s of the section model while %d reader(s) hold its results and %d analysis(es) run", what,
                  results_holds, analyses_running);
}

void Init_Section_Model() {
  Release_Section_Model();
  Section_Model& model = Current_Section_Model;
  std::memset(model.name, 0, sizeof model.name);
  model.name[0] = ' ';
  model.results = Section_Results{};
  model.import_kind = -1;
  model.import_value_1 = -1;
  model.import_value_2 = -1;
  model.options = 0;
  // Zeroing the counts is what empties the arrays and tables; their old entries stay in place, so
  // readers must go by the counts.
  model.arrays.node_count = 0;
  model.arrays.line_count = 0;
  model.stress_tables.line_count = 0;
  model.stress_tables.point_count = 0;
  model.stress_tables.row_count = 0;
  model.cell_count = 0;
}

Model_Node* Add_Model_Node(int32_t id, double y, double z) {
  // Must come before the list changes, because a waiting analysis belongs to the content as it
  // was.
  Section_Model_Edited();
  Section_Model& model = Current_Section_Model;
  Model_Node* node = Take_Record(model.free_nodes, model.node_store);
  node->id = id;
  node->y = y;
  node->z = z;
  Append_Record(node, model.first_node, model.last_node);
  return node;
}

void Add_Model_Line(int32_t id, int32_t kind, int32_t start_node_id, int32_t end_node_id,
                    const double* parameters) {
  Section_Model_Edited();
  Section_Model& model = Current_Section_Model;
  Model_Line* line = Take_Record(model.free_lines, model.line_store);
  // The line joins the list before its nodes are looked up, so it stays there even when one is
  // missing. Loops over the lines therefore test both node pointers.
  Append_Record(line, model.first_line, model.last_line);

  // A fresh record: working fields 0, geometry zero with cos 1 and the
  // tolerance, every outline segment marked empty.
  for (Outline_Segment& segment : line->outline) segment.flags = SEGMENT_EMPTY;

  double p[9] = {};
  // A non-null pointer must lead to nine values. They are the two thicknesses, the rise, then six
  // values in the order of Line_End_Data.
  if (parameters) std::copy(parameters, parameters + 9, p);
  line->id = id;
  line->kind = kind;
  line->t_a = p[0];
  line->t_b = p[1];
  std::copy(p + 3, p + 9, line->end_data);
  line->t = (line->t_a + line->t_b) / 2.0;
  const double rise = p[2];

  // Every match counts; the last match in list order is linked.
  for (Model_Node* node = model.first_node; node; node = node->next) {
    if (node->id == start_node_id) {
      line->start_node = node;
      ++node->line_count;
    }
    // A second test, not an else: a line from a node to itself must match at both ends.
    if (node->id == end_node_id) {
      line->end_node = node;
      ++node->line_count;
    }
  }

  if (line->start_node && line->end_node) {
    Set_Line_Geometry(line->start_node->y, line->start_node->z, line->end_node->y,
                      line->end_node->z, rise, line->t_a, line->t_b, LINE_RISE_TOLERANCE,
                      &line->geometry);
  } else {
    // Adding further complete lines does not clear this status, and adding the missing node
    // afterwards does not link it to this line.
    model.status = SECTION_STATUS_MISSING_NODE;
  }
}

void Add_Uniform_Model_Line(int32_t id, int32_t start_node_id, int32_t end_node_id, double t) {
  const double parameters[9] = {t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Add_Model_Line(id, LINE_KIND_PLATE, start_node_id, end_node_id, parameters);
}

int Transform_Section_Model(const double* move_and_turn) {
  if (!move_and_turn) return 1;
  Section_Model_Edited();
  Section_Model& model = Current_Section_Model;
  const double dy = move_and_turn[0];
  const double dz = move_and_turn[1];
  const double cos_a = std::cos(move_and_turn[2]);
  const double sin_a = std::sin(move_and_turn[2]);
  for (Model_Node* node = model.first_node; node; node = node->next) {
    // The shift comes first, then the turn, and both results need the shifted y and z, hence the
    // temporaries. Node (1, 0) with dy = 1, dz = 0 and a quarter turn goes to (2, 0) and then (0,
    // 2); turning first would give (1, 1).
    const double y = node->y + dy;
    const double z = node->z + dz;
    node->y = cos_a * y - sin_a * z;
    node->z = sin_a * y + cos_a * z;
  }
  // A separate pass, since a line's geometry needs both of its nodes in their final place. The
  // rise is stored nowhere but in the geometry, and moving or turning does not alter it.
  for (Model_Line* line = model.first_line; line; line = line->next) {
    if (!line->start_node || !line->end_node) continue;
    Set_Line_Geometry(line->start_node->y, line->start_node->z, line->end_node->y,
                      line->end_node->z, line->geometry.rise, line->t_a, line->t_b,
                      LINE_RISE_TOLERANCE, &line->geometry);
  }
  return 1;
}

// All four pointers must be valid here, whereas Calc_Model_Extents accepts null for values the
// caller does not want.
void Calc_Thin_Line_Box(double* y_min, double* z_min, double* y_max, double* z_max) {
  Box box;
  Add_Thin_Line_Box(box);
  *y_min = box.y_min;
  *z_min = box.z_min;
  *y_max = box.y_max;
  *z_max = box.z_max;
}

int Calc_Model_Extents(double* y_min, double* z_min, double* y_max, double* z_max) {
  Section_Model& model = Current_Section_Model;
  const double* value = model.results.value;
  Box box;
  int result = 1;
  // The strict comparison rejects the zeros left by a reset, so a model not yet analysed falls
  // through to a computed box.
  if (value[RESULT_Y_MIN] < value[RESULT_Y_MAX] && value[RESULT_Z_MIN] < value[RESULT_Z_MAX]) {
    box.Add(value[RESULT_Y_MIN], value[RESULT_Z_MIN]);
    box.Add(value[RESULT_Y_MAX], value[RESULT_Z_MAX]);
    result = 0;
  } else if ((model.options & SECTION_OPTION_PARTS_ANALYSIS) == 0 && model.outline_switch == 0) {
    Add_Thin_Line_Box(box);
  } else {
    // This branch writes topology and outlines into the records, so asking for the extents changes
    // the model and takes it out of the memo's lookup.
    model.worked = 1;
    Winged_Edge_Structure();
    Set_Line_Outlines();
    for (const Model_Line* line = model.first_line; line; line = line->next) {
      for (const Outline_Segment& segment : line->outline) {
        if (!Outline_Segment_In_Use(segment)) continue;
        For_Each_Outline_Point(segment, [&](double y, double z) { box.Add(y, z); });
      }
    }
  }
  if (y_min) *y_min = box.y_min;
  if (z_min) *z_min = box.z_min;
  if (y_max) *y_max = box.y_max;
  if (z_max) *z_max = box.z_max;
  return result;
}

// ---------------------------------------------------------------------------
// Cache key

namespace {
// memcmp promises just the sign of its result, so it is reduced to -1, 0 or 1.
int Sign_Of_Compare(int difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }
}  // namespace

int Compare_Section_Cache_Key(const Section_Cache_Key* a, const Section_Cache_Key* b) {
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  // The fixed part is 4 + 220 + 4 bytes without padding, so comparing bytes compares values alone.
  // The order is bytewise, not numeric: on a little-endian machine kind 256 sorts before kind 1.
  const int fixed = std::memcmp(&a->fixed, &b->fixed, sizeof a->fixed);
  // Equal fixed parts include equal tail lengths, so the length of a serves for both tails below.
  if (fixed != 0 || a->fixed.tail_length <= 0) return Sign_Of_Compare(fixed);
  if (!a->tail || !b->tail) return a->tail ? 1 : (b->tail ? -1 : 0);
  return Sign_Of_Compare(std::memcmp(a->tail, b->tail, static_cast<std::size_t>(a->fixed.tail_length)));
}

int Copy_Section_Cache_Key(Section_Cache_Key* destination, const Section_Cache_Key* source) {
  if (!destination || !source) return 0;
  destination->fixed = source->fixed;
  const int32_t length = source->fixed.tail_length;
  if (length <= 0) return 1;
  if (!source->tail) {
    // Kind and descriptor are already copied here, but the zero length keeps the incomplete key
    // from comparing equal to its source.
    destination->fixed.tail_length = 0;
    return 0;
  }
  // The buffer grows but does not shrink: a tail of 50 bytes fits a capacity of 80 without a new
  // allocation, and tail_length tells how many bytes count.
  if (destination->tail_capacity < length) {
    void* grown = Reallocate_Memory(__FILE__, __LINE__, "section cache key", destination->tail,
                                    static_cast<std::size_t>(length));
    // The result is tested before it replaces the tail pointer, so a failure leaves the
    // destination's pointer and capacity as they were.
    if (!grown) {
      destination->fixed.tail_length = 0;
      return 0;
    }
    destination->tail = static_cast<unsigned char*>(grown);
    destination->tail_capacity = length;
  }
  std::memcpy(destination->tail, source->tail, static_cast<std::size_t>(length));
  return 1;
}

void Free_Section_Cache_Key(Section_Cache_Key* key) {
  if (!key || !key->tail) return;
  Free_Memory(__FILE__, __LINE__, "section cache key", key->tail);
  // Clearing pointer and capacity makes a second call harmless and lets Copy_Section_Cache_Key
  // allocate afresh. The fixed part, with its tail length, is kept.
  key->tail = nullptr;
  key->tail_capacity = 0;
}
