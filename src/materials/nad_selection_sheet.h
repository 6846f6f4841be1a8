// The sheets of the annex choice: "Nationale Anwendungsdokumente", on which
// the user chooses the national annex in force and may start the
// environment's annex editor, and "Warnung", shown when a position names an
// annex that is gone.  Both are property sheets with scrollable view areas;
// neither is ever opened in the batch mode or without graphics mode.
#pragma once

// Runs the selection sheet: the annexes of NAD_List with their flags, the
// active one marked.  A click on a row makes that annex the active name at
// the next drawing of the list; the set is loaded only when the sheet is
// left: after OK the chosen annex, after cancel the one active when the
// sheet opened.  The header button starts EXEC/NAD-Edit with the active
// name as its argument, waits for it and lists the annexes again.  Returns
// the result of Activate_NAD.
int Select_NAD();

// Applies a pending click (the entry becomes the active name) and fills the
// list area: one row of 25 pixels per annex with its flag and its name
// (as a message names a word, Visible_Word: 0xCE as "<CE>", a control byte
// as "<SOH>"; shortened with "..." to 180 pixels), the active row framed
// in white, and scrolls the active row into view.
void Draw_NAD_List(int area);

// Draw routine of a list row: the flag of the annex code *user_data (an
// int) from DATA/NAD/EuroFlags.bmp, rows 19 x code to 19 x code + 18 and
// columns 0 to 25, into (x1, y1)-(x1 + 24, y1 + 18).  Nothing without DATA.
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, void* user_data);

// Whether the sheets can be shown: not in the batch mode, and only in
// graphics mode.
bool NAD_Sheets_Available();

// Icon command 8: the selection sheet (0 where no sheet can be shown).  The
// annex chosen is said when it is not in force (Report_NAD_Not_In_Force).
int Open_NAD_Selection();

// The warning that the annex named by a position cannot be found and the
// fallback is in force (both names as the list area names them), with the
// way into the selection sheet: the result of Select_NAD when the user
// takes it, else 0.  Nothing where no sheet can be shown (the caller keeps
// the annex not in force there).
int Warn_NAD_Not_Found(const char* wanted, const char* active);

// Forgets the remembered centres of the sheets, as at the start of a run.
void Forget_NAD_Sheets();
