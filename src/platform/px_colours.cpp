/*
 * Translates between colour codes and RGB values, using a 256-entry palette built at compile time.
 * Nearest_RGB_Color and Nearest_Color_Index clamp their input before they build a code, so
 * whatever they return is a code that Colour_Code_RGB accepts. Colour_Code_RGB is the decoder
 * behind both pxQCR and pxFgc, so the two agree on which codes are colours. The lookups share no
 * state that changes, and so they take no lock.
 */
#include "platform/px_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/px_internal.h"
#include "platform/wke_trace.h"

int WHITE_CI = 15;

namespace {

// Bit 24 lies just above the 24 RGB bits, so true colours fill 0x1000000 to 0x1FFFFFF and cannot
// collide with a palette index.
constexpr int TRUE_COLOUR_FLAG = 0x1000000;

constexpr std::array<std::uint32_t, 256> Make_Palette() {
  std::array<std::uint32_t, 256> palette{};
  constexpr std::uint32_t standard[16] = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
  };
  for (int i = 0; i < 16; ++i) palette[i] = standard[i];
  // Red varies slowest and blue fastest: i = 37 gives levels 1, 0, 1, so index 53 holds 0x330033.
  for (int i = 0; i < 216; ++i) {
    const std::uint32_t r = (i / 36) * 51, g = (i / 6 % 6) * 51, b = (i % 6) * 51;
    palette[16 + i] = r << 16 | g << 8 | b;
  }
  for (int i = 0; i < 24; ++i) {
    const std::uint32_t v = 8 + 10 * i;
    palette[232 + i] = v << 16 | v << 8 | v;
  }
  return palette;
}

constexpr std::array<std::uint32_t, 256> palette = Make_Palette();

int Clamp_Component(int c) { return std::clamp(c, 0, 255); }

}  // namespace

namespace px_internal {

bool Colour_Code_RGB(int code, std::uint32_t* rgb) {
  if (code >= 0 && code < 256) {
    *rgb = palette[code];
    return true;
  }
  if (code >= TRUE_COLOUR_FLAG && code <= (TRUE_COLOUR_FLAG | 0xFFFFFF)) {
    *rgb = static_cast<std::uint32_t>(code) & 0xFFFFFF;
    return true;
  }
  return false;
}

}  // namespace px_internal

int Nearest_RGB_Color(int r, int g, int b) {
  const int code = TRUE_COLOUR_FLAG | Clamp_Component(r) << 16 | Clamp_Component(g) << 8 | Clamp_Component(b);
  Trace_Drawing_Call("Nearest_RGB_Color %d %d %d -> %d", r, g, b, code);
  return code;
}

int Nearest_Color_Index(int r, int g, int b) {
  const int cr = Clamp_Component(r), cg = Clamp_Component(g), cb = Clamp_Component(b);
  int best = 0;
  // A negative distance means that nothing has been compared yet. The strict comparison below
  // keeps the first of equal entries: pure red gives 9, although cube entry 196 is the same
  // colour.
  long best_distance = -1;
  for (int i = 0; i < 256; ++i) {
    const long dr = cr - static_cast<int>(palette[i] >> 16);
    const long dg = cg - static_cast<int>(palette[i] >> 8 & 0xFF);
    const long db = cb - static_cast<int>(palette[i] & 0xFF);
    const long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  Trace_Drawing_Call("Nearest_Color_Index %d %d %d -> %d", r, g, b, best);
  return best;
}

int GetWKEColor(int which) {
  int code = -1;
  if (which == -1) code = TRUE_COLOUR_FLAG | 0xD4D0C8;   // 212 208 200
  if (which == -21) code = TRUE_COLOUR_FLAG | 0xFFFBF0;  // 255 251 240
  Trace_Drawing_Call("GetWKEColor %d -> %d", which, code);
  return code;
}

int pxQCR(int code, int* r, int* g, int* b) {
  std::uint32_t rgb = 0;
  const bool known = px_internal::Colour_Code_RGB(code, &rgb);
  const int red = known ? static_cast<int>(rgb >> 16) : -1;
  const int green = known ? static_cast<int>(rgb >> 8 & 0xFF) : -1;
  const int blue = known ? static_cast<int>(rgb & 0xFF) : -1;
  if (r) *r = red;
  if (g) *g = green;
  if (b) *b = blue;
  Trace_Drawing_Call("pxQCR %d -> %d %d %d", code, red, green, blue);
  return known ? 0 : 1;
}
