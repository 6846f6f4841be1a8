/*
 * One lstat of the list decides both steps that follow: the page is rendered again or removed,
 * then the PDF is judged by its modification time. A page or PDF that is absent stays absent.
 */
#include "platform/files_beside_list.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/oli_viewer/oli_html.h"
#include "platform/wke_trace.h"

namespace {

// lstat does not follow a symbolic link, so a link in place of a file counts as not regular and is
// left alone.
bool Regular_File(const std::string& path, struct stat* status) {
  return lstat(path.c_str(), status) == 0 && S_ISREG(status->st_mode);
}

bool Newer(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

}  // namespace

std::string File_Beside_List(const std::string& list_path, const char* extension) {
  return oli_viewer::Path_Beside_List(list_path, extension);
}

void Refresh_Files_Beside_List(const std::string& list_path, const char* component_id) {
  if (list_path.empty()) return;
  const std::string page = File_Beside_List(list_path, PAGE_EXTENSION);
  const std::string pdf = File_Beside_List(list_path, PDF_EXTENSION);
  struct stat list {}, page_status {}, pdf_status {};
  const bool list_stands = Regular_File(list_path, &list);
  if (Regular_File(page, &page_status)) {
    std::string error;
    const bool rendered =
        list_stands && oli_viewer::Render_List_File(list_path, page, component_id ? component_id : "", &error) == 0;
    if (!rendered) std::remove(page.c_str());
    Trace_Environment_Call("Refresh_Files_Beside_List %s %s", Trace_Text(page.c_str()),
                           rendered ? "rendered" : "removed");
  }
  // Equal times count as stale: list and PDF both at 10 s 500 ns make Newer false, and the PDF
  // goes. Without a list its time is not compared.
  if (Regular_File(pdf, &pdf_status) && (!list_stands || !Newer(pdf_status.st_mtim, list.st_mtim))) {
    std::remove(pdf.c_str());
    Trace_Environment_Call("Refresh_Files_Beside_List %s removed", Trace_Text(pdf.c_str()));
  }
}
