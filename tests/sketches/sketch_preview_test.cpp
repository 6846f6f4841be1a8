// The girder preview of the input pages: scale and frame, ribs, the girder,
// the longitudinal stiffeners with welds and chains, the rail with its
// fastening, the load bodies, the load arrows and the notch points, read
// from the drawing trace against hand arithmetic: every scaled length
// rounded on its own by R(x) = sign(x) trunc(|x| + 5/9), the scale by
// Round_To_Step(W / width, 0.001), quarter-arc points at 22.5-degree steps,
// and the corners of wedges and arrowheads from their directions.
#include "sketches/sketch_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cross_sections/cross_section_fixtures.h"
#include "sketch_preview_fixture.h"

using namespace screen_sketch_test;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;
using namespace preview_test;

namespace {

// RGB values the preview draws in.
constexpr int GIRDER_FILL = 0xD5D5FF;      // 213 213 255
constexpr int STIFFENER_FILL = 0xE0E0E0;   // 224 224 224
constexpr int RIB_FILL = 0xDBE8DB;         // 219 232 219
constexpr int WELD_BOX = 0xC0C0D6;         // 192 192 214, also rail parts, supports and plates
constexpr int CLAMP_FILL = 0xE9E9E9;       // 233 233 233
constexpr int BOLT_FILL = 0xDBE8DB;        // 219 232 219
constexpr int RED = 0xFF0000;
constexpr int BLUE = 0x0402FC;             // 4 2 252
constexpr int PALE_RED = 0xFF6E6E;         // 255 110 110
constexpr int PALE_BLUE = 0x6E6EFF;        // 110 110 255
constexpr int BROWN = 0x804000;
constexpr int GREEN = 0x008000;
constexpr int ORANGE = 0xFF8000;

// Scale of the preview for a whole pixel per millimetre or half of one.
constexpr double ONE = 1.0, HALF = 0.5;

// The trace text of a drawn text: «text».
std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }

// The calls made while the colour of rgb was in force, tracking pxFgc.
std::vector<std::string> Calls_In(const std::vector<std::string>& calls, int rgb, const std::string& prefix) {
  const std::string set = Set_Colour(Code(rgb));
  std::vector<std::string> found;
  bool in_colour = false;
  for (const std::string& call : calls) {
    if (call.rfind("pxFgc ", 0) == 0) in_colour = call == set;
    else if (in_colour && call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The colour in force (as its pxFgc line) at the n-th call with the prefix.
std::string Colour_At(const std::vector<std::string>& calls, const std::string& prefix, size_t n) {
  std::string colour = "none";
  size_t seen = 0;
  for (const std::string& call : calls) {
    if (call.rfind("pxFgc ", 0) == 0) colour = call;
    else if (call.rfind(prefix, 0) == 0 && seen++ == n) return colour;
  }
  return "no such call";
}

// The bounding box of a "pxFill n x,y ..." call.
struct Box {
  int x1, y1, x2, y2;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}
Box Box_Of(const std::string& fill) {
  std::istringstream in(fill.substr(fill.find(' ') + 1));
  int n = 0;
  in >> n;
  Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (int x, y; in >> x && in.ignore(1) && in >> y;)
    b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
  return b;
}

// A welded I girder: h 600, t_w 10, flanges 300 x 20, welds a 5.
Cross_Section Welded_I() { return Welded(Section(PROFILE_I, 600, 10, 300, 20, 300, 20), 5, 5); }

// A position of its own for every drawing, the welded I its girder.
class Preview : public Preview_Test {
 protected:
  Preview() : Preview_Test("480x600") {}
  void SetUp() override {
    Preview_Test::SetUp();
    p.girder = Welded_I();
  }
  std::vector<std::string> Trace(int x1, int y1, int x2, int y2) {
    return Drawing_Calls([&] { Draw_Sketch_Preview(x1, y1, x2, y2, &options); });
  }
  // The welded I in (0, 0)-(220, 340): W 200, H 300, s = min(0.667,
  // 0.5) = 0.5; web axis 100, top 20.
  std::vector<std::string> Trace_Half_Scale() {
    std::vector<std::string> calls = Trace(0, 0, 220, 340);
    EXPECT_EQ(Preview_Scale, HALF);
    return calls;
  }
};

}  // namespace

TEST_F(Preview, ScaleWebAxisAndTopFromTheGirderAndTheRoomForDetails) {
  // Rectangle (10, 20)-(330, 260): W = 300, H = 200, web axis 10 + 150.
  // The girder's first outline point is its top flange's left tip, (160 -
  // R(150 s), y0).  Drawn one after the other: a girder without a scale
  // keeps the one before.
  const Cross_Section I = Welded_I();
  Cross_Section Z = Section(PROFILE_Z, 300, 8, 200, 12);
  Cross_Section thin = Section(PROFILE_I, 600, 0.3, 0.5, 0.2, 0.5, 0.2);
  struct Row {
    const char* source;
    Cross_Section girder;
    int crane_girder, load_flange, details;
    double scale;
    std::string first_point;
  } rows[] = {
      // 300 / 300 = 1, 200 / 600 = 0.3333 -> trunc(333.33 + 0.56) 0.001.
      {"I 300 x 600: s 0.333, top at y1 + 20, R(49.95) = 50", I, 0, 0, 0, 0.333, "110,40"},
      {"Z girder: the scale before", Z, 0, 0, 0, 0.333, ""},
      {"girder 0.5 mm wide: the scale before", thin, 0, 0, 0, 0.333, ""},
      // Rail 100 mm: height 700, 200 / 700 = 0.2857 -> 0.286; top at
      // 20 + 20 + R(28.6) = 69; R(150 x 0.286) = R(42.9) = 43.
      {"crane girder, 100 mm rail, load details: height + 100", I, 1, 0, 1, 0.286, "117,69"},
      {"the same without load details: no room", I, 1, 0, 0, 0.333, "110,40"},
      {"load on the bottom flange: top at y1, no margin", I, 0, 1, 0, 0.333, "110,20"},
  };
  p.crane_rail.kind = RAIL_FLAT_BAR;
  p.crane_rail.h_r = 100;
  p.crane_rail.b_r = p.crane_rail.b_k = 60;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.girder = row.girder;
    p.crane_girder = row.crane_girder;
    p.load_flange = row.load_flange;
    options.show_load_details = row.details;
    const std::vector<std::string> calls = Trace(10, 20, 330, 260);
    EXPECT_DOUBLE_EQ(Preview_Scale, row.scale);
    if (row.first_point.empty()) continue;
    const std::vector<std::string> fills = Calls_In(calls, GIRDER_FILL, "pxFill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].rfind("pxFill 44 " + row.first_point + " ", 0), 0u) << fills[0];
  }
  EXPECT_EQ(Current_Colour(), Code(BLACK));
}

TEST_F(Preview, RibCornersFollowTheCopeTheWeldOrTheRootRadius) {
  // Half scale, web axis 100, top 20.  Rib: flat bar 120 wide, 10 thick,
  // 400 long.  Right rib: web face xw = 100 + R(2.5) = 103, outer edge
  // X0 = 103 + R(60) = 163; Ytop = 20 + R(10) = 30, Ybot = 20 + 300 - 10 =
  // 310.  Arcs of radius p at 22.5-degree steps: p sin 22.5, p sin 45, p sin
  // 67.5 rounded on their own.
  p.transverse_stiffeners = 1;
  p.transverse_stiffener = Section(PROFILE_FLAT_BAR, 120, 10, 400, 0);
  options.show_ribs = 1;
  struct Row {
    const char* source;
    Cross_Section girder;
    double cope;
    int load_introduction, load_flange;
    std::string polygon;
  } rows[] = {
      // d = R(5 x 1.4142 x 0.5) = R(3.54) = 4: a straight chamfer.
      {"welded girder, cope 0.1: the weld chamfer", Welded_I(), 0.1, 0, 0,
       "pxFill 12 163,30 107,30 107,30 107,30 107,30 103,34 103,306 107,310 107,310 107,310 107,310 163,310"},
      // r = 20: R(10) = 10 about (113, 40) and (113, 300): 10 sin 22.5 =
      // 3.83 -> 4, 10 sin 45 = 7.07 -> 7, 10 sin 67.5 = 9.24 -> 9.
      {"rolled girder, cope 0.1: the root radius", Rolled(Section(PROFILE_I, 600, 10, 300, 20, 300, 20), 20, 0), 0.1,
       0, 0, "pxFill 12 163,30 113,30 109,31 106,33 104,36 103,40 103,300 104,304 106,307 109,309 113,310 163,310"},
      // c = 30: R(15) = 15 about the corners (103, 30) and (103, 310):
      // 15 sin 22.5 = 5.74 -> 6, 15 sin 45 = 10.61 -> 11, 15 sin 67.5 =
      // 13.86 -> 14.
      {"cope 30 on the welded girder: a quarter circle", Welded_I(), 30, 0, 0,
       "pxFill 12 163,30 118,30 117,36 114,41 109,44 103,45 103,295 109,296 114,299 117,304 118,310 163,310"},
      // Load introduction, not full height, load on the top flange: the rib
      // ends R(400 x 0.5) = 200 below the top flange's underside, at 230.
      {"partial rib of a load introduction", Welded_I(), 0, 1, 0,
       "pxFill 12 163,30 107,30 107,30 107,30 107,30 103,34 103,230 103,230 103,230 103,230 103,230 163,230"},
      // The same with the load on the bottom flange: it starts R(400 x
      // 0.5) = 200 above the bottom flange, at 320 - 10 - 200 = 110.
      {"partial rib, load on the bottom flange", Welded_I(), 0, 1, 1,
       "pxFill 12 163,110 103,110 103,110 103,110 103,110 103,110 103,306 107,310 107,310 107,310 107,310 163,310"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.girder = row.girder;
    p.c_st = row.cope;
    p.load_introduction = row.load_introduction;
    p.load_flange = row.load_flange;
    const std::vector<std::string> calls = row.load_flange ? Trace(0, 20, 220, 360) : Trace_Half_Scale();
    const std::vector<std::string> ribs = Calls_In(calls, RIB_FILL, "pxFill");
    ASSERT_EQ(ribs.size(), 2u);
    EXPECT_EQ(ribs[0], row.polygon);
    // The left rib: every x mirrored about the web axis, 200 - x.
    const Box right = Box_Of(ribs[0]), left = Box_Of(ribs[1]);
    EXPECT_EQ(left, (Box{200 - right.x2, right.y1, 200 - right.x1, right.y2}));
  }
}

TEST_F(Preview, RibWeldBoxesAtTheFlangeItReachesAndAlongTheWeb) {
  // The partial rib of the table above (top flange only) with a_f = 5 and
  // a_w = 4: flange box from X0 - 2 = 161 to P1.x + 2 = 109, R(7.07 x
  // 0.5) = 4 high; web box from (103, P5.y + 2 = 36) to (103 + R(2.83) =
  // 106, P6.y - 2 = 228); filled (192, 192, 214), outlined (130, 130, 130).
  p.transverse_stiffeners = 1;
  p.transverse_stiffener = Section(PROFILE_FLAT_BAR, 120, 10, 400, 0);
  p.load_introduction = 1;
  p.a_st_f = 5;
  p.a_st_w = 4;
  options.show_ribs = 1;
  const std::vector<std::string> calls = Trace_Half_Scale();
  const std::vector<std::string> boxes = Calls_In(calls, WELD_BOX, "pxFill");
  ASSERT_EQ(boxes.size(), 4u);  // two per rib
  EXPECT_EQ(boxes[0], "pxFill 4 161,30 161,34 109,34 109,30");
  EXPECT_EQ(boxes[1], "pxFill 4 103,36 103,228 106,228 106,36");
  EXPECT_EQ(boxes[2], "pxFill 4 39,30 39,34 91,34 91,30");
  EXPECT_EQ(boxes[3], "pxFill 4 97,36 97,228 94,228 94,36");
  EXPECT_EQ(Calls_In(calls, WELD_GREY, "pxTkLn").size(), 16u);  // their outlines

  // Throats of exactly 0.1 mm: no boxes.
  p.a_st_f = p.a_st_w = 0.1;
  EXPECT_TRUE(Calls_In(Trace_Half_Scale(), WELD_BOX, "pxFill").empty());
}

TEST_F(Preview, FlatWebStiffenersOnBothSidesWithWeldsAndChain) {
  // Three flats 100 x 12 on both sides, d_st,0 150, d_st 100, half scale:
  // levels y_i = 20 + R(50 i) + R(75) = 95, 145, 195, references y_i +
  // R(3) = 98 ...  Right: -90 degrees mirrored from (103 + 50, 98), so
  // the bar covers x 103 .. 153, y 92 .. 98; left: 90 degrees unmirrored
  // from (97 - 50, 98), x 47 .. 97, the same rows.
  p.longitudinal_stiffeners = 1;
  Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  Set_Group(web, 3, Section(PROFILE_FLAT_BAR, 100, 12, 0, 0), 150, 100, STIFFENERS_BOTH_SIDES, 4);
  options.show_stiffener_chains = 1;
  const std::vector<std::string> calls = Trace_Half_Scale();
  const std::vector<std::string> bars = Calls_In(calls, STIFFENER_FILL, "pxFill");
  ASSERT_EQ(bars.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Box_Of(bars[2 * i]), (Box{103, 92 + 50 * i, 153, 98 + 50 * i}));
    EXPECT_EQ(Box_Of(bars[2 * i + 1]), (Box{47, 92 + 50 * i, 97, 98 + 50 * i}));
  }
  // Welds of leg R(4 x 1.4142 x 0.5) = 3 at the faces 103 and 97, on the
  // bar's faces 95 -+ R(3): right upper, left upper, right lower, left
  // lower.
  const std::vector<std::string> welds = Calls_In(calls, WELD_GREY, "pxFill 3");
  for (const char* weld : {"pxFill 3 103,92 106,92 103,89", "pxFill 3 97,92 94,92 97,89",
                           "pxFill 3 103,98 103,101 106,98", "pxFill 3 97,98 94,98 97,101"}) {
    SCOPED_TRACE(weld);
    EXPECT_TRUE(Has(welds, weld));
  }
  // The chain at x2 - 15 = 205: one "dst0" from 20 to 95, then "dst" to
  // 145 and 195, labels at (205 + 4, middle + 3); extension lines from 195
  // to 215 at 20, 95, 145, 195.
  const std::vector<std::string> texts = Calls_Starting(calls, "pxText");
  EXPECT_EQ(texts, (std::vector<std::string>{"pxText 209 60 " + Quoted("dst0") + " 4",
                                             "pxText 209 123 " + Quoted("dst") + " 3",
                                             "pxText 209 173 " + Quoted("dst") + " 3"}));
  for (int y : {20, 95, 145, 195}) {
    const std::string Y = std::to_string(y);
    EXPECT_TRUE(Has(calls, "pxTkLn 195 " + Y + " 215 " + Y + " 1")) << y;
  }

  // A weld throat of exactly 0.1 mm: none of the welds.
  web.a_w = 0.1;
  const std::vector<std::string> without = Calls_In(Trace_Half_Scale(), WELD_GREY, "pxFill 3");
  for (const std::string& weld : without) EXPECT_EQ(weld.find(" 103,92 "), std::string::npos) << weld;
  EXPECT_EQ(welds.size() - without.size(), 12u);
}

TEST_F(Preview, StiffenerCountsFromADamagedFileStopAtTheGroupCapacity) {
  // A count no position can hold would keep the picture drawing for ever:
  // 200 stiffeners are drawn, the capacity of a group.
  p.longitudinal_stiffeners = 1;
  Set_Group(p.layouts[LAYOUT_WEB], 2000000000, Section(PROFILE_FLAT_BAR, 10, 2, 0, 0), 100, 1,
            STIFFENERS_ONE_SIDE_RIGHT, 0);
  EXPECT_EQ(Calls_In(Trace_Half_Scale(), STIFFENER_FILL, "pxFill").size(), 200u);
}

TEST_F(Preview, TheGirderIsDrawnFromACopy) {
  // The profile drawing checks the section it draws and raises a weld
  // throat below 3 mm: the position's own girder keeps its 2 mm, and its
  // derived values are not computed behind its back.
  p.girder = Welded(Section(PROFILE_I, 600, 10, 300, 20, 300, 20), 2, 2);
  Draw_Sketch_Preview(0, 0, 220, 340, &options);
  EXPECT_EQ(p.girder.a_o, 2.0);
  EXPECT_EQ(p.girder.z_s, 0.0);
  EXPECT_EQ(p.girder.A, 0.0);
}

TEST_F(Preview, FloatingARailWithClampsAndBoltsThroughThem) {
  // Rolled I h 400, flanges 300 x 20; rail A55 (b_k 55, b_r 150, h_r 65)
  // floating, no pad; bolts d 16, e 30, t_k 10, t_m 13, t_p 4, d_p 30,
  // e_s 25.  (0, 0)-(320, 505): W 300, H 465 = 400 + 65: s = 1; web axis
  // 150, top 20 + 65 = 85.  Foot edges X0 = 150 + R(75) = 225, X1 = 75;
  // e2 = min(t_fo, h_r) = 20: foot top Y1 = 65.
  p.girder = Rolled(Section(PROFILE_I, 400, 10, 300, 20, 300, 20), 27, 0);
  p.crane_girder = 1;
  Crane_Rail_Record& rail = p.crane_rail;
  Set_A_Rail(rail, 55, 150, 65, RAIL_FLOATING, RAIL_BOLTED);
  rail.e_s = 25;
  Fastener_Record& bolt = rail.fastener;
  Set_Bolt(bolt, {.d = 16, .e = 30, .t_k = 10, .t_m = 13, .t_p = 4, .d_p = 30, .washers = 1});
  options.show_load_details = 1;
  options.show_detail_dimensions = 1;
  std::vector<std::string> calls = Trace(0, 0, 320, 505);
  EXPECT_EQ(Preview_Scale, ONE);
  // Clamps: e2 = 20 over the foot, e2/2 = 10 thick, nose R(min(25, 20)/2)
  // = 10 beyond the edge, reaching R(1.5 x 25) = R(37.5) = 38.
  EXPECT_EQ(Calls_In(calls, CLAMP_FILL, "pxFill"),
            (std::vector<std::string>{"pxFill 8 225,85 225,65 205,65 205,55 235,55 235,75 263,75 263,85",
                                      "pxFill 8 75,85 75,65 95,65 95,55 65,55 65,75 37,75 37,85"}));
  // Head k = min(0.4 x 55, 65) = 22 deep from 85 - 65 = 20, R(27.5) = 28
  // wide each side; web R(13.75) = 14 each side down to the foot; foot.
  EXPECT_EQ(Calls_In(calls, WELD_BOX, "pxFill"),
            (std::vector<std::string>{"pxFill 4 178,20 178,42 122,42 122,20", "pxFill 4 164,42 164,65 136,65 136,42",
                                      "pxFill 4 225,85 225,65 75,65 75,85"}));
  // Bolts through the clamps at X0 + 25 and X1 - 25, from the clamp top
  // 85 - R(10) to the flange's underside 105: shank half 8, lower washer
  // 4, none under the head.
  EXPECT_EQ(Calls_Starting(calls, "pxRect"),
            (std::vector<std::string>{"pxRect 242 75 258 109", "pxRect 42 75 58 109"}));
  EXPECT_EQ(Calls_In(calls, BOLT_FILL, "pxFill").size(), 2u * (2 + 1 + 1));  // per bolt: two octagons, end, washer
  // "es" below the bolt end: 105 + 4 + 2 x 13 = 135; extension lines 140 to
  // 160 at the foot edge and the bolt, the dimension at 150 with its label
  // at (237 - 6, 148).
  EXPECT_TRUE(Has(calls, "pxTkLn 225 140 225 160 1"));
  EXPECT_TRUE(Has(calls, "pxTkLn 250 140 250 160 1"));
  EXPECT_TRUE(Has(calls, "pxText 231 148 " + Quoted("es") + " 2"));
  // Washers on both sides: one under the head too.
  bolt.washers = 2;
  calls = Trace(0, 0, 320, 505);
  EXPECT_EQ(Calls_Starting(calls, "pxRect")[0], "pxRect 242 71 258 109");
  EXPECT_EQ(Calls_In(calls, BOLT_FILL, "pxFill").size(), 2u * (2 + 1 + 2));
  // On a pad: the grey strip R(0.2 x 20) = 4 high on the flange.
  rail.pad = 1;
  EXPECT_TRUE(Has(Calls_In(Trace(0, 0, 320, 505), WELD_GREY, "pxFill"), "pxFill 4 225,85 225,81 75,81 75,85"));
}

TEST_F(Preview, WeldedRailHasWedgesAndNoBolts) {
  // The girder and rail above, shear resistant with continuous welds a_w
  // 5: wedges of leg R(7.07) = 7 at the foot's lower corners, no bolt.
  p.girder = Rolled(Section(PROFILE_I, 400, 10, 300, 20, 300, 20), 27, 0);
  p.crane_girder = 1;
  Set_A_Rail(p.crane_rail, 55, 150, 65, RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS);
  p.crane_rail.a_w = 5;
  options.show_load_details = 1;
  const std::vector<std::string> calls = Trace(0, 0, 320, 505);
  const std::vector<std::string> wedges = Calls_In(calls, WELD_GREY, "pxFill 3");
  EXPECT_TRUE(Has(wedges, "pxFill 3 225,85 232,85 225,78"));
  EXPECT_TRUE(Has(wedges, "pxFill 3 75,85 75,78 68,85"));
  EXPECT_TRUE(Calls_Starting(calls, "pxRect").empty());
  EXPECT_TRUE(Calls_In(calls, CLAMP_FILL, "pxFill").empty());
}

TEST_F(Preview, WheelEccentricityDimensionOnlyBeyondATenthOfAMillimetre) {
  // Flat rail 150 x 65 on the rolled I (s = 1) from y1 = 60: top 145, rail
  // top yr = 80; yd = 80 - R(R(10)) = 70; extension lines 45 to 65 at xc
  // and xw, the dimension at 55, "ey" at yd - 12 = 58, a broken line from
  // 65 to the flange's underside 165.
  p.girder = Rolled(Section(PROFILE_I, 400, 10, 300, 20, 300, 20), 27, 0);
  p.crane_girder = 1;
  p.crane_rail.kind = RAIL_FLAT_BAR;
  p.crane_rail.b_k = p.crane_rail.b_r = 150;
  p.crane_rail.h_r = 65;
  p.F_GZT = 100;
  options.show_load_details = options.show_loads = options.show_detail_dimensions = 1;
  struct Row {
    const char* source;
    double e_y;
    int xw;           // the wheel, xc - R(e_y)
    const char* ey;   // the text, or none
  } rows[] = {
      {"e_y 0.1: no dimension", 0.1, 150, nullptr},
      {"e_y -20: to the right, the text left of xc", -20, 170, "pxText 132 58 "},
      {"e_y 20: to the left, the text right of xc", 20, 130, "pxText 154 58 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.e_y = row.e_y;
    const std::vector<std::string> calls = Trace(0, 60, 320, 565);
    EXPECT_TRUE(Has(calls, "pxTri " + std::to_string(row.xw) + " 80 " + std::to_string(row.xw + 5) + " 65 " +
                               std::to_string(row.xw - 5) + " 65"));
    EXPECT_TRUE(Has(calls, "pxTkLn " + std::to_string(row.xw) + " 80 " + std::to_string(row.xw) + " 50 1"));
    if (!row.ey) {
      EXPECT_FALSE(Has(calls, "pxSLn 3"));
      for (const std::string& text : Calls_Starting(calls, "pxText")) EXPECT_EQ(text.find("ey"), std::string::npos);
      continue;
    }
    EXPECT_TRUE(Has(calls, std::string(row.ey) + Quoted("ey") + " 2"));
    EXPECT_TRUE(Has(calls, "pxTkLn 150 45 150 65 1"));
    EXPECT_TRUE(Has(calls, "pxTkLn " + std::to_string(row.xw) + " 45 " + std::to_string(row.xw) + " 65 1"));
    EXPECT_TRUE(Has(calls, "pxTkLn 150 55 " + std::to_string(row.xw) + " 55 1"));
    const auto broken = std::find(calls.begin(), calls.end(), "pxSLn 3");
    ASSERT_NE(broken, calls.end());
    EXPECT_EQ(*(broken + 1), "pxTkLn 150 65 150 165 1");
    EXPECT_EQ(*(broken + 2), "pxSLn 0");
  }
}

TEST_F(Preview, ArrowColoursFollowTheSignsOfTheVerticalLoads) {
  // Blue only when no vertical load is positive, except the crane's wheel
  // on the top flange, which is red whatever the sign; nothing when both
  // are 0.001 or less in magnitude.
  p.girder = Rolled(Section(PROFILE_I, 400, 10, 300, 20, 300, 20), 27, 0);
  p.crane_rail.b_k = p.crane_rail.b_r = 50;
  p.crane_rail.h_r = 30;
  p.n_y = 40;
  options.show_loads = 1;
  struct Row {
    const char* source;
    int crane_girder, load_flange, load_introduction;
    double F_GZG, F_GZT;
    std::vector<int> colours;  // of the arrowheads in order
  } rows[] = {
      {"crane wheel on the top flange, negative", 1, 0, 0, -50, -60, {RED}},
      {"crane wheels on the bottom flange, negative", 1, 1, 0, -50, -60, {BLUE, BLUE}},
      {"crane wheels on the bottom flange, ultimate positive", 1, 1, 0, -50, 60, {RED, RED}},
      {"bending girder, negative", 0, 0, 0, -50, -60, {BLUE}},
      {"bending girder, ultimate positive, serviceability negative", 0, 0, 0, -50, 60, {RED}},
      {"load introduction, negative: pale blue arrows", 0, 0, 1, -50, 0,
       {PALE_BLUE, PALE_BLUE, PALE_BLUE, PALE_BLUE, PALE_BLUE, BLUE}},
      {"load introduction, positive: pale red arrows", 0, 1, 1, 50, 0,
       {PALE_RED, PALE_RED, PALE_RED, PALE_RED, PALE_RED, RED}},
      {"loads of 0.001: no arrow", 1, 0, 0, 0.001, -0.001, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.crane_girder = row.crane_girder;
    p.load_flange = row.load_flange;
    p.load_introduction = row.load_introduction;
    p.F_GZG = row.F_GZG;
    p.F_GZT = row.F_GZT;
    const std::vector<std::string> calls = Trace(0, 0, 320, 505);
    ASSERT_EQ(Calls_Starting(calls, "pxTri").size(), row.colours.size());
    for (size_t i = 0; i < row.colours.size(); ++i)
      EXPECT_EQ(Colour_At(calls, "pxTri", i), Set_Colour(Code(row.colours[i]))) << i;
    EXPECT_EQ(Current_Colour(), Code(BLACK));
  }
}

// The crossing girder and the welded-on plate of a bending girder stand on
// the flange they load, with the room for them on that side.  The welded I
// (h 600, flanges 300 x 20) at the scale 1: the crossing girder h 200 with
// flanges 10 thick in (0, 0)-(320, 840), W 300, H 800 = 600 + 200, web axis
// 150; the plate max(0.3 x 600, 4 x 5) = 180 high and 300/2 - 2 x 5 = 140
// to each side of the web axis in (0, 0)-(320, 820), H 780.  On the top
// flange the girder's top lies at 20 + 200 (180) with the body above it, on
// the bottom flange at 0 with the body under its bottom face at 600.
TEST_F(Preview, LoadBodiesStandOnTheFlangeTheyLoad) {
  constexpr int CROSSING_FLANGE = 0xC4C4FF;  // 196 196 255
  p.load_introduction = 1;
  p.load_intro.crossing_girder = Section(PROFILE_I, 200, 8, 200, 10, 200, 10);
  p.load_intro.plate_weld = 5;
  options.show_load_details = 1;
  struct Row {
    const char* source;
    int kind, load_flange, height;
    std::vector<Box> boxes;  // in the body's colour
  } rows[] = {
      {"crossing girder on the top flange", LOAD_BY_CROSSING_GIRDER, 0, 840, {{0, 210, 320, 220}, {0, 20, 320, 30}}},
      {"crossing girder under the bottom flange",
       LOAD_BY_CROSSING_GIRDER,
       1,
       840,
       {{0, 600, 320, 610}, {0, 790, 320, 800}}},
      {"plate on the top flange", LOAD_BY_WELDED_PLATE, 0, 820, {{10, 20, 290, 200}}},
      {"plate under the bottom flange", LOAD_BY_WELDED_PLATE, 1, 820, {{10, 600, 290, 780}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.load_intro.load_kind = row.kind;
    p.load_flange = row.load_flange;
    const std::vector<std::string> calls = Trace(0, 0, 320, row.height);
    EXPECT_EQ(Preview_Scale, ONE);
    std::vector<Box> boxes;
    for (const std::string& fill :
         Calls_In(calls, row.kind == LOAD_BY_CROSSING_GIRDER ? CROSSING_FLANGE : WELD_BOX, "pxFill"))
      boxes.push_back(Box_Of(fill));
    EXPECT_EQ(boxes, row.boxes);
  }
}

TEST_F(Preview, LoadOfAnotherKindSpreadOverTheStiffBearingLength) {
  // Rolled kind 5: h 300, b 300, t_w 11, t_f 19, r 27, in a 170 x 190
  // rectangle from (10, 50): W = H = 150, s = 0.5, web axis 85.  s_s = 11
  // + 2 x 19 + (4 - 2 sqrt 2) 27 = 80.632 (EN 1993-1-5 6.3): small arrows
  // at 85 - R((40.316 - 20.158 i) 0.5) = 65, 75, 85, 95, 105.
  p.girder = Rolled(Section(PROFILE_H, 300, 11, 300, 19, 300, 19), 27, 0);
  p.F_GZT = 50;
  p.load_intro.load_kind = LOAD_OTHER;
  options.show_loads = options.show_load_details = 1;
  struct Row {
    const char* source;
    int load_introduction, load_flange;
    int tip_y, head_y;          // of every arrow
    int small_end, main_end;    // shaft ends
    std::string label;
  } rows[] = {
      // Top 50 + 20: 20-pixel shafts up to 50, the main one 40 up to 30
      // with its label there.
      {"on the top flange", 1, 0, 70, 55, 50, 30, "pxText 87 30 "},
      // Top at 50, bottom 50 + 150 = 200: arrows pointing up, shafts down.
      {"on the bottom flange", 1, 1, 200, 215, 220, 240, "pxText 87 246 "},
      // No load introduction and no room: head and label only.
      {"without load introduction", 0, 0, 70, 55, 0, 70, "pxText 87 70 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    p.load_introduction = row.load_introduction;
    p.load_flange = row.load_flange;
    const std::vector<std::string> calls = Trace(10, 50, 180, 240);
    EXPECT_EQ(Preview_Scale, HALF);
    std::vector<std::string> expected;
    const std::string tip = " " + std::to_string(row.tip_y) + " ", head = std::to_string(row.head_y);
    if (row.load_introduction)
      for (int x : {65, 75, 85, 95, 105}) {
        const std::string X = std::to_string(x);
        expected.push_back("pxTri " + X + tip + (row.load_flange ? std::to_string(x - 5) : std::to_string(x + 5)) +
                           " " + head + " " + (row.load_flange ? std::to_string(x + 5) : std::to_string(x - 5)) + " " +
                           head);
        EXPECT_TRUE(Has(calls, "pxTkLn " + X + tip + X + " " + std::to_string(row.small_end) + " 1"));
      }
    expected.push_back(row.load_flange ? "pxTri 85" + tip + "80 " + head + " 90 " + head
                                       : "pxTri 85" + tip + "90 " + head + " 80 " + head);
    EXPECT_EQ(Calls_Starting(calls, "pxTri"), expected);
    EXPECT_TRUE(Has(calls, "pxTkLn 85" + tip + "85 " + std::to_string(row.main_end) + " 2"));
    EXPECT_TRUE(Has(calls, row.label + Quoted("Fz,Ed") + " 5"));
  }
}

TEST_F(Preview, NotchPointsByKindActiveSwitchAndCentroid) {
  // Half scale, web axis 100, top 20; the welded I is symmetric: z_s = 300,
  // R(150).  Points at (100 - R(y/2), 20 + R(z/2)); numbers right-aligned
  // at x - 2 (5 pixels a digit) on or left of the axis, else at x + 3; at
  // y - 2, or y + 8 below the centroid.
  Fatigue_Block& block = p.fatigue_block;
  Set_Notch_Points(block, {{0, 1, 100, 0}, {-1, 1, 0, 100}, {1, 0, -80, 500}, {2, 1, 0, 300}, {3, 1, -150, 20},
                           {4, 1, 150, 580}});
  options.show_notch_points = 1;
  auto number = [](int x, int y, const std::string& text) {
    const std::string corner = std::to_string(x) + " " + std::to_string(y);
    return "pxBTxt " + corner + " " + corner + " " + Quoted(text) + " 1 0x11";
  };
  struct Row {
    const char* source;
    int only_active;
    std::vector<int> colours;
    std::vector<std::string> masks, numbers;
  } rows[] = {
      {"all points", 0, {BLUE, BROWN, GREEN, ORANGE, RED},
       {"pxMask 48 18 52 22", "pxMask 138 268 142 272", "pxMask 98 168 102 172", "pxMask 173 28 177 32",
        "pxMask 23 308 27 312"},
       {number(43, 18, "1"), number(143, 278, "3"), number(93, 168, "4"), number(178, 28, "5"),
        number(18, 318, "6")}},
      {"only active points: the third left out, the numbers kept", 1, {BLUE, GREEN, ORANGE, RED},
       {"pxMask 48 18 52 22", "pxMask 98 168 102 172", "pxMask 173 28 177 32", "pxMask 23 308 27 312"},
       {number(43, 18, "1"), number(93, 168, "4"), number(178, 28, "5"), number(18, 318, "6")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    block.governing_points_only = row.only_active;
    const std::vector<std::string> calls = Trace_Half_Scale();
    const std::vector<std::string> masks = Calls_Starting(calls, "pxMask");
    ASSERT_EQ(masks.size(), row.masks.size());
    for (size_t i = 0; i < masks.size(); ++i) {
      EXPECT_EQ(masks[i], row.masks[i] + " 1 70 F8 F8 F8 70");
      EXPECT_EQ(Colour_At(calls, "pxMask", i), Set_Colour(Code(row.colours[i])));
      EXPECT_EQ(Colour_At(calls, "pxBTxt", i), Set_Colour(Code(row.colours[i])));
    }
    EXPECT_EQ(Calls_Starting(calls, "pxBTxt"), row.numbers);
  }
  // Not on a girder outside the I family.
  p.girder = Section(PROFILE_BOX, 600, 10, 300, 20, 300, 20);
  EXPECT_TRUE(Calls_Starting(Trace_Half_Scale(), "pxMask").empty());
}

TEST_F(Preview, NotchAxesAndACountBeyondTheTable) {
  // The axes in green from the girder's top at the web axis: "yf" 20 to
  // the left, "zf" 20 down.
  options.show_notch_points = options.show_notch_axes = 1;
  std::vector<std::string> calls = Trace_Half_Scale();
  EXPECT_EQ(Colour_At(calls, "pxTkLn 80 20 100 20 2", 0), Set_Colour(Code(GREEN)));
  EXPECT_TRUE(Has(calls, "pxTkLn 100 40 100 20 2"));
  // A count from a damaged file beyond the 50 points of the table: the 50
  // points, and nothing read beyond them.
  p.fatigue_block.point_count = 1000;
  for (Notch_Point& point : p.fatigue_block.points) point.kind = NOTCH_GIRDER;
  options.show_notch_axes = 0;
  calls = Trace_Half_Scale();
  EXPECT_EQ(Calls_Starting(calls, "pxMask").size(), 50u);
  const std::vector<std::string> texts = Calls_Starting(calls, "pxBTxt");
  EXPECT_EQ(texts.size(), 50u);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& call) { return call.find(Quoted("50") + " 2 0x11") != std::string::npos; }));
}
