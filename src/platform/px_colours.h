// Colour codes of the environment's screen.
//
// A colour code is an int >= 0; a negative value means "no colour" (the
// element it belongs to is not drawn).  Two kinds of codes exist, and every
// call that takes a colour accepts both:
//   - palette indices 0 to 255 (Nearest_Color_Index): a fixed palette of the
//     16 standard colours (0 black, 7 silver 192 192 192, 8 grey 128 128 128,
//     9 red, 12 blue, 15 white, ...), a 6 × 6 × 6 colour cube with the levels
//     0, 51, 102, 153, 204, 255 (16 to 231) and 24 greys 8, 18, ..., 238
//     (232 to 255);
//   - true colours (Nearest_RGB_Color): exactly the RGB asked for, coded as
//     0x1000000 + red × 65536 + green × 256 + blue.
// The lookups are pure functions: they work before, without and after
// Init_Grafik_Mode and always give the same code for the same RGB.
#pragma once

// True-colour code of (r, g, b); components are clamped to 0 .. 255.
int Nearest_RGB_Color(int r, int g, int b);

// Palette index nearest to (r, g, b) (least squared RGB distance, the lower
// index on a tie); components are clamped to 0 .. 255.
int Nearest_Color_Index(int r, int g, int b);

// The environment's own colours: -1 the sheet background (212 208 200),
// -21 the background of sketches on screen (255 251 240).  Any other
// number: -1 (no colour).
int GetWKEColor(int which);

// Red, green and blue of a colour code.  0 for a colour; 1 for a code that
// is none (negative or unknown), which gives -1 in each component.
int pxQCR(int code, int* r, int* g, int* b);

// The library's white palette index (15), which the program may set.
extern int WHITE_CI;
