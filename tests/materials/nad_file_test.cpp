// Annex files: the frame of the file, reading and loading, and the one-time
// migration of the old annex list.
#include "materials/nad_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_tree.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using annex_test::DEFAULT_EC2_BODY;
using annex_test::DEFAULT_EC3_BODY;
using annex_test::DEFAULT_EC5_BODY;
using annex_test::DEFAULT_EC6_BODY;
using annex_test::DEFAULT_EC9_BODY;
using annex_test::EC3_Body;
using annex_test::Fixture;
using annex_test::Quoted;
using annex_test::Stream_Of;

TEST(NadFileWrite, VersionLineHeaderAndTheSectionsHeld) {
  // The EN 1990 body is checked line by line with its group.
  const NAD_EC0_Group defaults;
  // The expected EN 1990 body comes from the group's own writer, so this test pins only where that
  // section stands: first, directly after the header line.
  File_Handle ec0(std::tmpfile());
  Write_NAD_EC0_Group(ec0.get(), &defaults);
  // The file is compared as one string, so the order of the sections and the blank lines between
  // them count as much as the values.
  EXPECT_EQ(annex_test::Written_Annex_File(5, "Mein NAD", 1), "NAD/Version 1\n\n 5 " + Quoted("Mein NAD") + " 1\n\n\n#EC0\n" +
                                         Contents_Of(ec0.get()) + "\n\n#EC2\n" + DEFAULT_EC2_BODY + "\n\n#EC3\n" +
                                         DEFAULT_EC3_BODY + "\n\n#EC5\n" + DEFAULT_EC5_BODY + "\n\n#EC6\n" +
                                         DEFAULT_EC6_BODY + "\n\n#EC9\n" + DEFAULT_EC9_BODY);
}

// Every group the set holds comes back from its section as it was written.
TEST(NadFileWrite, ASetWithEveryGroupChangedReadsBackEqual) {
  // The values set here differ from the defaults, so a section the reader passed over would show
  // up as a difference below.
  NAD_Set set;
  Reset_NAD_Set(&set);
  set.code = 7;
  set.na_de = 1;
  Set_NAD_Set_Name(&set, "Alle Gruppen");
  set.ec3.ec3_1.gamma_M1 = 1.1;
  set.ec5.header = 1;
  set.ec5.k_mod[2][1] = 0.75;
  set.ec5.deflection_limits[EC5_W_FIN][EC5_CANTILEVER] = 125;
  set.ec5.k_cr_choice = 0;
  set.ec5.tension_reduction = 1;
  set.ec5.k_shape_factor = 0.05;
  set.ec5.gamma_M_CLT = 1.25;
  set.ec6.gamma_M_seismic = 1.2;
  set.ec9.gamma_M1 = 1.2;
  set.ec9.C = 1.0;
  File_Handle file(std::tmpfile());
  Write_NAD_File(file.get(), &set);
  // No rewind stands between writing and reading the same stream; the pair has to work without the
  // caller positioning it.
  NAD_Set back;
  Reset_NAD_Set(&back);
  // Read_NAD_File returns 1 for a file it accepted, whereas the group readers such as
  // Read_NAD_EC5_Group return 0 for success.
  ASSERT_EQ(Read_NAD_File(file.get(), &back), 1);
  EXPECT_EQ(back.code, 7);
  EXPECT_EQ(back.name, "Alle Gruppen");
  // The EN 1993 groups go through their compare function, where 0 means equal; the other three use
  // ==.
  EXPECT_EQ(Compare_NAD_EC3_Groups(&back.ec3, &set.ec3), 0);
  EXPECT_EQ(back.ec5, set.ec5);
  EXPECT_EQ(back.ec6, set.ec6);
  EXPECT_EQ(back.ec9, set.ec9);
}

TEST(NadFileRead, HeaderAndSectionsInAnyOrderAndAnyVersion) {
  // Version 7 reads like version 1; "#EC9" stands before "#EC3".
  File_Handle file = Stream_Of("NAD/Version 7\n\n 42 " + Quoted("Norge") +
                               " 0\n\n\n#EC9\n 5\n 0\n 1.2 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.15\n\n\n#EC3\n" +
                               EC3_Body(1.05, 1.15, 1.3));
  NAD_Set set;
  Reset_NAD_Set(&set);
  EXPECT_EQ(Read_NAD_File(file.get(), &set), 1);
  EXPECT_EQ(set.code, 42);
  EXPECT_EQ(set.name, "Norge");
  EXPECT_EQ(set.na_de, 0);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(set.ec9.gamma_M0, 1.2);
  // gamma_M1 is the last value of the "#EC9" line (1.15), not the second: gamma_M0 1.2 and
  // gamma_M2 1.3 open the line, and only versions from 4 on carry a gamma_M1 of their own.
  EXPECT_DOUBLE_EQ(set.ec9.gamma_M1, 1.15);
  EXPECT_DOUBLE_EQ(set.ec9.gamma_M2, 1.3);
  EXPECT_EQ(set.ec5, NAD_EC5_Group{});  // no "#EC5": the defaults stay
}

TEST(NadFileRead, NotAnAnnexFileChangesNothing) {
  // An empty file, a version that is no number, a misspelt first word, and a section without the
  // version line before it. The last shows that sections are not looked for until the first line
  // has been accepted.
  for (const char* text : {"", "NAD/Version x\n", "NAD/Versio 1\n", "#EC3\n EC3-1 Parameter\n 5 2 2 2\n"}) {
    SCOPED_TRACE(text);
    File_Handle file = Stream_Of(text);
    NAD_Set set;
    Reset_NAD_Set(&set);
    EXPECT_EQ(Read_NAD_File(file.get(), &set), 0);
    EXPECT_EQ(set.code, NAD_CODE_STANDARD);
    EXPECT_EQ(set.name, NAD_SET_NAME_DEFAULTS);
    const NAD_EC3_Group defaults;
    EXPECT_EQ(Compare_NAD_EC3_Groups(&set.ec3, &defaults), 0);
  }
}

// The set's name field holds 27 characters; a longer name is cut, never
// written beyond the field.
TEST(NadFileRead, LongNameIsCutToTheField) {
  File_Handle file = Stream_Of(Annex_File(30, std::string(27, 'N') + std::string(40, 'x'), 1));
  NAD_Set set;
  EXPECT_EQ(Read_NAD_File(file.get(), &set), 1);
  EXPECT_EQ(set.name, std::string(27, 'N'));
  // The switch stands behind the 40 characters that were cut off, so reading 1 here shows that the
  // reader still went past the whole name up to its closing quote.
  EXPECT_EQ(set.na_de, 1);
}

TEST(NadFileLoad, BuiltInAndUserFilesSetTheUserFlagAndTheGroupHeaders) {
  Annex_Tree tree;
  tree.Write("DATA/NAD/Deutschland.NAD", Annex_File(18, "Deutschland", 1, EC3_Body(1.0, 1.1, 1.25)));
  tree.Write("DRAM/NADS/3.NAD", Annex_File(31, "Ohne EN 1993", 2));

  NAD_Set set;
  Reset_NAD_Set(&set);
  // File number 0 selects a built-in annex by its base name under DATA/NAD; a number above 0
  // selects DRAM/NADS/<number>.NAD and needs no name, hence the nullptr further down.
  EXPECT_EQ(Load_NAD_File(0, NAD_BASE_NAME_GERMANY, &set), 1);
  EXPECT_EQ(set.user_flag, 0);
  EXPECT_EQ(set.ec3.header, 1);
  EXPECT_EQ(set.ec5.header, 1);
  EXPECT_EQ(set.ec6.header, 1);
  EXPECT_EQ(set.ec9.header, 1);
  EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, 1.1);

  // Without "#EC3" the group keeps the defaults, its header the file's NA_DE.
  Reset_NAD_Set(&set);
  EXPECT_EQ(Load_NAD_File(3, nullptr, &set), 1);
  EXPECT_EQ(set.user_flag, 1);
  EXPECT_EQ(set.ec3.header, 2);
  NAD_EC3_Group expected;
  expected.header = 2;
  EXPECT_EQ(Compare_NAD_EC3_Groups(&set.ec3, &expected), 0);

  EXPECT_EQ(Load_NAD_File(4, nullptr, &set), 0);  // no such file
  // This tree was given no file for the standard annex, so a missing built-in file is reported in
  // the same way as a missing user file.
  EXPECT_EQ(Load_NAD_File(0, NAD_BASE_NAME_STANDARD, &set), 0);
}

TEST(NadFileLoad, WithoutTheEnvironmentVariableNothingIsOpened) {
  Annex_Tree tree({.data = false, .dram = false});
  NAD_Set set;
  // With DATA unset the path is empty rather than a relative one, and both kinds of load fail:
  // number 0 depends on DATA, number 1 on DRAM.
  EXPECT_EQ(NAD_File_Path(0, NAD_BASE_NAME_GERMANY), "");
  EXPECT_EQ(Load_NAD_File(0, NAD_BASE_NAME_GERMANY, &set), 0);
  EXPECT_EQ(Load_NAD_File(1, nullptr, &set), 0);
}

TEST(NadMigration, OldListBecomesOneAnnexFilePerSectionOnce) {
  Annex_Tree tree;
  const std::string old_list = Fixture("NADs-EC2.DEF");
  tree.Write("DRAM/NADs-EC2.DEF", old_list);
  EXPECT_EQ(Safeguard_Proper_Version(), 0);

  struct Expected {
    int code;
    std::string name;
    // The codes and names follow the order of the entries in the old list; entry n becomes n.NAD,
    // so file 1 is checked against expected[0].
    double gamma_M1;
  } expected[] = {{21, "\x99sterreich", 1.0}, {22, "Projekt Halle 3", 1.1}, {23, "Ohne Stahlbau", 1.0}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    NAD_Set set;
    Reset_NAD_Set(&set);
    // A value no entry uses, so the 0 expected below can only come from the loaded file and not
    // from the reset.
    set.na_de = 9;
    ASSERT_EQ(Load_NAD_File(n, nullptr, &set), 1);
    EXPECT_EQ(set.code, expected[n - 1].code);
    EXPECT_EQ(set.name, expected[n - 1].name);
    EXPECT_EQ(set.na_de, 0);
    EXPECT_DOUBLE_EQ(set.ec3.ec3_1.gamma_M1, expected[n - 1].gamma_M1);
    EXPECT_EQ(set.ec6, NAD_EC6_Group{});  // EN 1996 and EN 1999 at the recommended values
    EXPECT_EQ(set.ec9, NAD_EC9_Group{});
  }
  // The third entry's EN 1995 part (version 2 with the German header) is
  // migrated with the German options that version lacks; the loaded group's
  // header is the annex's NA_DE.
  NAD_Set third;
  Reset_NAD_Set(&third);
  ASSERT_EQ(Load_NAD_File(3, nullptr, &third), 1);
  // Only the fields that differ from the defaults are set. The old entry supplies the first two;
  // the rest are the German fill-ins, for example k_shape 0.05 and 1.3 in place of 0.15 and 2.0.
  // The version is left at its default although the old entry is of version 2.
  NAD_EC5_Group ec5;
  ec5.table_NA1 = 1;
  ec5.NA11 = 1;
  ec5.increase_NA21 = ec5.reduction_NA20 = ec5.tension_reduction = ec5.hole_diameter_plus_1 = 1;
  ec5.k_shape_factor = 0.05;
  ec5.k_shape_maximum = 1.3;
  EXPECT_EQ(third.ec5, ec5);
  EXPECT_FALSE(std::filesystem::exists(tree.File("DRAM/NADS/4.NAD")));
  // The old list must survive byte for byte, because the repeated migration at the end of this
  // test reads it again.
  EXPECT_EQ(test_support::Read_File(tree.File("DRAM/NADs-EC2.DEF")), old_list);

  // Once the directory exists nothing is migrated again, even when empty.
  std::filesystem::remove(tree.File("DRAM/NADS/1.NAD"));
  // The result is 0 here too: finding the directory already there counts as success, so the return
  // value does not tell whether anything was migrated.
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_FALSE(std::filesystem::exists(tree.File("DRAM/NADS/1.NAD")));
  // Deleting the directory makes the next call migrate again.
  std::filesystem::remove_all(tree.File("DRAM/NADS"));
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  EXPECT_TRUE(std::filesystem::exists(tree.File("DRAM/NADS/1.NAD")));
  for (const auto& item : std::filesystem::directory_iterator(tree.File("DRAM/NADS")))
    EXPECT_EQ(item.path().extension(), ".NAD") << "no temporary file is left";
}

TEST(NadMigration, ErrorsGoToStandardOutput) {
  {
    // Each case has its own block, so the first tree and its environment are gone before the
    // second is set up. The returned number is also the one in the message: 1 when DRAM is not
    // set, 2 when it names a directory that does not exist.
    Annex_Tree tree({.dram = false});
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
  }
  {
    Annex_Tree tree;
    // Declared after the tree and therefore destroyed before it, so the override of DRAM ends
    // while the tree is still alive.
    test_support::Scoped_Environment_Variable dram("DRAM", tree.File("no/such/directory").c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
  }
}

}  // namespace
