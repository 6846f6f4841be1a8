// libFuzzer target of the list viewer: any bytes render into a page that
// is valid UTF-8 and ends the document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/oli_viewer/oli_html.h"

namespace {

bool Valid_Utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // Length stays 0 for bytes that cannot start a character: 0x80 to 0xC1 and 0xF5 upwards.
    if (lead < 0x80)
      length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
      length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
      length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
      length = 4;
    // Checked before the loop below, so that text[i + k] stays inside the text when a character is
    // cut off at its end.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view list(reinterpret_cast<const char*>(data), size);
  const std::string html = oli_viewer::Render_List_As_Html(list, "B001");
  if (!Valid_Utf8(html)) std::abort();
  // The ending is 7 + 1 + 7 + 1 = 16 bytes; on a shorter page the unsigned subtraction would wrap
  // and compare would throw, hence the size test first.
  if (html.size() < 16 || html.compare(html.size() - 16, 16, "</body>\n</html>\n") != 0) std::abort();
  return 0;
}
