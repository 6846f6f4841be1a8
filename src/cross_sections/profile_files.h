// The environment's two tables of rolled profiles, read only: the profile
// file PROFIL (records of 160 bytes) and the profile manager's database
// ProfilData.bin (records of 200 bytes), both in the directory named by the
// environment value DATA; the searches by profile name, their caches, and
// the family of a library profile name.  Which file serves is decided by
// Has_Profile_Manager (profile_library_link.h): ProfilData.bin when the new
// manager is installed, PROFIL otherwise.
//
// The number of records of a file is its size divided by the record size.
// A file whose size is not a multiple of the record size is damaged: every
// search in it finds nothing, and the first such search of the run shows a
// notice that names the file (never in batch mode).
//
// PROFIL's records are kept as read whole with the path and identity of
// the file (device, inode, size, modification and change times to the
// nanosecond): a look-up reads the file again when another file, or the same
// one changed, stands there, so a table changed during the run is read
// fresh, and a missing or damaged one fails as at the first look-up.
//
// Main thread only: the caches and the returned records live for the run.
#pragma once

#include <cstdio>
#include <string>

inline constexpr int PROFILE_FILE_RECORD_SIZE = 160;  // bytes of a PROFIL record
inline constexpr int PROFILE_DATA_RECORD_SIZE = 200;  // bytes of a ProfilData.bin record
inline constexpr int PROFILE_FILE_FLOATS = 35;        // floats of a PROFIL record
inline constexpr int PROFILE_DATA_FLOATS = 39;        // floats of a ProfilData.bin record
inline constexpr int PROFILE_DIMENSION_FLOATS = 27;   // floats of a dimension record
inline constexpr int PROFILE_NAME_BLOCK = 39;         // bytes of the database's name block
inline constexpr int PROFILE_DATA_NUMBER = 65536;     // record number of a profile found in the database

// Indices of the PROFIL floats that the program reads (cm units).
enum Profile_Float : int {
  PF_H = 0,            // height
  PF_B = 1,            // flange width
  PF_T_W = 2,          // web thickness
  PF_T_F = 3,          // flange thickness
  PF_A = 4,            // area, cm²
  PF_SLOPE = 5,        // slope of the inner flange faces, percent (0 for parallel flanges)
  PF_Z_BOTTOM = 6,     // centroid from the bottom edge
  PF_Y_LEFT = 7,       // centroid from the left edge
  PF_TAN_ALPHA = 8,    // tangent of the principal-axis angle
  PF_I_Y = 9,          // cm⁴
  PF_I_Z = 10,         // cm⁴
  PF_I_1 = 13,         // first (larger) principal moment, cm⁴
  PF_W_1_MIN = 14,     // extreme-fibre moduli of the first principal axis, cm³
  PF_W_1_MAX = 15,
  PF_W_PL_Y = 16,      // cm³
  PF_W_PL_1 = 17,      // plastic modulus about the first principal axis, cm³
  PF_I_2 = 18,         // second principal moment, cm⁴
  PF_W_2_MIN = 19,     // extreme-fibre moduli of the second principal axis, cm³
  PF_W_2_MAX = 20,
  PF_W_PL_Z = 21,      // cm³
  PF_W_PL_2 = 22,      // plastic modulus about the second principal axis, cm³
  PF_I_T = 23,         // cm⁴
  PF_I_W = 24,         // cm⁶
  PF_R = 25,           // root radius
  PF_R_2 = 26          // toe radius
};

// Indices of the database floats beyond the PROFIL layout.
inline constexpr int PD_SHEAR_CENTRE_Y = 9;  // shear-centre offset from the centroid along y, cm
inline constexpr int PD_ROOT_RADIUS = 26;    // r, cm
inline constexpr int PD_TOE_RADIUS = 27;     // r_2, cm
inline constexpr int PD_FLANGE_SLOPE = 37;   // slope of the inner flange faces, percent

// One entry of ProfilData.bin as read.
struct Profile_Data_Record {
  char family = 0;              // family letter: D U T L R K Z E F O
  int rotation = 0;             // rotation count n of the name block
  std::string name;             // the database name ("IPE 300")
  std::string alias;            // the PROFIL-style name ("IPE300"), empty when none
  int kept_value = 0;           // byte 3, kept with the entry
  int flag_7 = 0, flag_6 = 0;   // flag byte: bit 7, bit 6
  int flag_3_5 = 0, flag_0_2 = 0;  // bits 3 to 5, bits 0 to 2
  float f[PROFILE_DATA_FLOATS] = {};  // cm units; 12 and 13 scaled by 0.1, Z: 1 the overall width
};

// A profile's dimensions and values in the PROFIL meaning.
struct Profile_Dimension_Record {
  char type = 0;               // PROFIL: the fourth code character; database: the family letter
  char name[20] = {};          // PROFIL: the search key; database: the alias or "neues Profil   "
  float f[PROFILE_DIMENSION_FLOATS] = {};  // floats 0 to 26 (Profile_Float)
};

// Bisection over the records 1 to record_count of an open PROFIL file for
// the key (case-insensitive).  The number (from 1) of the record found with
// its 35 floats and its 4-character code (code holds 5 bytes); 0 when not
// found, with floats 0 and code "ERR".
int Search_Profile_File(const char* key, std::FILE* file, int record_count, float* floats, char* code);

// The 35 PROFIL floats and the code of the named profile: from the cache
// when the trimmed name (at most 36 characters) is the last one asked; with
// the new manager from the database (code "0   ", result 65536); otherwise
// from %DATA%\PROFIL (DATA from the process environment).  The record
// number, or 0 when not found (floats 0, code "ERR", the cache emptied).
int Find_Profile(const char* name, float* floats, char* code);

// A new entry read from ProfilData.bin: the first and last records, then a
// bisection by name, then a linear pass over the aliases.  None when not
// found or the file cannot be read or is damaged.
const Profile_Data_Record* Search_Profile_Data_File(const char* name);

// The cached entry whose name or alias is the name (case-insensitive); else
// Search_Profile_Data_File, whose entry joins the cache.  None when not found.
const Profile_Data_Record* Find_Profile_Data(const char* name);

// The dimension record of the name (one static record, overwritten by every
// call): from the database when the link is on and the new manager is
// installed, else the first PROFIL record whose name begins with the
// trimmed key (cut to 15 characters, upper case), from the records kept
// while the file's identity holds.  None when not found
// and for a name of blanks only.
const Profile_Dimension_Record* Get_Profile_Dimensions(const char* name);

// The database entry as a dimension record (the same static record).
const Profile_Dimension_Record* Fill_Dimension_Record_From_Data(const Profile_Data_Record* entry);

// The path of the profile table that Get_Profile_Dimensions reads
// (ProfilData.bin with the new manager and its link on, PROFIL otherwise)
// when no file stands there, for a message that names it; empty when one
// does.  Without DATA the table's name alone.
std::string Missing_Profile_Table();

// Family of a library name: 1 I-like, 2 T-like, 3 channel, 4 rectangular
// hollow, 5 angle, 6 Z, 7 circular hollow, 11 flat bar, 12 round bar, 0
// unknown.
int Get_Profile_Family(const char* name);

// Section-descriptor type of the name's family (1..13 give 0, 3, 2, 1, 4, 5,
// 6, 7, 8, 9, 10, 11, 12); -1 for any other family.
int Get_Descriptor_Type_Of_Profile(const char* name);

// A copy of at most 511 characters without leading and trailing blanks, in
// a static buffer (overwritten by the next call).
const char* Trim_Into_Buffer(const char* text);
// A copy cut or blank-padded to width characters (at most 511), in another
// static buffer.
const char* Pad_Into_Buffer(const char* text, int width);
