// Sections for the tests of the cross-sections, and the tolerance check of
// closed forms.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "cross_sections/cross_section.h"

namespace cross_section_test {

// Closed forms evaluated in double precision: 1e-9 relative (absolute for
// values near 0).
inline constexpr double CLOSED_FORM = 1e-9;

inline void Expect_Close(double actual, double expected, double relative = CLOSED_FORM) {
  EXPECT_NEAR(actual, expected, relative * std::fmax(1.0, std::fabs(expected)));
}

// A parametric, welded section of the kind with the six dimensions (mm),
// initialised as every section is.
inline Cross_Section Section(int kind, double h, double t_w, double b_fo, double t_fo, double b_fu = 0.0,
                             double t_fu = 0.0) {
  Cross_Section s;
  Init_Cross_Section(&s);
  s.kind = kind;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = b_fo;
  s.t_fo = t_fo;
  s.b_fu = b_fu;
  s.t_fu = t_fu;
  return s;
}

inline Cross_Section Rolled(Cross_Section s, double r, double r_2) {
  s.rolled = 1;
  s.r = r;
  s.r_2 = r_2;
  return s;
}

inline Cross_Section Welded(Cross_Section s, double a_o, double a_u) {
  s.rolled = 0;
  s.a_o = a_o;
  s.a_u = a_u;
  return s;
}

}  // namespace cross_section_test
