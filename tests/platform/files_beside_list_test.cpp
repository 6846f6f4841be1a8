// The page and PDF beside a list follow it: after the list was written the
// page is rendered anew from it and a PDF of an earlier list goes; without
// a list both go.  tests/data/platform/viewer_sample.oli is the list.
#include "platform/files_beside_list.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/oli_viewer/oli_html.h"
#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Write_File;

const std::string SAMPLE = std::string(EC3_TEST_DATA "/platform/viewer_sample.oli");
const std::string OLD_PAGE = "<html>die Seite einer fr\xFCheren Liste</html>";
const std::string PDF = "%PDF-1.4 gedruckt";

// Sets the modification time of a file, seconds from now.
void Modified_In(const std::string& path, long seconds) {
  const std::timespec when{std::time(nullptr) + seconds, 0};
  const std::timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(Files_Beside_List, TheyAreNamedAfterTheList) {
  EXPECT_EQ(File_Beside_List("/a.b/B001_01.OLI", PAGE_EXTENSION), "/a.b/B001_01.html");
  EXPECT_EQ(File_Beside_List("/a.b/B001_01.OLI", PDF_EXTENSION), "/a.b/B001_01.pdf");
  EXPECT_EQ(File_Beside_List("/a.b/B001", PDF_EXTENSION), "/a.b/B001.pdf");
}

TEST(Files_Beside_List, PageAndPdfFollowTheList) {
  struct Row {
    const char* source;
    bool list;         // a list stands there
    long pdf_seconds;  // the PDF's time against the list's
    bool page_rendered, page_kept, pdf_kept;
  };
  const Row rows[] = {
      {"a list and a PDF of an earlier list", true, -60, true, true, false},
      {"a list and a PDF printed from it since", true, 60, true, true, true},
      {"no list: nothing beside it holds", false, -60, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const test_support::Temporary_Directory directory;
    const std::string list = directory.file("B001_01.OLI");
    const std::string page = directory.file("B001_01.html");
    const std::string pdf = directory.file("B001_01.pdf");
    Write_File(page, OLD_PAGE);
    Write_File(pdf, PDF);
    if (row.list) Write_File(list, Read_File(SAMPLE));
    Modified_In(pdf, row.pdf_seconds);
    Refresh_Files_Beside_List(list, "B001");
    EXPECT_EQ(std::filesystem::exists(page), row.page_kept);
    if (row.page_rendered) {
      const std::string rendered = Read_File(page);
      EXPECT_NE(rendered, OLD_PAGE);
      EXPECT_NE(rendered.find("<html"), std::string::npos);
    }
    EXPECT_EQ(std::filesystem::exists(pdf), row.pdf_kept);
    EXPECT_EQ(test_support::Temporary_Files_Of(page), std::vector<std::string>{});
  }
}

// No page beside the list: none is made (a page is the viewer's, made when
// the list is shown); anything but a regular file beside it stays.
TEST(Files_Beside_List, OnlyRegularFilesBesideTheListAreTouched) {
  const test_support::Temporary_Directory directory;
  const std::string list = directory.file("B001_01.OLI");
  Write_File(list, Read_File(SAMPLE));
  Refresh_Files_Beside_List(list, "B001");
  EXPECT_FALSE(std::filesystem::exists(directory.file("B001_01.html")));
  std::filesystem::create_directory(directory.file("B001_01.html"));
  std::filesystem::create_directory(directory.file("B001_01.pdf"));
  std::filesystem::remove(list);
  Refresh_Files_Beside_List(list, "B001");
  EXPECT_TRUE(std::filesystem::is_directory(directory.file("B001_01.html")));
  EXPECT_TRUE(std::filesystem::is_directory(directory.file("B001_01.pdf")));
}

// Another run's list: the sample with another verdict line in its contents.
std::string Other_List() {
  std::string list = Read_File(SAMPLE);
  const std::size_t at = list.find("Nachweise");
  EXPECT_NE(at, std::string::npos);
  list.replace(at, 9, "Nachweis nicht erbracht");
  return list;
}

// The page the list at path renders into, read back (rendered beside it
// under another name, so that the page under test stays as it is).
std::string Page_Of(const std::string& list, const test_support::Temporary_Directory& directory) {
  const std::string copy = directory.file("reference.OLI");
  Write_File(copy, Read_File(list));
  struct stat status {};
  EXPECT_EQ(stat(list.c_str(), &status), 0);
  const std::timespec times[2] = {status.st_mtim, status.st_mtim};  // the page's date is the list's
  EXPECT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
  std::string error;
  EXPECT_EQ(oli_viewer::Render_List_File(copy, directory.file("reference.html"), "B001", &error), 0) << error;
  return Read_File(directory.file("reference.html"));
}

// Whether another run could take the lock of the folder now.
bool Folder_Free(const test_support::Temporary_Directory& directory) {
  const int folder = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool free = flock(folder, LOCK_EX | LOCK_NB) == 0;
  close(folder);  // lets go of it again
  return free;
}

// Another run writes the list between the render of the page and its rename
// (the seam): the page renamed into place is never the one of the list that
// went, but the one of the list that stands.  Once a page of the first list
// was renamed over the second's page, so that the list said "nicht
// erbracht" and the page beside it the earlier pass.
TEST(Files_Beside_List, APageIsNeverRenamedBesideAnotherList) {
  struct Row {
    const char* source;
    bool in_place;     // the other run writes into the list's file itself
    bool every_time;   // it writes again before every rename
  };
  const Row rows[] = {
      {"another run renames its whole list over the list", false, false},
      {"another run writes into the list's file", true, false},
      {"the list is replaced before every rename", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const test_support::Temporary_Directory directory;
    const std::string list = directory.file("B001_01.OLI");
    const std::string page = directory.file("B001_01.html");
    Write_File(list, Read_File(SAMPLE));
    Write_File(page, OLD_PAGE);
    int replaced = 0;
    bool locked_meanwhile = true;
    const oli_viewer::Before_Page_Rename before = oli_viewer::Set_Before_Page_Rename([&](const std::string& path) {
      EXPECT_EQ(path, page);
      locked_meanwhile = locked_meanwhile && !Folder_Free(directory);
      if (replaced > 0 && !row.every_time) return;
      ++replaced;
      const std::string other = Other_List() + std::string(static_cast<std::size_t>(replaced), '\n');
      if (row.in_place) {
        Write_File(list, other);
      } else {
        Write_File(directory.file("another-run"), other);
        ASSERT_EQ(std::rename(directory.file("another-run").c_str(), list.c_str()), 0);
      }
    });
    Refresh_Files_Beside_List(list, "B001");
    oli_viewer::Set_Before_Page_Rename(before);
    EXPECT_TRUE(locked_meanwhile) << "the page was renamed without the list's lock";
    if (row.every_time) {
      EXPECT_FALSE(std::filesystem::exists(page)) << "a page of a list that no longer stands was left";
    } else {
      EXPECT_EQ(replaced, 1);
      ASSERT_TRUE(std::filesystem::exists(page));
      const std::string shown = Read_File(page);
      EXPECT_EQ(shown, Page_Of(list, directory));
      EXPECT_NE(shown.find("Nachweis nicht erbracht"), std::string::npos);
    }
    EXPECT_EQ(test_support::Temporary_Files_Of(page), std::vector<std::string>{});
    EXPECT_TRUE(Folder_Free(directory));
  }
}

// The lock of a list: held while it lives, taken again within the thread
// without waiting on itself, let go with the last of them; no lock file.
TEST(Files_Beside_List, TheListLockHoldsTheFolderWithoutALockFile) {
  const test_support::Temporary_Directory directory;
  const std::string list = directory.file("B001_01.OLI");
  {
    const List_Lock outer(list);
    EXPECT_TRUE(outer.held());
    EXPECT_FALSE(Folder_Free(directory));
    {
      const List_Lock inner(list);
      EXPECT_TRUE(inner.held());
    }
    EXPECT_FALSE(Folder_Free(directory)) << "the inner lock let go of the outer one's";
  }
  EXPECT_TRUE(Folder_Free(directory));
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
  const List_Lock nowhere(directory.file("no-folder/B001_01.OLI"));
  EXPECT_FALSE(nowhere.held());
}

}  // namespace
