// Print settings of a position: what its output list contains.
//
// Which parts of the input protocol are printed, how detailed the results
// are, whether the sketches and the graphic are printed, the user's
// preliminary remarks and the tolerance of the final verdict.  The settings
// of the position being edited are Current_Print_Settings; they are stored
// in the position file as a block of their own, edited in the dialog
// "Ausdrucksteuerung" and read by the calculation driver and the printing
// modules.
//
// Block in the position file, version 7 (printf formats):
//
//     " %d\n"            7
//     " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n"
//                        graphic, extra information, safety factors, input
//                        parameters, detail level, scale, annex parameters,
//                        regulations, design values, intermediate results,
//                        sketches, detailed combination, no numbering,
//                        further switch, tolerance
//     " %d"              length of the remarks (0: none)
//     " %s"              only with a length: the remarks, blanks as '~',
//                        line breaks as they are
//     "\n"
//
// Older versions end earlier; see Read_Print_Settings.
#pragma once

#include <cstdio>
#include <string>

#include "shell/file_words.h"

#include "widgets/sheet_centre.h"

// Detail levels of the results (stored in the file as numbers).
inline constexpr int DETAIL_MINIMAL = 0;       // "minimal"
inline constexpr int DETAIL_STANDARD = 1;      // "standard"
inline constexpr int DETAIL_FULL = 2;          // "ausführlich"
inline constexpr int DETAIL_TABLE = 3;         // "tabellarisch" (160, 163)
inline constexpr int DETAIL_GOVERNING = 4;     // "maßgebende Lastkombination" (160, 163),
                                               // "maßgebender Kerbpunkt" (162)

// Current version of the block.
inline constexpr int PRINT_SETTINGS_VERSION = 7;

// Longest remarks the block holds, in characters.  A larger length in a file
// is a damaged file; remarks are a few lines typed in the comment editor.
inline constexpr int MAX_REMARKS_LENGTH = 1000000;

// The largest combination number a detailed combination names (-n): the
// load lists hold at most 10,000 combinations.
inline constexpr int MAX_DETAILED_COMBINATION = 10000;

// Limits of the tolerance of the final verdict, in percent.
inline constexpr double MAX_TOLERANCE_PERCENT = 10.0;

struct Print_Settings {
  int graphic = 1;               // "Grafik": the system sketch of the position
  int extra_information = 0;     // "zusätzliche Informationen"
  int safety_factors = 1;        // "Materialsicherheitsbeiwerte"
  int input_parameters = 1;      // "Eingabeparameter"
  int annex_parameters = 0;      // "Parameter des nationalen Anhangs"
  int regulations = 1;           // "Vorschriften"
  int design_values = 1;         // design values of the results (no dialog field)
  int intermediate_results = 1;  // "Zwischenergebnisse"
  int sketches = 1;              // "Erläuterungsskizzen"
  int detail_level = DETAIL_TABLE;  // DETAIL_*; default by edition (Init_Print_Settings)
  int detailed_combination = 1;  // with DETAIL_TABLE: 1 the governing combination in
                                 // detail, -n combination n in detail, 0 none
  int no_numbering = 0;          // "Abschnittsnummerierung unterdrücken"
  int further_switch = 0;        // stored and copied, not shown in the dialog
  double scale = 0.0;            // "im Maßstab 1 :" scale of the graphic, never negative
  double tolerance = 0.0;        // "Toleranz im Endergebnis" in percent, 0 to 10
  std::string remarks;           // preliminary remarks ("Vorbemerkungen"), lines
                                 // separated by '\n'; empty: none

  bool operator==(const Print_Settings&) const = default;
};

// The print settings of the position being edited.
extern Print_Settings Current_Print_Settings;

// The defaults of the record (the remarks are dropped).  The detail level is
// DETAIL_STANDARD for edition 162 and DETAIL_TABLE otherwise, by the
// application number of CurOb_Application_Number.
void Init_Print_Settings(Print_Settings* settings);

// target := the defaults, then every field of source (remarks included).
void Copy_Print_Settings(const Print_Settings* source, Print_Settings* target);

// Writes the block, version 7.  Returns 0, or 1 on a write error, a missing
// argument or remarks longer than MAX_REMARKS_LENGTH.
int Write_Print_Settings(std::FILE* file, const Print_Settings* settings);

// Reads a block of version 7 or any older version; versions of 9999 and
// above are read as version 7.  The caller initialises the record first:
// what an older version lacks keeps its value.  Returns 0, or 1 when a value
// cannot be read, the remarks length exceeds MAX_REMARKS_LENGTH, or the
// version is newer than 7 (refused through Check_Data_Version with its
// message, none in batch mode); without a message for a damaged block: a
// negative version, a scale or tolerance that is NaN or infinite, a detail
// level outside DETAIL_MINIMAL .. DETAIL_GOVERNING, an on/off switch other
// than 0 or 1 (the further switch excepted, which no page shows), a
// detailed combination outside -MAX_DETAILED_COMBINATION .. 1, or remarks
// whose length does not fit them (a blank inside the length, which the
// writer never leaves, or no line end right after it: the blocks that
// follow would be misread).  The tolerance read is
// limited to 0 to 10 % (Clamp_Tolerance_Percent).  The record changes only when the whole
// block was read; after a 1 it is as it was.
// The words come from the file's reader (shell/file_words.h): the first
// word refused is kept there by its line, as written and with its reason.
int Read_Print_Settings(File_Words& file, Print_Settings* settings);

// The tolerance of the final verdict limited to 0 to 10 percent.
double Clamp_Tolerance_Percent(double value);

// ---------------------------------------------------------------------------
// The record side of the print-control dialog

// Dialog state kept for the run (not stored in the file).
struct Print_Control_Dialog_State {
  Sheet_Centre centre;           // remembered centre of the dialog
  int remarks_requested = 0;     // set by the "Vorbemerkungen" button
  int detailed_mode = 1;         // 1 governing combination in detail, 2 combination
                                 //   number in detail, 0 no detailed output
  double combination_number = 1; // combination shown in detail in mode 2, at least 1
  int remarks_lines = 0;         // line breaks of the remarks, shown as "(%d Zeilen)"
};

// Takes the detailed combination of the record into the dialog state: -n
// gives mode 2 with number n; otherwise mode 1 for a non-zero value and 0
// for zero.  A number below 0.1 becomes 1.
void Take_Detailed_Combination(const Print_Settings* settings, Print_Control_Dialog_State* state);

// Stores the dialog's choice back: mode 1 gives 1, mode 0 gives 0, mode 2
// the negative of the integer nearest to number + 0.1.
void Store_Detailed_Combination(const Print_Control_Dialog_State* state, Print_Settings* settings);

// The comment editor's result becomes the remarks only when it is longer
// than 4 characters; otherwise the record has no remarks.
void Accept_Edited_Remarks(Print_Settings* settings, const std::string& edited);

// Wraps the remarks for the list: every line that ends with a line break and
// is longer than 110 characters gets a line break instead of the last blank
// among its first 110 characters, and the rest is measured again as a line
// of its own.  A line without such a blank and the last line (without a
// final line break) are not wrapped.  Returns the number of line breaks.
int Wrap_Remarks_For_List(std::string* remarks);
