#include "shell/measured_lines.h"

#include "platform/px_fonts.h"

namespace {

int Width_Of(std::string_view text, std::size_t count) {
  return pxQTxX(text.data(), static_cast<int>(count), nullptr, nullptr, nullptr, nullptr);
}

// Number of leading characters of text that fit into width.  A longer
// start is never narrower than a shorter one (every character advances the
// pen), so the number is found by halving the range.
std::size_t Fitting_Length(std::string_view text, int width) {
  std::size_t fit = 0, beyond = text.size() + 1;  // fit fits, beyond does not
  while (beyond - fit > 1) {
    const std::size_t middle = fit + (beyond - fit) / 2;
    if (Width_Of(text, middle) <= width) fit = middle;
    else beyond = middle;
  }
  return fit;
}

}  // namespace

std::vector<std::string_view> Break_Line_To_Width(std::string_view line, int width, std::string_view break_after) {
  std::vector<std::string_view> pieces;
  while (!line.empty()) {
    const std::size_t fit = Fitting_Length(line, width);
    std::size_t piece = line.size();
    if (fit < line.size()) {
      // line[fit] is the first character that does not fit.
      const std::size_t cut = fit > 0 ? line.find_last_of(break_after, fit - 1) : std::string_view::npos;
      piece = cut != std::string_view::npos ? cut + 1 : (fit > 0 ? fit : 1);
    }
    pieces.push_back(line.substr(0, piece));
    line.remove_prefix(piece);
  }
  return pieces;
}

std::vector<std::string> Lines_Broken_To_Width(std::string_view line, int width, int font) {
  std::vector<std::string> lines;
  Pop_RFont(font);
  const std::vector<std::string_view> broken = Break_Line_To_Width(line, width, BREAK_AT_BLANK_OR_PATH);
  Push_RFont();
  if (broken.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < broken.size(); ++i) {
    std::string_view part = broken[i];
    if (i + 1 < broken.size()) {
      const std::size_t end = part.find_last_not_of(' ');
      if (end == std::string_view::npos) continue;
      part = part.substr(0, end + 1);
    }
    lines.emplace_back(part);
  }
  return lines;
}
