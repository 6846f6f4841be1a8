// Text values and block versions of the position file.
//
// The position file is a stream of whitespace-separated tokens.  A text
// value is written as one token: a fixed-width text is padded with blanks to
// its width, and every blank is written as '~'; after reading, the tildes are
// turned back into blanks and the text is trimmed.  Every record block starts
// with its own version number, which its reader checks with
// Check_Data_Version before it reads on.
#pragma once

// Version check of a record block.  Returns 1 when file_version is not newer
// than program_version, or when it is 9999 or more (such blocks are read as
// the current layout).  Otherwise returns 0 after telling the user, unless
// the program runs in batch mode (Program.batch_mode), that the file is newer
// than the program: with import_flag 0 it speaks of the position file
// ("Eingabedatei"), with 1 of an imported file ("Importdatei").
int Check_Data_Version(int file_version, int program_version, int import_flag);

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
