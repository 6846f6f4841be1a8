// The sample positions of examples/component with long combination lists:
// each list the sample fills holds n combinations, its given ones in turn,
// each slightly changed (N and M_y raised by up to 10 %), so that none is
// empty and no two are the same; the wheel loads and their data stay the
// sample's.  For the benchmark of the calculation and the tests of long
// lists.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "materials/nad_set.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"

namespace long_lists {

// The sample position of an edition: its application number and the
// suffix of its file B001<suffix>.INP.
struct Sample {
  int edition;
  const char* suffix;  // "_01" plate buckling, "_02" fatigue, "_03" load introduction
};
inline constexpr Sample PLATE_BUCKLING = {160, "_01"};
inline constexpr Sample FATIGUE = {162, "_02"};
inline constexpr Sample LOAD_INTRODUCTION = {163, "_03"};

// Combination i of n: the given ones in turn, each slightly changed.
inline void Repeat_Combinations(const std::vector<Load_Combination>& given, Load_Combination* list, int n) {
  for (int i = 0; i < n; ++i) {
    const Load_Combination& one = given[static_cast<std::size_t>(i) % given.size()];
    const double factor = 1.0 + 0.1 * i / n;
    list[i] = one;
    list[i].N = one.N * factor;
    list[i].M_y = one.M_y * factor;
  }
}

// Reads the position file sample_file and writes it to path with n
// combinations in each list it fills, with the annex it names.  Needs the
// edition's environment (WKE_APPLICATION_NUMBER, DATA, DRAM).  False when
// the sample cannot be read or has no combination, or path not written.
inline bool Write_Long_Sample(const std::string& sample_file, int n, const std::string& path) {
  Register_Stdio_Table();
  Forget_NAD_State();
  Position_Record sample;
  Init_New_Position(&sample);
  File_Handle in(std::fopen(sample_file.c_str(), "r"));
  if (!in || Read_Position_File(in.get(), &sample) != 0 || sample.first_count < 1) {
    Free_Load_Lists(&sample);
    return false;
  }
  Read_Active_NAD_Key(in.get());
  const std::vector<Load_Combination> given(sample.first_list, sample.first_list + sample.first_count);
  const std::vector<Load_Combination> second_given(sample.second_list, sample.second_list + sample.second_count);
  // The lists are made anew; the wheel loads and their data stay the
  // sample's.
  const Position_Record loads = sample;
  Free_Load_Lists(&sample);
  Init_Load_Lists(&sample, n);
  sample.load_flange = loads.load_flange;
  sample.F_GZG = loads.F_GZG;
  sample.H_GZG = loads.H_GZG;
  sample.F_GZT = loads.F_GZT;
  sample.H_GZT = loads.H_GZT;
  sample.e_y = loads.e_y;
  sample.n_y = loads.n_y;
  sample.a_R = loads.a_R;
  sample.forces_at_unstiffened_centroid = loads.forces_at_unstiffened_centroid;
  Repeat_Combinations(given, sample.first_list, n);
  if (!second_given.empty()) {
    Allocate_Second_Load_List(&sample, n);
    Repeat_Combinations(second_given, sample.second_list, n);
  }
  File_Handle out(std::fopen(path.c_str(), "w"));
  bool written = out && Write_Position_File(out.get(), &sample) == 0;
  if (written) {
    Save_Active_NAD_Key(out.get());
    written = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
  }
  Free_Load_Lists(&sample);
  return written;
}

}  // namespace long_lists
