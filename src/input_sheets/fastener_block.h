// The input block of a fastener (the high-strength bolts or clamp bolts of
// a crane rail's fastening) and the conversion of a fastener record between
// calculation units and the units of the pages.
//
// The block shows the bolt size from the catalogue (M5 .. M36) or the
// user's own dimensions, the strength class from the catalogue (4.6 ..
// 10.9, stainless 50, 70, 80) or the user's own strengths, and the note
// that makes the bolt a high-strength (HV) bolt.  A build changes nothing
// of the record: the options no page shows (a bolt in a normal hole, not
// fitted, without friction grip, the large width across flats of a
// high-strength bolt) are the input check's to take
// (calculation/input_check.h), in a batch run as at the window.
//
// Units: the record holds areas in mm² and the preload in N (calculation
// units); while pages are shown it holds them in cm² and kN (page units).
// Lengths stay in mm, strengths in N/mm².
#pragma once

#include "materials/fastener_record.h"

// The count of fastener blocks built on the page: Reset_Fastener_Block_Count
// sets it (the General tab resets it to 0 before its build) and returns n;
// every Add_Fastener_Block adds one.
int Reset_Fastener_Block_Count(int n);
int Get_Fastener_Block_Count();

// The options mask of the crane-rail fastening: a bolt, without the rows
// of the connection options.
inline constexpr int FASTENER_OPTIONS_RAIL_BOLTS = 0x86;

// Adds the block from (x, *y) on and writes the new *y back; the record is
// in page units.
// - "Schraubengröße": the size list (read-only while the user dimensions
//   are on; the 22 mm size grey) and the check box "Vorgabe" of the user
//   dimensions; with them on, ten rows d, Delta d, A, A_s (cm²), d_s, d_e,
//   t_k, t_m, d_p, t_p (Delta d read-only for an oversized hole) and the washers "einseitig" / "beidseitig".
// - "Festigkeitsklasse": the class list (read-only while the user strengths
//   are on; the classes 4.8, 5.8 and 6.8 grey under an annex with the
//   German switch NA_DE, which does not admit them, and still selectable;
//   the stainless classes brown, with "Edelstahl" beside the list) and the
//   check box "Vorgabe" of the user strengths; with them on, f_yb and f_ub.
//   Every field keeps what is typed: the input check refuses a negative
//   value with a box naming the field.
// - The HV rule (Is_High_Strength_Bolt): classes 8.8 and 10.9, class 80,
//   or user strengths with f_ub above 700.1 N/mm² show a blue note.
// The options mask and the connection-options switch select rows of
// rivets, pins and connection options that no page shows, and are not used
// (the block shows a bolt).  Slots: the labels' (editable), the size list's (editable and
// no user dimensions), the size check box's, the dimension rows' (with user
// dimensions), the class row's, the class list's (editable and no user
// strengths), the class check box's, the strength rows' (with user
// strengths), the note's, the closing one.  Nothing for an absent record or
// y.
void Add_Fastener_Block(Fastener_Record* fastener, int area, int x, int* y, int line_step, int field_step,
                        int width, int editable, int options_mask, int connection_options);

// To page units: with the user dimensions on, the size becomes the derived
// (nearest catalogue) size, with the user strengths on the class the
// derived class (derived here without list and message, since a record
// read from a file holds none yet); the gross and the stress area to cm², the preload to kN;
// for a slotted hole the hole length (shaft diameter plus the slot's extra
// length) is kept for the way back.  Each converted value is kept beside
// the page value it became (Kept_Dialog_Value, position/open_position.h).
// Returns the record (none for none).
Fastener_Record* Convert_Fastener_To_Dialog(Fastener_Record* fastener);

// Back to calculation units: a page value that is still the one shown gives
// back the value it was made from, bit for bit, however often the record
// goes to the page and back; a value typed on the page is converted once
// (cm² times 100, kN times 1000).  For a slotted hole the extra length
// becomes the kept hole length less the shaft diameter.  With the user
// dimensions or strengths on, the size or class the record held before
// Convert_Fastener_To_Dialog put the derived one in its place goes back
// (the page's list of it is read-only): the record holds what it held.
// Returns the result of the admissibility check (Check_Fastener_Admissibility,
// without list and message) of a copy (1 inadmissible, 1 for none); the
// record itself is not checked.
int Convert_Fastener_From_Dialog(Fastener_Record* fastener);
