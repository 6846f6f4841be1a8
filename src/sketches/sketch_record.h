// The sketch record: a snapshot of a position's geometry and loads, in
// calculation units (mm, N), taken just before the system sketch is drawn,
// so that the drawing reads nothing else about the position.  Filled by the
// list run for the position's system sketch, and by plate buckling with the
// girder, its stiffener groups and the ineffective zones of an effective
// section (which also uses a record as the work record of its section
// values).  A record lives on its filler's stack for one drawing and is
// never stored; Init_Sketch_Record comes before any field is set.
#pragma once

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"
#include "materials/fastener_record.h"
#include "materials/plate_record.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"

// Load kind of the record when no load-introduction load kind applies.
inline constexpr int SKETCH_NO_LOAD_KIND = -1;

// Most bolt rows of the end plate of a fatigue position.
inline constexpr int SKETCH_END_PLATE_ROWS = 20;

// One notch mark of a fatigue position.
struct Sketch_Notch_Mark {
  int kind = 0;       // the notch point's kind, -1 when the point is inactive
  double y_f = 0.0;   // coordinates in the girder's section system, mm
  double z_f = 0.0;
};

struct Sketch_Record {
  int crane_girder = 0;                              // 1: crane-runway girder, rail and fastening drawn
  Crane_Rail_Record rail;                            // kind, size, b_k, b_r, h_r, connection, means, pad,
                                                     // a_w, l_w, the bolt and e_s are filled
  Cross_Section girder;                              // the girder section
  Stiffener_Group groups[STIFFENER_GROUP_COUNT];     // web, top flange, bottom flange: count (at most 200),
                                                     // stiffener, positions (spacing 0 from the top
                                                     // flange's inner face or the web face, then d_st),
                                                     // numbers of the panels below the count (read
                                                     // every panel's through Sketch_Panel_Number),
                                                     // side code
  double group_weld_a[STIFFENER_GROUP_COUNT] = {};   // throat of each group's stiffener welds, mm (0 none)
  Plate_Holes holes[STIFFENER_GROUP_COUNT];          // per plate and sub-panel: what the effective
                                                     // section leaves out (width, centre), mm
  int transverse_stiffener_present = 0;              // 1: the transverse stiffener (rib) is drawn
  Cross_Section transverse_stiffener;                // the rib's section
  double rib_cope = 0.0;                             // corner cut-out c_st of the rib, mm (0: follows the
                                                     // girder's weld or fillet)
  double rib_weld_web = 0.0;                         // throat of the rib-to-web welds, mm
  double rib_weld_flange = 0.0;                      // throat of the rib-to-flange welds, mm
  int load_on_bottom_flange = 0;                     // 1: the wheel runs on the bottom flange, or the load of
                                                     // a bending girder (with its crossing girder or plate)
                                                     // acts there
  double wheel_load = 0.0;                           // vertical wheel load F_z, N
  double lateral_load = 0.0;                         // horizontal wheel load, N; the sign gives the direction
  double rail_eccentricity = 0.0;                    // e_y of the wheel load from the web axis, mm
  double wheel_edge_distance = 0.0;                  // n of the wheel from the free flange edge, mm
  int notch_count = 0;                               // notch marks in use
  Sketch_Notch_Mark notches[MAX_NOTCH_POINTS];       // notch points of a fatigue position
  int show_dimensions = 0;                           // dimension chains and profile-name labels
  int show_panel_numbers = 0;                        // panel numbers of the stiffener chains
  int show_scale = 0;                                // scale line under a sketch with a fixed scale
  int show_notch_axes = 0;                           // y_f/z_f axis cross of the notch marks
  int rib_full_height = 1;                           // 1: the rib spans the whole web height
  int load_kind = SKETCH_NO_LOAD_KIND;               // load introduction: LOAD_BY_* / LOAD_OTHER; -1 none
  double crossing_h = 0.0;                           // crossing girder: height, mm
  double crossing_t_fo = 0.0;                        // its flange thicknesses, mm
  double crossing_t_fu = 0.0;
  double plate_weld_a = 0.0;                         // throat a_w of the welded-on load plate (end plate:
                                                     // of the web welds), mm
  char crossing_name[PROFILE_NAME_SIZE] = {};        // library name of the crossing girder; empty otherwise
  int end_plate_shown = 0;                           // 1: the end plate of a fatigue position is drawn;
                                                     // the list run leaves it 0 (the position holds no
                                                     // end plate), so only a record filled by hand
                                                     // shows one
  Plate_Record end_plate;                            // thickness, width, length
  int end_plate_bolted = 0;                          // 1: the end plate carries bolts
  Fastener_Record end_plate_bolt;                    // its bolts
  double end_plate_top_overhang = 0.0;               // upper plate edge to the girder's top, mm
  double end_plate_bottom_overhang = 0.0;            // girder's bottom to the lower plate edge, mm
  double end_plate_e2 = 0.0;                         // bolt columns from the side edges, mm
  double end_plate_e1 = 0.0;                         // first bolt row from the upper edge, mm
  double end_plate_spare = 0.0;                      // copied from the position, not drawn
  int end_plate_rows = 0;                            // bolt rows
  double end_plate_pitch[SKETCH_END_PLATE_ROWS] = {};  // distance of row i + 1 from row i, mm
  double end_plate_weld_top = 0.0;                   // flange weld throats to the end plate, mm
  double end_plate_weld_bottom = 0.0;
  int bearing_plate_shown = 0;                       // 1: the bearing plate under the girder is drawn
  Plate_Record bearing_plate;                        // thickness, length
  double bearing_plate_weld_a = 0.0;                 // throat of its welds to the bottom flange, mm
  int effective_section = 0;                         // 1: draw the effective section with its holes
  double scale = 0.0;                                // output: model mm per mm of paper, 0.1 k with k
                                                     // the model length of one cm of paper (1:5 gives
                                                     // 5); written by the system sketch, 0 when
                                                     // nothing was drawn.  Print_System_Sketch
                                                     // returns it; the effective-section sketches give
                                                     // the first sketch's value to the next as its
                                                     // scale denominator
};

// Every field to its initial value: the rail as Init_Crane_Rail, the girder,
// stiffener and rib sections as Init_Cross_Section, the two plates as
// Init_Plate, the end-plate bolt as Init_Fastener; counts, positions,
// numbers, holes, loads and switches 0, the rib full height 1, the load kind
// -1, the crossing name empty, the scale 0.  Nothing for none.
void Init_Sketch_Record(Sketch_Record* sketch);

// The stiffeners of a group that the record's arrays hold: its count within
// 0 .. 200.  A count read from a file is never used as an index unclamped.
int Sketch_Stiffener_Count(const Stiffener_Group& group);

// The number of plate panel i (0 .. count) of a group, counted from 1: below
// the count the stored number, for the last panel (i = count) count + 1,
// which the 200 stored numbers cannot hold for 200 stiffeners.  The count is
// taken as Sketch_Stiffener_Count gives it; 0 for an i outside 0 .. count.
int Sketch_Panel_Number(const Stiffener_Group& group, int i);

// The notch marks that the record's array holds: notch_count within 0 .. 50.
int Sketch_Notch_Count(const Sketch_Record& sketch);
