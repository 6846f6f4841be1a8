#include "sketches/system_sketch.h"

// The drawing of the sketches is not built yet: nothing is drawn.
void Draw_Buckling_Panel_Sketch(Position_Record*, std::FILE*, double) {}
