// The page "Beulnachweise" of plate buckling (register tab 2 of edition
// 160): panel length, verification method and location, bearing stiffener,
// source of the buckling coefficients (the formulas of EN 1993-1-5, the
// eigenvalue tool, or a given amplification factor alpha_cr), shear lag,
// the options of the effective cross-section method, the transverse load
// (EN 1993-1-5 section 6) with its stiff bearing length, the precondition
// switches and, for a single buckling panel verified by the reduced stress
// method, up to four stress combinations.  The right half shows the
// explanatory picture and, with online calculation, the position's maximum
// utilisation.
//
// Units: while the page is shown the buckling block holds L_e and the
// further length (the curved flange's radius) in cm, the position its panel
// length a, transverse load F_z,Ed and distance a_R in cm and kN (page
// state); stresses in N/mm², s_s and c in mm.  Every field keeps what is
// typed: the input check refuses a negative length, load or transverse
// stress and a given alpha_cr of 0 or below, each with a box naming the
// field.
//
// The four switches of the stress combinations are not stored: they are
// derived from the stored stresses at the first conversion to page units
// after every read of a position (file or imported data), and from then on
// change only through their check boxes; the window's record of the open
// position holds them (position/open_position.h).  A combination the person
// switches off holds no stresses (a position saved so holds 0 for them);
// the values it had are kept and come back when it is switched on again.
// One derived off from the file (all its stresses within 0.01 N/mm², or
// only sigma_Ed,z without the transverse load) keeps what it holds.
#pragma once

#include "position/position_record.h"

// Adds the page at (x, *y) of the view area and writes the page's final y
// back; it changes nothing in the position.  (The eigenvalue tool, source
// 1, is offered to the reduced stress method only: a change of the method
// or the source decides it, Take_Option_Changes.)  Columns of the value rows: symbol x + 235, index x + 243 (small font),
// field x + 260, unit x + 335; the right half starts at xr = x + width / 2
// + 20.  Slots: the page's (editable), per stress combination the row's
// (editable and switched on) and the next row's (editable), the closing
// one (editable).  Nothing for none.
void Build_Buckling_Page(Position_Record* position, int area, int x, int* y, int line_step, int field_step,
                         int width, int editable);

// L_e and the further length to cm (times 0.1), each kept beside the value
// it became (Kept_Dialog_Value).  At the first call after a read of a
// position (and the first of the run) the stress-combination switches are
// derived: combination i is on when |sigma_Ed,o|, |sigma_Ed,u| or |tau_Ed|
// of it exceeds 0.01 N/mm², or with the transverse load on |sigma_Ed,z|
// does; the stresses it holds are kept for it.  Returns the block (none
// for none).
Buckling_Block* Convert_Buckling_To_Dialog(Buckling_Block* block);

// Back to mm: a length still as shown gives back the value it was made
// from, bit for bit; a typed one is converted once (times 10).  Returns the
// block (none for none).
Buckling_Block* Convert_Buckling_From_Dialog(Buckling_Block* block);
