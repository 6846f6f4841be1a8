/*
 * Checks what a position holds before any input and how its values are converted for other uses.
 * The edition's application number selects one kind of check, and that kind decides how many load
 * combinations the two lists get and which defaults are filled in. Expected values are in N, mm
 * and N·mm, the units of calculation; the dialog's kN and cm appear only between the two unit
 * conversions. The last tests use bare records without an edition, since they set the fields they
 * need themselves.
 */
#include "position/position_init.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp850_text.h"
#include "position/load_combinations.h"
#include "position_test_support.h"
#include "support/test_support.h"

using position_test::Edition_Position;

namespace {

TEST(Position_Init, Edition_Flags_From_The_Application_Number) {
  struct Case {
    int number, buckling, fatigue, load_introduction, crane_runway;
  } cases[] = {{160, 1, 0, 0, 0}, {162, 0, 1, 0, 0}, {163, 0, 0, 1, 0}, {145, 0, 0, 0, 1}, {150, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Edition_Position p(c.number);
    Init_Position_Kind(&p.r);
    EXPECT_EQ(p.r.plate_buckling, c.buckling);
    EXPECT_EQ(p.r.fatigue, c.fatigue);
    EXPECT_EQ(p.r.load_introduction, c.load_introduction);
    EXPECT_EQ(Crane_Runway_Application, c.crane_runway);
    // Fatigue starts with two combinations, the other kinds with one. The second list has an entry
    // only for load introduction, so its flag, 0 or 1, equals the expected count.
    EXPECT_EQ(p.r.first_count, c.fatigue ? 2 : 1);
    EXPECT_EQ(p.r.second_count, c.load_introduction);
  }
  // The global outlives the record, so it is cleared here lest a failed case carry over into later
  // tests.
  Crane_Runway_Application = 0;
}

TEST(Position_Init, A_New_Position_Has_An_Empty_Girder_And_No_Loads) {
  Edition_Position p(160);
  Init_New_Position(&p.r);
  EXPECT_EQ(p.r.girder.h, 0.0);
  EXPECT_EQ(p.r.girder.A, 0.0);
  EXPECT_EQ(p.r.first_list[0].M_y, 0.0);
  EXPECT_EQ(p.r.safety_factors.mode, 1);
  // Only a lower bound: a factor left at zero fails, while the exact value stays open.
  EXPECT_GT(p.r.safety_factors.gamma_M1, 0.99);
  EXPECT_EQ(p.r.print_settings.design_values, 0);
  EXPECT_EQ(p.r.a, 0.0);
}

TEST(Position_Defaults, Plate_Buckling_Welded_I_Girder) {
  Edition_Position p(160);
  Reset_Position_To_Defaults(&p.r);
  const Position_Record& r = p.r;
  // A = 2 · 400 · 15 + (1000 - 2 · 15) · 8 = 19760 mm², weld throats 0.
  EXPECT_NEAR(r.girder.A, 19760.0, 0.01);
  EXPECT_EQ(r.girder.rolled, 0);
  EXPECT_EQ(r.material.grade, 2);
  EXPECT_EQ(r.first_count, 1);
  EXPECT_EQ(r.second_count, 0);
  EXPECT_EQ(r.first_list[0].N, -1.0e6);
  EXPECT_EQ(r.first_list[0].M_y, 1.5e9);
  EXPECT_EQ(r.forces_at_unstiffened_centroid, 1);
  EXPECT_EQ(r.a, 4000.0);
  EXPECT_EQ(r.buckling.bearing_stiffener, BEARING_STIFFENER_RIGID);
  EXPECT_EQ(r.buckling.orthotropic_plate, 1);
  EXPECT_EQ(r.transverse_stiffener.h, 180.0);
  EXPECT_EQ(r.layouts[LAYOUT_BOTTOM_FLANGE].d_st, 200.0);
  EXPECT_EQ(r.layouts[LAYOUT_WEB].section.h, 150.0);
  EXPECT_STREQ(r.layouts[LAYOUT_TOP_FLANGE].section.name, "L 70 X 7");
  // The name is held in the program's code page, where ½ has other bytes than in a UTF-8 literal;
  // _cp converts the expected text.
  EXPECT_STREQ(r.transverse_stiffener.name, "½ IPE270"_cp);
  EXPECT_EQ(r.print_settings.detail_level, 1);
  EXPECT_EQ(r.print_settings.scale, 5.0);
}

TEST(Position_Defaults, Fatigue_Rolled_HE400A_With_Two_Combinations) {
  Edition_Position p(162);
  Reset_Position_To_Defaults(&p.r);
  const Position_Record& r = p.r;
  // The tolerance of 5 mm² is 0.05 cm², half a unit of the table's last digit.
  EXPECT_NEAR(r.girder.A, 15900.0, 5.0);  // EN 10365: HE 400 A, 159.0 cm² (to 0.1 cm²)
  EXPECT_EQ(r.girder.source, SECTION_SOURCE_LIBRARY);
  EXPECT_STREQ(r.girder.name, "HE400A");
  EXPECT_EQ(r.crane_girder, 1);
  // ASSERT stops the test here, because the next lines index both entries. Their moments, 100.3
  // and -20.1 kNm, span 120.4 kNm.
  ASSERT_EQ(r.first_count, 2);
  EXPECT_EQ(r.first_list[0].M_y, 100.3e6);
  EXPECT_EQ(r.first_list[1].M_y, -20.1e6);
  EXPECT_EQ(r.F_GZG, 79600.0);
  EXPECT_EQ(r.n_y, 20.0);
  EXPECT_EQ(r.c_st, 30.0);
  EXPECT_EQ(r.a, 3000.0);
  EXPECT_EQ(r.second_count, 0);
  EXPECT_STREQ(r.layouts[LAYOUT_WEB].section.name, "L 70 X 7");
}

TEST(Position_Defaults, Load_Introduction_HE300B_With_One_Ultimate_Combination) {
  Edition_Position p(163);
  Reset_Position_To_Defaults(&p.r);
  const Position_Record& r = p.r;
  EXPECT_NEAR(r.girder.A, 14910.0, 5.0);  // EN 10365: HE 300 B, 149.1 cm² (to 0.1 cm²)
  EXPECT_EQ(r.crane_girder, 0);
  ASSERT_EQ(r.first_count, 1);
  EXPECT_EQ(Test_Load_Combination_Forces(&r.first_list[0], 0), 0);
  ASSERT_EQ(r.second_count, 1);
  EXPECT_EQ(r.second_list[0].M_y, 1.0e8);
  EXPECT_EQ(r.second_list[0].V_z, 130000.0);
  EXPECT_EQ(r.F_GZT, 100000.0);
  EXPECT_EQ(r.a_R, 1500.0);
  EXPECT_EQ(r.load_intro.serviceability, 0);
  EXPECT_EQ(r.load_intro.plate_thickness, 20.0);
  EXPECT_EQ(r.load_intro.plate_weld, 5.0);
  EXPECT_EQ(r.load_intro.end_distance, 100.0);
  EXPECT_EQ(r.a_st_f, 6.0);
  EXPECT_EQ(r.a_st_w, 6.0);
  EXPECT_EQ(r.transverse_stiffeners, 1);
  EXPECT_EQ(r.transverse_stiffener.h, 120.0);
  EXPECT_STREQ(r.transverse_stiffener.name, "½ IPE270"_cp);
  EXPECT_STREQ(r.layouts[LAYOUT_BOTTOM_FLANGE].section.name, "L 70 X 7");
}

// Both conversions work in place: forces are divided by 1000 and lengths by 10, then multiplied
// back. The comparison allows a few units in the last place, as scaling there and back need not be
// exact.
TEST(Position_Units, Dialog_Units_And_Back) {
  Position_Record r;
  r.F_GZG = 79600.0;
  r.H_GZT = 1234.5;
  r.a = 3000.0;
  r.a_R = 1500.0;
  r.x_e = 700.0;
  Convert_To_Dialog_Units(&r);
  EXPECT_DOUBLE_EQ(r.F_GZG, 79.6);  // kN
  EXPECT_DOUBLE_EQ(r.a, 300.0);     // cm
  EXPECT_DOUBLE_EQ(r.x_e, 70.0);
  Convert_To_Calculation_Units(&r);
  EXPECT_DOUBLE_EQ(r.F_GZG, 79600.0);
  EXPECT_DOUBLE_EQ(r.H_GZT, 1234.5);
  EXPECT_DOUBLE_EQ(r.a_R, 1500.0);
  EXPECT_DOUBLE_EQ(r.a, 3000.0);
}

TEST(Girder_Section_Values, Web_Stiffener_Positions_From_The_Flange_Underside) {
  Position_Record r;
  Cross_Section girder;
  girder.t_fo = 15.0;
  r.longitudinal_stiffeners = 1;
  r.layouts[LAYOUT_WEB].count = 2;
  r.layouts[LAYOUT_WEB].d_st0 = 300.0;
  r.layouts[LAYOUT_WEB].d_st = 150.0;
  r.layouts[LAYOUT_WEB].section.h = 60.0;
  r.layouts[LAYOUT_TOP_FLANGE].side = STIFFENERS_BOTH_SIDES;
  Stiffened_Section s;
  Build_Girder_Stiffened_Section(&r, &girder, &s);
  EXPECT_EQ(s.groups[STIFFENER_GROUP_WEB].count, 2);
  // The first entry is d_st0 less the flange thickness, 300 - 15 = 285. The second is the spacing
  // d_st unchanged, not a distance from the flange, which would be 285 + 150 = 435.
  EXPECT_EQ(s.groups[STIFFENER_GROUP_WEB].positions[0], 285.0);
  EXPECT_EQ(s.groups[STIFFENER_GROUP_WEB].positions[1], 150.0);
  EXPECT_EQ(s.groups[STIFFENER_GROUP_WEB].stiffener.h, 60.0);
  // The side is carried over even though this layout has no stiffeners.
  EXPECT_EQ(s.groups[STIFFENER_GROUP_TOP].side, STIFFENER_SIDE_BOTH);
  EXPECT_EQ(s.groups[STIFFENER_GROUP_TOP].count, 0);

  // The web layout still has its count of 2, and s still holds the groups built before. With the
  // switch off, the rebuild must set every count to 0 regardless of both.
  r.longitudinal_stiffeners = 0;
  Build_Girder_Stiffened_Section(&r, &girder, &s);
  for (const Stiffener_Group& g : s.groups) EXPECT_EQ(g.count, 0);
}

}  // namespace
