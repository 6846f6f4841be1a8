// The temporary file of a file written whole: created beside its target,
// under a name no other run and no other write of this run uses.
//
// A fixed temporary name ("<target>.neu") is shared by every run that
// writes the same target: two runs at once would truncate, fill and rename
// each other's half-written file, and the one whose rename then fails could
// take the other's fresh file for its own.  Here the name holds the process
// id, a count of this process's temporary files and a random number, and the
// file is created exclusively (O_EXCL), so that a name in use -- by another
// run, another machine on a shared folder, or a file a crashed run left
// behind -- is never opened but passed over for a fresh one.  A crashed run
// leaves its temporary file, which blocks nothing.
//
// Header-only, so that the list viewer (oli_viewer/), which links no
// program library, writes its page and PDF the same way.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace temporary_file {

// Creates a new empty file beside target: target followed by
// ".<process id>-<count>-<random hex>", in target's folder (so that the
// rename over target stays within one file system), with the permissions a
// new file of fopen gets (0666 less the umask).  Returns the descriptor,
// open for writing, with the name in *name; -1 with errno when no file can
// be created (ENOENT for a missing folder, ENOSPC on a full disk, ...).
inline int Create_Beside(const std::string& target, std::string* name) {
  static std::atomic<unsigned> count{0};
  static thread_local std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(getpid())};
  // Names in use are passed over, a fresh random number each time; a
  // hundred names all in use mean something else is wrong.
  constexpr int MAX_NAMES_TRIED = 100;
  for (int tried = 0; tried < MAX_NAMES_TRIED; ++tried) {
    char tail[64];
    std::snprintf(tail, sizeof tail, ".%ld-%u-%08x", static_cast<long>(getpid()), ++count,
                  static_cast<unsigned>(random()));
    const std::string candidate = target + tail;
    const int descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      if (name) *name = candidate;
      return descriptor;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The outcome of Replace_Whole.
enum class Whole_File {
  replaced,   // the target holds the contents
  failed,     // a step failed (errno says why): the target is as it was
  withdrawn,  // still_wanted said no before the rename: the target is as it was
};

// Writes contents into a new temporary file beside target (Create_Beside)
// and renames it over target when every write and the close succeeded and
// still_wanted, when given, agrees right before the rename.  Otherwise the
// temporary file is removed and the target left as it was; *failed_path
// then names the file that failed (the temporary file for a write).
inline Whole_File Replace_Whole(const std::string& target, std::string_view contents,
                                const std::function<bool()>& still_wanted = {}, std::string* failed_path = nullptr) {
  const auto fail = [&](const std::string& path, const std::string& temporary) {
    const int error = errno;
    if (!temporary.empty()) std::remove(temporary.c_str());
    if (failed_path) *failed_path = path;
    errno = error;
    return Whole_File::failed;
  };
  std::string temporary;
  const int descriptor = Create_Beside(target, &temporary);
  if (descriptor < 0) return fail(target, "");
  std::FILE* out = fdopen(descriptor, "wb");
  if (!out) {
    const int error = errno;
    close(descriptor);
    errno = error;
    return fail(target, temporary);
  }
  const bool written = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    if (errno == 0) errno = EIO;
    return fail(temporary, temporary);
  }
  if (still_wanted && !still_wanted()) {
    std::remove(temporary.c_str());
    return Whole_File::withdrawn;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail(target, temporary);
  return Whole_File::replaced;
}

}  // namespace temporary_file
