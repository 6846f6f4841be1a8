// Tolerance and unit factors shared by the load-introduction checks.
// Lengths in mm, forces in N, moments in Nmm, stresses in N/mm²; the list
// shows forces in kN, moments in kNm and section moduli in cm³.
#pragma once

#include <cmath>

namespace load_intro {

// A force, moment, stress or length of smaller magnitude counts as 0.  What
// a utilisation means (failed, nothing computed) is output/utilisation.h's.
inline constexpr double COUNTS = 0.001;

inline constexpr double N_TO_KN = 1e-3;
inline constexpr double NMM_TO_KNM = 1e-6;
inline constexpr double MM3_TO_CM3 = 1e-3;

// Whether the value's magnitude exceeds COUNTS.
inline bool Counts(double x) { return std::fabs(x) > COUNTS; }

}  // namespace load_intro
