// Stiffener section properties against closed forms (parallel axes of
// rectangles) and the distribution of EN 1993-1-5 Table 4.1.
#include "plate_buckling/stiffener_values.h"

#include <gtest/gtest.h>

#include "buckling_test_sections.h"

namespace {

using buckling_test::Flat_Stiffener;
using buckling_test::Group_Of;
using buckling_test::Steel_Plate;
using buckling_test::Web_Width_Mode_Scope;

// Closed forms of the inputs: compared to 1e-9 relative.
constexpr double CLOSED_FORM = 1e-9;

TEST(Stiffener_Plate_Inertia, Flat_100_by_10_on_a_strip_200_by_10) {
  // z_c = (1000 60 + 2000 5)/3000 = 23.333; m = 36.667; e = 336.11;
  // I = 833333.3 + 1000 m² + 2000 (8.333 + e) = 2866666.7 mm⁴ (parallel axes).
  const Cross_Section flat = Flat_Stiffener(100, 10);
  double I = 0;
  EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, flat, 200, 10, &I), 8600000.0 / 3.0, 8600000.0 / 3.0 * CLOSED_FORM);
  EXPECT_NEAR(I, 8600000.0 / 3.0, 1e-3);
  // n below 1 counts as 1.
  EXPECT_EQ(Calc_Stiffener_Plate_Inertia(0, flat, 200, 10, nullptr), I);
}

TEST(Stiffener_Plate_Inertia, Channel_bends_about_z_with_its_legs_on_the_plate) {
  // I_z 200000, A 1000, y_s -20, leg l 50: v = l + y_s = 30 from the plate surface.
  // Strip 100 x 10: z_c = (1000 40 + 1000 5)/2000 = 22.5; I = 200000 + 1000 17.5² + 1000 (100/12 + 17.5²).
  Cross_Section channel;
  Init_Cross_Section(&channel);
  channel.kind = PROFILE_CHANNEL;
  channel.h = 100;
  channel.t_w = 6;
  channel.b_fo = 50;
  channel.t_fo = 8;
  channel.A = 1000;
  channel.I_y = 9e9;  // must not be used
  channel.I_z = 200000;
  channel.y_s = -20;
  const double expected = 200000 + 1000 * 306.25 + 1000 * (100.0 / 12.0 + 306.25);
  EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, channel, 100, 10, nullptr), expected, expected * CLOSED_FORM);
}

// Every stiffener kind on one face and as a pair on both faces of a plate
// 10 mm thick with a strip b = 200 mm, against the rectangles the profiles
// are made of, summed directly (closed form Σ w (d_2³ - d_1³)/3 of each
// rectangle between the distances d_1 and d_2 from the axis), not through
// the profile's own second moment: one face about the common centroid of
// profile and strip, the pair about the plate's mid-plane, where its
// centroid lies (EN 1993-1-5 A.3(1), Figure 5.3: stiffeners on both sides
// about the mid-plane).  The rectangles, by the distance from the face the
// profile stands on:
//   flat 100 × 10: 10 wide 0..100;
//   T h 100, web 8, flange 60 × 10: web 8 wide 0..90, flange 60 wide 90..100;
//   angle h 100, leg 10, leg 75 × 10: leg 10 wide 0..100, the other 65 wide
//     90..100 (the angle stands on the end of its first leg);
//   channel 100 × 6, legs 50 × 8 on the plate: legs 2 × 8 wide 0..44, back
//     100 wide 44..50;
//   trapezoid h 100, webs 6, flange 100 × 6, foot 100 (upright webs): webs
//     2 × 6 wide 0..94, flange 100 wide 94..100.
// The profile's values the functions read (A, its centroid at v from the
// plate, its second moment I about the centroid) from the same rectangles.
TEST(Stiffener_Plate_Inertia, Every_kind_on_one_face_and_as_a_pair_on_both) {
  struct Row {
    const char* source;
    int kind;
    double h, t_w, b_fo;
    double A, v, I;         // mm², mm, mm⁴
    double one_face, pair;  // mm⁴ with the strip 200 × 10
  } rows[] = {
      {"flat", PROFILE_FLAT_BAR, 100, 10, 0, 1000, 50, 833333.3333, 2866666.6667, 7733333.3333},
      {"T", PROFILE_T, 100, 8, 60, 1320, 67.727273, 1309181.8182, 5531763.0522, 16598666.6667},
      {"angle", PROFILE_ANGLE, 100, 10, 75, 1650, 67.727273, 1636477.2727, 6435211.1872, 20744166.6667},
      {"channel", PROFILE_CHANNEL, 100, 6, 50, 1304, 33.503067, 317832.6544, 1504694.2437, 4518656.0},
      {"trapezoid", PROFILE_TRAPEZOID, 100, 6, 100, 1728, 64.361111, 1811550.6667, 6288166.5465, 20266458.6667},
  };
  // The profile values are written to six digits: 1e-6 relative.
  constexpr double WRITTEN = 1e-6;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Cross_Section s;
    Init_Cross_Section(&s);
    s.kind = row.kind;
    s.h = row.h;
    s.t_w = row.t_w;
    s.b_fo = row.b_fo;
    s.A = row.A;
    // How each family stands on the plate (stiffener_values.h): a channel
    // bends about z with its centroid l + y_s from the plate, an angle
    // about y at z_s, every other kind about y at h - z_s.
    if (row.kind == PROFILE_CHANNEL) {
      s.I_z = row.I;
      s.y_s = row.v - row.b_fo;
    } else {
      s.I_y = row.I;
      s.z_s = row.kind == PROFILE_ANGLE ? row.v : row.h - row.v;
    }
    EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, s, 200, 10, nullptr), row.one_face, row.one_face * WRITTEN);
    EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(1, Plate_Stiffener(s, 2), 200, 10, nullptr), row.pair,
                row.pair * WRITTEN);
    // Three pairs share the strip: each takes a third of it.
    EXPECT_NEAR(Calc_Stiffener_Plate_Inertia(3, Plate_Stiffener(s, 2), 600, 10, nullptr), 3.0 * row.pair,
                3.0 * row.pair * WRITTEN);
    // The pair's area is both profiles'; its column's e (4.5.3(5)) the
    // distance of either profile's centroid from the mid-plane, t/2 + v.
    EXPECT_EQ(Stiffener_Area(Plate_Stiffener(s, 2)), 2.0 * row.A);
    Stiffener_Strip strip;
    ASSERT_EQ(Calc_Stiffener_Strip(Plate_Stiffener(s, 2), 200, 10, &strip), 1);
    EXPECT_EQ(strip.A_s, 2.0 * row.A);
    EXPECT_EQ(strip.A_sl, (strip.W + 200.0) * 10.0 + 2.0 * row.A);
    EXPECT_NEAR(strip.e, 5.0 + row.v, 1e-5);
  }
}

// The side code of a group: one face right or left, or both.
TEST(Stiffener_Plate_Inertia, A_group_on_both_sides_carries_as_a_pair) {
  Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(100, 10), 1);
  struct Row {
    const char* source;
    int side;
    int faces;
  } rows[] = {{"right", STIFFENER_SIDE_PLUS_Y, 1}, {"left", STIFFENER_SIDE_MINUS_Y, 1}, {"both", STIFFENER_SIDE_BOTH, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    group.side = row.side;
    const Plate_Stiffener stiffener = Group_Plate_Stiffener(&group);
    EXPECT_EQ(stiffener.section, &group.stiffener);
    EXPECT_EQ(stiffener.faces, row.faces);
  }
  EXPECT_EQ(Group_Plate_Stiffener(nullptr).section, nullptr);
}

TEST(Stiffener_Polar_Moment, Flat_160_by_15_about_its_foot) {
  // I_p = t h³/12 + h t³/12 + h t (h/2)² = 5120000 + 45000 + 15360000 = 2052.5 cm⁴.
  EXPECT_NEAR(Calc_Stiffener_Polar_Moment(Flat_Stiffener(160, 15)), 20525000.0, 1e-3);
}

TEST(Adjacent_Plate_Share, Stress_distribution_over_the_two_sub_panels) {
  const Web_Width_Mode_Scope mode(0);  // open stiffener: no web spacing
  const Plate_Record plate = Steel_Plate(10, 1000, 2000, 235);
  const Buckling_Stiffener_Group group = Group_Of(Flat_Stiffener(100, 10), 1);
  // Uniform: k = 2/(5 - 1) = 0.5 on both sides.
  EXPECT_NEAR(Calc_Adjacent_Plate_Share({&plate, {100, 100}, 1, &group}, 100, 250, 750), 500.0, 1e-9);
  // Stiffener in tension: no plate share.
  EXPECT_EQ(Calc_Adjacent_Plate_Share({&plate, {100, -100}, 1, &group}, 0.0005, 250, 750), 0.0);
  // sigma 100 at y = 0, -100 at y = 1000, stiffener at 250 with sigma_s 50: left psi 0.5 with the stiffener at the
  // less compressed edge, (1 - 2/4.5) 250 = 138.89; right compressed over 250 up to the zero line, 0.4 250 = 100.
  EXPECT_NEAR(Calc_Adjacent_Plate_Share({&plate, {100, -100}, 1, &group}, 50, 250, 750), 250.0 * 2.5 / 4.5 + 100.0,
              1e-9);
  // The mirror: the stiffener 250 from the edge y = b, the sub-panels read from the other edge.
  EXPECT_NEAR(Calc_Adjacent_Plate_Share({&plate, {-100, 100}, 1, &group}, 50, 750, 250), 250.0 * 2.5 / 4.5 + 100.0,
              1e-9);
}

TEST(Stiffener_Strip, Web_thickness_0_means_no_stiffener) {
  Cross_Section flat = Flat_Stiffener(80, 8);
  Stiffener_Strip strip;
  EXPECT_EQ(Calc_Stiffener_Strip(&flat, 500, 8, &strip), 1);
  flat.t_w = 0;
  EXPECT_EQ(Calc_Stiffener_Strip(&flat, 500, 8, &strip), 0);
  EXPECT_EQ(strip.A_sl, 0.0);
  EXPECT_EQ(Calc_Stiffener_Strip(nullptr, 500, 8, &strip), 0);
}

}  // namespace
