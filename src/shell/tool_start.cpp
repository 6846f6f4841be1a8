/*
 * Flushes the buffered output of all open streams before the tool is spawned, and turns a negative
 * spawn result into a message box.
 */
#include "shell/tool_start.h"

#include <cstdio>

#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "shell/page_notices.h"

int Start_Tool_Or_Say_So(const std::string& program, const char* const* argv) {
  std::fflush(nullptr);
  const int started = WKESpawnv(1, program.c_str(), argv);
  if (started < 0) Show_Notice("Programmstart", {"Das Programm " + program + " kann nicht gestartet werden."});
  return started;
}
