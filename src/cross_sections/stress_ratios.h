// Stress ratios of the plate parts of a member profile: the compressed
// fraction alpha of each part's width under an axial force and biaxial
// bending, acting elastically on the gross section with its product moment
// I_yz.  The input of the c/t classification (plate_classification.h).
#pragma once

#include "cross_sections/cross_section.h"

// The compressed fractions of the parts of the checked section (its derived
// values A, y_s, z_s, I_y, I_z, I_yz must be set) under N (N, positive in
// compression), M_y and M_z (Nmm; a positive M_y compresses the bottom,
// a positive M_z the side of negative y).  alpha_top and alpha_bottom may
// be none; every given output is first set to 0.  By kind:
//   1 flat bar          web: the bar over its height;
//   2, 9 round          web: the ring (tube: d/t part);
//   3 angle             top: leg 2, web: leg 1;
//   4, 5, 7, 10, 13     top and bottom flange (outstands), web;
//   6, 12, 11, 15       top flange (outstands), web (a T's stem an outstand);
//   8, 16               top and bottom flange between the webs, the webs;
//   0, 14, 17           nothing.
// Values: PLATE_ALPHA_UNIFORM (1000) for uniform compression, the
// compressed fraction otherwise (above 1 when compressed throughout with a
// gradient), 0 for a part not in compression, negative for an outstand
// whose free edge is in tension (-1000 for a T's stem whose ends carry the
// same stress).  Flanges of the symmetric-flange kinds are taken
// symmetric about the web axis; of the two outstands the one with the more
// compressed tip is judged.
// A section without area or with I_y·I_z - I_yz² not above 1e-12·I_y·I_z
// (values of a failed check) has no stress distribution: under any force
// that is not a pure tension every part of the kind counts as uniformly
// compressed, the strictest case.
void Calc_Part_Stress_Ratios(const Cross_Section& section, double N, double M_y, double M_z, double* alpha_top,
                             double* alpha_bottom, double* alpha_web);
