#include "platform/cp850_text.h"

namespace cp850 {

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const int byte = Byte_Of_Code_Point(Decode_Utf8(utf8, i));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

}  // namespace cp850
