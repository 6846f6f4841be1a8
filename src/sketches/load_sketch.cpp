/*
 * Draws two parts of the system sketch into the open graphic block: the end plate with its bolts,
 * welds and bearing plate, and whatever brings the load into the girder, followed by the load
 * arrows. Both entry points at the end of the file take their geometry from the same frame and
 * record and leave them unchanged; what they share beyond that is the current drawing state.
 * Depths grow downwards, so "above" means a smaller y. Bodies are drawn before arrows and labels,
 * which have to lie on top of them. Helpers that change colour, dash pattern or line width set
 * them back before they return.
 */
#include "sketches/load_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "cross_sections/cross_section_printout.h"
#include "cross_sections/stiff_bearing_length.h"
#include "materials/fastener_catalogue.h"
#include "output/dimensions.h"
#include "output/drawing_state.h"
#include "output/geometry_rounding.h"
#include "output/graphic_blocks.h"
#include "output/list_text_writer.h"
#include "output/plot_colours.h"
#include "position/crane_rail.h"
#include "shell/position_file_text.h"
#include "sketches/label_places.h"
#include "sketches/sketch_primitives.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SQRT2 = std::numbers::sqrt2;

constexpr int SLOT_WELD = 2;               // grey (110, 110, 110): weld strips, rail outlines
constexpr int PATTERN_END_PLATE_WELD = 59;  // weld strips at the end plate and the bearing plate
constexpr double F_RAIL_HEAD_DEPTH = 41.0;  // mm
constexpr double A_RAIL_HEAD_FACTOR = 0.4;  // head depth of an A-rail: 0.4 b_k at most
constexpr int SHORTEST_CROSSING_NAME = 5;   // a crossing girder's name needs more characters to be shown
constexpr const char* LOAD_LABEL = "Fz,Ed";

void Dimension(double x1, double y1, double x2, double y2, int placement) {
  Draw_Dimension(x1, y1, x2, y2, SKETCH_DIMENSION_SIZE, placement);
}

// A weld strip of the end plate or the bearing plate.
void Weld_Strip(double x1, double y1, double x2, double y2) {
  Draw_Sketch_Rect(x1, y1, x2, y2, SLOT_WELD, PATTERN_END_PLATE_WELD, 1, SLOT_WELD);
}

// The name text of a blank-padded name field, trimmed, into a buffer of
// PROFILE_NAME_SIZE + 1 bytes; its length.
int Trimmed_Name(const char field[PROFILE_NAME_SIZE], char name[PROFILE_NAME_SIZE + 1]) {
  // The field may fill all its bytes without a terminator, so the copy gets one of its own before
  // it is trimmed as a string.
  std::memcpy(name, field, PROFILE_NAME_SIZE);
  name[PROFILE_NAME_SIZE] = '\0';
  Trim_String_Blanks(name);
  return static_cast<int>(strnlen(name, PROFILE_NAME_SIZE));
}

// ---------------------------------------------------------------------------
// End plate

void Draw_End_Plate_Bolts(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // Works out the depth of each bolt row, draws two bolts per row at equal distances from the
  // plate's sides, then dimensions the rows down the left side and the edge distances below the
  // plate.
  const Fastener_Record& bolt = R.end_plate_bolt;
  // The clamp keeps the row count within the local array y; a negative count becomes 0.
  const int rows = std::clamp(R.end_plate_rows, 0, SKETCH_END_PLATE_ROWS);
  const double e2 = R.end_plate_e2, top_edge = f.y0 - R.end_plate_top_overhang;
  double y[SKETCH_END_PLATE_ROWS];
  for (int j = 0; j < rows; ++j) {
    // Each row builds on the one before. With the top edge at 80, an edge distance of 40 and a
    // first pitch of 60, the rows lie at 120 and 180.
    y[j] = j == 0 ? top_edge + R.end_plate_e1 : y[j - 1] + R.end_plate_pitch[j - 1];
    for (double x : {e2, f.W - e2})
      Draw_Sketch_Bolt_Plan(x, y[j], bolt.d / 2.0, bolt.e / 2.0, bolt.d_p / 2.0, SKETCH_SLOT_GREEN,
                            PATTERN_END_PLATE_WELD, SKETCH_SLOT_BLACK, 1);
  }
  // Without a row y[0] has no value, so the dimensions must not be reached.
  if (rows == 0) return;
  const double x = -0.5 * f.m1 * f.k;
  Dimension(x, top_edge, x, y[0], DIMENSION_TEXT_CENTRED);
  for (int j = 1; j < rows; ++j)
    Dimension(x, y[j - 1], x, y[j], j == 1 ? DIMENSION_TEXT_BEYOND_FIRST : DIMENSION_TEXT_CENTRED);
  // The second link of the chain has its text beyond its first end. With a single row that link is
  // this last one, otherwise it is the one between rows 0 and 1.
  Dimension(x, y[rows - 1], x, f.H, rows == 1 ? DIMENSION_TEXT_BEYOND_FIRST : DIMENSION_TEXT_CENTRED);
  const double y_e = f.H + f.m1 * f.k;
  Dimension(0.0, y_e, e2, y_e, DIMENSION_TEXT_CENTRED);
  Dimension(f.W - e2, y_e, f.W, y_e, DIMENSION_TEXT_CENTRED);
}

// The welds of one flange to the end plate: the strip on its outer face and,
// unless the bolted plate stops short of the flange, the strips on its
// inner face beside the web and its fillets.
void Draw_End_Plate_Flange_Welds(const System_Sketch_Frame& f, const Sketch_Record& R, bool top, double corner) {
  const double a = top ? R.end_plate_weld_top : R.end_plate_weld_bottom;
  if (!(a > SKETCH_PART_MIN)) return;
  // d is the leg of a fillet weld with throat a: 5 gives about 7.07. The strip is no wider than
  // the end plate, even under a wider flange.
  const double d = SQRT2 * a, b = std::min(top ? f.b_fo : f.b_fu, f.W);
  const double x0 = f.x0, outer = top ? f.y0 : f.y0 + f.h;
  const double inner = top ? f.y0 + f.t_fo : f.y0 + f.h - f.t_fu;
  // With this sign the same expressions serve both flanges: the outer strip grows away from the
  // girder and the inner strips grow into it, upwards or downwards as the flange requires.
  const double s = top ? 1.0 : -1.0;  // from the outer face into the girder
  Weld_Strip(x0 - b / 2.0, outer - s * d, x0 + b / 2.0, outer);
  const double overhang = top ? R.end_plate_top_overhang : R.end_plate_bottom_overhang;
  const double t_f = top ? f.t_fo : f.t_fu;
  // A negative overhang means that the plate's edge lies within the girder's depth. With a 15 mm
  // flange, -15 puts it level with the inner face, and the inner strips are left out.
  if (R.end_plate_bolted && overhang <= -t_f) return;
  const double web_left = x0 - f.t_w / 2.0 - corner, web_right = x0 + f.t_w / 2.0 + corner;
  // A strip is drawn only if some width remains beside the web. A 200 mm flange with a 10 mm web
  // and corners of 20 leaves 75 on each side; a narrow flange may leave none.
  if (x0 - b / 2.0 < web_left) Weld_Strip(x0 - b / 2.0, inner, web_left, inner + s * d);
  if (web_right < x0 + b / 2.0) Weld_Strip(web_right, inner, x0 + b / 2.0, inner + s * d);
}

// Draws the bearing plate edge-on under the girder, centred on its axis, with welds along both
// sides and the lower end. It appears only if it is no longer than the end plate's overhang below
// the girder, within the sketch's tolerance.
void Draw_Bearing_Plate(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const double L = R.bearing_plate.l, t_p = R.bearing_plate.t;
  if (!R.bearing_plate_shown || !(L < R.end_plate_bottom_overhang + SKETCH_VALUE_MIN)) return;
  const double y_b = f.y0 + f.h, left = f.x0 - t_p / 2.0, right = f.x0 + t_p / 2.0;
  const double a = R.bearing_plate_weld_a;
  if (a > SKETCH_PART_MIN) {
    const double d = SQRT2 * a;
    // The two wedges fill the first stretch d below the bottom flange, which is why the side
    // strips start at y_b + d.
    Draw_Sketch_Corner_Wedge(left, y_b, d, SKETCH_CORNER_MINUS_X_PLUS_Y, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
    Draw_Sketch_Corner_Wedge(right, y_b, d, SKETCH_CORNER_PLUS_Y_PLUS_X, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
    Weld_Strip(left - d, y_b + d, left, y_b + L);
    Weld_Strip(right, y_b + d, right + d, y_b + L);
    Weld_Strip(left, y_b + L, right, y_b + L + d);
  }
  // The plate comes after its welds, so its heavier outline stays visible where the strips share
  // its edges.
  Draw_Sketch_Rect(left, y_b, right, y_b + L, SKETCH_SLOT_PALE_GREY, SKETCH_PATTERN_STRIP, 2, SKETCH_SLOT_BLACK);
}

// ---------------------------------------------------------------------------
// Load-introduction bodies

// One flange of the crossing girder between the depths outer and inner.
void Draw_Crossing_Flange(double x1, double x2, double outer, double inner) {
  Draw_Sketch_Rect(x1, outer, x2, inner, SKETCH_SLOT_BLUE, SKETCH_PATTERN_STRIP, -1, -1);
  // Just the two faces get lines of their own, the outer one heavier; the ends at x1 and x2 get
  // none.
  Draw_Palette_Line(x1, inner, x2, inner, SKETCH_SLOT_BLACK, 1);
  Draw_Palette_Line(x1, outer, x2, outer, SKETCH_SLOT_BLACK, 2);
}

// The crossing girder or the welded-on plate of a bending girder stands on
// the loaded flange: on the top flange above the girder, on the bottom
// flange mirrored under it (the crossing girder's top flange against the
// girder).
void Draw_Load_Body(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // Reduces both load positions to one description: the face the body touches and the direction s
  // away from the girder. Each depth in the first two cases is then face plus s times a distance,
  // so one set of expressions covers top and bottom loading.
  const double k = f.k, x0 = f.x0, y0 = f.y0;
  const bool on_top = f.load_on_top;
  const double face = on_top ? y0 : y0 + f.h;  // the loaded flange's outer face
  const double s = on_top ? -1.0 : 1.0;        // away from the girder
  switch (R.load_kind) {
    case LOAD_BY_CROSSING_GIRDER: {
      // The body reaches beyond the sketch's width f.W by the same amount on both sides. With face
      // = 100 and a depth of 200 its far side lies at -100 on top of the girder.
      const double x1 = -2.0 * f.m1 * k, x2 = f.W + 2.0 * f.m1 * k, h_c = R.crossing_h, far = face + s * h_c;
      const double t_near = on_top ? R.crossing_t_fu : R.crossing_t_fo,
                   t_far = on_top ? R.crossing_t_fo : R.crossing_t_fu;
      // On top of the girder far is the smaller depth, below it the larger one; min and max put
      // the corners in the same order for both.
      Draw_Sketch_Rect(x1, std::min(far, face), x2, std::max(far, face), SKETCH_SLOT_LIGHT_BLUE, SKETCH_PATTERN_SECTION,
                       -1, -1);
      // A flange thicker than the crossing girder is deep is left out, as it would reach past the
      // opposite face.
      if (t_near <= h_c) Draw_Crossing_Flange(x1, x2, face, face + s * t_near);
      if (t_far <= h_c) Draw_Crossing_Flange(x1, x2, far, far - s * t_far);
      char name[PROFILE_NAME_SIZE + 1];
      const int length = Trimmed_Name(R.crossing_name, name);
      // The name stands inside the body just past the near flange, and its anchor makes it extend
      // away from the girder.
      if (length > SHORTEST_CROSSING_NAME)
        Draw_Anchored_Text(x2, face + s * t_near + s * 0.1 * k, on_top ? ANCHOR_BOTTOM : ANCHOR_TOP, ANCHOR_RIGHT,
                           "%s", Listed_Profile_Name(R.crossing_name).c_str());
      break;
    }
    case LOAD_BY_WELDED_PLATE: {
      const double a = R.plate_weld_a, d = SQRT2 * a, b_f = on_top ? f.b_fo : f.b_fu;
      // The plate stays 2a short of each flange tip to make room for the weld. With a 200 mm
      // flange and a = 5 it is 180 wide, and the weld leg of 7.07 fits into the 10 left on each
      // side.
      const double x1 = x0 - b_f / 2.0 + 2.0 * a, x2 = x0 + b_f / 2.0 - 2.0 * a;
      const double far = face + s * (on_top ? f.hr : f.hb);
      Draw_Sketch_Rect(x1, std::min(far, face), x2, std::max(far, face), SKETCH_SLOT_PLATE, SKETCH_PATTERN_PLATE, -1,
                       -1);
      // Only the contact face and the two sides get lines; the far end, where the plate is cut
      // off, gets none.
      Draw_Palette_Line(x1, face, x2, face, SKETCH_SLOT_BLACK, 2);
      Draw_Palette_Line(x1, far, x1, face, SKETCH_SLOT_BLACK, 2);
      Draw_Palette_Line(x2, far, x2, face, SKETCH_SLOT_BLACK, 2);
      // The weld wedges open away from the loaded flange, so top and bottom need different ones.
      // The weld symbol goes to the left above the girder and to the right below it.
      if (on_top) {
        Draw_Sketch_Wedge(x1, face, d, PI / 2.0, PI / 2.0, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
        Draw_Sketch_Wedge(x2, face, d, 0.0, PI / 2.0, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
        Draw_Sketch_Double_Fillet_Weld(x1, face, a, WELD_SYMBOL_ABOVE_LEFT, k, 1, SKETCH_SLOT_BLACK);
      } else {
        Draw_Sketch_Corner_Wedge(x1, face, d, SKETCH_CORNER_MINUS_X_PLUS_Y, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
        Draw_Sketch_Corner_Wedge(x2, face, d, SKETCH_CORNER_PLUS_Y_PLUS_X, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
        Draw_Sketch_Double_Fillet_Weld(x2, face, a, WELD_SYMBOL_BELOW_RIGHT, k, 1, SKETCH_SLOT_BLACK);
      }
      break;
    }
    case LOAD_BY_SUPPORT: {
      // The support is always drawn under the bottom flange, whichever flange is loaded, and is as
      // wide as that flange. Its depth is a share of the girder's: 300 gives 90.
      const double x1 = x0 - f.b_fu / 2.0, x2 = x0 + f.b_fu / 2.0, top = y0 + f.h, bottom = top + 0.3 * f.h;
      Draw_Sketch_Rect(x1, top, x2, bottom, SKETCH_SLOT_PLATE, SKETCH_PATTERN_PLATE, -1, -1);
      Draw_Palette_Line(x1, top, x2, top, SKETCH_SLOT_BLACK, 2);
      Draw_Palette_Line(x1, top, x1, bottom, SKETCH_SLOT_BLACK, 2);
      Draw_Palette_Line(x2, top, x2, bottom, SKETCH_SLOT_BLACK, 2);
      break;
    }
    // Other load kinds have no body; their load appears only as arrows.
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Crane rail

// The two bolts of a rail fastening from the face y_top down to the top
// flange's underside, the dimensions of their distances, and the bolt size
// above the first one.
void Draw_Rail_Bolts(const System_Sketch_Frame& f, const Sketch_Record& R, double y_top, const double x[2],
                     const double from[3], const double to[3], int dimensions) {
  // Shared by the rail bolted through its foot and the rail held by clips. The caller gives the
  // bolt positions, the face under the heads and the dimension ends; the lower end is the top
  // flange's underside in both cases.
  const Fastener_Record& bolt = R.rail.fastener;
  // The head gets a washer only if the fastener has two, and the size label below moves up by the
  // same amount.
  const double head_washer = bolt.washers == 2 ? bolt.t_p : 0.0;
  for (int i = 0; i < 2; ++i)
    Draw_Sketch_Bolt(x[i], y_top, f.y0 + f.t_fo, bolt.d / 2.0, bolt.e / 2.0, bolt.t_k, bolt.t_m, head_washer, bolt.t_p,
                     bolt.d_p / 2.0, SKETCH_SLOT_GREEN);
  const double y = f.y0 + f.t_fo + 2.0 * bolt.t_m + f.m2 * f.k + bolt.t_p;
  // Just the first entries, as many as dimensions says, are read, so a caller with two dimensions
  // may pass arrays of two.
  for (int i = 0; i < dimensions; ++i) Dimension(from[i], y, to[i], y, DIMENSION_TEXT_CENTRED);
  if (R.show_dimensions && bolt.non_standard == 0) {
    // Only standard bolts are labelled, since the size comes from the table; the clamp keeps a bad
    // index inside it. A diameter of 20 is written as "M20" and padded with a blank.
    const double d = Bolt_Size_Table[std::clamp(bolt.size, 0, BOLT_SIZE_COUNT - 1)].d;
    Draw_Anchored_Text(x[0], y_top - head_washer - 0.1 * f.k - bolt.t_k, ANCHOR_BOTTOM, ANCHOR_CENTRE, "M%-3.0f", d);
  }
}

// Builds the rail from its foot upwards in depth but draws in the order of overlap: clips first
// for a floating rail, then head and neck, then the foot, and finally the bolts or welds that
// fasten it.
void Draw_Rail(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const Crane_Rail_Record& rail = R.rail;
  const double k = f.k, x0 = f.x0, y0 = f.y0;
  const bool bar = rail.kind == RAIL_FLAT_BAR || rail.kind == RAIL_SPECIAL;
  // For the two bar kinds the foot rectangle is the whole rail. For the others it is a foot as
  // thick as the top flange, limited to the rail's height.
  const double t_r = bar ? rail.h_r : std::min(f.t_fo, rail.h_r);
  const double x_f = x0 + rail.b_r / 2.0, x_l = x0 - rail.b_r / 2.0, e_s = rail.e_s;
  const bool floating = rail.connection == RAIL_FLOATING;

  if (floating) {
    const double m = std::min(t_r, e_s);
    // The outline of the right-hand clip, which stands on the flange beside the foot and grips
    // over it by t_r. With x_f = 100, t_r = 20 and e_s = 30 the x values are 100, 100, 80, 80,
    // 110, 110, 145 and 145.
    double xs[8] = {x_f, x_f, x_f - t_r, x_f - t_r, x_f + m / 2.0, x_f + m / 2.0, x_f + 1.5 * e_s, x_f + 1.5 * e_s};
    const double ys[8] = {y0, y0 - t_r, y0 - t_r, y0 - 1.5 * t_r, y0 - 1.5 * t_r, y0 - t_r / 2.0, y0 - t_r / 2.0, y0};
    for (int side = 0; side < 2; ++side) {
      if (side == 1)
        for (double& x : xs) x = 2.0 * x0 - x;
      // The second pass uses the points mirrored about x0, which were changed in place; the depths
      // are the same for both sides. The colour is set in each pass because the outline's lines
      // are drawn with another one.
      Set_Palette_Line_Colour(SKETCH_SLOT_PALE_GREY);
      Set_Fill_Pattern(SKETCH_PATTERN_STRIP);
      Fill_Polygon_If_Enabled(8, xs, ys);
      // The remainder leads the last point back to the first and closes the outline.
      for (int i = 0; i < 8; ++i) Draw_Palette_Line(xs[i], ys[i], xs[(i + 1) % 8], ys[(i + 1) % 8], SLOT_WELD, 1);
    }
    Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  }
  if (rail.kind == RAIL_FORM_A || rail.kind == RAIL_FORM_F) {
    const double head = rail.kind == RAIL_FORM_F ? F_RAIL_HEAD_DEPTH : std::min(A_RAIL_HEAD_FACTOR * rail.b_k, rail.h_r);
    // Head, neck and foot add up to the rail's height. With h_r = 95, b_k = 100 and t_r = 15 an
    // A-rail has a head of 40, a neck of 40 and a foot of 15; the neck is half as wide as the
    // head.
    const double top = y0 - rail.h_r;
    Draw_Sketch_Rect(x0 - rail.b_k / 2.0, top, x0 + rail.b_k / 2.0, top + head, SKETCH_SLOT_PLATE, SKETCH_PATTERN_PLATE,
                     2, SLOT_WELD);
    Draw_Sketch_Rect(x0 - rail.b_k / 4.0, top + head, x0 + rail.b_k / 4.0, y0 - t_r, SKETCH_SLOT_PLATE,
                     SKETCH_PATTERN_PLATE, 2, SLOT_WELD);
    if (R.show_dimensions)
      Draw_Anchored_Text(x0, top + head / 2.0, ANCHOR_MIDDLE, ANCHOR_CENTRE, "%s %.0lf",
                         rail.kind == RAIL_FORM_A ? "A" : "F", rail.b_k);
  }
  Draw_Sketch_Rect(x_l, y0 - t_r, x_f, y0, SKETCH_SLOT_PLATE, SKETCH_PATTERN_PLATE, 2, SLOT_WELD);
  Draw_Palette_Line(x_l, y0, x_f, y0, SKETCH_SLOT_BLACK, 2);

  if (rail.connection == RAIL_SHEAR_RESISTANT && rail.means == RAIL_BOLTED) {
    // Here the bolts pass through the foot, e_s inside its edges; those of a floating rail stand
    // e_s outside them, in the clips.
    const double x[2] = {x_f - e_s, x_l + e_s};
    const double from[2] = {x_f, x_l + e_s}, to[2] = {x_f - e_s, x_l};
    Draw_Rail_Bolts(f, R, y0 - t_r, x, from, to, 2);
  } else if (rail.connection == RAIL_SHEAR_RESISTANT && rail.a_w > SKETCH_PART_MIN / SQRT2) {
    // The limit is divided by the root of 2 because it applies to the weld's leg, not to its
    // throat a.
    const double a = rail.a_w;
    Draw_Sketch_Corner_Wedge(x_f, y0, SQRT2 * a, SKETCH_CORNER_PLUS_X_MINUS_Y, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
    Draw_Sketch_Corner_Wedge(x_l, y0, SQRT2 * a, SKETCH_CORNER_MINUS_Y_MINUS_X, SLOT_WELD, 1, SKETCH_SLOT_BLACK);
    // The symbol's point, a / 2 from the corner in both directions, lies inside the wedge, whose
    // legs are about 1.41 a long.
    Draw_Sketch_Fillet_Weld(x_f + a / 2.0, y0 - a / 2.0, a, WELD_SYMBOL_ABOVE_RIGHT, k, 1, SKETCH_SLOT_BLACK);
    Draw_Sketch_Fillet_Weld(x_l - a / 2.0, y0 - a / 2.0, a, WELD_SYMBOL_ABOVE_LEFT, k, 1, SKETCH_SLOT_BLACK);
  }
  if (floating) {
    // The pad takes the lowest fifth of t_r, 4 of 20, and is drawn after the foot, which would
    // otherwise cover it.
    if (rail.pad)
      Draw_Sketch_Rect(x_l, y0 - 0.2 * t_r, x_f, y0, SLOT_WELD, SKETCH_PATTERN_LEFT_OUT, 1, SLOT_WELD);
    if (rail.means == RAIL_BOLTED) {
      const double x[2] = {x_f + e_s, x_l - e_s};
      const double from[3] = {x_f + e_s, x_l, x_l}, to[3] = {x_f, x_l - e_s, x0 - f.b_fo / 2.0};
      Draw_Rail_Bolts(f, R, y0 - t_r / 2.0, x, from, to, 3);
    }
  }
}

// ---------------------------------------------------------------------------
// Wheel loads

// Arrow length, head length and head width of the wheel loads.
struct Arrow_Size {
  double length, head, width;
};

// Sizes the arrows so that none of their measures falls below the web thickness, and the length is
// twice the head. If m2 times k is 60, a 10 mm web gives 30, 15 and 10, a 20 mm web 40, 20 and 20.
Arrow_Size Wheel_Arrow(const System_Sketch_Frame& f) {
  const double base = std::max(f.m2 * f.k / 2.0, f.t_w);
  return {2.0 * std::max(base / 2.0, f.t_w), std::max(base / 2.0, f.t_w), std::max(base / 3.0, f.t_w)};
}

// Draws the vertical arrow with its tip on top of the rail, then the lateral load and the
// eccentricity. A positive eccentricity moves the vertical arrow to the left of the girder's axis.
void Draw_Crane_Wheel_On_Top(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const Arrow_Size a = Wheel_Arrow(f);
  const double x0 = f.x0, y0 = f.y0, e_y = R.rail_eccentricity;
  Set_Palette_Line_Colour(SKETCH_SLOT_RED);
  Draw_Arrowhead(x0 - e_y, y0 - f.hr, PI / 2.0, a.length, a.head, a.width, ARROW_FILLED);
  // The lateral arrow touches the side of the rail head it pushes against: a positive load comes
  // from the right and points left, a negative one the other way round. Within the tolerance
  // around 0 there is none.
  if (R.lateral_load > SKETCH_VALUE_MIN)
    Draw_Arrowhead(x0 + R.rail.b_k / 2.0, y0 - R.rail.h_r, PI, a.length, a.head, a.width, ARROW_FILLED);
  else if (R.lateral_load < -SKETCH_VALUE_MIN)
    Draw_Arrowhead(x0 - R.rail.b_k / 2.0, y0 - R.rail.h_r, 0.0, a.length, a.head, a.width, ARROW_FILLED);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  if (!R.show_dimensions || !(std::fabs(e_y) > SKETCH_PART_MIN)) return;
  const double y_e = (1 - f.rc) * f.m2 * f.k;
  // Drawn from left to right, as every horizontal dimension: the tenths
  // of its text then stand after the whole number, not over it.
  if (e_y > 0.0)
    Dimension(x0 - e_y, y_e, x0, y_e, DIMENSION_TEXT_BEYOND_SECOND);
  else
    Dimension(x0, y_e, x0 - e_y, y_e, DIMENSION_TEXT_BEYOND_FIRST);
  Set_Dash_Pattern(3);
  Draw_Palette_Line(x0, y_e + f.m2, x0, y0 + f.t_fo, SKETCH_SLOT_BLACK, 1);
  // The dash pattern is part of the drawing state, so without this reset the lines drawn later
  // would be dashed too.
  Set_Dash_Pattern(0);
}

// The wheels running on the bottom flange on both sides of the web, with
// their distances from the flange tips and the local stress points 0, 1, 2
// of the flange.  A point's label stands under it, centred, or beside it
// where it would cover a text drawn before (label_places.h).  The points 0
// at the two faces of a thin web lie closer together than their labels are
// wide: then each of the two stands outward of its point.
void Draw_Crane_Wheels_On_Bottom(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // Handles the right side first and then the left: wheel arrow, distance from the flange tip, and
  // the labelled stress points. The wheels stand on the upper face of the bottom flange, and the
  // labels hang from its lower face.
  const Arrow_Size a = Wheel_Arrow(f);
  const double k = f.k, x0 = f.x0, n = R.wheel_edge_distance;
  const double y = f.y0 + f.h - f.t_fu, bottom = f.y0 + f.h;
  // Only a rolled girder has a root radius that moves point 0 away from the web's face.
  const double root = R.girder.rolled ? R.girder.r : 0.0;
  const double label_y = Round_To_Step(bottom, 1.0);
  const auto web_point = [&](double s) { return x0 + s * (f.t_w / 2.0 + root); };  // beside the web, side s
  const auto web_label = [&](double s) {
    return Anchored_Text_Extent(Round_To_Step(web_point(s), 1.0), label_y, ANCHOR_TOP, ANCHOR_CENTRE, "(0)").room;
  };
  // Decided once, before either label is drawn, so both sides are treated alike. The extents are
  // taken at the same rounded places that the labels use later.
  const bool web_labels_centred = !Boxes_Overlap(web_label(1.0), web_label(-1.0));
  std::FILE* stream = Current_Drawing_State.graphic_stream;
  for (double s : {1.0, -1.0}) {
    const double tip = x0 + s * f.b_fu / 2.0, wheel = x0 + s * (f.b_fu / 2.0 - n);
    Set_Palette_Line_Colour(SKETCH_SLOT_RED);
    Draw_Arrowhead(wheel, y, PI / 2.0, a.length, a.head, a.width, ARROW_FILLED);
    Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
    // The stress points are left out along with the dimensions; only the wheel arrows remain.
    if (!R.show_dimensions) continue;
    const double y_d = y - f.m2 * k - std::max(f.m2 * k / 2.0, f.t_w);
    Dimension(tip, y_d, wheel, y_d, s > 0.0 ? DIMENSION_TEXT_BEYOND_FIRST : DIMENSION_TEXT_CENTRED);
    struct Stress_Point_Mark {
      double x;
      const char* label;
      // The order matters: a label already drawn counts as text for the following ones, so "(1)"
      // chooses first and "(0)" last.
      bool centred;  // the label's first place is under the point
    } points[] = {{wheel, "(1)", true}, {tip, "(2)", true}, {web_point(s), "(0)", web_labels_centred}};
    // On the right side a left anchor makes the text run outwards, away from the web; on the left
    // side it is the right anchor.
    const int outward = s > 0.0 ? ANCHOR_LEFT : ANCHOR_RIGHT, inward = s > 0.0 ? ANCHOR_RIGHT : ANCHOR_LEFT;
    Print_If_File(stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    for (const Stress_Point_Mark& p : points) {
      const double x = Round_To_Step(p.x, 1.0);
      Draw_Palette_Line(x, Round_To_Step(y, 1.0), x, label_y, SLOT_WELD, 2);
      std::vector<Label_Place> places = {{x, label_y, ANCHOR_TOP, ANCHOR_CENTRE},
                                         {x, label_y, ANCHOR_TOP, outward},
                                         {x, label_y, ANCHOR_TOP, inward}};
      // Dropping the centred place makes the outward one the first choice, with the inward one
      // still in reserve.
      if (!p.centred) places.erase(places.begin());
      Draw_Label_Apart(places, p.label);
    }
    Print_If_File(stream, " 38 %d %s %d\n", 0, " ", 0);
  }
}

// The load of a bending girder: in the load-introduction edition the five
// arrows over the stiff bearing length, then the main arrow "Fz,Ed".
void Draw_Bending_Girder_Load(const System_Sketch_Frame& f, const Sketch_Record& R) {
  // The sign of the load changes only the colours: a negative load gives the same arrows in blue
  // tones, pointing the same way.
  const double k = f.k, x0 = f.x0;
  const bool top = f.load_on_top, load = R.wheel_load > SKETCH_VALUE_MIN;
  const double face = top ? f.y0 : f.y0 + f.h, angle = top ? PI / 2.0 : -PI / 2.0;
  const double body = top ? f.hr : f.hb;
  // Without a body on the loaded side there is no depth to fit the arrow into, so a length based
  // on the frame stands in. A = 100 gives an arrow 70 long with a head of 35.
  const double A = body < SKETCH_VALUE_MIN ? 1.2 * f.m2 * k : body;
  double length = 0.7 * A, head = 0.35 * A;
  if (R.load_kind >= LOAD_BY_CROSSING_GIRDER && R.load_kind <= LOAD_OTHER) {
    const double s_s = Calc_Stiff_Bearing_Length(&R.girder, top ? 1 : 0, nullptr, 0);
    const double t_f = top ? f.t_fo : f.t_fu;
    // The small arrows are twice as long as the thinner of web and flange, but no longer than A: 8
    // and 12 give 16.
    const double a = R.load_kind == LOAD_OTHER ? 0.9 * f.m2 * k : std::min(2.0 * std::min(f.t_w, t_f), A);
    Set_Palette_Line_Colour(load ? SKETCH_SLOT_LIGHT_RED : SKETCH_SLOT_LIGHT_BLUE);
    // Five arrows at quarter steps, the outer two at the ends of the bearing length: 100 gives
    // -50, -25, 0, 25 and 50 from the axis.
    for (int i = 0; i <= 4; ++i)
      Draw_Arrowhead(x0 - s_s / 2.0 + i * s_s / 4.0, face, angle, a, a / 2.0, a / 3.0, ARROW_FILLED);
    // The main arrow becomes twice as long as the five and so stands out above the middle one.
    length = 2.0 * a;
    head = a;
  }
  Set_Palette_Line_Colour(load ? SKETCH_SLOT_RED : SKETCH_SLOT_BLUE);
  // The saved state confines the heavier line width to the main arrow.
  Push_Graphic_State();
  Set_Line_Width(2);
  Draw_Arrowhead(x0, face, angle, length, head, length / 3.0, ARROW_FILLED);
  Pop_Graphic_State();
  // The arrow's tip is on the face, so this is its tail. The label is anchored there and extends
  // back towards the girder.
  const double end = top ? face - length : face + length;
  Draw_Anchored_Text(x0 + 0.2 * k, end, top ? ANCHOR_TOP : ANCHOR_BOTTOM, ANCHOR_LEFT, "%s", LOAD_LABEL);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
}

}  // namespace

// Draws the plate first, since bolts and welds lie on it, and the bearing plate below the girder
// last.
void Draw_Sketch_End_Plate(const System_Sketch_Frame& f, const Sketch_Record& R) {
  Draw_Sketch_Rect(0.0, 0.0, f.W, f.H, SKETCH_SLOT_PLATE, SKETCH_PATTERN_PLATE, 2, SKETCH_SLOT_BLACK);
  if (R.end_plate_bolted) Draw_End_Plate_Bolts(f, R);
  const Cross_Section& g = R.girder;
  // The corner between web and flange that the welds leave free: the root radius of a rolled
  // girder, or the leg of the web weld of a welded one. A throat of 5 gives 7.07.
  const double c_o = g.rolled ? g.r : SQRT2 * g.a_o, c_u = g.rolled ? g.r : SQRT2 * g.a_u;
  Draw_End_Plate_Flange_Welds(f, R, true, c_o);
  Draw_End_Plate_Flange_Welds(f, R, false, c_u);
  // The same weld size serves here for the strips along the web and in Draw_Load_Body for the
  // plate welded onto the flange.
  if (R.plate_weld_a > SKETCH_PART_MIN) {
    const double d = SQRT2 * R.plate_weld_a;
    const double from = f.y0 + f.t_fo + c_o;
    double to = f.y0 + f.h - f.t_fu - c_u;
    const double plate_bottom = f.y0 - R.end_plate_top_overhang + R.end_plate.l;
    // A bolted plate that ends above the girder's lower face ends the web welds at its own lower
    // edge. With the girder from 0 to 400, no overhang and a 250 mm plate they stop at 250.
    if (R.end_plate_bolted && plate_bottom < f.y0 + f.h - SKETCH_PART_MIN) to = plate_bottom;
    Weld_Strip(f.x0 - f.t_w / 2.0 - d, from, f.x0 - f.t_w / 2.0, to);
    Weld_Strip(f.x0 + f.t_w / 2.0, from, f.x0 + f.t_w / 2.0 + d, to);
  }
  Draw_Bearing_Plate(f, R);
}

// Draws the body that brings in the load, then the arrows on it. A crane girder loaded on its
// bottom flange has neither body nor rail, only its wheels.
void Draw_Sketch_Loads(const System_Sketch_Frame& f, const Sketch_Record& R) {
  if (!R.crane_girder) Draw_Load_Body(f, R);
  if (R.crane_girder && f.load_on_top) Draw_Rail(f, R);
  // The amount counts, not the sign, so negative loads are drawn too. Without a load the wheel
  // dimensions and stress points are missing as well, because the arrow functions draw them.
  if (!(std::fabs(R.wheel_load) > SKETCH_VALUE_MIN)) return;
  if (!R.crane_girder)
    Draw_Bending_Girder_Load(f, R);
  else if (f.load_on_top)
    Draw_Crane_Wheel_On_Top(f, R);
  else
    Draw_Crane_Wheels_On_Bottom(f, R);
}
