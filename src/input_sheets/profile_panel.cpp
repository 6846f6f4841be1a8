#include "input_sheets/profile_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/input_check.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/profile_library_link.h"
#include "cross_sections/profile_lookup.h"
#include "cross_sections/profile_files.h"
#include "cross_sections/profile_manager.h"
#include "position/open_position.h"
#include "output/shared_dialogs.h"
#include "platform/cp850_text.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

namespace {

// Most kinds read from a list of allowed kinds.
constexpr int MAX_ALLOWED_KINDS = PROFILE_KIND_COUNT;

// The kind names of the kind list, 10 characters each.
constexpr const char* KIND_NAMES[PROFILE_KIND_COUNT] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil "_cp, "Hohlkasten", "Trapez    "};
constexpr int KIND_NAME_SIZE = 12;
constexpr int KIND_LIST_WIDTH = 10;  // characters

// The bitmaps of the profile manager's picture and button, files of the
// environment, and the button's size.
constexpr const char* MANAGER_PICTURE = "bmp_t\\Prof_ManagerS.bmp";
constexpr const char* MANAGER_BUTTON = "bmp_t\\but_options.bmp";
constexpr int MANAGER_BUTTON_WIDTH = 50, MANAGER_BUTTON_HEIGHT = 24;
constexpr int MANAGER_PICTURE_HEIGHT = 48;
constexpr int HAND_CURSOR = 18;

// The families the profile manager offers when every kind is allowed.
constexpr const char* ALL_FAMILIES = "ZKULTDR";

// Columns of the parametric rows, from the panel's x.
constexpr int LABEL_DX = 20;
constexpr int SYMBOL_DX = 165;
constexpr int FIELD_DX = 200;
constexpr int UNIT_DX = 265;
constexpr int INDEX_DY = 2;

// One panel's state, kept by the order of the panels on the page.
// The source buttons are bound to the slot's shown source: a switch to
// the library is only shown (pending) until a profile is taken, and the
// section keeps its own input until then.
struct Panel_Slot {
  std::array<std::array<char, KIND_NAME_SIZE>, PROFILE_KIND_COUNT> names{};
  std::array<Choice_Entry, PROFILE_KIND_COUNT> kinds{};
  Profile_Lookup lookup;
  int manager_request = 0;
  Cross_Section* section = nullptr;        // the section the slot was built for last
  int shown_source = -1;                   // bound to the source buttons
  int built_source = -1;                   // the source shown before the buttons were pressed
  bool pending = false;                    // the library shown, no profile taken yet
  char pending_name[PROFILE_NAME_SIZE] = {};  // a name typed while pending
  std::vector<int> allowed;                // the kinds the panel allows, as its last build was given them
  const char* message_name = nullptr;      // put before the message on the kinds allowed
};
std::array<Panel_Slot, PROFILE_PANEL_SLOTS> slots;
int panel_counter = 0;
bool slots_cleared = false;
// Whether the environment's new profile manager is installed: it names the
// profile, and the name field only shows it (asked at the first build).
bool manager_installed = false;

bool Is_I_Family(int kind) { return Is_I_Like(kind); }

// A 0 in the list allows every kind.
bool Allows_Any(const std::vector<int>& allowed) {
  return std::find(allowed.begin(), allowed.end(), PROFILE_NONE) != allowed.end();
}

bool Allows(const std::vector<int>& allowed, int kind) {
  return Allows_Any(allowed) || std::find(allowed.begin(), allowed.end(), kind) != allowed.end();
}

// The kind list's colours (Screen_Colours): silver for what cannot be
// chosen, entry 0 blue, the allowed kinds by how well they are supported.
int Kind_Colour(int kind, const std::vector<int>& allowed, int editable) {
  const Screen_Colour_Set& c = Screen_Colours;
  if (!editable || allowed.empty()) return c.silver;
  if (kind == PROFILE_NONE) return c.blue;
  if (!Allows(allowed, kind)) return c.silver;
  switch (kind) {
    case PROFILE_FLAT_BAR:
    case PROFILE_ROUND_BAR:
    case PROFILE_BOX:
    case PROFILE_TRAPEZOID:
      return c.green;
    case PROFILE_ANGLE:
    case PROFILE_CHANNEL:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_HALF_I:
      return Program.application_number == EDITION_PLATE_BUCKLING ? c.black : c.brown;
    case PROFILE_RHS:
    case PROFILE_CHS:
    case PROFILE_Z:
      return c.brown;
    default:
      return Is_I_Family(kind) ? c.black : c.silver;
  }
}

// A section's name without its blanks.
std::string Trimmed_Name(const char* name) {
  char trimmed[PROFILE_NAME_SIZE];
  std::snprintf(trimmed, sizeof trimmed, "%s", name);
  Trim_String_Blanks(trimmed);
  return trimmed;
}

// Whether two sections hold the same kind and input dimensions.
bool Same_Input_Values(const Cross_Section& a, const Cross_Section& b) {
  return a.kind == b.kind && a.rolled == b.rolled && a.r_2 == b.r_2 &&
         std::all_of(std::begin(SECTION_INPUT_DIMENSIONS), std::end(SECTION_INPUT_DIMENSIONS),
                     [&](const Section_Input_Dimension& d) { return a.*d.value == b.*d.value; });
}

// A library section that names no profile yet: its name is blank (the
// girder of a new position) or the mark of a profile not found that a
// check of such a section leaves (PROFILE_NOT_FOUND_NAME).
bool Names_No_Profile(const char* name) {
  const std::string trimmed = Trimmed_Name(name);
  return trimmed.empty() || trimmed == PROFILE_NOT_FOUND_NAME;
}

// The family letters of the profile manager's filter.
std::string Manager_Filter(const std::vector<int>& allowed) {
  if (Allows_Any(allowed)) return ALL_FAMILIES;
  std::string filter;
  for (int kind : allowed) {
    char letter = '\0';
    if (kind == PROFILE_ANGLE) letter = 'L';
    else if (Is_I_Family(kind) || kind >= PROFILE_KIND_COUNT) letter = 'D';
    else if (kind == PROFILE_CHANNEL || kind == PROFILE_U) letter = 'U';
    else if (kind == PROFILE_RHS) letter = 'R';
    else if (kind == PROFILE_CHS) letter = 'K';
    else if (kind == PROFILE_T || kind == PROFILE_HALF_I) letter = 'T';
    else if (kind == PROFILE_Z) letter = 'Z';
    if (letter && filter.find(letter) == std::string::npos) filter += letter;
  }
  return filter;
}

// The kind the library name gives (HE 400 A an H, IPE 300 an I, as every
// run's check takes it from the library) when it is allowed, else the
// first allowed kind that fits the name; PROFILE_NONE when none fits.  (The
// first allowed kind of the I family, I, would turn a position's HE profile
// into an I at every build, and a save in which the run's check does not
// come to the library would keep it.)
int Allowed_Kind_Of_Name(const char* name, const std::vector<int>& allowed) {
  int kind = PROFILE_NONE;
  if (Match_Profile_Kind(name, &kind) && Allows(allowed, kind)) return kind;
  // The library's kind is not allowed (or the name gives none): the first
  // allowed kind that fits the name.
  const auto fits = std::find_if(allowed.begin(), allowed.end(), [name](int k) { return Match_Profile_Kind(name, &k); });
  return fits == allowed.end() ? PROFILE_NONE : *fits;
}

// That kind becomes the section's and the library values are copied.
// false when none fits.
bool Apply_First_Matching_Kind(Cross_Section& section, Profile_Lookup& lookup, const char* name,
                               const std::vector<int>& allowed) {
  const int kind = Allowed_Kind_Of_Name(name, allowed);
  if (kind == PROFILE_NONE) return false;
  section.kind = kind;
  Apply_Library_Profile(&lookup, &section);
  return true;
}

void Show_Type_Message(const std::vector<int>& allowed, const char* message_name) {
  Show_Profile_Type_Message(message_name, allowed.data(), static_cast<int>(allowed.size()), 1);
}

// Takes the looked-up profile into the section as a library section when
// the library has it and an allowed kind fits it; otherwise the section
// stays as it was.  true when taken.
bool Take_Library_Profile(Cross_Section& section, Profile_Lookup& lookup, const std::vector<int>& allowed) {
  if (!lookup.dimensions || !Apply_First_Matching_Kind(section, lookup, lookup.name, allowed)) return false;
  section.source = SECTION_SOURCE_LIBRARY;
  return true;
}

// Looks the name up into the slot's lookup (a fresh one: nothing of an
// earlier lookup is taken for it).  The name is copied first: it may be a
// text of the slots themselves (a pending name), which the lookup's
// clearing or its name must not overwrite while it is read.
void Look_Up(Panel_Slot& slot, const char* name) {
  const std::string wanted = name ? name : "";
  Clear_Profile_Lookup(&slot.lookup);
  std::snprintf(slot.lookup.name, sizeof slot.lookup.name, "%s", wanted.c_str());
  Find_Library_Profile(&slot.lookup, name ? wanted.c_str() : nullptr);
  Pad_String_Blanks(slot.lookup.name, PROFILE_NAME_SIZE);
}

// What the panel draws with.
struct Panel {
  int area;
  int x;
  int line;
  int field;
  int label_colour;
  int unit_colour;
  const int* slot;
};

// Symbol with its subscript, field and unit of a dimension at y.
void Add_Value(const Panel& p, int y, const char* symbol, const char* index, double* value, int index_dx) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Text(p.area, p.x + SYMBOL_DX, y, symbol, c.font_normal, p.label_colour, 0);
  if (index && *index) Add_Area_Text(p.area, p.x + index_dx, y + INDEX_DY, index, c.font_small, p.label_colour, 0);
  // The value stays as typed, a negative one or one beyond any girder's
  // included: the input check refuses it with its field (a 0 in its place
  // would be a missing plate, another plate's value taken).
  Add_Area_Float_Field(p.area, p.x + FIELD_DX, y, value, "%6.1f", c.font_normal, p.label_colour, p.slot);
  Add_Area_Text(p.area, p.x + UNIT_DX, y, "mm", c.font_normal, p.unit_colour, 0);
}

// One dimension row: the label (none: none) and the value; y steps on.
void Add_Row(const Panel& p, int& y, int label_dx, const char* label, const char* symbol, const char* index,
             double* value, int index_dx) {
  if (label) Add_Area_Text(p.area, p.x + label_dx, y, label, Screen_Colours.font_normal, p.label_colour, 0);
  Add_Value(p, y, symbol, index, value, index_dx);
  y += p.line;
}

// The subscript stands right after the narrow letters t, l, r (and the
// trapezoid's b), a little further after h, d, b and a.
int Index_Dx(const char* symbol, int kind) {
  const char s = symbol[0];
  return s == 't' || s == 'l' || s == 'r' || (s == 'b' && kind == PROFILE_TRAPEZOID) ? 171 : 173;
}

using S = Cross_Section;

// The title of a parametric panel that allows one kind only.
const char* Parametric_Title(int kind) {
  if (Is_I_Family(kind)) return "I-Profil";
  switch (kind) {
    case PROFILE_FLAT_BAR: return "Flachstahl";
    case PROFILE_ROUND_BAR: return "Rundeisen";
    case PROFILE_ANGLE: return "L-Profil";
    case PROFILE_CHANNEL: return "C-Profil";
    case PROFILE_U: return "U-Profil";
    case PROFILE_RHS: return "Rechteckhohlprofil";
    case PROFILE_CHS: return "Rohrprofil";
    case PROFILE_T:
    case PROFILE_HALF_I: return "T-Profil";
    case PROFILE_Z: return "Z-Profil";
    case PROFILE_BOX: return "Hohlkasten";
    case PROFILE_TRAPEZOID: return "Trapezprofil";
    default: return "";
  }
}

// The title of a library panel that allows one kind only, none for others.
const char* Library_Title(int kind) {
  switch (kind) {
    case PROFILE_ANGLE: return "L-Profil";
    case PROFILE_I: return "I-Profil";
    case PROFILE_RHS: return "Rechteckrohr";
    case PROFILE_CHS: return "Kreisrohr";
    case PROFILE_T: return "T-Profil";
    default: return nullptr;
  }
}

// The weld pair of one junction: fillet weld with its throat, or butt weld.
void Add_Weld_Pair(const Panel& p, int& y, int* butt_welded, double* throat, const char* index,
                   const char* butt_note) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Radio_Button(p.area, p.x + 60, y, "Kehlnaht", c.font_normal, p.label_colour, 0, butt_welded, p.slot);
  if (!*butt_welded) {
    Add_Area_Text(p.area, p.x + 111, y, ": Dicke", c.font_normal, p.label_colour, 0);
    Add_Value(p, y, "a", index, throat, 173);
  }
  y += p.field;
  // The record's switch of a full-penetration weld is 1.
  Add_Area_Radio_Button(p.area, p.x + 60, y, "Stumpfnaht", c.font_normal, p.label_colour, 1, butt_welded, p.slot);
  if (*butt_welded) Add_Area_Text(p.area, p.x + 126, y, butt_note, c.font_normal, p.label_colour, 0);
}

// The change callbacks of the panels' buttons and lists, one per slot: the
// routine given serves the slot's panel.
template <void (*Serve)(Panel_Slot&, int), std::size_t N>
void Slot_Callback(int value) {
  Serve(slots[N], value);
}
template <void (*Serve)(Panel_Slot&, int), std::size_t... N>
constexpr std::array<Area_Int_Callback, sizeof...(N)> Slot_Callbacks(std::index_sequence<N...>) {
  return {Slot_Callback<Serve, N>...};
}

// A kind the person chooses in the list that the panel does not allow is
// refused aloud: the message, and the first allowed kind.
void Choose_Kind(Panel_Slot& slot, int kind) {
  Cross_Section* s = slot.section;
  if (!s || slot.allowed.empty() || slot.allowed[0] == PROFILE_NONE || Allows(slot.allowed, kind)) return;
  Clear_Profile_Type_Message_Shown();
  Show_Type_Message(slot.allowed, slot.message_name);
  s->kind = slot.allowed[0];
}
constexpr auto KIND_CALLBACKS = Slot_Callbacks<Choose_Kind>(std::make_index_sequence<PROFILE_PANEL_SLOTS>());

void Add_Parametric(Cross_Section& s, const Panel_Slot& slot, const std::vector<int>& allowed, int area, int x,
                    int& y, int line, int field, int editable, bool detailed) {
  const Screen_Colour_Set& c = Screen_Colours;
  Panel p{area, x, line, field, editable ? c.black : c.silver, editable ? c.grey_160 : c.silver,
          Take_Input_Enable_Slot(editable)};
  // The kind stays as the section holds it, one read that the panel does
  // not allow included (the list shows it in silver, the input check
  // refuses what the edition cannot compute); a kind not allowed that the
  // person chooses is refused aloud (Kind_Chosen).
  const bool single_kind = allowed.size() == 1 && allowed[0] != PROFILE_NONE;
  if (!single_kind && !allowed.empty()) {
    Add_Area_Text(area, x + LABEL_DX, y, "Profilklasse", c.font_normal, p.label_colour, 0);
    Add_Area_Choice_List(area, x + SYMBOL_DX, y, slot.kinds.data(), c.font_normal, KIND_LIST_WIDTH,
                         PROFILE_KIND_COUNT, &s.kind, p.slot);
    Set_Item_Callback(area, KIND_CALLBACKS[static_cast<std::size_t>(panel_counter)]);
    y += line;
  }
  if (single_kind) {
    y -= line - 14;
    Add_Area_Filled_Rect(area, x + 20, y - 8, x + 175, y + 2, c.green_tint_1);
    Add_Area_Text(area, x + 25, y, Parametric_Title(s.kind), c.font_small, p.label_colour, 0);
    y += field;
  }

  if (s.kind <= PROFILE_NONE || s.kind >= PROFILE_KIND_COUNT) {
    const int yt = y - line + 14;
    Add_Area_Filled_Rect(area, x + 20, yt - 8, x + 175, yt + 2, c.green_tint_1);
  }
  for (const Section_Dimension_Row& row : Section_Dimension_Rows(s.kind, detailed))
    Add_Row(p, y, LABEL_DX, row.label, row.symbol, row.subscript, &(s.*row.value), Index_Dx(row.symbol, s.kind));
  // The copies of the simplified input follow the fields they copy when the
  // person changes one (Take_Option_Changes), not at a build.
  Note_Section_Input(s, detailed);
  if (s.kind == PROFILE_RHS || s.kind == PROFILE_CHS) {
    Add_Area_Radio_Button(area, x + 40, y, "kaltgefertigt", c.font_normal, p.label_colour, 0, &s.hot_finished, p.slot);
    Add_Area_Radio_Button(area, x + 160, y, "warmgefertigt", c.font_normal, p.label_colour, 1, &s.hot_finished, p.slot);
    y += line;
  }

  // Rolled or welded.
  const int k = s.kind;
  if (k == PROFILE_FLAT_BAR || k == PROFILE_ROUND_BAR || k == PROFILE_CHS || k == PROFILE_BOX || k == PROFILE_TRAPEZOID)
    return;
  p.slot = Take_Input_Enable_Slot(editable);
  Add_Area_Radio_Button(area, x + 40, y, "gewalztes Profil", c.font_normal, p.label_colour, 1, &s.rolled, p.slot);
  y += field;
  if (s.rolled) {
    Add_Row(p, y, 40, "Ausrundungsradius", "r", "", &s.r, 171);
    const bool toe_radius = k == PROFILE_ANGLE || k == PROFILE_CHANNEL || k == PROFILE_RHS || k == PROFILE_T ||
                            k == PROFILE_U || k == PROFILE_Z;
    if (toe_radius) Add_Row(p, y, 40, nullptr, "r", "2", &s.r_2, 171);
  }
  p.slot = Take_Input_Enable_Slot(editable);
  Add_Area_Radio_Button(area, x + 40, y, "geschweißtes Profil"_cp, c.font_normal, p.label_colour, 0, &s.rolled, p.slot);
  y += field;
  if (s.rolled || k == PROFILE_ANGLE || k == PROFILE_CHANNEL || k == PROFILE_RHS || k == PROFILE_U || k == PROFILE_Z)
    return;

  // Welds of the web-flange junctions.
  p.slot = Take_Input_Enable_Slot(editable);
  if (k == PROFILE_NONE) {
    Add_Row(p, y, 40, "Schweißnahtdicke"_cp, "a", "", &s.a_o, 173);
    return;
  }
  const bool detailed_i = detailed && Is_I_Family(k);
  Add_Weld_Pair(p, y, &s.through_welded_top, &s.a_o, detailed_i ? "o" : "",
                detailed_i ? " (oben durchgeschweißt)"_cp : " (durchgeschweißt)"_cp);
  if (detailed_i) {
    y += line;
    Add_Weld_Pair(p, y, &s.through_welded_bottom, &s.a_u, "u", " (unten durchgeschweißt)"_cp);
  }
  y += line;
}

// The profile manager at the button's request: a profile it answers with
// is taken when the library has it and an allowed kind fits it (else the
// message); a cancel, or no answer at all, changes nothing and says
// nothing.
void Serve_Manager_Request(Cross_Section& s, Panel_Slot& slot, const std::vector<int>& allowed,
                           const char* message_name) {
  slot.manager_request = 0;
  Clear_Profile_Type_Message_Shown();
  if (manager_installed) {
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", slot.lookup.name);
    Trim_String_Blanks(name);
    Set_Manager_Default_Profile(name);
    Set_Manager_Filter(Manager_Filter(allowed).c_str());
  } else {
    Set_Manager_Default_Profile(nullptr);
    Set_Manager_Filter(nullptr);
  }
  const char* answer = Run_Profile_Manager(1);
  if (!answer) return;
  // The section's name holds 39 characters: a longer name is no profile of
  // the library and is not cut to one.
  if (std::strlen(answer) >= sizeof slot.lookup.name) {
    Show_Type_Message(allowed, message_name);
    return;
  }
  Look_Up(slot, answer);
  if (Take_Library_Profile(s, slot.lookup, allowed)) {
    slot.pending = false;
    return;
  }
  Show_Type_Message(allowed, message_name);
  Clear_Profile_Lookup(&slot.lookup);
}

// The library part of the panel: the manager's picture and button, and
// the profile name.  While the switch to the library is pending the name
// field holds the slot's own name, which is taken as the manager's answer
// is.  true when the section is kept as read (a profile the library lacks,
// or stored values that are not the library's).
bool Add_Library(Cross_Section& s, Panel_Slot& slot, const std::vector<int>& allowed, int area, int x, int y_entry,
                 int& y, int line, int field, int editable, int name_width, const char* message_name) {
  const Screen_Colour_Set& c = Screen_Colours;
  const int label_colour = editable ? c.black : c.silver;
  const int* enable = Take_Input_Enable_Slot(editable);
  const int y_after_buttons = y;
  bool kept_as_read = false;
  int yl = y_entry - line;
  if (allowed.size() == 1) {
    if (const char* title = Library_Title(allowed[0])) {
      Add_Area_Text(area, x + 220, yl, title, c.font_small, label_colour, 0);
      yl += 5;
    }
  }
  Add_Area_Bitmap(area, MANAGER_PICTURE, x + 220, yl, x + 275, yl + MANAGER_PICTURE_HEIGHT,
                  Get_View_Area_Background(area));
  Add_Area_Bitmap_Button(area, x + 280, yl + 12, MANAGER_BUTTON_WIDTH, MANAGER_BUTTON_HEIGHT, MANAGER_BUTTON, 0,
                         c.white, HAND_CURSOR, "Profilmanager aufrufen", 1, &slot.manager_request, enable);

  if (slot.manager_request) {
    Serve_Manager_Request(s, slot, allowed, message_name);
  } else if (slot.pending) {
    // A name typed while pending is taken as a profile of the library.
    if (!Names_No_Profile(slot.pending_name)) {
      Look_Up(slot, slot.pending_name);
      if (Take_Library_Profile(s, slot.lookup, allowed)) {
        slot.pending = false;
      } else {
        if (!Profile_Type_Message_Shown()) Show_Type_Message(allowed, message_name);
        Clear_Profile_Lookup(&slot.lookup);
      }
    }
  } else if (!Names_No_Profile(s.name)) {
    // (A section that names no profile, one whose profile was not found,
    // is no choice to refuse: nothing is looked up until the user names or
    // picks a profile.)
    // A name typed into the field since the last build is the person's
    // choice of a profile, whose values the library gives.
    const Cross_Section* shown = Section_As_Shown(s);
    const bool typed =
        shown && Trimmed_Name(shown->name) != Trimmed_Name(s.name) && Same_Input_Values(*shown, s);
    Look_Up(slot, s.name);
    const bool allowed_kind = Allowed_Kind_Of_Name(s.name, allowed) != PROFILE_NONE;
    if (!slot.lookup.dimensions) {
      // A profile the library lacks is kept with its name and values as
      // read: the input check refuses it by name, and a save keeps it so.
      // Without the profile file the message names the file.
      if (!Missing_Profile_Table().empty() && !Profile_Type_Message_Shown()) Show_Type_Message(allowed, message_name);
      Clear_Profile_Lookup(&slot.lookup);
      kept_as_read = true;
    } else if (!typed && (!allowed_kind || !Library_Differences(s).empty())) {
      // So is a profile whose stored values are not the library's (its
      // kind, a dimension: a file written elsewhere or damaged), or one of
      // a kind the panel does not allow: the input check refuses them by
      // field, as a batch run of the file does.
      kept_as_read = true;
    } else if (!Apply_First_Matching_Kind(s, slot.lookup, s.name, allowed)) {
      // A profile typed of a kind not allowed is refused, its name cleared.
      if (!Profile_Type_Message_Shown()) Show_Type_Message(allowed, message_name);
      Clear_Profile_Lookup(&slot.lookup);
      s.name[0] = '\0';
      Pad_String_Blanks(s.name, PROFILE_NAME_SIZE);
    }
  }
  if (slot.pending) {
    slot.pending_name[0] = '\0';
    Pad_String_Blanks(slot.pending_name, PROFILE_NAME_SIZE);
  }
  slot.shown_source = slot.built_source = slot.pending ? SECTION_SOURCE_LIBRARY : s.source;

  y = std::max(yl + MANAGER_PICTURE_HEIGHT + field, y_after_buttons);
  char* name = slot.pending ? slot.pending_name : s.name;
  Pad_String_Blanks(name, PROFILE_NAME_SIZE);
  Add_Area_Text(area, x, y, "Profilname", c.font_normal, label_colour, 0);
  // With the new profile manager the name comes from the manager only.
  Add_Area_Text_Field(area, x + 80, y, name, c.font_normal, label_colour, manager_installed ? &c.off : enable);
  if (name_width >= 1 && name_width < PROFILE_NAME_SIZE) Set_Text_Field_Width(area, name_width);
  y += line;
  Keep_Section_As_Shown(s);
  return kept_as_read;
}

// The source the person chose with a button: the parametric input at
// once; the library only once a profile is taken (pending until then), or
// at once with the profile the section held there before the person left
// it for the parametric input.  What the section held under the source it
// comes back to returns (a trial switch and back changes nothing); what it
// holds now is kept (Switch_Section_Source).
void Choose_Source(Panel_Slot& slot, int source) {
  Cross_Section* s = slot.section;
  if (!s || source == slot.built_source) return;
  Switch_Section_Source(*s, source);
  if (source == SECTION_SOURCE_LIBRARY) {
    slot.pending = s->source != SECTION_SOURCE_LIBRARY;
    slot.pending_name[0] = '\0';
  } else {
    slot.pending = false;
    s->source = source;
    // The library's values it may take over are input now, which the file
    // saved holds with its digits.
    Take_Input_As_Position_File_Holds(s);
  }
  slot.shown_source = slot.built_source = slot.pending ? SECTION_SOURCE_LIBRARY : s->source;
}

constexpr auto SOURCE_CALLBACKS = Slot_Callbacks<Choose_Source>(std::make_index_sequence<PROFILE_PANEL_SLOTS>());

// The source the buttons show: the section's own, or the library while a
// switch to it is pending.  A slot built last for another section shows
// the section's own source.
void Show_Source(Cross_Section& s, Panel_Slot& slot) {
  if (slot.section != &s) {
    slot.section = &s;
    slot.pending = false;
  }
  if (s.source == SECTION_SOURCE_LIBRARY) slot.pending = false;
  slot.shown_source = slot.built_source = slot.pending ? SECTION_SOURCE_LIBRARY : s.source;
}

}  // namespace

void Reset_Profile_Panel_Count(int n) { panel_counter = n; }

void Add_Profile_Panel(Cross_Section* section, int area, int x, int* y, int line_step, int field_step, int,
                       int editable, const int* allowed_kinds, int, int, int detailed, int name_width, int,
                       const char* message_name) {
  if (!section || !y) return;
  if (panel_counter < 0 || panel_counter >= PROFILE_PANEL_SLOTS) return;
  Cross_Section& s = *section;
  const Screen_Colour_Set& c = Screen_Colours;
  if (!slots_cleared) {
    slots_cleared = true;
    for (Panel_Slot& slot : slots) {
      Clear_Profile_Lookup(&slot.lookup);
      slot.manager_request = 0;
    }
    manager_installed = Check_Profile_Manager(nullptr) != 0;
  }
  std::vector<int> allowed;
  for (int i = 0; allowed_kinds && i < MAX_ALLOWED_KINDS && allowed_kinds[i] >= 0; ++i)
    allowed.push_back(allowed_kinds[i]);

  Panel_Slot& slot = slots[static_cast<std::size_t>(panel_counter)];
  slot.allowed = allowed;
  slot.message_name = message_name;
  for (int kind = 0; kind < PROFILE_KIND_COUNT; ++kind) {
    std::snprintf(slot.names[kind].data(), KIND_NAME_SIZE, "%s", KIND_NAMES[kind]);
    slot.kinds[kind] = {Kind_Colour(kind, allowed, editable), slot.names[kind].data()};
  }

  const int* enable = Take_Input_Enable_Slot(editable);
  const int label_colour = editable ? c.black : c.silver;
  const int y_entry = *y;
  Show_Source(s, slot);
  const Area_Int_Callback source_chosen = SOURCE_CALLBACKS[static_cast<std::size_t>(panel_counter)];
  Add_Area_Radio_Button(area, x + 20, y_entry, "Profil aus Profilmanager", c.font_normal, label_colour,
                        SECTION_SOURCE_LIBRARY, &slot.shown_source, enable);
  Set_Item_Callback(area, source_chosen);
  Add_Area_Radio_Button(area, x + 20, y_entry + field_step, "parametrisiertes Stahlprofil", c.font_normal,
                        label_colour, SECTION_SOURCE_PARAMETRIC, &slot.shown_source, enable);
  Set_Item_Callback(area, source_chosen);
  int yp = y_entry + field_step + line_step;
  bool kept_as_read = false;
  if (slot.shown_source == SECTION_SOURCE_LIBRARY)
    kept_as_read =
        Add_Library(s, slot, allowed, area, x, y_entry, yp, line_step, field_step, editable, name_width, message_name);
  else if (s.source == SECTION_SOURCE_PARAMETRIC)
    Add_Parametric(s, slot, allowed, area, x, yp, line_step, field_step, editable, detailed != 0);

  Take_Input_Enable_Slot(editable);
  // A library section kept as read is not completed either: the check of
  // its kind would set stored values aside (a tube keeps no flanges), where
  // the input check refuses it as read.
  if (kept_as_read) {
    ++panel_counter;
    *y = yp;
    return;
  }
  // The section is what the person entered, and stays so: its check, on a
  // copy, completes the values derived from it (the section values shown),
  // and the input check says what it takes in place of an entry.
  Cross_Section checked;
  Copy_Cross_Section(section, &checked);
  Check_Entered_Cross_Section(&checked);
  Take_Derived_Section_Values(&checked, section);
  ++panel_counter;
  *y = yp;
}

std::string Profile_Panel_Symbol(int kind, int detailed, double Cross_Section::*dimension) {
  // A copy is named as the field it is set from.
  for (const Section_Input_Copy& c : Section_Input_Copies(kind, detailed != 0))
    if (c.copy == dimension) dimension = c.source;
  if (dimension == &S::r_2) return "r_2";
  // The panel shows its rows and, beside them, the radius and the throats.
  const std::vector<Section_Dimension_Row> rows = Section_Dimension_Rows(kind, detailed != 0);
  const bool shown = dimension == &S::r || dimension == &S::a_o || dimension == &S::a_u ||
                     std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.value == dimension; });
  if (!shown) return "";
  // Named as the input check's boxes name it (Page_Named_Dimension).
  for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS) {
    if (d.value != dimension) continue;
    const Section_Input_Dimension named = Page_Named_Dimension(kind, detailed != 0, d);
    return *named.subscript ? std::string(named.symbol) + "_" + named.subscript : named.symbol;
  }
  return "";
}
