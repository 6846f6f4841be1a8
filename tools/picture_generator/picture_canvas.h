// A small raster canvas for the program's pictures: filled rectangles,
// lines, polygons, circles, arrows and text in the screen's raster fonts
// (px_font_tables, code page 850), written as a Windows bitmap file.
//
// Every operation works on whole pixels with integer or exactly repeatable
// double arithmetic, so that the same drawing gives the same bytes on every
// machine: the committed pictures are checked by regenerating them.
// Coordinates are pixels from the top left, both corners of a rectangle
// included; whatever falls outside the canvas is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

using Colour = std::uint32_t;  // 0xRRGGBB

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) << 16 | static_cast<Colour>(g) << 8 | static_cast<Colour>(b);
}

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Font codes of the screen's raster fonts.
inline constexpr int FONT_MONO = 0;       // DejaVu Sans Mono 11 px
inline constexpr int FONT_NORMAL = 4096;  // DejaVu Sans 11 px
inline constexpr int FONT_LARGE = 4097;   // DejaVu Sans 13 px
inline constexpr int FONT_SMALL = 4098;   // DejaVu Sans 8 px
inline constexpr int FONT_BOLD = 4102;    // DejaVu Sans Bold 11 px

class Canvas {
 public:
  Canvas(int width, int height, Colour background);

  int width() const { return width_; }
  int height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const std::vector<Colour>& pixels() const { return pixels_; }

  void Set(int x, int y, Colour c);
  void Fill_Rect(int x1, int y1, int x2, int y2, Colour c);
  void Frame(int x1, int y1, int x2, int y2, Colour c);
  // A line from (x1, y1) to (x2, y2), both ends drawn (Bresenham).
  void Line(int x1, int y1, int x2, int y2, Colour c);
  // The same with a square pen of pen x pen pixels centred on the line.
  void Thick_Line(int x1, int y1, int x2, int y2, int pen, Colour c);
  // Dashes of dash pixels with gaps of gap pixels, starting with a dash.
  void Dashed_Line(int x1, int y1, int x2, int y2, int dash, int gap, Colour c);
  // Fills the polygon: every pixel whose centre lies inside (even-odd rule).
  void Fill_Polygon(const std::vector<Point>& corners, Colour c);
  void Polygon_Outline(const std::vector<Point>& corners, Colour c);
  void Disc(int cx, int cy, int radius, Colour c);
  void Circle(int cx, int cy, int radius, Colour c);
  // A line with a filled head of head pixels at its end (x2, y2).
  void Arrow(int x1, int y1, int x2, int y2, int head, Colour c);
  // Text of code-page-850 bytes with its baseline at y; returns its width.
  int Text(int x, int y, const std::string& text, int font, Colour c);
  // The same centred on x.
  int Centred_Text(int x, int y, const std::string& text, int font, Colour c);
  // A symbol with its subscript in the small font two pixels lower, as the
  // input pages write them ("F" with "z,Ed"); returns the whole width.
  int Symbol(int x, int y, const std::string& symbol, const std::string& index, Colour c,
             int font = FONT_NORMAL);
  // Copies another canvas with its top left corner at (x, y).
  void Blit(const Canvas& other, int x, int y);
  // Replaces every pixel of colour from by to.
  void Replace(Colour from, Colour to);

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// Width in pixels of a code-page-850 text in the font.
int Text_Width(const std::string& text, int font);

// The picture as a BMP file: uncompressed, rows bottom-up, 8 bits per pixel
// with a palette of the colours used (ascending by RGB) when there are at
// most 256 of them, else 24 bits.  With key_index >= 0 the colour key stands
// at that palette index (the palette is padded with black up to it).
std::string Bmp_Bytes(const Canvas& canvas, Colour key = 0, int key_index = -1);

}  // namespace pictures
