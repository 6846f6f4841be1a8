// The effective cross-section method of EN 1993-1-5 (sections 4 to 7) for
// one load combination: plate buckling under N and M with effective widths,
// shear buckling and its interaction with bending (7.1), and buckling under
// a transverse load with its interactions (7.2).
#pragma once

#include <cstdio>

#include "plate_buckling/buckling_panel_model.h"

// Verifies the model ("Verfahren der wirksamen Querschnittsfläche").
//   model       filled by the per-combination driver (compression positive,
//               N, Nmm, mm); the method writes U_p, U_v, U_pvi, U_f, U_pfi,
//               U_vfi, U, preconditions_not_met, the hole arrays, the
//               critical load factors of the tool and, under shear lag, the
//               first position of a box flange's stiffeners
//   list        output list or none (compute only)
//   depth       0 compact titles and verdicts, 1 normal lines, 2 and more
//               the formula steps
//   sketches    sketch switch of the print settings (off at depth 0)
//   scale       scale of the effective-section sketch (0: automatic)
//   extra_info  extra-information switch of the print settings
// Refuses (red line, 1, utilisations 0) profile kinds other than the I
// family, the flat, the hollow rectangle and the box, and biaxial loading.
// Returns 0 on success (also when there is nothing to verify), 1 on a
// refusal, an invalid model, a failed step (the calculation-error line) or
// a governing U below -0.001 or above 999.999.  The plastic moduli of the
// section values are computed only during the call.
int Verify_Effective_Area_Method(Buckling_Panel_Model* model, std::FILE* list, int depth, int sketches,
                                 double scale, int extra_info);

// The governing utilisation of the six partial ones in the order U_p, U_v,
// U_pvi, U_f, U_pfi, U_vfi: their running maximum (Raise_Utilisation_Maximum:
// a failed one, NaN included, gives -1 and stays).
double Governing_Partial_Utilisation(const Buckling_Panel_Model* model);
