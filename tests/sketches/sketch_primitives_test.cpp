// The list-sketch primitives: the records each writes into a graphic block
// opened by the test (0.1 cm per mm), compared with records written out by
// hand from the record formats of docs/list-format.md and the palette of the
// list sketches (slot 0 black 0 0 0, slot 5 125 125 255, slot 13 brown
// 128 64 0), and their geometry against hand geometry.
#include "sketches/sketch_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "sketch_test_block.h"
#include "sketches/unit_snap.h"

using namespace sketch_test;

namespace {

constexpr double PI = std::numbers::pi;
// Closed-form points compared with themselves computed another way.
constexpr double CLOSED_FORM = 1e-12;

// The seven records of one outline edge as Draw_Palette_Line writes it: its
// own save, the slot's colour, the pen, the line in cm, the restore.
std::vector<std::string> Palette_Edge(const char* colour, const char* pen, const char* line) {
  return {" 30", " 52", colour, pen, line, " 31", " 53"};
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The line records of a block as (x1, y1, x2, y2) in mm.
std::vector<std::vector<double>> Lines_Of(const std::vector<std::string>& records) {
  std::vector<std::vector<double>> lines;
  for (const std::string& r : records)
    if (Is_Record(r, 1)) lines.push_back(Record_Values(r));
  return lines;
}

void Expect_Line(const std::vector<double>& line, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(line.size(), 4u);
  EXPECT_NEAR(line[0], x1, PRINTED_MM);
  EXPECT_NEAR(line[1], y1, PRINTED_MM);
  EXPECT_NEAR(line[2], x2, PRINTED_MM);
  EXPECT_NEAR(line[3], y2, PRINTED_MM);
}

}  // namespace

TEST(UnitSnap, ValuesWithinAThousandthOfZeroOrOneSnap) {
  struct Row {
    double v, expected;
  } rows[] = {{0.0009, 0.0}, {-0.0009, 0.0}, {0.9995, 1.0}, {-1.0005, -1.0}, {0.5, 0.5}, {0.001, 0.001},
              {std::cos(PI / 2), 0.0}, {std::cos(PI), -1.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.v);
    EXPECT_EQ(Snap_Unit_Value(row.v), row.expected);
  }
  EXPECT_TRUE(std::isnan(Snap_Unit_Value(std::nan(""))));
}

TEST(SketchRect, FillThenFourEdgesEachInItsOwnStatePair) {
  const std::vector<std::string> fill = {"50 125 125 255", " 20  34",
                                         " 18 4 0.000000 0.000000 0.000000 2.000000 4.000000 2.000000 4.000000 "
                                         "0.000000 "};
  const char* black = "50 0 0 0";
  const std::vector<std::string> edges = Joined({
      Palette_Edge(black, " 4 2", " 1  0.000000 0.000000 0.000000 2.000000"),
      Palette_Edge(black, " 4 2", " 1  0.000000 2.000000 4.000000 2.000000"),
      Palette_Edge(black, " 4 2", " 1  4.000000 2.000000 4.000000 0.000000"),
      Palette_Edge(black, " 4 2", " 1  4.000000 0.000000 0.000000 0.000000"),
  });
  struct Row {
    const char* source;
    int fill_colour, pen;
    std::vector<std::string> expected;
  } rows[] = {
      {"filled and outlined", 5, 2, Joined({{" 30", " 52"}, fill, edges, {" 31", " 53"}})},
      {"fill -1: only the edges", -1, 2, Joined({{" 30", " 52"}, edges, {" 31", " 53"}})},
      {"pen -1: only the fill", 5, -1, Joined({{" 30", " 52"}, fill, {" 31", " 53"}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Block block;
    Draw_Sketch_Rect(0, 0, 40, 20, row.fill_colour, 34, row.pen, 0);
    EXPECT_EQ(block.records(), row.expected);
  }
}

TEST(SketchBand, CornersStandHalfTheThicknessEitherSideOfTheAxis) {
  // A plate 10 thick standing from (0, 0) to (0, 50): x from -5 to 5.
  Sketch_Block block;
  Draw_Sketch_Band(0, 0, 0, 50, 10, 0, 5, 34, -1, 0);
  const std::vector<std::string> records = block.records();
  const auto fill = std::find_if(records.begin(), records.end(), [](const std::string& r) { return Is_Record(r, 18); });
  ASSERT_NE(fill, records.end());
  const std::vector<double> expected = {4, -5, 0, -5, 50, 5, 50, 5, 0};
  const std::vector<double> values = Record_Values(*fill);
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], PRINTED_MM);
}

TEST(SketchWedges, TooSmallWritesNotEvenTheStateSave) {
  struct Row {
    const char* source;
    std::function<void()> draw;
  } rows[] = {
      {"wedge r 0.0009", [] { Draw_Sketch_Wedge(0, 0, 0.0009, 0, PI / 2, 2, 1, 0); }},
      {"corner wedge r 0.0009", [] { Draw_Sketch_Corner_Wedge(0, 0, 0.0009, 0, 2, 1, 0); }},
      {"corner wedge of corner 4", [] { Draw_Sketch_Corner_Wedge(0, 0, 10, 4, 2, 1, 0); }},
      {"corner wedge of corner -1", [] { Draw_Sketch_Corner_Wedge(0, 0, 10, -1, 2, 1, 0); }},
      {"fillet weld of throat 0.0009", [] { Draw_Sketch_Fillet_Weld(0, 0, 0.0009, 0, 10, 1, 0); }},
      {"double fillet weld of throat 0.0009", [] { Draw_Sketch_Double_Fillet_Weld(0, 0, 0.0009, 1, 10, 1, 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Block block;
    row.draw();
    EXPECT_TRUE(block.records().empty());
  }
}

TEST(SketchWedges, CornerLegsRunAsTheCornerCodeSays) {
  // Leg r = 10 from the corner (0, 0); y grows downward, so -y is up.
  struct Row {
    int corner;
    double x0, y0, x1, y1;  // ends of the two legs
  } rows[] = {{0, 10, 0, 0, -10}, {1, 0, -10, -10, 0}, {2, -10, 0, 0, 10}, {3, 0, 10, 10, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.corner);
    Sketch_Block block;
    Draw_Sketch_Corner_Wedge(0, 0, 10, row.corner, 2, 1, 0);
    const std::vector<std::string> records = block.records();
    EXPECT_EQ(std::count(records.begin(), records.end(), " 20  64"), 1);
    const auto lines = Lines_Of(records);
    ASSERT_EQ(lines.size(), 3u);  // Q-P0, Q-P1, P0-P1
    Expect_Line(lines[0], 0, 0, row.x0, row.y0);
    Expect_Line(lines[1], 0, 0, row.x1, row.y1);
    Expect_Line(lines[2], row.x0, row.y0, row.x1, row.y1);
    // Snapped: the quarter-turn coordinates are exact, no "-0.000000".
    for (const std::string& r : records) EXPECT_EQ(r.find("-0.000000"), std::string::npos) << r;
  }
}

TEST(SketchWeldSymbol, ReferenceLineLabelAndTrianglesByOrientationAndKind) {
  // At (0, 0) with s = 10, so u = 1 mm.  N from the table of the symbol;
  // the far end F 5u beyond N (6u above a throat of 9.45); the triangle at F
  // points back 2u towards N and 2u up, the second one of a double weld
  // reaches 2u below the line as well.
  struct Row {
    const char* source;
    int orientation, kind;
    double a;
    double nx, ny, fx;
    int anchor;  // bottom left 200 + 1 + 24, bottom right 200 + 4 + 24
    const char* label;
  } rows[] = {
      {"0 single, 9.45", 0, 1, 9.45, 1, -1, 6, 225, "a9"},   {"0 single, 9.46", 0, 1, 9.46, 1, -1, 7, 225, "a9"},
      {"1 single, 9.45", 1, 1, 9.45, -1, -1, -6, 228, "a9"}, {"1 single, 9.46", 1, 1, 9.46, -1, -1, -7, 228, "a9"},
      {"3 single", 3, 1, 5.0, 1, 3, 6, 225, "a5"},           {"0 double", 0, 2, 5.0, 1, -3, 6, 225, "a5"},
      {"1 double", 1, 2, 5.0, -1, -3, -6, 228, "a5"},        {"3 double", 3, 2, 12.0, 1, 3, 7, 225, "a12"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Block block;
    Draw_Sketch_Weld_Corner(row.orientation, row.kind, 0, 0, row.a, 10, 1, 0);
    const std::vector<std::string> records = block.records();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 4),
              (std::vector<std::string>{" 30", " 52", " 4 1", " 38 0   0"}));
    const auto lines = Lines_Of(records);
    ASSERT_EQ(lines.size(), row.kind == 2 ? 8u : 5u);
    Expect_Line(lines[0], 0, 0, row.nx, row.ny);       // leader
    Expect_Line(lines[1], row.nx, row.ny, row.fx, row.ny);  // reference line
    const double back = row.fx - (row.fx > row.nx ? 2.0 : -2.0);
    Expect_Line(lines[2], row.fx, row.ny, back, row.ny - 2);
    Expect_Line(lines[3], back, row.ny - 2, back, row.ny);
    Expect_Line(lines[4], row.fx, row.ny, back, row.ny);
    if (row.kind == 2) {
      Expect_Line(lines[5], row.fx, row.ny, back, row.ny - 2);
      Expect_Line(lines[6], back, row.ny - 2, back, row.ny + 2);
      Expect_Line(lines[7], row.fx, row.ny, back, row.ny + 2);
    }
    char label[80];
    std::snprintf(label, sizeof label, " 9 %f %f %f %f %d \xAE%s\xAF", row.nx * BLOCK_SCALE, row.ny * BLOCK_SCALE,
                  row.nx * BLOCK_SCALE, row.ny * BLOCK_SCALE, row.anchor, row.label);
    EXPECT_NE(std::find(records.begin(), records.end(), label), records.end()) << label;
    EXPECT_EQ(records.end()[-2], " 31");
    block.finish_and_check();
  }
}

TEST(SketchWeldSymbol, WithoutALineColourOnlyTheLabelIsDrawn) {
  Sketch_Block block;
  Draw_Sketch_Fillet_Weld(0, 0, 4, 0, 10, 1, -1);
  const std::vector<std::string> records = block.records();
  EXPECT_TRUE(Lines_Of(records).empty());
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return Is_Record(r, 9); }), 1);
}

TEST(CalcArcPoints, QuarterPointsOrderedOrReversed) {
  // 10 sin and -10 cos of 22.5, 45 and 67.5 degrees.
  const double s22 = 10 * std::sin(PI / 8), c22 = 10 * std::cos(PI / 8), s45 = 10 * std::sqrt(0.5);
  EXPECT_NEAR(s22, 3.826834, 5e-7);  // the printed values of the quarter
  EXPECT_NEAR(c22, 9.238795, 5e-7);
  double xs[3] = {}, ys[3] = {};
  Calc_Arc_Points(0, 0, 10, 10, xs, ys, 0, 3, 1);
  const double forward_x[3] = {s22, s45, c22}, forward_y[3] = {-c22, -s45, -s22};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(xs[i], forward_x[i], CLOSED_FORM);
    EXPECT_NEAR(ys[i], forward_y[i], CLOSED_FORM);
  }
  Calc_Arc_Points(0, 0, 10, 10, xs, ys, 0, 3, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(xs[i], forward_x[2 - i], CLOSED_FORM);
    EXPECT_NEAR(ys[i], forward_y[2 - i], CLOSED_FORM);
  }
  // The quarter starting at +y (k0 8): from +y towards -x, centre (5, 5).
  Calc_Arc_Points(5, 5, 10, 10, xs, ys, 8, 3, 1);
  EXPECT_NEAR(xs[0], 5 - s22, CLOSED_FORM);
  EXPECT_NEAR(ys[0], 5 + c22, CLOSED_FORM);

  double one_x[2] = {-1, -1}, one_y[2] = {-1, -1};
  Calc_Arc_Points(0, 0, 10, 10, one_x, one_y, 0, 1, -1);
  EXPECT_NEAR(one_x[0], s45, CLOSED_FORM);
  EXPECT_NEAR(one_y[0], -s45, CLOSED_FORM);
  EXPECT_EQ(one_x[1], -1);  // one point only

  double none_x[1] = {-1}, none_y[1] = {-1};
  Calc_Arc_Points(0, 0, 10, 10, none_x, none_y, 0, 0, 1);
  EXPECT_EQ(none_x[0], -1);
  EXPECT_EQ(none_y[0], -1);
}

TEST(SketchCircleAndHexagon, VerticesFromTheTopTowardsPlusX) {
  struct Row {
    const char* source;
    void (*draw)(int, int, int, double, double, double, int);
    int vertices;
  } rows[] = {{"circle", Draw_Sketch_Circle, 16}, {"hexagon", Draw_Sketch_Hexagon, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Block block;
    row.draw(5, 34, 2, 10, 20, 8, 0);
    const std::vector<std::string> records = block.records();
    const auto fill = std::find_if(records.begin(), records.end(), [](const std::string& r) { return Is_Record(r, 18); });
    ASSERT_NE(fill, records.end());
    const std::vector<double> values = Record_Values(*fill);
    ASSERT_EQ(values.size(), 1u + 2 * row.vertices);
    EXPECT_EQ(values[0], row.vertices);
    for (int k = 0; k < row.vertices; ++k) {
      const double t = 2 * PI * k / row.vertices;  // from (x, y + r), turning towards +x
      EXPECT_NEAR(values[1 + 2 * k], 10 + 8 * std::sin(t), PRINTED_MM);
      EXPECT_NEAR(values[2 + 2 * k], 20 + 8 * std::cos(t), PRINTED_MM);
    }
    EXPECT_EQ(*(fill + 1), " 4 1");  // the pen record after the fill
    EXPECT_EQ(*(fill + 2), " 4 2");
    EXPECT_EQ(Lines_Of(records).size(), static_cast<std::size_t>(row.vertices));  // closed outline
    block.finish_and_check();
  }
  // Neither fill nor outline: the state pair alone, no pen record " 4 -1".
  Sketch_Block block;
  Draw_Sketch_Circle(-1, 0, -1, 0, 0, 5, 0);
  EXPECT_EQ(block.records(), (std::vector<std::string>{" 30", " 52", " 31", " 53"}));
}

TEST(SketchBoltPlan, HoleDashedBetweenTheDashRecords) {
  Sketch_Block block;
  Draw_Sketch_Bolt_Plan(0, 0, 11, 14, 18, 5, 34, 0, 1);
  const std::vector<std::string> records = block.records();
  const auto dashed = std::find(records.begin(), records.end(), " 38 2 0.03 0.05 0");
  const auto solid = std::find(records.begin(), records.end(), " 38 0   0");
  ASSERT_NE(dashed, records.end());
  ASSERT_NE(solid, records.end());
  ASSERT_LT(dashed, solid);
  // Washer (filled with pattern 59) and hexagon before the dashes, the hole
  // unfilled between them: 16 lines of radius 11.
  EXPECT_NE(std::find(records.begin(), dashed, " 20  59"), dashed);
  EXPECT_EQ(std::count_if(records.begin(), dashed, [](const std::string& r) { return Is_Record(r, 18); }), 2);
  EXPECT_EQ(std::count_if(dashed, solid, [](const std::string& r) { return Is_Record(r, 18); }), 0);
  const auto hole = Lines_Of(std::vector<std::string>(dashed, solid));
  ASSERT_EQ(hole.size(), 16u);
  for (const auto& line : hole) EXPECT_NEAR(std::hypot(line[0], line[1]), 11.0, PRINTED_MM * 2);
  block.finish_and_check();
}

TEST(SketchBolt, WashersOnlyWhenThickerThanATenthAndTheHeadOnWhatItBearsOn) {
  // M20: shank e = 10, head and nut f = 18.5, head g = 13, nut h = 16,
  // washers 4 thick and o = 18.5, package from y1 = 0 to y2 = 30.
  struct Row {
    const char* source;
    double l, m;
  } rows[] = {{"no washers", 0, 0}, {"washers under head and nut", 4, 4}, {"a tenth counts as none", 0.1, 0.1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Block block;
    Draw_Sketch_Bolt(0, 0, 30, 10, 18.5, 13, 16, row.l, row.m, 18.5, 5);
    const std::vector<std::string> records = block.records();
    const bool washers = row.l > 0.1;
    EXPECT_EQ(std::count(records.begin(), records.end(), "50 128 64 0"), washers ? 2 : 0);
    // The head is the first 8-point outline: its face towards the package
    // lies on the washer, or on the package itself (a washer of a tenth is
    // not drawn, but the head stays where it would bear).
    const auto head = std::find_if(records.begin(), records.end(),
                                   [](const std::string& r) { return r.rfind(" 18 8 ", 0) == 0; });
    ASSERT_NE(head, records.end());
    const std::vector<double> v = Record_Values(*head);
    double lowest = -1e9, highest = 1e9;
    for (int k = 0; k < 8; ++k) {
      lowest = std::max(lowest, v[2 + 2 * k]);
      highest = std::min(highest, v[2 + 2 * k]);
    }
    const double face = -row.l;
    EXPECT_NEAR(lowest, face, PRINTED_MM);
    EXPECT_NEAR(highest, face - 13, PRINTED_MM);  // head height g
    // The shank runs from washer to washer.
    const auto shank = std::find_if(records.begin(), records.end(), [](const std::string& r) { return Is_Record(r, 24); });
    ASSERT_NE(shank, records.end());
    const std::vector<double> s = Record_Values(*shank);
    EXPECT_NEAR(std::min(s[1], s[3]), -row.l, PRINTED_MM);
    EXPECT_NEAR(std::max(s[1], s[3]), 30 + row.m, PRINTED_MM);
    block.finish_and_check();
  }
}

TEST(SketchBolt, NutAndEndBeyondTheNutSideFace) {
  // Nut h = 16 on a washer m = 4 below y2 = 30: the nut from 34 to 50, its
  // chamfers 0.15 h = 2.4; the end from 50 to 58 (0.5 h) and 2.4 further by
  // its chamfer 0.15 x 2e = 3.
  Sketch_Block block;
  Draw_Sketch_Bolt(0, 0, 30, 10, 18.5, 13, 16, 4, 4, 18.5, 5);
  std::vector<std::vector<double>> outlines;  // head, end, nut: the fills that are no washer rectangle
  for (const std::string& r : block.records())
    if (Is_Record(r, 18) && r.rfind(" 18 4 ", 0) != 0) outlines.push_back(Record_Values(r));
  ASSERT_EQ(outlines.size(), 3u);
  const auto y_range = [](const std::vector<double>& v) {
    double lo = 1e9, hi = -1e9;
    for (std::size_t k = 2; k < v.size(); k += 2) lo = std::min(lo, v[k]), hi = std::max(hi, v[k]);
    return std::pair<double, double>(lo, hi);
  };
  EXPECT_EQ(outlines[1][0], 6);
  EXPECT_NEAR(y_range(outlines[1]).first, 50, PRINTED_MM);
  EXPECT_NEAR(y_range(outlines[1]).second, 58 + 3, PRINTED_MM);
  EXPECT_EQ(outlines[2][0], 8);
  EXPECT_NEAR(y_range(outlines[2]).first, 34, PRINTED_MM);
  EXPECT_NEAR(y_range(outlines[2]).second, 50, PRINTED_MM);
  // Nut corners: width across corners 2f = 37, the chamfered ends 5/12 of it.
  EXPECT_NEAR(outlines[2][1], -18.5, PRINTED_MM);
  EXPECT_NEAR(outlines[2][2], 50 - 2.4, PRINTED_MM);
  EXPECT_NEAR(outlines[2][15], -37 * 5.0 / 12, PRINTED_MM);
  EXPECT_NEAR(outlines[2][16], 50, PRINTED_MM);
}
