// picture-generator DIRECTORY: draws every picture that the program names
// (icon bar, buttons, annex flags, animation strips, load, rail and table
// pictures) and writes them as BMP files below DIRECTORY, the example
// environment: DIRECTORY/EXEC/... and DIRECTORY/DATA/NAD/EuroFlags.bmp.
// Run only when the pictures are to change; the output is committed in
// examples/environment and a test regenerates it byte for byte.  Exit code
// 0 when every file was written, 1 otherwise.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "picture_catalogue.h"

namespace fs = std::filesystem;

namespace {

bool Write_Picture(const fs::path& root, const pictures::Picture_File& picture) {
  const fs::path path = root / picture.path;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const std::string bytes = pictures::Bmp_Bytes(picture.draw(), picture.key, picture.key_index);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "picture-generator: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ENVIRONMENT_DIRECTORY\n", argc > 0 ? argv[0] : "picture-generator");
    return 1;
  }
  bool written = true;
  for (const auto& list : {pictures::Interface_Pictures(), pictures::Page_Pictures()})
    for (const pictures::Picture_File& picture : list) written = Write_Picture(argv[1], picture) && written;
  return written ? 0 : 1;
}
