// The frame of one girder preview (sketch_preview.h), shared by the drawing
// of the girder and its stiffeners (sketch_preview.cpp) and the drawing of
// the rail, the load bodies, the loads and the notch points
// (preview_details.cpp).
#pragma once

#include <vector>

#include "position/position_record.h"
#include "sketches/screen_primitives.h"
#include "sketches/sketch_preview.h"

// Beyond this a length or a weld throat is drawn (mm).
inline constexpr double PREVIEW_PART_MIN = 0.1;
// Beyond this in magnitude a load counts (kN on the pages, N in a
// calculation: only the sign matters).
inline constexpr double PREVIEW_LOAD_MIN = 0.001;

struct Preview_Frame {
  const Position_Record& p;          // the position drawn, read only
  const Sketch_Preview_Options& o;   // what the page asks for
  int x1, y1, x2, y2;                // the picture's rectangle, pixels
  int xc;                            // the web axis
  int y0;                            // the girder's top face
  double s;                          // pixels per mm (Preview_Scale)
  double e;                          // room above or below the girder for the load details, mm
  double e2;                         // height of the detail on the flange (rail foot, crossing
                                     //   girder, welded-on plate), mm
  double z_s;                        // the girder's centroid below its top face, mm, of the
                                     //   section as drawn (after its check)
  mutable std::vector<Drawn_Box> texts;  // the boxes of the texts drawn so far that a notch number
                                     //   must not cover (the load's label, "ey"), pixels

  // A length in mm scaled to whole pixels.
  int px(double mm) const { return Round_To_Pixel(mm * s); }
  bool load_on_top() const { return p.load_flange != 1; }
};

// The crane rail with its fastening, or the crossing girder, welded-on
// plate or support of a load introduction (show_load_details).
void Draw_Preview_Load_Details(const Preview_Frame& f);
// The load arrows (show_loads) with the "ey" and "ny" dimensions
// (show_detail_dimensions).
void Draw_Preview_Loads(const Preview_Frame& f);
// The notch points with their numbers and axes (show_notch_points).
void Draw_Preview_Notch_Points(const Preview_Frame& f);
