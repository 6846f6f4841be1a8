// A committed sample position of examples/component, read by the program's
// own position-file reader in the environment of its edition: the
// application number, the profiles and annexes of the example environment
// (DATA) and the user's annexes in a temporary directory (DRAM).  `p` is the
// position read, `sample` the one a test builds to compare; both are freed
// after the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calculation/calculation_driver.h"
#include "materials/nad_set.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "support/test_support.h"

namespace sample_test {

inline const std::string SOURCE_ROOT = std::string(EC3_TEST_DATA "/../..");

constexpr double STORED = 1e-6;  // "%lf" keeps six decimals

// The sample file of the component B001 for the file id (B001_<id>.INP).
inline std::string Sample_File(int file_id) {
  return SOURCE_ROOT + "/examples/component/B001_0" + std::to_string(file_id) + ".INP";
}

class Sample_Position_Test : public ::testing::Test {
 protected:
  // edition: the application number as text ("162"); file: the sample's path.
  Sample_Position_Test(const char* edition, std::string file)
      : file_(std::move(file)), edition_("WKE_APPLICATION_NUMBER", edition) {}

  void SetUp() override {
    Forget_NAD_State();
    Register_Stdio_Table();
  }
  void TearDown() override {
    for (Position_Record* r : {&p, &sample}) {
      Free_Load_Lists(r);
      Free_Calculation_Results(r);
    }
    Forget_NAD_State();
  }

  // The committed file into p, and the annex it names activated.
  void Read_Sample() {
    File_Handle in(std::fopen(file_.c_str(), "r"));
    ASSERT_TRUE(in) << file_;
    Init_New_Position(&p);
    ASSERT_EQ(Read_Position_File(in.get(), &p), 0);
    Read_Active_NAD_Key(in.get());
  }

  const std::string file_;
  test_support::Scoped_Environment_Variable edition_;
  test_support::Scoped_Environment_Variable data_{"DATA", (SOURCE_ROOT + "/examples/environment/DATA").c_str()};
  test_support::Temporary_Directory directory_;
  test_support::Scoped_Environment_Variable dram_{"DRAM", directory_.path().c_str()};
  Position_Record p, sample;
};

}  // namespace sample_test
