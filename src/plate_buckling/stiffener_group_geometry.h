// Where the longitudinal stiffeners of a group stand on their plate: the
// gross widths of the sub-panels between them and the two sub-panels next
// to a loaded flange.  Lengths in mm; the positions are those of
// Buckling_Stiffener_Group (the first from the plate's start edge y = 0 to
// the first stiffener's centre line, then the spacings).
#pragma once

#include "materials/plate_record.h"
#include "plate_buckling/buckling_panel_model.h"

// The longitudinal stresses at the two edges of a plate, linear between
// them (N/mm², compression positive).  The start edge is the one the
// stiffeners' positions are measured from.
struct Plate_Edge_Stresses {
  double start = 0.0;  // at the edge y = 0
  double end = 0.0;    // at the edge y = b
};

// The stress at y of a plate of width b (the start edge's below 0.001 mm of
// width).
double Edge_Stress_At(const Plate_Edge_Stresses& edges, double b, double y);

// The larger of the two edge stresses: the more compressed edge's.
double Larger_Edge_Stress(const Plate_Edge_Stresses& edges);

// A plate under its edge stresses, as the formulas of its critical stresses
// and of its columns take it.
struct Stressed_Plate {
  const Plate_Record* plate = nullptr;  // t, width b (of the plate, or of the strip a step names), length
                                        // a = l, material (E, nu, f_y)
  Plate_Edge_Stresses edges;            // at y = 0 and y = b of the whole plate, N/mm²
  int internal = 1;                     // 1 both longitudinal edges supported; 0 an outstand, its free edge
                                        // at y = b (the end edge)
  const Buckling_Stiffener_Group* group = nullptr;  // its longitudinal stiffeners, or none
};

// Gross widths of the sub-panels 0..n of a plate of width b with the
// group's n stiffeners, each w wide at the plate: b_0 = position 0 - w/2,
// b_i = position i - w, b_n the rest.  widths holds n + 1 entries.
void Calc_Sub_Panel_Widths(const Buckling_Stiffener_Group* group, double w, double b, double* widths);

// The two sub-panels of a longitudinally stiffened web next to the flange a
// transverse load acts on, counted from that flange (EN 1993-1-5 6.4(3)
// and A.3): b_1 the loaded sub-panel's clear depth between the loaded
// flange and the stiffener, b_2 the next one's (mm), in either method and
// web width mode.  The web of depth h_w and thickness t_w carries the
// group's stiffeners (positions of their centre lines from the top edge,
// Calc_Sub_Panel_Widths with the stiffener's width at the web from face to
// face, Get_Web_Outer_Width at t_w); bottom 1 for a load on the bottom flange, which
// takes the last sub-panel and the one before it.  Both 0 without a
// stiffener (none, or a count outside 1 .. 200).
struct Loaded_Sub_Panels {
  double b_1 = 0.0;  // mm
  double b_2 = 0.0;  // mm
};
Loaded_Sub_Panels Get_Loaded_Sub_Panels(const Buckling_Stiffener_Group* group, double t_w, double h_w, int bottom);
