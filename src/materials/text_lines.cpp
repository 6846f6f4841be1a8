/*
 * Reads text one bounded line per call.
 */
#include "materials/text_lines.h"

bool Read_Text_Line(std::FILE* file, std::string& line, std::size_t limit) {
  line.clear();
  if (!file) return false;
  int c = EOF;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    // Tells a blank line from end of file.
    any = true;
    if (c == '\n') break;
    // Excess is still consumed, so the next call starts on a new line.
    if (line.size() < limit) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}
