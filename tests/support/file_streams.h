// Byte strings as streams for the tests of file readers and writers.  For
// the tests of folders that link the shell (File_Handle).
#pragma once

#include <cstdio>
#include <string>

#include "shell/environment_services.h"

namespace test_support {

// A stream over a byte string, at its start.
inline File_Handle Stream_Of(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return File_Handle(file);
}

// Everything written to a stream so far.
inline std::string Contents_Of(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

}  // namespace test_support
