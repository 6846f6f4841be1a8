/*
 * Runs one headless browser for the tests and returns the DOM a local page has once it is loaded.
 * Laid_Out_Dom starts the browser when none runs, navigates its tab and evaluates a script there.
 * Each step goes through Call, which writes a JSON command with a fresh id to one pipe and reads
 * messages from the other until the answer with that id comes. Process id, pipe ends, session and
 * unread bytes belong together: Stop resets them all, and a failed Call ends in Stop, so the next
 * page gets a new browser.
 */
#include "layout_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/oli_viewer/oli_pdf.h"

namespace list_pages {

// A JSON value of the DevTools protocol, as far as the pages' runs read it.
struct Json_Value {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  std::string text;  // a string (UTF-8) or the digits of a number
  std::vector<Json_Value> items;
  std::vector<std::pair<std::string, Json_Value>> members;

  // The member of that name of an object; null when there is none.
  const Json_Value* Member(const std::string& name) const {
    // Members stay in the order of the message, so of a name given twice the first one counts.
    for (const auto& [key, value] : members)
      if (key == name) return &value;
    return nullptr;
  }
  // The text of a string member; empty when there is none.
  std::string String(const std::string& name) const {
    // A member of another kind gives the same empty string as a missing one: for {"id":7},
    // String("id") is "". Numbers have to be read through Member and text.
    const Json_Value* member = Member(name);
    return member && member->kind == Kind::string ? member->text : "";
  }
};

namespace {

// Appends the code point as one to four bytes, the lead byte telling the length and each later
// byte carrying six bits. 0x20AC takes the three-byte branch: 0xE0|2, 0x80|0x02, 0x80|0x2C, that
// is E2 82 AC.
void Append_Utf8(unsigned long code, std::string* out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// A reader of one message (RFC 8259): false for anything malformed.
class Json_Reader {
 public:
  explicit Json_Reader(const std::string& text) : text_(text) {}

  // Reads one value from the start and refuses anything but blanks after it. The position is not
  // set back, so a reader serves for one text.
  bool Read_Whole(Json_Value* value) {
    if (!Read(value, 0)) return false;
    Skip_Blanks();
    return at_ == text_.size();
  }

 private:
  // Bounds the recursion of Read, so that a deeply nested message fails instead of using up the
  // stack. The outermost value has depth 0, so 65 arrays inside each other are still read and a
  // 66th is refused.
  static constexpr int DEEPEST = 64;

  void Skip_Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  // Passes over blanks first, even when the character then does not match. It therefore suits the
  // places between tokens, not the inside of a string, where blanks count.
  bool Take(char c) {
    Skip_Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Skips no blanks, as the second half of a surrogate pair must follow the first directly. At the
  // end of the text compare sees a shorter piece, which is unequal, so nothing is read past the
  // end.
  bool Take_Word(const char* word) {
    const std::size_t n = std::strlen(word);
    if (text_.compare(at_, n, word) != 0) return false;
    at_ += n;
    return true;
  }
  bool Hex4(unsigned long* code) {
    if (at_ + 4 > text_.size()) return false;
    *code = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return false;
      *code = *code * 16 + static_cast<unsigned long>(digit);
    }
    return true;
  }
  // Appends to out, which the callers pass in empty. Bytes other than escapes are copied as they
  // are, so UTF-8 in the message stays UTF-8; a text that ends before the closing quote gives
  // false.
  bool Read_String(std::string* out) {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char e = text_[at_++];
      switch (e) {
        case '"': case '\\': case '/': out->push_back(e); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'n': out->push_back('\n'); break;
        case 'r': out->push_back('\r'); break;
        case 't': out->push_back('\t'); break;
        case 'u': {
          unsigned long code = 0;
          if (!Hex4(&code)) return false;
          if (code >= 0xD800 && code < 0xDC00) {  // a surrogate pair
            unsigned long low = 0;
            if (!Take_Word("\\u") || !Hex4(&low) || low < 0xDC00 || low >= 0xE000) return false;
            // Each half carries ten bits above 0x10000. For D83D DE00: 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          Append_Utf8(code, out);
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  // Tells the kind of value by its first character and calls itself for members and items. Expects
  // a fresh value, since it appends to its lists and text, and leaves it partly filled when it
  // returns false.
  bool Read(Json_Value* value, int depth) {
    if (depth > DEEPEST) return false;
    Skip_Blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      value->kind = Json_Value::Kind::object;
      if (Take('}')) return true;
      do {
        std::string key;
        Skip_Blanks();
        if (!Read_String(&key) || !Take(':')) return false;
        // The member is put in place before its value is read, which spares a copy of the subtree.
        // The reference to back() holds during the call, because the deeper reads append only to
        // lists of their own.
        value->members.emplace_back(std::move(key), Json_Value{});
        if (!Read(&value->members.back().second, depth + 1)) return false;
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++at_;
      value->kind = Json_Value::Kind::array;
      if (Take(']')) return true;
      do {
        value->items.emplace_back();
        if (!Read(&value->items.back(), depth + 1)) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') {
      value->kind = Json_Value::Kind::string;
      return Read_String(&value->text);
    }
    for (const char* word : {"true", "false"})
      if (Take_Word(word)) {
        value->kind = Json_Value::Kind::boolean;
        value->text = word;
        return true;
      }
    // Nothing to set: a fresh value already has the kind null.
    if (Take_Word("null")) return true;
    const std::size_t start = at_;
    while (at_ < text_.size() && std::strchr("+-0123456789.eE", text_[at_])) ++at_;
    // No character of a number here means no value at all; this is also what refuses the comma
    // before the bracket in "[1,]".
    if (at_ == start) return false;
    value->kind = Json_Value::Kind::number;
    // Kept as written, not converted: Call compares ids as text.
    value->text = text_.substr(start, at_ - start);
    return true;
  }

  // Held by reference, so the text must outlive the reader.
  const std::string& text_;
  std::size_t at_ = 0;
};

// A JSON string of the text (ASCII, as the file URLs and scripts sent are).
std::string Json_String(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char* const HEX = "0123456789abcdef";
      out += "\\u00";
      out.push_back(HEX[(c >> 4) & 0xF]);
      out.push_back(HEX[c & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

// The page's address once it has loaded, a line break, and its DOM: the
// answer waits for the load of the document the tab holds.
const char* const DOM_AFTER_LOAD =
    "new Promise(function (done) {"
    "  if (document.readyState === 'complete') done();"
    "  else addEventListener('load', function () { done(); });"
    "}).then(function () { return location.href + '\\n' + document.documentElement.outerHTML; })";

// Writes all bytes to the pipe; false when the browser's end is closed.
// SIGPIPE is held back while writing, so that a browser that has ended
// makes the write fail instead of ending the test program.
bool Write_All(int fd, const std::string& bytes) {
  sigset_t pipe_signal, old_mask;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
  bool written = true;
  // A write to a pipe may take only part of the bytes, so the loop goes on from where the last one
  // stopped.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The failed write has left a SIGPIPE pending on this thread. It is taken off here without
  // waiting, before the old mask returns; otherwise unblocking would deliver it and end the
  // program after all.
  if (!written) {
    const timespec none = {0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &none) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  return written;
}

}  // namespace

Layout_Browser& Layout_Browser::Shared() {
  // Made at the first call and destroyed at the program's normal end, where the destructor stops
  // the browser.
  static Layout_Browser browser;
  return browser;
}

Layout_Browser::~Layout_Browser() { Stop(); }

// The end of what the browser wrote to its standard output and error, at most 2000 bytes, for
// error messages. Empty before the first Start, when there is no folder yet.
std::string Layout_Browser::Last_Words() const {
  if (!scratch_) return "";
  std::string log = test_support::Read_File(scratch_->file("browser.log"));
  constexpr std::size_t KEPT = 2000;
  return log.size() > KEPT ? log.substr(log.size() - KEPT) : log;
}

bool Layout_Browser::Start(std::string* error) {
  const std::string browser = oli_viewer::Find_Pdf_Browser();
  if (browser.empty()) {
    *error = "there is no chromium in PATH";
    return false;
  }
  // A new folder for every start, so that a browser begins with an empty profile and log.
  scratch_ = std::make_unique<test_support::Temporary_Directory>();
  int to_browser[2], from_browser[2];
  // Close-on-exec keeps the test program's ends out of the browser. The copies dup2 makes at 3 and
  // 4 below do not inherit the flag and stay open there.
  if (pipe2(to_browser, O_CLOEXEC) != 0) {
    *error = std::string("no pipe: ") + std::strerror(errno);
    return false;
  }
  if (pipe2(from_browser, O_CLOEXEC) != 0) {
    *error = std::string("no pipe: ") + std::strerror(errno);
    close(to_browser[0]);
    close(to_browser[1]);
    return false;
  }
  // The browser's ends above the descriptors it is given (3 and 4), so
  // that neither is overwritten before it is passed on.
  const int browser_reads = fcntl(to_browser[0], F_DUPFD_CLOEXEC, 10);
  const int browser_writes = fcntl(from_browser[1], F_DUPFD_CLOEXEC, 10);
  close(to_browser[0]);
  close(from_browser[1]);
  to_browser_ = to_browser[1];
  from_browser_ = from_browser[0];

  std::vector<std::string> words = {browser,
                                    "--headless",
                                    "--disable-gpu",
                                    "--window-size=1280,1024",
                                    "--user-data-dir=" + scratch_->file("profile"),
                                    "--remote-debugging-pipe",
                                    "about:blank"};
  // Chromium refuses to run as root with its sandbox on. The switch goes in after the program
  // name, and before argv is built, since argv points into these strings.
  if (geteuid() == 0) words.insert(words.begin() + 1, "--no-sandbox");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The environment of the test programs' other runs of the browser: HOME
  // its own, PATH and the sanitizers' settings passed on.
  std::vector<std::string> variables = {"HOME=" + scratch_->path().string()};
  for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"})
    if (const char* value = std::getenv(keep)) variables.push_back(std::string(keep) + "=" + value);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  const std::string log = scratch_->file("browser.log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Has to follow the opening of 1: error output joins the log only because 1 is the log by then.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // With --remote-debugging-pipe the browser reads its commands from descriptor 3 and writes
  // answers and events to 4.
  posix_spawn_file_actions_adddup2(&actions, browser_reads, 3);
  posix_spawn_file_actions_adddup2(&actions, browser_writes, 4);
  // In a process group of its own: a browser that hangs is ended with every
  // process it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const int started = posix_spawn(&pid_, browser.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The browser must be the sole holder of its ends: were its writing end still open here, read
  // would not report the end of the pipe when the browser dies.
  close(browser_reads);
  close(browser_writes);
  if (started != 0) {
    // Without a process, Stop skips the farewell and the kill and just closes the pipes.
    // posix_spawn returns its error number, so errno is not consulted.
    pid_ = -1;
    *error = browser + " cannot be started: " + std::strerror(started);
    Stop();
    return false;
  }

  // The tab the browser opened with about:blank, attached in a session of
  // its own (commands of the session go to that tab).
  Json_Value listed;
  // Sent outside a session, as there is none yet. Call has already stopped the browser when it
  // fails, so there is nothing to clean up here.
  if (!Call("Target.getTargets", "{}", false, &listed, error)) return false;
  std::string tab;
  if (const Json_Value* infos = listed.Member("targetInfos"))
    for (const Json_Value& info : infos->items)
      if (info.String("type") == "page" && tab.empty()) tab = info.String("targetId");
  if (tab.empty()) {
    *error = browser + " opened no tab";
    Stop();
    return false;
  }
  Json_Value attached;
  if (!Call("Target.attachToTarget", "{\"targetId\":" + Json_String(tab) + ",\"flatten\":true}", false, &attached,
            error))
    return false;
  session_ = attached.String("sessionId");
  if (session_.empty()) {
    *error = browser + " gave no session for its tab";
    Stop();
    return false;
  }
  return true;
}

void Layout_Browser::Stop() {
  if (pid_ > 0) {
    // Asked to close, the browser ends and closes its end of the pipe; one
    // that does not is ended with its processes.
    if (Write_All(to_browser_, "{\"id\":" + std::to_string(++next_id_) + ",\"method\":\"Browser.close\"}" +
                                   std::string(1, '\0'))) {
      // Reads and drops what still comes, so that the browser cannot block on a full pipe while
      // closing. The 10 s bound each silence, not the whole wait.
      for (;;) {
        pollfd ready = {from_browser_, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0) break;
        char buffer[8192];
        const ssize_t n = read(from_browser_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
      }
    }
    // Sent to the whole group, also after an orderly end, for processes left over. It comes before
    // waitpid because the unreaped browser keeps its number from being given to another process.
    kill(-pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  if (to_browser_ >= 0) close(to_browser_);
  if (from_browser_ >= 0) close(from_browser_);
  // With these values a second Stop, such as the destructor's, does nothing. The unread bytes go
  // too, lest half a message of this browser be put before the first of the next; next_id_ counts
  // on.
  to_browser_ = from_browser_ = -1;
  received_.clear();
  session_.clear();
}

// Returns the next message without its closing zero byte, or "" with the error set. One read may
// bring several messages or a part of one, so the rest waits in received_ for the next call. The
// allowance starts anew with each wait: a browser that keeps sending is not cut off.
std::string Layout_Browser::Next_Message(std::string* error) {
  for (;;) {
    const std::size_t end = received_.find('\0');
    if (end != std::string::npos) {
      std::string message = received_.substr(0, end);
      received_.erase(0, end + 1);
      return message;
    }
    pollfd ready = {from_browser_, POLLIN, 0};
    const int polled = poll(&ready, 1, SILENCE_ALLOWANCE_SECONDS * 1000);
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      *error = "the browser said nothing for " + std::to_string(SILENCE_ALLOWANCE_SECONDS) + " s";
      return "";
    }
    char buffer[65536];
    const ssize_t n = read(from_browser_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = "the browser ended";
      return "";
    }
    received_.append(buffer, static_cast<std::size_t>(n));
  }
}

// Sends one command and waits for its answer; params must be finished JSON. Any failure, even a
// mere refusal by the browser, puts the method and the log's end into the error and stops the
// browser, so the session is gone afterwards. The result is written only on success.
bool Layout_Browser::Call(const std::string& method, const std::string& params, bool in_session, Json_Value* result,
                          std::string* error) {
  const long id = ++next_id_;
  std::string command = "{\"id\":" + std::to_string(id) + ",\"method\":" + Json_String(method) +
                        ",\"params\":" + params;
  if (in_session) command += ",\"sessionId\":" + Json_String(session_);
  command += "}";
  // Closes the message. Appending the literal "\0" would add nothing, as it counts as an empty C
  // string.
  command.push_back('\0');
  std::string failure;
  if (!Write_All(to_browser_, command)) failure = "the browser ended";
  while (failure.empty()) {
    const std::string message = Next_Message(&failure);
    if (message.empty()) break;
    Json_Value answer;
    if (!Json_Reader(message).Read_Whole(&answer)) {
      failure = "the browser's message is no JSON: " + message.substr(0, 200);
      break;
    }
    const Json_Value* answered = answer.Member("id");
    if (!answered || answered->text != std::to_string(id)) continue;  // an event, or no answer of this call
    if (const Json_Value* problem = answer.Member("error")) {
      failure = "the browser refused " + method + ": " + problem->String("message");
      break;
    }
    // Walks the members itself because Member gives a const pointer, and the result, which may
    // hold a whole DOM, is to be moved out.
    for (auto& [key, value] : answer.members)
      if (key == "result") {
        *result = std::move(value);
        return true;
      }
    failure = "the browser answered " + method + " without a result";
  }
  *error = method + ": " + failure + "\n" + Last_Words();
  Stop();
  return false;
}

// Returns "" with the error set on failure. The path must be absolute and spelled as the browser
// will report it, for the address is compared literally below: a blank would come back as %20 and
// not match.
std::string Layout_Browser::Laid_Out_Dom(const std::string& page_path, std::string* error) {
  if (pid_ <= 0 && !Start(error)) return "";
  const std::string url = "file://" + page_path;
  Json_Value navigation;
  if (!Call("Page.navigate", "{\"url\":" + Json_String(url) + "}", true, &navigation, error)) return "";
  // The command itself succeeded here, so the browser keeps running and can serve the next page.
  if (const std::string failed = navigation.String("errorText"); !failed.empty()) {
    *error = url + " cannot be opened: " + failed;
    return "";
  }
  Json_Value answer;
  if (!Call("Runtime.evaluate",
            "{\"expression\":" + Json_String(DOM_AFTER_LOAD) + ",\"awaitPromise\":true,\"returnByValue\":true}",
            true, &answer, error))
    return "";
  if (const Json_Value* exception = answer.Member("exceptionDetails")) {
    *error = "the page's DOM cannot be read: " + exception->String("text");
    return "";
  }
  // Call has taken off the answer's outer "result"; this inner one describes the script's value,
  // with the string itself under "value".
  const Json_Value* value = answer.Member("result");
  const std::string text = value ? value->String("value") : "";
  // An address contains no line break, so the first one is the separator, however many the DOM
  // has.
  const std::size_t line = text.find('\n');
  if (line == std::string::npos || text.substr(0, line) != url) {
    *error = "the tab holds " + text.substr(0, line) + ", not " + url;
    // A tab on another page is not reused; the next call starts afresh.
    Stop();
    return "";
  }
  return text.substr(line + 1);
}

}  // namespace list_pages
