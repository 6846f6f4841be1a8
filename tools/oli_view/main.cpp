// oli-view LIST.OLI [OUT.html]
//
// Renders an output list into one self-contained HTML page: OUT.html, or
// the list's name with ".html" in place of its extension.  Exit code 0, or
// 1 with a message on standard error when the list cannot be read, the page
// cannot be written or would overwrite the list itself, 2 for a wrong
// command line.  A list that is cut short or no output list at all is
// rendered as far as it goes, with a warning on standard error.
#include <cstdio>
#include <string>

#include "platform/oli_viewer/oli_html.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s LIST.OLI [OUT.html]\n", argc > 0 ? argv[0] : "oli-view");
    return 2;
  }
  const std::string list = argv[1];
  const std::string page = argc == 3 ? argv[2] : oli_viewer::Page_Path_For_List(list);
  const std::size_t slash = list.find_last_of('/');
  std::string error, warning;
  if (oli_viewer::Render_List_File(list, page, slash == std::string::npos ? list : list.substr(slash + 1), &error,
                                   &warning) != 0) {
    std::fprintf(stderr, "oli-view: %s\n", error.c_str());
    return 1;
  }
  if (!warning.empty()) std::fprintf(stderr, "oli-view: warning: %s: %s\n", list.c_str(), warning.c_str());
  return 0;
}
