// The files the environment's list viewer derives from an output list and
// keeps beside it, named after it: the page and the PDF, the list's path
// with ".html" or ".pdf" in place of its extension ("B001_01.OLI" gives
// "B001_01.html" and "B001_01.pdf").
//
// The rule that keeps them true: whoever makes such a file names it with
// File_Beside_List, and whoever writes a list -- or fails to -- calls
// Refresh_Files_Beside_List at once, at the window and in batch, so that no
// page or PDF of an earlier state stands beside the list.  The rename of the
// list and the refresh happen under the list's lock (List_Lock), so that of
// two runs writing one list at once the page that stands last is rendered
// from the list that stands.
#pragma once

#include <string>

#include "platform/oli_viewer/list_lock.h"

// The lock of a list's writes and its page's renders (oli_viewer/list_lock.h).
using oli_viewer::List_Lock;

inline constexpr const char* PAGE_EXTENSION = ".html";
inline constexpr const char* PDF_EXTENSION = ".pdf";

// The path of the file beside the list with the extension (PAGE_EXTENSION,
// PDF_EXTENSION).
std::string File_Beside_List(const std::string& list_path, const char* extension);

// After the list at list_path was written, or could not be:
//   - a list stands there (a regular file): a page beside it is rendered
//     anew from it (and removed when that fails); a PDF beside it that is
//     not newer than the list was printed from an earlier list and is
//     removed (printing it anew needs the browser: the next print makes it);
//   - no list stands there (it could not be written and the earlier one was
//     removed): page and PDF are removed, as nothing they show holds.
// Only regular files are rewritten or removed.  component_id names a page
// whose list has no contents entry.  Call it holding the list's lock, taken
// before the list was renamed or removed.
void Refresh_Files_Beside_List(const std::string& list_path, const char* component_id);
