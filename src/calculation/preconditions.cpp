#include "calculation/preconditions.h"

// Not written yet: no precondition line and no sketch.
int Print_Preconditions(Position_Record*, std::FILE*) { return 0; }

double Print_System_Sketch(Position_Record*, std::FILE*) { return 0.0; }
