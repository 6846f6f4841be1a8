/*
 * Draws the stiffening on a girder's cross-section sketch: the rib beside the web, the
 * longitudinal stiffeners of webs and flanges, their welds, the plate parts left out and the
 * dimension chains. The frame supplies origin, scale and web geometry, the record the sections and
 * positions; y grows downwards from the girder's top edge at y0. The entry functions turn a
 * group's spacings into coordinates, then place one reused drawing request at each stiffener and
 * hand the same coordinates to the chains. Left-out parts are painted before the stiffeners, so
 * the stiffeners lie over them. Drawing colour is shared state, set back to black after numbers
 * and ribs.
 */
#include "sketches/stiffener_sketch.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>

#include "output/dimensions.h"
#include "output/geometry_rounding.h"
#include "output/graphic_blocks.h"
#include "output/list_text_writer.h"
#include "output/plot_colours.h"
#include "sketches/profile_drawing.h"
#include "sketches/sketch_primitives.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SQRT2 = std::numbers::sqrt2;
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

constexpr int SLOT_BROWN = 13;           // panel numbers at the stiffeners
// This length and the three below are centimetres on paper. Multiplied by k, the model millimetres
// per paper centimetre, they print at the same size at any scale: with k = 50 (1:5) this gap is
// 2.5 mm in the model.
constexpr double WELD_STRIP_GAP = 0.05;  // weld strips end this short of the rib's corners, cm
constexpr double NUMBER_GAP = 0.02;      // panel numbers from the web face, cm
constexpr double NUMBER_STEP = 0.2;      // brown numbers from the green ones, cm
constexpr double NUMBER_INSET = 0.1;     // green numbers from the web or the flange, cm

bool Is_Box_Or_Hollow(int kind) { return kind == PROFILE_RHS || kind == PROFILE_BOX; }
bool Is_Channel(int kind) { return Is_Profile_Family(FAMILY_CHANNELS, kind) == 1; }
// These kinds meet the plate at two edges set well apart, so each edge gets its own weld symbol;
// for the other kinds one double symbol stands for both welds.
bool Has_Single_Weld_Symbol(int kind) { return Is_Channel(kind) || kind == PROFILE_TRAPEZOID; }

// A dimension of the sketches.
void Dimension(double x1, double y1, double x2, double y2, int placement) {
  Draw_Dimension(x1, y1, x2, y2, SKETCH_DIMENSION_SIZE, placement);
}

// ---------------------------------------------------------------------------
// Rib

// One end of the rib at the web face x_i: the five points of its corner cut
// into xs, ys and the size c of the cut.  At the top the points run from the
// flange towards the web, at the bottom from the web towards the flange.
double Rib_Corner(const Sketch_Record& R, double x_i, double y, bool top, bool square, double xs[5], double ys[5]) {
  const Cross_Section& g = R.girder;
  const double s = top ? 1.0 : -1.0;  // direction from the flange into the web
  double c = 0.0;
  // A square end puts all five points on the same corner, so the caller's outline keeps its twelve
  // points. The returned size 0 lets the web weld strip start right at that end.
  if (square) {
    for (int j = 0; j < 5; ++j) xs[j] = x_i, ys[j] = y;
    return 0.0;
  }
  // The points on the flange and on the web, in the order of the cut.
  const auto ends = [&](double size) {
    const double flange_x = x_i + size, web_y = y + s * size;
    xs[0] = top ? flange_x : x_i, ys[0] = top ? y : web_y;
    xs[4] = top ? x_i : flange_x, ys[4] = top ? web_y : y;
  };
  // An explicit cope wins over the girder's own shape. Its arc is centred on the corner itself, so
  // it cuts a quarter circle of radius c out of the rib.
  if (R.rib_cope > SKETCH_PART_MIN) {
    c = R.rib_cope;
    ends(c);
    Calc_Arc_Points(x_i, y, c, c, xs + 1, ys + 1, top ? 4 : 0, 3, 1);
  } else if (g.rolled == 0) {
    // For a welded girder the cut clears the flange-to-web weld: its size is the weld's leg, 7.07
    // mm for a throat of 5 mm.
    c = SQRT2 * (top ? g.a_o : g.a_u);
    ends(c);
    // The three middle points repeat the first one, which leaves a straight chamfer from the first
    // to the fifth point.
    for (int j = 1; j < 4; ++j) xs[j] = xs[0], ys[j] = ys[0];
  } else {
    c = g.r;
    ends(c);
    // The centre lies c away from both flange and web, which is the centre of the girder's root
    // fillet, so the rib's corner follows that fillet.
    Calc_Arc_Points(x_i + c, y + s * c, c, c, xs + 1, ys + 1, top ? 12 : 8, 3, -1);
  }
  return c;
}

// One side of the rib; mirrored about x0 for the second side, which has no
// weld symbols.
void Draw_Rib_Side(const System_Sketch_Frame& f, const Sketch_Record& R, bool mirrored) {
  const Cross_Section& rib = R.transverse_stiffener;
  const double k = f.k;
  // Geometry is worked out for the +x side and reflected only when drawn: with x0 = 100, x = 103
  // becomes 97. Lengths such as c_t and gap must therefore be added before X is applied, not
  // after.
  const auto X = [&](double x) { return mirrored ? 2.0 * f.x0 - x : x; };
  const double b_r = Is_Channel(rib.kind) ? rib.b_fo : rib.h;
  const double L = rib.b_fo;
  const double x_i = f.x0 + f.t_w / 2.0, x_o = x_i + b_r;
  const bool partial = R.rib_full_height == 0;
  // A partial rib starts at the loaded flange and stops square in the web, so the square end is
  // the one away from the load. The rib's b_fo serves as its length: with y0 = 0, h = 300, t_fu =
  // 10, b_fo = 100 and the load at the bottom, it runs from y = 190 to 290.
  const bool square_top = partial && !f.load_on_top;
  const bool square_bottom = partial && f.load_on_top;
  const double y_t = square_top ? f.y0 + f.h - f.t_fu - L : f.y0 + f.t_fo;
  const double y_b = square_bottom ? f.y0 + f.t_fo + L : f.y0 + f.h - f.t_fu;

  double xs[12], ys[12];
  // The outline goes round once: outer top, top corner from flange to web, bottom corner from web
  // to flange, outer bottom. Rib_Corner's point order depends on this; a reversed corner would
  // make the polygon cross itself.
  xs[0] = x_o, ys[0] = y_t;
  const double c_t = Rib_Corner(R, x_i, y_t, true, square_top, xs + 1, ys + 1);
  const double c_b = Rib_Corner(R, x_i, y_b, false, square_bottom, xs + 6, ys + 6);
  xs[11] = x_o, ys[11] = y_b;
  for (double& x : xs) x = X(x);
  Set_Palette_Line_Colour(SKETCH_SLOT_GREEN);
  Set_Fill_Pattern(SKETCH_PATTERN_PLATE);
  Fill_Polygon_If_Enabled(12, xs, ys);
  for (int i = 0; i < 12; ++i) Draw_Palette_Line(xs[i], ys[i], xs[(i + 1) % 12], ys[(i + 1) % 12], SKETCH_SLOT_BLACK, 1);

  // For angle and T-like ribs, e is the thickness of the part at the outer edge. It gets an inner
  // line, and the flange weld strips end short of it.
  double e = 0.0;
  if (rib.kind == PROFILE_ANGLE || Is_Profile_Family(FAMILY_T_LIKE, rib.kind)) {
    e = rib.t_fo;
    Draw_Palette_Line(X(x_o - e), y_t, X(x_o - e), y_b, SKETCH_SLOT_BLACK, 1);
  }
  const double gap = WELD_STRIP_GAP * k;
  if (R.rib_weld_flange > SKETCH_PART_MIN) {
    const double a = R.rib_weld_flange, d = SQRT2 * a, x_end = x_o - gap - e;
    // A square end does not touch a flange, so it gets no flange weld. The strip is as wide as the
    // weld leg and starts beyond the corner cut.
    if (!square_top) {
      Draw_Sketch_Rect(X(x_end), y_t, X(x_i + c_t + gap), y_t + d, SKETCH_SLOT_GREY, SKETCH_PATTERN_STRIP, 1,
                       SKETCH_SLOT_GREY);
      if (!mirrored) Draw_Sketch_Double_Fillet_Weld(x_end, y_t + d, a, WELD_SYMBOL_BELOW_RIGHT, k, 1, SKETCH_SLOT_BLACK);
    }
    if (!square_bottom) {
      Draw_Sketch_Rect(X(x_end), y_b, X(x_i + c_b + gap), y_b - d, SKETCH_SLOT_GREY, SKETCH_PATTERN_STRIP, 1,
                       SKETCH_SLOT_GREY);
      if (!mirrored) Draw_Sketch_Double_Fillet_Weld(x_end, y_b - d, a, WELD_SYMBOL_ABOVE_RIGHT, k, 1, SKETCH_SLOT_BLACK);
    }
  }
  if (R.rib_weld_web > SKETCH_PART_MIN) {
    const double a = R.rib_weld_web, d = SQRT2 * a;
    // The web strip stops short of both corner cuts, since the rib does not touch the web there.
    Draw_Sketch_Rect(X(x_i), y_t + c_t + gap, X(x_i + d), y_b - c_b - gap, SKETCH_SLOT_GREY, SKETCH_PATTERN_STRIP, 1,
                     SKETCH_SLOT_GREY);
    if (!mirrored)
      Draw_Sketch_Double_Fillet_Weld(x_i + d, y_b - c_b - gap, a, WELD_SYMBOL_ABOVE_RIGHT, k, 1, SKETCH_SLOT_BLACK);
  }
}

// ---------------------------------------------------------------------------
// Web stiffeners

// The drawing request of a stiffener section: blue, outlined black with
// pen 1, at the sketch's scale; placed and turned by the caller.
Profile_Drawing_Options Stiffener_Options(const System_Sketch_Frame& f, const Cross_Section* stiffener) {
  // The request keeps a pointer to the section, so the caller's section must live as long as the
  // request is used.
  Profile_Drawing_Options options;
  Clear_Profile_Drawing_Options(&options);
  options.fill_colour = SKETCH_SLOT_BLUE;
  options.line_width = 1;
  options.line_colour = SKETCH_SLOT_BLACK;
  options.scale = f.k;
  options.section = stiffener;
  return options;
}

// How a stiffener of a kind is placed on the +x face of a web.
struct Web_Placement {
  double rotation;  // degrees
  double offset;    // o: ref_y below the stiffener's axis
  double half;      // s: half its depth at the web
};

// Flat bars and angles are placed by an edge of their plate, not by its middle, hence the offset
// of half a thickness: a 10 mm flat gives +5, a 10 mm angle -5. The half depth marks where the
// welds sit, h / 2 for a channel and b_fu / 2 for a trapezoid.
Web_Placement Web_Placement_Of(const Cross_Section& s) {
  if (s.kind == PROFILE_FLAT_BAR) return {-90.0, s.t_w / 2.0, s.t_w / 2.0};
  if (s.kind == PROFILE_ANGLE) return {180.0, -s.t_w / 2.0, s.t_w / 2.0};
  if (Is_Channel(s.kind)) return {180.0, 0.0, s.h / 2.0};
  if (s.kind == PROFILE_TRAPEZOID) return {-90.0, 0.0, s.b_fu / 2.0};
  return {-90.0, 0.0, s.t_w / 2.0};
}

// Leg of the fillet weld of throat a at a stiffener: a √2, for the inclined
// webs of a trapezoid a / cos((pi/2 + psi)/2).
double Weld_Leg(const Cross_Section& s, double a, double psi) {
  // The weld is an isosceles triangle whose height is the throat, so the leg is the throat over
  // the cosine of half the opening angle. For a = 4 and psi = 20 degrees that is 4 / cos 55 =
  // 6.97, against 5.66 at a right angle; with psi = 0 both formulas agree.
  return s.kind == PROFILE_TRAPEZOID ? a / std::cos((PI / 2.0 + psi) / 2.0) : SQRT2 * a;
}

double Stiffener_Psi(const Cross_Section& s) {
  return s.kind == PROFILE_TRAPEZOID ? Get_Web_Inclination(s) : 0.0;
}

void Draw_Stiffener_Name(const Cross_Section& s, double x, double y, int horizontal_kind) {
  // Only library sections have their name written.
  if (s.source != SECTION_SOURCE_LIBRARY) return;
  // The name as the list writes a name (List_Name_Text), with the blanks
  // that pad it.
  const std::string name = List_Name_Text(std::string_view(s.name, strnlen(s.name, PROFILE_NAME_SIZE)));
  Draw_Anchored_Text(x, y, ANCHOR_TOP, horizontal_kind, "%s", name.c_str());
}

// Panel i of a chain (0 .. n): its ends, the first from the start, the last
// to the end.
struct Panel {
  double from, to;
  double middle() const { return (from + to) / 2.0; }
};
Panel Panel_Of(const double at[], int n, int i, double start, double end) {
  // With stiffeners at 100 and 250 between 10 and 490 the panels are 10 to 100, 100 to 250 and 250
  // to 490. For n = 0 the single panel is the whole range and the array is not read; i must lie
  // within 0 .. n.
  return {i == 0 ? start : at[i - 1], i < n ? at[i] : end};
}

void Draw_Web_Parts(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  const Plate_Holes& holes = R.holes[STIFFENER_GROUP_WEB];
  const int n = Sketch_Stiffener_Count(web);
  const int webs = Is_Box_Or_Hollow(f.kind) ? 2 : 1;
  // There is one panel more than stiffeners, so the loop includes n. The negated comparison below
  // also skips a width that is not a number.
  for (int i = 0; i <= n; ++i) {
    if (!(holes.width[i] > HOLE_MIN_WIDTH)) continue;
    // The centre counts from the girder's top edge y0, not from the flange's inner face. The web's
    // x is taken separately at both ends of the part, so the band follows an inclined web.
    const double ya = f.y0 + holes.centre[i] - holes.width[i] / 2.0, yb = ya + holes.width[i];
    for (int side = 0; side < webs; ++side) {
      const double xa = side == 0 ? f.left_web(ya) : f.right_web(ya);
      const double xb = side == 0 ? f.left_web(yb) : f.right_web(yb);
      Draw_Sketch_Band(xa, ya, xb, yb, f.web_t, 0.0, SKETCH_SLOT_RED, SKETCH_PATTERN_LEFT_OUT, 1, SKETCH_SLOT_RED);
      Draw_Palette_Line(xa - f.w, ya, xa + f.w, ya, SKETCH_SLOT_BLACK, 1);
      Draw_Palette_Line(xb - f.w, yb, xb + f.w, yb, SKETCH_SLOT_BLACK, 1);
    }
  }
}

// The stiffener i at the depth y_i on the left web (the web at x0 for one
// web), on its sides, with its welds, and a box's copy on its right web.
void Draw_Web_Stiffener(const System_Sketch_Frame& f, const Sketch_Record& R, Profile_Drawing_Options& options,
                        double y_i) {
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  const Cross_Section& s = *options.section;
  const double k = f.k, phi = f.phi, t = f.tan_phi, top = f.y0 + f.t_fo;
  const double turn = phi * DEGREES_PER_RADIAN;
  const bool inclined = phi != 0.0;
  // The group's side codes speak of y, which lies along the sketch's x; a stiffener pair sets both
  // flags.
  const bool plus_x = web.side == STIFFENER_SIDE_PLUS_Y || web.side == STIFFENER_SIDE_BOTH;
  const bool minus_x = web.side == STIFFENER_SIDE_MINUS_Y || web.side == STIFFENER_SIDE_BOTH;
  // Projection of the stiffener from the web face: a channel stands on its flange tips, so its
  // flange width counts instead of its height.
  const double hp = Is_Channel(s.kind) ? s.b_fo : s.h;
  const Web_Placement place = Web_Placement_Of(s);
  const double x_w = f.x_wl;

  // One placement; a flat's mirror and an angle's flip stay set for the next.
  const auto draw_at = [&](double x, double y, double rotation, int mirror, int flip) {
    options.ref_x = x, options.ref_y = y, options.rotation = rotation;
    if (s.kind == PROFILE_FLAT_BAR) options.mirror = mirror;
    if (s.kind == PROFILE_ANGLE) options.flip = flip;
    Draw_Profile_Section(&options);
  };

  // +x side.
  double ref_y = y_i + place.offset;
  double ref_x = x_w + f.w + hp;
  double rotation = place.rotation;
  if (inclined) {
    ref_y = y_i + hp * std::sin(phi) + place.offset * std::cos(phi);
    ref_x = x_w + f.w + hp + (top - ref_y) * t;
    rotation -= turn;
  }
  if (plus_x) {
    draw_at(ref_x, ref_y, rotation, 1, 0);
    if (R.show_dimensions) Draw_Stiffener_Name(s, ref_x + 0.1 * k, ref_y, ANCHOR_LEFT);
  }
  // -x side.
  double last_y = ref_y;
  {
    double y = ref_y, x = x_w - f.w - hp, r = rotation + 180.0;
    if (inclined) {
      y += hp * std::sin(phi);
      x += (top - y) * t;
      r -= turn;
    }
    if (minus_x) {
      draw_at(x, y, r, 0, 1);
      // For a pair the +x side has already written the name, so it appears once per stiffener.
      if (R.show_dimensions && web.side == STIFFENER_SIDE_MINUS_Y) Draw_Stiffener_Name(s, x - 0.1 * k, y, ANCHOR_RIGHT);
      last_y = y;
    }
  }

  // Welds on the left web.
  const double a = R.group_weld_a[STIFFENER_GROUP_WEB];
  const double psi = Stiffener_Psi(s);
  const double d = Weld_Leg(s, a, psi);
  // Half the depth is measured along the web; its vertical share places the two weld corners above
  // and below the axis.
  const double half = place.half * std::cos(phi);
  const double y_u = y_i - half, y_l = y_i + half;
  const auto plus_face = [&](double y) { return x_w + f.w + (top - y) * t; };
  const auto minus_face = [&](double y) { return x_w - f.w + (top - y) * t; };
  const bool welded = a > SKETCH_PART_MIN;
  if (welded) {
    const bool single = Has_Single_Weld_Symbol(s.kind);
    if (plus_x) {
      // Wedges take a start angle and a sweep, counted anticlockwise from +x. The sweep is the
      // opening between stiffener and web; with phi = psi = 0 this upper weld runs from 0 to 90
      // degrees and the lower one on the same side from 270 to 360. Subtracting phi turns them
      // with the left web.
      Draw_Sketch_Wedge(plus_face(y_u), y_u, d, -psi - phi, PI / 2.0 + psi, SKETCH_SLOT_GREY, 1, SKETCH_SLOT_BLACK);
      if (single)
        Draw_Sketch_Fillet_Weld(plus_face(y_u) + d / 2.0, y_u - d / 2.0, a, WELD_SYMBOL_ABOVE_RIGHT, k, 1,
                                SKETCH_SLOT_BLACK);
    }
    if (minus_x)
      Draw_Sketch_Wedge(minus_face(y_u), y_u, d, PI + psi - phi, -(PI / 2.0 + psi), SKETCH_SLOT_GREY, 1,
                        SKETCH_SLOT_BLACK);
    if (plus_x) {
      Draw_Sketch_Wedge(plus_face(y_l), y_l, d, 3.0 * PI / 2.0 - phi, PI / 2.0 + psi, SKETCH_SLOT_GREY, 1,
                        SKETCH_SLOT_BLACK);
      // The symbol at the lower corner speaks for both welds unless the upper one already has its
      // own, in which case it is a single symbol.
      Draw_Sketch_Weld_Corner(WELD_SYMBOL_BELOW_RIGHT, single ? WELD_SYMBOL_SINGLE : WELD_SYMBOL_DOUBLE,
                              plus_face(y_l) + d / 2.0, y_l + d / 2.0, a, k, 1, SKETCH_SLOT_BLACK);
    }
    if (minus_x)
      Draw_Sketch_Wedge(minus_face(y_l), y_l, d, PI - psi - phi, PI / 2.0 + psi, SKETCH_SLOT_GREY, 1,
                        SKETCH_SLOT_BLACK);
  }

  // A box girder: the same stiffener on the inner face of the right web.
  if (f.kind != PROFILE_BOX) return;
  // The copy stands on the inner face whatever the group's side code says. Its rotation is the
  // left web's mirrored, and since the right web leans the other way, x grows with depth and phi
  // is added.
  double x = f.x_wr - f.w - hp, r = 90.0;
  if (Is_Channel(s.kind) || s.kind == PROFILE_ANGLE) r = 0.0;
  if (inclined) {
    x += (last_y - top) * t;
    r += turn;
  }
  draw_at(x, last_y, r, 0, 1);
  if (welded) {
    const auto inner_face = [&](double y) { return f.x_wr - f.w + (y - top) * t; };
    Draw_Sketch_Wedge(inner_face(y_u), y_u, d, PI / 2.0 + phi, PI / 2.0 + psi, SKETCH_SLOT_GREY, 1, SKETCH_SLOT_BLACK);
    Draw_Sketch_Wedge(inner_face(y_l), y_l, d, PI - psi + phi, PI / 2.0 + psi, SKETCH_SLOT_GREY, 1, SKETCH_SLOT_BLACK);
  }
}

// The chain of the web stiffeners right of the girder, with the panel
// numbers at the right web.
void Draw_Web_Stiffener_Chain(const System_Sketch_Frame& f, const Sketch_Record& R, const double y[], int n) {
  // Needs at least one stiffener, because the first and last depths are read without a check;
  // Draw_Web_Stiffening returns before this for an empty group.
  const double k = f.k, x = f.W + f.m1 * k;
  const double start = f.y0 + f.t_fo, end = f.y0 + f.h - f.t_fu;
  Dimension(x, start, x, y[0], DIMENSION_TEXT_BEYOND_FIRST);
  for (int i = 1; i < n; ++i) Dimension(x, y[i - 1], x, y[i], DIMENSION_TEXT_CENTRED);
  Dimension(x, y[n - 1], x, end, DIMENSION_TEXT_BEYOND_SECOND);
  if (!f.sketch_file || !R.show_panel_numbers) return;
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  const auto number_x = [&](double depth) { return f.right_web(depth) - f.w - NUMBER_GAP * k; };
  // The green number stands in the middle of its panel. The brown one repeats it at the stiffener
  // that ends the panel, so the last panel, which ends at the flange, has none.
  for (int i = 0; i <= n; ++i) {
    const Panel panel = Panel_Of(y, n, i, start, end);
    const int number = Sketch_Panel_Number(web, i);
    Draw_Sketch_Number(number_x(panel.middle()), panel.middle(), ANCHOR_MIDDLE, ANCHOR_RIGHT, SKETCH_SLOT_GREEN, number);
    if (i == n) continue;
    // Adding f.w and the gap back cancels what number_x subtracted, so for a box the brown number
    // starts at the right web's axis and runs outwards.
    if (f.kind == PROFILE_BOX)
      Draw_Sketch_Number(number_x(y[i]) + f.w + NUMBER_GAP * k, y[i], ANCHOR_MIDDLE, ANCHOR_LEFT, SLOT_BROWN, number);
    else
      Draw_Sketch_Number(number_x(y[i]), y[i], ANCHOR_MIDDLE, ANCHOR_RIGHT, SLOT_BROWN, number);
  }
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
}

// ---------------------------------------------------------------------------
// Flange stiffeners

struct Flange {
  int group;
  bool top;
  double b;        // width over the webs
  double inner;    // y of the inner face
  double outer;    // y of the outer face
  double t;        // thickness
  double delta;    // -1 above the girder, +1 below
  double overhang; // box: beyond each web
};

// Any group other than the top one is treated as the bottom flange, so the web group must not be
// passed. With y0 = 0, h = 500, t_fo = 20 and t_fu = 15 the inner faces are at 20 and 485.
Flange Flange_Of(const System_Sketch_Frame& f, const Sketch_Record& R, int group) {
  const Cross_Section& g = R.girder;
  if (group == STIFFENER_GROUP_TOP) return {group, true, g.b_fo, f.y0 + g.t_fo, f.y0, g.t_fo, -1.0, g.b_uo};
  return {group, false, g.b_fu, f.y0 + g.h - g.t_fu, f.y0 + g.h, g.t_fu, 1.0, g.b_uu};
}

// How a stiffener of a kind stands on a flange.
struct Flange_Placement {
  double ref_y;
  double rotation;
  double shift;  // of ref_x from the stiffener's axis
  double half;   // s
};

Flange_Placement Flange_Placement_Of(const Cross_Section& s, const Flange& fl) {
  // The sign mirrors one set of formulas for both flanges. The reference point is the stiffener's
  // free end: 80 mm high, it lies at 100 below an inner face at 20, and at 405 above one at 485.
  const double sign = fl.top ? 1.0 : -1.0;  // into the girder
  if (Is_Channel(s.kind)) return {fl.inner + sign * s.b_fo, sign * 90.0, 0.0, s.h / 2.0};
  if (s.kind == PROFILE_ANGLE) return {fl.inner + sign * s.h, sign * 90.0, -sign * s.t_w / 2.0, s.t_w / 2.0};
  const double rotation = fl.top ? 180.0 : 0.0;
  if (s.kind == PROFILE_FLAT_BAR) return {fl.inner + sign * s.h, rotation, sign * s.t_w / 2.0, s.t_w / 2.0};
  if (s.kind == PROFILE_TRAPEZOID) return {fl.inner + sign * s.h, rotation, 0.0, s.b_fu / 2.0};
  return {fl.inner + sign * s.h, rotation, 0.0, s.t_w / 2.0};
}

// The two wedges of the welds of a flange stiffener whose ref_x is x.
void Draw_Flange_Stiffener_Welds(const Cross_Section& s, const Flange& fl, const Flange_Placement& place, double x,
                                 double a) {
  const double psi = Stiffener_Psi(s);
  const double d = Weld_Leg(s, a, psi);
  const double y = Round_To_Step(fl.inner, 1.0), r = Round_To_Step(x, 1.0);
  // For symmetric kinds x is the axis, so the weld corners lie half a width to each side. For
  // angles and flats it is already one edge and the thickness leads to the other: on the top
  // flange with the axis at 100 and t_w = 10, an angle has x = 95, a flat 105, and both give
  // corners at 95 and 105.
  double right = r + place.half, left = r - place.half;
  if (s.kind == PROFILE_ANGLE) {
    right = fl.top ? r + s.t_w : r;
    left = fl.top ? r : r - s.t_w;
  } else if (s.kind == PROFILE_FLAT_BAR) {
    right = fl.top ? r : r + s.t_w;
    left = fl.top ? r - s.t_w : r;
  }
  const double sweep = PI / 2.0 + psi;
  Draw_Sketch_Wedge(right, y, d, fl.top ? 3.0 * PI / 2.0 - psi : 0.0, sweep, SKETCH_SLOT_GREY, 1, SKETCH_SLOT_BLACK);
  Draw_Sketch_Wedge(left, y, d, fl.top ? PI : PI / 2.0 - psi, sweep, SKETCH_SLOT_GREY, 1, SKETCH_SLOT_BLACK);
}

// The chains of one flange on rows beyond it: stiffeners with the panel
// numbers, the width, the left-out parts.
void Draw_Flange_Chains(const System_Sketch_Frame& f, const Sketch_Record& R, const Flange& fl, const double x[],
                        int n) {
  const Stiffener_Group& group = R.groups[fl.group];
  const Plate_Holes& holes = R.holes[fl.group];
  const double k = f.k, right = f.x0 + fl.b / 2.0, left = f.x0 - fl.b / 2.0;
  // The chain runs from right to left between the inner web faces, so x falls from start to end.
  const double start = right - f.t_w, end = left + f.t_w;
  const bool parts = Has_Left_Out_Part(group, holes, SKETCH_PART_MIN);
  // Rows count outwards from the girder. With stiffeners and left-out parts the parts take row 1,
  // the stiffeners row 2 and the width row 3; without parts the stiffeners move to row 1 and the
  // width to row 2.
  const int parts_row = 1, stiffener_row = n > 0 && parts ? 2 : 1;
  const int width_row = n > 0 ? stiffener_row + 1 : 1;
  const double base = fl.top ? 0.0 : f.H;
  // The direction delta sends the top flange's rows to negative y and the bottom flange's beyond
  // f.H: with m2 * k = 40, row 2 lies at -80 or at f.H + 80.
  const auto row = [&](int r) { return base + r * fl.delta * f.m2 * k; };

  if (n > 0) {
    const double y = row(stiffener_row);
    Dimension(start, y, x[0], y, DIMENSION_TEXT_BEYOND_FIRST);
    for (int i = 1; i < n; ++i) Dimension(x[i - 1], y, x[i], y, DIMENSION_TEXT_CENTRED);
    Dimension(x[n - 1], y, end, y, DIMENSION_TEXT_BEYOND_SECOND);
    // Both web thicknesses close the row, so its dimensions add up to the width over the webs.
    Dimension(right, y, start, y, DIMENSION_TEXT_BEYOND_FIRST);
    Dimension(end, y, left, y, DIMENSION_TEXT_BEYOND_SECOND);
    if (f.sketch_file) {
      const double y_n = fl.top ? f.y0 + f.t_fo + NUMBER_INSET * k : f.y0 + f.h - NUMBER_INSET * k;
      const int green_v = fl.top ? ANCHOR_TOP : ANCHOR_BOTTOM, brown_v = fl.top ? ANCHOR_BOTTOM : ANCHOR_TOP;
      for (int i = 0; i <= n; ++i) {
        const Panel panel = Panel_Of(x, n, i, start, end);
        const int number = Sketch_Panel_Number(group, i);
        Draw_Sketch_Number(panel.middle(), y_n, green_v, ANCHOR_CENTRE, SKETCH_SLOT_GREEN, number);
        if (i < n)
          Draw_Sketch_Number(x[i], y_n + NUMBER_STEP * fl.delta * k, brown_v, ANCHOR_CENTRE, SLOT_BROWN, number);
      }
      Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
    }
  }

  const double y_w = row(width_row);
  Dimension(right, y_w, left, y_w, DIMENSION_TEXT_CENTRED);
  // A box's flanges reach beyond its webs; these two dimensions extend the width row to the flange
  // edges.
  if (f.kind == PROFILE_BOX) {
    Dimension(right + fl.overhang, y_w, right, y_w, DIMENSION_TEXT_BEYOND_FIRST);
    Dimension(left, y_w, left - fl.overhang, y_w, DIMENSION_TEXT_BEYOND_SECOND);
  }

  if (!parts) return;
  const double y = row(parts_row);
  const double e = Stiffener_Half_Web_Spacing(group, fl.t);
  const double r_i = f.kind == PROFILE_RHS ? R.girder.r_2 : 0.0;
  // Each left-out part gives three dimensions: the strip kept before it, the part itself and the
  // strip kept after it. Centres count leftwards from the right edge: with right = 300, centre 100
  // and width 40 the part runs from x = 220 to 180.
  for (int i = 0; i <= n; ++i) {
    const double v = holes.width[i];
    if (!(v > SKETCH_PART_MIN)) continue;
    const double x_c = right - holes.centre[i];
    const double bound_right = i == 0 ? start - r_i : x[i - 1] - e - r_i;
    const double bound_left = i < n ? x[i] + e - r_i : end + r_i;
    Dimension(bound_right, y, x_c + v / 2.0, y, i == 0 ? DIMENSION_TEXT_BEYOND_FIRST : DIMENSION_TEXT_CENTRED);
    Dimension(x_c + v / 2.0, y, x_c - v / 2.0, y, DIMENSION_TEXT_CENTRED);
    Dimension(x_c - v / 2.0, y, bound_left, y, i == n ? DIMENSION_TEXT_BEYOND_SECOND : DIMENSION_TEXT_CENTRED);
  }
}

void Draw_Flange(const System_Sketch_Frame& f, const Sketch_Record& R, int group_index) {
  const Flange fl = Flange_Of(f, R, group_index);
  const Stiffener_Group& group = R.groups[group_index];
  const Plate_Holes& holes = R.holes[group_index];
  const int n = Sketch_Stiffener_Count(group);
  const double right = f.x0 + fl.b / 2.0;

  for (int i = 0; i <= n; ++i) {
    const double v = holes.width[i];
    if (!(v > HOLE_MIN_WIDTH)) continue;
    const double x_c = right - holes.centre[i];
    Draw_Sketch_Rect(x_c - v / 2.0, fl.outer, x_c + v / 2.0, fl.inner, SKETCH_SLOT_RED, SKETCH_PATTERN_LEFT_OUT, 1,
                     SKETCH_SLOT_RED);
    Draw_Palette_Line(x_c - v / 2.0, fl.outer, x_c - v / 2.0, fl.inner, SKETCH_SLOT_BLACK, 1);
    Draw_Palette_Line(x_c + v / 2.0, fl.outer, x_c + v / 2.0, fl.inner, SKETCH_SLOT_BLACK, 1);
  }

  // Left unset for an empty group; the chains read it only where n is above zero.
  double x[STIFFENER_CAPACITY];
  // Positions are spacings, summed from the right web's inner face: with right = 300, t_w = 10 and
  // spacings 90 and 100 the stiffeners stand at 200 and 100.
  for (int i = 0; i < n; ++i) x[i] = (i == 0 ? right - f.t_w : x[i - 1]) - group.positions[i];
  if (n > 0) {
    // The request points to this local copy, which stays alive until the last stiffener is drawn.
    Cross_Section stiffener;
    Copy_Cross_Section(&group.stiffener, &stiffener);
    Profile_Drawing_Options options = Stiffener_Options(f, &stiffener);
    const Flange_Placement place = Flange_Placement_Of(stiffener, fl);
    if (stiffener.kind == PROFILE_ANGLE) options.flip = 1;
    const double a = R.group_weld_a[group_index];
    for (int i = 0; i < n; ++i) {
      // The weld function receives this shifted x, not the axis, and undoes the shift for angles
      // and flats itself.
      options.ref_x = x[i] + place.shift;
      options.ref_y = place.ref_y;
      options.rotation = place.rotation;
      Draw_Profile_Section(&options);
      if (a > SKETCH_PART_MIN) Draw_Flange_Stiffener_Welds(stiffener, fl, place, options.ref_x, a);
    }
  }
  if (R.show_dimensions) Draw_Flange_Chains(f, R, fl, x, n);
}

}  // namespace

// Draws without testing transverse_stiffener_present, so that decision belongs to the caller. The
// sides leave the plate pattern and a palette colour set, hence the reset at the end.
void Draw_Sketch_Rib(const System_Sketch_Frame& f, const Sketch_Record& R) {
  Draw_Rib_Side(f, R, false);
  Draw_Rib_Side(f, R, true);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  Set_Fill_Pattern(0);
}

void Draw_Web_Stiffening(const System_Sketch_Frame& f, const Sketch_Record& R) {
  Draw_Web_Parts(f, R);
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  double y[STIFFENER_CAPACITY];
  const int n = Sketch_Stiffener_Depths(web, f.y0 + f.t_fo, y);
  // Left-out parts are painted even for a web without stiffeners, so the return comes after them.
  if (n == 0) return;
  Cross_Section stiffener;
  Copy_Cross_Section(&web.stiffener, &stiffener);
  Profile_Drawing_Options options = Stiffener_Options(f, &stiffener);
  // One request serves the whole loop: every placement sets its own point and rotation, while
  // scale, colours and section stay.
  for (int i = 0; i < n; ++i) Draw_Web_Stiffener(f, R, options, y[i]);
  if (R.show_dimensions) Draw_Web_Stiffener_Chain(f, R, y, n);
}

void Draw_Web_Chains(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // Nothing but dimensions and numbers is drawn here, so the switch ends the whole function.
  if (!R.show_dimensions) return;
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  const Plate_Holes& holes = R.holes[STIFFENER_GROUP_WEB];
  double y[STIFFENER_CAPACITY];
  const int n = Sketch_Stiffener_Depths(web, f.y0 + f.t_fo, y);
  const double k = f.k;
  const double e = Stiffener_Half_Web_Spacing(web, f.t_w);
  const double r_i = f.kind == PROFILE_RHS ? R.girder.r_2 : 0.0;
  const double start = f.y0 + f.t_fo, end = f.y0 + f.h - f.t_fu;

  // The left-out parts between their boundaries.
  for (int i = 0; i <= n; ++i) {
    if (!(holes.width[i] > SKETCH_PART_MIN)) continue;
    // In the first and last panels the kept strip is bounded by the flange, moved in by the corner
    // radius of a rectangular hollow section; elsewhere by the side of the neighbouring stiffener,
    // e from its axis.
    const double upper = i == 0 ? start + r_i : y[i - 1] + e + r_i;
    const double lower = i < n ? y[i] - e + r_i : end - r_i;
    const double from = f.y0 + holes.centre[i] - holes.width[i] / 2.0, to = from + holes.width[i];
    Dimension(f.x_L, upper, f.x_L, from, i == 0 ? DIMENSION_TEXT_BEYOND_FIRST : DIMENSION_TEXT_CENTRED);
    Dimension(f.x_L, from, f.x_L, to, DIMENSION_TEXT_CENTRED);
    Dimension(f.x_L, to, f.x_L, lower, i == n ? DIMENSION_TEXT_BEYOND_SECOND : DIMENSION_TEXT_CENTRED);
  }

  const double x = f.x_L - f.m1 * k;
  // A stiffened box gets a chain that alternates clear panels and stiffener widths: with start =
  // 20, a first stiffener at 120 and e = 5 it begins 20 to 115, then 115 to 125.
  if (f.kind == PROFILE_BOX && n > 0) {
    Dimension(x, start, x, y[0] - e, DIMENSION_TEXT_BEYOND_FIRST);
    for (int i = 0; i < n; ++i) {
      if (i > 0) Dimension(x, y[i - 1] + e, x, y[i] - e, DIMENSION_TEXT_CENTRED);
      Dimension(x, y[i] - e, x, y[i] + e, DIMENSION_TEXT_CENTRED);
    }
    Dimension(x, y[n - 1] + e, x, end, DIMENSION_TEXT_BEYOND_SECOND);
    if (!f.sketch_file) return;
    const auto green_x = [&](double depth) { return f.left_web(depth) + NUMBER_INSET * k; };
    for (int i = 0; i <= n; ++i) {
      const Panel panel = Panel_Of(y, n, i, start, end);
      const int number = Sketch_Panel_Number(web, i);
      // Green numbers stand inside the left web. The brown ones below go twice that inset back, so
      // with k = 50 they end 5 mm left of the web's axis while the green ones begin 5 mm right of
      // it.
      Draw_Sketch_Number(green_x(panel.middle()), panel.middle(), ANCHOR_MIDDLE, ANCHOR_LEFT, SKETCH_SLOT_GREEN, number);
      if (i < n)
        Draw_Sketch_Number(green_x(y[i]) - NUMBER_STEP * k, y[i], ANCHOR_MIDDLE, ANCHOR_RIGHT, SLOT_BROWN, number);
    }
    Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  } else if (f.kind != PROFILE_FLAT_BAR) {
    Dimension(x, start + r_i, x, end - r_i, DIMENSION_TEXT_BEYOND_SECOND);
  }
}

void Draw_Flange_Stiffening(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // Other girder kinds get neither flange stiffeners nor flange chains, even if their flange
  // groups hold a count.
  if (!Is_Box_Or_Hollow(f.kind)) return;
  Draw_Flange(f, R, STIFFENER_GROUP_TOP);
  Draw_Flange(f, R, STIFFENER_GROUP_BOTTOM);
}
