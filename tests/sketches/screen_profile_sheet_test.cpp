// One sheet with every profile kind drawn on the screen, rolled and welded,
// at two scales and, welded at the larger scale, turned by 30 degrees,
// compared pixel for pixel with the committed picture
// tests/data/sketches/screen_profiles.png.  The picture pins the pixels the
// library sets for the outlines and weld marks; the exact points are pinned
// by the hand-checked tests of screen_profile_drawing_test.cpp.  The
// picture was drawn by this code and checked by eye: every outline closed,
// the rolled arcs in the fillets and toes, the welded corners sharp with
// grey weld marks, hollow sections with their cavities.  When the screen
// differs, it is written to screen_profiles_actual.png in the test's
// working directory.
#include <gtest/gtest.h>

#include <string>

#include "cross_sections/cross_section_fixtures.h"
#include "screen_drawing_support.h"
#include "sketches/screen_primitives.h"
#include "sketches/screen_profile_drawing.h"

using namespace screen_sketch_test;
using cross_section_test::Rolled;
using cross_section_test::Section;
using cross_section_test::Welded;

namespace {

constexpr int CELL_WIDTH = 200, CELL_HEIGHT = 280, COLUMNS = 6;
constexpr double SMALL_SCALE = 0.2, LARGE_SCALE = 0.35;  // pixels per mm
constexpr double TURN = 30.0;                           // degrees

struct Sheet_Kind {
  int kind;
  double h, t_w, b_fo, t_fo, b_fu, t_fu;
  double r, r_2;  // rolled radii
  double b_uo = 0.0, b_uu = 0.0;
};

// Dimensions of the kinds, mm, about the size of the usual rolled profiles.
constexpr Sheet_Kind KINDS[] = {
    {PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0, 0, 0},
    {PROFILE_ROUND_BAR, 100, 0, 0, 0, 0, 0, 0, 0},
    {PROFILE_ANGLE, 120, 12, 80, 10, 0, 0, 12, 6},
    {PROFILE_I, 240, 10, 150, 15, 180, 20, 18, 0},
    {PROFILE_H, 200, 9, 200, 15, 200, 15, 18, 0},
    {PROFILE_CHANNEL, 200, 8.5, 75, 11.5, 0, 0, 11.5, 6},
    {PROFILE_DIL, 220, 12, 180, 18, 180, 18, 15, 0},
    {PROFILE_RHS, 160, 8, 120, 8, 0, 0, 16, 8},
    {PROFILE_CHS, 160, 10, 0, 0, 0, 0, 0, 0},
    {PROFILE_S, 240, 9, 110, 13, 110, 13, 9, 0},
    {PROFILE_T, 140, 10, 140, 12, 0, 0, 12, 6},
    {PROFILE_U, 160, 7.5, 65, 10.5, 0, 0, 10.5, 5.5},
    {PROFILE_W, 260, 8, 200, 14, 160, 12, 12, 0},
    {PROFILE_Z, 160, 8, 140, 10, 0, 0, 10, 5},
    {PROFILE_HALF_I, 150, 8, 150, 12, 0, 0, 15, 0},
    {PROFILE_BOX, 200, 10, 140, 12, 100, 12, 0, 0, 15, 8},
    {PROFILE_TRAPEZOID, 120, 6, 80, 6, 160, 0, 0, 0},
};

Cross_Section Sheet_Section(const Sheet_Kind& k, bool rolled) {
  Cross_Section s = Section(k.kind, k.h, k.t_w, k.b_fo, k.t_fo, k.b_fu, k.t_fu);
  s.b_uo = k.b_uo;
  s.b_uu = k.b_uu;
  if (rolled) return Rolled(s, k.r, k.r_2);
  s = Welded(s, 5, 5);
  if (k.kind == PROFILE_S) s.through_welded_top = 1;  // one junction with a full-penetration weld
  return s;
}

// The reference point that puts the profile's middle at x and its top at y.
void Reference_Point(const Sheet_Kind& k, double scale, int x, int y, int* ref_x, int* ref_y) {
  *ref_x = x;
  *ref_y = y;
  switch (k.kind) {
    case PROFILE_FLAT_BAR: *ref_x = x - Round_To_Pixel(scale * k.t_w / 2); break;
    case PROFILE_ANGLE:
      *ref_x = x - Round_To_Pixel(scale * k.h / 2);
      *ref_y = y + Round_To_Pixel(scale * k.b_fo);
      break;
    case PROFILE_CHANNEL:
    case PROFILE_U:
      *ref_x = x - Round_To_Pixel(scale * k.b_fo / 2);
      *ref_y = y + Round_To_Pixel(scale * k.h / 2);
      break;
    default: break;
  }
}

void Draw_Kind(const Sheet_Kind& k, bool rolled, double scale, double rotation, int x, int y) {
  Cross_Section section = Sheet_Section(k, rolled);
  Profile_Screen_Options o;
  Init_Profile_Screen_Options(&o);
  Reference_Point(k, scale, x, y, &o.ref_x, &o.ref_y);
  o.scale = scale;
  o.fill_colour = Code(0xD5D5FF);
  o.line_width = 1;
  o.line_colour = Screen_Colours.black;
  o.rotation = rotation;
  o.section = &section;
  Draw_Profile_Section_On_Screen(&o);
}

void Draw_Sheet() {
  screen_test::Small_Screen::Fill(SKETCH_BACKGROUND);
  int cell = 0;
  for (const Sheet_Kind& k : KINDS) {
    const int x0 = cell % COLUMNS * CELL_WIDTH, y0 = cell / COLUMNS * CELL_HEIGHT;
    Draw_Screen_Line(x0, y0, x0 + CELL_WIDTH - 1, y0, Screen_Colours.silver, 1);
    Draw_Screen_Line(x0, y0, x0, y0 + CELL_HEIGHT - 1, Screen_Colours.silver, 1);
    Draw_Screen_Text(x0 + 4, y0 + 12, std::to_string(k.kind).c_str(), 0, Screen_Colours.black, 1);
    Draw_Kind(k, true, SMALL_SCALE, 0.0, x0 + 55, y0 + 16);
    Draw_Kind(k, false, SMALL_SCALE, 0.0, x0 + 145, y0 + 16);
    Draw_Kind(k, true, LARGE_SCALE, 0.0, x0 + 48, y0 + 120);
    Draw_Kind(k, false, LARGE_SCALE, TURN, x0 + 125, y0 + 140);
    ++cell;
  }
}

}  // namespace

TEST(ScreenProfileSheet, EveryKindRolledAndWeldedAtTwoScalesAndTurned) {
  Sketch_Screen screen("1200x840");
  Draw_Sheet();

  EXPECT_EQ(screen_test::Compare_Screen_With_PNG(std::string(EC3_TEST_DATA "/sketches/screen_profiles.png"),
                                                 "screen_profiles_actual.png"),
            "");
}
