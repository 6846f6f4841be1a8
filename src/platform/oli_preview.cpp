#include "platform/oli_preview.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files_beside_list.h"
#include "platform/oli_viewer/oli_html.h"
#include "platform/oli_viewer/oli_pdf.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "platform/wke_trace.h"

namespace {

enum class Hand_Over { view, print };

constexpr const char* VIEWER_VARIABLE = "WKE_OLI_VIEWER";
constexpr const char* PRINT_VARIABLE = "WKE_OLI_PRINT";

// The words of a command variable, separated by blanks and tabs.
std::vector<std::string> Command_Words(const char* value) {
  std::vector<std::string> words;
  std::istringstream in(value ? value : "");
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A program name without a directory is looked up in PATH, as a shell would
// find it; the first executable file wins.
std::string Program_Path(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const std::string found = oli_viewer::Find_Program_In_Path(program);
  return found.empty() ? program : found;
}

// Starts the command of the variable with the file as its last argument:
// mode 1 without waiting (the process id), mode 0 waited for (its exit
// code); -1 when it cannot be started; -2 when the variable names none.
int Run_Command_Of(const char* variable, const std::string& file, int mode) {
  std::vector<std::string> words = Command_Words(std::getenv(variable));
  if (words.empty()) return -2;
  const std::string program = Program_Path(words[0]);
  words.push_back(file);
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  return WKESpawnv(mode, program.c_str(), argv.data());
}

// A file's full path, as a person looks for it.
std::string Full_Path(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// A message box about the list, titled "Ausgabeliste".
void Say_About_List(const std::vector<std::string>& lines) {
  Init_Message();
  Set_Message_Title("Ausgabeliste");
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
}

// Without a print command: the page printed into a PDF beside the list and
// said where; without Chromium the page is said.  1 when the PDF cannot be
// printed although Chromium is there, said with the reason.
int Print_Beside_The_List(const std::string& list_path, const std::string& page, std::string* outcome) {
  if (oli_viewer::Find_Pdf_Browser().empty()) {
    *outcome = page;
    Say_About_List({"Die Liste ist als Seite " + Full_Path(page) + " geschrieben.",
                    "Ein PDF wird nicht erstellt: Chromium ist nicht installiert."});
    return 0;
  }
  const std::string pdf = File_Beside_List(list_path, PDF_EXTENSION);
  std::string error;
  if (oli_viewer::Print_Page_To_Pdf(page, pdf, &error) != 0) {
    *outcome = error;
    Say_About_List({"Die Liste ist als Seite " + Full_Path(page) + " geschrieben.", error});
    return 1;
  }
  *outcome = pdf;
  Say_About_List({"Die Liste ist als PDF " + Full_Path(pdf) + " gedruckt."});
  return 0;
}

int Render_And_Hand_Over(Hand_Over kind, const char* component_id, const char* list_path) {
  const char* call = kind == Hand_Over::view ? "Quick_OLI_View" : "Quick_OLI_Print";
  if (!list_path || !*list_path) {
    Trace_Environment_Call("%s %s - -> 1", call, Trace_Text(component_id));
    return 1;
  }
  const std::string page = oli_viewer::Page_Path_For_List(list_path);
  std::string error;
  if (oli_viewer::Render_List_File(list_path, page, component_id ? component_id : "", &error) != 0) {
    Trace_Environment_Call("%s %s %s -> 1 (%s)", call, Trace_Text(component_id), Trace_Text(list_path, 1),
                           error.c_str());
    return 1;
  }
  const bool view = kind == Hand_Over::view;
  const int result = Run_Command_Of(view ? VIEWER_VARIABLE : PRINT_VARIABLE, page, view ? 1 : 0);
  if (result == -2) {
    std::string outcome = page;
    int failed = 0;
    if (view) Say_About_List({"Die Liste ist als Seite " + Full_Path(page) + " geschrieben.",
                              "Sie kann in jedem Browser angesehen werden."});
    else failed = Print_Beside_The_List(list_path, page, &outcome);
    Trace_Environment_Call("%s %s %s -> %s %d", call, Trace_Text(component_id), Trace_Text(list_path, 1),
                           Trace_Text(outcome.c_str(), 2), failed);
    return failed;
  }
  const int failed = result < 0 || (!view && result != 0) ? 1 : 0;  // the viewer stays open; printing is waited for
  Trace_Environment_Call("%s %s %s -> %s %d", call, Trace_Text(component_id), Trace_Text(list_path, 1),
                         Trace_Text(page.c_str(), 2), failed);
  return failed;
}

}  // namespace

int Quick_OLI_View(const char* component_id, const char* list_path) {
  return Render_And_Hand_Over(Hand_Over::view, component_id, list_path);
}

int Quick_OLI_Print(const char* component_id, const char* list_path) {
  return Render_And_Hand_Over(Hand_Over::print, component_id, list_path);
}

int Start_List_Viewer(const std::string& path) {
  const int started = Run_Command_Of(VIEWER_VARIABLE, path, 1);
  return started < 0 ? -1 : started;
}
