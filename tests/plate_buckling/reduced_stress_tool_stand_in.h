// A stand-in for the eigenvalue tool of the reduced stress method: it
// answers every request with a fixed critical load factor and records what
// it was asked, so that the method's use of the tool is tested apart from
// the tool.
#pragma once

#include <cstdio>

#include "plate_buckling/reduced_stresses.h"

namespace buckling_test {

struct Tool_Requests {
  double factor = 0.5;   // the answer
  int calls = 0;         // requests so far
  double sigma_z = -1.0;  // the transverse stress of the last request
  double sigma_1 = -1.0;  // its edge stresses
  double sigma_2 = -1.0;
};

inline Tool_Requests Tool_Stand_In_State;

inline double Tool_Stand_In(const Plate_Record*, double sigma_1, double sigma_2, double, double sigma_z, int, double,
                            double, const Buckling_Stiffener_Group*, int, std::FILE*) {
  ++Tool_Stand_In_State.calls;
  Tool_Stand_In_State.sigma_z = sigma_z;
  Tool_Stand_In_State.sigma_1 = sigma_1;
  Tool_Stand_In_State.sigma_2 = sigma_2;
  return Tool_Stand_In_State.factor;
}

// Puts the stand-in with the factor in place for one test.
class Tool_Scope {
 public:
  explicit Tool_Scope(double factor) : previous_(Set_Reduced_Stress_Tool(Tool_Stand_In)) {
    Tool_Stand_In_State = Tool_Requests{};
    Tool_Stand_In_State.factor = factor;
  }
  ~Tool_Scope() { Set_Reduced_Stress_Tool(previous_); }
  const Tool_Requests& requests() const { return Tool_Stand_In_State; }

 private:
  Reduced_Stress_Tool previous_;
};

}  // namespace buckling_test
