/*
 * Takes an exclusive flock on a list's folder and shares it among nested List_Lock objects through
 * a table kept per thread. The constructor adds an entry or raises its count, and the destructor
 * lowers it. A lock must therefore be destroyed on the thread that made it.
 */
#include "platform/oli_viewer/list_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace oli_viewer {

namespace {

// The folders this thread holds locked: each with its descriptor and how
// often it was taken.
struct Held_Folder {
  unsigned long long device, inode;
  int descriptor;
  int count;
};
thread_local std::vector<Held_Folder> held_folders;

// "A.OLI" gives ".", "/A.OLI" gives "/" and "/x/A.OLI" gives "/x".
std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

List_Lock::List_Lock(const std::string& list_path) {
  const int descriptor = open(Folder_Of(list_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    close(descriptor);
    return;
  }
  device_ = status.st_dev;
  inode_ = status.st_ino;
  for (Held_Folder& folder : held_folders) {
    // Device and inode match however the path is spelled. A second flock through the new
    // descriptor would make this thread wait for itself, so that descriptor is closed and the
    // entry counted up.
    if (folder.device == device_ && folder.inode == inode_) {
      close(descriptor);
      ++folder.count;
      held_ = true;
      return;
    }
  }
  int locked;
  // A signal can interrupt the wait with EINTR, which is no failure, so the call is repeated.
  do locked = flock(descriptor, LOCK_EX);  // waits for the run that holds it
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(descriptor);
    return;
  }
  held_folders.push_back(Held_Folder{device_, inode_, descriptor, 1});
  held_ = true;
}

List_Lock::~List_Lock() {
  if (!held_) return;
  for (auto folder = held_folders.begin(); folder != held_folders.end(); ++folder) {
    if (folder->device != device_ || folder->inode != inode_) continue;
    if (--folder->count == 0) {
      close(folder->descriptor);  // lets go of the lock
      held_folders.erase(folder);
    }
    return;
  }
}

}  // namespace oli_viewer
