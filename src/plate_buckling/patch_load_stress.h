// Transverse stress in a web below a patch load.
#pragma once

// Vertical stress sigma_z at depth x below a uniform strip load p (N/mm²) of
// length s acting on the edge of a plate strip of height h (mm), with an
// opposite image load at depth 2h so that the stress vanishes at the far
// edge (elastic half-plane solution):
//   sigma_z = (p/pi) [2 atan(q/x) + 2qx/(x² + q²) - 2 atan(q/x') - 2qx'/(x'² + q²)],
//   q = s/2, x' = 2h - x; sigma_z = p for x below 0.001.
// l_spread = (1 - x/h) s p / sigma_z is the length over which sigma_z must
// act to carry the load reduced linearly towards the far edge.  A stress
// below 0.1 gives 0 for both.  Never fails.
void Calc_Transverse_Load_Stress(double* sigma_z, double* l_spread, double p, double s, double x, double h);
