// Partial safety factors of resistances (gamma_M): the first member of the
// position record, copied into connection records.  The block holds either
// the user's own values (mode 0) or the values of the national annex in
// force, refreshed by Update_Safety_Factors_From_NAD after every change of
// annex and at start-up.
#pragma once

#include <array>
#include <cstdio>

#include "shell/file_words.h"

// Version of the block in the position file.
inline constexpr int SAFETY_FACTORS_BLOCK_VERSION = 3;

// A partial factor that a resistance or an edition divides by must exceed
// this; a factor at or below it (or NaN) counts as not given.
inline constexpr double MIN_PARTIAL_FACTOR = 0.001;
// The largest partial factor the input check takes: the values of EN 1993
// and its annexes lie between 1.0 and 1.35, and a factor far above them
// would make a resistance vanish, so that its check could not be made.
inline constexpr double MAX_PARTIAL_FACTOR = 10.0;

// Material kinds of the block: which annex group the factors come from.
inline constexpr int SAFETY_FACTORS_STEEL = 0;      // NAD_EC3_Group
inline constexpr int SAFETY_FACTORS_ALUMINIUM = 2;  // NAD_EC9_Group (gamma_M0, gamma_M1)

struct Partial_Safety_Factors {
  int mode = 0;              // 0: the user's own values, independent of the Eurocode; otherwise from the annex
  double gamma_M0 = 0.0;     // resistance of cross-sections
  double gamma_M1 = 0.0;     // resistance of members to instability
  double gamma_M2 = 0.0;     // resistance of bolts, welds and plates in bearing; net sections in tension
  double gamma_M3 = 0.0;     // slip resistance at the ultimate limit state (category C)
  double gamma_M4 = 0.0;     // bearing resistance of injection bolts
  double gamma_M5 = 0.0;     // joints in hollow-section lattice girders
  double gamma_M6_ser = 0.0; // pins at the serviceability limit state
  double gamma_M7 = 0.0;     // preload of high-strength bolts
  double gamma_M3_ser = 0.0; // slip resistance at the serviceability limit state (category B)
  double gamma_M_ser = 0.0;  // serviceability (EN 1993-6 7.5(1))
  double gamma_M_fi = 0.0;   // fire (EN 1993-1-2 2.3(1))
  int kind = SAFETY_FACTORS_STEEL;  // SAFETY_FACTORS_*; not stored in the position file

  bool operator==(const Partial_Safety_Factors&) const = default;
};

// The nine factors the annex supplies, in the order of the block:
// gamma_M0, M1, M2, M3, M4, M5, M6,ser, M7, M3,ser.
using NAD_Safety_Factor_Array = std::array<double, 9>;

// The factors of the annex in force for a material kind (the annex is
// activated first when none is): for steel the persistent gamma_M0, M1, M2
// of the EN 1993-1-1 block and gamma_M3 ... M3,ser of the EN 1993-1-8 block;
// for aluminium only the first two places, with gamma_M0 and gamma_M1 of
// the EN 1999 group (the other places are not touched); for any other kind
// all nine places become 0.  factors may be none.  Returns 1 when a group of
// the annex supplied the factors, 0 for any other kind.
int Get_NAD_Safety_Factors(int kind, NAD_Safety_Factor_Array* factors);

// With a mode other than 0: the nine factors from the annex as
// Get_NAD_Safety_Factors gives them for the block's kind, then, for every
// kind, gamma_M,ser of EN 1993-6 and gamma_M,fi of EN 1993-1-2 from the
// annex's EN 1993 group.  Nothing for mode 0 or no block, and nothing while
// the annex named is not in force (Get_NAD_Load_Problem): the block keeps
// the factors it holds, as the position file gave them.
void Update_Safety_Factors_From_NAD(Partial_Safety_Factors* factors);

// Every field 0 (mode, eleven factors, kind).
void Clear_Safety_Factors(Partial_Safety_Factors* factors);

// Clears destination, then copies mode, factors and kind from source when
// one is given.
void Copy_Safety_Factors(const Partial_Safety_Factors* source, Partial_Safety_Factors* destination);

// The block of the position file, version 3:
//
//     " %d\n"      3
//     " %d\n"      mode
//     " %lf" x 11  gamma_M0 M1 M2 M3 M4 M5 M6,ser M7 M3,ser M,ser M,fi
//     " %lf\n"     0.0 (reserved)
//
// Returns 0, or 1 when an argument is absent or a write fails.
int Write_Safety_Factors(std::FILE* file, const Partial_Safety_Factors* factors);

// Reads a block of any version up to 3: version 0 ends after gamma_M3,ser,
// version 1 adds gamma_M,ser, version 2 gamma_M,fi, version 3 the reserved
// number (dropped).  Factors an older block lacks keep their values; the
// kind is kept and the annex is not consulted.  A newer block is refused with
// the message that the input file is newer than the program (no message in
// batch mode).  A negative version or a factor that is NaN or infinite is a
// damaged block, refused without a message.  A refused word is named to the
// reader of the file (File_Words).  Returns 0, or 1 for a refused
// or unreadable block; the block is changed only when it was read.
int Read_Safety_Factors(File_Words& file, Partial_Safety_Factors* factors);

// Selections of Print_Safety_Factors: each line is printed when the
// selection shares a bit with the line's mask; selection 0 prints every line
// but gamma_M5.
inline constexpr unsigned SAFETY_FACTORS_ALL = 0;

// The factor lines of the list, after the line that the factors are the
// user's own (mode 0).  Nothing without a list or a block.
void Print_Safety_Factors(const Partial_Safety_Factors* factors, std::FILE* list, unsigned selection);
