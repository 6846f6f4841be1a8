// The load-introduction sample (examples/component/B001_03.INP) with its
// wheels placed otherwise, and a session on it at the window: edition 163,
// the screen of 1280 × 1024 pixels, drawing traced.
#pragma once

#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "batch_run.h"
#include "support/test_support.h"

namespace app_test {

// The sample's wheel line: F_z,Ed,GZG, H_Ed,GZG, a_R, the loaded flange,
// s_s, e_y, the forces' switch, n_y, the wheel's place, the reinforcement,
// x_e.
inline const std::string SAMPLE_WHEEL =
    "\n 100000.000000 10000.000000 0.000000 0 66.732503 12.500000 0 0.000000 0 0 0.000000\n";

// The sample's wheels a_R apart (mm, as the file writes it) on the top
// flange at e_y.
inline std::string Top_Flange_Wheels(const std::string& sample, const std::string& a_R, const std::string& e_y) {
  return batch_run::Replaced_Once(
      sample, SAMPLE_WHEEL, "\n 100000.000000 10000.000000 " + a_R + " 0 66.732503 " + e_y + " 0 0.000000 0 0 0.000000\n");
}

// The same on the bottom flange, 100 mm from its edge, outside the end
// regions.
inline std::string Bottom_Flange_Wheels(const std::string& sample, const std::string& a_R) {
  return batch_run::Replaced_Once(
      sample, SAMPLE_WHEEL, "\n 100000.000000 10000.000000 " + a_R + " 1 66.732503 0.000000 0 100.000000 1 0 0.000000\n");
}

class Load_Intro_Session : public Program_Session {
 protected:
  void SetUp() override {
    Program_Session::SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = "163";
    environment_["WKE_TRACE_DRAWING"] = "1";
    test_support::Write_File(tree_.file("work/B001_03.TXT"), test_support::Read_File(COMPONENT + "B001_03.TXT"));
  }
  // The position opened at the window, the script played on tab 2, then
  // the session ended: saved (exit code 1) or not (0).  The file in work
  // afterwards; the trace holds this session alone.
  std::string Session(const std::string& position, const std::string& script, bool save) {
    test_support::Write_File(tree_.file("work/B001_03.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result =
        Run_Script(std::string("screen 1280 1024\n") + TAB_2 + script + END + (save ? END_SAVE : END_DISCARD), "3");
    EXPECT_EQ(result.exit_code, save ? 1 : 0) << result.standard_error;
    return Work_File("B001_03.INP");
  }
  // The last paint of tab 2 before the snapshot shot of the session: from
  // the page's first row ("Kranbahnträger") to the snapshot.
  std::string Page_Painted_Before(const std::string& shot) const {
    const std::string trace = Trace();
    const std::size_t at = trace.find("snapshot \xAE" + shot + "\xAF");
    const std::size_t paint = at == std::string::npos ? at : trace.rfind("\xAE" "Kranbahntr\x84ger\xAF", at);
    EXPECT_NE(paint, std::string::npos) << shot;
    return paint == std::string::npos ? "" : trace.substr(paint, at - paint);
  }
};

}  // namespace app_test
