/*
 * Accepts the preview call and returns without drawing, position or none.
 */
#include "input_sheets/girder_preview.h"

void Draw_Girder_Preview(int, int, int, int, Position_Record* position, const Girder_Preview_Switches&) {
  if (!position) return;
}
