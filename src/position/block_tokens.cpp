#include "position/block_tokens.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/control_word_block.h"
#include "shell/position_file_text.h"

bool Read_Bounded_Token(std::FILE* file, char* text, std::size_t size, std::size_t* length_read) {
  if (!file || !text || size == 0) return false;
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && std::isspace(c)) {
  }
  if (c == EOF) return false;
  std::size_t length = 0;
  for (; c != EOF && !std::isspace(c); c = std::fgetc(file)) {
    if (length + 1 >= size) return false;
    text[length++] = static_cast<char>(c);
  }
  if (c != EOF) std::ungetc(c, file);
  text[length] = '\0';
  if (length_read) *length_read = length;
  return true;
}

Leading_Version Read_Leading_Version(std::FILE* file, int* version) {
  // "2147483647" and a sign, with room for a few leading zeros.
  char token[24];
  std::size_t length = 0;
  if (!Read_Bounded_Token(file, token, sizeof token, &length) || std::strlen(token) != length)
    return Leading_Version::DAMAGED;
  if (std::strcmp(token, "-1") == 0) return Leading_Version::NEW_POSITION;
  // A version that begins as a number but is none read whole ("0x10",
  // "22e") is a damaged number of the file, named as the other readers
  // name one (Note_Damaged_Number).
  const auto damaged = [&]() {
    char* prefix_end = nullptr;
    std::strtod(token, &prefix_end);
    double whole = 0.0;
    if (prefix_end != token && !Read_Token_Number(token, &whole)) {
      const long end_offset = std::ftell(file);
      Note_Damaged_Number(token, end_offset < 0 ? -1 : end_offset - static_cast<long>(length));
    }
    return Leading_Version::DAMAGED;
  };
  const char* digits = token[0] == '+' ? token + 1 : token;
  if (!std::isdigit(static_cast<unsigned char>(digits[0]))) return damaged();
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(digits, &end, 10);
  if (*end != '\0' || errno == ERANGE || value > INT_MAX) return damaged();
  if (version) *version = static_cast<int>(value);
  return Leading_Version::NUMBER;
}
