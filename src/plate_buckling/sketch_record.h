// The sketch record: what the system sketch of a position draws.  Plate
// buckling fills it with the girder, its stiffener groups and the
// ineffective zones of the effective section; the section values of an
// effective section are computed from its groups and holes.
#pragma once

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"

struct Sketch_Record {
  Cross_Section girder;                              // the girder section
  Stiffener_Group groups[STIFFENER_GROUP_COUNT];     // web, top flange, bottom flange: count, stiffener,
                                                     // positions, sub-panel numbers, side code
  Plate_Holes holes[STIFFENER_GROUP_COUNT];          // per plate and sub-panel: hole width and centre, mm
  int transverse_stiffener_present = 0;              // 1: the transverse stiffener is drawn
  Cross_Section transverse_stiffener;                // its section
  int effective_section = 0;                         // 1: draw the effective section with its holes
  double scale = 0.0;                                // scale of the last drawing, cm per mm (read back)
};

// Empty girder, stiffener and transverse-stiffener sections; all counts,
// positions, per-stiffener arrays and holes 0; the effective-section switch
// 0; the scale 0 (chosen automatically).  Nothing for none.
void Init_Sketch_Record(Sketch_Record* sketch);
