/*
 * Turns a position's numbers into the rows and verdict texts of the detail pages. Detail_Rows
 * shifts each item by the block's x and fills in its colours and enable slot. For utilisations,
 * wording is kept apart from drawing: the Format functions only fill a Utilisation_Text, and
 * Add_Utilisation_Text places it. Add_Max_Utilisation_Row joins both steps and hands back the
 * verdict's colour. The reason functions then write below that row and move the caller's y only
 * when they add something.
 */
#include "input_sheets/detail_page_items.h"

#include <cstdio>
#include <string>

#include "output/utilisation.h"
#include "platform/cp850_text.h"
#include "shell/results_up_to_date.h"
#include "widgets/area_items.h"
#include "widgets/list_text_on_screen.h"
#include "widgets/screen_colours.h"

namespace {

constexpr int INDEX_DY = 2;

}  // namespace

// Font 0 selects the normal font, but colour 0 is a real override, since only a negative colour
// falls back to the block's. Texts get no enable slot, so a read-only block looks silver only
// through its colour.
void Detail_Rows::Text(int dx, int y, const char* text, int font, int colour_override) const {
  Add_Area_Text(area, x + dx, y, text, font ? font : Screen_Colours.font_normal,
                colour_override >= 0 ? colour_override : colour, 0);
}

void Detail_Rows::Small(int dx, int y, const char* text, int colour_override) const {
  Text(dx, y, text, Screen_Colours.font_small, colour_override);
}

void Detail_Rows::Heading(int dx, int y, const char* text, int heading_colour) const {
  Text(dx, y, text, Screen_Colours.font_heading, heading_colour);
}

void Detail_Rows::Unit(int dx, int y, const char* unit) const { Text(dx, y, unit, 0, unit_colour); }

// Set_Item_Callback names the area and no item, so it must directly follow the field it is meant
// for.
void Detail_Rows::Field(int dx, int y, double* value, const char* format, Area_Double_Callback check) const {
  Add_Area_Float_Field(area, x + dx, y, value, format, Screen_Colours.font_normal, colour, slot);
  if (check) Set_Item_Callback(area, check);
}

void Detail_Rows::Check(int dx, int y, const char* label, int* target, int font) const {
  Add_Area_Check_Box(area, x + dx, y, label, font ? font : Screen_Colours.font_normal, colour, target, slot);
}

void Detail_Rows::Radio(int dx, int y, const char* label, int value, int* target, int font) const {
  Add_Area_Radio_Button(area, x + dx, y, label, font ? font : Screen_Colours.font_normal, colour, value, target,
                        slot);
}

void Detail_Rows::Choice(int dx, int y, const Choice_Entry* entries, int width, int count, int* index) const {
  Add_Area_Choice_List(area, x + dx, y, entries, Screen_Colours.font_normal, width, count, index, slot);
}

void Detail_Rows::Symbol(int symbol_dx, int index_dx, int y, const char* symbol, const char* index) const {
  Text(symbol_dx, y, symbol);
  Small(index_dx, y + INDEX_DY, index);
}

int Label_Colour(int editable) { return editable ? Screen_Colours.black : Screen_Colours.silver; }

int Unit_Colour(int editable) { return editable ? Screen_Colours.grey_160 : Screen_Colours.silver; }

// Results_Up_To_Date is one program-wide flag; p contributes only its online switch.
bool Run_Results_Shown(const Position_Record& p) { return p.online_calculation && Results_Up_To_Date; }

Utilisation_Text Format_Max_Utilisation(double U, double tolerance_percent, bool run_failed) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Text t;
  const std::string value = Format_Screen_Utilisation(U, PAGE_HIDDEN_UTILISATION_TEXT);
  // Overrides only a U that would otherwise read ok: with a tolerance of 3, 1.02 becomes "1.020
  // nicht ok !!", while 1.2 falls through to the "> 1" text below.
  if (run_failed && Utilisation_Readable(U) && Utilisation_Fulfilled_With_Tolerance(U, tolerance_percent)) {
    // The run failed for a reason of its own: its U reads as it is, never ok.
    std::snprintf(t.text, sizeof t.text, "%s  nicht ok !!", value.c_str());
    t.colour = c.red;
  } else if (Utilisation_Failed(U)) {
    // Decided before readability, so that a U that was never computed is not reported as above 1.
    std::snprintf(t.text, sizeof t.text, "%s  nicht ok !!", NOT_COMPUTED_UTILISATION_TEXT);
    t.colour = c.red;
  } else if (!Utilisation_Readable(U)) {
    // Too large to show, and above 1: the verdict says the failure.
    std::snprintf(t.text, sizeof t.text, "%s", value.c_str());
    t.colour = c.grey_130;
    std::snprintf(t.verdict, sizeof t.verdict, "  > 1  nicht ok !!");
    t.verdict_colour = c.red;
    // Returns early because the shared assignment at the end would replace the red verdict colour
    // with the grey of the text.
    return t;
  } else if (Utilisation_Fulfilled(U)) {
    std::snprintf(t.text, sizeof t.text, "%s  %s 1  ok", value.c_str(), "≤"_cp);
    t.colour = c.green;
  } else if (Utilisation_Fulfilled_With_Tolerance(U, tolerance_percent)) {
    // Example: U = 1.02 with a tolerance of 3 percent lies below 1.03 and lands here.
    std::snprintf(t.text, sizeof t.text, "%s  %s 1  ok", value.c_str(), "≈"_cp);
    t.colour = c.green;
  } else {
    std::snprintf(t.text, sizeof t.text, "%s  > 1  nicht ok !!", value.c_str());
    t.colour = c.red;
  }
  t.verdict_colour = t.colour;
  return t;
}

void Add_Utilisation_Text(int area, int x, int y, const Utilisation_Text& shown, int font) {
  Add_Area_Text(area, x, y, shown.text, font, shown.colour, 0);
  // The verdict starts where the text ends, so the width must be measured in the font it is drawn
  // in; the verdict's own leading blanks make the gap.
  if (shown.verdict[0])
    Add_Area_Text(area, x + Measure_In_Font(shown.text, font), y, shown.verdict, font, shown.verdict_colour, 0);
}

// Smallness is tested first, so 0.005 gives "---" and not "ok". No tolerance enters here: a point
// at 1.02 reads "nicht ok" even where the maximum row accepts it.
Utilisation_Text Format_Point_Verdict(double U) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Text t;
  if (Utilisation_Too_Small_To_Show(U)) {
    std::snprintf(t.text, sizeof t.text, "---");
    t.colour = c.grey_130;
  } else if (Utilisation_Fulfilled(U)) {
    std::snprintf(t.text, sizeof t.text, "ok");
    t.colour = c.green;
  } else {
    std::snprintf(t.text, sizeof t.text, "nicht ok");
    t.colour = c.red;
  }
  t.verdict_colour = t.colour;
  return t;
}

int Add_Max_Utilisation_Row(int area, int label_x, int symbol_x, int y, double U, double tolerance_percent,
                            bool run_failed, int value_x) {
  const Screen_Colour_Set& c = Screen_Colours;
  const Utilisation_Text value = Format_Max_Utilisation(U, tolerance_percent, run_failed);
  Add_Area_Text(area, label_x, y, "Maximale Ausnutzung", c.font_heading, c.black, 0);
  // Takes verdict_colour, not colour, so the symbol turns red beside a hidden value shown in grey.
  // The blanks before "=" leave room for the index.
  Add_Area_Text(area, symbol_x, y, "U     =", c.font_heading, value.verdict_colour, 0);
  Add_Area_Text(area, symbol_x + 10, y + INDEX_DY, "max", c.font_small, value.verdict_colour, 0);
  Add_Utilisation_Text(area, value_x >= 0 ? value_x : symbol_x + MAX_UTILISATION_VALUE_DX, y, value, c.font_heading);
  return value.verdict_colour;
}

// The brackets are added before the line breaking, so they count towards the width. Anything
// placed below needs a further line step added to the result.
int Add_Reason_Text(int area, int x, int y, int width, const std::string& reason) {
  const Screen_Colour_Set& c = Screen_Colours;
  return Add_Area_List_Text_Line_Runs(area, x, y, "(" + reason + ")", width, REASON_LINE_STEP, c.font_small,
                                      c.font_small, c.black);
}

// On false, *y stays as it was; a reason passed with a computed U such as 0.8 is ignored.
bool Add_Not_Computed_Reason(int area, int x, int* y, int width, double U, const char* reason) {
  if (!y || !Utilisation_Failed(U) || !reason || !*reason) return false;
  *y = Add_Reason_Text(area, x, *y, width, reason);
  return true;
}

// The position's own reason is written whatever U is, even 0.8; only the fallback depends on a
// failed U.
bool Add_Run_Failure_Reason(int area, int x, int* y, int width, const Position_Record& p, double U,
                            const char* fallback) {
  if (!y) return false;
  if (p.failure_reason.empty()) return Add_Not_Computed_Reason(area, x, y, width, U, fallback);
  *y = Add_Reason_Text(area, x, *y, width, p.failure_reason);
  return true;
}
