// Section values of a cross-section: area, centroid, second moments,
// product moment, torsion and warping constants, shear-centre offsets,
// principal angle and, on request, the plastic section moduli, from the
// thin-walled section analysis of the section's model (with its stiffeners,
// holes and stress points), or from closed forms for round bars and stocky
// flat bars.  All values are stored in mm units.
//
// Plastic_Moduli_Mode, one program-wide switch (0 at program start): when
// it is on, the section values include W_pl,y and W_pl,z from the plastic
// capacities of the analysed model.  The cross-section printout and the
// effective cross-section method switch it on around their use.
//
// Main thread only: the one section model of the section analysis is
// emptied and rebuilt by every call.
#pragma once

#include <cstdio>

#include "cross_sections/stiffened_section.h"

void Set_Plastic_Moduli_Mode(int value);
int Get_Plastic_Moduli_Mode();

// Fills the derived values A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w,
// α (and with the plastic mode W_pl,y, W_pl,z) of the section, built with
// the stiffener groups, holes and stress points of a Stiffened_Section
// (each may be none; with no points the count counts as 0), and writes
// into every point the id of the model line that holds it.  Returns:
//   0 success;
//   1 a stress point (part >= 0) without a line, an area below 0.001 cm²
//     (every failed analysis), a failed plastic calculation with the mode
//     on (no record of the plastic capacities computed), a group count
//     outside 0 to 200 (nothing built), or a section of the descriptor
//     route (source 2: the route computes its descriptor into the section
//     analysis, no value is written into the record);
//   any other non-zero status of the analysis, passed on.
// Round bars, and flat bars without groups and holes (both none) whose
// sides differ by less than 5.001 times, take closed forms; without stress
// points the result is then the analysis status.  Values written before a
// failure stay.  Writes nothing into the list.
int Calc_Section_Values(Cross_Section* section, const Stiffener_Group* groups, const Plate_Holes* holes, int mirror,
                        int point_count, Stress_Point* points);

// Checks section (the caller's copy of the girder; silently), computes it
// with the stiffened section's groups, holes and mirror flag and, with a
// list and a print depth of 1 or more, writes the values line
// "Querschnittswerte": at depth 1 on the title's line, at depth 2 and more
// on a line of its own under the underlined title; y_s is printed as the
// shift of the centroid against the section without stiffeners; W_pl,y and
// W_pl,z follow with the plastic switch when either exceeds 0.1 mm³.
// Returns 0, the check's result when it fails, or 1 when the values cannot
// be computed (with a list: "Querschnittswerte nicht ermittelbar" and the
// red alarm marker).
int Print_Section_Values(const Stiffened_Section& stiffened, Cross_Section* section, std::FILE* list, int depth,
                         int print_plastic);
