// The parts of the sheets' stand-in that need no screen and no input: the
// script reader, the one-line editing, the reading of typed numbers and the
// fitting of sheets into the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/prop_sheets.h"
#include "platform/short_edit.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_keys.h"
#include "platform/wke_script.h"

namespace {

TEST(ScriptReader, CommandsAndTheirArguments) {
  Interaction_Script script;
  std::string error;
  ASSERT_EQ(Parse_Interaction_Script("# comment\r\n"
                                     "screen 800 600\n"
                                     "user_string UseSheetOkShortKey \"1\"\n"
                                     "\n"
                                     "  click 10 20 right\n"
                                     "key Enter 328 ctrlv\n"
                                     "type \"a\\\"b\\\\\\xE1\"\n"
                                     "wheel -3\n"
                                     "modifiers shift+ctrl\n"
                                     "answer cancel\n"
                                     "choose_file \"C:\\\\daten\\\\x y.txt\"\n"
                                     "choose_file cancel\n"
                                     "choose_file \"cancel\"\n"
                                     "special_char \"\\xE1\"\n"
                                     "menu 2\n"
                                     "expect_message \"Die Datei\"\n",
                                     &script, &error),
            0)
      << error;
  EXPECT_EQ(script.screen_width, 800);
  EXPECT_EQ(script.screen_height, 600);
  ASSERT_EQ(script.user_strings.size(), 1u);
  EXPECT_EQ(script.user_strings[0].second, "1");
  ASSERT_EQ(script.commands.size(), 12u);
  const auto& c = script.commands;
  EXPECT_EQ(c[0].kind, Script_Command_Kind::click);
  EXPECT_EQ(c[0].line, 5);
  EXPECT_EQ(c[0].x, 10);
  EXPECT_EQ(c[0].y, 20);
  EXPECT_EQ(c[0].button, 2);
  EXPECT_EQ(c[1].keys, (std::vector<int>{WKE_KEY_ENTER, WKE_KEY_UP, WKE_KEY_CTRL_V}));
  EXPECT_EQ(c[2].keys, (std::vector<int>{'a', '"', 'b', '\\', 0xE1}));
  EXPECT_EQ(c[3].number, -3);
  EXPECT_EQ(c[4].number, WKE_MODIFIER_SHIFT | WKE_MODIFIER_CTRL);
  EXPECT_EQ(c[5].answer, Script_Answer::cancel);
  EXPECT_EQ(c[6].text, "C:\\daten\\x y.txt");
  EXPECT_TRUE(c[7].cancel);
  EXPECT_FALSE(c[8].cancel);  // a quoted "cancel" is a file name
  EXPECT_EQ(c[8].text, "cancel");
  EXPECT_EQ(c[9].number, 0xE1);
  EXPECT_EQ(c[10].number, 2);
  EXPECT_EQ(c[11].text, "Die Datei");
}

TEST(ScriptReader, FaultsNameTheirLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"move 1\n", "line 1: usage: move X Y"},
      {"\nklick 1 2\n", "line 2: unknown command \xAEklick\xAF"},
      {"key Strg\n", "line 1: usage: key NAME|CODE ..."},
      {"key 600\n", "line 1: usage: key NAME|CODE ..."},
      {"type abc\n", "line 1: usage: type \"TEXT\""},
      {"type \"abc\n", "line 1: text without closing quote"},
      {"type \"a\\qb\"\n", "line 1: unknown escape \\q"},
      {"wheel 0\n", "line 1: usage: wheel N (N not 0)"},
      {"answer vielleicht\n", "line 1: usage: answer ok|yes|no|cancel"},
      {"menu 0\n", "line 1: usage: menu N|cancel"},
      {"screen 10 10\n", "line 1: usage: screen W H (320 x 200 to 8192 x 8192 pixels)"},
      {"click 1 2 middle\n", "line 1: usage: click X Y [left|right]"},
      {"wait -5\n", "line 1: usage: wait MS"},
      {"close now\n", "line 1: usage: close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Interaction_Script script;
    std::string error;
    EXPECT_EQ(Parse_Interaction_Script(c.script, &script, &error), 1);
    EXPECT_EQ(error, c.error);
  }
}

std::string Typed(const std::string& start, int max_length, const std::vector<int>& keys, Line_Edit_End* end) {
  Line_Edit edit = Start_Line_Edit(start, max_length);
  *end = Line_Edit_End::none;
  for (const int key : keys)
    if ((*end = Apply_Line_Edit_Key(&edit, key)) != Line_Edit_End::none) break;
  return edit.text;
}

TEST(LineEditing, KeysOnATextSelectedWhole) {
  struct Case {
    const char* what;
    const char* start;
    int max_length;
    std::vector<int> keys;
    const char* text;
    Line_Edit_End end;
  } cases[] = {
      {"typing replaces the whole text", "2.00", 32, {'1', ',', '5', WKE_KEY_ENTER}, "1,5", Line_Edit_End::moved_on},
      {"Tab moves on", "a", 5, {WKE_KEY_TAB}, "a", Line_Edit_End::moved_on},
      {"Up leaves", "a", 5, {'7', WKE_KEY_UP}, "7", Line_Edit_End::left},
      {"Down leaves", "a", 5, {WKE_KEY_DOWN}, "a", Line_Edit_End::left},
      {"Escape cancels", "a", 5, {'x', WKE_KEY_ESCAPE}, "x", Line_Edit_End::cancelled},
      {"the text is cut to its length", "abcdef", 4, {}, "abcd", Line_Edit_End::none},
      {"no more than the length", "", 3, {'a', 'b', 'c', 'd'}, "abc", Line_Edit_End::none},
      {"End, then append", "ab", 9, {WKE_KEY_END, 'c'}, "abc", Line_Edit_End::none},
      {"Left from a selection goes to its start", "ab", 9, {WKE_KEY_LEFT, 'x'}, "xab", Line_Edit_End::none},
      {"Backspace removes the selection", "abc", 9, {WKE_KEY_BACKSPACE}, "", Line_Edit_End::none},
      {"Backspace then one character", "abc", 9, {WKE_KEY_END, WKE_KEY_BACKSPACE}, "ab", Line_Edit_End::none},
      {"Delete at the caret", "abc", 9, {WKE_KEY_HOME, WKE_KEY_DELETE}, "bc", Line_Edit_End::none},
      {"Delete at the end does nothing", "abc", 9, {WKE_KEY_END, WKE_KEY_DELETE}, "abc", Line_Edit_End::none},
      {"Ctrl+A selects again", "abc", 9, {WKE_KEY_END, WKE_KEY_CTRL_A, 'z'}, "z", Line_Edit_End::none},
      {"other keys change nothing", "abc", 9, {WKE_KEY_F1, WKE_KEY_PAGE_UP, 127}, "abc", Line_Edit_End::none},
      {"code-page-850 letters", "", 9, {0x81, 0xE1}, "\x81\xE1", Line_Edit_End::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Line_Edit_End end;
    EXPECT_EQ(Typed(c.start, c.max_length, c.keys, &end), c.text);
    EXPECT_EQ(end, c.end);
  }
}

TEST(LineEditing, CopyCutAndPasteGoThroughTheClipboard) {
  Line_Edit_End end;
  WKESetClipboardText("");
  EXPECT_EQ(Typed("Lk 1", 9, {WKE_KEY_CTRL_X}, &end), "");
  char buffer[16];
  EXPECT_EQ(WKEGetClipboardText(buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "Lk 1");
  WKESetClipboardText("12345\r\nzweite Zeile");
  // Pasted at the end: only the first line, and only what fits.
  EXPECT_EQ(Typed("ab", 5, {WKE_KEY_END, WKE_KEY_CTRL_V}, &end), "ab123");
  EXPECT_EQ(Typed("ab", 9, {WKE_KEY_CTRL_C, WKE_KEY_END, WKE_KEY_CTRL_V}, &end), "abab");
}

TEST(LineEditing, TypedNumbers) {
  struct Case {
    const char* text;
    int result;
    double value;
  } cases[] = {
      {"1,5", 0, 1.5},    {" 2.25 ", 0, 2.25}, {"-3e2", 0, -300.0}, {"+4", 0, 4.0},     {"0,001", 0, 0.001},
      {"abc", 1, 0.0},    {"", 1, 0.0},        {"  ", 1, 0.0},      {"1,000.5", 1, 0.0}, {"1.5x", 1, 0.0},
      {"inf", 1, 0.0},    {"nan", 1, 0.0},     {"+-1", 1, 0.0},
      // Beyond the range of a double: the infinity of its sign, for the
      // program to refuse aloud; too close to 0: 0.
      {"1e999", 2, HUGE_VAL}, {"-1e999", 2, -HUGE_VAL}, {"1e-999", 0, 0.0},
      // A zero typed with a minus sign is 0, never -0 (a file saved once
      // held "-0.000000"), however it is written.
      {"-0", 0, 0.0},     {"-0.0", 0, 0.0},    {"-0,0", 0, 0.0},    {" -0.000 ", 0, 0.0}, {"-0e5", 0, 0.0},
      {"-1e-999", 0, 0.0}, {"+0", 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0.0;
    EXPECT_EQ(Read_Edited_Number(c.text, &value), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
}

// The text a number field showed when it was entered leaves its value as
// held, to the last bit, whatever blanks stand around it; a changed text is
// read and taken, or kept out where it is no number.
TEST(LineEditing, ATextLeftAsShownKeepsTheValueHeld) {
  struct Case {
    const char* source;
    const char* shown;
    const char* text;
    double held;
    Edited_Number result;
    double value;
  } cases[] = {
      {"t_w 6.04 mm shown 6.0", "6.0", "6.0", 6.04, Edited_Number::kept, 6.04},
      {"blanks around", "6.0", " 6.0 ", 6.04, Edited_Number::kept, 6.04},
      {"a_R 19.797 cm shown 19.8", "19.8", "19.8", 19.797000000000001, Edited_Number::kept, 19.797000000000001},
      {"V_z 180.004 kN shown 180.00", "180.00", "180.00", 180.004, Edited_Number::kept, 180.004},
      {"a signed zero held", "-0.00", "-0.00", -0.0, Edited_Number::kept, -0.0},
      {"the same number written otherwise", "6.0", "6.00", 6.04, Edited_Number::taken, 6.0},
      {"a comma for the point", "6.0", "6,0", 6.04, Edited_Number::taken, 6.0},
      {"-0 typed over 0.00", "0.00", "-0", 0.0, Edited_Number::taken, 0.0},
      {"-0 typed over 5.00", "5.00", "-0", 5.0, Edited_Number::taken, 0.0},
      {"beyond the range", "6.0", "1e999", 6.04, Edited_Number::taken, HUGE_VAL},
      {"emptied", "6.0", "", 6.04, Edited_Number::no_number, 6.04},
      {"no number", "6.0", "6.0x", 6.04, Edited_Number::no_number, 6.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    double value = c.held;
    EXPECT_EQ(Take_Edited_Number(c.shown, c.text, &value), c.result);
    EXPECT_EQ(std::memcmp(&value, &c.value, sizeof value), 0) << value;
  }
}

// A number wider than its field is shown with an exponent, with as many
// digits as fit, never cut to another number (1e9 in "%6.2f" once read
// "100000"); what the field shows reads back as the number rounded to the
// digits shown.
TEST(LineEditing, NumbersWiderThanTheirFieldAreShownWithAnExponent) {
  struct Case {
    const char* format;
    double value;
    int width;
    const char* shown;
  } cases[] = {
      {"%6.2f", 1.05, 6, "  1.05"},         // fits: as formatted
      {"%6.2f", 1e9, 6, "   1e9"},          // 1000000000.00 does not
      {"%6.2f", -1e9, 6, "  -1e9"},
      {"%7.1f", 12345678.9, 7, "1.235e7"},  // rounded to the digits that fit
      {"%6.1f", 123456.7, 6, "1.23e5"},
      {"%6.1f", 99999.9, 6, "   1e5"},      // 9.9999e4 does not fit
      {"%6.1f", 1e300, 6, " 1e300"},
      {"%6.1f", -1.5e5, 6, "-1.5e5"},
      {"%5.1f", -123456.0, 5, " -1e5"},
      {"%3.1f", -1.6e100, 3, "-2e100"},     // not even one digit fits: wider than the field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    const std::string shown = Fit_Field_Number(c.format, c.value, c.width);
    EXPECT_EQ(shown, c.shown);
    double read = 0.0;
    ASSERT_EQ(Read_Edited_Number(shown, &read), 0);
    // Rounded to the digits shown: at most half a unit of its leading digit.
    EXPECT_NEAR(read, c.value, 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(c.value)))));
  }
}

TEST(SheetFrames, RectanglesAreMovedIntoTheScreenBase) {
  Set_Prop_Sheet_Screen_Base(2, 2, 1270, 1014);
  struct Case {
    int in[4];
    int out[4];
  } cases[] = {
      {{100, 100, 400, 300}, {100, 100, 400, 300}},     // inside: unchanged
      {{1100, 900, 1400, 1100}, {970, 814, 1270, 1014}},  // past the right and bottom edges
      {{-50, -20, 100, 80}, {2, 2, 152, 102}},           // past the left and top edges
      {{0, 0, 2000, 300}, {2, 2, 2002, 302}},            // wider than the base: at its left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in[0]);
    int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, c.out[0]);
    EXPECT_EQ(y1, c.out[1]);
    EXPECT_EQ(x2, c.out[2]);
    EXPECT_EQ(y2, c.out[3]);
  }
}

}  // namespace
