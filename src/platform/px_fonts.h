// Raster fonts and text on the screen.
//
// Texts are code-page-850 bytes, one glyph per byte; the fonts draw the
// program's Greek letters and signs at the bytes listed in
// platform/cp850_text.h (σ 0xCC, ≤ 0xF3, ...).  The fonts, made from DejaVu
// (px_font_tables.h), by code; all sizes in pixels, "mean advance" over the
// letters and digits:
//
//   code  face                       height ascent  mean advance  digits  'X'
//   0     DejaVu Sans Mono 11        14     11      7 (all)       7       7
//   4096  DejaVu Sans 11             14     11      6.81          7       7
//   4097  DejaVu Sans 13             17     13      7.79          8       8
//   4098  DejaVu Sans 8              10     8       4.90          5       5
//   4099  DejaVu Sans Condensed 12   15     12      6.76          7       7
//   4102  DejaVu Sans Bold 11        14     11      7.82          8       8
//
// 4096 is the normal text font, 4097 large, 4098 small, 0 the font of input
// fields.  Every advance includes a spacing of RFONT_SPACE = 1 pixel after
// the glyph; the width of a text is the sum of its advances less that
// spacing after its last character.  A font code is looked up without the
// style bits 0x10000, 0x20000 and 0x40000 (bold and shadows are drawn by the
// caller); an unknown code selects font 4096.
#pragma once

// Loads the fonts: the current font becomes 4096 and the font stack empty.
// (Declared in graphics_mode.h as well.)
void Init_RFont();

// Selects a font for the following texts, keeping the current one on a
// stack; Push_RFont selects the font kept last (nothing when none is kept).
void Pop_RFont(int font);
void Push_RFont();

// Selects a font without keeping the current one.
void pxSFnt(int font);

// Metrics of the current font (read-only): line height, nominal glyph width
// (the rounded mean advance less the spacing) and the spacing.
extern const int& RFONT_HEIGHT;
extern const int& RFONT_WIDTH;
extern const int& RFONT_SPACE;

// Draws the first length bytes of text (all of it for a negative length;
// never past its terminating zero) in the current colour and font, from x
// with its baseline at y.
void pxText(int x, int y, const char* text, int length);

// Draws a text into the box (x1, y1)-(x2, y2) by the flags.  The program
// passes the flags 0x11: the text starts at x1 with its baseline at y1, as
// pxText draws it; the box's second corner is not used.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags);

// Extent of the first length bytes of text in the current font, relative to
// the start of its baseline: left 0, right the text's width, top -ascent,
// bottom the descent (each pointer may be null).  Returns the width, right
// minus left; 0 for no character.
int pxQTxX(const char* text, int length, int* left, int* top, int* right, int* bottom);
