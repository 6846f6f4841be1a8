// Verdict markers and verdict lines of the output list.
//
// Every verification ends its formula lines with a short coloured verdict
// ("ok", "nicht ok !!", "!!") or writes a whole verdict line.  The marker
// functions only return text for the caller's own Write_List_Text call; the
// line functions write a whole line into the list through Write_List_Text.
//
// Colours of the list (red, green, blue): blue 40 140 255 fulfilled, red
// 230 0 0 not fulfilled and errors, purple 165 75 165 recommendations and
// notes, grey 110 110 110 secondary text.  A colour escape is
// "╬{C 1 r g b}", the reset escape "╬{C 768}".
//
// Each text function returns its own static buffer, rewritten at every call
// of that function: one result stays valid until the same function is
// called again, so different markers can be combined in one formatted line.
#pragma once

#include <cstdio>

#include "output/utilisation.h"

// Set to 1 by the red markers (Get_Not_Ok_Marker, Get_Red_Alarm_Marker) and
// so by every line that ends with one; 0 at start.
extern int Verdict_Failure_Flag;

// What the red markers of a run have said, for its final verdict: no list
// that carries a "nicht ok" of a check ends "Nachweis erbracht".
//   condition_failures   the "nicht ok" markers that stand for a failure
//                        that is no computed utilisation above 1: a
//                        condition not kept (Get_Not_Ok_Marker), a
//                        utilisation that failed (Get_Utilisation_Marker).
//                        The red alarm marker counts nothing here: a red
//                        line of a failure notes its text as the reason
//                        (Write_Red_Alarm_Line and the verdict lines
//                        below), and some only point to a further check
//                        ("genauer Nachweis !!")
//   largest_exceeding_U  the largest computed utilisation above 1 that a
//                        verdict line marked "nicht ok" (Get_Utilisation_
//                        Marker), 0 for none: the run's maximum must hold it
// The calculation driver clears the record when a run begins
// (Clear_Verdict_Marker_Record); suppressed markers count nothing.
struct Verdict_Marker_Record {
  int condition_failures = 0;
  double largest_exceeding_U = 0.0;
};
void Clear_Verdict_Marker_Record();
const Verdict_Marker_Record& Get_Verdict_Marker_Record();

// Set to 1 by the weld checks of the connections when a recommended limit of
// EN 1993-1-8 for a weld throat or plate thickness is not kept; printed and
// cleared by Write_EC3_1_8_Note.  0 at start.
extern int EC3_1_8_Note_Flag;

// Marker suppression: while it is on, the markers below (ok, nicht ok, the
// alarm markers and the EC 3 condition) are empty texts and set no flag.
// Off at start.  Returns the previous setting, for restoring it.
int Set_Marker_Suppression(int on);

// Colour escapes.
const char* Get_Blue_Colour_Escape();
const char* Get_Red_Colour_Escape();
const char* Get_Colour_Reset_Escape();

// "ok" in blue with strong emphasis.
const char* Get_Ok_Marker();
// "nicht ok !!" in red with strong emphasis; sets Verdict_Failure_Flag.
const char* Get_Not_Ok_Marker();
// "EC 3-Bedingung !!" in purple.
const char* Get_EC3_Condition_Marker();
// "!!" in red with strong emphasis; sets Verdict_Failure_Flag.  Ends input
// error lines and invalid resistances.
const char* Get_Red_Alarm_Marker();
// "!!" in purple with strong emphasis.  Ends hints and checks not carried out.
const char* Get_Purple_Alarm_Marker();

// One list line: the text followed by the red (or purple) alarm marker.
// Nothing without a list.  The red line is a failure of the run: its text
// is noted as the reason (Note_Verdict_Reason, output/verdict_reasons.h),
// with a list or without one.
void Write_Red_Alarm_Line(std::FILE* list, const char* text);
void Write_Purple_Alarm_Line(std::FILE* list, const char* text);

// "Nachweis erbracht" in blue.
const char* Get_Proof_Done_Text();
// "Tragfähigkeit nicht gewährleistet !!" in red.
const char* Get_Capacity_Failed_Text();
// The text in grey.  A text longer than 200 characters gives the red
// "nicht ok !!" marker text instead (without touching the failure flag).
const char* Format_Grey_Text(const char* text);
// Sign of a minimum check a >= b with a tolerance of 0.001 both ways: ">"
// when a > b + 0.001, "=" when a >= b - 0.001, otherwise a red emphasised
// "<".
const char* Get_Minimum_Check_Sign(double a, double b);

// The verdict marker of a utilisation U: Get_Ok_Marker when
// Utilisation_Fulfilled (U) (output/utilisation.h: not failed and at most 1
// after the band 1 < U < 1.001), else Get_Not_Ok_Marker -- also for a U that
// is NaN, infinite or a failed check's -1.  A computed U above 1 is kept in
// the marker record as largest_exceeding_U, a failed one counts as a
// condition failure.
const char* Get_Utilisation_Marker(double U);
// For a finite U nothing, result 0.  Otherwise writes the calculation-error
// line "Fehler bei der Berechnung (Ausnutzungsgrad nicht bestimmbar)" with
// its red alarm marker (Write_Calculation_Error_Line; nothing without a
// list), result 1 (-1 when the list write fails): the caller writes this
// line in place of its verdict line and takes the verdict as failed.
int Write_Non_Finite_Utilisation_Line(std::FILE* list, double U);

// Verdict lines.  Each writes nothing without a list and returns 0, or -1
// when the list write fails.  The red ones (Write_Calculation_Error_Line,
// Write_Failure_Line) are failures of the run: each notes its text as the
// reason (output/verdict_reasons.h), with a list or without one.

// "╬HDer Nachweis konnte nicht erbracht werden", ", s. <reference>" when the
// reference is not empty, and the red alarm marker.
int Write_Proof_Failed_Line(std::FILE* list, const char* reference);
// "╬H", red "Fehler bei der Berechnung", " <text>" when not empty, colour
// reset and the red alarm marker.
int Write_Calculation_Error_Line(std::FILE* list, const char* text);
// The message in red, then the red alarm marker; a message wider than the
// list stands in lines of the list's width (Lines_Within_List_Width), each
// in red, the marker after the last.
int Write_Failure_Line(std::FILE* list, const char* message);
// Only when EC3_1_8_Note_Flag is set: the purple line "Bedingung nach
// EC 3-1-8 sollte eingehalten werden".  Clears the flag in every case, so a
// note raised by a silent calculation is not printed for a later check.
int Write_EC3_1_8_Note(std::FILE* list);
// "<name>: " when a name is given, then "Berechnung nicht durchgeführt" and
// the purple alarm marker.
int Write_Not_Calculated_Line(std::FILE* list, const char* name);
// The message followed by " !" in purple.
int Write_Purple_Note_Line(std::FILE* list, const char* message);
