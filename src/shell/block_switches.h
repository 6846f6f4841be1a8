// The switches of the position file and the values they may take: the
// file's own lines (head line, stiffening), the blocks of the material, the
// cross-section, the crane rail, the buckling options, the fatigue and the
// load introduction, the load block and the print settings.  A block whose
// switch lies outside its documented values comes from a damaged file: its
// reader refuses the whole block, so that no verification runs with a
// setting that no page can show (a bearing stiffener of -1, a load flange of
// -1, a crane-girder switch of 2) or that the program does not know at all.
// Each switch is read within its values as it is read (Read_Block_Switch,
// shell/position_file_text.h), which names the word refused by its line,
// as written and with the values offered.
#pragma once

#include "shell/position_file_text.h"

// The values of an on/off switch.
inline constexpr int SWITCH_OFF = 0;
inline constexpr int SWITCH_ON = 1;

// An on/off switch of a block: 0 or 1.
inline bool Read_On_Off(File_Words& words, int* value) {
  return Read_Block_Switch(words, value, SWITCH_OFF, SWITCH_ON);
}
