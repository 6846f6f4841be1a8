#include "app/position_exchange.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "app/page_services.h"
#include "app/position_actions.h"
#include "calculation/input_check.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "position/load_position.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"

std::string Exchange_File_Path() {
  const char* temp = WKEGetEnv("TEMP");
  if (!temp) return "";
  const int edition = CurOb_Application_Number();
  const bool shared_file = edition == EDITION_PLATE_BUCKLING || edition == EDITION_FATIGUE;
  return std::string(temp) + (shared_file ? "/Z9-PLAKO#export.dat" : "/Z9-TRAVO#export.dat");
}

void Export_Position_Data() {
  Switch_To_Calculation_Units();
  const std::string path = Exchange_File_Path();
  if (path.empty()) {
    Show_Notice("Datenexport", {"Die Daten können nicht exportiert werden!"_cp});
  } else {
    const Replacement written = Write_Replacing_File(path, [](std::FILE* file) {
      if (Write_Position_File(file, &Current_Position) != 0) return false;
      Save_Active_NAD_Key(file);
      return true;
    });
    if (written)
      Show_Notice("Datenexport", {"Die Daten wurden erfolgreich exportiert."});
    else if (written.failed == Replacement_Step::create)
      Show_Notice("Datenexport", {"Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp});
    else
      Show_Notice("Datenexport", {"Fehler beim Schreiben der Datei\nDie Daten können nicht exportiert werden!"_cp});
  }
  Switch_To_Dialog_Units();
}

namespace {

// The read-error box of the import: the position being worked on stays.
// A refused word of the file is named after the first line.
void Report_Import_Read_Error(const Word_Refusal& refused = {}) {
  std::vector<std::string> lines = {"Die Daten können nicht gelesen werden!"_cp};
  if (refused) lines.push_back(Word_Refusal_Text(refused));
  lines.push_back("Die bisherigen Daten bleiben erhalten.");
  Show_Notice("Lesefehler", lines);
}

}  // namespace

void Import_Position_Data() {
  Switch_To_Calculation_Units();
  const std::string path = Exchange_File_Path();
  // Only a regular file is read: a FIFO or a device in its place would block
  // the window until something writes into it.
  errno = 0;
  File_Handle file = path.empty() ? nullptr : Open_Regular_File(path);
  if (path.empty()) {
    Show_Notice("Datenimport", {"Die Daten können nicht importiert werden!"_cp});
  } else if (!file && errno == EINVAL) {
    Report_Import_Read_Error();
  } else if (!file) {
    Show_Notice("Datenimport", {"Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp});
  } else {
    Program.import_flag = 1;
    Word_Refusal refused;
    if (Read_Position_File_For_The_Window(file.get(), &Current_Position, &refused) == 0) {
      Note_Position_Imported();
      // The derived input follows the imported position; the lists it
      // brought must not be overwritten by the tables of the page.
      Clear_Page_Load_Tables();
      // The findings of the imported position are new to the person.
      Forget_Shown_Input_Boxes();
      Switch_To_Dialog_Units();
      Refresh_Derived_Input();
      Switch_To_Calculation_Units();
      Show_Notice("Datenimport", {"Die Daten wurden erfolgreich importiert."});
      Activate_Stored_Annex(file.get());
      Report_NAD_Not_In_Force();
    } else {
      // The reader leaves the record as it was: a damaged or newer exchange
      // file costs the engineer nothing of the position being worked on,
      // nor its national annex.
      Report_Import_Read_Error(refused);
    }
  }
  Switch_To_Dialog_Units();
}
