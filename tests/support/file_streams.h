// Byte strings as streams for the tests of file readers and writers.  For
// the tests of folders that link the shell (File_Handle).
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "shell/environment_services.h"
#include "shell/file_words.h"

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

// A reader of words called on the stream, from where it stands, with the
// arguments that follow the words.
template <typename Read, typename... Arguments>
int Read_Words(Read read, std::FILE* file, Arguments&&... arguments) {
  File_Words words(file);
  return read(words, std::forward<Arguments>(arguments)...);
}

// The same on a stream over a byte string.
template <typename Read, typename... Arguments>
int Read_Words(Read read, const std::string& bytes, Arguments&&... arguments) {
  const File_Handle file = Stream_Of(bytes);
  return Read_Words(read, file.get(), std::forward<Arguments>(arguments)...);
}

// A reader of a record on a byte string, its first refused word into
// *refusal.
template <typename Read, typename Record>
int Read_Words_Refusing(Read read, const std::string& bytes, Record* record, Word_Refusal* refusal) {
  const File_Handle file = Stream_Of(bytes);
  File_Words words(file.get());
  const int result = read(words, record);
  *refusal = words.refusal();
  return result;
}

// The last line of the text that holds a word (lines from 1; 0: none).
inline int Last_Line_With_A_Word(const std::string& text) {
  int line = 1, last = 0;
  bool blank = true;
  for (const char c : text) {
    if (c == '\n') {
      ++line;
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') {
      last = line;
      blank = false;
    }
  }
  return blank ? 0 : last;
}

}  // namespace test_support
