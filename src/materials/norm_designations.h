// Designations of the standards the list applies and their entries in the
// literature section of the list.
//
// Both are looked up by a norm code 0 to 34 (NORM_* below).  The designation
// comes in four forms: the full one ("EN 1993-1-5 (EC 3, Plattenbeulen)"),
// with the edition used ("EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", month
// and year), short ("EC 3-1-5") and short with the edition
// ("EC 3-1-5 (10.19)").  The literature entry of a Eurocode names the German
// national annex only when the annex in force is "Deutschland".
#pragma once

inline constexpr int NORM_EN1990 = 11;
inline constexpr int NORM_EN1993_1_1 = 12;
inline constexpr int NORM_EN1993_1_8 = 13;
inline constexpr int NORM_EN1993_1_5 = 24;
inline constexpr int NORM_EN1993_1_9 = 26;
inline constexpr int NORM_EN1993_6 = 27;
inline constexpr int NORM_EN1993_1_2 = 31;
inline constexpr int NORM_CODE_COUNT = 35;  // codes 0 to 34

inline constexpr int LITERATURE_LINE_COUNT = 10;      // lines of one entry at most
inline constexpr int LITERATURE_LINE_LENGTH = 109;    // characters of one line at most

// The designation of the norm code in the form asked for (with_edition,
// short_form: 0 or 1), code page 850.  The empty text for codes without a
// designation and for codes outside 0 to 34.  The text lives in a buffer that
// the next call overwrites.
const char* Get_Norm_Designation(int code, int with_edition, int short_form);

// Fills lines[0 .. 9] with the literature lines of the norm code and returns
// their number (0 for codes without an entry).  Continuation lines begin with
// two blanks.  Under the annex "Deutschland" the entries of the Eurocodes
// include their German national annex.  For a code outside 0 to 34: 1 with
// one empty line.  The lines live in a buffer that the next call overwrites;
// unused slots hold the empty text.
int Get_Literature_Lines(int code, const char* lines[LITERATURE_LINE_COUNT]);
