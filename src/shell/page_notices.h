// Notices that arise while a page is built (a library profile that fits
// none of the section's kinds, say) are shown once the page stands on the
// screen, not over the sheet before it: the main loop holds them while it
// builds a page and shows them after drawing it.  Elsewhere, and in a
// batch run, a notice goes out at once, as a message box does.
#pragma once

#include <string>
#include <vector>

// A notice (its title and lines, code page 850): a message box now, or
// kept while notices are held.
void Show_Notice(const std::string& title, const std::vector<std::string>& lines);

// From now on notices are kept.
void Hold_Page_Notices();
// Shows the notices kept, in order, and lets the next ones out at once.
void Show_Held_Page_Notices();
