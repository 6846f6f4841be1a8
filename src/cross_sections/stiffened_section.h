// A girder with what the section values and the stress evaluation need
// beyond its cross-section: up to three groups of longitudinal stiffeners
// (web, top flange, bottom flange), the ineffective zones (holes) of the
// same three plates that the effective cross-section method cuts out, and
// up to 49 stress points.  Built on the stack by its users; nothing in it is
// allocated.
//
// Positions are in mm in the axes of the section model (y horizontal, y = 0
// in the middle of the section's width, z downwards from the top edge).
// Start edges of the plates for the stiffener positions: flat bar its top
// end z = 0; web of an I-like section or a box the underside of the top
// flange z = t_fo; flanges of an I-like section each flange tip (y = b/2 for
// the +y half, the same positions mirrored for the -y half); flanges of a
// box the inner face of the +y web, y = b/2 - t_w, counting towards -y.
#pragma once

#include "cross_sections/cross_section.h"

inline constexpr int STIFFENER_GROUP_COUNT = 3;      // web, top flange, bottom flange
inline constexpr int STIFFENER_GROUP_WEB = 0;        // the web (the flat bar: the plate itself)
inline constexpr int STIFFENER_GROUP_TOP = 1;        // the top flange
inline constexpr int STIFFENER_GROUP_BOTTOM = 2;     // the bottom flange
inline constexpr int STIFFENER_CAPACITY = 200;       // positions of a group
inline constexpr int SUB_PANEL_CAPACITY = STIFFENER_CAPACITY + 1;  // holes of a plate
inline constexpr int STRESS_POINT_SLOTS = 50;        // at most 49 are used

// Side codes of the web group (Stiffener_Group::side).
inline constexpr int STIFFENER_SIDE_PLUS_Y = 0;   // printed "(rechts)"
inline constexpr int STIFFENER_SIDE_MINUS_Y = 1;  // printed "(links)"
inline constexpr int STIFFENER_SIDE_BOTH = 2;     // printed "(beidseitig)"

// Plate bits of a stress point (Stress_Point::plate).
inline constexpr int STRESS_POINT_WEB = 0x80;            // web, flat bar, first leg of an angle, ring wall
inline constexpr int STRESS_POINT_TOP_FLANGE = 0x20;
inline constexpr int STRESS_POINT_BOTTOM_FLANGE = 0x40;  // also the second leg of an angle

// A hole narrower than this is no hole (mm).
inline constexpr double HOLE_MIN_WIDTH = 0.001;

struct Stiffener_Group {
  int count = 0;                              // stiffeners n of the group, 0 = none
  Cross_Section stiffener;                    // the section of every stiffener of the group
  double reserved_value = 0.0;                // not used
  double positions[STIFFENER_CAPACITY] = {};  // mm: [0] from the plate's start edge to stiffener 0,
                                              // [i] from stiffener i - 1 to stiffener i
  int sub_panel_numbers[STIFFENER_CAPACITY] = {};  // running numbers of the sub-panels (plate buckling)
  int reserved_flag = 0;                      // not used
  int side = STIFFENER_SIDE_PLUS_Y;           // web group of I-like sections: STIFFENER_SIDE_*
  double foot = 0.0;                          // closed stiffeners (channel, U, trapezoid): the ineffective
                                              // fraction (0 to 1) of the plate between each one's webs, which
                                              // belongs to its column (EN 1993-1-5 4.5.1(3)); 0: whole
};

// Ineffective zones of one plate: sub-panel i (0 .. n for n stiffeners) is
// the strip between stiffener i - 1 and stiffener i, from the start edge
// before the first and to the end edge after the last.  Centre reference:
// webs of I-like sections, boxes and hollow rectangles and the flat bar z
// from the top edge; flanges of I-like sections from the flange tip inwards
// (y = b/2 - centre, mirrored); flanges of boxes and hollow rectangles from
// y = b/2 towards -y.
struct Plate_Holes {
  double width[SUB_PANEL_CAPACITY] = {};   // mm; not above HOLE_MIN_WIDTH: no hole
  double centre[SUB_PANEL_CAPACITY] = {};  // mm, position of the zone's centre
};

struct Stress_Point {
  int part = 0;        // the caller's classification; negative: the slot is skipped
  int plate = 0;       // STRESS_POINT_* bit of the plate the point lies on
  int line = 0;        // id of the model line holding the point (model builder), 0 = none found
  double y = 0.0;      // mm, model axes
  double z = 0.0;      // mm, model axes
  double sigma = 0.0;  // normal stress, N/mm² (stress evaluation)
  double tau = 0.0;    // shear stress, N/mm²
  double sigma_v = 0.0;  // equivalent stress (σ² + 3τ²)^0.5, N/mm²
};

struct Stiffened_Section {
  Cross_Section section;                            // the girder or plate
  Stiffener_Group groups[STIFFENER_GROUP_COUNT];    // STIFFENER_GROUP_*
  Plate_Holes holes[STIFFENER_GROUP_COUNT];         // holes of the same three plates
  int mirror = 0;                                   // 1: an angle is built mirrored about the vertical axis
  int point_count = 0;                              // stress points in use, 0 to 49
  Stress_Point points[STRESS_POINT_SLOTS];
};

// The internal forces at a section, in this order (which differs from that
// of a load combination: callers copy component by component).
struct Section_Forces {
  double N = 0.0;    // N
  double M_y = 0.0;  // Nmm
  double V_z = 0.0;  // N
  double M_z = 0.0;  // Nmm
  double V_y = 0.0;  // N
  double M_x = 0.0;  // Nmm
};

// Init_Cross_Section on the section and on each group's stiffener; every
// count, reserved value, position, sub-panel number, reserved flag, side
// code, hole, the mirror flag, the point count and every field of all 50
// points 0.  Nothing for none.
void Init_Stiffened_Section(Stiffened_Section* record);

// Sets the six components to 0 and returns the record (none for none).
Section_Forces* Clear_Section_Forces(Section_Forces* forces);
