// The member sections of the list sketches: every girder and stiffener
// section drawn as one filled and outlined shape of its profile kind, with
// the quarter arcs of rolled corners and the marks of welds, placed at a
// reference point, flipped or mirrored, and turned as the caller asks.
//
// The drawing goes into the graphic block the caller opened (and, while the
// sketch file is open, into it as well); it draws no dimensions, texts or
// axes.  Coordinates are model millimetres, x to the right and y downward on
// the sheet (the top flange has the smaller y); a positive angle turns
// counter-clockwise as seen on the sheet, the direction of angle t points to
// (cos t, -sin t).
//
// Dimension fields per kind (Cross_Section, cross_sections/cross_section.h),
// as the drawing reads them:
//   1 flat bar            h, t_w = t
//   2 round bar           h = d
//   3 angle               h = l_1 (the horizontal leg), t_w = t_1, b_fo = l_2
//                         (the leg standing up from the heel), t_fo = t_2
//   4, 5, 7, 10, 13 I     h, t_w, b_fo, t_fo, b_fu, t_fu
//   6, 12 channels        h, t_w, b_fo = l (flange width from the back of the
//                         web), t_fo = t_f
//   8 hollow rectangle    h, t_w, b_fo = b, t_fo = t_f; r outer, r_2 inner radius
//   9 tube                h = d, t_w = t
//   11, 15 T, half I      h, t_w, b_fo = b_f, t_fo = t_f
//   14 Z                  h, t_w, b_fo = b (toe to toe), t_fo = t_f
//   16 box                h, t_w, b_fo, t_fo, b_fu, t_fu (widths over the
//                         outer faces of the webs), b_uo, b_uu the overhangs
//   17 trapezoid          h, t_w, b_fo = b_f (top plate), t_fo = t_f, b_fu =
//                         b (spread of the feet)
// The corner sizes f_o, f_u and the toe radius r_2 come from
// Get_Fillet_Sizes as they are.
//
// Colours: the shape in slot fill_colour with fill pattern 34; all weld marks
// in slot 2 (grey) with pattern 64, edged with pen 1 in slot line_colour;
// outline edges and seam lines with pen line_width in slot line_colour.
#pragma once

#include "cross_sections/cross_section.h"

// Most outline points of a kind (the filled area of a hollow rectangle,
// both contours, needs 41).
inline constexpr int PROFILE_OUTLINE_CAPACITY = 50;
// A toe arc is drawn only for a toe radius above this (mm); otherwise its
// points lie on the corner.
inline constexpr double PROFILE_TOE_ARC_MIN = 0.01;
// A fillet-weld wedge at an I or T junction is drawn from this size on (mm).
inline constexpr double PROFILE_WEDGE_MIN = 0.001;
// The weld triangle of a welded angle, channel or Z needs a weld (a throat
// above NO_WELD_THROAT), and every weld triangle plate thicknesses of this
// at least (mm).
inline constexpr double PROFILE_WELD_PLATE_MIN = 0.001;
// Below this a turn (radians) is no turn; within it of pi/2, pi, 3 pi/2 or
// 2 pi a turn counts as exactly that quarter turn.
inline constexpr double SKETCH_ROTATION_SNAP = 0.001;

// Orientations of Draw_Sketch_Weld_Triangle: where P1 and P2 lie from P0.
inline constexpr int WELD_TRIANGLE_MINUS_X_PLUS_Y = 0;   // P1 (x - a, y), P2 (x - a, y + b)
inline constexpr int WELD_TRIANGLE_PLUS_X_PLUS_Y = 1;    // P1 (x + a, y), P2 (x + a, y + b)
inline constexpr int WELD_TRIANGLE_PLUS_X_MINUS_Y = 2;   // P1 (x + a, y), P2 (x + a, y - b)
inline constexpr int WELD_TRIANGLE_MINUS_X_MINUS_Y = 3;  // any other value: P1 (x - a, y), P2 (x - a, y - b)

// The request of one section drawing.  Cleared by
// Clear_Profile_Drawing_Options, filled by the system sketch.
struct Profile_Drawing_Options {
  double ref_x = 0.0;                  // reference point, mm; where it lies on the
  double ref_y = 0.0;                  //   profile depends on the kind (profile_drawing.cpp)
  double scale = 0.0;                  // the caller's block scale, model mm per list cm; only returned
  int fill_colour = 0;                 // palette slot of the fill; negative: unfilled
  int line_width = 0;                  // pen of the outline and the seam lines; negative: none
  int line_colour = 0;                 // palette slot of outline, seam lines and weld-mark edges;
                                       //   negative: none of them
  int flip = 0;                        // 1: an angle mirrored about the horizontal through the
                                       //   reference point (leg 2 hangs down)
  int mirror = 0;                      // 1: a flat bar mirrored about the vertical through the
                                       //   reference point (it lies left of it)
  const Cross_Section* section = nullptr;  // the section to draw, owned by the caller
  double rotation = 0.0;               // turn of the drawing about the reference point, degrees
};

// Sets every field of the record to zero (no section) and returns the
// record; none for none.
Profile_Drawing_Options* Clear_Profile_Drawing_Options(Profile_Drawing_Options* options);

// Draws the section of the options into the open graphic block and returns
// options->scale unchanged.  The caller has opened a block
// (Begin_Graphic_Block) with a positive scale.  Nothing is written, not even
// the graphic-state pair, for no options, no section, a section of the
// descriptor route, or a kind outside 1 .. 17; the scale (0 without options)
// is returned all the same.
//
// Reference points: flat bar its top-left corner; round bar and tube the
// top of the circle; angle the heel (outer corner), leg 1 running to +x and
// leg 2 upward; channels the back of the web at mid-height, flanges to +x;
// Z the web centre line at the top face, top flange to -x; every other kind
// the web centre line (or the middle) at the top face.  Rotation, flip and
// mirror do not apply to round bars and tubes; flip applies to angles only,
// mirror to flat bars only.
double Draw_Profile_Section(const Profile_Drawing_Options* options);

// One weld triangle: P0 = (x, y) and P1, P2 by the orientation
// (WELD_TRIANGLE_*, a and b in mm), P1 and P2 then turned about P0 by angle
// (radians) as Rotate_Sketch_Points turns points.  Filled in fill_slot with
// pattern 64, its edges P0-P1, P0-P2, P1-P2 in line_slot with pen 1, all
// inside one graphic-state pair.
void Draw_Sketch_Weld_Triangle(int orientation, int fill_slot, int line_slot, double x, double y, double a, double b,
                               double angle);

// Three points of a quarter arc into xs[0 .. 2], ys[0 .. 2]: for j = 0, 1, 2
// the angle phi = (k + 1 + j) pi/8 and the point (cx + rx sin phi,
// cy - ry cos phi), phi running from -y towards +x (k = 0, 4, 8, 12 select
// the quarters starting at -y, +x, +y and -x).  For a negative sign the first
// and third point change places.
void Calc_Corner_Arc_Points(double xs[3], double ys[3], int k, double cx, double cy, double rx, double ry, int sign);

// Turns the n points about (cx, cy) by angle (radians, counter-clockwise on
// the sheet): x' = cx + c (x - cx) + s (y - cy), y' = cy - s (x - cx) +
// c (y - cy), c = cos angle, s = sin angle.  Nothing for |angle| < 0.001; an
// angle within 0.001 of pi/2, pi, 3 pi/2 or 2 pi is exactly that angle, with
// c and s exactly 0 or 1 in magnitude, so that a turned point lies exactly
// where the quarter turn puts it.
void Rotate_Sketch_Points(double cx, double cy, double xs[], double ys[], int n, double angle);
