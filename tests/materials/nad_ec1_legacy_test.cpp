// The EN 1991 wind and snow tables of an annex, the migration of the old
// annex list with its EN 1990 and EN 1992 parts, and the links of old
// positions to the entries of the old annex list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "annex_tree.h"
#include "materials/nad_ec1_tables.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_file.h"
#include "materials/nad_legacy_list.h"
#include "materials/nad_set.h"

namespace {

using annex_test::Annex_File;
using annex_test::Annex_Tree;
using annex_test::Contents_Of;
using annex_test::EC3_Body;
using annex_test::Quoted;
using annex_test::Stream_Of;

// Tables 1, 8 and 9; table 1 of 2 columns and 3 rows.
const char* const DEFINITIONS =
    "#TAB1\nWindzonen\nGeschwindigkeitsdruck\n10 20 110 220\n60 80 1 2\n2 3 q_p\n"
    "#TAB8\nSchneelast NA\nZonen\n0 0 10 10\n5 5 0 0\n1 2 s_k\n"
    "#TAB9\nSchneelast EN\nZonen\n0 0 10 10\n5 5 0 0\n2 1 s_k\n";

// The built-in value file: "EC-Standardparameter", a section whose name
// begins with "Deutschland", then "Deutschland".
const char* const BUILT_IN_VALUES =
    "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 3 4\n\n"
    "~TAB1\nStandardwerte\n 1.000 2.000\n 3.000 4.000\n 5.000 6.000\n\n"
    "~TAB8\nStandard 8\n 8.000 8.500\n\n"
    "~TAB9\nStandard 9\n 9.000 9.500\n\n"
    "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
    "#NAD\nDeutschland Nord\n2\n~TAB1\nNord\n 7 7 7 7 7 7\n"
    "#NAD\nDeutschland\n2\n~TAB1\nDE\n 11 12 13 14 15 16\n~TAB8\nDE 8\n 18 18.5\n~TAB9\nDE 9\n 19 19.5\n";

class EC1_Tables_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.Write_Built_In_Annexes();
    tree_.Write("DATA/NAD/WUSL-Tabs.def", DEFINITIONS);
    tree_.Write("DATA/NAD/WUSL-Tabs.val", BUILT_IN_VALUES);
    tree_.Write("DRAM/NADS/1.NAD", Annex_File(30, "Mein NAD", 0));
    tree_.Write("DRAM/WUSL-NADs.def", "#NAD\nMein NAD\n1\n~TAB1\nEigen\n 21 22 23 24 25 26\n");
  }
  Annex_Tree tree_;
};

TEST_F(EC1_Tables_Test, ResetReadsTheDefinitionsAndTheStandardSection) {
  NAD_Set set;
  Reset_NAD_Set(&set);
  const NAD_EC1_Tables& t = set.ec1;
  for (int n = 1; n <= EC1_TABLE_COUNT; ++n) EXPECT_EQ(t.tables[n - 1].has_value(), n == 1 || n == 8 || n == 9) << n;
  const NAD_EC1_Table& wind = *t.tables[0];
  EXPECT_EQ(wind.title, "Windzonen");
  EXPECT_EQ(wind.subtitle, "Geschwindigkeitsdruck");
  EXPECT_EQ(wind.label, "q_p");
  EXPECT_EQ(wind.columns, 2);
  EXPECT_EQ(wind.rows, 3);
  const int picture[] = {10, 20, 110, 220}, extent[] = {50, 60, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(wind.picture[i], picture[i]);
    EXPECT_EQ(wind.extent[i], extent[i]);
  }
  EXPECT_EQ(wind.loaded, 1);
  EXPECT_EQ(wind.loaded_name, "Standardwerte");
  EXPECT_DOUBLE_EQ(wind.values[1 + 2 * wind.columns], 6.0);  // column 1 of row 2 at k + j x columns
  EXPECT_EQ(t.data_1, 3);
  EXPECT_EQ(t.data_2, 4);
  for (int i = 0; i < EC1_EXTRA_NUMBERS; ++i) EXPECT_EQ(t.extra[i], i + 1);  // count 12: ten numbers
}

// The table files read alike whatever their line ends: the titles without
// a line end's byte, the values where they stand.  A value begun as a
// number that is none ("5.000x", which a scan took as 5) refuses the
// table's values as a whole: none loaded, all 0.
TEST_F(EC1_Tables_Test, TheTablesReadAlikeForEveryLineEnd) {
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const bool damaged : {false, true}) {
      SCOPED_TRACE(test_support::Line_End_Name(line_end) + (damaged ? ", damaged" : ""));
      Forget_NAD_State();  // a run of its own
      std::string values = BUILT_IN_VALUES;
      if (damaged) values.replace(values.find(" 5.000"), 6, " 5.000x");
      tree_.Write("DATA/NAD/WUSL-Tabs.def", test_support::With_Line_Ends(DEFINITIONS, line_end));
      tree_.Write("DATA/NAD/WUSL-Tabs.val", test_support::With_Line_Ends(values, line_end));
      NAD_Set set;
      Reset_NAD_Set(&set);
      const NAD_EC1_Tables& t = set.ec1;
      ASSERT_TRUE(t.tables[0].has_value());
      const NAD_EC1_Table& wind = *t.tables[0];
      EXPECT_EQ(wind.title, "Windzonen");
      EXPECT_EQ(wind.subtitle, "Geschwindigkeitsdruck");
      EXPECT_EQ(wind.label, "q_p");
      EXPECT_EQ(wind.loaded, damaged ? 0 : 1);
      EXPECT_DOUBLE_EQ(wind.values[1 + 2 * wind.columns], damaged ? 0.0 : 6.0);
      ASSERT_TRUE(t.tables[8].has_value());
      EXPECT_DOUBLE_EQ(t.tables[8]->values[1], 9.5);  // the tables after it read
      EXPECT_EQ(t.data_1, 3);
      EXPECT_EQ(t.extra[EC1_EXTRA_NUMBERS - 1], EC1_EXTRA_NUMBERS);
    }
  }
}

TEST_F(EC1_Tables_Test, TheAnnexSwitchDecidesTheTableNotLoaded) {
  struct Case {
    const char* annex;
    int mode;
    int not_loaded;  // table
    double wind_first;
  } cases[] = {
      {"Deutschland", 2, 9, 11.0},  // NA_DE 1; the section's name is matched whole, not "Deutschland Nord"
      {"EC-Standardparameter", 1, 8, 1.0},
      {"Mein NAD", 1, 8, 21.0},  // a user annex reads DRAM/WUSL-NADs.def
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annex);
    Activate_Linked_NAD(c.annex);
    const NAD_EC1_Tables& t = Current_NAD_Set.ec1;
    EXPECT_EQ(t.mode, c.mode);
    const NAD_EC1_Table& dropped = *t.tables[c.not_loaded - 1];
    const NAD_EC1_Table& kept = *t.tables[(c.not_loaded == 9 ? 8 : 9) - 1];
    EXPECT_EQ(dropped.loaded, 0);
    EXPECT_FALSE(dropped.loaded_name.has_value());
    EXPECT_EQ(kept.loaded, 1);
    EXPECT_DOUBLE_EQ(t.tables[0]->values[0], c.wind_first);
  }
  EXPECT_DOUBLE_EQ(Current_NAD_Set.ec1.tables[8]->values[1], 9.5);  // the standard section's table 9
}

TEST_F(EC1_Tables_Test, DefinitionsAreReadOncePerRun) {
  Activate_Linked_NAD("Deutschland");
  tree_.Write("DATA/NAD/WUSL-Tabs.def", "#TAB2\nAnders\nNeu\n0 0 1 1\n0 0 0 0\n1 1 x\n");
  Activate_Linked_NAD("EC-Standardparameter");
  EXPECT_TRUE(Current_NAD_Set.ec1.tables[0].has_value());
  EXPECT_FALSE(Current_NAD_Set.ec1.tables[1].has_value());

  Forget_NAD_State();  // the next run
  Activate_Linked_NAD("EC-Standardparameter");
  EXPECT_FALSE(Current_NAD_Set.ec1.tables[0].has_value());
  EXPECT_EQ(Current_NAD_Set.ec1.tables[1]->title, "Anders");
}

// A definition of fewer than 1 or more than 10,000 values is not allocated:
// it ends the reading like an incomplete one.
TEST_F(EC1_Tables_Test, DefinitionOutOfBoundsEndsTheReading) {
  for (const char* size : {"0 4", "-2 -3", "101 100", "2147483647 2"}) {
    SCOPED_TRACE(size);
    Forget_NAD_State();
    tree_.Write("DATA/NAD/WUSL-Tabs.def", std::string(DEFINITIONS).substr(0, std::string(DEFINITIONS).find("#TAB9")) +
                                               "#TAB5\nKaputt\nZu gro\xe1\n0 0 1 1\n0 0 0 0\n" + size + " x\n" +
                                               "#TAB6\nDanach\nNicht gelesen\n0 0 1 1\n0 0 0 0\n1 1 y\n");
    NAD_EC1_Tables tables;
    EXPECT_EQ(Read_EC1_Definitions(&tables), 2);
    EXPECT_FALSE(tables.tables[4].has_value());
    EXPECT_FALSE(tables.tables[5].has_value());
  }
  NAD_EC1_Tables largest;
  tree_.Write("DATA/NAD/WUSL-Tabs.def", "#TAB3\nGro\xe1\nGrenze\n0 0 1 1\n0 0 0 0\n100 100 z\n");
  EXPECT_EQ(Read_EC1_Definitions(&largest), 1);
  EXPECT_EQ(largest.tables[2]->values.size(), 10000u);
}

// ---------------------------------------------------------------------------
// The old annex list

// The old load factors of EN 1990 Tables A1.2(B) and A1.1 as the old list
// wrote them, the first factor given.
std::string Load_Factors(const std::string& first) {
  return " Lastfaktoren 1\n " + first +
         " 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n"
         " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 1.0 1.0 0 0\n"
         " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 0 0 1.0 1.0\n"
         " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 0 0 0 0\n"
         " 0.7 0.5 0.3 0.7 0.7 0.6 1.0 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0"
         " 0.5 0.2 0 0.7 0.5 0.2 0.6 0.2 0 0.6 0.5 0 1.0 1.0 1.0 0.8 0.7 0.5\n";
}

// Items 2 to 5 of an old annex: EN 1992 body (may be empty), EN 1993 in the
// old format, no EN 1995, the load factors.
std::string Old_Annex(const std::string& ec2_body, int ec3_header, double gamma_M1, const std::string& first_factor) {
  return ec2_body + " EC3 Parameter\n " + std::to_string(ec3_header) + "\n" + EC3_Body(1.0, gamma_M1, 1.25) +
         Load_Factors(first_factor);
}

std::string Old_Entry(int code, const std::string& name, const std::string& annex) {
  return "#NAD\n " + std::to_string(code) + " " + Quoted(name) + "\n" + annex;
}

std::string Written_EC2(const NAD_EC2_Group& group) {
  File_Handle file(std::tmpfile());
  Write_NAD_EC2_Group(file.get(), &group);
  return Contents_Of(file.get());
}

TEST(NadMigrationGroups, EN1990AndEN1992PartsReadBackFromTheMigratedFiles) {
  Annex_Tree tree;
  NAD_EC2_Group first, second;
  first.k_redistribution[4] = 0.75;
  second.header = 1;
  second.r_inf_post_tensioned = 0.95;
  tree.Write("DRAM/NADs-EC2.DEF", Old_Entry(21, "Erstes", Old_Annex(Written_EC2(first), 0, 1.0, "1.40")) +
                                      Old_Entry(22, "Zweites", Old_Annex(Written_EC2(second), 1, 1.1, "1.45")));
  EXPECT_EQ(Safeguard_Proper_Version(), 0);
  struct Expected {
    const NAD_EC2_Group& ec2;
    double first_factor;
  } expected[] = {{first, 1.40}, {second, 1.45}};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const std::string text = test_support::Read_File(tree.File("DRAM/NADS/" + std::to_string(n) + ".NAD"));
    EXPECT_NE(text.find("\n\n\n#EC0\n"), std::string::npos);
    EXPECT_NE(text.find(" 0.50\n\n#EC2\n"), std::string::npos);  // after the psi_2E line without line end
    NAD_Set set;
    File_Handle file = Stream_Of(text);
    ASSERT_EQ(Read_NAD_File(file.get(), &set), 1);
    EXPECT_EQ(set.ec2, expected[n - 1].ec2);
    NAD_EC0_Group ec0;
    ec0.building[0][0][0] = expected[n - 1].first_factor;
    ec0.version = NAD_EC0_VERSION;
    EXPECT_EQ(set.ec0, ec0);
  }
}

// The old list: entry A with a name longer than 25 characters, B "Deutschland
// alt" and C with the German header in EN 1993.
constexpr const char* NAME_A = "Projekt Halle Nord, Bauteil 7";  // 29 characters
const std::string NAME_A_KEPT = std::string(NAME_A).substr(0, 27);

class Legacy_Link_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.Write_Built_In_Annexes();
    tree_.Write("DRAM/NADs-EC2.DEF", Old_Entry(40, NAME_A, Old_Annex("", 0, 1.05, "1.35")) +
                                         Old_Entry(18, "Deutschland alt", Old_Annex("", 1, 1.1, "1.35")) +
                                         Old_Entry(41, "Halle C", Old_Annex("", 1, 1.2, "1.35")));
  }

  // Reads an old position holding the annex and activates what it links to.
  std::string Link(const std::string& annex, std::string* warning = nullptr) {
    File_Handle position = Stream_Of("22\n 1 2 3\nACTIV_NAD_EC2\n" + annex);
    EXPECT_EQ(Read_Legacy_NAD_Key(position.get()), 1);
    const std::string name = Get_Legacy_NAD_Name();
    testing::internal::CaptureStderr();
    Activate_Linked_NAD(name.c_str());
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    if (warning) *warning = diagnostic;
    return name;
  }

  Annex_Tree tree_;
};

TEST_F(Legacy_Link_Test, OldPositionsLinkToEqualEntries) {
  struct Case {
    const char* source;
    int ec3_header;
    double gamma_M1;
    const char* first_factor;
    std::string linked;
    std::string active;
    double gamma_M1_in_force;
  } cases[] = {
      {"equal to A", 0, 1.05, "1.35", NAME_A_KEPT, NAME_A_KEPT, 1.05},
      {"load factor 0.00005 apart", 0, 1.05, "1.35005", NAME_A_KEPT, NAME_A_KEPT, 1.05},
      {"load factor 0.0002 apart", 0, 1.05, "1.3502", "lokale Definitionen", "Deutschland", 1.1},
      {"the defaults", 0, 1.0, "1.35", "EC-Standardparameter", "EC-Standardparameter", 1.0},
      {"equal to B", 1, 1.1, "1.35", "Deutschland alt", "Deutschland alt", 1.1},
      // B and the position both carry the German header: the search ends
      // at B and never reaches C.
      {"equal to C behind B", 1, 1.2, "1.35", "lokale Definitionen", "Deutschland", 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Forget_NAD_State();  // a run of its own
    std::string warning;
    EXPECT_EQ(Link(Old_Annex("", c.ec3_header, c.gamma_M1, c.first_factor), &warning), c.linked);
    EXPECT_EQ(warning, "");
    EXPECT_STREQ(Get_Active_NAD_Name(), c.active.c_str());
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters().ec3_1.gamma_M1, c.gamma_M1_in_force);
    EXPECT_EQ(Current_NAD_Set.user_flag, c.active != "Deutschland" && c.active != "EC-Standardparameter" ? 1 : 0);
  }
}

// The old list and an old position read alike whatever their line ends:
// the key "ACTIV_NAD_EC2" begins its line in a file of CR line ends too
// (read as one line, the key was found and the annex after it not), and
// the parts of each entry are found by their lines.
TEST_F(Legacy_Link_Test, OldListsAndPositionsLinkAlikeForEveryLineEnd) {
  const std::string old_list = test_support::Read_File(tree_.File("DRAM/NADs-EC2.DEF"));
  for (const std::string& line_end : test_support::Line_Ends()) {
    SCOPED_TRACE(test_support::Line_End_Name(line_end));
    tree_.Write("DRAM/NADs-EC2.DEF", test_support::With_Line_Ends(old_list, line_end));
    for (const auto& [ec3_header, gamma_M1, linked] :
         {std::tuple<int, double, std::string>{0, 1.05, NAME_A_KEPT}, {1, 1.1, "Deutschland alt"}}) {
      Forget_NAD_State();  // a run of its own
      File_Handle position = Stream_Of(test_support::With_Line_Ends(
          "22\n 1 2 3\nACTIV_NAD_EC2\n" + Old_Annex("", ec3_header, gamma_M1, "1.35"), line_end));
      EXPECT_EQ(Read_Legacy_NAD_Key(position.get()), 1);
      EXPECT_EQ(Get_Legacy_NAD_Name(), linked);
      EXPECT_EQ(Legacy_NAD_List.entries.size(), 4u);  // default, A, B and C: the position's annex linked
    }
  }
}

TEST_F(Legacy_Link_Test, ASecondOldPositionLinksToTheEntryTheFirstLeft) {
  const std::string unmatched = Old_Annex("", 0, 1.05, "1.3502");
  EXPECT_EQ(Link(unmatched), "lokale Definitionen");
  const std::size_t entries = Legacy_NAD_List.entries.size();
  EXPECT_EQ(entries, 5u);  // default, A, B, C and the first position's annex
  EXPECT_EQ(Link(unmatched), "lokale Definitionen");
  EXPECT_EQ(Legacy_NAD_List.entries.size(), entries);  // linked to the kept entry, the new one dropped
  EXPECT_EQ(Legacy_NAD_List.current, &Legacy_NAD_List.entries.back());
  EXPECT_EQ(Link(Old_Annex("", 0, 1.05, "1.35")), NAME_A_KEPT);
  EXPECT_EQ(Legacy_NAD_List.entries.size(), entries);
}

TEST_F(Legacy_Link_Test, WithoutTheOldKeyOrOldListNothingIsLinked) {
  File_Handle position = Stream_Of("22\n\n\nACTIV_NADNAME\n" + Quoted("Deutschland") + "\n");
  EXPECT_EQ(Read_Legacy_NAD_Key(position.get()), 0);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Deutschland alt");  // the first entry of code 18 is current

  Annex_Tree bare({.dram = false});
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
  EXPECT_EQ(Legacy_NAD_List.entries.size(), 1u);
}

}  // namespace
