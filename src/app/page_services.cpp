/*
 * Forwards page calls through one shared table of function pointers, testing each pointer before
 * use, while the unit switches go straight to the conversions of Current_Position.
 */
#include "app/page_services.h"

#include "position/position_init.h"

namespace {

Page_Services Registered;

}  // namespace

Page_Services Set_Page_Services(const Page_Services& services) {
  const Page_Services previous = Registered;
  Registered = services;
  return previous;
}

// The reference shows later registrations too; restoring needs the copy Set_Page_Services
// returned.
const Page_Services& Registered_Page_Services() { return Registered; }

void Build_Tab_Page(int tab, int area, int dx, int dy, int right, int bottom) {
  // Guards the array index below: tab 5 reads entry 4, the last, and tab 6 would read past it.
  if (tab < FIRST_TAB || tab > LAST_TAB) return;
  const Tab_Builder builder = Registered.tab_builders[tab - FIRST_TAB];
  if (builder) builder(area, dx, dy, right, bottom);
}

int Offer_Load_Editor_Event() {
  // Without a load editor, this answer lets Handle_Content_Event go on to the view area's own
  // events.
  return Registered.handle_load_editor_event ? Registered.handle_load_editor_event() : LOAD_EDITOR_NOT_HANDLED;
}

int Load_Editor_Request_Set() {
  return Registered.load_editor_request_pending ? Registered.load_editor_request_pending() : 0;
}

void Clear_Page_Load_Tables() {
  if (Registered.clear_load_tables) Registered.clear_load_tables();
}

void Check_Page_Options(Position_Record* position, int show_findings) {
  if (Registered.check_details_page_options) Registered.check_details_page_options(position, show_findings);
}

void Select_Load_Editor_Mode(int mode) {
  if (Registered.set_load_editor_mode) Registered.set_load_editor_mode(mode);
}

void Switch_To_Calculation_Units() { Convert_To_Calculation_Units(&Current_Position); }

void Switch_To_Dialog_Units() { Convert_To_Dialog_Units(&Current_Position); }
