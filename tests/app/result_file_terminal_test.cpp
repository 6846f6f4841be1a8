// The plate-buckling result file as scripts/run-example.sh shows it: the
// file keeps its bytes -- code page 850, but the "ü" of "erfüllt" in its
// head the byte 0xFC of code page 1252, as the environment's tools read it
// -- and the script converts that byte, so that a UTF-8 terminal shows
// "erfüllt".  It once showed "erf³llt" (0xFC read as code page 850).
#include <gtest/gtest.h>

#include <string>

#include "app/program_session.h"
#include "support/test_support.h"

namespace {

using namespace app_test;

class Result_File_Terminal : public Program_Session {};

TEST_F(Result_File_Terminal, TheScriptShowsErfuelltAndTheFileKeepsItsByte) {
  ASSERT_EQ(Run("work", {"-refresh"}).exit_code, 1);
  const std::string result_file = tree_.file("temp/beulres.dat");
  const std::string bytes = test_support::Read_File(result_file);
  EXPECT_TRUE(Contains(bytes, "#  --    ---    erf\xFCllt\n")) << bytes;

  const std::string command = "source scripts/example-environment.sh; Result_File_To_Terminal < '" + result_file + "'";
  const auto shown = test_support::Run_Process("/bin/bash", {"bash", "-c", command},
                                               {{"LC_ALL", "C.UTF-8"}, {"PATH", "/usr/bin:/bin"}}, EC3_SOURCE_ROOT);
  ASSERT_EQ(shown.exit_code, 0) << shown.standard_error;
  EXPECT_TRUE(Contains(shown.standard_output, "#  --    ---    erf\xC3\xBCllt\n")) << shown.standard_output;
  EXPECT_FALSE(Contains(shown.standard_output, "\xC2\xB3")) << "a \"\xC2\xB3\" where the \"\xC3\xBC\" belongs";
  EXPECT_TRUE(Contains(shown.standard_output, "# Endergebnis: Nachweis erbracht")) << shown.standard_output;
  EXPECT_EQ(test_support::Read_File(result_file), bytes) << "the result file was changed";
}

}  // namespace
