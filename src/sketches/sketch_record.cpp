#include "sketches/sketch_record.h"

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
