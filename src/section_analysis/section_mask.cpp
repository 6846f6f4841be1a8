/*
 * Builds, owns and prepares a cross-section made of nodes, edges, stress-strain lines and groups.
 * Items are created on their own, count a reference on what they point to, and pass to the mask
 * with the Add_Mask functions; the mask then frees them. Prepare_Section_Mask brings the derived
 * data up to date before a calculation: local coordinates, strain limits, compiled lines, the
 * search for pre-strains and the node and edge lists of the groups. Flag bits in the mask record
 * which of these still hold. One global option word, shared by the masks, switches the pre-strains
 * on.
 */
#include "section_analysis/section_mask.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "section_analysis/stress_strain_line.h"
#include "shell/environment_services.h"

const Item_Type MASK_ITEM_TYPE = {"Querschnitt", "Q", 4};
const Item_Type GROUP_ITEM_TYPE = {"Querschnittsgruppe", "G", 3};
const Item_Type EDGE_ITEM_TYPE = {"Querschnittskante", "E", 2};
const Item_Type NODE_ITEM_TYPE = {"Querschnittsknoten", "N", 1};
const Item_Type LINE_ITEM_TYPE = {"Spannungsdehnungslinie", "M", 0};

namespace {

// Is_Prestrain_Active reads this word, so its answer for the same plane changes with it. Code that
// alters the word for a while has to put it back.
uint32_t global_flags = 0;  // the module's global option word

// A record of the mask module, allocated through the wrappers and filled
// with value; null when memory is short.
template <class Record>
Record* New_Record(const Record& value) {
  auto* record = static_cast<Record*>(Allocate_Memory(__FILE__, __LINE__, "null", sizeof(Record)));
  if (record) *record = value;
  return record;
}

// The counterpart of New_Record. The outer node lists and edge frames come from new instead and
// need their own functions below.
void Free_Record(void* record) { Free_Memory(__FILE__, __LINE__, "null", record); }

void Free_Edge_Frames(Group_Edge_Frames* frames) {
  if (!frames) return;
  delete[] frames->edges;
  delete frames;
}

// The list owns its array but not the nodes in it, which are merely pointed to.
void Free_Outer_Nodes(Group_Outer_Nodes* outer) {
  if (!outer) return;
  delete[] outer->nodes;
  delete outer;
}

// The nodes of the group's members, each once, in the order of their
// addresses.  (The start of an edge that follows its predecessor's end is
// that very node: it is not taken twice to begin with.)
std::vector<const Mask_Node*> Member_Nodes(const Mask_Group* group) {
  std::vector<const Mask_Node*> nodes;
  // An edge yields two nodes, a point entry one, so this room is enough and the vector does not
  // grow.
  nodes.reserve(2 * static_cast<std::size_t>(group->members->count));
  auto add = [&](const Mask_Node* node) {
    if (node && (nodes.empty() || nodes.back() != node)) nodes.push_back(node);
  };
  for (int32_t i = 0; i < group->members->count; ++i) {
    const void* member = Get_Pointer_Array_Item(group->members, i);
    if (!member) continue;
    const Mask_Edge* edge = nullptr;
    // The kind decides what a member is: an area holds the edges themselves, while point and line
    // groups hold small records that point to a node or an edge. A wrong kind here would read one
    // type as another.
    if (group->kind == GROUP_POINTS) {
      add(static_cast<const Mask_Point_Member*>(member)->node);
    } else if (group->kind == GROUP_AREA) {
      edge = static_cast<const Mask_Edge*>(member);
    } else {
      edge = static_cast<const Mask_Line_Member*>(member)->edge;
    }
    if (edge) {
      add(edge->start);
      add(edge->end);
    }
  }
  // The test in add drops only direct repeats; sorting brings the others together for unique. A
  // triangle 1-2, 2-3, 3-1 collects 1, 2, 3, 1 and ends as 1, 2, 3. Nodes are told apart by
  // address, so two nodes at the same place both stay.
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}

// The nodes within margin of the convex hull of the nodes (mask
// coordinates, which no transform changes); all of them when the hull has
// no area.  The margin, 1e-9 of the nodes' size and distance from the
// origin, lies far above the rounding of any projection and far below any
// real distance of a section.
std::vector<const Mask_Node*> Outer_Nodes(const std::vector<const Mask_Node*>& nodes, double size) {
  if (nodes.size() < 3) return nodes;
  struct Point {
    double y, z;
  };
  std::vector<Point> points;
  points.reserve(nodes.size());
  for (const Mask_Node* node : nodes) points.push_back({node->y, node->z});
  // The chain needs its points from left to right, and by z where y is equal.
  std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y || (a.y == b.y && a.z < b.z); });
  // Positive when o, a, b turn counter-clockwise, and equal to the length of o-a times the
  // distance of b from that line. For (0,0), (1,0), (0,1) it is 1.
  auto cross = [](const Point& o, const Point& a, const Point& b) {
    return (a.y - o.y) * (b.z - o.z) - (a.z - o.z) * (b.y - o.y);
  };
  // Andrew's monotone chain, counter-clockwise, collinear points dropped.
  std::vector<Point> hull(2 * points.size() + 1);
  // k counts the hull points so far. A point is dropped when the next one makes no left turn at
  // it: with (0,0), (1,0), (2,0) the product is 0 and the middle point goes.
  std::size_t k = 0;
  for (const Point& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0) --k;
    hull[k++] = p;
  }
  // The way back starts at the last point but one, because the last one already ends the lower
  // chain; with four points i takes 2, 1, 0. The bound lower keeps this pass from removing points
  // of the lower chain. It ends on the first point, which closes the ring.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
    hull[k++] = points[i];
  }
  // A triangle gives k = 4, its three corners and the repeated first one. Points on one line give
  // 3: two ends and the repetition.
  if (k < 4) return nodes;  // fewer than three corners: no area
  // The k - 1 corners, the first repeated at the end: edge i runs from
  // hull[i] to hull[i + 1].
  hull.resize(k);
  const std::size_t corners = k - 1;
  // With a size of 50 the margin is 5e-8.
  const double margin = 1e-9 * size;
  // The margin times the length of each hull edge, once per edge.
  std::vector<double> edge_margin(corners);
  for (std::size_t i = 0; i < corners; ++i) {
    const Point& a = hull[i];
    const Point& b = hull[i + 1];
    // The cross product is distance times edge length, so scaling the margin by the length once
    // saves a division for every node. A margin of 5e-8 on an edge of length 10 becomes 5e-7.
    edge_margin[i] = margin * std::hypot(b.y - a.y, b.z - a.z);
  }
  std::vector<const Mask_Node*> outer;
  for (const Mask_Node* node : nodes) {
    const Point p{node->y, node->z};
    bool near_edge = false;
    for (std::size_t i = 0; i < corners && !near_edge; ++i) {
      // Inside the counter-clockwise hull the cross product is positive.
      near_edge = !(cross(hull[i], hull[i + 1], p) > edge_margin[i]);
    }
    // Testing every node against the edges, and not just taking the corners, keeps nodes that lie
    // on an edge and further nodes at the same place as a corner.
    if (near_edge) outer.push_back(node);
  }
  return outer;
}

// A group cannot exist without its line. The reference on the line is counted last, once nothing
// can fail any more, so the error returns have no count to undo.
Mask_Group* New_Group(int32_t id, int32_t kind, Stress_Strain_Line* line, bool with_members) {
  if (!line) return nullptr;
  Mask_Group value{};
  Init_Counted_Item(&value.header, &GROUP_ITEM_TYPE, id, 0);
  value.kind = kind;
  value.stress_factor = 1.0;
  if (with_members) {
    value.members = Create_Pointer_Array(0);
    if (!value.members) return nullptr;
  }
  Mask_Group* group = New_Record(value);
  if (!group) {
    Destroy_Pointer_Array(value.members);
    return nullptr;
  }
  group->line = line;
  Add_Item_Reference(&line->header);
  return group;
}

// Appends a member entry to a group of the kind; the entry is freed again
// when the append fails.
template <class Member>
int Add_Group_Member(Mask_Group* group, int32_t kind, const Member& value, Counted_Item* referenced) {
  // The kind must match because readers and Free_Mask_Group cast the entries by it. A null
  // referenced stands for a missing node or edge and is refused before a record is made.
  if (!group || group->kind != kind || !group->members || !referenced) return 0;
  Member* member = New_Record(value);
  if (!member) return 0;
  if (!Append_Pointer_Array_Item(group->members, member)) {
    Free_Record(member);
    return 0;
  }
  Add_Item_Reference(referenced);
  return 1;
}

// Gives an item without a number the next free one and hands it to the array. With a largest
// number of 7, an item numbered 0 becomes 8, one numbered 12 keeps 12 and raises the largest to
// 12, and one numbered 5 changes nothing. Nodes, edges, lines and groups of a mask share this one
// count. Belonging to the mask is not counted as a reference.
int Add_Item(Section_Mask* mask, Pointer_Array* array, Counted_Item* item) {
  if (!mask || !array || !item) return 0;
  const int32_t number = item->number;
  const int32_t largest = mask->largest_number;
  if (number <= 0) {
    item->number = largest + 1;
    mask->largest_number = largest + 1;
  } else if (number > largest) {
    mask->largest_number = number;
  }
  if (Append_Pointer_Array_Item(array, item)) return 1;
  item->number = number;  // the object stays with its creator as it was
  mask->largest_number = largest;
  return 0;
}

// Frees every item of the array with free_item, then the array; nothing
// for none.
template <class Item>
void Free_Items(Pointer_Array* items, void (*free_item)(Item*)) {
  if (!items) return;
  for (int32_t i = 0; i < items->count; ++i) free_item(static_cast<Item*>(Get_Pointer_Array_Item(items, i)));
  Destroy_Pointer_Array(items);
}

// Gives the coordinates of a point in axes turned by the angle of c and s. At 90 degrees (c = 0, s
// = 1) the point (1, 0) becomes (0, -1). y and z are passed by value, so the results may overwrite
// the variables they came from.
void Rotate(double c, double s, double y, double z, double& y_out, double& z_out) {
  y_out = c * y + s * z;
  z_out = c * z - s * y;
}

}  // namespace

// ---------------------------------------------------------------------------
// Headers

Counted_Item* Init_Counted_Item(Counted_Item* item, const Item_Type* type, int32_t id, int32_t references) {
  // The number 0 means not yet numbered; Add_Item replaces it when the item joins a mask.
  if (!item) return nullptr;
  item->type = type;
  item->id = id;
  item->number = 0;
  item->references = references;
  return item;
}

// Does not touch the largest number of a mask. A number set before the item is added is taken into
// account by Add_Item, one set afterwards is not.
void Set_Item_Number(Counted_Item* item, int32_t number) {
  if (item) item->number = number;
}

int32_t Get_Item_Number(const Counted_Item* item) { return item ? item->number : 0; }

void Add_Item_Reference(Counted_Item* item) {
  if (item) ++item->references;
}

// Merely counts down: an item whose count reaches 0 is not freed here but by its owner.
void Release_Item_Reference(Counted_Item* item) {
  if (item) --item->references;
}

int32_t Get_Item_References(const Counted_Item* item) { return item ? item->references : 0; }

// ---------------------------------------------------------------------------
// Creating and destroying

Section_Mask* Create_Section_Mask(int32_t id, int32_t extra_size) {
  // The extra bytes lie directly behind the mask in the same block and start as zeros. A negative
  // size asks for none, though extra_size keeps the number as passed.
  const std::size_t extra = extra_size > 0 ? static_cast<std::size_t>(extra_size) : 0;
  auto* mask = static_cast<Section_Mask*>(
      Allocate_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Section_Mask) + extra));
  if (!mask) return nullptr;
  *mask = Section_Mask{};
  Init_Counted_Item(&mask->header, &MASK_ITEM_TYPE, id, 0);
  mask->extra_size = extra_size;
  mask->nodes = Create_Pointer_Array(0);
  mask->edges = Create_Pointer_Array(0);
  mask->lines = Create_Pointer_Array(0);
  mask->groups = Create_Pointer_Array(0);
  // Free_Section_Mask copes with arrays that were not created, so one call cleans up whichever of
  // the four exist.
  if (!mask->nodes || !mask->edges || !mask->lines || !mask->groups) {
    Free_Section_Mask(mask);
    return nullptr;
  }
  return mask;
}

void Destroy_Section_Mask(Section_Mask* mask) {
  if (mask) Free_Section_Mask(mask);
}

void Free_Section_Mask(Section_Mask* mask) {
  // Users go before what they use: freeing a group counts down references in its edges, nodes and
  // line, and freeing an edge does so in its nodes. In another order these counts would be written
  // into freed memory.
  Free_Items(mask->groups, Free_Mask_Group);
  Free_Items(mask->lines, Free_Mask_Line);
  Free_Items(mask->edges, Free_Mask_Edge);
  Free_Items(mask->nodes, Free_Mask_Node);
  Free_Record(mask->limit_hull);
  Free_Record(mask);
}

Mask_Node* Create_Mask_Node(int32_t id, double y, double z) {
  Mask_Node value{};
  Init_Counted_Item(&value.header, &NODE_ITEM_TYPE, id, 0);
  // The local coordinates start equal to the mask coordinates, which is the state of a transform
  // with no shift and no turn.
  value.y = value.y_local = y;
  value.z = value.z_local = z;
  return New_Record(value);
}

Mask_Edge* Create_Mask_Edge(int32_t id, Mask_Node* start, Mask_Node* end, double rise) {
  if (!start || !end) return nullptr;
  Mask_Edge value{};
  Init_Counted_Item(&value.header, &EDGE_ITEM_TYPE, id, 0);
  // A rise of either sign makes the kind 1; exactly 0 gives kind 0.
  value.kind = rise != 0.0 ? 1 : 0;
  value.start = start;
  value.end = end;
  value.rise = rise;
  Mask_Edge* edge = New_Record(value);
  if (!edge) return nullptr;
  Add_Item_Reference(&start->header);
  Add_Item_Reference(&end->header);
  return edge;
}

Mask_Group* Create_Area_Group(int32_t id, Stress_Strain_Line* line) { return New_Group(id, GROUP_AREA, line, true); }

// The group stores the edge itself, without a record of its own, so the edge must outlive the
// group. The reference is counted after the append succeeds.
int Add_Area_Edge(Mask_Group* group, Mask_Edge* edge) {
  if (!group || group->kind != GROUP_AREA || !group->members || !edge) return 0;
  if (!Append_Pointer_Array_Item(group->members, edge)) return 0;
  Add_Item_Reference(&edge->header);
  return 1;
}

Mask_Group* Create_Point_Group(int32_t id, Stress_Strain_Line* line) {
  return New_Group(id, GROUP_POINTS, line, true);
}

int Add_Group_Point(Mask_Group* group, Mask_Node* node, double area) {
  // The record may be built with a null node, since the null reference passed beside it makes
  // Add_Group_Member return 0 before anything is stored.
  return Add_Group_Member(group, GROUP_POINTS, Mask_Point_Member{node, area}, node ? &node->header : nullptr);
}

Mask_Group* Create_Circle_Group(int32_t id, Stress_Strain_Line* line, Mask_Node* centre, double radius) {
  if (!centre) return nullptr;
  // A circle is described by centre and radius and gets no member array, which is why the
  // preparation of outer nodes and edge frames passes it over.
  Mask_Group* group = New_Group(id, GROUP_CIRCLE, line, false);
  if (!group) return nullptr;
  group->centre = centre;
  group->radius = radius;
  Add_Item_Reference(&centre->header);
  return group;
}

Mask_Group* Create_Line_Group(int32_t id, Stress_Strain_Line* line) { return New_Group(id, GROUP_LINES, line, true); }

int Add_Group_Line(Mask_Group* group, Mask_Edge* edge, double thickness) {
  return Add_Group_Member(group, GROUP_LINES, Mask_Line_Member{edge, thickness}, edge ? &edge->header : nullptr);
}

void Free_Mask_Node(Mask_Node* node) { Free_Record(node); }

void Free_Mask_Edge(Mask_Edge* edge) {
  if (!edge) return;
  Release_Item_Reference(edge->start ? &edge->start->header : nullptr);
  Release_Item_Reference(edge->end ? &edge->end->header : nullptr);
  Free_Record(edge);
}

// Gives back the references the group took, so its nodes, edges and line must still exist at this
// point. The records of point and line groups belong to the group and are freed with it.
void Free_Mask_Group(Mask_Group* group) {
  if (!group) return;
  if (group->members) {
    for (int32_t i = 0; i < group->members->count; ++i) {
      void* member = Get_Pointer_Array_Item(group->members, i);
      if (!member) continue;
      switch (group->kind) {
        case GROUP_POINTS:
          Release_Item_Reference(&static_cast<Mask_Point_Member*>(member)->node->header);
          Free_Record(member);
          break;
        case GROUP_LINES:
          Release_Item_Reference(&static_cast<Mask_Line_Member*>(member)->edge->header);
          Free_Record(member);
          break;
        default:  // the edges of an area belong to the mask
          Release_Item_Reference(&static_cast<Mask_Edge*>(member)->header);
          break;
      }
    }
    Destroy_Pointer_Array(group->members);
  }
  if (group->centre) Release_Item_Reference(&group->centre->header);
  if (group->line) Release_Item_Reference(&group->line->header);
  Free_Outer_Nodes(group->outer);
  Free_Edge_Frames(group->frames);
  Free_Record(group);
}

// After a result of 1 the mask frees the node; after 0 the caller still has to. The same holds for
// the three functions that follow.
int Add_Mask_Node(Section_Mask* mask, Mask_Node* node) {
  return Add_Item(mask, mask ? mask->nodes : nullptr, node ? &node->header : nullptr);
}

int Add_Mask_Edge(Section_Mask* mask, Mask_Edge* edge) {
  return Add_Item(mask, mask ? mask->edges : nullptr, edge ? &edge->header : nullptr);
}

int Add_Mask_Line(Section_Mask* mask, Stress_Strain_Line* line) {
  return Add_Item(mask, mask ? mask->lines : nullptr, line ? &line->header : nullptr);
}

int Add_Mask_Group(Section_Mask* mask, Mask_Group* group) {
  return Add_Item(mask, mask ? mask->groups : nullptr, group ? &group->header : nullptr);
}

int32_t Get_Mask_Group_Count(const Section_Mask* mask) {
  return mask && mask->groups ? Get_Pointer_Array_Count(mask->groups) : 0;
}

Mask_Group* Get_Mask_Group(const Section_Mask* mask, int32_t index) {
  if (!mask || !mask->groups) return nullptr;
  return static_cast<Mask_Group*>(Get_Pointer_Array_Item(mask->groups, index));
}

// ---------------------------------------------------------------------------
// Options and transforms

int Set_Mask_Options(Section_Mask* mask, const Mask_Options* options) {
  if (!mask) return 0;
  // A null pointer asks for the defaults, flags 0 and value 0.0.
  const Mask_Options wanted = options ? *options : Mask_Options{0, 0.0};
  // The compiled lines are dropped only when an option really differs, so setting the same options
  // again costs no new compilation. The value is compared byte by byte: 0.0 and -0.0 count as
  // different, and a NaN equals itself instead of forcing a compilation each time.
  if (wanted.flags != mask->options.flags ||
      std::memcmp(&wanted.value, &mask->options.value, sizeof wanted.value) != 0) {
    mask->flags &= ~MASK_LINES_COMPILED;
  }
  mask->options = wanted;
  return 1;
}

int Get_Mask_Options(const Section_Mask* mask, Mask_Options* out) {
  if (!mask || !out) return 0;
  *out = mask->options;
  return 1;
}

// Only notes the wish; the local coordinates change in Apply_Mask_Transform, which
// Prepare_Section_Mask calls when the request differs from what was applied.
int Set_Mask_Transform(Section_Mask* mask, double y0, double z0, double alpha, int mode) {
  if (!mask) return 0;
  if (mode & TRANSFORM_INVERSE) {
    // The inverse turns back by -alpha about an origin given in the turned axes. For y0 = 1, z0 =
    // 0 and 90 degrees this is the shift (0, 1) with -90 degrees: the forward transform takes (3,
    // 0) to (0, -2), and the inverse takes that back to (3, 0). Without a shift, changing the sign
    // of the angle is enough.
    if (y0 != 0.0 || z0 != 0.0) {
      const double c = std::cos(alpha);
      const double s = std::sin(alpha);
      // Both old values are needed after y0 has been overwritten.
      const double a = y0;
      const double b = z0;
      y0 = -(a * c + b * s);
      z0 = a * s - b * c;
    }
    alpha = -alpha;
  }
  mask->requested = Mask_Transform{y0, z0, alpha};
  return 1;
}

int Set_Mask_Transform_Record(Section_Mask* mask, const Mask_Transform* transform, int mode) {
  if (!mask || !transform) return 0;
  return Set_Mask_Transform(mask, transform->y0, transform->z0, transform->alpha, mode);
}

int Apply_Mask_Transform(Section_Mask* mask) {
  if (!mask) return 0;
  const Mask_Transform& t = mask->requested;
  const double c = std::cos(t.alpha);
  const double s = std::sin(t.alpha);
  for (int32_t i = 0; i < mask->nodes->count; ++i) {
    auto* node = static_cast<Mask_Node*>(Get_Pointer_Array_Item(mask->nodes, i));
    if (!node) continue;
    // Starts from the mask coordinates, not from the last local ones, so repeated transforms
    // neither add up nor gather rounding errors. The shift is taken off before the turn.
    Rotate(c, s, node->y - t.y0, node->z - t.z0, node->y_local, node->z_local);
  }
  mask->applied = t;
  ++mask->transform_count;
  mask->flags |= MASK_TRANSFORMED;
  return 1;
}

// Rewrites a strain plane for shifted and turned axes so that a point keeps its strain. Without a
// plane the output is cleared and the result is 0.
int Transform_Prestrain_Plane(const Prestrain_Plane* plane, double y0, double z0, double alpha, Prestrain_Plane* out) {
  if (!out) return 0;
  if (!plane) {
    *out = Prestrain_Plane{};
    return 0;
  }
  const double c = std::cos(alpha);
  const double s = std::sin(alpha);
  Prestrain_Plane local{};
  // The constant term becomes the strain at the new origin: eps0 = 1, ky = 2 and y0 = 3 give 7.
  // The slopes then turn like coordinates in Rotate.
  local.eps0 = plane->eps0 + plane->ky * y0 + plane->kz * z0;
  local.ky = c * plane->ky + s * plane->kz;
  local.kz = c * plane->kz - s * plane->ky;
  local.flags = plane->flags;
  *out = local;
  return 1;
}

// ---------------------------------------------------------------------------
// Strain limits and preparation

int Calc_Mask_Strain_Limits(Section_Mask* mask) {
  if (!mask) return 0;
  // Each range starts upside down, lower above upper, so that the first line sets it. A range
  // still upside down after the loop tells that no line of that sort was found.
  double concrete_limit = MASK_NO_LIMIT, concrete_peak = -MASK_NO_LIMIT;
  double steel_lower = MASK_NO_LIMIT, steel_upper = -MASK_NO_LIMIT;
  int32_t lines = 0;
  for (int32_t i = 0; i < mask->lines->count; ++i) {
    auto* line = static_cast<const Stress_Strain_Line*>(Get_Pointer_Array_Item(mask->lines, i));
    if (!line) continue;
    ++lines;
    // The sign of eps_u does not matter: -3.5 and 3.5 both give 3.5.
    const double limit = std::fabs(line->parameters.eps_u);
    if (Is_Concrete_Like_Line(line)) {
      // The widest limit wins: lines with 3.5 and 2.0 give -3.5. The peak is the largest eps_d
      // among these lines.
      concrete_limit = std::fmin(concrete_limit, -limit);
      concrete_peak = std::fmax(concrete_peak, line->parameters.eps_d);
    } else {
      steel_lower = std::fmin(steel_lower, -limit);
      steel_upper = std::fmax(steel_upper, limit);
    }
  }
  if (lines == 0) {
    concrete_limit = concrete_peak = steel_lower = steel_upper = 0.0;
  } else if (concrete_limit > concrete_peak) {
    // Reached without a usable steel range when, for example, the sole line is concrete-like with
    // a limit of -3.5 and an eps_d of -4; the limits are then 0.
    if (steel_lower > steel_upper) {
      concrete_limit = concrete_peak = steel_lower = steel_upper = 0.0;
    } else {
      // With steel alone the concrete range takes over the steel bounds, so that both ranges are
      // usable.
      concrete_limit = steel_lower;
      concrete_peak = steel_upper;
    }
  } else if (steel_lower > steel_upper) {
    // The opposite case: concrete alone lends its range to the steel.
    steel_lower = concrete_limit;
    steel_upper = concrete_peak;
  }
  mask->limits = Mask_Strain_Limits{concrete_limit, concrete_peak, steel_lower, steel_upper};
  mask->flags |= MASK_LIMITS_DONE;
  return 1;
}

int Update_Group_Outer_Nodes(Mask_Group* group) {
  if (!group || group->kind == GROUP_CIRCLE || !group->members) return 0;
  // The member count serves as the mark of an up-to-date list: the Add functions append to the
  // members, so a new member shows as a different count.
  if (group->outer && group->outer->member_count == group->members->count) return 1;
  // The old list goes first. If memory runs out below, the group has no list rather than an
  // outdated one, and the next preparation tries again.
  Free_Outer_Nodes(group->outer);
  group->outer = nullptr;
  const std::vector<const Mask_Node*> nodes = Member_Nodes(group);
  double size = 0.0;
  // The largest absolute coordinate, which sets the margin of Outer_Nodes: nodes (-3, 4) and (10,
  // 2) give 10.
  for (const Mask_Node* node : nodes) size = std::max({size, std::fabs(node->y), std::fabs(node->z)});
  const std::vector<const Mask_Node*> outer = Outer_Nodes(nodes, size);
  auto* list = new (std::nothrow) Group_Outer_Nodes{group->members->count, 0, size, nullptr};
  if (!list) return 0;
  list->nodes = new (std::nothrow) const Mask_Node*[outer.empty() ? 1 : outer.size()];
  if (!list->nodes) {
    delete list;
    return 0;
  }
  std::copy(outer.begin(), outer.end(), list->nodes);
  list->count = static_cast<int32_t>(outer.size());
  // Attached only when complete, so readers of the group do not meet a half-built list.
  group->outer = list;
  return 1;
}

int Update_Group_Edge_Frames(Mask_Group* group) {
  if (!group || group->kind != GROUP_AREA || !group->members) return 0;
  const int32_t members = group->members->count;
  // Only the room counts here: frames with space for more edges than the area has are kept.
  if (group->frames && group->frames->capacity >= members) return 1;
  Free_Edge_Frames(group->frames);
  group->frames = nullptr;
  // This reserves the frames for the member edges but computes none of them.
  auto* frames = new (std::nothrow) Group_Edge_Frames{members, 0, -1, 1, 0, 0, nullptr};
  if (!frames) return 0;
  frames->edges = new (std::nothrow) Edge_Frame[members < 1 ? 1 : members];
  if (!frames->edges) {
    delete frames;
    return 0;
  }
  group->frames = frames;
  return 1;
}

int Prepare_Section_Mask(Section_Mask* mask, uint32_t invalidate) {
  if (!mask) return 0;
  // The caller names what it has changed. Adding a line or setting a group's pre-strain clears no
  // flag by itself, so the values derived from them stay as they are until their bit is cleared.
  // Bits outside MASK_PREPARE_BITS are ignored.
  mask->flags &= ~(invalidate & MASK_PREPARE_BITS);
  int result = 1;
  const Mask_Transform& r = mask->requested;
  const Mask_Transform& a = mask->applied;
  // The comparison is exact, so the smallest change of the request moves the nodes again, while an
  // unchanged request costs nothing.
  if (!(mask->flags & MASK_TRANSFORMED) || r.y0 != a.y0 || r.z0 != a.z0 || r.alpha != a.alpha) {
    if (!Apply_Mask_Transform(mask)) result = 0;
  }
  if (!(mask->flags & MASK_LIMITS_DONE)) Calc_Mask_Strain_Limits(mask);
  if (!(mask->flags & MASK_LINES_COMPILED)) {
    // A failure is remembered in the result, but the remaining steps still run.
    if (!Compile_Mask_Lines(mask)) result = 0;
  }
  if (!(mask->flags & MASK_PRESTRAIN_SCANNED)) {
    mask->flags &= ~MASK_HAS_PRESTRAIN;
    const uint32_t saved = global_flags;
    // The scan should find pre-strains whether or not they are switched on at the moment, so the
    // bit is set for its duration. Switching the global word later then needs no new scan, because
    // Mask_Uses_Fourth_Component checks both.
    global_flags |= PRESTRAIN_ACTIVE;
    for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
      const Mask_Group* group = Get_Mask_Group(mask, i);
      if (group && Is_Prestrain_Active(&group->prestrain)) {
        mask->flags |= MASK_HAS_PRESTRAIN;
        break;
      }
    }
    global_flags = saved;
    mask->flags |= MASK_PRESTRAIN_SCANNED;
  }
  // Checked on each call without a flag, since groups can gain members between two calls; the
  // tests are cheap when nothing has changed.
  for (int32_t i = 0; i < Get_Mask_Group_Count(mask); ++i) {
    Mask_Group* group = Get_Mask_Group(mask, i);
    if (group && group->members && (!group->outer || group->outer->member_count != group->members->count))
      Update_Group_Outer_Nodes(group);
    if (group && group->kind == GROUP_AREA && group->members &&
        (!group->frames || group->frames->capacity < group->members->count))
      Update_Group_Edge_Frames(group);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Group pre-strains and the global option word

int Set_Group_Prestrain(Mask_Group* group, const Prestrain_Plane* plane) {
  if (!group) return 0;
  // Whether the plane is stored depends on the global word at this moment: with pre-strains
  // switched off, or with a plane that lacks its own bit or is zero throughout, the group gets an
  // empty plane.
  group->prestrain = Is_Prestrain_Active(plane) ? *plane : Prestrain_Plane{};
  return 1;
}

int Is_Prestrain_Active(const Prestrain_Plane* plane) {
  // Both switches must be on, the global one and that of the plane. A plane with its bit set but
  // with three zero values still counts as inactive.
  if (!plane || !(global_flags & PRESTRAIN_ACTIVE) || !(plane->flags & PRESTRAIN_ACTIVE)) return 0;
  return plane->eps0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0 ? 1 : 0;
}

uint32_t Get_Mask_Global_Flags() { return global_flags; }

// Replaces the whole word; to change one bit, start from Get_Mask_Global_Flags.
void Set_Mask_Global_Flags(uint32_t flags) { global_flags = flags; }

int Mask_Uses_Fourth_Component(const Section_Mask* mask) {
  // Relies on the scan of Prepare_Section_Mask, so the answer is meaningful only for a prepared
  // mask.
  return mask && (global_flags & PRESTRAIN_ACTIVE) && (mask->flags & MASK_HAS_PRESTRAIN) ? 1 : 0;
}

int Group_Prestrain_Takes_Part(const Section_Mask* mask, const Mask_Group* group) {
  // Looks at the plane of this one group directly and needs no scan, but the mask's own option
  // must ask for the fourth component as well.
  return mask && group && (mask->options.flags & MASK_OPTION_FOURTH_COMPONENT) &&
                 Is_Prestrain_Active(&group->prestrain)
             ? 1
             : 0;
}
