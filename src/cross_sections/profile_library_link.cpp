/*
 * Keeps the link switches and the installation answer in one file-local state for the run.
 * Check_Profile_Manager does the whole set-up on its first call and afterwards only clears the
 * lookup and hands back the stored answer. The file test itself sits in Has_Profile_Manager, which
 * tests at most once after the link is on.
 */
#include "cross_sections/profile_library_link.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cross_sections/profile_lookup.h"
#include "platform/wke_environment.h"
#include "section_analysis/section_model.h"

namespace {

// Answer of the installation test: not asked yet, or the kept answer.
enum class Manager_Installed { unknown, yes, no };

struct Link_State {
  bool initialised = false;          // the first Check_Profile_Manager has run
  bool manager_link = false;         // Enable_Profile_Manager_Link has run
  bool special_section_link = false;  // Enable_Special_Section_Link has run
  Manager_Installed installed = Manager_Installed::unknown;
  int answer = 0;                    // the kept answer of Check_Profile_Manager
};

Link_State Link;

// The profile manager's program in the environment's program directory.
std::string Profile_Manager_Path(const char* exec) {
  std::string path = std::string(exec) + "\\" + NEW_PROFILE_MANAGER;
  // Backslashes inside EXEC itself are turned as well: "A\B" becomes "A/B/" before the program
  // name.
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace

void Clear_Profile_Lookup(Profile_Lookup* lookup) {
  if (lookup) *lookup = Profile_Lookup{};
}

int Check_Profile_Manager(Profile_Lookup* lookup) {
  if (!Link.initialised) {
    Enable_Profile_Manager_Link();
    // Must follow the link switch: with the link off the result is 0 without a test, and that 0
    // would stay the answer for the run.
    if (Has_Profile_Manager() == 1) Link.answer = 1;
    Current_Section_Model.outline_switch = 1;
    Current_Section_Model.exact_strip_switch = 1;
    Enable_Special_Section_Link();
    Link.initialised = true;
  }
  Clear_Profile_Lookup(lookup);
  return Link.answer;
}

int Has_Profile_Manager() {
  // This 0 is not stored, so asking too early does not spoil the later test.
  if (!Link.manager_link) return 0;
  if (Link.installed == Manager_Installed::unknown) {
    const char* exec = WKEGetEnv("EXEC");
    std::error_code error;
    // With the error code exists does not throw; a path that cannot be examined counts as not
    // installed.
    const bool found = exec && std::filesystem::exists(Profile_Manager_Path(exec), error);
    Link.installed = found ? Manager_Installed::yes : Manager_Installed::no;
  }
  return Link.installed == Manager_Installed::yes ? 1 : 0;
}

void Enable_Profile_Manager_Link() {
  Link.manager_link = true;
  Current_Section_Model.outline_switch = 1;
}

void Enable_Special_Section_Link() {
  Link.special_section_link = true;
  Current_Section_Model.outline_switch = 1;
}

int Is_Profile_Manager_Link_On() { return Link.manager_link ? 1 : 0; }
int Is_Special_Section_Link_On() { return Link.special_section_link ? 1 : 0; }
