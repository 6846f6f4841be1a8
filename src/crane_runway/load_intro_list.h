// List pieces that the checks of the load introduction, its ribs and its
// rail fastening share: the chapter heading of a check, the utilisation
// tail of a verdict line, the maximum of a limit state and the lines that
// refer the moments to the stiffened section.  Their running maxima are
// Raise_Utilisation_Maximum's (output/utilisation.h).
#pragma once

#include <cstdio>

#include "position/load_introduction_block.h"
#include "position/position_record.h"

// Height kept on the page together with a check's heading, cm.
inline constexpr double LOAD_INTRO_HEADING_KEEP_CM = 3.0;
// Space between the blocks of a check, cm.
inline constexpr double LOAD_INTRO_SPACE_CM = 0.3;

// The chapter heading of a check: the open text block ended, 3.0 cm kept
// together with it, the numbered heading at Current_Heading_Level with the
// text (code page 850).  Nothing without a list.
void Write_Load_Intro_Heading(std::FILE* list, const char* text);

// The end of a verdict line on a utilisation: " = U  sign  1  marker" and
// the line end, U after Round_Utilisation (" < 0.001" for a U below the
// list's precision, Format_List_Utilisation_Relation), the marker "ok" only
// for a utilisation that counts as fulfilled (Get_Utilisation_Marker).  A
// failed U (Utilisation_Failed) is no number to print: " nicht ermittelt",
// the failure's reason in brackets when one is given (not empty), and
// "nicht ok !!".  Nothing without a list.
void Write_Utilisation_Tail(std::FILE* list, double U, const char* failure = "");

// 0.3 cm of space and "Maximale Ausnutzung: max U<subscript>" with the tail
// of U; the subscript is the limit state ("GZT", "GZG").  A governing check
// that is named (not empty) stands in brackets after "Maximale Ausnutzung":
// for a failed U the check that failed, and failure why it gave no
// utilisation (Write_Utilisation_Tail).  Nothing without a list.
void Write_Limit_State_Maximum(std::FILE* list, const char* limit_state, double U, const char* governing = "",
                               const char* failure = "");

// The chapter of a check that is not carried out: its heading and the line
// "<reason>: Berechnung nicht durchgeführt" with the purple marker, then
// 0.3 cm of space; nothing of it without a list.  A check the position asks
// for that is not carried out fails the run (fails, the caller's result):
// "<heading>: <reason>: Berechnung nicht durchgeführt" is noted as the
// reason of the failed verdict (output/verdict_reasons.h), with a list or
// without one.
void Write_Check_Not_Carried_Out(std::FILE* list, const char* heading, const char* reason, bool fails = true);

// The chapter of a check wanted without its load, named as the list names
// it: "keine Belastung: Berechnung nicht durchgeführt".  The caller fails
// the run.  Nothing without a list.
void Write_Check_Without_Load(std::FILE* list, Load_Intro_Check check);

// The flange bending (GZG) of a bending girder with ribs, asked for: its
// chapter "Flanschbiegung (GZG)" and why it is not carried out.  Where the
// ribs (the position's transverse stiffeners) take the load into the web,
// the flange is not bent by it and the check is not needed: the plain line
// "die Rippen leiten die Last ein, der Flansch wird nicht auf Biegung
// beansprucht: Nachweis nicht erforderlich", no marker, result 0.  Refused,
// with the marker of a check not carried out and result 1 (the caller
// fails the run): a serviceability load F_z,Ed,GZG of 0.001 N or less
// ("keine Belastung"), and ribs switched on without the transverse
// stiffeners that would be the ribs ("Lasteinleitung mit Rippen:
// Quersteifen erforderlich"), where nothing takes the load off the flange.
// The same result without a list.
int Write_Flange_Bending_Under_Ribs(std::FILE* list, const Position_Record& position);

// The start of the line of one weld of a pair (weld 0 or 1): "Naht 1:" or
// "Naht 2:", "beide Nähte:" when the two carry the same.  Nothing without
// a list.
void Write_Weld_Of_Pair(std::FILE* list, bool alike, int weld);

// The three lines that refer the moments of the combinations to the
// stiffened section: M_y' = M_y - N dz_s (dz_s = z_s,stiffened -
// z_s,unstiffened) and M_z' = M_z + N dy_s (dy_s = y_s,unstiffened -
// y_s,stiffened), mm.  Nothing without a list.
void Write_Moment_Shift_Lines(std::FILE* list, double dz_s, double dy_s);
