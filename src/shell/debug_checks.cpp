/*
 * Prints the place, the condition and the formatted values to standard error, then flushes and
 * aborts, so control never returns to the caller.
 */
#include "shell/debug_checks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void Debug_Check_Failed(const char* condition, const char* file, int line, const char* format, ...) {
  std::fprintf(stderr, "%s:%d: internal check failed: %s: ", file, line, condition);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}
