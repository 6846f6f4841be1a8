// Glyph tables of the screen's raster fonts.
//
// The tables in px_font_tables.cpp are generated once by
// tools/font_generator from the DejaVu fonts (licence:
// px_font_tables_LICENSE.txt) and committed; nothing is rasterised at run
// time.  Each font has one glyph for every code-page-850 byte; the bytes that
// the program uses for Greek letters and signs (σ at 0xCC, ≤ at 0xF3, see
// platform/cp850_text.h) show those signs, the control bytes 0x00 to 0x1F and
// 0x7F are blanks as wide as the space.
#pragma once

#include <cstdint>

namespace px_font_tables {

// One glyph: a 1-bit bitmap placed relative to the pen on the baseline.
struct Glyph {
  std::int16_t advance;    // pen movement after the glyph, spacing included
  std::int16_t left;       // bitmap's first column, from the pen (may be < 0)
  std::int16_t top;        // bitmap's first row, in rows above the baseline
  std::int16_t width;      // bitmap columns (at most 32)
  std::int16_t height;     // bitmap rows
  std::int32_t first_row;  // index of the glyph's first row in the font's rows
};

struct Font_Table {
  int code;                  // the environment's font code (0, 4096, ...)
  const char* description;   // face and size it was made from
  int ascent;                // rows above the baseline
  int descent;               // rows below the baseline
  int height;                // line height: ascent + descent
  int space;                 // spacing between glyphs, part of every advance
  int width;                 // nominal glyph width: mean advance - space
  const Glyph* glyphs;       // 256 glyphs, indexed by code-page-850 byte
  const std::uint32_t* rows; // bitmap rows, leftmost pixel in bit 31
};

extern const Font_Table tables[];
extern const int table_count;

}  // namespace px_font_tables
