// The member sections on the input pages: one Cross_Section drawn in screen
// pixels as a filled outline of its profile kind, with the quarter arcs of
// rolled fillets, toes and hollow-section corners, the inner outline of
// hollow sections and the grey weld marks of welded sections and boxes,
// placed at a reference point, scaled, flipped, mirrored and turned.  No
// text, axis or dimension is drawn.  The list sketches draw the same kinds
// with profile_drawing.h; here every length of a point is turned into whole
// pixels on its own (Round_To_Pixel of scale x length) before the lengths
// are added, so that the outline is built of whole pixels.
//
// Dimension fields per kind (cross_sections/cross_section.h), as the
// drawing reads them:
//   1 flat bar            h, t_w = t (width)
//   2 round bar           h = d
//   3 angle               h = l_1 (the horizontal leg along the bottom),
//                         t_w = t_1 (its thickness), b_fo = l_2 (the leg
//                         standing up from the heel), t_fo = t_2
//   4, 5, 7, 10, 13 I     h, t_w, b_fo, t_fo, b_fu, t_fu
//   6, 12 channels        h, t_w, b_fo = l (flange width from the back of the
//                         web), t_fo = t_f
//   8 hollow rectangle    h, t_w (side walls), b_fo = b, t_fo = t_f; r the
//                         outer, r_2 the inner corner radius
//   9 tube                h = d, t_w = t
//   11, 15 T, half I      h, t_w, b_fo = b_f, t_fo = t_f
//   14 Z                  h, t_w, b_fo = b (toe to toe), t_fo = t_f
//   16 box                h, t_w, b_fo, t_fo, b_fu, t_fu (widths over the
//                         outer faces of the webs), b_uo, b_uu the overhangs
//   17 trapezoid          h, t_w, b_fo = b_f (closed side), t_fo = t_f,
//                         b_fu = b (open side)
// Corner sizes come from Get_Fillet_Sizes: f_o at the top junction, f_u at
// the bottom one, r_2 at the toes (rolled: r, r, r_2; welded: the weld legs
// a·√2, 0 at a through-welded junction, and no toe radius).
#pragma once

#include "cross_sections/cross_section.h"

// Most points of an outline (the I family has 44, the filled area of a
// hollow rectangle 42).
inline constexpr int SCREEN_OUTLINE_CAPACITY = 50;
// A toe is rounded only for a toe radius above this (mm); otherwise its
// five points lie on the corner.
inline constexpr double SCREEN_TOE_ARC_MIN = 0.01;
// Within this of 0, pi/2, pi or 3 pi/2 (radians) a turn is exactly that
// quarter turn.
inline constexpr double SCREEN_ROTATION_SNAP = 0.001;

// Variants of Draw_Screen_Weld_Triangle: where its third corner lies.
inline constexpr int SCREEN_WELD_TRIANGLE_BELOW = 0;  // P2 = (x, y + h)
inline constexpr int SCREEN_WELD_TRIANGLE_LEFT = 1;   // P2 = (x - w, y)

// The request of one section drawing, cleared by
// Init_Profile_Screen_Options and filled by the preview.
struct Profile_Screen_Options {
  int ref_x = 0;                // reference point, pixels; where it lies on the
  int ref_y = 0;                //   profile depends on the kind (below)
  double scale = 0.0;           // pixels per mm
  int fill_colour = -1;         // colour code of the fill; negative: unfilled
  int line_width = 0;           // width of the outline, pixels (the preview passes 1); negative: none
  int line_colour = -1;         // colour code of outline, seam lines and weld-mark edges;
                                //   negative: none of them
  int cavity_colour = -1;       // fill of a box's cavity; negative: the preview background
                                //   (Screen_Colours.sketch_background)
  int flip = 0;                 // non-zero: an angle is drawn upside down (v -> -v)
  int mirror = 0;               // non-zero: a flat bar is drawn mirrored left to right (u -> -u)
  Cross_Section* section = nullptr;  // the section to draw, owned by the caller; checked and
                                     //   possibly normalised by the drawing
  double rotation = 0.0;        // turn of the finished drawing, degrees, counter-clockwise on screen
};

// Clears the record: every field 0 (no section), the fill, line and cavity
// colours -1 (none).  Nothing for none.
void Init_Profile_Screen_Options(Profile_Screen_Options* options);

// Draws the section of the options with the px calls and gives back the
// drawing colour it found.  The section is first checked with
// Check_Cross_Section (no list, no message), which may normalise the
// caller's record: a caller whose section must stay as it is passes a copy.
// Nothing is drawn, no message shown and the colour left alone for no
// options, no section, a section of the descriptor route, a section the
// check refuses, or a kind outside 1 .. 17.
//
// Reference points (ref_x, ref_y): flat bar its top-left corner; round bar
// and tube the top of the circle; angle the heel, leg 1 running right along
// the bottom and leg 2 up; I family, T, half I, hollow rectangle, box and
// trapezoid the middle of the top face; channels the back of the web at
// mid-height, flanges to the right; Z the middle of the web's top end, top
// flange to the left.  The rotation turns about the reference point, for
// the hollow rectangle, the box and the Z about the centroid pixel; round
// bars and tubes are never turned.  flip applies to angles, mirror to flat
// bars only.
//
// In order: the fill (fill_colour; a hollow rectangle as one slit polygon
// that leaves the cavity unpainted, a box's cavity painted afterwards in
// cavity_colour); the outline in line_colour with line_width (hollow
// sections' inner outline in black); the weld marks, filled grey (130,
// 130, 130) and edged one pixel wide in line_colour: welded I and T
// sections a wedge of the weld leg in each web-flange corner (size 0 at a
// through-welded junction) and a seam line along each welded flange's inner
// face; welded channels, angles, Z and hollow rectangles a triangle halving
// each corner square where web and flange overlap (left out when a leg is
// under one pixel); boxes a wedge at each web end.
void Draw_Profile_Section_On_Screen(const Profile_Screen_Options* options);

// Turns the n points in place about (cx, cy) by angle (radians,
// counter-clockwise on screen): x' = R(cx + c (x - cx) + s (y - cy)),
// y' = R(cy + c (y - cy) - s (x - cx)), R = Round_To_Pixel, c and s the
// cosine and sine of the angle.  Within 0.001 of 0, pi/2, pi or 3 pi/2 the
// quarter turn's exact c and s are taken; any other angle (also near 2 pi
// or below 0) uses the plain cosine and sine.  An angle that is no number
// leaves the points as they are; nothing for n <= 0.
void Rotate_Screen_Points(int cx, int cy, int xs[], int ys[], int n, double angle);
// Rotate_Screen_Points for exactly four points.
void Rotate_Screen_Quad(int cx, int cy, int xs[4], int ys[4], double angle);
// Rotate_Screen_Points for the one point (*x, *y).
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle);

// A weld triangle: P0 = (x, y), P1 = (x - w, y + h) and P2 = (x, y + h)
// (SCREEN_WELD_TRIANGLE_BELOW) or (x - w, y) (SCREEN_WELD_TRIANGLE_LEFT),
// P1 and P2 turned about P0 by angle as Rotate_Screen_Points turns; filled
// in fill_colour and its sides P0-P1, P0-P2, P1-P2 drawn one pixel wide in
// line_colour, each only for a colour >= 0.  Gives back the drawing colour
// it found.
void Draw_Screen_Weld_Triangle(int x, int y, int w, int h, double angle, int variant, int fill_colour,
                               int line_colour);
