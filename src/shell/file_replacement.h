// Writing a file whole or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// The writer fills a temporary file beside path (path + temporary_suffix),
// which is renamed over path only when the writer reported success and
// every write and the close succeeded; otherwise the temporary file is
// removed and path is left as it was, never half-written.  Returns true
// when path was replaced.
bool Write_Replacing_File(const std::string& path, const char* temporary_suffix,
                          const std::function<bool(std::FILE*)>& write);
