// The screen in a window on an X server, with xdotool playing the person.
//
// tests/support/run_under_xvfb.sh starts Xvfb and this program under it;
// every test starts a scenario of display_scenarios.cpp in the background
// with DISPLAY set and no interaction script, waits until the scenario says
// (on standard output or in its trace) that it shows what the test acts on,
// moves, clicks and types through xdotool, and checks what the program saw,
// as the scripted tests do.  The window's pixels are read with xwd.
//
// A test never hangs and never passes without a display: see
// support/display_session.h.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/png_dump.h"
#include "platform/wke_script.h"
#include "support/display_session.h"
#include "support/test_support.h"

// Xlib last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using namespace display_session;

// Pixels in which the window differs from the PNG of the raster, with the
// first one described.
int Differing_Pixels(const Picture& window, const PNG_Image& raster, std::string* first) {
  if (window.width != raster.width || window.height != raster.height) {
    *first = "window " + std::to_string(window.width) + "x" + std::to_string(window.height) + ", raster " +
             std::to_string(raster.width) + "x" + std::to_string(raster.height);
    return window.width * window.height + 1;
  }
  int differing = 0;
  for (std::size_t i = 0; i < window.pixels.size(); ++i)
    if (window.pixels[i] != raster.pixels[i] && differing++ == 0) {
      char text[96];
      std::snprintf(text, sizeof text, "at (%zu, %zu) window %06X, raster %06X", i % window.width,
                    i / window.width, window.pixels[i], raster.pixels[i]);
      *first = text;
    }
  return differing;
}

// An X connection of the test's own: the window manager's part (the close
// button) and another program's window over the program's.
class Desktop {
 public:
  Desktop() : display_(XOpenDisplay(nullptr)) {}
  ~Desktop() {
    if (display_) XCloseDisplay(display_);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // What a window manager sends when the person presses the close button.
  void Press_Close_Button(const std::string& window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, event.xclient.window, False, NoEventMask, &event);
    XSync(display_, False);
  }

  // The window's title as window managers read it (_NET_WM_NAME, UTF-8).
  std::string Title(const std::string& window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, std::stoul(window), XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024, False,
                       XInternAtom(display_, "UTF8_STRING", False), &type, &format, &items, &left, &data);
    std::string title = data ? std::string(reinterpret_cast<const char*>(data), items) : "";
    if (data) XFree(data);
    return title;
  }

  // Puts each keysym that the keyboard map lacks on a keycode that has none,
  // as a German keyboard has them, so that xdotool types it without
  // changing the map for each key (its changes race with the program's
  // reading of the map on a loaded machine).  Returns false when no spare
  // keycode is left.
  bool Add_To_Keyboard_Map(const std::vector<KeySym>& keysyms) {
    int first = 0, last = 0;
    XDisplayKeycodes(display_, &first, &last);
    int per_keycode = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &per_keycode);
    if (!map) return false;
    auto mapped = [&](KeySym keysym) {
      for (int i = 0; i < (last - first + 1) * per_keycode; ++i)
        if (map[i] == keysym) return true;
      return false;
    };
    std::vector<int> spare;
    for (int code = last; code >= first; --code) {
      bool empty = true;
      for (int k = 0; k < per_keycode; ++k) empty = empty && map[(code - first) * per_keycode + k] == NoSymbol;
      if (empty) spare.push_back(code);
    }
    bool all = true;
    std::size_t next = 0;
    for (const KeySym keysym : keysyms) {
      if (mapped(keysym)) continue;
      if (next == spare.size()) {
        all = false;
        break;
      }
      // Lower and upper case on one key, as on a keyboard.
      KeySym lower = 0, upper = 0;
      XConvertCase(keysym, &lower, &upper);
      KeySym row[2] = {lower, upper};
      XChangeKeyboardMapping(display_, spare[next++], 2, row, 1);
    }
    XFree(map);
    XSync(display_, False);
    return all;
  }

  // Another window over the rectangle for a moment, then gone: the part of
  // the program's window it covered must be painted again.
  void Cover_And_Uncover(int x, int y, int width, int height) {
    const int screen = DefaultScreen(display_);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display_, screen);
    const Window cover = XCreateWindow(display_, RootWindow(display_, screen), x, y, width, height, 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, cover);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XDestroyWindow(display_, cover);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class Display_Window : public ::testing::Test {
 protected:
  void SetUp() override { Check_Display_At_Hand(); }
};

TEST_F(Display_Window, FilePromptTypedAndClickedAsItsScriptSaysAndTheWindowShowsTheRaster) {
  Background_Scenario run(DISPLAY_SCENARIOS, "text_dialog", {{"WKE_SCREEN_SIZE", "640x400"}});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << "no window titled ec3details\n" << run.State();

  // The window shows exactly the raster the program drew, colour bands and
  // sheet alike, before and after another window covered part of it.
  PNG_Image raster;
  std::string error;
  ASSERT_EQ(Read_PNG_File(run.File("screen.png").c_str(), &raster, &error), 0) << error;
  Temporary_Directory shots;
  std::string first;
  EXPECT_EQ(Differing_Pixels(Window_Pixels(window, shots.path().string()), raster, &first), 0) << first;
  Desktop desktop;
  desktop.Cover_And_Uncover(60, 80, 300, 200);
  EXPECT_TRUE(Eventually([&] {
    return Differing_Pixels(Window_Pixels(window, shots.path().string()), raster, &first) == 0;
  })) << "after the cover went: " << first;

  // The script of the scripted file prompt played by a person: the press on
  // OK ends the edit (14) and presses OK (16).
  Play_As_Person(window, "click 150 165\ntype \"/daten/lasten.txt\"\nclick 500 205\n");
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), "ready\nid 14\ntext /daten/lasten.txt\nid 16\n");
  const std::string trace = run.Trace();
  EXPECT_TRUE(Contains(trace, "display " "\xAE" + Display_Name() + "\xAF: window 640x400\n")) << trace;
  EXPECT_TRUE(Contains(trace, "Edit_Prop_Sheet -> 14\n"));
}

TEST_F(Display_Window, EveryKeyOfTheScriptsKeyTableArrivesWithTheScriptsCode) {
  Background_Scenario run(DISPLAY_SCENARIOS, "keys", {{"WKE_SCREEN_SIZE", "640x400"}});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Person({"mousemove", "--window", window, "100", "100"});  // the keys go to the window under the pointer

  std::string expected = "ready\n";
  std::vector<std::string> pressed{"key", "--delay", "20"};
  for (const Script_Key& key : SCRIPT_KEYS) {
    Interaction_Script script;
    std::string error;
    ASSERT_EQ(Parse_Interaction_Script(std::string("key ") + key.script, &script, &error), 0) << error;
    expected += "key " + std::to_string(script.commands[0].keys[0]) + "\n";
    pressed.push_back(key.pressed);
  }
  Person(pressed);
  Desktop desktop;
  ASSERT_TRUE(desktop.Add_To_Keyboard_Map({XK_adiaeresis, XK_odiaeresis, XK_udiaeresis, XK_ssharp, XK_at, XK_section,
                                           XK_dead_acute, XK_EuroSign}));
  // Umlauts as their keysyms: lower case typed, upper case with Shift as on
  // a German keyboard; each arrives as its code-page-850 byte.  A dead key
  // alone and the euro sign (code page 850 has none) give no key.
  Person({"type", "--delay", "20", "äöüß@§"});
  Person({"key", "--delay", "20", "shift+adiaeresis", "shift+odiaeresis", "shift+udiaeresis", "dead_acute",
          "EuroSign", "q"});
  for (const char c : std::string("äöüß@§ÄÖÜ"_cp)) expected += "key " + std::to_string(static_cast<unsigned char>(c)) + "\n";
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), expected);
}

TEST_F(Display_Window, CloseButtonAsksAndEndsTheProgramOnlyOnYes) {
  Background_Scenario run(DISPLAY_SCENARIOS, "close", {{"WKE_SCREEN_SIZE", "640x400"}});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Person({"mousemove", "--window", window, "300", "300"});
  Desktop desktop;
  const std::string question = "  \xAE" "Aktuelle Bearbeitung abbrechen?\xAF\n";
  desktop.Press_Close_Button(window);
  ASSERT_TRUE(run.Traces(question));
  Person({"key", "Escape"});  // Nein: the window stays, the sheet goes on
  ASSERT_TRUE(run.Says("kept"));
  Person({"mousemove", "--window", window, "160", "160", "click", "1"});
  ASSERT_TRUE(run.Says("id 1"));
  desktop.Press_Close_Button(window);
  ASSERT_TRUE(run.Traces(question, 2));
  Person({"key", "Return"});  // Ja
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), "ready\nkept\nid 1\nclosing\n");
  const std::string trace = run.Trace();
  EXPECT_EQ(Count(trace, "the user closes the frame at the window\n"), 2) << trace;
  EXPECT_TRUE(Contains(trace, "Answer_is_Yes 1 -> 0\nclose callback -> 0x0\n")) << trace;
  EXPECT_TRUE(Contains(trace, "Answer_is_Yes 1 -> 1\n")) << trace;
  EXPECT_TRUE(Contains(trace, "close callback -> 0x8000\nend of run (0): the environment closes the program\n"))
      << trace;
}

TEST_F(Display_Window, WindowIsTitledWithTheProgramThePositionAndTheFrameTitle) {
  Background_Scenario run(DISPLAY_SCENARIOS, "title", {}, {"B001", "1", "2", "7"});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Desktop desktop;
  EXPECT_EQ(desktop.Title(window), "ec3details – B001 7 – Position 7: Kranbahnträger");
  Person({"mousemove", "--window", window, "10", "10", "key", "q"});
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
}

TEST_F(Display_Window, DialogsAreAnsweredAtTheWindow) {
  // A directory for the file chooser: "Textdateien (*.txt)" lists [..],
  // [sub], a.txt and c.txt (b.dat is filtered out).
  Temporary_Directory files;
  std::filesystem::create_directory(files.path() / "sub");
  for (const char* name : {"a.txt", "b.dat", "c.txt"}) test_support::Write_File(files.file(name), "");
  const std::string directory = files.path().string();
  Background_Scenario run(DISPLAY_SCENARIOS, "dialogs", {{"WKE_SCREEN_SIZE", "800x600"}, {"DISPLAY_TEST_DIRECTORY", directory}});
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Person({"mousemove", "--window", window, "100", "100"});

  // Notice: Enter is OK.  Question: Escape is no.
  ASSERT_TRUE(run.Traces("PrintMessage "));
  Person({"key", "Return"});
  ASSERT_TRUE(run.Traces("Answer_is_Yes \xAE" "Frage\xAF"));
  Person({"key", "Escape"});
  // The chooser on the 800 x 600 screen: (140, 90) to (659, 509); its list
  // rows from y 142, 18 pixels each, so a.txt (the third row) at y 178 to
  // 195; the name field at (200, 442).  a.txt pressed twice is chosen.
  ASSERT_TRUE(run.Traces("WKEGetFileNameEx 0x1000 "));
  Person({"mousemove", "--window", window, "200", "187", "click", "--repeat", "2", "--delay", "200", "1"});
  // A name typed and Enter: to save, it need not exist.
  ASSERT_TRUE(run.Traces("WKEGetFileNameEx 0x2000 "));
  Person({"mousemove", "--window", window, "210", "452", "click", "1"});
  Person({"type", "--delay", "20", "neu.txt"});
  Person({"key", "Return"});
  // Escape cancels.
  ASSERT_TRUE(run.Traces("WKEGetFileNameEx 0x1000 ", 2));
  Person({"key", "Escape"});
  // The menu at (300, 200): rows of 18 pixels from y 202; the greyed second
  // entry does nothing, the third is chosen and its function called.
  ASSERT_TRUE(run.Traces("Menue_Manager 3"));
  Person({"mousemove", "--window", window, "310", "229", "click", "1"});
  Person({"mousemove", "--window", window, "310", "247", "click", "1"});
  // The picker on the 800 x 600 screen: (180, 171) to (619, 428), its cells
  // from (192, 207), 26 x 22; 0x84 (ä) is the fifth cell of the first row.
  ASSERT_TRUE(run.Traces("\xAESonderzeichen\xAF"));
  Person({"mousemove", "--window", window, "308", "217", "click", "1"});

  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), "notice\nquestion 0\nchooser 0 " + directory + "/a.txt\nchooser 0 " + directory +
                           "/neu.txt\nchooser 1 \nmenu function\nmenu 2\nspecial 132\n");
}

TEST_F(Display_Window, PressThatOpensAQuestionIsNoAnswerToIt) {
  // The question "Speichern?" is 240 x 108 pixels, centred on the 640 x 400
  // screen: (200, 146) to (439, 253), "Ja" at (240, 220) to (311, 241).  The
  // press at (275, 230) that opens it lies on "Ja"; its release there must
  // not answer: Escape then answers no.
  Background_Scenario run(DISPLAY_SCENARIOS, "press_opens_question", {{"WKE_SCREEN_SIZE", "640x400"}});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Person({"mousemove", "--window", window, "275", "230", "click", "1"});
  ASSERT_TRUE(run.Traces("Answer_is_Yes \xAE" "Frage\xAF"));
  Person({"key", "Escape"});
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), "ready\npressed at 275 230\nquestion 0\n");
}

TEST_F(Display_Window, WithAScriptOrWithoutAnAnsweringServerTheRunStaysHeadless) {
  // A scripted run never asks the X server, whatever DISPLAY names; without
  // a server that answers the run ends as it always did when nobody types.
  struct Case {
    const char* source;
    const char* display;
    const char* script;
    int exit_status;
    const char* out;
    const char* err;
  } cases[] = {
      {"script with a display at hand", nullptr, "type \"ab\"\nkey 113\n", 0, "ready\nkey 97\nkey 98\n", ""},
      {"no script, no display", "", nullptr, 3, "ready\n",
       "WKE: the interaction script has ended while the program waits for input (getkey)\n"},
      {"no script, a display that does not answer", ":4711", nullptr, 3, "ready\n",
       "WKE: the display \xAE:4711\xAF does not answer; the program runs without a window\n"
       "WKE: the interaction script has ended while the program waits for input (getkey)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::map<std::string, std::string> environment = X_Client_Environment();
    if (c.display) environment["DISPLAY"] = c.display;
    const test_support::Scenario_Run run(DISPLAY_SCENARIOS, "keys", c.script, environment);
    EXPECT_EQ(run.exit_code(), c.exit_status) << run.err();
    EXPECT_EQ(run.out(), c.out);
    EXPECT_EQ(run.err(), c.err);
    EXPECT_FALSE(Contains(run.trace(), ": window ")) << run.trace();
    EXPECT_FALSE(Contains(run.trace(), "input from the window")) << run.trace();
  }
}

}  // namespace

int main(int argc, char** argv) { return display_session::Run_Display_Tests(argc, argv); }
