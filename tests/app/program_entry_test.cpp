// Start-up of the program as the environment runs it: arguments, the checks
// of the environment and the exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Run_Process;
using test_support::Temporary_Directory;
using test_support::Write_File;

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(tree_.path() / "EXEC");
    std::filesystem::create_directories(tree_.path() / "private");
    std::filesystem::create_directories(tree_.path() / "work");
    environment_ = {
        {"EXEC", tree_.file("EXEC")},
        {"WKE_PRIVATE_DATAPATH", tree_.file("private")},
        {"WKE_APPLICATION_NUMBER", "160"},
        {"WKE_TRACE", tree_.file("trace")},
    };
  }

  test_support::Process_Result Run(const std::vector<std::string>& arguments) {
    return Run_Process(EC3_EXECUTABLE, arguments, environment_, tree_.file("work"));
  }

  bool Work_Directory_Empty() const { return std::filesystem::is_empty(tree_.path() / "work"); }

  Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

TEST_F(ProgramStart, FewerThanFourArgumentsPrintTheUsageLine) {
  const auto result = Run({"ec3details", "a", "b", "c"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "usage: ec3details Bauteilkennung Icon-Id File-Id Pos-Id\n");
  EXPECT_TRUE(Work_Directory_Empty());
}

TEST_F(ProgramStart, WithoutExecItEndsSilently) {
  environment_.erase("EXEC");
  environment_.erase("WKE_TRACE");
  const auto result = Run({"ec3details", "B001", "1", "2", "3", "-refresh"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(result.standard_error, "");
  EXPECT_TRUE(Work_Directory_Empty());
}

TEST_F(ProgramStart, WithoutPrivateDataDirectoryItEndsSilently) {
  environment_.erase("WKE_PRIVATE_DATAPATH");
  const auto result = Run({"ec3details", "B001", "1", "2", "3", "-refresh"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_TRUE(Work_Directory_Empty());
  EXPECT_EQ(Read_File(tree_.file("trace")).find("WKESetStdioFctPtr"), std::string::npos);
}

TEST_F(ProgramStart, BatchRunEndsWithCodeOneAndOpensNoWindow) {
  Write_File(tree_.file("work/B001_02.TXT"), "12:Hallendach\n");
  const auto result = Run({"ec3details", "B001", "1", "2", "12", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  const std::string trace = Read_File(tree_.file("trace"));
  EXPECT_NE(trace.find("WKESetStdioFctPtr 18\nSet_MouseWheel_Activity 1\nInit_RFont\n"), std::string::npos);
  EXPECT_EQ(trace.find("Init_Grafik_Mode"), std::string::npos);
}

TEST_F(ProgramStart, AnyOtherFifthArgumentStartsInteractively) {
  EXPECT_EQ(Run({"ec3details", "B001", "1", "2", "12", "-other"}).exit_code, 0);
  EXPECT_EQ(Run({"ec3details", "B001", "1", "2", "12"}).exit_code, 0);
}

}  // namespace
