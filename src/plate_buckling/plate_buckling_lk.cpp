#include "plate_buckling/plate_buckling_lk.h"

// Not built yet: a combination is reported as not verified, never as a
// utilisation that was not computed.
int Verify_Plate_Buckling_Lk(Position_Record*, const Load_Combination*, Buckling_Lk_Result* result, int,
                             std::FILE*, int, int, int) {
  if (!result) return 0;
  result->U = -1.0;
  return 1;
}
