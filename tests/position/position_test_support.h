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
#include "position_records_equal.h"

namespace position_test {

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
