// The girder preview: frame and scale, the ribs, the girder and the
// longitudinal stiffeners with their welds and chains.  The rail, the load
// bodies, the loads and the notch points are in preview_details.cpp.
#include "sketches/sketch_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cross_sections/cross_section.h"
#include "cross_sections/stiffened_section.h"
#include "output/geometry_rounding.h"
#include "platform/px_drawing.h"
#include "position/crane_rail.h"
#include "position/load_introduction_block.h"
#include "sketches/preview_frame.h"
#include "sketches/screen_profile_drawing.h"
#include "widgets/screen_colours.h"

double Preview_Scale = 0.0;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SQRT2 = 1.4142135623730951;
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

constexpr int MARGIN_X = 20;                // W = x2 - x1 - 20
constexpr int MARGIN_Y = 40;                // H = y2 - y1 - 40
constexpr int TOP_MARGIN = 20;              // above the girder (or its load detail)
constexpr double SCALE_STEP = 0.001;        // pixels per mm
constexpr double EXTENT_LIMIT = -1000000.0; // a model extent below this is raised to it, mm
constexpr double SMALLEST_EXTENT = 1.0;     // a girder narrower or lower draws at the kept scale, mm
constexpr double INCLINATION_MIN = 0.001;   // radians; a box web inclined less is drawn upright
constexpr double PLATE_LOAD_ROOM = 0.3;     // welded-on plate and support: 0.3 h of room
constexpr double PLATE_WELD_ROOM = 4.0;     // welded-on plate: at least 4 a_w
constexpr int RIB_POINTS = 12;
constexpr int ARC_POINTS = 3;               // inner points of a quarter arc of a rib corner
constexpr int WELD_BOX_INSET = 2;           // pixels between a rib's weld box and its corners
// Chains of the web group at the right edge of the picture.
constexpr int WEB_CHAIN_X = 15;             // x2 - 15
constexpr int WEB_CHAIN_EXTENSION_FROM = 25, WEB_CHAIN_EXTENSION_TO = 5;
// Chains of the flange groups above and below the girder.
constexpr int TOP_CHAIN_Y = 15, TOP_EXTENSION_FROM = 25, TOP_EXTENSION_TO = 5;
constexpr int BOTTOM_CHAIN_Y = 20, BOTTOM_EXTENSION_FROM = 10, BOTTOM_EXTENSION_TO = 30;

bool Is_Channel(int kind) { return kind == PROFILE_CHANNEL || kind == PROFILE_U; }

// ---------------------------------------------------------------------------
// Frame

// Room e for the load details and height e2 of the detail on the flange, mm.
void Load_Detail_Room(const Position_Record& p, bool details, double* e, double* e2) {
  *e = *e2 = 0.0;
  if (!details) return;
  const Cross_Section& g = p.girder;
  const Load_Introduction_Block& li = p.load_intro;
  if (p.crane_girder) {
    if (p.load_flange == 1) return;
    const double h_r = p.crane_rail.h_r;
    const int kind = p.crane_rail.kind;
    *e = h_r;
    *e2 = kind == RAIL_FORM_A || kind == RAIL_FORM_F ? std::min(g.t_fo, h_r) : h_r;
  } else if (p.load_introduction) {
    // The crossing girder or welded-on plate on the flange it loads, the
    // support under the bottom flange.
    if (li.load_kind == LOAD_BY_CROSSING_GIRDER)
      *e = *e2 = li.crossing_girder.h;
    else if (li.load_kind == LOAD_BY_WELDED_PLATE)
      *e = *e2 = std::max(PLATE_LOAD_ROOM * g.h, PLATE_WELD_ROOM * li.plate_weld);
    else if (li.load_kind == LOAD_BY_SUPPORT && p.load_flange == 1)
      *e = PLATE_LOAD_ROOM * g.h;
  }
}

// Model width and height of the girder, mm; false for a kind that gives no
// scale.
bool Girder_Extent(const Cross_Section& g, double* width, double* height) {
  switch (g.kind) {
    case PROFILE_FLAT_BAR: *width = g.t_w, *height = g.h; break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS: *width = *height = g.h; break;
    case PROFILE_ANGLE:
    case PROFILE_RHS: *width = g.h, *height = g.b_fo; break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: *width = std::max(g.b_fo, g.b_fu), *height = g.h; break;
    case PROFILE_CHANNEL:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_HALF_I: *width = g.b_fo, *height = g.h; break;
    case PROFILE_BOX: *width = std::max(g.b_fo + 2.0 * g.b_uo, g.b_fu + 2.0 * g.b_uu), *height = g.h; break;
    case PROFILE_TRAPEZOID: *width = g.b_fu, *height = g.h; break;
    default: return false;  // none, the Z section, unknown kinds
  }
  *width = std::max(*width, EXTENT_LIMIT);
  *height = std::max(*height, EXTENT_LIMIT);
  return true;
}

// Preview_Scale for the girder in W x H pixels, kept when the girder gives
// none.
void Update_Preview_Scale(const Cross_Section& g, double e, int W, int H) {
  double width = 0.0, height = 0.0;
  if (!Girder_Extent(g, &width, &height)) return;
  if (e > PREVIEW_PART_MIN) height += e;
  if (!(width >= SMALLEST_EXTENT && height >= SMALLEST_EXTENT)) return;
  Preview_Scale = std::min(Round_To_Step(W / width, SCALE_STEP), Round_To_Step(H / height, SCALE_STEP));
}

// ---------------------------------------------------------------------------
// Ribs

// A polygon filled in fill and outlined one pixel wide in black, edge i to
// i + 1 and the last to the first; the colour in force is given back.
void Draw_Outlined_Polygon(int n, const int xs[], const int ys[], int fill) {
  int kept = 0;
  pxQFgc(&kept);
  pxFgc(fill);
  pxFill(n, xs, ys);
  pxFgc(Screen_Colours.black);
  for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], 1);
  pxFgc(kept);
}

// The rib on the right of the web, or its mirror image on the left.
void Draw_Rib(const Preview_Frame& f, bool left) {
  const Position_Record& p = f.p;
  const Cross_Section& g = p.girder;
  const Cross_Section& rib = p.transverse_stiffener;
  const int xc = f.xc, y0 = f.y0;
  const double w = Is_Channel(rib.kind) ? rib.b_fo : rib.h;
  const double Lr = rib.b_fo;  // the rib's length
  const int xw = xc + f.px(g.t_w / 2.0);
  const int X0 = xw + f.px(w);
  // A rib of a load introduction that does not reach over the whole web
  // stands on the loaded flange only.
  const bool partial = p.load_introduction && !p.load_intro.ribs_full_height;
  const bool reaches_top = !(partial && !f.load_on_top());
  const bool reaches_bottom = !(partial && f.load_on_top());
  const double c = p.c_st;
  const bool cope = c > PREVIEW_PART_MIN, rolled = g.rolled != 0;
  const int rc = f.px(c), rr = f.px(g.r);

  int xs[RIB_POINTS], ys[RIB_POINTS];
  auto set = [&](int i, int x, int y) { xs[i] = x, ys[i] = y; };
  // Top end: P0 .. P5.
  int Ytop = 0;
  if (reaches_top) {
    Ytop = y0 + f.px(g.t_fo);
    set(0, X0, Ytop);
    if (cope) {
      set(1, xw + rc, Ytop);
      Fill_Quarter_Ellipse_Points(xw, Ytop, rc, rc, xs + 2, ys + 2, 4, ARC_POINTS, 1);
      set(5, xw, Ytop + rc);
    } else if (!rolled) {
      const int d = f.px(g.a_o * SQRT2);
      for (int i = 1; i <= 4; ++i) set(i, xw + d, Ytop);
      set(5, xw, Ytop + d);
    } else {
      set(1, xw + rr, Ytop);
      Fill_Quarter_Ellipse_Points(xw + rr, Ytop + rr, rr, rr, xs + 2, ys + 2, 12, ARC_POINTS, -1);
      set(5, xw, Ytop + rr);
    }
  } else {
    Ytop = y0 + f.px(g.h) - f.px(g.t_fu) - f.px(Lr);
    set(0, X0, Ytop);
    for (int i = 1; i <= 5; ++i) set(i, xw, Ytop);
  }
  // Bottom end: P6 .. P11.
  int Ybot = 0;
  if (reaches_bottom) {
    Ybot = y0 + f.px(g.h) - f.px(g.t_fu);
    if (cope) {
      set(6, xw, Ybot - rc);
      Fill_Quarter_Ellipse_Points(xw, Ybot, rc, rc, xs + 7, ys + 7, 0, ARC_POINTS, 1);
      set(10, xw + rc, Ybot);
    } else if (!rolled) {
      const int d = f.px(g.a_u * SQRT2);
      set(6, xw, Ybot - d);
      for (int i = 7; i <= 10; ++i) set(i, xw + d, Ybot);
    } else {
      set(6, xw, Ybot - rr);
      Fill_Quarter_Ellipse_Points(xw + rr, Ybot - rr, rr, rr, xs + 7, ys + 7, 8, ARC_POINTS, -1);
      set(10, xw + rr, Ybot);
    }
  } else {
    Ybot = y0 + f.px(g.t_fo) + f.px(Lr);
    for (int i = 6; i <= 10; ++i) set(i, xw, Ybot);
  }
  set(11, X0, Ybot);

  // The welds, taken from the right rib's points before any mirroring.
  const int P1x = xs[1], P5y = ys[5], P6y = ys[6], P10x = xs[10];
  const bool leg = Is_Profile_Family(PROFILE_ANGLE, rib.kind) || Is_Profile_Family(FAMILY_T_LIKE, rib.kind);
  const int t_leg = leg ? f.px(rib.t_fo) : 0;

  // Mirrored about the web axis for the left rib.
  auto mx = [&](int x) { return left ? 2 * xc - x : x; };
  for (int& x : xs) x = mx(x);
  Draw_Outlined_Polygon(RIB_POINTS, xs, ys, Screen_Colours.green_tint_3);
  // The outer leg of an angle or T rib.
  if (leg) Draw_Screen_Line(mx(X0 - t_leg), Ytop, mx(X0 - t_leg), Ybot, Screen_Colours.black, 1);

  const int weld_fill = Screen_Colours.blue_tint_3, weld_line = Screen_Colours.grey_130;
  if (p.a_st_f > PREVIEW_PART_MIN) {
    const int d = f.px(SQRT2 * p.a_st_f);
    const int outer = mx(X0 - t_leg - WELD_BOX_INSET);
    if (reaches_top)
      Draw_Screen_Framed_Rectangle(outer, Ytop, mx(P1x + WELD_BOX_INSET), Ytop + d, weld_fill, 1, weld_line);
    if (reaches_bottom)
      Draw_Screen_Framed_Rectangle(outer, Ybot, mx(P10x + WELD_BOX_INSET), Ybot - d, weld_fill, 1, weld_line);
  }
  if (p.a_st_w > PREVIEW_PART_MIN)
    Draw_Screen_Framed_Rectangle(mx(xw), P5y + WELD_BOX_INSET, mx(xw + f.px(SQRT2 * p.a_st_w)), P6y - WELD_BOX_INSET,
                                 weld_fill, 1, weld_line);
}

// ---------------------------------------------------------------------------
// Girder

// Draws the girder from a copy of its section (the drawing checks the
// section and may normalise it); the copy's centroid depth, as the check
// computed it, mm.
double Draw_Girder(const Preview_Frame& f) {
  Cross_Section girder;
  Copy_Cross_Section(&f.p.girder, &girder);
  Profile_Screen_Options o;
  Init_Profile_Screen_Options(&o);
  o.ref_x = girder.kind == PROFILE_FLAT_BAR ? f.xc - f.px(girder.t_w / 2.0) : f.xc;
  o.ref_y = f.y0;
  o.scale = f.s;
  o.fill_colour = Screen_Colours.blue_tint_1;
  o.line_width = 1;
  o.line_colour = Screen_Colours.black;
  o.section = &girder;
  Draw_Profile_Section_On_Screen(&o);
  return girder.z_s;
}

// ---------------------------------------------------------------------------
// Longitudinal stiffeners

// How a stiffener of one kind is turned on each face it can stand on.
struct Placement_Turns {
  double right, left, inner;  // degrees: right of the first web, left of it, inner face of the second web
  double top, bottom;         // degrees: under the top flange, on the bottom flange
  int right_flag, left_flag, inner_flag, flange_flag;  // flip (angle) or mirror (flat bar)
};

Placement_Turns Turns_Of(int kind) {
  if (kind == PROFILE_FLAT_BAR) return {-90, 90, 90, 180, 0, 1, 0, 0, 0};
  if (kind == PROFILE_ANGLE) return {180, 360, 0, 90, -90, 0, 1, 1, 1};
  if (Is_Channel(kind)) return {180, 360, 0, 90, -90, 0, 0, 0, 0};
  return {-90, 90, 90, 180, 0, 0, 0, 0, 0};
}

// The stiffener of a group as the placements see it.
struct Stiffener_Shape {
  int kind;
  double L;    // extent from the plate, mm
  double g;    // half its extent along the plate, mm
  double t;    // its thickness (second slot), mm
  double u;    // offset of the reference level from the stiffener's centre line, mm
  double psi;  // the web inclination of a trapezoid, radians; 0 for the other kinds
  Placement_Turns turns;
};

Stiffener_Shape Shape_Of(const Cross_Section& st) {
  Stiffener_Shape shape{};
  shape.kind = st.kind;
  const bool channel = Is_Channel(st.kind);
  shape.L = channel ? st.b_fo : st.h;
  shape.g = channel ? st.h / 2.0 : st.kind == PROFILE_TRAPEZOID ? st.b_fu / 2.0 : st.t_w / 2.0;
  shape.t = st.t_w;
  shape.u = st.kind == PROFILE_FLAT_BAR ? st.t_w / 2.0 : st.kind == PROFILE_ANGLE ? -st.t_w / 2.0 : 0.0;
  shape.psi = st.kind == PROFILE_TRAPEZOID ? Get_Web_Inclination(st) : 0.0;
  shape.turns = Turns_Of(st.kind);
  return shape;
}

// Leg length of the weld wedges of a group with the throat a, pixels: the
// leg a √2 of a fillet weld, and for a trapezoid the leg of the weld in the
// corner between its inclined web and the plate.
int Weld_Leg(const Preview_Frame& f, const Stiffener_Shape& shape, double a) {
  if (shape.kind == PROFILE_TRAPEZOID) return f.px(a / std::cos((shape.psi + PI / 2.0) / 2.0));
  return f.px(SQRT2 * a);
}

// One group's record of the profile drawing: its placements change the
// reference, the turn and the flags, and what they set stays set for the
// next placement.
struct Stiffener_Pen {
  Cross_Section section;  // a copy of the group's stiffener
  Profile_Screen_Options o;

  Stiffener_Pen(const Preview_Frame& f, const Cross_Section& stiffener) {
    Copy_Cross_Section(&stiffener, &section);
    Init_Profile_Screen_Options(&o);
    o.scale = f.s;
    o.fill_colour = Screen_Colours.grey_224;
    o.line_width = 1;
    o.line_colour = 0;  // colour code 0, the palette's black
    o.section = &section;
  }
  void draw(int x, int y, double rotation) {
    o.ref_x = x;
    o.ref_y = y;
    o.rotation = rotation;
    Draw_Profile_Section_On_Screen(&o);
  }
  void set_flag(int kind, int value) {
    if (kind == PROFILE_FLAT_BAR) o.mirror = value;
    if (kind == PROFILE_ANGLE) o.flip = value;
  }
};

void Draw_Weld(int x, int y, int leg, double start, double sweep) {
  Draw_Screen_Wedge(x, y, leg, start, sweep, Screen_Colours.grey_130, 1, Screen_Colours.black);
}

void Extension_Line(int x1, int y1, int x2, int y2) { Draw_Screen_Line(x1, y1, x2, y2, Screen_Colours.black, 1); }

// The web group: on the one web, or on both webs of a box (the second web
// carries its stiffener on its inner face whatever the side code).
void Draw_Web_Stiffeners(const Preview_Frame& f, const Stiffener_Layout& layout) {
  const Cross_Section& g = f.p.girder;
  const bool box = g.kind == PROFILE_BOX;
  double phi = box ? Get_Web_Inclination(g) : 0.0;
  double t_web = g.t_w;
  if (std::fabs(phi) > INCLINATION_MIN) t_web = g.t_w / std::cos(phi);
  else phi = 0.0;
  const bool inclined = phi != 0.0;
  const double tan_phi = std::tan(phi), sin_phi = std::sin(phi), cos_phi = std::cos(phi);
  const double phi_degrees = phi * DEGREES_PER_RADIAN;
  const int half_web = f.px(t_web / 2.0);
  const int half_span = f.px(g.b_fo / 2.0) - half_web;
  const int xl = box ? f.xc - half_span : f.xc, xr = f.xc + half_span;
  const int face_right = xl + half_web, face_left = xl - half_web, face_inner = xr - half_web;
  const int flange_shift = f.px(g.t_fo * tan_phi);
  // A point on the first web, or on the second, moved along the inclined web
  // to the level y.
  auto along_first = [&](int x, int y) {
    return inclined ? Truncate_To_Pixel(flange_shift + x - (y - f.y0) * tan_phi) : x;
  };
  auto along_second = [&](int x, int y) {
    return inclined ? Truncate_To_Pixel(x + (y - f.y0) * tan_phi - flange_shift) : x;
  };

  const Stiffener_Shape shape = Shape_Of(layout.section);
  const Placement_Turns& turn = shape.turns;
  Stiffener_Pen pen(f, layout.section);
  const int L = f.px(shape.L);
  const bool right = layout.side == STIFFENERS_ONE_SIDE_RIGHT || layout.side == STIFFENERS_BOTH_SIDES;
  const bool left = layout.side == STIFFENERS_ONE_SIDE_LEFT || layout.side == STIFFENERS_BOTH_SIDES;
  const bool welds = layout.a_w > PREVIEW_PART_MIN;
  const int leg = Weld_Leg(f, shape, layout.a_w);
  const double psi = shape.psi;
  const int chain_x = f.x2 - WEB_CHAIN_X;
  int chain_end = f.y0;

  const int count = std::min(layout.count, STIFFENER_CAPACITY);
  for (int i = 0; i < count; ++i) {
    const int yi = f.y0 + f.px(i * layout.d_st) + f.px(layout.d_st0);
    int level_right = yi + f.px(shape.u), level_left = level_right;
    if (inclined) {
      level_right = yi + f.px(shape.L * sin_phi) + f.px(shape.u * cos_phi);
      level_left = level_right + f.px(shape.L * sin_phi);
    }
    int last_level = level_right;
    if (right) {
      pen.set_flag(shape.kind, turn.right_flag);
      pen.draw(along_first(face_right + L, level_right), level_right, turn.right - phi_degrees);
    }
    if (left) {
      pen.set_flag(shape.kind, turn.left_flag);
      pen.draw(along_first(face_left - L, level_left), level_left, turn.left - phi_degrees);
      last_level = level_left;
    }
    if (welds) {
      const int half = inclined ? f.px(shape.g * cos_phi) : f.px(shape.g);
      const int upper = yi - half, lower = yi + half;
      if (right) Draw_Weld(along_first(face_right, upper), upper, leg, -psi - phi, psi + PI / 2.0);
      if (left) Draw_Weld(along_first(face_left, upper), upper, leg, PI + psi - phi, -(PI / 2.0 + psi));
      if (right) Draw_Weld(along_first(face_right, lower), lower, leg, 3.0 * PI / 2.0 - phi, PI / 2.0 + psi);
      if (left) Draw_Weld(along_first(face_left, lower), lower, leg, PI - psi - phi, PI / 2.0 + psi);
    }
    if (f.o.show_stiffener_chains) {
      const int step = f.px(i == 0 ? layout.d_st0 : layout.d_st);
      if (i == 0) Extension_Line(f.x2 - WEB_CHAIN_EXTENSION_FROM, f.y0, f.x2 - WEB_CHAIN_EXTENSION_TO, f.y0);
      Extension_Line(f.x2 - WEB_CHAIN_EXTENSION_FROM, chain_end + step, f.x2 - WEB_CHAIN_EXTENSION_TO,
                     chain_end + step);
      Draw_Screen_Dimension(chain_x, chain_end, chain_x, chain_end + step, i == 0 ? "dst0" : "dst",
                            SCREEN_LABEL_RIGHT);
      chain_end += step;
    }
    if (box) {
      pen.set_flag(shape.kind, turn.inner_flag);
      pen.draw(along_second(face_inner - L, last_level), last_level, turn.inner + phi_degrees);
      if (welds) {
        const int half = inclined ? f.px(shape.g * cos_phi) : f.px(shape.g);
        const int upper = yi - half, lower = yi + half;
        Draw_Weld(along_second(face_inner, upper), upper, leg, PI / 2.0 + phi, PI / 2.0 + psi);
        Draw_Weld(along_second(face_inner, lower), lower, leg, PI - psi + phi, PI / 2.0 + psi);
      }
    }
  }
}

// A flange group of a box: hanging from the top flange's underside or
// standing on the bottom flange, counted from the flange's right edge.
void Draw_Flange_Stiffeners(const Preview_Frame& f, const Stiffener_Layout& layout, bool top) {
  const Cross_Section& g = f.p.girder;
  const double b = top ? g.b_fo : g.b_fu;
  const int ym = top ? f.y0 + f.px(g.t_fo / 2.0) : f.y0 + f.px(g.h) - f.px(g.t_fu / 2.0);
  const int face = top ? ym + f.px(g.t_fo / 2.0) : ym - f.px(g.t_fu / 2.0);
  const int xe = f.xc + f.px(b / 2.0);

  const Stiffener_Shape shape = Shape_Of(layout.section);
  Stiffener_Pen pen(f, layout.section);
  pen.set_flag(shape.kind, shape.turns.flange_flag);
  const double rotation = top ? shape.turns.top : shape.turns.bottom;
  const int L = f.px(shape.L), t = f.px(shape.t), half_t = f.px(shape.t / 2.0), half_g = f.px(shape.g);
  // A flat bar is placed by its edge and an angle by its heel, half their
  // thickness off the stiffener's position.
  int shift = 0;
  if (shape.kind == PROFILE_FLAT_BAR) shift = top ? half_t : -half_t;
  if (shape.kind == PROFILE_ANGLE) shift = top ? -half_t : half_t;
  const int ref_y = top ? face + L : face - L;
  const bool welds = layout.a_w > PREVIEW_PART_MIN;
  const int leg = Weld_Leg(f, shape, layout.a_w);
  const double psi = shape.psi;
  const int yb = f.y0 + f.px(g.h);
  const int chain_y = top ? f.y0 - TOP_CHAIN_Y : yb + BOTTOM_CHAIN_Y;
  const int extension_from = top ? f.y0 - TOP_EXTENSION_FROM : yb + BOTTOM_EXTENSION_FROM;
  const int extension_to = top ? f.y0 - TOP_EXTENSION_TO : yb + BOTTOM_EXTENSION_TO;
  int chain_end = xe;

  const int count = std::min(layout.count, STIFFENER_CAPACITY);
  for (int i = 0; i < count; ++i) {
    const int x = xe - f.px(layout.d_st0) - i * f.px(layout.d_st) + shift;
    pen.draw(x, ref_y, rotation);
    if (welds) {
      if (shape.kind == PROFILE_TRAPEZOID) {
        if (top) {
          Draw_Weld(x + half_g, face, leg, 3.0 * PI / 2.0 - psi, psi + PI / 2.0);
          Draw_Weld(x - half_g, face, leg, PI, PI / 2.0 + psi);
        } else {
          Draw_Weld(x + half_g, face, leg, 0.0, PI / 2.0 + psi);
          Draw_Weld(x - half_g, face, leg, PI / 2.0 - psi, PI / 2.0 + psi);
        }
      } else {
        int x_right = x + half_g, x_left = x - half_g;
        if (shape.kind == PROFILE_ANGLE) x_right = top ? x + t : x, x_left = top ? x : x - t;
        if (shape.kind == PROFILE_FLAT_BAR) x_right = top ? x : x + t, x_left = top ? x - t : x;
        const int fill = Screen_Colours.grey_130, black = Screen_Colours.black;
        const int leg_right = top ? SCREEN_CORNER_DOWN_RIGHT : SCREEN_CORNER_RIGHT_UP;
        const int leg_left = top ? SCREEN_CORNER_LEFT_DOWN : SCREEN_CORNER_UP_LEFT;
        Draw_Screen_Corner_Wedge(x_right, face, leg, leg_right, fill, 1, black);
        Draw_Screen_Corner_Wedge(x_left, face, leg, leg_left, fill, 1, black);
      }
    }
    if (f.o.show_stiffener_chains) {
      const int step = f.px(i == 0 ? layout.d_st0 : layout.d_st);
      if (i == 0) Extension_Line(xe, extension_from, xe, extension_to);
      Extension_Line(chain_end - step, extension_from, chain_end - step, extension_to);
      Draw_Screen_Dimension(chain_end, chain_y, chain_end - step, chain_y, i == 0 ? "dst0" : "dst",
                            SCREEN_LABEL_ABOVE);
      chain_end -= step;
    }
  }
}

void Draw_Longitudinal_Stiffeners(const Preview_Frame& f) {
  const Position_Record& p = f.p;
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (web.count > 0) Draw_Web_Stiffeners(f, web);
  if (p.girder.kind != PROFILE_BOX) return;
  const Stiffener_Layout& top = p.layouts[LAYOUT_TOP_FLANGE];
  const Stiffener_Layout& bottom = p.layouts[LAYOUT_BOTTOM_FLANGE];
  if (top.count > 0) Draw_Flange_Stiffeners(f, top, true);
  if (bottom.count > 0) Draw_Flange_Stiffeners(f, bottom, false);
}

}  // namespace

void Draw_Sketch_Preview(int x1, int y1, int x2, int y2, const Sketch_Preview_Options* options) {
  if (!options || !options->position) return;
  const Position_Record& p = *options->position;
  const int W = x2 - x1 - MARGIN_X, H = y2 - y1 - MARGIN_Y;
  double e = 0.0, e2 = 0.0;
  Load_Detail_Room(p, options->show_load_details != 0, &e, &e2);
  Update_Preview_Scale(p.girder, e, W, H);
  const double s = Preview_Scale;
  const bool top = p.load_flange != 1;
  const int y0 = top ? y1 + TOP_MARGIN + Round_To_Pixel(e * s) : y1;
  Preview_Frame f{p, *options, x1, y1, x2, y2, x1 + W / 2, y0, s, e, e2, 0.0, {}};

  if (options->show_ribs && p.transverse_stiffeners && Is_I_Like(p.girder.kind)) {
    Draw_Rib(f, false);
    Draw_Rib(f, true);
  }
  f.z_s = Draw_Girder(f);
  if (p.longitudinal_stiffeners) Draw_Longitudinal_Stiffeners(f);
  if (options->show_load_details) Draw_Preview_Load_Details(f);
  if (options->show_loads) Draw_Preview_Loads(f);
  if (options->show_notch_points) Draw_Preview_Notch_Points(f);
  pxFgc(Screen_Colours.black);
}
