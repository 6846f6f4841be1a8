// The EN 1990 group of a national-annex set: partial factors and combination
// factors for buildings (EN 1990 Annex A1) and bridges (Annex A2), the "#EC0"
// section of an annex file and the load factors of the old annex list.  No
// verification of this program reads it: it is loaded with the annex, kept
// and written back.
//
// The member initialisers are the defaults (Init_NAD_EC0_Group): the values
// EN 1990 recommends, Tables A1.1, A1.2(B), A1.3, A2.1, A2.2, A2.3 and A2.4(B).
#pragma once

#include <cstdio>

#include "shell/file_words.h"

inline constexpr int EC0_SITUATIONS = 4;        // persistent/transient, accidental, seismic, serviceability/fatigue
inline constexpr int EC0_BUILDING_ACTIONS = 7;  // "ständige Lasten" ... "Erdbeben"
inline constexpr int EC0_BUILDING_CATEGORIES = 12;
inline constexpr int EC0_BRIDGE_ACTIONS = 15;   // "ständige Lasten" ... "Erdbeben"
inline constexpr int EC0_ROAD_BRIDGE_GROUPS = 14;
inline constexpr int EC0_FOOTBRIDGE_GROUPS = 7;
inline constexpr int EC0_RAILWAY_BRIDGE_GROUPS = 31;
inline constexpr int NAD_EC0_VERSION = 5;       // version of the section as written

// Building factors (gamma_F,sup, gamma_F,inf) per situation and kind of
// action: the recommended values, shared with the old annex list.
extern const double EC0_BUILDING_FACTOR_DEFAULTS[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2];
// (psi_0, psi_1, psi_2, psi_2E) per building category.
extern const double EC0_BUILDING_PSI_DEFAULTS[EC0_BUILDING_CATEGORIES][4];

struct NAD_EC0_Group {
  int version = 0;  // section version read; 0 for the defaults, 5 when written
  double building[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2];  // (gamma_F,sup, gamma_F,inf), A1.2
  double building_psi[EC0_BUILDING_CATEGORIES][4];           // (psi_0, psi_1, psi_2, psi_2E), A1.1
  double bridge[EC0_SITUATIONS][EC0_BRIDGE_ACTIONS][2];      // (gamma_F,sup, gamma_F,inf), A2.4
  double road_psi[EC0_ROAD_BRIDGE_GROUPS][3];                // (psi_0, psi_1, psi_2), A2.1
  double footbridge_psi[EC0_FOOTBRIDGE_GROUPS][3];           // A2.2
  double railway_psi[EC0_RAILWAY_BRIDGE_GROUPS][3];          // A2.3
  double track_factors[3];                                   // a for 1, 2, 3 and more loaded tracks

  NAD_EC0_Group();
  bool operator==(const NAD_EC0_Group&) const = default;
};

// Defaults as above, version 0.
void Init_NAD_EC0_Group(NAD_EC0_Group* group);

// Writes the section body: the 56 building factors as 28 lines of pairs, the
// psi_0, psi_1, psi_2 of the 12 categories as 12 lines, the version line
// " 5", the 120 bridge factors as 60 lines of pairs, the 53 bridge triples
// (road 14, footbridge 7, railway 31, track factors 1) and the 12 psi_2E on
// one last line without a line end; every value "%.2f".
void Write_NAD_EC0_Group(std::FILE* file, const NAD_EC0_Group* group);

// Formats of Read_NAD_EC0_Group.
inline constexpr int NAD_EC0_FORMAT_OLD_LIST = 0;    // after a line " Lastfaktoren <v>" before the next "#NAD"
inline constexpr int NAD_EC0_FORMAT_ANNEX_FILE = 1;  // "#EC0" section body

// Reads the body over the values the group holds.  With format 0 the line
// " Lastfaktoren" is looked for first (before the next "#NAD"); the number
// on its rest is the old version v (1 when it holds none), and without the
// line 0 is returned and nothing changes; with format 1 v = 1.  v = 0
// carries only the persistent/transient building pairs before the psi
// triples.  The version of the bridge part follows the triples (2 when it
// does not convert, and reading ends there); versions below 4 carry 14
// pairs per bridge situation, of which the eighth kind of action takes the
// seventh's pair; psi_2E comes with version 5.  The line of the next part
// or the end of the file ends the reading; what was read stays.  Returns
// the result of the last value read (1 when everything was read, 0 at the
// next part's line, EOF at the end of the file).  A damaged word (a word
// that is no number, a number that is not finite, "1.5abc", a negative
// version of the bridge part or of the old list's line) refuses the group:
// 0, and the group is as it was before the call (nad_damage_guard.h).
int Read_NAD_EC0_Group(File_Words& file, NAD_EC0_Group* group, int format);
