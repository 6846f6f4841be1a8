#include "shell/page_notices.h"

#include "platform/wke_messages.h"

namespace {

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

void Show_Notice(const std::string& title, const std::vector<std::string>& lines) {
  Notices& s = State();
  if (s.held) s.kept.push_back({title, lines});
  else Draw_Notice({title, lines});
}

void Hold_Page_Notices() { State().held = true; }

void Show_Held_Page_Notices() {
  Notices& s = State();
  s.held = false;
  const std::vector<Notice> kept = std::move(s.kept);
  s.kept.clear();
  for (const Notice& notice : kept) Draw_Notice(notice);
}
