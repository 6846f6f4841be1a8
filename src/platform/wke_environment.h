// Environment calls of the WKE desktop environment: the current object, the
// environment's variables, the frame window, and starting other programs.
//
// Configuration of this machine's environment (all optional):
//   WKE_APPLICATION_NUMBER  the edition the environment starts (160, 162,
//                           163); unset or not a number: 0
//   WKE_PRIVATE_DATAPATH    the module's private data directory (help
//                           files); unset: none
//   WKE_TRACE, WKE_SCRIPT   see wke_trace.h and wke_script.h
#pragma once

// Application number of the current object (the edition).
int CurOb_Application_Number();

// Private data directory of the current object, or none.
const char* CurOb_Privat_Datapath();

// Value of one of the environment's variables (EXEC, DATA, DRAM, TEMP), or
// none when it is not set.
const char* WKEGetEnv(const char* name);

// Title of the program's frame window (also its title in the environment's
// window list while graphics mode runs).
void WKESetFrameTitle(const char* title);
const char* WKEGetFrameTitle();  // the title last set (stand-in query)

// Close callback of the frame window: it returns 0 to keep the window open
// and 0x8000 to let the environment end the program.
using WKE_Close_Function = int (*)();
void WKESetCloseFct(WKE_Close_Function function);
WKE_Close_Function WKEGetCloseFct();  // stand-in query

// Answer of a close callback that lets the environment end the program.
inline constexpr int WKE_CLOSE_ACCEPTED = 0x8000;

// The user has closed the frame window (the caller traces how): the close
// callback decides.  When it answers WKE_CLOSE_ACCEPTED, or none is
// registered, the environment ends the program with exit code 0 (nothing
// more is saved) and a trace line; otherwise the window stays and the
// answer is returned.  The trace shows the answer.
int Close_Frame_Window();

// Waits the given number of milliseconds.  Without a window only the
// virtual clock of the input moves on (wke_input.h), unless a program
// started without waiting (WKESpawnv mode 1) still runs: the other program
// runs in real time, so the wait is real then; with a window the wait is
// real.  Either way events the user makes meanwhile reach the mouse
// variables.
void WKESleep(int milliseconds);

// 1 when a top-level window with the first length bytes of title exists:
// the frame window of a program of the environment that runs in graphics
// mode (the environment's window list, wke_window_list.h; the profile
// manager of tools/profile_manager is one).  A test can also play a window:
// a child started by WKESpawnv mode 1 while the environment variable
// WKE_SPAWNED_WINDOW names a title counts, until it ends, as a window of
// that title.  Several titles are separated by '|'; such a child counts as
// a window of each of them.
int FindWKEWindow(const char* title, int length);

// Starts the program at path with the argument vector argv (null-terminated,
// argv[0] by convention the program itself).  The program is started
// directly, never through a shell.  Mode 0 waits for its end and returns its
// exit code; mode 1 returns at once with its process id (the trace shows its
// argument vector).  -1 when it cannot
// be started.  A '\\' in path is read as the directory separator.
int WKESpawnv(int mode, const char* path, const char* const* argv);

// Starts the program at path with the argument vector argv as WKESpawnv
// does (directly, never through a shell), sends its standard output into
// the file output_path (created, or emptied when it exists; standard input
// and standard error stay the caller's) and waits for its end.  Returns its
// exit code; -1 when the file cannot be opened for writing, the program
// cannot be started or it did not end normally.  The trace shows the
// argument vector, the file and the result.
int WKESpawnvToFile(const char* path, const char* const* argv, const char* output_path);

// Mouse-wheel reporting of the property sheets on (1) or off (0).
void Set_MouseWheel_Activity(int on);
int MouseWheel_Activity();  // the state last set (stand-in query)
