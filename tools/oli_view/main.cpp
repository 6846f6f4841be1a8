// oli-view LIST.OLI [OUT.html]
//
// Renders an output list into one self-contained HTML page: OUT.html, or
// the list's name with ".html" in place of its extension.  Exit code 0, or
// 1 with a message on standard error when the list cannot be read or the
// page cannot be written, 2 for a wrong command line.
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
  std::string error;
  if (oli_viewer::Render_List_File(list, page, slash == std::string::npos ? list : list.substr(slash + 1), &error) != 0) {
    std::fprintf(stderr, "oli-view: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
