// The stand-in for the desktop environment: directory search, starting
// programs, message boxes, the interaction script and the call trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/dos_find.h"
#include "platform/graphics_mode.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "platform/wke_script.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_trace.h"
#include "platform/wke_window_list.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

std::string All_Matches(bool directories, const std::string& pattern) {
  DOS_Find_Record record;
  std::string names;
  const int first = directories ? DOSFindFirstDirectory(pattern.c_str(), &record)
                                : DOSFindFirstFile(pattern.c_str(), &record);
  if (first == 0) {
    do names += std::string(record.name) + ";";
    while (DOSFindNext(&record) == 0);
  }
  DOSFindClose(&record);
  return names;
}

TEST(DirectorySearch, WindowsPatternsMatchWithoutRegardToCase) {
  Temporary_Directory tree;
  std::filesystem::create_directories(tree.path() / "Z9-STRIX");
  std::filesystem::create_directories(tree.path() / "Z9-STRUN");
  Write_File(tree.file("Z9-STRIX/APP0160.DEF"), "");
  Write_File(tree.file("Z9-STRIX/app0161.def"), "");
  Write_File(tree.file("Z9-STRIX/APPX.TXT"), "");
  Write_File(tree.file("README"), "");

  EXPECT_EQ(All_Matches(true, tree.file("*.*")), "Z9-STRIX;Z9-STRUN;");
  EXPECT_EQ(All_Matches(false, tree.file("*.*")), "README;");
  EXPECT_EQ(All_Matches(false, tree.path().string() + "\\Z9-STRIX\\APP*.DEF"), "APP0160.DEF;app0161.def;");
  EXPECT_EQ(All_Matches(false, tree.file("Z9-STRIX/*.NAD")), "");
  EXPECT_EQ(All_Matches(false, tree.file("missing/*.*")), "");
}

TEST(DirectorySearch, WildcardMatcher) {
  struct Case {
    const char* pattern;
    const char* name;
    int match;
  } cases[] = {
      {"*.NAD", "1.nad", 1},       {"*.NAD", "1.NADX", 0},   {"APP*.DEF", "APP0160.DEF", 1},
      {"APP*.DEF", "XAPP.DEF", 0}, {"?.NAD", "12.NAD", 0},   {"*.*", "VERSION", 1},
      {"*", "", 1},                {"a*b*c", "aXbYc", 1},     {"a*b*c", "aXbY", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
    EXPECT_EQ(Match_Wildcard_Name(c.pattern, c.name), c.match);
  }
}

TEST(StartingPrograms, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  // A shell would split or act on these; test(1) compares them verbatim.
  const char* same[] = {"test", "a; rm -rf x $(y)", "=", "a; rm -rf x $(y)", nullptr};
  EXPECT_EQ(WKESpawnv(0, "/usr/bin/test", same), 0);
  const char* differ[] = {"test", "a b", "=", "a", nullptr};
  EXPECT_EQ(WKESpawnv(0, "/usr/bin/test", differ), 1);
  EXPECT_EQ(WKESpawnv(0, "/no/such/program", same), -1);
  EXPECT_GT(WKESpawnv(1, "/usr/bin/true", nullptr), 0);
}

TEST(StartingPrograms, OutputToAFileTakesEachArgumentWholeWithoutAShell) {
  Temporary_Directory directory;
  const std::string output = directory.file("out.txt");
  Write_File(output, "old text that must go\n");
  Scoped_Environment_Variable trace("WKE_TRACE", directory.file("trace").c_str());
  Reset_Environment_Trace();
  // A shell would act on these; printf shows each argument on a line of its
  // own.
  const char* argv[] = {"printf", "%s\n", "\" & touch HACKED & \"", "a; b $(c)", nullptr};
  EXPECT_EQ(WKESpawnvToFile("/usr/bin/printf", argv, output.c_str()), 0);
  Reset_Environment_Trace();
  EXPECT_EQ(Read_File(output), "\" & touch HACKED & \"\na; b $(c)\n");
  EXPECT_FALSE(std::filesystem::exists("HACKED"));
  const std::string line = "WKESpawnvToFile \xAE/usr/bin/printf\xAF [\xAEprintf %s\n \" & touch HACKED & \" a; b $(c)\xAF]"
                           " > \xAE" + output + "\xAF -> 0\n";
  EXPECT_NE(Read_File(directory.file("trace")).find(line), std::string::npos);
}

TEST(StartingPrograms, OutputToAFileGivesTheExitCodeOrMinusOne) {
  Temporary_Directory directory;
  const std::string output = directory.file("out.txt");
  const std::string marker = directory.file("marker");
  const char* touch[] = {"touch", marker.c_str(), nullptr};
  const char* plain[] = {"program", nullptr};
  Write_File(output, "left from before\n");
  struct Case {
    const char* source;
    const char* program;
    const char* const* argv;
    std::string output;
    int code;
  } cases[] = {
      {"exit code 1 of the program", "/usr/bin/false", plain, output, 1},
      {"program missing", "/no/such/program", plain, output, -1},
      {"output file cannot be opened: the program does not run", "/usr/bin/touch", touch,
       directory.file("missing/out.txt"), -1},
      {"no output file", "/usr/bin/touch", touch, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(WKESpawnvToFile(c.program, c.argv, c.output.c_str()), c.code);
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_EQ(Read_File(output), "");  // emptied for the run of false
}

TEST(StartingPrograms, AChildCountsAsAWindowOfEveryTitleNamed) {
  Scoped_Environment_Variable windows("WKE_SPAWNED_WINDOW", "WKE - Bauteilauswahl|WKE - Planbearbeitung");
  const char* argv[] = {"sleep", "5", nullptr};
  const int pid = WKESpawnv(1, "/bin/sleep", argv);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(FindWKEWindow("WKE - Bauteilauswahl", 20), 1);
  EXPECT_EQ(FindWKEWindow("WKE - Planbearbeitung", 21), 1);
  EXPECT_EQ(FindWKEWindow("WKE - Profilmanager", 19), 0);
  EXPECT_EQ(FindWKEWindow("WKE - Bauteil", 13), 1);  // the first length bytes count
  kill(pid, SIGTERM);  // the child this test started
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(FindWKEWindow("WKE - Bauteilauswahl", 20), 0);
}

// The environment's window list: a program's frame window is listed under
// its title while graphics mode runs (found by the first length bytes);
// an entry of a process that has ended, or has ended and is not yet
// reaped, is no window; without TEMP nothing is listed.
TEST(WindowList, FrameWindowsOfRunningProgramsAreFound) {
  Temporary_Directory temp;
  Scoped_Environment_Variable exchange("TEMP", temp.path().string().c_str());
  const char* title = "WKE - Profilmanager";
  EXPECT_EQ(FindWKEWindow(title, 19), 0);
  Init_Grafik_Mode();
  WKESetFrameTitle(title);
  EXPECT_EQ(FindWKEWindow(title, 19), 1);
  EXPECT_EQ(FindWKEWindow("WKE - Profil", 12), 1);
  EXPECT_EQ(FindWKEWindow("WKE - Profilmanager 2.0", 23), 0);
  Exit_Grafik_Mode();
  EXPECT_EQ(FindWKEWindow(title, 19), 0);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / WKE_WINDOW_LIST_DIRECTORY));  // nothing left behind

  // Entries of a child that has ended: first not yet reaped, then reaped.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  std::filesystem::create_directories(temp.path() / WKE_WINDOW_LIST_DIRECTORY);
  Write_File((temp.path() / WKE_WINDOW_LIST_DIRECTORY / std::to_string(child)).string(), title);
  siginfo_t ended{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);  // ended, not reaped
  EXPECT_EQ(FindWKEWindow(title, 19), 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(FindWKEWindow(title, 19), 0);

  Scoped_Environment_Variable no_exchange("TEMP", nullptr);
  Init_Grafik_Mode();
  WKESetFrameTitle(title);
  EXPECT_EQ(FindWKEWindow(title, 19), 0);
  Exit_Grafik_Mode();
}

// While a program started without waiting runs, a scripted sleep is real
// (the other program runs in real time); afterwards only the virtual clock
// moves.
TEST(StartingPrograms, ASleepIsRealWhileAStartedProgramRuns) {
  const auto seconds_of = [](int ms) {
    const auto start = std::chrono::steady_clock::now();
    WKESleep(ms);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const char* argv[] = {"sleep", "0.4", nullptr};
  const int pid = WKESpawnv(1, "/bin/sleep", argv);
  ASSERT_GT(pid, 0);
  EXPECT_GE(seconds_of(200), 0.2);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_LT(seconds_of(200), 0.1);
}

// The user's settings: a script's declarations, or without a script the
// settings file of the private data directory (comments, section heads and
// blanks around key and value skipped, the last of a key holds).
TEST(UserSettings, WithoutAScriptTheSettingsFileAnswers) {
  Temporary_Directory directory;
  Write_File(directory.file(WKE_USER_SETTINGS_FILE),
             "; Einstellungen\n[Sheets]\n UseSheetOkShortKey = 0\nUseSheetOkShortKey=1\n# UseSheetBreakShortKey=1\n"
             "Zeichen = \x84\x94\x81\n");
  Write_File(directory.file("script"), "user_string UseSheetBreakShortKey \"1\"\n");
  Scoped_Environment_Variable private_data("WKE_PRIVATE_DATAPATH", directory.path().string().c_str());
  const auto setting = [](const char* key) {
    char value[20] = "-";
    return WKEGetUserString(key, value, sizeof value) ? std::string(value) : std::string("none");
  };
  {
    Scoped_Environment_Variable script("WKE_SCRIPT", nullptr);
    EXPECT_EQ(setting("UseSheetOkShortKey"), "1");
    EXPECT_EQ(setting("UseSheetBreakShortKey"), "none");
    EXPECT_EQ(setting("Zeichen"), "\x84\x94\x81");
  }
  Scoped_Environment_Variable script("WKE_SCRIPT", directory.file("script").c_str());
  Reset_Interaction_Script();
  EXPECT_EQ(setting("UseSheetBreakShortKey"), "1");
  EXPECT_EQ(setting("UseSheetOkShortKey"), "none");
  Reset_Interaction_Script();
}

TEST(EnvironmentValues, ApplicationNumberAndPrivateDataPath) {
  {
    Scoped_Environment_Variable number("WKE_APPLICATION_NUMBER", "162");
    Scoped_Environment_Variable path("WKE_PRIVATE_DATAPATH", "/srv/wke/private");
    EXPECT_EQ(CurOb_Application_Number(), 162);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/wke/private");
  }
  Scoped_Environment_Variable number("WKE_APPLICATION_NUMBER", "abc");
  Scoped_Environment_Variable path("WKE_PRIVATE_DATAPATH", nullptr);
  EXPECT_EQ(CurOb_Application_Number(), 0);
  EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
}

TEST(MessageBoxes, WithoutGraphicsTheyGoToStandardErrorAndNeverWait) {
  Temporary_Directory directory;
  Write_File(directory.file("script"), "answer yes\n");
  Scoped_Environment_Variable script("WKE_SCRIPT", directory.file("script").c_str());
  Reset_Interaction_Script();
  ASSERT_EQ(Grafik_Mode_Active(), 0);

  testing::internal::CaptureStderr();
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  const int answer = Answer_is_Yes(1);
  PrintMessage("Zeile 1\nZeile 2");
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, 0);  // the script is not consulted without graphics
  EXPECT_EQ(shown, "Aktuelle Bearbeitung abbrechen?\nZeile 1\nZeile 2\n");
  Reset_Interaction_Script();
}

TEST(MessageBoxes, InGraphicsModeTheScriptAnswersAndTheTraceRecords) {
  // The second question meets an input command: the script says nothing for
  // it there, so it gets its default; the cursor stays on the move.
  Temporary_Directory directory;
  Write_File(directory.file("script"), "# answers in order\nanswer yes\n\nmove 1 2\nanswer no\n");
  Scoped_Environment_Variable script("WKE_SCRIPT", directory.file("script").c_str());
  Scoped_Environment_Variable trace("WKE_TRACE", directory.file("trace").c_str());
  Reset_Interaction_Script();
  Reset_Environment_Trace();
  Init_Grafik_Mode();

  Init_Message();
  Set_Message_Title("Frage");
  Fill_Message("Speichern?");
  EXPECT_EQ(Answer_is_Yes(1), 1);
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(1), 0);
  Exit_Grafik_Mode();
  Reset_Environment_Trace();
  Reset_Interaction_Script();

  const std::string log = Read_File(directory.file("trace"));
  EXPECT_NE(log.find("Answer_is_Yes \xAE" "Frage\xAF\n  \xAESpeichern?\xAF\n"), std::string::npos);
  EXPECT_NE(log.find("Answer_is_Yes 1 -> 1\n"), std::string::npos);
  EXPECT_NE(log.find("script line 4: the script says nothing for a message box (Answer_is_Yes): default answer\n"
                     "Answer_is_Yes 1 -> 0\n"),
            std::string::npos);
}

}  // namespace
