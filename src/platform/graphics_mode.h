// Graphics mode of the environment.  A program that runs without it (the
// batch mode) never opens a window: message boxes then go to standard error
// and the trace and never wait for an answer.
#pragma once

void Init_Grafik_Mode();
void Exit_Grafik_Mode();

// 1 between Init_Grafik_Mode and Exit_Grafik_Mode (stand-in query).
int Grafik_Mode_Active();

// Loads the raster fonts of the environment.
void Init_RFont();
