// Moment resistance of the flanges alone (EN 1993-1-5 5.4(1) and 7.1(1)).
#pragma once

#include <cstdio>

#include "materials/plate_record.h"

// M_f,Rd in Nmm of the cross-section of the two flanges (plate: t, f_y;
// A_f1, A_f2 their effective areas in mm², below 0.001 absent): the
// smaller flange force F times the distance of the flange centres, M_f,k =
// F (h_w + (t_f1 + t_f2)/2), over gamma_M0; with |N_Ed| above 0.1 N
// (compression positive, tension negative: both) reduced by f_N,f = 1 -
// gamma_M0 |N_Ed|/(A_f1 f_y1 + A_f2 f_y2) (5.4(2)).  0 when both
// areas are absent, and 0 for gamma_M0 at or below 0.001 (no resistance
// with such a factor).  A flange plate may be none when its area is absent.
double Calc_Flange_Moment_Resistance(const Plate_Record* flange_1, double A_f1, const Plate_Record* flange_2,
                                     double A_f2, double h_w, double gamma_M0, double N_Ed, std::FILE* list,
                                     int depth);
