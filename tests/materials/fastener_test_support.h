// Shared ground of the fastener tests: a known annex in force (the German
// annex or the recommended values) and records built the way the input
// pages and the position file leave them.
#pragma once

#include "annex_tree.h"
#include "materials/fastener_admissibility.h"
#include "materials/fastener_record.h"

namespace fastener_test {

// Every test runs under a known annex (annex_tree.h).
class Fastener_Test : public annex_test::Known_Annex_Test {
 protected:
  // A fastener of the type with a catalogue size and class, nothing else set.
  static Fastener_Record Fastener(int type, int size, int strength_class) {
    Fastener_Record f;
    Init_Fastener(&f);
    f.type = type;
    f.size = size;
    f.strength_class = strength_class;
    return f;
  }

  // The fastener after the silent admissibility check, as the connections
  // receive it.
  static Fastener_Record Checked(Fastener_Record f) {
    Check_Fastener_Admissibility(&f, nullptr, 0);
    return f;
  }
};

}  // namespace fastener_test
