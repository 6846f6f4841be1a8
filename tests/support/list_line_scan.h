// Scans of the text lines of a list (code page 850) for numbers that no
// list may print.
#pragma once

#include <string>

namespace test_support {

// Whether the line holds a number that reads 0 with a minus sign ("-0",
// "-0.", "-0.00", "-0e+00", "-0.0E5"): a "-0" that follows neither a letter,
// a digit nor a point, with its decimals all 0 and an exponent or none,
// where no digit or point follows.  "-0.5", "x-0", "1-0" and "-0.0.1" are no
// such number.
bool Prints_Signed_Zero(const std::string& line);

}  // namespace test_support
