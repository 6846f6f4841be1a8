// What the scripted sessions of the input pages share: the environment of
// a session, the fixtures of tests/data/input_sheets, the saved position
// read back by the program's reader, and the comparison of a snapshot with
// a golden picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "platform/png_dump.h"
#include "position/position_file.h"
#include "position/position_record.h"
#include "shell/environment_services.h"
#include "support/file_streams.h"
#include "support/test_support.h"

namespace input_sheet_test {

// A fixture of tests/data/input_sheets.
inline std::string Fixture(const char* name) { return std::string(EC3_TEST_DATA "/input_sheets/") + name; }

// The environment of a session: the example environment's DATA and EXEC,
// DRAM the working directory, plate buckling; extra entries add or replace.
inline std::map<std::string, std::string> Environment(std::map<std::string, std::string> extra = {}) {
  std::map<std::string, std::string> environment = {
      {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
      {"DRAM", "."},
      {"EXEC", std::string(EC3_SOURCE_ROOT "/examples/environment/EXEC")},
      {"WKE_APPLICATION_NUMBER", "160"},
  };
  for (const auto& [key, value] : extra) environment[key] = value;
  return environment;
}

// Reads a saved position file with the program's reader into the record
// (its load lists are freed again); false when it cannot be read.
inline bool Read_Saved_Position(const std::string& path, Position_Record* record) {
  const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
  File_Handle file(std::fopen(path.c_str(), "r"));
  if (!file) return false;
  const bool read = Read_Position_File(file.get(), record) == 0;
  Free_Memory(__FILE__, __LINE__, "test", record->first_list);
  Free_Memory(__FILE__, __LINE__, "test", record->second_list);
  record->first_list = record->second_list = nullptr;
  record->first_count = record->second_count = 0;
  return read;
}

// Compares a snapshot of the run with a golden picture of
// tests/data/input_sheets; a differing snapshot is kept in the test's
// working directory as <golden>_actual.png.
inline void Expect_Golden(const test_support::Scenario_Run& run, const char* shot, const char* golden) {
  PNG_Image picture, expected;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.file(shot).c_str(), &picture, &error), 0) << error;
  const bool read = Read_PNG_File(Fixture(golden).c_str(), &expected, &error) == 0;
  if (!read || picture.pixels != expected.pixels) {
    const std::string kept = std::string(golden).substr(0, std::strlen(golden) - 4) + "_actual.png";
    std::filesystem::copy_file(run.file(shot), kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the snapshot differs from " << golden << "; see " << kept;
  }
}

// A scripted session run through the page host and what it left behind:
// the item dump, the saved position file (as text and as the program reads
// it) and its snapshots.
struct Page_Session {
  test_support::Scenario_Run run;
  std::string items() const { return test_support::Read_File(run.file("items.txt")); }
  std::string saved() const { return test_support::Read_File(run.file("B001_01.INP")); }
  Position_Record record() const {
    Position_Record record;
    EXPECT_TRUE(Read_Saved_Position(run.file("B001_01.INP"), &record));
    return record;
  }
  PNG_Image shot(const char* name) const {
    PNG_Image image;
    std::string error;
    EXPECT_EQ(Read_PNG_File(run.file(name).c_str(), &image, &error), 0) << error;
    return image;
  }
};

// Script lines of the sessions on the main sheet of the page host, where a
// content point (x, y) is at (9 + x, 55 + y) on the screen: a field is
// clicked 10 right of its x and 4 above its baseline, a check box or radio
// button 14 left of its x and 4 above its baseline.  The empty spot lies
// beside every page of the sessions (content (700, 650)).
inline constexpr const char* EMPTY_SPOT = "click 709 705\n";

// Types the text into the field whose content point is (x, y), then clicks
// the empty spot.
inline std::string Type_Into(int x, int y, const char* text) {
  return "click " + std::to_string(9 + x + 10) + " " + std::to_string(55 + y - 4) + "\ntype \"" + text + "\"\n" +
         EMPTY_SPOT;
}

// Clicks the check box or radio button whose content point is (x, y).
inline std::string Tick(int x, int y) {
  return "click " + std::to_string(9 + x - 14) + " " + std::to_string(55 + y - 4) + "\n";
}

// The trace of a batch run ("-refresh") of the sample position
// examples/component/B001_0<file number>.INP of the edition, run in a
// temporary tree with the example environment; the run's exit code is
// checked to be 1, as for every batch run.  A batch run shows nothing: the
// caller looks for the calls of sheets, areas, boxes and choosers in it.
inline std::string Sample_Refresh_Trace(const char* file_number, const char* edition) {
  const test_support::Temporary_Directory tree;
  for (const char* folder : {"work", "TEMP", "DRAM"}) std::filesystem::create_directories(tree.path() / folder);
  for (const char* suffix : {".INP", ".TXT"}) {
    const std::string name = std::string("B001_0") + file_number + suffix;
    std::filesystem::copy_file(std::string(EC3_SOURCE_ROOT "/examples/component/") + name,
                               tree.path() / "work" / name);
  }
  const auto result = test_support::Run_Process(
      EC3_EXECUTABLE, {"ec3details", "B001", "1", file_number, "1", "-refresh"},
      {{"EXEC", std::string(EC3_SOURCE_ROOT "/examples/environment/EXEC")},
       {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
       {"DRAM", tree.file("DRAM")},
       {"TEMP", tree.file("TEMP")},
       {"WKE_APPLICATION_NUMBER", edition},
       {"WKE_PRIVATE_DATAPATH", std::string(EC3_SOURCE_ROOT "/examples/environment/private")},
       {"WKE_TRACE", tree.file("trace")}},
      tree.file("work"));
  EXPECT_EQ(result.exit_code, 1) << result.standard_error;
  return test_support::Read_File(tree.file("trace"));
}

// The calls that open a sheet, a view area, a message box or a file
// chooser, which no batch run makes.
inline constexpr const char* WINDOW_CALLS[] = {"Define_Prop_Sheet", "Add_Scrollable_Area_to_PS", "Draw_Message",
                                               "PrintMessage",      "Answer_is_Yes",             "WKEGetFileNameEx"};

// The RGB value of a pixel, 0xRRGGBB.
inline int Pixel(const PNG_Image& image, int x, int y) {
  return static_cast<int>(image.pixels[static_cast<std::size_t>(y * image.width + x)]);
}

}  // namespace input_sheet_test
