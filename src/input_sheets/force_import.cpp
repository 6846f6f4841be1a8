#include "input_sheets/force_import.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "shell/control_word_block.h"
#include "input_sheets/data_file_prompt.h"
#include "input_sheets/table_editor.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "platform/px_colours.h"
#include "platform/wke_messages.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/tool_links.h"
#include "widgets/area_items.h"
#include "widgets/view_area_events.h"

namespace {

// The title of the boxes of an import of internal forces.
constexpr const char* FORCE_IMPORT_TITLE = "Schnittgrößen einlesen"_cp;

// Fonts of the information sheets.
constexpr int NORMAL_FONT = 4096;
constexpr int EMPHASISED_FONT = 0x11000;

// Value masks of the selection tool: bits 0 to 5 are N, V_y, V_z, M_x, M_y,
// M_z; 0x1000 is the environment's own bit, always set.
constexpr int MASK_SIX_VALUES = 0x103F;  // all six
// Arguments the selection tool is handed unchanged.
constexpr int TOOL_ARGUMENT_A = 1;
constexpr int TOOL_ARGUMENT_B = 58;

// Sizes of the information sheets.
constexpr int FORCE_INFO_WIDTH = 330, FORCE_INFO_HEIGHT = 140;
constexpr int TEXT_INFO_WIDTH = 390, TEXT_INFO_HEIGHT = 230;

// Designation slot of a row read from a text file: up to 255 characters of
// the rest of its line, so that a designation longer than a combination
// keeps is told.
constexpr int TEXT_DESIGNATION_SIZE = 256;
// A text row holds three values (N, M_y, V_z), or six where its line holds
// more than three numbers before its designation.
constexpr int TEXT_SHORT_ROW_VALUES = 3;

// A row counts as empty when no value exceeds this in magnitude (kN, kNm).
constexpr double EMPTY_VALUE = 0.01;

// Order of the values in a row read from a file: N, M_y, V_z, M_z, V_y,
// M_x, the columns of the table.
Load_Table_Row Row_From_Columns(const char* designation, const double* values, int n) {
  double columns[LOAD_TABLE_VALUES] = {};
  for (int i = 0; i < n && i < LOAD_TABLE_VALUES; ++i) columns[i] = values[i];
  return Make_Load_Table_Row(designation, columns);
}

bool Row_Is_Empty(const Load_Table_Row& row) {
  for (double value : {row.N, row.M_y, row.V_z, row.M_z, row.V_y, row.M_x})
    if (!(std::fabs(value) <= EMPTY_VALUE)) return false;
  return true;
}

// What a line of an information sheet shows besides its text.
enum class Info_Value {
  none,
  maximum,      // "%d": the most combinations taken
  value_count,  // "%d ... %s": the values per combination and "en" from two on
};

struct Info_Line {
  int dy;
  bool emphasised;
  Info_Value value;
  const char* text;
};

// The lines of an information sheet in brown, from *y on; *y is left at the
// last line.
template <std::size_t N>
void Add_Info_Lines(int area, int x, int* y, const Import_Info& info, const Info_Line (&lines)[N]) {
  const int brown = Nearest_RGB_Color(128, 64, 0);
  const int y0 = *y;
  for (const Info_Line& line : lines) {
    char text[160];
    switch (line.value) {
      case Info_Value::none:
        std::snprintf(text, sizeof text, "%s", line.text);
        break;
      case Info_Value::maximum:
        std::snprintf(text, sizeof text, line.text, info.maximum);
        break;
      case Info_Value::value_count:
        std::snprintf(text, sizeof text, line.text, info.values, info.values >= 2 ? "en" : "");
        break;
    }
    Add_Area_Text(area, x, y0 + line.dy, text, line.emphasised ? EMPHASISED_FONT : NORMAL_FONT, brown, 0);
    *y = y0 + line.dy;
  }
}

template <class T>
std::vector<T> Work_Buffer(std::size_t size) {
  try {
    return std::vector<T>(size);
  } catch (const std::bad_alloc&) {
    Abort_Out_Of_Memory();
  }
}

void Report_No_Rows() {
  Show_Notice(FORCE_IMPORT_TITLE,
              {"Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp});
}

int Free_Places(int table) { return std::max(LOAD_TABLE_MAX_ROWS - Count_Table_Rows(table), 0); }

// Refused sets a box names one by one; the rest by their number.
constexpr int REFUSED_SETS_NAMED = 10;
// Characters of a long designation a box shows ("..." at its end).
constexpr std::size_t DESIGNATION_SHOWN = 60;

// The designation without its padding.
std::string Trimmed_Designation(const char* designation) {
  std::string text = designation;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

void Show_Force_Import_Info(int area, int x, int* y, void* info) {
  const auto* data = static_cast<const Import_Info*>(info);
  if (!data || data->kind <= 0 || !y) return;
  static const Info_Line lines[] = {
      {0, false, Info_Value::none, "Es werden die im Träger wirkenden Schnittgrößen"_cp},
      {18, false, Info_Value::none, "importiert."},
      {41, false, Info_Value::none, "Dazu muss im exportierenden Z9-Programm"},
      {59, true, Info_Value::none, "ein Schnitt festgelegt sein."},
      {82, false, Info_Value::maximum, "Es können maximal %d Lastkombinationen"_cp},
      {100, true, Info_Value::value_count, "mit je %d Wert%s in die Tabelle übernommen werden."_cp},
  };
  Add_Info_Lines(area, x, y, *data, lines);
}

void Show_Text_Import_Info(int area, int x, int* y, void* info) {
  const auto* data = static_cast<const Import_Info*>(info);
  if (!data || data->kind <= 0 || !y) return;
  static const Info_Line lines[] = {
      {0, false, Info_Value::none, "Es werden die im Träger wirkenden Schnittgrößen"_cp},
      {18, false, Info_Value::none, "einschl. Bezeichnung importiert."},
      {41, false, Info_Value::none, "Sie werden von einer Textdatei im Ascii-Format eingelesen"},
      {59, false, Info_Value::none, "und an die bestehende Tabelle angehängt."_cp},
      {81, true, Info_Value::none, "Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp},
      {99, false, Info_Value::none, "anschließend werden die Einlesewerte erwartet."_cp},
      {122, false, Info_Value::maximum, "Es können maximal %d Lastkombinationen"_cp},
      {140, true, Info_Value::none, "mit 3 oder 6 Werten je Kombination eingelesen werden:"},
      {162, false, Info_Value::none, "N, My, Vz oder N, My, Vz, Mz, Vy, Mx (kN, kNm), getrennt"},
      {180, false, Info_Value::none, "durch Leerzeichen oder Semikola, danach die Bezeichnung."},
  };
  Add_Info_Lines(area, x, y, *data, lines);
}

void Report_Rows_Not_Taken(int not_taken, const First_Row_Not_Taken& first, const char* source) {
  if (not_taken <= 0) return;
  std::string named;
  if (!first.designation.empty())
    named = "«"_cp + Visible_Word(first.designation) + "»"_cp;
  else if (first.place > 0)
    named = "die " + std::to_string(first.place) + ". der " + source;
  char head[96];
  std::snprintf(head, sizeof head, "Die Tabelle fasst höchstens %d Lastkombinationen; "_cp, LOAD_TABLE_MAX_ROWS);
  std::string message = head;
  if (named.empty())
    message += std::to_string(not_taken) + " wurden nicht übernommen."_cp;
  else if (not_taken == 1)
    message += named + " wurde nicht übernommen."_cp;
  else
    message += std::to_string(not_taken) + " wurden nicht übernommen, ab "_cp + named + ".";
  Show_Notice(FORCE_IMPORT_TITLE, {message});
}

namespace {

// The places (from 1) of the rows Keep_Sound_Sets keeps, in its order.
std::vector<int> Sound_Places(const Load_Table_Row* rows, int count) {
  std::vector<int> places;
  for (int k = 0; k < count; ++k)
    if (Refused_Load_Value(rows[k]).empty()) places.push_back(k + 1);
  return places;
}

// Names the first of the rows not taken: the kept row at index taken.
void Name_First_Not_Taken(const std::vector<Load_Table_Row>& kept, const std::vector<int>& places, std::size_t taken,
                          First_Row_Not_Taken* first) {
  if (!first || taken >= kept.size() || taken >= places.size()) return;
  first->place = places[taken];
  first->designation = Trimmed_Designation(kept[taken].designation);
}

}  // namespace

std::vector<Load_Table_Row> Keep_Sound_Sets(const std::vector<Load_Table_Row>& sets) {
  std::vector<Load_Table_Row> kept;
  std::vector<std::string> lines;
  int refused = 0;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const std::string value = Refused_Load_Value(sets[k]);
    if (value.empty()) {
      kept.push_back(sets[k]);
      continue;
    }
    if (++refused > REFUSED_SETS_NAMED) continue;
    const std::string designation = Trimmed_Designation(sets[k].designation);
    std::string line = "Satz " + std::to_string(k + 1);
    if (!designation.empty()) line += " \"" + Visible_Word(designation) + "\"";
    lines.push_back(line + ": " + value);
  }
  if (refused == 0) return kept;
  if (refused > REFUSED_SETS_NAMED)
    lines.push_back("... und " + std::to_string(refused - REFUSED_SETS_NAMED) + " weitere");
  lines.push_back(refused == 1 ? "Dieser Satz wurde nicht übernommen."_cp
                               : "Diese " + std::to_string(refused) + " Sätze wurden nicht übernommen."_cp);
  Show_Refused_Value_Box(lines);
  return kept;
}

void Report_Damaged_Rows(const std::vector<Damaged_Control_Word_Row>& damaged) {
  if (damaged.empty()) return;
  std::vector<std::string> lines = {"Diese Zeilen der Datei sind nicht lesbar:"};
  for (const std::string& line : Damaged_Row_Lines(damaged, REFUSED_SETS_NAMED)) lines.push_back(line);
  // A row over a line end refuses each of its lines.
  int refused = 0;
  for (const Damaged_Control_Word_Row& row : damaged) refused += std::max(row.lines, 1);
  lines.push_back(refused == 1 ? "Diese Zeile wurde nicht übernommen."_cp
                               : "Diese " + std::to_string(refused) + " Zeilen wurden nicht übernommen."_cp);
  Show_Notice(FORCE_IMPORT_TITLE, lines);
}

void Report_Designations_Cut(const char* designations, int designation_size, int count, const int* lengths) {
  if (!designations || designation_size <= 0) return;
  std::vector<std::string> lines;
  int cut = 0;
  for (int r = 0; r < count; ++r) {
    const char* designation = designations + static_cast<std::size_t>(r) * designation_size;
    const std::string text = Trimmed_Designation(std::string(designation, strnlen(designation, designation_size)).c_str());
    if (text.size() <= static_cast<std::size_t>(LOAD_COMBINATION_NAME_LENGTH)) continue;
    if (++cut > REFUSED_SETS_NAMED) continue;
    // A designation that fills its slot was longer still: the length the
    // file holds, where it is told.
    const std::size_t length = lengths ? static_cast<std::size_t>(std::max(lengths[r], 0)) : text.size();
    const bool filled = !lengths && text.size() + 1 >= static_cast<std::size_t>(designation_size);
    const std::string shown = Shortened_Text(Visible_Word(text), DESIGNATION_SHOWN);
    lines.push_back("Satz " + std::to_string(r + 1) + ": \"" + shown + "\" (" + (filled ? "mindestens " : "") +
                    std::to_string(std::max(length, text.size())) + " Zeichen)");
  }
  if (cut == 0) return;
  if (cut > REFUSED_SETS_NAMED) lines.push_back("... und " + std::to_string(cut - REFUSED_SETS_NAMED) + " weitere");
  const std::string most = std::to_string(LOAD_COMBINATION_NAME_LENGTH);
  lines.push_back(cut == 1 ? "Die Bezeichnung wurde auf " + most + " Zeichen gekürzt."_cp
                           : "Die " + std::to_string(cut) + " Bezeichnungen wurden auf " + most + " Zeichen gekürzt."_cp);
  Show_Notice(FORCE_IMPORT_TITLE, lines);
}

int Append_Imported_Rows(int table, const double* values, int n, const char* designations, int designation_size,
                         int count, First_Row_Not_Taken* first, const int* designation_lengths) {
  if (!values || count <= 0) return 0;
  Report_Designations_Cut(designations, designation_size, count, designation_lengths);
  std::vector<Load_Table_Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    const char* designation = designations ? designations + static_cast<std::size_t>(r) * designation_size : nullptr;
    rows.push_back(Row_From_Columns(designation, values + static_cast<std::size_t>(r) * n, n));
  }
  const std::vector<int> places = Sound_Places(rows.data(), count);
  rows = Keep_Sound_Sets(rows);
  const int kept = static_cast<int>(rows.size());
  const int taken = std::min(kept, Free_Places(table));
  for (int r = 0; r < taken; ++r) Append_Table_Row(table, &rows[static_cast<std::size_t>(r)]);
  Name_First_Not_Taken(rows, places, static_cast<std::size_t>(taken), first);
  return kept - taken;
}

int Fill_Imported_Rows(int table, const Load_Table_Row* rows, int count, First_Row_Not_Taken* first) {
  if (!rows || count <= 0) return 0;
  const std::vector<int> places = Sound_Places(rows, count);
  const std::vector<Load_Table_Row> sound = Keep_Sound_Sets(std::vector<Load_Table_Row>(rows, rows + count));
  int not_taken = 0;
  std::size_t taken = 0;
  void* cursor = First_Table_Row(table);
  for (const Load_Table_Row& row : sound) {
    if (cursor && Row_Is_Empty(*static_cast<Load_Table_Row*>(cursor))) {
      *static_cast<Load_Table_Row*>(cursor) = row;
      cursor = Next_Table_Row(table);
      ++taken;
    } else if (Free_Places(table) > 0) {
      Append_Table_Row(table, &row);
      ++taken;
    } else {
      ++not_taken;
    }
  }
  // Once the table is full it stays full: the rows not taken are the last.
  Name_First_Not_Taken(sound, places, taken, first);
  return not_taken;
}

void Import_Forces_From_Environment(int table) {
  // Every component a set holds is taken, whatever the table shows: a
  // force beyond N, M_y and V_z makes the loads tab show six columns, and
  // a verification that does not take it fails the run with its reason.
  Import_Info info;
  info.values = LOAD_TABLE_VALUES;
  if (!Show_Query_Dialog(QUERY_OK_FIRST, FORCE_INFO_WIDTH, FORCE_INFO_HEIGHT, nullptr, &info, Show_Force_Import_Info)) {
    Free_Imported_Forces();
    return;
  }
  const int sets = std::min(Import_Selected_Forces(LOAD_TABLE_MAX_ROWS, MASK_SIX_VALUES, TOOL_ARGUMENT_A,
                                                   TOOL_ARGUMENT_B),
                            LOAD_TABLE_MAX_ROWS);
  if (sets <= 0) {
    Free_Imported_Forces();
    return;
  }
  std::vector<Load_Table_Row> rows = Work_Buffer<Load_Table_Row>(static_cast<std::size_t>(sets));
  for (int i = 0; i < sets; ++i) {
    float v[IMPORTED_FORCES_MAX_VALUES] = {};
    Get_Imported_Forces(i, v);
    // The set's values come in the order of the mask's bits.
    const double N = v[0], V_y = v[1], V_z = v[2], M_x = v[3], M_y = v[4], M_z = v[5];
    const double columns[LOAD_TABLE_VALUES] = {N, M_y, V_z, M_z, V_y, M_x};
    char designation[LOAD_COMBINATION_NAME_SIZE];
    std::snprintf(designation, sizeof designation, "Import Lk %d", i + 1);
    rows[static_cast<std::size_t>(i)] = Make_Load_Table_Row(designation, columns);
  }
  // The sets the selection handed over beyond the most asked for are not
  // taken either.
  const int left_out = Imported_Force_Sets_Left_Out();
  Free_Imported_Forces();
  const double zeros[LOAD_TABLE_VALUES] = {};
  const Load_Table_Row blank = Make_Load_Table_Row(nullptr, zeros);
  Set_Table_Template_Row(table, &blank);
  First_Row_Not_Taken first;
  const int not_taken = Fill_Imported_Rows(table, rows.data(), sets, &first);
  // Sets beyond the most asked for follow every set handed over.
  if (not_taken == 0 && left_out > 0) first.place = sets + 1;
  Report_Rows_Not_Taken(not_taken + left_out, first, "Auswahl");
}

void Import_Forces_From_Text_File(int table) {
  // A row holds three values or six, whatever the table shows (as the
  // import from a component takes every component).
  const int n = LOAD_TABLE_VALUES;
  Import_Info info;
  info.values = n;
  if (!Show_Query_Dialog(QUERY_OK_FIRST, TEXT_INFO_WIDTH, TEXT_INFO_HEIGHT, nullptr, &info, Show_Text_Import_Info))
    return;
  std::vector<double> values = Work_Buffer<double>(static_cast<std::size_t>(n) * LOAD_TABLE_MAX_ROWS);
  std::vector<char> designations =
      Work_Buffer<char>(static_cast<std::size_t>(TEXT_DESIGNATION_SIZE) * LOAD_TABLE_MAX_ROWS);
  Control_Word_Rows read;
  const Control_Word_Table rows{values.data(), n, n, n * LOAD_TABLE_MAX_ROWS, designations.data(),
                                TEXT_DESIGNATION_SIZE};
  Import_Control_Word_Block(rows, 'S', {Number_Precision::full, TEXT_SHORT_ROW_VALUES, Load_Column_Refusal}, &read);
  Report_Damaged_Rows(read.damaged);
  if (read.count <= 0) {
    if (read.damaged.empty()) Report_No_Rows();
    return;
  }
  const double zeros[LOAD_TABLE_VALUES] = {};
  const Load_Table_Row blank = Make_Load_Table_Row(nullptr, zeros);
  Set_Table_Template_Row(table, &blank);
  First_Row_Not_Taken first;
  const int not_taken = Append_Imported_Rows(table, values.data(), n, designations.data(), TEXT_DESIGNATION_SIZE,
                                             read.count, &first, read.designation_lengths.data());
  // Rows beyond the 10000 read follow every row read.
  if (not_taken == 0 && read.beyond > 0) first.place = read.count + 1;
  Report_Rows_Not_Taken(not_taken + read.beyond, first, "Datei");
}

bool Import_Control_Word_Block(const Control_Word_Table& table, char letter, const Control_Word_Rows_Options& options,
                               Control_Word_Rows* rows) {
  File_Handle file = Prompt_Data_File_Name(0);
  if (!file) return false;
  *rows = Read_Control_Word_Rows(file.get(), letter, table, options);
  return true;
}
