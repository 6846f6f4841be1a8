/*
 * Keeps the current raster font with a stack of earlier ones, and measures and draws text from the
 * glyph tables. Every choice of a font by code goes through Find_Font, and every change of the
 * current font through Select, which also refreshes the metrics that callers see. Drawing and
 * measuring count their bytes with Covered_Length and step by the same glyph advances, so a
 * measured width matches the drawn text. Colour and clipping come from the pen that px_drawing.cpp
 * builds.
 */
#include "platform/px_fonts.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/px_internal.h"
#include "platform/wke_trace.h"

using px_font_tables::Font_Table;
using px_font_tables::Glyph;

namespace {

constexpr int NORMAL_FONT = 4096;
constexpr int STYLE_BITS = 0x10000 | 0x20000 | 0x40000;

// Looks a code up without its style bits: 0x11000 becomes 0x1000, which is font 4096. The normal
// font is noted on the way and returned when no code matches. Callers dereference the result
// unchecked, so the tables must contain font 4096.
const Font_Table* Find_Font(int code) {
  const int base = code & ~STYLE_BITS;
  const Font_Table* normal = nullptr;
  for (int i = 0; i < px_font_tables::table_count; ++i) {
    if (px_font_tables::tables[i].code == base) return &px_font_tables::tables[i];
    if (px_font_tables::tables[i].code == NORMAL_FONT) normal = &px_font_tables::tables[i];
  }
  return normal;
}

// The members are initialised in the order of their declaration, so current must stay ahead of the
// three metrics that read it. These are copies because the public RFONT references need fixed
// objects to refer to.
struct Font_State {
  const Font_Table* current = Find_Font(NORMAL_FONT);
  std::vector<const Font_Table*> kept;
  int height = current->height;
  int width = current->width;
  int space = current->space;
};

Font_State font_state;

void Select(const Font_Table* font) {
  font_state.current = font;
  font_state.height = font->height;
  font_state.width = font->width;
  font_state.space = font->space;
}

// Number of bytes of text that a call with this length covers.
std::size_t Covered_Length(const char* text, int length) {
  if (!text) return 0;
  if (length < 0) return std::strlen(text);
  // The search is bounded by length, so a buffer without a terminating zero is fine if it holds
  // that many bytes. For "abc" a length of 10 gives 3 and a length of 2 gives 2.
  const void* zero = std::memchr(text, 0, static_cast<std::size_t>(length));
  return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text)
              : static_cast<std::size_t>(length);
}

}  // namespace

// These refer to the fields of font_state, so each Select shows through them at once.
const int& RFONT_HEIGHT = font_state.height;
const int& RFONT_WIDTH = font_state.width;
const int& RFONT_SPACE = font_state.space;

namespace px_internal {

const Font_Table& Current_Font() { return *font_state.current; }

const Font_Table& Font_Of_Code(int code) { return *Find_Font(code); }

std::string Text_Prefix(const char* text, int length) {
  return text ? std::string(text, Covered_Length(text, length)) : std::string();
}

void Draw_Text(Pixel_Raster& raster, const Pixel_Pen& pen, const Font_Table& font, std::int64_t x,
               std::int64_t y, const char* text, int length) {
  const std::size_t n = Covered_Length(text, length);
  // Glyphs start at most 32 pixels left of their pen.
  for (std::size_t i = 0; i < n && x <= pen.clip.x2 + 32; ++i) {
    // The cast matters for bytes from 0x80 on, such as σ at 0xCC: where char is signed, they would
    // give a negative index.
    const Glyph& g = font.glyphs[static_cast<unsigned char>(text[i])];
    const std::int64_t left = x + g.left;
    // Screen rows grow downwards while top counts upwards from the baseline: with y = 100, top = 8
    // and height = 8 the glyph covers rows 92 to 99.
    const std::int64_t top = y - g.top;
    // Skips the pixels of a glyph that lies wholly left of, above or below the clip rectangle. The
    // pen still advances, because later glyphs may be visible.
    if (left + g.width > pen.clip.x1 && top <= pen.clip.y2 && top + g.height > pen.clip.y1)
      for (int row = 0; row < g.height; ++row) {
        const std::uint32_t bits = font.rows[g.first_row + row];
        for (int column = 0; column < g.width; ++column)
          if (bits & (0x80000000u >> column)) Plot(raster, pen, left + column, top + row);
      }
    x += g.advance;
  }
}

int Text_Width(const Font_Table& font, const char* text, int length) {
  const std::size_t n = Covered_Length(text, length);
  if (n == 0) return 0;
  long width = 0;
  for (std::size_t i = 0; i < n; ++i) width += font.glyphs[static_cast<unsigned char>(text[i])].advance;
  // The spacing after the last glyph is taken off again: two digits of font 4096 give 7 + 7 - 1 =
  // 13. The early return for no characters keeps that subtraction from giving -1.
  return static_cast<int>(width - font.space);
}

}  // namespace px_internal

void Init_RFont() {
  Trace_Environment_Call("Init_RFont");
  font_state.kept.clear();
  Select(Find_Font(NORMAL_FONT));
}

void Pop_RFont(int font) {
  Trace_Drawing_Call("Pop_RFont %d", font);
  // The old font is kept even when the code is unknown or already current, so each call can be
  // paired with one Push_RFont.
  font_state.kept.push_back(font_state.current);
  Select(Find_Font(font));
}

void Push_RFont() {
  Trace_Drawing_Call("Push_RFont");
  if (font_state.kept.empty()) return;
  Select(font_state.kept.back());
  font_state.kept.pop_back();
}

void pxSFnt(int font) {
  Trace_Drawing_Call("pxSFnt %d", font);
  Select(Find_Font(font));
}

void pxText(int x, int y, const char* text, int length) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  if (Trace_Drawing_Is_On())
    Trace_Drawing_Call("pxText %d %d %s %d", x, y,
                       Trace_Text(text ? px_internal::Text_Prefix(text, length).c_str() : nullptr), length);
  px_internal::Draw_Text(px_internal::Screen(), px_internal::Current_Pen(), *font_state.current, x, y,
                         text, length);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags) {
  const px_internal::Screen_Lock lock(px_internal::Screen_Mutex());
  if (Trace_Drawing_Is_On())
    Trace_Drawing_Call("pxBTxt %d %d %d %d %s %d 0x%X", x1, y1, x2, y2,
                       Trace_Text(text ? px_internal::Text_Prefix(text, length).c_str() : nullptr), length,
                       static_cast<unsigned>(flags));
  px_internal::Draw_Text(px_internal::Screen(), px_internal::Current_Pen(), *font_state.current, x1, y1,
                         text, length);
}

int pxQTxX(const char* text, int length, int* left, int* top, int* right, int* bottom) {
  const Font_Table& font = *font_state.current;
  const int width = px_internal::Text_Width(font, text, length);
  if (left) *left = 0;
  // The extent is relative to a baseline at 0, with rows counted downwards: font 4096 gives top
  // -11 and bottom 3.
  if (top) *top = -font.ascent;
  if (right) *right = width;
  if (bottom) *bottom = font.descent;
  if (Trace_Drawing_Is_On())
    Trace_Drawing_Call("pxQTxX %s %d -> %d",
                       Trace_Text(text ? px_internal::Text_Prefix(text, length).c_str() : nullptr), length,
                       width);
  return width;
}
