// The built-in steel grade table against the standards, row by row, and the
// steel-grade library.
//
// The nominal strengths below are typed from
//   EN 1993-1-1:2005+AC:2009 Table 3.1 (EN 10025-2 to -6, EN 10210-1,
//     EN 10219-1; the program takes the EN 10210-1 values for the H, NH/NLH
//     grades and the EN 10219-1 values for the MH/MLH grades, which have no
//     values above 40 mm),
//   EN 1993-1-4 Table 2.1, hot-rolled plate (stainless steels),
//   EN 10025-6 minimum values for t <= 50 and 50 < t <= 100 mm (S500 to
//     S690 Q/QL/QL1), taken at t = 40 and t = 80 mm,
//   EN 10149-2 (MC) and EN 10149-3 (NC), the thin flat products these
//     standards cover (no values for 40 < t <= 80 mm),
// and beta_w from EN 1993-1-8 Table 4.1 (EN 1993-1-4: 1.0 for stainless
// steels).  Where the program's table keeps other values on purpose, they
// are listed in KEPT_DEVIATIONS with the reason.
#include "materials/steel_grades.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "materials/steel_grade_library.h"

namespace {

// Kept apart from 0 because 0 is what the program's table holds in such a place; the row test
// turns one into the other. No strength or beta_w is negative, so -1 cannot be mistaken for a
// value.
constexpr double NONE = -1.0;  // the standard gives no value

// The order is that of the numbers in each STANDARD row and of FIELD_NAMES, since both are indexed
// by it. FIELD_COUNT has to stay last, as it gives the size of those arrays.
enum Field { F_Y_TO_40, F_U_TO_40, F_Y_ABOVE_40, F_U_ABOVE_40, BETA_W, FIELD_COUNT };
const char* const FIELD_NAMES[FIELD_COUNT] = {"f_y t<=40", "f_u t<=40", "f_y 40<t<=80", "f_u 40<t<=80", "beta_w"};

struct Standard_Grade {
  const char* name;  // the name the program shows
  // Indexed by Field: four strengths in N/mm2, then beta_w without a unit.
  double value[FIELD_COUNT];
  const char* source;
};

// The position of a row is the grade number used by the program, so the order must match
// Steel_Grade_Table. The deviations, the class lists and the library mapping below count the same
// way: 0 is S235, 14 is S460 Q/QL/QL1, 47 is S420 NC. A row inserted in the middle shifts all of
// them. A row missing at the end would still compile and leave a null name.
const Standard_Grade STANDARD[STEEL_GRADE_COUNT] = {
    {"S235", {235, 360, 215, 360, 0.8}, "EN 10025-2"},
    {"S275", {275, 430, 255, 410, 0.85}, "EN 10025-2"},
    {"S355", {355, 490, 335, 470, 0.9}, "EN 10025-2 (f_u 490 since AC:2009)"},
    {"S450", {440, 550, 410, 550, NONE}, "EN 10025-2; not in EN 1993-1-8 Table 4.1"},
    {"S275 N/NL", {275, 390, 255, 370, 0.85}, "EN 10025-3"},
    {"S355 N/NL", {355, 490, 335, 470, 0.9}, "EN 10025-3"},
    {"S420 N/NL", {420, 520, 390, 520, 1.0}, "EN 10025-3"},
    {"S460 N/NL", {460, 540, 430, 540, 1.0}, "EN 10025-3"},
    {"S275 M/ML", {275, 370, 255, 360, 0.85}, "EN 10025-4"},
    {"S355 M/ML", {355, 470, 335, 450, 0.9}, "EN 10025-4"},
    {"S420 M/ML", {420, 520, 390, 500, 1.0}, "EN 10025-4"},
    {"S460 M/ML", {460, 540, 430, 530, 1.0}, "EN 10025-4"},
    {"S235 W", {235, 360, 215, 340, 0.8}, "EN 10025-5"},
    {"S355 W", {355, 490, 335, 490, 0.9}, "EN 10025-5"},
    {"S460 Q/QL/QL1", {460, 570, 440, 550, 1.0}, "EN 10025-6"},
    {"S235 H", {235, 360, 215, 340, 0.8}, "EN 10210-1"},
    {"S275 H", {275, 430, 255, 410, 0.85}, "EN 10210-1"},
    {"S355 H", {355, 510, 335, 490, 0.9}, "EN 10210-1"},
    {"S275 NH/NLH", {275, 390, 255, 370, 0.85}, "EN 10210-1"},
    {"S355 NH/NLH", {355, 490, 335, 470, 0.9}, "EN 10210-1"},
    {"S420 NH/NLH", {420, 540, 390, 520, NONE}, "EN 10210-1; not in EN 1993-1-8 Table 4.1"},
    {"S460 NH/NLH", {460, 560, 430, 550, 1.0}, "EN 10210-1"},
    {"S275 MH/MLH", {275, 360, NONE, NONE, 0.85}, "EN 10219-1"},
    {"S355 MH/MLH", {355, 470, NONE, NONE, 0.9}, "EN 10219-1"},
    {"S420 MH/MLH", {420, 500, NONE, NONE, 1.0}, "EN 10219-1"},
    {"S460 MH/MLH", {460, 530, NONE, NONE, 1.0}, "EN 10219-1"},
    {"1.4301", {210, 520, NONE, NONE, 1.0}, "EN 1993-1-4 Table 2.1, hot-rolled plate"},
    {"1.4401", {220, 520, NONE, NONE, 1.0}, "EN 1993-1-4 Table 2.1, hot-rolled plate"},
    {"1.4571", {220, 520, NONE, NONE, 1.0}, "EN 1993-1-4 Table 2.1, hot-rolled plate"},
    {"1.4003", {250, 450, NONE, NONE, 1.0}, "EN 1993-1-4 Table 2.1, hot-rolled plate"},
    {"1.4462", {460, 640, NONE, NONE, 1.0}, "EN 1993-1-4 Table 2.1, hot-rolled plate"},
    {"S500 Q/QL/QL1", {500, 590, 480, 590, NONE}, "EN 10025-6"},
    {"S550 Q/QL/QL1", {550, 640, 530, 640, NONE}, "EN 10025-6"},
    {"S620 Q/QL/QL1", {620, 700, 580, 700, NONE}, "EN 10025-6"},
    {"S690 Q/QL/QL1", {690, 770, 650, 760, NONE}, "EN 10025-6"},
    {"S315 MC", {315, 390, NONE, NONE, NONE}, "EN 10149-2"},
    {"S350 MC", {355, 430, NONE, NONE, NONE}, "EN 10149-2 S355MC"},
    {"S420 MC", {420, 480, NONE, NONE, NONE}, "EN 10149-2"},
    {"S460 MC", {460, 520, NONE, NONE, NONE}, "EN 10149-2"},
    {"S500 MC", {500, 550, NONE, NONE, NONE}, "EN 10149-2"},
    {"S550 MC", {550, 600, NONE, NONE, NONE}, "EN 10149-2"},
    {"S600 MC", {600, 650, NONE, NONE, NONE}, "EN 10149-2"},
    {"S650 MC", {650, 700, NONE, NONE, NONE}, "EN 10149-2, t <= 8 mm"},
    {"S700 MC", {700, 750, NONE, NONE, NONE}, "EN 10149-2, t <= 8 mm"},
    {"S260 NC", {260, 370, NONE, NONE, NONE}, "EN 10149-3"},
    {"S315 NC", {315, 430, NONE, NONE, NONE}, "EN 10149-3"},
    {"S355 NC", {355, 470, NONE, NONE, NONE}, "EN 10149-3"},
    {"S420 NC", {420, 530, NONE, NONE, NONE}, "EN 10149-3"},
};

// Values the program keeps although the standards above give others (or
// none).
struct Kept_Deviation {
  // Row number in STANDARD and in the program's table.
  int grade;
  Field field;
  double program_value;
  // Shown when the program's value no longer matches the one listed here.
  const char* reason;
};

// Each entry replaces the standard's value for one field of one grade. Grade 28, for example, must
// hold f_y 200 although its STANDARD row says 220. Fields without an entry are held to the
// standard, so a deliberate change in the program's table needs an entry here.
const Kept_Deviation KEPT_DEVIATIONS[] = {
    {3, BETA_W, 1.0, "S450: no row in EN 1993-1-8 Table 4.1; the value of the S420/S460 rows"},
    {20, BETA_W, 1.0, "S420 NH/NLH: no row in Table 4.1; the value of S420 MH/MLH"},
    {28, F_Y_TO_40, 200, "1.4571: the bars/rods/sections value of Table 2.1"},
    {28, F_U_TO_40, 500, "1.4571: the bars/rods/sections value of Table 2.1"},
    {29, F_Y_TO_40, 240, "1.4003: in no product column of Table 2.1 (plate 250, bars 260)"},
    {30, F_Y_TO_40, 450, "1.4462: the bars/rods/sections value of Table 2.1"},
    {30, F_U_TO_40, 650, "1.4462: the bars/rods/sections value of Table 2.1"},
    {31, F_U_TO_40, 580, "S500 Q: below the EN 10025-6 minimum 590"},
    {31, F_Y_ABOVE_40, 450, "S500 Q: EN 10025-6 gives 480 up to 100 mm"},
    {31, F_U_ABOVE_40, 580, "S500 Q"},
    {31, BETA_W, 0.9, "no row in EN 1993-1-8 Table 4.1"},
    {32, F_U_TO_40, 600, "S550 Q: below the EN 10025-6 minimum 640"},
    {32, F_Y_ABOVE_40, 500, "S550 Q: EN 10025-6 gives 530 up to 100 mm"},
    {32, F_U_ABOVE_40, 600, "S550 Q"},
    {32, BETA_W, 0.95, "no row in Table 4.1"},
    {33, F_Y_ABOVE_40, 560, "S620 Q: the EN 10025-6 value of 100 < t <= 150 mm"},
    {33, F_U_ABOVE_40, 660, "S620 Q"},
    {33, BETA_W, 1.05, "no row in Table 4.1"},
    {34, F_Y_ABOVE_40, 630, "S690 Q: the EN 10025-6 value of 100 < t <= 150 mm"},
    {34, F_U_ABOVE_40, 710, "S690 Q: the EN 10025-6 value of 100 < t <= 150 mm"},
    {34, BETA_W, 1.1, "no row in Table 4.1"},
    {35, F_Y_ABOVE_40, 315, "MC grades: the thin-product values extended to 80 mm"},
    {35, F_U_ABOVE_40, 390, ""},
    {35, BETA_W, 0, "MC/NC grades: no row in Table 4.1; 0 (the weld check must refuse it)"},
    {36, F_Y_ABOVE_40, 355, ""},
    {36, F_U_ABOVE_40, 430, ""},
    {36, BETA_W, 0, ""},
    {37, F_Y_ABOVE_40, 420, ""},
    {37, F_U_ABOVE_40, 480, ""},
    {37, BETA_W, 0, ""},
    {38, F_Y_ABOVE_40, 460, ""},
    {38, F_U_ABOVE_40, 520, ""},
    {38, BETA_W, 0, ""},
    {39, F_Y_ABOVE_40, 500, ""},
    {39, F_U_ABOVE_40, 550, ""},
    {39, BETA_W, 0.9, ""},
    {40, F_Y_ABOVE_40, 550, ""},
    {40, F_U_ABOVE_40, 600, ""},
    {40, BETA_W, 0.95, ""},
    {41, F_Y_ABOVE_40, 600, ""},
    {41, F_U_ABOVE_40, 650, ""},
    {41, BETA_W, 1.05, ""},
    {42, F_Y_ABOVE_40, 630, "S650 MC: the EN 10149-2 value for t > 8 mm"},
    {42, F_U_ABOVE_40, 700, ""},
    {42, BETA_W, 1.1, ""},
    {43, F_Y_ABOVE_40, 680, "S700 MC: the EN 10149-2 value for t > 8 mm"},
    {43, F_U_ABOVE_40, 750, ""},
    {43, BETA_W, 1.1, ""},
    {44, F_Y_ABOVE_40, 260, "NC grades: the thin-product values extended to 80 mm"},
    {44, F_U_ABOVE_40, 370, ""},
    {44, BETA_W, 0, ""},
    {45, F_Y_ABOVE_40, 315, ""},
    {45, F_U_ABOVE_40, 430, ""},
    {45, BETA_W, 0, ""},
    {46, F_Y_ABOVE_40, 355, ""},
    {46, F_U_ABOVE_40, 470, ""},
    {46, BETA_W, 0, ""},
    {47, F_Y_ABOVE_40, 420, ""},
    {47, F_U_ABOVE_40, 530, ""},
    {47, BETA_W, 0, ""},
};

// Returns the first entry for this grade and field, or null when the standard's value applies. The
// pointer leads into the constant table and stays valid.
const Kept_Deviation* Find_Deviation(int grade, Field field) {
  for (const Kept_Deviation& d : KEPT_DEVIATIONS)
    if (d.grade == grade && d.field == field) return &d;
  return nullptr;
}

double Table_Value(const Steel_Grade_Row& row, Field field) {
  switch (field) {
    case F_Y_TO_40: return row.f_y_to_40;
    case F_U_TO_40: return row.f_u_to_40;
    case F_Y_ABOVE_40: return row.f_y_above_40;
    case F_U_ABOVE_40: return row.f_u_above_40;
    // Serves BETA_W. FIELD_COUNT would end up here too, but the loop that calls this stops before
    // it.
    default: return row.beta_w;
  }
}

TEST(SteelGradeTable, EveryRowAgainstTheStandards) {
  for (int grade = 0; grade < STEEL_GRADE_COUNT; ++grade) {
    const Standard_Grade& standard = STANDARD[grade];
    SCOPED_TRACE(std::to_string(grade) + " " + standard.name + ", " + standard.source);
    // The lookup gives the name without the padding that the table itself carries, so it can be
    // compared with the plain name.
    EXPECT_STREQ(Get_Steel_Grade_Name(0, grade), standard.name);
    for (int f = 0; f < FIELD_COUNT; ++f) {
      const Field field = static_cast<Field>(f);
      SCOPED_TRACE(FIELD_NAMES[f]);
      const double value = Table_Value(Steel_Grade_Table[grade], field);
      if (const Kept_Deviation* kept = Find_Deviation(grade, field)) {
        // Exact comparison is fine here: both sides are typed constants and nothing is calculated.
        EXPECT_EQ(value, kept->program_value) << kept->reason;
        // Fails when the program's table has been brought to the standard's value but the entry
        // was left in the list. NONE counts as different, so grade 35 with beta_w 0 against -1
        // passes.
        EXPECT_NE(value, standard.value[f]) << "listed as a deviation but equal to the standard";
      } else {
        // Where the standard gives no value the table holds 0.
        EXPECT_EQ(value, standard.value[f] == NONE ? 0.0 : standard.value[f]);
      }
    }
  }
}

TEST(SteelGradeTable, NamesArePaddedTo15CharactersForTheInputPages) {
  // S235 has 4 characters and gets 11 blanks; S460 Q/QL/QL1 has 13 and gets 2.
  EXPECT_STREQ(Steel_Grade_Table[0].name.text, "S235           ");
  EXPECT_STREQ(Steel_Grade_Table[14].name.text, "S460 Q/QL/QL1  ");
}

// The lookup guards both sides of its index (an index below 0 used to read
// before the table).
TEST(SteelGradeName, EmptyOutsideTheTableAndWhenSuppressed) {
  // -1 and STEEL_GRADE_COUNT are the nearest numbers outside the table on either side, the other
  // two lie far out.
  for (int grade : {-1, -48, STEEL_GRADE_COUNT, 1000}) {
    SCOPED_TRACE(grade);
    EXPECT_STREQ(Get_Steel_Grade_Name(0, grade), "");
  }
  // Grade 2 is valid (S355), so it is the first argument alone that suppresses the name.
  EXPECT_STREQ(Get_Steel_Grade_Name(1, 2), "");
}

TEST(SteelGradeName, TenRotatingBuffers) {
  // Only the pointer is kept, not the text, which is what lets the test see a buffer being reused.
  const char* first = Get_Steel_Grade_Name(0, 0);
  const char* names[9];
  // Calls two to ten, for grades 1 to 9. Together with the first call they use each of the ten
  // buffers once, wherever the rotation stood at the start.
  for (int i = 0; i < 9; ++i) names[i] = Get_Steel_Grade_Name(0, i + 1);
  EXPECT_STREQ(first, "S235");  // still valid after nine further calls
  EXPECT_STREQ(names[8], "S355 M/ML");
  Get_Steel_Grade_Name(0, 47);  // the eleventh call reuses the first buffer
  // The old pointer now shows the name of grade 47. A caller that needs a name for longer than ten
  // calls has to copy it.
  EXPECT_STREQ(first, "S420 NC");
}

TEST(SteelGradeClasses, ByTheClassTables) {
  struct Case {
    int (*predicate)(int);
    // The complete list of members: for every other number tried, the predicate must return 0.
    std::initializer_list<int> grades;
    const char* name;
  };
  // The classes go by strength and not by the exact name: S260 NC (44) counts as S235, S315 MC
  // (35) and S315 NC (45) as S275. S450 (3) and the grades above S460 are in no strength class.
  // The two weathering grades also appear in the class of their strength.
  const Case cases[] = {
      {Is_Grade_S235_Class, {0, 12, 15, 44}, "S235"},
      {Is_Grade_S275_Class, {1, 4, 8, 16, 18, 22, 35, 45}, "S275"},
      {Is_Grade_S355_Class, {2, 5, 9, 13, 17, 19, 23, 36, 46}, "S355"},
      {Is_Grade_S420_Class, {6, 10, 20, 24, 37, 47}, "S420"},
      {Is_Grade_S460_Class, {7, 11, 14, 21, 25, 38}, "S460"},
      {Is_Weathering_Grade, {12, 13}, "weathering"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs two numbers past each end of the table, where all predicates must return 0.
    for (int grade = -2; grade < STEEL_GRADE_COUNT + 2; ++grade) {
      bool member = false;
      for (int g : c.grades) member = member || g == grade;
      // The result has to be exactly 1 for a member, not just any value other than 0.
      EXPECT_EQ(c.predicate(grade), member ? 1 : 0) << grade;
    }
  }
}

TEST(SteelGradeLibraryLink, MapsTheStructuralGradesOnly) {
  // Library row for each grade number, with -1 where there is none: the stainless steels (26 to
  // 30), S500 Q to S690 Q (31 to 34) and S500 MC to S700 MC (39 to 43). Several grades share a
  // row, for example S235, S235 W, S235 H and S260 NC all give 5.
  const int expected[STEEL_GRADE_COUNT] = {5,  6,  7,  32, 8,  10, 33, 12, 9,  11, 34, 13, 5,  7,  12, 5,
                                           6,  7,  6,  7,  33, 12, 6,  7,  33, 12, -1, -1, -1, -1, -1, -1,
                                           -1, -1, -1, 6,  7,  33, 12, -1, -1, -1, -1, -1, 5,  6,  7,  33};
  for (int grade = 0; grade < STEEL_GRADE_COUNT; ++grade) EXPECT_EQ(Map_Grade_To_Library(grade), expected[grade]) << grade;
  EXPECT_EQ(Map_Grade_To_Library(-1), -1);
  // 48 is the first number after the last grade.
  EXPECT_EQ(Map_Grade_To_Library(48), -1);
}

// ---------------------------------------------------------------------------
// The library

class Steel_Grade_Library_Test : public ::testing::Test {
 protected:
  // User grades are kept by the library and not by the fixture, so rows left by an earlier test
  // would spoil the counts. They are cleared before and after each test.
  void SetUp() override { Forget_User_Steel_Grades(); }
  void TearDown() override { Forget_User_Steel_Grades(); }
};

TEST_F(Steel_Grade_Library_Test, SetsRowsAndFallbacks) {
  struct Case {
    // The lower bits hold the row number and the bits from 0x10000 up the set. 0x10000 | 7 is
    // therefore row 7 of set 1 with f_y 355, and plain 7 is the same row of set 0 with 360.
    int id;
    const char* name;
    double f_y_to_limit, f_y_above_limit, f_u, weld_factor;
  };
  const Case cases[] = {
      {0x10000 | 7, "S355", 355, 335, 490, 0.8},         // set 1
      {7, "S355 (St52)", 360, 335, 490, 0.8},            // set 0, the older values
      {0x10000 | 5, "S235", 235, 215, 360, 0.95},
      {5, "S235 (St37)", 240, 215, 360, 0.95},
      {6, "S275 (St44)", 275, 255, 410, 0.95},
      {0x10000 | 43, "S550GD", 550, 550, 560, 0.6},
      {0x10000 | 44, "?????", 235, 215, 360, 0.95},     // no row 44: the fallback of set 1
      {99, "?????", 240, 215, 360, 0.95},                // the fallback of set 0
      {0x20000 | 3, "S235J0 (St37-3)", 240, 215, 360, 0.95},  // set 2 is no set: set 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Steel_Grade row = Find_Steel_Grade(c.id);
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.f_y_to_limit, c.f_y_to_limit);
    EXPECT_EQ(row.f_y_above_limit, c.f_y_above_limit);
    EXPECT_EQ(row.f_u, c.f_u);
    EXPECT_EQ(row.weld_factor, c.weld_factor);
    // The elastic constants are the same in every row tried, fallbacks included.
    EXPECT_EQ(row.E, 210000.0);
    // G is a rounded value of its own: E / (2 (1 + nu)) would give about 80769.
    EXPECT_EQ(row.G, 81000.0);
    EXPECT_EQ(row.nu, 0.3);
    EXPECT_EQ(row.alpha_T, 1.2e-5);
  }
  // The argument is the set number, and the two fallbacks differ in their yield strength.
  EXPECT_EQ(Get_Default_Steel_Grade(1).f_y_to_limit, 235.0);
  EXPECT_EQ(Get_Default_Steel_Grade(0).f_y_to_limit, 240.0);
  EXPECT_EQ(Get_Default_Steel_Grade(7).f_y_to_limit, 240.0);  // any other argument: set 0
}

TEST_F(Steel_Grade_Library_Test, YieldDropsAboveTheRowsThicknessLimit) {
  // The limit itself still belongs to the thinner range: 40.0 gives 360 and 40.01 already 335.
  EXPECT_EQ(Get_Steel_Grade_Yield(4, 40.0), 360.0);   // S355J0, limit 40 mm
  EXPECT_EQ(Get_Steel_Grade_Yield(4, 40.01), 335.0);
  EXPECT_EQ(Get_Steel_Grade_Yield(27, 81.0), 640.0);  // FK 8.8 has one value
  // An unknown number gets a yield strength as well. The fallback of set 1 has 235 up to its limit
  // and 215 above, and 50 mm lies above.
  EXPECT_EQ(Get_Steel_Grade_Yield(0x10000 | 60, 50.0), 215.0);  // fallback, limit 40
}

TEST_F(Steel_Grade_Library_Test, UserGradesAreRegisteredAndReplacedByTheirNumber) {
  // A copy of a built-in row serves as the start, so the fields not set below hold sensible values
  // and the library's own row does not change.
  Steel_Grade row = Find_Steel_Grade(0x10000 | 7);
  // 5 is also the number of the built-in S235. Registering adds 0x8000, so the user grade becomes
  // 0x8005 and the two do not collide.
  row.id = 5;
  row.name = "Eigene Sorte";
  row.f_y_to_limit = 300;
  EXPECT_EQ(Register_User_Steel_Grade(row), 0x8005);
  EXPECT_EQ(Count_User_Steel_Grades(), 1);
  EXPECT_EQ(Find_Steel_Grade(0x8005).f_y_to_limit, 300.0);
  EXPECT_EQ(Find_Steel_Grade(0x18005).name, "Eigene Sorte");  // the set bits do not count for a user grade

  // Registered again under the same number: the row is replaced.
  row.id = 0x8005;
  row.name = "";
  row.f_y_to_limit = 310;
  EXPECT_EQ(Register_User_Steel_Grade(row), 0x8005);
  // Still one: the number given with the user bit already set names the same grade as the plain 5
  // did.
  EXPECT_EQ(Count_User_Steel_Grades(), 1);
  EXPECT_EQ(Find_Steel_Grade(0x8005).f_y_to_limit, 310.0);
  EXPECT_EQ(Find_Steel_Grade(0x8005).name, "?????");

  // More user grades than the first storage holds.
  for (int number = 10; number < 35; ++number) {
    row.id = number;
    // The yield strength repeats the number, so each row can be recognised after the storage has
    // grown.
    row.f_y_to_limit = number;
    EXPECT_EQ(Register_User_Steel_Grade(row), 0x8000 | number);
  }
  // The loop adds 25 rows, 10 to 34, to the one registered as 0x8005.
  EXPECT_EQ(Count_User_Steel_Grades(), 26);
  EXPECT_EQ(Find_Steel_Grade(0x8000 | 17).f_y_to_limit, 17.0);
  // The row registered before the storage grew must still be found with its own value.
  EXPECT_EQ(Find_Steel_Grade(0x8005).f_y_to_limit, 310.0);
  // An unknown user number finds the fallback of its set.
  EXPECT_EQ(Find_Steel_Grade(0x8009).name, "?????");
  // For an unknown user number the set bits do count, since they choose the fallback: 235 is the
  // value of set 1, where set 0 would give 240.
  EXPECT_EQ(Find_Steel_Grade(0x18009).f_y_to_limit, 235.0);
}

}  // namespace
