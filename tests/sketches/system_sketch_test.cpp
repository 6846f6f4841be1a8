// The system sketch drawn from hand-filled records: scale and window by
// hand from the layout rules (space less margins, N = the rounded-up larger
// of 100 x extent / space, k = N / 100 mm per cm), the positions of girder,
// stiffeners, welds, rail, arrows and dimensions by hand geometry of the
// sections (a fillet-weld leg is a·√2, a root arc lies on the quarter
// circle of radius r about the corner of the square it cuts), the stiff
// bearing length s_s = t_w + 2 t_f + (4 - 2√2) r of EN 1993-1-5 6.3, and
// the sketch file against the graphic block it mirrors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "system_sketch_fixture.h"

using namespace sketch_test;

namespace {

constexpr double SQRT2 = std::numbers::sqrt2;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Coordinates read back from "%lf" cm records: half a unit of the sixth
// decimal, in mm at the sketch's scale, and the rounding of the hand
// values given to four decimals.
double Printed(double scale) { return 0.5e-6 / scale + 1e-9; }
constexpr double FOUR_DECIMALS = 5e-5;
constexpr double THREE_DECIMALS = 5e-4;

using Point = std::pair<double, double>;

// Whether a filled polygon has exactly these points, in any order.
bool Has_Polygon(const Drawn_Sketch& d, const std::vector<Point>& points, double tolerance) {
  for (const std::vector<double>& shape : Shapes_Of(d.block(), 18, d.scale)) {
    if (shape.size() != 2 * points.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < points.size() && same; ++i) {
      bool found = false;
      for (std::size_t j = 0; j + 1 < shape.size() && !found; j += 2)
        found = std::fabs(shape[j] - points[i].first) < tolerance && std::fabs(shape[j + 1] - points[i].second) < tolerance;
      same = found;
    }
    if (same) return true;
  }
  return false;
}

// Whether a filled polygon spans exactly this box (its points' extremes).
bool Has_Filled_Box(const Drawn_Sketch& d, double x1, double y1, double x2, double y2) {
  const double tolerance = Printed(d.scale);
  for (const std::vector<double>& shape : Shapes_Of(d.block(), 18, d.scale)) {
    double lo_x = 1e300, hi_x = -1e300, lo_y = 1e300, hi_y = -1e300;
    for (std::size_t i = 0; i + 1 < shape.size(); i += 2) {
      lo_x = std::min(lo_x, shape[i]), hi_x = std::max(hi_x, shape[i]);
      lo_y = std::min(lo_y, shape[i + 1]), hi_y = std::max(hi_y, shape[i + 1]);
    }
    if (std::fabs(lo_x - x1) < tolerance && std::fabs(hi_x - x2) < tolerance && std::fabs(lo_y - y1) < tolerance &&
        std::fabs(hi_y - y2) < tolerance)
      return true;
  }
  return false;
}

// Whether a dimension runs from (x1, y1) to (x2, y2): its line is drawn
// h = 0.1 cm beyond both points.
bool Has_Dimension(const Drawn_Sketch& d, double x1, double y1, double x2, double y2) {
  const double extension = 0.1 / d.scale, length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  const double tolerance = Printed(d.scale) * 4;
  for (const std::vector<double>& l : Shapes_Of(d.block(), 1, d.scale))
    if (std::fabs(l[0] - (x1 - ux * extension)) < tolerance && std::fabs(l[1] - (y1 - uy * extension)) < tolerance &&
        std::fabs(l[2] - (x2 + ux * extension)) < tolerance && std::fabs(l[3] - (y2 + uy * extension)) < tolerance)
      return true;
  return false;
}

bool Has_Line(const Drawn_Sketch& d, double x1, double y1, double x2, double y2) {
  const double tolerance = Printed(d.scale);
  for (const std::vector<double>& l : Shapes_Of(d.block(), 1, d.scale))
    if (std::fabs(l[0] - x1) < tolerance && std::fabs(l[1] - y1) < tolerance && std::fabs(l[2] - x2) < tolerance &&
        std::fabs(l[3] - y2) < tolerance)
      return true;
  return false;
}

// The " 9" texts of a block with the colour in force ("r g b").
std::multimap<std::string, std::string> Coloured_Texts(const Drawn_Sketch& d) {
  std::multimap<std::string, std::string> found;
  std::string colour = "0 0 0";
  for (const std::string& r : d.block().records) {
    if (r.rfind("50 ", 0) == 0) colour = r.substr(3);
    if (r.rfind(" 9 ", 0) == 0) {
      const std::size_t open = r.find('\xAE'), close = r.rfind('\xAF');
      found.emplace(r.substr(open + 1, close - open - 1), colour);
    }
  }
  return found;
}

int Count_Texts(const Drawn_Sketch& d, const std::string& text) {
  int n = 0;
  for (const Text_Record& t : Texts_Of(d.block(), d.scale)) n += t.text == text ? 1 : 0;
  return n;
}

bool Has_Window(const Drawn_Sketch& d, const std::string& window) {
  return d.list.find("\n" + window + "\n") != std::string::npos;
}

Sketch_Record Record_Of(const Cross_Section& girder) {
  Sketch_Record R;
  Init_Sketch_Record(&R);
  R.girder = girder;
  R.show_dimensions = 1;
  R.show_scale = 1;
  return R;
}

// A welded box girder: h 600, webs 10, flanges 400 x 15 over the webs,
// overhanging 20 on each side.
Cross_Section Box_Girder() {
  Cross_Section box;
  Init_Cross_Section(&box);
  box.kind = PROFILE_BOX;
  box.h = 600, box.t_w = 10, box.b_fo = 400, box.t_fo = 15, box.b_fu = 400, box.t_fu = 15;
  box.b_uo = box.b_uu = 20;
  return box;
}

// A crane-runway girder: the rolled H with a flat-bar rail 50 x 30.
Sketch_Record Crane_Girder() {
  Sketch_Record R = Record_Of(Rolled_H());
  R.crane_girder = 1;
  R.rail.kind = RAIL_FLAT_BAR;
  R.rail.b_k = R.rail.b_r = 50;
  R.rail.h_r = 30;
  return R;
}

// Two web stiffeners of the sample: flats 80 x 8 on both sides, the first
// 250 mm below the girder's top, the second 250 mm further.
Sketch_Record Stiffened_Sample() {
  Sketch_Record R = Record_Of(Sample_Girder());
  Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
  web.count = 2;
  web.stiffener = Flat_Bar(80, 8);
  web.positions[0] = 250 - 16;
  web.positions[1] = 250;
  web.sub_panel_numbers[0] = 1;
  web.sub_panel_numbers[1] = 2;
  web.side = STIFFENER_SIDE_BOTH;
  R.show_panel_numbers = 1;
  return R;
}

}  // namespace

TEST_F(System_Sketch_Test, SampleGirderFitsItsSpaceAndMirrorsIntoTheSketchFile) {
  Sketch_Record R = Record_Of(Sample_Girder());
  // Centroid of the doubly symmetric girder: h/2 = 516 mm below the top.
  const Drawn_Sketch d = Draw(R, 0.0, 516.0, 0.0, 16.0, 10.0, 1);
  ASSERT_EQ(d.blocks.size(), 1u);
  // Space 16 - 0.8 - 2·2·0.8 = 12.0 by 10 - 0.8 - 2·0.6 = 8.0 cm: N = max(100·280/12,
  // 100·1032/8) = 12900, k = 129 mm/cm; window -(2·0.8 + 0.4) k .. 280 + 2.0 k by
  // 1032 + 1.0 k .. -1.0 k.
  EXPECT_TRUE(Has_Window(d, "-2.000000 4.170543 9.000000 -1.000000"));
  EXPECT_DOUBLE_EQ(d.scale_value, 12.9);
  const std::vector<std::string>& r = d.block().records;
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[0], " 8 6");
  EXPECT_EQ(r[1], " 7 9");
  EXPECT_EQ(r[2], " 4 1");
  EXPECT_EQ(r[3], " 38 0   0");
  // The girder first, from the top-left corner (x0 - 140, 0) = (0, 0) down to (0, 16).
  bool girder = false;
  for (const std::string& record : r)
    if (record.rfind(" 18 ", 0) == 0) {
      EXPECT_EQ(record.rfind(" 18 44 0.000000 0.000000 0.000000 0.124031 ", 0), 0u) << record;
      girder = true;
      break;
    }
  EXPECT_TRUE(girder);
  const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
  EXPECT_EQ(Sorted_Texts(texts, 10), (std::vector<std::string>{"1000", "1032", "16", "16", "280", "516"}));
  // The centroid axes at (x0 + 0, 0 + 516) = (140, 516) mm = (1.085271, 4.000000) cm, green.
  bool axes = false;
  for (std::size_t i = 1; i < r.size(); ++i)
    if (r[i].rfind(" 1  1.085271 4.000000 ", 0) == 0) axes = true;
  EXPECT_TRUE(axes);
  EXPECT_TRUE(Find_Text(texts, "zs") && Find_Text(texts, "ys"));

  ASSERT_TRUE(d.sketch_file_written);
  EXPECT_EQ(d.sketch_file.rfind("kavo-Skivo (1.0)A\n1: Kranbahnträger Achse B\n"_cp, 0), 0u);
  EXPECT_NE(d.sketch_file.find("\xAE" "1:12900\xAF"), std::string::npos);
  EXPECT_EQ(d.sketch_file.find("-area"), std::string::npos);
  // Mirrored about H = 1032: the girder's first edge from (0, 0) to (0, 16) mm.
  EXPECT_NE(d.sketch_file.find("-line @1 ( @1 0.000000 1032.000000 ) #2 0 0 1 0.0\n-point @2 0.000000 1016.000000\n"),
            std::string::npos);
  test_support::Check_Sketch_File_Mirrors(d.block(), d.sketch_file, d.scale);
  EXPECT_EQ(test_support::Temporary_Files_Of(sketch_path()), std::vector<std::string>{});
}

TEST_F(System_Sketch_Test, WebStiffenersWithTheirChainAndPanelNumbersOnlyWithTheSketchFile) {
  for (int sketch_file : {1, 0}) {
    SCOPED_TRACE(sketch_file);
    Sketch_Record R = Stiffened_Sample();
    const Drawn_Sketch d = Draw(R, 0.0, 495.4, 0.0, 16.0, 10.0, sketch_file);
    ASSERT_EQ(d.blocks.size(), 1u);
    // m1 = 1.0 with web stiffeners: space 16 - 0.8 - 4.0 = 11.2 cm, N still
    // 100·1032/8 = 12900; window -(2·1.0 + 0.4) k .. 280 + 2.4 k.
    EXPECT_TRUE(Has_Window(d, "-2.400000 4.570543 9.000000 -1.000000"));
    // The chain at x = W + m1 k = 280 + 129 = 409: 16 to 250, 250 to 500, 500 to 1016.
    EXPECT_TRUE(Has_Dimension(d, 409, 16, 409, 250));
    EXPECT_TRUE(Has_Dimension(d, 409, 250, 409, 500));
    EXPECT_TRUE(Has_Dimension(d, 409, 500, 409, 1016));
    const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
    for (const char* text : {"234", "250", "516"}) EXPECT_NE(Find_Text(texts, text), nullptr) << text;
    // Each flat on both faces of the web (140 ± 3): 80 long, 8 thick about
    // the depths 250 and 500.
    for (double y : {250.0, 500.0}) {
      EXPECT_TRUE(Has_Filled_Box(d, 143, y - 4, 223, y + 4)) << y;
      EXPECT_TRUE(Has_Filled_Box(d, 57, y - 4, 137, y + 4)) << y;
    }
    const auto numbers = Coloured_Texts(d);
    const auto colours_of = [&](const std::string& text) {
      std::vector<std::string> found;
      for (auto [at, end] = numbers.equal_range(text); at != end; ++at) found.push_back(at->second);
      std::sort(found.begin(), found.end());
      return found;
    };
    if (sketch_file) {
      EXPECT_EQ(colours_of("1"), (std::vector<std::string>{"128 64 0", "30 150 30"}));
      EXPECT_EQ(colours_of("2"), (std::vector<std::string>{"128 64 0", "30 150 30"}));
      EXPECT_EQ(colours_of("3"), (std::vector<std::string>{"30 150 30"}));
    } else {
      EXPECT_TRUE(colours_of("1").empty() && colours_of("2").empty() && colours_of("3").empty());
    }
  }
}

TEST_F(System_Sketch_Test, StressDiagramAtAFixedScale) {
  Sketch_Record R = Record_Of(Rolled_H());
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 5.0, 0.0, 0.0, 0, 100.0, -50.0);
  ASSERT_EQ(d.blocks.size(), 1u);
  // 1:5, k = 50 mm/cm; fr 5 and ks 3 with the diagram: window -(2·0.8 + 0.4) k ..
  // 300 + (5·0.8 + 0.4) k by 300 + 1.0 k .. -1.0 k.
  EXPECT_TRUE(Has_Window(d, "-2.000000 10.400000 7.000000 -1.000000"));
  EXPECT_DOUBLE_EQ(d.scale_value, 5.0);
  // q = 0.5·0.8·3·50 / 150 = 0.4 mm per N/mm²; zero line at xz = 100 q + 2·0.8·50 + 300
  // = 420; zero point z0 = 300·100/(-150) = -200, 200 mm below the top.
  const double tolerance = Printed(d.scale);
  EXPECT_TRUE(Has_Polygon(d, {{420, 0}, {420, 200}, {380, 0}}, tolerance));
  EXPECT_TRUE(Has_Polygon(d, {{420, 200}, {420, 300}, {440, 300}}, tolerance));
  const std::vector<std::string>& r = d.block().records;
  const auto at = [&](const std::string& record) { return std::find(r.begin(), r.end(), record) - r.begin(); };
  EXPECT_EQ(r.at(at(" 18 3 8.400000 0.000000 8.400000 4.000000 7.600000 0.000000 ") - 1), "50 255 50 50");
  EXPECT_EQ(r.at(at(" 18 3 8.400000 4.000000 8.400000 6.000000 8.800000 6.000000 ") - 1), "50 30 30 255");
  const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
  struct Row {
    const char* text;
    int code;
    double x, y;
    double moved = 0.0;  // mm, how far the text may stand from its place
  } rows[] = {
      {"100", 201, 425, 0},                  // xz + 0.1 k at the top, anchored top left
      {"-50", 228, 415, 300},                // xz - 0.1 k at the bottom, anchored bottom right
      // Sigma above the zero line, 0.1 k = 5 mm: the room the block takes
      // for it (its descent and margins) would touch that of "100" below
      // it, and the texts are kept apart: it stands one step of 0.05 cm = 2.5
      // mm away.
      {"\xCC", 226, 420, -5, 0.05 * 50},
      {"Maßstab 1:5.0"_cp, 201, -100, -50},  // -(2 m1 + 0.4) k, -tm k
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const Text_Record* t = Find_Text(texts, row.text);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->code, row.code);
    EXPECT_LE(std::hypot(t->x - row.x, t->y - row.y), row.moved + tolerance);
    if (row.moved > 0.0) {
      EXPECT_LT(t->y, row.y + tolerance);  // not nearer the top's text
    }
  }
  EXPECT_EQ(Count_Records(d.block(), " 7 4"), 1);
  EXPECT_EQ(Coloured_Texts(d).find("Maßstab 1:5.0"_cp)->second, "30 150 30");
}

// A compression that changes little over the depth stays within the
// allowance of the diagram as one that changes sign does (it used to be
// scaled by the difference of 10 N/mm² alone: xz = 150·6 + 380 = 1280 mm,
// far right of the window's 520 mm).  By hand at 1:5, k = 50 mm/cm: q =
// 0.5·0.8·3·50/150 = 0.4 mm per N/mm², xz = 150·0.4 + 2·0.8·50 + 300 = 440,
// x1 = 440 - 60 = 380, x2 = 440 - 56 = 384; the window as above.
TEST_F(System_Sketch_Test, StressDiagramOfANearlyUniformCompressionStaysInItsAllowance) {
  Sketch_Record R = Record_Of(Rolled_H());
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 5.0, 0.0, 0.0, 0, 150.0, 140.0);
  ASSERT_EQ(d.blocks.size(), 1u);
  EXPECT_TRUE(Has_Window(d, "-2.000000 10.400000 7.000000 -1.000000"));
  EXPECT_TRUE(Has_Polygon(d, {{440, 0}, {380, 0}, {384, 300}, {440, 300}}, Printed(d.scale)));
}

TEST_F(System_Sketch_Test, NoStressDiagramWithoutACompressedEdgeOrWithAFailedStress) {
  struct Row {
    const char* source;
    double s_top, s_bottom;
  } rows[] = {
      {"both 0", 0.0, 0.0},
      {"both in tension", -20.0, -80.0},
      {"at most 0.001", 0.001, 0.0005},
      {"a failed effective section: NaN", NaN, 50.0},
      {"an infinite stress", 80.0, INF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Record_Of(Rolled_H());
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 5.0, 0.0, 0.0, 0, row.s_top, row.s_bottom);
    ASSERT_EQ(d.blocks.size(), 1u);
    // The right margin as the left: 300 + (2·0.8 + 0.4)·50 = 400 mm = 8.0 cm.
    EXPECT_TRUE(Has_Window(d, "-2.000000 8.000000 7.000000 -1.000000"));
    EXPECT_EQ(Count_Records(d.block(), " 7 4"), 0);
    EXPECT_EQ(d.list.find("nan"), std::string::npos);
    EXPECT_EQ(d.list.find("inf"), std::string::npos);
  }
}

TEST_F(System_Sketch_Test, AutomaticScaleFromTheSpace) {
  struct Row {
    const char* source;
    double c, width, height;
    double scale_value;  // k / 10
  } rows[] = {
      // 1:0.001 is no scale: 16 - 0.8 - 3.2 = 12 cm for 300 mm, 16 - 0.8 - 1.2 = 14 cm
      // for 300 mm: N = 2500, k = 25 mm/cm.
      {"c of 0.001 chooses the scale", 0.001, 16.0, 16.0, 2.5},
      // d' raised to 2·2·0.8 + 2.8 = 6.0 cm: 2 cm for 300 mm, N = 15000, k = 150.
      {"a space too narrow keeps 2 cm for the drawing", 0.0, 3.0, 16.0, 15.0},
      {"a fixed scale", 7.5, 0.0, 0.0, 7.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Record_Of(Rolled_H());
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, row.c, row.width, row.height, 0);
    EXPECT_DOUBLE_EQ(d.scale_value, row.scale_value);
    EXPECT_EQ(d.list.find("Maßstab"_cp) != std::string::npos, row.c > 0.001);
  }
}

TEST_F(System_Sketch_Test, CraneRailWeldedWithWheelAndLateralLoad) {
  Sketch_Record R = Crane_Girder();
  R.rail.connection = RAIL_SHEAR_RESISTANT;
  R.rail.means = RAIL_CONTINUOUS_WELDS;
  R.rail.a_w = 5;
  R.wheel_load = 100000;
  R.lateral_load = 5000;
  R.rail_eccentricity = 10;
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  // W 300, H = 30 + 300: 100·300/12 = 2500 against 100·330/14 = 2357: N 2500, k 25;
  // y0 = 30 + 0.6·25 = 45 (the row of e_y); window 330 + 1.0 k = 14.2 cm.
  EXPECT_TRUE(Has_Window(d, "-2.000000 14.000000 14.200000 -1.000000"));
  const double tolerance = Printed(d.scale) * 4;
  // Arrow size: max(0.6·25/2, t_w) = 11, head 11, width 11, length 22.  The tips
  // at (x0 - e_y, y0 - h_r) = (140, 15) pointing down, (x0 + b_k/2, 15) = (175, 15)
  // pointing to -x.
  EXPECT_TRUE(Has_Polygon(d, {{140, 15}, {134.5, 4}, {145.5, 4}}, tolerance));
  EXPECT_TRUE(Has_Polygon(d, {{175, 15}, {186, 20.5}, {186, 9.5}}, tolerance));
  // e_y between x0 - e_y = 140 and x0 = 150 on the row y_e = (1 - 1)·0.6 k = 0,
  // drawn from left to right as every horizontal dimension (its tenths after
  // the whole number); the dashed web axis from y_e + 0.6 mm down to y0 + t_fo = 64.
  EXPECT_TRUE(Has_Dimension(d, 140, 0, 150, 0));
  const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
  EXPECT_NE(Find_Text(texts, "10"), nullptr);
  EXPECT_TRUE(Has_Line(d, 150, 0.6, 150, 64));
  // Rail welds: wedges of leg 5·√2 = 7.0711 at both foot edges on the flange (y0 = 45).
  const double leg = 5 * SQRT2;
  EXPECT_TRUE(Has_Polygon(d, {{175, 45}, {175 + leg, 45}, {175, 45 - leg}}, tolerance));
  EXPECT_TRUE(Has_Polygon(d, {{125, 45}, {125, 45 - leg}, {125 - leg, 45}}, tolerance));
  EXPECT_EQ(Count_Texts(d, "a5"), 2);
  // The rail 50 x 30 on the flange.
  EXPECT_TRUE(Has_Filled_Box(d, 125, 15, 175, 45));
}

TEST_F(System_Sketch_Test, WheelsOnTheBottomFlangeWithTheLocalStressPoints) {
  Sketch_Record R = Record_Of(Rolled_H());
  R.crane_girder = 1;
  R.load_on_bottom_flange = 1;
  R.wheel_load = 50000;
  R.wheel_edge_distance = 40;
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  // k 25; wheels at 150 ± (150 - 40) on the flange's upper face 300 - 19 = 281.
  const double tolerance = Printed(d.scale) * 4;
  EXPECT_TRUE(Has_Polygon(d, {{260, 281}, {254.5, 270}, {265.5, 270}}, tolerance));
  EXPECT_TRUE(Has_Polygon(d, {{40, 281}, {34.5, 270}, {45.5, 270}}, tolerance));
  EXPECT_EQ(Count_Texts(d, "40"), 2);
  for (const char* label : {"(0)", "(1)", "(2)"}) EXPECT_EQ(Count_Texts(d, label), 2) << label;
  EXPECT_EQ(Count_Records(d.block(), " 38 2 0.1 0.1 0"), 2);
  // Point (0) at the web face plus the root radius, 150 ± (5.5 + 27) = 182.5 and
  // 117.5, on the whole millimetres 183 and 118 (Round_To_Step takes a half away
  // from zero); (2) at the tip 300, (1) under the wheel at 260.
  EXPECT_TRUE(Has_Line(d, 183, 281, 183, 300));
  EXPECT_TRUE(Has_Line(d, 118, 281, 118, 300));
  EXPECT_TRUE(Has_Line(d, 300, 281, 300, 300));
  EXPECT_TRUE(Has_Line(d, 260, 281, 260, 300));
}

// The box of a text of a block, no larger than the viewer draws it (a
// digit or letter at least half the text height wide, 0.3 cm high), in mm
// at the sketch's scale: any overlap of two such boxes is one on the page.
struct Label_Box {
  std::string text;
  double x0, y0, x1, y1;
};

Label_Box Label_Box_Of(const Text_Record& t, double scale) {
  const double h = 0.3 / scale;  // the text height in mm
  const double w = 0.5 * h * static_cast<double>(t.text.size());
  // anchor code 200 + h + v: h 1 the text to the right, 2 centred, 4 to the
  // left; v 0 the text below, 24 above (y runs down the page)
  const int horizontal = (t.code - 200) & 7, vertical = (t.code - 200) & ~7;
  const double left = horizontal == 1 ? t.x : horizontal == 2 ? t.x - w / 2 : t.x - w;
  const double top = vertical == 0 ? t.y : vertical == 8 ? t.y - h / 2 : t.y - h;
  return {t.text, left, top, left + w, top + h};
}

// No two of the boxes cover each other.
void Expect_Apart(const std::vector<Label_Box>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Label_Box& a = boxes[i];
      const Label_Box& b = boxes[j];
      EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
          << "\"" << a.text << "\" at " << a.x0 << ", " << a.y0 << " covers \"" << b.text << "\" at " << b.x0 << ", "
          << b.y0;
    }
}

// The labels of the local stress points of wheels on the bottom flange:
// (1) under the wheel, (2) at the flange's tip, (0) at the web face plus
// the root radius, on both sides of the web.  Under the rolled H the two
// points (0) lie 2·(5.5 + 27) = 65 mm apart and their labels stand centred
// under them; under the welded girder of the load-introduction sample (web
// 700 x 12, flanges 320 x 20 and 320 x 40, no root) they lie 12 mm apart,
// closer than a label "(0)" is wide at the scale (0.3 cm high, 3 letters:
// at least 0.45 cm, here some 20 mm), and each stands outward of its own
// point.  No label covers another.
TEST_F(System_Sketch_Test, StressPointLabelsOfWheelsOnTheBottomFlangeStandApart) {
  Cross_Section welded;
  Init_Cross_Section(&welded);
  welded.kind = PROFILE_I;
  welded.h = 760, welded.t_w = 12, welded.b_fo = 320, welded.t_fo = 20, welded.b_fu = 320, welded.t_fu = 40;
  struct Row {
    const char* source;
    Cross_Section girder;
    double left, right;  // x of the points (0) on whole millimetres: the web's axis at 150 or 160 ± (t_w/2 + r)
    bool centred;        // the labels (0) under their points
  } rows[] = {
      {"rolled H, the points (0) 65 mm apart", Rolled_H(), 118, 183, true},
      {"welded girder, the points (0) 12 mm apart", welded, 154, 166, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Record_Of(row.girder);
    R.crane_girder = 1;
    R.load_on_bottom_flange = 1;
    R.wheel_load = 100000;
    R.wheel_edge_distance = 30;
    const Drawn_Sketch d = Draw(R, 0.0, row.girder.b_fu / 2, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    std::vector<Label_Box> boxes;
    std::vector<const Text_Record*> web_labels;
    const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
    for (const Text_Record& t : texts) {
      if (t.text != "(0)" && t.text != "(1)" && t.text != "(2)") continue;
      boxes.push_back(Label_Box_Of(t, d.scale));
      if (t.text == "(0)") web_labels.push_back(&t);
    }
    ASSERT_EQ(boxes.size(), 6u);
    Expect_Apart(boxes);
    ASSERT_EQ(web_labels.size(), 2u);
    for (const Text_Record* t : web_labels) {
      const bool right = t->x > row.girder.b_fu / 2;
      EXPECT_NEAR(t->x, right ? row.right : row.left, Printed(d.scale) * 4);
      // centred (2), or outward: the right one's text to the right (1), the
      // left one's to the left (4)
      EXPECT_EQ((t->code - 200) & 7, row.centred ? 2 : right ? 1 : 4) << t->code;
    }
  }
}

TEST_F(System_Sketch_Test, BoxGirderWithAWebAndATopFlangeStiffener) {
  const Cross_Section box = Box_Girder();
  for (int sketch_file : {1, 0}) {
    SCOPED_TRACE(sketch_file);
    Sketch_Record R = Record_Of(box);
    Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
    web.count = 1;
    web.stiffener = Flat_Bar(60, 6);
    web.positions[0] = 200 - 15;
    web.sub_panel_numbers[0] = 1;
    web.side = STIFFENER_SIDE_MINUS_Y;
    Stiffener_Group& top = R.groups[STIFFENER_GROUP_TOP];
    top.count = 1;
    top.stiffener = Flat_Bar(60, 6);
    top.positions[0] = 200 - 10;
    top.sub_panel_numbers[0] = 1;
    const Drawn_Sketch d = Draw(R, 0.0, 300.0, 0.0, 16.0, 16.0, sketch_file);
    ASSERT_EQ(d.blocks.size(), 1u);
    // W = 400 + 2·20 = 440, H 600; fl 3, m1 1.0, m2 0.6, rc 2: space 16 - 0.8 - 6 = 9.2
    // by 16 - 0.8 - 2.4 = 12.8 cm: N = max(4782.6, 4687.5) -> 4783, k = 47.83.
    EXPECT_TRUE(Has_Window(d, "-3.400000 12.599247 14.144428 -1.600000"));
    // Webs at x0 ± 195 = 25 and 415 (x0 = 220), 10 thick.  The flat at the depth
    // 15 + 185 = 200 on the left web's outer face, 20 .. -40, and copied on the right
    // web's inner face, 350 .. 410.
    EXPECT_TRUE(Has_Filled_Box(d, -40, 197, 20, 203));
    EXPECT_TRUE(Has_Filled_Box(d, 350, 197, 410, 203));
    // The flange stiffener 220 + 200 - 10 - 190 = 220, hanging 60 from the flange.
    EXPECT_TRUE(Has_Filled_Box(d, 217, 15, 223, 75));
    // Left chain at x_L - m1 k = -47.83: 185 down to the stiffener, a zero length
    // for a flat (which writes nothing), 385 to the bottom flange.
    const double x = -47.83;
    EXPECT_TRUE(Has_Dimension(d, x, 15, x, 200));
    EXPECT_TRUE(Has_Dimension(d, x, 200, x, 585));
    // Top flange rows at -m2 k = -28.698 and -57.396: 190, 190, 10, 10, then 400, 20, 20.
    const double row1 = -0.6 * 47.83, row2 = 2 * row1;
    EXPECT_TRUE(Has_Dimension(d, 410, row1, 220, row1));
    EXPECT_TRUE(Has_Dimension(d, 220, row1, 30, row1));
    EXPECT_TRUE(Has_Dimension(d, 420, row1, 410, row1));
    EXPECT_TRUE(Has_Dimension(d, 30, row1, 20, row1));
    EXPECT_TRUE(Has_Dimension(d, 420, row2, 20, row2));
    EXPECT_TRUE(Has_Dimension(d, 440, row2, 420, row2));
    EXPECT_TRUE(Has_Dimension(d, 20, row2, 0, row2));
    // Panel numbers of the box's left chain and of the flange only with the sketch
    // file, the record's panel-number switch off: green 1 and 2 and brown 1 for each.
    const auto numbers = Coloured_Texts(d);
    EXPECT_EQ(numbers.count("1"), sketch_file ? 4u : 0u);
    EXPECT_EQ(numbers.count("2"), sketch_file ? 2u : 0u);
  }
}

TEST_F(System_Sketch_Test, ALeftOutFlangePartAddsARowOfDimensions) {
  const Cross_Section box = Box_Girder();
  Sketch_Record R = Record_Of(box);
  R.groups[STIFFENER_GROUP_WEB].count = 1;
  R.groups[STIFFENER_GROUP_WEB].stiffener = Flat_Bar(60, 6);
  R.groups[STIFFENER_GROUP_WEB].positions[0] = 185;
  Stiffener_Group& top = R.groups[STIFFENER_GROUP_TOP];
  top.count = 1;
  top.stiffener = Flat_Bar(60, 6);
  top.positions[0] = 190;
  // Panel 0 of the top flange (between the right web and the stiffener) loses
  // 80 mm about 100 mm from the flange's right end.
  R.holes[STIFFENER_GROUP_TOP].width[0] = 80;
  R.holes[STIFFENER_GROUP_TOP].centre[0] = 100;
  const Drawn_Sketch d = Draw(R, 0.0, 300.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  // rc 3, tm = 3·0.6 + 0.4 = 2.2: space 16 - 0.8 - 3.6 = 11.6 cm for 600 mm, N =
  // 5173, k = 51.73; window x to 440/51.73 + 3.4, y from 600/51.73 + 2.2.
  EXPECT_TRUE(Has_Window(d, "-3.400000 11.905703 13.798685 -2.200000"));
  // The part: x_c = 220 + 200 - 100 = 320, from 280 to 360 across the flange, red.
  EXPECT_TRUE(Has_Filled_Box(d, 280, 0, 360, 15));
  // Row 1 at -m2 k: from the web's inner face 410 to 360, the part, then to the
  // stiffener's face 220 (one web: e 0).
  const double row1 = -0.6 * 51.73;
  EXPECT_TRUE(Has_Dimension(d, 410, row1, 360, row1));
  EXPECT_TRUE(Has_Dimension(d, 360, row1, 280, row1));
  EXPECT_TRUE(Has_Dimension(d, 280, row1, 220, row1));
}

TEST_F(System_Sketch_Test, LeftOutWebPartWithItsChain) {
  Sketch_Record R = Record_Of(Sample_Girder());
  R.holes[STIFFENER_GROUP_WEB].width[0] = 100;
  R.holes[STIFFENER_GROUP_WEB].centre[0] = 300;
  const Drawn_Sketch d = Draw(R, 0.0, 516.0, 0.0, 16.0, 10.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  // k 129; the part a band of the web's thickness from 250 to 350, red.
  EXPECT_TRUE(Has_Filled_Box(d, 137, 250, 143, 350));
  // Chain at x_L = -0.4 k = -51.6: 16 .. 250, 250 .. 350, 350 .. 1016; the clear web
  // depth at x_L - m1 k = -154.8.
  EXPECT_TRUE(Has_Dimension(d, -51.6, 16, -51.6, 250));
  EXPECT_TRUE(Has_Dimension(d, -51.6, 250, -51.6, 350));
  EXPECT_TRUE(Has_Dimension(d, -51.6, 350, -51.6, 1016));
  EXPECT_TRUE(Has_Dimension(d, -154.8, 16, -154.8, 1016));
}

TEST_F(System_Sketch_Test, RibCornersFollowCopeWeldOrRootRadius) {
  struct Row {
    const char* source;
    int rolled;
    double cope;
    Point top_first, top_middle, top_last;  // the upper cut: from the flange to the web
  } rows[] = {
      // Root arc about the corner of the square 27 x 27 at (155.5, 19): centre
      // (182.5, 46), its middle point at 45 degrees.
      {"rolled: root radius 27", 1, 0.0, {182.5, 19}, {182.5 - 27 * SQRT2 / 2, 46 - 27 * SQRT2 / 2}, {155.5, 46}},
      // Snipe of a_o·√2 = 4·√2 = 5.6569, the middle points on the first.
      {"welded: snipe of the weld", 0, 0.0, {155.5 + 4 * SQRT2, 19}, {155.5 + 4 * SQRT2, 19}, {155.5, 19 + 4 * SQRT2}},
      // Cope of radius 20 about the corner itself.
      {"cope 20", 1, 20.0, {175.5, 19}, {155.5 + 20 * SQRT2 / 2, 19 + 20 * SQRT2 / 2}, {155.5, 39}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section g = Rolled_H();
    g.rolled = row.rolled;
    g.a_o = 4;
    g.a_u = 6;
    Sketch_Record R = Record_Of(g);
    R.transverse_stiffener_present = 1;
    R.transverse_stiffener = Flat_Bar(100, 10);  // rib width 100 in the first slot
    R.rib_cope = row.cope;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    const std::vector<std::vector<double>> fills = Shapes_Of(d.block(), 18, d.scale);
    ASSERT_FALSE(fills.empty());
    const std::vector<double>& rib = fills[0];  // drawn before the girder
    ASSERT_EQ(rib.size(), 24u);
    const double tolerance = Printed(d.scale) + FOUR_DECIMALS;
    const Point expected[] = {{255.5, 19}, row.top_first, row.top_middle, row.top_last};
    const int index[] = {0, 1, 3, 5};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(rib[2 * index[i]], expected[i].first, tolerance) << i;
      EXPECT_NEAR(rib[2 * index[i] + 1], expected[i].second, tolerance) << i;
    }
    EXPECT_NEAR(rib[22], 255.5, tolerance);
    EXPECT_NEAR(rib[23], 281, tolerance);
  }
}

TEST_F(System_Sketch_Test, PartialRibHasASquareEndAndNoWeldThere) {
  for (int full : {1, 0}) {
    SCOPED_TRACE(full);
    Sketch_Record R = Record_Of(Rolled_H());
    R.transverse_stiffener_present = 1;
    R.transverse_stiffener = Flat_Bar(100, 10);
    R.transverse_stiffener.b_fo = 200;  // rib length L
    R.rib_full_height = full;
    R.rib_weld_flange = 5;
    R.rib_weld_web = 4;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    const std::vector<double> rib = Shapes_Of(d.block(), 18, d.scale).at(0);
    // Partial with the load on the top flange: the lower end square at
    // y0 + t_fo + L = 219, all five points of its cut on the web face.
    const double bottom = full ? 281 : 219;
    EXPECT_NEAR(rib[23], bottom, Printed(d.scale));
    for (int j = 6; j <= 10 && !full; ++j) {
      EXPECT_NEAR(rib[2 * j], 155.5, Printed(d.scale));
      EXPECT_NEAR(rib[2 * j + 1], 219, Printed(d.scale));
    }
    // Weld symbols on the first side only: two flange welds and the web weld, the
    // lower flange weld gone on a partial rib.
    EXPECT_EQ(Count_Texts(d, "a5"), full ? 2 : 1);
    EXPECT_EQ(Count_Texts(d, "a4"), 1);
  }
}

TEST_F(System_Sketch_Test, LoadsOfABendingGirderOverTheStiffBearingLength) {
  struct Row {
    const char* source;
    int crane_girder;
    double load;
    const char* bearing_colour;  // the five arrows, "" when none
    const char* main_colour;
  } rows[] = {
      {"load introduced by another body", 0, 100000, "255 100 100", "255 50 50"},
      {"no load (-10 N) drawn blue", 0, -10, "125 125 255", "30 30 255"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Record_Of(Rolled_H());
    R.load_kind = LOAD_OTHER;
    R.wheel_load = row.load;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    // k 25.  s_s = 11 + 2·19 + (4 - 2√2)·27 = 80.632 (EN 1993-1-5 6.3, rolled);
    // kind "other": A' = 0.9·0.6·25 = 13.5, head 6.75, width 4.5; tips on the top at
    // 150 - 40.316 + 20.158 i.
    const double s_s = 11 + 38 + (4 - 2 * SQRT2) * 27, tolerance = Printed(d.scale) * 4;
    EXPECT_NEAR(s_s, 80.632, THREE_DECIMALS);
    const std::vector<std::string>& r = d.block().records;
    for (int i = 0; i <= 4; ++i) {
      const double x = 150 - s_s / 2 + i * s_s / 4;
      EXPECT_TRUE(Has_Polygon(d, {{x, 0}, {x - 2.25, -6.75}, {x + 2.25, -6.75}}, tolerance)) << i;
    }
    // The main arrow 2 A' = 27 long with the head A' = 13.5, width 9.
    EXPECT_TRUE(Has_Polygon(d, {{150, 0}, {145.5, -13.5}, {154.5, -13.5}}, tolerance));
    std::string colour, bearing, main;
    for (const std::string& record : r) {
      if (record.rfind("50 ", 0) == 0) colour = record.substr(3);
      if (record.rfind(" 18 3 ", 0) == 0 && bearing.empty()) bearing = colour;
      if (record.rfind(" 18 3 6.000000 0.000000 ", 0) == 0) main = colour;
    }
    EXPECT_EQ(bearing, row.bearing_colour);
    EXPECT_EQ(main, row.main_colour);
    const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
    const Text_Record* label = Find_Text(texts, "Fz,Ed");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->code, 201);
    // Beside the arrow's shaft end, (155, -27) anchored top left; there it
    // would touch the flange width's "300" and stand above the window's top
    // edge, -tm k = -(0.6 + 0.4)·25 = -25: the texts are kept apart within
    // the window, and it stands at most 0.3 cm = 7.5 mm away.
    EXPECT_LE(std::hypot(label->x - 155, label->y + 27), 7.5 + tolerance);
    EXPECT_GE(label->y, -25 - tolerance);
    const Text_Record* width = Find_Text(texts, "300");
    ASSERT_NE(width, nullptr);
    Expect_Apart({Label_Box_Of(*label, d.scale), Label_Box_Of(*width, d.scale)});
  }
}

TEST_F(System_Sketch_Test, CraneGirderArrowsStayRedForANegativeLoad) {
  Sketch_Record R = Crane_Girder();
  R.wheel_load = -10;
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  std::string colour, arrow;
  for (const std::string& record : d.block().records) {
    if (record.rfind("50 ", 0) == 0) colour = record.substr(3);
    if (record.rfind(" 18 3 ", 0) == 0 && arrow.empty()) arrow = colour;
  }
  EXPECT_EQ(arrow, "255 50 50");
}

TEST_F(System_Sketch_Test, BodiesThatIntroduceTheLoad) {
  struct Row {
    const char* source;
    int kind;
    const char* name;       // crossing girder's name field
    int name_labels;        // how often the trimmed name is written
    double box[4];          // a filled box of the body, mm
    int below;              // the load on the bottom flange
  } rows[] = {
      // hr = 200: N = 100·500/14 -> 3572, k = 35.72; across -2·0.8 k .. 300 + 2·0.8 k.
      {"crossing girder with a long name", LOAD_BY_CROSSING_GIRDER, "HEA 200", 1, {-57.152, 0, 357.152, 200}, 0},
      {"a name of five characters is not written", LOAD_BY_CROSSING_GIRDER, "IPE20", 0, {-57.152, 0, 357.152, 200}, 0},
      // hr = max(0.3·300, 4·5) = 90 above the flange, between 150 ∓ 150 ± 2·5.
      {"welded-on plate", LOAD_BY_WELDED_PLATE, "", 0, {10, 0, 290, 90}, 0},
      // 0.3 h deep under the bottom flange.
      {"support", LOAD_BY_SUPPORT, "", 0, {0, 300, 300, 390}, 1},
      // Under the girder, the room the same below it: the girder from 0 to
      // 300, the crossing girder 300 to 500 (k = 35.72 as above), the plate
      // 300 to 390.
      {"crossing girder under the girder", LOAD_BY_CROSSING_GIRDER, "HEA 200", 1, {-57.152, 300, 357.152, 500}, 1},
      {"plate welded under the girder", LOAD_BY_WELDED_PLATE, "", 0, {10, 300, 290, 390}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Record_Of(Rolled_H());
    R.load_kind = row.kind;
    R.load_on_bottom_flange = row.below;
    R.crossing_h = 200, R.crossing_t_fo = 10, R.crossing_t_fu = 10;
    R.plate_weld_a = 5;
    std::memset(R.crossing_name, ' ', PROFILE_NAME_SIZE - 1);
    std::memcpy(R.crossing_name, row.name, std::strlen(row.name));
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    EXPECT_TRUE(Has_Filled_Box(d, row.box[0], row.box[1], row.box[2], row.box[3]));
    if (*row.name) {
      EXPECT_EQ(Count_Texts(d, row.name), row.name_labels);
    }
    // The crossing girder's flange 10 mm thick on the loaded face of the
    // girder: its bottom flange on the top flange (y 190 to 200), its top
    // flange under the bottom flange (y 300 to 310).
    if (row.kind == LOAD_BY_CROSSING_GIRDER) {
      EXPECT_TRUE(row.below ? Has_Filled_Box(d, -57.152, 300, 357.152, 310)
                            : Has_Filled_Box(d, -57.152, 190, 357.152, 200));
    }
    if (row.kind == LOAD_BY_WELDED_PLATE) {
      EXPECT_EQ(Count_Texts(d, "a5"), 1);
    }
  }
}

TEST_F(System_Sketch_Test, ACrossingNameThatFillsItsFieldIsWrittenBounded) {
  Sketch_Record R = Record_Of(Rolled_H());
  R.load_kind = LOAD_BY_CROSSING_GIRDER;
  R.crossing_h = 200;
  std::memset(R.crossing_name, 'X', PROFILE_NAME_SIZE);  // no terminator in the field
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  EXPECT_EQ(Count_Texts(d, std::string(PROFILE_NAME_SIZE, 'X')), 1);
}

// Profile names come from the position file or the profile name field:
// each drawing text that names one (the girder's beside its flange, a
// stiffener's, the crossing girder's) writes the list's escape byte 0xCE
// (╬) by its code and control bytes by their names, as the list's lines
// write a name, so that no name formats the text or ends its record.
TEST_F(System_Sketch_Test, ProfileNamesWithTheEscapeByteFormatNoDrawingText) {
  const struct {
    const char* source;
    std::string typed;
    std::string drawn;
  } names[] = {
      {"the verdict's emphasis", "\xCE" "BNachweis erbracht", "<CE>BNachweis erbracht"},
      {"an emphasis inside the name", "HE\xCE" "B300", "HE<CE>B300"},
      {"control bytes", "HE\x01" "300\x1B", "HE<SOH>300<ESC>"},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.source);
    const auto padded = [&n](char* field) {
      std::memset(field, ' ', PROFILE_NAME_SIZE - 1);
      field[PROFILE_NAME_SIZE - 1] = '\0';
      std::memcpy(field, n.typed.data(), n.typed.size());
    };
    Cross_Section g = Rolled_H();
    g.source = SECTION_SOURCE_LIBRARY;
    padded(g.name);
    Sketch_Record R = Record_Of(g);
    Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
    web.count = 1;
    web.stiffener = Flat_Bar(80, 8);
    web.stiffener.source = SECTION_SOURCE_LIBRARY;
    padded(web.stiffener.name);
    web.positions[0] = 100;
    web.side = STIFFENER_SIDE_BOTH;
    R.load_kind = LOAD_BY_CROSSING_GIRDER;
    R.crossing_h = 200, R.crossing_t_fo = 10, R.crossing_t_fu = 10;
    padded(R.crossing_name);
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
    // The girder's and the crossing girder's names trimmed; the stiffener's
    // with the blanks that pad its field.
    EXPECT_EQ(Count_Texts(d, n.drawn), 2);
    EXPECT_EQ(Count_Texts(d, n.drawn + std::string(PROFILE_NAME_SIZE - 1 - n.typed.size(), ' ')), 1);
    for (const Text_Record& t : texts) {
      EXPECT_EQ(t.text.find(n.typed), std::string::npos) << t.text;
      EXPECT_EQ(t.text.find_first_of(std::string("\x01\x1B", 2)), std::string::npos) << t.text;
    }
  }
}

TEST_F(System_Sketch_Test, EndPlateWithBoltRowsWeldsAndBearingPlate) {
  for (int rows : {3, 0}) {
    SCOPED_TRACE(rows);
    Sketch_Record R = Record_Of(Rolled_H());
    R.end_plate_shown = 1;
    R.end_plate.b = 200;
    R.end_plate.l = 400;
    R.end_plate.t = 20;
    R.end_plate_top_overhang = 50;
    R.end_plate_bottom_overhang = 50;
    R.end_plate_bolted = 1;
    R.end_plate_bolt.d = 20;
    R.end_plate_bolt.e = 37.29;
    R.end_plate_bolt.d_p = 37;
    R.end_plate_e2 = 40;
    R.end_plate_e1 = 40;
    R.end_plate_rows = rows;
    R.end_plate_pitch[0] = R.end_plate_pitch[1] = 100;
    R.end_plate_weld_top = R.end_plate_weld_bottom = 5;
    R.plate_weld_a = 4;
    R.bearing_plate_shown = 1;
    R.bearing_plate.t = 20;
    R.bearing_plate.l = 40;
    R.bearing_plate_weld_a = 3;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    // W 200, H 400: 100·200/12 = 1667 against 100·400/14 = 2857.1: N 2858, k 28.58;
    // y0 = 50, x0 = 100.
    EXPECT_TRUE(Has_Filled_Box(d, 0, 0, 200, 400));
    // The bearing plate 20 x 40 under the girder, at y0 + h = 350.
    EXPECT_TRUE(Has_Filled_Box(d, 90, 350, 110, 390));
    // Flange welds: the strip over the top flange 200 wide, 5·√2 high; beside the web
    // under the top flange from 0 to x0 - 5.5 - r = 67.5.
    EXPECT_TRUE(Has_Filled_Box(d, 0, 50 - 5 * SQRT2, 200, 50));
    EXPECT_TRUE(Has_Filled_Box(d, 0, 69, 67.5, 69 + 5 * SQRT2));
    // Rows at 40, 140, 240 from the plate's upper edge, dimensioned at -0.5·0.8 k.
    const double x = -0.4 * 28.58;
    EXPECT_EQ(Has_Dimension(d, x, 0, x, 40), rows > 0);
    EXPECT_EQ(Has_Dimension(d, x, 40, x, 140), rows > 0);
    EXPECT_EQ(Has_Dimension(d, x, 240, x, 400), rows > 0);
    EXPECT_EQ(Has_Dimension(d, 0, 400 + 0.8 * 28.58, 40, 400 + 0.8 * 28.58), rows > 0);
  }
}

TEST_F(System_Sketch_Test, NotchMarksNumberedBesideTheirPoints) {
  Cross_Section g = Rolled_H();
  g.z_s = 150;
  Sketch_Record R = Record_Of(g);
  R.notch_count = 3;
  R.notches[0] = {0, 50, 19};     // left of the web, above the centroid
  R.notches[1] = {-1, 0, 100};    // inactive
  R.notches[2] = {2, -60, 290};   // right of the web, below the centroid
  R.show_notch_axes = 1;
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
  // m1 = 0.6 with notch marks: space 16 - 0.8 - 2·2·0.6 = 12.8 cm, N = 2344, k 23.44.
  const double k = 23.44, tolerance = Printed(d.scale) * 4;
  const Text_Record* first = Find_Text(texts, "1");
  const Text_Record* third = Find_Text(texts, "3");
  ASSERT_TRUE(first && third);
  EXPECT_EQ(Find_Text(texts, "2"), nullptr);
  // P1 = (150 - 50, 19): left, at or above the centroid: anchored bottom right.
  EXPECT_EQ(first->code, 228);
  EXPECT_NEAR(first->x, 100 - 0.05 * k, tolerance);
  // P3 = (150 + 60, 290): right, below: anchored top left.
  EXPECT_EQ(third->code, 201);
  EXPECT_NEAR(third->x, 210 + 0.05 * k, tolerance);
  EXPECT_EQ(Count_Records(d.block(), " 7 10"), 1);
  EXPECT_TRUE(Find_Text(texts, "zf") && Find_Text(texts, "yf"));
}

// The points of a rail's welds lie 7 mm apart at its feet, under the weld
// symbols (numbered 17 to 20 as in the fatigue sample): each number goes
// where it covers no other text, and stays nearer its own mark than any
// other, so that it names its point.  The texts' boxes are taken no larger
// than the viewer draws them (a digit or letter at least half the text
// height wide, 0.3 cm high), so that any overlap found here is one on the
// page; the page of the fatigue sample is measured in the browser.
TEST_F(System_Sketch_Test, NotchNumbersAtTheRailFeetApartAndNearestTheirOwnMarks) {
  Sketch_Record R = Crane_Girder();
  R.rail.connection = RAIL_SHEAR_RESISTANT;
  R.rail.means = RAIL_CONTINUOUS_WELDS;
  R.rail.a_w = 5;
  R.girder.z_s = 150;
  const double toe = 25 + 5 * SQRT2;  // the weld's toe on the flange
  R.notch_count = 20;
  for (int i = 0; i < 16; ++i) R.notches[i] = {-1, 0, 0};
  R.notches[16] = {3, -25, 0};   // the foot edges and the toes: x = 175, 182.07, 125, 117.93
  R.notches[17] = {3, -toe, 0};
  R.notches[18] = {3, 25, 0};
  R.notches[19] = {3, toe, 0};
  const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
  ASSERT_EQ(d.blocks.size(), 1u);
  const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
  const double x0 = 150;
  const double marks[4] = {x0 + 25, x0 + toe, x0 - 25, x0 - toe};
  std::vector<Label_Box> boxes;
  const auto box_of = [&](const Text_Record& t) { return Label_Box_Of(t, d.scale); };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("point " + std::to_string(17 + i));
    const Text_Record* number = nullptr;  // the last one: a dimension may read "19" too
    for (const Text_Record& t : texts)
      if (t.text == std::to_string(17 + i)) number = &t;
    ASSERT_NE(number, nullptr);
    for (int j = 0; j < 4; ++j) {
      if (j == i) continue;
      EXPECT_LT(std::fabs(number->x - marks[i]), std::fabs(number->x - marks[j]));
    }
    boxes.push_back(box_of(*number));
  }
  for (const Text_Record& t : texts)
    if (t.text == "a5") boxes.push_back(box_of(t));
  ASSERT_EQ(boxes.size(), 6u);
  Expect_Apart(boxes);
}

TEST_F(System_Sketch_Test, WhatIsWrittenWhere) {
  // An old sketch file stays when no new one is written.
  const std::string old = "alte Skizze\n";
  struct Row {
    const char* source;
    bool list;
    int sketch_file;
    bool directory_exists;
    bool block, replaced;
  } rows[] = {
      {"no list: nothing, not even the sketch file", false, 1, true, false, false},
      {"the effective-section sketch writes no sketch file", true, 0, true, true, false},
      {"a sketch file that cannot be opened: the list sketch all the same", true, 1, false, true, false},
      {"the list run replaces the sketch file", true, 1, true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    test_support::Write_File(sketch_path(), old);
    if (!row.directory_exists) Program.sketch_file_name = directory_.file("missing/B0010001.SPF");
    Sketch_Record R = Record_Of(Sample_Girder());
    const Drawn_Sketch d = Draw(R, 0.0, 516.0, 0.0, 16.0, 10.0, row.sketch_file, 0.0, 0.0, row.list);
    Program.sketch_file_name = sketch_path();
    EXPECT_EQ(d.blocks.size(), row.block ? 1u : 0u);
    if (!row.list) {
      EXPECT_EQ(d.scale_value, 0.0);
    }
    const std::string now = test_support::Read_File(sketch_path());
    EXPECT_EQ(now == old, !row.replaced);
    if (row.block) {
      EXPECT_EQ(d.list.rfind("#SHOWGRAFIC\n", 0), 0u) << "only the block in the list";
    }
    EXPECT_FALSE(std::filesystem::exists(directory_.file("missing")));
    EXPECT_EQ(test_support::Temporary_Files_Of(sketch_path()), std::vector<std::string>{});
  }
}

TEST_F(System_Sketch_Test, RailFormsAndFastenings) {
  struct Row {
    const char* source;
    int kind, connection, means, pad;
    double b_k, b_r, h_r, a_w;
    const char* label;      // written on the rail or the bolt, "" none
    int weld_wedges;        // fills of the rail's weld wedges (3 points)
  } rows[] = {
      // A 65 (b_k 65, foot 175, h_r 75): head min(0.4·65, 75) = 26 deep, foot
      // min(t_fo, h_r) = 19.
      {"A-rail with its name", RAIL_FORM_A, RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS, 0, 65, 175, 75, 5, "A 65", 2},
      // 0.07·√2 = 0.099 < 0.1: no weld drawn.
      {"welds of throat 0.07 draw nothing", RAIL_FLAT_BAR, RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS, 0, 50, 50, 30,
       0.07, "", 0},
      {"high-strength bolts M20", RAIL_FLAT_BAR, RAIL_SHEAR_RESISTANT, RAIL_BOLTED, 0, 50, 50, 30, 0, "M20 ", 0},
      {"floating rail on a pad with clamps", RAIL_FLAT_BAR, RAIL_FLOATING, RAIL_BOLTED, 1, 50, 50, 30, 0, "M20 ", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Sketch_Record R = Crane_Girder();
    R.rail.kind = row.kind;
    R.rail.connection = row.connection;
    R.rail.means = row.means;
    R.rail.pad = row.pad;
    R.rail.b_k = row.b_k, R.rail.b_r = row.b_r, R.rail.h_r = row.h_r, R.rail.a_w = row.a_w;
    R.rail.e_s = 25;
    R.rail.fastener.size = 6;  // M20 of the catalogue
    R.rail.fastener.d = 20, R.rail.fastener.e = 32.95, R.rail.fastener.t_p = 3, R.rail.fastener.d_p = 37;
    R.rail.fastener.t_k = 12.5, R.rail.fastener.t_m = 19, R.rail.fastener.washers = 2;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    const double y0 = row.h_r, x0 = 150;  // no eccentricity: the rail stands on the girder's top at h_r
    if (*row.label) {
      EXPECT_EQ(Count_Texts(d, row.label), 1);
    }
    if (row.kind == RAIL_FORM_A) {
      EXPECT_TRUE(Has_Filled_Box(d, x0 - 32.5, 0, x0 + 32.5, 26));            // head
      EXPECT_TRUE(Has_Filled_Box(d, x0 - 16.25, 26, x0 + 16.25, y0 - 19));    // web
      EXPECT_TRUE(Has_Filled_Box(d, x0 - 87.5, y0 - 19, x0 + 87.5, y0));      // foot
    } else {
      EXPECT_TRUE(Has_Filled_Box(d, x0 - 25, 0, x0 + 25, y0));  // a flat bar: the foot is the whole rail
    }
    const double leg = row.a_w * SQRT2, x_f = x0 + row.b_r / 2;  // at the foot's right edge
    EXPECT_EQ(Has_Polygon(d, {{x_f, y0}, {x_f + leg, y0}, {x_f, y0 - leg}}, Printed(d.scale) * 4),
              row.weld_wedges > 0);
    if (row.connection == RAIL_FLOATING) {
      // Clamp on the right: x_f = 175, t_r = 30, m = min(30, 25) = 25, e_s 25.
      EXPECT_TRUE(Has_Polygon(d, {{175, 30}, {175, 0}, {145, 0}, {145, -15}, {187.5, -15}, {187.5, 15}, {212.5, 15},
                                  {212.5, 30}},
                              Printed(d.scale) * 4));
      EXPECT_TRUE(Has_Filled_Box(d, 125, 24, 175, 30));  // the pad, 0.2 t_r under the foot
    }
  }
}

TEST_F(System_Sketch_Test, LibraryNamesOfGirderAndStiffenersWrittenOnceAndBounded) {
  struct Row {
    const char* source;
    int side;
    int name_code;  // anchor of the stiffener's name: top left on the +x side, top right on the -x side
  } rows[] = {
      {"both sides: the name on the +x side", STIFFENER_SIDE_BOTH, 201},
      {"-x side only: the name there", STIFFENER_SIDE_MINUS_Y, 204},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section g = Rolled_H();
    g.source = SECTION_SOURCE_LIBRARY;
    std::memset(g.name, ' ', PROFILE_NAME_SIZE - 1);
    std::memcpy(g.name, "HE 300 B", 8);
    Sketch_Record R = Record_Of(g);
    Stiffener_Group& web = R.groups[STIFFENER_GROUP_WEB];
    web.count = 1;
    web.stiffener = Flat_Bar(80, 8);
    web.stiffener.source = SECTION_SOURCE_LIBRARY;
    std::memset(web.stiffener.name, 'L', PROFILE_NAME_SIZE);  // the field full, no terminator
    web.positions[0] = 100;
    web.side = row.side;
    const Drawn_Sketch d = Draw(R, 0.0, 150.0, 0.0, 16.0, 16.0, 0);
    ASSERT_EQ(d.blocks.size(), 1u);
    const std::vector<Text_Record> texts = Texts_Of(d.block(), d.scale);
    // The girder's name goes beside its bottom flange, (x0 + b_fu/2 + 0.1 k,
    // y0 + h) anchored bottom left, only where it covers no dimension: the
    // flange thickness is dimensioned m1 k (1 cm with web stiffeners) right of the flange,
    // nearer than the eight characters reach, so the name stands under the
    // web, (x0, y0 + h + 0.1 k) anchored top centre.
    const Text_Record* girder = Find_Text(texts, "HE 300 B");
    ASSERT_NE(girder, nullptr);
    EXPECT_EQ(girder->code, 202);
    EXPECT_NEAR(girder->x, 150, Printed(d.scale) * 4);
    EXPECT_NEAR(girder->y, 300 + 0.1 / d.scale, Printed(d.scale) * 4);
    const std::string name(PROFILE_NAME_SIZE, 'L');
    EXPECT_EQ(Count_Texts(d, name), 1);
    EXPECT_EQ(Find_Text(texts, name)->code, row.name_code);
  }
}
