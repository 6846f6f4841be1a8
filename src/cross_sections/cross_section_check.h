// The check of a cross-section: validates the input fields per profile
// kind, corrects what it can (dimension order, minimum weld throats,
// through-welded seams, rolled and welded rules), reports what it cannot,
// and recomputes every derived field: clear web depth and flange widths,
// the section values of the thin-walled analysis, then closed-form area,
// perimeter, shear areas, centroid and second moments, which replace the
// analysis values.  Last it sets the material's strengths for the
// governing plate thickness.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "cross_sections/cross_section.h"

// Checks the section.  0 when it is valid or not subject to the check (none,
// kind 0); 1 on an input error ("Fehler bei der Querschnittsbeschreibung":
// the corrections stay, no derived value is computed), a library name of
// fewer than 3 characters without blanks ("Fehler bei der Profilauswahl":
// nothing changed), a section of the descriptor route (source 2, which has
// no section values here; "Fehler bei der Querschnittsbeschreibung"), or an
// error of the material strengths (all derived values set).  Errors go into
// the list (none: no line) after the label (none: empty) with the red alarm
// marker, and with the message switch into a message box (never in batch
// mode).  A negative flange width or thickness of a kind with flanges
// (I-like, box, T, half I, trapezoid) is such an input error as well, with
// nothing corrected: no other plate's value is taken for it; so is a
// missing flange width (Missing_Flange_Width).  A weld throat
// raised to 3 mm gets a list line of its own, which
// says that the section values take 3 mm: "wirksame Nahtdicke a_o = 2.9 mm
// < 3.0 mm: für die Querschnittswerte wird a_o = 3.0 mm gesetzt." (a_u
// without the full stop), the throat written against 3 mm so that "<"
// reads true ("2.95 mm").
int Check_Cross_Section(Cross_Section* section, std::FILE* list, int message_flag, const char* label);

// What makes Check_Cross_Section refuse a section's input as "Fehler bei
// der Querschnittsbeschreibung", named by its dimension: a flange width or
// thickness below 0 (negative), a dimension the kind needs that is missing
// (below 0.001 mm, a height or leg too short for its flange thicknesses
// included), one out of proportion with the others (a height below the
// flange thicknesses it holds, a leg narrower than the web, an overhang
// beyond half its flange), or a kind the check does not know (no
// dimension).  None for a valid section, one of kind 0 and one of the
// descriptor route (which the check refuses as a whole).
struct Section_Input_Fault {
  enum class Kind { none, negative, missing, proportion, kind };
  Kind kind = Kind::none;
  double Cross_Section::*dimension = nullptr;
};
Section_Input_Fault Find_Section_Input_Fault(const Cross_Section& section);

// The flange thickness that the check takes from the other flange of an
// I-like section or a box girder because it is missing (from 0 to below
// 0.001 mm), the other one being given: t_fo takes t_fu, else t_fu takes
// t_fo.  None for every other kind, when both or neither are missing, and
// when either is negative: a negative thickness is no missing one but an
// input error, which the check refuses with the value kept as entered.
enum class Flange_Thickness_Taken { none, top_from_bottom, bottom_from_top };
Flange_Thickness_Taken Missing_Flange_Thickness(const Cross_Section& section);

// The input dimensions of a section as the person enters them (h, t_w,
// b_fo, t_fo, b_fu, t_fu, the overhangs of a box, the fillet radius and the
// weld throats): the symbol and subscript each is named by, and its field.
struct Section_Input_Dimension {
  const char* symbol;
  const char* subscript;  // "" for none
  double Cross_Section::*value;
};
inline constexpr Section_Input_Dimension SECTION_INPUT_DIMENSIONS[] = {
    {"h", "", &Cross_Section::h},        {"t", "w", &Cross_Section::t_w},   {"b", "fo", &Cross_Section::b_fo},
    {"t", "fo", &Cross_Section::t_fo},   {"b", "fu", &Cross_Section::b_fu}, {"t", "fu", &Cross_Section::t_fu},
    {"b", "uo", &Cross_Section::b_uo},   {"b", "uu", &Cross_Section::b_uu}, {"r", "", &Cross_Section::r},
    {"a", "o", &Cross_Section::a_o},     {"a", "u", &Cross_Section::a_u}};

// Every input dimension of the section (SECTION_INPUT_DIMENSIONS and r_2)
// becomes the value a position file holding it gives back
// (Position_File_Value): the parametric input that a section takes over
// from its library profile (single-precision values, 18.9999995 mm for a
// flange of 19 mm) is computed as the file saved holds it, which a run of
// that file computes with.  Nothing for none.
void Take_Input_As_Position_File_Holds(Cross_Section* section);

// One dimension row of a parametric section's input as the profile panel
// shows it: the label, the symbol and subscript the field is named by, and
// the field.
struct Section_Dimension_Row {
  const char* label;
  const char* symbol;
  const char* subscript;  // "" for none
  double Cross_Section::*value;
};

// The dimension rows of a kind in the panel's order, of the simplified
// input (detailed false: one flange width and thickness of an I section,
// one thickness of an angle, a channel, a hollow or trapezoid section) or
// the detailed one; none for kind 0 and a kind outside 1 to 17.
std::vector<Section_Dimension_Row> Section_Dimension_Rows(int kind, bool detailed);

// A copy of a section's input: a dimension the input of the kind does not
// show, which takes the value of one it shows (simplified input: b_fu and
// t_fu of the I family from b_fo and t_fo, the angle's t_fo from t_w, the
// web thickness t_w of a channel, U, hollow rectangle or trapezoid from
// t_fo; a box in either input: the bottom overhang and flange thickness
// from the top ones).  The simplified input of the I family has one weld
// as well: the bottom junction's follows the top one's.
struct Section_Input_Copy {
  double Cross_Section::*copy;
  double Cross_Section::*source;
};
std::vector<Section_Input_Copy> Section_Input_Copies(int kind, bool detailed);

// The values the check of a section derives from its input (the clear web
// depth and widths, the shear areas, area, perimeter, centroid, shear
// centre, second moments, torsion and warping constants, principal angle,
// plastic moduli and the symmetry flag) taken from a checked copy of it,
// its input left as it is.  Nothing for none.
void Take_Derived_Section_Values(const Cross_Section* checked, Cross_Section* section);

// An input dimension of a section of the kind named as the page that edits
// it names it (simplified or detailed input): its row's symbol and
// subscript (a flat bar's t_w is "t", a round bar's h "d"), the fillet
// radius "r", a weld throat "a" (the detailed I family "a_o", "a_u"); a
// field the page shows no row for (a copy of the simplified input) keeps
// its name of SECTION_INPUT_DIMENSIONS.
Section_Input_Dimension Page_Named_Dimension(int kind, bool detailed, const Section_Input_Dimension& dimension);

// Whether a flange width of a kind whose flange is raised to the web's
// thickness when narrower (b_fo and b_fu of an I-like section, b_fo of a T
// or half I) is missing: from 0 to below 0.001 mm.  Such a flange is no
// flange at all; the check refuses it rather than take the web's thickness
// for it.  false for any other width and kind, and for a negative width
// (an input error of its own).
bool Missing_Flange_Width(const Cross_Section& section, double Cross_Section::*width);

// The width the check takes for such a flange: the web's thickness t_w when
// the flange is given but narrower than the web, else the width as it
// stands.
double Flange_Width_Taken(const Cross_Section& section, double Cross_Section::*width);

// The junctions whose fillet welds the caller verifies with the throat
// entered (Check_Entered_Cross_Section), bits of entered_throat_welds.
inline constexpr unsigned ENTERED_THROAT_WELDS_TOP = 0x1;
inline constexpr unsigned ENTERED_THROAT_WELDS_BOTTOM = 0x2;
// The junctions whose throat the caller refuses as no weld, with a line of
// its own (bits of entered_throat_welds as well): the check still takes 3 mm
// for the section values, but writes no raise line, so that a refused
// throat is named by its refusal alone.
inline constexpr unsigned REFUSED_THROAT_TOP = 0x4;
inline constexpr unsigned REFUSED_THROAT_BOTTOM = 0x8;

// Check_Cross_Section, telling a refusal of the material apart: with
// material_refused given it becomes 1 when the section's input was valid
// and only its material has no strengths for the governing plate thickness
// (the material's own line says why), else 0.  The raise line of a
// junction in entered_throat_welds adds that its welds are verified with
// the throat entered: ", die Halsnähte werden mit a_o = 2.9 mm
// nachgewiesen: Bedingung nach EC 3-1-8 sollte eingehalten werden".
int Check_Cross_Section_And_Material(Cross_Section* section, std::FILE* list, int message_flag, const char* label,
                                     int* material_refused, unsigned entered_throat_welds = 0);

// How a check of an entered section (Check_Entered_Cross_Section) reports,
// as Check_Cross_Section_And_Material takes it: the list (none: no line),
// the message switch, the label (none: empty), where a refusal of the
// material alone is told (none: not told) and the junctions whose raise
// line names the welds verified with the throat entered or a refused
// throat (the bits above).  The default is the silent check.
struct Entered_Section_Report {
  std::FILE* list = nullptr;
  int message_flag = 0;
  const char* label = nullptr;
  int* material_refused = nullptr;
  unsigned entered_throat_welds = 0;
};

// The one check of a section that holds what the person entered (a
// position's girder or stiffener, as the pages show it and the position
// file keeps it, or a run's copy of it), in place.  It gives every run,
// the turn of a girder loaded on its bottom flange and a save their
// section: Check_Cross_Section_And_Material with the report given, whose
// corrections stay and whose derived values take 3 mm for a fillet-weld
// throat below it (EN 1993-1-8 4.5.2(2): a throat above 0.01 mm at a
// junction that is not through-welded), as do the values that
// with_raised_throats adds to the section while the throat is raised (the
// values of the section with its stiffeners, which check it anew; called
// whatever the check gave).  Then the throats are set back to those
// entered, a_o and a_u: a weld is verified with the throat it has (the
// list notes it against the recommendation), and a save writes what was
// entered.  Every other correction of the check stays; a through-welded
// junction keeps t_w/2 and a section of one junction type a_u = a_o.  The
// check's result; 0 for none.
int Check_Entered_Cross_Section(Cross_Section* section, const Entered_Section_Report& report = {},
                                const std::function<void(Cross_Section&)>& with_raised_throats = nullptr);

// Rewrites a library name of the HE series with its letter at the end
// ("HEA200" becomes "HE200A", "HEB 300" becomes "HE 300B"): when the
// upper-cased, trimmed name starts with "HE", its third character is A, B or
// M and its last character is not a letter, "HE" is followed by every
// character from the third on that is not a letter, then every one that is,
// each in order, and the result replaces the first characters of the name.
// Any other name is left untouched.  Nothing for none.
void Normalize_HE_Profile_Name(char* name);
