// A page host for scripted tests of the input pages: it plays the main loop
// of the program around one page, so that a test can click, type and save
// through an interaction script (WKE_SCRIPT) and then look at the saved
// position file, the items of the page and the screen.
//
// The main sheet fills the screen without a frame; its content area is the
// view area Create_View_Area(9, 55, W - 14, H - 14, 1, 1) (W x H the
// screen) under an escape area that fires on presses and mouse moves.  A
// content point (x, y) is on the screen at (9 + x - scroll x, 55 + y -
// scroll y).
//
// Each pass makes the area active, clears it, resets the ring of enable
// flags, lets the page's builder add its items, redraws the area and runs
// the sheet.  A content event goes first to the page's handler
// (Handle_Load_Editor_Event on a loads tab) and, when that answers 0, to the
// area's own events; when these fired a button that set a request of the
// load editor (Load_Editor_Request_Pending), the handler is offered the
// event once more, as the main window does, so that the press itself is
// served.  After each the area is painted once more, so that an item bound
// to freed memory is read at once (AddressSanitizer).  A change of the
// tables (2) marks the results out of date; after a handled event (-1) or a
// changed value the factors of a position that takes its partial safety
// factors from the annex are refreshed from it, as the main window does,
// the test's refresh runs, and the recalculation runs when the test gives
// one and the position's online calculation is on.  The next pass builds the page again.
//
// When the script has ended (the checks left at its end are run on the page
// just painted), the host writes the page's item dump to items.txt in the
// working directory, lets the page put its own copies back into the
// position (store), converts the position to calculation units (the load
// tables are stored) and saves it to its file, never half-written.
#pragma once

#include <cstdlib>
#include <functional>

#include "input_sheets/load_tables.h"

namespace input_sheet_test {

// Where the builder places its items: the area, its origin offsets and its
// right and bottom edges in content pixels.
struct Page_Frame {
  int area = -1;
  int dx = 0;
  int dy = 0;
  int right = 0;
  int bottom = 0;
};

struct Page_Host_Options {
  std::function<void(const Page_Frame&)> build;  // adds the page's items
  // Offered every content event first, answering as Handle_Load_Editor_Event
  // does (LOAD_EVENT_*); none: the area's events only.
  std::function<int()> content_event = Handle_Load_Editor_Event;
  // Run after every change, before the recalculation, as the main window
  // refreshes the derived input (Check_Details_Page_Options); none: not run.
  std::function<void()> refresh;
  std::function<void()> recalculate;             // run after a change with online calculation on; none: not run
  // Puts what the page edits in copies of its own (in page units) back into
  // the position before it is saved; none: nothing.
  std::function<void()> store;
};

// A number from the environment variable of the scenario (the knobs that
// prepare a scenario's position), or the fallback when it is unset or
// empty; Switch: the same cut to an int.
inline double Knob(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atof(value) : fallback;
}
inline int Switch(const char* name, int fallback) { return static_cast<int>(Knob(name, fallback)); }

// Starts what the page needs: graphics mode (the script's screen), fonts,
// sheets and screen colours; the program values of the component id with
// file number 1; the position from <id>_01.INP, or a new position of the
// edition WKE_APPLICATION_NUMBER, in dialog units.
void Start_Page_Host(const char* component_id);

// Runs the main loop over the page until the script has ended, then writes
// the item dump and saves the position.  0, or 1 when the position file
// could not be written.
int Run_Page_Host(const Page_Host_Options& options);

}  // namespace input_sheet_test
