// Screen colours and the plot palette, against the colour tables of
// docs/list-format.md and the environment's colour lookup.
#include "output/plot_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "list_capture.h"
#include "output/graphic_blocks.h"
#include "platform/px_colours.h"

namespace {

using output_test::List_Capture;

// Slots 0 to 20 hold colours, and the rest are marked as unset by a negative red value.
TEST(PlotPalette, SlotsAndRoles) {
  Init_Plot_Palette();
  struct Slot {
    int slot, r, g, b;
  };
  const Slot slots[] = {
      {0, 0, 0, 0},        {1, 255, 255, 255},  {2, 110, 110, 110}, {3, 255, 100, 100},
      {4, 255, 50, 50},    {5, 125, 125, 255},  {6, 30, 30, 255},   {7, 30, 30, 150},
      {8, 100, 255, 100},  {9, 0, 98, 0},       {10, 30, 150, 30},  {11, 255, 255, 100},
      {12, 255, 255, 50},  {13, 128, 64, 0},    {14, 128, 128, 0},  {15, 224, 224, 224},
      {16, 72, 69, 126},   {17, 233, 233, 233}, {18, 250, 250, 250}, {19, 165, 75, 165},
      {20, 171, 12, 36},
  };
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(Plot_Palette.rgb[s.slot][0], s.r);
    EXPECT_EQ(Plot_Palette.rgb[s.slot][1], s.g);
    EXPECT_EQ(Plot_Palette.rgb[s.slot][2], s.b);
  }
  for (int slot = 21; slot < PLOT_PALETTE_SLOTS; ++slot) EXPECT_LT(Plot_Palette.rgb[slot][0], 0) << slot;
  const int patterns[] = {34, 43, 26, 59};
  for (int k = 0; k < PLOT_PALETTE_FILL_PATTERNS; ++k) EXPECT_EQ(Plot_Palette.fill_patterns[k], patterns[k]);
  // The first six roles follow no rule and are listed one by one. From there on the role is the
  // slot plus 3: slot 3 is role 6 and slot 20 is role 23.
  const int first_roles[] = {0, 0, 1, 2, 1, 13};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Plot_Palette.roles[k], first_roles[k]);
  for (int slot = 3; slot <= 20; ++slot) EXPECT_EQ(Plot_Palette.roles[slot + 3], slot);
}

class PaletteLines : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drawing state is global, so it is reset before the block begins; otherwise settings from
    // an earlier test could change which records are written.
    Current_Drawing_State = Drawing_State{};
    Init_Plot_Palette();
    Begin_Graphic_Block(list.get(), 0, 0, 10, 10, 1.0, 1.0, 0.0, nullptr);
    // Opening the block writes lines of its own. Their length is kept so that records() returns
    // only what a test adds afterwards.
    header = list.text().size();
  }
  std::string records() const { return list.text().substr(header); }
  List_Capture list;
  std::size_t header = 0;
};

TEST_F(PaletteLines, ColourOfASetSlotOnly) {
  // Unset slots and a negative index write no record at all, so the current colour stays in force.
  Set_Palette_Line_Colour(25);  // unset
  Set_Palette_Line_Colour(30);
  Set_Palette_Line_Colour(-1);
  EXPECT_EQ(records(), "");
  Set_Palette_Line_Colour(3);
  EXPECT_EQ(records(), "50 255 100 100\n");
}

// The colour and line style records stand between 30, 52 and 31, 53, so each line comes with its
// own complete bracket. Slot 40 omits only the colour record, while slot 13 adds 50 with its red,
// green and blue.
TEST_F(PaletteLines, LineInASavedState) {
  Draw_Palette_Line(1, 2, 3, 4, 40, 2);  // no such slot: the current colour
  EXPECT_EQ(records(), " 30\n 52\n 4 2\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n");
  const std::size_t before = records().size();
  Draw_Palette_Line(1, 2, 3, 4, 13, 5);
  EXPECT_EQ(records().substr(before),
            " 30\n 52\n50 128 64 0\n 4 5\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n");
  const std::size_t after = records().size();
  // A negative slot is not treated like slot 40: nothing is drawn. The same holds for a negative
  // last argument, even with a valid slot.
  Draw_Palette_Line(1, 2, 3, 4, -1, 2);
  Draw_Palette_Line(1, 2, 3, 4, 3, -1);
  EXPECT_EQ(records().size(), after);
}

TEST(ScreenColours, CodesOfTheNamedColours) {
  // The set must be filled before its fields are read through the reference below.
  Init_Screen_Colours();
  const Screen_Colour_Set& c = Screen_Colours;
  EXPECT_EQ(c.always_on, 1);
  EXPECT_EQ(c.off, 0);
  // 69633 is 0x11001, the heading font 0x11000 plus 1. In the same way 4096 is 0x1000 and 4098 is
  // 0x1002, the normal font plus 2.
  EXPECT_EQ(c.font_emphasised, 69633);
  EXPECT_EQ(c.font_heading, 0x11000);
  EXPECT_EQ(c.font_normal, 4096);
  EXPECT_EQ(c.font_small, 4098);
  // The backgrounds are compared with the environment's lookup, not with fixed colours.
  EXPECT_EQ(c.sketch_background, GetWKEColor(-21));
  EXPECT_EQ(c.sheet_background, GetWKEColor(-1));
  struct Colour {
    const char* name;
    int code, r, g, b;
  };
  // The table gives the colour each code must resolve to, not the code itself. Some names share a
  // colour, such as the two browns.
  const Colour colours[] = {
      {"black", c.black, 0, 0, 0},           {"white", c.white, 255, 255, 255},
      {"grey 130", c.grey_130, 130, 130, 130}, {"silver", c.silver, 192, 192, 192},
      {"grey 224", c.grey_224, 224, 224, 224}, {"grey 180", c.grey_180, 180, 180, 180},
      {"grey 233", c.grey_233, 233, 233, 233}, {"grey 160", c.grey_160, 160, 160, 160},
      {"brown", c.brown, 128, 64, 0},        {"brown 2", c.brown_2, 128, 64, 0},
      {"blue", c.blue, 4, 2, 252},           {"red", c.red, 255, 0, 0},
      {"green", c.green, 0, 128, 0},         {"orange", c.orange, 255, 128, 0},
      {"dark red", c.dark_red, 170, 0, 0},   {"dark red 2", c.dark_red_2, 177, 0, 0},
      {"blue tint 1", c.blue_tint_1, 213, 213, 255}, {"blue tint 2", c.blue_tint_2, 196, 196, 255},
      {"blue tint 3", c.blue_tint_3, 192, 192, 214}, {"green tint 1", c.green_tint_1, 196, 217, 196},
      {"green tint 2", c.green_tint_2, 125, 172, 125}, {"green tint 3", c.green_tint_3, 219, 232, 219},
      {"green tint 4", c.green_tint_4, 230, 238, 230}, {"red tint 1", c.red_tint_1, 255, 231, 206},
      {"red tint 2", c.red_tint_2, 255, 196, 196}, {"red tint 3", c.red_tint_3, 255, 231, 231},
      {"red tint 4", c.red_tint_4, 255, 100, 100}, {"orange tint", c.orange_tint, 255, 219, 183},
      {"yellow tint 1", c.yellow_tint_1, 255, 255, 196}, {"yellow tint 2", c.yellow_tint_2, 228, 228, 196},
  };
  for (const Colour& colour : colours) {
    SCOPED_TRACE(colour.name);
    // No colour part can be -1, so a lookup that leaves its outputs untouched fails the
    // comparisons.
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(pxQCR(colour.code, &r, &g, &b), 0);
    EXPECT_EQ(r, colour.r);
    EXPECT_EQ(g, colour.g);
    EXPECT_EQ(b, colour.b);
  }
}

}  // namespace
