// The services of the input pages that the main loop calls: the builders
// of the register tabs, the load editor of the loads tabs and the page
// options.
//
// The pages live above the main loop's reach as far as the loop is
// concerned: their builders are registered at start-up (Set_Page_Services),
// as the input check of the position is, so that the loop never names a
// page and the pages can be replaced (by doubles in the tests) without a
// change to it.  An entry left empty adds nothing, changes nothing and
// answers 0.
#pragma once

#include "position/position_record.h"

// Register tabs of the main sheet: 1 general, 2 kind of verification, 3
// ultimate forces or notch cases (162, 163), 4 forces and results, 5 an
// empty page without a register member.
inline constexpr int FIRST_TAB = 1;
inline constexpr int LAST_TAB = 5;
inline constexpr int TAB_COUNT = LAST_TAB - FIRST_TAB + 1;

// A tab builder adds the page's items to the view area from the position
// (Current_Position, dialog units).  dx, dy: the sheet's offset on the
// screen; right, bottom: the sheet's right and bottom edge (screen pixels).
// The page sets its own request flags (action buttons, tab 1's data
// buttons) while it is built.
using Tab_Builder = void (*)(int area, int dx, int dy, int right, int bottom);

// Results of the load editor's event routine.
inline constexpr int LOAD_EDITOR_NOT_HANDLED = 0;      // the view area's own events run
inline constexpr int LOAD_EDITOR_TABLE_CHANGED = 1;    // 1 and 2: a table changed: the shown
inline constexpr int LOAD_EDITOR_ROWS_CHANGED = 2;     //   utilisations are out of date, no calculation
inline constexpr int LOAD_EDITOR_HANDLED = -1;         // handled otherwise: with online calculation
                                                       //   the position is recomputed

// Modes of the load editor (set after every change of the page input).
inline constexpr int LOAD_EDITOR_MODE_BASIC = 0;
inline constexpr int LOAD_EDITOR_MODE_FATIGUE = 1;
inline constexpr int LOAD_EDITOR_MODE_LOAD_INTRODUCTION = 2;
inline constexpr int LOAD_EDITOR_MODE_BIAXIAL_BUCKLING = 3;

struct Page_Services {
  Tab_Builder tab_builders[TAB_COUNT] = {};  // tabs 1 .. 5 in this order
  // The load editor's answer to a content event of a loads tab
  // (LOAD_EDITOR_*): its buttons and the clicks into its table.
  int (*handle_load_editor_event)() = nullptr;
  // 1 when a button of the loads tab set a request that the load editor
  // serves (an import, "Tabelle löschen"): the loop offers it the event
  // again, so that the press is served at once.
  int (*load_editor_request_pending)() = nullptr;
  // Replaces the load tables by empty ones after an import of position data,
  // so that the next build shows the imported lists.
  void (*clear_load_tables)() = nullptr;
  // Makes the page options consistent (rail, dependent defaults, girder
  // copy) and validates the position silently; the second argument is 0.
  void (*check_details_page_options)(Position_Record* position, int flag) = nullptr;
  // LOAD_EDITOR_MODE_* for the edition; answers the mode set.
  int (*set_load_editor_mode)(int mode) = nullptr;
};

// Registers the services (all empty: nothing is registered) and returns the
// ones registered before, so that a test can restore them.
Page_Services Set_Page_Services(const Page_Services& services);
const Page_Services& Registered_Page_Services();

// The registered services, each doing nothing and answering 0 when its
// entry is empty.  tab outside 1 .. 5 builds nothing.
void Build_Tab_Page(int tab, int area, int dx, int dy, int right, int bottom);
int Offer_Load_Editor_Event();
int Load_Editor_Request_Set();
void Clear_Page_Load_Tables();
// The page options checked; show_findings: the input check's boxes of its
// findings as well (each shown once while it stands).
void Check_Page_Options(Position_Record* position, int show_findings = 0);
void Select_Load_Editor_Mode(int mode);

// The unit switch of Current_Position around every calculation, save,
// export and import: the position's own (Convert_To_Calculation_Units,
// Convert_To_Dialog_Units), which the input pages extend at start-up so
// that it also stores the load tables and exchanges the page copies, each
// field scaled once.  Every switch to calculation units is followed by one
// back, on every path.
void Switch_To_Calculation_Units();
void Switch_To_Dialog_Units();
