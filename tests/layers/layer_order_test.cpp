// The folder order: the program's own tree keeps it, and the checker finds
// each kind of fault in a small tree with that one fault, naming file and
// line; the same for the tools, which stand on platform and shell only.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using test_support::Run_Process;
using test_support::Temporary_Directory;
using test_support::Write_File;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

test_support::Process_Result Check(const std::string& root, const std::vector<std::string>& order) {
  std::vector<std::string> arguments{EC3_LAYER_ORDER_CHECK, root};
  arguments.insert(arguments.end(), order.begin(), order.end());
  return Run_Process(EC3_LAYER_ORDER_CHECK, arguments, {}, root);
}

// One file with one fault put into a small tree, and the message that
// names it ("" when the tree stays sound).
struct Row {
  const char* source;
  const char* file;
  const char* text;
  const char* message;
};

// The folders under src of a small tree, each with a header and a
// CMakeLists.txt of its library.
void Make_Folders(const Temporary_Directory& tree, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::filesystem::create_directories(tree.path() / "src" / folder);
    Write_File(tree.file("src/" + folder + "/" + folder + ".h"), "#pragma once\n");
    Write_File(tree.file("src/" + folder + "/CMakeLists.txt"), "ec3_add_subsystem_library(" + folder + ")\n");
  }
}

// The row's file put into the tree, and the checker's verdict on it.
void Expect_Verdict(const Temporary_Directory& tree, const std::vector<std::string>& order, const Row& row) {
  std::filesystem::create_directories((tree.path() / row.file).parent_path());
  Write_File(tree.file(row.file), row.text);
  const auto result = Check(tree.path().string(), order);
  if (*row.message) {
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.standard_error.find(row.message), std::string::npos) << result.standard_error;
  } else {
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
  }
}

TEST(Layer_Order, TheProgramsFoldersReachOnlyFoldersBeforeThem) {
  const auto result = Check(EC3_SOURCE_ROOT, Words(EC3_SUBSYSTEM_ORDER));
  EXPECT_EQ(result.exit_code, 0) << result.standard_error;
}

// A tree of three folders low < mid < high that keeps the order; each row
// adds one file with one fault.
TEST(Layer_Order, EveryReachUpwardsIsNamedWithFileAndLine) {
  const Row rows[] = {
      {"an include of a later folder", "src/low/bad.cpp", "#include <string>\n#include \"high/high.h\"\n",
       "src/low/bad.cpp:2: 'low' includes 'high', which comes after it"},
      {"an include with blanks after the hash", "src/mid/bad.h", "#pragma once\n\n#  include \"high/high.h\"\n",
       "src/mid/bad.h:3: 'mid' includes 'high'"},
      {"a test including a later folder", "tests/low/low_test.cpp", "#include \"mid/mid.h\"\n",
       "tests/low/low_test.cpp:1: 'low' includes 'mid'"},
      {"a header in a subfolder", "src/low/viewer/view.cpp", "#include \"mid/mid.h\"\n",
       "src/low/viewer/view.cpp:1: 'low' includes 'mid'"},
      {"a later library in DEPENDS", "src/mid/CMakeLists.txt",
       "# links ec3_high only in this comment\nec3_add_subsystem_library(mid\n  DEPENDS ec3_low ec3_high)\n",
       "src/mid/CMakeLists.txt:3: 'mid' links 'high'"},
      {"a folder missing from the order", "src/stray/stray.cpp", "\n",
       "folder 'stray' is not listed in EC3_SUBSYSTEMS"},
      {"lower and own folders, a system header and a comment", "src/high/good.cpp",
       "#include \"high/high.h\"\n#include \"low/low.h\"\n#include <mid/none.h>\n// see \"mid/mid.h\"\n", ""},
      {"an unknown folder name", "src/low/other.cpp", "#include \"support/helper.h\"\n", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Temporary_Directory tree;
    Make_Folders(tree, {"low", "mid", "high"});
    Write_File(tree.file("src/high/high.cpp"), "#include \"mid/mid.h\"\n#include \"low/low.h\"\n");
    Expect_Verdict(tree, {"low", "mid", "high"}, row);
  }
}

// A tree of the folders platform < shell < high with two tools: "own", a
// library of the tools, and "pick", which includes and links platform,
// shell, a library under src/platform and "own".  Each row puts one file
// in place (a new one, or one of the sound tree's) with one fault.
TEST(Layer_Order, AToolThatReachesBeyondPlatformShellAndTheToolsLibrariesIsNamed) {
  const Row rows[] = {
      {"the sound tree", "tools/pick/README", "pick\n", ""},
      {"an include of a higher folder", "tools/pick/main.cpp",
       "#include \"shell/shell.h\"\n#include \"high/high.h\"\n",
       "tools/pick/main.cpp:2: the tool includes 'high/high.h'; a tool reaches only platform, shell"},
      {"an include of a higher folder in angle brackets", "tools/pick/pick.h", "#pragma once\n#include <high/high.h>\n",
       "tools/pick/pick.h:2: the tool includes <high/...>"},
      {"an include by a relative path", "tools/own/own.cpp", "#include \"../../src/high/high.h\"\n",
       "tools/own/own.cpp:1: the tool includes '../../src/high/high.h'"},
      {"a higher library linked", "tools/pick/CMakeLists.txt",
       "# ec3_high only in this comment\nadd_executable(pick main.cpp)\ntarget_link_libraries(pick PRIVATE ec3_shell\n"
       "  ec3_high)\n",
       "tools/pick/CMakeLists.txt:4: the tool links 'ec3_high'"},
      {"a source of a higher folder compiled in", "tools/pick/CMakeLists.txt",
       "add_executable(pick main.cpp ${PROJECT_SOURCE_DIR}/src/high/high.cpp)\n",
       "tools/pick/CMakeLists.txt:1: the tool names the folder 'src/high'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Temporary_Directory tree;
    Make_Folders(tree, {"platform", "shell", "high"});
    std::filesystem::create_directories(tree.path() / "src/platform/viewer");
    Write_File(tree.file("src/platform/viewer/CMakeLists.txt"), "add_library(ec3_viewer STATIC view.cpp)\n");
    std::filesystem::create_directories(tree.path() / "tools/own");
    std::filesystem::create_directories(tree.path() / "tools/pick");
    Write_File(tree.file("tools/own/CMakeLists.txt"),
               "add_library(ec3_own STATIC own.cpp)\ntarget_link_libraries(ec3_own PUBLIC ec3_platform)\n");
    Write_File(tree.file("tools/own/own.h"), "#pragma once\n#include \"platform/platform.h\"\n");
    Write_File(tree.file("tools/pick/CMakeLists.txt"),
               "add_executable(pick main.cpp)\ntarget_link_libraries(pick PRIVATE ec3_own ec3_shell ec3_viewer "
               "Freetype::Freetype)\ntarget_include_directories(pick PRIVATE \"${PROJECT_SOURCE_DIR}/src\")\n");
    Write_File(tree.file("tools/pick/main.cpp"),
               "#include <vector>\n#include <ft2build.h>\n#include <freetype/freetype.h>\n#include \"own.h\"\n"
               "#include \"platform/platform.h\"\n#include \"shell/shell.h\"\n// not \"high/high.h\"\n");
    Expect_Verdict(tree, {"platform", "shell", "high"}, row);
  }
}

}  // namespace
