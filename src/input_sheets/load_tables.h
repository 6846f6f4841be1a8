// The loads tab: the internal-force combinations of the position as tables
// of the table editor, in kN and kNm, with the column of per-combination
// utilisations of plate buckling and the tab's buttons.
//
// The position holds two load-combination lists in N and Nmm.  The first is
// shown on register tab 4 in every edition (ultimate limit state for plate
// buckling, fatigue combinations for fatigue, serviceability for load
// introduction), the second on tab 3 for load introduction only (ultimate
// limit state).  While a list is shown it lives in a table in dialog units;
// it goes back into the position at the start of every build of its tab
// (Place_Load_Table) and whenever the shell converts the position to
// calculation units (Store_Load_Tables), so the list is current after every
// build and the table always shows what the list holds.
//
// Values the user did not edit go back bit for bit: each row keeps the
// combination's values in N and Nmm beside the dialog values they were shown
// as, and a dialog value that is still the one shown gives the kept value
// back; a typed (or imported) value is converted once.
#pragma once

#include <string>

#include "position/position_record.h"

// Row height, row size and geometry of every load table (content pixels).
inline constexpr int LOAD_TABLE_ROW_HEIGHT = 22;
inline constexpr int LOAD_TABLE_HEADER_HEIGHT = 70;     // first row below the placement y
inline constexpr int LOAD_TABLE_LEFT_OFFSET = 5;        // left edge right of the placement x
inline constexpr int LOAD_TABLE_RIGHT_SIX_VALUES = 875; // right edge from the placement x
inline constexpr int LOAD_TABLE_RIGHT_BASIC = 650;
// Most rows a load table holds, the same as a list read from a file.
inline constexpr int LOAD_TABLE_MAX_ROWS = 10000;

// Values per row: N, M_y, V_z, M_z, V_y, M_x.
inline constexpr int LOAD_TABLE_VALUES = 6;

// One row of a load table.  The values stand in the order of the columns on
// the screen (N, M_y, V_z, M_z, V_y, M_x), which differs from the order of
// Load_Combination (N, V_z, M_y, V_y, M_z, M_x): conversion goes value by
// value by name, forces by 1000 (N per kN), moments by 1,000,000 (Nmm per
// kNm).
struct Load_Table_Row {
  char designation[LOAD_COMBINATION_NAME_SIZE];  // exactly 40 characters, blank-padded, and a zero
  double N;    // kN
  double M_y;  // kNm
  double V_z;  // kN
  double M_z;  // kNm
  double V_y;  // kN
  double M_x;  // kNm
  // Where the row came from a list: per column the list's value (N, Nmm)
  // and the dialog value built from it.  kept_dialog NaN: nothing kept, the
  // dialog value is converted.
  double kept_calculation[LOAD_TABLE_VALUES];
  double kept_dialog[LOAD_TABLE_VALUES];
};

// The loads tab's tables and placement.
struct Load_Editor_Record {
  int editable = 1;              // every field of a row is bound to it: rows are always editable
  int second_table = -1;         // table of the second list, -1 none
  int first_table = -1;         // table of the first list, -1 none
  int current_table = -1;        // the table Handle_Load_Editor_Event serves, -1 none
  int table_top = 0;             // y of the last placed table's first row, content pixels
  int placement_x = 0;           // x given to the last Place_Load_Table (left edge 5 further)
  int area = -1;                 // view area of the last placed table
  int six_value_buckling = 0;    // mode: at most one of these three set; none the basic mode
  int load_introduction = 0;
  int fatigue = 0;
};
extern Load_Editor_Record Load_Editor_State;

// The tab's requests, set by its buttons and read and cleared by
// Handle_Load_Editor_Event (the first three) and the tab 4 builder (the
// preview of the governing combination).
struct Loads_Tab_Requests {
  int import_from_component = 0;  // "Schnittgrößen aus       Bauteil importieren"
  int import_from_text_file = 0;  // "Schnittgrößen aus Text-Datei einlesen"
  int clear_table = 0;            // "Tabelle löschen"
  int preview_governing = 0;      // "maßgeb. Lk" of the utilisation column
};
extern Loads_Tab_Requests Loads_Tab_Request_Flags;

// The bound of column i's values (0 N, 1 M_y, 2 V_z, 3 M_z, 4 V_y, 5 M_x)
// in the table's units: the input check's bound of a force (10^7 kN) or a
// moment (10^9 kNm).  An import takes no value beyond it; a value typed
// into a cell stays as typed, and the input check refuses it.
double Load_Column_Bound(int column);
// The first value of the row (in column order) that the table does not
// take: not finite or beyond its column's bound (Value_Beyond_Bound), as
// "N = -3e+38 kN (Grenze ±1e+07 kN)"; "" when every value is taken.
std::string Refused_Load_Value(const Load_Table_Row& row);
// Why a value read for column i is not taken, for a box that names the
// value as written: "für N außerhalb der Grenze ±1e+07 kN" beyond the
// column's bound (Value_Beyond_Bound); "" when it is taken.
std::string Load_Column_Refusal(int column, double value);

// Modes of Set_Load_Editor_Mode.
inline constexpr int LOAD_EDITOR_BASIC = 0;
inline constexpr int LOAD_EDITOR_FATIGUE = 1;
inline constexpr int LOAD_EDITOR_LOAD_INTRODUCTION = 2;
inline constexpr int LOAD_EDITOR_SIX_VALUE_BUCKLING = 3;

// Sets the mode (LOAD_EDITOR_*; any other value the basic mode, whose rows
// show N, M_y and V_z only) and returns it.  The basic mode has three value
// columns, every other six.
int Set_Load_Editor_Mode(int mode);
// 3 in the basic mode, else 6.
int Load_Editor_Value_Count();
// The right edge of a table placed at x in the mode in force: x + 875 with
// six values, x + 650 in the basic mode.
int Load_Table_Right_Edge(int x);

// A row with the designation blank-padded and cut to 40 characters (none:
// blanks; characters below 0x20 become blanks) and the six values in kN and
// kNm in column order, nothing kept.
Load_Table_Row Make_Load_Table_Row(const char* designation, const double (&values)[LOAD_TABLE_VALUES]);

// Places the header pictures and the table of the first (which 0) or the
// second (which 1) list at (x, *y) of the view area: the list's current
// table is stored into it and freed, and a new one built from the list,
// first row at *y + 70, left edge x + 5, right edge x + 875 (six values) or
// x + 650 (basic), at most 10000 rows.  *y is not changed, width not used.
// A plate-buckling position's table shows six values by the list stored
// (Buckling_Loads_In_Six_Columns), so that a force beyond N, M_y and V_z
// that was typed or imported shows in its column as soon as the tab is
// built again.  The second list's table is built for load introduction
// only.  When the stored first list changed its count, the position's
// results no longer belong to its combinations and are freed.  Nothing for
// none or another which.
void Place_Load_Table(Position_Record* position, int area, int x, int* y, int width, int which);
// Adds the items of the first (0) or second (1) list's table and makes it
// the current table (another which: none).
void Select_Load_Table(int which);
// A load table with one row per combination (designation blank-padded and
// cut to 40, forces times 0.001, moments times 0.000001, the list's values
// kept); the slot, or -1 when none is free.  Create_Empty_Load_Table: the
// same without rows.
int Build_Load_Table(int area, int top, int left, int right, int count, const Load_Combination* combinations);
int Create_Empty_Load_Table(int area, int top, int left, int right);
// The row-draw callback: number fields "%8.2f" of N, M_y, V_z (and M_z,
// V_y, M_x with six values) and the designation's text field showing its 40
// characters, blue, bound to the editable flag.  The number fields have no
// bound of their own: a cell keeps what is typed.  Returns 1.
int Draw_Load_Table_Row(int mode, int area, int x, int y, void* row);
// Replaces a list (its count and array) by the table's rows in N and Nmm; an
// empty table gives one combination with a blank designation and all
// forces 0.  Running out of memory ends the program (Abort_Out_Of_Memory).
// Nothing for an invalid table or missing count or array.
void Store_Load_Table(int table, int* count, Load_Combination** combinations);
// Stores the first table into the first list and the second into the
// second, frees both and marks them absent (and the current table none when
// it was one of them).  Nothing for none.
void Store_Load_Tables(Position_Record* position);
// Frees both tables without storing them (the shell's import of position
// data has replaced both lists): the next build shows the lists.
void Clear_Load_Tables();

// Results of Handle_Load_Editor_Event.
inline constexpr int LOAD_EVENT_NOT_MINE = 0;      // the view area's events run
inline constexpr int LOAD_EVENT_ROWS_CHANGED = 2;  // rows added or removed: results out of date, no calculation
inline constexpr int LOAD_EVENT_HANDLED = -1;      // handled: the page is built again, with online
                                                   //   calculation the position recomputed

// Whether a request of the tab's buttons waits for Handle_Load_Editor_Event:
// one of the imports or "Tabelle löschen", also when the last click hit
// the action button "Tabelle löschen" (its flag is then set at once, as
// the next build of the page would set it).  The main loop asks it after
// the view area fired a button, so that the press itself is served.
int Load_Editor_Request_Pending();

// Serves a content event of a loads tab on the current table: the request
// of the import from the environment's selection tool, else that of the
// text-file import, else "Tabelle löschen" (the current table is replaced
// by an empty one of the same list), each clearing its flag and answering
// LOAD_EVENT_HANDLED; otherwise the table editor's click (its 1 answered as
// LOAD_EVENT_HANDLED).  LOAD_EVENT_NOT_MINE without a current table.
int Handle_Load_Editor_Event();

// The column of per-combination utilisations beside the first list (plate
// buckling), by the rules of output/utilisation.h: for combination i at y +
// 22 i, U of its result as "%.3lf" (after Round_Utilisation) in green when
// fulfilled, followed by "  > 1  nicht ok !!" in red above 1, and by "  nicht
// ok !!" in red for a combination that fails whatever its U reads
// (Combination_Fails_Beside_U: preconditions not met, a check that noted a
// reason of the failed verdict); an empty grey text when U is below 0.01 or
// above 999.9 (nothing computed worth showing, no readable number); "nicht
// ermittelt" (NOT_COMPUTED_UTILISATION_TEXT) in red for a failed one (not a
// number, infinite, below -0.001: the list's "---"); beside the combination
// the run names governing (Governing_Buckling_Combination), where it has a
// utilisation or a failed one, an action button "maßgeb. Lk" bound to the
// preview request, whose list details that combination.  Below the column
// the reason of a run that fails where no U above 1 says so (the position's
// failure_reason, as the list's red line names it; every combination whose
// force components the verification leaves out named, the button's first:
// Loads_Tab_Failure_Reason) in brackets, broken to the width of the column
// and its button.  Drawn only when show is set, the
// first list has a combination and the position holds its results; *y is
// then set to the column's last line.  line_step, field_step and width are
// not used.
void Add_Utilisation_Column(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                            int width, int show);
