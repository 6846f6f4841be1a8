// Partial safety factors: taken from the annex in force for steel and
// aluminium or kept as the user's own values, the block of the position
// file (one hand-written fixture per older version under
// tests/data/materials/safety_factors) and the printed lines.
#include "materials/safety_factors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_tree.h"
#include "list_lines.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "shell/program_values.h"
#include "support/code_page_text.h"

namespace {

using test_support::Read_Words;

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using annex_test::Fixture;
using annex_test::Stream_Of;
using materials_test::Text_Lines;
using output_test::List_Capture;

// A user annex whose factors differ from every default, so that each value
// shows where it came from: EN 1993-1-1 gamma_M0 1.05, M1 1.15, M2 1.3,
// gamma_M,fi 1.02; EN 1993-1-8 gamma_M3 1.3, M4 1.05, M5 1.06, M6,ser 1.07,
// M7 1.15, M3,ser 1.2; EN 1993-6 gamma_M,ser 1.05; EN 1999 gamma_M0 1.12,
// gamma_M1 1.18.
const char* const USER_EC3_BODY =
    " EC3-1 Parameter\n"
    " 5 1.05 1.15 1.3 1.0 1.0 1.25 0 1.02\n"
    " 0.4 0.75 0 1.0 1 1.0\n"
    " 350 300 250 200 150 300 250 200 150 100\n"
    " EC3-8 Parameter\n"
    " 5 1.3 1.05 1.06 1.07 1.15 1.2\n"
    " 3 1.2\n"
    " 1.0 1.15 1.15 1.35\n"
    " 1.05 1.1\n";
// The two line breaks at the front separate this section from the text Annex_File returns, to
// which SetUp appends it. The aluminium tests take gamma_M0 from the first number of the last row
// (1.12) and gamma_M1 from its last number (1.18).
const char* const USER_EC9_SECTION = "\n\n#EC9\n 5\n 0\n 1.12 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.18\n";
// SetUp uses this name twice, to write the annex file and to put it in force, so both must stay
// the same string.
const char* const USER_ANNEX = "Testanhang";

// Puts the user annex in force before each test, so a factor of 1.05 or 1.15 can be traced to the
// file written here. Tests that need another annex switch to it themselves.
class Safety_Factors_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_Stdio_Table();
    // The built-in annexes must be there too, because some tests switch to the standard or the
    // German annex.
    tree_.Write_Built_In_Annexes();
    tree_.Write("DRAM/NADS/1.NAD", Annex_File(40, USER_ANNEX, 0, USER_EC3_BODY) + USER_EC9_SECTION);
    Activate_Linked_NAD(USER_ANNEX);
    // If another annex were in force, every number expected below would be wrong for the same
    // reason, so the test stops here.
    ASSERT_STREQ(Get_Active_NAD_Name(), USER_ANNEX);
    Program.batch_mode = false;
  }
  // Program is global and outlives the fixture, so the flag is put back for whatever test runs
  // next.
  void TearDown() override { Program.batch_mode = false; }

  // A block of mode 1 whose factors are all 9 before the update.
  static Partial_Safety_Factors Nines(int kind) {
    Partial_Safety_Factors f;
    // Mode 1 is the one in which an update replaces the factors; with mode 0 they stay.
    f.mode = 1;
    f.kind = kind;
    // No annex used here has a factor of 9, so a field that still reads 9 after an update or a
    // read was not written.
    f.gamma_M0 = f.gamma_M1 = f.gamma_M2 = f.gamma_M3 = f.gamma_M4 = f.gamma_M5 = f.gamma_M6_ser = f.gamma_M7 =
        f.gamma_M3_ser = f.gamma_M_ser = f.gamma_M_fi = 9.0;
    return f;
  }

  Annex_Tree tree_;
};

TEST_F(Safety_Factors_Test, SteelTakesEveryFactorFromTheEn1993Group) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
  Update_Safety_Factors_From_NAD(&f);
  // The expected block starts as a copy of the result, so mode and kind are compared with
  // themselves. The eleven factors set below are what the comparison checks.
  Partial_Safety_Factors expected = f;
  expected.gamma_M0 = 1.05;
  expected.gamma_M1 = 1.15;
  expected.gamma_M2 = 1.3;
  expected.gamma_M3 = 1.3;
  expected.gamma_M4 = 1.05;
  expected.gamma_M5 = 1.06;
  expected.gamma_M6_ser = 1.07;
  expected.gamma_M7 = 1.15;
  expected.gamma_M3_ser = 1.2;
  expected.gamma_M_ser = 1.05;
  expected.gamma_M_fi = 1.02;
  EXPECT_EQ(f, expected);

  // Another annex replaces them: the recommended values of EN 1993-1-1
  // 6.1(1), EN 1993-1-8 Table 2.1, EN 1993-6 7.5(1), EN 1993-1-2 2.3(1).
  Activate_Linked_NAD(NAD_NAME_STANDARD);
  // The same block is updated a second time, now holding the user annex's values. gamma_M1 has to
  // go from 1.15 to 1.0, which shows that an update overwrites earlier annex values and does not
  // just fill gaps.
  Update_Safety_Factors_From_NAD(&f);
  EXPECT_EQ(f.gamma_M0, 1.0);
  EXPECT_EQ(f.gamma_M1, 1.0);
  EXPECT_EQ(f.gamma_M2, 1.25);
  EXPECT_EQ(f.gamma_M3, 1.25);
  EXPECT_EQ(f.gamma_M7, 1.1);
  EXPECT_EQ(f.gamma_M_ser, 1.0);
  EXPECT_EQ(f.gamma_M_fi, 1.0);
}

TEST_F(Safety_Factors_Test, AluminiumTakesGammaM0AndM1FromTheEn1999Group) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_ALUMINIUM);
  Update_Safety_Factors_From_NAD(&f);
  // Starting from the nines means that gamma_M2 to gamma_M7 and gamma_M3_ser must still be 9: for
  // aluminium the update writes only the four factors set below.
  Partial_Safety_Factors expected = Nines(SAFETY_FACTORS_ALUMINIUM);
  expected.gamma_M0 = 1.12;
  expected.gamma_M1 = 1.18;
  expected.gamma_M_ser = 1.05;  // still from the EN 1993 group
  expected.gamma_M_fi = 1.02;
  EXPECT_EQ(f, expected);
}

TEST_F(Safety_Factors_Test, OwnValuesStayWhateverTheAnnex) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
  f.mode = 0;
  const Partial_Safety_Factors before = f;
  Update_Safety_Factors_From_NAD(&f);
  // The second update runs under a different annex, so a change of annex must not touch the user's
  // values either.
  Activate_Linked_NAD(NAD_NAME_GERMANY);
  Update_Safety_Factors_From_NAD(&f);
  EXPECT_EQ(f, before);
  // A null block has to be accepted; the check is simply that the call returns.
  Update_Safety_Factors_From_NAD(nullptr);
}

// "Deutschland" named but not in force (its file missing, or cut short in
// its EN 1993 section): the set holds the recommended values under its
// name, and they never replace the factors the block holds; once the file
// is whole the annex's own values come in (the German gamma_M1 1.1 of the
// fixture).
TEST_F(Safety_Factors_Test, AnAnnexNotInForceLeavesTheFactorsAsTheyAre) {
  // The whole text is kept in memory first, since the loop removes or shortens the file and writes
  // it back in each pass.
  const std::string german = test_support::Read_File(tree_.File("DATA/NAD/Deutschland.NAD"));
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "file cut in its EN 1993 section" : "file missing");
    // The cut keeps 20 characters counted from the # of #EC3, so the section mark and 16
    // characters after it remain and the parameters break off.
    if (cut)
      tree_.Write("DATA/NAD/Deutschland.NAD", german.substr(0, german.find("#EC3") + 20));
    else
      std::filesystem::remove(tree_.File("DATA/NAD/Deutschland.NAD"));
    Activate_Linked_NAD(NAD_NAME_GERMANY);
    // Without a reported problem the annex would be in force, and the comparison below would test
    // the wrong case.
    ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
    Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
    Update_Safety_Factors_From_NAD(&f);
    EXPECT_EQ(f, Nines(SAFETY_FACTORS_STEEL));

    // Writing the file back also gives the next pass a whole file to cut. Activating the same name
    // again must then read it afresh and clear the problem.
    tree_.Write("DATA/NAD/Deutschland.NAD", german);
    Activate_Linked_NAD(NAD_NAME_GERMANY);
    ASSERT_EQ(Get_NAD_Load_Problem(), nullptr);
    Update_Safety_Factors_From_NAD(&f);
    EXPECT_DOUBLE_EQ(f.gamma_M1, 1.1);
  }
}

TEST_F(Safety_Factors_Test, AnotherKindGetsZeroFactorsButTheEn1993ServiceAndFireValues) {
  Partial_Safety_Factors f = Nines(5);
  Update_Safety_Factors_From_NAD(&f);
  EXPECT_EQ(f.gamma_M0, 0.0);
  EXPECT_EQ(f.gamma_M3_ser, 0.0);
  EXPECT_EQ(f.gamma_M_ser, 1.05);
  EXPECT_EQ(f.gamma_M_fi, 1.02);

  NAD_Safety_Factor_Array factors;
  // Filled with 7 so that the zeros found below must have been written by the call, which clears
  // the array for an unknown kind and returns 0.
  factors.fill(7.0);
  EXPECT_EQ(Get_NAD_Safety_Factors(5, &factors), 0);
  for (double value : factors) EXPECT_EQ(value, 0.0);
  // The array still holds the zeros of the call before. Aluminium fills only its first two
  // entries.
  EXPECT_EQ(Get_NAD_Safety_Factors(SAFETY_FACTORS_ALUMINIUM, &factors), 1);
  EXPECT_EQ(factors[0], 1.12);
  EXPECT_EQ(factors[1], 1.18);
  EXPECT_EQ(factors[2], 0.0);  // not touched
  // With no array to fill, the return value still tells that the kind is known.
  EXPECT_EQ(Get_NAD_Safety_Factors(SAFETY_FACTORS_STEEL, nullptr), 1);
}

TEST_F(Safety_Factors_Test, ClearAndCopy) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_ALUMINIUM);
  Partial_Safety_Factors copy;
  Copy_Safety_Factors(&f, &copy);
  EXPECT_EQ(copy, f);
  // A null source clears the target instead of leaving the earlier copy in it.
  Copy_Safety_Factors(nullptr, &copy);
  EXPECT_EQ(copy, Partial_Safety_Factors{});
  Clear_Safety_Factors(&f);
  EXPECT_EQ(f, Partial_Safety_Factors{});
  EXPECT_EQ(f.kind, 0);
}

std::string Written(const Partial_Safety_Factors& f) {
  File_Handle file(std::tmpfile());
  // EXPECT is used because an ASSERT can only stand in a function returning void, and this one
  // returns the text.
  EXPECT_EQ(Write_Safety_Factors(file.get(), &f), 0);
  return Contents_Of(file.get());
}

TEST_F(Safety_Factors_Test, BlockByteForByteAndBackEqual) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
  Update_Safety_Factors_From_NAD(&f);
  // The text holds the version 3, the mode 1 and then the eleven factors in the order gamma_M0 to
  // gamma_M7, gamma_M3_ser, gamma_M_ser, gamma_M_fi, followed by a twelfth number that is zero
  // here.
  EXPECT_EQ(Written(f),
            " 3\n 1\n 1.050000 1.150000 1.300000 1.300000 1.050000 1.060000 1.070000 1.150000 1.200000"
            " 1.050000 1.020000 0.000000\n");
  Partial_Safety_Factors back;
  // A kind other than the written one shows whether the reader changes it. It is set equal again
  // before the full comparison, which includes the kind.
  back.kind = SAFETY_FACTORS_ALUMINIUM;
  File_Handle file = Stream_Of(Written(f));
  EXPECT_EQ(Read_Words(Read_Safety_Factors, file.get(), &back), 0);
  EXPECT_EQ(back.kind, SAFETY_FACTORS_ALUMINIUM);  // the kind is not stored
  back.kind = f.kind;
  EXPECT_EQ(back, f);
}

TEST_F(Safety_Factors_Test, EveryOlderVersionLeavesWhatItLacks) {
  // The fixtures: mode 0 and 1.05 1.15 1.3 1.3 1.05 1.06 1.07 1.15 1.2, from
  // version 1 gamma_M,ser 1.05, from version 2 gamma_M,fi 1.02.
  struct Case {
    const char* file;
    // What the two later factors must be after the read. 9.0 means the version lacks the factor,
    // so the value from Nines stays: v0 leaves both, v1 leaves only gamma_M_fi.
    double gamma_M_ser, gamma_M_fi;
  };
  const Case cases[] = {{"v0.txt", 9.0, 9.0}, {"v1.txt", 1.05, 9.0}, {"v2.txt", 1.05, 1.02}, {"v3.txt", 1.05, 1.02}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Partial_Safety_Factors f = Nines(SAFETY_FACTORS_ALUMINIUM);
    File_Handle file = Stream_Of(Fixture(std::string("safety_factors/") + c.file));
    EXPECT_EQ(Read_Words(Read_Safety_Factors, file.get(), &f), 0);
    // The values are given by position: mode, nine factors, gamma_M_ser, gamma_M_fi, kind. A field
    // added or moved in the struct shifts them.
    Partial_Safety_Factors expected = {0, 1.05, 1.15, 1.3, 1.3, 1.05, 1.06, 1.07, 1.15, 1.2,
                                       c.gamma_M_ser, c.gamma_M_fi, SAFETY_FACTORS_ALUMINIUM};
    EXPECT_EQ(f, expected);
  }
}

TEST_F(Safety_Factors_Test, ANewerBlockIsRefusedWithTheMessageOutsideBatchMode) {
  annex_test::Expect_Newer_Block_Refused(Read_Safety_Factors, Fixture("safety_factors/v4.txt"),
                                         Nines(SAFETY_FACTORS_STEEL));
}

// Round trip, every cut at a token boundary and a newer version
// (support/block_reader_checks.h).  The kind is not stored: both records
// have the same.
TEST_F(Safety_Factors_Test, BlockReaderChecks) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
  Update_Safety_Factors_From_NAD(&f);
  // The two records differ in all eleven factors, so a factor lost on the way back cannot go
  // unnoticed.
  test_support::Check_Block_Reader(Read_Safety_Factors, Write_Safety_Factors, f, Nines(SAFETY_FACTORS_STEEL));
}

TEST_F(Safety_Factors_Test, ABlockCutAtEveryLengthReadsOrFailsWithoutChangingIt) {
  Partial_Safety_Factors f = Nines(SAFETY_FACTORS_STEEL);
  Update_Safety_Factors_From_NAD(&f);
  const std::string block = Written(f);
  const Partial_Safety_Factors untouched = Nines(SAFETY_FACTORS_STEEL);
  // Both ends count: length 0 is an empty file and the last pass reads the whole block.
  for (std::size_t length = 0; length <= block.size(); ++length) {
    SCOPED_TRACE(length);
    Partial_Safety_Factors read = untouched;
    File_Handle file = Stream_Of(block.substr(0, length));
    // A cut that loses only the final line break or closing zeros of the last number leaves the
    // same values, so success is allowed, but only with the complete result. A failed read must
    // not leave half of the factors behind.
    if (Read_Words(Read_Safety_Factors, file.get(), &read) == 0)
      EXPECT_EQ(read, f);
    else
      EXPECT_EQ(read, untouched);
  }
}

TEST_F(Safety_Factors_Test, PrintedLinesBySelection) {
  // All eleven factors differ at two decimals, so a line printed with its neighbour's factor is
  // noticed.
  Partial_Safety_Factors f = {0, 1.0, 1.1, 1.25, 1.3, 1.05, 1.06, 1.07, 1.15, 1.2, 1.01, 1.02, 0};
  const std::string own = " ╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n";
  const std::string M0 = " Beanspruchbarkeit von Querschnitten γ╬\\M0╬r = 1.00\n";
  const std::string M1 = " Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen γ╬\\M1╬r = 1.10\n";
  const std::string M2 = " Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = 1.25\n";
  const std::string M3 = " Gleitfestigkeit (Kategorie C) γ╬\\M3╬r = 1.30\n";
  const std::string M3_ser = " Gleitfestigkeit im GZG (Kategorie B) γ╬\\M3,ser╬r = 1.20\n";
  const std::string M4 = " Lochleibungsbeanspruchbarkeit von Injektionsschrauben γ╬\\M4╬r = 1.05\n";
  const std::string M6_ser = " Beanspruchbarkeit von Bolzen im GZG γ╬\\M6,ser╬r = 1.07\n";
  const std::string M5 = " Beanspruchbarkeit von Hohlprofilverbindungen γ╬\\M5╬r = 1.06\n";
  const std::string M7 = " Vorspannung hochfester Schrauben γ╬\\M7╬r = 1.15\n";
  const std::string M_ser = " Gebrauchstauglichkeit γ╬\\M,ser╬r = 1.01\n";
  const std::string M_fi = " Beanspruchbarkeit von Bauteilen im Brandfall γ╬\\M,fi╬r = 1.02\n";
  struct Case {
    int mode;
    // Bits that choose the lines in mode 1; one bit can bring several, as 0x10 prints gamma_M0 and
    // gamma_M2. In mode 0 the heading and ten lines appear even with a selection of 0.
    unsigned selection;
    std::string lines;  // UTF-8
  };
  const Case cases[] = {
      {0, 0, own + M0 + M1 + M2 + M3 + M3_ser + M4 + M6_ser + M7 + M_ser + M_fi},  // ten lines, never gamma_M5
      {1, 0x10, M0 + M2},
      {1, 0x8, M1},
      {1, 0x1000, M5},
      {1, 0x100, M0 + M3},
      {1, 0xFFFF, M0 + M1 + M2 + M3 + M3_ser + M4 + M6_ser + M5 + M7 + M_ser + M_fi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    f.mode = c.mode;
    List_Capture list;
    Print_Safety_Factors(&f, list.get(), c.selection);
    Close_Text_Block(list.get());
    // The expected text is UTF-8 in this source, so it goes through Cp before it is compared with
    // the captured list.
    EXPECT_EQ(Text_Lines(list.text()), Cp(c.lines));
  }
}

}  // namespace
