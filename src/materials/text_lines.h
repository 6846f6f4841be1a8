// Lines of the readers of annex files, the old annex list and the
// application descriptions, which read them with their words (File_Words).
#pragma once

#include <string>

// 1 when text begins with prefix.
inline bool Begins_With(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}
