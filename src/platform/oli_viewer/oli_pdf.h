// The page of a list printed to PDF by headless Chromium (Debian's
// chromium): A4 sheets as the page lays them out (oli_page_layout.h), each
// with its footer, without the browser's own header and footer.
#pragma once

#include <string>

namespace oli_viewer {

// The first executable regular file of that name in the directories of
// PATH, as a shell would find the program; empty when there is none.
std::string Find_Program_In_Path(const std::string& name);

// The browser that prints: "chromium" (else "chromium-browser") found in
// PATH; empty when there is none.
std::string Find_Pdf_Browser();

// Prints the page html_path into pdf_path: the browser is started directly
// with an argument vector (never through a shell) as
//     chromium --headless --disable-gpu --no-pdf-header-footer
//              --user-data-dir=<fresh temporary directory>
//              --print-to-pdf=<temporary> file://<absolute page path>
// (with --no-sandbox when run as root, where Chromium refuses its sandbox),
// where <temporary> is a file of a name unique to the run beside pdf_path
// (platform/temporary_file.h), waited for at most timeout_seconds (then
// ended with every process it started, in its own process group), and its
// PDF renamed over pdf_path
// only when the browser ended with 0 and wrote a file that begins with
// "%PDF".  The temporary profile keeps the browser from joining a running
// one.  Returns 0, or 1 with the reason in *error (no browser, the browser
// failed or timed out, no PDF); pdf_path is then left as it was.
int Print_Page_To_Pdf(const std::string& html_path, const std::string& pdf_path, std::string* error,
                      int timeout_seconds = 120);

}  // namespace oli_viewer
