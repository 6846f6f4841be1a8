#include "input_sheets/detail_page_items.h"

#include <cmath>
#include <cstdio>

#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "widgets/area_items.h"
#include "widgets/screen_colours.h"

namespace {

// Below this a maximum utilisation counts as not computed; above the upper
// one it is no number worth reading.
constexpr double U_SHOWN = 0.01;
constexpr double U_READABLE = 999.9;
// Below this a utilisation marks a check that failed (U = -1), as
// Utilisation_Fulfilled reads it.
constexpr double U_FAILED = -0.001;
constexpr int INDEX_DY = 2;

}  // namespace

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

bool Utilisation_Failed(double U) { return !std::isfinite(U) || U < U_FAILED; }

bool Max_Utilisation_Shown(double U) { return U > U_SHOWN || Utilisation_Failed(U); }

Utilisation_Text Format_Max_Utilisation(double U, double tolerance_percent) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Text t;
  const double tolerance = std::isfinite(tolerance_percent) && tolerance_percent > 0.0 ? tolerance_percent : 0.0;
  if (Utilisation_Failed(U)) {
    std::snprintf(t.text, sizeof t.text, "XXXXXX");
    t.colour = c.red;
  } else if (U > U_READABLE) {
    std::snprintf(t.text, sizeof t.text, "XXXXXX");
    t.colour = c.grey_130;
  } else if (Utilisation_Fulfilled(U)) {
    std::snprintf(t.text, sizeof t.text, "%.3lf  %s 1  ok", U, "≤"_cp);
    t.colour = c.green;
  } else if (U > 1.0 && U <= 1.0 + tolerance / 100.0) {
    std::snprintf(t.text, sizeof t.text, "%.3lf  %s 1  ok", U, "≈"_cp);
    t.colour = c.green;
  } else {
    std::snprintf(t.text, sizeof t.text, "%.3lf  > 1  nicht ok !!", U);
    t.colour = c.red;
  }
  return t;
}

Utilisation_Text Format_Point_Verdict(double U) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Text t;
  if (!Utilisation_Failed(U) && (U > U_READABLE || U < U_SHOWN)) {
    std::snprintf(t.text, sizeof t.text, "---");
    t.colour = c.grey_130;
  } else if (Utilisation_Fulfilled(U)) {
    std::snprintf(t.text, sizeof t.text, "ok");
    t.colour = c.green;
  } else {
    std::snprintf(t.text, sizeof t.text, "nicht ok");
    t.colour = c.red;
  }
  return t;
}

int Add_Max_Utilisation_Row(int area, int label_x, int symbol_x, int y, double U, double tolerance_percent) {
  const Screen_Colour_Set& c = Screen_Colours;
  const Utilisation_Text value = Format_Max_Utilisation(U, tolerance_percent);
  Add_Area_Text(area, label_x, y, "Maximale Ausnutzung", c.font_heading, c.black, 0);
  Add_Area_Text(area, symbol_x, y, "U     =", c.font_heading, value.colour, 0);
  Add_Area_Text(area, symbol_x + 10, y + INDEX_DY, "max", c.font_small, value.colour, 0);
  Add_Area_Text(area, symbol_x + 50, y, value.text, c.font_heading, value.colour, 0);
  return value.colour;
}
