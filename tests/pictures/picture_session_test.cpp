// A session over the windows that draw the program's pictures today: the
// main sheet's frame with its icon bar, the annex selection sheet and its
// warning, the print-control dialog with the comment editor, and the busy
// animation, with the example environment (EXEC, DATA) and no
// WKE_BITMAP_PATH.  Every picture asked for must be found: a picture drawn
// as the magenta frame of a missing file fails the run with the file's name.
// The snapshots of the frame and the annex sheet are compared pixel for
// pixel with tests/data/pictures; when they differ the snapshot is kept as
// <name>_actual.png in the test's working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/png_dump.h"
#include "support/test_support.h"

namespace {

using test_support::Temporary_Directory;
using test_support::Write_File;

const std::string ENVIRONMENT = EC3_ENVIRONMENT;

struct Session_Window {
  const char* scenario;
  const char* edition;
  std::string script;
  std::vector<const char*> pictures;  // names (ends of paths) the trace must show drawn
  const char* golden;                 // snapshot compared with tests/data/pictures, or none
  const char* output;                 // what the scenario reports
};

// The first picture that the stand-in could not draw, or nothing.
std::string First_Missing_Picture(const std::string& trace) {
  const std::size_t at = trace.find("Bitmap_Not_Drawn");
  return at == std::string::npos ? std::string() : trace.substr(at, trace.find('\n', at) - at);
}

// An annex file of the user's annex directory: its code selects the flag.
std::string User_Annex(int code, const char* name) {
  return "NAD/Version 1\n\n " + std::to_string(code) + " \xAE" + name + "\xAF 0\n";
}

void Expect_Same_Picture(const std::string& snapshot, const char* golden) {
  const std::string expected_path = std::string(EC3_TEST_DATA) + "/pictures/" + golden;
  PNG_Image actual, expected;
  std::string error;
  ASSERT_EQ(Read_PNG_File(snapshot.c_str(), &actual, &error), 0) << error;
  const bool read = Read_PNG_File(expected_path.c_str(), &expected, &error) == 0;
  const bool same = read && actual.width == expected.width && actual.height == expected.height &&
                    actual.pixels == expected.pixels;
  if (!same) {
    const std::string kept = std::filesystem::path(golden).stem().string() + "_actual.png";
    std::filesystem::copy_file(snapshot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the snapshot differs from " << expected_path << (read ? "" : " (" + error + ")")
                  << "; it was kept as " << kept;
  }
}

TEST(PictureSession, EveryWindowFindsEveryPictureItAsksFor) {
  Temporary_Directory dram;
  std::filesystem::create_directories(dram.path() / "NADS");
  Write_File(dram.file("NADS/1.NAD"), User_Annex(0, "\x99sterreich"));  // Österreich in code page 850
  Write_File(dram.file("NADS/2.NAD"), User_Annex(12, "Schweden"));
  const std::vector<Session_Window> windows = {
      {"main_frame", "162", "screen 1024 560\nsnapshot main.png\nmove 900 20\n", {"Buttons.bmp"}, "main_frame.png",
       "frame closed\n"},
      // The sheet around the centre (400, 300): cancel at (307, 427).
      {"annex_selection", "160", "screen 800 600\nsnapshot annex.png\nclick 307 427\n",
       {"EuroFlags.bmp", "NAD\\Buttons.bmp"}, "annex_selection.png", "result 1 active Deutschland\n"},
      {"annex_warning", "160", "key enter\n", {"NAD\\Buttons.bmp"}, nullptr, "result 0\n"},
      // "Vorbemerkungen" opens the comment editor, "abbrechen" closes it, OK
      // the dialog (print_dialog_scenarios_test.cpp gives the places).
      {"print_control", "163", "click 510 305\nclick 830 378\nclick 790 785\n",
       {"act_but.bmp", "UComment.bmp", "Glory3.bmp"}, nullptr, "dialog closed\n"},
      {"busy_animation", "160", "", {"Anima2.bmp"}, nullptr, "written 0\n"},
  };
  for (const Session_Window& window : windows) {
    SCOPED_TRACE(window.scenario);
    const std::map<std::string, std::string> environment = {{"EXEC", ENVIRONMENT + "/EXEC"},
                                                            {"DATA", ENVIRONMENT + "/DATA"},
                                                            {"DRAM", dram.path().string()},
                                                            {"WKE_APPLICATION_NUMBER", window.edition},
                                                            {"WKE_TRACE_DRAWING", "1"}};
    const test_support::Scenario_Run run(PICTURE_SESSION_SCENARIOS, window.scenario, window.script.c_str(),
                                         environment);
    ASSERT_EQ(run.exit_code(), 0) << run.err();
    EXPECT_EQ(run.out(), window.output);
    EXPECT_EQ(First_Missing_Picture(run.trace()), "");
    for (const char* picture : window.pictures)
      EXPECT_NE(run.trace().find(std::string(picture) + "\xAF"), std::string::npos)
          << picture << " was not drawn";
    if (window.golden)
      Expect_Same_Picture(run.file(std::string(window.scenario) == "main_frame" ? "main.png" : "annex.png"),
                          window.golden);
  }
}

}  // namespace
