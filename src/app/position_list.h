// The output list of the position: computed and written into the list file
// of the component.
#pragma once

// Opens the list file (head of 16 cm with the graphic, else 6 cm), computes
// Current_Position into it (Calculate_Position) and closes it.  Outside
// batch mode the position is in calculation units meanwhile.  A list that
// cannot be opened or written is said in one line on standard error in a
// batch run (which shows no box); the position is then not computed.
void Write_Position_List();
