// One pattern drawn with every primitive of the screen stand-in, compared
// pixel for pixel with the committed picture tests/data/platform/
// screen_pattern.png.  The picture was drawn by this code and checked by eye;
// so that a picture made again from a broken drawer cannot pass unnoticed,
// the test also checks key pixels whose places follow by hand from the
// drawing rules (px_drawing.h).  When the picture differs, the screen is
// written to screen_pattern_actual.png in the test's working directory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/png_dump.h"
#include "platform/px_bitmaps.h"
#include "screen_test_support.h"
#include "platform/cp850_text.h"

namespace {

using screen_test::BLACK;
using screen_test::Bmp_File;
using screen_test::Count;
using screen_test::Picture;
using screen_test::Small_Screen;
using screen_test::WHITE;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

constexpr int GREEN = 0x008000, BLUE = 0x0000FF, RED = 0xFF0000, MAGENTA = 0xFF00FF, RING = 0x4682B4;

int Code(int rgb) { return Nearest_RGB_Color(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF); }

// The slit polygon of a ring as the screen drawings build it: the outer
// n-gon (clockwise on the screen), its start point again, over the slit to
// the inner start, the inner n-gon the other way round, and back to the
// inner start.  Coordinates truncated.
int Ring_Polygon(int x, int y, int outer, int inner, int n, int* px, int* py) {
  const double step = 2 * M_PI / n;
  int k = 0;
  for (int i = 0; i < n; ++i, ++k) {
    px[k] = static_cast<int>(x + outer * std::cos(i * step));
    py[k] = static_cast<int>(y + outer * std::sin(i * step));
  }
  px[k] = x + outer, py[k++] = y;
  px[k] = x + inner, py[k++] = y;
  for (int i = n - 1; i >= 1; --i, ++k) {
    px[k] = static_cast<int>(x + inner * std::cos(i * step));
    py[k] = static_cast<int>(y + inner * std::sin(i * step));
  }
  px[k] = x + inner, py[k++] = y;
  return k;
}

// 16 x 16 picture: the key colour 192 192 192 around a red cross on a blue
// square (4 .. 11).
std::string Test_Bitmap() {
  std::vector<std::uint32_t> pixels(256, 0xC0C0C0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      if (x >= 4 && x <= 11 && y >= 4 && y <= 11) pixels[y * 16 + x] = 0x0000FF;
      if (x == y || x == 15 - y) pixels[y * 16 + x] = 0xFF0000;
    }
  return Bmp_File(16, 16, 24, pixels);
}

void Draw_Pattern() {
  // Lines of the four styles and a user pattern, 120 pixels long.
  for (int style = 0; style < 5; ++style) {
    if (style < 4) pxSLn(style);
    else pxSULn(0xAAAAAAAAu);
    pxLine(10, 10 + 6 * style, 129, 10 + 6 * style);
    pxLine(10, 45 + 6 * style, 129, 60 + 6 * style);
  }
  pxSLn(0);
  // A thick line, 5 pixels wide.
  pxFgc(Code(GREEN));
  pxTkLn(150, 10, 230, 40, 5);
  // A slit ring with 32 corners.
  int x[66], y[66];
  pxFgc(Code(RING));
  pxFill(Ring_Polygon(300, 40, 28, 14, 32, x, y), x, y);
  // A filled triangle.
  pxFgc(Code(RED));
  pxTri(340, 15, 390, 15, 365, 65);
  // A filled rectangle and circles.
  pxFgc(Code(GREEN));
  pxRect(10, 90, 49, 119);
  pxFgc(Code(BLACK));
  pxCrcl(80, 105, 12);
  pxCrcl(80, 105, 2);
  // Masks: a dot (mode 1), a ticked check box, a chosen radio button and a
  // drop-down glyph (mode 2).
  const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  const unsigned short ticked[] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                                   0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
  const unsigned short chosen[] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30,
                                   0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
  const unsigned short drop_down[] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                      0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
  pxMask(110, 100, 114, 104, dot, 1);
  pxMask(130, 95, 142, 107, ticked, 2);
  pxMask(150, 95, 161, 106, chosen, 2);
  pxFgc(Code(BLUE));
  pxMask(170, 95, 182, 107, drop_down, 2);
  // A bitmap with a transparent key colour, as it is and twice as large, and
  // a bitmap that is not there.
  pxDrawTransparentDIB("Pattern.BMP", 200, 90, 215, 105, 201, -1, 192, 192, 192);
  pxDrawTransparentDIB("pattern.bmp", 225, 90, 256, 121, 201, -1, 192, 192, 192);
  pxDrawTransparentDIB("Fehlt\\Bild.bmp", 270, 90, 389, 115, 201, -1, 255, 255, 255);
  // Texts in every font: the signs and German letters, and a verdict.
  pxFgc(Code(BLACK));
  int baseline = 145;
  for (int font : {4096, 4097, 4098, 0, 4099, 4102}) {
    Pop_RFont(font);
    pxText(10, baseline, "γστΔλ≤≥²äöüß½"_cp, -1);
    pxText(140, baseline, "Nachweis erbracht: σ ≤ f_y/γ_M0 ⌀ 20"_cp, -1);
    baseline += RFONT_HEIGHT + 6;
    Push_RFont();
  }
  // A circle polygon of radius 40 clipped to a rectangle 81 x 41 around its
  // centre.
  pxView(310, 255, 390, 295);
  pxFgc(Code(RED));
  int cx[32], cy[32];
  for (int i = 0; i < 32; ++i) {
    cx[i] = static_cast<int>(350 + 40 * std::cos(i * M_PI / 16));
    cy[i] = static_cast<int>(275 + 40 * std::sin(i * M_PI / 16));
  }
  pxFill(32, cx, cy);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

TEST(ScreenPattern, MatchesTheGoldenPictureAndHandDerivedPixels) {
  Temporary_Directory bitmaps;
  Write_File(bitmaps.file("pattern.bmp"), Test_Bitmap());
  Scoped_Environment_Variable path("WKE_BITMAP_PATH", bitmaps.path().c_str());
  Small_Screen screen("400x300");
  Draw_Pattern();

  // Pictures of small regions.
  // Lines: both end points; the broken style 8 on, 8 off from its start.
  EXPECT_EQ(Picture(8, 10, 12, 10) + Picture(127, 10, 131, 10), "..###\n###..\n");
  EXPECT_EQ(Picture(10, 28, 34, 28), "########........########.\n");
  EXPECT_EQ(Picture(10, 16, 17, 16), "##..##..\n");
  EXPECT_EQ(Picture(10, 34, 17, 34), "#.#.#.#.\n");
  // The thick line: 5 rows, -2 .. 2 around both end points.
  EXPECT_EQ(Picture(150, 7, 150, 13, GREEN), ".\n#\n#\n#\n#\n#\n.\n");
  EXPECT_EQ(Picture(230, 37, 230, 43, GREEN), ".\n#\n#\n#\n#\n#\n.\n");
  // Masks.
  EXPECT_EQ(Picture(110, 100, 114, 104), ".###.\n#####\n#####\n#####\n.###.\n");
  EXPECT_EQ(Picture(130, 97, 142, 99), "##.........##\n##.......#.##\n##......##.##\n");
  EXPECT_EQ(Picture(150, 99, 161, 99), "##...##...##\n");
  EXPECT_EQ(Picture(170, 100, 182, 101, BLUE), "#.#########.#\n#..#######..#\n");
  // The missing bitmap's name inside its frame; ink in the first lines of text.
  EXPECT_GT(Count(272, 92, 387, 113, MAGENTA), 20);
  EXPECT_GT(Count(10, 145 - 11, 130, 145 + 3, BLACK), 50);
  EXPECT_GT(Count(140, 145 - 11, 390, 145 + 3, BLACK), 100);

  // Single pixels.
  struct Key_Pixel {
    int x, y, rgb;
    const char* what;
  } key_pixels[] = {
      {10, 45, BLACK, "slanted solid line, start"},
      {129, 60, BLACK, "slanted solid line, end"},
      {300, 40, WHITE, "ring: centre of the hole"},
      {308, 45, WHITE, "ring: hole, 9.4 from the centre"},
      {321, 40, RING, "ring: on the slit's row, 21.5 from the centre"},
      {321, 39, RING, "ring: beside the slit"},
      {279, 40, RING, "ring: left"},
      {300, 19, RING, "ring: top"},
      {330, 40, WHITE, "ring: outside, 30.5 from the centre"},
      {365, 31, RED, "triangle: inside"},
      {340, 15, RED, "triangle: top left corner (left edge, top row)"},
      {339, 15, WHITE, "triangle: left of its corner"},
      {390, 15, WHITE, "triangle: top right corner, a right edge stays outside"},
      {345, 60, WHITE, "triangle: beside the apex"},
      {10, 90, GREEN, "rectangle: corner"},
      {49, 90, GREEN, "rectangle: corner"},
      {10, 119, GREEN, "rectangle: corner"},
      {49, 119, GREEN, "rectangle: corner"},
      {9, 90, WHITE, "rectangle: left of it"},
      {50, 119, WHITE, "rectangle: right of it"},
      {92, 105, BLACK, "circle r 12: right"},
      {80, 93, BLACK, "circle r 12: top"},
      {80, 105, WHITE, "circles: centre"},
      {201, 90, WHITE, "bitmap (1, 0): key colour, transparent"},
      {200, 90, RED, "bitmap (0, 0): cross"},
      {205, 94, BLUE, "bitmap (5, 4): square"},
      {208, 97, RED, "bitmap (8, 7): cross"},
      {235, 98, BLUE, "bitmap doubled: (5, 4)"},
      {236, 101, RED, "bitmap doubled: (5, 5)"},
      {227, 90, WHITE, "bitmap doubled: (1, 0)"},
      {270, 90, MAGENTA, "missing bitmap: frame corner"},
      {389, 90, MAGENTA, "missing bitmap: frame corner"},
      {270, 115, MAGENTA, "missing bitmap: frame corner"},
      {389, 115, MAGENTA, "missing bitmap: frame corner"},
      // The circle of radius 40 fills its clip rectangle 81 x 41 but for the
      // corners, which lie 42.7 from its centre.
      {350, 275, RED, "clipped circle: centre"},
      {310, 275, RED, "clipped circle: left end of the clip"},
      {389, 275, RED, "clipped circle: right"},
      {350, 255, RED, "clipped circle: top of the clip"},
      {309, 275, WHITE, "clipped circle: left of the clip"},
      {391, 275, WHITE, "clipped circle: right of the clip"},
      {350, 254, WHITE, "clipped circle: above the clip"},
      {311, 256, WHITE, "clipped circle: clip corner"},
  };
  for (const Key_Pixel& k : key_pixels) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Screen_Pixel(k.x, k.y), k.rgb) << "at " << k.x << ", " << k.y;
  }

  // The whole screen against the committed picture.
  EXPECT_EQ(screen_test::Compare_Screen_With_PNG(std::string(EC3_TEST_DATA "/platform/screen_pattern.png"),
                                                 "screen_pattern_actual.png"),
            "");
}

TEST(ScreenPattern, PngFilesHoldTheScreenOrARectangleOfIt) {
  Temporary_Directory directory;
  Small_Screen screen("400x300");
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxRect(10, 20, 12, 21);
  const std::string whole = directory.file("whole.png"), part = directory.file("part.png");
  ASSERT_EQ(Write_Screen_PNG(whole.c_str()), 0);
  ASSERT_EQ(Write_Screen_Rectangle_PNG(part.c_str(), 12, 21, 9, 19), 0);  // corners in either order
  PNG_Image image;
  ASSERT_EQ(Read_PNG_File(whole.c_str(), &image, nullptr), 0);
  EXPECT_EQ(image.width, 400);
  EXPECT_EQ(image.height, 300);
  EXPECT_EQ(image.pixels[20 * 400 + 10], 0xFF0000u);
  ASSERT_EQ(Read_PNG_File(part.c_str(), &image, nullptr), 0);
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.pixels[0], 0xFFFFFFu);
  EXPECT_EQ(image.pixels[1 * 4 + 1], 0xFF0000u);
  EXPECT_EQ(image.pixels[2 * 4 + 3], 0xFF0000u);
  // Nothing of the rectangle on the screen, or no directory: nothing is
  // written and an old file stays as it was.
  EXPECT_EQ(Write_Screen_Rectangle_PNG(part.c_str(), 500, 500, 600, 600), 1);
  EXPECT_EQ(Write_Screen_PNG((directory.path() / "no/such/dir/x.png").c_str()), 1);
  ASSERT_EQ(Read_PNG_File(part.c_str(), &image, nullptr), 0);
  EXPECT_EQ(image.width, 4);
  std::string error;
  EXPECT_EQ(Read_PNG_File(directory.file("missing.png").c_str(), &image, &error), 1);
  EXPECT_FALSE(error.empty());
}

}  // namespace
