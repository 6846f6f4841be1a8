// The girder preview beside the fields of the fatigue and load-introduction
// pages: what one page asks the preview to show, and the one call through
// which the pages draw it.
#pragma once

#include "position/position_record.h"

// The switches of one page's preview.
struct Girder_Preview_Switches {
  int ribs = 0;                  // the ribs (transverse stiffeners) beside the web
  int stiffener_chains = 0;      // dimension chains of the longitudinal stiffeners
  int detail_dimensions = 0;     // e_s of the rail bolts, e_y and n_y of the wheels
  int notch_points = 0;          // the notch points with their numbers
  int loads = 0;                 // the load arrows
  int load_details = 0;          // rail, crossing girder, welded-on plate or support
  int notch_axes = 0;            // the axes y_f and z_f of the notch points
};

// Draws the girder of the position into the pixel rectangle (x1, y1) -
// (x2, y2) with what the switches ask.  The position is only read.
// Nothing for none.
void Draw_Girder_Preview(int x1, int y1, int x2, int y2, Position_Record* position,
                         const Girder_Preview_Switches& switches);
