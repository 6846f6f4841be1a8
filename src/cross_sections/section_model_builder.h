// The thin-walled model of a cross-section: turns a Cross_Section into the
// nodes and lines of the one section model of the section analysis
// (section_analysis/section_model.h), in cm, and attaches longitudinal
// stiffeners to the plates of that model.
//
// Axes of the model: y horizontal, z vertical and positive downwards; z = 0
// at the top edge of the section (for the round kinds the circle's centre),
// y = 0 on the vertical axis through the middle of the section's overall
// width (the web axis of I-like, T and box sections, the middle of a
// channel's leg length, of a Z's overall width and of an angle's second
// leg).  Positive y points to the edge at which the section's own y is 0.
// Every length goes to the analysis as mm × 0.1.
//
// Each plate is a straight line along its centre line with its thickness;
// corner radii at the line ends round the outline where the line meets the
// next one: root radii in inner corners, toe radii at free ends, the inner
// and outer corners of hollow sections.  Seen from a line's start node
// towards its end node, its left side is the side of (-Δz, Δy): a line
// running down has its left at -y, a line running towards +y at +z.
//
// Nodes and lines are numbered separately from 1 in creation order.  The
// order is fixed: stress points name the line that holds them.  Welded
// sections get no radii (the welds between their own plates are not
// modelled); welded stiffener profiles do.
//
// Main thread only: the model is the single module-wide model of the
// section analysis, and building a section discards the previous one.
#pragma once

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"

// The nine values of a model line, in order.
enum Model_Line_Value : int {
  LINE_T_START = 0,        // thickness at the start node
  LINE_T_END = 1,          // thickness at the end node
  LINE_RISE = 2,           // rise of a circular arc (0: straight)
  LINE_RESERVED_START = 3,  // end value, always 0 here
  LINE_RESERVED_END = 4,    // end value, always 0 here
  LINE_RADIUS_START_LEFT = 5,
  LINE_RADIUS_START_RIGHT = 6,
  LINE_RADIUS_END_LEFT = 7,
  LINE_RADIUS_END_RIGHT = 8,
  MODEL_LINE_VALUE_COUNT = 9
};

// The running ids of a model under construction: the next node id and the
// next line id to use.
struct Model_Ids {
  int next_node = 1;
  int next_line = 1;
};

// Orientation of the plate a stiffener stands on (Attach_Stiffener).
inline constexpr int PLATE_ALONG_Z = 0;  // a web or the flat bar: stiffeners point along y
inline constexpr int PLATE_ALONG_Y = 1;  // a flange: stiffeners point along z

// Adds a line of kind 0 from the node start to the node end with the nine
// values given in mm (MODEL_LINE_VALUE_COUNT, Model_Line_Value), each turned
// into cm.
void Add_Model_Line_Mm(int id, int start, int end, const double* values_mm);

// Builds the model of the section into the section analysis.  Source 2
// returns at once and leaves the model as it is; otherwise the model is
// emptied (Init_Section_Model) and gets the nodes and lines of the kind.
// Kind 0 and kinds above 17 give an empty model, which the analysis
// reports.  mirror 1 builds an angle mirrored about the vertical axis.
//
// groups and holes are the three of a Stiffened_Section (web, top flange,
// bottom flange), each may be none; their counts must lie within 0 to 200.
// Plates are built as runs from their start edge: for each sub-panel its
// hole (a node at each edge, no line across) and then the next stiffener
// (Attach_Stiffener) on its foot, or on two feet with a plate line between
// them for a channel (h - t_f apart) or a trapezoid (Get_Web_Spacing
// apart).  Stiffeners are taken by the flat bar, the I-like kinds (web with
// its side code, both halves of each flange alike) and the box (flanges
// and both webs, pointing into the box); holes by the same kinds and the
// hollow rectangle.
//
// points (point_count of them, may be none): every point with part >= 0
// gets the id of the line of its plate (STRESS_POINT_* bit) whose stretch of
// the plate holds its coordinate (z on webs, y on flanges), the line created
// last where several do, or 0 where none does (a point in a hole, beyond a
// plate's edge, on a box or a trapezoid).  A ring takes the first of its 32
// lines whose end nodes enclose the point.  A point on the web of a hollow
// rectangle goes to the web on its own side of y = 0.  Reports nothing.
void Build_Section_Model(const Cross_Section& section, const Stiffener_Group* groups, const Plate_Holes* holes,
                         int mirror, int point_count, Stress_Point* points);

// Adds the nodes and lines of one stiffener standing on the foot node
// foot of a plate of thickness t_p (mm).  (y0, z0), mm, is the stiffener's
// position on the plate's centre line.  A stiffener with two webs (channel,
// U, trapezoid; Has_Two_Webs) stands on two feet, the nodes foot - 1 and
// foot, which must exist; each leg joins a foot to the leg's end at the same
// place along the plate.  orientation PLATE_ALONG_Z: direction -1 points to
// +y, +1 to -y; PLATE_ALONG_Y: +1 points down (+z), -1 up.  Radii of the
// stiffener: root radius r when rolled, else a_o·√2 (a_u·√2 at the
// trapezoid's flange); toe radius r_2 when rolled, else none; the welds
// between stiffener and plate are not modelled.  Kinds other than 1, 3, 6,
// 11, 12, 15 and 17 add nothing.  Advances the ids by what it adds.
void Attach_Stiffener(const Cross_Section& stiffener, Model_Ids* ids, double t_p, int foot, double y0,
                      double z0, int direction, int orientation);
