// The annex in force: the list of annexes, activation and its fallbacks, the
// accessors, the display names and the position file's key.
#include "materials/nad_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex_tree.h"
#include "materials/nad_file.h"
#include "shell/program_values.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using annex_test::EC3_Body;
using annex_test::Quoted;
using annex_test::Stream_Of;

// The text with every occurrence of from replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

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

// Without the sheets (as in a batch run) an annex that is not installed
// stays named and is not in force: nothing is computed under "Deutschland"
// in its place (the recommended values stay in the set, never the German).
TEST_F(Annex_Set_Test, LinkedAnnexesAndTheirDisplayNames) {
  struct Case {
    const char* linked;
    const char* active;
    const char* display;
    double gamma_M1;
    bool installed;
  } cases[] = {
      {"Projekt A", "Projekt A", "Projekt A (benutzerdefiniert)", 1.05, true},
      {"EC-Standardparameter", "EC-Standardparameter", "EC-Standardparameter", 1.0, true},
      // The built-in "Deutschland" is found first; the user annex of that
      // name is never reached by name.
      {"Deutschland", "Deutschland", "Deutschland", 1.1, true},
      {nullptr, "Deutschland", "Deutschland", 1.1, true},
      {"lokale Definitionen", "Deutschland", "Deutschland", 1.1, true},
      // beyond the gap: not in the list
      {"Nach der L\x81""cke", "Nach der L\x81""cke", "Nach der L\x81""cke (benutzerdefiniert)", 1.0, false},
      {"projekt a", "projekt a", "projekt a (benutzerdefiniert)", 1.0, false},  // names compare exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked ? c.linked : "(none)");
    Activate_Linked_NAD("Projekt A");  // something else in force before
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_Linked_NAD(c.linked), 0);
    EXPECT_STREQ(Get_Active_NAD_Name(), c.active);
    EXPECT_STREQ(Get_NAD_Display_Name(), c.display);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, c.gamma_M1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said when the run starts, not here
    if (c.installed) {
      EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
    } else {
      ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
      EXPECT_EQ(std::string(Get_NAD_Load_Problem()),
                std::string("Das mit der Position verkn\x81pfte NAD \"") + c.linked +
                    "\" ist nicht installiert: es ist nicht unter den NAD im Verzeichnis " + tree_.File("DRAM/NADS") +
                    ". Ohne dieses NAD wird die Position nicht berechnet.");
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

// Without a usable DATA/NAD/Deutschland.NAD the recommended values would be
// in the set under the name "Deutschland" (gamma_M1 1.0 instead of 1.1): the
// annex is not in force, and the text says which annex, which file and why,
// a damaged word by its line and as the file writes it (its head on lines
// 1 to 3, "#EC3" on line 6, the body's EN 1993-1-1 factors on line 8, its
// imperfection denominators on line 10 and the shear-lag note and eta on
// line 13, counted by hand).  The lines are the same whether they end with
// LF, CR LF or CR.  Nothing is said at the activation itself;
// Report_NAD_Not_In_Force says it, once per call, as one line on standard
// error without a window.
TEST(AnnexSetMissingFiles, GermanyWithoutUsableFileIsNotInForce) {
  const std::string head = "NAD/Version 1\n\n 18 " + Quoted("Deutschland") + " 1\n";
  const std::string ec3 = annex_test::EC3_Body(1.0, 1.1, 1.25);
  const std::string not_an_annex = "die Datei <file> ist keine NAD-Datei (sie beginnt nicht mit \"NAD/Version\")";
  const auto damaged = [](const std::string& word) {
    return "der Abschnitt \"#EC3\" (Parameter nach EN 1993) der Datei <file> ist besch\x84" "digt (" + word + ")";
  };
  const auto damaged_head = [](const std::string& word) {
    return "der Kopf der Datei <file> ist besch\x84" "digt (" + word + ")";
  };
  struct Case {
    const char* source;
    bool present;
    std::string contents;
    std::string fault;  // after "Das NAD "Deutschland" kann nicht geladen werden: "; empty: in force
  };
  const Case cases[] = {
      {"missing", false, "", "die Datei <file> ist nicht vorhanden"},
      {"empty", true, "", not_an_annex},
      {"damaged head", true, "NAD/Versoin 1\n" + ec3, not_an_annex},
      {"cut after its head", true, head, "die Datei <file> enth\x84lt keinen Abschnitt \"#EC3\" (Parameter nach EN 1993)"},
      {"EN 1993 section cut short", true, head + "\n\n#EC3\n" + ec3.substr(0, ec3.size() / 2),
       damaged("Zeile 10: die Datei endet hier, vor ihrem letzten Wert")},
      {"a number that is no number", true, head + "\n\n#EC3\n" + Replaced(ec3, "1.100000", "nan"),
       damaged("Zeile 8: \xAEnan\xAF ist keine g\x81ltige Zahl")},
      // "%d" took "3abc" as 3 and "3.0" as 3.
      {"a whole number begun as one", true, head + "\n\n#EC3\n" + Replaced(ec3, " 3 1.2\n", " 3abc 1.2\n"),
       damaged("Zeile 13: \xAE" "3abc\xAF ist keine g\x81ltige Zahl")},
      {"a whole number that is not whole", true, head + "\n\n#EC3\n" + Replaced(ec3, " 3 1.2\n", " 3.0 1.2\n"),
       damaged("Zeile 13: \xAE" "3.0\xAF ist keine ganze Zahl")},
      {"a negative version", true, head + "\n\n#EC3\n" + Replaced(ec3, " 5 1.000000", " -5 1.000000"),
       damaged("Zeile 8: \xAE-5\xAF ist keine Dateiversion")},
      // The ten e0/L denominators on line 10: a word there that is no
      // number was passed over for the recommended value.
      {"a word among the imperfection denominators", true,
       head + "\n\n#EC3\n" + Replaced(ec3, " 350 300 250 ", " 350 300 abc "),
       damaged("Zeile 10: \xAE" "abc\xAF ist keine g\x81ltige Zahl")},
      // Their line left out: the recommended values, as for a block of an
      // older version, which has none.
      {"the imperfection line left out", true, head + "\n\n#EC3\n" + Replaced(ec3, " 350 300 250 200 150 300 250 200 150 100\n", ""), ""},
      {"an EN 1993-1-1 block of version 4", true,
       head + "\n\n#EC3\n" + Replaced(Replaced(ec3, " 350 300 250 200 150 300 250 200 150 100\n", ""), " 5 1.000000", " 4 1.000000"), ""},
      // The block cut before its second line: the next block's line stands
      // where its values would.
      {"the EN 1993-1-1 block cut short", true,
       head + "\n\n#EC3\n" + Replaced(Replaced(ec3, " 350 300 250 200 150 300 250 200 150 100\n", ""), " 0.4 0.75 0 1.0 1 1.0\n", ""),
       damaged("Zeile 9: \xAE" "EC3-8\xAF beginnt schon den n\x84" "chsten Abschnitt, davor fehlen Werte")},
      // The head: code, name and the NA_DE switch, which switches the rules
      // of the German annex.
      {"the NA_DE switch begun as a number", true, Replaced(head, "\xAF 1\n", "\xAF 1x\n") + "\n\n#EC3\n" + ec3,
       damaged_head("Zeile 3: \xAE" "1x\xAF ist keine g\x81ltige Zahl")},
      {"the code not whole", true, Replaced(head, " 18 ", " 18.5 ") + "\n\n#EC3\n" + ec3,
       damaged_head("Zeile 3: \xAE" "18.5\xAF ist keine ganze Zahl")},
      {"the name without its quotes", true, "NAD/Version 1\n\n 18 Deutschland 1\n\n\n#EC3\n" + ec3,
       damaged_head("Zeile 3: \xAE" "Deutschland\xAF ist kein Name zwischen \xAE und \xAF")},
      {"the version no number", true, "NAD/Version x\n\n 18 " + Quoted("Deutschland") + " 1\n\n\n#EC3\n" + ec3,
       damaged_head("Zeile 1: \xAEx\xAF ist keine g\x81ltige Zahl")},
      {"in place", true, head + "\n\n#EC3\n" + ec3, ""},
  };
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.source) + ", " + test_support::Line_End_Name(line_end));
      Annex_Tree tree;
      if (c.present) tree.Write("DATA/NAD/Deutschland.NAD", test_support::With_Line_Ends(c.contents, line_end));
      testing::internal::CaptureStderr();
      Activate_Linked_NAD("Deutschland");
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
      if (c.fault.empty()) {
        EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
        EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
        EXPECT_EQ(Get_NAD_DE_Switch(), 1);
        continue;
      }
      const std::string expected = "Das NAD \"Deutschland\" kann nicht geladen werden: " +
                                   Replaced(c.fault, "<file>", tree.File("DATA/NAD/Deutschland.NAD")) +
                                   ". Ohne dieses NAD wird die Position nicht berechnet.";
      ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
      EXPECT_EQ(Get_NAD_Load_Problem(), expected);
      // A batch run says it in one line on standard error.
      Program.batch_mode = true;
      testing::internal::CaptureStderr();
      EXPECT_EQ(Report_NAD_Not_In_Force(), 1);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), expected + "\n");
      Program.batch_mode = false;

      // Once the file is in place, the next activation puts the annex in force.
      tree.Write_Built_In_Annexes();
      Activate_Linked_NAD("Deutschland");
      EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
      EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
      EXPECT_EQ(Report_NAD_Not_In_Force(), 0);
    }
  }
}

// Something else than a file in the annex's place, and no DATA at all.
TEST(AnnexSetMissingFiles, GermanyWithoutAFileOrDirectoryIsNotInForce) {
  {
    Annex_Tree tree;
    std::filesystem::create_directories(tree.File("DATA/NAD/Deutschland.NAD"));
    testing::internal::CaptureStderr();
    Activate_Linked_NAD("Deutschland");
    testing::internal::GetCapturedStderr();  // the refused data file is said by its own reader
    ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
    EXPECT_NE(std::string(Get_NAD_Load_Problem()).find(tree.File("DATA/NAD/Deutschland.NAD") +
                                                       " ist keine gew\x94hnliche Datei."),
              std::string::npos)
        << Get_NAD_Load_Problem();
  }
  Annex_Tree tree({.data = false});
  Activate_Linked_NAD("Deutschland");
  ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
  EXPECT_EQ(std::string(Get_NAD_Load_Problem()),
            "Das NAD \"Deutschland\" kann nicht geladen werden: die Umgebungsvariable DATA ist nicht gesetzt "
            "(Datei NAD/Deutschland.NAD). Ohne dieses NAD wird die Position nicht berechnet.");
}

// The first accessor of a run, with no annex named yet, activates
// "Deutschland": without its file that annex is not in force either.
TEST(AnnexSetMissingFiles, TheDefaultAnnexWithoutItsFileIsNotInForce) {
  Annex_Tree tree;
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_NE(Get_NAD_Load_Problem(), nullptr);
}

// The recommended values are built in: whatever stands (or does not) at
// DATA/NAD/Standard.NAD, "EC-Standardparameter" is in force with them, and
// after it nothing of a failed "Deutschland" remains.
TEST(AnnexSetMissingFiles, TheRecommendedValuesNeedNoFile) {
  for (const char* contents : {static_cast<const char*>(nullptr), "", "NAD/Version 1\n\n 19 \xAE" "EC-Standardparameter\xAF 0\n"}) {
    SCOPED_TRACE(contents ? contents : "(no file)");
    Annex_Tree tree;
    if (contents) tree.Write("DATA/NAD/Standard.NAD", contents);
    Activate_Linked_NAD("Deutschland");  // without its file
    ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
    testing::internal::CaptureStderr();
    Activate_Linked_NAD("EC-Standardparameter");
    EXPECT_EQ(Report_NAD_Not_In_Force(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
  }
}

// A list built without activating leaves a set that was never loaded: the
// accessors load it from the annex named, never leave it at the defaults
// under that name.
TEST(AnnexSetMissingFiles, SetNeverLoadedIsLoadedFromTheAnnexNamed) {
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  Build_NAD_List();
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, 1.1);
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_GERMANY);
  EXPECT_EQ(Get_NAD_Load_Problem(), nullptr);
}

TEST(AnnexSetMissingFiles, DamagedUserAnnexIsNotInForce) {
  Annex_Tree tree;
  tree.Write_Built_In_Annexes();
  tree.Write("DRAM/NADS/1.NAD", "kein NAD\n 30 " + Quoted("Projekt A") + " 0\n");
  testing::internal::CaptureStderr();
  Activate_Linked_NAD("Projekt A");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_STREQ(Get_Active_NAD_Name(), "Projekt A");
  EXPECT_EQ(Current_NAD_Set.code, NAD_CODE_STANDARD);
  ASSERT_NE(Get_NAD_Load_Problem(), nullptr);
  EXPECT_EQ(std::string(Get_NAD_Load_Problem()),
            "Das NAD \"Projekt A\" kann nicht geladen werden: die Datei " + tree.File("DRAM/NADS/1.NAD") +
                " ist keine NAD-Datei (sie beginnt nicht mit \"NAD/Version\"). Ohne dieses NAD wird die Position "
                "nicht berechnet.");
}

}  // namespace
