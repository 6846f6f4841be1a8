// Aluminium alloys: the constant table of wrought alloys and tempers of
// EN 1999-1-1 (Table 3.2a sheet, strip and plate; Table 3.2b extrusions;
// Table 3.2c forgings) with the strengths a material of kind 2 takes, and
// the accessors by alloy id.
//
// Alloy ids are stored in position files through the grade field of
// Material_Record, so the order of the table is fixed.  Only the lower 16
// bits of an id count.  An id with the bit 0x8000 names a user alloy; the
// program registers none, so such ids, like every id above the table, get
// the fallback answers.
#pragma once

inline constexpr int ALLOY_GRADE_COUNT = 97;
inline constexpr int USER_ALLOY_BIT = 0x8000;

// One row of the alloy table.
struct Alloy_Grade {
  int id;                     // equal to the row's position
  const char* full_name;      // e.g. "5083 H14"; code page 850 ("≤" is 0xF3)
  const char* alloy;          // EN AW designation, e.g. "5083"
  const char* temper;         // temper, with the thickness range where the row depends on it
  double smallest_thickness;  // mm
  double largest_thickness;   // mm
  double E;                   // N/mm², 70000 (EN 1999-1-1 3.2.5)
  double G;                   // N/mm², 27000
  double nu;                  // Poisson's ratio, 0.3
  double alpha_T;             // 1/K as a plain number, 2.3e-5
  double f_o;                 // 0.2 % proof strength, N/mm²
  double f_u;                 // tensile strength, N/mm²
  const char* buckling_class; // "A" or "B" (EN 1999-1-1 Table 3.2)
};

extern const Alloy_Grade Alloy_Grade_Table[ALLOY_GRADE_COUNT];

// Answers by alloy id; for an id without a row (index above 96, or the bit
// 0x8000) the fallbacks in brackets.
double Get_Alloy_Proof_Strength(int id);    // f_o, N/mm² (180)
double Get_Alloy_Tensile_Strength(int id);  // f_u, N/mm² (220)
const char* Get_Alloy_Grade_Name(int id);   // full name ("?????")
const char* Get_Alloy_Designation(int id);  // alloy ("?????")
const char* Get_Alloy_Temper(int id);       // temper ("?????")
// 1 when the row's buckling class begins with "B" or "b", else 0 (0, class A,
// for an id without a row).
int Is_Alloy_Buckling_Class_B(int id);
