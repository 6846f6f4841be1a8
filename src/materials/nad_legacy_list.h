// The old annex list.  Older versions of the environment kept all user
// annexes in one file, DRAM/NADs-EC2.DEF, and older position files carried a
// copy of the annex in force under the key "ACTIV_NAD_EC2".  Both are read
// into the Legacy_NAD_List, so that an old position is linked to the annex
// it was computed with: the annex stored in the position is compared with
// the entries of the old file, and when an identical one exists its name is
// used ("lokale Definitionen" otherwise).  The entries of the old file have
// been migrated into DRAM/NADS under the same names (nad_file.h), so the
// name leads to the migrated annex.
//
// Old annex list, per entry: a line beginning with "#NAD", then
//   1. the code and the «name»;
//   2. the EN 1992 body (nad_ec2_group.h);
//   3. the EN 1993 data in the old format (Read_NAD_EC3_Group, format 0);
//   4. " EC5 Parameter" and the EN 1995 body (format 0);
//   5. the word "Lastfaktoren", a version v, 7 pairs, when v > 0 another 21
//      pairs, then 12 triples.
// In an old position file the line "ACTIV_NAD_EC2" is followed by items 2
// to 5.
#pragma once

#include <cstdio>
#include <list>
#include <string>

#include "materials/nad_ec0_group.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_ec3_group.h"
#include "materials/nad_ec5_group.h"

inline constexpr int LEGACY_CODE_POSITION = 17;  // an annex read from a position file
inline constexpr int LEGACY_ORIGIN_DEFAULT = 0;
inline constexpr int LEGACY_ORIGIN_OLD_LIST = 1;
inline constexpr int LEGACY_ORIGIN_POSITION = 2;
inline constexpr const char* LEGACY_NAME_UNKNOWN = "*** unbekannt ***";

// The old load-factor layout: (gamma_F,sup, gamma_F,inf) of seven kinds of
// action in four situations and (psi_0, psi_1, psi_2) of twelve categories,
// 92 values; the defaults are those of the EN 1990 group.
struct Legacy_Load_Factors {
  double building[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2];
  double psi[EC0_BUILDING_CATEGORIES][3];

  Legacy_Load_Factors();
};

// One annex of the old format.
struct Legacy_NAD_Entry {
  int code = 19;         // 19 the default entry, the old file's code, 17 an annex read from a position file
  int origin = LEGACY_ORIGIN_OLD_LIST;  // 0 default entry, 1 entry of the old file, 2 read from a position file
  std::string name = "EC-Standardparameter";  // cut to 27 characters, as the migrated annex's name
  NAD_EC2_Group ec2;
  NAD_EC3_Group ec3;
  NAD_EC5_Group ec5;
  Legacy_Load_Factors load_factors;
};

// The list in order of creation: built at most once per run, grown by each
// old position read, never released.
struct Legacy_NAD_List_State {
  std::list<Legacy_NAD_Entry> entries;
  Legacy_NAD_Entry* current = nullptr;
  bool built = false;
};
extern Legacy_NAD_List_State Legacy_NAD_List;

// Builds the list from DRAM/NADs-EC2.DEF (once per run): the default entry,
// then one entry per "#NAD" section; the current entry becomes the first of
// code 18 ("Deutschland"), else the first.  Returns the current entry.
Legacy_NAD_Entry* Build_Legacy_NAD_List();

// Appends an entry with the defaults above and makes it current.
Legacy_NAD_Entry* Add_Legacy_NAD_Entry();

// Reads item 5: a word that must be "Lastfaktoren" (otherwise nothing more
// is read), the version, 7 pairs, 21 more when the version is above 0, 12
// triples.  Returns the result of the last word read (1 read, 0 the line of
// the next part, EOF the end of the file).  A damaged word (a word that is
// no number, a number that is not finite, "1.5abc", a negative version)
// leaves the factors as they were and returns 0 (nad_damage_guard.h).
int Read_Legacy_Load_Factors(File_Words& file, Legacy_Load_Factors* factors);

// Reads the annex stored in an old position file (positioned after
// "ACTIV_NAD_EC2") as a new entry "lokale Definitionen" and links it to the
// first older entry equal in all groups and load factors (within 0.0001),
// which becomes current; the new entry is dropped then.  The search ends
// without a link at an entry that has, like the new one, a non-zero header
// in the EN 1992, EN 1993 or EN 1995 group.  Returns 1.
int Read_Legacy_Position_NAD(File_Words& file);

// The key under which an old position file holds its annex.
inline constexpr const char* OLD_POSITION_NAD_KEY = "ACTIV_NAD_EC2";

// 1 when the open position file holds an annex under the old key
// "ACTIV_NAD_EC2" (read into the list as above), else 0.  Its lines end at
// CR, LF or CR LF.
int Read_Legacy_NAD_Key(std::FILE* position_file);

// The name of the current entry, "*** unbekannt ***" when there is none.
const char* Get_Legacy_NAD_Name();

// Forgets the list, as at the start of a run.  For tests.
void Forget_Legacy_NAD_List();
