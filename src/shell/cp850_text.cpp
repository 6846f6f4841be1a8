/*
 * Converts text between UTF-8 and code page 850: one direction looks up a byte for each decoded
 * code point, the other maps each byte to a code point and encodes that again.
 */
#include "shell/cp850_text.h"

namespace cp850 {

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Decode_Utf8 has to move i past the sequence it reads, as the loop has no step of its own.
    const int byte = Byte_Of_Code_Point(Decode_Utf8(utf8, i));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

static void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    // Three bytes are the longest form written, so c has to lie below 0x10000.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Cp850_To_Utf8(std::string_view text, bool with_font_symbols) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    char32_t c = byte < 0x80 ? byte : upper_half[byte - 0x80];
    if (with_font_symbols && byte >= 0x80) {
      // The first symbol at a byte is the one the fonts draw there.
      for (const Font_Symbol& s : font_symbols) {
        if (s.byte == byte) { c = s.code_point; break; }
      }
    }
    Append_Utf8(out, c);
  }
  return out;
}

}  // namespace cp850
