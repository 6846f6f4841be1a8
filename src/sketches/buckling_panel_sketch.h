// The buckling-panel sketch of a plate-buckling position: the web panel
// between the flanges as a hatched rectangle of the panel length a, the
// web's longitudinal stiffeners as strips across it, the length and the
// depth dimensioned, and the title "Beulfeld (Steg)" ("Beulfeld" for a
// flat-bar girder).  Only into the list, never into the sketch file.
#pragma once

#include <cstdio>

#include "position/position_record.h"

// Draws the panel of the position (calculation units, mm) into the list.
// c is the system sketch's model length of one mm of paper (its scale
// value); a panel no longer than the girder is high keeps that scale, a
// longer one is fitted into 14.6 cm x 6.6 cm.  Nothing without a list, for
// c below 0.001 (no system sketch) or for a girder that is neither a flat
// bar nor of the I family.  At most 200 stiffeners are drawn, whatever
// count the position holds.
void Draw_Buckling_Panel_Block(const Position_Record& position, std::FILE* list, double c);
