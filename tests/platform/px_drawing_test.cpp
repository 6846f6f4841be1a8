// Pixel drawing of the screen stand-in: every primitive checked pixel by
// pixel against pictures worked out by hand from the rules in
// px_drawing.h and pixel_raster.h, clipping, and the calls that save and give
// back screen state.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/px_drawing.h"
#include "platform/px_mouse.h"
#include "platform/px_screen.h"
#include "platform/wke_trace.h"
#include "screen_test_support.h"
#include "platform/cp850_text.h"

namespace {

using screen_test::BLACK;
using screen_test::Count;
using screen_test::Picture;
using screen_test::RED;
using screen_test::Small_Screen;
using screen_test::WHITE;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;

TEST(PixelDrawing, RectangleIncludesBothCornersInEitherOrder) {
  Small_Screen screen;
  pxRect(2, 1, 4, 3);
  const char* expected =
      ".......\n"
      "..###..\n"
      "..###..\n"
      "..###..\n"
      ".......\n";
  EXPECT_EQ(Picture(0, 0, 6, 4), expected);
  Small_Screen::Fill(WHITE);
  pxRect(4, 3, 2, 1);
  EXPECT_EQ(Picture(0, 0, 6, 4), expected);
}

TEST(PixelDrawing, LineIncludesBothEndPointsAndRoundsTheMinorAxis) {
  Small_Screen screen;
  // dx = 5, dy = 2: y = 1 + round(2k/5) for k = 0..5 gives 1 1 2 2 3 3.
  pxLine(1, 1, 6, 3);
  EXPECT_EQ(Picture(0, 0, 7, 4),
            "........\n"
            ".##.....\n"
            "...##...\n"
            ".....##.\n"
            "........\n");
  Small_Screen::Fill(WHITE);
  // Steep line: one pixel per row; a single point is one pixel.
  pxLine(2, 0, 3, 3);
  pxLine(6, 2, 6, 2);
  EXPECT_EQ(Picture(0, 0, 7, 3),
            "..#.....\n"
            "..#.....\n"
            "...#..#.\n"
            "...#....\n");
}

TEST(PixelDrawing, LineStylesRepeatTheirPatternFromTheFirstPixel) {
  struct Case {
    const char* name;
    int style;
    unsigned user_pattern;
    const char* row;  // 40 pixels from x = 0
  } cases[] = {
      {"solid", 0, 0, "########################################"},
      {"dotted", 1, 0, "##..##..##..##..##..##..##..##..##..##.."},
      {"dash-dotted", 2, 0, "###########..#..###########..#..########"},
      {"broken", 3, 0, "########........########........########"},
      {"user", -1, 0xAAAAAAAAu, "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#."},
      {"unknown style draws solid", 9, 0, "########################################"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Small_Screen screen;
    if (c.style < 0) pxSULn(c.user_pattern);
    else pxSLn(c.style);
    pxLine(0, 5, 39, 5);
    EXPECT_EQ(Picture(0, 5, 39, 5), std::string(c.row) + "\n");
    // The pattern runs from the line's first point, here its right end.
    Small_Screen::Fill(WHITE);
    pxTkLn(39, 5, 0, 5, 1);
    std::string reversed(c.row);
    reversed = std::string(reversed.rbegin(), reversed.rend());
    EXPECT_EQ(Picture(0, 5, 39, 5), reversed + "\n");
  }
  // pxSLn(0) ends a user pattern.
  Small_Screen screen;
  pxSULn(0xAAAAAAAAu);
  pxSLn(0);
  pxLine(0, 0, 9, 0);
  EXPECT_EQ(Picture(0, 0, 9, 0), "##########\n");
}

TEST(PixelDrawing, ThickLineRunsAcrossItsMajorAxis) {
  Small_Screen screen;
  pxTkLn(2, 3, 8, 3, 3);   // rows 2 to 4
  pxTkLn(12, 1, 12, 5, 2); // columns 12 and 13
  pxTkLn(16, 3, 18, 3, 0); // width 0: one pixel
  EXPECT_EQ(Picture(0, 0, 19, 6),
            "....................\n"
            "............##......\n"
            "..#######...##......\n"
            "..#######...##..###.\n"
            "..#######...##......\n"
            "............##......\n"
            "....................\n");
}

TEST(PixelDrawing, PolygonFillSetsThePixelsWhoseCentresLieInside) {
  Small_Screen screen;
  // Corners (1, 1) and (5, 4): columns 1..4, rows 1..3.
  const int rx[] = {1, 1, 5, 5}, ry[] = {1, 4, 4, 1};
  pxFill(4, rx, ry);
  // Right triangle: centre (x + ½, y + ½) inside when x + y + 1 < 8; centres
  // on the hypotenuse (a right edge) stay outside.
  pxTri(10, 0, 18, 0, 10, 8);
  EXPECT_EQ(Picture(0, 0, 18, 7),
            "..........#######..\n"
            ".####.....######...\n"
            ".####.....#####....\n"
            ".####.....####.....\n"
            "..........###......\n"
            "..........##.......\n"
            "..........#........\n"
            "...................\n");
  EXPECT_EQ(Count(10, 0, 18, 8, BLACK), 28);
  // Fewer than three points fill nothing.
  pxFill(2, rx, ry);
  pxFill(0, nullptr, nullptr);
  EXPECT_EQ(Count(0, 0, 9, 9, BLACK), 12);
}

TEST(PixelDrawing, TrianglesSharingADiagonalCoverEveryPixelOnce) {
  Small_Screen screen;
  // Below the diagonal of a 4 x 4 square the diagonal is a right edge (its
  // pixels left out), above it a left edge (its pixels taken).
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxTri(0, 0, 4, 4, 0, 4);
  EXPECT_EQ(Picture(0, 0, 3, 3, RED),
            "....\n"
            "#...\n"
            "##..\n"
            "###.\n");
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxTri(0, 0, 4, 0, 4, 4);
  EXPECT_EQ(Picture(0, 0, 3, 3),
            "####\n"
            "?###\n"
            "??##\n"
            "???#\n");
  EXPECT_EQ(Count(0, 0, 3, 3, RED) + Count(0, 0, 3, 3, BLACK), 16);
}

TEST(PixelDrawing, EvenOddFillLeavesTheHoleOfASlitRing) {
  Small_Screen screen;
  // A ring as the screen drawings build it (outer polygon, back to its start
  // point, over the slit to the inner polygon run the other way, back to the
  // slit): outer diamond |dx| + |dy| < 10, inner |dx| + |dy| < 5 around
  // (20, 20).
  const int x[] = {30, 20, 10, 20, 30, 25, 20, 15, 20, 25};
  const int y[] = {20, 30, 20, 10, 20, 20, 15, 20, 25, 20};
  pxFill(10, x, y);
  struct Point {
    int x, y, filled;
  } points[] = {
      {20, 20, 0}, {21, 21, 0}, {18, 19, 0}, {21, 18, 0},   // hole: |dx| + |dy| of the centre < 5
      {27, 20, 1}, {26, 19, 1}, {28, 19, 1}, {20, 27, 1},   // ring, also beside the slit
      {13, 19, 1}, {19, 12, 1}, {16, 23, 1},
      {29, 25, 0}, {9, 20, 0}, {20, 9, 0},                 // outside
  };
  for (const Point& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(Screen_Pixel(p.x, p.y), p.filled ? BLACK : WHITE);
  }
  // Even-odd, not non-zero: an inner square run the same way as the outer
  // one is a hole too.
  Small_Screen::Fill(WHITE);
  const int sx[] = {40, 50, 50, 40, 40, 43, 47, 47, 43, 43};
  const int sy[] = {0, 0, 10, 10, 0, 3, 3, 7, 7, 3};
  pxFill(10, sx, sy);
  EXPECT_EQ(Screen_Pixel(45, 5), WHITE);
  EXPECT_EQ(Screen_Pixel(41, 5), BLACK);
  EXPECT_EQ(Count(40, 0, 49, 9, BLACK), 100 - 16);
}

TEST(PixelDrawing, CircleOutlineWithoutGaps) {
  Small_Screen screen;
  pxCrcl(10, 10, 2);
  pxCrcl(20, 10, 0);
  pxCrcl(30, 10, -1);
  EXPECT_EQ(Picture(8, 8, 12, 12),
            ".###.\n"
            "#...#\n"
            "#...#\n"
            "#...#\n"
            ".###.\n");
  EXPECT_EQ(Count(15, 5, 35, 15, BLACK), 1);
  EXPECT_EQ(Screen_Pixel(20, 10), BLACK);
}

TEST(PixelDrawing, MasksOfBothRowWidths) {
  Small_Screen screen;
  Small_Screen::Fill(RED);  // clear bits leave the screen as it is
  const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  pxMask(8, 8, 12, 12, dot, 1);
  EXPECT_EQ(Picture(8, 8, 12, 12),
            "?###?\n"
            "#####\n"
            "#####\n"
            "#####\n"
            "?###?\n");
  EXPECT_EQ(Screen_Pixel(8, 8), RED);

  // Mode 2: 16-bit rows.  Read as bytes, these rows would be different.
  const unsigned short box[] = {0xFFF8, 0xC018, 0xC058, 0xC0D8};
  pxMask(20, 0, 32, 3, box, 2);
  EXPECT_EQ(Picture(20, 0, 32, 3),
            "#############\n"
            "##?????????##\n"
            "##???????#?##\n"
            "##??????##?##\n");

  // Mode 1 with 13 pixels a row: two bytes per row.
  const unsigned char wide[] = {0xFF, 0xF8, 0x80, 0x08};
  pxMask(40, 0, 52, 1, wide, 1);
  EXPECT_EQ(Picture(40, 0, 52, 1),
            "#############\n"
            "#???????????#\n");

  // Any other mode draws nothing.
  pxMask(60, 0, 64, 4, dot, 3);
  EXPECT_EQ(Count(60, 0, 64, 4, BLACK), 0);
}

TEST(PixelDrawing, ColourIsKeptUntilChangedAndCanBeGivenBack) {
  Small_Screen screen;
  const int red = Nearest_RGB_Color(255, 0, 0);
  pxFgc(red);
  int found = -1;
  pxQFgc(&found);
  EXPECT_EQ(found, red);
  pxFgc(-1);          // no colour: nothing changes
  pxFgc(0x2000000);   // no code
  pxQFgc(&found);
  EXPECT_EQ(found, red);
  pxFgc(Nearest_Color_Index(0, 0, 255));  // palette codes are accepted too
  pxRect(0, 0, 0, 0);
  EXPECT_EQ(Screen_Pixel(0, 0), 0x0000FF);
}

TEST(PixelDrawing, ClipRectangleLimitsEveryPrimitive) {
  Small_Screen screen;
  pxView(19, 19, 10, 10);  // corners in either order
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2),
            "10 10 19 19");
  const int tx[] = {0, 40, 0}, ty[] = {0, 0, 40};
  const unsigned char full[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  pxRect(0, 0, 100, 100);
  pxLine(0, 25, 30, 5);
  pxTkLn(0, 5, 30, 25, 5);
  pxFill(3, tx, ty);
  pxCrcl(15, 15, 8);
  pxMask(6, 6, 13, 13, full, 1);
  pxText(5, 20, "Clip", -1);
  EXPECT_EQ(Count(10, 10, 19, 19, BLACK), 100);
  EXPECT_EQ(Count(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, BLACK), 100);
}

TEST(PixelDrawing, CoordinatesFarOutsideNeverWriteOutsideTheScreen) {
  // With the sanitizers on, any write outside the raster fails the run.
  Small_Screen screen;
  const int far = 2000000000;
  pxRect(-far, -far, far, far);
  EXPECT_EQ(Count(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, BLACK), NPIXEL_X * NPIXEL_Y);

  Small_Screen::Fill(WHITE);
  pxLine(-far, -far, far, far);  // the diagonal through (0, 0)
  pxTkLn(INT_MIN, 150, INT_MAX, 150, 7);
  pxLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Screen_Pixel(0, 0), BLACK);
  EXPECT_EQ(Screen_Pixel(250, 250), BLACK);
  EXPECT_EQ(Screen_Pixel(10, 11), WHITE);
  EXPECT_EQ(Count(0, 147, NPIXEL_X - 1, 153, BLACK), 7 * NPIXEL_X);

  // A triangle whose hypotenuse is x + y = 100 near the screen's corner.
  Small_Screen::Fill(WHITE);
  const int tx[] = {-1000000000, 1000000100, -1000000000};
  const int ty[] = {-1000000000, -1000000000, 1000000100};
  pxFill(3, tx, ty);
  EXPECT_EQ(Screen_Pixel(0, 0), BLACK);
  EXPECT_EQ(Screen_Pixel(49, 49), BLACK);   // centre sum 99
  EXPECT_EQ(Screen_Pixel(50, 49), WHITE);   // centre on the hypotenuse, a right edge
  EXPECT_EQ(Screen_Pixel(60, 60), WHITE);

  // A circle through (100, 150) whose centre is far to the left.
  Small_Screen::Fill(WHITE);
  pxCrcl(-1000000000, 150, 1000000100);
  pxCrcl(far, far, far / 2);
  EXPECT_EQ(Screen_Pixel(100, 150), BLACK);
  EXPECT_EQ(Screen_Pixel(101, 150), WHITE);

  const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  pxMask(-far, -far, -far + 4, -far + 4, dot, 1);
  pxMask(NPIXEL_X - 2, NPIXEL_Y - 2, NPIXEL_X + 2, NPIXEL_Y + 2, dot, 1);
  EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, NPIXEL_Y - 1), BLACK);
  pxText(-far, -far, "far away", -1);
  pxText(NPIXEL_X - 3, NPIXEL_Y + 3, "Ägypten"_cp, -1);
  Save_Screen_Rectangle(-far, -far, far, far);
  Restore_Screen_Rectangle(-far, -far, far, far);
  pxView(-far, -far, far, far);
  pxRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Count(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, BLACK), NPIXEL_X * NPIXEL_Y);
}

TEST(PixelDrawing, SavedScreenRectanglesComeBackLastFirst) {
  Small_Screen screen;
  pxRect(0, 0, 9, 9);
  Save_Screen_Rectangle(0, 0, 9, 9);
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxRect(2, 2, 7, 7);
  Save_Screen_Rectangle(5, 5, 14, 14);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  pxRect(0, 0, 20, 20);
  Restore_Screen_Rectangle(5, 5, 14, 14);  // the red corner and white beyond
  EXPECT_EQ(Screen_Pixel(6, 6), RED);
  EXPECT_EQ(Screen_Pixel(12, 12), WHITE);
  EXPECT_EQ(Screen_Pixel(1, 1), 0x0000FF);
  Restore_Screen_Rectangle(0, 0, 9, 9);
  EXPECT_EQ(Count(0, 0, 9, 9, BLACK), 100);
  EXPECT_EQ(Screen_Pixel(12, 12), WHITE);
  Restore_Screen_Rectangle(0, 0, 9, 9);  // nothing saved: nothing happens
  EXPECT_EQ(Count(0, 0, 9, 9, BLACK), 100);
}

TEST(PixelDrawing, BufferStateIsReturnedForTheCallerToGiveBack) {
  Small_Screen screen;
  const int previous = pxBuff(-1);
  EXPECT_EQ(previous, 0);
  EXPECT_EQ(pxBuff(previous), -1);
  EXPECT_EQ(pxBuff(-1), 0);
  pxFlsh();
}

TEST(ScreenSize, ComesFromTheEnvironmentWhenGraphicsStart) {
  {
    Small_Screen screen("640x480");
    EXPECT_EQ(NPIXEL_X, 640);
    EXPECT_EQ(NPIXEL_Y, 480);
    EXPECT_EQ(Screen_Pixel(639, 479), WHITE);
    EXPECT_EQ(Screen_Pixel(640, 479), -1);
  }
  for (const char* bad : {"640", "640x", "100x100", "640x480x2", "9000x600", "axb"}) {
    SCOPED_TRACE(bad);
    Small_Screen screen(bad);
    EXPECT_EQ(NPIXEL_X, 1280);
    EXPECT_EQ(NPIXEL_Y, 1024);
  }
  Scoped_Environment_Variable none("WKE_SCREEN_SIZE", nullptr);
  Init_Grafik_Mode();
  EXPECT_EQ(NPIXEL_X, 1280);
  EXPECT_EQ(Screen_Pixel(0, 0), 0);  // a new screen is black
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x2, 1279);
  EXPECT_EQ(y2, 1023);
  Exit_Grafik_Mode();
}

TEST(MouseState, PositionStaysInsideTheRestriction) {
  Init_Mouse_Move_Restriction(0, 0, 399, 299);
  Init_Mouse_Position(200, 150);
  EXPECT_EQ(M_XPOS, 200);
  EXPECT_EQ(M_YPOS, 150);
  msStCu(1000, -5);
  EXPECT_EQ(M_XPOS, 399);
  EXPECT_EQ(M_YPOS, 0);
  Init_Mouse_Move_Restriction(100, 100, 50, 50);  // corners in either order
  EXPECT_EQ(M_XPOS, 100);
  EXPECT_EQ(M_YPOS, 50);
  int x1, y1, x2, y2;
  Mouse_Move_Restriction(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1 + y1 + x2 + y2, 50 + 50 + 100 + 100);
  setMouseCursor(6);
  EXPECT_EQ(Mouse_Cursor_Shape(), 6);
  setMouseCursor(0);
  EXPECT_EQ(Mouse_Cursor_Shape(), 0);
}

TEST(DrawingTrace, OnlyWithTheDrawingSwitch) {
  Temporary_Directory directory;
  const std::string trace = directory.file("trace.txt");
  Scoped_Environment_Variable on("WKE_TRACE", trace.c_str());
  {
    Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "1");
    Reset_Environment_Trace();
    Small_Screen screen;
    const int x[] = {0, 10, 5}, y[] = {0, 0, 5};
    const unsigned char dot[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    const unsigned short row[] = {0xFFF8};
    pxFill(3, x, y);
    pxMask(8, 8, 12, 12, dot, 1);
    pxMask(0, 0, 12, 0, row, 2);
    pxTkLn(1, 2, 3, 4, 5);
    pxSULn(0xAAAAAAAAu);
    pxText(3, 4, "Größe"_cp, 3);
    Reset_Environment_Trace();
    const std::string lines = Read_File(trace);
    for (const char* line : {"Init_Grafik_Mode\n", "pxFill 3 0,0 10,0 5,5\n", "pxMask 8 8 12 12 1 70 F8 F8 F8 70\n",
                             "pxMask 0 0 12 0 2 FFF8\n", "pxTkLn 1 2 3 4 5\n", "pxSULn 0xAAAAAAAA\n",
                             "pxText 3 4 \xAEGr\x94\xAF 3\n"}) {
      SCOPED_TRACE(line);
      EXPECT_NE(lines.find(line), std::string::npos);
    }
  }
  std::filesystem::remove(trace);
  Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "0");
  Reset_Environment_Trace();
  {
    Small_Screen screen;
    pxLine(0, 0, 5, 5);
  }
  Reset_Environment_Trace();
  const std::string lines = Read_File(trace);
  EXPECT_NE(lines.find("Init_Grafik_Mode\n"), std::string::npos);
  EXPECT_EQ(lines.find("pxLine"), std::string::npos);
  EXPECT_EQ(lines.find("pxFgc"), std::string::npos);
}

}  // namespace
