// The print-control dialog "Ausdrucksteuerung": the modal sheet on which
// the user chooses what the output list of the position contains (input
// protocol, detail level of the results, the governing or a chosen load
// combination in detail, sketches, numbering, the tolerance of the final
// verdict) and opens the editor of the preliminary remarks.  Its page is
// built of view-area items bound straight to the record's fields, so every
// change is made in the record at once; OK and cancel both end the dialog
// and leave the changes made on the page in the record.
#pragma once

#include "output/print_settings.h"

// The dialog's state for the run: its remembered centre, the remarks
// request of the "Vorbemerkungen" button, the detailed-combination mode and
// number, and the number of remarks lines shown.
extern Print_Control_Dialog_State Print_Control_State;

// Runs the dialog on the record.  Returns 0.
int Run_Print_Control_Dialog(Print_Settings* settings);

// Clears the view area, adds the page's items for the record and the
// dialog state, and redraws the area.
void Build_Print_Control_Page(Print_Settings* settings, int area);

// Opens the remarks editor when the "Vorbemerkungen" button asked for it
// (remarks of 4 characters or fewer are dropped) and wraps the remarks for
// the list, counting their lines.  Returns 1 when the editor ran (the page
// is to be built again), else 0.
int Apply_Print_Control_Input(Print_Settings* settings);
