#include "platform/wke_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// The trace is written by the main thread and by the busy animation's
// thread: the file and its switches are used under one lock, each line is
// written whole under it, and the text slots of Trace_Text belong to each
// thread.
struct Trace_State {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool tried = false;
  bool drawing = false;
  ~Trace_State() {
    if (file) std::fclose(file);
  }
};

Trace_State& State() {
  static Trace_State state;
  return state;
}

using Trace_Lock = std::lock_guard<std::mutex>;

std::string& Text_Slot(int slot) {
  thread_local std::string slots[4];
  return slots[slot & 3];
}

// The first line of a run in the trace: "Program_Start" and the process's
// arguments, each in «», so that runs appended to one trace can be told
// apart.
void Mark_Run_Start(std::FILE* file) {
  std::string line = "Program_Start";
  std::FILE* command_line = std::fopen("/proc/self/cmdline", "rb");
  if (command_line) {
    std::string argument;
    for (int c; (c = std::fgetc(command_line)) != EOF;) {
      if (c != '\0') {
        argument.push_back(static_cast<char>(c));
        continue;
      }
      line.append(" \xAE").append(argument).append("\xAF");
      argument.clear();
    }
    std::fclose(command_line);
  }
  std::fprintf(file, "%s\n", line.c_str());
  std::fflush(file);
}

// The trace file, opened on the first call; the caller holds the lock.
std::FILE* Trace_File() {
  Trace_State& s = State();
  if (!s.tried) {
    s.tried = true;
    const char* path = std::getenv("WKE_TRACE");
    if (path && *path) s.file = std::fopen(path, "a");
    const char* drawing = std::getenv("WKE_TRACE_DRAWING");
    s.drawing = drawing && *drawing && std::string(drawing) != "0";
    static bool run_marked = false;
    if (s.file && !run_marked) {
      run_marked = true;
      Mark_Run_Start(s.file);
    }
  }
  return s.file;
}

void Write_Line(std::FILE* file, const char* format, va_list args) {
  std::vfprintf(file, format, args);
  std::fputc('\n', file);
  std::fflush(file);
}

}  // namespace

void Trace_Environment_Call(const char* format, ...) {
  const Trace_Lock lock(State().mutex);
  std::FILE* file = Trace_File();
  if (!file) return;
  va_list args;
  va_start(args, format);
  Write_Line(file, format, args);
  va_end(args);
}

int Trace_Is_On() {
  const Trace_Lock lock(State().mutex);
  return Trace_File() ? 1 : 0;
}

void Trace_Drawing_Call(const char* format, ...) {
  const Trace_Lock lock(State().mutex);
  std::FILE* file = Trace_File();
  if (!file || !State().drawing) return;
  va_list args;
  va_start(args, format);
  Write_Line(file, format, args);
  va_end(args);
}

int Trace_Drawing_Is_On() {
  const Trace_Lock lock(State().mutex);
  return Trace_File() && State().drawing ? 1 : 0;
}

void Reset_Environment_Trace() {
  Trace_State& s = State();
  const Trace_Lock lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.tried = false;
}

const char* Trace_Text(const char* text, int slot) {
  if (!text) return "-";
  std::string& out = Text_Slot(slot);
  out.assign("\xAE").append(text).append("\xAF");
  return out.c_str();
}
