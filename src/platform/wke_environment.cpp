#include "platform/wke_environment.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/display_window.h"
#include "platform/graphics_mode.h"
#include "platform/wke_input.h"
#include "platform/wke_trace.h"
#include "platform/wke_window_list.h"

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
  Set_Display_Window_Title(Frame().title.c_str());
  if (Grafik_Mode_Active()) List_Frame_Window(Frame().title.c_str());
  Trace_Environment_Call("WKESetFrameTitle %s", Trace_Text(title));
}

const char* WKEGetFrameTitle() { return Frame().title.c_str(); }

void WKESetCloseFct(WKE_Close_Function function) {
  Frame().close_function = function;
  Trace_Environment_Call("WKESetCloseFct %s", function ? "set" : "-");
}

WKE_Close_Function WKEGetCloseFct() { return Frame().close_function; }

int Close_Frame_Window() {
  const WKE_Close_Function function = Frame().close_function;
  const int answer = function ? function() : WKE_CLOSE_ACCEPTED;
  Trace_Environment_Call("close callback -> 0x%x", static_cast<unsigned>(answer));
  if (answer != WKE_CLOSE_ACCEPTED) return answer;
  Trace_Environment_Call("end of run (0): the environment closes the program");
  std::fflush(nullptr);
  std::exit(0);
}

namespace {

// Programs started without waiting (WKESpawnv mode 1) that may still run;
// the busy animation's thread sleeps too, hence the lock.
struct Started_Programs {
  std::mutex lock;
  std::vector<pid_t> pids;
};

Started_Programs& Started() {
  static Started_Programs started;
  return started;
}

void Note_Started_Program(pid_t pid) {
  Started_Programs& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  s.pids.push_back(pid);
}

// 1 while a program started without waiting runs (ended ones are reaped).
bool A_Started_Program_Runs() {
  Started_Programs& s = Started();
  const std::lock_guard<std::mutex> guard(s.lock);
  std::erase_if(s.pids, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
  return !s.pids.empty();
}

}  // namespace

void WKESleep(int milliseconds) {
  Trace_Environment_Call("WKESleep %d", milliseconds);
  // Another program of the environment runs in real time: while one that
  // was started runs, a scripted run's sleep is real too, so that the
  // program that waits for its window gives it the time to open it.
  if (milliseconds > 0 && !Live_Input_Active() && A_Started_Program_Runs())
    usleep(static_cast<useconds_t>(milliseconds) * 1000);
  Let_Time_Pass(milliseconds);
}

namespace {

constexpr useconds_t SPAWNED_WINDOW_POLL_US = 10000;
constexpr char SPAWNED_WINDOW_SEPARATOR = '|';

// Children started without waiting while WKE_SPAWNED_WINDOW named window
// titles: each counts as a window of every one of them until it ends.
struct Spawned_Window {
  pid_t pid;
  std::vector<std::string> titles;
};

std::vector<Spawned_Window>& Spawned_Windows() {
  static std::vector<Spawned_Window> windows;
  return windows;
}

// The titles of WKE_SPAWNED_WINDOW, separated by '|'.
std::vector<std::string> Spawned_Window_Titles() {
  std::vector<std::string> titles;
  const char* value = std::getenv("WKE_SPAWNED_WINDOW");
  if (!value) return titles;
  const std::string list(value);
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(SPAWNED_WINDOW_SEPARATOR, start), list.size());
    if (end > start) titles.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return titles;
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

// A program to start: its path with '\\' read as the directory separator,
// and its argument vector (the path alone when none is given).
struct Program_Call {
  std::string program;
  std::vector<std::string> arguments;

  Program_Call(const char* path, const char* const* argv) : program(path) {
    for (char& c : program)
      if (c == '\\') c = '/';
    if (argv)
      for (const char* const* a = argv; *a; ++a) arguments.emplace_back(*a);
    if (arguments.empty()) arguments.push_back(program);
  }
  // The vector for posix_spawn; valid while the object lives unchanged.
  std::vector<char*> Vector() {
    std::vector<char*> vector;
    for (std::string& a : arguments) vector.push_back(a.data());
    vector.push_back(nullptr);
    return vector;
  }
  // The argument vector as one text for the trace.
  std::string Text() const {
    std::string text;
    for (const std::string& a : arguments) text += (text.empty() ? "" : " ") + a;
    return text;
  }
};

// Waits for the child's end: its exit code, -1 when it did not end normally.
int Wait_For_Exit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int FindWKEWindow(const char* title, int length) {
  Reap_Spawned_Windows();
  int found = Window_List_Holds(title, length);
  if (title && length > 0)
    for (const Spawned_Window& window : Spawned_Windows())
      for (const std::string& window_title : window.titles)
        if (window_title.compare(0, length, title, std::min<std::size_t>(length, std::strlen(title))) == 0)
          found = 1;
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
  Program_Call call(path, argv);
  std::vector<char*> arguments = call.Vector();
  pid_t pid = 0;
  const int started = posix_spawn(&pid, call.program.c_str(), nullptr, nullptr, arguments.data(), environ);
  if (started != 0) {
    Trace_Environment_Call("WKESpawnv %d %s -> -1", mode, Trace_Text(call.program.c_str()));
    return -1;
  }
  if (mode != 0) {
    Note_Started_Program(pid);
    std::vector<std::string> titles = Spawned_Window_Titles();
    if (!titles.empty()) Spawned_Windows().push_back({pid, std::move(titles)});
    const std::string traced_program = Trace_Text(call.program.c_str());  // one text buffer per call
    Trace_Environment_Call("WKESpawnv %d %s [%s] -> started", mode, traced_program.c_str(),
                           Trace_Text(call.Text().c_str()));
    return static_cast<int>(pid);
  }
  const int code = Wait_For_Exit(pid);
  Trace_Environment_Call("WKESpawnv %d %s -> %d", mode, Trace_Text(call.program.c_str()), code);
  return code;
}

int WKESpawnvToFile(const char* path, const char* const* argv, const char* output_path) {
  if (!path || !*path || !output_path || !*output_path) {
    Trace_Environment_Call("WKESpawnvToFile %s - > %s -> -1", Trace_Text(path && *path ? path : nullptr),
                           Trace_Text(output_path, 1));
    return -1;
  }
  Program_Call call(path, argv);
  const std::string traced_program = Trace_Text(call.program.c_str());
  const std::string traced_arguments = Trace_Text(call.Text().c_str());
  const std::string traced_output = Trace_Text(output_path);
  const int output = open(output_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int code = -1;
  if (output >= 0) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    std::vector<char*> arguments = call.Vector();
    pid_t pid = 0;
    if (posix_spawn(&pid, call.program.c_str(), &actions, nullptr, arguments.data(), environ) == 0)
      code = Wait_For_Exit(pid);
    posix_spawn_file_actions_destroy(&actions);
    close(output);
  }
  Trace_Environment_Call("WKESpawnvToFile %s [%s] > %s -> %d", traced_program.c_str(), traced_arguments.c_str(),
                         traced_output.c_str(), code);
  return code;
}

void Set_MouseWheel_Activity(int on) {
  Frame().mouse_wheel = on;
  Trace_Environment_Call("Set_MouseWheel_Activity %d", on);
}

int MouseWheel_Activity() { return Frame().mouse_wheel; }
