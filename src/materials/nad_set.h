// The national annex in force.
//
// The program computes with the parameters of one national annex (NAD) at a
// time.  This module owns that one set, Current_NAD_Set, the list of annexes
// the user can choose from (NAD_List), the name of the active annex, the
// rules by which an annex is activated and a missing one replaced by
// "Deutschland", the accessors through which every verification reads the
// set, and the key "ACTIV_NADNAME" by which a position file remembers its
// annex.
//
// Every consumer reads the set only through the accessors below.  Each first
// makes sure that an annex is active ("Deutschland" when none is), so the set
// is loaded on first use and never read uninitialised.
//
// Calling order expected from the shell:
//   1. at start-up Init_NAD_Hook;
//   2. after the position file (or an imported export file) has been read,
//      with the file still open: when Read_Legacy_NAD_Key returns 1 (an old
//      position, nad_legacy_list.h), Activate_Linked_NAD with
//      Get_Legacy_NAD_Name(); otherwise Read_Active_NAD_Key;
//   3. icon command 8: Open_NAD_Selection (nad_selection_sheet.h), then the
//      partial safety factors are refreshed from the set;
//   4. when the position or an export file is written: Save_Active_NAD_Key
//      right after the position data, into the same file.
//
// Annexes, their files and paths (nad_file.h): the built-in annexes
// "EC-Standardparameter" (code 19, DATA/NAD/Standard.NAD, the values the
// Eurocodes recommend) and "Deutschland" (code 18, DATA/NAD/Deutschland.NAD),
// and the user annexes DRAM/NADS/1.NAD, 2.NAD, ... written by the
// environment's annex editor.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "materials/nad_ec0_group.h"
#include "materials/nad_ec1_tables.h"
#include "materials/nad_ec2_group.h"
#include "materials/nad_ec3_group.h"
#include "materials/nad_ec5_group.h"
#include "materials/nad_ec6_group.h"
#include "materials/nad_ec9_group.h"

inline constexpr int NAD_CODE_GERMANY = 18;
inline constexpr int NAD_CODE_STANDARD = 19;
inline constexpr const char* NAD_NAME_STANDARD = "EC-Standardparameter";  // list entry 0
inline constexpr const char* NAD_NAME_GERMANY = "Deutschland";            // list entry 1, the fallback
inline constexpr const char* NAD_SET_NAME_DEFAULTS = "EC-Standard";       // set name after a reset
inline constexpr const char* NAD_NAME_LOCAL = "lokale Definitionen";      // annex stored inside an old position file
inline constexpr std::size_t NAD_SET_NAME_LENGTH = 27;  // the set's name field
inline constexpr std::size_t NAD_LIST_CAPACITY = 300;   // entries of NAD_List; further user annexes are not listed

// One national-annex parameter set.  The verifications read the EN 1993
// group and the first two factors of EN 1999 (aluminium); the other groups
// are held so that every annex is read, kept and written back whole.
struct NAD_Set {
  int code = -1;       // 19 built-in standard values, 18 "Deutschland", else the user annex's code; -1 before the first load
  int user_flag = -1;  // 1 when read from a user annex file, else 0; -1 before the first load
  int na_de = -1;      // German-annex switch: nonzero switches on the rules marked "NA-DE"; -1 before the first load
  std::string name;    // name from the annex file's header line, at most 27 characters; "EC-Standard" after a reset
  NAD_EC0_Group ec0;   // EN 1990
  NAD_EC1_Tables ec1;  // EN 1991 wind and snow tables (files of their own)
  NAD_EC2_Group ec2;   // EN 1992
  NAD_EC3_Group ec3;   // EN 1993
  NAD_EC5_Group ec5;   // EN 1995
  NAD_EC6_Group ec6;   // EN 1996
  NAD_EC9_Group ec9;   // EN 1999
};

// Stores name as the set's name, cut to the field's 27 characters.
void Set_NAD_Set_Name(NAD_Set* set, const std::string& name);

// Reset to defaults, the first part of every activation: code 19, user flag
// 0, NA_DE 0, name "EC-Standard", every group at its defaults in the order
// EN 1990, EN 1991 (the tables as defined, with the values of section
// "EC-Standardparameter"), EN 1992, EN 1993, EN 1995, EN 1996, EN 1999.  The
// first reset of the run reads the EN 1991 table definitions; they are read
// once per run.
void Reset_NAD_Set(NAD_Set* set);

// The set in force.  Read it through the accessors below.
extern NAD_Set Current_NAD_Set;

// One annex that can be chosen.
struct NAD_List_Entry {
  std::string name;     // shown to the user and the key of activation (at most 99 characters)
  int code = 0;         // annex code (selects the flag picture)
  int file_number = 0;  // 0 built-in, n the user annex file DRAM/NADS/<n>.NAD
};

// The annexes that can be chosen, rebuilt by Build_NAD_List: entry 0
// "EC-Standardparameter" (19, 0), entry 1 "Deutschland" (18, 0), then the user
// annexes in the order of their file numbers.
extern std::vector<NAD_List_Entry> NAD_List;

// Runs Safeguard_Proper_Version and rebuilds NAD_List from DRAM/NADS/1.NAD,
// 2.NAD, ... up to the first number whose file does not open (a gap ends the
// list).  Sets the active name to "Deutschland" when none is set.  Returns
// the active name, or none when DRAM is not set (then the list holds the two
// built-in annexes and the active name does not change).
const char* Build_NAD_List();

// Loads the annex named by the active name into Current_NAD_Set: the first
// list entry of exactly that name; a name not in the list becomes
// "Deutschland".  The set is reset to defaults and the annex file read over
// them.  1 when the annex file was read, else 0.  For any annex but
// "EC-Standardparameter" (whose values are built in) a file that does not
// give the EN 1993 values -- missing, not a regular file, not an annex file,
// without its "#EC3" section or with one not read whole -- leaves the annex
// not in force: Get_NAD_Load_Problem names it and its file, and no result
// may be computed (nothing is said here: the run says it when it starts).
int Activate_NAD();

// Activates the annex linked with a position (none: "Deutschland";
// "lokale Definitionen": "Deutschland" without a warning).  When the annex
// is not installed (not in NAD_List) and the sheets can be shown,
// "Deutschland" is activated and the sheet "Warnung" says so, with the way
// into the selection sheet (nad_selection_sheet.h).  Where they cannot (the
// batch mode), the active name stays the one linked, the set holds the
// defaults and the annex is not in force (Get_NAD_Load_Problem): no run
// computes under another annex than the position names.  Returns the
// result of the selection sheet when the user opened it, else 0.
int Activate_Linked_NAD(const char* name);

// The active name (after ensuring an active annex).
const char* Get_Active_NAD_Name();

// The active name as it stands, none when no annex has been named yet; and
// the name that Activate_NAD loads next.  For the selection sheet.
const char* Peek_Active_NAD_Name();
void Set_Active_NAD_Name(const std::string& name);

// The active name for print headings: "Deutschland" and
// "EC-Standardparameter" unchanged, any other name followed by
// " (benutzerdefiniert)".  Valid until the next call.
const char* Get_NAD_Display_Name();

// The EN 1993 and EN 1999 groups and the NA_DE switch of the set in force
// (after ensuring an active annex; a set never loaded is reset to defaults).
const NAD_EC3_Group& Get_NAD_EC3_Parameters();
const NAD_EC9_Group& Get_NAD_EC9_Parameters();
int Get_NAD_DE_Switch();

// The key under which a position file names its annex.
inline constexpr const char* ACTIVE_NAD_KEY = "ACTIV_NADNAME";

// Activates the annex named under the key "ACTIV_NADNAME" of an open position
// file (Activate_Linked_NAD); without the key or with an empty name
// "Deutschland".  Returns the result of the activation.
int Read_Active_NAD_Key(std::FILE* position_file);

// Writes "\n\nACTIV_NADNAME\n" and the active name as "«%s»\n" (an annex is
// activated first when none is).  Save_Active_NAD_Key is the entry the shell
// calls when it saves or exports a position.
void Write_Active_NAD_Key(std::FILE* position_file);
void Save_Active_NAD_Key(std::FILE* position_file);

// Start-up hook of the annex module; it does nothing.
void Init_NAD_Hook();

// When the active annex is not in force (after ensuring an active annex):
// its file could not give its values, or the annex linked with the position
// is not installed.  The text (code page 850, one line) names the annex and
// its file and says that the position is not computed; none otherwise.  A
// run computes no result while there is one.
const char* Get_NAD_Load_Problem();

// The title of the box that says the annex is not in force.
inline constexpr const char* NAD_NOT_IN_FORCE_TITLE = "Warnung";

// Says Get_NAD_Load_Problem when there is one: at the window a message box
// titled NAD_NOT_IN_FORCE_TITLE, the reason broken into lines that fit the
// box (Message_Box_Lines, shell/page_notices.h); one line on standard error
// in a batch run.  1 when it was said, else 0.
// Called where the position's annex takes effect: when the position is
// opened or imported, when an annex is chosen, when a batch run starts.
int Report_NAD_Not_In_Force();

// Forgets the active name, the list, the set, the EN 1991 definitions and
// the old annex list, as at the start of a run.
// For tests, which stand for several runs in one process.
void Forget_NAD_State();
