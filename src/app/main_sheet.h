// The interactive session: the full-screen main sheet with its register
// tabs, icon bar and content area, and the loop that shows the current
// tab's page and dispatches what the user does until the editing ends.
#pragma once

// Register ids of the tabs: tab n has the id REGISTER_ID_BASE + n (tab 5,
// the empty page, has no register member).
inline constexpr int REGISTER_ID_BASE = 10000;
// Ids the main sheet's escape areas return: the icon bar and the content.
inline constexpr int ICON_BAR_ID = 1;
inline constexpr int CONTENT_AREA_ID = 100;

// Exit codes of the session's end dialog.
inline constexpr int EXIT_WITHOUT_SAVING = 0;  // "beenden ohne zu speichern"
inline constexpr int EXIT_SAVED = 1;           // "speichern und beenden"

// The value the close callback returns to let the environment end the
// program; 0 keeps the window open.
inline constexpr int CLOSE_ACCEPTED = 0x8000;

// Starts the interactive session after the common start-up (file names,
// environment checks, stdio table, fonts): graphics and sheets, the frame
// title "Position <number>: <title>", the close callback, the help file of
// the edition, the main sheet, the position (loaded, data buttons, derived
// input), the online calculation when the position has it on, then the main
// loop.  Returns the exit code of the end dialog: EXIT_WITHOUT_SAVING or
// EXIT_SAVED (the latter only when the position file was written).
int Run_Main_Sheet();

// The close callback of the frame: "Aktuelle Bearbeitung abbrechen?"; no
// keeps the window (0), yes puts back the list of the saved position when
// this run listed unsaved input (Restore_List_Of_Saved_Position), closes the
// sheets and the graphics and lets the environment end the program without
// saving (CLOSE_ACCEPTED).
int Confirm_Close_Window();

// The tab shown (1 to 5); it starts at 1 and lives for the run.
extern int Current_Tab;
