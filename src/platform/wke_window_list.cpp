/*
 * Keeps one small file per process in a directory under TEMP, so that one process can find out
 * whether another has a window with a given title. Listing replaces the process's own file;
 * searching compares the titles on disk and then asks the system whether the process in the file
 * name still runs. The path of the own file is held in a process-wide record, which unlisting and
 * the exit hook both use to delete it.
 */
#include "platform/wke_window_list.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/cp850_text.h"
#include "platform/regular_file.h"

namespace {

namespace fs = std::filesystem;

// The entry this process wrote, while it stands.
struct Own_Entry {
  std::string path;
  bool exit_hook = false;
};

Own_Entry& Own() {
  static Own_Entry* entry = new Own_Entry;  // outlives the static destructors: an exit hook reads it
  return *entry;
}

fs::path List_Directory() {
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) return {};
  return fs::path(temp) / WKE_WINDOW_LIST_DIRECTORY;
}

// A process that runs (an ended child not yet reaped counts as ended).
bool Process_Runs(long pid) {
  // Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but may
  // not be signalled.
  if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The state letter stands two places after the bracket that closes the command name. The last
  // bracket is sought because the name may hold some itself: "12 (a) b) Z" gives Z.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

void Remove_Own_Entry() {
  Own_Entry& own = Own();
  if (own.path.empty()) return;
  std::error_code error;
  fs::remove(own.path, error);
  fs::remove(fs::path(own.path).parent_path(), error);  // only when no other entry is left
  own.path.clear();
}

}  // namespace

void List_Frame_Window(const char* title) {
  const fs::path directory = List_Directory();
  if (directory.empty()) return;
  std::error_code error;
  fs::create_directories(directory, error);
  const std::string pid = std::to_string(static_cast<long>(getpid()));
  const fs::path entry = directory / pid;
  const fs::path part = directory / (pid + ".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << cp850::Cp850_To_Windows_Ansi(title ? title : "");
    if (!out.flush()) {
      fs::remove(part, error);
      return;
    }
  }
  fs::rename(part, entry, error);
  if (error) {
    fs::remove(part, error);
    return;
  }
  Own_Entry& own = Own();
  own.path = entry.string();
  // Registered once only, however often the title changes.
  if (!own.exit_hook) {
    own.exit_hook = true;
    std::atexit(Remove_Own_Entry);
  }
}

void Unlist_Frame_Window() { Remove_Own_Entry(); }

int Window_List_Holds(const char* title, int length) {
  const fs::path directory = List_Directory();
  if (directory.empty() || !title || length <= 0) return 0;
  const std::string wanted(title, std::min<std::size_t>(static_cast<std::size_t>(length), std::strlen(title)));
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only names made of digits are entries, which passes over a ".part" file still being written.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string listed;
    if (!regular_file::Read_Whole(it->path().string(), &listed)) continue;
    if (listed.compare(0, wanted.size(), wanted) == 0 && Process_Runs(std::strtol(name.c_str(), nullptr, 10)))
      return 1;
  }
  return 0;
}
