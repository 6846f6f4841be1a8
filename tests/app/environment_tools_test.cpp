// The environment's tools and help as a user meets them in a session: the
// profile manager of this machine (tools/profile_manager, installed into
// the run's EXEC by scripts/example-environment.sh) picks a rolled section
// from the shipped library, and a tool that cannot be started or help
// without its file is said in a box.  The sessions run on the sample of
// plate buckling, played by interaction scripts (main_sheet_places.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "cross_sections/cross_section_check.h"
#include "input_sheets/session_checks.h"
#include "position/position_record.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;
using test_support::Write_File;

// Places on tab 1 of the sample (its girder a welded I, parametric): the
// radio button "Profil aus Profilmanager" of the girder's profile panel,
// and, once it is chosen, the button "Profilmanager aufrufen" beside the
// manager's picture (x 329 to 378, y 275 to 298).
constexpr const char* FROM_THE_LIBRARY = "click 100 281\n";
constexpr const char* CALL_THE_MANAGER = "click 350 285\n";

// The manager's own script on its screen of 640 x 480: the tab "HE B"
// (the third of 66 pixels, 68 apart from x 10, y 30 to 56), the filter
// field at (80, 66) with "300", the first row of the list (from y 124, 18
// pixels a row) and OK at (560, 440).
constexpr const char* PICK_HE300B =
    "click 179 43\nclick 100 75\ntype \"300\"\nkey enter\nclick 100 133\nclick 575 451\n";
// The manager's button "Abbrechen" at (30, 440), and its OK with nothing
// chosen, then "Abbrechen".
constexpr const char* CANCEL_IN_THE_MANAGER = "click 45 451\n";
constexpr const char* OK_WITHOUT_A_CHOICE_THEN_CANCEL = "click 575 451\nclick 45 451\n";
// The radio button "parametrisiertes Stahlprofil" one field step (18) below
// "Profil aus Profilmanager".
constexpr const char* BACK_TO_PARAMETRIC = "click 100 299\n";

class Environment_Tools : public Program_Session {
 protected:
  // The run's EXEC as scripts/run-interactive.sh makes it: the example
  // environment's EXEC and the profile manager of this build.
  void Install_Environment_Tools() {
    const std::string command = "source scripts/example-environment.sh; run='" + tree_.path().string() +
                                "'; EXEC='" + environment_["EXEC"] + "'; Install_Environment_Tools '" +
                                EC3_BINARY_ROOT + "'";
    const test_support::Process_Result installed =
        test_support::Run_Process("/bin/bash", {"bash", "-c", command}, {}, EC3_SOURCE_ROOT);
    ASSERT_EQ(installed.exit_code, 0) << installed.standard_error;
    environment_["EXEC"] = tree_.file("EXEC");
  }
};

// The floats of a record of the profile file PROFIL (cm units).
struct Library_Record {
  bool found = false;
  float f[35] = {};
};

Library_Record Library_Record_Of(const std::string& name) {
  const std::string bytes = Read_File(std::string(EC3_SOURCE_ROOT) + "/examples/environment/DATA/PROFIL");
  Library_Record record;
  std::string key = name;
  key.resize(16, ' ');
  for (std::size_t at = 0; at + 160 <= bytes.size(); at += 160) {
    if (bytes.compare(at, 16, key) != 0) continue;
    record.found = true;
    for (int i = 0; i < 35; ++i) {
      std::uint32_t bits = 0;
      for (int b = 3; b >= 0; --b) bits = bits << 8 | static_cast<unsigned char>(bytes[at + 16 + 4 * i + b]);
      std::memcpy(&record.f[i], &bits, sizeof bits);
    }
  }
  return record;
}

// "Profil aus Profilmanager", then the manager: it opens its window, its
// own script picks HE300B in the family HE B, and the girder of the saved
// position is that section: EN 10365 HE 300 B, h = b = 300, t_w = 11,
// t_f = 19, r = 27 mm, A = 149.1 cm², I_y = 25170 cm⁴, I_z = 8563 cm⁴, as
// the shipped library lists it.
TEST_F(Environment_Tools, TheProfileManagerPicksARolledSectionForTheGirder) {
  Install_Environment_Tools();
  Write_File(tree_.file("manager-script"), PICK_HE300B);
  environment_["WKE_PROFILE_MANAGER_SCRIPT"] = tree_.file("manager-script");
  const auto result =
      Run_Script(std::string("screen 1280 1024\n") + FROM_THE_LIBRARY + CALL_THE_MANAGER + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string trace = Trace();
  EXPECT_TRUE(Contains(trace, "/EXEC/PROFILE TRANSFER\xAF] -> started")) << trace;
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "temp/PROFIL"));  // the answer was read and deleted

  Position_Record saved;
  ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_01.INP"), &saved));
  Cross_Section& g = saved.girder;
  Check_Cross_Section(&g, nullptr, 0, "");  // the section values of the saved section
  EXPECT_EQ(std::string(g.name).substr(0, 7), "HE300B ");
  EXPECT_EQ(g.source, SECTION_SOURCE_LIBRARY);
  EXPECT_EQ(g.kind, PROFILE_H);
  EXPECT_EQ(g.rolled, 1);
  for (const double b : {g.b_fo, g.b_fu}) EXPECT_DOUBLE_EQ(b, 300.0);
  for (const double t : {g.t_fo, g.t_fu}) EXPECT_DOUBLE_EQ(t, 19.0);
  EXPECT_DOUBLE_EQ(g.h, 300.0);
  EXPECT_DOUBLE_EQ(g.t_w, 11.0);
  EXPECT_DOUBLE_EQ(g.r, 27.0);
  // The section values within the rounding of the published table, and
  // the library's within 0.1 %.
  const Library_Record library = Library_Record_Of("HE300B");
  ASSERT_TRUE(library.found);
  const struct {
    const char* value;
    double computed, table, listed;
  } values[] = {{"A", g.A, 149.1e2, 1.0e2 * library.f[4]},
                {"I_y", g.I_y, 25170.0e4, 1.0e4 * library.f[9]},
                {"I_z", g.I_z, 8563.0e4, 1.0e4 * library.f[10]}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.value);
    EXPECT_NEAR(v.computed, v.table, 0.001 * v.table);
    EXPECT_NEAR(v.computed, v.listed, 0.001 * v.listed);
  }
}

// A look into the profile manager loses nothing: "Profil aus Profilmanager"
// only shows the library while the girder stays the sample's welded I
// (h = 1032 mm on the page), a cancel in the manager changes nothing and
// says nothing, switching back shows the girder's own dimensions, and
// "Ende" with OK saves the position as it stood, byte for byte.
TEST_F(Environment_Tools, ACancelInTheProfileManagerKeepsTheGirder) {
  Install_Environment_Tools();
  environment_["WKE_TRACE_DRAWING"] = "1";
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  const struct {
    const char* source;
    const char* manager;
    std::string after;
  } cases[] = {
      {"a cancel", CANCEL_IN_THE_MANAGER, ""},
      {"OK without a choice, then a cancel", OK_WITHOUT_A_CHOICE_THEN_CANCEL, ""},
      {"a cancel, then back to the parametric girder", CANCEL_IN_THE_MANAGER, BACK_TO_PARAMETRIC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    Write_File(tree_.file("manager-script"), c.manager);
    environment_["WKE_PROFILE_MANAGER_SCRIPT"] = tree_.file("manager-script");
    const auto result = Run_Script(std::string("screen 1280 1024\n") + FROM_THE_LIBRARY + CALL_THE_MANAGER +
                                   c.after + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error;
    const std::string trace = Trace();
    EXPECT_TRUE(Contains(trace, "/EXEC/PROFILE TRANSFER\xAF] -> started")) << trace;
    for (const char* box : {"\nDraw_Message", "\nPrintMessage"}) EXPECT_FALSE(Contains(trace, box)) << trace;
    EXPECT_EQ(Work_File("B001_01.INP"), sample);
    // Back at the parametric girder its height (the field at (249, 347))
    // is drawn again after the manager's run, unchanged.
    if (!c.after.empty()) {
      EXPECT_GT(trace.rfind("pxText 249 347 \xAE"), trace.find("/EXEC/PROFILE TRANSFER"));
      EXPECT_EQ(Text_Drawn_Before(trace, 249, 347, std::string::npos), "1032.0");
    }
  }
}

// A tool that cannot be started, and help without its file, say so in a
// box naming the file: the profile manager is not in the example
// environment's EXEC of this test, and its private data directory holds no
// help file.
TEST_F(Environment_Tools, AToolThatCannotStartAndHelpWithoutItsFileAreSaid) {
  const struct {
    const char* source;
    std::string script;
    std::string said;
  } cases[] = {
      {"the profile manager", std::string(FROM_THE_LIBRARY) + CALL_THE_MANAGER,
       "Das Programm " + environment_["EXEC"] + "/PROFILE kann nicht gestartet werden."},
      {"help on tab 1", HELP, "Die Hilfedatei " + tree_.file("private") + "/QLMB_160.HLP ist nicht vorhanden."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script("screen 1280 1024\n" + c.script + "expect_message \"" + c.said + "\"\n" + END +
                                   END_DISCARD);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error << Trace();
  }
}

}  // namespace
