// The fatigue verification of the notch points (EN 1993-1-9 section 8 with
// the crane-runway rules of EN 1993-6 section 9): per notch point the stress
// ranges over all fatigue load combinations with the local stresses of the
// crane wheel, the optional mean-stress reduction of unwelded details and
// the range limits 1.5·f_y and 1.5·f_y/√3 (EN 1993-1-9 8(1)), and
//   U = γ_Mf·λ·Δσ/Δσ_C  and  U = γ_Mf·λ·Δτ/Δτ_C
// per stress component with the interaction U_x³ + U_z³ + U_τ⁵
// (EN 1993-1-9 8(3)).  The wheel's local stresses (vertical σ_oz and shear
// τ_o on the top flange, the bottom flange's local bending under a wheel on
// it) are verified with the damage equivalence factors of the next higher
// crane class (EN 1993-6 9.3.3).  Stresses in N/mm², lengths in mm, forces
// in N.
#pragma once

#include <cstdio>

#include "crane_runway/fatigue_work.h"

// The whole verification of the work record's points of kind 0 or more
// (the run sets the kind of a point switched off to NOTCH_NONE):
//   section values of the girder with its web stiffeners; the wheel's
//   bearing lengths s_s (at the flange's outer face) and s_w = s_s + 2·t_fo
//   (+ 2·r rolled) at the web, and the web bending stress σ_T,Ed of an
//   eccentric wheel (crane-runway girder); the moments shifted to the
//   stiffened centroid when the forces refer to the unstiffened section;
//   the stresses of every combination at every point; the detail stresses
//   (Calc_Notch_Detail_Stresses); the ranges and utilisations
//   (Evaluate_Notch_Points); with a list the chapters "Spannungs-
//   schwingbreiten", "... infolge Ermüdung", "zul. Kerbspannungen" (with
//   `intermediate` or at depth 2) and "Nachweis der Kerbspannungen"; at
//   depth 0 only the last, with each component's governing point; then,
//   at every depth and also after a range above its limit, with the wheel
//   on the bottom flange of a crane-runway girder bending it across (σ_uy
//   of the flange above 0.001 N/mm²), the purple note that the fatigue of
//   that transverse range is not verified here ("... werden auf Ermüdung
//   hier nicht nachgewiesen, sie sind gesondert nachzuweisen"), and with
//   such a wheel (above 0.001 N) on a welded girder the purple note that
//   the bottom flange's welds to the web, whose points take the shear flow
//   alone, are not verified for the wheel's load and its local shear
//   ("Die Halsnähte des Untergurts werden für die Radlast am Untergurt auf
//   Ermüdung hier nicht nachgewiesen, sie sind gesondert nachzuweisen").
// The combinations' forces are the same on return as on entry, so that the
// record can be verified again (the print of the governing point).
// A point whose own categories leave out a component for which the
// built-in table gives a category (table_components) is not verified: its
// failure NOTCH_FAILURE_CATEGORY names the components, its U is -1.
// Returns 0, also when single points failed (their U is -1 and the list
// names them in red) and for a girder that is not of the double-T family
// (nothing is verified); 1 when the section values cannot be determined,
// the web bending stress cannot be formed, the stresses cannot be computed
// (also for more than 49 notch points) or a stress range exceeds its limit
// (max_component_utilisation -1); the record's failure then holds the text
// of that list line (none on 0).  Nothing for no record (1).
int Verify_Notch_Points(Fatigue_Work_Record* work, std::FILE* list, int depth, int intermediate);

// Why a point that failed (Fatigue_Work_Point::failure, NOTCH_FAILURE_*)
// gave no utilisation, as its list line names it without a number (static
// text, code page 850): "Bedingung e = M/F ≤ b_r/2 nicht erfüllt" for a
// rail foot that lifts off, "Nahtabschnitte statisch nicht wirksam",
// "Kerbfall nicht angegeben", ...; none for NOTCH_FAILURE_NONE.
const char* Notch_Failure_Reason(int failure);

// The stresses at the notch of every point of kind 0 or more, on the
// combination table and local_stresses (zeroed first for those points):
//   weld points (NOTCH_WELD) of kinds 0 to 2, the girder's flange-to-web
//     welds: the junction's shear flow over the two throats as entered,
//     τ_w = τ·t_w/(2·a) with a = a_o at the top junction and a_u at the
//     bottom one (z above or below the web's middle; a through-welded
//     junction has a = t_w/2 and takes the web's τ), σ halved; a throat of
//     0.001 mm or less fails the point (NOTCH_FAILURE_WELD_THROAT); the
//     weld points of the junction the wheel stands on (the top junction
//     under a wheel load above 0.001 N on the top flange) carry the wheel
//     through their two throats and take its local shear per throat,
//     τ_o,w = 0.2·F/(2·a·s_w) (EN 1993-6 5.7.1(3); the stress the list
//     gives "an der Schweißnaht"), an area 2·a·s_w of 0.001 mm² or less
//     failing the point (NOTCH_FAILURE_LOAD_AREA); their vertical stress
//     is verified at the web toe;
//   bolt and clamp points of the rail (kind 3 with NOTCH_BOLT on the top
//     flange; not the weld toes of a welded rail, which have no holes):
//     σ on the top flange's net section with two holes,
//     σ·b_fo·t_fo/(b_fo·t_fo - 2·t_fo·d), d the width the hole of the
//     rail's fastener takes across the girder as stored
//     (Rail_Bolt_Hole_Width: d0 = d + Δd, an oversized hole d + Δd_groß, a
//     slot along the lateral force its length), kept in the record's
//     gross_flange_area and net_flange_area for the list's line above the
//     ranges ("Schraubenlöcher im Obergurt: ..."); a net section of 0.001
//     mm² or less fails the point;
//   points under the wheel (NOTCH_WHEEL_STRESSES) with a wheel load above
//     0.001 N on the top flange: σ_oz = -F/(t_w·s_w) at points with a
//     longitudinal category (NOTCH_LONGITUDINAL_CATEGORY), else
//     σ_oz = -N_w/(a_w·l) at the rail welds (weld points, a_w of the
//     rail) on the length l = Rail_Weld_Length (s_s, or min(s_s, l_w) for
//     intermittent welds) with N_w the more loaded weld's force under the
//     wheel load F_z,Ed,GZG at e_y and the lateral force H_Ed,GZG
//     (Rail_Weld_Vertical_Force: the pair's share, F/2 for e_y = H = 0;
//     the whole F on the one weld of a staggered section), else 0; the
//     sections of intermittent welds shorter than max(30 mm, 6·a_w) carry
//     nothing: the rail-weld point fails (NOTCH_FAILURE_WELD_SECTION); a
//     staggered section's rail foot takes the moment only while it bears
//     on the flange (Rail_Foot_Contact_Of, e = M/F <= b_r/2): otherwise the
//     point fails (NOTCH_FAILURE_RAIL_FOOT), its line naming the condition
//     with its values, and a point that holds prints it beside its range;
//     τ_o = 0.2·|σ_oz|; at a point on a face of the web (|y| > 0.1 mm),
//     not at the rail welds, |σ_T| added to |σ_oz| (the unfavourable
//     sign: the wheel may run off-centre to either side, EN 1991-3
//     2.5.2.1), on the centre line nothing; an area t_w·s_w or a_w·s_s of
//     0.001 mm² or less where the point needs it fails the point;
//   a wheel (above 0.001 N) on the bottom flange of a crane-runway girder:
//     every point of that flange (NOTCH_BOTTOM_FLANGE; the girder's, the
//     transverse stiffeners' and the crane runway's), on its upper face and
//     its underside alike (EN 1993-6 5.8), the longitudinal and transverse
//     stresses σ_ux, σ_uy of its place across the flange by its |y|: the
//     places of EN 1993-6 Table 5.2 (0) at the web junction, t_w/2 + s_u
//     (the toe of the junction's fillet or welds), (1) under the wheel,
//     b_fu/2 - n, and (2) the tip, b_fu/2; at a place its stresses, inside
//     the first and beyond the last that place's, between two places the
//     magnitudes taken linearly between theirs (the points of a transverse
//     stiffener's flange weld, whose stiffness the table does not know, and
//     of a flange with a second radius); the places are kept
//     (flange_places) for the list's line of the values taken.
// `section` is the validated girder (h, t_w, t_fo, b_fo, r, rolled flag).
// Each point keeps how its vertical range was formed (local_formula), the
// formula its line of the stress ranges shows.  A failed point gets its
// failure and U -1.  Returns the number of failed points (0 none).
int Calc_Notch_Detail_Stresses(Fatigue_Work_Record* work, const Cross_Section& section, double sigma_T);

// Ranges and utilisations of every point of kind 0 or more from the
// combination table and local_stresses:
//   min and max of σ and of τ over the combinations; with the mean-stress
//   switch, an unwelded detail (NOTCH_UNWELDED) takes a compressive min or
//   max at 60 % (EN 1993-1-9 7.2.1(1)); Δσ_x = max - min, Δτ = max - min;
//   at the web ends of a transverse stiffener (kind NOTCH_TRANSVERSE_
//   STIFFENER on the web; EN 1993-1-9 Table 8.4 detail 7, the stiffener
//   terminating in the web) Δσ_x is the range of the principal stress in
//   the web instead, the largest range of the normal stress over the
//   directions of the web's plane, formed from the stress states of the
//   combinations: the largest |Δσ|/2 + √((Δσ/2)² + Δτ²) over the pairs of
//   combinations (never from the separate ranges of σ and τ), verified
//   against the point's normal-stress category and listed as Δσ_1;
//   then the wheel's local stresses: Δσ_x += |longitudinal local|, Δσ_z =
//   |vertical local|, Δσ_y = |transverse local|, Δτ += 2·|local shear|;
//   with the range check every range as it is verified, the local stresses
//   included, is held to its limit (EN 1993-1-9 8(1)): Δσ_x > 1.5·f_y +
//   0.1, Δτ > 1.5·f_y/√3 + 0.1 and, under the wheel, Δσ_z > 1.5·f_y + 0.1
//   at a point with that category, and Δσ_y > 1.5·f_y + 0.1 wherever it is
//   present (no category verifies Δσ_y), fail (red line "Δσ_x,Ed", "Δτ_Ed",
//   "Δσ_z,Ed", "Δσ_y,Ed" at every depth, a passing one at depth 2); a
//   point whose range fails gets range_exceeded;
//   U_x = γ_Mf·λ_σ·Δσ_x/Δσ_x,C; U_z = γ_Mf·λ_σ+·Δσ_z/Δσ_z,C at points under
//   the wheel; U_τ = γ_Mf·λ_τ·Δτ/Δτ_C, λ_τ+ under the wheel and wherever the
//   shear range holds the wheel's local shear (the flange welds of the
//   loaded junction), on the whole range; each only with
//   its category above 0.001 (U_y stays 0: no point has a transverse
//   category); each U after Round_Utilisation (output/utilisation.h: a U
//   between 1 and 1.001 counts as 1); U_i = U_x³ (+ U_z³) + U_τ⁵ when U_x
//   and U_τ are computed (above 0.001), Δτ > 0.001 + 0.15·Δσ_x and the
//   point is no weld or bolt point nor a web end of a transverse stiffener
//   (whose principal stress holds the shear already);
//   γ_Mf or the λ of a component at or below 0.001 where its range is
//   above 0.001 fails the point (U -1): no utilisation without its factor;
//   verified_components, the components computed: a category above 0.001
//   and a range above 0.001 (or a U above 0.001), U_z only under the
//   wheel; none for a failed point;
//   the governing point of each component, the first of the largest U of
//   the points where it was computed however small (the interaction where
//   one above 1e-8 was formed; U_x of the web ends of transverse stiffeners
//   in a slot of its own, GOVERNING_PRINCIPAL), and max_component_utilisation, the running
//   maximum of every U (Raise_Utilisation_Maximum: a failure, NaN included,
//   stays).
// `f_y` is the girder's yield strength (N/mm²).  With a list the mean-stress
// lines (depth 2) and the check lines.  Returns 0, or 1 after a range above
// its limit (the failure line "Die Spannungsschwingbreite überschreitet den
// zulässigen Wert (EC 3-1-9, 8(1))" with a list and as the record's
// failure, max_component_utilisation -1; every point's results are computed
// all the same).
int Evaluate_Notch_Points(Fatigue_Work_Record* work, double f_y, std::FILE* list, int depth);

// The chapters of the verification for the evaluated points of kind 0 or
// more (depth 1 and 2): "Spannungsschwingbreiten" and "Spannungsschwing-
// breiten infolge Ermüdung" when a combination carries a force or a wheel
// load is present (under a wheel on the bottom flange, below the formula
// of the ranges, the line of each point of a transverse stiffener on that
// flange and each point between two places of EN 1993-6 Table 5.2 with the
// |σ_ux| and |σ_uy| it took and the place or the two places they come
// from), "zul. Kerbspannungen" with `intermediate` or at depth 2,
// and "Nachweis der Kerbspannungen" with the lines of the components each
// point computed (verified_components; a U below the list's three decimals
// reads "< 0.001", Format_List_Utilisation_Relation), their interaction and
// a red line for each failed point, a point not verified without a line; at
// depth 0 only the last, with each component's governing point (the
// principal stress's range of the web ends of transverse stiffeners as a
// component of its own).  Each point's vertical range is listed with the
// formula it was formed by (local_formula); the principal stress's range
// as Δσ_1 with its formula and, in its row, the pair of combinations that
// gives it with their differences |Δσ_x| and |Δτ_xz|; the shear range of a
// flange weld holding the wheel's local shear with that share, "(2·τ_o an
// der Schweißnaht = ...)".  Nothing without a list.
void Print_Notch_Point_Verification(const Fatigue_Work_Record* work, std::FILE* list, int depth, int intermediate);
