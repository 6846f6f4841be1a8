/*
 * Looks up profiles by name and writes their dimensions and section values, converted from cm to
 * mm, into a Cross_Section. A Profile_Lookup carries the found records from Find_Library_Profile
 * to Apply_Library_Profile, which clears the profile when there are none. The setters start a
 * section anew and, on success, finish with Check_Cross_Section. Take_Library_Values and
 * Library_Differences start instead from the name a section already holds, the first refreshing
 * the section, the second comparing it with a filled copy. Match_Profile_Kind ties names to
 * profile kinds for them, and a notice tells the user which kinds can be chosen.
 */
#include "cross_sections/library_profiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "cross_sections/cross_section_check.h"
#include "cross_sections/profile_files.h"
#include "cross_sections/profile_library_link.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"

namespace {

constexpr double DEGREES = 57.29577951308232;      // per radian
constexpr double MIN_ANGLE = 0.01;                 // degrees; below it I_yz is 0
constexpr double MIN_RADIUS = 0.001;               // cm; below it the library has no root radius

// Set when the profile type notice has been shown; it stays set until
// Clear_Profile_Type_Message_Shown.
bool Message_Shown = false;

// The name is filled up with blanks, so code that compares or looks up a stored name trims it
// first.
void Set_Name(Cross_Section& section, const char* name) {
  std::snprintf(section.name, sizeof section.name, "%s", name);
  Pad_String_Blanks(section.name, PROFILE_NAME_SIZE);
}

void Clear_Profile(Cross_Section& s) {
  s.rolled = 0;
  s.r = s.r_2 = 0.0;
  s.h = s.t_w = s.b_fo = s.t_fo = s.b_fu = s.t_fu = 0.0;
  s.flange_slope = 0.0;
  // Look_Up_Own_Profile recognises this name and refuses it, so a cleared section is not looked up
  // again.
  Set_Name(s, PROFILE_NOT_FOUND_NAME);
  s.A = s.y_s = s.z_s = s.y_M = s.z_M = s.I_y = s.I_z = s.I_yz = s.I_T = s.I_w = s.alpha = 0.0;
  s.W_pl_y = s.W_pl_z = 0.0;
}

char First_Letter(const char* name) {
  while (name && *name == ' ') ++name;
  // A missing or blank name gives '\0', which equals none of the letters tested and so leads to
  // the fallback kind.
  return name && *name ? static_cast<char>(std::toupper(static_cast<unsigned char>(*name))) : '\0';
}

// A new library section with the dimensions and values of the named
// profile (kind 0, the default material).
void Init_Library_Section(Cross_Section* section, const char* name) {
  Init_Cross_Section(section);
  section->source = SECTION_SOURCE_LIBRARY;
  Profile_Lookup lookup;
  // The link is set up before the search, and its result is kept in the section because
  // Set_Library_Profile decides by it on the channel radii.
  section->new_manager = Check_Profile_Manager(&lookup);
  Find_Library_Profile(&lookup, name);
  Apply_Library_Profile(&lookup, section);
}

// Sets up a default section from the library.
void Set_Default_Library_Profile(Cross_Section* section, int kind, const char* name) {
  Init_Library_Section(section, name);
  section->kind = kind;
  // Takes off the blank padding that Set_Name added.
  Trim_String_Blanks(section->name);
  Init_Material_With_Strengths(&section->material);
  Check_Cross_Section(section, nullptr, 0, "");
}

}  // namespace

void Find_Library_Profile(Profile_Lookup* lookup, const char* name) {
  if (!lookup || !name) return;
  char trimmed[PROFILE_NAME_SIZE];
  std::snprintf(trimmed, sizeof trimmed, "%s", Trim_Into_Buffer(name));
  lookup->dimensions = Get_Profile_Dimensions(trimmed);
  lookup->data = Find_Profile_Data(trimmed);
  // The name is replaced on a hit; after a miss the lookup keeps the name it had, and
  // Apply_Library_Profile searches once more with that one.
  if (lookup->dimensions) std::memcpy(lookup->name, trimmed, sizeof trimmed);
  Pad_String_Blanks(lookup->name, PROFILE_NAME_SIZE);
}

bool Library_Has_Profile(const char* name) {
  Profile_Lookup lookup;
  Check_Profile_Manager(&lookup);  // the library's link set up as a section taken from it has it
  Find_Library_Profile(&lookup, name);
  return lookup.dimensions != nullptr;
}

void Apply_Library_Profile(Profile_Lookup* lookup, Cross_Section* section) {
  if (!lookup || !section) return;
  if (!lookup->dimensions) {
    // A copy, because the search writes into lookup->name while it still holds the name as its
    // argument.
    const std::string name = lookup->name;
    Find_Library_Profile(lookup, name.c_str());
  }
  if (!lookup->dimensions) {
    Clear_Profile(*section);
    return;
  }
  const float* f = lookup->dimensions->f;
  Cross_Section& s = *section;
  // Lengths take the factor 10, areas 100, plastic moduli 1000, second moments 1e4 and the warping
  // constant 1e6. Kind, material and source are left alone, so callers can apply a profile to a
  // section already in use.
  s.h = 10.0 * f[PF_H];
  s.b_fo = s.b_fu = 10.0 * f[PF_B];
  s.t_w = 10.0 * f[PF_T_W];
  s.t_fo = s.t_fu = 10.0 * f[PF_T_F];
  s.rolled = 1;
  // A profile without a root radius gets its flange thickness as r: with t_f = 1.0 cm and no
  // radius, r is 10 mm.
  s.r = f[PF_R] >= MIN_RADIUS ? 10.0 * f[PF_R] : s.t_fo;
  s.r_2 = std::max(0.0, 10.0 * f[PF_R_2]);
  s.flange_slope = std::max(0.0, static_cast<double>(f[PF_SLOPE]));
  Set_Name(s, Trim_Into_Buffer(lookup->name));
  s.A = 100.0 * f[PF_A];
  // The centroid is stored with y negative from the left edge and z taken from the edge opposite
  // the bottom: for h 30, left distance 7.5 and bottom distance 15 cm, y_s is -75 and z_s is 150
  // mm.
  s.y_s = -10.0 * f[PF_Y_LEFT];
  s.z_s = 10.0 * (f[PF_H] - f[PF_Z_BOTTOM]);
  s.I_y = 1e4 * f[PF_I_Y];
  s.I_z = 1e4 * f[PF_I_Z];
  // Kept in degrees, so the sine below converts back to radians. The factor 5000 is 1e4 for the
  // units times one half: I_1 - I_2 = 200 cm⁴ at 45° gives 5000 · 200 · sin(-90°) = -1e6 mm⁴.
  s.alpha = std::atan(f[PF_TAN_ALPHA]) * DEGREES;
  // I_yz = -(I_1 - I_2)/2 · sin 2α, in mm⁴ from cm⁴.
  s.I_yz = std::fabs(s.alpha) > MIN_ANGLE ? 5000.0 * (f[PF_I_1] - f[PF_I_2]) * std::sin(-2.0 * s.alpha / DEGREES) : 0.0;
  s.I_T = 1e4 * f[PF_I_T];
  s.I_w = 1e6 * f[PF_I_W];
  s.W_pl_y = 1000.0 * f[PF_W_PL_Y];
  s.W_pl_z = 1000.0 * f[PF_W_PL_Z];
  // The shear centre comes from the second record, which may be missing although the dimensions
  // were found; the offset is then 0.
  s.y_M = lookup->data ? 10.0 * lookup->data->f[PD_SHEAR_CENTRE_Y] : 0.0;
  s.z_M = 0.0;
}

// The kind is both input and output. A kind of 0 is filled in from the name and its first letter,
// so "HE280A" gives PROFILE_H; any other kind is merely tested and stays as it is. Returns 1 when
// kind and name agree, and 0 for a type without a library kind.
int Match_Profile_Kind(const char* name, int* kind) {
  if (!kind) return 0;
  const char first = First_Letter(name);
  const int k = *kind;
  switch (Get_Descriptor_Type_Of_Profile(name)) {
    case 0:
      if (k == 0) {
        *kind = first == 'H' ? PROFILE_H : first == 'D' ? PROFILE_DIL : first == 'S' ? PROFILE_S
              : first == 'W' ? PROFILE_W : PROFILE_I;
        return 1;
      }
      return Is_Profile_Family(FAMILY_I_LIKE, k);
    case 1:
      if (k == 0) *kind = PROFILE_RHS;
      return *kind == PROFILE_RHS;
    case 2:
      // The type covers two kinds, so a kind already chosen passes with either; the first letter
      // decides just for an unset one. Type 3 works alike.
      if (k == 0) *kind = first == 'C' ? PROFILE_CHANNEL : PROFILE_U;
      return *kind == PROFILE_CHANNEL || *kind == PROFILE_U;
    case 3:
      if (k == 0) *kind = first == 'T' ? PROFILE_T : PROFILE_HALF_I;
      return *kind == PROFILE_T || *kind == PROFILE_HALF_I;
    case 4:
      if (k == 0) *kind = PROFILE_ANGLE;
      return *kind == PROFILE_ANGLE;
    case 5:
      if (k == 0) *kind = PROFILE_Z;
      return *kind == PROFILE_Z;
    case 6:
      if (k == 0) *kind = PROFILE_CHS;
      return *kind == PROFILE_CHS;
    default:
      return 0;
  }
}

namespace {

// The library's profile of a library section that names one the library
// has: true with the lookup filled.
bool Look_Up_Own_Profile(const Cross_Section& s, Profile_Lookup& lookup) {
  // Sections of another source, blank names and the not-found name are turned away before the
  // library is asked.
  if (s.source != SECTION_SOURCE_LIBRARY) return false;
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", s.name);
  Trim_String_Blanks(name);
  if (name[0] == '\0' || std::strcmp(name, PROFILE_NOT_FOUND_NAME) == 0) return false;
  Check_Profile_Manager(&lookup);  // the library's link set up as a section taken from it has it
  Find_Library_Profile(&lookup, name);
  return lookup.dimensions != nullptr;
}

// The dimensions a library profile gives, as the input names them.
constexpr Section_Input_Dimension LIBRARY_DIMENSIONS[] = {
    {"h", "", &Cross_Section::h},     {"t", "w", &Cross_Section::t_w},  {"b", "fo", &Cross_Section::b_fo},
    {"t", "fo", &Cross_Section::t_fo}, {"b", "fu", &Cross_Section::b_fu}, {"t", "fu", &Cross_Section::t_fu},
    {"r", "", &Cross_Section::r},     {"r", "2", &Cross_Section::r_2}};

}  // namespace

std::vector<Library_Difference> Library_Differences(const Cross_Section& s) {
  std::vector<Library_Difference> differences;
  Profile_Lookup lookup;
  if (!Look_Up_Own_Profile(s, lookup)) return differences;
  // Starting from a copy keeps the fields the library does not set equal, and the caller's section
  // stays unchanged.
  Cross_Section library = s;
  Apply_Library_Profile(&lookup, &library);
  using What = Library_Difference::What;
  // A section that stores no dimension at all names its profile alone: the
  // library gives its values, and it sets nothing stored aside.
  const bool name_alone = std::all_of(std::begin(LIBRARY_DIMENSIONS), std::end(LIBRARY_DIMENSIONS),
                                      [&s](const Section_Input_Dimension& d) { return s.*d.value == 0.0; });
  int kind = s.kind, library_kind = PROFILE_NONE;
  Match_Profile_Kind(library.name, &library_kind);  // the kind the name gives
  // An unset kind is accepted for a name alone but counts as a difference once dimensions are
  // stored. It is tested first in both branches, since Match_Profile_Kind would otherwise fill it
  // in and report agreement.
  if (name_alone ? kind != PROFILE_NONE && !Match_Profile_Kind(library.name, &kind)
                 : kind == PROFILE_NONE || !Match_Profile_Kind(library.name, &kind))
    differences.push_back({What::kind, {}, static_cast<double>(s.kind), static_cast<double>(library_kind)});
  if (name_alone) return differences;
  if (s.rolled != library.rolled)
    differences.push_back({What::rolled, {}, static_cast<double>(s.rolled), static_cast<double>(library.rolled)});
  for (const Section_Input_Dimension& d : LIBRARY_DIMENSIONS)
    // NaN differs as well.
    if (!(std::fabs(s.*d.value - library.*d.value) <= LIBRARY_VALUE_TOLERANCE))
      differences.push_back({What::dimension, d, s.*d.value, library.*d.value});
  return differences;
}

void Take_Library_Values(Cross_Section* section) {
  Profile_Lookup lookup;
  // An unknown profile leaves the section as it is, whereas Apply_Library_Profile would clear it.
  if (!section || !Look_Up_Own_Profile(*section, lookup)) return;
  Apply_Library_Profile(&lookup, section);
  if (section->kind == PROFILE_NONE) Match_Profile_Kind(section->name, &section->kind);
}

int Set_Library_Profile(Cross_Section* section, const char* name) {
  if (!section) return 1;
  Material_Record material;
  // Material, a_o and a_u are saved first because the section is initialised anew below. The name
  // is read again after the section's own name has been rewritten, so it should not point into the
  // section.
  Copy_Material(&section->material, &material);
  const double a_o = section->a_o, a_u = section->a_u;
  Init_Library_Section(section, name);
  section->a_o = a_o;
  section->a_u = a_u;
  section->kind = PROFILE_NONE;
  // On a 1 from here the section has already been rebuilt, so a caller who needs the old one must
  // keep a copy.
  if (!Match_Profile_Kind(name, &section->kind)) return 1;
  Copy_Material(&material, &section->material);
  // Without the new manager a channel ends up with the larger radius in r: 5 and 10 become 10 and
  // 5.
  if (!section->new_manager && section->kind == PROFILE_CHANNEL && section->r < section->r_2)
    std::swap(section->r, section->r_2);
  Check_Cross_Section(section, nullptr, 0, "");
  return 0;
}

void Set_Profile_HE280A(Cross_Section* section) {
  if (section) Set_Default_Library_Profile(section, PROFILE_H, "HE280A");
}

void Set_Profile_L120X10(Cross_Section* section) {
  // The library's spelling of the name depends on whether the profile manager is there.
  if (section) Set_Default_Library_Profile(section, PROFILE_ANGLE, Check_Profile_Manager(nullptr) ? "L 120 X 10" : "L120X10");
}

void Set_Default_Flat_Bar(Cross_Section* section) {
  if (!section) return;
  Init_Cross_Section(section);
  section->source = SECTION_SOURCE_PARAMETRIC;
  section->kind = PROFILE_FLAT_BAR;
  section->h = 100.0;
  section->t_w = 10.0;
  Init_Material_With_Strengths(&section->material);
  Check_Cross_Section(section, nullptr, 0, "");
}

void Show_Profile_Type_Message(const char* text, const int* kinds, int count, int mode) {
  struct Type {
    int kind;
    const char* letter;
  };
  static const Type library_types[] = {{PROFILE_I, "I"},        {PROFILE_H, "H"},       {PROFILE_DIL, "D"},
                                       {PROFILE_S, "S"},        {PROFILE_W, "W"},       {PROFILE_ANGLE, "L"},
                                       {PROFILE_U, "U"},        {PROFILE_CHANNEL, "C"}, {PROFILE_T, "T"},
                                       {PROFILE_HALF_I, "I/2"}, {PROFILE_CHS, "Kreisrohr"},
                                       {PROFILE_RHS, "Rechteckrohr"}, {PROFILE_Z, "Z"}};
  static const Type parametric_types[] = {{PROFILE_FLAT_BAR, " 'Flachstahl' "},
                                          {PROFILE_ROUND_BAR, " 'Rundstahl' "},
                                          {PROFILE_BOX, " 'Hohlkasten' "},
                                          {PROFILE_TRAPEZOID, " 'Trapezprofil' "}};
  // Leaves before the flag is set, so a batch run does not count as having shown the notice.
  if (Program.batch_mode) return;  // a batch run shows no message
  // A 0 in the list stands for every kind. Without a list, or with a count of 0, no type is named.
  auto listed = [&](int kind) {
    for (int i = 0; i < count && kinds; ++i)
      if (kinds[i] == 0 || kinds[i] == kind) return true;
    return false;
  };
  std::vector<std::string> lines;
  if (text && *text) lines.emplace_back(text);
  // Without the profile file no profile is in the library: the file is
  // named, not the types.
  const std::string missing = mode == 0 ? std::string() : Missing_Profile_Table();
  if (!missing.empty()) {
    lines.insert(lines.end(), {"Die Profildatei", missing, "ist nicht vorhanden."});
    Show_Notice("Profilauswahl", lines);
    Message_Shown = true;
    return;
  }
  if (mode == 0) {
    lines.emplace_back("Gewählter Profiltyp kann nicht berechnet werden"_cp);
  } else {
    lines.emplace_back("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp);
  }
  lines.emplace_back("Bitte wählen Sie ein Profil des Typs"_cp);
  // Mode 0 offers the parametric shapes too, one to a line; the library types follow in both
  // modes, joined on a single line such as " 'I'  'H' ".
  if (mode == 0)
    for (const Type& type : parametric_types)
      if (listed(type.kind)) lines.emplace_back(type.letter);
  std::string letters;
  for (const Type& type : library_types)
    if (listed(type.kind)) letters += std::string(" '") + type.letter + "' ";
  lines.push_back(letters);
  Show_Notice("Profilauswahl", lines);
  Message_Shown = true;
}

int Profile_Type_Message_Shown() { return Message_Shown ? 1 : 0; }

void Clear_Profile_Type_Message_Shown() { Message_Shown = false; }
