/*
 * Holds the colour table the list sketches draw from and turns a slot number into drawing calls.
 * Init_Plot_Palette has to run first: the table starts zeroed, and a zeroed slot counts as set and
 * draws black. After that Draw_Palette_Line picks its colour through Set_Palette_Line_Colour,
 * which checks the slot against the shared table.
 */
#include "output/plot_colours.h"

#include "output/graphic_blocks.h"
#include "platform/px_colours.h"

Plot_Palette_Table Plot_Palette;

namespace {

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

void Init_Plot_Palette() {
  for (int slot = 0; slot < PLOT_PALETTE_SLOTS; ++slot)
    for (int k = 0; k < 3; ++k) Plot_Palette.rgb[slot][k] = slot < SET_PALETTE_SLOTS ? PALETTE_COLOURS[slot][k] : -1;
  for (int k = 0; k < PLOT_PALETTE_FILL_PATTERNS; ++k) Plot_Palette.fill_patterns[k] = FILL_PATTERNS[k];
  int role = 0;
  for (int value : FIRST_ROLES) Plot_Palette.roles[role++] = value;
  // The six fixed roles are followed by slots 3 to 20, 18 entries, which fills the 24 roles
  // exactly; slot 3 lands in role 6. More set slots need a larger PLOT_PALETTE_ROLES, or this loop
  // writes past the array.
  for (int slot = FIRST_SLOT_WITH_ROLE; slot < SET_PALETTE_SLOTS; ++slot) Plot_Palette.roles[role++] = slot;
}

void Set_Palette_Line_Colour(int slot) {
  if (!Slot_Is_Set(slot)) return;
  const int* rgb = Plot_Palette.rgb[slot];
  Set_Line_Colour(rgb[0], rgb[1], rgb[2]);
}

void Draw_Palette_Line(double x1, double y1, double x2, double y2, int slot, int width) {
  if (slot < 0 || width < 0) return;
  // The saved state keeps this line's colour and width from carrying over into later drawing.
  Push_Graphic_State();
  Set_Palette_Line_Colour(slot);
  Set_Line_Width(width);
  Draw_Line(x1, y1, x2, y2);
  Pop_Graphic_State();
}
