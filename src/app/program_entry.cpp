#include "app/program_entry.h"

#include "app/main_sheet.h"
#include "app/page_services.h"
#include "app/position_list.h"
#include "app/register_tab_pages.h"
#include "calculation/input_check.h"
#include "input_sheets/load_tables.h"
#include "input_sheets/page_field_names.h"
#include "input_sheets/page_state.h"
#include "materials/nad_set.h"
#include "position/load_position.h"
#include "position/position_init.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp850_text.h"
#include "platform/data_files.h"
#include "platform/graphics_mode.h"
#include "platform/wke_environment.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"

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
    Show_Notice("Programmstart", {text});
}

// A data file that is no regular file: a box of its own at the window,
// unless the box of the caller names it (an annex not in force); one line
// on standard error in a batch run.
void Say_Refused_Data_File(const std::string& message, Refusal_Said said) {
  if (said == Refusal_Said::in_caller_box && !Program.batch_mode) return;
  Show_Notice("Lesefehler", {message});
}

// What is wrong with the application number the environment reports, or
// nothing.  An interactive start takes the crane-runway switch (145) as
// known; a batch run cannot compute it, nor a number that is no edition.
std::string Application_Number_Problem(int number, bool batch) {
  if (number == 0) return "Die Umgebung nennt keine Anwendungsnummer (160, 162 oder 163).";
  const bool edition =
      number == EDITION_PLATE_BUCKLING || number == EDITION_FATIGUE || number == EDITION_LOAD_INTRODUCTION;
  if (edition || (number == APPLICATION_CRANE_RUNWAY_SWITCH && !batch)) return "";
  return "Die Anwendungsnummer " + std::to_string(number) + " ist keine Ausgabe dieses Programms (160, 162 oder 163).";
}

// The reason why the position's annex is not in force, said once (one
// line on standard error in a batch run); empty when it is in force.
std::string Annex_Not_In_Force() {
  if (!Report_NAD_Not_In_Force()) return "";
  return Get_NAD_Load_Problem();
}

bool Is_Refresh_Argument(const char* text) {
  char token[16] = "";
  return std::sscanf(text, "%15s", token) == 1 && std::strcmp(token, "-refresh") == 0;
}

}  // namespace

// The load editor answers in the main loop's terms.
static_assert(LOAD_EVENT_NOT_MINE == LOAD_EDITOR_NOT_HANDLED && LOAD_EVENT_ROWS_CHANGED == LOAD_EDITOR_ROWS_CHANGED &&
              LOAD_EVENT_HANDLED == LOAD_EDITOR_HANDLED);
static_assert(LOAD_EDITOR_BASIC == LOAD_EDITOR_MODE_BASIC && LOAD_EDITOR_FATIGUE == LOAD_EDITOR_MODE_FATIGUE &&
              LOAD_EDITOR_LOAD_INTRODUCTION == LOAD_EDITOR_MODE_LOAD_INTRODUCTION &&
              LOAD_EDITOR_SIX_VALUE_BUCKLING == LOAD_EDITOR_MODE_BIAXIAL_BUCKLING);

Page_Services Program_Page_Services() {
  Page_Services services;
  services.tab_builders[0] = Draw_General_Tab;
  services.tab_builders[1] = Draw_Kind_Tab;
  services.tab_builders[2] = Draw_Ultimate_Forces_Tab;
  services.tab_builders[3] = Draw_Forces_Results_Tab;
  // Tab 5 is an empty page.
  services.handle_load_editor_event = Handle_Load_Editor_Event;
  services.load_editor_request_pending = Load_Editor_Request_Pending;
  services.clear_load_tables = Clear_Load_Tables;
  services.check_details_page_options = [](Position_Record* position, int show_messages) {
    Check_Details_Page_Options(position, show_messages);
  };
  services.set_load_editor_mode = Set_Load_Editor_Mode;
  return services;
}

int Program_Main(int argc, char** argv) {
  Set_Data_File_Refusal_Notice(Say_Refused_Data_File);
  // Every position the run reads, writes or creates goes through the input
  // check of the calculation.
  Register_Position_Input_Check();
  // The position switches between the units together with the pages' load
  // tables and page copies.
  Register_Page_Unit_Conversion();
  // The input check's boxes name a field as its page writes it.
  Register_Page_Field_Names();
  Set_Page_Services(Program_Page_Services());
  return Run_Program(argc, argv);
}

int Run_Program(int argc, char** argv) {
  Program = Program_Values{};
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

  const std::string application_problem =
      Application_Number_Problem(Program.application_number, Program.batch_mode);
  if (!application_problem.empty()) Report_Start_Problem(application_problem.c_str());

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

  // A sketch file whose path does not fit the environment's limit is not
  // written (a cut path would name another file); the run says so once.
  if (!Path_Fits(Program.sketch_file_name)) {
    Report_Start_Problem(("Die Skizzendatei " + Program.sketch_file_name + " kann nicht geschrieben werden: " +
                          Path_Too_Long_Reason() + ".")
                             .c_str());
    Program.sketch_file_name.clear();
  }

  Connect_Environment_Stdio();
  Init_RFont();

  // The position owns no lists or results before it is loaded.
  Current_Position.first_list = Current_Position.second_list = nullptr;
  Current_Position.first_results = Current_Position.second_results = nullptr;

  if (Program.batch_mode) {
    // A batch run recomputes the position and rewrites its list, without a
    // window, a message or a question; it ends with exit code 1.
    // A run that cannot compute (said on standard error already) still ends
    // with a list and a result file of its own, which say why and carry
    // the failed verdict: nothing of an earlier run stays as its result.
    // The position's annex is decided on here, once the position has named
    // it: an annex that is not in force is said like a refused data file.
    std::string problem = application_problem;
    if (problem.empty() && Load_Position(&problem) == 0 &&
        (problem = First_Refused_Data_File_Message()).empty() && (problem = Annex_Not_In_Force()).empty())
      Write_Position_List();
    else
      Write_Refused_Position_List(problem);
    return 1;
  }
  return Run_Main_Sheet();
}
