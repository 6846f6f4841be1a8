// Preview and print of a finished output list, the environment's
// Quick_OLI_View and Quick_OLI_Print.
//
// On this machine the environment's list viewer is oli_viewer/oli_html.h:
// both calls render the list into one HTML page beside it (the list's name
// with ".html" in place of its extension; "POS_01.OLI" gives
// "POS_01.html") and hand that page to a program configured by an
// environment variable:
//
//   WKE_OLI_VIEWER  the viewer that Quick_OLI_View starts without waiting
//                   for it (a browser, for example)
//   WKE_OLI_PRINT   the print command that Quick_OLI_Print starts and waits
//                   for
//
// The value is a program (a path, or a name looked up in PATH) optionally
// followed by arguments, separated by blanks; the page's path is added as
// the last argument.  The program is started directly with that argument
// vector (WKESpawnv), never through a shell, so no character of the value
// or of the file name has a meaning beyond separating words.
//
// Without the variable the user is told where the list went: the preview
// says in a message box where the page is; the print prints the page into
// a PDF beside the list ("POS_01.pdf", headless Chromium, oli_pdf.h) and
// says where the PDF is, or, without Chromium, where the page is; a PDF
// that cannot be printed is said with the reason.
#pragma once

#include <string>

// Each returns 0, or 1 when the list cannot be read, the page cannot be
// written, the program cannot be started or the print command fails (exit
// code not 0), or the PDF cannot be printed although Chromium is there.
// The component id names the page when the list has no contents entry.
int Quick_OLI_View(const char* component_id, const char* list_path);
int Quick_OLI_Print(const char* component_id, const char* list_path);

// Starts the viewer of WKE_OLI_VIEWER on a file (a page or a PDF) without
// waiting: the process id, -1 when it cannot be started or the variable is
// unset or empty.
int Start_List_Viewer(const std::string& path);
