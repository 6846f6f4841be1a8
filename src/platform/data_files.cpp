/*
 * Opens and reads data files and keeps a process-wide record of those refused for not being
 * regular files. Both readers hand such a refusal to Refuse, which updates the record under its
 * mutex and then speaks through the registered notice or PrintMessage. A notice receives only
 * refusals that follow its registration.
 */
#include "platform/data_files.h"

#include <cerrno>
#include <mutex>
#include <set>

#include "platform/cp850_text.h"
#include "platform/regular_file.h"
#include "platform/wke_messages.h"
#include "platform/wke_trace.h"

namespace {

struct Refusals {
  std::mutex mutex;
  std::set<std::string> reported;
  std::string first_message;
  Data_File_Refusal_Notice notice = nullptr;
};

Refusals& Refused() {
  static Refusals refusals;
  return refusals;
}

// Keeps the refusal and says it once per file.
void Refuse(const std::string& path, Refusal_Said said) {
  const std::string message = Refused_Data_File_Message(path);
  Refusals& refused = Refused();
  Data_File_Refusal_Notice notice = nullptr;
  {
    const std::lock_guard<std::mutex> lock(refused.mutex);
    if (refused.first_message.empty()) refused.first_message = message;
    if (!refused.reported.insert(path).second) return;
    // Copied under the lock but called after its release, so that a notice can call
    // First_Refused_Data_File_Message without deadlocking on the mutex.
    notice = refused.notice;
  }
  Trace_Environment_Call("data file refused: %s", Trace_Text(path.c_str()));
  if (notice) notice(message, said);
  else if (said == Refusal_Said::in_own_box) PrintMessage(message.c_str());
}

}  // namespace

std::FILE* Open_Data_File(const std::string& path, Refusal_Said said) {
  std::FILE* file = regular_file::Open_Stream(path);
  if (!file && regular_file::Refused_As_Special(errno)) {
    Refuse(path, said);
    // Set after Refuse, whose trace and message calls may change errno.
    errno = EINVAL;
  }
  return file;
}

bool Read_Data_File(const std::string& path, std::string* contents) {
  if (regular_file::Read_Whole(path, contents)) return true;
  if (regular_file::Refused_As_Special(errno)) Refuse(path, Refusal_Said::in_own_box);
  return false;
}

void Set_Data_File_Refusal_Notice(Data_File_Refusal_Notice notice) {
  Refusals& refused = Refused();
  const std::lock_guard<std::mutex> lock(refused.mutex);
  refused.notice = notice;
}

std::string Refused_Data_File_Message(const std::string& path) {
  // The first literal is ASCII, identical in both encodings; path goes in unconverted.
  return "Die Datei " + path + " ist keine gewöhnliche Datei und kann nicht gelesen werden."_cp;
}

std::string First_Refused_Data_File_Message() {
  Refusals& refused = Refused();
  const std::lock_guard<std::mutex> lock(refused.mutex);
  return refused.first_message;
}

void Forget_Refused_Data_Files() {
  Refusals& refused = Refused();
  const std::lock_guard<std::mutex> lock(refused.mutex);
  // The notice stays registered; a path refused again is said again.
  refused.reported.clear();
  refused.first_message.clear();
}
