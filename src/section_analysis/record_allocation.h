// Growth of the section analysis's own records and buffers.  The analysis
// cannot go on with stale records, so running out of memory ends the
// program through Abort_Out_Of_Memory.
#pragma once

#include <new>

#include "shell/environment_services.h"

// Runs grow() (a growth of standard containers) and ends the program through
// Abort_Out_Of_Memory when memory runs out.
template <class Grow>
void Grow_Or_Abort(Grow&& grow) {
  try {
    grow();
  } catch (const std::bad_alloc&) {
    Abort_Out_Of_Memory();
  }
}
