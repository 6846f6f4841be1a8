// Scripted sessions of the main sheet with pages played by doubles
// (main_sheet_scenarios.cpp), each in a process of its own.
//
// Places on the default screen of 1280 x 1024 pixels beyond the main
// sheet's own (main_sheet_places.h): the doubles' field is at screen
// (29, 75)-(229, 115) and tab 1's data buttons at (60, 152), (60, 182) and
// (60, 212); the query dialogs are centred on (640, 512), the question
// 390 x 115 is the sheet (435, 412)-(844, 611), cancel at (480, 590), OK at
// (805, 590).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_record.h"
#include "shell/environment_services.h"
#include "support/test_support.h"

namespace {

using namespace app_test;  // the main sheet's places
using test_support::Read_File;
using test_support::Scenario_Run;
using test_support::Temporary_Directory;
using test_support::Write_File;

constexpr const char* FIELD = "click 100 90\n";
constexpr const char* EXPORT = "click 60 152\n";
constexpr const char* IMPORT = "click 60 182\n";
constexpr const char* INFO = "click 60 212\n";
constexpr const char* QUERY_OK = "click 805 590\n";
constexpr const char* QUERY_CANCEL = "click 480 590\n";
// The annex sheet's cancel (annex_sheets_test.cpp).
constexpr const char* ANNEX_CANCEL = "click 547 639\n";

const std::string SAMPLE = std::string(EC3_SOURCE_ROOT "/examples/component/B001_01.INP");

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The "build" lines of a session, each shortened to "tab results U".
std::vector<std::string> Builds(const std::string& out) {
  std::vector<std::string> builds;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("build ", 0) != 0) continue;
    std::istringstream words(line);
    std::string build, tab, results_word, results, u_word, u;
    words >> build >> tab >> results_word >> results >> u_word >> u;
    builds.push_back(tab + " " + results + " " + u);
  }
  return builds;
}

// The lines of the output that start with prefix, in order.
std::vector<std::string> Lines_Starting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

class Main_Sheet : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"dram", "temp", "private"}) std::filesystem::create_directories(tree_.path() / dir);
    // The environment's programs: the shipped edition directories and a
    // plan editor that ends at once.
    std::filesystem::remove_all(tree_.path() / "temp");
    std::filesystem::create_directories(tree_.path() / "temp");
    std::filesystem::copy(std::string(EC3_SOURCE_ROOT "/examples/environment/EXEC"), tree_.file("EXEC"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Write_File(tree_.file("EXEC/Skivo.exe"), "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(tree_.file("EXEC/Skivo.exe"), std::filesystem::perms::owner_all);
    environment_ = {
        {"EXEC", tree_.file("EXEC")},
        {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
        {"DRAM", tree_.file("dram")},
        {"TEMP", tree_.file("temp")},
        {"WKE_PRIVATE_DATAPATH", tree_.file("private")},
        {"WKE_APPLICATION_NUMBER", "160"},
    };
  }

  std::unique_ptr<Scenario_Run> Run(const std::string& script, const std::map<std::string, std::string>& knobs = {},
                                    const char* scenario = "session") {
    std::map<std::string, std::string> environment = environment_;
    for (const auto& [name, value] : knobs) environment[name] = value;
    return std::make_unique<Scenario_Run>(MAIN_SHEET_SCENARIOS, scenario, script.c_str(), environment);
  }

  std::string Exchange_File() const { return tree_.file("temp/Z9-PLAKO#export.dat"); }

  Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

// ---------------------------------------------------------------------------
// Online calculation and content events

// The sample's U = 0.647 is the hand calculation of
// tests/calculation/example_position_test.cpp.  "-9.000" marks a build
// without a calculation since the one before.
TEST_F(Main_Sheet, OnlineCalculationRecomputesOnTabsTwoToFourOnly) {
  struct Row {
    const char* source;
    std::string script;
    std::map<std::string, std::string> knobs;
    std::vector<std::string> builds;
  };
  const Row rows[] = {
      {"switched on at tab 1: no calculation there, then tabs 2 and 4 compute, tab 1 not",
       std::string(ONLINE) + TAB_2 + THIRD_MEMBER + TAB_1,
       {},
       {"1 0 0.000", "1 0 -9.000", "2 1 0.647", "4 1 0.647", "1 0 -9.000"}},
      {"switched on at tab 2 computes at once", std::string(TAB_2) + ONLINE,
       {},
       {"1 0 0.000", "2 0 -9.000", "2 1 0.647"}},
      {"off: no tab computes", std::string(TAB_2) + THIRD_MEMBER,
       {},
       {"1 0 0.000", "2 0 -9.000", "4 0 -9.000"}},
      {"a position saved with online calculation on computes at the start",
       std::string(ONLINE) + TAB_2,
       {{"SCENARIO_ONLINE", "1"}},
       {"1 1 0.647", "1 0 -9.000", "2 0 -9.000"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script, row.knobs);
    EXPECT_EQ(run->exit_code(), 3) << run->err();
    EXPECT_EQ(Builds(run->out()), row.builds) << run->out();
    EXPECT_EQ(Lines_Starting(run->out(), "exit").size(), 0u);  // the script ended, the program did not
  }
}

// A content event on the loads tab goes to the load editor first (the move
// into the content area, then the press, are an event each): a changed
// table only marks the results out of date; 0 lets the view area's events
// run (the field changes: data buttons, derived input, calculation); -1 is
// handled: the position is recomputed without refreshing the derived input.
TEST_F(Main_Sheet, TheLoadEditorSeesTheLoadsTabsContentEventsFirst) {
  struct Row {
    const char* source;
    const char* answer;
    const char* each_build_after;  // every build after the switch to tab 4
    bool derived_input;            // "page options" after the tab switch
  };
  const Row rows[] = {
      {"1: a table changed", "1", "4 0 -9.000", false},
      {"2: rows added or removed", "2", "4 0 -9.000", false},
      {"0: the view area's events", "0", "4 1 0.647", true},
      {"-1: handled otherwise", "-1", "4 1 0.647", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(std::string(THIRD_MEMBER) + FIELD, {{"SCENARIO_ONLINE", "1"}, {"SCENARIO_LOAD_EDITOR", row.answer}});
    const std::string& out = run->out();
    const std::size_t tab_4 = out.find("build 4");
    ASSERT_NE(tab_4, std::string::npos) << out;
    const std::vector<std::string> builds = Builds(out.substr(out.find('\n', tab_4) + 1));
    ASSERT_FALSE(builds.empty()) << out;
    for (const std::string& build : builds) EXPECT_EQ(build, row.each_build_after) << out;
    EXPECT_NE(out.find("load editor -> " + std::string(row.answer), tab_4), std::string::npos) << out;
    EXPECT_EQ(out.find("page options", tab_4) != std::string::npos, row.derived_input) << out;
  }
}

// The load editor has the loads tabs only: tab 4, and tab 3 of load
// introduction; tab 2 never.
TEST_F(Main_Sheet, TheLoadEditorHasTheLoadsTabsOnly) {
  struct Row {
    const char* edition;
    const char* tab_click;
    bool offered;
  };
  const Row rows[] = {
      {"160", TAB_2, false}, {"160", THIRD_MEMBER, true}, {"162", THIRD_MEMBER, false},
      {"162", FOURTH_MEMBER, true}, {"163", THIRD_MEMBER, true}, {"163", FOURTH_MEMBER, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.edition) + " " + row.tab_click);
    const auto run = Run(std::string(row.tab_click) + FIELD,
                         {{"WKE_APPLICATION_NUMBER", row.edition}, {"SCENARIO_LOAD_EDITOR", "2"}});
    EXPECT_EQ(Contains(run->out(), "load editor -> 2"), row.offered) << run->out();
  }
}

// A changed field builds tabs 1 to 3 once more (action buttons set their
// flags in that build), then the data buttons and the derived input follow;
// tab 1 never computes, tab 4 is not built twice.
TEST_F(Main_Sheet, AChangedFieldBuildsThePageAgainAndRefreshesTheDerivedInput) {
  struct Row {
    const char* source;
    std::string script;
    std::vector<std::string> builds;
  };
  const Row rows[] = {
      {"tab 1", FIELD, {"1 1 0.647", "1 0 -9.000", "1 0 -9.000"}},
      {"tab 2", std::string(TAB_2) + FIELD, {"1 1 0.647", "2 1 0.647", "2 0 -9.000", "2 1 0.647"}},
      {"tab 4", std::string(THIRD_MEMBER) + FIELD, {"1 1 0.647", "4 1 0.647", "4 1 0.647"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script, {{"SCENARIO_ONLINE", "1"}});
    EXPECT_EQ(Builds(run->out()), row.builds) << run->out();
    // Once at the start, once after the change.
    EXPECT_EQ(Count(run->out(), "page options\neditor mode 0\n"), 2u) << run->out();
  }
}

// The load editor's mode follows the edition after every refresh of the
// derived input: 2 load introduction, 1 fatigue, 3 plate buckling with
// biaxial bending, else 0.
TEST_F(Main_Sheet, TheLoadEditorsModeFollowsTheEdition) {
  struct Row {
    const char* edition;
    const char* biaxial;
    const char* mode;
  };
  const Row rows[] = {{"163", "0", "2"}, {"162", "0", "1"}, {"160", "1", "3"}, {"160", "0", "0"}, {"145", "0", "0"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.edition) + " biaxial " + row.biaxial);
    const auto run = Run("", {{"WKE_APPLICATION_NUMBER", row.edition}, {"SCENARIO_BIAXIAL", row.biaxial}});
    EXPECT_TRUE(Contains(run->out(), std::string("page options\neditor mode ") + row.mode + "\n")) << run->out();
  }
}

// Every action that computes or writes switches the page copies to
// calculation units and back: between two builds the switches balance.
TEST_F(Main_Sheet, EveryActionSwitchesTheUnitsBack) {
  const std::string script = std::string(ONLINE) + TAB_2 + FIELD + PREVIEW + QUERY_CANCEL + PREVIEW + TAB_1 +
                             EXPORT + IMPORT + PLOT + END + END_CANCEL + TAB_2;
  const auto run = Run(script, {{"SCENARIO_COMBINATIONS", "11"}, {"SCENARIO_DETAIL", "1"}});
  const std::string& out = run->out();
  EXPECT_GE(Count(out, "build "), 8u) << out;
  EXPECT_EQ(Count(out, "depth 0 "), Count(out, "build ")) << out;
  EXPECT_TRUE(Contains(run->trace(), "Nachfrage")) << run->trace();  // the warning's early return too
}

// ---------------------------------------------------------------------------
// The warning before a large printout

TEST_F(Main_Sheet, TheWarningBeforeALargePrintoutIsShownOnce) {
  struct Row {
    const char* source;
    const char* edition;
    const char* detail;
    std::string script;
    std::size_t questions;
    std::size_t previews;
    const char* sheet;   // the question's sheet, or none
    const char* pending;  // at the last build
  };
  const Row rows[] = {
      // 390 x 115 centred: (435, 412)-(844, 611).
      {"detail 1, cancelled: no preview, and the next preview does not ask", "160", "1",
       std::string(PREVIEW) + QUERY_CANCEL + PREVIEW, 1, 1, "Define_Prop_Sheet 435 412 844 611 1 1 \xAENachfrage\xAF",
       "0"},
      {"detail 1, OK: the preview", "160", "1", std::string(PREVIEW) + QUERY_OK, 1, 1,
       "Define_Prop_Sheet 435 412 844 611 1 1 \xAENachfrage\xAF", "0"},
      {"detail 3: no question, and the warning stays pending", "160", "3", std::string(PREVIEW) + PRINT, 0, 1,
       nullptr, "1"},
      // 390 x 135 centred: (435, 402)-(844, 621).
      {"fatigue, detail 2 with intermediate results", "162", "2", std::string(PREVIEW) + "click 480 600\n", 1, 0,
       "Define_Prop_Sheet 435 402 844 621 1 1 \xAENachfrage\xAF", "0"},
      {"fatigue, detail 1: no question", "162", "1", std::string(PREVIEW), 0, 1, nullptr, "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script + TAB_1, {{"WKE_APPLICATION_NUMBER", row.edition},
                                             {"SCENARIO_COMBINATIONS", "11"},
                                             {"SCENARIO_DETAIL", row.detail},
                                             {"SCENARIO_INTERMEDIATE", "1"}});
    const std::string& trace = run->trace();
    EXPECT_EQ(Count(trace, "\xAENachfrage\xAF"), row.questions) << trace;
    EXPECT_EQ(Count(trace, "Quick_OLI_View "), row.previews) << trace;
    if (row.sheet) {
      EXPECT_TRUE(Contains(trace, row.sheet)) << trace;
    }
    const std::vector<std::string> builds = Lines_Starting(run->out(), "build 1 ");
    ASSERT_FALSE(builds.empty());
    EXPECT_TRUE(Contains(builds.back(), std::string("pending ") + row.pending)) << run->out();
  }
}

// Ten combinations are not many; saving never asks.
TEST_F(Main_Sheet, TenCombinationsAndSavingNeverAsk) {
  const auto ten = Run(std::string(PREVIEW), {{"SCENARIO_COMBINATIONS", "10"}, {"SCENARIO_DETAIL", "1"}});
  EXPECT_EQ(Count(ten->trace(), "Nachfrage"), 0u);
  EXPECT_EQ(Count(ten->trace(), "Quick_OLI_View "), 1u);
  const auto save = Run(std::string(END) + END_SAVE, {{"SCENARIO_COMBINATIONS", "11"}, {"SCENARIO_DETAIL", "1"}});
  EXPECT_EQ(save->exit_code(), 1) << save->err();
  EXPECT_EQ(Count(save->trace(), "Nachfrage"), 0u);
}

// ---------------------------------------------------------------------------
// Icons

TEST_F(Main_Sheet, IconsOpenTheirDialogsAndTools) {
  struct Row {
    const char* source;
    std::string script;
    std::vector<std::string> trace_in_order;
  };
  const Row rows[] = {
      {"print control", PRINT_SETTINGS, {"\xAE" "Ausdrucksteuerung\xAF"}},
      {"plotten: the list, then the plan editor with the component id",
       PLOT,
       {"OLI_reserveSpaceCM 16", "Skivo.exe B001\xAF] -> started"}},
      {"drucken: the list to the print", PRINT, {"Quick_OLI_Print \xAE" "B001\xAF"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script);
    std::size_t at = 0;
    for (const std::string& part : row.trace_in_order) {
      at = run->trace().find(part, at);
      EXPECT_NE(at, std::string::npos) << part << "\n" << run->trace();
      if (at == std::string::npos) break;
    }
  }
}

// The annex chosen on the selection sheet is in force, and the position's
// factors are taken from it when the sheet closes.
TEST_F(Main_Sheet, TheAnnexSelectionRefreshesTheSafetyFactors) {
  const auto run = Run(std::string(ANNEX) + ANNEX_CANCEL + TAB_1);
  EXPECT_TRUE(Contains(run->trace(), "\xAENationale Anwendungsdokumente\xAF")) << run->trace();
  const std::vector<std::string> builds = Lines_Starting(run->out(), "build 1 ");
  ASSERT_EQ(builds.size(), 3u) << run->out();  // start, after the sheet, after the tab
  // Deutschland: gamma_M1 = 1.10 (DIN EN 1993-1-1/NA, NDP 6.1(1)).
  EXPECT_TRUE(Contains(builds.back(), "gamma 1.10")) << run->out();
}

TEST_F(Main_Sheet, HelpTopicsByEditionAndTab) {
  struct Row {
    const char* edition;
    std::string script;
    std::vector<std::string> topics;
  };
  const Row rows[] = {
      {"160", std::string(HELP) + TAB_2 + HELP + THIRD_MEMBER + HELP,
       {"strix_register1", "strix_register2", "strix_register4"}},
      {"162", std::string(HELP) + TAB_2 + HELP + THIRD_MEMBER + HELP + FOURTH_MEMBER + HELP,
       {"strav_register1", "strav_register2", "strav_register3", "strav_register4"}},
      {"163", std::string(HELP) + TAB_2 + HELP + THIRD_MEMBER + HELP + FOURTH_MEMBER + HELP,
       {"strun_register1", "strun_register2", "strun_register4", "strun_register4"}},
      {"145", std::string(HELP) + TAB_2 + HELP, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    const auto run = Run(row.script, {{"WKE_APPLICATION_NUMBER", row.edition}});
    std::vector<std::string> topics;
    for (const std::string& line : Lines_Starting(run->trace(), "Helpview "))
      topics.push_back(line.substr(line.rfind('\xAE') + 1, line.rfind('\xAF') - line.rfind('\xAE') - 1));
    EXPECT_EQ(topics, row.topics) << run->trace();
  }
}

// The online icon shows its "on" tile (column 345) while online calculation
// is on and its "off" tile (391) otherwise, at (897, 9)-(941, 45).
TEST_F(Main_Sheet, TheOnlineIconShowsItsState) {
  const auto run = Run(std::string(ONLINE) + ONLINE, {{"WKE_TRACE_DRAWING", "1"}});
  const std::string off = "pxDrawPartialTransparentDIB \xAE" "Buttons.bmp\xAF 391 51 435 87 897 9 941 45";
  const std::string on = "pxDrawPartialTransparentDIB \xAE" "Buttons.bmp\xAF 345 51 389 87 897 9 941 45";
  const std::string& trace = run->trace();
  const std::size_t first_off = trace.find(off);
  const std::size_t first_on = trace.find(on);
  ASSERT_NE(first_off, std::string::npos);
  ASSERT_NE(first_on, std::string::npos);
  EXPECT_LT(first_off, first_on);
  EXPECT_NE(trace.find(off, first_on), std::string::npos);  // off again after the second click
}

// ---------------------------------------------------------------------------
// Leaving

TEST_F(Main_Sheet, LeavingAsTheEndDialogSays) {
  struct Row {
    const char* source;
    std::string script;
    std::map<std::string, std::string> knobs;
    int exit_code;
    bool position_saved;  // online on in the file afterwards
  };
  const Row rows[] = {
      {"cancel goes on", std::string(ONLINE) + END + END_CANCEL, {}, 3, false},
      {"discard ends with 0 and writes nothing", std::string(ONLINE) + END + END_DISCARD, {}, 0, false},
      {"save writes the list, then the position, and ends with 1", std::string(ONLINE) + END + END_SAVE, {}, 1,
       true},
      {"a position file that cannot be written: a box, the old file, the loop goes on",
       std::string(ONLINE) + END + END_SAVE + TAB_2,
       {{"SCENARIO_BLOCK", "position"}},
       3,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script, row.knobs);
    EXPECT_EQ(run->exit_code(), row.exit_code) << run->err();
    const std::string before = Read_File(run->file("B001_01.INP"));
    EXPECT_EQ(Contains(before, " 0 1 0 0 1\n"), row.position_saved) << before;
    if (row.exit_code == 0) {
      EXPECT_FALSE(std::filesystem::exists(run->file("B001_01.OLI")));
    }
    if (row.position_saved) {
      // The list was written before the position file.
      EXPECT_TRUE(std::filesystem::exists(run->file("B001_01.OLI")));
      EXPECT_EQ(Lines_Starting(run->out(), "exit 1 depth 0").size(), 1u) << run->out();
    }
  }
}

TEST_F(Main_Sheet, APositionFileThatCannotBeWrittenIsKeptAndSaid) {
  const auto run = Run(std::string(END) + END_SAVE + "expect_message \"Die Daten k\\x94nnen nicht gespeichert werden!\"\n" +
                           TAB_2,
                       {{"SCENARIO_BLOCK", "position"}});
  EXPECT_EQ(run->exit_code(), 3) << run->err();
  // The prepared file is the sample written again: byte for byte the old one.
  EXPECT_EQ(Read_File(run->file("B001_01.INP")), Read_File(SAMPLE));
  EXPECT_TRUE(Contains(run->trace(), "Fehler beim Schreiben der Datei B001_01.INP")) << run->trace();
  EXPECT_EQ(Builds(run->out()).back().substr(0, 1), "2");  // the loop went on to tab 2
}

TEST_F(Main_Sheet, AListThatCannotBeWrittenIsNeitherShownNorPrinted) {
  for (const char* icon : {PREVIEW, PRINT, PLOT}) {
    SCOPED_TRACE(icon);
    const auto run = Run(icon, {{"SCENARIO_BLOCK", "list"}});
    EXPECT_TRUE(Contains(run->trace(), "Fehler beim Schreiben der Ausgabeliste B001_01.OLI")) << run->trace();
    for (const char* call : {"Quick_OLI_View ", "Quick_OLI_Print ", "Skivo.exe"})
      EXPECT_FALSE(Contains(run->trace(), call)) << call;
  }
}

// At the window too: a list that cannot replace the earlier one, which
// cannot go either (a read-only folder), is said together with that the
// list standing there is not this run's verdict, and nothing is shown.
TEST_F(Main_Sheet, AListThatCannotReplaceTheEarlierOneSaysTheEarlierIsNotThisRunsVerdict) {
  const auto run = Run(PREVIEW, {{"SCENARIO_BLOCK", "list"}, {"SCENARIO_EARLIER", "1"}, {"SCENARIO_READ_ONLY", "1"}});
  EXPECT_TRUE(Contains(run->trace(), "Fehler beim Schreiben der Ausgabeliste B001_01.OLI")) << run->trace();
  EXPECT_TRUE(Contains(run->trace(),
                       "Die dort stehende Liste ist die eines fr\x81heren Laufs, nicht das Ergebnis dieses Laufs."))
      << run->trace();
  EXPECT_FALSE(Contains(run->trace(), "Quick_OLI_View "));
  EXPECT_TRUE(Contains(Read_File(run->file("B001_01.OLI")), " alte Liste"));
}

// A preview or print that the environment cannot carry out is said.
TEST_F(Main_Sheet, APrintThatFailsIsSaid) {
  const auto run = Run(PRINT, {{"WKE_OLI_PRINT", "/bin/false"}});
  EXPECT_TRUE(Contains(run->trace(), "Die Ausgabeliste B001_01.OLI kann nicht gedruckt werden.")) << run->trace();
}

// The preview of the governing combination writes the list with a head of
// 6 cm, shows it, and leaves the print settings as they were, also when
// the list cannot be written.
TEST_F(Main_Sheet, ThePreviewOfTheGoverningCombinationKeepsThePrintSettings) {
  const auto shown = Run(std::string(THIRD_MEMBER) + FIELD);
  EXPECT_TRUE(Contains(shown->out(), "preview settings kept\n")) << shown->out();
  EXPECT_TRUE(Contains(shown->trace(), "OLI_reserveSpaceCM 6\n")) << shown->trace();
  EXPECT_FALSE(Contains(shown->trace(), "OLI_reserveSpaceCM 16\n"));
  EXPECT_TRUE(Contains(shown->trace(), "Quick_OLI_View \xAE" "B001\xAF"));
  const auto blocked = Run(std::string(THIRD_MEMBER) + FIELD, {{"SCENARIO_BLOCK", "list"}});
  EXPECT_TRUE(Contains(blocked->out(), "preview settings kept\n")) << blocked->out();
  EXPECT_FALSE(Contains(blocked->trace(), "Quick_OLI_View "));
  EXPECT_TRUE(Contains(blocked->trace(), "Fehler beim Schreiben der Ausgabeliste B001_01.OLI"));
}

// Closing the frame asks "Aktuelle Bearbeitung abbrechen?" in a box titled
// "Programm beenden": no goes on
// unchanged; yes closes the sheets and the graphics, saves nothing and the
// environment ends the program (status 0).
TEST_F(Main_Sheet, ClosingTheFrame) {
  const auto no = Run(std::string(ONLINE) + "close\nanswer no\n" + TAB_2);
  EXPECT_EQ(no->exit_code(), 3) << no->err();
  EXPECT_TRUE(Contains(no->trace(), "Answer_is_Yes \xAEProgramm beenden\xAF\n  \xAE" "Aktuelle Bearbeitung abbrechen?\xAF\nAnswer_is_Yes 1 -> 0\nclose callback -> 0x0\n"))
      << no->trace();
  EXPECT_EQ(Builds(no->out()).back(), "2 1 0.647");  // still editing, online on
  EXPECT_EQ(Read_File(no->file("B001_01.INP")), Read_File(SAMPLE));

  const auto yes = Run(std::string(ONLINE) + "close\nanswer yes\n" + TAB_2);
  EXPECT_EQ(yes->exit_code(), 0) << yes->err();
  EXPECT_TRUE(Contains(yes->trace(), "Answer_is_Yes 1 -> 1\nExit_Prop_Sheets\nExit_Grafik_Mode\nclose callback -> 0x8000\n"
                                     "end of run (0): the environment closes the program\n"))
      << yes->trace();
  EXPECT_EQ(Read_File(yes->file("B001_01.INP")), Read_File(SAMPLE));
  EXPECT_FALSE(std::filesystem::exists(yes->file("B001_01.OLI")));
  EXPECT_TRUE(Lines_Starting(yes->out(), "exit").empty());
}

// ---------------------------------------------------------------------------
// Export and import

TEST_F(Main_Sheet, ExportAndImportCarryAPositionIntoAnotherFile) {
  const auto exporting = Run(std::string(EXPORT) + "expect_message \"Die Daten wurden erfolgreich exportiert.\"\n" +
                             END + END_DISCARD);
  EXPECT_EQ(exporting->exit_code(), 0) << exporting->err();
  ASSERT_TRUE(std::filesystem::exists(Exchange_File()));

  const auto importing = Run(std::string(IMPORT) + "expect_message \"Die Daten wurden erfolgreich importiert.\"\n" +
                                 END + END_SAVE,
                             {{"SCENARIO_FILE", "2"}, {"SCENARIO_POSITION", "none"}});
  EXPECT_EQ(importing->exit_code(), 1) << importing->err();
  EXPECT_EQ(Read_File(importing->file("B001_02.INP")), Read_File(SAMPLE));
  EXPECT_TRUE(Contains(importing->out(), "clear tables"));
  // Before the import a new position (h 1000 mm), after it the sample's.
  const std::vector<std::string> builds = Lines_Starting(importing->out(), "build 1 ");
  ASSERT_GE(builds.size(), 2u);
  EXPECT_TRUE(Contains(builds.front(), " h 0 ") || Contains(builds.front(), " h 1000 ")) << builds.front();
  EXPECT_TRUE(Contains(builds.back(), " h 1032 ")) << builds.back();
}

// The position's loads and lengths go between the pages (kN, cm) and the
// files (N, mm) once on every path, with the program's own unit switch: a
// load typed as 150 kN and a distance of 360 cm are 150000 N and 3600 mm in
// the saved position, in the exported data and in a position saved after
// the import of them, and every other field comes back as it was.
Position_Record Saved_Position(const std::string& path) {
  const test_support::Scoped_Environment_Variable annexes("DATA", EC3_SOURCE_ROOT "/examples/environment/DATA");
  Position_Record record;
  File_Handle file(std::fopen(path.c_str(), "r"));
  EXPECT_TRUE(file && Read_Position_File(file.get(), &record) == 0) << path;
  Free_Load_Lists(&record);
  return record;
}

TEST_F(Main_Sheet, TypedLoadsAndLengthsAreScaledOnceOnEveryPath) {
  const std::map<std::string, std::string> knobs = {{"SCENARIO_ONLINE", "1"}, {"SCENARIO_TRANSVERSE", "1"}};
  const auto check = [](const Position_Record& r) {
    EXPECT_EQ(r.F_GZG, 150000.0);
    EXPECT_EQ(r.a_R, 3600.0);
    const Position_Record sample = Saved_Position(SAMPLE);
    EXPECT_EQ(r.a, sample.a);
    EXPECT_EQ(r.x_e, sample.x_e);
    EXPECT_EQ(r.F_GZT, sample.F_GZT);
    EXPECT_EQ(r.buckling.shear_lag_length, sample.buckling.shear_lag_length);
  };
  const auto saving = Run(std::string(TAB_2) + FIELD + END + END_SAVE, knobs, "unit_switch");
  ASSERT_EQ(saving->exit_code(), 1) << saving->err();
  {
    SCOPED_TRACE("saved");
    check(Saved_Position(saving->file("B001_01.INP")));
  }
  const auto exporting = Run(std::string(TAB_2) + FIELD + TAB_1 + EXPORT + END + END_DISCARD, knobs, "unit_switch");
  ASSERT_EQ(exporting->exit_code(), 0) << exporting->err();
  {
    SCOPED_TRACE("exported");
    check(Saved_Position(Exchange_File()));
  }
  const auto importing = Run(std::string(IMPORT) + END + END_SAVE, {{"SCENARIO_POSITION", "none"}}, "unit_switch");
  ASSERT_EQ(importing->exit_code(), 1) << importing->err();
  {
    SCOPED_TRACE("imported and saved");
    check(Saved_Position(importing->file("B001_01.INP")));
  }
}

// Plate buckling and fatigue share the exchange file: a plate-buckling
// position reads what a fatigue position exported.
TEST_F(Main_Sheet, PlateBucklingReadsAFatigueExport) {
  const auto exporting = Run(std::string(EXPORT) + END + END_DISCARD, {{"WKE_APPLICATION_NUMBER", "162"}});
  EXPECT_EQ(exporting->exit_code(), 0) << exporting->err();
  const auto importing = Run(std::string(IMPORT) + "expect_message \"Die Daten wurden erfolgreich importiert.\"\n",
                             {{"SCENARIO_POSITION", "none"}});
  EXPECT_EQ(importing->exit_code(), 3) << importing->err();
}

TEST_F(Main_Sheet, ExportAndImportThatFailSaySo) {
  struct Row {
    const char* source;
    std::string script;
    bool temp;
    const char* prepare;  // what stands at the exchange file: "directory", "version 23", or none
    const char* message;
  };
  const Row rows[] = {
      {"no TEMP: export", EXPORT, false, nullptr, "Die Daten k\x94nnen nicht exportiert werden!"},
      {"no TEMP: import", IMPORT, false, nullptr, "Die Daten k\x94nnen nicht importiert werden!"},
      {"no exchange file", IMPORT, true, nullptr,
       "Fehler bei der Datei\x94" "ffnung\nDie Daten k\x94nnen nicht importiert werden!"},
      {"a directory in the exchange file's place: the write fails", EXPORT, true, "directory",
       "Fehler beim Schreiben der Datei\nDie Daten k\x94nnen nicht exportiert werden!"},
      {"a file of a newer version", IMPORT, true, "version 23",
       "Die Importdatei ist aktueller als die Programmversion"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    if (!row.temp) environment_.erase("TEMP");
    if (row.prepare && std::string(row.prepare) == "directory") std::filesystem::create_directories(Exchange_File());
    if (row.prepare && std::string(row.prepare) == "version 23") Write_File(Exchange_File(), " 23\n 0 0 0 0 0\n");
    const auto run = Run(row.script + TAB_2);
    EXPECT_EQ(run->exit_code(), 3) << run->err();
    EXPECT_TRUE(Contains(run->trace(), "  \xAE" + std::string(row.message).substr(0, std::string(row.message).find('\n'))))
        << run->trace();
    EXPECT_FALSE(Contains(run->trace(), "erfolgreich")) << run->trace();
  }
}

// A refused import file: the version message names the import file, then
// the read error, and the position being worked on stays as it was (the
// sample girder's depth of 1032 mm, where a new position has 1000 mm).
TEST_F(Main_Sheet, ARefusedImportFileKeepsThePosition) {
  Write_File(Exchange_File(), " 23\n 0 0 0 0 0\n");
  const auto run = Run(std::string(IMPORT) + "expect_message \"Importdatei\"\n" + TAB_2);
  EXPECT_EQ(run->exit_code(), 3) << run->err();
  const std::string& trace = run->trace();
  const std::size_t newer = trace.find("Die Importdatei ist aktueller als die Programmversion");
  const std::size_t read_error = trace.find("Draw_Message \xAELesefehler\xAF\n  \xAE" "Die Daten k\x94nnen nicht gelesen werden!\xAF");
  ASSERT_NE(newer, std::string::npos) << trace;
  ASSERT_NE(read_error, std::string::npos) << trace;
  EXPECT_LT(newer, read_error);
  EXPECT_TRUE(Contains(trace, "Die bisherigen Daten bleiben erhalten.")) << trace;
  EXPECT_FALSE(Contains(trace, "voreingestellte Werte")) << trace;
  const std::vector<std::string> builds = Lines_Starting(run->out(), "build 2 ");
  ASSERT_FALSE(builds.empty());
  EXPECT_TRUE(Contains(builds.back(), " h 1032 ")) << builds.back();
}

// An import file holding a position behind a leading " -1" (its version
// overwritten) was imported as the edition's defaults in place of the
// position worked on, its other lines unread: it is refused by its second
// line (the first word after the -1), named in the read-error box, whatever
// its line ends, and the position being worked on stays (the sample
// girder's depth of 1032 mm, where the defaults have 1000 mm).
TEST_F(Main_Sheet, AnImportFileOfAPositionBehindALeadingMinusOneIsRefusedByItsLine) {
  const std::string sample = test_support::Read_File(SAMPLE);
  for (const std::string& line_end : test_support::Line_Ends()) {
    SCOPED_TRACE(test_support::Line_End_Name(line_end));
    SetUp();
    Write_File(Exchange_File(), test_support::With_Line_Ends(" -1" + sample.substr(sample.find('\n')), line_end));
    const auto run = Run(std::string(IMPORT) + "expect_message \"Lesefehler\"\n" + TAB_2);
    EXPECT_EQ(run->exit_code(), 3) << run->err();
    EXPECT_TRUE(Contains(run->trace(), "Draw_Message \xAELesefehler\xAF\n  \xAE" "Die Daten k\x94nnen nicht gelesen werden!\xAF\n"
                                       "  \xAEZeile 2: \xAE" "0\xAF steht nach dem letzten Block\xAF\n"))
        << run->trace();
    EXPECT_FALSE(Contains(run->trace(), "erfolgreich"));
    const std::vector<std::string> builds = Lines_Starting(run->out(), "build 2 ");
    ASSERT_FALSE(builds.empty());
    EXPECT_TRUE(Contains(builds.back(), " h 1032 ")) << builds.back();
  }
}

// A FIFO as the exchange file gets the read-error box at once, and the
// position being worked on stays (the import once waited for a writer for
// ever).  Should it wait all the same, a watchdog opens the FIFO for writing
// after WATCHDOG, which ends the wait: the test then fails on the time
// taken rather than hang.
TEST_F(Main_Sheet, AFifoAsTheExchangeFileGetsTheReadErrorAtOnce) {
  constexpr auto WATCHDOG = std::chrono::seconds(20);
  ASSERT_EQ(mkfifo(Exchange_File().c_str(), 0600), 0);
  std::unique_ptr<Scenario_Run> run;
  {
    const test_support::Fifo_Watchdog watchdog(Exchange_File(), WATCHDOG);
    run = Run(std::string(IMPORT) + "expect_message \"Lesefehler\"\n" + TAB_2);
  }
  EXPECT_LT(run->seconds(), std::chrono::duration<double>(WATCHDOG).count());
  EXPECT_EQ(run->exit_code(), 3) << run->err();
  EXPECT_TRUE(Contains(run->trace(), "Draw_Message \xAELesefehler\xAF\n  \xAE" "Die Daten k\x94nnen nicht gelesen werden!\xAF\n"
                                     "  \xAE" "Die bisherigen Daten bleiben erhalten.\xAF"))
      << run->trace();
  EXPECT_FALSE(Contains(run->trace(), "erfolgreich"));
  const std::vector<std::string> builds = Lines_Starting(run->out(), "build 2 ");
  ASSERT_FALSE(builds.empty());
  EXPECT_TRUE(Contains(builds.back(), " h 1032 ")) << builds.back();
  EXPECT_TRUE(std::filesystem::is_fifo(Exchange_File()));
}

TEST_F(Main_Sheet, TheInfoButtonExplainsTheResultFile) {
  const auto run = Run(std::string(INFO) + TAB_2, {{"WKE_TRACE_DRAWING", "1"}});
  // 520 x 90: the sheet 540 x 175 centred on (640, 512): (370, 425)-(909, 599),
  // titled "Info".
  EXPECT_TRUE(Contains(run->trace(), "Define_Prop_Sheet 370 425 909 599 1 1 \xAEInfo\xAF")) << run->trace();
  EXPECT_TRUE(Contains(run->trace(), "Dateiname: beulres.dat  (Verzeichnis: kavo-wke\\user.x\\tmp)")) << run->trace();
}

// ---------------------------------------------------------------------------
// Files that cannot be written

// A batch run whose list or result file cannot be written -- a full disk,
// played by the fault of the whole-file writer at each of its steps --
// leaves no earlier run's pass: the earlier list and result file (an hour
// old, both "Nachweis erbracht") go, which works on a full disk too, and the
// run says so on standard error.  A file another run wrote meanwhile stays.
// The position is damaged (the run is refused) or the sample, which exports
// its results (U = 0.647, the hand calculation of
// tests/calculation/example_position_test.cpp).  The result file's earlier
// pass once stayed when a refused run could not replace it.  Where the
// earlier list cannot go either (a read-only folder) or another run wrote
// it meanwhile, the run says as well that the list standing there is not
// its verdict; once it said only that the list could not be created, and
// the earlier pass stood beside the changed position as if it were this
// run's.
TEST_F(Main_Sheet, ABatchRunWhoseFileCannotBeWrittenLeavesNoEarlierPass) {
  const std::string result_not_written =
      "ec3details: Die Ergebnisdatei " + tree_.file("temp") + "/beulres.dat kann nicht geschrieben werden.\n";
  const std::string list_not_created = "ec3details: Die Ausgabeliste B001_01.OLI kann nicht angelegt werden.\n";
  const std::string list_incomplete = "ec3details: Die Ausgabeliste B001_01.OLI ist unvollst\x84ndig geschrieben.\n";
  const std::string list_not_created_one_stays =
      "ec3details: Die Ausgabeliste B001_01.OLI kann nicht angelegt werden. Die dort stehende Liste ist die eines "
      "fr\x81heren Laufs, nicht das Ergebnis dieses Laufs.\n";
  struct Row {
    const char* source;
    const char* block;     // the file that cannot be written: "list" or "result"
    const char* step;      // the step that fails
    const char* position;  // "damaged", or "sample"
    bool meanwhile;        // another run writes the file meanwhile
    std::string said;      // on standard error
    bool read_only = false;  // the earlier file cannot be removed either
  };
  const Row rows[] = {
      {"result file, create, refused run", "result", "create", "damaged", false, result_not_written},
      {"result file, write, refused run", "result", "write", "damaged", false, result_not_written},
      {"result file, rename, refused run", "result", "rename", "damaged", false, result_not_written},
      {"result file, write, computed run", "result", "write", "sample", false, result_not_written},
      {"result file written meanwhile by another run", "result", "write", "damaged", true, result_not_written},
      {"list, create, refused run", "list", "create", "damaged", false, list_not_created},
      {"list, write, computed run", "list", "write", "sample", false, list_incomplete},
      {"list, rename, computed run", "list", "rename", "sample", false, list_not_created},
      {"list written meanwhile by another run", "list", "rename", "sample", true, list_not_created_one_stays},
      {"list, create, read-only folder", "list", "create", "sample", false, list_not_created_one_stays, true},
      {"list, rename, read-only folder, refused run", "list", "rename", "damaged", false, list_not_created_one_stays,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    const auto run = Run("", {{"SCENARIO_BATCH", "1"},
                              {"SCENARIO_EARLIER", "1"},
                              {"SCENARIO_POSITION", row.position},
                              {"SCENARIO_BLOCK", row.block},
                              {"SCENARIO_BLOCK_STEP", row.step},
                              {"SCENARIO_MEANWHILE", row.meanwhile ? "1" : "0"},
                              {"SCENARIO_READ_ONLY", row.read_only ? "1" : "0"}});
    EXPECT_EQ(run->exit_code(), 1) << run->err();
    EXPECT_TRUE(Contains(run->err(), row.said)) << run->err();
    const bool damaged = std::string(row.position) == "damaged";
    // The sample cut after 400 bytes ends in its line 13.
    const std::string this_run =
        damaged ? "Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 13:" : "max U = 0.647";
    for (const std::string file : {"list", "result"}) {
      SCOPED_TRACE(file);
      const std::string path = file == "list" ? run->file("B001_01.OLI") : tree_.file("temp/beulres.dat");
      if (file != row.block) {
        // Written by this run: no earlier pass in it.
        const std::string text = Read_File(path);
        EXPECT_FALSE(Contains(text, " alte Liste") || Contains(text, "# alt\n")) << text;
        if (file == "list") {
          EXPECT_TRUE(Contains(text, this_run)) << text;
        }
      } else if (row.meanwhile) {
        EXPECT_EQ(Read_File(path), "another run's file\n");
      } else if (row.read_only) {
        // The earlier list stays; the run has said that it is not its verdict.
        EXPECT_TRUE(Contains(Read_File(path), " alte Liste")) << Read_File(path);
      } else {
        EXPECT_FALSE(std::filesystem::exists(path));
      }
      EXPECT_EQ(test_support::Temporary_Files_Of(path), std::vector<std::string>{});
    }
  }
}

// ---------------------------------------------------------------------------
// The icon bar alone

TEST_F(Main_Sheet, TheIconBarTracksTheMouseOverItsIcons) {
  struct Row {
    const char* source;
    std::string script;
    const char* out;
  };
  const Row rows[] = {
      {"\"Vorschau\" holds x 1053 to 1092 and y 10 to 42",
       "click 1053 27\nmove 600 600\nclick 1092 27\nmove 600 600\nclick 1072 10\nmove 600 600\nclick 1072 42\n"
       "move 600 600\n",
       "icon 2 same\nicon 2 same\nicon 2 same\nicon 2 same\n"},
      {"its edges and the bar's gaps choose nothing", "click 1052 27\nmove 600 600\nclick 1093 27\nmove 600 600\n"
       "click 1072 9\nmove 600 600\n",
       "icon 0 same\nicon 0 same\nicon 0 same\n"},
      {"moving over the icons without a press, resting for a tooltip", "move 1072 27\nwait 300\nmove 1117 27\n"
       "wait 300\nmove 600 600\n",
       "icon 0 same\n"},
      {"\"Ende\" pressed and released outside", "move 1252 27\ndown\nmove 600 600\nup\n", "icon 7 same\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const auto run = Run(row.script, {{"WKE_TRACE_DRAWING", "1"}}, "icon_bar");
    EXPECT_EQ(run->exit_code(), 3) << run->err();
    EXPECT_EQ(run->out(), row.out);
  }
}

// The tooltip of "Ende" near the right edge: the box is moved left so that
// it ends at x 1280 - 5 = 1275.
TEST_F(Main_Sheet, ATooltipAtTheRightEdgeEndsFivePixelsInside) {
  const auto run = Run("move 1252 27\nwait 300\nmove 600 600\n", {{"WKE_TRACE_DRAWING", "1"}}, "icon_bar");
  const std::vector<std::string> saves = Lines_Starting(run->trace(), "Save_Screen_Rectangle ");
  ASSERT_EQ(saves.size(), 1u) << run->trace();
  std::istringstream words(saves.front().substr(std::string("Save_Screen_Rectangle ").size()));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  words >> x1 >> y1 >> x2 >> y2;
  EXPECT_EQ(x2, 1275);
  EXPECT_EQ(y1, 27 + 20);
  EXPECT_LT(x1, 1252);
  EXPECT_TRUE(Contains(run->trace(), "Restore_Screen_Rectangle " + saves.front().substr(22)));
  EXPECT_EQ(run->out(), "icon 0 same\n");
}

}  // namespace
