// Tokens of the position file read as text, where a number or a text must
// be taken whole or refused: the designations of the load combinations and
// the file's leading version.
#pragma once

#include <cstddef>
#include <cstdio>

// One whitespace-separated token into text (size bytes with the end), its
// length (a NUL byte inside it counts) into *length when given.  false at
// the end of the file and for a token longer than size - 1 characters (text
// then holds no complete token).
bool Read_Bounded_Token(std::FILE* file, char* text, std::size_t size, std::size_t* length = nullptr);

// What the leading number of a position file says.
enum class Leading_Version {
  NEW_POSITION,  // exactly "-1": a position without data
  NUMBER,        // a version from 0 to the largest int
  DAMAGED,       // none, another negative number, one too large for an int, no number at all
                 // (a NUL byte inside the token included)
};

// Reads the leading token of a position file; *version is set for NUMBER.
Leading_Version Read_Leading_Version(std::FILE* file, int* version);
