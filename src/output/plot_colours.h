// Colours of the list sketches: the table of RGB colours (Plot_Palette) with
// a line primitive that draws in one of its colours.  The screen colours of
// the input pages, dialogs and screen sketches stand in the widget layer
// (widgets/screen_colours.h), included here for the callers of both.
#pragma once

#include "widgets/screen_colours.h"

// RGB colours of the list sketches by slot number.
inline constexpr int PLOT_PALETTE_SLOTS = 30;
inline constexpr int PLOT_PALETTE_FILL_PATTERNS = 4;
inline constexpr int PLOT_PALETTE_ROLES = 24;

struct Plot_Palette_Table {
  int rgb[PLOT_PALETTE_SLOTS][3];                  // red, green, blue 0 .. 255; a slot with a
                                                   //   negative component is unset
  int fill_patterns[PLOT_PALETTE_FILL_PATTERNS];   // fill colour numbers of the sketches:
                                                   //   34, 43, 26, 59
  int roles[PLOT_PALETTE_ROLES];                   // palette roles: 0, 0, 1, 2, 1, 13, then
                                                   //   one per slot 3 .. 20 holding its number
};

extern Plot_Palette_Table Plot_Palette;

// Fills Plot_Palette: slots 0 to 20 (black, white, greys, reds, blues,
// greens, yellows, brown, purples), slots 21 to 29 unset, and the roles.
// The calculation driver calls it before the list is written, the system
// sketch at its start.
void Init_Plot_Palette();

// For a slot 0 .. 29 that is set: Set_Line_Colour with its RGB.  Any other
// slot changes nothing.
void Set_Palette_Line_Colour(int slot);

// A line (drawing units) in the slot's colour with the line width class,
// inside a saved graphic state.  Nothing when slot or width is negative; an
// unset slot or one above 29 draws in the current colour.
void Draw_Palette_Line(double x1, double y1, double x2, double y2, int slot, int width);
