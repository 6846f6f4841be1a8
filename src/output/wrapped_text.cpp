#include "output/wrapped_text.h"

#include <cstring>
#include <string>
#include <string_view>

#include "output/list_text_writer.h"
#include "shell/measured_lines.h"

namespace {

// The font the list's lines are measured in: the normal text font.
constexpr int LIST_MEASURE_FONT = 4096;

int Write_Piece(std::FILE* list, std::string_view piece) {
  return Write_List_Text(list, "%.*s\n", static_cast<int>(piece.size()), piece.data());
}

// Writes one line of the text (without its line break) in pieces, broken
// after a blank; the line as the list writes a name (List_Name_Text).
int Write_Wrapped_Line(std::FILE* list, std::string_view typed) {
  if (typed.empty()) return Write_List_Text(list, "%s", " \n");
  const std::string line = List_Name_Text(typed);
  for (const std::string_view piece : Break_Line_To_Width(line, WRAP_WIDTH_PIXELS, " "))
    if (Write_Piece(list, piece) < 0) return -1;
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

std::vector<std::string> Lines_Within_List_Width(std::string_view line) {
  return Lines_Broken_To_Width(line, WRAP_WIDTH_PIXELS, LIST_MEASURE_FONT);
}
