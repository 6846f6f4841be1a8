// A session over the windows that draw the program's pictures: the main
// sheet's frame with its icon bar, the annex selection sheet and its
// warning, the print-control dialog with the comment editor, the busy
// animation, and the program over every register tab of each edition, with
// the example environment (EXEC, DATA) and no WKE_BITMAP_PATH.  Every picture asked for must be found: a picture drawn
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
  const std::string expected_path = std::string(EC3_TEST_DATA "/pictures/") + golden;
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

// The program itself over the pages of every register tab of each edition,
// on the sample position of the edition, with the force selection tool
// installed so that the load tabs show their import buttons: on the loads
// tab the import from a text file is opened (its question, then the file
// prompt, cancelled) and the import from the component (its question,
// cancelled).  The sheets' short keys answer the dialogs: Enter is OK,
// Escape cancel.  The first picture the stand-in cannot find fails the run
// by its name; the loads tab of each edition is compared with its golden
// picture.
TEST(PictureSession, EveryTabOfEachEditionFindsItsPictures) {
  struct Edition {
    const char* number;
    const char* file;     // the sample's file number
    bool third_tab;
    const char* golden;   // the loads tab
    std::vector<const char*> pictures;
  };
  const std::vector<const char*> every_edition = {"Buttons.bmp", "act_but.bmp", "SniZ9.bmp", "SniGrImportButton.bmp",
                                                  "expl_but.bmp"};
  const Edition editions[] = {
      {"160", "1", false, "loads_tab_160.png", {"EC3_detailslasten.bmp", "EC3_detailslasten_pic.bmp", "beulen.bmp"}},
      {"162", "2", true, "loads_tab_162.png",
       {"EC3_ermuedlasten.bmp", "EC3_ermuedlasten_pic.bmp", "schiene_flach.bmp", "querlast_o.bmp",
        "bmp_t\\Prof_ManagerS.bmp", "bmp_t\\but_options.bmp"}},
      {"163", "3", true, "loads_tab_163.png",
       {"EC3_lasteinlasten.bmp", "EC3_lasteinlasten_pic.bmp", "schiene_flach.bmp", "querlast_o.bmp",
        "querlast_af.bmp"}},
  };
  // The register members from x 4, 71 apart; the loads tab is the last.
  const char* members[] = {"click 40 30\n", "click 110 30\n", "click 181 30\n", "click 252 30\n"};
  // The buttons' row of the loads tab: the import from the component at
  // (19, 119)-(70, 152), the one from a text file right of the first label.
  const std::string open_imports =
      "click 365 135\nmove 600 600\nkey enter\nkey escape\nclick 45 135\nmove 600 600\nkey escape\n";
  for (const Edition& edition : editions) {
    SCOPED_TRACE(edition.number);
    Temporary_Directory tree;
    for (const char* dir : {"work", "temp", "dram", "private"}) std::filesystem::create_directories(tree.path() / dir);
    std::filesystem::copy(ENVIRONMENT + "/EXEC", tree.file("EXEC"), std::filesystem::copy_options::recursive);
    Write_File(tree.file("EXEC/Vortakel.exe"), "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(tree.file("EXEC/Vortakel.exe"), std::filesystem::perms::owner_all);
    for (const char* kind : {".INP", ".TXT"}) {
      const std::string name = std::string("B001_0") + edition.file + kind;
      Write_File(tree.file("work/" + name),
                 test_support::Read_File(std::string(EC3_SOURCE_ROOT "/examples/component/") + name));
    }
    std::string script =
        "screen 1280 1024\nuser_string UseSheetBreakShortKey \"1\"\nuser_string UseSheetOkShortKey \"1\"\n";
    const int tabs = edition.third_tab ? 4 : 3;
    for (int tab = 0; tab < tabs; ++tab) {
      script += members[tab];
      script += "snapshot tab" + std::to_string(tab + 1) + ".png\n";
    }
    script += open_imports;
    // "Ende", "beenden ohne zu speichern", OK.
    script += "click 1252 27\nclick 545 526\nclick 725 570\n";
    Write_File(tree.file("script"), script);
    const std::map<std::string, std::string> environment = {
        {"EXEC", tree.file("EXEC")},       {"DATA", ENVIRONMENT + "/DATA"},
        {"DRAM", tree.file("dram")},       {"TEMP", tree.file("temp")},
        {"WKE_PRIVATE_DATAPATH", tree.file("private")},
        {"WKE_APPLICATION_NUMBER", edition.number},
        {"WKE_SCRIPT", tree.file("script")}, {"WKE_TRACE", tree.file("trace")},
        {"WKE_TRACE_DRAWING", "1"}};
    const auto result =
        test_support::Run_Process(EC3_EXECUTABLE, {"ec3details", "B001", "1", edition.file, "1"}, environment,
                                  tree.file("work"));
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    const std::string trace = test_support::Read_File(tree.file("trace"));
    ASSERT_EQ(First_Missing_Picture(trace), "");
    std::vector<const char*> pictures = every_edition;
    pictures.insert(pictures.end(), edition.pictures.begin(), edition.pictures.end());
    for (const char* picture : pictures)
      EXPECT_NE(trace.find(std::string(picture) + "\xAF"), std::string::npos) << picture << " was not drawn";
    for (const char* dialog : {"\xAENachfrage\xAF", "DATEI \x99" "FFNEN ZUM LESEN"})
      EXPECT_NE(trace.find(dialog), std::string::npos) << dialog;
    Expect_Same_Picture(tree.file("work/tab" + std::to_string(tabs) + ".png"), edition.golden);
  }
}

}  // namespace
