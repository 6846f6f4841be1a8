// Vortakel.exe EXPORT_FILE MAX_SETS MASK A B [COUNT ARGUMENTS...]
//
// The environment's internal-force selection ("WKE - Schnittgrößenauswahl")
// on this machine: a window that lists the internal-force sets of a
// component's export file, of which the person picks one or several, and
// hands the chosen ones over in %TEMP%\Vortakel.res as the program reads
// it.
//
// The export file holds the sets in the block format of the text import
// (shell/control_word_block.h): the block '#S', one set a row of six values
// in kN and kNm in the order of the load table's columns, N, M_y, V_z, M_z,
// V_y, M_x, followed by the set's designation.  A row with a token that is
// no finite number in single precision (the precision the selection hands
// over), read whole, or with a value missing or too many is damaged: a
// message box names its line, designation and value, and the list offers it
// in its place among the sound sets, marked "beschädigt".  A damaged set
// chosen is handed over with its damaged token as written in place of each
// of its values ("(fehlt)" where a value is missing, "(zu_viel)" where there
// are too many), so that the program refuses the import and names the set
// and its value.  MASK says which
// values the program wants, bit 0 to 5 for N, V_y, V_z, M_x, M_y, M_z (bit
// 12 is the environment's own); the result holds them in that bit order:
//
//   V:1
//   n m                       sets and values per set
//   v1 ... vm  0 0 «designation» «component»        n times
//   n Info
//   «component» «designation» «» «» «»              n times
//
// The list offers the first 10000 sound sets of the file (and the damaged
// ones among them); a message box
// says how many sets beyond them it cannot offer.  At most MAX_SETS sets
// are handed over; A, B and the further arguments are read and not used.  The result file is written whole, under a temporary
// name of its own and renamed.  "Abbrechen", Escape or closing the window
// hands nothing over.
//
//   WKE_FORCE_SELECTION_SCRIPT  the tool's interaction script
//   WKE_FORCE_SELECTION_TRACE   the tool's trace of environment calls
//
// Exit code 0 (also when nothing was chosen), 1 when an argument, TEMP or
// the export file is missing, the file holds no set, or the answer
// cannot be written (said in a message box).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/px_fonts.h"
#include "platform/wke_environment.h"
#include "selection_window.h"
#include "shell/control_word_block.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/position_file_text.h"
#include "shell/tool_links.h"

namespace {

constexpr const char* TITLE = FORCE_SELECTION_TITLE;
constexpr int RESULT_VERSION = 1;

// A row of the export file: the table's columns N, M_y, V_z, M_z, V_y, M_x.
constexpr int VALUES_PER_SET = 6;
constexpr int MOST_SETS = 10000;
constexpr int DESIGNATION_SIZE = LOAD_COMBINATION_NAME_LENGTH + 1;
constexpr std::size_t DAMAGED_ROWS_NAMED = 10;
// The value columns' right edges from the list's left edge: up to three
// columns 75 pixels apart from 310 on; the last one at most at 570, before
// the slider.
constexpr int FIRST_VALUE_RIGHT = 310;
constexpr int FEW_VALUES_STEP = 75;
constexpr int LAST_VALUE_RIGHT = 570;

// The column of each bit of the mask: N, V_y, V_z, M_x, M_y, M_z.
constexpr int COLUMN_OF_BIT[VALUES_PER_SET] = {0, 4, 2, 5, 1, 3};
constexpr const char* HEADS[VALUES_PER_SET] = {"N [kN]", "My [kNm]", "Vz [kN]", "Mz [kNm]", "Vy [kN]", "Mx [kNm]"};

struct Export_Set {
  double values[VALUES_PER_SET] = {};
  std::string designation;
  // A damaged row: the token handed over in place of each value; empty for
  // a sound set.
  std::string damaged_token;
};

// The token a damaged row is handed over with: never a number, so that the
// program refuses it and names it.
std::string Damaged_Token(const Damaged_Control_Word_Row& row) {
  switch (row.fault) {
    case Damaged_Row_Fault::not_a_number:
    case Damaged_Row_Fault::refused:
      return row.value;
    case Damaged_Row_Fault::too_many:
      return "(zu_viel)";
    case Damaged_Row_Fault::missing:
    case Damaged_Row_Fault::continuation:
      break;
  }
  return "(fehlt)";
}

// The sets of the export file's '#S' block (the first MOST_SETS), the number
// of sound sets beyond them and its damaged rows; false when it cannot be
// opened or is no regular file (a FIFO in its place would block the
// reading).
bool Read_Export_File(const std::string& path, std::vector<Export_Set>* sets, int* beyond,
                      std::vector<Damaged_Control_Word_Row>* damaged) {
  const File_Handle file = Open_Regular_File(path);
  if (!file) return false;
  std::vector<double> values(static_cast<std::size_t>(MOST_SETS) * VALUES_PER_SET);
  std::vector<char> designations(static_cast<std::size_t>(MOST_SETS) * DESIGNATION_SIZE);
  const Control_Word_Table table{values.data(), VALUES_PER_SET, VALUES_PER_SET, MOST_SETS * VALUES_PER_SET,
                                 designations.data(), DESIGNATION_SIZE};
  Control_Word_Rows read = Read_Control_Word_Rows(file.get(), 'S', table, {Number_Precision::single});
  const int count = read.count;
  *beyond = read.beyond;
  *damaged = std::move(read.damaged);
  // Sound sets in file order, each damaged row in its place among them.
  std::size_t next_damaged = 0;
  const auto add_damaged_before = [&](int row) {
    for (; next_damaged < damaged->size() && (*damaged)[next_damaged].rows_before <= row; ++next_damaged) {
      Export_Set set;
      set.designation = (*damaged)[next_damaged].designation;
      set.damaged_token = Damaged_Token((*damaged)[next_damaged]);
      sets->push_back(set);
    }
  };
  for (int r = 0; r < count; ++r) {
    add_damaged_before(r);
    Export_Set set;
    for (int v = 0; v < VALUES_PER_SET; ++v) set.values[v] = values[static_cast<std::size_t>(r * VALUES_PER_SET + v)];
    std::string designation(&designations[static_cast<std::size_t>(r) * DESIGNATION_SIZE]);
    designation.erase(designation.find_last_not_of(' ') + 1);
    set.designation = designation;
    sets->push_back(set);
  }
  add_damaged_before(count);
  return true;
}

// Names the damaged rows of the export file in one message box, at most
// DAMAGED_ROWS_NAMED of them, and says that they are offered marked.
void Say_Damaged_Rows(const std::string& export_file, const std::vector<Damaged_Control_Word_Row>& damaged) {
  std::vector<std::string> lines = {"Beschädigte Sätze der Exportdatei "_cp + export_file,
                                    "(ein Wert ist keine gültige Zahl oder fehlt):"_cp};
  for (const std::string& line : Damaged_Row_Lines(damaged, DAMAGED_ROWS_NAMED)) lines.push_back(line);
  lines.push_back("Die Liste bietet sie als \"beschädigt\" an; das Programm übernimmt sie nicht."_cp);
  Say(TITLE, lines);
}

// Says how many sets of the export file the list cannot offer, as the
// program's import says what its table does not take.
void Say_Sets_Beyond(const std::string& export_file, int beyond) {
  const std::string sets = beyond == 1 ? "1 Satz der Exportdatei " + export_file + " wird nicht angeboten."_cp
                                       : std::to_string(beyond) + " Sätze der Exportdatei "_cp + export_file +
                                             " werden nicht angeboten.";
  Say(TITLE, "Die Auswahl fasst höchstens "_cp + std::to_string(MOST_SETS) + " Sätze;"_cp, sets);
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The right edges of the value columns (right-aligned): one step apart,
// the step the widest text of a value column (head or value) in the list's
// font and two blanks, so that no head runs into the next, and with up to
// three columns at least FEW_VALUES_STEP.
std::vector<int> Value_Column_Rights(const std::vector<int>& columns, const std::vector<std::vector<std::string>>& rows) {
  const auto width = [](const std::string& text) {
    return pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr, nullptr, nullptr, nullptr);
  };
  Pop_RFont(TOOL_FONT);
  int step = columns.size() > 3 ? 0 : FEW_VALUES_STEP;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    int widest = width(HEADS[columns[i]]);
    for (const std::vector<std::string>& row : rows) widest = std::max(widest, width(row[i + 1]));
    step = std::max(step, widest + 2 * width(" "));
  }
  Push_RFont();
  const int last = static_cast<int>(columns.size()) - 1;
  const int first = std::min(FIRST_VALUE_RIGHT, LAST_VALUE_RIGHT - step * last);
  std::vector<int> rights;
  for (int i = 0; i <= last; ++i) rights.push_back(first + step * i);
  return rights;
}

bool Write_Result(const std::string& path, const std::vector<const Export_Set*>& sets, const std::vector<int>& columns,
                  const std::string& component) {
  return static_cast<bool>(Write_Replacing_File(path, [&](std::FILE* file) {
    bool written = std::fprintf(file, "V:%d\n%zu %zu\n", RESULT_VERSION, sets.size(), columns.size()) > 0;
    for (const Export_Set* set : sets) {
      for (const int column : columns)
        written = written && (set->damaged_token.empty() ? std::fprintf(file, "%.9g ", set->values[column])
                                                         : std::fprintf(file, "%s ", set->damaged_token.c_str())) > 0;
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
  int beyond = 0;
  std::vector<Damaged_Control_Word_Row> damaged;
  if (!Read_Export_File(export_file, &sets, &beyond, &damaged))
    return Fail("Die Exportdatei " + export_file + " kann nicht gelesen werden.");
  if (!damaged.empty()) Say_Damaged_Rows(export_file, damaged);
  if (beyond > 0) Say_Sets_Beyond(export_file, beyond);
  if (sets.empty() || columns.empty())
    return Fail(sets.empty() ? "Die Exportdatei " + export_file + " enthält keine Schnittgrößen ('#S')."_cp
                             : std::string("Die Maske ") + argv[3] + " verlangt keinen Wert.");

  const std::string component = std::filesystem::path(export_file).stem().string();
  Selection_List list{TITLE, "Schnittgrößen wählen"_cp, "Schnittgrößen des Bauteils "_cp + component, {}, {}, true};
  list.columns.push_back({"Bezeichnung", 24, false});
  for (const Export_Set& set : sets) {
    std::vector<std::string> row = {set.designation};
    for (std::size_t i = 0; i < columns.size(); ++i)
      row.push_back(set.damaged_token.empty() ? Number(set.values[columns[i]]) : i == 0 ? "beschädigt"_cp : "");
    list.rows.push_back(row);
  }
  const std::vector<int> rights = Value_Column_Rights(columns, list.rows);
  for (std::size_t i = 0; i < columns.size(); ++i)
    list.columns.push_back({HEADS[columns[i]], rights[i], true});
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
