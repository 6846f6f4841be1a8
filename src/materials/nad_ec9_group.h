// The EN 1999 (aluminium) parameter group of a national-annex set and its
// "#EC9" section of an annex file.  The partial-safety-factor block takes
// its first two factors for aluminium materials through
// Get_NAD_EC9_Parameters (nad_set.h); the other values are loaded with the
// annex, kept and written back.
#pragma once

#include <cstdio>

#include "shell/file_words.h"

inline constexpr int NAD_EC9_VERSION = 5;

// The member initialisers are the defaults (Init_NAD_EC9_Group), the values
// EN 1999-1-1 recommends.
struct NAD_EC9_Group {
  int header = 0;                 // the set's NA_DE switch after loading; also stored in the section
  int version = NAD_EC9_VERSION;  // section version; a reader stores the version it read
  double gamma_M0 = 1.1;          // 6.1.3(1): cross-section failure; aluminium gamma_M0
  double gamma_M1 = 1.1;          // 6.1.3(1): member stability; aluminium gamma_M1
  double gamma_M2 = 1.25;         // 6.1.3(1): fracture in tension
  double gamma_Mp = 1.25;         // 8.1.1(2): pin connections
  double gamma_Mw = 1.25;         // 8.1.1(2): welded connections
  double gamma_Ms_ser = 1.1;      // 8.1.1(2): slip resistance, serviceability limit state
  double gamma_Ms_ult = 1.25;     // 8.1.1(2): slip resistance, ultimate limit state
  double gamma_Ma = 3.0;          // 8.1.1(2): adhesively bonded connections
  double gamma_Mp_ser = 1.0;      // 8.1.1(2): pins, serviceability limit state
  double C = 1.2;                 // 6.2.1(5) Note 2: constant C

  bool operator==(const NAD_EC9_Group&) const = default;
};

// Defaults as above.
inline void Init_NAD_EC9_Group(NAD_EC9_Group* group) {
  if (group) *group = NAD_EC9_Group{};
}

// Writes the section body, version 5: " %d\n" 5, " %d\n" header,
// " %lf %lf" gamma_M0 and gamma_M2, " %lf" each of gamma_Mp, gamma_Mw,
// gamma_Ms,ser, gamma_Ms,ult, gamma_Ma, gamma_Mp,ser and C, and " %lf\n"
// gamma_M1.
void Write_NAD_EC9_Group(std::FILE* file, const NAD_EC9_Group* group);

// Defaults first, then version and header and the factors by version: from
// version 1 gamma_M0 (version 4: gamma_M1 right after it; otherwise gamma_M1
// takes gamma_M0), gamma_M2 and gamma_Mp; from version 2 gamma_Mw ...
// gamma_Mp,ser; from version 3 C; from version 5 gamma_M1 at the end.  A
// version of 0 or less ends after the header.  Reading stops at the line of
// the next part or the end of the file; what was read stays.  The version
// read is stored.  Returns 0 when read as far as the version goes, 1
// otherwise.  A damaged word (a word that is no number, a number that is
// not finite, "12abc", a negative version) refuses the group: 1, and the
// group is as it was before the call (nad_damage_guard.h).
int Read_NAD_EC9_Group(File_Words& file, NAD_EC9_Group* group);
