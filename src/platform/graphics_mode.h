// Graphics mode of the environment.  A program that runs without it (the
// batch mode) never opens a window: message boxes then go to standard error
// and the trace and never wait for an answer.
//
// Init_Grafik_Mode opens the screen (px_screen.h): it reads the screen size,
// clears the screen to black, and resets the colour (black), the clip
// rectangle (the whole screen), the line style, the drawing-buffer state and
// the saved screen rectangles.  Colour codes (px_colours.h) and fonts
// (px_fonts.h) work without it.  Without an interaction script and with an
// X display at hand it also opens the window that shows the screen and
// takes the user's input (display_window.h); Exit_Grafik_Mode closes it.
#pragma once

void Init_Grafik_Mode();
void Exit_Grafik_Mode();

// 1 between Init_Grafik_Mode and Exit_Grafik_Mode (stand-in query).
int Grafik_Mode_Active();

// Loads the raster fonts of the environment (px_fonts.h).
void Init_RFont();
