// The shapes of the screen drawings: the pixel layer between the girder
// preview and profile drawing of the input pages and the environment's px
// calls (platform/px_drawing.h, platform/px_fonts.h).
//
// Coordinates are screen pixels, origin at the top left, y growing
// downwards.  Angles are radians, counter-clockwise as seen on the screen:
// the point at angle a and distance r from (x, y) is (x + r cos a,
// y - r sin a), except where a routine gives its own direction (the circle
// and ring run clockwise on the screen, the quarter-ellipse points from
// straight up clockwise).  Every computed coordinate becomes a pixel either
// by Round_To_Pixel or, where a routine says "truncated", by
// Truncate_To_Pixel; shapes are built in fixed arrays on the stack and
// handed to the library at once.
//
// Colours are the environment's colour codes (platform/px_colours.h, kept
// by name in widgets/screen_colours.h).  A negative colour, and for
// outlines a negative line width, means that the element it belongs to is
// not drawn.  Every routine gives back the drawing colour it found, except
// Draw_Screen_Arrowhead and Draw_Screen_Force_Arrow (which draw in the
// colour the caller set) and Draw_Screen_Dimension (which leaves black and
// font 4096 behind).  No routine keeps state; none clips (the library clips
// to its view).
#pragma once

#include "output/drawing_state.h"

// Magnitude to which a computed coordinate is limited before it becomes an
// int: far off any screen, so that the library clips what lies beyond, and
// far enough from the int range that a few such coordinates can be added.
inline constexpr double SCREEN_COORDINATE_LIMIT = 1000000.0;

// Most vertices of a circle or of each contour of a ring.
inline constexpr int SCREEN_CIRCLE_MAX_VERTICES = 64;

// Font codes of Draw_Screen_Text and Draw_Screen_Dimension.
inline constexpr int SCREEN_FONT_NORMAL = 4096;
inline constexpr int SCREEN_FONT_LARGE = 4097;
inline constexpr int SCREEN_FONT_SMALL = 4098;

// Corner codes of Draw_Screen_Corner_Wedge: the directions of its two legs.
inline constexpr int SCREEN_CORNER_RIGHT_UP = 0;    // legs to +x and up (-y)
inline constexpr int SCREEN_CORNER_UP_LEFT = 1;     // up and to -x
inline constexpr int SCREEN_CORNER_LEFT_DOWN = 2;   // to -x and down (+y)
inline constexpr int SCREEN_CORNER_DOWN_RIGHT = 3;  // down and to +x

// Label placements of Draw_Screen_Dimension.
inline constexpr int SCREEN_LABEL_ABOVE = 0;        // centred above a horizontal line
inline constexpr int SCREEN_LABEL_RIGHT = 1;        // right of a vertical line, at its middle
inline constexpr int SCREEN_LABEL_BELOW_RIGHT = 2;  // right of and below the middle

// A scaled length in whole pixels: sign(x) trunc(|x| + 5/9) (Round_To_Step
// with the step 1), so that fractions from 0.444... on move away from zero:
// 0.45 gives 1, 0.44 gives 0, -0.45 gives -1, 2.5 gives 3.  A value that is
// no number gives 0; others are limited to +-SCREEN_COORDINATE_LIMIT first.
int Round_To_Pixel(double x);

// A computed coordinate truncated toward zero, with the same guards as
// Round_To_Pixel.
int Truncate_To_Pixel(double x);

// A regular n-gon about (x, y) of the radius r: vertex 0 (trunc(x + r), y),
// vertex i at t = 2 pi i / n (trunc(x + r cos t), trunc(y + r sin t)),
// clockwise on the screen.  With fill_colour >= 0 filled (pxFill) in it;
// with line_width and line_colour >= 0 its n edges i -> (i + 1) mod n
// (pxTkLn) in that width and colour.  Nothing at all, not even a colour
// change, for n outside 1 .. 64.
void Draw_Screen_Circle(int x, int y, double r, int n, int fill_colour, int line_width, int line_colour);

// A ring between the outer radius R and the inner radius r about (x, y),
// for 0 < r < R or R < r < 0; any other r draws the circle of radius R
// (Draw_Screen_Circle).  The ring is one slit polygon of 2n + 2 vertices:
// the outer n-gon as the circle's, the outer start (trunc(x + R), y) again,
// the inner start (trunc(x + r), y), the inner vertices at (n - 1) .. 1
// times 2 pi / n, and the inner start again; it is filled in fill_colour
// (>= 0).  The outline (line_width and line_colour >= 0) is the closed outer
// n-gon and the closed inner n-gon; the slit is never outlined.  Nothing at
// all for n outside 1 .. 64.
void Draw_Screen_Ring(int x, int y, double R, double r, int n, int fill_colour, int line_width, int line_colour);

// The quadrilateral (x1, y1), (x1, y2), (x2, y2), (x2, y1) filled in the
// colour (pxFill); nothing at all for a negative colour.
void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour);

// Fill_Screen_Rectangle in fill_colour, then, with line_width and
// line_colour >= 0, the sides (x1, y1)-(x1, y2), (x1, y2)-(x2, y2),
// (x2, y2)-(x2, y1), (x2, y1)-(x1, y1) in that width and colour.
void Draw_Screen_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill_colour, int line_width, int line_colour);

// One line (pxTkLn) in the colour and width when both are >= 0.
void Draw_Screen_Line(int x1, int y1, int x2, int y2, int colour, int width);

// The hexagon of the six points filled in fill_colour (>= 0) and, with
// line_width and line_colour >= 0, outlined edge i -> (i + 1) mod 6.
void Draw_Screen_Hexagon(const int xs[6], const int ys[6], int fill_colour, int line_width, int line_colour);

// The octagon of the eight points filled in fill_colour (>= 0) and, with
// line_colour >= 0, outlined one pixel wide.
void Draw_Screen_Octagon(const int xs[8], const int ys[8], int fill_colour, int line_colour);

// The triangle (x, y), P1 = (x + R(c1 r), y - R(s1 r)), P2 = (x + R(c2 r),
// y - R(s2 r)), R = Round_To_Pixel, c1 and s1 the cosine and sine of start
// and c2, s2 those of start + sweep, each snapped by Snap_Unit_Value: the
// symbol of a fillet or of a fillet weld of leg r pixels.  Filled in
// fill_colour (>= 0); with line_width and line_colour >= 0 the lines
// (x, y)-P1, (x, y)-P2, P1-P2.  A wedge of length 0 is still drawn, as the
// corner point.
void Draw_Screen_Wedge(int x, int y, int r, double start, double sweep, int fill_colour, int line_width,
                       int line_colour);

// The triangle of the three points filled in fill_colour (>= 0) and, with
// line_width and line_colour >= 0, its sides P0-P1, P0-P2, P1-P2 in that
// width and colour: the body of the wedges and weld triangles.
void Draw_Screen_Triangle(const int xs[3], const int ys[3], int fill_colour, int line_width, int line_colour);

// Draw_Screen_Wedge with the start angle corner x pi/2 and the sweep pi/2
// (SCREEN_CORNER_*); any other corner code draws nothing.
void Draw_Screen_Corner_Wedge(int x, int y, int r, int corner, int fill_colour, int line_width, int line_colour);

// A filled arrowhead (pxTri) in the current colour with its tip at (x, y),
// 15 pixels long and 5 pixels half wide, pointing from the direction angle
// towards the tip: base centre B = (x + 15 c, y - 15 s), corners B + (5 s,
// 5 c) and B - (5 s, 5 c), truncated; c and s snapped as for the wedge.
void Draw_Screen_Arrowhead(int x, int y, double angle);

// A force arrow in the current colour: from the start (x, y) a shaft of
// length L, 2 pixels wide, running in the screen direction (-cos a, +sin a)
// to E = (trunc(x - L c), trunc(y + L s)); beyond E the filled head, its
// apex A = E + trunc(L/9 (-c, s)), its base L/3 back from A, 2 L/9 wide
// (L/3 and L/9 integer quotients); the label, when given, at A + trunc(8
// (-c, s)) (pxText).  c and s snapped as for the wedge.  Returns the box of
// the label in the current font (an empty box at the apex without one).
Drawn_Box Draw_Screen_Force_Arrow(int x, int y, int L, const char* label, double angle);

// A dimension line from (x1, y1) to (x2, y2): black (Screen_Colours), font
// 4096, the line one pixel wide; at each end, start first, a white 5 x 5
// dot (pxMask rows 0x70 0xF8 0xF8 0xF8 0x70 over (x - 2, y - 2)-(x + 2,
// y + 2); left out when white is no colour) and a black pxCrcl of radius 2;
// then the label, when given, in black (pxText) at
//   SCREEN_LABEL_ABOVE:       ((x1 + x2)/2 - 3 length, y1 - 2),
//   SCREEN_LABEL_RIGHT:       (x1 + 4, (y1 + y2)/2 + 3),
//   SCREEN_LABEL_BELOW_RIGHT: ((x1 + x2)/2 + 2, (y1 + y2)/2 + 2),
// integer halvings truncating toward zero; any other placement no label.
// Leaves black as the colour and 4096 as the font.
void Draw_Screen_Dimension(int x1, int y1, int x2, int y2, const char* label, int placement);

// A text with its baseline at y (pxBTxt with the flags 0x11) in the colour
// (negative: the current one) and the font of the selector: 1 the small
// font 4098 with 5 pixels a character, 2 the large 4097 with 8, any other
// the normal 4096 with 6.5.  right_aligned 1 ends the text at x: it starts
// at x - length x width, truncated.  The font is selected by Pop_RFont and
// given back by Push_RFont, the colour set back; nothing for no text.
void Draw_Screen_Text(int x, int y, const char* text, int right_aligned, int colour, int font_selector);
// The box Draw_Screen_Text fills with the text: from its start to its
// width, from its top to its descent (pxQTxX in the font of the selector).
Drawn_Box Screen_Text_Box(int x, int y, const char* text, int right_aligned, int font_selector);

// The threaded end of a bolt beyond its nut, vertical (the orientation code
// is not read; 1 is the only one): a bar w wide from y over the length h
// (downwards for h >= 0), its far end chamfered by k = trunc(3 w / 20):
// the hexagon (xl, y), (xl, y + h), (xl + k, y + h + s k), (xr - k, y + h +
// s k), (xr, y + h), (xr, y) with xl = x - trunc(w/2), xr = xl + w, s the
// sign of h, by Draw_Screen_Hexagon with line width 1, filled in
// fill_colour, outlined in line_colour when outline_selector >= 0 and in
// fill_colour otherwise.
void Draw_Screen_Bolt_End(int x, int y, int w, int h, int orientation, int fill_colour, int outline_selector,
                          int line_colour);

// A preloaded bolt in side view, vertical with its head at the top, through
// the package from its top face (x1, y1) to its bottom face (x2, y2) on the
// bolt axis (x1 = x2, y1 < y2), all in pixels: e half the shank diameter,
// f half the width of head and nut, g the head size (4g/5 body, 2g/5
// chamfered top), h the nut height, l and m the upper and lower washer
// thicknesses (0: none, the head or nut then bears on the face itself), o
// half the washer diameter.  The outline colour is line_colour when
// outline_selector >= 0, else fill_colour.  In order: the shank filled
// (pxRect) from (x1 - e, y1 - l) to (x2 + e, y2 + m) and its two long sides
// in the outline colour; the upper washer; the head, an octagon standing on
// y1 - l; the lower washer; the projecting end (Draw_Screen_Bolt_End, 2e
// wide, h/2 long from y2 + m + h); the nut, an octagon chamfered at both
// ends from y2 + m to y2 + m + h.  Washers are framed rectangles in
// fill_colour with line_colour, width 1.  A negative fill_colour leaves the
// shank, washers, head and nut unfilled.  The orientation code is not read
// (1, vertical, is the only one).
void Draw_Screen_Bolt(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m, int o,
                      int orientation, int fill_colour, int outline_selector, int line_colour);

// n points of a quarter of the ellipse of radii rx, ry about (cx, cy),
// without its end points, into xs[0 .. n - 1], ys[0 .. n - 1]: with step
// (pi/2) / (n + 1), point j at t = (s + j + 1) step is (cx + R(rx sin t),
// cy - R(ry cos t)), R = Round_To_Pixel; t = 0 is straight above the centre
// and t grows clockwise on the screen, so that s = k (n + 1) selects the
// quarter k (0 top to right, 1 right to bottom, 2 bottom to left, 3 left to
// top).  A negative direction reverses the n points.  Nothing is written
// for n <= 0; the arrays hold at least n values.
void Fill_Quarter_Ellipse_Points(int cx, int cy, double rx, double ry, int xs[], int ys[], int s, int n,
                                 int direction);
