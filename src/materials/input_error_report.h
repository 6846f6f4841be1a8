// Input errors of materials and plates, reported twice when asked: as a list
// line ending in the red "nicht ok !!" marker (which marks the list's
// verdict as failed) and as a message box.  The routine that found the
// error then completes its record and returns 1, so that the calculation
// goes on and the list shows the failure.
#pragma once

#include <cstdio>

// Where an error goes: the list (none: no line), the message switch (no box
// without it, and never in batch mode) and the label put in front of the
// text (e.g. "Blech 1: "; none: empty).
struct Input_Error_Report {
  std::FILE* list;
  int message_flag;
  const char* label;
};

// The two texts of one error, printf formats of two doubles: the list text
// (with the list's in-text escapes) and the text of the message box.
struct Input_Error_Text {
  const char* list_format;
  const char* box_format;
};

// Writes "<prefix><label><list text>  <marker>\n" into the list and shows the
// box "<label><box text>".  Returns 1.
int Report_Input_Error(const Input_Error_Report& report, const Input_Error_Text& text, double a, double b);
