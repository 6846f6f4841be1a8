// Start-up of the program as the environment runs it: arguments, the checks
// of the environment and the exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/cp850_text.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Run_Process;
using test_support::Temporary_Directory;
using test_support::Write_File;

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(tree_.path() / "EXEC");
    std::filesystem::create_directories(tree_.path() / "private");
    std::filesystem::create_directories(tree_.path() / "work");
    environment_ = {
        {"EXEC", tree_.file("EXEC")},
        {"WKE_PRIVATE_DATAPATH", tree_.file("private")},
        {"WKE_APPLICATION_NUMBER", "160"},
        {"WKE_TRACE", tree_.file("trace")},
        // The shipped annexes, and an empty directory of the user's own.
        {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
        {"DRAM", tree_.file("dram")},
    };
    std::filesystem::create_directories(tree_.path() / "dram");
  }

  test_support::Process_Result Run(const std::vector<std::string>& arguments) {
    return Run_Process(EC3_EXECUTABLE, arguments, environment_, tree_.file("work"));
  }

  bool Work_Directory_Empty() const { return std::filesystem::is_empty(tree_.path() / "work"); }

  Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

TEST_F(ProgramStart, FewerThanFourArgumentsPrintTheUsageLine) {
  const auto result = Run({"ec3details", "a", "b", "c"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "usage: ec3details Bauteilkennung Icon-Id File-Id Pos-Id\n");
  EXPECT_TRUE(Work_Directory_Empty());
}

// A batch run that cannot start says in one line on standard error what is
// missing (it used to end without a word) and keeps its exit code 0.
TEST_F(ProgramStart, WithoutExecItEndsWithOneLineSayingSo) {
  environment_.erase("EXEC");
  environment_.erase("WKE_TRACE");
  const auto result = Run({"ec3details", "B001", "1", "2", "3", "-refresh"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(result.standard_error,
            "ec3details: Die Umgebungsvariable EXEC (Programmverzeichnis der Umgebung) ist nicht gesetzt; "
            "das Programm endet.\n");
  EXPECT_TRUE(Work_Directory_Empty());
}

TEST_F(ProgramStart, WithoutPrivateDataDirectoryItEndsWithCodeZero) {
  environment_.erase("WKE_PRIVATE_DATAPATH");
  const auto result = Run({"ec3details", "B001", "1", "2", "3", "-refresh"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "");
  EXPECT_TRUE(Work_Directory_Empty());
  EXPECT_EQ(Read_File(tree_.file("trace")).find("WKESetStdioFctPtr"), std::string::npos);
}

// What is missing or unknown, in a batch run and in an interactive start
// (there in a message box, which the environment shows; outside graphics
// mode its text goes to standard error and the trace).  The exit codes stay
// those of the start-up: 0 when EXEC or the private data directory is
// missing; a missing or foreign application number lets the run go on (a
// batch run then writes a list that says why it computed nothing:
// batch_verdict_test.cpp; an interactive start opens the main sheet and
// waits, and without an interaction script the stand-in ends the run with
// 3).
TEST_F(ProgramStart, WhatIsMissingIsSaidInOneLineOrABox) {
  const std::string no_exec = "Die Umgebungsvariable EXEC (Programmverzeichnis der Umgebung) ist nicht gesetzt; "
                              "das Programm endet.";
  const std::string no_private = "Die Umgebung nennt kein privates Datenverzeichnis des Programms (Hilfedateien); "
                                 "das Programm endet.";
  const std::string no_edition = "Die Umgebung nennt keine Anwendungsnummer (160, 162 oder 163).";
  const std::string foreign = "Die Anwendungsnummer 170 ist keine Ausgabe dieses Programms (160, 162 oder 163).";
  struct Row {
    const char* source;
    const char* removed;      // variable taken out of the environment, or none
    const char* edition;      // WKE_APPLICATION_NUMBER, none: unset
    std::string message;      // the one problem said
    int exit_code[2];         // batch, interactive
  };
  const Row rows[] = {
      {"no EXEC", "EXEC", "160", no_exec, {0, 0}},
      {"no private data directory", "WKE_PRIVATE_DATAPATH", "162", no_private, {0, 0}},
      {"no application number", nullptr, nullptr, no_edition, {1, 3}},
      {"a foreign application number", nullptr, "170", foreign, {1, 3}},
  };
  for (const Row& row : rows) {
    for (const bool batch : {true, false}) {
      SCOPED_TRACE(std::string(row.source) + (batch ? ", batch run" : ", interactive start"));
      SetUp();
      if (row.removed) environment_.erase(row.removed);
      if (row.edition)
        environment_["WKE_APPLICATION_NUMBER"] = row.edition;
      else
        environment_.erase("WKE_APPLICATION_NUMBER");
      std::vector<std::string> arguments{"ec3details", "B001", "1", "2", "3"};
      if (batch) arguments.push_back("-refresh");
      const auto result = Run(arguments);
      EXPECT_EQ(result.exit_code, row.exit_code[batch ? 0 : 1]);
      if (batch) {
        EXPECT_EQ(result.standard_error, "ec3details: " + row.message + "\n");
        EXPECT_EQ(Read_File(tree_.file("trace")).find("PrintMessage"), std::string::npos);  // no box
      } else {
        EXPECT_NE(result.standard_error.find(row.message), std::string::npos) << result.standard_error;
        EXPECT_NE(Read_File(tree_.file("trace")).find("Draw_Message \xAEProgrammstart\xAF\n"), std::string::npos);
      }
      std::filesystem::remove(tree_.file("trace"));
    }
  }
}

// Runs appended to one trace file each begin with a line of their own that
// names their arguments.
TEST_F(ProgramStart, EachRunMarksItsStartInTheTrace) {
  Run({"ec3details", "B001", "1", "2", "12", "-refresh"});
  Run({"ec3details", "B002", "1", "4", "7"});
  const std::string trace = Read_File(tree_.file("trace"));
  const std::size_t first = trace.find("Program_Start \xAE" "ec3details\xAF \xAE" "B001\xAF \xAE" "1\xAF \xAE" "2\xAF \xAE"
                                       "12\xAF \xAE-refresh\xAF\n");
  EXPECT_EQ(first, 0u) << trace;
  const std::size_t second = trace.find("Program_Start \xAE" "ec3details\xAF \xAE" "B002\xAF \xAE" "1\xAF \xAE" "4\xAF \xAE"
                                        "7\xAF\n");
  EXPECT_NE(second, std::string::npos) << trace;
  EXPECT_GT(second, first);
  EXPECT_EQ(trace.find("Program_Start", first + 1), second);
}

TEST_F(ProgramStart, BatchRunEndsWithCodeOneAndOpensNoWindow) {
  Write_File(tree_.file("work/B001_02.TXT"), "12:Hallendach\n");
  const auto result = Run({"ec3details", "B001", "1", "2", "12", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  const std::string trace = Read_File(tree_.file("trace"));
  EXPECT_NE(trace.find("WKESetStdioFctPtr 18\nSet_MouseWheel_Activity 1\nInit_RFont\n"), std::string::npos);
  EXPECT_EQ(trace.find("Init_Grafik_Mode"), std::string::npos);
}

// A batch run opens no sheet and shows no message box or question.
void Expect_No_Dialog(const std::string& trace) {
  for (const char* call :
       {"Init_Grafik_Mode", "Init_Prop_Sheets", "Define_Prop_Sheet", "Draw_Message", "PrintMessage", "Answer_is_Yes"})
    EXPECT_EQ(trace.find(call), std::string::npos) << call;
}

TEST_F(ProgramStart, BatchRunOfAFileHoldingNoDataWritesTheListOfTheDefaults) {
  Write_File(tree_.file("work/B001_01.INP"), " -1\n");
  Write_File(tree_.file("work/B001_01.TXT"), "12:Hallendach\n");
  const auto result = Run({"ec3details", "B001", "1", "1", "12", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = Read_File(tree_.file("work/B001_01.OLI"));
  EXPECT_NE(list.find("Hallendach"), std::string::npos) << list;
  EXPECT_NE(list.find(" Sonderprobleme nach Eurocode 3  \316SEC 3-1-5 (10.19), NA: Deutschland"), std::string::npos)
      << list;
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// A batch run recomputes a stored position: without one it computes nothing
// (it used to list a new position of default values, which then passed),
// says so in one line and writes a list that says it too.
TEST_F(ProgramStart, BatchRunWithoutAPositionFileIsRefusedWithAList) {
  const auto result = Run({"ec3details", "B001", "1", "1", "12", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "ec3details: Die Positionsdatei B001_01.INP ist nicht vorhanden.\n");
  const std::string list = Read_File(tree_.file("work/B001_01.OLI"));
  EXPECT_NE(list.find("Die Positionsdatei B001_01.INP ist nicht vorhanden."), std::string::npos) << list;
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "work/B001_01.INP"));
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// An unreadable position used to end the run without a word and leave the
// list of an earlier run: the run says so in one line and its list says
// why nothing was computed: the file ends in its line 2, three of the head
// line's five values.
TEST_F(ProgramStart, BatchRunOfAnUnreadableFileSaysSoInOneLineAndInItsList) {
  Write_File(tree_.file("work/B001_01.INP"), " 22\n 0 0 1\n");
  const auto result = Run({"ec3details", "B001", "1", "1", "12", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error,
            "ec3details: Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 2: die Datei endet hier, der "
            "Zeile fehlen 2 Werte.\n");
  const std::string list = Read_File(tree_.file("work/B001_01.OLI"));
  EXPECT_NE(list.find("Die Positionsdatei B001_01.INP kann nicht gelesen werden: Zeile 2:"), std::string::npos) << list;
  EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << list;
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// The sample position in batch: the whole list and the result file in
// TEMP, without a window, a message or a question.
TEST_F(ProgramStart, BatchRunOfTheSamplePositionWritesTheListAndTheResultFile) {
  const std::string component = std::string(EC3_SOURCE_ROOT "/examples/component/");
  for (const char* name : {"B001_01.INP", "B001_01.TXT"})
    Write_File(tree_.file(std::string("work/") + name), Read_File(component + name));
  std::filesystem::create_directories(tree_.path() / "temp");
  environment_["TEMP"] = tree_.file("temp");
  const auto result = Run({"ec3details", "B001", "1", "1", "1", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = Read_File(tree_.file("work/B001_01.OLI"));
  std::size_t at = 0;
  for (const char* heading : {"\316@1. Eingabeprotokoll", "\316@2. Beulnachweise", "\316@3. Ergebnistabelle",
                              "\316@4. Endergebnis", "\316@5. Vorschriften"}) {
    at = list.find(heading, at);
    EXPECT_NE(at, std::string::npos) << heading << "\n" << list;
  }
  const std::string results = Read_File(tree_.file("temp/beulres.dat"));
  EXPECT_NE(results.find("#  Lk     U     Vorauss.\n#  --    ---    erf\xFCllt\n   1  "), std::string::npos) << results;
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// A list that cannot be created keeps the batch run's exit code 1 and is
// said in one line (the run used to end without a word).
TEST_F(ProgramStart, BatchRunWhoseListCannotBeCreatedSaysSo) {
  Write_File(tree_.file("work/B001_01.INP"), " -1\n");  // a position of default values
  std::filesystem::create_directories(tree_.path() / "work/B001_01.OLI");  // a directory in its place
  const auto result = Run({"ec3details", "B001", "1", "1", "1", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "ec3details: Die Ausgabeliste B001_01.OLI kann nicht angelegt werden.\n");
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// The fatigue sample position in batch: the whole list with the notch
// points, their verification and the final verdict (EN 1993-1-9 by hand in
// tests/calculation/fatigue_example_position_test.cpp: max U = 0.826 at
// the rail-foot weld, point 17), without a window, a message or a question.
TEST_F(ProgramStart, BatchRunOfTheFatigueSamplePositionWritesTheList) {
  environment_["WKE_APPLICATION_NUMBER"] = "162";
  const std::string component = std::string(EC3_SOURCE_ROOT "/examples/component/");
  for (const char* name : {"B001_02.INP", "B001_02.TXT"})
    Write_File(tree_.file(std::string("work/") + name), Read_File(component + name));
  const auto result = Run({"ec3details", "B001", "1", "2", "1", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = Read_File(tree_.file("work/B001_02.OLI"));
  for (const char* text : {"Nachweis der Kerbspannungen", "zul. Kerbspannungen bei N = 2", "[Pkt. 17]",
                           "max U = 0.826", "Nachweis erbracht"})
    EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// The load-introduction sample position in batch: the whole list with the
// checks of the top flange, the rail welds and the patch loading of the web
// (by hand in tests/calculation/load_intro_example_position_test.cpp: the
// rail welds govern, max U = 0.876), without a window, a
// message or a question, and the position file as it was.
TEST_F(ProgramStart, BatchRunOfTheLoadIntroductionSamplePositionWritesTheList) {
  environment_["WKE_APPLICATION_NUMBER"] = "163";
  const std::string component = std::string(EC3_SOURCE_ROOT "/examples/component/");
  for (const char* name : {"B001_03.INP", "B001_03.TXT"})
    Write_File(tree_.file(std::string("work/") + name), Read_File(component + name));
  const auto before = std::filesystem::last_write_time(tree_.path() / "work/B001_03.INP");
  const auto result = Run({"ec3details", "B001", "1", "3", "1", "-refresh"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.standard_error, "");
  const std::string list = Read_File(tree_.file("work/B001_03.OLI"));
  for (const char* text : {"Stegpressung (GZT)", "Elastisches Verhalten (GZG)", "Schienenschweißnähte",
                           "Querlastbeulen (GZT)", "/ 1.4 = 0.421", "max U = 0.876", "[Schienenschweißnähte]",
                           "Nachweis erbracht"})
    EXPECT_NE(list.find(cp850::Utf8_To_Cp850(text)), std::string::npos) << text << "\n" << list;
  EXPECT_EQ(Read_File(tree_.file("work/B001_03.INP")), Read_File(component + "B001_03.INP"));
  EXPECT_EQ(std::filesystem::last_write_time(tree_.path() / "work/B001_03.INP"), before);
  Expect_No_Dialog(Read_File(tree_.file("trace")));
}

// An interactive start opens the main sheet and waits for the user: without
// an interaction script the stand-in ends the run with 3 (the script has
// ended while the program waits), and nothing is written.
TEST_F(ProgramStart, AnyOtherFifthArgumentStartsInteractively) {
  EXPECT_EQ(Run({"ec3details", "B001", "1", "2", "12", "-other"}).exit_code, 3);
  EXPECT_EQ(Run({"ec3details", "B001", "1", "2", "12"}).exit_code, 3);
  EXPECT_TRUE(Work_Directory_Empty());
}

}  // namespace
