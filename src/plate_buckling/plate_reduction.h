// Plate and column reduction factors of EN 1993-1-5 section 4 for one plate
// (a web or flange panel, or a sub-panel).
//
// Stresses in N/mm² with compression positive, lengths in mm.  Nothing is
// written without a list or with a depth below 1; depth 1 writes the short
// form, depth 2 and more the formula lines.
#pragma once

#include <cstdio>

// Plate-like reduction factor rho (EN 1993-1-5 4.4(2)).
//   internal  nonzero for an internal element, 0 for an outstand
//   lambda_p  plate slenderness; below 0.001 the result is 0
//   psi       stress ratio
// Internal: rho = 1 up to lambda_lim = 0.5 + sqrt(0.085 - 0.055 psi) (0.5
// when the root term is not above 0.001), else (lambda_p - 0.055 (3 + psi))
// / lambda_p², at most 1.  Outstand: 1 up to 0.748, else (lambda_p - 0.188)
// / lambda_p², at most 1.
double Calc_Plate_Reduction_Rho(int internal, std::FILE* list, int depth, double lambda_p, double psi);
