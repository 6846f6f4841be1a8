// Program entry: the command line, the file names of the position, the
// checks of the environment and the branch into the batch mode or the
// interactive start.
#pragma once

#include "shell/program_values.h"

// Runs the program for one position: argv is
// "Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]".  Returns the exit code:
// 0 after the usage line and when EXEC or the private data directory is
// missing; 1 after a batch run; 2 after a batch run of an edition that
// cannot be computed yet (fatigue, load introduction: one line on standard
// error, nothing read or written).  A missing EXEC or private data directory,
// and an application number that is missing or not one of this program's
// (the run goes on without it), are said in one line on standard error in a
// batch run and in a message box otherwise.
int Program_Main(int argc, char** argv);
