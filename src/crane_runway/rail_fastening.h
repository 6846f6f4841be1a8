// The fastening of a shear-resistant crane rail to the top flange of a
// crane-runway girder under the lateral wheel force H: high-strength bolts
// through the rail foot (EN 1993-1-8 3.6, shear and bearing) or fillet
// welds along both edges of the rail foot (EN 1993-1-8 4.5.3.2).  A
// floating rail (clamps) is not verified here.  Forces in N, lengths in mm.
#pragma once

#include <cstdio>
#include <string>

#include "connections/bolted_connection.h"
#include "cross_sections/cross_section.h"
#include "materials/safety_factors.h"
#include "platform/cp850_text.h"
#include "position/position_record.h"

// Why rail welds give no utilisation, as the lists name it without a
// number (code page 850): a staggered section's rail foot lifts off under
// the moment (e = M/F > b_r/2); the sections of intermittent welds are too
// short to carry anything.
inline constexpr const char* RAIL_FOOT_CONTACT_FAILURE = "Bedingung e = M/F ≤ b╬\\r╬r/2 nicht erfüllt"_cp;
inline constexpr const char* RAIL_WELD_SECTION_FAILURE = "Nahtabschnitte statisch nicht wirksam";
// Why rail bolts give no utilisation: their hole carries no H_Ed by shear
// and bearing (Rail_Bolt_Hole_Carries_H); the tension of a lifting rail
// foot cannot be formed (Rail_Bolt_Tension).  Each names its symbols as
// the chapter's red line does (Rail_Bolt_Hole_Text: "H╬\Ed╬r").
inline constexpr const char* RAIL_BOLT_HOLE_FAILURE = "Lochart: H╬\\Ed╬r nicht über Abscheren und Lochleibung"_cp;
inline constexpr const char* RAIL_BOLT_TENSION_FAILURE = "Zugkraft der Schrauben nicht ermittelbar";

// The connection of one high-strength bolt of the rail fastening under the
// lateral force H (N): the rail's fastener through the rail foot (plate 1)
// and the top flange (plate 2), both of the section's steel with t_fo;
// edge distances in the force direction e_1 = e_s in the rail foot and
// e_s + (b_fo - b_r)/2 in the flange, plate 2 not verified, the distances
// not checked, one shear plane, F_v,Ed = |H|/2 (two bolts per section take
// the force, which acts in either direction), no tension F_t_Ed (the
// caller sets it where the rail foot lifts); the factors linked (not
// copied: the caller keeps them alive).
void Init_Rail_Bolt_Connection(const Position_Record* position, const Cross_Section* section, double H,
                               const Partial_Safety_Factors* factors, Bolted_Connection* connection);

// Verifies the rail fastening of the position (a crane-runway girder whose
// rail connection is shear-resistant; anything else verifies nothing) as
// the last step of the top-flange checks.  section: the girder copy of
// those checks (its material and t_fo, b_fo).
//
// The fastening is an ultimate check to EN 1993-1-8: it takes F_z,Ed,GZT
// and H_Ed,GZT, never the serviceability loads.  It is not verified, and
// its chapter says so ("<reason>: Berechnung nicht durchgeführt"), without
// the ultimate check (result 0: no check was asked for), without an
// ultimate wheel load above 0.001 N, for a means of fastening none of the
// four, for welds with a throat of 0.1 mm or less and for bolts without a
// lateral force above 0.001 N (result 1 each: a check asked for that is not
// carried out fails the run).
//
// Bolts (means 0) under H = H_Ed,GZT: the bolt of Init_Rail_Bolt_Connection
// with a copy of the position's partial factors, Verify_Bolted_Connection
// at the depth.  Bolts in a hole that carries no H by shear and bearing
// (Rail_Bolt_Hole_Carries_H) are not verified: the chapter's red line
// (Rail_Bolt_Hole_Text), the check failed.  The lines "Schienenfuß: M =
// ..." and "Bedingung: e = M/F ..." (Rail_Foot_Contact_Of under F_z,Ed,GZT)
// say whether the rail foot bears; where it lifts the bolts carry the
// tension F_t,Ed of Rail_Bolt_Tension as well, with the model's line and
// the note that punching is to be verified separately, and are verified
// for shear and tension together (EN 1993-1-8 Table 3.4); a tension that
// cannot be formed fails the check.
//
// Welds (means 1 continuous, 2 intermittent opposite, 3 intermittent
// staggered) under F = F_z,Ed,GZT and H = H_Ed,GZT, each weld on the length
// l = Rail_Weld_Length it carries over (s_s, or the section within the load
// length min(s_s, l_w)).  Intermittent sections shorter than max(30 mm,
// 6·a_w) (EN 1993-1-8 4.5.1(2)) carry nothing: the chapter's red line
// (Rail_Weld_Section_Text), no weld verified, the check failed.  The
// minimum length is not applied to the length l of a weld.
// Continuous and opposite welds: the pair of welds along the rail foot
// carries the wheel load and the moment M = F·|e_y| + |H|·h_r of the
// eccentric wheel and of the lateral force about the weld line over the
// lever arm d = Rail_Weld_Lever_Arm: weld 1 N = -F/2 - M/d, weld 2 N = -F/2
// + M/d, each weld's own force (not halved again), and V = H/2 across a
// weld, towards weld 1 (V_perp = -V: it adds to the normal force in
// sigma_perp) and away from weld 2 (V_perp = +V).  With both an
// eccentricity and a lateral force the pair is verified a second time with
// H the other way: M = F·|e_y| - |H|·h_r, weld 1 V_perp = +V, weld 2 -V.
// h_r is the worn rail's height: the worn rail, with its shorter load
// length s_s, governs the welds' stresses.
// Without either the two welds carry the same, and one is verified.
// Staggered welds: a section holds one weld, which takes the whole wheel,
// N = -F, V = H towards it (V_perp = -H, "H zur Naht") and away from it
// ("H von der Naht weg"); no weld couple: the list's line "Annahme: ..."
// says that the rail foot bearing on the flange takes the moment
// F·|e_y| + |H|·h, with the values of e_y and of the new rail's height h,
// and the line "Bedingung: e = M/F = ... mm ≤ b_r/2 = ... mm" its condition
// (Rail_Foot_Contact_Of).  Where the foot lifts off
// (e > b_r/2) no weld is verified and the check fails: a section has no
// second weld to hold the foot.
// Each weld: throat a_w, length l, both parts of the girder's steel with
// t_fo (Check_Weld_Line_Weld at depth max(depth, 1) - 1); from depth 1 the
// model's line, how N and V resolve into sigma_perp and tau_perp on the
// throat, the values it takes (l among them; for intermittent welds the
// assumption RAIL_WELD_SECTION_ASSUMPTION), and per weld its N, V_perp,
// sigma_perp and tau_perp.
//
// Two wheels whose pressures add (Get_Wheel_Pair_Panel, wheel_pair.h): the
// fastening where the rail presses most carries both wheels' shares of
// F_z,Ed,GZT and H_Ed,GZT, the pair's pressure factor times one wheel's,
// named after the chapter's heading ("Zwei Räder im Abstand a_R = ...");
// one wheel's only where the second adds nothing (the fastening's
// utilisation grows with both loads alike).
//
// The largest utilisation enters the block's maxima as the check of the
// rail welds or bolts (Enter_Load_Intro_Utilisation): a failed bolt or weld
// verification enters as -1, and an earlier failure stays governing.
// Returns 1 when a bolt or weld verification failed or the fastening was
// not carried out for a reason above that fails the run, else 0.
int Verify_Rail_Fastening(Position_Record* position, const Cross_Section* section, std::FILE* list, int depth);

// The lever arm of the pair of rail welds: d = b_r, mm.  The design throat
// area of a fillet weld is taken as concentrated at its root (EN 1993-1-8
// 4.5.3.2(3)), and the roots lie at the edges of the rail foot.
double Rail_Weld_Lever_Arm(const Crane_Rail_Record& rail);

// The length (mm) over which one rail weld carries the wheel whose load
// spreads over s_s (mm) at the flange's outer face: s_s for continuous
// welds; for intermittent or staggered welds the part of a section within
// the load length, min(s_s, l_w), 0 when l_w is not above 0.001 mm.
double Rail_Weld_Length(const Crane_Rail_Record& rail, double s_s);

// How the list names that length: "l = s_s" for continuous welds, "l =
// min(s_s, l_w)" for intermittent or staggered ones (code page 850).
const char* Rail_Weld_Length_Formula(const Crane_Rail_Record& rail);

// Whether the rail welds carry at all: continuous welds always; the
// sections of intermittent or staggered welds only when l_w is at least
// max(30 mm, 6·a_w) (EN 1993-1-8 4.5.1(2)).
bool Rail_Weld_Sections_Effective(const Crane_Rail_Record& rail);

// The text of sections that carry nothing: "Nahtabschnitt l_w = ... mm <
// max(30 mm, 6·a_w) = ... mm  →  statisch nicht wirksam" (code page 850).
std::string Rail_Weld_Section_Text(const Crane_Rail_Record& rail);

// The vertical force (N, positive in compression) of the more loaded rail
// weld under the wheel load F at the eccentricity e_y (mm) and the lateral
// force H: for a pair of welds (continuous or opposite) F/2 + (|F·e_y| +
// |H|·h_r)/d with d = Rail_Weld_Lever_Arm (F/2 for d of 0 or less), the
// wheel off-centre to either side and H either way; for staggered welds F,
// the whole wheel on the one weld of a section.
double Rail_Weld_Vertical_Force(const Crane_Rail_Record& rail, double F, double e_y, double H);

// For intermittent or staggered rail welds, the line beside their length
// l = min(s_s, l_w), which is the weld within the load length only for a
// section centred under the wheel: "Annahme: ein Nahtabschnitt liegt
// mittig unter dem Rad".  Nothing for continuous welds or without a list.
void Write_Rail_Weld_Section_Assumption(std::FILE* list, const Crane_Rail_Record& rail);

// The contact of the rail foot of a staggered section with the flange: the
// foot carries the moment M = F·|e_y| + |H|·h of the eccentric wheel and
// of the lateral force by bearing only while the resultant of F stays on
// the foot, e = M/F <= b_r/2.  H acts on the rail head: its lever is the
// height h of the new rail (the rail record's h), which is the worse
// state for the contact.
struct Rail_Foot_Contact {
  double M = 0.0;      // N·mm
  double e = 0.0;      // M/F, mm (0 without a wheel load above 0.001 N)
  double limit = 0.0;  // b_r/2, mm
  bool held = true;    // e <= b_r/2, equal as the list takes it (Relation_Le); without a wheel load: no moment
};

// The contact under the wheel load F (N) at the eccentricity e_y (mm) and
// the lateral force H (N).
Rail_Foot_Contact Rail_Foot_Contact_Of(const Crane_Rail_Record& rail, double F, double e_y, double H);

// The condition with its values: "e = M/F = 14.75 mm ≤ b_r/2 = 25.0 mm", or
// ">" where it is not met (code page 850), written by Format_Relation
// (output/limit_relation.h): e to 2 and b_r/2 to 1 decimal, with the further
// digits that show the relation ("25.0000001 mm > b_r/2 = 25.0 mm").
std::string Rail_Foot_Contact_Text(const Rail_Foot_Contact& contact);

// Whether bolts of a rail fastening carry the lateral force by shear and
// bearing (EN 1993-1-8 category A) in a hole of this kind (HOLE_*): in a
// normal hole, and in a short or long slot across the force (Table 3.4,
// bearing times 0.6).  Not in an oversized hole, whose shear is to be
// verified separately, nor in a slot in the force direction, which has no
// bearing: there only a slip-resistant connection (category B or C) holds
// H, and the rail fastening verifies none; nor in a kind outside 0..5.
bool Rail_Bolt_Hole_Carries_H(int hole_type);

// The red line of rail bolts in a hole that carries no H: the hole named,
// "H_Ed nicht über Abscheren und Lochleibung nachgewiesen (<why>), eine
// gleitfeste Verbindung (Kategorie B/C) wird nicht nachgewiesen" (code
// page 850).
std::string Rail_Bolt_Hole_Text(int hole_type);

// The width a rail bolt's hole takes out of the top flange across the
// girder's axis, as the bolt's record holds the hole (mm).  The bolts'
// force, the lateral force H, acts across the girder: a normal hole and a
// slot across the force (kinds 2 and 4, which run along the girder) take
// their diameter d0 = d + Δd, an oversized hole d + Δd_groß, a slot in the
// force's direction (kinds 3 and 5, across the girder) its length d_L = d
// + its length addition.  The clamp bolts of a floating rail alike.
double Rail_Bolt_Hole_Width(const Fastener_Record& bolt);

// The symbol of that width in the list: "d╬\0╬r" for a hole's diameter
// (normal or oversized, a slot along the girder), "d╬\L╬r" for a slot's
// length across it (code page 850).
const char* Rail_Bolt_Hole_Width_Symbol(const Fastener_Record& bolt);

// That width as the list names it, with the hole it belongs to, written
// with the decimals given: "d╬\0╬r = 18.0 mm (normales Loch)", "d╬\0╬r =
// 18.04 mm (übergroßes Loch)", "d╬\L╬r = 40.0 mm (großes Langloch in
// Kraftrichtung, quer zur Trägerachse)", ... (code page 850).
std::string Rail_Bolt_Hole_Width_Text(const Fastener_Record& bolt, int decimals);

// The tension F_t,Ed (N) of the bolt on the lifting side of a rail foot
// that lifts under the wheel load F (N) (contact.held false): the foot
// turns about its pressed edge, where the resultant of F and the moment
// M = contact.M stands beyond the foot, and the bolt at e_s from the
// lifting edge holds it, F_t,Ed = (M - F·b_r/2)/(b_r - e_s); the bolt on
// the pressed side is left out (on the safe side).  0 for a foot that
// bears; -1 when b_r - e_s is not above 0.001 mm (no lever).
double Rail_Bolt_Tension(const Crane_Rail_Record& rail, double F, const Rail_Foot_Contact& contact);
