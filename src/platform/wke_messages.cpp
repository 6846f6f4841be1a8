/*
 * Collects a title and lines in one shared box and shows it as a notice or a yes/no question. The
 * filling calls only change that box; Show_Box then traces it and takes one of three ways:
 * standard error without graphics mode, the open window, or the interaction script. Showing does
 * not empty the box, so a new one has to begin with Init_Message or PrintMessage.
 */
#include "platform/wke_messages.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/display_window.h"
#include "platform/graphics_mode.h"
#include "platform/window_dialogs.h"
#include "platform/wke_script.h"
#include "platform/wke_trace.h"

namespace {

struct Message_Box {
  std::string title;
  std::vector<std::string> lines;
};

Message_Box& Box() {
  static Message_Box box;
  return box;
}

// Shows the current box; returns the answer: the person's at a window, the
// script's otherwise (none without one or without graphics mode).
Script_Answer Show_Box(const char* kind, bool question) {
  const Message_Box& box = Box();
  Trace_Environment_Call("%s %s", kind, Trace_Text(box.title.c_str()));
  for (const std::string& line : box.lines)
    Trace_Environment_Call("  %s", Trace_Text(line.c_str()));
  if (!Grafik_Mode_Active()) {
    if (!box.title.empty()) std::fprintf(stderr, "%s\n", box.title.c_str());
    for (const std::string& line : box.lines) std::fprintf(stderr, "%s\n", line.c_str());
    return Script_Answer::none;
  }
  if (Display_Window_Open()) {
    const int yes = Window_Message_Box(box.title, box.lines, question);
    return question ? (yes ? Script_Answer::yes : Script_Answer::no) : Script_Answer::ok;
  }
  std::string text = box.title;
  for (const std::string& line : box.lines) text += "\n" + line;
  // Noted before the answer is taken, because Take_Dialog_Answer may first run an expect_message
  // at the cursor, and that check must already find this box.
  Note_Message_Box(text);
  const Script_Command* answer = Take_Dialog_Answer(Script_Command_Kind::answer, std::string("a message box (") + kind + ")");
  return answer ? answer->answer : Script_Answer::none;
}

}  // namespace

void Init_Message() { Box() = Message_Box{}; }

void Set_Message_Title(const char* title) { Box().title = title ? title : ""; }

void Fill_Message(const char* line) { Box().lines.emplace_back(line ? line : ""); }

void Draw_Message() { Show_Box("Draw_Message", false); }

int Answer_is_Yes(int style) {
  const Script_Answer answer = Show_Box("Answer_is_Yes", true);
  // Both none and cancel fall through to 0.
  const int yes = answer == Script_Answer::yes || answer == Script_Answer::ok;
  Trace_Environment_Call("Answer_is_Yes %d -> %d", style, yes);
  return yes;
}

void PrintMessage(const char* text) {
  Init_Message();
  const std::string all = text ? text : "";
  std::size_t start = 0;
  // "a\nb" gives the lines "a" and "b"; the part after the last '\n' is added below the loop, so a
  // null text still gives one empty line.
  for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
    Fill_Message(all.substr(start, end - start).c_str());
  Fill_Message(all.substr(start).c_str());
  Show_Box("PrintMessage", false);
}
