#include "position/load_position.h"

#include <cstdio>
#include <string>

#include "materials/nad_legacy_list.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/wke_messages.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

void Report_Read_Error() {
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  Draw_Message();
}

// The annex of the position: an old key first, otherwise the current one,
// both looked for from where the position data ended.
void Activate_Stored_Annex(std::FILE* file) {
  const long end_of_data = std::ftell(file);
  if (Read_Legacy_NAD_Key(file)) {
    Activate_Linked_NAD(Get_Legacy_NAD_Name());
    return;
  }
  if (end_of_data >= 0) std::fseek(file, end_of_data, SEEK_SET);
  Read_Active_NAD_Key(file);
}

}  // namespace

int Load_Position() {
  File_Handle file = Open_Component_File(Program.position_file_suffix.c_str(), "r");
  if (!file) {
    Init_New_Position(&Current_Position);
  } else {
    if (Read_Position_File(file.get(), &Current_Position) != 0) {
      if (Program.batch_mode) {
        const std::string name = Get_Component_Id() + Program.position_file_suffix;
        std::fprintf(stderr, "ec3details: Die Positionsdatei %s kann nicht gelesen werden.\n", name.c_str());
        return 1;
      }
      Report_Read_Error();
      Reset_Position_To_Defaults(&Current_Position);
    }
    Activate_Stored_Annex(file.get());
  }
  if (!Program.batch_mode) Convert_To_Dialog_Units(&Current_Position);
  return 0;
}
