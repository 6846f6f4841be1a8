// Line reading shared by the readers of annex files, the old annex list and
// the application descriptions.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reads the rest of the current line without its line end ("\n" or "\r\n")
// and keeps at most limit characters of it; the rest of a longer line is
// consumed all the same, so that it is never taken for the start of a line.
// false at the end of the file when nothing was read.
bool Read_Text_Line(std::FILE* file, std::string& line, std::size_t limit);

// 1 when text begins with prefix.
inline bool Begins_With(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}
