// The material record: strengths by thickness band for the three kinds,
// with and without own values and the German annex's beta_w, the input
// errors, copy and compare, the block of the position file (one
// hand-written fixture per older version under tests/data/materials/
// material) and the printed lines.
#include "materials/material_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "annex_tree.h"
#include "list_lines.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "shell/program_values.h"
#include "support/code_page_text.h"

namespace {

using test_support::Read_Words;

using annex_test::Contents_Of;
using annex_test::Fixture;
using annex_test::Stream_Of;
using materials_test::Text_Lines;
using output_test::List_Capture;

// Strengths are table values or copies of them: they must match exactly.
// Derived values (G = E/2.6) are compared with EXPECT_DOUBLE_EQ.

// Every test runs under a known annex (annex_tree.h).
class Material_Test : public annex_test::Known_Annex_Test {
 protected:
  static Material_Record Steel(int grade, int kind = MATERIAL_KIND_STEEL_TABLE) {
    Material_Record m;
    Init_Material(&m);
    m.grade = grade;
    m.kind = kind;
    return m;
  }

  // Own values with the three bands given.
  static Material_Record Own(int grade, Strength_Pair b1, Strength_Pair b2, Strength_Pair b3) {
    Material_Record m = Steel(grade);
    m.own_values = 1;
    m.band[0] = b1;
    m.band[1] = b2;
    m.band[2] = b3;
    return m;
  }

  // The list line of an input error as the report writes it.
  static std::string Error_Line(const std::string& label, const std::string& utf8_text) {
    return " " + label + Cp(utf8_text) + "  " + Get_Not_Ok_Marker() + "\n";
  }

};

TEST_F(Material_Test, InitGivesSteelDefaultsAndWithStrengthsS235) {
  Material_Record m;
  m.grade = 7;
  m.f_y = 99;
  std::strcpy(m.name, "alt");
  Init_Material(&m);
  EXPECT_EQ(m.grade, 0);
  EXPECT_EQ(m.kind, MATERIAL_KIND_STEEL_TABLE);
  EXPECT_STREQ(m.name, std::string(25, ' ').c_str());
  EXPECT_EQ(m.f_y, 0.0);
  EXPECT_EQ(m.band[0], Strength_Pair{});
  EXPECT_EQ(m.E, 210000.0);
  EXPECT_DOUBLE_EQ(m.G, 210000.0 / 2.6);
  EXPECT_EQ(m.nu, 0.3);
  EXPECT_EQ(m.alpha_T, 1.2);
  EXPECT_EQ(m.beta_w, 0.8);

  Init_Material_With_Strengths(&m);
  EXPECT_EQ(m.band[BAND_TO_40], (Strength_Pair{235, 360}));  // EN 1993-1-1 Table 3.1, S235
  EXPECT_EQ(m.band[BAND_TO_80], (Strength_Pair{215, 360}));
  EXPECT_EQ(m.band[BAND_ABOVE_80], (Strength_Pair{215, 360}));
  EXPECT_EQ(m.f_y, 235.0);
  EXPECT_EQ(m.f_u, 360.0);
}

// Thickness bands and beta_w by grade, with and without the German annex.
TEST_F(Material_Test, ThicknessBandsAndWeldFactorByGrade) {
  struct Case {
    int grade;
    double t;
    bool german;
    double f_y, f_u, beta_w;
    const char* source;
  };
  const Case cases[] = {
      {2, 40.0, false, 355, 490, 0.9, "S355, EN 1993-1-1 Table 3.1 t <= 40; EN 1993-1-8 Table 4.1"},
      {2, 40.0005, false, 355, 490, 0.9, "equal to 40 mm within 0.001 mm"},
      {2, 40.001, false, 335, 470, 0.9, "S355, Table 3.1 40 < t <= 80"},
      {2, 80.0, false, 335, 470, 0.9, "S355, t = 80"},
      {2, 80.1, false, 315, 470, 0.9, "S355, EN 10025-2 80 < t <= 100 (no longer the 335 of 80 mm)"},
      {2, 100.0, false, 315, 470, 0.9, "S355, EN 10025-2 80 < t <= 100"},
      {2, 150.0, false, 295, 450, 0.9, "S355, EN 10025-2 100 < t <= 150"},
      {1, 80.0, false, 255, 410, 0.85, "S275, Table 3.1 40 < t <= 80"},
      {1, 80.1, false, 235, 410, 0.85, "S275, EN 10025-2 80 < t <= 100 (no longer the 255 of 80 mm)"},
      {1, 100.0, false, 235, 410, 0.85, "S275, EN 10025-2 80 < t <= 100"},
      {1, 150.0, false, 225, 400, 0.85, "S275, EN 10025-2 100 < t <= 150"},
      {0, 250.0, false, 175, 340, 0.8, "S235, EN 10025-2 200 < t <= 250"},
      {3, 150.0, false, 380, 530, 1.0, "S450, EN 10025-2 100 < t <= 150"},
      {5, 120.0, false, 295, 450, 0.9, "S355 N/NL, EN 10025-3 100 < t <= 150"},
      {2, 40.0, true, 355, 490, 0.9, "German annex: S355 keeps 0.9"},
      {2, 40.001, true, 335, 470, 0.9, "German annex: S355 keeps 0.9"},
      {2, 80.0, true, 335, 470, 0.9, "German annex: S355 keeps 0.9"},
      {6, 20.0, false, 420, 520, 1.0, "S420 N/NL, EN 1993-1-8 Table 4.1"},
      {6, 20.0, true, 420, 520, 0.88, "S420 N/NL, DIN EN 1993-1-8/NA: 0.88"},
      {14, 50.0, false, 440, 550, 1.0, "S460 Q/QL/QL1, Table 3.1 40 < t <= 80; Table 4.1"},
      {14, 50.0, true, 440, 550, 0.85, "S460 Q/QL/QL1, DIN EN 1993-1-8/NA: 0.85"},
      {25, 10.0, true, 460, 530, 0.85, "S460 MH/MLH, German annex"},
      {37, 10.0, false, 420, 480, 0.0, "S420 MC: beta_w 0 as the table holds it"},
      {37, 10.0, true, 420, 480, 0.88, "S420 MC belongs to the S420 class"},
      {35, 10.0, true, 315, 390, 0.0, "S315 MC: no class the annex changes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SCOPED_TRACE(c.t);
    Use_German_Annex(c.german);
    Material_Record m = Steel(c.grade);
    EXPECT_EQ(Update_Material_Strengths(&m, c.t, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.f_y, c.f_y);
    EXPECT_EQ(m.f_u, c.f_u);
    EXPECT_EQ(m.beta_w, c.beta_w);
    EXPECT_EQ(m.reference_grade, c.grade);
    EXPECT_EQ(m.E, 210000.0);
    EXPECT_DOUBLE_EQ(m.G, 210000.0 / 2.6);
    EXPECT_EQ(m.alpha_T, 1.2);
  }
  // The bands of S355: t <= 40, 40 < t <= 80 and, for a thinner plate, the
  // first band beyond 80 mm of EN 10025-2; for a thicker one its own.
  Material_Record m = Steel(2);
  Update_Material_Strengths(&m, 10.0, nullptr, 0, nullptr);
  EXPECT_EQ(m.band[BAND_TO_40], (Strength_Pair{355, 490}));
  EXPECT_EQ(m.band[BAND_TO_80], (Strength_Pair{335, 470}));
  EXPECT_EQ(m.band[BAND_ABOVE_80], (Strength_Pair{315, 470}));
  Update_Material_Strengths(&m, 150.0, nullptr, 0, nullptr);
  EXPECT_EQ(m.band[BAND_ABOVE_80], (Strength_Pair{295, 450}));
}

// Beyond 80 mm EN 1993-1-1 Table 3.1 ends and the product standard holds
// (EN 1993-1-1 3.2.1(1)): a grade the table carries no such values for is
// refused for that plate with a line that says why, never given the values
// of 80 mm (S420 N/NL and S460 Q/QL/QL1 were given 390 and 440 N/mm²);
// so is S355 beyond the last band of EN 10025-2 (250 mm) and S450 beyond
// its 150 mm.
TEST_F(Material_Test, AGradeWithoutValuesForAThickPlateIsRefused) {
  struct Case {
    int grade;
    double t;
    const char* line;
  } cases[] = {
      {6, 100.0, "keine Festigkeitswerte der Stahlgüte für t = 100.0 mm > 80 mm"},
      {14, 80.1, "keine Festigkeitswerte der Stahlgüte für t = 80.1 mm > 80 mm"},
      {2, 260.0, "keine Festigkeitswerte der Stahlgüte für t = 260.0 mm > 80 mm"},
      {3, 151.0, "keine Festigkeitswerte der Stahlgüte für t = 151.0 mm > 80 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    List_Capture list;
    Material_Record m = Steel(c.grade);
    EXPECT_EQ(Update_Material_Strengths(&m, 80.0, list.get(), 0, "Blech 1: "), 0);
    EXPECT_GT(m.f_y, 0.0);
    EXPECT_EQ(Update_Material_Strengths(&m, c.t, list.get(), 0, "Blech 1: "), 1);
    EXPECT_EQ(m.f_y, 0.0);
    Close_Text_Block(list.get());
    EXPECT_EQ(Text_Lines(list.text()), Error_Line("Blech 1: ", c.line));
  }
  // The same for the strengths a page copies for a thickness.
  Material_Record s420 = Steel(6);
  Update_Material_Strengths(&s420, 0.0, nullptr, 0, nullptr);
  Material_Record copy;
  Copy_Material_For_Thickness(&s420, &copy, 100.0);
  EXPECT_EQ(copy.f_y, 0.0);
  Material_Record s355 = Steel(2);
  Update_Material_Strengths(&s355, 0.0, nullptr, 0, nullptr);
  Copy_Material_For_Thickness(&s355, &copy, 150.0);
  EXPECT_EQ(copy.f_y, 295.0);
  EXPECT_EQ(copy.f_u, 450.0);
}

// Grades without values above 40 mm used to give zero strengths without a
// word; the list now says why.
TEST_F(Material_Test, GradesWithoutThickPlateValuesReportTheMissingYieldStrength) {
  for (int grade : {22, 26, 30}) {
    SCOPED_TRACE(grade);
    List_Capture list;
    Material_Record thin = Steel(grade);
    EXPECT_EQ(Update_Material_Strengths(&thin, 40.0, list.get(), 0, "Blech 1: "), 0);
    EXPECT_GT(thin.f_y, 0.0);
    Material_Record thick = Steel(grade);
    EXPECT_EQ(Update_Material_Strengths(&thick, 41.0, list.get(), 0, "Blech 1: "), 1);
    EXPECT_EQ(thick.f_y, 0.0);
    Close_Text_Block(list.get());
    EXPECT_EQ(Text_Lines(list.text()), Error_Line("Blech 1: ", "Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²"));
  }
}

TEST_F(Material_Test, InputErrorsGoIntoAMessageBoxOnlyWhenAskedAndNeverInBatchMode) {
  Material_Record m = Steel(26);
  testing::internal::CaptureStderr();
  Update_Material_Strengths(&m, 50.0, nullptr, 1, "Blech 2: ");
  // The box of an input error: its title, then its line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Eingabefehler\nBlech 2: Streckgrenze fy = 0.0 N/mm" + Cp("²") +
                                                        " < 1 N/mm" + Cp("²") + "\n");
  testing::internal::CaptureStderr();
  Update_Material_Strengths(&m, 50.0, nullptr, 0, "Blech 2: ");
  Program.batch_mode = true;
  EXPECT_EQ(Update_Material_Strengths(&m, 50.0, nullptr, 1, "Blech 2: "), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Material_Test, NegativeGradeBecomesS235AndAGradeBeyondTheTableKeepsItsValues) {
  Material_Record m = Steel(-3);
  List_Capture list;
  EXPECT_EQ(Update_Material_Strengths(&m, 10.0, list.get(), 0, nullptr), 1);
  EXPECT_EQ(m.grade, 0);
  EXPECT_EQ(m.f_y, 235.0);
  Close_Text_Block(list.get());
  EXPECT_EQ(list.text(), "");  // no text

  Material_Record beyond = Steel(48);
  beyond.f_y = 300;
  beyond.f_u = 400;
  beyond.E = 200000;
  beyond.beta_w = 0.95;
  EXPECT_EQ(Update_Material_Strengths(&beyond, 10.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(beyond.f_y, 300.0);
  EXPECT_EQ(beyond.f_u, 400.0);
  EXPECT_EQ(beyond.E, 200000.0);
  EXPECT_EQ(beyond.beta_w, 0.95);
  EXPECT_EQ(beyond.reference_grade, 48);
  EXPECT_DOUBLE_EQ(beyond.G, 200000.0 / 2.6);
}

TEST_F(Material_Test, OwnValuesTakeTheBandOfTheThicknessAndTheNearestReferenceGrade) {
  struct Case {
    double t;
    Strength_Pair in_force;
    int reference_grade;
    const char* why;
  };
  const Case cases[] = {
      {10.0, {340, 470}, 2, "t <= 40: 340 nearest to S355's 355"},
      {50.0, {280, 400}, 1, "40 < t: 280 nearest to S275's 255 (first of the equally near rows)"},
      {100.0, {260, 380}, 1, "t > 80: the third band (it was never taken: 80 mm was the limit); 260 nearest to S275's 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Material_Record m = Own(2, {340, 470}, {280, 400}, {260, 380});
    m.E = 205000;
    m.beta_w = 0.85;
    EXPECT_EQ(Update_Material_Strengths(&m, c.t, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.f_y, c.in_force.f_y);
    EXPECT_EQ(m.f_u, c.in_force.f_u);
    EXPECT_EQ(m.reference_grade, c.reference_grade);
    EXPECT_EQ(m.grade, 2);
    EXPECT_EQ(m.E, 205000.0);   // the user's E ...
    EXPECT_EQ(m.beta_w, 0.85);  // ... and beta_w stay
    EXPECT_DOUBLE_EQ(m.G, 205000.0 / 2.6);
  }
  // Grade 30 (1.4462) with own values keeps the strengths in force and the
  // reference grade.
  Material_Record stainless = Own(30, {500, 700}, {0, 0}, {0, 0});
  stainless.f_y = 450;
  stainless.f_u = 650;
  stainless.reference_grade = 17;
  EXPECT_EQ(Update_Material_Strengths(&stainless, 10.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(stainless.f_y, 450.0);
  EXPECT_EQ(stainless.f_u, 650.0);
  EXPECT_EQ(stainless.reference_grade, 17);
}

TEST_F(Material_Test, OwnValuesAreChecked) {
  struct Case {
    int kind;
    Strength_Pair band;
    double E;
    int result;
    double f_u_after;
    const char* lines;  // UTF-8, one error per line
  };
  const Case cases[] = {
      {MATERIAL_KIND_STEEL_TABLE, {340, 340 - 0.0005}, 210000, 0, 340, ""},  // raised to f_y
      // 339.998 written 340.0 read "340.0 < 340.0": the digits that make
      // it true.
      {MATERIAL_KIND_STEEL_TABLE, {340, 340 - 0.002}, 210000, 1, 340 - 0.002,
       "Zugfestigkeit f╬\\u╬r = 339.998 N/mm² < Streckgrenze f╬\\y╬r = 340.0 N/mm²"},
      {MATERIAL_KIND_STEEL_TABLE, {0, 0}, 210000, 1, 0, "Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²"},
      {MATERIAL_KIND_STEEL_TABLE, {340, 470}, 0.5, 1, 470, "E-Modul E = 0.5 N/mm² < 1.0 N/mm²"},
      {MATERIAL_KIND_ALUMINIUM, {200, 199.5}, 70000, 0, 200, ""},  // within 1 N/mm²: raised
      {MATERIAL_KIND_ALUMINIUM, {200, 198.5}, 70000, 1, 198.5,
       "Zugfestigkeit f╬\\u╬r = 198.5 N/mm² < f╬\\o╬r = 200 N/mm²"},
      {MATERIAL_KIND_ALUMINIUM, {0.5, 200}, 70000, 1, 200, "0,2%-Dehngrenze f╬\\o╬r = 0.5 N/mm² < 1 N/mm²"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Material_Record m = Own(2, c.band, c.band, c.band);
    m.kind = c.kind;
    m.E = c.E;
    List_Capture list;
    EXPECT_EQ(Update_Material_Strengths(&m, 10.0, list.get(), 0, "Niet: "), c.result);
    EXPECT_EQ(m.f_u, c.f_u_after);
    Close_Text_Block(list.get());
    EXPECT_EQ(Text_Lines(list.text()), *c.lines ? Error_Line("Niet: ", c.lines) : "");
  }
}

TEST_F(Material_Test, LibrarySteelTakesTheOlderLibraryValues) {
  // Grade 3 (S450) is taken as S355 and written back: library row 7 of set
  // 0, "S355 (St52)", f_y 360 up to 40 mm and 335 above, f_u 490.
  Material_Record m = Steel(3, MATERIAL_KIND_STEEL_LIBRARY);
  EXPECT_EQ(Update_Material_Strengths(&m, 20.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(m.grade, 2);
  EXPECT_EQ(m.reference_grade, 2);
  EXPECT_EQ(m.f_y, 360.0);
  EXPECT_EQ(m.f_u, 490.0);
  EXPECT_EQ(m.band[0], (Strength_Pair{360, 490}));
  EXPECT_EQ(m.band[1], (Strength_Pair{335, 490}));
  EXPECT_EQ(m.band[2], (Strength_Pair{335, 490}));
  EXPECT_EQ(m.beta_w, 0.8);  // the library's weld factor
  EXPECT_EQ(m.alpha_T, 1.2);

  Material_Record s235 = Steel(0, MATERIAL_KIND_STEEL_LIBRARY);
  Update_Material_Strengths(&s235, 50.0, nullptr, 0, nullptr);
  EXPECT_EQ(s235.f_y, 215.0);  // "S235 (St37)": 240 up to 40 mm, 215 above
  EXPECT_EQ(s235.band[0].f_y, 240.0);

  for (const auto& [grade, replaced] : {std::pair{7, 6}, std::pair{11, 10}}) {
    Material_Record r = Steel(grade, MATERIAL_KIND_STEEL_LIBRARY);
    Update_Material_Strengths(&r, 10.0, nullptr, 0, nullptr);
    EXPECT_EQ(r.grade, replaced);
  }

  // Grades from 12 on keep their strengths and beta_w; E becomes 210000.
  Material_Record kept = Steel(12, MATERIAL_KIND_STEEL_LIBRARY);
  kept.f_y = 250;
  kept.beta_w = 0.7;
  kept.E = 1;
  EXPECT_EQ(Update_Material_Strengths(&kept, 10.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(kept.f_y, 250.0);
  EXPECT_EQ(kept.beta_w, 0.7);
  EXPECT_EQ(kept.E, 210000.0);
}

TEST_F(Material_Test, AluminiumTakesTheAlloy) {
  struct Case {
    int id;
    double f_o, f_u;
    int class_B;
    const char* source;
  };
  const Case cases[] = {
      {34, 280, 340, 0, "EN AW-5083 H14, EN 1999-1-1 Table 3.2a"},
      {0, 180, 220, 1, "EN AW-3004 H14, Table 3.2a"},
      {97, 180, 220, 0, "no such alloy: the fallback answers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Material_Record m = Steel(c.id, MATERIAL_KIND_ALUMINIUM);
    EXPECT_EQ(Update_Material_Strengths(&m, 30.0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.f_y, c.f_o);
    EXPECT_EQ(m.f_u, c.f_u);
    for (const Strength_Pair& band : m.band) EXPECT_EQ(band, (Strength_Pair{c.f_o, c.f_u}));
    EXPECT_EQ(m.buckling_class_B, c.class_B);
    EXPECT_EQ(m.E, 70000.0);  // EN 1999-1-1 3.2.5
    EXPECT_DOUBLE_EQ(m.G, 70000.0 / 2.6);
    EXPECT_EQ(m.alpha_T, 2.3);
    EXPECT_EQ(m.reference_grade, c.id);
  }
}

TEST_F(Material_Test, AnUnknownKindOnlyTakesItsGradeAsReference) {
  Material_Record m = Steel(5, 7);
  m.nu = 0.25;
  m.G = 1.0;
  m.f_y = 123;
  EXPECT_EQ(Update_Material_Strengths(&m, 10.0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(m.reference_grade, 5);
  EXPECT_EQ(m.nu, 0.25);
  EXPECT_EQ(m.G, 1.0);
  EXPECT_EQ(m.f_y, 123.0);
}

TEST_F(Material_Test, CopyForThicknessTakesTheBandWithoutTheLimitAt80) {
  const Material_Record source = Own(2, {340, 470}, {280, 400}, {260, 380});
  Material_Record copy;
  Copy_Material_For_Thickness(&source, &copy, 100.0);
  EXPECT_EQ(copy.f_y, 260.0);
  EXPECT_EQ(copy.f_u, 380.0);
  Copy_Material_For_Thickness(&source, &copy, 80.0);
  EXPECT_EQ(copy.f_y, 280.0);
  Copy_Material(nullptr, &copy);
  EXPECT_EQ(copy, Material_Record{});
  Copy_Material(&source, &copy);
  EXPECT_EQ(copy, source);
}

TEST_F(Material_Test, CompareWithinTheTolerance) {
  Material_Record a = Steel(2);
  Update_Material_Strengths(&a, 10.0, nullptr, 0, nullptr);
  Material_Record b = a;
  EXPECT_EQ(Compare_Materials(&a, &b), 1);
  b.f_y += 0.009;
  EXPECT_EQ(Compare_Materials(&a, &b), 1);
  b.f_y += 0.002;
  EXPECT_EQ(Compare_Materials(&a, &b), 0);
  b = a;
  b.band[2].f_y = 1;  // the bands count only with own values
  EXPECT_EQ(Compare_Materials(&a, &b), 1);
  a.own_values = b.own_values = 1;
  EXPECT_EQ(Compare_Materials(&a, &b), 0);
  b = a;
  b.kind = MATERIAL_KIND_STEEL_LIBRARY;
  EXPECT_EQ(Compare_Materials(&a, &b), 0);
  EXPECT_EQ(Compare_Materials(&a, nullptr), 0);
}

// ---------------------------------------------------------------------------
// The block of the position file

std::string Written(const Material_Record& m) {
  File_Handle file(std::tmpfile());
  EXPECT_EQ(Write_Material(file.get(), &m), 0);
  return Contents_Of(file.get());
}

TEST_F(Material_Test, DefaultBlockByteForByte) {
  Material_Record m;
  Init_Material_With_Strengths(&m);
  EXPECT_EQ(Written(m),
            " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
            " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
            " ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n");
  std::strcpy(m.name, "Gurt oben");  // not padded in memory: written padded all the same
  EXPECT_EQ(Written(m).substr(Written(m).find('\n', 4)), "\n Gurt~oben~~~~~~~~~~~~~~~~\n 0\n");
  EXPECT_STREQ(m.name, "Gurt oben");
}

TEST_F(Material_Test, WrittenAndReadBackEqual) {
  Material_Record m = Own(4, {300, 410}, {280, 400}, {260, 380});
  std::strcpy(m.name, Cp("Träger 1 (Ersatz)").c_str());
  m.E = 205000;
  m.beta_w = 0.85;
  m.buckling_class_B = 1;
  Update_Material_Strengths(&m, 0.0, nullptr, 0, nullptr);
  Material_Record back;
  back.kind = MATERIAL_KIND_STEEL_TABLE;
  File_Handle file = Stream_Of(Written(m));
  EXPECT_EQ(Read_Words(Read_Material, file.get(), &back), 0);
  EXPECT_EQ(back, m);
  EXPECT_EQ(Compare_Materials(&back, &m), 1);
}

TEST_F(Material_Test, EveryOlderVersionReadsWithItsFillIns) {
  struct Case {
    const char* file;
    int grade, own_values;
    Strength_Pair bands[3];
    double E, beta_w;
    const char* name;
    int class_B;
  };
  const std::string blank_name(25, ' ');
  const Case cases[] = {
      // Version 0, own values 0: 355/490 first in every band, then the
      // table's S355 values replace them (beyond 80 mm EN 10025-2).
      {"v0.txt", 2, 0, {{355, 490}, {335, 470}, {315, 470}}, 210000, 0.9, "", 0},
      // Version 1: own values with their bands, no name.
      {"v1.txt", 3, 1, {{300, 410}, {280, 400}, {260, 390}}, 200000, 0.95, "", 0},
      // Version 2: with the name; grade 30 (1.4462) from the table.
      {"v2.txt", 30, 0, {{450, 650}, {0, 0}, {0, 0}}, 210000, 1.0, "Steg und Gurt", 0},
      // Version 3 and 9999 (always read as the current layout); S235 W
      // has no values beyond 80 mm.
      {"v3.txt", 12, 0, {{235, 360}, {215, 340}, {0, 0}}, 210000, 0.8, "Wetterfest", 1},
      {"v9999.txt", 12, 0, {{235, 360}, {215, 340}, {0, 0}}, 210000, 0.8, "Wetterfest", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Material_Record m;
    File_Handle file = Stream_Of(Fixture(std::string("material/") + c.file));
    EXPECT_EQ(Read_Words(Read_Material, file.get(), &m), 0);
    EXPECT_EQ(m.grade, c.grade);
    EXPECT_EQ(m.own_values, c.own_values);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(m.band[b], c.bands[b]) << b;
    EXPECT_EQ(m.f_y, c.bands[0].f_y);  // derived for thickness 0
    EXPECT_EQ(m.E, c.E);
    EXPECT_DOUBLE_EQ(m.G, c.E / 2.6);
    EXPECT_EQ(m.beta_w, c.beta_w);
    std::string name = c.name;
    name.resize(25, ' ');
    EXPECT_STREQ(m.name, name.c_str());
    EXPECT_EQ(m.buckling_class_B, c.class_B);
    EXPECT_EQ(m.kind, MATERIAL_KIND_STEEL_TABLE);
  }
}

TEST_F(Material_Test, ANewerBlockIsRefusedWithTheMessageOutsideBatchMode) {
  annex_test::Expect_Newer_Block_Refused(Read_Material, Fixture("material/v4.txt"), Steel(7));
}

// Grades of the table, the library and the user's own grades (ids up to
// 0xFFFF) are read, a negative grade too (kept as read for the input check
// to refuse, with grade 0's strengths); a larger number is no grade and
// refuses the block.
TEST_F(Material_Test, GradesBeyondEveryUserGradeAreRefused) {
  struct Case {
    const char* grade;
    int result;
  };
  const Case cases[] = {{"47", 0}, {"48", 0}, {"65535", 0}, {"-1", 0}, {"65536", 1}, {"2147483647", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    Material_Record m = Steel(9);
    const Material_Record before = m;
    File_Handle file = Stream_Of(std::string(" 3\n ") + c.grade +
                                 " 1 0.0 0.0 0.8 210000.0 0.3 80769.2 1.2 235.0 360.0 215.0 360.0 215.0 360.0"
                                 " Blech 0\n");
    EXPECT_EQ(Read_Words(Read_Material, file.get(), &m), c.result);
    if (c.result) {
      EXPECT_EQ(m, before);
    } else {
      EXPECT_EQ(m.grade, std::atoi(c.grade));
    }
  }
}

// Round trip, every cut at a token boundary and a newer version
// (support/block_reader_checks.h).
TEST_F(Material_Test, BlockReaderChecks) {
  Material_Record m = Own(4, {300, 410}, {280, 400}, {260, 380});
  std::strcpy(m.name, "Blech");
  m.buckling_class_B = 1;
  m.beta_w = 0.85;
  Update_Material_Strengths(&m, 0.0, nullptr, 0, nullptr);
  test_support::Check_Block_Reader(Read_Material, Write_Material, m, Steel(9));
}

TEST_F(Material_Test, ABlockCutAtEveryLengthReadsOrFailsWithoutChangingTheRecord) {
  Material_Record m = Own(4, {300, 410}, {280, 400}, {260, 380});
  std::strcpy(m.name, "Blech");
  Update_Material_Strengths(&m, 0.0, nullptr, 0, nullptr);
  const std::string block = Written(m);
  const Material_Record untouched = Steel(9);
  for (std::size_t length = 0; length <= block.size(); ++length) {
    SCOPED_TRACE(length);
    Material_Record read = untouched;
    File_Handle file = Stream_Of(block.substr(0, length));
    const int result = Read_Words(Read_Material, file.get(), &read);
    if (result == 0)
      EXPECT_EQ(read, m);
    else
      EXPECT_EQ(read, untouched);
  }
}

// ---------------------------------------------------------------------------
// List lines

std::string Printed(const Material_Record& m, int flags, int computing, const char* suffix,
                    bool steel_parameters = false) {
  List_Capture list;
  if (steel_parameters)
    Print_Steel_Parameters(&m, list.get(), flags, computing, suffix);
  else
    Print_Material(&m, list.get(), flags, computing, suffix);
  Close_Text_Block(list.get());
  return list.text();
}

// The whole markup once: the grade line, then the indented block (0.3 cm)
// of the values, written by hand from the paragraph records.
TEST_F(Material_Test, SteelLinesWithTheIndentedValuesByteForByte) {
  Material_Record m = Steel(2);
  Update_Material_Strengths(&m, 10.0, nullptr, 0, nullptr);
  EXPECT_EQ(Printed(m, PRINT_MATERIAL_BETA_W | PRINT_MATERIAL_E | PRINT_MATERIAL_ALPHA_T, 1, "1"),
            Cp("\n#SHOWPARA\n0x0\n4\n-1\n Stahlgüte S355, Rechenparameter:\n"
               "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
               " char. Streckgrenze f╬\\y1╬r = 355.0 N/mm²\n"
               " char. Zugfestigkeit f╬\\u1╬r = 490.0 N/mm²\n"
               " Dickenbereich t ≤ 40 mm (EN 1993-1-1 Table 3.1), Nenndicke t = 10.0 mm\n"
               " Korrelationsbeiwert für Kehlnähte β╬\\w1╬r = 0.90\n"
               " Elastizitätsmodul E╬\\1╬r = 210000.0 N/mm²\n"
               " Temperaturausdehnungskoeffizient α╬\\T1╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n"
               "#END_OF_TEXT\n0x0\n-1\n"));
}

// The band whose strengths are in force, under them: EN 1993-1-1 Table 3.1
// to 80 mm, the product standard beyond (S355 80 < t <= 100 mm: 315 N/mm²,
// S275 100 < t <= 150 mm: 225 N/mm², EN 10025-2), own values their third
// band.
TEST_F(Material_Test, TheLinesShowTheThicknessBandInForce) {
  struct Case {
    Material_Record m;
    double t;
    const char* lines;  // UTF-8, from the yield strength on
  } cases[] = {
      {Steel(2), 80.0,
       " char. Streckgrenze f╬\\y╬r = 335.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 470.0 N/mm²\n"
       " Dickenbereich 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1), Nenndicke t = 80.0 mm\n"},
      {Steel(2), 100.0,
       " char. Streckgrenze f╬\\y╬r = 315.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 470.0 N/mm²\n"
       " Dickenbereich 80 < t ≤ 100 mm (EN 10025-2), Nenndicke t = 100.0 mm\n"},
      {Steel(1), 150.0,
       " char. Streckgrenze f╬\\y╬r = 225.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 400.0 N/mm²\n"
       " Dickenbereich 100 < t ≤ 150 mm (EN 10025-2), Nenndicke t = 150.0 mm\n"},
      {Own(2, {340, 470}, {280, 400}, {260, 380}), 100.0,
       " char. Streckgrenze f╬\\y╬r = 260.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 380.0 N/mm²\n"
       " Dickenbereich t > 80 mm (eigene Werte), Nenndicke t = 100.0 mm\n"},
      // 40.001 mm lies in the band above 40 mm: written 40.0 mm it read as
      // outside it.
      {Steel(2), 40.001,
       " char. Streckgrenze f╬\\y╬r = 335.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 470.0 N/mm²\n"
       " Dickenbereich 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1), Nenndicke t = 40.001 mm\n"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(Update_Material_Strengths(&c.m, c.t, nullptr, 0, nullptr), 0);
    const std::string text = Text_Lines(Printed(c.m, 0, 1, nullptr, false));
    EXPECT_NE(text.find(Cp(c.lines)), std::string::npos) << text;
  }
}

// A plate thicker than 40 mm names its strengths by its own thickness, f_y
// and f_u (the welds take f_u), the band and where the band's values come
// from (EN 1993-1-1 Table 3.1 to 80 mm: S355 335/470, S235 215/360 above
// 40 mm; beyond, EN 10025-2 for S355: 315/470 N/mm² to 100 mm; EN 10025-3
// for S275 N/NL: 225/350 N/mm² for 100 < t <= 150 mm), whatever strengths the record
// holds in force; a plate up to 40 mm (within 0.001 mm), aluminium and a
// grade without values for the thickness (S275 MH/MLH above 40 mm, S420
// N/NL above 80 mm) give no line.  The rows beyond the structural steels
// name no source (S500 Q/QL/QL1: 450 N/mm² above 40 mm).
TEST_F(Material_Test, APlateThickerThan40mmNamesItsBandAndSource) {
  Material_Record alloy = Steel(34, MATERIAL_KIND_ALUMINIUM);
  Update_Material_Strengths(&alloy, 10.0, nullptr, 0, nullptr);
  struct Case {
    Material_Record m;
    double t;
    const char* line;  // UTF-8; empty: no line
  } cases[] = {
      {Steel(2), 90.0,
       " Obergurt (t = 90.0 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)\n"},
      {Steel(2), 45.0,
       " Obergurt (t = 45.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)\n"},
      {Steel(0), 80.0,
       " Obergurt (t = 80.0 mm): f╬\\y╬r = 215 N/mm², f╬\\u╬r = 360 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)\n"},
      {Steel(4), 120.0,
       " Obergurt (t = 120.0 mm): f╬\\y╬r = 225 N/mm², f╬\\u╬r = 350 N/mm² für 100 < t ≤ 150 mm (EN 10025-3)\n"},
      {Steel(31), 50.0, " Obergurt (t = 50.0 mm): f╬\\y╬r = 450 N/mm², f╬\\u╬r = 580 N/mm² für 40 < t ≤ 80 mm\n"},
      {Own(2, {340, 470}, {317.5, 400}, {260, 380}), 50.0,
       " Obergurt (t = 50.0 mm): f╬\\y╬r = 317.5 N/mm², f╬\\u╬r = 400 N/mm² für 40 < t ≤ 80 mm (eigene Werte)\n"},
      // The thickness with the digits that put it in its band: 40.001 mm
      // written 40.0 mm read as outside 40 < t ≤ 80 mm, 80.001 mm as
      // outside 80 < t ≤ 100 mm; 80.0005 mm counts as 80 mm (band 40 to 80).
      {Steel(2), 40.001,
       " Obergurt (t = 40.001 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table "
       "3.1)\n"},
      {Steel(2), 80.001,
       " Obergurt (t = 80.001 mm): f╬\\y╬r = 315 N/mm², f╬\\u╬r = 470 N/mm² für 80 < t ≤ 100 mm (EN 10025-2)\n"},
      {Steel(2), 80.0005,
       " Obergurt (t = 80.0 mm): f╬\\y╬r = 335 N/mm², f╬\\u╬r = 470 N/mm² für 40 < t ≤ 80 mm (EN 1993-1-1 Table 3.1)\n"},
      {Own(2, {340, 470}, {317.5, 400}, {260, 380}), 80.002,
       " Obergurt (t = 80.002 mm): f╬\\y╬r = 260 N/mm², f╬\\u╬r = 380 N/mm² für t > 80 mm (eigene Werte)\n"},
      {Steel(2), 40.0, ""},
      {Steel(2), 40.0005, ""},
      {Steel(22), 45.0, ""},
      {Steel(6), 90.0, ""},
      {alloy, 50.0, ""},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The record's strengths in force are those of another thickness.
    Update_Material_Strengths(&c.m, 10.0, nullptr, 0, nullptr);
    List_Capture list;
    Print_Plate_Strength_Band(&c.m, c.t, "Obergurt", list.get());
    Close_Text_Block(list.get());
    EXPECT_EQ(Text_Lines(list.text()), Cp(c.line));
  }
  List_Capture list;
  Print_Plate_Strength_Band(nullptr, 90.0, "Obergurt", list.get());
  EXPECT_EQ(list.text(), "");
}

TEST_F(Material_Test, LinesByKindAndOptions) {
  Material_Record named = Steel(2);
  std::strcpy(named.name, Cp("Träger").c_str());
  Update_Material_Strengths(&named, 10.0, nullptr, 0, nullptr);
  Material_Record own = Own(2, {340, 470}, {280, 400}, {260, 380});
  std::strcpy(own.name, Cp("Träger").c_str());
  Update_Material_Strengths(&own, 10.0, nullptr, 0, nullptr);
  Material_Record unnamed_own = own;
  std::strcpy(unnamed_own.name, "x");
  Material_Record beyond = Steel(48);
  Material_Record alloy = Steel(34, MATERIAL_KIND_ALUMINIUM);
  Update_Material_Strengths(&alloy, 10.0, nullptr, 0, nullptr);
  Material_Record alloy_6005A = Steel(75, MATERIAL_KIND_ALUMINIUM);
  Update_Material_Strengths(&alloy_6005A, 3.0, nullptr, 0, nullptr);
  Material_Record own_alloy = alloy;
  own_alloy.own_values = 1;

  const std::string steel_values =
      " char. Streckgrenze f╬\\y╬r = 340.0 N/mm²\n char. Zugfestigkeit f╬\\u╬r = 470.0 N/mm²\n"
      " Dickenbereich t ≤ 40 mm (eigene Werte), Nenndicke t = 10.0 mm\n";
  struct Case {
    const Material_Record* m;
    int flags, computing;
    bool steel_parameters;
    std::string lines;  // UTF-8
    const char* what;
  };
  const Case cases[] = {
      {&named, 0, 0, false, " Stahlgüte S355  (Träger)\n", "grade and name, no computing values"},
      {&own, 0, 0, false, " Träger, Stahlparameter:\n" + steel_values, "own values always show their values"},
      {&unnamed_own, 0, 0, false, " Stahlparameter:\n" + steel_values, "a one-character name is not shown"},
      {&beyond, 0, 0, false, " Stahlgüte \n", "a grade beyond the table has no name"},
      {&own, PRINT_MATERIAL_ALPHA_T, 1, true, " Träger, Stahlparameter:\n" + steel_values,
       "the driver's lines have no alpha_T"},
      {&alloy, PRINT_MATERIAL_E | PRINT_MATERIAL_BETA_W, 1, false,
       " Legierung 5083, H14, Rechenparameter:\n"
       " char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 280.0 N/mm²\n"
       " char. Zugfestigkeit f╬\\u╬r = 340.0 N/mm²\n"
       " Elastizitätsmodul E╬\\╬r = 70000.0 N/mm²\n"
       " Beulklasse A\n",
       "aluminium: no beta_w line"},
      {&alloy_6005A, 0, 0, false, " Legierung 6000A, T6, t ≤ 5 mm\n", "rows 75 to 79 print the alloy 6000A"},
      {&own_alloy, 0, 0, false,
       " Parameter:\n char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 280.0 N/mm²\n"
       " char. Zugfestigkeit f╬\\u╬r = 340.0 N/mm²\n Beulklasse A\n",
       "aluminium with own values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text_Lines(Printed(*c.m, c.flags, c.computing, nullptr, c.steel_parameters)), Cp(c.lines));
  }
  List_Capture list;
  Print_Material(nullptr, list.get(), 0, 1, nullptr);
  Print_Material(&named, nullptr, 0, 1, nullptr);
  EXPECT_EQ(list.text(), "");
}

// The identifier ("Kennung") is the user's text: the list writes its
// escape byte 0xCE (╬) by its code and each control byte by its name, so
// that "╬BNachweis erbracht" typed is no emphasised verdict in the list of
// a failing girder, "S╬B235" no emphasis in the grade, and a byte of a
// damaged file ends no line.  Walked through each line the name stands in:
// the grade's, the own values', and the head of the driver's steel
// parameters.  A name of one character stays unlisted, whatever it is.
TEST_F(Material_Test, TheIdentifierIsListedAsTypedAndFormatsNoLine) {
  const struct {
    const char* source;
    std::string typed;   // code page 850
    std::string listed;  // code page 850; empty: not listed
  } names[] = {
      {"the verdict's emphasis", "\xCE" "BNachweis erbracht", "<CE>BNachweis erbracht"},
      {"an emphasis inside the grade", "S\xCE" "B235", "S<CE>B235"},
      {"a colour that never ends", "\xCE{C 1 40 140 255}ok", "<CE>{C 1 40 140 255}ok"},
      {"the escape byte at the end", "Gurt \xCE", "Gurt <CE>"},
      {"control bytes", "A\x01" "B\x1B" "C\x7F", "A<SOH>B<ESC>C<DEL>"},
      {"a code-page letter stays", Cp("Träger ╬"), Cp("Träger <CE>")},
      {"one escape byte is one character", "\xCE", ""},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.source);
    Material_Record grade = Steel(0);
    std::snprintf(grade.name, sizeof grade.name, "%s", n.typed.c_str());
    Update_Material_Strengths(&grade, 10.0, nullptr, 0, nullptr);
    Material_Record own = Own(0, {240, 360}, {230, 360}, {220, 360});
    std::snprintf(own.name, sizeof own.name, "%s", n.typed.c_str());
    Update_Material_Strengths(&own, 10.0, nullptr, 0, nullptr);
    EXPECT_EQ(Listed_Material_Name(grade), n.listed);

    const auto first_line = [](const std::string& lines) { return lines.substr(0, lines.find('\n') + 1); };
    const std::string grade_line = Text_Lines(Printed(grade, 0, 0, nullptr));
    const std::string own_head = first_line(Text_Lines(Printed(own, 0, 1, nullptr)));
    const std::string parameters = first_line(Text_Lines(Printed(grade, 0, 1, nullptr, true)));
    if (n.listed.empty()) {
      EXPECT_EQ(grade_line, " Stahlg\x81te S235\n");
      EXPECT_EQ(own_head, " Stahlparameter:\n");
    } else {
      EXPECT_EQ(grade_line, " Stahlg\x81te S235  (" + n.listed + ")\n");
      EXPECT_EQ(own_head, " " + n.listed + ", Stahlparameter:\n");
      EXPECT_EQ(parameters, " Stahlg\x81te S235  (" + n.listed + "), Rechenparameter:\n");
    }
    // The typed bytes stay the record's: the file keeps what was typed.
    EXPECT_EQ(std::string(grade.name).substr(0, n.typed.size()), n.typed);
  }
}

}  // namespace
