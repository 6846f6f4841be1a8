// Text of the user wrapped to the width of the printed list.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Width the lines are wrapped at, in pixels of the current raster font.
inline constexpr int WRAP_WIDTH_PIXELS = 600;

// Writes the text into the list through Write_List_Text, every line wrapped
// at 600 pixels of the current raster font (measured with pxQTxX).  The
// text is the user's: each line is written as the list writes a name
// (List_Name_Text, output/list_text_writer.h), its escape byte 0xCE as
// "<CE>" and every control byte by its name (a tab "<HT>"), so that it
// reads as typed and formats no line; its line breaks stay line breaks.
// A line that does not fit breaks after the last blank before its first
// character that does not fit (the blank stays at the end of the piece),
// or before that character when there is no blank.  Each piece ends the
// list line; an empty line is written as a single blank.  A final line
// break of the text adds no empty line.  Nothing for an empty text or
// without a list.  Returns 0, or -1 when a write fails.
int Write_Wrapped_Text(std::FILE* list, const char* text);

// The lines one line of list text (without '\n', no escapes) stands in
// within the list's width: broken as the lines of a message box are
// (Lines_Broken_To_Width, shell/measured_lines.h: at a blank, which the
// break drops, or after a '/' of a path) at WRAP_WIDTH_PIXELS of the normal
// text font, so that a long path stands whole on the sheet.  A line that
// fits stays as it is.
std::vector<std::string> Lines_Within_List_Width(std::string_view line);
