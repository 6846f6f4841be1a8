#include "materials/installed_applications.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "materials/text_lines.h"
#include "platform/data_files.h"
#include "platform/dos_find.h"
#include "platform/wke_environment.h"
#include "shell/environment_services.h"
#include "shell/position_file_text.h"

namespace {

struct Registry_State {
  std::vector<Installed_Application> entries;
  bool read = false;
  int running_number = -1;  // cache of Find_Running_Application: -1 not looked up, 0 no entry
  int running_index = -1;   // the running application's entry, -1 none
};

Registry_State& Registry() {
  static Registry_State state;
  return state;
}

constexpr std::size_t KEY_LINE_LENGTH = 510;
constexpr std::size_t MASK_WORD_LENGTH = 255;

// Rewinds the file and finds the first line (ended by CR, LF or CR LF)
// that begins with key.  true with the reading right after the key on that
// line.
bool Seek_After_Key(File_Words& file, const char* key) {
  if (!file.Rewind()) return false;
  for (;;) {
    const File_Words::Mark line_start = file.Here();
    std::string line;
    if (!file.Read_Line(&line, KEY_LINE_LENGTH)) return false;
    if (!Begins_With(line, key)) continue;
    if (!file.Return_To(line_start)) return false;
    for (std::size_t i = std::strlen(key); i > 0; --i) file.Get();
    return true;
  }
}

// Reads one whitespace-separated word of at most MASK_WORD_LENGTH characters
// (a longer word is cut); false at the end of the file.
bool Read_Word(File_Words& file, std::string& word) {
  std::string_view read;
  if (!file.Next(&read)) return false;
  word = read.substr(0, MASK_WORD_LENGTH);
  return true;
}

// A mask word counts when it is longer than one character or is "1".
bool Is_Mask_Word(const std::string& word) { return word.size() > 1 || word == "1"; }

std::string Upper_Case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Reads one description file; false when it makes no entry.
bool Read_Description_File(const std::string& path, const char* directory_name, int number,
                           Installed_Application& entry) {
  File_Handle opened(Open_Data_File(path));
  if (!opened) return false;
  File_Words file(opened.get());

  // A count or mask switch that is no whole number as written ("12abc")
  // makes no entry, as none does.
  int nads = 0;
  if (Seek_After_Key(file, "#NADS") && !Read_Block_Number(file, &nads)) nads = 0;
  if (nads == 0) return false;

  entry = Installed_Application{};
  if (nads < 0) {
    for (int i = 0; i < EUROCODE_COUNT; ++i) {
      std::string word;
      if (!Read_Word(file, word)) break;
      if (!Is_Mask_Word(word)) continue;
      entry.masks[i] = word;
      entry.mask_bits |= 1 << i;
    }
    entry.has_masks = 1;
  } else {
    entry.mask_bits = nads;
  }

  std::string text;
  entry.name = directory_name;
  if (Seek_After_Key(file, "#NAME") && Read_Quoted_Name(file, text) > 0) entry.name = text;
  entry.name = Upper_Case(entry.name);

  entry.service = "Bauteil";
  if (Seek_After_Key(file, "#SERVICE") && Read_Quoted_Text(file, text) >= 0) entry.service = text;
  if (Seek_After_Key(file, "#GROUP")) {
    file.Read_Line(&text, KEY_LINE_LENGTH);  // the rest of the key line
    if (Read_Quoted_Text(file, text) >= 0) entry.service = text;
  }
  entry.application_number = number;
  return true;
}

// The application number of a description file's name: the four characters
// after "APP" read as "%4d"; 0 when they do not give a number above 0.
int Description_File_Number(const char* file_name) {
  if (std::strlen(file_name) < 3) return 0;
  int number = 0;
  if (std::sscanf(file_name + 3, "%4d", &number) != 1 || number <= 0) return 0;
  return number;
}

void Scan_Directory(const std::string& exec, const char* directory_name) {
  Registry_State& registry = Registry();
  const std::string directory = exec + DIRECTORY_SEPARATOR + directory_name;
  const std::string pattern = directory + DIRECTORY_SEPARATOR + "APP*.DEF";
  DOS_Find_Record record;
  for (int more = DOSFindFirstFile(pattern.c_str(), &record); more == 0; more = DOSFindNext(&record)) {
    if (registry.entries.size() >= INSTALLED_APPLICATIONS_CAPACITY) break;
    const int number = Description_File_Number(record.name);
    if (number <= 0) continue;
    Installed_Application entry;
    if (Read_Description_File(directory + DIRECTORY_SEPARATOR + record.name, directory_name, number, entry))
      registry.entries.push_back(std::move(entry));
  }
  DOSFindClose(&record);
}

const Installed_Application* Running_Entry() {
  Find_Running_Application();
  const Registry_State& registry = Registry();
  return registry.running_index >= 0 ? &registry.entries[registry.running_index] : nullptr;
}

}  // namespace

void Scan_Installed_Applications() {
  Registry_State& registry = Registry();
  if (registry.read) return;
  const char* exec = WKEGetEnv("EXEC");
  if (!exec) return;

  const std::string root(exec);
  const std::string pattern = root + DIRECTORY_SEPARATOR + "*.*";
  DOS_Find_Record record;
  for (int more = DOSFindFirstDirectory(pattern.c_str(), &record); more == 0; more = DOSFindNext(&record))
    Scan_Directory(root, record.name);
  DOSFindClose(&record);

  registry.running_number = -1;
  registry.running_index = -1;
  Find_Running_Application();
  registry.read = true;
}

int Find_Running_Application() {
  Registry_State& registry = Registry();
  if (registry.running_number >= 0) return registry.running_number;
  registry.running_index = -1;
  registry.running_number = 0;
  const int number = CurOb_Application_Number();
  if (number == 0) return 0;
  for (std::size_t i = 0; i < registry.entries.size(); ++i) {
    if (registry.entries[i].application_number == number) {
      registry.running_index = static_cast<int>(i);
      registry.running_number = number;
      break;
    }
  }
  return registry.running_number;
}

int Is_NAD_Rule_Shown(int eurocode, int k) {
  const Installed_Application* entry = Running_Entry();
  if (!entry || eurocode < 0 || eurocode >= EUROCODE_COUNT) return 1;
  const std::optional<std::string>& mask = entry->masks[eurocode];
  if (!mask) return 1;
  return k >= 0 && static_cast<std::size_t>(k) < mask->size() && (*mask)[k] != '0' ? 1 : 0;
}

int Running_Application_Has_Masks() {
  const Installed_Application* entry = Running_Entry();
  return !entry || entry->has_masks ? 1 : 0;
}

const std::vector<Installed_Application>& Installed_Applications() { return Registry().entries; }

void Forget_Installed_Applications() { Registry() = Registry_State{}; }
