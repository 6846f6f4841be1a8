#include "platform/wke_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Trace_State {
  std::FILE* file = nullptr;
  bool tried = false;
  std::string slots[4];
  ~Trace_State() {
    if (file) std::fclose(file);
  }
};

Trace_State& State() {
  static Trace_State state;
  return state;
}

std::FILE* Trace_File() {
  Trace_State& s = State();
  if (!s.tried) {
    s.tried = true;
    const char* path = std::getenv("WKE_TRACE");
    if (path && *path) s.file = std::fopen(path, "a");
  }
  return s.file;
}

}  // namespace

void Trace_Environment_Call(const char* format, ...) {
  std::FILE* file = Trace_File();
  if (!file) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  std::fputc('\n', file);
  std::fflush(file);
}

int Trace_Is_On() { return Trace_File() ? 1 : 0; }

void Reset_Environment_Trace() {
  Trace_State& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.tried = false;
}

const char* Trace_Text(const char* text, int slot) {
  if (!text) return "-";
  std::string& out = State().slots[slot & 3];
  out.assign("\xAE").append(text).append("\xAF");
  return out.c_str();
}
