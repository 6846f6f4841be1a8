#include "platform/wke_environment.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/wke_input.h"
#include "platform/wke_trace.h"

extern char** environ;

namespace {

struct Frame_State {
  std::string title;
  WKE_Close_Function close_function = nullptr;
  int mouse_wheel = 0;
};

Frame_State& Frame() {
  static Frame_State state;
  return state;
}

}  // namespace

int CurOb_Application_Number() {
  const char* value = std::getenv("WKE_APPLICATION_NUMBER");
  int number = 0;
  if (value) {
    char* end = nullptr;
    const long parsed = std::strtol(value, &end, 10);
    if (end != value && parsed > 0 && parsed < 100000) number = static_cast<int>(parsed);
  }
  Trace_Environment_Call("CurOb_Application_Number -> %d", number);
  return number;
}

const char* CurOb_Privat_Datapath() {
  const char* value = std::getenv("WKE_PRIVATE_DATAPATH");
  if (value && !*value) value = nullptr;
  Trace_Environment_Call("CurOb_Privat_Datapath -> %s", Trace_Text(value));
  return value;
}

const char* WKEGetEnv(const char* name) {
  const char* value = name ? std::getenv(name) : nullptr;
  Trace_Environment_Call("WKEGetEnv %s -> %s", Trace_Text(name), Trace_Text(value, 1));
  return value;
}

void WKESetFrameTitle(const char* title) {
  Frame().title = title ? title : "";
  Trace_Environment_Call("WKESetFrameTitle %s", Trace_Text(title));
}

const char* WKEGetFrameTitle() { return Frame().title.c_str(); }

void WKESetCloseFct(WKE_Close_Function function) {
  Frame().close_function = function;
  Trace_Environment_Call("WKESetCloseFct %s", function ? "set" : "-");
}

WKE_Close_Function WKEGetCloseFct() { return Frame().close_function; }

void WKESleep(int milliseconds) {
  Trace_Environment_Call("WKESleep %d", milliseconds);
  Let_Time_Pass(milliseconds);
}

namespace {

constexpr useconds_t SPAWNED_WINDOW_POLL_US = 10000;

// Children started without waiting while WKE_SPAWNED_WINDOW named a window
// title: each counts as a window of that title until it ends.
struct Spawned_Window {
  pid_t pid;
  std::string title;
};

std::vector<Spawned_Window>& Spawned_Windows() {
  static std::vector<Spawned_Window> windows;
  return windows;
}

// Forgets the children that have ended.
void Reap_Spawned_Windows() {
  auto& windows = Spawned_Windows();
  for (auto it = windows.begin(); it != windows.end();) {
    int status = 0;
    if (waitpid(it->pid, &status, WNOHANG) != 0) it = windows.erase(it);
    else ++it;
  }
}

// The argument vector as one text for the trace.
std::string Argument_Text(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& a : arguments) text += (text.empty() ? "" : " ") + a;
  return text;
}

}  // namespace

int FindWKEWindow(const char* title, int length) {
  Reap_Spawned_Windows();
  int found = 0;
  if (title && length > 0)
    for (const Spawned_Window& window : Spawned_Windows())
      if (window.title.compare(0, length, title, std::min<std::size_t>(length, std::strlen(title))) == 0) found = 1;
  Trace_Environment_Call("FindWKEWindow %s %d -> %d", Trace_Text(title), length, found);
  // The other program runs in real time: a caller that polls the window
  // gives it a moment (the virtual clock of WKESleep does not).
  if (found) usleep(SPAWNED_WINDOW_POLL_US);
  return found;
}

int WKESpawnv(int mode, const char* path, const char* const* argv) {
  if (!path || !*path) {
    Trace_Environment_Call("WKESpawnv %d - -> -1", mode);
    return -1;
  }
  std::string program(path);
  for (char& c : program)
    if (c == '\\') c = '/';

  std::vector<char*> arguments;
  std::vector<std::string> storage;
  if (argv)
    for (const char* const* a = argv; *a; ++a) storage.emplace_back(*a);
  if (storage.empty()) storage.push_back(program);
  for (std::string& s : storage) arguments.push_back(s.data());
  arguments.push_back(nullptr);

  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ);
  if (started != 0) {
    Trace_Environment_Call("WKESpawnv %d %s -> -1", mode, Trace_Text(program.c_str()));
    return -1;
  }
  if (mode != 0) {
    if (const char* window = std::getenv("WKE_SPAWNED_WINDOW"); window && *window)
      Spawned_Windows().push_back({pid, window});
    const std::string traced_program = Trace_Text(program.c_str());  // one text buffer per call
    Trace_Environment_Call("WKESpawnv %d %s [%s] -> started", mode, traced_program.c_str(),
                           Trace_Text(Argument_Text(storage).c_str()));
    return static_cast<int>(pid);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  Trace_Environment_Call("WKESpawnv %d %s -> %d", mode, Trace_Text(program.c_str()), code);
  return code;
}

void Set_MouseWheel_Activity(int on) {
  Frame().mouse_wheel = on;
  Trace_Environment_Call("Set_MouseWheel_Activity %d", on);
}

int MouseWheel_Activity() { return Frame().mouse_wheel; }
