// Mouse cursor of the environment.  No display exists on this machine, so
// the cursor's shape is only kept.  The mouse's position, its buttons and
// its move restriction belong to the input model (wke_input.h).
#pragma once

#include "platform/wke_input.h"

// Mouse-cursor shape (0 the arrow, 6 busy, ...).
void setMouseCursor(int shape);

// The cursor shape last set, so that a routine that shows the busy cursor
// can give back the shape it found.
int Mouse_Cursor_Shape();
