// Kandrel.exe MODE
//
// The environment's component selection ("WKE - Bauteilauswahl") on this
// machine: a window that lists the components of the component directory
// it runs in (the program's working directory) that have an export file
// <name>.EX2, and hands the chosen one over in %TEMP%\Kandrel.tmp as the
// program reads it: the numbers "1 1", six «» texts (the component's name,
// two empty texts, the path of its export file without ".EX2", two empty
// texts) and 0 (not archived).  The file is written whole, under a
// temporary name of its own and renamed.  "Abbrechen", Escape or closing
// the window hands nothing over.  MODE is read and not used: every mode
// lists every component.
//
//   WKE_COMPONENT_SELECTION_SCRIPT  the tool's interaction script
//   WKE_COMPONENT_SELECTION_TRACE   the tool's trace of environment calls
//
// Exit code 0 (also when nothing was chosen), 1 when TEMP is missing or the
// answer cannot be written (said in a message box).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/wke_environment.h"
#include "selection_window.h"
#include "shell/file_replacement.h"
#include "shell/tool_links.h"

namespace {

constexpr const char* TITLE = COMPONENT_SELECTION_TITLE;

struct Component {
  std::string name;         // the export file's name without its extension
  std::string export_base;  // its full path without the extension
};

// The components of the directory with an export file, by name.
std::vector<Component> Components_In(const std::filesystem::path& directory) {
  std::vector<Component> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != EXPORT_FILE_EXTENSION) continue;
    const std::filesystem::path base = std::filesystem::absolute(entry.path(), error).replace_extension();
    found.push_back({entry.path().stem().string(), base.string()});
  }
  std::sort(found.begin(), found.end(), [](const Component& a, const Component& b) { return a.name < b.name; });
  return found;
}

bool Write_Answer(const std::string& path, const Component& component) {
  return static_cast<bool>(Write_Replacing_File(path, [&](std::FILE* file) {
    const std::string line = "1 1\n" + Quoted(component.name) + " " + Quoted("") + " " + Quoted("") + " " +
                             Quoted(component.export_base) + " " + Quoted("") + " " + Quoted("") + "\n0\n";
    return std::fputs(line.c_str(), file) >= 0;
  }));
}

}  // namespace

int main() {
  Take_Own_Script("WKE_COMPONENT_SELECTION_SCRIPT", "WKE_COMPONENT_SELECTION_TRACE");
  Open_Tool_Window("Kandrel", TITLE);
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) {
    Say(TITLE, "Das Verzeichnis TEMP ist nicht gesetzt.", "Es kann kein Bauteil übergeben werden."_cp);
    Close_Tool_Window();
    return 1;
  }
  const std::filesystem::path directory = std::filesystem::current_path();
  const std::vector<Component> components = Components_In(directory);
  if (components.empty()) {
    Say(TITLE, "Im Verzeichnis " + directory.string() + " hat kein Bauteil",
        "eine Exportdatei (*.EX2); es wird kein Bauteil übergeben."_cp);
    Close_Tool_Window();
    return 0;
  }

  Selection_List list{TITLE, "Bauteil wählen"_cp, "Bauteile mit Exportdatei in " + directory.string(),
                      {{"Bauteil", 6, false}, {"Exportdatei", 140, false}}, {}, false};
  for (const Component& component : components)
    list.rows.push_back({component.name, component.export_base + EXPORT_FILE_EXTENSION});
  bool cancelled = true;
  const std::vector<int> chosen = Choose_Rows(list, &cancelled);
  int code = 0;
  if (!cancelled && !chosen.empty()) {
    const std::string answer = std::string(temp) + "/" + COMPONENT_SELECTION_RESULT_FILE;
    if (!Write_Answer(answer, components[static_cast<std::size_t>(chosen.front())])) {
      Say(TITLE, "Die Antwortdatei " + answer + " kann nicht geschrieben werden.",
          "Es wird kein Bauteil übergeben."_cp);
      code = 1;
    }
  }
  Close_Tool_Window();
  return code;
}
