#include "materials/steel_grades.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr Steel_Grade_Name Padded(const char* name) {
  Steel_Grade_Name padded{};
  int i = 0;
  for (; name[i] != '\0' && i < STEEL_GRADE_NAME_SIZE - 1; ++i) padded.text[i] = name[i];
  for (; i < STEEL_GRADE_NAME_SIZE - 1; ++i) padded.text[i] = ' ';
  padded.text[STEEL_GRADE_NAME_SIZE - 1] = '\0';
  return padded;
}

}  // namespace

// Rows 0 to 25 are the grades of EN 1993-1-1 Table 3.1 (EN 10025-2 to -6,
// EN 10210-1, EN 10219-1; the EN 10219-1 MH/MLH grades have no values above
// 40 mm), 26 to 30 stainless steels (EN 1993-1-4), 31 to 34 high-strength
// quenched and tempered steels, 35 to 43 thermomechanically rolled and 44 to
// 47 normalised steels for cold forming (EN 10149-2, -3).  The grades 31 to
// 47 keep the values the program has always had, which do not follow the
// thickness bands of their product standards (EN 10025-6 changes at 50 and
// 100 mm; EN 10149 covers thin products only); "S350 MC" is the name the
// program has always shown for S355MC.
//
// beta_w is 0 for S315 MC to S460 MC and the NC grades: EN 1993-1-8
// Table 4.1 gives them no value.  A fillet weld check must refuse a beta_w
// below 0.001 instead of dividing by it.
const Steel_Grade_Row Steel_Grade_Table[STEEL_GRADE_COUNT] = {
    {Padded("S235"), 235, 360, 215, 360, 0.8},
    {Padded("S275"), 275, 430, 255, 410, 0.85},
    {Padded("S355"), 355, 490, 335, 470, 0.9},
    {Padded("S450"), 440, 550, 410, 550, 1.0},
    {Padded("S275 N/NL"), 275, 390, 255, 370, 0.85},
    {Padded("S355 N/NL"), 355, 490, 335, 470, 0.9},
    {Padded("S420 N/NL"), 420, 520, 390, 520, 1.0},
    {Padded("S460 N/NL"), 460, 540, 430, 540, 1.0},
    {Padded("S275 M/ML"), 275, 370, 255, 360, 0.85},
    {Padded("S355 M/ML"), 355, 470, 335, 450, 0.9},
    {Padded("S420 M/ML"), 420, 520, 390, 500, 1.0},
    {Padded("S460 M/ML"), 460, 540, 430, 530, 1.0},
    {Padded("S235 W"), 235, 360, 215, 340, 0.8},
    {Padded("S355 W"), 355, 490, 335, 490, 0.9},
    {Padded("S460 Q/QL/QL1"), 460, 570, 440, 550, 1.0},
    {Padded("S235 H"), 235, 360, 215, 340, 0.8},
    {Padded("S275 H"), 275, 430, 255, 410, 0.85},
    {Padded("S355 H"), 355, 510, 335, 490, 0.9},
    {Padded("S275 NH/NLH"), 275, 390, 255, 370, 0.85},
    {Padded("S355 NH/NLH"), 355, 490, 335, 470, 0.9},
    {Padded("S420 NH/NLH"), 420, 540, 390, 520, 1.0},
    {Padded("S460 NH/NLH"), 460, 560, 430, 550, 1.0},
    {Padded("S275 MH/MLH"), 275, 360, 0, 0, 0.85},
    {Padded("S355 MH/MLH"), 355, 470, 0, 0, 0.9},
    {Padded("S420 MH/MLH"), 420, 500, 0, 0, 1.0},
    {Padded("S460 MH/MLH"), 460, 530, 0, 0, 1.0},
    {Padded("1.4301"), 210, 520, 0, 0, 1.0},
    {Padded("1.4401"), 220, 520, 0, 0, 1.0},
    {Padded("1.4571"), 200, 500, 0, 0, 1.0},
    {Padded("1.4003"), 240, 450, 0, 0, 1.0},
    {Padded("1.4462"), 450, 650, 0, 0, 1.0},
    {Padded("S500 Q/QL/QL1"), 500, 580, 450, 580, 0.9},
    {Padded("S550 Q/QL/QL1"), 550, 600, 500, 600, 0.95},
    {Padded("S620 Q/QL/QL1"), 620, 700, 560, 660, 1.05},
    {Padded("S690 Q/QL/QL1"), 690, 770, 630, 710, 1.1},
    {Padded("S315 MC"), 315, 390, 315, 390, 0},
    {Padded("S350 MC"), 355, 430, 355, 430, 0},
    {Padded("S420 MC"), 420, 480, 420, 480, 0},
    {Padded("S460 MC"), 460, 520, 460, 520, 0},
    {Padded("S500 MC"), 500, 550, 500, 550, 0.9},
    {Padded("S550 MC"), 550, 600, 550, 600, 0.95},
    {Padded("S600 MC"), 600, 650, 600, 650, 1.05},
    {Padded("S650 MC"), 650, 700, 630, 700, 1.1},
    {Padded("S700 MC"), 700, 750, 680, 750, 1.1},
    {Padded("S260 NC"), 260, 370, 260, 370, 0},
    {Padded("S315 NC"), 315, 430, 315, 430, 0},
    {Padded("S355 NC"), 355, 470, 355, 470, 0},
    {Padded("S420 NC"), 420, 530, 420, 530, 0},
};

namespace {

// The strengths beyond 80 mm of the product standards, N/mm²: the minimum
// yield strength R_eH by nominal thickness and the lower value of the
// tensile strength range R_m.  EN 10025-2:2004 (non-alloy structural
// steels): S235, S275, S355 to 250 mm, S450 to 150 mm.  EN 10025-3:2004
// (normalised steels): S275 N/NL and S355 N/NL to 250 mm.  No other grade
// of the table has values here: a thicker plate of it is refused.
struct Thick_Band {
  double t_to, f_y, f_u;
};
struct Thick_Plate_Strengths {
  int grade;
  const char* source;
  std::initializer_list<Thick_Band> bands;  // ascending, the first from 80 mm
};

const Thick_Plate_Strengths THICK_PLATE_STRENGTHS[] = {
    {0, "EN 10025-2", {{100, 215, 360}, {150, 195, 350}, {200, 185, 340}, {250, 175, 340}}},  // S235
    {1, "EN 10025-2", {{100, 235, 410}, {150, 225, 400}, {200, 215, 380}, {250, 205, 380}}},  // S275
    {2, "EN 10025-2", {{100, 315, 470}, {150, 295, 450}, {200, 285, 450}, {250, 275, 450}}},  // S355
    {3, "EN 10025-2", {{100, 380, 550}, {150, 380, 530}}},                                  // S450
    {4, "EN 10025-3", {{100, 235, 370}, {150, 225, 350}, {200, 215, 350}, {250, 205, 350}}},  // S275 N/NL
    {5, "EN 10025-3", {{100, 315, 470}, {150, 295, 450}, {200, 285, 450}, {250, 275, 450}}},  // S355 N/NL
};

constexpr double BAND_TOLERANCE = 0.001;  // mm: dimensions equal within this
constexpr double BAND_40 = 40.0, BAND_80 = 80.0;
constexpr const char* EUROCODE_TABLE = "EN 1993-1-1 Table 3.1";

constexpr int NAME_BUFFER_COUNT = 10;
constexpr int NAME_BUFFER_SIZE = 20;

bool Is_Grade_Index(int grade) { return grade >= 0 && grade < STEEL_GRADE_COUNT; }

int Is_One_Of(int grade, std::initializer_list<int> grades) {
  for (int g : grades)
    if (g == grade) return 1;
  return 0;
}

}  // namespace

const char* Get_Steel_Grade_Name(int suppress, int grade) {
  static std::array<std::array<char, NAME_BUFFER_SIZE>, NAME_BUFFER_COUNT> buffers;
  static int next = 0;
  char* buffer = buffers[next].data();
  next = (next + 1) % NAME_BUFFER_COUNT;
  buffer[0] = '\0';
  if (suppress || !Is_Grade_Index(grade)) return buffer;
  std::snprintf(buffer, NAME_BUFFER_SIZE, "%s", Steel_Grade_Table[grade].name.text);
  for (int end = static_cast<int>(std::strlen(buffer)); end > 0 && buffer[end - 1] == ' ';)
    buffer[--end] = '\0';
  return buffer;
}

int Is_Grade_S235_Class(int grade) { return Is_One_Of(grade, {0, 12, 15, 44}); }
int Is_Grade_S275_Class(int grade) { return Is_One_Of(grade, {1, 4, 8, 16, 18, 22, 35, 45}); }
int Is_Grade_S355_Class(int grade) { return Is_One_Of(grade, {2, 5, 9, 13, 17, 19, 23, 36, 46}); }
int Is_Grade_S420_Class(int grade) { return Is_One_Of(grade, {6, 10, 20, 24, 37, 47}); }
int Is_Grade_S460_Class(int grade) { return Is_One_Of(grade, {7, 11, 14, 21, 25, 38}); }
int Is_Weathering_Grade(int grade) { return Is_One_Of(grade, {12, 13}); }

int Map_Grade_To_Library(int grade) {
  struct Library_Link {
    int library_row;
    std::initializer_list<int> grades;
  };
  static const Library_Link links[] = {
      {5, {0, 12, 15, 44}},                // S235
      {6, {1, 16, 18, 22, 35, 45}},        // S275
      {7, {2, 13, 17, 19, 23, 36, 46}},    // S355
      {32, {3}},                           // S450
      {8, {4}},                            // S275 N/NL
      {10, {5}},                           // S355 N/NL
      {33, {6, 20, 24, 37, 47}},           // S420 N/NL
      {12, {7, 14, 21, 25, 38}},           // S460 N/NL
      {9, {8}},                            // S275 M/ML
      {11, {9}},                           // S355 M/ML
      {34, {10}},                          // S420 M/ML
      {13, {11}},                          // S460 M/ML
  };
  for (const Library_Link& link : links)
    if (Is_One_Of(grade, link.grades)) return link.library_row;
  return -1;
}

int Find_Nearest_Steel_Grade(double f_y, double thickness) {
  const bool thin = thickness < BAND_LIMIT_40;
  int nearest = 0;
  double smallest = 0.0;
  for (int grade = 0; grade <= LAST_BANDED_STEEL_GRADE; ++grade) {
    const Steel_Grade_Row& row = Steel_Grade_Table[grade];
    const double distance = std::fabs((thin ? row.f_y_to_40 : row.f_y_above_40) - f_y);
    if (grade == 0 || distance < smallest) {
      nearest = grade;
      smallest = distance;
    }
  }
  return nearest;
}

int Find_Steel_Grade_Band(int grade, double thickness, Steel_Thickness_Band* band) {
  if (!band || !Is_Grade_Index(grade)) return 0;
  const Steel_Grade_Row& row = Steel_Grade_Table[grade];
  // Rows beyond the structural steels keep values of their own.
  const char* table_source = grade <= LAST_BANDED_STEEL_GRADE ? EUROCODE_TABLE : "";
  if (thickness < BAND_LIMIT_40) {
    *band = {0.0, BAND_40, row.f_y_to_40, row.f_u_to_40, table_source};
    return 1;
  }
  if (thickness < BAND_LIMIT_80) {
    *band = {BAND_40, BAND_80, row.f_y_above_40, row.f_u_above_40, table_source};
    return 1;
  }
  for (const Thick_Plate_Strengths& grade_bands : THICK_PLATE_STRENGTHS) {
    if (grade_bands.grade != grade) continue;
    double t_above = BAND_80;
    for (const Thick_Band& b : grade_bands.bands) {
      if (thickness < b.t_to + BAND_TOLERANCE) {
        *band = {t_above, b.t_to, b.f_y, b.f_u, grade_bands.source};
        return 1;
      }
      t_above = b.t_to;
    }
  }
  return 0;
}
