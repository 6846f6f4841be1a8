// The composite drawing routines of the list sketches: plates and
// rectangles, bands, fillet and weld wedges, fillet-weld symbols, the bolts
// of a rail fastening in plan and in side view, and the points of the
// quarter arcs that cut the corners of a transverse stiffener.
//
// Every routine writes records into the graphic block open at the time
// (output/graphic_blocks.h) and, while a sketch file is open, the writer
// mirrors each element into it.  Coordinates are model millimetres of the
// sketch; the block's window and scale map them to the page.  The sketches
// open their blocks with y growing downwards on the page, so directions are
// stated in model terms: a positive angle turns from +x towards -y, and the
// point at angle a and distance r from (x, y) is (x + r cos a, y - r sin a).
//
// Colours are Plot_Palette slots 0 to 29 (output/plot_colours.h); a negative
// slot means "none".  A pen is the line-width number of the record " 4 n"; a
// negative pen means no outline.  A fill pattern is the number of the record
// " 20  n".  Every routine brackets what it writes with Push_Graphic_State
// and Pop_Graphic_State, so that its colour, pen, pattern and dash do not
// reach the caller; a routine that draws nothing for its size writes not
// even that pair.  None keeps state between calls.
#pragma once

// Palette slots the primitives choose themselves.
inline constexpr int SKETCH_SLOT_BLACK = 0;  // outlines of bolts, labels of weld symbols
inline constexpr int SKETCH_SLOT_GREY = 2;   // weld marks (110, 110, 110)
inline constexpr int SKETCH_SLOT_BROWN = 13; // washers in side view

// Fill patterns the primitives choose themselves.
inline constexpr int SKETCH_PATTERN_SOLID = 1;    // bolt shank, head, nut and washers in side view
inline constexpr int SKETCH_PATTERN_SECTION = 34; // member sections
inline constexpr int SKETCH_PATTERN_WASHER = 59;  // washer circle of a bolt in plan view
inline constexpr int SKETCH_PATTERN_WELD = 64;    // wedges, weld triangles

// A wedge, a corner wedge or a weld symbol shorter than this draws nothing (mm).
inline constexpr double SKETCH_MIN_LENGTH = 0.001;
// Washers, heads and holes of bolts and washers in side view are drawn only
// when larger than this (mm).
inline constexpr double SKETCH_BOLT_PART_MIN = 0.1;
// A weld throat above this has a two-digit label and a longer reference line (mm).
inline constexpr double SKETCH_WELD_LONG_LABEL = 9.45;

// Corners of Draw_Sketch_Corner_Wedge: the directions of its two legs.
inline constexpr int SKETCH_CORNER_PLUS_X_MINUS_Y = 0;
inline constexpr int SKETCH_CORNER_MINUS_Y_MINUS_X = 1;
inline constexpr int SKETCH_CORNER_MINUS_X_PLUS_Y = 2;
inline constexpr int SKETCH_CORNER_PLUS_Y_PLUS_X = 3;

// Orientations of the fillet-weld symbols: where the reference line lies
// from the weld point (x, y) and which way it runs.
inline constexpr int WELD_SYMBOL_ABOVE_RIGHT = 0;  // above, running to +x
inline constexpr int WELD_SYMBOL_ABOVE_LEFT = 1;   // above, running to -x
inline constexpr int WELD_SYMBOL_BELOW_RIGHT = 3;  // below (larger y), running to +x
// Kinds of Draw_Sketch_Weld_Corner.
inline constexpr int WELD_SYMBOL_SINGLE = 1;  // fillet weld on one side
inline constexpr int WELD_SYMBOL_DOUBLE = 2;  // double fillet weld: the triangle mirrored about the line

// A rectangle with the corners (x1, y1), (x1, y2), (x2, y2), (x2, y1), in
// this order.  With fill_colour >= 0: that slot as colour, the fill pattern
// and one 4-point filled polygon.  With pen and line_colour both >= 0: the
// four edges corner 1 to 2, 2 to 3, 3 to 4, 4 to 1, each a Draw_Palette_Line
// in line_colour with the pen.  mm.
void Draw_Sketch_Rect(double x1, double y1, double x2, double y2, int fill_colour, int fill_pattern, int pen,
                      int line_colour);

// A band: as Draw_Sketch_Rect with the corners P1 - T/2, P2 - T/2, P2 + T/2,
// P1 + T/2, where P1 = (x1, y1), P2 = (x2, y2) and T = (tx, ty); a plate of
// thickness t standing from P1 to P2 is drawn with T = (t, 0).  mm.
void Draw_Sketch_Band(double x1, double y1, double x2, double y2, double tx, double ty, int fill_colour,
                      int fill_pattern, int pen, int line_colour);

// A filled triangle (pattern 64) with the corners (xs[i], ys[i]), i = 0, 1,
// 2: colour fill_colour (a negative slot keeps the colour in force), filled;
// with pen >= 0 the edges 0-1, 0-2 and 1-2 as Draw_Palette_Line in
// line_colour with the pen.  The body of the wedges and weld triangles.
void Draw_Sketch_Weld_Mark(const double xs[3], const double ys[3], int fill_colour, int pen, int line_colour);

// A wedge, the mark of a fillet or a fillet weld of leg r: the triangle from
// the corner Q = (x, y) to P0 = (x + r c0, y - r s0) and P1 = (x + r c1,
// y - r s1), with c0, s0 the cosine and sine of the start angle and c1, s1
// those of start + sweep (radians), each snapped by Snap_Unit_Value, drawn
// by Draw_Sketch_Weld_Mark (edges Q-P0, Q-P1, P0-P1).  Nothing at all
// when r < 0.001 mm.
void Draw_Sketch_Wedge(double x, double y, double r, double start, double sweep, int fill_colour, int pen,
                       int line_colour);

// A wedge with the start angle corner x pi/2 and the sweep pi/2: corner 0
// has its legs towards +x and -y, 1 towards -y and -x, 2 towards -x and +y,
// 3 towards +y and +x (SKETCH_CORNER_*).  Nothing for r < 0.001 mm or a
// corner outside 0 .. 3.
void Draw_Sketch_Corner_Wedge(double x, double y, double r, int corner, int fill_colour, int pen, int line_colour);

// The symbol of a fillet weld of throat a (mm) at the weld point (x, y), in
// the size s (mm; u = s / 10 is the symbol's unit):
//   orientation 0: the near end N of the reference line at (x + u, y - u)
//     (kind 2: y - 3u), the line running to +x, the label anchored bottom
//     left; 1: N at (x - u, y - u) (kind 2: y - 3u), running to -x, label
//     bottom right; 3: N at (x + u, y + 3u) for both kinds, running to +x,
//     label bottom left; any other orientation counts as 0;
//   the far end F 5u beyond N, 6u when a > 9.45 (a two-digit label);
//   the leader from (x, y) to N and the reference line N-F in line_colour
//     with the pen, the label "a<a>" (no decimals) in black at N;
//   at F a triangle pointing along the line, F, (F.x -+ 2u, N.y - 2u),
//     (F.x -+ 2u, N.y), closed, in line_colour; kind 2 adds the triangle F,
//     (F.x -+ 2u, N.y - 2u), (F.x -+ 2u, N.y + 2u), which mirrors the first
//     about the reference line.
// The pen record and the solid dash record stand first.  The triangles, like
// the two lines, are left out when the pen or line_colour is negative.
// Nothing at all when a < 0.001 mm.  The callers give pen 1.
void Draw_Sketch_Weld_Corner(int orientation, int kind, double x, double y, double a, double s, int pen,
                             int line_colour);
// Draw_Sketch_Weld_Corner with kind 1 (WELD_SYMBOL_SINGLE).
void Draw_Sketch_Fillet_Weld(double x, double y, double a, int orientation, double s, int pen, int line_colour);
// Draw_Sketch_Weld_Corner with kind 2 (WELD_SYMBOL_DOUBLE).
void Draw_Sketch_Double_Fillet_Weld(double x, double y, double a, int orientation, double s, int pen,
                                    int line_colour);

// A circle as a polygon of 16 vertices (x + r sin tk, y + r cos tk), tk =
// k x 22.5 degrees, starting at (x, y + r) and running from +y towards +x.
// With fill_colour >= 0: that colour, the fill pattern, the filled polygon
// and the pen record with pen 1; then, with pen and line_colour >= 0, the
// pen record with the pen, line_colour and the closed polygon.  mm.
void Draw_Sketch_Circle(int fill_colour, int fill_pattern, int pen, double x, double y, double r, int line_colour);
// As Draw_Sketch_Circle with 6 vertices at tk = k x 60 degrees.
void Draw_Sketch_Hexagon(int fill_colour, int fill_pattern, int pen, double x, double y, double r, int line_colour);

// A bolt seen along its axis at (x, y), radii in mm, each part drawn only
// when its radius exceeds 0.1: the washer, a circle filled in line_colour
// with pattern 59 and outlined in line_colour; the hexagon of head or nut,
// filled in fill_colour with the fill pattern and outlined in fill_colour
// when there is a hole (else in line_colour); the hole, after the dashed
// record " 38 2 0.03 0.05 0", an unfilled circle in line_colour.  The solid
// dash record " 38 0   0" ends the bolt.  Outlines with the pen.
void Draw_Sketch_Bolt_Plan(double x, double y, double hole_radius, double hexagon_radius, double washer_radius,
                           int fill_colour, int fill_pattern, int line_colour, int pen);

// A preloaded bolt in side view, its axis vertical at x, through a package
// between the head-side bearing face y1 and the nut-side face y2 (y1 < y2;
// the head lies at smaller y), mm: e half the shank diameter, f half the
// width across corners of head and nut, g the head height, h the nut height,
// l and m the washer thicknesses under the head and under the nut (0 or
// below 0.1: no washer; the head then stands on the face itself), o half
// the washer width.  The shank from y1 - l to y2 + m filled in fill_colour
// (pattern 1) with its two long sides in black, pen 1; washers brown with
// black outlines; head (0.8 g body, 0.2 g chamfer away from the package),
// protruding end (0.5 h beyond the nut) and nut (0.7 h body, 0.15 h chamfers
// at both ends) in fill_colour, outlined black.
void Draw_Sketch_Bolt(double x, double y1, double y2, double e, double f, double g, double h, double l, double m,
                      double o, int fill_colour);

// A head or nut in side view standing on the reference face y and reaching
// towards smaller y: body height `body`, chamfer `far_chamfer` at the end
// away from y and `near_chamfer` at y, width across corners w (mm).  The
// 8-point outline (x -+ w/2 and x -+ 5w/12 at the chamfers) filled in
// fill_colour with the pattern and outlined closed in black, then the edge
// lines at x -+ w/4 with the two short lines of each chamfer that is not 0
// (to x -+ w/3 and x -+ w/6), the -x side first.
void Draw_Sketch_Hex_Head(double x, double y, double body, double far_chamfer, double near_chamfer, double w,
                          int fill_colour, int fill_pattern);

// The threaded end of a bolt beyond its nut, from the base y towards larger
// y by the length L, width w, the far end chamfered by c = 0.15 w: the
// 6-point outline (x - w/2, y), (x - w/2, y + L), (x - w/2 + c, y + L + c),
// (x + w/2 - c, y + L + c), (x + w/2, y + L), (x + w/2, y) filled in
// fill_colour with the pattern and outlined closed in black.  mm.
void Draw_Sketch_Bolt_End(double x, double y, double w, double L, int fill_colour, int fill_pattern);

// The n points of a quarter of the ellipse of radii rx, ry about (x, y)
// without its end points, into xs[0 .. n - 1], ys[0 .. n - 1]: with step =
// (pi/2) / (n + 1), point i - 1 (i = 1 .. n) at theta = (k0 + i) step is
// (x + rx sin theta, y - ry cos theta); theta runs from -y towards +x.  With
// n = 3, k0 = 0, 4, 8, 12 select the quarters starting at -y, +x, +y and -x.
// A negative order reverses the n points.  Nothing for n < 1; the arrays
// hold at least n values.
void Calc_Arc_Points(double x, double y, double rx, double ry, double xs[], double ys[], int k0, int n, int order);
