#include "shell/file_replacement.h"

bool Write_Replacing_File(const std::string& path, const char* temporary_suffix,
                          const std::function<bool(std::FILE*)>& write) {
  const std::string temporary = path + temporary_suffix;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = write(file);
  written = std::fflush(file) == 0 && written && !std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
