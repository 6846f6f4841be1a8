// The screen in a window on an X server, with xdotool playing the person.
//
// run_display_tests.sh starts Xvfb (xvfb-run) and this program under it;
// every test starts a scenario of display_scenarios.cpp in the background
// with DISPLAY set and no interaction script, waits until the scenario says
// (on standard output or in its trace) that it shows what the test acts on,
// moves, clicks and types through xdotool, and checks what the program saw,
// as the scripted tests do.  The window's pixels are read with xwd.
//
// A test never hangs: every wait has a limit (STEP_SECONDS), a scenario ends
// itself after 60 seconds, and a watchdog ends the whole program with a
// failure after WATCHDOG_SECONDS.  Without an X server, xdotool or xwd the
// tests fail and say what is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp850_text.h"
#include "platform/png_dump.h"
#include "platform/wke_script.h"
#include "support/test_support.h"

// Xlib last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

extern char** environ;

namespace {

using test_support::Read_File;
using test_support::Temporary_Directory;

// A scenario reaches the next point the test waits for within this time,
// even in the sanitizer build on a loaded machine.
constexpr double STEP_SECONDS = 30.0;
// The whole program ends with a failure after this time.
constexpr unsigned WATCHDOG_SECONDS = 280;
// How often a wait looks again.
constexpr auto POLL_STEP = std::chrono::milliseconds(20);

std::string Display_Name() {
  const char* display = std::getenv("DISPLAY");
  return display ? display : "";
}

// The variables a client of this X server needs: its name and its
// authorization file (xvfb-run makes one).
std::map<std::string, std::string> X_Client_Environment() {
  std::map<std::string, std::string> environment{{"DISPLAY", Display_Name()}};
  if (const char* authority = std::getenv("XAUTHORITY")) environment["XAUTHORITY"] = authority;
  return environment;
}

// The full path of a program in PATH, or "".
std::string Find_Program(const char* name) {
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= directories.size();) {
    const std::size_t end = std::min(directories.find(':', start), directories.size());
    const std::string candidate = directories.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Polls until the condition holds; false after STEP_SECONDS.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(STEP_SECONDS);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(POLL_STEP);
  }
  return true;
}

// A scenario of display_scenarios running in the background, in a directory
// of its own with its trace, its standard output and error there.
class Scenario_Process {
 public:
  Scenario_Process(const std::string& scenario, std::map<std::string, std::string> environment) {
    environment["WKE_TRACE"] = directory_.file("trace");
    environment.merge(X_Client_Environment());
    std::vector<std::string> variables;
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"})
      if (const char* value = std::getenv(keep)) variables.push_back(std::string(keep) + "=" + value);
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = DISPLAY_SCENARIOS, name = scenario;
    char* argv[] = {program.data(), name.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, directory_.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, directory_.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, directory_.path().c_str());
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Scenario_Process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Scenario_Process(const Scenario_Process&) = delete;
  Scenario_Process& operator=(const Scenario_Process&) = delete;

  std::string Out() const { return Read_File(directory_.file("out")); }
  std::string Err() const { return Read_File(directory_.file("err")); }
  std::string Trace() const { return Read_File(directory_.file("trace")); }
  std::string File(const std::string& name) const { return directory_.file(name); }
  std::string State() const { return "standard output:\n" + Out() + "standard error:\n" + Err(); }

  // Waits until standard output or the trace holds the text count times.
  bool Says(const std::string& text, int count = 1) const {
    const bool said = Eventually([&] { return Count(Out(), text) >= count; });
    if (!said) ADD_FAILURE() << "the scenario never said \"" << text << "\"\n" << State();
    return said;
  }
  bool Traces(const std::string& text, int count = 1) const {
    const bool traced = Eventually([&] { return Count(Trace(), text) >= count; });
    if (!traced) ADD_FAILURE() << "the trace never showed \"" << text << "\"\n" << State();
    return traced;
  }

  // Its exit status; -1 when it did not end in time (it is then ended).
  int Exit_Status() {
    int status = 0;
    const bool ended = Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  Temporary_Directory directory_;
  pid_t pid_ = -1;
};

// xdotool with the arguments, on this display: the person.
void Person(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::map<std::string, std::string> environment = X_Client_Environment();
  environment["LC_ALL"] = "C.UTF-8";  // xdotool reads the text it types as UTF-8
  const test_support::Process_Result result =
      test_support::Run_Process(Find_Program("xdotool"), argv, environment, "/");
  EXPECT_EQ(result.exit_code, 0) << "xdotool failed: " << result.standard_error;
}

// The id of the program's window, found by its title.
std::string Program_Window() {
  std::string id;
  Eventually([&] {
    const test_support::Process_Result found = test_support::Run_Process(
        Find_Program("xdotool"), {"xdotool", "search", "--name", "^ec3details"}, X_Client_Environment(), "/");
    id = found.standard_output.substr(0, found.standard_output.find('\n'));
    return !id.empty();
  });
  return id;
}

// A picture read from an xwd file: pixels as 0xRRGGBB, rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

std::uint32_t Big_Endian_Word(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads a true-colour ZPixmap xwd file (X Window Dump, version 7: a header
// of big-endian 32-bit words, the window's name, the colour entries of 12
// bytes each, then the rows).  false when it is none.
bool Read_Xwd(const std::string& path, Picture* picture, std::string* error) {
  const std::string bytes = Read_File(path);
  if (bytes.size() < 100) return *error = "no xwd header", false;
  const auto word = [&](int i) { return Big_Endian_Word(bytes, 4 * i); };
  const std::uint32_t header_size = word(0), version = word(1), format = word(2), width = word(4), height = word(5),
                      byte_order = word(7), bits_per_pixel = word(11), bytes_per_line = word(12), red_mask = word(14),
                      green_mask = word(15), blue_mask = word(16), colours = word(19);
  if (version != 7 || format != 2 || (bits_per_pixel != 24 && bits_per_pixel != 32))
    return *error = "not a true-colour ZPixmap dump", false;
  const std::size_t data = header_size + 12 * static_cast<std::size_t>(colours);
  const std::size_t pixel_bytes = bits_per_pixel / 8;
  if (bytes.size() < data + static_cast<std::size_t>(bytes_per_line) * height) return *error = "cut short", false;
  const auto component = [](std::uint32_t pixel, std::uint32_t mask) {
    return (pixel & mask) >> std::countr_zero(mask) & 0xFF;
  };
  picture->width = static_cast<int>(width);
  picture->height = static_cast<int>(height);
  picture->pixels.clear();
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = data + static_cast<std::size_t>(y) * bytes_per_line + x * pixel_bytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixel_bytes; ++i) {
        const std::uint32_t b = static_cast<unsigned char>(bytes[at + i]);
        pixel |= byte_order == 0 ? b << (8 * i) : b << (8 * (pixel_bytes - 1 - i));
      }
      picture->pixels.push_back(component(pixel, red_mask) << 16 | component(pixel, green_mask) << 8 |
                                component(pixel, blue_mask));
    }
  return true;
}

// The window as xwd reads it from the X server.
Picture Window_Pixels(const std::string& window, const std::string& directory) {
  const std::string path = directory + "/window.xwd";
  const test_support::Process_Result dump = test_support::Run_Process(
      Find_Program("xwd"), {"xwd", "-id", window, "-silent", "-out", path}, X_Client_Environment(), "/");
  EXPECT_EQ(dump.exit_code, 0) << "xwd failed: " << dump.standard_error;
  Picture picture;
  std::string error;
  EXPECT_TRUE(Read_Xwd(path, &picture, &error)) << error;
  return picture;
}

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
  void SetUp() override {
    ASSERT_FALSE(Display_Name().empty())
        << "no X display: these tests run under Xvfb (tests/platform/run_display_tests.sh; "
           "scripts/install-dependencies.sh --tests installs xvfb)";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "the X display " << Display_Name() << " does not answer";
    XCloseDisplay(display);
    ASSERT_FALSE(Find_Program("xdotool").empty()) << "xdotool is missing (scripts/install-dependencies.sh --tests)";
    ASSERT_FALSE(Find_Program("xwd").empty()) << "xwd is missing: x11-apps (scripts/install-dependencies.sh --tests)";
  }
};

TEST_F(Display_Window, FilePromptTypedAndClickedAsItsScriptSaysAndTheWindowShowsTheRaster) {
  Scenario_Process run("text_dialog", {{"WKE_SCREEN_SIZE", "640x400"}});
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

  // The script "click 150 165 / type ... / click 500 205" played by a
  // person: the press on OK ends the edit (14) and presses OK (16).
  Person({"mousemove", "--window", window, "150", "165", "click", "1"});
  Person({"type", "--delay", "20", "/daten/lasten.txt"});
  Person({"mousemove", "--window", window, "500", "205", "click", "1"});
  EXPECT_EQ(run.Exit_Status(), 0) << run.State();
  EXPECT_EQ(run.Out(), "ready\nid 14\ntext /daten/lasten.txt\nid 16\n");
  const std::string trace = run.Trace();
  EXPECT_TRUE(Contains(trace, "display " "\xAE" + Display_Name() + "\xAF: window 640x400\n")) << trace;
  EXPECT_TRUE(Contains(trace, "Edit_Prop_Sheet -> 14\n"));
}

TEST_F(Display_Window, EveryKeyOfTheScriptsKeyTableArrivesWithTheScriptsCode) {
  // The script's key names and the keys a person presses for them.
  struct Key {
    const char* script;
    const char* pressed;
  } keys[] = {
      {"enter", "Return"},     {"return", "KP_Enter"}, {"escape", "Escape"},   {"esc", "Escape"},
      {"tab", "Tab"},          {"backspace", "BackSpace"}, {"space", "space"}, {"f1", "F1"},
      {"home", "Home"},        {"up", "Up"},           {"pageup", "Prior"},    {"left", "Left"},
      {"right", "Right"},      {"end", "End"},         {"down", "Down"},       {"pagedown", "Next"},
      {"insert", "Insert"},    {"delete", "Delete"},   {"del", "KP_Delete"},   {"ctrlend", "ctrl+End"},
      {"ctrlhome", "ctrl+Home"}, {"ctrla", "ctrl+a"},  {"ctrlc", "ctrl+c"},    {"ctrlv", "ctrl+v"},
      {"ctrlx", "ctrl+x"},
  };
  Scenario_Process run("keys", {{"WKE_SCREEN_SIZE", "640x400"}});
  ASSERT_TRUE(run.Says("ready")) << run.State();
  const std::string window = Program_Window();
  ASSERT_FALSE(window.empty()) << run.State();
  Person({"mousemove", "--window", window, "100", "100"});  // the keys go to the window under the pointer

  std::string expected = "ready\n";
  std::vector<std::string> pressed{"key", "--delay", "20"};
  for (const Key& key : keys) {
    Interaction_Script script;
    std::string error;
    ASSERT_EQ(Parse_Interaction_Script(std::string("key ") + key.script, &script, &error), 0) << error;
    expected += "key " + std::to_string(script.commands[0].keys[0]) + "\n";
    pressed.push_back(key.pressed);
  }
  Person(pressed);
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
  Scenario_Process run("close", {{"WKE_SCREEN_SIZE", "640x400"}});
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
  EXPECT_TRUE(Contains(trace, "Answer_is_Yes 1 -> 0\n")) << trace;
  EXPECT_TRUE(Contains(trace, "Answer_is_Yes 1 -> 1\n")) << trace;
  EXPECT_TRUE(Contains(trace, "close callback -> 0x8000: the environment ends the program\n")) << trace;
}

TEST_F(Display_Window, DialogsAreAnsweredAtTheWindow) {
  // A directory for the file chooser: "Textdateien (*.txt)" lists [..],
  // [sub], a.txt and c.txt (b.dat is filtered out).
  Temporary_Directory files;
  std::filesystem::create_directory(files.path() / "sub");
  for (const char* name : {"a.txt", "b.dat", "c.txt"}) test_support::Write_File(files.file(name), "");
  const std::string directory = files.path().string();
  Scenario_Process run("dialogs", {{"WKE_SCREEN_SIZE", "800x600"}, {"DISPLAY_TEST_DIRECTORY", directory}});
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

void Watchdog(int) {
  const char message[] = "display window tests: the watchdog ended the run after its time limit\n";
  [[maybe_unused]] const ssize_t written = write(2, message, sizeof message - 1);
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGALRM, Watchdog);
  alarm(WATCHDOG_SECONDS);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
