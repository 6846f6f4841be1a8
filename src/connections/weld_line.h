// The fillet welds of a crane rail welded to the girder's top flange
// (continuous, intermittent opposite or staggered): one record per
// verification run holds what the rail welds share and collects the largest
// utilisation; each weld is verified as a joint of the rail foot (plate 1)
// and the flange (plate 2) by the directional method (weld_verification.h).
#pragma once

#include <cstdio>

#include "materials/material_record.h"
#include "materials/plate_record.h"

struct Weld_Line_Connection {
  double gamma_M2 = 0.0;  // partial factor of welds, given by the caller
  Plate_Record plate;     // the part the rail is welded to; plate 2 of every joint
  double angle = 90.0;    // angle between the joined parts, degrees
  double N = 0.0;         // normal force on the current weld across its axis, N; set before each weld
  double V_perp = 0.0;    // shear force on the current weld across its axis, N; set before each weld
  double U_max = 0.0;     // largest utilisation of the welds verified since the initialisation

  bool operator==(const Weld_Line_Connection&) const = default;
};

// Angle 90°, gamma_M2, N, V_perp and U_max 0, the plate Init_Plate.
// Returns 0 (nothing for no record).
int Init_Weld_Line_Connection(Weld_Line_Connection* record);

// Verifies one weld: a joint in load mode 2 with the record's N and V_perp,
// this weld's own forces, on the weld of throat a and length l_w (all of it
// effective, the length over which the weld carries the forces: no minimum
// length of EN 1993-1-8 4.5.1(2) is applied to it) at the
// record's angle, plate 1 the given material with thickness t, plate 2 the
// record's plate, and gamma_M2 of the record (Verify_Weld_Joint at the
// depth).  A verified weld whose U exceeds U_max raises it; a failed one
// leaves it.  Returns 1 when the verification failed, else 0 (also for a
// utilisation above 1); 0 and nothing for no record.
int Check_Weld_Line_Weld(Weld_Line_Connection* record, double a, double t, double l_w, const Material_Record* material,
                         std::FILE* list, int depth);

// The stresses on the throat of one weld, sigma_perp and tau_perp (N/mm²,
// magnitudes), as Check_Weld_Line_Weld forms them from the record's N and
// V_perp on the same weld, without a list and without touching U_max: what
// a weld's line shows before its verification.  Returns 1 when the weld's
// verification fails (stresses that could not be formed are 0), else 0; 1
// for no record or no result.
int Weld_Line_Throat_Stresses(const Weld_Line_Connection* record, double a, double t, double l_w,
                              const Material_Record* material, double* sigma_perp, double* tau_perp);
