// Opening a file for reading without ever waiting on it.
//
// A FIFO, a device or a socket in the place of a data file would make a
// plain open wait until something writes into it, and every run would hang.
// Here the file is opened without blocking (O_NONBLOCK) and checked on the
// open descriptor (fstat), so that what stands there when it is read is what
// was checked: only a regular file is read.  Every reader of a file the
// program does not write itself opens it here: position and text files,
// the text file of internal forces whose name the person types or chooses
// (input_sheets/data_file_prompt.h), the environment's data under DATA,
// DRAM, FONT and EXEC, the private data path's files, the export file the
// force selection tool lists, and the tools' answer files in TEMP (the
// force selection's Vortakel.res, the component selection's Kandrel.tmp and
// the profile manager's PROFIL).  Not here: the stand-in's own interaction
// script and trace, and the files under /proc.
//
// Header-only, so that the list viewer (oli_viewer/), which links no
// program library, opens its lists and pictures the same way.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace regular_file {

// Opens path for reading.  Returns the descriptor, or -1 with errno: the
// open's own (ENOENT for a missing file, ...), or EINVAL when something
// other than a regular file stands there.  Reads of a regular file never
// wait, so the descriptor keeps the flag.
inline int Open_For_Reading(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    errno = EINVAL;
    return -1;
  }
  return descriptor;
}

// Open_For_Reading as a binary stream; none with errno as there.
inline std::FILE* Open_Stream(const std::string& path) {
  const int descriptor = Open_For_Reading(path);
  if (descriptor < 0) return nullptr;
  std::FILE* file = fdopen(descriptor, "rb");
  if (!file) {
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return file;
}

// The rest of an open stream into *contents (replaced); false when a read
// fails.
inline bool Read_Stream(std::FILE* file, std::string* contents) {
  contents->clear();
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) contents->append(buffer, n);
  return std::ferror(file) == 0;
}

// The whole file at path into *contents; false with errno as
// Open_For_Reading when it does not open, or when a read fails.
inline bool Read_Whole(const std::string& path, std::string* contents) {
  std::FILE* file = Open_Stream(path);
  if (!file) return false;
  const bool read = Read_Stream(file, contents);
  std::fclose(file);
  if (!read) errno = EIO;
  return read;
}

// Whether Open_For_Reading failed because no regular file stands there.
inline bool Refused_As_Special(int error) { return error == EINVAL; }

// Identity of a file as stat gives it: a file replaced, rewritten or
// touched since it was read no longer has the identity it had then.  What
// is kept of a file read once (the profile table, a decoded picture) is
// taken again only while the file at its path keeps its identity.
struct File_Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool operator==(const File_Identity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

inline File_Identity Identity_Of(const struct stat& s) { return {s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim}; }

// The identity of the regular file at path; false when none stands there.
inline bool Regular_File_Identity(const std::string& path, File_Identity* identity) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  *identity = Identity_Of(status);
  return true;
}

}  // namespace regular_file
