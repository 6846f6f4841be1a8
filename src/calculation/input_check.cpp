#include "calculation/input_check.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "connections/weld_joint.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "cross_sections/web_geometry.h"
#include "crane_runway/fatigue_verification.h"
#include "crane_runway/flange_welds.h"
#include "crane_runway/load_introduction.h"
#include "crane_runway/wheel_load_effects.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_catalogue.h"
#include "materials/input_error_report.h"
#include "materials/material_record.h"
#include "materials/steel_grades.h"
#include "output/limit_relation.h"
#include "output/list_text_writer.h"
#include "output/verdict_markers.h"
#include "position/buckling_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/open_position.h"
#include "position/part_materials.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/view_area_events.h"

namespace {

constexpr double GEOMETRY_TOLERANCE = 0.001;  // mm: geometry limits are kept within it
constexpr double SMALL_LENGTH = 0.1;          // mm: a cut-out up to it is no cut-out
constexpr double LOAD_TOLERANCE = 0.001;      // N: a load up to it is no load
constexpr double SQRT_2 = 1.4142135623730951;
constexpr int LOAD_ON_TOP_FLANGE = 0;
constexpr int LOAD_ON_BOTTOM_FLANGE = 1;
constexpr int CRANE_CLASS_S4 = 4;
constexpr double NO_THROAT = 0.1;             // mm: a rail or flange weld throat up to it is no weld
constexpr double NO_SECTION_LENGTH = 0.001;   // mm: an intermittent weld's section up to it has no length

// Findings whose list line ends in the red alarm marker.  Formats with a
// "%s" for the multiplication dot take it before the number that follows.
// A value held against a limit is written "%.*lf", with the decimals of
// Decimals_Against_Limit, so that the relation the line states reads true.
struct Alarm_Message {
  const char* list;  // the line's text (printf format)
  const char* box;   // the box text (printf format); none: no box
  bool box_names_values = false;  // the box names the values as the line does (its text below the box text)
};

const Alarm_Message E1 = {"Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp,
                          "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp};
const Alarm_Message E2 = {"Schienenbreite größer als Trägerflanschbreite"_cp,
                          "Fehler: Schienenbreite größer als Trägerflanschbreite !"_cp};
const Alarm_Message E3 = {
    "Kranklasse S%d: Exzentrizität der Kranbahnlast |e╬\\y╬r| < max(b╬\\k╬r/4, t╬\\w╬r/2) = %.*lf mm"_cp,
    "Fehler: Kranklasse S%d: Exzentrizität der Kranbahnlast zu gering !"_cp};
const Alarm_Message E4 = {
    "Fehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = %.*lf mm < 1.2%sd╬\\0╬r = %.*lf mm"_cp,
    "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp};
const Alarm_Message E5 = {"Fehler: Abstand der Schrauben vom Profilrand Δe = %.*lf mm < 1.2%sd╬\\0╬r = %.*lf mm"_cp,
                          "Fehler: Abstand der Schrauben vom Profilrand zu gering !"_cp};
const Alarm_Message E6 = {"Fehler: Abstand der Schrauben vom Profilsteg Δe = %.*lf mm < d╬\\p╬r/2 = %.*lf mm"_cp,
                          "Fehler: Abstand der Schrauben vom Profilsteg zu gering !"_cp};
const Alarm_Message E7 = {"Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben)"_cp,
                          "Fehler: Schraubenfestigkeit zu gering (keine HV-Schrauben) !"_cp};
const Alarm_Message E8 = {"Fehler: Abstand der Radachsen"_cp, "Fehler: Abstand der Radachsen %s zu gering !"_cp};
const Alarm_Message E9 = {"Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp,
                          "Fehler: Abstand der Räder vom seitlichen Flanschrand %s zu gering !"_cp};
// A wheel on the bottom flange beyond the flange's fillet: the lever arm
// with the values it is formed of.
const Alarm_Message WHEEL_LEVER_ARM = {
    "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8%ss - n = %s mm ≤ 0 "
    "(b╬\\fu╬r = %s mm, t╬\\w╬r = %s mm, s = %s mm, n = %s mm)"_cp,
    "Fehler: Abstand der Räder vom seitlichen Flanschrand zu groß !"_cp, true};
const Alarm_Message E11 = {"Fehler bei Bestimmung des Profiltyps"_cp, nullptr};
const Alarm_Message E12 = {"Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp,
                           "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp};
const Alarm_Message E16 = {"Fehler: Abstand der Längssteife zum Obergurt"_cp,
                           "Fehler: Abstand der Längssteife zum Obergurt %s zu gering !"_cp};
const Alarm_Message E17 = {"Fehler: Abstand der Längssteifen voneinander"_cp,
                           "Fehler: Abstand der Längssteifen voneinander %s zu gering !"_cp};
const Alarm_Message E18 = {"Fehler: Abstand der Längssteife zum Untergurt"_cp,
                           "Fehler: Abstand der Längssteife zum Untergurt zu gering !"_cp};
// A partial factor that the edition divides by (its name as the subscript).
const Alarm_Message PARTIAL_FACTOR = {"Fehler: Teilsicherheitsbeiwert γ╬\\%s╬r = %.3lf zu gering"_cp,
                                      "Fehler: Teilsicherheitsbeiwert γ%s zu gering !"_cp};

// Findings written as a red failure line.
const Alarm_Message E10 = {"Fehler Quersteifen: Abstand der Quersteifen"_cp,
                           "Fehler Quersteifen: Abstand %s überprüfen!"_cp};
// The same line where a wheel off the web's axis (|e_y| > 0.001 mm) needs
// transverse stiffeners that the position has not switched on.
const Alarm_Message E10_ECCENTRIC = {E10.list, "Fehler: Exzentrizität %s erfordert Quersteifen !"_cp};
const Alarm_Message E13 = {"Fehler Quersteifen: Profilhöhe b╬\\q╬r = %.*lf > Gurtbreite min b╬\\f╬r = %.*lf mm"_cp,
                           "Fehler Quersteifen: Profilhöhe überprüfen!"_cp};
const Alarm_Message E14 = {
    "Fehler Quersteifen: Aussparung c╬\\st,q╬r = %.*lf > lichte Profilhöhe b╬\\q╬r' = %.*lf mm"_cp,
    "Fehler Quersteifen: Aussparung überprüfen!"_cp};
const Alarm_Message E15 = {
    "Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = %.*lf > lichte Profilhöhe der Quersteifen b╬\\q╬r' = %.*lf mm"_cp,
    "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp};

// A welded rail (means 1 to 3) whose throat a_w is no weld: its welds could
// not be verified.
const Alarm_Message RAIL_WELD_THROAT = {
    "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = %.*lf mm ≤ %.*lf mm"_cp,
    "Fehler: Nahtdicke der Schienenschweißnähte %s zu gering !"_cp};
// Intermittent or staggered rail welds without a section length: the wheel
// could not be carried by them.
const Alarm_Message RAIL_WELD_LENGTH = {
    "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = %.*lf mm ≤ %.*lf mm"_cp,
    "Fehler: Abschnittslänge der Schienenschweißnähte %s zu gering !"_cp};
// A vertical wheel or single load acting upwards ("Rad" or "Einzel", its
// symbol, the value in kN).
const Alarm_Message NEGATIVE_LOAD = {"Fehler: vertikale %slast %s = %.*lf kN < 0"_cp,
                                     "Fehler: vertikale %slast %s negativ !"_cp};
// An own detail category below 0 (the point from 1, the category's symbol
// and value).
const Alarm_Message NEGATIVE_CATEGORY = {"Fehler: Kerbpunkt %d: Kerbfall %s = %.*lf N/mm² < 0"_cp,
                                         "Fehler: Kerbpunkt %d: negativer Kerbfall !"_cp};

// A welded girder whose loaded flange is neither through-welded nor given
// a fillet-weld throat: its welds under the load could not be verified
// (the flange's name, "Obergurt" or "Untergurt", its throat's subscript and
// value, and the limit).
const Alarm_Message FLANGE_WELD_THROAT = {"Fehler: Halsnähte am %s a╬\\%s╬r = %.*lf mm ≤ %.*lf mm, nicht durchgeschweißt"_cp,
                                          "Fehler: Nahtdicke der Halsnähte am belasteten Gurt %s zu gering !"_cp};

// An input magnitude beyond its bound: the quantity with its value and the
// bound, both in the unit named (the box's in the page's unit).
const Alarm_Message OUT_OF_BOUNDS = {"Fehler: %s = %.*lf %s außerhalb der Grenze ±%.*lf %s"_cp,
                                     "Fehler: %s = %.*lf %s außerhalb der Grenze ±%.*lf %s !"_cp};

// A dimension, a weld throat or a spacing below 0: the field with its value
// in the unit named.  A negative value is no value of a girder (a typing
// slip, a damaged file); taking it as missing would compute another girder.
const Alarm_Message NEGATIVE_DIMENSION = {"Fehler: %s = %.*lf %s < 0"_cp, "Fehler: %s negativ !"_cp};
// A flange width from 0 to below 0.001 mm of a flange that the section
// check would otherwise raise to the web's thickness: no flange at all (the
// field with its value, the limit).
const Alarm_Message MISSING_FLANGE_WIDTH = {"Fehler: %s = %.*lf mm < %.*lf mm: Flanschbreite fehlt"_cp,
                                            "Fehler: %s fehlt !"_cp};
// A count of stiffeners below 0 (the field, the count).
const Alarm_Message NEGATIVE_COUNT = {"Fehler: %s = %d < 0"_cp, "Fehler: %s negativ !"_cp};
// A dimension that a section of its kind needs, missing (below 0.001 mm)
// or out of proportion with the others (Find_Section_Input_Fault): the
// field with its value, and the limit of a missing one.
const Alarm_Message MISSING_DIMENSION = {"Fehler: %s = %.*lf mm < %.*lf mm: Abmessung fehlt"_cp,
                                         "Fehler: %s fehlt !"_cp};
const Alarm_Message DIMENSION_OUT_OF_PROPORTION = {
    "Fehler: %s = %.*lf mm passt nicht zu den übrigen Abmessungen des Profils"_cp,
    "Fehler: %s passt nicht zu den übrigen Abmessungen des Profils !"_cp};
// A factor the verification multiplies by, given by the person, that is
// none (0 or below; the field, its value).
const Alarm_Message FACTOR_MISSING = {"Fehler: %s = %.*lf ≤ 0"_cp, "Fehler: %s zu gering !"_cp};
// A library profile that the profile library lacks (its name): the section
// keeps the name and the dimensions read.
const Alarm_Message LIBRARY_PROFILE_MISSING = {"Fehler: Profil %s ist in der Profilbibliothek nicht vorhanden"_cp,
                                               "Fehler: Profil %s ist in der Profilbibliothek nicht vorhanden !"_cp};
// A stored value of a library section that its profile in the library does
// not have (Library_Differences): the part with its profile and the field,
// the value stored and the library's.
const Alarm_Message LIBRARY_VALUE = {"Fehler: %s = %s weicht von der Profilbibliothek ab (%s)",
                                     "Fehler: %s weicht von der Profilbibliothek ab !"};
// A steel grade below 0: no grade of the table (the section's name, the
// grade's number).
const Alarm_Message NEGATIVE_GRADE = {"Fehler: %s Stahlgüte Nr. %d < 0"_cp, "Fehler: %s Stahlgüte negativ !"_cp};
// A part's stored grade weaker than the position's material, which the
// part would be verified in (its grade as the notes name it, the part's
// material, the position's).
const Alarm_Message WEAKER_GRADE = {"Fehler: %s %s schwächer als das Material der Position %s"_cp,
                                    "Fehler: %s %s schwächer als das Material der Position %s !"_cp};

// A dimension's symbol as the list writes it, its subscript escaped
// ("t╬\\w╬r"); a box shows it as the window writes it ("t_w").
std::string Dimension_Symbol(const Section_Input_Dimension& d) {
  return *d.subscript ? std::string(d.symbol) + "╬\\"_cp + d.subscript + "╬r"_cp : std::string(d.symbol);
}

// A library profile's name, trimmed; empty for another section and for a
// library section that names no profile.
std::string Library_Profile_Name(const Cross_Section& s) {
  if (s.source != SECTION_SOURCE_LIBRARY) return "";
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", s.name);
  Trim_String_Blanks(name);
  return std::strcmp(name, PROFILE_NOT_FOUND_NAME) == 0 ? "" : name;
}

// The label of a section's finding: the part's name, and the profile's
// name for a library section ("Träger HE400A"), whose values were read
// from the file and not from the library.
std::string Section_Label(const std::string& part, const Cross_Section& s) {
  const std::string name = Library_Profile_Name(s);
  return name.empty() ? part : part + " " + name;
}

// The girder's input on its page: detailed (both flanges, "b_fo", "t_fo",
// ...), but for a box girder, whose panel shows the simplified input.
bool Girder_Input_Detailed(const Cross_Section& g) { return g.kind != PROFILE_BOX; }

// The parts of the three longitudinal stiffener layouts as the findings
// name them (web, top flange, bottom flange).
const char* const LAYOUT_NAMES[] = {"Längssteife Steg"_cp, "Längssteife Obergurt"_cp, "Längssteife Untergurt"_cp};

enum class Line_Form { ALARM, FAILURE };

// How the window's pages name the position's input fields; none in a batch
// run, which shows no box.
Page_Field_Naming page_field_naming = nullptr;

// An input field as a finding names it: the part it belongs to ("Träger";
// empty for none) and its symbol as the list writes it (the index escaped),
// and the field itself, which the window's pages may write otherwise.
struct Named_Field {
  std::string part;
  std::string symbol;
  const void* field = nullptr;

  std::string List() const { return part.empty() ? symbol : part + " " + symbol; }
  // How the window names it in a box: the part and the symbol as the page
  // writes it (Page_Field_Naming), else as the list does.
  std::string Box(const Position_Record& p) const {
    const Page_Field_Name page = Page_Name(p);
    const std::string symbol_text = page.symbol.empty() ? Box_Text_Of_List_Text(symbol) : page.symbol;
    return part.empty() ? symbol_text : Box_Text_Of_List_Text(part) + " " + symbol_text;
  }
  Page_Field_Name Page_Name(const Position_Record& p) const {
    return page_field_naming && field ? page_field_naming(p, field) : Page_Field_Name{};
  }
};

// The finding without its box: a value the person has not given yet is
// marked on the page, not asked for by a box.
Alarm_Message Without_Box(const Alarm_Message& message) { return {message.list, nullptr}; }

// The title of the box that says that the check put another value in
// place of one read or entered.
constexpr const char* CHANGED_INPUT_TITLE = "Hinweis";

// The boxes of the input check at the window: those of a finding titled as
// the box of a refused value, each shown once while its finding stands
// (the boxes standing are the window's record of the open position's).  A
// check that finds again what the check before it found shows no box for
// it, so that a box answers the entry that brought its finding about, not
// every entry after it.  whole_check: the boxes are all the check's
// findings, which stand in place of the earlier ones; a part of the check
// adds its boxes to those standing.  A box the same as one before it of
// the same check is not shown again: one entry, one box (a flange
// thickness and its copy, two spacings alike).
void Show_New_Input_Boxes(const Position_Record& p, const std::vector<Input_Box>& boxes, bool whole_check = true) {
  std::vector<Input_Box>& standing = Open_Position(p).standing_boxes;
  std::vector<Input_Box> shown;
  for (const Input_Box& box : boxes) {
    if (std::find(shown.begin(), shown.end(), box) != shown.end()) continue;
    shown.push_back(box);
    if (std::find(standing.begin(), standing.end(), box) != standing.end()) continue;
    Show_Notice(box.title, box.lines);
    if (!whole_check) standing.push_back(box);
  }
  if (whole_check) standing = boxes;
}

// The text of a finding, formatted as every list text is (a number beyond
// any girder's takes the exponent form).
std::string Format(const char* format, va_list arguments) {
  char text[600];
  Format_List_Text(text, sizeof text, format, arguments);
  return text;
}


// Decimals of a value held against its limit, and of the limit, by the
// relation the line states: the line's one decimal where that reads true;
// a value entered below that precision with the digits that show it.
Relation_Decimals Against(double value, List_Relation relation, double limit, int decimals = 1) {
  return Decimals_Against_Limit(value, relation, limit, Decimals_Showing_Value(value, decimals), decimals);
}

// Decimals of a value that the line states to be below 0 ("< 0").
int Below_Zero(double value) { return Against(value, List_Relation::less, 0.0).value; }

// A material as the note of its replacement names it: the number of its
// grade, or for own strengths OWN_STRENGTHS_NOTE plus the yield strength of
// its first band (no grade number comes near it).
constexpr double OWN_STRENGTHS_NOTE = 1.0e6;

double Material_Note_Value(const Material_Record& m) {
  return m.own_values ? OWN_STRENGTHS_NOTE + std::max(0.0, m.band[0].f_y) : static_cast<double>(m.grade);
}

// "S355", "eigene Werte f_y = 300.0 N/mm²", or "Nr. 60" for a grade that
// the table does not name.
std::string Material_Note_Text(double value) {
  if (value >= OWN_STRENGTHS_NOTE)
    return Formatted_List_Text("eigene Werte f╬\\y╬r = %.1lf N/mm²"_cp, value - OWN_STRENGTHS_NOTE);
  const int grade = static_cast<int>(value);
  const std::string name = Get_Steel_Grade_Name(0, grade);
  return name.empty() ? Formatted_List_Text("Nr. %d", grade) : name;
}

// The value of a correction as the note shows it, a length with the given
// decimals.
std::string Correction_Value(Input_Correction_Kind kind, double value, int decimals) {
  if (Find_Position_Part(kind)) return Material_Note_Text(value);
  const int switch_value = static_cast<int>(value);
  switch (kind) {
    case Input_Correction_Kind::rail_connection:
      return switch_value == RAIL_FLOATING ? "schwimmend" : "schubfest";
    case Input_Correction_Kind::rail_means:
      switch (switch_value) {
        case RAIL_BOLTED: return "mit Schrauben";  // high-strength bolts, or the clamps of a floating rail
        case RAIL_CONTINUOUS_WELDS: return "mit durchlaufenden Kehlnähten"_cp;
        case RAIL_INTERMITTENT_WELDS: return "mit unterbrochenen Kehlnähten"_cp;
        default: return "mit unterbrochenen, versetzten Kehlnähten"_cp;
      }
    case Input_Correction_Kind::load_flange:
      return switch_value == LOAD_ON_BOTTOM_FLANGE ? "am Untergurt" : "am Obergurt";
    case Input_Correction_Kind::load_location:
      return switch_value == LOAD_AT_INTERMEDIATE_SUPPORT ? "am Zwischenauflager"
             : switch_value == LOAD_AT_GIRDER_END         ? "am Trägerende"_cp
                                                          : "im Trägerfeld"_cp;
    case Input_Correction_Kind::rail_width:
    case Input_Correction_Kind::cut_out:
    case Input_Correction_Kind::top_flange_thickness:
    case Input_Correction_Kind::bottom_flange_thickness:
    case Input_Correction_Kind::top_flange_width:
    case Input_Correction_Kind::bottom_flange_width:
      return Formatted_List_Text("%.*lf mm", decimals, value);
    default:
      return std::to_string(switch_value);
  }
}

// The quantity a correction changes, as the note names it.
const char* Correction_Quantity(Input_Correction_Kind kind) {
  if (const Position_Part* part = Find_Position_Part(kind)) return part->grade_of;
  switch (kind) {
    case Input_Correction_Kind::rail_connection: return "Schienenbefestigung";
    case Input_Correction_Kind::rail_means: return "Verbindung der Schiene";
    case Input_Correction_Kind::rail_width: return "Breite der Schiene b╬\\r╬r ="_cp;
    case Input_Correction_Kind::load_flange: return "Lastangriff";
    case Input_Correction_Kind::load_location: return "Nachweis der Querlast";
    case Input_Correction_Kind::cut_out: return "Aussparung der Quersteifen c╬\\st,q╬r ="_cp;
    case Input_Correction_Kind::web_stiffener_count: return "Anzahl der Längssteifen am Steg"_cp;
    case Input_Correction_Kind::top_stiffener_count: return "Anzahl der Längssteifen am Obergurt"_cp;
    case Input_Correction_Kind::bottom_stiffener_count: return "Anzahl der Längssteifen am Untergurt"_cp;
    case Input_Correction_Kind::top_flange_thickness: return "Dicke des Obergurts t╬\\fo╬r ="_cp;
    case Input_Correction_Kind::bottom_flange_thickness: return "Dicke des Untergurts t╬\\fu╬r ="_cp;
    case Input_Correction_Kind::top_flange_width: return "Breite des Obergurts b╬\\fo╬r ="_cp;
    case Input_Correction_Kind::bottom_flange_width: return "Breite des Untergurts b╬\\fu╬r ="_cp;
    default: return "";
  }
}

// The note of one correction of an entered value: "Eingabe geändert:
// <quantity> <value used> statt <value entered> (<reason>)".  The value used
// and the one entered are written apart ("10.0 mm statt 9.96 mm").
std::string Correction_Note(const Input_Correction& correction, const std::string& reason) {
  const List_Relation relation = correction.entered < correction.used ? List_Relation::less : List_Relation::greater;
  const Relation_Decimals d = Against(correction.entered, relation, correction.used);
  std::string text = "Eingabe geändert: "_cp;
  text += Correction_Quantity(correction.kind);
  text += " " + Correction_Value(correction.kind, correction.used, d.limit) + " statt " +
          Correction_Value(correction.kind, correction.entered, d.value);
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

// The note line of a correction, in purple.
void Write_Correction_Note(std::FILE* list, const Input_Correction& correction, const std::string& reason) {
  if (!list) return;
  Write_Purple_Note_Line(list, Correction_Note(correction, reason).c_str());
}

// One run of the check: where findings go and whether one was found.
struct Check_Run {
  Position_Record* p;
  std::FILE* list;
  int depth;
  int show_boxes;
  int error = 0;
  std::vector<Input_Box> boxes = {};  // the boxes of the findings and changes, when they are shown
  Input_Correction earlier[INPUT_CORRECTION_CAPACITY] = {};  // the corrections in force before this run
  std::string reasons[INPUT_CORRECTION_CAPACITY] = {};  // why, for each of the position's corrections
  bool notes_written = false;

  // Puts `used` in place of the entered value `field` that the edition
  // computes with, and keeps the correction in the position for its note
  // line (reason: why, in the list's words).  A value that an earlier check
  // corrected keeps its correction, with the value as entered, while the
  // position still holds the corrected value: the step calls this on every
  // run where it applies, also when the field holds `used` already.  A
  // field that needs no correction has none.
  template <typename T>
  void Correct(Input_Correction_Kind kind, T& field, T used, const std::string& reason) {
    double entered = static_cast<double>(field);
    // A value this run corrected already keeps its correction and reason.
    if (entered == static_cast<double>(used))
      for (const Input_Correction& made : p->input_corrections)
        if (made.kind == kind) return;
    for (const Input_Correction& before : earlier)
      if (before.kind == kind && before.used == entered) entered = before.entered;
    field = used;
    Keep({kind, entered, static_cast<double>(used)}, reason);
  }

  // Enters a correction into the position's list; a second one of the same
  // value in this run replaces the value used and keeps the one entered.
  void Keep(Input_Correction correction, const std::string& reason) {
    Input_Correction* corrections = p->input_corrections;
    int slot = 0;
    while (slot < INPUT_CORRECTION_CAPACITY && corrections[slot].kind != Input_Correction_Kind::none &&
           corrections[slot].kind != correction.kind)
      ++slot;
    if (slot == INPUT_CORRECTION_CAPACITY) return;  // one slot per kind: cannot happen
    if (corrections[slot].kind == correction.kind) correction.entered = corrections[slot].entered;
    if (correction.entered == correction.used) {
      // Back at the value entered: no correction.
      for (int k = slot; k + 1 < INPUT_CORRECTION_CAPACITY; ++k) {
        corrections[k] = corrections[k + 1];
        reasons[k] = reasons[k + 1];
      }
      corrections[INPUT_CORRECTION_CAPACITY - 1] = {};
      return;
    }
    corrections[slot] = correction;
    reasons[slot] = reason;
  }

  // The note line of every correction in force, once per run.
  void Write_Correction_Notes() {
    if (notes_written) return;
    notes_written = true;
    for (int k = 0; k < INPUT_CORRECTION_CAPACITY; ++k)
      if (p->input_corrections[k].kind != Input_Correction_Kind::none)
        Write_Correction_Note(list, p->input_corrections[k], reasons[k]);
  }

  // Writes the finding's list line, keeps its box (only when asked, never
  // in a batch run; shown at the end of the check, Show_New_Input_Boxes)
  // and remembers the error.  The list and box formats take the same
  // arguments; a box that names the values takes the line's own text.  A
  // box reads as the window's text: the list's escapes of a field's index
  // leave it ("t_fu", not the list's codes).
  void Report(const Alarm_Message& message, Line_Form form, ...) {
    va_list arguments;
    va_start(arguments, form);
    va_list copy;
    va_copy(copy, arguments);
    const std::string text = Format(message.list, arguments);
    va_end(arguments);
    std::vector<std::string> box;
    if (message.box) box.push_back(Box_Text_Of_List_Text(Format(message.box, copy)));
    va_end(copy);
    if (message.box_names_values) box.push_back(Box_Text_Of_List_Text(text));
    Finding(text, box, form);
  }

  // The same for a finding whose box names a field as the window's page
  // writes it: box is the box's text, the list line is the message's with
  // the arguments.
  void Report_Boxed(const Alarm_Message& message, Line_Form form, const std::string& box, ...) {
    va_list arguments;
    va_start(arguments, box);
    const std::string text = Format(message.list, arguments);
    va_end(arguments);
    Finding(text, {box}, form);
  }

  // The box text of a message whose box format takes a field's name (and
  // the further arguments given).
  std::string Box_Text(const char* box_format, ...) const {
    va_list arguments;
    va_start(arguments, box_format);
    const std::string text = Format(box_format, arguments);
    va_end(arguments);
    return Box_Text_Of_List_Text(text);
  }

  void Finding(const std::string& text, const std::vector<std::string>& box, Line_Form form) {
    if (form == Line_Form::ALARM) {
      Report_Input_Problem({list, 0, ""}, text, Get_Red_Alarm_Marker, nullptr);
    } else {
      Write_Failure_Line(list, text.c_str());
    }
    if (!box.empty() && show_boxes && !Program.batch_mode) boxes.push_back({REFUSED_VALUE_TITLE, box});
    error = 1;
  }

  // The box of the correction of this kind in force, when boxes are shown:
  // its note, titled as a change.
  void Show_Correction(Input_Correction_Kind kind) {
    if (!show_boxes || Program.batch_mode) return;
    for (int k = 0; k < INPUT_CORRECTION_CAPACITY; ++k)
      if (p->input_corrections[k].kind == kind)
        boxes.push_back({CHANGED_INPUT_TITLE,
                         {Box_Text_Of_List_Text(Correction_Note(p->input_corrections[k], reasons[k]))}});
  }
};

// A finding "<value> < <limit>" (E4 to E6, an alarm; the multiplication
// dot before the limit where the format has one) and "<value> > <limit>"
// (E13 to E15, a failure line).
void Report_Below(Check_Run& run, const Alarm_Message& message, double value, double limit, const char* dot = nullptr) {
  const Relation_Decimals d = Against(value, List_Relation::less, limit);
  if (dot)
    run.Report(message, Line_Form::ALARM, d.value, value, dot, d.limit, limit);
  else
    run.Report(message, Line_Form::ALARM, d.value, value, d.limit, limit);
}
void Report_Above(Check_Run& run, const Alarm_Message& message, double value, double limit) {
  const Relation_Decimals d = Against(value, List_Relation::greater, limit);
  run.Report(message, Line_Form::FAILURE, d.value, value, d.limit, limit);
}

// Puts the rib inputs of the load introduction back when the check returns
// between Apply_Load_Intro_Defaults and its Restore_Load_Intro_Inputs.
class Rib_Defaults_Guard {
 public:
  explicit Rib_Defaults_Guard(Position_Record* position) : position_(position) {}
  ~Rib_Defaults_Guard() { Restore(); }
  Rib_Defaults_Guard(const Rib_Defaults_Guard&) = delete;
  Rib_Defaults_Guard& operator=(const Rib_Defaults_Guard&) = delete;
  void Apply() {
    if (applied_) return;
    Apply_Load_Intro_Defaults(position_);
    applied_ = true;
  }
  void Restore() {
    if (!applied_) return;
    Restore_Load_Intro_Inputs(position_);
    applied_ = false;
  }

 private:
  Position_Record* position_;
  bool applied_ = false;
};

bool Is_Channel(const Cross_Section& s) { return Is_Profile_Family(FAMILY_CHANNELS, s.kind) != 0; }

// Width taken up by the fillet or fillet welds at the top and the bottom
// web-flange junction: r (rolled) or √2 a.
double Top_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_o; }
double Bottom_Junction_Width(const Cross_Section& g) { return g.rolled ? g.r : SQRT_2 * g.a_u; }

// Width of a stiffener section across the web, measured in web-width mode 0;
// the mode is 1 again afterwards.
double Stiffener_Width(const Cross_Section& s) {
  Set_Web_Width_Mode(0);
  const double w = Get_Web_Spacing(&s, 0.0) + Get_Web_Thickness(&s);
  Set_Web_Width_Mode(1);
  return w;
}

// Height of a stiffener section standing on the web: the leg length of a
// channel, else h.
double Stiffener_Height(const Cross_Section& s) { return Is_Channel(s) ? s.b_fo : s.h; }

// The fillet welds of a shear-resistant rail (means 1 to 3) on the top
// flange: a throat a_w of 0.1 mm or less (negative values included) is no
// weld, and intermittent or staggered welds need a section length l_w
// above 0.001 mm (both editions carry the wheel on the sections within the
// load length).  A throat below the 3 mm of EN 1993-1-8
// 4.5.2(2) gets the note of the connection welds in the fatigue edition,
// where no weld check follows; the load introduction's rail-weld check
// writes it itself.
void Check_Rail_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Crane_Rail_Record& rail = p.crane_rail;
  const bool welded = rail.connection == RAIL_SHEAR_RESISTANT && rail.means >= RAIL_CONTINUOUS_WELDS &&
                      rail.means <= RAIL_STAGGERED_WELDS;
  if (!welded) return;
  if (!(rail.a_w > NO_THROAT)) {
    const Relation_Decimals d = Against(rail.a_w, List_Relation::less_equal, NO_THROAT);
    const Named_Field a_w{"", "a╬\\w╬r"_cp, &rail.a_w};
    run.Report_Boxed(RAIL_WELD_THROAT, Line_Form::ALARM, run.Box_Text(RAIL_WELD_THROAT.box, a_w.Box(p).c_str()),
                     d.value, rail.a_w, d.limit, NO_THROAT);
  } else if (p.fatigue) {
    Check_General_Min_Throat(rail.a_w, "Schienenschweißnähte: "_cp, run.list, 0);
    Write_EC3_1_8_Note(run.list);
  }
  if (rail.means != RAIL_CONTINUOUS_WELDS && !(rail.l_w > NO_SECTION_LENGTH)) {
    const Relation_Decimals d = Against(rail.l_w, List_Relation::less_equal, NO_SECTION_LENGTH, 3);
    const Named_Field l_w{"", "l╬\\w╬r"_cp, &rail.l_w};
    run.Report_Boxed(RAIL_WELD_LENGTH, Line_Form::ALARM, run.Box_Text(RAIL_WELD_LENGTH.box, l_w.Box(p).c_str()),
                     d.value, rail.l_w, d.limit, NO_SECTION_LENGTH);
  }
}

// The junction whose welds the edition verifies (ENTERED_THROAT_WELDS_TOP
// or _BOTTOM), 0 for none.
unsigned Verified_Flange_Welds(const Position_Record& p) {
  if (p.load_introduction) {
    if (!p.load_intro.ultimate || !(p.F_GZT > LOAD_TOLERANCE)) return 0;
  } else if (!(p.fatigue && p.crane_girder)) {
    return 0;
  }
  const bool bottom = p.load_flange == LOAD_ON_BOTTOM_FLANGE;
  if (!Has_Loaded_Flange_Welds(p.girder, bottom)) return 0;
  return bottom ? ENTERED_THROAT_WELDS_BOTTOM : ENTERED_THROAT_WELDS_TOP;
}

// The junctions whose raise line of a throat below 3 mm says that their
// welds are verified with the throat entered (ENTERED_THROAT_WELDS_*), or
// whose throat is refused by a line of its own (REFUSED_THROAT_*): the
// fatigue edition verifies the weld points of both junctions of a welded
// girder that have a throat above 0.1 mm (crane-runway and bending girders
// alike), the load introduction the welds of the loaded flange alone; a
// loaded flange's throat of 0.1 mm or less is refused
// (Check_Flange_Welds).
unsigned Entered_Throat_Welds(const Position_Record& p) {
  const Cross_Section& g = p.girder;
  const unsigned loaded = Verified_Flange_Welds(p);
  unsigned bits = 0;
  const struct {
    unsigned entered, refused;
    double a;
    bool bottom;
  } junctions[] = {{ENTERED_THROAT_WELDS_TOP, REFUSED_THROAT_TOP, g.a_o, false},
                   {ENTERED_THROAT_WELDS_BOTTOM, REFUSED_THROAT_BOTTOM, g.a_u, true}};
  for (const auto& j : junctions) {
    const bool verified = (loaded & j.entered) || (p.fatigue && Has_Loaded_Flange_Welds(g, j.bottom));
    if (!verified) continue;
    if (j.a > FLANGE_WELD_NO_THROAT)
      bits |= j.entered;
    else if (loaded & j.entered)
      bits |= j.refused;
  }
  return bits;
}

// The welds between the loaded flange and the web of a welded girder carry
// the load: the load introduction's ultimate check verifies them (the top
// flange, the bottom flange under a wheel of a crane-runway girder and
// that of a bending girder loaded there), the fatigue edition verifies its
// notch points at them under the wheel of a crane-runway girder.  A
// junction neither through-welded nor given a throat above 0.1 mm is an
// error.  A throat below the 3 mm of EN 1993-1-8 4.5.2(2) is verified as
// entered; the fatigue edition, where no weld check follows, notes it here
// as for the rail welds.
void Check_Flange_Welds(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const unsigned verified = Verified_Flange_Welds(p);
  if (!verified) return;
  const bool bottom = verified == ENTERED_THROAT_WELDS_BOTTOM;
  const double a = bottom ? g.a_u : g.a_o;
  if (!(a > FLANGE_WELD_NO_THROAT)) {
    const Relation_Decimals d = Against(a, List_Relation::less_equal, FLANGE_WELD_NO_THROAT);
    const Named_Field throat{"", bottom ? "a╬\\u╬r"_cp : "a╬\\o╬r"_cp, bottom ? &g.a_u : &g.a_o};
    run.Report_Boxed(FLANGE_WELD_THROAT, Line_Form::ALARM,
                     run.Box_Text(FLANGE_WELD_THROAT.box, throat.Box(p).c_str()), bottom ? "Untergurt" : "Obergurt",
                     bottom ? "u" : "o", d.value,
               a, d.limit, FLANGE_WELD_NO_THROAT);
  } else if (p.fatigue) {
    Check_General_Min_Throat(a, "Halsnähte: "_cp, run.list, 0);
    Write_EC3_1_8_Note(run.list);
  }
}

// The rail's derived values for its input as it stands.  A flat bar or
// special form is computed at least 30 mm wide: the width read from the
// file is kept until here, so that the list names it.
void Update_Rail_Of_Run(Check_Run& run) {
  Crane_Rail_Record& rail = run.p->crane_rail;
  if (rail.kind == RAIL_FLAT_BAR || rail.kind == RAIL_SPECIAL)
    run.Correct(Input_Correction_Kind::rail_width, rail.b_r, Rail_Width_Taken(rail.b_r),
                rail.kind == RAIL_FLAT_BAR ? "eine Flachstahlschiene ist mindestens 30 mm breit"
                                           : "eine Sonderform der Kranschiene ist mindestens 30 mm breit");
  run.Show_Correction(Input_Correction_Kind::rail_width);
  Update_Crane_Rail_Properties(&rail);
}

// Step 1 of the crane-runway girder: the rail against the girder and, with
// bolts, the bolt geometry; the wheel data on the bottom flange.  Runs first,
// so every finding of the run so far is its own.  1 when the check must end
// here; a missing distance of the wheels on the bottom flange ends it after
// the sections and the wheel's lever arm (its error stays in the run).
int Check_Crane_Rail(Check_Run& run) {
  Position_Record& p = *run.p;
  Crane_Rail_Record& rail = p.crane_rail;
  const Cross_Section& g = p.girder;
  Update_Crane_Rail_Properties(&rail);

  if (p.load_flange == LOAD_ON_TOP_FLANGE) {
    if (rail.b_r > g.b_fo) {
      if (rail.b_r >= g.b_fo + GEOMETRY_TOLERANCE)
        run.Report(E2, Line_Form::ALARM);
      else
        rail.b_r = g.b_fo;
    }
    if (rail.crane_class >= CRANE_CLASS_S4) {
      const double limit = std::max(g.t_w / 2.0, rail.b_k / 4.0);
      if (std::fabs(p.e_y) < limit - GEOMETRY_TOLERANCE)
        run.Report(E3, Line_Form::ALARM, rail.crane_class, Against(std::fabs(p.e_y), List_Relation::less, limit).limit,
                   limit);
    }
  }

  // The fastenings each rail form is computed with.  Each correction is
  // made (or found made) on every run, so that its note stays.
  using Kind = Input_Correction_Kind;
  switch (rail.kind) {
    case RAIL_FLAT_BAR: {
      const std::string reason = "eine Flachstahlschiene wird schubfest aufgeschweißt"_cp;
      run.Correct(Kind::rail_connection, rail.connection, RAIL_SHEAR_RESISTANT, reason);
      run.Correct(Kind::rail_means, rail.means, rail.means == RAIL_BOLTED ? RAIL_CONTINUOUS_WELDS : rail.means,
                  reason);
      break;
    }
    case RAIL_FORM_A:
      if (rail.connection == RAIL_SHEAR_RESISTANT)
        run.Correct(Kind::rail_means, rail.means, RAIL_BOLTED,
                    "eine A-Kranschiene wird schubfest mit HV-Schrauben befestigt");
      break;
    case RAIL_FORM_F:
      run.Correct(Kind::rail_connection, rail.connection, RAIL_FLOATING, "eine F-Kranschiene wird schwimmend befestigt");
      break;
    default:
      break;
  }
  // A floating rail is held by clamps with bolts: welds entered with it
  // (stored with a floating rail, or entered for an F rail) are neither
  // verified nor echoed, and the note says so; the echo names the clamps
  // as assumed.
  if (rail.connection == RAIL_FLOATING)
    run.Correct(Kind::rail_means, rail.means, RAIL_BOLTED,
                "eine schwimmende Schiene wird mit Klemmen befestigt: Klemmen mit Schrauben angenommen, die "
                "Kehlnähte werden nicht nachgewiesen"_cp);

  if (p.load_flange == LOAD_ON_TOP_FLANGE) Check_Rail_Welds(run);

  if (rail.means == RAIL_BOLTED) {
    const Fastener_Record& bolt = rail.fastener;
    const double L1 = 1.2 * (bolt.d + bolt.delta_d);
    const double d_wo = Top_Junction_Width(g);
    const int bolt_errors_before = run.error;
    run.error = 0;
    if (rail.connection == RAIL_SHEAR_RESISTANT) {
      // Bolts through the rail foot.
      if (rail.e_s < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E4, rail.e_s, L1, Multiplication_Dot);
      const double e = (g.b_fo - rail.b_r) / 2.0 + rail.e_s;
      if (e < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E5, e, L1, Multiplication_Dot);
      const double m = (rail.b_r / 2.0 - rail.e_s) - (g.t_w / 2.0 + d_wo);
      if (m < bolt.d_p / 2.0 - GEOMETRY_TOLERANCE) Report_Below(run, E6, m, bolt.d_p / 2.0);
      // Own strengths stand for the class nearest to them.
      const int bolt_class = Reference_Strength_Class(bolt);
      if (bolt_class != CLASS_8_8 && bolt_class != CLASS_10_9) run.Report(E7, Line_Form::ALARM);
    } else {
      // Clamps beside the rail foot.
      const double e = (g.b_fo - rail.b_r) / 2.0 - rail.e_s;
      if (e < L1 - GEOMETRY_TOLERANCE) Report_Below(run, E5, e, L1, Multiplication_Dot);
      const double m = (rail.b_r / 2.0 + rail.e_s) - (g.t_w / 2.0 + d_wo);
      if (m < bolt.d_p / 2.0 - GEOMETRY_TOLERANCE) Report_Below(run, E6, m, bolt.d_p / 2.0);
    }
    const int bolt_error = run.error;
    run.error |= bolt_errors_before;
    if (bolt_error && p.load_flange != LOAD_ON_BOTTOM_FLANGE) return 1;
  }

  if (p.load_flange == LOAD_ON_BOTTOM_FLANGE) {
    // A distance still awaited from the person is refused without a box.
    // A missing distance does not end the check here: the wheel's lever arm
    // is checked on the n_y given (Check_Bottom_Flange_Wheel, after the
    // sections), so that its box answers the entry of n_y whether a_R is
    // given yet or not.
    const int error = run.error;
    const auto missing = [&](const Alarm_Message& message, int awaits, const Named_Field& field) {
      if (Wheel_Distances_Awaited(p) & awaits)
        run.Report(Without_Box(message), Line_Form::ALARM);
      else
        run.Report_Boxed(message, Line_Form::ALARM, run.Box_Text(message.box, field.Box(p).c_str()));
    };
    if (!Bottom_Flange_Wheel_Distance_Given(p.a_R)) missing(E8, WHEEL_AWAITS_A_R, {"", "a╬\\R╬r"_cp, &p.a_R});
    if (!Bottom_Flange_Wheel_Distance_Given(p.n_y)) missing(E9, WHEEL_AWAITS_N_Y, {"", "n╬\\y╬r"_cp, &p.n_y});
    return error;
  }
  return run.error;
}

// The refused lever arm m = (b_fu - t_w)/2 - 0.8·s - n and its operands as
// the line writes them.
struct Lever_Arm_Texts {
  std::string m, b_fu, t_w, s, n;
};

// The lever arm written against its limit 0 with its operands
// (Format_Formed_Against_Limit: a tiny m reads "-0.00001", an m of 0 "0.0";
// the operands with the fewest decimals, from one on, that give that m
// again: 320.0 mm, 4.24264 mm, 150.6059 mm).  A dimension of a library
// profile is read in single precision (27.0000005 mm for a radius of 27
// mm): the operands are taken as the few decimals that state them
// (Stated_Value), and m as formed of those, where that m is refused as well
// (HE 400 A with n = 122.9 mm: m = 144.5 - 21.6 - 122.9 = 0).
Lever_Arm_Texts Lever_Arm_Line(double b_fu, double t_w, double s, double n) {
  const auto lever_arm = [](const std::vector<double>& x) { return (x[0] - x[1]) / 2.0 - 0.8 * x[2] - x[3]; };
  std::vector<double> operands{b_fu, t_w, s, n};
  std::vector<double> stated;
  for (const double x : operands) stated.push_back(Stated_Value(x));
  if (Relation_Le(lever_arm(stated), 0.0) != List_Relation::greater) operands = stated;
  Formed_Texts t = Format_Formed_Against_Limit(lever_arm, operands, List_Relation::less_equal, 0.0, 1, 0, 1);
  return {t.value, t.operands[0], t.operands[1], t.operands[2], t.operands[3]};
}

// A wheel on the bottom flange of a crane-runway girder (fatigue and load
// introduction) must stand on the flange beside its fillet: its lever arm m
// = (b_fu - t_w)/2 - 0.8·s - n (EN 1993-6 Table 6.2, s = r rolled, √2·a_u
// welded) of 0 or less is an error named with its values.  After the
// sections are normalised, on the girder the effective length takes.
void Check_Bottom_Flange_Wheel(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.crane_girder || !(p.fatigue || p.load_introduction) || p.load_flange != LOAD_ON_BOTTOM_FLANGE) return;
  if (!Bottom_Flange_Wheel_Distance_Given(p.n_y)) return;  // refused as a distance of its own
  const Cross_Section& g = p.girder;
  const double m = Bottom_Flange_Wheel_Lever_Arm(g, p.n_y);
  if (m <= 0.0) {
    const Lever_Arm_Texts t = Lever_Arm_Line(g.b_fu, g.t_w, Bottom_Flange_Fillet_Width(g), p.n_y);
    run.Report(WHEEL_LEVER_ARM, Line_Form::ALARM, Multiplication_Dot, t.m.c_str(), t.b_fu.c_str(), t.t_w.c_str(),
               t.s.c_str(), t.n.c_str());
  }
}

// A flange thickness of the girder below 0.001 mm (not negative: that is
// refused before) is missing, and the section check takes the other
// flange's (an I section or a box).  The list says so with the note of a
// correction; called on every run, so that the note stays while the
// position holds the thickness taken.
void Note_Missing_Flange_Thickness(Check_Run& run, Cross_Section& g) {
  using Kind = Input_Correction_Kind;
  const Flange_Thickness_Taken taken = Missing_Flange_Thickness(g);
  run.Correct(Kind::top_flange_thickness, g.t_fo, taken == Flange_Thickness_Taken::top_from_bottom ? g.t_fu : g.t_fo,
              "Dicke unter 0.001 mm fehlt, die des Untergurts gilt"_cp);
  run.Correct(Kind::bottom_flange_thickness, g.t_fu,
              taken == Flange_Thickness_Taken::bottom_from_top ? g.t_fo : g.t_fu,
              "Dicke unter 0.001 mm fehlt, die des Obergurts gilt"_cp);
  run.Show_Correction(Kind::top_flange_thickness);
  run.Show_Correction(Kind::bottom_flange_thickness);
}

// The girder's flange widths that the section check raises to the web's
// thickness when narrower (Flange_Width_Taken), with the field each is
// named by and its correction.
struct Girder_Flange_Width {
  double Cross_Section::*width;
  const char* symbol;
  Input_Correction_Kind kind;
};
constexpr Girder_Flange_Width GIRDER_FLANGE_WIDTHS[] = {
    {&Cross_Section::b_fo, "b╬\\fo╬r"_cp, Input_Correction_Kind::top_flange_width},
    {&Cross_Section::b_fu, "b╬\\fu╬r"_cp, Input_Correction_Kind::bottom_flange_width}};

// Step 0: a missing flange width of the girder entered (Missing_Flange_Width)
// is refused with its field, the girder kept as entered: taking the web's
// thickness for it would verify a flange nobody entered.  A library girder
// takes its widths from the library, and the single panel of direct stress
// input is no girder with flanges.  1 when one is missing.
int Refuse_Missing_Flange_Widths(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (g.source == SECTION_SOURCE_LIBRARY || (p.plate_buckling && p.direct_stress_input)) return 0;
  int refused = 0;
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    if (!Missing_Flange_Width(g, f.width)) continue;
    const double b = g.*f.width;
    const Relation_Decimals d = Against(b, List_Relation::less, GEOMETRY_TOLERANCE);
    const Named_Field width{"Träger"_cp, f.symbol, &(g.*f.width)};
    run.Report_Boxed(MISSING_FLANGE_WIDTH, Line_Form::ALARM,
                     run.Box_Text(MISSING_FLANGE_WIDTH.box, width.Box(p).c_str()), width.List().c_str(), d.value, b,
                     d.limit, GEOMETRY_TOLERANCE);
    refused = 1;
  }
  return refused;
}

// A flange of the girder narrower than its web is verified as wide as the
// web is thick (Flange_Width_Taken): the list says so with the note of a
// correction, the window with its box; called on every run, so that the
// note stays while the position holds the width taken.
void Note_Narrow_Flange_Widths(Check_Run& run, Cross_Section& g) {
  for (const Girder_Flange_Width& f : GIRDER_FLANGE_WIDTHS) {
    run.Correct(f.kind, g.*f.width, Flange_Width_Taken(g, f.width),
                "Breite unter der Stegdicke t╬\\w╬r, die Stegdicke gilt"_cp);
    run.Show_Correction(f.kind);
  }
}

// A kind as the finding of a library section names it.
std::string Kind_Text(int kind) {
  if (kind == PROFILE_NONE) return "keiner";
  char name[PROFILE_NAME_SIZE];
  std::snprintf(name, sizeof name, "%s", Get_Profile_Kind_Name(kind));
  Trim_String_Blanks(name);
  return name;
}

// The stored values of a library section that are not its profile's in the
// library (Library_Differences) are refused, each with its line naming the
// part with its profile and the field as its page names it (detailed: the
// page's input), the value stored and the library's: which of the two the
// person meant cannot be told.  The section stays as read.  1 when one was
// refused.
int Refuse_Library_Differences(Check_Run& run, const char* part, const Cross_Section& s, bool detailed) {
  using What = Library_Difference::What;
  int refused = 0;
  for (const Library_Difference& d : Library_Differences(s)) {
    std::string field = Section_Label(part, s) + " ";
    std::string stored, library;
    if (d.what == What::kind) {
      field += "Profiltyp";
      stored = Kind_Text(static_cast<int>(d.stored));
      library = Kind_Text(static_cast<int>(d.library));
    } else if (d.what == What::rolled) {
      field += "Herstellung";
      stored = "geschweißt"_cp;
      library = "gewalzt";
    } else {
      field += Dimension_Symbol(Page_Named_Dimension(s.kind, detailed, d.dimension));
      const Relation_Decimals decimals =
          Against(d.stored, d.stored < d.library ? List_Relation::less : List_Relation::greater, d.library);
      stored = Formatted_List_Text("%.*lf mm", decimals.value, d.stored);
      library = Formatted_List_Text("%.*lf mm", decimals.limit, d.library);
    }
    run.Report(LIBRARY_VALUE, Line_Form::ALARM, field.c_str(), stored.c_str(), library.c_str());
    refused = 1;
  }
  return refused;
}

// The library sections of the stiffening and the crossing girder that the
// edition computes with (the girder has its own step): a stored value that
// is not the library's is refused (Refuse_Library_Differences); otherwise
// the section takes its profile's values from the library, in a batch run
// as at the window, whose profile panel takes them at every build.  1 when
// one was refused.
int Take_Library_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  std::vector<std::pair<const char*, Cross_Section*>> sections;
  for (int g = 0; p.longitudinal_stiffeners && g < 3; ++g)
    if (p.layouts[g].count > 0) sections.emplace_back(LAYOUT_NAMES[g], &p.layouts[g].section);
  if (p.transverse_stiffeners) sections.emplace_back("Quersteife", &p.transverse_stiffener);
  if (p.load_introduction && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER)
    sections.emplace_back("Lastträger"_cp, &p.load_intro.crossing_girder);
  int refused = 0;
  for (const auto& [part, section] : sections) {
    if (Refuse_Library_Differences(run, part, *section, false))
      refused = 1;
    else
      Take_Library_Values(section);
  }
  return refused;
}

// The spacing a of the transverse stiffeners (the panel length) is missing:
// E10, its box naming the field.
void Report_Spacing_Missing(Check_Run& run) {
  const Named_Field a{"", "a", &run.p->a};
  run.Report_Boxed(E10, Line_Form::FAILURE, run.Box_Text(E10.box, a.Box(*run.p).c_str()));
}

// A section's input that the section check refuses, named by its
// dimension (Find_Section_Input_Fault): a missing one or one out of
// proportion with the others.  part names the section as the check's lines
// do.  1 when it was refused.
int Refuse_Section_Fault(Check_Run& run, const std::string& part, const Cross_Section& s) {
  const Section_Input_Fault fault = Find_Section_Input_Fault(s);
  if (!fault.dimension ||
      (fault.kind != Section_Input_Fault::Kind::missing && fault.kind != Section_Input_Fault::Kind::proportion))
    return 0;
  std::string symbol;
  for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
    if (d.value == fault.dimension) symbol = Dimension_Symbol(d);
  const Named_Field field{Section_Label(part, s), symbol, &(s.*fault.dimension)};
  const double value = s.*fault.dimension;
  if (fault.kind == Section_Input_Fault::Kind::missing) {
    const Relation_Decimals d = Against(value, List_Relation::less, GEOMETRY_TOLERANCE);
    run.Report_Boxed(MISSING_DIMENSION, Line_Form::ALARM,
                     run.Box_Text(MISSING_DIMENSION.box, field.Box(*run.p).c_str()), field.List().c_str(), d.value,
                     value, d.limit, GEOMETRY_TOLERANCE);
  } else {
    run.Report_Boxed(DIMENSION_OUT_OF_PROPORTION, Line_Form::ALARM,
                     run.Box_Text(DIMENSION_OUT_OF_PROPORTION.box, field.Box(*run.p).c_str()), field.List().c_str(),
                     Decimals_Showing_Value(value, 1), value);
  }
  return 1;
}

// Step 3: the girder and the stiffener sections.  1 when the check must end.
int Normalise_Sections(Check_Run& run) {
  Position_Record& p = *run.p;
  Cross_Section& g = p.girder;
  int library_failed = 0;
  static constexpr Input_Correction_Kind count_kinds[] = {Input_Correction_Kind::web_stiffener_count,
                                                         Input_Correction_Kind::top_stiffener_count,
                                                         Input_Correction_Kind::bottom_stiffener_count};
  if (p.plate_buckling && p.direct_stress_input) {
    g.source = SECTION_SOURCE_PARAMETRIC;
    g.kind = PROFILE_FLAT_BAR;
    int& count = p.layouts[LAYOUT_WEB].count;
    if (p.longitudinal_stiffeners) {
      run.Correct(count_kinds[LAYOUT_WEB], count, std::min(count, 15),
                  "höchstens 15 Längssteifen bei direkter Spannungseingabe"_cp);
      run.Show_Correction(count_kinds[LAYOUT_WEB]);
    }
  } else {
    if (g.source == SECTION_SOURCE_LIBRARY) {
      // A profile the library lacks is refused by its name; the girder
      // keeps the name and the dimensions read.
      const std::string missing = Library_Profile_Name(g);
      if (!missing.empty() && !Library_Has_Profile(missing.c_str())) {
        run.Report(LIBRARY_PROFILE_MISSING, Line_Form::ALARM, missing.c_str());
        return 1;
      }
      if (Refuse_Library_Differences(run, "Träger"_cp, g, Girder_Input_Detailed(g))) return 1;
      char name[PROFILE_NAME_SIZE];
      std::memcpy(name, g.name, sizeof name);
      name[PROFILE_NAME_SIZE - 1] = '\0';
      if (Set_Library_Profile(&g, name)) library_failed = 1;
    }
    if (p.longitudinal_stiffeners)
      for (int k = 0; k < 3; ++k) {
        run.Correct(count_kinds[k], p.layouts[k].count, std::min(p.layouts[k].count, 5),
                    "höchstens 5 Längssteifen je Gruppe"_cp);
        run.Show_Correction(count_kinds[k]);
      }
  }
  if (library_failed) run.error = 1;
  if (Take_Library_Sections(run)) return 1;
  if (p.plate_buckling) {
    if (p.a < GEOMETRY_TOLERANCE) {
      Report_Spacing_Missing(run);
      return 1;
    }
    if (library_failed) return 1;
  }
  if (!(p.plate_buckling && g.kind == PROFILE_BOX)) p.biaxial = 0;

  auto make_flat_bar = [](Cross_Section& s) {
    if (s.source != SECTION_SOURCE_PARAMETRIC || s.kind != PROFILE_NONE) return;
    s.kind = PROFILE_FLAT_BAR;
    Check_Entered_Cross_Section(&s);
  };
  for (Stiffener_Layout& layout : p.layouts)
    if (layout.count > 0) make_flat_bar(layout.section);
  if (p.transverse_stiffeners) make_flat_bar(p.transverse_stiffener);

  Note_Missing_Flange_Thickness(run, g);
  Note_Narrow_Flange_Widths(run, g);

  // A throat below 3 mm is noted by the check; the position keeps it as
  // entered in every edition (Check_Entered_Cross_Section: the section
  // values are those of 3 mm, each run raises it on its own copy), and the
  // note says that the welds are verified with it for the junction whose
  // welds the edition verifies.
  // A material without strengths for the thickness is refused by its own
  // line alone: the general line would name a fault of the profile that
  // is not there.
  // A throat of 0.1 mm or less is no weld: it is refused, not verified.
  int material_refused = 0;
  const Entered_Section_Report report{run.list, 0, nullptr, &material_refused, Entered_Throat_Welds(p)};
  // The dimension that makes the section check refuse the girder is named
  // before its general lines (the check corrects the section it refuses).
  const Cross_Section entered = g;
  if (Check_Entered_Cross_Section(&g, report)) {
    if (!material_refused) {
      Refuse_Section_Fault(run, "Träger"_cp, entered);
      run.Report(E11, Line_Form::ALARM);
    }
    return 1;
  }
  // The stiffeners' sections the edition verifies, each named by what it
  // lacks: the transverse stiffener of plate buckling and fatigue (the ribs
  // of the load introduction take defaults for a width and length of 0),
  // the longitudinal stiffeners in use, and the crossing girder entered
  // that loads a bending girder (a library profile's values are the
  // library's).
  int stiffener_refused = 0;
  if (p.transverse_stiffeners && (p.plate_buckling || p.fatigue))
    stiffener_refused |= Refuse_Section_Fault(run, "Quersteife", p.transverse_stiffener);
  for (int k = 0; p.longitudinal_stiffeners && k < 3; ++k)
    if (p.layouts[k].count > 0) stiffener_refused |= Refuse_Section_Fault(run, LAYOUT_NAMES[k], p.layouts[k].section);
  if (p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER &&
      p.load_intro.crossing_girder.source == SECTION_SOURCE_PARAMETRIC)
    stiffener_refused |= Refuse_Section_Fault(run, "Lastträger"_cp, p.load_intro.crossing_girder);
  if (stiffener_refused) return 1;
  if (g.source == SECTION_SOURCE_PARAMETRIC && g.kind == PROFILE_NONE) {
    g.kind = PROFILE_I;
    Check_Entered_Cross_Section(&g);
  }
  return 0;
}

// Step 4: the longitudinal stiffeners of the web against the flanges and
// each other.
void Check_Longitudinal_Stiffeners(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  if (!p.longitudinal_stiffeners) return;
  if (Is_Profile_Family(FAMILY_T_LIKE, g.kind) || g.kind == PROFILE_RHS) {
    run.Report(E12, Line_Form::ALARM);
    return;
  }
  if (!Is_Profile_Family(FAMILY_I_LIKE, g.kind))
    for (Stiffener_Layout& layout : p.layouts) layout.side = STIFFENERS_ONE_SIDE_RIGHT;
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (web.count <= 0) return;
  const double w = Stiffener_Width(web.section);
  const Named_Field d_st0{"", "d╬\\st,0╬r"_cp, &web.d_st0}, d_st{"", "d╬\\st╬r"_cp, &web.d_st};
  if (web.d_st0 - g.t_fo - (w / 2.0 + Top_Junction_Width(g)) < GEOMETRY_TOLERANCE)
    run.Report_Boxed(E16, Line_Form::ALARM, run.Box_Text(E16.box, d_st0.Box(p).c_str()));
  for (int i = 1; i < web.count; ++i)
    if (web.d_st - w < GEOMETRY_TOLERANCE) run.Report_Boxed(E17, Line_Form::ALARM, run.Box_Text(E17.box, d_st.Box(p).c_str()));
  const double last = web.d_st0 + (web.count - 1) * web.d_st;
  if (g.h - g.t_fu - (w / 2.0 + Bottom_Junction_Width(g)) - last < GEOMETRY_TOLERANCE)
    run.Report(E18, Line_Form::ALARM);
}

// Step 6: the transverse stiffener against the girder and the longitudinal
// stiffeners; a cut-out is raised to the fillet or weld it must clear.
void Check_Transverse_Stiffener(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  const Cross_Section& q = p.transverse_stiffener;
  const double h_q = Stiffener_Height(q);
  double h_q_clear;
  if (Is_Channel(q))
    h_q_clear = q.b_fo - q.t_w;
  else if (q.kind == PROFILE_FLAT_BAR)
    h_q_clear = q.h;
  else
    h_q_clear = q.h - q.t_fo;
  const double outstand = (std::min(g.b_fo, g.b_fu) - g.t_w) / 2.0;
  if (h_q > outstand + GEOMETRY_TOLERANCE) Report_Above(run, E13, h_q, outstand);
  if (p.c_st > SMALL_LENGTH) {
    const double minimum = g.rolled ? g.r : 2.0 * std::max(g.a_o, g.a_u);
    // The minimum as the note writes the value used.
    const int decimals = Against(p.c_st, p.c_st < minimum ? List_Relation::less : List_Relation::greater, minimum).limit;
    const std::string reason =
        g.rolled ? Formatted_List_Text("mindestens der Ausrundungsradius r = %.*lf mm", decimals, minimum)
                 : Formatted_List_Text("mindestens 2%smax(a╬\\o╬r, a╬\\u╬r) = %.*lf mm"_cp, Multiplication_Dot, decimals,
                               minimum);
    // The load introduction gets its own cut-out back with the rib inputs
    // (Restore_Load_Intro_Inputs): the raised one is only held against the
    // stiffener's height here.
    if (p.load_introduction)
      p.c_st = std::max(p.c_st, minimum);
    else
      run.Correct(Input_Correction_Kind::cut_out, p.c_st, std::max(p.c_st, minimum), reason);
    run.Show_Correction(Input_Correction_Kind::cut_out);
  }
  if (p.c_st > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E14, p.c_st, h_q_clear);
  const Stiffener_Layout& web = p.layouts[LAYOUT_WEB];
  if (p.longitudinal_stiffeners && web.count > 0) {
    const double height = Stiffener_Height(web.section);
    if (height > h_q_clear + GEOMETRY_TOLERANCE) Report_Above(run, E15, height, h_q_clear);
  }
}

// The partial factors the edition divides by must be positive.  1 when one
// is not.
int Check_Partial_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  const Partial_Safety_Factors& f = p.safety_factors;
  struct Factor {
    const char* name;
    double value;
  };
  Factor factors[4];
  int count = 0;
  if (p.plate_buckling) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
  } else if (p.fatigue) {
    factors[count++] = {"Mf", p.fatigue_block.gamma_Mf};
  } else if (p.load_introduction) {
    factors[count++] = {"M0", f.gamma_M0};
    factors[count++] = {"M1", f.gamma_M1};
    factors[count++] = {"M2", f.gamma_M2};
    factors[count++] = {"M,ser", f.gamma_M_ser};
  }
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    // NaN is refused as well: it compares false.
    if (!(factors[i].value > MIN_PARTIAL_FACTOR)) {
      // The box format takes the name only; the value follows it unused.
      run.Report(PARTIAL_FACTOR, Line_Form::ALARM, factors[i].name, factors[i].value);
      refused = 1;
    }
  }
  return refused;
}

// Holds each magnitude against its bound; a value beyond it (or NaN) is
// reported with its own line.
struct Magnitude_Check {
  Check_Run& run;
  int refused = 0;

  // false when the value lies beyond the bound (reported; its box names
  // the field and the bound in the page's unit).
  bool operator()(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (std::fabs(value) <= kind.bound) return true;
    const double shown = value * kind.to_unit, bound = kind.bound * kind.to_unit;
    const Relation_Decimals d = Decimals_Against_Limit(std::fabs(shown), List_Relation::greater, bound, 1, 0);
    const Page_Field_Name page = f.Page_Name(*run.p);
    const double to_page = page.unit ? page.to_page : kind.to_unit;
    const char* unit = page.unit ? page.unit : kind.unit;
    const double page_value = value * to_page, page_bound = kind.bound * to_page;
    const Relation_Decimals b = Decimals_Against_Limit(std::fabs(page_value), List_Relation::greater, page_bound, 1, 0);
    run.Report_Boxed(OUT_OF_BOUNDS, Line_Form::ALARM,
                     run.Box_Text(OUT_OF_BOUNDS.box, f.Box(*run.p).c_str(), b.value, page_value, unit, b.limit,
                                  page_bound, unit),
                     f.List().c_str(), d.value, shown, kind.unit, d.limit, bound, kind.unit);
    refused = 1;
    return false;
  }

  // A dimension (a length, thickness, weld throat or spacing): within its
  // bound and not below 0.
  void Dimension(const Named_Field& f, double value, const Magnitude_Kind& kind) {
    if (!(*this)(f, value, kind) || !(value < 0.0)) return;
    run.Report_Boxed(NEGATIVE_DIMENSION, Line_Form::ALARM, run.Box_Text(NEGATIVE_DIMENSION.box, f.Box(*run.p).c_str()),
                     f.List().c_str(), Below_Zero(value * kind.to_unit), value * kind.to_unit, kind.unit);
    refused = 1;
  }

  // A length that must be given: one from 0 to below 0.001 mm is missing
  // (a negative one is refused as such).
  void Given(const Named_Field& f, double value) {
    if (!(value >= 0.0 && value < GEOMETRY_TOLERANCE)) return;
    const Relation_Decimals d = Against(value, List_Relation::less, GEOMETRY_TOLERANCE);
    run.Report_Boxed(MISSING_DIMENSION, Line_Form::ALARM, run.Box_Text(MISSING_DIMENSION.box, f.Box(*run.p).c_str()),
                     f.List().c_str(), d.value, value, d.limit, GEOMETRY_TOLERANCE);
    refused = 1;
  }

  // A factor the verification multiplies or divides by: above 0.
  void Factor(const Named_Field& f, double value) {
    if (value > 0.0) return;
    run.Report_Boxed(FACTOR_MISSING, Line_Form::ALARM, run.Box_Text(FACTOR_MISSING.box, f.Box(*run.p).c_str()),
                     f.List().c_str(), Decimals_Showing_Value(value, 3), value);
    refused = 1;
  }

  // The bolts of the rail as the person gives them: their own strengths
  // and dimensions not below 0 (areas in mm²).
  void Bolts(const Fastener_Record& f) {
    if (f.own_strengths) {
      Dimension({"Schraube", "f╬\\yb╬r"_cp, &f.f_yb}, f.f_yb, STRENGTH);
      Dimension({"Schraube", "f╬\\ub╬r"_cp, &f.f_ub}, f.f_ub, STRENGTH);
    }
    if (!f.non_standard) return;
    const struct {
      const char* symbol;
      const double* value;
      const Magnitude_Kind& kind;
    } dimensions[] = {{"d", &f.d, LENGTH},          {"Δd"_cp, &f.delta_d, THICKNESS},
                      {"A", &f.A, AREA},            {"A╬\\s╬r"_cp, &f.A_s, AREA},
                      {"d╬\\s╬r"_cp, &f.s, LENGTH},   {"d╬\\e╬r"_cp, &f.e, LENGTH},
                      {"t╬\\k╬r"_cp, &f.t_k, LENGTH}, {"t╬\\m╬r"_cp, &f.t_m, LENGTH},
                      {"d╬\\p╬r"_cp, &f.d_p, LENGTH}, {"t╬\\p╬r"_cp, &f.t_p, THICKNESS}};
    for (const auto& d : dimensions) Dimension({"Schraube", d.symbol, d.value}, *d.value, d.kind);
  }

  // A count (of stiffeners) not below 0.
  void Count(const Named_Field& f, int count) {
    if (count >= 0) return;
    run.Report_Boxed(NEGATIVE_COUNT, Line_Form::ALARM, run.Box_Text(NEGATIVE_COUNT.box, f.Box(*run.p).c_str()),
                     f.List().c_str(), count);
    refused = 1;
  }

  // A steel grade of the grade table: not below 0 (the material's read
  // values have no other bound here: a grade beyond the table is refused
  // by the derivation of its strengths).
  void Grade(const std::string& label, const Material_Record& m) {
    if (m.grade >= 0) return;
    run.Report(NEGATIVE_GRADE, Line_Form::ALARM, label.c_str(), m.grade);
    refused = 1;
  }

  // The input dimensions of a section (SECTION_INPUT_DIMENSIONS: h, t_w,
  // b_fo, t_fo, b_fu, t_fu, the overhangs of a box, the fillet radius and
  // the welds); label names it, a library section with its profile's name
  // (Section_Label), and each field is named as the page names it
  // (detailed: the page's input of the section, Page_Named_Dimension).  Its
  // material is the position's (Derive_Part_Materials), whose grade and
  // strengths are held on their own.
  void Section(const std::string& label, const Cross_Section& s, bool detailed = false) {
    for (const Section_Input_Dimension& d : SECTION_INPUT_DIMENSIONS)
      Dimension({Section_Label(label, s), Dimension_Symbol(Page_Named_Dimension(s.kind, detailed, d)), &(s.*d.value)},
                s.*d.value, Section_Dimension_Kind(d.value));
  }

  // The user's own strengths and modulus of a material: within their
  // bounds and not below 0.  The page shows the strengths of the first
  // band, which hold for every thickness.
  void Material(const std::string& label, const Material_Record& m) {
    if (!m.own_values) return;
    for (int band = 0; band < 3; ++band) {
      const Strength_Pair& b = m.band[band];
      Dimension({label, "f╬\\y╬r"_cp, &m.band[0].f_y}, b.f_y, STRENGTH);
      Dimension({label, "f╬\\u╬r"_cp, &m.band[0].f_u}, b.f_u, STRENGTH);
    }
    Dimension({label, "E", &m.E}, m.E, MODULUS);
  }

  void Combinations(const char* list_name, const Load_Combination* list, int count) {
    for (int i = 0; list && i < count; ++i) {
      const Load_Combination& c = list[i];
      const std::string label = std::string(list_name) + " " + std::to_string(i + 1) + ":";
      (*this)({label, "N", nullptr}, c.N, FORCE);
      (*this)({label, "V╬\\z╬r"_cp, nullptr}, c.V_z, FORCE);
      (*this)({label, "M╬\\y╬r"_cp, nullptr}, c.M_y, MOMENT);
      (*this)({label, "V╬\\y╬r"_cp, nullptr}, c.V_y, FORCE);
      (*this)({label, "M╬\\z╬r"_cp, nullptr}, c.M_z, MOMENT);
      (*this)({label, "M╬\\x╬r"_cp, nullptr}, c.M_x, MOMENT);
    }
  }
};

// The inputs of plate buckling that a sign would turn into another input
// (a negative length in place of none, a transverse stress of the other
// sense, a negative amplification factor): the distance c of a panel at
// the girder end, the span L_e of shear lag, the distance a_R of two single
// loads, the given alpha_cr (0 or below is none), and the transverse
// stresses of the stress combinations switched on (compression positive).
void Check_Buckling_Inputs(Magnitude_Check& check, const Position_Record& p) {
  if (!p.plate_buckling) return;
  const Buckling_Block& b = p.buckling;
  if (b.location == PANEL_AT_GIRDER_END) check.Dimension({"", "c", &b.edge_distance_c}, b.edge_distance_c, LENGTH);
  if (b.shear_lag) check.Dimension({"", "L╬\\e╬r"_cp, &b.shear_lag_length}, b.shear_lag_length, LENGTH);
  if (b.transverse_load) check.Dimension({"", "a╬\\R╬r"_cp, &p.a_R}, p.a_R, LENGTH);
  if (b.coefficient_source == CRITICAL_STRESS_GIVEN)
    for (int k = 0; k < (p.girder.kind == PROFILE_BOX ? 3 : 1); ++k)
      check.Factor({"Vergrößerungsfaktor"_cp, "α╬\\cr╬r"_cp, &b.alpha_cr[k]}, b.alpha_cr[k]);
  if (Uses_Stress_Combinations(&p) && b.transverse_load)
    for (int k = 0; k < 4; ++k)
      check.Dimension({"Spannungskombination " + std::to_string(k + 1), "σ╬\\Ed,z╬r"_cp,
                       &b.combination_stresses[STRESS_SIGMA_Z][k]},
                      b.combination_stresses[STRESS_SIGMA_Z][k], STRESS);
}

// The stiff bearing length s_s is given by the person (not derived from the
// rail, the wheel or the load kind): plate buckling with its transverse
// load, the fatigue edition's single load on a bending girder, and the
// load introduction's other load ("Sonstiges").
bool Bearing_Length_Given(const Position_Record& p) {
  if (p.plate_buckling) return p.buckling.transverse_load != 0;
  if (p.fatigue) return !p.crane_girder;
  return p.load_introduction && !p.crane_girder && p.load_intro.load_kind == LOAD_OTHER;
}

// Step 0: every input magnitude the edition uses against its bound, and the
// dimensions, weld throats, counts and steel grades not below 0.  1 when
// one is refused.
int Check_Input_Magnitudes(Check_Run& run) {
  const Position_Record& p = *run.p;
  Magnitude_Check check{run};
  check.Section("Träger"_cp, p.girder, Girder_Input_Detailed(p.girder));
  check.Material("Material", p.material);
  check.Grade("Material", p.material);
  check.Dimension({"Quersteifenabstand", "a", &p.a}, p.a, LENGTH);
  // A cut-out below 0 says that the ribs have none (r_R = 0): a value, not
  // a damaged one.
  check({"Aussparung", "c╬\\st╬r"_cp, &p.c_st}, p.c_st, LENGTH);
  check.Dimension({"Nahtdicke", "a╬\\st,w╬r"_cp, &p.a_st_w}, p.a_st_w, THICKNESS);
  check.Dimension({"Nahtdicke", "a╬\\st,f╬r"_cp, &p.a_st_f}, p.a_st_f, THICKNESS);
  if (p.longitudinal_stiffeners) {
    // The flange groups are those of a box girder.
    const int groups = p.girder.kind == PROFILE_BOX ? 3 : 1;
    for (int g = 0; g < groups; ++g) check.Count({LAYOUT_NAMES[g], "n╬\\st╬r"_cp, &p.layouts[g].count}, p.layouts[g].count);
    for (int g = 0; g < 3; ++g) {
      const Stiffener_Layout& l = p.layouts[g];
      if (l.count <= 0) continue;
      check.Section(LAYOUT_NAMES[g], l.section);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st,0╬r"_cp, &l.d_st0}, l.d_st0, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "d╬\\st╬r"_cp, &l.d_st}, l.d_st, LENGTH);
      check.Dimension({LAYOUT_NAMES[g], "a╬\\w╬r"_cp, &l.a_w}, l.a_w, THICKNESS);
    }
  }
  if (p.transverse_stiffeners) check.Section("Quersteife", p.transverse_stiffener);
  const char* first_list = p.load_introduction ? "Lk GZG" : "Lk";
  check.Combinations(first_list, p.first_list, p.first_count);
  if (p.load_introduction) check.Combinations("Lk GZT", p.second_list, p.second_count);
  check({"", "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG}, p.F_GZG, FORCE);
  check({"", "H╬\\y,Ed,GZG╬r"_cp, &p.H_GZG}, p.H_GZG, FORCE);
  check({"", "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT}, p.F_GZT, FORCE);
  check({"", "H╬\\y,Ed,GZT╬r"_cp, &p.H_GZT}, p.H_GZT, FORCE);
  check({"", "e╬\\y╬r"_cp, &p.e_y}, p.e_y, LENGTH);
  check({"", "n╬\\y╬r"_cp, &p.n_y}, p.n_y, LENGTH);
  check({"", "a╬\\R╬r"_cp, &p.a_R}, p.a_R, LENGTH);
  check({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  const Named_Field s_s{"", "s╬\\s╬r"_cp, &p.s_s};
  if (Bearing_Length_Given(p))
    check.Dimension(s_s, p.s_s, LENGTH);
  else
    check(s_s, p.s_s, LENGTH);
  Check_Buckling_Inputs(check, p);
  if (p.crane_girder && (p.fatigue || p.load_introduction) && p.load_flange == LOAD_ON_BOTTOM_FLANGE &&
      (p.wheel_position == WHEEL_NEAR_SUPPORTED_END || p.wheel_position == WHEEL_NEAR_BUFFER))
    check.Dimension({"", "x╬\\e╬r"_cp, &p.x_e}, p.x_e, LENGTH);
  if (p.crane_girder && (p.fatigue || p.load_introduction)) {
    const Crane_Rail_Record& r = p.crane_rail;
    if (r.means == RAIL_BOLTED) check.Bolts(r.fastener);
    // A negative width is refused as entered (Rail_Width_Taken keeps it);
    // the head width of a flat bar or special form is that width and is
    // not named twice.
    check.Dimension({"Schiene", "b╬\\r╬r"_cp, &r.b_r}, r.b_r, LENGTH);
    if (r.b_k != r.b_r) check.Dimension({"Schiene", "b╬\\k╬r"_cp, &r.b_k}, r.b_k, LENGTH);
    const Named_Field h{"Schiene", "h", &r.h};
    check.Dimension(h, r.h, LENGTH);
    // A flat bar of no height is no rail.
    if (r.kind == RAIL_FLAT_BAR) check.Given(h, r.h);
    // The worn height follows from h and the wear but for a special form,
    // whose worn section is the person's.
    if (r.kind == RAIL_SPECIAL) check.Dimension({"Schiene", "h╬\\r╬r"_cp, &r.h_r}, r.h_r, LENGTH);
    check.Dimension({"Schiene", "a╬\\w╬r"_cp, &r.a_w}, r.a_w, THICKNESS);
    check.Dimension({"Schiene", "l╬\\w╬r"_cp, &r.l_w}, r.l_w, LENGTH);
    check({"Schiene", "e╬\\s╬r"_cp, &r.e_s}, r.e_s, LENGTH);
  }
  if (p.load_introduction) {
    const Load_Introduction_Block& b = p.load_intro;
    // For a support the plate's thickness is the bearing length.
    check.Dimension({"Lasteinleitung", "t╬\\p╬r"_cp, &b.plate_thickness}, b.plate_thickness, LENGTH);
    check.Dimension({"Lasteinleitung", "a╬\\w╬r"_cp, &b.plate_weld}, b.plate_weld, THICKNESS);
    check.Dimension({"Lasteinleitung", "c", &b.end_distance}, b.end_distance, LENGTH);
    if (b.load_kind == LOAD_BY_CROSSING_GIRDER) check.Section("Lastträger"_cp, b.crossing_girder);
  }
  return check.refused;
}

// The vertical wheel or single loads the edition computes with act
// downwards: the fatigue load F_z,Ed, and the load introduction's F_z,Ed,GZG
// with the serviceability check and F_z,Ed,GZT with the ultimate check or the
// transverse-load check.  An upward one would silently count as no load.  1
// when one is negative.
int Check_Wheel_Load_Signs(Check_Run& run) {
  const Position_Record& p = *run.p;
  const char* kind = p.crane_girder ? "Rad" : "Einzel";
  struct Load {
    bool used;
    const char* symbol;
    const double* value;
  };
  const Load_Introduction_Block& b = p.load_intro;
  const Load loads[] = {
      {p.fatigue != 0, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.plate_buckling && p.buckling.transverse_load, "F╬\\z,Ed╬r"_cp, &p.F_GZG},
      {p.load_introduction && b.serviceability, "F╬\\z,Ed,GZG╬r"_cp, &p.F_GZG},
      {p.load_introduction && (b.ultimate || Patch_Loading_Asked_For(p)), "F╬\\z,Ed,GZT╬r"_cp, &p.F_GZT},
  };
  int refused = 0;
  for (const Load& load : loads) {
    const double value = *load.value;
    if (!load.used || !(value < -LOAD_TOLERANCE)) continue;
    const Named_Field field{"", load.symbol, load.value};
    run.Report_Boxed(NEGATIVE_LOAD, Line_Form::ALARM, run.Box_Text(NEGATIVE_LOAD.box, kind, field.Box(p).c_str()),
                     kind, load.symbol, Below_Zero(value * FORCE.to_unit), value * FORCE.to_unit);
    refused = 1;
  }
  return refused;
}

// The damage-equivalence factors of the fatigue edition that the person
// gives (not taken from the crane class): the verification multiplies the
// stress ranges by them, so one of 0 or below leaves no range to verify.
// A bending girder takes its own for the next class.  1 when one is.
int Check_Damage_Factors(Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.fatigue) return 0;
  const Fatigue_Block& b = p.fatigue_block;
  const bool given = !(p.crane_girder && b.lambda_from_crane_class);
  struct Factor {
    bool given;
    const char* symbol;
    const double* value;
  };
  const Factor factors[] = {{given, "λ╬\\σ╬r"_cp, &b.lambda_sigma},
                            {given, "λ╬\\τ╬r"_cp, &b.lambda_tau},
                            {given && p.crane_girder, "λ╬\\σ+╬r"_cp, &b.lambda_sigma_next},
                            {given && p.crane_girder, "λ╬\\τ+╬r"_cp, &b.lambda_tau_next}};
  int refused = 0;
  for (const Factor& f : factors) {
    if (!f.given || *f.value > 0.0) continue;
    const Named_Field field{"Schadensäquivalenzfaktor"_cp, f.symbol, f.value};
    run.Report_Boxed(FACTOR_MISSING, Line_Form::ALARM, run.Box_Text(FACTOR_MISSING.box, field.Box(p).c_str()),
                     field.List().c_str(), Decimals_Showing_Value(*f.value, 3), *f.value);
    refused = 1;
  }
  return refused;
}

// The detail categories of the notch points in use, after their generation:
// a category given below 0 is refused (the built-in table gives none).
void Check_Notch_Categories(Check_Run& run) {
  const Fatigue_Block& block = run.p->fatigue_block;
  for (int i = 0; i < block.point_count && i < MAX_NOTCH_POINTS; ++i) {
    const Notch_Point& point = block.points[i];
    if (point.kind < 0) continue;
    const std::pair<const char*, double> categories[] = {{"Δσ╬\\x,C╬r"_cp, point.delta_sigma_x_C},
                                                         {"Δσ╬\\z,C╬r"_cp, point.delta_sigma_z_C},
                                                         {"Δτ╬\\C╬r"_cp, point.delta_tau_C}};
    for (const auto& [symbol, value] : categories)
      if (!(value >= 0.0)) run.Report(NEGATIVE_CATEGORY, Line_Form::ALARM, i + 1, symbol, Below_Zero(value), value);
  }
}

// Writes the text only with a list and a print depth above 0.
bool Shows_Info(const Check_Run& run) { return run.list && run.depth > 0; }

// Starts the line of the effective loaded length l_eff = s_s + 2 t_f (EN
// 1993-1-5 6.3) as information; the caller ends it.
void Write_Effective_Length(std::FILE* list, double s_s, double t_f) {
  Write_List_Text(list, "%swirksame Lasteinleitungslänge l╬\\eff╬r = s╬\\s╬r + 2%st╬\\f╬r = %.1lf mm"_cp,
                  List_Line_Prefix, Multiplication_Dot, s_s + 2.0 * t_f);
}

// Step 8 for a crane-runway girder: s_s from the rail or the wheel on the
// bottom flange.  1 when it cannot be determined.
int Crane_Runway_Bearing_Length(Check_Run& run) {
  Position_Record& p = *run.p;
  const Cross_Section& g = p.girder;
  std::FILE* list = run.list;
  const int depth = run.depth;
  if (Shows_Info(run)) {
    Write_List_Text(list, "%s", List_Line_Prefix);
    if (depth == 1)
      Write_List_Text(list, "%s:", "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
    else
      Write_List_Text(list, "╬_%s"_cp, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
    Write_List_Text(list, "\n");
  }
  if (p.load_flange == LOAD_ON_TOP_FLANGE)
    p.s_s = Calc_Rail_Effective_Length(&g, &p.crane_rail, list, depth) - 2.0 * g.t_fo;
  else
    p.s_s = Calc_Wheel_Bottom_Flange_Length(&g, p.wheel_position, p.n_y, p.a_R, p.x_e, list, depth);
  return p.s_s < -GEOMETRY_TOLERANCE ? 1 : 0;
}

// Step 8 for a bending girder of the load introduction: s_s' of the girder,
// s_s of the load kind, the bearing pressure and l_eff as information.
void Bending_Girder_Bearing_Length(Check_Run& run) {
  Position_Record& p = *run.p;
  const Load_Introduction_Block& b = p.load_intro;
  const Cross_Section& g = p.girder;
  std::FILE* shown = Shows_Info(run) ? run.list : nullptr;
  const int depth = run.depth;
  const bool top = p.load_flange == LOAD_ON_TOP_FLANGE;

  if (shown) Write_List_Text(shown, "%sLasteinzugsbreite durch den Träger s╬\\s╬r' = "_cp, List_Line_Prefix);
  const double s_s_girder = Calc_Stiff_Bearing_Length(&g, top ? 1 : 0, shown, depth);
  if (shown) Write_List_Text(shown, "\n");

  switch (b.load_kind) {
    case LOAD_BY_WELDED_PLATE:
      p.s_s = b.plate_thickness + 2.0 * SQRT_2 * b.plate_weld;
      if (shown)
        Write_List_Text(
            shown, "%sLasteinzugslänge durch das aufgeschweißte Blech s╬\\s╬r = t╬\\p╬r + %.3lf%sa╬\\w╬r = %.1lf mm\n"_cp,
            List_Line_Prefix, 2.0 * SQRT_2, Multiplication_Dot, p.s_s);
      break;
    case LOAD_BY_SUPPORT:
      p.s_s = b.plate_thickness;
      if (shown)
        Write_List_Text(shown, "%sLasteinzugslänge durch das Auflager s╬\\s╬r = b╬\\eff╬r = %.1lf mm\n"_cp,
                        List_Line_Prefix, p.s_s);
      break;
    case LOAD_BY_CROSSING_GIRDER:
      if (shown) Write_List_Text(shown, "%sLasteinzugslänge durch den Lastträger s╬\\s╬r = "_cp, List_Line_Prefix);
      p.s_s = Calc_Stiff_Bearing_Length(&b.crossing_girder, top ? 0 : 1, shown, depth);
      if (shown) Write_List_Text(shown, "\n");
      break;
    default:
      break;
  }
  if (!shown) return;

  const bool ultimate_load = p.F_GZT > LOAD_TOLERANCE;
  const bool serviceability_load = b.serviceability && p.F_GZG > LOAD_TOLERANCE;
  if (s_s_girder > GEOMETRY_TOLERANCE && p.s_s > GEOMETRY_TOLERANCE && (ultimate_load || serviceability_load)) {
    const double area = p.s_s * s_s_girder;
    Write_List_Text(shown, "%sZur Info: Lagerpressung ", List_Line_Prefix);
    if (ultimate_load)
      Write_List_Text(shown, "F╬\\z,Ed,GZT╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, Multiplication_Dot,
                      p.F_GZT / area);
    if (serviceability_load) {
      if (ultimate_load) Write_List_Text(shown, ",  ");
      Write_List_Text(shown, "F╬\\z,Ed,GZG╬r/(s╬\\s╬r%ss╬\\s╬r') = %.2lf N/mm²"_cp, Multiplication_Dot,
                      p.F_GZG / area);
    }
    Write_List_Text(shown, "\n");
  }
  const double t_f = top ? g.t_fo : g.t_fu;
  Write_Effective_Length(shown, p.s_s, t_f);
  if (depth >= 2) Write_List_Text(shown, ",  t╬\\f╬r = %.1lf mm"_cp, t_f);
  Write_List_Text(shown, "\n");
}

// Before anything else: the position's material is that of every part
// (Derive_Part_Materials), in every edition and on every run, so that
// reading a file and the window verify the same grades.  Where a part that
// the edition takes (Position_Parts: the girder, the rail of a crane-runway
// girder, the longitudinal stiffeners in use, the transverse stiffeners, of
// the load introduction its ribs, and the crossing girder that loads a
// bending girder) held another grade, as a file written elsewhere may:
// - a grade that is no grade at all (below 0) is damaged input, refused
//   naming the part;
// - a grade weaker than the position's (a lower yield or tensile strength)
//   is refused naming the part and both grades, and stays as read: the
//   position's stronger grade would pass what fails as entered;
// - any other grade is replaced by the position's, the list notes the grade
//   replaced, and the window says so in a box titled "Hinweis".
// A negative grade of the position is refused by its own line.  1 when a
// part's grade is refused.
int Take_Position_Material(Check_Run& run) {
  Position_Record& p = *run.p;
  const double taken = Material_Note_Value(p.material);
  int refused = 0;
  for (const Position_Part& part : Position_Parts()) {
    if (!part.verified(p) || p.material.grade < 0) continue;
    const Material_Record& stored = Stored_Material(p, part);
    double held = Material_Note_Value(stored);
    if (Part_Grade_Missing(stored)) {
      run.Report(NEGATIVE_GRADE, Line_Form::ALARM, part.label, stored.grade);
      refused = 1;
    } else if (Part_Material_Kept(p, part)) {
      run.Report(WEAKER_GRADE, Line_Form::ALARM, part.grade_of, Material_Note_Text(held).c_str(),
                 Material_Note_Text(taken).c_str());
      refused = 1;
    } else {
      run.Correct(part.kind, held, taken, "das Material der Position gilt für alle Bauteile"_cp);
      run.Show_Correction(part.kind);
    }
  }
  Derive_Part_Materials(&p);
  return refused;
}

// A rail floating on the top flange of a crane-runway girder is held by
// clamps with bolts, which neither edition verifies (the fatigue edition
// takes the holes of the clamp bolts for the flange's net section): the
// list says so once, with the notes of the input.
void Note_Unverified_Clamps(const Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!p.crane_girder || !(p.fatigue || p.load_introduction) || p.load_flange != LOAD_ON_TOP_FLANGE ||
      p.crane_rail.connection != RAIL_FLOATING)
    return;
  Write_Purple_Note_Line(run.list, "Klemmen und Klemmschrauben der schwimmenden Schiene werden hier nicht "
                                   "nachgewiesen, sie sind gesondert nachzuweisen");
}

// The force components as the list names them, in the order of a
// combination.
const std::pair<unsigned, const char*> LOAD_COMPONENT_NAMES[] = {
    {LOAD_COMPONENT_N, "N"},
    {LOAD_COMPONENT_V_Z, "V╬\\z╬r"_cp},
    {LOAD_COMPONENT_M_Y, "M╬\\y╬r"_cp},
    {LOAD_COMPONENT_V_Y, "V╬\\y╬r"_cp},
    {LOAD_COMPONENT_M_Z, "M╬\\z╬r"_cp},
    {LOAD_COMPONENT_M_X, "M╬\\x╬r"_cp},
};

// "V_y, M_z" of the components, or with " und " before the last.
std::string Load_Component_Names(unsigned components, const char* last_separator) {
  std::vector<const char*> names;
  for (const auto& [bit, name] : LOAD_COMPONENT_NAMES)
    if (components & bit) names.push_back(name);
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? last_separator : ", ";
    text += names[k];
  }
  return text;
}

// The combination numbers (ascending) as "1, 3-5, 9", one text for each
// list line, each of at most RANGES_PER_LINE ranges.
constexpr std::size_t RANGES_PER_LINE = 40;

std::vector<std::string> Number_Ranges(const std::vector<int>& numbers) {
  std::vector<std::string> line_texts;
  std::size_t ranges = 0;
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t end = k;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
    if (ranges % RANGES_PER_LINE == 0) line_texts.emplace_back();
    std::string& line_text = line_texts.back();
    if (!line_text.empty()) line_text += ", ";
    line_text += std::to_string(numbers[k]);
    if (end > k) line_text += "-" + std::to_string(numbers[end]);
    ++ranges;
    k = end + 1;
  }
  return line_texts;
}

// A combination that holds a force component the edition's verification
// does not take (above 0.001 in magnitude; Load_Components_Taken) is named
// with the components left out, the combinations that leave out the same
// ones in one line, so that no force entered vanishes from the list
// without a word.  The stress combinations of a plate given by its
// stresses take the place of the forces: nothing to name there.
void Note_Components_Left_Out(const Check_Run& run) {
  const Position_Record& p = *run.p;
  if (!run.list || Uses_Stress_Combinations(&p)) return;
  const unsigned taken = Load_Components_Taken(&p);
  const struct {
    const char* name;
    const Load_Combination* combinations;
    int count;
  } lists[] = {{p.load_introduction ? "Lk GZG" : "Lk", p.first_list, p.first_count},
               {"Lk GZT", p.load_introduction ? p.second_list : nullptr, p.second_count}};
  for (const auto& list : lists) {
    std::map<unsigned, std::vector<int>> left_out;  // the components left out: the combinations (from 1)
    for (int i = 0; list.combinations && i < list.count; ++i)
      if (const unsigned left = Load_Components_Given(&list.combinations[i]) & ~taken) left_out[left].push_back(i + 1);
    for (const auto& [components, numbers] : left_out)
      for (const std::string& line_text : Number_Ranges(numbers))
        Write_Purple_Note_Line(run.list, ("Nicht berücksichtigt: "_cp + Load_Component_Names(components, ", ") + " in " +
                                          list.name + " " + line_text + " (der Nachweis berücksichtigt nur "_cp +
                                          Load_Component_Names(taken, " und ") + ")")
                                             .c_str());
  }
}

// The check in its steps; the caller writes the notes of its corrections.
int Check_And_Normalise(Check_Run& run) {
  Position_Record* position = run.p;
  Position_Record& p = *position;
  std::FILE* list = run.list;
  const int depth = run.depth;
  Rib_Defaults_Guard rib_defaults(position);
  Set_Web_Width_Mode(1);
  const bool i_family = Is_Profile_Family(FAMILY_I_LIKE, p.girder.kind) != 0;

  // 0. One material, no magnitude beyond the bounds of any girder, no
  // upward wheel load.  The rail's derived values follow its input before
  // anything is refused: a refused rail shows and prints none of the rail
  // it replaced; nor do the notch points keep the references of another
  // input's generation.
  if (p.fatigue) Forget_Notch_Point_Generation(&p.fatigue_block);
  const int part_grade_refused = Take_Position_Material(run);
  if (p.crane_girder && (p.fatigue || p.load_introduction)) Update_Rail_Of_Run(run);
  if (Check_Input_Magnitudes(run) || Check_Wheel_Load_Signs(run) || Check_Damage_Factors(run) || part_grade_refused ||
      Refuse_Missing_Flange_Widths(run))
    return 1;

  // 1. Edition presets, and the rail of a crane-runway girder (2).
  if (p.plate_buckling) {
    p.crane_girder = 0;
    p.F_GZT = p.H_GZT = p.H_GZG = 0.0;
  } else if (p.fatigue) {
    if (!i_family) {
      run.Report(E1, Line_Form::ALARM);
      return 1;
    }
    if (p.print_settings.detail_level == DETAIL_TABLE) p.print_settings.detail_level = DETAIL_GOVERNING;
    p.F_GZT = p.H_GZT = p.H_GZG = 0.0;
    if (p.crane_girder) {
      if (Check_Crane_Rail(run)) return 1;
    } else {
      const std::string reason = "Ermüdungsnachweis eines Biegeträgers"_cp;
      run.Correct(Input_Correction_Kind::load_flange, p.load_flange, LOAD_ON_TOP_FLANGE, reason);
      // The transverse stiffeners' throats stay as entered, as on a
      // crane-runway girder: the one at the flanges gives their flange
      // points' attachment length and category, the one at the web is kept.
    }
  } else if (p.load_introduction) {
    if (!i_family) {
      run.Report(E1, Line_Form::ALARM);
      return 1;
    }
    if (p.crane_girder) {
      if (Check_Crane_Rail(run)) return 1;
    } else if (p.load_intro.load_kind == LOAD_BY_SUPPORT) {
      run.Correct(Input_Correction_Kind::load_flange, p.load_flange, LOAD_ON_BOTTOM_FLANGE,
                  "ein Auflager trägt den Untergurt"_cp);
    } else if (p.load_intro.load_kind != LOAD_OTHER) {
      run.Correct(Input_Correction_Kind::load_flange, p.load_flange, LOAD_ON_TOP_FLANGE,
                  p.load_intro.load_kind == LOAD_BY_CROSSING_GIRDER ? "ein Lastträger liegt auf dem Obergurt"_cp
                                                                    : "das aufgeschweißte Blech sitzt auf dem Obergurt"_cp);
    }
  }

  // 3. Girder and stiffener sections; 4. longitudinal stiffeners.
  if (Normalise_Sections(run)) return 1;
  Check_Longitudinal_Stiffeners(run);
  Check_Bottom_Flange_Wheel(run);
  if (run.error) return 1;

  // 5. to 7. Edition checks.
  if (p.fatigue) {
    if (p.transverse_stiffeners) Check_Transverse_Stiffener(run);
    if (p.fatigue_block.gamma_Mf_standard)
      p.fatigue_block.gamma_Mf =
          Get_Fatigue_Safety_Factor(p.fatigue_block.design_concept, p.fatigue_block.consequence_class);
    Check_Flange_Welds(run);
    if (Generate_Notch_Points(position)) run.error = 1;
    Check_Notch_Categories(run);
  } else if (p.load_introduction) {
    rib_defaults.Apply();
    Check_Flange_Welds(run);
    if (p.transverse_stiffeners && p.load_intro.ribs) Check_Transverse_Stiffener(run);
    // A support load (or another one on the bottom flange) in the span is
    // verified at an intermediate support: a correction where the patch
    // loading uses the place.
    const int location = p.load_intro.location;
    Normalize_Load_Introduction(position);
    const int verified_at = std::exchange(p.load_intro.location, location);
    if (p.load_intro.transverse_load)
      run.Correct(Input_Correction_Kind::load_location, p.load_intro.location, verified_at,
                  "eine Last am Untergurt wird am Auflager eingeleitet");
    else
      p.load_intro.location = verified_at;
  }
  if (!p.plate_buckling && (p.fatigue || p.load_introduction) && p.crane_girder &&
      p.load_flange == LOAD_ON_TOP_FLANGE && std::fabs(p.e_y) > GEOMETRY_TOLERANCE &&
      !(p.transverse_stiffeners && p.a > GEOMETRY_TOLERANCE)) {
    // With the stiffeners on their spacing is missing; without them the
    // eccentricity asks for them.
    if (p.transverse_stiffeners) {
      Report_Spacing_Missing(run);
    } else {
      const Named_Field e_y{"", "e╬\\y╬r"_cp, &p.e_y};
      run.Report_Boxed(E10_ECCENTRIC, Line_Form::FAILURE, run.Box_Text(E10_ECCENTRIC.box, e_y.Box(p).c_str()));
    }
    return 1;
  }
  if (run.error) return 1;

  // 8. Partial factors, section values and load-introduction lengths.
  if (Check_Partial_Factors(run)) return 1;
  run.Write_Correction_Notes();
  Note_Unverified_Clamps(run);
  Note_Components_Left_Out(run);
  int result = 0;
  if ((p.fatigue || p.load_introduction) && Is_Profile_Family(FAMILY_I_LIKE, p.girder.kind)) {
    Cross_Section copy;
    Copy_Cross_Section(&p.girder, &copy);
    Check_Cross_Section(&copy, nullptr, 0, nullptr);
    if (Compute_Girder_Section_Values(position, &copy, list, depth, p.print_settings.extra_information))
      result = 1;
    if (Shows_Info(run)) Add_Paragraph_Space(0.3);
    if (p.load_introduction) rib_defaults.Restore();
  }
  if (p.crane_girder && (p.load_introduction || (p.fatigue && p.load_flange == LOAD_ON_TOP_FLANGE))) {
    if (Crane_Runway_Bearing_Length(run)) return 1;
  } else if (p.load_introduction) {
    Bending_Girder_Bearing_Length(run);
  } else if ((p.plate_buckling || p.fatigue) && p.load_flange == LOAD_ON_TOP_FLANGE && p.F_GZG > LOAD_TOLERANCE &&
             Shows_Info(run)) {
    const double t_f = p.girder.t_fo;
    Write_Effective_Length(list, p.s_s, t_f);
    if (depth >= 2) Write_List_Text(list, ",  s╬\\s╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.s_s, t_f);
    Write_List_Text(list, "\n");
  }
  return result;
}

}  // namespace

int Check_Position_Input(Position_Record* position, std::FILE* list, int depth, int show_boxes) {
  if (!position) return 1;
  Check_Run run{position, list, depth, show_boxes};
  std::copy(std::begin(position->input_corrections), std::end(position->input_corrections), std::begin(run.earlier));
  for (Input_Correction& c : position->input_corrections) c = {};
  const int result = Check_And_Normalise(run);
  run.Write_Correction_Notes();
  if (show_boxes && !Program.batch_mode) Show_New_Input_Boxes(*position, run.boxes);
  return result;
}

void Show_Part_Grade_Boxes(Position_Record* position) {
  if (!position || Program.batch_mode) return;
  Input_Correction* corrections = position->input_corrections;
  Check_Run run{position, nullptr, 0, 1};
  std::copy(corrections, corrections + INPUT_CORRECTION_CAPACITY, run.earlier);
  for (int k = 0; k < INPUT_CORRECTION_CAPACITY; ++k) corrections[k] = {};
  Take_Position_Material(run);
  // The corrections in force stay those of the last whole check.
  std::copy(run.earlier, run.earlier + INPUT_CORRECTION_CAPACITY, corrections);
  Show_New_Input_Boxes(*position, run.boxes, false);
}

void Forget_Shown_Input_Boxes() { Open_Position_Of_This_Read().standing_boxes.clear(); }

bool Bottom_Flange_Wheel_Distance_Given(double distance) { return !(distance < GEOMETRY_TOLERANCE); }

void Register_Position_Input_Check() { Set_Position_Input_Check(Check_Position_Input); }

void Set_Page_Field_Naming(Page_Field_Naming naming) { page_field_naming = naming; }
