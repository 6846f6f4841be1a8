// Annex files: one text file per national annex (code page 850, numbers
// whitespace-separated):
//
//     NAD/Version 1
//     (empty line)
//      <code> «<name>» <NA_DE>
//     then per section two empty lines, the key line and the section body:
//     "#EC0" EN 1990, "#EC2" EN 1992, "#EC3" EN 1993, "#EC5" EN 1995,
//     "#EC6" EN 1996, "#EC9" EN 1999.
//
// Sections are found by their key line from the start of the file, so their
// order does not matter; a missing section leaves its group at its defaults.
// The EN 1991 tables live in files of their own.  The user flag of a set is
// not stored: it follows from where the file lies.
//
// Paths: DATA/NAD/<base name>.NAD for a built-in annex (base names "Standard"
// and "Deutschland"), DRAM/NADS/<n>.NAD for user annex n.  DATA and DRAM are
// the environment's variables.
#pragma once

#include <cstdio>
#include <string>

#include "materials/nad_set.h"
#include "platform/data_files.h"
#include "shell/file_words.h"

inline constexpr const char* NAD_BASE_NAME_STANDARD = "Standard";
inline constexpr const char* NAD_BASE_NAME_GERMANY = "Deutschland";

// The path of annex file n (n != 0: DRAM/NADS/<n>.NAD) or of the built-in
// file with the base name (n = 0: DATA/NAD/<base>.NAD); empty when the
// environment variable is not set.
std::string NAD_File_Path(int file_number, const char* base_name);

// Writes the whole file: the version line, the header line and the sections
// "#EC0", "#EC2", "#EC3", "#EC5", "#EC6" and "#EC9".
void Write_NAD_File(std::FILE* file, const NAD_Set* set);

// What keeps an annex file from giving the values this program computes
// with: its "#EC3" section (EN 1993), read whole, and no word of any
// section refused.  Without them the set holds the recommended values,
// whatever annex the file is named for.
enum class NAD_File_Fault {
  none,
  no_environment,       // DATA (built-in annex) or DRAM (user annex) is not set
  missing,              // no file at the path
  not_regular,          // a FIFO, device, directory ... in the file's place
  unreadable,           // the file does not open for reading
  not_an_annex,         // it does not begin with "NAD/Version" (an empty file too)
  damaged_head,         // a word of its head (version, code, «name», NA_DE switch) refused
  no_ec3_section,       // no "#EC3" section (a file cut after its head)
  damaged_ec3_section,  // the "#EC3" section ends early or holds a word that is no number of its kind
  // a section of another standard holds a word that is no number of its kind
  damaged_ec0_section,
  damaged_ec2_section,
  damaged_ec5_section,
  damaged_ec6_section,
  damaged_ec9_section,
};

// The fault as the second half of a message, naming the file of annex n (0:
// the built-in one with the base name) and, for a damaged head or section,
// the section and the word refused by its line ("der Abschnitt "#EC3"
// (Parameter nach EN 1993) der Datei ... ist beschädigt (Zeile 57: «12abc»
// ist keine gültige Zahl)"), code page 850; empty for none.
std::string Describe_NAD_File_Fault(NAD_File_Fault fault, int file_number, const char* base_name,
                                    const Word_Refusal& refusal = {});

// Reads header and sections into the set over whatever it holds, word by
// word with the lines they stand on (CR, LF or CR LF) and every number by
// the program's one grammar (nad_damage_guard.h).  0 when the file does not
// begin with "NAD/Version", or when a word of its head is refused: the
// version, the code and the NA_DE switch must be whole numbers, the name
// stand between « and » (the set is not changed); 1 otherwise, whatever the
// sections hold (a section that ends early keeps what was read of it, one
// with a damaged word is as it was).  The version number itself is not
// tested.  A name longer than the set's field is cut to 27 characters.
// *fault (when given) says why the file does not give the annex it is
// named for: not an annex file, a damaged head, no "#EC3" section or one
// not read whole, or a section holding a damaged word (the first met, in
// the order of the sections); none when it does.  *refusal (when given)
// receives the word refused of a damaged head or section.
int Read_NAD_File(std::FILE* file, NAD_Set* set, NAD_File_Fault* fault = nullptr, Word_Refusal* refusal = nullptr);

// Opens and reads annex file n (0: the built-in one with the base name) into
// the set, sets the user flag (1 for n > 0), loads the EN 1991 table values
// of the annex's name (user annexes from DRAM/WUSL-NADs.def, built-in ones
// from DATA/NAD/WUSL-Tabs.val) and applies NA_DE to them, and copies NA_DE
// into the header number of the EN 1992, 1993, 1995, 1996 and 1999 groups.
// 1 loaded; 0 when the environment variable is not set, the file does not
// open or is not an annex file.  *fault (when given) as Read_NAD_File, or
// why the file could not be opened; said: who says at the window that the
// file is no regular file (the caller, when its box names the annex);
// *refusal as Read_NAD_File.
int Load_NAD_File(int file_number, const char* base_name, NAD_Set* set, NAD_File_Fault* fault = nullptr,
                  Refusal_Said said = Refusal_Said::in_own_box, Word_Refusal* refusal = nullptr);

// Prepares the user annex directory DRAM/NADS.  When it exists: 0 at once.
// Otherwise it is created and the old annex list DRAM/NADs-EC2.DEF, when
// there is one, is converted into DRAM/NADS/1.NAD, 2.NAD, ... (one file per
// "#NAD" section with its EN 1992, EN 1993, EN 1995 groups and load
// factors, NA_DE 0; the old file stays unchanged).  A file that
// cannot be written is skipped and its number used up.  Errors are written
// to standard output as "Safeguard_Proper_Version: ERROR %d\n" and returned:
// 1 DRAM not set, 2 the directory cannot be created, 3 it cannot be
// accessed after creating it.
int Safeguard_Proper_Version();
