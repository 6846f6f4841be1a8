// The one rule for damaged numbers in the groups of a national annex.
//
// The group readers keep the values read before a spot where the file ends
// or a value does not convert: annex files and old lists with a damaged or
// shortened section are accepted, the rest of the group keeping its
// defaults.  A number that converts to NaN or infinity, or a negative
// version, is different: no annex holds one, and a partial factor that is
// not a finite number makes every utilisation NaN.  Such a group is refused
// as a whole: it is as it was before the read, and the result is 1.
#pragma once

#include "shell/position_file_text.h"

// Runs read() (the group reader proper, which returns its own result) and
// returns that result, unless Scan_Finite_Double or Scan_Block_Version met a
// damaged number of the file meanwhile (Damaged_Number_Watch): then *group
// is set back and refused returned (the reader's own code of a failed read:
// 1 for most, 0 for the readers that return fscanf's count).
template <typename Group, typename Read>
int Read_Refusing_Damaged_Numbers(std::FILE* file, Group* group, Read read, int refused = 1) {
  const Group before = *group;
  const Damaged_Number_Watch watch(file);
  const int result = read();
  if (!watch.seen()) return result;
  *group = before;
  return refused;
}
