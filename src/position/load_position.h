// Loading the position being edited from its file.
#pragma once

// Reads the position file (component id and position-file suffix) into
// Current_Position; without a file a new position.  A file that cannot be
// read: in batch mode one line on standard error naming the file and 1;
// otherwise the message "Lesefehler" and the defaults.  Then the national
// annex stored after the position data (looked for from where the position
// data ended) is activated.  Outside batch mode the position is then in
// dialog units.  0, or 1 for an unreadable file in batch mode.
int Load_Position();
