// The notch points generated from the girder, its stiffeners and the rail,
// their detail categories and references (EN 1993-1-9 Tables 8.1, 8.2, 8.4,
// 8.5, 8.10), the carry-over of the user's settings, the governing points
// and the side.  Coordinates are hand calculations from the section
// dimensions given with each case.
#include "crane_runway/notch_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crane_runway/fatigue_verification.h"
#include "notch_point_fixtures.h"

using namespace notch_test;

namespace {

constexpr int T = NOTCH_TOP_FLANGE;
constexpr int W = NOTCH_WEB;
constexpr int B = NOTCH_BOTTOM_FLANGE;
constexpr int LOCATION_BITS = T | W | B;
constexpr int X_BIT = NOTCH_LONGITUDINAL_CATEGORY;
constexpr int WHEEL = NOTCH_WHEEL_STRESSES;
constexpr int UNWELDED = NOTCH_UNWELDED;

// Kind, place and location bits of the points from `first` on (0-based).
void Expect_Points(const Fatigue_Block& block, int first, int kind, const std::vector<Expected_Point>& expected) {
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const int i = first + static_cast<int>(k);
    SCOPED_TRACE("point " + std::to_string(i + 1));
    const Notch_Point& point = block.points[i];
    EXPECT_EQ(point.kind, kind);
    EXPECT_NEAR(point.y, expected[k].y, COORDINATE_TOLERANCE);
    EXPECT_NEAR(point.z, expected[k].z, COORDINATE_TOLERANCE);
    EXPECT_EQ(point.flags & LOCATION_BITS, expected[k].flags);
  }
}

struct Categories {
  double x, tau, z;  // N/mm²
  int flags;         // every bit
  const char* reference;
};

void Expect_Categories(const Notch_Point& point, const Categories& expected) {
  EXPECT_EQ(point.delta_sigma_x_C, expected.x);
  EXPECT_EQ(point.delta_tau_C, expected.tau);
  EXPECT_EQ(point.delta_sigma_z_C, expected.z);
  EXPECT_EQ(point.flags, expected.flags);
  EXPECT_STREQ(point.table_reference, expected.reference);
}

int Count_Kind(const Fatigue_Block& block, int kind) {
  int n = 0;
  for (int i = 0; i < block.point_count; ++i) n += block.points[i].kind == kind;
  return n;
}

// HE 400 A: t_w/2 = 5.5, root radius 27, flange faces at 19 and 371 mm.
const std::vector<Expected_Point> HE_400_A_POINTS = {
    {-150.0, 0.0, T},   {-150.0, 19.0, T},  {-32.5, 19.0, T},   {-5.5, 46.0, W},
    {-5.5, 344.0, W},   {-32.5, 371.0, B},  {-150.0, 371.0, B}, {-150.0, 390.0, B},
    {150.0, 390.0, B},  {150.0, 371.0, B},  {32.5, 371.0, B},   {5.5, 344.0, W},
    {5.5, 46.0, W},     {32.5, 19.0, T},    {150.0, 19.0, T},   {150.0, 0.0, T}};

// The governing points of a girder of 16 points (numbers from 1): the
// flange tips at both faces, and at both flanges whatever flange the wheel
// runs on the web toes and the flange-to-web points (offsets 0, 7, 8, 15
// and 2 to 5, 10 to 13).
const std::set<int> GOVERNING_GIRDER_POINTS = {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 16};

// The numbers of a set with further ones.
std::set<int> With(std::set<int> numbers, std::initializer_list<int> more) {
  numbers.insert(more);
  return numbers;
}

// The default rail, 50 mm wide, with fillet welds a_w 5: leg √2·5 = 7.07.
const std::vector<Expected_Point> WELDED_RAIL_POINTS = {
    {-25.0, 0.0, T}, {-32.07, 0.0, T}, {25.0, 0.0, T}, {32.07, 0.0, T}};

TEST(Notch_Points, Edition_Defaults_Rolled_Girder_With_Welded_Rail) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  ASSERT_EQ(b.point_count, 20);
  Expect_Points(b, 0, NOTCH_GIRDER, HE_400_A_POINTS);
  Expect_Points(b, 16, NOTCH_CRANE_RUNWAY, WELDED_RAIL_POINTS);

  // Rolled girder: 160 for the plain member (Table 8.1 detail 2), shear 100
  // at the web ends (8.1 detail 6), wheel stresses at the root radius 160
  // (Table 8.10 detail 1).
  const Categories plain{160.0, 0.0, 0.0, T | X_BIT | UNWELDED, " 8.1(2)"};
  const Categories web_top{160.0, 100.0, 160.0, W | X_BIT | WHEEL | UNWELDED, " 8.1(2) 8.1(6) 8.10(1)"};
  const Categories web_bottom{160.0, 100.0, 0.0, W | X_BIT | UNWELDED, " 8.1(2) 8.1(6)"};
  // The rail welds: σ_z 36 raised to 40 (Table 8.5 detail 3), τ 80 (8.5
  // detail 8); the flange at the weld toe 100 (Table 8.2 detail 7).
  const Categories rail_weld{0.0, 80.0, 40.0, T | NOTCH_WELD | WHEEL | NOTCH_RAISED_SIGMA_Z, " 8.5(3)* 8.5(8)"};
  const Categories weld_toe{100.0, 0.0, 0.0, T | X_BIT | WHEEL, " 8.2(7)"};
  struct Row {
    int number;
    Categories expected;
  };
  const Row rows[] = {{1, plain},      {4, web_top},    {5, web_bottom},  {12, web_bottom}, {13, web_top},
                      {16, plain},     {17, rail_weld}, {18, weld_toe},   {19, rail_weld},  {20, weld_toe}};
  for (const Row& row : rows) {
    SCOPED_TRACE("point " + std::to_string(row.number));
    Expect_Categories(b.points[row.number - 1], row.expected);
  }
  EXPECT_EQ(Active_Numbers(b), With(GOVERNING_GIRDER_POINTS, {17, 18, 19, 20}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(b.points[i].utilisation, 0.0);
}

TEST(Notch_Points, Welded_Crane_Girder_With_Fillet_Welds_At_Both_Flanges) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.girder = Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  ASSERT_EQ(b.point_count, 20);
  // Welded: the points at the flange faces lie on the web (t_w/2 = 5), the
  // weld toes √2·5 = 7.07 mm further along the web.
  Expect_Points(b, 0, NOTCH_GIRDER,
                {{-150.0, 0.0, T}, {-150.0, 20.0, T}, {-5.0, 20.0, W}, {-5.0, 27.07, W},
                 {-5.0, 772.93, W}, {-5.0, 780.0, W}, {-150.0, 780.0, B}, {-150.0, 800.0, B},
                 {150.0, 800.0, B}, {150.0, 780.0, B}, {5.0, 780.0, W}, {5.0, 772.93, W},
                 {5.0, 27.07, W}, {5.0, 20.0, W}, {150.0, 20.0, T}, {150.0, 0.0, T}});
  struct Row {
    int number;
    Categories expected;
  };
  // Tips 160 (Table 8.1 detail 1); web-flange welds τ 80 (8.5 detail 8);
  // the web at the weld toes 100 (8.2 detail 7), τ 100, wheel stresses at
  // fillet welds 36 raised to 40 (Table 8.10 detail 4).
  const Categories tip_top{160.0, 0.0, 0.0, T | X_BIT | UNWELDED, " 8.1(1)"};
  const Categories weld{0.0, 80.0, 0.0, W | NOTCH_WELD, " 8.5(8)"};
  const Categories toe_top{100.0, 100.0, 40.0, W | X_BIT | WHEEL | NOTCH_RAISED_SIGMA_Z, " 8.2(7) 8.1(6) 8.10(4)*"};
  const Categories toe_bottom{100.0, 100.0, 0.0, W | X_BIT, " 8.2(7) 8.1(6)"};
  const Row rows[] = {{1, tip_top}, {3, weld},       {4, toe_top}, {5, toe_bottom}, {6, weld},
                      {11, weld},   {13, toe_top},   {14, weld},   {16, tip_top}};
  for (const Row& row : rows) {
    SCOPED_TRACE("point " + std::to_string(row.number));
    Expect_Categories(b.points[row.number - 1], row.expected);
  }
  EXPECT_EQ(Active_Numbers(b), With(GOVERNING_GIRDER_POINTS, {17, 18, 19, 20}));
}

TEST(Notch_Points, Wheel_Stresses_At_A_Through_Welded_Top_Flange) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.girder = Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0);
  p.girder.through_welded_top = 1;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  // Full penetration: no fillet, the toe lies at the flange face; Table 8.10
  // detail 2, 71, not raised.
  const Notch_Point& toe = p.fatigue_block.points[3];
  EXPECT_NEAR(toe.z, 20.0, COORDINATE_TOLERANCE);
  Expect_Categories(toe, {100.0, 100.0, 71.0, W | X_BIT | WHEEL, " 8.2(7) 8.1(6) 8.10(2)"});
}

TEST(Notch_Points, Rolled_Girder_With_A_Second_Radius_Has_Twenty_Points) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.crane_girder = 0;
  // IPN 300 (DIN 1025-1): h 300, b 125, t_w 10.8, t_f 16.2, r1 10.8, r2 6.5.
  p.girder = Rolled(Section(PROFILE_S, 300.0, 10.8, 125.0, 16.2, 125.0, 16.2), 10.8, 6.5);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  ASSERT_EQ(b.point_count, 20);
  Expect_Points(b, 0, NOTCH_GIRDER,
                {{-62.5, 0.0, T},    {-62.5, 9.7, T},    {-56.0, 16.2, T},   {-16.2, 16.2, T},   {-5.4, 27.0, W},
                 {-5.4, 273.0, W},   {-16.2, 283.8, B},  {-56.0, 283.8, B},  {-62.5, 290.3, B},  {-62.5, 300.0, B},
                 {62.5, 300.0, B},   {62.5, 290.3, B},   {56.0, 283.8, B},   {16.2, 283.8, B},   {5.4, 273.0, W},
                 {5.4, 27.0, W},     {16.2, 16.2, T},    {56.0, 16.2, T},    {62.5, 9.7, T},     {62.5, 0.0, T}});
  // The offsets of the web categories count in the twenty-point run as
  // they fall; the governing-points option, whose offsets would leave out
  // places that govern (the tip at the bottom face, the web above the bottom
  // radius), keeps every point of such a girder.
  EXPECT_EQ(Active_Numbers(b), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_STREQ(b.points[3].table_reference, " 8.1(2) 8.1(6) 8.10(1)");
}

TEST(Notch_Points, Transverse_Stiffener_Points_Around_Both_Flanges_And_The_Web) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.transverse_stiffeners = 1;
  p.transverse_stiffener = Flat_Bar(120.0, 12.0);
  p.c_st = 30.0;
  p.a_st_f = 4.0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  ASSERT_EQ(b.point_count, 32);
  // HE 400 A with a corner cut of 30: stiffener edge at 5.5 + 120 = 125.5.
  Expect_Points(b, 16, NOTCH_TRANSVERSE_STIFFENER,
                {{-125.5, 19.0, T}, {-35.5, 19.0, T}, {-5.5, 49.0, W}, {-5.5, 341.0, W}, {-35.5, 371.0, B},
                 {-125.5, 371.0, B}, {125.5, 371.0, B}, {35.5, 371.0, B}, {5.5, 341.0, W}, {5.5, 49.0, W},
                 {35.5, 19.0, T}, {125.5, 19.0, T}});
  Expect_Points(b, 28, NOTCH_CRANE_RUNWAY, WELDED_RAIL_POINTS);
  // Flanges: transverse attachment l = 12 + 2·√2·4 = 23.3 <= 50: 80 (Table
  // 8.4 detail 7); the web beside the stiffener, where its welds end: shear
  // 100 (8.1 detail 6) and the principal stress against the same 80 (8.4
  // detail 7, "principal stresses if the stiffener terminates in the web"),
  // which the web point once did not get.  Its flags stay those it had, so
  // that the user's on/off state carries over.
  Expect_Categories(b.points[16], {80.0, 0.0, 0.0, T | X_BIT, " 8.4(7)"});
  Expect_Categories(b.points[18], {80.0, 100.0, 0.0, W, " 8.1(6) 8.4(7)"});
  // The stiffener's governing points, on a crane-runway girder as on any
  // other: the flange points at its edge (offsets 0, 5, 6, 11) and the web
  // points at both junctions (2, 3, 8, 9).
  EXPECT_EQ(Active_Numbers(b), With(GOVERNING_GIRDER_POINTS, {17, 19, 20, 22, 23, 25, 26, 28, 29, 30, 31, 32}));
  p.crane_girder = 0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  EXPECT_EQ(Active_Numbers(b), With(GOVERNING_GIRDER_POINTS, {17, 19, 20, 22, 23, 25, 26, 28}));
}

TEST(Notch_Points, Transverse_Stiffener_Category_By_The_Attachment_Length_Of_Its_Welds) {
  // EN 1993-1-9 Table 8.4 detail 7: l = t_s + 2·√2·a <= 50 mm: 80, else 71;
  // the limit within 0.001 mm.  Stiffener 12 mm thick.  Each point takes l
  // of the welds it lies at: the flange points (17, 18, 21, 22 on the left)
  // the flange welds a_st,f, the weld ends on the web (19, 20, 25, 26) the
  // web welds a_st,w (once the flange welds' throat counted there too).
  const auto throat = [](double l) { return (l - 12.0) / (2.0 * std::sqrt(2.0)); };
  struct Row {
    const char* source;
    double a_st_f, a_st_w;  // weld throats at the flanges and at the web, mm
    double flange, web;     // the categories by hand
  } rows[] = {{"a_st,f 4, a_st,w 4: l = 23.3 both", 4.0, 4.0, 80.0, 80.0},
              {"a_st,f 14, a_st,w 14: l = 51.6 both", 14.0, 14.0, 71.0, 71.0},
              {"a_st,f 14 (51.6), a_st,w 4 (23.3)", 14.0, 4.0, 71.0, 80.0},
              {"a_st,f 4 (23.3), a_st,w 14 (51.6)", 4.0, 14.0, 80.0, 71.0},
              {"a_st,f 0 (12), a_st,w 8 (34.6)", 0.0, 8.0, 80.0, 80.0},
              {"l = 50.0005 at the flanges, 50.002 at the web", throat(50.0005), throat(50.002), 80.0, 71.0},
              {"l = 50.002 at the flanges, 50.0005 at the web", throat(50.002), throat(50.0005), 71.0, 80.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.transverse_stiffeners = 1;
    p.transverse_stiffener = Flat_Bar(120.0, 12.0);
    p.a_st_f = row.a_st_f;
    p.a_st_w = row.a_st_w;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    for (int i = 16; i < 28; ++i) {
      const bool web_end = (p.fatigue_block.points[i].flags & NOTCH_WEB) != 0;
      EXPECT_EQ(p.fatigue_block.points[i].delta_sigma_x_C, web_end ? row.web : row.flange) << i + 1;
    }
    EXPECT_NEAR(p.fatigue_block.stiffener_attachment.l, 12.0 + 2.0 * std::sqrt(2.0) * row.a_st_f, 1e-9);
    EXPECT_NEAR(p.fatigue_block.web_end_attachment.l, 12.0 + 2.0 * std::sqrt(2.0) * row.a_st_w, 1e-9);
  }
}

// The edition defaults (HE 400 A) on a crane-runway or bending girder with
// a wheel of F newtons on the flange given (1 the bottom flange), n mm from
// its edge.
void Set_Wheel(Position_Record& p, int crane_girder, int flange, double n, double F) {
  Init_Fatigue_Defaults(&p);
  p.crane_girder = crane_girder;
  p.load_flange = flange;
  p.n_y = n;
  p.F_GZG = F;
}

// A wheel on the bottom flange of a crane-runway girder bends the flange
// most under it (EN 1993-6 Table 5.2, place 1): where the wheel's line,
// |y| = b_fu/2 - n, crosses a stiffener's flange weld between its end at
// the web and its edge, the weld gets a point there on either side (29 on
// the left, 30 on the right, after the stiffener's 12), with the flange
// points' category by a_st,f; the option "maßgebende Kerbpunkte" keeps them
// and the points beside the web on that flange (21, 24), which take the
// bending at the web.  HE 400 A with flat bars 120 × 12: the weld from
// 5.5 + 27 = 32.5 to 125.5 mm.  The web ends' category follows a_st,w.
TEST(Notch_Points, Transverse_Stiffener_Points_Where_The_Wheels_Line_Crosses_Their_Bottom_Weld) {
  struct Row {
    const char* source;
    int crane_girder;
    int flange;
    double n;          // mm
    double crossing;   // |y| of the new points; 0: none
    double a_st_f;     // its category by l = 12 + 2·√2·a_st,f
    double category;
  };
  const Row rows[] = {
      {"the wheel 100 mm from the web's axis", 1, 1, 50.0, 100.0, 4.0, 80.0},
      {"a_st,f 14: l = 51.6 mm, 71", 1, 1, 50.0, 100.0, 14.0, 71.0},
      {"the wheel 0.01 mm inside the edge", 1, 1, 150.0 - 125.49, 125.49, 4.0, 80.0},
      {"the wheel on the edge's line: none", 1, 1, 150.0 - 125.5, 0.0, 4.0, 0.0},
      {"the wheel beyond the edge: none", 1, 1, 20.0, 0.0, 4.0, 0.0},
      {"the wheel on the weld's end at the web: none", 1, 1, 150.0 - 32.5, 0.0, 4.0, 0.0},
      {"the wheel on the top flange: none", 1, 0, 50.0, 0.0, 4.0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Set_Wheel(p, row.crane_girder, row.flange, row.n, 40000.0);
    p.transverse_stiffeners = 1;
    p.transverse_stiffener = Flat_Bar(120.0, 12.0);
    p.a_st_f = row.a_st_f;
    p.a_st_w = 4.0;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Fatigue_Block& b = p.fatigue_block;
    const bool crossing = row.crossing > 0.0;
    EXPECT_EQ(Count_Kind(b, NOTCH_TRANSVERSE_STIFFENER), crossing ? 14 : 12);
    if (!crossing) continue;
    Expect_Points(b, 28, NOTCH_TRANSVERSE_STIFFENER, {{-row.crossing, 371.0, B}, {row.crossing, 371.0, B}});
    for (int i : {28, 29}) Expect_Categories(b.points[i], {row.category, 0.0, 0.0, B | X_BIT, " 8.4(7)"});
    // The governing points: the stiffener's edges, web ends, the points
    // beside the web on the wheel's flange and the crossings.
    for (int number : {17, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30})
      EXPECT_EQ(b.points[number - 1].active, 1) << number;
    for (int number : {18, 27}) EXPECT_EQ(b.points[number - 1].active, 0) << number;
  }
}

TEST(Notch_Points, Transverse_Stiffener_Edge_And_Corner_By_Section_And_Girder) {
  struct Row {
    const char* source;
    Cross_Section stiffener;
    Cross_Section girder;
    double edge;                  // |y| of the outer points, mm
    double corner_top, corner_bottom;  // distances beside the web of the flange and web points, mm
  };
  Cross_Section angle = Section(PROFILE_ANGLE, 100.0, 10.0, 80.0, 8.0);
  Cross_Section tee = Section(PROFILE_T, 100.0, 10.0, 60.0, 12.0);
  Cross_Section channel = Section(PROFILE_CHANNEL, 140.0, 7.0, 60.0, 10.0);
  const Row rows[] = {
      {"flat bar: its height", Flat_Bar(120.0, 12.0), HE_400_A(), 125.5, 27.0, 27.0},
      {"angle: height less the leg thickness", angle, HE_400_A(), 5.5 + 100.0 - 8.0, 27.0, 27.0},
      {"T: height less the flange thickness", tee, HE_400_A(), 5.5 + 100.0 - 12.0, 27.0, 27.0},
      {"channel: its leg length", channel, HE_400_A(), 5.5 + 60.0, 27.0, 27.0},
      {"welded girder: the weld legs", Flat_Bar(120.0, 12.0),
       Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0), 125.0, 5.0 * std::sqrt(2.0), 5.0 * std::sqrt(2.0)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.girder = row.girder;
    p.transverse_stiffeners = 1;
    p.transverse_stiffener = row.stiffener;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Cross_Section& g = row.girder;
    const double half_web = g.t_w / 2.0;
    Expect_Points(p.fatigue_block, 16, NOTCH_TRANSVERSE_STIFFENER,
                  {{-row.edge, g.t_fo, T},
                   {-half_web - row.corner_top, g.t_fo, T},
                   {-half_web, g.t_fo + row.corner_top, W},
                   {-half_web, g.h - g.t_fu - row.corner_bottom, W},
                   {-half_web - row.corner_top, g.h - g.t_fu, B},
                   {-row.edge, g.h - g.t_fu, B}});
  }
}

// Two web stiffeners, flat bars 100 x 20, at 100 and 250 mm from the top,
// weld throat 4: reach of the weld toes 20/2 + √2·4 = 15.657 mm.
void Set_Two_Web_Stiffeners(Position_Record& p, int side) {
  Set_Web_Stiffeners(p, 2, Flat_Bar(100.0, 20.0), 100.0, 150.0, 4.0, side);
}

TEST(Notch_Points, Longitudinal_Stiffener_Points_On_The_Faces_That_Carry_Them) {
  const std::vector<double> z = {84.343, 115.657, 234.343, 265.657};
  struct Row {
    const char* source;
    int side;
    std::vector<double> faces;  // y of the web faces, in order
  } rows[] = {{"right face (+y)", STIFFENERS_ONE_SIDE_RIGHT, {5.5}},
              {"left face (-y)", STIFFENERS_ONE_SIDE_LEFT, {-5.5}},
              {"both faces, the left first", STIFFENERS_BOTH_SIDES, {-5.5, 5.5}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    Set_Two_Web_Stiffeners(p, row.side);
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Fatigue_Block& b = p.fatigue_block;
    const int n = 4 * static_cast<int>(row.faces.size());
    ASSERT_EQ(b.point_count, 16 + n + 4);
    std::vector<Expected_Point> expected;
    for (double y : row.faces)
      for (double z_k : z) expected.push_back({y, z_k, W});
    Expect_Points(b, 16, NOTCH_LONGITUDINAL_STIFFENER, expected);
    // Rolled girder: 100 for the web at a longitudinal attachment (Table 8.2
    // detail 7) and shear 100, below the web toes' 160: every one of them
    // can govern.
    for (int i = 16; i < 16 + n; ++i) {
      Expect_Categories(b.points[i], {100.0, 100.0, 0.0, W | X_BIT, " 8.2(7) 8.1(6)"});
      EXPECT_EQ(b.points[i].active, 1);
    }
  }
}

TEST(Notch_Points, Longitudinal_Stiffener_Weld_Toes_By_Stiffener_Kind) {
  // Welded girder: only the longitudinal category.  The toe lies half the
  // stiffener's width on the web plus the fillet's leg a/cos((θ + 90°)/2)
  // from the stiffener's centre: θ = 0 gives √2·a.
  Cross_Section trapezoid = Section(PROFILE_TRAPEZOID, 100.0, 6.0, 80.0, 6.0, 200.0);
  struct Row {
    const char* source;
    Cross_Section stiffener;
    double reach;  // mm
  } rows[] = {{"flat bar: half its thickness", Flat_Bar(100.0, 20.0), 10.0 + 4.0 * std::sqrt(2.0)},
              {"channel: half its depth", Section(PROFILE_CHANNEL, 80.0, 6.0, 45.0, 8.0), 40.0 + 4.0 * std::sqrt(2.0)},
              // θ = atan(60/100) = 30.964°, cos(60.482°) = 0.49268: leg 8.1186.
              {"trapezoid: half its foot, inclined webs", trapezoid, 100.0 + 8.1186}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.girder = Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0);
    Set_Two_Web_Stiffeners(p, STIFFENERS_ONE_SIDE_RIGHT);
    p.layouts[LAYOUT_WEB].section = row.stiffener;
    p.layouts[LAYOUT_WEB].d_st = 300.0;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Expect_Points(p.fatigue_block, 16, NOTCH_LONGITUDINAL_STIFFENER,
                  {{5.0, 100.0 - row.reach, W}, {5.0, 100.0 + row.reach, W}, {5.0, 400.0 - row.reach, W},
                   {5.0, 400.0 + row.reach, W}});
    Expect_Categories(p.fatigue_block.points[16], {100.0, 0.0, 0.0, W | X_BIT, " 8.2(7)"});
  }
}

TEST(Notch_Points, Crane_Runway_Points_By_Fastening_And_Wheel) {
  struct Row {
    const char* source;
    int connection, means, wheel_flange;
    Cross_Section girder;
    double n;  // the wheel's distance from the flange's edge, mm
    std::vector<Expected_Point> points;
    std::vector<Categories> categories;  // of the points in turn; the last one for the rest
  };
  // Bolts and clamps: holes in the flange, 90 (Table 8.1 detail 11), the
  // bolts in shear 100 (8.1 detail 15).  A rail 100 wide, e_s 25.
  const Categories bolt{90.0, 100.0, 0.0, T | X_BIT | WHEEL | NOTCH_BOLT | UNWELDED, " 8.1(11) 8.1(15)"};
  // A wheel on the bottom flange bends it locally on both faces (EN 1993-6
  // 5.8): under the wheels and at the web junction, where that bending is
  // largest for a wheel near the web (the flange's point 0).
  const Categories rolled_flange{160.0, 0.0, 0.0, B | X_BIT | WHEEL | UNWELDED, " 8.1(2)"};
  const Categories rolled_at_web{160.0, 0.0, 0.0, B | X_BIT | WHEEL | UNWELDED | NOTCH_BOTTOM_FLANGE_POINT_0,
                                 " 8.1(2)"};
  const Categories welded_flange{125.0, 0.0, 0.0, B | X_BIT | WHEEL | UNWELDED, " 8.1(5)"};
  const Categories welded_at_web{125.0, 0.0, 0.0, B | X_BIT | WHEEL | UNWELDED | NOTCH_BOTTOM_FLANGE_POINT_0,
                                 " 8.1(5)"};
  // The flange at the toe of its fillet weld to the web: the weld toe's
  // 100 (Table 8.2), as the web's toe at that weld has.
  const Categories weld_toe{100.0, 0.0, 0.0, B | X_BIT | WHEEL | NOTCH_BOTTOM_FLANGE_POINT_0, " 8.2(7)"};
  const double toe = 5.0 + std::sqrt(2.0) * 5.0;  // t_w/2 + √2·a_u of the welded girder
  const Row rows[] = {
      {"bolted rail: the bolt rows", RAIL_SHEAR_RESISTANT, RAIL_BOLTED, 0, HE_400_A(), 20.0,
       {{-25.0, 0.0, T}, {25.0, 0.0, T}}, {bolt}},
      {"floating rail: the clamps beside it", RAIL_FLOATING, RAIL_BOLTED, 0, HE_400_A(), 20.0,
       {{-75.0, 0.0, T}, {75.0, 0.0, T}}, {bolt}},
      // Under the wheels b_fu/2 - n = 130 mm from the web's axis on the
      // flange's upper face (z = h - t_fu) and on its underside (z = h), and
      // on a rolled girder the underside below the upper face's points at
      // the root radius, t_w/2 + r = 5.5 + 27 = 32.5 mm.
      {"wheel on the bottom flange of a rolled girder, n 20", RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS, 1,
       HE_400_A(), 20.0,
       {{-130.0, 371.0, B}, {130.0, 371.0, B}, {-130.0, 390.0, B}, {130.0, 390.0, B}, {-32.5, 390.0, B},
        {32.5, 390.0, B}},
       {rolled_flange, rolled_flange, rolled_flange, rolled_flange, rolled_at_web}},
      // On a welded girder (125, Table 8.1 detail 5) the web junction's
      // points are the flange's side of the flange-to-web welds' toes,
      // t_w/2 + √2·a_u = 12.07 mm from the web's axis, on the upper face
      // and the underside below them (once it had none there: the girder's
      // points at the junction lie on the web and in the welds).
      {"wheel on the bottom flange of a welded girder, n 20", RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS, 1,
       Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0), 20.0,
       {{-130.0, 780.0, B}, {130.0, 780.0, B}, {-130.0, 800.0, B}, {130.0, 800.0, B}, {-toe, 800.0, B},
        {toe, 800.0, B}, {-toe, 780.0, B}, {toe, 780.0, B}},
       {welded_flange, welded_flange, welded_flange, welded_flange, welded_at_web, welded_at_web, weld_toe}},
      // A wheel near the web, n = 125 mm (25 mm from the web's axis): the
      // same points, the wheel's nearer the web than 25 mm only by n.
      {"wheel on the bottom flange of a welded girder, n 125", RAIL_SHEAR_RESISTANT, RAIL_CONTINUOUS_WELDS, 1,
       Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0), 125.0,
       {{-25.0, 780.0, B}, {25.0, 780.0, B}, {-25.0, 800.0, B}, {25.0, 800.0, B}, {-toe, 800.0, B},
        {toe, 800.0, B}, {-toe, 780.0, B}, {toe, 780.0, B}},
       {welded_flange, welded_flange, welded_flange, welded_flange, welded_at_web, welded_at_web, weld_toe}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.girder = row.girder;
    p.crane_rail.b_k = p.crane_rail.b_r = 100.0;
    p.crane_rail.connection = row.connection;
    p.crane_rail.means = row.means;
    p.load_flange = row.wheel_flange;
    p.n_y = row.n;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Fatigue_Block& b = p.fatigue_block;
    ASSERT_EQ(b.point_count, 16 + static_cast<int>(row.points.size()));
    Expect_Points(b, 16, NOTCH_CRANE_RUNWAY, row.points);
    for (int i = 16; i < b.point_count; ++i) {
      SCOPED_TRACE("point " + std::to_string(i + 1));
      const std::size_t k = std::min(static_cast<std::size_t>(i - 16), row.categories.size() - 1);
      Expect_Categories(b.points[i], row.categories[k]);
      EXPECT_EQ(b.points[i].active, 1);
    }
  }
}

TEST(Notch_Points, Floating_Rail_Held_By_Welds_Has_No_Points) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.crane_rail.connection = RAIL_FLOATING;
  p.crane_rail.means = RAIL_CONTINUOUS_WELDS;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  EXPECT_EQ(p.fatigue_block.point_count, 16);
}

TEST(Notch_Points, Intermittent_Rail_Welds_Take_The_Attachment_Category) {
  // Flange at the end of the weld sections, attachment length l = t_fo +
  // √2·a_w (+ a_o on a welded girder), rail 50 wide.
  struct Row {
    const char* source;
    Cross_Section girder;
    double a_w;
    double x;
    const char* reference;
  } rows[] = {{"HE 400 A, a_w 5: l = 19 + 7.07 = 26.1", HE_400_A(), 5.0, 80.0, " 8.5(1)"},
              {"welded girder flange 60, a_o 5, a_w 8: l = 60 + 11.31 + 5 = 76.3",
               Welded_Girder(800.0, 10.0, 300.0, 60.0, 5.0), 8.0, 71.0, " 8.5(1)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.girder = row.girder;
    p.crane_rail.means = RAIL_STAGGERED_WELDS;
    p.crane_rail.a_w = row.a_w;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Expect_Categories(p.fatigue_block.points[17], {row.x, 0.0, 0.0, T | X_BIT | WHEEL, row.reference});
    EXPECT_EQ(p.fatigue_block.points[19].delta_sigma_x_C, row.x);
  }
}

TEST(Notch_Points, Attachment_Category_By_Length_And_Thickness) {
  // EN 1993-1-9 Table 8.5, details 1 to 6 (longitudinal attachments), the
  // limits taken 0.001 mm wide.
  struct Row {
    double l, t, category;
  } rows[] = {{50.0, 10.0, 80.0},   {50.0009, 10.0, 80.0}, {50.002, 10.0, 71.0}, {80.0, 10.0, 71.0},
              {100.0, 10.0, 63.0},  {120.0, 60.0, 56.0},   {150.0, 20.0, 56.0},  {150.0, 25.0, 50.0},
              {200.0, 60.0, 50.0},  {250.0, 30.0, 50.0},   {250.0, 40.0, 45.0},  {300.0, 60.0, 45.0},
              {400.0, 50.0, 40.0},  {400.0, 60.0, 36.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("l " + std::to_string(row.l) + ", t " + std::to_string(row.t));
    EXPECT_EQ(Get_Attachment_Category(row.l, row.t), row.category);
  }
}

TEST(Notch_Points, Wheel_On_The_Bottom_Flange_Governing_Points_And_Categories) {
  struct Row {
    const char* source;
    Cross_Section girder;
    int crane_girder;
    std::set<int> active;
  } rows[] = {
      {"rolled crane-runway girder", HE_400_A(), 1, With(GOVERNING_GIRDER_POINTS, {17, 18, 19, 20, 21, 22})},
      // Every point of the wheel's flange governs: also the web junction's
      // on both faces (21 to 24).
      {"welded crane-runway girder: the flange's inner face at the tips too", Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0),
       1, With(GOVERNING_GIRDER_POINTS, {7, 10, 17, 18, 19, 20, 21, 22, 23, 24})},
      {"welded bending girder", Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0), 0, GOVERNING_GIRDER_POINTS},
      {"rolled bending girder", HE_400_A(), 0, GOVERNING_GIRDER_POINTS}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.girder = row.girder;
    p.crane_girder = row.crane_girder;
    p.load_flange = 1;
    p.n_y = 20.0;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    EXPECT_EQ(Active_Numbers(p.fatigue_block), row.active);
  }
}

TEST(Notch_Points, Wheel_On_The_Bottom_Flange_Local_Stress_Bits) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.load_flange = 1;
  p.n_y = 20.0;
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  // HE 400 A: the web above the bottom root radius (offsets 4, 11) takes the
  // wheel stresses at 160 (Table 8.10 detail 1); the top web point none.
  Expect_Categories(b.points[4], {160.0, 100.0, 160.0, W | X_BIT | WHEEL | UNWELDED, " 8.1(2) 8.1(6) 8.10(1)"});
  Expect_Categories(b.points[3], {160.0, 100.0, 0.0, W | X_BIT | UNWELDED, " 8.1(2) 8.1(6)"});
  // The bottom flange beside the web (offsets 5, 10) uses the flange
  // stresses of point 0, the flange at the tip on its upper face (6, 9) and
  // on its underside (7, 8) those of point 2, the flange's local bending
  // acting on both faces; each carries the transverse category Y = X in the
  // work record.  So do the crane runway's points on both faces under the
  // wheel and on the underside below the root radius (point 0).
  EXPECT_EQ(b.points[5].flags, B | X_BIT | NOTCH_BOTTOM_FLANGE_POINT_0 | WHEEL | UNWELDED);
  EXPECT_EQ(b.points[6].flags, B | X_BIT | WHEEL | UNWELDED);
  EXPECT_EQ(b.points[7].flags, B | X_BIT | WHEEL | UNWELDED);
  EXPECT_EQ(b.points[8].flags, B | X_BIT | WHEEL | UNWELDED);
  EXPECT_EQ(b.points[20].flags, B | X_BIT | NOTCH_BOTTOM_FLANGE_POINT_0 | WHEEL | UNWELDED);
  auto work = std::make_unique<Fatigue_Work_Record>();
  ASSERT_EQ(Build_Fatigue_Work(&p, work.get()), 0);
  ASSERT_EQ(Assign_Notch_Categories(work.get()), 0);
  for (int i : {5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21})
    EXPECT_EQ(work->points[i].delta_sigma_y_C, 160.0) << "point " << i + 1;
  for (int i : {0, 4, 15}) EXPECT_EQ(work->points[i].delta_sigma_y_C, 0.0) << "point " << i + 1;
}

// The web's vertical stress under a wheel hanging on the bottom flange is
// not computed: the categories for it (the web toes above that flange,
// offsets 4 and 11: 160 on HE 400 A, 40* at fillet welds) are marked as
// not verified (the notch-case table reads "n.n." there); under a wheel on
// the top flange, without a wheel load and on a bending girder none is.
TEST(Notch_Points, The_Webs_Vertical_Category_Under_A_Hanging_Wheel_Is_Marked_Not_Verified) {
  struct Row {
    const char* source;
    Cross_Section girder;
    int crane_girder, flange;
    double F;  // N
    bool marked;
  };
  const Row rows[] = {
      {"rolled, wheel on the bottom flange", HE_400_A(), 1, 1, 40000.0, true},
      {"welded, wheel on the bottom flange", Welded_Girder(800.0, 10.0, 300.0, 20.0, 5.0), 1, 1, 40000.0, true},
      {"rolled, wheel on the top flange", HE_400_A(), 1, 0, 40000.0, false},
      {"rolled, no wheel load", HE_400_A(), 1, 1, 0.0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Set_Wheel(p, row.crane_girder, row.flange, 20.0, row.F);
    p.girder = row.girder;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Fatigue_Block& b = p.fatigue_block;
    for (int i = 0; i < b.point_count; ++i) {
      SCOPED_TRACE(i + 1);
      const bool z = b.points[i].delta_sigma_z_C > 0.0;
      EXPECT_EQ(b.points[i].unverified_components, row.marked && z ? NOTCH_COMPONENT_SIGMA_Z : 0);
    }
    if (row.flange == 1 && row.F > 0.0) {
      EXPECT_GT(b.points[4].delta_sigma_z_C, 0.0);
      EXPECT_GT(b.points[11].delta_sigma_z_C, 0.0);
    }
  }
}

TEST(Notch_Points, Assignment_Clears_Its_Own_Bits_And_Keeps_The_Others) {
  auto work = std::make_unique<Fatigue_Work_Record>();
  Init_Fatigue_Work(work.get());
  work->girder = HE_400_A();
  work->point_count = 2;
  // A girder point with stale bits of an earlier assignment and a point of
  // no kind: the location bits, 0x800 and bits no rule knows stay.
  work->points[0].kind = NOTCH_GIRDER;
  work->points[0].flags = T | 0x2 | 0x4 | 0x8 | 0x10 | 0x100 | 0x200 | 0x1000;
  work->points[0].delta_sigma_z_C = 71.0;
  work->points[1].kind = NOTCH_NONE;
  work->points[1].flags = W | 0x1 | 0x4 | 0x800;
  work->points[1].delta_tau_C = 80.0;
  ASSERT_EQ(Assign_Notch_Categories(work.get()), 0);
  EXPECT_EQ(work->points[0].flags, T | X_BIT | UNWELDED | 0x1000);
  EXPECT_EQ(work->points[0].delta_sigma_z_C, 0.0);
  EXPECT_EQ(work->points[1].flags, W | UNWELDED);
  EXPECT_EQ(work->points[1].delta_tau_C, 0.0);
}

TEST(Notch_Points, Carry_Over_Of_The_Users_Settings) {
  struct Row {
    const char* source;
    double dy;          // the previous point moved by, mm
    int flip_flags;     // bits changed on the previous point
    int standard;       // built-in categories
    int active;         // expected state of point 2
    double x;           // expected category of point 2
    const char* reference;
  } rows[] = {
      {"moved by 0.0005 mm: the same point, still off", 0.0005, 0, 1, 0, 160.0, " 8.1(2)"},
      {"moved by 0.002 mm: a new point, on", 0.002, 0, 1, 1, 160.0, " 8.1(2)"},
      {"other flags: a new point, on", 0.0, NOTCH_BOTTOM_FLANGE_POINT_0, 1, 1, 160.0, " 8.1(2)"},
      {"table off, same point: the user's category, no reference", 0.0005, 0, 0, 0, 125.0, ""},
      {"table off, new point: no category", 0.002, 0, 0, 1, 0.0, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.fatigue_block.governing_points_only = 0;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    Notch_Point& user = p.fatigue_block.points[1];
    user.active = 0;
    user.delta_sigma_x_C = 125.0;
    user.delta_tau_C = 90.0;
    user.y += row.dy;
    user.flags ^= row.flip_flags;
    p.fatigue_block.standard_notch_cases = row.standard;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Notch_Point& point = p.fatigue_block.points[1];
    EXPECT_EQ(point.active, row.active);
    EXPECT_EQ(point.delta_sigma_x_C, row.x);
    EXPECT_EQ(point.delta_tau_C, row.x == 125.0 ? 90.0 : 0.0);
    EXPECT_STREQ(point.table_reference, row.reference);
    EXPECT_NEAR(point.y, -150.0, COORDINATE_TOLERANCE);
    // The components the table gives a category stay noted, with the
    // user's categories too (the verification fails a point whose own ones
    // leave one out): Δσ_x at the flange tip, Δσ_z and Δτ at the rail weld.
    EXPECT_EQ(point.table_components, NOTCH_COMPONENT_SIGMA_X);
    EXPECT_EQ(p.fatigue_block.points[16].table_components, NOTCH_COMPONENT_SIGMA_Z | NOTCH_COMPONENT_TAU);
    // The first point is unchanged: on, with the table's category, which
    // with the table off it keeps as the user's.
    EXPECT_EQ(p.fatigue_block.points[0].active, 1);
    EXPECT_EQ(p.fatigue_block.points[0].delta_sigma_x_C, 160.0);
    EXPECT_STREQ(p.fatigue_block.points[0].table_reference, row.standard ? " 8.1(2)" : "");
  }
}

TEST(Notch_Points, Governing_Only_Overrides_The_Users_On_Off_State) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  p.fatigue_block.points[1].active = 1;  // a point the user switched on
  p.fatigue_block.points[0].active = 0;  // and a governing one off
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  EXPECT_EQ(Active_Numbers(p.fatigue_block), With(GOVERNING_GIRDER_POINTS, {17, 18, 19, 20}));
}

TEST(Notch_Points, One_Side_Of_The_Girder_Only) {
  struct Row {
    const char* source;
    int side;
    bool dropped_positive;  // the points with y > 0 are dropped
  } rows[] = {{"point side 1: points with y above 0 dropped", 1, true},
              {"point side 2: points with y below 0 dropped", 2, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Position_Record p;
    Init_Fatigue_Defaults(&p);
    p.crane_girder = 0;
    p.fatigue_block.point_side = row.side;
    ASSERT_EQ(Generate_Notch_Points(&p), 0);
    const Fatigue_Block& b = p.fatigue_block;
    ASSERT_EQ(b.point_count, 16);
    EXPECT_EQ(Count_Kind(b, NOTCH_GIRDER), 8);
    EXPECT_EQ(Count_Kind(b, NOTCH_NONE), 8);
    for (int i = 0; i < 16; ++i) {
      const bool positive = b.points[i].y > 0.0;
      EXPECT_EQ(b.points[i].kind == NOTCH_NONE, positive == row.dropped_positive) << "point " << i + 1;
      // The other side's points keep their kind aside, for the run to
      // verify those whose ranges differ from their mirror points'.
      EXPECT_EQ(b.points[i].other_side_kind, positive == row.dropped_positive ? NOTCH_GIRDER : NOTCH_NONE)
          << "point " << i + 1;
    }
  }
}

TEST(Notch_Points, More_Than_Fifty_Candidates_Stop_At_Fifty) {
  // 16 girder points, 12 at the transverse stiffener, five web stiffeners on
  // both faces (20) and four at the rail: 52 candidates.
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  p.transverse_stiffeners = 1;
  Set_Web_Stiffeners(p, 5, Flat_Bar(100.0, 20.0), 80.0, 50.0, 4.0, STIFFENERS_BOTH_SIDES);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  ASSERT_EQ(b.point_count, MAX_NOTCH_POINTS);
  EXPECT_EQ(Count_Kind(b, NOTCH_LONGITUDINAL_STIFFENER), 20);
  // The rail's group is cut after its first two points, which keep their
  // categories by their offsets.
  Expect_Points(b, 48, NOTCH_CRANE_RUNWAY, {{-25.0, 0.0, T}, {-32.07, 0.0, T}});
  EXPECT_STREQ(b.points[48].table_reference, " 8.5(3)* 8.5(8)");
  EXPECT_STREQ(b.points[49].table_reference, " 8.2(7)");
}

TEST(Notch_Points, A_Girder_Outside_The_Double_T_Family_Gets_None) {
  Position_Record p;
  Init_Fatigue_Defaults(&p);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  p.girder = Section(PROFILE_BOX, 800.0, 10.0, 300.0, 20.0, 300.0, 20.0);
  ASSERT_EQ(Generate_Notch_Points(&p), 0);
  const Fatigue_Block& b = p.fatigue_block;
  EXPECT_EQ(b.point_count, 20);
  EXPECT_EQ(Count_Kind(b, NOTCH_NONE), 20);
  EXPECT_EQ(b.points[0].delta_sigma_x_C, 0.0);
  EXPECT_STREQ(b.points[0].table_reference, "");
  EXPECT_EQ(Generate_Notch_Points(nullptr), 1);
}

}  // namespace
