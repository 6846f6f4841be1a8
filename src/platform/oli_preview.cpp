#include "platform/oli_preview.h"

#include <cstdlib>
#include <string>
#include <sstream>
#include <vector>

#include "platform/oli_viewer/oli_html.h"
#include "platform/oli_viewer/oli_pdf.h"
#include "platform/wke_environment.h"
#include "platform/wke_trace.h"

namespace {

enum class Hand_Over { view, print };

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

int Render_And_Hand_Over(Hand_Over kind, const char* component_id, const char* list_path) {
  const char* call = kind == Hand_Over::view ? "Quick_OLI_View" : "Quick_OLI_Print";
  const char* variable = kind == Hand_Over::view ? "WKE_OLI_VIEWER" : "WKE_OLI_PRINT";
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
  std::vector<std::string> words = Command_Words(std::getenv(variable));
  if (words.empty()) {
    Trace_Environment_Call("%s %s %s -> %s", call, Trace_Text(component_id), Trace_Text(list_path, 1),
                           Trace_Text(page.c_str(), 2));
    return 0;
  }
  const std::string program = Program_Path(words[0]);
  words.push_back(page);
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  const int mode = kind == Hand_Over::view ? 1 : 0;  // the viewer stays open; printing is waited for
  const int result = WKESpawnv(mode, program.c_str(), argv.data());
  const int failed = result < 0 || (mode == 0 && result != 0) ? 1 : 0;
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
