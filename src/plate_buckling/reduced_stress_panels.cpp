#include "plate_buckling/reduced_stress_method.h"

// The panel verifications of the reduced stress method are not built yet:
// the method reports that it could not verify the combination, never a
// utilisation it did not compute.
int Verify_Reduced_Stress_Panels(Buckling_Panel_Model* model, Reduced_Stress_State*, std::FILE*, int) {
  if (model) model->U = -1.0;
  return 1;
}
