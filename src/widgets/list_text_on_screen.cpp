#include "widgets/list_text_on_screen.h"

#include <vector>

#include "platform/cp850_text.h"
#include "platform/oli_viewer/oli_text.h"
#include "widgets/area_items.h"

namespace {

// A run raised to stand for a multiplication: the list's dot ("╬/.╬r").
constexpr std::string_view RAISED_DOT = ".";
// The screen fonts have no middle dot (0xFA draws "³").
constexpr const char* TIMES = "×"_cp;
// An index stands this much below the line's baseline.
constexpr int INDEX_DY = 2;

std::vector<oli_viewer::List_Run> Runs_Of(std::string_view list_text) {
  oli_viewer::Text_Style style;
  std::vector<oli_viewer::List_Run> runs;
  oli_viewer::Split_List_Runs(list_text, style, runs);
  return runs;
}

}  // namespace

std::string Box_Text_Of_List_Text(std::string_view list_text) {
  std::string text;
  for (const oli_viewer::List_Run& run : Runs_Of(list_text)) {
    if (run.tab) {
      text += ' ';
    } else if (run.style.superscript && run.bytes == RAISED_DOT) {
      text += TIMES;
    } else {
      if (run.style.subscript) text += '_';
      if (run.style.superscript) text += '^';
      text += run.bytes;
    }
  }
  return text;
}

int Add_Area_List_Text(int area, int x, int y, std::string_view list_text, int font, int index_font, int colour) {
  for (const oli_viewer::List_Run& run : Runs_Of(list_text)) {
    const bool times = run.style.superscript && run.bytes == RAISED_DOT;
    const std::string text = run.tab ? std::string(" ") : times ? std::string(TIMES) : std::string(run.bytes);
    int run_font = font, run_y = y;
    if (!times && run.style.subscript) {
      run_font = index_font;
      run_y = y + INDEX_DY;
    }
    Add_Area_Text(area, x, run_y, text.c_str(), run_font, colour, 0);
    x += Measure_In_Font(text.c_str(), run_font);
  }
  return x;
}
