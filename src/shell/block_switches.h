// The switches of the position file and the values they may take: the
// file's own lines (head line, stiffening), the blocks of the material, the
// cross-section, the crane rail, the buckling options, the fatigue and the
// load introduction, the load block and the print settings.  A block whose
// switch lies outside its documented values comes from a damaged file: its
// reader refuses the whole block, so that no verification runs with a
// setting that no page can show (a bearing stiffener of -1, a load flange of
// -1, a crane-girder switch of 2) or that the program does not know at all.
#pragma once

#include <initializer_list>

// One switch as read, with its smallest and largest documented value.
struct Block_Switch {
  int value;
  int lowest;
  int highest;
};

// The values of an on/off switch.
inline constexpr int SWITCH_OFF = 0;
inline constexpr int SWITCH_ON = 1;

// true when every switch lies within its documented values.
inline bool Switches_Within_Range(std::initializer_list<Block_Switch> switches) {
  for (const Block_Switch& s : switches)
    if (s.value < s.lowest || s.value > s.highest) return false;
  return true;
}

// An on/off switch.
inline Block_Switch On_Off(int value) { return {value, SWITCH_OFF, SWITCH_ON}; }
