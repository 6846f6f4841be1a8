#include "platform/wke_environment.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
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

int FindWKEWindow(const char* title, int length) {
  Trace_Environment_Call("FindWKEWindow %s %d -> 0", Trace_Text(title), length);
  return 0;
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
    Trace_Environment_Call("WKESpawnv %d %s -> started", mode, Trace_Text(program.c_str()));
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
