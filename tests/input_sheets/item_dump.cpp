/*
 * Turns the items of a view area into text that tests can compare. Dump_Area_Items looks up the
 * area and walks its items in stored order, and the helpers above it turn kind, content and icon
 * into words. Values are read through the items' pointers at the moment of the call, so a dump
 * reflects the bound variables as they stand then. Nothing is written back to the area.
 */
#include "input_sheets/item_dump.h"

#include <cstdio>
#include <cstring>

#include "input_sheets/table_row_icons.h"
#include "platform/px_colours.h"
#include "widgets/area_items.h"
#include "widgets/view_areas.h"

namespace input_sheet_test {

namespace {

const char* Kind_Name(Area_Item_Kind kind) {
  switch (kind) {
    case Area_Item_Kind::text: return "text";
    case Area_Item_Kind::line: return "line";
    case Area_Item_Kind::bitmap: return "bitmap";
    case Area_Item_Kind::drawing: return "drawing";
    case Area_Item_Kind::check_box: return "check_box";
    case Area_Item_Kind::radio_button: return "radio_button";
    case Area_Item_Kind::float_field: return "float_field";
    case Area_Item_Kind::filled_rect: return "filled_rect";
    case Area_Item_Kind::hot_spot: return "hot_spot";
    case Area_Item_Kind::icon: return "icon";
    case Area_Item_Kind::text_field: return "text_field";
    case Area_Item_Kind::choice_list: return "choice_list";
    case Area_Item_Kind::bitmap_button: return "bitmap_button";
    case Area_Item_Kind::text_editor: return "text_editor";
  }
  return "?";
}

// Icons are recognised by address, not content: a copy of a named icon is reported by its size,
// such as "16x16". The null test has to stay ahead of the size line, which dereferences the
// pointer.
std::string Icon_Name(const Tree_View_Image* image) {
  if (image == &Delete_Row_Icon) return "Delete_Row_Icon";
  if (image == &Duplicate_Row_Icon) return "Duplicate_Row_Icon";
  if (image == &Duplicate_Row_Off_Icon) return "Duplicate_Row_Off_Icon";
  if (image == &Append_Row_Icon) return "Append_Row_Icon";
  if (!image) return "none";
  return std::to_string(image->width) + "x" + std::to_string(image->height);
}

std::string Second_Corner(const Area_Item& item) {
  return "(" + std::to_string(item.x2) + "," + std::to_string(item.y2) + ")";
}

std::string Shown(const Area_Item& item) {
  const std::string text = item.text ? *item.text : std::string();
  switch (item.kind) {
    case Area_Item_Kind::check_box:
    case Area_Item_Kind::radio_button:
      // The bound int is printed as it is: label "Ribs" bound to 1 gives "Ribs=1", and without a
      // binding "Ribs=-". For a radio button this does not say whether that button is the chosen
      // one.
      return text + "=" + (item.bound_int ? std::to_string(*item.bound_int) : std::string("-"));
    case Area_Item_Kind::float_field:
      return Format_Area_Value(item);
    case Area_Item_Kind::text_field:
      // strnlen stops at the terminator or at visible_width, whichever comes first: "12345678"
      // with width 5 dumps as "12345".
      return item.buffer ? std::string(item.buffer, strnlen(item.buffer, static_cast<std::size_t>(item.visible_width)))
                         : std::string();
    case Area_Item_Kind::choice_list:
      // The range test guards the array access; with 3 entries, -1 and 3 both give an empty
      // string.
      return item.entries && item.bound_int && *item.bound_int >= 0 && *item.bound_int < item.entry_count
                 ? std::string(item.entries[*item.bound_int].text)
                 : std::string();
    case Area_Item_Kind::icon:
      return Icon_Name(item.image) + " " + Second_Corner(item);
    case Area_Item_Kind::line:
    case Area_Item_Kind::filled_rect:
    case Area_Item_Kind::drawing:
    case Area_Item_Kind::text_editor:
      return Second_Corner(item);
    case Area_Item_Kind::hot_spot:
    case Area_Item_Kind::bitmap:
    case Area_Item_Kind::bitmap_button:
      return text + " " + Second_Corner(item);
    case Area_Item_Kind::text:
      return text;
  }
  return text;
}

}  // namespace

std::string Dump_Area_Items(int area) {
  const Scrollable_View_Area* a = Find_View_Area(area);
  // An unknown area gives the same empty string as an area without items.
  if (!a) return {};
  std::string dump;
  for (const auto& owned : a->items) {
    const Area_Item& item = *owned;
    int r = -1, g = -1, b = -1;
    pxQCR(item.colour, &r, &g, &b);
    char line[512];
    // The strings behind the c_str() pointers are temporaries that live until this full expression
    // ends, so they must stay inside the call.
    std::snprintf(line, sizeof line, "%s %d %d \"%s\" %d,%d,%d %s\n", Kind_Name(item.kind), item.x1, item.y1,
                  Shown(item).c_str(), r, g, b, item.enable ? std::to_string(*item.enable).c_str() : "-");
    dump += line;
  }
  return dump;
}

}  // namespace input_sheet_test
