// Small numeric functions shared by the drawing writers and the
// verifications.  All are plain functions on doubles; none keeps state.
#pragma once

// Half width of the dead band of Sign_With_Tolerance.
inline constexpr double SIGN_DEAD_BAND = 1e-6;

// -1 when x < -1e-6, 1 when x > 1e-6, else 0.
int Sign_With_Tolerance(double x);
