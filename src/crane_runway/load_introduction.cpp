#include "crane_runway/load_introduction.h"

// The load-introduction verification is not built yet.  It reports that it
// did not do its work (a verification not carried out), never a made-up
// success.

int Run_Load_Introduction_Verification(Position_Record*, std::FILE*, int) { return 1; }
