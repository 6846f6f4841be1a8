// Program text is code page 850 in memory, in files and on screen.  Sources
// hold their literals in UTF-8 and convert them at compile time ("…"_cp):
// a string literal with a byte above 127 that is not converted would put
// UTF-8 bytes into the list, a file or a fixed-width field.  This reads every
// source of the program and names each such literal with file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The string literals of one source (adjacent literals, which the compiler
// joins, counted as one) that hold a byte above 127 and are not followed by
// the _cp suffix, as "file:line".  Comments and character literals are
// passed over.
std::vector<std::string> Unconverted_Literals(const std::string& text, const std::string& name) {
  std::vector<std::string> found;
  std::size_t line = 1, i = 0;
  const std::size_t n = text.size();
  auto skip_space_and_comments = [&](std::size_t at) {
    while (at < n) {
      if (text[at] == '\n') {
        ++line;
        ++at;
      } else if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r') {
        ++at;
      } else if (text.compare(at, 2, "//") == 0) {
        while (at < n && text[at] != '\n') ++at;
      } else if (text.compare(at, 2, "/*") == 0) {
        at += 2;
        while (at < n && text.compare(at, 2, "*/") != 0) line += text[at++] == '\n';
        at += 2;
      } else {
        break;
      }
    }
    return at;
  };
  auto end_of_quoted = [&](std::size_t at, char quote) {  // at: the opening quote
    ++at;
    while (at < n && text[at] != quote && text[at] != '\n') at += text[at] == '\\' ? 2 : 1;
    return at + 1;
  };
  while (i < n) {
    if (text.compare(i, 2, "//") == 0 || text.compare(i, 2, "/*") == 0 || text[i] == '\n') {
      i = skip_space_and_comments(i);
    } else if (text[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
      i = end_of_quoted(i, '\'');  // a character literal (not a digit separator)
    } else if (text[i] == '"') {
      const std::size_t first_line = line;
      bool high = false;
      std::size_t at = i;
      for (;;) {
        const std::size_t end = end_of_quoted(at, '"');
        for (std::size_t k = at; k < end && k < n; ++k) high |= static_cast<unsigned char>(text[k]) > 127;
        const std::size_t next = skip_space_and_comments(end);
        if (next < n && text[next] == '"') {
          at = next;
          continue;
        }
        if (high && text.compare(end, 3, "_cp") != 0) found.push_back(name + ":" + std::to_string(first_line));
        i = end;
        break;
      }
    } else {
      ++i;
    }
  }
  return found;
}

TEST(Code_Page_Literals, EveryLiteralWithSpecialCharactersIsConverted) {
  const fs::path root = fs::path(EC3_TEST_DATA).parent_path().parent_path();
  std::vector<std::string> found;
  int files = 0;
  for (const char* folder : {"src", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const auto more = Unconverted_Literals(text.str(), fs::relative(entry.path(), root).string());
      found.insert(found.end(), more.begin(), more.end());
      ++files;
    }
  }
  EXPECT_GT(files, 100);
  for (const std::string& place : found) ADD_FAILURE() << "literal with special characters without _cp: " << place;
}

TEST(Code_Page_Literals, TheScannerFindsWhatItMust) {
  const std::string source =
      "// \"Größe\" in a comment\n"
      "f(\"Größe\"_cp);\n"
      "f(\"a\" \"ä\"_cp);\n"
      "f(\"σ = %.1lf\");\n"
      "f('\"', \"plain\");\n"
      "f(\"x\"\n  \"µ\");\n"
      "/* \"ü\" */ int n = 1'000;\n";
  const std::vector<std::string> expected = {"s.cpp:4", "s.cpp:6"};
  EXPECT_EQ(Unconverted_Literals(source, "s.cpp"), expected);
}

}  // namespace
