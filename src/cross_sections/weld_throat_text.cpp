#include "cross_sections/weld_throat_text.h"

#include "output/limit_relation.h"
#include "output/list_text_writer.h"

std::string Format_Weld_Throat(double a) {
  constexpr int DECIMALS = 1;
  if (!(a < MIN_FILLET_WELD_THROAT)) return Formatted_List_Text("%.*lf", DECIMALS, a);
  return Format_Against_Limit(a, List_Relation::less, MIN_FILLET_WELD_THROAT, Decimals_Showing_Value(a, DECIMALS),
                              DECIMALS)
      .value;
}
