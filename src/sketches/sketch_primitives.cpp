/*
 * Turns the sizes of sketch parts into corner points and writes them to the open graphic block as
 * filled polygons, lines and labels. Rectangles and bands meet in one quadrilateral helper,
 * circles and hexagons in one polygon helper, and the wedges end in the weld mark. The two bolt
 * views are assembled from these shapes, back to front, so the order of their calls decides what
 * lies on top. Composite routines may nest freely because each public drawing routine restores the
 * graphic state it found. Calc_Arc_Points writes no record and only fills the caller's arrays.
 */
#include "sketches/sketch_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "output/graphic_blocks.h"
#include "output/plot_colours.h"
#include "sketches/unit_snap.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr int SOLID_DASH = 0;       // Set_Dash_Pattern: " 38 0   0"
constexpr int BOLT_HOLE_DASH = 2;   // Set_Dash_Pattern: " 38 2 0.03 0.05 0"
// Also the size of the point arrays in Draw_Regular_Polygon, so no polygon drawn there can have
// more vertices than this.
constexpr int CIRCLE_VERTICES = 16;
constexpr int HEXAGON_VERTICES = 6;
constexpr int FILL_OUTLINE_PEN = 1;  // pen record after the fill of a circle or hexagon
constexpr int BOLT_LINE_PEN = 1;     // long sides of the shank, washer outlines

// A quadrilateral filled and outlined as the rectangle and the band draw it.
void Draw_Quadrilateral(const double xs[4], const double ys[4], int fill_colour, int fill_pattern, int pen,
                        int line_colour) {
  Push_Graphic_State();
  if (fill_colour >= 0) {
    Set_Palette_Line_Colour(fill_colour);
    Set_Fill_Pattern(fill_pattern);
    Fill_Polygon_If_Enabled(4, xs, ys);
  }
  // The corners must run round the outline, not crosswise; the modulo closes it, with i = 3
  // joining the last corner to the first.
  if (pen >= 0 && line_colour >= 0)
    for (int i = 0; i < 4; ++i) Draw_Palette_Line(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], line_colour, pen);
  Pop_Graphic_State();
}

// A regular polygon of n vertices (x + r sin tk, y + r cos tk), tk = 2 pi k / n.
void Draw_Regular_Polygon(int n, int fill_colour, int fill_pattern, int pen, double x, double y, double r,
                          int line_colour) {
  double xs[CIRCLE_VERTICES], ys[CIRCLE_VERTICES];
  // Keeps the writes below inside the two arrays; for n = 0 the loop does not run, so nothing is
  // divided by n.
  n = std::clamp(n, 0, CIRCLE_VERTICES);
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * PI * k / n;
    // In floating point sin(pi) is about 1.2e-16 rather than 0, so sine and cosine pass through
    // Snap_Unit_Value before r scales them.
    xs[k] = x + r * Snap_Unit_Value(std::sin(t));
    ys[k] = y + r * Snap_Unit_Value(std::cos(t));
  }
  Push_Graphic_State();
  if (fill_colour >= 0) {
    Set_Palette_Line_Colour(fill_colour);
    Set_Fill_Pattern(fill_pattern);
    Fill_Polygon_If_Enabled(n, xs, ys);
    Set_Line_Width(FILL_OUTLINE_PEN);
  }
  if (pen >= 0 && line_colour >= 0) {
    Set_Line_Width(pen);
    Set_Palette_Line_Colour(line_colour);
    Draw_Polyline(n, xs, ys);
  }
  Pop_Graphic_State();
}

// Fills the closed outline of n points in the colour and pattern and
// outlines it in black.
void Draw_Black_Edged_Shape(int n, const double xs[], const double ys[], int fill_colour, int fill_pattern) {
  // Has no push and pop of its own, so the caller must bracket it. It leaves black in force, and
  // Draw_Sketch_Hex_Head relies on that for its edge lines.
  Set_Fill_Pattern(fill_pattern);
  Set_Palette_Line_Colour(fill_colour);
  Fill_Polygon_If_Enabled(n, xs, ys);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  Draw_Polyline(n, xs, ys);
}

}  // namespace

void Draw_Sketch_Rect(double x1, double y1, double x2, double y2, int fill_colour, int fill_pattern, int pen,
                      int line_colour) {
  // The corners may be given in either order: Draw_Sketch_Bolt passes a washer's face first and
  // its smaller y second.
  const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  Draw_Quadrilateral(xs, ys, fill_colour, fill_pattern, pen, line_colour);
}

void Draw_Sketch_Band(double x1, double y1, double x2, double y2, double tx, double ty, int fill_colour,
                      int fill_pattern, int pen, int line_colour) {
  // Half of T goes to each side of the axis: from (0, 0) to (0, 100) with T = (10, 0) the corners
  // are (-5, 0), (-5, 100), (5, 100), (5, 0).
  const double hx = tx / 2.0, hy = ty / 2.0;
  const double xs[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx}, ys[4] = {y1 - hy, y2 - hy, y2 + hy, y1 + hy};
  Draw_Quadrilateral(xs, ys, fill_colour, fill_pattern, pen, line_colour);
}

void Draw_Sketch_Weld_Mark(const double xs[3], const double ys[3], int fill_colour, int pen, int line_colour) {
  Push_Graphic_State();
  Set_Palette_Line_Colour(fill_colour);
  Set_Fill_Pattern(SKETCH_PATTERN_WELD);
  Fill_Polygon_If_Enabled(3, xs, ys);
  if (pen >= 0) {
    Draw_Palette_Line(xs[0], ys[0], xs[1], ys[1], line_colour, pen);
    Draw_Palette_Line(xs[0], ys[0], xs[2], ys[2], line_colour, pen);
    Draw_Palette_Line(xs[1], ys[1], xs[2], ys[2], line_colour, pen);
  }
  Pop_Graphic_State();
}

void Draw_Sketch_Wedge(double x, double y, double r, double start, double sweep, int fill_colour, int pen,
                       int line_colour) {
  // Written as a negated >= so that a NaN radius is rejected too; returning before the push leaves
  // no record behind.
  if (!(r >= SKETCH_MIN_LENGTH)) return;
  const double c0 = Snap_Unit_Value(std::cos(start)), s0 = Snap_Unit_Value(std::sin(start));
  const double c1 = Snap_Unit_Value(std::cos(start + sweep)), s1 = Snap_Unit_Value(std::sin(start + sweep));
  // The sine is subtracted because y grows downwards: with r = 5, start 0 and sweep pi/2 at the
  // origin, the legs end at (5, 0) and (0, -5).
  const double xs[3] = {x, x + r * c0, x + r * c1}, ys[3] = {y, y - r * s0, y - r * s1};
  Draw_Sketch_Weld_Mark(xs, ys, fill_colour, pen, line_colour);
}

void Draw_Sketch_Corner_Wedge(double x, double y, double r, int corner, int fill_colour, int pen, int line_colour) {
  if (!(r >= SKETCH_MIN_LENGTH) || corner < SKETCH_CORNER_PLUS_X_MINUS_Y || corner > SKETCH_CORNER_PLUS_Y_PLUS_X)
    return;
  // Corner 2 starts at pi and ends at 3 pi/2, which gives the legs (x - r, y) and (x, y + r).
  Draw_Sketch_Wedge(x, y, r, corner * PI / 2.0, PI / 2.0, fill_colour, pen, line_colour);
}

void Draw_Sketch_Weld_Corner(int orientation, int kind, double x, double y, double a, double s, int pen,
                             int line_colour) {
  if (!(a >= SKETCH_MIN_LENGTH)) return;
  const double u = s / 10.0;
  // A double symbol above the weld point needs 3u of height: its mirrored triangle reaches 2u
  // below the reference line and so still ends u above the point. The line below the point is 3u
  // away for both kinds, since there the upper triangle reaches towards the point.
  const bool doubled = kind == WELD_SYMBOL_DOUBLE;
  // Near end N of the reference line and the direction it runs in.
  double nx = x + u, ny = doubled ? y - 3.0 * u : y - u, run = 1.0;
  if (orientation == WELD_SYMBOL_ABOVE_LEFT) {
    nx = x - u;
    run = -1.0;
  } else if (orientation == WELD_SYMBOL_BELOW_RIGHT) {
    ny = y + 3.0 * u;
  }
  // With s = 30 and x = 0, u is 3: running right, N is at 3 and F at 18 for a = 5, or at 21 for a
  // = 12. The limit lies just under 9.5, from where the label rounds to 10.
  const double fx = nx + run * (a > SKETCH_WELD_LONG_LABEL ? 6.0 : 5.0) * u;

  Push_Graphic_State();
  Set_Line_Width(pen);
  Set_Dash_Pattern(SOLID_DASH);
  Draw_Palette_Line(x, y, nx, ny, line_colour, pen);
  Draw_Palette_Line(nx, ny, fx, ny, line_colour, pen);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  // The horizontal anchor follows the running direction, so the label extends from N along the
  // reference line instead of back across the leader.
  Draw_Anchored_Text(nx, ny, ANCHOR_BOTTOM, run > 0.0 ? ANCHOR_LEFT : ANCHOR_RIGHT, "a%.0lf", a);
  if (pen >= 0 && line_colour >= 0) {
    // Draw_Polyline takes no colour of its own, so the black set for the label has to be replaced
    // first.
    Set_Palette_Line_Colour(line_colour);
    const double bx = fx - run * 2.0 * u;
    const double xs[3] = {fx, bx, bx};
    const double ys[3] = {ny, ny - 2.0 * u, ny};
    Draw_Polyline(3, xs, ys);
    if (doubled) {
      // Only the lower half is new; the polyline passes over the upper edge again and closes along
      // the common base.
      const double mirrored_ys[3] = {ny, ny - 2.0 * u, ny + 2.0 * u};
      Draw_Polyline(3, xs, mirrored_ys);
    }
  }
  Pop_Graphic_State();
}

void Draw_Sketch_Fillet_Weld(double x, double y, double a, int orientation, double s, int pen, int line_colour) {
  Draw_Sketch_Weld_Corner(orientation, WELD_SYMBOL_SINGLE, x, y, a, s, pen, line_colour);
}

void Draw_Sketch_Double_Fillet_Weld(double x, double y, double a, int orientation, double s, int pen,
                                    int line_colour) {
  Draw_Sketch_Weld_Corner(orientation, WELD_SYMBOL_DOUBLE, x, y, a, s, pen, line_colour);
}

void Draw_Sketch_Circle(int fill_colour, int fill_pattern, int pen, double x, double y, double r, int line_colour) {
  Draw_Regular_Polygon(CIRCLE_VERTICES, fill_colour, fill_pattern, pen, x, y, r, line_colour);
}

void Draw_Sketch_Hexagon(int fill_colour, int fill_pattern, int pen, double x, double y, double r,
                         int line_colour) {
  Draw_Regular_Polygon(HEXAGON_VERTICES, fill_colour, fill_pattern, pen, x, y, r, line_colour);
}

void Draw_Sketch_Bolt_Plan(double x, double y, double hole_radius, double hexagon_radius, double washer_radius,
                           int fill_colour, int fill_pattern, int line_colour, int pen) {
  // The hole also decides the hexagon's outline: with a hole the hexagon is edged in its own fill
  // colour, so that the hole circle stands out in line_colour.
  const bool hole = hole_radius > SKETCH_BOLT_PART_MIN;
  Push_Graphic_State();
  if (washer_radius > SKETCH_BOLT_PART_MIN)
    Draw_Sketch_Circle(line_colour, SKETCH_PATTERN_WASHER, pen, x, y, washer_radius, line_colour);
  if (hexagon_radius > SKETCH_BOLT_PART_MIN)
    Draw_Sketch_Hexagon(fill_colour, fill_pattern, pen, x, y, hexagon_radius, hole ? fill_colour : line_colour);
  if (hole) {
    // Must precede the circle, which sets no dash itself and takes over the one in force.
    Set_Dash_Pattern(BOLT_HOLE_DASH);
    Draw_Sketch_Circle(-1, 0, pen, x, y, hole_radius, line_colour);
  }
  Set_Dash_Pattern(SOLID_DASH);
  Pop_Graphic_State();
}

void Draw_Sketch_Bolt(double x, double y1, double y2, double e, double f, double g, double h, double l, double m,
                      double o, int fill_colour) {
  Push_Graphic_State();
  Set_Palette_Line_Colour(fill_colour);
  Set_Fill_Pattern(SKETCH_PATTERN_SOLID);
  // The outer washer faces, on which head and nut sit: y1 = 0, y2 = 30 and washers of 4 give top =
  // -4 and bottom = 34.
  const double top = y1 - l, bottom = y2 + m;
  Draw_Filled_Rectangle(x - e, top, x + e, bottom);
  Draw_Palette_Line(x - e, top, x - e, bottom, SKETCH_SLOT_BLACK, BOLT_LINE_PEN);
  Draw_Palette_Line(x + e, top, x + e, bottom, SKETCH_SLOT_BLACK, BOLT_LINE_PEN);
  if (l > SKETCH_BOLT_PART_MIN)
    Draw_Sketch_Rect(x - o, y1, x + o, top, SKETCH_SLOT_BROWN, SKETCH_PATTERN_SOLID, BOLT_LINE_PEN,
                     SKETCH_SLOT_BLACK);
  // Body and chamfer add up to g, so the head ends at top - g; the near chamfer of 0 leaves out
  // the short lines at the washer. The width is doubled because f is a half width.
  Draw_Sketch_Hex_Head(x, top, 0.8 * g, 0.2 * g, 0.0, 2.0 * f, fill_colour, SKETCH_PATTERN_SOLID);
  if (m > SKETCH_BOLT_PART_MIN)
    Draw_Sketch_Rect(x - o, y2, x + o, bottom, SKETCH_SLOT_BROWN, SKETCH_PATTERN_SOLID, BOLT_LINE_PEN,
                     SKETCH_SLOT_BLACK);
  // The chamfer comes on top of 0.5 h: for e = 10 and h = 16 the end reaches 8 + 0.15 x 20 = 11
  // beyond the nut.
  Draw_Sketch_Bolt_End(x, bottom + h, 2.0 * e, 0.5 * h, fill_colour, SKETCH_PATTERN_SOLID);
  // Draw_Sketch_Hex_Head builds towards smaller y, so the nut is placed by its outer face; 0.7 h +
  // 2 x 0.15 h = h brings it back exactly to the bottom face.
  Draw_Sketch_Hex_Head(x, bottom + h, 0.7 * h, 0.15 * h, 0.15 * h, 2.0 * f, fill_colour, SKETCH_PATTERN_SOLID);
  Pop_Graphic_State();
}

void Draw_Sketch_Hex_Head(double x, double y, double body, double far_chamfer, double near_chamfer, double w,
                          int fill_colour, int fill_pattern) {
  const double c2 = far_chamfer, c3 = near_chamfer;
  const double body_end = y - body - c3, far_end = y - body - c2 - c3;
  // For w = 24 the sides lie at -+12 and the chamfered ends at -+10. The points run up the -x
  // side, across the far end, down the +x side and back along y, and must stay paired with ys.
  const double xs[8] = {x - w / 2, x - w / 2, x - 5 * w / 12, x + 5 * w / 12, x + w / 2, x + w / 2, x + 5 * w / 12,
                        x - 5 * w / 12};
  const double ys[8] = {y - c3, body_end, far_end, far_end, body_end, y - c3, y, y};
  Push_Graphic_State();
  Draw_Black_Edged_Shape(8, xs, ys, fill_colour, fill_pattern);
  for (const double side : {-1.0, 1.0}) {
    // The two inner edges at -+w/4 show the three visible faces of the hexagon: for w = 24 they
    // stand at -+6, and their chamfer lines spread to -+8 and -+4.
    const double edge = x + side * w / 4;
    // The -x side draws its w/3 line first, the +x side its w/6 line.
    const double first = x + side * (side < 0.0 ? w / 3 : w / 6);
    const double second = x + side * (side < 0.0 ? w / 6 : w / 3);
    Draw_Line(edge, y - c3, edge, body_end);
    if (c2 > 0.0) {
      Draw_Line(edge, body_end, first, far_end);
      Draw_Line(edge, body_end, second, far_end);
    }
    if (c3 > 0.0) {
      Draw_Line(edge, y - c3, first, y);
      Draw_Line(edge, y - c3, second, y);
    }
  }
  Pop_Graphic_State();
}

void Draw_Sketch_Bolt_End(double x, double y, double w, double L, int fill_colour, int fill_pattern) {
  // The same c is taken off in x and added in y, a 45 degree chamfer: w = 20 gives c = 3 and an
  // end face 14 wide.
  const double c = 0.15 * w;
  const double xs[6] = {x - w / 2, x - w / 2, x - w / 2 + c, x + w / 2 - c, x + w / 2, x + w / 2};
  const double ys[6] = {y, y + L, y + L + c, y + L + c, y + L, y};
  Push_Graphic_State();
  Draw_Black_Edged_Shape(6, xs, ys, fill_colour, fill_pattern);
  Pop_Graphic_State();
}

void Calc_Arc_Points(double x, double y, double rx, double ry, double xs[], double ys[], int k0, int n, int order) {
  if (n < 1) return;
  // n + 1 steps fill the quarter, so both end points are left out: n = 3 gives 22.5, 45 and 67.5
  // degrees for k0 = 0. The next quarter therefore starts at k0 = n + 1, not at n.
  const double step = (PI / 2.0) / (n + 1);
  for (int i = 1; i <= n; ++i) {
    const double theta = (k0 + i) * step;
    xs[i - 1] = x + rx * std::sin(theta);
    ys[i - 1] = y - ry * std::cos(theta);
  }
  // Reversal changes only the sequence, letting a caller trace an outline in the opposite sense;
  // an order of 0 or above keeps theta rising.
  if (order < 0) {
    std::reverse(xs, xs + n);
    std::reverse(ys, ys + n);
  }
}
