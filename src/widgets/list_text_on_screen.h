// Texts that the output list and the screen share: a text built for a list
// line (code page 850 with the list's in-text escapes, output/
// list_text_writer.h) shown on a page or in a message box, so that both say
// the same from one text.  Escapes are read as the list viewer reads them
// (platform/oli_viewer/oli_text.h).
#pragma once

#include <string>
#include <string_view>

// The text of a list text for a message box, whose lines have one font:
// the escapes left out, an index (subscript) joined with "_" ("b_fu"), the
// list's multiplication dot as "×" and any other raised text with "^";
// code page 850.
std::string Box_Text_Of_List_Text(std::string_view list_text);

// Adds a list text to the area at (x, y) as texts of the font in the colour,
// each index in index_font 2 pixels lower (as the pages write a symbol's
// index), the multiplication dot as "×"; returns the x after it.
int Add_Area_List_Text(int area, int x, int y, std::string_view list_text, int font, int index_font, int colour);
// The same broken at blanks into lines of at most width pixels, the first
// at y, each further one line_step below (blanks at a break are dropped, a
// word wider than width stands alone on its line); returns the y of the
// last line (y for an empty text).
int Add_Area_List_Text_Lines(int area, int x, int y, std::string_view list_text, int width, int line_step, int font,
                             int index_font, int colour);
// The same broken as Add_Area_List_Text_Lines breaks it, each line drawn as
// Add_Area_List_Text draws a text: from its first word to its last, with
// the blanks the text has between them, each run of one font one text, so
// that a line reads as the text it holds (a text that fits on one line is
// drawn as Add_Area_List_Text draws it, but for blanks at its ends).
// Returns the y of the last line (y for an empty text).
int Add_Area_List_Text_Line_Runs(int area, int x, int y, std::string_view list_text, int width, int line_step,
                                 int font, int index_font, int colour);
