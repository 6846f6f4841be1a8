#include "materials/nad_set.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "materials/installed_applications.h"
#include "materials/nad_file.h"
#include "materials/nad_legacy_list.h"
#include "materials/nad_selection_sheet.h"
#include "materials/text_lines.h"
#include "output/list_text_writer.h"
#include "platform/data_files.h"
#include "platform/wke_environment.h"
#include "platform/cp850_text.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"

NAD_Set Current_NAD_Set;
std::vector<NAD_List_Entry> NAD_List;

namespace {

constexpr const char* USER_ANNEX_SUFFIX = " (benutzerdefiniert)";
constexpr std::size_t HEADER_LINE_LENGTH = 199;  // first line of a user annex file, skipped

struct Annex_State {
  std::optional<std::string> active_name;  // the annex that is (or is to be) loaded; none at start
  std::string display_name;                // buffer of Get_NAD_Display_Name
  std::optional<std::string> load_problem; // set when the set in force does not hold the annex named
};

Annex_State& State() {
  static Annex_State state;
  return state;
}

// The EN 1991 table definitions, read on the first reset of the run.
struct EC1_Definitions {
  bool unread = true;       // the EC1 definitions flag
  NAD_EC1_Tables tables;    // the tables as defined, values zero
};

EC1_Definitions& Definitions() {
  static EC1_Definitions definitions;
  return definitions;
}

void Set_Active_Name(const std::string& name) { State().active_name = name; }

// Entries 0 and 1, the built-in annexes; user entries are released.
void Keep_Built_In_Entries() {
  NAD_List.resize(std::min<std::size_t>(NAD_List.size(), 2));
  if (NAD_List.size() < 2) {
    NAD_List.clear();
    NAD_List.push_back({NAD_NAME_STANDARD, NAD_CODE_STANDARD, 0});
    NAD_List.push_back({NAD_NAME_GERMANY, NAD_CODE_GERMANY, 0});
  }
}

// Reads the list entry of user annex file n; false when the file does not
// open.
bool Read_User_Annex_Entry(int file_number, NAD_List_Entry& entry) {
  const std::string path = NAD_File_Path(file_number, nullptr);
  File_Handle file(Open_Data_File(path));
  if (!file) return false;
  File_Words words(file.get());
  std::string line;
  words.Read_Line(&line, HEADER_LINE_LENGTH);  // the version line
  entry = NAD_List_Entry{};
  // The code only chooses the flag shown; the annex's file is read whole,
  // and refused where damaged, when it is activated.
  Read_Block_Number(words, &entry.code);
  Read_Quoted_Name(words, entry.name);
  entry.file_number = file_number;
  return true;
}

// What is said when the annex named is not in force: no result may be
// computed with the recommended values under another annex's name.
constexpr const char* NOT_COMPUTED = "Ohne dieses NAD wird die Position nicht berechnet.";

// The set in force does not hold the annex named: the text that says so,
// kept for the run (Get_NAD_Load_Problem), said when the run starts.
void Keep_Annex_Not_Loaded(const std::string& name, const std::string& fault) {
  State().load_problem =
      "Das NAD \"" + List_Name_Text(name) + "\" kann nicht geladen werden: " + fault + ". " + NOT_COMPUTED;
}

// The annex linked with the position is not among the installed ones and
// no one can be asked for another: the text that says so, as above.
void Keep_Annex_Not_Installed(const std::string& name) {
  const char* dram = WKEGetEnv("DRAM");
  const std::string where = dram ? "es ist nicht unter den NAD im Verzeichnis " + std::string(dram) +
                                       DIRECTORY_SEPARATOR + "NADS"
                                 : std::string("die Umgebungsvariable DRAM (Verzeichnis der NAD-Dateien) ist nicht gesetzt");
  State().load_problem =
      "Das mit der Position verknüpfte NAD \""_cp + List_Name_Text(name) + "\" ist nicht installiert: " + where + ". " +
      NOT_COMPUTED;
}

// Step 2 of ensuring an active annex: "Deutschland" when none is active.
void Ensure_Active_Name() {
  if (State().active_name) return;
  Build_NAD_List();
  Set_Active_Name(NAD_NAME_GERMANY);
  Activate_NAD();
}

// Ensures an active annex and a set that has been loaded at least once.  A
// set never loaded (the list built without an activation) is loaded from
// the annex named, never left at the defaults under that annex's name.
void Ensure_Loaded_Set() {
  Scan_Installed_Applications();
  Ensure_Active_Name();
  if (Current_NAD_Set.code < 0) Activate_NAD();
}

}  // namespace

void Set_NAD_Set_Name(NAD_Set* set, const std::string& name) {
  if (set) set->name = name.substr(0, NAD_SET_NAME_LENGTH);
}

void Reset_NAD_Set(NAD_Set* set) {
  if (!set) return;
  set->code = NAD_CODE_STANDARD;
  set->user_flag = 0;
  set->na_de = 0;
  set->name = NAD_SET_NAME_DEFAULTS;
  EC1_Definitions& definitions = Definitions();
  if (definitions.unread) Read_EC1_Definitions(&definitions.tables);
  Init_NAD_EC0_Group(&set->ec0);
  set->ec1 = definitions.tables;
  Init_NAD_EC1_Values(&set->ec1);
  Init_NAD_EC2_Group(&set->ec2);
  Init_NAD_EC3_Group(&set->ec3);
  Init_NAD_EC5_Group(&set->ec5);
  Init_NAD_EC6_Group(&set->ec6);
  Init_NAD_EC9_Group(&set->ec9);
  definitions.unread = false;
}

const char* Build_NAD_List() {
  Safeguard_Proper_Version();
  Keep_Built_In_Entries();
  if (!WKEGetEnv("DRAM")) return nullptr;
  for (int n = 1; NAD_List.size() < NAD_LIST_CAPACITY; ++n) {
    NAD_List_Entry entry;
    if (!Read_User_Annex_Entry(n, entry)) break;
    NAD_List.push_back(std::move(entry));
  }
  if (!State().active_name) Set_Active_Name(NAD_NAME_GERMANY);
  return State().active_name->c_str();
}

int Activate_NAD() {
  if (NAD_List.size() < 2) Keep_Built_In_Entries();

  Annex_State& state = State();
  const NAD_List_Entry* entry = nullptr;
  if (state.active_name)
    for (const NAD_List_Entry& candidate : NAD_List)
      if (candidate.name == *state.active_name) {
        entry = &candidate;
        break;
      }
  if (!entry) {
    Set_Active_Name(NAD_NAME_GERMANY);
    entry = &NAD_List[1];
  }

  const bool standard = entry == &NAD_List[0];
  const char* base_name = standard ? NAD_BASE_NAME_STANDARD : NAD_BASE_NAME_GERMANY;
  Reset_NAD_Set(&Current_NAD_Set);
  state.load_problem.reset();
  NAD_File_Fault fault = NAD_File_Fault::none;
  // The box of an annex not in force names its file: a file that is no
  // regular file is said there, not in a box of its own before it.
  Word_Refusal refused;
  const int loaded = Load_NAD_File(entry->file_number, base_name, &Current_NAD_Set, &fault,
                                   standard ? Refusal_Said::in_own_box : Refusal_Said::in_caller_box, &refused);
  // The recommended values are built in: their file changes nothing when
  // it cannot be read.  Any other annex is in force only with the EN 1993
  // values of its file.
  if (fault != NAD_File_Fault::none && !standard)
    Keep_Annex_Not_Loaded(*state.active_name, Describe_NAD_File_Fault(fault, entry->file_number, base_name, refused));
  return loaded;
}

int Activate_Linked_NAD(const char* name) {
  Build_NAD_List();
  State().active_name.reset();
  if (!name) {
    Set_Active_Name(NAD_NAME_GERMANY);
    Activate_NAD();
    return 0;
  }
  const bool local = std::strcmp(name, NAD_NAME_LOCAL) == 0;
  Set_Active_Name(local ? NAD_NAME_GERMANY : name);
  Activate_NAD();
  if (local || *State().active_name == name) return 0;

  // The annex linked with the position is gone.  Where no one can be asked
  // (a batch run), the position keeps naming it and nothing is computed
  // under another annex; at the window "Deutschland" is in force instead,
  // and the sheet "Warnung" says so and offers the choice.
  if (!NAD_Sheets_Available()) {
    Set_Active_Name(name);
    Reset_NAD_Set(&Current_NAD_Set);
    Keep_Annex_Not_Installed(name);
    return 0;
  }
  const std::string active = *State().active_name;
  return Warn_NAD_Not_Found(name, active.c_str());
}

const char* Get_Active_NAD_Name() {
  Ensure_Loaded_Set();
  return State().active_name->c_str();
}

const char* Peek_Active_NAD_Name() { return State().active_name ? State().active_name->c_str() : nullptr; }

void Set_Active_NAD_Name(const std::string& name) { Set_Active_Name(name); }

const char* Get_NAD_Display_Name() {
  Ensure_Loaded_Set();
  Annex_State& state = State();
  state.display_name = *state.active_name;
  if (state.display_name != NAD_NAME_GERMANY && state.display_name != NAD_NAME_STANDARD)
    state.display_name += USER_ANNEX_SUFFIX;
  return state.display_name.c_str();
}

const NAD_EC3_Group& Get_NAD_EC3_Parameters() {
  Ensure_Loaded_Set();
  return Current_NAD_Set.ec3;
}

const NAD_EC9_Group& Get_NAD_EC9_Parameters() {
  Ensure_Loaded_Set();
  return Current_NAD_Set.ec9;
}

int Get_NAD_DE_Switch() {
  Ensure_Loaded_Set();
  return Current_NAD_Set.na_de;
}

int Read_Active_NAD_Key(std::FILE* position_file) {
  std::string name;
  if (Find_Key_Line(ACTIVE_NAD_KEY, position_file, nullptr) && Read_Quoted_Name(position_file, name) > 0)
    return Activate_Linked_NAD(name.c_str());
  Build_NAD_List();
  Set_Active_Name(NAD_NAME_GERMANY);
  return Activate_NAD();
}

void Write_Active_NAD_Key(std::FILE* position_file) {
  Ensure_Active_Name();
  if (!position_file) return;
  std::fprintf(position_file, "\n\n%s\n", ACTIVE_NAD_KEY);
  std::fprintf(position_file, "\xAE%s\xAF\n", State().active_name->c_str());
}

void Save_Active_NAD_Key(std::FILE* position_file) { Write_Active_NAD_Key(position_file); }

void Init_NAD_Hook() {}

const char* Get_NAD_Load_Problem() {
  Ensure_Loaded_Set();
  const Annex_State& state = State();
  return state.load_problem ? state.load_problem->c_str() : nullptr;
}

int Report_NAD_Not_In_Force() {
  const char* problem = Get_NAD_Load_Problem();
  if (!problem) return 0;
  // The reason names the annex file with its whole path: at the window it
  // is broken into lines that the box holds within the screen; a batch run
  // says it in one line.
  Show_Notice(NAD_NOT_IN_FORCE_TITLE, {problem});
  return 1;
}

void Forget_NAD_State() {
  State() = Annex_State{};
  NAD_List.clear();
  Current_NAD_Set = NAD_Set{};
  Definitions() = EC1_Definitions{};
  Forget_Legacy_NAD_List();
  Forget_NAD_Sheets();
}
