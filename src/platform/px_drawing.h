// Pixel drawing on the screen (px_screen.h): the environment's px calls.
//
// Everything is drawn in the current colour (pxFgc), only inside the clip
// rectangle (pxView), and never outside the screen, whatever the
// coordinates.  Colours are the codes of px_colours.h.  How lines, polygons
// and circles are rasterised is described in pixel_raster.h:
//   - lines include both end points; a line style or user pattern decides
//     pixel by pixel along the line which pixels are set;
//   - pxRect includes both corners;
//   - pxFill and pxTri set the pixels whose centres lie inside the polygon
//     (even-odd rule), so a polygon with the corners (x1, y1) and (x2, y2)
//     covers the columns x1 .. x2 - 1 and rows y1 .. y2 - 1.
// Every call writes one line to the trace when drawing calls are traced
// (WKE_TRACE_DRAWING, see wke_trace.h).
#pragma once

// Current colour.  A code that is no colour (negative or unknown) leaves the
// colour as it is.  pxQFgc stores the current code, so that a routine can
// give back the colour it found.
void pxFgc(int colour);
void pxQFgc(int* colour);

// Clip rectangle, both corners included (in either order), cut to the screen
// when drawing.  Init_Grafik_Mode sets it to the whole screen.  pxQVwp gives
// back the rectangle as it was set, its corners in order.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

// Line style of pxLine and pxTkLn, as a pattern of 32 pixels repeated along
// the line from its first pixel (leftmost bit first):
//   0 solid, 1 dotted (0xCCCCCCCC), 2 dash-dotted (0xFFE4FFE4),
//   3 broken (0xFF00FF00); other styles draw solid.
// pxSULn selects a user pattern of the same form (0xAAAAAAAA: every other
// pixel) until the next pxSLn.
void pxSLn(int style);
void pxSULn(unsigned int pattern);

// A line one pixel wide, and a line width pixels wide (widths below 2 draw
// one pixel wide).
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);

// A filled rectangle.
void pxRect(int x1, int y1, int x2, int y2);

// A filled triangle; a filled polygon of n points (x[i], y[i]).
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxFill(int n, const int* x, const int* y);

// The outline of a circle of the radius around (x, y).
void pxCrcl(int x, int y, int radius);

// A bit mask over the rectangle (x1, y1)-(x2, y2), corners included: set
// bits are drawn, clear bits leave the screen as it is.  Rows from the top,
// leftmost pixel in the highest bit.  Mode 1: every row is one byte per 8
// pixels (an unsigned char array); mode 2: every row is one 16-bit unit per
// 16 pixels (an unsigned short array).  Other modes draw nothing.
void pxMask(int x1, int y1, int x2, int y2, const void* bits, int mode);
