// Small positions of the three editions for the tests of the input check,
// the input protocol and the preconditions, and the expected list text
// written through the list writer itself (so that a comparison covers the
// exact bytes, paragraph records included).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "materials/fastener_catalogue.h"
#include "materials/material_record.h"
#include "output/list_capture.h"
#include "output/verdict_markers.h"
#include "position/buckling_block.h"
#include "position/crane_rail.h"
#include "position/fatigue_block.h"
#include "position/load_combinations.h"
#include "position/load_introduction_block.h"
#include "position/position_record.h"
#include "position/position_test_support.h"
#include "shell/program_values.h"

namespace calculation_test {

enum Edition { PLATE_BUCKLING = 160, FATIGUE = 162, LOAD_INTRODUCTION = 163 };

// A welded I-section of S235 with its strengths.
inline Cross_Section Welded_I(double h, double t_w, double b, double t_f, double a = 0.0) {
  Cross_Section s;
  Init_Cross_Section(&s);
  Init_Material_With_Strengths(&s.material);
  s.kind = PROFILE_I;
  s.h = h;
  s.t_w = t_w;
  s.b_fo = s.b_fu = b;
  s.t_fo = s.t_fu = t_f;
  s.a_o = s.a_u = a;
  return s;
}

// A parametric flat bar h x t of S235 with its strengths.
using position_test::Flat_Bar;

// A position that frees its load lists at the end.
struct Test_Position {
  Position_Record p;
  Test_Position() = default;
  ~Test_Position() { Free_Load_Lists(&p); }
  Test_Position(const Test_Position&) = delete;
  Test_Position& operator=(const Test_Position&) = delete;
  Position_Record* operator->() { return &p; }
};

// Edition 160: welded girder h 1000, web 10, flanges 300 x 15, no welds,
// a = 2000 mm, flat-bar stiffeners 100 x 20 (width across the web w = 20),
// gamma_M0 1.0, gamma_M1 1.1; edition 162 and 163: girder h 500, web 11,
// flanges 300 x 19, in 163 without welds, in 162 with fillet welds of 5 mm
// (the fatigue edition verifies the welds of both junctions and refuses a
// throat of 0.1 mm or less); the rail a flat bar 50 x 30; the transverse
// stiffener a flat bar 100 x 10.
inline void Init_Edition(Position_Record* p, Edition edition) {
  *p = Position_Record{};
  Init_Material_With_Strengths(&p->material);
  p->safety_factors.gamma_M0 = 1.0;
  p->safety_factors.gamma_M1 = 1.1;
  p->safety_factors.gamma_M2 = 1.25;
  p->safety_factors.gamma_M_ser = 1.0;
  Init_Buckling_Block(&p->buckling);
  Init_Fatigue_Block(&p->fatigue_block);
  p->fatigue_block.gamma_Mf_standard = 0;
  p->fatigue_block.gamma_Mf = 1.15;
  Init_Load_Introduction_Block(&p->load_intro);
  Init_Crane_Rail(&p->crane_rail);
  p->crane_rail.kind = RAIL_FLAT_BAR;
  p->crane_rail.b_r = 50.0;
  p->crane_rail.h = 30.0;
  p->crane_rail.means = RAIL_CONTINUOUS_WELDS;
  p->crane_rail.a_w = 5.0;
  for (Stiffener_Layout& layout : p->layouts) layout.section = Flat_Bar(100.0, 20.0);
  p->transverse_stiffener = Flat_Bar(100.0, 10.0);
  Init_Print_Settings(&p->print_settings);
  p->print_settings.detail_level = DETAIL_STANDARD;
  p->print_settings.sketches = 0;
  p->print_settings.extra_information = 0;
  switch (edition) {
    case PLATE_BUCKLING:
      p->plate_buckling = 1;
      p->girder = Welded_I(1000.0, 10.0, 300.0, 15.0);
      p->a = 2000.0;
      break;
    case FATIGUE:
      p->fatigue = 1;
      p->girder = Welded_I(500.0, 11.0, 300.0, 19.0, 5.0);
      // A bending girder's own damage-equivalence factors (the sample's).
      p->fatigue_block.lambda_sigma = p->fatigue_block.lambda_sigma_next = 0.315;
      p->fatigue_block.lambda_tau = p->fatigue_block.lambda_tau_next = 0.5;
      break;
    case LOAD_INTRODUCTION:
      p->load_introduction = 1;
      p->girder = Welded_I(500.0, 11.0, 300.0, 19.0);
      break;
  }
}

// A bolt M20 with the nominal clearance 2 mm, washer diameter 37 mm, in
// the strength class given.
inline void Set_M20_Bolts(Crane_Rail_Record* rail, int strength_class = CLASS_8_8) {
  rail->fastener.size = 6;  // M20 of the catalogue, whose geometry the check takes
  rail->fastener.d = 20.0;
  rail->fastener.delta_d = 2.0;
  rail->fastener.d_p = 37.0;
  rail->fastener.strength_class = strength_class;
}

// The list text that the given lines give through the list writer.
struct Expected_Line {
  enum Form { ALARM, FAILURE, NOTE, PLAIN } form;
  std::string text;
};

inline std::string Expected_List(const std::vector<Expected_Line>& lines) {
  const output_test::List_Capture list;
  for (const Expected_Line& line : lines) {
    switch (line.form) {
      case Expected_Line::ALARM:
        Write_List_Text(list.get(), "%s %s\n", line.text.c_str(), Get_Red_Alarm_Marker());
        break;
      case Expected_Line::FAILURE:
        Write_Failure_Line(list.get(), line.text.c_str());
        break;
      case Expected_Line::NOTE:
        Write_Purple_Note_Line(list.get(), line.text.c_str());
        break;
      case Expected_Line::PLAIN:
        Write_List_Text(list.get(), "%s", line.text.c_str());
        break;
    }
  }
  return list.text();
}

// The message boxes shown while the function runs (outside graphics mode a
// box goes to standard error, one line per box).
inline std::string Boxes_Of(const std::function<void()>& run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

// Sets the batch mode for the lifetime of the object.
class Batch_Mode_Scope {
 public:
  explicit Batch_Mode_Scope(bool on) : saved_(Program.batch_mode) { Program.batch_mode = on; }
  ~Batch_Mode_Scope() { Program.batch_mode = saved_; }

 private:
  bool saved_;
};

}  // namespace calculation_test
