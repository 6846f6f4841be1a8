// Links to the environment's tools, played by fake tools: small shell
// scripts that this test writes into a temporary EXEC.  They note their
// arguments in TEMP, copy the answer the test put beside them into their
// result file and end by themselves.  A started fake counts as a window of
// the titles in WKE_SPAWNED_WINDOW (Windows ANSI) until it ends, so the
// program waits for it as for the real tool.
#include "shell/tool_links.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/number_words.h"
#include "platform/px_mouse.h"
#include "platform/screen_test_support.h"
#include "platform/wke_environment.h"
#include "platform/wke_trace.h"
#include "shell/environment_services.h"
#include "support/block_reader_checks.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;
using test_support::Scoped_Environment_Variable;
using test_support::Temporary_Directory;
using test_support::Write_File;

// Window titles in Windows ANSI, as the environment shows them.
const std::string FORCE_TITLE = "WKE - Schnittgr\xF6\xDF" "enauswahl";
const std::string COMPONENT_TITLE = "WKE - Bauteilauswahl";
const std::string PLAN_TITLE = "WKE - Planbearbeitung";
const std::string BOTH_SELECTION_TITLES = COMPONENT_TITLE + "|" + FORCE_TITLE;

const char* const KANDREL = R"sh(#!/bin/sh
printf '%s\n' "$@" > "$TEMP/Kandrel.args"
if [ -f "$EXEC/Kandrel.answer" ]; then cp "$EXEC/Kandrel.answer" "$TEMP/Kandrel.tmp"; fi
)sh";

const char* const VORTAKEL = R"sh(#!/bin/sh
printf '%s\n' "$@" > "$TEMP/Vortakel.args"
if [ -f "$1" ]; then cp "$1" "$TEMP/export.seen"; fi
if [ -f "$EXEC/Vortakel.answer" ]; then cp "$EXEC/Vortakel.answer" "$TEMP/Vortakel.res"; fi
)sh";

// Extracts "member" into the directory of -o, prints two lines and ends
// with the status in EXEC/7za.status (0 without it).
const char* const SEVEN_ZIP = R"sh(#!/bin/sh
printf '%s\n' "$@" > "$TEMP/7za.args"
echo "7-Zip (fake)"
echo "Extracting archive: $2"
printf 'export of %s\n' "$2" > "${4#-o}/$3"
status=0
if [ -f "$EXEC/7za.status" ]; then status=$(cat "$EXEC/7za.status"); fi
exit $status
)sh";

// Keeps its window open until TEMP/release exists (at most 10 s).
const char* const SKIVO = R"sh(#!/bin/sh
printf '%s\n' "$@" > "$TEMP/Skivo.args"
i=0
while [ ! -e "$TEMP/release" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
)sh";

void Write_Program(const std::string& path, const std::string& text) {
  Write_File(path, text);
  fs::permissions(path, fs::perms::owner_all);
}

// EXEC with the four fakes, TEMP, the trace, and the titles that the
// started fakes count as windows of.
class Tool_Environment {
 public:
  explicit Tool_Environment(const std::string& windows = BOTH_SELECTION_TITLES)
      : exec_variable_("EXEC", exec.path().c_str()),
        temp_variable_("TEMP", temp.path().c_str()),
        window_variable_("WKE_SPAWNED_WINDOW", windows.c_str()),
        trace_variable_("WKE_TRACE", traces.file("trace").c_str()) {
    Reset_Environment_Trace();
    Write_Program(exec.file("Kandrel.exe"), KANDREL);
    Write_Program(exec.file("Vortakel.exe"), VORTAKEL);
    Write_Program(exec.file("7za"), SEVEN_ZIP);
    Write_Program(exec.file("Skivo.exe"), SKIVO);
    Free_Imported_Forces();
  }
  ~Tool_Environment() {
    Free_Imported_Forces();
    Reset_Environment_Trace();
  }
  void Component_Answer(const std::string& text) const { Write_File(exec.file("Kandrel.answer"), text); }
  void Force_Answer(const std::string& text) const { Write_File(exec.file("Vortakel.answer"), text); }
  std::string Trace() const { return Read_File(traces.file("trace")); }
  std::string Temp_File(const std::string& name) const {
    return fs::exists(temp.file(name)) ? Read_File(temp.file(name)) : "(none)";
  }

  Temporary_Directory exec, temp, traces;

 private:
  Scoped_Environment_Variable exec_variable_, temp_variable_, window_variable_, trace_variable_;
};

std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// What the message boxes showed meanwhile (without graphics mode they go to
// standard error).  A box that asks for the component remembered from an
// earlier test of this process may come first.
class Shown_Messages {
 public:
  Shown_Messages() { testing::internal::CaptureStderr(); }
  ~Shown_Messages() { Text(); }
  const std::string& Text() {
    if (!taken_) text_ = testing::internal::GetCapturedStderr();
    taken_ = true;
    return text_;
  }
  bool Holds(const std::string& part) { return Text().find(part) != std::string::npos; }

 private:
  bool taken_ = false;
  std::string text_;
};

// The answer of the component selection tool.
std::string Component_File(const std::string& export_base, const std::string& name = "Halle 3",
                           const std::string& archive = "") {
  std::string text = "4711 12\n" + Quoted(name) + " " + Quoted("Text 2") + " " + Quoted("Text 3") + "\n" +
                     Quoted(export_base) + "\n" + Quoted("Text 5") + " " + Quoted("Text 6") + "\n";
  text += archive.empty() ? "0\n" : "1\n" + Quoted(archive) + "\n";
  return text;
}

// The answer of the force selection tool: three sets of six values, each
// with its kind line and two texts, and the "Info" part with five texts per
// set when info_count is not negative.
const float SET_VALUES[3][6] = {{1.5f, -2.25f, 3.0f, 0.1f, 100.0f, -7.5f},
                                {-1500.0f, 0.0f, 180.0f, 2.5f, 450.75f, -0.125f},
                                {1e-3f, 2e3f, -3.5f, 4.0f, 5.0f, 6.0f}};
const char* const SET_VALUE_TEXTS[3] = {"1.5 -2.25 3 0.1 100 -7.5", "-1500 0 180 2.5 450.75 -0.125",
                                        "1e-3 2e3 -3.5 4 5 6"};

std::string Force_File(int n, int m, int info_count) {
  std::string text = "V:2\n" + std::to_string(n) + " " + std::to_string(m) + "\n";
  for (int i = 0; i < n; ++i)
    text += std::string(SET_VALUE_TEXTS[i % 3]) + "\n" + std::to_string(i + 1) + " 0.5 " +
            Quoted("Lk " + std::to_string(i + 1)) + " " + Quoted("Schnitt") + "\n";
  if (info_count >= 0) {
    text += std::to_string(info_count) + " Info\n";
    for (int i = 0; i < n; ++i)
      for (int k = 1; k <= 5; ++k) text += Quoted("Info " + std::to_string(i + 1) + "." + std::to_string(k)) + " ";
  }
  return text;
}

constexpr int MASK_SIX = 0x103F;  // N, V_y, V_z, M_x, M_y, M_z

TEST(Force_Import, ComponentAndForceToolsRunAndTheSetsArriveAsFloats) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/projekt/B001/Halle"));
  tools.Force_Answer(Force_File(3, 6, 3));

  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 3);

  const std::string trace = tools.Trace();
  const std::string exec = tools.exec.path().string();
  const std::size_t component = trace.find(Quoted(exec + "/Kandrel.exe 3"));
  const std::size_t forces = trace.find(Quoted(exec + "/Vortakel.exe /projekt/B001/Halle.EX2 10000 4159 1 58"));
  ASSERT_NE(component, std::string::npos) << trace;
  ASSERT_NE(forces, std::string::npos) << trace;
  EXPECT_LT(component, forces);
  EXPECT_FALSE(fs::exists(tools.temp.file("Kandrel.tmp")));

  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    float values[IMPORTED_FORCES_MAX_VALUES] = {};
    ASSERT_EQ(Get_Imported_Forces(i, values), 1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(values[k], SET_VALUES[i][k]);
  }
  const Force_Set* set = Get_Imported_Force_Set(1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->kind, 2);
  EXPECT_EQ(set->value, 0.5f);
  EXPECT_EQ(set->text_1, "Lk 2");
  EXPECT_EQ(set->text_2, "Schnitt");
  EXPECT_TRUE(set->has_info);
  EXPECT_EQ(set->info[4], "Info 2.5");

  // Outside the sets nothing is copied.
  for (int index : {3, -1}) {
    float canary[IMPORTED_FORCES_MAX_VALUES] = {42, 42, 42, 42, 42, 42};
    EXPECT_EQ(Get_Imported_Forces(index, canary), 0);
    for (float value : canary) EXPECT_EQ(value, 42.0f);
  }
  Free_Imported_Forces();
  float values[IMPORTED_FORCES_MAX_VALUES] = {};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Get_Imported_Forces(i, values), 0);
  EXPECT_EQ(Imported_Force_Set_Count(), 0);
}

TEST(Force_Import, TheSameComponentAgainOnYesAndTheSelectionAgainOnNo) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/projekt/B001/Halle"));
  tools.Force_Answer(Force_File(1, 6, 1));
  const test_support::Scenario_Run run(TOOL_LINK_SCENARIOS, "three_imports", "answer yes\nanswer no\n",
                                       {{"EXEC", tools.exec.path().string()},
                                        {"TEMP", tools.temp.path().string()},
                                        {"WKE_SPAWNED_WINDOW", BOTH_SELECTION_TITLES}});
  ASSERT_EQ(run.exit_code(), 0) << run.err();
  EXPECT_EQ(run.out(), "import 1: 1\nimport 2: 1\nimport 3: 1\n");
  // Asked in a box titled as the tool that chose the component.
  const std::string question = "Answer_is_Yes " + Quoted(COMPONENT_SELECTION_TITLE) + "\n  " + Quoted("Gleiches Bauteil") + "\n  " +
                               Quoted("(Halle 3)") + "\n  " + Quoted("wie zuvor?") + "\n";
  EXPECT_EQ(Occurrences(run.trace(), question), 2) << run.trace();  // the first import asks nothing
  const std::size_t yes = run.trace().find("Answer_is_Yes 1 -> 1\n");
  const std::size_t no = run.trace().find("Answer_is_Yes 1 -> 0\n");
  ASSERT_NE(yes, std::string::npos);
  ASSERT_NE(no, std::string::npos);
  const std::string component_tool = Quoted(tools.exec.file("Kandrel.exe") + " 3");
  EXPECT_EQ(Occurrences(run.trace(), component_tool), 2);
  EXPECT_EQ(run.trace().find(component_tool, yes), run.trace().find(component_tool, no));  // none after yes
  EXPECT_EQ(Occurrences(run.trace(), "\xAE" + tools.exec.file("Vortakel.exe") + " /projekt/B001/Halle.EX2 "), 3);
}

// The component's name comes from the component selection's result file:
// the question names its list escape byte 0xCE (╬) by its code and a
// control byte by its name, as every box names a name from a file.
TEST(Force_Import, TheQuestionNamesTheComponentsEscapeAndControlBytes) {
  const struct {
    const char* source;
    std::string name;
    std::string shown;
  } names[] = {
      {"the escape byte", "\xCE" "BNachweis erbracht", "(<CE>BNachweis erbracht)"},
      {"control bytes", "Halle\x01" "3\x1B", "(Halle<SOH>3<ESC>)"},
      {"a code-page letter stays", "Geb\x84ude \xCE", "(Geb\x84ude <CE>)"},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.source);
    const Tool_Environment tools;
    tools.Component_Answer(Component_File("/projekt/B001/Halle", n.name));
    tools.Force_Answer(Force_File(1, 6, 1));
    const test_support::Scenario_Run run(TOOL_LINK_SCENARIOS, "three_imports", "answer yes\nanswer yes\n",
                                         {{"EXEC", tools.exec.path().string()},
                                          {"TEMP", tools.temp.path().string()},
                                          {"WKE_SPAWNED_WINDOW", BOTH_SELECTION_TITLES}});
    ASSERT_EQ(run.exit_code(), 0) << run.err();
    const std::string question = "Answer_is_Yes " + Quoted(COMPONENT_SELECTION_TITLE) + "\n  " +
                                 Quoted("Gleiches Bauteil") + "\n  " + Quoted(n.shown) + "\n";
    EXPECT_EQ(Occurrences(run.trace(), question), 2) << run.trace();
    EXPECT_EQ(run.trace().find(n.name), std::string::npos) << run.trace();
  }
}

TEST(Force_Import, ResultFilesOfTheForceTool) {
  const std::string long_text(300, 'x');
  struct Case {
    const char* source;
    std::string file;  // empty: the tool writes nothing
    int max_sets;
    int result;
    int sets_with_info;
  } cases[] = {
      {"info count equal to n: five texts per set", Force_File(3, 6, 3), 10000, 3, 3},
      {"info count 2 for n = 3: three sets without info texts", Force_File(3, 6, 2), 10000, 3, 0},
      {"no info part", Force_File(3, 6, -1), 10000, 3, 0},
      {"three values per set", "V:1\n1 3\n1 2 3\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n", 10000, 1, 0},
      // A set that cannot be read exactly refuses the whole import (its box:
      // TheBoxOfASetThatCannotBeReadNamesItsValue).
      {"text missing in set 2: nothing",
       "V:1\n3 6\n1 2 3 4 5 6\n1 0 \xAE" "a\xAF \xAE" "b\xAF\n1 2 3 4 5 6\n2 0 \xAE" "a\xAF\n"
       "1 2 3 4 5 6\n3 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       10000, 0, 0},
      {"value missing in set 3: nothing",
       "V:1\n3 1\n1\n1 0 \xAE" "a\xAF \xAE" "b\xAF\n2\n2 0 \xAE" "a\xAF \xAE" "b\xAF\nx\n", 10000, 0, 0},
      {"text missing in set 1: nothing", "V:1\n2 1\n1\n1 0 Lk\n", 10000, 0, 0},
      {"not a finite number in set 2: nothing",
       "V:1\n2 1\n1\n1 0 \xAE" "a\xAF \xAE" "b\xAF\nnan\n2 0 \xAE" "a\xAF \xAE" "b\xAF\n", 10000, 0, 0},
      {"-1.500,5 in set 1: nothing", "V:1\n1 1\n-1.500,5\n1 0 \xAE" "a\xAF \xAE" "b\xAF\n", 10000, 0, 0},
      {"beyond the float range in set 1", "V:1\n1 1\n1e39\n1 0 \xAE" "a\xAF \xAE" "b\xAF\n", 10000, 0, 0},
      {"n = 0", "V:1\n0 6\n", 10000, 0, 0},
      {"m = 0", "V:1\n3 0\n", 10000, 0, 0},
      {"n negative", "V:1\n-3 6\n", 10000, 0, 0},
      {"m = 7: more values than the caller holds", Force_File(3, 7, 3), 10000, 0, 0},
      {"n above the maximum is cut to it, info kept for the sets taken", Force_File(3, 6, 3), 2, 2, 2},
      {"text of 300 characters: the texts after it still read",
       "V:1\n1 1\n1\n1 0 \xAE" + long_text + "\xAF \xAE" "b\xAF\n1 Info \xAE" "1\xAF \xAE" "2\xAF \xAE" "3\xAF \xAE"
       "4\xAF \xAE" "5\xAF\n",
       10000, 1, 1},
      {"no version line", "3 6\n", 10000, 0, 0},
      {"the tool writes nothing", "", 10000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Tool_Environment tools;
    tools.Component_Answer(Component_File("/projekt/B001/Halle"));
    if (!c.file.empty()) tools.Force_Answer(c.file);
    // A result left from an earlier selection is no answer to this one.
    Write_File(tools.temp.file("Vortakel.res"), Force_File(3, 6, 3));
    {
      Shown_Messages shown;
      EXPECT_EQ(Import_Selected_Forces(c.max_sets, MASK_SIX, 1, 58), c.result);
    }
    ASSERT_EQ(Imported_Force_Set_Count(), c.result);
    int with_info = 0;
    for (int i = 0; i < c.result; ++i) with_info += Get_Imported_Force_Set(i)->has_info;
    EXPECT_EQ(with_info, c.sets_with_info);
  }
}

// A set whose value is no number read whole, or missing, refuses the whole
// import with a box that names the set, the line and its value as written
// (a control byte by its name) with its reason; a value missing, the line
// the file ends in.
TEST(Force_Import, TheBoxOfASetThatCannotBeReadNamesItsValue) {
  const struct {
    const char* source;
    std::string file;
    std::string named;
  } cases[] = {
      {"-1.500,5", "V:1\n2 3\n1 2 3\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n-1.500,5 250 90\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 2 von 2 nicht lesbar: Zeile 5: \xAE-1.500,5\xAF ist keine g\x81ltige Zahl"},
      {"-2,000.5", "V:1\n1 3\n-2,000.5 1 1\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 3: \xAE-2,000.5\xAF ist keine g\x81ltige Zahl"},
      {"xx", "V:1\n1 3\n-7 xx 1\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 3: \xAExx\xAF ist keine g\x81ltige Zahl"},
      {"nan", "V:1\n1 3\n-7 nan 1\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 3: \xAEnan\xAF ist keine g\x81ltige Zahl"},
      {"a NUL after the digits", "V:1\n1 3\n-7 " + std::string("1\0", 2) + " 1\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 3: \xAE" "1<NUL>\xAF ist keine g\x81ltige Zahl"},
      {"a kind of 1.0", "V:1\n1 3\n-7 1 1\n1.0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 4: \xAE" "1.0\xAF ist keine ganze Zahl"},
      {"a value missing", "V:1\n1 3\n-7 1", "Satz 1 von 1 nicht lesbar: Zeile 3: ein Wert fehlt"},
      {"a text missing", "V:1\n1 3\n-7 1 1\n0 0 \xAE" "a\xAF Lk\n", "Satz 1 von 1 nicht lesbar: unvollst\x84ndig"},
      // A token is read whole, however long, and named shortened: a number
      // of 100 digits is beyond single precision (it was cut at 63
      // characters, and the box named what followed the cut).
      {"a number of 100 digits", "V:1\n1 1\n1" + std::string(99, '0') + "\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n",
       "Satz 1 von 1 nicht lesbar: Zeile 3: \xAE" "1" + std::string(20, '0') + "...\xAF ist keine g\x81ltige Zahl"},
  };
  // The lines as the file numbers them, whether they end with LF, CR LF or
  // CR (a CR file was named "Zeile 1" throughout).
  for (const std::string& line_end : test_support::Line_Ends()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.source + (", " + test_support::Line_End_Name(line_end)));
      const Tool_Environment tools;
      tools.Component_Answer(Component_File("/projekt/B001/Halle"));
      tools.Force_Answer(test_support::With_Line_Ends(c.file, line_end));
      Shown_Messages shown;
      EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
      EXPECT_EQ(Imported_Force_Set_Count(), 0);
      EXPECT_TRUE(shown.Holds(c.named)) << shown.Text();
      EXPECT_TRUE(shown.Holds("Es werden keine Schnittgr\x94\xE1" "en \x81" "bernommen.")) << shown.Text();
    }
  }
  // Every damaged word in the second set's second value, named by its line;
  // the line ends LF, CR LF and CR in turn.
  for (std::size_t k = 0; k < test_support::Damaged_Words().size(); ++k) {
    const std::string& word = test_support::Damaged_Words()[k];
    const std::string& line_end = test_support::Line_Ends()[k % 3];
    SCOPED_TRACE(Visible_Word(word) + ", " + test_support::Line_End_Name(line_end));
    const Tool_Environment tools;
    tools.Component_Answer(Component_File("/projekt/B001/Halle"));
    tools.Force_Answer(test_support::With_Line_Ends(
        "V:1\n2 2\n1 2\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n3 " + word + "\n0 0 \xAE" "a\xAF \xAE" "b\xAF\n", line_end));
    Shown_Messages shown;
    EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
    EXPECT_TRUE(shown.Holds("Satz 2 von 2 nicht lesbar: Zeile 5: \xAE" + Visible_Word(word) +
                            "\xAF ist keine g\x81ltige Zahl"))
        << shown.Text();
  }
}

// A value of more than 63 characters arrives whole: 63 zeros and "1,5" is
// 1.5 (cut at 63 characters it was 0, and "1,5" was read as the set's kind).
TEST(Force_Import, ALongNumberOfTheResultFileArrivesWhole) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/projekt/B001/Halle"));
  tools.Force_Answer("V:1\n1 2\n" + std::string(63, '0') + "1,5 -2\n7 0 \xAE" "a\xAF \xAE" "b\xAF\n");
  Shown_Messages shown;
  ASSERT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 1);
  float values[IMPORTED_FORCES_MAX_VALUES] = {};
  ASSERT_EQ(Get_Imported_Forces(0, values), 1);
  EXPECT_EQ(values[0], 1.5f);
  EXPECT_EQ(values[1], -2.0f);
  EXPECT_EQ(Get_Imported_Force_Set(0)->kind, 7);
  EXPECT_FALSE(shown.Holds("WKE - Schnittgr\x94\xE1" "enauswahl")) << shown.Text();
}

// A result file that stands there but is empty, or does not say how many
// sets of how many values it holds, is said: the person chose sets and
// gets none (it was ignored without a word).  No result file at all is
// nothing chosen: no box.
TEST(Force_Import, AResultFileWithoutItsCountsIsSaid) {
  const struct {
    const char* source;
    std::string file;
    const char* said;  // none: no box
  } cases[] = {
      {"empty", "", "der Schnittgr\x94\xE1" "enauswahl ist leer."},
      {"blanks only", " \n\n", "der Schnittgr\x94\xE1" "enauswahl ist leer."},
      {"no version line", "3 6\n", "beginnt nicht mit ihrer Version (V:)."},
      {"no line of the counts", "V:1\n", "nennt nicht die Zahl der S\x84tze und Werte."},
      {"the counts not numbers", "V:1\nx y\n", "nennt nicht die Zahl der S\x84tze und Werte."},
      {"no set", "V:1\n0 6\n", "nennt 0 S\x84tze."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Tool_Environment tools;
    tools.Component_Answer(Component_File("/projekt/B001/Halle"));
    tools.Force_Answer(c.file);
    Shown_Messages shown;
    EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
    EXPECT_TRUE(shown.Holds(c.said)) << shown.Text();
    EXPECT_TRUE(shown.Holds("Es werden keine Schnittgr\x94\xE1" "en \x81" "bernommen.")) << shown.Text();
  }
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/projekt/B001/Halle"));
  Shown_Messages shown;
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_FALSE(shown.Holds("WKE - Schnittgr\x94\xE1" "enauswahl")) << shown.Text();
}

TEST(Force_Import, TooManyValuesPerSetAreReported) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/projekt/B001/Halle"));
  tools.Force_Answer(Force_File(3, 7, 3));
  Shown_Messages shown;
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_TRUE(shown.Holds("liefert 7 Werte je Satz")) << shown.Text();
}

TEST(Force_Import, ArchivedComponentIsExtractedIntoTempAndTheCopyRemoved) {
  const Tool_Environment tools;
  const std::string archive = tools.traces.file("Projekt 7.zip");
  Write_File(archive, "archive");
  tools.Component_Answer(Component_File("/not/used", "Halle 3", archive));
  tools.Force_Answer(Force_File(1, 6, 1));

  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 1);

  const std::string temp = tools.temp.path().string();
  EXPECT_EQ(tools.Temp_File("7za.args"), "e\n" + archive + "\nAAAA.EX2\n-o" + temp + "\n-y\n");
  EXPECT_EQ(tools.Temp_File("7zprot.txt"), "7-Zip (fake)\nExtracting archive: " + archive + "\n");
  EXPECT_EQ(tools.Temp_File("Vortakel.args"), temp + "/AAAA.EX2\n10000\n4159\n1\n58\n");
  EXPECT_EQ(tools.Temp_File("export.seen"), "export of " + archive + "\n");  // the tool found it
  EXPECT_FALSE(fs::exists(tools.temp.file("AAAA.EX2")));
}

TEST(Force_Import, FailedExtractionIsReportedAndStartsNoTool) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File("/not/used", "Halle 3", tools.traces.file("missing.zip")));
  tools.Force_Answer(Force_File(1, 6, 1));
  Shown_Messages shown;
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_TRUE(shown.Holds("Das archivierte Bauteil kann nicht entpackt werden (Fehler 1).\n")) << shown.Text();
  EXPECT_EQ(tools.Trace().find("Vortakel.exe"), std::string::npos);
}

TEST(Archive_Extraction, CodesInTheOrderOfTheChecks) {
  const Tool_Environment tools;
  const std::string archive = tools.traces.file("a.zip");
  Write_File(archive, "archive");
  const std::string directory = tools.temp.path().string();
  const std::string exec = tools.exec.path().string();
  const std::string temp = tools.temp.path().string();
  struct Case {
    const char* source;
    std::string archive, directory;
    const char* exec;
    const char* temp;
    const char* status;  // exit status of the fake, none: 0
    int code;
  } cases[] = {
      {"archive not readable", tools.traces.file("missing.zip"), directory, exec.c_str(), temp.c_str(), nullptr, 1},
      {"directory not writable", archive, tools.temp.file("missing"), exec.c_str(), temp.c_str(), nullptr, 2},
      {"EXEC not set", archive, directory, nullptr, temp.c_str(), nullptr, 3},
      {"TEMP not set", archive, directory, exec.c_str(), nullptr, nullptr, 4},
      {"7-Zip ends with status 2", archive, directory, exec.c_str(), temp.c_str(), "2", 5},
      {"7-Zip missing in EXEC", archive, directory, temp.c_str(), temp.c_str(), nullptr, 5},
      {"success", archive, directory, exec.c_str(), temp.c_str(), nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    fs::remove(tools.exec.file("7za.status"));
    if (c.status) Write_File(tools.exec.file("7za.status"), c.status);
    const Scoped_Environment_Variable exec_variable("EXEC", c.exec);
    const Scoped_Environment_Variable temp_variable("TEMP", c.temp);
    EXPECT_EQ(Extract_Archived_File(c.archive.c_str(), "AAAA.EX2", c.directory.c_str()), c.code);
  }
  EXPECT_EQ(Read_File(tools.temp.file("AAAA.EX2")), "export of " + archive + "\n");
  EXPECT_EQ(Mouse_Cursor_Shape(), 0);  // the busy cursor is taken back
}

TEST(Archive_Extraction, APathWithShellWordsArrivesAsOneArgument) {
  const Tool_Environment tools;
  const std::string archive = tools.traces.file("a\" & touch HACKED & \".zip");
  Write_File(archive, "archive");
  const fs::path kept_directory = fs::current_path();
  fs::current_path(tools.traces.path());  // where a shell would have touched HACKED
  const int code = Extract_Archived_File(archive.c_str(), "AAAA.EX2", tools.temp.path().c_str());
  fs::current_path(kept_directory);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tools.Temp_File("7za.args"), "e\n" + archive + "\nAAAA.EX2\n-o" + tools.temp.path().string() + "\n-y\n");
  for (const Temporary_Directory* directory : {&tools.traces, &tools.temp, &tools.exec})
    EXPECT_FALSE(fs::exists(directory->file("HACKED")));
}

TEST(Component_Selection_Tool, LongTextsAreCutToTheirFieldsAndLongPathsRefused) {
  const Tool_Environment tools(COMPONENT_TITLE);
  const std::string name(300, 'N');
  tools.Component_Answer(Component_File("/projekt/B001/Halle", name));
  const Component_Selection* component = Select_Component(3);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(std::string(component->text_1), std::string(COMPONENT_TEXT_SIZE - 1, 'N'));
  EXPECT_STREQ(component->text_2, "Text 2");  // the rest of the long text does not spill over
  EXPECT_STREQ(component->export_base, "/projekt/B001/Halle");
  EXPECT_STREQ(component->text_6, "Text 6");
  EXPECT_EQ(component->number_1, 4711);
  EXPECT_EQ(component->number_2, 12);
  EXPECT_EQ(tools.Temp_File("Kandrel.args"), "3\n");
  EXPECT_FALSE(fs::exists(tools.temp.file("Kandrel.tmp")));

  // The longest path the reader takes whole, and one more character.
  const std::string longest = "/" + std::string(QUOTED_TEXT_MAX_LENGTH - 1, 'p');
  tools.Component_Answer(Component_File(longest));
  component = Select_Component(3);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(std::string(component->export_base), longest);
  for (const std::string& path : {longest + "q", std::string(300, 'p')}) {
    tools.Component_Answer(Component_File(path));
    Shown_Messages shown;
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_TRUE(shown.Holds("Der Pfad des gew\x84hlten Bauteils ist zu lang (" + std::to_string(path.size()) +
                            " Zeichen);\n"))
        << shown.Text();
    EXPECT_EQ(std::string(component->export_base), longest);  // the record as it was
  }
}

TEST(Force_Import, TooLongExportBaseStartsNoForceTool) {
  const Tool_Environment tools;
  tools.Component_Answer(Component_File(std::string(300, 'p')));
  tools.Force_Answer(Force_File(1, 6, 1));
  Shown_Messages shown;
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_TRUE(shown.Holds("ist zu lang (300 Zeichen)")) << shown.Text();
  EXPECT_EQ(tools.Trace().find("Vortakel.exe"), std::string::npos);
}

TEST(Component_Selection_Tool, DamagedOrMissingResultGivesNoneAndKeepsTheRecord) {
  const Tool_Environment tools(COMPONENT_TITLE);
  tools.Component_Answer(Component_File("/projekt/B001/Halle", "Halle 3", "/projekt/archiv.zip"));
  const Component_Selection* component = Select_Component(3);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->archived, 1);
  EXPECT_STREQ(component->archive, "/projekt/archiv.zip");

  // A component that is not archived clears the archive of the one before.
  tools.Component_Answer(Component_File("/projekt/B002/Stuetze", "Stütze"_cp));
  component = Select_Component(3);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->archived, 0);
  EXPECT_STREQ(component->archive, "");

  struct Case {
    const char* source;
    std::string file;
    bool message;
  } cases[] = {
      {"numbers missing", "\xAE" "a\xAF", true},
      {"fourth text missing", "1 2 \xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF 0\n", true},
      {"archive text missing", Component_File("/x").substr(0, Component_File("/x").size() - 2) + "1\n", true},
      {"nothing written", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    fs::remove(tools.exec.file("Kandrel.answer"));
    if (!c.file.empty()) tools.Component_Answer(c.file);
    Shown_Messages shown;
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_EQ(shown.Holds("unvollst\x84ndig"), c.message) << shown.Text();
    EXPECT_STREQ(component->export_base, "/projekt/B002/Stuetze");
    EXPECT_FALSE(fs::exists(tools.temp.file("Kandrel.tmp")));
  }
}

TEST(Tool_Links, AToolWhoseWindowIsOpenIsNotStartedAgain) {
  struct Case {
    const char* source;
    std::string title;
    const char* message;
    int (*run)();
  } cases[] = {
      {"force selection", FORCE_TITLE,
       "Das WKE-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-\n"
       "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie\n"
       "das Fenster und versuchen es erneut.\n",
       [] { return Run_Force_Selection_Tool("/projekt/B001/Halle.EX2", 10000, MASK_SIX, 1, 58, 0, nullptr); }},
      {"component selection", COMPONENT_TITLE,
       "Das WKE-Werkzeug zur Auswahl von Bauteilen\nist bereits aktiv. Bitte schlie\xE1" "en Sie\n"
       "das Fenster und versuchen es erneut.\n",
       [] { return Select_Component(3) ? 1 : 0; }},
      {"import: the component selection", COMPONENT_TITLE,
       "Das WKE-Werkzeug zur Auswahl von Bauteilen\nist bereits aktiv. Bitte schlie\xE1" "en Sie\n"
       "das Fenster und versuchen es erneut.\n",
       [] { return Import_Selected_Forces(10000, MASK_SIX, 1, 58); }},
      {"plan editing", PLAN_TITLE,
       "Das WKE-Werkzeug zur Planbearbeitung\nist bereits aktiv. Bitte schlie\xE1" "en Sie\n"
       "das Fenster und versuchen es erneut.\n",
       [] { return Run_Plan_Editor("B001", nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Tool_Environment tools(c.title);
    tools.Component_Answer(Component_File("/projekt/B001/Halle"));
    Write_File(tools.temp.file("release"), "");
    // The first start of the tool, still running.
    const char* sleep[] = {"sleep", "10", nullptr};
    const int first = WKESpawnv(1, "/bin/sleep", sleep);
    ASSERT_GT(first, 0);
    {
      Shown_Messages shown;
      EXPECT_EQ(c.run(), 0);
      EXPECT_TRUE(shown.Holds(c.message)) << shown.Text();
    }
    kill(first, SIGTERM);  // the child this test started
    waitpid(first, nullptr, 0);
    EXPECT_EQ(Occurrences(tools.Trace(), "-> started"), 1) << tools.Trace();  // the first start only
  }
}

TEST(Tool_Links, AToolThatCannotBeStartedIsReportedAndCountsAsNotRun) {
  struct Case {
    const char* program;
    int (*run)();
  } cases[] = {
      {"Vortakel.exe", [] { return Run_Force_Selection_Tool("/x.EX2", 10000, MASK_SIX, 1, 58, 0, nullptr); }},
      {"Kandrel.exe", [] { return Import_Selected_Forces(10000, MASK_SIX, 1, 58); }},
      {"Skivo.exe", [] { return Run_Plan_Editor("B001", nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const Tool_Environment tools;
    fs::permissions(tools.exec.file(c.program), fs::perms::owner_read | fs::perms::owner_write);
    Shown_Messages shown;
    EXPECT_EQ(c.run(), 0);
    EXPECT_TRUE(shown.Holds("Das Programm " + tools.exec.file(c.program) + " kann nicht gestartet werden.\n"))
        << shown.Text();
  }
}

TEST(Tool_Links, WithoutExecNothingStarts) {
  const Tool_Environment tools;
  const Scoped_Environment_Variable no_exec("EXEC", nullptr);
  EXPECT_EQ(Run_Plan_Editor("B001", nullptr), 0);
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_EQ(Run_Force_Selection_Tool("/x.EX2", 10000, MASK_SIX, 1, 58, 0, nullptr), 0);
  EXPECT_EQ(tools.Trace().find("WKESpawnv"), std::string::npos);
  const Scoped_Environment_Variable exec("EXEC", tools.exec.path().c_str());
  const Scoped_Environment_Variable no_temp("TEMP", nullptr);
  EXPECT_EQ(Import_Selected_Forces(10000, MASK_SIX, 1, 58), 0);
  EXPECT_EQ(tools.Trace().find("WKESpawnv"), std::string::npos);
}

TEST(Tool_Links, ForceToolArgumentsWithExtraArguments) {
  const Tool_Environment tools(FORCE_TITLE);
  const char* extra[] = {"-lk", "Ständig"_cp};
  EXPECT_EQ(Run_Force_Selection_Tool("/projekt/B001/Halle.EX2", 20, 0x1015, 1, 58, 2, extra), 1);
  EXPECT_EQ(tools.Temp_File("Vortakel.args"), "/projekt/B001/Halle.EX2\n20\n4117\n1\n58\n2\n-lk\n" +
                                                 std::string("Ständig"_cp) + "\n");
}

TEST(Force_Selection_Tool, InstalledWhenExecHoldsAnExecutableProgram) {
  const Tool_Environment tools;
  const std::string program = tools.exec.file("Vortakel.exe");
  EXPECT_EQ(Force_Selection_Tool_Installed(), 1);
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Force_Selection_Tool_Installed(), 0);  // no execute permission
  fs::remove(program);
  EXPECT_EQ(Force_Selection_Tool_Installed(), 0);  // no file
  Write_Program(program, VORTAKEL);
  const Scoped_Environment_Variable no_exec("EXEC", nullptr);
  EXPECT_EQ(Force_Selection_Tool_Installed(), 0);
}

TEST(Plan_Editor, WaitingBoxShownWhileTheToolRunsAndTheScreenGivenBack) {
  using screen_test::Count;
  const Tool_Environment tools(PLAN_TITLE);
  const Scoped_Environment_Variable drawing("WKE_TRACE_DRAWING", "1");
  Reset_Environment_Trace();
  const screen_test::Small_Screen screen("400x300");
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  for (int x = 0; x < 400; x += 7) pxLine(x, 0, 399 - x, 299);  // a background worth giving back
  std::vector<int> before;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) before.push_back(Screen_Pixel(x, y));

  // The box of 260 x 60 pixels in the centre of the 400 x 300 screen.
  constexpr int X1 = 70, Y1 = 120, X2 = 329, Y2 = 179;
  constexpr int BLUE = 0x0080FF;
  constexpr int OUTLINES = 10 * (4 * 15 - 4);  // ten squares of 15 x 15 pixels
  constexpr int FRAME = 2 * 260 + 2 * 60 - 4;
  std::atomic<bool> box_complete{false};
  int blue = 0, black = 0, white_inside = 0, frame_top = 0;
  std::thread watcher([&] {
    // Watches the screen while the main thread waits for the tool, then
    // lets the tool end.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!box_complete && std::chrono::steady_clock::now() < give_up) {
      blue = Count(X1, Y1, X2, Y2, BLUE);
      black = Count(X1, Y1, X2, Y2, screen_test::BLACK);
      white_inside = Count(X1 + 1, Y1 + 1, X1 + 10, Y1 + 10, screen_test::WHITE);
      frame_top = Count(X1, Y1, X2, Y1, screen_test::BLACK);
      box_complete = blue >= OUTLINES && black > FRAME && white_inside == 100;
      if (!box_complete) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Write_File(tools.temp.file("release"), "");
  });
  EXPECT_EQ(Run_Plan_Editor("B001", nullptr), 1);
  watcher.join();

  EXPECT_TRUE(box_complete);
  // The outlines of the ten squares, and at most one square filled. The
  // animation may be filling a square while the watcher counts, so any part
  // of one square's 13 x 13 inside may be blue.
  EXPECT_GE(blue, OUTLINES);
  EXPECT_LE(blue, OUTLINES + 13 * 13);
  EXPECT_EQ(frame_top, 260);  // the frame's top
  EXPECT_GT(black, FRAME);     // and the text
  std::vector<int> after;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) after.push_back(Screen_Pixel(x, y));
  EXPECT_TRUE(after == before);
  EXPECT_EQ(tools.Temp_File("Skivo.args"), "B001\n");
  const std::string trace = tools.Trace();
  EXPECT_NE(trace.find(Quoted(tools.exec.file("Skivo.exe") + " B001")), std::string::npos);
  EXPECT_NE(trace.find(Quoted("Warte auf Ende des Planerstellungsmoduls")), std::string::npos);
  const std::size_t busy = trace.find("setMouseCursor 6\n");
  ASSERT_NE(busy, std::string::npos);
  EXPECT_NE(trace.find("setMouseCursor 0\n", busy), std::string::npos);
  EXPECT_EQ(Mouse_Cursor_Shape(), 0);
}

TEST(Plan_Editor, SecondArgumentWhenGiven) {
  const Tool_Environment tools(PLAN_TITLE);
  Write_File(tools.temp.file("release"), "");
  EXPECT_EQ(Run_Plan_Editor("B001", "2"), 1);
  EXPECT_EQ(tools.Temp_File("Skivo.args"), "B001\n2\n");
}

}  // namespace
