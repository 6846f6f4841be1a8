#include "platform/oli_viewer/oli_pdf.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/regular_file.h"
#include "platform/temporary_file.h"

extern char** environ;

namespace oli_viewer {

namespace {

constexpr auto WAIT_STEP = std::chrono::milliseconds(20);

// A file URL of an absolute path: every byte but the unreserved ones and
// the slashes percent-encoded, so that no "#", "?", "%" or blank of a file
// name changes what the browser opens.
std::string File_Url(const std::string& absolute_path) {
  static const char* const HEX = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : absolute_path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(HEX[c >> 4]);
      url.push_back(HEX[c & 15]);
    }
  }
  return url;
}

bool Begins_With_Pdf_Signature(const std::string& path) {
  std::FILE* in = regular_file::Open_Stream(path);
  if (!in) return false;
  char head[4] = {};
  const bool pdf = std::fread(head, 1, sizeof head, in) == sizeof head && std::memcmp(head, "%PDF", 4) == 0;
  std::fclose(in);
  return pdf;
}

}  // namespace

std::string Find_Program_In_Path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    struct stat status {};
    if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return "";
}

std::string Find_Pdf_Browser() {
  for (const char* program : {"chromium", "chromium-browser"})
    if (std::string found = Find_Program_In_Path(program); !found.empty()) return found;
  return "";
}


namespace {

constexpr int SECONDS_PER_PAGE_MEGABYTE = 10;  // beyond the allowance, to load the page before its first sheet
constexpr int PRINT_SECONDS_PER_PAGE = 2;      // beyond the allowance, to print the laid-out pages
constexpr auto PROGRESS_INTERVAL = std::chrono::seconds(2);
constexpr std::size_t LONGEST_MESSAGE = 300;  // bytes of the browser's last message kept for a failure

// "1 Seite", "n Seiten".
std::string Pages(int n) { return std::to_string(n) + (n == 1 ? " Seite" : " Seiten"); }

// The browser's log as it comes in: the layout script's progress lines
// (oli_page_layout.cpp, "oli-layout sheet n" and "oli-layout laid-out m" as
// console messages) and the last other line, for a failure.
class Browser_Log {
 public:
  void Take(const char* bytes, std::size_t count) {
    partial_.append(bytes, count);
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      Line(partial_.substr(0, end));
  }
  void Finish() {
    if (!partial_.empty()) Line(partial_);
    partial_.clear();
  }
  int sheets() const { return sheets_; }        // the last sheet begun
  int laid_out() const { return laid_out_; }    // the sheets of the finished layout; -1: not yet
  const std::string& last_message() const { return last_message_; }

 private:
  void Line(const std::string& line) {
    static const std::string SHEET = "\"oli-layout sheet ", LAID_OUT = "\"oli-layout laid-out ";
    if (const std::size_t at = line.find(SHEET); at != std::string::npos) {
      sheets_ = std::max(sheets_, std::atoi(line.c_str() + at + SHEET.size()));
    } else if (const std::size_t at = line.find(LAID_OUT); at != std::string::npos) {
      laid_out_ = std::atoi(line.c_str() + at + LAID_OUT.size());
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
      // ASCII only, so that no byte of another code page reaches the
      // screen, and without the full stop that the sentence adds
      last_message_ = line.substr(0, LONGEST_MESSAGE);
      for (char& c : last_message_) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) c = ' ';
        else if (byte >= 0x80) c = '?';
      }
      while (!last_message_.empty() && (last_message_.back() == '.' || last_message_.back() == ' '))
        last_message_.pop_back();
    }
  }
  std::string partial_;
  int sheets_ = 0;
  int laid_out_ = -1;
  std::string last_message_;
};

using Clock = std::chrono::steady_clock;

// The browser is ended only when it stops making progress: it has the
// allowance (and more for a long page) to load the page and begin its
// first sheet, the allowance again for every next sheet, and once the
// layout is done the allowance and PRINT_SECONDS_PER_PAGE for each page to
// print.
class Watchdog {
 public:
  Watchdog(int allowance_seconds, std::uintmax_t page_bytes)
      : allowance_(allowance_seconds),
        first_sheet_seconds_(allowance_seconds + SECONDS_PER_PAGE_MEGABYTE * static_cast<long long>(page_bytes >> 20)),
        deadline_(Clock::now() + std::chrono::seconds(first_sheet_seconds_)) {}

  // What the log shows now.
  void Update(const Browser_Log& log) {
    if (log.laid_out() >= 0 && !printing_) {
      printing_ = true;
      deadline_ = Clock::now() + std::chrono::seconds(Print_Seconds(log.laid_out()));
    } else if (!printing_ && log.sheets() > sheets_) {
      deadline_ = std::max(deadline_, Clock::now() + std::chrono::seconds(allowance_));
    }
    sheets_ = log.sheets();
  }
  bool Expired() const { return Clock::now() > deadline_; }

  // Why the browser was ended, as the clause after "kann nicht gedruckt
  // werden: ".
  std::string Reason(const std::string& browser, const Browser_Log& log) const {
    if (printing_) {
      const int pages = log.laid_out();
      return browser + " hat " + (pages == 1 ? std::string("die umbrochene Seite") : "die " + std::to_string(pages) + " umbrochenen Seiten") +
             " nicht in " + std::to_string(Print_Seconds(pages)) + " s nach dem Umbruch gedruckt";
    }
    if (sheets_ == 0)
      return browser + " hat in " + std::to_string(first_sheet_seconds_) + " s (" + std::to_string(allowance_) +
             " s und " + std::to_string(SECONDS_PER_PAGE_MEGABYTE) +
             " s je MB der Seite) nicht begonnen, die Seite zu umbrechen";
    return browser + " hat nach Seite " + std::to_string(sheets_) + " in " + std::to_string(allowance_) +
           " s keine weitere Seite umbrochen";
  }

 private:
  long long Print_Seconds(int pages) const { return allowance_ + PRINT_SECONDS_PER_PAGE * static_cast<long long>(pages); }

  int allowance_;
  long long first_sheet_seconds_;
  Clock::time_point deadline_;
  int sheets_ = 0;
  bool printing_ = false;
};

// The progress told while the browser works: what it has done, at most
// every PROGRESS_INTERVAL and not before one has passed, so that a short
// print tells nothing.
class Progress_Teller {
 public:
  explicit Progress_Teller(const Pdf_Print_Options& options) : options_(options), told_at_(Clock::now()) {}

  void Update(const Browser_Log& log) {
    if (!options_.progress || Clock::now() - told_at_ < PROGRESS_INTERVAL) return;
    const std::string state = log.laid_out() >= 0 ? Pages(log.laid_out()) + " umbrochen, sie werden gedruckt"
                              : log.sheets() > 0   ? "Seite " + std::to_string(log.sheets()) + " wird umbrochen"
                                                   : std::string("die Seite wird geladen");
    if (state != last_) Tell(state);
  }

  // The end of a print that told its progress.
  void Printed(const Browser_Log& log, std::uintmax_t pdf_bytes) {
    if (!options_.progress || last_.empty()) return;
    const std::uintmax_t tenths = (pdf_bytes + 50000) / 100000;  // of a MB, whatever the locale
    Tell(Pages(std::max(log.laid_out(), 0)) + " gedruckt (" + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10) + " MB)");
  }

 private:
  void Tell(const std::string& state) {
    std::fprintf(options_.progress, "%s: %s\n", options_.progress_name.c_str(), state.c_str());
    std::fflush(options_.progress);
    last_ = state;
    told_at_ = Clock::now();
  }
  const Pdf_Print_Options& options_;
  Clock::time_point told_at_;
  std::string last_;
};

}  // namespace

int Print_Page_To_Pdf(const std::string& html_path, const std::string& pdf_path, std::string* error,
                      const Pdf_Print_Options& options) {
  // One sentence: what is not made, and why.
  const auto fail = [&](const std::string& why) {
    if (error) *error = "Das PDF " + pdf_path + " kann nicht gedruckt werden: " + why + ".";
    return 1;
  };
  const std::string browser = Find_Pdf_Browser();
  if (browser.empty())
    return fail("Chromium ist nicht installiert (Debian: apt-get install chromium, oder "
                "scripts/install-dependencies.sh --tests)");
  std::error_code failure;
  const std::filesystem::path page = std::filesystem::absolute(html_path, failure);
  if (failure) return fail("die Seite " + html_path + " ist nicht zu finden (" + failure.message() + ")");
  const std::uintmax_t page_bytes = std::filesystem::file_size(page, failure);
  if (failure) return fail("die Seite " + html_path + " ist nicht lesbar (" + failure.message() + ")");

  std::string profile_template = (std::filesystem::temp_directory_path(failure) / "oli-view-chromium.XXXXXX").string();
  if (failure || !mkdtemp(profile_template.data()))
    return fail("ein eigenes Profil des Browsers kann nicht angelegt werden");
  const std::string profile = profile_template;
  // The browser prints into a file of a name unique to this run beside the
  // PDF, created here (exclusively) and overwritten by the browser.
  std::string temporary;
  const int reserved = temporary_file::Create_Beside(pdf_path, &temporary);
  if (reserved < 0) {
    const std::string reason = std::strerror(errno);
    std::filesystem::remove_all(profile, failure);
    return fail("die Datei kann nicht geschrieben werden (" + reason + ")");
  }
  close(reserved);
  // The browser's log comes through a pipe, read while it runs.
  int log_pipe[2];
  if (pipe2(log_pipe, O_CLOEXEC) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    std::filesystem::remove_all(profile, failure);
    return fail(browser + " kann nicht gestartet werden (" + reason + ")");
  }
  fcntl(log_pipe[0], F_SETFL, O_NONBLOCK);

  // Lean start: no first-run work, extensions, background networking,
  // component updates or sync, none of which a print needs.
  std::vector<std::string> words = {browser,
                                    "--headless",
                                    "--disable-gpu",
                                    "--no-pdf-header-footer",
                                    "--disable-pdf-tagging",
                                    "--no-first-run",
                                    "--disable-extensions",
                                    "--disable-background-networking",
                                    "--disable-component-update",
                                    "--disable-sync",
                                    "--mute-audio",
                                    "--enable-logging=stderr",
                                    "--user-data-dir=" + profile,
                                    "--print-to-pdf=" + temporary};
  if (geteuid() == 0) words.insert(words.begin() + 1, "--no-sandbox");
  words.push_back(File_Url(page.string()) + "?progress");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, log_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, log_pipe[1], 2);
  // The browser in a process group of its own, so that a browser that
  // hangs is ended with all the processes it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, browser.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(log_pipe[1]);

  Browser_Log log;
  bool log_closed = false;  // every writer of the log has closed it
  const auto read_log = [&] {
    char buffer[8192];
    ssize_t got;
    while ((got = read(log_pipe[0], buffer, sizeof buffer)) > 0) log.Take(buffer, static_cast<std::size_t>(got));
    if (got == 0) log_closed = true;
  };
  std::string problem;
  if (started != 0) {
    problem = browser + " kann nicht gestartet werden (" + std::strerror(started) + ")";
  } else {
    Watchdog watchdog(options.allowance_seconds, page_bytes);
    Progress_Teller teller(options);
    int status = 0;
    for (;;) {
      pollfd ready = {log_pipe[0], POLLIN, 0};
      poll(&ready, log_closed ? 0 : 1, static_cast<int>(WAIT_STEP.count()));  // a closed log only waits
      read_log();
      watchdog.Update(log);
      teller.Update(log);
      const pid_t ended = waitpid(pid, &status, WNOHANG);
      if (ended == pid || (ended < 0 && errno != EINTR)) break;
      if (watchdog.Expired()) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        problem = watchdog.Reason(browser, log);
        break;
      }
    }
    // What the browser wrote last (processes it started may hold the pipe
    // open beyond its end: only what is there is read).
    read_log();
    log.Finish();
    if (problem.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      problem = browser + (WIFEXITED(status) ? " ist mit dem Code " + std::to_string(WEXITSTATUS(status)) + " beendet"
                                             : std::string(" ist abgebrochen")) +
                (log.last_message().empty() ? "" : "; seine letzte Meldung: " + log.last_message());
    if (problem.empty() && !Begins_With_Pdf_Signature(temporary)) problem = browser + " hat kein PDF geschrieben";
    if (problem.empty()) teller.Printed(log, std::filesystem::file_size(temporary, failure));
  }
  close(log_pipe[0]);
  if (problem.empty() && std::rename(temporary.c_str(), pdf_path.c_str()) != 0)
    problem = std::string("die Datei kann nicht geschrieben werden (") + std::strerror(errno) + ")";
  if (!problem.empty()) std::remove(temporary.c_str());
  std::filesystem::remove_all(profile, failure);
  return problem.empty() ? 0 : fail(problem);
}

}  // namespace oli_viewer
