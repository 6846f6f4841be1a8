/*
 * Gives tests their own directories, child processes and environment, and takes each of them back
 * in a destructor. Run_Process captures a child's output in files of a Temporary_Directory and
 * reads them only once the child has ended. Scenario_Run builds on it: it puts script and trace in
 * a directory of its own, runs the program there and keeps the result, the time and the trace. The
 * environment variables of a child are assembled separately, while Scoped_Environment_Variable
 * changes those of the test process itself. Fifo_Watchdog works beside a run, on its own thread.
 */
#include "support/test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/list_line_scan.h"

namespace test_support {

// create_directory returns false when the name already exists, so a collision draws another number
// and no directory is shared. Other failures, such as a missing base, throw at once.
Temporary_Directory::Temporary_Directory() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("ec3test-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary directory");
}

Temporary_Directory::~Temporary_Directory() {
  // Every list a test leaves in its directory is scanned before it goes.
  Scan_Written_Lists_Under(path_);
  // With an error code remove_all does not throw, which would end the process from within a
  // destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Joined(std::initializer_list<std::string_view> texts) {
  std::string joined;
  for (const std::string_view text : texts) joined += text;
  return joined;
}

std::vector<std::string> Temporary_Files_Of(const std::string& path) {
  const std::filesystem::path target(path);
  // The dot keeps path itself out: for "a.OLI" the prefix "a.OLI." matches "a.OLI.1" but not
  // "a.OLI" or "a.OLI2".
  const std::string prefix = target.filename().string() + ".";
  std::vector<std::string> found;
  std::error_code error;
  // A bare file name has no parent path, and an empty path could not be listed.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

Process_Result Run_Process(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::string& directory) {
  // Files instead of pipes let the child write any amount without blocking while the parent only
  // waits for it.
  Temporary_Directory capture;
  const std::string out_path = capture.file("stdout");
  const std::string err_path = capture.file("stderr");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());

  // argv needs writable pointers, so they point into this copy, which must neither grow nor go
  // before the spawn.
  std::vector<std::string> argument_storage = arguments;
  std::vector<char*> argv;
  for (auto& a : argument_storage) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> environment_storage;
  // Sanitizer settings must reach the child, or its report would be lost.
  for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"})
    if (const char* value = std::getenv(keep); value && !environment.count(keep))
      environment_storage.push_back(std::string(keep) + "=" + value);
  for (const auto& [name, value] : environment) environment_storage.push_back(name + "=" + value);
  // Pointers are taken only after the last push_back, since growth of the storage would move the
  // strings.
  std::vector<char*> envp;
  for (auto& e : environment_storage) envp.push_back(e.data());
  envp.push_back(nullptr);

  Process_Result result;
  pid_t pid = 0;
  // posix_spawn returns the error number and does no search in PATH, so program has to be a path.
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal keeps the default exit_code of -1.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  result.standard_output = Read_File(out_path);
  result.standard_error = Read_File(err_path);
  return result;
}

Scoped_Environment_Variable::Scoped_Environment_Variable(const char* name, const char* value)
    : name_(name) {
  if (const char* old = std::getenv(name)) {
    // Kept apart from the text, so that a variable set to "" is restored as empty and not unset.
    had_value_ = true;
    old_value_ = old;
  }
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

Scoped_Environment_Variable::~Scoped_Environment_Variable() {
  if (had_value_)
    setenv(name_.c_str(), old_value_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace test_support

namespace test_support {

Fifo_Watchdog::Fifo_Watchdog(std::string fifo, std::chrono::seconds period)
    : fifo_(std::move(fifo)), period_(period) {
  thread_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for returns false when a period passes with done_ unset, which runs the body, and true
    // as soon as done_ is seen.
    while (!done_signal_.wait_for(lock, period_, [this] { return done_; })) {
      // With O_NONBLOCK the open fails at once when nobody reads the FIFO. If a reader waits, it
      // succeeds, and the close then gives that reader an end of file.
      const int writer = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
  });
}

Fifo_Watchdog::~Fifo_Watchdog() {
  {
    // Set under the mutex, the flag cannot change between the thread's check and its wait, so the
    // notification is not missed.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  done_signal_.notify_one();
  // The thread uses the members through this, so it must have ended before they are destroyed.
  thread_.join();
}

Scenario_Run::Scenario_Run(const std::string& program, const std::string& scenario, const char* script,
                           const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> variables = environment;
  // Replaces a WKE_TRACE given by the caller, since the trace is read back from this path.
  variables["WKE_TRACE"] = directory_.file("trace");
  if (script) {
    Write_File(directory_.file("script"), script);
    variables["WKE_SCRIPT"] = directory_.file("script");
  }
  const auto start = std::chrono::steady_clock::now();
  result_ = Run_Process(program, {std::filesystem::path(program).filename().string(), scenario}, variables,
                        directory_.path().string());
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  trace_ = Read_File(directory_.file("trace"));
}

}  // namespace test_support
