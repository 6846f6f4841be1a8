// Section masks: the plane model of a cross-section for the nonlinear
// section calculation.  A mask holds nodes, straight edges between nodes,
// stress-strain lines (the material laws, stress_strain_line.h) and groups
// that give material to geometry: areas bounded by edges, circles, line
// groups (edges with a thickness) and point groups (nodes with an area).
//
// Units of a mask: lengths in the unit of the node coordinates (m for the
// masks the program builds), strains in mm/m (per mille), stresses in kN/m²,
// compression negative.
//
// Every object begins with a Counted_Item header.  The mask owns its four
// arrays and everything in them: Destroy_Section_Mask frees all of it,
// whatever the reference counts say (they are for information only).  An
// object whose add failed stays with its creator, who frees it with the
// matching Free_* function.
//
// Module state: the global option word (Get/Set_Mask_Global_Flags) is one
// word for the whole program; everything runs on the main thread and a mask
// serves one calculation at a time.
#pragma once

#include <cstdint>

#include "section_analysis/pointer_array.h"

// ---------------------------------------------------------------------------
// Headers and item types

// Constant description of an object kind.
struct Item_Type {
  const char* name;     // long name, e.g. "Querschnittsknoten"
  const char* keyword;  // one letter
  int32_t code;         // type code
};

extern const Item_Type MASK_ITEM_TYPE;    // "Querschnitt", "Q", 4
extern const Item_Type GROUP_ITEM_TYPE;   // "Querschnittsgruppe", "G", 3
extern const Item_Type EDGE_ITEM_TYPE;    // "Querschnittskante", "E", 2
extern const Item_Type NODE_ITEM_TYPE;    // "Querschnittsknoten", "N", 1
extern const Item_Type LINE_ITEM_TYPE;    // "Spannungsdehnungslinie", "M", 0

struct Counted_Item {
  const Item_Type* type;  // what the object is
  int32_t id;             // number given by the creator
  int32_t number;         // element number; 0 until a mask assigns one when the object is added
  int32_t references;     // objects that refer to this one (information only)
};

// Fills the header (element number 0) and returns it.
Counted_Item* Init_Counted_Item(Counted_Item* item, const Item_Type* type, int32_t id, int32_t references);
// Sets the element number; nothing for null.
void Set_Item_Number(Counted_Item* item, int32_t number);
// The element number; 0 for null.
int32_t Get_Item_Number(const Counted_Item* item);
// One reference more / less; nothing for null.
void Add_Item_Reference(Counted_Item* item);
void Release_Item_Reference(Counted_Item* item);
// The reference count; 0 for null.
int32_t Get_Item_References(const Counted_Item* item);

// ---------------------------------------------------------------------------
// Planes and transforms

// A plane strain state: eps = eps0 + kappa·(y'·cos theta + z'·sin theta)
// - lambda·eps_p in the mask's local coordinates, eps_p being a group's
// pre-strain where it takes part (mask_integration.h).
struct Strain_Plane {
  double theta;   // direction of the strain gradient, rad
  double eps0;    // strain at the local origin, mm/m
  double kappa;   // magnitude of the strain gradient, mm/m per length unit
  double lambda;  // factor on the group pre-strains
};

// Bit of Prestrain_Plane::flags and of the global option word.
inline constexpr uint32_t PRESTRAIN_ACTIVE = 0x10000;

// A group's pre-strain eps0 + ky·y + kz·z in mask coordinates (mm/m).
struct Prestrain_Plane {
  double eps0;
  double ky;       // mm/m per length unit
  double kz;
  uint32_t flags;  // PRESTRAIN_ACTIVE: the plane is meant to act
};

// Origin and angle of a mask's local system: y' = c·(y - y0) + s·(z - z0),
// z' = c·(z - z0) - s·(y - y0) with c, s of alpha.
struct Mask_Transform {
  double y0, z0;  // origin in mask coordinates
  double alpha;   // rotation, rad
};

inline constexpr uint32_t MASK_OPTION_FOURTH_COMPONENT = 0x2000;  // group pre-strains take part in the derivatives

struct Mask_Options {
  uint32_t flags;  // MASK_OPTION_* bits
  double value;    // without effect
};

// ---------------------------------------------------------------------------
// Objects

struct Mask_Node {
  Counted_Item header;
  double y, z;            // mask coordinates
  double y_local, z_local;  // y', z' in the local system (equal to y, z at creation)
};

struct Mask_Edge {
  Counted_Item header;
  int32_t kind;           // 1 when the arc rise is not 0, else 0
  Mask_Node* start;       // one reference counted on each node
  Mask_Node* end;
  double rise;            // arc rise; the calculation takes every edge as its chord
};

struct Stress_Strain_Line;  // stress_strain_line.h

inline constexpr int32_t GROUP_POINTS = 0;
inline constexpr int32_t GROUP_AREA = 1;
inline constexpr int32_t GROUP_CIRCLE = 2;
inline constexpr int32_t GROUP_LINES = 3;

// Member of a point group: a node with the area it stands for.
struct Mask_Point_Member {
  Mask_Node* node;  // one reference counted
  double area;
};

// Member of a line group: an edge with its thickness.
struct Mask_Line_Member {
  Mask_Edge* edge;  // one reference counted
  double thickness;
};

struct Mask_Group {
  Counted_Item header;
  int32_t kind;                // GROUP_POINTS, GROUP_AREA, GROUP_CIRCLE, GROUP_LINES
  Stress_Strain_Line* line;    // the material; one reference counted
  Pointer_Array* members;      // points: Mask_Point_Member*, area: Mask_Edge*, lines: Mask_Line_Member*; null for a circle
  Mask_Node* centre;           // circle only; one reference counted
  double radius;               // circle only; negative: a hole
  double stress_factor;        // multiplies every stress of the group; 1.0 at creation
  Prestrain_Plane prestrain;   // cleared at creation
  struct Group_Outer_Nodes* outer;  // owned; the nodes that can be extreme (Update_Group_Outer_Nodes); null until then
  struct Group_Edge_Frames* frames;  // owned; area groups: the edges in the frame of a strain (Update_Group_Edge_Frames)
};

// The nodes of a group's members that can give its extent along some
// direction: those on or within a small margin of the convex hull of all
// its member nodes (every node when the hull is degenerate).  A node deeper
// inside can never be the extreme one, not even after rounding, so the
// extent over these nodes is the extent over all of them, to the last bit.
// Built by Prepare_Section_Mask for point, area and line groups whose
// member count has changed since.
// The margin holds while the local coordinates stay within 1e5 times
// size of the origin (Outer_Nodes_Apply); farther out their rounding could
// exceed it, and the extents then visit every member.
struct Group_Outer_Nodes {
  int32_t member_count;     // members of the group when the list was made
  int32_t count;            // nodes in the list
  double size;              // largest |y|, |z| of the group's nodes (mask coordinates)
  const Mask_Node** nodes;  // count nodes, owned
};

// The group's outer nodes stand for all its member nodes in its extents
// now: the list is up to date and the local system lies near the nodes.
inline bool Outer_Nodes_Apply(const Mask_Group* group) {
  const Group_Outer_Nodes* outer = group->outer;
  if (!outer || !group->members || outer->member_count != group->members->count || outer->count < 1) return false;
  const Mask_Node* first = outer->nodes[0];
  return first->y_local * 0.0 == 0.0 && first->z_local * 0.0 == 0.0 &&
         (first->y_local < 0.0 ? -first->y_local : first->y_local) +
                 (first->z_local < 0.0 ? -first->z_local : first->z_local) <=
             1e5 * outer->size;
}

// Makes the group's list of outer nodes anew when it is missing or was
// made for another member count.  1 with the list; 0 for a null group, a
// circle, or when memory is short (the group then has no list and its
// extents visit every member).
int Update_Group_Outer_Nodes(Mask_Group* group);

// One edge of an area group in the frame of a strain angle: its ends in the
// order of y'' (the path from (y_a, z_a) by (dy, dz) to y_b, sign +1 when
// the edge runs towards +y'') and its three Gauss points (y'', z'') with
// their weights times sign and length.  What the integration of an edge in
// one law segment reads, whatever the strain along that direction.
struct Edge_Frame {
  double y_a, z_a, y_b, dy, dz, sign;
  double y[3], z[3], w[3];
};

// The edges of an area group in the frame of the strain angle met last:
// the integration (mask_integration.cpp) fills them for an angle, the
// mask's transform count and the member count, and reads them again while
// all three stay the same.  Only the edges not across the direction are
// kept, in member order.
struct Group_Edge_Frames {
  int32_t capacity;          // entries allocated
  int32_t count;             // entries filled
  int32_t member_count;      // members when filled; -1: not filled
  int32_t ok;                // 0 when a member edge or one of its nodes was missing
  uint64_t angle_bits;       // the bits of the frame angle filled for
  uint64_t transform_count;  // the mask's transform count then
  Edge_Frame* edges;         // capacity entries, owned
};

// Gives an area group room for the frames of its members (a list made
// anew, not filled, when missing or too small).  1 with the list; 0 for a
// null group, another kind, or when memory is short (the group then has no
// list and the integration computes the frames edge by edge).
int Update_Group_Edge_Frames(Mask_Group* group);

// State bits of Section_Mask::flags.
inline constexpr uint32_t MASK_TRANSFORMED = 0x1;        // node coordinates converted with the applied transform
inline constexpr uint32_t MASK_LIMITS_DONE = 0x2;        // strain limits computed
inline constexpr uint32_t MASK_LINES_COMPILED = 0x4;     // stress-strain lines compiled
inline constexpr uint32_t MASK_PRESTRAIN_SCANNED = 0x10000;  // group pre-strain scan done
inline constexpr uint32_t MASK_HAS_PRESTRAIN = 0x20000;  // at least one group has an active pre-strain plane
inline constexpr uint32_t MASK_PREPARE_BITS = 0x10007;   // the bits Prepare_Section_Mask may invalidate

// Strain limits of a mask (mm/m), from its lines (Calc_Mask_Strain_Limits).
struct Mask_Strain_Limits {
  double concrete_limit;  // concrete-like compression limit eps_cu (negative)
  double concrete_peak;   // concrete-like peak strain eps_c2
  double steel_lower;     // steel-like lower limit
  double steel_upper;     // steel-like upper limit eps_su
};

struct Section_Mask {
  Counted_Item header;
  int32_t largest_number;      // largest element number handed out or met
  Pointer_Array* nodes;        // Mask_Node*
  Pointer_Array* edges;        // Mask_Edge*
  Pointer_Array* lines;        // Stress_Strain_Line*
  Pointer_Array* groups;       // Mask_Group*
  Mask_Transform requested;    // local system wanted for the next calculation
  Mask_Transform applied;      // the one the node coordinates were last converted with
  Mask_Strain_Limits limits;
  Mask_Options options;        // changing them forces the laws to be compiled again
  uint32_t flags;              // MASK_* state bits
  int32_t extra_size;          // bytes of the caller's block after the record
  void* limit_hull;            // limit-hull record (one block), null when none
  uint64_t transform_count;    // node conversions by Apply_Mask_Transform so far
};

// ---------------------------------------------------------------------------
// Creating and destroying

// A new zero-filled mask followed by extra_size zero bytes for the caller
// (0 or less: none), with its four empty arrays.  Null when memory is short,
// after freeing what was allocated.
Section_Mask* Create_Section_Mask(int32_t id, int32_t extra_size);

// Frees the mask and everything in it; nothing for null.
void Destroy_Section_Mask(Section_Mask* mask);
// The body of Destroy_Section_Mask (mask not null): every group (the
// references on its members released, the member entries and array freed,
// the reference on its line released), every line with its name, every edge
// (the references on its nodes released), every node, the four arrays, the
// limit hull, the record.
void Free_Section_Mask(Section_Mask* mask);

// A new node with y' = y, z' = z; null when memory is short.
Mask_Node* Create_Mask_Node(int32_t id, double y, double z);
// A new edge (kind 1 when rise is not 0) counting one reference on each
// node; null for a null node or when memory is short.
Mask_Edge* Create_Mask_Edge(int32_t id, Mask_Node* start, Mask_Node* end, double rise);
// A new area group of the line (one reference counted on it), stress factor
// 1.0, no pre-strain, no edges; null for a null line or when memory is short.
Mask_Group* Create_Area_Group(int32_t id, Stress_Strain_Line* line);
// Appends an edge to an area group and counts one reference on the edge.
// 1 on success; 0 for another kind, a null argument or failed growth.
int Add_Area_Edge(Mask_Group* group, Mask_Edge* edge);
// A new point group of the line, no points yet; null as Create_Area_Group.
Mask_Group* Create_Point_Group(int32_t id, Stress_Strain_Line* line);
// Appends a node standing for the area to a point group (one reference on
// the node); 1 on success, 0 for another kind, a null argument or no memory.
int Add_Group_Point(Mask_Group* group, Mask_Node* node, double area);
// A new circle of the line about the centre node (one reference on each);
// a negative radius makes a hole.  Null for a null line or centre or when
// memory is short.
Mask_Group* Create_Circle_Group(int32_t id, Stress_Strain_Line* line, Mask_Node* centre, double radius);
// A new line group of the line, no members yet; null as Create_Area_Group.
Mask_Group* Create_Line_Group(int32_t id, Stress_Strain_Line* line);
// Appends an edge of the thickness to a line group (one reference on the
// edge); 1 on success, 0 for another kind, a null argument or no memory.
int Add_Group_Line(Mask_Group* group, Mask_Edge* edge, double thickness);

// Free an object that was never added to a mask (its references on other
// objects are released).  Nothing for null.
void Free_Mask_Node(Mask_Node* node);
void Free_Mask_Edge(Mask_Edge* edge);
void Free_Mask_Group(Mask_Group* group);

// Append the object to the mask's nodes, edges, lines or groups and give it
// an element number: one above the mask's largest when its own is 0 or
// less, else its own (the largest then follows it).  1 on success; 0 for a
// null mask or object or failed growth (the object stays with its creator,
// the numbering unchanged).
int Add_Mask_Node(Section_Mask* mask, Mask_Node* node);
int Add_Mask_Edge(Section_Mask* mask, Mask_Edge* edge);
int Add_Mask_Line(Section_Mask* mask, Stress_Strain_Line* line);
int Add_Mask_Group(Section_Mask* mask, Mask_Group* group);

// Number of groups (0 for null) and the group at index (null outside).
int32_t Get_Mask_Group_Count(const Section_Mask* mask);
Mask_Group* Get_Mask_Group(const Section_Mask* mask, int32_t index);

// ---------------------------------------------------------------------------
// Options and transforms

// Stores the options (null: flags 0, value 0.0); when they differ from the
// stored ones the lines are compiled again at the next preparation.  1; 0
// for a null mask.
int Set_Mask_Options(Section_Mask* mask, const Mask_Options* options);
// Copies the options; 0 when either argument is null.
int Get_Mask_Options(const Section_Mask* mask, Mask_Options* out);

inline constexpr int TRANSFORM_INVERSE = 0x1;  // mode bit: store the inverse of the given transform

// Stores the requested transform (y0, z0, alpha); with mode bit 0x1 its
// inverse: y0 = -(a·c + b·s), z0 = a·s - b·c, angle -alpha.  1; 0 for a
// null mask.
int Set_Mask_Transform(Section_Mask* mask, double y0, double z0, double alpha, int mode);
// The same from a record (mode 0 copies it); 0 for a null argument.
int Set_Mask_Transform_Record(Section_Mask* mask, const Mask_Transform* transform, int mode);
// Converts every node with the requested transform, records it as applied,
// counts the conversion and sets MASK_TRANSFORMED.  1; 0 for a null mask.
int Apply_Mask_Transform(Section_Mask* mask);
// The pre-strain plane in the local system of the transform (y0, z0, alpha):
// eps0' = eps0 + ky·y0 + kz·z0, ky' = c·ky + s·kz, kz' = c·kz - s·ky, flags
// copied.  A null plane gives a cleared out and 0; 1 otherwise (0 for a
// null out).
int Transform_Prestrain_Plane(const Prestrain_Plane* plane, double y0, double z0, double alpha, Prestrain_Plane* out);

// ---------------------------------------------------------------------------
// Strain limits and preparation

// A strain magnitude that stands for "no limit" (the largest single
// precision number).
inline constexpr double MASK_NO_LIMIT = 3.4028234663852886e38;

// std::fmin and std::fmax inline: the smaller (larger) of two numbers, of
// two equal ones (+0 and -0 among them) the second, of a number and a NaN
// the number, as the C library's functions here (SSE2 minsd and maxsd)
// return them for (a, b).  The extents of the integration take them for
// every node, where the library call costs more than the comparison; which
// of two equal zeros comes back changes no extent's value.
inline double Mask_Min(double a, double b) { return b != b ? a : (a < b ? a : b); }
inline double Mask_Max(double a, double b) { return b != b ? a : (a > b ? a : b); }

// The four strain limits from the lines; sets MASK_LIMITS_DONE.  A line is
// concrete-like for type code 1, or a code other than 1 and 2 with epsu < 0;
// every other line is steel-like.  Concrete-like: eps_cu = min(-|epsu|),
// eps_c2 = max(epsD); steel-like: lower = min(-|epsu|), upper = max(|epsu|).
// Without concrete-like lines their pair takes the steel-like one (and the
// reverse); without any line all four are 0.  1; 0 for a null mask.
int Calc_Mask_Strain_Limits(Section_Mask* mask);

// Clears invalidate & 0x10007 from the flags, then brings the mask up to
// date: converts the nodes when the requested transform differs from the
// applied one or they were never converted; computes the strain limits and
// compiles the lines when their flags are clear; scans the groups for an
// active pre-strain plane (with the global bit 0x10000 on during the scan)
// when that flag is clear; makes the outer nodes and the room for the edge
// frames of groups whose member count has changed.  Changes to nodes, lines or groups after a
// preparation are noticed only through these bits.  1 when the transform
// and the compilation succeeded; 0 for a null mask.
int Prepare_Section_Mask(Section_Mask* mask, uint32_t invalidate);

// ---------------------------------------------------------------------------
// Group pre-strains and the global option word

// Stores the plane in the group when it is active (Is_Prestrain_Active),
// else clears the group's plane.  1; 0 for a null group.
int Set_Group_Prestrain(Mask_Group* group, const Prestrain_Plane* plane);
// 1 when the global bit 0x10000 is on, the plane has PRESTRAIN_ACTIVE and at
// least one of its terms is not 0.
int Is_Prestrain_Active(const Prestrain_Plane* plane);
// The global option word (0 at start); bit 0x10000 switches the group
// pre-strains on.  Process-wide.
uint32_t Get_Mask_Global_Flags();
void Set_Mask_Global_Flags(uint32_t flags);
// 1 when the global bit 0x10000 is on and the mask has MASK_HAS_PRESTRAIN.
int Mask_Uses_Fourth_Component(const Section_Mask* mask);
// 1 when the group's pre-strain takes part in a calculation of the mask:
// option 0x2000 of the mask and Is_Prestrain_Active of the group's plane.
int Group_Prestrain_Takes_Part(const Section_Mask* mask, const Mask_Group* group);
