// Text values and block versions of the position file.
//
// The position file is a stream of whitespace-separated tokens.  A text
// value is written as one token: a fixed-width text is padded with blanks to
// its width, and every blank is written as '~'; after reading, the tildes are
// turned back into blanks and the text is trimmed.  Every record block starts
// with its own version number, which its reader checks with
// Check_Data_Version before it reads on.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/number_words.h"
#include "shell/file_words.h"

// Longest designation of a load combination: the position file keeps it in
// a blank-padded field, and the internal-force sets of an export file and
// of a text file of '#S' blocks are named with at most as many characters.
inline constexpr int LOAD_COMBINATION_NAME_LENGTH = 40;

// Version check of a record block.  Returns 1 when file_version is not newer
// than program_version, or when it is 9999 or more (such blocks are read as
// the current layout).  A negative version is a damaged block (no block was
// ever written with one): 0 without a message.  Otherwise returns 0 after
// telling the user, unless the program runs in batch mode
// (Program.batch_mode), that the file is newer than the program: with
// import_flag 0 it speaks of the position file ("Eingabedatei"), with 1 of an
// imported file ("Importdatei").  The position file's own leading version,
// where -1 means a file without data, is looked at by its reader before it
// comes here.
int Check_Data_Version(int file_version, int program_version, int import_flag);

// ---------------------------------------------------------------------------
// Numbers read from files and typed into fields
//
// "%lf" converts "nan", "inf", "infinity" (any case, signed) and hex floats,
// reads a number in part ("-1500000e" as -1500000) and makes a decimal
// number beyond the double range infinite.  No engineer types such a value,
// and a partial factor or a length that is not a finite number makes every
// utilisation NaN, which compares false with every limit.  Every number a
// reader takes from a file is read by the one grammar of the program's
// numbers (platform/number_words.h): a decimal number whole, or none.  The
// position file's readers take its words with their lines (File_Words):
// the first word refused, by its line, its text and its reason, ends the
// read and goes to the caller of the read (Word_Refusal); numbers typed
// into fields or imported are checked with Is_Finite_Number.

// 1 when value is neither NaN nor infinite, else 0.
int Is_Finite_Number(double value);

// One number of a block, for readers that take a block whole or not at
// all: true when it was read, a double when the word is a number of the
// grammar (Read_Number_Word), an int when it is a whole number within the
// range of an int (Read_Whole_Word); otherwise the word is refused with its
// reason ("«12.5» ist keine ganze Zahl") and false.  value changes only
// when read.
bool Read_Block_Number(File_Words& words, double* value);
bool Read_Block_Number(File_Words& words, int* value);

// Why a word that is no whole number as read (Read_Whole_Word) is refused
// where one stands; none for a number.
Word_Fault Whole_Word_Fault(Whole_Reading reading);

// Several numbers in order: true when all were read; false at the first
// that was not (those before it keep what was read).
bool Read_Block_Numbers(File_Words& words, std::initializer_list<double*> values);

// A switch: a whole number from lowest to highest, the values a page
// offers; another is refused as a value not offered.
bool Read_Block_Switch(File_Words& words, int* value, int lowest, int highest);

// A count or a number of a table: a whole number from lowest to highest;
// another is refused as out of its bounds.
bool Read_Block_Count(File_Words& words, int* value, int lowest, int highest);

// A block's version: a whole number from 0, checked with Check_Data_Version
// (which tells the user of a newer one outside batch mode); a newer one is
// refused as such.  true when the block can be read.
bool Read_Block_Version(File_Words& words, int* version, int program_version, int import_flag = 0);

// A text of a block written as one word: true with the word in *text;
// refused as damaged when it holds a control byte, or when it is longer
// than most characters (most 0: any length).
bool Read_Block_Text(File_Words& words, std::string* text, std::size_t most = 0);

// A name between « and » where one stands (the national annex's, after
// its key in a position file, in the head of an annex file), the white
// space before it passed over: true with the name, its bytes as they stand
// (however long; «» gives an empty one).  A word there that does not begin
// with « is refused as no such name, a name the file ends in before its »
// as unclosed, one holding a control byte (a NUL would cut it to another
// name) as damaged; at the end of the file the file ends.  false then.
bool Read_Block_Quoted_Name(File_Words& words, std::string* name);

// ---------------------------------------------------------------------------
// The digits of the numbers of a position file
//
// A position file holds a double with six decimals ("%lf"), and every
// number this program writes reads back the same with them.  A number read
// from a file written elsewhere may hold more (e_y = 25.0000001 mm), and a
// save that changed nothing must not round it: 25.000000 holds the rail
// foot's contact e <= b_r/2 = 25 mm where 25.0000001 does not.  So the
// numbers that a position file brings and six decimals would not give back
// are kept while the file is read (a Read_Digits_Kept lives around the
// read); the position file's writers put a kept number down with the fewest
// digits that read back as the same double, and every other number (typed
// at the window, derived by the program, or one that six decimals give
// back) with six decimals, so that the files this program wrote stay as
// they are.  The numbers kept stay for the rest of the run: a number typed
// or derived that equals one of them bit for bit is written with the digits
// that give it back as well.

// While an object lives, every number that a reader reads (Read_Block_Number)
// and whose six decimals read back as another double is kept.
class Read_Digits_Kept {
 public:
  Read_Digits_Kept();
  ~Read_Digits_Kept();
  Read_Digits_Kept(const Read_Digits_Kept&) = delete;
  Read_Digits_Kept& operator=(const Read_Digits_Kept&) = delete;
};

// The text of a double in a position file: "%lf" (six decimals), or, for a
// number kept while a file was read that six decimals do not give back,
// the shortest text that reads back as the same double ("25.0000001").
std::string Position_File_Number(double value);

// The double that a position file holding the value gives back when it is
// read: the value of its text (Position_File_Number).  A value the program
// derives and the file stores is taken so where a run may compute with the
// file's value instead of deriving it anew (a run that ends before it
// derives it again), so that the window computes with what its saved file
// holds, digit for digit.  A value that is not finite stays as it is.
double Position_File_Value(double value);

// Whether Position_File_Value gives the value back bit for bit, told
// without writing it: a finite number of millionths, or one kept while a
// file was read.  false may be said of a value that does read back (one
// that six decimals give back though it is no number of millionths): the
// caller then asks Position_File_Value.
bool Position_File_Gives_Back(double value);

// std::fprintf for the items of a position file, whose formats hold the
// conversions %d, %s and %lf only (and "%%"): a %lf is written as
// Position_File_Number gives it.  Returns the number of characters written,
// or a negative number when the write failed or the format holds another
// conversion (nothing is written then).
[[gnu::format(printf, 2, 3)]] int Write_Position_Items(std::FILE* file, const char* format, ...);

// Replaces every '~' by a blank, in place.  Returns 1 when the text held at
// least one character other than '~'; 0 for none, an empty text or a text of
// tildes only.
int Decode_Tildes_To_Blanks(char* text);

// Replaces every blank by '~', in place.  Returns 1.
int Encode_Blanks_As_Tildes(char* text);

// Removes trailing blanks, then leading blanks (the rest moves to the front),
// in place.  Returns 1 when the text was not empty on entry; 0 for none or an
// empty text.
int Trim_String_Blanks(char* text);

// Trims, then removes every remaining blank, in place.  Returns 1 when the
// result is not empty, else 0.
int Remove_All_Blanks(char* text);

// Appends blanks up to width - 1 characters and terminates the text at index
// width - 1, which cuts a longer text to width - 1 characters.  The buffer
// must hold width characters.  Nothing for none or a width below 1.
void Pad_String_Blanks(char* text, int width);

// Converts every character to upper case with the runtime's toupper in the
// "C" locale (letters outside ASCII stay as they are), in place.  Nothing for
// none.
void Convert_To_Upper(char* text);
