// Starting one of the environment's tools (the component and force
// selection, the plan editor, the profile manager) and saying when that
// fails.
#pragma once

#include <string>

// Starts the tool at the path program with the argument vector argv
// (none-terminated, argv[0] the program) directly, never through a shell,
// without waiting, after the streams were flushed.  Its process id; when it
// cannot be started a message box says so, naming the program, and the
// result is -1.
int Start_Tool_Or_Say_So(const std::string& program, const char* const* argv);
