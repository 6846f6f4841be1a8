/*
 * Reads a whole directory on the first call, keeps the matching names sorted in a state held by
 * the caller's record, and hands them out one per call. The two first calls differ only in keeping
 * directories or other entries; the next call advances an index in that state, and closing drops
 * it. These calls return 0 when there is a name and 1 when there is none.
 */
#include "platform/dos_find.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/wke_trace.h"

struct DOS_Find_State {
  std::vector<std::string> names;
  std::size_t current = 0;
};

namespace fs = std::filesystem;

int Match_Wildcard_Name(const char* pattern, const char* name) {
  // Iterative matcher with one backtrack point for the last '*'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    // Tested before the literal comparison, so that a '*' in the name cannot use up the wildcard.
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               std::tolower(static_cast<unsigned char>(*pattern)) ==
                   std::tolower(static_cast<unsigned char>(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      // Lets the last '*' take one more character and retries: for "a*c" and "abcc" the retries
      // start at "cc", then at the final "c", which matches.
      pattern = star + 1;
      name = ++resume;
    } else {
      return 0;
    }
  }
  while (*pattern == '*') ++pattern;
  // "*.*" matches names without a dot too, as the environment's search does.
  if (pattern[0] == '.' && pattern[1] == '*' && pattern[2] == '\0') return 1;
  return *pattern == '\0';
}

namespace {

int Find_First(const char* pattern, DOS_Find_Record* record, bool directories) {
  if (!record) return 1;
  // Cleared before the pattern is checked, so a failed search leaves no name of an earlier one.
  record->name = nullptr;
  record->state.reset();
  if (!pattern) return 1;

  std::string path(pattern);
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::size_t slash = path.rfind('/');
  // The slash stays with the directory, so "/x*" searches "/" and not an empty path.
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name_pattern = slash == std::string::npos ? path : path.substr(slash + 1);

  auto state = std::make_shared<DOS_Find_State>();
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    if (it->is_directory(kind_error) != directories) continue;
    const std::string name = it->path().filename().string();
    if (name == "." || name == "..") continue;
    if (Match_Wildcard_Name(name_pattern.c_str(), name.c_str())) state->names.push_back(name);
  }
  // Directory iteration has no specified order.
  std::sort(state->names.begin(), state->names.end());
  const int found = state->names.empty() ? 1 : 0;
  Trace_Environment_Call("%s %s -> %d", directories ? "DOSFindFirstDirectory" : "DOSFindFirstFile",
                         Trace_Text(pattern), found);
  if (found != 0) return 1;
  record->state = std::move(state);
  // Points into the state, so it is valid only until the record is closed or searched again.
  record->name = record->state->names.front().c_str();
  return 0;
}

}  // namespace

int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record) {
  return Find_First(pattern, record, true);
}

int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record) {
  return Find_First(pattern, record, false);
}

int DOSFindNext(DOS_Find_Record* record) {
  if (!record || !record->state) return 1;
  DOS_Find_State& state = *record->state;
  // At the end the record keeps its last name, and further calls give 1 again.
  if (state.current + 1 >= state.names.size()) return 1;
  ++state.current;
  record->name = state.names[state.current].c_str();
  return 0;
}

void DOSFindClose(DOS_Find_Record* record) {
  if (!record) return;
  record->state.reset();
  record->name = nullptr;
}
