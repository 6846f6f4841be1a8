// A list stream for the output tests: a temporary file written through the
// registered stdio table, with the list writer reset to "no block open".
#pragma once

#include <cstdio>
#include <string>

#include "output/list_text_writer.h"
#include "shell/environment_services.h"
#include "support/list_line_scan.h"

namespace output_test {

class List_Capture {
 public:
  List_Capture() : file_(std::tmpfile()) {
    Register_Stdio_Table();
    Close_Text_Block(nullptr);
  }
  // Every list a test writes is scanned (support/list_line_scan.h).
  ~List_Capture() {
    if (file_) test_support::Scan_Written_List(text(), "a list written in a test's process");
  }
  List_Capture(const List_Capture&) = delete;
  List_Capture& operator=(const List_Capture&) = delete;
  std::FILE* get() const { return file_.get(); }
  // Everything written so far.
  std::string text() const {
    std::fflush(file_.get());
    const long end = std::ftell(file_.get());
    std::string bytes(static_cast<std::size_t>(end), '\0');
    std::rewind(file_.get());
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file_.get());
    bytes.resize(got);
    std::fseek(file_.get(), 0, SEEK_END);
    return bytes;
  }

 private:
  File_Handle file_;
};

}  // namespace output_test
