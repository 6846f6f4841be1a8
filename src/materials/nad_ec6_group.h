// The EN 1996 (masonry) parameter group of a national-annex set and its
// "#EC6" section of an annex file.  No verification of this program reads
// it: it is loaded with the annex, kept and written back.
#pragma once

#include <cstdio>

#include "shell/file_words.h"

inline constexpr int NAD_EC6_VERSION = 1;

// The member initialisers are the defaults (Init_NAD_EC6_Group).  The group
// has no version field.
struct NAD_EC6_Group {
  int header = 0;                   // the set's NA_DE switch after loading; also stored in the section
  double gamma_M = 1.5;             // EN 1996-1-1 2.4.3: masonry, persistent and transient
  double gamma_M_accidental = 1.5;  // 2.4.3: accidental
  double gamma_M_seismic = 1.5;     // 2.4.3: seismic
  double gamma_M_ser = 1.0;         // 2.4.4: serviceability

  bool operator==(const NAD_EC6_Group&) const = default;
};

// Defaults as above.
void Init_NAD_EC6_Group(NAD_EC6_Group* group);

// Writes the section body: " %d\n" version 1, " %d\n" header, the three
// ultimate-limit-state gamma_M as " %lf" and the serviceability gamma_M as
// " %lf\n".
void Write_NAD_EC6_Group(std::FILE* file, const NAD_EC6_Group* group);

// Sets the header and the four factors to 0, then reads version and header;
// a version of 0 or less ends the reading (the factors stay 0).  Otherwise
// the four factors follow; reading stops at the line of the next part or the
// end of the file.  Returns 0 when read completely (or a version of 0 or
// less), 1 otherwise.  A damaged word (a word that is no number, a number
// that is not finite, "12abc", a negative version) refuses the group: 1,
// and the group is as it was before the call (nad_damage_guard.h).
int Read_NAD_EC6_Group(File_Words& file, NAD_EC6_Group* group);
