// The link to the environment's profile manager, the tool in which the user
// picks a rolled profile: the program starts it, waits while its window is
// open and reads the chosen name from the answer file %TEMP%\PROFIL.
//
// Main thread only: the default name and the filter for the next call live
// for the run.
#pragma once

// Keeps a copy of the default name (every blank as '~') or of the filter
// for the next Run_Profile_Manager; none forgets it.
void Set_Manager_Default_Profile(const char* name);
void Set_Manager_Filter(const char* filter);

// Starts the profile manager.  Select 0: the old manager EXEC\PROFILE for
// browsing, no answer.  Select 1: EXEC\Lorvik.exe with the new manager (the
// file whose presence says it is installed; arguments "TRANSFER",
// "DEFAULT=<name>" and "FILTER=<filter>" when set), EXEC\PROFILE with
// "TRANSFER" otherwise; a manager that cannot be started is said in a
// message box (and gives none); waits while the manager's window is open (a
// wait box with an animation in graphics mode) and returns the first line of
// the answer file, trimmed, in a static buffer of at most 100 characters;
// the answer file is deleted.  An answer file left from an earlier call is
// deleted before the manager starts.  None without EXEC or TEMP, when the
// manager cannot be started, when its window is open already (with the
// message "Der Profilmanager ist bereits aktiv."), without an answer or with
// an empty one, and in batch mode, which never waits.
const char* Run_Profile_Manager(int select);
