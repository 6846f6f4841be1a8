#include "crane_runway/fatigue_verification.h"

// The fatigue verification is not built yet.  Every entry reports that it
// did not do its work, never a made-up success.

int Generate_Notch_Points(Position_Record*) { return 1; }

void Print_Fatigue_Parameters(Position_Record*, std::FILE*, int, int) {}

void Print_Fatigue_Safety_Factor(const Fatigue_Block*, std::FILE*) {}

void Print_Notch_Cases(const Fatigue_Block*, std::FILE*) {}

int Run_Fatigue_Verification(Position_Record*, std::FILE*, int) { return 1; }
