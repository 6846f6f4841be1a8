// The list of the selection tools of this machine (Kandrel.exe,
// Vortakel.exe) in the tools' window (tool_window.h): a line that says what
// is shown above a list of rows in columns of which the person picks one or
// several, "Abbrechen" and OK.
#pragma once

#include <string>
#include <vector>

#include "tool_window.h"

// A column of the list: its head and where its texts stand (left-aligned
// from x, or right-aligned at x), x counted from the list's left edge.
struct Selection_Column {
  const char* head;
  int x;
  bool right_aligned;
};

struct Selection_List {
  const char* frame_title;  // code page 850: the title the program looks for
  const char* sheet_title;
  std::string lead;         // the line above the list
  std::vector<Selection_Column> columns;
  std::vector<std::vector<std::string>> rows;  // one text per column
  bool several = false;     // a press toggles a row; otherwise it chooses one row
};

// Shows the list until OK (with at least one row chosen) or "Abbrechen";
// the rows chosen in list order, none when cancelled.  *cancelled says which.
std::vector<int> Choose_Rows(const Selection_List& list, bool* cancelled);

// A text in the «» quotes of the environment's exchange files (code page
// 850 bytes 0xAE and 0xAF).
std::string Quoted(const std::string& text);
