// Normal, shear and equivalent stresses at the stress points of a
// stiffened section (up to 49), in two steps: a preparation that computes
// the section with its stiffeners and stress points once and sets up the
// unit-stress coefficients of every point, and an evaluation that turns one
// set of internal forces into σ, τ and σ_v at every point.  The fatigue
// check prepares once and evaluates each force set; the wheel-load check
// asks for one point of the web.
//
// One coefficient table serves the whole program: an evaluation uses the
// coefficients of the section prepared last, so preparation and evaluation
// of one section must follow each other.  Main thread only.
#pragma once

#include <cstdio>

#include "cross_sections/stiffened_section.h"

// forces none: preparation.  Refuses 50 or more points ("max. Anzahl
// Spannungspunkte überschritten") and a group of 200 or more stiffeners
// ("max. Anzahl Steifen überschritten") before anything is computed; clears
// σ, τ, σ_v of the points in use; computes the section values
// (Calc_Section_Values) with the groups, holes, mirror flag and points,
// which gives every point its line ("Querschnittswerte nicht ermittelbar"
// when that fails); then the coefficients of every point with part >= 0,
// the axial force and the moments about y and z through the centroid, the
// shear forces through the shear centre.  Error lines go into the list
// (none: silent) with the red alarm marker.
//
// forces given: evaluation of N (N), M_y, M_z (Nmm), V_y, V_z (N) at every
// point with part >= 0: σ, τ (thin-walled shear flows over the plate
// thickness) and σ_v = (σ² + 3τ²)^0.5 in N/mm².  M_x is not applied.  A set
// whose six components are all below 0.001 in magnitude gives zero
// stresses.
//
// Returns 0, or 1 on a refusal, a failed section or a point whose
// coefficients cannot be set up or evaluated (an evaluation stops at that
// point; the later points keep their values).
int Calc_Stress_Point_Stresses(Stiffened_Section* stiffened, const Section_Forces* forces, std::FILE* list);
