// Screen colours: the colour codes and text-style constants of the input
// pages, dialogs and screen sketches (Screen_Colours).
#pragma once

// Screen colour codes (the environment's codes of the named RGB colours) and
// the constants the pages pass to their items.  Filled by
// Init_Screen_Colours.
struct Screen_Colour_Set {
  int always_on = 1;        // the enable flag of items that are always editable; its
                            //   address is passed, so it must stay 1
  int off = 0;              // the enable flag of read-only items
  int font_emphasised = 0;  // 69633 (0x11001)
  int font_heading = 0;     // 0x11000, headings of dialog pages (normal text in bold)
  int font_normal = 0;      // 4096
  int font_small = 0;       // 4098
  int black = 0;            // 0 0 0
  int white = 0;            // 255 255 255
  int grey_130 = 0;         // 130 130 130
  int silver = 0;           // 192 192 192
  int grey_224 = 0;         // 224 224 224
  int grey_180 = 0;         // 180 180 180
  int grey_233 = 0;         // 233 233 233
  int grey_160 = 0;         // 160 160 160
  int sketch_background = 0;  // the environment's background of sketches on screen
  int sheet_background = 0;   // the environment's sheet background
  int brown = 0;            // 128 64 0
  int brown_2 = 0;          // 128 64 0 (a second name of the same colour)
  int blue = 0;             // 4 2 252
  int red = 0;              // 255 0 0
  int green = 0;            // 0 128 0
  int orange = 0;           // 255 128 0
  int dark_red = 0;         // 170 0 0
  int dark_red_2 = 0;       // 177 0 0
  int blue_tint_1 = 0;      // 213 213 255
  int blue_tint_2 = 0;      // 196 196 255
  int blue_tint_3 = 0;      // 192 192 214
  int green_tint_1 = 0;     // 196 217 196
  int green_tint_2 = 0;     // 125 172 125
  int green_tint_3 = 0;     // 219 232 219
  int green_tint_4 = 0;     // 230 238 230
  int red_tint_1 = 0;       // 255 231 206
  int red_tint_2 = 0;       // 255 196 196
  int red_tint_3 = 0;       // 255 231 231
  int red_tint_4 = 0;       // 255 100 100
  int orange_tint = 0;      // 255 219 183
  int yellow_tint_1 = 0;    // 255 255 196
  int yellow_tint_2 = 0;    // 228 228 196
};

extern Screen_Colour_Set Screen_Colours;

// Fills Screen_Colours from the environment's colour lookup; at start-up and
// again by the sketch modules before they draw.
void Init_Screen_Colours();
