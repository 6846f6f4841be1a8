#include "app/program_entry.h"

#include "app/position_list.h"
#include "calculation/input_check.h"
#include "position/load_position.h"
#include "position/position_init.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp850_text.h"
#include "platform/graphics_mode.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "shell/environment_services.h"

namespace {

std::string Format_Number(const char* format, int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, number);
  return buffer;
}

int Read_Decimal(const char* text) {
  int value = 0;
  std::sscanf(text, "%d", &value);  // not a number: 0, as the environment never passes one
  return value;
}

// Says why the start-up cannot go on, or what it goes on without: one line
// on standard error in a batch run (which shows no box), a message box
// otherwise.
void Report_Start_Problem(const char* text) {
  if (Program.batch_mode)
    std::fprintf(stderr, "ec3details: %s\n", text);
  else
    PrintMessage(text);
}

// The application numbers the environment may report for this program.
bool Is_Known_Application_Number(int number) {
  return number == EDITION_PLATE_BUCKLING || number == EDITION_FATIGUE || number == EDITION_LOAD_INTRODUCTION ||
         number == APPLICATION_CRANE_RUNWAY_SWITCH;
}

// Editions whose verifications a batch run can compute.  Load introduction
// (163) cannot be computed yet: its batch run writes nothing rather than a
// list without results.
bool Batch_Can_Compute(int application_number) { return application_number != EDITION_LOAD_INTRODUCTION; }

// Exit code of a batch run that computed nothing because the edition cannot
// be computed yet.
constexpr int EXIT_EDITION_NOT_COMPUTABLE = 2;

bool Is_Refresh_Argument(const char* text) {
  char token[16] = "";
  return std::sscanf(text, "%15s", token) == 1 && std::strcmp(token, "-refresh") == 0;
}

}  // namespace

int Program_Main(int argc, char** argv) {
  Program = Program_Values{};
  // Every position the run reads, writes or creates goes through the input
  // check of the calculation.
  Register_Position_Input_Check();
  Program.application_number = CurOb_Application_Number();

  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argc > 0 ? argv[0] : "");
    return 0;
  }

  Program.component_id = argv[1];
  Program.icon_id = Read_Decimal(argv[2]);
  Program.file_number = Read_Decimal(argv[3]);
  Program.position_id = Read_Decimal(argv[4]);
  Program.batch_mode = argc > 5 && Is_Refresh_Argument(argv[5]);

  Set_Component_Id(Program.component_id.c_str());

  Program.position_file_suffix = Format_Number("_%02d.INP", Program.file_number);
  Program.list_file_suffix = Format_Number("_%02d.OLI", Program.file_number);
  Program.position_text_suffix = Format_Number("_%02d.TXT", Program.file_number);
  Program.sketch_file_name = Program.component_id + Format_Number("%04d.SPF", Program.position_id);

  Load_Position_Title(Program.component_id.c_str(), Program.position_text_suffix.c_str());

  if (Program.application_number == 0) {
    Report_Start_Problem("Die Umgebung nennt keine Anwendungsnummer (160, 162 oder 163).");
  } else if (!Is_Known_Application_Number(Program.application_number)) {
    const std::string text = "Die Anwendungsnummer " + std::to_string(Program.application_number) +
                             " ist keine Ausgabe dieses Programms (160, 162 oder 163)."_cp;
    Report_Start_Problem(text.c_str());
  }

  // Without these two the program cannot work: it ends with exit code 0.
  const char* exec = std::getenv("EXEC");
  if (!exec) {
    Report_Start_Problem("Die Umgebungsvariable EXEC (Programmverzeichnis der Umgebung) ist nicht gesetzt; "
                         "das Programm endet."_cp);
    return 0;
  }
  Program.environment_directory = exec;

  const char* private_data = CurOb_Privat_Datapath();
  if (!private_data) {
    Report_Start_Problem("Die Umgebung nennt kein privates Datenverzeichnis des Programms (Hilfedateien); "
                         "das Programm endet."_cp);
    return 0;
  }
  Program.private_data_directory = private_data;

  Connect_Environment_Stdio();
  Init_RFont();

  // The position owns no lists or results before it is loaded.
  Current_Position.first_list = Current_Position.second_list = nullptr;
  Current_Position.first_results = Current_Position.second_results = nullptr;

  if (Program.batch_mode) {
    // A batch run recomputes the position and rewrites its list, without a
    // window, a message or a question; it ends with exit code 1.  An edition
    // that cannot be computed yet reads and writes nothing and ends with 2.
    if (!Batch_Can_Compute(Program.application_number)) {
      std::fprintf(stderr,
                   "ec3details: Die Ausgabe %d kann noch nicht berechnet werden; es wird nichts geschrieben.\n",
                   Program.application_number);
      return EXIT_EDITION_NOT_COMPUTABLE;
    }
    if (Load_Position() == 0) Write_Position_List();
    return 1;
  }
  return 0;
}
