// The window of the selection tools of this machine (Kandrel.exe,
// Vortakel.exe): a sheet over the whole 640 x 480 screen with a line that
// says what is shown, a list of rows in columns of which the person picks
// one or several, "Abbrechen" and OK.  Found by the program that started it
// through the environment's window list under its frame title.
//
// Like every program of the environment a tool is played by an interaction
// script when one is given, its own (the program's WKE_SCRIPT is not the
// tool's); without a script and with DISPLAY at hand a person uses the
// window.
#pragma once

#include <string>
#include <vector>

// Places of the window on its screen of 640 x 480 pixels: the list from y
// 124, 18 pixels a row (row i at y 124 + 18 i to 124 + 18 i + 17), from x 20
// to 600; "Abbrechen" at (30, 440) and OK at (560, 440), each 45 x 22.
inline constexpr int SELECTION_LIST_TOP = 124;
inline constexpr int SELECTION_ROW_HEIGHT = 18;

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

// Makes the tool's own interaction script and trace those of the run: the
// variables named, when set (none otherwise), and the tool's screen size.
// Call before anything else of the environment.
void Take_Own_Script(const char* script_variable, const char* trace_variable);

// Opens the tool's frame window under the title: graphics mode and the
// sheets; the program that started the tool finds it from now on.  A close
// of the frame counts as "Abbrechen".
void Open_Tool_Window(const char* program_name, const char* frame_title);

// Shows the list until OK (with at least one row chosen) or "Abbrechen";
// the rows chosen in list order, none when cancelled.  *cancelled says which.
std::vector<int> Choose_Rows(const Selection_List& list, bool* cancelled);

// A message box of the tool with two lines.
void Say(const char* frame_title, const std::string& line_1, const std::string& line_2);

// Closes the frame window.
void Close_Tool_Window();

// A text in the «» quotes of the environment's exchange files (code page
// 850 bytes 0xAE and 0xAF).
std::string Quoted(const std::string& text);
