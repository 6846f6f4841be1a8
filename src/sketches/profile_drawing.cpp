#include "sketches/profile_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cross_sections/weld_throat_text.h"
#include "output/graphic_blocks.h"
#include "output/plot_colours.h"
#include "sketches/sketch_primitives.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
constexpr int WELD_EDGE_PEN = 1;
constexpr int HOLLOW_RECTANGLE_CONTOUR = 20;  // points of each contour of a hollow rectangle

// A turn as Rotate_Sketch_Points applies it: none below 0.001 rad (nor for
// a turn that is no number), exactly a quarter turn within 0.001 of one.
struct Sketch_Turn {
  bool none = true;
  double angle = 0.0;  // the angle in force, radians
  double c = 1.0, s = 0.0;
};

Sketch_Turn Turn_Of(double angle) {
  Sketch_Turn turn;
  if (!std::isfinite(angle) || !(std::fabs(angle) >= SKETCH_ROTATION_SNAP)) return turn;
  turn.none = false;
  turn.angle = angle;
  turn.c = std::cos(angle);
  turn.s = std::sin(angle);
  struct Quarter {
    double angle, c, s;
  };
  static constexpr Quarter QUARTERS[] = {{PI / 2, 0, 1}, {PI, -1, 0}, {3 * PI / 2, 0, -1}, {2 * PI, 1, 0}};
  for (const Quarter& q : QUARTERS)
    if (std::fabs(angle - q.angle) < SKETCH_ROTATION_SNAP) {
      turn.angle = q.angle;
      turn.c = q.c;
      turn.s = q.s;
    }
  return turn;
}

// Directions of the edges at a corner, in the order of the arc angle, which
// runs from -y towards +x: up (-y), right (+x), down (+y), left (-x).
enum Direction { UP, RIGHT, DOWN, LEFT };
constexpr double DIRECTION_X[4] = {0.0, 1.0, 0.0, -1.0};
constexpr double DIRECTION_Y[4] = {-1.0, 0.0, 1.0, 0.0};

// Points of one contour, filled in drawing order.
struct Contour {
  double x[PROFILE_OUTLINE_CAPACITY] = {};
  double y[PROFILE_OUTLINE_CAPACITY] = {};
  int n = 0;

  void add(double px, double py) {
    if (n >= PROFILE_OUTLINE_CAPACITY) return;
    x[n] = px;
    y[n] = py;
    ++n;
  }
  // Points last .. 0 again, mirrored about the vertical x = axis.
  void add_mirrored_about_x(double axis, int last) {
    for (int i = last; i >= 0; --i) add(2.0 * axis - x[i], y[i]);
  }
  // Points last .. 0 again, mirrored about the horizontal y = axis.
  void add_mirrored_about_y(double axis, int last) {
    for (int i = last; i >= 0; --i) add(x[i], 2.0 * axis - y[i]);
  }
  // The quarter arc of radius rho at the corner (cx, cy) as a group of five
  // points: the tangent point A = C + rho a on the incoming edge, three
  // points at 22.5, 45 and 67.5 degrees of the turn about the centre A + B
  // - C, and the tangent point B = C + rho b on the outgoing edge.  With
  // rho 0 all five lie on the corner.
  void add_arc(double cx, double cy, Direction a, Direction b, double rho) {
    const double ax = cx + rho * DIRECTION_X[a], ay = cy + rho * DIRECTION_Y[a];
    const double bx = cx + rho * DIRECTION_X[b], by = cy + rho * DIRECTION_Y[b];
    // Seen from the centre, A lies against b and B against a.
    const int from = (b + 2) % 4, to = (a + 2) % 4;
    const bool forward = to == (from + 1) % 4;
    double xs[3], ys[3];
    Calc_Corner_Arc_Points(xs, ys, 4 * (forward ? from : to), ax + bx - cx, ay + by - cy, rho, rho, forward ? 1 : -1);
    add(ax, ay);
    for (int j = 0; j < 3; ++j) add(xs[j], ys[j]);
    add(bx, by);
  }
  // The group of a corner without arc: the two points at the distance f
  // from the corner on its edges, the three middle points on the corner.
  void add_sharp(double cx, double cy, Direction a, Direction b, double f) {
    add(cx + f * DIRECTION_X[a], cy + f * DIRECTION_Y[a]);
    for (int j = 0; j < 3; ++j) add(cx, cy);
    add(cx + f * DIRECTION_X[b], cy + f * DIRECTION_Y[b]);
  }
};

// One drawing: the options, the section and what follows from them.
struct Section_Drawing {
  const Profile_Drawing_Options& options;
  const Cross_Section& S;
  double x0, y0;  // the reference point
  Sketch_Turn turn;
  double f_o = 0.0, f_u = 0.0, r_2 = 0.0;  // corner sizes at the top and the bottom junction, toe radius
  bool welded;
  Contour outer, inner;

  Section_Drawing(const Profile_Drawing_Options& o, const Cross_Section& section)
      : options(o), S(section), x0(o.ref_x), y0(o.ref_y), turn(Turn_Of(o.rotation * RADIANS_PER_DEGREE)),
        welded(section.rolled == 0) {
    Get_Fillet_Sizes(section, &f_o, &f_u, &r_2);
  }

  // The group of a web-flange junction of size f: an arc when rolled, the
  // sharp corner when welded.
  void junction(Contour& c, double cx, double cy, Direction a, Direction b, double f) const {
    if (welded)
      c.add_sharp(cx, cy, a, b, f);
    else
      c.add_arc(cx, cy, a, b, f);
  }
  // The group of a flange or leg tip: an arc only for a toe radius above
  // 0.01 mm.
  void toe(Contour& c, double cx, double cy, Direction a, Direction b) const {
    c.add_arc(cx, cy, a, b, r_2 > PROFILE_TOE_ARC_MIN ? r_2 : 0.0);
  }

  void turn_points(double xs[], double ys[], int n) const { Rotate_Sketch_Points(x0, y0, xs, ys, n, turn.angle); }

  // Weld marks, given in the unturned frame and turned with the outline.
  void seam_line(double x1, double y1, double x2, double y2) const {
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    turn_points(xs, ys, 2);
    Draw_Palette_Line(xs[0], ys[0], xs[1], ys[1], options.line_colour, options.line_width);
  }
  void weld_triangle(int orientation, double x, double y, double a, double b) const {
    turn_points(&x, &y, 1);
    Draw_Sketch_Weld_Triangle(orientation, SKETCH_SLOT_GREY, options.line_colour, x, y, a, b, turn.angle);
  }
  void wedge(double x, double y, double leg, double start, double sweep) const {
    turn_points(&x, &y, 1);
    Draw_Sketch_Wedge(x, y, leg, start + turn.angle, sweep, SKETCH_SLOT_GREY, WELD_EDGE_PEN, options.line_colour);
  }
};

// ---------------------------------------------------------------------------
// Outlines of the polygonal kinds, unturned.

void Flat_Bar_Outline(Section_Drawing& d) {
  const double h = d.S.h, t = d.S.t_w;
  Contour& c = d.outer;
  c.add(d.x0, d.y0);
  c.add(d.x0, d.y0 + h);
  c.add(d.x0 + t, d.y0 + h);
  c.add(d.x0 + t, d.y0);
  if (d.options.mirror)
    for (int i = 0; i < c.n; ++i) c.x[i] = 2.0 * d.x0 - c.x[i];
}

void Angle_Outline(Section_Drawing& d) {
  const double l_1 = d.S.h, t_1 = d.S.t_w, l_2 = d.S.b_fo, t_2 = d.S.t_fo;
  const double x0 = d.x0, y0 = d.y0;
  Contour& c = d.outer;
  c.add(x0, y0 - l_2);
  c.add(x0, y0);
  c.add(x0 + l_1, y0);
  d.toe(c, x0 + l_1, y0 - t_1, DOWN, LEFT);
  d.junction(c, x0 + t_2, y0 - t_1, RIGHT, UP, d.f_o);
  d.toe(c, x0 + t_2, y0 - l_2, DOWN, LEFT);
  if (d.options.flip)
    for (int i = 0; i < c.n; ++i) c.y[i] = 2.0 * y0 - c.y[i];
}

void I_Outline(Section_Drawing& d) {
  const Cross_Section& S = d.S;
  const double x0 = d.x0, y0 = d.y0;
  Contour& c = d.outer;
  c.add(x0 - S.b_fo / 2, y0);
  d.toe(c, x0 - S.b_fo / 2, y0 + S.t_fo, UP, RIGHT);
  d.junction(c, x0 - S.t_w / 2, y0 + S.t_fo, LEFT, DOWN, d.f_o);
  d.junction(c, x0 - S.t_w / 2, y0 + S.h - S.t_fu, UP, LEFT, d.f_u);
  d.toe(c, x0 - S.b_fu / 2, y0 + S.h - S.t_fu, RIGHT, DOWN);
  c.add(x0 - S.b_fu / 2, y0 + S.h);
  c.add_mirrored_about_x(x0, c.n - 1);
}

void Channel_Outline(Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, l = d.S.b_fo, t_f = d.S.t_fo;
  const double x0 = d.x0, y0 = d.y0;
  Contour& c = d.outer;
  d.junction(c, x0 + t_w, y0 - h / 2 + t_f, DOWN, RIGHT, d.f_o);
  d.toe(c, x0 + l, y0 - h / 2 + t_f, LEFT, UP);
  c.add(x0 + l, y0 - h / 2);
  c.add(x0, y0 - h / 2);
  c.add_mirrored_about_y(y0, c.n - 1);
}

void T_Outline(Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, b_f = d.S.b_fo, t_f = d.S.t_fo;
  const double x0 = d.x0, y0 = d.y0;
  Contour& c = d.outer;
  c.add(x0 - b_f / 2, y0);
  d.toe(c, x0 - b_f / 2, y0 + t_f, UP, RIGHT);
  d.junction(c, x0 - t_w / 2, y0 + t_f, LEFT, DOWN, d.f_o);
  c.add(x0 - t_w / 2, y0 + h);
  c.add_mirrored_about_x(x0, c.n - 1);
}

void Z_Outline(Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, b = d.S.b_fo, t_f = d.S.t_fo;
  const double x0 = d.x0, y0 = d.y0;
  Contour& c = d.outer;
  d.junction(c, x0 - t_w / 2, y0 + t_f, DOWN, LEFT, d.f_o);
  d.toe(c, x0 - b / 2, y0 + t_f, RIGHT, UP);
  c.add(x0 - b / 2, y0);
  c.add(x0 + t_w / 2, y0);
  d.junction(c, x0 + t_w / 2, y0 + h - t_f, UP, RIGHT, d.f_o);
  d.toe(c, x0 + b / 2, y0 + h - t_f, LEFT, DOWN);
  c.add(x0 + b / 2, y0 + h);
  c.add(x0 - t_w / 2, y0 + h);
}

// Outer contour clockwise on the sheet with the corner radius f_o, inner
// contour counter-clockwise with r_2; no threshold on either radius.
void Hollow_Rectangle_Outline(Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, b = d.S.b_fo, t_f = d.S.t_fo;
  const double x0 = d.x0, y0 = d.y0, ro = d.f_o, ri = d.r_2;
  Contour& o = d.outer;
  o.add_arc(x0 + b / 2, y0, LEFT, DOWN, ro);
  o.add_arc(x0 + b / 2, y0 + h, UP, LEFT, ro);
  o.add_arc(x0 - b / 2, y0 + h, RIGHT, UP, ro);
  o.add_arc(x0 - b / 2, y0, DOWN, RIGHT, ro);
  Contour& i = d.inner;
  i.add(x0 + b / 2 - t_w - ri, y0 + t_f);
  i.add_arc(x0 - b / 2 + t_w, y0 + t_f, RIGHT, DOWN, ri);
  i.add_arc(x0 - b / 2 + t_w, y0 + h - t_f, UP, RIGHT, ri);
  i.add_arc(x0 + b / 2 - t_w, y0 + h - t_f, LEFT, UP, ri);
  // The last corner's group ends in its first point.
  i.add_arc(x0 + b / 2 - t_w, y0 + t_f, DOWN, LEFT, ri);
  i.n = HOLLOW_RECTANGLE_CONTOUR;
}

// The web thickness measured horizontally, t_w / cos alpha.
double Horizontal_Web_Thickness(const Cross_Section& S, double alpha) { return S.t_w / std::cos(alpha); }

void Box_Outline(Section_Drawing& d) {
  const Cross_Section& S = d.S;
  const double x0 = d.x0, y0 = d.y0;
  const double e = Horizontal_Web_Thickness(S, Get_Web_Inclination(S));
  Contour& o = d.outer;
  o.add(x0 - S.b_fo / 2 - S.b_uo, y0);
  o.add(x0 - S.b_fo / 2 - S.b_uo, y0 + S.t_fo);
  o.add(x0 - S.b_fo / 2, y0 + S.t_fo);
  o.add(x0 - S.b_fu / 2, y0 + S.h - S.t_fu);
  o.add(x0 - S.b_fu / 2 - S.b_uu, y0 + S.h - S.t_fu);
  o.add(x0 - S.b_fu / 2 - S.b_uu, y0 + S.h);
  o.add_mirrored_about_x(x0, o.n - 1);
  Contour& i = d.inner;
  i.add(x0 - S.b_fo / 2 + e, y0 + S.t_fo);
  i.add(x0 + S.b_fo / 2 - e, y0 + S.t_fo);
  i.add(x0 + S.b_fu / 2 - e, y0 + S.h - S.t_fu);
  i.add(x0 - S.b_fu / 2 + e, y0 + S.h - S.t_fu);
}

void Trapezoid_Outline(Section_Drawing& d) {
  const double h = d.S.h, t_f = d.S.t_fo, b_f = d.S.b_fo, b = d.S.b_fu;
  const double x0 = d.x0, y0 = d.y0;
  const double beta = Get_Web_Inclination(d.S);
  const double e = Horizontal_Web_Thickness(d.S, beta);
  Contour& c = d.outer;
  c.add(x0 - b_f / 2, y0);
  c.add(x0 - b / 2, y0 + h);
  c.add(x0 - b / 2 + e, y0 + h);
  c.add(x0 - b_f / 2 + e - t_f * std::tan(beta), y0 + t_f);
  c.add_mirrored_about_x(x0, c.n - 1);
}

// ---------------------------------------------------------------------------
// Weld marks, in the unturned frame.

void Angle_Welds(const Section_Drawing& d) {
  const double t_1 = d.S.t_w, t_2 = d.S.t_fo;
  if (!d.welded || !(d.S.a_o > NO_WELD_THROAT) || t_1 < PROFILE_WELD_PLATE_MIN || t_2 < PROFILE_WELD_PLATE_MIN)
    return;
  if (d.options.flip)
    d.weld_triangle(WELD_TRIANGLE_MINUS_X_MINUS_Y, d.x0 + t_2, d.y0 + t_1, t_2, t_1);
  else
    d.weld_triangle(WELD_TRIANGLE_MINUS_X_PLUS_Y, d.x0 + t_2, d.y0 - t_1, t_2, t_1);
}

void Channel_Welds(const Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, t_f = d.S.t_fo;
  if (!d.welded || !(d.S.a_o > NO_WELD_THROAT) || t_w < PROFILE_WELD_PLATE_MIN || t_f < PROFILE_WELD_PLATE_MIN)
    return;
  d.weld_triangle(WELD_TRIANGLE_MINUS_X_PLUS_Y, d.x0 + t_w, d.y0 + h / 2 - t_f, t_w, t_f);
  d.weld_triangle(WELD_TRIANGLE_MINUS_X_MINUS_Y, d.x0 + t_w, d.y0 - h / 2 + t_f, t_w, t_f);
}

void Z_Welds(const Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, t_f = d.S.t_fo;
  if (!d.welded || !(d.S.a_o > NO_WELD_THROAT) || t_w < PROFILE_WELD_PLATE_MIN || t_f < PROFILE_WELD_PLATE_MIN)
    return;
  d.weld_triangle(WELD_TRIANGLE_MINUS_X_PLUS_Y, d.x0 + t_w / 2, d.y0 + h - t_f, t_w, t_f);
  d.weld_triangle(WELD_TRIANGLE_PLUS_X_MINUS_Y, d.x0 - t_w / 2, d.y0 + t_f, t_w, t_f);
}

// Top right, bottom right, bottom left, top left; whatever the throat.
void Hollow_Rectangle_Welds(const Section_Drawing& d) {
  const double h = d.S.h, t_w = d.S.t_w, b = d.S.b_fo, t_f = d.S.t_fo;
  if (!d.welded || t_w < PROFILE_WELD_PLATE_MIN || t_f < PROFILE_WELD_PLATE_MIN) return;
  const double x0 = d.x0, y0 = d.y0;
  d.weld_triangle(WELD_TRIANGLE_PLUS_X_MINUS_Y, x0 + b / 2 - t_w, y0 + t_f, t_w, t_f);
  d.weld_triangle(WELD_TRIANGLE_PLUS_X_PLUS_Y, x0 + b / 2 - t_w, y0 + h - t_f, t_w, t_f);
  d.weld_triangle(WELD_TRIANGLE_MINUS_X_PLUS_Y, x0 - b / 2 + t_w, y0 + h - t_f, t_w, t_f);
  d.weld_triangle(WELD_TRIANGLE_MINUS_X_MINUS_Y, x0 - b / 2 + t_w, y0 + t_f, t_w, t_f);
}

// Seam line across the web at the inner face of each flange; the two
// fillet-weld wedges beside it run along the flange face away from the web
// and along the web face.  A through-welded junction (size 0) keeps its seam.
void I_Welds(const Section_Drawing& d) {
  if (!d.welded) return;
  const Cross_Section& S = d.S;
  const double left = d.x0 - S.t_w / 2, right = d.x0 + S.t_w / 2;
  const double top = d.y0 + S.t_fo, bottom = d.y0 + S.h - S.t_fu;
  d.seam_line(left, top, right, top);
  if (d.f_o >= PROFILE_WEDGE_MIN) {
    d.wedge(left, top, d.f_o, PI, PI / 2);
    d.wedge(right, top, d.f_o, 3 * PI / 2, PI / 2);
  }
  d.seam_line(left, bottom, right, bottom);
  if (d.f_u >= PROFILE_WEDGE_MIN) {
    d.wedge(left, bottom, d.f_u, PI / 2, PI / 2);
    d.wedge(right, bottom, d.f_u, 0.0, PI / 2);
  }
}

void T_Welds(const Section_Drawing& d) {
  if (!d.welded) return;
  const double left = d.x0 - d.S.t_w / 2, right = d.x0 + d.S.t_w / 2, top = d.y0 + d.S.t_fo;
  if (d.f_o >= PROFILE_WEDGE_MIN) {
    d.wedge(left, top, d.f_o, PI, PI / 2);
    d.wedge(right, top, d.f_o, 3 * PI / 2, PI / 2);
  }
  d.seam_line(left, top, right, top);
}

// At each web end a wedge of leg e from the outer corner across the web to
// its inner face and as far along the web's outer face; rolled or not.
void Box_Welds(const Section_Drawing& d) {
  const Cross_Section& S = d.S;
  const double alpha = Get_Web_Inclination(S);
  const double e = Horizontal_Web_Thickness(S, alpha);
  const double top = d.y0 + S.t_fo, bottom = d.y0 + S.h - S.t_fu;
  d.wedge(d.x0 - S.b_fo / 2, top, e, 0.0, -(PI / 2 + alpha));
  d.wedge(d.x0 + S.b_fo / 2, top, e, PI, PI / 2 + alpha);
  d.wedge(d.x0 - S.b_fu / 2, bottom, e, 0.0, PI / 2 - alpha);
  d.wedge(d.x0 + S.b_fu / 2, bottom, e, PI, -(PI / 2 - alpha));
}

// ---------------------------------------------------------------------------

void Fill_Section(const Section_Drawing& d, int n, const double xs[], const double ys[]) {
  if (d.options.fill_colour < 0) return;
  Set_Palette_Line_Colour(d.options.fill_colour);
  Set_Fill_Pattern(SKETCH_PATTERN_SECTION);
  Fill_Polygon_If_Enabled(n, xs, ys);
}

void Edge(const Section_Drawing& d, const Contour& c, int from, int to) {
  Draw_Palette_Line(c.x[from], c.y[from], c.x[to], c.y[to], d.options.line_colour, d.options.line_width);
}

// Round bar and tube: disc or ring and full circles, never turned.
void Draw_Round_Section(const Section_Drawing& d) {
  const double diameter = d.S.h, cy = d.y0 + diameter / 2;
  const bool tube = d.S.kind == PROFILE_CHS;
  const double inner = std::max(0.0, diameter - 2.0 * d.S.t_w);
  if (d.options.fill_colour >= 0) {
    Set_Palette_Line_Colour(d.options.fill_colour);
    Set_Fill_Pattern(SKETCH_PATTERN_SECTION);
    if (tube)
      Draw_Ring(d.x0, cy, diameter, inner);
    else
      Draw_Disc(d.x0, cy, diameter);
  }
  Set_Palette_Line_Colour(d.options.line_colour);
  Draw_Arc(d.x0, cy, diameter, 0.0, 360.0);
  if (tube) Draw_Arc(d.x0, cy, inner, 0.0, 360.0);
}

// The filled area of both contours as one polygon (outer contour, its first
// point again, inner contour, for the box its first point again too), the
// edges as the kind draws them.
void Draw_Hollow_Section(const Section_Drawing& d) {
  const Contour& o = d.outer;
  const Contour& i = d.inner;
  const bool box = d.S.kind == PROFILE_BOX;
  Contour fill = o;
  fill.add(o.x[0], o.y[0]);
  for (int k = 0; k < i.n; ++k) fill.add(i.x[k], i.y[k]);
  if (box) fill.add(i.x[0], i.y[0]);
  Fill_Section(d, fill.n, fill.x, fill.y);
  Set_Palette_Line_Colour(d.options.line_colour);
  if (box) {
    for (int k = 1; k <= o.n; ++k) Edge(d, o, k - 1, k % o.n);
    // j1-j4, j4-j3, j3-j2, j2-j1
    for (int k = i.n; k >= 1; --k) Edge(d, i, k % i.n, k - 1);
  } else {
    for (int k = 1; k <= o.n; ++k) {
      Edge(d, o, k - 1, k % o.n);
      Edge(d, i, k - 1, k % i.n);
    }
  }
}

void Draw_Polygonal_Section(const Section_Drawing& d) {
  const Contour& c = d.outer;
  Fill_Section(d, c.n, c.x, c.y);
  Set_Palette_Line_Colour(d.options.line_colour);
  for (int k = 1; k <= c.n; ++k) Edge(d, c, k - 1, k % c.n);
}

// The outline and the weld marks of each kind; round bars and tubes (no
// outline) are discs and rings.
struct Kind_Drawing {
  void (*outline)(Section_Drawing&);
  void (*welds)(const Section_Drawing&);
};
constexpr Kind_Drawing KIND_DRAWINGS[PROFILE_KIND_COUNT] = {
    {nullptr, nullptr},                                   // 0 none: never drawn
    {Flat_Bar_Outline, nullptr},                          // 1 flat bar
    {nullptr, nullptr},                                   // 2 round bar
    {Angle_Outline, Angle_Welds},                         // 3 angle
    {I_Outline, I_Welds},                                 // 4 I
    {I_Outline, I_Welds},                                 // 5 H
    {Channel_Outline, Channel_Welds},                     // 6 C
    {I_Outline, I_Welds},                                 // 7 DIL
    {Hollow_Rectangle_Outline, Hollow_Rectangle_Welds},   // 8 hollow rectangle
    {nullptr, nullptr},                                   // 9 tube
    {I_Outline, I_Welds},                                 // 10 S
    {T_Outline, T_Welds},                                 // 11 T
    {Channel_Outline, Channel_Welds},                     // 12 U
    {I_Outline, I_Welds},                                 // 13 W
    {Z_Outline, Z_Welds},                                 // 14 Z
    {T_Outline, T_Welds},                                 // 15 half I
    {Box_Outline, Box_Welds},                             // 16 box
    {Trapezoid_Outline, nullptr},                         // 17 trapezoid
};

}  // namespace

Profile_Drawing_Options* Clear_Profile_Drawing_Options(Profile_Drawing_Options* options) {
  if (options) *options = Profile_Drawing_Options{};
  return options;
}

double Draw_Profile_Section(const Profile_Drawing_Options* options) {
  if (!options) return 0.0;
  const Cross_Section* section = options->section;
  if (!section || section->source == SECTION_SOURCE_DESCRIPTOR || section->kind < PROFILE_FLAT_BAR ||
      section->kind >= PROFILE_KIND_COUNT)
    return options->scale;

  Section_Drawing d(*options, *section);
  const int kind = section->kind;

  Push_Graphic_State();
  const Kind_Drawing& drawing = KIND_DRAWINGS[kind];
  if (!drawing.outline) {
    Draw_Round_Section(d);
  } else {
    drawing.outline(d);
    d.turn_points(d.outer.x, d.outer.y, d.outer.n);
    d.turn_points(d.inner.x, d.inner.y, d.inner.n);
    if (d.inner.n > 0)
      Draw_Hollow_Section(d);
    else
      Draw_Polygonal_Section(d);
    if (drawing.welds) drawing.welds(d);
  }
  Pop_Graphic_State();
  return options->scale;
}

void Draw_Sketch_Weld_Triangle(int orientation, int fill_slot, int line_slot, double x, double y, double a, double b,
                               double angle) {
  const double dx = orientation == WELD_TRIANGLE_PLUS_X_PLUS_Y || orientation == WELD_TRIANGLE_PLUS_X_MINUS_Y ? a : -a;
  const double dy = orientation == WELD_TRIANGLE_MINUS_X_PLUS_Y || orientation == WELD_TRIANGLE_PLUS_X_PLUS_Y ? b : -b;
  double xs[3] = {x, x + dx, x + dx}, ys[3] = {y, y, y + dy};
  Rotate_Sketch_Points(x, y, xs + 1, ys + 1, 2, angle);
  Draw_Sketch_Weld_Mark(xs, ys, fill_slot, WELD_EDGE_PEN, line_slot);
}

void Calc_Corner_Arc_Points(double xs[3], double ys[3], int k, double cx, double cy, double rx, double ry, int sign) {
  for (int j = 0; j < 3; ++j) {
    const double phi = (k + 1 + j) * PI / 8.0;
    xs[j] = cx + rx * std::sin(phi);
    ys[j] = cy - ry * std::cos(phi);
  }
  if (sign < 0) {
    std::swap(xs[0], xs[2]);
    std::swap(ys[0], ys[2]);
  }
}

void Rotate_Sketch_Points(double cx, double cy, double xs[], double ys[], int n, double angle) {
  const Sketch_Turn turn = Turn_Of(angle);
  if (turn.none) return;
  for (int i = 0; i < n; ++i) {
    const double dx = xs[i] - cx, dy = ys[i] - cy;
    xs[i] = cx + turn.c * dx + turn.s * dy;
    ys[i] = cy - turn.s * dx + turn.c * dy;
  }
}
