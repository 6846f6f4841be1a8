// A list text in a message box: the line's own text with the list's escapes
// read as the list viewer reads them, in one font.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp850_text.h"
#include "widgets/list_text_on_screen.h"

namespace {

TEST(List_Text_On_Screen, ABoxShowsTheListTextInOneFont) {
  const struct {
    const char* source;
    std::string list_text;  // as the list writes it
    std::string box_text;
  } cases[] = {
      {"plain text stays", "Fehler: Abstand der Radachsen"_cp, "Fehler: Abstand der Radachsen"_cp},
      {"an index joined with _", "e = M/F ≤ b╬\\r╬r/2"_cp, "e = M/F ≤ b_r/2"_cp},
      {"the multiplication dot", "0.8╬/.╬rs - n"_cp, "0.8×s - n"_cp},
      {"another raised text", "W╬/2╬r"_cp, "W^2"},
      {"emphasis and colour show nothing", "╬H╬{C 1 230 0 0}nicht ok !!╬{C 768}╬r"_cp, "nicht ok !!"},
      {"a tab stop is a blank", "a╬tb"_cp, "a b"},
      {"the lever arm of a wheel on the bottom flange",
       "m = (b╬\\fu╬r - t╬\\w╬r)/2 - 0.8╬/.╬rs - n = -1.7 mm ≤ 0 (b╬\\fu╬r = 320.0 mm)"_cp,
       "m = (b_fu - t_w)/2 - 0.8×s - n = -1.7 mm ≤ 0 (b_fu = 320.0 mm)"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(Box_Text_Of_List_Text(c.list_text), c.box_text);
  }
}

}  // namespace
