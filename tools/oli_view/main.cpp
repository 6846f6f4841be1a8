// oli-view LIST.OLI [OUT.html] [--pdf OUT.pdf]
//
// Renders an output list into one self-contained HTML page: OUT.html, or
// the list's name with ".html" in place of its extension.  With --pdf the
// page is then printed by headless Chromium into OUT.pdf, A4 sheets with
// their footers (oli_pdf.h); a long print tells its progress on standard
// error (pages laid out, printed).  Exit code 0, or 1 with a message on standard
// error when the list cannot be read, the page cannot be written or would
// overwrite the list itself, or the PDF cannot be printed; 2 for a wrong
// command line.  A list that is cut short or no output list at all is
// rendered as far as it goes, with a warning on standard error.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/oli_viewer/oli_html.h"
#include "platform/oli_viewer/oli_pdf.h"

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  std::string pdf;
  bool wrong = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--pdf" && i + 1 < argc && pdf.empty()) pdf = argv[++i];
    else if (word.rfind("--", 0) == 0 && word.size() > 2) wrong = true;
    else paths.push_back(word);
  }
  if (wrong || paths.empty() || paths.size() > 2 || (argc > 1 && std::string(argv[argc - 1]) == "--pdf")) {
    std::fprintf(stderr, "usage: %s LIST.OLI [OUT.html] [--pdf OUT.pdf]\n", argc > 0 ? argv[0] : "oli-view");
    return 2;
  }
  const std::string list = paths[0];
  const std::string page = paths.size() == 2 ? paths[1] : oli_viewer::Page_Path_For_List(list);
  const std::size_t slash = list.find_last_of('/');
  std::string error, warning;
  if (oli_viewer::Render_List_File(list, page, slash == std::string::npos ? list : list.substr(slash + 1), &error,
                                   &warning) != 0) {
    std::fprintf(stderr, "oli-view: %s\n", error.c_str());
    return 1;
  }
  if (!warning.empty()) std::fprintf(stderr, "oli-view: warning: %s: %s\n", list.c_str(), warning.c_str());
  oli_viewer::Pdf_Print_Options printing;
  printing.progress = stderr;
  printing.progress_name = "oli-view: " + pdf;
  if (!pdf.empty() && oli_viewer::Print_Page_To_Pdf(page, pdf, &error, printing) != 0) {
    std::fprintf(stderr, "oli-view: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
