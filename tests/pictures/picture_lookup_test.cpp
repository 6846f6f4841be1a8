// Where the stand-in finds a picture the program names: the directories of
// WKE_BITMAP_PATH when it is set, else the working directory and then the
// environment's program directory EXEC, so that a run with the example
// environment finds the program's pictures without a further setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/graphics_mode.h"
#include "platform/px_bitmaps.h"
#include "platform/px_screen.h"
#include "support/test_support.h"

namespace {

using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;

// A 1 x 1 picture of one colour, 24 bits per pixel.
std::string One_Pixel(int rgb) {
  std::string bytes = "BM";
  const auto put = [&](unsigned value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  put(58, 4), put(0, 4), put(54, 4), put(40, 4), put(1, 4), put(1, 4), put(1, 2), put(24, 2);
  put(0, 4), put(4, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  put(static_cast<unsigned>(rgb), 3), put(0, 1);
  return bytes;
}

class Working_Directory {
 public:
  explicit Working_Directory(const std::filesystem::path& path) : kept_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~Working_Directory() { std::filesystem::current_path(kept_); }

 private:
  std::filesystem::path kept_;
};

TEST(PictureLookup, WorkingDirectoryFirstThenTheProgramDirectoryUnlessAPathIsSet) {
  Temporary_Directory program, here, elsewhere;
  std::filesystem::create_directories(program.path() / "NAD");
  test_support::Write_File(program.file("NAD/Buttons.bmp"), One_Pixel(0x123456));
  test_support::Write_File(program.file("Both.bmp"), One_Pixel(0x123456));
  test_support::Write_File(here.file("Both.bmp"), One_Pixel(0x654321));
  Scoped_Environment_Variable size("WKE_SCREEN_SIZE", "320x200");
  Scoped_Environment_Variable exec("EXEC", program.path().c_str());
  Init_Grafik_Mode();
  {
    Scoped_Environment_Variable path("WKE_BITMAP_PATH", nullptr);
    const Working_Directory cwd(here.path());
    // The program's name, with its backslash and another case, from EXEC.
    EXPECT_EQ(pxDrawTransparentDIB("nad\\buttons.BMP", 1, 1, 1, 1, 201, -1, -1, -1, -1), 0);
    EXPECT_EQ(Screen_Pixel(1, 1), 0x123456);
    // A picture in the working directory wins.
    EXPECT_EQ(pxDrawTransparentDIB("Both.bmp", 2, 1, 2, 1, 201, -1, -1, -1, -1), 0);
    EXPECT_EQ(Screen_Pixel(2, 1), 0x654321);
    EXPECT_EQ(pxDrawTransparentDIB("Missing.bmp", 3, 3, 20, 20, 201, -1, -1, -1, -1), 1);
  }
  {
    // With WKE_BITMAP_PATH only its directories count.
    Scoped_Environment_Variable path("WKE_BITMAP_PATH", elsewhere.path().c_str());
    EXPECT_EQ(pxDrawTransparentDIB("NAD\\Buttons.bmp", 30, 30, 40, 40, 201, -1, -1, -1, -1), 1);
  }
  {
    // Without EXEC the working directory alone.
    Scoped_Environment_Variable path("WKE_BITMAP_PATH", nullptr);
    Scoped_Environment_Variable no_exec("EXEC", nullptr);
    const Working_Directory cwd(here.path());
    EXPECT_EQ(pxDrawTransparentDIB("NAD\\Buttons.bmp", 50, 30, 60, 40, 201, -1, -1, -1, -1), 1);
  }
  Exit_Grafik_Mode();
}

}  // namespace
