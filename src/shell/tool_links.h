// Links to the environment's tools: the internal-force selection.
#pragma once

// Most values one imported force set holds: N, V_y, V_z, M_x, M_y, M_z.
constexpr int IMPORTED_FORCES_MAX_VALUES = 6;

// Runs the environment's component selection and internal-force selection
// tools, asking for at most max_sets force sets with the values chosen by
// the bit mask (bits 0 to 5: N, V_y, V_z, M_x, M_y, M_z; a and b are handed
// to the tool unchanged), and reads the chosen sets.  Their number; 0 when
// nothing was chosen or the exchange failed.
int Import_Selected_Forces(int max_sets, int mask, int a, int b);
// Copies the values of set index into values (IMPORTED_FORCES_MAX_VALUES
// floats), single precision, kN and kNm, in the order of the mask's bits
// (only those selected).  1, or 0 for an index outside the imported sets.
int Get_Imported_Forces(int index, float* values);
// Releases all imported sets.
void Free_Imported_Forces();
