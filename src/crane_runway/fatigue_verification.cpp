#include "crane_runway/fatigue_verification.h"

// The verification run of the notch points is not built yet: it reports
// that it did not do its work, never a made-up success.  The notch points
// are generated in notch_points.cpp, the parameters and factors printed in
// fatigue_parameters.cpp and the notch-case table in notch_case_table.cpp.

int Run_Fatigue_Verification(Position_Record*, std::FILE*, int) { return 1; }
