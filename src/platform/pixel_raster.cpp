/*
 * Turns shapes into pixel writes on a raster in memory, without keeping state between calls.
 * Lines, circles and masks set their pixels one by one through Plot, which tests the clip each
 * time; polygons are cut into row spans for Fill_Pixel_Rect, which intersects with the clip once
 * and then fills whole rows. The main loops are first narrowed to the clip, so a huge shape costs
 * only its visible part. Positions are decided in integers, so the rounding at ties is exact.
 */
#include "platform/pixel_raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Wide = __int128;

// Floor of p / q for q > 0.
Wide Floor_Div(Wide p, Wide q) {
  Wide quotient = p / q;
  // C++ division truncates toward zero, so a negative quotient with a remainder is one too high:
  // -7 / 2 gives -3, corrected to -4.
  if (p % q != 0 && p < 0) --quotient;
  return quotient;
}

std::int64_t Clamp_To(Wide value, std::int64_t low, std::int64_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<std::int64_t>(value);
}

// Largest n with n * n <= v, for 0 <= v < 2^62.
std::int64_t Integer_Sqrt(std::int64_t v) {
  // The root in double can be off by rounding for large v; the two loops step it to the exact
  // integer.
  std::int64_t n = static_cast<std::int64_t>(__builtin_sqrt(static_cast<double>(v)));
  while (n > 0 && n * n > v) --n;
  while ((n + 1) * (n + 1) <= v) ++n;
  return n;
}

// round(√v) with halves up: n + 1 when v - n² > n (as v >= n² + n + 1
// exceeds (n + ½)² = n² + n + ¼).
std::int64_t Rounded_Sqrt(std::int64_t v) {
  const std::int64_t n = Integer_Sqrt(v);
  // With n = 2, v = 6 leaves 2 and stays at 2 (√6 ≈ 2.45), while v = 7 leaves 3 and becomes 3 (√7
  // ≈ 2.65).
  return v - n * n > n ? n + 1 : n;
}

}  // namespace

Pixel_Rect Intersect(const Pixel_Rect& a, const Pixel_Rect& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

void Fill_Pixel_Rect(Pixel_Raster& raster, const Pixel_Pen& pen, const Pixel_Rect& rect) {
  const Pixel_Rect r = Intersect(rect, pen.clip);
  if (r.Is_Empty()) return;
  for (std::int64_t y = r.y1; y <= r.y2; ++y)
    std::fill_n(&raster.At(static_cast<int>(r.x1), static_cast<int>(y)), r.x2 - r.x1 + 1, pen.rgb);
}

void Draw_Pixel_Line(Pixel_Raster& raster, const Pixel_Pen& pen, std::int64_t x1, std::int64_t y1,
                     std::int64_t x2, std::int64_t y2, int width) {
  if (pen.clip.Is_Empty()) return;
  const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // Major coordinate a, minor coordinate b.
  const std::int64_t a1 = x_major ? x1 : y1, a2 = x_major ? x2 : y2;
  const std::int64_t b1 = x_major ? y1 : x1, b2 = x_major ? y2 : x2;
  const std::int64_t a_lo = x_major ? pen.clip.x1 : pen.clip.y1;
  const std::int64_t a_hi = x_major ? pen.clip.x2 : pen.clip.y2;
  const std::int64_t steps = std::llabs(a2 - a1);
  const std::int64_t a_sign = a2 >= a1 ? 1 : -1;
  const std::int64_t b_sign = b2 >= b1 ? 1 : -1;
  const Wide b_span = b2 >= b1 ? Wide(b2) - b1 : Wide(b1) - b2;
  const int run = std::max(width, 1);
  // The truncating division gives an even width its extra pixel on the higher side: width 4 starts
  // at -3 / 2 = -1 and covers -1 .. 2, width 3 covers -1 .. 1.
  const int run_first = -(run - 1) / 2;

  // Only the steps whose major coordinate lies inside the clip.
  std::int64_t k_first = 0, k_last = steps;
  // Solves a = a1 + a_sign * k for the clip's bounds; on a descending line the high bound gives
  // the first step. From a1 = 10 down to 0 with the clip 0 .. 7, k runs from 3 to 10. A line that
  // misses the clip gets k_first > k_last.
  if (a_sign > 0) {
    k_first = std::max<std::int64_t>(k_first, a_lo - a1);
    k_last = std::min<std::int64_t>(k_last, a_hi - a1);
  } else {
    k_first = std::max<std::int64_t>(k_first, a1 - a_hi);
    k_last = std::min<std::int64_t>(k_last, a1 - a_lo);
  }
  for (std::int64_t k = k_first; k <= k_last; ++k) {
    // k counts from the line's start, not from the clip's edge, so clipping does not shift the
    // dashes.
    if (!(pen.pattern & (0x80000000u >> (k % 32)))) continue;
    // floor(k * b_span / steps + 1/2) in whole numbers: steps 4, b_span 2, k 1 gives (4 + 4) / 8 =
    // 1. The span is unsigned and b_sign is applied afterwards, which keeps halves symmetric in
    // both directions. A single point has steps 0 and must not divide.
    const Wide offset = steps == 0 ? 0 : Floor_Div(2 * Wide(k) * b_span + steps, 2 * Wide(steps));
    const std::int64_t a = a1 + a_sign * k;
    const std::int64_t b = b1 + b_sign * static_cast<std::int64_t>(offset);
    for (int i = 0; i < run; ++i) {
      if (x_major) Plot(raster, pen, a, b + run_first + i);
      else Plot(raster, pen, b + run_first + i, a);
    }
  }
}

void Fill_Pixel_Polygon(Pixel_Raster& raster, const Pixel_Pen& pen, int n, const int* x,
                        const int* y) {
  if (n < 3 || !x || !y || pen.clip.Is_Empty()) return;
  std::int64_t y_min = y[0], y_max = y[0];
  for (int i = 1; i < n; ++i) {
    y_min = std::min<std::int64_t>(y_min, y[i]);
    y_max = std::max<std::int64_t>(y_max, y[i]);
  }
  const std::int64_t row_first = std::max(y_min, pen.clip.y1);
  const std::int64_t row_last = std::min(y_max - 1, pen.clip.y2);
  std::vector<std::int64_t> starts;
  for (std::int64_t row = row_first; row <= row_last; ++row) {
    // For every edge crossing the row's centre line y = row + 0.5: the first
    // column whose centre lies at or right of the crossing.
    starts.clear();
    for (int i = 0; i < n; ++i) {
      const int j = i + 1 == n ? 0 : i + 1;
      Wide xa = x[i], ya = y[i], xb = x[j], yb = y[j];
      if (ya == yb) continue;
      if (ya > yb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
      }
      // The half-open range counts a vertex between two edges that run on downward once, so each
      // row gets an even number of crossings.
      if (row < ya || row >= yb) continue;
      // crossing = xa + (row + 0.5 - ya) (xb - xa) / (yb - ya) = N / D
      const Wide d = 2 * (yb - ya);
      // The edge (0, 0) to (3, 2) in row 0 gives num 3, d 4, a crossing at 0.75; the column is
      // ceil(2 / 8) = 1, the first whose centre lies beyond it.
      const Wide num = 2 * xa * (yb - ya) + (2 * Wide(row) + 1 - 2 * ya) * (xb - xa);
      // first column = ceil(crossing - 0.5) = ceil((2 N - D) / (2 D))
      const Wide column = -Floor_Div(-(2 * num - d), 2 * d);
      // Starts are exclusive ends too, hence the limit x2 + 1: a crossing right of the clip still
      // lets the span reach x2. Clamping rather than dropping keeps the pairs intact.
      starts.push_back(Clamp_To(column, pen.clip.x1, pen.clip.x2 + 1));
    }
    std::sort(starts.begin(), starts.end());
    for (std::size_t k = 0; k + 1 < starts.size(); k += 2)
      if (starts[k] < starts[k + 1])
        Fill_Pixel_Rect(raster, pen, {starts[k], row, starts[k + 1] - 1, row});
  }
}

void Draw_Pixel_Circle(Pixel_Raster& raster, const Pixel_Pen& pen, std::int64_t x, std::int64_t y,
                       std::int64_t r) {
  if (r < 0 || pen.clip.Is_Empty()) return;
  const std::int64_t rr = r * r;
  // Both loops keep the offset within ±r, so the root's argument is never negative. Both are
  // needed: for r = 5 this one sets only dx = 0 in row 5, and the column loop adds ±1 and ±2.
  for (std::int64_t dy = std::max(-r, pen.clip.y1 - y); dy <= std::min(r, pen.clip.y2 - y); ++dy) {
    const std::int64_t dx = Rounded_Sqrt(rr - dy * dy);
    Plot(raster, pen, x - dx, y + dy);
    Plot(raster, pen, x + dx, y + dy);
  }
  for (std::int64_t dx = std::max(-r, pen.clip.x1 - x); dx <= std::min(r, pen.clip.x2 - x); ++dx) {
    const std::int64_t dy = Rounded_Sqrt(rr - dx * dx);
    Plot(raster, pen, x + dx, y - dy);
    Plot(raster, pen, x + dx, y + dy);
  }
}

void Draw_Pixel_Mask(Pixel_Raster& raster, const Pixel_Pen& pen, const Pixel_Rect& rect,
                     const void* bits, int unit_bits) {
  if (!bits || rect.Is_Empty() || (unit_bits != 8 && unit_bits != 16)) return;
  const Pixel_Rect visible = Intersect(rect, pen.clip);
  if (visible.Is_Empty()) return;
  // Width divided by unit_bits, rounded up: 10 pixels in units of 8 give (9 + 8) / 8 = 2.
  const std::int64_t units_per_row = (rect.x2 - rect.x1 + unit_bits) / unit_bits;
  const auto* bytes = static_cast<const unsigned char*>(bits);
  const auto* words = static_cast<const unsigned short*>(bits);
  for (std::int64_t yy = visible.y1; yy <= visible.y2; ++yy) {
    // Row and column count from rect, not from the visible part, so clipping does not shift the
    // mask.
    const std::int64_t row = yy - rect.y1;
    for (std::int64_t xx = visible.x1; xx <= visible.x2; ++xx) {
      const std::int64_t column = xx - rect.x1;
      const std::int64_t unit = row * units_per_row + column / unit_bits;
      const unsigned value = unit_bits == 8 ? bytes[unit] : words[unit];
      // Column 10 with 8-bit units is unit 1 of its row, bit 7 - 2 = 5.
      if (value & (1u << (unit_bits - 1 - column % unit_bits))) Plot(raster, pen, xx, yy);
    }
  }
}
