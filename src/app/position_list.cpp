#include "app/position_list.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/page_services.h"
#include "calculation/calculation_driver.h"
#include "calculation/final_result.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace {

// The list is written under this suffix beside the list file and renamed
// over it when it is complete.
constexpr const char* LIST_TEMPORARY_SUFFIX = ".neu";

// Longest path of a component file (the environment's limit).
constexpr std::size_t COMPONENT_PATH_SIZE = 261;

// One line on standard error in a batch run; an interactive run says
// nothing here (the environment's preview shows what was written).
void Report_List_Problem(const char* what) {
  if (!Program.batch_mode) return;
  const std::string name = Program.component_id + Program.list_file_suffix;
  std::fprintf(stderr, "ec3details: Die Ausgabeliste %s %s.\n", name.c_str(), what);
}

// An earlier run's list must not stand beside the position as if it were
// this run's: its verdict may no longer hold for the data.  Only a regular
// file is removed (a directory or device in the list's place stays).
void Remove_Earlier_List(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
    std::filesystem::remove(path, error);
}

// Writes the list whole or not at all: its head and the body under the
// temporary name, renamed over the list file when every write succeeded;
// otherwise the temporary file and the earlier list are removed, and a
// batch run says so.  Returns true when the list was replaced.
bool Write_Whole_List(double head_cm, int no_numbering, const std::function<void(std::FILE*)>& body) {
  const std::string final_suffix = Program.list_file_suffix;
  const std::string temporary_suffix = final_suffix + LIST_TEMPORARY_SUFFIX;
  Program.list_file_suffix = temporary_suffix;
  File_Handle list = Open_Output_List(Current_Position_Title.number.c_str(), Current_Position_Title.title.c_str(),
                                      head_cm, no_numbering);
  Program.list_file_suffix = final_suffix;
  if (!list) {
    Remove_Earlier_List(Component_Path(final_suffix));
    Report_List_Problem("kann nicht angelegt werden");
    return false;
  }
  body(list.get());
  const std::string temporary = Component_Path(temporary_suffix);
  const char* problem = nullptr;
  if (Close_Output_List(std::move(list)) != 0)
    problem = "ist unvollständig geschrieben"_cp;
  else if (std::rename(temporary.c_str(), Component_Path(final_suffix).c_str()) != 0)
    problem = "kann nicht angelegt werden";
  if (!problem) return true;
  std::remove(temporary.c_str());
  Remove_Earlier_List(Component_Path(final_suffix));
  Report_List_Problem(problem);
  return false;
}

}  // namespace

std::string Component_Path(const std::string& suffix) {
  char buffer[COMPONENT_PATH_SIZE];
  return Build_Component_Path(buffer, suffix.c_str(), sizeof buffer);
}

bool Write_Position_List() {
  const double head_cm =
      Current_Position.print_settings.graphic ? LIST_HEAD_RESERVE_WITH_GRAPHIC_CM : LIST_HEAD_RESERVE_CM;
  return Write_Position_List_With_Head(head_cm);
}

std::string Position_List_Path() { return Component_Path(Program.list_file_suffix); }

bool Write_Position_List_With_Head(double head_cm) {
  Position_Record& p = Current_Position;
  if (!Program.batch_mode) Switch_To_Calculation_Units();
  const bool written = Write_Whole_List(head_cm, p.print_settings.no_numbering,
                                        [&p](std::FILE* list) { Calculate_Position(&p, list); });
  // The result file says what the list says: without this run's list no
  // earlier pass may stay in it.
  if (!written && Program.batch_mode && p.plate_buckling && p.export_results) Write_Refused_Result_File();
  if (!Program.batch_mode) Switch_To_Dialog_Units();
  return written;
}

void Write_Refused_Position_List(const std::string& reason) {
  Write_Whole_List(LIST_HEAD_RESERVE_CM, 0,
                   [&reason](std::FILE* list) { Write_Refused_Calculation(list, reason.c_str()); });
  Write_Refused_Result_File();
}
