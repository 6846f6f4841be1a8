#include "app/utilisation_display.h"

#include "platform/cp850_text.h"
#include "widgets/screen_colours.h"

Utilisation_Display Format_Utilisation_Display(double U, bool hide_small) {
  const Screen_Colour_Set& c = Screen_Colours;
  Utilisation_Display shown;
  if (Utilisation_Fulfilled(U)) {
    shown.verdict = "  ≤ 1  ok"_cp;
    shown.verdict_colour = c.green;
  } else {
    // A failed U is no utilisation above 1: it says only that it is not ok.
    shown.verdict = Utilisation_Exceeds_One(U) ? "  > 1  nicht ok !!" : "  nicht ok !!";
    shown.verdict_colour = c.red;
  }
  if (Utilisation_Failed(U)) {
    // No utilisation was computed: said in words, never as the sign of a
    // utilisation too large to show.
    shown.value = NOT_COMPUTED_UTILISATION_TEXT;
    shown.value_colour = c.red;
  } else if (!Utilisation_Readable(U) || (hide_small && Utilisation_Too_Small_To_Show(U))) {
    shown.value = TAB_HIDDEN_UTILISATION_TEXT;
    shown.value_colour = c.grey_130;
  } else {
    shown.value = Format_Screen_Utilisation(U, TAB_HIDDEN_UTILISATION_TEXT);
    shown.value_colour = shown.verdict_colour;
  }
  return shown;
}
