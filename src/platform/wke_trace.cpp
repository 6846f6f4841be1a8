#include "platform/wke_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Trace_State {
  std::FILE* file = nullptr;
  bool tried = false;
  bool drawing = false;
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
    const char* drawing = std::getenv("WKE_TRACE_DRAWING");
    s.drawing = drawing && *drawing && std::string(drawing) != "0";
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
  std::FILE* file = Trace_File();
  if (!file) return;
  va_list args;
  va_start(args, format);
  Write_Line(file, format, args);
  va_end(args);
}

int Trace_Is_On() { return Trace_File() ? 1 : 0; }

void Trace_Drawing_Call(const char* format, ...) {
  if (!Trace_Drawing_Is_On()) return;
  va_list args;
  va_start(args, format);
  Write_Line(State().file, format, args);
  va_end(args);
}

int Trace_Drawing_Is_On() { return Trace_File() && State().drawing ? 1 : 0; }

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
