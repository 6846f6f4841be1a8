/*
 * Holds the aluminium grades as one constant table and answers questions about a grade by its id.
 * Each public function names the member it wants and a fallback; Answer fetches the row through
 * Find_Alloy and returns that member, or the fallback when the id has no row here. The id is used
 * directly as the position in the table, so the order of the rows is part of the data. Nothing is
 * changed at run time, and the text answers are pointers to be read, not freed.
 */
#include "materials/alloy_grades.h"

#include "platform/cp850_text.h"

namespace {

// Builds one table row from the values that differ between grades. The arguments must keep their
// order: smallest and largest, like f_o and f_u, are neighbouring doubles that the compiler cannot
// tell apart if swapped. A range that begins just above a limit is entered as that limit plus
// 0.001, so 5083 O/H111 ends at 50 in row 30 and goes on from 50.001 in row 31.
constexpr Alloy_Grade Row(int id, const char* full_name, const char* alloy, const char* temper, double smallest,
                          double largest, double f_o, double f_u, const char* buckling_class) {
  // The four numbers after the thickness range are the same for every grade; one that needs other
  // values cannot be built through this function. The braces fill Alloy_Grade by position, so a
  // member added or moved there must be matched here.
  return {id, full_name, alloy, temper, smallest, largest, 70000.0, 27000.0, 0.3, 2.3e-5, f_o, f_u, buckling_class};
}

// A real string rather than a null pointer, so that a caller can print the answer for an unknown
// id without a check.
constexpr const char* UNKNOWN_ALLOY = "?????";
// Copied by hand from row 0, not read from it: a change to that row does not reach these two
// constants.
constexpr double FALLBACK_PROOF_STRENGTH = 180.0;    // the values of 3004 H14
constexpr double FALLBACK_TENSILE_STRENGTH = 220.0;
// Only the low 16 bits of an id select the grade; higher bits are ignored. 65561, which is 65536 +
// 25, finds row 25, 5454 H14.
constexpr int ID_MASK = 0xFFFF;

// The row of an id, or none.
const Alloy_Grade* Find_Alloy(int id) {
  // The mask also makes the index non-negative, so no separate test for negative ids is needed: -1
  // becomes 65535.
  const int index = id & ID_MASK;
  // Ids marked with USER_ALLOY_BIT have no row in this table and get the fallbacks, just like
  // numbers past its end. The test must come before the table is indexed.
  if (index & USER_ALLOY_BIT || index >= ALLOY_GRADE_COUNT) return nullptr;
  // The id stored in the row is not compared. A row inserted or removed in the middle would shift
  // every later grade to a wrong id, so new grades belong at the end, with the next number.
  return &Alloy_Grade_Table[index];
}

}  // namespace

// Rows 75 to 79 are EN AW-6005A; their alloy column reads "6000A", as the
// program has always printed it.
const Alloy_Grade Alloy_Grade_Table[ALLOY_GRADE_COUNT] = {
    Row(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, "B"),
    Row(1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, "B"),
    Row(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, "B"),
    Row(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, "B"),
    Row(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, "B"),
    Row(5, "3005 H24", "3005", "H24", 0, 3, 130, 170, "B"),
    Row(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, "B"),
    Row(7, "3005 H26", "3005", "H26", 0, 3, 160, 195, "B"),
    Row(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, "B"),
    Row(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, "B"),
    Row(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, "B"),
    Row(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, "B"),
    Row(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, "B"),
    Row(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, "B"),
    Row(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, "B"),
    Row(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, "B"),
    Row(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, "B"),
    Row(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, "B"),
    Row(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, "B"),
    Row(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, "B"),
    Row(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, "B"),
    Row(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, "B"),
    Row(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, "B"),
    Row(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, "B"),
    Row(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, "B"),
    Row(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, "B"),
    Row(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, "B"),
    Row(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, "B"),
    Row(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, "B"),
    Row(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, "B"),
    Row(30, "5083 O/H111 ≤ 50"_cp, "5083", "O/H111, t ≤ 50 mm"_cp, 0, 50, 125, 275, "B"),
    Row(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, "B"),
    Row(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, "B"),
    Row(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, "B"),
    Row(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, "A"),
    Row(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, "A"),
    Row(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, "B"),
    Row(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, "A"),
    Row(38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, "A"),
    Row(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, "B"),
    Row(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, "A"),
    Row(41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, "A"),
    Row(42, "6082 T6/T651 ≤ 6"_cp, "6082", "T6/T651, t ≤ 6 mm"_cp, 0, 6, 260, 310, "A"),
    Row(43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, "A"),
    Row(44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, "A"),
    Row(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, "A"),
    Row(46, "7020 T651", "7020", "T651", 0, 40, 280, 350, "A"),
    Row(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, "B"),
    Row(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, "B"),
    Row(49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, "B"),
    Row(50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, "B"),
    Row(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, "B"),
    Row(52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, "B"),
    Row(53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, "A"),
    Row(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, "B"),
    Row(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, "B"),
    Row(56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, "B"),
    Row(57, "6060 T5 ≤ 5"_cp, "6060", "T5, t ≤ 5 mm"_cp, 0, 5, 120, 160, "B"),
    Row(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, "B"),
    Row(59, "6060 T6 ≤ 15"_cp, "6060", "T6, t ≤ 15 mm"_cp, 0, 15, 140, 170, "A"),
    Row(60, "6060 T6 ≤ 20"_cp, "6060", "T6, t ≤ 20 mm"_cp, 0, 20, 160, 215, "A"),
    Row(61, "6060 T64", "6060", "T64", 0, 15, 120, 180, "A"),
    Row(62, "6060 T66 ≤ 3"_cp, "6060", "T66, t ≤ 3 mm"_cp, 0, 3, 160, 215, "A"),
    Row(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, "A"),
    Row(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, "B"),
    Row(65, "6061 T4 ≤ 20"_cp, "6061", "T4, t ≤ 20 mm"_cp, 0, 20, 110, 205, "B"),
    Row(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, "A"),
    Row(67, "6061 T6 ≤ 20"_cp, "6061", "T6, t ≤ 20 mm"_cp, 0, 20, 240, 290, "A"),
    Row(68, "6063 T5 ≤ 3"_cp, "6063", "T5, t ≤ 3 mm"_cp, 0, 3, 130, 175, "B"),
    Row(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, "B"),
    Row(70, "6063 T6 ≤ 25"_cp, "6063", "T6, t ≤ 25 mm"_cp, 0, 25, 160, 195, "A"),
    Row(71, "6063 T6 ≤ 20"_cp, "6063", "T6, t ≤ 20 mm"_cp, 0, 20, 190, 220, "A"),
    Row(72, "6063 T66 ≤ 10"_cp, "6063", "T66, t ≤ 10 mm"_cp, 0, 10, 200, 245, "A"),
    Row(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, "A"),
    Row(74, "6063 T66 ≤ 20"_cp, "6063", "T66, t ≤ 20 mm"_cp, 0, 20, 195, 230, "A"),
    Row(75, "6005A T6 ≤ 5"_cp, "6000A", "T6, t ≤ 5 mm"_cp, 0, 5, 225, 270, "A"),
    Row(76, "6005A T6 ≤ 10"_cp, "6000A", "T6, t ≤ 10 mm"_cp, 5.001, 10, 215, 260, "A"),
    Row(77, "6005A T6 > 10", "6000A", "T6, t > 10 mm", 10.001, 25, 200, 250, "A"),
    Row(78, "6005A T6 ≤ 5"_cp, "6000A", "T6, t ≤ 5 mm"_cp, 0, 5, 215, 255, "A"),
    Row(79, "6005A T6 > 5", "6000A", "T6, t > 5 mm", 5.001, 10, 200, 250, "A"),
    Row(80, "6106 T6", "6106", "T6", 0, 10, 200, 250, "A"),
    Row(81, "6082 T4", "6082", "T4", 0, 25, 110, 205, "B"),
    Row(82, "6082 T5", "6082", "T5", 0, 5, 230, 270, "B"),
    Row(83, "6082 T6 ≤ 5 (EP,ET)"_cp, "6082", "T6, t ≤ 5 mm (EP,ET)"_cp, 0, 5, 250, 290, "A"),
    Row(84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, "A"),
    Row(85, "6082 T6 ≤ 20"_cp, "6082", "T6, t ≤ 20 mm"_cp, 0, 20, 250, 295, "A"),
    Row(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, "A"),
    Row(87, "6082 T6 ≤ 5 (DT)"_cp, "6082", "T6, t ≤ 5 mm (DT)"_cp, 0, 5, 255, 310, "A"),
    Row(88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, "A"),
    Row(89, "7020 T6 ≤ 15"_cp, "7020", "T6, t ≤ 15 mm"_cp, 0, 15, 290, 350, "A"),
    Row(90, "7020 T6 ≤ 40"_cp, "7020", "T6, t ≤ 40 mm"_cp, 15.001, 40, 275, 350, "A"),
    Row(91, "7020 T6 ≤ 20"_cp, "7020", "T6, t ≤ 20 mm"_cp, 0, 20, 280, 350, "A"),
    Row(92, "5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, "B"),
    Row(93, "5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, "B"),
    Row(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, "B"),
    Row(95, "6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, "A"),
    Row(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, "A"),
};

namespace {

// The member of the id's row, or the fallback.
template <typename T>
T Answer(int id, T Alloy_Grade::*member, T fallback) {
  // T is deduced from the member and from the fallback, and both must give the same type. A
  // fallback written as the integer 180 for a double member would not compile.
  const Alloy_Grade* row = Find_Alloy(id);
  // The fallback comes back without any sign that the id was unknown: 180 can be the proof
  // strength of row 0 or the answer for a missing row.
  return row ? row->*member : fallback;
}

}  // namespace

// Thickness plays no part here; the caller must already have chosen the id for its range. 6082
// T6/T651 gives 260 as id 42, up to 6 mm, and 255 as id 43, above it.
double Get_Alloy_Proof_Strength(int id) { return Answer(id, &Alloy_Grade::f_o, FALLBACK_PROOF_STRENGTH); }

// Paired with the proof strength through the same id: id 42 gives 310 here and 260 there. An
// unknown id takes both values from the fallbacks, so the pair still belongs together.
double Get_Alloy_Tensile_Strength(int id) { return Answer(id, &Alloy_Grade::f_u, FALLBACK_TENSILE_STRENGTH); }

// The name does not identify a grade: rows 75 and 78 are both "6005A T6 ≤ 5" but have proof
// strengths of 225 and 215. Store and compare the id instead.
const char* Get_Alloy_Grade_Name(int id) { return Answer(id, &Alloy_Grade::full_name, UNKNOWN_ALLOY); }

// This can differ from the start of the full name: row 13 is named "5005 H12" but answers
// "5005/5005A" here.
const char* Get_Alloy_Designation(int id) { return Answer(id, &Alloy_Grade::alloy, UNKNOWN_ALLOY); }

// Where a grade is split by thickness or direction, the text includes that condition, as in "T5, t
// > 5 mm" for row 58, so it is not always a bare temper code.
const char* Get_Alloy_Temper(int id) { return Answer(id, &Alloy_Grade::temper, UNKNOWN_ALLOY); }

int Is_Alloy_Buckling_Class_B(int id) {
  // An unknown id counts as class A and therefore gives 0. This fallback is chosen here,
  // separately from those of the strengths.
  const char* buckling_class = Answer(id, &Alloy_Grade::buckling_class, "A");
  // Only the first character decides, in either case; any other letter, or an empty text, gives 0.
  return buckling_class[0] == 'B' || buckling_class[0] == 'b' ? 1 : 0;
}
