// A newcomer's first run: every path the README names is there -- files of
// the repository in the source tree, built programs at the same place in a
// build tree (the README's build/, build-test/ and build-bench/ all have the
// layout of this one) -- and the example script builds what the README says
// it uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(FirstRun, EveryPathTheReadmeNamesExists) {
  const std::string readme = test_support::Read_File(std::string(EC3_SOURCE_ROOT) + "/README.md");
  ASSERT_FALSE(readme.empty());
  const std::regex path(R"((?:^|[\s`(])((?:build|build-test|build-bench|examples|src|tests|docs|scripts|tools|cmake)/[A-Za-z0-9_./*<>-]*))");
  std::set<std::string> named;
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), path); it != std::sregex_iterator(); ++it) {
    std::string p = (*it)[1];
    while (!p.empty() && (p.back() == '.' || p.back() == '/')) p.pop_back();
    if (p.find_first_of("*<>") == std::string::npos) named.insert(p);  // patterns name no one file
  }
  ASSERT_GT(named.size(), 10u);
  for (const std::string& p : named) {
    SCOPED_TRACE(p);
    const std::size_t slash = p.find('/');
    const std::string top = p.substr(0, slash);
    if (top == "build" || top == "build-test" || top == "build-bench")
      EXPECT_TRUE(fs::exists(fs::path(EC3_BINARY_ROOT) / p.substr(slash + 1))) << "not built here";
    else
      EXPECT_TRUE(fs::exists(fs::path(EC3_SOURCE_ROOT) / p)) << "not in the repository";
  }
}

TEST(FirstRun, TheExampleScriptBuildsTheProgramAndTheListViewer) {
  const std::string script = test_support::Read_File(std::string(EC3_SOURCE_ROOT) + "/scripts/run-example.sh");
  const std::regex build_line(R"(cmake --build build [^\n]*--target ([^\n]*))");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(script, match, build_line));
  const std::string targets = " " + match[1].str() + " ";
  EXPECT_NE(targets.find(" ec3details "), std::string::npos);
  EXPECT_NE(targets.find(" oli-view "), std::string::npos);
  EXPECT_NE(script.find("build/tools/oli_view/oli-view"), std::string::npos);
  EXPECT_NE(script.find("build/src/app/ec3details"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(fs::path(EC3_SOURCE_ROOT) / "examples/environment/private"));
}

}  // namespace
