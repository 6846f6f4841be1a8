// How many times a position has been read in this run, so that state that
// the pages derive from a position read (the switches of the stress
// combinations, the remembered rail sizes) is derived again after every
// read of a position file or of imported position data.
#pragma once

// The number of reads of a position (Read_Position_File) in this run, from
// 0; every read counts, whether it succeeded or not.
int Position_Read_Count();

// Counts one read; the position reader calls it as it starts.
void Count_Position_Read();
