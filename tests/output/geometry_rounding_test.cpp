// Geometry and rounding helpers against closed forms and hand calculations.
#include "output/geometry_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "list_capture.h"

namespace {

using output_test::List_Capture;

// Closed forms evaluated in double precision.
constexpr double CLOSED_FORM = 1e-12;
constexpr double PI = std::numbers::pi;

// The expected values are those of floor(x * 10^n + 0.5) / 10^n. -2.346 to 2 decimals gives
// floor(-234.6 + 0.5) = -235 and so -2.35, while the exact half -0.5 goes up to 0 and not away
// from zero.
TEST(RoundToDecimals, HalfUpByFloor) {
  struct Case {
    // Handed to SCOPED_TRACE, so that a failing check names its row of the table.
    const char* source;
    double x;
    int n;
    double expected;
  };
  const Case cases[] = {
      {"2.346 to 2 decimals", 2.346, 2, 2.35},
      {"-2.346 to 2 decimals", -2.346, 2, -2.35},
      {"0.5 rounds up", 0.5, 0, 1.0},
      {"-0.5 rounds up to 0 (floor of x + 0.5)", -0.5, 0, 0.0},
      {"1234.56 to 1 decimal", 1234.56, 1, 1234.6},
      {"13 decimals still from the table", 0.12345678901234567, 13, 0.1234567890123},
      {"15 decimals printed and read back", 1.2345678901234567, 15, 1.234567890123457},
      {"a negative count counts as 0", 2.7, -1, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Round_To_Decimals(c.x, c.n), c.expected, CLOSED_FORM);
  }
}

// The limit is 4/9 = 0.444 of a step, because 5/9 = 0.556 is added before the cut to a whole
// number: 0.45 + 0.556 = 1.006 gives 1, 0.44 + 0.556 = 0.996 gives 0. The sign is mirrored, so
// -0.45 gives -1, unlike the floor rule of Round_To_Decimals.
TEST(RoundToStep, RemainderOfFourNinthsRoundsUp) {
  struct Case {
    const char* source;
    double x, step, expected;
  };
  const Case cases[] = {
      {"0.45 of a step rounds up", 0.45, 1.0, 1.0},
      {"0.44 of a step rounds down", 0.44, 1.0, 0.0},
      {"negative values mirror", -0.45, 1.0, -1.0},
      {"half steps: 7.3 -> 7.5 (14.6 + 0.556)", 7.3, 0.5, 7.5},
      {"half steps: 7.2 -> 7.0 (14.4 + 0.556)", 7.2, 0.5, 7.0},
      {"a step of 0 counts as 1", 3.4, 0.0, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Round_To_Step(c.x, c.step), c.expected, CLOSED_FORM);
  }
}

TEST(SmallHelpers, SquareAndExtremeIndex) {
  EXPECT_EQ(Square_Value(-3.0), 9.0);
  // Both the maximum 7 and the minimum 1 stand twice, so the indexes 1 and 3 show that the first
  // of equals wins in either search.
  const double values[] = {3.0, 7.0, 7.0, 1.0, 1.0};
  EXPECT_EQ(Find_Extreme_Index(5, values, 1), 1);  // the first of two equal maxima
  EXPECT_EQ(Find_Extreme_Index(5, values, 0), 3);
  EXPECT_EQ(Find_Extreme_Index(1, values, 1), 0);
  // With a count of 0 the array must not be read, as it is null. The 0 returned is then no valid
  // index, and a caller has to check for an empty array itself.
  EXPECT_EQ(Find_Extreme_Index(0, nullptr, 1), 0);
}

// The result tells whether x lies within the pair, ends included; y is extrapolated even when it
// is 0, as for x = 12, which gives 24. Two equal points are continued with slope 1: 2 + (4 - 1) =
// 5.
TEST(InterpolateBetweenPoints, StraightLineAndItsSpecialCases) {
  struct Case {
    const char* source;
    double x1, y1, x2, y2, x;
    double expected_y;
    int expected_result;
  };
  const Case cases[] = {
      {"inside: y = 2x", 0, 0, 10, 20, 5, 10, 1},
      {"beyond the second point", 0, 0, 10, 20, 12, 24, 0},
      {"at an end point", 0, 0, 10, 20, 10, 20, 1},
      {"vertical pair at its x: mean", 1, 2, 1, 6, 1, 4, 1},
      {"vertical pair elsewhere: no value", 1, 2, 1, 6, 3, 0, 0},
      {"two equal points: y1 + (x - x1)", 1, 2, 1, 2, 4, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A start value that no row expects, so that a call which leaves y unwritten fails, also in
    // the row that expects 0.
    double y = -99.0;
    EXPECT_EQ(Interpolate_Between_Points(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.expected_result);
    EXPECT_NEAR(y, c.expected_y, CLOSED_FORM);
  }
}

// The points define endless lines, not segments: the second pair meets at x = 4 although the first
// line is given only from x = 0 to 2. A result of 0 means a crossing, 1 means parallel lines.
TEST(IntersectLines, CrossingAndParallelLines) {
  double x = -1.0, y = -1.0;
  EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
  EXPECT_NEAR(x, 1.0, CLOSED_FORM);
  EXPECT_NEAR(y, 1.0, CLOSED_FORM);
  // y = 0.5 x + 1 meets x = 4 at (4, 3)
  EXPECT_EQ(Intersect_Lines(0, 1, 2, 2, 4, -5, 4, 7, &x, &y), 0);
  EXPECT_NEAR(x, 4.0, CLOSED_FORM);
  EXPECT_NEAR(y, 3.0, CLOSED_FORM);
  // x and y still hold 4 and 3 here, so the zeros checked next must have been written by this
  // call.
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}

// Angles run from just above -PI/2 up to 3 PI/2, not from 0 to 2 PI: the fourth quadrant is
// negative, but straight down is 3 PI/2. Two nearly equal directions around straight down can
// therefore differ by a full turn.
TEST(CalcLineAngle, QuadrantsAndVerticals) {
  struct Case {
    const char* source;
    double x2, y2, expected;
  };
  const Case cases[] = {
      {"up", 0, 1, PI / 2},          {"down", 0, -1, 3 * PI / 2},   {"right", 1, 0, 0.0},
      {"left", -1, 0, PI},           {"first quadrant", 1, 1, PI / 4}, {"third quadrant", -1, -1, 5 * PI / 4},
      {"fourth quadrant", 1, -1, -PI / 4}, {"nearly vertical counts as vertical", 5e-6, -1, 3 * PI / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Calc_Line_Angle(0, 0, c.x2, c.y2), c.expected, CLOSED_FORM);
  }
}

TEST(Transforms, LocalTurnsByMinusTheAngleAndWorldUndoesIt) {
  double xs[] = {1.0, 3.0};
  double ys[] = {0.0, 2.0};
  // The arrays are changed in place. With the angle PI/2 the new x is the old y and the new y is
  // minus the old x.
  Transform_To_Local(xs, ys, 2, 0.0, 0.0, PI / 2, 1.0);
  // turned by -90 degrees: (1, 0) -> (0, -1), (3, 2) -> (2, -3)
  EXPECT_NEAR(xs[0], 0.0, CLOSED_FORM);
  EXPECT_NEAR(ys[0], -1.0, CLOSED_FORM);
  EXPECT_NEAR(xs[1], 2.0, CLOSED_FORM);
  EXPECT_NEAR(ys[1], -3.0, CLOSED_FORM);

  double x[] = {5.0}, y[] = {4.0};
  Transform_To_Local(x, y, 1, 2.0, 1.0, PI / 6, 2.0);
  // (3, 3) from the origin (2, 1), turned by -30 degrees and doubled
  EXPECT_NEAR(x[0], 2.0 * (3.0 * std::cos(PI / 6) + 3.0 * std::sin(PI / 6)), CLOSED_FORM);
  EXPECT_NEAR(y[0], 2.0 * (3.0 * std::cos(PI / 6) - 3.0 * std::sin(PI / 6)), CLOSED_FORM);
  // The inverse takes the same origin, angle and scale as the call it undoes, so it divides by the
  // 2.0 that the other multiplied by.
  Transform_To_World(x, y, 1, 2.0, 1.0, PI / 6, 2.0);
  EXPECT_NEAR(x[0], 5.0, CLOSED_FORM);
  EXPECT_NEAR(y[0], 4.0, CLOSED_FORM);
}

// N is the larger of 100 * width / available width and 100 * height / available height, raised to
// a whole number, and the scale is 100 / N. Unless exact is set, N also goes up to the next number
// of a fixed series: 6.3 becomes 7, then 10, which gives 10.0 instead of 100 / 7.
TEST(ChooseDrawingScale, SeriesOfScales) {
  struct Case {
    const char* source;
    double width, height, available_width, available_height;
    int exact;
    double expected;
  };
  const Case cases[] = {
      {"6.3 -> N 7 -> series 10", 6.3, 1.0, 100.0, 100.0, 0, 10.0},
      {"6.3 exact -> 1:7", 6.3, 1.0, 100.0, 100.0, 1, 100.0 / 7.0},
      {"height governs: 4.2 -> 5", 1.0, 8.4, 100.0, 200.0, 0, 20.0},
      {"33 -> 35", 33.0, 1.0, 100.0, 100.0, 0, 100.0 / 35.0},
      {"26 -> 30", 26.0, 0.0, 100.0, 100.0, 0, 100.0 / 30.0},
      {"30 stays", 30.0, 0.0, 100.0, 100.0, 0, 100.0 / 30.0},
      {"31 -> 35", 31.0, 0.0, 100.0, 100.0, 0, 100.0 / 35.0},
      {"0.5 -> 1:1", 0.5, 0.0, 100.0, 100.0, 0, 100.0},
      {"no space counts as nothing", 50.0, 2.0, 0.5, 100.0, 0, 50.0},
      {"no extent is drawn at 1:1, never at an infinite scale", 0.0, 0.0, 10.0, 10.0, 1, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Choose_Drawing_Scale(c.width, c.height, c.available_width, c.available_height, c.exact),
                c.expected, CLOSED_FORM);
  }
}

// The distance is measured along the bisector, not square to the edges: for d = 0.1 a corner of
// the square shifts 0.0707 in x and in y, so its edges move by 0.0707 as well.
TEST(OffsetPolygon, CornersMoveAlongTheirBisectors) {
  const double d = 0.1;
  const double diagonal = d / std::sqrt(2.0);  // each corner moves d along its diagonal
  // anticlockwise and clockwise unit squares move outward alike
  for (int clockwise = 0; clockwise < 2; ++clockwise) {
    SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
    double xs[] = {0, 1, 1, 0};
    double ys[] = {0, 0, 1, 1};
    // Exchanging corners 1 and 3 reverses the direction of travel and keeps corner 0 as the start.
    if (clockwise) std::swap(xs[1], xs[3]), std::swap(ys[1], ys[3]);
    ASSERT_EQ(Offset_Polygon(4, xs, ys, d), 0);
    for (int i = 0; i < 4; ++i) {
      // The shift of 0.07 cannot carry a coordinate past 0.5, so the moved value still tells on
      // which side the corner began.
      const double ox = xs[i] < 0.5 ? -1.0 : 1.0, oy = ys[i] < 0.5 ? -1.0 : 1.0;
      EXPECT_NEAR(std::fabs(xs[i] - (ox < 0 ? 0.0 : 1.0)), diagonal, CLOSED_FORM);
      EXPECT_NEAR(std::fabs(ys[i] - (oy < 0 ? 0.0 : 1.0)), diagonal, CLOSED_FORM);
    }
  }
  // A point on a straight edge moves square to it; a repeated corner goes
  // with the corner it repeats.
  double xs[] = {0, 0.5, 1, 1, 1, 0};
  double ys[] = {0, 0, 0, 1, 1, 1};
  // Corner 1 lies on a straight edge, where the bisector is the normal, so it moves the full 0.1.
  // Corners 3 and 4 are the same point, and the edge between them has no direction of its own.
  ASSERT_EQ(Offset_Polygon(6, xs, ys, d), 0);
  EXPECT_NEAR(xs[1], 0.5, CLOSED_FORM);
  EXPECT_NEAR(ys[1], -d, CLOSED_FORM);
  EXPECT_NEAR(xs[3], 1.0 + diagonal, CLOSED_FORM);
  EXPECT_NEAR(ys[3], 1.0 + diagonal, CLOSED_FORM);
  EXPECT_EQ(xs[3], xs[4]);
  EXPECT_EQ(ys[3], ys[4]);
  // A negative distance moves inward.
  double x2[] = {0, 1, 1, 0}, y2[] = {0, 0, 1, 1};
  ASSERT_EQ(Offset_Polygon(4, x2, y2, -d), 0);
  EXPECT_NEAR(x2[0], diagonal, CLOSED_FORM);
  EXPECT_NEAR(y2[0], diagonal, CLOSED_FORM);
}

TEST(OffsetPolygon, DegenerateAndLargePolygonsStayAsTheyAre) {
  double line_x[] = {0, 1, 2}, line_y[] = {0, 1, 2};
  EXPECT_EQ(Offset_Polygon(3, line_x, line_y, 0.1), 1);  // no area
  EXPECT_EQ(line_x[1], 1.0);
  EXPECT_EQ(Offset_Polygon(0, nullptr, nullptr, 0.1), 1);
  double xs[51], ys[51];
  for (int i = 0; i < 51; ++i) {
    xs[i] = std::cos(2 * PI * i / 51);
    ys[i] = std::sin(2 * PI * i / 51);
  }
  // A polygon of 51 corners returns 0 and yet stays unmoved: shifted outward, its first corner
  // would stand near x = 1.1. A result of 0 is thus no proof that the corners have moved.
  EXPECT_EQ(Offset_Polygon(51, xs, ys, 0.1), 0);
  EXPECT_EQ(xs[0], 1.0);
  // A spike whose two edges run back along each other folds back: 1.
  double spike_x[] = {0, 2, 1, 2, 0}, spike_y[] = {0, 0, 0, 0, 1};
  EXPECT_EQ(Offset_Polygon(5, spike_x, spike_y, 0.1), 1);
  // The first corner comes before the fold and must still be in place when the polygon is refused.
  EXPECT_EQ(spike_x[0], 0.0);
}

// The list text is the text of the one block the calls open.
std::string Epsilon_Text(double f_y, double E, double* epsilon) {
  List_Capture list;
  *epsilon = Calc_Steel_Epsilon(f_y, E, list.get());
  // The block has to be closed before the text is read, as the tail compared below is part of it.
  Close_Text_Block(list.get());
  const std::string text = list.text();
  const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n ";
  const std::string tail = "\n#END_OF_TEXT\n0x0\n-1\n";
  // Without this return the unsigned text.size() - tail.size() would wrap around for an empty
  // text, and substr would throw.
  if (text.empty()) return text;
  // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
  // void.
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  return text.substr(head.size(), text.size() - head.size() - tail.size());
}

TEST(CalcSteelEpsilon, ValueAndListFormula) {
  // EN 1993-1-5 table 4.1: epsilon = sqrt(235 / f_y); S355: 0.8136 (hand
  // calculation: 235 / 355 = 0.66197, its root 0.81362).
  double epsilon = 0.0;
  // A hex escape in a literal takes in every hex digit that follows, so the character after \xCE
  // must not be one; the r and the slash end it.
  EXPECT_EQ(Epsilon_Text(355.0, 210000.0, &epsilon), "\xBE = (235/355)\xCE/0.5\xCEr = 0.814");
  EXPECT_NEAR(epsilon, std::sqrt(235.0 / 355.0), CLOSED_FORM);
  EXPECT_NEAR(epsilon, 0.81362, 5e-6);

  // E = 200000: sqrt(235/355 * 200000/210000) = 0.79401
  EXPECT_EQ(Epsilon_Text(355.0, 200000.0, &epsilon),
            "\xBE = (235/355\xCE/.\xCEr200000/210000)\xCE/0.5\xCEr = 0.794");
  EXPECT_NEAR(epsilon, 0.79401, 5e-6);

  // 235 / f_y at most 0.1: only the modulus term
  EXPECT_EQ(Epsilon_Text(2400.0, 200000.0, &epsilon), "\xBE = (200000/210000)\xCE/0.5\xCEr = 0.305");
  // The list leaves out the term 235 / 2400 = 0.098, but the value keeps both factors: the root of
  // 0.0979 * 0.9524 is 0.305, while the printed modulus term alone would give 0.976.
  EXPECT_NEAR(epsilon, std::sqrt(235.0 / 2400.0 * 200000.0 / 210000.0), CLOSED_FORM);
  // ... and without the modulus term nothing but the value
  EXPECT_EQ(Epsilon_Text(2400.0, 210000.0, &epsilon), "\xBE = 0.313");

  // E missing counts as 210000; f_y missing gives 0 and writes nothing
  EXPECT_EQ(Epsilon_Text(235.0, 0.0, &epsilon), "\xBE = (235/235)\xCE/0.5\xCEr = 1.000");
  EXPECT_EQ(Epsilon_Text(0.0, 210000.0, &epsilon), "");
  EXPECT_EQ(epsilon, 0.0);
  // Without a list the value is still returned, here from the steel term alone because E is
  // 210000.
  EXPECT_EQ(Calc_Steel_Epsilon(355.0, 210000.0, nullptr), std::sqrt(235.0 / 355.0));
}

}  // namespace
