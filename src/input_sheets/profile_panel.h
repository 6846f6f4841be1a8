// The input panel of one member cross-section on a page (the girder, the
// longitudinal and transverse stiffeners, the crossing girder): a profile
// from the environment's profile library, picked through the profile
// manager, or a parametric steel profile of one of the 18 kinds with its
// dimensions, rolled (root radii) or welded (weld throats of the web-flange
// junctions), and for hollow sections cold or hot formed.
//
// The section is edited in place, in mm.  A switch to "Profil aus
// Profilmanager" shows the library part at once but leaves the section as
// it is (its source and dimensions) until a profile is taken: one the
// manager answers with, or a name typed into the name field, that the
// library has and an allowed kind fits.  A cancel in the manager changes
// nothing and says nothing; switching back to the parametric input shows
// the section's own dimensions.  For a section of the position open at the
// window, what one source held is kept while the other is chosen and comes
// back with it (Switch_Section_Source, open_position.h): a library profile
// left for the parametric input returns at once, with its name, when the
// library is chosen again; a library profile's values taken over as the
// parametric input are put as the position file holds them
// (Take_Input_As_Position_File_Holds).  Every build adds the panel's
// items anew from the section and changes none of its input: its kind,
// name, dimensions, radii and welds stay as they are, a kind the panel
// does not allow included; the section's check runs on a copy, whose
// derived values (the section values) it takes (Take_Derived_Section_
// Values).  The copies of the simplified input follow the fields they copy
// when the person changes one (Section_Input_Copies, Take_Option_Changes:
// the panel notes which input it shows, Note_Section_Input).  Its number
// fields keep every value typed, a negative one or one beyond any girder's
// included: the input check refuses such a value with a box naming its
// field, and the value stays for the batch run to refuse.  A library
// section read with values that are not its profile's in the library
// (Library_Differences: its kind, a dimension), of a kind the panel does
// not allow, or whose profile the library lacks, is kept as read, neither
// taken from the library nor checked: the input check refuses it as a
// batch run of the file does.
//
// A page keeps up to ten panels in slots by the order in which it adds
// them, each with its kind list, its last library lookup and its request of
// the profile manager; a page must add the same panels in the same order on
// every build.  A panel beyond the tenth adds nothing.  Main thread only.
#pragma once

#include <string>

#include "cross_sections/cross_section.h"

// Panels a page can hold.
inline constexpr int PROFILE_PANEL_SLOTS = 10;

// Sets the counter of the panels of the page being built (the slot of the
// next panel) to n; the tab builders reset it to 0 before their blocks.
void Reset_Profile_Panel_Count(int n);

// Adds the panel at (x, *y) and sets *y below it.
// - allowed_kinds: kind numbers ended by a negative value (at most 18 are
//   read); a 0 among them allows every kind and lets a library profile's
//   name decide the kind.  None or empty: no kind is allowed (the kind list
//   all silver).
// - detailed 1: the full input with separate flange and leg thicknesses and
//   unsymmetric flanges; 0 the simplified input, whose copies make the
//   section symmetric as the person enters it.
// - name_width 1 .. 39: the library name's field shows that many
//   characters (0: the whole name).
// - message_name: a text put before the message that names the allowed
//   profile types (none: no text).
// material_flags, reserved, layout and width are not used (the panel has no
// material block; the line step is 22 and the field step 18 at every call).
// A library profile takes the kind the library gives its name (HE 400 A an
// H) where that kind is allowed, else the first allowed kind that fits.
// The message "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
// (naming the profile file instead when that is missing) answers the
// person: it is shown for a library profile typed or picked that the
// library lacks or of a kind not allowed (a name typed is then cleared; one
// from the manager is not taken), for a parametric kind not allowed chosen
// in the list (the first allowed kind is taken) and for a name from the
// profile manager longer than the 39 characters of the section's name (it
// is not taken); once until the panel clears the message switch again (a
// new request of the manager, a kind corrected).  Nothing for none.
void Add_Profile_Panel(Cross_Section* section, int area, int x, int* y, int line_step, int field_step, int width,
                       int editable, const int* allowed_kinds, int material_flags, int reserved, int detailed,
                       int name_width, int layout, const char* message_name);

// How a panel of the kind (detailed 1: the full input, 0 the simplified
// one) writes a dimension of its section: its symbol with the index ("t_w",
// "b_f", "t"); a copy of the simplified input as the field it is set from;
// "" for a dimension the panel does not show.
std::string Profile_Panel_Symbol(int kind, int detailed, double Cross_Section::*dimension);
