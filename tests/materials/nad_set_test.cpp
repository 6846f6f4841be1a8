// The annex in force: the list of annexes, activation and its fallbacks, the
// accessors, the display names and the position file's key.
#include "materials/nad_set.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "materials/nad_file.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using annex_test::EC3_Body;
using annex_test::Quoted;
using annex_test::Stream_Of;

// DATA/NAD with both built-in annexes (gamma_M1 1.0 and 1.1), DRAM/NADS with
// 1.NAD "Projekt A", 2.NAD a user annex also called "Deutschland" and 4.NAD
// after a gap.
class Annex_Set_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.Write_Built_In_Annexes();
    tree_.Write("DRAM/NADS/1.NAD", Annex_File(30, "Projekt A", 0, EC3_Body(1.0, 1.05, 1.25)));
    tree_.Write("DRAM/NADS/2.NAD", Annex_File(31, "Deutschland", 1, EC3_Body(1.0, 1.3, 1.25)));
    tree_.Write("DRAM/NADS/4.NAD", Annex_File(32, "Nach der L\x81""cke", 0));
  }
  Annex_Tree tree_;
};

TEST_F(Annex_Set_Test, ListHoldsTheBuiltInsThenTheUserAnnexesUpToTheFirstGap) {
  EXPECT_STREQ(Build_NAD_List(), "Deutschland");
  struct Entry {
    const char* name;
    int code, file_number;
  } expected[] = {{"EC-Standardparameter", 19, 0}, {"Deutschland", 18, 0}, {"Projekt A", 30, 1}, {"Deutschland", 31, 2}};
  ASSERT_EQ(NAD_List.size(), std::size(expected));
  for (std::size_t i = 0; i < NAD_List.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NAD_List[i].name, expected[i].name);
    EXPECT_EQ(NAD_List[i].code, expected[i].code);
    EXPECT_EQ(NAD_List[i].file_number, expected[i].file_number);
  }
  // A rebuild sees annex files added meanwhile.
  tree_.Write("DRAM/NADS/3.NAD", Annex_File(33, "Neu", 0));
  Build_NAD_List();
  EXPECT_EQ(NAD_List.size(), 6u);
  EXPECT_EQ(NAD_List[5].name, "Nach der L\x81""cke");
}

TEST_F(Annex_Set_Test, FirstAccessorActivatesGermany) {
  EXPECT_EQ(Current_NAD_Set.code, -1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_GERMANY);
  EXPECT_EQ(Current_NAD_Set.user_flag, 0);
  EXPECT_EQ(Get_NAD_DE_Switch(), 1);
  EXPECT_EQ(Get_NAD_EC3_Parameters().header, 1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC9_Parameters().gamma_M1, 1.1);
  EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
}

TEST_F(Annex_Set_Test, LinkedAnnexesAndTheirDisplayNames) {
  struct Case {
    const char* linked;
    const char* active;
    const char* display;
    double gamma_M1;
    bool warned;
  } cases[] = {
      {"Projekt A", "Projekt A", "Projekt A (benutzerdefiniert)", 1.05, false},
      {"EC-Standardparameter", "EC-Standardparameter", "EC-Standardparameter", 1.0, false},
      // The built-in "Deutschland" is found first; the user annex of that
      // name is never reached by name.
      {"Deutschland", "Deutschland", "Deutschland", 1.1, false},
      {nullptr, "Deutschland", "Deutschland", 1.1, false},
      {"lokale Definitionen", "Deutschland", "Deutschland", 1.1, false},
      {"Nach der L\x81""cke", "Deutschland", "Deutschland", 1.1, true},  // beyond the gap: not in the list
      {"projekt a", "Deutschland", "Deutschland", 1.1, true},             // names compare exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked ? c.linked : "(none)");
    Activate_Linked_NAD("Projekt A");  // something else in force before
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_Linked_NAD(c.linked), 0);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
    EXPECT_STREQ(Get_NAD_Display_Name(), c.display);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, c.gamma_M1);
    if (c.warned) {
      EXPECT_NE(warning.find(std::string("\"") + c.linked + "\" kann nicht gefunden werden"), std::string::npos)
          << warning;
      EXPECT_NE(warning.find("auf das NAD \"Deutschland\" umgeschaltet"), std::string::npos) << warning;
    } else {
      EXPECT_EQ(warning, "");
    }
  }
}

TEST_F(Annex_Set_Test, UserAnnexSetsTheUserFlagAndItsOwnSwitch) {
  Activate_Linked_NAD("Projekt A");
  EXPECT_EQ(Current_NAD_Set.code, 30);
  EXPECT_EQ(Current_NAD_Set.user_flag, 1);
  EXPECT_EQ(Current_NAD_Set.name, "Projekt A");
  EXPECT_EQ(Get_NAD_DE_Switch(), 0);
  // Every activation reloads the whole set: nothing of the previous annex
  // survives.
  Activate_Linked_NAD("EC-Standardparameter");
  EXPECT_EQ(Current_NAD_Set.user_flag, 0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.0);
}

TEST_F(Annex_Set_Test, PositionFileKeyRoundTrip) {
  Activate_Linked_NAD("Projekt A");
  File_Handle file(std::tmpfile());
  std::fputs("22\n 1 2 3\n", file.get());  // the position data before the key
  Save_Active_NAD_Key(file.get());
  EXPECT_EQ(Contents_Of(file.get()), "22\n 1 2 3\n\n\nACTIV_NADNAME\n" + Quoted("Projekt A") + "\n");

  Forget_NAD_State();  // a new run reads the position
  EXPECT_EQ(Read_Active_NAD_Key(file.get()), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Projekt A");
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.05);
}

TEST_F(Annex_Set_Test, PositionFileWithoutKeyOrNameGivesGermanyWithoutWarning) {
  for (const std::string& text : {std::string("22\n 1 2 3\n"), "22\n\n\nACTIV_NADNAME\n" + Quoted("") + "\n",
                                   std::string("22\n\n\nACTIV_NADNAME\n")}) {
    SCOPED_TRACE(text);
    Forget_NAD_State();
    File_Handle file = Stream_Of(text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Active_NAD_Key(file.get()), 1);  // the built-in file was read
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
  }
}

TEST_F(Annex_Set_Test, WritingTheKeyOfANewPositionActivatesGermany) {
  File_Handle file(std::tmpfile());
  Write_Active_NAD_Key(file.get());
  EXPECT_EQ(Contents_Of(file.get()), "\n\nACTIV_NADNAME\n" + Quoted("Deutschland") + "\n");
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_GERMANY);
}

TEST(AnnexSetWithoutDram, EveryRebuildReportsAndListsTheBuiltIns) {
  Annex_Tree tree({.dram = false});
  tree.Write_Built_In_Annexes();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Build_NAD_List(), nullptr);
  EXPECT_EQ(Build_NAD_List(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Safeguard_Proper_Version: ERROR 1\nSafeguard_Proper_Version: ERROR 1\n");
  ASSERT_EQ(NAD_List.size(), 2u);
  EXPECT_EQ(NAD_List[0].name, "EC-Standardparameter");
  EXPECT_EQ(NAD_List[1].name, "Deutschland");

  testing::internal::CaptureStdout();
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);  // the built-ins still work
  testing::internal::GetCapturedStdout();
}

// With DATA/NAD/Standard.NAD missing the defaults are exactly what
// "EC-Standardparameter" promises: nothing to report.
TEST(AnnexSetMissingFiles, StandardWithoutItsFileGivesTheDefaults) {
  Annex_Tree tree;
  testing::internal::CaptureStderr();
  Activate_Linked_NAD("EC-Standardparameter");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
  EXPECT_EQ(Current_NAD_Set.name, "EC-Standard");
  EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
}

// Without DATA/NAD/Deutschland.NAD the recommended values would be computed
// under the name "Deutschland" (gamma_M1 1.0 instead of 1.1): the run says so
// on standard error and keeps the note for the list.
TEST(AnnexSetMissingFiles, GermanyWithoutItsFileIsReportedNotComputedSilently) {
  for (bool data : {true, false}) {
    SCOPED_TRACE(data ? "file missing" : "DATA not set");
    Annex_Tree tree({.data = data});
    testing::internal::CaptureStderr();
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.0);
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
    EXPECT_NE(diagnostic.find("\"Deutschland\" kann nicht gelesen werden"), std::string::npos) << diagnostic;
    ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
    EXPECT_EQ(diagnostic.find(Get_NAD_Load_Problem()), 0u) << diagnostic;
    EXPECT_EQ(diagnostic.find("Deutschland.NAD") != std::string::npos, data) << diagnostic;

    // Once the file is there, the next activation clears the note.
    tree.Write_Built_In_Annexes();
    Activate_Linked_NAD("Deutschland");
    if (data) {
      EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
      EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
    }
  }
}

// A list built without activating leaves a set that was never loaded: the
// accessors reset it to the defaults, which is not the annex named.
TEST(AnnexSetMissingFiles, SetNeverLoadedUnderGermanyIsReported) {
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  Build_NAD_List();
  testing::internal::CaptureStderr();
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
  EXPECT_NE(Get_NAD_Load_Problem(), nullptr);
}

TEST(AnnexSetMissingFiles, DamagedUserAnnexIsReportedToo) {
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  tree.Write("DRAM/NADS/1.NAD", "kein NAD\n 30 " + Quoted("Projekt A") + " 0\n");
  testing::internal::CaptureStderr();
  Activate_Linked_NAD("Projekt A");
  const std::string diagnostic = testing::internal::GetCapturedStderr();
  EXPECT_STREQ(Get_Active_NAD_Name(), "Projekt A");
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
  EXPECT_NE(diagnostic.find("1.NAD"), std::string::npos) << diagnostic;
  EXPECT_NE(Get_NAD_Load_Problem(), nullptr);
}

}  // namespace
