// The output list of the position: computed and written into the list file
// of the component.
#pragma once

#include <string>

// Computes Current_Position (calculation units) into the list, or without
// one (none) its results alone.  A batch run computes the position it read
// from its file.  The window computes the position as the file it saves
// holds it, read back as a batch run of that file reads it
// (Read_Position_As_Saved): the same digits, nothing of another input, and
// the notes of the corrections it made and saved, so that its list is the
// batch list of that file and its pages show what that list says
// (Take_Calculation_Results).  The position shown is checked with the boxes
// of its findings first (each shown once while it stands; not while the
// annex it names is not in force, when nothing is computed).  A position
// that cannot be written and read back (no room for a scratch file) is
// computed as it stands.
void Calculate_Position_As_Saved(std::FILE* list);

// Computes Current_Position into its list (head of 16 cm with the graphic,
// else 6 cm; Calculate_Position_As_Saved), which also writes the result file of an
// exporting plate-buckling position.  Outside batch mode the position is in
// calculation units meanwhile.  The list is written whole under a temporary
// name of this run and renamed over the list file only when complete
// (shell/file_replacement.h): a list that cannot be created or written
// removes the earlier one unless another run wrote it meanwhile, and a
// batch run says so in one line on standard error (it shows no box), adds
// that a list still standing there is an earlier run's and not this run's
// verdict (Earlier_List_Notice), and gives an exporting plate-buckling
// position the result file of a failed run.  A batch run that met an
// environment's data file it could not read (platform/data_files.h) writes
// no computed list but the refused list with that reason.  A list path longer than the environment's limit is refused whole.
// After every attempt the page and PDF beside the list follow it
// (platform/files_beside_list.h).  Returns true when the list was written;
// an interactive caller says otherwise and shows or prints nothing.
bool Write_Position_List();

// Whether the list file holds, byte for byte, the list Write_Position_List
// would write of Current_Position now: computed into a scratch file of its
// own (the sketch and result files are written as by Write_Position_List).
// False when there is no list or either cannot be read.
bool Position_List_Is_Current();

// The list of Current_Position at the list path: a list that holds it byte
// for byte already (Position_List_Is_Current) stays as it is, and with it
// the page and the PDF made of it -- a PDF the person printed of this input
// is kept; any other list is written anew (Write_Position_List), and a PDF
// of another input beside it goes.  Returns true when the list stands
// current.
bool Keep_Or_Write_Position_List();

// The same with the list head of the given height (cm): the preview of the
// governing combination writes a head of 6 cm whatever the graphic switch.
bool Write_Position_List_With_Head(double head_cm);

// After a list could not be replaced: the sentence that the list standing
// at the list path is an earlier run's, not this run's verdict; empty when
// no list stands there.
std::string Earlier_List_Notice();

// The path of the list file (component id and list suffix); empty when it
// is longer than the environment's limit (Component_File_Path).
std::string Position_List_Path();

// A batch run that cannot compute (the position file cannot be read, an
// application number the batch cannot compute): the list with its head, the
// reason as a red line and the failed verdict, and the result file with
// the failed verdict, each written whole or not at all, so that nothing of
// an earlier run stays as this run's result.
void Write_Refused_Position_List(const std::string& reason);
