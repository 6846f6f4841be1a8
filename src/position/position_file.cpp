#include "position/position_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "cross_sections/cross_section_block.h"
#include "materials/material_record.h"
#include "materials/safety_factors.h"
#include "output/print_settings.h"
#include "position/block_tokens.h"
#include "position/crane_rail.h"
#include "position/file_version.h"
#include "position/load_combinations.h"
#include "position/position_init.h"
#include "position/position_input_check.h"
#include "position/position_read_count.h"
#include "shell/environment_services.h"
#include "shell/block_switches.h"
#include "shell/position_file_text.h"
#include "shell/program_values.h"

namespace {

// Every number of the file's own lines is read here: one whitespace-
// separated item, which must be there and, for a double, finite.
bool Read_Spare(std::FILE* file) {
  int spare = 0;
  return Read_Block_Number(file, &spare);
}

bool Read_Stiffening(std::FILE* file, int v, Position_Record& r) {
  if (!Read_Block_Number(file, &r.longitudinal_stiffeners) || !Read_Block_Number(file, &r.transverse_stiffeners)) return false;
  if (!Switches_Within_Range({On_Off(r.longitudinal_stiffeners), On_Off(r.transverse_stiffeners)})) return false;
  for (Stiffener_Layout& l : r.layouts) {
    if (!Read_Block_Number(file, &l.count) || !Read_Block_Number(file, &l.d_st0) || !Read_Block_Number(file, &l.d_st) ||
        !Read_Block_Number(file, &l.side))
      return false;
    if (!Switches_Within_Range({{l.side, STIFFENERS_ONE_SIDE_RIGHT, STIFFENERS_BOTH_SIDES}})) return false;
    if (v >= 7 && !Read_Block_Number(file, &l.a_w)) return false;
    if (Read_Cross_Section(file, &l.section)) return false;
  }
  if (Read_Cross_Section(file, &r.transverse_stiffener)) return false;
  if (v >= 7 && (!Read_Block_Number(file, &r.c_st) || !Read_Block_Number(file, &r.a_st_w))) return false;
  if (v >= 21 && !Read_Block_Number(file, &r.a_st_f)) return false;
  if (v >= 9 && !Read_Block_Number(file, &r.a)) return false;
  return true;
}

// What older files lacked, as the program then worked.
void Convert_Old_File(int v, Position_Record& r) {
  if (v <= 14) {
    r.crane_rail.wear = r.fatigue ? RAIL_WORN_12_5 : RAIL_WORN_25;
    if (r.crane_rail.kind == RAIL_FLAT_BAR) r.crane_rail.h = r.crane_rail.h_r / Get_Rail_Wear_Factor(r.crane_rail.wear);
    if (r.load_introduction) r.crane_girder = 1;
  } else if (v <= 17) {
    if (r.load_introduction) r.crane_girder = 1;
  } else if (v == 18) {
    if (r.load_introduction && r.crane_girder == 0) r.load_intro.serviceability = 0;
  }
}

bool Read_Items(std::FILE* file, Position_Record& r) {
  Init_New_Position(&r);
  int version = 0;
  switch (Read_Leading_Version(file, &version)) {
    case Leading_Version::NEW_POSITION:
      // The file holds no data: a new position with its defaults.
      Reset_Position_To_Defaults(&r);
      return true;
    case Leading_Version::DAMAGED: return false;
    case Leading_Version::NUMBER: break;
  }
  if (!Check_Data_Version(version, POSITION_FILE_VERSION, Program.import_flag)) return false;
  const int v = Layout_Version(version);
  if (!Read_Spare(file) || !Read_Block_Number(file, &r.export_results) || !Read_Block_Number(file, &r.crane_girder) ||
      !Read_Block_Number(file, &r.direct_stress_input) || !Read_Block_Number(file, &r.online_calculation))
    return false;
  if (!Read_Block_Number(file, &r.biaxial)) return false;
  // The switches of the head lines: a damaged file, not a position.
  if (!Switches_Within_Range({On_Off(r.export_results), On_Off(r.crane_girder), On_Off(r.direct_stress_input),
                              On_Off(r.online_calculation), On_Off(r.biaxial)}))
    return false;
  for (int i = 0; i < 5; ++i)
    if (!Read_Spare(file)) return false;
  if (Read_Safety_Factors(file, &r.safety_factors) || Read_Material(file, &r.material) ||
      Read_Crane_Rail_Block(file, &r.crane_rail, version) || Read_Cross_Section(file, &r.girder) ||
      Read_Buckling_Block(file, &r, version))
    return false;
  if (v > 8 && Read_Fatigue_Block(file, &r.fatigue_block, version)) return false;
  if (v > 9 && Read_Load_Introduction_Block(file, &r.load_intro, version)) return false;
  if (Read_Load_Block(file, &r) || Read_Print_Settings(file, &r.print_settings)) return false;
  if (v >= 6 && !Read_Stiffening(file, v, r)) return false;
  Convert_Old_File(v, r);
  Run_Position_Input_Check(&r);
  return true;
}

}  // namespace

int Write_Position_File(std::FILE* file, Position_Record* record) {
  if (!file || !record) return 1;
  Run_Position_Input_Check(record);
  const Position_Record& r = *record;
  if (std::fprintf(file, " %d\n", POSITION_FILE_VERSION) < 0 ||
      std::fprintf(file, " %d %d %d %d %d\n", 0, r.export_results, r.crane_girder, r.direct_stress_input,
                   r.online_calculation) < 0 ||
      std::fprintf(file, " %d %d %d %d %d %d\n", r.biaxial, 0, 0, 0, 0, 0) < 0)
    return 1;
  if (Write_Safety_Factors(file, &r.safety_factors) || Write_Material(file, &r.material) ||
      Write_Crane_Rail_Block(file, &r.crane_rail) || Write_Cross_Section(file, &r.girder) ||
      Write_Buckling_Block(file, &r.buckling) || Write_Fatigue_Block(file, &r.fatigue_block) ||
      Write_Load_Introduction_Block(file, &r.load_intro) || Write_Load_Block(file, &r) ||
      Write_Print_Settings(file, &r.print_settings))
    return 1;
  if (std::fprintf(file, " %d %d\n", r.longitudinal_stiffeners, r.transverse_stiffeners) < 0) return 1;
  for (const Stiffener_Layout& l : r.layouts) {
    if (Write_Position_Items(file, " %d %lf %lf %d %lf\n", l.count, l.d_st0, l.d_st, l.side, l.a_w) < 0 ||
        Write_Cross_Section(file, &l.section))
      return 1;
  }
  if (Write_Cross_Section(file, &r.transverse_stiffener)) return 1;
  if (Write_Position_Items(file, " %lf %lf %lf %lf\n", r.c_st, r.a_st_w, r.a_st_f, r.a) < 0) return 1;
  return std::ferror(file) ? 1 : 0;
}

int Read_Position_File(std::FILE* file, Position_Record* record) {
  if (!file || !record) return 1;
  Count_Position_Read();
  return Read_Position_File_Copy(file, record);
}

int Read_Position_File_Copy(std::FILE* file, Position_Record* record) {
  if (!file || !record) return 1;
  // Read into a copy that owns no lists of the caller's; the caller's
  // record changes only when the whole file was read.
  auto copy = std::make_unique<Position_Record>(*record);
  copy->first_list = copy->second_list = nullptr;
  copy->first_count = copy->second_count = 0;
  copy->first_results = copy->second_results = nullptr;
  // The digits of a number six decimals would not give back are kept for
  // the save (Position_File_Number).
  const Read_Digits_Kept kept;
  if (!Read_Items(file, *copy)) {
    Free_Load_Lists(copy.get());
    return 1;
  }
  // The results of the last calculation belong to the lists just replaced:
  // none of them outlives the read.
  Free_Load_Lists(record);
  Free_Position_Results(record);
  *record = *copy;
  return 0;
}

int Read_Position_As_Saved(const Position_Record& record, Position_Record* saved) {
  if (!saved) return 1;
  File_Handle file(std::tmpfile());
  if (!file) return 1;
  // A copy that shares the record's lists for the write alone: the write
  // reads them, and the copy frees nothing.
  auto copy = std::make_unique<Position_Record>(record);
  copy->first_results = copy->second_results = nullptr;
  const bool written = Write_Position_File(file.get(), copy.get()) == 0 && std::fflush(file.get()) == 0;
  copy->first_list = copy->second_list = nullptr;
  if (!written || std::fseek(file.get(), 0, SEEK_SET) != 0 || Read_Position_File_Copy(file.get(), saved) != 0)
    return 1;
  // The corrections of the record, and of the read those of other kinds
  // (none, as the file holds what the check before the write corrected).
  Input_Correction corrections[INPUT_CORRECTION_CAPACITY] = {};
  int n = 0;
  for (const Input_Correction& made : copy->input_corrections) {
    if (made.kind == Input_Correction_Kind::none) continue;
    corrections[n++] = {made.kind, Position_File_Value(made.entered), Position_File_Value(made.used)};
  }
  for (const Input_Correction& read : saved->input_corrections) {
    const auto same = [&read](const Input_Correction& c) { return c.kind == read.kind; };
    if (read.kind != Input_Correction_Kind::none && n < INPUT_CORRECTION_CAPACITY &&
        std::none_of(corrections, corrections + n, same))
      corrections[n++] = read;
  }
  std::copy(std::begin(corrections), std::end(corrections), std::begin(saved->input_corrections));
  return 0;
}
