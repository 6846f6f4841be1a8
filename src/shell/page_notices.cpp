#include "shell/page_notices.h"

#include <string_view>
#include <utility>

#include "platform/px_fonts.h"
#include "platform/wke_messages.h"
#include "shell/measured_lines.h"

namespace {

// Where a line of a box may break: after a blank (dropped with the break)
// or after the '/' of a path.
constexpr const char* MESSAGE_BREAKS = " /";

// Appends the lines of one line of text (without '\n') as the box shows
// them; the font of the box's lines is selected.  The blanks a line breaks
// at are dropped; blanks alone before a break give no line.
void Append_Broken_Line(const std::string& line, std::vector<std::string>& lines) {
  const std::vector<std::string_view> pieces = Break_Line_To_Width(line, MESSAGE_LINE_WIDTH, MESSAGE_BREAKS);
  if (pieces.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    if (i + 1 < pieces.size()) {
      const std::size_t end = piece.find_last_not_of(' ');
      if (end == std::string_view::npos) continue;
      piece = piece.substr(0, end + 1);
    }
    lines.emplace_back(piece);
  }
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

void Draw_Notice(const Notice& notice) {
  Init_Message();
  if (!notice.title.empty()) Set_Message_Title(notice.title.c_str());
  for (const std::string& line : notice.lines) Fill_Message(line.c_str());
  Draw_Message();
}

}  // namespace

std::vector<std::string> Message_Box_Lines(const std::vector<std::string>& given) {
  std::vector<std::string> lines;
  Pop_RFont(MESSAGE_TEXT_FONT);
  for (const std::string& line : given) Append_Broken_Line(line, lines);
  Push_RFont();
  return lines;
}

void Show_Notice(const std::string& title, const std::vector<std::string>& lines) {
  Notices& s = State();
  Notice notice{title, Message_Box_Lines(lines)};
  if (s.held) s.kept.push_back(std::move(notice));
  else Draw_Notice(notice);
}

void Hold_Page_Notices() { State().held = true; }

void Show_Held_Page_Notices() {
  Notices& s = State();
  s.held = false;
  const std::vector<Notice> kept = std::move(s.kept);
  s.kept.clear();
  for (const Notice& notice : kept) Draw_Notice(notice);
}
