// Shared parts of the fuzz targets: the input as a stream, and the check
// that a record written back holds no NaN or infinity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/environment_services.h"
#include "shell/program_values.h"

namespace fuzz {

// The input as a read-only stream (a temporary file for the empty input,
// which fmemopen refuses).
inline File_Handle Stream_Of(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return File_Handle(std::tmpfile());
  return File_Handle(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
}

// What a writer writes into a stream, as text.
template <typename Write>
std::string Written(Write write) {
  File_Handle file(std::tmpfile());
  if (!file) std::abort();
  write(file.get());
  std::rewind(file.get());
  std::string text;
  for (int c; (c = std::fgetc(file.get())) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

// Calls each(token) for every whitespace-separated token of the text, as
// the readers' scanf conversions separate them.
template <typename Each>
void For_Each_Token(const std::string& text, Each each) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\r\n\v\f", at);
    if (start == std::string::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n\v\f", start);
    if (end == std::string::npos) end = text.size();
    each(text.substr(start, end - start));
    at = end;
  }
}

// A finding: a record read from a file holds a number that no file should
// be able to put there (a token of the written text that reads as a whole as
// NaN or infinity; texts are padded or hold other characters).
inline void Require_Finite(const std::string& written) {
  For_Each_Token(written, [](const std::string& token) {
    char* rest = nullptr;
    const double value = std::strtod(token.c_str(), &rest);
    if (*rest == '\0' && !std::isfinite(value)) std::abort();
  });
}

// Batch mode: a refused newer block writes no message box.
inline void Quiet_Program() { Program.batch_mode = true; }

}  // namespace fuzz
