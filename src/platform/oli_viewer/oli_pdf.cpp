#include "platform/oli_viewer/oli_pdf.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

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
  std::FILE* in = std::fopen(path.c_str(), "rb");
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

int Print_Page_To_Pdf(const std::string& html_path, const std::string& pdf_path, std::string* error,
                      int timeout_seconds) {
  const auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return 1;
  };
  const std::string browser = Find_Pdf_Browser();
  if (browser.empty())
    return fail("no chromium in PATH to print the PDF with (Debian: apt-get install chromium, or "
                "scripts/install-dependencies.sh --tests)");
  std::error_code failure;
  const std::filesystem::path page = std::filesystem::absolute(html_path, failure);
  if (failure) return fail("cannot find the page " + html_path + ": " + failure.message());

  std::string profile_template = (std::filesystem::temp_directory_path(failure) / "oli-view-chromium.XXXXXX").string();
  if (failure || !mkdtemp(profile_template.data())) return fail("cannot create a temporary browser profile");
  const std::string profile = profile_template;
  // The browser prints into a file of a name unique to this run beside the
  // PDF, created here (exclusively) and overwritten by the browser.
  std::string temporary;
  const int reserved = temporary_file::Create_Beside(pdf_path, &temporary);
  if (reserved < 0) {
    const std::string reason = std::strerror(errno);
    std::filesystem::remove_all(profile, failure);
    return fail("cannot write " + pdf_path + ": " + reason);
  }
  close(reserved);
  const std::string log = profile + "/browser.log";

  std::vector<std::string> words = {browser, "--headless", "--disable-gpu", "--no-pdf-header-footer",
                                    "--user-data-dir=" + profile, "--print-to-pdf=" + temporary};
  if (geteuid() == 0) words.insert(words.begin() + 1, "--no-sandbox");
  words.push_back(File_Url(page.string()));
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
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

  std::string problem;
  if (started != 0) {
    problem = "cannot start " + browser + ": " + std::strerror(started);
  } else {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    for (;;) {
      const pid_t ended = waitpid(pid, &status, WNOHANG);
      if (ended == pid || (ended < 0 && errno != EINTR)) break;
      if (std::chrono::steady_clock::now() > deadline) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        problem = browser + " did not finish the PDF within " + std::to_string(timeout_seconds) + " s";
        break;
      }
      std::this_thread::sleep_for(WAIT_STEP);
    }
    if (problem.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      problem = browser + " failed (" +
                (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : std::string("killed")) +
                ")";
    if (problem.empty() && !Begins_With_Pdf_Signature(temporary)) problem = browser + " wrote no PDF";
  }
  if (problem.empty() && std::rename(temporary.c_str(), pdf_path.c_str()) != 0)
    problem = "cannot write " + pdf_path + ": " + std::strerror(errno);
  if (!problem.empty()) std::remove(temporary.c_str());
  std::filesystem::remove_all(profile, failure);
  return problem.empty() ? 0 : fail(problem);
}

}  // namespace oli_viewer
