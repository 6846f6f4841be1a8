/*
 * Fills the one global set of colour codes and style constants from which pages take their values.
 * Named colours go through the nearest-colour lookup, while the two backgrounds come from the
 * environment's own colour numbers. A repeated call overwrites the same object in place, so
 * addresses of its flags stay valid, but a colour code already copied elsewhere does not change.
 */
#include "widgets/screen_colours.h"

#include "platform/px_colours.h"

// Before Init_Screen_Colours runs, the enable flags already hold 1 and 0, but every colour and
// font code is still 0.
Screen_Colour_Set Screen_Colours;

namespace {

// The environment's own colours.
constexpr int WKE_COLOUR_SHEET_BACKGROUND = -1;
constexpr int WKE_COLOUR_SKETCH_BACKGROUND = -21;

}  // namespace

void Init_Screen_Colours() {
  Screen_Colour_Set& c = Screen_Colours;
  c.always_on = 1;
  c.off = 0;
  // 69633 is 0x10000 + 4097, the bold bit on raster font 4097; the heading font is the same bit on
  // 4096.
  c.font_emphasised = 69633;
  c.font_heading = 0x11000;
  c.font_normal = 4096;
  c.font_small = 4098;
  c.black = Nearest_RGB_Color(0, 0, 0);
  c.white = Nearest_RGB_Color(255, 255, 255);
  c.grey_130 = Nearest_RGB_Color(130, 130, 130);
  c.silver = Nearest_RGB_Color(192, 192, 192);
  c.grey_224 = Nearest_RGB_Color(224, 224, 224);
  c.grey_180 = Nearest_RGB_Color(180, 180, 180);
  c.grey_233 = Nearest_RGB_Color(233, 233, 233);
  c.grey_160 = Nearest_RGB_Color(160, 160, 160);
  c.sketch_background = GetWKEColor(WKE_COLOUR_SKETCH_BACKGROUND);
  c.sheet_background = GetWKEColor(WKE_COLOUR_SHEET_BACKGROUND);
  c.brown = Nearest_RGB_Color(128, 64, 0);
  c.brown_2 = Nearest_RGB_Color(128, 64, 0);
  c.blue = Nearest_RGB_Color(4, 2, 252);
  c.red = Nearest_RGB_Color(255, 0, 0);
  c.green = Nearest_RGB_Color(0, 128, 0);
  c.orange = Nearest_RGB_Color(255, 128, 0);
  c.dark_red = Nearest_RGB_Color(170, 0, 0);
  c.dark_red_2 = Nearest_RGB_Color(177, 0, 0);
  c.blue_tint_1 = Nearest_RGB_Color(213, 213, 255);
  c.blue_tint_2 = Nearest_RGB_Color(196, 196, 255);
  c.blue_tint_3 = Nearest_RGB_Color(192, 192, 214);
  c.green_tint_1 = Nearest_RGB_Color(196, 217, 196);
  c.green_tint_2 = Nearest_RGB_Color(125, 172, 125);
  c.green_tint_3 = Nearest_RGB_Color(219, 232, 219);
  c.green_tint_4 = Nearest_RGB_Color(230, 238, 230);
  c.red_tint_1 = Nearest_RGB_Color(255, 231, 206);
  c.red_tint_2 = Nearest_RGB_Color(255, 196, 196);
  c.red_tint_3 = Nearest_RGB_Color(255, 231, 231);
  c.red_tint_4 = Nearest_RGB_Color(255, 100, 100);
  c.orange_tint = Nearest_RGB_Color(255, 219, 183);
  c.yellow_tint_1 = Nearest_RGB_Color(255, 255, 196);
  c.yellow_tint_2 = Nearest_RGB_Color(228, 228, 196);
}
