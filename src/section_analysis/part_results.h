// The result buffer of the parts analysis: one record per connected part of
// the section, one per line, the walk order of every part's lines, and the
// two top records; the callback record that runs over a part; the shear
// centre record of a set of sums.
//
// The analysis driver lays the buffer out with Reserve_Result_Buffer and
// fills it (parts, line results, walk order, the sums of every line); the
// part walker and the shear-flow passes read and write the walk values.
// Lengths in cm, areas cm², warping ordinates cm², as everywhere in the
// section analysis.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "section_analysis/outline_moments.h"

struct Model_Line;

// Kinds of the records.
inline constexpr int32_t RESULT_KIND_LINE = 1;          // a line result
inline constexpr int32_t RESULT_KIND_NO_AREA_LINE = 2;  // the line result of a line that carries no area
inline constexpr int32_t RESULT_KIND_GROUP = 3;         // a part or a top record

// Indices of the seven warping integrals over a line's area.
enum Warping_Integral : int {
  WARPING_W = 0,    // ∫ω dA, cm⁴
  WARPING_WY = 1,   // ∫ω y dA, cm⁵
  WARPING_WZ = 2,   // ∫ω z dA, cm⁵
  WARPING_WW = 3,   // ∫ω² dA, cm⁶
  WARPING_WYY = 4,  // ∫ω y² dA, cm⁶
  WARPING_WYZ = 5,  // ∫ω y z dA, cm⁶
  WARPING_WZZ = 6,  // ∫ω z² dA, cm⁶
  WARPING_INTEGRAL_COUNT = 7
};

// Sums of one line, of one part (over its lines) or of the section (first
// top record, over the parts).  Model axes, cm.
struct Result_Sums {
  Outline_Moments outline;             // area sums over the outline area and the box of its points (driver)
  double t_min = 0.0, t_max = 0.0;     // smallest and largest end thickness (driver)
  double omega_min = 0.0;              // extreme warping ordinates about the shear centre (shear-flow pass)
  double omega_max = 0.0;
  double thin[MOMENT_COUNT] = {};      // the same moments along the centre line, dA = t ds (driver)
  double warping[WARPING_INTEGRAL_COUNT] = {};  // Warping_Integral order (Calc_Warping_Integrals)
  // Shear-flow sums of the shear-flow passes: ∫t_y q1, ∫t_y q2, ∫t_z q1,
  // ∫t_z q2 dl; ∫t_y q3, ∫t_z q3 dl; A ∫q1²/t, A ∫q1 q2/t, A ∫q2²/t dl;
  // (I_T,plate + I_T,cell) ∫q3²/t dl.
  double v1y = 0.0, v2y = 0.0, v1z = 0.0, v2z = 0.0;
  double v_omega_y = 0.0, v_omega_z = 0.0;
  double k11 = 0.0, k12 = 0.0, k22 = 0.0, k_omega = 0.0;
  double it_plate = 0.0;               // plate torsion constant (t³ + t Δt²/4) l/3, cm⁴ (driver)
  double it_cell = 0.0;                // closed-cell torsion sum ∫(y t_z - z t_y) q_T dl, cm⁴ (shear-flow pass)
  double it_open = 0.0;                // line torsion constant with root fillets, cm⁴ (driver)
  double free_outline_length = 0.0;    // outline length facing outwards, cm (driver)
  double cell_outline_length = 0.0;    // outline length facing a closed cell, cm (driver)
};

// The head that parts and line results share: the kind tells which one a
// record is.
struct Result_Record {
  int32_t kind = 0;   // RESULT_KIND_*; 0 for a cleared record
  Result_Sums sums;
};

// Flags of a walk element.
inline constexpr uint32_t WALK_FORWARD = 1;            // walked from the start node to the end node
inline constexpr uint32_t WALK_BACKWARD = 2;           // walked from the end node to the start node
inline constexpr uint32_t WALK_CELL_CUT = 0x10000;     // cuts a closed cell open: no incoming flow, no ordinate passed on
inline constexpr uint32_t WALK_CHAIN_START = 0x20000;  // starts a walk at a node
inline constexpr uint32_t WALK_CHAIN_END = 0x40000;    // the last element of a chain
inline constexpr uint32_t WALK_SPREAD_DONE = 0x100000; // done mark of the warping spread

// One step of a part's walk order.
struct Walk_Element {
  uint32_t flags = 0;          // WALK_* bits
  Model_Line* line = nullptr;  // the line walked; its result links back to this element
};

// Points of the flow values of a line: the end values, then the deviations
// from the straight line between them at s = -0.6, -0.2, 0.2 and 0.6.
enum Flow_Point : int {
  FLOW_START = 0,
  FLOW_END = 1,
  FLOW_DEVIATION_M06 = 2,
  FLOW_DEVIATION_M02 = 3,
  FLOW_DEVIATION_P02 = 4,
  FLOW_DEVIATION_P06 = 5,
  FLOW_POINT_COUNT = 6
};

// The record of one model line (kind RESULT_KIND_LINE, or
// RESULT_KIND_NO_AREA_LINE for a line of model kind 1) with the walk values
// of the warping and the shear flows.
struct Line_Result : Result_Record {
  Model_Line* line = nullptr;             // the model line (whose result links back)
  Walk_Element* element = nullptr;        // its element in the walk order; none until placed
  double omega_s = 0.0, omega_e = 0.0;    // warping ordinate at the start and end node, cm²
  double pole_y = 0.0, pole_z = 0.0;      // the point the ordinates' constant refers to, cm
  double q1[FLOW_POINT_COUNT] = {};       // first unit shear flow, 1/cm
  double q2[FLOW_POINT_COUNT] = {};       // second unit shear flow, 1/cm
  double q3[FLOW_POINT_COUNT] = {};       // warping shear flow
  double q_t_s = 0.0;                     // closed-cell torsion flow: start value, later per unit torque
  double q_t_e = 0.0;                     // end value: the circulation per unit rate of twist, cm²
  double f = 0.0;                         // ∫dl/t over the line, -
  double g1 = 0.0, g2 = 0.0;              // ∫q1/t dl, ∫q2/t dl
  double g3 = 0.0;                        // ∫q3/t dl
};

// A connected part (its items are the line results of its lines) or a top
// record (the first: its items are the parts; the second: its items are all
// line results and its elements the whole walk order).  Kind
// RESULT_KIND_GROUP.
struct Part_Result : Result_Record {
  int32_t cell_count = 0;                 // closed cells; on the first top record the total
  std::span<Result_Record*> items;        // null entries are passed over
  std::span<Walk_Element> elements;       // walk order
};

// The buffer of the parts analysis.  It only grows; Reserve_Result_Buffer
// lays it out and clears it, the driver builds the records.
struct Result_Buffer {
  Part_Result root;                        // first top record; kind RESULT_KIND_GROUP once built
  Part_Result all_lines;                   // second top record
  std::vector<Part_Result> parts;          // the parts, in order
  std::vector<Line_Result> lines;          // the line results, in part order
  std::vector<Result_Record*> item_links;  // the root's items, then those of every part one after the other
  std::vector<Walk_Element> elements;      // the walk order, every part's slice after the other
};

// The shear centre and warping values of one set of sums
// (Calc_Shear_Centre).
struct Shear_Centre_Record {
  double y_m = 0.0, z_m = 0.0;            // shear centre, model axes, cm
  double omega_min = 0.0, omega_max = 0.0;  // extreme ordinates, copied from the sums, cm²
  double i_omega = 0.0;                   // warping constant, pole at the shear centre, cm⁶
  double i_omega_c = 0.0;                 // warping constant, pole at the centroid, cm⁶
  double s_1 = 0.0;                       // S_ωz, cm⁵
  double s_2 = 0.0;                       // S_ωy, cm⁵
  double r_omega = 0.0;                   // cm
};

// The callbacks that a walk runs over a part (Walk_Part) or over all parts
// (Walk_All_Parts).  Each returns 0 to stop the walk; an empty one is passed
// over.  Their contexts are what they capture.
struct Part_Walker {
  std::function<int(Part_Result& top)> whole_model;     // before the parts (Walk_All_Parts only)
  std::function<int(Part_Result& part)> part_begin;     // first, for each part
  std::function<int(Model_Line* line, int32_t kind)> item;  // each item present, in item order
  std::function<int(Walk_Element& element)> element;    // each walk element, in walk order
  std::function<int(Part_Result& part)> part_end;       // last, for each part
  std::function<int(Part_Result& top)> final;           // after the parts (Walk_All_Parts only)
};

// Lays out the result buffer of the model (Current_Section_Model) for parts
// parts and lines lines: room for that many part records, line results and
// parts + lines item links, and lines walk elements, growing what is smaller
// (running out of memory ends the program through Abort_Out_Of_Memory);
// clears both top records, the part records, the line results and the walk
// elements in use.  The records are left for the caller to build.
Result_Buffer& Reserve_Result_Buffer(int parts, int lines);

// An item as a line result, or none when it is empty or not a line result.
Line_Result* Line_Result_Of(Result_Record* item);
// An item as a part or top record, or none when it is empty or not of kind
// RESULT_KIND_GROUP.
Part_Result* Part_Result_Of(Result_Record* item);
