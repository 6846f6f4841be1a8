// Tolerances and unit factors shared by the plate-buckling formula steps.
// Lengths in mm, forces in N, stresses in N/mm²; the list shows areas in
// cm², second moments in cm⁴, forces in kN and moments in kNm.
#pragma once

namespace buckling {

// A value below this (in the unit of the quantity) counts as absent, and a
// limit counts as kept when the value exceeds it by no more than this.
inline constexpr double ABSENT = 0.001;

inline constexpr double MM2_TO_CM2 = 0.01;
inline constexpr double MM3_TO_CM3 = 0.001;
inline constexpr double MM4_TO_CM4 = 0.0001;
inline constexpr double N_TO_KN = 0.001;
inline constexpr double NMM_TO_KNM = 1e-6;

inline constexpr double PI = 3.141592653589793;
inline constexpr double PI_SQUARED = 9.869604401089358;
// pi²/12, the factor of sigma_E (EN 1993-1-5 A.1(2)).
inline constexpr double PI_SQUARED_BY_12 = 0.8224670334241131;
inline constexpr double ONE_BY_PI = 0.3183098861837907;
inline constexpr double ONE_BY_4_PI_SQUARED = 0.025330295910584444;

}  // namespace buckling
