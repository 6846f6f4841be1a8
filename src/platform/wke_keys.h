// Key codes and modifier bits of the environment's keyboard.
//
// A key arrives as one int: a printable character as its code-page-850 byte
// (32 to 255), the control keys as their ASCII codes, and the keys without a
// character as 256 plus the keyboard's scan code.  getkeymask reports the
// modifier keys held down as a bit mask.
#pragma once

inline constexpr int WKE_KEY_CTRL_A = 1;      // select all
inline constexpr int WKE_KEY_CTRL_C = 3;      // copy
inline constexpr int WKE_KEY_BACKSPACE = 8;
inline constexpr int WKE_KEY_TAB = 9;
inline constexpr int WKE_KEY_ENTER = 13;
inline constexpr int WKE_KEY_CTRL_V = 22;     // paste
inline constexpr int WKE_KEY_CTRL_X = 24;     // cut
inline constexpr int WKE_KEY_ESCAPE = 27;
inline constexpr int WKE_KEY_F1 = 315;
inline constexpr int WKE_KEY_HOME = 327;
inline constexpr int WKE_KEY_UP = 328;
inline constexpr int WKE_KEY_PAGE_UP = 329;
inline constexpr int WKE_KEY_LEFT = 331;
inline constexpr int WKE_KEY_RIGHT = 333;
inline constexpr int WKE_KEY_END = 335;
inline constexpr int WKE_KEY_DOWN = 336;
inline constexpr int WKE_KEY_PAGE_DOWN = 337;
inline constexpr int WKE_KEY_INSERT = 338;
inline constexpr int WKE_KEY_DELETE = 339;
inline constexpr int WKE_KEY_CTRL_END = 373;
inline constexpr int WKE_KEY_CTRL_HOME = 375;

// Largest key code the keyboard delivers.
inline constexpr int WKE_KEY_MAX = 511;

// Modifier bits of getkeymask.
inline constexpr int WKE_MODIFIER_SHIFT = 1;
inline constexpr int WKE_MODIFIER_CTRL = 2;
inline constexpr int WKE_MODIFIER_ALT = 4;

// 1 when the key is a character that goes into a text (32 to 255 except
// 127).
inline constexpr int Is_Text_Key(int key) { return key >= 32 && key <= 255 && key != 127; }
