// The steel-grade library: named steel grades with a yield strength that
// drops above a thickness limit, used by materials of kind 1 and by the
// descriptor route of the cross-sections.
//
// The library has two constant sets of 44 rows -- set 1 with the Eurocode
// values, set 0 with the older values (f_y 240 instead of 235 and 360
// instead of 355 for some grades, the old German names in brackets) -- and
// the user grades registered during the run.
//
// Grade ids: the set in the upper 16 bits (1 or 0) and the row 0..43 in the
// lower 16 bits; a user grade has the bit 0x8000 set and its own number in
// the lower 15 bits.  Each set has a fallback row "?????" (index 44) with
// the values of its row 0, which every id that names no row finds.
#pragma once

#include <string>

inline constexpr int STEEL_LIBRARY_ROW_COUNT = 44;   // rows 0..43 of each set
inline constexpr int STEEL_LIBRARY_FALLBACK_INDEX = 44;
inline constexpr int STEEL_LIBRARY_SET_SHIFT = 16;   // id >> 16 is the set
inline constexpr int USER_STEEL_GRADE_BIT = 0x8000;

// One row of the library.
struct Steel_Grade {
  int id = 0;                     // set << 16 | row, or 0x8000 | number for a user grade
  std::string name;               // e.g. "S235JR (St37-2)"; "?????" for the fallback
  double E = 0.0;                 // N/mm²
  double G = 0.0;                 // N/mm²
  double nu = 0.0;                // Poisson's ratio
  double alpha_T = 0.0;           // 1/K as a plain number (1.2e-5)
  double f_y_to_limit = 0.0;      // N/mm², t <= thickness limit
  double f_y_above_limit = 0.0;   // N/mm², t > thickness limit
  double thickness_limit = 0.0;   // mm
  double largest_thickness = 0.0; // mm
  double f_u = 0.0;               // N/mm²
  double weld_factor = 0.0;       // the library's weld factor
};

// The row of an id, as a copy (never none):
// - with the bit 0x8000: the user grade whose id is (id mod 0x8000) | 0x8000
//   (the last one found is tried first);
// - otherwise row (id & 0xFFFF) of set 1 when id >> 16 is 1, else of set 0,
//   when that row is 0..43;
// - in every other case the fallback row of set 1 when id >> 16 is 1, else of
//   set 0.
Steel_Grade Find_Steel_Grade(int id);

// The yield strength of the id's row (Find_Steel_Grade) for thickness t in
// mm: f_y above the limit when t exceeds the row's thickness limit, else f_y
// to the limit.  N/mm².
double Get_Steel_Grade_Yield(int id, double thickness);

// The fallback row "?????" of set 1 when set is 1, else of set 0.
const Steel_Grade& Get_Default_Steel_Grade(int set);

// Stores row as a user grade with the id (row.id mod 0x8000) | 0x8000 and
// returns that id.  A user grade of that id is replaced (the count stays);
// otherwise the row is appended, the storage growing by 10 rows when full.
// An empty name is stored as "?????".  0 when no memory could be had for
// the row (nothing changes).
int Register_User_Steel_Grade(const Steel_Grade& row);

// Number of user grades registered.
int Count_User_Steel_Grades();

// Forgets the user grades, as at the start of a run.  For tests, which stand
// for several runs in one process.
void Forget_User_Steel_Grades();
