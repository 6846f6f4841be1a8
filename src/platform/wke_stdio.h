// The table of stdio functions that a program hands to the environment, so
// that the environment's libraries (the list-layout calls above all) read and
// write the program's own open streams.
#pragma once

#include <cstddef>
#include <cstdio>

struct Stdio_Function_Table {
  int count;  // number of function slots that follow: 18
  std::FILE* (*fopen)(const char* name, const char* mode);
  int (*fclose)(std::FILE* stream);
  std::size_t (*fread)(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
  std::size_t (*fwrite)(const void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
  int (*ferror)(std::FILE* stream);
  int (*fscanf)(std::FILE* stream, const char* format, ...);
  int (*fprintf)(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
  int (*fseek)(std::FILE* stream, long offset, int origin);
  long (*ftell)(std::FILE* stream);
  int (*fsetpos)(std::FILE* stream, const std::fpos_t* position);
  int (*fgetpos)(std::FILE* stream, std::fpos_t* position);
  char* (*fgets)(char* buffer, int size, std::FILE* stream);
  int (*fgetc)(std::FILE* stream);
  int (*fputs)(const char* text, std::FILE* stream);
  int (*fputc)(int c, std::FILE* stream);
  int (*ungetc)(int c, std::FILE* stream);
  int (*sscanf)(const char* text, const char* format, ...);
  int (*sprintf)(char* buffer, const char* format, ...);
};

inline constexpr int STDIO_FUNCTION_COUNT = 18;

// The table registered last, or none.
extern Stdio_Function_Table* WKE_STDIO_FCT;

// Registers the program's table; the environment keeps the pointer.
void WKESetStdioFctPtr(Stdio_Function_Table* table);
