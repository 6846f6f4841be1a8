#include "sketches/screen_profile_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cross_sections/cross_section_check.h"
#include "platform/px_drawing.h"
#include "sketches/screen_primitives.h"
#include "widgets/screen_colours.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
constexpr int ROUND_SECTION_VERTICES = 32;  // round bar and tube
constexpr int WELD_EDGE_WIDTH = 1;          // edges of weld marks, seam lines of the I family
constexpr int ARC_STEPS = 4;                // a quarter arc: four chords of 22.5 degrees

// Directions of the faces at a corner, in the order of the direction angle
// theta, measured clockwise on screen from straight up in steps of 90
// degrees.
enum Direction { UP, RIGHT, DOWN, LEFT };
constexpr int DIRECTION_U[4] = {0, 1, 0, -1};
constexpr int DIRECTION_V[4] = {-1, 0, 1, 0};

Direction Opposite(Direction d) { return static_cast<Direction>((d + 2) % 4); }

// Points of one outline in pixels, first as offsets (u to the right, v
// downward) from the reference point, then placed and turned.
struct Pixel_Outline {
  int x[SCREEN_OUTLINE_CAPACITY] = {};
  int y[SCREEN_OUTLINE_CAPACITY] = {};
  int n = 0;

  void add(int u, int v) {
    if (n >= SCREEN_OUTLINE_CAPACITY) return;
    x[n] = u;
    y[n] = v;
    ++n;
  }
  // The five points of a corner whose faces leave it in the directions a
  // (towards the previous point) and b (towards the next): the tangent
  // points A = corner + f a and B = corner + f b, and between them the
  // points of the quarter arc of radius f about A + B - corner at 22.5, 45
  // and 67.5 degrees of the turn from A to B, each offset rounded on its
  // own.  With f = 0 all five lie on the corner.
  void add_arc(int cu, int cv, Direction a, Direction b, int f) {
    const int au = cu + f * DIRECTION_U[a], av = cv + f * DIRECTION_V[a];
    const int bu = cu + f * DIRECTION_U[b], bv = cv + f * DIRECTION_V[b];
    const int centre_u = au + bu - cu, centre_v = av + bv - cv;
    // Seen from the centre, A lies against b and B against a.
    const int from = Opposite(b), to = Opposite(a);
    const int turn = to == (from + 1) % 4 ? 1 : -1;
    add(au, av);
    for (int k = 1; k < ARC_STEPS; ++k) {
      const double theta = (ARC_STEPS * from + turn * k) * (PI / 8.0);
      add(centre_u + Round_To_Pixel(f * std::sin(theta)), centre_v - Round_To_Pixel(f * std::cos(theta)));
    }
    add(bu, bv);
  }
  // The five points of a corner left sharp: the tangent points at the
  // distance f from it on its faces, the three middle points on it.
  void add_sharp(int cu, int cv, Direction a, Direction b, int f) {
    add(cu + f * DIRECTION_U[a], cv + f * DIRECTION_V[a]);
    for (int k = 1; k < ARC_STEPS; ++k) add(cu, cv);
    add(cu + f * DIRECTION_U[b], cv + f * DIRECTION_V[b]);
  }
  // Points last .. 0 again with u negated (with v negated).
  void add_mirrored_u(int last) {
    for (int i = last; i >= 0; --i) add(-x[i], y[i]);
  }
  void add_mirrored_v(int last) {
    for (int i = last; i >= 0; --i) add(x[i], -y[i]);
  }
  void negate_u() {
    for (int i = 0; i < n; ++i) x[i] = -x[i];
  }
  void negate_v() {
    for (int i = 0; i < n; ++i) y[i] = -y[i];
  }
  void place(int ref_x, int ref_y) {
    for (int i = 0; i < n; ++i) {
      x[i] += ref_x;
      y[i] += ref_y;
    }
  }
};

// One drawing: the request, the section and what follows from them.
struct Screen_Section {
  const Profile_Screen_Options& options;
  const Cross_Section& S;
  int X, Y;                                // the reference point
  double phi;                              // the rotation, radians
  double f_o = 0.0, f_u = 0.0, r_2 = 0.0;  // corner sizes (mm): top and bottom junction, toes
  bool rolled;
  int centre_x, centre_y;                  // the rotation centre
  Pixel_Outline outer, inner;

  Screen_Section(const Profile_Screen_Options& o, const Cross_Section& section)
      : options(o), S(section), X(o.ref_x), Y(o.ref_y), phi(o.rotation * RADIANS_PER_DEGREE),
        rolled(section.rolled != 0), centre_x(o.ref_x), centre_y(o.ref_y) {
    Get_Fillet_Sizes(section, &f_o, &f_u, &r_2);
  }

  // A length of the section (mm) in whole pixels.
  int px(double length) const { return Round_To_Pixel(options.scale * length); }

  // A web-flange junction of size f (mm), or a corner of a hollow
  // rectangle: rounded when rolled, else sharp with its tangent points at
  // the weld toes.
  void junction(Pixel_Outline& c, int cu, int cv, Direction a, Direction b, double f) const {
    if (rolled)
      c.add_arc(cu, cv, a, b, px(f));
    else
      c.add_sharp(cu, cv, a, b, px(f));
  }
  // A flange toe: rounded only for a toe radius above 0.01 mm.
  void toe(Pixel_Outline& c, int cu, int cv, Direction a, Direction b) const {
    c.add_arc(cu, cv, a, b, r_2 > SCREEN_TOE_ARC_MIN ? px(r_2) : 0);
  }
  // The centroid pixel as rotation centre, w the width of the bounding box.
  void turn_about_centroid(double w) {
    centre_x = X - px(w / 2.0) - px(S.y_s);
    centre_y = Y + px(S.z_s);
  }
  void turn(Pixel_Outline& c) const { Rotate_Screen_Points(centre_x, centre_y, c.x, c.y, c.n, phi); }

  // A corner given as offsets, placed and turned like the outline.
  void corner_point(int u, int v, int* x, int* y) const {
    *x = X + u;
    *y = Y + v;
    Rotate_Screen_Point(centre_x, centre_y, x, y, phi);
  }
  void wedge(int u, int v, double size, double start, double sweep) const {
    int x, y;
    corner_point(u, v, &x, &y);
    Draw_Screen_Wedge(x, y, px(size), start + phi, sweep, Screen_Colours.grey_130, WELD_EDGE_WIDTH,
                      options.line_colour);
  }
  void wedge_at(int point, int size, double start, double sweep) const {
    Draw_Screen_Wedge(outer.x[point], outer.y[point], size, start + phi, sweep, Screen_Colours.grey_130,
                      WELD_EDGE_WIDTH, options.line_colour);
  }
  // A weld triangle at a point of an outline; left out when a leg is under
  // one pixel.
  void weld_triangle(const Pixel_Outline& c, int point, double w, double h, double angle, int variant) const {
    const int w_px = px(w), h_px = px(h);
    if (w_px < 1 || h_px < 1) return;
    Draw_Screen_Weld_Triangle(c.x[point], c.y[point], w_px, h_px, phi + angle, variant, Screen_Colours.grey_130,
                              options.line_colour);
  }
  void seam_line(int from, int to, int width) const {
    if (options.line_colour < 0) return;
    Draw_Screen_Line(outer.x[from], outer.y[from], outer.x[to], outer.y[to], options.line_colour, width);
  }
};

// ---------------------------------------------------------------------------
// Outlines, as offsets from the reference point.

void Flat_Bar_Outline(Screen_Section& d) {
  const int h = d.px(d.S.h), t = d.px(d.S.t_w);
  Pixel_Outline& c = d.outer;
  c.add(0, 0);
  c.add(0, h);
  c.add(t, h);
  c.add(t, 0);
  if (d.options.mirror) c.negate_u();
}

void Angle_Outline(Screen_Section& d) {
  const int l_1 = d.px(d.S.h), t_1 = d.px(d.S.t_w), l_2 = d.px(d.S.b_fo), t_2 = d.px(d.S.t_fo);
  Pixel_Outline& c = d.outer;
  c.add(0, -l_2);
  c.add(0, 0);
  c.add(l_1, 0);
  d.toe(c, l_1, -t_1, DOWN, LEFT);
  d.junction(c, t_2, -t_1, RIGHT, UP, d.f_o);
  d.toe(c, t_2, -l_2, DOWN, LEFT);
  if (d.options.flip) c.negate_v();
}

// Points 0 .. 10 of the I family and of T sections: the left part of the
// top flange down to the web.
void Top_Flange_Left_Outline(Screen_Section& d, Pixel_Outline& c) {
  const int half_b = d.px(d.S.b_fo / 2.0), t_f = d.px(d.S.t_fo), half_t_w = d.px(d.S.t_w / 2.0);
  c.add(-half_b, 0);
  d.toe(c, -half_b, t_f, UP, RIGHT);
  d.junction(c, -half_t_w, t_f, LEFT, DOWN, d.f_o);
}

void I_Outline(Screen_Section& d) {
  const Cross_Section& S = d.S;
  const int half_t_w = d.px(S.t_w / 2.0), half_b_fu = d.px(S.b_fu / 2.0);
  const int bottom = d.px(S.h) - d.px(S.t_fu);  // inner face of the bottom flange
  Pixel_Outline& c = d.outer;
  Top_Flange_Left_Outline(d, c);
  d.junction(c, -half_t_w, bottom, UP, LEFT, d.f_u);
  d.toe(c, -half_b_fu, bottom, RIGHT, DOWN);
  c.add(-half_b_fu, d.px(S.h));
  c.add_mirrored_u(c.n - 1);
}

void T_Outline(Screen_Section& d) {
  Pixel_Outline& c = d.outer;
  Top_Flange_Left_Outline(d, c);
  c.add(-d.px(d.S.t_w / 2.0), d.px(d.S.h));
  c.add_mirrored_u(c.n - 1);
}

void Channel_Outline(Screen_Section& d) {
  const int half_h = d.px(d.S.h / 2.0), t_w = d.px(d.S.t_w), l = d.px(d.S.b_fo), t_f = d.px(d.S.t_fo);
  Pixel_Outline& c = d.outer;
  d.junction(c, t_w, -half_h + t_f, DOWN, RIGHT, d.f_o);
  d.toe(c, l, -half_h + t_f, LEFT, UP);
  c.add(l, -half_h);
  c.add(0, -half_h);
  c.add_mirrored_v(c.n - 1);
}

// The flange toes lie at the flange width b_f = (b + t_w)/2 from the web's
// far face.
void Z_Outline(Screen_Section& d) {
  const Cross_Section& S = d.S;
  const int half_t_w = d.px(S.t_w / 2.0), t_f = d.px(S.t_fo), h = d.px(S.h);
  const int b_f = d.px((S.b_fo + S.t_w) / 2.0);
  const int left = half_t_w - b_f, right = -half_t_w + b_f;
  Pixel_Outline& c = d.outer;
  d.junction(c, -half_t_w, t_f, DOWN, LEFT, d.f_o);
  d.toe(c, left, t_f, RIGHT, UP);
  c.add(left, 0);
  c.add(half_t_w, 0);
  d.junction(c, half_t_w, h - t_f, UP, RIGHT, d.f_o);
  d.toe(c, right, h - t_f, LEFT, DOWN);
  c.add(right, h);
  c.add(-half_t_w, h);
  d.centre_y = d.Y + d.px(S.z_s);  // the centroid pixel; x is the web's middle
}

// Outer contour with the corner radius f_o, inner with r_2; the right half
// first, the left half its mirror.
void Hollow_Rectangle_Outline(Screen_Section& d) {
  const Cross_Section& S = d.S;
  const int half_b = d.px(S.b_fo / 2.0), h = d.px(S.h), t_w = d.px(S.t_w), t_f = d.px(S.t_fo);
  Pixel_Outline& o = d.outer;
  d.junction(o, half_b, 0, LEFT, DOWN, d.f_o);
  d.junction(o, half_b, h, UP, LEFT, d.f_o);
  o.add_mirrored_u(o.n - 1);
  Pixel_Outline& i = d.inner;
  d.junction(i, half_b - t_w, t_f, LEFT, DOWN, d.r_2);
  d.junction(i, half_b - t_w, h - t_f, UP, LEFT, d.r_2);
  i.add_mirrored_u(i.n - 1);
  d.turn_about_centroid(S.b_fo);
}

// The box's webs lean by alpha, positive when the top is wider (the
// opposite sign of Get_Web_Inclination); e is their horizontal thickness.
double Box_Web_Angle(const Cross_Section& S) { return -Get_Web_Inclination(S); }

void Box_Outline(Screen_Section& d) {
  const Cross_Section& S = d.S;
  const int half_b_fo = d.px(S.b_fo / 2.0), o_o = d.px(S.b_uo), t_fo = d.px(S.t_fo);
  const int half_b_fu = d.px(S.b_fu / 2.0), o_u = d.px(S.b_uu), h = d.px(S.h);
  const int bottom = h - d.px(S.t_fu);
  const int e = d.px(S.t_w / std::cos(Box_Web_Angle(S)));
  Pixel_Outline& o = d.outer;
  o.add(-half_b_fo - o_o, 0);
  o.add(-half_b_fo - o_o, t_fo);
  o.add(-half_b_fo, t_fo);
  o.add(-half_b_fu, bottom);
  o.add(-half_b_fu - o_u, bottom);
  o.add(-half_b_fu - o_u, h);
  o.add_mirrored_u(o.n - 1);
  Pixel_Outline& i = d.inner;
  i.add(-half_b_fo + e, t_fo);
  i.add(-half_b_fu + e, bottom);
  i.add(half_b_fu - e, bottom);
  i.add(half_b_fo - e, t_fo);
  d.turn_about_centroid(std::max(S.b_fo + 2.0 * S.b_uo, S.b_fu + 2.0 * S.b_uu));
}

void Trapezoid_Outline(Screen_Section& d) {
  const Cross_Section& S = d.S;
  const double beta = Get_Web_Inclination(S);
  const int half_b_f = d.px(S.b_fo / 2.0), half_b = d.px(S.b_fu / 2.0), h = d.px(S.h);
  const int e = d.px(S.t_w / std::cos(beta)), t_f = d.px(S.t_fo), shift = d.px(S.t_fo * std::tan(beta));
  Pixel_Outline& c = d.outer;
  c.add(-half_b_f, 0);
  c.add(-half_b, h);
  c.add(-half_b + e, h);
  c.add(-half_b_f + e - shift, t_f);
  c.add_mirrored_u(c.n - 1);
}

// ---------------------------------------------------------------------------
// Weld marks, drawn after the outline.

// Points of the I family's outline at the weld toes of the seam lines.
constexpr int I_TOP_SEAM_FROM = 6, I_TOP_SEAM_TO = 37, I_BOTTOM_SEAM_FROM = 15, I_BOTTOM_SEAM_TO = 28;
constexpr int T_SEAM_FROM = 6, T_SEAM_TO = 17;

void I_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  const Cross_Section& S = d.S;
  const int half_t_w = d.px(S.t_w / 2.0), top = d.px(S.t_fo), bottom = d.px(S.h) - d.px(S.t_fu);
  d.seam_line(I_TOP_SEAM_FROM, I_TOP_SEAM_TO, WELD_EDGE_WIDTH);
  d.wedge(-half_t_w, top, d.f_o, PI, PI / 2.0);
  d.wedge(half_t_w, top, d.f_o, 3.0 * PI / 2.0, PI / 2.0);
  d.seam_line(I_BOTTOM_SEAM_FROM, I_BOTTOM_SEAM_TO, WELD_EDGE_WIDTH);
  d.wedge(-half_t_w, bottom, d.f_u, PI / 2.0, PI / 2.0);
  d.wedge(half_t_w, bottom, d.f_u, 0.0, PI / 2.0);
}

void T_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  const int half_t_w = d.px(d.S.t_w / 2.0), top = d.px(d.S.t_fo);
  d.wedge(-half_t_w, top, d.f_o, PI, PI / 2.0);
  d.wedge(half_t_w, top, d.f_o, 3.0 * PI / 2.0, PI / 2.0);
  if (d.options.line_width >= 0) d.seam_line(T_SEAM_FROM, T_SEAM_TO, d.options.line_width);
}

void Channel_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  d.weld_triangle(d.outer, 2, d.S.t_fo, d.S.t_w, 3.0 * PI / 2.0, SCREEN_WELD_TRIANGLE_BELOW);
  d.weld_triangle(d.outer, 21, d.S.t_w, d.S.t_fo, 0.0, SCREEN_WELD_TRIANGLE_LEFT);
}

// The triangle lies between the heel and the inner corner (point 10); when
// flipped it is flipped with the outline.
void Angle_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  const double t_1 = d.S.t_w, t_2 = d.S.t_fo;
  if (d.options.flip)
    d.weld_triangle(d.outer, 10, t_1, t_2, 3.0 * PI / 2.0, SCREEN_WELD_TRIANGLE_LEFT);
  else
    d.weld_triangle(d.outer, 10, t_2, t_1, 0.0, SCREEN_WELD_TRIANGLE_BELOW);
}

void Z_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  d.weld_triangle(d.outer, 2, d.S.t_w, d.S.t_fo, PI, SCREEN_WELD_TRIANGLE_LEFT);
  d.weld_triangle(d.outer, 14, d.S.t_w, d.S.t_fo, 0.0, SCREEN_WELD_TRIANGLE_LEFT);
}

// At the four inner corners: top right, bottom right, bottom left, top left.
void Hollow_Rectangle_Welds(const Screen_Section& d) {
  if (d.rolled) return;
  const double t_w = d.S.t_w, t_f = d.S.t_fo;
  d.weld_triangle(d.inner, 2, t_w, t_f, PI, SCREEN_WELD_TRIANGLE_BELOW);
  d.weld_triangle(d.inner, 7, t_f, t_w, PI / 2.0, SCREEN_WELD_TRIANGLE_LEFT);
  d.weld_triangle(d.inner, 12, t_w, t_f, 0.0, SCREEN_WELD_TRIANGLE_BELOW);
  d.weld_triangle(d.inner, 17, t_f, t_w, 3.0 * PI / 2.0, SCREEN_WELD_TRIANGLE_LEFT);
}

// At each web end a wedge from the outer corner across the web and along
// its outer face; rolled or welded.
void Box_Welds(const Screen_Section& d) {
  const double alpha = Box_Web_Angle(d.S);
  const int e = d.px(d.S.t_w / std::cos(alpha));
  d.wedge_at(2, e, 0.0, alpha - PI / 2.0);
  d.wedge_at(9, e, PI, PI / 2.0 - alpha);
  d.wedge_at(3, e, 0.0, PI / 2.0 + alpha);
  d.wedge_at(8, e, PI, -PI / 2.0 - alpha);
}

// ---------------------------------------------------------------------------

void Outline_Edges(const Pixel_Outline& c, int width) {
  for (int i = 1; i <= c.n; ++i) pxTkLn(c.x[i - 1], c.y[i - 1], c.x[i % c.n], c.y[i % c.n], width);
}

bool Outline_Drawn(const Profile_Screen_Options& o) { return o.line_colour >= 0 && o.line_width >= 0; }

void Draw_Outline_Section(const Screen_Section& d) {
  const Profile_Screen_Options& o = d.options;
  if (o.fill_colour >= 0) {
    pxFgc(o.fill_colour);
    pxFill(d.outer.n, d.outer.x, d.outer.y);
  }
  if (Outline_Drawn(o)) {
    pxFgc(o.line_colour);
    Outline_Edges(d.outer, o.line_width);
  }
}

// The outer outline in the line colour, the inner one in black.
void Outline_Hollow_Section(const Screen_Section& d) {
  const Profile_Screen_Options& o = d.options;
  if (!Outline_Drawn(o)) return;
  pxFgc(o.line_colour);
  Outline_Edges(d.outer, o.line_width);
  pxFgc(Screen_Colours.black);
  Outline_Edges(d.inner, o.line_width);
}

// One slit polygon of both contours (outer 0 .. 19, outer 0, inner 0, inner
// 19 .. 0), so that the cavity stays unpainted.
void Draw_Hollow_Rectangle(const Screen_Section& d) {
  const Profile_Screen_Options& o = d.options;
  if (o.fill_colour >= 0) {
    Pixel_Outline fill = d.outer;
    fill.add(d.outer.x[0], d.outer.y[0]);
    fill.add(d.inner.x[0], d.inner.y[0]);
    for (int k = d.inner.n - 1; k >= 0; --k) fill.add(d.inner.x[k], d.inner.y[k]);
    pxFgc(o.fill_colour);
    pxFill(fill.n, fill.x, fill.y);
  }
  Outline_Hollow_Section(d);
}

// The outer outline filled, then the cavity in its own colour.
void Draw_Box(const Screen_Section& d) {
  const Profile_Screen_Options& o = d.options;
  if (o.fill_colour >= 0) {
    pxFgc(o.fill_colour);
    pxFill(d.outer.n, d.outer.x, d.outer.y);
    pxFgc(o.cavity_colour >= 0 ? o.cavity_colour : Screen_Colours.sketch_background);
    pxFill(d.inner.n, d.inner.x, d.inner.y);
  }
  Outline_Hollow_Section(d);
}

// Round bar and tube: the circle (ring) of 32 vertices about the middle of
// the diameter; never turned.
void Draw_Round_Section(const Screen_Section& d) {
  const Profile_Screen_Options& o = d.options;
  const int radius = d.px(d.S.h / 2.0);
  if (d.S.kind == PROFILE_CHS)
    Draw_Screen_Ring(d.X, d.Y + radius, radius, radius - d.px(d.S.t_w), ROUND_SECTION_VERTICES, o.fill_colour,
                     o.line_width, o.line_colour);
  else
    Draw_Screen_Circle(d.X, d.Y + radius, radius, ROUND_SECTION_VERTICES, o.fill_colour, o.line_width,
                       o.line_colour);
}

struct Kind_Drawing {
  void (*outline)(Screen_Section&);
  void (*draw)(const Screen_Section&);
  void (*welds)(const Screen_Section&);
};
constexpr Kind_Drawing KIND_DRAWINGS[PROFILE_KIND_COUNT] = {
    {nullptr, nullptr, nullptr},                                               // 0 none: never drawn
    {Flat_Bar_Outline, Draw_Outline_Section, nullptr},                         // 1 flat bar
    {nullptr, Draw_Round_Section, nullptr},                                    // 2 round bar
    {Angle_Outline, Draw_Outline_Section, Angle_Welds},                        // 3 angle
    {I_Outline, Draw_Outline_Section, I_Welds},                                // 4 I
    {I_Outline, Draw_Outline_Section, I_Welds},                                // 5 H
    {Channel_Outline, Draw_Outline_Section, Channel_Welds},                    // 6 C
    {I_Outline, Draw_Outline_Section, I_Welds},                                // 7 DIL
    {Hollow_Rectangle_Outline, Draw_Hollow_Rectangle, Hollow_Rectangle_Welds}, // 8 hollow rectangle
    {nullptr, Draw_Round_Section, nullptr},                                    // 9 tube
    {I_Outline, Draw_Outline_Section, I_Welds},                                // 10 S
    {T_Outline, Draw_Outline_Section, T_Welds},                                // 11 T
    {Channel_Outline, Draw_Outline_Section, Channel_Welds},                    // 12 U
    {I_Outline, Draw_Outline_Section, I_Welds},                                // 13 W
    {Z_Outline, Draw_Outline_Section, Z_Welds},                                // 14 Z
    {T_Outline, Draw_Outline_Section, T_Welds},                                // 15 half I
    {Box_Outline, Draw_Box, Box_Welds},                                        // 16 box
    {Trapezoid_Outline, Draw_Outline_Section, nullptr},                        // 17 trapezoid
};

// The turn of Rotate_Screen_Points: exact at the quarter turns.
struct Screen_Turn {
  double c, s;
};
Screen_Turn Turn_Of(double angle) {
  struct Quarter {
    double angle, c, s;
  };
  static constexpr Quarter QUARTERS[] = {{0.0, 1, 0}, {PI / 2, 0, 1}, {PI, -1, 0}, {3 * PI / 2, 0, -1}};
  for (const Quarter& q : QUARTERS)
    if (std::fabs(angle - q.angle) < SCREEN_ROTATION_SNAP) return {q.c, q.s};
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Init_Profile_Screen_Options(Profile_Screen_Options* options) {
  if (options) *options = Profile_Screen_Options{};
}

void Draw_Profile_Section_On_Screen(const Profile_Screen_Options* options) {
  if (!options || !options->section) return;
  Cross_Section& S = *options->section;
  if (S.source == SECTION_SOURCE_DESCRIPTOR) return;
  if (Check_Cross_Section(&S, nullptr, 0, "") != 0) return;
  if (S.kind <= PROFILE_NONE || S.kind >= PROFILE_KIND_COUNT) return;

  int kept = 0;
  pxQFgc(&kept);
  Screen_Section d(*options, S);
  const Kind_Drawing& kind = KIND_DRAWINGS[S.kind];
  if (kind.outline) {
    kind.outline(d);
    d.outer.place(d.X, d.Y);
    d.inner.place(d.X, d.Y);
    d.turn(d.outer);
    d.turn(d.inner);
  }
  kind.draw(d);
  if (kind.welds) kind.welds(d);
  pxFgc(kept);
}

void Rotate_Screen_Points(int cx, int cy, int xs[], int ys[], int n, double angle) {
  if (n <= 0 || !std::isfinite(angle)) return;
  const Screen_Turn turn = Turn_Of(angle);
  for (int i = 0; i < n; ++i) {
    const double dx = static_cast<double>(xs[i]) - cx, dy = static_cast<double>(ys[i]) - cy;
    xs[i] = Round_To_Pixel(cx + turn.c * dx + turn.s * dy);
    ys[i] = Round_To_Pixel(cy + turn.c * dy - turn.s * dx);
  }
}

void Rotate_Screen_Quad(int cx, int cy, int xs[4], int ys[4], double angle) {
  Rotate_Screen_Points(cx, cy, xs, ys, 4, angle);
}

void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle) {
  if (x && y) Rotate_Screen_Points(cx, cy, x, y, 1, angle);
}

void Draw_Screen_Weld_Triangle(int x, int y, int w, int h, double angle, int variant, int fill_colour,
                               int line_colour) {
  const bool left = variant == SCREEN_WELD_TRIANGLE_LEFT;
  int xs[3] = {x, x - w, left ? x - w : x};
  int ys[3] = {y, y + h, left ? y : y + h};
  Rotate_Screen_Points(x, y, xs + 1, ys + 1, 2, angle);
  Draw_Screen_Triangle(xs, ys, fill_colour, WELD_EDGE_WIDTH, line_colour);
}
