// Whether the results of the position are current.
#pragma once

// 1 while the utilisations held by the position belong to its input: set by
// the main loop after every calculation of the position (silent or with a
// list), cleared when the load tables change without a calculation.  The
// pages show utilisations only while it is set.  0 at start.
extern int Results_Up_To_Date;
