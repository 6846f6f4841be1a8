// The busy animation: a small box at a screen position that shows that a
// long computation (an eigenvalue solve) is running.  It runs in the one
// second thread of the program, which shares only its running flag with
// the main thread.  Never started in batch mode (the callers check).
#pragma once

// Remembers the position (x, y: screen pixels of the box's top-left
// corner; both negative put the box at the screen centre, (width/2 - 41,
// height/2 - 41)), sets the running flag and starts the animation thread.
// An animation that already runs is stopped first.  Returns 0 when the
// thread was started, -1 when it could not be.  Writes the trace line
// "Start_Busy_Animation x y".
int Start_Busy_Animation(int x, int y);

// Returns 0 at once when no animation runs.  Otherwise clears the running
// flag, waits until the thread has put the screen back and ended, writes
// the trace line "Stop_Busy_Animation" and returns 1.
int Stop_Busy_Animation();

// 1 while an animation runs (between a successful start and its stop).
int Is_Busy_Animation_Running();

// Position of the last start, after the centre rule.
void Get_Busy_Animation_Position(int* x, int* y);
