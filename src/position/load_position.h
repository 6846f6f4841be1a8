// Loading the position being edited from its file.
#pragma once

#include <cstdio>
#include <string>

// Reads the position file (component id and position-file suffix) into
// Current_Position; without a file a new position with its edition's
// default input (Reset_Position_To_Defaults), except in batch mode.
// Only a regular file is opened: a FIFO, device or socket in its place
// counts, at once, as a file that cannot be read.  In batch mode a file that
// is missing or cannot be read (damaged, a refused version or block, not a
// regular file, a word refused: "... kann nicht gelesen werden: Zeile 7:
// «0x10» ist keine gültige Zahl.", shell/file_words.h) gives one line on standard error naming the file, the same
// text without the program's name in *problem (when given), and 1; outside
// batch mode an unreadable file gives the message "Lesefehler" and the
// defaults, the bytes of a file that was opened but not read being kept
// beside it first (Keep_Unreadable_Position_File).  Then the national
// annex stored after the position data (looked for from where the position
// data ended) is activated.  Outside batch mode the position is then in dialog units.  0,
// or 1 for a missing or unreadable file in batch mode.
int Load_Position(std::string* problem = nullptr);

// Whether the position shown holds the defaults that the last Load_Position
// put in place of a position file it could not read ("Lesefehler"): saving
// them would write a position nobody entered under the component's name,
// so the window offers to leave without saving.  An import of position
// data ends it (Note_Position_Imported).
bool Position_Read_Refused();
void Note_Position_Imported();

// The message box "Lesefehler" of a position that cannot be read: the first
// line names what ("Die Eingabedaten können nicht gelesen werden!" for the
// position file), then "Der Datenzustand wird auf", "voreingestellte Werte
// gesetzt!"; with a copy of the file kept, "Die Datei bleibt unverändert
// erhalten als" and the copy's path.  A reason given (the damaged number
// that refused the read, "Zeile 7: «0x10» ist keine gültige Zahl") stands
// after the first line.  Code page 850; a control byte of the reason is
// shown by its name (Visible_Word), never cutting the box.
void Report_Position_Read_Error(const char* first_line, const std::string& copy = "",
                                const std::string& reason = "");

// The bytes of a position file that could not be read, kept beside it
// before the defaults can be saved over it: written whole under a temporary
// name and then given the name path + ".unlesbar" (".unlesbar-2" and on
// while those are taken; never over a file there).  The copy's path; empty
// when none could be made.  The file's read position stays.
std::string Keep_Unreadable_Position_File(std::FILE* file, const std::string& path);

// Activates the national annex stored after the position data, read from
// the file's current position on: an old key first, otherwise the current
// one (Read_Active_NAD_Key, which activates the default without a key).
void Activate_Stored_Annex(std::FILE* file);
