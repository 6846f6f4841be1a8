/*
 * Carries out the px drawing calls on the shared screen. The calls hold the screen lock while they
 * write their trace line and then either read or change the Drawing_State, or hand the raster and
 * a pen to the routines that set pixels. The pen is built afresh from the state for every drawing
 * call, so a new colour, clip rectangle or line style counts from the next call on and never
 * alters pixels already drawn.
 */
#include "platform/px_drawing.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/px_internal.h"
#include "platform/wke_trace.h"

namespace {

// Internal style number that selects user_pattern. Only pxSULn sets it, because pxSLn turns a 4
// from the caller into solid.
constexpr int USER_LINE_STYLE = 4;

// Gives the 32-bit pattern for the current style. Style 0 has no case of its own: it shares the
// default with unknown numbers, which is what makes those draw solid.
std::uint32_t Line_Pattern(const px_internal::Drawing_State& s) {
  switch (s.line_style) {
    case 1: return 0xCCCCCCCCu;
    case 2: return 0xFFE4FFE4u;
    case 3: return 0xFF00FF00u;
    case USER_LINE_STYLE: return s.user_pattern;
    default: return 0xFFFFFFFFu;
  }
}

// Points of a polygon for the trace: "x,y x,y ...".
std::string Trace_Points(int n, const int* x, const int* y) {
  std::string points;
  if (!x || !y) return "-";
  // The longest entry is a blank, two numbers of 11 characters and a comma, 24 characters in all,
  // so 32 bytes hold it with its terminating zero.
  char point[32];
  for (int i = 0; i < n; ++i) {
    std::snprintf(point, sizeof point, "%s%d,%d", i ? " " : "", x[i], y[i]);
    points += point;
  }
  return points;
}

// Rows of a mask for the trace, in hexadecimal units; at most 64 rows.
std::string Trace_Mask_Rows(int x1, int y1, int x2, int y2, const void* bits, int unit_bits) {
  if (!bits) return "-";
  // The coordinates are widened before the subtraction, since the difference of two extreme ints
  // would overflow an int.
  const long long rows = std::min<long long>(static_cast<long long>(y2) - y1 + 1, 64);
  // Rounds up to whole units: x1 = 10 and x2 = 19 are 10 pixels, and (9 + 8) / 8 = 2 bytes for
  // each row.
  const long long units = (static_cast<long long>(x2) - x1 + unit_bits) / unit_bits;
  // Rows of more than 8 units are left out of the trace, as are rectangles whose corners are in
  // reverse order.
  if (rows <= 0 || units <= 0 || units > 8) return "";
  std::string text;
  char unit[8];
  for (long long i = 0; i < rows * units; ++i) {
    if (unit_bits == 8)
      std::snprintf(unit, sizeof unit, " %02X", static_cast<const unsigned char*>(bits)[i]);
    else
      std::snprintf(unit, sizeof unit, " %04X", static_cast<const unsigned short*>(bits)[i]);
    text += unit;
  }
  return text;
}

}  // namespace

namespace px_internal {

// Callers hold the screen lock, as this reads the shared state. The view is cut to the screen here
// and not in pxView, so that pxQVwp can still report the rectangle as it was set. When the two do
// not overlap, the clip is empty.
Pixel_Pen Current_Pen() {
  const Drawing_State& s = State();
  Pixel_Pen pen;
  pen.rgb = s.rgb;
  pen.clip = Intersect(s.view, Screen().Bounds());
  pen.pattern = Line_Pattern(s);
  return pen;
}

}  // namespace px_internal

using px_internal::Current_Pen;
using px_internal::Screen;

void pxFgc(int colour) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxFgc %d", colour);
  px_internal::Drawing_State& s = px_internal::State();
  std::uint32_t rgb = 0;
  // Returning before either assignment keeps colour and rgb a matching pair: pxQFgc reports the
  // one, while the pen draws with the other.
  if (!px_internal::Colour_Code_RGB(colour, &rgb)) return;
  s.colour = colour;
  s.rgb = rgb;
}

void pxQFgc(int* colour) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  const int current = px_internal::State().colour;
  Trace_Drawing_Call("pxQFgc -> %d", current);
  if (colour) *colour = current;
}

void pxView(int x1, int y1, int x2, int y2) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxView %d %d %d %d", x1, y1, x2, y2);
  // Sorting the corners lets callers give them in either order and gives Intersect a proper
  // rectangle: 50, 80, 10, 20 is stored as 10, 20, 50, 80.
  px_internal::State().view = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  const Pixel_Rect& view = px_internal::State().view;
  Trace_Drawing_Call("pxQVwp -> %lld %lld %lld %lld", static_cast<long long>(view.x1),
                     static_cast<long long>(view.y1), static_cast<long long>(view.x2),
                     static_cast<long long>(view.y2));
  if (x1) *x1 = static_cast<int>(view.x1);
  if (y1) *y1 = static_cast<int>(view.y1);
  if (x2) *x2 = static_cast<int>(view.x2);
  if (y2) *y2 = static_cast<int>(view.y2);
}

void pxSLn(int style) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxSLn %d", style);
  // A plain 4 must not bring back a pattern left over from an earlier pxSULn, so it is stored as
  // 0.
  px_internal::State().line_style = style == USER_LINE_STYLE ? 0 : style;
}

void pxSULn(unsigned int pattern) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxSULn 0x%08X", pattern);
  px_internal::Drawing_State& s = px_internal::State();
  s.user_pattern = pattern;
  // Both fields are needed: the pattern alone has no effect until the style selects it. It stays
  // stored after the next pxSLn but is then no longer used.
  s.line_style = USER_LINE_STYLE;
}

void pxLine(int x1, int y1, int x2, int y2) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxLine %d %d %d %d", x1, y1, x2, y2);
  Draw_Pixel_Line(Screen(), Current_Pen(), x1, y1, x2, y2, 1);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxTkLn %d %d %d %d %d", x1, y1, x2, y2, width);
  Draw_Pixel_Line(Screen(), Current_Pen(), x1, y1, x2, y2, width);
}

void pxRect(int x1, int y1, int x2, int y2) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxRect %d %d %d %d", x1, y1, x2, y2);
  Fill_Pixel_Rect(Screen(), Current_Pen(),
                  {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxTri %d %d %d %d %d %d", x1, y1, x2, y2, x3, y3);
  const int x[3] = {x1, x2, x3};
  const int y[3] = {y1, y2, y3};
  // A triangle is a polygon of three points, so it follows the same edge rule as pxFill and its
  // corners may run in either direction.
  Fill_Pixel_Polygon(Screen(), Current_Pen(), 3, x, y);
}

void pxFill(int n, const int* x, const int* y) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  // The test comes first so that the string of points is built only when it will be written.
  if (Trace_Drawing_Is_On()) Trace_Drawing_Call("pxFill %d %s", n, Trace_Points(n, x, y).c_str());
  Fill_Pixel_Polygon(Screen(), Current_Pen(), n, x, y);
}

void pxCrcl(int x, int y, int radius) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  Trace_Drawing_Call("pxCrcl %d %d %d", x, y, radius);
  Draw_Pixel_Circle(Screen(), Current_Pen(), x, y, radius);
}

void pxMask(int x1, int y1, int x2, int y2, const void* bits, int mode) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  // Bits per unit of the mask's rows; 0 marks a mode that draws nothing. Such a call is still
  // traced, without rows, before it returns.
  const int unit_bits = mode == 1 ? 8 : mode == 2 ? 16 : 0;
  if (Trace_Drawing_Is_On())
    Trace_Drawing_Call("pxMask %d %d %d %d %d%s", x1, y1, x2, y2, mode,
                       unit_bits ? Trace_Mask_Rows(x1, y1, x2, y2, bits, unit_bits).c_str() : "");
  if (!unit_bits) return;
  Draw_Pixel_Mask(Screen(), Current_Pen(), {x1, y1, x2, y2}, bits, unit_bits);
}
