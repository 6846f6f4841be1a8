#include "output/wrapped_text.h"

#include <cstring>
#include <string_view>

#include "output/list_text_writer.h"
#include "platform/px_fonts.h"

namespace {

int Text_Width(std::string_view text, std::size_t count) {
  return pxQTxX(text.data(), static_cast<int>(count), nullptr, nullptr, nullptr, nullptr);
}

// Number of leading characters of text that fit into the wrap width.
std::size_t Fitting_Length(std::string_view text) {
  std::size_t fit = 0;
  while (fit < text.size() && Text_Width(text, fit + 1) <= WRAP_WIDTH_PIXELS) ++fit;
  return fit;
}

int Write_Piece(std::FILE* list, std::string_view piece) {
  return Write_List_Text(list, "%.*s\n", static_cast<int>(piece.size()), piece.data());
}

// Writes one line of the text (without its line break) in pieces.
int Write_Wrapped_Line(std::FILE* list, std::string_view line) {
  if (line.empty()) return Write_List_Text(list, "%s", " \n");
  while (!line.empty()) {
    const std::size_t fit = Fitting_Length(line);
    std::size_t piece = line.size();
    if (fit < line.size()) {
      // line[fit] is the first character that does not fit.
      const std::size_t blank = fit > 0 ? line.rfind(' ', fit - 1) : std::string_view::npos;
      piece = blank != std::string_view::npos ? blank + 1 : (fit > 0 ? fit : 1);
    }
    if (Write_Piece(list, line.substr(0, piece)) < 0) return -1;
    line.remove_prefix(piece);
  }
  return 0;
}

}  // namespace

int Write_Wrapped_Text(std::FILE* list, const char* text) {
  if (!list || !text || !*text) return 0;
  std::string_view rest(text);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (Write_Wrapped_Line(list, rest.substr(0, end)) < 0) return -1;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return 0;
}
