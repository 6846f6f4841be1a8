// Every picture of the example environment against the rectangle or tile
// layout the program cuts it by.  The sizes follow by hand from the drawing
// calls: a picture drawn into (x1, y1)-(x2, y2) is x2 - x1 + 1 wide, a
// bitmap button of width w has four tiles of w columns side by side.
//
// Each tile is drawn through the stand-in twice onto a screen of a colour
// that no picture uses: without a key (every pixel of the file) and with
// the key the call passes.  The tile must hold a drawing, its transparent
// pixels must be exactly those of the key colour, and the pixels around it
// (where the file has them) must all be the key, so that a tile cut one
// pixel off shows nothing of its neighbour and no box around the icon.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_mode.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_screen.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Scoped_Environment_Variable;

const std::string ENVIRONMENT = EC3_ENVIRONMENT;
const std::string FLAGS = ENVIRONMENT + "/DATA/NAD/EuroFlags.bmp";

constexpr int SENTINEL = 0x010203;  // a colour of no picture
constexpr int NO_KEY = -1;

struct Tile {
  int x, y, w, h;
  int key;           // 0xRRGGBB
  bool ring = true;  // the pixels around it are the key too
};

struct Picture {
  const char* name;  // as the program names it (relative to EXEC) or an absolute path below DATA
  int width, height;
  std::vector<Tile> tiles;  // empty: the whole picture, keyed by key
  int key;
  const char* source;
};

// The four looks of a bitmap button (read-only, normal, hover, pressed) in
// the band from row y.  They touch each other, so the pixels around the
// band as a whole are the key.
std::vector<Tile> Button(int y, int w, int h, int key) {
  return {{0, y, w, h, key, false},     {w, y, w, h, key, false}, {2 * w, y, w, h, key, false},
          {3 * w, y, w, h, key, false}, {0, y, 4 * w, h, key}};
}

std::vector<Tile> Icon_Bar() {
  const int header = 0xDBD5CB, tiles = 0xC0C0C0;
  std::vector<Tile> all = {{0, 0, 552, 48, header}};
  const int columns[9][2] = {{1, 42},   {44, 42},  {130, 42}, {173, 42}, {216, 42},
                             {259, 42}, {302, 42}, {345, 45}, {391, 45}};
  for (const int row : {51, 89, 127, 165})
    for (const auto& column : columns) all.push_back({column[0], row, column[1], 37, tiles});
  return all;
}

std::vector<Tile> Strip(int first, int pitch, int y, int w, int h, int count, int key) {
  std::vector<Tile> all;
  for (int i = 0; i < count; ++i) all.push_back({first + pitch * i, y, w, h, key});
  return all;
}

std::vector<Tile> Flags(int key) {
  std::vector<Tile> all;
  for (int code = 0; code < 20; ++code) all.push_back({0, 19 * code, 26, 19, key});
  return all;
}

std::vector<Tile> Concatenated(std::vector<Tile> a, const std::vector<Tile>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

int Palette_Index_Rgb(int index) {
  int r = 0, g = 0, b = 0;
  pxQCR(index, &r, &g, &b);
  return r << 16 | g << 8 | b;
}

std::vector<Picture> Pictures() {
  const int white = 0xFFFFFF, sketch = 0xFFFBF0, sheet = 0xD4D0C8;
  return {
      {"Buttons.bmp", 552, 202, Icon_Bar(), 0,
       "main sheet: band drawn into (6, 7)-(557, 54); icons 37 high at rows 51, 89, 127, 165"},
      {"act_but.bmp", 14, 14, {}, white, "action button (x - 20, y - 9)-(x - 7, y + 4), white key"},
      {"expl_but.bmp", 18, 18, {}, 0xFF0000, "browse picture (x1 + 397, y1 + 61)-(x1 + 414, y1 + 78), key 255 0 0"},
      {"UComment.bmp", 62, 66, {}, sketch, "comment editor (14, 5)-(75, 70), the editor's background as key"},
      {"Glory3.bmp", 144, 108, Concatenated(Concatenated(Button(0, 36, 36, sketch), Button(36, 36, 36, sketch)),
                                            Button(72, 36, 36, sketch)),
       0, "comment editor buttons 36 x 36 at tile offsets 0, 36, 72"},
      {"SniZ9.bmp", 56, 15, {}, white, "label gap (x + 122, y - 12)-(x + 177, y + 2)"},
      {"SniGrImportButton.bmp", 204, 112,
       Concatenated(Concatenated(Button(0, 51, 33, white), Button(36, 51, 36, white)), Button(76, 51, 36, white)), 0,
       "load-tab buttons: 51 x 33 at offset 0, 51 x 36 at 36 and 76"},
      {"bmp_t\\Prof_ManagerS.bmp", 56, 49, {}, white, "profile panel (x + 220, y)-(x + 275, y + 48)"},
      {"bmp_t\\but_options.bmp", 200, 24, Button(0, 50, 24, white), 0, "profile manager button 50 x 24"},
      {"NAD\\Buttons.bmp", 168, 639,
       Concatenated(Concatenated(Button(577, 42, 8, sheet), Button(587, 9, 7, sheet)), Button(598, 40, 41, white)), 0,
       "annex sheet: 42 x 8 at row 577, 9 x 7 at 587 (key 212 208 200), 40 x 41 at 598 (the warning's background)"},
      {FLAGS.c_str(), 26, 380, Flags(sketch), 0,
       "annex flags: rows 19 code to 19 code + 18, columns 0 to 25, codes 0 to 19 (18 Deutschland, 19 the "
       "recommended values), key 255 251 240"},
      {"Anima1.bmp", 1134, 62, Strip(0, 63, 0, 63, 62, 18, Palette_Index_Rgb(201)), 0,
       "profile manager wait: 18 frames 63 x 62 from x = 63 i, key palette index 201"},
      {"Anima2.bmp", 1021, 86, Strip(1, 85, 1, 84, 84, 12, 0xFFFF00), 0,
       "busy animation: 12 frames 84 x 84 at column 1 + 85 k, row 1, yellow key"},
      {"beulen.bmp", 581, 321, {}, white, "buckling page (xr, y0)-(x + width - 20, y0 + 320) on 1280 x 1024"},
      {"querlast_o.bmp", 91, 91, {}, white, "(xb + 305, y - 100)-(xb + 395, y - 10)"},
      {"querlast_2u.bmp", 91, 91, {}, white, "(xb + 305, y - 60)-(xb + 395, y + 30)"},
      {"querlast_ss_o.bmp", 91, 91, {}, white, "(xb + 305, y - 80)-(xb + 395, y + 10)"},
      {"querlast_ss_2o.bmp", 91, 91, {}, white, "(x + 365, y - 60)-(x + 455, y + 30)"},
      {"querlast_ss_u.bmp", 91, 91, {}, white, "(x + 365, y - 40)-(x + 455, y + 50)"},
      {"querlast_ss_0f.bmp", 91, 91, {}, white, "(xb + 340, ya)-(xb + 430, ya + 90)"},
      {"querlast_ss_1f.bmp", 91, 91, {}, white, "(xb + 340, ya)-(xb + 430, ya + 90)"},
      {"querlast_ss_2f.bmp", 91, 91, {}, white, "(xb + 340, ya)-(xb + 430, ya + 90)"},
      {"querlast_af.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_bf.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_cf.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_af1.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_bf1.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_cf1.bmp", 131, 121, {}, white, "(x + h - 150, y - 90)-(x + h - 20, y + 30)"},
      {"querlast_c.bmp", 91, 101, {}, white, "(xr - 190, y - 105)-(xr - 100, y - 5)"},
      {"schiene_flach.bmp", 121, 91, {}, white, "(x_r + 305, y - 10)-(x_r + 425, y + 80)"},
      {"schiene_typ_a.bmp", 121, 91, {}, white, "(x_r + 305, y - 10)-(x_r + 425, y + 80)"},
      {"schiene_typ_f.bmp", 121, 91, {}, white, "(x_r + 305, y - 10)-(x_r + 425, y + 80)"},
      {"EC3_beullasten2.bmp", 891, 66, {}, white, "load table header (x, y)-(x + 890, y + 65)"},
      {"EC3_ermuedlasten.bmp", 891, 66, {}, white, "load table header (x, y)-(x + 890, y + 65)"},
      {"EC3_lasteinlasten.bmp", 891, 66, {}, white, "load table header (x, y)-(x + 890, y + 65)"},
      {"EC3_detailslasten.bmp", 716, 66, {}, white, "load table header (x, y)-(x + 715, y + 65)"},
      {"EC3_beullasten2_pic.bmp", 371, 371, {}, white, "load table picture (570, 260)-(940, 630)"},
      {"EC3_ermuedlasten_pic.bmp", 371, 371, {}, white, "load table picture (570, 260)-(940, 630)"},
      {"EC3_lasteinlasten_pic.bmp", 371, 371, {}, white, "load table picture (570, 260)-(940, 630)"},
      {"EC3_detailslasten_pic.bmp", 241, 211, {}, white, "load table picture (700, 430)-(940, 640)"},
  };
}

// Width and height from the file's BITMAPINFOHEADER.
bool Header_Size(const std::string& path, int* width, int* height) {
  const std::string bytes = Read_File(path);
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return false;
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                     static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
  };
  *width = u32(18);
  *height = u32(22) < 0 ? -u32(22) : u32(22);
  return true;
}

std::string File_Path(const char* name) {
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path[0] == '/' ? path : ENVIRONMENT + "/EXEC/" + path;
}

class Picture_Screen : public ::testing::Test {
 protected:
  Scoped_Environment_Variable size_{"WKE_SCREEN_SIZE", "1200x700"};
  Scoped_Environment_Variable path_{"WKE_BITMAP_PATH", nullptr};
  Scoped_Environment_Variable exec_{"EXEC", (ENVIRONMENT + "/EXEC").c_str()};

  void SetUp() override { Init_Grafik_Mode(); }
  void TearDown() override { Exit_Grafik_Mode(); }

  static void Clear() {
    pxFgc(Nearest_RGB_Color(SENTINEL >> 16, SENTINEL >> 8 & 0xFF, SENTINEL & 0xFF));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }

  // The rectangle of the file drawn 1:1 at the screen's top left.
  static std::vector<int> Drawn(const char* name, int x, int y, int w, int h, int key) {
    Clear();
    const int r = key < 0 ? -1 : key >> 16, g = key < 0 ? -1 : key >> 8 & 0xFF, b = key < 0 ? -1 : key & 0xFF;
    EXPECT_EQ(pxDrawPartialTransparentDIB(name, x, y, x + w - 1, y + h - 1, 0, 0, w - 1, h - 1, 201, -1, r, g, b), 0)
        << name << " not drawn";
    std::vector<int> pixels;
    for (int row = 0; row < h; ++row)
      for (int column = 0; column < w; ++column) pixels.push_back(Screen_Pixel(column, row));
    return pixels;
  }
};

TEST_F(Picture_Screen, EveryPictureHasTheSizeAndTilesItIsDrawnBy) {
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(std::string(picture.name) + ": " + picture.source);
    int width = 0, height = 0;
    ASSERT_TRUE(Header_Size(File_Path(picture.name), &width, &height)) << File_Path(picture.name);
    EXPECT_EQ(width, picture.width);
    EXPECT_EQ(height, picture.height);
    std::vector<Tile> tiles = picture.tiles;
    if (tiles.empty()) tiles.push_back({0, 0, picture.width, picture.height, picture.key});
    const std::vector<int> file = Drawn(picture.name, 0, 0, width, height, NO_KEY);
    const auto at = [&](int x, int y) { return file[static_cast<std::size_t>(y * width + x)]; };
    for (const Tile& tile : tiles) {
      SCOPED_TRACE("tile at " + std::to_string(tile.x) + ", " + std::to_string(tile.y));
      ASSERT_LE(tile.x + tile.w, width);
      ASSERT_LE(tile.y + tile.h, height);
      const std::vector<int> keyed = Drawn(picture.name, tile.x, tile.y, tile.w, tile.h, tile.key);
      int drawing = 0, wrong = 0;
      for (int row = 0; row < tile.h; ++row)
        for (int column = 0; column < tile.w; ++column) {
          const int pixel = at(tile.x + column, tile.y + row);
          const int shown = keyed[static_cast<std::size_t>(row * tile.w + column)];
          drawing += pixel != tile.key;
          wrong += pixel == tile.key ? shown != SENTINEL : shown != pixel;
        }
      EXPECT_GT(drawing, 0) << "the tile is empty";
      EXPECT_EQ(wrong, 0) << "pixels whose transparency does not follow the key";
      if (!tile.ring) continue;
      int outside = 0;
      for (int x = tile.x - 1; x <= tile.x + tile.w; ++x)
        for (int y = tile.y - 1; y <= tile.y + tile.h; ++y) {
          const bool ring = x == tile.x - 1 || x == tile.x + tile.w || y == tile.y - 1 || y == tile.y + tile.h;
          if (ring && x >= 0 && y >= 0 && x < width && y < height) outside += at(x, y) != tile.key;
        }
      EXPECT_EQ(outside, 0) << "pixels around the tile that are not the key";
      if (picture.tiles.empty()) {
        EXPECT_EQ(at(0, 0), tile.key) << "the background is not the key colour";
      }
    }
  }
}

}  // namespace
