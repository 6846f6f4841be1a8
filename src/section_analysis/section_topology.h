// Topology of the section model (Current_Section_Model): closed cells,
// connected parts, the order of the lines around every node and the loops
// that run around the material.
//
// The model is a plane graph of nodes and straight or arc lines.  Closed
// cells carry a circulating shear flow; connected parts are analysed each by
// itself.  Faults of the topology never stop the analysis: they go to
// standard output and the model is used as it is.  Where a fixed table of
// the topology would overflow, the builder stops, writes a diagnostic and
// sets the analysis status SECTION_STATUS_TOPOLOGY_LIMIT; the caller must
// then not use the topology.
#pragma once

#include <cstdint>

#include "section_analysis/section_model.h"

// Flags of a line side (Model_Line::side_flags), set by Winged_Edge_Outline.
inline constexpr uint32_t SIDE_WALK_LEFT = 1;         // the left side, walked from the start node to the end node
inline constexpr uint32_t SIDE_WALK_RIGHT = 2;        // the right side, walked from the end node to the start node
inline constexpr uint32_t SIDE_TURN_RIGHT_SIDE = 4;   // right side: previous line at the far node (left side: next)
inline constexpr uint32_t SIDE_TURN_LEFT_SIDE = 8;    // left side: previous line at the far node (right side: next)
inline constexpr uint32_t SIDE_STARTED_RIGHT = 0x10;  // the loop was started on the right side of its first line
inline constexpr uint32_t SIDE_STARTED_LEFT = 0x20;   // the loop was started on the left side of its first line
inline constexpr uint32_t SIDE_CELL = 0x10000;        // the loop is a closed cell
inline constexpr uint32_t SIDE_OUTLINE = 0x20000;     // the loop is an outer outline

// Starting flags of a loop on the left (1 | 8 | 32) and the right (2 | 4 | 16) side.
inline constexpr uint32_t LOOP_START_LEFT = SIDE_WALK_LEFT | SIDE_TURN_LEFT_SIDE | SIDE_STARTED_LEFT;
inline constexpr uint32_t LOOP_START_RIGHT = SIDE_WALK_RIGHT | SIDE_TURN_RIGHT_SIDE | SIDE_STARTED_RIGHT;

// Values of Section_Model::cell_count besides the number of cells.
inline constexpr int32_t CELLS_NOT_CONNECTED = -1;
inline constexpr int32_t CELLS_NO_MEMORY = -2;
inline constexpr int32_t CELLS_TABLE_LIMIT = -3;

// Finds the closed cells of the thin-line analysis by a breadth-first
// spanning tree from the first node.  Every line that reaches a node already
// in the tree closes a cell, whose steps run from the nearest common
// ancestor down the branch of the reached node, across the closing line and
// up the branch of the node being handled.  The model's cell count becomes
// the number of cells, CELLS_NOT_CONNECTED when a node cannot be reached,
// CELLS_NO_MEMORY when the tree cannot be grown, or CELLS_TABLE_LIMIT (with
// a diagnostic and SECTION_STATUS_TOPOLOGY_LIMIT) when a node would get more
// than 50 arrivals or children or the cells would exceed 99.  Uses the
// nodes' and lines' marks.  Returns the node count.
int Find_Closed_Cells();

// Hands the cells of Find_Closed_Cells back (their room is kept) and sets
// the cell count to 0.
void Release_Closed_Cells();

// Builds the winged-edge structure of the whole model: the lines around
// every node in angular order, the connected parts (part_line), every loop
// (face_line and side flags of both sides), which loops are cells, and
// checks Euler's formula n_nodes + n_cells - n_lines - n_parts = 0
// (diagnostic when it fails).  Returns the number of parts, or -1 when a
// node has more than 100 lines (diagnostic, SECTION_STATUS_TOPOLOGY_LIMIT,
// nothing else built).  Uses the nodes' and lines' marks.
int Winged_Edge_Structure();

// Traces one loop from the side of line given by flags (LOOP_START_LEFT or
// LOOP_START_RIGHT) and marks it as a cell (positive area, non-zero count)
// or an outer outline on that side of line.
void Winged_Edge_Outline(Model_Line* line, uint32_t flags);

// Orders lines around node: -1, 0 or 1 by their tangent angles leaving the
// node, in [0, 2 pi): chord angle + half opening angle at the start node,
// chord angle + pi - half opening angle at the end node.
int Compare_Line_Angles(const Model_Line* a, const Model_Line* b, const Model_Node* node);

// ∫z^k dA (k = 0..3) over the triangle origin, (y_1, z_1), (y_2, z_2);
// positive when the corners run counter-clockwise in the y, z plane.
double Calc_Triangle_Moment(int k, double y_1, double z_1, double y_2, double z_2);

// Appends one closed cell to the model's cell buffer and lays out the room
// for its count² + 3 count doubles of equations; the capacity grows by 11
// pairs at a time.  Returns 1, or 0 with a diagnostic when the buffer cannot
// grow (the old buffer stays usable).  The caller sets the count to 0
// before a collection.
int Append_Cell_Pair(const Model_Line* first_line, uint32_t side_flags);
