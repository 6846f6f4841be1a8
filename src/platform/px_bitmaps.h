// Bitmap files drawn on the screen with a transparent key colour.
//
// The files are Windows bitmaps (BMP) without compression, with 8 bits per
// pixel and a palette, or 24 or 32 bits per pixel (the fourth byte is not
// used), rows bottom-up or top-down.  A name may use '\\' or '/' and any case
// ("NAD\\Buttons.bmp"); an absolute name is taken as it stands, a relative
// one is looked up in the directories of WKE_BITMAP_PATH (separated by ':'),
// or, when that variable is not set, in the working directory and then in
// the environment's program directory EXEC, where the program's pictures
// are installed (examples/environment/EXEC, drawn by tools/picture_generator).
//
// Rectangles include both corners; the source is counted from the picture's
// top left.  When source and destination differ in size the picture is
// scaled to the destination (nearest pixel); source pixels outside the
// picture are not drawn.  Pixels of the key colour (r, g, b) stay
// transparent; with a component outside 0 .. 255 no pixel is.  The mode
// arguments (201, -1) are the environment's and are passed unchanged.  The
// clip rectangle holds; the current colour and font are not changed.
//
// A bitmap that is missing or cannot be read is drawn as a thin magenta
// frame around the destination with the file's name inside, and the trace
// notes "Bitmap_Not_Drawn «name» reason".  Both calls return 0 when the
// bitmap was drawn and 1 when it was not.
#pragma once

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag, int r,
                         int g, int b);

// Draws the part (sx1, sy1)-(sx2, sy2) of the picture into (x1, y1)-(x2, y2).
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                int x2, int y2, int mode, int flag, int r, int g, int b);
