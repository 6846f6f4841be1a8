// Program entry: the command line, the file names of the position, the
// checks of the environment and the branch into the batch mode or the
// interactive start.
#pragma once

#include "app/page_services.h"
#include "shell/program_values.h"

// Runs the program for one position: argv is
// "Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]".  Returns the exit code:
// 0 after the usage line and when EXEC or the private data directory is
// missing; 1 after every batch run, of each of the three editions.  A missing EXEC or private data directory,
// and an application number that is missing or not one of this program's
// (the run goes on without it), are said in one line on standard error in a
// batch run and in a message box otherwise.  An interactive run returns the
// exit code of its end dialog (main_sheet.h): 0 without saving, 1 saved.
// Registers the program's own services first (the input check of the
// position, Program_Page_Services), then Run_Program.
int Program_Main(int argc, char** argv);

// The pages of the program, as Program_Main registers them.
Page_Services Program_Page_Services();

// Program_Main without the registration: a test registers its own pages
// (and the input check) and runs the program with them.
int Run_Program(int argc, char** argv);
