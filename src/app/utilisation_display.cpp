#include "app/utilisation_display.h"

#include <cstdio>

#include "input_sheets/detail_page_items.h"
#include "output/verdict_markers.h"
#include "platform/cp850_text.h"
#include "widgets/screen_colours.h"

Utilisation_Display Format_Utilisation_Display(double U, bool hide_small) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Display shown;
  if (Utilisation_Fulfilled(U)) {
    shown.verdict = "  ≤ 1  ok"_cp;
    shown.verdict_colour = c.green;
  } else {
    // U > 1 is false for a value that is no number: such a U says only
    // that it is not ok.
    shown.verdict = U > 1.0 ? "  > 1  nicht ok !!" : "  nicht ok !!";
    shown.verdict_colour = c.red;
  }
  const bool hidden =
      Utilisation_Failed(U) || U > UTILISATION_SHOWN_LIMIT || (hide_small && U < UTILISATION_SHOWN_MINIMUM);
  if (hidden) {
    shown.value = UTILISATION_HIDDEN_TEXT;
    shown.value_colour = c.grey_130;
  } else {
    char text[32];
    std::snprintf(text, sizeof text, "%.3lf", U);
    shown.value = text;
    shown.value_colour = shown.verdict_colour;
  }
  return shown;
}
