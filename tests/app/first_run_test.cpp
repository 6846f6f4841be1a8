// A newcomer's first run: every path the README names is there -- files of
// the repository in the source tree, built programs at the same place in a
// build tree (the README's build/, build-test/ and build-bench/ all have the
// layout of this one) -- and the example script builds what the README says
// it uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "platform/cp850_text.h"
#include "support/test_support.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

const std::string SCRIPTS = std::string(EC3_SOURCE_ROOT "/scripts");

// A function of a sourced script run by bash with its arguments (the
// script and the arguments are bash's positional parameters, never part of
// its command text), in a UTF-8 locale.
test_support::Process_Result Script_Function(const std::string& script, const std::string& call,
                                             const std::vector<std::string>& arguments,
                                             const std::map<std::string, std::string>& environment = {}) {
  std::vector<std::string> argv = {"bash", "-c", "source \"$0\" && " + call + " \"$@\"", SCRIPTS + "/" + script};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::map<std::string, std::string> variables = environment;
  variables["LC_ALL"] = "C.UTF-8";
  return test_support::Run_Process("/bin/bash", argv, variables, "/");
}

TEST(FirstRun, EveryPathTheReadmeNamesExists) {
  const std::string readme = test_support::Read_File(std::string(EC3_SOURCE_ROOT "/README.md"));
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
  const std::string script = test_support::Read_File(std::string(EC3_SOURCE_ROOT "/scripts/run-example.sh"));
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

// scripts/run-example.sh ends with the list's verdict for every edition:
// the last line of the list in the verdict emphasis, without the list's
// escapes, in the terminal's encoding (here UTF-8, the list is code page
// 850).
TEST(FirstRun, TheExampleScriptTellsTheListsVerdictInTheTerminalsEncoding) {
  struct Case {
    const char* name;
    std::string verdict_line;  // the list's line, code page 850
    std::string shown;         // UTF-8
  } cases[] = {
      {"a pass", " \xCE""B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}", "Nachweis erbracht\n"},
      {"a failure", " \xCE""B\xCE{C 1 230 0 0}"s + "Tragfähigkeit nicht gewährleistet !!"_cp + "\xCE{C 768}",
       "Tragfähigkeit nicht gewährleistet !!\n"},
      {"a pass within the tolerance", " \xCE""BNachweis erbracht\xCEr  (3% Toleranz)",
       "Nachweis erbracht  (3% Toleranz)\n"},
      {"no verdict line", " Querschnitt", ""},
  };
  test_support::Temporary_Directory directory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = directory.file("B001_02.OLI");
    test_support::Write_File(list, "#OLI reserveSpaceCM 16\n\n#SHOWPARA\n0x0\n4\n-1\n \xCE""HMaximale Ausnutzung:\xCEr"
                                   "\n" + c.verdict_line + "\n#END_OF_TEXT\n0x0\n-1\n");
    const auto run = Script_Function("example-environment.sh", "List_Verdict", {list});
    EXPECT_EQ(run.exit_code, 0) << run.standard_error;
    EXPECT_EQ(run.standard_output, c.shown);
  }
}

// The scripts build with EC3_BUILD_JOBS jobs, one per processor when it is
// unset or empty, and refuse anything but a whole number from 1 up.
TEST(FirstRun, TheScriptsTakeTheirBuildJobsFromTheirVariable) {
  const auto processors = test_support::Run_Process("/usr/bin/nproc", {"nproc"}, {}, "/");
  struct Case {
    const char* value;  // null: unset
    int exit_code;
    std::string jobs;
  } cases[] = {{"3", 0, "3\n"}, {nullptr, 0, processors.standard_output}, {"", 0, processors.standard_output},
               {"0", 2, ""}, {"-j4", 2, ""}, {"2; rm -rf x", 2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::string("EC3_BUILD_JOBS=") + c.value : "EC3_BUILD_JOBS unset");
    std::map<std::string, std::string> environment;
    if (c.value) environment["EC3_BUILD_JOBS"] = c.value;
    const auto run = Script_Function("build-jobs.sh", "Build_Jobs", {}, environment);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.standard_output, c.jobs);
    if (c.exit_code != 0) {
      EXPECT_NE(run.standard_error.find("EC3_BUILD_JOBS"), std::string::npos);
    }
  }
  for (const char* script : {"run-example.sh", "run-interactive.sh", "test.sh"}) {
    SCOPED_TRACE(script);
    const std::string text = test_support::Read_File(SCRIPTS + "/" + script);
    EXPECT_EQ(text.find("nproc"), std::string::npos);
    EXPECT_NE(text.find("Build_Jobs"), std::string::npos);
  }
}

}  // namespace
