// The leading word of the position file, which must be taken whole or
// refused: a version, or "-1" for a position without data.
#pragma once

#include "shell/file_words.h"

// What the leading number of a position file says.
enum class Leading_Version {
  NEW_POSITION,  // exactly "-1": a position without data, when nothing but white space follows
  NUMBER,        // a version from 0 to the largest int
  DAMAGED,       // none, another negative number, one too large for an int, no number at all
                 // (a control byte inside the word included): refused by its line
};

// Reads the leading word of a position file; *version is set for NUMBER.
Leading_Version Read_Leading_Version(File_Words& file, int* version);
