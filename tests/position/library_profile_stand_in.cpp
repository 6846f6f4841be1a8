// Stand-in of the library profile HE280A for the tests of this folder, while
// the cross-section folder does not provide it: the rolled H section of the
// profile tables (h 270, b 280, t_w 8, t_f 13, r 24 mm).
#include "cross_sections/cross_section_check.h"
#include "position/cross_section_blocks.h"
#include "shell/position_file_text.h"

void Set_Profile_HE280A(Cross_Section* section) {
  if (!section) return;
  Init_Cross_Section(section);
  section->source = SECTION_SOURCE_LIBRARY;
  section->kind = PROFILE_H;
  section->rolled = 1;
  section->h = 270.0;
  section->t_w = 8.0;
  section->b_fo = section->b_fu = 280.0;
  section->t_fo = section->t_fu = 13.0;
  section->r = 24.0;
  std::snprintf(section->name, sizeof section->name, "HE280A");
  Pad_String_Blanks(section->name, PROFILE_NAME_SIZE);
  Check_Cross_Section(section, nullptr, 0, "");
}
