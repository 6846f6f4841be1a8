#include "app/main_sheet.h"

#include <string>

#include "app/icon_bar.h"
#include "app/page_services.h"
#include "app/position_actions.h"
#include "app/position_list.h"
#include "materials/nad_selection_sheet.h"
#include "materials/nad_set.h"
#include "materials/safety_factors.h"
#include "output/print_control_dialog.h"
#include "output/shared_dialogs.h"
#include "platform/graphics_mode.h"
#include "platform/prop_sheets.h"
#include "platform/px_bitmaps.h"
#include "platform/px_colours.h"
#include "platform/px_drawing.h"
#include "platform/px_screen.h"
#include "platform/wke_dialogs.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/wke_messages.h"
#include "platform/cp850_text.h"
#include "position/load_position.h"
#include "position/position_init.h"
#include "shell/environment_services.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"
#include "shell/results_up_to_date.h"
#include "shell/tool_links.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"

int Current_Tab = FIRST_TAB;

namespace {

// Register of the main sheet: tabs 50 pixels high, members 70 pixels wide
// and 71 apart from x = 4.
constexpr int REGISTER_TAB_HEIGHT = 50;
constexpr int REGISTER_FIRST_X = 4;
constexpr int REGISTER_MEMBER_WIDTH = 70;
constexpr int REGISTER_MEMBER_STEP = 71;

// The strip of pictures at the sheet's top left and its transparent colour.
constexpr int TOP_STRIP_X1 = 6, TOP_STRIP_Y1 = 7, TOP_STRIP_X2 = 557, TOP_STRIP_Y2 = 54;
constexpr int TOP_STRIP_KEY_R = 219, TOP_STRIP_KEY_G = 213, TOP_STRIP_KEY_B = 203;

// The environment's codes of the main sheet (Define_Prop_Sheet) and of a
// bitmap drawn with a key colour.
constexpr int MAIN_SHEET_STYLE = 120;
constexpr int MAIN_SHEET_MODE = 1;
constexpr int DIB_MODE = 201;
constexpr int DIB_FLAG = -1;
constexpr int SHEET_COLOUR = -1;  // GetWKEColor: the environment's sheet colour

// What the main sheet holds for the loop.
struct Main_Sheet_State {
  int width = 0, height = 0;     // the screen
  int register_handle = 0;
  int icon_bar_handle = 0;       // escape area over the icon bar
  int content_handle = 0;        // escape area over the content
  int area = -1;                 // the view area of the pages
  int dx = 0, dy = 0;            // the sheet's offset, bound by Prop_Sheet_Displacement
};
Main_Sheet_State Sheet;

// What differs between the editions: the labels of tabs 2 and 3, the help
// file and topics, the tabs whose content events the load editor sees first.
struct Edition_Layout {
  int application_number;
  const char* kind_label;          // tab 2
  const char* third_label;         // tab 3, none: no tab 3
  const char* help_file;           // none: no help
  const char* help_topics[4];      // tabs 1 to 4, none: no topic
  bool load_editor_on_third_tab;
};

const Edition_Layout EDITION_LAYOUTS[] = {
    {EDITION_PLATE_BUCKLING, "Beulfeld", nullptr, "QLMB_160.HLP",
     {"strix_register1", "strix_register2", nullptr, "strix_register4"}, false},
    {EDITION_FATIGUE, "Ermüdung"_cp, "Kerbfälle"_cp, "QLMB_162.HLP",
     {"strav_register1", "strav_register2", "strav_register3", "strav_register4"}, false},
    {EDITION_LOAD_INTRODUCTION, "Lasteinleitung", "Lasten GZT", "QLMB_163.HLP",
     {"strun_register1", "strun_register2", "strun_register4", "strun_register4"}, true},
};

// Any other application number: three tabs, no help, empty pages.
const Edition_Layout OTHER_LAYOUT = {0, "Details", nullptr, nullptr, {nullptr, nullptr, nullptr, nullptr}, false};

const Edition_Layout& Layout() {
  for (const Edition_Layout& layout : EDITION_LAYOUTS)
    if (layout.application_number == Program.application_number) return layout;
  return OTHER_LAYOUT;
}

// Tabs on which a change recomputes the position with online calculation
// on: 2 to 4 (tab 1 holds no input of the verifications' results).
bool Tab_Computes(int tab) { return tab >= 2 && tab <= 4; }

bool Load_Editor_Tab(int tab) { return tab == 4 || (tab == 3 && Layout().load_editor_on_third_tab); }

// The page shows utilisations computed after every change: online
// calculation on a tab that computes.
bool Utilisations_Follow_Input() { return Current_Position.online_calculation && Tab_Computes(Current_Tab); }

void Recompute_If_Online() {
  if (Utilisations_Follow_Input()) Recalculate_Position();
}

// Notices of the build (a library profile that does not fit) wait until
// the page is drawn (Show_Held_Page_Notices).
void Build_Current_Page() {
  Hold_Page_Notices();
  Build_Tab_Page(Current_Tab, Sheet.area, Sheet.dx, Sheet.dy, Sheet.width - 1, Sheet.height - 1);
}

// The frame title: "Position " with the number, ": " and the title.
void Set_Frame_Title() {
  const std::string title =
      "Position " + Current_Position_Title.number + ": " + Current_Position_Title.title;
  WKESetFrameTitle(title.c_str());
}

void Define_Main_Sheet() {
  const int W = Sheet.width, H = Sheet.height;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", MAIN_SHEET_STYLE, MAIN_SHEET_MODE);
  pxFgc(GetWKEColor(SHEET_COLOUR));
  pxRect(0, 0, W - 1, H - 1);
  // The band at the top of the tile file, as large as its rectangle.
  pxDrawPartialTransparentDIB(Main_Icon_Bar.bitmap, 0, 0, TOP_STRIP_X2 - TOP_STRIP_X1, TOP_STRIP_Y2 - TOP_STRIP_Y1,
                              TOP_STRIP_X1, TOP_STRIP_Y1, TOP_STRIP_X2, TOP_STRIP_Y2, DIB_MODE, DIB_FLAG,
                              TOP_STRIP_KEY_R, TOP_STRIP_KEY_G, TOP_STRIP_KEY_B);

  const Edition_Layout& layout = Layout();
  Sheet.register_handle = Add_Register_to_PS(4, 6, W - 6, H - 6, REGISTER_TAB_HEIGHT);
  struct Member {
    int tab;
    const char* label;
  };
  const Member members[] = {{1, "System"}, {2, layout.kind_label}, {3, layout.third_label}, {4, "Lasten"}};
  int x = REGISTER_FIRST_X;
  for (const Member& member : members) {
    if (member.tab == 3 && !member.label) continue;
    Add_Member_to_Register(Sheet.register_handle, x, x + REGISTER_MEMBER_WIDTH, member.label,
                           REGISTER_ID_BASE + member.tab);
    x += REGISTER_MEMBER_STEP;
  }
  const int selected = Current_Tab >= 2 && Current_Tab <= 4 ? Current_Tab : 1;
  Set_Selected_Register_Member(Sheet.register_handle, REGISTER_ID_BASE + selected);

  Place_Icon_Bar(&Main_Icon_Bar, W);
  const Icon_Bar& bar = Main_Icon_Bar;
  Sheet.icon_bar_handle = Add_Escape_Area_to_PS(bar.x1, bar.y1, bar.x2, bar.y2, 1, ICON_BAR_ID);
  Set_Escape_Area_to_MouseMoveEvent(Sheet.icon_bar_handle);

  Sheet.content_handle = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, CONTENT_AREA_ID);
  Sheet.area = Create_View_Area(9, 55, W - 14, H - 14, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(Sheet.content_handle);
  Set_View_Area_Activity(Sheet.area, 0);
}

void Close_Main_Sheet() {
  Destroy_View_Area(Sheet.area);
  Undefine_Prop_Sheet();
}

// Offers the content event to the load editor; true when it served it
// (a change of its tables leaves the results out of date, anything else
// it handled is recomputed with online calculation).  A value typed into
// a table is said as it is entered, as in every other field: where no
// calculation follows, the tables go into the position and the check of
// the page options shows the boxes of its findings; where one follows,
// the calculation's check shows them.
bool Load_Editor_Served_Event() {
  const int answer = Offer_Load_Editor_Event();
  if (answer == LOAD_EDITOR_TABLE_CHANGED || answer == LOAD_EDITOR_ROWS_CHANGED) {
    Results_Up_To_Date = 0;  // the shown utilisations no longer belong to the tables
    return true;
  }
  if (answer == LOAD_EDITOR_NOT_HANDLED) return false;
  if (Utilisations_Follow_Input()) {
    Recalculate_Position();
  } else {
    Switch_To_Calculation_Units();  // stores the load tables into the position
    Switch_To_Dialog_Units();
    Refresh_Derived_Input(1);
  }
  return true;
}

// A content event (id 100): the load editor first on its tabs, then the
// view area's events; a change builds the page again (so that an action
// button clicked in it sets its flag), runs the data buttons and refreshes
// the derived input; with online calculation the position is recomputed
// on tabs 2 to 4.  A button of a loads tab that set a request of the load
// editor (an import, "Tabelle löschen") is served at its press: the load
// editor is offered the event again at once, rather than at the pointer's
// next move.
void Handle_Content_Event() {
  if (Load_Editor_Tab(Current_Tab) && Load_Editor_Served_Event()) return;
  if (Run_View_Area_Events(Sheet.area)) {
    if (Load_Editor_Tab(Current_Tab) && Load_Editor_Request_Set() && Load_Editor_Served_Event()) return;
    if (Current_Tab >= 1 && Current_Tab <= 3) {
      Clear_View_Area(Sheet.area);
      Build_Current_Page();
    }
    if (Handle_Data_Buttons()) Clear_Page_Load_Tables();
    // A value refused is said as it is entered: where no calculation
    // follows the change (tab 1, or online calculation off), the check of
    // the page options shows the boxes of its findings; where one follows,
    // the calculation's check shows them, as the one check of that entry.
    Refresh_Derived_Input(Utilisations_Follow_Input() ? 0 : 1);
    if (Current_Tab == 1) return;
  }
  Recompute_If_Online();
}

// "plotten": the list, then the plan editor on it.
void Plot_Position() {
  if (!Write_Position_List()) {
    const std::string text = "Fehler beim Schreiben der Ausgabeliste " + Get_Component_Id() +
                             Program.list_file_suffix + "\nDer Plan wird nicht erstellt.";
    Show_Notice("Ausgabeliste", {text});
    return;
  }
  Run_Plan_Editor(Get_Component_Id().c_str(), nullptr);
}

void Toggle_Online_Calculation() {
  int& online = Current_Position.online_calculation;
  online = online ? 0 : 1;
  Set_Online_Icon(&Main_Icon_Bar, online);
  if (online && Tab_Computes(Current_Tab)) Recalculate_Position();
}

// Runs an icon's action; returns the exit code when the session ends,
// else -1.
int Run_Icon_Action(int action) {
  switch (action) {
    case ICON_PRINT_SETTINGS:
      Run_Print_Control_Dialog(&Current_Position.print_settings);
      break;
    case ICON_PREVIEW:
    case ICON_PRINT:
      Show_Position_List(action);
      break;
    case ICON_PLOT:
      Plot_Position();
      break;
    case ICON_HELP:
      if (Current_Tab >= 1 && Current_Tab <= 4 && Layout().help_topics[Current_Tab - 1])
        Helpview(Layout().help_topics[Current_Tab - 1]);
      break;
    case ICON_END:
      // Defaults that stand in place of a file that could not be read are
      // no position to save under the component's name: leaving without
      // saving is offered.
      switch (Ask_End_Of_Editing(Position_Read_Refused() ? END_DISCARD : END_SAVE)) {
        case END_DISCARD:
          Restore_List_Of_Saved_Position();
          Close_Main_Sheet();
          return EXIT_WITHOUT_SAVING;
        case END_SAVE:
          if (!Save_Position()) break;  // said in a box; the editing goes on, nothing lost
          Close_Main_Sheet();
          return EXIT_SAVED;
        default:
          break;
      }
      break;
    case ICON_ANNEX:
      Open_NAD_Selection();
      Update_Safety_Factors_From_NAD(&Current_Position.safety_factors);
      // The utilisations shown belong to the annex now in force (none when
      // it is not in force).
      Recompute_If_Online();
      break;
    case ICON_ONLINE:
      Toggle_Online_Calculation();
      break;
    default:
      break;
  }
  return -1;
}

}  // namespace

int Confirm_Close_Window() {
  if (!Ask_Question("Programm beenden", {"Aktuelle Bearbeitung abbrechen?"})) return 0;
  Restore_List_Of_Saved_Position();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return CLOSE_ACCEPTED;
}

int Run_Main_Sheet() {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Set_Frame_Title();
  Sheet = Main_Sheet_State{};
  Sheet.width = NPIXEL_X;
  Sheet.height = NPIXEL_Y;
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Move_Restriction(0, 0, Sheet.width - 1, Sheet.height - 1);
  Init_Mouse_Position(Sheet.width / 2, Sheet.height / 2);
  Set_Prop_Sheet_Screen_Base(2, 2, Sheet.width - 10, Sheet.height - 10);
  Init_NAD_Hook();
  WKESetCloseFct(Confirm_Close_Window);
  if (Layout().help_file) Init_Helpview(Program.private_data_directory.c_str(), Layout().help_file);

  Define_Main_Sheet();
  Init_Screen_Colours();
  Load_Position();
  // The position's annex when it is not in force: a box names it and its
  // file; nothing is computed while it holds.
  Report_NAD_Not_In_Force();
  Handle_Data_Buttons();
  Refresh_Derived_Input();
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&Sheet.dx, &Sheet.dy);

  if (Current_Position.online_calculation) Recalculate_Position();
  Set_Online_Icon(&Main_Icon_Bar, Current_Position.online_calculation);

  for (;;) {
    Draw_Icon_Bar(&Main_Icon_Bar);
    Set_View_Area_Activity(Sheet.area, 1);
    Clear_View_Area(Sheet.area);
    Build_Current_Page();
    Change_Activity_PS(Sheet.content_handle, 1);
    Redraw_View_Area(Sheet.area);
    Show_Held_Page_Notices();
    // A value taken in a field (at Enter or Tab; Escape restores the value
    // shown before) ends the edit, so that the input is refreshed before the
    // next field opens: a value refused or corrected brings its box as it
    // is entered, and where the page shows utilisations they are computed
    // anew.  The pass after it presses that field.
    Set_View_Area_Edit_Chain(Sheet.area, 0);
    const int id = Press_Pending_Field(Sheet.area) ? CONTENT_AREA_ID : Edit_Prop_Sheet();
    if (id > REGISTER_ID_BASE && id <= REGISTER_ID_BASE + LAST_TAB) {
      Current_Tab = id - REGISTER_ID_BASE;
      Recompute_If_Online();
    } else if (id == ICON_BAR_ID) {
      const int exit_code = Run_Icon_Action(Run_Icon_Bar(&Main_Icon_Bar));
      if (exit_code >= 0) return exit_code;
    } else if (id == CONTENT_AREA_ID) {
      Handle_Content_Event();
    }
  }
}
