// The drawing core of the screen: an RGB raster in memory and the routines
// that set its pixels.  It knows no display and no global state; the px
// calls (px_drawing.h) draw through it into the screen's raster, and a
// window, if one ever shows the screen, only needs to copy the raster.
//
// Geometry: integer pixels, origin at the top left, y downward.  Pixel (x, y)
// is the unit square from (x, y) to (x + 1, y + 1); its centre is
// (x + 0.5, y + 0.5).  Coordinates are 32-bit ints as the callers pass them
// and may lie far outside the raster: every routine works in 64-bit (and
// 128-bit where products need it), visits only the pixels inside its clip
// rectangle, and never writes outside the raster.
#pragma once

#include <cstdint>
#include <vector>

// A rectangle of pixels with both corners included; empty when x1 > x2 or
// y1 > y2.
struct Pixel_Rect {
  std::int64_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Is_Empty() const { return x1 > x2 || y1 > y2; }
};

Pixel_Rect Intersect(const Pixel_Rect& a, const Pixel_Rect& b);

// Pixels as 0xRRGGBB, rows from the top.
struct Pixel_Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Pixel_Rect Bounds() const { return {0, 0, width - 1, height - 1}; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What a routine draws with: a colour, the clip rectangle (always within the
// raster) and, for lines, a 32-pixel on/off pattern whose bit 31 belongs to a
// line's first pixel.
struct Pixel_Pen {
  std::uint32_t rgb = 0;
  Pixel_Rect clip;
  std::uint32_t pattern = 0xFFFFFFFFu;
};

// Sets one pixel when it lies inside the pen's clip.
inline void Plot(Pixel_Raster& raster, const Pixel_Pen& pen, std::int64_t x, std::int64_t y) {
  if (x < pen.clip.x1 || x > pen.clip.x2 || y < pen.clip.y1 || y > pen.clip.y2) return;
  raster.At(static_cast<int>(x), static_cast<int>(y)) = pen.rgb;
}

// Every pixel of the rectangle.
void Fill_Pixel_Rect(Pixel_Raster& raster, const Pixel_Pen& pen, const Pixel_Rect& rect);

// A straight line from (x1, y1) to (x2, y2), both end points included:
// along the major axis one pixel per step, the minor coordinate rounded to
// the nearest pixel (halves away from the start).  Step k (0 for the start
// point) is drawn when bit 31 - (k mod 32) of the pen's pattern is set.  A
// width above 1 draws, at every step, a run of width pixels across the major
// axis, from -(width - 1) / 2 to width / 2 around the line.
void Draw_Pixel_Line(Pixel_Raster& raster, const Pixel_Pen& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, int width);

// A polygon of n vertices (closed from the last back to the first), filled
// by the even-odd rule: a pixel is set when a ray from its centre crosses
// the outline an odd number of times.  A centre lying exactly on an edge
// counts as inside for edges that have the inside to their right (the left
// edges of a shape) and as outside otherwise, so two shapes sharing an edge
// never both set its pixels.  A rectangle with the corners (x1, y1) and
// (x2, y2) thus fills the columns x1 .. x2 - 1 and the rows y1 .. y2 - 1.
// Horizontal edges take no part, so a slit (an edge drawn forth and back)
// leaves no trace.
void Fill_Pixel_Polygon(Pixel_Raster& raster, const Pixel_Pen& pen, int n, const int* x,
                        const int* y);

// The outline of a circle of radius r around (x, y), one pixel wide without
// gaps: for every row dy within the radius the pixels at dx = ±round(√(r² -
// dy²)), and for every column dx the pixels at dy = ±round(√(r² - dx²)).
// Radius 0 is the centre pixel; a negative radius draws nothing.
void Draw_Pixel_Circle(Pixel_Raster& raster, const Pixel_Pen& pen, std::int64_t x, std::int64_t y,
                       std::int64_t r);

// A bit mask over the rectangle from (x1, y1) to (x2, y2): row by row from the
// top, each row made of units of unit_bits bits (8 or 16) in the caller's
// byte or 16-bit array, as many units as the width needs, the leftmost pixel
// in the unit's highest bit.  Set bits take the pen's colour; clear bits
// leave the pixel as it is.
void Draw_Pixel_Mask(Pixel_Raster& raster, const Pixel_Pen& pen, const Pixel_Rect& rect,
                     const void* bits, int unit_bits);
