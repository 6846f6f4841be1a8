// The busy animation: a box of 84 x 84 pixels at a screen position that
// shows that a long computation (an eigenvalue solve) is running.  It runs
// in the one second thread of the program: the thread saves the screen
// under the box and, every 100 ms until it is stopped, draws the next of the
// twelve 84 x 84 frames of the picture strip "Anima2.bmp" (frame k at column
// 1 + 85 k, row 1; yellow, RGB 255 255 0, transparent) over that
// background; stopped, it gives the background back.  It shares the running
// flag with the main thread, and the screen and the trace, which take their
// own locks (px_screen.h, wke_trace.h); the main thread does not draw into
// the box meanwhile.  Never started in batch mode (the callers check).
#pragma once

// Remembers the position (x, y: screen pixels of the box's top-left
// corner; when either is negative the box goes to the screen centre,
// (width/2 - 41, height/2 - 41)), sets the running flag and starts the
// animation thread.  An animation that already runs is stopped first.
// Returns 0 when the thread was started, -1 when it could not be.  Writes
// the trace line "Start_Busy_Animation x y".
int Start_Busy_Animation(int x, int y);

// Returns 0 at once when no animation runs.  Otherwise clears the running
// flag, waits until the thread has given the background back and ended
// (at most one frame time), writes the trace line "Stop_Busy_Animation"
// and returns 1.
int Stop_Busy_Animation();

// 1 while an animation runs (between a successful start and its stop).
int Is_Busy_Animation_Running();

// Position of the last start, after the centre rule.
void Get_Busy_Animation_Position(int* x, int* y);
