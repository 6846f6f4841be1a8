// The page of a list printed to PDF by headless Chromium (Debian's
// chromium): A4 sheets as the page lays them out (oli_page_layout.h), each
// with its footer, without the browser's own header and footer.
#pragma once

#include <cstdio>
#include <string>

namespace oli_viewer {

// The first executable regular file of that name in the directories of
// PATH, as a shell would find the program; empty when there is none.
std::string Find_Program_In_Path(const std::string& name);

// The browser that prints: "chromium" (else "chromium-browser") found in
// PATH; empty when there is none.
std::string Find_Pdf_Browser();

// How long the browser may take, and where its progress is told.
struct Pdf_Print_Options {
  // The browser's time to begin laying out the page (and 10 s more per MB
  // of the page), to lay out each next sheet, and to print once the layout
  // is done (and 2 s more per page): it is ended only when it stops making
  // progress, so that no valid list, however long, reaches a fixed bound.
  int allowance_seconds = 120;
  // Where the progress of a long print is told (pages laid out, printing,
  // pages printed), one line at most every 2 s and a last line once
  // anything was told; null: nowhere.
  std::FILE* progress = nullptr;
  std::string progress_name;  // what the progress lines begin with, e.g. "oli-view: B001_01.pdf"
};

// Prints the page html_path into pdf_path: the browser is started directly
// with an argument vector (never through a shell) as
//     chromium --headless --disable-gpu --no-pdf-header-footer
//              --disable-pdf-tagging <lean start flags> --enable-logging=stderr
//              --user-data-dir=<fresh temporary directory>
//              --print-to-pdf=<temporary> file://<absolute page path>?progress
// (with --no-sandbox when run as root, where Chromium refuses its sandbox),
// where <temporary> is a file of a name unique to the run beside pdf_path
// (platform/temporary_file.h), and its PDF renamed over pdf_path only when
// the browser ended with 0 and wrote a file that begins with "%PDF".  The
// PDF is untagged: the structure tree that Chromium writes by default
// holds an object for every text of every sheet, which made a long list's
// PDF 80 kB a page and took most of the time of its print.  The query
// "?progress" makes the page's layout script tell every sheet it begins on
// the browser's log (oli_page_layout.cpp), which is read while the browser
// runs: the progress told, and the watchdog of options.allowance_seconds,
// which ends the browser with every process it started (in a process group
// of its own) when it stops making progress.  The temporary profile keeps
// the browser from joining a running one.  Returns 0, or 1 with one
// sentence in *error, "Das PDF <pdf_path> kann nicht gedruckt werden: "
// and the reason (no browser, the browser failed -- with its last message
// --, made no progress, wrote no PDF); pdf_path is then left as it was.
int Print_Page_To_Pdf(const std::string& html_path, const std::string& pdf_path, std::string* error,
                      const Pdf_Print_Options& options = {});

}  // namespace oli_viewer
