#include "app/position_list.h"

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/page_services.h"
#include "calculation/calculation_driver.h"
#include "calculation/final_result.h"
#include "calculation/input_check.h"
#include "materials/nad_set.h"
#include "output/output_list_file.h"
#include "platform/cp850_text.h"
#include "platform/data_files.h"
#include "platform/files_beside_list.h"
#include "platform/regular_file.h"
#include "position/load_combinations.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/position_results.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "shell/file_replacement.h"
#include "shell/program_values.h"

namespace {

// One line on standard error in a batch run; an interactive run says
// nothing here (the environment's preview shows what was written).
void Report_List_Problem(const std::string& what) {
  if (!Program.batch_mode) return;
  const std::string name = Program.component_id + Program.list_file_suffix;
  std::fprintf(stderr, "ec3details: Die Ausgabeliste %s %s.\n", name.c_str(), what.c_str());
}

// The whole list into the open file: its head, the body and its end.
// Returns false when a write failed.
bool Write_List_Into(std::FILE* list, double head_cm, int no_numbering, const std::function<void(std::FILE*)>& body) {
  Write_Output_List_Head(list, Current_Position_Title.number.c_str(), Current_Position_Title.title.c_str(), head_cm,
                         no_numbering);
  body(list);
  return End_Output_List(list) == 0;
}

// The list head of the position: 16 cm with the graphic, else 6 cm.
double List_Head_Of(const Position_Record& p) {
  return p.print_settings.graphic ? LIST_HEAD_RESERVE_WITH_GRAPHIC_CM : LIST_HEAD_RESERVE_CM;
}

// The whole contents of an open file from its start; false when it cannot
// be read.
bool Read_Whole(std::FILE* file, std::string* contents) {
  return std::fseek(file, 0, SEEK_SET) == 0 && regular_file::Read_Stream(file, contents);
}

// What a list that cannot be replaced leaves: a list standing at the path
// is an earlier run's, and says nothing of this run's input.
std::string Earlier_List_Notice_At(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
  return "Die dort stehende Liste ist die eines früheren Laufs, nicht das Ergebnis dieses Laufs."_cp;
}

// Whether a batch run's list gives way to a refused list: the run met an
// environment's data file it could not read (said already) and computed
// without it.
enum class Data_Refusal { withholds_list, ignored };

// Writes the list whole or not at all: its head and the body under a
// temporary name of this run, renamed over the list file when every write
// succeeded.  Otherwise the earlier list goes unless another run wrote it
// after this one started (an earlier run's verdict may no longer hold for
// the data), and a batch run says so, and that a list still standing there
// is an earlier run's.  Either way the page and PDF beside the list follow
// it, under the list's lock.  A list path that does not fit the
// environment's limit is refused whole: nothing is written or removed.
// Returns true when the list was replaced.
bool Write_Whole_List(double head_cm, int no_numbering, const std::function<void(std::FILE*)>& body,
                      Data_Refusal refusal = Data_Refusal::withholds_list) {
  const std::string path = Position_List_Path();
  if (path.empty()) {
    Report_List_Problem(std::string("kann nicht angelegt werden: ") + Path_Too_Long_Reason());
    return false;
  }
  Replacing_File list(path, Earlier_File::remove_stale);
  const bool written = list.stream() && Write_List_Into(list.stream(), head_cm, no_numbering, body);
  const bool withheld = written && refusal == Data_Refusal::withholds_list && Program.batch_mode &&
                        !First_Refused_Data_File_Message().empty();
  Replacement result;
  {
    const List_Lock lock(path);
    result = list.Commit(written && !withheld);
    Refresh_Files_Beside_List(path, Get_Component_Id().c_str());
  }
  if (result) return true;
  if (withheld) return false;
  std::string problem =
      result.failed == Replacement_Step::write ? "ist unvollständig geschrieben"_cp : "kann nicht angelegt werden";
  const std::string earlier = Earlier_List_Notice_At(path);
  if (!earlier.empty()) problem += ". " + earlier.substr(0, earlier.size() - 1);
  Report_List_Problem(problem);
  return false;
}

}  // namespace

void Calculate_Position_As_Saved(std::FILE* list) {
  Position_Record& p = Current_Position;
  if (Program.batch_mode) {
    Calculate_Position(&p, list);
    return;
  }
  // As a calculation of it would: not while the annex it names is not in
  // force (nothing is computed then).
  if (!Get_NAD_Load_Problem()) Check_Position_Input(&p, nullptr, 0, 1);
  auto saved = std::make_unique<Position_Record>();
  if (Read_Position_As_Saved(p, saved.get()) != 0) {
    Calculate_Position(&p, list);
    return;
  }
  Calculate_Position(saved.get(), list, false);
  Take_Calculation_Results(p, *saved);
  Free_Load_Lists(saved.get());
}

bool Write_Position_List() { return Write_Position_List_With_Head(List_Head_Of(Current_Position)); }

bool Position_List_Is_Current() {
  const std::string path = Position_List_Path();
  if (path.empty()) return false;
  File_Handle scratch(std::tmpfile());
  File_Handle listed = Open_Regular_File(path);
  if (!scratch || !listed) return false;
  Position_Record& p = Current_Position;
  if (!Program.batch_mode) Switch_To_Calculation_Units();
  const bool written = Write_List_Into(scratch.get(), List_Head_Of(p), p.print_settings.no_numbering,
                                       Calculate_Position_As_Saved);
  if (!Program.batch_mode) Switch_To_Dialog_Units();
  std::string now, before;
  return written && Read_Whole(scratch.get(), &now) && Read_Whole(listed.get(), &before) && now == before;
}

bool Keep_Or_Write_Position_List() { return Position_List_Is_Current() || Write_Position_List(); }

std::string Earlier_List_Notice() {
  const std::string path = Position_List_Path();
  return path.empty() ? "" : Earlier_List_Notice_At(path);
}

std::string Position_List_Path() { return Component_File_Path(Program.list_file_suffix); }

bool Write_Position_List_With_Head(double head_cm) {
  Position_Record& p = Current_Position;
  if (!Program.batch_mode) Switch_To_Calculation_Units();
  const bool written = Write_Whole_List(head_cm, p.print_settings.no_numbering,
                                        Calculate_Position_As_Saved);
  // A batch run that met a data file it could not read fails with that
  // reason, in a list and result file of its own.
  const std::string refused = Program.batch_mode ? First_Refused_Data_File_Message() : "";
  if (!written && !refused.empty()) Write_Refused_Position_List(refused);
  // The result file says what the list says: without this run's list no
  // earlier pass may stay in it; nor may one where the run writes no result
  // file of its own.
  else if (Program.batch_mode && !Writes_Result_File(p)) Remove_Earlier_Result_File();
  else if (!written && Program.batch_mode) Write_Refused_Result_File();
  if (!Program.batch_mode) Switch_To_Dialog_Units();
  return written;
}

void Write_Refused_Position_List(const std::string& reason) {
  Write_Whole_List(
      LIST_HEAD_RESERVE_CM, 0, [&reason](std::FILE* list) { Write_Refused_Calculation(list, reason.c_str()); },
      Data_Refusal::ignored);
  Write_Refused_Result_File();
}
