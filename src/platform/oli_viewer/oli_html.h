// The list viewer of this machine's environment: an output list (the
// environment's list markup, code page 850; docs/list-format.md) rendered
// as one self-contained HTML page in UTF-8.
//
// The page lays the list out on A4 sheets as the list positions its blocks
// (oli_page_layout.h), each with a footer, ready to be printed.
//
// What the page shows:
//   - text blocks with their text styles (3 small, 4 running text, 5 level-1
//     headings), vertical spaces, left indents and tab stops, each list line
//     one line of the page;
//   - the in-text escapes (oli_text.h): sub- and superscripts, the
//     emphases, colours and the mark of a governing value; the list font's
//     symbol bytes as the signs they stand for;
//   - tables ("#SHOWTABLE") as HTML tables: the caption lines above them,
//     each cell line a row; the cell lines are fixed-width text, so the
//     columns are read from the places of all lines together: a column
//     ends where every line is blank and one of them has two or more
//     blanks between texts there, and each row's cells are what stands
//     between those places (a right-aligned number stands in its column
//     whatever blanks precede it); a table without column positions
//     ("h g -1 -1") has one cell per line; numbers stand right-aligned;
//   - graphic blocks as inline SVG (oli_graphic.h), with the pictures of
//     the environment's font directory;
//   - the layout lines as the page model takes them: y steps
//     (setYPositionCM 1 and 4), margins (setMarginsCM), stored and restored
//     y slots, page reservations (reserveSpaceCM); flags are passed over;
//   - the "#CONTENTS" entry as the page's title and the footers' title, and
//     the bookmarks
//     (setBookmark 16 opens a group, 17 closes it, 0 is a plain entry; 19 and
//     20 are passed over) as a table of contents linked to their places.
// A damaged list is shown as far as it can be read; nothing in it stops the
// renderer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace oli_viewer {

struct Page_Options {
  std::string run_date;           // the footers' date of the run, e.g. "14.12.2025"; empty: none
  std::string picture_directory;  // the environment's font directory, where "%FONT%\<name>.ocm" is found
                                  // (oli_graphic.h); empty: every picture is a labelled frame
};

// The page of a list.  fallback_title names the page when the list has no
// "#CONTENTS" entry.
std::string Render_List_As_Html(std::string_view list, std::string_view fallback_title,
                                const Page_Options& options = {});

// What makes a list incomplete or no list at all, for a warning: empty, not
// beginning with a layout line "#OLI ", ending inside a text block, table
// or graphic block, or without the line end of its last line.  Empty when
// the list looks whole.
std::string Describe_List_Damage(std::string_view list);

// Reads the list file and writes its page to html_path (through a temporary
// file beside it of a name unique to the run, platform/temporary_file.h,
// renamed over the target when complete), with the day the
// list was last written as the date of the run and the pictures of the font
// directory that the environment variable FONT names; where FONT is unset
// or empty, of the example environment's font directory in the source tree
// the viewer was built from (examples/environment/FONT).  Returns 0, or 1
// with the reason in *error when the list cannot be read (a FIFO, device or
// socket is refused unread), the page cannot be written, or html_path names
// the list file itself (under any spelling or through a link: the list is
// never overwritten).  The render holds the list's lock (list_lock.h), and
// the page is renamed into place only while the list it was read from still
// stands: a list replaced meanwhile is read and rendered anew, so that no
// page of another list is left beside it.  With warning: after a 0 what Describe_List_Damage
// finds, empty for a whole list; the page is written all the same.
int Render_List_File(const std::string& list_path, const std::string& html_path, std::string_view fallback_title,
                     std::string* error, std::string* warning = nullptr);

// Test seam: called with the page's path right before a rendered page is
// renamed into place (a test replaces the list there, as another run would
// meanwhile).  Returns the seam set before (none: no seam).
using Before_Page_Rename = std::function<void(const std::string& page_path)>;
Before_Page_Rename Set_Before_Page_Rename(Before_Page_Rename seam);

// A file beside a list, named after it: the list's path with extension
// (".html", ".pdf") in place of its own, or added where it has none.
std::string Path_Beside_List(const std::string& list_path, const char* extension);

// The page beside a list: its path with ".html" in place of the extension
// ("POS_01.OLI" gives "POS_01.html"), or with ".html" added.
std::string Page_Path_For_List(const std::string& list_path);

}  // namespace oli_viewer
