// The environment's data files: what the program and its tools read from
// DATA (profile tables, annex files, EN 1991 tables, flags), DRAM (user
// annexes), FONT (the list's pictures), EXEC (pictures, version texts,
// application descriptions) and the private data path (help, settings).
//
// Every one of them is opened through Open_Data_File (regular_file.h: never
// waiting, only a regular file).  A missing file is the caller's to handle
// as before.  Anything else in a data file's place -- a FIFO, a device, a
// directory -- is refused at once: a message names the file (a box at the
// window, its own or the caller's, standard error in a batch run, once per
// file and run), the file counts as unreadable, and the refusal is kept, so
// that a batch run fails with that reason instead of computing without the
// file.
#pragma once

#include <cstdio>
#include <string>

// Who says a refused file at the window: a box of its own, or the
// caller's box, which names the file with what goes without it (the box of
// an annex that is not in force).  A run without a window says it on
// standard error all the same.
enum class Refusal_Said { in_own_box, in_caller_box };

// The file at path open for reading, or none (errno as
// regular_file::Open_For_Reading); a refused file is reported.
std::FILE* Open_Data_File(const std::string& path, Refusal_Said said = Refusal_Said::in_own_box);

// How a refusal is said: the message and who says it at the window.  The
// program registers its own way at its start; without one the message goes
// out as the environment's box (PrintMessage), unless the caller's box says
// it.
using Data_File_Refusal_Notice = void (*)(const std::string& message, Refusal_Said said);
void Set_Data_File_Refusal_Notice(Data_File_Refusal_Notice notice);

// The whole file at path into *contents; false when it cannot be opened or
// read (a refused file is reported).
bool Read_Data_File(const std::string& path, std::string* contents);

// The message about a data file that is no regular file.
std::string Refused_Data_File_Message(const std::string& path);

// The message of the first data file refused in this run; empty when none
// was.
std::string First_Refused_Data_File_Message();

// Forgets the refusals of this run (for tests).
void Forget_Refused_Data_Files();
