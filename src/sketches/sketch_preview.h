// The girder preview of the input pages: the girder of the position drawn
// as a cross-section into the picture area of a page, to scale, with its
// ribs and longitudinal stiffeners, their welds and dimension chains, and,
// as the page asks, the crane rail with its fastening, the body that
// introduces a load (crossing girder, welded-on plate, support), the load
// arrows and the fatigue notch points.
//
// The preview draws straight from the position with the screen shapes of
// screen_primitives.h and the profile drawing of screen_profile_drawing.h.
// The lengths it reads are mm (the pages keep the cross-sections, rails and
// stiffener layouts in mm); forces count only by their sign against 0.001.
// Pixels: y downward; R(v) below is Round_To_Pixel(v), each scaled length
// rounded on its own.
#pragma once

struct Position_Record;

// What one drawing shows, filled by the page that draws it.
struct Sketch_Preview_Options {
  Position_Record* position = nullptr;  // the position to draw (the pages pass Current_Position)
  int show_ribs = 0;                    // the transverse stiffeners (ribs) beside the web
  int show_stiffener_chains = 0;        // the chains "dst0" / "dst" of the longitudinal stiffeners
  int show_detail_dimensions = 0;       // "es" of the rail bolts, "ey" and "ny" of the wheels
  int show_notch_points = 0;            // the fatigue notch points with their numbers
  int show_loads = 0;                   // the load arrows
  int show_load_details = 0;            // rail, crossing girder, welded-on plate or support, and
                                        //   room for them in the scale
  int show_notch_axes = 0;              // the axes y_f and z_f of the notch points
};

// Pixels per mm of the last drawing whose girder gave a scale: 0 at program
// start, kept by a drawing whose girder has no extent to scale by (kind 0
// or the Z section 14, or a width or height below 1 mm).  Main thread only.
extern double Preview_Scale;

// Draws the girder of options->position into the pixel rectangle (x1, y1)
// - (x2, y2), over what the caller has put there.
//
// Frame: usable width W = x2 - x1 - 20 and height H = y2 - y1 - 40; the web
// axis at xc = x1 + W/2.  With show_load_details the room e above the
// girder (rail height h_r of a crane girder; the crossing girder's h, or
// max(0.3 h, 4 a_w) of a welded-on plate) or below it (0.3 h under a
// support; the crossing girder or the welded-on plate of a load on the
// bottom flange) is added to the girder's height.  The scale is
// min(Round_To_Step(W / width, 0.001), Round_To_Step(H / height, 0.001))
// when width and height are at least 1 mm; it is kept in Preview_Scale.
// The girder's top is at y1 + 20 + R(e s) for a load on the top flange, at
// y1 for one on the bottom flange.
//
// Order: the ribs (show_ribs, transverse stiffeners on, girder of the I
// family), the girder, the longitudinal stiffeners (switch on; flange
// groups only on a box), then the load details, the loads and the notch
// points as the options ask.  The colour is black afterwards.
//
// The position is read only: the girder and the stiffeners are drawn from
// copies, since the profile drawing checks and may normalise the section it
// draws.  Stiffener counts are taken up to STIFFENER_CAPACITY and notch
// points up to MAX_NOTCH_POINTS, whatever a damaged file holds.  Nothing
// for no options or no position.
void Draw_Sketch_Preview(int x1, int y1, int x2, int y2, const Sketch_Preview_Options* options);
