// Why a run fails where no utilisation above 1 says so.
//
// A check that cannot be carried out, whose condition is not kept, or whose
// result the run cannot use fails the run, whatever its utilisations: the
// final verdict is "Tragfähigkeit nicht gewährleistet !!", and beside it the
// list names why -- the check and the values that failed, as the check's
// own line names them -- and the pages show the first reason beside the
// maximum utilisation.
//
// A check notes its failure here whether or not it writes a list, so that
// the silent run of the pages and the list run of a position fail alike.
// The red lines of the list note their own text (Write_Red_Alarm_Line,
// Write_Failure_Line and Write_Calculation_Error_Line, verdict_markers.h),
// with a list or without one.  A check whose failure shows only in a
// "nicht ok" marker or in a line it writes itself notes the failure with
// Note_Verdict_Reason.
//
// The notes belong to one run: the calculation driver clears them before it
// checks the input of a run, and its final verdict reads them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The most reasons a run keeps; later ones are counted, not kept.
inline constexpr std::size_t VERDICT_REASON_CAPACITY = 8;

// No reason noted, no note counted.
void Clear_Verdict_Reasons();

// Notes the reason of a failure: list text (code page 850, with the list's
// escapes) naming the check and the values that failed.  A reason noted
// before in the run is kept once; none or an empty text notes nothing.
// Every other call counts (Verdict_Reason_Notes), a repeated reason too.
void Note_Verdict_Reason(const char* reason);
void Note_Verdict_Reason(const std::string& reason);

// The number of notes since the last clear, repeated reasons included: a
// caller tells by it whether a step of its own noted a failure.
int Verdict_Reason_Notes();

// The distinct reasons in the order noted, at most VERDICT_REASON_CAPACITY.
const std::vector<std::string>& Verdict_Reasons();

// The first reason noted; empty when there is none.
std::string First_Verdict_Reason();
