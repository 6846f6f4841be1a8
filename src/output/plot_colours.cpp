#include "output/plot_colours.h"

#include "output/graphic_blocks.h"
#include "platform/px_colours.h"

Screen_Colour_Set Screen_Colours;
Plot_Palette_Table Plot_Palette;

namespace {

// The environment's own colours.
constexpr int WKE_COLOUR_SHEET_BACKGROUND = -1;
constexpr int WKE_COLOUR_SKETCH_BACKGROUND = -21;

constexpr int SET_PALETTE_SLOTS = 21;
constexpr int PALETTE_COLOURS[SET_PALETTE_SLOTS][3] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
    {171, 12, 36},
};
constexpr int FILL_PATTERNS[PLOT_PALETTE_FILL_PATTERNS] = {34, 43, 26, 59};
constexpr int FIRST_ROLES[] = {0, 0, 1, 2, 1, 13};
constexpr int FIRST_SLOT_WITH_ROLE = 3;

bool Slot_Is_Set(int slot) {
  if (slot < 0 || slot >= PLOT_PALETTE_SLOTS) return false;
  const int* rgb = Plot_Palette.rgb[slot];
  return rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0;
}

}  // namespace

void Init_Screen_Colours() {
  Screen_Colour_Set& c = Screen_Colours;
  c.always_on = 1;
  c.off = 0;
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

void Init_Plot_Palette() {
  for (int slot = 0; slot < PLOT_PALETTE_SLOTS; ++slot)
    for (int k = 0; k < 3; ++k) Plot_Palette.rgb[slot][k] = slot < SET_PALETTE_SLOTS ? PALETTE_COLOURS[slot][k] : -1;
  for (int k = 0; k < PLOT_PALETTE_FILL_PATTERNS; ++k) Plot_Palette.fill_patterns[k] = FILL_PATTERNS[k];
  int role = 0;
  for (int value : FIRST_ROLES) Plot_Palette.roles[role++] = value;
  for (int slot = FIRST_SLOT_WITH_ROLE; slot < SET_PALETTE_SLOTS; ++slot) Plot_Palette.roles[role++] = slot;
}

void Set_Palette_Line_Colour(int slot) {
  if (!Slot_Is_Set(slot)) return;
  const int* rgb = Plot_Palette.rgb[slot];
  Set_Line_Colour(rgb[0], rgb[1], rgb[2]);
}

void Draw_Palette_Line(double x1, double y1, double x2, double y2, int slot, int width) {
  if (slot < 0 || width < 0) return;
  Push_Graphic_State();
  Set_Palette_Line_Colour(slot);
  Set_Line_Width(width);
  Draw_Line(x1, y1, x2, y2);
  Pop_Graphic_State();
}
