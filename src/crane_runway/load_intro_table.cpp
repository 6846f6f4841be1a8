/*
 * Prints the table of load-introduction utilisations in three steps, head, rows and end, each
 * requested by a separate call of Print_Load_Introduction_Table. The head picks the columns from
 * the work record and stores them in file-wide state, which the rows and the legend read back; a
 * row that carries the governing mark sets a flag that makes the end print the footnote. A head
 * must therefore come first, and two tables cannot be interleaved.
 */
#include "crane_runway/load_intro_table.h"

#include <string>

#include "output/list_text_writer.h"
#include "output/output_list_file.h"
#include "output/utilisation.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "platform/oli_layout.h"

namespace {

// Legend items a line.
constexpr int LEGEND_ITEMS_PER_LINE = 3;

// The values index both COLUMNS and Shown, and the head prints captions in this order. Write_Row
// must write its cells in the same order, or values would stand under the wrong caption.
enum Column_Kind { COLUMN_NORMAL, COLUMN_SHEAR, COLUMN_COMPARISON, COLUMN_POINTS, COLUMN_KINDS };

struct Column {
  const char* caption;
  const char* rule;
  const char* legend;
};

// The last entry is one column kind but spans three cells, one for each check point, so its
// caption and rule hold three parts.
constexpr Column COLUMNS[COLUMN_KINDS] = {
    {"  U╬\\σx╬r   "_cp, "  ---   ", "U╬\\σx╬r: Ausnutzung aus Normalspannung"_cp},
    {"  U╬\\τxz╬r  "_cp, "  ---   ", "U╬\\τxz╬r: Ausnutzung aus Schubspannung"_cp},
    {"  U╬\\σv╬r   "_cp, "  ---   ", "U╬\\σv╬r: Ausnutzung aus Vergleichsspannung"_cp},
    {"  U╬\\(0)╬r    U╬\\(1)╬r    U╬\\(2)╬r  "_cp, "  ---     ---     ---   ", "U╬\\(i)╬r: Ausnutzung am Punkt (i)"_cp},
};
// Kept apart from COLUMNS because every table has it, after the chosen columns.
constexpr Column TOTAL = {"   U╬\\σ╬r   "_cp, "  ---   ", "U╬\\σ╬r: Ausnutzung"_cp};

// The columns of the table in progress, set by its head, and whether one
// of its rows was marked governing.
bool Shown[COLUMN_KINDS] = {};
bool Governing_Marked = false;

// A load off the top flange in another mode than the check points shows no partial columns, only
// the total.
void Choose_Columns(const Load_Introduction_Work& w) {
  const bool top = w.on_bottom_flange == 0;
  Shown[COLUMN_NORMAL] = Shown[COLUMN_SHEAR] = Shown[COLUMN_COMPARISON] = top;
  Shown[COLUMN_POINTS] = !top && w.check_mode == LOCAL_CHECK_FLANGE_POINTS;
}

// The three last positions of the column line, 8 m + 4.5 character widths.
void Write_Column_Line(std::FILE* list) {
  // With the three stress columns the positions are 20.5, 28.5 and 28.5; with the check points
  // 12.5, 20.5 and 28.5; with the total alone all three stay at 4.5.
  int m[3] = {0, 0, 0};
  if (Shown[COLUMN_NORMAL])
    m[0] = 2, m[1] = 3, m[2] = 3;
  else if (Shown[COLUMN_POINTS])
    m[0] = 1, m[1] = 2, m[2] = 3;
  Print_If_File(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * m[0] + 4.5, 8.0 * m[1] + 4.5, 8.0 * m[2] + 4.5);
}

void Write_Head(const Load_Introduction_Work& w, std::FILE* list) {
  // Must precede the column line and the captions, which read Shown.
  Choose_Columns(w);
  // Cleared for each table, so that a mark in an earlier one does not bring the footnote here.
  Governing_Marked = false;
  Close_Text_Block(list);
  OLI_setFlags(list, TABLE_LAYOUT_FLAGS);
  Print_If_File(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
  Write_Column_Line(list);
  Print_If_File(list, " Lk  ");
  for (int k = 0; k < COLUMN_KINDS; ++k)
    if (Shown[k]) Print_If_File(list, "%s", COLUMNS[k].caption);
  Print_If_File(list, "%s\n --  ", TOTAL.caption);
  for (int k = 0; k < COLUMN_KINDS; ++k)
    if (Shown[k]) Print_If_File(list, "%s", COLUMNS[k].rule);
  Print_If_File(list, "%s\n", TOTAL.rule);
}

void Write_Row(const Load_Introduction_Work& w, int index, std::FILE* list, double U_run) {
  const double U = w.U_max;
  Print_If_File(list, " %-4d", index + 1);
  // The checks of a verification (a stress, a check point) are made only
  // for a stress that counts: the work record, cleared before each, holds
  // 0 for one not made and a U above 0 for one made.
  if (Shown[COLUMN_NORMAL]) Write_Utilisation_Cell(list, U, w.U_normal, w.U_normal != 0.0);
  if (Shown[COLUMN_SHEAR]) Write_Utilisation_Cell(list, U, w.U_shear, w.U_shear != 0.0);
  if (Shown[COLUMN_COMPARISON]) Write_Utilisation_Cell(list, U, w.U_comparison, w.U_comparison != 0.0);
  if (Shown[COLUMN_POINTS])
    for (double U_point : w.U_at) Write_Utilisation_Cell(list, U, U_point, U_point != 0.0);
  // The flag is only ever set here, never cleared, so one governing row is enough for the
  // footnote.
  if (Write_Load_Intro_Table_Total(list, U, U_run)) Governing_Marked = true;
  Print_If_File(list, "\n");
}

void Write_End(std::FILE* list) {
  End_Table_Block_Before_Legend(list);
  Write_List_Text(list, "%s", List_Line_Prefix);
  int item = 0;
  for (int k = 0; k < COLUMN_KINDS; ++k)
    if (Shown[k]) Write_List_Item(list, item++, LEGEND_ITEMS_PER_LINE, COLUMNS[k].legend);
  // The total takes the next free item number: 3 after the three stress columns, 1 after the check
  // points, 0 when it stands alone.
  Write_List_Item(list, item, LEGEND_ITEMS_PER_LINE, TOTAL.legend);
  Write_List_Text(list, "\n");
  if (Governing_Marked) Write_List_Text(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
  Set_Text_Style(TEXT_STYLE_RUNNING);
}

}  // namespace


bool Write_Load_Intro_Table_Total(std::FILE* list, double U, double U_run, int width) {
  if (!list) return false;
  // A failure is handled before formatting and returns false, so it cannot be marked as governing.
  if (Utilisation_Failed(U)) {
    Write_Utilisation_Cell(list, 0.0, U);  // the red "Fehler" of a failed or not finite total
    return false;
  }
  const std::string text = Format_List_Utilisation(U);
  const bool governing = Utilisation_Governs_In_List(U, U_run);
  // The blank in place of the star keeps the sign and marker aligned between rows.
  Print_If_File(list, "%*s%s", Table_Cell_Width(width, text.c_str()), text.c_str(), governing ? "╬H*╬r"_cp : " ");
  Print_If_File(list, " %s 1 %s", Utilisation_Relation_Sign(U), Get_Utilisation_Marker(U));
  return governing;
}

void Print_Load_Introduction_Table(const Load_Introduction_Work* work, int index, std::FILE* list, double U_run,
                                   int mode) {
  if (!list) return;
  // Head and row need the record and are skipped without one; the end works from the stored
  // columns alone. An unknown mode writes nothing.
  if (mode == LOAD_INTRO_TABLE_HEAD) {
    if (work) Write_Head(*work, list);
  } else if (mode == LOAD_INTRO_TABLE_ROW) {
    if (work) Write_Row(*work, index, list, U_run);
  } else if (mode == LOAD_INTRO_TABLE_END) {
    Write_End(list);
  }
}
