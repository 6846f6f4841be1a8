// Trace of the calls the program makes to the environment.
//
// With the environment variable WKE_TRACE naming a file, every call of the
// environment writes one line to that file: the call's name and its
// arguments, numbers with "%g" or "%d", texts in «» (code-page-850 bytes
// 0xAE and 0xAF), a missing text as "-".  The file is opened on the first
// call and appended to, so several runs can share one trace; the first line
// a process writes marks the start of its run: "Program_Start" with the
// process's arguments, each in «».
//
// The busy animation's thread traces its drawing calls too: every line is
// written whole, whichever thread writes it.
//
// The drawing calls (the px calls, fonts, colours, bitmaps, mouse helpers)
// are many; they are traced only when WKE_TRACE_DRAWING is set as well, to a
// value other than "0", so that they do not flood the trace of other calls.
#pragma once

// Writes one trace line (printf format, no line end needed).  Nothing when
// tracing is off.
void Trace_Environment_Call(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

// 1 when WKE_TRACE is set and its file could be opened.
int Trace_Is_On();

// Writes one trace line of a drawing call: only when the trace is on and
// WKE_TRACE_DRAWING is set.
void Trace_Drawing_Call(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 1 when drawing calls are traced.
int Trace_Drawing_Is_On();

// Shuts the trace file (the next call reopens it and reads
// WKE_TRACE_DRAWING again); for tests that change WKE_TRACE.
void Reset_Environment_Trace();

// A text argument for a trace line: the text in «», or "-" for none.  The
// result lives until the next call with the same slot (0 to 3) in the same
// thread.
const char* Trace_Text(const char* text, int slot = 0);
