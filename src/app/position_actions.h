// What the main loop does with the position as a whole: compute it
// silently, warn once before a large printout, show or print its list,
// refresh the input derived from the page input, run the data buttons of
// tab 1, save it at the end.  Current_Position is in dialog units between
// these actions; each switches it to calculation units for its work and
// back on every path (Switch_To_Calculation_Units, page_services.h).
#pragma once

// The requests of tab 1's buttons "Daten exportieren", "Daten importieren"
// and "Info" (beside "Ergebnisse in Text-Datei schreiben"): set by the
// page's action buttons, consumed by Handle_Data_Buttons.
struct Data_Button_Requests {
  int export_data = 0;
  int import_data = 0;
  int info = 0;
};
extern Data_Button_Requests Data_Button_Request_Flags;

// 1 until the warning before a large printout has been shown once in the
// run (Confirm_Large_Printout); saving never shows it.
extern int Large_Printout_Warning_Pending;

// Computes the position without a list (the utilisations the pages show),
// as the file the window saves holds it (Calculate_Position_As_Saved), and
// marks the results current (Results_Up_To_Date = 1).
void Recalculate_Position();

// Before a preview or print while the warning is pending: with more than
// 10 combinations in the first list (counted after the load tables were
// stored) the question of the edition -- plate buckling and load
// introduction below the detail levels 3 and 4 (five lines), fatigue at
// detail level 2 with intermediate results (six lines) -- whose answer (1
// OK, 0 cancel) is the result; the warning is then no longer pending.
// Otherwise 1, and the warning stays pending.
int Confirm_Large_Printout();

// After start-up, every change on a page and an import: the safety factors
// from the annex, the strengths of the material, each section's material
// as a copy for its governing plate thickness (girder, rail, the three
// stiffener layouts, transverse stiffener, crossing girder; a part whose
// stored grade is weaker than the position's or none stays as read, and
// refused, until the person changes the material or that part), the page
// options and the load editor's mode of the edition.  After a position was
// read (start-up, an import) the boxes of its parts' grades, refused or
// replaced, are shown at once (Show_Part_Grade_Boxes).  show_findings: the
// check of the page options shows the boxes of its findings (after a
// change on a page, so that a value refused is said as it is entered, not
// only when a calculation follows).
void Refresh_Derived_Input(int show_findings = 0);

// Icons "Vorschau" (action 2) and "drucken" (3): unless the pending warning
// is cancelled, the list is written and handed to the environment's
// preview or print.  A list that cannot be written is said in a message box
// and nothing is shown or printed; a preview or print that fails is said
// too.
void Show_Position_List(int action);

// The preview of the governing combination (the button beside the
// utilisations): the list with the graphic, extra information, safety
// factors, input and annex parameters, regulations and design values off,
// intermediate results and sketches on, at detail level 4, under a head of
// 6 cm, shown with Quick_OLI_View.  The print settings are the same
// afterwards as before, on every path.
void Preview_Position_List();

// Runs the pending requests of tab 1's buttons in the order import, export,
// info, clearing each.  Returns 1 when the import was asked for (whether it
// succeeded or not: the load tables must then show the lists), else 0.
int Handle_Data_Buttons();

// "speichern und beenden": the list is computed and written -- unless the
// list file holds this input's list byte for byte already, which stays with
// the page and the PDF printed of it (Keep_Or_Write_Position_List); a list
// that cannot be written is said, and the position is saved all the same --, then
// the position file with the national-annex key is written whole under a
// temporary name and renamed over the old one: every value as the file
// read held it, but where the person changed it (Position_Text_To_Save,
// position/open_position.h).  Returns true when the
// position file was written; otherwise a message box has said so, the old
// file is unchanged and the editing goes on.
bool Save_Position();

// Leaving without saving ("beenden ohne zu speichern", or the frame closed):
// when the list beside the position is one this run wrote (a preview or
// print of input that is not saved), it is written anew from the saved
// position file, read as an import reads it, so that list, page and
// position file agree -- unless it already holds the saved position's list
// byte for byte (Position_List_Is_Current), which stays with the page and
// the PDF printed of it; when no saved position reads, this run's list and
// the files beside it are removed.  Nothing when this run wrote no list or
// another run has written it since.  Current_Position holds the saved
// position afterwards.
void Restore_List_Of_Saved_Position();
