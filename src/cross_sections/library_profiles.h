// Library profiles: a rolled profile taken by name from the environment's
// profile library (profile_files.h) and copied into a Cross_Section of
// source 1, the kind that fits the library family, the three default
// sections, the message that names the profile types a choice allows, and
// the call of the environment's profile manager through which the user
// picks a profile.
//
// Main thread only: the manager's default name and filter, and the flag that
// the profile-type message was shown, live for the run.
#pragma once

#include <vector>

#include "cross_sections/cross_section.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/profile_lookup.h"

// The name of a library section whose profile was not found
// (Apply_Library_Profile): it names no profile.
inline constexpr const char* PROFILE_NOT_FOUND_NAME = "???";

// Looks the trimmed name up (Get_Profile_Dimensions, Find_Profile_Data) and
// stores the trimmed name in the lookup when dimensions were found; the
// lookup's name is then padded to 39 characters.  Nothing without both.
void Find_Library_Profile(Profile_Lookup* lookup, const char* name);

// Whether the library holds the profile of the name (trimmed): without it
// a library section names no profile whose values could be taken.
bool Library_Has_Profile(const char* name);

// Copies the lookup's profile into the section: h, b_fo = b_fu, t_w, t_fo =
// t_fu, rolled, r (t_fo when the library has none), r_2, the name, the
// library's A, centroid, I_y, I_z, I_yz (from the principal moments), α, I_T,
// I_w, W_pl,y, W_pl,z, y_M (database only) in mm units, and the flange slope.
// A lookup without dimensions is looked up again by its name; a profile
// still not found clears the section's profile (PROFILE_NOT_FOUND_NAME,
// all values 0).
// Source, kind, overhangs, throats and material are not touched.  Nothing
// without a lookup.
void Apply_Library_Profile(Profile_Lookup* lookup, Cross_Section* section);

// 1 when the kind fits the family of the name (a kind 0 is first set to the
// family's kind), else 0.
int Match_Profile_Kind(const char* name, int* kind);

// A stored dimension of a library section is the library's when it lies
// within this of the library's value (mm): the library holds its values in
// single precision (27.0000005 mm for a radius of 27 mm), the position
// file with six decimals; a profile's real dimensions differ by far more.
inline constexpr double LIBRARY_VALUE_TOLERANCE = 0.001;

// One stored value of a library section that its profile in the library
// does not have.
struct Library_Difference {
  enum class What { kind, rolled, dimension } what;
  Section_Input_Dimension dimension;  // for a dimension: its name (r_2 is "r_2") and field
  double stored;                      // the kind, the rolled switch or the dimension (mm) stored
  double library;                     // the library's (the kind the profile's name gives)
};

// The stored values of a library section (source 1) whose profile the
// library has that are not the library's: a kind outside the family of the
// profile's name (kind 0 included), a section that is not rolled, and each
// of h, t_w, b_fo, t_fo, b_fu, t_fu, r and r_2 further than
// LIBRARY_VALUE_TOLERANCE from the library's value (a negative one, or one
// beyond any bound, included).  A file this program wrote holds the
// library's values; one that holds others was written elsewhere or damaged,
// and which of the two the person meant cannot be told: the input check
// refuses each of them, and the window keeps them as read.  A section that
// stores no dimension at all (h to r_2 all 0) names its profile alone: only
// a kind given of another family is named.  None for another source, a
// section that names no profile and one whose profile the library lacks
// (refused by its name).
std::vector<Library_Difference> Library_Differences(const Cross_Section& section);

// The library's values of the section's profile (Apply_Library_Profile),
// the kind (or, for none, the kind the name gives) and material kept: what
// the window's profile panel takes at every build.  Nothing unless the
// section is of source 1 and the library has its profile.
void Take_Library_Values(Cross_Section* section);

// The library profile of the name into the section, keeping its material
// and the fillet-weld throats of its junctions (which a rolled profile
// does not use: they are the person's should it become a welded girder):
// source 1, the new-manager flag, the profile applied, the kind matched
// from 0 and the section checked silently.  0 on success, 1 without a
// section or when no kind fits (the section then keeps the applied values
// with the default material).
int Set_Library_Profile(Cross_Section* section, const char* name);

// The default sections: the library's HE 280 A (kind 5), the angle
// L 120 X 10 (kind 3), a flat bar 100 x 10 mm; default steel with strengths,
// checked silently.
void Set_Profile_HE280A(Cross_Section* section);
void Set_Profile_L120X10(Cross_Section* section);
void Set_Default_Flat_Bar(Cross_Section* section);

// A message box titled "Profilauswahl" naming the profile types that the
// listed kinds allow (a kind 0 stands for all), after the text when it is
// not empty.  Mode 0: types that cannot be computed; any other mode: types
// missing in the library; when the profile file that the library reads is
// missing (Missing_Profile_Table), the lines "Die Profildatei", its path
// and "ist nicht vorhanden." instead of the types.  A notice
// (shell/page_notices.h): while a page is built it waits until the page is
// drawn.  Nothing in batch mode.
void Show_Profile_Type_Message(const char* text, const int* kinds, int count, int mode);
// 1 when Show_Profile_Type_Message has been shown in this run, or since the
// last Clear_Profile_Type_Message_Shown, which a caller uses when a new
// message may be due.
int Profile_Type_Message_Shown();
void Clear_Profile_Type_Message_Shown();
