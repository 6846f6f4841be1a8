// The lock under which a list is written and its page rendered.
//
// Two runs that write the same list at once (a batch refresh while the
// window previews the position, two editions started on one file id) each
// rename a whole list of their own over it, and each renders the page
// beside it anew.  Without an order between them the page one run rendered
// from its list could be renamed over the page of the other's list, which
// then stands beside a page of another verdict.  So the rename of a list
// and the render of its page happen under this lock, one run after the
// other: the page that stands last is rendered from the list that stands.
//
// The lock is an advisory lock (flock) on the list's folder, held through an
// open descriptor of it: no lock file is made or left behind, and a run that
// ends or crashes lets go of it with its descriptors.  It covers every list
// of the folder, which costs little: only the rename and the render are
// under it (milliseconds for a list of ordinary length, seconds for one of
// thousands of combinations), and the calculation that fills a list runs
// outside it.
// Within one thread the lock may be taken again while held (the writer
// holds it around the rename and the page's render, which takes it too).
// Where the folder cannot be locked (no such folder, a file system without
// flock), the lock is not held and the render's own check stands alone
// (oli_html.h: a page is renamed into place only while its list stands).
#pragma once

#include <string>

namespace oli_viewer {

class List_Lock {
 public:
  explicit List_Lock(const std::string& list_path);
  ~List_Lock();
  List_Lock(const List_Lock&) = delete;
  List_Lock& operator=(const List_Lock&) = delete;

  // Whether this lock holds the folder (also when taken again while held).
  bool held() const { return held_; }

 private:
  bool held_ = false;
  unsigned long long device_ = 0, inode_ = 0;
};

}  // namespace oli_viewer
