// The result of one load combination of a list, as the verifications fill
// it and the result table, the loads tab and the result file read it.
#pragma once

#include "output/utilisation.h"

struct Buckling_Lk_Result {
  double U_p = 0.0;    // eta_1 under N and M
  double U_v = 0.0;    // eta_3 with V_b,Rd
  double U_pvi = 0.0;  // interaction of shear, bending and axial force
  double U_f = 0.0;    // eta_2 of the transverse load
  double U_pfi = 0.0;  // interaction of transverse load and bending (eta_2 + 0.8 eta_1)/1.4
  double U_vfi = 0.0;  // interaction of transverse load and shear
  double U_ser = 0.0;  // load introduction: serviceability utilisation (first-list records)
  double U_uls = 0.0;  // load introduction: ultimate-limit-state utilisation (second-list records)
  double U = 0.0;      // total utilisation of the combination; below -0.001: failed
  int not_met = 0;     // 1 when a precondition of the verification is not met
  int computed = 0;    // 1 when a verification determined U (0: nothing was verified, U means nothing)
  int failed_check = 0;  // 1 when a check of the combination failed where U does not say so: it noted a
                         //   reason of the run's failed verdict (output/verdict_reasons.h)
};

// Whether the combination fails whatever its U reads: its preconditions are
// not met, a check of it noted a reason of the failed verdict
// (failed_check), or its U is a failed one (Utilisation_Failed).  Every
// place that shows the combination shows it failed then: the "nein" of the
// list's result table and of the result file, the red U of the result
// table and of the loads tab, the final result's "Voraussetzungen".
inline bool Combination_Fails_Beside_U(const Buckling_Lk_Result& r) {
  return r.not_met || r.failed_check || Utilisation_Failed(r.U);
}
