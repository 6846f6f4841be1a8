/*
 * Draws on an in-memory pixel grid and turns the result into the bytes of a BMP file. Lines,
 * shapes and glyphs are broken down to single pixels that reach pixels_ through Set, so drawing
 * past the border is clipped and not an error. Lines and rectangles count whole pixels with both
 * ends included, while polygons are filled by testing pixel centres, half a unit further on. Text
 * widths leave out the gap after the last glyph. Bmp_Bytes comes last, since it builds the palette
 * from the colours then on the canvas.
 */
#include "picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/px_font_tables.h"

namespace pictures {

namespace {

// An unknown code throws; no other font is substituted.
const px_font_tables::Font_Table& Font(int code) {
  for (int i = 0; i < px_font_tables::table_count; ++i)
    if (px_font_tables::tables[i].code == code) return px_font_tables::tables[i];
  throw std::invalid_argument("no raster font " + std::to_string(code));
}

// Low byte first, as BMP requires, whatever the byte order of the host.
void Put_U16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

void Put_U32(std::string& out, std::uint32_t value) {
  Put_U16(out, value & 0xFFFF);
  Put_U16(out, value >> 16);
}

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

void Canvas::Set(int x, int y, Colour c) {
  // Without this test an x beyond the right border would land in the next row, because the rows
  // lie one after another.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
}

// The corners may come in either order and both are filled: 39 to 51 covers 13 columns.
void Canvas::Fill_Rect(int x1, int y1, int x2, int y2, Colour c) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Set(x, y, c);
}

void Canvas::Frame(int x1, int y1, int x2, int y2, Colour c) {
  Line(x1, y1, x2, y1, c);
  Line(x1, y2, x2, y2, c);
  Line(x1, y1, x1, y2, c);
  Line(x2, y1, x2, y2, c);
}

// Bresenham's algorithm with dy kept negative; x1 and y1 serve as the moving pen. Both steps may
// happen in one round, which gives a diagonal move: (0,0) to (3,1) sets (0,0), (1,0), (2,1),
// (3,1).
void Canvas::Line(int x1, int y1, int x2, int y2, Colour c) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Set(x1, y1, c);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Canvas::Thick_Line(int x1, int y1, int x2, int y2, int pen, Colour c) {
  // An even pen has its extra pixel to the right and below: pen 2 gives offsets 0 to 1, pen 3
  // gives -1 to 1.
  const int low = -(pen - 1) / 2, high = pen / 2;
  for (int oy = low; oy <= high; ++oy)
    for (int ox = low; ox <= high; ++ox) Line(x1 + ox, y1 + oy, x2 + ox, y2 + oy, c);
}

void Canvas::Dashed_Line(int x1, int y1, int x2, int y2, int dash, int gap, Colour c) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i) {
    // With dash 3 and gap 2, steps 0 to 2 are drawn, 3 and 4 skipped. The sum of dash and gap must
    // not be zero.
    if (i % (dash + gap) >= dash) continue;
    // Adding half the divisor with the sign of the direction rounds to the nearest pixel, as the
    // division truncates towards zero. A single-point line has no steps to divide by.
    const int x = steps == 0 ? x1 : x1 + ((x2 - x1) * i * 2 + (x2 > x1 ? steps : -steps)) / (2 * steps);
    const int y = steps == 0 ? y1 : y1 + ((y2 - y1) * i * 2 + (y2 > y1 ? steps : -steps)) / (2 * steps);
    Set(x, y, c);
  }
}

// Even-odd scanline fill: each row collects where its centre line cuts the edges, sorts the cuts
// and fills between pairs. The last corner joins the first.
void Canvas::Fill_Polygon(const std::vector<Point>& corners, Colour c) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(height_ - 1, static_cast<int>(bottom));
       ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      // Counting a corner on the centre line as above it keeps the number of cuts even, and skips
      // horizontal edges, which would divide by zero below.
      if ((a.y <= centre) == (b.y <= centre)) continue;
      crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie between the cuts: 2.0 and 5.0 fill columns 2 to 4.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) Set(x, y, c);
    }
  }
}

// Corners are rounded to whole pixels, so a right edge at 5.0 is drawn in column 5, just outside
// the fill.
void Canvas::Polygon_Outline(const std::vector<Point>& corners, Colour c) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    Line(static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), static_cast<int>(std::lround(b.x)),
         static_cast<int>(std::lround(b.y)), c);
  }
}

void Canvas::Disc(int cx, int cy, int radius, Colour c) {
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x)
      if (x * x + y * y <= radius * radius + radius) Set(cx + x, cy + y, c);
}

void Canvas::Circle(int cx, int cy, int radius, Colour c) {
  // Midpoint circle: the eight octants of one arc.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : points) Set(cx + p[0], cy + p[1], c);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

// The shaft stops at the base of the head, so it cannot blunt the tip. The 0.5 offsets move pixel
// positions to the centres Fill_Polygon tests. With equal ends there is no direction and nothing
// is drawn.
void Canvas::Arrow(int x1, int y1, int x2, int y2, int head, Colour c) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0.0) return;
  const double ux = dx / length, uy = dy / length;
  const double bx = x2 - ux * head, by = y2 - uy * head;
  const double half = head * 0.45;
  Line(x1, y1, static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by)), c);
  Fill_Polygon({{x2 + 0.5 + ux * 0.5, y2 + 0.5 + uy * 0.5},
                {bx + 0.5 - uy * half, by + 0.5 + ux * half},
                {bx + 0.5 + uy * half, by + 0.5 - ux * half}},
               c);
}

int Canvas::Text(int x, int y, const std::string& text, int font, Colour c) {
  const px_font_tables::Font_Table& f = Font(font);
  int pen = x;
  for (const char byte : text) {
    // The cast matters for characters above 127, which would be negative indices where char is
    // signed.
    const px_font_tables::Glyph& g = f.glyphs[static_cast<unsigned char>(byte)];
    for (int row = 0; row < g.height; ++row) {
      // The leftmost column is the top bit, so a glyph is at most 32 pixels wide.
      const std::uint32_t bits = f.rows[g.first_row + row];
      for (int column = 0; column < g.width; ++column)
        if (bits & (0x80000000u >> column)) Set(pen + g.left + column, y - g.top + row, c);
    }
    pen += g.advance;
  }
  return Text_Width(text, font);
}

int Canvas::Centred_Text(int x, int y, const std::string& text, int font, Colour c) {
  const int width = Text_Width(text, font);
  return Text(x - width / 2, y, text, font, c);
}

// Load_Table_Header repeats this width sum, including the 1 pixel gap, to centre its symbols;
// change both together.
int Canvas::Symbol(int x, int y, const std::string& symbol, const std::string& index, Colour c, int font) {
  const int main = Text(x, y, symbol, font, c);
  if (index.empty()) return main;
  return main + 1 + Text(x + main + 1, y + 2, index, FONT_SMALL, c);
}

// Copies each pixel, with no colour treated as transparent.
void Canvas::Blit(const Canvas& other, int x, int y) {
  for (int row = 0; row < other.height(); ++row)
    for (int column = 0; column < other.width(); ++column) Set(x + column, y + row, other.At(column, row));
}

void Canvas::Replace(Colour from, Colour to) { std::replace(pixels_.begin(), pixels_.end(), from, to); }

int Text_Width(const std::string& text, int font) {
  const px_font_tables::Font_Table& f = Font(font);
  if (text.empty()) return 0;
  int width = 0;
  for (const char byte : text) width += f.glyphs[static_cast<unsigned char>(byte)].advance;
  // The last advance includes the gap to a next glyph, which is not there.
  return width - f.space;
}

std::string Bmp_Bytes(const Canvas& canvas, Colour key, int key_index) {
  // Sorting makes the palette, and so the file, independent of the order of drawing.
  std::vector<Colour> palette(canvas.pixels());
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  // Moves the key colour to a fixed palette place, padding with black if needed: 4 other colours
  // and key_index 10 give 11 entries. A negative key_index leaves the sorted order.
  if (key_index >= 0 && palette.size() <= 256) {
    palette.erase(std::remove(palette.begin(), palette.end(), key), palette.end());
    if (static_cast<int>(palette.size()) < key_index) palette.resize(static_cast<std::size_t>(key_index), 0);
    palette.insert(palette.begin() + key_index, key);
  }
  // Decided after the key is placed, since inserting it can push the palette past 256 entries and
  // force 24 bits.
  const bool indexed = palette.size() <= 256;
  const int bits = indexed ? 8 : 24;
  // Rows are padded to multiples of 4 bytes: 91 pixels take 92 bytes at 8 bits and 276 at 24.
  const std::uint32_t stride = (static_cast<std::uint32_t>(canvas.width()) * bits + 31) / 32 * 4;
  const std::uint32_t palette_bytes = indexed ? 4 * static_cast<std::uint32_t>(palette.size()) : 0;
  const std::uint32_t offset = 14 + 40 + palette_bytes;
  const std::uint32_t image_bytes = stride * static_cast<std::uint32_t>(canvas.height());

  std::string out;
  out += "BM";
  Put_U32(out, offset + image_bytes);
  Put_U32(out, 0);
  Put_U32(out, offset);
  Put_U32(out, 40);  // BITMAPINFOHEADER
  Put_U32(out, static_cast<std::uint32_t>(canvas.width()));
  Put_U32(out, static_cast<std::uint32_t>(canvas.height()));  // positive: rows bottom-up
  Put_U16(out, 1);
  Put_U16(out, static_cast<unsigned>(bits));
  Put_U32(out, 0);  // no compression
  Put_U32(out, image_bytes);
  Put_U32(out, 2835);  // 72 dots per inch
  Put_U32(out, 2835);
  Put_U32(out, indexed ? static_cast<std::uint32_t>(palette.size()) : 0);
  Put_U32(out, 0);
  std::map<Colour, unsigned> index_of;
  if (indexed)
    for (std::size_t i = 0; i < palette.size(); ++i) {
      Put_U32(out, palette[i]);  // blue, green, red, 0
      index_of.emplace(palette[i], static_cast<unsigned>(i));
    }
  // emplace keeps the first of equal colours, so a black key would otherwise point at a padding
  // entry.
  if (key_index >= 0 && indexed) index_of[key] = static_cast<unsigned>(key_index);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < canvas.width(); ++x) {
      const Colour c = canvas.At(x, y);
      if (indexed) {
        row.push_back(static_cast<char>(index_of.at(c)));
      } else {
        row.push_back(static_cast<char>(c & 0xFF));
        row.push_back(static_cast<char>(c >> 8 & 0xFF));
        row.push_back(static_cast<char>(c >> 16 & 0xFF));
      }
    }
    row.resize(stride, '\0');
    out += row;
  }
  return out;
}

}  // namespace pictures
