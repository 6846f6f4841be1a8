// The shapes of the screen drawings: the points each hands to the library
// (read from the drawing trace) and the pixels on the screen, against hand
// arithmetic of the shapes' rules (truncation of x + r cos t, the 5/9
// rounding offset, integer quotients of the bolt and arrow sizes).
#include "sketches/screen_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/px_fonts.h"
#include "screen_drawing_support.h"
#include "sketches/unit_snap.h"

using namespace screen_sketch_test;

namespace {

constexpr double PI = std::numbers::pi;
constexpr int RED = 0xFF0000;
constexpr int GREEN = 0x00FF00;

}  // namespace

TEST(ScreenRounding, FiveNinthsOffsetAndUnitSnap) {
  // sign(x) trunc(|x| + 5/9), by hand: 0.45 + 0.556 = 1.006 -> 1; 0.44 +
  // 0.556 = 0.996 -> 0; 2.5 + 0.556 = 3.056 -> 3 (half-up would give 3
  // too, but 0.45 would give 0).
  struct Row {
    const char* source;
    double x;
    int pixels;
  } rounding[] = {
      {"0.45 moves up", 0.45, 1},
      {"0.44 stays", 0.44, 0},
      {"-0.45 moves away from zero", -0.45, -1},
      {"2.5", 2.5, 3},
      {"0", 0.0, 0},
      {"-7.39 (a fillet point)", -7.39, -7},
      {"no number", std::numeric_limits<double>::quiet_NaN(), 0},
      {"infinite", std::numeric_limits<double>::infinity(), 0},
      {"minus infinite", -std::numeric_limits<double>::infinity(), 0},
      {"a damaged size times the scale", 1e300, 1000000},
      {"beyond the int range below", -3e9, -1000000},
  };
  for (const Row& row : rounding) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Round_To_Pixel(row.x), row.pixels);
  }
  struct Truncated {
    const char* source;
    double x;
    int pixels;
  } truncated[] = {
      {"92.93 (a circle vertex)", 92.93, 92},
      {"toward zero below 0", -0.9, 0},
      {"no number", std::numeric_limits<double>::quiet_NaN(), 0},
      {"beyond the int range", 1e12, 1000000},
  };
  for (const Truncated& row : truncated) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Truncate_To_Pixel(row.x), row.pixels);
  }
  struct Snap {
    const char* source;
    double v, snapped;
  } snaps[] = {
      {"within 0.001 of 0", 0.0009, 0.0},
      {"within 0.001 of 1", 0.9995, 1.0},
      {"within 0.001 of -1", -1.0005, -1.0},
      {"kept", 0.5, 0.5},
  };
  for (const Snap& row : snaps) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Snap_Unit_Value(row.v), row.snapped);
  }
}

TEST(ScreenCircle, VerticesTruncatedClockwiseAndCountLimits) {
  Sketch_Screen screen;
  const int red = Code(RED);
  // r 10 about (100, 100), n 8: vertex i at 45 i degrees, (100 + 10 cos t,
  // 100 + 10 sin t) truncated: 107.07 -> 107, 92.93 -> 92 (rounding would
  // give 93).
  const std::vector<std::string> calls = Drawing_Calls([&] { Draw_Screen_Circle(100, 100, 10, 8, red, -1, 0); });
  ASSERT_EQ(Calls_Starting(calls, "pxFill").size(), 1u);
  EXPECT_EQ(Calls_Starting(calls, "pxFill")[0], "pxFill 8 110,100 107,107 100,110 92,107 90,100 92,92 100,90 107,92");
  EXPECT_TRUE(Calls_Starting(calls, "pxTkLn").empty());  // line width -1: no outline
  EXPECT_EQ(Screen_Pixel(100, 100), RED);
  EXPECT_EQ(Screen_Pixel(100, 115), WHITE);

  // Outlined, unfilled: the 8 edges, the last back to vertex 0.
  const std::vector<std::string> outlined = Drawing_Calls([&] { Draw_Screen_Circle(100, 100, 10, 8, -1, 1, red); });
  EXPECT_TRUE(Calls_Starting(outlined, "pxFill").empty());
  const std::vector<std::string> edges = Calls_Starting(outlined, "pxTkLn");
  ASSERT_EQ(edges.size(), 8u);
  EXPECT_EQ(edges[0], "pxTkLn 110 100 107 107 1");
  EXPECT_EQ(edges[7], "pxTkLn 107 92 110 100 1");

  struct Row {
    const char* source;
    int n;
    bool drawn;
  } rows[] = {{"64 vertices, the most", 64, true},
              {"65 vertices", 65, false},
              {"no vertex", 0, false},
              {"a negative count", -3, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<std::string> c = Drawing_Calls([&] { Draw_Screen_Circle(50, 50, 20, row.n, red, 1, red); });
    EXPECT_EQ(!c.empty(), row.drawn);  // nothing at all, not even a colour read or change
    if (row.drawn) {
      EXPECT_EQ(Calls_Starting(c, "pxFill 64 ").size(), 1u);
    }
    const std::vector<std::string> ring = Drawing_Calls([&] { Draw_Screen_Ring(50, 50, 20, 10, row.n, red, 1, red); });
    EXPECT_EQ(!ring.empty(), row.drawn);
  }
}

TEST(ScreenRing, OneSlitPolygonWhoseSlitIsNotOutlined) {
  Sketch_Screen screen;
  const int blue = Code(0x0000FF), red = Code(RED);
  // R 10, r 5, n 4 about (100, 100): outer (110,100) (100,110) (90,100)
  // (100,90), the outer start again, the inner start (105,100), the inner
  // points at 270, 180 and 90 degrees, the inner start again: 2n + 2 = 10.
  const std::vector<std::string> calls = Drawing_Calls([&] { Draw_Screen_Ring(100, 100, 10, 5, 4, blue, 1, red); });
  ASSERT_EQ(Calls_Starting(calls, "pxFill").size(), 1u);
  EXPECT_EQ(Calls_Starting(calls, "pxFill")[0],
            "pxFill 10 110,100 100,110 90,100 100,90 110,100 105,100 100,95 95,100 100,105 105,100");
  const std::vector<std::string> edges = Calls_Starting(calls, "pxTkLn");
  const std::vector<std::string> expected = {
      "pxTkLn 110 100 100 110 1", "pxTkLn 100 110 90 100 1", "pxTkLn 90 100 100 90 1",  "pxTkLn 100 90 110 100 1",
      "pxTkLn 105 100 100 95 1",  "pxTkLn 100 95 95 100 1",  "pxTkLn 95 100 100 105 1", "pxTkLn 100 105 105 100 1",
  };
  EXPECT_EQ(edges, expected);  // no line over the slit (110,100)-(105,100)

  // On the screen a larger ring keeps its hole white.
  Draw_Screen_Ring(200, 150, 40, 20, 32, blue, -1, -1);
  EXPECT_EQ(Screen_Pixel(200, 150), WHITE);
  EXPECT_EQ(Screen_Pixel(230, 150), 0x0000FF);

  // An inner radius of 0 or not below R: the full disc of radius R.
  for (double inner : {0.0, 10.0, 12.0}) {
    SCOPED_TRACE(inner);
    const std::vector<std::string> disc =
        Drawing_Calls([&] { Draw_Screen_Ring(100, 100, 10, inner, 4, blue, 1, red); });
    ASSERT_EQ(Calls_Starting(disc, "pxFill").size(), 1u);
    EXPECT_EQ(Calls_Starting(disc, "pxFill")[0], "pxFill 4 110,100 100,110 90,100 100,90");
    EXPECT_EQ(Calls_Starting(disc, "pxTkLn").size(), 4u);
  }
}

TEST(ScreenShapes, EveryRoutineButArrowsAndDimensionGivesBackTheColour) {
  Sketch_Screen screen;
  const int red = Code(RED), blue = Code(0x0000FF);
  const int xs[8] = {10, 20, 30, 30, 20, 10, 5, 5}, ys[8] = {10, 10, 15, 25, 30, 30, 25, 15};
  struct Row {
    const char* source;
    std::function<void()> draw;
  } rows[] = {
      {"circle", [&] { Draw_Screen_Circle(50, 50, 10, 16, red, 1, blue); }},
      {"ring", [&] { Draw_Screen_Ring(50, 50, 10, 4, 16, red, 1, blue); }},
      {"rectangle", [&] { Fill_Screen_Rectangle(1, 2, 30, 40, red); }},
      {"framed rectangle", [&] { Draw_Screen_Framed_Rectangle(1, 2, 30, 40, red, 2, blue); }},
      {"line", [&] { Draw_Screen_Line(1, 2, 30, 40, red, 3); }},
      {"hexagon", [&] { Draw_Screen_Hexagon(xs, ys, red, 1, blue); }},
      {"octagon", [&] { Draw_Screen_Octagon(xs, ys, red, blue); }},
      {"wedge", [&] { Draw_Screen_Wedge(50, 50, 10, 0.3, 1.0, red, 1, blue); }},
      {"corner wedge", [&] { Draw_Screen_Corner_Wedge(50, 50, 10, 2, red, 1, blue); }},
      {"text", [&] { Draw_Screen_Text(50, 50, "abc", 1, red, 2); }},
      {"bolt end", [&] { Draw_Screen_Bolt_End(50, 50, 10, 8, 1, red, 0, blue); }},
      {"bolt", [&] { Draw_Screen_Bolt(50, 50, 50, 80, 4, 9, 10, 10, 2, 2, 12, 1, red, 0, blue); }},
  };
  const int green = Code(GREEN);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    pxFgc(green);
    const std::vector<std::string> calls = Drawing_Calls(row.draw);
    EXPECT_FALSE(calls.empty());
    EXPECT_EQ(Current_Colour(), green);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), Set_Colour(green));
  }
  // Negative colours and widths draw nothing of their element; a negative
  // fill colour of a rectangle returns at once.
  struct Silent {
    const char* source;
    std::function<void()> draw;
  } silent[] = {
      {"rectangle without colour", [&] { Fill_Screen_Rectangle(1, 2, 30, 40, -1); }},
      {"line without colour", [&] { Draw_Screen_Line(1, 2, 30, 40, -1, 1); }},
      {"line without width", [&] { Draw_Screen_Line(1, 2, 30, 40, red, -1); }},
      {"corner code 4", [&] { Draw_Screen_Corner_Wedge(50, 50, 10, 4, red, 1, blue); }},
      {"corner code -1", [&] { Draw_Screen_Corner_Wedge(50, 50, 10, -1, red, 1, blue); }},
      {"no text", [&] { Draw_Screen_Text(50, 50, nullptr, 0, red, 0); }},
  };
  for (const Silent& row : silent) {
    SCOPED_TRACE(row.source);
    EXPECT_TRUE(Drawing_Calls(row.draw).empty());
  }
  const std::vector<std::string> unframed =
      Drawing_Calls([&] { Draw_Screen_Framed_Rectangle(1, 2, 30, 40, red, -1, blue); });
  EXPECT_EQ(Calls_Starting(unframed, "pxFill").size(), 1u);
  EXPECT_TRUE(Calls_Starting(unframed, "pxTkLn").empty());
  // A bolt without fill colour: its outlines only, no shank, washer, head
  // or nut filled.
  const std::vector<std::string> bolt =
      Drawing_Calls([&] { Draw_Screen_Bolt(50, 50, 50, 80, 4, 9, 10, 10, 2, 2, 12, 1, -1, 0, blue); });
  EXPECT_TRUE(Calls_Starting(bolt, "pxRect").empty());
  EXPECT_TRUE(Calls_Starting(bolt, "pxFill").empty());
  EXPECT_EQ(Calls_Starting(bolt, "pxTkLn").size(), 2u + 4 + 8 + 4 + 6 + 8);  // shank, washer, head, washer, end, nut
  const std::vector<std::string> octagon = Drawing_Calls([&] { Draw_Screen_Octagon(xs, ys, -1, blue); });
  EXPECT_TRUE(Calls_Starting(octagon, "pxFill").empty());
  EXPECT_EQ(Calls_Starting(octagon, "pxTkLn ").size(), 8u);
  EXPECT_EQ(Calls_Starting(octagon, "pxTkLn")[7], "pxTkLn 5 15 10 10 1");  // always one pixel wide
}

TEST(ScreenWedge, LegsRoundedFromSnappedDirections) {
  Sketch_Screen screen;
  const int grey = Code(WELD_GREY), black = Code(BLACK);
  // Corner codes 0 .. 3 at (50, 50), r 10: the legs along the screen axes,
  // a point at angle a at (x + r cos a, y - r sin a).
  struct Row {
    const char* source;
    int corner;
    const char* fill;
  } corners[] = {
      {"0: right and up", 0, "pxFill 3 50,50 60,50 50,40"},
      {"1: up and left", 1, "pxFill 3 50,50 50,40 40,50"},
      {"2: left and down", 2, "pxFill 3 50,50 40,50 50,60"},
      {"3: down and right", 3, "pxFill 3 50,50 50,60 60,50"},
  };
  for (const Row& row : corners) {
    SCOPED_TRACE(row.source);
    const std::vector<std::string> calls =
        Drawing_Calls([&] { Draw_Screen_Corner_Wedge(50, 50, 10, row.corner, grey, 1, black); });
    ASSERT_EQ(Calls_Starting(calls, "pxFill").size(), 1u);
    EXPECT_EQ(Calls_Starting(calls, "pxFill")[0], row.fill);
    EXPECT_EQ(Calls_Starting(calls, "pxTkLn").size(), 3u);
  }
  // Start 45 degrees, sweep 90, r 10: 10 cos 45 = 7.07 -> 7 both ways:
  // (57, 43) and (43, 43).  Sides P0-P1, P0-P2, P1-P2.
  const std::vector<std::string> calls =
      Drawing_Calls([&] { Draw_Screen_Wedge(50, 50, 10, PI / 4, PI / 2, grey, 2, black); });
  const std::vector<std::string> expected = {"pxQFgc -> " + std::to_string(Current_Colour()),
                                             Set_Colour(grey),
                                             "pxFill 3 50,50 57,43 43,43",
                                             Set_Colour(black),
                                             "pxTkLn 50 50 57 43 2",
                                             "pxTkLn 50 50 43 43 2",
                                             "pxTkLn 57 43 43 43 2",
                                             Set_Colour(Current_Colour())};
  EXPECT_EQ(calls, expected);
  // A wedge of length 0 (a through-welded junction) is still drawn, as its
  // corner point.
  const std::vector<std::string> point =
      Drawing_Calls([&] { Draw_Screen_Corner_Wedge(50, 50, 0, 1, grey, 1, black); });
  EXPECT_EQ(Calls_Starting(point, "pxFill"), std::vector<std::string>{"pxFill 3 50,50 50,50 50,50"});
}

TEST(ScreenArrows, HeadsShaftsAndLabelsInTheCallersColour) {
  Sketch_Screen screen;
  struct Row {
    const char* source;
    double angle;
    const char* head;
  } heads[] = {
      // pi/2: base centre 15 above the tip (100, 85), corners 5 to each side.
      {"pointing down", PI / 2, "pxTri 100 100 105 85 95 85"},
      // 0: base centre 15 to the right, the head points left.
      {"pointing left", 0.0, "pxTri 100 100 115 105 115 95"},
      // 3 pi/4: B = (100 - 10.607, 100 - 10.607), corners B + (3.536,
      // -3.536) = (92.93, 85.86) and B - (3.536, -3.536) = (85.86, 92.93),
      // truncated.
      {"from the upper left", 3 * PI / 4, "pxTri 100 100 92 85 85 92"},
  };
  for (const Row& row : heads) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Drawing_Calls([&] { Draw_Screen_Arrowhead(100, 100, row.angle); }), std::vector<std::string>{row.head});
  }

  // L 20 at pi/2: L/9 = 2, L/3 = 6; the shaft from (100, 120) to the start,
  // 2 wide, the apex at y + 22, the base at y + 16 with half width 2, the
  // label 8 beyond the apex, measured in the current font (its box comes
  // back: from its start to its width, from its top to its descent).
  struct Force {
    const char* source;
    double angle;
    std::vector<std::string> calls;
    int label_x, label_y;
  } forces[] = {
      {"downwards",
       PI / 2,
       {"pxTkLn 100 120 100 100 2", "pxTri 100 122 102 116 98 116", "pxText 100 130 \xAE" "F\xAF 1",
        "pxQTxX \xAE" "F\xAF 1 -> 5"},
       100, 130},
      {"to the left",
       0.0,
       {"pxTkLn 80 100 100 100 2", "pxTri 78 100 84 102 84 98", "pxText 70 100 \xAE" "F\xAF 1",
        "pxQTxX \xAE" "F\xAF 1 -> 5"},
       70, 100},
  };
  int top = 0, bottom = 0;
  pxQTxX("F", 1, nullptr, &top, nullptr, &bottom);
  for (const Force& row : forces) {
    SCOPED_TRACE(row.source);
    Drawn_Box label;
    EXPECT_EQ(Drawing_Calls([&] { label = Draw_Screen_Force_Arrow(100, 100, 20, "F", row.angle); }), row.calls);
    EXPECT_EQ(label.x0, row.label_x);
    EXPECT_EQ(label.x1, row.label_x + 5);
    EXPECT_EQ(label.y0, row.label_y + top);
    EXPECT_EQ(label.y1, row.label_y + bottom);
  }
  const std::vector<std::string> unlabelled = Drawing_Calls([] { Draw_Screen_Force_Arrow(100, 100, 20, nullptr, 0.0); });
  EXPECT_TRUE(Calls_Starting(unlabelled, "pxText").empty());

  // On the screen: the caller's colour, which stays in force.
  const int red = Code(RED);
  pxFgc(red);
  Draw_Screen_Force_Arrow(200, 100, 45, nullptr, PI / 2);  // L/9 = 5: apex at 150, base at 150 - 15 = 135
  EXPECT_EQ(Current_Colour(), red);
  EXPECT_EQ(Screen_Pixel(200, 120), RED);  // shaft
  EXPECT_EQ(Screen_Pixel(200, 140), RED);  // head
  EXPECT_EQ(Screen_Pixel(200, 152), WHITE);
}

TEST(ScreenDimension, EndDotsLabelsAndWhatItLeavesBehind) {
  Sketch_Screen screen;
  const int black = Code(BLACK), white = Code(WHITE);
  pxFgc(Code(RED));
  pxSFnt(SCREEN_FONT_LARGE);
  // (100 + 161)/2 - 3 x 3 = 121, y1 - 2 = 48.
  const std::vector<std::string> calls =
      Drawing_Calls([] { Draw_Screen_Dimension(100, 50, 161, 50, "abc", SCREEN_LABEL_ABOVE); });
  const std::vector<std::string> expected = {
      Set_Colour(black),       "pxSFnt 4096",          "pxTkLn 100 50 161 50 1",
      Set_Colour(white),       "pxMask 98 48 102 52 1 70 F8 F8 F8 70",
      Set_Colour(black),       "pxCrcl 100 50 2",      Set_Colour(white),
      "pxMask 159 48 163 52 1 70 F8 F8 F8 70",         Set_Colour(black),
      "pxCrcl 161 50 2",       "pxText 121 48 \xAE" "abc\xAF 3",
  };
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Current_Colour(), black);
  EXPECT_EQ(RFONT_HEIGHT, 14);  // font 4096, not the large font set before

  struct Row {
    const char* source;
    int x1, y1, x2, y2;
    const char* label;
    int placement;
    const char* text;  // the pxText call, or none
  } rows[] = {
      {"right of a vertical line: x1 + 4, (50 + 81)/2 + 3", 100, 50, 100, 81, "h", SCREEN_LABEL_RIGHT,
       "pxText 104 68 \xAEh\xAF 1"},
      {"below right: (100 + 161)/2 + 2, (50 + 81)/2 + 2", 100, 50, 161, 81, "d", SCREEN_LABEL_BELOW_RIGHT,
       "pxText 132 67 \xAE" "d\xAF 1"},
      {"halving toward zero: (-5 + 0)/2 = -2, not -3", -5, -5, 0, 0, "d", SCREEN_LABEL_BELOW_RIGHT,
       "pxText 0 0 \xAE" "d\xAF 1"},
      {"placement 3: no label", 100, 50, 161, 50, "abc", 3, nullptr},
      {"no label, placement 0", 100, 50, 161, 50, nullptr, SCREEN_LABEL_ABOVE, nullptr},
      {"no label, placement 1", 100, 50, 100, 81, nullptr, SCREEN_LABEL_RIGHT, nullptr},
      {"no label, placement 2", 100, 50, 161, 81, nullptr, SCREEN_LABEL_BELOW_RIGHT, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<std::string> c =
        Drawing_Calls([&] { Draw_Screen_Dimension(row.x1, row.y1, row.x2, row.y2, row.label, row.placement); });
    EXPECT_EQ(Calls_Starting(c, "pxCrcl").size(), 2u);
    const std::vector<std::string> texts = Calls_Starting(c, "pxText");
    if (row.text) {
      EXPECT_EQ(texts, std::vector<std::string>{row.text});
    } else {
      EXPECT_TRUE(texts.empty());
    }
  }

  // On a red ground: the white dot inside the black ring of radius 2.
  screen_test::Small_Screen::Fill(RED);
  Draw_Screen_Dimension(200, 200, 260, 200, nullptr, SCREEN_LABEL_ABOVE);
  EXPECT_EQ(Screen_Pixel(200, 199), WHITE);
  EXPECT_EQ(Screen_Pixel(199, 201), WHITE);
  EXPECT_EQ(Screen_Pixel(202, 200), BLACK);
  EXPECT_EQ(Screen_Pixel(200, 202), BLACK);
  EXPECT_EQ(Screen_Pixel(203, 203), RED);
}

TEST(ScreenText, RightAlignmentByTheAssumedCharacterWidth) {
  Sketch_Screen screen;
  struct Row {
    const char* source;
    int right_aligned, selector;
    int font, x;
  } rows[] = {
      {"selector 0: 100 - 3 x 6.5 = 80.5, truncated", 1, 0, 4096, 80},
      {"selector 1: 100 - 3 x 5", 1, 1, 4098, 85},
      {"selector 2: 100 - 3 x 8", 1, 2, 4097, 76},
      {"any other selector counts as 0", 1, 7, 4096, 80},
      {"left-aligned", 0, 1, 4098, 100},
  };
  const int red = Code(RED);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    pxSFnt(4099);
    const int kept = Current_Colour();
    const std::vector<std::string> calls =
        Drawing_Calls([&] { Draw_Screen_Text(100, 40, "x=1", row.right_aligned, red, row.selector); });
    const std::string x = std::to_string(row.x);
    const std::vector<std::string> expected = {
        "pxQFgc -> " + std::to_string(kept), Set_Colour(red), "Pop_RFont " + std::to_string(row.font),
        "pxBTxt " + x + " 40 " + x + " 40 \xAEx=1\xAF 3 0x11", "Push_RFont", Set_Colour(kept)};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(RFONT_HEIGHT, 15);  // 4099 is in force again
  }
  // A negative colour draws in the current one.
  pxFgc(Code(GREEN));
  const std::vector<std::string> calls = Drawing_Calls([] { Draw_Screen_Text(10, 40, "T", 0, -1, 0); });
  EXPECT_EQ(Calls_Starting(calls, "pxFgc"), std::vector<std::string>{Set_Colour(Code(GREEN))});
  Draw_Screen_Text(10, 40, "T", 0, -1, 0);
  EXPECT_GT(screen_test::Count(10, 25, 20, 40, GREEN), 0);
}

TEST(ScreenBolt, WashersHeadEndAndNutAtTheirPlaces) {
  Sketch_Screen screen;
  const int grey = Code(WELD_GREY), black = Code(BLACK);
  // Axis x 100, package from y 50 to y 80; e 4, f 10, g 10, h 10, o 14.
  // Head: k = 20/12 = 1, a4 = 40/5 = 8, a2 = 20/5 = 4.  End: 2e = 8 wide,
  // h/2 = 5 long from y2 + m + h, its chamfer 24/20 = 1.  Nut: c = 30/20 = 1,
  // a = 70/10 = 7, from b0 = y2 + m + h.
  struct Row {
    const char* source;
    int l, m;
    std::vector<std::string> fills;  // washers, head, end and nut, in order
  } rows[] = {
      {"no washers: the head on the top face",
       0,
       0,
       {"pxFill 8 90,50 90,42 91,38 109,38 110,42 110,50 109,50 91,50",
        "pxFill 6 96,90 96,95 97,96 103,96 104,95 104,90",
        "pxFill 8 90,89 90,82 91,81 109,81 110,82 110,89 109,90 91,90"}},
      {"washers of 3 and 2",
       3,
       2,
       {"pxFill 4 86,50 86,47 114,47 114,50", "pxFill 8 90,47 90,39 91,35 109,35 110,39 110,47 109,47 91,47",
        "pxFill 4 86,80 86,82 114,82 114,80", "pxFill 6 96,92 96,97 97,98 103,98 104,97 104,92",
        "pxFill 8 90,91 90,84 91,83 109,83 110,84 110,91 109,92 91,92"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<std::string> calls = Drawing_Calls(
        [&] { Draw_Screen_Bolt(100, 50, 100, 80, 4, 10, 10, 10, row.l, row.m, 14, 1, grey, 0, black); });
    EXPECT_EQ(Calls_Starting(calls, "pxFill"), row.fills);
    const std::vector<std::string> shank = {"pxRect 96 " + std::to_string(50 - row.l) + " 104 " +
                                            std::to_string(80 + row.m)};
    EXPECT_EQ(Calls_Starting(calls, "pxRect"), shank);
    EXPECT_EQ(calls[4], "pxTkLn 96 " + std::to_string(50 - row.l) + " 96 " + std::to_string(80 + row.m) + " 1");
  }
  // The outline selector: negative outlines in the fill colour.
  pxFgc(Code(RED));
  const std::vector<std::string> calls =
      Drawing_Calls([&] { Draw_Screen_Bolt_End(100, 90, 8, -5, 1, grey, -1, black); });
  EXPECT_EQ(Calls_Starting(calls, "pxFill"),
            std::vector<std::string>{"pxFill 6 96,90 96,85 97,84 103,84 104,85 104,90"});  // chamfer upwards for h < 0
  EXPECT_TRUE(Calls_Starting(calls, Set_Colour(black)).empty());
}

TEST(ScreenQuarterEllipse, PointsWithoutTheEndsInEitherOrder) {
  // rx = ry = 10, n 3: 22.5, 45 and 67.5 degrees clockwise from the top;
  // 10 sin 22.5 = 3.83 -> 4, 10 cos 22.5 = 9.24 -> 9, 7.07 -> 7.
  struct Row {
    const char* source;
    double rx, ry;
    int s, n, direction;
    std::vector<int> xs, ys;
  } rows[] = {
      {"top to right", 10, 10, 0, 3, 1, {4, 7, 9}, {-9, -7, -4}},
      {"reversed", 10, 10, 0, 3, -1, {9, 7, 4}, {-4, -7, -9}},
      {"right to bottom, s = n + 1", 10, 10, 4, 3, 1, {9, 7, 4}, {4, 7, 9}},
      {"left to top, s = 3 (n + 1)", 10, 10, 12, 3, 1, {-9, -7, -4}, {-4, -7, -9}},
      {"an ellipse 20 x 10: 20 sin t = 7.65, 14.14, 18.48 -> 8, 14, 19", 20, 10, 0, 3, 1, {8, 14, 19}, {-9, -7, -4}},
      {"one point at 45 degrees, direction ignored", 10, 10, 0, 1, -1, {7}, {-7}},
      {"no point", 10, 10, 0, 0, 1, {}, {}},
      {"a negative count", 10, 10, 0, -2, 1, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::vector<int> xs(4, 999), ys(4, 999);
    Fill_Quarter_Ellipse_Points(0, 0, row.rx, row.ry, xs.data(), ys.data(), row.s, row.n, row.direction);
    std::vector<int> expected_xs = row.xs, expected_ys = row.ys;
    expected_xs.resize(4, 999);  // nothing written beyond n
    expected_ys.resize(4, 999);
    EXPECT_EQ(xs, expected_xs);
    EXPECT_EQ(ys, expected_ys);
  }
}
