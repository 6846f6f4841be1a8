#include "sketches/system_sketch_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "cross_sections/cross_section.h"
#include "cross_sections/cross_section_printout.h"
#include "output/dimensions.h"
#include "output/drawing_state.h"
#include "output/geometry_rounding.h"
#include "output/graphic_blocks.h"
#include "output/list_text_writer.h"
#include "output/plot_colours.h"
#include "output/sketch_file.h"
#include "platform/cp850_text.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"
#include "sketches/label_places.h"
#include "sketches/load_sketch.h"
#include "sketches/profile_drawing.h"
#include "sketches/sketch_primitives.h"
#include "sketches/stiffener_sketch.h"

namespace {

constexpr double PI = std::numbers::pi;

// Paper lengths of the layout, cm.
constexpr double PAGE_MARGIN = 0.4;        // beyond the chains on every side
constexpr double SPACE_ALLOWANCE = 0.8;    // taken from the space before the scale is chosen
constexpr double LEAST_DRAWING_WIDTH = 2.8;  // 2 cm of drawing and the allowance
constexpr double STRESS_ALLOWANCE = 3.0;   // columns of the stress diagram (ks)
constexpr double AXIS_LENGTH = 0.6;        // axis crosses
constexpr double TEXT_GAP = 0.1;           // labels from their point
constexpr double NOTCH_MARK_SIZE = 0.1;    // disc and circle of a notch mark
constexpr double NOTCH_LABEL_GAP = 0.05;
constexpr double NOTCH_LABEL_STEP = 0.05;  // a number that finds no room moves away by such steps
constexpr int NOTCH_LABEL_STEPS = 6;

constexpr int TEXT_STYLE_DIAGRAM = 4;      // " 7 4" before the sigma of the stress diagram
constexpr int TEXT_STYLE_NOTCHES = 10;     // " 7 10" before the notch numbers
constexpr const char* SIGMA = "\xCC";      // the environment's fonts draw 0xCC as sigma

bool Is_Box_Or_Hollow(int kind) { return kind == PROFILE_RHS || kind == PROFILE_BOX; }

// Margins by the girder's profile family.
void Set_Margins(System_Sketch_Frame& f, const Sketch_Record& R) {
  const int kind = R.girder.kind;
  bool flange_part = false;
  for (int g = STIFFENER_GROUP_TOP; g <= STIFFENER_GROUP_BOTTOM; ++g)
    if (Sketch_Stiffener_Count(R.groups[g]) > 0 && Has_Left_Out_Part(R.groups[g], R.holes[g], SKETCH_PART_MIN))
      flange_part = true;
  if (Is_I_Like(kind)) {
    f.fl = 2.0, f.fr = 5.0, f.tm = f.m2 + PAGE_MARGIN, f.rc = 1;
  } else if (kind == PROFILE_FLAT_BAR) {
    f.fl = 2.0, f.fr = 5.0, f.tm = PAGE_MARGIN, f.rc = 0;
  } else if (Is_Box_Or_Hollow(kind) && !flange_part) {
    f.fl = 3.0, f.fr = 6.0, f.tm = 2.0 * f.m2 + PAGE_MARGIN, f.rc = 2;
  } else {
    f.fl = 3.0, f.fr = 6.0, f.tm = 3.0 * f.m2 + PAGE_MARGIN, f.rc = 3;
  }
}

// Height of the body on the loaded flange: the rail of a crane-runway
// girder loaded on its top flange, the crossing girder or load plate of a
// bending girder on whichever flange it loads; 0 for none.
double Load_Body_Height(const Sketch_Record& R) {
  if (R.crane_girder) return R.load_on_bottom_flange ? 0.0 : R.rail.h_r;
  if (R.load_kind == LOAD_BY_CROSSING_GIRDER) return R.crossing_h;
  if (R.load_kind == LOAD_BY_WELDED_PLATE) return std::max(0.3 * R.girder.h, 4.0 * R.plate_weld_a);
  return 0.0;
}

void Set_Webs(System_Sketch_Frame& f, const Cross_Section& g) {
  f.web_t = g.t_w;
  f.x_wl = f.x_wr = f.x0;
  if (Is_Box_Or_Hollow(g.kind)) {
    const double phi = Get_Web_Inclination(g);
    if (std::fabs(phi) > SKETCH_VALUE_MIN) {
      f.phi = phi;
      f.tan_phi = std::tan(phi);
      f.web_t = g.t_w / std::cos(phi);
    }
    f.x_wl = f.x0 - (g.b_fo - f.web_t) / 2.0;
    f.x_wr = f.x0 + (g.b_fo - f.web_t) / 2.0;
  }
  f.w = f.web_t / 2.0;
}

// ---------------------------------------------------------------------------
// Girder, dimensions, axes, name

void Draw_Girder(const System_Sketch_Frame& f, const Sketch_Record& R) {
  Profile_Drawing_Options options;
  Clear_Profile_Drawing_Options(&options);
  options.ref_x = f.kind == PROFILE_FLAT_BAR ? f.x0 - f.t_w / 2.0 : f.x0;
  options.ref_y = f.y0;
  options.scale = f.k;
  options.fill_colour = SKETCH_SLOT_LIGHT_BLUE;
  options.line_width = 2;
  options.line_colour = SKETCH_SLOT_BLACK;
  options.section = &R.girder;
  Draw_Profile_Section(&options);
}

// Flange thicknesses and height on the right, flange widths of an I girder
// above and below, the thickness of a flat bar below it.
void Draw_Girder_Dimensions(const System_Sketch_Frame& f, const Sketch_Record& R) {
  if (!R.show_dimensions) return;
  const double k = f.k, x = f.W + f.m1 * k;
  const bool flat = f.kind == PROFILE_FLAT_BAR;
  if (!flat) {
    Draw_Dimension(x, f.y0, x, f.y0 + f.t_fo, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_SECOND);
    Draw_Dimension(x, f.y0 + f.h - f.t_fu, x, f.y0 + f.h, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_SECOND);
  }
  Draw_Dimension(x + 0.6 * k, f.y0, x + 0.6 * k, f.y0 + f.h, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_CENTRED);
  if (Is_I_Like(f.kind)) {
    const double y_top = -f.m2 * k;
    Draw_Dimension(f.x0 + f.b_fo / 2.0, y_top, f.x0 - f.b_fo / 2.0, y_top, SKETCH_DIMENSION_SIZE,
                   DIMENSION_TEXT_BEYOND_FIRST);
    if (std::fabs(f.b_fo - f.b_fu) > SKETCH_PART_MIN) {
      const double y_bottom = f.H + f.m2 * k + (f.load_on_top ? 0.5 * f.m2 * k : 0.0);
      Draw_Dimension(f.x0 + f.b_fu / 2.0, y_bottom, f.x0 - f.b_fu / 2.0, y_bottom, SKETCH_DIMENSION_SIZE,
                     DIMENSION_TEXT_BEYOND_FIRST);
    }
  }
  if (flat) {
    const double y = f.H - 0.4 * k;
    Draw_Dimension(f.x0 - f.t_w / 2.0, y, f.x0 + f.t_w / 2.0, y, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_FIRST);
  }
}

// The centroid axes, and the offsets dy and dz dimensioned.  The test of
// the offsets against the reference point is the drawing's own: it holds
// for every girder whose reference point is not at the sketch's origin.
void Draw_Centroid_Axes(const System_Sketch_Frame& f, const Sketch_Record& R, double dy, double dz) {
  if (!(std::fabs(dy - f.x0) > SKETCH_VALUE_MIN || std::fabs(dz - f.y0) > SKETCH_VALUE_MIN)) return;
  const double k = f.k;
  Set_Palette_Line_Colour(SKETCH_SLOT_GREEN);
  Draw_Axis_Cross(f.x0 + dy, f.y0 + dz, "zs", "ys", AXIS_LENGTH, PI / 2.0);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  if (!R.show_dimensions) return;
  if (std::fabs(dy) > SKETCH_VALUE_MIN) {
    const double y = f.y0 + dz - f.m1 * k;
    if (dy > 0.0)
      Draw_Dimension(f.x0 + dy, y, f.x0, y, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_FIRST);
    else
      Draw_Dimension(f.x0, y, f.x0 + dy, y, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_FIRST);
  }
  if (std::fabs(dz) > SKETCH_VALUE_MIN) {
    const double x = std::max(f.x0 + f.t_w / 2.0, f.x0 + dy) + f.m1 * k;
    Draw_Dimension(x, f.y0, x, f.y0 + dz, SKETCH_DIMENSION_SIZE, DIMENSION_TEXT_BEYOND_FIRST);
  }
}

// The library name of an I girder beside its bottom flange: right of it,
// or under it at its tip for a bending girder carrying a load body on its
// top flange (or another load); where that would cover a dimension or a
// text, under it at the web or at the tip.  A body under the girder keeps
// the name right of the flange first.
void Draw_Girder_Name(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const Cross_Section& g = R.girder;
  if (!R.show_dimensions || g.source != SECTION_SOURCE_LIBRARY || !Is_I_Like(g.kind)) return;
  const std::string listed = Listed_Profile_Name(g.name);
  const char* name = listed.c_str();
  const double k = f.k, tip = f.x0 + f.b_fu / 2.0, bottom = f.y0 + f.h;
  const Label_Place right_of_flange{tip + TEXT_GAP * k, bottom, ANCHOR_BOTTOM, ANCHOR_LEFT};
  const Label_Place under_tip{tip, bottom + TEXT_GAP * k, ANCHOR_TOP, ANCHOR_RIGHT};
  const Label_Place under_web{f.x0, bottom + TEXT_GAP * k, ANCHOR_TOP, ANCHOR_CENTRE};
  // A crossing girder or load plate under the girder leaves the room right
  // of the flange.
  if (f.hb > SKETCH_PART_MIN)
    Draw_Label_Apart({right_of_flange, under_tip, under_web}, name);
  else if (!R.crane_girder && R.load_kind >= LOAD_BY_CROSSING_GIRDER && R.load_kind <= LOAD_OTHER)
    Draw_Label_Apart({under_tip, under_web, right_of_flange}, name);
  else
    Draw_Label_Apart({right_of_flange, under_web, under_tip}, name);
}

// ---------------------------------------------------------------------------
// Stress diagram and notch marks

bool Has_Stress_Diagram(double s1, double s2) {
  return std::isfinite(s1) && std::isfinite(s2) && (s1 > SKETCH_VALUE_MIN || s2 > SKETCH_VALUE_MIN);
}

void Fill_Triangle(int slot, double xa, double ya, double xb, double yb, double xc, double yc) {
  const double xs[3] = {xa, xb, xc}, ys[3] = {ya, yb, yc};
  Set_Palette_Line_Colour(slot);
  Fill_Polygon_If_Enabled(3, xs, ys);
}

// The edge stresses s1 (top) and s2 (bottom) right of the girder, the zero
// line vertical at xz, compression (positive) in red, tension in blue.  A
// linear diagram spans half the allowance, 0.5 m1 ks k: from the compressive
// to the tensile edge when the sign changes, from the zero line to the
// larger edge stress when it does not (scaled by the difference alone, a
// nearly uniform compression of 150 and 140 N/mm² would reach 15 times
// that, far beyond the sketch's window); a uniform one spans m1 k.
void Draw_Stress_Diagram(const System_Sketch_Frame& f, double s1, double s2) {
  const double k = f.k, h = f.h, top = f.y0, bottom = f.y0 + f.h;
  double z0 = 0.0, q = 0.0;
  if (std::fabs(s1 - s2) > SKETCH_VALUE_MIN) {
    z0 = h * s1 / (s2 - s1);
    const double extent = std::max({std::fabs(s2 - s1), std::fabs(s1), std::fabs(s2)});
    q = 0.5 * f.m1 * f.ks * k / extent;
  } else {
    q = f.m1 * k / std::fabs(s1);
  }
  Set_Fill_Pattern(SKETCH_PATTERN_DIAGRAM);
  const double xz = std::max(s1, s2) * q + f.fl * f.m1 * k + f.W;
  const double x1 = xz - s1 * q, x2 = xz - s2 * q;
  const double y_zero = top - z0;  // depth of the zero point when the sign changes
  if (s1 > -SKETCH_VALUE_MIN && s2 > -SKETCH_VALUE_MIN) {
    const double xs[4] = {xz, x1, x2, xz}, ys[4] = {top, top, bottom, bottom};
    Set_Palette_Line_Colour(SKETCH_SLOT_RED);
    Fill_Polygon_If_Enabled(4, xs, ys);
    Draw_Anchored_Text(xz + TEXT_GAP * k, top, ANCHOR_TOP, ANCHOR_LEFT, "%.0lf", s1);
    if (std::fabs(s1 - s2) > SKETCH_VALUE_MIN)
      Draw_Anchored_Text(xz + TEXT_GAP * k, bottom, ANCHOR_BOTTOM, ANCHOR_LEFT, "%.0lf", s2);
  } else if (s1 < -SKETCH_VALUE_MIN) {
    Fill_Triangle(SKETCH_SLOT_BLUE, xz, top, xz, y_zero, x1, top);
    Fill_Triangle(SKETCH_SLOT_RED, xz, y_zero, xz, bottom, x2, bottom);
    Draw_Anchored_Text(xz - TEXT_GAP * k, top, ANCHOR_TOP, ANCHOR_RIGHT, "%.0lf", s1);
    Draw_Anchored_Text(xz + TEXT_GAP * k, bottom, ANCHOR_BOTTOM, ANCHOR_LEFT, "%.0lf", s2);
  } else {
    Fill_Triangle(SKETCH_SLOT_RED, xz, top, xz, y_zero, x1, top);
    Fill_Triangle(SKETCH_SLOT_BLUE, xz, y_zero, xz, bottom, x2, bottom);
    Draw_Anchored_Text(xz + TEXT_GAP * k, top, ANCHOR_TOP, ANCHOR_LEFT, "%.0lf", s1);
    Draw_Anchored_Text(xz - TEXT_GAP * k, bottom, ANCHOR_BOTTOM, ANCHOR_RIGHT, "%.0lf", s2);
  }
  Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  Draw_Palette_Line(xz, top, x1, top, SKETCH_SLOT_BLACK, 1);
  Draw_Palette_Line(x1, top, x2, bottom, SKETCH_SLOT_BLACK, 1);
  Draw_Palette_Line(xz, bottom, x2, bottom, SKETCH_SLOT_BLACK, 1);
  Draw_Palette_Line(xz, top, xz, bottom, SKETCH_SLOT_BLACK, 2);
  Print_If_File(Current_Drawing_State.graphic_stream, " 7 %d\n", TEXT_STYLE_DIAGRAM);
  Draw_Anchored_Text(xz, top - TEXT_GAP * k, ANCHOR_BOTTOM, ANCHOR_CENTRE, "%s", SIGMA);
}

void Draw_Notch_Marks(const System_Sketch_Frame& f, const Sketch_Record& R) {
  const int n = Sketch_Notch_Count(R);
  if (n == 0 || !Is_I_Like(f.kind)) return;
  const double k = f.k;
  if (R.show_notch_axes) {
    Set_Palette_Line_Colour(SKETCH_SLOT_GREEN);
    Draw_Axis_Cross(f.x0, f.y0, "zf", "yf", AXIS_LENGTH, PI / 2.0);
  }
  Set_Fill_Pattern(SKETCH_PATTERN_LEFT_OUT);
  Print_If_File(Current_Drawing_State.graphic_stream, " 7 %d\n", TEXT_STYLE_NOTCHES);
  Set_Palette_Line_Colour(SKETCH_SLOT_BLUE);
  // The marks, so that no number covers a mark of another point.
  const double r = NOTCH_MARK_SIZE * k / 2.0;
  std::vector<Drawn_Box> marks;
  for (int i = 0; i < n; ++i) {
    const double px = f.x0 - R.notches[i].y_f, py = f.y0 + R.notches[i].z_f;
    marks.push_back(List_Box({px - r, py - r, px + r, py + r}));
  }
  for (int i = 0; i < n; ++i) {
    const Sketch_Notch_Mark& mark = R.notches[i];
    if (mark.kind < 0) continue;
    const double px = f.x0 - mark.y_f, py = f.y0 + mark.z_f;
    Draw_Disc(px, py, NOTCH_MARK_SIZE * k);
    Draw_Arc(px, py, NOTCH_MARK_SIZE * k, 0.0, 360.0);
    // The number beside the mark, on the side away from the web and above
    // a point above the centroid, below one under it; where that covers a
    // text, a dimension or another mark, below or above instead, then on
    // the other side, then each of these a little farther from the mark.
    const int v = py <= f.y0 + R.girder.z_s + SKETCH_VALUE_MIN ? ANCHOR_BOTTOM : ANCHOR_TOP;
    const int other_v = v == ANCHOR_BOTTOM ? ANCHOR_TOP : ANCHOR_BOTTOM;
    const double out = px > f.x0 + SKETCH_VALUE_MIN ? 1.0 : -1.0;  // away from the web
    std::vector<Label_Place> places;
    for (int step = 0; step <= NOTCH_LABEL_STEPS; ++step) {
      const double d = (NOTCH_LABEL_GAP + step * NOTCH_LABEL_STEP) * k;
      const int h_out = out > 0.0 ? ANCHOR_LEFT : ANCHOR_RIGHT, h_in = out > 0.0 ? ANCHOR_RIGHT : ANCHOR_LEFT;
      places.insert(places.end(), {{px + out * d, py, v, h_out}, {px + out * d, py, other_v, h_out},
                                   {px - out * d, py, other_v, h_in}, {px - out * d, py, v, h_in}});
    }
    std::vector<Drawn_Box> others;
    for (int j = 0; j < n; ++j)
      if (j != i && R.notches[j].kind >= 0) others.push_back(marks[static_cast<std::size_t>(j)]);
    char number[16];
    std::snprintf(number, sizeof number, "%d", i + 1);
    // A number stands nearer its own mark than any other, or it would name
    // the wrong point.
    const auto centre = [](const Drawn_Box& b) { return std::make_pair((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0); };
    const auto [own_x, own_y] = centre(marks[static_cast<std::size_t>(i)]);
    const auto names_another = [&](const Label_Place& place) {
      const Drawn_Box ink = Anchored_Text_Extent(place.x, place.y, place.vertical_kind, place.horizontal_kind, number).ink;
      const double own = Distance_To_Box(ink, own_x, own_y);
      return std::any_of(others.begin(), others.end(), [&](const Drawn_Box& other) {
        const auto [x, y] = centre(other);
        return Distance_To_Box(ink, x, y) < own;
      });
    };
    std::vector<Label_Place> near_own;
    std::copy_if(places.begin(), places.end(), std::back_inserter(near_own),
                 [&](const Label_Place& place) { return !names_another(place); });
    // Where every place covers a text, the block moves the number on, clear
    // of the other marks (Keep_Texts_Apart).
    Keep_Texts_Clear_Of(others);
    Draw_Label_Apart(near_own.empty() ? places : near_own, number, others);
  }
  Keep_Texts_Clear_Of({});
}

// ---------------------------------------------------------------------------
// The sketch file

// The position's sketch file, written whole under a temporary name of this
// run and renamed over the file only when complete (shell/file_replacement.h):
// two runs that share the sketch file (positions of the same number) each
// put a complete file of their own in place, the last one winning.  A file
// that cannot be written leaves the earlier one.
class Sketch_File_Writer {
 public:
  bool open(double x1, double y1, double x2, double y2, double scale) {
    if (Program.sketch_file_name.empty()) return false;
    replacement_ = std::make_unique<Replacing_File>(Program.sketch_file_name, Earlier_File::keep);
    File_Handle file = replacement_->Hand_Over_Stream();
    if (!file) {
      replacement_.reset();
      return false;
    }
    const Position_Title& t = Current_Position_Title;
    Open_Skivo_Drawing(std::move(file), x1, y1, x2, y2, scale, 0.0, "%s: %s", t.number.c_str(), t.title.c_str());
    if (!Current_Drawing_State.sketch_file) replacement_.reset();  // abandoned: the temporary file goes
    return replacement_ != nullptr;
  }
  void close() {
    if (!replacement_) return;
    replacement_->Commit_Closed(Close_Skivo_Drawing() == 0);
    replacement_.reset();
  }
  ~Sketch_File_Writer() { close(); }

 private:
  std::unique_ptr<Replacing_File> replacement_;
};

}  // namespace

System_Sketch_Frame Calc_System_Sketch_Frame(const Sketch_Record& R, const System_Sketch_Request& request,
                                             double* scale) {
  System_Sketch_Frame f;
  const Cross_Section& g = R.girder;
  f.kind = g.kind;
  f.h = g.h, f.t_w = g.t_w, f.b_fo = g.b_fo, f.t_fo = g.t_fo, f.b_fu = g.b_fu, f.t_fu = g.t_fu;
  f.load_on_top = R.load_on_bottom_flange == 0;
  const bool notches = Sketch_Notch_Count(R) > 0;
  const bool web_stiffeners = Sketch_Stiffener_Count(R.groups[STIFFENER_GROUP_WEB]) > 0;
  f.m1 = notches ? 0.6 : web_stiffeners ? 1.0 : 0.8;
  f.m2 = !notches && Is_Box_Or_Hollow(g.kind) && Sketch_Stiffener_Count(R.groups[STIFFENER_GROUP_BOTTOM]) > 0
             ? 0.8
             : 0.6;
  const double body = Load_Body_Height(R);
  f.hr = f.load_on_top ? body : 0.0;
  f.hb = f.load_on_top ? 0.0 : body;
  if (R.end_plate_shown) {
    f.W = R.end_plate.b;
    f.H = R.end_plate.l;
  } else {
    f.H = f.hr + g.h + f.hb;
    f.W = std::max(g.b_fo, g.b_fu);
    if (g.kind == PROFILE_BOX) f.W = std::max(g.b_fo + 2.0 * g.b_uo, g.b_fu + 2.0 * g.b_uu);
    if (g.kind == PROFILE_FLAT_BAR) {
      const Cross_Section& s = R.groups[STIFFENER_GROUP_WEB].stiffener;
      f.W = 2.0 * (g.t_w / 2.0 + std::max(s.h, s.b_fo));
    }
  }
  Set_Margins(f, R);
  if (Has_Stress_Diagram(request.s_top, request.s_bottom)) {
    f.ks = STRESS_ALLOWANCE;
  } else {
    f.fr = f.fl;
    f.ks = 0.0;
  }

  double s = 0.0;
  if (request.c > SKETCH_VALUE_MIN) {
    s = 0.1 / request.c;
  } else {
    const double least = 2.0 * f.fl * f.m1 + LEAST_DRAWING_WIDTH + f.m1 * f.ks;
    const double d = std::max(request.width, least);
    s = Choose_Drawing_Scale(f.W, f.H, d - SPACE_ALLOWANCE - 2.0 * f.fl * f.m1 - f.m1 * f.ks,
                             request.height - SPACE_ALLOWANCE - 2.0 * f.m2 * f.rc, 1);
  }
  f.k = 1.0 / s;
  if (scale) *scale = s;

  f.x0 = f.W / 2.0;
  f.y0 = R.end_plate_shown ? R.end_plate_top_overhang : 0.0;
  if (f.load_on_top) f.y0 += f.hr + (std::fabs(R.rail_eccentricity) > SKETCH_PART_MIN ? f.m2 * f.k : 0.0);
  Set_Webs(f, g);
  const Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  const bool web_parts = Has_Left_Out_Part(web, R.holes[STIFFENER_GROUP_WEB], SKETCH_PART_MIN);
  f.x_L = web_parts || Sketch_Stiffener_Count(web) == 0 ? -PAGE_MARGIN * f.k : 0.0;
  return f;
}

void Draw_System_Sketch_Block(Sketch_Record* sketch, std::FILE* list, const System_Sketch_Request& request) {
  if (!sketch || !list) return;
  const Sketch_Record& R = *sketch;
  double scale = 0.0;
  System_Sketch_Frame f = Calc_System_Sketch_Frame(R, request, &scale);
  const double k = f.k;
  sketch->scale = 0.1 * k;

  Close_Text_Block(list);
  Init_Screen_Colours();
  Init_Plot_Palette();
  const double x1 = -(f.fl * f.m1 + PAGE_MARGIN) * k, y1 = f.H + f.tm * k;
  const double x2 = f.W + (f.fr * f.m1 + PAGE_MARGIN) * k, y2 = -f.tm * k;
  Begin_Graphic_Block(list, x1, y1, x2, y2, scale, scale, 0.0, nullptr);
  // No label of the sketch covers another: each stands where it is free of
  // those drawn before it, joined to its point where it had to move away.
  Keep_Texts_Apart(1);
  Set_Colour_Mode(1);
  Sketch_File_Writer file;
  f.sketch_file = request.sketch_file && file.open(x1, y1, x2, y2, scale);

  Write_Sketch_Opening_Records();
  if (f.sketch_file) {
    Set_Skivo_Font(0);
    Set_Skivo_Layer(0);
    Set_Skivo_Linetype(0);
    Set_Skivo_Pen(0);
    Set_Skivo_Filling(SKIVO_NO_FILLING);
  }
  if (request.c > SKETCH_VALUE_MIN && R.show_scale) {
    Set_Palette_Line_Colour(SKETCH_SLOT_GREEN);
    Draw_Anchored_Text(-(2.0 * f.m1 + PAGE_MARGIN) * k, -f.tm * k, ANCHOR_TOP, ANCHOR_LEFT, "Maßstab 1:%.1lf"_cp,
                       request.c);
    Set_Palette_Line_Colour(SKETCH_SLOT_BLACK);
  }

  if (R.end_plate_shown) Draw_Sketch_End_Plate(f, R);
  if (R.transverse_stiffener_present && Is_I_Like(f.kind)) Draw_Sketch_Rib(f, R);
  Draw_Girder(f, R);
  Draw_Web_Stiffening(f, R);
  Draw_Girder_Dimensions(f, R);
  Draw_Web_Chains(f, R);
  Draw_Flange_Stiffening(f, R);
  Draw_Sketch_Loads(f, R);
  Draw_Centroid_Axes(f, R, request.dy, request.dz);
  Draw_Girder_Name(f, R);
  if (Has_Stress_Diagram(request.s_top, request.s_bottom)) Draw_Stress_Diagram(f, request.s_top, request.s_bottom);
  Draw_Notch_Marks(f, R);

  End_Graphic_Block(list);
  file.close();
}
