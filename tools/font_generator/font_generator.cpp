// Generates src/platform/px_font_tables.cpp, the glyph tables of the screen's
// raster fonts, from the DejaVu fonts with FreeType's monochrome hinted
// renderer.  Run once when the fonts are to change; the output is committed.
//
//     font_generator FONT_DIRECTORY OUTPUT.cpp
//
// FONT_DIRECTORY holds DejaVuSans.ttf, DejaVuSans-Bold.ttf,
// DejaVuSansCondensed.ttf and DejaVuSansMono.ttf (Debian: /usr/share/fonts/truetype/dejavu).  Prints the
// metrics of every font to standard output.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp850_text.h"

namespace {

struct Font_Source {
  int code;
  const char* file;
  const char* face_name;
  int pixel_size;
};

// The environment's font codes and the faces they are made from.  Sizes are
// chosen so that the mean advance of letters and digits is about 6.5 px
// (4096, the normal text), 8 px (4097, large) and 5 px (4098, small), which
// the screen drawings assume when they right-align texts.  Font 0, the font
// of input fields, is monospaced.
const Font_Source sources[] = {
    {0, "DejaVuSansMono.ttf", "DejaVu Sans Mono", 11},
    {4096, "DejaVuSans.ttf", "DejaVu Sans", 11},
    {4097, "DejaVuSans.ttf", "DejaVu Sans", 13},
    {4098, "DejaVuSans.ttf", "DejaVu Sans", 8},
    {4099, "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed", 12},
    {4102, "DejaVuSans-Bold.ttf", "DejaVu Sans Bold", 11},
};

constexpr int SPACE = 1;

struct Glyph_Out {
  int advance = 0, left = 0, top = 0, width = 0, height = 0, first_row = 0;
};

// Code point drawn for a code-page-850 byte: the font signs first (σ at
// 0xCC ...), then code page 850; control bytes are blanks.
char32_t Code_Point_Of_Byte(int byte) {
  if (byte < 0x20 || byte == 0x7F) return U' ';
  if (byte < 0x80) return static_cast<char32_t>(byte);
  for (const cp850::Font_Symbol& s : cp850::font_symbols)
    if (s.byte == byte) return s.code_point;
  return cp850::upper_half[byte - 0x80];
}

int Ceil_26_6(long value) { return static_cast<int>((value + 63) >> 6); }

bool Generate_Font(FT_Library library, const std::string& directory, const Font_Source& source,
                   std::FILE* out, std::string& table_entry) {
  FT_Face face = nullptr;
  const std::string path = directory + "/" + source.file;
  if (FT_New_Face(library, path.c_str(), 0, &face)) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, source.pixel_size);
  const int ascent = Ceil_26_6(face->size->metrics.ascender);
  const int descent = Ceil_26_6(-face->size->metrics.descender);

  std::vector<Glyph_Out> glyphs(256);
  std::vector<std::uint32_t> rows;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t c = Code_Point_Of_Byte(byte);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0) {
      std::fprintf(stderr, "%s: no glyph for U+%04X (byte 0x%02X)\n", source.face_name,
                   static_cast<unsigned>(c), byte);
      FT_Done_Face(face);
      return false;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) {
      std::fprintf(stderr, "%s: cannot render U+%04X\n", source.face_name, static_cast<unsigned>(c));
      FT_Done_Face(face);
      return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph_Out& g = glyphs[byte];
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.first_row = static_cast<int>(rows.size());
    if (byte < 0x20 || byte == 0x7F || bitmap.rows == 0 || bitmap.width == 0) continue;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.width > 32) {
      std::fprintf(stderr, "%s: unexpected bitmap for U+%04X\n", source.face_name,
                   static_cast<unsigned>(c));
      FT_Done_Face(face);
      return false;
    }
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      const unsigned char* line = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
      std::uint32_t bits = 0;
      for (unsigned col = 0; col < bitmap.width; ++col)
        if (line[col / 8] & (0x80 >> (col % 8))) bits |= 0x80000000u >> col;
      rows.push_back(bits);
    }
  }
  FT_Done_Face(face);

  double sum = 0;
  int count = 0;
  for (int byte = 0; byte < 256; ++byte)
    if (std::isalnum(byte) && byte < 0x80) {
      sum += glyphs[byte].advance;
      ++count;
    }
  const double mean = sum / count;
  const int width = static_cast<int>(std::lround(mean)) - SPACE;
  std::printf("%5d %-22s %2d px: ascent %d descent %d height %d, mean advance %.2f, digit %d, space %d, "
              "'X' %d, 'M' %d\n",
              source.code, source.face_name, source.pixel_size, ascent, descent, ascent + descent, mean,
              glyphs['0'].advance, glyphs[' '].advance, glyphs['X'].advance, glyphs['M'].advance);

  std::fprintf(out, "\n// Font %d: %s, %d px.\nconst Glyph glyphs_%d[256] = {\n", source.code,
               source.face_name, source.pixel_size, source.code);
  for (int byte = 0; byte < 256; ++byte) {
    const Glyph_Out& g = glyphs[byte];
    std::fprintf(out, "    {%d, %d, %d, %d, %d, %d},%s", g.advance, g.left, g.top, g.width, g.height,
                 g.first_row, byte % 4 == 3 ? "\n" : "");
  }
  std::fprintf(out, "};\nconst std::uint32_t rows_%d[] = {", source.code);
  for (std::size_t i = 0; i < rows.size(); ++i)
    std::fprintf(out, "%s0x%X,", i % 8 == 0 ? "\n    " : " ", static_cast<unsigned>(rows[i]));
  std::fprintf(out, "\n    0};\n");

  char entry[256];
  std::snprintf(entry, sizeof entry, "    {%d, \"%s %d px\", %d, %d, %d, %d, %d, glyphs_%d, rows_%d},\n",
                source.code, source.face_name, source.pixel_size, ascent, descent, ascent + descent, SPACE,
                width, source.code, source.code);
  table_entry += entry;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT_DIRECTORY OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  FT_Library library;
  if (FT_Init_FreeType(&library)) return 1;
  const std::string output = argv[2];
  const std::string temporary = output + ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Glyph tables of the screen's raster fonts, generated by tools/font_generator\n"
               "// from the DejaVu fonts (licence: px_font_tables_LICENSE.txt).  Do not edit:\n"
               "// run the generator again.\n"
               "#include \"platform/px_font_tables.h\"\n\n"
               "namespace px_font_tables {\n"
               "namespace {\n");
  std::string entries;
  bool ok = true;
  for (const Font_Source& source : sources) ok = ok && Generate_Font(library, argv[1], source, out, entries);
  std::fprintf(out, "\n}  // namespace\n\nconst Font_Table tables[] = {\n%s};\n", entries.c_str());
  std::fprintf(out, "const int table_count = %zu;\n\n}  // namespace px_font_tables\n",
               sizeof sources / sizeof sources[0]);
  FT_Done_FreeType(library);
  if (std::fclose(out) != 0 || !ok || std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
