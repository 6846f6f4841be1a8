// Vortakel.exe EXPORT_FILE MAX_SETS MASK A B [COUNT ARGUMENTS...]
//
// The environment's internal-force selection ("WKE - Schnittgrößenauswahl")
// on this machine: a window that lists the internal-force sets of a
// component's export file, of which the person picks one or several, and
// hands the chosen ones over in %TEMP%\Vortakel.res as the program reads
// it.
//
// The export file holds the sets in the block format of the text import
// (input_sheets/control_word_block.h): the block '#S', one set a row of six
// values in kN and kNm in the order of the load table's columns, N, M_y,
// V_z, M_z, V_y, M_x, followed by the set's designation.  MASK says which
// values the program wants, bit 0 to 5 for N, V_y, V_z, M_x, M_y, M_z (bit
// 12 is the environment's own); the result holds them in that bit order:
//
//   V:1
//   n m                       sets and values per set
//   v1 ... vm  0 0 «designation» «component»        n times
//   n Info
//   «component» «designation» «» «» «»              n times
//
// At most MAX_SETS sets are handed over; A, B and the further arguments are
// read and not used.  The result file is written whole, under a temporary
// name of its own and renamed.  "Abbrechen", Escape or closing the window
// hands nothing over.
//
//   WKE_FORCE_SELECTION_SCRIPT  the tool's interaction script
//   WKE_FORCE_SELECTION_TRACE   the tool's trace of environment calls
//
// Exit code 0 (also when nothing was chosen), 1 when an argument, TEMP or
// the export file is missing, the file holds no set, or the answer cannot
// be written (said in a message box).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "input_sheets/control_word_block.h"
#include "platform/cp850_text.h"
#include "platform/wke_environment.h"
#include "position/position_record.h"
#include "selection_window.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/tool_links.h"

namespace {

constexpr const char* TITLE = FORCE_SELECTION_TITLE;
constexpr int RESULT_VERSION = 1;

// A row of the export file: the table's columns N, M_y, V_z, M_z, V_y, M_x.
constexpr int VALUES_PER_SET = 6;
constexpr int MOST_SETS = 10000;
constexpr int DESIGNATION_SIZE = LOAD_COMBINATION_NAME_LENGTH + 1;

// The column of each bit of the mask: N, V_y, V_z, M_x, M_y, M_z.
constexpr int COLUMN_OF_BIT[VALUES_PER_SET] = {0, 4, 2, 5, 1, 3};
constexpr const char* HEADS[VALUES_PER_SET] = {"N [kN]", "My [kNm]", "Vz [kN]", "Mz [kNm]", "Vy [kN]", "Mx [kNm]"};

struct Export_Set {
  double values[VALUES_PER_SET] = {};
  std::string designation;
};

// The sets of the export file's '#S' block; false when it cannot be opened
// or is no regular file (a FIFO in its place would block the reading).
bool Read_Export_File(const std::string& path, std::vector<Export_Set>* sets) {
  const File_Handle file = Open_Regular_File(path);
  if (!file) return false;
  std::vector<double> values(static_cast<std::size_t>(MOST_SETS) * VALUES_PER_SET);
  std::vector<char> designations(static_cast<std::size_t>(MOST_SETS) * DESIGNATION_SIZE);
  int count = 0;
  Read_Control_Word_Block(file.get(), values.data(), VALUES_PER_SET, VALUES_PER_SET, MOST_SETS * VALUES_PER_SET,
                          designations.data(), DESIGNATION_SIZE, 'S', &count);
  for (int r = 0; r < count; ++r) {
    Export_Set set;
    for (int v = 0; v < VALUES_PER_SET; ++v) set.values[v] = values[static_cast<std::size_t>(r * VALUES_PER_SET + v)];
    std::string designation(&designations[static_cast<std::size_t>(r) * DESIGNATION_SIZE]);
    designation.erase(designation.find_last_not_of(' ') + 1);
    set.designation = designation;
    sets->push_back(set);
  }
  return true;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool Write_Result(const std::string& path, const std::vector<const Export_Set*>& sets, const std::vector<int>& columns,
                  const std::string& component) {
  return static_cast<bool>(Write_Replacing_File(path, [&](std::FILE* file) {
    bool written = std::fprintf(file, "V:%d\n%zu %zu\n", RESULT_VERSION, sets.size(), columns.size()) > 0;
    for (const Export_Set* set : sets) {
      for (const int column : columns) written = written && std::fprintf(file, "%.9g ", set->values[column]) > 0;
      written = written && std::fprintf(file, "0 0 %s %s\n", Quoted(set->designation).c_str(),
                                        Quoted(component).c_str()) > 0;
    }
    written = written && std::fprintf(file, "%zu Info\n", sets.size()) > 0;
    for (const Export_Set* set : sets)
      written = written && std::fprintf(file, "%s %s %s %s %s\n", Quoted(component).c_str(),
                                        Quoted(set->designation).c_str(), Quoted("").c_str(), Quoted("").c_str(),
                                        Quoted("").c_str()) > 0;
    return written;
  }));
}

// A whole number of the command line; false when the argument is none.
bool Whole_Number(const char* text, long* value) {
  char* end = nullptr;
  *value = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}

int End(int code) {
  Close_Tool_Window();
  return code;
}

// Says what went wrong and that nothing is handed over; ends with 1.
int Fail(const std::string& reason) {
  Say(TITLE, reason, "Es werden keine Schnittgrößen übergeben."_cp);
  return End(1);
}

}  // namespace

int main(int argc, char** argv) {
  Take_Own_Script("WKE_FORCE_SELECTION_SCRIPT", "WKE_FORCE_SELECTION_TRACE");
  Open_Tool_Window("Vortakel", TITLE);
  long max_sets = 0, mask = 0;
  if (argc < 4 || !Whole_Number(argv[2], &max_sets) || !Whole_Number(argv[3], &mask))
    return Fail("Aufruf: Vortakel.exe Exportdatei Sätze Maske a b"_cp);
  const std::string export_file = argv[1];
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) return Fail("Das Verzeichnis TEMP ist nicht gesetzt.");
  std::vector<int> columns;  // of the values wanted, in the mask's bit order
  for (int bit = 0; bit < VALUES_PER_SET; ++bit)
    if (mask & (1L << bit)) columns.push_back(COLUMN_OF_BIT[bit]);
  std::vector<Export_Set> sets;
  if (!Read_Export_File(export_file, &sets))
    return Fail("Die Exportdatei " + export_file + " kann nicht gelesen werden.");
  if (sets.empty() || columns.empty())
    return Fail(sets.empty() ? "Die Exportdatei " + export_file + " enthält keine Schnittgrößen ('#S')."_cp
                             : std::string("Die Maske ") + argv[3] + " verlangt keinen Wert.");

  const std::string component = std::filesystem::path(export_file).stem().string();
  Selection_List list{TITLE, "Schnittgrößen wählen"_cp, "Schnittgrößen des Bauteils "_cp + component, {}, {}, true};
  list.columns.push_back({"Bezeichnung", 24, false});
  const int step = columns.size() > 3 ? 52 : 75;  // six values fit up to the list's edge
  for (int i = 0; i < static_cast<int>(columns.size()); ++i)
    list.columns.push_back({HEADS[columns[static_cast<std::size_t>(i)]], 310 + step * i, true});
  for (const Export_Set& set : sets) {
    std::vector<std::string> row = {set.designation};
    for (const int column : columns) row.push_back(Number(set.values[column]));
    list.rows.push_back(row);
  }
  bool cancelled = true;
  const std::vector<int> chosen = Choose_Rows(list, &cancelled);
  if (cancelled) return End(0);
  std::vector<const Export_Set*> handed;
  for (const int row : chosen)
    if (static_cast<long>(handed.size()) < max_sets) handed.push_back(&sets[static_cast<std::size_t>(row)]);
  const std::string result = std::string(temp) + "/" + FORCE_SELECTION_RESULT_FILE;
  if (!handed.empty() && !Write_Result(result, handed, columns, component))
    return Fail("Die Ergebnisdatei " + result + " kann nicht geschrieben werden.");
  return End(0);
}
