/*
 * Puts new content in place of a file by filling a temporary file beside it and renaming that over
 * the target once the writing has succeeded. A failing step goes through Fail, which discards the
 * temporary file, treats the earlier target as the caller chose and fixes the outcome that later
 * commits return. A map from path to device and inode, shared by the whole process and guarded by
 * a mutex, records what this run renamed into place. Removal of a stale file consults that map
 * first and the start time taken at load second.
 */
#include "shell/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/temporary_file.h"

namespace {

std::timespec Coarse_Now() {
  std::timespec now{};
#ifdef CLOCK_REALTIME_COARSE
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
  clock_gettime(CLOCK_REALTIME, &now);
#endif
  return now;
}

// Read when the program is loaded, before anything is written.
const std::timespec run_start = Coarse_Now();

// A file time without a fraction is counted as earlier only when its whole
// second lies more than this many seconds before the start's.
constexpr long WHOLE_SECOND_MARGIN = 1;

// With a start at 100.5 s, a time of 98 s without a fraction is earlier (98 + 1 < 100) but 99 s is
// not; 100.3 s has a fraction and is compared exactly, so it is earlier.
bool Before_Run_Start(const std::timespec& time) {
  if (time.tv_nsec == 0) return time.tv_sec + WHOLE_SECOND_MARGIN < run_start.tv_sec;
  return time.tv_sec < run_start.tv_sec || (time.tv_sec == run_start.tv_sec && time.tv_nsec < run_start.tv_nsec);
}

// The files this run renamed into place, by path: the device and inode they
// had then.  A file another run renamed there since is another inode.
struct File_Identity {
  dev_t device;
  ino_t inode;
};
std::mutex own_files_mutex;
std::map<std::string, File_Identity> own_files;

void Remember_Own_File(const std::string& path) {
  struct stat status {};
  // Taken right after the rename; when it fails, an older entry for the path stays as it was.
  if (lstat(path.c_str(), &status) != 0) return;
  const std::lock_guard<std::mutex> lock(own_files_mutex);
  own_files[path] = File_Identity{status.st_dev, status.st_ino};
}

bool Is_Own_File(const std::string& path, const struct stat& status) {
  const std::lock_guard<std::mutex> lock(own_files_mutex);
  const auto found = own_files.find(path);
  return found != own_files.end() && found->second.device == status.st_dev && found->second.inode == status.st_ino;
}

Replacement_Fault fault;

bool Fault_At(Replacement_Step step, const std::string& path) {
  if (!fault || !fault(step, path)) return false;
  // Callers pass errno on to Fail, so an injected fault has to leave one just as a failed call
  // does.
  errno = ENOSPC;
  return true;
}

}  // namespace

Replacing_File::Replacing_File(std::string path, Earlier_File earlier) : path_(std::move(path)), earlier_(earlier) {
  if (Fault_At(Replacement_Step::create, path_)) {
    Fail(Replacement_Step::create, errno);
    return;
  }
  const int descriptor = temporary_file::Create_Beside(path_, &temporary_);
  if (descriptor < 0) {
    Fail(Replacement_Step::create, errno);
    return;
  }
  stream_ = fdopen(descriptor, "wb");
  if (!stream_) {
    // close may change errno, so the value fdopen left is saved first.
    const int error = errno;
    close(descriptor);
    Fail(Replacement_Step::create, error);
  }
}

Replacing_File::~Replacing_File() {
  // A false argument cannot reach the rename, so this ends in Fail, which closes and removes the
  // temporary file.
  if (!finished_) Commit(false);
}

File_Handle Replacing_File::Hand_Over_Stream() {
  std::FILE* stream = stream_;
  stream_ = nullptr;
  return File_Handle(stream);
}

Replacement Replacing_File::Commit(bool written) {
  if (finished_) return result_;
  if (stream_) {
    // The member is emptied before the close, otherwise Fail would close the same stream again.
    std::FILE* stream = std::exchange(stream_, nullptr);
    // fflush and, below, fclose stand first in their conditions so that they run even when written
    // is already false; the stream would stay open otherwise.
    written = std::fflush(stream) == 0 && written && !std::ferror(stream);
    written = std::fclose(stream) == 0 && written;
  } else {
    written = false;  // handed over, and its writer did not report
  }
  return Commit_Closed(written);
}

Replacement Replacing_File::Commit_Closed(bool written) {
  if (finished_) return result_;
  // A writer may report failure with errno at 0; EIO then keeps the outcome from carrying no
  // error.
  if (!written) return Fail(Replacement_Step::write, errno ? errno : EIO);
  if (Fault_At(Replacement_Step::write, path_)) return Fail(Replacement_Step::write, errno);
  if (Fault_At(Replacement_Step::rename, path_) || std::rename(temporary_.c_str(), path_.c_str()) != 0)
    return Fail(Replacement_Step::rename, errno);
  finished_ = true;
  temporary_.clear();
  Remember_Own_File(path_);
  return result_;
}

// error is a copy, so whatever the close and the removals do to errno, the outcome names the first
// cause.
Replacement Replacing_File::Fail(Replacement_Step step, int error) {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
  if (earlier_ == Earlier_File::remove_stale) Remove_Stale_File(path_);
  finished_ = true;
  result_ = Replacement{step, error};
  return result_;
}

Replacement Write_Replacing_File(const std::string& path, const std::function<bool(std::FILE*)>& write,
                                 Earlier_File earlier) {
  Replacing_File file(path, earlier);
  // The constructor has already failed here; Commit just returns the stored outcome, and the
  // writer is not called.
  if (!file.stream()) return file.Commit(false);
  return file.Commit(write(file.stream()));
}

bool Remove_Stale_File(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // A file this run renamed here goes although its time lies after the start; for others the time
  // decides.
  if (!Is_Own_File(path, status) && !Before_Run_Start(status.st_mtim)) return false;
  if (Fault_At(Replacement_Step::remove, path)) return false;
  return std::remove(path.c_str()) == 0;
}

bool Written_By_This_Run(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && Is_Own_File(path, status);
}

std::timespec Run_Start_Time() { return run_start; }

Replacement_Fault Set_Replacement_Fault(Replacement_Fault new_fault) {
  Replacement_Fault previous = std::move(fault);
  fault = std::move(new_fault);
  return previous;
}
