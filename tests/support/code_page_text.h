// Cp("Träger"): the code-page 850 text of a UTF-8 literal, as the program holds its text.
#pragma once

#include <string>

#include "platform/cp850_text.h"

inline std::string Cp(const std::string& utf8) { return cp850::Utf8_To_Cp850(utf8); }
