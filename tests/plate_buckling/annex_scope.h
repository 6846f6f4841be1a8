// The annex values the plate-buckling formula steps read, set for one test:
// the standard values (eta 1.2, NA_DE off) or the German switch on.
#pragma once

#include "materials/nad_set.h"

namespace buckling_test {

class Annex_Scope {
 public:
  explicit Annex_Scope(int na_de, double eta = 1.2) {
    Get_NAD_DE_Switch();  // loads a set once, so that the values below stay
    saved_ = Current_NAD_Set;
    Current_NAD_Set.na_de = na_de;
    Current_NAD_Set.ec3.ec3_8.eta = eta;
  }
  ~Annex_Scope() { Current_NAD_Set = saved_; }

 private:
  NAD_Set saved_;
};

}  // namespace buckling_test
