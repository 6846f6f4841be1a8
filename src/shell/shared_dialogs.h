// Small elements of the user interface that several pages and the main loop
// share: the clamp callbacks of number fields and the tooltip text of the
// force-import button.
#pragma once

// Callbacks of number fields: each corrects the field's value in place
// after an edit.
void Clamp_Non_Negative(double* value);   // below 0 becomes 0
void Clamp_At_Least_One(double* value);   // below 1 becomes 1
void Clamp_To_Unit_Range(double* value);  // below 0 becomes 0, above 1 becomes 1
void Make_Value_Absolute(double* value);  // below 0 becomes its magnitude

// The tooltip of the force-import button: the three programs whose
// internal forces can be imported, one per line.  The text lives in a
// program-wide buffer.
const char* Get_Import_Hint_Text();
