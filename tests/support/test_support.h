// Helpers for tests: a temporary directory that removes itself, files read
// and written whole, and the program run as a child process.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test_support {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class Temporary_Directory {
 public:
  Temporary_Directory();
  ~Temporary_Directory();
  Temporary_Directory(const Temporary_Directory&) = delete;
  Temporary_Directory& operator=(const Temporary_Directory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void Write_File(const std::string& path, const std::string& bytes);
std::string Read_File(const std::string& path);

// The texts one after the other, as one string.  Where a text of more than
// 15 characters (a path, a key sequence) is made a std::string on the spot
// and extended with +, GCC 12 inlines the moves of the string and warns of
// its own copy out of bounds (-Warray-bounds, a false positive that the
// precompiled test headers no longer hide as coming from a system header):
// joined here, the strings are built where nothing is inlined into the test.
std::string Joined(std::initializer_list<std::string_view> texts);

// The files beside path whose names are path's name followed by '.' and
// more: the temporary files of a file written whole
// (platform/temporary_file.h), which must not stay behind.  Sorted.
std::vector<std::string> Temporary_Files_Of(const std::string& path);

struct Process_Result {
  int exit_code = -1;  // -1 when the process did not end normally
  std::string standard_output;
  std::string standard_error;
};

// Runs program with the arguments (argv[0] first) in directory, with the
// given environment variables only (an empty value still sets the
// variable).  Standard input is empty.
Process_Result Run_Process(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::string& directory);

// Sets an environment variable of this process for the lifetime of the
// object and restores the old state afterwards.
class Scoped_Environment_Variable {
 public:
  Scoped_Environment_Variable(const char* name, const char* value);  // none: unset
  ~Scoped_Environment_Variable();
  Scoped_Environment_Variable(const Scoped_Environment_Variable&) = delete;
  Scoped_Environment_Variable& operator=(const Scoped_Environment_Variable&) = delete;

 private:
  std::string name_;
  bool had_value_ = false;
  std::string old_value_;
};

}  // namespace test_support

namespace test_support {

// Opens a FIFO for writing, and closes it again, every period until the
// object goes: a run that waits to read from the FIFO -- which it must not
// do -- then ends its wait, so that its test fails on the time taken
// instead of hanging.
class Fifo_Watchdog {
 public:
  Fifo_Watchdog(std::string fifo, std::chrono::seconds period);
  ~Fifo_Watchdog();
  Fifo_Watchdog(const Fifo_Watchdog&) = delete;
  Fifo_Watchdog& operator=(const Fifo_Watchdog&) = delete;

 private:
  std::string fifo_;
  std::chrono::seconds period_;
  std::mutex mutex_;
  std::condition_variable done_signal_;
  bool done_ = false;
  std::thread thread_;
};

// One scenario of a scenario program (a test executable that runs the
// scenario named by its only argument), run in a process and a directory of
// its own, with WKE_TRACE in that directory and, unless script is none, the
// script as WKE_SCRIPT.  Programs that keep once-per-run state are tested
// this way.
class Scenario_Run {
 public:
  Scenario_Run(const std::string& program, const std::string& scenario, const char* script,
               const std::map<std::string, std::string>& environment = {});
  int exit_code() const { return result_.exit_code; }
  const std::string& out() const { return result_.standard_output; }
  const std::string& err() const { return result_.standard_error; }
  const std::string& trace() const { return trace_; }
  double seconds() const { return seconds_; }  // wall-clock time of the run
  std::string file(const std::string& name) const { return directory_.file(name); }

 private:
  Temporary_Directory directory_;
  Process_Result result_;
  std::string trace_;
  double seconds_ = 0.0;
};

}  // namespace test_support

namespace test_support {

// The line ends a file written on any system holds: LF, CR LF and CR.
inline const std::vector<std::string>& Line_Ends() {
  static const std::vector<std::string> ends = {"\n", "\r\n", "\r"};
  return ends;
}

// The end's name for a trace: "LF", "CR LF" or "CR".
inline std::string Line_End_Name(const std::string& line_end) {
  return line_end == "\n" ? "LF" : line_end == "\r\n" ? "CR LF" : "CR";
}

// The text written with LF, every LF as the line end given.
inline std::string With_Line_Ends(const std::string& text, const std::string& line_end) {
  std::string converted;
  converted.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n')
      converted += line_end;
    else
      converted.push_back(c);
  }
  return converted;
}

}  // namespace test_support
