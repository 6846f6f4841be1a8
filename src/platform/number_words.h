// The one grammar of the numbers the program reads: a word of a position
// file, of a text file of internal forces, of the selection tool's result
// file, or the text typed into a number field.
//
// A number is a decimal number read whole: an optional sign, digits with at
// most one decimal separator (a point or a comma) and at least one digit,
// and an optional exponent ("e" or "E", an optional sign, digits).  A word
// with both separators or with several ("-1.500,5", "1,000,000") is none: a
// thousands separator would be guessed, never read.  A number below the
// smallest of its precision is 0 (with its sign); one beyond the largest is
// no number.
//
// A word that is no number is damaged where it begins as one (a digit, a
// sign or a decimal separator first: "0x10", "12abc", "+-1500000", ".",
// "-"), where it is a spelling of a value that is not finite ("nan", "inf",
// "-Infinity", "nan(0x1)", any case), and where it is a decimal number
// beyond the range of its precision ("1e999"); any other word is none
// ("Lk", "e5", a letter of the code page or full-width digits before the
// digits): where text may follow the numbers, as a designation follows the
// values of a row, it begins there.
#pragma once

#include <string>
#include <string_view>

// The precision a reader hands the numbers on in: doubles, or single
// precision (widened to double) for the environment's selection tool.
enum class Number_Precision { full, single };

// What a word is as a number.
enum class Word_Reading { number, damaged, none };

struct Number_Word {
  Word_Reading reading = Word_Reading::none;
  // number: its value in the precision asked for; damaged beyond the range
  // of the precision: the infinity of its sign; otherwise 0.
  double value = 0.0;
  // damaged: a decimal number beyond the range of the precision.
  bool beyond_range = false;
};

Number_Word Read_Number_Word(std::string_view word, Number_Precision precision = Number_Precision::full);

// What a word is where a whole number stands (a switch, a count, a
// version): an optional sign and decimal digits.
enum class Whole_Reading {
  number,        // *value holds it
  not_whole,     // a number, but no whole one as written ("1.0", "12.5", "1e3")
  beyond_range,  // digits beyond the range of an int
  damaged,       // no number, begun as one (Read_Number_Word)
  none,          // no number at all
};

// The word read as a whole number; *value changes only for number.
Whole_Reading Read_Whole_Word(std::string_view word, int* value);

// The word as a message shows it: every control byte (below 0x20, and
// 0x7F) written by its name in angle brackets ("<NUL>", "<SOH>", "<DEL>"),
// so that it never ends or breaks a message, and the list's escape byte
// 0xCE (╬) by its code ("<CE>"), so that a word never formats the list line
// that names it; every other byte as it stands.
std::string Visible_Word(std::string_view word);

// Whether the text holds a control byte (below 0x20, or 0x7F): a name that
// holds one comes from a damaged file.
bool Holds_Control_Byte(std::string_view text);
