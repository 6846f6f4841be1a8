#include "app/position_list.h"

#include <cstdio>
#include <string>

#include "calculation/calculation_driver.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

// One line on standard error in a batch run; an interactive run says
// nothing here (the environment's preview shows what was written).
void Report_List_Problem(const char* what) {
  if (!Program.batch_mode) return;
  const std::string name = Program.component_id + Program.list_file_suffix;
  std::fprintf(stderr, "ec3details: Die Ausgabeliste %s %s.\n", name.c_str(), what);
}

}  // namespace

void Write_Position_List() {
  Position_Record& p = Current_Position;
  const double head_cm = p.print_settings.graphic ? LIST_HEAD_RESERVE_WITH_GRAPHIC_CM : LIST_HEAD_RESERVE_CM;
  if (!Program.batch_mode) Convert_To_Calculation_Units(&p);
  File_Handle list = Open_Output_List(Current_Position_Title.number.c_str(), Current_Position_Title.title.c_str(), head_cm,
                                      p.print_settings.no_numbering);
  if (list) {
    Calculate_Position(&p, list.get());
    if (Close_Output_List(std::move(list)) != 0) Report_List_Problem("ist unvollständig geschrieben"_cp);
  } else {
    Report_List_Problem("kann nicht angelegt werden");
  }
  if (!Program.batch_mode) Convert_To_Dialog_Units(&p);
}
