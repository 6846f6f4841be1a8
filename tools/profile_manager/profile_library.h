// The profile library as the profile manager shows it: the records of the
// profile file PROFIL (160 bytes each: the name in bytes 0-15, upper case
// and padded with blanks, then 35 floats, 32-bit little-endian, in cm
// units: 0 h, 1 b, 2 t_w, 3 t_f, 4 A, 9 I_y, 10 I_z), grouped into the
// families of rolled sections.
#pragma once

#include <iterator>
#include <string>
#include <vector>

struct Library_Profile {
  std::string name;  // as the library lists it (HE300B, L120X80X10)
  double h = 0, b = 0, t_w = 0, t_f = 0;  // mm
  double A = 0;                           // cm²
  double I_y = 0, I_z = 0;                // cm⁴
};

// The families in the order of their tabs (a family the library does not
// hold gets none); a name that fits none is shown under the last
// ("andere").
struct Profile_Family {
  const char* label;  // the tab's label
};
inline constexpr Profile_Family PROFILE_FAMILIES[] = {{"IPE"}, {"HE A"}, {"HE B"}, {"HE M"}, {"UPN"},
                                                      {"UPE"}, {"L"},    {"L ungl."}, {"andere"}};
inline constexpr int PROFILE_FAMILY_COUNT = static_cast<int>(std::size(PROFILE_FAMILIES));

// Reads the profile file; false with the reason when it cannot be read or
// is no profile file (a size that is no multiple of 160 bytes).
bool Read_Profile_Library(const std::string& path, std::vector<Library_Profile>* profiles, std::string* error);

// The family (index into PROFILE_FAMILIES) of a library name: IPE...,
// HE...A, HE...B, HE...M, UPN..., UPE..., L<a>X<t> (equal legs) and
// L<a>X<b>X<t> (unequal legs); any other name the last family.
int Family_Of(const std::string& name);

// The profiles of a family whose name holds the filter (ignoring case and
// blanks; an empty filter holds for all), ordered by depth, width and
// thicknesses, as the tables list them.
std::vector<const Library_Profile*> Profiles_Shown(const std::vector<Library_Profile>& profiles, int family,
                                                  const std::string& filter);
