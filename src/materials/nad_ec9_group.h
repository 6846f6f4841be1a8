// The EN 1999 (aluminium) parameter group of a national-annex set.  The
// partial-safety-factor block takes its first two factors for aluminium
// materials through Get_NAD_EC9_Parameters (nad_set.h).
//
// Its "#EC9" section of the annex file is not read yet: the group stays at
// the defaults below, which are the values EN 1999-1-1 recommends.
#pragma once

struct NAD_EC9_Group {
  int header = 0;              // the set's NA_DE switch once an annex file is loaded
  int version = 5;             // section version
  double gamma_M0 = 1.1;       // EN 1999-1-1 6.1.3(1): cross-section failure; aluminium gamma_M0
  double gamma_M1 = 1.1;       // 6.1.3(1): member stability; aluminium gamma_M1
  double gamma_M2 = 1.25;      // 6.1.3(1): fracture in tension
  double gamma_Mp = 1.25;      // 8.1.1(2): pin connections
  double gamma_Mw = 1.25;      // 8.1.1(2): welded connections
  double gamma_Ms_ser = 1.1;   // 8.1.1(2): slip resistance, serviceability limit state
  double gamma_Ms_ult = 1.25;  // 8.1.1(2): slip resistance, ultimate limit state
  double gamma_Ma = 3.0;       // 8.1.1(2): adhesively bonded connections
  double gamma_Mp_ser = 1.0;   // 8.1.1(2): pins, serviceability limit state
  double C = 1.2;              // 6.2.1(5) Note 2: constant C
};

// Defaults as above.
inline void Init_NAD_EC9_Group(NAD_EC9_Group* group) {
  if (group) *group = NAD_EC9_Group{};
}
