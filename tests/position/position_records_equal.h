// Record comparisons of the position-file readers, without GoogleTest: the
// tests and the fuzz targets take the same ones.  Texts compare as texts
// where what follows their end is no data.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "cross_sections/cross_section.h"
#include "position/load_introduction_block.h"
#include "position/position_record.h"

namespace position_test {

// Every field of the two sections is the same (the name byte for byte).
inline bool Same_Section(const Cross_Section& a, const Cross_Section& b) {
  return a.source == b.source && a.kind == b.kind && a.h == b.h && a.t_w == b.t_w && a.b_fo == b.b_fo &&
         a.t_fo == b.t_fo && a.b_fu == b.b_fu && a.t_fu == b.t_fu && a.b_uo == b.b_uo && a.b_uu == b.b_uu &&
         a.rolled == b.rolled && a.r == b.r && a.r_2 == b.r_2 && a.a_o == b.a_o && a.a_u == b.a_u &&
         a.through_welded_top == b.through_welded_top && a.through_welded_bottom == b.through_welded_bottom &&
         a.hot_finished == b.hot_finished && a.d_w == b.d_w && a.c_fo == b.c_fo && a.c_fu == b.c_fu &&
         a.A_vy == b.A_vy && a.A_vz == b.A_vz && a.A == b.A && a.U == b.U && a.y_s == b.y_s && a.z_s == b.z_s &&
         a.y_M == b.y_M && a.z_M == b.z_M && a.I_y == b.I_y && a.I_z == b.I_z && a.I_yz == b.I_yz &&
         a.I_T == b.I_T && a.I_w == b.I_w && a.alpha == b.alpha && a.W_pl_y == b.W_pl_y && a.W_pl_z == b.W_pl_z &&
         a.symmetric == b.symmetric && a.new_manager == b.new_manager && a.flange_slope == b.flange_slope &&
         a.material == b.material && std::memcmp(a.name, b.name, sizeof a.name) == 0;
}

// The source, kind and the dimensions of the section's input.
inline bool Same_Input_Dimensions(const Cross_Section& a, const Cross_Section& b) {
  return a.source == b.source && a.kind == b.kind && a.h == b.h && a.t_w == b.t_w && a.b_fo == b.b_fo &&
         a.t_fo == b.t_fo && a.b_fu == b.b_fu && a.t_fu == b.t_fu;
}

inline bool Same_Layout(const Stiffener_Layout& a, const Stiffener_Layout& b) {
  return a.count == b.count && Same_Section(a.section, b.section) && a.d_st0 == b.d_st0 && a.d_st == b.d_st &&
         a.a_w == b.a_w && a.side == b.side;
}

// The position fields that an old buckling block fills, and the block.
inline bool Same_Buckling_Fields(const Position_Record& a, const Position_Record& b) {
  for (int g = 0; g < 3; ++g)
    if (!Same_Layout(a.layouts[g], b.layouts[g])) return false;
  return a.buckling == b.buckling && a.longitudinal_stiffeners == b.longitudinal_stiffeners &&
         a.transverse_stiffeners == b.transverse_stiffeners &&
         Same_Section(a.transverse_stiffener, b.transverse_stiffener) && a.a == b.a;
}

// The two lists and the load data of the load block are the same: counts,
// designations as texts (what follows a designation's end is no data) and
// every value.  (The transverse-load switch that blocks of version 3 and
// older hold is stored by the buckling block since.)
inline bool Same_Load_Data(const Position_Record& a, const Position_Record& b) {
  const auto same_list = [](const Load_Combination* x, const Load_Combination* y, int count) {
    for (int i = 0; i < count; ++i)
      if (std::strcmp(x[i].designation, y[i].designation) != 0 || x[i].N != y[i].N || x[i].V_z != y[i].V_z ||
          x[i].M_y != y[i].M_y || x[i].V_y != y[i].V_y || x[i].M_z != y[i].M_z || x[i].M_x != y[i].M_x)
        return false;
    return true;
  };
  return a.first_count == b.first_count && a.second_count == b.second_count &&
         same_list(a.first_list, b.first_list, a.first_count) &&
         same_list(a.second_list, b.second_list, a.second_count) && a.load_flange == b.load_flange &&
         a.F_GZG == b.F_GZG && a.H_GZG == b.H_GZG && a.F_GZT == b.F_GZT && a.H_GZT == b.H_GZT && a.e_y == b.e_y &&
         a.n_y == b.n_y && a.a_R == b.a_R && a.wheel_position == b.wheel_position &&
         a.bottom_flange_reinforced == b.bottom_flange_reinforced && a.x_e == b.x_e && a.s_s == b.s_s &&
         a.forces_at_unstiffened_centroid == b.forces_at_unstiffened_centroid;
}

}  // namespace position_test

// The inputs of the block; of the crossing girder the stored inputs (its
// derived values are not stored: the position's check computes them).
inline bool operator==(const Load_Introduction_Block& a, const Load_Introduction_Block& b) {
  return a.serviceability == b.serviceability && a.ultimate == b.ultimate && a.transverse_load == b.transverse_load &&
         a.load_kind == b.load_kind && position_test::Same_Input_Dimensions(a.crossing_girder, b.crossing_girder) &&
         a.crossing_girder.rolled == b.crossing_girder.rolled && a.crossing_girder.r == b.crossing_girder.r &&
         std::memcmp(a.crossing_girder.name, b.crossing_girder.name, PROFILE_NAME_SIZE) == 0 &&
         a.plate_thickness == b.plate_thickness && a.plate_weld == b.plate_weld && a.location == b.location &&
         a.end_distance == b.end_distance && a.ribs == b.ribs && a.max_U_serviceability == b.max_U_serviceability &&
         a.max_U_ultimate == b.max_U_ultimate && a.U_transverse_load == b.U_transverse_load && a.U_ribs == b.U_ribs &&
         a.U_interaction == b.U_interaction && a.max_U == b.max_U &&
         a.max_U_ultimate_checks == b.max_U_ultimate_checks && a.governing.check == b.governing.check &&
         a.governing.combination == b.governing.combination &&
         a.governing_ultimate.check == b.governing_ultimate.check &&
         a.governing_ultimate.combination == b.governing_ultimate.combination &&
         a.ribs_full_height == b.ribs_full_height;
}


namespace position_test {

// The two blocks are the same, except that the input dimensions of the
// crossing girder need agree only to the precision of the file ("%lf": half
// a unit of the sixth decimal) and the profile names only as texts.  Blocks
// before version 18 hold no crossing girder: it stays the HE280A of the
// initialisation, whose dimensions come from the profile library in single
// precision (t_w = 8.0000001192 mm) and whose name is not padded; a save
// keeps six decimals and the padded name.
inline bool Same_Block_To_File_Precision(const Load_Introduction_Block& a, const Load_Introduction_Block& b) {
  constexpr double SIXTH_DECIMAL = 0.5e-6;  // mm
  Load_Introduction_Block x = a, y = b;
  Cross_Section &g = x.crossing_girder, &k = y.crossing_girder;
  for (double Cross_Section::*d : {&Cross_Section::h, &Cross_Section::t_w, &Cross_Section::b_fo, &Cross_Section::t_fo,
                                   &Cross_Section::b_fu, &Cross_Section::t_fu, &Cross_Section::r}) {
    if (std::fabs(g.*d - k.*d) > SIXTH_DECIMAL) return false;
    k.*d = g.*d;
  }
  const auto trimmed = [](const char* name) {
    std::size_t n = strnlen(name, PROFILE_NAME_SIZE);
    while (n > 0 && name[n - 1] == ' ') --n;
    return std::string(name, n);
  };
  if (trimmed(g.name) != trimmed(k.name)) return false;
  std::memcpy(k.name, g.name, PROFILE_NAME_SIZE);
  return x == y;
}

// Everything a position file holds is the same: the position's own lines,
// every block, the load data and the stiffening.
inline bool Same_Position_Data(const Position_Record& a, const Position_Record& b) {
  return a.export_results == b.export_results && a.crane_girder == b.crane_girder &&
         a.direct_stress_input == b.direct_stress_input && a.online_calculation == b.online_calculation &&
         a.biaxial == b.biaxial && a.safety_factors == b.safety_factors && a.material == b.material &&
         a.crane_rail == b.crane_rail && Same_Section(a.girder, b.girder) && Same_Buckling_Fields(a, b) &&
         a.fatigue_block == b.fatigue_block && a.load_intro == b.load_intro && Same_Load_Data(a, b) &&
         a.print_settings == b.print_settings && a.c_st == b.c_st && a.a_st_w == b.a_st_w && a.a_st_f == b.a_st_f;
}

// Same_Position_Data with the load introduction's block compared as
// Same_Block_To_File_Precision does.  The copy shares the lists of a and is
// never freed.
inline bool Same_Position_Data_To_File_Precision(const Position_Record& a, const Position_Record& b) {
  if (!Same_Block_To_File_Precision(a.load_intro, b.load_intro)) return false;
  Position_Record aligned = a;
  aligned.load_intro = b.load_intro;
  return Same_Position_Data(aligned, b);
}

}  // namespace position_test
