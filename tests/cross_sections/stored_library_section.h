// A library section as a position file stores it when the window took it
// from the profile library: source 1, its kind, the profile's dimensions in
// mm (symmetric flanges), rolled with its root radius, and its name.
#pragma once

#include <cstdio>

#include "cross_sections/cross_section.h"

namespace cross_section_test {

inline Cross_Section Stored_Library_Section(const char* name, int kind, double h, double t_w, double b, double t_f,
                                            double r) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.source = SECTION_SOURCE_LIBRARY;
  s.kind = kind;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = s.b_fu = b;
  s.t_fo = s.t_fu = t_f;
  s.rolled = 1;
  s.r = r;
  std::snprintf(s.name, sizeof s.name, "%-39s", name);
  return s;
}

}  // namespace cross_section_test
