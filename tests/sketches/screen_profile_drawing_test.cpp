// The member sections on the input pages: outline points, fills, outlines
// and weld marks per profile kind in screen pixels (read from the drawing
// trace and from the screen), against hand arithmetic: every length times
// the scale rounded on its own by sign(x) trunc(|x| + 5/9) and then added,
// arc points at 22.5-degree steps about the corner of the square of the
// tangent points, centroids of the plates as area-weighted means, and the
// quarter turn x' = cx + (y - cy), y' = cy - (x - cx) on the screen.
#include "sketches/screen_profile_drawing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cross_sections/cross_section_fixtures.h"
#include "platform/png_dump.h"
#include "screen_drawing_support.h"

using namespace screen_sketch_test;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

namespace {

constexpr double PI = std::numbers::pi;
constexpr int SECTION_FILL = 0xD5D5FF;  // the preview's girder fill, 213 213 255

struct Point {
  int x, y;
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};
std::ostream& operator<<(std::ostream& out, const Point& p) { return out << "(" << p.x << ", " << p.y << ")"; }

struct Request {
  int x = 200, y = 50;
  double scale = 1.0;
  double rotation = 0.0;
  int flip = 0, mirror = 0;
  int line_width = 1;
  int cavity = -1;
};

Profile_Screen_Options Options(Cross_Section* section, const Request& r) {
  Profile_Screen_Options o;
  Init_Profile_Screen_Options(&o);
  o.ref_x = r.x;
  o.ref_y = r.y;
  o.scale = r.scale;
  o.fill_colour = Code(SECTION_FILL);
  o.line_width = r.line_width;
  o.line_colour = Code(BLACK);
  o.cavity_colour = r.cavity;
  o.flip = r.flip;
  o.mirror = r.mirror;
  o.rotation = r.rotation;
  o.section = section;
  return o;
}

// The drawing calls of one section (a copy of it is drawn).
std::vector<std::string> Draw_Traced(Cross_Section section, const Request& request = {}) {
  const Profile_Screen_Options o = Options(&section, request);
  return Drawing_Calls([&] { Draw_Profile_Section_On_Screen(&o); });
}

void Draw(Cross_Section section, const Request& request = {}) {
  const Profile_Screen_Options o = Options(&section, request);
  Draw_Profile_Section_On_Screen(&o);
}

// The points of a "pxFill n x,y ..." call.
std::vector<Point> Points_Of(const std::string& fill) {
  std::istringstream in(fill.substr(fill.find(' ') + 1));
  int n = 0;
  in >> n;
  std::vector<Point> points;
  for (Point p; in >> p.x;) {
    in.ignore(1);
    in >> p.y;
    points.push_back(p);
  }
  EXPECT_EQ(static_cast<int>(points.size()), n);
  return points;
}

// The section's own fill: the first polygon filled.
std::vector<Point> Outline_Of(const std::vector<std::string>& calls) {
  const std::vector<std::string> fills = Calls_Starting(calls, "pxFill");
  return fills.empty() ? std::vector<Point>{} : Points_Of(fills[0]);
}

// The test I: h 300, t_w 10, flanges 150 x 15 (top) and 180 x 20.
Cross_Section Test_I() { return Section(PROFILE_I, 300, 10, 150, 15, 180, 20); }

}  // namespace

TEST(ScreenProfile, RolledIOutlineBuiltOfWholePixels) {
  Sketch_Screen screen;
  // Scale 0.5 at (200, 50), r 15, no toe radius.  By hand, R(x) = sign(x)
  // trunc(|x| + 5/9): b_fo/2 -> R(37.5) = 38, t_fo -> R(7.5) = 8, t_w/2 ->
  // R(2.5) = 3, r -> rho = R(7.5) = 8, h -> 150, t_fu -> 10, b_fu/2 -> 45.
  // Top fillet about (200 - 3 - 8, 50 + 8 + 8) = (189, 66): rho sin 22.5 =
  // 3.06 -> 3, rho cos 22.5 = 7.39 -> 7, rho sin 45 = 5.66 -> 6.
  const std::vector<std::string> calls = Draw_Traced(Rolled(Test_I(), 15, 0), {.scale = 0.5});
  const std::vector<Point> p = Outline_Of(calls);
  ASSERT_EQ(p.size(), 44u);
  const Point left_half[22] = {
      {162, 50},                                                       // 0: top flange tip
      {162, 58},  {162, 58},  {162, 58},  {162, 58},  {162, 58},       // 1-5: sharp toe on its corner
      {189, 58},  {192, 59},  {195, 60},  {196, 63},  {197, 66},       // 6-10: top fillet
      {197, 182}, {196, 185}, {195, 188}, {192, 189}, {189, 190},      // 11-15: bottom fillet about (189, 182)
      {155, 190}, {155, 190}, {155, 190}, {155, 190}, {155, 190},      // 16-20: sharp toe
      {155, 200},                                                      // 21: bottom flange tip
  };
  for (int k = 0; k < 22; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p[k], left_half[k]);
    EXPECT_EQ(p[43 - k], (Point{400 - left_half[k].x, left_half[k].y}));  // mirrored about x 200
  }
  // The outline: 44 edges in the line width, the last back to point 0; no
  // weld marks on a rolled section; the colour given back.
  const std::vector<std::string> edges = Calls_Starting(calls, "pxTkLn");
  ASSERT_EQ(edges.size(), 44u);
  EXPECT_EQ(edges.back(), "pxTkLn 238 50 162 50 1");
  EXPECT_EQ(Calls_Starting(calls, "pxFill").size(), 1u);
  EXPECT_EQ(calls.back(), Set_Colour(Code(BLACK)));

  Draw(Rolled(Test_I(), 15, 0), {.scale = 0.5});
  EXPECT_EQ(Screen_Pixel(200, 120), SECTION_FILL);  // web
  EXPECT_EQ(Screen_Pixel(170, 100), WHITE);         // beside the web
  EXPECT_EQ(Screen_Pixel(197, 120), BLACK);         // the web's left face
  EXPECT_EQ(Current_Colour(), Code(BLACK));
}

TEST(ScreenProfile, ToesRoundedOnlyAboveAHundredthOfAMillimetre) {
  Sketch_Screen screen;
  // A small rolled T at 100 pixels per mm, so that r_2 = 0.011 mm is one
  // pixel (R(1.1) = 1) and 0.01 mm would be one too but stays sharp.  Toe
  // corner (-R(50), R(20)) = (-50, 20); rounded: A = (-50, 19), B = (-49,
  // 20), centre (-49, 19), points at 247.5, 225 and 202.5 degrees: (sin,
  // -cos) = (-0.92, 0.38) -> (-1, 0), (-0.71, 0.71) -> (-1, 1), (-0.38,
  // 0.92) -> (0, 1).
  struct Row {
    const char* source;
    Cross_Section section;
    size_t count;
    std::vector<Point> toe;  // points 1 .. 5 about the reference point (0, 0)
  } rows[] = {
      {"T, r_2 0.01: sharp", Rolled(Section(PROFILE_T, 2, 0.2, 1, 0.2), 0.1, 0.01), 24,
       {{-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}}},
      {"T, r_2 0.011: rounded", Rolled(Section(PROFILE_T, 2, 0.2, 1, 0.2), 0.1, 0.011), 24,
       {{-50, 19}, {-50, 19}, {-50, 20}, {-49, 20}, {-49, 20}}},
      // The I family has no toe radius (the cross-section check clears it):
      // sharp either way, always 44 points.
      {"I, r_2 0.01", Rolled(Section(PROFILE_I, 3, 0.2, 1, 0.2, 1, 0.2), 0.1, 0.01), 44,
       {{-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}}},
      {"I, r_2 0.011", Rolled(Section(PROFILE_I, 3, 0.2, 1, 0.2, 1, 0.2), 0.1, 0.011), 44,
       {{-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}, {-50, 20}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<Point> p = Outline_Of(Draw_Traced(row.section, {.x = 0, .y = 0, .scale = 100}));
    ASSERT_EQ(p.size(), row.count);
    EXPECT_EQ(std::vector<Point>(p.begin() + 1, p.begin() + 6), row.toe);
  }
}

TEST(ScreenProfile, QuarterTurnsAreExactAndTurnAboutTheKindsCentre) {
  Sketch_Screen screen;
  // 90.03 degrees lies within 0.001 rad of a quarter turn: every point of
  // the rolled I turns exactly, x' = X + (y - Y), y' = Y - (x - X), about
  // the reference point; the vertical web faces become exactly horizontal.
  const Cross_Section I = Rolled(Test_I(), 15, 0);
  const std::vector<Point> unturned = Outline_Of(Draw_Traced(I, {.scale = 0.5}));
  const std::vector<Point> turned = Outline_Of(Draw_Traced(I, {.scale = 0.5, .rotation = 90.03}));
  ASSERT_EQ(turned.size(), 44u);
  for (size_t k = 0; k < turned.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(turned[k], (Point{200 + (unturned[k].y - 50), 50 - (unturned[k].x - 200)}));
  }
  EXPECT_EQ(turned[10].y, turned[11].y);  // the web's left face, (197, 66)-(197, 182) before

  // The first outline point after a quarter turn about the centre: the
  // reference point for the I, the centroid pixel for the hollow
  // rectangle, the box and the Z (scale 1, reference (200, 50)).
  struct Row {
    const char* source;
    Cross_Section section;
    Point first;  // point 0 unturned
    Point centre;
  } rows[] = {
      {"I: the reference point", Rolled(Test_I(), 15, 0), {125, 50}, {200, 50}},
      // b 100, h 60: z_s = 30.
      {"hollow rectangle: its centroid", Section(PROFILE_RHS, 60, 5, 100, 8), {250, 50}, {200, 80}},
      // Flanges 100 x 20 and 100 x 10, webs 2 x 10 x 70: z_s = (2000 x 10 +
      // 1000 x 95 + 1400 x 55) / 4400 = 43.64 -> 44.
      {"box: its centroid", Section(PROFILE_BOX, 100, 10, 100, 20, 100, 10), {150, 50}, {200, 94}},
      // Point-symmetric: z_s = h/2 = 100; point 0 is the weld toe on the web,
      // (-R(5), R(12) + R(4 x 1.414)) = (-5, 18).
      {"Z: the middle of its web", Welded(Section(PROFILE_Z, 200, 10, 150, 12), 4, 4), {195, 68}, {200, 150}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const std::vector<Point> p = Outline_Of(Draw_Traced(row.section));
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0], row.first);
    const std::vector<Point> q = Outline_Of(Draw_Traced(row.section, {.rotation = 90}));
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0], (Point{row.centre.x + (row.first.y - row.centre.y), row.centre.y - (row.first.x - row.centre.x)}));
  }
}

TEST(ScreenProfile, RotationSnapsOnlyNearTheFourQuarterTurns) {
  // The point (1000, 0) about (0, 0); a snapped quarter turn puts it exactly
  // on an axis, the plain cosine and sine a pixel beside it:
  // cos(pi/2 + 0.0011) x 1000 = -1.1 -> -1, sin(2 pi - 0.0005) x 1000 =
  // -0.5 -> y' = 0.5 -> 1.
  struct Row {
    const char* source;
    double angle;
    Point turned;
  } rows[] = {
      {"within 0.001 of 0", 0.0009, {1000, 0}},
      {"within 0.001 of 0, below it", -0.0009, {1000, 0}},
      {"within 0.001 of pi/2", PI / 2 + 0.0009, {0, -1000}},
      {"0.0011 beyond pi/2: plain", PI / 2 + 0.0011, {-1, -1000}},
      {"within 0.001 of pi", PI - 0.0009, {-1000, 0}},
      {"within 0.001 of 3 pi/2", 3 * PI / 2 - 0.0005, {0, 1000}},
      {"near 2 pi: plain", 2 * PI - 0.0005, {1000, 1}},
      {"near -pi/2: plain", -PI / 2 - 0.0005, {-1, 1000}},
      {"no number: unturned", std::numeric_limits<double>::quiet_NaN(), {1000, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    int x = 1000, y = 0;
    Rotate_Screen_Point(0, 0, &x, &y, row.angle);
    EXPECT_EQ((Point{x, y}), row.turned);
  }
  int xs[4] = {10, 20, 20, 10}, ys[4] = {0, 0, 5, 5};
  Rotate_Screen_Quad(10, 0, xs, ys, PI);
  EXPECT_EQ(std::vector<int>(xs, xs + 4), (std::vector<int>{10, 0, 0, 10}));
  EXPECT_EQ(std::vector<int>(ys, ys + 4), (std::vector<int>{0, 0, -5, -5}));
  Rotate_Screen_Points(10, 0, xs, ys, 0, PI);  // no point: nothing
  EXPECT_EQ(xs[1], 0);
}

TEST(ScreenProfile, WeldedIThroughWeldedAtTheTopKeepsItsSeamLine) {
  Sketch_Screen screen;
  // Welded I at scale 0.5, reference (200, 50); top full-penetration, bottom
  // fillet a_u 5: f_u = 5 x 1.414 = 7.07 mm -> R(3.54) = 4 pixels.  Top
  // junction corners (197, 58) and (203, 58), bottom (197, 190) and (203,
  // 190).  Seam lines from weld toe to weld toe: points 6 and 37 at the top
  // (on the corners, f_o = 0), points 15 and 28 at the bottom (4 beside
  // them).
  Cross_Section S = Welded(Test_I(), 5, 5);
  S.through_welded_top = 1;
  const std::vector<std::string> calls = Draw_Traced(S, {.scale = 0.5});
  const int grey = Code(WELD_GREY), black = Code(BLACK);
  const std::vector<Point> p = Outline_Of(calls);
  ASSERT_EQ(p.size(), 44u);
  for (int k = 6; k <= 10; ++k) EXPECT_EQ(p[k], (Point{197, 58})) << k;  // sharp corner without weld legs
  EXPECT_EQ(p[11], (Point{197, 186}));
  EXPECT_EQ(p[13], (Point{197, 190}));
  EXPECT_EQ(p[15], (Point{193, 190}));

  const std::vector<std::string> fills = Calls_Starting(calls, "pxFill 3 ");
  const std::vector<std::string> expected_fills = {
      "pxFill 3 197,58 197,58 197,58",   // top left, size 0
      "pxFill 3 203,58 203,58 203,58",   // top right, size 0
      "pxFill 3 197,190 197,186 193,190",  // bottom left: 90 and 180 degrees
      "pxFill 3 203,190 207,190 203,186",  // bottom right: 0 and 90 degrees
  };
  EXPECT_EQ(fills, expected_fills);
  std::vector<std::string> marks;  // the order: top seam, top wedges, bottom seam, bottom wedges
  for (const std::string& call : calls)
    if (call.rfind("pxFill 3 ", 0) == 0 || call == "pxTkLn 197 58 203 58 1" || call == "pxTkLn 193 190 207 190 1")
      marks.push_back(call.substr(0, 9));
  EXPECT_EQ(marks, (std::vector<std::string>{"pxTkLn 19", "pxFill 3 ", "pxFill 3 ", "pxTkLn 19", "pxFill 3 ",
                                             "pxFill 3 "}));
  EXPECT_EQ(Calls_Starting(calls, Set_Colour(grey)).size(), 4u);
  EXPECT_EQ(calls.back(), Set_Colour(black));

  // On the screen: grey only in the bottom corners.
  Draw(S, {.scale = 0.5});
  EXPECT_EQ(screen_test::Count(185, 50, 215, 70, WELD_GREY), 0);
  EXPECT_GT(screen_test::Count(190, 180, 196, 190, WELD_GREY), 0);
  EXPECT_GT(screen_test::Count(204, 180, 210, 190, WELD_GREY), 0);
}

TEST(ScreenProfile, WeldTrianglesHalveTheCornerSquares) {
  Sketch_Screen screen;
  // Scale 1, reference (200, 50) unless given; each triangle from the inner
  // corner to the outer one, its points by hand from the kind's corner
  // square.
  struct Row {
    const char* source;
    Cross_Section section;
    Request request;
    std::vector<std::string> triangles;
  } rows[] = {
      // h 200, t_w 8, l 75, t_f 12 at (100, 150): top square x 100..108, y
      // 50..62; bottom square y 238..250.
      {"channel",
       Welded(Section(PROFILE_CHANNEL, 200, 8, 75, 12), 4, 4),
       {.x = 100, .y = 150},
       {"pxFill 3 108,62 100,50 100,62", "pxFill 3 108,238 100,250 100,238"}},
      // At 0.05 pixels per mm the web, 8 mm, is R(0.4) = 0 pixels.
      {"channel whose web rounds to 0 pixels", Welded(Section(PROFILE_CHANNEL, 200, 8, 75, 12), 4, 4),
       {.x = 100, .y = 150, .scale = 0.05}, {}},
      {"channel whose flange rounds to 0 pixels", Welded(Section(PROFILE_U, 200, 12, 75, 8), 4, 4),
       {.x = 100, .y = 150, .scale = 0.05}, {}},
      // l1 100, t1 10, l2 80, t2 8, heel at (100, 150): the square x 100..108
      // above the heel (y 140..150), flipped below it (y 150..160).
      {"angle", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 4, 4), {.x = 100, .y = 150},
       {"pxFill 3 108,140 100,150 108,150"}},
      {"flipped angle", Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 4, 4), {.x = 100, .y = 150, .flip = 1},
       {"pxFill 3 108,160 100,150 108,150"}},
      // h 200, t_w 10, b 150, t_f 12: web x 195..205, squares y 50..62 and
      // 238..250.
      {"Z", Welded(Section(PROFILE_Z, 200, 10, 150, 12), 4, 4), {},
       {"pxFill 3 195,62 205,50 205,62", "pxFill 3 205,238 195,250 195,238"}},
      // b 100, h 60, t_w 5, t_f 8: the four corners, x 150..155 and
      // 245..250, y 50..58 and 102..110.
      {"hollow rectangle", Section(PROFILE_RHS, 60, 5, 100, 8), {},
       {"pxFill 3 245,58 250,50 245,50", "pxFill 3 245,102 250,110 245,110", "pxFill 3 155,102 150,110 155,110",
        "pxFill 3 155,58 150,50 155,50"}},
      {"rolled hollow rectangle: none", Rolled(Section(PROFILE_RHS, 60, 5, 100, 8), 10, 5), {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Calls_Starting(Draw_Traced(row.section, row.request), "pxFill 3 "), row.triangles);
  }

  // Without a line colour the triangle is filled only.
  const std::vector<std::string> unedged = Drawing_Calls(
      [] { Draw_Screen_Weld_Triangle(50, 50, 8, 10, 0.0, SCREEN_WELD_TRIANGLE_BELOW, Code(WELD_GREY), -1); });
  EXPECT_EQ(Calls_Starting(unedged, "pxFill"), std::vector<std::string>{"pxFill 3 50,50 42,60 50,60"});
  EXPECT_TRUE(Calls_Starting(unedged, "pxTkLn").empty());

  // The flipped angle's grey lies in the flipped square, between the heel
  // and the inner corner.
  screen_test::Small_Screen::Fill(WHITE);
  Draw(Welded(Section(PROFILE_ANGLE, 100, 10, 80, 8), 4, 4), {.x = 100, .y = 150, .flip = 1});
  EXPECT_GT(screen_test::Count(101, 151, 107, 159, WELD_GREY), 0);
  EXPECT_EQ(screen_test::Count(101, 141, 107, 149, WELD_GREY), 0);
}

TEST(ScreenProfile, BoxWedgesFollowWebsLeaningOutwardsAtTheTop) {
  Sketch_Screen screen;
  // h 200, t_w 10, top 140 x 10, bottom 100 x 10 at (200, 50): the webs lean
  // by alpha = atan(20 / 180) = 6.34 degrees, wider at the top; e = 10 /
  // cos alpha = 10.06 -> 10.  The wedge at the top of the left web, from 0
  // degrees through alpha - 90 = -83.66: (130 + 10, 60) and (130 + R(1.10),
  // 60 + R(9.94)) = (131, 70), on the web's outer face towards (150, 240).
  const std::vector<std::string> calls = Draw_Traced(Section(PROFILE_BOX, 200, 10, 140, 10, 100, 10));
  const std::vector<std::string> fills = Calls_Starting(calls, "pxFill");
  const std::vector<std::string> expected = {
      "pxFill 12 130,50 130,60 130,60 150,240 150,240 150,250 250,250 250,240 250,240 270,60 270,60 270,50",
      "pxFill 4 140,60 160,240 240,240 260,60",  // the cavity
      "pxFill 3 130,60 140,60 131,70",            // point 2: 0, then alpha - 90
      "pxFill 3 270,60 260,60 269,70",            // point 9: 180, then 90 - alpha
      "pxFill 3 150,240 160,240 149,230",         // point 3: 0, then 90 + alpha
      "pxFill 3 250,240 240,240 251,230",         // point 8: 180, then -90 - alpha
  };
  EXPECT_EQ(fills, expected);
}

TEST(ScreenProfile, HollowSectionsAndTheirCavities) {
  Sketch_Screen screen("600x300");
  screen_test::Small_Screen::Fill(SKETCH_BACKGROUND);
  // Hollow rectangle b 100, h 60, walls 5 and 8 at (100, 50): one slit
  // polygon of 42 points, the cavity unpainted; the inner outline black.
  const std::vector<std::string> rectangle = Draw_Traced(Section(PROFILE_RHS, 60, 5, 100, 8), {.x = 100});
  const std::vector<std::string> fills = Calls_Starting(rectangle, "pxFill");
  ASSERT_FALSE(fills.empty());
  const std::vector<Point> p = Points_Of(fills[0]);
  ASSERT_EQ(p.size(), 42u);
  EXPECT_EQ(p[0], (Point{150, 50}));   // outer 0
  EXPECT_EQ(p[20], p[0]);              // outer 0 again
  EXPECT_EQ(p[21], (Point{145, 58}));  // inner 0
  EXPECT_EQ(p[22], (Point{55, 58}));   // inner 19, inner 0 mirrored
  EXPECT_EQ(p[41], p[21]);             // back to inner 0
  Draw(Section(PROFILE_RHS, 60, 5, 100, 8), {.x = 100});
  EXPECT_EQ(Screen_Pixel(100, 80), SKETCH_BACKGROUND);  // cavity
  EXPECT_EQ(Screen_Pixel(100, 53), SECTION_FILL);        // top wall
  EXPECT_EQ(Screen_Pixel(100, 58), BLACK);               // inner outline

  // Box: the cavity painted, by default in the preview background, else in
  // the cavity colour; its outline black.
  const Cross_Section box = Section(PROFILE_BOX, 100, 10, 100, 10, 100, 10);
  screen_test::Small_Screen::Fill(WHITE);
  Draw(box, {.x = 300});
  EXPECT_EQ(Screen_Pixel(300, 100), SKETCH_BACKGROUND);
  Draw(box, {.x = 450, .cavity = Code(0xFF0000)});
  EXPECT_EQ(Screen_Pixel(450, 100), 0xFF0000);
  EXPECT_EQ(Screen_Pixel(450, 60), BLACK);  // the cavity's top side

  // Tube d 100, t 10 at (100, 150): a ring of 2 x 32 + 2 points, the bore
  // unpainted; a wall that rounds to 0 pixels gives the full disc.
  struct Row {
    const char* source;
    double t, scale;
    const char* fill;  // start of the fill call
    bool bore_painted;
  } tubes[] = {
      {"wall 10 pixels", 10, 1.0, "pxFill 66 ", false},
      {"wall R(0.25) = 0 pixels", 0.5, 0.5, "pxFill 32 ", true},
  };
  for (const Row& row : tubes) {
    SCOPED_TRACE(row.source);
    screen_test::Small_Screen::Fill(WHITE);
    const Cross_Section tube = Section(PROFILE_CHS, 100, row.t, 0, 0);
    const std::vector<std::string> calls = Draw_Traced(tube, {.x = 100, .y = 150, .scale = row.scale});
    EXPECT_EQ(Calls_Starting(calls, row.fill).size(), 1u);
    Draw(tube, {.x = 100, .y = 150, .scale = row.scale});
    const int centre_y = 150 + (row.scale == 1.0 ? 50 : 25);
    EXPECT_EQ(Screen_Pixel(100, centre_y) == SECTION_FILL, row.bore_painted);
  }
  // Round bars and tubes are never turned.
  const Cross_Section bar = Section(PROFILE_ROUND_BAR, 100, 0, 0, 0);
  EXPECT_EQ(Draw_Traced(bar, {.rotation = 37}), Draw_Traced(bar));
  EXPECT_EQ(Calls_Starting(Draw_Traced(bar), "pxFill")[0].substr(0, 18), "pxFill 32 250,100 ");
}

TEST(ScreenProfile, NothingDrawnForNoSectionOrOneTheCheckRefuses) {
  Sketch_Screen screen;
  const int green = Code(0x00FF00);
  Cross_Section no_kind = Section(PROFILE_NONE, 100, 10, 0, 0);
  Cross_Section no_web = Section(PROFILE_I, 300, 0, 150, 15, 180, 20);  // refused: no web
  Cross_Section descriptor = Test_I();
  descriptor.source = SECTION_SOURCE_DESCRIPTOR;
  struct Row {
    const char* source;
    Cross_Section* section;
  } rows[] = {
      {"no section", nullptr}, {"kind 0", &no_kind}, {"refused by the check", &no_web},
      {"descriptor route", &descriptor}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    pxFgc(green);
    Profile_Screen_Options o = Options(row.section, {});
    EXPECT_TRUE(Drawing_Calls([&] { Draw_Profile_Section_On_Screen(&o); }).empty());  // no call, no message
    EXPECT_EQ(Current_Colour(), green);
  }
  EXPECT_TRUE(Drawing_Calls([] { Draw_Profile_Section_On_Screen(nullptr); }).empty());
  EXPECT_EQ(screen_test::Count(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, WHITE), NPIXEL_X * NPIXEL_Y);

  // The record is cleared to no colours and no section.
  Profile_Screen_Options o;
  o.ref_x = o.ref_y = o.line_width = o.flip = o.mirror = 7;
  o.scale = o.rotation = 7.0;
  o.fill_colour = o.line_colour = o.cavity_colour = 7;
  o.section = &no_kind;
  Init_Profile_Screen_Options(&o);
  EXPECT_EQ(o.ref_x + o.ref_y + o.line_width + o.flip + o.mirror, 0);
  EXPECT_EQ(o.scale, 0.0);
  EXPECT_EQ(o.rotation, 0.0);
  EXPECT_EQ(o.fill_colour, -1);
  EXPECT_EQ(o.line_colour, -1);
  EXPECT_EQ(o.cavity_colour, -1);
  EXPECT_EQ(o.section, nullptr);
  Init_Profile_Screen_Options(nullptr);
}
