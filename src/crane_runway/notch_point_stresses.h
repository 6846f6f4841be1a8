// Stresses at the notch points of a fatigue work record: the section values
// of the girder with its longitudinal web stiffeners and, per fatigue load
// combination, σ, τ and the equivalent stress at every notch point from the
// thin-walled section analysis.  Stresses in N/mm², forces in N and Nmm.
#pragma once

#include "crane_runway/fatigue_work.h"
#include "cross_sections/stiffened_section.h"

// The notch points the stress evaluation takes, every point of the block
// counting (one stress point each, a point of no kind too).
inline constexpr int MAX_STRESSED_NOTCH_POINTS = STRESS_POINT_SLOTS - 1;

// The list's words for stresses that could not be computed at the notch
// points (code page 850 as written: no character outside ASCII).
inline constexpr const char* NOTCH_STRESS_FAILURE = "Fehler bei der Berechnung der Spannungen in den Kerbpunkten";

// The section values (A, centroid, second moments, ...) of the girder
// together with the work record's web stiffeners, computed into `section`
// (the caller's validated copy of the girder; Print_Section_Values without
// a list).  0; 1 when they cannot be determined or either record is missing.
int Calc_Fatigue_Section_Values(const Fatigue_Work_Record* work, Cross_Section* section, int depth);

// σ, τ and the equivalent stress of every combination at every notch point:
// one stress point per notch point, in point order, with the point's kind as
// its part (a negative kind is skipped but counts towards the 49 stress
// points the analysis takes) and its location bits as its plate.  A
// combination whose N, V_z, M_y, V_y and M_z are all below 0.001 in
// magnitude gets zero stresses (M_x is not applied).  Returns 0; 1 when the
// analysis cannot be prepared (more than 49 notch points, section values
// not determinable) or a combination cannot be evaluated; the stresses
// computed so far stay in the table.
int Calc_Notch_Point_Stresses(Fatigue_Work_Record* work, const Cross_Section* section);
