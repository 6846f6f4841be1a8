// Directory search of the environment.
//
// A pattern is a directory and a name pattern with the wildcards '*' and '?'
// ("/opt/wke/EXEC/*.*", "Z9-STRIX\\APP*.DEF"); '\\' and '/' both separate
// directories, and names match without regard to case.  Matches come in
// name order; "." and ".." are never matches.
#pragma once

#include <memory>

struct DOS_Find_State;

struct DOS_Find_Record {
  const char* name = nullptr;  // name of the current match, without directory
  std::shared_ptr<DOS_Find_State> state;  // search state, owned by the record
};

// 0 when a first directory (file) matches; the record then names it.
int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record);
int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);
// 0 while further matches exist; the record names the next one.
int DOSFindNext(DOS_Find_Record* record);
// Ends the search.
void DOSFindClose(DOS_Find_Record* record);

// 1 when name matches the wildcard pattern, ignoring case.
int Match_Wildcard_Name(const char* pattern, const char* name);
