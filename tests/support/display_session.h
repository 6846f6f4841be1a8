// A session at a window on an X server for the display tests: the program
// under test runs in the background with DISPLAY set and no interaction
// script, xdotool plays the person, xwd reads the window's pixels.  The tests
// run under Xvfb (run_under_xvfb.sh beside this header starts it); a test
// fixture calls Check_Display_At_Hand first, so that the tests fail and say
// what is missing without an X server, xdotool or xwd.
//
// Nothing here waits without a limit: every wait gives up after
// STEP_SECONDS, a background run is ended when the object goes, and
// Run_Display_Tests ends the whole test program after WATCHDOG_SECONDS.
#pragma once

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
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace display_session {

using test_support::Read_File;
using test_support::Temporary_Directory;

// A scenario reaches the next point the test waits for within this time,
// even in the sanitizer build on a loaded machine.
inline constexpr double STEP_SECONDS = 30.0;
// The whole program ends with a failure after this time.
inline constexpr unsigned WATCHDOG_SECONDS = 280;
// How often a wait looks again.
inline constexpr auto POLL_STEP = std::chrono::milliseconds(20);

inline std::string Display_Name() {
  const char* display = std::getenv("DISPLAY");
  return display ? display : "";
}

// The variables a client of this X server needs: its name and its
// authorization file (xvfb-run makes one).
inline std::map<std::string, std::string> X_Client_Environment() {
  std::map<std::string, std::string> environment{{"DISPLAY", Display_Name()}};
  if (const char* authority = std::getenv("XAUTHORITY")) environment["XAUTHORITY"] = authority;
  return environment;
}

// The full path of a program in PATH, or "".
inline std::string Find_Program(const char* name) {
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

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Polls until the condition holds; false after STEP_SECONDS.
template <typename Condition>
inline bool Eventually(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(STEP_SECONDS);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(POLL_STEP);
  }
  return true;
}

// Whether the X server on DISPLAY answers now: xdotool asks it for its
// screen's size; the answer's error text in *error otherwise.
inline bool Display_Answers(std::string* error = nullptr) {
  const std::string xdotool = Find_Program("xdotool");
  if (Display_Name().empty() || xdotool.empty()) {
    if (error) *error = Display_Name().empty() ? "DISPLAY is not set" : "xdotool is missing";
    return false;
  }
  const test_support::Process_Result answer =
      test_support::Run_Process(xdotool, {"xdotool", "getdisplaygeometry"}, X_Client_Environment(), "/");
  if (error) *error = answer.standard_error;
  return answer.exit_code == 0;
}

// Waits until the X server on DISPLAY answers, at most STEP_SECONDS (a
// loaded machine may keep it from answering for a while); false with the
// last answer's error text in *error when it never did.
inline bool Wait_For_Display(std::string* error = nullptr) {
  std::string last;
  const bool answered = Eventually([&] { return Display_Answers(&last); });
  if (error) *error = last;
  return answered;
}

// What a program that cannot reach its X server says on standard error
// (platform/display_window.cpp) before it runs on without a window.
inline constexpr const char* NO_WINDOW_NOTICE = "the program runs without a window";

// A program running in the background in a directory, with its standard
// output and error in the files "out" and "err" there, with the X client's
// variables, the sanitizers' options and PATH, and the given variables.
class Background_Program {
 public:
  Background_Program(const std::string& program, const std::vector<std::string>& arguments,
                     std::map<std::string, std::string> environment, const std::string& directory)
      : directory_(directory) {
    environment.merge(X_Client_Environment());
    std::vector<std::string> variables;
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"})
      if (const char* value = std::getenv(keep)) variables.push_back(std::string(keep) + "=" + value);
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : words) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A program of the display tests is started only once its X server
    // answers, so that it finds its window; otherwise the test says why
    // and nothing is started.
    if (!Display_Name().empty()) {
      std::string error;
      if (!Wait_For_Display(&error)) {
        ADD_FAILURE() << "the X display " << Display_Name() << " did not answer within " << STEP_SECONDS
                      << " s; " << program << " is not started: " << error;
        return;
      }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, File("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, File("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, directory_.c_str());
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    started_ = pid_ > 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Background_Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Background_Program(const Background_Program&) = delete;
  Background_Program& operator=(const Background_Program&) = delete;

  std::string File(const std::string& name) const { return directory_ + "/" + name; }
  std::string Out() const { return Read_File(File("out")); }
  std::string Err() const { return Read_File(File("err")); }
  std::string State() const { return "standard output:\n" + Out() + "standard error:\n" + Err(); }

  // Whether it runs or ran: false when it could not be started.
  bool Started() const { return started_; }

  // Its exit status; -1 when it did not end in time (it is then ended) or
  // was never started.
  int Exit_Status() {
    if (pid_ <= 0) return -1;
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
  std::string directory_;
  pid_t pid_ = -1;
  bool started_ = false;
};

// A scenario program (support/scenario_driver.h) running one scenario in
// the background, in a directory of its own with its trace, its standard
// output and error there, with the X client's variables and the given ones.
// Arguments before the scenario's name are passed first (a program that
// reads the environment's command line).
class Background_Scenario {
 public:
  Background_Scenario(const std::string& program_path, const std::string& scenario,
                      std::map<std::string, std::string> environment,
                      const std::vector<std::string>& arguments_before = {})
      : program_(program_path, With(arguments_before, scenario), With_Trace(std::move(environment)),
                 directory_.path().string()) {}

  std::string Out() const { return program_.Out(); }
  std::string Err() const { return program_.Err(); }
  std::string Trace() const { return Read_File(directory_.file("trace")); }
  std::string File(const std::string& name) const { return directory_.file(name); }
  std::string State() const { return program_.State(); }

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

  int Exit_Status() { return program_.Exit_Status(); }

 private:
  static std::vector<std::string> With(std::vector<std::string> words, const std::string& last) {
    words.push_back(last);
    return words;
  }
  std::map<std::string, std::string> With_Trace(std::map<std::string, std::string> environment) const {
    environment["WKE_TRACE"] = directory_.file("trace");
    return environment;
  }

  Temporary_Directory directory_;  // before the program, which runs in it
  Background_Program program_;
};

// xdotool with the arguments, on this display: the person.
inline void Person(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::map<std::string, std::string> environment = X_Client_Environment();
  environment["LC_ALL"] = "C.UTF-8";  // xdotool reads the text it types as UTF-8
  const test_support::Process_Result result =
      test_support::Run_Process(Find_Program("xdotool"), argv, environment, "/");
  EXPECT_EQ(result.exit_code, 0) << "xdotool failed: " << result.standard_error;
}

// The id of a window whose title matches the pattern (xdotool's regular
// expression), waited for; "" when none opened in time.
inline std::string Window_Named(const std::string& pattern) {
  std::string id;
  Eventually([&] {
    const test_support::Process_Result found = test_support::Run_Process(
        Find_Program("xdotool"), {"xdotool", "search", "--name", pattern}, X_Client_Environment(), "/");
    id = found.standard_output.substr(0, found.standard_output.find('\n'));
    return !id.empty();
  });
  return id;
}

// The id of the program's window, found by its title.
inline std::string Program_Window() { return Window_Named("^ec3details"); }

// The id of the window of the program started in run, found by its title;
// "" when it opened none in time.  A program that could not reach its X
// server (it says so and runs on without a window) fails the test at once
// with what it said, rather than later in a script that meets no window.
inline std::string Program_Window(const Background_Program& run) {
  if (!run.Started()) return "";
  std::string id;
  Eventually([&] {
    if (Contains(run.Err(), NO_WINDOW_NOTICE)) return true;
    const test_support::Process_Result found = test_support::Run_Process(
        Find_Program("xdotool"), {"xdotool", "search", "--name", "^ec3details"}, X_Client_Environment(), "/");
    id = found.standard_output.substr(0, found.standard_output.find('\n'));
    return !id.empty();
  });
  if (id.empty() && Contains(run.Err(), NO_WINDOW_NOTICE))
    ADD_FAILURE() << "the program could not reach the X display " << Display_Name() << ":\n" << run.Err();
  return id;
}

// A picture read from an xwd file: pixels as 0xRRGGBB, rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

inline std::uint32_t Big_Endian_Word(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads a true-colour ZPixmap xwd file (X Window Dump, version 7: a header
// of big-endian 32-bit words, the window's name, the colour entries of 12
// bytes each, then the rows).  false when it is none.
inline bool Read_Xwd(const std::string& path, Picture* picture, std::string* error) {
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
inline Picture Window_Pixels(const std::string& window, const std::string& directory) {
  const std::string path = directory + "/window.xwd";
  const test_support::Process_Result dump = test_support::Run_Process(
      Find_Program("xwd"), {"xwd", "-id", window, "-silent", "-out", path}, X_Client_Environment(), "/");
  EXPECT_EQ(dump.exit_code, 0) << "xwd failed: " << dump.standard_error;
  Picture picture;
  std::string error;
  EXPECT_TRUE(Read_Xwd(path, &picture, &error)) << error;
  return picture;
}


// The keys of the interaction script's key table (docs/interaction-script.md)
// and the keys a person presses for them, as xdotool names them.
struct Script_Key {
  const char* script;
  const char* pressed;
};
inline constexpr Script_Key SCRIPT_KEYS[] = {
    {"enter", "Return"},       {"return", "KP_Enter"},     {"escape", "Escape"},  {"esc", "Escape"},
    {"tab", "Tab"},            {"backspace", "BackSpace"}, {"space", "space"},    {"f1", "F1"},
    {"home", "Home"},          {"up", "Up"},               {"pageup", "Prior"},   {"left", "Left"},
    {"right", "Right"},        {"end", "End"},             {"down", "Down"},      {"pagedown", "Next"},
    {"insert", "Insert"},      {"delete", "Delete"},       {"del", "KP_Delete"},  {"ctrlend", "ctrl+End"},
    {"ctrlhome", "ctrl+Home"}, {"ctrla", "ctrl+a"},        {"ctrlc", "ctrl+c"},   {"ctrlv", "ctrl+v"},
    {"ctrlx", "ctrl+x"},
};

// Plays the input lines of an interaction script as the person at the
// window: "move X Y", "click X Y [left|right]", "type \"TEXT\"" (no
// escapes) and "key NAME ..." with the names of SCRIPT_KEYS; "screen" lines
// are skipped.  Other lines fail the test.
inline void Play_As_Person(const std::string& window, const std::string& script) {
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    const std::string line = script.substr(start, end - start);
    start = end + 1;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == ' ') {
        ++i;
      } else if (line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        words.push_back(line.substr(i + 1, close - i - 1));
        i = close == std::string::npos ? line.size() : close + 1;
      } else {
        const std::size_t blank = std::min(line.find(' ', i), line.size());
        words.push_back(line.substr(i, blank - i));
        i = blank;
      }
    }
    if (words.empty() || words[0] == "screen") continue;
    if (words[0] == "move" && words.size() == 3) {
      Person({"mousemove", "--window", window, words[1], words[2]});
    } else if (words[0] == "click" && words.size() >= 3) {
      const char* button = words.size() > 3 && words[3] == "right" ? "3" : "1";
      Person({"mousemove", "--window", window, words[1], words[2], "click", button});
    } else if (words[0] == "type" && words.size() == 2) {
      Person({"type", "--delay", "20", "--", words[1]});  // a text may begin with '-'
    } else if (words[0] == "key") {
      std::vector<std::string> keys{"key", "--delay", "20"};
      for (std::size_t k = 1; k < words.size(); ++k) {
        const char* pressed = nullptr;
        for (const Script_Key& key : SCRIPT_KEYS)
          if (words[k] == key.script) pressed = key.pressed;
        if (!pressed) ADD_FAILURE() << "no key for " << words[k];
        else keys.push_back(pressed);
      }
      Person(keys);
    } else {
      ADD_FAILURE() << "a person cannot play \"" << line << "\"";
    }
  }
}

// Fails the test unless an X server answers on DISPLAY and xdotool and xwd
// are installed.
inline void Check_Display_At_Hand() {
  ASSERT_FALSE(Display_Name().empty())
      << "no X display: these tests run under Xvfb (tests/support/run_under_xvfb.sh; "
         "scripts/install-dependencies.sh --tests installs xvfb)";
  ASSERT_FALSE(Find_Program("xdotool").empty()) << "xdotool is missing (scripts/install-dependencies.sh --tests)";
  ASSERT_FALSE(Find_Program("xwd").empty()) << "xwd is missing: x11-apps (scripts/install-dependencies.sh --tests)";
  std::string error;
  ASSERT_TRUE(Wait_For_Display(&error))
      << "the X display " << Display_Name() << " did not answer within " << STEP_SECONDS << " s: " << error;
}

inline void Watchdog(int) {
  const char message[] = "display tests: the watchdog ended the run after its time limit\n";
  [[maybe_unused]] const ssize_t written = write(2, message, sizeof message - 1);
  _exit(1);
}

// The main program of a display test: GoogleTest under a watchdog.
inline int Run_Display_Tests(int argc, char** argv) {
  signal(SIGALRM, Watchdog);
  alarm(WATCHDOG_SECONDS);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace display_session
