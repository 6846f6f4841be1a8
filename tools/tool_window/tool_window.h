// The window of the environment's tools on this machine (the profile
// manager PROFILE, the component selection Kandrel.exe and the force
// selection Vortakel.exe): a sheet over the whole 640 x 480 screen with a
// list of rows from which the person picks, "Abbrechen" and OK.  A tool is
// found by the program that started it through the environment's window
// list under its frame title.
//
// Like every program of the environment a tool is played by an interaction
// script when one is given, its own (the program's WKE_SCRIPT is not the
// tool's); without a script and with DISPLAY at hand a person uses the
// window.
#pragma once

#include <string>
#include <vector>

#include "platform/prop_sheets.h"

// The tool's screen and its text font.
inline constexpr const char* TOOL_SCREEN = "640x480";
inline constexpr int TOOL_FONT = 4096;

// Ids of the sheet's elements of the list with its buttons.
inline constexpr int TOOL_CANCEL_ID = 1;
inline constexpr int TOOL_OK_ID = 2;
inline constexpr int TOOL_LIST_ID = 4;

// Places of the list on the 640 x 480 screen: from y 124, 18 pixels a row
// (row i at y 124 + 18 i to 124 + 18 i + 17), from x 20 to 600, down to
// y 410; the column heads on the line y 116 above it.  "Abbrechen" at
// (30, 440) and OK at (560, 440), each 45 x 22.
inline constexpr int TOOL_LIST_LEFT = 20, TOOL_LIST_TOP = 124, TOOL_LIST_RIGHT = 600, TOOL_LIST_BOTTOM = 410;
inline constexpr int TOOL_ROW_HEIGHT = 18;
inline constexpr int TOOL_HEADER_Y = 116;

// Makes the tool's own interaction script and trace those of the run: the
// variables named, when set (none otherwise), and the tool's screen size.
// Call before anything else of the environment.
void Take_Own_Script(const char* script_variable, const char* trace_variable);

// Opens the tool's frame window under the title: graphics mode and the
// sheets; the program that started the tool finds it from now on.  A close
// of the frame counts as "Abbrechen".
void Open_Tool_Window(const char* program_name, const char* frame_title);

// A message box of the tool with two lines, or with the lines given.
void Say(const char* frame_title, const std::string& line_1, const std::string& line_2);
void Say(const char* frame_title, const std::vector<std::string>& lines);

// Closes the frame window.
void Close_Tool_Window();

// A text with its base line at y, from x on, or ending at right.
void Text_At(int x, int y, const std::string& text, int colour);
void Right_Aligned(int right, int y, const std::string& text, int colour);

// Adds the list to the sheet being defined: a framed scrollable area at the
// places above painted by paint, with a vertical slider, a press in it
// reported as TOOL_LIST_ID, and the buttons "Abbrechen" (TOOL_CANCEL_ID)
// and OK (TOOL_OK_ID).  Returns the area.
int Add_List_With_Buttons(Scrollable_Area_Paint paint);

// After TOOL_LIST_ID: the row of the list pressed, counted from 0 with the
// area's scrolling, or -1 when it is not one of row_count rows.  Waits until
// the mouse button is released.
int Clicked_Row(int list_area, int row_count);
