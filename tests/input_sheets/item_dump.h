// A dump of a view area's items, one line per item in painting order, for
// the tests of the input pages:
//
//     kind x y "text or value" r,g,b enable
//
// kind as in Area_Item_Kind (text, float_field, ...); x, y the item's first
// corner or baseline start in content pixels; then what the item shows: a
// text or label (with "=value" of a check box or radio button's bound int),
// a number field's formatted value, the characters a text field shows, the
// chosen entry of a choice list, a picture's or button's file name, a hot
// spot's tooltip, an icon's name (the table editor's four) or size, and for
// lines and rectangles their second corner; the item's colour as RGB
// (-1,-1,-1 for none); its enable flag's value, or "-" without one.
#pragma once

#include <string>

namespace input_sheet_test {

std::string Dump_Area_Items(int area);

}  // namespace input_sheet_test
