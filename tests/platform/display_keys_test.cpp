// Keys of a window as the program gets them: X keysyms (the layout, Shift
// and AltGr already applied by the X library) with the modifiers held, to the
// codes of wke_keys.h.  Expected codes: the key table of wke_keys.h and the
// code-page-850 table (ä 0x84, Ä 0x8E, ß 0xE1, § 0xF5), σ at the byte the
// fonts draw it at (cp850_text.h).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/display_window.h"
#include "platform/wke_keys.h"

namespace {

TEST(WindowKeys, KeysymsGiveTheProgramsKeyCodes) {
  constexpr int none = 0, shift = WKE_MODIFIER_SHIFT, ctrl = WKE_MODIFIER_CTRL, alt = WKE_MODIFIER_ALT;
  struct Case {
    const char* source;
    unsigned long keysym;
    int modifiers;
    int code;
  } cases[] = {
      {"Enter", XK_Return, none, WKE_KEY_ENTER},
      {"Enter of the number block", XK_KP_Enter, none, WKE_KEY_ENTER},
      {"Shift+Tab is Tab", XK_ISO_Left_Tab, shift, WKE_KEY_TAB},
      {"F1", XK_F1, none, WKE_KEY_F1},
      {"F2: 256 + scan code 60", XK_F2, none, 316},
      {"End", XK_End, none, WKE_KEY_END},
      {"Ctrl+End", XK_End, ctrl, WKE_KEY_CTRL_END},
      {"Ctrl+Home of the number block", XK_KP_Home, ctrl, WKE_KEY_CTRL_HOME},
      {"Delete of the number block", XK_KP_Delete, none, WKE_KEY_DELETE},
      {"Ctrl+A", XK_a, ctrl, WKE_KEY_CTRL_A},
      {"Ctrl+Shift+V", XK_V, ctrl | shift, WKE_KEY_CTRL_V},
      {"Ctrl+X", XK_x, ctrl, WKE_KEY_CTRL_X},
      {"Alt+x keeps its character, getkeymask tells Alt", XK_x, alt, 'x'},
      {"a digit of the number block", XK_KP_7, none, '7'},
      {"the decimal point of the number block", XK_KP_Decimal, none, '.'},
      {"ä", XK_adiaeresis, none, 0x84},
      {"Ä", XK_Adiaeresis, shift, 0x8E},
      {"ß", XK_ssharp, none, 0xE1},
      {"§", XK_section, none, 0xF5},
      {"@ by AltGr+Q: the keysym is @ already", XK_at, none, '@'},
      {"σ as a Unicode keysym", 0x10003C3UL, none, 0xCC},
      {"€: code page 850 has none", XK_EuroSign, none, -1},
      {"a dead key alone", XK_dead_acute, none, -1},
      {"Shift alone", XK_Shift_L, shift, -1},
      {"AltGr alone", XK_ISO_Level3_Shift, none, -1},
      {"a control character as a Unicode keysym", 0x1000007UL, none, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Key_Code_Of_Keysym(c.keysym, c.modifiers), c.code);
  }
}

}  // namespace
