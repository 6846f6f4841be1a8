// The remembered centre of a property sheet or dialog.
//
// A sheet opens where the user left it last: its rectangle is laid around
// the remembered centre, moved onto the screen, and the centre follows the
// move.  Until first used the centre is the screen's.
#pragma once

#include "platform/prop_sheets.h"
#include "platform/px_screen.h"

struct Sheet_Centre {
  int x = -1, y = -1;  // screen pixels; negative: not placed yet

  // The sheet's rectangle from x - left to x + right and y - up to y + down,
  // moved onto the screen (Check_Prop_Sheet_Frames); the centre follows.
  void Place(int left, int up, int right, int down, int* x1, int* y1, int* x2, int* y2) {
    if (x < 0 || y < 0) {
      x = NPIXEL_X / 2;
      y = NPIXEL_Y / 2;
    }
    *x1 = x - left;
    *y1 = y - up;
    *x2 = x + right;
    *y2 = y + down;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    x = *x1 + left;
    y = *y1 + up;
  }
};
