// The page and PDF beside a list follow it: after the list was written the
// page is rendered anew from it and a PDF of an earlier list goes; without
// a list both go.  tests/data/platform/viewer_sample.oli is the list.
#include "platform/files_beside_list.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Write_File;

const std::string SAMPLE = std::string(EC3_TEST_DATA) + "/platform/viewer_sample.oli";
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

}  // namespace
