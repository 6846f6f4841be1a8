// The pages of the main sheet's register tabs: which input blocks each tab
// holds, where, with which texts and bindings.  The main loop clears the
// view area and calls the current tab's builder on every pass (registered
// by Program_Page_Services); the blocks themselves are the input sheets'.
//
// Every builder gets the view area, the sheet's offset (dx, dy) and its
// right and bottom edge (right, bottom), and works on Current_Position in
// dialog units.  Blocks stand at x = dx + 20 from y = dy + 30 with a line
// step of 22 and a field step of 18 pixels, in a width of right - dx - 40,
// and are editable.  Each builder first resets the ring of enable flags and
// the instance counters of the profile panels, grade blocks and fastener
// blocks; a position of none of the three editions gets an empty page.
#pragma once

// Tab 1, "System": the edition's title "Z9-PLAKO", "Z9-DOSKA" or "Z9-TRAVO"
// at (right - 95, dy + 10); the left column with "Material", the steel
// grade of the position's material and the action buttons "Daten
// exportieren" and "Daten importieren" (Data_Button_Request_Flags); the
// right column from x + width / 2 with the partial safety factors (plate
// buckling the rows of mask 12 and the check box "Ergebnisse in Text-Datei
// schreiben" of the export-results switch, with the action button "Info"
// beside it while it is on; load introduction mask 1038; fatigue the
// gamma_Mf block); 5 below the lower column a grey line from x 10 to right -
// dx - 50, and 27 below that the system page.
void Draw_General_Tab(int area, int dx, int dy, int right, int bottom);

// Tab 2: the page of the edition (plate buckling "Beulnachweise", fatigue,
// load introduction).
void Draw_Kind_Tab(int area, int dx, int dy, int right, int bottom);

// Tab 3: fatigue the notch-case page; load introduction the force header
// and the load-table buttons, the table of the second list (ultimate
// limit state) and, while online calculation is on and the results are
// current, the ultimate utilisation of the load-introduction block above
// 0.01; every other edition nothing.  A pending preview of the governing
// combination runs at the end.
void Draw_Ultimate_Forces_Tab(int area, int dx, int dy, int right, int bottom);

// Tab 4, "Lasten": the force header and the load-table buttons, the table of
// the first list and, while online calculation is on and the results are
// current, the utilisations: plate buckling the column per combination (not
// for a single panel whose stress combinations the reduced stress method
// verifies), fatigue the maximum above 0.01 or failed
// (Max_Utilisation_Shown, as on the fatigue pages), load introduction the
// serviceability utilisation by Serviceability_Utilisation_Shown (above 0.01
// or failed, above -0.1 with the serviceability checks wanted).  A pending
// preview of the governing combination ("maßgeb. Lk") runs at the end; the
// page is then built once more, since the preview stored the tables into the
// lists.
void Draw_Forces_Results_Tab(int area, int dx, int dy, int right, int bottom);

// Whether the environment's internal-force selection tool is installed
// (Force_Selection_Tool_Installed), as probed the first time tab 3 or 4 is
// built in the run; -1 until then.  The load tabs offer its import, and
// the one from a text file, only with it; a tool removed later in the run
// leaves its buttons there.
extern int Force_Selection_Tool_Probe;
