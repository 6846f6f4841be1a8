// The program run as a process, as the environment starts it, on a copy of
// the sample position (examples/component) in a directory of its own, for
// the tests of whole interactive sessions and their batch counterparts.
//
//     <tree>/work     the component directory the program runs in (the
//                     sample's B001_01.INP and .TXT copied there)
//     <tree>/batch    where a batch run of a saved position goes
//     <tree>/temp, dram, private   TEMP, DRAM, the private data directory
//     <tree>/trace    the trace of the environment's calls (WKE_TRACE)
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/main_sheet_places.h"
#include "platform/px_fonts.h"
#include "platform/wke_messages.h"
#include "shell/page_notices.h"
#include "support/test_support.h"

namespace app_test {

inline const std::string COMPONENT = std::string(EC3_SOURCE_ROOT "/examples/component/");

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// How often a part stands in a text.
inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The text drawn last at a place of the screen before the point at of the
// trace (drawing calls traced): the text of the last line "pxText X Y «...»"
// there, "" when none.
inline std::string Text_Drawn_Before(const std::string& trace, int x, int y, std::size_t at) {
  const std::string call = "pxText " + std::to_string(x) + " " + std::to_string(y) + " \xAE";
  const std::size_t drawn = trace.rfind(call, at);
  if (drawn == std::string::npos) return "";
  const std::size_t start = drawn + call.size();
  return trace.substr(start, trace.find('\xAF', start) - start);
}

// The utilisation of a list's final result ("max U = 1.078" gives 1.078);
// -1 when the list names none.
inline double Max_U_Of_List(const std::string& list) {
  const std::string head = "max U = ";
  const std::size_t at = list.find(head);
  return at == std::string::npos ? -1.0 : std::stod(list.substr(at + head.size(), 5));
}

// The lines of the box shown at the point at of the trace (its line
// "Draw_Message «title»"): the traced lines below it, without their quotes.
inline std::vector<std::string> Box_Lines(const std::string& trace, std::size_t at) {
  std::vector<std::string> lines;
  if (at == std::string::npos) return lines;
  for (std::size_t start = trace.find('\n', at) + 1; trace.compare(start, 3, "  \xAE") == 0;) {
    const std::size_t end = trace.find('\n', start);
    lines.push_back(trace.substr(start + 3, end - start - 4));
    start = end + 1;
  }
  return lines;
}

// The text of the box's lines put together: a line broken at a blank
// dropped it, one broken after the '/' of a path did not.
inline std::string Reason_Of_Box(const std::string& trace, std::size_t at) {
  std::string text;
  for (const std::string& line : Box_Lines(trace, at)) {
    if (!text.empty() && text.back() != '/') text += ' ';
    text += line;
  }
  return text;
}

// Width of a line in the font of a box's lines, from the font's advances.
inline int Width_In_Box_Font(const std::string& line) {
  Pop_RFont(MESSAGE_TEXT_FONT);
  const int width = pxQTxX(line.c_str(), static_cast<int>(line.size()), nullptr, nullptr, nullptr, nullptr);
  Push_RFont();
  return width;
}

class Program_Session : public ::testing::Test {
 protected:
  // The tree with the sample of plate buckling in work, and the example
  // environment of edition 160.
  void SetUp() override {
    for (const char* dir : {"work", "temp", "dram", "private", "batch"})
      std::filesystem::create_directories(tree_.path() / dir);
    for (const char* name : {"B001_01.INP", "B001_01.TXT"})
      test_support::Write_File(tree_.file(std::string("work/") + name), test_support::Read_File(COMPONENT + name));
    environment_ = {
        {"EXEC", std::string(EC3_SOURCE_ROOT "/examples/environment/EXEC")},
        {"DATA", std::string(EC3_SOURCE_ROOT "/examples/environment/DATA")},
        {"DRAM", tree_.file("dram")},
        {"TEMP", tree_.file("temp")},
        {"WKE_PRIVATE_DATAPATH", tree_.file("private")},
        {"WKE_APPLICATION_NUMBER", "160"},
        {"WKE_TRACE", tree_.file("trace")},
    };
  }

  // "ec3details B001 1 <file> 1" and the extra arguments, in the directory
  // of the tree.  Every box and question a run at the window shows has a
  // title: one without fails the test (a batch run shows none; what it
  // says goes to standard error).
  test_support::Process_Result Run(const std::string& directory, const std::vector<std::string>& extra = {},
                                   const std::string& file = "1") {
    std::vector<std::string> arguments{"ec3details", "B001", "1", file, "1"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::error_code no_trace;  // none yet: the run's trace starts at 0
    const std::uintmax_t size = std::filesystem::file_size(tree_.file("trace"), no_trace);
    const std::size_t traced = no_trace ? 0 : static_cast<std::size_t>(size);
    auto result = test_support::Run_Process(EC3_EXECUTABLE, arguments, environment_, tree_.file(directory));
    if (std::find(extra.begin(), extra.end(), "-refresh") == extra.end()) Expect_Readable_Boxes(Trace(), traced);
    return result;
  }

  // Every box and question of the trace from the point traced on (what one
  // run added) has a title, and none of its lines is wider than a box's
  // line may be (MESSAGE_LINE_WIDTH in the box's font).
  static void Expect_Readable_Boxes(const std::string& whole, std::size_t traced) {
    const std::string trace = "\n" + whole.substr(whole.size() < traced ? 0 : traced);
    // The platform's own boxes (PrintMessage) are titled, their lines its own.
    const struct {
      std::string call;
      bool lines_measured;
    } kinds[] = {{"\nDraw_Message \xAE", true}, {"\nAnswer_is_Yes \xAE", true}, {"\nPrintMessage \xAE", false}};
    for (const auto& kind : kinds)
      for (std::size_t at = trace.find(kind.call); at != std::string::npos; at = trace.find(kind.call, at + 1)) {
        const std::size_t end = trace.find('\n', at + kind.call.size());
        if (trace.compare(at + kind.call.size(), 2, "\xAF\n") == 0)
          ADD_FAILURE() << "a box without a title: " << trace.substr(at + 1, trace.find('\n', end + 1) - at - 1);
        if (!kind.lines_measured) continue;
        for (const std::string& line : Box_Lines(trace, at + 1))
          EXPECT_LE(Width_In_Box_Font(line), MESSAGE_LINE_WIDTH) << "a line wider than its box: " << line;
      }
  }

  // The run in work with the script as WKE_SCRIPT.
  test_support::Process_Result Run_Script(const std::string& script, const std::string& file = "1") {
    test_support::Write_File(tree_.file("script"), script);
    environment_["WKE_SCRIPT"] = tree_.file("script");
    return Run("work", {}, file);
  }

  // The list that a batch run writes for the position file given (with the
  // sample's position text), without a script; file: the file id, whose
  // sample's text goes with it (the edition is the environment's).
  std::string Batch_List_Of(const std::string& position, const std::string& file = "1") {
    const std::map<std::string, std::string> interactive = environment_;
    environment_.erase("WKE_SCRIPT");
    const std::string name = "B001_0" + file;
    test_support::Write_File(tree_.file("batch/" + name + ".INP"), position);
    test_support::Write_File(tree_.file("batch/" + name + ".TXT"), test_support::Read_File(COMPONENT + name + ".TXT"));
    EXPECT_EQ(Run("batch", {"-refresh"}, file).exit_code, 1);
    environment_ = interactive;
    return test_support::Read_File(tree_.file("batch/" + name + ".OLI"));
  }

  // The position (of the edition the environment names) opened at the
  // window as B001_01.INP and saved unchanged ("Ende", "speichern und
  // beenden"): the file saved.  The trace holds this session alone.
  std::string Open_And_Save_Unchanged(const std::string& position) {
    test_support::Write_File(tree_.file("work/B001_01.INP"), position);
    std::filesystem::remove(tree_.file("trace"));
    const auto result = Run_Script(test_support::Joined({"screen 1280 1024\n", END, END_SAVE}));
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File("B001_01.INP");
  }

  // A value typed into a field of a sample at the window (Type_And_Save):
  // what the case is, the edition, the sample (examples/component/
  // B001_0<sample>.INP), the script's click into the field, the text typed,
  // and the value's place in the line of the file that the test reads.
  struct Typed_Value {
    const char* source;
    const char* edition;
    const char* sample;
    const char* field;
    const char* typed;
    int value;
  };

  // The sample of the edition opened at the window as B001_01.INP, online
  // calculation switched on (so that leaving the tab would compute), the
  // value typed into its field, the edit ended with Enter and Escape, the
  // tab left and the position saved ("Ende", "speichern und beenden"); box:
  // the title of the box that the script expects as soon as the value is
  // typed, before the tab is left ("" for none).  Drawing is traced, so that
  // the trace shows what the field holds.  The file saved; the trace holds
  // this session alone.
  std::string Type_And_Save(const Typed_Value& t, const std::string& box) {
    SetUp();
    environment_["WKE_APPLICATION_NUMBER"] = t.edition;
    environment_["WKE_TRACE_DRAWING"] = "1";
    test_support::Write_File(tree_.file("work/B001_01.INP"),
                             test_support::Read_File(COMPONENT + "B001_0" + t.sample + ".INP"));
    std::filesystem::remove(tree_.file("trace"));
    const std::string at_once = box.empty() ? "" : "expect_message \"" + box + "\"\n";
    const auto result =
        Run_Script(test_support::Joined({"screen 1280 1024\n", ONLINE, t.field, "type \"", t.typed,
                                         "\"\nkey enter\nkey escape\n", at_once, TAB_2, END, END_SAVE}));
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    return Work_File("B001_01.INP");
  }

  std::string Work_File(const std::string& name) const { return test_support::Read_File(tree_.file("work/" + name)); }
  std::string Trace() const { return test_support::Read_File(tree_.file("trace")); }

  test_support::Temporary_Directory tree_;
  std::map<std::string, std::string> environment_;
};

}  // namespace app_test
