// The findings of the input check, as the list and the window say them:
// the texts of the lines and boxes, the run of one check that writes a
// finding's line and keeps its box (Check_Run), the corrections of entered
// values with their purple notes and "Hinweis" boxes, the boxes standing
// at the window, and how a finding names a field, a section, a grade, the
// force components and the combinations.  The input check decides what is
// found; this unit says it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cross_sections/cross_section.h"
#include "cross_sections/cross_section_check.h"
#include "cross_sections/library_profiles.h"
#include "materials/material_record.h"
#include "output/limit_relation.h"
#include "platform/cp850_text.h"
#include "position/open_position.h"
#include "position/position_record.h"

// How the window's pages write an input field of the position: its symbol
// with the index as the page shows them ("t_w", "a_st,f", "F_z,Ed (GZT)"),
// and the page's unit of it with the factor from the calculation unit.  A
// box of the check names a field so, its bound in the page's unit, that
// the person finds the field typed; the list keeps its own names.
struct Page_Field_Name {
  std::string symbol;          // empty: the check's own name
  const char* unit = nullptr;  // none: the unit of the check's line
  double to_page = 1.0;        // calculation unit -> page unit
};
// The naming of the window (registered from above; none: the check's own
// names).  field is the address of the input value within the position.
using Page_Field_Naming = Page_Field_Name (*)(const Position_Record& position, const void* field);
void Set_Page_Field_Naming(Page_Field_Naming naming);

// Forgets the boxes the input check has shown: the next check with boxes
// shows every box of its findings (a position read anew, or imported).
void Forget_Shown_Input_Boxes();

namespace input_findings {

// Findings whose list line ends in the red alarm marker.  Formats with a
// "%s" for the multiplication dot take it before the number that follows.
// A value held against a limit is written "%.*lf", with the decimals of
// Decimals_Against_Limit, so that the relation the line states reads true.
// A box names the value refused and the value it is held against as the
// list line does: a box text that names no value takes the line below it
// (Check_Run::Finding).
struct Alarm_Message {
  const char* list;  // the line's text (printf format)
  const char* box;   // the box text (printf format); none: no box
};

inline constexpr Alarm_Message E1 = {"Es können nur Doppel-T-Trägerprofile berücksichtigt werden"_cp,
                                     "Fehler: Es können nur Doppel-T-Trägerprofile berücksichtigt werden !"_cp};
// Its box names both fields with their values ("Schiene b = 50.0 mm",
// "Träger b_fo = 12.3 mm"), so that it answers the entry of either.
inline constexpr Alarm_Message E2 = {"Schienenbreite größer als Trägerflanschbreite"_cp,
                                     "Fehler: Schienenbreite %s größer als Trägerflanschbreite %s !"_cp};
// Its line names the eccentricity with its limit.
inline constexpr Alarm_Message E3 = {
    "Kranklasse S%d: Exzentrizität der Kranbahnlast |e╬\\y╬r| = %.*lf mm < max(b╬\\k╬r/4, t╬\\w╬r/2) = %.*lf mm"_cp,
    "Fehler: Kranklasse S%d: Exzentrizität der Kranbahnlast zu gering !"_cp};
inline constexpr Alarm_Message E4 = {
    "Fehler: Abstand der Schrauben vom Schienenfußrand e╬\\s╬r = %.*lf mm < 1.2%sd╬\\0╬r = %.*lf mm"_cp,
    "Fehler: Abstand der Schrauben vom Schienenfußrand zu gering !"_cp};
inline constexpr Alarm_Message E5 = {
    "Fehler: Abstand der Schrauben vom Profilrand Δe = %.*lf mm < 1.2%sd╬\\0╬r = %.*lf mm"_cp,
    "Fehler: Abstand der Schrauben vom Profilrand zu gering !"_cp};
inline constexpr Alarm_Message E6 = {
    "Fehler: Abstand der Schrauben vom Profilsteg Δe = %.*lf mm < d╬\\p╬r/2 = %.*lf mm"_cp,
    "Fehler: Abstand der Schrauben vom Profilsteg zu gering !"_cp};
// Bolts of a shear-resistant rail of a class other than the high-strength
// ones: the class (own strengths: "eigene Festigkeiten wie" the class
// nearest to them) and the classes required.
inline constexpr Alarm_Message E7 = {
    "Fehler: Schraubenfestigkeit zu gering: %sFestigkeitsklasse %s statt 8.8 oder 10.9 (keine HV-Schrauben)"_cp,
    "Fehler: Schraubenfestigkeit zu gering: %sFestigkeitsklasse %s statt 8.8 oder 10.9 (keine HV-Schrauben) !"_cp};
inline constexpr Alarm_Message E8 = {"Fehler: Abstand der Radachsen"_cp,
                                     "Fehler: Abstand der Radachsen %s zu gering !"_cp};
inline constexpr Alarm_Message E9 = {"Fehler: Abstand der Räder vom seitlichen Flanschrand"_cp,
                                     "Fehler: Abstand der Räder vom seitlichen Flanschrand %s zu gering !"_cp};
// A wheel on the bottom flange beyond the flange's fillet: the lever arm
// with the values it is formed of.
inline constexpr Alarm_Message WHEEL_LEVER_ARM = {
    "Fehler: Hebelarm des Rads am Untergurt m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8%ss - n = %s mm ≤ 0 "
    "(b╬\\fu╬r = %s mm, t╬\\w╬r = %s mm, s = %s mm, n = %s mm)"_cp,
    "Fehler: Abstand der Räder vom seitlichen Flanschrand zu groß !"_cp};
inline constexpr Alarm_Message E11 = {"Fehler bei Bestimmung des Profiltyps"_cp, nullptr};
inline constexpr Alarm_Message E12 = {"Bei diesem Profiltyp können Steifen nicht berücksichtigt werden"_cp,
                                      "Bei diesem Profiltyp können Steifen nicht berücksichtigt werden !"_cp};
inline constexpr Alarm_Message E16 = {"Fehler: Abstand der Längssteife zum Obergurt"_cp,
                                      "Fehler: Abstand der Längssteife zum Obergurt %s zu gering !"_cp};
inline constexpr Alarm_Message E17 = {"Fehler: Abstand der Längssteifen voneinander"_cp,
                                      "Fehler: Abstand der Längssteifen voneinander %s zu gering !"_cp};
inline constexpr Alarm_Message E18 = {"Fehler: Abstand der Längssteife zum Untergurt"_cp,
                                      "Fehler: Abstand der Längssteife zum Untergurt zu gering !"_cp};
// A partial factor that the edition divides by (its name as the subscript),
// at or below MIN_PARTIAL_FACTOR (materials/safety_factors.h), and one
// beyond MAX_PARTIAL_FACTOR: its value and the bound, each with the digits
// that show the relation as the check decided it ("10.0004 > 10").
inline constexpr Alarm_Message PARTIAL_FACTOR = {
    "Fehler: Teilsicherheitsbeiwert γ╬\\%s╬r = %.*lf ≤ %.*lf zu gering"_cp,
    "Fehler: Teilsicherheitsbeiwert γ%s = %.*lf ≤ %.*lf zu gering !"_cp};
inline constexpr Alarm_Message PARTIAL_FACTOR_TOO_LARGE = {
    "Fehler: Teilsicherheitsbeiwert γ╬\\%s╬r = %.*lf > %.*lf zu groß"_cp,
    "Fehler: Teilsicherheitsbeiwert γ%s = %.*lf > %.*lf zu groß !"_cp};

// Shear lag with the biaxial loading of the reduced stress method (the
// shear-lag length L_e in cm): the effective flange widths of shear lag
// belong to bending about one axis, so the two options are refused
// together, each named as its page names it.
inline constexpr Alarm_Message BIAXIAL_SHEAR_LAG = {
    "Fehler: Schubverzerrung berücksichtigen (L╬\\e╬r = %.1lf cm) und zweiachsige Beanspruchung können nicht zusammen nachgewiesen werden"_cp,
    "Fehler: Schubverzerrung berücksichtigen (L╬\\e╬r = %.1lf cm) und zweiachsige Beanspruchung können nicht zusammen nachgewiesen werden !"_cp};

// Findings written as a red failure line.
inline constexpr Alarm_Message E10 = {"Fehler Quersteifen: Abstand der Quersteifen"_cp,
                                      "Fehler Quersteifen: Abstand %s überprüfen!"_cp};
// A panel shorter than the thickest plate of the girder (the field, its
// value, that thickness): no plate panel, and its column-like buckling
// (EN 1993-1-5, 4.5.3) has no slenderness the reduction can take.
inline constexpr Alarm_Message PANEL_SHORTER_THAN_PLATE = {
    "Fehler: %s = %.*lf mm < %.*lf mm: Beulfeld kürzer als die Blechdicke"_cp,
    "Fehler: %s kürzer als die Blechdicke !"_cp};
// The same line where a wheel off the web's axis (|e_y| > 0.001 mm) needs
// transverse stiffeners that the position has not switched on.
inline constexpr Alarm_Message E10_ECCENTRIC = {E10.list, "Fehler: Exzentrizität %s erfordert Quersteifen !"_cp};
inline constexpr Alarm_Message E13 = {
    "Fehler Quersteifen: Profilhöhe b╬\\q╬r = %.*lf > Gurtbreite min b╬\\f╬r = %.*lf mm"_cp,
    "Fehler Quersteifen: Profilhöhe überprüfen!"_cp};
inline constexpr Alarm_Message E14 = {
    "Fehler Quersteifen: Aussparung c╬\\st,q╬r = %.*lf > lichte Profilhöhe b╬\\q╬r' = %.*lf mm"_cp,
    "Fehler Quersteifen: Aussparung überprüfen!"_cp};
inline constexpr Alarm_Message E15 = {
    "Fehler Längs-, Quersteifen: Profilhöhe der Längssteife b╬\\l╬r = %.*lf > lichte Profilhöhe der Quersteifen b╬\\q╬r' = %.*lf mm"_cp,
    "Fehler Längssteifen - Quersteifen: Profilhöhen überprüfen!"_cp};

// A welded rail (means 1 to 3) whose throat a_w is no weld: its welds could
// not be verified.
inline constexpr Alarm_Message RAIL_WELD_THROAT = {
    "Fehler: Nahtdicke der Schienenschweißnähte a╬\\w╬r = %.*lf mm ≤ %.*lf mm"_cp,
    "Fehler: Nahtdicke der Schienenschweißnähte %s zu gering !"_cp};
// Intermittent or staggered rail welds without a section length: the wheel
// could not be carried by them.
inline constexpr Alarm_Message RAIL_WELD_LENGTH = {
    "Fehler: Abschnittslänge der unterbrochenen Schienenschweißnähte l╬\\w╬r = %.*lf mm ≤ %.*lf mm"_cp,
    "Fehler: Abschnittslänge der Schienenschweißnähte %s zu gering !"_cp};
// A hole of the rail's bolts stored as oversized or slotted whose stored
// dimension makes it no larger than the normal hole of its bolt: an
// oversized hole's clearance Δd_groß not above the normal clearance Δd by
// the geometry tolerance, a slot's length d_L not so above the normal
// hole's diameter d0.  The hole's name, the value, the relation's sign,
// the tolerance where the value lies above the normal one but within it
// (" + 0.001 mm", else ""), and the bound: "Δd_groß = 1.9 mm ≤
// Nennlochspiel Δd = 2.0 mm", "Δd_groß = 2.0005 mm < Nennlochspiel Δd +
// 0.001 mm = 2.001 mm".
inline constexpr Alarm_Message RAIL_BOLT_OVERSIZED_HOLE = {
    "Fehler: %s der Schienenschrauben: Lochspiel Δd╬\\groß╬r = %.*lf mm %s Nennlochspiel Δd%s = %.*lf mm des "
    "normalen Lochs"_cp,
    "Fehler: %s der Schienenschrauben: Lochspiel Δd_groß = %.*lf mm %s Nennlochspiel Δd%s = %.*lf mm des normalen "
    "Lochs !"_cp};
inline constexpr Alarm_Message RAIL_BOLT_SLOT = {
    "Fehler: %s der Schienenschrauben: Lochlänge d╬\\L╬r = %.*lf mm %s Lochdurchmesser d╬\\0╬r%s = %.*lf mm des "
    "normalen Lochs"_cp,
    "Fehler: %s der Schienenschrauben: Lochlänge d_L = %.*lf mm %s Lochdurchmesser d0%s = %.*lf mm des normalen "
    "Lochs !"_cp};
// A vertical wheel or single load acting upwards ("Rad" or "Einzel", its
// symbol, the value in kN).
inline constexpr Alarm_Message NEGATIVE_LOAD = {"Fehler: vertikale %slast %s = %.*lf kN < 0"_cp,
                                                "Fehler: vertikale %slast %s negativ !"_cp};
// An own detail category below 0 (the point from 1, the category's symbol
// and value).
inline constexpr Alarm_Message NEGATIVE_CATEGORY = {"Fehler: Kerbpunkt %d: Kerbfall %s = %.*lf N/mm² < 0"_cp,
                                                    "Fehler: Kerbpunkt %d: negativer Kerbfall !"_cp};

// A welded girder whose loaded flange is neither through-welded nor given
// a fillet-weld throat: its welds under the load could not be verified
// (the flange's name, "Obergurt" or "Untergurt", its throat's subscript and
// value, and the limit).
inline constexpr Alarm_Message FLANGE_WELD_THROAT = {
    "Fehler: Halsnähte am %s a╬\\%s╬r = %.*lf mm ≤ %.*lf mm, nicht durchgeschweißt"_cp,
    "Fehler: Nahtdicke der Halsnähte am belasteten Gurt %s zu gering !"_cp};
// The same of a junction whose welds the edition verifies without a load
// on its flange (the fatigue edition's weld points at both junctions); the
// box names the field as the girder's ("Träger a_u").
inline constexpr Alarm_Message VERIFIED_FLANGE_WELD_THROAT = {
    "Fehler: Halsnähte am %s a╬\\%s╬r = %.*lf mm ≤ %.*lf mm, nicht durchgeschweißt"_cp,
    "Fehler: %s zu gering, Halsnähte nicht durchgeschweißt !"_cp};

// Transverse stiffeners whose weld ends on the web the fatigue edition
// verifies (they take the attachment length t_s + 2·√2·a_st,w, EN 1993-1-9
// Table 8.4 detail 7) without a web weld: its throat a_st,w of 0.1 mm or
// less (the value and the limit; the box the field as the page names it
// first) is no weld.
inline constexpr Alarm_Message STIFFENER_WEB_WELD_THROAT = {
    "Fehler: Schweißnähte der Quersteifen am Steg a╬\\st,w╬r = %.*lf mm ≤ %.*lf mm, Nahtdicke fehlt"_cp,
    "Fehler: %s = %.*lf mm ≤ %.*lf mm, Schweißnähte der Quersteifen am Steg fehlen !"_cp};

// The same for the points on the flanges and their flange welds a_st,f.
inline constexpr Alarm_Message STIFFENER_FLANGE_WELD_THROAT = {
    "Fehler: Schweißnähte der Quersteifen an den Gurten a╬\\st,f╬r = %.*lf mm ≤ %.*lf mm, Nahtdicke fehlt"_cp,
    "Fehler: %s = %.*lf mm ≤ %.*lf mm, Schweißnähte der Quersteifen an den Gurten fehlen !"_cp};

// An input magnitude beyond its bound: the quantity with its value and the
// bound, both in the unit named (the box's in the page's unit).
inline constexpr Alarm_Message OUT_OF_BOUNDS = {"Fehler: %s = %.*lf %s außerhalb der Grenze ±%.*lf %s"_cp,
                                                "Fehler: %s = %.*lf %s außerhalb der Grenze ±%.*lf %s !"_cp};

// A dimension, a weld throat or a spacing below 0: the field with its value
// in the unit named.  A negative value is no value of a girder (a typing
// slip, a damaged file); taking it as missing would compute another girder.
inline constexpr Alarm_Message NEGATIVE_DIMENSION = {"Fehler: %s = %.*lf %s < 0"_cp, "Fehler: %s negativ !"_cp};
// A flange width from 0 to below 0.001 mm of a flange that the section
// check would otherwise raise to the web's thickness: no flange at all (the
// field with its value, the limit).
inline constexpr Alarm_Message MISSING_FLANGE_WIDTH = {"Fehler: %s = %.*lf mm < %.*lf mm: Flanschbreite fehlt"_cp,
                                                       "Fehler: %s fehlt !"_cp};
// A count of stiffeners below 0 (the field, the count).
inline constexpr Alarm_Message NEGATIVE_COUNT = {"Fehler: %s = %d < 0"_cp, "Fehler: %s negativ !"_cp};
// A dimension that a section of its kind needs, missing (below 0.001 mm)
// or out of proportion with the others (Find_Section_Input_Fault): the
// field with its value, and the limit of a missing one.
inline constexpr Alarm_Message MISSING_DIMENSION = {"Fehler: %s = %.*lf mm < %.*lf mm: Abmessung fehlt"_cp,
                                                    "Fehler: %s fehlt !"_cp};
inline constexpr Alarm_Message DIMENSION_OUT_OF_PROPORTION = {
    "Fehler: %s = %.*lf mm passt nicht zu den übrigen Abmessungen des Profils"_cp,
    "Fehler: %s passt nicht zu den übrigen Abmessungen des Profils !"_cp};
// An own strength or modulus of a material below the smallest one taken
// (SMALLEST_OWN_STRENGTH; the field, its value, the limit), and an own
// tensile strength below the yield strength of its band (the field, its
// value, f_y).
inline constexpr Alarm_Message OWN_STRENGTH_MISSING = {"Fehler: %s = %.*lf N/mm² < %.*lf N/mm²"_cp,
                                                       "Fehler: %s zu gering !"_cp};
inline constexpr Alarm_Message TENSILE_BELOW_YIELD = {
    "Fehler: %s = %.*lf N/mm² < Streckgrenze f╬\\y╬r = %.*lf N/mm²"_cp,
    "Fehler: %s kleiner als die Streckgrenze !"_cp};
// A section the program cannot compute at all: one of the descriptor route
// or of another source than the library or the parametric input, or of a
// kind the section check does not know (the field, "Profilquelle" or
// "Profiltyp" after the part, and its value).
inline constexpr Alarm_Message SECTION_NOT_COMPUTED = {"Fehler: %s = %d: Profil kann nicht berechnet werden"_cp,
                                                       "Fehler: %s: Profil kann nicht berechnet werden !"_cp};
// A rib of the load introduction whose cross-section beside its cut-out
// r_R has no width (below SMALLEST_PLATE_SIZE): the field (the rib's width
// or length) with its value as the run takes it, the cut-out, the flange
// or the web, the cross-section's width with its formula and its limit.
inline constexpr Alarm_Message RIB_BESIDE_CUT_OUT = {
    "Fehler: %s = %.*lf mm, Aussparung r╬\\R╬r = %.*lf mm: Querschnitt am %s %s = %.*lf mm < %.*lf mm"_cp,
    "Fehler: %s zu kurz für die Aussparung !"_cp};
// A factor the verification multiplies by, given by the person, that is
// none (0 or below; the field, its value).
inline constexpr Alarm_Message FACTOR_MISSING = {"Fehler: %s = %.*lf ≤ 0"_cp, "Fehler: %s zu gering !"_cp};
// A factor above 0 that is too small to count ("<field> = <value> ≤ <limit>").
inline constexpr Alarm_Message FACTOR_TOO_SMALL = {"Fehler: %s = %.*lf ≤ %.*lf"_cp, "Fehler: %s zu gering !"_cp};
// A library profile that the profile library lacks (its name): the section
// keeps the name and the dimensions read.
inline constexpr Alarm_Message LIBRARY_PROFILE_MISSING = {
    "Fehler: Profil %s ist in der Profilbibliothek nicht vorhanden"_cp,
    "Fehler: Profil %s ist in der Profilbibliothek nicht vorhanden !"_cp};
// A library section that names no profile, or whose profile the library
// cannot give (the part with its name field, the name).
inline constexpr Alarm_Message LIBRARY_PROFILE_NONE = {"Fehler: %s: kein Profil der Profilbibliothek gewählt"_cp,
                                                       "Fehler: %s: kein Profil gewählt !"_cp};
inline constexpr Alarm_Message LIBRARY_PROFILE_NOT_TAKEN = {
    "Fehler: %s: Profil %s kann nicht aus der Profilbibliothek übernommen werden"_cp,
    "Fehler: %s: Profil kann nicht aus der Profilbibliothek übernommen werden !"_cp};
// A stored value of a library section that its profile in the library does
// not have (Library_Differences): the part with its profile and the field,
// the value stored and the library's.
inline constexpr Alarm_Message LIBRARY_VALUE = {"Fehler: %s = %s weicht von der Profilbibliothek ab (%s)",
                                                "Fehler: %s weicht von der Profilbibliothek ab !"};
// A dimension of an A or F rail that its table does not give its size
// (Rail_Table_Differences): the rail and the field, the value stored and
// the table's.
inline constexpr Alarm_Message RAIL_TABLE_VALUE = {"Fehler: %s = %s weicht von der Schienentabelle ab (%s)",
                                                   "Fehler: %s weicht von der Schienentabelle ab !"};
// A steel grade below 0: no grade of the table (the section's name, the
// grade's number).
inline constexpr Alarm_Message NEGATIVE_GRADE = {"Fehler: %s Stahlgüte Nr. %d < 0"_cp,
                                                 "Fehler: %s Stahlgüte Nr. %d negativ !"_cp};
// A part's stored grade weaker than the position's material, which the
// part would be verified in (its grade as the notes name it, the part's
// material, the position's).
inline constexpr Alarm_Message WEAKER_GRADE = {"Fehler: %s %s schwächer als das Material der Position %s"_cp,
                                               "Fehler: %s %s schwächer als das Material der Position %s !"_cp};

// The finding without its box: a value the person has not given yet is
// marked on the page, not asked for by a box.
constexpr Alarm_Message Without_Box(const Alarm_Message& message) { return {message.list, nullptr}; }

enum class Line_Form { ALARM, FAILURE };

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
  std::string Box(const Position_Record& p) const;
  Page_Field_Name Page_Name(const Position_Record& p) const;
};

// A dimension's symbol as the list writes it, its subscript escaped
// ("t╬\\w╬r"); a box shows it as the window writes it ("t_w").
std::string Dimension_Symbol(const Section_Input_Dimension& d);

// A library profile's name, trimmed; empty for another section and for a
// library section that names no profile.
std::string Library_Profile_Name(const Cross_Section& s);

// The label of a section's finding: the part's name, and the profile's
// name for a library section ("Träger HE400A"), whose values were read
// from the file and not from the library.
std::string Section_Label(const std::string& part, const Cross_Section& s);

// The girder's input on its page: detailed (both flanges, "b_fo", "t_fo",
// ...), but for a box girder, whose panel shows the simplified input.
inline bool Girder_Input_Detailed(const Cross_Section& g) { return g.kind != PROFILE_BOX; }

// The parts of the three longitudinal stiffener layouts as the findings
// name them (web, top flange, bottom flange).
inline constexpr const char* LAYOUT_NAMES[] = {"Längssteife Steg"_cp, "Längssteife Obergurt"_cp,
                                               "Längssteife Untergurt"_cp};

// Decimals of a value held against its limit, and of the limit, by the
// relation the line states: the line's decimals where that reads true; a
// value entered with the digits that state it, up to 3 ("12.35"), and
// below the line's precision with those that show it ("0.0001").
Relation_Decimals Against(double value, List_Relation relation, double limit, int decimals = 1);

// Decimals of a value that the line states to be below 0 ("< 0").
int Below_Zero(double value);

// A material as the notes and findings of its parts name it: the number of
// its grade, or for own strengths a value above every grade number that
// stands for the strengths of its first band as written (two own
// materials of those strengths have the same value); and its text
// ("S355", "eigene Werte f_y = 300.0 N/mm², f_u = 450.0 N/mm²" with the
// strengths as held, or "Nr. 60" for a grade that the table does not
// name).
double Material_Note_Value(const Material_Record& m);
std::string Material_Note_Text(double value);

// A combination as the findings name it, as the loads tab's table names
// its row: its number in its list (from 1) and the designation the row
// shows, where it has one ("2 «Import Lk 1»": the table's second row,
// which an import named after its first combination), and with the list's
// name ("Lk 2 «Import Lk 1»", "Lk GZT 3").  A byte of the designation that
// would format the list line or break a message is written by its code or
// name (Visible_Word).
std::string Combination_Number_Name(int number, const Load_Combination& combination);
std::string Combination_Name(const char* list_name, int number, const Load_Combination& combination);

// The note that the combinations of one list (list_name "Lk", "Lk GZG" or
// "Lk GZT"; combinations the list, numbers from 1, ascending) hold the
// force components (LOAD_COMPONENT_*) that the verification, which takes
// those of taken, leaves out: "Nicht berücksichtigt: V_y, M_z in Lk 1,
// 3-5, 9 (der Nachweis berücksichtigt nur N, V_z und M_y)", each
// combination named as Combination_Number_Name names it (a run of
// combinations without designation in one range), a line for each 40
// ranges: purple, or with failure red with its alarm marker and its text
// noted as a reason of the failed verdict (Write_Red_Alarm_Line, also
// without a list).
void Write_Components_Left_Out(std::FILE* list, const char* list_name, const Load_Combination* combinations,
                               unsigned components, const std::vector<int>& numbers, unsigned taken, bool failure);
// The texts of those lines.
std::vector<std::string> Components_Left_Out_Texts(const char* list_name, const Load_Combination* combinations,
                                                   unsigned components, const std::vector<int>& numbers,
                                                   unsigned taken);

// The combinations of a list (numbers from 1, ascending) that hold the
// same force components left out (LOAD_COMPONENT_*).
struct Components_Left_Out_Group {
  unsigned components = 0;
  std::vector<int> numbers;
};

// The groups of one list in one text, each as Write_Components_Left_Out
// names it and the groups in the order given, the components taken once:
// "Nicht berücksichtigt: V_y, M_z, M_x in Lk 4 «Import Lk 1», 5 «Import Lk
// 2»; M_z in Lk 3 «Sechs Werte mit Mz» (der Nachweis berücksichtigt nur N,
// V_z und M_y)".  A group whose combinations take more than one list line
// names those of its first line and ", ..." (the list names them all).
// Empty for no group.
std::string Components_Left_Out_Summary(const char* list_name, const Load_Combination* combinations,
                                        const std::vector<Components_Left_Out_Group>& groups, unsigned taken);

// Why a cut-out of the transverse stiffeners is raised to the minimum it
// must clear (the fillet radius r of a rolled girder, else 2·max(a_o,
// a_u)), written with the decimals given.
std::string Cut_Out_Reason(bool rolled, double minimum, int decimals);

// The informative lines that head the verification (only with a list):
// the heading of the effective loaded length from the crane runway (depth:
// the print depth 1 or 2), the bearing pressure of the ultimate and the
// serviceability load where given on the bearing area s_s·s_s' (one line),
// and the line of the effective loaded length l_eff = s_s + 2·t_f (EN
// 1993-1-5 6.3), at print depth 2 with t_f (and s_s where named_s_s).  A
// length cut by the girder end (end, Get_Web_Root_Load_Length with the
// flange's t_f, cut_by_end) reads "am Trägerende l_eff = s_s + t_f + c"
// with c against t_f.
void Write_Crane_Runway_Length_Heading(std::FILE* list, int depth);
void Write_Bearing_Pressure(std::FILE* list, bool ultimate, double F_GZT, bool serviceability, double F_GZG,
                            double area);
void Write_Effective_Length(std::FILE* list, int depth, bool named_s_s, double s_s, double t_f,
                            const Web_Root_Load_Length* end = nullptr);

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

  // Takes the position's corrections in force as those before this run
  // and clears them: the run enters those it makes or finds made.
  void Start();
  // Puts back the corrections in force before this run.
  void Restore_Earlier();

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
    int saved = 0;
    for (const Input_Correction& before : earlier)
      if (before.kind == kind && before.used == entered) {
        entered = before.entered;
        saved = before.saved;
      }
    field = used;
    Keep({kind, entered, static_cast<double>(used), saved}, reason);
  }

  // Enters a correction into the position's list; a second one of the same
  // value in this run replaces the value used and keeps the one entered.
  void Keep(Input_Correction correction, const std::string& reason);

  // The note line of every correction in force, once per run: "Eingabe
  // geändert: <quantity> <value used> statt <value entered> (<reason>)",
  // in purple.
  void Write_Correction_Notes();

  // Writes the finding's list line, keeps its box (only when asked, never
  // in a batch run; shown at the end of the check, Show_Boxes) and
  // remembers the error.  The list and box formats take the same
  // arguments; a box that names the values takes the line's own text.  A
  // box reads as the window's text: the list's escapes of a field's index
  // leave it ("t_fu", not the list's codes).
  void Report(const Alarm_Message& message, Line_Form form, ...);

  // The same for a finding whose box names a field as the window's page
  // writes it: box is the box's text, the list line is the message's with
  // the arguments.
  void Report_Boxed(const Alarm_Message& message, Line_Form form, const std::string& box, ...);

  // The same where the box format takes the field's name alone.
  template <typename... Values>
  void Report_Field(const Alarm_Message& message, Line_Form form, const Named_Field& field, Values... values) {
    Report_Boxed(message, form, Box_Text(message.box, field.Box(*p).c_str()), values...);
  }

  // A value missing, "<field> = <value> mm < <limit> mm" (MISSING_DIMENSION,
  // MISSING_FLANGE_WIDTH), and a factor that is none, "<field> = <value> ≤ 0"
  // (FACTOR_MISSING).
  void Report_Missing(const Alarm_Message& message, const Named_Field& field, double value, double limit);
  void Report_Not_Positive(const Named_Field& field, double value);

  // A value beyond its bound (OUT_OF_BOUNDS): the line in the unit of the
  // line (to_unit from the calculation unit), the box in the page's unit
  // of the field.
  void Report_Beyond_Bound(const Named_Field& field, double value, double bound, const char* unit, double to_unit);

  // The box text of a message whose box format takes a field's name (and
  // the further arguments given).
  std::string Box_Text(const char* box_format, ...) const;

  void Finding(const std::string& text, const std::vector<std::string>& box, Line_Form form);

  // The box of the correction of this kind in force, when boxes are shown:
  // its note, titled as a change.
  void Show_Correction(Input_Correction_Kind kind);

  // Shows the run's boxes at the window (with boxes, never in a batch
  // run), each only while its finding is new.  A check that finds again
  // what the check before it found shows no box for it, so that a box
  // answers the entry that brought its finding about, not every entry
  // after it (the boxes standing are the window's record of the open
  // position's).  whole_check: the boxes are all the check's findings,
  // which stand in place of the earlier ones; a part of the check adds its
  // boxes to those standing.  A box the same as one before it of the same
  // run is not shown again: one entry, one box (a flange thickness and its
  // copy, two spacings alike).
  void Show_Boxes(bool whole_check = true);
};

// A finding "<value> < <limit>" (E4 to E6, an alarm; the multiplication
// dot before the limit where the format has one) and "<value> > <limit>"
// (E13 to E15, a failure line).
void Report_Below(Check_Run& run, const Alarm_Message& message, double value, double limit,
                  const char* dot = nullptr);
void Report_Above(Check_Run& run, const Alarm_Message& message, double value, double limit);

// The finding of a stored value of a library section that its profile in
// the library does not have (LIBRARY_VALUE): the part (part, with the
// profile's name) and the field as its page names it (detailed: the page's
// input of the section), the value stored and the library's.
void Report_Library_Difference(Check_Run& run, const char* part, const Cross_Section& s, bool detailed,
                               const Library_Difference& d);

// The refused lever arm m = (b_fu - t_w)/2 - 0.8·s - n of a wheel on the
// bottom flange (WHEEL_LEVER_ARM), written against its limit 0 with the
// operands it is formed of.
void Report_Wheel_Lever_Arm(Check_Run& run, double b_fu, double t_w, double s, double n);

}  // namespace input_findings
