/*
 * Runs a modal sheet whose page is rebuilt from the settings record and Print_Control_State on
 * every pass of its loop. Most items write straight into the record; the detailed combination is
 * held in the state as a mode and a number, taken over at the start and stored back at the end.
 * The remarks button only leaves a request flag in the state, which Apply_Print_Control_Input
 * serves after the page has been built. Since both buttons merely end the loop, cancelling undoes
 * nothing.
 */
#include "output/print_control_dialog.h"

#include <cstdio>
#include <string>

#include "widgets/area_items.h"
#include "widgets/view_area_events.h"
#include "widgets/view_areas.h"
#include "output/plot_colours.h"
#include "output/user_comment_editor.h"
#include "platform/prop_sheets.h"
#include "platform/px_colours.h"
#include "platform/px_screen.h"
#include "platform/wke_environment.h"
#include "platform/wke_input.h"
#include "platform/cp850_text.h"
#include "output/shared_dialogs.h"
#include "shell/program_values.h"

Print_Control_Dialog_State Print_Control_State;

namespace {

// Ids of the sheet's elements.
constexpr int CONTENT_ID = 1;
constexpr int OK_ID = 8;
constexpr int CANCEL_ID = 9;
// Half the dialog's size around its centre.
constexpr int HALF_WIDTH = 185;
constexpr int HALF_HEIGHT = 292;

// Adapts the value-returning clamp to the callback form of a field, which changes the number in
// place: 12.5 becomes 10, -1 becomes 0.
void Clamp_Tolerance_Field(double* value) {
  if (value) *value = Clamp_Tolerance_Percent(*value);
}

// Check boxes of the input protocol, in steps of 22 from y 91.
struct Switch_Row {
  const char* label;
  int Print_Settings::*field;
};

}  // namespace

int Run_Print_Control_Dialog(Print_Settings* settings) {
  if (!settings) return 0;
  Print_Control_Dialog_State& state = Print_Control_State;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  state.centre.Place(HALF_WIDTH, HALF_HEIGHT, HALF_WIDTH - 1, HALF_HEIGHT, &x1, &y1, &x2, &y2);

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1);
  Add_Single_Button_to_PS(x1 + 14, y2 - 29, SYMBOLIC_BREAK_RASTER, CANCEL_ID);
  Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, "strol_ausdruck");
  Add_Single_Button_to_PS(x2 - 40, y2 - 29, SYMBOLIC_OK_RASTER, OK_ID);
  const int area = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, CONTENT_ID));
  msStCu(x1 + 14 + SYMBOLIC_BREAK_RASTER->width / 2, y2 - 29 + SYMBOLIC_BREAK_RASTER->height / 2);
  Activate_Prop_Sheet();

  Take_Detailed_Combination(settings, &state);
  // Wraps the remarks and counts their lines before the first page shows the count. The result can
  // be ignored because the loop builds the page next anyway.
  Apply_Print_Control_Input(settings);
  for (;;) {
    Build_Print_Control_Page(settings, area);
    // Building the page is what turns a click on the remarks button into the request flag, so the
    // request can be served only after a build. The page is then built again, as the editor may
    // have changed the remarks and their line count.
    if (Apply_Print_Control_Input(settings)) Build_Print_Control_Page(settings, area);
    const int id = Edit_Prop_Sheet();
    if (id == OK_ID || id == CANCEL_ID) break;
    if (id == CONTENT_ID) Run_View_Area_Events(area);
  }

  // The drag offset is read while the sheet still exists and moves the remembered centre, from
  // which the next run is placed.
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  state.centre.x += dx;
  state.centre.y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  // Runs for OK and cancel alike. Mode 2 with number 7 is stored as -7.
  Store_Detailed_Combination(&state, settings);
  return 0;
}

void Build_Print_Control_Page(Print_Settings* settings, int area) {
  if (!settings) return;
  Print_Control_Dialog_State& state = Print_Control_State;
  const Screen_Colour_Set& c = Screen_Colours;
  const int font = c.font_normal;
  const int band = Nearest_RGB_Color(203, 248, 235);
  const int* editable = &c.always_on;
  Clear_View_Area(area);

  Add_Area_Filled_Rect(area, 10, 5, 340, 25, band);
  Add_Area_Text(area, 35, 20, "Eingabeprotokoll", c.font_heading, c.black, 0);
  Add_Area_Filled_Rect(area, 30, 33, 50, 52, c.green_tint_2);
  Add_Action_Button(area, 55, 47, &state.remarks_requested, "Vorbemerkungen", 0);
  char lines[32];
  std::snprintf(lines, sizeof lines, "(%d Zeilen)", state.remarks_lines);
  Add_Area_Text(area, 175, 47, lines, font, c.black, 0);
  Add_Area_Check_Box(area, 55, 69, "Grafik", font, c.black, &settings->graphic, editable);
  // The scale field exists only while the graphic is switched on; the rebuild after each event
  // makes it appear or vanish.
  if (settings->graphic) {
    Add_Area_Text(area, 95, 69, "im Maßstab  1 :"_cp, font, c.black, 0);
    Add_Area_Float_Field(area, 195, 69, &settings->scale, "%7.3f", font, c.black, editable);
    Set_Item_Field_Name(area, "Maßstab"_cp);
    Set_Item_Callback(area, Clamp_Non_Negative);
  }
  const Switch_Row protocol[] = {
      {"Eingabeparameter", &Print_Settings::input_parameters},
      {"Materialsicherheitsbeiwerte", &Print_Settings::safety_factors},
      {"zusätzliche Informationen"_cp, &Print_Settings::extra_information},
      {"Parameter des nationalen Anhangs", &Print_Settings::annex_parameters},
      {"Vorschriften", &Print_Settings::regulations},
  };
  int y = 91;
  for (const Switch_Row& row : protocol) {
    // The member pointer picks the field in the record passed in, so the check box changes that
    // record directly. The five rows stand at y 91 to 179, above the next heading band at 196.
    Add_Area_Check_Box(area, 55, y, row.label, font, c.black, &(settings->*row.field), editable);
    y += 22;
  }

  Add_Area_Filled_Rect(area, 10, 196, 340, 216, band);
  Add_Area_Text(area, 35, 211, "Ergebnisse", c.font_heading, c.black, 0);
  int* level = &settings->detail_level;
  Add_Area_Radio_Button(area, 55, 238, "ausführlich"_cp, font, c.black, DETAIL_FULL, level, editable);
  Add_Area_Radio_Button(area, 55, 256, "standard", font, c.black, DETAIL_STANDARD, level, editable);
  Add_Area_Radio_Button(area, 55, 274, "minimal", font, c.black, DETAIL_MINIMAL, level, editable);
  // Offset for everything below the detail levels, whose height varies: 297 for the fatigue
  // edition, 315 otherwise, and 369 when the table level opens its three sub-choices. The result
  // switches start 22 below it, the tolerance 93 below.
  int y0 = 0;
  if (CurOb_Application_Number() == EDITION_FATIGUE) {
    Add_Area_Radio_Button(area, 55, 292, "maßgebender Kerbpunkt"_cp, font, c.black, DETAIL_GOVERNING, level, editable);
    y0 = 297;
  } else {
    Add_Area_Radio_Button(area, 55, 292, "tabellarisch", font, c.black, DETAIL_TABLE, level, editable);
    int f = 292;
    if (*level == DETAIL_TABLE) {
      // The mode lives in the dialog state because the record packs mode and number into one
      // integer. It survives a change to another detail level, which only hides these buttons.
      int* mode = &state.detailed_mode;
      Add_Area_Radio_Button(area, 75, 310, "maßgebende Lastkombination detailliert"_cp, font, c.black, 1, mode,
                            editable);
      Add_Area_Radio_Button(area, 75, 328, "Lastkombination detailliert: Nr.", font, c.black, 2, mode, editable);
      if (*mode == 2) {
        Add_Area_Float_Field(area, 265, 328, &state.combination_number, "%4.0f", font, c.black, editable);
        Set_Item_Field_Name(area, "Lastkombination Nr.");
        // The lower limit keeps the stored value at -1 or below; a number of 0 would be stored as
        // 0, which means no detailed output.
        Set_Item_Callback(area, Clamp_At_Least_One);
      }
      Add_Area_Radio_Button(area, 75, 346, "keine detaillierte Ausgabe", font, c.black, 0, mode, editable);
      f = 346;
    }
    Add_Area_Radio_Button(area, 55, f + 18, "maßgebende Lastkombination"_cp, font, c.black, DETAIL_GOVERNING, level,
                          editable);
    y0 = f + 23;
  }
  const Switch_Row results[] = {
      {"Zwischenergebnisse", &Print_Settings::intermediate_results},
      {"Erläuterungsskizzen"_cp, &Print_Settings::sketches},
      {"Abschnittsnummerierung unterdrücken"_cp, &Print_Settings::no_numbering},
  };
  y = y0 + 22;
  for (const Switch_Row& row : results) {
    Add_Area_Check_Box(area, 55, y, row.label, font, c.black, &(settings->*row.field), editable);
    y += 22;
  }
  Add_Area_Text(area, 35, y0 + 93, "Toleranz im Endergebnis", font, c.black, 0);
  Add_Area_Float_Field(area, 190, y0 + 93, &settings->tolerance, "%4.1f", font, c.black, editable);
  Set_Item_Callback(area, Clamp_Tolerance_Field);
  Add_Area_Text(area, 235, y0 + 93, "%", font, c.black, 0);
  Redraw_View_Area(area);
}

int Apply_Print_Control_Input(Print_Settings* settings) {
  if (!settings) return 0;
  Print_Control_Dialog_State& state = Print_Control_State;
  int rebuild = 0;
  if (state.remarks_requested) {
    // Saves the current choice to the record first, since the Take call below reloads the state
    // from it and would otherwise bring back an older choice.
    Store_Detailed_Combination(&state, settings);
    const std::string remarks = std::move(settings->remarks);
    // A moved-from string has unspecified content, so it is cleared explicitly. The record has no
    // remarks until the editor's text is accepted.
    settings->remarks.clear();
    Accept_Edited_Remarks(settings, Edit_User_Comment(remarks, "Vorbemerkungen"));
    Take_Detailed_Combination(settings, &state);
    // Without this reset the editor would open again on every pass of the dialog loop.
    state.remarks_requested = 0;
    rebuild = 1;
  }
  // Inserts the line breaks into the record's own text, on every call. Repeating it is harmless:
  // lines already wrapped are short enough or have no blank to break at.
  state.remarks_lines = Wrap_Remarks_For_List(&settings->remarks);
  return rebuild;
}
