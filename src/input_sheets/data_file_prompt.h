// The sheet that asks for the name of a data file to read or write, and a
// short formatted text.
#pragma once

#include "shell/environment_services.h"

// Longest file name the prompt keeps, in characters.
inline constexpr int DATA_FILE_NAME_LENGTH = 260;

// Asks for a file name on the sheet "DATEI ÖFFNEN ZUM LESEN" (or
// "... SCHREIBEN" with write set), centred where the user left it last
// (the screen centre at first): a text field with the name offered last,
// showing 45 of its 260 characters, a browse button that opens the file
// chooser (its start directory follows the last chosen file), cancel and
// OK.  After OK the file opens for reading or, with write set, writing
// ("w"); when it does not, the message "Die Datei: <name> kann nicht
// geöffnet werden.".  A file to read is opened only when it is a regular
// file (Open_Regular_File): a FIFO, a directory or a device under the name
// is refused at once with the message "Die Datei <name> ist keine
// gewöhnliche Datei und kann nicht gelesen werden.".  Both name the file
// as a message names a word (Visible_Word, platform/number_words.h: 0xCE
// as "<CE>", a control byte as "<SOH>").  The open file, or none after
// cancel or a failed open.  The name in the field (typed or chosen) is
// offered again by the next call.
File_Handle Prompt_Data_File_Name(int write);

// printf into one buffer kept by the program (each call overwrites it):
// at most 99 characters; a result that does not fit gives the empty text.
const char* Format_Short_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
