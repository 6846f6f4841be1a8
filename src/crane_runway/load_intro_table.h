// The table of the load-introduction checks at print detail level 3: one
// row per verified load combination with its partial utilisations and its
// total, in an OLI table block with a legend under it.
#pragma once

#include <cstdio>

#include "crane_runway/load_intro_work.h"

// Modes of Print_Load_Introduction_Table.
inline constexpr int LOAD_INTRO_TABLE_HEAD = 0;
inline constexpr int LOAD_INTRO_TABLE_ROW = 1;
inline constexpr int LOAD_INTRO_TABLE_END = 2;

// Writes one part of the table (nothing without a list):
//   head: the columns follow from the record: a load on the top flange
//     (on_bottom_flange 0) has the columns U_normal, U_shear and
//     U_comparison, the check points of the bottom flange (check_mode 2)
//     the three U_at, every table the total U_max; the block start, the
//     caption line " Lk  ..." and the rule line;
//   row: " %-4d" with index + 1, the cells of the columns
//     (Write_Utilisation_Cell against U_max; a cell whose check was
//     made, its U not 0, as carried out), then the total
//     (Write_Load_Intro_Table_Total): the row is a verified combination, so
//     its total is computed: "%7.3lf" after Round_Utilisation or "< 0.001"
//     below the list's precision (one blank kept before a wider value), the
//     emphasised "*" when it equals U_run within 0.0001 (else a blank) and
//     " > 1 " with "nicht ok !!" from 1.001 on, else " < 1 " with "ok" (a
//     total below 1.001 counts as at most 1); the red "  Fehler" without a
//     marker for a failed (below -0.001) or not finite total;
//   end: the block end, the legend of the columns in small text (three
//     items a line) and, when a row was marked governing, "*) maximale
//     Ausnutzung".
// The columns chosen by a head hold for the rows and the end that follow,
// until the next head (program-wide: one table at a time).  index: the
// 0-based combination number of a row; U_run: the run's governing
// utilisation.
void Print_Load_Introduction_Table(const Load_Introduction_Work* work, int index, std::FILE* list, double U_run,
                                   int mode);

// The characters of the total's number column (the marks follow it).
inline constexpr int LOAD_INTRO_TOTAL_WIDTH = 7;

// The total cell of a row of such a table, whose check was carried out
// (every row is a verified combination): U by Format_List_Utilisation
// (output/utilisation.h: "< 0.001" below the list's precision) right-aligned
// in `width` characters (Table_Cell_Width), "*" when it governs against
// U_run, and the sign and marker of its verdict: " < 1 ok", " ≤ 1 ok" for a U
// that reads "1.000" (Utilisation_Relation_Sign) or " > 1 nicht ok !!"; the
// red "Fehler" for a failure.  Nothing without a list.  Whether the "*" was written.
bool Write_Load_Intro_Table_Total(std::FILE* list, double U, double U_run, int width = LOAD_INTRO_TOTAL_WIDTH);
