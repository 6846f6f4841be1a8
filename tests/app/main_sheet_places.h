// Script lines that click the main sheet's own places on the default screen
// of 1280 x 1024 pixels, from its layout rules: register members 70 pixels
// wide and 71 apart from x = 4 (tab 1 at x 40, tab 2 at 110, the third
// member at 181, the fourth at 252, all at y 30); the icon bar from x 1280
// - 428 = 852, each icon at its offset plus 852, y 9 to 45 (the online icon
// 897 to 941, "Vorschau" 1052 to 1093, "Ende" 1232 to 1273); the content
// area's top left at (9, 55).  The end dialog is centred on (640, 512)
// (shared_dialog_scenarios_test.cpp): OK at (725, 570), its radio "beenden
// ohne zu speichern" at (545, 526), its cancel at (550, 570).
#pragma once

namespace app_test {

inline constexpr const char* TAB_1 = "click 40 30\n";
inline constexpr const char* TAB_2 = "click 110 30\n";
inline constexpr const char* THIRD_MEMBER = "click 181 30\n";   // tab 3 of 162 and 163, tab 4 of 160
inline constexpr const char* FOURTH_MEMBER = "click 252 30\n";  // tab 4 of 162 and 163
inline constexpr const char* ONLINE = "click 919 27\n";
inline constexpr const char* ANNEX = "click 972 27\n";
inline constexpr const char* PRINT_SETTINGS = "click 1027 27\n";
inline constexpr const char* PREVIEW = "click 1072 27\n";
inline constexpr const char* PRINT = "click 1117 27\n";
inline constexpr const char* PLOT = "click 1162 27\n";
inline constexpr const char* HELP = "click 1207 27\n";
inline constexpr const char* END = "click 1252 27\n";
inline constexpr const char* END_SAVE = "click 725 570\n";
inline constexpr const char* END_DISCARD = "click 545 526\nclick 725 570\n";
inline constexpr const char* END_CANCEL = "click 550 570\n";

}  // namespace app_test
