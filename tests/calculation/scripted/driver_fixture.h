// A plate-buckling position of edition 160 with the shipped annexes, its
// calculation run silently or into a list, with the scripted verifications.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calculation/calculation_driver.h"
#include "materials/nad_set.h"
#include "output/list_capture.h"
#include "output/numbered_headings.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "scripted_verifications.h"
#include "shell/environment_services.h"
#include "support/test_support.h"

namespace driver_test {

// Runs the real position calculation against verification outcomes that a test sets beforehand, so
// the list, the verdict and the governing combination can be checked without real buckling values.
// A test sets its combinations, scripts an outcome for each by zero-based index, then runs into a
// list or silently and reads the returned text or the fields of p. The script is global, so SetUp
// clears it, and the environment variables are in place before p is initialised.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::script = {};
    edition_ = std::make_unique<test_support::Scoped_Environment_Variable>("WKE_APPLICATION_NUMBER", "160");
    data_ = std::make_unique<test_support::Scoped_Environment_Variable>(
        "DATA", (std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")).c_str());
    dram_ = std::make_unique<test_support::Scoped_Environment_Variable>("DRAM", directory_.file("dram").c_str());
    temp_ = std::make_unique<test_support::Scoped_Environment_Variable>("TEMP", directory_.path().c_str());
    std::filesystem::create_directories(directory_.path() / "dram");
    Forget_NAD_State();
    Register_Stdio_Table();
    Setup_Heading_Numbering(0);
    Current_Heading_Level = BASE_HEADING_LEVEL;
    Init_New_Position(&p);
    Set_Combinations(1);
  }
  // Runs while the scoped variables still exist, since members are destroyed only after TearDown.
  void TearDown() override {
    Free_Load_Lists(&p);
    Free_Calculation_Results(&p);
    Forget_NAD_State();
  }

  // n combinations, each N = -1000 kN, designations blank.
  void Set_Combinations(int n) {
    // SetUp has already made one combination, so a test asking for more must release that list
    // first.
    Free_Load_Lists(&p);
    Init_Load_Lists(&p, n);
    for (int i = 0; i < p.first_count; ++i) p.first_list[i].N = -1.0e6;
  }

  // Scripts combination i (zero-based) to report U (and U_p = U).
  void Script_U(int i, double U, int not_met = 0) {
    scripted::Buckling_Outcome& o = scripted::script.buckling[i];
    // Only U, U_p and not_met change; U_v, fails or check set earlier stay until the script is
    // reset.
    o.U = o.U_p = U;
    o.not_met = not_met;
  }
  void Script_Failure(int i) { scripted::script.buckling[i].fails = 1; }

  // The list body a run writes.
  std::string Run_List() {
    output_test::List_Capture list;
    // Restarts the numbering so that a second run in the same test begins at "1." again.
    Setup_Heading_Numbering(0);
    Calculate_Position(&p, list.get());
    Close_Text_Block(list.get());
    return list.text();
  }
  void Run_Silent() { Calculate_Position(&p, nullptr); }

  // The numbered level-1 headings of a list, in their order ("1. Eingabeprotokoll").
  static std::vector<std::string> Headings(const std::string& list) {
    std::vector<std::string> headings;
    const std::string mark = "\n \316@";
    for (std::size_t at = list.find(mark); at != std::string::npos; at = list.find(mark, at + 1)) {
      const std::size_t start = at + mark.size();
      // From "\n \316@1. Eingabeprotokoll\n" this keeps "1. Eingabeprotokoll"; without a closing
      // newline, substr stops at the end of the text.
      headings.push_back(list.substr(start, list.find('\n', start) - start));
    }
    return headings;
  }

  std::string Result_File() const { return directory_.file("beulres.dat"); }

  // Declared before the scoped variables, so it is destroyed after them.
  test_support::Temporary_Directory directory_;
  Position_Record p;

 private:
  std::unique_ptr<test_support::Scoped_Environment_Variable> edition_, data_, dram_, temp_;
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace driver_test
