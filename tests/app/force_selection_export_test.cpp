// The force selection of this machine (tools/force_selection, Vortakel.exe)
// opens the export file it is given as the program opens its files: a
// regular file only.  It once opened it with a plain fopen, which waits for
// a writer when a FIFO stands under the name, so that the tool and the
// program waiting for its window hung.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/test_support.h"

namespace {

TEST(Force_Selection_Export, AFifoInPlaceOfTheExportFileIsRefusedAndNothingIsHandedOver) {
  const test_support::Temporary_Directory tree;
  const std::string temp = tree.file("temp");
  std::filesystem::create_directories(temp);
  const std::string export_file = tree.file("R001.EX2");
  ASSERT_EQ(mkfifo(export_file.c_str(), 0600), 0);
  const std::map<std::string, std::string> environment = {
      {"TEMP", temp},
      {"WKE_FORCE_SELECTION_TRACE", tree.file("trace")},
  };
  const auto result =
      test_support::Run_Process(std::string(EC3_BINARY_ROOT) + "/tools/force_selection/Vortakel.exe",
                                {"Vortakel.exe", export_file, "10000", "4159", "1", "58"}, environment,
                                tree.path().string());
  EXPECT_EQ(result.exit_code, 1) << result.standard_error;
  EXPECT_FALSE(std::filesystem::exists(temp + "/Vortakel.res"));
  const std::string trace = test_support::Read_File(tree.file("trace"));
  EXPECT_NE(trace.find("Die Exportdatei " + export_file + " kann nicht gelesen werden."), std::string::npos) << trace;
}

}  // namespace
