// The built-in steel grades: 48 grades with their nominal yield and tensile
// strengths for two thickness bands and the correlation factor beta_w of
// fillet welds, the grade classes the connection checks ask for, and the
// link from a built-in grade to the row of the steel-grade library.
//
// Grade indices are stored in position files (Material_Record), so the order
// of the table is fixed: new grades can only be appended.
#pragma once

inline constexpr int STEEL_GRADE_COUNT = 48;
inline constexpr int STEEL_GRADE_NAME_SIZE = 16;  // 15 characters and the terminator

// Thickness bands of the strengths: t < 40.001 mm is the band t <= 40 mm,
// t < 80.001 mm the band 40 < t <= 80 mm, thicker plates the band t > 80 mm
// (dimensions compare equal within 0.001 mm).
inline constexpr double BAND_LIMIT_40 = 40.001;
inline constexpr double BAND_LIMIT_80 = 80.001;

// Grades up to this index are the structural steels whose own values are
// matched to a built-in grade (reference grade) and whose thickness bands
// follow the plate thickness.
inline constexpr int LAST_BANDED_STEEL_GRADE = 25;

// A grade name blank-padded to 15 characters and terminated, as the input
// pages show it in a fixed-width field.
struct Steel_Grade_Name {
  char text[STEEL_GRADE_NAME_SIZE];
};

// One row of Steel_Grade_Table.  Strengths in N/mm².
struct Steel_Grade_Row {
  Steel_Grade_Name name;  // e.g. "S355 N/NL", blank-padded
  double f_y_to_40;       // yield strength, t <= 40 mm
  double f_u_to_40;       // tensile strength, t <= 40 mm
  double f_y_above_40;    // yield strength, 40 < t <= 80 mm; 0 where the table gives none
  double f_u_above_40;    // tensile strength, 40 < t <= 80 mm; 0 where the table gives none
  double beta_w;          // correlation factor of fillet welds; 0 for some grades (see the .cpp)
};

extern const Steel_Grade_Row Steel_Grade_Table[STEEL_GRADE_COUNT];

// The thickness band of a built-in grade's strengths for one plate:
// t_above < t <= t_to (t_above 0 for the first band), the strengths and
// where they come from: EN 1993-1-1 Table 3.1 up to 80 mm for the grades
// 0..LAST_BANDED_STEEL_GRADE (the other rows: empty), beyond it the grade's
// product standard (EN 1993-1-1 3.2.1(1)).
struct Steel_Thickness_Band {
  double t_above = 0.0;  // mm
  double t_to = 0.0;     // mm
  double f_y = 0.0;      // N/mm²
  double f_u = 0.0;      // N/mm²
  const char* source = "";
};

// The band of grade for the plate thickness t (mm; dimensions equal within
// 0.001 mm): up to 80 mm the table row (t <= 40 and 40 < t <= 80, whose
// strengths are 0 where the row gives none), beyond 80 mm the product
// standard's band (EN 10025-2 for S235, S275, S355, S450, EN 10025-3 for
// S275 N/NL and S355 N/NL).  Returns 1 with the band, 0 for a grade without
// values for a plate of that thickness (every other grade beyond 80 mm,
// these grades beyond their standard's last band, an index outside the
// table); the band is then left as it was.
int Find_Steel_Grade_Band(int grade, double thickness, Steel_Thickness_Band* band);

// The trimmed name of grade index (e.g. "S235"), in the next of ten rotating
// buffers of 20 characters: the text stays valid for the next nine calls
// only.  The empty text when suppress is set or the index lies outside the
// table (either side).
const char* Get_Steel_Grade_Name(int suppress, int grade);

// Grade classes: 1 when the grade belongs to the class, else 0 (also for any
// index outside the table).
int Is_Grade_S235_Class(int grade);   // 0, 12, 15, 44
int Is_Grade_S275_Class(int grade);   // 1, 4, 8, 16, 18, 22, 35, 45
int Is_Grade_S355_Class(int grade);   // 2, 5, 9, 13, 17, 19, 23, 36, 46
int Is_Grade_S420_Class(int grade);   // 6, 10, 20, 24, 37, 47
int Is_Grade_S460_Class(int grade);   // 7, 11, 14, 21, 25, 38
int Is_Weathering_Grade(int grade);   // 12, 13

// The row index (0..43) of the steel-grade library matching a built-in
// grade, or -1 when the library has none (stainless and high-strength
// grades, and any index outside the table).  The row is the same in both
// library sets; the descriptor route adds the set (index + 65536 for set 1).
int Map_Grade_To_Library(int grade);

// Among the grades 0..LAST_BANDED_STEEL_GRADE, the first whose yield strength
// in the band of thickness (t <= 40 mm when t < 40.001, else 40 < t) is
// nearest to f_y; a later grade wins only when strictly nearer.
int Find_Nearest_Steel_Grade(double f_y, double thickness);
