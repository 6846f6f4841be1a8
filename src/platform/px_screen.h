// The screen of the environment: a true-colour raster of NPIXEL_X × NPIXEL_Y
// pixels, origin at the top left, y downward.  Its size comes from the
// interaction script's "screen W H" (wke_script.h) or else the environment
// variable WKE_SCREEN_SIZE ("1280x1024", the default; width 320 to 8192,
// height 200 to 8192), read by Init_Grafik_Mode; before that the default
// holds.  No window shows the screen on this machine: it is drawn in
// memory, and its pixels can be read (Screen_Pixel) or written to a PNG file
// (png_dump.h).
#pragma once

// Width and height of the screen in pixels (read-only).
extern const int& NPIXEL_X;
extern const int& NPIXEL_Y;

// Drawing-buffer state: sets the state (-1 draws straight to the screen) and
// returns the previous one, so that a caller can give it back.  There is one
// raster only, so the state changes nothing else here; pxFlsh (show what
// was drawn) has nothing to do.
int pxBuff(int state);
void pxFlsh();

// Saves the screen's pixels under the rectangle (both corners included, cut
// to the screen) on a stack; Restore_Screen_Rectangle puts the last saved
// block back where it was taken and drops it.  Its arguments name the
// rectangle for the trace; the block goes back to its own place.  Nothing
// happens when no block is saved.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// The pixel at (x, y) as 0xRRGGBB, or -1 outside the screen (stand-in query).
int Screen_Pixel(int x, int y);
