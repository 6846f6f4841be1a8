/*
 * Converts program text character by character, from UTF-8 to code page 850 and from there to
 * Windows code page 1252.
 */
#include "platform/cp850_text.h"

namespace cp850 {

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Decode_Utf8 advances i even on malformed input, so the loop ends.
    const int byte = Byte_Of_Code_Point(Decode_Utf8(utf8, i));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

std::string Cp850_To_Windows_Ansi(std::string_view text) {
  constexpr char32_t latin_f_with_hook = 0x0192;  // the one character of code page 850 that
  constexpr char ansi_f_with_hook = '\x83';       // code page 1252 holds outside Latin-1
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    const char32_t c = byte < 0x80 ? byte : upper_half[byte - 0x80];
    // Code page 1252 equals Latin-1 from 0xA0 up: byte 0x81 gives 0xFC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) out.push_back(static_cast<char>(c));
    else out.push_back(c == latin_f_with_hook ? ansi_f_with_hook : '?');
  }
  return out;
}

}  // namespace cp850
