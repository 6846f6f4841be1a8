/*
 * Stores the registered table's pointer and traces its count, 0 for null.
 */
#include "platform/wke_stdio.h"

#include "platform/wke_trace.h"

Stdio_Function_Table* WKE_STDIO_FCT = nullptr;

void WKESetStdioFctPtr(Stdio_Function_Table* table) {
  WKE_STDIO_FCT = table;
  Trace_Environment_Call("WKESetStdioFctPtr %d", table ? table->count : 0);
}
