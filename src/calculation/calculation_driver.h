// The calculation of a position: the one entry that computes the edition's
// verification over the load combinations and, with an open output list,
// writes the whole body of the list (title line, remarks, input protocol,
// materials and partial safety factors, the verifications, the final
// result, the annex parameters and the regulations) and, for plate
// buckling, the result table and the result file "beulres.dat".
#pragma once

#include <cstdio>
#include <string>

#include "position/position_record.h"

// Top level of the driver's headings: each top-level heading sets
// Current_Heading_Level to it before it is written and counts it up after.
inline constexpr int BASE_HEADING_LEVEL = 1;

// Paragraph space the driver puts between its parts, cm.
inline constexpr double CALCULATION_SPACE_CM = 0.3;
// Height kept on one page with every top-level heading, cm.
inline constexpr double CALCULATION_HEADING_RESERVE_CM = 3.0;

// Bookmark codes that frame the result section of a single combination (the
// list viewer's own meaning).
inline constexpr int BOOKMARK_RESULT_OPEN = 19;
inline constexpr int BOOKMARK_RESULT_CLOSE = 20;

// Longest failed-combination text that still takes a further " Lk n", and
// the longest that still takes the " ..." that says more failed.
inline constexpr std::size_t FAILED_TEXT_MORE_ENTRIES = 49;
inline constexpr std::size_t FAILED_TEXT_MORE_MARK = 54;

// Run-local values of one calculation, shared by the driver and the final
// result.
struct Calculation_Run {
  std::FILE* list = nullptr;    // the open output list, none for a silent run
  int depth = 0;                // print depth: detail level 0..2 as it is, 1 for 3 and 4
  int saved_detail_level = 0;   // detail level on entry, restored at every return
  std::string failed_text;      // " Lk 2, Lk 5" of the failed buckling combinations
  int first_failed = -1;        // zero-based index of the first failed combination, -1 none
  bool show_boxes = true;       // the input check's boxes at the window (never in a batch run)
};

// Computes the position (in calculation units: N, Nmm, mm) and, with a list,
// writes the body of its output list.  The outcome is in the position's
// result fields: both result arrays (reallocated, one zeroed record per
// combination of each list), max_U, governing_item, governing_combination
// and result_error (1 when the input check failed or a verification was not
// carried out; also when no edition flag is set).  When the annex the
// position names is not in force (Get_NAD_Load_Problem, materials/nad_set.h)
// nothing is computed: result_error 1, zeroed results, and a list body of
// only that reason and the failed verdict (Write_Refused_Calculation), no
// title naming an annex, no annex parameters, no regulations.  Without a
// list the results are the same as with one; nothing is written and no
// result file.
// The position's detail level is the same on return as on entry, and
// Current_Heading_Level is left at the base level.  Running out of memory
// for the result arrays ends the program (Abort_Out_Of_Memory).
// show_boxes: the input check shows the boxes of its findings at the
// window (never in a batch run); off for a position that is not the one
// the window shows (its findings are the shown position's, said by its own
// check).
void Calculate_Position(Position_Record* position, std::FILE* list, bool show_boxes = true);

// The plate-buckling loop over the first list from index `first`; with
// only >= 0 just that one combination (its heading is then the caller's).
// Empty combinations after the first are skipped when the list holds
// several.  Each combination goes through Verify_Plate_Buckling_Lk; a
// non-zero result, a missing combination or a missing result record counts
// as failed: result_error := 1 and the combination enters the failed text.
// With run.list each printed combination gets its heading (without an only
// index) and is framed by the result bookmarks.
void Run_Buckling_Combinations(Position_Record* position, Calculation_Run* run, std::FILE* list, int first,
                               int only);

// Adds combination `index` (zero-based) to the failed text: " Lk n" (after
// a "," when the text is not empty) while the text holds at most 49
// characters, else " ..." while it holds at most 54, else nothing.
void Note_Failed_Combination(Calculation_Run* run, int index);

// The top-level heading of the driver: ends the text block, keeps 3 cm on
// the page, writes the text at the base level with the bookmark code (the
// text is printed as it stands, never read as a format) and counts the
// level up.  Nothing without a list.
void Write_Calculation_Heading(std::FILE* list, int bookmark_code, const std::string& text);

// The heading of a result section (a single combination, the load
// introduction): ends the text block, keeps 3 cm on the page when asked,
// opens the result frame (bookmark 19), writes the text at the base level
// as a bookmark group, counts the level up and puts 0.3 cm of space after
// it.  Close_Result_Section ends it.  Nothing without a list.
void Write_Result_Heading(std::FILE* list, const std::string& text, bool reserve);

// End of a result section: ends the text block, closes the bookmark group
// (17), counts the level down and ends the result frame (20).
void Close_Result_Section(std::FILE* list);

// Frees both result arrays of the position (pointers none).
void Free_Calculation_Results(Position_Record* position);
