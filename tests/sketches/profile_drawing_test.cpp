// The member sections in the list sketches: outline points, fills, seam
// lines and weld marks per profile kind, placed, flipped, mirrored and
// turned, against hand geometry of the sections (corner arcs about the
// corner of the square spanned by the corner and its tangent points, fillet
// legs a·√2 of a 90-degree fillet weld of throat a) and closed forms of the
// web inclination of boxes.
#include "sketches/profile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cross_sections/cross_section_fixtures.h"
#include "sketch_test_block.h"

using namespace sketch_test;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double SQRT2 = std::numbers::sqrt2;
// Values the cases give to four decimals: half a unit of the fourth.
constexpr double FOUR_DECIMALS = 5e-5;
// Closed-form points against points turned in double precision.
constexpr double CLOSED_FORM = 1e-9;
constexpr double BLOCK_SCALE_RETURNED = 10.0;  // model mm per list cm handed to the drawing

struct Point {
  double x, y;
};

// The I of the cases: h 300, t_w 10, flanges 150 x 15 (top) and 180 x 20.
Cross_Section Test_I() { return Section(PROFILE_I, 300, 10, 150, 15, 180, 20); }

struct Drawing_Request {
  double rotation = 0.0;
  int flip = 0, mirror = 0;
  bool sketch_file = false;
};

// The records of one section drawn at (0, 0) in slot 5, pen 2, black lines.
std::vector<std::string> Draw(const Cross_Section& S, const Drawing_Request& request = {}) {
  Sketch_Block block(request.sketch_file);
  Profile_Drawing_Options options;
  Clear_Profile_Drawing_Options(&options);
  options.scale = BLOCK_SCALE_RETURNED;
  options.fill_colour = 5;
  options.line_width = 2;
  options.line_colour = 0;
  options.flip = request.flip;
  options.mirror = request.mirror;
  options.rotation = request.rotation;
  options.section = &S;
  EXPECT_EQ(Draw_Profile_Section(&options), BLOCK_SCALE_RETURNED);
  const std::vector<std::string> records = block.records();
  block.finish_and_check();
  return records;
}

std::vector<std::vector<double>> Records_Of_Kind(const std::vector<std::string>& records, int kind) {
  std::vector<std::vector<double>> found;
  for (const std::string& r : records)
    if (Is_Record(r, kind)) found.push_back(Record_Values(r));
  return found;
}

// The points of a " 18" record.
std::vector<Point> Points_Of(const std::vector<double>& fill) {
  std::vector<Point> points;
  for (std::size_t k = 1; k + 1 < fill.size(); k += 2) points.push_back({fill[k], fill[k + 1]});
  return points;
}

// The section's own fill: the first filled polygon.
std::vector<Point> Section_Fill(const std::vector<std::string>& records) {
  const auto fills = Records_Of_Kind(records, 18);
  return fills.empty() ? std::vector<Point>{} : Points_Of(fills[0]);
}

int Count(const std::vector<std::string>& records, const std::string& record) {
  return static_cast<int>(std::count(records.begin(), records.end(), record));
}

// Whether a line record (mm) runs from (x1, y1) to (x2, y2).
bool Is_Line(const std::vector<double>& line, double x1, double y1, double x2, double y2) {
  return line.size() == 4 && std::fabs(line[0] - x1) < PRINTED_MM && std::fabs(line[1] - y1) < PRINTED_MM &&
         std::fabs(line[2] - x2) < PRINTED_MM && std::fabs(line[3] - y2) < PRINTED_MM;
}

void Expect_Point(const Point& p, double x, double y, double tolerance) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

}  // namespace

TEST(ProfileDrawing, RolledIOutlineWithRootArcsAndSharpToes) {
  const std::vector<std::string> records = Draw(Rolled(Test_I(), 15, 0));
  const std::vector<Point> p = Section_Fill(records);
  ASSERT_EQ(p.size(), 44u);
  // Top root arc: corner (-5, 15), tangent points (-20, 15) and (-5, 30),
  // centre (-20, 30), radius 15, points at 22.5, 45 and 67.5 degrees from -y.
  const double s = 15 * std::sin(PI / 8), c = 15 * std::cos(PI / 8), d = 15 * std::sqrt(0.5);
  const Point left_half[] = {
      {-75, 0},        {-75, 15},      {-75, 15},         {-75, 15},  {-75, 15},  {-75, 15},
      {-20, 15},       {-20 + s, 30 - c}, {-20 + d, 30 - d}, {-20 + c, 30 - s}, {-5, 30},
      // bottom root arc: corner (-5, 280), centre (-20, 265), from (-5, 265) to (-20, 280)
      {-5, 265},       {-20 + c, 265 + s}, {-20 + d, 265 + d}, {-20 + s, 265 + c}, {-20, 280},
      {-90, 280},      {-90, 280},     {-90, 280},        {-90, 280}, {-90, 280}, {-90, 300},
  };
  for (int i = 0; i < 22; ++i) {
    SCOPED_TRACE(i);
    Expect_Point(p[i], left_half[i].x, left_half[i].y, PRINTED_MM);
    Expect_Point(p[43 - i], -left_half[i].x, left_half[i].y, PRINTED_MM);  // the right half mirrors it
  }
  // The published points of the arc, to four decimals (read back from the
  // records, which hold five decimals of mm).
  Expect_Point(p[7], -14.2597, 16.1418, FOUR_DECIMALS + PRINTED_MM);
  Expect_Point(p[8], -9.3934, 19.3934, FOUR_DECIMALS + PRINTED_MM);
  Expect_Point(p[9], -6.1418, 24.2597, FOUR_DECIMALS + PRINTED_MM);
  const auto lines = Records_Of_Kind(records, 1);
  ASSERT_EQ(lines.size(), 44u);  // rolled: the outline edges only
  EXPECT_TRUE(Is_Line(lines.back(), 75, 0, -75, 0));
  EXPECT_EQ(Count(records, " 20  34"), 1);
}

TEST(ProfileDrawing, ToeArcsOnlyAboveAHundredthOfAMillimetre) {
  struct Row {
    double r_2;
    Point second;  // point 1: the first of the top-left toe group
  } rows[] = {{0.01, {-75, 15}}, {0.02, {-75, 14.98}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.r_2);
    const std::vector<Point> p = Section_Fill(Draw(Rolled(Test_I(), 15, row.r_2)));
    ASSERT_EQ(p.size(), 44u);
    Expect_Point(p[1], row.second.x, row.second.y, PRINTED_MM);
  }
}

TEST(ProfileDrawing, WeldedIKeepsSharpCornersWithSeamsAndFilletWedges) {
  // Throats 5 and 6: fillet legs 5√2 = 7.0711 and 6√2 = 8.4853.
  struct Row {
    const char* source;
    int through_welded_top;
    int wedges, lines;
  } rows[] = {{"fillet welds top and bottom", 0, 4, 44 + 2 + 4 * 3},
              {"top through-welded: its seam stays, its wedges go", 1, 2, 44 + 2 + 2 * 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section S = Welded(Test_I(), 5, 6);
    S.through_welded_top = row.through_welded_top;
    const std::vector<std::string> records = Draw(S);
    const std::vector<Point> p = Section_Fill(records);
    ASSERT_EQ(p.size(), 44u);
    const double top_leg = row.through_welded_top ? 0.0 : 5 * SQRT2;
    EXPECT_NEAR(5 * SQRT2, 7.0711, FOUR_DECIMALS);
    EXPECT_NEAR(6 * SQRT2, 8.4853, FOUR_DECIMALS);
    Expect_Point(p[6], -5 - top_leg, 15, PRINTED_MM);
    for (int i = 7; i <= 9; ++i) Expect_Point(p[i], -5, 15, PRINTED_MM);
    Expect_Point(p[10], -5, 15 + top_leg, PRINTED_MM);
    Expect_Point(p[11], -5, 280 - 6 * SQRT2, PRINTED_MM);
    Expect_Point(p[15], -5 - 6 * SQRT2, 280, PRINTED_MM);

    const auto lines = Records_Of_Kind(records, 1);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(row.lines));
    const auto seam = [&](double y) {
      return std::count_if(lines.begin(), lines.end(), [y](const std::vector<double>& l) { return Is_Line(l, -5, y, 5, y); });
    };
    EXPECT_EQ(seam(15), 1);
    EXPECT_EQ(seam(280), 1);
    const auto fills = Records_Of_Kind(records, 18);
    ASSERT_EQ(fills.size(), 1u + row.wedges);
    EXPECT_EQ(Count(records, " 20  64"), row.wedges);
    EXPECT_EQ(Count(records, "50 110 110 110"), row.wedges);  // slot 2, grey
    // The last wedge: bottom right, corner (5, 280), legs along +x and up the web.
    const std::vector<Point> wedge = Points_Of(fills.back());
    ASSERT_EQ(wedge.size(), 3u);
    Expect_Point(wedge[0], 5, 280, PRINTED_MM);
    Expect_Point(wedge[1], 5 + 6 * SQRT2, 280, PRINTED_MM);
    Expect_Point(wedge[2], 5, 280 - 6 * SQRT2, PRINTED_MM);
    if (!row.through_welded_top) {
      const std::vector<Point> first = Points_Of(fills[1]);  // top left: along -x and down the web
      Expect_Point(first[1], -5 - 5 * SQRT2, 15, PRINTED_MM);
      Expect_Point(first[2], -5, 15 + 5 * SQRT2, PRINTED_MM);
    }
  }
}

TEST(ProfileDrawing, FillPointsByKind) {
  struct Row {
    const char* source;
    Cross_Section S;
    int fill_points;
  } rows[] = {
      {"I", Rolled(Test_I(), 15, 5), 44},
      {"H", Rolled(Section(PROFILE_H, 200, 9, 200, 15, 200, 15), 18, 0), 44},
      {"W", Welded(Section(PROFILE_W, 400, 10, 200, 16, 200, 16), 4, 4), 44},
      {"hollow rectangle", Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 4), 41},
      {"box", Welded(Section(PROFILE_BOX, 300, 10, 200, 15, 200, 20), 5, 5), 18},
      {"trapezoid", Welded(Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300), 0, 0), 8},
      {"T", Rolled(Section(PROFILE_T, 150, 8, 150, 12), 10, 3), 24},
      {"half I", Welded(Section(PROFILE_HALF_I, 150, 8, 150, 12), 4, 0), 24},
      {"C", Rolled(Section(PROFILE_CHANNEL, 200, 8.5, 75, 11.5), 11.5, 6), 24},
      {"U", Welded(Section(PROFILE_U, 200, 8.5, 75, 11.5), 4, 0), 24},
      {"Z", Rolled(Section(PROFILE_Z, 200, 8, 150, 10), 8, 4), 24},
      {"angle", Rolled(Section(PROFILE_ANGLE, 100, 10, 80, 10), 12, 6), 18},
      {"flat bar", Section(PROFILE_FLAT_BAR, 120, 12, 0, 0), 4},
      {"round bar: a disc", Section(PROFILE_ROUND_BAR, 40, 0, 0, 0), 32},
      {"tube: a ring", Rolled(Section(PROFILE_CHS, 100, 5, 0, 0), 0, 0), 66},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Section_Fill(Draw(row.S)).size(), static_cast<std::size_t>(row.fill_points));
  }
}

TEST(ProfileDrawing, OutlineCornersAndTangentPointsByKind) {
  // Hand geometry of each kind at the reference point (0, 0): corners, and
  // the tangent points of the arcs at the radius from their corners.
  struct Indexed_Point {
    int index;
    double x, y;
  };
  const double beta = std::atan(100.0 / 200.0);  // trapezoid: ((300 - 100)/2) / 200
  const double e = 6 / std::cos(beta);
  struct Row {
    const char* source;
    Cross_Section S;
    std::vector<Indexed_Point> points;
  } rows[] = {
      {"flat bar 120 x 12", Section(PROFILE_FLAT_BAR, 120, 12, 0, 0), {{0, 0, 0}, {1, 0, 120}, {2, 12, 120}, {3, 12, 0}}},
      {"angle: leg 1 100 x 10 to +x, leg 2 80 x 8 up, r 12, r_2 6",
       Rolled(Section(PROFILE_ANGLE, 100, 10, 80, 8), 12, 6),
       {{0, 0, -80}, {1, 0, 0}, {2, 100, 0}, {3, 100, -4}, {7, 94, -10}, {8, 20, -10}, {12, 8, -22}, {13, 8, -74},
        {17, 2, -80}}},
      {"channel 200, web 8, flanges 75 x 11 to +x, r 10, r_2 5",
       Rolled(Section(PROFILE_U, 200, 8, 75, 11), 10, 5),
       {{0, 8, -79}, {4, 18, -89}, {5, 70, -89}, {9, 75, -94}, {10, 75, -100}, {11, 0, -100}, {12, 0, 100},
        {14, 75, 94}, {23, 8, 79}}},
      {"T 150, web 8, flange 150 x 12, r 10, r_2 3", Rolled(Section(PROFILE_T, 150, 8, 150, 12), 10, 3),
       {{0, -75, 0}, {1, -75, 9}, {5, -72, 12}, {6, -14, 12}, {10, -4, 22}, {11, -4, 150}, {12, 4, 150}, {23, 75, 0}}},
      {"Z 200, web 8, 150 toe to toe, flanges 10, r 8, r_2 4", Rolled(Section(PROFILE_Z, 200, 8, 150, 10), 8, 4),
       {{0, -4, 18}, {4, -12, 10}, {5, -71, 10}, {9, -75, 6}, {10, -75, 0}, {11, 4, 0}, {12, 4, 182}, {16, 12, 190},
        {21, 75, 194}, {22, 75, 200}, {23, -4, 200}}},
      {"box 300, flanges 200 with overhangs 20 (top) and 30", [] {
         Cross_Section box = Section(PROFILE_BOX, 300, 10, 200, 15, 200, 20);
         box.b_uo = 20;
         box.b_uu = 30;
         return box;
       }(),
       {{0, -120, 0}, {1, -120, 15}, {2, -100, 15}, {3, -100, 280}, {4, -130, 280}, {5, -130, 300}, {6, 130, 300},
        {11, 120, 0}, {12, -120, 0}, {13, -90, 15}, {14, 90, 15}, {15, 90, 280}, {16, -90, 280}}},
      {"trapezoid 200, webs 6, top plate 100 x 6, feet 300 apart", Section(PROFILE_TRAPEZOID, 200, 6, 100, 6, 300),
       {{0, -50, 0}, {1, -150, 200}, {2, -150 + e, 200}, {3, -50 + e - 6 * std::tan(beta), 6},
        {4, 50 - e + 6 * std::tan(beta), 6}, {6, 150, 200}, {7, 50, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<Point> p = Section_Fill(Draw(row.S));
    for (const Indexed_Point& q : row.points) {
      SCOPED_TRACE(q.index);
      ASSERT_LT(q.index, static_cast<int>(p.size()));
      Expect_Point(p[q.index], q.x, q.y, PRINTED_MM);
    }
  }
}

TEST(ProfileDrawing, HollowRectangleTwoContoursOfTwentyInOneFill) {
  // 100 x 200, walls 8, outer radius 12, inner 4: the outer contour runs
  // clockwise on the sheet from (38, 0), the inner one back from (38, 8).
  const std::vector<std::string> records = Draw(Rolled(Section(PROFILE_RHS, 200, 8, 100, 8), 12, 4));
  const std::vector<Point> p = Section_Fill(records);
  ASSERT_EQ(p.size(), 41u);
  Expect_Point(p[0], 38, 0, PRINTED_MM);
  Expect_Point(p[4], 50, 12, PRINTED_MM);
  Expect_Point(p[20], 38, 0, PRINTED_MM);  // the outer contour closed
  Expect_Point(p[21], 38, 8, PRINTED_MM);  // i0: 50 - 8 - 4
  Expect_Point(p[22], -38, 8, PRINTED_MM);
  Expect_Point(p[26], -42, 12, PRINTED_MM);
  // i16 .. i19: the corner (42, 8) from (42, 12) about the centre (38, 12),
  // its last point 22.5 degrees before the top face.
  Expect_Point(p[37], 42, 12, PRINTED_MM);
  Expect_Point(p[40], 38 + 4 * std::sin(PI / 8), 12 - 4 * std::cos(PI / 8), PRINTED_MM);
  EXPECT_EQ(Records_Of_Kind(records, 1).size(), 40u);  // rolled: 20 outer and 20 inner edges
}

TEST(ProfileDrawing, BoxWebInclinationAndTheWedgesAlongTheWebs) {
  // Webs from the top flange's outer corners (-+b_fo/2, 15) to the bottom
  // flange's (-+b_fu/2, 280); tan alpha = ((b_fu - b_fo)/2) / (300 - 15 - 20),
  // e = t_w / cos alpha.  Each wedge runs e across the web and e down (or up)
  // its outer face.
  struct Row {
    const char* source;
    double b_fo, b_fu;
    double e;
  } rows[] = {{"narrowing downward: alpha -0.18649, e 10.1764", 200, 100, 10.1764},
              {"parallel webs: alpha 0, e = t_w", 200, 200, 10.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const double alpha = std::atan(((row.b_fu - row.b_fo) / 2) / 265);
    const double e = 10 / std::cos(alpha);
    EXPECT_NEAR(e, row.e, FOUR_DECIMALS);
    if (row.b_fo != row.b_fu) {
      EXPECT_NEAR(alpha, -0.18649, 5e-6);
    }
    const std::vector<std::string> records = Draw(Welded(Section(PROFILE_BOX, 300, 10, row.b_fo, 15, row.b_fu, 20), 0, 0));
    const auto fills = Records_Of_Kind(records, 18);
    ASSERT_EQ(fills.size(), 5u);  // the section and four wedges, welded or rolled
    const std::vector<Point> p = Points_Of(fills[0]);
    ASSERT_EQ(p.size(), 18u);
    Expect_Point(p[13], -row.b_fo / 2 + e, 15, PRINTED_MM);  // j1
    Expect_Point(p[15], row.b_fu / 2 - e, 280, PRINTED_MM);  // j3
    Expect_Point(p[17], p[13].x, p[13].y, 0.0);              // j1 again
    struct Web_End {
      Point corner, other_end;
      double inward;  // +1: the web's inner face lies towards +x
    } ends[] = {{{-row.b_fo / 2, 15}, {-row.b_fu / 2, 280}, 1},
                {{row.b_fo / 2, 15}, {row.b_fu / 2, 280}, -1},
                {{-row.b_fu / 2, 280}, {-row.b_fo / 2, 15}, 1},
                {{row.b_fu / 2, 280}, {row.b_fo / 2, 15}, -1}};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const std::vector<Point> w = Points_Of(fills[1 + k]);
      const Web_End& end = ends[k];
      const double dx = end.other_end.x - end.corner.x, dy = end.other_end.y - end.corner.y;
      const double length = std::hypot(dx, dy);
      Expect_Point(w[0], end.corner.x, end.corner.y, PRINTED_MM);
      Expect_Point(w[1], end.corner.x + end.inward * e, end.corner.y, PRINTED_MM);
      Expect_Point(w[2], end.corner.x + e * dx / length, end.corner.y + e * dy / length, PRINTED_MM);
    }
  }
}

TEST(ProfileDrawing, WeldTrianglesOfWeldedAnglesChannelsZAndHollowRectangles) {
  struct Row {
    const char* source;
    Cross_Section S;
    int triangles;
  } rows[] = {
      {"welded angle, throat 0.1: none", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 0.1, 0), 0},
      {"welded angle, throat 0.11: one", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 0.11, 0), 1},
      {"rolled angle: none", Rolled(Section(PROFILE_ANGLE, 100, 10, 80, 8), 12, 6), 0},
      {"welded hollow rectangle, no throat: four", Welded(Section(PROFILE_RHS, 200, 8, 100, 6), 0, 0), 4},
      {"rolled hollow rectangle: none", Rolled(Section(PROFILE_RHS, 200, 8, 100, 6), 12, 4), 0},
      {"welded channel: two", Welded(Section(PROFILE_U, 200, 8, 75, 11), 4, 0), 2},
      {"welded Z: two", Welded(Section(PROFILE_Z, 200, 8, 150, 10), 4, 0), 2},
      {"welded Z without flange thickness: none", Welded(Section(PROFILE_Z, 200, 8, 150, 0), 4, 0), 0},
      {"welded T: wedges, no triangles", Welded(Section(PROFILE_T, 150, 8, 150, 12), 0.05, 0), 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Count(Draw(row.S), " 20  64"), row.triangles);
  }
}

TEST(ProfileDrawing, WeldTrianglesFillTheOverlapOnTheWebsOuterSide) {
  // Corners: the inner corner of the junction, the point on the web's outer
  // face level with the flange's inner face, the outer corner.
  struct Row {
    const char* source;
    Cross_Section S;
    int flip;
    Point corners[3];
  } rows[] = {
      // leg 1 horizontal (l_1 100, t_1 10), leg 2 upward (l_2 80, t_2 8)
      {"angle", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 3, 0), 0, {{8, -10}, {0, -10}, {0, 0}}},
      {"angle flipped", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 3, 0), 1, {{8, 10}, {0, 10}, {0, 0}}},
      // channel 200 high, back of the web at x 0, the bottom flange first
      {"channel", Welded(Section(PROFILE_CHANNEL, 200, 8, 75, 11), 4, 0), 0, {{8, 89}, {0, 89}, {0, 100}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Drawing_Request request;
    request.flip = row.flip;
    const auto fills = Records_Of_Kind(Draw(row.S, request), 18);
    ASSERT_GE(fills.size(), 2u);
    const std::vector<Point> t = Points_Of(fills[1]);
    ASSERT_EQ(t.size(), 3u);
    for (int i = 0; i < 3; ++i) Expect_Point(t[i], row.corners[i].x, row.corners[i].y, PRINTED_MM);
  }
}

TEST(ProfileDrawing, MirrorFlipAndTheRoundKindsThatIgnoreBoth) {
  Drawing_Request mirrored;
  mirrored.mirror = 1;
  const std::vector<Point> flat = Section_Fill(Draw(Section(PROFILE_FLAT_BAR, 120, 12, 0, 0), mirrored));
  ASSERT_EQ(flat.size(), 4u);
  Expect_Point(flat[0], 0, 0, PRINTED_MM);
  Expect_Point(flat[2], -12, 120, PRINTED_MM);  // the bar spans x from -t to 0

  Drawing_Request flipped;
  flipped.flip = 1;
  const std::vector<Point> angle = Section_Fill(Draw(Rolled(Section(PROFILE_ANGLE, 100, 10, 80, 8), 0, 0), flipped));
  ASSERT_EQ(angle.size(), 18u);
  Expect_Point(angle[0], 0, 80, PRINTED_MM);  // leg 2 hangs below the heel
  Expect_Point(angle[2], 100, 0, PRINTED_MM);

  // Round bar and tube: the centre stays at (0, d/2) however they are asked.
  for (const Cross_Section& S : {Section(PROFILE_ROUND_BAR, 40, 0, 0, 0), Section(PROFILE_CHS, 100, 5, 0, 0)}) {
    SCOPED_TRACE(S.kind);
    const std::vector<std::string> plain = Draw(S);
    Drawing_Request everything;
    everything.rotation = 37.0;
    everything.flip = everything.mirror = 1;
    EXPECT_EQ(Draw(S, everything), plain);
    const std::vector<Point> p = Section_Fill(plain);
    Expect_Point(p[0], S.h / 2, S.h / 2, PRINTED_MM);  // the disc's first point at angle 0
  }
}

TEST(ProfileDrawing, TurnsBelowAThousandthOfARadianOrNearAQuarterSnap) {
  struct Row {
    const char* source;
    double rotation, same_as;
  } rows[] = {{"0.05 degrees is no turn", 0.05, 0.0}, {"90.03 degrees is a quarter turn", 90.03, 90.0},
              {"179.97 degrees is a half turn", 179.97, 180.0},
              {"a turn that is no number is none", std::nan(""), 0.0}};
  const Cross_Section sections[] = {Welded(Test_I(), 5, 6),
                                    Welded(Section(PROFILE_BOX, 300, 10, 200, 15, 100, 20), 0, 0),
                                    Welded(Section(PROFILE_RHS, 200, 8, 100, 6), 0, 0)};
  for (const Row& row : rows) {
    for (const Cross_Section& S : sections) {
      SCOPED_TRACE(std::string(row.source) + ", kind " + std::to_string(S.kind));
      Drawing_Request turned, reference;
      turned.rotation = row.rotation;
      reference.rotation = row.same_as;
      EXPECT_EQ(Draw(S, turned), Draw(S, reference));
    }
  }
  // A quarter turn, counter-clockwise on the sheet about the reference
  // point: (x, y) goes to (y, -x); the top-left flange tip (-75, 0) to
  // (0, 75), the bottom-right one (90, 300) to (300, -90).
  Drawing_Request quarter;
  quarter.rotation = 90.0;
  const std::vector<Point> p = Section_Fill(Draw(Welded(Test_I(), 5, 6), quarter));
  ASSERT_EQ(p.size(), 44u);
  Expect_Point(p[0], 0, 75, PRINTED_MM);
  Expect_Point(p[22], 300, -90, PRINTED_MM);
}

TEST(ProfileDrawing, NothingForKindsWithoutAShapeOrTheDescriptorRoute) {
  Cross_Section descriptor = Rolled(Test_I(), 15, 0);
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  struct Row {
    const char* source;
    Cross_Section S;
  } rows[] = {{"kind 0", Section(PROFILE_NONE, 300, 10, 0, 0)},
              {"kind 18", Section(PROFILE_KIND_COUNT, 300, 10, 0, 0)},
              {"kind -1", Section(-1, 300, 10, 0, 0)},
              {"descriptor route", descriptor}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_TRUE(Draw(row.S).empty());
  }
  Sketch_Block block;
  Profile_Drawing_Options options;
  Clear_Profile_Drawing_Options(&options);
  options.scale = 4.0;
  EXPECT_EQ(Draw_Profile_Section(&options), 4.0);  // no section
  EXPECT_EQ(Draw_Profile_Section(nullptr), 0.0);
  EXPECT_TRUE(block.records().empty());
}

TEST(ProfileDrawing, EveryKindRolledAndWeldedMirrorsIntoTheSketchFile) {
  for (int kind = PROFILE_FLAT_BAR; kind < PROFILE_KIND_COUNT; ++kind) {
    for (int rolled : {1, 0}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + (rolled ? " rolled" : " welded"));
      Cross_Section S = Section(kind, 300, 10, 160, 15, 180, 20);
      S.b_uo = S.b_uu = 20;
      S.rolled = rolled;
      S.r = 12;
      S.r_2 = 4;
      S.a_o = 5;
      S.a_u = 6;
      for (double rotation : {0.0, 30.0}) {
        Drawing_Request request;
        request.rotation = rotation;
        request.sketch_file = true;
        EXPECT_FALSE(Draw(S, request).empty());  // Draw runs the checks of block and sketch file
      }
    }
  }
}

TEST(ProfileDrawingOptions, ClearingZeroesEveryField) {
  Cross_Section S;
  Profile_Drawing_Options options;
  options.ref_x = 1;
  options.ref_y = 2;
  options.scale = 3;
  options.fill_colour = 4;
  options.line_width = 5;
  options.line_colour = 6;
  options.flip = options.mirror = 1;
  options.section = &S;
  options.rotation = 45;
  EXPECT_EQ(Clear_Profile_Drawing_Options(&options), &options);
  EXPECT_EQ(options.ref_x, 0.0);
  EXPECT_EQ(options.ref_y, 0.0);
  EXPECT_EQ(options.scale, 0.0);
  EXPECT_EQ(options.fill_colour, 0);
  EXPECT_EQ(options.line_width, 0);
  EXPECT_EQ(options.line_colour, 0);
  EXPECT_EQ(options.flip, 0);
  EXPECT_EQ(options.mirror, 0);
  EXPECT_EQ(options.section, nullptr);
  EXPECT_EQ(options.rotation, 0.0);
  EXPECT_EQ(Clear_Profile_Drawing_Options(nullptr), nullptr);
}

TEST(RotateSketchPoints, CounterClockwiseOnTheSheetWithQuarterTurnsExact) {
  struct Row {
    const char* source;
    double angle;
    Point expected;  // (10, 0) turned about (0, 0)
  } rows[] = {
      {"below 0.001 rad: untouched", 0.0009, {10, 0}},
      {"pi/2 + 0.0009: exactly up", PI / 2 + 0.0009, {0, -10}},
      {"pi - 0.0009: exactly left", PI - 0.0009, {-10, 0}},
      {"3 pi/2: exactly down", 3 * PI / 2, {0, 10}},
      {"2 pi - 0.0005: back", 2 * PI - 0.0005, {10, 0}},
      {"30 degrees", PI / 6, {10 * std::cos(PI / 6), -10 * std::sin(PI / 6)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    double x = 10, y = 0;
    Rotate_Sketch_Points(0, 0, &x, &y, 1, row.angle);
    EXPECT_NEAR(x, row.expected.x, CLOSED_FORM);
    EXPECT_NEAR(y, row.expected.y, CLOSED_FORM);
    if (row.angle != PI / 6) {
      EXPECT_EQ(x, row.expected.x);  // exact, not merely near
      EXPECT_EQ(y, row.expected.y);
    }
  }
  // About another centre: (15, 5) about (5, 5) by a quarter turn is (5, -5).
  double x = 15, y = 5;
  Rotate_Sketch_Points(5, 5, &x, &y, 1, PI / 2);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, -5.0);
}

TEST(CalcCornerArcPoints, ThreePointsOfTheQuarterSwappedByTheSign) {
  double xs[3], ys[3];
  Calc_Corner_Arc_Points(xs, ys, 4, 0, 0, 10, 10, 1);  // the quarter from +x towards +y
  const double s = 10 * std::sin(PI / 8), c = 10 * std::cos(PI / 8), d = 10 * std::sqrt(0.5);
  const Point forward[3] = {{c, s}, {d, d}, {s, c}};
  for (int j = 0; j < 3; ++j) Expect_Point({xs[j], ys[j]}, forward[j].x, forward[j].y, CLOSED_FORM);
  Calc_Corner_Arc_Points(xs, ys, 4, 0, 0, 10, 10, -1);
  for (int j = 0; j < 3; ++j) Expect_Point({xs[j], ys[j]}, forward[2 - j].x, forward[2 - j].y, CLOSED_FORM);
}

TEST(SketchWeldTriangle, OrientationsAndTheTurnAboutTheFirstCorner) {
  struct Row {
    int orientation;
    double angle;
    Point p1, p2;  // from P0 = (10, 20) with a = 4, b = 3
  } rows[] = {
      {0, 0, {6, 20}, {6, 23}},  {1, 0, {14, 20}, {14, 23}}, {2, 0, {14, 20}, {14, 17}},
      {3, 0, {6, 20}, {6, 17}},  {7, 0, {6, 20}, {6, 17}},
      // a quarter turn about P0: (dx, dy) -> (dy, -dx)
      {1, PI / 2, {10, 16}, {13, 16}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.orientation) + " turned " + std::to_string(row.angle));
    Sketch_Block block;
    Draw_Sketch_Weld_Triangle(row.orientation, 2, 0, 10, 20, 4, 3, row.angle);
    const std::vector<std::string> records = block.records();
    const auto fills = Records_Of_Kind(records, 18);
    ASSERT_EQ(fills.size(), 1u);
    const std::vector<Point> t = Points_Of(fills[0]);
    Expect_Point(t[0], 10, 20, PRINTED_MM);
    Expect_Point(t[1], row.p1.x, row.p1.y, PRINTED_MM);
    Expect_Point(t[2], row.p2.x, row.p2.y, PRINTED_MM);
    EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 4),
              (std::vector<std::string>{" 30", " 52", "50 110 110 110", " 20  64"}));
    EXPECT_EQ(Count(records, " 4 1"), 3);  // three edges, pen 1
  }
}
