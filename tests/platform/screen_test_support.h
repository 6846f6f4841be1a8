// Helpers of the screen tests: a small white screen, pictures of screen
// regions as text, and BMP files built byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_mode.h"
#include "platform/png_dump.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_fonts.h"
#include "platform/px_screen.h"
#include "support/test_support.h"

namespace screen_test {

constexpr int WHITE = 0xFFFFFF;
constexpr int BLACK = 0x000000;
constexpr int RED = 0xFF0000;

// A screen of the given size (WKE_SCREEN_SIZE), cleared to white, with black
// as the current colour and the normal text font.
class Small_Screen {
 public:
  explicit Small_Screen(const char* size = "400x300") : size_("WKE_SCREEN_SIZE", size) {
    Init_Grafik_Mode();
    Init_RFont();
    Fill(WHITE);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
  }
  ~Small_Screen() { Exit_Grafik_Mode(); }
  // Fills the whole screen with an RGB colour; the current colour is kept.
  static void Fill(int rgb) {
    int kept = 0;
    pxQFgc(&kept);
    pxFgc(Nearest_RGB_Color(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(kept);
  }

 private:
  test_support::Scoped_Environment_Variable size_;
};

// The region (x1, y1)-(x2, y2) as rows of '#' (pixel of colour ink), '.'
// (white) and '?' (any other colour), each row ended by '\n'.
inline std::string Picture(int x1, int y1, int x2, int y2, int ink = BLACK) {
  std::string rows;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int pixel = Screen_Pixel(x, y);
      rows += pixel == ink ? '#' : pixel == WHITE ? '.' : '?';
    }
    rows += '\n';
  }
  return rows;
}

// Number of pixels of an RGB colour in the region.
inline int Count(int x1, int y1, int x2, int y2, int rgb) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += Screen_Pixel(x, y) == rgb;
  return count;
}

// The whole screen against the committed picture golden, pixel for pixel.
// "" when they are the same; otherwise the screen is written to the file
// actual (in the working directory) and the text says where they first
// differ, or why the picture could not be read.
inline std::string Compare_Screen_With_PNG(const std::string& golden, const std::string& actual) {
  PNG_Image expected;
  std::string error;
  const bool read = Read_PNG_File(golden.c_str(), &expected, &error) == 0;
  const bool same_size = read && expected.width == NPIXEL_X && expected.height == NPIXEL_Y;
  int first_difference = -1;
  if (same_size)
    for (int i = 0; i < NPIXEL_X * NPIXEL_Y && first_difference < 0; ++i)
      if (static_cast<int>(expected.pixels[static_cast<std::size_t>(i)]) != Screen_Pixel(i % NPIXEL_X, i / NPIXEL_X))
        first_difference = i;
  if (same_size && first_difference < 0) return "";
  const bool written = Write_Screen_PNG(actual.c_str()) == 0;
  std::string text = "the screen differs from " + golden;
  if (!read) text += " (" + error + ")";
  else if (!same_size) text += " (" + std::to_string(expected.width) + "x" + std::to_string(expected.height) + ")";
  if (first_difference >= 0)
    text += " first at pixel (" + std::to_string(first_difference % NPIXEL_X) + ", " +
            std::to_string(first_difference / NPIXEL_X) + ")";
  return text + (written ? "; it was written to " : "; it could not be written to ") + actual;
}

// A BMP file (BITMAPFILEHEADER and BITMAPINFOHEADER, no compression) with
// the given bits per pixel.  pixels are 0xRRGGBB from the top row down for
// 24 and 32 bits, palette indices for 8 bits.  Rows are stored bottom-up,
// or top-down when top_down is set, each padded to 4 bytes.
inline std::string Bmp_File(int width, int height, int bits, const std::vector<std::uint32_t>& pixels,
                            const std::vector<std::uint32_t>& palette = {}, bool top_down = false) {
  const auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  const int stride = (width * bits + 31) / 32 * 4;
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string out = "BM";
  put(out, offset + stride * height, 4);                                   // file size
  put(out, 0, 4);                                                          // reserved
  put(out, offset, 4);                                                     // pixel data offset
  put(out, 40, 4);                                                         // header size
  put(out, static_cast<std::uint32_t>(width), 4);
  put(out, static_cast<std::uint32_t>(top_down ? -height : height), 4);
  put(out, 1, 2);                                                          // planes
  put(out, static_cast<std::uint32_t>(bits), 2);
  put(out, 0, 4);                                                          // BI_RGB
  put(out, static_cast<std::uint32_t>(stride * height), 4);
  put(out, 2835, 4);                                                       // 72 dpi
  put(out, 2835, 4);
  put(out, static_cast<std::uint32_t>(palette.size()), 4);                 // colours used
  put(out, 0, 4);
  for (std::uint32_t colour : palette) put(out, colour, 4);                // B G R 0
  for (int stored = 0; stored < height; ++stored) {
    const int row = top_down ? stored : height - 1 - stored;
    std::string line;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(row * width + x)];
      if (bits == 8) put(line, p, 1);
      else put(line, p, bits / 8);  // little-endian 0xRRGGBB: B, G, R (, 0)
    }
    line.resize(static_cast<std::size_t>(stride), '\0');
    out += line;
  }
  return out;
}

}  // namespace screen_test
