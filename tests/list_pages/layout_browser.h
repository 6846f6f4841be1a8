// One headless Chromium for a whole test program, which lays out every page
// the program measures: started once, on first use, with its DevTools
// protocol on a pipe (--remote-debugging-pipe, messages of JSON ended by a
// NUL byte), and driven over it.  Each page is opened in the browser's one
// tab, as the command line of a single run would open it,
//     chromium --headless --disable-gpu --window-size=1280,1024
//              --user-data-dir=<fresh directory> --dump-dom file://<page>
// and its DOM after the page's scripts handed back (the tab's viewport is
// the one that run has, 1280 x 881 CSS pixels): a browser's start costs
// several seconds of processor time, the layout of a page of a list a
// second or two.  A browser that ends or stops answering is named in the
// error, and the next page starts a new one.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "support/test_support.h"

namespace list_pages {

struct Json_Value;

class Layout_Browser {
 public:
  // The browser of this process.
  static Layout_Browser& Shared();

  Layout_Browser() = default;
  ~Layout_Browser();
  Layout_Browser(const Layout_Browser&) = delete;
  Layout_Browser& operator=(const Layout_Browser&) = delete;

  // The DOM of the page at the absolute path (document.documentElement
  // .outerHTML) once the page has loaded, its scripts run; empty, with the
  // reason in *error, when there is no browser, it cannot be started, it
  // ends, it answers with an error or stays silent for
  // SILENCE_ALLOWANCE_SECONDS.
  std::string Laid_Out_Dom(const std::string& page_path, std::string* error);

  // How long the browser may stay silent while it starts or lays out a
  // page before it is taken to hang: far beyond the few seconds of the
  // longest page measured, within the test's own time limit.
  static constexpr int SILENCE_ALLOWANCE_SECONDS = 120;

 private:
  bool Start(std::string* error);
  void Stop();
  // Sends a command (params: a JSON object's text) in the tab's session
  // (or to the browser itself without one) and waits for its answer: true
  // with its "result" object in *result, or false with the reason in
  // *error, the browser then ended.
  bool Call(const std::string& method, const std::string& params, bool in_session, Json_Value* result,
            std::string* error);
  // The next whole message, or empty with the reason in *error.
  std::string Next_Message(std::string* error);
  // What the browser said last on standard error, for a failure.
  std::string Last_Words() const;

  std::unique_ptr<test_support::Temporary_Directory> scratch_;  // its profile, HOME and log
  pid_t pid_ = -1;
  int to_browser_ = -1, from_browser_ = -1;
  std::string received_;  // bytes read after the last whole message
  long next_id_ = 0;
  std::string session_;   // the session of the attached tab
};

}  // namespace list_pages
