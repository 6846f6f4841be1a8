#include "input_sheets/load_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "calculation/calculation_driver.h"
#include "calculation/input_check.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/force_import.h"
#include "input_sheets/table_editor.h"
#include "position/unit_round_trip.h"
#include "output/shared_dialogs.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "platform/px_colours.h"
#include "position/governing_combination.h"
#include "position/load_combinations.h"
#include "shell/environment_services.h"
#include "widgets/area_items.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area_events.h"

Load_Editor_Record Load_Editor_State;
Loads_Tab_Requests Loads_Tab_Request_Flags;

namespace {

// One value column: the row's field, the combination's field, the factors
// between dialog and calculation units, and its x in the row.
struct Load_Column {
  double Load_Table_Row::*row;
  double Load_Combination::*combination;
  double to_dialog;       // kN per N or kNm per Nmm
  double to_calculation;  // N per kN or Nmm per kNm
  int x;                  // field x from the row's left edge
  const char* symbol;     // as a message names the value
};

constexpr double FORCE_TO_DIALOG = 0.001, FORCE_TO_CALCULATION = 1000.0;
constexpr double MOMENT_TO_DIALOG = 0.000001, MOMENT_TO_CALCULATION = 1000000.0;

// In the order of the columns on the screen.
constexpr Load_Column COLUMNS[LOAD_TABLE_VALUES] = {
    {&Load_Table_Row::N, &Load_Combination::N, FORCE_TO_DIALOG, FORCE_TO_CALCULATION, 47, "N"},
    {&Load_Table_Row::M_y, &Load_Combination::M_y, MOMENT_TO_DIALOG, MOMENT_TO_CALCULATION, 129, "My"},
    {&Load_Table_Row::V_z, &Load_Combination::V_z, FORCE_TO_DIALOG, FORCE_TO_CALCULATION, 211, "Vz"},
    {&Load_Table_Row::M_z, &Load_Combination::M_z, MOMENT_TO_DIALOG, MOMENT_TO_CALCULATION, 293, "Mz"},
    {&Load_Table_Row::V_y, &Load_Combination::V_y, FORCE_TO_DIALOG, FORCE_TO_CALCULATION, 375, "Vy"},
    {&Load_Table_Row::M_x, &Load_Combination::M_x, MOMENT_TO_DIALOG, MOMENT_TO_CALCULATION, 457, "Mx"},
};

// What a column holds, as its conversion tells: a moment or a force.
const Magnitude_Kind& Column_Kind(const Load_Column& column) {
  return column.to_dialog == MOMENT_TO_DIALOG ? MOMENT : FORCE;
}

// Columns shown in the basic mode (N, M_y, V_z).
constexpr int BASIC_VALUE_COUNT = 3;

// Row layout: baseline of the fields below the row's top, x of the
// designation in the six-value modes and in the basic mode.  The
// designation shows its 40 characters in every mode: the utilisation column
// stands right of the table.
constexpr int FIELD_BASELINE = 10;
constexpr int DESIGNATION_X_SIX_VALUES = 539;
constexpr int DESIGNATION_X_BASIC = 293;
constexpr const char* VALUE_FORMAT = "%8.2f";
constexpr int TEXT_FONT = 4096;
constexpr int EMPHASISED_FONT = 0x11000;

// Controls of every load table (offsets from the row's left edge and top).
constexpr int ROW_NUMBER_DX = -3, ROW_NUMBER_DY = 10;
constexpr int DELETE_DX = 0, DELETE_DY = -2;
constexpr int DUPLICATE_DX = 19, DUPLICATE_DY = -2;
constexpr int APPEND_DX = 3, APPEND_DY = -2;

// Header pictures: the strip above the value columns and the side picture
// at fixed content coordinates.
constexpr int HEADER_HEIGHT = 65;
constexpr int HEADER_WIDTH_SIX_VALUES = 890;
constexpr int HEADER_WIDTH_BASIC = 715;

// The step of the utilisation column.
constexpr int UTILISATION_STEP = 22;
// Why the run fails, below the column: its first line this far below the
// column's last row, further lines REASON_LINE_STEP apart (as the pages'
// reasons), broken to the width of the column and its buttons.
constexpr int REASON_BELOW_COLUMN = 20;
constexpr int REASON_WIDTH = 265;

bool Six_Values() {
  const Load_Editor_Record& s = Load_Editor_State;
  return s.six_value_buckling || s.load_introduction || s.fatigue;
}

// The calculation value of column i of the row: the kept one while the
// dialog value is still the one built from it, else the dialog value
// converted.
double Calculation_Value(const Load_Table_Row& row, int i) {
  return To_Calculation_Kept(row.*COLUMNS[i].row, COLUMNS[i].to_calculation,
                             {row.kept_calculation[i], row.kept_dialog[i]});
}

// The combinations' results no longer belong to them when a list changed
// its count: they go, so that nothing reads a result beyond its array.
void Drop_Results_When_Counts_Change(Position_Record* position, int first_count, int second_count) {
  if (position->first_count != first_count || position->second_count != second_count)
    Free_Calculation_Results(position);
}

// Stores a table into a list, frees it and marks it absent (the current
// table becomes none when it was this one).
void Store_And_Free(int& table, int* count, Load_Combination** combinations) {
  if (table < 0) return;
  Store_Load_Table(table, count, combinations);
  Free_Table_Editor(table);
  if (Load_Editor_State.current_table == table) Load_Editor_State.current_table = -1;
  table = -1;
}

void Free_Without_Storing(int& table) {
  if (table < 0) return;
  Free_Table_Editor(table);
  if (Load_Editor_State.current_table == table) Load_Editor_State.current_table = -1;
  table = -1;
}

void Add_Header_Pictures(int area, int x, int y, const char* strip, const char* side, int which) {
  const int white = Nearest_RGB_Color(255, 255, 255);
  const bool basic = which == 0 && !Six_Values();
  Add_Area_Bitmap(area, strip, x, y, x + (basic ? HEADER_WIDTH_BASIC : HEADER_WIDTH_SIX_VALUES), y + HEADER_HEIGHT,
                  white);
  if (basic) Add_Area_Bitmap(area, side, 700, 430, 940, 640, white);
  else Add_Area_Bitmap(area, side, 570, 260, 940, 630, white);
}

// The header pictures of the first list's table by mode.
void Add_First_Header(int area, int x, int y) {
  const Load_Editor_Record& s = Load_Editor_State;
  if (s.fatigue) Add_Header_Pictures(area, x, y, "EC3_ermuedlasten.bmp", "EC3_ermuedlasten_pic.bmp", 0);
  else if (s.load_introduction) Add_Header_Pictures(area, x, y, "EC3_lasteinlasten.bmp", "EC3_lasteinlasten_pic.bmp", 0);
  else if (s.six_value_buckling) Add_Header_Pictures(area, x, y, "EC3_beullasten2.bmp", "EC3_beullasten2_pic.bmp", 0);
  else Add_Header_Pictures(area, x, y, "EC3_detailslasten.bmp", "EC3_detailslasten_pic.bmp", 0);
}

// A table with the geometry and controls of every load table.
int Create_Load_Table(int area, int top, int left, int right) {
  const int table = Create_Table_Editor(area, top, left, right, LOAD_TABLE_ROW_HEIGHT, sizeof(Load_Table_Row),
                                        Draw_Load_Table_Row);
  if (table < 0) return table;
  const double zeros[LOAD_TABLE_VALUES] = {};
  const Load_Table_Row blank = Make_Load_Table_Row(nullptr, zeros);
  Set_Table_Template_Row(table, &blank);
  Place_Table_Row_Control(table, TABLE_ROW_NUMBER, ROW_NUMBER_DX, ROW_NUMBER_DY);
  Place_Table_Row_Control(table, TABLE_DELETE_CONTROL, DELETE_DX, DELETE_DY);
  Place_Table_Row_Control(table, TABLE_DUPLICATE_CONTROL, DUPLICATE_DX, DUPLICATE_DY);
  Place_Table_Row_Control(table, TABLE_APPEND_CONTROL, APPEND_DX, APPEND_DY);
  return table;
}

}  // namespace

int Set_Load_Editor_Mode(int mode) {
  Load_Editor_Record& s = Load_Editor_State;
  s.fatigue = mode == LOAD_EDITOR_FATIGUE;
  s.load_introduction = mode == LOAD_EDITOR_LOAD_INTRODUCTION;
  s.six_value_buckling = mode == LOAD_EDITOR_SIX_VALUE_BUCKLING;
  return mode;
}

int Load_Editor_Value_Count() { return Six_Values() ? LOAD_TABLE_VALUES : BASIC_VALUE_COUNT; }

int Load_Table_Right_Edge(int x) {
  return x + (Six_Values() ? LOAD_TABLE_RIGHT_SIX_VALUES : LOAD_TABLE_RIGHT_BASIC);
}

double Load_Column_Bound(int column) {
  if (column < 0 || column >= LOAD_TABLE_VALUES) return 0.0;
  return Page_Bound(Column_Kind(COLUMNS[column]), COLUMNS[column].to_dialog);
}

std::string Refused_Load_Value(const Load_Table_Row& row) {
  for (int i = 0; i < LOAD_TABLE_VALUES; ++i) {
    const double value = row.*COLUMNS[i].row;
    const double bound = Load_Column_Bound(i);
    if (!Value_Beyond_Bound(value, bound)) continue;
    // Six digits, or as many more as it takes to show the value beyond the
    // bound (10000001 is not "1e+07").
    char shown[40];
    for (int digits = 6; digits <= 17; ++digits) {
      std::snprintf(shown, sizeof shown, "%.*g", digits, value);
      if (Value_Beyond_Bound(std::strtod(shown, nullptr), bound)) break;
    }
    const char* unit = Column_Kind(COLUMNS[i]).unit;
    char text[160];
    std::snprintf(text, sizeof text, "%s = %s %s (Grenze ±%g %s)"_cp, COLUMNS[i].symbol, shown, unit, bound, unit);
    return text;
  }
  return {};
}

std::string Load_Column_Refusal(int column, double value) {
  if (column < 0 || column >= LOAD_TABLE_VALUES) return {};
  const double bound = Load_Column_Bound(column);
  if (!Value_Beyond_Bound(value, bound)) return {};
  const char* unit = Column_Kind(COLUMNS[column]).unit;
  char text[120];
  std::snprintf(text, sizeof text, "für %s außerhalb der Grenze ±%g %s"_cp, COLUMNS[column].symbol, bound, unit);
  return text;
}

Load_Table_Row Make_Load_Table_Row(const char* designation, const double (&values)[LOAD_TABLE_VALUES]) {
  Load_Table_Row row{};
  std::size_t length = designation ? strnlen(designation, LOAD_COMBINATION_NAME_LENGTH) : 0;
  for (std::size_t i = 0; i < LOAD_COMBINATION_NAME_LENGTH; ++i) {
    const unsigned char c = i < length ? static_cast<unsigned char>(designation[i]) : ' ';
    row.designation[i] = c < 0x20 ? ' ' : static_cast<char>(c);
  }
  row.designation[LOAD_COMBINATION_NAME_LENGTH] = '\0';
  for (int i = 0; i < LOAD_TABLE_VALUES; ++i) {
    row.*COLUMNS[i].row = values[i];
    row.kept_calculation[i] = 0.0;
    row.kept_dialog[i] = std::numeric_limits<double>::quiet_NaN();
  }
  return row;
}

void Place_Load_Table(Position_Record* position, int area, int x, int* y, int width, int which) {
  (void)width;
  if (!position || !y || (which != 0 && which != 1)) return;
  Load_Editor_Record& s = Load_Editor_State;
  const int top = *y + LOAD_TABLE_HEADER_HEIGHT;
  const int first_count = position->first_count, second_count = position->second_count;
  if (which == 0) {
    Store_And_Free(s.first_table, &position->first_count, &position->first_list);
    // The list now holds what the table held: a force beyond N, M_y and V_z
    // typed, imported or read turns the plate-buckling table to six
    // columns at once, and back by the same rule.
    if (position->plate_buckling && !s.fatigue && !s.load_introduction)
      s.six_value_buckling = Buckling_Loads_In_Six_Columns(position) ? 1 : 0;
    Add_First_Header(area, x, *y);
    s.first_table = Build_Load_Table(area, top, x + LOAD_TABLE_LEFT_OFFSET, Load_Table_Right_Edge(x),
                                     position->first_count, position->first_list);
    if (s.first_table >= 0) Set_Table_Max_Rows(s.first_table, LOAD_TABLE_MAX_ROWS);
  } else {
    if (position->load_introduction)
      Add_Header_Pictures(area, x, *y, "EC3_lasteinlasten.bmp", "EC3_lasteinlasten_pic.bmp", 1);
    Store_And_Free(s.second_table, &position->second_count, &position->second_list);
    if (position->load_introduction) {
      s.second_table = Build_Load_Table(area, top, x + LOAD_TABLE_LEFT_OFFSET, x + LOAD_TABLE_RIGHT_SIX_VALUES,
                                        position->second_count, position->second_list);
      if (s.second_table >= 0) Set_Table_Max_Rows(s.second_table, LOAD_TABLE_MAX_ROWS);
    }
  }
  Drop_Results_When_Counts_Change(position, first_count, second_count);
  s.area = area;
  s.placement_x = x;
  s.table_top = top;
}

void Select_Load_Table(int which) {
  Load_Editor_Record& s = Load_Editor_State;
  const int table = which == 0 ? s.first_table : which == 1 ? s.second_table : -1;
  Draw_Table_Editor(table);
  s.current_table = table;
}

int Build_Load_Table(int area, int top, int left, int right, int count, const Load_Combination* combinations) {
  const int table = Create_Load_Table(area, top, left, right);
  if (table < 0 || !combinations) return table;
  for (int k = 0; k < count; ++k) {
    const Load_Combination& c = combinations[k];
    double values[LOAD_TABLE_VALUES];
    for (int i = 0; i < LOAD_TABLE_VALUES; ++i) values[i] = c.*COLUMNS[i].combination * COLUMNS[i].to_dialog;
    char designation[LOAD_COMBINATION_NAME_SIZE];
    std::memcpy(designation, c.designation, sizeof designation);
    designation[LOAD_COMBINATION_NAME_SIZE - 1] = '\0';
    Load_Table_Row row = Make_Load_Table_Row(designation, values);
    for (int i = 0; i < LOAD_TABLE_VALUES; ++i) {
      row.kept_calculation[i] = c.*COLUMNS[i].combination;
      row.kept_dialog[i] = values[i];
    }
    Append_Table_Row(table, &row);
  }
  return table;
}

int Create_Empty_Load_Table(int area, int top, int left, int right) {
  return Build_Load_Table(area, top, left, right, 0, nullptr);
}

int Draw_Load_Table_Row(int mode, int area, int x, int y, void* row) {
  (void)mode;
  if (!row) return 1;
  auto* r = static_cast<Load_Table_Row*>(row);
  const int blue = Nearest_RGB_Color(4, 2, 252);
  const int* editable = &Load_Editor_State.editable;
  const bool six = Six_Values();
  const int shown = six ? LOAD_TABLE_VALUES : BASIC_VALUE_COUNT;
  // A cell keeps what is typed, as every number field does: a value beyond
  // its column's bound goes into the list as it is, and the input check
  // refuses it with a box naming the row and the column.
  // A text that is no number is refused with a box naming the column.
  for (int i = 0; i < shown; ++i) {
    Add_Area_Float_Field(area, x + COLUMNS[i].x, y + FIELD_BASELINE, &(r->*COLUMNS[i].row), VALUE_FORMAT, TEXT_FONT,
                         blue, editable);
    Set_Item_Field_Name(area, std::string(COLUMNS[i].symbol) + " [" + Column_Kind(COLUMNS[i]).unit + "]");
  }
  Add_Area_Text_Field(area, x + (six ? DESIGNATION_X_SIX_VALUES : DESIGNATION_X_BASIC), y + FIELD_BASELINE,
                      r->designation, TEXT_FONT, blue, editable);
  return 1;
}

void Store_Load_Table(int table, int* count, Load_Combination** combinations) {
  if (!count || !combinations || table < 0 || table >= MAX_TABLE_EDITORS ||
      !Table_Editors[static_cast<std::size_t>(table)].in_use)
    return;
  const int n = std::max(Count_Table_Rows(table), 1);
  auto* list = static_cast<Load_Combination*>(Allocate_Zeroed_Memory(
      __FILE__, __LINE__, "load combinations", static_cast<std::size_t>(n), sizeof(Load_Combination)));
  if (!list) Abort_Out_Of_Memory();
  int k = 0;
  for (void* block = First_Table_Row(table); block; block = Next_Table_Row(table), ++k) {
    const auto& row = *static_cast<const Load_Table_Row*>(block);
    Load_Combination& c = list[k];
    std::memcpy(c.designation, row.designation, sizeof c.designation);
    c.designation[LOAD_COMBINATION_NAME_SIZE - 1] = '\0';
    for (int i = 0; i < LOAD_TABLE_VALUES; ++i) c.*COLUMNS[i].combination = Calculation_Value(row, i);
  }
  if (k == 0) {
    std::memset(list[0].designation, ' ', LOAD_COMBINATION_NAME_LENGTH);
    list[0].designation[LOAD_COMBINATION_NAME_LENGTH] = '\0';
  }
  Free_Memory(__FILE__, __LINE__, "load combinations", *combinations);
  *combinations = list;
  *count = n;
}

void Store_Load_Tables(Position_Record* position) {
  if (!position) return;
  Load_Editor_Record& s = Load_Editor_State;
  const int first_count = position->first_count, second_count = position->second_count;
  Store_And_Free(s.first_table, &position->first_count, &position->first_list);
  Store_And_Free(s.second_table, &position->second_count, &position->second_list);
  Drop_Results_When_Counts_Change(position, first_count, second_count);
}

void Clear_Load_Tables() {
  Free_Without_Storing(Load_Editor_State.first_table);
  Free_Without_Storing(Load_Editor_State.second_table);
}

int Load_Editor_Request_Pending() {
  Loads_Tab_Requests& requests = Loads_Tab_Request_Flags;
  Take_Action_Button_Click(&requests.clear_table);
  return requests.import_from_component || requests.import_from_text_file || requests.clear_table ? 1 : 0;
}

int Handle_Load_Editor_Event() {
  Load_Editor_Record& s = Load_Editor_State;
  Loads_Tab_Requests& requests = Loads_Tab_Request_Flags;
  const int table = s.current_table;
  if (table < 0) return LOAD_EVENT_NOT_MINE;
  if (requests.import_from_component) {
    Import_Forces_From_Environment(table);
    requests.import_from_component = 0;
    return LOAD_EVENT_HANDLED;
  }
  if (requests.import_from_text_file) {
    Import_Forces_From_Text_File(table);
    requests.import_from_text_file = 0;
    return LOAD_EVENT_HANDLED;
  }
  if (requests.clear_table) {
    Free_Table_Editor(table);
    const int empty = Create_Empty_Load_Table(s.area, s.table_top, s.placement_x + LOAD_TABLE_LEFT_OFFSET,
                                              Load_Table_Right_Edge(s.placement_x));
    if (empty >= 0) {
      Set_Table_Max_Rows(empty, LOAD_TABLE_MAX_ROWS);
      Draw_Table_Editor(empty);
    }
    if (s.first_table == table) s.first_table = empty;
    if (s.second_table == table) s.second_table = empty;
    s.current_table = empty;
    requests.clear_table = 0;
    return LOAD_EVENT_HANDLED;
  }
  const int result = Handle_Table_Editor_Click(table);
  return result == TABLE_CLICK_HANDLED ? LOAD_EVENT_HANDLED : result;
}

void Add_Utilisation_Column(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                            int width, int show) {
  (void)line_step;
  (void)field_step;
  (void)width;
  if (!show || !position || !y || position->first_count < 1 || !position->first_results) return;
  const int light_grey = Nearest_RGB_Color(228, 228, 228);
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int grey = Nearest_RGB_Color(130, 130, 130);
  const int red = Nearest_RGB_Color(255, 0, 0);
  const int green = Nearest_RGB_Color(0, 128, 0);
  const int pale_yellow = Nearest_RGB_Color(255, 255, 196);
  // The combination the run names governing, which the button's preview
  // details; it needs a utilisation (or a failed one) to stand.
  const int governing = Governing_Buckling_Combination(*position).number;
  int row_y = *y;
  for (int i = 0; i < position->first_count; ++i, row_y += UTILISATION_STEP) {
    const Buckling_Lk_Result& result = position->first_results[i];
    const double U = result.U;
    char text[64] = "";
    int colour = grey;
    if (Utilisation_Failed(U)) {
      // A combination whose check failed reads as such, in the words of the
      // list, not as one without a result nor as a U too large to show.
      std::snprintf(text, sizeof text, "%s", NOT_COMPUTED_UTILISATION_TEXT);
      colour = red;
    } else if (Utilisation_Readable(U) && !Utilisation_Too_Small_To_Show(U)) {
      std::snprintf(text, sizeof text, "%s", Format_Screen_Utilisation(U, PAGE_HIDDEN_UTILISATION_TEXT).c_str());
      if (Combination_Fails_Beside_U(result) && Utilisation_Fulfilled(U)) {
        // Failed for a reason of its own (its preconditions, a check that
        // noted a reason of the verdict): its U reads as it is, never ok.
        std::strncat(text, "  nicht ok !!", sizeof text - std::strlen(text) - 1);
        colour = red;
      } else if (Utilisation_Fulfilled(U)) {
        colour = green;
      } else {
        std::strncat(text, "  > 1  nicht ok !!", sizeof text - std::strlen(text) - 1);
        colour = red;
      }
    }
    Add_Area_Filled_Rect(area, x - 15, row_y - 15, x + 140, row_y + 7, light_grey);
    Add_Area_Filled_Rect(area, x - 5, row_y - 12, x + 130, row_y + 5, white);
    Add_Area_Text(area, x, row_y, text, EMPHASISED_FONT, colour, 0);
    if (i + 1 == governing && !Utilisation_Nothing_Computed(U)) {
      Add_Area_Filled_Rect(area, x + 145, row_y - 13, x + 250, row_y + 7, pale_yellow);
      Add_Action_Button(area, x + 175, row_y, &Loads_Tab_Request_Flags.preview_governing, "maßgeb. Lk"_cp, 0);
    }
  }
  Add_Area_Filled_Rect(area, x - 30, row_y - 15, x + 140, row_y + 8, light_grey);
  // Why the run fails where no U above 1 says so, as the list's reason
  // beside its verdict and as the other pages show it below their maximum,
  // naming every combination whose components are not verified, the
  // button's first.
  const std::string reason = Loads_Tab_Failure_Reason(*position, governing);
  if (!reason.empty()) {
    const Screen_Colour_Set& c = Screen_Colours;
    row_y = Add_Area_List_Text_Lines(area, x - 15, row_y + REASON_BELOW_COLUMN, "(" + reason + ")", REASON_WIDTH,
                                     REASON_LINE_STEP, c.font_small, c.font_small, c.black);
  }
  *y = row_y;
}
