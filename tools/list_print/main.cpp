// list-print PAGE.html
//
// The print command of a list's page for a person at a desktop: prints the
// page, as Quick_OLI_Print hands it over, into a PDF beside it (its name
// with ".pdf" in place of ".html"; headless Chromium, oli_pdf.h, which
// writes it whole or not at all; a long print tells its progress on
// standard error) and shows the PDF with the viewer of
// WKE_OLI_VIEWER, started without waiting, when that is set.  Exit code 0
// when the PDF was written, 1 with the reason on standard error otherwise,
// 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/oli_preview.h"
#include "platform/oli_viewer/oli_pdf.h"

int main(int argc, char** argv) {
  const std::string extension = ".html";
  const std::string page = argc == 2 ? argv[1] : "";
  if (page.size() <= extension.size() || page.compare(page.size() - extension.size(), extension.size(), extension)) {
    std::fprintf(stderr, "usage: %s PAGE.html\n", argc > 0 ? argv[0] : "list-print");
    return 2;
  }
  unsetenv("WKE_TRACE");  // the program that printed keeps its trace to itself
  const std::string pdf = page.substr(0, page.size() - extension.size()) + ".pdf";
  std::string error;
  oli_viewer::Pdf_Print_Options printing;
  printing.progress = stderr;
  printing.progress_name = "list-print: " + pdf;
  if (oli_viewer::Print_Page_To_Pdf(page, pdf, &error, printing) != 0) {
    std::fprintf(stderr, "list-print: %s\n", error.c_str());
    return 1;
  }
  if (std::getenv("WKE_OLI_VIEWER") && Start_List_Viewer(pdf) < 0)
    std::fprintf(stderr, "list-print: the viewer of WKE_OLI_VIEWER cannot be started; the PDF is %s\n", pdf.c_str());
  return 0;
}
