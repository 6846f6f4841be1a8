/*
 * Writes a weld throat with one decimal, adding digits only where rounding would hide its relation
 * to a limit.
 */
#include "cross_sections/weld_throat_text.h"

#include "output/limit_relation.h"
#include "output/list_text_writer.h"

std::string Format_Weld_Throat(double a) {
  constexpr int DECIMALS = 1;
  // The negated comparison also sends a NaN down this one-decimal path.
  if (!(a < MIN_FILLET_WELD_THROAT)) return Formatted_List_Text("%.*lf", DECIMALS, a);
  const int decimals =
      Decimals_Keeping_Relations(a, {{List_Relation::less, MIN_FILLET_WELD_THROAT}, {List_Relation::greater, NO_WELD_THROAT}},
                                 Decimals_Showing_Value(a, DECIMALS));
  return Formatted_List_Text("%.*lf", decimals, a);
}
