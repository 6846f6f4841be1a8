// Client of the eigenvalue tool: the elastic critical load factor alpha_cr
// of one rectangular panel (web or flange panel, with or without one group
// of longitudinal stiffeners) under longitudinal stresses varying linearly
// across its width, a uniform shear stress and a transverse load over one
// loaded length or a symmetric pair of them (EN 1993-1-5 4.5.1, 5.3(2),
// 6.4: alpha_cr from an elastic plate model).  The panel is turned into the
// tool's records (plbeul.h), the sine series is refined until two successive
// factors agree, failures go into the list, and every good factor is kept
// in a run-wide cache, so that identical requests never reach the tool
// twice.
//
// Units handed in: lengths in mm, stresses in N/mm², compression positive.
// Main thread only; the cache is never cleared during a run.
#pragma once

#include <cstdio>

#include "materials/plate_record.h"
#include "plate_buckling/plbeul.h"

struct Buckling_Stiffener_Group;

// alpha_cr of the panel plate (b = width, l = length a, t; E, nu and f_y
// of its material):
//   sigma_1, sigma_2  stresses at the edges y = b and y = 0; stiffener
//                     positions count from y = 0.  The tool gets sigma_2 at
//                     the corners (0,0), (a,0) and sigma_1 at (0,b), (a,b)
//   tau               shear stress
//   sigma_z           transverse stress over the loaded length s_s (only its
//                     magnitude decides whether it acts); the tool gets the
//                     load sigma_z t s_s (N) per loaded length
//   bottom            1: the transverse load acts on the edge y = b
//   a_R               distance of the two loaded lengths of a pair (a pair by
//                     Is_Transverse_Load_Pair), 0: one
//   group             stiffener group or none; a group on both sides gives
//                     the tool each stiffener as both profiles (their area,
//                     second moment about the plate's mid-plane, torsion)
//   suppress          nonzero: overall buckling of the stiffened panel only;
//                     honoured only with stiffeners and without shear and
//                     transverse stress
//   list              only failures are written
// Returns 0 when nothing acts (no compression, shear or transverse
// stress), the factor otherwise, and -1 when the tool failed (the
// calculation-failure line is written, nothing is cached).  A result at or
// below 0.001 means no usable factor.  Outside batch mode the busy
// animation runs while the tool computes.
double Calc_Alpha_Cr_By_Tool(const Plate_Record* plate, double sigma_1, double sigma_2, double tau, double sigma_z,
                             int bottom, double s_s, double a_R, const Buckling_Stiffener_Group* group, int suppress,
                             std::FILE* list);

// Cache of factors: the stored alpha_cr of the first entry that matches the
// request (plate b, a, t, E, nu and the stresses within 0.001; with a
// transverse stress also s_s, a_R and the bottom flag; the stiffener count,
// with stiffeners also the section, one face or both, every position within
// 0.001, the suppress flag and the web-width mode, which enters the tool's
// plate strips), otherwise -1.  With value above 0.001 and no match the request is
// stored with the value, while fewer than 99 entries are used.
double Cache_Alpha_Cr(const Plate_Record* plate, int bottom, const Buckling_Stiffener_Group* group, double sigma_1,
                      double sigma_2, double tau, double sigma_z, double s_s, double a_R, double value, int suppress);

// Number of entries in use (0 to 99).
int Get_Alpha_Cr_Cache_Count();

// Empties the cache.  The program never does during a run; for tests.
void Reset_Alpha_Cr_Cache();

// The tool's entry as the client calls it; tests put a recording stand-in
// here (none: Solve_Plbeul_Model).  Returns the previous one.
using Plbeul_Solver = int (*)(const Plbeul_Plate* plate, Plbeul_Load_Case_List* load_cases,
                              const Plbeul_Control* control, Plbeul_Result* result);
Plbeul_Solver Set_Plbeul_Solver(Plbeul_Solver solver);
