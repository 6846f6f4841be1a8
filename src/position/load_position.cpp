#include "position/load_position.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "materials/nad_legacy_list.h"
#include "materials/nad_set.h"
#include "platform/cp850_text.h"
#include "platform/temporary_file.h"
#include "platform/wke_messages.h"
#include "position/position_file.h"
#include "position/position_init.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

namespace {

// The tail of the copy of an unreadable position file: "<file>.unlesbar",
// then "<file>.unlesbar-2" and on while those names are taken.
constexpr const char* COPY_TAIL = ".unlesbar";
constexpr int MOST_COPIES = 99;

// The file's bytes from its start (its position is kept); false when they
// cannot be read.
bool Read_Whole(std::FILE* file, std::string* bytes) {
  const long at = std::ftell(file);
  if (at < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
  bytes->clear();
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes->append(buffer, n);
  const bool read = !std::ferror(file);
  std::clearerr(file);
  return std::fseek(file, at, SEEK_SET) == 0 && read;
}

// The bytes written whole under a temporary name beside path, then given
// the first free name of path + COPY_TAIL (a hard link, which never
// replaces a file, after which the temporary name goes).  The name taken;
// empty when no copy could be made.
std::string Write_Copy_Beside(const std::string& path, const std::string& bytes) {
  std::string temporary;
  const int descriptor = temporary_file::Create_Beside(path + COPY_TAIL, &temporary);
  if (descriptor < 0) return "";
  std::FILE* out = fdopen(descriptor, "wb");
  if (!out) {
    close(descriptor);
    std::remove(temporary.c_str());
    return "";
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) {
    std::remove(temporary.c_str());
    return "";
  }
  std::string taken;
  for (int n = 1; n <= MOST_COPIES && taken.empty(); ++n) {
    const std::string name = path + COPY_TAIL + (n > 1 ? "-" + std::to_string(n) : "");
    if (!Path_Fits(name)) break;
    if (link(temporary.c_str(), name.c_str()) == 0) taken = name;
    else if (errno != EEXIST) break;
  }
  std::remove(temporary.c_str());
  return taken;
}

}  // namespace

void Report_Position_Read_Error(const char* first_line, const std::string& copy, const std::string& reason) {
  std::vector<std::string> lines{first_line};
  if (!reason.empty()) lines.push_back(reason);
  lines.insert(lines.end(), {"Der Datenzustand wird auf", "voreingestellte Werte gesetzt!"});
  if (!copy.empty()) {
    lines.push_back("Die Datei bleibt unverändert erhalten als"_cp);
    lines.push_back(copy);
  }
  Show_Notice("Lesefehler", lines);
}

std::string Keep_Unreadable_Position_File(std::FILE* file, const std::string& path) {
  std::string bytes;
  if (!file || path.empty() || !Read_Whole(file, &bytes)) return "";
  return Write_Copy_Beside(path, bytes);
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

namespace {

// The defaults stand in place of a position file that could not be read.
bool read_refused = false;

}  // namespace

bool Position_Read_Refused() { return read_refused; }

void Note_Position_Imported() { read_refused = false; }

int Load_Position(std::string* problem) {
  read_refused = false;
  const std::string name = Get_Component_Id() + Program.position_file_suffix;
  // A batch run recomputes a stored position: without one it has nothing
  // to compute (a new position is made only for the pages).
  const auto refuse = [&name, problem](const std::string& what) {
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
    read_refused = true;
  } else if (!file) {
    if (Program.batch_mode) return refuse("kann nicht gelesen werden");
    Report_Position_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp);
    Reset_Position_To_Defaults(&Current_Position);
    read_refused = true;
  } else {
    // The window keeps the file as read for its save; a batch run keeps
    // nothing of it.
    Word_Refusal refused;
    const int unread = Program.batch_mode ? Read_Position_File(file.get(), &Current_Position, nullptr, &refused)
                                          : Read_Position_File_For_The_Window(file.get(), &Current_Position, &refused);
    if (unread != 0) {
      const std::string reason = Word_Refusal_Text(refused);
      if (Program.batch_mode) return refuse("kann nicht gelesen werden" + (reason.empty() ? "" : ": " + reason));
      // The defaults would be saved over the file: its bytes are kept
      // beside it first, and the box names the copy.
      const std::string copy =
          Keep_Unreadable_Position_File(file.get(), Component_File_Path(Program.position_file_suffix));
      Report_Position_Read_Error("Die Eingabedaten können nicht gelesen werden!"_cp, copy, reason);
      Reset_Position_To_Defaults(&Current_Position);
      read_refused = true;
    }
    Activate_Stored_Annex(file.get());
  }
  if (!Program.batch_mode) Convert_To_Dialog_Units(&Current_Position);
  return 0;
}
