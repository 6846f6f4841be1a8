// Runs a GoogleTest program as CTest runs a test, and fails the test
// whenever the program's process ends before every case it was given has
// reported, whatever its exit status.  A case that ends the process with
// status 0 (the program's std::exit(0) when the environment closes its
// window or when memory runs out) would otherwise pass the test and drop
// every later case of it, a failing one included.
//
//   run_test_cases <cases> <program> [<argument> ...]
//
// <cases> is the number of cases the program runs with those arguments, as
// listed when they were registered (cmake/Ec3TestGroupsAdd.cmake), or "-"
// for the number the program announces ("[==========] Running 12 tests from
// 3 test suites.").  Two signs tell that the program ended early:
//   - GoogleTest's premature-exit file (TEST_PREMATURE_EXIT_FILE), which
//     GoogleTest creates when it starts the cases and removes once it has
//     run them all; made here before the program starts, so that an end
//     before GoogleTest began counts as well;
//   - fewer cases reported ("[       OK ]", "[  FAILED  ]" or "[  SKIPPED ]"
//     with the case's time) than <cases>.
// Then a last line names where the program stopped, in the case last
// started or after the last that reported ("[ ENDED EARLY ] the process
// ended with status 0 in The_Window_Closes.InTheSecondCase: 1 of 3 cases
// reported"), and the runner ends as the program did, with status 1 where
// that was 0.  Otherwise it ends as the program did, but with 77 (CTest's
// SKIP_RETURN_CODE of such a test) for a test of one case that skipped
// itself (GTEST_SKIP).  The program's standard output and error pass
// through, as one stream, as it writes them.
//
// Built without the sanitizers: it runs beside every test program, and
// their start and end would cost each test more than the runner does.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int SKIPPED_STATUS = 77;  // SKIP_RETURN_CODE of a test of one case
constexpr std::size_t CHUNK = 1 << 16;

// What the program's output tells of its cases.
struct Cases_Seen {
  long announced = -1;  // "[==========] Running <n> tests from ..."; -1: none
  long reported = 0;    // cases that reported a result
  long skipped = 0;     // of them, the skipped ones
  std::string last_started;   // the case of the last "[ RUN      ]" line
  std::string last_reported;  // the case of the last result
};

// The line without the colour escapes GoogleTest writes on a terminal
// ("\033[0;32m", "\033[m").
std::string Without_Colours(std::string_view line) {
  std::string plain;
  plain.reserve(line.size());
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '\033' && at + 1 < line.size() && line[at + 1] == '[') {
      const std::size_t end = line.find('m', at);
      if (end != std::string_view::npos) {
        at = end;
        continue;
      }
    }
    plain.push_back(line[at]);
  }
  return plain;
}

// One line of the output, without its end.  A marker may follow text that a
// case wrote without a line end.
void Read_Line(std::string_view written, Cases_Seen& seen) {
  static constexpr std::string_view RUN = "[ RUN      ] ";
  static constexpr std::string_view RUNNING = "[==========] Running ";
  static constexpr std::string_view RESULTS[] = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};
  const std::string line = Without_Colours(written);
  if (const std::size_t at = line.find(RUN); at != std::string::npos) {
    seen.last_started = line.substr(at + RUN.size());
    return;
  }
  if (const std::size_t at = line.find(RUNNING); at != std::string::npos) {
    seen.announced = std::strtol(line.c_str() + at + RUNNING.size(), nullptr, 10);
    return;
  }
  // A case's result ends with its time, "(12 ms)"; the summary names the
  // failed and skipped cases again without it.
  if (line.size() < 4 || line.compare(line.size() - 4, 4, " ms)") != 0) return;
  for (const std::string_view result : RESULTS) {
    const std::size_t at = line.find(result);
    if (at == std::string::npos) continue;
    // "Suite.Case (3 ms)", "Walk/Every/fatigue, where GetParam() = 162 (3 ms)"
    const std::string rest = line.substr(at + result.size());
    seen.last_reported = rest.substr(0, rest.find_first_of(" ,"));
    ++seen.reported;
    if (result == RESULTS[2]) ++seen.skipped;
    return;
  }
}

bool Write_All(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: run_test_cases CASES PROGRAM [ARGUMENT ...]\n");
    return 2;
  }
  const std::string cases = argv[1];
  char* end = nullptr;
  const long given = cases == "-" ? -1 : std::strtol(cases.c_str(), &end, 10);
  if (cases != "-" && (end == cases.c_str() || *end != '\0' || given < 0)) {
    std::fprintf(stderr, "run_test_cases: %s is no number of cases\n", cases.c_str());
    return 2;
  }

  const char* directory = std::getenv("TMPDIR");
  const std::string running = std::string(directory && *directory ? directory : "/tmp") + "/ec3-test-cases." +
                              std::to_string(static_cast<long>(getpid()));
  if (std::FILE* file = std::fopen(running.c_str(), "w")) {
    std::fclose(file);
  } else {
    std::fprintf(stderr, "run_test_cases: %s cannot be written: %s\n", running.c_str(), std::strerror(errno));
    return 1;
  }
  setenv("TEST_PREMATURE_EXIT_FILE", running.c_str(), 1);

  int output[2];
  if (pipe(output) != 0) {
    std::perror("run_test_cases: pipe");
    unlink(running.c_str());
    return 1;
  }
  const pid_t program = fork();
  if (program < 0) {
    std::perror("run_test_cases: fork");
    unlink(running.c_str());
    return 1;
  }
  if (program == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    execvp(argv[2], argv + 2);
    std::fprintf(stderr, "run_test_cases: %s cannot be started: %s\n", argv[2], std::strerror(errno));
    _exit(127);
  }
  close(output[1]);

  // The output passes through as it comes; its lines are read as they end.
  Cases_Seen seen;
  std::string pending;
  static char chunk[CHUNK];
  for (;;) {
    const ssize_t read_now = read(output[0], chunk, sizeof chunk);
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now <= 0) break;
    Write_All(STDOUT_FILENO, chunk, static_cast<std::size_t>(read_now));
    pending.append(chunk, static_cast<std::size_t>(read_now));
    std::size_t start = 0;
    for (std::size_t line_end; (line_end = pending.find('\n', start)) != std::string::npos; start = line_end + 1)
      Read_Line(std::string_view(pending).substr(start, line_end - start), seen);
    pending.erase(0, start);
  }
  // The last line may lack its end.
  const bool line_open = !pending.empty();
  if (line_open) Read_Line(pending, seen);
  close(output[0]);

  int status = 0;
  while (waitpid(program, &status, 0) < 0)
    if (errno != EINTR) {
      std::perror("run_test_cases: waitpid");
      return 1;
    }
  const bool signalled = WIFSIGNALED(status);
  const int code = signalled ? WTERMSIG(status) : WEXITSTATUS(status);

  const long listed = given >= 0 ? given : seen.announced >= 0 ? seen.announced : 1;
  const bool ended_early = access(running.c_str(), F_OK) == 0;
  unlink(running.c_str());
  if (ended_early || seen.reported < listed) {
    std::string where = "before its first case";
    if (!seen.last_started.empty())
      where = (seen.last_started == seen.last_reported ? "after " : "in ") + seen.last_started;
    std::printf("%s[ ENDED EARLY ] the process ended %s %d %s: %ld of %ld cases reported\n", line_open ? "\n" : "",
                signalled ? "by signal" : "with status", code, where.c_str(), seen.reported, listed);
    std::fflush(stdout);
    if (signalled) {
      // CTest names the signal, as for the program itself.
      std::signal(code, SIG_DFL);
      std::raise(code);
    }
    return code != 0 ? code : 1;
  }
  if (signalled) {
    std::signal(code, SIG_DFL);
    std::raise(code);
    return 128 + code;
  }
  if (code == 0 && listed == 1 && seen.skipped == 1) return SKIPPED_STATUS;
  return code;
}
