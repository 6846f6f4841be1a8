// Registry of the environment's installed applications.
//
// Every program of the environment describes itself in a text file
// EXEC/<directory>/APP<nnnn>.DEF, nnnn being its application number.  The
// file may say which rules of a national annex concern the application: the
// key "#NADS" followed by an integer n (0 or missing: no entry; n > 0: an
// entry without masks; n < 0: ten whitespace-separated mask words follow, one
// per Eurocode 0 to 9).  A mask word counts when it is longer than one
// character or is "1"; any other single character ("0") means no mask for
// that Eurocode.  Character k of a mask switches rule k of that Eurocode off
// when it is '0'.  The keys "#NAME" «name», "#SERVICE" «text» and "#GROUP"
// (rest of the line skipped, then «text») give the entry's name and service.
//
// The registry is read once per run; the annex accessors (nad_set.h) make
// sure it has been read before the annex set is first used.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int INSTALLED_APPLICATIONS_CAPACITY = 300;  // further description files are ignored
inline constexpr int EUROCODE_COUNT = 10;                    // masks of EN 1990 to EN 1999
inline constexpr int EUROCODE_EN1993 = 3;                    // index of the EN 1993 mask

struct Installed_Application {
  std::string name;     // the «name» after "#NAME", else the directory name; upper case
  std::string service;  // the «text» after "#GROUP", else after "#SERVICE", else "Bauteil"
  std::array<std::optional<std::string>, EUROCODE_COUNT> masks;  // per Eurocode 0 to 9; none: every rule shown
  int mask_bits = 0;           // with masks: bit i set when mask i is present; without: the "#NADS" number
  int application_number = 0;  // nnnn of the file name, > 0
  int has_masks = 0;           // 1 when "#NADS" carried a negative number and the masks
};

// Reads all description files EXEC/*/APP*.DEF once per run (nothing when it
// has run before or EXEC is not set), then looks the running application up.
// Files whose four characters after "APP" do not read as a number > 0, files
// that cannot be opened and files without a nonzero "#NADS" are skipped.
void Scan_Installed_Applications();

// The application number of the running application (the environment's
// CurOb_Application_Number) when the registry holds an entry for it (the
// first found in scan order), else 0.  Cached after the first call.
int Find_Running_Application();

// 1 when rule k of Eurocode i (0 to 9) is to be shown for the running
// application: always without a registry entry and for i outside 0 to 9;
// otherwise when the entry has no mask i, or k is less than the mask's length
// and its character k is not '0'.
int Is_NAD_Rule_Shown(int eurocode, int k);

// 1 when the running application has no registry entry or its entry carries
// masks; 0 for an entry without masks.
int Running_Application_Has_Masks();

// The entries read, in scan order (directories and files in name order).
const std::vector<Installed_Application>& Installed_Applications();

// Forgets the registry and the cached running application, so that the next
// scan reads the description files again.  For tests, which stand for several
// runs in one process.
void Forget_Installed_Applications();
