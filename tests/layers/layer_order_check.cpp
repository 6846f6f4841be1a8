// layer_order_check ROOT FOLDER...: checks that the subsystem folders under
// ROOT/src and ROOT/tests stand in one order, lowest first, as given by the
// FOLDER arguments (the EC3_SUBSYSTEMS list of the top CMakeLists.txt).
//
// A folder may include headers and link libraries only of folders listed
// before it (or its own).  Read are every `#include "<folder>/..."` line of
// the sources and headers below ROOT/src/<folder> and ROOT/tests/<folder>,
// and every `ec3_<folder>` library named in their CMakeLists.txt.  Every
// folder under ROOT/src must be listed.
//
// The tools under ROOT/tools stand beside the program, on its two lowest
// floors: a tool includes headers only of src/platform and src/shell (a
// quoted include with a folder must start with "platform/" or "shell/", an
// include in angle brackets must not name another folder of src), links
// only the libraries of those two folders (ec3_platform, ec3_shell and the
// libraries added under them, such as ec3_oli_viewer) and the libraries
// the tools add themselves (ec3_tool_window, ...), and names no other
// folder of src in its CMakeLists.txt (no sources or include paths of it).
//
// Prints one line "FILE:LINE: ..." for every violation on standard error and
// ends with 1 when there is one, 0 otherwise; 2 for a wrong call.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Checker {
  fs::path root;
  std::map<std::string, int> rank;  // folder name -> position in the order, 0 lowest
  int violations = 0;

  void Report(const fs::path& file, int line, const std::string& text) {
    std::fprintf(stderr, "%s:%d: %s\n", fs::relative(file, root).c_str(), line, text.c_str());
    ++violations;
  }

  // Names a folder of the order that `folder` must not reach, or nothing.
  void Check_Reach(const fs::path& file, int line, const std::string& folder, const std::string& target,
                   const char* how) {
    const auto found = rank.find(target);
    if (found == rank.end() || found->second <= rank.at(folder)) return;
    Report(file, line, "'" + folder + "' " + how + " '" + target + "', which comes after it in EC3_SUBSYSTEMS");
  }

  void Check_Source(const fs::path& file, const std::string& folder) {
    static const std::regex include_line(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    std::ifstream in(file);
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line)
      if (std::regex_search(text, match, include_line)) Check_Reach(file, line, folder, match[1], "includes");
  }

  // Calls found(line, match) for every match of the pattern in the
  // CMakeLists file, comments left out.
  template <class Found>
  static void For_Each_Cmake_Match(const fs::path& file, const std::regex& pattern, Found found) {
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const auto comment = text.find('#');
      if (comment != std::string::npos) text.erase(comment);
      for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found(line, *it);
    }
  }

  void Check_Cmake(const fs::path& file, const std::string& folder) {
    static const std::regex library(R"(\bec3_([a-z0-9_]+))");
    For_Each_Cmake_Match(file, library,
                         [&](int line, const std::smatch& m) { Check_Reach(file, line, folder, m[1], "links"); });
  }

  // The tools' rule (see the head); tool_libraries are the ec3_ libraries
  // a tool may link.
  std::set<std::string> tool_libraries;

  static bool Tool_May_Reach(const std::string& folder) { return folder == "platform" || folder == "shell"; }

  void Report_Tool(const fs::path& file, int line, const std::string& what) {
    Report(file, line, "the tool " + what + "; a tool reaches only platform, shell and the tools' own libraries");
  }

  void Check_Tool_Source(const fs::path& file) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]*)")re");
    static const std::regex angled(R"(^\s*#\s*include\s*<([A-Za-z0-9_]+)/)");
    std::ifstream in(file);
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
      if (std::regex_search(text, match, quoted)) {
        const std::string header = match[1];
        const auto slash = header.find('/');
        if (slash != std::string::npos && !Tool_May_Reach(header.substr(0, slash)))
          Report_Tool(file, line, "includes '" + header + "'");
      } else if (std::regex_search(text, match, angled) && rank.count(match[1]) && !Tool_May_Reach(match[1])) {
        Report_Tool(file, line, "includes <" + match[1].str() + "/...>");
      }
    }
  }

  void Check_Tool_Cmake(const fs::path& file) {
    static const std::regex library(R"(\bec3_([A-Za-z0-9_]+))");
    static const std::regex source_folder(R"(\bsrc/([A-Za-z0-9_]+))");
    For_Each_Cmake_Match(file, library, [&](int line, const std::smatch& m) {
      if (!tool_libraries.count(m[0])) Report_Tool(file, line, "links '" + m[0].str() + "'");
    });
    For_Each_Cmake_Match(file, source_folder, [&](int line, const std::smatch& m) {
      if (rank.count(m[1]) && !Tool_May_Reach(m[1])) Report_Tool(file, line, "names the folder 'src/" + m[1].str() + "'");
    });
  }

  // The ec3_ libraries that the CMakeLists.txt below directory add.
  static void Collect_Libraries(const fs::path& directory, std::set<std::string>& names) {
    static const std::regex added(R"(\badd_library\s*\(\s*(ec3_[A-Za-z0-9_]+))");
    if (!fs::is_directory(directory)) return;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
      if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt") continue;
      std::ifstream in(entry.path());
      std::string text;
      std::smatch match;
      while (std::getline(in, text))
        if (std::regex_search(text, match, added)) names.insert(match[1]);
    }
  }

  void Check_Tools(const fs::path& tools) {
    if (!fs::is_directory(tools)) return;
    tool_libraries = {"ec3_platform", "ec3_shell"};
    Collect_Libraries(root / "src" / "platform", tool_libraries);
    Collect_Libraries(root / "src" / "shell", tool_libraries);
    Collect_Libraries(tools, tool_libraries);
    for (const fs::path& file : Files_Below(tools)) {
      const std::string extension = file.extension().string();
      if (file.filename() == "CMakeLists.txt")
        Check_Tool_Cmake(file);
      else if (extension == ".h" || extension == ".cpp" || extension == ".hpp" || extension == ".c")
        Check_Tool_Source(file);
    }
  }

  static std::vector<fs::path> Files_Below(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  void Check_Folder(const fs::path& directory, const std::string& folder) {
    if (!fs::is_directory(directory)) return;
    for (const fs::path& file : Files_Below(directory)) {
      const std::string extension = file.extension().string();
      if (file.filename() == "CMakeLists.txt")
        Check_Cmake(file, folder);
      else if (extension == ".h" || extension == ".cpp" || extension == ".hpp" || extension == ".c")
        Check_Source(file, folder);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ROOT FOLDER...\n", argc > 0 ? argv[0] : "layer_order_check");
    return 2;
  }
  Checker checker;
  checker.root = argv[1];
  std::vector<std::string> order;
  for (int k = 2; k < argc; ++k) {
    if (checker.rank.count(argv[k])) {
      std::fprintf(stderr, "folder %s listed twice\n", argv[k]);
      return 2;
    }
    checker.rank[argv[k]] = k - 2;
    order.push_back(argv[k]);
  }
  const fs::path src = checker.root / "src";
  if (!fs::is_directory(src)) {
    std::fprintf(stderr, "%s: no src folder\n", argv[1]);
    return 2;
  }
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(src))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders)
    if (!checker.rank.count(folder.filename().string()))
      checker.Report(folder, 0, "folder '" + folder.filename().string() + "' is not listed in EC3_SUBSYSTEMS");
  for (const std::string& folder : order) {
    checker.Check_Folder(src / folder, folder);
    checker.Check_Folder(checker.root / "tests" / folder, folder);
  }
  checker.Check_Tools(checker.root / "tools");
  if (checker.violations) std::fprintf(stderr, "%d violation(s) of the folder order\n", checker.violations);
  return checker.violations ? 1 : 0;
}
