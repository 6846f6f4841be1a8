// The environment's tools and help as a user meets them in a session: the
// profile manager of this machine (tools/profile_manager, installed into
// the run's EXEC by scripts/example-environment.sh) picks a rolled section
// from the shipped library, and a tool that cannot be started or help
// without its file is said in a box.  The sessions run on the sample of
// plate buckling, played by interaction scripts (main_sheet_places.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "cross_sections/cross_section_check.h"
#include "input_sheets/session_checks.h"
#include "platform/cp850_text.h"
#include "position/position_file.h"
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
  // The imports of the loads tab ready to be played, drawing traced: the
  // export file R001.EX2 in work, the text file six.txt with the rows
  // "Sechs Werte ohne Mz" and "Sechs Werte mit Mz" (M_z 15 kNm), the
  // component selection taking the first component, the force selection
  // playing force_script.  Returns the script of the text import of
  // six.txt.
  std::string Prepare_Imports(const std::string& force_script);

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

  // The first load list of the position file in work, as the program reads
  // it.
  std::vector<Load_Combination> Saved_First_List() {
    const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
    File_Handle file(std::fopen(tree_.file("work/B001_01.INP").c_str(), "r"));
    Position_Record record;
    std::vector<Load_Combination> list;
    if (file && Read_Position_File(file.get(), &record) == 0 && record.first_list)
      list.assign(record.first_list, record.first_list + record.first_count);
    Free_Memory(__FILE__, __LINE__, "test", record.first_list);
    Free_Memory(__FILE__, __LINE__, "test", record.second_list);
    record.first_list = record.second_list = nullptr;
    EXPECT_FALSE(list.empty()) << "no load list in the saved position";
    return list;
  }
};

// The floats of a record of the profile file PROFIL (cm units).
struct Library_Record {
  bool found = false;
  float f[35] = {};
};

Library_Record Library_Record_Of(const std::string& name) {
  const std::string bytes = Read_File(std::string(EC3_SOURCE_ROOT "/examples/environment/DATA/PROFIL"));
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
      Run_Script(test_support::Joined({"screen 1280 1024\n", FROM_THE_LIBRARY, CALL_THE_MANAGER, END, END_SAVE}));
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

// Places on tab 4 of the sample (its loads, THIRD_MEMBER): the buttons
// "Schnittgrößen aus Bauteil importieren" (19 to 66, 113 to 151) and "...
// aus Text-Datei einlesen" (342 to 390); OK of the information sheets, centred on (640, 512): of the
// component import's (330 x 140 content, so a sheet of 350 x 225 from
// (465, 400)), OK at (764, 596); of the text import's (390 x 230, 410 x 315
// from (435, 355)), OK at (794, 641); the file prompt of 430 x 124 from
// (425, 450): its text field at (437, 509), OK at (819, 545).
constexpr const char* IMPORT_FROM_COMPONENT = "click 45 134\n";
constexpr const char* IMPORT_FROM_TEXT_FILE = "click 366 134\n";
constexpr const char* COMPONENT_INFO_OK = "click 780 606\n";
constexpr const char* TEXT_INFO_OK = "click 810 651\n";
constexpr const char* FILE_PROMPT_FIELD = "click 500 515\n";
constexpr const char* FILE_PROMPT_OK = "click 835 555\n";

// The scripts of the selection tools on their screen of 640 x 480 (rows of
// 18 pixels from y 124, OK at (560, 440)): the first component, and the
// sets 1, 2 and 3 of its export file.
constexpr const char* CHOOSE_THE_FIRST_COMPONENT = "click 100 133\nclick 575 451\n";
constexpr const char* CHOOSE_SETS_1_TO_3 = "click 100 133\nclick 100 151\nclick 100 169\nclick 575 451\n";

std::string Environment_Tools::Prepare_Imports(const std::string& force_script) {
  Write_File(tree_.file("work/R001.EX2"), Read_File(COMPONENT + "R001.EX2"));
  Write_File(tree_.file("work/six.txt"),
             "#S\n-100;200;150;0;0;0;Sechs Werte ohne Mz\n-120;300;100;15;0;0;Sechs Werte mit Mz\n");
  Write_File(tree_.file("component-script"), CHOOSE_THE_FIRST_COMPONENT);
  Write_File(tree_.file("force-script"), force_script);
  environment_["WKE_COMPONENT_SELECTION_SCRIPT"] = tree_.file("component-script");
  environment_["WKE_FORCE_SELECTION_SCRIPT"] = tree_.file("force-script");
  environment_["WKE_TRACE_DRAWING"] = "1";
  return std::string(IMPORT_FROM_TEXT_FILE) + TEXT_INFO_OK + FILE_PROMPT_FIELD + "type \"" +
         tree_.file("work/six.txt") + "\"\n" + FILE_PROMPT_OK;
}

// Both imports of the loads tab at the window, with the selection tools of
// this machine installed as scripts/run-interactive.sh installs them: the
// component selection lists the shipped export file R001.EX2 of the
// component directory, the force selection its four sets, of which the
// person takes three; then a text file in the '#S' format adds one more
// combination.  The saved position holds the four new combinations after
// the sample's, in the units of the record (kN x 1000 = N, kNm x 1e6 =
// Nmm), and a batch run of it computes them: each stands in the list with
// its designation, and the list's final result has a utilisation.
TEST_F(Environment_Tools, BothImportsOfTheLoadsTabFillTheTableAndTheBatchRunComputesThem) {
  Install_Environment_Tools();
  Write_File(tree_.file("work/R001.EX2"), Read_File(COMPONENT + "R001.EX2"));
  Write_File(tree_.file("work/forces.txt"), "Kombination aus Handrechnung\n#S\n-80;250,5;90;Lk T1 aus Textdatei\n");
  Write_File(tree_.file("component-script"), CHOOSE_THE_FIRST_COMPONENT);
  Write_File(tree_.file("force-script"), CHOOSE_SETS_1_TO_3);
  environment_["WKE_COMPONENT_SELECTION_SCRIPT"] = tree_.file("component-script");
  environment_["WKE_FORCE_SELECTION_SCRIPT"] = tree_.file("force-script");
  const std::vector<Load_Combination> before = Saved_First_List();

  const auto result =
      Run_Script(test_support::Joined({"screen 1280 1024\n", THIRD_MEMBER, IMPORT_FROM_COMPONENT, COMPONENT_INFO_OK,
                                       IMPORT_FROM_TEXT_FILE, TEXT_INFO_OK, FILE_PROMPT_FIELD, "type \"",
                                       tree_.file("work/forces.txt"), "\"\n", FILE_PROMPT_OK, END, END_SAVE}));
  ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
  const std::string trace = Trace();
  EXPECT_TRUE(Contains(trace, "/EXEC/Kandrel.exe 3\xAF] -> started")) << trace;
  EXPECT_TRUE(Contains(trace, "/EXEC/Vortakel.exe " + tree_.file("work/R001.EX2"))) << trace;
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "temp/Kandrel.tmp"));  // read and deleted

  const std::vector<Load_Combination> saved = Saved_First_List();
  ASSERT_EQ(saved.size(), before.size() + 4);
  const struct {
    const char* designation;
    double N, M_y, V_z;  // kN, kNm, kN as in the files
  } added[] = {
      {"LK 1 Eigengewicht + Kran mittig", -120.0, 385.5, 142.0},
      {"LK 2 Eigengewicht + Kran Feldmitte", -95.0, 402.0, 96.5},
      {"LK 3 Eigengewicht + Kran am Auflager", -140.5, 298.0, 188.0},
      {"Lk T1 aus Textdatei", -80.0, 250.5, 90.0},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(added[i].designation);
    const Load_Combination& lk = saved[before.size() + static_cast<std::size_t>(i)];
    // the component import names its sets itself
    const std::string name = i < 3 ? "Import Lk " + std::to_string(i + 1) : added[i].designation;
    EXPECT_EQ(std::string(lk.designation).substr(0, name.size()), name);
    EXPECT_DOUBLE_EQ(lk.N, added[i].N * 1e3);
    EXPECT_DOUBLE_EQ(lk.M_y, added[i].M_y * 1e6);
    EXPECT_DOUBLE_EQ(lk.V_z, added[i].V_z * 1e3);
  }

  const std::string list = Batch_List_Of(Work_File("B001_01.INP"));
  for (const char* name : {"Import Lk 1", "Import Lk 3", "Lk T1 aus Textdatei"}) EXPECT_TRUE(Contains(list, name)) << name;
  EXPECT_GT(Max_U_Of_List(list), 0.0);
}

// A value the table does not take never reaches it, whether typed into N
// of combination 1 (the field at (81, 237) of tab 4) or imported: an import
// takes no value beyond the bound (the input check's bound of a force,
// 10^10 N = 10^7 kN, of a moment 10^15 Nmm = 10^9 kNm), a field no value
// that is not a finite number.  Each case shows exactly one box
// "Eingabefehler" with the line "Fehler: Eingabewert außerhalb der
// sinnvollen Grenzen !" (and, for an import, the set it left out with its
// first refused value); the table keeps what it had, and "Ende" saves the
// sample's list as it was, plus the sound set of an import (N -80 kN, M_y
// 250.5 kNm, V_z 90 kN, appended after the sample's combinations).  A
// finite value typed beyond the bound stays as typed, as in every number
// field: its one box is the input check's, naming the cell and the bound,
// and the list saved holds it.
//
//   typed 1e8      1e8 kN > 1e7 kN: beyond the bound, kept and refused by
//                  the input check
//   typed 1e999    beyond the range of a double: no finite value
//   typed nan      no number
//   typed abc      no number
//   export file    set 1 with N = -3e38 kN, M_y = 3e38 kNm (the largest
//                  single-precision magnitudes), set 2 sound; both chosen
//   text file      the same two rows in the '#S' format: the row refused is
//                  named by its line and its value as the file writes it,
//                  in the box of the rows the import does not take
TEST_F(Environment_Tools, AValueBeyondTheBoundsReachesNoTableWhetherTypedOrImported) {
  Install_Environment_Tools();
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  // The export file holds six values a set, the text file the three of
  // the basic mode (N, M_y, V_z).
  Write_File(tree_.file("work/R001.EX2"), "Schnittgroessen-Export mit einem Satz ausserhalb der Grenzen\n#S\n"
                                          "-3e38 3e38 0 0 0 0 zu gross\n-80 250,5 90 0 0 0 Lk gesund\n#E\n");
  Write_File(tree_.file("work/forces.txt"), "#S\n-3e38 3e38 0 zu gross\n-80 250,5 90 Lk gesund\n");
  Write_File(tree_.file("component-script"), CHOOSE_THE_FIRST_COMPONENT);
  Write_File(tree_.file("force-script"), "click 100 133\nclick 100 151\nclick 575 451\n");
  environment_["WKE_COMPONENT_SELECTION_SCRIPT"] = tree_.file("component-script");
  environment_["WKE_FORCE_SELECTION_SCRIPT"] = tree_.file("force-script");
  const std::vector<Load_Combination> before = Saved_First_List();
  const auto typed = [](const char* text) {
    return std::string("click 81 237\ntype \"") + text + "\"\nkey enter\n";
  };
  const std::string text_import = std::string(IMPORT_FROM_TEXT_FILE) + TEXT_INFO_OK + FILE_PROMPT_FIELD + "type \"" +
                                  tree_.file("work/forces.txt") + "\"\n" + FILE_PROMPT_OK;
  const struct {
    const char* source;
    std::string script;
    std::string named;        // the line naming the refused set; "" for a typed value
    const char* sound_added;  // designation of the sound set appended; none for a typed value
    double kept_N = 0.0;      // N of combination 1 typed and kept, N; 0: the sample's
  } cases[] = {
      {"typed 1e8", typed("1e8"), "", nullptr, 1.0e11},
      {"typed 1e999", typed("1e999"), "", nullptr},
      {"typed nan", typed("nan"), "", nullptr},
      {"typed abc", typed("abc"), "", nullptr},
      {"export file", std::string(IMPORT_FROM_COMPONENT) + COMPONENT_INFO_OK, "Satz 1 \"Import Lk 1\"",
       "Import Lk 2"},
      {"text file", text_import, "", "Lk gesund"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", THIRD_MEMBER, c.script, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
    const std::string trace = Trace();
    // One box, titled, with the line of a refused value; nothing else said
    // of the value (no box of the input check after the import).
    const bool text_file = c.sound_added && c.named.empty();
    if (text_file) {
      EXPECT_EQ(Occurrences(trace, "\nDraw_Message"), 1u) << trace;
      EXPECT_TRUE(Contains(trace, "\n  \xAEZeile 2 \xAEzu gross\xAF: \xAE-3e38\xAF liegt f\x81r N au\xE1"
                                  "erhalb der Grenze \xF1" "1e+07 kN\xAF\n"))
          << trace;
    } else {
      EXPECT_EQ(Occurrences(trace, "\nDraw_Message \xAE" "Eingabefehler\xAF\n"), 1u) << trace;
    }
    // A text typed that is no number: the box names the column and the
    // text; a value imported beyond its bound: the import's box.
    const bool typed_no_number = c.named.empty() && !c.kept_N && !text_file;
    EXPECT_EQ(Occurrences(trace, "Fehler: Eingabewert au\xE1" "erhalb der sinnvollen Grenzen !"),
              c.named.empty() ? 0u : 1u)
        << trace;
    if (typed_no_number) {
      const std::string typed_text = c.source + std::strlen("typed ");
      EXPECT_EQ(Occurrences(trace, "Fehler: N [kN] = \xAE" + typed_text + "\xAF ist keine g\x81ltige Zahl !"), 1u)
          << trace;
    }
    if (c.kept_N) {
      EXPECT_TRUE(Contains(trace, "\n  \xAE" "Fehler: Lk 1: N = 100000000.0 kN au\xE1" "erhalb der Grenze \xF1"
                                  "10000000 kN !\xAF\n"))
          << trace;
    }
    EXPECT_FALSE(Contains(trace, "\nPrintMessage")) << trace;
    if (!c.named.empty()) {
      EXPECT_TRUE(Contains(trace, "\n  \xAE" + c.named + ": N = -3e+38 kN (Grenze \xF1" "1e+07 kN)\xAF\n"))
          << trace;
      EXPECT_TRUE(Contains(trace, "\n  \xAE" "Dieser Satz wurde nicht \x81" "bernommen.\xAF\n")) << trace;
    }
    const std::vector<Load_Combination> saved = Saved_First_List();
    ASSERT_EQ(saved.size(), before.size() + (c.sound_added ? 1 : 0));
    for (std::size_t k = 0; k < before.size(); ++k) {
      EXPECT_EQ(std::string(saved[k].designation), std::string(before[k].designation));
      EXPECT_EQ(saved[k].N, k == 0 && c.kept_N ? c.kept_N : before[k].N);
      EXPECT_EQ(saved[k].M_y, before[k].M_y);
      EXPECT_EQ(saved[k].V_z, before[k].V_z);
    }
    if (c.sound_added) {
      const Load_Combination& added = saved.back();
      EXPECT_EQ(std::string(added.designation).substr(0, std::strlen(c.sound_added)), c.sound_added);
      EXPECT_DOUBLE_EQ(added.N, -80.0e3);
      EXPECT_DOUBLE_EQ(added.M_y, 250.5e6);
      EXPECT_DOUBLE_EQ(added.V_z, 90.0e3);
    }
  }
}

// Both imports into the loads tab of the plate-buckling sample, whose
// table shows N, M_y and V_z (an I girder, not biaxial): every component a
// set or a row holds reaches the saved position, the table shows six
// columns afterwards (its header picture of six values), and the batch run
// fails with its reason, as the same forces entered in six columns do.
//
//   export file   set 1 of the shipped export file: N -120 kN, M_y 385.5
//                 kNm, V_z 142 kN, M_z 12.5 kNm, V_y 8 kN, M_x 1.5 kNm
//   text file     "-400;900;300;150;0;0;mit Mz": M_z 150 kNm a value, the
//                 designation "mit Mz" (once "150;0;0;mit Mz", M_z lost)
//   long line     "-3000 0 0 Lk echt" after 252 blanks: N -3000 kN (once
//                 cut at 255 characters into N -30 kN, "0 Lk echt"); no
//                 force beyond the three, so the table keeps three columns
TEST_F(Environment_Tools, BothImportsKeepEveryComponentAndTheRunFollowsItsRule) {
  Install_Environment_Tools();
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  Write_File(tree_.file("work/R001.EX2"), Read_File(COMPONENT + "R001.EX2"));
  Write_File(tree_.file("work/mz.txt"), "#S\n-400;900;300;150;0;0;mit Mz\n");
  Write_File(tree_.file("work/long.txt"), "#S\n" + std::string(252, ' ') + "-3000 0 0 Lk echt\n");
  Write_File(tree_.file("component-script"), CHOOSE_THE_FIRST_COMPONENT);
  Write_File(tree_.file("force-script"), "click 100 133\nclick 575 451\n");
  environment_["WKE_COMPONENT_SELECTION_SCRIPT"] = tree_.file("component-script");
  environment_["WKE_FORCE_SELECTION_SCRIPT"] = tree_.file("force-script");
  environment_["WKE_TRACE_DRAWING"] = "1";  // the header pictures of the table
  const std::vector<Load_Combination> before = Saved_First_List();
  const auto text_import = [&](const char* file) {
    return std::string(IMPORT_FROM_TEXT_FILE) + TEXT_INFO_OK + FILE_PROMPT_FIELD + "type \"" +
           tree_.file(std::string("work/") + file) + "\"\n" + FILE_PROMPT_OK;
  };
  const struct {
    const char* source;
    std::string script;
    const char* designation;
    double N, M_y, V_z, M_z, V_y, M_x;  // kN, kNm as in the files
    bool six_columns;
  } cases[] = {
      {"export file", std::string(IMPORT_FROM_COMPONENT) + COMPONENT_INFO_OK, "Import Lk 1", -120, 385.5, 142, 12.5, 8,
       1.5, true},
      {"text file", text_import("mz.txt"), "mit Mz", -400, 900, 300, 150, 0, 0, true},
      {"long line", text_import("long.txt"), "Lk echt", -3000, 0, 0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(std::string("screen 1280 1024\n") + THIRD_MEMBER + c.script + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
    const std::string trace = Trace();
    EXPECT_FALSE(Contains(trace, "\nDraw_Message")) << trace;
    // The six-value table's header after the import, never before it.
    const std::size_t six = trace.find("EC3_beullasten2");
    EXPECT_EQ(six != std::string::npos, c.six_columns) << trace;

    const std::vector<Load_Combination> saved = Saved_First_List();
    ASSERT_EQ(saved.size(), before.size() + 1);
    const Load_Combination& lk = saved.back();
    EXPECT_EQ(std::string(lk.designation).substr(0, std::strlen(c.designation)), c.designation);
    EXPECT_DOUBLE_EQ(lk.N, c.N * 1e3);
    EXPECT_DOUBLE_EQ(lk.M_y, c.M_y * 1e6);
    EXPECT_DOUBLE_EQ(lk.V_z, c.V_z * 1e3);
    EXPECT_DOUBLE_EQ(lk.M_z, c.M_z * 1e6);
    EXPECT_DOUBLE_EQ(lk.V_y, c.V_y * 1e3);
    EXPECT_DOUBLE_EQ(lk.M_x, c.M_x * 1e6);

    const std::string list = Batch_List_Of(Work_File("B001_01.INP"));
    if (c.six_columns) {
      EXPECT_TRUE(Contains(list, "Nicht ber\x81" "cksichtigt: ")) << list;
      EXPECT_TRUE(Contains(list, "M\xCE\\z\xCEr")) << list;
    } else {
      EXPECT_FALSE(Contains(list, "Nicht ber\x81" "cksichtigt: ")) << list;
    }
    EXPECT_FALSE(Contains(list, "Nachweis erbracht")) << "the imported forces fail the sample's girder";
  }
}

// The component import with a damaged set in the export file: the tool
// names it in a box of its own and offers it, marked, in its place (the
// first row); taken, it is refused by the program with its box naming the
// set and its value as written, and the table keeps what it had.  The
// second row offered is LK 2 (-95,0 402,0 96,5 18,0 11,5 2,0 as N, M_y,
// V_z, M_z, V_y, M_x), which reaches the saved position whole: N -95000 N,
// M_y 4.02e8 Nmm, V_z 96500 N, M_z 1.8e7 Nmm, V_y 11500 N, M_x 2e6 Nmm.
TEST_F(Environment_Tools, ADamagedSetIsOfferedMarkedAndItsImportRefusedByName) {
  Install_Environment_Tools();
  const std::string sound = Read_File(COMPONENT + "R001.EX2");
  const std::string first = "-120,0 385,5 142,0";
  ASSERT_NE(sound.find(first), std::string::npos);
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  const std::vector<Load_Combination> before = Saved_First_List();
  const struct {
    const char* damage;
    const char* row;
    std::string named;  // the value the program's box names
  } cases[] = {
      {"words in place of numbers", "abc def 142,0", "\xAE" "abc\xAF ist keine g\x81ltige Zahl"},
      {"a letter", "-120,0 38a5,5 142,0", "\xAE" "38a5,5\xAF ist keine g\x81ltige Zahl"},
      {"a thousands point", "-1.500,5 385,5 142,0", "\xAE-1.500,5\xAF ist keine g\x81ltige Zahl"},
      {"thousands commas", "1,000,000 385,5 142,0", "\xAE" "1,000,000\xAF ist keine g\x81ltige Zahl"},
      {"nan", "-120,0 nan 142,0", "\xAEnan\xAF ist keine g\x81ltige Zahl"},
      {"a number of 300 digits and a letter", nullptr,
       "\xAE" + std::string(21, '9') + "...\xAF ist keine g\x81ltige Zahl"},
      {"a value too many", "-120,0 385,5 142,0 0", "\xAE(zu_viel)\xAF ist keine g\x81ltige Zahl"},
  };
  const std::string long_number = std::string(300, '9') + "x 385,5 142,0";
  for (const bool take_the_damaged : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.damage) + (take_the_damaged ? ", taken" : ", LK 2 taken"));
      std::string damaged = sound;
      damaged.replace(damaged.find(first), first.size(), c.row ? c.row : long_number.c_str());
      Write_File(tree_.file("work/R001.EX2"), damaged);
      Write_File(tree_.file("work/B001_01.INP"), sample);
      Write_File(tree_.file("component-script"), CHOOSE_THE_FIRST_COMPONENT);
      Write_File(tree_.file("force-script"), take_the_damaged ? "click 100 133\nclick 575 451\n"
                                                               : "click 100 151\nclick 575 451\n");
      environment_["WKE_COMPONENT_SELECTION_SCRIPT"] = tree_.file("component-script");
      environment_["WKE_FORCE_SELECTION_SCRIPT"] = tree_.file("force-script");
      environment_["WKE_FORCE_SELECTION_TRACE"] = tree_.file("force-trace");
      std::filesystem::remove(tree_.file("force-trace"));
      std::filesystem::remove(tree_.file("trace"));

      const auto result = Run_Script(test_support::Joined(
          {"screen 1280 1024\n", THIRD_MEMBER, IMPORT_FROM_COMPONENT, COMPONENT_INFO_OK, END, END_SAVE}));
      ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
      const std::string tool_trace = Read_File(tree_.file("force-trace"));
      EXPECT_TRUE(Contains(tool_trace, "Zeile 4 \xAELK 1 Eigengewicht + Kran mittig\xAF")) << tool_trace;
      EXPECT_TRUE(Contains(tool_trace, "besch\x84" "digt")) << tool_trace;
      const std::string trace = Trace();
      const std::vector<Load_Combination> saved = Saved_First_List();
      if (take_the_damaged) {
        EXPECT_TRUE(Contains(trace, "Die Schnittgr\x94\xE1" "enauswahl liefert Satz 1 von 1 nicht lesbar: Zeile 3: " + c.named))
            << trace;
        EXPECT_TRUE(Contains(trace, "Es werden keine Schnittgr\x94\xE1" "en \x81" "bernommen.")) << trace;
        ASSERT_EQ(saved.size(), before.size());
        continue;
      }
      EXPECT_FALSE(Contains(trace, "\nDraw_Message")) << trace;
      ASSERT_EQ(saved.size(), before.size() + 1);
      const Load_Combination& lk = saved.back();
      EXPECT_EQ(std::string(lk.designation).substr(0, 11), "Import Lk 1");
      EXPECT_DOUBLE_EQ(lk.N, -95000.0);
      EXPECT_DOUBLE_EQ(lk.M_y, 4.02e8);
      EXPECT_DOUBLE_EQ(lk.V_z, 96500.0);
      EXPECT_DOUBLE_EQ(lk.M_z, 1.8e7);
      EXPECT_DOUBLE_EQ(lk.V_y, 11500.0);
      EXPECT_DOUBLE_EQ(lk.M_x, 2.0e6);
    }
  }
}

// A name typed into the file prompt of the text import under which no
// regular file stands (a FIFO, which a plain open would wait on until
// something writes into it, a directory, a device that never ends) is
// named and refused at once: the session goes on without waiting, and the
// saved position is the sample's, byte for byte.
TEST_F(Environment_Tools, TheTextImportRefusesAFifoADirectoryAndADeviceAtOnce) {
  Install_Environment_Tools();  // the loads tab's buttons stand where the places above say
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  const std::string fifo = tree_.file("work/forces.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directories(tree_.path() / "work/forces.d");
  for (const std::string& name : {fifo, tree_.file("work/forces.d"), std::string("/dev/zero")}) {
    SCOPED_TRACE(name);
    Write_File(tree_.file("work/B001_01.INP"), sample);
    std::filesystem::remove(tree_.file("trace"));
    const auto result =
        Run_Script(test_support::Joined({"screen 1280 1024\n", THIRD_MEMBER, IMPORT_FROM_TEXT_FILE, TEXT_INFO_OK,
                                         FILE_PROMPT_FIELD, "type \"", name, "\"\n", FILE_PROMPT_OK, END, END_SAVE}));
    ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
    const std::string trace = Trace();
    EXPECT_TRUE(Contains(trace, "Die Datei " + name + " ist keine gew\x94hnliche Datei und kann nicht gelesen werden."))
        << trace;
    EXPECT_EQ(Work_File("B001_01.INP"), sample);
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
    const auto result = Run_Script(
        test_support::Joined({"screen 1280 1024\n", FROM_THE_LIBRARY, CALL_THE_MANAGER, c.after, END, END_SAVE}));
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

// The loads tab of the plate-buckling sample with online calculation on,
// after each way a force beyond N, M_y and V_z arrives, and the governing
// combination where the list details it.  The table shows the six columns
// as soon as such a force arrives, in the first build of the page after the
// import (it once kept three columns until the file was opened again), each
// designation whole (at the screen point (563, y) of its row, 40
// characters; once 11, so that "Sechs Werte ohne Mz" and "Sechs Werte mit
// Mz" both read "Sechs Werte"), and three columns again when no
// combination holds one.  The button "maßgeb. Lk" stands at the row of the
// combination that the list details as "Lk n (maßgebend)" (it once stood
// beside the maximum 0.647 and opened combination 3), and opens it; the
// red "nicht ok !!" of a combination that fails by a reason has that
// reason below the column, as the list's red line.  Rows at the screen y
// 241 + 22 (row - 1); the utilisation column at x 904 with six columns,
// 679 with three, its button 175 right of it (text 1079 or 854), the
// reason's first word at the column's x - 15, 20 below the last row.
//
//   text import       the two rows of six values "Sechs Werte ohne Mz" and
//                     "Sechs Werte mit Mz" (M_z 15 kNm), then the button
//                     of row 3 clicked (content (1054, 227)): its preview
//   component import  set 1 of R001.EX2 (M_z 12.5, V_y 8, M_x 1.5 kNm)
//   typed             M_z of row 3 typed 0 after the text import (the field
//                     at content (308, 230)): three columns, nothing fails
//   opened            the position saved after the text import
TEST_F(Environment_Tools, TheLoadsTableShowsEveryForceAsItArrivesAndTheGoverningOneWhereTheListDetailsIt) {
  Install_Environment_Tools();
  const std::string sample = Read_File(COMPONENT + "B001_01.INP");
  const std::string text_import = Prepare_Imports("click 100 133\nclick 575 451\n");
  const std::string preview_of_row_3 = "click 1063 282\n";
  const std::string M_z_of_row_3_typed_0 = "click 327 281\ntype \"0\"\nkey enter\nkey escape\n";
  struct Case {
    const char* source;
    bool imported;  // an import's sheet "Nachfrage" opens in the session
    std::string script;
    std::vector<std::string> designations;  // rows 2 on
    bool six;
    bool fails;     // a combination fails by a reason (the force not taken)
    std::string reason;  // the reason below the column as it reads, blanks left out
  };
  // The reason names the row as the table names it, by its number and its
  // designation: the component import's set in row 2 is "Import Lk 1" (the
  // line once said "in Lk 2", which the person took for the row "Import Lk
  // 2").
  const std::string text_reason =
      "(Nichtberücksichtigt:MzinLk3«SechsWertemitMz»(derNachweisberücksichtigtnurN,VzundMy))"_cp;
  const std::string component_reason =
      "(Nichtberücksichtigt:Vy,Mz,MxinLk2«ImportLk1»(derNachweisberücksichtigtnurN,VzundMy))"_cp;
  const std::vector<Case> cases = {
      {"text import", true, ONLINE + text_import + preview_of_row_3, {"Sechs Werte ohne Mz", "Sechs Werte mit Mz"},
       true, true, text_reason},
      {"component import", true, std::string(ONLINE) + IMPORT_FROM_COMPONENT + COMPONENT_INFO_OK, {"Import Lk 1"},
       true, true, component_reason},
      {"typed", true, ONLINE + text_import + M_z_of_row_3_typed_0, {"Sechs Werte ohne Mz", "Sechs Werte mit Mz"},
       false, false, ""},
      // Saved with online calculation on, opened with it.
      {"opened", false, "", {"Sechs Werte ohne Mz", "Sechs Werte mit Mz"}, true, true, text_reason},
  };
  std::string imported;  // the text import's position saved
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Write_File(tree_.file("work/B001_01.INP"), c.imported ? sample : imported);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(std::string("screen 1280 1024\n") + THIRD_MEMBER + c.script + END + END_SAVE);
    ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
    if (imported.empty()) imported = Work_File("B001_01.INP");
    const std::string trace = Trace();
    const std::string list = Work_File("B001_01.OLI");
    EXPECT_EQ(Batch_List_Of(Work_File("B001_01.INP")), list);

    // The header of the table (six or three values) in the first build
    // after the import, and in the last build of the session.
    const std::string six_header = "\xAE" "EC3_beullasten2.bmp\xAF", basic_header = "\xAE" "EC3_detailslasten.bmp\xAF";
    const std::string& shown = c.six ? six_header : basic_header;
    const std::string& other = c.six ? basic_header : six_header;
    const std::size_t last = trace.rfind(shown);
    ASSERT_NE(last, std::string::npos) << trace;
    EXPECT_TRUE(trace.rfind(other) == std::string::npos || trace.rfind(other) < last);
    if (c.imported && c.six) {
      const std::size_t sheet = trace.find("\xAE" "Nachfrage\xAF");
      ASSERT_NE(sheet, std::string::npos);
      EXPECT_LT(trace.find(shown, sheet), trace.find(other, sheet)) << "at once after the import";
    }
    const std::string after = trace.substr(last);
    const int rows = 1 + static_cast<int>(c.designations.size());
    for (int row = 2; row <= rows; ++row) {
      std::string name = c.designations[static_cast<std::size_t>(row - 2)];
      name.resize(LOAD_COMBINATION_NAME_LENGTH, ' ');
      EXPECT_TRUE(Contains(after, "pxText " + std::string(c.six ? "563 " : "317 ") + std::to_string(241 + 22 * (row - 1)) +
                                      " \xAE" + name + "\xAF"))
          << name;
    }

    // The combination the list details governs, and the button stands at
    // its row alone.
    const std::string chapter = " (ma\xE1gebend)\n";
    const std::size_t detailed = list.rfind(chapter);
    ASSERT_NE(detailed, std::string::npos) << list;
    const int n = std::stoi(list.substr(list.rfind("Lk ", detailed) + 3));
    EXPECT_EQ(n, c.fails ? rows : 1);
    const std::string button = " \xAE" "ma\xE1geb. Lk\xAF";
    const std::string at_row = "pxText " + std::string(c.six ? "1079 " : "854 ") + std::to_string(241 + 22 * (n - 1));
    EXPECT_TRUE(Contains(after, at_row + button)) << at_row;
    EXPECT_EQ(Occurrences(after, button), Occurrences(after, at_row + button)) << "the button elsewhere";
    const std::string named = "Ma\xE1gebend:\xCEr \xCEtLk " + std::to_string(n) + " (Voraussetzungen nicht erf\x81llt)";
    EXPECT_EQ(Contains(list, named), c.fails) << list;
    EXPECT_EQ(Contains(Read_File(tree_.file("temp/beulres.dat")), "# Ma\xE1gebend: Lk " + std::to_string(n) + " ("),
              c.fails);
    EXPECT_EQ(Contains(list, "Nachweis erbracht"), !c.fails) << list;
    // The red U of that row, as the list's table marks it failed, and the
    // reason below the column.
    const std::string red = "pxText " + std::string(c.six ? "904 " : "679 ") + std::to_string(241 + 22 * (n - 1)) + " \xAE";
    const std::size_t u = after.find(red);
    ASSERT_NE(u, std::string::npos);
    const std::string U = after.substr(u + red.size(), 5);
    EXPECT_EQ(Contains(after, red + U + "  nicht ok !!\xAF"), c.fails);
    EXPECT_EQ(Contains(list, U + "\xCEH!\xCEr"), c.fails) << U;
    const std::string reason = "pxText " + std::string(c.six ? "889 " : "664 ") + std::to_string(261 + 22 * rows) +
                               " \xAE(Nicht\xAF";
    EXPECT_EQ(Contains(after, reason), c.fails) << reason;
    if (c.fails) {
      // The reason's words in the order drawn, each a text of its own.
      std::string words;
      for (std::size_t at = after.find(reason); at != std::string::npos && words.size() < c.reason.size();
           at = after.find("\npxText ", at + 1)) {
        // Quoted «...» in the trace: the word's own « and » stay inside.
        const std::size_t open = after.find('\xAE', at), close = after.rfind('\xAF', after.find('\n', at + 1));
        words += after.substr(open + 1, close - open - 1);
      }
      EXPECT_EQ(words, c.reason);
    }
    if (c.script.find(preview_of_row_3) != std::string::npos) {
      EXPECT_TRUE(Contains(trace, "Quick_OLI_View \xAE" "B001\xAF")) << "the button opens the preview";
    }
  }
}

// A new position with a text import (rows 2 and 3, "Sechs Werte ohne Mz"
// and "Sechs Werte mit Mz" with M_z 15 kNm) and a component import of sets
// 1 and 2 of R001.EX2 (rows 4 and 5, "Import Lk 1" and "Import Lk 2", each
// with M_z, V_y and M_x), online calculation on: the list names in its red
// lines row 3 for its M_z and rows 4 and 5 for their V_y, M_z and M_x, none
// of them verified; the reason below the column names them all, the group
// of the row where the button "maßgeb. Lk" stands (the combination the
// final result names, "Maßgebend: Lk 5") first.  (It once named only "M_z
// in Lk 3", beside the button of an imported row whose V_y, M_z and M_x
// were not verified either.)
TEST_F(Environment_Tools, TheReasonBelowTheColumnNamesEveryRowNotVerifiedTheButtonsFirst) {
  Install_Environment_Tools();
  std::filesystem::remove(tree_.file("work/B001_01.INP"));
  const std::string text_import = Prepare_Imports("click 100 133\nclick 100 151\nclick 575 451\n");
  const auto result = Run_Script(std::string("screen 1280 1024\n") + THIRD_MEMBER + ONLINE + text_import +
                                 IMPORT_FROM_COMPONENT + COMPONENT_INFO_OK + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
  const std::string list = Work_File("B001_01.OLI");
  EXPECT_EQ(Batch_List_Of(Work_File("B001_01.INP")), list);

  // The list's red lines, one per group of components left out.
  const std::string row_3 = "M\xCE\\z\xCEr in Lk 3 \xAESechs Werte mit Mz\xAF";
  const std::string rows_4_5 =
      "V\xCE\\y\xCEr, M\xCE\\z\xCEr, M\xCE\\x\xCEr in Lk 4 \xAEImport Lk 1\xAF, 5 \xAEImport Lk 2\xAF";
  for (const std::string& group : {row_3, rows_4_5})
    EXPECT_TRUE(Contains(list, "Nicht ber\x81" "cksichtigt: " + group + " (der Nachweis")) << group << "\n" << list;

  // The row the final result names governing, where the button stands.
  const std::string governing = "Ma\xE1gebend:\xCEr \xCEtLk ";
  const std::size_t named = list.find(governing);
  ASSERT_NE(named, std::string::npos) << list;
  const int n = std::stoi(list.substr(named + governing.size()));
  EXPECT_GE(n, 3);
  const std::string trace = Trace();
  const std::string button = " \xAE" "ma\xE1geb. Lk\xAF";
  const std::size_t last = trace.rfind("pxText 1079 " + std::to_string(241 + 22 * (n - 1)) + button);
  ASSERT_NE(last, std::string::npos) << "the button at row " << n;

  // The reason's words in the order drawn (blanks left out, each index a
  // text of its own), the button's group first.
  const std::string group_3 = "MzinLk3«SechsWertemitMz»"_cp, group_4_5 = "Vy,Mz,MxinLk4«ImportLk1»,5«ImportLk2»"_cp;
  const std::string expected = "(Nichtberücksichtigt:"_cp + (n == 3 ? group_3 + ";" + group_4_5 : group_4_5 + ";" + group_3) +
                               "(derNachweisberücksichtigtnurN,VzundMy))"_cp;
  const std::string after = trace.substr(last);
  const std::string reason = "pxText 889 " + std::to_string(261 + 22 * 5) + " \xAE(Nicht\xAF";
  ASSERT_TRUE(Contains(after, reason)) << reason;
  std::string words;
  for (std::size_t at = after.find(reason); at != std::string::npos && words.size() < expected.size();
       at = after.find("\npxText ", at + 1)) {
    const std::size_t open = after.find('\xAE', at), close = after.rfind('\xAF', after.find('\n', at + 1));
    words += after.substr(open + 1, close - open - 1);
  }
  EXPECT_EQ(words, expected);
}

// A designation imported from a text file ("#S" row: N; M_y; V_z;
// designation) that holds the list's escape byte is written with it named
// ("<CE>", as a damaged word is named) in the list the window writes as it
// saves and in the batch list of the file saved: it formats no line (once
// "╬BNachweis erbracht" emphasised a verdict of its own).
TEST_F(Environment_Tools, AnImportedDesignationFormatsNoListLine) {
  Install_Environment_Tools();
  Write_File(tree_.file("work/names.txt"), "#S\n-100;200;150;\xCE" "BNachweis erbracht\n");
  const auto result = Run_Script(std::string("screen 1280 1024\n") + THIRD_MEMBER + IMPORT_FROM_TEXT_FILE +
                                 TEXT_INFO_OK + FILE_PROMPT_FIELD + "type \"" + tree_.file("work/names.txt") + "\"\n" +
                                 FILE_PROMPT_OK + END + END_SAVE);
  ASSERT_EQ(result.exit_code, 1) << result.standard_error << Trace();
  const std::string window_list = Work_File("B001_01.OLI");
  EXPECT_EQ(Batch_List_Of(Work_File("B001_01.INP")), window_list);
  EXPECT_TRUE(Contains(window_list, "Lk 2: \xCE" "t\xCE{C 1 110 110 110}<CE>BNachweis erbracht\xCE{C 768}\n"))
      << window_list;
  EXPECT_FALSE(Contains(window_list, "\xCE" "BNachweis erbracht")) << window_list;
}

}  // namespace
