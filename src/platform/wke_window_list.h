// The environment's list of the open frame windows of its programs, in
// which FindWKEWindow looks for another program's window (the profile
// manager's, say) by its title.
//
// A program's frame window is open from Init_Grafik_Mode to
// Exit_Grafik_Mode (or the end of the process), under the title last set
// with WKESetFrameTitle; that holds with a window on a desktop and in a
// scripted run alike, so that two programs that each play a script see one
// another's windows.  The list is kept in the exchange directory TEMP, in
// the directory WKE_WINDOW_LIST_DIRECTORY: one file per program, named by
// its process id and holding the title in the Windows ANSI code page
// (written whole under a temporary name and renamed).  An entry of a
// process that has ended counts as no window.  Without TEMP nothing is
// listed.
#pragma once

inline constexpr const char* WKE_WINDOW_LIST_DIRECTORY = ".wke-windows";

// Enters this program's frame window into the list under the title (code
// page 850), or gives it the new title; the entry goes when the process
// ends.
void List_Frame_Window(const char* title);
// Takes this program's frame window out of the list.
void Unlist_Frame_Window();

// 1 when the list holds the window of a running program whose title
// begins with the first length bytes of title (Windows ANSI), else 0.
int Window_List_Holds(const char* title, int length);
