// Input errors of materials, plates and fasteners, reported twice when
// asked: as a list line ending in a verdict marker (the red ones mark the
// list's verdict as failed) and as a message box.  The routine that found
// the error then completes its record and returns 1, so that the
// calculation goes on and the list shows the failure.
#pragma once

#include <cstdio>
#include <string>

#include "output/limit_relation.h"

// Where an error goes: the list (none: no line), the message switch (no box
// without it, and never in batch mode) and the label put in front of the
// text (e.g. "Blech 1: "; none: empty).
struct Input_Error_Report {
  std::FILE* list;
  int message_flag;
  const char* label;
};

// The two texts of one error, printf formats of two texts, the value and the
// limit it was held against: the list text (with the list's in-text escapes)
// and the text of the message box; the relation the texts state from the
// value to the limit and the decimals each is written with where that reads
// true (Format_Against_Limit).
struct Input_Error_Text {
  const char* list_format;
  const char* box_format;
  List_Relation relation;
  int value_decimals;
  int limit_decimals;
};

// Writes "<prefix><label><list text>  <marker>\n" into the list, with the red
// "nicht ok !!" marker, and shows the box "<label><box text>", the value and
// the limit written so that the stated relation reads true.  Returns 1.
int Report_Input_Error(const Input_Error_Report& report, const Input_Error_Text& text, double value, double limit);

// One of the marker functions of verdict_markers.h (Get_Red_Alarm_Marker,
// Get_Purple_Alarm_Marker, Get_Not_Ok_Marker ...).
using List_Marker = const char* (*)();

// The same for texts the caller has formatted: writes
// "<prefix><label><list text> <marker>\n" into the list, or
// "<prefix><label><list text>\n" without a marker, and, with a box text,
// shows the box "<label><box text>".  The marker is asked for only when a
// line is written, so a silent check never touches the verdict.  Returns 1.
int Report_Input_Problem(const Input_Error_Report& report, const std::string& list_text, List_Marker marker,
                         const std::string* box_text);
