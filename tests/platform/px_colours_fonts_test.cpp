// Colour codes and raster fonts of the screen stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/px_colours.h"
#include "platform/px_fonts.h"
#include "screen_test_support.h"
#include "platform/cp850_text.h"

namespace {

using screen_test::BLACK;
using screen_test::Count;
using screen_test::Picture;
using screen_test::RED;
using screen_test::Small_Screen;

// Gives pxQCR's result and the three components as one string, so a single comparison covers both.
// A refused code reads "1: -1 -1 -1"; since the components start at 0, this also shows that pxQCR
// wrote them.
std::string Rgb_Of(int code) {
  int r = 0, g = 0, b = 0;
  const int result = pxQCR(code, &r, &g, &b);
  return std::to_string(result) + ": " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

TEST(ColourCodes, LookupsGiveTheSameCodesWithAndWithoutGraphics) {
  // A lambda, so that the same six lookups run before graphics start, while a Small_Screen lives
  // and after it has gone.
  const auto codes = [] {
    return std::vector<int>{Nearest_RGB_Color(4, 2, 252), Nearest_RGB_Color(255, 251, 240),
                            Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 80, 150),
                            GetWKEColor(-1), GetWKEColor(-21)};
  };
  const std::vector<int> before = codes();
  {
    Small_Screen screen;
    EXPECT_EQ(codes(), before);
  }
  EXPECT_EQ(codes(), before);
  // Equal lists alone would also pass if every lookup had failed with -1.
  for (int code : before) EXPECT_GE(code, 0);
}

// The distances quoted in the cases are sums of squared component differences: for 0 80 150 the
// cube colour 0 102 153 gives 0 + 22² + 3² = 493, and its index is 16 + 6 * 2 + 3 = 31. On a tie
// the lower index wins, which puts the standard colours before equal cube and grey entries.
TEST(ColourCodes, PaletteIndexIsTheNearestEntry) {
  // Palette: 16 standard colours, then 16 + 36 r + 6 g + b for the cube
  // levels 0, 51, ..., 255, then 232 + i for the greys 8 + 10 i.
  struct Case {
    int r, g, b, index;
    const char* why;
  } cases[] = {
      {0, 0, 0, 0, "black"},
      {255, 255, 255, 15, "white, before cube entry 231"},
      {190, 190, 190, 7, "silver 192 and grey 188 tie at 12: the lower index"},
      {130, 130, 130, 8, "grey 128 before grey entry 244 (also 128)"},
      {255, 0, 0, 9, "red"},
      {4, 2, 252, 12, "blue (29) before cube 0 0 255 (29)"},
      {0, 80, 150, 31, "cube 0 102 153 (distance 493) beats teal 0 128 128 (2788)"},
      {128, 64, 0, 130, "cube 153 51 0 (794) beats maroon and olive (4096)"},
      {300, -20, 128, Nearest_Color_Index(255, 0, 128), "components clamped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Nearest_Color_Index(c.r, c.g, c.b), c.index);
  }
  EXPECT_EQ(WHITE_CI, Nearest_Color_Index(255, 255, 255));
}

TEST(ColourCodes, QcrGivesTheRgbOfEveryKindOfCode) {
  // An RGB code keeps its exact components, whereas the palette lookup of the same colour gives
  // entry 12, which is 0 0 255.
  EXPECT_EQ(Rgb_Of(Nearest_RGB_Color(4, 2, 252)), "0: 4 2 252");
  EXPECT_EQ(Rgb_Of(Nearest_RGB_Color(300, -5, 128)), "0: 255 0 128");
  EXPECT_EQ(Rgb_Of(GetWKEColor(-1)), "0: 212 208 200");
  EXPECT_EQ(Rgb_Of(GetWKEColor(-21)), "0: 255 251 240");
  EXPECT_EQ(Rgb_Of(7), "0: 192 192 192");
  EXPECT_EQ(Rgb_Of(16 + 36 * 1 + 6 * 2 + 3), "0: 51 102 153");
  EXPECT_EQ(Rgb_Of(232 + 5), "0: 58 58 58");
  EXPECT_EQ(Rgb_Of(-1), "1: -1 -1 -1");
  // 256 is one past the last palette entry, 255.
  EXPECT_EQ(Rgb_Of(256), "1: -1 -1 -1");
  EXPECT_EQ(Rgb_Of(0x2000000), "1: -1 -1 -1");
  EXPECT_EQ(GetWKEColor(-2), -1);
  EXPECT_EQ(pxQCR(Nearest_Color_Index(0, 0, 255), nullptr, nullptr, nullptr), 0);
}

// Metrics as px_fonts.h documents them.
struct Font_Metrics {
  // Both advances below include the one pixel of spacing after a glyph, so ten digits of advance 7
  // measure 69 pixels.
  int code;
  int height, ascent;
  double mean_advance;  // over the 62 letters and digits
  int digit, x_advance;
};
// The width test picks entries 1 to 3 by position, so their order matters; the sign test takes its
// codes, heights and ascents from here too.
const Font_Metrics documented[] = {
    {0, 14, 11, 7.00, 7, 7},    {4096, 14, 11, 6.81, 7, 7}, {4097, 17, 13, 7.79, 8, 8},
    {4098, 10, 8, 4.90, 5, 5},  {4099, 15, 12, 6.76, 7, 7}, {4102, 14, 11, 7.82, 8, 8},
};
const char* const letters_and_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

TEST(RasterFonts, WidthsMatchTheDocumentedMetrics) {
  Init_RFont();
  for (const Font_Metrics& f : documented) {
    SCOPED_TRACE(f.code);
    // Despite the names, Pop_RFont keeps the font in force and selects another, and Push_RFont
    // brings the kept one back. Each pass needs both.
    Pop_RFont(f.code);
    EXPECT_EQ(RFONT_HEIGHT, f.height);
    EXPECT_EQ(RFONT_SPACE, 1);
    // A text's width: its advances less the spacing after the last glyph.
    EXPECT_EQ(pxQTxX("0123456789", 10, nullptr, nullptr, nullptr, nullptr), 10 * f.digit - 1);
    EXPECT_EQ(pxQTxX("X", 1, nullptr, nullptr, nullptr, nullptr), f.x_advance - 1);
    // Adding 1 restores the spacing left off after the last glyph. For font 4096 the text measures
    // 421 pixels, and 422 / 62 = 6.81. One pixel more or less would shift the mean by 0.016, well
    // over the tolerance.
    const double mean = (pxQTxX(letters_and_digits, -1, nullptr, nullptr, nullptr, nullptr) + 1) / 62.0;
    EXPECT_NEAR(mean, f.mean_advance, 0.005);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, std::lround(mean));
    // The start values differ from the expected ones, so an output left unwritten fails. The box
    // is relative to the baseline: with height 14 and ascent 11 it runs from -11 to 3.
    int left = -1, top = 0, right = -1, bottom = 0;
    const int width = pxQTxX("Ab", 2, &left, &top, &right, &bottom);
    EXPECT_EQ(width, right - left);
    EXPECT_GT(width, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, -f.ascent);
    EXPECT_EQ(bottom, f.height - f.ascent);
    Push_RFont();
  }
  // The right-aligned screen texts assume 6.5, 8 and 5 pixels a character.
  EXPECT_NEAR(documented[1].mean_advance, 6.5, 0.35);
  EXPECT_NEAR(documented[2].mean_advance, 8.0, 0.35);
  EXPECT_NEAR(documented[3].mean_advance, 5.0, 0.35);
}

TEST(RasterFonts, FieldFontIsMonospaced) {
  Init_RFont();
  Pop_RFont(0);
  EXPECT_EQ(pxQTxX("iiii", 4, nullptr, nullptr, nullptr, nullptr),
            pxQTxX("MMMM", 4, nullptr, nullptr, nullptr, nullptr));
  // A 12-character choice field: 12 x (RFONT_WIDTH + RFONT_SPACE) = 84 pixels.
  EXPECT_EQ(12 * (RFONT_WIDTH + RFONT_SPACE), 84);
  Push_RFont();
}

TEST(RasterFonts, LengthsCountBytesUpToTheTerminatingZero) {
  Init_RFont();
  const auto width = [](const char* text, int length) {
    return pxQTxX(text, length, nullptr, nullptr, nullptr, nullptr);
  };
  EXPECT_EQ(width("Nachweis", 0), 0);
  EXPECT_EQ(width("Nachweis", -1), width("Nachweis", 8));
  EXPECT_EQ(width("ab", 10), width("ab", 2));
  EXPECT_EQ(width(nullptr, 5), 0);
  EXPECT_LT(width("Nachweis", 4), width("Nachweis", 5));
}

TEST(RasterFonts, PopSelectsAndKeepsPushGivesBack) {
  Init_RFont();
  const int normal = RFONT_HEIGHT;
  Pop_RFont(4098);
  EXPECT_EQ(RFONT_HEIGHT, 10);
  Pop_RFont(4097);
  EXPECT_EQ(RFONT_HEIGHT, 17);
  // Font 4097 is dropped here, not kept, so the next Push_RFont goes back to 4098 with height 10.
  pxSFnt(0);  // replaces without keeping
  EXPECT_EQ(RFONT_WIDTH, 6);
  Push_RFont();
  EXPECT_EQ(RFONT_HEIGHT, 10);
  Push_RFont();
  EXPECT_EQ(RFONT_HEIGHT, normal);
  Push_RFont();  // nothing kept: no change
  EXPECT_EQ(RFONT_HEIGHT, normal);
  // Style bits do not change the font; unknown codes give the normal font.
  Pop_RFont(0x11000);
  EXPECT_EQ(RFONT_HEIGHT, 14);
  // 0x41002 is 0x40000 plus 4098, just as 0x11000 above is 0x10000 plus 4096.
  Pop_RFont(0x41002);
  EXPECT_EQ(RFONT_HEIGHT, 10);
  Pop_RFont(1234);
  EXPECT_EQ(RFONT_HEIGHT, 14);
  EXPECT_EQ(RFONT_WIDTH, 6);
  Init_RFont();
  EXPECT_EQ(RFONT_HEIGHT, 14);
}

TEST(RasterFonts, TextStandsOnItsBaselineInTheCurrentColour) {
  Small_Screen screen;
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxSFnt(0);
  pxText(10, 30, "I", 1);
  // Letters end on the row above y; descenders reach below.
  EXPECT_GT(Count(10, 29, 16, 29, RED), 0);
  EXPECT_EQ(Count(0, 30, 60, 40, RED), 0);
  // With ascent 11 the glyph may use rows 19 to 29, so rows 0 to 18 must stay empty.
  EXPECT_EQ(Count(0, 0, 60, 30 - 11 - 1, RED), 0);
  pxText(30, 30, "g", 1);
  EXPECT_GT(Count(30, 30, 36, 33, RED), 0);
  // pxBTxt with the flags 0x11 draws as pxText at its first corner.
  pxText(10, 60, "Größe ≤ 5"_cp, -1);
  pxBTxt(10, 80, 200, 120, "Größe ≤ 5"_cp, -1, 0x11);
  // Both regions run from 15 rows above their baseline to 4 below, so equal drawing gives equal
  // pictures.
  EXPECT_EQ(Picture(0, 45, 100, 64, RED), Picture(0, 65, 100, 84, RED));
  // Two empty pictures would also be equal; this makes sure that text was drawn.
  EXPECT_GT(Count(0, 45, 100, 64, RED), 20);
}

TEST(RasterFonts, EveryFontShowsTheGermanLettersAndTheProgramsSigns) {
  Small_Screen screen;
  const std::string signs = "γστΔλ≤≥²äöüß½αβ⌀≈→³ÄÖÜ"_cp;
  for (const Font_Metrics& f : documented) {
    SCOPED_TRACE(f.code);
    pxSFnt(f.code);
    std::set<std::string> glyphs;
    for (char c : signs) {
      Small_Screen::Fill(0xFFFFFF);
      // The length must be 1, because c is a single char with no terminating zero after it.
      pxText(20, 40, &c, 1);
      const std::string glyph = Picture(10, 40 - f.ascent, 40, 40 + f.height - f.ascent);
      EXPECT_NE(glyph.find('#'), std::string::npos) << "byte " << (c & 0xFF);
      glyphs.insert(glyph);
    }
    // The set drops repeated pictures, so equal sizes mean that no two signs look alike in this
    // font, not even ß and β.
    EXPECT_EQ(glyphs.size(), signs.size());
    // σ at 0xCC is a small letter, not the box-drawing sign code page 850
    // has there, which fills the whole line height like ╣ (0xB9).
    const auto ink_rows = [&](const char* c) {
      Small_Screen::Fill(0xFFFFFF);
      pxText(20, 40, c, 1);
      int rows = 0;
      for (int y = 40 - f.ascent; y < 40 + f.height - f.ascent; ++y) rows += Count(10, y, 40, y, BLACK) > 0;
      return rows;
    };
    // In a font 14 rows high ╣ inks 14 rows, so σ must ink fewer than 14 / 2 + 2 = 9.
    EXPECT_LT(ink_rows("σ"_cp), ink_rows("╣"_cp) / 2 + 2);
  }
}

}  // namespace
