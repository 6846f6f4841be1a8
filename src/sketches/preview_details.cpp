// The girder preview beyond the girder: the crane rail with its fastening,
// the crossing girder, welded-on plate or support of a load introduction,
// the load arrows and the fatigue notch points, in the frame that
// sketch_preview.cpp set up.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

#include "cross_sections/stiff_bearing_length.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "position/buckling_block.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/load_introduction_block.h"
#include "sketches/label_places.h"
#include "sketches/preview_frame.h"
#include "widgets/screen_colours.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SQRT2 = 1.4142135623730951;

constexpr double F_RAIL_HEAD_DEPTH = 41.0;  // mm
constexpr double A_RAIL_HEAD_FACTOR = 0.4;  // head depth of an A-rail: 0.4 b_k, at most h_r
constexpr double CLAMP_REACH = 1.5;         // a clamp reaches 1.5 e_s beyond the foot edge
constexpr double PAD_FACTOR = 0.2;          // the rail pad is 0.2 e2 thick
constexpr int RAIL_OUTLINE_WIDTH = 2;
constexpr int BOLT_OUTLINE_SELECTOR = 1;    // bolts outlined in the line colour
constexpr int BOLT_VERTICAL = 1;
constexpr int WASHERS_BOTH_SIDES = 2;
// Dimension rows: extension lines from 5 to 25 pixels off the part, the
// dimension line at 15.
constexpr int EXTENSION_NEAR = 5, EXTENSION_FAR = 25, DIMENSION_OFFSET = 15;
// The text "ey" beside the eccentricity's dimension.
constexpr int EY_LEFT = 18, EY_RIGHT = 4, EY_ABOVE = 12;
constexpr int LINE_STYLE_SOLID = 0, LINE_STYLE_BROKEN = 3;
// Wheel arrows: a shaft of two arrow lengths La = max(15, R(s t_w)).
constexpr int ARROW_LENGTH_MIN = 15;
// Load introduction: shaft of the five small arrows and of the main arrow.
constexpr int SMALL_ARROW_OTHER = 20, MAIN_ARROW_OTHER = 40;
constexpr int SMALL_ARROW_MAX = 30;
constexpr double FREE_ARROW_FACTOR = 0.7;   // main arrow without load introduction: 0.7 e
constexpr int SMALL_ARROWS = 5;
constexpr int MAIN_SHAFT_WIDTH = 2;
constexpr int LABEL_OFFSET_X = 2, LABEL_BELOW = 6;
constexpr const char* LOAD_LABEL = "Fz,Ed";
// The small arrows of a load introduction: pale red for a load, pale blue
// for none.
constexpr int PALE_RED[3] = {255, 110, 110};
constexpr int PALE_BLUE[3] = {110, 110, 255};
// Notch points: a 5 x 5 dot, rows from the top, the leftmost pixel in the
// highest bit.
constexpr unsigned char NOTCH_DOT[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
constexpr int NOTCH_DOT_HALF = 2;
constexpr int MASK_BYTE_ROWS = 1;
constexpr int NOTCH_NUMBER_LEFT = 2, NOTCH_NUMBER_RIGHT = 3, NOTCH_NUMBER_ABOVE = 2, NOTCH_NUMBER_BELOW = 8;
constexpr int NOTCH_FONT_SMALL = 1;
constexpr int NOTCH_NUMBER_STEP = 2, NOTCH_NUMBER_STEPS = 6;  // a number that finds no room moves away
// Where no place beside its dot is free, a number moves on by such steps
// (coarser beyond NOTCH_NUMBER_NEAR) until it is, joined to its dot by a
// line.
constexpr double NOTCH_NUMBER_NEAR = 60.0, NOTCH_NUMBER_FAR_STEP = 5.0, NOTCH_NUMBER_FARTHEST = 4000.0;
constexpr int SCREEN_TEXT_NORMAL = 0;       // the font selector of the normal font (Draw_Screen_Text)
constexpr int NOTCH_AXIS_LENGTH = 20;
constexpr int NOTCH_KIND_PLATE = 4;         // plate or rib

bool Positive(double F) { return F > PREVIEW_LOAD_MIN; }
bool Counts(double F) { return std::fabs(F) > PREVIEW_LOAD_MIN; }

void Line(int x1, int y1, int x2, int y2) { Draw_Screen_Line(x1, y1, x2, y2, Screen_Colours.black, 1); }

// A horizontal dimension at the row y between x1 and x2, with its extension
// lines 5 to 25 pixels off the row (below it for direction 1, above it for
// -1), drawn from their upper end down: the rows of "es", "ny" and "ey".
void Horizontal_Dimension(int x1, int x2, int y, int direction, const char* label) {
  const int near = y + direction * EXTENSION_NEAR, far = y + direction * EXTENSION_FAR;
  const int upper = std::min(near, far), lower = std::max(near, far);
  Line(x1, upper, x1, lower);
  Line(x2, upper, x2, lower);
  Draw_Screen_Dimension(x1, y + direction * DIMENSION_OFFSET, x2, y + direction * DIMENSION_OFFSET, label,
                        SCREEN_LABEL_ABOVE);
}

// ---------------------------------------------------------------------------
// Load details

void Draw_Support(const Preview_Frame& f) {
  const int half = f.px(f.p.girder.b_fu / 2.0);
  const int yb = f.y0 + f.px(f.p.girder.h), bottom = yb + f.px(f.e);
  const int fill = Screen_Colours.blue_tint_3;
  Draw_Screen_Framed_Rectangle(f.xc - half, yb, f.xc + half, bottom, fill, 1, fill);
  Line(f.xc - half, yb, f.xc + half, yb);
  Line(f.xc - half, yb, f.xc - half, bottom);
  Line(f.xc + half, yb, f.xc + half, bottom);
}

// The outer face of the loaded flange, and the direction away from the
// girder there (-1 up from the top flange, 1 down from the bottom flange).
int Loaded_Face(const Preview_Frame& f, int* away) {
  const bool top = f.load_on_top();
  *away = top ? -1 : 1;
  return top ? f.y0 : f.y0 + f.px(f.p.girder.h);
}

// The crossing girder across the whole picture on the loaded flange: its
// web zone, its flange on the girder (the bottom flange above the girder,
// the top flange under it) and its other flange.
void Draw_Crossing_Girder(const Preview_Frame& f) {
  const Cross_Section& c = f.p.load_intro.crossing_girder;
  int s = 0;
  const int face = Loaded_Face(f, &s), x1 = f.x1, x2 = f.x2;
  const bool top = f.load_on_top();
  const double t_near = top ? c.t_fu : c.t_fo, t_far = top ? c.t_fo : c.t_fu;
  const int web = Screen_Colours.blue_tint_1, flange = Screen_Colours.blue_tint_2;
  Draw_Screen_Framed_Rectangle(x1, face, x2, face + s * f.px(f.e2), web, 1, web);
  const int yu = t_near <= f.e2 ? face + s * f.px(t_near) : face;
  Fill_Screen_Rectangle(x1, face, x2, yu, flange);
  Draw_Screen_Line(x1, yu, x2, yu, Screen_Colours.grey_130, 1);
  Line(x1, face, x2, face);
  if (c.h - t_far < f.e2) {
    const int yt = face + s * f.px(c.h), yl = yt - s * f.px(t_far);
    Fill_Screen_Rectangle(x1, yt, x2, yl, flange);
    Draw_Screen_Line(x1, yl, x2, yl, Screen_Colours.grey_130, 1);
    Line(x1, yt, x2, yt);
  }
}

// The welded-on plate on the loaded flange with its two fillet welds.
void Draw_Welded_Plate(const Preview_Frame& f) {
  const Cross_Section& g = f.p.girder;
  const bool top = f.load_on_top();
  const double a_w = f.p.load_intro.plate_weld;
  const int u = f.px((top ? g.b_fo : g.b_fu) / 2.0 - 2.0 * a_w);
  int s = 0;
  const int face = Loaded_Face(f, &s), far = face + s * f.px(f.e2), xl = f.xc - u, xr = f.xc + u;
  const int fill = Screen_Colours.blue_tint_3;
  Draw_Screen_Framed_Rectangle(xl, face, xr, far, fill, 1, fill);
  Line(xl, face, xr, face);
  Line(xl, face, xl, far);
  Line(xr, face, xr, far);
  const int leg = f.px(SQRT2 * a_w);
  // Above the top flange the welds' legs run up and out, under the bottom
  // flange down and out.
  Draw_Screen_Wedge(xl, face, leg, top ? PI / 2.0 : PI, PI / 2.0, Screen_Colours.grey_130, 1, Screen_Colours.black);
  Draw_Screen_Wedge(xr, face, leg, top ? 0.0 : 1.5 * PI, PI / 2.0, Screen_Colours.grey_130, 1, Screen_Colours.black);
}

// One clamp of a floating rail at the foot edge X0, reaching outwards
// (right for direction 1, left for -1).
void Draw_Clamp(const Preview_Frame& f, int X0, int direction) {
  const Crane_Rail_Record& rail = f.p.crane_rail;
  const int Y0 = f.y0, Y1 = f.y0 - f.px(f.e2);
  const int foot = f.px(f.e2), half = f.px(f.e2 / 2.0);
  const int nose = f.px(std::min(rail.e_s, f.e2) / 2.0), reach = f.px(CLAMP_REACH * rail.e_s);
  auto x = [&](int dx) { return X0 + direction * dx; };
  const int xs[8] = {x(0), x(0), x(-foot), x(-foot), x(nose), x(nose), x(reach), x(reach)};
  const int ys[8] = {Y0, Y1, Y1, Y1 - half, Y1 - half, Y0 - half, Y0 - half, Y0};
  Draw_Screen_Octagon(xs, ys, Screen_Colours.grey_233, Screen_Colours.grey_130);
}

// One bolt through the foot or a clamp at x, from the top of what it holds
// down (e3 above the flange) to the flange's underside, with its "es"
// dimension from the foot edge.
void Draw_Rail_Bolt(const Preview_Frame& f, int x, int foot_edge, double e3) {
  const Fastener_Record& bolt = f.p.crane_rail.fastener;
  const int Y0 = f.y0, underside = Y0 + f.px(f.p.girder.t_fo);
  const int e = f.px(bolt.d / 2.0), fw = f.px(bolt.e / 2.0), g = f.px(bolt.t_k), h = f.px(bolt.t_m);
  const int m = f.px(bolt.t_p), l = bolt.washers == WASHERS_BOTH_SIDES ? m : 0, o = f.px(bolt.d_p / 2.0);
  Draw_Screen_Bolt(x, Y0 - f.px(e3), x, underside, e, fw, g, h, l, m, o, BOLT_VERTICAL, Screen_Colours.green_tint_3,
                   BOLT_OUTLINE_SELECTOR, Screen_Colours.black);
  if (f.o.show_detail_dimensions) Horizontal_Dimension(foot_edge, x, underside + m + 2 * h, 1, "es");
}

void Draw_Rail(const Preview_Frame& f) {
  const Crane_Rail_Record& rail = f.p.crane_rail;
  const int xc = f.xc, Y0 = f.y0, Y1 = f.y0 - f.px(f.e2);
  const int X0 = xc + f.px(rail.b_r / 2.0), X1 = xc - f.px(rail.b_r / 2.0);
  const bool floating = rail.connection == RAIL_FLOATING;
  const double e3 = floating ? f.e2 / 2.0 : f.e2;
  const int fill = Screen_Colours.blue_tint_3, outline = Screen_Colours.grey_130;
  if (floating) {
    Draw_Clamp(f, X0, 1);
    Draw_Clamp(f, X1, -1);
  }
  if (rail.kind == RAIL_FORM_A || rail.kind == RAIL_FORM_F) {
    const double k = rail.kind == RAIL_FORM_F ? F_RAIL_HEAD_DEPTH : std::min(A_RAIL_HEAD_FACTOR * rail.b_k, rail.h_r);
    const int head_top = Y0 - f.px(rail.h_r), head_bottom = head_top + f.px(k);
    const int head = f.px(rail.b_k / 2.0), web = f.px(rail.b_k / 4.0);
    Draw_Screen_Framed_Rectangle(xc + head, head_top, xc - head, head_bottom, fill, RAIL_OUTLINE_WIDTH, outline);
    Draw_Screen_Framed_Rectangle(xc + web, head_bottom, xc - web, Y1, fill, RAIL_OUTLINE_WIDTH, outline);
  }
  Draw_Screen_Framed_Rectangle(X0, Y0, X1, Y1, fill, RAIL_OUTLINE_WIDTH, outline);
  if (rail.connection == RAIL_SHEAR_RESISTANT && rail.means > RAIL_BOLTED) {
    const int leg = f.px(SQRT2 * rail.a_w);
    if (leg > 0) {
      Draw_Screen_Corner_Wedge(X0, Y0, leg, SCREEN_CORNER_RIGHT_UP, outline, 1, 0);
      Draw_Screen_Corner_Wedge(X1, Y0, leg, SCREEN_CORNER_UP_LEFT, outline, 1, 0);
    }
  }
  if (floating && rail.pad) Draw_Screen_Framed_Rectangle(X0, Y0, X1, Y0 - f.px(PAD_FACTOR * f.e2), outline, 1, outline);
  if (rail.means == RAIL_BOLTED) {
    const int e_s = f.px(rail.e_s);
    Draw_Rail_Bolt(f, floating ? X0 + e_s : X0 - e_s, X0, e3);
    Draw_Rail_Bolt(f, floating ? X1 - e_s : X1 + e_s, X1, e3);
  }
}

// ---------------------------------------------------------------------------
// Loads

// An arrowhead with its tip at (x, y) pointing along angle (pi/2 down, -pi/2
// up, 0 left) and its shaft of the length behind it, width pixels wide.
void Arrow(int x, int y, double angle, int shaft, int width) {
  Draw_Screen_Arrowhead(x, y, angle);
  const double c = std::round(std::cos(angle)), s = std::round(std::sin(angle));
  pxTkLn(x, y, x + static_cast<int>(c) * shaft, y - static_cast<int>(s) * shaft, width);
}

void Draw_Crane_Wheel_On_Top(const Preview_Frame& f, int arrow) {
  const Position_Record& p = f.p;
  const int xc = f.xc, xw = xc - f.px(p.e_y), yr = f.y0 - f.px(f.e);
  pxFgc(Screen_Colours.red);
  Arrow(xw, yr, PI / 2.0, 2 * arrow, 1);
  if (Counts(p.H_GZG) || Counts(p.H_GZT))
    Arrow(xc + f.px(p.crane_rail.b_k / 2.0), f.y0 - f.px(p.crane_rail.h_r), 0.0, 2 * arrow, 1);
  pxFgc(Screen_Colours.black);
  if (!f.o.show_detail_dimensions || !(std::fabs(p.e_y) > PREVIEW_PART_MIN)) return;
  const int yd = yr - f.px(f.px(p.girder.t_w));
  Horizontal_Dimension(xc, xw, yd, -1, "");
  const int ey_x = p.e_y <= PREVIEW_PART_MIN ? xc - EY_LEFT : xc + EY_RIGHT;
  pxText(ey_x, yd - EY_ABOVE, "ey", 2);
  f.texts.push_back(Screen_Text_Box(ey_x, yd - EY_ABOVE, "ey", 0, SCREEN_TEXT_NORMAL));
  pxSLn(LINE_STYLE_BROKEN);
  pxTkLn(xc, yd - EXTENSION_NEAR, xc, f.y0 + f.px(p.girder.t_fo), 1);
  pxSLn(LINE_STYLE_SOLID);
}

void Draw_Crane_Wheels_Below(const Preview_Frame& f, int arrow, int colour) {
  const Position_Record& p = f.p;
  const int half = f.px(p.girder.b_fu / 2.0), n = f.px(p.n_y);
  const int yt = f.y0 + f.px(p.girder.h) - f.px(p.girder.t_fu);
  for (int side : {1, -1}) {
    const int edge = f.xc + side * half, x = f.xc + side * (half - n);
    pxFgc(colour);
    Arrow(x, yt, PI / 2.0, 2 * arrow, 1);
    pxFgc(Screen_Colours.black);
    if (f.o.show_detail_dimensions) {
      const int q = std::min(f.px(p.girder.t_w), Truncate_To_Pixel(p.n_y));
      Horizontal_Dimension(edge, x, yt - f.px(q), -1, "ny");
    }
  }
}

// The load on a bending girder: with load introduction five small arrows
// over the stiff bearing length, then the main arrow "Fz,Ed".
void Draw_Girder_Load(const Preview_Frame& f, bool load) {
  const Position_Record& p = f.p;
  const bool top = f.load_on_top();
  const int xc = f.xc, yb = f.y0 + f.px(p.girder.h);
  const int y = top ? f.y0 : yb;
  const double angle = top ? PI / 2.0 : -PI / 2.0;
  int main_shaft = 0;
  if (p.load_introduction) {
    const double s_s = Calc_Stiff_Bearing_Length(&p.girder, top ? 1 : 0, nullptr, 0);
    int shaft = SMALL_ARROW_OTHER;
    main_shaft = MAIN_ARROW_OTHER;
    if (p.load_intro.load_kind != LOAD_OTHER) {
      shaft = std::min(f.px(f.e), SMALL_ARROW_MAX);
      main_shaft = 2 * shaft;
    }
    const int* pale = load ? PALE_RED : PALE_BLUE;
    pxFgc(Nearest_RGB_Color(pale[0], pale[1], pale[2]));
    for (int i = 0; i < SMALL_ARROWS; ++i) Arrow(xc - f.px(s_s / 2.0 - i * s_s / 4.0), y, angle, shaft, 1);
  } else {
    main_shaft = f.px(FREE_ARROW_FACTOR * f.e);
  }
  pxFgc(load ? Screen_Colours.red : Screen_Colours.blue);
  Arrow(xc, y, angle, main_shaft, MAIN_SHAFT_WIDTH);
  const int label_y = top ? f.y0 - main_shaft : yb + main_shaft + LABEL_BELOW;
  pxText(xc + LABEL_OFFSET_X, label_y, LOAD_LABEL, static_cast<int>(std::strlen(LOAD_LABEL)));
  f.texts.push_back(Screen_Text_Box(xc + LABEL_OFFSET_X, label_y, LOAD_LABEL, 0, SCREEN_TEXT_NORMAL));
  pxFgc(Screen_Colours.black);
}

// ---------------------------------------------------------------------------
// Notch points

int Notch_Colour(int kind) {
  switch (kind) {
    case NOTCH_GIRDER: return Screen_Colours.blue;
    case NOTCH_TRANSVERSE_STIFFENER: return Screen_Colours.brown;
    case NOTCH_LONGITUDINAL_STIFFENER: return Screen_Colours.green;
    case NOTCH_CRANE_RUNWAY: return Screen_Colours.orange;
    case NOTCH_KIND_PLATE: return Screen_Colours.red;
    default: return Screen_Colours.black;
  }
}

}  // namespace

void Draw_Preview_Load_Details(const Preview_Frame& f) {
  const Position_Record& p = f.p;
  if (p.crane_girder) {
    if (f.load_on_top()) Draw_Rail(f);
    return;
  }
  if (!p.load_introduction) return;
  // The crossing girder and the welded-on plate on the flange they load,
  // the support under the bottom flange.
  const int kind = p.load_intro.load_kind;
  if (kind == LOAD_BY_CROSSING_GIRDER) Draw_Crossing_Girder(f);
  else if (kind == LOAD_BY_WELDED_PLATE) Draw_Welded_Plate(f);
  else if (kind == LOAD_BY_SUPPORT && !f.load_on_top()) Draw_Support(f);
}

void Draw_Preview_Loads(const Preview_Frame& f) {
  const Position_Record& p = f.p;
  if (!Counts(p.F_GZG) && !Counts(p.F_GZT)) return;
  if (Buckling_Transverse_Load_Left_Out(&p)) return;  // the run does not take it
  const bool load = Positive(p.F_GZG) || Positive(p.F_GZT);
  const int arrow = std::max(ARROW_LENGTH_MIN, f.px(p.girder.t_w));
  if (p.crane_girder && f.load_on_top()) Draw_Crane_Wheel_On_Top(f, arrow);
  else if (p.crane_girder) Draw_Crane_Wheels_Below(f, arrow, load ? Screen_Colours.red : Screen_Colours.blue);
  else Draw_Girder_Load(f, load);
}

void Draw_Preview_Notch_Points(const Preview_Frame& f) {
  const Position_Record& p = f.p;
  if (!Is_I_Like(p.girder.kind)) return;
  std::vector<Drawn_Box> texts = f.texts;  // the texts drawn so far, which a number must not cover
  if (f.o.show_notch_axes) {
    pxFgc(Screen_Colours.green);
    texts.push_back(Draw_Screen_Force_Arrow(f.xc, f.y0, NOTCH_AXIS_LENGTH, "yf", 0.0));
    texts.push_back(Draw_Screen_Force_Arrow(f.xc, f.y0, NOTCH_AXIS_LENGTH, "zf", PI / 2.0));
    pxFgc(Screen_Colours.black);
  }
  const Fatigue_Block& block = p.fatigue_block;
  const int count = std::min(block.point_count, MAX_NOTCH_POINTS);
  const int centroid = f.px(f.z_s);
  const auto shown = [&](const Notch_Point& point) {
    return Notch_Point_Verified_Kind(point) >= 0 && (point.active || !block.governing_points_only);
  };
  const auto dot = [](int x, int y) {
    return Drawn_Box{double(x - NOTCH_DOT_HALF), double(y - NOTCH_DOT_HALF), double(x + NOTCH_DOT_HALF + 1),
                     double(y + NOTCH_DOT_HALF + 1)};
  };
  for (int k = 1; k <= count; ++k) {
    const Notch_Point& point = block.points[k - 1];
    if (!shown(point)) continue;
    const int colour = Notch_Colour(Notch_Point_Verified_Kind(point));
    const int x = f.xc - f.px(point.y), depth = f.px(point.z), y = f.y0 + depth;
    pxFgc(colour);
    pxMask(x - NOTCH_DOT_HALF, y - NOTCH_DOT_HALF, x + NOTCH_DOT_HALF, y + NOTCH_DOT_HALF, NOTCH_DOT,
           MASK_BYTE_ROWS);
    char number[16];
    std::snprintf(number, sizeof number, "%d", k);
    // The number beside the dot, on the side away from the web and above a
    // point above the centroid, below one under it; where that covers a
    // text or another dot, below or above instead, then on the other side,
    // then each of these a little farther from the dot; nearer its own dot
    // than any other, or it would name the wrong point.
    std::vector<Drawn_Box> dots;
    for (int j = 1; j <= count; ++j)
      if (j != k && shown(block.points[j - 1]))
        dots.push_back(dot(f.xc - f.px(block.points[j - 1].y), f.y0 + f.px(block.points[j - 1].z)));
    const bool left = x <= f.xc;
    const int baseline = depth > centroid ? y + NOTCH_NUMBER_BELOW : y - NOTCH_NUMBER_ABOVE;
    const int other_baseline = depth > centroid ? y - NOTCH_NUMBER_ABOVE : y + NOTCH_NUMBER_BELOW;
    struct Place {
      int x, y, right_aligned;
    };
    std::vector<Place> places;
    std::vector<Text_Extent> extents;
    for (int step = 0; step <= NOTCH_NUMBER_STEPS; ++step) {
      const int d = step * NOTCH_NUMBER_STEP;
      const int x_out = left ? x - NOTCH_NUMBER_LEFT - d : x + NOTCH_NUMBER_RIGHT + d;
      const int x_in = left ? x + NOTCH_NUMBER_RIGHT + d : x - NOTCH_NUMBER_LEFT - d;
      for (const Place& place : {Place{x_out, baseline, left}, Place{x_out, other_baseline, left},
                                 Place{x_in, other_baseline, !left}, Place{x_in, baseline, !left}}) {
        const Drawn_Box box = Screen_Text_Box(place.x, place.y, number, place.right_aligned, NOTCH_FONT_SMALL);
        const double own = Distance_To_Box(box, x, y);
        const bool names_another = std::any_of(dots.begin(), dots.end(), [&](const Drawn_Box& other) {
          return Distance_To_Box(box, (other.x0 + other.x1) / 2.0, (other.y0 + other.y1) / 2.0) < own;
        });
        if (names_another) continue;
        places.push_back(place);
        extents.push_back({box, box});
      }
    }
    Place chosen = places.empty() ? Place{left ? x - NOTCH_NUMBER_LEFT : x + NOTCH_NUMBER_RIGHT, baseline, left}
                                  : places[static_cast<std::size_t>(First_Free_Place(extents, texts, dots))];
    // Where even that place covers a text or another dot, the number moves
    // on to the nearest free place, joined to its dot by a line: no number
    // covers a text.
    const Drawn_Box box = Screen_Text_Box(chosen.x, chosen.y, number, chosen.right_aligned, NOTCH_FONT_SMALL);
    const auto moved = [&](double dx, double dy) {
      const double mx = Round_To_Pixel(dx), my = Round_To_Pixel(dy);
      return Drawn_Box{box.x0 + mx, box.y0 + my, box.x1 + mx, box.y1 + my};
    };
    const auto covers = [](const Drawn_Box& b, const std::vector<Drawn_Box>& others) {
      return std::any_of(others.begin(), others.end(), [&b](const Drawn_Box& o) { return Boxes_Overlap(b, o); });
    };
    const Free_Move move = Nearest_Free_Move(
        [&](double dx, double dy) { return !covers(moved(dx, dy), texts) && !covers(moved(dx, dy), dots); },
        NOTCH_NUMBER_STEP, NOTCH_NUMBER_NEAR, NOTCH_NUMBER_FAR_STEP, NOTCH_NUMBER_FARTHEST);
    if (move.found && (move.dx != 0.0 || move.dy != 0.0)) {
      chosen.x += Round_To_Pixel(move.dx);
      chosen.y += Round_To_Pixel(move.dy);
      const Drawn_Box at = moved(move.dx, move.dy);
      Draw_Screen_Line(x, y, Round_To_Pixel(std::clamp(double(x), at.x0, at.x1)),
                       Round_To_Pixel(std::clamp(double(y), at.y0, at.y1)), colour, 1);
    }
    Draw_Screen_Text(chosen.x, chosen.y, number, chosen.right_aligned, colour, NOTCH_FONT_SMALL);
    texts.push_back(Screen_Text_Box(chosen.x, chosen.y, number, chosen.right_aligned, NOTCH_FONT_SMALL));
  }
  pxFgc(Screen_Colours.black);
}
