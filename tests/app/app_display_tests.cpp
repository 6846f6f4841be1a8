// The program at a window on an X server (Xvfb, started by
// tests/support/run_under_xvfb.sh), with xdotool as the person: every
// press on an icon acts, the utilisation shown after Enter belongs to the
// typed value, the preview opens the list's page in a browser window, the
// profile manager is a window of its own in which the person picks a
// section, and Enter and Escape answer the program's sheets with the
// example environment's settings.  The places are those of the scripted
// sessions (main_sheet_places.h, register_tab_sessions_test.cpp,
// environment_tools_test.cpp).
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "app/program_session.h"
#include "input_sheets/session_checks.h"
#include "support/display_session.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using display_session::Background_Program;
using display_session::Play_As_Person;
using test_support::Read_File;

class Program_At_A_Window : public Program_Session {
 protected:
  void SetUp() override {
    display_session::Check_Display_At_Hand();
    Program_Session::SetUp();
    environment_["WKE_TRACE_DRAWING"] = "1";
  }
  void TearDown() override { End_Browsers(); }

  // ec3details B001 1 1 1 in work, at a window of the X server.
  std::unique_ptr<Background_Program> Start() {
    return std::make_unique<Background_Program>(EC3_EXECUTABLE, std::vector<std::string>{"B001", "1", "1", "1"},
                                                environment_, tree_.file("work"));
  }

  // Runs a function of scripts/example-environment.sh with the run
  // directory in this test's tree; the variables it exports, as "NAME=VALUE"
  // lines.
  std::string Example_Environment(const std::string& call) {
    const std::string command = "source scripts/example-environment.sh; run='" + tree_.path().string() +
                                "'; EXEC='" + environment_["EXEC"] + "'; " + call +
                                "; printf 'EXEC=%s\\nWKE_OLI_VIEWER=%s\\nWKE_OLI_PRINT=%s\\n' \"$EXEC\" "
                                "\"${WKE_OLI_VIEWER:-}\" \"${WKE_OLI_PRINT:-}\"";
    const test_support::Process_Result result =
        test_support::Run_Process("/bin/bash", {"bash", "-c", command}, {}, EC3_SOURCE_ROOT);
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    return result.standard_output;
  }
  static std::string Value_Of(const std::string& lines, const std::string& name) {
    const std::size_t at = lines.find(name + "=");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 1;
    return lines.substr(start, lines.find('\n', start) - start);
  }

  // Ends the browsers this test's runs started (their profile in the tree).
  void End_Browsers() {
    const std::string profile = "--user-data-dir=" + tree_.file("browser");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      const std::string pid = entry.path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      // A process may end between the listing and the read: its cmdline then
      // fails to read (the stream throws from underflow), and it needs no kill.
      std::string command;
      try {
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        command.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      } catch (const std::exception&) {
        continue;
      }
      if (command.find(profile) != std::string::npos) kill(std::stoi(pid), SIGKILL);
    }
  }
};

// The online icon pressed nine times, each time right after the pointer
// rested in the content area, then "Ende" and OK: every press acts, so the
// position is saved with online calculation on; then the session of the
// report, with its preview.
TEST_F(Program_At_A_Window, EveryPressOnAnIconActs) {
  environment_["WKE_OLI_VIEWER"] = "/bin/true";
  const struct {
    const char* source;
    std::string script;
  } cases[] = {
      {"nine presses on the online icon", [] {
         std::string s = "click 181 30\n";
         for (int i = 0; i < 9; ++i) s += std::string("move 600 600\n") + ONLINE;
         return s;
       }()},
      {"tab 2, tab 4, online, preview, pointer in the content area, Ende",
       "click 110 30\nclick 181 30\nclick 919 27\nclick 1072 27\nmove 600 600\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    test_support::Write_File(tree_.file("work/B001_01.INP"), Read_File(COMPONENT + "B001_01.INP"));
    auto run = Start();
    const std::string window = display_session::Program_Window(*run);
    ASSERT_FALSE(window.empty()) << run->State();
    Play_As_Person(window, c.script + END + END_SAVE);
    ASSERT_EQ(run->Exit_Status(), 1) << run->State();
    const std::string saved = Work_File("B001_01.INP");
    EXPECT_EQ(saved.substr(saved.find('\n') + 1, 11), " 0 1 0 0 1\n");
  }
}

// N of combination 1 typed as -2500 kN with online calculation on, taken
// with Enter: while the next field is edited the column shows the
// utilisation the batch run of the saved position lists (1.078, "nicht
// ok"), never the sample's 0.647.
TEST_F(Program_At_A_Window, TheUtilisationShownAfterEnterBelongsToTheTypedValue) {
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  Play_As_Person(window, std::string(THIRD_MEMBER) + ONLINE + "click 81 237\ntype \"-2500\"\nkey enter\nkey escape\n" +
                             END + END_SAVE);
  ASSERT_EQ(run->Exit_Status(), 1) << run->State();
  const std::string trace = Trace();
  const std::size_t taken = trace.find("-> 1 key 13 ");
  ASSERT_NE(taken, std::string::npos) << trace;
  const std::size_t next = trace.find("Short_Edit_", taken);
  ASSERT_NE(next, std::string::npos);
  const std::string shown = Text_Drawn_Before(trace, 679, 241, next);
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(shown.substr(0, 5), "1.078");
  EXPECT_TRUE(Contains(shown, "nicht ok"));
  EXPECT_EQ(Max_U_Of_List(Batch_List_Of(Work_File("B001_01.INP"))), 1.078);
}

// With Chromium installed, scripts/run-interactive.sh sets the list's
// viewer and print: "Vorschau" opens a browser window showing the page
// (titled by the position), "drucken" writes the PDF beside the list and
// shows it in a window of its own.
TEST_F(Program_At_A_Window, PreviewAndPrintShowTheList) {
  const std::string set = Example_Environment("Set_List_Viewers '" + std::string(EC3_BINARY_ROOT "'"));
  ASSERT_FALSE(Value_Of(set, "WKE_OLI_VIEWER").empty()) << "Chromium is missing (scripts/install-dependencies.sh --tests)";
  environment_["WKE_OLI_VIEWER"] = Value_Of(set, "WKE_OLI_VIEWER");
  environment_["WKE_OLI_PRINT"] = Value_Of(set, "WKE_OLI_PRINT");
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  Play_As_Person(window, std::string(PREVIEW) + PRINT);
  EXPECT_FALSE(display_session::Window_Named("^POS\\. 1: Kranbah").empty()) << run->State();
  EXPECT_TRUE(display_session::Eventually(
      [&] { return Read_File(tree_.file("work/B001_01.pdf")).rfind("%PDF", 0) == 0; }));
  EXPECT_FALSE(display_session::Window_Named("B001_01\\.pdf").empty()) << run->State();
  display_session::Person({"windowraise", window});  // the browser's windows lie over the program's
  Play_As_Person(window, std::string(END) + END_DISCARD);
  EXPECT_EQ(run->Exit_Status(), 0) << run->State();
}

// The profile manager installed as scripts/run-interactive.sh installs it:
// its window opens over the program's, the person picks HE300B in the
// family HE B, and the saved girder is that section.
TEST_F(Program_At_A_Window, ThePersonPicksASectionInTheProfileManager) {
  const std::string installed =
      Example_Environment("Install_Environment_Tools '" + std::string(EC3_BINARY_ROOT "'"));
  environment_["EXEC"] = Value_Of(installed, "EXEC");
  ASSERT_EQ(environment_["EXEC"], tree_.file("EXEC"));
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  Play_As_Person(window, "click 100 281\nclick 350 285\n");
  const std::string manager = display_session::Window_Named("WKE - Profilmanager");
  ASSERT_FALSE(manager.empty()) << run->State();
  Play_As_Person(manager, "click 179 43\nclick 100 75\ntype \"300\"\nkey enter\nclick 100 133\nclick 575 451\n");
  // The person goes on once the program shows the section taken (the
  // girder's name on the profile panel): a click while the program still
  // reads the manager's answer on a loaded machine would meet no sheet.
  const auto shows_the_section = [&] {
    const std::string trace = Trace();
    const std::size_t closed = trace.find("\xAEWKE - Profilmanager\xAF 19 -> 0");
    return closed != std::string::npos && trace.find("pxText 129 329 \xAEHE300B", closed) != std::string::npos;
  };
  ASSERT_TRUE(display_session::Eventually(shows_the_section)) << run->State();
  Play_As_Person(window, std::string(END) + END_SAVE);
  ASSERT_EQ(run->Exit_Status(), 1) << run->State();
  EXPECT_TRUE(Contains(Trace(), "FindWKEWindow \xAEWKE - Profilmanager\xAF 19 -> 1"));
  Position_Record saved;
  ASSERT_TRUE(input_sheet_test::Read_Saved_Position(tree_.file("work/B001_01.INP"), &saved));
  EXPECT_EQ(std::string(saved.girder.name).substr(0, 7), "HE300B ");
  EXPECT_DOUBLE_EQ(saved.girder.h, 300.0);
  EXPECT_DOUBLE_EQ(saved.girder.t_w, 11.0);
}

// The buttons of the loads tab (tab 4 of the sample, the force selection
// tool installed as scripts/run-interactive.sh installs it) answer the
// press itself: a press and release with the pointer held still and no
// event after it brings up the import's information sheet, "Nachfrage"
// centred on (640, 512) (350 x 225 for the component, 410 x 315 for the
// text file; its cancel 30 pixels from the left and 28 above the bottom),
// or empties the table: N of combination 1, drawn at (71, 241), shows
// 0.00 in place of the sample's -1500.00.  Places as in
// environment_tools_test.cpp; "Tabelle löschen" from x 637 to 687.
TEST_F(Program_At_A_Window, TheButtonsOfTheLoadsTabAnswerThePressItself) {
  const std::string installed =
      Example_Environment("Install_Environment_Tools '" + std::string(EC3_BINARY_ROOT "'"));
  environment_["EXEC"] = Value_Of(installed, "EXEC");
  const auto sheet = [](const char* geometry) {
    return [geometry](const std::string& trace) {
      return Contains(trace, std::string("Define_Prop_Sheet ") + geometry + " 1 1 \xAENachfrage\xAF");
    };
  };
  const struct {
    const char* button;
    const char* press;
    std::function<bool(const std::string&)> served;
    const char* close;
  } cases[] = {
      {"Schnittgr\x94\xE1" "en aus Bauteil importieren", "click 45 134\n", sheet("465 400 814 624"),
       "click 531 607\n"},
      {"Schnittgr\x94\xE1" "en aus Text-Datei einlesen", "click 366 134\n", sheet("435 355 844 669"),
       "click 501 652\n"},
      {"Tabelle l\x94schen", "click 660 134\n",
       [](const std::string& trace) { return Text_Drawn_Before(trace, 71, 241, std::string::npos) == "    0.00"; },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    test_support::Write_File(tree_.file("work/B001_01.INP"), Read_File(COMPONENT + "B001_01.INP"));
    std::filesystem::remove(tree_.file("trace"));
    auto run = Start();
    const std::string window = display_session::Program_Window(*run);
    ASSERT_FALSE(window.empty()) << run->State();
    Play_As_Person(window, std::string(THIRD_MEMBER) + c.press);
    EXPECT_TRUE(display_session::Eventually([&] { return c.served(Trace()); })) << run->State() << Trace();
    Play_As_Person(window, std::string(c.close) + END + END_DISCARD);
    EXPECT_EQ(run->Exit_Status(), 0) << run->State();
  }
}

// "abc" typed into N of combination 1 at the window: the box of a refused
// value has its title, "Eingabefehler", and its OK (72 x 22, centred, 12
// above the bottom) closes it; the earlier value stays.
TEST_F(Program_At_A_Window, TheBoxOfARefusedValueHasItsTitle) {
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  Play_As_Person(window, std::string(THIRD_MEMBER) + "click 81 237\ntype \"abc\"\nkey enter\n");
  const std::string title = " 1 0 \xAE" "Eingabefehler\xAF";
  ASSERT_TRUE(display_session::Eventually([&] { return Contains(Trace(), title); })) << run->State();
  const std::string trace = Trace();
  const std::size_t line = trace.rfind("Define_Prop_Sheet ", trace.find(title));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(trace.c_str() + line, "Define_Prop_Sheet %d %d %d %d", &x1, &y1, &x2, &y2), 4);
  Play_As_Person(window, "click " + std::to_string((x1 + x2 + 1) / 2) + " " + std::to_string(y2 - 22) + "\n" + END +
                             END_SAVE);
  ASSERT_EQ(run->Exit_Status(), 1) << run->State();
  EXPECT_EQ(Work_File("B001_01.INP"), Read_File(COMPONENT + "B001_01.INP"));
}

// The German annex file cut after 300 bytes, DATA deep in a tree of long
// names: the box that says the annex is not in force is titled and as wide
// as its widest line, at most 900 pixels of text and its margins of 40, so
// it stays on the screen of 1280 pixels; Enter closes it.
TEST_F(Program_At_A_Window, TheBoxOfAnAnnexNotInForceStaysOnTheScreen) {
  std::string data = tree_.file("tief");
  for (int i = 1; i <= 5; ++i) data += "/Verzeichnis_mit_einem_recht_langen_Namen_" + std::to_string(i);
  std::filesystem::create_directories(data);
  std::filesystem::copy(std::string(EC3_SOURCE_ROOT "/examples/environment/DATA"), data + "/DATA",
                        std::filesystem::copy_options::recursive);
  const std::string annex = data + "/DATA/NAD/Deutschland.NAD";
  test_support::Write_File(annex, Read_File(annex).substr(0, 300));
  environment_["DATA"] = data + "/DATA";
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  const std::string title = " 1 0 \xAEWarnung\xAF";
  ASSERT_TRUE(display_session::Eventually([&] { return Contains(Trace(), title); })) << run->State();
  const std::string trace = Trace();
  const std::size_t line = trace.rfind("Define_Prop_Sheet ", trace.find(title));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(trace.c_str() + line, "Define_Prop_Sheet %d %d %d %d", &x1, &y1, &x2, &y2), 4);
  EXPECT_GE(x1, 0);
  EXPECT_LT(x2, 1280);
  EXPECT_LE(x2 - x1 + 1, 900 + 40);
  Play_As_Person(window, std::string("key enter\n") + END + END_DISCARD);
  EXPECT_EQ(run->Exit_Status(), 0) << run->State();
}

// The example environment's settings switch the sheets' short keys on:
// Escape closes the annex selection without a choice, Enter confirms the
// end dialog ("speichern und beenden").
TEST_F(Program_At_A_Window, EscapeAndEnterAnswerTheSheets) {
  environment_["WKE_PRIVATE_DATAPATH"] = std::string(EC3_SOURCE_ROOT "/examples/environment/private");
  auto run = Start();
  const std::string window = display_session::Program_Window(*run);
  ASSERT_FALSE(window.empty()) << run->State();
  Play_As_Person(window, std::string(ANNEX) + "key escape\n" + END + "key enter\n");
  ASSERT_EQ(run->Exit_Status(), 1) << run->State();
  EXPECT_TRUE(Contains(Trace(), "WKEGetUserString \xAEUseSheetBreakShortKey\xAF -> 1"));
}

}  // namespace

int main(int argc, char** argv) { return display_session::Run_Display_Tests(argc, argv); }
