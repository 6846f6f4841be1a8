// Stand-in of the cross-section block of the position file for the tests of
// this folder, in the layout of block version 10, while the cross-section
// folder does not provide it.  Reads version 10 only.
#include <cmath>
#include <cstring>

#include "position/cross_section_blocks.h"
#include "shell/position_file_text.h"

namespace {
// A false result covers both the end of the file and a token that is no number.
bool Read_Number(std::FILE* file, int* value) { return std::fscanf(file, "%d", value) == 1; }
// %lf also accepts "nan" and "inf", so a converted value must still pass isfinite.
bool Read_Number(std::FILE* file, double* value) {
  return std::fscanf(file, "%lf", value) == 1 && std::isfinite(*value);
}
}  // namespace

int Write_Cross_Section(std::FILE* file, const Cross_Section* section) {
  if (!file || !section) return 1;
  const Cross_Section& s = *section;
  char name[PROFILE_NAME_SIZE];
  // Padding and tilde encoding change the text in place, so they work on a local copy and the
  // caller's const section keeps its name.
  std::snprintf(name, sizeof name, "%s", s.name);
  Pad_String_Blanks(name, PROFILE_NAME_SIZE);
  Encode_Blanks_As_Tildes(name);
  if (std::fprintf(file, " 10\n %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n %s\n", s.source, s.kind, s.h, s.t_w,
                   s.b_fo, s.t_fo, s.b_fu, s.t_fu, s.rolled, s.r, s.a_o, s.a_u, name) < 0)
    return 1;
  if (Write_Material(file, &s.material) != 0) return 1;
  return std::fprintf(file, " %lf %d\n %lf %lf %d %d\n %d\n", s.r_2, s.new_manager, s.b_uo, s.b_uu,
                      s.through_welded_top, s.through_welded_bottom, s.hot_finished) < 0
             ? 1
             : 0;
}

// Values go into the copy s, which reaches *section only after the last number has been read. A
// refusal at any step therefore leaves the caller's section as it was, and fields the block does
// not hold keep their present values.
int Read_Cross_Section(std::FILE* file, Cross_Section* section) {
  if (!file || !section) return 1;
  Cross_Section s = *section;
  int version = 0;
  char token[PROFILE_NAME_SIZE + 1] = {};
  if (!Read_Number(file, &version) || version != 10) return 1;
  if (!Read_Number(file, &s.source) || !Read_Number(file, &s.kind) || !Read_Number(file, &s.h) ||
      !Read_Number(file, &s.t_w) || !Read_Number(file, &s.b_fo) || !Read_Number(file, &s.t_fo) ||
      !Read_Number(file, &s.b_fu) || !Read_Number(file, &s.t_fu) || !Read_Number(file, &s.rolled) ||
      !Read_Number(file, &s.r) || !Read_Number(file, &s.a_o) || !Read_Number(file, &s.a_u))
    return 1;
  // A longer token would leave no room in s.name for the terminating zero.
  if (std::fscanf(file, "%40s", token) != 1 || std::strlen(token) > PROFILE_NAME_SIZE - 1) return 1;
  Decode_Tildes_To_Blanks(token);
  // The token buffer is zero-filled and one byte larger than the field, so this fixed-size copy
  // stays inside it and brings the terminator along.
  std::memcpy(s.name, token, PROFILE_NAME_SIZE);
  Pad_String_Blanks(s.name, PROFILE_NAME_SIZE);
  if (Read_Material(file, &s.material) != 0) return 1;
  if (!Read_Number(file, &s.r_2) || !Read_Number(file, &s.new_manager) || !Read_Number(file, &s.b_uo) ||
      !Read_Number(file, &s.b_uu) || !Read_Number(file, &s.through_welded_top) ||
      !Read_Number(file, &s.through_welded_bottom) || !Read_Number(file, &s.hot_finished))
    return 1;
  *section = s;
  return 0;
}
