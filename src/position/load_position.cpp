#include "position/load_position.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "materials/nad_legacy_list.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/wke_messages.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"

void Report_Position_Read_Error(const char* first_line) {
  Show_Notice("Lesefehler", {first_line, "Der Datenzustand wird auf", "voreingestellte Werte gesetzt!"});
}

// The key readers search their stream from its start, so they get only what
// follows the position data: a remark line that reads like a key is not
// taken for one.
void Activate_Stored_Annex(std::FILE* file) {
  File_Handle rest(std::tmpfile());
  if (!rest) {
    Read_Active_NAD_Key(nullptr);
    return;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) std::fwrite(buffer, 1, n, rest.get());
  std::rewind(rest.get());
  if (Read_Legacy_NAD_Key(rest.get())) {
    Activate_Linked_NAD(Get_Legacy_NAD_Name());
    return;
  }
  std::rewind(rest.get());
  Read_Active_NAD_Key(rest.get());
}

int Load_Position(std::string* problem) {
  const std::string name = Get_Component_Id() + Program.position_file_suffix;
  // A batch run recomputes a stored position: without one it has nothing
  // to compute (a new position is made only for the pages).
  const auto refuse = [&name, problem](const char* what) {
    const std::string text = "Die Positionsdatei " + name + " " + what + ".";
    std::fprintf(stderr, "ec3details: %s\n", text.c_str());
    if (problem) *problem = text;
    return 1;
  };
  // Only a regular file is read: a FIFO or a device in its place would
  // block the run until something writes into it.
  errno = 0;
  File_Handle file = Open_Regular_Component_File(Program.position_file_suffix.c_str());
  const bool missing = !file && (errno == ENOENT || errno == ENOTDIR);
  if (missing) {
    if (Program.batch_mode) return refuse("ist nicht vorhanden");
    // A new position starts from its edition's default input, as one whose
    // file holds no data does.
    Reset_Position_To_Defaults(&Current_Position);
  } else if (!file && !Path_Fits(name)) {
    // Refused whole, never cut: a cut path would name another file.
    const std::string what = std::string("kann nicht gelesen werden: ") + Path_Too_Long_Reason();
    if (Program.batch_mode) return refuse(what.c_str());
    Report_Position_Read_Error(("Die Positionsdatei " + name + " " + what + ".").c_str());
    Reset_Position_To_Defaults(&Current_Position);
  } else if (!file) {
    if (Program.batch_mode) return refuse("kann nicht gelesen werden");
    Report_Position_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp);
    Reset_Position_To_Defaults(&Current_Position);
  } else {
    if (Read_Position_File(file.get(), &Current_Position) != 0) {
      if (Program.batch_mode) return refuse("kann nicht gelesen werden");
      Report_Position_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp);
      Reset_Position_To_Defaults(&Current_Position);
    }
    Activate_Stored_Annex(file.get());
  }
  if (!Program.batch_mode) Convert_To_Dialog_Units(&Current_Position);
  return 0;
}
