// The EN 1993 parameter group of a national-annex set: the values the steel
// verifications take from the annex in force (partial factors of EN 1993-1-1,
// -1-2 and -1-8, imperfections and lateral-torsional buckling of EN 1993-1-1,
// the plate-buckling parameters of EN 1993-1-5, the fatigue factors of
// EN 1993-1-9 and the serviceability factor of EN 1993-6), its defaults (the
// values the Eurocodes recommend), its body in the "#EC3" section of an annex
// file and in the old annex list, the comparison of two groups, and the rule
// flags that decide which of its values the list prints for the running
// application.
//
// Consumers read the group of the annex in force through
// Get_NAD_EC3_Parameters (nad_set.h); they never write it.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "shell/file_words.h"

// EN 1993-1-1 and EN 1993-1-2 values.  The member initialisers are the
// defaults (Init_EC3_1_Block).
struct EC3_1_Block {
  int version = 5;                 // block version; a reader stores the version it read
  double gamma_M0 = 1.0;           // 6.1(1) persistent/transient: cross-section failure ("Querschnittsversagen")
  double gamma_M1 = 1.0;           // 6.1(1) persistent/transient: member stability ("Stabilitätsversagen")
  double gamma_M2 = 1.25;          // 6.1(1) persistent/transient: fracture in tension; also bolts, welds, plates in bearing
  double gamma_M0_accidental = 1.0;   // the same three for the accidental situation (only printed)
  double gamma_M1_accidental = 1.0;
  double gamma_M2_accidental = 1.25;
  int apply_f_to_chi_LT = 0;       // 6.3.2.2(2): 1 = the modification factor f is applied to chi_LT in the general case
  double gamma_M_fi = 1.0;         // EN 1993-1-2 2.3(1): fire, mechanical behaviour
  double lambda_LT_0 = 0.4;        // 6.3.2.3(1): plateau length lambda_LT,0 of Eq. (6.57)
  double beta = 0.75;              // 6.3.2.3(1): correction factor beta of Eq. (6.57)
  int f_given = 0;                 // 6.3.2.3(2): 1 = the factor f below is used directly
  double f = 1.0;                  // the given factor f
  int k_c_from_table_6_6 = 1;      // 6.3.2.3(2): 1 = k_c is taken from Table 6.6
  double k_c = 1.0;                // the fixed k_c used when neither switch is set
  // 5.3.2(3)b) Table 5.1: denominators n of the bow imperfection e0/L = 1/n
  // for the buckling curves a0, a, b, c, d, elastic and plastic analysis.
  std::array<double, 5> e0_elastic = {350, 300, 250, 200, 150};
  std::array<double, 5> e0_plastic = {300, 250, 200, 150, 100};
};

// Consequence class and assessment method of EN 1993-1-9 Table 3.1, the two
// indices of gamma_Mf.
inline constexpr int CONSEQUENCE_LOW = 0;
inline constexpr int CONSEQUENCE_HIGH = 1;
inline constexpr int ASSESSMENT_DAMAGE_TOLERANT = 0;
inline constexpr int ASSESSMENT_SAFE_LIFE = 1;

// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 values.  The member initialisers are
// the defaults (Init_EC3_8_Block).
struct EC3_8_Block {
  int version = 5;                 // block version; stays 0 after a read that did not complete
  double gamma_M3 = 1.25;          // EN 1993-1-8 2.2(2): slip resistance, category C, ultimate limit state
  double gamma_M4 = 1.0;           // injection bolts
  double gamma_M5 = 1.0;           // joints of hollow sections in lattice girders
  double gamma_M6_ser = 1.0;       // pins, serviceability limit state
  double gamma_M7 = 1.1;           // preload of high-strength bolts
  double gamma_M3_ser = 1.1;       // slip resistance, category B, serviceability limit state
  int shear_lag_note = 3;          // EN 1993-1-5 3.1(1): number of the note that governs shear lag
  double eta = 1.2;                // EN 1993-1-5 5.1(2): factor eta for shear buckling
  // EN 1993-1-9 3(7) Table 3.1, [consequence][assessment]; stored row by
  // row: low/tolerant, low/safe life, high/tolerant, high/safe life.
  double gamma_Mf[2][2] = {{1.0, 1.15}, {1.15, 1.35}};
  double gamma_M_ser = 1.0;        // EN 1993-6 7.5(1): serviceability limit state
  double gamma_Mu = 1.1;           // anchorage ("Verankerung"); stored only, used by no verification
};

struct NAD_EC3_Group {
  int header = 0;  // the set's NA_DE switch once an annex file is loaded; nonzero: German annex rules
  EC3_1_Block ec3_1;
  EC3_8_Block ec3_8;
};

// Defaults: header 0, both blocks as above.
void Init_NAD_EC3_Group(NAD_EC3_Group* group);
void Init_EC3_1_Block(EC3_1_Block* block);
void Init_EC3_8_Block(EC3_8_Block* block);

// The group body of the "#EC3" section of an annex file:
//
//      EC3-1 Parameter
//      5 gamma_M0 M1 M2 (accidental M0 M1 M2) apply-f gamma_M,fi
//      lambda_LT,0 beta f-given f k_c-switch k_c
//      e0/L elastic (5) e0/L plastic (5)
//      EC3-8 Parameter
//      5 gamma_M3 M4 M5 M6,ser M7 M3,ser
//      note eta
//      gamma_Mf (4, storage order)
//      gamma_M,ser gamma_Mu
//
// every item preceded by one blank, doubles with "%lf".  The header is not
// part of the body (the annex file carries NA_DE in its header line).
void Write_NAD_EC3_Group(std::FILE* file, const NAD_EC3_Group* group);
void Write_EC3_1_Block(std::FILE* file, const EC3_1_Block* block);
void Write_EC3_8_Block(std::FILE* file, const EC3_8_Block* block);

// Reads one block by its version, starting at the current file position.
// Every field is first set to its default.  Versions above 5 are read like
// version 5.  0 read, 1 failed: the values read before the failure stay, the
// others keep their defaults.  An EC3_1 block keeps the version it read; an
// EC3_8 block keeps version 0 unless it was read completely.  The ten e0/L
// denominators of an EC3_1 block of version 5 are all read, or the block
// ends before them (the next part's line or the end of the file where the
// first stands) and they keep the recommended values.  A damaged word (a
// word that is no number, a number that is not finite, "12abc", a negative
// version) refuses the block as a whole: 1, the block as it was before the
// call (nad_damage_guard.h).
int Read_EC3_1_Block(File_Words& file, EC3_1_Block* block);
int Read_EC3_8_Block(File_Words& file, EC3_8_Block* block);

// Formats of Read_NAD_EC3_Group.
inline constexpr int NAD_FORMAT_OLD_LIST = 0;   // old annex list and old position files
inline constexpr int NAD_FORMAT_ANNEX_FILE = 1; // "#EC3" section of an annex file

// Reads the group from the current file position: header 0 and both blocks at
// their defaults (block versions 0) first.  Format 1 reads the body written by
// Write_NAD_EC3_Group.  Format 0 reads the old list's layout: a line
// " EC3 Parameter" with the header number, then the format-1 body; or, in the
// oldest files, a line " EC3-8 Parameter" directly followed by the header, an
// EC3_1 block and gamma_M3 ... gamma_M3,ser.  All searches stop at the next
// "#NAD" line.
// Returns the result of the last step: 0 or 1 from a block reader, 1 when the
// header number of format 0 does not convert or the file ends before it, or
// 0 (end of file) or 2 (the next "#NAD" section) from a search that failed;
// without a group, the format unchanged.  A damaged word (a word that is no
// number, a number that is not finite, "12abc", a negative version) refuses
// the group: 1, and the
// group is as it was before the call; the word refused, by its line, is the
// file's refusal (nad_damage_guard.h).
int Read_NAD_EC3_Group(File_Words& file, NAD_EC3_Group* group, int format);

// 0 equal, 1 different.  Headers must be equal; doubles differ when they
// differ by more than 0.0001.  Two EC3_1 blocks count as equal when either
// has a version below 2, two EC3_8 blocks when either has a version of 0 or
// less; otherwise all their values are compared (the versions are not).
int Compare_NAD_EC3_Groups(const NAD_EC3_Group* a, const NAD_EC3_Group* b);

// Results of Seek_NAD_Section.
inline constexpr int SECTION_END_OF_FILE = 0;
inline constexpr int SECTION_FOUND = 1;
inline constexpr int SECTION_NEXT_ENTRY = 2;

// Reads lines (counted up to 299 characters, ended by CR, LF or CR LF) from
// the current file position.
// A line that begins with wanted gives 1 and leaves the file after that line;
// a line that begins with stop (always "#NAD") gives 2, the end of the file
// 0, and both set the file back to where the search started.  When
// found_line is given it receives the line found (counted as above).
int Seek_NAD_Section(File_Words& file, const char* wanted, const char* stop, std::string* found_line = nullptr);

// ---------------------------------------------------------------------------
// Rule flags: which values the list prints for the running application.  Flag
// k belongs to character k of the application's EN 1993 mask.

enum NAD_EC3_Rule : int {
  RULE_STEEL_FACTORS = 0,        // 6.1(1) gamma_M0 and gamma_M1
  RULE_GAMMA_M2 = 1,             // the gamma_M2 rows
  RULE_BOLTS_WELDS_PLATES = 2,   // the short 6.1(1) heading and the lines on bolts, welds, plates in bearing
  RULE_EN1993_1_8 = 3,           // the EN 1993-1-8 table (no printout of this program uses it)
  RULE_ACCIDENTAL = 4,           // the accidental-situation rows
  RULE_LATERAL_TORSIONAL = 5,    // 6.3.2.2 and 6.3.2.3
  RULE_EN1993_1_5 = 6,           // the EN 1993-1-5 table
  RULE_EN1993_1_9 = 7,           // the EN 1993-1-9 table
  RULE_EN1993_6 = 8,             // the EN 1993-6 table
  RULE_FIRE = 9,                 // the EN 1993-1-2 table
  RULE_IMPERFECTIONS = 10,       // 5.3.2(3)b)
};
inline constexpr int NAD_EC3_RULE_COUNT = 11;

// The flags set by the last Select_NAD_Rules_Shown (1 shown, 0 not).
extern std::array<int, NAD_EC3_RULE_COUNT> NAD_EC3_Rules_Shown;

// Sets the flags for the running application: from its EN 1993 mask when it
// has no registry entry or its entry carries masks (installed_applications.h);
// otherwise by its application number: 150 rules 0-3; 151 rules 0, 1, 4, 5;
// 152, 153 rules 0-2; 154 rules 0-2 and 6; 34 and 242 rules 0 and 4; any
// other none.
void Select_NAD_Rules_Shown();
