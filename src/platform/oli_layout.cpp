/*
 * Turns each layout call into one line of text: the public functions choose the format, and
 * Write_Layout_Line formats, traces and writes it. The trace comes before the check of the list,
 * so a call without a list is traced too, yet returns 1.
 */
#include "platform/oli_layout.h"

#include <cstdarg>
#include <string>

#include "platform/wke_stdio.h"
#include "platform/wke_trace.h"

namespace {

// Formats one layout call ("setFlags 896"), traces it as "OLI_setFlags 896"
// and writes it into the list as "#OLI setFlags 896".
__attribute__((format(printf, 2, 3)))
int Write_Layout_Line(std::FILE* list, const char* format, ...) {
  // Holds at most 511 characters and the closing zero; vsnprintf cuts off what is longer.
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Trace_Environment_Call("OLI_%s", buffer);
  if (!list || !WKE_STDIO_FCT || !WKE_STDIO_FCT->fprintf) return 1;
  WKE_STDIO_FCT->fprintf(list, "#OLI %s\n", buffer);
  return 0;
}

}  // namespace

int OLI_reserveSpaceCM(std::FILE* list, double height_cm) {
  // %g keeps six significant digits, so 12.3456789 is written as 12.3457.
  return Write_Layout_Line(list, "reserveSpaceCM %g", height_cm);
}

int OLI_setBookmark(std::FILE* list, int code, const char* text) {
  if (!text) return Write_Layout_Line(list, "setBookmark %d", code);
  // The '%' ends the first hex escape; a hex digit standing there would be read as part of it.
  return Write_Layout_Line(list, "setBookmark %d \xAE%s\xAF", code, text);
}

int OLI_setYPositionCM(std::FILE* list, int mode, double y_cm) {
  return Write_Layout_Line(list, "setYPositionCM %d %g", mode, y_cm);
}

int OLI_setMarginsCM(std::FILE* list, int mode, double left_cm, double right_cm) {
  return Write_Layout_Line(list, "setMarginsCM %d %g %g", mode, left_cm, right_cm);
}

int OLI_storeYPosition(std::FILE* list, int slot) {
  return Write_Layout_Line(list, "storeYPosition %d", slot);
}

int OLI_restoreYPosition(std::FILE* list, int slot) {
  return Write_Layout_Line(list, "restoreYPosition %d", slot);
}

int OLI_setFlags(std::FILE* list, int flags) {
  return Write_Layout_Line(list, "setFlags %d", flags);
}
