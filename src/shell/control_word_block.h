// Blocks of numbers in a text file, marked by control words: the format in
// which internal-force combinations are read from a text file.
//
// A line whose first character is '#' is a control line; its second
// character is the letter of the block that the following lines belong to
// (the internal forces are the block 'S').  Lines before the first control
// line and lines of other blocks are skipped.  Lines end at "\n", "\r\n" or
// "\r" and are read whole, however long; lines are counted as the file
// numbers them.
//
// A block line is split into tokens at blanks and semicolons (a tab is no
// separator).  A token is read whole as a double, with every digit it
// gives, or it is no number, by the program's one grammar of numbers
// (platform/number_words.h, Read_Token_Number): a decimal number with an
// optional sign, fraction and exponent, whose decimal separator is a point
// or a comma; a token with both, with more than one of them ("-1.500,5",
// "-2,000.5": a thousands separator is never guessed) or with anything
// after the number ("3abc", "1e") is no number, and neither are "nan",
// "inf", hexadecimal numbers and numbers beyond the range of a double, so a
// value that is not finite or read in part never reaches a row; a number
// below the smallest double is 0.  A reader that hands
// the values on in single precision (the environment's internal-force
// selection) reads them so: each rounded to single precision, a number
// beyond its range none (Number_Precision::single).
//
// With designations a row ends its line: its n values (or short_n, where
// the reader allows short rows and its line holds no more numbers before its
// designation), then the rest of the line, less the blanks and semicolons
// before it, is the row's designation (at most designation size - 1
// characters; bytes below 0x20 become blanks, so that a tab or a carriage
// return never reaches a designation).  A designation never begins with a
// token that reads wholly as a number: a line with more numbers than a row
// holds is no row.  A row whose line ends before its last value goes on in
// the next line with exactly the numbers it lacks ("1 2" and "3 Lk 2" are
// one row of three); a next line holding more is no continuation, and
// neither row is taken.  A word that is no number at all (Word_Reading::
// none) where the row lacks values, with no number or damaged number after
// it where those values stand, begins the row's designation: the row lacks
// them ("1 2 3 4 Lk vier" of a row of six).  Without designations the values of a line are
// rows one after another, a row going on over line ends.  An empty line is
// skipped.
//
// The block ends at the next control line once a line of it was read (a
// control line before any line of the block only changes the letter), or
// at the end of the file.  The first row that cannot be read ends the
// reading: the rows completed before it stay, a partly read row is dropped.
// A reader of the rows of a whole block (Read_Control_Word_Rows) lists
// damaged rows (Damaged_Control_Word_Row) and reads on instead.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/number_words.h"

// Most values a row may hold.
inline constexpr int CONTROL_WORD_MAX_VALUES = 20;

// Where the rows of a block go: row r's values to values[r * stride]
// onwards, its designation (zero-terminated) to designations + r *
// designation_size; without a designation table (none or size 0) the rest
// of a line is read as further values.  Reading stops when the next row
// would not fit into capacity values.  A table is usable for n from 1 to
// 20, a stride of at least n and a capacity above n.
struct Control_Word_Table {
  double* values = nullptr;
  int n = 0;
  int stride = 0;
  int capacity = 0;
  char* designations = nullptr;
  int designation_size = 0;
};

// Reads one block of the letter from the file's current position into the
// table.  *count receives the rows read.  true when at least one row was
// read.  false without a file, values or count, for n outside 1 .. 20 or a
// stride below n, and for an n at or above the capacity (*count is then 0).
// When the block ends at a control line, the file is left at the start of
// that line; when the capacity is full, after the line that completed the
// last row.  The first row that cannot be read ends the reading.
bool Read_Control_Word_Block(std::FILE* file, double* values, int n, int stride, int capacity, char* designations,
                             int designation_size, char letter, int* count);

struct Damaged_Control_Word_Row;

// How a reader of the rows of a whole block reads them.
//
// precision: the numbers as doubles, or in single precision (widened to
// double) for a reader that hands them on so.
//
// short_n: with designations, a row may hold short_n values in place of n
// where its line holds no more than short_n numbers before its designation
// (the values short_n to n - 1 of such a row are 0); 0, or outside 1 to
// n - 1, every row holds n.
//
// refuse_value: with designations, asked for each value read (its position
// in the row from 0, and the number); a text that is not empty refuses the
// row, which is named with the value as the file writes it and the text
// ("für N außerhalb der Grenze ±1e+07 kN").  None: every number is taken.
using Value_Refusal = std::string (*)(int position, double value);
struct Control_Word_Rows_Options {
  Number_Precision precision = Number_Precision::full;
  int short_n = 0;
  Value_Refusal refuse_value = nullptr;
};

// What the reading of the rows of a whole block found.
struct Control_Word_Rows {
  int count = 0;   // the rows read into the table
  int beyond = 0;  // the complete rows that did not fit, counted by the same rules
  // The rows that cannot be read, in file order: each dropped with the
  // values read of it so far (also those on the lines before), and the
  // reading goes on with the next line (after a continuation line that
  // holds more than its row lacks, with the line after that one); a row
  // the block ends in before its last value as well.
  std::vector<Damaged_Control_Word_Row> damaged;
  // With designations, the length of each row's designation as the file
  // holds it (however long; the blanks at its end not counted), of the rows
  // read into the table.
  std::vector<int> designation_lengths;
};

// Reads the whole block of the letter from the file's current position
// into the table, rows beyond its capacity counted and damaged rows listed
// (the file is left where a block that fitted would leave it).  No rows for
// a table that is not usable.
Control_Word_Rows Read_Control_Word_Rows(std::FILE* file, char letter, const Control_Word_Table& table,
                                         const Control_Word_Rows_Options& options = {});

// Why a row of the block was dropped.
enum class Damaged_Row_Fault {
  not_a_number,  // a token where a value stands is no number
  missing,       // the block ends before the row's last value, or the row's designation begins before
                 // it (a word that is no number at all, with no number after it where the row's values
                 // stand: "1 2 3 4 Lk vier" of a row of six lacks two)
  too_many,      // the line holds more numbers before its designation than a row holds
  continuation,  // the next line holds more numbers than the row lacks
  refused,       // the caller does not take a value (refuse_value)
};

// A row of the block dropped because it cannot be read.
struct Damaged_Control_Word_Row {
  // The line of the fault, counted from 1 at the position the reading
  // started from; for a row the block ends in, one whose designation begins
  // before its last value, or one whose continuation holds too much, the
  // line of its first value.
  int line = 0;
  // The lines of the file the row stood on (a row over a line end: two).
  int lines = 1;
  // What stands on that line after the row's values, read as a designation
  // is read (without the blanks at its end); empty when the line ends
  // before.
  std::string designation;
  // The token as the file writes it: the one that is no number, the first
  // number too many, or the value refused; empty otherwise.
  std::string value;
  Damaged_Row_Fault fault = Damaged_Row_Fault::not_a_number;
  // A continuation: its line, the numbers the row lacked and those it held;
  // a row missing values: the last line of the row (where it went on over
  // a line end) and the values it lacks.
  int continuation_line = 0;
  int lacking = 0;
  int brought = 0;
  // The rows read (and stored) before it: where it stands among them.
  int rows_before = 0;
  // Why the caller refused the value (refuse_value); empty otherwise.
  std::string reason;
};

// The lines with which a box names the damaged rows of a block: "Zeile 4
// «LK 1»: «-1.500,5» ist keine gültige Zahl" (a row without a designation
// "Zeile 4: ..."), "Zeile 9: ein Wert fehlt" for a row the block ends in
// before its last value, "Zeile 2 «Lk vier»: 2 Werte fehlen" for one whose
// designation begins before it ("Zeilen 2 und 3 ..." for a row over a
// line end), "Zeile 5 «Lk»: «7» ist ein Wert zu viel",
// "Zeile 2 «Lk»: «-3e38» liegt für N außerhalb der Grenze ±1e+07 kN",
// "Zeilen 1 und 2 «Lk zwei»: Zeile 1 fehlt 1 Wert, Zeile 2 hält 3 Werte";
// a value longer than 24 characters or a designation longer than 40 is
// shortened with "..." (Shortened_Text); the first `named` rows, then
// "... und <n> weitere".  Code page 850.
std::vector<std::string> Damaged_Row_Lines(const std::vector<Damaged_Control_Word_Row>& rows, std::size_t named);

// The text as it stands when it has at most `most` characters; otherwise
// its first most - 3 characters and "...".
std::string Shortened_Text(const std::string& text, std::size_t most);

// A value as the file or the user wrote it, for a box or a list line:
// "«0x10»", its control bytes by their names ("«-1500000<NUL>»",
// Visible_Word), shortened past 24 characters (Shortened_Text).  Code page
// 850.
std::string Quoted_Value(const std::string& value);

// "«<value>» ist keine gültige Zahl" (Quoted_Value).  Code page 850.
std::string Not_A_Number_Text(const std::string& value);

// The next blank-separated word of the file, however long, the white space
// before it skipped and the one after it left unread; false when the file
// ends before one.  The file is locked once for the word, not per byte.
bool Read_Blank_Token(std::FILE* file, std::string* token);

// One whole line (without its line end) into line; false at the end of the
// file when nothing was left to read.
bool Read_Whole_Line(std::FILE* file, std::string& line);

// The token read whole as a number, a double or rounded to single
// precision (widened to double): true with *value; false, *value untouched,
// when the token is no decimal number whole (with a point or a comma as its
// one decimal separator) or the number is beyond the range of the
// precision.
bool Read_Token_Number(const std::string& token, double* value, Number_Precision precision = Number_Precision::full);
