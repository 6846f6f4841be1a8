// Scripted stand-ins of the verifications the calculation driver calls: the
// plate-buckling verification of one combination, the input check, and the
// fatigue and load-introduction runs.  Each test writes what they shall
// report (utilisations, failures, not-met flags) and reads which calls were
// made.  This executable links these definitions in place of the program's
// own (each sits alone in its source file or in a file of its group).
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "position/position_record.h"

namespace scripted {

// What the plate-buckling verification reports for one combination (by
// its zero-based index; in stress-combination mode by the stress
// combination 0..3).
struct Buckling_Outcome {
  double U_p = 0.0;
  double U_v = 0.0;
  double U = 0.0;
  int not_met = 0;
  int fails = 0;     // 1: not carried out (U := -1, result 1)
  int computes = 1;  // 0: carried out without error but nothing verified (U stays as set, not computed)
  int failed_check = 0;  // 1: a check failed where U does not say so, noting its reason of the verdict
  std::string check = "";         // the check whose U above 1 governs, as the method names it
  std::string precondition = "";  // the first precondition not met, as the method names it
};

// One call of Verify_Plate_Buckling_Lk.
struct Buckling_Call {
  int index = -1;
  bool with_combination = false;
  bool with_list = false;
  int depth = -1;
  const Buckling_Lk_Result* result = nullptr;
};

struct Script {
  std::map<int, Buckling_Outcome> buckling;  // missing index: U 0.5, U_p 0.5
  std::vector<Buckling_Call> buckling_calls;
  int input_check_result = 0;
  int fatigue_result = 0;
  std::vector<double> notch_utilisations;   // written into the notch points (verified for a U other than 0)
  int load_introduction_result = 0;
  std::vector<double> load_introduction_U;  // first list, then second list
  int local_stress_result = 0;
  double local_stresses[6] = {10.0, 20.0, 30.0, 40.0, 50.0, 60.0};
  int local_stress_calls = 0;
  int fatigue_calls = 0;
  int load_introduction_calls = 0;
};

// The script in force; reset by each test's fixture.
extern Script script;

}  // namespace scripted
