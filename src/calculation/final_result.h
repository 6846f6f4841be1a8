// The second half of a position's calculation: the maximum utilisation and
// the governing item, the final verdict ("Endergebnis") with the tolerance
// of the print settings, the national-annex parameters, the regulations, the
// governing or a chosen combination in detail, the plate-buckling result
// table ("Ergebnistabelle") and the result file "beulres.dat".
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "calculation/calculation_driver.h"
#include "platform/cp850_text.h"
#include "position/position_record.h"

// Name of the plate-buckling result file in the TEMP directory.
inline constexpr const char* RESULT_FILE_NAME = "beulres.dat";

// The last line of the result file carries the verdict of the run, the same
// as the list's: this head followed by the passed text (with " (n%
// Toleranz)" when the maximum lies within the tolerance above 1) or the
// failed text.  A caller tells a pass from a failure by this line.
inline constexpr const char* RESULT_FILE_VERDICT = "# Endergebnis: ";
inline constexpr const char* RESULT_FILE_PASSED = "Nachweis erbracht";
inline constexpr const char* RESULT_FILE_FAILED = "Nachweis nicht erbracht";
// The line before the verdict that names the governing combination where
// it fails whatever its U reads and another holds the maximum
// (Governing_Buckling_Combination), followed by its number and why.
inline constexpr const char* RESULT_FILE_GOVERNING = "# Maßgebend: Lk "_cp;

// The text of the calculation-error line of a run that computed no
// utilisation at all (no combination, nothing loaded, nothing verified).
inline constexpr const char* NOTHING_COMPUTED_TEXT = "(keine Ausnutzung ermittelt)";
// The reason the pages give for a plate-buckling run whose method's
// preconditions are not met and whose checks named none of their own.
inline constexpr const char* PRECONDITIONS_NOT_MET_TEXT = "Voraussetzungen nicht erfüllt"_cp;

// Forms max_U, governing_item and (plate buckling) governing_combination
// from the results of the run, and with run.list writes the final result,
// the annex parameters, the regulations and the detailed combination
// (which sets the position's detail level to 1; the driver restores it).
// The maximum is a running maximum by Raise_Utilisation_Maximum
// (output/utilisation.h): a failed value is never replaced by a later
// larger one.  The verdict needs a computed maximum within
// UTILISATION_LARGEST; it passes when Utilisation_Fulfilled, or within the
// print settings' tolerance (Utilisation_Fulfilled_With_Tolerance), unless
// the run failed where no utilisation above 1 says so: a reason its checks
// noted (output/verdict_reasons.h), a red marker of a condition in the lines
// written before the verdict, or a utilisation above 1 marked "nicht ok"
// that the maximum does not hold (Get_Verdict_Marker_Record).  Each such
// reason stands as a red line just above the failed verdict, and the first
// one (for a failed run without one: the unmet preconditions, the failed
// checks or nothing computed) in the position's failure_reason, which the
// pages show.  The
// regulations name EN 1990, EN 1993-1-1, EN 1993-1-5 (plate buckling, and
// every load introduction: its web's shear-buckling limit, 5.1(2), with or
// without the patch loading), EN 1993-1-8 where the load introduction
// verified welds or bolts by it (the block's connections_verified),
// EN 1993-1-9 (fatigue) and EN 1993-6 (crane-runway girder); the annex
// parameters print the table of EN 1993-1-5 (η of 5.1(2)) by the same rule.
void Write_Final_Result(Position_Record* position, Calculation_Run* run);

// The result table of all first-list combinations (detail level 3, after
// the silent pass): a utilisation that a verified combination computed
// below the list's three decimals, its total or a partial one, reads
// "< 0.001"; "---" stands for one not carried out.  Nothing without a list.
void Write_Result_Table(Position_Record* position, std::FILE* list);

// The local date and time the result file is stamped with.
using Result_File_Clock = std::tm (*)();

// Sets the clock (none: the local time of the runtime) and returns the one
// in force before.
Result_File_Clock Set_Result_File_Clock(Result_File_Clock clock);

// The 24-character form "Mon Jan  5 09:03:07 2015" (English names, a
// single-digit day padded with a blank), whatever the locale.
std::string Format_Result_File_Time(const std::tm& time);

// Whether the position's runs write a result file of their own: a
// plate-buckling position with the export-results switch set.
bool Writes_Result_File(const Position_Record& position);

// Writes TEMP/beulres.dat for a plate-buckling position with the
// export-results switch set (Writes_Result_File): three comment lines
// (program, version of the plate-buckling module, date and time), two head
// lines, one line per first-list combination with its U and, unless the
// precondition check is off, its mark ("ja" only for a computed U within
// the limit with the preconditions met, "nein" for a failing one, "---" for one that computed
// nothing), and the verdict line of the run (position->verdict_passed).
// Written whole under a temporary name of the run and renamed over the old
// file; a file that cannot be written removes the old one, whose verdict is
// an earlier run's, unless another run wrote it after this run had started
// (shell/file_replacement.h).  Returns 0 when written; 1 when nothing was
// written (no export wanted, another edition, TEMP not set, or the file
// could not be written); in a batch run the last two are said on standard
// error with the path.
int Write_Result_File(const Position_Record* position);

// The result file of a run that could not compute (position file not
// readable, an application number the batch cannot compute): the head
// lines without rows and the failed verdict, so that no earlier pass stays.
// Returns as Write_Result_File; a missing TEMP is not said (there is no
// file that could stay).
int Write_Refused_Result_File();

// The result file of a batch run that writes none of its own (fatigue, load
// introduction, a plate-buckling position whose export switch is off): an
// earlier run's file in TEMP goes, so that its verdict is never taken for
// this run's; one that another run wrote after this run had started stays
// (Remove_Stale_File, shell/file_replacement.h).  Returns true when a file
// was removed; nothing without TEMP.
bool Remove_Earlier_Result_File();

// The failed verdict line ("Tragfähigkeit nicht gewährleistet !!") that
// ends the list of a run which ended before its final result (no edition,
// an input error, a failed fatigue or load-introduction run), with the
// reasons of the run (output/verdict_reasons.h) as red lines just above it.
// Nothing without a list.
void Write_Failed_Run_Verdict(std::FILE* list);

// The list body of such a run: the title line, the heading "Endergebnis",
// the reason as a red line, the calculation-error line and the failed
// verdict.  Nothing without a list.
void Write_Refused_Calculation(std::FILE* list, const char* reason);
