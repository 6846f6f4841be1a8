// Bitmap files on the screen stand-in: the three BMP layouts, the key colour,
// parts and scaling, names in the environment's spelling, and what stands in
// for a bitmap that cannot be drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/px_bitmaps.h"
#include "platform/wke_trace.h"
#include "screen_test_support.h"

namespace {

using screen_test::BLACK;
using screen_test::Bmp_File;
using screen_test::Count;
using screen_test::RED;
using screen_test::Small_Screen;
using screen_test::WHITE;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

constexpr int MAGENTA = 0xFF00FF;

// The pixels of a region as "RRGGBB" words, rows separated by '/'.
std::string Colours(int x1, int y1, int x2, int y2) {
  std::string out;
  char word[8];
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      std::snprintf(word, sizeof word, "%06X", Screen_Pixel(x, y) & 0xFFFFFF);
      out += (x > x1 ? " " : "") + std::string(word);
    }
    if (y < y2) out += " / ";
  }
  return out;
}

class Bitmaps : public ::testing::Test {
 protected:
  Temporary_Directory directory;
  Scoped_Environment_Variable path{"WKE_BITMAP_PATH", directory.path().c_str()};
  Small_Screen screen;
};

TEST_F(Bitmaps, TheThreeLayoutsReadTopRowFirst) {
  // 24 bits, stored bottom-up, 3 pixels = 9 bytes padded to 12 per row.
  Write_File(directory.file("rgb24.bmp"), Bmp_File(3, 2, 24, {0x112233, 0x445566, 0x778899,  //
                                                              0xAABBCC, 0xDDEEFF, 0x010203}));
  EXPECT_EQ(pxDrawTransparentDIB("rgb24.bmp", 10, 10, 12, 11, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(10, 10, 12, 11), "112233 445566 778899 / AABBCC DDEEFF 010203");

  // 8 bits with a palette of three colours, stored top-down, 5 pixels
  // padded to 8 bytes per row; an index beyond the palette is black.
  Write_File(directory.file("indexed.bmp"),
             Bmp_File(5, 2, 8, {0, 1, 2, 1, 0,  //
                                2, 2, 7, 0, 1},
                      {0xFF0000, 0x00FF00, 0x0000FF}, true));
  EXPECT_EQ(pxDrawTransparentDIB("indexed.bmp", 20, 10, 24, 11, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(20, 10, 24, 11), "FF0000 00FF00 0000FF 00FF00 FF0000 / 0000FF 0000FF 000000 FF0000 00FF00");

  // 32 bits: the fourth byte is not used.
  Write_File(directory.file("rgb32.bmp"), Bmp_File(2, 2, 32, {0x102030, 0x405060, 0x708090, 0xA0B0C0}));
  EXPECT_EQ(pxDrawTransparentDIB("rgb32.bmp", 30, 10, 31, 11, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(30, 10, 31, 11), "102030 405060 / 708090 A0B0C0");
}

TEST_F(Bitmaps, KeyColourStaysTransparent) {
  Write_File(directory.file("key.bmp"), Bmp_File(3, 1, 24, {0xC0C0C0, 0x000000, 0xC0C0C0}));
  EXPECT_EQ(pxDrawTransparentDIB("key.bmp", 0, 0, 2, 0, 201, -1, 192, 192, 192), 0);
  EXPECT_EQ(Colours(0, 0, 2, 0), "FFFFFF 000000 FFFFFF");
}

TEST_F(Bitmaps, PartsAndScaling) {
  // Tiles side by side as in a button strip: draw the second 2 x 2 tile.
  Write_File(directory.file("tiles.bmp"),
             Bmp_File(4, 2, 24, {0x111111, 0x222222, 0xAA0000, 0x00AA00,  //
                                 0x333333, 0x444444, 0x0000AA, 0xAAAAAA}));
  EXPECT_EQ(pxDrawPartialTransparentDIB("tiles.bmp", 2, 0, 3, 1, 10, 10, 11, 11, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(10, 10, 11, 11), "AA0000 00AA00 / 0000AA AAAAAA");
  // Into a rectangle twice as large: every pixel doubled.
  EXPECT_EQ(pxDrawPartialTransparentDIB("tiles.bmp", 2, 0, 3, 1, 20, 10, 23, 13, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(20, 10, 23, 13),
            "AA0000 AA0000 00AA00 00AA00 / AA0000 AA0000 00AA00 00AA00 / "
            "0000AA 0000AA AAAAAA AAAAAA / 0000AA 0000AA AAAAAA AAAAAA");
  // A source reaching beyond the picture leaves those pixels alone.
  EXPECT_EQ(pxDrawPartialTransparentDIB("tiles.bmp", 3, 1, 4, 2, 30, 10, 31, 11, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(30, 10, 31, 11), "AAAAAA FFFFFF / FFFFFF FFFFFF");
  // The clip rectangle holds; the destination may lie far outside.
  pxView(41, 10, 100, 100);
  EXPECT_EQ(pxDrawPartialTransparentDIB("tiles.bmp", 0, 0, 1, 0, 40, 10, 41, 10, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(40, 10, 41, 10), "FFFFFF 222222");
  EXPECT_EQ(pxDrawTransparentDIB("tiles.bmp", -2000000000, -2000000000, 2000000000, 2000000000, 201, -1, -1, -1,
                                 -1), 0);
  EXPECT_EQ(Screen_Pixel(50, 50), 0x0000AA);  // source pixel (2, 1)
}

TEST_F(Bitmaps, NamesUseBackslashesAndAnyCase) {
  std::filesystem::create_directories(directory.path() / "NAD");
  Write_File(directory.file("NAD/Buttons.bmp"), Bmp_File(1, 1, 24, {0x123456}));
  EXPECT_EQ(pxDrawTransparentDIB("nad\\BUTTONS.BMP", 5, 5, 5, 5, 201, -1, 255, 255, 255), 0);
  EXPECT_EQ(Screen_Pixel(5, 5), 0x123456);
  const std::string absolute = directory.path().string() + "\\nad\\buttons.bmp";
  EXPECT_EQ(pxDrawTransparentDIB(absolute.c_str(), 6, 5, 6, 5, 201, -1, 255, 255, 255), 0);
  EXPECT_EQ(Screen_Pixel(6, 5), 0x123456);
  // Several directories: the first that has the file.
  Temporary_Directory other;
  Write_File(other.file("only_here.bmp"), Bmp_File(1, 1, 24, {0x654321}));
  const std::string list = "/no/such/dir:" + directory.path().string() + ":" + other.path().string();
  Scoped_Environment_Variable paths("WKE_BITMAP_PATH", list.c_str());
  EXPECT_EQ(pxDrawTransparentDIB("ONLY_HERE.bmp", 7, 5, 7, 5, 201, -1, 255, 255, 255), 0);
  EXPECT_EQ(Screen_Pixel(7, 5), 0x654321);
}

TEST_F(Bitmaps, ABitmapThatCannotBeDrawnShowsAFrameWithItsName) {
  const std::string trace = directory.file("trace.txt");
  Scoped_Environment_Variable on("WKE_TRACE", trace.c_str());
  Reset_Environment_Trace();
  std::string truncated = Bmp_File(4, 4, 24, std::vector<std::uint32_t>(16, 0x808080));
  truncated.resize(truncated.size() - 5);
  Write_File(directory.file("short.bmp"), truncated);
  std::string compressed = Bmp_File(4, 4, 8, std::vector<std::uint32_t>(16, 0), {0});
  compressed[30] = 1;  // BI_RLE8
  Write_File(directory.file("rle.bmp"), compressed);
  Write_File(directory.file("text.bmp"), "not a picture at all, not a picture at all, not a picture at all");

  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxSFnt(4097);
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {{"Pics\\missing.bmp", "not found"},
               {"short.bmp", "damaged BMP file"},
               {"rle.bmp", "unsupported BMP format"},
               {"text.bmp", "not a BMP file"}};
  int y = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pxDrawPartialTransparentDIB(c.name, 0, 0, 59, 19, 10, y, 69, y + 19, 201, -1, 255, 255, 255), 1);
    for (int corner_x : {10, 69})
      for (int corner_y : {y, y + 19}) EXPECT_EQ(Screen_Pixel(corner_x, corner_y), MAGENTA);
    EXPECT_EQ(Count(10, y, 69, y + 19, MAGENTA) > 2 * 60 + 2 * 18, true);  // frame and name
    EXPECT_EQ(Count(11, y + 1, 68, y + 18, MAGENTA) > 0, true);            // the name inside
    y += 30;
  }
  EXPECT_EQ(Count(0, 0, NPIXEL_X - 1, 9, MAGENTA), 0);
  // The colour and font in force are kept.
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));
  EXPECT_EQ(RFONT_HEIGHT, 17);

  Reset_Environment_Trace();
  const std::string lines = Read_File(trace);
  EXPECT_NE(lines.find("Bitmap_Not_Drawn \xAEPics\\missing.bmp\xAF not found\n"), std::string::npos);
  EXPECT_NE(lines.find("Bitmap_Not_Drawn \xAEshort.bmp\xAF damaged BMP file\n"), std::string::npos);
  EXPECT_NE(lines.find("Bitmap_Not_Drawn \xAErle.bmp\xAF unsupported BMP format\n"), std::string::npos);
  EXPECT_NE(lines.find("Bitmap_Not_Drawn \xAEtext.bmp\xAF not a BMP file\n"), std::string::npos);
}

TEST_F(Bitmaps, APictureChangedReplacedOrRemovedSinceItWasDrawnIsReadAgain) {
  // A picture drawn is kept while its file stands unchanged; a repaint
  // after the file changed draws what the file holds then.
  const std::string file = directory.file("icons.bmp");
  Write_File(file, Bmp_File(1, 1, 24, {0x112233}));
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 5, 5, 5, 5, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 6, 5, 6, 5, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(5, 5, 6, 5), "112233 112233");
  // Rewritten in place with another size.
  Write_File(file, Bmp_File(2, 1, 24, {0x445566, 0x778899}));
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 5, 6, 6, 6, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(5, 6, 6, 6), "445566 778899");
  // Replaced by another file of the same size.
  const std::string other = directory.file("other.bmp");
  Write_File(other, Bmp_File(2, 1, 24, {0xAABBCC, 0xDDEEFF}));
  std::filesystem::rename(other, file);
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 5, 7, 6, 7, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Colours(5, 7, 6, 7), "AABBCC DDEEFF");
  // Removed: the frame of a missing picture; written again: drawn.
  std::filesystem::remove(file);
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 10, 10, 69, 29, 201, -1, -1, -1, -1), 1);
  EXPECT_EQ(Screen_Pixel(10, 10), MAGENTA);
  Write_File(file, Bmp_File(1, 1, 24, {0x010203}));
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 5, 8, 5, 8, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(Screen_Pixel(5, 8), 0x010203);
  // Damaged after it was drawn: not drawn from what was kept.
  Write_File(file, "not a picture at all, not a picture at all, not a picture at all");
  EXPECT_EQ(pxDrawTransparentDIB("icons.bmp", 10, 40, 69, 59, 201, -1, -1, -1, -1), 1);
  EXPECT_EQ(Screen_Pixel(10, 40), MAGENTA);
}

}  // namespace
