// Shared state of the px calls inside the platform library: the screen's
// raster, the current pen and font.  Not for the program's own code, which
// uses px_screen.h, px_drawing.h, px_fonts.h, px_colours.h and px_bitmaps.h.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/pixel_raster.h"
#include "platform/px_font_tables.h"

namespace px_internal {

// The screen is shared with the busy animation's thread: every px call that
// reads or changes the raster, the drawing state or the saved rectangles
// holds this lock for its whole work (recursive, so that a thread holding
// it through Screen_Hold may call the px calls).  Trace lines written
// meanwhile take the trace's own lock, never the other way round.
std::recursive_mutex& Screen_Mutex();
using Screen_Lock = std::lock_guard<std::recursive_mutex>;

// What the px calls draw with, as the calls set it.
struct Drawing_State {
  int colour = 0;                        // current colour code (palette black)
  std::uint32_t rgb = 0;                 // its RGB
  Pixel_Rect view;                       // clip rectangle as pxView set it
  int line_style = 0;                    // pxSLn; 4 after pxSULn
  std::uint32_t user_pattern = 0xFFFFFFFFu;
  int buffer = 0;                        // pxBuff state
};
Drawing_State& State();

// (Re)creates the screen at the size WKE_SCREEN_SIZE gives (default
// 1280 × 1024), all black, and resets colour, clip rectangle, line style,
// drawing-buffer state and the saved screen rectangles.
void Open_Screen();

// The screen's raster; made at the current size on first use.
Pixel_Raster& Screen();

// RGB of a colour code; false for a code that is no colour.
bool Colour_Code_RGB(int code, std::uint32_t* rgb);

// The current colour, the clip rectangle cut to the screen and the current
// line pattern.
Pixel_Pen Current_Pen();

// The current font and the font of a code (unknown codes: the normal text
// font 4096).
const px_font_tables::Font_Table& Current_Font();
const px_font_tables::Font_Table& Font_Of_Code(int code);

// Draws at most length bytes of text (all of it for a negative length,
// never past its terminating zero) with its first glyph's pen at x and its
// baseline at y.
void Draw_Text(Pixel_Raster& raster, const Pixel_Pen& pen, const px_font_tables::Font_Table& font,
               std::int64_t x, std::int64_t y, const char* text, int length);

// Width of the text's cells without the spacing after the last one; 0 for
// no character.  Length as for Draw_Text.
int Text_Width(const px_font_tables::Font_Table& font, const char* text, int length);

// The first length bytes of text (as Draw_Text counts them), for traces.
std::string Text_Prefix(const char* text, int length);

}  // namespace px_internal
