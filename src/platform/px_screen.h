// The screen of the environment: a true-colour raster of NPIXEL_X × NPIXEL_Y
// pixels, origin at the top left, y downward.  Its size comes from the
// interaction script's "screen W H" (wke_script.h) or else the environment
// variable WKE_SCREEN_SIZE ("1280x1024", the default; width 320 to 8192,
// height 200 to 8192), read by Init_Grafik_Mode; before that the default
// holds.  The screen is drawn in memory, and its pixels can be read
// (Screen_Pixel) or written to a PNG file (png_dump.h).  With a window open
// (display_window.h) the window shows a copy of the raster, brought up to
// date by pxFlsh and whenever the program waits for input or sleeps.
#pragma once

// Width and height of the screen in pixels (read-only).
extern const int& NPIXEL_X;
extern const int& NPIXEL_Y;

// Drawing-buffer state: sets the state (-1 draws straight to the screen) and
// returns the previous one, so that a caller can give it back.  There is one
// raster only, so the state changes nothing else here; pxFlsh (show what
// was drawn) brings a window up to date, if one is open.
int pxBuff(int state);
void pxFlsh();

// Saves the screen's pixels under the rectangle (both corners included, cut
// to the screen) on a stack; Restore_Screen_Rectangle puts the last saved
// block back where it was taken and drops it.  Its arguments name the
// rectangle for the trace; the block goes back to its own place.  Nothing
// happens when no block is saved.  Every thread has a stack of its own, so
// that the busy animation's background and a box of the main thread never
// take each other's place.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// The pixel at (x, y) as 0xRRGGBB, or -1 outside the screen (stand-in query).
int Screen_Pixel(int x, int y);

// The screen is shared by the main thread and the busy animation's thread.
// Each px call draws or reads as one step that the other thread cannot
// split; a thread whose picture takes several calls (the animation's frame:
// background back, frame over it) holds the screen with a Screen_Hold for
// as long as the object lives, so that no other thread draws or reads in
// between.  A thread may make any px call while it holds the screen.
class Screen_Hold {
 public:
  Screen_Hold();
  ~Screen_Hold();
  Screen_Hold(const Screen_Hold&) = delete;
  Screen_Hold& operator=(const Screen_Hold&) = delete;
};
