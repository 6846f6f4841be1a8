#include "output/graphic_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "output/geometry_rounding.h"
#include "output/list_text_writer.h"
#include "output/sketch_file.h"
#include "platform/cp850_text.h"

Drawing_State Current_Drawing_State;

namespace {

Drawing_State& state = Current_Drawing_State;

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
constexpr double PI = std::numbers::pi;
constexpr int DISC_POINTS = 32;         // points of a disc, at k pi/16
constexpr int RING_CIRCLE_POINTS = 33;  // points of each circle of a ring, the first repeated
constexpr double CIRCLE_STEP = PI / 16.0;
constexpr double FINE_ARC_STEP = PI / 32.0;  // arcs up to 180 degrees
constexpr double ARC_GRID_END = 4.0 * PI;
constexpr int ROTATION_DECIMALS = 3;    // a smaller rotation leaves the window as it is

// Anchor numbers of the sketch file by vertical kind (rows top, middle,
// bottom) and horizontal kind (columns left, centre, right).
constexpr int SKETCH_ANCHORS[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
constexpr int SKETCH_ANCHOR_CENTRED = 5;
constexpr int SKETCH_ANCHOR_BASELINE_LEFT = 7;

// Whether every value is a finite number.  A drawing record is written only
// then: a NaN or an infinity (from a section that could not be computed, a
// refused input) is no place on a page; the element is left out of the
// list and the sketch file.
template <typename Values>
bool All_Finite_In(const Values& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
bool All_Finite(std::initializer_list<double> values) { return All_Finite_In(values); }
bool All_Finite(const std::vector<double>& values) { return All_Finite_In(values); }

// A window value as written: a value that is no finite number becomes 0.
double Finite_Or_Zero(double value) { return std::isfinite(value) ? value : 0.0; }

// The point turned by minus the block's rotation.
void Turn(double& x, double& y) { Transform_To_Local(&x, &y, 1, 0.0, 0.0, state.rotation, 1.0); }

double Text_Angle_Record_Degrees() { return (state.text_angle - state.rotation) * DEGREES_PER_RADIAN; }
double Sketch_Text_Degrees() { return (state.rotation + state.text_angle) * DEGREES_PER_RADIAN; }

// Writes the points of a " 18" record, scaled.
void Write_Scaled_Points(const std::vector<double>& xs, const std::vector<double>& ys) {
  for (std::size_t i = 0; i < xs.size(); ++i)
    Print_If_File(state.graphic_stream, " %lf %lf", xs[i] * state.x_scale, ys[i] * state.y_scale);
}

// Points of a circle about (cx, cy) at k pi/16, k = 0 .. count - 1.
void Add_Circle_Points(double cx, double cy, double r, int count, std::vector<double>& xs,
                       std::vector<double>& ys) {
  for (int k = 0; k < count; ++k) {
    const double t = k * CIRCLE_STEP;
    xs.push_back(cx + r * std::cos(t));
    ys.push_back(cy + r * std::sin(t));
  }
}

int List_Anchor_Code(int vertical_kind, int horizontal_kind) {
  const int h = horizontal_kind == ANCHOR_RIGHT ? 4 : horizontal_kind == ANCHOR_CENTRE ? 2 : 1;
  const int v = vertical_kind == ANCHOR_TOP ? 0 : vertical_kind == ANCHOR_MIDDLE ? 8 : 24;
  return 200 + h + v;
}

int Sketch_Anchor(int vertical_kind, int horizontal_kind) {
  const int row = vertical_kind == ANCHOR_TOP ? 0 : vertical_kind == ANCHOR_MIDDLE ? 1
                  : vertical_kind == ANCHOR_BOTTOM ? 2 : -1;
  const int column = horizontal_kind == ANCHOR_LEFT ? 0 : horizontal_kind == ANCHOR_CENTRE ? 1
                     : horizontal_kind == ANCHOR_RIGHT ? 2 : -1;
  return row < 0 || column < 0 ? SKETCH_ANCHOR_CENTRED : SKETCH_ANCHORS[row][column];
}

// Label obstacles: the estimate of a text's box as the list viewer draws
// it, per character and all round, in parts of the text height.
constexpr double TEXT_WIDTH_PER_HEIGHT = 0.62;
constexpr double TEXT_MARGIN_PER_HEIGHT = 0.1;
constexpr double TEXT_DESCENT_PER_HEIGHT = 0.25;
constexpr double TEXT_INK_PER_HEIGHT = 0.75;

// The characters a text shows: an escape of the list (0xCE and its code,
// or 0xCE{...}) shows none.
int Shown_Length(const char* text) {
  int n = 0;
  for (const char* c = text; *c;) {
    if (*c != '\xCE') {
      ++n, ++c;
    } else if (c[1] == '{') {
      const char* close = std::strchr(c, '}');
      c = close ? close + 1 : c + std::strlen(c);
    } else {
      c += c[1] ? 2 : 1;
    }
  }
  return n;
}

// The box around list points (cm).
Drawn_Box Box_Around(std::initializer_list<std::pair<double, double>> points, double margin) {
  Drawn_Box box{1e300, 1e300, -1e300, -1e300};
  for (const auto& [x, y] : points) {
    box.x0 = std::min(box.x0, x - margin), box.x1 = std::max(box.x1, x + margin);
    box.y0 = std::min(box.y0, y - margin), box.y1 = std::max(box.y1, y + margin);
  }
  return box;
}

// The list point (cm) of a drawing point.
std::pair<double, double> List_Point(double x, double y) {
  Turn(x, y);
  return {x * state.x_scale, y * state.y_scale};
}

// The extent of an anchored text, not turned, at the list point (cm): the
// text runs to the right on the page and its top is up the page, whichever
// way the window's axes run.
Text_Extent Anchored_Extent(double x, double y, int vertical_kind, int horizontal_kind, const char* text) {
  const double h = state.text_height, m = TEXT_MARGIN_PER_HEIGHT * h;
  const double w = Shown_Length(text) * TEXT_WIDTH_PER_HEIGHT * h;
  const double right = state.orientation_code == ORIENTATION_X_RIGHT ? 1.0 : -1.0;  // list x of a step right
  const double up = state.y_flip ? -1.0 : 1.0;                                       // list y of a step up
  const double before = horizontal_kind == ANCHOR_RIGHT ? w : horizontal_kind == ANCHOR_CENTRE ? w / 2.0 : 0.0;
  const auto box = [&](double height, double descent, double side, double margin) {
    const double above = vertical_kind == ANCHOR_TOP ? 0.0 : vertical_kind == ANCHOR_MIDDLE ? height / 2.0 : height;
    const double below = vertical_kind == ANCHOR_TOP ? height : vertical_kind == ANCHOR_MIDDLE ? height / 2.0 : descent;
    Drawn_Box b = Box_Around({{x - before * right, y + above * up}, {x + (w - before) * right, y - below * up}}, margin);
    b.x0 -= side, b.x1 += side;
    return b;
  };
  // The letters keep the margin beside them from a line, not above and
  // below: a number may stand on a line as on its baseline.
  return {box(h, TEXT_DESCENT_PER_HEIGHT * h, 0.0, m), box(TEXT_INK_PER_HEIGHT * h, 0.0, m, 0.0)};
}

// The box of a text turned by the text angle: centred at the list point,
// or with its baseline starting there (its height then taken on either
// side of the baseline, as the viewer may turn it to read upright).
Drawn_Box Turned_Box(double x, double y, bool centred, const char* text) {
  const double h = state.text_height, w = Shown_Length(text) * TEXT_WIDTH_PER_HEIGHT * h;
  const double a = Text_Angle_Record_Degrees() / DEGREES_PER_RADIAN;
  const double ux = w * std::cos(a), uy = w * std::sin(a);    // along the text
  const double vx = -h * std::sin(a), vy = h * std::cos(a);   // across it
  const double m = TEXT_MARGIN_PER_HEIGHT * h;
  if (centred)
    return Box_Around({{x - ux / 2 - vx / 2, y - uy / 2 - vy / 2}, {x + ux / 2 - vx / 2, y + uy / 2 - vy / 2},
                       {x - ux / 2 + vx / 2, y - uy / 2 + vy / 2}, {x + ux / 2 + vx / 2, y + uy / 2 + vy / 2}},
                      m);
  return Box_Around({{x - vx, y - vy}, {x + vx, y + vy}, {x + ux - vx, y + uy - vy}, {x + ux + vx, y + uy + vy}}, m);
}

// Whether the point, scaled, and the texts' angles can be written.
bool Writable_Text_Point(double x, double y) {
  return All_Finite({x * state.x_scale, y * state.y_scale, Text_Angle_Record_Degrees(), Sketch_Text_Degrees()});
}

// Texts kept apart: the steps by which a text that covers another moves
// away, up to where the moves grow coarser and the farthest they go; the
// directions of each step; and the distance (in parts of the text height)
// beyond which a moved text is joined to its point.
constexpr double APART_STEP_CM = 0.05;
constexpr double APART_NEAR_CM = 3.0;
constexpr double APART_FAR_STEP_CM = 0.25;
constexpr double APART_FARTHEST_CM = 200.0;
constexpr int FREE_MOVE_DIRECTIONS = 16;
constexpr double LEADER_GAP_PER_HEIGHT = 0.5;

Drawn_Box Shifted(const Drawn_Box& box, double dx, double dy) {
  return {box.x0 + dx, box.y0 + dy, box.x1 + dx, box.y1 + dy};
}

bool Covers_Any(const Drawn_Box& box, const std::vector<Drawn_Box>& others) {
  return std::any_of(others.begin(), others.end(), [&box](const Drawn_Box& other) { return Boxes_Overlap(box, other); });
}

bool Within(const Drawn_Box& box, const Drawn_Box& window) {
  return box.x0 >= window.x0 && box.x1 <= window.x1 && box.y0 >= window.y0 && box.y1 <= window.y1;
}

// Where a text of the room and letters given (list cm) stands apart from
// the block's texts and the boxes kept clear: the move (list cm) to the
// nearest free place, (0, 0) where it stands free or texts are not kept
// apart.  The first round of moves keeps it within the window and its
// letters off the dimension lines; the second takes any place free of texts
// and clear boxes, of which there is always one beyond every text drawn.
std::pair<double, double> Move_Apart(const Drawn_Box& room, const Drawn_Box& ink) {
  const bool apart = state.texts_apart && Round_To_Decimals(state.rotation, ROTATION_DECIMALS) == 0.0;
  const auto free_at = [&](double dx, double dy, bool strict) {
    const Drawn_Box moved = Shifted(room, dx, dy);
    if (Covers_Any(moved, state.drawn_texts) || Covers_Any(moved, state.clear_boxes)) return false;
    return !strict || (Within(moved, state.window) && !Covers_Any(Shifted(ink, dx, dy), state.dimension_lines));
  };
  if (!apart || free_at(0.0, 0.0, false)) return {0.0, 0.0};
  for (const bool strict : {true, false}) {
    const Free_Move move = Nearest_Free_Move([&](double dx, double dy) { return free_at(dx, dy, strict); },
                                             APART_STEP_CM, APART_NEAR_CM, APART_FAR_STEP_CM, APART_FARTHEST_CM, false);
    if (move.found) return {move.dx, move.dy};
  }
  return {0.0, 0.0};
}

// The thin line from a text's point (list cm) to its room moved away from
// it, when the room stands farther than half the text height from the point.
// The line takes the block's line settings as they stand (a caller's saved
// graphic state is not touched).
void Draw_Leader(double px, double py, const Drawn_Box& room) {
  const double qx = std::clamp(px, room.x0, room.x1), qy = std::clamp(py, room.y0, room.y1);
  if (!(std::hypot(qx - px, qy - py) > LEADER_GAP_PER_HEIGHT * state.text_height)) return;
  Draw_Line(px / state.x_scale, py / state.y_scale, qx / state.x_scale, qy / state.y_scale);
}

// " 9" record: the scaled point twice, the anchor code and the text.
void Write_Anchored_Record(double x, double y, int code, const char* text) {
  const double sx = x * state.x_scale, sy = y * state.y_scale;
  Print_If_File(state.graphic_stream, " 9 %lf %lf %lf %lf %d «%s»\n"_cp, sx, sy, sx, sy, code, text);
}

}  // namespace

void Begin_Graphic_Block(std::FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                         double y_scale, double rotation, const Graphic_Captions* captions) {
  state.text_angle = 0.0;
  state.text_height = DEFAULT_TEXT_HEIGHT_CM;
  state.drawn_texts.clear();
  state.dimension_lines.clear();
  state.graphic_stream = stream;
  state.x_scale = x_scale;
  state.y_scale = y_scale;
  state.smaller_scale = std::min(x_scale, y_scale);
  state.larger_scale = std::max(x_scale, y_scale);
  state.rotation = rotation;

  if (Round_To_Decimals(rotation, ROTATION_DECIMALS) != 0.0) {
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y1, y2, y2};
    Transform_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    const double x_min = *std::min_element(xs, xs + 4), x_max = *std::max_element(xs, xs + 4);
    const double y_min = *std::min_element(ys, ys + 4), y_max = *std::max_element(ys, ys + 4);
    if (x2 > x1) x1 = x_min, x2 = x_max;
    else x1 = x_max, x2 = x_min;
    if (y2 > y1) y1 = y_min, y2 = y_max;
    else y1 = y_max, y2 = y_min;
  }
  state.texts_apart = 0;
  state.clear_boxes.clear();
  state.window = Box_Around({{x1 * x_scale, y1 * y_scale}, {x2 * x_scale, y2 * y_scale}}, 0.0);
  state.y_sum = y1 + y2;
  state.mirror_mode = y1 >= y2 ? MIRROR_Y : MIRROR_NONE;
  state.orientation_code = x2 > x1 ? ORIENTATION_X_RIGHT : ORIENTATION_X_LEFT;
  state.y_flip = y1 >= y2 ? 1 : 0;

  Print_If_File(stream, "#SHOWGRAFIC\n");
  for (int line = 0; line < 2; ++line) {
    const char* texts[3];
    for (int k = 0; k < 3; ++k) texts[k] = captions ? captions->text[3 * line + k] : "";
    Print_If_File(stream, " %d %d %d", texts[0][0] != '\0', texts[1][0] != '\0', texts[2][0] != '\0');
    for (const char* text : texts)
      if (*text) Print_If_File(stream, " %s", text);
    Print_If_File(stream, "\n");
  }
  Print_If_File(stream, "-1\n%lf %lf %lf %lf\n", Finite_Or_Zero(x1 * x_scale), Finite_Or_Zero(x2 * x_scale),
                Finite_Or_Zero(y1 * y_scale), Finite_Or_Zero(y2 * y_scale));
}

void Set_Colour_Mode(int on) { state.colour_mode = on; }

void Push_Graphic_State() {
  Print_If_File(state.graphic_stream, " 30\n");
  if (state.colour_mode == 1) Print_If_File(state.graphic_stream, " 52\n");
  state.sketch_state_saved = state.sketch_file ? 1 : 0;
  if (state.sketch_file) {
    state.saved_pen = state.current_pen;
    state.saved_filling = state.current_filling;
    state.saved_line_type = state.current_line_type;
    state.saved_font = state.current_font;
  }
  state.saved_text_angle = state.text_angle;
  state.saved_text_height = state.text_height;
  state.saved_rotation = state.rotation;
}

void Pop_Graphic_State() {
  Print_If_File(state.graphic_stream, " 31\n");
  if (state.colour_mode == 1) Print_If_File(state.graphic_stream, " 53\n");
  if (state.sketch_state_saved) {
    state.current_pen = state.saved_pen;
    state.current_filling = state.saved_filling;
    state.current_line_type = state.saved_line_type;
    state.current_font = state.saved_font;
  }
  state.text_angle = state.saved_text_angle;
  state.text_height = state.saved_text_height;
  state.rotation = state.saved_rotation;
}

void Set_Fill_Pattern(int n) { Print_If_File(state.graphic_stream, " 20  %d\n", n); }

// The colour would pass through hue, saturation and lightness with a change
// of lightness of 0 percent; that leaves it as it is.
void Set_Line_Colour(int r, int g, int b) {
  state.line_colour[0] = r;
  state.line_colour[1] = g;
  state.line_colour[2] = b;
  if (state.colour_mode == 1) Print_If_File(state.graphic_stream, "50 %d %d %d\n", r, g, b);
}

void Set_Line_Width(int n) { Print_If_File(state.graphic_stream, " 4 %d\n", n); }

void Set_Text_Font(int n) { Print_If_File(state.graphic_stream, " 8 %d\n", n); }

void Set_Text_Height(double cm) {
  if (!All_Finite({cm})) return;
  if (cm > 0.0) state.text_height = cm;
  Print_If_File(state.graphic_stream, " 13 %lf\n", cm);
}

void Set_Dash_Pattern(int kind) {
  struct Dash {
    int count;
    const char* lengths;
  };
  static constexpr Dash DASHES[] = {
      {0, " "}, {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"}};
  const Dash& dash = kind >= 1 && kind <= 4 ? DASHES[kind] : DASHES[0];
  Print_If_File(state.graphic_stream, " 38 %d %s %d\n", dash.count, dash.lengths, 0);
}

void Draw_Line(double x1, double y1, double x2, double y2) {
  Turn(x1, y1);
  Turn(x2, y2);
  if (!All_Finite({x1 * state.x_scale, y1 * state.y_scale, x2 * state.x_scale, y2 * state.y_scale})) return;
  Print_If_File(state.graphic_stream, " 1  %lf %lf %lf %lf\n", x1 * state.x_scale, y1 * state.y_scale,
                x2 * state.x_scale, y2 * state.y_scale);
  Write_Skivo_Line(x1, y1, x2, y2);
  if (state.recording_dimension)
    state.dimension_lines.push_back(Box_Around({{x1 * state.x_scale, y1 * state.y_scale},
                                                {x2 * state.x_scale, y2 * state.y_scale}},
                                               0.0));
}

void Draw_Polyline(int n, const double xs[], const double ys[]) {
  const int count = std::abs(n);
  if (count < 2) return;
  for (int i = 1; i < count; ++i) Draw_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  if (n > 0) Draw_Line(xs[0], ys[0], xs[count - 1], ys[count - 1]);
}

void Draw_Filled_Polygon(int n, const double xs[], const double ys[]) {
  if (n < 1) return;
  // The points are turned in a copy, so that the caller's points stay as
  // they are.
  std::vector<double> x(xs, xs + n), y(ys, ys + n);
  Transform_To_Local(x.data(), y.data(), n, 0.0, 0.0, state.rotation, 1.0);
  if (!All_Finite(x) || !All_Finite(y) || !All_Finite({state.x_scale, state.y_scale})) return;
  Print_If_File(state.graphic_stream, " 18 %d", n);
  Write_Scaled_Points(x, y);
  Print_If_File(state.graphic_stream, " \n");
  Write_Skivo_Area(n, x.data(), y.data());
}

void Draw_Filled_Triangle(const double xs[3], const double ys[3]) { Draw_Filled_Polygon(3, xs, ys); }

void Fill_Polygon_If_Enabled(int n, const double xs[], const double ys[]) { Draw_Filled_Polygon(n, xs, ys); }

void Draw_Filled_Rectangle(double x1, double y1, double x2, double y2) {
  Turn(x1, y1);
  Turn(x2, y2);
  if ((x1 > x2 && state.orientation_code == ORIENTATION_X_RIGHT) ||
      (x1 < x2 && state.orientation_code == ORIENTATION_X_LEFT))
    std::swap(x1, x2);
  if ((y1 > y2 && state.mirror_mode == MIRROR_NONE) || (y1 < y2 && state.mirror_mode == MIRROR_Y))
    std::swap(y1, y2);
  if (!All_Finite({x1 * state.x_scale, y1 * state.y_scale, x2 * state.x_scale, y2 * state.y_scale})) return;
  Print_If_File(state.graphic_stream, " 24  %lf %lf %lf %lf\n", x1 * state.x_scale, y1 * state.y_scale,
                x2 * state.x_scale, y2 * state.y_scale);
  Write_Skivo_Rectangle(x1, y1, x2, y2);
}

void Draw_Disc(double cx, double cy, double diameter) {
  const double r = diameter / 2.0;
  Turn(cx, cy);
  std::vector<double> xs, ys;
  Add_Circle_Points(cx, cy, r, DISC_POINTS, xs, ys);
  if (!All_Finite({cx * state.x_scale, cy * state.y_scale, r * state.larger_scale})) return;
  Print_If_File(state.graphic_stream, " 18 %d", DISC_POINTS);
  Write_Scaled_Points(xs, ys);
  Print_If_File(state.graphic_stream, "\n");
  Write_Skivo_Disc(cx, cy, r);
}

void Draw_Ring(double cx, double cy, double outer_diameter, double inner_diameter) {
  const double r1 = outer_diameter / 2.0;
  const double r2 = inner_diameter / 2.0;
  Turn(cx, cy);
  std::vector<double> xs, ys;
  Add_Circle_Points(cx, cy, r1, RING_CIRCLE_POINTS, xs, ys);
  Add_Circle_Points(cx, cy, r2, RING_CIRCLE_POINTS, xs, ys);
  if (!All_Finite({cx * state.x_scale, cy * state.y_scale, r1 * state.larger_scale, r2 * state.larger_scale}))
    return;
  Print_If_File(state.graphic_stream, " 18 %d", 2 * RING_CIRCLE_POINTS);
  Write_Scaled_Points(xs, ys);
  Print_If_File(state.graphic_stream, "\n");
  Write_Skivo_Ring(cx, cy, r1, r2);
}

void Draw_Arc(double cx, double cy, double diameter, double start_degrees, double sweep_degrees) {
  const double r = diameter / 2.0;
  double a = start_degrees / DEGREES_PER_RADIAN;
  const double sweep = sweep_degrees / DEGREES_PER_RADIAN;
  const double step = sweep_degrees <= 180.0 ? FINE_ARC_STEP : CIRCLE_STEP;
  if (!All_Finite({cx, cy, r, a, sweep})) return;
  Open_Skivo_Group();
  if (a < 0.0) {
    double before = 0.0;
    do {
      before = a;
      a += 2.0 * PI;
    } while (before < -2.0 * PI);
  }
  // The end follows from the start brought into 0 .. 2 pi, so that a full
  // circle from a negative start stays a full circle.
  double e = a + sweep;
  while (e < a) e += 2.0 * PI;

  double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
  for (int k = 0;; ++k) {
    const double t = k * step;
    if (a < t && t <= e) {
      const double qx = cx + r * std::cos(t), qy = cy + r * std::sin(t);
      Draw_Line(px, py, qx, qy);
      px = qx;
      py = qy;
    }
    if (Round_To_Decimals(t - e, 5) >= 0.0) break;
    if ((k + 1) * step >= ARC_GRID_END) break;
  }
  Draw_Line(px, py, cx + r * std::cos(e), cy + r * std::sin(e));
  Close_Skivo_Group();
}

void Draw_Text_At(double x, double y, const char* text) {
  Turn(x, y);
  if (!Writable_Text_Point(x, y)) return;
  const double px = x * state.x_scale, py = y * state.y_scale;
  const Drawn_Box room = Turned_Box(px, py, false, text);
  const auto [dx, dy] = Move_Apart(room, room);
  x += dx / state.x_scale, y += dy / state.y_scale;
  Print_If_File(state.graphic_stream, " 14 %lf 0\n", Text_Angle_Record_Degrees());
  Print_If_File(state.graphic_stream, " 3 %lf %lf «%s»\n"_cp, x * state.x_scale, y * state.y_scale, text);
  state.drawn_texts.push_back(Shifted(room, dx, dy));
  Write_Skivo_Text(x, y, SKETCH_ANCHOR_BASELINE_LEFT, Sketch_Text_Degrees(), 0, text);
  Draw_Leader(px, py, state.drawn_texts.back());
}

void Draw_Rotated_Text(double x, double y, const char* text) {
  Turn(x, y);
  if (!Writable_Text_Point(x, y)) return;
  const double px = x * state.x_scale, py = y * state.y_scale;
  const Drawn_Box room = Turned_Box(px, py, true, text);
  const auto [dx, dy] = Move_Apart(room, room);
  x += dx / state.x_scale, y += dy / state.y_scale;
  Print_If_File(state.graphic_stream, " 14 %lf 0\n", Text_Angle_Record_Degrees());
  const double sx = x * state.x_scale, sy = y * state.y_scale;
  Print_If_File(state.graphic_stream, " 10 %lf %lf %lf %lf %d «%s»\n"_cp, sx, sy, sx, sy, ANCHOR_CODE_CENTRED,
                text);
  state.drawn_texts.push_back(Shifted(room, dx, dy));
  Write_Skivo_Text(x, y, SKETCH_ANCHOR_CENTRED, Sketch_Text_Degrees(), 0, text);
  Draw_Leader(px, py, state.drawn_texts.back());
}

void Draw_Centred_Text(double x, double y, const char* text) {
  if (!Writable_Text_Point(x, y)) return;
  const double px = x * state.x_scale, py = y * state.y_scale;
  const Text_Extent extent = Anchored_Extent(px, py, ANCHOR_MIDDLE, ANCHOR_CENTRE, text);
  const auto [dx, dy] = Move_Apart(extent.room, extent.ink);
  x += dx / state.x_scale, y += dy / state.y_scale;
  Write_Anchored_Record(x, y, ANCHOR_CODE_CENTRED, text);
  state.drawn_texts.push_back(Shifted(extent.room, dx, dy));
  Write_Skivo_Text(x, y, SKETCH_ANCHOR_CENTRED, 0.0, 1, text);
  Draw_Leader(px, py, state.drawn_texts.back());
}

void Draw_Anchored_Text(double x, double y, int vertical_kind, int horizontal_kind, const char* format, ...) {
  // The numbers as every list text writes them: a stress that reads 0 carries
  // no sign.
  char text[MAX_GRAPHIC_TEXT_LENGTH + 1] = "";
  va_list args;
  va_start(args, format);
  Format_List_Text(text, sizeof text, format, args);
  va_end(args);
  if (!Writable_Text_Point(x, y)) return;
  const double px = x * state.x_scale, py = y * state.y_scale;
  const Text_Extent extent = Anchored_Extent(px, py, vertical_kind, horizontal_kind, text);
  const auto [dx, dy] = Move_Apart(extent.room, extent.ink);
  x += dx / state.x_scale, y += dy / state.y_scale;
  Write_Anchored_Record(x, y, List_Anchor_Code(vertical_kind, horizontal_kind), text);
  Write_Skivo_Text(x, y, Sketch_Anchor(vertical_kind, horizontal_kind), Sketch_Text_Degrees(), 0, text);
  state.drawn_texts.push_back(Shifted(extent.room, dx, dy));
  Draw_Leader(px, py, state.drawn_texts.back());
}

Free_Move Nearest_Free_Move(const std::function<bool(double, double)>& free, double step, double near, double far_step,
                            double farthest, bool from_where_it_stands) {
  if (from_where_it_stands && free(0.0, 0.0)) return {0.0, 0.0, true};
  if (!(step > 0.0) || !(far_step > 0.0)) return {};
  for (double r = step; r <= farthest; r += r < near - 1e-9 * near ? step : far_step) {
    for (int k = 0; k < FREE_MOVE_DIRECTIONS; ++k) {
      const double a = 2.0 * PI * k / FREE_MOVE_DIRECTIONS;
      const double dx = r * std::cos(a), dy = r * std::sin(a);
      if (free(dx, dy)) return {dx, dy, true};
    }
  }
  return {};
}

void Draw_Text_With_Tenths(double x, double y, const char* whole, double tx, double ty, const char* tenths,
                           double tenths_height) {
  double turned_x = x, turned_y = y, turned_tx = tx, turned_ty = ty;
  Turn(turned_x, turned_y);
  Turn(turned_tx, turned_ty);
  const double px = turned_x * state.x_scale, py = turned_y * state.y_scale;
  Drawn_Box room = Turned_Box(px, py, true, whole);
  const bool with_tenths = tenths && *tenths;
  if (with_tenths) {
    const double height = state.text_height;
    state.text_height = tenths_height;
    const Drawn_Box small = Turned_Box(turned_tx * state.x_scale, turned_ty * state.y_scale, false, tenths);
    state.text_height = height;
    room = {std::min(room.x0, small.x0), std::min(room.y0, small.y0), std::max(room.x1, small.x1),
            std::max(room.y1, small.y1)};
  }
  const auto [dx, dy] = Move_Apart(room, room);
  const double mx = dx / state.x_scale, my = dy / state.y_scale;
  const int apart = std::exchange(state.texts_apart, 0);  // the two stand where they were moved together
  Draw_Rotated_Text(x + mx, y + my, whole);
  if (with_tenths) {
    Set_Text_Height(tenths_height);
    Draw_Text_At(tx + mx, ty + my, tenths);
  }
  state.texts_apart = apart;
  Draw_Leader(px, py, Shifted(room, dx, dy));
}

bool Boxes_Overlap(const Drawn_Box& a, const Drawn_Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

void Keep_Texts_Apart(int on) { state.texts_apart = on ? 1 : 0; }

void Keep_Texts_Clear_Of(const std::vector<Drawn_Box>& boxes) { state.clear_boxes = boxes; }

void End_Graphic_Block(std::FILE* stream) { Print_If_File(stream, " -1\n"); }

const std::vector<Drawn_Box>& Drawn_Texts() { return state.drawn_texts; }

const std::vector<Drawn_Box>& Dimension_Lines() { return state.dimension_lines; }

Drawn_Box List_Box(const Drawn_Box& box) {
  const auto [xa, ya] = List_Point(box.x0, box.y0);
  const auto [xb, yb] = List_Point(box.x1, box.y1);
  return Box_Around({{xa, ya}, {xb, yb}}, 0.0);
}

Text_Extent Anchored_Text_Extent(double x, double y, int vertical_kind, int horizontal_kind, const char* text) {
  return Anchored_Extent(x * state.x_scale, y * state.y_scale, vertical_kind, horizontal_kind, text);
}
