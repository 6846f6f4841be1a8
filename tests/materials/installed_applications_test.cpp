// The registry of installed applications and the rule flags of the EN 1993
// printouts that it decides.
#include "materials/installed_applications.h"

#include <gtest/gtest.h>

#include <string>

#include "annex_tree.h"
#include "materials/nad_ec3_group.h"

namespace {

using test_support::Scoped_Environment_Variable;

const std::string FIXTURE_EXEC = std::string(EC3_TEST_DATA "/materials/exec");

// The fixture environment: EXEC/Z9-STRAV/APP0162.DEF ("#NADS 3"),
// Z9-STRIX/APP0160.DEF (masks "1 0 0 11111 0 ..." on the line after "#NADS
// -1", «Plattenbeulen», service «Stahlbau»), Z9-STRIX/APP0161.DEF (masks on
// the "#NADS" line, "#GROUP" «Sonderprobleme»), Z9-STRUN/APP0151.DEF ("#NADS
// 2"), Z9-STRUN/APP0163.DEF ("#NADS 0": no entry), Z9-STRUN/APPX.DEF (not a
// description file), Z9-ZZZ/APP0160.DEF (a second 160, found last).
class Registry_Test : public ::testing::Test {
 protected:
  void SetUp() override { Forget_Installed_Applications(); }
  void TearDown() override { Forget_Installed_Applications(); }
};

TEST_F(Registry_Test, ReadsTheDescriptionFilesOfEveryDirectory) {
  Scoped_Environment_Variable exec("EXEC", FIXTURE_EXEC.c_str());
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "160");
  Scan_Installed_Applications();
  const auto& entries = Installed_Applications();
  ASSERT_EQ(entries.size(), 5u);

  EXPECT_EQ(entries[0].application_number, 162);
  EXPECT_EQ(entries[0].name, "Z9-STRAV");
  EXPECT_EQ(entries[0].service, "Bauteil");
  EXPECT_EQ(entries[0].has_masks, 0);
  EXPECT_EQ(entries[0].mask_bits, 3);

  EXPECT_EQ(entries[1].application_number, 160);
  EXPECT_EQ(entries[1].name, "PLATTENBEULEN");
  EXPECT_EQ(entries[1].service, "Stahlbau");
  EXPECT_EQ(entries[1].has_masks, 1);
  EXPECT_EQ(entries[1].mask_bits, (1 << 0) | (1 << 3));  // "1" for EN 1990 and "11111" for EN 1993
  EXPECT_EQ(entries[1].masks[0].value_or("-"), "1");
  EXPECT_FALSE(entries[1].masks[2].has_value());
  EXPECT_EQ(entries[1].masks[3].value_or("-"), "11111");

  EXPECT_EQ(entries[2].application_number, 161);
  EXPECT_EQ(entries[2].name, "Z9-STRIX");
  EXPECT_EQ(entries[2].service, "Sonderprobleme");  // "#GROUP" replaces "#SERVICE"
  EXPECT_EQ(entries[2].masks[3].value_or("-"), "11111000000");

  EXPECT_EQ(entries[3].application_number, 151);
  EXPECT_EQ(entries[4].application_number, 160);
  EXPECT_EQ(entries[4].name, "DOPPELT");

  // The first of the two files of application 160 is the running one.
  EXPECT_EQ(Find_Running_Application(), 160);
  EXPECT_EQ(Running_Application_Has_Masks(), 1);
}

TEST_F(Registry_Test, MaskTestOfTheRunningApplication) {
  Scoped_Environment_Variable exec("EXEC", FIXTURE_EXEC.c_str());
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "160");
  Scan_Installed_Applications();
  struct Case {
    int eurocode, k, shown;
  } cases[] = {
      {0, 0, 1}, {0, 1, 0},             // EN 1990 mask "1": only rule 0
      {2, 0, 1}, {2, 40, 1},            // no EN 1992 mask: every rule
      {3, 0, 1}, {3, 4, 1}, {3, 5, 0},  // EN 1993 mask "11111": rules 0 to 4
      {3, -1, 0}, {10, 3, 1}, {-1, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "EN 199" << c.eurocode << " rule " << c.k);
    EXPECT_EQ(Is_NAD_Rule_Shown(c.eurocode, c.k), c.shown);
  }
}

// Rule flags 0 to 10 of the EN 1993 printouts, written as a string of digits.
std::string Rule_Flags() {
  Select_NAD_Rules_Shown();
  std::string flags;
  for (int shown : NAD_EC3_Rules_Shown) flags += shown ? '1' : '0';
  return flags;
}

TEST_F(Registry_Test, RuleFlagsFromMasksNumbersOrEverything) {
  struct Case {
    const char* application;
    const char* exec;
    const char* flags;
  } cases[] = {
      {"160", FIXTURE_EXEC.c_str(), "11111000000"},  // mask "11111": no LTB, imperfections, fire
      {"161", FIXTURE_EXEC.c_str(), "11111000000"},  // the same mask on the "#NADS" line
      {"151", FIXTURE_EXEC.c_str(), "11001100000"},  // no masks: built-in choice of 151
      {"162", FIXTURE_EXEC.c_str(), "00000000000"},  // no masks, no built-in choice
      {"163", FIXTURE_EXEC.c_str(), "11111111111"},  // no entry ("#NADS 0"): everything
      {"160", nullptr, "11111111111"},               // no EXEC: no registry, everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.application << (c.exec ? "" : " without EXEC"));
    Forget_Installed_Applications();
    Scoped_Environment_Variable exec("EXEC", c.exec);
    Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", c.application);
    Scan_Installed_Applications();
    EXPECT_EQ(Rule_Flags(), c.flags);
  }
}

TEST_F(Registry_Test, ShortMaskSwitchesOffEveryLaterRuleAndZeroSwitchesOff) {
  test_support::Temporary_Directory tree;
  std::filesystem::create_directories(tree.path() / "Z9-STRIX");
  test_support::Write_File(tree.file("Z9-STRIX/app0160.def"), "#NADS -1\n0 0 0 101 0 0 0 0 0 0\n");
  Scoped_Environment_Variable exec("EXEC", tree.path().c_str());
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "160");
  Scan_Installed_Applications();
  EXPECT_EQ(Rule_Flags(), "10100000000");
}

TEST_F(Registry_Test, ReadOncePerRun) {
  test_support::Temporary_Directory tree;
  std::filesystem::create_directories(tree.path() / "A");
  Scoped_Environment_Variable exec("EXEC", tree.path().c_str());
  Scoped_Environment_Variable application("WKE_APPLICATION_NUMBER", "160");
  Scan_Installed_Applications();
  test_support::Write_File(tree.file("A/APP0160.DEF"), "#NADS 4\n");
  Scan_Installed_Applications();
  EXPECT_TRUE(Installed_Applications().empty());
  EXPECT_EQ(Find_Running_Application(), 0);
}

}  // namespace
