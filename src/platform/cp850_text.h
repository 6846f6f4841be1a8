// Program text in code page 850.
//
// Every text of the program -- list lines, data files, screen labels -- is
// held as code-page-850 bytes, one byte per character, so that fixed-width
// fields count characters.  Sources are written in UTF-8 for readability; the
// literal suffix _cp converts a UTF-8 string literal to code page 850 at
// compile time:
//
//     Write_List_Text(list, "Nachweis für σ ≤ f_y"_cp);
//
// A character that has no byte is a compile error, never a wrong byte at run
// time.  Besides the code-page-850 repertoire the conversion knows the signs
// and Greek letters of the list and screen fonts, which those fonts draw at
// positions that code page 850 uses for box-drawing characters:
//
//     σ ╠ 0xCC   τ Í 0xD6   α ║ 0xBA   β ╗ 0xBB   γ └ 0xC0   Δ ú 0xA3
//     ε ¥ 0xBE   η ┴ 0xC1   κ ı 0xD5   λ ┼ 0xC5   ν ã 0xC6   ξ Ð 0xD1
//     π ╔ 0xC9   ρ ╦ 0xCB   φ ┌ 0xDA   χ ╝ 0xBC   ψ Ê 0xD2
//     ≤ ¾ 0xF3   ≥ ‗ 0xF2   ≈ ¸ 0xF7   ⌀ î 0x8C   → ê 0x88   ³ · 0xFA
//
// The list writer's escape byte 0xCE is written as ╬.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp850 {

// Unicode code points of the bytes 0x80 to 0xFF of code page 850.
inline constexpr char32_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

struct Font_Symbol {
  char32_t code_point;  // the character as written in the sources
  unsigned char byte;   // the byte the list and screen fonts draw it at
};

// Signs and Greek letters of the list and screen fonts.  They take
// precedence over the code-page-850 repertoire (³ is drawn at 0xFA).
inline constexpr Font_Symbol font_symbols[] = {
    {U'σ', 0xCC}, {U'τ', 0xD6}, {U'α', 0xBA}, {U'β', 0xBB}, {U'γ', 0xC0},
    {U'Δ', 0xA3}, {U'ε', 0xBE}, {U'η', 0xC1}, {U'κ', 0xD5}, {U'λ', 0xC5},
    {U'ν', 0xC6}, {U'ξ', 0xD1}, {U'π', 0xC9}, {U'ρ', 0xCB}, {U'φ', 0xDA},
    {U'χ', 0xBC}, {U'ψ', 0xD2}, {U'≤', 0xF3}, {U'≥', 0xF2}, {U'≈', 0xF7},
    {U'⌀', 0x8C}, {U'→', 0x88}, {U'³', 0xFA},
};

// Byte of a code point, or -1 when neither code page 850 nor the fonts have
// one.
constexpr int Byte_Of_Code_Point(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (const Font_Symbol& s : font_symbols)
    if (s.code_point == c) return s.byte;
  for (int i = 0; i < 128; ++i)
    if (upper_half[i] == c) return 0x80 + i;
  return -1;
}

// Decodes one UTF-8 sequence starting at text[i]; advances i.  Returns
// 0xFFFFFFFF for a malformed sequence.
constexpr char32_t Decode_Utf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned char b0 = byte(i);
  std::size_t length = 0;
  char32_t c = 0;
  if (b0 < 0x80) { ++i; return b0; }
  if ((b0 & 0xE0) == 0xC0) { length = 2; c = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { length = 3; c = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { length = 4; c = b0 & 0x07; }
  else { ++i; return 0xFFFFFFFF; }
  if (i + length > text.size()) { i = text.size(); return 0xFFFFFFFF; }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) { i += k; return 0xFFFFFFFF; }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

// Number of code-page-850 bytes of a UTF-8 text, or -1 when the text is not
// valid UTF-8 or holds a character without a byte.
constexpr long Converted_Length(std::string_view utf8) {
  long count = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (Byte_Of_Code_Point(Decode_Utf8(utf8, i)) < 0) return -1;
    ++count;
  }
  return count;
}

// Converts UTF-8 to code page 850.  Characters without a byte become '?';
// use Converted_Length first where that matters.
std::string Utf8_To_Cp850(std::string_view utf8);

// Appends the UTF-8 bytes of a code point of the Basic Multilingual Plane.
inline void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Converts code page 850 to UTF-8.  With font_symbols set the bytes of the
// list and screen fonts' signs are shown as those signs (0xCC as σ), otherwise
// as their code-page-850 characters (0xCC as ╠).  Inline, so that tools that
// only read the program's files need no library for it.
inline std::string Cp850_To_Utf8(std::string_view text, bool with_font_symbols) {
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

// Converts code page 850 to the Windows ANSI code page 1252, in which the
// environment compares window titles ("Schnittgrößen": ö 0x94 becomes 0xF6,
// ß 0xE1 becomes 0xDF).  Characters that code page 1252 lacks (the
// box-drawing characters) become '?'; the length stays.
std::string Cp850_To_Windows_Ansi(std::string_view text);

namespace detail {

template <std::size_t N>
struct Utf8_Literal {
  char bytes[N]{};
  consteval Utf8_Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

inline void Literal_Is_Not_Code_Page_850() {}  // not constexpr: stops compilation

template <Utf8_Literal S>
consteval std::size_t Literal_Length() {
  const long length = Converted_Length(S.view());
  if (length < 0) Literal_Is_Not_Code_Page_850();
  return static_cast<std::size_t>(length);
}

template <Utf8_Literal S>
struct Converted_Literal {
  static constexpr std::array<char, Literal_Length<S>() + 1> bytes = [] {
    std::array<char, Literal_Length<S>() + 1> out{};
    const std::string_view in = S.view();
    std::size_t k = 0;
    for (std::size_t i = 0; i < in.size();)
      out[k++] = static_cast<char>(Byte_Of_Code_Point(Decode_Utf8(in, i)));
    out[k] = '\0';
    return out;
  }();
};

}  // namespace detail
}  // namespace cp850

// "Text"_cp: the code-page-850 bytes of a UTF-8 literal, zero-terminated, in
// static storage.
template <cp850::detail::Utf8_Literal S>
consteval const char* operator""_cp() {
  return cp850::detail::Converted_Literal<S>::bytes.data();
}
