// Girder previews as a page shows them, compared pixel for pixel with the
// committed pictures tests/data/sketches/preview_*.png (README.md there says
// what each shows and what was checked by eye when it was made).  The exact
// points are pinned by the hand-checked tests of sketch_preview_test.cpp;
// these pin the pixels of the whole drawing.  A screen that differs is
// written to preview_<name>_actual.png in the test's working directory.
#include <gtest/gtest.h>

#include <string>

#include "cross_sections/cross_section_fixtures.h"
#include "sketch_preview_fixture.h"

using namespace screen_sketch_test;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;
using namespace preview_test;

namespace {

// The picture area of a page: a 320-pixel square with a frame of 20.
constexpr int SIZE = 360, FRAME = 20;

class Preview_Picture : public Preview_Test {
 protected:
  Preview_Picture() : Preview_Test("360x360") {}
  // Draws the preview on the background of sketches into the picture area
  // from (FRAME, top) and compares.
  std::string Compare(const std::string& name, int top = FRAME) {
    screen_test::Small_Screen::Fill(SKETCH_BACKGROUND);
    Draw_Sketch_Preview(FRAME, top, SIZE - FRAME, SIZE - FRAME, &options);
    return screen_test::Compare_Screen_With_PNG(std::string(EC3_TEST_DATA "/sketches/preview_") + name + ".png",
                                                "preview_" + name + "_actual.png");
  }
};

}  // namespace

TEST_F(Preview_Picture, IGirderWithRibsAndFlatStiffenersOnBothSides) {
  // Welded I 800 x 10 with flanges 300 x 20, ribs 120 x 12 with a cope of
  // 25 and their welds, three flats 100 x 12 on both sides with welds and
  // the chain.
  p.girder = Welded(Section(PROFILE_I, 800, 10, 300, 20, 300, 20), 5, 5);
  p.transverse_stiffeners = 1;
  p.transverse_stiffener = Section(PROFILE_FLAT_BAR, 120, 12, 760, 0);
  p.c_st = 25;
  p.a_st_f = 6;
  p.a_st_w = 5;
  p.longitudinal_stiffeners = 1;
  Set_Group(p.layouts[LAYOUT_WEB], 3, Section(PROFILE_FLAT_BAR, 100, 12, 0, 0), 180, 160, STIFFENERS_BOTH_SIDES, 5);
  options.show_ribs = 1;
  options.show_stiffener_chains = 1;
  EXPECT_EQ(Compare("i_girder_stiffeners"), "");
}

TEST_F(Preview_Picture, BoxWithInclinedWebsAndFlangeStiffeners) {
  // Box 600 high, top flange 300 x 20, bottom flange 400 x 20 (webs
  // inclined by atan(50 / 560) = 5.1 degrees), overhangs 20 and 10; two
  // flats 80 x 10 on the webs, two flats under the top flange and three
  // angles 60 x 6 / 60 x 6 on the bottom flange, all welded, with chains.
  Cross_Section box = Welded(Section(PROFILE_BOX, 600, 10, 300, 20, 400, 20), 5, 5);
  box.b_uo = 20;
  box.b_uu = 10;
  p.girder = box;
  p.longitudinal_stiffeners = 1;
  Set_Group(p.layouts[LAYOUT_WEB], 2, Section(PROFILE_FLAT_BAR, 80, 10, 0, 0), 200, 200, STIFFENERS_ONE_SIDE_RIGHT, 4);
  Set_Group(p.layouts[LAYOUT_TOP_FLANGE], 2, Section(PROFILE_FLAT_BAR, 80, 10, 0, 0), 100, 100, 0, 4);
  Set_Group(p.layouts[LAYOUT_BOTTOM_FLANGE], 3, Section(PROFILE_ANGLE, 60, 6, 60, 6), 100, 100, 0, 4);
  options.show_stiffener_chains = 1;
  EXPECT_EQ(Compare("box_stiffeners"), "");
}

TEST_F(Preview_Picture, CraneGirderWithFloatingARailAndBolts) {
  // Rolled HE 400 A-like girder, rail A65 floating on clamps with M20
  // bolts (washers on both sides) e_s 30, wheel load with eccentricity
  // -20 mm and a lateral load, with the "es" and "ey" dimensions.
  p.girder = Rolled(Section(PROFILE_H, 390, 11, 300, 19, 300, 19), 27, 0);
  p.crane_girder = 1;
  Set_A_Rail(p.crane_rail, 65, 175, 75, RAIL_FLOATING, RAIL_BOLTED);
  p.crane_rail.e_s = 30;
  Set_Bolt(p.crane_rail.fastener, {.d = 20, .e = 37.3, .t_k = 13, .t_m = 16, .t_p = 4, .d_p = 37, .washers = 2});
  p.F_GZT = 120;
  p.H_GZT = 12;
  p.e_y = -20;
  options.show_load_details = options.show_loads = options.show_detail_dimensions = 1;
  EXPECT_EQ(Compare("crane_rail"), "");
}

TEST_F(Preview_Picture, LoadOfAnotherKindOnTheTopFlange) {
  // Rolled HE 300 B-like girder, load introduction of kind 3 with its five
  // small arrows over the stiff bearing length and "Fz,Ed".  The load of
  // this kind reserves no room: its 40-pixel arrow and label reach above
  // the picture area, which starts lower here to show them.
  p.girder = Rolled(Section(PROFILE_H, 300, 11, 300, 19, 300, 19), 27, 0);
  p.load_introduction = 1;
  p.load_intro.load_kind = LOAD_OTHER;
  p.F_GZT = 80;
  options.show_load_details = options.show_loads = 1;
  EXPECT_EQ(Compare("load_other", 3 * FRAME), "");
}

TEST_F(Preview_Picture, NotchPointsWithNumbersAndAxes) {
  // Welded I 600 x 10 with flanges 300 x 20 and a rail-less top, eight
  // notch points of every kind on both sides, one inactive (drawn: the
  // switch for active points only is off), one of kind -1 (never drawn).
  p.girder = Welded(Section(PROFILE_I, 600, 10, 300, 20, 300, 20), 5, 5);
  p.fatigue_block.governing_points_only = 0;
  Set_Notch_Points(p.fatigue_block, {{0, 1, 150, 0}, {0, 1, -150, 20}, {1, 1, 5, 27}, {-1, 1, 0, 300},
                                     {2, 0, -5, 300}, {3, 1, 0, 0}, {4, 1, 100, 580}, {0, 1, -5, 573}});
  options.show_notch_points = options.show_notch_axes = 1;
  EXPECT_EQ(Compare("notch_points"), "");
}
