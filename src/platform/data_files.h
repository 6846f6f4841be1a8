// The environment's data files: what the program and its tools read from
// DATA (profile tables, annex files, EN 1991 tables, flags), DRAM (user
// annexes), FONT (the list's pictures), EXEC (pictures, version texts,
// application descriptions) and the private data path (help, settings).
//
// Every one of them is opened through Open_Data_File (regular_file.h: never
// waiting, only a regular file).  A missing file is the caller's to handle
// as before.  Anything else in a data file's place -- a FIFO, a device, a
// directory -- is refused at once: a message names the file (a box at the
// window, standard error in a batch run, once per file and run), the file
// counts as unreadable, and the refusal is kept, so that a batch run fails
// with that reason instead of computing without the file.
#pragma once

#include <cstdio>
#include <string>

// The file at path open for reading, or none (errno as
// regular_file::Open_For_Reading); a refused file is reported.
std::FILE* Open_Data_File(const std::string& path);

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
