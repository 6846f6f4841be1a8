/*
 * Resets a sketch record and reads its counts with clamping, so that a bad count cannot run a loop
 * past the fixed arrays.
 */
#include "sketches/sketch_record.h"

#include <algorithm>

void Init_Sketch_Record(Sketch_Record* sketch) {
  if (!sketch) return;
  *sketch = Sketch_Record{};
  Init_Crane_Rail(&sketch->rail);
  Init_Cross_Section(&sketch->girder);
  for (Stiffener_Group& group : sketch->groups) Init_Cross_Section(&group.stiffener);
  Init_Cross_Section(&sketch->transverse_stiffener);
  Init_Plate(&sketch->end_plate);
  Init_Fastener(&sketch->end_plate_bolt);
  Init_Plate(&sketch->bearing_plate);
}

int Sketch_Stiffener_Count(const Stiffener_Group& group) { return std::clamp(group.count, 0, STIFFENER_CAPACITY); }

int Sketch_Panel_Number(const Stiffener_Group& group, int i) {
  const int count = Sketch_Stiffener_Count(group);
  if (i < 0 || i > count) return 0;
  return i < count ? group.sub_panel_numbers[i] : count + 1;
}

int Sketch_Notch_Count(const Sketch_Record& sketch) { return std::clamp(sketch.notch_count, 0, MAX_NOTCH_POINTS); }
