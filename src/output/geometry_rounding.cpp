#include "output/geometry_rounding.h"

int Sign_With_Tolerance(double x) {
  if (x < -SIGN_DEAD_BAND) return -1;
  if (x > SIGN_DEAD_BAND) return 1;
  return 0;
}
