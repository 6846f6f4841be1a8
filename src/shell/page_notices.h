// Notices that arise while a page is built (a library profile that fits
// none of the section's kinds, say) are shown once the page stands on the
// screen, not over the sheet before it: the main loop holds them while it
// builds a page and shows them after drawing it.  Elsewhere, and in a
// batch run, a notice goes out at once, as a message box does.
//
// A box is as wide as its widest line: a notice's lines are broken to
// MESSAGE_LINE_WIDTH before they enter the box (Message_Box_Lines), so that
// the box stays inside the screen and every word of a long reason (a long
// path, say) can be read, at the window and in the trace alike.
//
// Every message box and question of the program goes out here, with a
// title that says what it is about.  A batch run shows no box: there a
// notice is its lines as given, without the title, on standard error.
#pragma once

#include <string>
#include <vector>

// The widest line of a box, in pixels of the box's text font.
inline constexpr int MESSAGE_LINE_WIDTH = 900;

// The lines of a box as it shows the lines given (code page 850): each
// split at its '\n' and broken into lines of at most MESSAGE_LINE_WIDTH
// pixels in the box's text font (MESSAGE_TEXT_FONT, measured with its
// advances) by Lines_Broken_To_Width (shell/measured_lines.h): at a blank,
// which the break drops, or after a '/' of a path; a word without either
// that is wider than the box breaks where it no longer fits.  An empty line
// stays.
std::vector<std::string> Message_Box_Lines(const std::vector<std::string>& lines);

// A notice (its title and lines, code page 850; a line may hold '\n'), its
// lines broken by Message_Box_Lines: a message box now, or kept while
// notices are held.
void Show_Notice(const std::string& title, const std::vector<std::string>& lines);

// The same notice shown at once, also while notices are held: the box
// before the program ends.
void Show_Notice_Now(const std::string& title, const std::vector<std::string>& lines);

// A question with the answers yes and no, its lines broken as a notice's,
// asked at once; true for yes.  A batch run asks nothing: no.
bool Ask_Question(const std::string& title, const std::vector<std::string>& lines);

// From now on notices are kept.
void Hold_Page_Notices();
// Shows the notices kept, in order, and lets the next ones out at once.
void Show_Held_Page_Notices();
