// Text broken into lines of a given width in pixels of a raster font,
// measured with the font's advances (pxQTxX), never by counting
// characters: the font is proportional.  The list's wrapped text and the
// lines of a message box are broken by the same rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of one line of text (without '\n') whose widths in the current
// raster font are at most width pixels.  While the rest of the line does
// not fit, the next piece is the longest start of it that fits, cut after
// the last of the break characters in that start (the character ends the
// piece), or, with none there, before the first character that does not
// fit; a character wider than width stands alone.  The pieces put together
// give the line; an empty line gives none.
std::vector<std::string_view> Break_Line_To_Width(std::string_view line, int width, std::string_view break_after);

// The lines one line of text (without '\n') stands in when it is broken to
// width in the raster font given (selected for the measure, the one before
// it selected again after) at a blank, which the break drops, or
// after a '/' of a path (BREAK_AT_BLANK_OR_PATH): a word without either
// that is wider than width breaks where it no longer fits; blanks alone
// before a break give no line.  An empty line stays one empty line.  Put
// together, the lines give the text but for the blanks at the breaks.  A
// message box and the list break a long reason (a path, say) so.
inline constexpr std::string_view BREAK_AT_BLANK_OR_PATH = " /";
std::vector<std::string> Lines_Broken_To_Width(std::string_view line, int width, int font);
