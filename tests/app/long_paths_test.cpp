// Paths longer than the environment's limit of 260 characters are refused
// with a message that names them, never cut: a cut path names another file,
// which a refused batch run once removed as "the earlier list" and a save at
// the window once wrote the position over.  The component id lies in a
// directory of its own so that the paths reach the limit (every name in
// them stays below the file system's 255 characters).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "support/test_support.h"

namespace {

using namespace app_test;  // the main sheet's places
using test_support::Read_File;
using test_support::Write_File;

const std::string UNRELATED = "eine andere Datei\n";
const std::string TOO_LONG = ": der Pfad ist l\x84nger als 260 Zeichen";

std::string Without_Blanks(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ') kept += c;
  return kept;
}

class Long_Paths : public app_test::Program_Session {
 protected:
  // A component id of `length` characters: <tree>/long/<d...d>/B001, with
  // the sample's position file beside it, and the files whose names the
  // paths of the list, the position file and the sketch file would have
  // when cut to 260 characters.
  std::string Prepare(std::size_t length) {
    const std::string base = tree_.file("long") + "/";
    const std::string id = base + std::string(length - base.size() - 5, 'd') + "/B001";
    std::filesystem::create_directories(std::filesystem::path(id).parent_path());
    Write_File(id + "_01.INP", Read_File(COMPONENT + "B001_01.INP"));
    unrelated_.clear();
    for (const std::string& full : {id + "_01.OLI", id + "_01.INP", id + "0001.SPF"})
      if (full.size() > 260) {
        unrelated_.push_back(full.substr(0, 260));
        Write_File(unrelated_.back(), UNRELATED);
      }
    return id;
  }

  // At the window every box is titled and fits, as in every session.
  test_support::Process_Result Start(const std::string& id, bool batch) {
    std::vector<std::string> arguments{"ec3details", id, "1", "1", "1"};
    if (batch) arguments.push_back("-refresh");
    const std::size_t traced = Trace().size();
    auto result = test_support::Run_Process(EC3_EXECUTABLE, arguments, environment_, tree_.file("work"));
    if (!batch) Expect_Readable_Boxes(Trace(), traced);
    return result;
  }

  // The text of every box of the trace without its blanks: a path longer
  // than a box's line is broken where it no longer fits.
  std::string Boxes_Without_Blanks() const {
    const std::string trace = Trace();
    std::string text;
    for (std::size_t at = trace.find("\nDraw_Message "); at != std::string::npos;
         at = trace.find("\nDraw_Message ", at + 1)) {
      for (const std::string& line : Box_Lines(trace, at + 1)) text += Without_Blanks(line);
      text += "\n";
    }
    return text;
  }

  void Expect_Unrelated_Files_Untouched() const {
    for (const std::string& name : unrelated_) EXPECT_EQ(Read_File(name), UNRELATED) << name;
  }

  std::vector<std::string> unrelated_;
};

// In batch: an id of 253 characters gives a list and a position file of
// 260, which are read and written, and a sketch file of 261, refused; one
// of 254 characters refuses all three, says so and writes nothing beside
// the id.  The sample computes to U = 0.647 (the hand calculation of
// tests/calculation/example_position_test.cpp).
TEST_F(Long_Paths, ABatchRunRefusesWhatDoesNotFitAndNamesIt) {
  {
    SCOPED_TRACE("near the limit");
    const std::string id = Prepare(253);
    const auto result = Start(id, true);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error,
              "ec3details: Die Skizzendatei " + id + "0001.SPF kann nicht geschrieben werden" + TOO_LONG + ".\n");
    EXPECT_TRUE(Contains(Read_File(id + "_01.OLI"), "max U = 0.647"));
    EXPECT_FALSE(std::filesystem::exists(id + "0001.SPF"));
    Expect_Unrelated_Files_Untouched();
  }
  {
    SCOPED_TRACE("above the limit");
    // The position cannot be read ("Lesefehler"): the end dialog opens with
    // "beenden ohne zu speichern", and saving is chosen (its radio above).
    Write_File(tree_.file("script"), test_support::Joined({END, "click 545 508\n", END_SAVE}));
    const std::string id = Prepare(254);
    const auto result = Start(id, true);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_error,
              "ec3details: Die Skizzendatei " + id + "0001.SPF kann nicht geschrieben werden" + TOO_LONG + ".\n" +
                  "ec3details: Die Positionsdatei " + id + "_01.INP kann nicht gelesen werden" + TOO_LONG + ".\n" +
                  "ec3details: Die Ausgabeliste " + id + "_01.OLI kann nicht angelegt werden" + TOO_LONG + ".\n");
    EXPECT_FALSE(std::filesystem::exists(id + "_01.OLI"));
    EXPECT_EQ(Read_File(id + "_01.INP"), Read_File(COMPONENT + "B001_01.INP"));
    Expect_Unrelated_Files_Untouched();
  }
}

// At the window, "speichern und beenden": near the limit the list and the
// position are saved; above it both are refused in a box that names them,
// the editing goes on (the script then ends, 3), and nothing is written.
TEST_F(Long_Paths, SavingAtTheWindowRefusesWhatDoesNotFitAndNamesIt) {
  environment_["WKE_SCRIPT"] = tree_.file("script");
  Write_File(tree_.file("script"), test_support::Joined({END, END_SAVE}));
  {
    SCOPED_TRACE("near the limit");
    const std::string id = Prepare(253);
    const auto result = Start(id, false);
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    EXPECT_TRUE(Contains(Read_File(id + "_01.OLI"), "max U = 0.647"));
    EXPECT_TRUE(Contains(Boxes_Without_Blanks(),
                         Without_Blanks("Die Skizzendatei " + id + "0001.SPF kann nicht geschrieben werden" + TOO_LONG)));
    Expect_Unrelated_Files_Untouched();
  }
  {
    SCOPED_TRACE("above the limit");
    // The position cannot be read ("Lesefehler"): the end dialog opens with
    // "beenden ohne zu speichern", and saving is chosen (its radio above).
    Write_File(tree_.file("script"), test_support::Joined({END, "click 545 508\n", END_SAVE}));
    const std::string id = Prepare(254);
    const auto result = Start(id, false);
    EXPECT_EQ(result.exit_code, 3) << result.standard_error;
    const std::string boxes = Boxes_Without_Blanks();
    for (const std::string& said :
         {"Die Positionsdatei " + id + "_01.INP kann nicht gelesen werden" + TOO_LONG,
          "Fehler beim Schreiben der Ausgabeliste " + id + "_01.OLI" + TOO_LONG,
          "Fehler beim Schreiben der Datei " + id + "_01.INP" + TOO_LONG})
      EXPECT_TRUE(Contains(boxes, Without_Blanks(said))) << said << "\n" << boxes;
    EXPECT_FALSE(std::filesystem::exists(id + "_01.OLI"));
    EXPECT_EQ(Read_File(id + "_01.INP"), Read_File(COMPONENT + "B001_01.INP"));
    Expect_Unrelated_Files_Untouched();
  }
}

}  // namespace
