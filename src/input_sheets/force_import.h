// Import of internal forces into a load table: from another component of
// the environment through its internal-force selection tool, or from a text
// file of control-word blocks (shell/control_word_block.h).  Both first show an
// information sheet that explains the import and asks for confirmation.
// Values arrive in kN and kNm, the table's units, and are taken as they
// are, every component a set or a row holds, in every mode of the loads
// tab: a set of the selection tool holds six values, a row of a text file
// three (N, M_y, V_z) or six.  A force beyond N, M_y and V_z that is not 0
// makes the loads tab show six columns (the list then holds a force the
// basic mode's verification does not take, and the run fails with its
// reason), so that the same forces never pass or fail by what the table
// showed at the import.  A set with a value the table does not
// take (not finite, or beyond the input check's bound, Refused_Load_Value)
// is not taken at all, as a typed value is not: the table keeps what it
// had, and one box names the refused sets (Keep_Sound_Sets).
//
// A table never takes more than 10000 rows (the most a position file may
// hold): what does not fit is not taken, and the user is told how many
// combinations were left out.
#pragma once

#include <string>

#include <cstdio>
#include <vector>

#include "input_sheets/load_tables.h"
#include "shell/control_word_block.h"

// What the information sheets say.
struct Import_Info {
  int kind = 1;                              // 1, the only kind; not positive: no text
  int values = 3;                            // values per combination, 3 or 6
  int maximum = LOAD_TABLE_MAX_ROWS;         // most combinations taken
};

// Draw callbacks of the two information sheets (Show_Query_Dialog): add the
// sheet's lines in brown at x from *y on and leave *y at the last line.
// Nothing when info is missing or its kind is not positive.
void Show_Force_Import_Info(int area, int x, int* y, void* info);
void Show_Text_Import_Info(int area, int x, int* y, void* info);

// Imports the sets chosen in the environment's selection tool into the
// table: leading empty rows (no value above 0.01 in magnitude) are
// overwritten, then every further set is appended, designated
// "Import Lk <number>".  Nothing when the information sheet is cancelled or
// no set is chosen.  Sets the table cannot take, and those the selection
// handed over beyond 10000 (Imported_Force_Sets_Left_Out), are reported by
// their number (Report_Rows_Not_Taken).
void Import_Forces_From_Environment(int table);

// Reads the 'S' block of a text file that the user names and appends every
// row read to the table.  A row holds three values, or six where its line
// holds more than three numbers before its designation; its designation
// never begins with a number (shell/control_word_block.h).  A number is read whole or not at all
// (shell/control_word_block.h: "-1.500,5" is none): a row with a value that
// is no number, with one missing or beyond its column's bound
// (Load_Column_Refusal), is not taken, and one box names each such row by
// its line and its value as written (Report_Damaged_Rows); every sound row
// is taken.  No row read and none damaged (the prompt cancelled, the file not
// opened, no block): the message "Es wurden keine
// Schnittgrößenkombinationen eingelesen.", the table unchanged.  A designation is read with the whole rest of its line, and
// one longer than 40 characters is cut with its box
// (Report_Designations_Cut).  Rows the table cannot take, those beyond the 10000 read from
// the file included, are reported by their number (Report_Rows_Not_Taken).
void Import_Forces_From_Text_File(int table);

// Asks for a file (Prompt_Data_File_Name), reads the whole block of the
// letter from its start into the table (Read_Control_Word_Rows: the rows
// read, those beyond its capacity counted, the damaged ones listed, the
// length of each designation the file holds) and closes it.  false when no
// file was opened (*rows then unchanged).
bool Import_Control_Word_Block(const Control_Word_Table& table, char letter, const Control_Word_Rows_Options& options,
                               Control_Word_Rows* rows);

// The box of the rows of a text file that an import did not take because a
// value of theirs is no number or missing, titled "Schnittgrößen einlesen":
// "Diese Zeilen der Datei sind nicht lesbar:", each row by its line,
// designation and value, or the values it lacks (Damaged_Row_Lines: "Zeile
// 4 «x»: «-1.500,5» ist keine gültige Zahl", "Zeile 2 «Lk vier»: 2 Werte
// fehlen"), the first ten of them, and "Diese Zeile wurde nicht
// übernommen." (or "Diese <n> Zeilen wurden ...", counting every line a
// row over a line end stood on).  No box for none.
void Report_Damaged_Rows(const std::vector<Damaged_Control_Word_Row>& damaged);

// The sets of an import that the table takes, in order: those with a
// value it does not take (Refused_Load_Value) are left out and named, by
// their number from 1 in the import, their designation and the value, in
// one box (Show_Refused_Value_Box): "Satz 1 \"Import Lk 1\": N = -3e+38 kN
// (Grenze ±1e+07 kN)", the first ten of them, "... und <n> weitere", and
// "Dieser Satz wurde nicht übernommen." or "Diese <n> Sätze wurden nicht
// übernommen.".  No box when all are taken.  A designation in these boxes
// is named as a message names a word (Visible_Word, platform/
// number_words.h: 0xCE as "<CE>", a control byte as "<SOH>").
std::vector<Load_Table_Row> Keep_Sound_Sets(const std::vector<Load_Table_Row>& sets);

// The designations of the sets of an import longer than the 40 characters
// a combination keeps (LOAD_COMBINATION_NAME_LENGTH; the blanks at their
// end not counted) are cut to them, and one box titled "Schnittgrößen
// einlesen" says so: "Satz 5: \"Bezeichnung mit mehr als vierzig Zeichen
// 1234567890\" (51 Zeichen)" for the first ten of them, "... und <n>
// weitere", and "Die Bezeichnung wurde auf 40 Zeichen gekürzt." (or "Die
// <n> Bezeichnungen wurden ...").  designations: count designations of
// designation_size bytes each, numbered from 1; lengths (where given): the
// length of each as the file holds it, however long ("(10003 Zeichen)"),
// otherwise one that fills its slot is "mindestens" as long; each named
// as Keep_Sound_Sets names it.  No box when none is longer.
void Report_Designations_Cut(const char* designations, int designation_size, int count,
                             const int* lengths = nullptr);

// The first imported row a full table did not take: its place among the
// rows the import offered (from 1; 0: none named) and its designation.
struct First_Row_Not_Taken {
  int place = 0;
  std::string designation;
};

// Appends count rows read from a file to the table: row r's n values from
// values + r * n in column order (with three values M_z, V_y and M_x are
// 0), its designation from designations + r * designation_size (cut to 40
// characters, Report_Designations_Cut); rows with
// a value the table does not take are left out (Keep_Sound_Sets).  Rows
// that would take the table beyond 10000 are not appended; their number is
// the result, and the first of them is named in *first (when given).  The
// lengths of the designations as their file holds them, where given, name
// those cut (Report_Designations_Cut).
int Append_Imported_Rows(int table, const double* values, int n, const char* designations, int designation_size,
                         int count, First_Row_Not_Taken* first = nullptr, const int* designation_lengths = nullptr);

// Puts imported rows into the table: rows with a value the table does not
// take are left out (Keep_Sound_Sets); leading empty rows are overwritten,
// from the first row holding a value on every further row is appended, as
// long as the table holds fewer than 10000 rows.  The number of rows not
// taken for want of room, the first of them named in *first (when given).
int Fill_Imported_Rows(int table, const Load_Table_Row* rows, int count, First_Row_Not_Taken* first = nullptr);

// Tells the user how many imported combinations the table could not take
// and from which one on (the rows not taken are always the import's last):
// "Die Tabelle fasst höchstens 10000 Lastkombinationen; «Lk 10001» wurde
// nicht übernommen." or "...; <n> wurden nicht übernommen, ab «<name>»."; a
// row without a designation is named by its place in the import, "die
// <k>. der Datei" (source "Datei") or "der Auswahl"; the designation named
// as Keep_Sound_Sets names it.  Nothing for none.
void Report_Rows_Not_Taken(int not_taken, const First_Row_Not_Taken& first, const char* source);
