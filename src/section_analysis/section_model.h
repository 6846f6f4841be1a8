// The thin-walled section model: the one set of nodes and lines that the
// section analysis works on, its options, the block of section values the
// analysis fills, and the key by which the cross-section code recognises a
// section it has analysed already.
//
// Exactly one model exists (Current_Section_Model).  A caller builds it in
// this order: Init_Section_Model; all Add_Model_Node; all Add_Model_Line /
// Add_Uniform_Model_Line; optionally the options and given values;
// optionally Transform_Section_Model; then the analysis, and then reads the
// results.  Lengths are in cm, areas cm², second moments cm⁴, warping
// constants cm⁶, angles radians; callers convert from mm (factor 0.1).
//
// Single-threaded module state, not re-entrant.  Nothing here writes to
// standard output.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "section_analysis/line_geometry.h"
#include "section_analysis/part_results.h"
#include "section_analysis/section_values.h"

struct Section_Mask;  // a mask of the nonlinear section calculation

// ---------------------------------------------------------------------------
// Statuses of the model (analysis status)

inline constexpr int32_t SECTION_STATUS_VALID = 0;
inline constexpr int32_t SECTION_STATUS_NO_NODES_OR_LINES = 1;  // set by the analysis
inline constexpr int32_t SECTION_STATUS_ZERO_LENGTH = 2;        // set by the analysis
inline constexpr int32_t SECTION_STATUS_NO_THICKNESS = 3;       // set by the analysis
inline constexpr int32_t SECTION_STATUS_NOT_CONNECTED = 4;      // set by the thin-line analysis
inline constexpr int32_t SECTION_STATUS_PRINCIPAL_ZERO = 5;     // a principal second moment below 1e-4
inline constexpr int32_t SECTION_STATUS_MISSING_NODE = 6;       // a line whose end node ids were not both found
// The model's topology exceeds a fixed table of the topology (lines at one
// node, arrivals or children of a node in the spanning tree, closed cells).
inline constexpr int32_t SECTION_STATUS_TOPOLOGY_LIMIT = 7;

// ---------------------------------------------------------------------------
// Options (bits of Section_Model::options)

inline constexpr uint32_t SECTION_OPTION_EXACT_STRIPS = 1;       // plates' own inertia across their thickness
inline constexpr uint32_t SECTION_OPTION_GIVEN_BASIC = 2;        // A, y_s, z_s, theta, I_u, I_v, four moduli given
inline constexpr uint32_t SECTION_OPTION_GIVEN_TORSION = 4;      // I_T given (kept when positive)
inline constexpr uint32_t SECTION_OPTION_GIVEN_WARPING = 8;      // I_omega given (kept when positive)
inline constexpr uint32_t SECTION_OPTION_GIVEN_PLASTIC = 16;     // W_pl,y and W_pl,z given (kept when both non-zero)
inline constexpr uint32_t SECTION_OPTION_GIVEN_SHEAR_CENTRE = 32;  // shear centre and warping values given
inline constexpr uint32_t SECTION_OPTION_PARTS_ANALYSIS = 4096;  // analysis by parts on line outlines

// ---------------------------------------------------------------------------
// Section values

// Slots of Section_Results::value; u and v are the principal axes, theta is
// measured from y.
enum Section_Result_Slot : int {
  RESULT_A = 0,                // area, cm²
  RESULT_Y_S = 1,              // centroid y, cm
  RESULT_Z_S = 2,              // centroid z, cm
  RESULT_S_Y = 3,              // ∫y dA = A·y_s, cm³
  RESULT_S_Z = 4,              // ∫z dA = A·z_s, cm³
  RESULT_I_Y0 = 5,             // ∫z² dA about the model origin, cm⁴
  RESULT_I_Z0 = 6,             // ∫y² dA about the model origin, cm⁴
  RESULT_I_YZ0 = 7,            // ∫yz dA about the model origin, cm⁴
  RESULT_I_T = 8,              // torsion constant, cm⁴
  RESULT_I_Y = 9,              // about the centroid, cm⁴
  RESULT_I_Z = 10,             // about the centroid, cm⁴
  RESULT_I_YZ = 11,            // about the centroid, cm⁴
  RESULT_I_P = 12,             // I_u + I_v, cm⁴
  RESULT_THETA = 13,           // principal angle, -pi/4 <= theta <= pi/4, rad
  RESULT_I_U = 14,             // cm⁴
  RESULT_I_V = 15,             // cm⁴
  RESULT_W_U_PLUS = 16,        // I_u/v_max, cm³
  RESULT_W_U_MINUS = 17,       // I_u/v_min, cm³
  RESULT_W_V_PLUS = 18,        // I_v/u_max, cm³
  RESULT_W_V_MINUS = 19,       // I_v/u_min, cm³
  RESULT_R_U = 20,             // Wagner coefficient r_u, cm
  RESULT_R_V = 21,             // Wagner coefficient r_v, cm
  RESULT_Y_M = 22,             // shear centre y, model coordinates, cm
  RESULT_Z_M = 23,             // shear centre z, model coordinates, cm
  RESULT_I_P_SQUARED = 24,     // i_p² = I_p/A, cm²
  RESULT_R_OMEGA = 25,         // cm
  RESULT_S_OMEGA_Z = 26,       // ∫omega_S (z - z_s) dA, cm⁵
  RESULT_S_OMEGA_Y = 27,       // ∫omega_S (y - y_s) dA, cm⁵
  RESULT_I_OMEGA_S = 28,       // warping constant, pole at the centroid, cm⁶
  RESULT_I_OMEGA = 29,         // warping constant, pole at the shear centre, cm⁶
  RESULT_Y_PL = 30,            // equal-area line y = y_pl, cm
  RESULT_Z_PL = 31,            // equal-area line z = z_pl, cm
  RESULT_KAPPA_Y = 32,         // shear deformation factor along y, -
  RESULT_KAPPA_Z = 33,         // shear deformation factor along z, -
  RESULT_W_PL_Y = 34,          // cm³
  RESULT_W_PL_Z = 35,          // cm³
  RESULT_OMEGA_MIN = 36,       // cm²
  RESULT_OMEGA_MAX = 37,       // cm²
  RESULT_TORSION_STRESS_MIN = 38,  // smallest closed-cell q_T/t per unit torque
  RESULT_TORSION_STRESS_MAX = 39,  // largest closed-cell q_T/t per unit torque
  RESULT_SHEAR_FLOW_MIN = 40,      // smallest shear flow per unit shear force, 1/cm
  RESULT_SHEAR_FLOW_MAX = 41,      // largest shear flow per unit shear force, 1/cm
  RESULT_SHEAR_STRESS_MIN = 42,    // smallest q/t per unit shear force, 1/cm²
  RESULT_SHEAR_STRESS_MAX = 43,    // largest q/t per unit shear force, 1/cm²
  RESULT_Y_MIN = 44,           // extents including the plate thickness, cm
  RESULT_Y_MAX = 45,
  RESULT_Z_MIN = 46,
  RESULT_Z_MAX = 47,
  RESULT_T_MAX = 48,           // largest mean line thickness, cm
  SECTION_RESULT_COUNT = 49
};

// All section values of the one model, in cm units; all 0 after a reset.
// The options SECTION_OPTION_GIVEN_* make the analysis keep values a caller
// has put here before the analysis.
struct Section_Results {
  double value[SECTION_RESULT_COUNT] = {};
};

// ---------------------------------------------------------------------------
// Model records

// One node of the model.
struct Model_Node {
  int32_t id = 0;                   // the caller's node number; expected to be unique
  int32_t line_count = 0;           // line ends attached here (Add_Model_Line adds one per end)
  int32_t mark = 0;                 // working integer: visit marker, remaining lines, array index
  double y = 0.0, z = 0.0;          // coordinates, cm
  double u = 0.0, v = 0.0;          // working coordinates (centroidal or principal), cm
  double static_moment[2] = {};     // static-moment accumulators of the thin-line walk
  double carried_warping_moment = 0.0;  // warping walk of the thin-line analysis
  Model_Node* previous = nullptr;   // node list
  Model_Node* next = nullptr;
  int32_t flags = 0;                // working flags of the shear and warping walk (NODE_*)
  double working[4] = {};           // warping ordinate and carried shear flows of the walk (Node_Working)
};

// Flags of Model_Node::flags.
inline constexpr int32_t NODE_TOUCHED = 0x1000;          // a shear walk has reached the node
inline constexpr int32_t NODE_ORDINATE_KNOWN = 0x2000;   // the warping spread has given the node its ordinate

// Indices of Model_Node::working.
enum Node_Working : int {
  NODE_OMEGA = 0,       // warping ordinate of the spread, cm²
  NODE_CARRIED_Q1 = 1,  // carried first unit shear flow
  NODE_CARRIED_Q2 = 2,  // carried second unit shear flow
  NODE_CARRIED_Q3 = 3   // carried warping shear flow
};

// Sides of a line, seen from its start node towards its end node.
inline constexpr int LEFT_SIDE = 0;
inline constexpr int RIGHT_SIDE = 1;

// Indices of the shear tables of the thin-line analysis.
enum Shear_Table : int {
  SHEAR_TABLE_Q1 = 0,
  SHEAR_TABLE_Q2 = 1,
  SHEAR_TABLE_S_OMEGA = 2,
  SHEAR_TABLE_Q_Z = 3,
  SHEAR_TABLE_Q_Y = 4,
  SHEAR_TABLE_S_OMEGA_PER_I_OMEGA = 5,
  SHEAR_TABLE_COUNT = 6
};
inline constexpr int SHEAR_TABLE_POINTS = 11;

// Indices of Model_Line::end_data (the parameters 4 to 9 of Add_Model_Line).
enum Line_End_Data : int {
  END_CUT_START = 0,             // end-cut angle at the start node, rad
  END_CUT_END = 1,               // end-cut angle at the end node, rad
  FILLET_START_LEFT = 2,         // root fillet radius of the corner at the start node, left face, cm
  FILLET_START_RIGHT = 3,        // start node, right face
  FILLET_END_LEFT = 4,           // end node, left face
  FILLET_END_RIGHT = 5,          // end node, right face
  LINE_END_DATA_COUNT = 6
};

inline constexpr int OUTLINE_SEGMENT_COUNT = 10;

// The plate of the c/t check that a line belongs to, written by
// Group_Plate_Lines (plate_groups.h).  A plate is a run of collinear lines
// joined at nodes of exactly two lines; its first line in list order holds
// the values, every other line of the plate a copy with the support kind
// negated.
struct Line_Plate_Data {
  int32_t group = 0;              // plate number, from 1 in order of discovery; 0 before the grouping
  int32_t start_orientation = 0;  // 0: the plate's start node is the start node of its first line; 1: its end node
  int32_t end_orientation = 0;    // 0: the plate's end node is the start node of its last line; 1: its end node
  int32_t first_index = 0;        // list position (from 0) of the plate's first line
  int32_t last_index = 0;         // list position (from 0) of the plate's last line
  int32_t support_kind = 0;       // PLATE_* bits: start and end supported; PLATE_NO_AREA for a line without area
  double t = 0.0;                 // plate thickness for c/t, cm (at least 1e-6)
  double c = 0.0;                 // flat width c of the c/t check, cm
  double reduction[2] = {};       // share of the plate length taken by the corner at the start and at the end
};

// Support kinds of a plate (Line_Plate_Data::support_kind).
inline constexpr int32_t PLATE_START_SUPPORTED = 1;
inline constexpr int32_t PLATE_END_SUPPORTED = 2;
inline constexpr int32_t PLATE_NO_AREA = -2;  // a line that carries no area

// Support codes of the plate table (Plate_Table::support_code).
inline constexpr int32_t PLATE_CODE_START_FREE = 0;      // start free, end supported (support kind 2)
inline constexpr int32_t PLATE_CODE_END_FREE = 1;        // start supported, end free (kind 1)
inline constexpr int32_t PLATE_CODE_BOTH_SUPPORTED = 2;  // kind 3
inline constexpr int32_t PLATE_CODE_NONE = -2;           // any other kind, or no plate
inline constexpr int32_t PLATE_EDGE_NOT_EXPORTED = -1;  // a plate edge on a line beyond the exported lines

// Kinds of a line.
inline constexpr int32_t LINE_KIND_PLATE = 0;
// A line that carries no area: left out of the area sums and the extents of
// the parts analysis, but part of the topology, torsion and shear flow.
inline constexpr int32_t LINE_KIND_NO_AREA = 1;

// One line of the model.
struct Model_Line {
  int32_t id = 0;                    // the caller's line number
  Model_Node* start_node = nullptr;  // none when the node id was not found
  Model_Node* end_node = nullptr;
  int32_t kind = LINE_KIND_PLATE;    // LINE_KIND_*; other values behave as 0
  double t_a = 0.0, t_b = 0.0;       // thickness at the start and the end node, cm
  double end_data[LINE_END_DATA_COUNT] = {};  // end cuts and fillet radii (Line_End_Data)
  int32_t mark = 0;                  // working integer (visit marker, remaining lines)
  Line_Plate_Data plate;             // the plate of the c/t check that the line belongs to (plate_groups.h)
  double t = 0.0;                    // mean thickness (t_a + t_b)/2, cm
  double length = 0.0;               // straight distance between the nodes (set by the analysis), cm
  double area = 0.0;                 // t * length (set by the analysis), cm²
  double omega_a = 0.0, omega_b = 0.0;  // warping ordinates at the start and end node, cm²
  double q_t = 0.0;                  // torsion shear flow per unit torque
  double shear_table[SHEAR_TABLE_COUNT][SHEAR_TABLE_POINTS] = {};  // thin-line analysis
  Model_Line* previous = nullptr;    // line list
  Model_Line* next = nullptr;

  // Winged-edge topology (section_topology.h).
  uint32_t side_flags[2] = {};           // flags of the LEFT_SIDE and the RIGHT_SIDE
  Model_Line* start_previous = nullptr;  // previous line in angular order at the start node
  Model_Line* start_next = nullptr;      // next line in angular order at the start node
  Model_Line* end_previous = nullptr;    // the same at the end node
  Model_Line* end_next = nullptr;
  Model_Line* face_line[2] = {};         // first line of the loop of each side; none while in no loop
  Model_Line* part_line = nullptr;       // first line of the connected part

  Line_Geometry geometry;                // built by Set_Line_Geometry
  Outline_Segment outline[OUTLINE_SEGMENT_COUNT];  // outline with root fillets (line_outlines.h)
  Line_Result* result = nullptr;         // record in the result buffer of the parts analysis
};

// ---------------------------------------------------------------------------
// Flat copy of the model in fixed arrays

inline constexpr int MODEL_ARRAY_CAPACITY = 100;

// Rows of the line stress tables per exported line: 11 points along the
// line, each on the centre line and on both faces.  The row of point k
// (0 at the start node, 10 at the end node) on the centre line of exported
// line i is 33 i + 3 k.
inline constexpr int STRESS_ROWS_PER_LINE = 33;
inline constexpr int STRESS_ROW_END_NODE = 30;

// One row of the plate table of the c/t check per exported line
// (Fill_Line_Plate_Data, plate_groups.h).
struct Plate_Table {
  int32_t support_code[MODEL_ARRAY_CAPACITY] = {};  // PLATE_CODE_*
  double c_over_t[MODEL_ARRAY_CAPACITY] = {};       // |c/t|, 0 without a plate or thickness
  // Stress-table rows where the plate's start and end lie: 33 x (list
  // position of the plate's first or last line) + 30 when that end is the
  // line's end node; PLATE_EDGE_NOT_EXPORTED when that line lies beyond the
  // exported lines (its rows do not exist).
  int32_t edge_point_start[MODEL_ARRAY_CAPACITY] = {};
  int32_t edge_point_end[MODEL_ARRAY_CAPACITY] = {};
  double start_reduction[MODEL_ARRAY_CAPACITY] = {};  // copied from the line
  double end_reduction[MODEL_ARRAY_CAPACITY] = {};
};

// The flat copy of the model in fixed arrays, written by Export_Model_Arrays
// (section_export.h) and by the reader of imported sections.
struct Section_Model_Arrays {
  int32_t line_count = 0;                            // lines stored, 0..100
  int32_t node_count = 0;                            // nodes stored, 0..100
  int32_t node_id[MODEL_ARRAY_CAPACITY] = {};
  int32_t line_id[MODEL_ARRAY_CAPACITY] = {};
  int32_t start_node_index[MODEL_ARRAY_CAPACITY] = {};  // index into the node arrays, -1 for none
  int32_t end_node_index[MODEL_ARRAY_CAPACITY] = {};
  float node_y[MODEL_ARRAY_CAPACITY] = {};           // cm
  float node_z[MODEL_ARRAY_CAPACITY] = {};           // cm
  float line_thickness[MODEL_ARRAY_CAPACITY] = {};   // mean thickness, cm
  Plate_Table plates;                                // one row per exported line
};

// Points per exported line in the line stress tables, and the capacities of
// the tables: rows (33 per line) and points (11 per line).
inline constexpr int STRESS_POINTS_PER_LINE = 11;
inline constexpr int STRESS_ROW_CAPACITY = STRESS_ROWS_PER_LINE * MODEL_ARRAY_CAPACITY;
inline constexpr int STRESS_POINT_CAPACITY = STRESS_POINTS_PER_LINE * MODEL_ARRAY_CAPACITY;

// Unit-stress coefficients at 11 points of every exported line (the lines
// of the model arrays), each on the centre line and on both faces, in the
// principal axes u, v; filled by Fill_Line_Stress_Tables
// (line_stress_tables.h).  Row 33 i + 3 k + j holds point k (s = 0.2 k - 1:
// 0 the start node, 10 the end node) of exported line i at position j
// (Stress_Row_Position); the shear flows S_1, S_2, S_omega are per point,
// at 11 i + k.  Units cm, so that stresses are per kN, kNcm, kNcm².
struct Line_Stress_Tables {
  int32_t line_count = 0;   // exported lines n; 0 after a reset
  int32_t point_count = 0;  // 11 n
  int32_t row_count = 0;    // 33 n
  double theta = 0.0;       // principal angle used, rad
  double y_s = 0.0, z_s = 0.0;  // centroid used, cm
  double y_m = 0.0, z_m = 0.0;  // shear centre used, cm
  double y[STRESS_ROW_CAPACITY] = {};      // the row's point, cm
  double z[STRESS_ROW_CAPACITY] = {};
  double omega[STRESS_ROW_CAPACITY] = {};  // warping ordinate, pole at the shear centre, cm²
  double t[STRESS_ROW_CAPACITY] = {};      // plate thickness at the point, cm
  double c_n[STRESS_ROW_CAPACITY] = {};    // normal stress per unit N, 1/cm²
  double c_mu[STRESS_ROW_CAPACITY] = {};   // per unit M_u, 1/cm³
  double c_mv[STRESS_ROW_CAPACITY] = {};   // per unit M_v, 1/cm³
  double c_b[STRESS_ROW_CAPACITY] = {};    // per unit bimoment, 1/cm⁴
  double c_vu[STRESS_ROW_CAPACITY] = {};   // shear stress per unit V_u, 1/cm²
  double c_vv[STRESS_ROW_CAPACITY] = {};   // per unit V_v, 1/cm²
  double c_t[STRESS_ROW_CAPACITY] = {};    // per unit torque, 1/cm³
  double c_t_omega[STRESS_ROW_CAPACITY] = {};  // per unit warping torque, 1/cm³
  // Shear flow per unit shear force along the first and second axis (y, z
  // in the thin-line analysis; u, v in the parts analysis), 1/cm, and the
  // warping shear flow.
  double s_1[STRESS_POINT_CAPACITY] = {};
  double s_2[STRESS_POINT_CAPACITY] = {};
  double s_omega[STRESS_POINT_CAPACITY] = {};
  double q_t[MODEL_ARRAY_CAPACITY] = {};          // per line: torsion shear flow per unit torque, 1/cm²
  double omega_start[MODEL_ARRAY_CAPACITY] = {};  // warping ordinates at its start and end, cm²
  double omega_end[MODEL_ARRAY_CAPACITY] = {};
};

// ---------------------------------------------------------------------------
// Working records of the topology (section_topology.h)

// One step of a closed cell: the cell runs along line from entry_node to
// exit_node.
struct Cell_Step {
  Model_Node* entry_node = nullptr;  // node at which the cell enters the line
  Model_Node* exit_node = nullptr;   // node at which it leaves the line
  Model_Line* line = nullptr;        // the line joining them
};

// One closed cell found by Find_Closed_Cells.  The steps run once around the
// cell in order; the entry node of the first step is the cell's first node.
struct Closed_Cell {
  std::vector<Cell_Step> steps;
  int32_t remaining = 0;  // remaining count of the static-moment walk of the thin-line analysis
};

// Limits of the fixed tables of the topology.
inline constexpr int MAX_LINES_AT_NODE = 100;        // lines linked around one node
inline constexpr int MAX_CLOSED_CELLS = 99;          // circulation values of the thin-line analysis
inline constexpr int MAX_TREE_ARRIVALS = 50;         // arrivals per node in the spanning tree
inline constexpr int MAX_TREE_CHILDREN = 50;         // children per node in the spanning tree

// One entry of the spanning tree of Find_Closed_Cells.
struct Cell_Tree_Entry {
  Model_Node* node = nullptr;
  int32_t arrival_count = 0;                        // the first arrival is the parent
  int32_t arrival[MAX_TREE_ARRIVALS] = {};          // tree entries from which the node was reached
  Model_Line* arrival_line[MAX_TREE_ARRIVALS] = {};  // the line of each arrival
  int32_t child_count = 0;
  int32_t child[MAX_TREE_CHILDREN] = {};
  int32_t stamp = 0;                                 // marks the ancestors of an entry while a cell is built
};

// One closed cell of a part, as the part walker collects it: the first line
// of the cell's loop and the side flags of that loop.
struct Cell_Pair {
  const Model_Line* first_line = nullptr;
  uint32_t side_flags = 0;
};

// The closed cells of one part and the room for their equation system: an
// n x n matrix K and three right-hand sides b1, b2, b3, n being the pair
// count.  The capacity only grows.
struct Closed_Cell_Buffer {
  int32_t count = 0;     // pairs held; the caller sets it to 0 before a collection
  int32_t capacity = 0;  // pairs the buffer has room for
  std::vector<Cell_Pair> pairs;
  std::vector<double> system;  // count² matrix values by rows, then b1, b2, b3 of count values each

  double* matrix() { return system.data(); }
  double* rhs(int k) { return system.data() + static_cast<std::size_t>(count) * count + static_cast<std::size_t>(k) * count; }
};

// ---------------------------------------------------------------------------
// The model

// Key of the last section analysed from a section descriptor.  Kind,
// descriptor data and tail length form the fixed part, compared and copied
// byte for byte.
inline constexpr int32_t SECTION_CACHE_KEY_NO_MATCH = 99999;  // a kind that matches no section
inline constexpr int SECTION_DESCRIPTOR_BYTES = 220;

struct Section_Cache_Key {
  struct Fixed_Part {
    int32_t kind = SECTION_CACHE_KEY_NO_MATCH;             // descriptor kind
    unsigned char descriptor[SECTION_DESCRIPTOR_BYTES] = {};  // the descriptor's values
    int32_t tail_length = 0;                               // bytes in the tail, 0 = none
  } fixed;
  int32_t tail_capacity = 0;     // bytes allocated for the tail
  unsigned char* tail = nullptr; // variable data (an imported section's outline); Allocate_Memory
};

// One slot of the plastic calculation's masks.
struct Mask_Slot {
  Section_Mask* mask = nullptr;  // none until the plastic calculation builds one
  int32_t invalid = 0;           // 1 when building the mask failed
};

inline constexpr int SECTION_NAME_SIZE = 28;

struct Section_Model {
  char name[SECTION_NAME_SIZE] = " ";  // name of an imported section; " " after a reset
  int32_t import_kind = -1;            // set by the reader of imported sections; -1 after a reset
  int32_t import_value_1 = -1;
  int32_t import_value_2 = -1;
  uint32_t options = 0;                // SECTION_OPTION_* bits; 0 after a reset
  Section_Model_Arrays arrays;         // flat copy of nodes and lines
  Line_Stress_Tables stress_tables;    // coefficients at the exported lines' points; empty after a reset
  Section_Results results;             // all section values
  int32_t outline_switch = 0;          // 1: outlines with root fillets and the parts analysis; never reset
  int32_t exact_strip_switch = 0;      // 1: exact strips forced on; never reset
  int32_t status = SECTION_STATUS_VALID;  // analysis status (SECTION_STATUS_*); 0 after a reset
  // 1 once the model has been analysed (or its outlines built) since the
  // last reset: its records no longer hold only what was built.  The section
  // memo looks up only models with 0 (section_memo.h).
  int32_t worked = 0;
  // 1 while Section_Results hold the memo's values of an analysis of the
  // model's content and the rest of the analysis waits for
  // Complete_Section_Analysis (section_analysis.h); 0 after a reset.
  int32_t analysis_deferred = 0;

  Model_Node* first_node = nullptr;    // nodes in the order in which they were added
  Model_Node* last_node = nullptr;
  Model_Line* first_line = nullptr;    // lines in the order in which they were added
  Model_Line* last_line = nullptr;
  Model_Node* free_nodes = nullptr;    // released records kept for reuse (linked through next)
  Model_Line* free_lines = nullptr;

  int32_t lookup_line_id = 0;          // the line found last by id
  Model_Line* lookup_line = nullptr;

  Mask_Slot mask_slot[2];              // owned: a reset destroys their masks

  // Closed cells of the thin-line analysis (Find_Closed_Cells).
  int32_t cell_count = 0;              // cells found; -1 not connected, -2 no memory, -3 table limit
  std::vector<Closed_Cell> cells;      // the first max(cell_count, 0) are in use; the rest keep their room
  std::array<double, MAX_CLOSED_CELLS> cell_circulation = {};  // torsion circulation psi of each cell
  std::vector<Cell_Tree_Entry> cell_tree;  // spanning tree; only grows

  Closed_Cell_Buffer cell_buffer;      // closed cells of one part (Append_Cell_Pair)

  // Parts analysis: the result buffer (only grows), the shear centre record
  // and the section values of the whole section (all cleared at the start of
  // every parts analysis), and the working copy of the section values with
  // the given values of option 2 that Export_Section_Results leaves.
  Result_Buffer result_buffer;
  Shear_Centre_Record shear_centre;
  Section_Values section_values;       // from the outline area sums of the first top record
  Thin_Line_Values thin_values;        // from its thin-line sums
  Section_Values export_values;        // the export's working copy, with the given values of option 2

  // The values that Section_Results held when the analysis started; the
  // options SECTION_OPTION_GIVEN_* take their given values from here.
  Section_Results given;

  // Thin-line analysis: the centroid that the driver sets before the section
  // sums (area cm², y, z cm), and the centroidal thin-line second moments
  // that Calc_Second_Moments leaves for the shear flow (cm⁴).
  double centroid_area = 0.0, centroid_y = 0.0, centroid_z = 0.0;
  double thin_i_y = 0.0, thin_i_z = 0.0, thin_i_yz = 0.0;

  // Owners of every node and line record ever made; records are reused
  // through the free lists and never returned.
  std::vector<std::unique_ptr<Model_Node>> node_store;
  std::vector<std::unique_ptr<Model_Line>> line_store;
};

extern Section_Model Current_Section_Model;

// The one section model serves one section at a time.  A caller that reads
// its results (Section_Results, the result buffer, the model arrays) across
// other calls holds them with a Section_Results_Hold for as long as it
// reads; while a hold lives, or while an analysis runs, the model must not
// be released, built anew or analysed again -- the reader would go on with
// the values of another section.  Debug builds check it (shell/debug_checks.h).
class Section_Results_Hold {
 public:
  Section_Results_Hold();
  ~Section_Results_Hold();
  Section_Results_Hold(const Section_Results_Hold&) = delete;
  Section_Results_Hold& operator=(const Section_Results_Hold&) = delete;
};

// Holds alive (Section_Results_Hold) and analyses running
// (Analyse_Section_Model); both 0 whenever the model may change.
int Section_Results_Holds();
int Section_Analyses_Running();

// The model may be changed now: no hold lives and no analysis runs.  A
// debug check (abort with the counts) otherwise; nothing in release builds.
void Check_Section_Model_Free(const char* what);

// Counts an analysis of the model as running for the lifetime of the object
// (Analyse_Section_Model).
class Section_Analysis_Running {
 public:
  Section_Analysis_Running();
  ~Section_Analysis_Running();
  Section_Analysis_Running(const Section_Analysis_Running&) = delete;
  Section_Analysis_Running& operator=(const Section_Analysis_Running&) = delete;
};

// ---------------------------------------------------------------------------
// Building the model
//
// A function here that edits the model (a node or line added, the model
// moved) first completes an analysis that waits for
// Complete_Section_Analysis (Section_Model_Edited, section_analysis.h).

// Release_Section_Model, then name " ", all section values 0, the import
// values -1, options 0, the counts of the model arrays and of the line
// stress tables 0, cell count 0.
void Init_Section_Model();

// Analysis status 0, the model as built and no analysis waiting (worked and
// analysis_deferred 0, unlinked from the section memo); every node and line
// goes back to its free list and both lists are emptied; the line lookup
// cache is cleared; the masks of both mask slots are destroyed and the slots
// cleared; the closed cells are released.
void Release_Section_Model();

// Appends a node with the given id and coordinates (cm) and returns it.  The
// record comes from the free list or is allocated; running out of memory
// ends the program (Abort_Out_Of_Memory).  Every other field is 0.
Model_Node* Add_Model_Node(int32_t id, double y, double z);

// Appends a line between the nodes of the two ids.  parameters (cm, rad) may
// be null (all 0): t_a, t_b, the rise (positive to the left of start ->
// end), the end-cut angles at the start and end node, and the fillet radii
// start-left, start-right, end-left, end-right.  Every node whose id
// matches is counted (a line from a node to itself counts twice) and the
// last match in list order is linked.  When a node is not found the
// analysis status becomes 6 (SECTION_STATUS_MISSING_NODE) and the line stays
// in the list without geometry.  Running out of memory ends the program.
void Add_Model_Line(int32_t id, int32_t kind, int32_t start_node_id, int32_t end_node_id,
                    const double* parameters);

// Add_Model_Line of kind 0 with thickness t at both ends and nothing else.
void Add_Uniform_Model_Line(int32_t id, int32_t start_node_id, int32_t end_node_id, double t);

// Moves every node by (dy, dz) and turns it about the origin by alpha:
// y' = cos a (y + dy) - sin a (z + dz), z' = sin a (y + dy) + cos a (z + dz)
// (move_and_turn = {dy, dz, alpha}, cm and rad).  Every line with both nodes
// gets its geometry rebuilt with its rise and thicknesses.  Results,
// outlines and topology are left for the next analysis.  Returns 1.
int Transform_Section_Model(const double* move_and_turn);

// The box of the line ends widened by half the thickness across each line
// (cm); a box of zeros without lines.
void Calc_Thin_Line_Box(double* y_min, double* z_min, double* y_max, double* z_max);

// The box around the section (cm).  Returns 0 with the box of slots 44 to
// 47 of the results when they form a proper box (y_min < y_max and z_min <
// z_max).  Otherwise returns 1 with: without the parts analysis (option 4096
// or the outline switch), the line ends widened by half the thickness across
// each line (a box of zeros without lines); with it, the points of every
// outline segment in use after rebuilding topology and outlines.  The box is
// not stored in the results.
int Calc_Model_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

// ---------------------------------------------------------------------------
// Cache key

// 0 when equal, else -1 or 1 by the first differing byte (unsigned): a null
// key is less than any key and two null keys are equal; the fixed parts
// first, then, when the tail length is positive, the tails (a null tail is
// less than any tail).
int Compare_Section_Cache_Key(const Section_Cache_Key* a, const Section_Cache_Key* b);

// Copies the fixed part and, for a positive tail length, the tail, growing
// the destination's tail as needed.  0 when either key is null, when the
// source has no tail to copy or when the tail cannot grow (the destination's
// tail length is then 0); 1 otherwise.
int Copy_Section_Cache_Key(Section_Cache_Key* destination, const Section_Cache_Key* source);

// Frees the key's tail (not the key) and leaves the key without one.
void Free_Section_Cache_Key(Section_Cache_Key* key);
