// Mouse state of the environment.  No display exists on this machine, so
// there is no real mouse: the calls keep the state that the program sets and
// reads back.
#pragma once

// Mouse position on the screen, kept within the move restriction by the
// calls below (the program may also set them).
extern int M_XPOS;
extern int M_YPOS;

// Mouse-cursor shape (0 the arrow, 6 busy, ...).
void setMouseCursor(int shape);

// Keeps the mouse inside the rectangle (both corners included); the current
// position is moved into it.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);

// Puts the mouse at (x, y), within the move restriction.  msStCu does the
// same.
void Init_Mouse_Position(int x, int y);
void msStCu(int x, int y);

// Stand-in queries: the cursor shape and the move restriction last set.
int Mouse_Cursor_Shape();
void Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2);
