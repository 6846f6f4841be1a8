// Divisions of the section analysis that give 0 where the divisor is 0: a
// section or a part without area, moment or warping constant has no value
// derived from it.
#pragma once

inline double Reciprocal_Or_Zero(double a) { return a != 0.0 ? 1.0 / a : 0.0; }

inline double Quotient_Or_Zero(double a, double b) { return b != 0.0 ? a / b : 0.0; }
