// Writing a file whole or not at all, also while other runs write it.
//
// Every file the program writes whole -- list, sketch file, result file,
// position file, exchange file, annex files -- is filled under a temporary
// name of its own beside the target (platform/temporary_file.h: unique to
// the run and created exclusively) and renamed over the target only when
// every write, the flush and the close succeeded.  Two runs writing the same
// target at once each rename a complete file of their own; the last rename
// wins, and no reader ever sees a mixture or a half-written file.  No lock
// is taken, so a crashed run blocks nothing (it leaves its temporary file).
//
// When a replacement fails, what is derived from the position (the list,
// the result file) must not stay behind as this run's: the earlier file is
// removed (Remove_Stale_File), removal working on a full disk too -- unless
// another run wrote it after this run had started.  The user's own data
// (position, exchange and annex files) is kept as it was.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

#include "shell/environment_services.h"

// What becomes of the earlier file at the target when a replacement fails.
enum class Earlier_File {
  keep,          // left as it was: data the user keeps
  remove_stale,  // removed when it is stale (Remove_Stale_File): a result of an earlier state
};

// The steps of a replacement, in order.
enum class Replacement_Step {
  none,    // no step failed: the target was replaced
  create,  // the temporary file could not be created
  write,   // a write, the flush or the close failed, or the writer reported a failure
  rename,  // the complete temporary file could not be renamed over the target
  remove,  // the stale earlier file could not be removed (a read-only folder):
           // a fault point only; a replacement never fails at it
};

// The outcome of a replacement: the step that failed and its errno.
struct Replacement {
  Replacement_Step failed = Replacement_Step::none;
  int error = 0;
  explicit operator bool() const { return failed == Replacement_Step::none; }
};

// One replacement of the file at path.  The constructor creates the
// temporary file; the caller writes into stream() and calls Commit, which
// renames the complete file over path.  A replacement that fails at any step
// removes its temporary file and leaves path as the earlier-file rule says;
// so does one that is destroyed before its Commit.
class Replacing_File {
 public:
  Replacing_File(std::string path, Earlier_File earlier);
  ~Replacing_File();
  Replacing_File(const Replacing_File&) = delete;
  Replacing_File& operator=(const Replacing_File&) = delete;

  // The temporary file open for writing; none when it could not be created
  // (Commit then reports the create step).
  std::FILE* stream() const { return stream_; }

  // Hands the open temporary file over to a writer that closes it itself
  // (the sketch file's drawing state); the writer then reports with
  // Commit_Closed.  None when it could not be created.
  File_Handle Hand_Over_Stream();

  // Flushes and closes the temporary file and renames it over path, when
  // written is true and every write succeeded.
  Replacement Commit(bool written = true);

  // After Hand_Over_Stream: the writer has closed the file; written says
  // whether every write and the close succeeded.  Renames it over path
  // then.
  Replacement Commit_Closed(bool written);

  const std::string& path() const { return path_; }

 private:
  Replacement Fail(Replacement_Step step, int error);

  std::string path_;
  std::string temporary_;
  Earlier_File earlier_;
  std::FILE* stream_ = nullptr;
  Replacement result_;
  bool finished_ = false;
};

// The writer fills the temporary file; it returns false when it could not
// write everything.  Returns the outcome of the replacement.
Replacement Write_Replacing_File(const std::string& path, const std::function<bool(std::FILE*)>& write,
                                 Earlier_File earlier = Earlier_File::keep);

// Removes the regular file at path when it is stale: the one this run itself
// renamed there last (the same file, not one put there since), or one whose
// modification time lies before this run's start (Run_Start_Time).  A file
// another run wrote after this run had started stays, and so does anything
// but a regular file (a directory or a FIFO in the file's place).  Returns
// true when a file was removed.
//
// Timestamp granularity: the start is read from the kernel's coarse clock,
// from which the kernel stamps file times, so a file written after the
// start never carries an earlier time on a file system that keeps
// fractions of a second; a time equal to the start counts as after it.  A
// time without a fraction of a second comes from a file system that keeps
// whole seconds (or steps of two): such a file counts as earlier only when
// it is more than a second older than the start's whole second.  An earlier
// file written within that margin before this run started stays.
bool Remove_Stale_File(const std::string& path);

// Whether the file at path is the one this run renamed there last.
bool Written_By_This_Run(const std::string& path);

// The start of this run: the kernel's coarse real-time clock when the
// program was loaded.
std::timespec Run_Start_Time();

// Fault injection for tests, as a full disk would fail: the fault is asked
// at each step of every replacement (create, write before the rename,
// rename) with the target's path, and a step for which it answers true
// fails with ENOSPC; it is asked as well before a stale file is removed
// (remove), and one it answers true for stays, as in a read-only folder.  It may also write the target itself, as another run
// would meanwhile.  Returns the fault set before (none: no fault).
using Replacement_Fault = std::function<bool(Replacement_Step step, const std::string& path)>;
Replacement_Fault Set_Replacement_Fault(Replacement_Fault fault);
