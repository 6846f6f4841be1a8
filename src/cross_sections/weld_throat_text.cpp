#include "cross_sections/weld_throat_text.h"

#include "output/limit_relation.h"
#include "output/list_text_writer.h"

std::string Format_Weld_Throat(double a) {
  constexpr int DECIMALS = 1;
  if (!(a < MIN_FILLET_WELD_THROAT)) return Formatted_List_Text("%.*lf", DECIMALS, a);
  const int shown = Decimals_Showing_Value(a, DECIMALS);
  const std::string below = Format_Against_Limit(a, List_Relation::less, MIN_FILLET_WELD_THROAT, shown, DECIMALS).value;
  if (!(a > NO_WELD_THROAT)) return below;
  // The more digits of the two keep both relations.
  const std::string above = Format_Against_Limit(a, List_Relation::greater, NO_WELD_THROAT, shown, DECIMALS).value;
  return above.size() > below.size() ? above : below;
}
