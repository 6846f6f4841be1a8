// The profile manager of this machine (tools/profile_manager) writes its
// answer %TEMP%\PROFIL whole, as every whole file is written: under a
// temporary name of its own, unique to the run and created exclusively,
// then renamed.  It once wrote it under the fixed name PROFIL.neu, which two
// managers would share and which anything standing under that name (a
// crashed run's leftover, a folder) blocked.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using test_support::Read_File;

// The manager's script on its screen of 640 x 480: the tab "HE B", the
// filter "300", the first row, OK.
constexpr const char* PICK_HE300B =
    "click 179 43\nclick 100 75\ntype \"300\"\nkey enter\nclick 100 133\nclick 575 451\n";

TEST(Profile_Manager_Answer, TheAnswerIsWrittenUnderNoFixedTemporaryName) {
  const test_support::Temporary_Directory tree;
  const std::string temp = tree.file("temp");
  std::filesystem::create_directories(temp);
  // The fixed name taken: a folder stands there.
  std::filesystem::create_directory(temp + "/PROFIL.neu");
  test_support::Write_File(tree.file("script"), PICK_HE300B);
  const std::map<std::string, std::string> environment = {
      {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
      {"TEMP", temp},
      {"WKE_PROFILE_MANAGER_SCRIPT", tree.file("script")},
      {"WKE_PROFILE_MANAGER_TRACE", tree.file("trace")},
  };
  const auto result = test_support::Run_Process(std::string(EC3_BINARY_ROOT "/tools/profile_manager/PROFILE"),
                                                {"PROFILE", "TRANSFER"}, environment, tree.path().string());
  EXPECT_EQ(result.exit_code, 0) << result.standard_error;
  EXPECT_EQ(Read_File(temp + "/PROFIL"), "HE300B\n");
  // Nothing beside the answer but the folder that was there.
  EXPECT_EQ(test_support::Temporary_Files_Of(temp + "/PROFIL"), std::vector<std::string>{temp + "/PROFIL.neu"});
  EXPECT_TRUE(std::filesystem::is_empty(temp + "/PROFIL.neu"));
}

}  // namespace
