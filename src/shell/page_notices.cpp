/*
 * Each notice or question is first turned into a Notice whose lines are already split, and outside
 * a batch run broken to width, and then passes to Draw_Box. Only Show_Notice consults the shared
 * state: while held is set it queues the finished Notice instead of drawing it. Hold_Page_Notices
 * must therefore be paired with a later Show_Held_Page_Notices, or the queue is not drawn.
 */
#include "shell/page_notices.h"

#include <string_view>
#include <utility>

#include "platform/wke_messages.h"
#include "shell/measured_lines.h"
#include "shell/program_values.h"

namespace {

// The lines given, each split at its '\n'.
std::vector<std::string> Split_Lines(const std::vector<std::string>& given) {
  std::vector<std::string> lines;
  for (const std::string& line : given) {
    std::size_t start = 0;
    // Empty parts are kept: "a\n\nb" gives "a", "" and "b", and a '\n' at the end gives a last
    // empty line.
    for (std::size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(line.substr(start, end - start));
    lines.push_back(line.substr(start));
  }
  return lines;
}

struct Notice {
  std::string title;
  std::vector<std::string> lines;
};

struct Notices {
  bool held = false;
  std::vector<Notice> kept;
};

Notices& State() {
  static Notices notices;
  return notices;
}

enum class Box_Kind { notice, question };

// Fills the box and shows it; for a question, true for yes.  A batch run
// gets the lines as given, untitled: one line each on standard error.
bool Draw_Box(Box_Kind kind, const std::string& title, const std::vector<std::string>& lines) {
  Init_Message();
  if (!Program.batch_mode && !title.empty()) Set_Message_Title(title.c_str());
  for (const std::string& line : lines) Fill_Message(line.c_str());
  if (kind == Box_Kind::question) return Answer_is_Yes(1) != 0;
  Draw_Message();
  return false;
}

void Draw_Notice(const Notice& notice) { Draw_Box(Box_Kind::notice, notice.title, notice.lines); }

// The notice with its lines as its box shows them.
Notice Notice_Of(const std::string& title, const std::vector<std::string>& lines) {
  // Lines are broken here, when the notice arises, so a kept one needs no measuring when drawn.
  return {title, Program.batch_mode ? Split_Lines(lines) : Message_Box_Lines(lines)};
}

}  // namespace

std::vector<std::string> Message_Box_Lines(const std::vector<std::string>& given) {
  std::vector<std::string> lines;
  for (const std::string& line : Split_Lines(given)) {
    const std::vector<std::string> broken = Lines_Broken_To_Width(line, MESSAGE_LINE_WIDTH, MESSAGE_TEXT_FONT);
    lines.insert(lines.end(), broken.begin(), broken.end());
  }
  return lines;
}

void Show_Notice(const std::string& title, const std::vector<std::string>& lines) {
  Notices& s = State();
  Notice notice = Notice_Of(title, lines);
  if (s.held) s.kept.push_back(std::move(notice));
  else Draw_Notice(notice);
}

void Show_Notice_Now(const std::string& title, const std::vector<std::string>& lines) {
  Draw_Notice(Notice_Of(title, lines));
}

bool Ask_Question(const std::string& title, const std::vector<std::string>& lines) {
  // Ignores held, so a question can appear before notices kept earlier.
  const Notice question = Notice_Of(title, lines);
  return Draw_Box(Box_Kind::question, question.title, question.lines);
}

// A flag, not a count: one Show_Held_Page_Notices ends several holds.
void Hold_Page_Notices() { State().held = true; }

void Show_Held_Page_Notices() {
  Notices& s = State();
  // Cleared before drawing, and the list moved to a local, so that a Show_Notice during the loop
  // cannot change the vector being walked.
  s.held = false;
  const std::vector<Notice> kept = std::move(s.kept);
  s.kept.clear();
  for (const Notice& notice : kept) Draw_Notice(notice);
}
