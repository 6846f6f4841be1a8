// The one rule for damaged words in the groups of a national annex.
//
// The annex files (an annex file's sections, the old annex list, the annex
// an old position file carries, the EN 1991 tables) are read as a position
// file is: word by word with the lines they stand on (File_Words: CR, LF
// and CR LF alike), every number by the one grammar of the program's
// numbers (platform/number_words.h; "12abc" is no whole number, "1.0" no
// whole one where a count stands).
//
// A group reader keeps the values read before a spot where the file ends
// or the line of the file's next part begins (the key of the next section
// or part, "#EC5", " EC3-8 Parameter"): annex files and old lists with a
// shortened section are accepted, the rest of the group keeping its
// defaults.  Every other word that stands where a number is read and is
// none is damaged: a word that is no number at all ("abc", a control byte,
// 0xCE), a word begun as a number that is none ("12abc", "0x10",
// "-1500000e"), a spelling of NaN or infinity, a decimal number beyond the
// range of a double, a number that is not whole where a whole one stands,
// one beyond the range of an int, a negative version.  No annex holds one,
// a partial factor that is not a finite number makes every utilisation
// NaN, and "12abc" taken as 12 or "abc" passed over for the default is a
// value nobody wrote.  Such a group is refused as a whole: it is as it was
// before the read, and the reader returns its code of a failed read.  The
// first word refused, by its line, stays the file's refusal
// (File_Words::refusal) for the caller to name.
#pragma once

#include <initializer_list>

#include "shell/file_words.h"

// One number of an annex group: 1 read (value set); 0 for a word that is
// no number of the kind (a double, or a whole number within the range of an
// int), which is refused and put back unread, the white space before it
// too, so that a search for the line of the next part finds that line (the
// first word of that line is refused as part_ends, not damaged); EOF at the
// end of the file.
int Scan_Annex_Number(File_Words& words, double* value);
int Scan_Annex_Number(File_Words& words, int* value);
template <typename Number>
bool Read_Annex_Number(File_Words& words, Number* value) {
  return Scan_Annex_Number(words, value) == 1;
}

// Several numbers in order: true when all were read; false at the first
// that was not (those before it keep what was read).
bool Read_Annex_Numbers(File_Words& words, std::initializer_list<double*> values);

// Numbers that a file of an older layout may lack as a whole: true when all
// were read, or none because the line of the next part or the end of the
// file stands in place of the first (they keep what they held, and no word
// is refused for it); false for a damaged word, or when the values end
// after the first.
bool Read_Annex_Numbers_Or_None(File_Words& words, std::initializer_list<double*> values);

// A group's version as Scan_Annex_Number reads a whole number; a negative
// version is no version (no group was ever written with one): refused,
// 0.  A version above the reader's is read as its own.
int Scan_Annex_Version(File_Words& words, int* version);

// Whether the refusal names a damaged word (above); the end of the file and
// the line of the next part do not.
bool Is_Damaged_Word(const Word_Refusal& refusal);

// Runs read() (the group reader proper, which returns its own result) and
// returns that result, unless it met a damaged word of the file: then
// *group is set back and refused returned (the reader's own code of a
// failed read: 1 for most, 0 for the readers that return a count of values
// converted).  The words' refusal after it is the first of the file.
template <typename Group, typename Read>
int Read_Refusing_Damaged_Words(File_Words& words, Group* group, Read read, int refused = 1) {
  const Group before = *group;
  const Word_Refusal earlier = words.Take_Refusal();
  const int result = read();
  const Word_Refusal found = words.Take_Refusal();
  words.Keep_Refusal(earlier ? earlier : found);
  if (!Is_Damaged_Word(found)) return result;
  *group = before;
  return refused;
}
