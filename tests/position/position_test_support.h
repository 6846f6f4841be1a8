// Helpers of the position tests: sections and records compared field by
// field, a position with the edition blocks initialised, blocks as text.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "cross_sections/cross_section_block.h"
#include "cross_sections/library_profiles.h"
#include "position/load_combinations.h"
#include "position/position_record.h"
#include "support/file_streams.h"
#include "support/test_support.h"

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

// A position of edition 160 as its initialisation leaves it: the blocks
// initialised, stiffener sections flat bars.
inline void Init_Test_Position(Position_Record* p) {
  *p = Position_Record{};
  p->plate_buckling = 1;
  Init_Buckling_Block(&p->buckling);
  Init_Cross_Section(&p->girder);
  for (Stiffener_Layout& layout : p->layouts) {
    Init_Cross_Section(&layout.section);
    layout.section.kind = PROFILE_FLAT_BAR;
  }
  Init_Cross_Section(&p->transverse_stiffener);
  p->transverse_stiffener.kind = PROFILE_FLAT_BAR;
  Init_Crane_Rail(&p->crane_rail);
  Init_Fatigue_Block(&p->fatigue_block);
  Init_Load_Introduction_Block(&p->load_intro);
}

// The cross-section block of a section, as its writer writes it.
inline std::string Section_Block(const Cross_Section& section) {
  File_Handle out(std::tmpfile());
  Write_Cross_Section(out.get(), &section);
  return test_support::Contents_Of(out.get());
}

// A flat bar h x t as a parametric section of S235 with its strengths (as
// the material block reads it back).
inline Cross_Section Flat_Bar(double h, double t) {
  Cross_Section s;
  Init_Cross_Section(&s);
  Init_Material_With_Strengths(&s.material);
  s.kind = PROFILE_FLAT_BAR;
  s.h = h;
  s.t_w = t;
  return s;
}

// A position of one edition (through the environment's application number)
// that frees its load lists at the end.
struct Edition_Position {
  explicit Edition_Position(int edition) : application("WKE_APPLICATION_NUMBER", std::to_string(edition).c_str()) {}
  ~Edition_Position() { Free_Load_Lists(&r); }
  Edition_Position(const Edition_Position&) = delete;
  Edition_Position& operator=(const Edition_Position&) = delete;
  test_support::Scoped_Environment_Variable application;
  Position_Record r;
};

// The positions in a text where a token starts.
template <typename Each>
void For_Each_Token_Start(const std::string& text, Each each) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = !std::isspace(static_cast<unsigned char>(text[i])) &&
                        (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])));
    if (starts) each(i);
  }
}

}  // namespace position_test
