#include "app/register_tab_pages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/position_actions.h"
#include "app/utilisation_display.h"
#include "input_sheets/buckling_page.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/fastener_block.h"
#include "input_sheets/fatigue_pages.h"
#include "input_sheets/load_intro_page.h"
#include "input_sheets/load_tables.h"
#include "input_sheets/material_blocks.h"
#include "input_sheets/profile_panel.h"
#include "input_sheets/system_page.h"
#include "output/output_list_file.h"
#include "output/shared_dialogs.h"
#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "position/position_init.h"
#include "shell/tool_links.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"
#include "widgets/view_areas.h"

int Force_Selection_Tool_Probe = -1;

namespace {

// Layout of every tab: line step, field step, the blocks' left margin and
// top, and the margin the width leaves on the right.
constexpr int LINE_STEP = 22;
constexpr int FIELD_STEP = 18;
constexpr int BLOCK_LEFT = 20;
constexpr int BLOCK_TOP = 30;
constexpr int WIDTH_MARGIN = 40;

// Tab 1: the edition's title left of the right edge and above the blocks;
// the action buttons' x; the separating line's ends and the system page
// below it.
constexpr int TITLE_LEFT_OF_RIGHT = 95;
constexpr int TITLE_TOP = 10;
constexpr int DATA_BUTTON_X = 40;
constexpr int SEPARATOR_GAP = 5;
constexpr int SEPARATOR_X1 = 10;
constexpr int SEPARATOR_RIGHT_MARGIN = 50;
constexpr int SYSTEM_PAGE_GAP = 27;
// The switch of the result text file below the safety factors, its box
// left of its label, and "Info" right of the label.
constexpr int EXPORT_SWITCH_GAP = 10;
constexpr int CHECK_BOX_SPACE = 14;
constexpr int INFO_RIGHT_OF_LABEL = 45;

// Tabs 3 and 4: the force header from (dx + 10, dy + 25) with its second
// line 12 lower, the buttons' row 47 below the header's last line, the
// table below the buttons, the utilisations from dx + 660.
constexpr int HEADER_LEFT = 10;
constexpr int HEADER_TOP = 25;
constexpr int HEADER_LINE_STEP = 12;
constexpr int BUTTON_ROW_BELOW_HEADER = 47;
constexpr int TABLE_BELOW_BUTTON_ROW = 22;
constexpr int UTILISATION_LEFT = 660;
// The reason of a utilisation not computed, below its value's line, its
// lines ending this far left of the tab's right edge.
constexpr int REASON_BELOW_VALUE = 14;
constexpr int REASON_RIGHT_MARGIN = 20;
// Room for a radio button left of its label, and a word space.
constexpr int RADIO_BUTTON_SPACE = 26;
constexpr int TEXT_SPACE = 6;
// How far the utilisation column stands right of the table's right edge
// (x + 650 with three values, x + 875 with six, whose designations show
// whole), and how far below the table's y its first value (the first row's
// baseline) is.
constexpr int COLUMN_RIGHT_OF_TABLE = 10;
constexpr int COLUMN_BELOW_TABLE = LOAD_TABLE_HEADER_HEIGHT + 10;

// The action buttons' bitmap: a label starts 20 right of the button's left
// edge (Add_Action_Button) and each character is counted 6 pixels wide.
constexpr int ACTION_LABEL_INSET = 20;
constexpr int ACTION_CHARACTER_WIDTH = 6;

// The load tabs' bitmap buttons, all in one bitmap: width, height and band
// of each look.
constexpr const char* LOAD_BUTTONS_BITMAP = "SniGrImportButton.bmp";
constexpr int LOAD_BUTTON_WIDTH = 51;
constexpr int IMPORT_BUTTON_HEIGHT = 33, IMPORT_BUTTON_BAND = 0;
constexpr int TEXT_FILE_BUTTON_HEIGHT = 36, TEXT_FILE_BUTTON_BAND = 76;
constexpr int CLEAR_BUTTON_HEIGHT = 36, CLEAR_BUTTON_BAND = 36;
// The product family's name drawn into the gap of the import label.
constexpr const char* FAMILY_NAME_BITMAP = "SniZ9.bmp";
constexpr int FAMILY_NAME_WIDTH = 56, FAMILY_NAME_HEIGHT = 15;

// Where a tab's blocks go.
struct Tab_Frame {
  int area;
  int dx, dy;
  int right;
  int x;      // dx + 20
  int width;  // right - dx - 40
};

Tab_Frame Frame_Of(int area, int dx, int dy, int right) {
  return {area, dx, dy, right, dx + BLOCK_LEFT, right - dx - WIDTH_MARGIN};
}

bool Any_Edition(const Position_Record& p) { return p.plate_buckling || p.fatigue || p.load_introduction; }

// What every build starts with: the ring of enable flags and the instance
// counters of the blocks, which number the blocks of one page.
void Begin_Tab_Page() {
  Reset_Input_Enable_Flags();
  Reset_Profile_Panel_Count(0);
  Reset_Grade_Block_Count(0);
  Reset_Fastener_Block_Count(0);
}

// An action button on a pale-yellow field as wide as its label.
void Add_Framed_Action_Button(int area, int x, int y, int* flag, const char* label) {
  const int right = x + ACTION_CHARACTER_WIDTH * static_cast<int>(std::strlen(label)) + 8;
  Add_Area_Filled_Rect(area, x - ACTION_LABEL_INSET - 5, y - 13, right, y + 7, Screen_Colours.yellow_tint_1);
  Add_Action_Button(area, x, y, flag, label, 0);
}

// ---------------------------------------------------------------------------
// Tab 1

// The right column of tab 1 from (x, *y): the edition's safety factors.
void Add_Safety_Factor_Column(const Tab_Frame& f, Position_Record& p, int x, int* y) {
  const Screen_Colour_Set& c = Screen_Colours;
  if (p.fatigue) {
    // gamma_Mf for fatigue strength in place of the factors of resistance.
    Add_Gamma_Mf_Block(f.area, x, y, LINE_STEP, FIELD_STEP, f.width, 1);
    return;
  }
  const int mask = p.load_introduction ? SAFETY_ROWS_LOAD_INTRODUCTION : SAFETY_ROWS_PLATE_BUCKLING;
  Add_Safety_Factor_Block(&p.safety_factors, f.area, x, y, LINE_STEP, FIELD_STEP, f.width, 1, mask, 1);
  if (!p.plate_buckling) return;
  // The result text file of plate buckling, and what it holds.
  *y += EXPORT_SWITCH_GAP;
  const char* label = "Ergebnisse in Text-Datei schreiben";
  const int box_x = x + CHECK_BOX_SPACE;
  Add_Area_Check_Box(f.area, box_x, *y, label, c.font_normal, c.black, &p.export_results, Current_Input_Enable_Slot());
  if (p.export_results) {
    const int info_x = box_x + Measure_In_Font(label, c.font_normal) + INFO_RIGHT_OF_LABEL;
    Add_Framed_Action_Button(f.area, info_x, *y, &Data_Button_Request_Flags.info, "Info");
  }
  *y += LINE_STEP;
}

// ---------------------------------------------------------------------------
// Tabs 3 and 4

// Which table a load tab shows and what it says of the limit state.
enum class Load_Tab { ultimate, first_list };

// Probes the force selection tool the first time a load tab is built.
bool Force_Tool_Installed() {
  if (Force_Selection_Tool_Probe < 0) Force_Selection_Tool_Probe = Force_Selection_Tool_Installed() ? 1 : 0;
  return Force_Selection_Tool_Probe == 1;
}

// The limit state the loads of a tab belong to.
const char* Limit_State_Text(const Position_Record& p, Load_Tab tab) {
  if (tab == Load_Tab::ultimate || p.plate_buckling) return ",  Bemessungsgrößen im GZT"_cp;
  if (p.fatigue) return ",  Bemessungsgrößen im GZE"_cp;
  return ",  Bemessungsgrößen im GZG"_cp;
}

// The header of the forces from (x, *y): where they act (the radio
// buttons of the centroid, also for biaxial plate buckling, whose run
// carries the forces on the unstiffened section over about both axes) and
// what they hold; *y is on the header's last line afterwards.
void Add_Force_Header(const Tab_Frame& f, Position_Record& p, Load_Tab tab, int x, int* y) {
  const Screen_Colour_Set& c = Screen_Colours;
  const int* slot = Current_Input_Enable_Slot();
  const char* lead = "Schnittgrößen in der Schwerachse des"_cp;
  Add_Area_Text(f.area, x, *y, lead, c.font_normal, c.black, 0);
  int at = x + Measure_In_Font(lead, c.font_normal);
  struct Choice {
    const char* label;
    int value;
  };
  const Choice choices[] = {{"unversteiften", 1}, {"versteiften", 0}};
  for (const Choice& choice : choices) {
    const bool chosen = p.forces_at_unstiffened_centroid == choice.value;
    const int font = chosen ? c.font_heading : c.font_normal;
    at += RADIO_BUTTON_SPACE;  // the button left of its label
    Add_Area_Radio_Button(f.area, at, *y, choice.label, font, c.black, choice.value, &p.forces_at_unstiffened_centroid,
                          slot);
    at += Measure_In_Font(choice.label, font);
  }
  Add_Area_Text(f.area, at + TEXT_SPACE, *y, "Querschnitts", c.font_normal, c.black, 0);
  *y += HEADER_LINE_STEP;
  const std::string share = std::string("Die Schnittgrößen enthalten den Anteil aus "_cp) +
                            (p.crane_girder ? "Radlast (s. Register 2)" : "Querbelastung (s. Register 2)") +
                            Limit_State_Text(p, tab);
  Add_Area_Text(f.area, x, *y, share.c_str(), c.font_normal, c.black, 0);
}

// A bitmap button of the load tabs with its label right of it; returns the
// x after the label.
int Add_Load_Button(const Tab_Frame& f, int x, int y, int height, int band, const char* tooltip, int* request,
                    const char* label) {
  const Screen_Colour_Set& c = Screen_Colours;
  Add_Area_Bitmap_Button(f.area, x, y - height / 2 - 4, LOAD_BUTTON_WIDTH, height, LOAD_BUTTONS_BITMAP, band,
                         c.white, 0, tooltip, 1, request, Current_Input_Enable_Slot());
  const int label_x = x + LOAD_BUTTON_WIDTH + 6;
  Add_Area_Text(f.area, label_x, y, label, c.font_normal, c.black, 0);
  return label_x + Measure_In_Font(label, c.font_normal) + 24;
}

// The buttons of the load tables on the row y: with the force selection
// tool the imports from the component and from a text file and the clear
// button; without it only the clear button, and no import can be asked for.
void Add_Load_Buttons(const Tab_Frame& f, int x, int y) {
  const Screen_Colour_Set& c = Screen_Colours;
  Loads_Tab_Requests& requests = Loads_Tab_Request_Flags;
  if (!Force_Tool_Installed()) {
    requests.import_from_component = 0;
    requests.import_from_text_file = 0;
    Add_Framed_Action_Button(f.area, x + ACTION_LABEL_INSET, y, &requests.clear_table, "Tabelle löschen"_cp);
    return;
  }
  const char* import_label = "Schnittgrößen aus       Bauteil importieren"_cp;
  const int gap = x + LOAD_BUTTON_WIDTH + 6 + Measure_In_Font("Schnittgrößen aus "_cp, c.font_normal);
  int at = Add_Load_Button(f, x, y, IMPORT_BUTTON_HEIGHT, IMPORT_BUTTON_BAND, Get_Import_Hint_Text(),
                           &requests.import_from_component, import_label);
  Add_Area_Bitmap(f.area, FAMILY_NAME_BITMAP, gap, y - 12, gap + FAMILY_NAME_WIDTH - 1, y + FAMILY_NAME_HEIGHT - 13,
                  c.white);
  at = Add_Load_Button(f, at, y, TEXT_FILE_BUTTON_HEIGHT, TEXT_FILE_BUTTON_BAND,
                       "Schnittgrößen\naus Text-Datei\neinlesen"_cp, &requests.import_from_text_file,
                       "Schnittgrößen aus Text-Datei einlesen"_cp);
  Add_Load_Button(f, at, y, CLEAR_BUTTON_HEIGHT, CLEAR_BUTTON_BAND, "Tabelle löschen"_cp, &requests.clear_table,
                  "Tabelle löschen"_cp);
}

// A display "title / U = value verdict" at (x, y): title in bold, "U" with
// its index, the value and its verdict; below them, for a U the run did not
// compute, the reason it keeps (none: no reason), broken into lines that end
// REASON_RIGHT_MARGIN left of the tab's right edge.
void Add_Utilisation_Display(int area, int x, int y, int right, const char* title, const char* symbol,
                             const char* index, double U, bool hide_small, const char* reason) {
  const int reason_width = right - REASON_RIGHT_MARGIN - x;
  const Screen_Colour_Set& c = Screen_Colours;
  const Utilisation_Display shown = Format_Utilisation_Display(U, hide_small);
  Add_Area_Text(area, x, y, title, c.font_heading, c.black, 0);
  const int line = y + FIELD_STEP;
  Add_Area_Text(area, x, line, symbol, c.font_heading, c.black, 0);
  Add_Area_Text(area, x + 10, line + 2, index, c.font_small, c.black, 0);
  const int value_x = x + Measure_In_Font(symbol, c.font_heading) + 6;
  Add_Area_Text(area, value_x, line, shown.value.c_str(), c.font_heading, shown.value_colour, 0);
  Add_Area_Text(area, value_x + Measure_In_Font(shown.value.c_str(), c.font_heading), line, shown.verdict.c_str(),
                c.font_heading, shown.verdict_colour, 0);
  int reason_y = line + REASON_BELOW_VALUE;
  Add_Not_Computed_Reason(area, x, &reason_y, reason_width, U, reason);
}

// The heading of the plate-buckling column: "Ausnutzung", "U" and "-"
// between two rules, above the column at x, ending above the first value y.
void Add_Column_Heading(int area, int x, int first_value_y) {
  const Screen_Colour_Set& c = Screen_Colours;
  const int top = first_value_y - 52;
  Add_Area_Line(area, x - 15, top - 14, x + 140, top - 14, c.grey_130);
  Add_Area_Text(area, x, top, "Ausnutzung", c.font_heading, c.black, 0);
  Add_Area_Text(area, x + 10, top + FIELD_STEP, "U", c.font_heading, c.black, 0);
  Add_Area_Text(area, x + 80, top + FIELD_STEP, "-", c.font_normal, c.grey_160, 0);
  Add_Area_Line(area, x - 15, top + FIELD_STEP + 8, x + 140, top + FIELD_STEP + 8, c.grey_130);
}

// The pending preview of the governing combination.  The preview stores the
// load tables into the lists and frees them with their rows' items, so a
// page that showed one is built again.
void Run_Pending_Preview(void (*build)(int, int, int, int, int), int area, int dx, int dy, int right, int bottom) {
  if (!Loads_Tab_Request_Flags.preview_governing) return;
  Loads_Tab_Request_Flags.preview_governing = 0;
  Preview_Position_List();
  Clear_View_Area(area);
  build(area, dx, dy, right, bottom);
}

// The force header, the buttons and the table of one list; *y is the
// table's y afterwards.
void Add_Load_Tab_Top(const Tab_Frame& f, Position_Record& p, Load_Tab tab, int* y) {
  Take_Input_Enable_Slot(1);
  const int x = f.dx + HEADER_LEFT;
  *y = f.dy + HEADER_TOP;
  Add_Force_Header(f, p, tab, x, y);
  *y += BUTTON_ROW_BELOW_HEADER;
  Add_Load_Buttons(f, x, *y);
  *y += TABLE_BELOW_BUTTON_ROW;
  const int which = tab == Load_Tab::ultimate ? 1 : 0;
  Place_Load_Table(&p, f.area, x, y, f.width, which);
  Select_Load_Table(which);
}

}  // namespace

void Draw_General_Tab(int area, int dx, int dy, int right, int bottom) {
  (void)bottom;
  Begin_Tab_Page();
  Position_Record& p = Current_Position;
  if (!Any_Edition(p)) return;
  const Screen_Colour_Set& c = Screen_Colours;
  const Tab_Frame f = Frame_Of(area, dx, dy, right);

  const std::string title = std::string("Z9-") + Get_Edition_Code();
  Add_Area_Text(area, right - TITLE_LEFT_OF_RIGHT, dy + TITLE_TOP, title.c_str(), c.font_small, c.black, 0);
  Take_Input_Enable_Slot(1);

  int left_y = dy + BLOCK_TOP;
  Add_Area_Text(area, f.x, left_y, "Material", c.font_heading, c.black, 0);
  left_y += LINE_STEP;
  Add_Steel_Grade_Block(&p.material, area, f.x, &left_y, LINE_STEP, FIELD_STEP, f.width, 1, c.black, GRADE_ROW_E);
  left_y += 10;
  Add_Framed_Action_Button(area, dx + DATA_BUTTON_X, left_y, &Data_Button_Request_Flags.export_data,
                           "Daten exportieren");
  left_y += LINE_STEP + 8;
  Add_Framed_Action_Button(area, dx + DATA_BUTTON_X, left_y, &Data_Button_Request_Flags.import_data,
                           "Daten importieren");
  left_y += LINE_STEP;

  int right_y = dy + BLOCK_TOP;
  Add_Safety_Factor_Column(f, p, f.x + f.width / 2, &right_y);

  int y = std::max(left_y, right_y) + SEPARATOR_GAP;
  Add_Area_Line(area, SEPARATOR_X1, y, right - dx - SEPARATOR_RIGHT_MARGIN, y, c.grey_130);
  y += SYSTEM_PAGE_GAP;
  Build_System_Page(&p, area, f.x, &y, LINE_STEP, FIELD_STEP, f.width, 1);
}

void Draw_Kind_Tab(int area, int dx, int dy, int right, int bottom) {
  (void)bottom;
  Begin_Tab_Page();
  Position_Record& p = Current_Position;
  if (!Any_Edition(p)) return;
  const Tab_Frame f = Frame_Of(area, dx, dy, right);
  int y = dy + BLOCK_TOP;
  if (p.plate_buckling)
    Build_Buckling_Page(&p, area, f.x, &y, LINE_STEP, FIELD_STEP, f.width, 1);
  else if (p.fatigue)
    Build_Fatigue_Page(&p, area, f.x, &y, LINE_STEP, FIELD_STEP, f.width, 1);
  else
    Build_Load_Intro_Page(&p, area, f.x, &y, LINE_STEP, FIELD_STEP, f.width, 1);
}

void Draw_Ultimate_Forces_Tab(int area, int dx, int dy, int right, int bottom) {
  Begin_Tab_Page();
  Position_Record& p = Current_Position;
  if (!Any_Edition(p)) return;
  const Tab_Frame f = Frame_Of(area, dx, dy, right);
  if (p.fatigue) {
    int notch_y = dy + BLOCK_TOP;
    Build_Notch_Case_Page(&p, area, f.x, &notch_y, LINE_STEP, FIELD_STEP, f.width, 1);
    return;
  }
  if (!p.load_introduction) return;
  int y = 0;
  Add_Load_Tab_Top(f, p, Load_Tab::ultimate, &y);
  // Every ultimate check of the load introduction, not only the
  // combinations (their maximum is eta_1 of the patch-load interaction).
  const double U = p.load_intro.max_U_ultimate_checks;
  if (Run_Results_Shown(p) && Max_Utilisation_Shown(U))
    Add_Utilisation_Display(area, dx + UTILISATION_LEFT, dy + HEADER_TOP, right, "Ausnutzung", "U      =", "GZT", U,
                            false, p.load_intro.governing_ultimate.failure);
  Run_Pending_Preview(Draw_Ultimate_Forces_Tab, area, dx, dy, right, bottom);
}

void Draw_Forces_Results_Tab(int area, int dx, int dy, int right, int bottom) {
  Begin_Tab_Page();
  Position_Record& p = Current_Position;
  if (!Any_Edition(p)) return;
  const Tab_Frame f = Frame_Of(area, dx, dy, right);
  int y = 0;
  Add_Load_Tab_Top(f, p, Load_Tab::first_list, &y);
  if (Run_Results_Shown(p)) {
    const int x = dx + UTILISATION_LEFT;
    if (p.plate_buckling) {
      const bool stress_combinations = p.direct_stress_input &&
                                       p.buckling.method == BUCKLING_METHOD_REDUCED_STRESS &&
                                       p.buckling.stress_combinations;
      if (!stress_combinations) {
        const int column_x = Load_Table_Right_Edge(dx + HEADER_LEFT) + COLUMN_RIGHT_OF_TABLE;
        int column_y = y + COLUMN_BELOW_TABLE;
        Add_Column_Heading(area, column_x, column_y);
        Add_Utilisation_Column(&p, area, column_x, &column_y, LINE_STEP, FIELD_STEP, f.width, 1);
      }
    } else if (p.fatigue) {
      // The maximum of the fatigue pages, shown by their rule: a failed
      // calculation shows as such, with the reason its list gives beside
      // the verdict (else the one its points keep).
      const double U = p.fatigue_block.max_utilisation;
      if (Max_Utilisation_Shown(U))
        Add_Utilisation_Display(area, x, dy + HEADER_TOP, right, "Maximale Ausnutzung", "U     =", "max", U, false,
                                p.failure_reason.empty() ? p.fatigue_block.failure : p.failure_reason.c_str());
    } else if (p.load_introduction) {
      // Every serviceability check of the load introduction: the load
      // alone and the ribs as well as the combinations.
      const double U = p.load_intro.max_U_serviceability_checks;
      if (Serviceability_Utilisation_Shown(p.load_intro.serviceability != 0, U))
        Add_Utilisation_Display(area, x, dy + HEADER_TOP, right, "Ausnutzung", "U      =", "GZG", U, true,
                                p.load_intro.governing_serviceability.failure);
    }
  }
  Run_Pending_Preview(Draw_Forces_Results_Tab, area, dx, dy, right, bottom);
}
