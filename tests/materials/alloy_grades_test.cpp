// The aluminium alloy table against EN 1999-1-1:2007 Table 3.2a (sheet,
// strip and plate), Table 3.2b (extruded profiles, tubes, bars) and
// Table 3.2c (forgings, longitudinal L and transverse T), typed in below:
// f_o, f_u and the buckling class of every row, and the elastic constants
// of 3.2.5.
#include "materials/alloy_grades.h"

#include <gtest/gtest.h>

#include <string>

#include "list_lines.h"
#include "support/code_page_text.h"

namespace {

// One expected row, typed in by hand, which Check_Rows holds against the program's table and
// against its lookup functions. The three arrays below fill it by position, so the order of the
// fields matters: swapping f_o and f_u would still compile.
struct Standard_Alloy {
  // Serves both as the index into Alloy_Grade_Table and as the argument of the lookup functions.
  // The ids run on without a gap over the three arrays, from 0 to 96.
  int id;
  const char* alloy;   // EN AW-
  // Goes only into the trace text of a failure; Check_Rows does not compare it with the program's
  // temper text.
  const char* temper;  // as the standard's table lists it
  double f_o, f_u;
  // 'A' or 'B'.
  char buckling_class;
};

// Ids 0 to 50. One alloy and temper takes several rows where the strengths depend on the
// thickness: 5083 O/H111 has 125/270 nowhere, but 125/275 up to 50 mm (id 30) and 115/270 above
// that up to 80 mm (id 31).
const Standard_Alloy TABLE_3_2A[] = {
    {0, "3004", "H14 t<=6", 180, 220, 'B'},          {1, "3004", "H24/H34 t<=3", 170, 220, 'B'},
    {2, "3004", "H16 t<=4", 200, 240, 'B'},          {3, "3004", "H26/H36 t<=3", 190, 240, 'B'},
    {4, "3005", "H14 t<=6", 150, 170, 'B'},          {5, "3005", "H24 t<=3", 130, 170, 'B'},
    {6, "3005", "H16 t<=4", 175, 195, 'B'},          {7, "3005", "H26 t<=3", 160, 195, 'B'},
    {8, "3103", "H14 t<=25", 120, 140, 'B'},         {9, "3103", "H24 t<=12.5", 110, 140, 'B'},
    {10, "3103", "H16 t<=4", 145, 160, 'B'},         {11, "3103", "H26 t<=4", 135, 160, 'B'},
    {12, "5005", "O/H111 t<=50", 35, 100, 'B'},      {13, "5005/5005A", "H12 t<=12.5", 95, 125, 'B'},
    {14, "5005/5005A", "H22/H32 t<=12.5", 80, 125, 'B'}, {15, "5005/5005A", "H14 t<=12.5", 120, 145, 'B'},
    {16, "5005/5005A", "H24/H34 t<=12.5", 110, 145, 'B'}, {17, "5052", "H12 t<=40", 160, 210, 'B'},
    {18, "5052", "H22/H32 t<=40", 130, 210, 'B'},    {19, "5052", "H14 t<=25", 180, 230, 'B'},
    {20, "5052", "H24/H34 t<=25", 150, 230, 'B'},    {21, "5049", "O/H111 t<=100", 80, 190, 'B'},
    {22, "5049", "H14 t<=25", 190, 240, 'B'},        {23, "5049", "H24/H34 t<=25", 160, 240, 'B'},
    {24, "5454", "O/H111 t<=80", 85, 215, 'B'},      {25, "5454", "H14 t<=25", 220, 270, 'B'},
    {26, "5454", "H24/H34 t<=25", 200, 270, 'B'},    {27, "5754", "O/H111 t<=100", 80, 190, 'B'},
    {28, "5754", "H14 t<=25", 190, 240, 'B'},        {29, "5754", "H24/H34 t<=25", 160, 240, 'B'},
    {30, "5083", "O/H111 t<=50", 125, 275, 'B'},     {31, "5083", "O/H111 50<t<=80", 115, 270, 'B'},
    {32, "5083", "H12 t<=40", 250, 305, 'B'},        {33, "5083", "H22/H32 t<=40", 215, 305, 'B'},
    {34, "5083", "H14 t<=25", 280, 340, 'A'},        {35, "5083", "H24/H34 t<=25", 250, 340, 'A'},
    {36, "6061", "T4/T451 t<=12.5", 110, 205, 'B'},  {37, "6061", "T6/T651 t<=12.5", 240, 290, 'A'},
    {38, "6061", "T651 12.5<t<=80", 240, 290, 'A'},  {39, "6082", "T4/T451 t<=12.5", 110, 205, 'B'},
    {40, "6082", "T61/T6151 t<=12.5", 205, 280, 'A'}, {41, "6082", "T6151 12.5<t<=100", 200, 275, 'A'},
    {42, "6082", "T6/T651 t<=6", 260, 310, 'A'},     {43, "6082", "T6/T651 6<t<=12.5", 255, 300, 'A'},
    {44, "6082", "T651 12.5<t<=100", 240, 295, 'A'}, {45, "7020", "T6 t<=12.5", 280, 350, 'A'},
    {46, "7020", "T651 t<=40", 280, 350, 'A'},       {47, "8011A", "H14 t<=12.5", 110, 125, 'B'},
    {48, "8011A", "H24 t<=12.5", 100, 125, 'B'},     {49, "8011A", "H16 t<=4", 130, 145, 'B'},
    {50, "8011A", "H26 t<=4", 120, 145, 'B'},
};

// Ids 51 to 91. A thicker range is not always the weaker one: 6082 T6 EP/O has 250/290 up to 5 mm
// (id 83) but 260/310 from there to 15 mm (id 84).
const Standard_Alloy TABLE_3_2B[] = {
    {51, "5083", "O/H111, F, H112 t<=200", 110, 270, 'B'}, {52, "5083", "H12/22/32 t<=10", 200, 280, 'B'},
    {53, "5083", "H14/24/34 t<=5", 235, 300, 'A'},     {54, "5454", "O/H111, F, H112 t<=25", 85, 200, 'B'},
    {55, "5754", "O/H111, F, H112 t<=25", 80, 180, 'B'}, {56, "5754", "H14/H24/H34 t<=10", 180, 240, 'B'},
    {57, "6060", "T5 EP t<=5", 120, 160, 'B'},         {58, "6060", "T5 EP 5<t<=25", 100, 140, 'B'},
    {59, "6060", "T6 ET,EP,ER/B t<=15", 140, 170, 'A'}, {60, "6060", "T6 DT t<=20", 160, 215, 'A'},
    {61, "6060", "T64 EP,ET,ER/B t<=15", 120, 180, 'A'}, {62, "6060", "T66 EP t<=3", 160, 215, 'A'},
    {63, "6060", "T66 EP 3<t<=25", 150, 195, 'A'},     {64, "6061", "T4 EP,ET,ER/B t<=25", 110, 180, 'B'},
    {65, "6061", "T4 DT t<=20", 110, 205, 'B'},        {66, "6061", "T6 EP,ET,ER/B t<=25", 240, 260, 'A'},
    {67, "6061", "T6 DT t<=20", 240, 290, 'A'},        {68, "6063", "T5 EP t<=3", 130, 175, 'B'},
    {69, "6063", "T5 EP 3<t<=25", 110, 160, 'B'},      {70, "6063", "T6 EP,ET,ER/B t<=25", 160, 195, 'A'},
    {71, "6063", "T6 DT t<=20", 190, 220, 'A'},        {72, "6063", "T66 EP t<=10", 200, 245, 'A'},
    {73, "6063", "T66 EP 10<t<=25", 180, 225, 'A'},    {74, "6063", "T66 DT t<=20", 195, 230, 'A'},
    {75, "6005A", "T6 EP/O,ER/B t<=5", 225, 270, 'A'}, {76, "6005A", "T6 EP/O,ER/B 5<t<=10", 215, 260, 'A'},
    {77, "6005A", "T6 EP/O,ER/B 10<t<=25", 200, 250, 'A'}, {78, "6005A", "T6 EP/H,ET t<=5", 215, 255, 'A'},
    {79, "6005A", "T6 EP/H,ET 5<t<=10", 200, 250, 'A'}, {80, "6106", "T6 EP t<=10", 200, 250, 'A'},
    {81, "6082", "T4 EP,ET,ER/B t<=25", 110, 205, 'B'}, {82, "6082", "T5 EP t<=5", 230, 270, 'B'},
    {83, "6082", "T6 EP/O,EP/H,ET t<=5", 250, 290, 'A'}, {84, "6082", "T6 EP/O,EP/H 5<t<=15", 260, 310, 'A'},
    {85, "6082", "T6 ER/B t<=20", 250, 295, 'A'},      {86, "6082", "T6 ER/B 20<t<=150", 260, 310, 'A'},
    {87, "6082", "T6 DT t<=5", 255, 310, 'A'},         {88, "6082", "T6 DT 5<t<=20", 240, 310, 'A'},
    {89, "7020", "T6 EP,ET,ER/B t<=15", 290, 350, 'A'}, {90, "7020", "T6 EP,ET,ER/B 15<t<=40", 275, 350, 'A'},
    {91, "7020", "T6 DT t<=20", 280, 350, 'A'},
};

// Ids 92 to 96. The direction is part of the row here: 6082 T6 has 260/310 along the grain (id 95)
// and 250/290 across it (id 96).
const Standard_Alloy TABLE_3_2C[] = {
    {92, "5754", "H112 t<=150 L", 80, 180, 'B'},  {93, "5083", "H112 t<=150 L", 120, 270, 'B'},
    {94, "5083", "H112 t<=150 T", 110, 260, 'B'}, {95, "6082", "T6 t<=100 L", 260, 310, 'A'},
    {96, "6082", "T6 t<=100 T", 250, 290, 'A'},
};

// Compares each expected row twice, with the table entry itself and with what the lookup functions
// return for the same id, so an error in either shows. The EXPECT macros do not stop the loop, so
// one run reports all differing rows.
void Check_Rows(const Standard_Alloy* rows, std::size_t count, const char* table) {
  for (std::size_t i = 0; i < count; ++i) {
    const Standard_Alloy& s = rows[i];
    SCOPED_TRACE(std::string(table) + ": EN AW-" + s.alloy + " " + s.temper);
    // Indexed without a range check, so an expected id must lie inside the table. Comparing row.id
    // next shows that the entry stands at the place its id names.
    const Alloy_Grade& row = Alloy_Grade_Table[s.id];
    EXPECT_EQ(row.id, s.id);
    EXPECT_EQ(row.f_o, s.f_o);
    EXPECT_EQ(row.f_u, s.f_u);
    // Only the first character of the class is compared.
    EXPECT_EQ(row.buckling_class[0], s.buckling_class);
    EXPECT_EQ(Get_Alloy_Proof_Strength(s.id), s.f_o);
    EXPECT_EQ(Get_Alloy_Tensile_Strength(s.id), s.f_u);
    // A 0 alone would not prove class A, since ids without a row give 0 as well; the comparison of
    // the class letter above settles that.
    EXPECT_EQ(Is_Alloy_Buckling_Class_B(s.id), s.buckling_class == 'B' ? 1 : 0);
    // EN 1999-1-1 3.2.5: E 70000, G 27000, nu 0.3, alpha 23e-6 per kelvin.
    EXPECT_EQ(row.E, 70000.0);
    EXPECT_EQ(row.G, 27000.0);
    // 0.3 and 2.3e-5 have no exact binary form and EXPECT_EQ allows no tolerance, so the table
    // must hold the very doubles these literals give.
    EXPECT_EQ(row.nu, 0.3);
    EXPECT_EQ(row.alpha_T, 2.3e-5);
    // The designation is the standard's, except for 6005A (below).
    if (std::string(s.alloy) != "6005A") {
      EXPECT_STREQ(row.alloy, s.alloy);
    }
  }
}

TEST(AlloyTable, EveryRowAgainstEn1999_1_1) {
  Check_Rows(TABLE_3_2A, std::size(TABLE_3_2A), "Table 3.2a");
  Check_Rows(TABLE_3_2B, std::size(TABLE_3_2B), "Table 3.2b");
  Check_Rows(TABLE_3_2C, std::size(TABLE_3_2C), "Table 3.2c");
  // 51 + 41 + 5 = 97 rows. A row added to the program's table without an expected row here fails
  // at this count, as the loops above would not visit it.
  EXPECT_EQ(std::size(TABLE_3_2A) + std::size(TABLE_3_2B) + std::size(TABLE_3_2C),
            static_cast<std::size_t>(ALLOY_GRADE_COUNT));
}

// Kept as the program has always printed it: EN AW-6005A rows show the alloy
// "6000A" while their full names read "6005A".
TEST(AlloyTable, The6005ARowsShowTheAlloy6000A) {
  // The ids of the five 6005A rows in TABLE_3_2B; they must follow if the table is renumbered.
  for (int id = 75; id <= 79; ++id) {
    SCOPED_TRACE(id);
    EXPECT_STREQ(Get_Alloy_Designation(id), "6000A");
    // Only the first five characters are compared, because the name goes on after the alloy.
    EXPECT_EQ(std::string(Get_Alloy_Grade_Name(id)).substr(0, 5), "6005A");
  }
}

TEST(AlloyTable, NamesAndTempersInCodePage850) {
  EXPECT_STREQ(Get_Alloy_Grade_Name(30), Cp("5083 O/H111 ≤ 50").c_str());
  EXPECT_STREQ(Get_Alloy_Temper(30), Cp("O/H111, t ≤ 50 mm").c_str());
  EXPECT_STREQ(Get_Alloy_Temper(92), Cp("H112, längs").c_str());
  EXPECT_STREQ(Get_Alloy_Designation(34), "5083");
}

TEST(AlloyTable, IdsWithoutARowGetTheFallbacks) {
  // 97 is the first id past the last row. 0x8000 | 34 has the low bits of a valid row and must
  // still miss, so bit 15 may not be masked away; -1 has all of its lower 16 bits set, which reads
  // as 65535 or -1 but never as a row.
  for (int id : {97, 0x8000, 0x8000 | 34, -1}) {
    SCOPED_TRACE(id);
    // The fallback strengths equal those of row 0 (180/220), yet row 0 is class B while the class
    // lookup below gives 0, so the fallback is not simply row 0.
    EXPECT_EQ(Get_Alloy_Proof_Strength(id), 180.0);
    EXPECT_EQ(Get_Alloy_Tensile_Strength(id), 220.0);
    EXPECT_STREQ(Get_Alloy_Grade_Name(id), "?????");
    EXPECT_STREQ(Get_Alloy_Designation(id), "?????");
    EXPECT_STREQ(Get_Alloy_Temper(id), "?????");
    EXPECT_EQ(Is_Alloy_Buckling_Class_B(id), 0);
  }
  // Only the lower 16 bits count.
  EXPECT_EQ(Get_Alloy_Proof_Strength(0x10000 | 34), 280.0);
}

}  // namespace
