#include "output/numbered_headings.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "output/list_text_writer.h"
#include "platform/oli_layout.h"
#include "platform/cp850_text.h"

int Current_Heading_Level = 1;

namespace {

struct Heading_Numbering {
  int counters[MAX_HEADING_LEVEL] = {};  // current number of levels 1 to 6
  int no_numbering = 0;                  // headings carry no number
  int bookmark_depth = MAX_HEADING_LEVEL;  // deepest level with a bookmark
  int group_level = 1;                   // deepest level that opens a bookmark group
  int last_group_level = -1;             // level of the group opened last, -1 none
};

Heading_Numbering numbering;

// Vertical moves of the list layout, in cm.
constexpr double HEADING_DROP_CM = 0.254;        // before every numbered heading
constexpr double HEADING_KEEP_CM = 3.0;          // kept with the heading on one page
constexpr double LEVEL_1_SPACE_AFTER_CM = 0.1;   // space after a level-1 heading
constexpr double LEVEL_1_MOVE_AFTER_CM = 0.1;    // move after a level-1 heading
constexpr double LEVEL_1_MOVE_BACK_CM = -0.19;  // move back after a level-1 heading of Write_Numbered_Heading
constexpr double LEVEL_0_DROP_CM = 0.114;        // before an unnumbered line

// The caption as every list text writes its numbers (Format_List_Text).
std::string Format_Caption(const char* format, va_list args) {
  char caption[MAX_HEADING_TEXT_LENGTH + 1] = "";
  if (Format_List_Text(caption, sizeof caption, format, args) < 0) caption[0] = '\0';
  return caption;
}

// Level 0: an unnumbered emphasised line in running text.
void Write_Emphasised_Line(std::FILE* list, const std::string& caption) {
  OLI_setYPositionCM(list, 1, LEVEL_0_DROP_CM);
  const int style = Get_Text_Style();
  Set_Text_Style(TEXT_STYLE_RUNNING);
  Write_List_Text(list, "%s%s%s\n", "╬H"_cp, caption.c_str(), "╬r"_cp);
  Set_Text_Style(style);
  Close_Text_Block(list);
}

// Steps of a heading after its bookmark code is known.
void Write_Heading(std::FILE* list, int level, const std::string& caption, int bookmark_code) {
  if (level == 0) {
    Write_Emphasised_Line(list, caption);
    return;
  }
  Write_Heading_Body(list, level, caption.c_str(), 1, bookmark_code);
}

}  // namespace

void Setup_Heading_Numbering(int no_numbering) {
  std::fill(std::begin(numbering.counters), std::end(numbering.counters), 0);
  numbering.last_group_level = -1;
  numbering.no_numbering = no_numbering;
}

void Set_Bookmark_Depth(int level) { numbering.bookmark_depth = level; }

void Set_Bookmark_Group_Level(int level) { numbering.group_level = level; }

void Write_Numbered_Heading(std::FILE* list, int level, const char* format, ...) {
  if (!list || level < 0) return;
  va_list args;
  va_start(args, format);
  const std::string caption = Format_Caption(format, args);
  va_end(args);

  int code = BOOKMARK_ENTRY;
  if (level > 0 && level <= std::min(numbering.group_level, numbering.bookmark_depth - 1)) {
    int closes = 0;
    if (numbering.last_group_level == level) closes = 1;
    if (numbering.last_group_level > level) closes = numbering.last_group_level - level + 1;
    for (int i = 0; i < closes; ++i) OLI_setBookmark(list, BOOKMARK_CLOSE_GROUP, nullptr);
    numbering.last_group_level = level;
    code = BOOKMARK_OPEN_GROUP;
  }
  Write_Heading(list, level, caption, code);
  if (level == 1) OLI_setYPositionCM(list, 1, LEVEL_1_MOVE_BACK_CM);
}

void Write_Heading_With_Bookmark(std::FILE* list, int level, int bookmark_code, const char* format, ...) {
  if (!list || level < 0) return;
  va_list args;
  va_start(args, format);
  const std::string caption = Format_Caption(format, args);
  va_end(args);
  Write_Heading(list, level, caption, bookmark_code);
}

void Write_Heading_Body(std::FILE* list, int level, const char* caption, int bookmark_wanted,
                        int bookmark_code) {
  if (!list || level < 1) return;
  const int e = std::min(level, MAX_HEADING_LEVEL);
  ++numbering.counters[e - 1];
  std::fill(numbering.counters + e, std::end(numbering.counters), 0);

  OLI_setYPositionCM(list, 1, HEADING_DROP_CM);
  OLI_reserveSpaceCM(list, HEADING_KEEP_CM);

  std::string text;
  if (!numbering.no_numbering) {
    text = "╬@"_cp;
    for (int i = 0; i < e; ++i) text += std::to_string(numbering.counters[i]) + ".";
    text += ' ';
  }
  text += caption ? caption : "";
  if (text.size() > MAX_HEADING_TEXT_LENGTH) text.resize(MAX_HEADING_TEXT_LENGTH);

  if (bookmark_wanted && e <= numbering.bookmark_depth) OLI_setBookmark(list, bookmark_code, text.c_str());

  if (level == 1) {
    Set_Text_Style(TEXT_STYLE_HEADING_1);
    Write_List_Text(list, "%s\n", text.c_str());
    Add_Paragraph_Space(LEVEL_1_SPACE_AFTER_CM);
    Close_Text_Block(list);
    OLI_setYPositionCM(list, 1, LEVEL_1_MOVE_AFTER_CM);
  } else {
    Set_Text_Style(TEXT_STYLE_RUNNING);
    Write_List_Text(list, "%s%s%s\n", "╬H"_cp, text.c_str(), "╬r"_cp);
    Close_Text_Block(list);
  }
}
