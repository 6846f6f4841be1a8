#include "output/dimensions.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "output/drawing_state.h"
#include "output/geometry_rounding.h"
#include "output/graphic_blocks.h"
#include "output/sketch_file.h"
#include "platform/oli_viewer/oli_graphic.h"

namespace {

Drawing_State& state = Current_Drawing_State;

constexpr double PI = std::numbers::pi;

// Dimensions.
constexpr double SHORTEST_DIMENSION = 0.01;     // drawing units, at two decimals
constexpr int DIMENSION_LINE_WIDTH = 1;         // line width class and sketch pen
constexpr int DIMENSION_FONT = 6;               // list font of dimension and axis labels
constexpr int DIMENSION_SKETCH_FONT = 2;
constexpr double TEXT_HEIGHT_FACTOR = 2.1;      // text height = 2.1 h
constexpr double TENTHS_HEIGHT_FACTOR = 0.75;   // of the text height
constexpr double DOT_MARK_DIAMETER_CM = 0.075;
constexpr double SLASH_FACTOR = 0.5656854249492381 * 1.5;  // half length of a slash per h
constexpr double TICK_BEYOND = 4.0;             // tick length beyond the line, in h
constexpr double TICK_BEFORE = 2.0;             // tick length before the line, in h
constexpr double TEXT_DISTANCE = 0.8;           // fitting text: 2 h 0.8 from the line
constexpr double MOVED_TEXT_NEAR = 2.8;         // texts that do not fit, alternately
constexpr double MOVED_TEXT_FAR = 4.0;
constexpr double TENTHS_SHIFT_X = 0.4;          // tenths after the whole number, per character
constexpr double TENTHS_SHIFT_Y = 0.25;         // tenths raised

// Axis crosses and arrowheads.
constexpr int AXIS_LINE_WIDTH = 4;
constexpr int SOLID_FILL = 55;
constexpr double LARGE_AXIS_CM = 0.75;          // longer axes get labels of 0.25 length
constexpr double SMALL_AXIS_LABEL_CM = 0.1875;

// A tick across the line at (x, y).
void Draw_Tick(double x, double y, double s, double c, double h) {
  Draw_Line(x - TICK_BEYOND * s * h / state.x_scale, y + TICK_BEYOND * c * h / state.y_scale,
            x + TICK_BEFORE * s * h / state.x_scale, y - TICK_BEFORE * c * h / state.y_scale);
}

// The end mark at (x, y): a dot (disc and circle) or a slash at 45 degrees
// to the line.
void Draw_End_Mark(double x, double y, double phi, double h) {
  if (state.dimension_style & DIMENSION_DOT_MARKS) {
    const double diameter = DOT_MARK_DIAMETER_CM / state.x_scale;
    Draw_Disc(x, y, diameter);
    Draw_Arc(x, y, diameter, 0.0, 360.0);
    return;
  }
  const double dx = std::cos(phi + PI / 4.0) * SLASH_FACTOR * h / state.x_scale;
  double dy = std::sin(phi + PI / 4.0) * SLASH_FACTOR * h / state.y_scale;
  if (state.y_flip) dy = -dy;
  Draw_Line(x - dx, y - dy, x + dx, y + dy);
}

// The reading direction of a text drawn at text_angle (radians, in the
// drawing's units as the text-angle record holds it) and the direction in
// which it stands upright, both as unit vectors in the drawing's units.
// The page shows a text that would read from right to left turned by half
// a turn, and so the directions are those of the text as the page shows it:
// whatever follows the text in its reading direction then stands after it
// and not before it, whichever way its line was drawn and whichever way the
// window's axes run.
struct Text_Directions {
  double along_x, along_y;    // reading direction
  double upward_x, upward_y;  // from the baseline towards the text's top
};
Text_Directions Directions_As_Shown(double text_angle) {
  // The window's axes on the page: x to the right unless the window runs
  // leftward, y upward unless it runs downward.
  const double page_x = state.orientation_code == ORIENTATION_X_LEFT ? -1.0 : 1.0;
  const double page_y = state.y_flip ? -1.0 : 1.0;
  double along_x = std::cos(text_angle) * page_x, along_y = std::sin(text_angle) * page_y;
  if (oli_viewer::Reads_Right_To_Left(along_x)) along_x = -along_x, along_y = -along_y;
  // A quarter turn counter-clockwise on the page, then back into the
  // drawing's units.
  return {along_x * page_x, along_y * page_y, -along_y * page_x, along_x * page_y};
}

// Points turned about (0, 0) by angle and moved to (x0, y0).
void Place_Points(double xs[], double ys[], int n, double x0, double y0, double angle) {
  Transform_To_World(xs, ys, n, x0, y0, angle, 1.0);
}

}  // namespace

void Set_Dimension_Style(int flags) { state.dimension_style = flags; }

double Draw_Dimension(double x1, double y1, double x2, double y2, double h, int side) {
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
  const double whole = std::trunc(length + 0.0001);
  char tenths_text[32] = " ";
  if (length - whole >= 0.05) std::snprintf(tenths_text, sizeof tenths_text, "%.0lf", (length - whole) * 10.0);
  char whole_text[32];
  std::snprintf(whole_text, sizeof whole_text, "%.0f", whole);
  double text_width = static_cast<double>(std::strlen(whole_text)) * 2.0 * h / state.larger_scale;

  if (side == DIMENSION_TEXT_BEYOND_FIRST || side == DIMENSION_TEXT_BEYOND_SECOND) {
    if (text_width > whole)
      side = side == DIMENSION_TEXT_BEYOND_FIRST ? DIMENSION_TEXT_AT_FIRST : DIMENSION_TEXT_AT_SECOND;
    else
      side = DIMENSION_TEXT_CENTRED;
    text_width = 0.0;
  } else if (side != DIMENSION_TEXT_AT_FIRST && side != DIMENSION_TEXT_AT_SECOND) {
    side = DIMENSION_TEXT_CENTRED;
  }
  return Draw_Dimension_Body(x1, y1, x2, y2, h, whole_text, tenths_text, text_width, side);
}

double Draw_Dimension_Body(double x1, double y1, double x2, double y2, double h, const char* whole_text,
                           const char* tenths_text, double text_width, int side) {
  double xs[2] = {x1, x2}, ys[2] = {y1, y2};
  Transform_To_Local(xs, ys, 2, 0.0, 0.0, state.rotation, 1.0);
  x1 = xs[0], y1 = ys[0], x2 = xs[1], y2 = ys[1];
  const double length = Round_To_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
  if (length < SHORTEST_DIMENSION) return 0.0;

  Push_Graphic_State();
  state.rotation = 0.0;
  const double sx = state.x_scale, sy = state.y_scale;
  Set_Line_Width(DIMENSION_LINE_WIDTH);
  Set_Skivo_Pen(DIMENSION_LINE_WIDTH);
  Set_Dash_Pattern(0);
  Set_Skivo_Linetype(0);

  const double phi = Calc_Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(phi), s = std::sin(phi);
  state.recording_dimension = 1;  // a label must not cover the dimension's lines
  Draw_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);

  const bool mark_first = !(state.dimension_style & DIMENSION_NO_MARK_AT_FIRST);
  const bool mark_second = !(state.dimension_style & DIMENSION_NO_MARK_AT_SECOND);
  if (mark_first) Draw_Tick(x1, y1, s, c, h);
  if (mark_second) Draw_Tick(x2, y2, s, c, h);
  if (state.dimension_style & DIMENSION_DOT_MARKS) Set_Fill_Pattern(0);
  if (mark_first) Draw_End_Mark(x1, y1, phi, h);
  if (mark_second) Draw_End_Mark(x2, y2, phi, h);
  state.recording_dimension = 0;

  double text_angle = state.y_flip ? phi + PI : phi;
  while (text_angle > 2.0 * PI) text_angle -= 2.0 * PI;
  state.text_angle = text_angle;
  Set_Skivo_Font(DIMENSION_SKETCH_FONT);
  Set_Text_Height(TEXT_HEIGHT_FACTOR * h);
  Set_Text_Font(DIMENSION_FONT);

  const double n = static_cast<double>(std::strlen(whole_text));
  double result = 0.0;
  double distance_factor = TEXT_DISTANCE;
  if (text_width <= length || side != DIMENSION_TEXT_CENTRED) {
    state.dimension_text_toggle = 0;
  } else if (state.dimension_text_toggle == 0) {
    distance_factor = MOVED_TEXT_NEAR;
    state.dimension_text_toggle = 1;
    result = DIMENSION_TEXT_MOVED_NEAR;
  } else {
    distance_factor = MOVED_TEXT_FAR;
    state.dimension_text_toggle = 0;
    result = DIMENSION_TEXT_MOVED_FAR;
  }
  const double a = 2.0 * h * distance_factor / sy;
  double place_x = (x1 + x2) / 2.0 - s * a;
  double place_y = (y1 + y2) / 2.0 + c * a;
  if (side == DIMENSION_TEXT_AT_FIRST) {
    place_x = x1 - s * a - c * n * h / sx;
    place_y = y1 + c * a - s * n * h / sy;
  } else if (side == DIMENSION_TEXT_AT_SECOND) {
    place_x = x2 - s * a + c * n * h / sx;
    place_y = y2 + c * a + s * n * h / sy;
  }
  // The tenths smaller, raised after the whole number in the direction it
  // reads.
  const double height = TEXT_HEIGHT_FACTOR * h;
  const double dx = TENTHS_SHIFT_X * n * height / sx;
  const double dy = TENTHS_SHIFT_Y * height / sy;
  const Text_Directions shown = Directions_As_Shown(text_angle);
  Draw_Text_With_Tenths(place_x, place_y, whole_text, place_x + shown.along_x * dx + shown.upward_x * dy,
                        place_y + shown.along_y * dx + shown.upward_y * dy, tenths_text,
                        TENTHS_HEIGHT_FACTOR * height);
  Pop_Graphic_State();
  return result;
}

void Draw_Axis_Cross(double x0, double y0, const char* first_label, const char* second_label, double length_cm,
                     double angle) {
  Push_Graphic_State();
  Set_Line_Width(AXIS_LINE_WIDTH);
  Set_Dash_Pattern(0);
  Set_Fill_Pattern(SOLID_FILL);
  Set_Text_Height(length_cm > LARGE_AXIS_CM ? 0.25 * length_cm : SMALL_AXIS_LABEL_CM);
  Set_Text_Font(DIMENSION_FONT);

  const double f = length_cm / state.larger_scale;
  const double g = 0.2 * f;
  const double h = g / 2.0;
  struct Axis {
    double xs[6], ys[6];
    const char* label;
  };
  Axis axes[2] = {
      {{0.0, f - h, f, f - g, f - g, f}, {0.0, 0.0, 0.0, h, -h, -1.5 * g}, first_label},
      {{0.0, 0.0, 0.0, -h, h, -1.5 * g}, {0.0, f - h, f, f - g, f - g, f}, second_label},
  };
  for (Axis& axis : axes) {
    Place_Points(axis.xs, axis.ys, 6, x0, y0, angle);
    Draw_Line(axis.xs[0], axis.ys[0], axis.xs[1], axis.ys[1]);
    Draw_Filled_Triangle(axis.xs + 2, axis.ys + 2);
    Draw_Centred_Text(axis.xs[5], axis.ys[5], axis.label);
  }
  Pop_Graphic_State();
}

void Draw_Arrowhead(double x, double y, double angle, double shaft_length, double head_length,
                    double head_width, int type) {
  Push_Graphic_State();
  // tip, the two head corners, shaft end, head base
  double xs[5] = {0.0, -head_length, -head_length, -shaft_length, -head_length};
  double ys[5] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0, 0.0};
  Place_Points(xs, ys, 5, 0.0, 0.0, angle);
  Place_Points(xs, ys, 5, x, y, 0.0);
  switch (type) {
    case ARROW_OPEN:
      Draw_Line(xs[0], ys[0], xs[3], ys[3]);
      Draw_Line(xs[0], ys[0], xs[1], ys[1]);
      Draw_Line(xs[0], ys[0], xs[2], ys[2]);
      break;
    case ARROW_OUTLINED:
      Draw_Line(xs[4], ys[4], xs[3], ys[3]);
      Draw_Polyline(3, xs, ys);
      break;
    case ARROW_FILLED:
      Set_Fill_Pattern(SOLID_FILL);
      Draw_Line(xs[4], ys[4], xs[3], ys[3]);
      Draw_Filled_Triangle(xs, ys);
      break;
    default:
      break;
  }
  Pop_Graphic_State();
}
