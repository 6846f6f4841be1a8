/*
 * Draws the pixel shapes of the screen sketches, from lines, polygons and circles up to arrows,
 * dimension lines, texts and whole bolts. Most closed shapes work out integer corner arrays and
 * hand them to Draw_Polygon, which fills first and strokes the edges over the fill. A negative
 * colour or line width generally leaves that part out. The drawing colour is state shared with the
 * px calls: most routines read it and give it back, but arrowheads and force arrows use the colour
 * in force, and a dimension line leaves its own colour and font set. Since y runs downward,
 * counter-clockwise angles subtract their sine from y.
 */
#include "sketches/screen_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "output/geometry_rounding.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "sketches/unit_snap.h"
#include "widgets/screen_colours.h"

namespace {

constexpr double PI = std::numbers::pi;

// Outer n-gon, its repeated start, the inner start, n - 1 further inner points and the inner start
// again: n + 1 + 1 + (n - 1) + 1 = 2n + 2.
constexpr int RING_MAX_VERTICES = 2 * SCREEN_CIRCLE_MAX_VERTICES + 2;

// Arrowhead: length and half width in pixels.
constexpr double ARROWHEAD_LENGTH = 15.0;
constexpr double ARROWHEAD_HALF_WIDTH = 5.0;
// Force arrow: shaft width and the label's distance beyond the apex.
constexpr int FORCE_SHAFT_WIDTH = 2;
constexpr double FORCE_LABEL_DISTANCE = 8.0;

// Dimension line: the white dot under each end mark, one byte a row with
// the leftmost pixel in the highest bit, and the black ring over it.
constexpr unsigned char DIMENSION_DOT[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
// Reach of the dot on each side of its centre pixel: 2 + 1 + 2 = 5, which must agree with the five
// rows of DIMENSION_DOT.
constexpr int DIMENSION_DOT_HALF = 2;
constexpr int DIMENSION_RING_RADIUS = 2;
constexpr int MASK_BYTE_ROWS = 1;  // pxMask mode: one byte per row

constexpr int TEXT_BOX_FLAGS = 0x11;  // pxBTxt: start at the first corner, baseline there

// The drawing colour in force, given back by Restore.
int Current_Colour() {
  int colour = 0;
  pxQFgc(&colour);
  return colour;
}

// Makes a value fit for the cast to int, which is undefined for NaN, infinities and values outside
// the int range. The first two become 0, everything else is clamped, so a wild input gives a
// misplaced shape rather than an arbitrary number.
double Limited(double x) {
  if (!std::isfinite(x)) return 0.0;
  return std::clamp(x, -SCREEN_COORDINATE_LIMIT, SCREEN_COORDINATE_LIMIT);
}

// The vertices of the circle of Draw_Screen_Circle and Draw_Screen_Ring.
void Circle_Vertices(int x, int y, double r, int n, int xs[], int ys[]) {
  xs[0] = Truncate_To_Pixel(x + r);
  ys[0] = y;
  for (int i = 1; i < n; ++i) {
    const double t = i * 2.0 * PI / n;
    // The absolute coordinate is truncated, not the offset from the centre, so the sides can
    // differ by a pixel: with x = 100, r = 10, n = 8 the vertex at 45 degrees falls on 107 (from
    // 107.07) and the one at 135 degrees on 92 (from 92.93).
    xs[i] = Truncate_To_Pixel(x + r * std::cos(t));
    ys[i] = Truncate_To_Pixel(y + r * std::sin(t));
  }
}

// A polygon filled in fill_colour (>= 0) and outlined, edge i -> (i + 1)
// mod n, in line_colour with the width (both >= 0); the colour in force is
// given back.  Nothing at all when neither is drawn.
void Draw_Polygon(int n, const int xs[], const int ys[], int fill_colour, int line_width, int line_colour) {
  const bool outlined = line_width >= 0 && line_colour >= 0;
  if (fill_colour < 0 && !outlined) return;
  const int kept = Current_Colour();
  if (fill_colour >= 0) {
    pxFgc(fill_colour);
    pxFill(n, xs, ys);
  }
  if (outlined) {
    pxFgc(line_colour);
    // The modulo closes the outline: the last edge runs from vertex n - 1 back to vertex 0, so
    // callers do not repeat the first point.
    for (int i = 0; i < n; ++i) pxTkLn(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n], line_width);
  }
  pxFgc(kept);
}

// Guards the fixed stack arrays of the circle and the ring; the lower bound is needed because
// Circle_Vertices writes vertex 0 unconditionally.
bool Vertex_Count_Drawable(int n) { return n >= 1 && n <= SCREEN_CIRCLE_MAX_VERTICES; }

}  // namespace

int Round_To_Pixel(double x) { return static_cast<int>(Round_To_Step(Limited(x), 1.0)); }

// The cast cuts towards zero: 7.9 gives 7 and -7.9 gives -7.
int Truncate_To_Pixel(double x) { return static_cast<int>(Limited(x)); }

void Draw_Screen_Circle(int x, int y, double r, int n, int fill_colour, int line_width, int line_colour) {
  if (!Vertex_Count_Drawable(n)) return;
  int xs[SCREEN_CIRCLE_MAX_VERTICES], ys[SCREEN_CIRCLE_MAX_VERTICES];
  Circle_Vertices(x, y, r, n, xs, ys);
  Draw_Polygon(n, xs, ys, fill_colour, line_width, line_colour);
}

void Draw_Screen_Ring(int x, int y, double R, double r, int n, int fill_colour, int line_width, int line_colour) {
  if (!Vertex_Count_Drawable(n)) return;
  // A hole needs r strictly between 0 and R, with the same sign. Anything else, such as r = 0, r =
  // R or a NaN, is drawn as the full circle of radius R.
  if (!((0.0 < r && r < R) || (R < r && r < 0.0))) {
    Draw_Screen_Circle(x, y, R, n, fill_colour, line_width, line_colour);
    return;
  }
  int xs[RING_MAX_VERTICES], ys[RING_MAX_VERTICES];
  Circle_Vertices(x, y, R, n, xs, ys);
  int k = n;
  xs[k] = Truncate_To_Pixel(x + R), ys[k++] = y;  // back to the outer start
  const int inner_start = k;
  xs[k] = Truncate_To_Pixel(x + r), ys[k++] = y;  // over the slit
  // The inner circle is walked backwards, so that outer and inner contour form one polygon joined
  // by a slit and the hole stays unfilled. For n = 4 the outer points take 0 to 3, the closing
  // point 4, the inner start 5, this loop 6 to 8 and the last point 9.
  for (int i = n - 1; i >= 1; --i, ++k) {
    const double t = i * 2.0 * PI / n;
    xs[k] = Truncate_To_Pixel(x + r * std::cos(t));
    ys[k] = Truncate_To_Pixel(y + r * std::sin(t));
  }
  xs[k] = Truncate_To_Pixel(x + r), ys[k++] = y;
  // Filled without an outline, because stroking this polygon would also draw the slit. The two
  // contours are stroked separately below.
  Draw_Polygon(k, xs, ys, fill_colour, -1, -1);
  // The outer n-gon and the inner one, which closes at the inner start.
  Draw_Polygon(n, xs, ys, -1, line_width, line_colour);
  Draw_Polygon(n, xs + inner_start, ys + inner_start, -1, line_width, line_colour);
}

void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour) {
  if (colour < 0) return;
  // The corners go round the perimeter; listing them row by row would give a crossed polygon.
  const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  Draw_Polygon(4, xs, ys, colour, -1, -1);
}

void Draw_Screen_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill_colour, int line_width, int line_colour) {
  Fill_Screen_Rectangle(x1, y1, x2, y2, fill_colour);
  const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  Draw_Polygon(4, xs, ys, -1, line_width, line_colour);
}

void Draw_Screen_Line(int x1, int y1, int x2, int y2, int colour, int width) {
  if (colour < 0 || width < 0) return;
  const int kept = Current_Colour();
  pxFgc(colour);
  pxTkLn(x1, y1, x2, y2, width);
  pxFgc(kept);
}

void Draw_Screen_Hexagon(const int xs[6], const int ys[6], int fill_colour, int line_width, int line_colour) {
  Draw_Polygon(6, xs, ys, fill_colour, line_width, line_colour);
}

void Draw_Screen_Octagon(const int xs[8], const int ys[8], int fill_colour, int line_colour) {
  Draw_Polygon(8, xs, ys, fill_colour, 1, line_colour);
}

void Draw_Screen_Triangle(const int xs[3], const int ys[3], int fill_colour, int line_width, int line_colour) {
  const int kept = Current_Colour();
  if (fill_colour >= 0) {
    pxFgc(fill_colour);
    pxFill(3, xs, ys);
  }
  if (line_width >= 0 && line_colour >= 0) {
    pxFgc(line_colour);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], line_width);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], line_width);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], line_width);
  }
  pxFgc(kept);
}

// A triangle with its apex at (x, y) and a straight chord in place of the arc. With start 0, sweep
// pi/2 and r = 10 the other corners are (x + 10, y) and (x, y - 10).
void Draw_Screen_Wedge(int x, int y, int r, double start, double sweep, int fill_colour, int line_width,
                       int line_colour) {
  const double c1 = Snap_Unit_Value(std::cos(start)), s1 = Snap_Unit_Value(std::sin(start));
  const double c2 = Snap_Unit_Value(std::cos(start + sweep)), s2 = Snap_Unit_Value(std::sin(start + sweep));
  const int xs[3] = {x, x + Round_To_Pixel(c1 * r), x + Round_To_Pixel(c2 * r)};
  const int ys[3] = {y, y - Round_To_Pixel(s1 * r), y - Round_To_Pixel(s2 * r)};
  Draw_Screen_Triangle(xs, ys, fill_colour, line_width, line_colour);
}

void Draw_Screen_Corner_Wedge(int x, int y, int r, int corner, int fill_colour, int line_width, int line_colour) {
  if (corner < SCREEN_CORNER_RIGHT_UP || corner > SCREEN_CORNER_DOWN_RIGHT) return;
  // The corner number counts quarter turns from +x, counter-clockwise on the screen.
  Draw_Screen_Wedge(x, y, r, corner * PI / 2.0, PI / 2.0, fill_colour, line_width, line_colour);
}

// The tip is at (x, y) and the base lies in the direction of the angle, so the head points against
// it. At angle 0 the base corners are (x + 15, y + 5) and (x + 15, y - 5), and the arrow points
// left.
void Draw_Screen_Arrowhead(int x, int y, double angle) {
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const double bx = x + ARROWHEAD_LENGTH * c, by = y - ARROWHEAD_LENGTH * s;
  const double wx = ARROWHEAD_HALF_WIDTH * s, wy = ARROWHEAD_HALF_WIDTH * c;
  pxTri(x, y, Truncate_To_Pixel(bx + wx), Truncate_To_Pixel(by + wy), Truncate_To_Pixel(bx - wx),
        Truncate_To_Pixel(by - wy));
}

// The shaft starts at (x, y) and runs L pixels against the angle; the head's apex lies L / 9
// beyond its end. With x = 200, y = 50, L = 90 and angle 0 the shaft ends at x = 110, the apex is
// at 100, the base corners are (130, 60) and (130, 40), and the label starts at x = 92. Without a
// label the returned box shrinks to the apex.
Drawn_Box Draw_Screen_Force_Arrow(int x, int y, int L, const char* label, double angle) {
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int third = L / 3, ninth = L / 9;
  const int ex = Truncate_To_Pixel(x - L * c), ey = Truncate_To_Pixel(y + L * s);
  pxTkLn(ex, ey, x, y, FORCE_SHAFT_WIDTH);
  const int ax = Truncate_To_Pixel(ex - ninth * c), ay = Truncate_To_Pixel(ey + ninth * s);
  const double mx = ax + third * c, my = ay - third * s;
  pxTri(ax, ay, Truncate_To_Pixel(mx + ninth * s), Truncate_To_Pixel(my + ninth * c), Truncate_To_Pixel(mx - ninth * s),
        Truncate_To_Pixel(my - ninth * c));
  if (!label) return {double(ax), double(ay), double(ax), double(ay)};
  const int lx = ax - Truncate_To_Pixel(FORCE_LABEL_DISTANCE * c), ly = ay + Truncate_To_Pixel(FORCE_LABEL_DISTANCE * s);
  const int length = static_cast<int>(std::strlen(label));
  pxText(lx, ly, label, length);
  int top = 0, right = 0, bottom = 0;
  // The extents are offsets from the text's start point. No font is selected here, so the caller's
  // font decides both the label's look and its box.
  pxQTxX(label, length, nullptr, &top, &right, &bottom);
  return {double(lx), double(ly + top), double(lx + right), double(ly + bottom)};
}

void Draw_Screen_Dimension(int x1, int y1, int x2, int y2, const char* label, int placement) {
  const int black = Screen_Colours.black, white = Screen_Colours.white;
  pxFgc(black);
  pxSFnt(SCREEN_FONT_NORMAL);
  pxTkLn(x1, y1, x2, y2, 1);
  const int ends[2][2] = {{x1, y1}, {x2, y2}};
  for (const auto& end : ends) {
    const int x = end[0], y = end[1];
    if (white >= 0) {
      // The dot must come after the line, to blank it inside the end mark, and before the ring,
      // which it would otherwise overpaint.
      pxFgc(white);
      pxMask(x - DIMENSION_DOT_HALF, y - DIMENSION_DOT_HALF, x + DIMENSION_DOT_HALF, y + DIMENSION_DOT_HALF,
             DIMENSION_DOT, MASK_BYTE_ROWS);
    }
    pxFgc(black);
    pxCrcl(x, y, DIMENSION_RING_RADIUS);
  }
  if (!label) return;
  const int length = static_cast<int>(std::strlen(label));
  switch (placement) {
    // Centres the label by assuming 6 pixels a character: 4 characters between x = 100 and 200
    // start at 150 - 12 = 138. The height comes from y1 alone, which suits a horizontal line, as
    // the next case with its x1 suits a vertical one.
    case SCREEN_LABEL_ABOVE: pxText((x1 + x2) / 2 - 3 * length, y1 - 2, label, length); break;
    case SCREEN_LABEL_RIGHT: pxText(x1 + 4, (y1 + y2) / 2 + 3, label, length); break;
    case SCREEN_LABEL_BELOW_RIGHT: pxText((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2, label, length); break;
    default: break;
  }
}

namespace {

// The font of a selector of Draw_Screen_Text and the width it assumes for
// a character.
struct Text_Font {
  int code;
  double width;  // pixels
};
Text_Font Font_Of(int font_selector) {
  return font_selector == 1   ? Text_Font{SCREEN_FONT_SMALL, 5.0}
         : font_selector == 2 ? Text_Font{SCREEN_FONT_LARGE, 8.0}
                              : Text_Font{SCREEN_FONT_NORMAL, 6.5};
}

}  // namespace

void Draw_Screen_Text(int x, int y, const char* text, int right_aligned, int colour, int font_selector) {
  if (!text) return;
  const int length = static_cast<int>(std::strlen(text));
  const Text_Font font = Font_Of(font_selector);
  const int kept = Current_Colour();
  if (colour >= 0) pxFgc(colour);
  // Right alignment uses the assumed character width, not a measured one: 10 characters in the
  // normal font at x = 200 start at 135. Screen_Text_Box repeats this shift and must stay in step
  // with it.
  if (right_aligned == 1) x = Truncate_To_Pixel(x - length * font.width);
  Pop_RFont(font.code);
  pxBTxt(x, y, x, y, text, length, TEXT_BOX_FLAGS);
  Push_RFont();
  pxFgc(kept);
}

Drawn_Box Screen_Text_Box(int x, int y, const char* text, int right_aligned, int font_selector) {
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  const Text_Font font = Font_Of(font_selector);
  if (right_aligned == 1) x = Truncate_To_Pixel(x - length * font.width);
  int top = 0, right = 0, bottom = 0;
  // The same bracket of font calls as in Draw_Screen_Text, so that the text is measured in the
  // font it is drawn in.
  Pop_RFont(font.code);
  pxQTxX(text ? text : "", length, nullptr, &top, &right, &bottom);
  Push_RFont();
  return {double(x), double(y + top), double(x + right), double(y + bottom)};
}

void Draw_Screen_Bolt_End(int x, int y, int w, int h, int /*orientation*/, int fill_colour, int outline_selector,
                          int line_colour) {
  const int outline = outline_selector >= 0 ? line_colour : fill_colour;
  const int k = 3 * w / 20;
  // Taking xr from xl rather than from x keeps the full width when w is odd.
  const int xl = x - w / 2, xr = xl + w;
  // The chamfer follows the sign of h, so a negative h builds the end upward. With w = 20 and h =
  // 8 the sides run to y + 8 and the end narrows from 20 to 14 pixels at y + 11.
  const int s = h >= 0 ? 1 : -1;
  const int xs[6] = {xl, xl, xl + k, xr - k, xr, xr};
  const int ys[6] = {y, y + h, y + h + s * k, y + h + s * k, y + h, y};
  Draw_Screen_Hexagon(xs, ys, fill_colour, 1, outline);
}

// Paints from back to front: the shank first, then washers, head, bolt end and nut over it.
// Washers keep line_colour for their edges even when a negative outline_selector gives the other
// parts the fill colour as outline.
void Draw_Screen_Bolt(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m, int o,
                      int orientation, int fill_colour, int outline_selector, int line_colour) {
  const int outline = outline_selector >= 0 ? line_colour : fill_colour;
  const int kept = Current_Colour();
  // Shank through both washers, its long sides in the outline colour.
  if (fill_colour >= 0) {
    pxFgc(fill_colour);
    pxRect(x1 - e, y1 - l, x2 + e, y2 + m);
  }
  if (outline >= 0) {
    pxFgc(outline);
    pxTkLn(x1 - e, y1 - l, x1 - e, y2 + m, 1);
    pxTkLn(x2 + e, y1 - l, x2 + e, y2 + m, 1);
    pxFgc(fill_colour >= 0 ? fill_colour : kept);
  }
  if (l > 0) Draw_Screen_Framed_Rectangle(x1 - o, y1, x2 + o, y1 - l, fill_colour, 1, line_colour);
  // Head on the upper washer (or the package): straight sides, chamfered top.
  const int k = 2 * f / 12;
  {
    const int b = y1 - l, a4 = 4 * g / 5, a2 = 2 * g / 5;
    const int xs[8] = {x1 - f, x1 - f, x1 - f + k, x1 + f - k, x1 + f, x1 + f, x1 + f - k, x1 - f + k};
    const int ys[8] = {b, b - a4, b - a4 - a2, b - a4 - a2, b - a4, b, b, b};
    Draw_Screen_Octagon(xs, ys, fill_colour, outline);
  }
  if (m > 0) Draw_Screen_Framed_Rectangle(x1 - o, y2, x2 + o, y2 + m, fill_colour, 1, line_colour);
  Draw_Screen_Bolt_End(x1, y2 + m + h, 2 * e, h / 2, orientation, fill_colour, outline_selector, outline);
  // Nut under the lower washer (or the package), chamfered at both ends.
  {
    // For h = 20 the levels above b0 are 3, 17 and 20, so the nut just reaches the washer. The
    // integer divisions can leave it a pixel or two short for other heights.
    const int b0 = y2 + m + h, c = 3 * h / 20, a = 7 * h / 10;
    const int xs[8] = {x1 - f, x1 - f, x1 - f + k, x1 + f - k, x1 + f, x1 + f, x1 + f - k, x1 - f + k};
    const int ys[8] = {b0 - c, b0 - c - a, b0 - 2 * c - a, b0 - 2 * c - a, b0 - c - a, b0 - c, b0, b0};
    Draw_Screen_Octagon(xs, ys, fill_colour, outline);
  }
  pxFgc(kept);
}

void Fill_Quarter_Ellipse_Points(int cx, int cy, double rx, double ry, int xs[], int ys[], int s, int n,
                                 int direction) {
  if (n <= 0) return;
  // Dividing by n + 1 leaves out both ends of the quarter: n = 3 and s = 0 give 22.5, 45 and 67.5
  // degrees, measured from -y towards +x. Since s counts steps, the next quarter begins at s = n +
  // 1.
  const double step = (PI / 2.0) / (n + 1);
  for (int j = 0; j < n; ++j) {
    const double t = (s + j + 1) * step;
    xs[j] = cx + Round_To_Pixel(rx * std::sin(t));
    ys[j] = cy - Round_To_Pixel(ry * std::cos(t));
  }
  // Reversing gives the same points for a contour that passes the corner the other way round.
  if (direction < 0 && n != 1) {
    std::reverse(xs, xs + n);
    std::reverse(ys, ys + n);
  }
}
