// The file-name prompt that the scripted scenarios (platform_scenarios.cpp)
// and the window's (display_scenarios.cpp) both run, so that a person at
// the window and a script can be held to the same observations.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "platform/prop_sheets.h"

namespace prompt_scenario {

// One observation on standard output, a line, written at once.
__attribute__((format(printf, 1, 2))) inline void Say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Defines the prompt on top of the sheets: a text field (id 14) at (112,
// 159) over name (260 characters and the zero), cancel (15) at (112, 195)
// and OK (16) at (494, 195).  The caller activates it.
inline void Define_File_Prompt(char* name) {
  Define_Prop_Sheet(100, 100, 529, 223, 1, 1, "DATEI ZUM LESEN", 5, 1);
  Add_Text_to_PS(112, 159, 45, 1, 14, name);
  Set_Text_Button_to_ScrollMode(260);
  Add_Single_Button_to_PS(112, 195, SYMBOLIC_BREAK_RASTER, 15);
  Add_Single_Button_to_PS(494, 195, SYMBOLIC_OK_RASTER, 16);
}

// Runs the prompt until cancel or OK, saying every id and, after an edit,
// the text; then closes it.
inline void Run_File_Prompt(const char* name) {
  for (;;) {
    const int id = Edit_Prop_Sheet();
    Say("id %d", id);
    if (id == 14) Say("text %s", name);
    if (id == 15 || id == 16) break;
  }
  Undefine_Prop_Sheet();
}

}  // namespace prompt_scenario
